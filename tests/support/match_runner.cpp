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
//
// Without --clock every move gets the same go line (--go). With --clock
// BASE_MS[+INC_MS] each side has a game clock: every go line carries both
// clocks ("go wtime W btime B", with "winc I binc I" when the increment is not
// zero; --mover-time-first puts the time of the side to move first, for
// engines that read only the first value), the side to move is charged the
// wall time from sending its go line to reading its "bestmove" and then
// credited the increment. A side whose
// clock falls below zero loses on time: the move it answered too late is
// checked but not played, and the runner reports the overrun (engine, ply,
// answer time, clock before the move, the go line). Overruns fail the run
// (exit status 1, after all games) unless --report-overruns-only is given.
// Per game and for the match it prints each engine's slowest answer, the
// least clock it had left after an answer, and its overruns.
#include "chess.hpp"
#include "process.hpp"
#include "tool_support.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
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
  std::string go;  // the fixed go line; empty with a clock
  bool clock = false;
  int64_t base_ms = 0;
  int64_t increment_ms = 0;
  bool report_overruns_only = false;
  bool mover_time_first = false;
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

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

// Milliseconds with three decimals, as seconds: "1.502 s", "-0.250 s".
std::string format_clock(Micros t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.3f s", static_cast<double>(t.count()) / 1e6);
  return buf;
}

// What one engine's answers took, over a game or the match.
struct AnswerStats {
  Micros slowest{0};
  std::optional<Micros> least_left;  // the least clock left after an answer (clock mode)
  long overruns = 0;

  void add(const AnswerStats& other) {
    slowest = std::max(slowest, other.slowest);
    if (other.least_left && (!least_left || *other.least_left < *least_left)) least_left = other.least_left;
    overruns += other.overruns;
  }
  std::string text() const {
    std::string out = "slowest answer " + format_clock(slowest);
    if (least_left) out += ", least clock left " + format_clock(*least_left);
    return out + ", overruns " + std::to_string(overruns);
  }
};

// A side that ran out of time: what it answered, when, and on which go line.
struct Overrun {
  std::string engine;
  std::string colour;
  size_t ply = 0;  // the ply it was to play, counted from 1
  std::string move;
  Micros answer{0};
  Micros clock_before{0};
  std::string go;
};

class Engine {
 public:
  Engine(std::string name, const std::string& path, Exchange& exchange, const Settings& s)
      : name_(std::move(name)), child_({path}), exchange_(exchange), settings_(s) {}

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
  // answer and of its ponder move (empty without one) are left in move and
  // ponder, the wall time from sending the go line to reading the
  // "bestmove" line in took.
  std::optional<Fault> ask(const std::vector<std::string>& moves, const std::string& go, std::string& move,
                           std::string& ponder, Micros& took) {
    if (auto f = check_idle_output()) return f;
    if (auto f = send(position_line(moves))) return f;
    const Clock::time_point asked = Clock::now();
    if (auto f = send(go)) return f;
    if (auto f = send("isready")) return f;
    int bestmoves = 0;
    auto on_bestmove = [&](const UciOutput& out) -> std::optional<Fault> {
      if (++bestmoves > 1) return fault("two bestmove lines", "answered twice before \"readyok\"");
      took = std::chrono::duration_cast<Micros>(Clock::now() - asked);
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
      return on_bestmove(last_);
    }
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
};

struct GameRecord {
  std::string result = "*";
  std::string reason;
  std::vector<std::string> moves;
  std::optional<Fault> fault;
  std::optional<Overrun> overrun;
  AnswerStats stats[2];  // per engine index
  std::string fen;
};

// The go line of a move: the fixed one, or both clocks in whole milliseconds,
// White's first unless the mover's time is to come first.
std::string go_line(const Settings& s, const Micros clock[2], int white, bool white_to_move) {
  if (!s.clock) return s.go;
  auto ms = [](Micros t) { return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(t).count()); };
  const std::string wtime = "wtime " + ms(clock[white]), btime = "btime " + ms(clock[1 - white]);
  std::string go = s.mover_time_first && !white_to_move ? "go " + btime + " " + wtime : "go " + wtime + " " + btime;
  if (s.increment_ms > 0) {
    const std::string inc = std::to_string(s.increment_ms);
    go += " winc " + inc + " binc " + inc;
  }
  return go;
}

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

