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
  const int forward = white ? 1 : -1;
  const int start = white ? 1 : 6;
  if (r == start && bd[square(f, r + forward)] == 0 && bd[square(f, r + 2 * forward)] == 0 &&
      visit(f, r + 2 * forward, false)) {
    return true;
  }
  // The last rank from which the single step is made here.
  const int last_from = white ? (no_push_to_last_rank ? 5 : 6) : (no_push_to_last_rank ? 2 : 1);
  const bool in_range = white ? r <= last_from : r >= last_from;
  return in_range && bd[square(f, r + forward)] == 0 && visit(f, r + forward, false);
}

}  // namespace engine16::walk
