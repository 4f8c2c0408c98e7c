// The attack scan of a board: for every piece, every square it attacks adds
// 1.0 to the attack map of its kind and colour and to its colour's attacker
// count. Slider rays count the first occupied square whatever it holds, go on
// over the enemy king and over an own slider of the same kind, add the square
// an own pawn captures on when met on a forward diagonal (support step), and
// go on behind their X-ray partner into the attacker count only.
//
// The game board counts every attack as free. The trial board (Trial = true)
// runs an exposure test before each tested attack and counts an attack that
// would expose the attacker's king, queen or rook in the pinned-attacker maps.
#pragma once

#include "colour.hpp"
#include "trial/exposure.hpp"

namespace engine117 {

template <bool Trial, class Bd>
class AttackScan {
 public:
  explicit AttackScan(Bd& board) : t(board) {}

  void run() {
    // The trial board's exposure tests need its pieces located first.
    if constexpr (Trial) exposure::prepare();
    for (int f = 1; f <= 8; ++f) {
      for (int rk = 1; rk <= 8; ++rk) {
        const double v = t.matriz[f][rk];
        if (v == peao) pawn<White>(f, rk);
        else if (v == -peao) pawn<Black>(f, rk);
        else if (v == cavalo) knight<White>(f, rk);
        else if (v == -cavalo) knight<Black>(f, rk);
        else if (v == bispo) slider<White>(bispo, f, rk);
        else if (v == -bispo) slider<Black>(bispo, f, rk);
        else if (v == torre) slider<White>(torre, f, rk);
        else if (v == -torre) slider<Black>(torre, f, rk);
        else if (v == dama) slider<White>(dama, f, rk);
        else if (v == -dama) slider<Black>(dama, f, rk);
        else if (v == rei) king<White>(f, rk);
        else if (v == -rei) king<Black>(f, rk);
      }
    }
  }

 private:
  Bd& t;

  // Exposure test of the attack of colour S from (xi, yi) on (xf, yf).
  template <int S>
  void test(int xi, int yi, int xf, int yf) {
    if constexpr (Trial) {
      // posix_vazias_b_brancas / _p_pretas for the side whose moves are
      // tried, posix_vazias_b_pretas / _p_brancas for the other, on the
      // trial board prepared once before the scan.
      if ((S > 0) == joga_com_b) exposure::test<S, true>(xi, yi, xf, yf);
      else exposure::test<S, false>(xi, yi, xf, yf);
    }
  }

  // Count (f, rk) for colour S with the exposure flags as they stand: in `map`
  // (none on an X-ray continuation) and the attacker count, or, when a flag
  // is set, in the pinned-attacker map of each set flag.
  template <int S>
  void count(Mat* map, int f, int rk) {
    if constexpr (Trial) {
      const bool fk = flag_king<S>(), fq = flag_queen<S>(), ft = flag_rook<S>();
      if (fk || fq || ft) {
        if (fk) pinned_king<S>()[f][rk] += 1.0;
        if (fq) pinned_queen<S>()[f][rk] += 1.0;
        if (ft) pinned_rook<S>()[f][rk] += 1.0;
        return;
      }
    }
    if (map) (*map)[f][rk] += 1.0;
    N_A<S>(t)[f][rk] += 1.0;
  }

  template <int S>
  void attack(Mat& map, int xi, int yi, int xf, int yf) {
    test<S>(xi, yi, xf, yf);
    count<S>(&map, xf, yf);
  }

  template <int S>
  void pawn(int f, int rk) {
    const int fwd = rk + S;
    if (fwd < 1 || fwd > 8) return;
    if (f > 1) attack<S>(peao_ataca<S>(t), f, rk, f - 1, fwd);
    if (f < 8) attack<S>(peao_ataca<S>(t), f, rk, f + 1, fwd);
  }

  template <int S>
  void knight(int f, int rk) {
    static constexpr int jf[8] = {2, 2, -2, -2, -1, -1, 1, 1};
    static constexpr int jr[8] = {1, -1, 1, -1, 2, -2, -2, 2};
    for (int i = 0; i < 8; ++i) {
      if (on_board(f + jf[i], rk + jr[i])) attack<S>(cavalo_ataca<S>(t), f, rk, f + jf[i], rk + jr[i]);
    }
  }

  // The king of the side whose moves are tried counts its steps free, without
  // a test; the other side's king steps are tested like any attack.
  template <int S>
  void king(int f, int rk) {
    for (int df = -1; df <= 1; ++df) {
      for (int dr = -1; dr <= 1; ++dr) {
        if ((df == 0 && dr == 0) || !on_board(f + df, rk + dr)) continue;
        if (Trial && (S > 0) == joga_com_b) {
          rei_ataca<S>(t)[f + df][rk + dr] += 1.0;
          N_A<S>(t)[f + df][rk + dr] += 1.0;
        } else {
          attack<S>(rei_ataca<S>(t), f, rk, f + df, rk + dr);
        }
      }
    }
  }

  template <int S>
  void slider(double kind, int f, int rk) {
    if (kind != torre) {
      ray<S>(kind, f, rk, 1, 1);
      ray<S>(kind, f, rk, 1, -1);
      ray<S>(kind, f, rk, -1, 1);
      ray<S>(kind, f, rk, -1, -1);
    }
    if (kind != bispo) {
      ray<S>(kind, f, rk, 1, 0);
      ray<S>(kind, f, rk, -1, 0);
      ray<S>(kind, f, rk, 0, 1);
      ray<S>(kind, f, rk, 0, -1);
    }
  }

  template <int S>
  void ray(double kind, int xi, int yi, int df, int dr) {
    Mat& map = kind == bispo ? bispo_ataca<S>(t) : kind == torre ? torre_ataca<S>(t) : dama_ataca<S>(t);
    const bool diagonal = df != 0 && dr != 0;
    const bool forward = diagonal && dr == S;
    const double partner = kind == dama ? S * (diagonal ? bispo : torre) : S * dama;
    int f = xi + df, rk = yi + dr;
    while (on_board(f, rk)) {
      attack<S>(map, xi, yi, f, rk);
      const double v = t.matriz[f][rk];
      if (forward && v == S * peao && on_board(f + df, rk + dr)) count<S>(&map, f + df, rk + dr);
      if (v == partner) xray<S>(diagonal, forward, f + df, rk + dr, df, dr);
      // The ray goes on over empty squares, the enemy king and an own slider of its kind.
      if (is_piece(v) && v != -S * rei && v != S * kind) break;
      f += df;
      rk += dr;
    }
  }

  // X-ray continuation behind the partner: attacker count only, with the
  // exposure flags the test of the partner's square left.
  template <int S>
  void xray(bool diagonal, bool forward, int f, int rk, int df, int dr) {
    const double same_line = S * (diagonal ? bispo : torre);
    while (on_board(f, rk)) {
      count<S>(nullptr, f, rk);
      const double v = t.matriz[f][rk];
      if (forward && v == S * peao && on_board(f + df, rk + dr)) count<S>(nullptr, f + df, rk + dr);
      if (is_piece(v) && v != -S * rei && v != S * dama && v != same_line) break;
      f += df;
      rk += dr;
    }
  }
};

}  // namespace engine117
