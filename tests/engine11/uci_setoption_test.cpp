// The setoption probes: every option with its values, the lines that look
// like another option's, values that change nothing, the two buttons, and
// the idle command reader that applies them between answers.
#include <functional>
#include <string>

#include "driver_fixture.hpp"

namespace engine11 {
namespace {

using driver_fixture::FeedInput;
using driver_fixture::output_of;
using driver_fixture::reset_options;

// One setoption line, a predicate over the globals it should set, and a label printed if the
// predicate fails.
struct OptionCase {
  std::string line;
  std::function<bool()> holds;
  std::string what;
};

// Options are reset before and after each test, so globals changed here do not carry into other
// tests.
class SetOption : public testing::Test {
 protected:
  void SetUp() override { reset_options(); }
  void TearDown() override { reset_options(); }
};

TEST_F(SetOption, EveryOptionAndValue) {
  // Some values set more than one global. "auto" also sets matrix to 1. "Positional matrices
  // false" also sets positfilter to 100 and Positive_filterp to 3. Filter levels do not scale
  // evenly: 2 gives 30, 3 gives 35 and 6 gives 110.
  const OptionCase cases[] = {
      {"setoption name CPU power level value high", [] { return CPU == 1; }, "CPU 1"},
      {"setoption name CPU power level value medium", [] { return CPU == 2; }, "CPU 2"},
      {"setoption name CPU power level value low", [] { return CPU == 3; }, "CPU 3"},
      {"setoption name CPU power level value fixed deep", [] { return CPU == 0; }, "CPU 0"},
      {"setoption name Deep value 9", [] { return deep == 9 && deepp == 9; }, "deep 9"},
      {"setoption name Deep value 0", [] { return deep == 0 && deepp == 0; }, "deep 0"},
      {"setoption name Positive float filter value off", [] { return Positive_filterp == 0 && Positive_filter == 0; }, "pos off"},
      {"setoption name Positive float filter value manual", [] { return Positive_filterp == 1 && Positive_filter == 1; }, "pos manual"},
      {"setoption name Positive float filter value auto", [] { return Positive_filterp == 2 && matrix == 1; }, "pos auto"},
      {"setoption name Positive float filter value smart", [] { return Positive_filterp == 3; }, "pos smart"},
      {"setoption name Positive float filter level value 3", [] { return positfilter == 35.0f; }, "pos level 35"},
      {"setoption name Positive float filter level value 2", [] { return positfilter == 30.0f; }, "pos level 30"},
      {"setoption name Positive float filter level value 0", [] { return positfilter == 0.0f; }, "pos level 0"},
      {"setoption name Positive float filter level value 6", [] { return positfilter == 110.0f; }, "pos level 110"},
      {"setoption name Negative float filter value manual", [] { return Negative_filterp == 1 && Negative_filter == 1; }, "neg manual"},
      {"setoption name Negative float filter value smart", [] { return Negative_filterp == 3; }, "neg smart"},
      {"setoption name Negative float filter value auto", [] { return Negative_filterp == 2; }, "neg auto"},
      {"setoption name Negative float filter level value 1", [] { return negatfilter == 10.0f; }, "neg level 10"},
      {"setoption name Negative float filter level value 4", [] { return negatfilter == 50.0f; }, "neg level 50"},
      {"setoption name Temperament value positional", [] { return Temperamento == 1; }, "positional"},
      {"setoption name Temperament value consistent", [] { return Temperamento == 2; }, "consistent"},
      {"setoption name Aggressiveness value 5", [] { return agres == 5; }, "agres 5"},
      {"setoption name Aggressiveness value 0", [] { return agres == 0; }, "agres 0"},
      {"setoption name Positional matrices value false",
       [] { return matrix == 0 && positfilter == 100.0f && Positive_filterp == 3; }, "matrix 0, no level"},
      {"setoption name Extra definition value false", [] { return extradef == 0; }, "extradef 0"},
      {"setoption name Own book value false", [] { return OwnBook == 0; }, "book 0"},
      {"setoption name Memory value true", [] { return HASH1 == 1; }, "HASH1 1"},
      {"setoption name Deep memory value false", [] { return HASHf == 0; }, "HASHf 0"},
  };
  // Each line starts from the defaults, so its predicate sees only that line's effect.
  for (const OptionCase& c : cases) {
    reset_options();
    in = c.line;
    apply_setoption();
    EXPECT_TRUE(c.holds()) << c.line << " -> " << c.what;
  }
}

// The four flags are cleared first, because the defaults already hold some of them at 1 (OwnBook
// is 1 after a reset), and a true value could otherwise pass without changing anything.
TEST_F(SetOption, TrueValuesAfterFalse) {
  matrix = 0;
  extradef = 0;
  OwnBook = 0;
  HASHf = 0;
  for (const char* line : {"setoption name Positional matrices value true", "setoption name Extra definition value true",
                           "setoption name Own book value true", "setoption name Deep memory value true"}) {
    in = line;
    apply_setoption();
  }
  EXPECT_EQ(matrix, 1);
  EXPECT_EQ(extradef, 1);
  EXPECT_EQ(OwnBook, 1);
  EXPECT_EQ(HASHf, 1);
}

// The lines include out-of-list values, wrong capitals, a doubled blank that shifts every probed
// position by one, and lines too short to hold an option. After all of them the globals must still
// hold the values that reset_options leaves.
TEST_F(SetOption, ValuesOutsideTheListChangeNothing) {
  for (const char* line : {
           "setoption name Deep value x", "setoption name Deep value", "setoption name Deep value ",
           "setoption name CPU power level value extreme", "setoption name Aggressiveness value 6",
           "setoption name Positive float filter level value 7", "setoption name Temperament value Dynamic",
           "setoption name Own book value 0", "setoption name Memory value yes",
           "setoption name Positive float filter value full",
           "setoption  name Deep value 3",  // the probes sit one position off
           "setoption name deep value 3", "set", "", "s"}) {
    in = line;
    apply_setoption();
  }
  EXPECT_EQ(deepp, 7);
  EXPECT_EQ(deep, 7);
  EXPECT_EQ(CPU, 2);
  EXPECT_EQ(agres, 1);
  EXPECT_EQ(positfilter, 100.0f);
  EXPECT_EQ(Temperamento, 3);
  EXPECT_EQ(OwnBook, 1);
  EXPECT_EQ(HASH1, 0);
  EXPECT_EQ(Positive_filterp, 3);
}

// Each kept character sits at the index it has in "setoption name Deep value 4": 'n' at 8 and 10,
// 'D' at 15, 'e' at 17, 'v' at 20 and the digit at 26. The other characters are never compared.
TEST_F(SetOption, OnlyTheProbedCharactersCount) {
  // Any line with the probed characters in place acts as the option's line.
  in = "sXXXXXXXnXnXXXXDXeXXvXXXXX4";
  apply_setoption();
  EXPECT_EQ(deepp, 4);
}

// The table entries are expected to return to 1, while the inc cursors keep their values.
TEST_F(SetOption, ButtonsEmptyTheirTablesAndKeepTheCursors) {
  hashtable1b[5][3] = 7;
  Hashtable1p[9][1] = 3.0f;
  hashtable4p[2][0] = 5;
  Hashtable5b[kSlotsDeep - 1][0] = 4.0f;
  inc1b = 17;
  inc4p = 5;
  in = "setoption name Clear memory";
  apply_setoption();
  EXPECT_EQ(hashtable1b[5][3], 1);
  EXPECT_EQ(Hashtable1p[9][1], 1.0f);
  EXPECT_EQ(hashtable1p[kSlots1 - 1][63], 1);
  EXPECT_EQ(hashtable4p[2][0], 5);  // the deep tables are another button's
  EXPECT_EQ(inc1b, 17);
  in = "setoption name Clear deep memory value anything";
  apply_setoption();
  EXPECT_EQ(hashtable4p[2][0], 1);
  EXPECT_EQ(Hashtable5b[kSlotsDeep - 1][0], 1.0f);
  EXPECT_EQ(inc4p, 5);
  // The cursors are put back to 0 by hand, since the button deliberately leaves them as they are.
  inc1b = inc4p = 0;
}

// The reply starts with the id line and ends with uciok.
TEST_F(SetOption, UciReplyHasEighteenLines) {
  ASSERT_EQ(uci_reply.size(), 18u);
  EXPECT_EQ(uci_reply.front(), "id name Ostrel 11.0");
  EXPECT_EQ(uci_reply.back(), "uciok");
}

// Only "isready" produces output here; "uci", "go" and "ucinewgame" print nothing. The setoption
// line is applied and deep follows the new deepp value of 3. The line with a trailing blank is
// passed over, the exact "position startpos" stops reading, and the final isready stays unread.
TEST_F(SetOption, IdleReaderAppliesOptionsAnswersIsreadyAndStopsAtAPositionLine) {
  deep = 11;  // as a depth rule left it
  FeedInput input(
      "uci\nisready\nsetoption name Deep value 3\ngo wtime 100\nucinewgame\nposition startpos \n"
      "position startpos\nisready\n");
  const auto lines = output_of([] { convert_a1a2_to_0000(); });
  EXPECT_EQ(lines, std::vector<std::string>{"readyok"});
  EXPECT_EQ(joga_c_b, 1);
  EXPECT_EQ(joga_c_p, 0);
  EXPECT_EQ(joga_c_ob, 0);
  EXPECT_EQ(deep, 3);
  EXPECT_EQ(deepp, 3);
  EXPECT_EQ(input.rest(), "isready\n");
}

// A bare startpos sets joga_c_b. One move sets joga_c_p. A trailing blank or more than one move
// sets joga_c_ob. "moves" with nothing after it is ignored until input ends. In every form deep
// comes back to 7, the deepp value that reset_options leaves, replacing the 11.
TEST_F(SetOption, IdleReaderFlagsPerPositionForm) {
  struct FormCase {
    std::string line;
    byte b, p, ob, quit;
  };
  const FormCase cases[] = {
      {"position startpos", 1, 0, 0, 0},
      {"position startpos moves e2e4", 0, 1, 0, 0},
      {"position startpos moves e2e4 ", 0, 0, 1, 0},
      {"position startpos moves e2e4 e7e5", 0, 0, 1, 0},
      {"quit", 0, 0, 0, 1},
      {"position startpos moves", 0, 0, 0, 0},  // ignored; then end of input
      {"position startpos\r", 1, 0, 0, 0},      // the carriage return is dropped
  };
  for (const FormCase& c : cases) {
    deep = 11;
    SAIR_PROGRAMA = 0;
    FeedInput input(c.line + "\n");
    convert_a1a2_to_0000();
    EXPECT_EQ(joga_c_b, c.b) << c.line;
    EXPECT_EQ(joga_c_p, c.p) << c.line;
    EXPECT_EQ(joga_c_ob, c.ob) << c.line;
    EXPECT_EQ(SAIR_PROGRAMA, c.quit) << c.line;
    EXPECT_EQ(deep, 7) << c.line;
  }
  SAIR_PROGRAMA = 0;
}

}  // namespace
}  // namespace engine11
