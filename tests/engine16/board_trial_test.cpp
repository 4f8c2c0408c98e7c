// Trial board of a root candidate: the move on tab2, pass membership, the
// positional term and the attack maps.
#include <vector>

#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::BoardTest;
using fixture::setup;
using fixture::sq;
using fixture::start_position;

// Square names are indexed file-major, file times eight plus rank, so "e4" is 4 * 8 + 3 = 35 and
// this call passes file 4, rank 3 to init_tabuleiro2.
void trial(std::string_view from, std::string_view to) {
  init_tabuleiro2(sq(from) / 8, sq(from) % 8, sq(to) / 8, sq(to) % 8);
}

// Lists the nonzero entries of a 64-square map as "square=count" in index order, a1..a8 then
// b1..b8, which is why the expected lists below are sorted file by file.
std::vector<std::string> squares_with(const int* map) {
  std::vector<std::string> out;
  for (int i = 0; i < 64; ++i) {
    if (map[i] != 0) out.push_back(std::string{char('a' + i / 8), char('1' + i % 8)} + "=" +
                                   std::to_string(map[i]));
  }
  return out;
}

using TrialBoard = BoardTest;

// Runs the start position through the trial board and checks the trial board, the positional term,
// the pass flag and the attack maps together.
TEST_F(TrialBoard, StartPositionE2E4) {
  start_position(tab);
  trial("e2", "e4");
  signed char want[64];
  start_position(want);
  want[sq("e2")] = 0;
  want[sq("e4")] = kPeao;
  EXPECT_BOARD(tab2, want);
  EXPECT_EQ(MATRIZ, 5);
  EXPECT_EQ(incentiva_promo, 0);
  EXPECT_EQ(TEST1IID, 1);
  // The f1 bishop now sees through the emptied e2 up to a6.
  EXPECT_EQ(squares_with(bispo_b_ataca),
            (std::vector<std::string>{"a6=1", "b2=1", "b5=1", "c4=1", "d2=1", "d3=1", "e2=1",
                                      "g2=1"}));
  EXPECT_EQ(N_A_b[sq("e2")], 4);  // king, queen, f1 bishop, g1 knight
  EXPECT_EQ(peao_b_ataca[sq("d5")], 1);
  EXPECT_EQ(peao_b_ataca[sq("f5")], 1);
  EXPECT_EQ(tab[sq("e2")], kPeao) << "the game board is not touched";
}

// Every square must satisfy N_X = sum of the six piece maps of side X, for both sides, after one
// trial call.
TEST_F(TrialBoard, AttackerCountsAreTheSumOfTheSixMaps) {
  setup(tab, "Ke1 Qd4 Rh1 Bc4 Ng5 Pb2 ke8 qd8 rh7 bb7 nf6 pf7 pg7 pc5");
  trial("d4", "d5");
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(N_A_b[i], peao_b_ataca[i] + cavalo_b_ataca[i] + bispo_b_ataca[i] + torre_b_ataca[i] +
                            dama_b_ataca[i] + rei_b_ataca[i]);
    EXPECT_EQ(N_A_p[i], peao_p_ataca[i] + cavalo_p_ataca[i] + bispo_p_ataca[i] + torre_p_ataca[i] +
                            dama_p_ataca[i] + rei_p_ataca[i]);
  }
  // Queen on d5: its rays stop at the first piece of either colour.
  EXPECT_EQ(dama_b_ataca[sq("d8")], 1);
  EXPECT_EQ(dama_b_ataca[sq("d7")], 1);
  EXPECT_EQ(dama_b_ataca[sq("c5")], 1);
  EXPECT_EQ(dama_b_ataca[sq("b5")], 0);
  EXPECT_EQ(dama_b_ataca[sq("f7")], 1);
  EXPECT_EQ(dama_b_ataca[sq("g8")], 0);
  EXPECT_EQ(dama_b_ataca[sq("d4")], 1);
  EXPECT_EQ(dama_b_ataca[sq("d5")], 0) << "a piece never counts its own square";
}

