// Go-wait loops: the time classes of the go line's first value, the depth
// tables (their irregular cells included), the wait itself and the
// pawn-ending depth rule that follows it.
#include <string>

#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using uci_fixture::FeedInput;
using uci_fixture::output_of;

// time_class returns these in order from 0 (k8plus) to 13 (k1), or -1. The name gives the value's
// character count and a first-digit band: 4000000 is k7hi, 3000000 is k7lo, 250000 is k6_2, 150000
// is k6_1.
enum Class { k8plus, k7hi, k7lo, k6hi, k6_2, k6_1, k5hi, k5mid, k5_2, k5_1, k4, k3, k2, k1, kNoClass = -1 };

struct ClassCase {
  std::string line;
  int time_class;
  // Prints the go line so each parameter is named by its input.
  friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }
};

class GoTimeClass : public testing::TestWithParam<ClassCase> {};

TEST_P(GoTimeClass, ByLengthAndFirstDigitOfWhitesValue) {
  in = GetParam().line;
  // own_time_value(true) picks White's value in the global line `in`, and time_class maps what it
  // picks to a Class.
  EXPECT_EQ(time_class(own_time_value(true)), GetParam().time_class);
}

// A leading 0, two spaces before the value, a five-character "-1234" or a missing value all give
// kNoClass. Any three characters give k3, letters and signs included. In "go btime 900 wtime
// 120000" the White value is 120000, hence k6_1.
INSTANTIATE_TEST_SUITE_P(
    Lines, GoTimeClass,
    testing::Values(ClassCase{"go wtime 12345678 btime 1", k8plus}, ClassCase{"go wtime 123456789012", k8plus},
                    ClassCase{"go wtime 4000000", k7hi}, ClassCase{"go wtime 9999999 btime 5", k7hi},
                    ClassCase{"go wtime 1234567 btime 1", k7lo}, ClassCase{"go btime 3000000", k7lo},
                    ClassCase{"go wtime 300000 btime 300000 winc 0 binc 0", k6hi},
                    ClassCase{"go wtime 300000", k6hi}, ClassCase{"go wtime 250000", k6_2},
                    ClassCase{"go wtime 150000", k6_1}, ClassCase{"go wtime 60000 btime 60000", k5hi},
                    ClassCase{"go wtime 30000", k5mid}, ClassCase{"go wtime 45000", k5mid},
                    ClassCase{"go wtime 20000", k5_2}, ClassCase{"go wtime 15000 btime 15000", k5_1},
                    ClassCase{"go wtime 5000", k4}, ClassCase{"go btime 900 wtime 120000", k6_1},
                    ClassCase{"go wtime 99", k2}, ClassCase{"go wtime 1", k1},
                    // The value is never tested to be a number below five characters.
                    ClassCase{"go wtime abc btime 1", k3}, ClassCase{"go wtime -12", k3},
                    ClassCase{"go wtime 05000 btime 0", kNoClass}, ClassCase{"go wtime -1234", kNoClass},
                    ClassCase{"go wtime 0123456", kNoClass}, ClassCase{"go wtime  300000", kNoClass},
                    ClassCase{"go wtime ", kNoClass}, ClassCase{"go wtime", kNoClass},
                    ClassCase{"go infinite", kNoClass}, ClassCase{"go movetime 5000", kNoClass},
                    ClassCase{"go depth 5", kNoClass}, ClassCase{"go", kNoClass}));

