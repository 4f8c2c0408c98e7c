// The idle command reader: which line ends the wait, what it answers and
// applies on the way, and the end of input.
#include <string>

#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using uci_fixture::FeedInput;
using uci_fixture::output_of;

// One field per global the reader may set, compared as a whole so that an unexpected extra flag
// fails the case.
struct Flags {
  int b, p, ob, fen, quit;
  friend bool operator==(const Flags&, const Flags&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "{b " << f.b << ", p " << f.p << ", ob " << f.ob << ", fen " << f.fen << ", quit " << f.quit << "}";
  }
};

Flags flags() { return {joga_c_b, joga_c_p, joga_c_ob, joga_c_fen, SAIR_PROGRAMA}; }

struct StopCase {
  std::string line;
  Flags expected;
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }
};

class IdleReaderStop : public testing::TestWithParam<StopCase> {};

TEST_P(IdleReaderStop, EndsAtTheLineWithItsFlagAndLeavesTheLineInIn) {
  joga_c_b = joga_c_p = joga_c_ob = joga_c_fen = 1;  // cleared on entry
  SAIR_PROGRAMA = 0;
  // A trailing "isready" line follows the stopping line; it must stay unread and unanswered, which
  // the rest() check confirms.
  FeedInput input(GetParam().line + "\nisready\n");
  const auto out = output_of(convert_a1a2_to_0000);
  EXPECT_EQ(flags(), GetParam().expected);
  EXPECT_EQ(in, GetParam().line);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(input.rest(), "isready\n");  // nothing read past the line that ended the wait
}

// The length of a startpos line chooses the flag: 17 characters sets joga_c_b, 28 sets joga_c_p,
// and 29 or 33 characters set joga_c_ob.
INSTANTIATE_TEST_SUITE_P(
    PositionLinesAndQuit, IdleReaderStop,
    testing::Values(StopCase{"position startpos", {1, 0, 0, 0, 0}},
                    StopCase{"position startpos moves e2e4", {0, 1, 0, 0, 0}},
                    StopCase{"position startpos moves e2e4 e7e5", {0, 0, 1, 0, 0}},
                    StopCase{"position startpos moves e2e4 ", {0, 0, 1, 0, 0}},  // 29 characters
                    StopCase{"position fen 8/8/8/8/8/8/8/8 w - - 0 1", {0, 0, 0, 1, 0}},
                    StopCase{"pxxxxixxxf", {0, 0, 0, 1, 0}},  // only positions 0, 5 and 9 are looked at
                    StopCase{"quit", {0, 0, 0, 0, 1}}));

// Only an exact "isready" is answered: "isready " with a trailing space, "quit ", and the 18- and
// 23-character position lines are all passed over, so the wait ends only at the final "position
// startpos".
TEST(IdleReader, AnswersIsreadyAndIgnoresOtherLinesUntilAPositionLine) {
  joga_c_b = 0;
  FeedInput input(
      "uci\nisready\ngo wtime 1000\nisready \n\nposition startpos \nposition startpos moves\n"
      "quit \nucinewgame\nstop\nisready\nposition startpos\n");
  const auto out = output_of(convert_a1a2_to_0000);
  EXPECT_EQ(out, (std::vector<std::string>{"readyok", "readyok"}));
  EXPECT_EQ(joga_c_b, 1);
}

TEST(IdleReader, StripsTheCarriageReturnOfEveryLine) {
  // The carriage return must be stripped before matching; otherwise neither the isready line nor
  // the 17-character position line would be recognised.
  FeedInput input("isready\r\nposition startpos\r\n");
  const auto out = output_of(convert_a1a2_to_0000);
  EXPECT_EQ(out, std::vector<std::string>{"readyok"});
  EXPECT_EQ(joga_c_b, 1);
  EXPECT_EQ(in, "position startpos");
}

TEST(IdleReader, EndOfInputReturnsWithNoFlagAndQuitUnchanged) {
  // Runs with the quit flag at 0 and at 1 to show that end of input neither sets nor clears
  // SAIR_PROGRAMA, while the four position flags are still cleared.
  for (byte quit : {byte{0}, byte{1}}) {
    joga_c_b = joga_c_p = joga_c_ob = joga_c_fen = 1;
    SAIR_PROGRAMA = quit;
    FeedInput input("isready\nuci");  // a last line without a newline still counts
    const auto out = output_of(convert_a1a2_to_0000);
    EXPECT_EQ(out, std::vector<std::string>{"readyok"});
    EXPECT_EQ(flags(), (Flags{0, 0, 0, 0, quit}));
  }
  // Empty input: there is no line at all, nothing is printed and all position flags end at zero.
  FeedInput nothing("");
  const auto out = output_of(convert_a1a2_to_0000);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(flags().b + flags().p + flags().ob + flags().fen, 0);
}

// The first input has no position line, so the reader applies the setoption and then returns at
// end of input.
TEST(IdleReader, CopiesDeepOnEntryAndAppliesSetoptionLines) {
  deepp = 6;
  deep = 13;  // a depth the previous search took from the clock
  FeedInput input("setoption name Deep value 4\n");
  convert_a1a2_to_0000();
  EXPECT_EQ(deepp, 4);
  EXPECT_EQ(deep, 4);

  deep = 13;
  FeedInput again("setoption name Own book value false\nposition startpos\n");
  OwnBook = 1;
  convert_a1a2_to_0000();
  // deep was 13 again and deepp is still 4 from the first run, so the copy on entry gives 4.
  EXPECT_EQ(deep, 4);
  EXPECT_EQ(OwnBook, 0);
  // Puts the shared globals back to their start values for the tests that follow.
  OwnBook = 1;
  deepp = deep = 9;
}

TEST(IdleReader, ClearMemoryButtonEmptiesTheWholeKeyBoards) {
  hashtable1b[7][5] = 33;
  inc1p = 8;
  FeedInput input("setoption name Clear memory\nquit\n");
  convert_a1a2_to_0000();
  // An emptied key slot holds 1, not 0, and the level-one cursor returns to 0.
  EXPECT_EQ(hashtable1b[7][5], 1);
  EXPECT_EQ(inc1p, 0);
  // The quit line set SAIR_PROGRAMA, so it is reset here so that later tests start with it clear.
  SAIR_PROGRAMA = 0;
}

TEST(IdleReader, SurvivesGarbageOfAnyLength) {
  // Covers a 100000-character line, raw bytes including NUL and 0xff, a one-letter line, and
  // setoption lines cut short or given no value; only the final isready may print.
  std::string garbage = std::string(100000, 'p') + "\n" + std::string("\x00\x01\xff\xfe", 4) + "\n" +
                        std::string(30, '\xff') + "\ns\nsetoption name C\nsetoption name Attack by check to King\n"
                        "isready\n";
  FeedInput input(garbage);
  const auto out = output_of(convert_a1a2_to_0000);
  EXPECT_EQ(out, std::vector<std::string>{"readyok"});
}

}  // namespace
}  // namespace engine16