// The second trial starts again from tab, where the rook is still on a1. d1 was attacked by the e1
// king after the first trial, so its 0 here shows the maps are rebuilt, not added to.
TEST_F(TrialBoard, MapsAreClearedOnEveryCall) {
  setup(tab, "Ke1 Ra1 ke8");
  trial("a1", "a2");
  EXPECT_EQ(torre_b_ataca[sq("a8")], 1);
  trial("e1", "f1");
  EXPECT_EQ(torre_b_ataca[sq("a8")], 1);
  EXPECT_EQ(torre_b_ataca[sq("a3")], 1);
  EXPECT_EQ(N_A_b[sq("a3")], 1);
  EXPECT_EQ(rei_b_ataca[sq("d1")], 0);
  EXPECT_EQ(rei_b_ataca[sq("g1")], 1);
}

// A sliding ray counts the first piece it meets, here the own e3 pawn, as attacked (defended) and
// then stops, so f4 stays 0.
TEST_F(TrialBoard, BishopRayCountsItsOwnBlockerAndStops) {
  setup(tab, "Ka1 Bc1 Pe3 kh8");
  trial("a1", "a2");
  EXPECT_EQ(bispo_b_ataca[sq("d2")], 1);
  EXPECT_EQ(bispo_b_ataca[sq("e3")], 1);
  EXPECT_EQ(bispo_b_ataca[sq("f4")], 0);
}

// A pawn on the a-file attacks only one square; the b3 entry shows no attack wraps to another
// file. The Black g2 pawn attacks downward, onto f1 and h1.
TEST_F(TrialBoard, PawnAttacksStayOnTheBoard) {
  setup(tab, "Ka1 Pa2 kh8 pg2");
  trial("a1", "b1");
  EXPECT_EQ(squares_with(peao_b_ataca), (std::vector<std::string>{"b3=1"}));
  EXPECT_EQ(squares_with(peao_p_ataca), (std::vector<std::string>{"f1=1", "h1=1"}));
  EXPECT_EQ(N_A_p[sq("f1")], 1);
  EXPECT_EQ(N_A_p[sq("h1")], 1);
}

// The pawn table is picked by nb: below 30 the opening table, 30 to 69 the middle table, and from
// 70 the late table, which also raises incentiva_promo.
TEST_F(TrialBoard, PawnTableFollowsTheMoveCount) {
  setup(tab, "Ke1 Pe2 ke8");
  struct Case {
    int nb;
    const int* table;
    int promo;
  };
  for (const Case& k : {Case{1, posix_b_peao_inici, 0}, Case{29, posix_b_peao_inici, 0},
                        Case{30, posix_b_peao_medio, 0}, Case{69, posix_b_peao_medio, 0},
                        Case{70, posix_b_peao_final, 1}, Case{300, posix_b_peao_final, 1}}) {
    nb = k.nb;
    trial("e2", "e3");
    EXPECT_EQ(MATRIZ, k.table[sq("e3")]) << "nb " << k.nb;
    EXPECT_EQ(incentiva_promo, k.promo) << "nb " << k.nb;
  }
  nb = 70;
  trial("e2", "e3");
  EXPECT_EQ(MATRIZ, 25);
  // A king move after a late pawn move must clear incentiva_promo, so the flag never carries over
  // between candidates.
  trial("e1", "d1");  // not a pawn move: the flag falls again
  EXPECT_EQ(incentiva_promo, 0);
}

// Xr_p is filled with 100 + square so the proximity part of MATRIZ is recognisable. Knight, bishop
// and queen add their table value to it; the rook at a5 adds proximity only.
TEST_F(TrialBoard, PiecesAddTheEnemyKingProximity) {
  setup(tab, "Ke1 Ng1 Bf1 Ra1 Qd1 ke8 nb8");
  for (int i = 0; i < 64; ++i) Xr_p[i] = 100 + i;
  trial("g1", "f3");
  EXPECT_EQ(MATRIZ, posix_b_cavalo[sq("f3")] + 100 + sq("f3"));
  trial("f1", "c4");
  EXPECT_EQ(MATRIZ, posix_b_bispo[sq("c4")] + 100 + sq("c4"));
  trial("a1", "a5");
  EXPECT_EQ(MATRIZ, 100 + sq("a5"));
  trial("d1", "d3");
  EXPECT_EQ(MATRIZ, posix_b_dama[sq("d3")] + 100 + sq("d3"));

  joga_com_b = 0;  // Black's tables and the White king's proximity
  for (int i = 0; i < 64; ++i) Xr_b[i] = 200 + i;
  trial("b8", "c6");
  EXPECT_EQ(MATRIZ, posix_p_cavalo[sq("c6")] + 200 + sq("c6"));
}

