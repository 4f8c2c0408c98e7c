// The quiet moves with the real board rules and ply nodes: the ply-13 members
// score every legal quiet move 0 without a further node; a push to the last
// rank reaches the next node as a queen; a quiet mate found through the
// ply-13 node cuts ply 12 and becomes its cut move.
#include <gtest/gtest.h>

#include <string>

#include "expanders/expanders.hpp"
#include "quiet_fixture.hpp"

namespace engine11 {
namespace {

using namespace engine11::testing;

class QuietSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_search_state();
    reset_flags();
    for (auto& g : pv_text) {
      for (char& ch : g) ch = ' ';
    }
    extradef = 0;
    HASHf = 0;
    HASH1 = 0;
  }
};

// White to move at ply 13 (black-root chain): king a1, bishop b2 pinned by
// the queen on h8. Only c3, d4, e5, f6 and g7 are legal.
void set_pinned_bishop() {
  set_board(tabd13, {{"a1", kRei}, {"b2", kBispo}, {"h8", -kDama}, {"e8", -kRei}});
}

TEST_F(QuietSearch, PlyThirteenScoresEveryLegalQuietMoveZero) {
  set_pinned_bishop();
  analiselivre_bispo_b_deep13(1, 1);
  EXPECT_EQ(nodes, 5);
  EXPECT_EQ(beta13, 0.0f);
  EXPECT_EQ(X_D13, 0);
  EXPECT_EQ(corte_alfa12, 0);

  // Already at or below 0: counted, no improvement, flag untouched.
  for (float start : {0.0f, -100.0f}) {
    reset_search_state();
    beta13 = start;
    analiselivre_bispo_b_deep13(1, 1);
    EXPECT_EQ(nodes, 5);
    EXPECT_EQ(beta13, start);
    EXPECT_EQ(X_D13, 1);
  }
}

