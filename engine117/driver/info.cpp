// The "info" lines: the final line of a search and the line printed after
// every ply pair of a look-ahead line.
#include <cmath>
#include <iostream>

#include "colour.hpp"

namespace engine117 {

namespace {

// The score is printed as a whole number of centipawns; a value that is not
// finite prints 0.
long long centipawns(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 1e15) return 0;
  return std::llround(value);
}

// Score base from S plus three times the material lead, on `tab`, of White
// (white_view) or Black; `pv` is the zero-terminated move text.
void print_line(double s, bool white_view, int depth, const char* pv) {
  const double base = s >= 2000000000.0 ? 250.0 : s / 10000000.0;
  double white_sum = 0.0, black_sum = 0.0;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      const double v = tab.matriz[f][rk];
      if (is_man<White>(v)) white_sum = white_sum + 3.0 * v;
      if (is_man<Black>(v)) black_sum = black_sum + 3.0 * v;
    }
  }
  e_info = white_view ? base + white_sum + black_sum : base - white_sum - black_sum;
  std::cout << "info score cp " << centipawns(e_info) << " depth " << depth << " nodes " << nodes << " pv " << pv
            << std::endl;
}

// The pv of a look-ahead line: the candidate and 18 reply groups, each after a blank.
char line_text[4 + 18 * 5 + 1];

void put_group(int& at, char w, char x, char y, char z) {
  line_text[at++] = ' ';
  line_text[at++] = w;
  line_text[at++] = x;
  line_text[at++] = y;
  line_text[at++] = z;
}

void put_slot(int& at, bool white, int k) {
  if (white) put_group(at, Ab[k], Bb[k], Cb[k], Db[k]);
  else put_group(at, Ap[k], Bp[k], Cp[k], Dp[k]);
}

// A look-ahead line always shows 18 reply groups: in positive style the
// candidate's own first slot is never filled and closes the line as four blanks.
const char* line_pv(bool white_candidate, bool positive) {
  int at = 0;
  line_text[at++] = A1;
  line_text[at++] = B1;
  line_text[at++] = C1;
  line_text[at++] = D1;
  if (!positive) {
    for (int k = 1; k <= 9; ++k) {
      put_slot(at, !white_candidate, k);
      put_slot(at, white_candidate, k);
    }
  } else {
    put_slot(at, !white_candidate, 1);
    for (int k = 2; k <= 9; ++k) {
      put_slot(at, white_candidate, k);
      put_slot(at, !white_candidate, k);
    }
    put_group(at, ' ', ' ', ' ', ' ');
  }
  line_text[at] = '\0';
  return line_text;
}

const char* final_pv() {
  static char text[5];
  text[0] = A;
  text[1] = B;
  text[2] = C;
  text[3] = D;
  text[4] = '\0';
  return text;
}

}  // namespace

void info_b() { print_line(EP, true, deep * 2 + 1, final_pv()); }
void info_p() { print_line(EP, false, deep * 2 + 1, final_pv()); }
void info_b_deep() { print_line(EPd, true, nd * 2 + 1, line_pv(true, false)); }
void info_b_deep_positive() { print_line(EPd, true, nd * 2, line_pv(true, true)); }
void info_p_deep() { print_line(EPd, false, nd * 2 + 1, line_pv(false, false)); }
void info_p_deep_positive() { print_line(EPd, false, nd * 2, line_pv(false, true)); }

}  // namespace engine117
