// Search passes: the build pass at depth 7, the remembered-move pass and the
// final pass, with their flags, value resets, threshold restores and the
// deep-memory clear before the second pass.
#include <tuple>

#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using uci_fixture::AnalyserCall;
using uci_fixture::on_analyser_call;
using uci_fixture::recorded_calls;
using uci_fixture::setup;

// What an analyser sees at its call.
struct PassView {
  // Copies of the pass flags BUIL1D, SCAN1 and SCANT, the depth, E, alfa0, MAXcut5 and the first
  // entry of hashtable3b, taken at each analyser call.
  int build, remembered, others, deep;
  float e, alfa, maxcut5;
  signed char key3b;
  friend bool operator==(const PassView&, const PassView&) = default;
};

class SearchPasses : public uci_fixture::RecordingAnalysers {
 protected:
  void SetUp() override {
    RecordingAnalysers::SetUp();
    setup(tab, "Ke1 Pe2 ke8 pe7");
    materialba = materialpa = 120.0f;
    Temperamento = 3;
    // HASHf and DEEP9 start at 0, so a test must raise them itself to see the deep-memory clear or
    // the depth-nine mode.
    HASHf = 0;
    DEEP9 = 0;
    E = kNoValue;
    EP = 0.0f;
    alfa0 = -16500.0f;
    // Each saved threshold differs by its index, so the value a pass starts from shows which entry
    // it came from: index 5 gives 1005.
    for (int n = 0; n < 14; ++n) MAXcutt_deep[n] = MAXcut_deep[n] = 1000.0f + static_cast<float>(n);
    views.clear();
    on_analyser_call = [this](const AnalyserCall& call) {
      // The view is taken before the test's act runs, so it shows what the analyser was given, not
      // what act writes back.
      views.push_back({BUIL1D, SCAN1, SCANT, deep, E, alfa0, MAXcut5, hashtable3b[0][0]});
      if (act) act(call);
    };
  }
  void TearDown() override {
    // HASHf goes back to 1 after every test, whatever the test left in it.
    HASHf = 1;
    RecordingAnalysers::TearDown();
  }

  // The pass flags and depth of each run of the schedule, in order.
  std::vector<std::tuple<int, int, int, int>> passes() const {
    // Runs of equal flags and depth collapse to one tuple: many build calls at depth 7 followed by
    // remembered-move calls at depth 9 give two entries.
    std::vector<std::tuple<int, int, int, int>> seen;
    for (const PassView& v : views) {
      const auto mode = std::make_tuple(v.build, v.remembered, v.others, v.deep);
      if (seen.empty() || seen.back() != mode) seen.push_back(mode);
    }
    return seen;
  }
  // The view of the first call of the pass with these flags.
  PassView first_of(int build, int remembered, int others) const {
    // The search follows call order, so a later call of the same pass is never returned.
    for (const PassView& v : views)
      if (v.build == build && v.remembered == remembered && v.others == others) return v;
    // ADD_FAILURE marks the test as failed but lets it go on with an all-default view.
    ADD_FAILURE() << "no such pass";
    return {};
  }

  std::vector<PassView> views;
  std::function<void(const AnalyserCall&)> act;
};

using Pass = std::tuple<int, int, int, int>;

TEST_F(SearchPasses, DepthEightAndLessRunsTheFinalPassAlone) {
  // Depths 8, 1 and 0 each give a single final pass at that depth, and deepIID1 keeps the -5 set
  // before the call.
  for (int depth : {8, 1, 0}) {
    views.clear();
    deep = depth;
    deepIID1 = -5;
    search_passes(true);
    EXPECT_EQ(passes(), (std::vector<Pass>{{0, 0, 1, depth}})) << depth;
    EXPECT_EQ(deepIID1, -5);
  }
}