// A move of a piece the engine does not play still changes tab2, but it adds nothing to MATRIZ.
TEST_F(TrialBoard, PieceOfTheOtherSideGivesNoPositionalTerm) {
  setup(tab, "Ke1 ke8 nb8");
  trial("b8", "c6");  // engine plays White
  EXPECT_EQ(MATRIZ, 0);
  EXPECT_EQ(tab2[sq("c6")], -kCavalo);
}

// The three maps get distinct values at e2 so each expected MATRIZ shows which king rule was
// chosen. The rule depends on both materials and npecasp; for example 12 / 5 is integer division,
// giving 2.
TEST_F(TrialBoard, KingRules) {
  setup(tab, "Ke1 ke8");
  const int t = sq("e2");
  Xr_p[t] = 7;
  XP_b[t] = 12;
  XP_p[t] = 20;
  const int late_king = posix_b_reifinal[t];
  struct Case {
    float own, enemy;
    int enemy_count;
    int want;
  };
  const Case cases[] = {
      {500, 110, 0, 7 + 12},           // enemy lone king
      {110, 500, 15, late_king + 20},  // own lone king
      {110, 110, 0, late_king + 20},   // both: the later rule wins
      {500, 142, 1, 12 / 5},           // list B
      {500, 143, 1, 2},
      {500, 160, 2, 0},
      {500, 174, 2, 2},
      {500, 176, 3, 0},
      {110, 142, 1, late_king + 20},  // list B needs more than a lone own king
      {500, 140, 1, 0},               // list A: 140 with any count but 1
      {500, 140, 2, 20},
      {500, 120, 7, 20},
      {110, 130, 0, 20},  // list A replaces the lone-king rule
      {500, 170, 2, 20},
      {500, 170, 3, 0},
      {500, 173, 4, 20},
      {500, 180, 3, 20},
      {500, 183, 5, 20},
      {500, 195, 4, 20},
      {500, 206, 5, 20},
      {500, 214, 6, 20},
      {500, 214, 5, 0},
      {500, 186, 9, 20},
      {500, 187, 9, 0},
      {500, 110.5f, 0, 0},
  };
  // tab is never changed, so every case plays the same e1-e2 move from scratch and only the
  // material and count globals differ.
  for (const Case& k : cases) {
    materialba = k.own;
    materialpa = k.enemy;
    npecasp = k.enemy_count;
    trial("e1", "e2");
    EXPECT_EQ(MATRIZ, k.want) << k.own << " vs " << k.enemy << "/" << k.enemy_count;
  }

  // Black king: mirrored tables and material.
  joga_com_b = 0;
  setup(tab, "Ke1 ke8");
  const int u = sq("e7");
  Xr_b[u] = 9;
  XP_p[u] = 30;
  materialpa = 500;
  materialba = 110;
  // Black with 500 against White's 110 mirrors the enemy lone-king case: Xr_b + XP_p = 9 + 30.
  trial("e8", "e7");
  EXPECT_EQ(MATRIZ, 9 + 30);
  materialba = 500;
  npecasb = 1;
  materialba = 143;
  trial("e8", "e7");
  EXPECT_EQ(MATRIZ, 30 / 5);
}

