// Root board: applying moves, attack maps, king-attraction maps and the piece
// positional tables.
#include <gtest/gtest.h>

#include <vector>

#include "posicao.hpp"

namespace engine10::teste {
namespace {

const char* const inicial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

TEST(MapasAtaque, StartPosition) {
  monta(inicial);
  EXPECT_EQ(nao_zero(tab.peao_b_ataca), "a3:1 b3:2 c3:2 d3:2 e3:2 f3:2 g3:2 h3:1");
  EXPECT_EQ(nao_zero(tab.cavalo_b_ataca), "a3:1 c3:1 d2:1 e2:1 f3:1 h3:1");
  EXPECT_EQ(nao_zero(tab.rei_b_ataca), "d1:1 d2:1 e2:1 f1:1 f2:1");
  EXPECT_EQ(nao_zero(tab.torre_b_ataca), "a2:1 b1:1 g1:1 h2:1");
  EXPECT_EQ(nao_zero(tab.torre_p_ataca), "a7:1 b8:1 g8:1 h7:1");
  EXPECT_EQ(nao_zero(tab.peao_p_ataca), "a6:1 b6:2 c6:2 d6:2 e6:2 f6:2 g6:2 h6:1");
  // The attacker count is the sum of the maps plus the x-ray counts.
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) {
      const real soma = tab.peao_b_ataca[i][j] + tab.bispo_b_ataca[i][j] + tab.cavalo_b_ataca[i][j] +
                        tab.torre_b_ataca[i][j] + tab.dama_b_ataca[i][j] + tab.rei_b_ataca[i][j];
      EXPECT_GE(tab.N_A_b[i][j], soma);
    }
}

// One expected square of a slider's map and of its side's attacker count.
struct Casa {
  const char* sq;
  int mapa, conta;
};
struct CasoRaio {
  const char* nome;
  const char* fen;
  const char* peca;  // the slider whose rays are checked
  Matriz tabuleiro::*mapa;
  std::vector<Casa> casas;
};
std::string nome_caso(const ::testing::TestParamInfo<CasoRaio>& i) { return i.param.nome; }

class Raios : public ::testing::TestWithParam<CasoRaio> {};

// The slider's own share: the maps with it minus the maps without it.
TEST_P(Raios, CountMapAndAttackerCount) {
  const CasoRaio& k = GetParam();
  monta(k.fen);
  const bool branca = em(tab.matriz, k.peca) > 0;
  Matriz mapa, conta;
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j) mapa[i][j] = (tab.*k.mapa)[i][j], conta[i][j] = branca ? tab.N_A_b[i][j] : tab.N_A_p[i][j];
  tab = tabuleiro{};
  escreve(tab.matriz, k.fen);
  em(tab.matriz, k.peca) = livre;
  mapas_ataque_tab();
  for (const Casa& c : k.casas) {
    EXPECT_EQ(em(mapa, c.sq) - em(tab.*k.mapa, c.sq), c.mapa) << k.fen << " " << c.sq;
    EXPECT_EQ(em(conta, c.sq) - em(branca ? tab.N_A_b : tab.N_A_p, c.sq), c.conta) << k.fen << " " << c.sq;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bispo, Raios,
    ::testing::Values(
        CasoRaio{"PawnRuleForward", "8/8/8/8/8/8/3P4/2B5", "c1", &tabuleiro::bispo_b_ataca,
                 {{"d2", 1, 1}, {"e3", 1, 1}, {"b2", 1, 1}, {"a3", 1, 1}, {"f4", 0, 0}}},
        CasoRaio{"NoPawnRuleBackward", "8/8/8/4B3/8/2P5/8/8", "e5", &tabuleiro::bispo_b_ataca,
                 {{"d4", 1, 1}, {"c3", 1, 1}, {"b2", 0, 0}, {"h8", 1, 1}, {"h2", 1, 1}, {"b8", 1, 1}}},
        CasoRaio{"OwnKingEndsRay", "8/8/8/8/8/8/3K4/2B5", "c1", &tabuleiro::bispo_b_ataca,
                 {{"d2", 1, 1}, {"e3", 0, 0}, {"a3", 1, 1}}},
        CasoRaio{"PassesEnemyKing", "8/8/8/4k3/8/8/1B6/8", "b2", &tabuleiro::bispo_b_ataca,
                 {{"e5", 1, 1}, {"f6", 1, 1}, {"h8", 1, 1}, {"c1", 1, 1}, {"a1", 1, 1}}},
        CasoRaio{"XrayBehindQueenWithPawnRule", "8/8/8/8/3P4/8/1Q6/B7", "a1", &tabuleiro::bispo_b_ataca,
                 {{"b2", 1, 1}, {"c3", 0, 1}, {"d4", 0, 1}, {"e5", 0, 1}, {"f6", 0, 0}}},
        CasoRaio{"XrayPassesKingAndQueen", "8/8/8/8/3Q4/2k5/1Q6/B7", "a1", &tabuleiro::bispo_b_ataca,
                 {{"b2", 1, 1}, {"c3", 0, 1}, {"d4", 0, 1}, {"h8", 0, 1}}},
        CasoRaio{"BlackForwardIsTowardA1", "5b2/4p3/8/8/8/8/8/8", "f8", &tabuleiro::bispo_p_ataca,
                 {{"g7", 1, 1}, {"h6", 1, 1}, {"e7", 1, 1}, {"d6", 1, 1}, {"c5", 0, 0}}}),
    nome_caso);

INSTANTIATE_TEST_SUITE_P(
    Torre, Raios,
    ::testing::Values(
        CasoRaio{"LoneRookA1", "8/8/8/8/8/8/8/R7", "a1", &tabuleiro::torre_b_ataca,
                 {{"a2", 1, 1}, {"a8", 1, 1}, {"b1", 1, 1}, {"h1", 1, 1}}},
        CasoRaio{"PassesOwnRook", "8/8/8/8/8/8/8/RR6", "a1", &tabuleiro::torre_b_ataca,
                 {{"b1", 1, 1}, {"c1", 1, 1}, {"h1", 1, 1}}},
        CasoRaio{"XrayBehindQueen", "8/8/8/8/8/8/8/R2Q4", "a1", &tabuleiro::torre_b_ataca,
                 {{"b1", 1, 1}, {"d1", 1, 1}, {"e1", 0, 1}, {"h1", 0, 1}}},
        CasoRaio{"XrayEndsOnEnemyPawn", "8/8/4p3/8/8/4Q3/8/4R3", "e1", &tabuleiro::torre_b_ataca,
                 {{"e2", 1, 1}, {"e3", 1, 1}, {"e4", 0, 1}, {"e6", 0, 1}, {"e7", 0, 0}}},
        CasoRaio{"PassesEnemyKing", "8/8/8/4k3/8/8/8/4R3", "e1", &tabuleiro::torre_b_ataca,
                 {{"e5", 1, 1}, {"e8", 1, 1}}},
        CasoRaio{"EnemyQueenEndsRay", "8/8/8/q7/8/8/8/R7", "a1", &tabuleiro::torre_b_ataca,
                 {{"a5", 1, 1}, {"a6", 0, 0}}},
        CasoRaio{"BlackXrayPassesWhiteKing", "7r/8/8/7q/8/7K/8/8", "h8", &tabuleiro::torre_p_ataca,
                 {{"h7", 1, 1}, {"h5", 1, 1}, {"h4", 0, 1}, {"h3", 0, 1}, {"h1", 0, 1}}}),
    nome_caso);

INSTANTIATE_TEST_SUITE_P(
    Dama, Raios,
    ::testing::Values(
        CasoRaio{"PawnRuleForward", "8/8/8/4P3/3Q4/8/8/8", "d4", &tabuleiro::dama_b_ataca,
                 {{"e5", 1, 1}, {"f6", 1, 1}, {"g7", 0, 0}, {"h8", 0, 0}}},
        CasoRaio{"NoPawnRuleBackward", "8/8/8/8/3Q4/4P3/8/8", "d4", &tabuleiro::dama_b_ataca,
                 {{"e3", 1, 1}, {"f2", 0, 0}}},
        CasoRaio{"PawnRuleOffBoard", "8/7P/6Q1/8/8/8/8/8", "g6", &tabuleiro::dama_b_ataca, {{"h7", 1, 1}}},
        CasoRaio{"XrayBehindBishopWithPawnRule", "8/6P1/8/4B3/3Q4/8/8/8", "d4", &tabuleiro::dama_b_ataca,
                 {{"e5", 1, 1}, {"f6", 0, 1}, {"g7", 0, 1}, {"h8", 0, 1}}},
        CasoRaio{"XrayPassesSecondBishop", "8/8/5B2/4B3/3Q4/8/8/8", "d4", &tabuleiro::dama_b_ataca,
                 {{"e5", 1, 1}, {"f6", 0, 1}, {"g7", 0, 1}, {"h8", 0, 1}}},
        CasoRaio{"RookOnDiagonalEndsRay", "8/8/8/4R3/3Q4/8/8/8", "d4", &tabuleiro::dama_b_ataca,
                 {{"e5", 1, 1}, {"f6", 0, 0}}},
        CasoRaio{"XrayBehindRookPassesEnemyKing", "8/8/3k4/8/8/3R4/8/3Q4", "d1", &tabuleiro::dama_b_ataca,
                 {{"d2", 1, 1}, {"d3", 1, 1}, {"d4", 0, 1}, {"d8", 0, 1}}},
        CasoRaio{"EnemyQueenEndsRay", "8/8/8/3q4/8/8/8/3Q4", "d1", &tabuleiro::dama_b_ataca,
                 {{"d5", 1, 1}, {"d6", 0, 0}}},
        CasoRaio{"PassesOwnQueen", "8/8/8/8/3Q1Q2/8/8/8", "d4", &tabuleiro::dama_b_ataca,
                 {{"a4", 1, 1}, {"e4", 1, 1}, {"f4", 1, 1}, {"h4", 1, 1}}},
        CasoRaio{"BlackPawnRule", "8/8/8/3q4/4p3/8/8/8", "d5", &tabuleiro::dama_p_ataca,
                 {{"e4", 1, 1}, {"f3", 1, 1}, {"g2", 0, 0}}}),
    nome_caso);

TEST(MapasAtaque, QueenOnA1CountsTwentyOneSquares) {
  monta("8/8/8/8/8/8/8/Q7");
  int n_casas = 0;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) n_casas += tab.dama_b_ataca[i][j] != 0;
  EXPECT_EQ(n_casas, 21);
}

