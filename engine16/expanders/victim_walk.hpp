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

#include "board/attack_rules.hpp"
#include "expanders/walks.hpp"

namespace engine16::walk {

// Diagonals seen from the victim, the pawn side of the capturing colour first.
inline constexpr Step kWhiteAttackDiagonals[4] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
inline constexpr Step kBlackAttackDiagonals[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// Lines seen from the victim: towards the h-file, the a-file, rank 8, rank 1.
inline constexpr Step kAttackLines[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The rank from which a pawn of the colour promotes with its next move.
inline constexpr int seventh_rank(bool white) { return white ? 6 : 1; }

// The walk's rays as directions of the board's square tables (four
// diagonals, then four lines): the capturing colour's diagonals, then the lines.
inline constexpr int kWhiteVictimRays[8] = {1, 3, 0, 2, 4, 5, 6, 7};
inline constexpr int kBlackVictimRays[8] = {0, 2, 1, 3, 4, 5, 6, 7};
// Each map names the steps of the walk's order above.
constexpr bool rays_follow(const Step (&diagonals)[4], const int (&rays)[8]) {
  for (int k = 0; k < 8; ++k) {
    const Step want = k < 4 ? diagonals[k] : kAttackLines[k - 4];
    const auto have = rays[k] < 4 ? rules::kDiagonals[rays[k]] : rules::kLines[rays[k] - 4];
    if (have.df != want.df || have.dr != want.dr) return false;
  }
  return true;
}
static_assert(rays_follow(kWhiteAttackDiagonals, kWhiteVictimRays) &&
              rays_follow(kBlackAttackDiagonals, kBlackVictimRays));
// The knight squares of every square in the order of kKnightJumps.
struct VictimKnights {
  signed char knight[64][8];
  unsigned char knights[64];
};
inline constexpr VictimKnights kVictimKnights = [] {
  VictimKnights t{};
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      for (const Step& step : kKnightJumps)
        if (on_board(x + step.df, y + step.dr))
          t.knight[square(x, y)][t.knights[square(x, y)]++] = static_cast<signed char>(square(x + step.df, y + step.dr));
  return t;
}();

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
  const int* dirs = White ? kWhiteVictimRays : kBlackVictimRays;
  const rules::SquareTables& t = rules::kSquareTables;
  const int victim = square(x, y);
  for (int k = 0; k < 8; ++k) {
    const bool diagonal = k < 4;
    const bool pawn_side = k < 2;
    const int slider = diagonal ? s * kBispo : s * kTorre;
    const int d = dirs[k];
    for (int i = 0; i < t.ray_length[victim][d]; ++i) {
      const int from = t.ray[victim][d][i];
      const int code = bd[from];
      if (code == 0) continue;
      const bool first = i == 0;
      bool attacker = code == slider || code == s * kDama || (first && code == s * kRei);
      if (code == s * kPeao && pawn_side && first) {
        attacker = !(PromotionHandOff && rank_of(from) == seventh_rank(White));
      }
      if (attacker && visit(file_of(from), rank_of(from))) return true;
      break;
    }
  }
  for (int i = 0; i < kVictimKnights.knights[victim]; ++i) {
    const int from = kVictimKnights.knight[victim][i];
    if (bd[from] == s * kCavalo && visit(file_of(from), rank_of(from))) return true;
  }
  return false;
}

}  // namespace engine16::walk
