// Cut thresholds: the mate values, the manual, auto and smart modes of both
// filters and the material rules for sides without mating force.
#include <array>

#include "driver_fixture.hpp"

namespace engine11 {
namespace {

using driver_fixture::reset_options;
using Thresholds = std::array<float, 14>;

constexpr Thresholds kMate = {1430, 1320, 1210, 1100, 990, 880, 770, 660, 550, 440, 330, 220, 110, 110};

// Thresholds for the engine playing White with the given material, piece
// counts and filter modes.
Thresholds thresholds(int positive, int negative, float own, float opponent, int own_pieces, int opponent_pieces) {
  Positive_filter = positive;
  Negative_filter = negative;
  materialba = own;
  materialpa = opponent;
  materialflot0 = own - opponent;
  for (float& t : MAXcut_ply) t = -12345.0f;
  set_cut_thresholds(MaterialCount{own_pieces, opponent_pieces}, true);
  Thresholds t{};
  for (int k = 0; k <= kPlies; ++k) t[k] = MAXcut_ply[k];
  return t;
}

// The mate values with the even (from_even on) and odd (from_odd on)
// thresholds replaced.
Thresholds with(float even, int from_even, float odd, int from_odd) {
  Thresholds t = kMate;
  for (int k = from_even; k <= 12; k += 2) t[k] = even;
  for (int k = from_odd; k <= 13; k += 2) t[k] = odd;
  return t;
}
constexpr int kNone = 99;

TEST(CutThresholds, MateValuesWithBothFiltersOff) {
  EXPECT_EQ(thresholds(0, 0, 520, 520, 15, 15), kMate);
  set_mate_thresholds();
  for (int k = 0; k <= kPlies; ++k) EXPECT_EQ(MAXcut_ply[k], kMate[k]) << k;
  EXPECT_EQ(MAXcut13, 110.0f);
}

TEST(CutThresholds, StartOptionsPositiveSmartNegativeOff) {
  Thresholds expected = with(35, 6, 0, kNone);
  expected[0] = 30;
  EXPECT_EQ(thresholds(3, 0, 520, 520, 15, 15), expected);
  // Twenty pieces or fewer: the root keeps its mate value.
  EXPECT_EQ(thresholds(3, 0, 520, 520, 10, 10), with(35, 6, 0, kNone));
}

TEST(CutThresholds, ManualLevelsPlusTheBalance) {
  positfilter = 35.0f;
  negatfilter = 50.0f;
  EXPECT_EQ(thresholds(1, 1, 400, 380, 10, 10), with(55, 6, 70, 5));
  reset_options();
}

TEST(CutThresholds, AutoBands) {
  EXPECT_EQ(thresholds(2, 2, 400, 400, 10, 10), with(110, 6, 110, 5));
  EXPECT_EQ(thresholds(2, 2, 400, 440, 10, 10), with(110, 6, 110, 5));  // M = -40
  EXPECT_EQ(thresholds(2, 2, 400, 430, 10, 10), with(110, 6, 110, 5));  // M = -30
  EXPECT_EQ(thresholds(2, 2, 400, 420, 10, 10), with(90, 6, 90, 5));    // M = -20
  EXPECT_EQ(thresholds(2, 2, 460, 400, 10, 10), with(160, 6, 160, 5));  // M = 60
  EXPECT_EQ(thresholds(2, 2, 450, 400, 10, 10), with(150, 6, 150, 5));  // M = 50
  EXPECT_EQ(thresholds(2, 2, 449, 400, 10, 10), with(159, 6, 159, 5));  // M = 49
}

TEST(CutThresholds, SmartBands) {
  Thresholds expected = with(15, 6, 65, 5);
  expected[0] = -5;
  EXPECT_EQ(thresholds(3, 3, 400, 435, 15, 14), expected);  // M = -35, 29 pieces
  expected = with(130, 6, 150, 5);
  expected[0] = 150;
  EXPECT_EQ(thresholds(3, 3, 520, 400, 15, 10), expected);  // M = 120
  EXPECT_EQ(thresholds(3, 3, 460, 400, 5, 5), with(90, 6, 95, 5));    // M = 60
  EXPECT_EQ(thresholds(3, 3, 400, 400, 5, 5), with(35, 6, 50, 5));    // M = 0
  EXPECT_EQ(thresholds(3, 3, 400, 430, 5, 5), with(20, 6, 70, 5));    // M = -30
}

TEST(CutThresholds, KingAndRookAgainstBareKing) {
  EXPECT_EQ(thresholds(2, 2, 160, 110, 1, 0), with(110, 6, 80, 1));
  Thresholds smart = with(80, 6, 80, 1);
  EXPECT_EQ(thresholds(3, 3, 160, 110, 1, 0), smart);
  EXPECT_EQ(smart[0], 1430.0f);
  EXPECT_EQ(smart[2], 1210.0f);
  EXPECT_EQ(smart[4], 990.0f);
}

TEST(CutThresholds, BareKingAgainstMaterial) {
  EXPECT_EQ(thresholds(2, 2, 110, 410, 0, 5), with(-200, 2, 0, kNone));
  EXPECT_EQ(thresholds(3, 3, 110, 410, 0, 5), with(-200, 0, 0, kNone));
}

TEST(CutThresholds, NoMatingForce) {
  // King and two knights against a bare king, positive auto.
  EXPECT_EQ(thresholds(2, 0, 180, 110, 2, 0), with(170, 2, 0, kNone));
  // King and knight (145) or bishop (140) against a queen: the engine's even
  // thresholds follow the balance.
  EXPECT_EQ(thresholds(2, 0, 145, 210, 1, 1), with(35, 2, 0, kNone));
  EXPECT_EQ(thresholds(2, 0, 140, 210, 1, 1), with(30, 2, 0, kNone));
  // Two knights with a pawn more count as mating force.
  EXPECT_EQ(thresholds(2, 0, 180, 210, 3, 1), with(110, 6, 0, kNone));
  // The opponent with king and bishop: the odd thresholds become M + 30.
  EXPECT_EQ(thresholds(0, 2, 300, 140, 5, 1), with(0, kNone, 190, 1));
  // The opponent bare, positive auto, own material below 160: mate values again.
  EXPECT_EQ(thresholds(2, 0, 150, 110, 3, 0), kMate);
}

TEST(CutThresholds, BlackUsesItsOwnMaterial) {
  Positive_filter = Negative_filter = 2;
  materialba = 110.0f;  // White: a bare king
  materialpa = 160.0f;  // Black, the engine: king and rook
  materialflot0 = 50.0f;
  set_cut_thresholds(MaterialCount{0, 1}, false);
  EXPECT_EQ(MAXcut6, 110.0f);
  EXPECT_EQ(MAXcut1, 80.0f);
  EXPECT_EQ(MAXcut, 1430.0f);
  reset_options();
}

}  // namespace
}  // namespace engine11
