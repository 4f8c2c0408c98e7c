// The command loop and the dispatch that follows every answer: the lines
// before the first position line, the hand-over between the position
// handlers and the idle command reader in a long session, and the end of the
// program by "quit" or the end of input.
#include <string>

#include "driver_fixture.hpp"

namespace engine11 {
namespace {

using driver_fixture::FeedInput;
using driver_fixture::output_of;
using driver_fixture::reset_options;

TEST(CommandLoop, AnswersBeforeAndAfterTheFirstPosition) {
  reset_options();
  FeedInput input(
      "isready\nuci\nsetoption name Own book value true\nucinewgame\nposition startpos\nuci\nisready\n"
      "position startpos moves e2e4\nquit\nisready\n");
  int status = -1;
  const auto lines = output_of([&] { status = run_driver(); });
  EXPECT_EQ(status, 0);
  ASSERT_EQ(lines.size(), 1u + 18u + 3u);
  EXPECT_EQ(lines[0], "readyok");
  EXPECT_EQ(lines[1], "id name Ostrel 11.0");
  EXPECT_EQ(lines[18], "uciok");
  EXPECT_EQ(lines[19], "bestmove e2e4");
  EXPECT_EQ(lines[20], "readyok");
  EXPECT_EQ(lines[21], "bestmove e7e5");
  EXPECT_EQ(input.rest(), "isready\n");
}

TEST(CommandLoop, LongSessionRunsInTheDispatchLoop) {
  // Every answer returns to one loop: a session of many thousands of answers
  // does not grow the stack.
  reset_options();
  std::string text;
  constexpr int kAnswers = 30000;
  for (int i = 0; i < kAnswers; ++i)
    text += i % 3 == 0 ? "position startpos\n" : i % 3 == 1 ? "position startpos moves d2d4\ngo infinite\n"
                                                            : "position startpos moves e2e4 e7e5\n";
  FeedInput input(text);
  int status = -1;
  const auto lines = output_of([&] { status = run_driver(); });
  EXPECT_EQ(status, 0);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kAnswers));
  EXPECT_EQ(lines[0], "bestmove e2e4");
  EXPECT_EQ(lines[1], "bestmove d7d5");
  EXPECT_EQ(lines[2], "bestmove d1f3");
  EXPECT_EQ(lines.back(), "bestmove d1f3");
}

TEST(CommandLoop, EndOfInputEndsTheProgramSilently) {
  reset_options();
  {
    FeedInput input("");
    EXPECT_TRUE(output_of([] { EXPECT_EQ(run_driver(), 0); }).empty());
  }
  {
    FeedInput input("position startpos");  // a last line without its newline still counts
    EXPECT_EQ(output_of([] { EXPECT_EQ(run_driver(), 0); }), std::vector<std::string>{"bestmove e2e4"});
  }
}

}  // namespace
}  // namespace engine11
