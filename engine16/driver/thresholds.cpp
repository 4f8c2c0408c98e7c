// Cut thresholds: the root threshold and those of plies 1 to 13, beyond which
// a ply stops. In "off" mode they are the mate bounds, which only mate values
// reach; the other modes bring the deep ones down to a margin around the
// material balance m (the engine's material minus the opponent's).
#include <algorithm>

#include "driver/driver.hpp"
#include "uci/uci.hpp"

namespace engine16 {

namespace {

// 1100 * (13 - N) for the root and plies 1 to 12, and 1100 for ply 13.
constexpr float kMateBound[14] = {14300, 13200, 12100, 11000, 9900, 8800, 7700,
                                  6600,  5500,  4400,  3300,  2200, 1100, 1100};

constexpr int kDeepEven[] = {6, 8, 10, 12};
constexpr int kDeepOdd[] = {5, 7, 9, 11, 13};

// Band values of a filter mode by m: m <= -33, -33 < m < 50, m >= 50, and,
// where a fourth band exists, m >= 90. A band marked constant is used as it
// stands; the others are a margin, base + m + p (even plies) or base - m (odd).
struct Bands {
  float low, middle, high, top;
  bool low_constant;
  bool has_top;
};
constexpr Bands kPositiveAuto{1100, 100, 90, 0, true, false};
constexpr Bands kPositiveFull{50, 32, 33, 10, false, true};
constexpr Bands kNegativeAuto{1100, 100, 90, 0, true, false};
constexpr Bands kNegativeFull{90, 50, 32, 33, false, true};

// Base of the band for m, and whether it is a margin.
float band(const Bands& bands, float m, bool& margin) {
  margin = true;
  if (bands.has_top && m >= 90.0f) return bands.top;
  if (m >= 50.0f) return bands.high;
  if (m > -33.0f) return bands.middle;
  margin = !bands.low_constant;
  return bands.low;
}

// King alone, king and one knight or bishop, or king and two knights.
bool bare(float material, int count) {
  return material == 110.0f || ((material == 142.0f || material == 143.0f) && count == 1) ||
         (material == 174.0f && count == 2);
}

void save_thresholds() { std::copy(std::begin(MAXcut_deep), std::end(MAXcut_deep), MAXcutt_deep); }

}  // namespace

void set_cut_thresholds(bool white) {
  const float m = materialflot0;
  const int p_capture = white ? peca : -peca;
  const float own = white ? materialba : materialpa;
  const float opponent = white ? materialpa : materialba;
  const int own_count = white ? npecasb : npecasp;
  const int opponent_count = white ? npecasp : npecasb;
  const auto even_margin = [&](float base) { return base + m + static_cast<float>(p_capture); };
  const auto odd_margin = [&](float base) { return base - m; };

  // Every threshold starts at its mate bound; the manual modes then bring the
  // deep ones to the filter level.
  std::copy(std::begin(kMateBound), std::end(kMateBound), MAXcut_deep);
  if (Positive_filter == 1)
    for (int n : kDeepEven) MAXcut_deep[n] = even_margin(positfilter);
  if (Negative_filter == 1)
    for (int n : kDeepOdd) MAXcut_deep[n] = odd_margin(negatfilter);

  if (Positive_filter == 2 || Positive_filter == 3) {
    const bool full = Positive_filter == 3;
    if (full && npecasb + npecasp > 20) MAXcut_deep[0] = even_margin(33);
    bool margin = true;
    const float base = band(full ? kPositiveFull : kPositiveAuto, m, margin);
    for (int n : kDeepEven) MAXcut_deep[n] = margin ? even_margin(base) : base;
    if (!full && bare(opponent, opponent_count)) {
      for (int n = 0; n <= 12; n += 2) MAXcut_deep[n] = kMateBound[n];
      if (opponent == 110.0f && own >= 160.0f) MAXcut_deep[6] = MAXcut_deep[8] = MAXcut_deep[10] = 1100;
    }
    if (bare(own, own_count)) {
      for (int n = full ? 0 : 2; n <= 12; n += 2) MAXcut_deep[n] = even_margin(full ? 50 : 90);
    }
  }

  if (Negative_filter == 2 || Negative_filter == 3) {
    bool margin = true;
    const float base = band(Negative_filter == 3 ? kNegativeFull : kNegativeAuto, m, margin);
    for (int n : kDeepOdd) MAXcut_deep[n] = margin ? odd_margin(base) : base;
    if (bare(opponent, opponent_count))
      for (int n = 1; n <= 13; n += 2) MAXcut_deep[n] = odd_margin(33);
    if (bare(own, own_count)) {
      MAXcut_deep[1] = 13200;
      MAXcut_deep[3] = 11000;
      MAXcut_deep[5] = 8800;
      MAXcut_deep[7] = 6600;
      MAXcut_deep[9] = MAXcut_deep[11] = MAXcut_deep[13] = 1100;
    }
  }
  save_thresholds();
}

void set_first_move_thresholds() {
  std::copy(std::begin(kMateBound), std::end(kMateBound), MAXcut_deep);
  save_thresholds();
}

}  // namespace engine16
