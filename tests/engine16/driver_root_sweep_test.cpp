// Root sweeps and the three root schedules: which analysers are called, in
// which order, on which squares, and how the cut flag ends a schedule.
#include <algorithm>
#include <set>
#include <tuple>

#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using uci_fixture::AnalyserCall;
using uci_fixture::on_analyser_call;
using uci_fixture::recorded_calls;
using uci_fixture::setup;
using uci_fixture::sq;

// Family 0 marks a quiet move, so cap takes a victim family from 1 to 5. The victim_value table
// below runs these families from pawn up to queen.
constexpr RootEntry cap(int k, int check, Piece piece) {
  return {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(check), piece};
}
constexpr RootEntry quiet(int check, Piece piece) { return {0, static_cast<std::uint8_t>(check), piece}; }

// Cuts the flat entry list into consecutive sweeps by sweep_sizes and checks that the sizes add up
// to the whole list: the positional sizes 12, 10, 8, 8, 4 and 30 make 72.
std::vector<std::vector<RootEntry>> sweeps_of(const RootSchedule& schedule) {
  std::vector<std::vector<RootEntry>> sweeps;
  std::size_t first = 0;
  for (std::uint8_t size : schedule.sweep_sizes) {
    const auto part = schedule.entries.subspan(first, size);
    sweeps.emplace_back(part.begin(), part.end());
    first += size;
  }
  EXPECT_EQ(first, schedule.entries.size());
  return sweeps;
}

TEST(RootSchedules, EveryNormalVariantHoldsEachAnalyserOnce) {
  for (const RootSchedule* schedule : {&kDynamicSchedule, &kConsistentSchedule, &kPositionalSchedule}) {
    std::set<std::tuple<int, int, int>> seen;
    for (const RootEntry& e : schedule->entries) seen.insert({e.family, e.check, static_cast<int>(e.piece)});
    // 72 is six families times two check modes times six pieces, and the set shows that no entry
    // repeats.
    EXPECT_EQ(schedule->entries.size(), 72u);
    EXPECT_EQ(seen.size(), 72u);
  }
  EXPECT_EQ(sweeps_of(kDynamicSchedule).size(), 61u);
  EXPECT_EQ(sweeps_of(kConsistentSchedule).size(), 43u);
  EXPECT_EQ(sweeps_of(kPositionalSchedule).size(), 6u);
  // Consistent and positional hold the same entries in the same order and differ only in how they
  // group them into sweeps.
  EXPECT_TRUE(std::equal(kConsistentSchedule.entries.begin(), kConsistentSchedule.entries.end(),
                         kPositionalSchedule.entries.begin(), kPositionalSchedule.entries.end()));
}

TEST(RootSchedules, DynamicSweepsByVictimCheckModeAndPiece) {
  const auto sweeps = sweeps_of(kDynamicSchedule);
  for (int n = 1; n <= 60; ++n) {
    ASSERT_EQ(sweeps[n - 1].size(), 1u);
    // Victims run down from family 5, twelve sweeps per victim, with check first and then the six
    // pieces. So sweep 1 is cap(5, 1, pawn), sweep 7 is cap(5, 0, pawn) and sweep 13 is cap(4, 1,
    // pawn).
    const RootEntry expected = cap(5 - (n - 1) / 12, (n - 1) % 12 < 6 ? 1 : 0, static_cast<Piece>((n - 1) % 6));
    EXPECT_EQ(sweeps[n - 1][0], expected) << "sweep " << n;
  }
  const std::vector<RootEntry> quiet_sweep = {quiet(1, Piece::pawn), quiet(1, Piece::knight), quiet(1, Piece::bishop), quiet(1, Piece::rook),
                                              quiet(1, Piece::queen), quiet(1, Piece::king),  quiet(0, Piece::pawn),   quiet(0, Piece::knight),
                                              quiet(0, Piece::bishop), quiet(0, Piece::rook), quiet(0, Piece::queen),  quiet(0, Piece::king)};
  // The last sweep holds all twelve quiet entries, those with check first.
  EXPECT_EQ(sweeps[60], quiet_sweep);
}

