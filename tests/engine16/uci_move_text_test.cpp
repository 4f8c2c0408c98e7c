// The "bestmove" text of a chosen move and the promotion marks it consumes.
#include <string>

#include "uci_fixture.hpp"

namespace engine16 {
namespace {

struct MoveCase {
  int a, b, c, d;
  char pr, prs;
  std::string text;
  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.text; }
};

class UciMoveText : public testing::TestWithParam<MoveCase> {};

TEST_P(UciMoveText, WritesTheCoordinateTextAndClearsBothMarks) {
  const MoveCase& m = GetParam();
  a = m.a;
  b = m.b;
  c = m.c;
  d = m.d;
  PR = m.pr;
  PRs = m.prs;
  convert_0000_to_a1a2();
  EXPECT_EQ(std::string(out), m.text);
  EXPECT_EQ(std::string({A, B, C, D}), m.text.substr(9, 4));
  EXPECT_EQ(PR, '0');
  EXPECT_EQ(PRs, '0');
}

INSTANTIATE_TEST_SUITE_P(
    Moves, UciMoveText,
    testing::Values(MoveCase{4, 1, 4, 3, '0', '0', "bestmove e2e4"},
                    MoveCase{0, 6, 0, 7, 'q', 'q', "bestmove a7a8q"},   // White promotion
                    MoveCase{7, 1, 7, 0, 'q', '0', "bestmove h2h1q"},   // Black promotion
                    MoveCase{4, 0, 6, 0, '0', '0', "bestmove e1g1"},    // castling as the king's move
                    MoveCase{0, 6, 1, 6, '0', 'q', "bestmove a7b7"},    // a recorded promotion replaced later
                    MoveCase{7, 7, 0, 0, '0', '0', "bestmove h8a1"}));

TEST(UciMoveTextBuffer, ShorterTextAfterAPromotionIsTerminated) {
  a = 0, b = 6, c = 0, d = 7, PR = 'q';
  convert_0000_to_a1a2();
  a = 1, b = 0, c = 2, d = 2, PR = '0';
  convert_0000_to_a1a2();
  EXPECT_EQ(std::string(out), "bestmove b1c3");
}

}  // namespace
}  // namespace engine16
