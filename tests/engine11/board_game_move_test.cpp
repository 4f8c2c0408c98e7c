// The game-board make-move: castling, en passant, promotion, the game-board
// flags and the proximity tables.
#include "board_fixture.hpp"

namespace engine11 {
namespace {

using namespace engine11::testing;

class GameMove : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_flags();
    agres = 1;
  }
};

TEST_F(GameMove, CastlingMovesTheRookAndMarksTheKing) {
  struct Case {
    const char* move;
    const char* king_to;
    const char* rook_from;
    const char* rook_to;
  };
  const Case cases[] = {{"e1g1", "g1", "h1", "f1"},
                        {"e1c1", "c1", "a1", "d1"},
                        {"e8g8", "g8", "h8", "f8"},
                        {"e8c8", "c8", "a8", "d8"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.move);
    reset_flags();
    set_board(tab, {{"e1", kRei}, {"a1", kTorre}, {"h1", kTorre},
                    {"e8", -kRei}, {"a8", -kTorre}, {"h8", -kTorre}});
    const int s = k.king_to[1] == '1' ? 1 : -1;
    play(k.move);
    EXPECT_EQ(tab[sq(k.king_to)], s * kRei);
    EXPECT_EQ(tab[sq(k.rook_to)], s * kTorre);
    EXPECT_EQ(tab[sq(k.rook_from)], 0);
    EXPECT_EQ(tab[sq(s > 0 ? "e1" : "e8")], 0);
    EXPECT_EQ(s > 0 ? R_b_jm : R_p_jm, 1);
  }
}

TEST_F(GameMove, RookLeavingFileAOrHMarksItsSide) {
  set_board(tab, {{"a4", kTorre}, {"h5", -kTorre}, {"e1", kRei}, {"e8", -kRei}});
  play("a4b4");
  EXPECT_EQ(T_b_a_jm, 1);
  EXPECT_EQ(T_b_h_jm, 0);
  play("h5g5");
  EXPECT_EQ(T_p_h_jm, 1);
  EXPECT_EQ(T_p_a_jm, 0);
}

// A rook captured on its corner takes its castling right with it, and a move
// starting on a corner clears that corner's right too.
TEST_F(GameMove, CornerSquareLeftOrEnteredClearsItsRight) {
  set_board(tab, {{"e1", kRei}, {"h1", kTorre}, {"a1", kTorre}, {"e8", -kRei}, {"h8", -kTorre},
                  {"a8", -kTorre}, {"b7", kBispo}});
  play("h8h1");  // Black rook takes the h1 rook
  EXPECT_EQ(T_b_h_jm, 1);
  EXPECT_EQ(T_p_h_jm, 1);
  EXPECT_EQ(T_b_a_jm, 0);
  play("b7a8");  // White bishop takes the a8 rook
  EXPECT_EQ(T_p_a_jm, 1);
  EXPECT_EQ(T_b_a_jm, 0);
}

TEST_F(GameMove, DoubleStepFlagsMarkOnlyTheLastDoubleStep) {
  set_start(tab);
  play("e2e4");
  EXPECT_EQ(pbe, 1);
  play("d7d5");
  EXPECT_EQ(ppd, 1);
  for (int f = 0; f < 8; ++f) {
    EXPECT_EQ(tab_flags.dbl_b[f], 0) << f;
    EXPECT_EQ(tab_flags.dbl_p[f], f == kFileD ? 1 : 0) << f;
  }
  play("g1f3");
  for (int f = 0; f < 8; ++f) EXPECT_EQ(tab_flags.dbl_p[f] + tab_flags.dbl_b[f], 0) << f;
}

TEST_F(GameMove, EnPassantTakesThePawnPassedOnlyRightAfterTheDoubleStep) {
  for (const char* from : {"e5", "c5"}) {
    SCOPED_TRACE(from);
    reset_flags();
    set_board(tab, {{"e1", kRei}, {"e8", -kRei}, {from, kPeao}, {"d7", -kPeao}});
    play("d7d5");
    play(std::string(from) + "d6");
    EXPECT_EQ(tab[sq("d6")], kPeao);
    EXPECT_EQ(tab[sq("d5")], 0);
    EXPECT_EQ(tab[sq(from)], 0);
    EXPECT_EQ(pp, 0);
  }
  // Black takes a White pawn that has just made its double step.
  reset_flags();
  set_board(tab, {{"e1", kRei}, {"e8", -kRei}, {"g4", -kPeao}, {"h2", kPeao}});
  play("h2h4");
  play("g4h3");
  EXPECT_EQ(tab[sq("h3")], -kPeao);
  EXPECT_EQ(tab[sq("h4")], 0);
  // One move later the right has lapsed: the same diagonal move is a plain move.
  reset_flags();
  set_board(tab, {{"e1", kRei}, {"e8", -kRei}, {"e5", kPeao}, {"d7", -kPeao}, {"a7", -kPeao}});
  play("d7d5");
  play("e1e2");
  play("a7a6");
  play("e5d6");
  EXPECT_EQ(tab[sq("d6")], kPeao);
  EXPECT_EQ(tab[sq("d5")], -kPeao);
}

