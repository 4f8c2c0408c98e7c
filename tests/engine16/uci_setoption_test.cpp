// The setoption probes: every option with every listed value, values outside
// the list, malformed lines, and the two buttons.
#include <algorithm>
#include <map>
#include <string>

#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using Snapshot = std::map<std::string, double>;

// Before any setoption line: the advertised defaults, except the two filter
// levels, which start at 100.0 where the default level 5 would set 90.0.
TEST(UciOptions, StartValues) {
  EXPECT_EQ(CPU, 2);
  EXPECT_EQ(deepp, 9);
  EXPECT_EQ(TURBO, 1);
  EXPECT_EQ(Positive_filterp, 2);
  EXPECT_EQ(positfilter, 100.0f);
  EXPECT_EQ(Negative_filterp, 2);
  EXPECT_EQ(negatfilter, 100.0f);
  EXPECT_EQ(VERTICAL_filt, 1);
  EXPECT_EQ(Temperamento, 3);
  EXPECT_EQ(EXTRA_EVALL, 1);
  EXPECT_EQ(extradef, 1);
  EXPECT_EQ(OwnBook, 1);
  EXPECT_EQ(FULL_inf, 1);
}

// Integer and float globals all convert to double, so one map comparison covers them and a failure
// names each differing global; the listed float values convert exactly.
Snapshot snapshot() {
  return {{"CPU", CPU},
          {"deepp", deepp},
          {"deep", deep},
          {"TURBO", TURBO},
          {"Positive_filterp", Positive_filterp},
          {"Positive_filter", Positive_filter},
          {"positfilter", positfilter},
          {"Negative_filterp", Negative_filterp},
          {"Negative_filter", Negative_filter},
          {"negatfilter", negatfilter},
          {"VERTICAL_filt", VERTICAL_filt},
          {"Temperamento", Temperamento},
          {"agres", agres},
          {"agresprxrei", agresprxrei},
          {"agreschrei", agreschrei},
          {"emp", emp},
          {"matrix", matrix},
          {"EXTRA_EVALL", EXTRA_EVALL},
          {"EXTRA_EVAL", EXTRA_EVAL},
          {"extradef", extradef},
          {"OwnBook", OwnBook},
          {"HASH1", HASH1},
          {"HASHf", HASHf},
          {"FULL_inf", FULL_inf}};
}

// Every option global at a value that no probe writes, so that any write shows.
void set_sentinels() {
  // No listed case expects any of these values, so a global that still holds its sentinel was not
  // written.
  CPU = deepp = deep = Positive_filterp = Positive_filter = Negative_filterp = Negative_filter = -99;
  Temperamento = agres = agresprxrei = agreschrei = emp = matrix = -99;
  positfilter = negatfilter = -1.5f;
  TURBO = VERTICAL_filt = EXTRA_EVALL = EXTRA_EVAL = extradef = OwnBook = HASH1 = HASHf = FULL_inf = 77;
}

struct Case {
  std::string line;
  Snapshot changes;  // the globals the line sets, with their new values
  // Cuts the line to 60 characters so that the 5000-character malformed case stays readable in
  // test output.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.line.substr(0, 60) << '"'; }
};

class SetoptionProbe : public testing::TestWithParam<Case> {};

// The expected map is the full sentinel snapshot with only the case's changes overlaid, so a probe
// that writes any other global, or misses a listed change, fails.
TEST_P(SetoptionProbe, WritesExactlyTheGlobalsOfItsOptionAndValue) {
  set_sentinels();
  Snapshot expected = snapshot();
  for (const auto& [name, value] : GetParam().changes) expected[name] = value;
  in = GetParam().line;
  // apply_setoption takes its line from the global in, so in must be set before the call.
  apply_setoption();
  EXPECT_EQ(snapshot(), expected) << GetParam().line;
}

// Every well-formed case starts with this exact prefix, single-spaced and capitalised as shown;
// the malformed cases vary it.
const std::string kSet = "setoption name ";

