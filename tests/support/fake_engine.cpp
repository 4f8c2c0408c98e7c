// A tiny UCI engine for testing the test tools. It plays a checkmate when it
// has one, else its first capture, else a move picked by the move number, all
// with the tests' move generator. FAKE_ENGINE_MODE (set per build target)
// makes it misbehave in one way:
//   good      answers "go" with an info line and "bestmove ... ponder ..."
//   eager     answers on the position line already and ignores "go"
//   illegal   its second answer is a well-formed illegal move
//   nullmove  its second answer is "bestmove 0000" although it has moves
//   crash     aborts instead of its second answer
//   hang      stops (without reading input) instead of its second answer
//   garbage   writes a stray text line before its second answer
//   twobest   writes two bestmove lines for its second answer
//   nobest    gives no answer at all for its second move (but "readyok")
//   badponder names an illegal ponder move (its own move again)
//   noready   never answers "isready"
//   noquit    does not end after "quit" or the end of input
//   badexit   ends with status 3
//   fragile   aborts on an input line longer than 1000 characters
//   chatty    behaves well the way many real engines do: a banner line at
//             start, blank lines and "info string" lines here and there, and
//             during its search (from "go" to its next input line) it answers
//             "isready" first and gives its move after "readyok"
//   slow      behaves well but reads its input slowly: 1000 bytes every 100 ms
//             (lines longer than 1000 bytes are skipped, so that it never
//             stays silent for long)
//   sleepy    behaves well but sleeps before each answer: 100 ms, or the
//             milliseconds of its "Delay" option
#include "chess.hpp"
#include "tool_support.hpp"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#ifndef FAKE_ENGINE_MODE
#define FAKE_ENGINE_MODE "good"
#endif

namespace {

using testsupport::Move;
using testsupport::Position;

const std::string kMode = FAKE_ENGINE_MODE;

// The sleep before each answer in "sleepy" mode, in milliseconds.
long delay_ms = 100;
const std::string kSetDelay = "setoption name Delay value ";

// Standard input taken in small pieces with a pause before each.
class SlowInput : public std::streambuf {
 protected:
  int_type underflow() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const ssize_t k = read(0, buffer_, sizeof buffer_);
    if (k <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + k);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  char buffer_[1000];
};

[[noreturn]] void stall() {
  while (true) std::this_thread::sleep_for(std::chrono::seconds(60));
}

// "position startpos [moves ...]" or "position fen <fields> [moves ...]";
// false when the line names no valid position.
bool read_position(const std::string& line, Position& pos) {
  const std::vector<std::string> w = testsupport::split_words(line);
  size_t i = 2;
  if (w.size() >= 2 && w[1] == "startpos") {
    pos.set_start();
  } else if (w.size() >= 2 && w[1] == "fen") {
    std::string fen;
    while (i < w.size() && w[i] != "moves") fen += w[i++] + " ";
    if (!pos.set_fen(fen)) return false;
  } else {
    return false;
  }
  if (i < w.size() && w[i] != "moves") return false;
  for (++i; i < w.size(); ++i)
    if (!pos.play(w[i])) return false;
  return true;
}

Move choose(const Position& pos, const std::vector<Move>& legal) {
  for (const Move& m : legal) {
    testsupport::Board next = pos.board();
    testsupport::make_move(next, m);
    if (testsupport::king_in_check(next, next.side) && testsupport::legal_moves(next).empty()) return m;
  }
  for (const Move& m : legal)
    if (pos.piece_at(m.to) != testsupport::Empty) return m;
  return legal[static_cast<size_t>(pos.board().fullmove_number * 7) % legal.size()];
}

// A move text of the right shape that is not legal here.
std::string illegal_move(const Position& pos) {
  const std::vector<std::string> legal = pos.legal_moves_uci();
  for (int from = 0; from < 64; ++from)
    for (int to = 0; to < 64; ++to) {
      const std::string text = testsupport::square_text(from) + testsupport::square_text(to);
      bool found = false;
      for (const std::string& l : legal) found = found || l.rfind(text, 0) == 0;
      if (!found && from != to) return text;
    }
  return "a1a1";
}

void answer(const Position& pos, bool have_position, int& answers) {
  if (kMode == "sleepy") std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
  if (kMode == "chatty") std::cout << "info string thinking about " << pos.fen() << "\n" << std::endl;
  const std::vector<Move> legal = have_position ? pos.legal_moves() : std::vector<Move>();
  if (legal.empty()) {
    std::cout << "bestmove 0000" << std::endl;
    return;
  }
  const bool misbehave = ++answers == 2;  // counts answers with a move only
  if (misbehave && kMode == "crash") std::abort();
  if (misbehave && kMode == "nobest") return;
  if (misbehave && kMode == "hang") stall();
  std::cout << "info depth 1 score cp 0 nodes " << legal.size() << " pv " << choose(pos, legal).uci() << std::endl;
  if (misbehave && kMode == "garbage") std::cout << "thinking hard" << std::endl;
  std::string move = choose(pos, legal).uci();
  if (misbehave && kMode == "illegal") move = illegal_move(pos);
  if (misbehave && kMode == "nullmove") move = "0000";
  // The ponder move: the reply the engine itself would choose.
  std::string ponder;
  Move played;
  if (pos.parse_move(move, &played)) {
    testsupport::Board next = pos.board();
    testsupport::make_move(next, played);
    const std::vector<Move> replies = testsupport::legal_moves(next);
    if (!replies.empty()) ponder = " ponder " + (kMode == "badponder" ? move : replies.front().uci());
  }
  std::cout << "bestmove " << move << ponder << std::endl;
  if (misbehave && kMode == "twobest") std::cout << "bestmove " << move << std::endl;
}

}  // namespace

int main() {
  Position pos;
  bool have_position = false;
  int answers = 0;
  bool searching = false;  // chatty: a "go" not answered yet
  std::string line;
  SlowInput slow_input;
  if (kMode == "slow") std::cin.rdbuf(&slow_input);
  if (kMode == "chatty") std::cout << "fake chatty engine, a banner line before any command\n" << std::endl;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (kMode == "fragile" && line.size() > 1000) std::abort();
    if (kMode == "slow" && line.size() > 1000) continue;
    if (searching && line == "isready") std::cout << "readyok" << std::endl;
    if (searching) {
      searching = false;
      answer(pos, have_position, answers);
      if (line == "isready") continue;
    }
    if (line == "uci") {
      std::cout << "id name fake " << kMode << "\nid author the tests\n";
      if (kMode == "chatty") std::cout << "\n";
      std::cout << "option name Hash type spin default 1 min 1 max 16\n";
      if (kMode == "sleepy") std::cout << "option name Delay type spin default 100 min 0 max 100000\n";
      std::cout << "uciok" << std::endl;
    } else if (line.rfind(kSetDelay, 0) == 0) {
      delay_ms = std::strtol(line.c_str() + kSetDelay.size(), nullptr, 10);
    } else if (line == "isready") {
      if (kMode != "noready") std::cout << "readyok" << std::endl;
    } else if (line == "quit") {
      break;
    } else if (line.rfind("position ", 0) == 0) {
      have_position = read_position(line, pos);
      if (kMode == "eager") answer(pos, have_position, answers);
    } else if (line.rfind("go", 0) == 0 && kMode == "chatty") {
      searching = true;
    } else if (line.rfind("go", 0) == 0 && kMode != "eager") {
      answer(pos, have_position, answers);
    }
  }
  if (searching) answer(pos, have_position, answers);
  if (kMode == "noquit") stall();
  return kMode == "badexit" ? 3 : 0;
}
