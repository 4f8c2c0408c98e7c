// Cut thresholds by filter mode and material, and their saved copies.
#include <array>
#include <string>

#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using Thresholds = std::array<float, 14>;

constexpr Thresholds kMateBounds = {14300, 13200, 12100, 11000, 9900, 8800, 7700,
                                    6600,  5500,  4400,  3300,  2200, 1100, 1100};

struct Side {
  float material;
  int count;
};

struct Position {
  Side white{510.0f, 15};
  Side black{510.0f, 15};
  int peca = 0;
};

Thresholds thresholds_for(bool engine_white, int positive, int negative, const Position& pos) {
  Positive_filter = positive;
  Negative_filter = negative;
  materialba = pos.white.material;
  npecasb = pos.white.count;
  materialpa = pos.black.material;
  npecasp = pos.black.count;
  materialflot0 = engine_white ? materialba - materialpa : materialpa - materialba;
  peca = pos.peca;
  std::fill(std::begin(MAXcutt_deep), std::end(MAXcutt_deep), -1.0f);
  set_cut_thresholds(engine_white);
  Thresholds result;
  std::copy(std::begin(MAXcut_deep), std::end(MAXcut_deep), result.begin());
  for (int n = 0; n < 14; ++n) EXPECT_EQ(MAXcutt_deep[n], MAXcut_deep[n]) << "saved copy " << n;
  return result;
}

// The thresholds with the deep even ones (6..12) and deep odd ones (5..13) replaced.
Thresholds with_deep(float even, float odd) {
  Thresholds t = kMateBounds;
  for (int n : {6, 8, 10, 12}) t[n] = even;
  for (int n : {5, 7, 9, 11, 13}) t[n] = odd;
  return t;
}

class CutThresholds : public testing::Test {
 protected:
  void SetUp() override {
    positfilter = negatfilter = 100.0f;
  }
  void TearDown() override {
    positfilter = negatfilter = 100.0f;
    peca = 0;
  }
};

TEST_F(CutThresholds, OffGivesTheMateBoundsWhateverTheMaterial) {
  EXPECT_EQ(thresholds_for(true, 0, 0, {}), kMateBounds);
  EXPECT_EQ(thresholds_for(false, 0, 0, {{900.0f, 15}, {110.0f, 0}, 50}), kMateBounds);
  EXPECT_EQ(kMateBounds[13], 1100.0f);  // as ply 12, not 0
}

TEST_F(CutThresholds, ManualUsesTheLevels) {
  EXPECT_EQ(thresholds_for(true, 1, 1, {}), with_deep(100, 100));  // the start levels, 100.0
  positfilter = 33.0f;
  negatfilter = 110.0f;
  // m = 20 (White 530, Black 510), the last move captured a White knight: p = 32.
  EXPECT_EQ(thresholds_for(true, 1, 1, {{530.0f, 15}, {510.0f, 15}, 32}), with_deep(33 + 20 + 32, 110 - 20));
  // Mixed modes: each parity by its own option.
  Thresholds mixed = with_deep(33, 0);
  for (int n : {5, 7, 9, 11, 13}) mixed[n] = kMateBounds[n];
  EXPECT_EQ(thresholds_for(true, 1, 0, {}), mixed);
}

TEST_F(CutThresholds, AutoBandsAtTheirLimits) {
  const auto m_of = [](float m) { return Position{{510.0f + m, 15}, {510.0f, 15}, 0}; };
  EXPECT_EQ(thresholds_for(true, 2, 2, m_of(-33)), with_deep(1100, 1100));
  EXPECT_EQ(thresholds_for(true, 2, 2, m_of(-32)), with_deep(68, 132));
  EXPECT_EQ(thresholds_for(true, 2, 2, m_of(49)), with_deep(149, 51));
  EXPECT_EQ(thresholds_for(true, 2, 2, m_of(50)), with_deep(140, 40));
  EXPECT_EQ(thresholds_for(true, 2, 2, m_of(200)), with_deep(290, -110));  // never clamped
  Position captured = m_of(-32);
  captured.peca = 10;
  EXPECT_EQ(thresholds_for(true, 2, 2, captured), with_deep(78, 132));
}

TEST_F(CutThresholds, FullBandsAndTheRootThreshold) {
  const auto pos = [](float m, int pieces) {
    return Position{{510.0f + m, pieces - pieces / 2}, {510.0f, pieces / 2}, 0};
  };
  Thresholds t = with_deep(32 + 0, 50 - 0);
  EXPECT_EQ(thresholds_for(true, 3, 3, pos(0, 20)), t);  // 20 pieces: the root keeps 14300
  t[0] = 33;
  EXPECT_EQ(thresholds_for(true, 3, 3, pos(0, 21)), t);
  EXPECT_EQ(thresholds_for(true, 3, 3, pos(-33, 20)), with_deep(50 - 33, 90 + 33));
  EXPECT_EQ(thresholds_for(true, 3, 3, pos(50, 20)), with_deep(33 + 50, 32 - 50));
  EXPECT_EQ(thresholds_for(true, 3, 3, pos(89, 20)), with_deep(33 + 89, 32 - 89));
  EXPECT_EQ(thresholds_for(true, 3, 3, pos(90, 20)), with_deep(10 + 90, 33 - 90));
}