// Values worth noting: "Deep value 12" gives 1, "tru" still sets TURBO while "True" and "1" are
// rejected, level 2 maps to 33 and level 3 to 32, check attack 9 gives 10, Confidence 0, 5 and 9
// give -7, -17 and -25, and Deep sets both deep and deepp.
INSTANTIATE_TEST_SUITE_P(
    EveryValue, SetoptionProbe,
    testing::Values(
        Case{kSet + "CPU power level value extreme", {{"CPU", 5}}},
        Case{kSet + "CPU power level value high", {{"CPU", 1}}},
        Case{kSet + "CPU power level value medium", {{"CPU", 2}}},
        Case{kSet + "CPU power level value low", {{"CPU", 3}}},
        Case{kSet + "CPU power level value fixed deep", {{"CPU", 0}}},
        Case{kSet + "Deep value 0", {{"deep", 0}, {"deepp", 0}}},
        Case{kSet + "Deep value 5", {{"deep", 5}, {"deepp", 5}}},
        Case{kSet + "Deep value 9", {{"deep", 9}, {"deepp", 9}}},
        Case{kSet + "Deep value 12", {{"deep", 1}, {"deepp", 1}}},  // only the first digit is read
        Case{kSet + "Turbo search value true", {{"TURBO", 1}}},
        Case{kSet + "Turbo search value false", {{"TURBO", 0}}},
        Case{kSet + "Turbo search value tru", {{"TURBO", 1}}},
        Case{kSet + "Positive float filter value off", {{"Positive_filterp", 0}, {"Positive_filter", 0}}},
        Case{kSet + "Positive float filter value full", {{"Positive_filterp", 3}, {"Positive_filter", 3}}},
        Case{kSet + "Positive float filter value auto", {{"Positive_filterp", 2}, {"Positive_filter", 2}}},
        Case{kSet + "Positive float filter value manual", {{"Positive_filterp", 1}, {"Positive_filter", 1}}},
        Case{kSet + "Positive float filter level value 0", {{"positfilter", 0.0}}},
        Case{kSet + "Positive float filter level value 1", {{"positfilter", 10.0}}},
        Case{kSet + "Positive float filter level value 2", {{"positfilter", 33.0}}},
        Case{kSet + "Positive float filter level value 3", {{"positfilter", 32.0}}},
        Case{kSet + "Positive float filter level value 4", {{"positfilter", 50.0}}},
        Case{kSet + "Positive float filter level value 5", {{"positfilter", 90.0}}},
        Case{kSet + "Positive float filter level value 6", {{"positfilter", 110.0}}},
        Case{kSet + "Negative float filter value off", {{"Negative_filterp", 0}, {"Negative_filter", 0}}},
        Case{kSet + "Negative float filter value full", {{"Negative_filterp", 3}, {"Negative_filter", 3}}},
        Case{kSet + "Negative float filter value auto", {{"Negative_filterp", 2}, {"Negative_filter", 2}}},
        Case{kSet + "Negative float filter value manual", {{"Negative_filterp", 1}, {"Negative_filter", 1}}},
        Case{kSet + "Negative float filter level value 0", {{"negatfilter", 0.0}}},
        Case{kSet + "Negative float filter level value 2", {{"negatfilter", 33.0}}},
        Case{kSet + "Negative float filter level value 3", {{"negatfilter", 32.0}}},
        Case{kSet + "Negative float filter level value 6", {{"negatfilter", 110.0}}},
        Case{kSet + "Vertical filter value true", {{"VERTICAL_filt", 1}}},
        Case{kSet + "Vertical filter value false", {{"VERTICAL_filt", 0}}},
        Case{kSet + "Temperament value dynamic", {{"Temperamento", 3}}},
        Case{kSet + "Temperament value consistent", {{"Temperamento", 2}}},
        Case{kSet + "Temperament value positional", {{"Temperamento", 1}}},
        Case{kSet + "Aggressiveness value 0", {{"agres", 0}}},
        Case{kSet + "Aggressiveness value 5", {{"agres", 5}}},
        Case{kSet + "Attack to King proximity value 0", {{"agresprxrei", 0}}},
        Case{kSet + "Attack to King proximity value 5", {{"agresprxrei", 5}}},
        Case{kSet + "Attack by check to King value 0", {{"agreschrei", 0}}},
        Case{kSet + "Attack by check to King value 8", {{"agreschrei", 8}}},
        Case{kSet + "Attack by check to King value 9", {{"agreschrei", 10}}},
        Case{kSet + "Confidence value 0", {{"emp", -7}}},
        Case{kSet + "Confidence value 5", {{"emp", -17}}},
        Case{kSet + "Confidence value 9", {{"emp", -25}}},
        // Meets the gates of the level probe as well, whose value position lies
        // past the end of this line.
        Case{kSet + "Positional matrices value true", {{"matrix", 1}}},
        Case{kSet + "Positional matrices value false", {{"matrix", 0}}},
        Case{kSet + "Extra evaluation value true", {{"EXTRA_EVALL", 1}, {"EXTRA_EVAL", 1}}},
        Case{kSet + "Extra evaluation value false", {{"EXTRA_EVALL", 0}, {"EXTRA_EVAL", 0}}},
        Case{kSet + "Extra definition value true", {{"extradef", 1}}},
        Case{kSet + "Extra definition value false", {{"extradef", 0}}},
        Case{kSet + "Own book value true", {{"OwnBook", 1}}},
        Case{kSet + "Own book value false", {{"OwnBook", 0}}},
        Case{kSet + "Memory value true", {{"HASH1", 1}}},
        Case{kSet + "Memory value false", {{"HASH1", 0}}},
        Case{kSet + "Deep memory value true", {{"HASHf", 1}}},
        Case{kSet + "Deep memory value false", {{"HASHf", 0}}},
        Case{kSet + "Full info value true", {{"FULL_inf", 1}}},
        Case{kSet + "Full info value false", {{"FULL_inf", 0}}},
        Case{kSet + "Deep value 7 ", {{"deep", 7}, {"deepp", 7}}}));

