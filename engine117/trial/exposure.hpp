// Exposure tests: would carrying out an attack leave the attacker's own king,
// queen or rook attacked? The attack is played on the scratch board `tab3`
// and the own king, queens and rooks are looked at from there.
//
// For the side whose moves are tried only enemy bishop, rook and queen lines
// count. For the other side enemy knights and pawns count too, and an enemy
// bishop, knight, rook or queen only when the game board shows it secure.
//
// This header holds the rules of one square: what a king, queen or rook
// standing there checks, given a way to walk its lines. The trial board's
// scan (exposure.cpp) walks cached lines from pieces located once per trial
// board; the four named entry points do the same after locating the pieces
// themselves.
#pragma once

#include "colour.hpp"

namespace engine117::exposure {

// Walk directions: the four diagonals, then the four lines.
inline constexpr int kDirs[8][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
inline constexpr int kDiagonals = 0;  // first diagonal direction
inline constexpr int kLines = 4;      // first line direction
inline constexpr int kJump[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};

// Plays the attack of colour S on `tab3`, which holds the trial position at
// both squares. The attacker lands on the attacked square only if it holds an
// enemy piece (for Black also when it is empty, since an empty square holds
// +1.0); its own square is vacated in any case. Returns whether it landed.
template <int S>
bool play_attack(int xi1, int yi1, int xf1, int yf1) {
  const double target = tab3[xf1][yf1];
  const bool lands = S > 0 ? target <= 0.0 : target >= 0.0;
  if (lands) tab3[xf1][yf1] = tab3[xi1][yi1];
  tab3[xi1][yi1] = livre;
  return lands;
}

// Steps from (f, rk) along direction d over empty squares and the own king of
// colour S on board m; returns the number of steps to the first other square,
// or 0 when the walk leaves the board first.
template <int S>
int steps_to_piece(const Mat& m, int f, int rk, int d) {
  const int df = kDirs[d][0], dr = kDirs[d][1];
  int n = 1;
  for (f += df, rk += dr; on_board(f, rk); f += df, rk += dr, ++n) {
    const double v = m[f][rk];
    if (v != livre && v != S * rei) return n;
  }
  return 0;
}

// Counted pieces of a walk: the square ending it counts when it holds c0 or,
// if given (nonzero), c1v.
struct Is {
  double c0, c1v = 0.0;
  bool operator()(int f, int rk) const { return tab3[f][rk] == c0 || (c1v != 0.0 && tab3[f][rk] == c1v); }
};

// ---- the side whose moves are tried ------------------------------------------
//
// Checks of the square (f, rk) of `tab3` for colour S. `walk(first, counts)`
// tells whether one of the four walks starting with direction `first` ends on
// a square for which counts(file, rank) holds; `walk.knights()` and
// `walk.pawns()` (other side only) whether a counted enemy knight or pawn
// attacks the square (knight_threat, pawn_threat).
template <int S, class Walk>
void tried_square(int f, int rk, double attacker, const Walk& walk, bool& Z, bool& W, bool& Wt) {
  const double v = tab3[f][rk];
  const double eB = -S * bispo, eR = -S * torre, eQ = -S * dama;
  const bool moved = f == c1 && rk == d1;
  const double n = N_A<S>(tab)[f][rk];
  if (v == S * rei) {
    if (!Z && attacker != S * rei) Z = walk(kDiagonals, Is{eB, eQ}) || walk(kLines, Is{eR, eQ});
  } else if (v == S * dama) {
    const bool covered = moved ? attacker != S * dama && n > 1.0 : n > 0.0;
    const bool uncovered = moved ? attacker != S * dama && n <= 1.0 : n == 0.0;
    if (!W && covered) W = walk(kDiagonals, Is{eB}) || walk(kLines, Is{eR});
    if (!W && uncovered) W = walk(kDiagonals, Is{eB, eQ}) || walk(kLines, Is{eR, eQ});
  } else if (v == S * torre) {
    const bool covered = moved ? n > 1.0 : n > 0.0;
    if (!Wt && covered) Wt = walk(kDiagonals, Is{eB});
    if (!Wt && !covered) Wt = walk(kDiagonals, Is{eB, eQ}) || walk(kLines, Is{eR});
  }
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

// Counted pieces of a walk for the other side: c0 or c1v, and secure.
template <int S>
struct IsSecure {
  double c0, c1v = 0.0;
  bool operator()(int f, int rk) const {
    const double v = tab3[f][rk];
    return (v == c0 || (c1v != 0.0 && v == c1v)) && secure<S>(v, f, rk);
  }
};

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

template <int S, class Walk>
void other_square(int f, int rk, const Walk& walk, bool& Z, bool& W, bool& Wt) {
  const double v = tab3[f][rk];
  const double eB = -S * bispo, eR = -S * torre, eQ = -S * dama;
  if (v == S * rei) {
    if (!Z)
      Z = walk(kDiagonals, IsSecure<S>{eB, eQ}) || walk(kLines, IsSecure<S>{eR, eQ}) ||
          walk.knights() || walk.pawns();
  } else if (v == S * dama) {
    const bool covered = N_A<S>(tab)[f][rk] > 0.0;
    if (!W && covered) W = walk(kDiagonals, IsSecure<S>{eB}) || walk(kLines, IsSecure<S>{eR});
    if (!W && !covered) W = walk(kDiagonals, IsSecure<S>{eB, eQ}) || walk(kLines, IsSecure<S>{eR, eQ});
    if (!W) W = walk.knights() || walk.pawns();
  } else if (v == S * torre) {
    // The rook checks open only after a king or queen finding on an earlier square.
    const bool gate = Z || W;
    const bool covered = N_A<S>(tab)[f][rk] > 0.0;
    if (!Wt && gate && covered) Wt = walk(kDiagonals, IsSecure<S>{eB});
    if (!Wt && gate && !covered) Wt = walk(kDiagonals, IsSecure<S>{eB, eQ}) || walk(kLines, IsSecure<S>{eR});
    if (!Wt && gate) Wt = walk.knights();
    if (!Wt) Wt = walk.pawns();
  }
}

// Publishes the three findings of colour S in its exposure flags.
template <int S>
void publish(bool Z, bool W, bool Wt) {
  flag_king<S>() = Z;
  flag_queen<S>() = W;
  flag_rook<S>() = Wt;
}

// ---- the trial board's scan ------------------------------------------------------

// Locates the kings, queens and rooks of `tab2.matriz` and the first piece of
// each of their walks, and copies the position to `tab3`. Must run once the
// trial position is complete and before the first `test` on it.
void prepare();

// The exposure test of colour S's attack from (xi1, yi1) on (xf1, yf1) on the
// prepared trial board: Tried for the side whose moves are tried, else the
// other side. Same flags and `tab3` as the named entry points.
template <int S, bool Tried>
void test(int xi1, int yi1, int xf1, int yf1);

}  // namespace engine117::exposure
