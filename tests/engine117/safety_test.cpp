// Check test, piece-safety, king-defence and passed-pawn factors, and the
// repetition test, each on the trial board of a real candidate.
#include <string>
#include <vector>

#include "position_fixture.hpp"

namespace engine117_test {
namespace {

// Builds the trial board of the candidate `move` ("e1f1") for White (or Black).
void trial(const char* move, bool white = true) {
  joga_com_b = white;
  init_tabuleiro2(file_of(move), rank_of(move), file_of(move + 2), rank_of(move + 2));
}

void queen_test(const char* move) {
  verifica_dama_b(file_of(move), rank_of(move), file_of(move + 2), rank_of(move + 2));
}

TEST_F(Engine117, QueenSafetyLadder) {
  const std::vector<MoveCase> cases = {
      {"no queen: no factor", {"Ke1", "ke8", "Ra1"}, "e1f1", 1.0},
      {"standing queen attacked by a pawn", {"Ke1", "ke8", "Qd4", "pe5", "Rd1"}, "e1f1", 1e-20},
      {"queen took a knight, attacked by a pawn", {"Ke1", "ke8", "Qd1", "nd4", "pe5"}, "d1d4", 1e-19},
      // While a queen stands attacked along a line, the exposure test holds back
      // every defence of the own side but the king's steps.
      {"queen attacked by a rook, defended by the king", {"Ke1", "Qd2", "rd8", "kh7", "Pa2"}, "a2a3", 1e-17},
      {"the smallest value over all queens", {"Ke1", "Qd2", "rd8", "Qh5", "nf4", "kh7", "Pa2"}, "a2a3", 1e-20},
      {"queen took a rook: bishop, rook, the king defends", {"Ke4", "Qa5", "rd5", "bf7", "rd8", "kh8"}, "a5d5", 1e-16},
      {"queen took a rook: a second queen defends too", {"Ke4", "Qa5", "rd5", "bf7", "rd8", "Qd1", "kh8"}, "a5d5", 1.0},
      {"queen took the queen: not examined", {"Ke1", "Qd1", "qd7", "nb8", "kh8"}, "d1d7", 1.0},
  };
  for (const MoveCase& k : cases) {
    place(k.pieces);
    trial(k.move);
    queen_test(k.move);
    EXPECT_EQ(pe, k.expected) << k.name;
  }
  // Pieces Defense scales a factor that is not 1, and only such a factor.
  Pdef = 100;
  place({"Ke1", "ke8", "Ra1"});
  trial("e1f1");
  queen_test("e1f1");
  EXPECT_EQ(pe, 1.0);
  place({"Ke1", "ke8", "Qd4", "pe5", "Rd1"});
  trial("e1f1");
  queen_test("e1f1");
  EXPECT_EQ(pe, 1e-20 * 100);
}

TEST_F(Engine117, RookBishopAndPawnSafety) {
  // A rook that took the queen is not examined; other rooks are.
  place({"Ke1", "Ra1", "qa8", "kb7"});
  trial("a1a8");
  verifica_torre_b(1, 1, 1, 8);
  EXPECT_EQ(pe, 1.0);
  place({"Ke1", "Ra1", "qa8", "kb7", "Rh4", "pg5"});
  trial("a1a8");
  verifica_torre_b(1, 1, 1, 8);
  EXPECT_EQ(pe, 1e-10);
  // A standing rook attacked by a knight, well defended.
  place({"Ke1", "ke8", "Rd4", "nf5", "Rd1", "Pc3"});
  trial("e1f1");
  verifica_torre_b(5, 1, 6, 1);
  EXPECT_EQ(pe, 1e-4);
  // A pawn attacked by two pawns and defended by no pawn, with equal counts.
  place({"Ke1", "ke8", "Pd4", "pc5", "pe5", "Nb3", "Nf3"});
  trial("e1f1");
  verifica_peao_b(5, 1, 6, 1);
  EXPECT_EQ(pe, 0.001);
  // Pieces Defense 1: a bishop in danger gives 1e-6 × 100.
  Pdef = 100;
  place({"Ke1", "ke8", "Bd4", "pe5"});
  trial("e1f1");
  verifica_bispo_b(5, 1, 6, 1);
  EXPECT_EQ(pe, 1e-6 * 100);
  // The knight test is the same ladder.
  Pdef = 1;
  place({"Ke1", "ke8", "Nd4", "pe5"});
  trial("e1f1");
  verifica_cavalo_b(5, 1, 6, 1);
  EXPECT_EQ(pe, 1e-6);
  // Black members mirror the White ones.
  place({"Ke1", "ke8", "qd5", "Pe4"});
  trial("e8f8", false);
  verifica_dama_p(5, 8, 6, 8);
  EXPECT_EQ(pe, 1e-20);
}

TEST_F(Engine117, CheckTestCountsHeldBackAttackers) {
  // The bishop b4 is pinned against its king by the rook b1, yet it checks.
  place({"Ke1", "Rb1", "Ph2", "bb4", "kb8"});
  trial("h2h3");
  verifica_rei_b();
  EXPECT_TRUE(Y);
  EXPECT_EQ(at(tab2.N_A_p, "e1"), 0);
  EXPECT_EQ(at(tab2.N_A_pv_rp, "e1"), 1);
  place({"Ph2", "ke8"});
  trial("h2h3");
  verifica_rei_b();
  EXPECT_FALSE(Y) << "no king of the mover's colour";
}

TEST_F(Engine117, KingDefenceFactor) {
  const std::vector<MoveCase> cases = {
      {"knight can check from an uncovered square", {"Ke1", "ne5", "ke8", "Ph2"}, "h2h3", 0.1},
      {"two attackers of a neighbour", {"Ke1", "rd8", "bf4", "kh8", "Ph2"}, "h2h3", 1e-4},
      {"queen among the attackers, diagonal neighbour", {"Ke1", "rd8", "qf4", "kh8", "Ph2"}, "h2h3", 1e-6},
      {"queen among the attackers, orthogonal neighbour", {"Ke1", "rd8", "qh1", "kh8", "Ph3"}, "h3h4", 1e-8},
      {"two held-back attackers", {"Ke1", "Pa2", "kb5", "rd7", "Be8", "bg5", "Rh5"}, "a2a3", 1e-4},
      {"a neighbour holding a knight is not examined", {"Ke1", "Nd2", "rd8", "bf4", "kh8", "Ph2"}, "h2h3", 1.0},
      {"a king in the corner", {"Ka1", "kh8", "Ph2"}, "h2h3", 1.0},
      {"no king", {"kh8", "Ph2"}, "h2h3", 1.0},
  };
  for (const MoveCase& k : cases) {
    place(k.pieces);
    trial(k.move);
    verifica_defesa_rei_b(0, 0, 0, 0);
    EXPECT_EQ(per, k.expected) << k.name;
  }
  DEFr = false;
  place({"Ke1", "ne5", "ke8", "Ph2"});
  trial("h2h3");
  verifica_defesa_rei_b(0, 0, 0, 0);
  EXPECT_EQ(per, 1.0) << "Extra king defense off";
}

TEST_F(Engine117, PassedPawnFactor) {
  const std::vector<MoveCase> cases = {
      {"pawn on the second rank, free square ahead", {"Ke8", "kh8", "pa2", "Ph3"}, "h3h4", 1e-8},
      {"pawn on the third rank before a Black piece", {"Ke8", "kh8", "pc3", "nc2", "Ph3"}, "h3h4", 1e-4},
      {"a White piece stops it", {"Ke8", "kh8", "pc3", "Nc2", "Ph3"}, "h3h4", 1.0},
      {"both ranks: the smaller value", {"Ke8", "kh8", "pc3", "pa2", "Ph3"}, "h3h4", 1e-8},
      {"White covers the square more often", {"Ke8", "kh8", "pa2", "Rb1", "Ph3"}, "h3h4", 1.0},
      {"ranks 4 to 7 are never examined", {"Ke8", "kh8", "pc4", "Ph3"}, "h3h4", 1.0},
  };
  for (const MoveCase& k : cases) {
    place(k.pieces);
    trial(k.move);
    verifica_peao_fugido_b(0, 0, 0, 0);
    EXPECT_EQ(pel, k.expected) << k.name;
  }
  place({"Ke1", "ka8", "Pg7", "ph6"});
  trial("h6h5", false);
  verifica_peao_fugido_p(0, 0, 0, 0);
  EXPECT_EQ(pel, 1e-8) << "the Black member looks at White pawns";
  PROd = false;
  place({"Ke8", "kh8", "pa2", "Ph3"});
  trial("h3h4");
  verifica_peao_fugido_b(0, 0, 0, 0);
  EXPECT_EQ(pel, 1.0) << "Promotion defense off";
}

TEST_F(Engine117, RepetitionTest) {
  // History: the board after a White half-move in slot 3 (odd), after a Black one in slot 4.
  place({"Ke1", "ke8", "Ra1", "ra8"});
  Mat white_after;
  std::memcpy(white_after, tab.matriz, sizeof(Mat));
  at(white_after, "a1") = livre;
  at(white_after, "a2") = torre;
  std::memcpy(tabr[3], white_after, sizeof(Mat));
  nb = 5;
  trial("a1a2");
  verifica_empate();
  EXPECT_TRUE(pempate);
  EXPECT_EQ(materialb, 50);
  EXPECT_EQ(materialp, 50);
  // The same board in an even slot does not count for White.
  std::memset(tabr[3], 0, sizeof(Mat));
  std::memcpy(tabr[4], white_after, sizeof(Mat));
  verifica_empate();
  EXPECT_FALSE(pempate);
  // A side behind in material never avoids a repetition.
  std::memcpy(tabr[3], white_after, sizeof(Mat));
  at(tab.matriz, "h7") = -peao;
  at(tabr[3], "h7") = -peao;
  trial("a1a2");
  verifica_empate();
  EXPECT_FALSE(pempate);
  // From 210 half-moves on nothing is compared.
  at(tab.matriz, "h7") = livre;
  at(tabr[3], "h7") = livre;
  nb = 210;
  trial("a1a2");
  verifica_empate();
  EXPECT_FALSE(pempate);
  EXPECT_EQ(materialb, 0);
}

}  // namespace
}  // namespace engine117_test
