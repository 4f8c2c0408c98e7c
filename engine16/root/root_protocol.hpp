// The candidate protocol that every root analyser runs for each move it
// generates: the trial board and the tests of the colour, admission at the
// current sweep value, then either the ply-1 search with the fold into alfa0
// and the best root move, or, for a move that repeats the game history, the
// draw score.
#pragma once

#include "board/board.hpp"
#include "plies/ply1.hpp"
#include "root/root_analysers.hpp"

namespace engine16::root {

// The services of the engine's colour.
template <bool White>
struct SideServices;

template <>
struct SideServices<true> {
  static void legality() { verifica_rei_b(); }
  static void check() { verifica_xeque_b(); }
  static void strategy() { verifica_estrategia_b(); }
  static void ply1(int ff, int fr, int tf, int tr) { deep_b1(ff, fr, tf, tr); }
  static void king_square_test(int file, int rank) { verifica_xequemateb(file, rank); }
  static void castling_test(bool h_side) { h_side ? verifica_roque8_b() : verifica_roque0_b(); }
  static constexpr int kSeventhRank = 6;
  static constexpr int kHomeRank = 0;
};

template <>
struct SideServices<false> {
  static void legality() { verifica_rei_p(); }
  static void check() { verifica_xeque_p(); }
  static void strategy() { verifica_estrategia_p(); }
  static void ply1(int ff, int fr, int tf, int tr) { deep_p1(ff, fr, tf, tr); }
  static void king_square_test(int file, int rank) { verifica_xequematep(file, rank); }
  static void castling_test(bool h_side) { h_side ? verifica_roque8_p() : verifica_roque0_p(); }
  static constexpr int kSeventhRank = 1;
  static constexpr int kHomeRank = 7;
};

// The check mode of the analyser admits the candidate's check flag.
template <bool Checking>
inline bool mode_admits() {
  return Checking ? XEQUE != 0 : XEQUE == 0;
}

// Makes the move the best root move with the value v (and the IID move while
// the build pass runs).
inline void record_best(float v, int ff, int fr, int tf, int tr) {
  E = v;
  a = ff;
  b = fr;
  c = tf;
  d = tr;
  buildIID1();
}

// Searches an admitted candidate and folds its value. True when the root value
// has reached the cut threshold: the caller returns at once.
template <bool White, bool Pawn>
bool search_candidate(int ff, int fr, int tf, int tr) {
  using S = SideServices<White>;
  nodes = nodes + 1;
  S::ply1(ff, fr, tf, tr);
  if (beta1 > alfa0) alfa0 = beta1;
  if (beta1 > E) {
    record_best(beta1, ff, fr, tf, tr);
    if (Pawn && fr == S::kSeventhRank) PRs = 'q';
  }
  if (alfa0 >= MAXcut) {
    corte_MAXcut = 1;
    return true;
  }
  return false;
}

// The trial of a candidate without its repetition test: the trial board, the
// legality and check tests and the strategy value (Y, XEQUE, ESTRATEGIA).
template <bool White>
void trial_values(int ff, int fr, int tf, int tr) {
  using S = SideServices<White>;
  init_tabuleiro2(ff, fr, tf, tr);
  S::legality();
  S::check();
  S::strategy();
}

// The whole trial of a candidate: a pawn move has no repetition test.
template <bool White, bool Pawn>
void trial(int ff, int fr, int tf, int tr) {
  trial_values<White>(ff, fr, tf, tr);
  if constexpr (!Pawn) verifica_empate();
}

// One candidate of a king, queen, rook, bishop or knight analyser (standard
// form) or of a pawn analyser (pawn form: no repetition test, always searched,
// a new best move from the seventh rank marks the queen promotion). True on a
// root cut.
template <bool White, bool Checking, bool Pawn>
bool candidate(int ff, int fr, int tf, int tr) {
  trial<White, Pawn>(ff, fr, tf, tr);
  if (Y != 0 || ESTRATEGIA != ataque || TEST1IID == 0 || !mode_admits<Checking>()) return false;
  if (!Pawn && pempate != 0) {
    // A repetition is worth the draw score and is not searched.
    EP = static_cast<float>(emp);
    if (EP > E) record_best(EP, ff, fr, tf, tr);
    return false;
  }
  return search_candidate<White, Pawn>(ff, fr, tf, tr);
}

// The trial of a castling: the castling test builds the castled trial board
// and decides R and TEST1IID; then the check test and the strategy value,
// which reads the attack maps and MATRIZ as the candidate before left them.
template <bool White>
void castling_trial(bool h_side) {
  using S = SideServices<White>;
  S::castling_test(h_side);
  S::check();
  S::strategy();
}

// A castling of the class-1 king analysers; no legality or repetition test.
// True on a root cut.
template <bool White, bool Checking>
bool castling_candidate(bool h_side) {
  using S = SideServices<White>;
  castling_trial<White>(h_side);
  if (R != 0 || ESTRATEGIA != ataque || TEST1IID == 0 || !mode_admits<Checking>()) return false;
  return search_candidate<White, false>(4, S::kHomeRank, h_side ? 6 : 2, S::kHomeRank);
}

// What the analysers of the root sweeps do with the moves of their walks:
// each candidate is tried and, when admitted, searched.
struct SearchingProtocol {
  template <bool White, bool Checking, bool Pawn>
  static bool candidate(int ff, int fr, int tf, int tr) {
    return root::candidate<White, Checking, Pawn>(ff, fr, tf, tr);
  }
  template <bool White, bool Checking>
  static bool castling(bool h_side) {
    return castling_candidate<White, Checking>(h_side);
  }
  template <bool White>
  static void king_square_test(int file, int rank) {
    SideServices<White>::king_square_test(file, rank);
  }
};

}  // namespace engine16::root
