// The move step of plies 2 and deeper, ply by ply: the strict fold, the cut
// tests against every ancestor value of the other parity and the threshold
// (equality cuts), what a cut stores, and the last-ply rule of plies 7, 9, 11
// and 13. The step depends only on the ply, so every ply from 2 to 13 is
// checked with a stub child.

#include "deep_fixture.hpp"

namespace engine16 {
namespace {

using namespace deep_fixture;
using expand::LastPly;
using expand::Store;

class DeepMoveStep : public DeepTest {};

// One searched move of ply N whose child leaves `child`; true when the ply ends.
template <int N>
bool search(float child, Store store = Store::quiet, LastPly last_ply = LastPly::goes_on) {
  recorded.default_value = child;
  return expand::search_move<N, true, StubChild<N>>(1, 0, 2, 2, store, last_ply);
}

template <int N>
void check_fold_and_cut_at_ply() {
  SCOPED_TRACE(::testing::Message() << "ply " << N);
  constexpr bool maximising = N % 2 == 0;
  const float start = maximising ? -16500.0f : 16500.0f;

  // A child value equal to the ply value changes nothing; a better one folds.
  ply_position(N, "", true);
  ply_value[N] = 5.0f;
  EXPECT_FALSE(search<N>(5.0f));
  EXPECT_EQ(ply_value[N], 5.0f);
  EXPECT_EQ(X_D[N], 1);
  EXPECT_FALSE(search<N>(maximising ? 4.0f : 6.0f));  // worse: kept
  EXPECT_EQ(ply_value[N], 5.0f);
  EXPECT_FALSE(search<N>(maximising ? 6.0f : 4.0f));  // better: taken
  EXPECT_EQ(ply_value[N], maximising ? 6.0f : 4.0f);
  EXPECT_EQ(X_D[N], 0);
  EXPECT_EQ(nodes, 3);
  EXPECT_EQ(cut_flag[N], 0);

  // Each ancestor of the other parity cuts when reached exactly; those of the
  // same parity are never compared.
  for (int ancestor = N - 1; ancestor >= 0; --ancestor) {
    ply_position(N, "", true);
    ply_value[N] = start;
    ply_value[ancestor] = 12.0f;
    const bool cuts = (N - ancestor) % 2 == 1;
    EXPECT_EQ(search<N>(12.0f), cuts) << "ancestor " << ancestor;
    EXPECT_EQ(cut_flag[N], cuts ? 1 : 0) << "ancestor " << ancestor;
  }

  // The threshold, with its sign reversed at odd plies.
  ply_position(N, "", true);
  ply_value[N] = start;
  MAXcut_deep[N] = 900.0f;
  EXPECT_TRUE(search<N>(maximising ? 900.0f : -900.0f));
  ply_position(N, "", true);
  ply_value[N] = start;
  MAXcut_deep[N] = 900.0f;
  EXPECT_FALSE(search<N>(maximising ? 899.0f : -899.0f));
}

TEST_F(DeepMoveStep, FoldAndCutTestsAtEveryPly) {
  for_each_ply([](auto ply) { check_fold_and_cut_at_ply<decltype(ply)::value>(); });
}

TEST_F(DeepMoveStep, TheCutTestsRunOnTheUnchangedValueToo) {
  // Ply 4: alfa4 already at beta3; a worse child still cuts.
  ply_position(4, "", true);
  ply_value[4] = 12.0f;
  ply_value[3] = 12.0f;
  EXPECT_TRUE(search<4>(3.0f));
  EXPECT_EQ(ply_value[4], 12.0f);
  EXPECT_EQ(X_D[4], 1);
}

TEST_F(DeepMoveStep, PartExamplesOfPlies4And5) {
  // alfa4 5, beta3 12, beta1 30, MAXcut4 9900: 12 cuts on beta3, 11 does not.
  ply_position(4, "", true);
  ply_value[4] = 5.0f, ply_value[3] = 12.0f, ply_value[1] = 30.0f, MAXcut_deep[4] = 9900.0f;
  EXPECT_FALSE(search<4>(11.0f));
  EXPECT_EQ(ply_value[4], 11.0f);
  EXPECT_TRUE(search<4>(12.0f));
  // beta5 16500, alfa4 -3, alfa2 0, alfa0 2: a child 1 cuts on alfa0 alone.
  ply_position(5, "", true);
  ply_value[5] = 16500.0f, ply_value[4] = -3.0f, ply_value[2] = 0.0f, ply_value[0] = 2.0f;
  MAXcut_deep[5] = 8800.0f;
  EXPECT_TRUE(search<5>(1.0f));
  EXPECT_EQ(ply_value[5], 1.0f);
}

TEST_F(DeepMoveStep, ACutStoresWhereTheFamilySays) {
  struct Case {
    Store store;
    const char* quiet;
    const char* capture;
  } cases[] = {
      {Store::quiet, "b1c3", "none"},
      {Store::capture, "none", "b1c3"},
      {Store::nothing, "none", "none"},
  };
  for (const Case& c : cases) {
    ply_position(6, "", true);
    ply_value[5] = -100.0f;  // every value of ply 6 cuts
    EXPECT_TRUE(search<6>(0.0f, c.store));
    EXPECT_EQ(quiet_cut(6), c.quiet);
    EXPECT_EQ(capture_cut(6), c.capture);
  }
  // The capture slot keeps the target square first.
  EXPECT_EQ(stored_capture[6].aa, -1);
  ply_position(6, "", true);
  ply_value[5] = -100.0f;
  search<6>(0.0f, Store::capture);
  EXPECT_EQ(stored_capture[6].aa, 2);
  EXPECT_EQ(stored_capture[6].bb, 2);
  EXPECT_EQ(stored_capture[6].cc, 1);
  EXPECT_EQ(stored_capture[6].dd, 0);
}

// The last-ply rule, by ply: with `deep` equal to the ply, a move searched
// without a cut ends the ply (flag and store) only at plies 7, 9, 11 and 13,
// and only for the members that take part in it.
template <int N>
void check_last_ply_rule() {
  SCOPED_TRACE(::testing::Message() << "ply " << N);
  const bool rule = N == 7 || N == 9 || N == 11 || N == 13;
  for (int depth : {N, N + 2}) {
    for (LastPly last_ply : {LastPly::ends_ply, LastPly::goes_on}) {
      ply_position(N, "", true);
      deep = depth;
      const bool ends = rule && depth == N && last_ply == LastPly::ends_ply;
      EXPECT_EQ(search<N>(0.0f, Store::quiet, last_ply), ends) << "deep " << depth;
      EXPECT_EQ(cut_flag[N], ends ? 1 : 0);
      EXPECT_EQ(quiet_cut(N), ends ? "b1c3" : "none");
    }
  }
}

TEST_F(DeepMoveStep, LastPlyRuleOnlyAtPlies7To13Odd) {
  for_each_ply([](auto ply) { check_last_ply_rule<decltype(ply)::value>(); });
}

TEST_F(DeepMoveStep, AnIllegalMoveIsNotCountedAndCannotCut) {
  ply_position(4, "Ke1 rh1 ke8", true);  // White king in check along rank 1
  ply_value[3] = -16500.0f;              // any searched move would cut
  EXPECT_FALSE((expand::move_step<4, true, StubChild<4>>(4, 0, 5, 0, Store::quiet, LastPly::ends_ply)));
  EXPECT_EQ(nodes, 0);
  EXPECT_EQ(calls(), "");
  EXPECT_EQ(cut_flag[4], 0);
  EXPECT_TRUE((expand::move_step<4, true, StubChild<4>>(4, 0, 3, 1, Store::quiet, LastPly::ends_ply)));
  EXPECT_EQ(calls(), "e1d2");
  EXPECT_EQ(nodes, 1);
}

}  // namespace
}  // namespace engine16