TEST(RootSchedules, ConsistentAndPositionalGroupingAndTheLastSweep) {
  const auto consistent = sweeps_of(kConsistentSchedule);
  const auto positional = sweeps_of(kPositionalSchedule);
  EXPECT_EQ(consistent[0][0], cap(5, 1, Piece::pawn));
  EXPECT_EQ(consistent[5][0], cap(5, 1, Piece::king));
  EXPECT_EQ(consistent[6][0], cap(5, 0, Piece::pawn));
  EXPECT_EQ(consistent[16][0], cap(4, 1, Piece::king));
  EXPECT_EQ(consistent[41][0], cap(1, 0, Piece::king));
  // Sweeps 1 to 42: captures by a piece worth no more than the victim, and the king's.
  const int victim_value[6] = {0, 10, 33, 33, 50, 90};  // knight and bishop counted as equal
  const int piece_value[6] = {10, 33, 33, 50, 90, 0};
  // Pieces worth no more than the victim give 12 entries for the queen victim and 10 for the rook
  // (pawn, knight, bishop, rook and king, each with and without check). The two minor pieces give
  // 8 each and the pawn 4, which makes the 42 sweeps.
  for (int n = 0; n < 42; ++n) {
    const RootEntry e = consistent[n][0];
    EXPECT_LE(piece_value[static_cast<int>(e.piece)], victim_value[e.family]) << n;
  }
  const std::vector<std::size_t> sizes = {12, 10, 8, 8, 4, 30};
  for (std::size_t k = 0; k < sizes.size(); ++k) EXPECT_EQ(positional[k].size(), sizes[k]);
  EXPECT_EQ(consistent[42], positional[5]);
  // The last sweep has the 30 remaining entries: 9 captures by a dearer piece and 6 quiet entries,
  // all with check, then the same 15 without check.
  const std::vector<RootEntry>& last = positional[5];
  EXPECT_EQ(last[0], cap(3, 1, Piece::rook));
  EXPECT_EQ(last[2], cap(4, 1, Piece::queen));  // queen takes rook before bishop takes pawn
  EXPECT_EQ(last[3], cap(1, 1, Piece::bishop));
  EXPECT_EQ(last[8], cap(1, 1, Piece::queen));
  EXPECT_EQ(last[9], quiet(1, Piece::pawn));
  EXPECT_EQ(last[14], quiet(1, Piece::king));
  EXPECT_EQ(last[17], cap(4, 0, Piece::queen));
  EXPECT_EQ(last[29], quiet(0, Piece::king));
  for (int k = 0; k < 15; ++k) {
    EXPECT_EQ(last[15 + k].check, 0);
    EXPECT_EQ(last[k].check, 1);
    EXPECT_EQ(last[15 + k].family, last[k].family);
    EXPECT_EQ(last[15 + k].piece, last[k].piece);
  }
}

TEST(RootSchedules, LoneKingVariant) {
  const auto sweeps = sweeps_of(kLoneKingSchedule);
  ASSERT_EQ(sweeps.size(), 3u);
  // Pawn moves come first, then the other pieces with the king's quiet moves with check last, then
  // king captures of a pawn.
  EXPECT_EQ(sweeps[0], (std::vector<RootEntry>{quiet(1, Piece::pawn), quiet(0, Piece::pawn)}));
  EXPECT_EQ(sweeps[1], (std::vector<RootEntry>{quiet(1, Piece::knight), quiet(1, Piece::bishop), quiet(1, Piece::rook),
                                               quiet(1, Piece::queen), quiet(0, Piece::knight), quiet(0, Piece::bishop),
                                               quiet(0, Piece::rook), quiet(0, Piece::queen), quiet(0, Piece::king), quiet(1, Piece::king)}));
  EXPECT_EQ(sweeps[2], (std::vector<RootEntry>{cap(1, 1, Piece::king), cap(1, 0, Piece::king)}));
}

class RootSweep : public uci_fixture::RecordingAnalysers {
 protected:
  void SetUp() override {
    RecordingAnalysers::SetUp();
    setup(tab, "Ke1 Nb1 Ng1 Pa2 ke8 nb8 pa7");
    materialba = materialpa = 184.0f;
  }

