// The game board: attack maps and attacker counts, king-attraction maps,
// positional tables and the application of a move.
#include <cmath>
#include <vector>

#include "position_fixture.hpp"

namespace engine117_test {
namespace {

using Squares = std::vector<const char*>;

// Compares with exact equality, so each listed square of the map, indexed [file][rank], must hold
// the value bit for bit; a failure names the map and the square.
void expect_map(const Mat& m, const Squares& squares, double value, const char* what) {
  for (const char* sq : squares) EXPECT_EQ(m[file_of(sq)][rank_of(sq)], value) << what << " at " << sq;
}

// ---- attack maps and attacker counts -------------------------------------------

TEST_F(Engine117, AttackCountsOfTheStartPositionCountSupportSteps) {
  // The counts are checked from White's side and mirrored for Black: Black's ranks 8, 7 and 6 must
  // equal White's ranks 1, 2 and 3, so both colours have to be built the same way.
  rebuild();
  const double rank1[8] = {0, 1, 1, 1, 1, 1, 1, 0};
  // The corners a1 and h1 stay at 0, while d2 and e2 count 4 each: the king, the queen, one bishop
  // and one knight reach each of them.
  const double rank2[8] = {1, 1, 1, 4, 4, 1, 1, 1};
  // Rank 3 counts pawn and knight attacks plus one diagonal step taken past an own pawn: h3 is 3
  // from the g2 pawn and from the f1 bishop through g2, and f3 is 4 with the queen through e2.
  const double rank3[8] = {3, 3, 3, 3, 3, 4, 2, 3};
  for (int f = 1; f <= 8; ++f) {
    EXPECT_EQ(tab.N_A_b[f][1], rank1[f - 1]) << f;
    EXPECT_EQ(tab.N_A_b[f][2], rank2[f - 1]) << f;
    EXPECT_EQ(tab.N_A_b[f][3], rank3[f - 1]) << f;
    EXPECT_EQ(tab.N_A_p[f][8], rank1[f - 1]) << f;
    EXPECT_EQ(tab.N_A_p[f][7], rank2[f - 1]) << f;
    EXPECT_EQ(tab.N_A_p[f][6], rank3[f - 1]) << f;
  }
  const Squares bishop = {"b2", "d2", "e2", "g2", "a3", "d3", "e3", "h3"};
  double sum = 0;
  for (int f = 1; f <= 8; ++f)
    for (int rk = 1; rk <= 8; ++rk) sum += tab.bispo_b_ataca[f][rk];
  // A total of 8, with each of the eight listed squares at 1, shows that no other square of the
  // bishop map is set. The squares next to c1 and f1 are marked even though own pieces stand on
  // them.
  EXPECT_EQ(sum, 8.0);
  expect_map(tab.bispo_b_ataca, bishop, 1, "bishop");
  expect_map(tab.dama_b_ataca, {"c1", "e1", "c2", "d2", "e2", "b3", "f3"}, 1, "queen");
}

// Each case puts its pieces on an empty board and checks that the listed squares of one White map
// hold the value; Count selects the attacker counts in N_A_b.
struct RayCase {
  const char* name;
  std::vector<const char*> pieces;
  enum Which { Rook, Bishop, Queen, King, Count } which;
  Squares squares;
  double value;
};

const Mat& map_of(RayCase::Which w) {
  switch (w) {
    case RayCase::Rook: return tab.torre_b_ataca;
    case RayCase::Bishop: return tab.bispo_b_ataca;
    case RayCase::Queen: return tab.dama_b_ataca;
    case RayCase::King: return tab.rei_b_ataca;
    default: return tab.N_A_b;
  }
}

TEST_F(Engine117, SliderRaysSupportStepsAndXRays) {
  // A piece's own map marks each square up to and including the first piece it meets. It continues
  // past the enemy king and past an own piece of the same kind, so the rooks on a1 and a4 give 2
  // on a5 to a8. It also takes one more forward diagonal step past an own pawn, but never a
  // backward one. N_A_b also continues behind an own piece of another kind, so the rook counts on
  // e4 to e8 behind the queen.
  const std::vector<RayCase> cases = {
      {"rooks see each other", {"Ra1", "Ra4"}, RayCase::Rook, {"a2", "a3", "a5", "a6", "a7", "a8"}, 2},
      {"rooks see each other", {"Ra1", "Ra4"}, RayCase::Rook, {"a1", "a4"}, 1},
      {"ray goes on behind the enemy king", {"Re1", "ke5"}, RayCase::Rook, {"e2", "e5", "e6", "e7", "e8"}, 1},
      {"rook ends at own queen", {"Re1", "Qe3"}, RayCase::Rook, {"e2", "e3"}, 1},
      {"rook ends at own queen", {"Re1", "Qe3"}, RayCase::Rook, {"e4", "e8"}, 0},
      {"x-ray behind the queen", {"Re1", "Qe3"}, RayCase::Count, {"e4", "e5", "e6", "e7", "e8"}, 2},
      {"bishop with pawn support", {"Bc1", "Pd2"}, RayCase::Bishop, {"b2", "a3", "d2", "e3"}, 1},
      {"bishop with pawn support", {"Bc1", "Pd2"}, RayCase::Count, {"e3"}, 2},
      {"no support backwards", {"Be3", "Pd2"}, RayCase::Bishop, {"d2"}, 1},
      {"no support backwards", {"Be3", "Pd2"}, RayCase::Bishop, {"c1"}, 0},
      {"queen behind bishop", {"Qb1", "Bc2", "Pe4"}, RayCase::Queen, {"c2"}, 1},
      {"queen behind bishop", {"Qb1", "Bc2", "Pe4"}, RayCase::Queen, {"d3", "f5"}, 0},
      {"queen behind bishop", {"Qb1", "Bc2", "Pe4"}, RayCase::Count, {"d3"}, 2},
      {"queen behind bishop", {"Qb1", "Bc2", "Pe4"}, RayCase::Count, {"f5"}, 3},
      {"x-ray passes a second queen", {"Qa1", "Ra3", "Qa5"}, RayCase::Count, {"a4", "a6", "a7", "a8"}, 3},
      {"bishop behind bishop", {"Ba1", "Bc3"}, RayCase::Bishop, {"d4", "e5", "f6", "g7", "h8"}, 2},
      {"king counts own pieces", {"Ke1", "Qd1", "Pf2"}, RayCase::King, {"d1", "d2", "e2", "f1", "f2"}, 1},
      {"enemy rook ends the ray", {"Rd1", "rd6"}, RayCase::Rook, {"d2", "d6"}, 1},
      {"enemy rook ends the ray", {"Rd1", "rd6"}, RayCase::Rook, {"d7", "d8"}, 0},
      {"support square off the board", {"Bg6", "Ph7"}, RayCase::Bishop, {"h7"}, 1},
      {"support square on the board", {"Be6", "Pf7"}, RayCase::Bishop, {"f7", "g8"}, 1},
  };
  for (const RayCase& rc : cases) {
    reset_game();
    for (int f = 1; f <= 8; ++f)
      for (int rk = 1; rk <= 8; ++rk) tab.matriz[f][rk] = livre;
    for (const char* pc : rc.pieces) at(tab.matriz, pc + 1) = code(pc[0]);
    rebuild();
    expect_map(map_of(rc.which), rc.squares, rc.value, rc.name);
  }
}

TEST_F(Engine117, KnightAndPawnAttacksStayOnTheBoard) {
  place({"Na1", "pa7", "pe4"});
  double knight = 0, pawns = 0;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      knight += tab.cavalo_b_ataca[f][rk];
      pawns += tab.peao_p_ataca[f][rk];
    }
  }
  // Summing over a1 to h8 shows that nothing else was marked: the a1 knight reaches only b3 and
  // c2, and the a7 pawn only b6, because its other diagonal lies off the board.
  EXPECT_EQ(knight, 2);
  expect_map(tab.cavalo_b_ataca, {"b3", "c2"}, 1, "knight");
  EXPECT_EQ(pawns, 3);
  expect_map(tab.peao_p_ataca, {"b6", "d3", "f3"}, 1, "pawns");
}

