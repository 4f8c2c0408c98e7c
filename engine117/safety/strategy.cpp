// Repetition test and strategy term of a candidate.
#include <cstdint>

#include "colour.hpp"

namespace engine117 {

// Material of each colour is summed over the 8×8 squares of the trial board, then the trial
// position is compared with ten stored earlier positions. pempate is set only when the side to
// play is not behind in material and one of them matches exactly.
void verifica_empate() {
  materialb = 0.0;
  materialp = 0.0;
  pempate = false;
  // When nb exceeds 209 the function returns here, leaving pempate false and both material sums
  // zero.
  if (nb > 209) return;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      const double v = tab2.matriz[f][rk];
      // Black codes are negative (colour S is ±1), so subtracting them makes materialp a positive
      // total comparable with materialb.
      if (is_man<Black>(v)) materialp = materialp - v;
      if (is_man<White>(v)) materialb = materialb + v;
    }
  }
  const bool white = joga_com_b;
  // The side to play returns early only when strictly behind. Equal material still goes on to the
  // repetition test.
  if (white ? materialb < materialp : materialp < materialb) return;
  // Odd slots hold positions after White's half-moves, even slots after Black's.
  for (int slot = white ? 1 : 2; slot <= 20; slot += 2) {
    bool same = true;
    // Index 0 is included, so the whole 9×9 array must match. The `&& same` in this condition ends
    // the file loop after the inner `break`.
    for (int f = 0; f <= 8 && same; ++f) {
      for (int rk = 0; rk <= 8; ++rk) {
        if (tab2.matriz[f][rk] != tabr[slot][f][rk]) {
          same = false;
          break;
        }
      }
    }
    // No early exit: later slots are still compared, and pempate is never reset to false here.
    if (same) pempate = true;
  }
}

