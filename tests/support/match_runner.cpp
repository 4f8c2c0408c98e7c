// Plays games between two UCI engines and checks every move and every line
// they write. Each game starts both engines afresh; colours alternate.
//
// Per game: "uci" -> "uciok", the engine's option lines, "isready" ->
// "readyok", "ucinewgame", "isready" -> "readyok". Per move: the position line
// ("position startpos" or "position startpos moves ..."), the go line and
// "isready"; the engine's lines are read up to both "readyok" and its one
// "bestmove", in either order (an engine may answer "isready" while it
// searches). An engine may answer on the position line already and ignore
// the go line. At the end of a game: "quit", standard input closed, and the
// engine must end with status 0.
//
// Any UCI engine can be driven: whatever it prints before "uciok" besides
// "id" and "option" lines (a banner, blank lines) is skipped, and blank lines
// and "info" lines (such as "info string ...") are allowed everywhere.
//
// Faults (each ends the match with exit status 1): an illegal move, a crash
// (output ended or the engine died), a hang (no awaited answer within the
// timeout), a malformed or unexpected line, no or two "bestmove" lines for one
// move, an illegal ponder move, and an engine that does not end cleanly
// after "quit" (status 0 within --exit-timeout).
// Games end by checkmate, stalemate, the fifty-move rule, threefold
// repetition, insufficient material, or as a draw after --max-plies plies.
#include "chess.hpp"
#include "process.hpp"
#include "tool_support.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using namespace testsupport;

namespace {

struct Settings {
  std::string engine_path[2];
  std::vector<std::string> engine_options[2];
  long games = 2;
  long random_plies = 0;
  long seed = 1;
  long max_plies = 200;
  // Both limits only catch an engine that has stopped; a slow one is waited for.
  double move_timeout = 600.0;
  double exit_timeout = 30.0;
  std::string go = "go wtime 10000 btime 10000";
  std::string opening;
  bool bare_promotion = false;
  bool verbose = false;
};

// The last lines sent to and read from the engines, for the fault report.
class Exchange {
 public:
  void add(const std::string& who, const char* direction, const std::string& line, bool echo) {
    std::string entry = "[" + who + "] " + direction + " " + printable(line, 200);
    if (echo) std::cout << "  " << entry << "\n";
    lines_.push_back(std::move(entry));
    if (lines_.size() > 40) lines_.pop_front();
  }
  void print(std::ostream& out) const {
    out << "  last lines exchanged:\n";
    for (const std::string& l : lines_) out << "    " << l << "\n";
  }

 private:
  std::deque<std::string> lines_;
};

struct Fault {
  std::string kind;     // "illegal move", "crash", "hang", "malformed line", ...
  std::string engine;   // the engine at fault
  std::string details;
};

class Engine {
 public:
  Engine(std::string name, const std::string& path, Exchange& exchange, const Settings& s, double& slowest)
      : name_(std::move(name)), child_({path}), exchange_(exchange), settings_(s), slowest_(slowest) {}

  const std::string& name() const { return name_; }

  // The greeting of a fresh engine, up to the second "readyok".
  std::optional<Fault> start(const std::vector<std::string>& options) {
    if (!child_.started()) return fault("crash", "could not be started");
    if (auto f = send("uci")) return f;
    if (auto f = read_until(UciLine::UciOk, "uciok", nullptr, true)) return f;
    for (const std::string& o : options)
      if (auto f = send(o)) return f;
    if (auto f = handshake()) return f;
    if (auto f = send("ucinewgame")) return f;
    return handshake();
  }

