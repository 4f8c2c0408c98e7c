// Move generation and candidate evaluation shared by the root analysers
// (Root = true) and the line analysers of the look-ahead line (Root = false).
// They differ only where the root adds the repetition test with its fixed
// score, the look-ahead line of each candidate, the promotion mark and the
// first-legal-candidate record; the king's capture term is raised to the tenth
// power at the root and to the fourth in a line.
#pragma once

#include "colour.hpp"

namespace engine117 {

namespace gen {

constexpr int kRookRays[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kBishopRays[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
constexpr int kJumps[8][2] = {{2, 1}, {2, -1}, {-2, -1}, {-2, 1}, {-1, 2}, {1, 2}, {1, -2}, {-1, -2}};
constexpr int kKingSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};

// ---- the tests of subsystem 22 by colour ---------------------------------------
template <int S> inline void check() { if constexpr (S > 0) verifica_rei_b(); else verifica_rei_p(); }
template <int S> inline void t_dama(int xi, int yi, int xf, int yf) { if constexpr (S > 0) verifica_dama_b(xi, yi, xf, yf); else verifica_dama_p(xi, yi, xf, yf); }
template <int S> inline void t_torre(int xi, int yi, int xf, int yf) { if constexpr (S > 0) verifica_torre_b(xi, yi, xf, yf); else verifica_torre_p(xi, yi, xf, yf); }
template <int S> inline void t_cavalo(int xi, int yi, int xf, int yf) { if constexpr (S > 0) verifica_cavalo_b(xi, yi, xf, yf); else verifica_cavalo_p(xi, yi, xf, yf); }
template <int S> inline void t_bispo(int xi, int yi, int xf, int yf) { if constexpr (S > 0) verifica_bispo_b(xi, yi, xf, yf); else verifica_bispo_p(xi, yi, xf, yf); }
template <int S> inline void t_peao(int xi, int yi, int xf, int yf) { if constexpr (S > 0) verifica_peao_b(xi, yi, xf, yf); else verifica_peao_p(xi, yi, xf, yf); }
template <int S> inline void t_defesa(int xi, int yi, int xf, int yf) { if constexpr (S > 0) verifica_defesa_rei_b(xi, yi, xf, yf); else verifica_defesa_rei_p(xi, yi, xf, yf); }
template <int S> inline void t_fugido(int xi, int yi, int xf, int yf) { if constexpr (S > 0) verifica_peao_fugido_b(xi, yi, xf, yf); else verifica_peao_fugido_p(xi, yi, xf, yf); }
template <int S> inline void strategy(int xi, int yi, int xf, int yf) { if constexpr (S > 0) estrategia_b(xi, yi, xf, yf); else estrategia_p(xi, yi, xf, yf); }
template <int S> inline void line(int xi, int yi, int xf, int yf) { if constexpr (S > 0) deep_b(xi, yi, xf, yf); else deep_p(xi, yi, xf, yf); }

// Stores the candidate when its score is strictly greater than the best.
inline bool record(int xi, int yi, int xf, int yf) {
  if (!(EP > E)) return false;
  E = EP;
  a = xi;
  b = yi;
  c = xf;
  d = yf;
  X = false;
  return true;
}

inline void note_first_legal(int xi, int yi, int xf, int yf, bool promotion) {
  if (first_legal) return;
  first_legal = true;
  first_a = xi;
  first_b = yi;
  first_c = xf;
  first_d = yf;
  first_promo = promotion;
}

// Score of a pawn, knight, bishop, rook or queen candidate under the personality.
inline void score_personality(double t, double s) {
  if (PERn) EP = (t + PP + est + s) * pe * per * pel;
  if (PERp) EP = (t + PP + est + s) * s * pe * per * pel;
  if (PERa) EP = (t + PP + est + s) * s * est * pe * per * pel;
  if (PERe) EP = (t + PP + est + s) * s * est * t * pe * per * pel;
  if (PERc) EP = (t * pe * per * pel + est + s) * pe * per * pel;
}

// Safety tests of a candidate by what its target held, for every piece but the pawn.
template <int S>
void frame_tests(double t0, int xi, int yi, int xf, int yf) {
  constexpr int O = -S;
  if (t0 != O * dama) {
    t_defesa<S>(xi, yi, xf, yf);
    t_fugido<S>(xi, yi, xf, yf);
    t_dama<S>(xi, yi, xf, yf);
  }
  if (pe == 1.0 && (t0 == livre || t0 == O * peao || t0 == O * cavalo || t0 == O * bispo)) t_torre<S>(xi, yi, xf, yf);
  if (pe == 1.0 && (t0 == livre || t0 == O * peao)) t_cavalo<S>(xi, yi, xf, yf);
  if (pe == 1.0 && (t0 == livre || t0 == O * peao)) t_bispo<S>(xi, yi, xf, yf);
  if (pe == 1.0 && t0 == livre) t_peao<S>(xi, yi, xf, yf);
}

// Plays the candidate on the trial board and tests it for legality; a legal
// candidate of a root search may be the fallback answer.
template <int S, bool Root>
bool legal(int x, int y, int xf, int yf, bool promotion) {
  init_tabuleiro2(x, y, xf, yf);
  check<S>();
  if (Y) return false;
  if constexpr (Root) note_first_legal(x, y, xf, yf, promotion);
  return true;
}

// A legal candidate that is scored: the factors start at 1 and it is counted.
inline void start_scoring() {
  pe = 1.0;
  per = 1.0;
  pel = 1.0;
  ++nodes;
}

inline double repetition_score(double kind) {
  return kind == dama ? 1e-11 : kind == torre ? 1e-14 : 1e-16;
}

// ---- knight, bishop, rook, queen -----------------------------------------------

template <int S, bool Root>
void piece_candidate(double kind, int x, int y, int xf, int yf) {
  constexpr int O = -S;
  const double t0 = tab.matriz[xf][yf];
  if (!legal<S, Root>(x, y, xf, yf, false)) return;
  if constexpr (Root) {
    // A move that repeats a position gets a small fixed score and no tests.
    verifica_empate();
    if (pempate) {
      EP = repetition_score(kind);
      record(x, y, xf, yf);
      return;
    }
  }
  start_scoring();
  frame_tests<S>(t0, x, y, xf, yf);
  strategy<S>(x, y, xf, yf);
  const double m = tab.matriz[x][y];
  P = ((N_A<S>(tab)[xf][yf] + 1.0) * t0 * t0) / ((N_A<O>(tab)[xf][yf] + 1.0) * m);
  PP = P * P;
  const Mat& t = kind == cavalo ? attraction_cavalo<S>() : kind == bispo ? attraction_bispo<S>()
               : kind == torre  ? attraction_torre<S>() : attraction_dama<S>();
  const Mat& s = kind == cavalo ? posix_cavalo<S>() : kind == bispo ? posix_bispo<S>()
               : kind == torre  ? posix_torre<S>() : posix_dama<S>();
  score_personality(t[xf][yf], s[xf][yf]);
  if constexpr (Root) line<S>(x, y, xf, yf);
  record(x, y, xf, yf);
}

// Candidates along rays: empty squares are tried and passed, an enemy piece
// other than the king is tried and ends the ray, any other piece ends it.
template <int S, bool Root, std::size_t N>
void ray_moves(double kind, int x, int y, const int (&rays)[N][2]) {
  for (const auto& dv : rays) {
    for (int f = x + dv[0], rk = y + dv[1]; on_board(f, rk); f += dv[0], rk += dv[1]) {
      const double t0 = tab.matriz[f][rk];
      if (t0 == livre || is_man<-S>(t0)) piece_candidate<S, Root>(kind, x, y, f, rk);
      if (is_piece(t0)) break;
    }
  }
}

template <int S, bool Root>
void knight(int x, int y) {
  if (!jogo) return;
  for (const auto& j : kJumps) {
    const int f = x + j[0], rk = y + j[1];
    if (!on_board(f, rk)) continue;
    const double t0 = tab.matriz[f][rk];
    if (t0 == livre || is_man<-S>(t0)) piece_candidate<S, Root>(cavalo, x, y, f, rk);
  }
}

template <int S, bool Root>
void bishop(int x, int y) {
  if (jogo) ray_moves<S, Root>(bispo, x, y, kBishopRays);
}

template <int S, bool Root>
void rook(int x, int y) {
  if (jogo) ray_moves<S, Root>(torre, x, y, kRookRays);
}

template <int S, bool Root>
void queen(int x, int y) {
  if (!jogo) return;
  ray_moves<S, Root>(dama, x, y, kRookRays);
  ray_moves<S, Root>(dama, x, y, kBishopRays);
}

// ---- pawn ----------------------------------------------------------------------------

enum class PawnMove { Step, Capture, EnPassant };

template <int S, bool Root>
void pawn_candidate(PawnMove kind, const Mat& s, int x, int y, int xf, int yf) {
  constexpr int O = -S;
  const double t0 = tab.matriz[xf][yf];
  const bool promotion = y == (S > 0 ? 7 : 2);
  if (!legal<S, Root>(x, y, xf, yf, promotion)) return;
  start_scoring();
  if (kind == PawnMove::Step && promotion) {
    t_defesa<S>(x, y, xf, yf);
    t_fugido<S>(x, y, xf, yf);
  } else if (kind == PawnMove::Step || kind == PawnMove::EnPassant) {
    t_dama<S>(x, y, xf, yf);
    if (pe == 1.0) t_torre<S>(x, y, xf, yf);
    if (pe == 1.0) t_cavalo<S>(x, y, xf, yf);
    if (pe == 1.0) t_bispo<S>(x, y, xf, yf);
    if (pe == 1.0 && kind == PawnMove::Step) t_peao<S>(x, y, xf, yf);
    t_defesa<S>(x, y, xf, yf);
    t_fugido<S>(x, y, xf, yf);
  } else if (!promotion) {
    if (t0 != O * dama) {
      t_defesa<S>(x, y, xf, yf);
      t_fugido<S>(x, y, xf, yf);
      t_dama<S>(x, y, xf, yf);
    }
    if (pe == 1.0 && (t0 == O * peao || t0 == O * cavalo || t0 == O * bispo)) t_torre<S>(x, y, xf, yf);
    if (pe == 1.0 && t0 == O * peao) t_cavalo<S>(x, y, xf, yf);
    if (pe == 1.0 && t0 == O * peao) t_bispo<S>(x, y, xf, yf);
  }
  strategy<S>(x, y, xf, yf);
  const double m = tab.matriz[x][y];
  const double num = kind == PawnMove::EnPassant ? (N_A<S>(tab)[xf][yf] + 1.0) * 170.0
                                                 : (N_A<S>(tab)[xf][yf] + 1.0) * t0 * t0;
  P = num / ((N_A<O>(tab)[xf][yf] + 1.0) * m);
  PP = P * P;
  score_personality(attraction_peao<S>()[xf][yf], s[xf][yf]);
  if constexpr (Root) line<S>(x, y, xf, yf);
  if (promotion) EP = EP * (kind == PawnMove::Capture ? 1000.0 : 10.0);
  if (record(x, y, xf, yf) && Root && promotion) PRs = 'q';
}

template <int S, bool Root>
void pawn(int x, int y) {
  constexpr int O = -S;
  if (!jogo) return;
  // The opening table serves the first ten moves of each side; inside a line
  // the moves already played in it count too.
  const int moves = Root ? nb : nb + nd / 2;
  const Mat& s = moves <= 19 ? posix_peao_inici<S>() : posix_peao_final<S>();
  const Mat& m = tab.matriz;
  const int fwd = y + S;
  if (fwd < 1 || fwd > 8) return;
  if (y == (S > 0 ? 2 : 7) && m[x][y + 2 * S] == livre && m[x][fwd] == livre)
    pawn_candidate<S, Root>(PawnMove::Step, s, x, y, x, y + 2 * S);
  if (x + 1 <= 8 && is_man<O>(m[x + 1][fwd])) pawn_candidate<S, Root>(PawnMove::Capture, s, x, y, x + 1, fwd);
  if (x - 1 >= 1 && is_man<O>(m[x - 1][fwd])) pawn_candidate<S, Root>(PawnMove::Capture, s, x, y, x - 1, fwd);
  if (m[x][fwd] == livre) pawn_candidate<S, Root>(PawnMove::Step, s, x, y, x, fwd);
  const bool* flags = two_step<O>();
  const int ep_rank = S > 0 ? 5 : 4;
  if (x + 1 <= 8 && y == ep_rank && m[x + 1][fwd] == livre && flags[x + 1])
    pawn_candidate<S, Root>(PawnMove::EnPassant, s, x, y, x + 1, fwd);
  if (x - 1 >= 1 && y == ep_rank && m[x - 1][fwd] == livre && flags[x - 1])
    pawn_candidate<S, Root>(PawnMove::EnPassant, s, x, y, x - 1, fwd);
}

// ---- king ----------------------------------------------------------------------------

template <int S, bool Root>
void king_step(bool capture_pass, int x, int y, int xf, int yf) {
  constexpr int O = -S;
  const double t0 = tab.matriz[xf][yf];
  if (!legal<S, Root>(x, y, xf, yf, false)) return;
  start_scoring();
  frame_tests<S>(t0, x, y, xf, yf);
  P = ((N_A<S>(tab)[xf][yf] + 1.0) * t0 * t0) / static_cast<double>(50 * yf);
  if (capture_pass) {
    PP = P;
    for (int i = 1; i < (Root ? 10 : 4); ++i) PP = PP * P;
  } else {
    PP = P * P;
  }
  if (PERn) EP = (PP + 17) * pe * per * pel;
  if (PERp) EP = (PP + 17) * 3 * pe * per * pel;
  if (PERa) EP = (PP + 17) * 30 * pe * per * pel;
  if (PERe) EP = (PP + 17) * 90 * pe * per * pel;
  if (PERc) EP = (pe * 3 * per * pel + P * P) * pe * per * pel;
  // Quiet king steps count for little while the king is not attacked.
  if (!capture_pass && N_A<O>(tab)[x][y] == 0.0) EP = EP * 0.0001;
  if constexpr (Root) line<S>(x, y, xf, yf);
  record(x, y, xf, yf);
}

// A castling that passes its tests replaces the stored move without a score.
template <int S, bool Root>
void try_castling(int xf) {
  const int rank = S > 0 ? 1 : 8;
  if (!legal<S, Root>(5, rank, xf, rank, false)) return;
  pe = 1.0;
  per = 1.0;
  ++nodes;
  t_dama<S>(5, rank, xf, rank);
  if (pe == 1.0) t_torre<S>(5, rank, xf, rank);
  if (pe == 1.0) t_cavalo<S>(5, rank, xf, rank);
  if (pe == 1.0) t_bispo<S>(5, rank, xf, rank);
  t_defesa<S>(5, rank, xf, rank);
  if (pe == 1.0 && per == 1.0) {
    a = 5;
    b = rank;
    c = xf;
    d = rank;
    X = false;
    king_moved<S>() = true;
  }
}

template <int S, bool Root>
void king(int x, int y) {
  constexpr int O = -S;
  const Mat& m = tab.matriz;
  const Mat& enemy = N_A<O>(tab);
  for (bool capture_pass : {true, false}) {
    for (const auto& st : kKingSteps) {
      const int f = x + st[0], rk = y + st[1];
      if (!on_board(f, rk) || enemy[f][rk] != 0.0) continue;
      const double t0 = m[f][rk];
      const bool piece = t0 == O * bispo || t0 == O * cavalo || t0 == O * torre || t0 == O * dama;
      const bool quiet = t0 == livre || t0 == O * peao;
      if (capture_pass ? piece : quiet) king_step<S, Root>(capture_pass, x, y, f, rk);
    }
  }
  if (enemy[x][y] != 0.0) return;
  const int rank = S > 0 ? 1 : 8;
  // Castling never replaces a stored capture of a bishop, knight, rook or queen.
  auto stored_is_quiet = [&] { return m[c][d] == livre || m[c][d] == O * peao; };
  if (m[8][rank] == S * torre && !king_moved<S>() && !rook_h_moved<S>() && enemy[6][rank] == 0.0 &&
      enemy[7][rank] == 0.0 && m[6][rank] == livre && m[7][rank] == livre && stored_is_quiet())
    try_castling<S, Root>(7);
  if (m[1][rank] == S * torre && !king_moved<S>() && !rook_a_moved<S>() && enemy[4][rank] == 0.0 &&
      enemy[3][rank] == 0.0 && m[4][rank] == livre && m[3][rank] == livre && m[2][rank] == livre &&
      stored_is_quiet())
    try_castling<S, Root>(3);
}

// ---- one side's search: pawns, bishops, knights, rooks, queens, king ----------------

template <int S, bool Root>
void scan_side() {
  const double kinds[6] = {peao, bispo, cavalo, torre, dama, rei};
  for (double kind : kinds) {
    for (int f = 1; f <= 8; ++f) {
      for (int rk = 1; rk <= 8; ++rk) {
        if (tab.matriz[f][rk] != S * kind) continue;
        if (kind == peao) pawn<S, Root>(f, rk);
        else if (kind == bispo) bishop<S, Root>(f, rk);
        else if (kind == cavalo) knight<S, Root>(f, rk);
        else if (kind == torre) rook<S, Root>(f, rk);
        else if (kind == dama) queen<S, Root>(f, rk);
        else king<S, Root>(f, rk);
      }
    }
  }
}

}  // namespace gen

}  // namespace engine117
