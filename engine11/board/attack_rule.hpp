// The square-attack rule of engine 11.0, shared by the king and check tests,
// the attacked-square tests and the castling path tests.
//
// Square (f, r) of a board is attacked by side A when an A pawn stands on one
// of the two squares from which it would capture onto it, the A king on a
// neighbouring square, an A knight a knight's jump away, or when the first
// occupied square along a diagonal holds an A bishop or queen, or along a rank
// or file an A rook or queen. Any piece ends a ray. The square itself is not
// read.
#pragma once

#include "vocabulary.hpp"

namespace engine11::rules {

struct Step {
  int df, dr;
};

// Orders in which the squares are examined.
inline constexpr Step kKingSteps[8] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1},
                                       {0, 1},  {0, -1},  {1, 0}, {-1, 0}};
inline constexpr Step kKnightSteps[8] = {{2, 1},  {2, -1}, {-2, 1}, {-2, -1},
                                         {-1, 2}, {-1, -2}, {1, -2}, {1, 2}};
inline constexpr Step kDiagonals[4] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
inline constexpr Step kLines[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

inline bool holds(const signed char* bd, int f, int r, int code) {
  return on_board(f, r) && bd[square(f, r)] == code;
}

// The squares the rule looks at from each square, worked out once: the
// knight's and the king's neighbours and the rays, nearest first, diagonals
// then lines. Which one is read first does not change the verdict.
struct AttackGeometry {
  signed char knight[64][8], king[64][8], ray[8][64][7];
  signed char knight_count[64], king_count[64], ray_length[8][64];
};

inline constexpr AttackGeometry make_attack_geometry() {
  AttackGeometry g{};
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      const int sq = square(f, r);
      for (const Step& k : kKnightSteps) {
        if (on_board(f + k.df, r + k.dr)) g.knight[sq][g.knight_count[sq]++] = static_cast<signed char>(square(f + k.df, r + k.dr));
      }
      for (const Step& k : kKingSteps) {
        if (on_board(f + k.df, r + k.dr)) g.king[sq][g.king_count[sq]++] = static_cast<signed char>(square(f + k.df, r + k.dr));
      }
      for (int d = 0; d < 8; ++d) {
        const Step k = d < 4 ? kDiagonals[d] : kLines[d - 4];
        for (int ff = f + k.df, rr = r + k.dr; on_board(ff, rr); ff += k.df, rr += k.dr) {
          g.ray[d][sq][g.ray_length[d][sq]++] = static_cast<signed char>(square(ff, rr));
        }
      }
    }
  }
  return g;
}
inline constexpr AttackGeometry kAttackGeometry = make_attack_geometry();

// Whether square (f, r) of bd, on the board, is attacked by side A (kWhite or kBlack).
template <int A>
inline bool attacked(const signed char* bd, int f, int r) {
  constexpr int s = sign_of(A);
  const AttackGeometry& g = kAttackGeometry;
  const int sq = square(f, r);
  const int pawn_rank = r - s;  // an A pawn captures one rank forward
  if (holds(bd, f + 1, pawn_rank, s * kPeao) || holds(bd, f - 1, pawn_rank, s * kPeao)) return true;
  for (int k = 0; k < g.king_count[sq]; ++k) {
    if (bd[g.king[sq][k]] == s * kRei) return true;
  }
  for (int k = 0; k < g.knight_count[sq]; ++k) {
    if (bd[g.knight[sq][k]] == s * kCavalo) return true;
  }
  for (int d = 0; d < 8; ++d) {
    const int slider = d < 4 ? s * kBispo : s * kTorre;
    for (int k = 0; k < g.ray_length[d][sq]; ++k) {
      const int code = bd[g.ray[d][sq][k]];
      if (code == 0) continue;
      if (code == slider || code == s * kDama) return true;
      break;
    }
  }
  return false;
}

inline constexpr int enemy_of(int side) { return side == kWhite ? kBlack : kWhite; }

}  // namespace engine11::rules
