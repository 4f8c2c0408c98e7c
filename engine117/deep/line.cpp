// Look-ahead line of a root candidate: the candidate and a greedy line of
// best replies are played on the game board, one info line is printed per
// ply pair, the game state is put back, and the candidate's score is
// rescaled by what the line produced.
#include <cmath>

#include "root/analysers.hpp"

namespace engine117 {

void analise_peao_b_deep(int xd, int yd) { gen::pawn<White, false>(xd, yd); }
void analise_bispo_b_deep(int xd, int yd) { gen::bishop<White, false>(xd, yd); }
void analise_cavalo_b_deep(int xd, int yd) { gen::knight<White, false>(xd, yd); }
void analise_torre_b_deep(int xd, int yd) { gen::rook<White, false>(xd, yd); }
void analise_dama_b_deep(int xd, int yd) { gen::queen<White, false>(xd, yd); }
void analise_rei_b_deep(int xd, int yd) { gen::king<White, false>(xd, yd); }
void analise_peao_p_deep(int xd, int yd) { gen::pawn<Black, false>(xd, yd); }
void analise_bispo_p_deep(int xd, int yd) { gen::bishop<Black, false>(xd, yd); }
void analise_cavalo_p_deep(int xd, int yd) { gen::knight<Black, false>(xd, yd); }
void analise_torre_p_deep(int xd, int yd) { gen::rook<Black, false>(xd, yd); }
void analise_dama_p_deep(int xd, int yd) { gen::queen<Black, false>(xd, yd); }
void analise_rei_p_deep(int xd, int yd) { gen::king<Black, false>(xd, yd); }

namespace {

// Everything a line changes and puts back besides the game board.
struct SavedRoot {
  bool moved[6], pawn_white[9], pawn_black[9], en_passant, none_stored, white_moves;
  double best, score;
  int move[4];

  // Calls f(live, saved) for every value kept here.
  template <class F>
  void pair_up(F f) {
    bool* flags[6] = {&R_b_jm, &R_p_jm, &T_b_a_jm, &T_b_h_jm, &T_p_a_jm, &T_p_h_jm};
    for (int k = 0; k < 6; ++k) f(*flags[k], moved[k]);
    for (int k = 0; k <= 8; ++k) {
      f(pbx[k], pawn_white[k]);
      f(ppx[k], pawn_black[k]);
    }
    f(pp, en_passant);
    f(X, none_stored);
    f(joga_com_b, white_moves);
    f(E, best);
    f(EP, score);
    int* coordinates[4] = {&a, &b, &c, &d};
    for (int k = 0; k < 4; ++k) f(*coordinates[k], move[k]);
  }
  void save() {
    tabd = tab;
    pair_up([](auto& live, auto& kept) { kept = live; });
  }
  void restore() {
    tab = tabd;
    pair_up([](auto& live, auto& kept) { live = kept; });
  }
};

// Reply search of colour S on the game board; true when S has a reply.
template <int S>
bool sweep() {
  joga_com_b = S > 0;
  gen::scan_side<S, false>();
  return !X;
}

// The running values of one line. The tallies add each board's non-king
// material; a move's value is its score weighted by the tallies.
struct LineScore {
  double materialbd = 1.0, materialpd = 1.0;
  double E_Db = 1.0, E_Dp = 1.0, Eb = 1.0, Ep = 1.0;

