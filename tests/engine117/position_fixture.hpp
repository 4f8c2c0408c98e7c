// Positions for the unit tests: pieces are placed on the game board by square
// name and every map of the board is rebuilt for them, as after a move.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine.hpp"

namespace engine117_test {

using namespace engine117;

inline int file_of(const char* sq) { return sq[0] - 'a' + 1; }
inline int rank_of(const char* sq) { return sq[1] - '0'; }

// Piece codes by letter: PNBRQK White, pnbrqk Black.
inline double code(char letter) {
  switch (letter) {
    case 'P': return peao;
    case 'N': return cavalo;
    case 'B': return bispo;
    case 'R': return torre;
    case 'Q': return dama;
    case 'K': return rei;
    case 'p': return -peao;
    case 'n': return -cavalo;
    case 'b': return -bispo;
    case 'r': return -torre;
    case 'q': return -dama;
    case 'k': return -rei;
  }
  return livre;
}

inline double& at(Mat& m, const char* sq) { return m[file_of(sq)][rank_of(sq)]; }

// Rebuilds the maps and tables of `tab` for the position in `tab.matriz`.
inline void rebuild() {
  for (Mat* m : {&tab.peao_b_ataca, &tab.bispo_b_ataca, &tab.cavalo_b_ataca, &tab.torre_b_ataca, &tab.dama_b_ataca,
                 &tab.rei_b_ataca, &tab.peao_p_ataca, &tab.bispo_p_ataca, &tab.cavalo_p_ataca, &tab.torre_p_ataca,
                 &tab.dama_p_ataca, &tab.rei_p_ataca, &tab.N_A_b, &tab.N_A_p})
    std::memset(*m, 0, sizeof(Mat));
  attack_maps();
  king_maps_black();
  positional_tables_white();
  king_maps_white();
  positional_tables_black();
}

// Sets the game state to a fresh game whose board holds only the pieces
// given as "Ke1", "qd8", ..., then rebuilds its maps.
inline void place(const std::vector<const char*>& pieces) {
  reset_game();
  for (int f = 1; f <= 8; ++f)
    for (int rk = 1; rk <= 8; ++rk) tab.matriz[f][rk] = livre;
  for (const char* pc : pieces) at(tab.matriz, pc + 1) = code(pc[0]);
  rebuild();
}

// Fresh game in the start position with the given moves applied.
inline void play(std::initializer_list<const char*> moves) {
  reset_game();
  for (const char* mv : moves) {
    a = file_of(mv);
    b = rank_of(mv);
    c = file_of(mv + 2);
    d = rank_of(mv + 2);
    init_tabuleiro();
  }
}

inline void all_options_default() {
  PERn = PERp = PERa = PERe = false;
  PERc = true;
  conf = 1.0;
  Pdef = 1.0;
  DEFr = true;
  PROd = true;
  DEEPf = true;
  deep = 3;
  DEEPnormal = false;
  DEEPpositive = true;
  factor = 1.0;
  randf = false;
}

// One case of a table: a position, the candidate played in it and the value
// a test leaves.
struct MoveCase {
  const char* name;
  std::vector<const char*> pieces;
  const char* move;
  double expected;
};

// Captures what the engine prints while alive.
class CaptureOutput {
 public:
  CaptureOutput() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
  ~CaptureOutput() { std::cout.rdbuf(old_); }
  std::string text() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::streambuf* old_;
};

// Every test starts from the default options and a fresh game.
class Engine117 : public ::testing::Test {
 protected:
  void SetUp() override {
    all_options_default();
    reset_game();
  }
  void TearDown() override { all_options_default(); }
};

}  // namespace engine117_test
