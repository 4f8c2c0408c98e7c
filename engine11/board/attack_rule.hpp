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

// Whether the first occupied square from (f, r) along step s holds code1 or code2.
inline bool ray_hits(const signed char* bd, int f, int r, Step s, int code1, int code2) {
  for (int ff = f + s.df, rr = r + s.dr; on_board(ff, rr); ff += s.df, rr += s.dr) {
    const int code = bd[square(ff, rr)];
    if (code != 0) return code == code1 || code == code2;
  }
  return false;
}

// Whether square (f, r) of bd is attacked by side A (kWhite or kBlack).
template <int A>
inline bool attacked(const signed char* bd, int f, int r) {
  constexpr int s = sign_of(A);
  const int pawn_rank = r - s;  // an A pawn captures one rank forward
  if (holds(bd, f + 1, pawn_rank, s * kPeao) || holds(bd, f - 1, pawn_rank, s * kPeao)) return true;
  for (const Step& k : kKingSteps) {
    if (holds(bd, f + k.df, r + k.dr, s * kRei)) return true;
  }
  for (const Step& k : kKnightSteps) {
    if (holds(bd, f + k.df, r + k.dr, s * kCavalo)) return true;
  }
  for (const Step& k : kDiagonals) {
    if (ray_hits(bd, f, r, k, s * kBispo, s * kDama)) return true;
  }
  for (const Step& k : kLines) {
    if (ray_hits(bd, f, r, k, s * kTorre, s * kDama)) return true;
  }
  return false;
}

inline constexpr int enemy_of(int side) { return side == kWhite ? kBlack : kWhite; }

}  // namespace engine11::rules