  // Index of the first call of an entry, or -1.
  static int first_call(const RootEntry& entry) {
    for (std::size_t k = 0; k < recorded_calls.size(); ++k)
      if (recorded_calls[k].entry() == entry) return static_cast<int>(k);
    return -1;
  }
};

TEST_F(RootSweep, ValueByValueEntryByEntrySquareBySquare) {
  const RootEntry entries[] = {quiet(0, Piece::knight), quiet(0, Piece::pawn)};
  // For each value of ataque from 100 down to -100, each entry runs in turn over every square
  // holding its piece, so the knights on b1 and g1 come before the pawn on a2: 201 values times 3
  // calls.
  root_sweep_plain(entries, true);
  ASSERT_EQ(recorded_calls.size(), 201u * 3);
  for (int v = 0; v < 201; ++v) {
    const AnalyserCall* call = &recorded_calls[3 * v];
    EXPECT_EQ(call[0].ataque, 100 - v);
    EXPECT_EQ(std::make_tuple(call[0].piece, call[0].file, call[0].rank), std::make_tuple(1, 1, 0));  // b1
    EXPECT_EQ(std::make_tuple(call[1].piece, call[1].file, call[1].rank), std::make_tuple(1, 6, 0));  // g1
    EXPECT_EQ(std::make_tuple(call[2].piece, call[2].file, call[2].rank), std::make_tuple(0, 0, 1));  // a2
    for (int k = 0; k < 3; ++k) EXPECT_EQ(call[k].colour, 0);
  }
  // ataque is left one below the last value when the loop ends.
  EXPECT_EQ(ataque, -101);
}

TEST_F(RootSweep, BlackEngineCallsTheBlackAnalysersOnNegatedCodesFromA1) {
  setup(tab, "Ke1 Nb1 ke8 nb8 ng8 nc3");
  const RootEntry entries[] = {quiet(1, Piece::knight)};
  // Only Black's knights are visited, in order of the index file * 8 + rank: b8 is 15, c3 is 18
  // and g8 is 55.
  root_sweep_plain(entries, false);
  ASSERT_EQ(recorded_calls.size(), 201u * 3);
  EXPECT_EQ(std::make_tuple(recorded_calls[0].colour, recorded_calls[0].file, recorded_calls[0].rank),
            std::make_tuple(1, 1, 7));  // b8 (index 15)
  EXPECT_EQ(std::make_tuple(recorded_calls[1].file, recorded_calls[1].rank), std::make_tuple(2, 2));  // c3
  EXPECT_EQ(std::make_tuple(recorded_calls[2].file, recorded_calls[2].rank), std::make_tuple(6, 7));  // g8
}

TEST_F(RootSweep, RaisedCutFlagEndsEveryCallAtOnce) {
  on_analyser_call = [](const AnalyserCall&) {
    // The flag is raised during the fifth call. No further call follows, and ataque ends at -101
    // as if the sweeps had run out.
    if (recorded_calls.size() == 5) corte_MAXcut = 1;
  };
  corte_MAXcut = 0;
  run_root_schedule(true);
  ASSERT_EQ(recorded_calls.size(), 5u);
  for (int k = 0; k < 5; ++k) {  // the first sweep: pawn takes queen with check, on a2
    EXPECT_EQ(recorded_calls[k].entry(), cap(5, 1, Piece::pawn));
    EXPECT_EQ(recorded_calls[k].ataque, 100 - k);
  }
  EXPECT_EQ(ataque, -101);
  EXPECT_EQ(corte_MAXcut, 1);

  recorded_calls.clear();
  on_analyser_call = [](const AnalyserCall&) { corte_MAXcut = 1; };
  run_root_schedule(true);  // the flag is lowered at the start of the variant
  // A flag raised by the first call stops the schedule right after that call.
  EXPECT_EQ(recorded_calls.size(), 1u);
  EXPECT_EQ(recorded_calls[0].ataque, 100);
}

