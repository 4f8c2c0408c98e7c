/*
 * Fills the shared global `in` one line at a time from standard input and writes single lines to
 * standard output.
 */
#include "uci/input_line.hpp"

#include <cstdio>
#include <iostream>

namespace engine11 {

std::string in;

bool read_line() {
  if (!std::getline(std::cin, in)) {
    // Cleared so that callers reading `in` after a failed read never see the previous line.
    in.clear();
    return false;
  }
  // Makes lines ending in CRLF compare equal to the same lines ending in LF.
  if (!in.empty() && in.back() == '\r') in.pop_back();
  return true;
}

void emit_line(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace engine11