// ---- king-attraction maps -----------------------------------------------------------

TEST_F(Engine117, KingAttractionAfterKingsPawn) {
  // After 1.e4, rpi and rpj hold e8 and rbi and rbj hold e1, the kings' squares around which the
  // maps below are checked.
  play({"e2e4"});
  expect_map(tab.pXr_p, {"d7", "f7"}, 25000, "pXr_p");
  expect_map(tab.cXr_p, {"c7", "d6", "f6", "g7"}, 1400, "cXr_p");
  expect_map(tab.tXr_p, {"d8"}, 3300, "tXr_p");
  expect_map(tab.tXr_p, {"e8"}, 50, "tXr_p");
  expect_map(tab.bXr_p, {"e7"}, 33, "bXr_p");
  expect_map(tab.pXr_b, {"d2", "f2"}, 25000, "pXr_b");
  expect_map(tab.cXr_b, {"c2", "d3", "f3", "g2"}, 1400, "cXr_b");
  // With e2 emptied, White's rook map falls from 3300 on e2 to 1600 on e3. The queen map, a tenth
  // of the rook map there, falls from 330 to 160.
  expect_map(tab.tXr_b, {"d1", "e2"}, 3300, "tXr_b");
  expect_map(tab.tXr_b, {"e3"}, 1600, "tXr_b");
  expect_map(tab.dXr_b, {"e2"}, 330, "dXr_b");
  expect_map(tab.dXr_b, {"e3"}, 160, "dXr_b");
  expect_map(tab.dXr_b, {"d1"}, 33, "dXr_b");
  expect_map(tab.bXr_b, {"d2", "f2"}, 25, "bXr_b");
  EXPECT_EQ(rpi, 5);
  EXPECT_EQ(rpj, 8);
  EXPECT_EQ(rbi, 5);
  EXPECT_EQ(rbj, 1);
}

