// Depth choice: the depth of the piece count, then the wait for the go line,
// whose time value for the engine's own side may replace it. The time value is never converted
// to a number: its length and first character put it into one of nine time
// classes, and a table per CPU level gives the depth by the piece count.
#include <array>
#include <string_view>

#include "driver/driver.hpp"
#include "uci/uci.hpp"

namespace engine11 {

namespace {

constexpr int kFirstTimeValue = 9;  // first character of the first value of "go wtime ..." / "go btime ..."
constexpr int kNoTimeValue = -1;
constexpr int kAnyCount = 99;    // bound of a band that holds for every piece count
constexpr int kDeepOption = -1;  // the depth of the "Deep" option
constexpr int kMateDepth = 13;   // depth of king and rook against a bare king
constexpr float kRookMateMaterial = 160.0f;  // own material of king and rook
constexpr int kAutoMode = 2;
constexpr int kSmartMode = 3;

enum class Modes : std::uint8_t { kKeep, kAuto };

// One band of a cell: the depth for piece counts up to max_pieces (and above
// the bound of the band before it). With rook_mate, an own material of
// exactly 160 (king and rook against a bare king) gives depth 13 with both
// filters smart instead.
struct Band {
  int max_pieces;
  int depth;
  Modes modes = Modes::kKeep;
  bool rook_mate = false;
};
using Cell = std::array<Band, 5>;

constexpr Band up(int max_pieces, int depth) { return {max_pieces, depth}; }
constexpr Band upA(int max_pieces, int depth) { return {max_pieces, depth, Modes::kAuto}; }
constexpr Band rest(int depth) { return {kAnyCount, depth}; }
constexpr Band mate_or(int depth, Modes modes) { return {1, depth, modes, true}; }

// Time classes: the digit count d of the time value and, for five and six
// digits, its first character f.
enum TimeClass : int { kD1, kD2, kD3, kD4, kD5F1, kD5F2, kD5F34, kD5F59, kD6F12, kTimeClasses };

// Depth by time class for the CPU levels high (1), medium (2) and low (3).
constexpr Cell kGoTable[3][kTimeClasses] = {
    {
        {rest(0)},
        {up(1, 1), rest(0)},
        {up(2, 3), rest(1)},
        {up(3, 5), rest(3)},
        {upA(1, 9), up(5, 7), rest(5)},
        {upA(1, 11), up(3, 9), up(15, 7), rest(5)},
        {upA(1, 11), upA(2, 9), up(5, 9), rest(7)},
        {upA(2, 11), upA(5, 9), up(9, 9), rest(7)},
        {mate_or(11, Modes::kAuto), upA(7, 11), upA(11, 9), up(13, 9), rest(kDeepOption)},
    },
    {
        {rest(0)},
        {up(1, 1), rest(0)},
        {up(2, 3), rest(1)},
        {up(3, 5), rest(3)},
        {upA(1, 9), up(5, 7), rest(5)},
        {upA(1, 9), up(3, 9), up(13, 7), rest(5)},
        {upA(1, 11), upA(2, 9), up(5, 9), rest(7)},
        {upA(2, 11), upA(5, 9), up(9, 9), rest(7)},
        {mate_or(11, Modes::kAuto), upA(5, 11), upA(9, 9), up(11, 9), rest(kDeepOption)},
    },
    {
        {rest(0)},
        {up(1, 1), rest(0)},
        {up(1, 3), rest(1)},
        {up(1, 5), rest(3)},
        {upA(1, 9), up(3, 7), rest(5)},
        {upA(1, 9), up(7, 7), rest(5)},
        {upA(1, 11), upA(2, 9), up(5, 9), rest(7)},
        {upA(1, 11), upA(5, 9), up(7, 9), rest(7)},
        {upA(3, 11), upA(5, 9), up(7, 9), rest(kDeepOption)},
    },
};

// Depth by the piece count alone, per CPU level.
constexpr Cell kPieceCountTable[3] = {
    {mate_or(11, Modes::kKeep), up(10, 11), up(15, 9), rest(kDeepOption)},
    {mate_or(11, Modes::kKeep), up(7, 11), up(13, 9), rest(kDeepOption)},
    {mate_or(11, Modes::kKeep), up(5, 11), up(11, 9), rest(kDeepOption)},
};

void apply_cell(const Cell& cell, int pieces, float own_material) {
  for (const Band& band : cell) {
    if (pieces > band.max_pieces) continue;
    if (band.rook_mate && own_material == kRookMateMaterial) {
      deep = kMateDepth;
      Positive_filter = Negative_filter = kSmartMode;
      return;
    }
    deep = band.depth == kDeepOption ? deepp : band.depth;
    if (band.modes == Modes::kAuto) Positive_filter = Negative_filter = kAutoMode;
    return;
  }
}

// Where the go line in `in` gives the time of the engine's own side: the
// value after "wtime" when it plays White, after "btime" when it plays Black,
// wherever the line puts it. A line without it falls back to the first value
// of a "go wtime ..." or "go btime ..." line; kNoTimeValue for none.
int own_time_value(bool white) {
  constexpr std::string_view kWhiteTime = " wtime ";
  constexpr std::string_view kBlackTime = " btime ";
  const std::string_view word = white ? kWhiteTime : kBlackTime;
  for (int k = 2; in_has(k); ++k) {
    int i = 0;
    while (i < static_cast<int>(word.size()) && in_at(k + i, word[static_cast<std::size_t>(i)])) ++i;
    if (i == static_cast<int>(word.size())) return k + i;
  }
  return in_at(4, 't') ? kFirstTimeValue : kNoTimeValue;
}

// The time class of the time value at value_at in `in` (it ends at a blank
// or at the end of the line), or -1 when no rule applies: no value, a blank
// first character, five or six digits with another first character, seven
// digits or more.
int time_class(int value_at) {
  if (!in_has(value_at) || in_at(value_at, ' ')) return -1;
  int digits = 1;
  while (in_has(value_at + digits) && !in_at(value_at + digits, ' ')) {
    if (digits >= 7) return -1;
    ++digits;
  }
  const int f = in_char(value_at);
  switch (digits) {
    case 1: return kD1;
    case 2: return kD2;
    case 3: return kD3;
    case 4: return kD4;
    case 5:
      if (f == '1') return kD5F1;
      if (f == '2') return kD5F2;
      if (f == '3' || f == '4') return kD5F34;
      if (f >= '5' && f <= '9') return kD5F59;
      return -1;
    case 6: return f == '1' || f == '2' ? kD6F12 : -1;
    default: return -1;
  }
}

}  // namespace

void piece_count_depth(int level, int pieces, float own_material) {
  apply_cell(kPieceCountTable[level - 1], pieces, own_material);
}

bool go_line_depth(int level, int pieces, float own_material, bool white) {
  const int value_at = own_time_value(white);
  if (value_at == kNoTimeValue) return false;
  const int k = time_class(value_at);
  if (k < 0) return false;
  apply_cell(kGoTable[level - 1][k], pieces, own_material);
  return true;
}

WaitEnd go_wait(int level, int pieces, float own_material, bool white) {
  for (;;) {
    if (!read_line()) return WaitEnd::kEndOfInput;
    if (in_is("isready")) emit_line("readyok");
    if (in_is("quit")) return WaitEnd::kQuit;
    if (!in_at(0, 'g') || !in_at(1, 'o')) continue;
    go_line_depth(level, pieces, own_material, white);
    return WaitEnd::kGo;
  }
}

}  // namespace engine11
