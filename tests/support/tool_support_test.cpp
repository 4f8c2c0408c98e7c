// Unit tests of the pieces the test tools stand on: the shape check of UCI
// output lines, option parsing, the child-process plumbing and the fuzz
// input generator.
#include "chess.hpp"
#include "fuzz_input.hpp"
#include "process.hpp"
#include "tool_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace testsupport {
namespace {

// Each case gives a line and the kind it must get. Move and ponder are compared only for BestMove
// lines, since other kinds leave them empty.
TEST(UciOutputShape, ClassifiesLines) {
  struct Case {
    const char* line;
    UciLine kind;
    const char* move;
    const char* ponder;
  } cases[] = {
      {"bestmove e2e4", UciLine::BestMove, "e2e4", ""},
      {"bestmove e7e8q ponder a2a1n", UciLine::BestMove, "e7e8q", "a2a1n"},
      {"bestmove 0000", UciLine::BestMove, "0000", ""},
      {"bestmove", UciLine::Other, "", ""},
      {"bestmove e2e4 ponder", UciLine::Other, "", ""},
      {"bestmove e2e4 e7e5", UciLine::Other, "", ""},
      {"bestmove  e2e4", UciLine::Other, "", ""},
      {"bestmove e2e4 ", UciLine::Other, "", ""},
      {" bestmove e2e4", UciLine::Other, "", ""},
      {"bestmove e2e4\r", UciLine::Other, "", ""},
      {"info", UciLine::Info, "", ""},
      {"info depth 3 score cp 12.5 nodes 100 pv e2e4", UciLine::Info, "", ""},
      {"information", UciLine::Other, "", ""},
      {"info depth 1\r", UciLine::Other, "", ""},
      {"readyok", UciLine::ReadyOk, "", ""},
      {"readyok ", UciLine::Other, "", ""},
      {"uciok", UciLine::UciOk, "", ""},
      {"id name ostrel 16.0", UciLine::Id, "", ""},
      {"id author someone", UciLine::Id, "", ""},
      {"id version 3", UciLine::Other, "", ""},
      {"option name Hash type spin default 1 min 1 max 16", UciLine::Option, "", ""},
      {"", UciLine::Other, "", ""},
      {"Unknown command: xyz", UciLine::Other, "", ""},
  };
  for (const Case& c : cases) {
    const UciOutput out = classify_uci_output(c.line);
    // printable makes the carriage returns and other unprintable bytes of a failing line visible.
    EXPECT_EQ(out.kind, c.kind) << printable(c.line);
    if (c.kind == UciLine::BestMove) {
      EXPECT_EQ(out.move, c.move) << c.line;
      EXPECT_EQ(out.ponder, c.ponder) << c.line;
    }
  }
}

TEST(ToolText, PrintableAndPositionLine) {
  // The six bytes trace as: 'a' kept, carriage return to \x0d, byte 1 to \x01, byte 255 to \xff,
  // the backslash doubled, 'b' kept.
  EXPECT_EQ(printable(std::string("a\r\x01\xff\\b", 6)), "a\\x0d\\x01\\xff\\\\b");
  // The limit is reached after three characters with input still left, so "..." follows.
  EXPECT_EQ(printable("abcdef", 3), "abc...");
  EXPECT_EQ(position_line({}), "position startpos");
  EXPECT_EQ(position_line({"e2e4", "e7e5"}), "position startpos moves e2e4 e7e5");
  EXPECT_EQ(format_seconds(1), "1 s");
  EXPECT_EQ(format_seconds(0.5), "0.5 s");
}

// Each case lists only the arguments after the program name; all_set marks the single case whose
// arguments set every registered variable.
TEST(ToolCommandLine, ParsesAndRejects) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    bool all_set = false;
  } cases[] = {
      {{"--name", "x", "--count", "7", "--ratio", "0.5", "--add", "a", "--add", "b", "--on"}, true, true},
      {{"--name", "x"}, true},
      {{}, false},                                    // --name is required
      {{"--name"}, false},                            // missing value
      {{"--name", "x", "--other", "1"}, false},       // unknown option
      {{"--name", "x", "--count", "0"}, false},       // below the minimum
      {{"--name", "x", "--count", "12"}, false},      // above the maximum
      {{"--name", "x", "--count", "3x"}, false},      // not a number
      {{"--name", "x", "--count", ""}, false},
      {{"--name", "x", "--ratio", "1e9"}, false},
  };
  // Each case builds a fresh parser and fresh variables, so no value carries over from one case to
  // the next.
  for (const Case& c : cases) {
    std::string name;
    long count = 5;
    double ratio = 1;
    std::vector<std::string> added;
    bool on = false;
    CommandLine cl("tool");
    cl.text("name", &name, "a name", true);
    cl.integer("count", &count, 1, 10, "a count");
    cl.number("ratio", &ratio, 0, 2, "a ratio");
    cl.texts("add", &added, "more");
    cl.flag("on", &on, "a flag");
    // parse starts at index 1, so argv[0] is a program name it never reads.
    std::vector<char*> argv = {const_cast<char*>("tool")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    std::string error;
    // The error text is printed when the result differs from the expected one, which shows the
    // rule that failed.
    EXPECT_EQ(cl.parse(static_cast<int>(argv.size()), argv.data(), error), c.ok) << error;
    // Every accepted case passes --name x, since name is the only required option.
    if (c.ok) {
      EXPECT_EQ(name, "x");
    }
    if (c.all_set) {
      EXPECT_EQ(count, 7);
      EXPECT_EQ(ratio, 0.5);
      EXPECT_EQ(added, (std::vector<std::string>{"a", "b"}));
      EXPECT_TRUE(on);
    }
  }
}

