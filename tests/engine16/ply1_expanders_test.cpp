// The ply-1 expanders and replays, called directly on a ply-1 position: the
// entry test, the move step (legality, count, fold, cut and the slot a cut
// stores into), the skip of the stored move and its replay, en passant,
// castling and the check flag of ply 1. Depth 1: each reply is valued by the
// material after it (the root side's minus the other side's).
#include <cstring>

#include "root_fixture.hpp"

namespace engine16 {
namespace {

using fixture::setup;
using search_fixture::move;
using search_fixture::SearchTest;

// A ply-1 position with `white_to_move` replying; the root side is the other.
void ply1_position(std::string_view pieces, bool white_to_move) {
  setup(tabd1, pieces);
  tabd_flags[1] = CastlingFlags{};
  joga_com_b_deep1 = white_to_move ? 1 : 0;
  materialb1 = materialp1 = 0.0f;
  for (int s = 0; s < 64; ++s) {
    if (tabd1[s] > 0) materialb1 += static_cast<float>(tabd1[s]);
    if (tabd1[s] < 0) materialp1 -= static_cast<float>(tabd1[s]);
  }
  std::memset(pv_text, ' ', sizeof pv_text);
  beta1 = 16500.0f;
  X_D1 = 1;
  XEQUE_MATE1 = 1;
  corte_alfa0 = 0;
  nd = 1;
}

void call(void (*member)(int, int), std::string_view square) {
  member(fixture::sq(square) / 8, fixture::sq(square) % 8);
}

void store_capture(std::string_view text) {
  const auto m = move(text);
  aa1 = m.ff, bb1 = m.fr, cc1 = m.tf, dd1 = m.tr;
}
void store_quiet(std::string_view text) {
  const auto m = move(text);
  aa1v = m.ff, bb1v = m.fr, cc1v = m.tf, dd1v = m.tr;
}
std::string stored_capture() {
  if (aa1 < 0) return "none";
  return {static_cast<char>('a' + aa1), static_cast<char>('1' + bb1), static_cast<char>('a' + cc1),
          static_cast<char>('1' + dd1)};
}
std::string stored_quiet() {
  if (aa1v < 0) return "none";
  return {static_cast<char>('a' + aa1v), static_cast<char>('1' + bb1v), static_cast<char>('a' + cc1v),
          static_cast<char>('1' + dd1v)};
}

class Ply1Expanders : public SearchTest {
 protected:
  void SetUp() override {
    search_fixture::reset_search_globals(true, 1);  // the engine plays White: Black replies
  }
};

// Every reply cuts: the root already has a value above any reply.
void any_reply_cuts() { alfa0 = 16000.0f; }

TEST_F(Ply1Expanders, EntryTestNeedsTheRootValueBelowBeta1) {
  ply1_position("ke8 ra8 rh8 Kh1", false);
  alfa0 = 16500.0f;  // equal to beta1
  call(analisepositive1_rei_p_deep1, "e8");
  call(analiselivre_torre_p_deep1, "a8");
  EXPECT_EQ(nodes, 0);
  EXPECT_EQ(XEQUE_MATE1, 1);  // not even the check test ran
}

TEST_F(Ply1Expanders, QuietCutStoresTheQuietSlot) {
  ply1_position("rd4 ka8 Kh1", false);
  any_reply_cuts();
  call(analiselivre_torre_p_deep1, "d4");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(corte_alfa0, 1);
  EXPECT_EQ(stored_quiet(), "d4e4");
  EXPECT_EQ(stored_capture(), "none");
  EXPECT_EQ(beta1, 110.0f - 160.0f);
  EXPECT_EQ(X_D1, 0);
}

TEST_F(Ply1Expanders, StoredQuietMoveIsSkippedAndOnlyThatOneByThreeCoordinates) {
  ply1_position("rd4 ka8 Kh1", false);
  store_quiet("d4e4");
  any_reply_cuts();
  call(analiselivre_torre_p_deep1, "d4");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(stored_quiet(), "d4f4");

  ply1_position("rd4 ka8 Kh1", false);
  store_quiet("d4e5");  // not a rook move; three coordinates of d4e4 would not be enough
  call(analiselivre_torre_p_deep1, "d4");
  EXPECT_EQ(stored_quiet(), "d4e4");
}

TEST_F(Ply1Expanders, WithoutACutEveryReplyIsSearchedAndFoldedStrictly) {
  ply1_position("rd4 ka8 Kh1", false);
  call(analiselivre_torre_p_deep1, "d4");
  EXPECT_EQ(nodes, 14);
  EXPECT_EQ(corte_alfa0, 0);
  EXPECT_EQ(beta1, -50.0f);
  EXPECT_EQ(stored_quiet(), "none");
}

TEST_F(Ply1Expanders, IllegalRepliesAreNotCountedAndTheRayGoesOn) {
  ply1_position("kd8 rd4 Rd1 Kh1", false);  // the rook is pinned on the d-file
  call(analiselivre_torre_p_deep1, "d4");
  EXPECT_EQ(nodes, 5);  // d5, d6, d7, d3, d2
}

TEST_F(Ply1Expanders, QuietReplayPlaysTheStoredMoveForThePieceStandingThere) {
  struct Case {
    void (*replay)(int, int);
    const char* pieces;
    int searched;
  };
  const Case cases[] = {
      {analiselivretest_torre_p_deep1, "ra8 kh8 Kh1", 1},
      {analiselivretest_torre_p_deep1, "ra8 Pa6 kh8 Kh1", 0},  // blocked
      {analiselivretest_dama_p_deep1, "qa8 kh8 Kh1", 1},       // another kind that can make it
      {analiselivretest_bispo_p_deep1, "ba8 kh8 Kh1", 0},
  };
  for (const Case& k : cases) {
    search_fixture::reset_search_globals(true, 1);
    ply1_position(k.pieces, false);
    store_quiet("a8a5");
    any_reply_cuts();
    call(k.replay, "a8");
    EXPECT_EQ(nodes, k.searched) << k.pieces;
    EXPECT_EQ(corte_alfa0, k.searched) << k.pieces;
    EXPECT_EQ(stored_quiet(), "a8a5") << k.pieces;  // a replay never stores
  }
}

TEST_F(Ply1Expanders, QuietReplayOfPawnsAndKings) {
  ply1_position("pe7 kh8 Kh1", false);
  store_quiet("e7e5");
  call(analiselivretest_peao_p_deep1, "e7");
  EXPECT_EQ(nodes, 1);
  ply1_position("pe7 Pe6 kh8 Kh1", false);
  call(analiselivretest_peao_p_deep1, "e7");
  EXPECT_EQ(nodes, 1);
  ply1_position("ke8 rh8 Kh1", false);
  store_quiet("e8g8");  // a castling is never a quiet move
  call(analiselivretest_rei_p_deep1, "e8");
  EXPECT_EQ(nodes, 1);
  store_quiet("e8d7");
  call(analiselivretest_rei_p_deep1, "e8");
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(XEQUE_MATE1, 1);  // the quiet king replay leaves the check flag
}

TEST_F(Ply1Expanders, PawnPromotionIsAQuietMove) {
  ply1_position("pd2 kh8 Kh1", false);
  any_reply_cuts();
  call(analiselivre_peao_p_deep1, "d2");
  EXPECT_EQ(stored_quiet(), "d2d1");
  EXPECT_EQ(tab2[fixture::sq("d1")], -kDama);
  EXPECT_EQ(beta1, 110.0f - (120.0f + 80.0f));
}

TEST_F(Ply1Expanders, CaptureRayOrderDecidesTheStoredCapture) {
  ply1_position("rd4 Pg4 Pd7 ka8 Kh1", false);
  any_reply_cuts();
  call(analisepositive1_torre_p_deep1, "d4");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(stored_capture(), "d4g4");
  EXPECT_EQ(stored_quiet(), "none");

  // The stored capture is skipped; the other rays are still walked.
  ply1_position("rd4 Pg4 Pd7 ka8 Kh1", false);
  call(analisepositive1_torre_p_deep1, "d4");
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(stored_capture(), "d4d7");

  // White rook: the same absolute order.
  search_fixture::reset_search_globals(false, 1);
  ply1_position("Rd4 pg4 pd7 Ka8 kh1", true);
  any_reply_cuts();
  call(analisepositive1_torre_b_deep1, "d4");
  EXPECT_EQ(stored_capture(), "d4g4");
}

TEST_F(Ply1Expanders, CaptureReplayChecksTheStoredMoveAgainstTheBoard) {
  struct Case {
    void (*replay)(int, int);
    const char* pieces;
    int searched;
  };
  const Case cases[] = {
      {analisepositivetest_torre_p_deep1, "rd4 Nd7 kh8 Kh1", 1},
      {analisepositivetest_torre_p_deep1, "rd4 pd5 Nd7 kh8 Kh1", 0},  // blocked
      {analisepositivetest_torre_p_deep1, "rd4 Kd7 kh8", 0},          // never the king
      {analisepositivetest_dama_p_deep1, "qd4 Nd7 kh8 Kh1", 1},
      {analisepositivetest_cavalo_p_deep1, "nd4 Nd7 kh8 Kh1", 0},
  };
  for (const Case& k : cases) {
    search_fixture::reset_search_globals(true, 1);
    ply1_position(k.pieces, false);
    store_capture("d4d7");
    call(k.replay, "d4");
    EXPECT_EQ(nodes, k.searched) << k.pieces;
    EXPECT_EQ(stored_capture(), "d4d7") << k.pieces;
  }
}

TEST_F(Ply1Expanders, EnPassantAtPlyOne) {
  ply1_position("pe4 Pd4 kh8 Kh1", false);
  tabd_flags[1].dbl_b[3] = 1;  // d2-d4 was the root move
  any_reply_cuts();
  call(analisepositive2_peao_p_deep1, "e4");
  EXPECT_EQ(nodes, 0);  // en passant belongs to class 1
  call(analisepositive1_peao_p_deep1, "e4");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(stored_capture(), "e4d3");
  EXPECT_EQ(tab2[fixture::sq("d4")], 0);  // the pawn taken is gone from the trial board
  EXPECT_EQ(beta1, 120.0f - (120.0f + 10.0f));

  // Without the enemy pawn beside the capturing one, a set flag gives nothing.
  ply1_position("pe4 kh8 Kh1", false);
  tabd_flags[1].dbl_b[3] = 1;
  call(analisepositive1_peao_p_deep1, "e4");
  call(analisepositivetest_peao_p_deep1, "e4");
  EXPECT_EQ(nodes, 1);

  // The replay plays it only while the flag is set.
  ply1_position("pe4 Pd4 kh8 Kh1", false);
  call(analisepositivetest_peao_p_deep1, "e4");
  EXPECT_EQ(nodes, 1);
  tabd_flags[1].dbl_b[3] = 1;
  call(analisepositivetest_peao_p_deep1, "e4");
  EXPECT_EQ(nodes, 2);

  // White: d5xe6 after e7-e5.
  search_fixture::reset_search_globals(false, 1);
  ply1_position("Pd5 pe5 Kh1 kh8", true);
  tabd_flags[1].dbl_p[4] = 1;
  any_reply_cuts();
  call(analisepositive1_peao_b_deep1, "d5");
  EXPECT_EQ(stored_capture(), "d5e6");
}

TEST_F(Ply1Expanders, CastlingAndTheCheckFlagOfPlyOne) {
  // Both castlings searched, the h-side first; the king is not in check.
  ply1_position("ke8 ra8 rh8 Kb1", false);
  call(analisepositive1_rei_p_deep1, "e8");
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(XEQUE_MATE1, 0);

  // A cut on the h-side stores it and leaves the a-side untried.
  ply1_position("ke8 ra8 rh8 Kb1", false);
  any_reply_cuts();
  call(analisepositive1_rei_p_deep1, "e8");
  EXPECT_EQ(nodes, 3);
  EXPECT_EQ(stored_capture(), "e8g8");

  // The stored castling is the replay's: the expander skips it.
  ply1_position("ke8 ra8 rh8 Kb1", false);
  any_reply_cuts();
  call(analisepositive1_rei_p_deep1, "e8");
  EXPECT_EQ(nodes, 4);
  EXPECT_EQ(stored_capture(), "e8c8");
  ply1_position("ke8 ra8 rh8 Kb1", false);
  alfa0 = -16500.0f;
  call(analisepositive1_rei_p_deep1, "e8");
  EXPECT_EQ(nodes, 5);  // the a-side is skipped, the h-side searched

  // In check: no castling and the flag stays.
  ply1_position("ke8 ra8 rh8 Re1 Kb1", false);
  call(analisepositive1_rei_p_deep1, "e8");
  EXPECT_EQ(nodes, 5);
  EXPECT_EQ(XEQUE_MATE1, 1);

  // Not in check but the king has moved: no castling, the flag is cleared.
  ply1_position("ke8 ra8 rh8 Kb1", false);
  tabd_flags[1].R_p_jm = 1;
  call(analisepositive1_rei_p_deep1, "e8");
  EXPECT_EQ(nodes, 5);
  EXPECT_EQ(XEQUE_MATE1, 0);

  // A king off its home square does not castle, whatever the flags say.
  ply1_position("kd8 ra8 rh8 Kb1", false);
  call(analisepositive1_rei_p_deep1, "d8");
  EXPECT_EQ(nodes, 5);
  EXPECT_EQ(XEQUE_MATE1, 0);

  // The king replay plays only the stored castling, and clears the flag too.
  ply1_position("ke8 ra8 rh8 Kb1", false);
  store_capture("e8g8");
  call(analisepositivetest_rei_p_deep1, "e8");
  EXPECT_EQ(nodes, 6);
  EXPECT_EQ(XEQUE_MATE1, 0);
  EXPECT_EQ(tab2[fixture::sq("f8")], -kTorre);  // the castled trial board
}

TEST_F(Ply1Expanders, WhiteCastlingUnderTheBlackRoot) {
  search_fixture::reset_search_globals(false, 1);
  ply1_position("Ke1 Ra1 Rh1 kb8", true);
  any_reply_cuts();
  call(analisepositive1_rei_b_deep1, "e1");
  EXPECT_EQ(stored_capture(), "e1g1");
  ply1_position("Ke1 Ra1 Rh1 rf8 kb8", true);  // f1 attacked
  call(analisepositive1_rei_b_deep1, "e1");
  EXPECT_EQ(stored_capture(), "e1c1");
}

TEST_F(Ply1Expanders, RepeatedReplyIsWorthTheDrawScore) {
  ply1_position("rd4 ka8 Kh1", false);
  // The position after d4-e4, White to move: odd entries of the history when
  // the engine plays White; below a root move two equal ones are needed.
  deeppromo = 1;
  setup(tabr1[1], "re4 ka8 Kh1");
  setup(tabr1[3], "re4 ka8 Kh1");
  nb = 4;
  emp = -80;
  call(analiselivre_torre_p_deep1, "d4");
  EXPECT_EQ(beta1, -80.0f);
  EXPECT_EQ(nodes, 14);
}

}  // namespace
}  // namespace engine16