TEST_F(RootSweep, OpponentMaterialChoosesTheVariant) {
  materialpa = 110.0f;
  // An opponent material of 110 selects the lone-king entries, which start with quiet pawn moves
  // with check.
  run_root_schedule(true);
  std::set<std::tuple<int, int, int>> lone;
  for (const RootEntry& e : kLoneKingSchedule.entries) lone.insert({e.family, e.check, static_cast<int>(e.piece)});
  ASSERT_FALSE(recorded_calls.empty());
  for (const AnalyserCall& call : recorded_calls)
    EXPECT_TRUE(lone.count({call.family, call.check, call.piece})) << call.family << call.check << call.piece;
  EXPECT_EQ(recorded_calls.front().entry(), quiet(1, Piece::pawn));

  recorded_calls.clear();
  materialpa = 120.0f;
  run_root_schedule(true);
  // At 120 a normal schedule runs, starting with pawn takes queen with check.
  EXPECT_EQ(recorded_calls.front().entry(), cap(5, 1, Piece::pawn));
  EXPECT_NE(first_call(cap(1, 1, Piece::knight)), -1);  // not in the lone-king variant

  recorded_calls.clear();
  materialpa = 100.0f;  // no Black king
  ataque = 7;
  corte_MAXcut = 1;
  // At 100 no schedule runs, and ataque and the cut flag keep the values they held.
  run_root_schedule(true);
  EXPECT_TRUE(recorded_calls.empty());
  EXPECT_EQ(ataque, 7);
  EXPECT_EQ(corte_MAXcut, 1);

  // The engine Black looks at White's material.
  recorded_calls.clear();
  materialba = 110.0f;
  materialpa = 900.0f;
  // With the engine playing Black, the variant follows materialba and Black's analysers are
  // called.
  run_root_schedule(false);
  EXPECT_EQ(recorded_calls.front().entry(), quiet(1, Piece::pawn));
  EXPECT_EQ(recorded_calls.front().colour, 1);
}

TEST_F(RootSweep, TemperamentChoosesTheSchedule) {
  // One White piece of each kind stands on a single square, so each entry gives one call per
  // value.
  setup(tab, "Ke1 Pa2 Nb1 Bc1 Ra1 Qd1 ke8 pa7");
  materialpa = 120.0f;
  const int saved = Temperamento;

  Temperamento = 3;  // dynamic: queen takes rook in its own sweep, before any capture of a knight
  run_root_schedule(true);
  // Dynamic reaches queen takes rook (victim family 4) in its own sweep, before any capture of
  // family 3, and runs all its capture sweeps before the quiet moves.
  EXPECT_LT(first_call(cap(4, 1, Piece::queen)), first_call(cap(3, 1, Piece::pawn)));
  EXPECT_LT(first_call(cap(1, 0, Piece::queen)), first_call(quiet(1, Piece::pawn)));

  recorded_calls.clear();
  Temperamento = 2;  // consistent: queen takes rook only in the last sweep
  run_root_schedule(true);
  EXPECT_GT(first_call(cap(4, 1, Piece::queen)), first_call(cap(1, 0, Piece::king)));
  // Consistent has one entry per sweep and a2 is the only pawn square, so the second call already
  // repeats the first entry at 99.
  EXPECT_EQ(recorded_calls[1].entry(), cap(5, 1, Piece::pawn));  // one entry per sweep: again at 99
  EXPECT_EQ(recorded_calls[1].ataque, 99);

  recorded_calls.clear();
  Temperamento = 1;  // positional: all captures of a queen at each value
  run_root_schedule(true);
  EXPECT_EQ(recorded_calls[0].entry(), cap(5, 1, Piece::pawn));
  // Positional puts all twelve captures of a queen in one sweep, so twelve calls at 100 cover that
  // sweep before 99 starts.
  EXPECT_EQ(recorded_calls[1].entry(), cap(5, 1, Piece::knight));
  EXPECT_EQ(recorded_calls[1].ataque, 100);
  EXPECT_EQ(recorded_calls[11].entry(), cap(5, 0, Piece::king));
  EXPECT_EQ(recorded_calls[12].ataque, 99);
  // Queen takes rook still comes only in the last sweep, after king takes pawn without check ends
  // the fifth group.
  EXPECT_GT(first_call(cap(4, 1, Piece::queen)), first_call(cap(1, 0, Piece::king)));
  Temperamento = saved;
}

}  // namespace
}  // namespace engine16
