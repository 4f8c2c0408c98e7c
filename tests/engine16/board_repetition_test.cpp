// Repetition test of the trial board against the game history.
#include <initializer_list>

#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::setup;
using fixture::start_position;

class Repetition : public fixture::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::memset(tabr1, 1, sizeof tabr1);  // what a position command leaves
    start_position(tab2);
  }
  void store(std::initializer_list<int> entries) {
    for (int k : entries) std::memcpy(tabr1[k], tab2, 64);
  }
  byte test(byte engine_white, byte below_root) {
    joga_com_b = engine_white;
    deeppromo = below_root;
    pempate = 7;
    verifica_empate();
    return pempate;
  }
};

TEST_F(Repetition, EntriesSelectedByParityAndNeededCount) {
  struct Case {
    byte white, below;
    int nb;
    std::initializer_list<int> equal;
    byte want;
  };
  const Case cases[] = {
      // At the root one equal entry of the right parity is enough.
      {1, 0, 1, {0}, 1},
      {1, 0, 2, {1}, 0},
      {0, 0, 2, {0}, 0},
      {0, 0, 2, {1}, 1},
      {1, 0, 5, {4}, 1},
      {1, 0, 4, {4}, 0},  // entry nb is past the replayed moves
      // Below a root move two equal entries are needed.
      {1, 1, 3, {1}, 0},
      {1, 1, 3, {1, 2}, 0},
      {1, 1, 4, {1, 3}, 1},
      {1, 1, 6, {1, 3, 5}, 1},
      {1, 1, 6, {0, 2, 4}, 0},
      {0, 1, 5, {0, 4}, 1},
      {0, 1, 5, {1, 3}, 0},
      {0, 1, 5, {2}, 0},
      // Nothing stored: never a repetition.
      {1, 0, 1, {}, 0},
      {0, 1, 1000, {}, 0},
  };
  for (const Case& k : cases) {
    std::memset(tabr1, 1, sizeof tabr1);
    store(k.equal);
    nb = k.nb;
    EXPECT_EQ(test(k.white, k.below), k.want)
        << "white " << int(k.white) << " below " << int(k.below) << " nb " << k.nb;
  }
}

TEST_F(Repetition, HistoryEndsAtAThousandMoves) {
  store({998, 999});
  nb = 1000;
  EXPECT_EQ(test(1, 0), 1);  // entry 998
  EXPECT_EQ(test(0, 0), 1);  // entry 999
  std::memset(tabr1, 1, sizeof tabr1);
  store({999});
  EXPECT_EQ(test(1, 0), 0);
  EXPECT_EQ(test(0, 0), 1);
  nb = 1001;
  store({0, 1, 2, 3, 998, 999});
  EXPECT_EQ(test(1, 0), 0);
  EXPECT_EQ(test(0, 0), 0);
  EXPECT_EQ(test(1, 1), 0);
}

TEST_F(Repetition, OneDifferentSquareIsNoRepetition) {
  nb = 1;
  for (int s = 0; s < 64; ++s) {
    store({0});
    tabr1[0][s] = static_cast<signed char>(tabr1[0][s] == 0 ? kPeao : 0);
    EXPECT_EQ(test(1, 0), 0) << "square " << s;
  }
  store({0});
  EXPECT_EQ(test(1, 0), 1);
}

TEST_F(Repetition, ComparesTheBoardOnly) {
  setup(tab2, "Ke1 ke8");
  store({0});
  tab_flags.R_b_jm = 1;  // castling and en passant rights play no part
  tab_flags.dbl_b[4] = 1;
  nb = 1;
  EXPECT_EQ(test(1, 0), 1);
}

}  // namespace
}  // namespace engine16