TEST(InitTabuleiro, CastlingMovesTheRook) {
  monta("r3k2r/8/8/8/8/8/8/R3K2R");
  a = 5, b = 1, c = 7, d = 1;
  init_tabuleiro();
  EXPECT_EQ(em(tab.matriz, "g1"), rei);
  EXPECT_EQ(em(tab.matriz, "f1"), torre);
  EXPECT_EQ(em(tab.matriz, "h1"), livre);
  EXPECT_EQ(R_b_jm, 1);
  EXPECT_EQ(T_b_h_jm, 0);
  a = 5, b = 8, c = 3, d = 8;
  init_tabuleiro();
  EXPECT_EQ(em(tab.matriz, "c8"), -rei);
  EXPECT_EQ(em(tab.matriz, "d8"), -torre);
  EXPECT_EQ(em(tab.matriz, "a8"), livre);
  EXPECT_EQ(R_p_jm, 1);
  EXPECT_EQ(X, 1);
  EXPECT_EQ(E, -10);
}

TEST(InitTabuleiro, MovedFlags) {
  monta("r3k3/8/8/R7/8/8/8/4K3");
  a = 1, b = 5, c = 1, d = 7;  // rook a5-a7 sets the a-file flag
  init_tabuleiro();
  EXPECT_EQ(T_b_a_jm, 1);
  monta("r3k3/8/8/8/8/8/8/R3K3");
  a = 1, b = 8, c = 1, d = 1;  // the Black rook takes on a1
  init_tabuleiro();
  EXPECT_EQ(T_b_a_jm, 1);  // the White rook is gone from its corner
  EXPECT_EQ(T_p_a_jm, 1);
}

