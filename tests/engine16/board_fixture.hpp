// Small positions for the board tests: squares by name, pieces by letter
// (upper case White, lower case Black: P N B R Q K), and a reset of the
// globals the board routines read.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "board/board.hpp"

namespace engine16::fixture {

// "e4" -> index file * 8 + rank.
inline int sq(std::string_view name) { return (name[0] - 'a') * 8 + (name[1] - '1'); }

inline int piece_code(char letter) {
  switch (letter) {
    case 'P': return kPeao;
    case 'N': return kCavalo;
    case 'B': return kBispo;
    case 'R': return kTorre;
    case 'Q': return kDama;
    case 'K': return kRei;
    case 'p': return -kPeao;
    case 'n': return -kCavalo;
    case 'b': return -kBispo;
    case 'r': return -kTorre;
    case 'q': return -kDama;
    case 'k': return -kRei;
    default: ADD_FAILURE() << "bad piece letter " << letter; return 0;
  }
}

// Empties bd and places pieces given as "Ke1 Ra1 ke8 pd5".
inline void setup(signed char* bd, std::string_view pieces) {
  std::memset(bd, 0, 64);
  std::size_t i = 0;
  while (i < pieces.size()) {
    if (pieces[i] == ' ') {
      ++i;
      continue;
    }
    bd[sq(pieces.substr(i + 1, 2))] = static_cast<signed char>(piece_code(pieces[i]));
    i += 3;
  }
}

inline void start_position(signed char* bd) {
  setup(bd,
        "Ra1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1 Rh1 Pa2 Pb2 Pc2 Pd2 Pe2 Pf2 Pg2 Ph2 "
        "pa7 pb7 pc7 pd7 pe7 pf7 pg7 ph7 ra8 nb8 bc8 qd8 ke8 bf8 ng8 rh8");
}

// The positional tables as the driver fills them for a search.
inline void fill_positional_tables() {
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      const int i = f * 8 + r;
      const auto sq2 = [](int x) { return x * x; };
      posix_b_peao_inici[i] = 10 / (sq2(f - 4) + sq2(r - 3) + 2);
      posix_b_peao_medio[i] = 50 / (2 * sq2(r - 7) + 2);
      posix_b_cavalo[i] = 10 / (sq2(f - 4) + sq2(r - 4) + 2);
      posix_b_bispo[i] = 10 / (sq2(f - 3) + sq2(r - 4) + 2);
      posix_b_torre[i] = 0;
      posix_b_dama[i] = 10 / (sq2(f - 4) + sq2(r - 5) + 2);
      posix_b_reifinal[i] = 500 / (sq2(f - 4) + sq2(r - 3) + 2);
    }
  }
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      const int i = f * 8 + r, m = f * 8 + 7 - r;
      posix_p_peao_inici[i] = posix_b_peao_inici[m];
      posix_p_peao_medio[i] = posix_b_peao_medio[m];
      posix_p_cavalo[i] = posix_b_cavalo[m];
      posix_p_bispo[i] = posix_b_bispo[m];
      posix_p_torre[i] = posix_b_torre[m];
      posix_p_dama[i] = posix_b_dama[m];
      posix_p_reifinal[i] = posix_b_reifinal[m];
    }
  }
}

// Puts the globals the board routines read into a known state.
inline void reset_board_globals() {
  std::memset(tab, 0, sizeof tab);
  std::memset(tab2, 0, sizeof tab2);
  std::memset(tabd, 0, sizeof tabd);
  tab_flags = CastlingFlags{};
  for (auto& f : tabd_flags) f = CastlingFlags{};
  std::memset(joga_com_b_deep, 0, sizeof joga_com_b_deep);
  std::memset(pp_D, 0, sizeof pp_D);
  pp = 0;
  nb = 1;
  joga_com_b = 1;
  deeppromo = 0;
  materialba = materialpa = 520.0f;
  npecasb = npecasp = 15;
  SCAN1 = SCANT = BUIL1D = 0;
  aab = bbb = ccb = ddb = -1;
  agres = agreschrei = matrix = agresprxrei = 1;
  PRe = PRs = PR = '0';
  a = b = c = d = 0;
  for (int* t : {Xr_b, Xr_p, XP_b, XP_p}) std::memset(t, 0, 64 * sizeof(int));
  fill_positional_tables();
}

// Puts back the start values of the scalars the board tests change, so that
// tests of other subsystems run in the same process see a fresh engine.
inline void restore_start_values() {
  nb = 0;
  joga_com_b = 0;
  deeppromo = 0;
  materialba = materialpa = 0.0f;
  npecasb = npecasp = 0;
  SCAN1 = SCANT = BUIL1D = 0;
  aab = bbb = ccb = ddb = -1;
  agres = agreschrei = matrix = agresprxrei = 1;
  deep = 9;
  PRe = PRs = PR = '0';
  a = b = c = d = 0;
  for (int n = 1; n <= kPlies; ++n) X_D[n] = XEQUE_MATE[n] = 1;
  FULL3 = FULL4 = FULL5 = 0;
  HASHTABLE1 = HASHTABLE3 = HASHTABLE4 = HASHTABLE5 = 0;
  inc1b = inc1p = inc3b = inc3p = inc4b = inc4p = inc5b = inc5p = 0;
  alfa0 = beta1 = alfa2 = beta3 = alfa4 = beta5 = 0.0f;
}

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_board_globals(); }
  void TearDown() override { restore_start_values(); }
};

inline std::string board_diff(const signed char* got, const signed char* want) {
  std::string out;
  for (int i = 0; i < 64; ++i) {
    if (got[i] != want[i]) {
      out += std::string(1, static_cast<char>('a' + i / 8)) + static_cast<char>('1' + i % 8) + ": " +
             std::to_string(got[i]) + " want " + std::to_string(want[i]) + "; ";
    }
  }
  return out;
}

// Board equality with a readable list of the differing squares.
#define EXPECT_BOARD(got, want) EXPECT_EQ(::engine16::fixture::board_diff(got, want), "")

// A random board for the comparisons with reference walks: pieces of any
// kind and colour (several kings, pawns on any rank) on 3% to 52% of the squares.
inline void random_board(signed char* bd, std::mt19937& rng) {
  const signed char codes[] = {kPeao, kCavalo, kBispo, kTorre, kDama, kRei};
  const unsigned density = rng() % 50 + 3;
  for (int s = 0; s < 64; ++s) {
    bd[s] = 0;
    if (rng() % 100 < density) bd[s] = static_cast<signed char>(codes[rng() % 6] * (rng() % 2 ? 1 : -1));
  }
}

}  // namespace engine16::fixture
