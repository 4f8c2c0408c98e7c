// The match runner and the UCI fuzzer run against the fake engines: they must
// pass well-behaved engines and report every kind of fault with a non-zero
// exit status. The transcript runner is checked on fixtures that are wrong.
#include "process.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {
namespace {

const std::string kMatchRunner = MATCH_RUNNER_PATH;
const std::string kUciFuzz = UCI_FUZZ_PATH;
const std::string kTranscriptRunner = TRANSCRIPT_RUNNER_PATH;
const std::string kFakeDir = FAKE_ENGINE_DIR;

std::string fake(const std::string& mode) { return kFakeDir + "/fake_engine_" + mode; }

// The time limit given to the tools where the fault under test is a silence
// (an engine that stops answering): long enough for every answer of a
// well-behaved fake engine on a loaded machine, short enough to keep the
// tests quick. Other faults get the tools' default limits.
const std::string kSilence = "5";

struct ToolRun {
  int status;
  std::string output;
};

ToolRun run_tool(const std::string& tool, std::vector<std::string> args) {
  args.insert(args.begin(), tool);
  // Only catches a tool that hangs itself; every run here ends far sooner.
  const RunResult r = run_with_input(args, "", 900);
  EXPECT_FALSE(r.timed_out);
  EXPECT_TRUE(r.exited);
  return {r.exit_status, r.output + r.errors};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of the output starting with "game ".
std::vector<std::string> game_lines(const std::string& output) {
  std::vector<std::string> games;
  for (const std::string& l : split_lines(output))
    if (l.rfind("game ", 0) == 0) games.push_back(l);
  return games;
}

TEST(MatchRunner, PassesWellBehavedEngines) {
  struct Case {
    const char* engine1;
    const char* engine2;
    std::vector<std::string> extra;
    size_t games;
  } cases[] = {
      {"good", "good", {"--games", "4", "--random-plies", "6", "--max-plies", "80"}, 4},
      {"good", "eager", {"--games", "2", "--option2", "setoption name Hash value 2"}, 2},
      {"eager", "eager", {"--games", "3", "--random-plies", "20", "--seed", "9"}, 3},
      // Banner, blank lines, "info string" lines, "readyok" before "bestmove".
      {"chatty", "good", {"--games", "2", "--random-plies", "4", "--max-plies", "60"}, 2},
      {"chatty", "chatty", {"--games", "2", "--option1", "setoption name Hash value 2"}, 2},
      {"eager", "chatty", {"--games", "2", "--opening", "f2f3 e7e5 g2g4"}, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--engine1", fake(c.engine1), "--engine2", fake(c.engine2)};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const ToolRun r = run_tool(kMatchRunner, args);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(game_lines(r.output).size(), c.games) << r.output;
    EXPECT_TRUE(contains(r.output, "no errors: PASS")) << r.output;
    EXPECT_FALSE(contains(r.output, "ERROR")) << r.output;
  }
}

TEST(MatchRunner, ReportsEveryFault) {
  // The crash may be seen while a line is sent or while one is awaited.
  struct Case {
    const char* mode;
    bool as_engine1;
    std::vector<const char*> report;
  } cases[] = {
      {"illegal", false, {"ERROR illegal move: fake_engine_illegal played \""}},
      {"nullmove", true, {"ERROR illegal move: fake_engine_nullmove played \"0000\""}},
      {"crash", false, {"ERROR crash: fake_engine_crash ended ", "(killed by signal 6"}},
      {"hang", true, {"ERROR hang: fake_engine_hang gave no \"readyok\" within 5 s"}},
      {"garbage", false, {"ERROR malformed line: fake_engine_garbage wrote \"thinking hard\""}},
      {"twobest", false, {"ERROR two bestmove lines: fake_engine_twobest"}},
      {"nobest", false, {"ERROR no bestmove: fake_engine_nobest gave \"readyok\" but no \"bestmove\" within 5 s"}},
      {"badponder", true, {"ERROR illegal move: fake_engine_badponder named the ponder move \"b2b4\" after b2b4"}},
      {"noready", false, {"ERROR hang: fake_engine_noready gave no \"readyok\""}},
      {"noquit", true, {"ERROR no exit: fake_engine_noquit did not end within 5 s"}},
      {"badexit", false, {"ERROR bad exit: fake_engine_badexit ended with exit status 3"}},
  };
  for (const Case& c : cases) {
    const std::string bad = fake(c.mode), good = fake("good");
    // Short limits only where the fault is a silence; the others get room for a loaded machine.
    const std::string mode = c.mode;
    const bool silent = mode == "hang" || mode == "noready" || mode == "noquit" || mode == "nobest";
    const std::string limit = silent ? kSilence : "60";
    const ToolRun r = run_tool(kMatchRunner, {"--engine1", c.as_engine1 ? bad : good, "--engine2",
                                              c.as_engine1 ? good : bad, "--games", "2", "--move-timeout", limit,
                                              "--exit-timeout", limit, "--max-plies", "30"});
    EXPECT_EQ(r.status, 1) << c.mode << "\n" << r.output;
    for (const char* part : c.report) EXPECT_TRUE(contains(r.output, part)) << c.mode << "\n" << r.output;
    EXPECT_TRUE(contains(r.output, "  after ")) << r.output;
    EXPECT_TRUE(contains(r.output, "  last lines exchanged:")) << r.output;
    EXPECT_TRUE(contains(r.output, "match stopped after 1 of 2 games: FAIL")) << r.output;
  }
}

TEST(MatchRunner, EngineThatCannotStart) {
  const ToolRun r = run_tool(kMatchRunner, {"--engine1", fake("good"), "--engine2", "/nonexistent/engine"});
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_TRUE(contains(r.output, "ERROR crash: engine ended")) << r.output;
}

TEST(MatchRunner, ScoresMateAndAlternatesColours) {
  // After 1. f3 e5 2. g4 the fake engine playing Black finds Qh4 mate.
  const ToolRun r = run_tool(kMatchRunner, {"--engine1", fake("good"), "--engine2", fake("good"), "--games", "2",
                                            "--opening", "f2f3 e7e5 g2g4"});
  EXPECT_EQ(r.status, 0) << r.output;
  const std::vector<std::string> games = game_lines(r.output);
  ASSERT_EQ(games.size(), 2u) << r.output;
  EXPECT_EQ(games[0],
            "game 1/2: fake_engine_good#1 (white) - fake_engine_good#2 (black): 0-1 (checkmate), 4 plies: f2f3 e7e5 "
            "g2g4 d8h4");
  EXPECT_EQ(games[1],
            "game 2/2: fake_engine_good#2 (white) - fake_engine_good#1 (black): 0-1 (checkmate), 4 plies: f2f3 e7e5 "
            "g2g4 d8h4");
  EXPECT_TRUE(contains(r.output, "match: 2 games, fake_engine_good#1 1, fake_engine_good#2 1 (white wins 0, black wins 2, draws 0)"))
      << r.output;
}

TEST(MatchRunner, DrawAfterMaxPlies) {
  const ToolRun r = run_tool(kMatchRunner, {"--engine1", fake("good"), "--engine2", fake("eager"), "--games", "1",
                                            "--max-plies", "7"});
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(contains(r.output, ": 1/2-1/2 (adjudicated after 7 plies), 7 plies: ")) << r.output;
}

TEST(MatchRunner, RandomPliesFollowTheSeedAndPairsShareThem) {
  auto games = [](const char* seed) {
    return game_lines(run_tool(kMatchRunner, {"--engine1", fake("good"), "--engine2", fake("good"), "--games", "4",
                                              "--random-plies", "10", "--max-plies", "12", "--seed", seed})
                          .output);
  };
  const std::vector<std::string> a = games("5");
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(games("5"), a);
  EXPECT_NE(games("6"), a);
  // Games 1 and 2 open alike, games 3 and 4 too, and the pairs differ.
  auto opening = [](const std::string& line) { return line.substr(line.find("plies: ")); };
  EXPECT_EQ(opening(a[0]).substr(0, 60), opening(a[1]).substr(0, 60));
  EXPECT_EQ(opening(a[2]).substr(0, 60), opening(a[3]).substr(0, 60));
  EXPECT_NE(opening(a[0]), opening(a[2]));
}

// The clocks of the go lines sent in a --verbose run, game by game.
struct GoClocks {
  std::string line;
  long wtime = -1, btime = -1;
};
std::vector<std::vector<GoClocks>> go_lines_per_game(const std::string& output) {
  std::vector<std::vector<GoClocks>> games(1);
  for (const std::string& l : split_lines(output)) {
    if (l.rfind("game ", 0) == 0) games.emplace_back();
    const size_t at = l.find("] > go ");
    if (at == std::string::npos) continue;
    GoClocks g;
    g.line = l.substr(at + 4);
    std::istringstream in(g.line);
    for (std::string word; in >> word;) {
      if (word == "wtime") in >> g.wtime;
      if (word == "btime") in >> g.btime;
    }
    games.back().push_back(g);
  }
  games.pop_back();  // after the last game
  return games;
}

// With a clock, every go line carries both clocks (and the increments when
// there are any); the side that just moved was charged its answer time and
// credited the increment, the other's clock stayed. The sleepy engine takes
// 100 ms a move, more than a 50 ms increment, so its clock goes down at every
// move; the good one answers within milliseconds, so a 5 s increment makes
// its clock go up. With --mover-time-first Black's go lines start with its
// own time.
TEST(MatchRunner, ClockGoLinesCarryBothClocks) {
  struct Case {
    const char* engine1;
    const char* engine2;
    const char* clock;
    const char* first_go;
    std::string increments;  // the end of every go line
    int trend;               // of the mover's clock: -1 down, 0 down or the same, 1 up
    bool mover_first = false;
  } cases[] = {
      {"sleepy", "sleepy", "60000+50", "go wtime 60000 btime 60000 winc 50 binc 50", " winc 50 binc 50", -1},
      {"good", "good", "600000+5000", "go wtime 600000 btime 600000 winc 5000 binc 5000", " winc 5000 binc 5000", 1},
      // Engines that answer at once never overrun a generous clock, whether
      // they answer on the go line, on the position line or after "readyok".
      {"good", "eager", "600000", "go wtime 600000 btime 600000", "", 0},
      {"chatty", "good", "600000", "go wtime 600000 btime 600000", "", 0},
      {"good", "eager", "600000", "go wtime 600000 btime 600000", "", 0, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--engine1", fake(c.engine1), "--engine2", fake(c.engine2), "--games", "2",
                                     "--max-plies", "8", "--clock", c.clock, "--verbose"};
    if (c.mover_first) args.push_back("--mover-time-first");
    const ToolRun r = run_tool(kMatchRunner, args);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "no errors, no overruns: PASS")) << r.output;
    EXPECT_FALSE(contains(r.output, "OVERRUN")) << r.output;
    EXPECT_TRUE(contains(r.output, "  clock: ")) << r.output;
    EXPECT_TRUE(contains(r.output, "\nclock fake_engine_" + std::string(c.engine1))) << r.output;
    const std::vector<std::vector<GoClocks>> games = go_lines_per_game(r.output);
    ASSERT_EQ(games.size(), 2u) << r.output;
    for (const std::vector<GoClocks>& go : games) {
      ASSERT_EQ(go.size(), 8u) << r.output;
      EXPECT_EQ(go[0].line, c.first_go);
      for (size_t k = 1; k < go.size(); ++k) {
        // Ply k was played by White when k is odd.
        const bool white_moved = k % 2 == 1;
        const long mover_before = white_moved ? go[k - 1].wtime : go[k - 1].btime;
        const long mover_after = white_moved ? go[k].wtime : go[k].btime;
        EXPECT_EQ(white_moved ? go[k].btime : go[k].wtime, white_moved ? go[k - 1].btime : go[k - 1].wtime)
            << go[k].line;
        const int seen = (mover_after > mover_before) - (mover_after < mover_before);
        EXPECT_TRUE(c.trend == 0 ? seen <= 0 : seen == c.trend) << go[k - 1].line << " -> " << go[k].line;
        EXPECT_EQ(go[k].line.rfind(c.mover_first && white_moved ? "go btime " : "go wtime ", 0), 0u) << go[k].line;
        EXPECT_EQ(go[k].line.substr(go[k].line.find(" winc") == std::string::npos ? go[k].line.size()
                                                                                  : go[k].line.find(" winc")),
                  c.increments)
            << go[k].line;
      }
    }
  }
}

// An engine that sleeps longer than its whole clock loses on time at its
// first move, as White in game 1 and as Black in game 2. The late move is
// not played. The run fails unless overruns are only to be reported.
TEST(MatchRunner, ClockOverrunLosesOnTime) {
  for (const bool report_only : {false, true}) {
    std::vector<std::string> args = {"--engine1", fake("sleepy"), "--engine2", fake("good"), "--games", "2",
                                     "--clock", "1000", "--max-plies", "6", "--option1", "setoption name Delay value 1500"};
    if (report_only) args.push_back("--report-overruns-only");
    const ToolRun r = run_tool(kMatchRunner, args);
    EXPECT_EQ(r.status, report_only ? 0 : 1) << r.output;
    const std::vector<std::string> games = game_lines(r.output);
    ASSERT_EQ(games.size(), 2u) << r.output;
    EXPECT_EQ(games[0], "game 1/2: fake_engine_sleepy (white) - fake_engine_good (black): 0-1 (white lost on time), 0 plies: ");
    EXPECT_TRUE(contains(games[1], ": 1-0 (black lost on time), 1 plies: ")) << r.output;
    for (const char* part : {"  OVERRUN: fake_engine_sleepy (white) at ply 1 (move 1): answered ",
                             "with 1.000 s on its clock, ", "go line \"go wtime 1000 btime 1000\"",
                             "  OVERRUN: fake_engine_sleepy (black) at ply 2 (move 1): answered ",
                             "\nclock fake_engine_good: slowest answer "})
      EXPECT_TRUE(contains(r.output, part)) << part << "\n" << r.output;
    // The good engine's clock is 1 s less its answer times (which a busy
    // machine can make milliseconds long), and it never runs out.
    const size_t good = r.output.find("\nclock fake_engine_good: ");
    ASSERT_NE(good, std::string::npos) << r.output;
    const std::string good_line = r.output.substr(good + 1, r.output.find('\n', good + 1) - good - 1);
    EXPECT_TRUE(contains(good_line, ", least clock left 0.") || contains(good_line, ", least clock left 1.000 s"))
        << good_line;
    EXPECT_TRUE(contains(good_line, ", overruns 0")) << good_line;
    EXPECT_TRUE(contains(r.output, report_only ? "no errors, 2 overruns (reported only): PASS" : "no errors, 2 overruns: FAIL"))
        << r.output;
    // The sleep outlasts the clock by 0.5 s, so each overrun is at least that.
    size_t at = 0;
    int overruns = 0;
    while ((at = r.output.find(" s over;", at)) != std::string::npos) {
      const size_t start = r.output.rfind(", ", at) + 2;
      EXPECT_GE(std::stod(r.output.substr(start, at - start)), 0.5) << r.output;
      ++overruns;
      ++at;
    }
    EXPECT_EQ(overruns, 2) << r.output;
    EXPECT_TRUE(contains(r.output, "clock fake_engine_sleepy: slowest answer ")) << r.output;
    EXPECT_TRUE(contains(r.output, ", least clock left -")) << r.output;
  }
}

TEST(MatchRunner, RejectsBadCommandLines) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--engine1", fake("good")},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--games", "0"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--move-timeout", "soon"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--opening", "e2e5"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--colour", "white"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--clock", "60000+"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--clock", "+600"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--clock", "0+600"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--clock", "1m+1s"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--clock", "-1000"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--clock", "60000", "--go", "go depth 3"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--report-overruns-only"},
      {"--engine1", fake("good"), "--engine2", fake("good"), "--mover-time-first"},
  };
  for (const std::vector<std::string>& args : cases) {
    const ToolRun r = run_tool(kMatchRunner, args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_TRUE(contains(r.output, "match_runner: ")) << r.output;
  }
}