TEST(InitTabuleiro, CornerMovesEndCastlingOnTheirWing) {
  // Any move onto or off a corner square sets the rook flag of that corner,
  // whatever piece makes it; other flags stay 0.
  struct Caso {
    const char* fen;
    const char* jogada;
    flag* marcada;
  };
  const Caso casos[] = {
      {"4k3/6b1/8/8/8/8/8/R3K2R", "g7a1", &T_b_a_jm},  // capture on a1
      {"4k3/8/8/8/8/8/8/R3K2b", "h1d5", &T_b_h_jm},    // the captor leaves h1
      {"r3k2r/8/8/8/8/8/1Q6/4K3", "b2h8", &T_p_h_jm},  // capture on h8
      {"N3k3/8/8/8/8/8/8/4K3", "a8b6", &T_p_a_jm},     // a knight leaves a8
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.jogada);
    monta(k.fen);
    a = fl(k.jogada), b = rk(k.jogada), c = fl(k.jogada + 2), d = rk(k.jogada + 2);
    init_tabuleiro();
    for (flag* f : {&T_b_a_jm, &T_b_h_jm, &T_p_a_jm, &T_p_h_jm}) EXPECT_EQ(*f, f == k.marcada ? 1 : 0);
    EXPECT_EQ(R_b_jm, 0);
    EXPECT_EQ(R_p_jm, 0);
  }
}