// The engine reads the time of its own side wherever the line puts it; a
// line that gives only the opponent's time falls back to its first value.
TEST(GoOwnTimeValue, TheEngineSideDecides) {
  struct Case {
    const char* line;
    int white_class, black_class;
  };
  // Where only one side's time is usable, both colours read it: "go btime 5000" is k4 for both,
  // and a trailing "btime" with no value makes Black fall back to White's 300000. A badly spaced
  // wtime makes White kNoClass while Black still reads its own value.
  const Case cases[] = {
      {"go wtime 60000 btime 900 winc 600 binc 600", k5hi, k3},
      {"go btime 60000 wtime 900", k3, k5hi},
      {"go winc 600 binc 600 wtime 150000 btime 5000", k6_1, k4},
      {"go movestogo 40 btime 30000 wtime 300000", k6hi, k5mid},
      {"go btime 5000", k4, k4},
      {"go wtime 250000", k6_2, k6_2},
      {"go wtime  300000 btime 300000", kNoClass, k6hi},
      {"go wtime 300000 btime", k6hi, k6hi},
      {"go xwtime 5000", kNoClass, kNoClass},
      {"go movetime 5000", kNoClass, kNoClass},
      {"go", kNoClass, kNoClass},
  };
  for (const Case& c : cases) {
    in = c.line;
    EXPECT_EQ(time_class(own_time_value(true)), c.white_class) << c.line;
    EXPECT_EQ(time_class(own_time_value(false)), c.black_class) << c.line;
  }
}

TEST(GoColumn, ChosenByCpuAndVerticalFilter) {
  GoColumn column{};
  const std::tuple<int, bool, GoColumn> cases[] = {
      {5, true, GoColumn::kExtreme},   {5, false, GoColumn::kExtreme},  {1, true, GoColumn::kHighOn},
      {1, false, GoColumn::kHighOff},  {2, true, GoColumn::kMediumOn},  {2, false, GoColumn::kMediumOff},
      {3, true, GoColumn::kLowOn},     {3, false, GoColumn::kLowOff}};
  // CPU 5 gives kExtreme whatever the vertical filter. CPU 1, 2 and 3 give high, medium and low,
  // with On or Off following the filter.
  for (const auto& [cpu, vertical, expected] : cases) {
    ASSERT_TRUE(go_column(cpu, vertical, column)) << cpu;
    EXPECT_EQ(column, expected) << cpu << " " << vertical;
  }
  // Any other CPU value makes go_column return false.
  for (int cpu : {0, 4, -1, 6}) EXPECT_FALSE(go_column(cpu, true, column)) << cpu;
}

// What a classified go line leaves for one search.
struct Result {
  // The globals one search reads after classification, gathered for a single comparison.
  int deep, tempo, extra, positive, negative, deep9;
  friend bool operator==(const Result&, const Result&) = default;
  // Lets a failing comparison print every field.
  friend std::ostream& operator<<(std::ostream& os, const Result& r) {
    return os << "deep " << r.deep << " tempo " << r.tempo << " extra " << r.extra << " filters " << r.positive
              << "/" << r.negative << " DEEP9 " << r.deep9;
  }
};

// n is the piece count the cell is chosen by, and own is the engine side's material passed to
// apply_time_class.
struct DepthCase {
  std::string go;
  GoColumn column;
  int n;
  bool turbo;
  float own;
  Result expected;
  friend void PrintTo(const DepthCase& c, std::ostream* os) {
    *os << c.go << " column " << static_cast<int>(c.column) << " n " << c.n << " turbo " << c.turbo;
  }
};

class GoDepthTable : public testing::TestWithParam<DepthCase> {};

// Presets of the search preparation: "Deep" 9, filters auto, extra evaluation on.
TEST_P(GoDepthTable, GivesDepthTimeAndSettings) {
  const DepthCase& c = GetParam();
  // The same presets as GoWait: depth 9, tempo 300000, filters 2, extra evaluation on, DEEP9 off.
  deepp = 9;
  deep = 9;
  tempo = 300000;
  EXTRA_EVAL = 1;
  Positive_filter = Negative_filter = 2;
  DEEP9 = 0;
  TURBO = c.turbo ? 1 : 0;
  in = c.go;
  const std::size_t value_at = own_time_value(true);
  const int k = time_class(value_at);
  // Every line in the table must classify: kNoClass would be -1 and apply_time_class would get no
  // valid class.
  ASSERT_GE(k, 0);
  apply_time_class(k, value_at, c.column, c.n, c.own);
  EXPECT_EQ((Result{deep, tempo, EXTRA_EVAL, Positive_filter, Negative_filter, DEEP9}), c.expected);
  // Restored so this parameter's turbo setting does not carry into later tests.
  TURBO = 1;
}

