// Check test, piece-safety factors, king-defence factor and passed-pawn
// factor of a candidate, all read on the trial board of that candidate.
#include "colour.hpp"

namespace engine117 {

namespace {

// What the trial board says about a square s of a piece of colour S.
struct SquareView {
  // Counts of attacks on and defences of the square, read from the trial board; A and D are
  // totals, and the per-kind fields split up those totals.
  double A, D;                      // free enemy attackers, free own defenders
  double aP, aB, aN, aR, aQ, aK;    // free enemy attacks by kind
  double dP, dB, dN, dR, dK;        // free own defences by kind
  // Attacks that the trial board set apart because carrying them out would expose the attacker's
  // king, queen or rook; a test below sums them with A or on their own.
  double xK, xQ, xR;                // enemy attacks held back (would expose king, queen, rook)
  double yQ, yR;                    // own defences held back (would expose queen, rook)
};

// Fills a SquareView for square (f, rk) as seen by colour S: "a" fields and x fields belong to the
// opponent O, "d" fields and y fields to S.
template <int S>
SquareView view(int f, int rk) {
  constexpr int O = -S;
  SquareView v;
  v.A = N_A<O>(tab2)[f][rk];
  v.D = N_A<S>(tab2)[f][rk];
  v.aP = peao_ataca<O>(tab2)[f][rk];
  v.aB = bispo_ataca<O>(tab2)[f][rk];
  v.aN = cavalo_ataca<O>(tab2)[f][rk];
  v.aR = torre_ataca<O>(tab2)[f][rk];
  v.aQ = dama_ataca<O>(tab2)[f][rk];
  v.aK = rei_ataca<O>(tab2)[f][rk];
  v.dP = peao_ataca<S>(tab2)[f][rk];
  v.dB = bispo_ataca<S>(tab2)[f][rk];
  v.dN = cavalo_ataca<S>(tab2)[f][rk];
  v.dR = torre_ataca<S>(tab2)[f][rk];
  v.dK = rei_ataca<S>(tab2)[f][rk];
  v.xK = pinned_king<O>()[f][rk];
  v.xQ = pinned_queen<O>()[f][rk];
  v.xR = pinned_rook<O>()[f][rk];
  v.yQ = pinned_queen<S>()[f][rk];
  v.yR = pinned_rook<S>()[f][rk];
  return v;
}

// Lowers `factor` to `value` when the row holds.
inline void lower(double& factor, bool holds, double value) {
  // Only ever lowers the factor, so the factor ends at the smallest value among all rows that
  // held. If a 1e-18 row holds and then a 1e-20 row holds, the result is 1e-20 whatever the order.
  if (holds && factor > value) factor = value;
}

// Column of a ladder: a standing piece, or a moved piece by what it captured.
enum Column { Standing, TookPawn, TookMinor, TookRook, NotExamined };

// Pieces not on the candidate's target are Standing. The captured code comes from the game board
// tab, so it is what the target held before the move.
template <int S>
Column column_of(double kind, int f, int rk, int xf, int yf) {
  if (f != xf || rk != yf) return Standing;
  const double captured = tab.matriz[xf][yf];
  constexpr int O = -S;
  // A queen that took a pawn counts as Standing. A queen that took the enemy queen or king is
  // NotExamined.
  if (kind == dama) {
    if (captured == livre || captured == O * peao) return Standing;
    if (captured == O * cavalo || captured == O * bispo) return TookMinor;
    if (captured == O * torre) return TookRook;
    return NotExamined;
  }
  // A rook that took a rook or queen is not examined.
  if (kind == torre) {
    if (captured == livre) return Standing;
    if (captured == O * peao) return TookPawn;
    if (captured == O * cavalo || captured == O * bispo) return TookMinor;
    return NotExamined;
  }
  // A minor piece counts as Standing after a pawn capture, so the minor ladder has no capture
  // column.
  if (kind == bispo || kind == cavalo) {
    return captured == livre || captured == O * peao ? Standing : NotExamined;
  }
  // A pawn is examined only after a quiet step; any capture leaves it out.
  return captured == livre ? Standing : NotExamined;  // pawn
}

void queen_ladder(const SquareView& v, Column col) {
  // Queens never get TookPawn, so the columns map to index 0, 1 and 2. Each value array therefore
  // gives a row's factor for a standing queen, one that took a minor piece and one that took a
  // rook.
  const int i = col == Standing ? 0 : col == TookMinor ? 1 : 2;
  const double top[3] = {1e-20, 1e-19, 1e-18};
  const double minor[3] = {1e-18, 1e-17, 1e-16};
  const double rook[3] = {1e-17, 1e-15, 1e-15};
  const double pinned[3] = {1e-16, 1e-13, 1e-11};
  const double pinned_rook_v[3] = {1e-15, 1e-8, 1e-6};
  // The own defences that excuse a lone queen attacker grow with the column. A standing queen
  // counts pawns, a queen that took a minor adds bishops and knights, and a queen that took a rook
  // also adds rooks.
  const double defence = col == Standing ? v.dP : col == TookMinor ? v.dP + v.dB + v.dN : v.dP + v.dB + v.dN + v.dR;
  const bool took_rook = col == TookRook;
  lower(pe, v.A > 0 && v.D == 0, top[i]);
  lower(pe, v.aQ > 0 && v.aP + v.aB + v.aN + v.aR == 0 && v.A > v.D && defence == 0, top[i]);
  lower(pe, v.aP > 0, top[i]);
  // After a rook capture, a bishop or knight attack counts only when no pawn attacks or defends
  // the square and attackers outnumber defenders.
  lower(pe, v.aB > 0 && (!took_rook || (v.aP == 0 && v.dP == 0 && v.A > v.D)), minor[i]);
  lower(pe, v.aN > 0 && (!took_rook || (v.aP == 0 && v.dP == 0 && v.A > v.D)), minor[i]);
  bool rook_row = v.aR > 0;
  if (col == TookMinor) rook_row = rook_row && v.dP == 0;
  if (took_rook) rook_row = rook_row && v.aP + v.aB + v.aN == 0 && v.dP + v.dB + v.dN == 0 && v.A > v.D;
  lower(pe, rook_row, rook[i]);
  lower(pe, v.xK + v.xQ > 0 && v.A >= v.D && v.A > 0, pinned[i]);
  lower(pe, v.xR > 0, pinned_rook_v[i]);
  // A queen that stands where the enemy's queen-exposing attack falls is marked down to at least
  // 1e-4, whatever the other rows say.
  if (col == Standing) lower(pe, v.xQ > 0, 1e-4);
}

void rook_ladder(const SquareView& v, Column col) {
  // Index 0 is a standing rook, 1 a rook that took a pawn, and 2 a rook that took a minor piece.
  // For every row the factors run from low to high along this order.
  const int i = col == Standing ? 0 : col == TookPawn ? 1 : 2;
  const double top[3] = {1e-10, 1e-9, 1e-6};
  const double minor[3] = {1e-9, 1e-8, 1e-5};
  const double rook[3] = {1e-8, 1e-8, 1e-5};
  const bool moved_capture = col != Standing;
  lower(pe, v.A > 0 && v.D == 0, top[i]);
  lower(pe, v.aQ > 0 && v.aP + v.aB + v.aN + v.aR == 0 && v.dP + v.dB + v.dN + v.dR == 0 && v.A > v.D, top[i]);
  lower(pe, v.aP > 0, top[i]);
  lower(pe, v.aB > 0 && v.A > v.D && (!moved_capture || (v.aP == 0 && v.dP == 0)), minor[i]);
  lower(pe, v.aN > 0 && v.A > v.D && (!moved_capture || (v.aP == 0 && v.dP == 0)), minor[i]);
  // A rook that took a minor piece has to have no bishop or knight defence at all. In the other
  // columns one such defender still leaves the row open.
  const bool light_defence = col == TookMinor ? v.dB + v.dN == 0 : v.dB + v.dN < 2;
  lower(pe, v.aR > 0 && v.aP + v.aB + v.aN == 0 && v.dP == 0 && v.A > v.D && light_defence, rook[i]);
  // Held-back enemy attacks of any of the three kinds count here. This row is skipped for a rook
  // that took a minor piece.
  if (col != TookMinor) lower(pe, v.xK + v.xQ + v.xR > 0 && v.A >= v.D && v.A > 0, col == Standing ? 1e-8 : 1e-6);
  // A standing rook attacked by a bishop or knight is marked down even when its defenders are at
  // least as many.
  if (col == Standing) {
    lower(pe, v.aB > 0 && v.D >= v.A, 1e-4);
    lower(pe, v.aN > 0 && v.D >= v.A, 1e-4);
  }
}

void minor_ladder(const SquareView& v) {
  // Example: bishop and knight attackers 2 against 2 defenders, with A = 3 and D = 2, is beaten.
  // So is 3 minor attackers against 1, since 3 > 1 + 1.
  const bool beaten = (v.aB + v.aN >= v.dB + v.dN && v.A > v.D) || v.aB + v.aN > v.dB + v.dN + 1;
  lower(pe, v.A > 0 && v.D == 0, 1e-6);
  lower(pe, v.aQ > 0 && v.aP + v.aB + v.aN + v.aR == 0 && v.dP + v.dB + v.dN + v.dR == 0 && v.A > v.D, 1e-6);
  lower(pe, v.aP > 0, 1e-6);
  lower(pe, v.aB > 0 && v.aP == 0 && v.dP == 0 && beaten, 1e-6);
  lower(pe, v.aN > 0 && v.aP == 0 && v.dP == 0 && beaten, 1e-6);
  lower(pe, v.aR > 0 && v.aP + v.aB + v.aN == 0 && v.dP + v.dB + v.dN == 0 && v.A > v.D, 1e-6);
  lower(pe, v.xK + v.xQ + v.xR > 0 && v.A >= v.D && v.A > 0, 1e-4);
}

void pawn_ladder(const SquareView& v) {
  lower(pe, v.aQ > 0 && v.aP + v.aB + v.aN + v.aR == 0 && v.dP + v.dB + v.dN + v.dR == 0 && v.A > v.D, 0.01);
  lower(pe, v.aR > 0 && v.aP + v.aB + v.aN == 0 && v.dP + v.dB + v.dN == 0 && v.A > v.D, 0.01);
  lower(pe, v.aN > 0 && v.aP == 0 && v.dP == 0 && v.A > v.D && v.aB + v.aN >= v.dB + v.dN, 0.01);
  lower(pe, v.aB > 0 && v.aP == 0 && v.dP == 0 && v.A > v.D && v.aB + v.aN >= v.dB + v.dN, 0.01);
  // Two pawn attackers against no pawn defender already hold. Otherwise attackers must outnumber
  // defenders and pawn attackers must at least match pawn defenders.
  lower(pe, v.aP > 0 && ((v.aP == 2 && v.dP == 0) || (v.A > v.D && v.aP >= v.dP)), 0.001);
  lower(pe, v.A > 0 && v.D == 0, 0.001);
}

// Piece-safety factor of colour S's pieces of one kind after the candidate
// that ends on (xf, yf).
template <int S>
void piece_safety(double kind, int xf, int yf) {
  // The factor is rebuilt from 1 on every call, so an earlier candidate's value never carries
  // over.
  pe = 1.0;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      if (tab2.matriz[f][rk] != S * kind) continue;
      const Column col = column_of<S>(kind, f, rk, xf, yf);
      // NotExamined skips only the moved piece. The other pieces of the same kind are still
      // checked.
      if (col == NotExamined) continue;
      const SquareView v = view<S>(f, rk);
      if (kind == dama) queen_ladder(v, col);
      else if (kind == torre) rook_ladder(v, col);
      else if (kind == peao) pawn_ladder(v);
      else minor_ladder(v);
    }
  }
  // Pdef scales the factor only when some row lowered it, so an untouched factor of 1 stays 1.
  if (pe != 1.0) pe = pe * Pdef;
}

