// The rules that differ between the three builds: the candidate score
// formula and the factor 10 of the pawn tables under "=".
#include <gtest/gtest.h>

#include "analysers/analise.hpp"
#include "posicao.hpp"
#include "variant.hpp"

namespace engine10::teste {
namespace {

// The value of the build's variant among the three of a row.
real por_variante(real duplo_mais, real igual, real simples) {
  switch (variante) {
    case Variante::duplo_mais: return duplo_mais;
    case Variante::igual: return igual;
    default: return simples;
  }
}

TEST(Variante, PawnTableCaptureTarget) {
  // A Black queen on d5 attacked by one White pawn and nothing else.
  monta("k7/8/8/3q4/2P5/8/8/K7");
  EXPECT_EQ(em(tab.posix_b_peao_inici, "d5"), por_variante(1320000, 13200000, 1320000));
}

TEST(Variante, PawnTableContestedEmptySquare) {
  // Empty squares where White holds its own: the factor 10 of "=" applies in
  // the final table only.
  monta("k7/8/8/8/8/8/8/K7");
  EXPECT_EQ(em(tab.posix_b_peao_inici, "e5"), 50);
  EXPECT_EQ(em(tab.posix_b_peao_final, "e5"), por_variante(5, 50, 5));
  EXPECT_EQ(em(tab.posix_p_peao_final, "e4"), por_variante(5, 50, 5));
  // The border keeps the base formula.
  EXPECT_EQ(tab.posix_p_peao_final[1][0], 25);
}

TEST(Variante, KnightWorkedExample) {
  // P = 2 * 900 / 35, attraction 10, positional 4, est = 2.
  Matriz atr{}, pos{};
  monta("k7/8/8/8/4b3/8/8/K7");
  tab.matriz[3][3] = cavalo;  // the knight on c3 takes on e4
  tab.N_A_b[5][4] = 1;
  tab.N_A_p[5][4] = 0;
  atr[5][4] = 10, pos[5][4] = 4;
  est = 2;
  pe = per = pel = 1;
  pontua(branco, 3, 3, 5, 4, atr, pos, false);
  EXPECT_EQ(P, real(2) * 900 / 35);
  EXPECT_NEAR(static_cast<double>(EP), static_cast<double>(por_variante(7982.693877L, 10627.591836L, 2660.897959L)),
              1e-5);
  pe = 0.01;
  pontua(branco, 3, 3, 5, 4, atr, pos, false);
  EXPECT_NEAR(static_cast<double>(EP), static_cast<double>(por_variante(79.529938L, 106.275918L, 26.608979L)), 1e-5);

  // The Black mirror gives a negative P and the same score.
  tab.matriz[3][3] = -cavalo;
  tab.matriz[5][4] = bispo;
  tab.N_A_p[5][4] = 1;
  tab.N_A_b[5][4] = 0;
  pe = 1;
  pontua(preto, 3, 3, 5, 4, atr, pos, false);
  EXPECT_EQ(P, -(real(2) * 900 / 35));
  EXPECT_NEAR(static_cast<double>(EP), static_cast<double>(por_variante(7982.693877L, 10627.591836L, 2660.897959L)),
              1e-5);
}

TEST(Variante, PromotionStepScore) {
  // A White pawn on rank 7 steps to an empty square: attraction 3,
  // positional 2, est 0, counts 0; the comparison uses EP * 1000.
  Matriz atr{}, pos{};
  monta("k7/4P3/8/8/8/8/8/K7");
  atr[5][8] = 3, pos[5][8] = 2;
  est = 0;
  pe = per = pel = 1;
  pontua(branco, 5, 7, 5, 8, atr, pos, false);
  EXPECT_EQ(P, real(1) / 10);
  EXPECT_NEAR(static_cast<double>(EP), static_cast<double>(por_variante(5.01L, 6.02L, 5.01L)), 1e-12);
}

TEST(Variante, EnPassantValue) {
  Matriz atr{}, pos{};
  monta("k7/8/8/3Pp3/8/8/8/K7");
  tab.N_A_b[5][6] = 0, tab.N_A_p[5][6] = 1;
  est = 0;
  pe = per = pel = 1;
  pontua(branco, 4, 5, 5, 6, atr, pos, true);
  EXPECT_EQ(P, 7.5);
  EXPECT_EQ(PP, 56.25);
}

TEST(Variante, IdLine) {
  EXPECT_STREQ(nome_variante, variante == Variante::duplo_mais ? "!!+" : variante == Variante::igual ? "=" : "!");
}

}  // namespace
}  // namespace engine10::teste
