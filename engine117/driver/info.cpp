// The "info" lines: the final line of a search and the line printed after
// every ply pair of a look-ahead line.
#include <cmath>
#include <iostream>
#include <string>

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
// (white_view) or Black.
void print_line(double s, bool white_view, int depth, const std::string& pv) {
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

std::string group(char w, char x, char y, char z) { return std::string{' ', w, x, y, z}; }
std::string black_slot(int k) { return group(Ap[k], Bp[k], Cp[k], Dp[k]); }
std::string white_slot(int k) { return group(Ab[k], Bb[k], Cb[k], Db[k]); }
std::string head() { return std::string{A1, B1, C1, D1}; }

// A look-ahead line always shows 18 reply groups: in positive style the
// candidate's own first slot is never filled and closes the line as four blanks.
std::string line_pv(bool white_candidate, bool positive) {
  std::string pv = head();
  auto opp = [&](int k) { return white_candidate ? black_slot(k) : white_slot(k); };
  auto own = [&](int k) { return white_candidate ? white_slot(k) : black_slot(k); };
  if (!positive) {
    for (int k = 1; k <= 9; ++k) pv += opp(k) + own(k);
  } else {
    pv += opp(1);
    for (int k = 2; k <= 9; ++k) pv += own(k) + opp(k);
    pv += "     ";
  }
  return pv;
}

}  // namespace

void info_b() { print_line(EP, true, deep * 2 + 1, std::string{A, B, C, D}); }
void info_p() { print_line(EP, false, deep * 2 + 1, std::string{A, B, C, D}); }
void info_b_deep() { print_line(EPd, true, nd * 2 + 1, line_pv(true, false)); }
void info_b_deep_positive() { print_line(EPd, true, nd * 2, line_pv(true, true)); }
void info_p_deep() { print_line(EPd, false, nd * 2 + 1, line_pv(false, false)); }
void info_p_deep_positive() { print_line(EPd, false, nd * 2, line_pv(false, true)); }

}  // namespace engine117
