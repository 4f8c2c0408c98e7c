// Small helpers for setting up engine 11.0 positions in unit tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "board/board.hpp"

namespace engine11::testing {

// Square index of an algebraic name such as "e4".
inline int sq(const char* name) { return square(name[0] - 'a', name[1] - '1'); }
inline int file_of(const char* name) { return name[0] - 'a'; }
inline int rank_of(const char* name) { return name[1] - '1'; }

struct Placement {
  const char* square;
  int code;
};

// Writes an otherwise empty board.
inline void set_board(signed char* bd, std::initializer_list<Placement> pieces) {
  std::memset(bd, 0, 64);
  for (const Placement& p : pieces) bd[sq(p.square)] = static_cast<signed char>(p.code);
}

// The start position.
inline void set_start(signed char* bd) {
  std::memset(bd, 0, 64);
  const int back[8] = {kTorre, kCavalo, kBispo, kDama, kRei, kBispo, kCavalo, kTorre};
  for (int f = 0; f < 8; ++f) {
    bd[square(f, 0)] = static_cast<signed char>(back[f]);
    bd[square(f, 1)] = kPeao;
    bd[square(f, 6)] = -kPeao;
    bd[square(f, 7)] = static_cast<signed char>(-back[f]);
  }
}

// Clears the game-board and ply flags and the promotion characters, as a
// position command does.
inline void reset_flags() {
  tab_flags = CastlingFlags{};
  for (auto& f : tabd_flags) f = CastlingFlags{};
  pp = 0;
  PRe = PRs = PR = '0';
}

// Plays a move given as text ("e2e4", "e7e8n") on the game board.
inline void play(const std::string& move) {
  a = move[0] - 'a';
  b = move[1] - '1';
  c = move[2] - 'a';
  d = move[3] - '1';
  if (move.size() > 4) PRe = move[4];
  init_tabuleiro();
}

}  // namespace engine11::testing
