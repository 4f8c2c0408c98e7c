// The quiet-move family of engine 11.0: the expanders of one piece's moves to
// empty squares at ply N (1..13) and the replays of the ply's stored cut move
// when it is such a move (plies 1..12), one template each over the ply N, the
// side to move S and the piece kind P. Both walk the same squares with the
// same board tests (walk::quiet_moves), so a replay plays exactly the move
// that the expander of the same piece skips. Ply 13 scores its quiet moves 0
// on the spot instead of searching them.
#pragma once

#include "expanders/ply_step.hpp"
#include "expanders/walks.hpp"

namespace engine11::quiet {

using walk::Piece;

// A quiet move at ply 13 takes nothing.
inline constexpr float kLeafQuiet = 0.0f;

// Every move of the piece on (f, r) to an empty square, in its walk order, but
// the ply's stored cut move: each searched (at ply 13 scored); a cut stores
// the move (not at ply 13) and ends the expander.
template <int N, int S, Piece P, class Svc = step::BoardServices>
void expand(int f, int r) {
  static_assert(N >= 1 && N <= kPlies);
  if (!step::open<N>()) return;
  walk::quiet_moves<P>(S, tabd[N], f, r, [f, r](int t, int u) {
    if constexpr (N == kPlies) {
      if (!step::try_leaf<S, Svc>(f, r, t, u, kLeafQuiet)) return false;
      step::cut<N>(false, f, r, t, u);
    } else {
      if (step::is_stored<N>(f, r, t, u)) return false;
      if (!step::try_move<N, S, Svc>(f, r, t, u)) return false;
      step::cut<N>(true, f, r, t, u);
    }
    return true;
  });
}

// The ply's stored cut move, when it is a move of the piece on (f, r) to an
// empty square: searched once; a cut leaves the stored move as it is.
template <int N, int S, Piece P, class Svc = step::BoardServices>
void replay(int f, int r) {
  static_assert(N >= 1 && N < kPlies, "ply 13 keeps no stored move");
  if (!step::open<N>()) return;
  walk::quiet_moves<P>(S, tabd[N], f, r, [f, r](int t, int u) {
    if (!step::is_stored<N>(f, r, t, u)) return false;
    if (step::try_move<N, S, Svc>(f, r, t, u)) step::cut<N>(false, f, r, t, u);
    return true;  // the stored move names one target: nothing further can match
  });
}

}  // namespace engine11::quiet