template <int S>
void check_test() {
  constexpr int O = -S;
  // Y ends true when any square holding S's king has an enemy attack, including an attack held
  // back because it would expose the attacker's own king, queen or rook.
  Y = false;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      if (tab2.matriz[f][rk] != S * rei) continue;
      if (N_A<O>(tab2)[f][rk] + pinned_king<O>()[f][rk] + pinned_queen<O>()[f][rk] + pinned_rook<O>()[f][rk] != 0.0)
        Y = true;
    }
  }
}

template <int S>
void king_defence() {
  // With DEFr off the factor stays 1 and the king's surroundings are not examined.
  per = 1.0;
  if (!DEFr) return;
  static constexpr int jumps[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
  static constexpr int steps[8][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (int kf = 1; kf <= 8; ++kf) {
    for (int kr = 1; kr <= 8; ++kr) {
      if (tab2.matriz[kf][kr] != S * rei) continue;
      for (const auto& j : jumps) {
        const int f = kf + j[0], rk = kr + j[1];
        if (!on_board(f, rk)) continue;
        const SquareView v = view<S>(f, rk);
        // This sets per to 0.1 outright rather than through lower. Only knight-reachable squares
        // with a knight attacker, no pawn, bishop or knight defender, and more attackers than
        // defenders count.
        if (v.aN > 0 && v.dP + v.dB + v.dN == 0 && v.A > v.D) per = 0.1;
      }
      for (int i = 0; i < 8; ++i) {
        const int f = kf + steps[i][0], rk = kr + steps[i][1];
        if (!on_board(f, rk)) continue;
        const double m = tab2.matriz[f][rk];
        // Only empty squares and squares with S's own pawns next to the king are examined. Squares
        // held by other pieces are skipped.
        if (m != livre && m != S * peao) continue;
        const SquareView v = view<S>(f, rk);
        // The first four steps are diagonals and cost 1e-6. Orthogonal steps cost 1e-8.
        const double x_value = i < 4 ? 1e-6 : 1e-8;
        // T counts every enemy attack on the square, free or held back.
        const double T = v.A + v.xK + v.xQ + v.xR;
        lower(per, v.A > 1 && v.dP == 0 && v.A > v.dB + v.dN + v.dR + v.dK, 1e-4);
        lower(per, v.A > 1 && v.aQ > 0 && v.dP + v.dB + v.dN + v.dR == 0 && v.A > v.D, x_value);
        lower(per, v.D + v.yR < 2 && T > 1 && v.aQ == 0, 1e-4);
        lower(per, v.D + v.yR + v.yQ < 2 && T > 1 && v.aQ > 0, x_value);
      }
    }
  }
}

// Enemy pawns one or two steps from promotion whose square ahead holds no
// piece of colour S and is covered by the enemy at least as often.
template <int S>
void passed_pawns() {
  constexpr int O = -S;
  pel = 1.0;
  if (!PROd) return;
  // For White these are ranks 3 and 2, where a Black pawn is two or one steps from promotion. For
  // Black they are ranks 6 and 7.
  const int rank3 = S > 0 ? 3 : 6, rank2 = S > 0 ? 2 : 7;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      if (tab2.matriz[f][rk] != O * peao) continue;
      const int ahead = rk + O;
      if (rk != rank3 && rk != rank2) continue;
      // A pawn one step from promotion lowers pel to 1e-8, two steps away to 1e-4.
      const double value = rk == rank3 ? 1e-4 : 1e-8;
      // S's pieces have codes of magnitude 10 or more with S's sign. The square ahead counts as
      // free when it is empty or holds an enemy piece.
      const bool free_square = S > 0 ? tab2.matriz[f][ahead] < 10.0 : tab2.matriz[f][ahead] > -10.0;
      if (pel > value && free_square && N_A<O>(tab2)[f][ahead] >= N_A<S>(tab2)[f][ahead]) pel = value;
    }
  }
}

}  // namespace

