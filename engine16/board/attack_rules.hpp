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

// Whether square (f, r) of board bd is attacked by a piece of the colour whose
// codes carry the sign S (+1 White, -1 Black). The square itself is not read.
// Tests pawns, knights, the king, then the diagonals and the lines in the order
// of the tables above, and stops at the first attacker.
template <int S>
inline bool attacked(const signed char* bd, int f, int r) {
  const int pawn_rank = r - S;  // a pawn of colour S attacks one rank forward
  if (pawn_rank >= 0 && pawn_rank < 8) {
    if (f > 0 && bd[(f - 1) * 8 + pawn_rank] == S * 10) return true;
    if (f < 7 && bd[(f + 1) * 8 + pawn_rank] == S * 10) return true;
  }
  for (const Step& s : kKnightSteps) {
    const int ff = f + s.df, rr = r + s.dr;
    if (on_board(ff, rr) && bd[ff * 8 + rr] == S * 32) return true;
  }
  for (const Step& s : kKingSteps) {
    const int ff = f + s.df, rr = r + s.dr;
    if (on_board(ff, rr) && bd[ff * 8 + rr] == S * 110) return true;
  }
  for (const Step& s : kDiagonals) {
    for (int ff = f + s.df, rr = r + s.dr; on_board(ff, rr); ff += s.df, rr += s.dr) {
      const int code = bd[ff * 8 + rr];
      if (code == 0) continue;
      if (code == S * 33 || code == S * 90) return true;
      break;
    }
  }
  for (const Step& s : kLines) {
    for (int ff = f + s.df, rr = r + s.dr; on_board(ff, rr); ff += s.df, rr += s.dr) {
      const int code = bd[ff * 8 + rr];
      if (code == 0) continue;
      if (code == S * 50 || code == S * 90) return true;
      break;
    }
  }
  return false;
}

}  // namespace engine16::rules