TEST_F(SearchPasses, DeeperSearchesBuildAtSevenThenRunTheRememberedMoveAndTheRest) {
  deep = 9;
  // Only the build pass writes 50 to E and alfa0, so the remembered-move pass must still see the
  // start values.
  act = [](const AnalyserCall&) {
    if (BUIL1D) E = alfa0 = 50.0f;
  };
  search_passes(true);
  EXPECT_EQ(passes(), (std::vector<Pass>{{1, 0, 0, 7}, {0, 1, 0, 9}, {0, 0, 1, 9}}));
  EXPECT_EQ(first_of(1, 0, 0).e, kNoValue);
  EXPECT_EQ(first_of(0, 1, 0).e, kNoValue);  // reset before the remembered move is searched
  EXPECT_EQ(first_of(0, 1, 0).alfa, -16500.0f);
  // After the schedule, deep is back at 9, deepIID1 holds the full depth, and only SCANT is still
  // raised.
  EXPECT_EQ(deep, 9);
  EXPECT_EQ(deepIID1, 9);
  EXPECT_EQ(SCANT, 1);
  EXPECT_EQ(SCAN1 + BUIL1D, 0);
}

TEST_F(SearchPasses, DepthNineModeKeepsTheBuildValuesOnlyAtDepthNine) {
  act = [](const AnalyserCall&) {
    if (BUIL1D) E = alfa0 = 50.0f;
  };
  // With DEEP9 raised at depth 9, the remembered-move pass inherits the 50 written during the
  // build pass. At depth 11 the same mode resets E again.
  DEEP9 = 1;
  deep = 9;
  search_passes(true);
  EXPECT_EQ(first_of(0, 1, 0).e, 50.0f);
  EXPECT_EQ(first_of(0, 1, 0).alfa, 50.0f);

  views.clear();
  E = kNoValue;
  deep = 11;
  search_passes(false);
  EXPECT_EQ(first_of(0, 1, 0).e, kNoValue);
  EXPECT_EQ(passes(), (std::vector<Pass>{{1, 0, 0, 7}, {0, 1, 0, 11}, {0, 0, 1, 11}}));
}

TEST_F(SearchPasses, AMateEndsThePassesEarly) {
  // An E of 1100 after the build pass stops the schedule before any pass at the full depth, and
  // deep keeps its value.
  deep = 13;
  act = [](const AnalyserCall&) {
    if (BUIL1D) E = 1100.0f;  // the smallest mate value counts
  };
  search_passes(true);
  EXPECT_EQ(passes(), (std::vector<Pass>{{1, 0, 0, 7}}));
  EXPECT_EQ(deep, 13);

  views.clear();
  E = kNoValue;
  act = [](const AnalyserCall&) {
    // A mate found by the remembered-move pass means the final pass never runs.
    if (SCAN1) E = 9900.0f;
  };
  search_passes(true);
  EXPECT_EQ(passes(), (std::vector<Pass>{{1, 0, 0, 13 - 6}, {0, 1, 0, 13}}));
}

TEST_F(SearchPasses, EveryPassStartsFromTheSavedThresholds) {
  deep = 9;
  // act lowers MAXcut5 at every call, yet each pass begins at 1005, the saved entry of index 5.
  act = [](const AnalyserCall&) { MAXcut5 = -3.0f; };
  search_passes(true);
  for (const auto& [b, s1, st] : {std::make_tuple(1, 0, 0), std::make_tuple(0, 1, 0), std::make_tuple(0, 0, 1)})
    EXPECT_EQ(first_of(b, s1, st).maxcut5, 1005.0f);
}

TEST_F(SearchPasses, DeepMemoryIsEmptiedBeforeTheRememberedMovePassOnly) {
  HASHf = 1;
  deep = 9;
  // act writes 7 at every call. With HASHf raised, the remembered-move pass starts from 1, the
  // cleared value, while the final pass sees the 7 left by the pass before it.
  act = [](const AnalyserCall&) { hashtable3b[0][0] = 7; };
  search_passes(true);
  EXPECT_EQ(first_of(0, 1, 0).key3b, 1);
  EXPECT_EQ(first_of(0, 0, 1).key3b, 7);

  views.clear();
  // With HASHf at 0, the 7 left by the first run reaches the remembered-move pass unchanged.
  HASHf = 0;
  E = kNoValue;
  search_passes(true);
  EXPECT_EQ(first_of(0, 1, 0).key3b, 7);
}

}  // namespace
}  // namespace engine16