TEST(ChildProcess, BigLinesDoNotBlockEitherSide) {
  // cat echoes while it reads: writing a line far larger than a pipe holds
  // only finishes if the echo is read meanwhile.
  Child cat({"/bin/cat"});
  // A line of 1 << 20 bytes is sent in a single call.
  const std::string big(1 << 20, 'x');
  ASSERT_TRUE(cat.send(big, 10));
  std::string line;
  ASSERT_TRUE(cat.read_line(line, 10));
  EXPECT_EQ(line, big);
  // A zero limit expects no line, since cat has nothing more to echo.
  EXPECT_FALSE(cat.read_line(line, 0));  // nothing more yet
  int status = -1;
  EXPECT_TRUE(cat.finish(5, &status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(cat.end_description(), "exit status 0");
}

TEST(ChildProcess, WorksWhenTheParentHasNoStandardInput) {
  // With descriptor 0 closed the next pipe gets it; the child must still get
  // that pipe as its standard input.
  const int saved = dup(0);
  ASSERT_GE(saved, 0);
  // The ASSERT above returns before this close, so descriptor 0 is closed only when it can be
  // restored.
  close(0);
  std::string line;
  {
    Child cat({"/bin/cat"});
    EXPECT_TRUE(cat.send("through", 10));
    EXPECT_TRUE(cat.read_line(line, 10));
    EXPECT_TRUE(cat.finish(5));
  }
  dup2(saved, 0);
  close(saved);
  EXPECT_EQ(line, "through");
}

TEST(ChildProcess, LastLineWithoutNewlineAndEndOfOutput) {
  // The shell writes "one", a newline and then "two" with no newline, and exits with status 4.
  Child sh({"/bin/sh", "-c", "printf 'one\\ntwo'; exit 4"});
  std::string line;
  bool eof = false;
  ASSERT_TRUE(sh.read_line(line, 10, &eof));
  EXPECT_EQ(line, "one");
  ASSERT_TRUE(sh.read_line(line, 10, &eof));
  EXPECT_EQ(line, "two");
  // A third read finds no more output and reports the end through eof.
  EXPECT_FALSE(sh.read_line(line, 10, &eof));
  EXPECT_TRUE(eof);
  int status = -1;
  EXPECT_TRUE(sh.finish(5, &status));
  EXPECT_EQ(status, 4);
}

TEST(ChildProcess, TimeoutsAndKilling) {
  Child sleeper({"/bin/sleep", "30"});
  std::string line;
  // eof starts true, so the check below shows that read_line clears it on a timeout while the
  // child is still alive.
  bool eof = true;
  EXPECT_FALSE(sleeper.read_line(line, 0.1, &eof));
  EXPECT_FALSE(eof);
  // sleep never reads: its input pipe fills up and the write times out.
  bool timed_out = false;
  // sleep reads nothing, so 1 << 20 bytes are expected to fill the pipe and hit the 0.2 limit.
  EXPECT_FALSE(sleeper.send(std::string(1 << 20, 'y'), 0.2, &timed_out));
  EXPECT_TRUE(timed_out);
  int sig = 0;
  // The test expects finish to fail within 0.1 and report signal 9, the same signal the end
  // description names.
  EXPECT_FALSE(sleeper.finish(0.1, nullptr, &sig));
  EXPECT_EQ(sig, 9);
  EXPECT_NE(sleeper.end_description().find("killed by signal 9"), std::string::npos);

  // A program that cannot be started is expected to behave like a child that ended: no line, eof
  // set and status 127.
  Child missing({"/nonexistent/program"});
  EXPECT_FALSE(missing.read_line(line, 10, &eof));
  EXPECT_TRUE(eof);
  int status = -1;
  missing.finish(5, &status);
  EXPECT_EQ(status, 127);
}

// Equal settings must give equal lines; the third call differs from the first two only in its
// seed.
TEST(FuzzInput, SameSeedSameLinesOtherSeedOtherLines) {
  FuzzSettings s;
  s.lines = 200;
  s.max_length = 5000;
  const std::vector<std::string> a = make_fuzz_lines(s);
  EXPECT_EQ(a.size(), 200u);
  EXPECT_EQ(make_fuzz_lines(s), a);
  s.seed = 2;
  EXPECT_NE(make_fuzz_lines(s), a);
}

TEST(FuzzInput, KeepsToTheRulesAndCoversEveryKind) {
  // Two seeds are tried, and each must produce every kind of line on its own.
  for (uint64_t seed : {1, 2}) {
    FuzzSettings s;
    s.seed = seed;
    s.lines = 1500;
    s.max_length = 20000;
    s.go = "go wtime 500 btime 500";
    // Each flag records whether any line so far showed that kind.
    bool longest = false, carriage_return = false, empty = false, binary = false, legal_list = false,
         truncated = false, complete_go = false, go_prefix = false, fen = false;
    for (const std::string& line : make_fuzz_lines(s)) {
      // Every line must pass the same filter the fuzzer uses with this go line.
      ASSERT_TRUE(fuzz_line_allowed(line, s.go)) << printable(line);
      ASSERT_LE(line.size(), 20000u);
      ASSERT_EQ(line.find('\n'), std::string::npos);
      // At least one line must reach the length limit exactly.
      longest = longest || line.size() == 20000;
      carriage_return = carriage_return || line.find('\r') != std::string::npos;
      empty = empty || line.empty();
      binary = binary || std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      complete_go = complete_go || line == s.go;
      // A proper prefix of the go line longer than two characters, such as "go wtime 5", counts as
      // a cut-off go line.
      go_prefix = go_prefix || (line.size() > 2 && line.size() < s.go.size() && s.go.rfind(line, 0) == 0);
      // A prefix of the setoption line longer than ten characters, but not the whole line, counts
      // as truncated.
      truncated = truncated || (line.size() > 10 && std::string("setoption name Hash value 32").rfind(line, 0) == 0 &&
                                line != "setoption name Hash value 32");
      fen = fen || line.rfind("position fen ", 0) == 0;
      // Words 0 to 2 are "position startpos moves", so the moves start at word 3; only lines
      // longer than 40 characters are replayed.
      if (line.rfind("position startpos moves ", 0) == 0 && line.size() > 40) {
        Position pos;
        const std::vector<std::string> words = split_words(line);
        bool all_legal = true;
        // Replay stops at the first move that play rejects; a single list that plays through fully
        // is enough.
        for (size_t i = 3; i < words.size() && all_legal; ++i) all_legal = pos.play(words[i]);
        legal_list = legal_list || all_legal;
      }
    }
    // One combined check whose message prints each flag, so a missing kind is named.
    EXPECT_TRUE(longest && carriage_return && empty && binary && legal_list && truncated && complete_go && go_prefix && fen)
        << "seed " << seed << ": longest " << longest << " cr " << carriage_return << " empty " << empty << " binary "
        << binary << " legal " << legal_list << " truncated " << truncated << " go " << complete_go << " go prefix "
        << go_prefix << " fen " << fen;
  }
}

// The cases show the rules. "quit", "q", "quitx" and those same words behind blanks are refused. A
// go line passes only as the given one or a prefix of it, so "go wtime 10" passes and "go wtime
// 10000" does not. A trailing carriage return is allowed; an embedded newline is not.
TEST(FuzzInput, LineFilter) {
  const std::string go = "go wtime 1000 btime 1000";
  struct Case {
    const char* line;
    bool allowed;
  } cases[] = {
      {"quit", false},        {"q", false},         {"quitx", false},   {"go infinite", false},
      {"go depth 30", false}, {"go wtime 10000", false},
      {"go wtime 1000 btime 1000", true},          {"go wtime 1000 btime 1000\r", true},
      {"go wtime 10", true},  {"go", true},         {"go\r", true},     {"position startpos", true},
      {"", true},             {" quit", false},     {"\t\rq", false},      {"uci", true},      {"a\nb", false},
  };
  for (const Case& c : cases) EXPECT_EQ(fuzz_line_allowed(c.line, go), c.allowed) << printable(c.line);
}

}  // namespace
}  // namespace testsupport