// The own-material value for cells that do not depend on it. GoWait presets both sides to the same
// 510.
constexpr float kStart = 510.0f;
using C = GoColumn;

// Within a class the piece count picks the depth: "go wtime 5000000" gives 11 at 20 pieces and 13
// with filters 3/3 at 19. Tempo follows the class: 10000000 for 8+, the value itself for 7/4-9 and
// five-character classes, 1000000, 200000 and 100000 for 7/1-3, 6/2 and 6/1. Outside 8+, each
// depth-13 cell here also sets both filters to 3.
INSTANTIATE_TEST_SUITE_P(
    Cells, GoDepthTable,
    testing::Values(
        // 8+: 13 everywhere.
        DepthCase{"go wtime 12345678 btime 1", C::kLowOff, 30, true, kStart, {13, 10000000, 1, 2, 2, 0}},
        DepthCase{"go wtime 12345678 btime 1", C::kExtreme, 0, false, kStart, {13, 10000000, 1, 2, 2, 0}},
        // 7/4-9 and 7/1-3.
        DepthCase{"go wtime 5000000", C::kExtreme, 20, true, kStart, {11, 5000000, 1, 2, 2, 0}},
        DepthCase{"go wtime 5000000", C::kExtreme, 19, true, kStart, {13, 5000000, 1, 3, 3, 0}},
        DepthCase{"go wtime 1234567 btime 1", C::kHighOn, 30, true, kStart, {9, 1000000, 1, 2, 2, 0}},
        DepthCase{"go wtime 1234567 btime 1", C::kHighOn, 19, true, kStart, {11, 1000000, 1, 2, 2, 0}},
        DepthCase{"go wtime 1234567 btime 1", C::kHighOn, 19, false, kStart, {9, 1000000, 1, 2, 2, 0}},
        DepthCase{"go wtime 3000000", C::kLowOff, 5, true, kStart, {13, 3000000, 1, 3, 3, 0}},
        // 6/3-9, medium on, turbo on: P with DEEP9 from 24 pieces, 9 from 14, 11 from 4, 13F below.
        DepthCase{"go wtime 300000 btime 300000", C::kMediumOn, 30, true, kStart, {9, 300000, 1, 2, 2, 1}},
        DepthCase{"go wtime 300000 btime 300000", C::kMediumOn, 24, true, kStart, {9, 300000, 1, 2, 2, 1}},
        DepthCase{"go wtime 300000 btime 300000", C::kMediumOn, 23, true, kStart, {9, 300000, 1, 2, 2, 0}},
        DepthCase{"go wtime 300000 btime 300000", C::kMediumOn, 14, true, kStart, {9, 300000, 1, 2, 2, 0}},
        DepthCase{"go wtime 300000 btime 300000", C::kMediumOn, 13, true, kStart, {11, 300000, 1, 2, 2, 0}},
        DepthCase{"go wtime 300000 btime 300000", C::kMediumOn, 4, true, kStart, {11, 300000, 1, 2, 2, 0}},
        DepthCase{"go wtime 300000 btime 300000", C::kMediumOn, 3, true, kStart, {13, 300000, 1, 3, 3, 0}},
        DepthCase{"go wtime 300000 btime 300000", C::kMediumOn, 23, false, kStart, {9, 300000, 1, 2, 2, 1}},
        DepthCase{"go wtime 300000 btime 300000", C::kMediumOn, 22, false, kStart, {9, 300000, 1, 2, 2, 0}},
        DepthCase{"go wtime 900000", C::kExtreme, 27, true, kStart, {9, 900000, 1, 2, 2, 0}},
        DepthCase{"go wtime 900000", C::kExtreme, 28, true, kStart, {9, 900000, 1, 2, 2, 1}},
        // The "off" columns: P without DEEP9, and 13F only with king and rook against a king.
        DepthCase{"go wtime 400000", C::kHighOff, 18, true, kStart, {9, 400000, 1, 2, 2, 0}},
        DepthCase{"go wtime 400000", C::kHighOff, 17, true, kStart, {9, 400000, 1, 2, 2, 0}},
        DepthCase{"go wtime 400000", C::kHighOff, 16, false, kStart, {9, 400000, 1, 2, 2, 0}},
        DepthCase{"go wtime 400000", C::kHighOff, 1, true, 160.0f, {13, 400000, 1, 3, 3, 0}},
        DepthCase{"go wtime 400000", C::kHighOff, 1, true, 200.0f, {11, 400000, 1, 2, 2, 0}},
        DepthCase{"go wtime 400000", C::kMediumOff, 7, true, kStart, {11, 400000, 1, 2, 2, 0}},
        DepthCase{"go wtime 400000", C::kMediumOff, 8, false, kStart, {9, 400000, 1, 2, 2, 0}},
        DepthCase{"go wtime 400000", C::kLowOff, 0, true, 160.0f, {13, 400000, 1, 3, 3, 0}},
        // 6/2: high off from the edge cases, and low off whose last cell has no 13.
        DepthCase{"go wtime 250000 btime 250000", C::kHighOff, 14, true, kStart, {7, 200000, 1, 2, 2, 0}},
        DepthCase{"go wtime 250000 btime 250000", C::kHighOff, 13, true, kStart, {9, 200000, 1, 2, 2, 0}},
        DepthCase{"go wtime 250000 btime 250000", C::kHighOff, 7, true, kStart, {11, 200000, 1, 2, 2, 0}},
        DepthCase{"go wtime 250000 btime 250000", C::kHighOff, 1, true, 160.0f, {13, 200000, 1, 3, 3, 0}},
        DepthCase{"go wtime 250000 btime 250000", C::kHighOff, 1, true, 200.0f, {11, 200000, 1, 2, 2, 0}},
        DepthCase{"go wtime 250000", C::kLowOff, 0, true, 160.0f, {11, 200000, 1, 2, 2, 0}},
        DepthCase{"go wtime 250000", C::kExtreme, 3, true, kStart, {13, 200000, 1, 3, 3, 0}},
        // 6/1.
        DepthCase{"go wtime 150000", C::kExtreme, 1, true, kStart, {13, 100000, 1, 3, 3, 0}},
        DepthCase{"go wtime 150000", C::kHighOn, 0, true, kStart, {11, 100000, 1, 2, 2, 0}},
        DepthCase{"go wtime 150000", C::kMediumOff, 10, true, kStart, {9, 100000, 1, 2, 2, 0}},
        DepthCase{"go wtime 150000", C::kLowOff, 6, true, kStart, {9, 100000, 1, 2, 2, 0}},
        DepthCase{"go wtime 150000", C::kLowOff, 2, true, kStart, {11, 100000, 1, 2, 2, 0}},
        // Five characters.
        DepthCase{"go wtime 60000 btime 60000", C::kMediumOn, 30, true, kStart, {7, 60000, 1, 2, 2, 0}},
        DepthCase{"go wtime 60000 btime 60000", C::kMediumOn, 2, true, kStart, {11, 60000, 1, 2, 2, 0}},
        DepthCase{"go wtime 30000", C::kHighOff, 1, true, kStart, {11, 30000, 1, 2, 2, 0}},
        DepthCase{"go wtime 40000", C::kExtreme, 11, true, kStart, {9, 40000, 1, 2, 2, 0}},
        DepthCase{"go wtime 20000", C::kHighOff, 1, true, kStart, {11, 20000, 0, 2, 2, 0}},
        DepthCase{"go wtime 20000", C::kExtreme, 17, true, kStart, {7, 20000, 0, 2, 2, 0}},
        // 5/1 leaves tempo at its preset and clears the extra evaluation.
        DepthCase{"go wtime 15000 btime 15000", C::kMediumOn, 30, true, kStart, {5, 300000, 0, 2, 2, 0}},
        DepthCase{"go wtime 15000 btime 15000", C::kExtreme, 9, true, kStart, {7, 300000, 0, 2, 2, 0}},
        // Four characters and fewer.
        DepthCase{"go wtime 5000", C::kExtreme, 5, true, kStart, {5, 300000, 0, 2, 2, 0}},
        DepthCase{"go wtime 5000", C::kLowOff, 2, true, kStart, {3, 300000, 0, 2, 2, 0}},
        DepthCase{"go btime 900 wtime 120000", C::kMediumOn, 30, true, kStart, {7, 100000, 1, 2, 2, 0}},
        DepthCase{"go wtime 900", C::kExtreme, 3, true, kStart, {3, 300000, 0, 2, 2, 0}},
        DepthCase{"go wtime 900", C::kLowOff, 2, true, kStart, {1, 300000, 0, 2, 2, 0}},
        DepthCase{"go wtime 90", C::kHighOn, 1, true, kStart, {1, 300000, 0, 2, 2, 0}},
        DepthCase{"go wtime 90", C::kHighOn, 2, true, kStart, {0, 300000, 0, 2, 2, 0}},
        DepthCase{"go wtime 9", C::kExtreme, 0, true, kStart, {0, 300000, 0, 2, 2, 0}}));

