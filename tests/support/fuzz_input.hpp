// The input lines of the UCI fuzzer: a seeded mix of garbage, binary bytes,
// very long lines, truncated and mutated commands, lines with carriage
// returns, empty lines and valid commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct FuzzSettings {
  uint64_t seed = 1;
  long lines = 300;
  long max_length = 100000;  // the longest line, in bytes (the long lines reach it)
  // The only complete go line ever sent; its prefixes are the truncated go
  // lines. Keep its time small, so that every search it starts is short.
  std::string go = "go wtime 1000 btime 1000";
};

// The fuzz lines for the settings, without their newlines (no line holds a
// newline). The same settings always give the same lines. Never produced: a
// line whose first non-blank character is "q" (so nothing can end the
// program the way "quit" does), and a line starting with "go" that is not a
// prefix of the go line.
std::vector<std::string> make_fuzz_lines(const FuzzSettings& settings);

// True for a line the fuzzer may send (see make_fuzz_lines).
bool fuzz_line_allowed(const std::string& line, const std::string& go);

}  // namespace testsupport