// Matching is case-sensitive and limited to the listed words and ranges: "Extreme", "True", level
// 7, proximity 6 and Deep -1 all leave every global untouched.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheList, SetoptionProbe,
    testing::Values(Case{kSet + "CPU power level value Extreme", {}}, Case{kSet + "CPU power level value x", {}},
                    Case{kSet + "Deep value x", {}}, Case{kSet + "Deep value -1", {}},
                    Case{kSet + "Turbo search value True", {}}, Case{kSet + "Turbo search value 1", {}},
                    Case{kSet + "Positive float filter value none", {}},
                    Case{kSet + "Positive float filter level value 7", {}},
                    Case{kSet + "Negative float filter level value 9", {}},
                    Case{kSet + "Temperament value wild", {}}, Case{kSet + "Aggressiveness value 7", {}},
                    Case{kSet + "Attack to King proximity value 6", {}}, Case{kSet + "Confidence value a", {}},
                    Case{kSet + "Own book value yes", {}}, Case{kSet + "Memory value on", {}},
                    Case{kSet + "Full info value 0", {}}));

// Lines that are empty, stop before the value, change a word's case, double or lead with a space,
// belong to other commands, or are 5000 copies of one letter must write nothing.
INSTANTIATE_TEST_SUITE_P(
    MalformedLines, SetoptionProbe,
    testing::Values(Case{"", {}}, Case{"setoption", {}}, Case{kSet + "Deep", {}}, Case{kSet + "Deep value", {}},
                    Case{kSet + "Deep value ", {}}, Case{kSet + "deep value 5", {}},
                    Case{kSet + "Deep  value 5", {}}, Case{"setoption name  Deep value 5", {}},
                    Case{" setoption name Deep value 5", {}}, Case{"setoption Name Deep value 5", {}},
                    Case{"isready", {}}, Case{"position startpos", {}}, Case{"go wtime 1000", {}},
                    Case{std::string(5000, 's'), {}}));

// Plants non-empty values at the first, last and middle slots of the tables, plus the cursors and
// flags, so both what the buttons clear and what they leave are visible.
class SetoptionButtons : public testing::Test {
 protected:
  void SetUp() override {
    hashtable1b[0][0] = 5;
    // kSlots1 - 1 and 63 reach the last key of the table, so a clear that stopped short of the end
    // would leave it.
    hashtable1p[kSlots1 - 1][63] = -7;
    Hashtable1b[5][2] = 3.0f;
    Hashtable1p[0][0] = 0.0f;
    hashtable3b[9][9] = 10;
    // kSlotsDeep - 1 likewise reaches the last slot of a deep table.
    hashtable5p[kSlotsDeep - 1][0] = -110;
    Hashtable4b[100][3] = 2.5f;
    Hashtable5b[0][4] = 0.0f;
    inc1b = 17;
    inc1p = 3;
    inc3b = inc3p = inc4b = inc4p = inc5b = inc5p = 42;
    FULL3 = 1;
    FULL4 = 0;
    FULL5 = 1;
    HASH1 = 0;
    HASHf = 0;
  }
};