// At 30 pieces with medium on and turbo on, the cell is P with DEEP9. This shows P copies deepp, 5
// here, into deep instead of a fixed 9.
TEST(GoDepthTableOption, PTakesTheDeepOption) {
  deepp = 5;
  in = "go wtime 300000 btime 300000 winc 0 binc 0";
  apply_time_class(time_class(kFirstTimeValue), kFirstTimeValue, GoColumn::kMediumOn, 30, 510.0f);
  EXPECT_EQ(deep, 5);
  EXPECT_EQ(DEEP9, 1);
  // deepp goes back to the preset used by the other tests.
  deepp = 9;
}

class GoWait : public testing::Test {
 protected:
  // npecasb + npecasp = 30 and equal material, so a go line lands in the 30-piece cell of its
  // class.
  void SetUp() override {
    deepp = deep = 9;
    tempo = 300000;
    EXTRA_EVAL = 1;
    Positive_filter = Negative_filter = 2;
    DEEP9 = 0;
    npecasb = npecasp = 15;
    materialba = materialpa = 510.0f;
  }
};

TEST_F(GoWait, DropsEveryOtherLineButAnswersIsready) {
  OwnBook = 1;
  // go_wait answers each isready with readyok and drops every other line, a setoption and a
  // malformed line included, so OwnBook stays 1. It stops at the first go line and leaves the
  // isready after it unread.
  FeedInput input(
      "setoption name Own book value false\nposition startpos\nisready\nuci\n\nog\x01\nisready\n"
      "go wtime 60000 btime 60000\nisready\n");
  std::vector<std::string> out;
  bool go = false;
  out = output_of([&] { go = go_wait(GoColumn::kMediumOn, true); });
  EXPECT_TRUE(go);
  EXPECT_EQ(out, (std::vector<std::string>{"readyok", "readyok"}));
  // 60000 with medium on at 30 pieces is the table cell giving depth 7 and tempo 60000.
  EXPECT_EQ(deep, 7);
  EXPECT_EQ(tempo, 60000);
  EXPECT_EQ(OwnBook, 1);
  EXPECT_EQ(input.rest(), "isready\n");
}