TEST_F(GameMove, PromotionByLetterByRecordedEngineMoveOrToAQueen) {
  struct Case {
    const char* move;
    char prs;
    int expected;
    char pr_after;
  };
  const Case cases[] = {
      {"e7e8n", '0', kCavalo, '0'}, {"e7e8r", '0', kTorre, '0'}, {"e7e8b", '0', kBispo, '0'},
      {"e7e8q", '0', kDama, '0'},   {"e7e8", 'q', kDama, 'q'},  // the engine's own promotion
      {"e7e8", '0', kDama, '0'},    // a replayed move without its letter: a queen
      {"e7e8x", '0', kDama, '0'},   // an unknown letter: a queen, never a pawn on the last rank
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.move);
    reset_flags();
    PRs = k.prs;
    set_board(tab, {{"a1", kRei}, {"h8", -kRei}, {"e7", kPeao}});
    play(k.move);
    EXPECT_EQ(tab[sq("e8")], k.expected);
    EXPECT_EQ(PR, k.pr_after);
    EXPECT_EQ(PRe, '0');
  }
  // Black: the engine's own b2b1 with PRs 'q'.
  reset_flags();
  PRs = 'q';
  set_board(tab, {{"a8", kRei}, {"h1", -kRei}, {"b2", -kPeao}});
  play("b2b1");
  EXPECT_EQ(tab[sq("b1")], -kDama);
  EXPECT_EQ(PR, 'q');
  // A leftover PRs has no effect on a move that does not reach the last rank.
  reset_flags();
  PRs = 'q';
  set_board(tab, {{"a1", kRei}, {"h8", -kRei}, {"e6", kPeao}});
  play("e6e7");
  EXPECT_EQ(tab[sq("e7")], kPeao);
  EXPECT_EQ(PR, '0');
}

TEST_F(GameMove, ProximityTables) {
  set_board(tab, {{"e1", kRei}, {"d8", -kRei}, {"c2", kPeao}, {"g3", kPeao}, {"h2", kPeao},
                  {"a7", -kPeao}});
  agres = 5;
  play("e1e2");
  EXPECT_EQ(Xr_b[sq("e2")], 625);
  EXPECT_EQ(Xr_b[sq("e3")], 416);
  EXPECT_EQ(Xr_p[sq("d8")], 625);
  EXPECT_EQ(Xr_p[sq("a1")], 250 * 5 / (9 + 49 + 2));
  // The White pawn table centres on h2: the pawn of the highest file, and on it the highest rank.
  EXPECT_EQ(XP_b[sq("h2")], 150);
  EXPECT_EQ(XP_b[sq("g2")], 100);
  EXPECT_EQ(XP_b[sq("a8")], 300 / (49 + 36 + 2));
  EXPECT_EQ(XP_p[sq("a7")], 150);
  agres = 0;
  play("e2e1");
  for (int s = 0; s < 64; ++s) EXPECT_EQ(Xr_b[s] + Xr_p[s], 0) << s;
  // Pawns on g3 and g5 only: the table centres on g5.
  set_board(tab, {{"e1", kRei}, {"d8", -kRei}, {"g3", kPeao}, {"g5", kPeao}});
  play("e1e2");
  EXPECT_EQ(XP_b[sq("g5")], 150);
  // A colour without pawns has an all-zero pawn table.
  for (int s = 0; s < 64; ++s) EXPECT_EQ(XP_p[s], 0) << s;
}

TEST_F(GameMove, MoveFromAnEmptySquareEmptiesTheTarget) {
  set_board(tab, {{"e1", kRei}, {"e8", -kRei}, {"d4", -kCavalo}});
  play("c3d4");
  EXPECT_EQ(tab[sq("d4")], 0);
}

}  // namespace
}  // namespace engine11