TEST_F(CutThresholds, WhiteAgainstALoneKing) {
  // Auto: opponent bare, own material 160 or more: 6, 8, 10 (and 12 by its bound) are 1100.
  const Position rook{{160.0f, 1}, {110.0f, 0}, 0};
  Thresholds t = kMateBounds;
  t[6] = t[8] = t[10] = t[12] = 1100;
  for (int n : {1, 3, 5, 7, 9, 11, 13}) t[n] = 33 - 50;  // negative auto, opponent bare: 33 - m
  EXPECT_EQ(thresholds_for(true, 2, 2, rook), t);

  const Position less{{159.0f, 5}, {110.0f, 0}, 0};
  t = kMateBounds;
  for (int n : {1, 3, 5, 7, 9, 11, 13}) t[n] = 33 - 49;
  EXPECT_EQ(thresholds_for(true, 2, 2, less), t);

  // Own king and knight (bare) against a king: the even ones but the root 90 + m + p.
  const Position knight{{142.0f, 1}, {110.0f, 0}, 0};
  t = kMateBounds;
  for (int n : {2, 4, 6, 8, 10, 12}) t[n] = 90 + 32;
  t[1] = 13200, t[3] = 11000, t[5] = 8800, t[7] = 6600, t[9] = t[11] = t[13] = 1100;  // own bare wins
  EXPECT_EQ(thresholds_for(true, 2, 2, knight), t);
}

TEST_F(CutThresholds, BareMaterial) {
  // Own material bare: negative auto gives the fixed odd values; not bare: the band.
  const std::tuple<float, int, bool> cases[] = {{110, 0, true},  {142, 1, true},  {143, 1, true},
                                                {174, 2, true},  {175, 2, false}, {152, 2, false},
                                                {142, 2, false}, {174, 1, false}};
  for (const auto& [material, count, bare] : cases) {
    const Thresholds t = thresholds_for(true, 0, 2, {{material, count}, {900.0f, 15}, 0});
    EXPECT_EQ(t[5], bare ? 8800.0f : 1100.0f) << material;  // not bare: the band of m <= -33
    EXPECT_EQ(t[13], 1100.0f);
    const Thresholds full = thresholds_for(true, 3, 0, {{material, count}, {900.0f, 15}, 0});
    const float m = material - 900.0f;
    EXPECT_EQ(full[0], bare ? 50 + m : 14300.0f) << material;
    EXPECT_EQ(full[2], bare ? 50 + m : 12100.0f) << material;
  }
}

TEST_F(CutThresholds, BlackUsesItsOwnBalanceAndTheNegatedCapture) {
  // White's last move captured a Black rook: peca = -50, so p = 50 for the engine Black.
  const Position pos{{510.0f, 15}, {460.0f, 14}, -50};
  EXPECT_EQ(thresholds_for(false, 2, 2, pos), with_deep(1100, 1100));  // m = -50
  const Position even{{510.0f, 15}, {530.0f, 15}, -50};
  EXPECT_EQ(thresholds_for(false, 2, 2, even), with_deep(100 + 20 + 50, 100 - 20));
  // Black facing a lone White king with its queen: the lone-king rule by its own material.
  const Position lone{{110.0f, 0}, {200.0f, 1}, 0};
  Thresholds t = kMateBounds;
  t[6] = t[8] = t[10] = 1100;
  EXPECT_EQ(thresholds_for(false, 2, 0, lone), t);
}

TEST_F(CutThresholds, FirstMoveThresholdsAreTheMateBoundsSaved) {
  std::fill(std::begin(MAXcut_deep), std::end(MAXcut_deep), 0.0f);
  std::fill(std::begin(MAXcutt_deep), std::end(MAXcutt_deep), 0.0f);
  set_first_move_thresholds();
  for (int n = 0; n < 14; ++n) {
    EXPECT_EQ(MAXcut_deep[n], kMateBounds[n]) << n;
    EXPECT_EQ(MAXcutt_deep[n], kMateBounds[n]) << n;
  }
  EXPECT_EQ(&MAXcut13, &MAXcut_deep[13]);
  EXPECT_EQ(&MAXcutt, &MAXcutt_deep[0]);
}

}  // namespace
}  // namespace engine16
