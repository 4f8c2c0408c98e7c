// The quiet-move family of engine 11.0: the expanders of one piece's moves to
// empty squares at ply N (1..13) and the replays of the ply's stored cut move
// when it is such a move (plies 1..12). Both walk the same squares with the
// same board tests (expanders/walks.hpp), so a replay plays exactly the move
// that the expander of the same piece skips. Services default to the search's
// (expanders/move_step.hpp); tests pass recording stand-ins.
#pragma once

#include "expanders/move_step.hpp"
#include "expanders/walks.hpp"

namespace engine11::quiet {

// Every move of the piece on (f, r) to an empty square but the ply's stored
// cut move, each searched (at ply 13 scored 0); a cut stores the move and
// ends the expander.
template <int N, int Side, walk::Piece P, class Svc = expand::PlyServices<N, Side>>
void expander(int f, int r) {
  if (!expand::open<N>()) return;
  walk::quiet_moves<P, Side>(tabd[N], f, r, [f, r](int t, int u) {
    if (expand::is_stored<N>(f, r, t, u)) return false;
    return expand::move_step<N, Side, expand::Store::cut_move, Svc>(f, r, t, u);
  });
}

// The ply's stored cut move, when it is a move of the piece on (f, r) to an
// empty square, searched once; a cut leaves the stored move as it is.
template <int N, int Side, walk::Piece P, class Svc = expand::PlyServices<N, Side>>
void replay(int f, int r) {
  static_assert(N < kPlies, "ply 13 has no stored move");
  if (!expand::open<N>()) return;
  walk::quiet_moves<P, Side>(tabd[N], f, r, [f, r](int t, int u) {
    if (!expand::is_stored<N>(f, r, t, u)) return false;
    expand::move_step<N, Side, expand::Store::none, Svc>(f, r, t, u);
    return true;  // the stored move names one target: nothing further can match
  });
}

}  // namespace engine11::quiet
