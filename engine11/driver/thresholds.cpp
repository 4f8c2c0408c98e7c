// Cut thresholds of a search. By default every threshold is the value of a
// mate at the ply below it; the positive float filter lowers the thresholds
// of the root and of the plies where the engine moves (even plies), the
// negative float filter those of the plies where the opponent moves (odd
// plies), from the material balance M at the start of the search.
#include "driver/driver.hpp"
#include "uci/uci.hpp"

namespace engine11 {

namespace {

enum FilterMode : int { kOff = 0, kManual = 1, kAuto = 2, kSmart = 3 };

constexpr float kBareKing = 110.0f;
constexpr float kRookMateMaterial = 160.0f;  // king and rook, or more

// The mate value of threshold K (K = 0 the root): 1430 - 110 K, with ply 13
// sharing the value of ply 12.
constexpr float kMateThreshold[kPlies + 1] = {1430, 1320, 1210, 1100, 990, 880, 770,
                                              660,  550,  440,  330,  220,  110, 110};

// A filter threshold T by the material balance M, in four bands: M <= -30,
// -30 < M < 50, 50 <= M < 100, M >= 100. Each band adds its offset to M, or
// gives the offset alone where absolute.
struct BandValue {
  float offset;
  bool absolute;
};
struct FilterRule {
  BandValue bands[4];
};
constexpr FilterRule kAutoRule{{{110, true}, {110, false}, {100, false}, {100, false}}};
constexpr FilterRule kPositiveSmartRule{{{50, false}, {35, false}, {30, false}, {10, false}}};
constexpr FilterRule kNegativeSmartRule{{{100, false}, {50, false}, {35, false}, {30, false}}};

// Sums are formed in extended precision and stored as float.
float plus(float m, float offset) {
  return static_cast<float>(static_cast<long double>(m) + static_cast<long double>(offset));
}

float filter_value(const FilterRule& rule, float m) {
  const int band = m <= -30.0f ? 0 : m < 50.0f ? 1 : m < 100.0f ? 2 : 3;
  const BandValue& v = rule.bands[band];
  return v.absolute ? v.offset : plus(m, v.offset);
}

// Sets thresholds first, first + 2, .., up to 13.
void set_from(int first, float value) {
  for (int k = first; k <= kPlies; k += 2) MAXcut_ply[k] = value;
}
void set_mate_from(int first) {
  for (int k = first; k <= kPlies; k += 2) MAXcut_ply[k] = kMateThreshold[k];
}

// A side without mating force: a bare king, king and knight or king and
// bishop, king and two knights.
bool no_mating_force(float material, int pieces) {
  return material == kBareKing || (material == 145.0f && pieces == 1) || (material == 140.0f && pieces == 1) ||
         (material == 180.0f && pieces == 2);
}

}  // namespace

void set_mate_thresholds() {
  for (int k = 0; k <= kPlies; ++k) MAXcut_ply[k] = kMateThreshold[k];
}

void set_cut_thresholds(const MaterialCount& count, bool white) {
  const float m = materialflot0;
  const float own = white ? materialba : materialpa;
  const float opponent = white ? materialpa : materialba;
  const int own_pieces = white ? count.white_pieces : count.black_pieces;
  const int opponent_pieces = white ? count.black_pieces : count.white_pieces;
  const bool own_weak = no_mating_force(own, own_pieces);
  const bool opponent_weak = no_mating_force(opponent, opponent_pieces);

  if (Positive_filter == kManual) {
    set_mate_from(0);
    set_from(6, plus(positfilter, m));
  }
  if (Negative_filter == kManual) {
    set_mate_from(1);
    set_from(5, plus(negatfilter, m));
  }
  if (Positive_filter == kOff || Positive_filter == kAuto || Positive_filter == kSmart) set_mate_from(0);
  if (Negative_filter == kOff || Negative_filter == kAuto || Negative_filter == kSmart) set_mate_from(1);

  if (Positive_filter == kAuto) {
    set_from(6, filter_value(kAutoRule, m));
    if (opponent_weak) set_mate_from(0);
    if (opponent == kBareKing && own >= kRookMateMaterial) set_from(6, 110.0f);
    if (own_weak) set_from(2, plus(m, 100.0f));
  }
  if (Positive_filter == kSmart) {
    if (count.total() > 20) MAXcut = plus(m, 30.0f);
    set_from(6, filter_value(kPositiveSmartRule, m));
    if (own_weak) set_from(0, plus(m, 100.0f));
  }
  if (Negative_filter == kAuto || Negative_filter == kSmart) {
    set_from(5, filter_value(Negative_filter == kAuto ? kAutoRule : kNegativeSmartRule, m));
    if (opponent_weak) set_from(1, plus(m, 30.0f));
    if (own_weak) set_mate_from(1);
  }
}

}  // namespace engine11