namespace {

constexpr int kDiag[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kLine[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kJump[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {-1, 2}, {-1, -2}, {1, -2}, {1, 2}};

// A man of colour S as is_man decides, or the king of colour S.
template <int S>
bool is_own_piece(double v) {
  return is_man<S>(v) || v == S * rei;
}

// ---- fork scan -----------------------------------------------------------------

struct ForkCounts {
  std::int16_t r = 0, d = 0, t = 0;  // enemy king, queen, rooks attacked or taken
};

// Targets are enemy pieces, so they are matched against the negated codes. Any other piece leaves
// the counts unchanged.
template <int S>
void fork_count(ForkCounts& fc, double v) {
  if (v == -S * rei) ++fc.r;
  else if (v == -S * dama) ++fc.d;
  else if (v == -S * torre) ++fc.t;
}

// Safety of an attacker of colour S on (f, rk) of the trial board.
template <int S>
bool fork_safe(double kind, int f, int rk) {
  constexpr int O = -S;
  const double eP = peao_ataca<O>(tab2)[f][rk], eN = cavalo_ataca<O>(tab2)[f][rk],
               eB = bispo_ataca<O>(tab2)[f][rk], eR = torre_ataca<O>(tab2)[f][rk],
               eQ = dama_ataca<O>(tab2)[f][rk];
  const double oP = peao_ataca<S>(tab2)[f][rk], oN = cavalo_ataca<S>(tab2)[f][rk],
               oB = bispo_ataca<S>(tab2)[f][rk], oR = torre_ataca<S>(tab2)[f][rk],
               oQ = dama_ataca<S>(tab2)[f][rk];
  const double own = N_A<S>(tab2)[f][rk], enemy = N_A<O>(tab2)[f][rk];
  if (kind == peao) return oP >= eP && own > enemy;
  if (kind == dama)
    return eP + eN + eB + eR + eQ + pinned_rook<O>()[f][rk] == 0.0 && (oP + oN + oB + oR + oQ > 0.0 || own >= enemy);
  return eP + eN + eB + eR == 0.0 && (oP + oN + oB + oR > 0.0 || own >= enemy);
}

// An enemy rook on (f, rk) that the queen's diagonal may count.
template <int S>
bool exposed_rook(int f, int rk) {
  constexpr int O = -S;
  return peao_ataca<O>(tab2)[f][rk] + bispo_ataca<O>(tab2)[f][rk] + cavalo_ataca<O>(tab2)[f][rk] +
                 torre_ataca<O>(tab2)[f][rk] ==
             0.0 &&
         N_A<S>(tab2)[f][rk] > N_A<O>(tab2)[f][rk];
}

// Hits are summed over all attackers of colour S on tab2, so the king and a rook may be counted
// from different pieces. Each attacker counts only when fork_safe holds for its own square.
template <int S>
void fork_scan(ForkCounts& fc) {
  constexpr int O = -S;
  const Mat& m2 = tab2.matriz;
  for (int ii = 1; ii <= 8; ++ii) {
    for (int jj = 1; jj <= 8; ++jj) {
      const double v = m2[ii][jj];
      if (v == S * peao) {
        const bool safe = fork_safe<S>(peao, ii, jj);
        for (int df : {1, -1}) {
          // A pawn of colour S captures one rank forward in its own direction, rk = jj + S.
          const int f = ii + df, rk = jj + S;
          if (!on_board(f, rk)) continue;
          const double t = m2[f][rk];
          if ((t == O * torre || t == O * dama || t == O * rei) && safe) fork_count<S>(fc, t);
        }
      } else if (v == S * cavalo) {
        const bool safe = fork_safe<S>(cavalo, ii, jj);
        for (const auto& j : kJump) {
          const int f = ii + j[0], rk = jj + j[1];
          if (!on_board(f, rk)) continue;
          const double t = m2[f][rk];
          if ((t == O * torre || t == O * dama || t == O * rei) && safe) fork_count<S>(fc, t);
        }
      } else if (v == S * bispo || v == S * torre) {
        const bool bishop = v == S * bispo;
        const bool safe = fork_safe<S>(bishop ? bispo : torre, ii, jj);
        for (const auto& dv : bishop ? kDiag : kLine) {
          for (int f = ii + dv[0], rk = jj + dv[1]; on_board(f, rk); f += dv[0], rk += dv[1]) {
            const double t = m2[f][rk];
            // A rook counts the enemy queen and king. A bishop also counts enemy rooks.
            const bool target = t == O * dama || t == O * rei || (bishop && t == O * torre);
            if (target && safe) fork_count<S>(fc, t);
            // The ray goes on past empty squares and the enemy queen and king. This means a king
            // behind an attacked queen is counted too.
            if (is_own_piece<S>(t) || t == O * peao || t == O * bispo || t == O * cavalo || t == O * torre) break;
          }
        }
      } else if (v == S * dama) {
        const bool safe = fork_safe<S>(dama, ii, jj);
        for (const auto& dv : kDiag) {
          for (int f = ii + dv[0], rk = jj + dv[1]; on_board(f, rk); f += dv[0], rk += dv[1]) {
            const double t = m2[f][rk];
            // On diagonals the queen counts the king and only rooks for which exposed_rook holds,
            // never the enemy queen.
            const bool target = t == O * rei || (t == O * torre && exposed_rook<S>(f, rk));
            if (target && safe) fork_count<S>(fc, t);
            // White's diagonal goes on past the Black king; Black's ends on any piece.
            if (is_piece(t) && !(S > 0 && t == O * rei)) break;
          }
        }
        for (const auto& dv : kLine) {
          for (int f = ii + dv[0], rk = jj + dv[1]; on_board(f, rk); f += dv[0], rk += dv[1]) {
            const double t = m2[f][rk];
            if (t == O * rei && safe) fork_count<S>(fc, t);
            if (is_piece(t)) break;
          }
        }
      }
    }
  }
}

// ---- capture and threat terms -------------------------------------------------

template <int S>
bool capture_counts(double mover, double victim, int xf, int yf) {
  constexpr int O = -S;
  const bool majority = N_A<S>(tab)[xf][yf] > N_A<O>(tab)[xf][yf];
  const double eP = peao_ataca<O>(tab)[xf][yf], eB = bispo_ataca<O>(tab)[xf][yf], eN = cavalo_ataca<O>(tab)[xf][yf];
  const bool vP = victim == O * peao, vB = victim == O * bispo, vN = victim == O * cavalo,
             vR = victim == O * torre, vQ = victim == O * dama;
  if (mover == S * peao) return (vP && majority) || vB || vN || vR || vQ;
  if (mover == S * bispo || mover == S * cavalo) return (vP && eP == 0.0 && majority) || ((vB || vN) && majority) || vR || vQ;
  if (mover == S * torre) return ((vP || vB || vN) && eP == 0.0 && majority) || (vR && majority) || vQ;
  // A queen capture counts only with majority. For a lesser victim there must also be no enemy
  // pawn, bishop or knight attack on the square.
  if (mover == S * dama) return ((vP || vB || vN || vR) && eP + eB + eN == 0.0 && majority) || (vQ && majority);
  return false;
}

// Each qualifying attacked enemy piece adds mm²·cf² to est. cf is the victim code, so the sign of
// both is lost.
template <int S>
void threat_terms(double cf) {
  constexpr int O = -S;
  const Mat& m2 = tab2.matriz;
  auto majority = [](int f, int rk) { return N_A<S>(tab2)[f][rk] > N_A<O>(tab2)[f][rk]; };
  auto eP = [](int f, int rk) { return peao_ataca<O>(tab2)[f][rk]; };
  auto eBN = [](int f, int rk) { return bispo_ataca<O>(tab2)[f][rk] + cavalo_ataca<O>(tab2)[f][rk]; };
  auto four = [](int f, int rk) {
    return peao_ataca<O>(tab2)[f][rk] + bispo_ataca<O>(tab2)[f][rk] + cavalo_ataca<O>(tab2)[f][rk] +
           torre_ataca<O>(tab2)[f][rk];
  };
  auto add = [cf](double mm) { est = mm * mm * cf * cf + est; };
  auto add_weighted = [cf](double mm, double lig) { est = mm * lig * mm * cf * cf + est; };
  for (int ii = 1; ii <= 8; ++ii) {
    for (int jj = 1; jj <= 8; ++jj) {
      const double v = m2[ii][jj];
      if (v == S * peao) {
        for (int df : {1, -1}) {
          const int f = ii + df, rk = jj + S;
          if (!on_board(f, rk)) continue;
          const double mm = m2[f][rk];
          // A pawn counts any enemy piece but a pawn, unconditionally.
          if (mm == O * bispo || mm == O * cavalo || mm == O * torre || mm == O * dama || mm == O * rei) add(mm);
        }
      } else if (v == S * cavalo) {
        for (const auto& j : kJump) {
          const int f = ii + j[0], rk = jj + j[1];
          if (!on_board(f, rk)) continue;
          const double mm = m2[f][rk];
          const bool counts = (mm == O * peao && eP(f, rk) == 0.0 && majority(f, rk)) ||
                              (mm == O * bispo && majority(f, rk)) || mm == O * torre || mm == O * dama ||
                              mm == O * rei;
          if (counts) add(mm);
        }
      } else if (v == S * bispo) {
        for (const auto& dv : kDiag) {
          // lig restarts at full weight on every ray.
          double lig = 1.0;
          for (int f = ii + dv[0], rk = jj + dv[1]; on_board(f, rk); f += dv[0], rk += dv[1]) {
            const double mm = m2[f][rk];
            const bool counts = (mm == O * peao && eP(f, rk) == 0.0 && majority(f, rk)) ||
                                (mm == O * cavalo && majority(f, rk)) || mm == O * torre || mm == O * dama ||
                                mm == O * rei;
            if (counts) add_weighted(mm, lig);
            // The ray continues through an own knight or rook, and later targets count at a tenth.
            // An own bishop is passed at full weight.
            if (mm == S * cavalo || mm == S * torre) lig = 0.1;
            if (mm == S * peao || mm == S * dama || mm == S * rei || mm == O * peao || mm == O * bispo ||
                mm == O * cavalo)
              break;
          }
        }
      } else if (v == S * torre) {
        for (const auto& dv : kLine) {
          double lig = 1.0;
          for (int f = ii + dv[0], rk = jj + dv[1]; on_board(f, rk); f += dv[0], rk += dv[1]) {
            const double mm = m2[f][rk];
            const bool counts = (mm == O * peao && eBN(f, rk) == 0.0 && eP(f, rk) == 0.0 && majority(f, rk)) ||
                                ((mm == O * cavalo || mm == O * bispo) && eP(f, rk) == 0.0 && majority(f, rk)) ||
                                mm == O * dama || mm == O * rei;
            if (counts) add_weighted(mm, lig);
            // Here an own bishop or knight lowers the weight, while an own rook is passed at full
            // weight.
            if (mm == S * bispo || mm == S * cavalo) lig = 0.1;
            if (mm == S * peao || mm == S * dama || mm == S * rei || mm == O * peao || mm == O * bispo ||
                mm == O * cavalo || mm == O * torre)
              break;
          }
        }
      } else if (v == S * dama) {
        // Rays 0–3 follow kDiag and rays 4–7 follow kLine.
        for (int ray = 0; ray < 8; ++ray) {
          const bool diagonal = ray < 4;
          const int df = diagonal ? kDiag[ray][0] : kLine[ray - 4][0];
          const int dr = diagonal ? kDiag[ray][1] : kLine[ray - 4][1];
          for (int f = ii + df, rk = jj + dr; on_board(f, rk); f += df, rk += dr) {
            const double mm = m2[f][rk];
            // A light target counts only when four is zero, meaning no enemy pawn, bishop, knight
            // or rook attacks it. The king always counts and the enemy queen never does.
            const bool light = diagonal ? (mm == O * peao || mm == O * cavalo || mm == O * torre)
                                        : (mm == O * peao || mm == O * cavalo || mm == O * bispo);
            if ((light && four(f, rk) == 0.0) || mm == O * rei) add(mm);
            // The ray stops on every other square, including right after a counted light target.
            const bool passes = mm == livre || mm == S * dama || mm == O * rei || mm == S * (diagonal ? bispo : torre);
            if (!passes) break;
          }
        }
      }
    }
  }
}

// est starts at 1.0, so a final value of exactly 1.0 means no term was added and conf is not
// applied. mover and victim come from the game board tab, while fork_scan reads tab2.
template <int S>
void strategy(int xi, int yi, int xf, int yf) {
  constexpr int O = -S;
  ForkCounts fc;
  est = 1.0;
  fork_scan<S>(fc);
  const double mover = tab.matriz[xi][yi], victim = tab.matriz[xf][yf];
  if ((mover == S * peao || mover == S * bispo || mover == S * cavalo || mover == S * torre) && victim == O * torre)
    ++fc.t;
  if (mover == S * dama && victim == O * torre &&
      peao_ataca<O>(tab)[xf][yf] + bispo_ataca<O>(tab)[xf][yf] + cavalo_ataca<O>(tab)[xf][yf] == 0.0 &&
      N_A<S>(tab)[xf][yf] > N_A<O>(tab)[xf][yf])
    ++fc.t;
  if (is_man<S>(mover) && victim == O * dama) ++fc.d;
  // A fork needs a king hit together with at least one queen or rook hit, from any sources.
  if (fc.r > 0 && fc.t + fc.d > 0) {
    // In this function pe, per and pel are set only here. Otherwise they keep whatever values they
    // already had.
    pe = deeppromo ? 1000.0 : 1.0;
    per = 1.0;
    pel = 1.0;
  }
  if (capture_counts<S>(mover, victim, xf, yf)) {
    // This adds the eighth power of the victim code: for example, a code of magnitude 3 adds 6561.
    est = victim * victim * victim * victim * victim * victim * victim * victim + est;
  }
  // Threats are weighted by the victim code, so a capture of a larger piece scales every threat
  // term.
  threat_terms<S>(victim);
  if (PERn || PERc || PERp) est = est * pe * per * pel;
  if (est != 1.0) est = est * conf;
}

}  // namespace

// Entry point for White moves.
void estrategia_b(int xi, int yi, int xf, int yf) { strategy<White>(xi, yi, xf, yf); }
// Entry point for Black moves.
void estrategia_p(int xi, int yi, int xf, int yf) { strategy<Black>(xi, yi, xf, yf); }

}  // namespace engine117