// Slots and Floats are deduced from the array extents, so one helper checks tables of either size;
// key rows are always 64 wide.
template <int Slots, int Floats>
bool emptied(const signed char (&keys)[Slots][64], const float (&records)[Slots][Floats]) {
  const signed char* k = &keys[0][0];
  const float* f = &records[0][0];
  // An emptied table has every key byte at 1 and every float at 1.0f, not zero.
  return std::all_of(k, k + Slots * 64, [](signed char x) { return x == 1; }) &&
         std::all_of(f, f + Slots * Floats, [](float x) { return x == 1.0f; });
}

// Both a bare button line and one with a value suffix must act the same way.
TEST_F(SetoptionButtons, ClearMemoryEmptiesBothLevelOneTablesWhateverFollowsTheName) {
  for (const char* line : {"setoption name Clear memory", "setoption name Clear memory value whatever"}) {
    // SetUp is rerun by hand so the second line starts again from planted values, since the first
    // line already emptied the tables.
    SetUp();
    in = line;
    apply_setoption();
    EXPECT_TRUE(emptied(hashtable1b, Hashtable1b)) << line;
    EXPECT_TRUE(emptied(hashtable1p, Hashtable1p)) << line;
    EXPECT_EQ(inc1b, 0);
    EXPECT_EQ(inc1p, 0);
    EXPECT_EQ(HASH1, 0);  // the button acts while "Memory" is off and leaves it off
    EXPECT_EQ(hashtable3b[9][9], 10);  // deep tables untouched
    EXPECT_EQ(inc3b, 42);
  }
}

// The deep button clears all six deep tables of both suffixes and zeroes their cursors, but leaves
// FULL3, FULL4, FULL5 and level one as they were.
TEST_F(SetoptionButtons, ClearDeepMemoryEmptiesTheSixDeepTablesAndKeepsTheFullFlags) {
  in = "setoption name Clear deep memory";
  apply_setoption();
  EXPECT_TRUE(emptied(hashtable3b, Hashtable3b));
  EXPECT_TRUE(emptied(hashtable3p, Hashtable3p));
  EXPECT_TRUE(emptied(hashtable4b, Hashtable4b));
  EXPECT_TRUE(emptied(hashtable4p, Hashtable4p));
  EXPECT_TRUE(emptied(hashtable5b, Hashtable5b));
  EXPECT_TRUE(emptied(hashtable5p, Hashtable5p));
  // Each of the six cursors was planted at 42 in SetUp.
  for (int cursor : {inc3b, inc3p, inc4b, inc4p, inc5b, inc5p}) EXPECT_EQ(cursor, 0);
  EXPECT_EQ(FULL3, 1);
  EXPECT_EQ(FULL4, 0);
  EXPECT_EQ(FULL5, 1);
  EXPECT_EQ(hashtable1b[0][0], 5);  // level 1 untouched
  EXPECT_EQ(inc1b, 17);
  EXPECT_EQ(HASHf, 0);
}

// true clears the chain 3b, 4p, 5b and false clears the chain 3p, 4b, 5p; each chain mixes both
// table suffixes.
TEST_F(SetoptionButtons, ChainClearEmptiesOnlyTheThreeTablesOfTheEngineColour) {
  // Planted in the other chain so the first call can be seen to leave it alone.
  hashtable3p[0][0] = 9;
  hashtable4b[0][0] = 9;
  clear_deep_memory_chain(true);
  EXPECT_TRUE(emptied(hashtable3b, Hashtable3b));
  EXPECT_TRUE(emptied(hashtable4p, Hashtable4p));
  EXPECT_TRUE(emptied(hashtable5b, Hashtable5b));
  EXPECT_EQ(inc3b + inc4p + inc5b, 0);
  EXPECT_EQ(hashtable3p[0][0], 9);
  EXPECT_EQ(hashtable4b[0][0], 9);
  // The other chain's cursor keeps its planted 42.
  EXPECT_EQ(inc3p, 42);

  // The second call clears the chain the first call skipped, including the two planted 9 values.
  clear_deep_memory_chain(false);
  EXPECT_TRUE(emptied(hashtable3p, Hashtable3p));
  EXPECT_TRUE(emptied(hashtable4b, Hashtable4b));
  EXPECT_TRUE(emptied(hashtable5p, Hashtable5p));
  EXPECT_EQ(inc3p + inc4b + inc5p, 0);
}

}  // namespace
}  // namespace engine16