TEST_F(GoWait, GoLineWithoutTimeValueEndsTheWaitWithThePresets) {
  for (const char* line : {"go infinite", "go", "go movetime 5000", "go depth 5", "go btime 05000 wtime 0"}) {
    // Presets are restored before each line, since a wait may change them.
    SetUp();
    FeedInput input(std::string(line) + "\n");
    // Played as Black, Black's value is read: "05000" has a leading 0 and gives kNoClass, so the
    // presets stay.
    EXPECT_TRUE(go_wait(GoColumn::kMediumOn, false)) << line;
    EXPECT_EQ((Result{deep, tempo, EXTRA_EVAL, Positive_filter, Negative_filter, DEEP9}),
              (Result{9, 300000, 1, 2, 2, 0}))
        << line;
  }
}

// Black with little time left against a full white clock: a 60 s clock
// would give depth 7, its own 900 ms gives depth 1.
TEST_F(GoWait, BlackPlansWithItsOwnClock) {
  FeedInput input("go wtime 60000 btime 900 winc 600 binc 600\n");
  // Black reads btime 900, three characters, so k3 gives depth 1 and the preset tempo is kept.
  EXPECT_TRUE(go_wait(GoColumn::kMediumOn, false));
  EXPECT_EQ(deep, 1);
  EXPECT_EQ(tempo, 300000);
  // Presets restored before the second wait.
  SetUp();
  FeedInput swapped("go wtime 900 btime 60000 winc 600 binc 600\n");
  // Now Black reads 60000, k5hi, which gives depth 7 and tempo 60000 as in the table cell.
  EXPECT_TRUE(go_wait(GoColumn::kMediumOn, false));
  EXPECT_EQ(deep, 7);
  EXPECT_EQ(tempo, 60000);
}

