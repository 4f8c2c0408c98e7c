// Black-box transcript runner: pipes the input lines of a fixture into a
// freshly started engine process, closes its standard input, and compares
// everything the engine printed with the expected lines of the fixture.
//
// Usage: transcript_runner <program> <fixture> [<fixture> ...]
//
// Fixture format (one directive per line):
//   # text          comment; blank lines are ignored
//   > text          send "text" verbatim (everything after "> ")
//   >> text         send "text" after decoding \\ \r \t \n \xNN escapes
//   @line N chars   send one line of exactly N characters, "chars" repeated
//   < text          expect exactly this output line
//   ~ regex         expect a line matching this ECMAScript regex as a whole
//   ...             expect any number (zero or more) of arbitrary lines
//   @timeout S      seconds the process may go without taking input, writing
//                   output or ending before it is killed (default 600)
//   @exit N         expected exit status (default 0)
//   ---             end of this transcript; the next one starts a new process
// Every transcript passes only if the whole output matches, the process
// ended on its own within the time limit, and its exit status is as expected.
// The last lines give the count of passed transcripts and the longest silence
// of the program in any of them (its slowest answer), with the transcript.
#include "process.hpp"
#include "tool_support.hpp"

#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

using testsupport::printable;

namespace {

struct Expect {
  enum Kind { Exact, Regex, Any } kind;
  std::string text;
  std::regex re;
  int fixture_line;
};

struct Transcript {
  std::string name;
  std::string input;
  std::vector<Expect> expects;
  double timeout = 600.0;
  int exit_status = 0;
  int first_line = 0;
};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decode_escapes(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    switch (c) {
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      case 'x':
        if (i + 2 < s.size() + 0 && hex_value(s[i + 1]) >= 0 && hex_value(s[i + 2]) >= 0) {
          out += static_cast<char>(hex_value(s[i + 1]) * 16 + hex_value(s[i + 2]));
          i += 2;
        } else {
          out += "\\x";
        }
        break;
      default: out += '\\'; out += c; break;
    }
  }
  return out;
}

// A number of a directive; false when the text is not a whole number in range.
template <typename T>
bool parse_number(const std::string& text, T& value) {
  try {
    size_t used = 0;
    if constexpr (std::is_floating_point_v<T>) value = static_cast<T>(std::stod(text, &used));
    else value = static_cast<T>(std::stol(text, &used));
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

bool parse(const std::string& path, std::vector<Transcript>& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  Transcript cur;
  cur.first_line = 1;
  bool any = false;
  std::string line;
  int n = 0;
  auto finish = [&]() {
    if (any) out.push_back(cur);
    cur = Transcript();
    cur.first_line = n + 1;
    any = false;
  };
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line == "---") {
      finish();
      continue;
    }
    any = true;
    if (line.rfind(">> ", 0) == 0) {
      cur.input += decode_escapes(line.substr(3)) + "\n";
    } else if (line == ">" || line.rfind("> ", 0) == 0) {
      cur.input += (line.size() > 2 ? line.substr(2) : std::string()) + "\n";
    } else if (line.rfind("< ", 0) == 0 || line == "<") {
      cur.expects.push_back({Expect::Exact, line.size() > 2 ? line.substr(2) : "", {}, n});
    } else if (line.rfind("~ ", 0) == 0) {
      try {
        cur.expects.push_back({Expect::Regex, line.substr(2), std::regex(line.substr(2)), n});
      } catch (const std::regex_error&) {
        error = path + ":" + std::to_string(n) + ": bad regex";
        return false;
      }
    } else if (line == "...") {
      cur.expects.push_back({Expect::Any, "...", {}, n});
    } else if (line.rfind("@timeout ", 0) == 0) {
      if (!parse_number(line.substr(9), cur.timeout) || cur.timeout <= 0) {
        error = path + ":" + std::to_string(n) + ": bad @timeout";
        return false;
      }
    } else if (line.rfind("@exit ", 0) == 0) {
      if (!parse_number(line.substr(6), cur.exit_status)) {
        error = path + ":" + std::to_string(n) + ": bad @exit";
        return false;
      }
    } else if (line.rfind("@line ", 0) == 0) {
      size_t sp = line.find(' ', 6);
      if (sp == std::string::npos || sp + 1 >= line.size()) {
        error = path + ":" + std::to_string(n) + ": @line needs a count and characters";
        return false;
      }
      long count = 0;
      if (!parse_number(line.substr(6, sp - 6), count) || count < 0 || count > 100000000) {
        error = path + ":" + std::to_string(n) + ": bad @line count";
        return false;
      }
      std::string chars = line.substr(sp + 1);
      std::string made;
      made.reserve(static_cast<size_t>(count));
      while (made.size() < static_cast<size_t>(count)) made += chars[made.size() % chars.size()];
      cur.input += made + "\n";
    } else {
      error = path + ":" + std::to_string(n) + ": unknown directive: " + line;
      return false;
    }
  }
  finish();
  return true;
}