TEST(UciFuzz, PassesAWellBehavedEngine) {
  for (const char* mode : {"good", "eager", "chatty"}) {
    const ToolRun r = run_tool(kUciFuzz, {"--program", fake(mode), "--lines", "400", "--seed", "11", "--safe-prefix",
                                          "setoption name Hash value 1"});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "uci_fuzz: PASS")) << r.output;
  }
}

// A program that reads a long line slowly but steadily is waited for; only
// one that stops taking its input is reported. With seed 2, the 20 lines hold
// one 100000-byte line, which the slow engine takes in about 10 s, twice the
// limit; with seed 11, the stopped one stops before such a line.
TEST(UciFuzz, TellsASlowReaderFromAStoppedOne) {
  auto run = [&](const char* mode, const char* seed, const char* lines) {
    return run_tool(kUciFuzz, {"--program", fake(mode), "--lines", lines, "--seed", seed, "--timeout", kSilence,
                               "--no-locate"});
  };
  const ToolRun slow = run("slow", "2", "20");
  EXPECT_EQ(slow.status, 0) << slow.output;
  EXPECT_TRUE(contains(slow.output, "uci_fuzz: PASS")) << slow.output;
  const ToolRun stopped = run("hang", "11", "40");
  EXPECT_EQ(stopped.status, 1) << stopped.output;
  EXPECT_TRUE(contains(stopped.output, "uci_fuzz: FAIL")) << stopped.output;
  EXPECT_TRUE(contains(stopped.output, "stopped reading its input (took none and wrote nothing for 5 s)"))
      << stopped.output;
}

