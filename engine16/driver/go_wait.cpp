// Go-wait loops: the wait for the go line and the depth, time budget and
// per-search settings that the engine's own time value and the piece count
// give. The time value is never converted to a number: its length and first
// digit put it into one of fourteen time classes.
#include <array>
#include <string_view>

#include "driver/driver.hpp"
#include "uci/uci.hpp"

namespace engine16 {

namespace {

struct TimeClass {
  int length;        // characters of the value; 8 stands for 8 or more
  char first_low;    // the first character must lie in first_low..first_high;
  char first_high;   // 0 when it is not looked at
  int tempo_unit;    // tempo := unit, or unit times the first digit; 0 leaves tempo
  bool per_digit;
  bool clears_extra;  // EXTRA_EVAL := 0 for this search
};

// In the order of the depth table's rows.
constexpr TimeClass kTimeClassTable[kTimeClasses] = {
    {8, 0, 0, 10000000, false, false},     // 8+
    {7, '4', '9', 1000000, true, false},   // 7/4-9
    {7, '1', '3', 1000000, true, false},   // 7/1-3
    {6, '3', '9', 100000, true, false},    // 6/3-9
    {6, '2', '2', 100000, true, false},    // 6/2
    {6, '1', '1', 100000, true, false},    // 6/1
    {5, '5', '9', 10000, true, false},     // 5/5-9
    {5, '3', '4', 10000, true, false},     // 5/3-4
    {5, '2', '2', 10000, true, true},      // 5/2
    {5, '1', '1', 0, false, true},         // 5/1: tempo stays at its preset
    {4, 0, 0, 0, false, true},             // 4
    {3, 0, 0, 0, false, true},             // 3
    {2, 0, 0, 0, false, true},             // 2
    {1, 0, 0, 0, false, true},             // 1
};

// One entry of a depth-table cell. The first entry of a cell holds for every
// piece count; each later one sets the depth when the piece count is at most
// its bound. The last entry that holds decides.
constexpr int kDeepOption = -1;  // the "Deep" option
constexpr int kEndOfCell = -2;
constexpr int kEveryCount = 255;
enum StepFlags : std::uint8_t { kNone = 0, kDeep9 = 1, kFullFilters = 2, kOwn160 = 4 };

struct DepthStep {
  int depth = kEndOfCell;
  int bound = kEveryCount;        // with "Turbo search" off
  int bound_turbo = kEveryCount;  // with "Turbo search" on
  std::uint8_t flags = kNone;
};
using DepthCell = std::array<DepthStep, 4>;

constexpr DepthStep all(int depth) { return {depth, kEveryCount, kEveryCount, kNone}; }
constexpr DepthStep P{kDeepOption, kEveryCount, kEveryCount, kNone};
constexpr DepthStep PD{kDeepOption, kEveryCount, kEveryCount, kDeep9};
constexpr DepthStep le(int depth, int bound) { return {depth, bound, bound, kNone}; }
constexpr DepthStep le(int depth, int bound, int bound_turbo) { return {depth, bound, bound_turbo, kNone}; }
constexpr DepthStep leF(int depth, int bound) { return {depth, bound, bound, kFullFilters}; }
constexpr DepthStep leF160(int depth, int bound) {
  return {depth, bound, bound, static_cast<std::uint8_t>(kFullFilters | kOwn160)};
}

// Rows: time classes; columns: extreme, high on, high off, medium on,
// medium off, low on, low off ("on"/"off": "Vertical filter").
constexpr DepthCell kDepthTable[kTimeClasses][kGoColumns] = {
    // 8+
    {{all(13)}, {all(13)}, {all(13)}, {all(13)}, {all(13)}, {all(13)}, {all(13)}},
    // 7/4-9
    {{all(11), leF(13, 19)}, {all(11), leF(13, 17)}, {all(11), leF(13, 13)}, {all(11), leF(13, 15)},
     {all(11), leF(13, 13)}, {all(11), leF(13, 13)}, {all(11), leF(13, 13)}},
    // 7/1-3
    {{all(9), le(11, 20, 21), leF(13, 9)}, {all(9), le(11, 18, 19), leF(13, 7)},
     {all(9), le(11, 14, 15), leF(13, 5)}, {all(9), le(11, 16, 17), leF(13, 5)},
     {all(9), le(11, 14, 15), leF(13, 5)}, {all(9), le(11, 14, 15), leF(13, 5)},
     {all(9), le(11, 14, 15), leF(13, 5)}},
    // 6/3-9
    {{PD, le(9, 26, 27), le(11, 16, 17), leF(13, 5)}, {PD, le(9, 24, 25), le(11, 14, 15), leF(13, 3)},
     {P, le(9, 15, 17), le(11, 10, 11), leF160(13, 1)}, {PD, le(9, 22, 23), le(11, 12, 13), leF(13, 3)},
     {P, le(9, 13, 15), le(11, 7), leF160(13, 1)}, {PD, le(9, 20, 21), le(11, 10, 11), leF(13, 3)},
     {P, le(9, 11, 13), le(11, 5), leF160(13, 1)}},
    // 6/2
    {{all(7), le(9, 23), le(11, 13), leF(13, 3)}, {all(7), le(9, 21), le(11, 11), leF(13, 1)},
     {all(7), le(9, 13), le(11, 7), leF160(13, 1)}, {all(7), le(9, 19), le(11, 9), leF(13, 1)},
     {all(7), le(9, 11), le(11, 5), leF160(13, 1)}, {all(7), le(9, 17), le(11, 7), leF(13, 1)},
     {all(7), le(9, 7), le(11, 3)}},
    // 6/1
    {{all(7), le(9, 21), le(11, 11), leF(13, 1)}, {all(7), le(9, 19), le(11, 9)}, {all(7), le(9, 11), le(11, 5)},
     {all(7), le(9, 17), le(11, 7)}, {all(7), le(9, 10), le(11, 3)}, {all(7), le(9, 15), le(11, 5)},
     {all(7), le(9, 6), le(11, 2)}},
    // 5/5-9
    {{all(7), le(9, 13), le(11, 3)}, {all(7), le(9, 11), le(11, 2)}, {all(7), le(9, 9), le(11, 2)},
     {all(7), le(9, 11), le(11, 2)}, {all(7), le(9, 9), le(11, 2)}, {all(7), le(9, 9), le(11, 1)},
     {all(7), le(9, 5), le(11, 1)}},
    // 5/3-4
    {{all(7), le(9, 11)}, {all(7), le(9, 9)}, {all(7), le(9, 5), le(11, 1)}, {all(7), le(9, 7)},
     {all(7), le(9, 5), le(11, 1)}, {all(7), le(9, 5)}, {all(7), le(9, 3), le(11, 1)}},
    // 5/2
    {{all(5), le(7, 17), le(9, 7)}, {all(5), le(7, 15), le(9, 5)}, {all(5), le(7, 15), le(9, 3), le(11, 1)},
     {all(5), le(7, 13), le(9, 3)}, {all(5), le(7, 13), le(9, 3)}, {all(5), le(7, 11), le(9, 1)},
     {all(5), le(7, 7), le(9, 1)}},
    // 5/1
    {{all(5), le(7, 9)}, {all(5), le(7, 7)}, {all(5), le(7, 5)}, {all(5), le(7, 7)}, {all(5), le(7, 5)},
     {all(5), le(7, 5)}, {all(5), le(7, 3)}},
    // 4
    {{all(3), le(5, 5)}, {all(3), le(5, 3)}, {all(3), le(5, 3)}, {all(3), le(5, 3)}, {all(3), le(5, 3)},
     {all(3), le(5, 3)}, {all(3), le(5, 1)}},
    // 3
    {{all(1), le(3, 3)}, {all(1), le(3, 2)}, {all(1), le(3, 2)}, {all(1), le(3, 2)}, {all(1), le(3, 2)},
     {all(1), le(3, 2)}, {all(1), le(3, 1)}},
    // 2
    {{all(0), le(1, 1)}, {all(0), le(1, 1)}, {all(0), le(1, 1)}, {all(0), le(1, 1)}, {all(0), le(1, 1)},
     {all(0), le(1, 1)}, {all(0), le(1, 1)}},
    // 1
    {{all(0)}, {all(0)}, {all(0)}, {all(0)}, {all(0)}, {all(0)}, {all(0)}},
};

}  // namespace

bool go_column(int cpu, bool vertical, GoColumn& column) {
  switch (cpu) {
    case 5: column = GoColumn::kExtreme; return true;
    case 1: column = vertical ? GoColumn::kHighOn : GoColumn::kHighOff; return true;
    case 2: column = vertical ? GoColumn::kMediumOn : GoColumn::kMediumOff; return true;
    case 3: column = vertical ? GoColumn::kLowOn : GoColumn::kLowOff; return true;
    default: return false;
  }
}

std::size_t own_time_value(bool white) {
  constexpr std::string_view kWhiteTime = " wtime ";
  constexpr std::string_view kBlackTime = " btime ";
  const std::string_view word = white ? kWhiteTime : kBlackTime;
  for (std::size_t k = 2; in_char(k) >= 0; ++k) {
    std::size_t i = 0;
    while (i < word.size() && in_at(k + i, word[i])) ++i;
    if (i == word.size()) return k + i;
  }
  // A line that gives only the opponent's time: its first value, as a
  // "go wtime ..." or "go btime ..." line puts it.
  return in_at(4, 't') ? kFirstTimeValue : kNoTimeValue;
}

int time_class(std::size_t value_at) {
  if (value_at == kNoTimeValue) return -1;
  int length = 0;
  while (length < 8 && in_char(value_at + length) >= 0 && !in_at(value_at + length, ' ')) ++length;
  const int first = in_char(value_at);
  for (int k = 0; k < kTimeClasses; ++k) {
    const TimeClass& tc = kTimeClassTable[k];
    if (tc.length != length) continue;
    if (tc.first_low != 0 && (first < tc.first_low || first > tc.first_high)) continue;
    return k;
  }
  return -1;
}

void apply_time_class(int time_class, std::size_t value_at, GoColumn column, int n, float own_material) {
  const TimeClass& tc = kTimeClassTable[time_class];
  if (tc.tempo_unit != 0) tempo = tc.per_digit ? (in_char(value_at) - '0') * tc.tempo_unit : tc.tempo_unit;
  if (tc.clears_extra) EXTRA_EVAL = 0;

  const DepthStep* decisive = nullptr;
  for (const DepthStep& step : kDepthTable[time_class][static_cast<int>(column)]) {
    if (step.depth == kEndOfCell) break;
    if (n > (TURBO ? step.bound_turbo : step.bound)) continue;
    if ((step.flags & kOwn160) && own_material != 160.0f) continue;
    decisive = &step;
  }
  deep = decisive->depth == kDeepOption ? deepp : decisive->depth;
  if (decisive->flags & kDeep9) DEEP9 = 1;
  if (decisive->flags & kFullFilters) Positive_filter = Negative_filter = 3;
}

bool go_wait(GoColumn column, bool white) {
  for (;;) {
    if (!read_line()) return false;
    if (in_is("isready")) emit_line("readyok");
    if (in_is("quit")) return false;
    if (!in_at(0, 'g') || !in_at(1, 'o')) continue;
    const std::size_t value_at = own_time_value(white);
    if (const int k = time_class(value_at); k >= 0)
      apply_time_class(k, value_at, column, npecasb + npecasp, white ? materialba : materialpa);
    return true;
  }
}

void after_wait(const MaterialCount& count) {
  if (deep == 13 || count.nonpawn_white != 1 || count.nonpawn_black != 1 || !EXTRA_EVAL) return;
  const int n = npecasb + npecasp;
  if (n <= 16) deep = 11;
  if (n <= 8) deep = 13;
}

}  // namespace engine16
