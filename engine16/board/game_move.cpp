// Game-board move: plays a..d on tab with castling, en passant and promotion,
// keeps the game-board flags and rebuilds the proximity tables.
#include "board/board.hpp"
#include "board/internal.hpp"

namespace engine16 {

// 'q', 'r', 'n', 'b' as piece codes; 0 for anything else.
int promotion_code(char letter) {
  switch (letter) {
    case 'q':
      return kDama;
    case 'r':
      return kTorre;
    case 'n':
      return kCavalo;
    case 'b':
      return kBispo;
    default:
      return 0;
  }
}

namespace {

void promote(int to) {
  const bool white_pawn = tab[to] == kPeao && d == 7;
  const bool black_pawn = tab[to] == -kPeao && d == 0;
  if (!white_pawn && !black_pawn) return;
  int code = 0;
  if (PRs == 'q' && PRe == '0') {
    code = kDama;
    PR = 'q';
  } else if (PRs == '0') {
    code = promotion_code(PRe);
  }
  if (code != 0) tab[to] = static_cast<signed char>(white_pawn ? code : -code);
}

// table[sq] := weight / (((f - cf)^2 + 1) + ((r - cr)^2 + 1)) for every square.
void fill_proximity(int* table, int centre, int weight) {
  const int cf = centre / 8, cr = centre % 8;
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      const int divisor = ((f - cf) * (f - cf) + 1) + ((r - cr) * (r - cr) + 1);
      table[f * 8 + r] = weight / divisor;
    }
  }
}

// King table of the king with the given code: the last such square in index
// order (a1 when none); weight 375 per option step while the side has only its
// king, 15 with more material, and the table is left alone below 110.
void king_proximity(int* table, int king_code, float material) {
  int king = 0;
  for (int sq = 0; sq < 64; ++sq) {
    if (tab[sq] == king_code) king = sq;
  }
  if (material == 110.0f) {
    fill_proximity(table, king, 375 * agresprxrei);
  } else if (material > 110.0f) {
    fill_proximity(table, king, 15 * agresprxrei);
  }
}

// Pawn table centred on the most advanced pawn of the side (sign +1 White:
// highest rank; -1 Black: lowest rank), the highest file among equals, a1 when
// the side has no pawn.
void pawn_proximity(int* table, int sign) {
  int best = 0;
  int best_advance = -1;
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      if (tab[f * 8 + r] != sign * kPeao) continue;
      const int advance = sign > 0 ? r : 7 - r;
      if (advance >= best_advance) {
        best_advance = advance;
        best = f * 8 + r;
      }
    }
  }
  fill_proximity(table, best, 75);
}

}  // namespace

void init_tabuleiro() {
  const int from = a * 8 + b;
  const int to = c * 8 + d;
  const bool white = tab[from] > 0;
  detail::move_pieces<true>(tab, white, tab_flags, a, b, c, d);
  promote(to);
  king_proximity(Xr_p, -kRei, materialpa);
  king_proximity(Xr_b, kRei, materialba);
  pawn_proximity(XP_p, -1);
  pawn_proximity(XP_b, 1);
  PRe = '0';
  pp = 0;
}

}  // namespace engine16