  // Asks for a move in the game given by its move list; the texts of the
  // answer and of its ponder move (empty without one) are left in move and ponder.
  std::optional<Fault> ask(const std::vector<std::string>& moves, std::string& move, std::string& ponder) {
    if (auto f = check_idle_output()) return f;
    const auto asked = std::chrono::steady_clock::now();
    if (auto f = send(position_line(moves))) return f;
    if (auto f = send(settings_.go)) return f;
    if (auto f = send("isready")) return f;
    int bestmoves = 0;
    auto on_bestmove = [&](const UciOutput& out) -> std::optional<Fault> {
      if (++bestmoves > 1) return fault("two bestmove lines", "answered twice before \"readyok\"");
      move = out.move;
      ponder = out.ponder;
      return std::nullopt;
    };
    if (auto f = read_until(UciLine::ReadyOk, "readyok", on_bestmove)) return f;
    // "readyok" came while the engine was still searching: its move follows.
    if (bestmoves == 0) {
      if (auto f = read_until(UciLine::BestMove, "bestmove", nullptr)) {
        if (f->kind == "hang")
          f = fault("no bestmove", "gave \"readyok\" but no \"bestmove\" within " + format_seconds(settings_.move_timeout));
        return f;
      }
      move = last_.move;
      ponder = last_.ponder;
    }
    slowest_ = std::max(slowest_, std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
    return std::nullopt;
  }

  // "quit", end of input, and a clean exit.
  std::optional<Fault> quit() {
    child_.send("quit", 1.0);
    exchange_.add(name_, ">", "quit", settings_.verbose);
    int status = -1, sig = 0;
    if (!child_.finish(settings_.exit_timeout, &status, &sig))
      return fault("no exit", "did not end within " + format_seconds(settings_.exit_timeout) + " after \"quit\" and end of input (killed)");
    if (sig != 0 || status != 0) return fault("bad exit", "ended with " + child_.end_description() + " after \"quit\"");
    return std::nullopt;
  }

  // Ends the engine at once after a fault.
  void kill() { child_.finish(0); }

 private:
  Fault fault(const std::string& kind, const std::string& details) const { return {kind, name_, details}; }

  Fault ended(const std::string& when) {
    child_.finish(0.5);
    return fault("crash", "ended " + when + " (" + child_.end_description() + ")");
  }

  std::optional<Fault> send(const std::string& line) {
    exchange_.add(name_, ">", line, settings_.verbose);
    bool timed_out = false;
    if (child_.send(line, settings_.move_timeout, &timed_out)) return std::nullopt;
    if (timed_out) return fault("hang", "does not read its input");
    return ended("while being sent \"" + printable(line, 60) + "\"");
  }

  std::optional<Fault> handshake() {
    if (auto f = send("isready")) return f;
    return read_until(UciLine::ReadyOk, "readyok", nullptr);
  }

  // Reads lines up to the awaited one, checking each: blank and "info" lines
  // pass, "bestmove" only where on_bestmove is given; before the first
  // "uciok" (greeting) every other line passes too. The awaited line is left
  // in last_ (a "bestmove" awaited on its own is taken as the move).
  template <typename OnBestMove>
  std::optional<Fault> read_until(UciLine awaited, const char* awaited_text, OnBestMove on_bestmove,
                                  bool greeting = false) {
    auto start = std::chrono::steady_clock::now();
    while (true) {
      double left = settings_.move_timeout -
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::string line;
      bool eof = false;
      if (!child_.read_line(line, left > 0 ? left : 0, &eof)) {
        if (eof) return ended(std::string("before \"") + awaited_text + "\"");
        return fault("hang", std::string("gave no \"") + awaited_text + "\" within " + format_seconds(settings_.move_timeout));
      }
      exchange_.add(name_, "<", line, settings_.verbose);
      const UciOutput out = classify_uci_output(line);
      if (out.kind == awaited) {
        last_ = out;
        return std::nullopt;
      }
      if (out.kind == UciLine::Info || line.empty() || greeting) continue;
      if constexpr (!std::is_same_v<OnBestMove, std::nullptr_t>) {
        if (out.kind == UciLine::BestMove) {
          if (auto f = on_bestmove(out)) return f;
          continue;
        }
      }
      return fault("malformed line", "wrote \"" + printable(line) + "\" while \"" + awaited_text + "\" was awaited");
    }
  }

  // Whatever the engine wrote after its last answer: blank and info lines only.
  std::optional<Fault> check_idle_output() {
    std::string line;
    while (child_.read_line(line, 0)) {
      exchange_.add(name_, "<", line, settings_.verbose);
      if (!line.empty() && classify_uci_output(line).kind != UciLine::Info)
        return fault("malformed line", "wrote \"" + printable(line) + "\" after its answer");
    }
    return std::nullopt;
  }

  std::string name_;
  UciOutput last_;
  Child child_;
  Exchange& exchange_;
  const Settings& settings_;
  double& slowest_;  // the engine's slowest answer in the match so far
};

struct GameRecord {
  std::string result = "*";
  std::string reason;
  std::vector<std::string> moves;
  std::optional<Fault> fault;
  std::string fen;
};

// Legal moves of the opening text, played on pos; false on an illegal one.
bool play_opening(const std::string& text, Position& pos, std::vector<std::string>& moves, std::string& error) {
  for (const std::string& m : split_words(text)) {
    Move move;
    if (!pos.parse_move(m, &move)) {
      error = "illegal opening move " + m + " after \"" + join_words(moves) + "\"";
      return false;
    }
    pos.play(move);
    moves.push_back(move.uci());
  }
  return true;
}

std::string result_text(const Position& pos, Outcome o) {
  if (o != Outcome::Checkmate) return "1/2-1/2";
  return pos.side_to_move() == White ? "0-1" : "1-0";
}

GameRecord play_game(long game, const std::string names[2], const Settings& s, Exchange& exchange,
                     double slowest[2]) {
  GameRecord rec;
  // Engine index playing White: engine 1 in odd games, engine 2 in even ones.
  const int white = game % 2 == 1 ? 0 : 1;
  Position pos;
  std::string error;
  play_opening(s.opening, pos, rec.moves, error);  // checked in main

  // Both games of a colour-swapped pair get the same random opening.
  Rng rng(static_cast<uint64_t>(s.seed) * 0x2545F4914F6CDD1DULL + static_cast<uint64_t>((game + 1) / 2));
  for (long i = 0; i < s.random_plies && pos.outcome() == Outcome::Ongoing &&
                   static_cast<long>(rec.moves.size()) < s.max_plies;
       ++i) {
    const std::vector<Move> legal = pos.legal_moves();
    const Move m = legal[rng.below(legal.size())];
    pos.play(m);
    rec.moves.push_back(m.uci());
  }

  std::unique_ptr<Engine> engines[2];
  for (int e = 0; e < 2; ++e) {
    engines[e] = std::make_unique<Engine>(names[e], s.engine_path[e], exchange, s, slowest[e]);
    if ((rec.fault = engines[e]->start(s.engine_options[e]))) break;
  }

  while (!rec.fault) {
    const Outcome o = pos.outcome();
    if (o != Outcome::Ongoing) {
      rec.result = result_text(pos, o);
      rec.reason = outcome_name(o);
      break;
    }
    if (static_cast<long>(rec.moves.size()) >= s.max_plies) {
      rec.result = "1/2-1/2";
      rec.reason = "adjudicated after " + std::to_string(s.max_plies) + " plies";
      break;
    }
    Engine& e = *engines[pos.side_to_move() == White ? white : 1 - white];
    std::string text, ponder;
    if ((rec.fault = e.ask(rec.moves, text, ponder))) break;
    Move move;
    if (!pos.parse_move(text, &move, s.bare_promotion)) {
      rec.fault = Fault{"illegal move", e.name(),
                        "played \"" + printable(text, 60) + "\" in " + pos.fen() + " (legal: " +
                            join_words(pos.legal_moves_uci()) + ")"};
      break;
    }
    pos.play(move);
    rec.moves.push_back(move.uci());
    if (!ponder.empty() && !pos.parse_move(ponder, nullptr, s.bare_promotion)) {
      rec.fault = Fault{"illegal move", e.name(),
                        "named the ponder move \"" + printable(ponder, 60) + "\" after " + move.uci() + ", illegal in " +
                            pos.fen()};
      break;
    }
  }

  for (auto& e : engines) {
    if (!e) continue;
    if (rec.fault) e->kill();
    else if (auto f = e->quit()) rec.fault = f;
  }
  rec.fen = pos.fen();
  return rec;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  CommandLine cl("match_runner");
  cl.text("engine1", &s.engine_path[0], "path of the first engine", true);
  cl.text("engine2", &s.engine_path[1], "path of the second engine", true);
  cl.integer("games", &s.games, 1, 1000000, "number of games, colours alternate (default 2)");
  cl.integer("random-plies", &s.random_plies, 0, 10000, "plies chosen at random by the runner before the engines play (default 0)");
  cl.integer("seed", &s.seed, 0, 1L << 40, "seed of the random plies (default 1)");
  cl.integer("max-plies", &s.max_plies, 1, 1000000, "a game reaching this many plies is a draw (default 200)");
  cl.number("move-timeout", &s.move_timeout, 0.01, 1e6,
            "seconds an engine may go without answering or taking input (default 600)");
  cl.number("exit-timeout", &s.exit_timeout, 0.01, 1e6, "seconds an engine may take to end after \"quit\" (default 30)");
  cl.text("go", &s.go, "the go line sent for every move (default \"go wtime 10000 btime 10000\")");
  cl.texts("option1", &s.engine_options[0], "a line sent to engine 1 after \"uciok\", such as a setoption line");
  cl.texts("option2", &s.engine_options[1], "a line sent to engine 2 after \"uciok\"");
  cl.text("opening", &s.opening, "moves played before the random plies, e.g. \"e2e4 e7e5\"");
  cl.flag("allow-bare-promotion", &s.bare_promotion, "accept a promotion without its letter as a queen promotion");
  cl.flag("verbose", &s.verbose, "print every line exchanged");
  std::string error;
  if (!cl.parse(argc, argv, error)) {
    std::cerr << "match_runner: " << error << "\n" << cl.usage();
    return 2;
  }
  {
    Position pos;
    std::vector<std::string> moves;
    if (!play_opening(s.opening, pos, moves, error)) {
      std::cerr << "match_runner: " << error << "\n";
      return 2;
    }
  }

  std::string names[2];
  for (int e = 0; e < 2; ++e) {
    const std::string& p = s.engine_path[e];
    names[e] = p.substr(p.find_last_of('/') + 1);
  }
  if (names[0] == names[1]) {
    names[0] += "#1";
    names[1] += "#2";
  }

  double score[2] = {0, 0};
  long decided[3] = {0, 0, 0};  // White wins, Black wins, draws
  long played = 0;
  double slowest[2] = {0, 0};
  for (long game = 1; game <= s.games; ++game) {
    Exchange exchange;
    const int white = game % 2 == 1 ? 0 : 1;
    GameRecord rec = play_game(game, names, s, exchange, slowest);
    ++played;
    std::cout << "game " << game << "/" << s.games << ": " << names[white] << " (white) - " << names[1 - white]
              << " (black): ";
    if (rec.fault) {
      std::cout << "ERROR " << rec.fault->kind << ": " << rec.fault->engine << " " << rec.fault->details << "\n"
                << "  after " << rec.moves.size() << " plies: " << join_words(rec.moves) << "\n"
                << "  position: " << rec.fen << "\n";
      exchange.print(std::cout);
      std::cout << "match stopped after " << played << " of " << s.games << " games: FAIL\n";
      return 1;
    }
    std::cout << rec.result << " (" << rec.reason << "), " << rec.moves.size() << " plies: " << join_words(rec.moves)
              << "\n";
    if (rec.result == "1-0") {
      score[white] += 1;
      ++decided[0];
    } else if (rec.result == "0-1") {
      score[1 - white] += 1;
      ++decided[1];
    } else {
      score[0] += 0.5;
      score[1] += 0.5;
      ++decided[2];
    }
  }
  std::cout << "match: " << played << " games, " << names[0] << " " << score[0] << ", " << names[1] << " " << score[1]
            << " (white wins " << decided[0] << ", black wins " << decided[1] << ", draws " << decided[2]
            << "), no errors: PASS\n"
            << "slowest answers: " << names[0] << " " << format_seconds(slowest[0]) << ", " << names[1] << " "
            << format_seconds(slowest[1]) << "\n";
  return 0;
}