  void tally() {
    for (int f = 1; f <= 8; ++f)
      for (int rk = 1; rk <= 8; ++rk)
        if (is_man<Black>(tab.matriz[f][rk])) materialpd = materialpd - tab.matriz[f][rk];
    for (int f = 1; f <= 8; ++f)
      for (int rk = 1; rk <= 8; ++rk)
        if (is_man<White>(tab.matriz[f][rk])) materialbd = materialbd + tab.matriz[f][rk];
  }
  void weigh(int side, double score) {
    if (side > 0) Eb = ((materialbd + 1.0) / (materialpd + 1.0)) * score;
    else Ep = ((materialpd + 1.0) / (materialbd + 1.0)) * score;
  }
  void update(int own) { own > 0 ? deep_pair_update(Eb, Ep) : deep_pair_update(Ep, Eb); }
};

inline char file_char(int f) { return static_cast<char>('a' + f - 1); }
inline char rank_char(int rk) { return static_cast<char>('0' + rk); }

// One turn of `side` in a line of the candidate's colour S: its reply search,
// and either the reply taken (its score, its slot of the line record, the move
// on the game board, the tally and its value) or, without a reply, the flags
// of that side. `first_pair` is the pair of the side's first turn in the line.
template <int S>
bool turn(LineScore& ls, int side, int first_pair, bool& none_in_pair) {
  if (!(side > 0 ? sweep<White>() : sweep<Black>())) {
    const bool own = side == S;
    if (nd == first_pair) (own ? XEQUEMATEe1 : XEQUEMATEs1) = true;
    if (nd == first_pair + 1) (own ? XEQUEMATEe2 : XEQUEMATEs2) = true;
    none_in_pair = true;
    return false;
  }
  const double score = E;
  (side > 0 ? ls.E_Db : ls.E_Dp) = score;
  if (nd >= 1 && nd <= 9) {
    char* slot[4] = {side > 0 ? &Ab[nd] : &Ap[nd], side > 0 ? &Bb[nd] : &Bp[nd], side > 0 ? &Cb[nd] : &Cp[nd],
                     side > 0 ? &Db[nd] : &Dp[nd]};
    *slot[0] = file_char(a);
    *slot[1] = rank_char(b);
    *slot[2] = file_char(c);
    *slot[3] = rank_char(d);
  }
  init_tabuleiro();
  ls.tally();
  ls.weigh(side, score);
  return true;
}

template <int S>
void deep_line(int xpi, int ypi, int xpf, int ypf) {
  constexpr int O = -S;
  LineScore ls;
  bool XEQUEMATEem = false, XEQUEMATEsm = false;
  EPd = 1.0;
  deeppromo = true;
  const bool normal = DEEPnormal && !DEEPpositive;
  const bool positive = DEEPpositive && !DEEPnormal;
  if (DEEPf && (normal || positive)) {
    A1 = file_char(xpi);
    B1 = rank_char(ypi);
    C1 = file_char(xpf);
    D1 = rank_char(ypf);
    XEQUEMATEs1 = XEQUEMATEe1 = XEQUEMATEs2 = XEQUEMATEe2 = false;
    SavedRoot saved;
    saved.save();
    for (int k = 0; k <= 9; ++k) Ap[k] = Bp[k] = Cp[k] = Dp[k] = Ab[k] = Bb[k] = Cb[k] = Db[k] = ' ';
    a = xpi;
    b = ypi;
    c = xpf;
    d = ypf;
    // Normal style: every pair is the opponent's reply and the own side's
    // answer. Positive style: pair 1 is the candidate itself and the
    // opponent's reply, every later pair the own side's move and the reply.
    if (normal) init_tabuleiro();
    for (nd = 1; nd < deep + 1; ++nd) {
      XEQUEMATEsm = XEQUEMATEem = false;
      if (normal) {
        if (!turn<S>(ls, O, 1, XEQUEMATEsm) || !turn<S>(ls, S, 1, XEQUEMATEem)) break;
      } else {
        if (nd == 1) {
          ls.tally();
          ls.weigh(S, EP);
          init_tabuleiro();
        } else if (!turn<S>(ls, S, 2, XEQUEMATEem)) {
          break;
        }
        if (!turn<S>(ls, O, 1, XEQUEMATEsm)) break;
      }
      ls.update(S);
      if constexpr (S > 0) normal ? info_b_deep() : info_b_deep_positive();
      else normal ? info_p_deep() : info_p_deep_positive();
    }
    saved.restore();
    deep_rescale(XEQUEMATEsm, XEQUEMATEem);
  }
  deeppromo = false;
}

}  // namespace

void deep_pair_update(double v_own, double v_opp) {
  const long double exponent = 1.0L / (static_cast<long double>(nd) * static_cast<long double>(factor) + 2.0L);
  const long double quotient = static_cast<long double>(v_own) / static_cast<long double>(v_opp);
  EPd = static_cast<double>(static_cast<long double>(EPd) * powl(quotient, exponent));
}

void deep_rescale(bool XEQUEMATEsm, bool XEQUEMATEem) {
  // The exponent is the double nearest to 0.1, widened.
  const long double tenth = static_cast<long double>(0.1);
  if (randf) {
    const long double product = static_cast<long double>(EP) * static_cast<long double>(EPd);
    const int rnd = rand15();
    EP = static_cast<double>(product * powl(log10l(static_cast<long double>(rnd + 1)), tenth));
  }
  if (!randf) EP = EP * EPd;
  if (XEQUEMATEsm) EP = static_cast<double>(static_cast<long double>(EP) * powl(static_cast<long double>(10 / nd), tenth));
  if (XEQUEMATEs1) EP = static_cast<double>(static_cast<long double>(EP) * static_cast<long double>(1e20));
  if (XEQUEMATEs2) EP = static_cast<double>(static_cast<long double>(EP) * static_cast<long double>(1e5));
  if (XEQUEMATEem) EP = static_cast<double>(static_cast<long double>(EP) * powl(static_cast<long double>(nd / 10), tenth));
  if (XEQUEMATEe1) EP = 0.0;
  if (XEQUEMATEe2) EP = static_cast<double>(static_cast<long double>(EP) * static_cast<long double>(1e-6));
}

void deep_b(int xpi, int ypi, int xpf, int ypf) { deep_line<White>(xpi, ypi, xpf, ypf); }
void deep_p(int xpi, int ypi, int xpf, int ypf) { deep_line<Black>(xpi, ypi, xpf, ypf); }

}  // namespace engine117