TEST(UciFuzz, ReportsEveryFaultWithTheSeed) {
  struct Case {
    const char* mode;
    const char* failure;
    const char* located;  // "" when the failure is at the end of input
    const char* timeout;  // kSilence where the fault is a silence; a loaded machine needs room elsewhere
  } cases[] = {
      {"fragile", "ended while reading its input (killed by signal 6", "(100000 bytes)", "60"},
      {"crash", "killed by signal 6", "\": it ", "60"},  // seen while writing or while awaiting "readyok"
      {"hang", "", "\": it gave no \"readyok\" within 5 s after this line", kSilence.c_str()},
      {"noready", "gave no \"readyok\" within 5 s", "\": it gave no \"readyok\"", kSilence.c_str()},
      {"badexit", "ended with exit status 3 at the end of its input", "", "60"},
      {"noquit", "did not end within 5 s after the end of its input", "", kSilence.c_str()},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--program", fake(c.mode), "--lines", "300", "--seed", "3", "--timeout", c.timeout};
    // Where the limit is short, short lines keep every answer of the fake engine quick.
    if (c.timeout == kSilence) args.insert(args.end(), {"--max-length", "1000"});
    const ToolRun r = run_tool(kUciFuzz, args);
    EXPECT_EQ(r.status, 1) << c.mode << "\n" << r.output;
    EXPECT_TRUE(contains(r.output, "uci_fuzz: FAIL")) << r.output;
    EXPECT_TRUE(contains(r.output, c.failure)) << c.mode << "\n" << r.output;
    EXPECT_TRUE(contains(r.output, "--seed 3 --lines 300")) << r.output;
    if (*c.located) {
      EXPECT_TRUE(contains(r.output, "  offending line ")) << c.mode << "\n" << r.output;
      EXPECT_TRUE(contains(r.output, c.located)) << c.mode << "\n" << r.output;
    } else {
      EXPECT_TRUE(contains(r.output, "failed after reading all of its input")) << c.mode << "\n" << r.output;
    }
  }
}

