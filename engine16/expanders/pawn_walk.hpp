// The quiet moves of a pawn from ply 2 on, in the order the expanders search
// them: en passant towards the h-file, en passant towards the a-file, the
// double step, the single step. At the plies where the promotion expander
// plays the pawn moves onto the last rank, a pawn on its seventh rank makes no
// move here.
#pragma once

#include "expanders/walks.hpp"

namespace engine16::walk {

// Calls `visit(to_file, to_rank, en_passant)` for each move in order; a visit
// that returns true ends the walk, which then returns true.
//
// En passant is that of walks.hpp (the enemy pawn beside the capturing pawn,
// its double-step flag set, the square behind it empty). The single step
// tests the pawn's rank before it reads the square in front, so a pawn on its
// last rank reads nothing off the board.
template <class Visit>
bool pawn_quiet_moves(bool white, bool no_push_to_last_rank, const signed char* bd,
                      const byte* enemy_double_step, int f, int r, Visit&& visit) {
  if (en_passant(white, bd, enemy_double_step, f, r, [&visit](int tf, int tr) { return visit(tf, tr, true); })) {
    return true;
  }
  const int last_rank = white ? 7 : 0;
  return quiet_moves<Piece::pawn>(white, bd, f, r, [&visit, no_push_to_last_rank, last_rank](int tf, int tr) {
    return !(no_push_to_last_rank && tr == last_rank) && visit(tf, tr, false);
  });
}

}  // namespace engine16::walk
