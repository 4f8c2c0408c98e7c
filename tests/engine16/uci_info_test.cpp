// The info lines: the score text (mate numbers and centipawns), the final
// line of a search, and the root-move and speed lines of a searched root move.
#include <cstring>
#include <regex>
#include <string>

#include "plies/ply1.hpp"
#include "root/root_analysers.hpp"
#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using uci_fixture::output_of;

struct FinalCase {
  // ep is written to EP; deep is printed in the line as deep+1.
  float ep;
  int deep;
  std::string line;
  friend void PrintTo(const FinalCase& c, std::ostream* os) { *os << c.line; }
};

class UciFinalInfo : public testing::TestWithParam<FinalCase> {};

// The expected cp values fit trunc(EP)*10 plus 111 when deep is odd and minus 111 when deep is
// even: 12.7 at deep 9 gives 120+111 = 231, and at deep 8 gives 120-111 = 9.
TEST_P(UciFinalInfo, ReportsScoreDepthNodesAndMove) {
  EP = GetParam().ep;
  deep = GetParam().deep;
  nodes = 20000;
  // A to D are the move's four characters, printed as the pv "d1f7".
  A = 'd', B = '1', C = 'f', D = '7';
  // Both colours' final info members must print the identical line from the same globals.
  for (void (*info)() : {info_b, info_p}) {
    EXPECT_EQ(output_of(info), std::vector<std::string>{GetParam().line});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, UciFinalInfo,
    testing::Values(FinalCase{14300.0f, 9, "info score mate 1  depth 10 nodes 20000 pv d1f7"},
                    FinalCase{12100.0f, 9, "info score mate 2  depth 10 nodes 20000 pv d1f7"},
                    FinalCase{1100.0f, 4, "info score mate 7  depth 5 nodes 20000 pv d1f7"},
                    FinalCase{-13200.0f, 9, "info score mate -1  depth 10 nodes 20000 pv d1f7"},
                    FinalCase{-2200.0f, 8, "info score mate -6  depth 9 nodes 20000 pv d1f7"},
                    FinalCase{12.7f, 9, "info score cp 231 depth 10 nodes 20000 pv d1f7"},
                    FinalCase{12.7f, 8, "info score cp 9 depth 9 nodes 20000 pv d1f7"},
                    FinalCase{-3.9f, 8, "info score cp -141 depth 9 nodes 20000 pv d1f7"},
                    FinalCase{-3.9f, 7, "info score cp 81 depth 8 nodes 20000 pv d1f7"},
                    FinalCase{0.0f, 1, "info score cp 111 depth 2 nodes 20000 pv d1f7"},
                    FinalCase{0.0f, 0, "info score cp -111 depth 1 nodes 20000 pv d1f7"},
                    FinalCase{14299.5f, 13, "info score cp 143101 depth 14 nodes 20000 pv d1f7"},
                    FinalCase{-17.0f, 6, "info score cp -281 depth 7 nodes 20000 pv d1f7"},
                    FinalCase{-17.0f, 5, "info score cp -59 depth 6 nodes 20000 pv d1f7"}));

// Mate values step by 2200: from 14300 down to 1100 for mates 1 to 7, and from -13200 up to -2200
// for mates -1 to -6; a space follows the number.
TEST(UciScoreText, EveryMateValueAndItsMoves) {
  const std::pair<float, int> mates[] = {{14300, 1}, {12100, 2},  {9900, 3},   {7700, 4},   {5500, 5},
                                         {3300, 6},  {1100, 7},   {-13200, -1}, {-11000, -2}, {-8800, -3},
                                         {-6600, -4}, {-4400, -5}, {-2200, -6}};
  for (const auto& [value, moves] : mates) {
    EXPECT_EQ(score_text(value, 3), "info score mate " + std::to_string(moves) + " ");
    // Depth 99 still gives mate text, so mate values are matched before any depth range applies.
    EXPECT_EQ(score_text(value, 99), "info score mate " + std::to_string(moves) + " ");
  }
  // 1100.5 is not an exact mate value, so it falls to centipawns: truncation gives 1100, times 10
  // is 11000, plus 111 at odd deep 3 gives 11111.
  EXPECT_EQ(score_text(1100.5f, 3), "info score cp 11111");
  EXPECT_EQ(score_text(-1100.0f, 3), "info score cp -10889");  // the negated value is no mate value
  // With deep at 14 or -1 a non-mate value yields an empty string; deep 0 and 13 still give text
  // in the final-info cases.
  EXPECT_EQ(score_text(5.0f, 14), "");
  EXPECT_EQ(score_text(5.0f, -1), "");
}

class UciRootMoveInfo : public testing::Test {
 protected:
  void SetUp() override {
    // The blank fill makes every ply the test does not set print as spaces.
    std::memset(pv_text, ' ', sizeof pv_text);
    const char* pv[] = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6"};
    for (int k = 0; k < 8; ++k) std::memcpy(pv_text[k], pv[k], 4);
    beta1 = 6.25f;
    deep = 8;
    // The expectations take the depth field from nd (nd 8 prints depth 9) and the score from deep:
    // for beta1 6.25 at deep 8 that is 60-111 = -51.
    nd = 8;
    curr = 3;
    nodes = 48211;
    HASHf = 1;
    FULL_inf = 1;
    materialflot0 = 0.0f;
    FULL3 = FULL4 = FULL5 = 0;
    inc3b = 120, inc4p = 240, inc5b = 30;   // white-root chain: (390) / 30 = 13
    inc3p = 10, inc4b = 10, inc5p = 9;      // black-root chain: 29 / 30 = 0
    // Starting the clock a second back makes the printed time at least 1000 ms, which the speed
    // check relies on.
    inicio = clock_ms() - 1000;
  }

  // Runs the member and returns its lines, the time field replaced by T; the
  // speed line is checked against the time and node count printed.
  std::vector<std::string> lines(void (*member)()) {
    // The speed line is taken as the last line because it is printed even when the root-move line
    // is left out.
    std::vector<std::string> out = output_of(member);
    EXPECT_FALSE(out.empty());
    const std::string speed = out.back();
    out.pop_back();
    std::smatch m;
    // When a root-move line exists, its time field gives the elapsed ms, and nps must equal nodes
    // / elapsed * 1000 in integer arithmetic, e.g. 48211 / 1000 * 1000 = 48000; with no such line,
    // only the 000 ending is checked.
    if (!out.empty() && std::regex_search(out[0], m, std::regex(" time (\\d+) "))) {
      const long long elapsed = std::stoll(m[1]);
      EXPECT_GE(elapsed, 1000);
      EXPECT_EQ(speed, "info nps " + std::to_string(nodes / elapsed * 1000));
    } else {
      EXPECT_TRUE(std::regex_match(speed, std::regex("info nps \\d*000"))) << speed;
    }
    // Masks the time so that the expected strings do not depend on how long the test ran.
    for (std::string& line : out) line = std::regex_replace(line, std::regex(" time \\d+ "), " time T ");
    return out;
  }
};

TEST_F(UciRootMoveInfo, FullLineWithHashfullOfTheChain) {
  EXPECT_EQ(lines(info_b_deept),
            std::vector<std::string>{"info score cp -51 depth 9 currmove e2e4 currmovenumber 3 nodes 48211 time T "
                                     "hashfull 13 pv e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6"});
  EXPECT_EQ(lines(info_p_deept),
            std::vector<std::string>{"info score cp -51 depth 9 currmove e2e4 currmovenumber 3 nodes 48211 time T "
                                     "hashfull 0 pv e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6"});
  // With all three full flags set, the field reads 1000 whatever the cursors hold.
  FULL3 = FULL4 = FULL5 = 1;
  EXPECT_NE(lines(info_p_deept)[0].find(" hashfull 1000 pv "), std::string::npos);
}

TEST_F(UciRootMoveInfo, NoHashfullFieldWithoutDeepMemory) {
  HASHf = 0;
  EXPECT_EQ(lines(info_b_deept)[0],
            "info score cp -51 depth 9 currmove e2e4 currmovenumber 3 nodes 48211 time T "
            "pv e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6");
}

// Only ply 0 is set and nd is 1, so each of the seven remaining plies prints as five spaces; depth
// 2 is nd+1, and the score uses deep 5: -170+111 = -59.
TEST_F(UciRootMoveInfo, UnreachedPliesPrintBlanks) {
  std::memset(pv_text, ' ', sizeof pv_text);
  std::memcpy(pv_text[0], "a2a3", 4);
  beta1 = -17.0f;
  nd = 1;
  deep = 5;
  HASHf = 0;
  EXPECT_EQ(lines(info_b_deept)[0],
            "info score cp -59 depth 2 currmove a2a3 currmovenumber 3 nodes 48211 time T pv a2a3" +
                std::string(7 * 5, ' '));
}

struct LowLineCase {
  float beta1;
  int deep;
  bool full_info;
  std::string score;  // empty: the root-move line is left out
  friend void PrintTo(const LowLineCase& c, std::ostream* os) {
    *os << "beta1 " << c.beta1 << " deep " << c.deep << " full info " << c.full_info;
  }
};

// Reuses the root-move fixture's SetUp and lines() helper, adding the case parameters.
class UciRootMoveLowLines : public UciRootMoveInfo, public testing::WithParamInterface<LowLineCase> {};

// The left-out test compares the untruncated beta1*10 ± 111 with the threshold, while the printed
// cp uses the truncated value: 6.25 prints -51 but compares -48.5.
TEST_P(UciRootMoveLowLines, FullInfoOffLeavesOutLinesBelowTheMaterialMargin) {
  materialflot0 = 10.0f;  // threshold 10 * 10 - 150 = -50
  beta1 = GetParam().beta1;
  deep = GetParam().deep;
  FULL_inf = GetParam().full_info ? 1 : 0;
  const auto out = lines(info_b_deept);
  if (GetParam().score.empty()) {
    // Empty output here also means lines() found no time field and checked only the shape of the
    // speed line.
    EXPECT_TRUE(out.empty());
  } else {
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].substr(0, out[0].find(" depth")), GetParam().score);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UciRootMoveLowLines,
    testing::Values(LowLineCase{6.0f, 8, false, ""},                           // -51 < -50
                    LowLineCase{6.25f, 8, false, "info score cp -51"},         // -48.5 is not
                    LowLineCase{6.0f, 8, true, "info score cp -51"},
                    LowLineCase{-16.1f, 7, false, ""},                         // -50.0000038 < -50
                    LowLineCase{-16.1f, 7, true, "info score cp -49"},
                    LowLineCase{-16.5f, 7, false, ""},
                    LowLineCase{-15.5f, 7, false, "info score cp -39"},        // -44 is not below -50
                    LowLineCase{-0.5f, 9, false, "info score cp 111"},
                    LowLineCase{-12.7f, 11, true, "info score cp -9"},
                    LowLineCase{-13200.0f, 8, false, "info score mate -1 "},   // mates are never left out
                    LowLineCase{5.0f, 12, true, "info score cp -61"},
                    LowLineCase{5.0f, 13, true, "info score cp 161"},
                    LowLineCase{5.0f, 14, true, ""}));                         // no score text past 13

}  // namespace
}  // namespace engine16
