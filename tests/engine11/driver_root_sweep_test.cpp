// Root schedules and sweeps: the order of the calls (strategy value first,
// then group, then square), the guard by piece code, the stop flag, the part
// chosen by the opponent's material and the Black mirror.
#include <vector>

#include "driver_fixture.hpp"

namespace engine11 {
namespace {

using driver_fixture::AnalyserCall;
using driver_fixture::on_analyser_call;
using driver_fixture::recorded_calls;
using driver_fixture::setup;
using driver_fixture::sq;

class RootSweep : public driver_fixture::RecordingAnalysers {};

constexpr RootEntry Q(int check, Piece piece) { return {0, static_cast<std::uint8_t>(check), piece}; }
constexpr RootEntry X(int victim, int check, Piece piece) {
  return {static_cast<std::uint8_t>(victim), static_cast<std::uint8_t>(check), piece};
}

// The groups of the calls made at one strategy value, in order, without repeats.
std::vector<RootEntry> groups_at(int ataque_value) {
  std::vector<RootEntry> out;
  for (const AnalyserCall& c : recorded_calls)
    if (c.ataque == ataque_value && (out.empty() || !(out.back() == c.entry()))) out.push_back(c.entry());
  return out;
}

TEST_F(RootSweep, ValueThenGroupThenSquare) {
  setup(tab, "Ke1 Pa2 Ph2 Nb1 Ng1 ke8");
  const RootEntry entries[] = {Q(0, kPawn), Q(0, kKnight)};
  root_sweep(entries, true);
  ASSERT_EQ(recorded_calls.size(), 2001u * 4u);
  const AnalyserCall& first = recorded_calls[0];
  EXPECT_EQ(first.ataque, 1000);
  EXPECT_EQ(first.piece, kPawn);
  EXPECT_EQ(sq("a2"), first.file * 8 + first.rank);
  std::vector<int> squares;
  for (int i = 0; i < 4; ++i) squares.push_back(recorded_calls[i].file * 8 + recorded_calls[i].rank);
  EXPECT_EQ(squares, (std::vector<int>{sq("a2"), sq("h2"), sq("b1"), sq("g1")}));
  EXPECT_EQ(recorded_calls[4].ataque, 999);
  EXPECT_EQ(recorded_calls.back().ataque, -1000);
}

TEST_F(RootSweep, EveryGroupIsGuardedByItsPieceCode) {
  // No pawn and no knight of the engine: the king's groups are called on the
  // king's square only, whatever else stands on the board.
  setup(tab, "Ke1 ke8 pa7 nb8");
  const RootEntry entries[] = {X(1, 1, kKing), Q(0, kPawn), Q(0, kKnight), X(1, 0, kKing)};
  root_sweep(entries, true);
  ASSERT_EQ(recorded_calls.size(), 2001u * 2u);
  for (const AnalyserCall& c : recorded_calls) {
    EXPECT_EQ(c.piece, kKing);
    EXPECT_EQ(c.file * 8 + c.rank, sq("e1"));
    EXPECT_EQ(c.colour, 0);
  }
}

TEST_F(RootSweep, BlackMirrorUsesNegativeCodesAndBlackAnalysers) {
  setup(tab, "Ke1 Pa2 ke8 pa7 ph7");
  const RootEntry entries[] = {Q(0, kPawn)};
  root_sweep(entries, false);
  ASSERT_EQ(recorded_calls.size(), 2001u * 2u);
  EXPECT_EQ(recorded_calls[0].colour, 1);
  EXPECT_EQ(recorded_calls[0].file * 8 + recorded_calls[0].rank, sq("a7"));
  EXPECT_EQ(recorded_calls[1].file * 8 + recorded_calls[1].rank, sq("h7"));
}

TEST_F(RootSweep, StopFlagEndsThePartAtOnce) {
  setup(tab, "Ke1 Pa2 Pb2 Pc2 ke8 qd8");
  materialpa = 210.0f;
  on_analyser_call = [](const AnalyserCall& c) {
    if (c.ataque == 500 && c.file == 1) corte_MAXcut = 1;
  };
  run_root_schedule(true);
  // 500 values of 3 pawns for the first sweep (5ch pawn), then a, b at 500.
  ASSERT_EQ(recorded_calls.size(), 500u * 3u + 2u);
  EXPECT_EQ(recorded_calls.back().file, 1);
  EXPECT_EQ(corte_MAXcut, 1);
}

TEST_F(RootSweep, DynamicSweepsEachCaptureGroupAlone) {
  setup(tab, "Ke1 Pa2 Nb1 Bc1 Ra1 Qd1 ke8 qd8");
  materialpa = 210.0f;
  run_root_schedule(true);
  // 60 capture sweeps of one group, then one sweep of all twelve quiet groups.
  ASSERT_EQ(recorded_calls.size(), 72u * 2001u);
  const RootEntry first_sweeps[] = {X(5, 1, kPawn), X(5, 1, kKnight), X(5, 1, kBishop)};
  for (int s = 0; s < 3; ++s) {
    const auto& sweep_first = recorded_calls[s * 2001];
    const auto& sweep_last = recorded_calls[s * 2001 + 2000];
    EXPECT_EQ(sweep_first.entry(), first_sweeps[s]);
    EXPECT_EQ(sweep_first.ataque, 1000);
    EXPECT_EQ(sweep_last.ataque, -1000);
  }
  // The last sweep: at each value the checking quiet groups, then the others.
  const std::vector<RootEntry> quiet_order = {Q(1, kPawn), Q(1, kKnight), Q(1, kBishop), Q(1, kRook), Q(1, kQueen),
                                              Q(1, kKing), Q(0, kPawn), Q(0, kKnight), Q(0, kBishop), Q(0, kRook),
                                              Q(0, kQueen), Q(0, kKing)};
  std::vector<RootEntry> last;
  for (std::size_t i = 60u * 2001u; i < 60u * 2001u + 12u; ++i) last.push_back(recorded_calls[i].entry());
  EXPECT_EQ(last, quiet_order);
}

TEST_F(RootSweep, PositionalAndConsistentShareTheMixedSweep) {
  setup(tab, "Ke1 Pa2 Nb1 Bc1 Ra1 Qd1 ke8 qd8");
  materialpa = 210.0f;
  Temperamento = 1;
  run_root_schedule(true);
  // 12 + 10 + 8 + 8 + 4 + 30 groups, one call each per value.
  ASSERT_EQ(recorded_calls.size(), 2001u * 72u);
  const std::vector<RootEntry> class5 = {X(5, 1, kPawn), X(5, 1, kKnight), X(5, 1, kBishop), X(5, 1, kRook),
                                         X(5, 1, kQueen), X(5, 1, kKing), X(5, 0, kPawn), X(5, 0, kKnight),
                                         X(5, 0, kBishop), X(5, 0, kRook), X(5, 0, kQueen), X(5, 0, kKing)};
  std::vector<RootEntry> first_value(12);
  for (int i = 0; i < 12; ++i) first_value[i] = recorded_calls[i].entry();
  EXPECT_EQ(first_value, class5);
  // The mixed sweep starts with the checking rook captures of a knight.
  const std::size_t mixed = 2001u * 42u;
  EXPECT_EQ(recorded_calls[mixed].entry(), X(3, 1, kRook));
  EXPECT_EQ(recorded_calls[mixed + 15].entry(), X(3, 0, kRook));
  EXPECT_EQ(recorded_calls[mixed + 29].entry(), Q(0, kKing));

  recorded_calls.clear();
  Temperamento = 2;
  run_root_schedule(true);
  ASSERT_EQ(recorded_calls.size(), 2001u * 72u);
  // 42 sweeps of one group, then the same mixed sweep.
  EXPECT_EQ(recorded_calls[2001].entry(), X(5, 1, kKnight));
  EXPECT_EQ(recorded_calls[2001u * 12].entry(), X(4, 1, kPawn));
  EXPECT_EQ(recorded_calls[2001u * 16].entry(), X(4, 1, kKing));
  EXPECT_EQ(recorded_calls[mixed].entry(), X(3, 1, kRook));
}

TEST_F(RootSweep, BareKingPartOnly) {
  setup(tab, "Ke1 Ra1 ke8");
  materialpa = 110.0f;
  run_root_schedule(true);
  // Sweeps: pawn moves (none), castling groups, quiet king, quiet rook (ch
  // then sh at each value), checking king moves.
  const std::vector<RootEntry> at_1000 = groups_at(1000);
  const std::vector<RootEntry> expected = {X(1, 1, kKing), X(1, 0, kKing), Q(0, kKing), Q(1, kRook), Q(0, kRook),
                                           Q(1, kKing)};
  EXPECT_EQ(at_1000, expected);
  ASSERT_EQ(recorded_calls.size(), 2001u * 6u);
  // Sweep order: both castling groups through every value before the quiet king.
  EXPECT_EQ(recorded_calls[2 * 2001 - 1].entry(), X(1, 0, kKing));
  EXPECT_EQ(recorded_calls[2 * 2001].entry(), Q(0, kKing));
  EXPECT_EQ(recorded_calls.back().entry(), Q(1, kKing));
}

TEST_F(RootSweep, OpponentMaterialChoosesThePart) {
  setup(tab, "Ke1 Pa2 ke8");
  materialpa = 100.0f;  // below a bare king: neither part runs
  run_root_schedule(true);
  EXPECT_TRUE(recorded_calls.empty());
  // The engine Black looks at White's material.
  materialba = 110.0f;
  materialpa = 520.0f;
  setup(tab, "Ke1 ke8 pa7");
  run_root_schedule(false);
  ASSERT_FALSE(recorded_calls.empty());
  EXPECT_EQ(recorded_calls[0].entry(), Q(1, kPawn));
  EXPECT_EQ(recorded_calls[0].colour, 1);
}

TEST_F(RootSweep, FirstMoveSweep) {
  setup(tab, "Ke1 Pe2 Ng1 ke8");
  run_sweeps(kFirstMoveSchedule, true);
  ASSERT_EQ(recorded_calls.size(), 2001u * 2u);
  EXPECT_EQ(recorded_calls[0].entry(), Q(0, kPawn));
  EXPECT_EQ(recorded_calls[1].entry(), Q(0, kKnight));
}

}  // namespace
}  // namespace engine11