TEST_F(Engine117, KingAttractionRaysAreLoweredAndStopped) {
  // The White knight on d7 lowers the king's diagonal through it to a tenth: bXr_p reads 250, 100,
  // 50 and 20 on d7 to a4, against 2500, 1000 and 500 on the open f7 to h5.
  place({"ke8", "qd8", "bc8", "Nd7", "Ke1"});
  expect_map(tab.bXr_p, {"d7"}, 250, "bXr_p");
  expect_map(tab.bXr_p, {"c6"}, 100, "bXr_p");
  expect_map(tab.bXr_p, {"b5"}, 50, "bXr_p");
  expect_map(tab.bXr_p, {"a4"}, 20, "bXr_p");
  expect_map(tab.bXr_p, {"f7"}, 2500, "bXr_p");
  expect_map(tab.bXr_p, {"g6"}, 1000, "bXr_p");
  expect_map(tab.bXr_p, {"h5"}, 500, "bXr_p");
  expect_map(tab.dXr_p, {"d7"}, 25, "dXr_p");
  expect_map(tab.dXr_p, {"c6"}, 10, "dXr_p");
  expect_map(tab.dXr_p, {"b5"}, 5, "dXr_p");
  expect_map(tab.dXr_p, {"a4"}, 2, "dXr_p");
  expect_map(tab.tXr_p, {"d8", "e7"}, 3300, "tXr_p");
  expect_map(tab.tXr_p, {"e6"}, 1600, "tXr_p");
  expect_map(tab.tXr_p, {"e5"}, 1800, "tXr_p");
  expect_map(tab.tXr_p, {"e2"}, 400, "tXr_p");
  // f8 holds double the 3300 of the occupied d8, while the rank past the queen drops to 16 on the
  // bishop's square and 9 on b8.
  expect_map(tab.tXr_p, {"f8"}, 6600, "tXr_p");
  expect_map(tab.tXr_p, {"c8"}, 16, "tXr_p");
  expect_map(tab.tXr_p, {"b8"}, 9, "tXr_p");
  expect_map(tab.tXr_p, {"e1"}, 1, "tXr_p");
  expect_map(tab.cXr_p, {"f6"}, 2800, "cXr_p");
  expect_map(tab.cXr_p, {"c7", "d6", "g7"}, 1400, "cXr_p");

  // A White pawn on g6 raises bXr_p on f7 to 10000, four times its open 2500. It also cuts the
  // diagonal behind it to 10 and 5, down from 1000 and 500.
  place({"ke8", "qd8", "bc8", "Nd7", "Ke1", "Pg6"});
  expect_map(tab.pXr_p, {"f7"}, 100000, "pXr_p");
  expect_map(tab.bXr_p, {"f7"}, 10000, "bXr_p");
  expect_map(tab.bXr_p, {"g6"}, 10, "bXr_p");
  expect_map(tab.bXr_p, {"h5"}, 5, "bXr_p");
}

