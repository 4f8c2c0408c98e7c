// The quiet-move family of engine 11.0: the expanders of one piece's moves to
// empty squares at ply N (1..13) and the replays of the ply's stored cut move
// when it is such a move (plies 1..12). Both are one routine on the same walk
// (walk::quiet_moves) that differs only in which move it wants (every move
// but the stored cut move, or that move alone) and whether a cut stores it,
// so a replay plays exactly the move that the expander of the same piece
// skips. Services default to the search's (expanders/move_step.hpp); tests
// pass recording stand-ins.
#pragma once

#include "expanders/move_step.hpp"
#include "expanders/walks.hpp"

namespace engine11::quiet {

enum class Wanted { all_but_stored, stored_only };

// The moves of the piece on (f, r) to empty squares that W wants, in the
// piece's walk order, each searched (at ply 13 scored 0); a cut ends the
// routine and, for the expanders, stores the move.
template <int N, int Side, walk::Piece P, Wanted W, class Svc>
void quiet_moves(int f, int r) {
  constexpr bool kStoredOnly = W == Wanted::stored_only;
  constexpr expand::Store kKeep = kStoredOnly ? expand::Store::none : expand::Store::cut_move;
  if (!expand::open<N>()) return;
  walk::quiet_moves<P, Side>(tabd[N], f, r, [f, r](int t, int u) {
    if (expand::is_stored<N>(f, r, t, u) != kStoredOnly) return false;
    const bool cut = expand::move_step<N, Side, kKeep, Svc>(f, r, t, u);
    // The stored move names one target: a replay has nothing further to find.
    return kStoredOnly || cut;
  });
}

// Every quiet move but the ply's stored cut move (ply 13 stores none).
template <int N, int Side, walk::Piece P, class Svc = expand::PlyServices<N, Side>>
void expander(int f, int r) {
  quiet_moves<N, Side, P, Wanted::all_but_stored, Svc>(f, r);
}

// The ply's stored cut move, when it is a quiet move of the piece on (f, r);
// a cut leaves the stored move as it is.
template <int N, int Side, walk::Piece P, class Svc = expand::PlyServices<N, Side>>
void replay(int f, int r) {
  static_assert(N < kPlies, "ply 13 has no stored move");
  quiet_moves<N, Side, P, Wanted::stored_only, Svc>(f, r);
}

}  // namespace engine11::quiet