TEST_F(GoWait, QuitAndEndOfInputEndTheProgram) {
  FeedInput quit("isready \nquit\ngo wtime 1000\n");
  // quit ends the program even with a go line still waiting after it.
  EXPECT_FALSE(go_wait(GoColumn::kExtreme, true));
  FeedInput nothing("setoption name Deep value 3\n");
  EXPECT_FALSE(go_wait(GoColumn::kExtreme, true));
  // The setoption line before the end of input was dropped like any other line, so deepp keeps its
  // preset.
  EXPECT_EQ(deepp, 9);
}

TEST_F(GoWait, OwnMaterialOfTheEngineColourDecidesKingAndRook) {
  npecasb = 1;
  npecasp = 0;
  materialba = 160.0f;
  materialpa = 110.0f;
  FeedInput white("go wtime 250000 btime 250000\n");
  // One piece in all and own material 160 for White match the 6/2 high-off cell that gives 13.
  go_wait(GoColumn::kHighOff, true);
  EXPECT_EQ(deep, 13);
  SetUp();
  npecasb = 0;
  npecasp = 1;
  materialba = 110.0f;
  materialpa = 160.0f;
  FeedInput black("go wtime 250000 btime 250000\n");
  // With the material swapped and the engine playing Black, materialpa is the one read, so the
  // same cell is reached and the filters rise to 3.
  go_wait(GoColumn::kHighOff, false);
  EXPECT_EQ(deep, 13);
  EXPECT_EQ(Positive_filter, 3);
}

struct AfterWaitCase {
  // nonpawn_white and nonpawn_black go into MaterialCount; extra is the EXTRA_EVAL value at the
  // call.
  int deep_before, n, nonpawn_white, nonpawn_black, extra, deep_after;
};

TEST(GoAfterWait, PawnEndingsGetDeeperSearches) {
  // Traced cases: 11 at 8 pieces becomes 13, 9 at 12 or 16 pieces becomes 11, and 9 at 17 pieces
  // stays 9. A 2 on either side's count keeps 9, and extra 0 keeps 3.
  const AfterWaitCase cases[] = {
      {11, 8, 1, 1, 1, 13}, {3, 8, 1, 1, 0, 3},  {9, 12, 1, 1, 1, 11}, {9, 16, 1, 1, 1, 11},
      {9, 17, 1, 1, 1, 9},  {13, 2, 1, 1, 1, 13}, {9, 8, 2, 1, 1, 9},  {9, 8, 1, 2, 1, 9},
      {0, 0, 1, 1, 1, 13},
  };
  for (const AfterWaitCase& c : cases) {
    deep = c.deep_before;
    // n is split between the colours, e.g. 17 gives 8 White and 9 Black pieces.
    npecasb = c.n / 2;
    npecasp = c.n - c.n / 2;
    EXTRA_EVAL = static_cast<byte>(c.extra);
    after_wait(MaterialCount{c.nonpawn_white, c.nonpawn_black});
    EXPECT_EQ(deep, c.deep_after) << "deep " << c.deep_before << " n " << c.n;
  }
  // Restores the preset changed by the cases with extra 0.
  EXTRA_EVAL = 1;
}

}  // namespace
}  // namespace engine16
