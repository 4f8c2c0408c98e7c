// Attack rules of engine 16.0, shared by the attack maps of the trial board,
// the own-king and check tests, the king's square test and the castling tests.
//
// A pawn attacks the two diagonal squares one rank forward, a knight and a king
// their usual squares; bishops (diagonals), rooks (lines) and queens (both)
// attack along rays that end at the first occupied square of either colour.
#pragma once

namespace engine16::rules {

struct Step {
  int df, dr;
};

inline constexpr Step kKnightSteps[8] = {{1, 2}, {1, -2}, {-1, 2}, {-1, -2},
                                         {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
inline constexpr Step kKingSteps[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                       {0, 1},   {1, -1}, {1, 0},  {1, 1}};
inline constexpr Step kDiagonals[4] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
inline constexpr Step kLines[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

inline constexpr bool on_board(int f, int r) { return f >= 0 && f < 8 && r >= 0 && r < 8; }

// The squares a knight or king on a square reaches, and each ray from a
// square (the four diagonals, then the four lines, in the order of the tables
// above) nearest first, as square indexes.
struct SquareTables {
  signed char knight[64][8];
  unsigned char knights[64];
  signed char king[64][8];
  unsigned char kings[64];
  signed char ray[64][8][7];
  unsigned char ray_length[64][8];
};

inline constexpr SquareTables kSquareTables = [] {
  SquareTables t{};
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      const int sq = f * 8 + r;
      for (const Step& s : kKnightSteps)
        if (on_board(f + s.df, r + s.dr)) t.knight[sq][t.knights[sq]++] = static_cast<signed char>((f + s.df) * 8 + r + s.dr);
      for (const Step& s : kKingSteps)
        if (on_board(f + s.df, r + s.dr)) t.king[sq][t.kings[sq]++] = static_cast<signed char>((f + s.df) * 8 + r + s.dr);
      for (int d = 0; d < 8; ++d) {
        const Step s = d < 4 ? kDiagonals[d] : kLines[d - 4];
        for (int ff = f + s.df, rr = r + s.dr; on_board(ff, rr); ff += s.df, rr += s.dr)
          t.ray[sq][d][t.ray_length[sq][d]++] = static_cast<signed char>(ff * 8 + rr);
      }
    }
  }
  return t;
}();

// Whether square (f, r) of board bd is attacked by a piece of the colour whose
// codes carry the sign S (+1 White, -1 Black). The square itself is not read.
// Tests pawns, knights, the king, then the diagonals and the lines, and stops
// at the first attacker.
template <int S>
inline bool attacked(const signed char* bd, int f, int r) {
  const int pawn_rank = r - S;  // a pawn of colour S attacks one rank forward
  if (pawn_rank >= 0 && pawn_rank < 8) {
    if (f > 0 && bd[(f - 1) * 8 + pawn_rank] == S * 10) return true;
    if (f < 7 && bd[(f + 1) * 8 + pawn_rank] == S * 10) return true;
  }
  const int sq = f * 8 + r;
  const SquareTables& t = kSquareTables;
  for (int k = 0; k < t.knights[sq]; ++k)
    if (bd[t.knight[sq][k]] == S * 32) return true;
  for (int k = 0; k < t.kings[sq]; ++k)
    if (bd[t.king[sq][k]] == S * 110) return true;
  for (int d = 0; d < 8; ++d) {
    const int slider = d < 4 ? S * 33 : S * 50;
    for (int k = 0; k < t.ray_length[sq][d]; ++k) {
      const int code = bd[t.ray[sq][d][k]];
      if (code == 0) continue;
      if (code == slider || code == S * 90) return true;
      break;
    }
  }
  return false;
}

}  // namespace engine16::rules
