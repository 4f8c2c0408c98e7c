/*
 * Produces a reproducible stream of UCI input lines for fuzzing an engine, along with the filter
 * every kept line must pass. Generator draws each line from one Rng seeded with the settings'
 * seed, so the order of the random draws fixes the whole output. make_fuzz_lines pulls lines from
 * it, cuts each to max_length and keeps only those fuzz_line_allowed accepts, drawing again after
 * a rejected one. Valid positions come from random legal games played on a Position, and several
 * line kinds build a valid line first and then damage it.
 */
#include "fuzz_input.hpp"

#include "chess.hpp"
#include "tool_support.hpp"

#include <algorithm>

namespace testsupport {

namespace {

// Material for garbage lines: command and parameter names, moves, out-of-range numbers, FEN
// pieces, a lone quote, format specifiers and engine output keywords.
const char* const kWords[] = {
    "uci",      "isready", "ucinewgame", "position", "startpos", "moves", "fen",   "setoption", "name",
    "value",    "go",      "wtime",      "btime",    "winc",     "binc",  "depth", "infinite",  "ponder",
    "stop",     "debug",   "on",         "off",      "register", "e2e4",  "e7e8q", "0000",      "a1h8",
    "-1",       "0",       "99999999999999999999",   "8/8/8/8/8/8/8/8",   "w",     "b",         "KQkq",
    "-",        "\"",      "%s%n%x",     "readyok",  "bestmove", "info",  "id",    "Hash",      "true",
};

// Complete commands that need no position; valid picks among them.
const char* const kFixedCommands[] = {
    "uci", "isready", "ucinewgame", "stop", "ponderhit", "debug off", "setoption name Hash value 16",
};

class Generator {
 public:
  explicit Generator(const FuzzSettings& s) : s_(s), rng_(s.seed) {}

  std::string line() {
    // One draw in 0..99 picks the kind, so the shares are 12% garbage, 8% binary, 4% long, 15%
    // truncated, 8% with carriage return, 7% blank, 24% valid and 22% mutated.
    const size_t kind = rng_.below(100);
    if (kind < 12) return garbage();
    if (kind < 20) return binary();
    if (kind < 24) return long_line();
    if (kind < 39) return truncated();
    if (kind < 47) return with_carriage_return();
    if (kind < 54) return blank();
    if (kind < 78) return valid(true);
    return mutated();
  }

 private:
  // Draws again on a newline, which would split the line in two; every other byte value can come
  // out.
  char random_byte() {
    char c;
    do c = static_cast<char>(rng_.below(256));
    while (c == '\n');
    return c;
  }

  // One of the 95 characters from space through tilde.
  char random_printable() { return static_cast<char>(' ' + rng_.below(95)); }

  // One to eight words, each a kWords entry (70%) or 1 to 12 printable characters, joined by one
  // space (80%) or two.
  std::string garbage() {
    std::string out;
    const size_t words = 1 + rng_.below(8);
    for (size_t i = 0; i < words; ++i) {
      if (i) out += rng_.percent(80) ? " " : "  ";
      if (rng_.percent(70)) {
        out += kWords[rng_.below(std::size(kWords))];
      } else {
        const size_t n = 1 + rng_.below(12);
        for (size_t k = 0; k < n; ++k) out += random_printable();
      }
    }
    return out;
  }

  std::string binary() {
    std::string out;
    const size_t n = 1 + rng_.below(200);
    for (size_t i = 0; i < n; ++i) out += random_byte();
    return out;
  }

  // Legal moves from the start position, played at random.
  std::vector<std::string> random_game(size_t plies, Position& pos) {
    std::vector<std::string> moves;
    pos.set_start();
    while (moves.size() < plies) {
      const std::vector<Move> legal = pos.legal_moves();
      if (legal.empty()) break;
      const Move m = legal[rng_.below(legal.size())];
      pos.play(m);
      moves.push_back(m.uci());
    }
    return moves;
  }

  std::string startpos_line() {
    Position pos;
    const std::vector<std::string> moves = random_game(1 + rng_.below(60), pos);
    return position_line(moves);
  }

  std::string fen_line() {
    Position pos;
    random_game(rng_.below(60), pos);
    std::string out = "position fen " + pos.fen();
    if (rng_.percent(40)) {
      const std::vector<std::string> more = pos.legal_moves_uci();
      if (!more.empty()) out += " moves " + more[rng_.below(more.size())];
    }
    return out;
  }

  // Without allow_go the draw is below 9, so kind 9, the go line, never comes out; mutated depends
  // on this. With go the shares are 3 in 10 fixed commands, 1 bare start position, 3 start
  // position with moves, 2 FEN lines and 1 go line.
  std::string valid(bool allow_go) {
    const size_t kind = rng_.below(allow_go ? 10 : 9);
    if (kind < 3) return kFixedCommands[rng_.below(std::size(kFixedCommands))];
    if (kind < 4) return "position startpos";
    if (kind < 7) return startpos_line();
    if (kind < 9) return fen_line();
    return s_.go;
  }

