// How the capture generators of plies 2 and deeper find the captures of one
// victim: outward from the victim's square, along the four diagonals, then
// the four lines, then at the eight knight squares. On each ray only the first
// piece met can capture, and only when it is of the capturing side and moves
// that way from there; it ends the ray whatever is done with it.
//
// The diagonals come in an order that depends on the capturing colour: first
// the two on which its pawns capture (the rank behind the victim as the mover
// sees it), towards the h-file first, then the other two. Lines and knight
// squares have one absolute order for both colours.
#pragma once

#include "expanders/walks.hpp"

namespace engine16::walk {

// Diagonals seen from the victim, the pawn side of the capturing colour first.
inline constexpr Step kWhiteAttackDiagonals[4] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
inline constexpr Step kBlackAttackDiagonals[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// Lines seen from the victim: towards the h-file, the a-file, rank 8, rank 1.
inline constexpr Step kAttackLines[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The rank from which a pawn of the colour promotes with its next move.
inline constexpr int seventh_rank(bool white) { return white ? 6 : 1; }

// Calls `visit(from_file, from_rank)` for every piece of the capturing colour
// (White when `White`) that can take on (x, y), in the walk's order; a visit
// that returns true ends the walk, which then returns true. The victim square
// itself is never read.
//
// With `PromotionHandOff` a pawn on its seventh rank is no attacker: its
// captures onto the last rank belong to the promotion expander of the ply.
template <bool White, bool PromotionHandOff, class Visit>
bool attackers(const signed char* bd, int x, int y, Visit&& visit) {
  constexpr int s = White ? 1 : -1;
  const Step* diagonals = White ? kWhiteAttackDiagonals : kBlackAttackDiagonals;
  for (int k = 0; k < 4; ++k) {
    const bool pawn_side = k < 2;
    const Step step = diagonals[k];
    bool first = true;
    for (int f = x + step.df, r = y + step.dr; on_board(f, r); f += step.df, r += step.dr, first = false) {
      const int code = bd[square(f, r)];
      if (code == 0) continue;
      bool attacker = code == s * kBispo || code == s * kDama || (first && code == s * kRei);
      if (code == s * kPeao && pawn_side && first) {
        attacker = !(PromotionHandOff && r == seventh_rank(White));
      }
      if (attacker && visit(f, r)) return true;
      break;
    }
  }
  for (const Step& step : kAttackLines) {
    bool first = true;
    for (int f = x + step.df, r = y + step.dr; on_board(f, r); f += step.df, r += step.dr, first = false) {
      const int code = bd[square(f, r)];
      if (code == 0) continue;
      const bool attacker = code == s * kTorre || code == s * kDama || (first && code == s * kRei);
      if (attacker && visit(f, r)) return true;
      break;
    }
  }
  for (const Step& step : kKnightJumps) {
    const int f = x + step.df, r = y + step.dr;
    if (on_board(f, r) && bd[square(f, r)] == s * kCavalo && visit(f, r)) return true;
  }
  return false;
}

}  // namespace engine16::walk
