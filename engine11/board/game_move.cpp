// The game-board make-move of engine 11.0: plays the root move a, b -> c, d on
// tab, keeps the game-board flags, promotes, and rebuilds the proximity tables.
#include "board/board.hpp"
#include "board/move_rules.hpp"

namespace engine11 {

namespace {

// The promoted piece named by a promotion letter, 0 for any other character.
int promoted_piece(char letter) {
  switch (letter) {
    case 'q': return kDama;
    case 'r': return kTorre;
    case 'n': return kCavalo;
    case 'b': return kBispo;
    default: return 0;
  }
}

// A pawn that has reached its last rank on (tf, tr) becomes: a queen for the
// engine's own recorded promotion (PRs 'q', no letter; PR := 'q'), the piece of
// the letter of a replayed move, and a queen in every other case.
void promote(int tf, int tr) {
  signed char& sq = tab[square(tf, tr)];
  const int s = (sq == kPeao && tr == 7) ? 1 : (sq == -kPeao && tr == 0) ? -1 : 0;
  if (s == 0) return;
  if (PRs == 'q' && PRe == '0') {
    sq = static_cast<signed char>(s * kDama);
    PR = 'q';
    return;
  }
  const int letter_piece = PRs == '0' ? promoted_piece(PRe) : 0;
  sq = static_cast<signed char>(s * (letter_piece != 0 ? letter_piece : kDama));
}

// Fills t with scale / (squared distance to the centre + 2) around the last
// square of tab (in index order) holding `code`; all 0 when there is none.
void fill_proximity(int (&t)[64], int code, int scale) {
  int centre = -1;
  for (int sq = 0; sq < 64; ++sq) {
    if (tab[sq] == code) centre = sq;
  }
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      if (centre < 0) {
        t[square(f, r)] = 0;
        continue;
      }
      const int df = f - centre / 8, dr = r - centre % 8;
      t[square(f, r)] = scale / (df * df + dr * dr + 2);
    }
  }
}

}  // namespace

void init_tabuleiro() {
  const int piece = tab[square(a, b)];
  const int side = piece < 0 ? kBlack : kWhite;
  pp = detail::move_pieces<true>(tab, side, tab_flags, a, b, c, d) ? 1 : 0;
  promote(c, d);
  constexpr int kKingScale = 250, kPawnScale = 300;
  fill_proximity(Xr_p, -kRei, agres * kKingScale);
  fill_proximity(Xr_b, kRei, agres * kKingScale);
  fill_proximity(XP_p, -kPeao, kPawnScale);
  fill_proximity(XP_b, kPeao, kPawnScale);
  PRe = '0';
  pp = 0;
}

}  // namespace engine11
