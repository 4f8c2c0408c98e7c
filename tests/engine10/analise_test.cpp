// Root analysers: candidate order, store rules, king escapes and castling.
#include <gtest/gtest.h>

#include "analysers/analise.hpp"
#include "posicao.hpp"

namespace engine10::teste {
namespace {

// The queen's attraction maps and tables made flat, so that only the
// candidate order and the comparison decide between equal moves.
void dama_plana() {
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j) tab.dXr_p[i][j] = tab.dXr_b[i][j] = tab.posix_b_dama[i][j] = tab.posix_p_dama[i][j] = 1;
}

std::string guardada() {
  return std::string{char('a' + a - 1), char('0' + b), char('a' + c - 1), char('0' + d)};
}

TEST(AnaliseDama, TieRulePerColourAndLine) {
  // A boxed-in queen with two candidates of equal score, one on her file and
  // one on a diagonal: the White queen keeps the first.
  monta("7k/8/8/8/8/N1R5/8/QN5K");
  dama_plana();
  E = -10;
  analise_dama(branco, 1, 1);
  EXPECT_EQ(guardada(), "a1a2");
  // The Black queen takes the later diagonal candidate on a tie.
  monta("qn5k/8/n1r5/8/8/8/8/7K");
  dama_plana();
  E = -10;
  analise_dama(preto, 1, 8);
  EXPECT_EQ(guardada(), "a8b7");
  EXPECT_EQ(X, 0);
}

TEST(AnaliseRei, EscapeFormulaDiffersByColour) {
  // White king in check on e1 from a rook on a1: an escape scores 1 / (1000 rank);
  // of equal escapes the first stays.
  monta("k7/8/8/8/8/8/8/r3K3");
  ASSERT_GT(em(tab.N_A_p, "e1"), 0);
  E = -10;
  analise_rei(branco, 5, 1);
  EXPECT_EQ(guardada(), "e1e2");
  EXPECT_EQ(E, real(4) / 2000);
  // Black king in check on e8: rank times the product, over 1000.
  monta("R3k3/8/8/8/8/8/8/7K");
  E = -10;
  analise_rei(preto, 5, 8);
  EXPECT_EQ(guardada(), "e8e7");
  EXPECT_EQ(E, real(4) * 7 / 1000.0);
}

// The king analyser of `cor` on e1 (e8) in a turn whose stored move ends on
// the empty square a3; returns the move stored afterwards.
std::string rei_em_e(Cor cor) {
  a = 1, b = 1, c = 1, d = 3;
  E = -10;
  analise_rei(cor, 5, cor == branco ? 1 : 8);
  return guardada();
}

TEST(AnaliseRei, CastlingNeedsTheRookOnItsCorner) {
  monta("4k3/8/8/8/8/8/8/4K2R");
  EXPECT_EQ(rei_em_e(branco), "e1g1");
  EXPECT_EQ(R_b_jm, 1);
  // Another piece on h1 while the flags are still 0: no castling.
  monta("4k3/8/8/8/8/8/8/4K2b");
  EXPECT_NE(rei_em_e(branco), "e1g1");
  EXPECT_EQ(R_b_jm, 0);
}

TEST(AnaliseRei, NoCastlingWithARookThatReturnsToTheCorner) {
  // The rook on a1 is taken there, then a rook from b1 takes back on a1: the
  // corner holds a White rook again and neither king has moved, but castling
  // on that wing stays gone.
  monta("4k3/6b1/8/8/8/8/8/RR2K3");
  for (const char* jogada : {"g7a1", "b1b2", "e8d8", "b2b1", "d8e8", "b1a1"}) {
    a = fl(jogada), b = rk(jogada), c = fl(jogada + 2), d = rk(jogada + 2);
    init_tabuleiro();
  }
  ASSERT_EQ(em(tab.matriz, "a1"), torre);
  ASSERT_EQ(R_b_jm, 0);
  EXPECT_NE(rei_em_e(branco), "e1c1");
  EXPECT_EQ(R_b_jm, 0);
  // The Black king, whose rook never moved, may still castle.
  monta("r3k3/8/8/8/8/8/8/4K3");
  EXPECT_EQ(rei_em_e(preto), "e8c8");
}

TEST(AnalisePeao, PromotionMarksAndMultiplies) {
  monta("k7/4P3/8/8/8/8/8/7K");
  E = -10;
  n = 10;
  analise_peao(branco, 5, 7);
  EXPECT_EQ(guardada(), "e7e8");
  EXPECT_EQ(PRs, 'q');
  EXPECT_EQ(E, EP);
  EXPECT_GT(E, 1000);
}

TEST(AnalisePeao, EnPassantNeedsTheFlag) {
  monta("k7/8/8/3Pp3/8/8/8/7K");
  E = 1e30;  // nothing is stored; only whether a trial board is built is seen
  ppe = 0;
  analise_peao(branco, 4, 5);
  EXPECT_NE(em(tab2.matriz, "e6"), peao);
  ppe = 1;
  analise_peao(branco, 4, 5);
  EXPECT_EQ(em(tab2.matriz, "e6"), peao);
  EXPECT_EQ(em(tab2.matriz, "e5"), livre);
}

}  // namespace
}  // namespace engine10::teste
