// The chosen move's output: the "bestmove" text with its promotion letter,
// the UCI score of a value at each depth setting, the final info line, the
// root-move info line and the opening book.
#include <string>

#include "driver_fixture.hpp"
#include "plies/nodes.hpp"

namespace engine11 {
namespace {

using driver_fixture::output_of;
using driver_fixture::reset_options;

// The four move coordinates are zero-based: 4,1,4,3 turns into e2e4. PR '0' adds no letter, and
// after the call PRs is expected back at '0'. With PR set to 'q' the letter is appended and PR
// returns to '0', and A to D then hold the four move characters.
TEST(MoveText, PlainMoveAndPromotion) {
  a = 4, b = 1, c = 4, d = 3;
  PR = '0';
  PRs = 'q';
  convert_0000_to_a1a2();
  EXPECT_STREQ(out, "bestmove e2e4");
  EXPECT_EQ(PRs, '0');
  a = 0, b = 6, c = 0, d = 7;
  PR = 'q';
  convert_0000_to_a1a2();
  EXPECT_STREQ(out, "bestmove a7a8q");
  EXPECT_EQ(PR, '0');
  EXPECT_EQ(std::string({A, B, C, D}), "a7a8");
}

// The result depends on materialflot0 and on the parity of the depth setting: 3.0 gives 130 at
// depth 7 but -70 at depth 6. Depth 13 follows a rule of its own (330), and depths outside 0 to 13
// give no value.
TEST(ScoreCp, ParityOfTheDepthAndDepthThirteen) {
  materialflot0 = 20.0f;
  EXPECT_EQ(score_cp(3.0f, 7), 130);
  EXPECT_EQ(score_cp(3.0f, 6), -70);
  EXPECT_EQ(score_cp(3.0f, 13), 330);
  EXPECT_EQ(score_cp(12.5f, 4), 25);
  EXPECT_EQ(score_cp(12.5f, 3), 225);
  EXPECT_EQ(score_cp(1430.0f, 2), 14200);
  EXPECT_EQ(score_cp(1430.0f, 11), 14400);
  EXPECT_EQ(score_cp(0.0f, 0), -100);
  materialflot0 = 30.0f;
  EXPECT_EQ(score_cp(0.0f, 13), 400);
  // Fractions are rounded: UCI scores are integers.
  EXPECT_EQ(score_cp(-8.75f, 2), -188);
  EXPECT_EQ(score_cp(1.04f, 1), 110);
  EXPECT_FALSE(score_cp(1.0f, 14).has_value());
  EXPECT_FALSE(score_cp(1.0f, -1).has_value());
  materialflot0 = 0.0f;
}

// The depth printed is one more than deep (7 prints "depth 8"), and the score matches score_cp of
// EP at that depth.
TEST(InfoLine, FinalLineOfTheChosenMove) {
  EP = 3.0f;
  deep = 7;
  nodes = 5000000000LL;  // the counter is 64-bit
  A = 'e', B = '2', C = 'e', D = '4';
  const auto lines = output_of([] { info_b(); });
  EXPECT_EQ(lines, std::vector<std::string>{"info score cp 130 depth 8 nodes 5000000000 pv e2e4"});
  deep = 6;
  EXPECT_EQ(output_of([] { info_p(); }), std::vector<std::string>{"info score cp -70 depth 7 nodes 5000000000 pv e2e4"});
  reset_options();
  nodes = 0;
}

// Rows of pv_text past the fifth are blank, and each adds a separator plus four spaces, hence the
// 8 × 5 trailing spaces after five moves in thirteen groups.
TEST(InfoLine, RootMoveLineWithThirteenGroups) {
  deep = 4;
  beta1 = 12.5f;
  nd = 4;
  nodes = 1234;
  const char* moves[] = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"};
  for (int k = 0; k < kPlies; ++k)
    for (int i = 0; i < 4; ++i) pv_text[k][i] = k < 5 ? moves[k][i] : ' ';
  const std::string expected =
      "info score cp 25 depth 5 nodes 1234 pv e2e4 e7e5 g1f3 b8c6 f1b5" + std::string(8 * 5, ' ');
  EXPECT_EQ(output_of([] { info_b_deept(); }), std::vector<std::string>{expected});
  deep = 3;
  const auto lines = output_of([] { info_p_deept(); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 22), "info score cp 225 dept");
  deep = 14;  // no score formula: nothing is printed
  EXPECT_TRUE(output_of([] { info_b_deept(); }).empty());
  reset_options();
  nd = 1;
  nodes = 0;
}

// White lines are answered by Own_Book_b, which sets OwnBk to 1; Own_Book_p prints nothing for
// them and leaves OwnBk at 0. A black line matches only as the whole line, so the same text with a
// trailing blank is not recognised.
TEST(OpeningBook, SeventeenLinesByWholeLine) {
  EXPECT_EQ(book_white.size(), 10u);
  EXPECT_EQ(book_black.size(), 7u);
  for (const BookLine& row : book_white) {
    in = std::string(row.position);
    EXPECT_EQ(output_of([] { Own_Book_b(); }), std::vector<std::string>{std::string(row.reply)});
    EXPECT_EQ(OwnBk, 1);
    EXPECT_TRUE(output_of([] { Own_Book_p(); }).empty()) << row.position;
    EXPECT_EQ(OwnBk, 0);
  }
  for (const BookLine& row : book_black) {
    in = std::string(row.position) + " ";
    EXPECT_TRUE(output_of([] { Own_Book_p(); }).empty()) << "trailing blank";
    EXPECT_EQ(OwnBk, 0);
    in = std::string(row.position);
    EXPECT_EQ(output_of([] { Own_Book_p(); }), std::vector<std::string>{std::string(row.reply)});
    EXPECT_EQ(OwnBk, 1);
  }
}

}  // namespace
}  // namespace engine11
