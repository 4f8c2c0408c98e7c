/*
 * Reads input lines into the shared `in`, writes each output line and flushes it at once, and
 * counts milliseconds from the first clock call.
 */
#include "uci/input_line.hpp"

#include <chrono>
#include <cstdio>
#include <iostream>

namespace engine16 {

std::string in;

bool read_line() {
  if (!std::getline(std::cin, in)) {
    in.clear();
    return false;
  }
  // Drops a trailing carriage return, so lines from CRLF input still match the command texts.
  if (!in.empty() && in.back() == '\r') in.pop_back();
  return true;
}

void emit_line(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

int clock_ms() {
  using namespace std::chrono;
  // Set at the first call, which therefore returns 0.
  static const steady_clock::time_point start = steady_clock::now();
  return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

}  // namespace engine16
