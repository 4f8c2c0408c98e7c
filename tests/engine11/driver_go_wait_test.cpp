// Depth choice: the depth of the piece count, the rule of the go line's first
// time value per CPU level (every time class and the bounds of its bands),
// the forced filter modes, and the wait for the go line itself.
#include <string>

#include "driver_fixture.hpp"

namespace engine11 {
namespace {

using driver_fixture::FeedInput;
using driver_fixture::output_of;
using driver_fixture::reset_options;

constexpr int kKeep = -7;  // the option's filter modes are kept (set to this marker before the rule)

struct Result {
  int deep, positive, negative;
  friend bool operator==(const Result&, const Result&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Result& r) {
    return os << "deep " << r.deep << " filters " << r.positive << "/" << r.negative;
  }
};

// The piece-count depth, then the go line's rule, with Deep 7 and the filter
// modes at a marker value so that a kept mode shows.
Result choose(int level, int pieces, float own, const std::string& go, bool white = true) {
  deepp = deep = 7;
  Positive_filter = Negative_filter = kKeep;
  piece_count_depth(level, pieces, own);
  in = go;
  go_line_depth(level, pieces, own, white);
  return {deep, Positive_filter, Negative_filter};
}

Result plain(int depth) { return {depth, kKeep, kKeep}; }
Result autom(int depth) { return {depth, 2, 2}; }
// Both modes smart: forced for king and rook against a bare king, also when a
// rule of the go line then sets another depth without modes.
Result smart(int depth) { return {depth, 3, 3}; }

struct Case {
  int level;
  int pieces;
  float own;
  std::string go;
  Result expected;
};

void check(const Case& c) {
  EXPECT_EQ(choose(c.level, c.pieces, c.own, c.go), c.expected)
      << "level " << c.level << ", " << c.pieces << " pieces, own " << c.own << ", \"" << c.go << "\"";
}

TEST(PieceCountDepth, BandsOfEachLevel) {
  const std::string none = "go infinite";
  const Case cases[] = {
      // Level 1 (high): Deep from 16 pieces, 9 from 11, 11 from 2.
      {1, 30, 520, none, plain(7)}, {1, 16, 300, none, plain(7)}, {1, 15, 300, none, plain(9)},
      {1, 12, 300, none, plain(9)}, {1, 11, 300, none, plain(9)}, {1, 10, 300, none, plain(11)},
      {1, 2, 300, none, plain(11)}, {1, 1, 140, none, plain(11)}, {1, 1, 160, none, smart(13)},
      {1, 0, 160, none, smart(13)}, {1, 0, 110, none, plain(11)},
      // Level 2 (medium).
      {2, 14, 300, none, plain(7)}, {2, 13, 300, none, plain(9)}, {2, 8, 300, none, plain(9)},
      {2, 7, 300, none, plain(11)}, {2, 2, 300, none, plain(11)}, {2, 1, 160, none, smart(13)},
      // Level 3 (low).
      {3, 12, 300, none, plain(7)}, {3, 11, 300, none, plain(9)}, {3, 6, 300, none, plain(9)},
      {3, 5, 300, none, plain(11)}, {3, 1, 145, none, plain(11)}, {3, 1, 160, none, smart(13)},
  };
  for (const Case& c : cases) check(c);
}

TEST(GoLineDepth, TheExamplesOfMediumWithThirtyPieces) {
  const Case cases[] = {
      {2, 30, 520, "go wtime 300000 btime 300000 winc 0 binc 0", plain(7)},
      {2, 30, 520, "go wtime 60000 btime 60000", plain(7)},
      {2, 30, 520, "go wtime 9000 btime 9000", plain(3)},
      {2, 30, 520, "go wtime 900 btime 900", plain(1)},
      {2, 30, 520, "go wtime 5 btime 5", plain(0)},
      {2, 30, 520, "go wtime 0 btime 0", plain(0)},
      {2, 30, 520, "go wtime 150000 btime 150000", plain(7)},
      {2, 11, 300, "go wtime 150000 btime 150000", plain(9)},
      {2, 7, 300, "go wtime 150000 btime 150000", autom(9)},
  };
  for (const Case& c : cases) check(c);
}

TEST(GoLineDepth, EveryTimeClassOfHigh) {
  const Case cases[] = {
      {1, 30, 520, "go wtime 7 btime 1", plain(0)},         {1, 1, 160, "go wtime 7 btime 1", smart(0)},
      {1, 1, 300, "go wtime 70 btime 1", plain(1)},         {1, 2, 300, "go wtime 70 btime 1", plain(0)},
      {1, 2, 300, "go wtime 700 btime 1", plain(3)},        {1, 3, 300, "go wtime 700 btime 1", plain(1)},
      {1, 3, 300, "go wtime 7000 btime 1", plain(5)},       {1, 4, 300, "go wtime 7000 btime 1", plain(3)},
      {1, 1, 300, "go wtime 15000 btime 1", autom(9)},      {1, 2, 300, "go wtime 15000 btime 1", plain(7)},
      {1, 5, 300, "go wtime 15000 btime 1", plain(7)},      {1, 6, 300, "go wtime 15000 btime 1", plain(5)},
      {1, 1, 300, "go wtime 25000 btime 1", autom(11)},     {1, 2, 300, "go wtime 25000 btime 1", plain(9)},
      {1, 3, 300, "go wtime 25000 btime 1", plain(9)},      {1, 4, 300, "go wtime 25000 btime 1", plain(7)},
      {1, 15, 300, "go wtime 25000 btime 1", plain(7)},     {1, 16, 300, "go wtime 25000 btime 1", plain(5)},
      {1, 1, 300, "go wtime 35000 btime 1", autom(11)},     {1, 2, 300, "go wtime 45000 btime 1", autom(9)},
      {1, 3, 300, "go wtime 35000 btime 1", plain(9)},      {1, 5, 300, "go wtime 45000 btime 1", plain(9)},
      {1, 6, 300, "go wtime 35000 btime 1", plain(7)},      {1, 2, 300, "go wtime 55000 btime 1", autom(11)},
      {1, 3, 300, "go wtime 95000 btime 1", autom(9)},      {1, 5, 300, "go wtime 55000 btime 1", autom(9)},
      {1, 6, 300, "go wtime 55000 btime 1", plain(9)},      {1, 9, 300, "go wtime 55000 btime 1", plain(9)},
      {1, 10, 300, "go wtime 55000 btime 1", plain(7)},     {1, 1, 160, "go wtime 150000 btime 1", smart(13)},
      {1, 1, 140, "go wtime 150000 btime 1", autom(11)},    {1, 2, 300, "go wtime 250000 btime 1", autom(11)},
      {1, 7, 300, "go wtime 150000 btime 1", autom(11)},    {1, 8, 300, "go wtime 150000 btime 1", autom(9)},
      {1, 11, 300, "go wtime 150000 btime 1", autom(9)},    {1, 12, 300, "go wtime 150000 btime 1", plain(9)},
      {1, 13, 300, "go wtime 150000 btime 1", plain(9)},    {1, 14, 300, "go wtime 150000 btime 1", plain(7)},
  };
  for (const Case& c : cases) check(c);
}

TEST(GoLineDepth, MediumDiffersInTwoRows) {
  const Case cases[] = {
      {2, 1, 300, "go wtime 25000 btime 1", autom(9)},   {2, 3, 300, "go wtime 25000 btime 1", plain(9)},
      {2, 4, 300, "go wtime 25000 btime 1", plain(7)},   {2, 13, 300, "go wtime 25000 btime 1", plain(7)},
      {2, 14, 300, "go wtime 25000 btime 1", plain(5)},  {2, 1, 160, "go wtime 250000 btime 1", smart(13)},
      {2, 5, 300, "go wtime 250000 btime 1", autom(11)}, {2, 6, 300, "go wtime 250000 btime 1", autom(9)},
      {2, 9, 300, "go wtime 250000 btime 1", autom(9)},  {2, 10, 300, "go wtime 250000 btime 1", plain(9)},
      {2, 11, 300, "go wtime 250000 btime 1", plain(9)}, {2, 12, 300, "go wtime 250000 btime 1", plain(7)},
      // The rows that medium shares with high.
      {2, 2, 300, "go wtime 700 btime 1", plain(3)},     {2, 2, 300, "go wtime 55000 btime 1", autom(11)},
  };
  for (const Case& c : cases) check(c);
}

TEST(GoLineDepth, EveryTimeClassOfLow) {
  const Case cases[] = {
      {3, 1, 300, "go wtime 7 btime 1", plain(0)},        {3, 1, 300, "go wtime 70 btime 1", plain(1)},
      {3, 2, 300, "go wtime 70 btime 1", plain(0)},       {3, 1, 300, "go wtime 700 btime 1", plain(3)},
      {3, 2, 300, "go wtime 700 btime 1", plain(1)},      {3, 1, 300, "go wtime 7000 btime 1", plain(5)},
      {3, 2, 300, "go wtime 7000 btime 1", plain(3)},     {3, 1, 300, "go wtime 15000 btime 1", autom(9)},
      {3, 3, 300, "go wtime 15000 btime 15000", plain(7)}, {3, 4, 300, "go wtime 15000 btime 1", plain(5)},
      {3, 1, 300, "go wtime 25000 btime 1", autom(9)},    {3, 7, 300, "go wtime 25000 btime 1", plain(7)},
      {3, 8, 300, "go wtime 25000 btime 1", plain(5)},    {3, 1, 300, "go wtime 35000 btime 1", autom(11)},
      {3, 2, 300, "go wtime 35000 btime 1", autom(9)},    {3, 5, 300, "go wtime 35000 btime 1", plain(9)},
      {3, 6, 300, "go wtime 35000 btime 1", plain(7)},    {3, 1, 300, "go wtime 55000 btime 1", autom(11)},
      {3, 2, 300, "go wtime 55000 btime 1", autom(9)},    {3, 5, 300, "go wtime 55000 btime 1", autom(9)},
      {3, 7, 300, "go wtime 55000 btime 1", plain(9)},    {3, 8, 300, "go wtime 55000 btime 1", plain(7)},
      // No rook mate at low: king and rook against a bare king gets 11.
      {3, 1, 160, "go wtime 150000 btime 1", autom(11)},  {3, 3, 300, "go wtime 150000 btime 1", autom(11)},
      {3, 4, 300, "go wtime 150000 btime 1", autom(9)},   {3, 6, 300, "go wtime 150000 btime 1", plain(9)},
      {3, 8, 300, "go wtime 150000 btime 1", plain(7)},   {3, 12, 300, "go infinite", plain(7)},
  };
  for (const Case& c : cases) check(c);
}

TEST(GoLineDepth, LinesThatKeepThePieceCountDepth) {
  for (const std::string go : {
           "go wtime  5000 btime 1",          // a blank at position 9
           "go wtime 05000 btime 1",          // five digits with a leading zero
           "go wtime 350000 btime 1",         // six digits, first digit 3
           "go wtime 1500000 btime 1",        // seven digits
           "go wtime 123456789012345 x",      // many digits
           "go wtime",                        // no value
           "go infinite", "go depth 5", "go movetime 1000", "go",
       }) {
    // Level 1 with 12 pieces: 9 from the piece count.
    EXPECT_EQ(choose(1, 12, 300, go), plain(9)) << go;
  }
  // Letters count like digits below five characters.
  EXPECT_EQ(choose(2, 30, 520, "go wtime abc btime 1"), plain(1));
}

// The engine reads the time of its own side wherever the line puts it; a
// line that gives only the opponent's time falls back to its first value.
// Medium with 30 pieces: 60 s gives 7, 20 s 5, 1 s 3, 900 ms 1.
// The value may end the line (Black's, in "go wtime X btime Y").
TEST(GoLineDepth, TheEngineSideChoosesTheTimeValue) {
  const struct {
    const char* go;
    bool white;
    int depth;
  } cases[] = {
      {"go wtime 60000 btime 900 winc 600 binc 600", true, 7},
      {"go wtime 60000 btime 900 winc 600 binc 600", false, 1},
      {"go btime 20000 wtime 1000", true, 3},
      {"go btime 20000 wtime 1000", false, 5},
      {"go wtime 9000 btime 900", false, 1},
      {"go winc 0 binc 0 btime 900 wtime 60000", true, 7},
      {"go wtime 900", false, 1},
      {"go btime 9000", true, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(choose(2, 30, 520, c.go, c.white), plain(c.depth)) << c.go << " " << c.white;
  // No time value at all keeps the piece-count depth for either side.
  EXPECT_EQ(choose(2, 30, 520, "go xbtime 900", false), plain(7));
}

TEST(GoLineDepth, KingAndRookAgainstBareKing) {
  EXPECT_EQ(choose(1, 1, 160, "go infinite"), smart(13));
  EXPECT_EQ(choose(1, 1, 160, "go wtime 150000 btime 150000"), smart(13));
  EXPECT_EQ(choose(1, 1, 160, "go wtime 50000 btime 50000"), autom(11));
  EXPECT_EQ(choose(1, 1, 140, "go infinite"), plain(11));
}

TEST(GoLineDepth, DeepOptionWhereTheTableSaysSo) {
  deepp = deep = 4;
  Positive_filter = Negative_filter = kKeep;
  in = "go wtime 150000 btime 150000";
  piece_count_depth(2, 30, 520.0f);
  EXPECT_EQ(deep, 4);
  ASSERT_TRUE(go_line_depth(2, 30, 520.0f, true));
  EXPECT_EQ(deep, 4);
  reset_options();
}

TEST(GoWait, DropsOtherLinesAnswersIsreadyAndStopsAtTheGoLine) {
  reset_options();
  FeedInput input(
      "isready\nposition startpos\nsetoption name Deep value 2\nuci\nog\ngo wtime 900 btime 900\nisready\n");
  WaitEnd end{};
  const auto lines = output_of([&] { end = go_wait(2, 30, 520.0f, true); });
  EXPECT_EQ(end, WaitEnd::kGo);
  EXPECT_EQ(lines, std::vector<std::string>{"readyok"});
  EXPECT_EQ(deep, 1);
  EXPECT_EQ(deepp, 7);  // the setoption line was dropped
  EXPECT_EQ(input.rest(), "isready\n");
}

TEST(GoWait, EndOfInputAndQuit) {
  reset_options();
  {
    FeedInput input("isready\nstop\n");
    WaitEnd end{};
    const auto lines = output_of([&] { end = go_wait(2, 30, 520.0f, true); });
    EXPECT_EQ(end, WaitEnd::kEndOfInput);
    EXPECT_EQ(lines, std::vector<std::string>{"readyok"});
  }
  {
    FeedInput input("quit\ngo wtime 100\n");
    EXPECT_EQ(go_wait(2, 30, 520.0f, true), WaitEnd::kQuit);
    EXPECT_EQ(input.rest(), "go wtime 100\n");
  }
}

}  // namespace
}  // namespace engine11
