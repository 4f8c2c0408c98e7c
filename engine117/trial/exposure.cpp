// Exposure tests: would carrying out an attack leave the attacker's own king,
// queen or rook attacked? The attack is played on the scratch board `tab3`
// and the own king, queens and rooks are looked at from there.
//
// For the side whose moves are tried only enemy bishop, rook and queen lines
// count. For the other side enemy knights and pawns count too, and an enemy
// bishop, knight, rook or queen only when the game board shows it secure.
#include <cstring>

#include "colour.hpp"

namespace engine117 {

namespace {

// Plays the attack of colour S on `tab3`. The attacker lands on the attacked
// square only if it holds an enemy piece (for Black also when it is empty,
// since an empty square holds +1.0); its own square is vacated in any case.
template <int S>
void play_attack(int xi1, int yi1, int xf1, int yf1) {
  for (int f = 1; f <= 8; ++f) std::memcpy(&tab3[f][1], &tab2.matriz[f][1], 8 * sizeof(double));
  const double target = tab3[xf1][yf1];
  if (S > 0 ? target <= 0.0 : target >= 0.0) tab3[xf1][yf1] = tab3[xi1][yi1];
  tab3[xi1][yi1] = livre;
}

// Steps from (f, rk) by (df, dr) over empty squares and the own king of
// colour S; returns the first other square in (bf, br), or false at the edge.
template <int S>
bool first_piece(int f, int rk, int df, int dr, int& bf, int& br) {
  for (f += df, rk += dr; on_board(f, rk); f += df, rk += dr) {
    const double v = tab3[f][rk];
    if (v != livre && v != S * rei) {
      bf = f;
      br = rk;
      return true;
    }
  }
  return false;
}

constexpr int kDiag[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kLine[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kJump[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};

// True when a walk from (f, rk) along one of `dirs` ends on a square for
// which counts(square) holds.
template <int S, class Counts>
bool any_walk(int f, int rk, const int (&dirs)[4][2], Counts counts) {
  for (const auto& dv : dirs) {
    int bf = 0, br = 0;
    if (first_piece<S>(f, rk, dv[0], dv[1], bf, br) && counts(bf, br)) return true;
  }
  return false;
}

// ---- the side whose moves are tried ------------------------------------------

template <int S>
void exposure_tried(int xi1, int yi1, int xf1, int yf1) {
  flag_king<S>() = flag_queen<S>() = flag_rook<S>() = false;
  bool Z = false, W = false, Wt = false;
  play_attack<S>(xi1, yi1, xf1, yf1);
  const double attacker = tab2.matriz[xi1][yi1];
  const Mat& own = N_A<S>(tab);
  auto is = [](double c0, double c1v = 0.0) {
    return [c0, c1v](int f, int rk) { return tab3[f][rk] == c0 || (c1v != 0.0 && tab3[f][rk] == c1v); };
  };
  const double eB = -S * bispo, eR = -S * torre, eQ = -S * dama;
  for (int f = 1; f <= 8 && !(Z && W && Wt); ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      const double v = tab3[f][rk];
      const bool moved = f == c1 && rk == d1;
      const double n = own[f][rk];
      if (v == S * rei) {
        if (!Z && attacker != S * rei)
          Z = any_walk<S>(f, rk, kDiag, is(eB, eQ)) || any_walk<S>(f, rk, kLine, is(eR, eQ));
      } else if (v == S * dama) {
        const bool covered = moved ? attacker != S * dama && n > 1.0 : n > 0.0;
        const bool uncovered = moved ? attacker != S * dama && n <= 1.0 : n == 0.0;
        if (!W && covered) W = any_walk<S>(f, rk, kDiag, is(eB)) || any_walk<S>(f, rk, kLine, is(eR));
        if (!W && uncovered)
          W = any_walk<S>(f, rk, kDiag, is(eB, eQ)) || any_walk<S>(f, rk, kLine, is(eR, eQ));
      } else if (v == S * torre) {
        const bool covered = moved ? n > 1.0 : n > 0.0;
        if (!Wt && covered) Wt = any_walk<S>(f, rk, kDiag, is(eB));
        if (!Wt && !covered) Wt = any_walk<S>(f, rk, kDiag, is(eB, eQ)) || any_walk<S>(f, rk, kLine, is(eR));
      }
    }
  }
  flag_king<S>() = Z;
  flag_queen<S>() = W;
  flag_rook<S>() = Wt;
}

// ---- the other side --------------------------------------------------------------

// Security of an enemy piece (colour -S) on square (f, rk), judged on the
// game board from the attacks of both sides there.
template <int S>
bool secure(double v, int f, int rk) {
  const Mat &oP = peao_ataca<S>(tab), &oN = cavalo_ataca<S>(tab), &oB = bispo_ataca<S>(tab),
            &oR = torre_ataca<S>(tab), &oQ = dama_ataca<S>(tab), &oNA = N_A<S>(tab);
  const Mat &eP = peao_ataca<-S>(tab), &eN = cavalo_ataca<-S>(tab), &eB = bispo_ataca<-S>(tab), &eNA = N_A<-S>(tab);
  const double own = oNA[f][rk];
  if (v == -S * peao) return true;
  if (v == -S * bispo || v == -S * cavalo)
    return own == 0.0 || (oP[f][rk] + oN[f][rk] + oB[f][rk] == 0.0 && eP[f][rk] + eN[f][rk] + eB[f][rk] > 1.0);
  if (v == -S * torre)
    return own == 0.0 || (oP[f][rk] + oN[f][rk] + oB[f][rk] + oR[f][rk] == 0.0 && eNA[f][rk] > own);
  if (v == -S * dama) {
    if (f == c1 && rk == d1) return false;
    return own == 0.0 ||
           (oP[f][rk] + oN[f][rk] + oB[f][rk] + oR[f][rk] + oQ[f][rk] == 0.0 && eNA[f][rk] > own);
  }
  return false;
}

template <int S>
bool knight_threat(int f, int rk) {
  for (const auto& j : kJump) {
    const int nf = f + j[0], nr = rk + j[1];
    if (on_board(nf, nr) && tab3[nf][nr] == -S * cavalo && secure<S>(-S * cavalo, nf, nr)) return true;
  }
  return false;
}

// An enemy pawn on a square from which it attacks (f, rk).
template <int S>
bool pawn_threat(int f, int rk) {
  for (int df : {1, -1}) {
    const int nf = f + df, nr = rk + S;
    if (on_board(nf, nr) && tab3[nf][nr] == -S * peao) return true;
  }
  return false;
}

template <int S>
void exposure_other(int xi1, int yi1, int xf1, int yf1) {
  flag_king<S>() = flag_queen<S>() = flag_rook<S>() = false;
  bool Z = false, W = false, Wt = false;
  play_attack<S>(xi1, yi1, xf1, yf1);
  const Mat& own = N_A<S>(tab);
  auto is_secure = [](double c0, double c1v = 0.0) {
    return [c0, c1v](int f, int rk) {
      const double v = tab3[f][rk];
      return (v == c0 || (c1v != 0.0 && v == c1v)) && secure<S>(v, f, rk);
    };
  };
  const double eB = -S * bispo, eR = -S * torre, eQ = -S * dama;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      const double v = tab3[f][rk];
      if (v == S * rei) {
        if (!Z)
          Z = any_walk<S>(f, rk, kDiag, is_secure(eB, eQ)) || any_walk<S>(f, rk, kLine, is_secure(eR, eQ)) ||
              knight_threat<S>(f, rk) || pawn_threat<S>(f, rk);
      } else if (v == S * dama) {
        const bool covered = own[f][rk] > 0.0;
        if (!W && covered) W = any_walk<S>(f, rk, kDiag, is_secure(eB)) || any_walk<S>(f, rk, kLine, is_secure(eR));
        if (!W && !covered)
          W = any_walk<S>(f, rk, kDiag, is_secure(eB, eQ)) || any_walk<S>(f, rk, kLine, is_secure(eR, eQ));
        if (!W) W = knight_threat<S>(f, rk) || pawn_threat<S>(f, rk);
      } else if (v == S * torre) {
        // The rook checks open only after a king or queen finding on an earlier square.
        const bool gate = Z || W;
        const bool covered = own[f][rk] > 0.0;
        if (!Wt && gate && covered) Wt = any_walk<S>(f, rk, kDiag, is_secure(eB));
        if (!Wt && gate && !covered)
          Wt = any_walk<S>(f, rk, kDiag, is_secure(eB, eQ)) || any_walk<S>(f, rk, kLine, is_secure(eR));
        if (!Wt && gate) Wt = knight_threat<S>(f, rk);
        if (!Wt) Wt = pawn_threat<S>(f, rk);
      }
    }
  }
  flag_king<S>() = Z;
  flag_queen<S>() = W;
  flag_rook<S>() = Wt;
}

}  // namespace

void posix_vazias_b_brancas(int xi1, int yi1, int xf1, int yf1) { exposure_tried<White>(xi1, yi1, xf1, yf1); }
void posix_vazias_p_pretas(int xi1, int yi1, int xf1, int yf1) { exposure_tried<Black>(xi1, yi1, xf1, yf1); }
void posix_vazias_b_pretas(int xi1, int yi1, int xf1, int yf1) { exposure_other<White>(xi1, yi1, xf1, yf1); }
void posix_vazias_p_brancas(int xi1, int yi1, int xf1, int yf1) { exposure_other<Black>(xi1, yi1, xf1, yf1); }

}  // namespace engine117