GameRecord play_game(long game, const std::string names[2], const Settings& s, Exchange& exchange) {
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
    engines[e] = std::make_unique<Engine>(names[e], s.engine_path[e], exchange, s);
    if ((rec.fault = engines[e]->start(s.engine_options[e]))) break;
  }

  // Each engine's clock, indexed like the engines.
  Micros clock[2] = {std::chrono::milliseconds(s.base_ms), std::chrono::milliseconds(s.base_ms)};
  if (s.clock)
    for (AnswerStats& st : rec.stats) st.least_left = clock[0];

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
    const int mover = pos.side_to_move() == White ? white : 1 - white;
    Engine& e = *engines[mover];
    const std::string go = go_line(s, clock, white, pos.side_to_move() == White);
    std::string text, ponder;
    Micros took{0};
    if ((rec.fault = e.ask(rec.moves, go, text, ponder, took))) break;
    AnswerStats& st = rec.stats[mover];
    st.slowest = std::max(st.slowest, took);
    const Micros clock_before = clock[mover];
    if (s.clock) {
      clock[mover] -= took;
      st.least_left = std::min(*st.least_left, clock[mover]);
      if (clock[mover] < Micros(0)) {
        ++st.overruns;
        const bool white_moved = pos.side_to_move() == White;
        rec.overrun = Overrun{e.name(), white_moved ? "white" : "black", rec.moves.size() + 1, printable(text, 60),
                              took, clock_before, go};
        rec.result = white_moved ? "0-1" : "1-0";
        rec.reason = std::string(white_moved ? "white" : "black") + " lost on time";
      }
      clock[mover] += std::chrono::milliseconds(s.increment_ms);
    }
    Move move;
    if (!pos.parse_move(text, &move, s.bare_promotion)) {
      rec.fault = Fault{"illegal move", e.name(),
                        "played \"" + printable(text, 60) + "\" in " + pos.fen() + " (legal: " +
                            join_words(pos.legal_moves_uci()) + ")"};
      break;
    }
    if (rec.overrun) break;  // the flag fell before the answer came: the move is not played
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

// "BASE_MS" or "BASE_MS+INC_MS": a base of at least 1 ms, an increment of 0
// or more, each at most a year.
bool parse_clock(const std::string& text, Settings& s) {
  constexpr int64_t kLongestMs = 365LL * 24 * 3600 * 1000;
  auto number = [](const std::string& t, int64_t& v) {
    const char* end = t.data() + t.size();
    const auto r = std::from_chars(t.data(), end, v);
    return !t.empty() && r.ec == std::errc() && r.ptr == end && v >= 0 && v <= kLongestMs;
  };
  const size_t plus = text.find('+');
  s.increment_ms = 0;
  if (!number(text.substr(0, plus), s.base_ms) || s.base_ms < 1) return false;
  if (plus != std::string::npos && !number(text.substr(plus + 1), s.increment_ms)) return false;
  s.clock = true;
  return true;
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
  std::string clock;
  cl.text("clock", &clock,
          "BASE_MS[+INC_MS]: a game clock per side instead of a fixed go line, e.g. 60000+600; a side whose "
          "clock falls below zero loses on time and the run fails");
  cl.flag("report-overruns-only", &s.report_overruns_only, "with --clock: report losses on time without failing the run");
  cl.flag("mover-time-first", &s.mover_time_first,
          "with --clock: the time of the side to move first (\"go btime B wtime W\" when Black is to move)");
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
  if (!clock.empty() && !s.go.empty()) error = "--clock and --go exclude each other";
  else if (!clock.empty() && !parse_clock(clock, s)) error = "--clock: bad value \"" + clock + "\" (BASE_MS or BASE_MS+INC_MS)";
  else if ((s.report_overruns_only || s.mover_time_first) && !s.clock)
    error = std::string(s.mover_time_first ? "--mover-time-first" : "--report-overruns-only") + " needs --clock";
  if (!error.empty()) {
    std::cerr << "match_runner: " << error << "\n" << cl.usage();
    return 2;
  }
  if (!s.clock && s.go.empty()) s.go = "go wtime 10000 btime 10000";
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
  AnswerStats stats[2];
  for (long game = 1; game <= s.games; ++game) {
    Exchange exchange;
    const int white = game % 2 == 1 ? 0 : 1;
    GameRecord rec = play_game(game, names, s, exchange);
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
    if (const std::optional<Overrun>& o = rec.overrun) {
      std::cout << "  OVERRUN: " << o->engine << " (" << o->colour << ") at ply " << o->ply << " (move "
                << (o->ply + 1) / 2 << "): answered " << o->move << " after " << format_clock(o->answer) << " with "
                << format_clock(o->clock_before) << " on its clock, " << format_clock(o->answer - o->clock_before)
                << " over; go line \"" << o->go << "\"\n";
    }
    if (s.clock)
      std::cout << "  clock: " << names[0] << " " << rec.stats[0].text() << "; " << names[1] << " "
                << rec.stats[1].text() << "\n";
    for (int e = 0; e < 2; ++e) stats[e].add(rec.stats[e]);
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
            << "), no errors";
  if (!s.clock) {
    auto seconds = [](Micros t) { return format_seconds(std::chrono::duration<double>(t).count()); };
    std::cout << ": PASS\n"
              << "slowest answers: " << names[0] << " " << seconds(stats[0].slowest) << ", " << names[1] << " "
              << seconds(stats[1].slowest) << "\n";
    return 0;
  }
  const long overruns = stats[0].overruns + stats[1].overruns;
  const bool fail = overruns > 0 && !s.report_overruns_only;
  std::cout << ", " << (overruns == 0 ? "no" : std::to_string(overruns)) << (overruns == 1 ? " overrun" : " overruns")
            << (overruns > 0 && !fail ? " (reported only)" : "") << (fail ? ": FAIL\n" : ": PASS\n");
  for (int e = 0; e < 2; ++e) std::cout << "clock " << names[e] << ": " << stats[e].text() << "\n";
  return fail ? 1 : 0;
}
