/*
 * Helpers for the test tools: a seeded generator, text escaping, word splitting and joining, a
 * long-option parser, and a shape check for lines an engine writes. CommandLine keeps one
 * OptionRule per registration call. parse then walks argv, matches each argument to a rule, writes
 * the converted value through that rule's target pointer and marks the rule seen. Options must
 * therefore be registered before parse, and the target variables must still exist when it runs.
 * classify_uci_output uses split_words only after single_blanks has accepted the line, and
 * position_line builds on join_words.
 */
#include "tool_support.hpp"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace testsupport {

// Each call advances the state by a fixed odd constant, then mixes the new state through two
// xor-shift-multiply rounds and a final xor-shift. The output therefore depends only on the seed
// and on how many calls came before.
uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::string printable(const std::string& text, size_t max_length) {
  std::string out;
  for (unsigned char c : text) {
    // The limit is checked before each byte, so "..." is added only when input remains: "abcdef"
    // with 3 gives "abc...", while "abc" with 3 gives "abc".
    if (out.size() >= max_length) return out + "...";
    // Backslash is kept out of the plain range so it can be doubled below. That keeps a literal
    // backslash-x-0-1 in the input apart from an escaped byte 1.
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      char buf[8];
      // A carriage return (13) becomes \x0d; reading bytes as unsigned char keeps those above 127
      // from printing as negative numbers.
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out;
}

std::string format_seconds(double seconds) {
  char buf[32];
  // %g keeps at most six significant digits and drops trailing zeros, so 1 prints without a
  // decimal point.
  std::snprintf(buf, sizeof buf, "%g s", seconds);
  return buf;
}

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  // >> skips any whitespace, tabs and carriage returns included, so an empty or all-blank line
  // yields no words.
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string join_words(const std::vector<std::string>& words, size_t first) {
  std::string out;
  // Words before first are skipped, and a first past the end yields an empty string; a blank goes
  // before every copied word except the first.
  for (size_t i = first; i < words.size(); ++i) {
    if (i > first) out += ' ';
    out += words[i];
  }
  return out;
}

void CommandLine::text(const std::string& name, std::string* value, const std::string& help, bool required) {
  // Only text options can be required; seen starts false and is set by parse.
  rules_.push_back({name, Kind::Text, value, 0, 0, help, required, false});
}

void CommandLine::texts(const std::string& name, std::vector<std::string>* values, const std::string& help) {
  rules_.push_back({name, Kind::Texts, values, 0, 0, help, false, false});
}

void CommandLine::integer(const std::string& name, long* value, long min, long max, const std::string& help) {
  // Integer bounds are stored as doubles so that parse can check integer and number values with
  // the same comparison.
  rules_.push_back({name, Kind::Integer, value, static_cast<double>(min), static_cast<double>(max), help, false, false});
}

void CommandLine::number(const std::string& name, double* value, double min, double max, const std::string& help) {
  rules_.push_back({name, Kind::Number, value, min, max, help, false, false});
}

void CommandLine::flag(const std::string& name, bool* value, const std::string& help) {
  rules_.push_back({name, Kind::Flag, value, 0, 0, help, false, false});
}

bool CommandLine::parse(int argc, char** argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    OptionRule* rule = nullptr;
    // Every rule is scanned and the last one with a matching name wins. An argument must equal
    // "--" plus the name exactly, so "--count=7" is reported as unknown.
    for (OptionRule& s : rules_)
      if (arg == "--" + s.name) rule = &s;
    if (!rule) {
      error = "unknown option " + arg;
      return false;
    }
    rule->seen = true;
    // A flag consumes no value and can only be set to true.
    if (rule->kind == Kind::Flag) {
      *static_cast<bool*>(rule->target) = true;
      continue;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value";
      return false;
    }
    // The next argument is taken as the value whatever it looks like, so "--name --on" sets name
    // to "--on".
    const std::string value = argv[++i];
    switch (rule->kind) {
      // A repeated text option keeps its last value, while a repeated texts option appends each
      // value.
      case Kind::Text: *static_cast<std::string*>(rule->target) = value; break;
      case Kind::Texts: static_cast<std::vector<std::string>*>(rule->target)->push_back(value); break;
      case Kind::Integer:
      case Kind::Number: {
        char* end = nullptr;
        // Integers are read in base 10 and widened to double, so both kinds share the range check
        // below.
        const double v = rule->kind == Kind::Integer ? static_cast<double>(std::strtol(value.c_str(), &end, 10))
                                                     : std::strtod(value.c_str(), &end);
        // The empty check is needed because strtol and strtod stop at the terminator of "", which
        // would pass the end test. Both bounds are inclusive: with count limited to 1..10, "0",
        // "12" and "3x" all fail.
        if (value.empty() || *end != '\0' || v < rule->min || v > rule->max) {
          error = arg + ": bad value \"" + value + "\"";
          return false;
        }
        if (rule->kind == Kind::Integer) *static_cast<long*>(rule->target) = static_cast<long>(v);
        else *static_cast<double*>(rule->target) = v;
        break;
      }
      // Listed so the switch names every kind; a flag has already continued above.
      case Kind::Flag: break;
    }
  }
  // Required options are checked only after all arguments are read, and the first missing one in
  // registration order is reported.
  for (const OptionRule& s : rules_) {
    if (s.required && !s.seen) {
      error = "--" + s.name + " is required";
      return false;
    }
  }
  return true;
}

