// Positions and a known start state for the tests of the root analysers, the
// ply-1 node and the ply-1 expanders. Strategy values are neutralised
// ("Aggressiveness" 0, "Positional matrices" off: every candidate has strategy
// value 0) so that a test decides with `ataque` which candidates are admitted.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "board_fixture.hpp"
#include "driver/driver.hpp"
#include "expanders/ply1_expanders.hpp"
#include "plies/ply1.hpp"
#include "root/root_analysers.hpp"
#include "uci/uci.hpp"

namespace engine16::search_fixture {

using fixture::setup;
using fixture::sq;

inline int file_of(std::string_view square) { return sq(square) / 8; }
inline int rank_of(std::string_view square) { return sq(square) % 8; }

// Material sums and piece counts of tab, as the driver prepares a search.
inline void count_material() {
  materialba = materialpa = 0.0f;
  npecasb = npecasp = 0;
  for (int s = 0; s < 64; ++s) {
    const int code = tab[s];
    if (code > 0) {
      materialba += static_cast<float>(code);
      if (code != kRei) ++npecasb;
    } else if (code < 0) {
      materialpa += static_cast<float>(-code);
      if (code != -kRei) ++npecasp;
    }
  }
  materialflot0 = joga_com_b ? materialba - materialpa : materialpa - materialba;
}

// The cut thresholds of a search without filters: the mate bounds.
inline void mate_bound_thresholds() {
  MAXcut = 14300.0f;
  for (int n = 1; n <= 13; ++n) MAXcut_deep[n] = 14300.0f - 1100.0f * static_cast<float>(n);
  for (int n = 0; n <= 13; ++n) MAXcutt_deep[n] = MAXcut_deep[n];
}

// Everything the search reads, for a search of the engine of colour `white`
// at depth `depth`.
inline void reset_search_globals(bool white, int depth) {
  fixture::reset_board_globals();
  a = b = c = d = -1;
  joga_com_b = white ? 1 : 0;
  agres = 0;
  matrix = 0;
  ataque = 0;
  E = -10000000.0f;
  EP = 0.0f;
  alfa0 = -16500.0f;
  corte_MAXcut = 0;
  nodes = 0;
  mate_bound_thresholds();
  deep = depth;
  DEEP9 = 0;
  HASH1 = 0;
  HASHf = 0;
  TURBO = 0;
  emp = -17;
  extradef = 0;
  peca = 0;
  curr = 0;
  nd = 0;
  reset_stored_moves();  // the cut moves of every ply, as a new search finds them
  std::memset(tabr1, 1, sizeof tabr1);
  for (int n = 1; n <= kPlies; ++n) X_D[n] = XEQUE_MATE[n] = 1;
}

// The root position: pieces as "Ke1 Ra1 ke8 pd5", material counted.
inline void position(std::string_view pieces) {
  setup(tab, pieces);
  count_material();
}

// Calls a root analyser for the piece on `square` at the current ataque.
inline void analyse(void (*analyser)(int, int), std::string_view square) {
  analyser(file_of(square), rank_of(square));
}

// The best root move as text, "e2e4".
inline std::string best_move() {
  for (int v : {a, b, c, d}) {
    if (v < 0 || v > 7) return "none";
  }
  return {static_cast<char>('a' + a), static_cast<char>('1' + b), static_cast<char>('a' + c),
          static_cast<char>('1' + d)};
}

// A move given as text, for the stored-move slots.
struct Move {
  int ff, fr, tf, tr;
};
inline Move move(std::string_view text) {
  return {text[0] - 'a', text[1] - '1', text[2] - 'a', text[3] - '1'};
}

// The option globals that the tests change, put back after each test.
class SavedOptions {
 public:
  SavedOptions()
      : agres_(agres), agreschrei_(agreschrei), agresprxrei_(agresprxrei), matrix_(matrix),
        emp_(emp), extradef_(extradef), turbo_(TURBO), hash1_(HASH1), hashf_(HASHf), deep_(deep) {}
  ~SavedOptions() {
    agres = agres_;
    agreschrei = agreschrei_;
    agresprxrei = agresprxrei_;
    matrix = matrix_;
    emp = emp_;
    extradef = extradef_;
    TURBO = turbo_;
    HASH1 = hash1_;
    HASHf = hashf_;
    deep = deep_;
  }

 private:
  int agres_, agreschrei_, agresprxrei_, matrix_, emp_;
  byte extradef_, turbo_, hash1_, hashf_;
  int deep_;
};

// Root tests: the engine plays White at depth 0 unless a test says otherwise.
class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_search_globals(true, 0); }

 private:
  SavedOptions saved_;
};

}  // namespace engine16::search_fixture
