// Interim stand-ins for the 144 root analysers, which are not written yet.
// Each one, while no root move has been recorded in this search, records the
// first legal move of the piece on its square (value 0), so that the program
// answers every position that has a legal move with a legal move. Castling
// and en passant are not tried. This file goes when the real analysers arrive.
#include <initializer_list>

#include "board/board.hpp"
#include "root/root_analysers.hpp"

namespace engine11 {

namespace {

struct Step {
  int df, dr;
};
constexpr Step kKnightSteps[] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr Step kKingSteps[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr Step kDiagonals[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
constexpr Step kLines[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// Records the move when it leaves the mover's king unattacked.
bool try_move(int side, int f, int r, int t, int u) {
  init_tabuleiro2(f, r, t, u);
  if (side == kWhite) verifica_rei_b();
  else verifica_rei_p();
  if (Y != 0) return false;
  E = 0.0f;
  a = f;
  b = r;
  c = t;
  d = u;
  if (tab[square(f, r)] == sign_of(side) * kPeao && r == seventh_rank(side)) PRs = 'q';
  return true;
}

// A square the mover may go to: empty, or an enemy piece other than the king.
bool open_to(int side, int t, int u) {
  if (!on_board(t, u)) return false;
  const int target = tab[square(t, u)] * sign_of(side);
  return target <= 0 && target != -kRei;
}

bool try_steps(int side, int f, int r, const Step* steps, int count, bool slide) {
  for (int i = 0; i < count; ++i) {
    for (int t = f + steps[i].df, u = r + steps[i].dr; open_to(side, t, u); t += steps[i].df, u += steps[i].dr) {
      if (try_move(side, f, r, t, u)) return true;
      if (!slide || tab[square(t, u)] != 0) break;
    }
  }
  return false;
}

bool try_pawn(int side, int f, int r) {
  const int dir = sign_of(side);
  const int u = r + dir;
  if (!on_board(f, u)) return false;
  if (tab[square(f, u)] == 0) {
    if (try_move(side, f, r, f, u)) return true;
    const int start = home_rank(side) + dir;
    if (r == start && tab[square(f, u + dir)] == 0 && try_move(side, f, r, f, u + dir)) return true;
  }
  for (const int t : {f - 1, f + 1}) {
    if (on_board(t, u) && tab[square(t, u)] * dir < 0 && open_to(side, t, u) && try_move(side, f, r, t, u))
      return true;
  }
  return false;
}

template <int Side, int Kind>
void first_legal_move(int file, int rank) {
  if (E != kNoValue || tab[square(file, rank)] != sign_of(Side) * Kind) return;
  switch (Kind) {
    case kPeao: try_pawn(Side, file, rank); break;
    case kCavalo: try_steps(Side, file, rank, kKnightSteps, 8, false); break;
    case kBispo: try_steps(Side, file, rank, kDiagonals, 4, true); break;
    case kTorre: try_steps(Side, file, rank, kLines, 4, true); break;
    case kDama:
      if (!try_steps(Side, file, rank, kDiagonals, 4, true)) try_steps(Side, file, rank, kLines, 4, true);
      break;
    case kRei: try_steps(Side, file, rank, kKingSteps, 8, false); break;
    default: break;
  }
}

}  // namespace

#define ENGINE11_KIND_peao kPeao
#define ENGINE11_KIND_cavalo kCavalo
#define ENGINE11_KIND_bispo kBispo
#define ENGINE11_KIND_torre kTorre
#define ENGINE11_KIND_dama kDama
#define ENGINE11_KIND_rei kRei
#define ENGINE11_SIDE_b kWhite
#define ENGINE11_SIDE_p kBlack
#define ENGINE11_STAND_IN_PIECE(head, piece, s) \
  void head##_##piece##_##s(int file, int rank) { first_legal_move<ENGINE11_SIDE_##s, ENGINE11_KIND_##piece>(file, rank); }
#define ENGINE11_STAND_IN_HEAD(head, s)                                                                   \
  ENGINE11_STAND_IN_PIECE(head, peao, s) ENGINE11_STAND_IN_PIECE(head, cavalo, s)                        \
  ENGINE11_STAND_IN_PIECE(head, bispo, s) ENGINE11_STAND_IN_PIECE(head, torre, s)                        \
  ENGINE11_STAND_IN_PIECE(head, dama, s) ENGINE11_STAND_IN_PIECE(head, rei, s)
#define ENGINE11_STAND_IN_CLASS(cls, s) \
  ENGINE11_STAND_IN_HEAD(analise100##cls##ch, s) ENGINE11_STAND_IN_HEAD(analise100##cls##sh, s)
#define ENGINE11_STAND_IN_SIDE(s)                                                  \
  ENGINE11_STAND_IN_CLASS(positive5, s) ENGINE11_STAND_IN_CLASS(positive4, s)     \
  ENGINE11_STAND_IN_CLASS(positive3, s) ENGINE11_STAND_IN_CLASS(positive2, s)     \
  ENGINE11_STAND_IN_CLASS(positive1, s) ENGINE11_STAND_IN_CLASS(livre, s)

ENGINE11_STAND_IN_SIDE(b)
ENGINE11_STAND_IN_SIDE(p)

}  // namespace engine11