std::string CommandLine::usage() const {
  std::string out = "usage: " + program_;
  for (const OptionRule& s : rules_) {
    // For the test's registrations this gives "usage: tool --name TEXT [--count N] [--ratio N]
    // [--add TEXT]... [--on]", followed by one help line per option.
    std::string part = "--" + s.name + (s.kind == Kind::Flag ? "" : " " + std::string(s.kind == Kind::Text || s.kind == Kind::Texts ? "TEXT" : "N"));
    out += s.required ? " " + part : " [" + part + "]" + (s.kind == Kind::Texts ? "..." : "");
  }
  out += "\n";
  for (const OptionRule& s : rules_) out += "  --" + s.name + ": " + s.help + "\n";
  return out;
}

namespace {

// Any byte below 32 or above 126 (tab, carriage return, DEL, every byte from 128) makes the whole
// line Other.
bool all_printable(const std::string& line) {
  for (unsigned char c : line)
    if (c < 32 || c > 126) return false;
  return true;
}

bool single_blanks(const std::string& line) {
  // Rejects an empty line, a leading or trailing blank and any double blank. A line that passes
  // therefore splits into at least one word.
  if (line.empty() || line.front() == ' ' || line.back() == ' ') return false;
  return line.find("  ") == std::string::npos;
}

}  // namespace

UciOutput classify_uci_output(const std::string& line) {
  UciOutput out;
  if (!all_printable(line)) return out;
  // rfind(prefix, 0) == 0 is a prefix test. "info" must end the line or be followed by a blank, so
  // "information" is Other. Id and option lines are checked only by their prefix.
  if (line == "uciok") out.kind = UciLine::UciOk;
  else if (line == "readyok") out.kind = UciLine::ReadyOk;
  else if (line == "info" || line.rfind("info ", 0) == 0) out.kind = UciLine::Info;
  else if (line.rfind("id name ", 0) == 0 || line.rfind("id author ", 0) == 0) out.kind = UciLine::Id;
  else if (line.rfind("option name ", 0) == 0) out.kind = UciLine::Option;
  else if (single_blanks(line)) {
    // w cannot be empty here, because single_blanks rejects an empty line.
    const std::vector<std::string> w = split_words(line);
    // Only two words, or four with "ponder" as the third, are accepted, so "bestmove e2e4 ponder"
    // and "bestmove e2e4 e7e5" stay Other.
    if (w[0] == "bestmove" && (w.size() == 2 || (w.size() == 4 && w[2] == "ponder"))) {
      out.kind = UciLine::BestMove;
      out.move = w[1];
      if (w.size() == 4) out.ponder = w[3];
    }
  }
  return out;
}

std::string position_line(const std::vector<std::string>& moves) {
  // With no moves the line ends at "startpos", without a trailing "moves".
  if (moves.empty()) return "position startpos";
  return "position startpos moves " + join_words(moves);
}

}  // namespace testsupport