  std::string long_line() {
    const size_t max = static_cast<size_t>(std::max(1L, s_.max_length));
    // Half the time exactly max, otherwise from max/2 up to max - 1; with max 100000 that gives
    // 50000 to 99999.
    const size_t length = rng_.percent(50) ? max : max / 2 + rng_.below(max - max / 2);
    std::string out;
    switch (rng_.below(4)) {
      case 0: out.assign(length, "ax 1"[rng_.below(4)]); break;
      case 1:
        while (out.size() < length) out += random_printable();
        break;
      case 2: {
        // A legal game as long as the line allows: knights going back and forth.
        static const char* const shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
        out = "position startpos moves";
        // Each step adds five characters and stops before passing length; the knights are home
        // again every four plies, so every move list built here stays legal.
        for (size_t i = 0; out.size() + 5 <= length; ++i) out += std::string(" ") + shuffle[i % 4];
        break;
      }
      default:
        out = "setoption name Hash value ";
        while (out.size() < length) out += static_cast<char>('0' + rng_.below(10));
        break;
    }
    // Trims lines whose fixed start is already longer than length, such as the 26-character Hash
    // prefix when length is smaller.
    out.resize(std::min(out.size(), length));
    return out;
  }

  std::string truncated() {
    std::string full;
    switch (rng_.below(6)) {
      case 0: full = "position startpos moves e2e4 e7e5"; break;
      case 1: full = "setoption name Hash value 32"; break;
      case 2: full = "setoption name Clear Hash"; break;
      case 3: full = s_.go; break;
      case 4: full = fen_line(); break;
      default: full = startpos_line(); break;
    }
    // The cut point is below the full size, so the result is always shorter and may be empty;
    // "setoption name Hash value 32" (28 characters) keeps 0 to 27 of them.
    return full.substr(0, rng_.below(full.size()));
  }

  std::string with_carriage_return() {
    std::string out = valid(true);
    // 20% become a lone carriage return; of the rest, 70% get one or two trailing carriage returns
    // and 30% get one inserted anywhere, ends included.
    if (rng_.percent(20)) return "\r";
    if (rng_.percent(70)) return out + (rng_.percent(80) ? "\r" : "\r\r");
    out.insert(rng_.below(out.size() + 1), "\r");
    return out;
  }

  std::string blank() {
    // The empty string is listed twice, which doubles its chance.
    static const char* const blanks[] = {"", "", " ", "\t", "  \t ", "        "};
    return blanks[rng_.below(std::size(blanks))];
  }

  // Starts from a valid non-go line and applies one to three edits, splitting the current text
  // into words again before each, so later edits act on earlier ones.
  std::string mutated() {
    std::string out = valid(false);
    const size_t edits = 1 + rng_.below(3);
    for (size_t e = 0; e < edits; ++e) {
      std::vector<std::string> words = split_words(out);
      switch (rng_.below(7)) {
        case 0:
          if (!out.empty()) out[rng_.below(out.size())] = random_byte();
          break;
        case 1: out.insert(out.begin() + static_cast<long>(rng_.below(out.size() + 1)), random_byte()); break;
        case 2:
          if (!out.empty()) out.erase(rng_.below(out.size()), 1);
          break;
        case 3:
          if (!words.empty()) {
            const size_t i = rng_.below(words.size());
            words.insert(words.begin() + static_cast<long>(i), words[i]);
            out = join_words(words);
          }
          break;
        case 4:
          if (words.size() >= 2) {
            // Both indices may be equal, leaving the words unchanged.
            std::swap(words[rng_.below(words.size())], words[rng_.below(words.size())]);
            out = join_words(words);
          }
          break;
        case 5:
          // A move-like word that may name no square or no legal move.
          if (!words.empty()) {
            // Letters a to i and digits 0 to 9, so the word can lie off the board, e.g. "i0a9";
            // 30% of the time a promotion-like letter from "qrbnkx" follows.
            std::string m = {static_cast<char>('a' + rng_.below(9)), static_cast<char>('0' + rng_.below(10)),
                             static_cast<char>('a' + rng_.below(9)), static_cast<char>('0' + rng_.below(10))};
            if (rng_.percent(30)) m += "qrbnkx"[rng_.below(6)];
            words[rng_.below(words.size())] = m;
            out = join_words(words);
          }
          break;
        default:
          out.insert(rng_.below(out.size() + 1), std::string(1 + rng_.below(3), ' '));
          break;
      }
    }
    return out;
  }

  // Held by reference, so the settings must outlive the Generator, as they do inside
  // make_fuzz_lines.
  const FuzzSettings& s_;
  Rng rng_;
};

}  // namespace

bool fuzz_line_allowed(const std::string& line, const std::string& go) {
  if (line.find('\n') != std::string::npos) return false;
  // Nothing that a lenient reader could take for "quit", even after blanks.
  const size_t first = line.find_first_not_of(" \t\r\v\f");
  if (first != std::string::npos && line[first] == 'q') return false;
  // Only a "go" at the very first byte is checked here: with trailing carriage returns removed,
  // the line must be a prefix of the go line, so with "go wtime 1000 btime 1000" the line "go
  // wt\r" passes and "go depth 5" does not.
  if (line.rfind("go", 0) == 0) {
    std::string bare = line;
    while (!bare.empty() && bare.back() == '\r') bare.pop_back();
    return go.rfind(bare, 0) == 0;
  }
  return true;
}

std::vector<std::string> make_fuzz_lines(const FuzzSettings& settings) {
  Generator gen(settings);
  std::vector<std::string> lines;
  while (static_cast<long>(lines.size()) < settings.lines) {
    std::string line = gen.line();
    // Cut before the filter, so the check sees exactly the text that is kept.
    if (static_cast<long>(line.size()) > settings.max_length) line.resize(static_cast<size_t>(settings.max_length));
    // A rejected line is dropped and the loop draws another, so rejections never shorten the
    // result.
    if (fuzz_line_allowed(line, settings.go)) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace testsupport