// ---- positional tables ------------------------------------------------------------------

TEST_F(Engine117, PositionalTablesAfterTheReset) {
  expect_map(tab.posix_b_peao_inici, {"e5"}, 50, "pawn");
  expect_map(tab.posix_b_peao_inici, {"e4", "d5"}, 33, "pawn");
  expect_map(tab.posix_b_peao_inici, {"d4"}, 25, "pawn");
  expect_map(tab.posix_b_peao_inici, {"a1"}, 2, "pawn");
  expect_map(tab.posix_b_peao_inici, {"h8"}, 5, "pawn");
  expect_map(tab.posix_b_cavalo, {"e4"}, 50, "knight");
  expect_map(tab.posix_b_cavalo, {"f3"}, 25, "knight");
  // Black's tables mirror White's across the middle of the board: White's 50 on e5 becomes e4, and
  // its 33 on e4 and d5 becomes e5 and d4.
  expect_map(tab.posix_p_peao_inici, {"e4"}, 50, "black pawn");
  expect_map(tab.posix_p_peao_inici, {"e5", "d4"}, 33, "black pawn");
  expect_map(tab.posix_p_cavalo, {"e5"}, 50, "black knight");
  expect_map(tab.posix_p_peao_final, {"a1", "h1"}, 50, "black pawn endgame");
  expect_map(tab.posix_p_peao_final, {"c2"}, 25, "black pawn endgame");
  // The loops start at 0, so the bishop, rook and queen tables must also hold 3, 2 and 1 in row
  // and column 0.
  for (int f = 0; f <= 8; ++f) {
    for (int rk = 0; rk <= 8; ++rk) {
      EXPECT_EQ(tab.posix_b_bispo[f][rk], 3.0);
      EXPECT_EQ(tab.posix_p_torre[f][rk], 2.0);
      EXPECT_EQ(tab.posix_b_dama[f][rk], 1.0);
    }
  }
}

TEST_F(Engine117, PositionalTablesAfterAMove) {
  play({"e2e4"});
  // a5 is empty and no rule selects it for the bishop, rook and queen tables.
  expect_map(tab.posix_b_bispo, {"a5"}, 7, "bishop");
  expect_map(tab.posix_p_torre, {"a5"}, 5, "rook");
  expect_map(tab.posix_b_dama, {"a5"}, 3, "queen");
  // The empty h5, which only White's queen attacks, gets its capture factor.
  expect_map(tab.posix_b_bispo, {"h5"}, 14, "bishop");
  // Black has 410 in material: the plain endgame shape, by rank.
  const double by_rank[9] = {0, 1, 1, 1, 2, 5, 10, 25, 50};
  for (int rk = 0; rk <= 8; ++rk) EXPECT_EQ(tab.posix_b_peao_final[0][rk], by_rank[rk]) << rk;
  EXPECT_EQ(materialp, 410.0);
}

