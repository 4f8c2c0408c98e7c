// Pieces shared by the command-line test tools (match runner, UCI fuzzer,
// benchmark driver): option parsing, printable text, and the shape check of
// an engine's UCI output lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A small seeded random generator (splitmix64) whose sequence is the same
// on every platform, so that a seed always reproduces the same run.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next();
  // Uniform enough in [0, n) for n > 0.
  size_t below(size_t n) { return static_cast<size_t>(next() % n); }
  // True with the given percentage.
  bool percent(int p) { return below(100) < static_cast<size_t>(p); }

 private:
  uint64_t state_;
};

// Text safe to print: bytes outside printable ASCII as \xNN, cut to
// max_length characters with "..." appended when longer.
std::string printable(const std::string& text, size_t max_length = 300);

// Seconds as short text: "1 s", "0.5 s", "20 s".
std::string format_seconds(double seconds);

// Words of a line, split at runs of blanks.
std::vector<std::string> split_words(const std::string& line);
std::string join_words(const std::vector<std::string>& words, size_t first = 0);

// Long options of the form "--name value" (or "--flag"). Each option writes
// into the variable it was registered with.
class CommandLine {
 public:
  explicit CommandLine(std::string program) : program_(std::move(program)) {}
  void text(const std::string& name, std::string* value, const std::string& help, bool required = false);
  void texts(const std::string& name, std::vector<std::string>* values, const std::string& help);  // repeatable
  void integer(const std::string& name, long* value, long min, long max, const std::string& help);
  void number(const std::string& name, double* value, double min, double max, const std::string& help);
  void flag(const std::string& name, bool* value, const std::string& help);
  // Returns false with a message in error on an unknown option, a missing
  // value, a value out of range or a missing required option.
  bool parse(int argc, char** argv, std::string& error);
  std::string usage() const;

 private:
  enum class Kind { Text, Texts, Integer, Number, Flag };
  struct OptionRule {
    std::string name;
    Kind kind;
    void* target;
    double min, max;
    std::string help;
    bool required;
    bool seen;
  };
  std::string program_;
  std::vector<OptionRule> rules_;
};

// The shape of one line an engine writes.
enum class UciLine { Id, Option, UciOk, ReadyOk, Info, BestMove, Other };

struct UciOutput {
  UciLine kind = UciLine::Other;
  std::string move;    // for BestMove
  std::string ponder;  // for BestMove, empty without " ponder <move>"
};

// Classifies a line as UCI output: "id name|author ...", "option name ...",
// "uciok", "readyok", "info" or "info ...", "bestmove <move>" optionally
// followed by " ponder <move>", words separated by single blanks. Anything
// else (a stray blank, a carriage return, another word) is Other.
UciOutput classify_uci_output(const std::string& line);

// The position line for the start position and a move list.
std::string position_line(const std::vector<std::string>& moves);

}  // namespace testsupport