TEST(InitTabuleiro, DoubleStepAndEnPassant) {
  monta(inicial);
  a = 5, b = 2, c = 5, d = 4;
  init_tabuleiro();
  EXPECT_EQ(pbe, 1);
  a = 7, b = 8, c = 6, d = 6;
  init_tabuleiro();
  EXPECT_EQ(pbe, 0);

  monta("4k3/8/8/8/3Pp3/8/8/4K3");
  pbd = 1;
  a = 5, b = 4, c = 4, d = 3;
  init_tabuleiro();
  EXPECT_EQ(em(tab.matriz, "d3"), -peao);
  EXPECT_EQ(em(tab.matriz, "d4"), livre);
  EXPECT_EQ(em(tab.matriz, "e4"), livre);
  EXPECT_EQ(pp, 0);
  EXPECT_EQ(pbd, 0);
}

TEST(InitTabuleiro, Promotions) {
  monta("8/4P3/8/8/8/8/8/k6K");
  PRe = 'n';
  a = 5, b = 7, c = 5, d = 8;
  init_tabuleiro();
  EXPECT_EQ(em(tab.matriz, "e8"), cavalo);
  EXPECT_EQ(PRe, '0');
  EXPECT_EQ(PR, '0');

  monta("8/8/8/8/8/8/1p6/k6K");
  PRs = 'q';
  a = 2, b = 2, c = 2, d = 1;
  init_tabuleiro();
  EXPECT_EQ(em(tab.matriz, "b1"), -dama);
  EXPECT_EQ(PR, 'q');

  // A promotion letter with a move that is no promotion changes nothing.
  monta("8/8/8/8/8/8/1N6/k6K");
  PRe = 'q';
  a = 2, b = 2, c = 4, d = 3;
  init_tabuleiro();
  EXPECT_EQ(em(tab.matriz, "d3"), cavalo);
}

TEST(Atracao, BaseValuesAndBoosts) {
  monta("4k3/8/8/8/8/8/8/4K3");
  EXPECT_EQ(rpi, 5);
  EXPECT_EQ(rpj, 8);
  EXPECT_EQ(em(tab.pXr_p, "e8"), 50);
  EXPECT_EQ(em(tab.pXr_p, "e7"), 33);
  EXPECT_EQ(em(tab.pXr_p, "d6"), 14);
  EXPECT_EQ(em(tab.pXr_p, "a1"), 1);
  // Boosts with every count 0 are the bare factors.
  EXPECT_EQ(em(tab.pXr_p, "d7"), 25000);
  EXPECT_EQ(em(tab.tXr_p, "e7"), 3300);
  EXPECT_EQ(em(tab.dXr_p, "e7"), 330);
  EXPECT_EQ(em(tab.bXr_p, "f7"), 2500);
  EXPECT_EQ(em(tab.dXr_p, "f7"), 250);
  EXPECT_EQ(em(tab.cXr_p, "f6"), 1400);
  EXPECT_EQ(tab.pXr_p[0][0], 100 / (25 + 64 + 2));
}

TEST(Atracao, BoostScaledByAttacks) {
  // d7 attacked by the pawn on c6 and by the rook on d1: P = 1, A = 2.
  monta("4k3/8/2P5/8/8/8/8/3RK3");
  EXPECT_EQ(em(tab.peao_b_ataca, "d7"), 1);
  EXPECT_EQ(em(tab.N_A_b, "d7"), 2);
  EXPECT_EQ(em(tab.pXr_p, "d7"), 25 * 1000 * 2 * 3);
}