TEST(UciFuzz, DumpHoldsTheExactInput) {
  const std::string dump = ::testing::TempDir() + "uci_fuzz_dump.txt";
  auto read_dump = [&]() {
    std::ifstream in(dump, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  const std::vector<std::string> args = {"--program", fake("good"), "--lines", "50", "--seed", "4",
                                         "--safe-prefix", "setoption name A value 1", "--safe-prefix", "ucinewgame",
                                         "--dump", dump};
  ASSERT_EQ(run_tool(kUciFuzz, args).status, 0);
  const std::string first = read_dump();
  ASSERT_EQ(run_tool(kUciFuzz, args).status, 0);
  EXPECT_EQ(read_dump(), first);
  EXPECT_EQ(first.rfind("setoption name A value 1\nucinewgame\n", 0), 0u);
  EXPECT_EQ(first.substr(first.size() - 9), "\nisready\n");
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 2 + 50 + 1);
  // The dump replays into the program like the run itself.
  const RunResult replay = run_with_input({fake("good")}, first, 60);
  EXPECT_TRUE(replay.exited);
  EXPECT_EQ(replay.exit_status, 0);
  EXPECT_EQ(split_lines(replay.output).back(), "readyok");
}

TEST(UciFuzz, RejectsBadCommandLines) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"--program"}, {"--program", fake("good"), "--lines", "-1"}, {"--program", fake("good"), "--bogus"}}) {
    const ToolRun r = run_tool(kUciFuzz, args);
    EXPECT_EQ(r.status, 2) << r.output;
  }
}

