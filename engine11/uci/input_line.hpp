// The UCI channel of engine 11.0: the global input line, the one accessor
// through which every character of it is read, line input and line output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine11 {

// The last line read from standard input, without its line end.
extern std::string in;

// The character at position k of the input line, or -1 when k is negative or
// lies at or past the end of the line. Nothing past the end is ever read.
inline int in_char(long long k) {
  return k >= 0 && static_cast<std::size_t>(k) < in.size() ? static_cast<unsigned char>(in[static_cast<std::size_t>(k)])
                                                            : -1;
}

// Position k holds character c (false at or past the end of the line).
inline bool in_at(long long k, char c) { return in_char(k) == static_cast<unsigned char>(c); }

// Position k lies within the line.
inline bool in_has(long long k) { return in_char(k) >= 0; }

// The line ends exactly at position k (it is k characters long).
inline bool in_ends_at(std::size_t k) { return in.size() == k; }

// The whole line equals the text.
inline bool in_is(std::string_view text) { return in == text; }

// Reads the next line of standard input into `in`: the characters up to the
// next newline, the newline and one carriage return before it dropped. A last
// line without a newline still counts. False at end of input or on a failed
// stream, with `in` emptied.
bool read_line();

// Writes one line (a newline is added) to standard output and flushes it.
void emit_line(std::string_view text);

}  // namespace engine11