bool line_matches(const Expect& e, const std::string& line) {
  if (e.kind == Expect::Exact) return e.text == line;
  if (e.kind == Expect::Regex) return std::regex_match(line, e.re);
  return true;
}

// Whole-output match with "..." wildcards (backtracking over at most a few wildcards).
bool match_from(const std::vector<Expect>& ex, size_t ei, const std::vector<std::string>& got, size_t gi) {
  while (ei < ex.size() && ex[ei].kind != Expect::Any) {
    if (gi >= got.size() || !line_matches(ex[ei], got[gi])) return false;
    ++ei;
    ++gi;
  }
  if (ei == ex.size()) return gi == got.size();
  for (size_t skip = gi; skip <= got.size(); ++skip)
    if (match_from(ex, ei + 1, got, skip)) return true;
  return false;
}

// Index of the first expected line that cannot be matched in order, for the report.
size_t first_mismatch(const std::vector<Expect>& ex, const std::vector<std::string>& got) {
  size_t gi = 0;
  for (size_t ei = 0; ei < ex.size(); ++ei) {
    if (ex[ei].kind == Expect::Any) return ei;
    if (gi >= got.size() || !line_matches(ex[ei], got[gi])) return ei;
    ++gi;
  }
  return ex.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: transcript_runner <program> <fixture> [<fixture> ...]\n";
    return 2;
  }
  int failures = 0;
  int count = 0;
  // The slowest answer of all transcripts: the longest silence and where.
  double longest_silence = 0;
  std::string slowest;
  for (int f = 2; f < argc; ++f) {
    std::vector<Transcript> ts;
    std::string error;
    if (!parse(argv[f], ts, error)) {
      std::cerr << error << "\n";
      return 2;
    }
    for (const Transcript& t : ts) {
      ++count;
      testsupport::RunResult r = testsupport::run_with_input({argv[1]}, t.input, t.timeout);
      if (r.longest_silence >= longest_silence) {
        longest_silence = r.longest_silence;
        slowest = std::string(argv[f]) + ", transcript starting at line " + std::to_string(t.first_line);
      }
      std::vector<std::string> got = testsupport::split_lines(r.output);
      bool ok = !r.timed_out && r.exited && r.exit_status == t.exit_status && match_from(t.expects, 0, got, 0);
      if (ok) continue;
      ++failures;
      std::cerr << "FAIL " << argv[f] << ": transcript starting at line " << t.first_line << "\n";
      if (r.timed_out) std::cerr << "  process went " << t.timeout << " s without taking input, writing output or ending (killed)\n";
      else if (!r.exited) std::cerr << "  process killed by signal " << r.signal << "\n";
      else if (r.exit_status != t.exit_status)
        std::cerr << "  exit status " << r.exit_status << ", expected " << t.exit_status << "\n";
      size_t bad = first_mismatch(t.expects, got);
      if (bad < t.expects.size())
        std::cerr << "  first unmatched expectation (fixture line " << t.expects[bad].fixture_line
                  << "): " << printable(t.expects[bad].text) << "\n";
      std::cerr << "  output (" << got.size() << " lines):\n";
      for (size_t i = 0; i < got.size() && i < 80; ++i) std::cerr << "    " << printable(got[i]) << "\n";
      if (!r.errors.empty()) std::cerr << "  stderr: " << printable(r.errors) << "\n";
    }
  }
  std::cerr << count - failures << "/" << count << " transcripts passed\n";
  if (count > 0)
    std::cerr << "longest silence " << testsupport::format_seconds(longest_silence) << " (" << slowest << ")\n";
  return failures == 0 ? 0 : 1;
}