TEST_F(Engine117, PawnEndgameTableAgainstAWeakOpponent) {
  // Black has a knight and a pawn: 45 < 50.
  place({"Ke1", "ke8", "nb8", "pa7"});
  EXPECT_EQ(materialp, 45.0);
  // Against less than 50, each rank's plain value is multiplied by 1e8: 50, 25, 10, 5 and 1 become
  // 5e9, 2.5e9, 1e9, 5e8 and 1e8.
  expect_map(tab.posix_b_peao_final, {"c8"}, 5e9, "rank 8");
  expect_map(tab.posix_b_peao_final, {"h7"}, 2.5e9, "rank 7");
  expect_map(tab.posix_b_peao_final, {"h6"}, 1e9, "rank 6");
  expect_map(tab.posix_b_peao_final, {"h5"}, 5e8, "rank 5");
  expect_map(tab.posix_b_peao_final, {"h1"}, 1e8, "rank 1");
  // Exactly 50 (a rook) keeps the plain shape; kings never count.
  place({"Ke1", "ke8", "ra8", "Pa2", "Pb2", "Pc2", "Pd2"});
  EXPECT_EQ(materialp, 50.0);
  EXPECT_EQ(materialb, 40.0);
  expect_map(tab.posix_b_peao_final, {"g8"}, 50, "rank 8");
}

TEST_F(Engine117, CaptureFactorOfTheKnightTable) {
  // e5: Black rook attacked by pawns d4 and f4 and the rook e1 (L3b 2, N_A_b 3),
  // defended by the pawn d6 and the queen e8 (L3p 1, N_A_p 2).
  place({"Ka1", "kh8", "Pd4", "Pf4", "Re1", "re5", "pd6", "qe8"});
  ASSERT_EQ(tab.N_A_b[5][5], 3);
  ASSERT_EQ(tab.N_A_p[5][5], 2);
  // 33 × 50 × 50 × 3 × 4 / (3 × 2) = 990000 / 6 = 165000, which the next check states again as a
  // plain number.
  EXPECT_EQ(tab.posix_b_cavalo[5][5], 33.0 * 50 * 50 * 3 * 4 / (3 * 2));
  EXPECT_EQ(tab.posix_b_cavalo[5][5], 165000.0);
}

// ---- applying a move ---------------------------------------------------------------------