TEST_F(QuietSearch, PlyThirteenEntryAndCutTests) {
  set_pinned_bishop();
  struct Case {
    const char* what;
    float beta13, alfa12, alfa10, alfa0, maxcut13;
    int nodes;  // moves scored
    bool cut;
  } cases[] = {
      {"entry equal", -5.0f, -5.0f, -1650.0f, -1650.0f, 110.0f, 0, false},
      {"entry below", -10.0f, -5.0f, -1650.0f, -1650.0f, 110.0f, 0, false},
      {"ancestor exactly 0", 1650.0f, -1650.0f, 0.0f, -1650.0f, 110.0f, 1, true},
      {"root value exactly 0", 1650.0f, -1650.0f, -1650.0f, 0.0f, 110.0f, 1, true},
      {"ancestor -0.5", 1650.0f, -1650.0f, -0.5f, -1650.0f, 110.0f, 5, false},
      {"threshold 0", 1650.0f, -1650.0f, -1650.0f, -1650.0f, 0.0f, 1, true},
      {"threshold below 0", 1650.0f, -1650.0f, -1650.0f, -1650.0f, -3.0f, 1, true},
      {"threshold above 0", 1650.0f, -1650.0f, -1650.0f, -1650.0f, 0.5f, 5, false},
      {"below 0 on entry, ancestor above", -100.0f, -1650.0f, -50.0f, -1650.0f, 110.0f, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_search_state();
    beta13 = c.beta13;
    alfa12 = c.alfa12;
    alfa10 = c.alfa10;
    alfa0 = c.alfa0;
    MAXcut13 = c.maxcut13;
    analiselivre_bispo_b_deep13(1, 1);
    EXPECT_EQ(nodes, c.nodes);
    EXPECT_EQ(corte_alfa12, c.cut ? 1 : 0);
    EXPECT_EQ(beta13, c.nodes > 0 && c.beta13 > 0.0f ? 0.0f : c.beta13);
  }
}

TEST_F(QuietSearch, PlyThirteenNeitherSkipsNorStoresACutMove) {
  set_pinned_bishop();
  for (int n = 1; n <= kPlies; ++n) cut_move[n] = {1, 1, 2, 2};  // b2-c3 everywhere
  MAXcut13 = 0.0f;  // the first legal move cuts
  analiselivre_bispo_b_deep13(1, 1);
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(corte_alfa12, 1);
  EXPECT_EQ(tab2[sq("c3")], kBispo);  // the stored move was tried
  for (int n = 1; n <= kPlies; ++n) {
    EXPECT_EQ(cut_move[n].to_file, 2);
    EXPECT_EQ(cut_move[n].to_rank, 2);
  }
}

TEST_F(QuietSearch, PlyThirteenBothColoursScoreAlike) {
  // Black to move at ply 13 (white-root chain): the mirror position.
  set_board(tabd13, {{"a8", -kRei}, {"b7", -kBispo}, {"h1", kDama}, {"e1", kRei}});
  analiselivre_bispo_p_deep13(1, 6);
  EXPECT_EQ(nodes, 5);
  EXPECT_EQ(beta13, 0.0f);
  // A pawn whose double step leaves its king in check still tries its
  // single step, which blocks the rook's check.
  reset_search_state();
  set_board(tabd13, {{"a3", kRei}, {"e2", kPeao}, {"h3", -kTorre}, {"e8", -kRei}});
  analiselivre_peao_b_deep13(4, 1);
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(tab2[sq("e3")], kPeao);
  EXPECT_EQ(beta13, 0.0f);
}

// Ply 12 of the white-root chain, White to move, depth 12: the push e7-e8
// reaches the ply-13 node (a leaf) with the promotion counted, and the trial
// board holds the new queen.
TEST_F(QuietSearch, PushToTheLastRankIsSearchedAsAQueen) {
  deep = 12;
  set_board(tabd12, {{"a1", kRei}, {"e7", kPeao}, {"h5", -kRei}});
  material_b[12] = 120.0f;
  material_p[12] = 110.0f;
  analiselivre_peao_b_deep12(4, 6);
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(tab2[sq("e8")], kDama);
  EXPECT_EQ(tab2[sq("e7")], 0);
  EXPECT_EQ(alfa12, 120.0f + kPromotionGain - 110.0f);
  EXPECT_EQ(X_D12, 0);
  EXPECT_EQ(corte_beta11, 0);

  // The same push replayed as the stored move of ply 12.
  reset_search_state();
  cut_move[12] = {4, 6, 4, 7};
  analiselivretest_peao_b_deep12(4, 6);
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(alfa12, 120.0f + kPromotionGain - 110.0f);
  analiselivre_peao_b_deep12(4, 6);  // the expander skips it now
  EXPECT_EQ(nodes, 1);
}

// Depth 13: the rook's quiet moves from a1 are searched through the ply-13
// node; every move but Ra8 leaves Black a quiet move (worth 0); Ra8 mates
// (110), which reaches MAXcut12 and cuts ply 12 with Ra8 as its cut move.
TEST_F(QuietSearch, QuietMateThroughThePlyThirteenNode) {
  deep = 13;
  set_board(tabd12, {{"g6", kRei}, {"a1", kTorre}, {"h8", -kRei}});
  material_b[12] = 160.0f;
  material_p[12] = 110.0f;
  analiselivre_torre_b_deep12(0, 0);
  EXPECT_EQ(alfa12, mate_value(13));
  EXPECT_EQ(corte_beta11, 1);
  EXPECT_EQ(aa12, 0);
  EXPECT_EQ(bb12, 0);
  EXPECT_EQ(cc12, 0);
  EXPECT_EQ(dd12, 7);
  EXPECT_EQ(X_D12, 0);
}

// A ply-12 node (White to move, depth 12, the replies leaves): the stored
// quiet cut move of ply 12 is searched first, by the replay, and not again by
// the expanders; without it the first quiet move is the rook's first square.
TEST_F(QuietSearch, NodeSearchesTheStoredQuietMoveFirstAndOnce) {
  struct Case {
    Move stored;
    const char* first;
  } cases[] = {{kNoStoredMove, "d4e4"}, {{3, 3, 3, 6}, "d4d7"}, {{0, 0, 1, 1}, "a1b2"}};
  int searched_without = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    reset_search_state();
    for (auto& g : pv_text) {
      for (char& ch : g) ch = ' ';
    }
    deep = 12;
    set_board(tabd11, {{"a1", kRei}, {"d4", kTorre}, {"h8", -kRei}, {"h6", -kPeao}});
    tabd_flags[11].R_b_jm = tabd_flags[11].R_p_jm = 1;
    material_b[11] = 160.0f;
    material_p[11] = 120.0f;
    beta11 = kInfinity;
    cut_move[12] = c.stored;
    deep_p12(7, 7, 6, 7);  // Black's king h8-g8 into ply 12
    EXPECT_EQ(std::string(pv_text[12], 4), c.first);
    EXPECT_EQ(corte_beta11, 0);
    EXPECT_EQ(alfa12, 160.0f - 120.0f);
    if (searched_without < 0) {
      searched_without = static_cast<int>(nodes);
      EXPECT_EQ(searched_without, 14 + 3);  // the rook's 14 squares, the king's b1, a2, b2
    } else {
      EXPECT_EQ(nodes, searched_without);
    }
  }
}

}  // namespace
}  // namespace engine11
