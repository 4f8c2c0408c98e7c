// The candidate protocol that every root analyser of engine 11.0 runs for each
// move it generates: the trial board and the tests of the engine's colour,
// admission at the current sweep value and check mode, then either the ply-1
// search with the fold into alfa0 and the best root move, or, for a move that
// repeats the game history, the repetition value.
#pragma once

#include "board/board.hpp"
#include "plies/nodes.hpp"

namespace engine11::root {

// The services of the engine's colour. Tests replace them with recording
// stand-ins.
template <int Side>
struct SideServices {
  static constexpr bool kWhiteSide = Side == kWhite;
  static void trial(int f, int r, int t, int u) { init_tabuleiro2(f, r, t, u); }
  static void repetition() { verifica_empate(); }
  static void legality() { kWhiteSide ? verifica_rei_b() : verifica_rei_p(); }
  static void check() { kWhiteSide ? verifica_xeque_b() : verifica_xeque_p(); }
  static void strategy() { kWhiteSide ? verifica_estrategia_b() : verifica_estrategia_p(); }
  static void ply1(int f, int r, int t, int u) { kWhiteSide ? deep_b1(f, r, t, u) : deep_p1(f, r, t, u); }
  static void king_square_test(int file, int rank) {
    kWhiteSide ? verifica_xequemateb(file, rank) : verifica_xequematep(file, rank);
  }
  static void castling_path_test(bool h_side) {
    if constexpr (kWhiteSide) {
      h_side ? verifica_roque8_b() : verifica_roque0_b();
    } else {
      h_side ? verifica_roque8_p() : verifica_roque0_p();
    }
  }
};

// The check mode admits the candidate: ch members only checking moves, sh
// members only the others.
template <bool Checking>
inline bool mode_admits() {
  return Checking ? XEQUE == 1 : XEQUE == 0;
}

inline void record_best(float value, int f, int r, int t, int u) {
  E = value;
  a = f;
  b = r;
  c = t;
  d = u;
}

// Searches an admitted candidate with the ply-1 node and folds its value
// (strictly greater only). A pawn from its seventh rank recorded as the best
// move marks the queen promotion. True when alfa0 has reached MAXcut: the
// root cut, the caller returns at once.
template <int Side, bool Pawn, class S = SideServices<Side>>
bool search_candidate(int f, int r, int t, int u) {
  nodes = nodes + 1;
  S::ply1(f, r, t, u);
  if (beta1 > alfa0) alfa0 = beta1;
  if (beta1 > E) {
    record_best(beta1, f, r, t, u);
    if (Pawn && r == seventh_rank(Side)) PRs = 'q';
  }
  if (alfa0 >= MAXcut) {
    corte_MAXcut = 1;
    return true;
  }
  return false;
}

// The tests of one candidate, all of them before any result is read, whatever
// the sweep value. Pawn moves are never tested for repetition.
template <int Side, bool Pawn, class S = SideServices<Side>>
void candidate_tests(int f, int r, int t, int u) {
  S::trial(f, r, t, u);
  S::legality();
  S::check();
  S::strategy();
  if constexpr (!Pawn) S::repetition();
}

// What the test results decide for a candidate at the current sweep value:
// nothing, the repetition value (a non-pawn move that repeats the game
// history, not searched) or the search. True on the root cut.
template <int Side, bool Checking, bool Pawn, class S = SideServices<Side>>
bool candidate_verdict(int f, int r, int t, int u) {
  if (Y != 0 || ESTRATEGIA != ataque || !mode_admits<Checking>()) return false;
  if (!Pawn && pempate != 0) {
    if (kRepetitionValue > E) record_best(kRepetitionValue, f, r, t, u);
    return false;
  }
  return search_candidate<Side, Pawn, S>(f, r, t, u);
}

// One candidate: its tests, then their verdict.
template <int Side, bool Checking, bool Pawn, class S = SideServices<Side>>
bool candidate(int f, int r, int t, int u) {
  candidate_tests<Side, Pawn, S>(f, r, t, u);
  return candidate_verdict<Side, Checking, Pawn, S>(f, r, t, u);
}

// The tests of a castling of the class-1 king members: the path test builds
// the castled trial board and leaves R in place of the legality verdict; no
// repetition test. The strategy value reads the attack maps, incentiva_promo
// and MATRIZ that the last trial move left.
template <int Side, class S = SideServices<Side>>
void castling_tests(bool h_side) {
  S::castling_path_test(h_side);
  S::check();
  S::strategy();
}

// What the test results decide for a castling at the current sweep value.
// The move is the king's, from the e-file to the g- or c-file.
template <int Side, bool Checking, class S = SideServices<Side>>
bool castling_verdict(int to_file) {
  if (R != 0 || ESTRATEGIA != ataque || !mode_admits<Checking>()) return false;
  const int home = home_rank(Side);
  return search_candidate<Side, false, S>(kFileE, home, to_file, home);
}

template <int Side, bool Checking, class S = SideServices<Side>>
bool castling_candidate(bool h_side, int to_file) {
  castling_tests<Side, S>(h_side);
  return castling_verdict<Side, Checking, S>(to_file);
}

}  // namespace engine11::root