TEST(Atracao, WalksStopOnTheirCodes) {
  // Diagonal from g8 through a White bishop on d5; a Black pawn on f7 stops it.
  monta("6k1/8/8/3B4/8/8/8/7K");
  EXPECT_EQ(em(tab.bXr_p, "a2"), 100 / (36 + 36 + 2) * 100 * (0 + 1) * (1 + 1));  // the bishop attacks a2
  monta("6k1/5p2/8/3B4/8/8/8/K7");
  EXPECT_EQ(em(tab.bXr_p, "e6"), 100 / (4 + 4 + 2));
  // White king e1: the walk toward rank 8 boosts e2..e6 past a Black rook, ends at e7.
  monta("k7/4p3/8/4r3/8/8/8/4K3");
  EXPECT_EQ(rbi, 5);
  EXPECT_EQ(em(tab.tXr_b, "e5"), 100 / (16 + 2) * 100 * (0 + 1) * (em(tab.N_A_p, "e5") + 1));
  EXPECT_EQ(em(tab.tXr_b, "e7"), 100 / (36 + 2));
  // Black king on h8: only g7 is a pawn square.
  monta("7k/8/8/8/8/8/8/K7");
  EXPECT_EQ(em(tab.pXr_p, "g7"), 25000);
  EXPECT_EQ(em(tab.cXr_p, "f7"), 1400);
  EXPECT_EQ(em(tab.cXr_p, "g6"), 1400);
}

TEST(PosixPecas, WorkedExampleRookAttackedByKnight) {
  // A Black rook on e4 attacked by one White knight, defended by nothing.
  monta("k7/8/8/8/4r3/8/3N4/K7");
  ASSERT_EQ(em(tab.cavalo_b_ataca, "e4"), 1);
  ASSERT_EQ(em(tab.N_A_b, "e4"), 1);
  ASSERT_EQ(em(tab.N_A_p, "e4"), 0);
  EXPECT_EQ(em(tab.posix_b_cavalo, "e4"), 500000);
  EXPECT_EQ(em(tab.posix_b_bispo, "e4"), 250000);
  EXPECT_EQ(em(tab.posix_b_torre, "e4"), 50000);
  EXPECT_EQ(em(tab.posix_b_dama, "e4"), 30000);
  // Defended by a Black bishop too: the queen table keeps its base.
  monta("k7/8/8/8/4r3/5b2/3N4/K7");
  EXPECT_EQ(em(tab.posix_b_cavalo, "e4"), 125000);
  EXPECT_EQ(em(tab.posix_b_dama, "e4"), 3);
}

TEST(PosixPecas, RulesAndDamping) {
  // An enemy queen attacked by one White queen: 3 * 10000 * 2 * 2.
  monta("k7/8/8/3q4/8/8/8/K2Q4");
  EXPECT_EQ(em(tab.posix_b_dama, "d5"), 120000);
  // A Black bishop guarded by a Black pawn and attacked by a White rook: the
  // rook table's update is damped.
  monta("k7/8/2p5/3b4/8/8/3R4/K2R4");
  const real esperado = real(5.0) * -30 * -30 * (2 + 1) * (2 + 1) * real(0.0001) / ((1 + 1) * (1 + 1));
  EXPECT_EQ(em(tab.posix_b_torre, "d5"), esperado);
  // Own pieces and the enemy king keep the base.
  EXPECT_EQ(em(tab.posix_b_torre, "d1"), 5);
  EXPECT_EQ(em(tab.posix_b_bispo, "a8"), 25);
  // An empty square attacked by an enemy pawn keeps the knight base.
  EXPECT_EQ(em(tab.posix_b_cavalo, "b5"), 100 / (9 + 1 + 2));
}

TEST(PosixPecas, BlackTablesMirrorWhite) {
  monta("k7/3n4/8/4R3/8/8/8/K7");
  EXPECT_EQ(em(tab.posix_p_cavalo, "e5"), 50 * 2500 * 2 * 2);
  EXPECT_EQ(em(tab.posix_p_cavalo, "e4"), 100 / (1 + 2));
}

}  // namespace
}  // namespace engine10::teste