void verifica_rei_b() { check_test<White>(); }
void verifica_rei_p() { check_test<Black>(); }
// The from-square is ignored; only the target decides which piece gets a capture column.
void verifica_dama_b(int, int, int xf, int yf) { piece_safety<White>(dama, xf, yf); }
void verifica_dama_p(int, int, int xf, int yf) { piece_safety<Black>(dama, xf, yf); }
void verifica_torre_b(int, int, int xf, int yf) { piece_safety<White>(torre, xf, yf); }
void verifica_torre_p(int, int, int xf, int yf) { piece_safety<Black>(torre, xf, yf); }
void verifica_bispo_b(int, int, int xf, int yf) { piece_safety<White>(bispo, xf, yf); }
void verifica_bispo_p(int, int, int xf, int yf) { piece_safety<Black>(bispo, xf, yf); }
void verifica_cavalo_b(int, int, int xf, int yf) { piece_safety<White>(cavalo, xf, yf); }
void verifica_cavalo_p(int, int, int xf, int yf) { piece_safety<Black>(cavalo, xf, yf); }
void verifica_peao_b(int, int, int xf, int yf) { piece_safety<White>(peao, xf, yf); }
void verifica_peao_p(int, int, int xf, int yf) { piece_safety<Black>(peao, xf, yf); }
// These take a move only for a uniform signature. They read just the trial board and the options.
void verifica_defesa_rei_b(int, int, int, int) { king_defence<White>(); }
void verifica_defesa_rei_p(int, int, int, int) { king_defence<Black>(); }
void verifica_peao_fugido_b(int, int, int, int) { passed_pawns<White>(); }
void verifica_peao_fugido_p(int, int, int, int) { passed_pawns<Black>(); }

}  // namespace engine117