TEST_F(Engine117, CastlingMovesTheRookAndSetsOnlyTheKingFlag) {
  // After castling, the rook has gone from h1 to f1, yet only R_b_jm is set and T_b_h_jm stays
  // false.
  play({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1"});
  EXPECT_EQ(at(tab.matriz, "h1"), livre);
  EXPECT_EQ(at(tab.matriz, "f1"), torre);
  EXPECT_EQ(at(tab.matriz, "g1"), rei);
  EXPECT_EQ(at(tab.matriz, "e1"), livre);
  EXPECT_TRUE(R_b_jm);
  EXPECT_FALSE(T_b_h_jm);

  place({"Ke1", "ke8", "ra8"});
  // a and b are the from file and rank, and c and d the to file and rank, that init_tabuleiro
  // applies. Here e8 to c8 is Black's long castling, so the a8 rook goes to d8.
  a = 5, b = 8, c = 3, d = 8;
  init_tabuleiro();
  EXPECT_EQ(at(tab.matriz, "a8"), livre);
  EXPECT_EQ(at(tab.matriz, "d8"), -torre);
  EXPECT_EQ(at(tab.matriz, "c8"), -rei);
  EXPECT_TRUE(R_p_jm);
}

TEST_F(Engine117, CastlingWithoutTheRookOnItsCornerCreatesNoRook) {
  // The king's two-square step still lands, but with h1 empty no rook appears on f1 and the h2
  // rook stays where it is.
  place({"Ke1", "ke8", "Rh2"});
  a = 5, b = 1, c = 7, d = 1;
  init_tabuleiro();
  EXPECT_EQ(at(tab.matriz, "g1"), rei);
  EXPECT_EQ(at(tab.matriz, "f1"), livre);
  EXPECT_EQ(at(tab.matriz, "h2"), torre);
}

TEST_F(Engine117, MovedFlags) {
  place({"Ke1", "ke8", "Ra5"});
  a = 5, b = 1, c = 6, d = 1;
  init_tabuleiro();
  EXPECT_TRUE(R_b_jm);
  // A rook leaving a5, not a corner, already sets the a-side flag, and the h-side flag stays
  // clear.
  a = 1, b = 5, c = 2, d = 5;
  init_tabuleiro();
  EXPECT_TRUE(T_b_a_jm);
  EXPECT_FALSE(T_b_h_jm);
}

TEST_F(Engine117, TwoStepFlagsAndEnPassant) {
  play({"e2e4"});
  EXPECT_TRUE(pbx[5]);
  play({"e2e4", "a7a6"});
  EXPECT_FALSE(pbx[5]);
  play({"e2e4", "a7a6", "e4e5", "d7d5"});
  EXPECT_TRUE(ppx[4]);
  // Moving e5 to d6 with ppx[4] set is an en passant capture: the d5 pawn is removed, pp ends
  // false and every two-step flag is cleared.
  a = 5, b = 5, c = 4, d = 6;
  init_tabuleiro();
  EXPECT_EQ(at(tab.matriz, "e5"), livre);
  EXPECT_EQ(at(tab.matriz, "d5"), livre);
  EXPECT_EQ(at(tab.matriz, "d6"), peao);
  EXPECT_FALSE(pp);
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(pbx[k] || ppx[k]);
  // Without the flag the same diagonal step is a plain move.
  place({"Ke1", "ke8", "Pe5", "pd5"});
  a = 5, b = 5, c = 4, d = 6;
  init_tabuleiro();
  EXPECT_EQ(at(tab.matriz, "d5"), -peao);
  EXPECT_EQ(at(tab.matriz, "d6"), peao);
}

// Each row gives PRs, PRe and deeppromo before e7e8, then the piece expected on e8 and PR
// afterwards. With PRs and PRe both '0' a pawn stays on e8, and inside a line 'n' still gives a
// queen.
TEST_F(Engine117, PromotionLetters) {
  struct Case {
    char prs, pre;
    bool deep_line;
    double expected;
    char pr;
  } cases[] = {
      {'0', 'n', false, cavalo, '0'}, {'0', '0', false, peao, '0'}, {'0', 'q', false, dama, '0'},
      {'0', 'r', false, torre, '0'},  {'0', 'b', false, bispo, '0'}, {'q', '0', false, dama, 'q'},
      {'q', 'q', false, peao, '0'},   {'0', 'n', true, dama, '0'},
  };
  for (const Case& k : cases) {
    place({"Ke1", "kh8", "Pe7"});
    PRs = k.prs;
    PRe = k.pre;
    deeppromo = k.deep_line;
    a = 5, b = 7, c = 5, d = 8;
    init_tabuleiro();
    EXPECT_EQ(at(tab.matriz, "e8"), k.expected) << k.prs << k.pre << k.deep_line;
    EXPECT_EQ(PR, k.pr);
    // In every row, applying the move leaves X true and E at -10, and PRe is cleared to '0' unless
    // deeppromo is set.
    EXPECT_EQ(PRe, k.deep_line ? k.pre : '0');
    EXPECT_TRUE(X);
    EXPECT_EQ(E, -10.0);
    // deeppromo is reset so that it does not carry into the next row.
    deeppromo = false;
  }
  // The engine's own Black promotion, and a stale mark on a move that is none.
  place({"Ke1", "kh8", "pa2"});
  PRs = 'q';
  a = 1, b = 2, c = 1, d = 1;
  init_tabuleiro();
  EXPECT_EQ(at(tab.matriz, "a1"), -dama);
  EXPECT_EQ(PR, 'q');
  place({"Ke1", "kh8", "Pa2"});
  // a2a3 is no promotion, so PRs 'q' leaves PR at '0'.
  PRs = 'q';
  a = 1, b = 2, c = 1, d = 3;
  init_tabuleiro();
  EXPECT_EQ(PR, '0');
}

}  // namespace
}  // namespace engine117_test