// dbl_p is indexed by file, so entry 3 marks a d-pawn double step. Only then does e5xd6 also
// remove the d5 pawn.
TEST_F(TrialBoard, EnPassantFollowsTheGameBoardFlags) {
  setup(tab, "Ke1 Pe5 pd5 ke8");
  tab_flags.dbl_p[3] = 1;  // d7-d5 was the last move
  trial("e5", "d6");
  EXPECT_EQ(tab2[sq("d6")], kPeao);
  EXPECT_EQ(tab2[sq("d5")], 0);
  EXPECT_EQ(tab2[sq("e5")], 0);
  EXPECT_EQ(tab_flags.dbl_p[3], 1) << "the trial board changes no flag";

  tab_flags.dbl_p[3] = 0;
  tab_flags.dbl_p[5] = 1;
  // With the flag on file f instead, the same move is a plain step and d5 keeps its pawn.
  trial("e5", "d6");
  EXPECT_EQ(tab2[sq("d6")], kPeao);
  EXPECT_EQ(tab2[sq("d5")], -kPeao);

  joga_com_b = 0;
  setup(tab, "Ke1 Pe4 pd4 ke8");
  tab_flags = CastlingFlags{};
  tab_flags.dbl_b[4] = 1;
  trial("d4", "e3");
  EXPECT_EQ(tab2[sq("e3")], -kPeao);
  EXPECT_EQ(tab2[sq("e4")], 0);
  EXPECT_EQ(tab2[sq("d4")], 0);
}

// A pawn reaching the last rank becomes a queen, whether by a push or by a capture such as b7xa8.
TEST_F(TrialBoard, PromotionIsAlwaysToAQueen) {
  setup(tab, "Ke1 Pb7 ke8 ra8");
  trial("b7", "b8");
  EXPECT_EQ(tab2[sq("b8")], kDama);
  EXPECT_EQ(tab2[sq("b7")], 0);
  trial("b7", "a8");
  EXPECT_EQ(tab2[sq("a8")], kDama);

  joga_com_b = 0;
  setup(tab, "Ke1 ke8 pg2");
  trial("g2", "g1");
  EXPECT_EQ(tab2[sq("g1")], -kDama);
}

// With neither flag set, every move is in the pass. With SCAN1, only the stored move aab..ddb is
// in it. With SCANT, every move except the stored one is. Stored entries of -1 match no move.
TEST_F(TrialBoard, PassMembership) {
  setup(tab, "Ke1 Pe2 ke8");
  struct Case {
    byte scan1, scant;
    int iid[4];
    int move[4];
    byte want;
  };
  const Case cases[] = {
      {0, 0, {4, 1, 4, 3}, {4, 1, 4, 3}, 1},
      {0, 0, {4, 1, 4, 3}, {4, 1, 4, 2}, 1},
      {1, 0, {4, 1, 4, 3}, {4, 1, 4, 3}, 1},
      {1, 0, {4, 1, 4, 3}, {4, 1, 4, 2}, 0},
      {1, 0, {4, 1, 4, 3}, {3, 1, 4, 3}, 0},
      {0, 1, {4, 1, 4, 3}, {4, 1, 4, 3}, 0},
      {0, 1, {4, 1, 4, 3}, {4, 1, 4, 2}, 1},
      {1, 0, {-1, -1, -1, -1}, {4, 1, 4, 3}, 0},
      {0, 1, {-1, -1, -1, -1}, {4, 1, 4, 3}, 1},
  };
  for (const Case& k : cases) {
    SCAN1 = k.scan1;
    SCANT = k.scant;
    aab = k.iid[0];
    bbb = k.iid[1];
    ccb = k.iid[2];
    ddb = k.iid[3];
    // The move is given directly as file, rank, file, rank, so {4, 1, 4, 3} is e2-e4.
    init_tabuleiro2(k.move[0], k.move[1], k.move[2], k.move[3]);
    EXPECT_EQ(TEST1IID, k.want) << int(k.scan1) << int(k.scant) << " iid " << k.iid[3]
                                << " move " << k.move[0] << k.move[3];
  }
}

// buildIID1 copies the current move a, b, c, d into aab..ddb only when BUIL1D is set. Otherwise
// they keep the -1 they hold before the call.
TEST_F(TrialBoard, BuildIIDRemembersTheBestMoveOnlyInTheBuildPass) {
  a = 6;
  b = 0;
  c = 5;
  d = 2;
  BUIL1D = 0;
  buildIID1();
  EXPECT_EQ(aab, -1);
  EXPECT_EQ(ddb, -1);
  BUIL1D = 1;
  buildIID1();
  EXPECT_EQ(aab, 6);
  EXPECT_EQ(bbb, 0);
  EXPECT_EQ(ccb, 5);
  EXPECT_EQ(ddb, 2);
}

}  // namespace
}  // namespace engine16
