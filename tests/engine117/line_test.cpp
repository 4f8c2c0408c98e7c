// The look-ahead line: pair update, final rescale, and whole lines played
// from real positions.
#include <cmath>
#include <iostream>
#include <sstream>

#include "position_fixture.hpp"

namespace engine117_test {
namespace {

// State of the generator whose next draw is r.
std::uint32_t state_drawing(int r) {
  // state_drawing relies on the generator step x to 1103515245·x + 12345 modulo 2^32, with rand15
  // returning bits 16 to 30 of the new state, which the test below checks; inverting the
  // multiplier yields the state just before a wanted draw.
  std::uint32_t inverse = 1103515245u;  // Newton's iteration for the inverse modulo 2^32
  // An odd number is its own inverse modulo 8, and each Newton step doubles the correct low bits
  // (3, 6, 12, 24, 48), so five steps cover all 32.
  for (int i = 0; i < 5; ++i) inverse *= 2u - 1103515245u * inverse;
  // With r in 0 to 32767, bits 16 to 30 of this state hold r and bit 31 is clear, so the draw
  // taken from it is exactly r.
  const std::uint32_t next = static_cast<std::uint32_t>(r) << 16;
  // Subtracting the increment and multiplying by the inverse undoes one step; unsigned wrap-around
  // keeps the arithmetic modulo 2^32.
  return (next - 12345u) * inverse;
}

// Accepts only a bare from-to pair such as g1f3; a fifth character or a letter off the board
// fails.
bool is_move(const std::string& g) {
  return g.size() == 4 && g[0] >= 'a' && g[0] <= 'h' && g[1] >= '1' && g[1] <= '8' && g[2] >= 'a' && g[2] <= 'h' &&
         g[3] >= '1' && g[3] <= '8';
}

// A look-ahead info line of the given depth whose pv holds the candidate e2e4,
// `filled` replies and blank groups up to eighteen reply slots.
::testing::AssertionResult look_ahead_line(const std::string& line, int depth, int filled) {
  std::istringstream words(line);
  std::string info, score, cp, depth_word, nodes_word, pv;
  long long value = 0, depth_value = 0, node_count = 0;
  // Fields are read in a fixed order, so a missing or misplaced word leaves a string or number
  // unmatched and the check below fails.
  words >> info >> score >> cp >> value >> depth_word >> depth_value >> nodes_word >> node_count >> pv;
  if (info != "info" || score != "score" || cp != "cp" || depth_word != "depth" || nodes_word != "nodes" ||
      pv != "pv" || depth_value != depth || node_count <= 0)
    return ::testing::AssertionFailure() << "bad fields: " << line;
  const std::size_t at = line.find(" pv ") + 4;
  const std::string groups = line.substr(at);
  // The pv is the four-letter candidate followed by 18 five-character groups, each a space and a
  // move or five spaces: 94 characters, so the line may end in spaces.
  if (groups.size() != 4 + 18 * 5) return ::testing::AssertionFailure() << "not 19 groups: " << line;
  if (groups.substr(0, 4) != "e2e4") return ::testing::AssertionFailure() << "candidate: " << line;
  for (int k = 1; k <= 18; ++k) {
    const std::string g = groups.substr(4 + (k - 1) * 5, 5);
    // Groups 1 to filled must hold moves and every later group must be blank, so a move after a
    // blank slot fails too.
    const bool ok = g[0] == ' ' && (k <= filled ? is_move(g.substr(1)) : g == "     ");
    if (!ok) return ::testing::AssertionFailure() << "group " << k << ": " << line;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(Engine117, GeneratorIsFixedAndFifteenBits) {
  rand_next = 1;
  // Seed 1 gives 16838 and then 5758, which pins the multiplier, the increment and the bits taken.
  EXPECT_EQ(rand15(), 16838);
  EXPECT_EQ(rand15(), 5758);
  // 0 and 32767 are the two ends of the 15-bit range.
  for (int r : {0, 9, 32767}) {
    rand_next = state_drawing(r);
    EXPECT_EQ(rand15(), r);
  }
}

TEST_F(Engine117, PairUpdate) {
  // deep_pair_update multiplies EPd by the ratio of its two values raised to an exponent set by nd
  // and factor; for example 8/1 to the power 1/3 gives 2 at pair 1.
  EPd = 3.5;
  nd = 1;
  // A ratio of 1 leaves EPd at exactly 3.5, whatever the exponent.
  deep_pair_update(7.25, 7.25);
  EXPECT_EQ(EPd, 3.5) << "equal values leave the multiplier unchanged";
  EPd = 1.0;
  deep_pair_update(8.0, 1.0);
  EXPECT_NEAR(EPd, 2.0, 1e-15) << "exponent 1/3 at pair 1 with Deep factor 1";
  EPd = 1.0;
  nd = 9;
  factor = 9.0;
  // 2^83 to the power 1/83 is 2 only up to rounding, hence the looser bound.
  deep_pair_update(std::ldexp(1.0, 83), 1.0);
  EXPECT_NEAR(EPd, 2.0, 1e-14) << "exponent 1/83 at pair 9 with Deep factor 9";
  EPd = 1.0;
  // nd and factor go back to 1, so the last two cases use the 1/3 exponent.
  nd = 1;
  factor = 1.0;
  // A ratio of -1 under a fractional power gives NaN.
  deep_pair_update(-1.0, 1.0);
  EXPECT_TRUE(std::isnan(EPd)) << "values of opposite signs";
  EPd = 1.0;
  // A zero second value makes the ratio infinite.
  deep_pair_update(1.0, 0.0);
  EXPECT_TRUE(std::isinf(EPd));
}

TEST_F(Engine117, FinalRescale) {
  struct Case {
    const char* name;
    int pair;
    bool s1, s2, e1, e2, sm, em;
    double expected;
  };
  // Each case starts from EP 2 and EPd 1.5, so a plain line gives 3. The opponent-without-reply
  // flag scales that by a factor that shrinks with the pair, is equal at pairs 4 and 5 and is 1 by
  // pair 7. The own-side flag makes EP 0.
  const Case cases[] = {
      {"full line", 3, false, false, false, false, false, false, 2.0 * 1.5},
      {"opponent without reply at pair 1", 1, true, false, false, false, true, false, 1.2589254117941673e20 * 3.0},
      {"opponent without reply at pair 2", 2, false, true, false, false, true, false, 1.174618943088019e5 * 3.0},
      {"opponent without reply at pair 3", 3, false, false, false, false, true, false, 1.1161231740339044 * 3.0},
      {"opponent without reply at pair 4", 4, false, false, false, false, true, false, 1.0717734625362931 * 3.0},
      {"opponent without reply at pair 5", 5, false, false, false, false, true, false, 1.0717734625362931 * 3.0},
      {"opponent without reply at pair 7", 7, false, false, false, false, true, false, 3.0},
      {"own side without reply at pair 1", 1, false, false, true, false, false, true, 0.0},
      {"own side without reply at pair 2", 2, false, false, false, true, false, true, 0.0},
      {"own side without reply at pair 4", 4, false, false, false, false, false, true, 0.0},
  };
  for (const Case& k : cases) {
    EP = 2.0;
    EPd = 1.5;
    nd = k.pair;
    // All four XEQUEMATE flags are set in every case, so none carries over from the case before.
    XEQUEMATEs1 = k.s1;
    XEQUEMATEs2 = k.s2;
    XEQUEMATEe1 = k.e1;
    XEQUEMATEe2 = k.e2;
    deep_rescale(k.sm, k.em);
    EXPECT_DOUBLE_EQ(EP, k.expected) << k.name;
  }
  // Cleared so the random-factor runs below get no mate scaling.
  XEQUEMATEs1 = XEQUEMATEs2 = XEQUEMATEe1 = XEQUEMATEe2 = false;
  // The random factor: log10(r + 1)^0.1, 1 at r = 9 and 0 at r = 0.
  randf = true;
  for (int r : {9, 0, 32767}) {
    // deep_rescale draws once, and the state is set so that this draw is r.
    rand_next = state_drawing(r);
    EP = 2.0;
    EPd = 1.5;
    deep_rescale(false, false);
    // At r = 9, log10(10) is 1 and so is the factor; at r = 0, log10(1) is 0 and so is the factor.
    const double expected = r == 0 ? 0.0 : 3.0 * std::pow(std::log10(r + 1.0), 0.1);
    EXPECT_NEAR(EP, expected, 1e-12) << r;
    if (r == 9) {
      // At r = 9, EP must be exactly 3, not just within the tolerance.
      EXPECT_EQ(EP, 3.0);
    }
  }
}

TEST_F(Engine117, LineOffLeavesTheScore) {
  // Style 0 turns DEEPf off, style 1 sets neither line style and style 2 sets both; in none of
  // them may deep_b play a line.
  for (int style = 0; style < 3; ++style) {
    // The game is rebuilt on each pass, and deep_b must leave it exactly as it was.
    play({"e2e4", "e7e5"});
    DEEPf = style != 0;
    DEEPnormal = style == 2;
    DEEPpositive = style == 2;  // both set: no line either
    EP = 4.5;
    Mat before;
    std::memcpy(before, tab.matriz, sizeof(Mat));
    CaptureOutput out;
    // The candidate is g1f3: file 7, rank 1 to file 6, rank 3.
    deep_b(7, 1, 6, 3);
    EXPECT_EQ(EP, 4.5);
    EXPECT_EQ(EPd, 1.0);
    EXPECT_FALSE(deeppromo);
    EXPECT_EQ(out.text(), "");
    // The board snapshot taken before the call must match byte for byte.
    EXPECT_EQ(std::memcmp(before, tab.matriz, sizeof(Mat)), 0);
  }
}

TEST_F(Engine117, MateInOneEndsTheLineAtOnce) {
  for (bool normal : {false, true}) {
    DEEPnormal = normal;
    DEEPpositive = !normal;
    // White Kg6 and Ra1 against kh8: Ra1-a8 mates at once.
    place({"Kg6", "Ra1", "kh8"});
    joga_com_b = true;
    // EP, E, X and a to d get marked values, so the checks below show that deep_b puts the root
    // state back.
    EP = 2.0;
    E = 5.0;
    X = false;
    a = 1, b = 2, c = 3, d = 4;
    CaptureOutput out;
    // a1a8 is the mating candidate; no reply exists, so no pair completes and nothing is printed.
    deep_b(1, 1, 1, 8);
    EXPECT_EQ(out.text(), "") << "no pair was completed";
    EXPECT_TRUE(XEQUEMATEs1);
    EXPECT_EQ(nd, 1);
    // The expected value repeats the rounding order. The long double product 2 × 10^0.1 is rounded
    // to double, then scaled by 1e20 in long double and rounded again, which the exact check
    // needs.
    const double expected =
        static_cast<double>(static_cast<long double>(static_cast<double>(
                                static_cast<long double>(2.0) * powl(10.0L, static_cast<long double>(0.1)))) *
                            1e20L);
    EXPECT_EQ(EP, expected);
    // Within four ulps it equals the pair-1 factor of FinalRescale.
    EXPECT_DOUBLE_EQ(EP, 2.0 * 1.2589254117941673e20);
    EXPECT_EQ(Ap[1], ' ');
    EXPECT_EQ(Ab[1], ' ');
    // The root state is back.
    EXPECT_EQ(at(tab.matriz, "a1"), torre);
    EXPECT_EQ(at(tab.matriz, "a8"), livre);
    EXPECT_EQ(E, 5.0);
    EXPECT_FALSE(X);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(d, 4);
    EXPECT_TRUE(joga_com_b);
  }
}

TEST_F(Engine117, FullLinesPrintOneInfoLinePerPair) {
  struct Case {
    bool normal;
    int depth;
  };
  // Both styles are run at depths 1 and 2 from the start position, with candidate e2e4.
  const Case cases[] = {{true, 1}, {false, 1}, {true, 2}, {false, 2}};
  for (const Case& k : cases) {
    DEEPnormal = k.normal;
    DEEPpositive = !k.normal;
    deep = k.depth;
    reset_game();
    joga_com_b = true;
    // nodes starts at 0, so the check below proves that the line counted nodes.
    nodes = 0;
    EP = 1.0;
    Mat before;
    std::memcpy(before, tab.matriz, sizeof(Mat));
    CaptureOutput out;
    deep_b(5, 2, 5, 4);
    std::istringstream lines(out.text());
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // ASSERT ends the case on a wrong count, so all[pair - 1] stays in range.
    ASSERT_EQ(static_cast<int>(all.size()), k.depth);
    // Normal style: the candidate counts in the depth and both sides reply in
    // every pair; positive style: pair 1 is the candidate and one reply.
    for (int pair = 1; pair <= k.depth; ++pair) {
      // For example, at pair 2 the normal style shows depth 5 with 4 replies, and the positive
      // style shows depth 4 with 3.
      const int depth = k.normal ? 2 * pair + 1 : 2 * pair;
      const int filled = k.normal ? 2 * pair : 2 * pair - 1;
      EXPECT_TRUE(look_ahead_line(all[pair - 1], depth, filled));
    }
    // nd ends one past the last pair played.
    EXPECT_EQ(nd, k.depth + 1);
    EXPECT_GT(nodes, 0);
    EXPECT_EQ(std::memcmp(before, tab.matriz, sizeof(Mat)), 0);
    // e2e4 is a two-step move on file 5.
    EXPECT_FALSE(pbx[5]) << "the two-step flags of the line are gone";
    EXPECT_TRUE(std::isfinite(EP));
  }
}

}  // namespace
}  // namespace engine117_test