TEST(TranscriptRunner, FailsOnMismatchAndRejectsBadFixtures) {
  struct Case {
    const char* fixture;
    int status;
    const char* message;
  } cases[] = {
      {"> hello\n< hello\n", 0, "1/1 transcripts passed"},
      {"> hello\n< bye\n", 1, "first unmatched expectation (fixture line 2): bye"},
      {"> hello\n...\n---\n> a\n@exit 3\n< a\n", 1, "exit status 0, expected 3"},
      {"@timeout soon\n> a\n", 2, ":1: bad @timeout"},
      {"@exit 1x\n", 2, ":1: bad @exit"},
      {"@line many ab\n", 2, ":1: bad @line count"},
      {"@line 5\n", 2, ":1: @line needs a count and characters"},
      {"? what\n", 2, ":1: unknown directive"},
  };
  const std::string path = ::testing::TempDir() + "transcript_fixture.txt";
  for (const Case& c : cases) {
    std::ofstream(path) << c.fixture;
    const ToolRun r = run_tool(kTranscriptRunner, {"/bin/cat", path});
    EXPECT_EQ(r.status, c.status) << c.fixture << r.output;
    EXPECT_TRUE(contains(r.output, c.message)) << c.fixture << r.output;
  }
}

// The runner reports the program's slowest answer: the sleepy engine waits
// 400 ms before it answers "go", so no transcript of it can show a shorter
// longest silence.
TEST(TranscriptRunner, ReportsTheLongestSilence) {
  const std::string path = ::testing::TempDir() + "transcript_silence.txt";
  std::ofstream(path) << "> setoption name Delay value 400\n> position startpos\n> go\n...\n";
  const ToolRun r = run_tool(kTranscriptRunner, {fake("sleepy"), path});
  EXPECT_EQ(r.status, 0) << r.output;
  const size_t at = r.output.find("longest silence ");
  ASSERT_NE(at, std::string::npos) << r.output;
  EXPECT_GE(std::stod(r.output.substr(at + 16)), 0.4) << r.output;
  EXPECT_TRUE(contains(r.output, "transcript_silence.txt, transcript starting at line ")) << r.output;
}

}  // namespace
}  // namespace testsupport
