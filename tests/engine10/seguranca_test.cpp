// Legality test, safety factors, strategy term, threat terms and fork counts.
#include <gtest/gtest.h>

#include "posicao.hpp"
#include "safety/seguranca.hpp"
#include "trial/tabuleiro2.hpp"

namespace engine10::teste {
namespace {

// Sets up the position and plays the candidate ("e2e4") on the trial board.
void tenta(const char* fen, const char* jogada) {
  monta(fen);
  init_tabuleiro2(fl(jogada), rk(jogada), fl(jogada + 2), rk(jogada + 2));
}
using Teste = void (*)(Cor, int, int, int, int);
void corre(Teste t, Cor cor, const char* jogada) {
  t(cor, fl(jogada), rk(jogada), fl(jogada + 2), rk(jogada + 2));
}

TEST(VerificaRei, AttackedOrPinnedAttackerMakesIllegal) {
  tenta("k7/8/8/8/8/3n4/8/4K2R", "h1h2");  // the knight on d3 checks
  verifica_rei(branco);
  EXPECT_EQ(Y, 1);
  // A knight pinned to its own king by the White rook still gives check.
  tenta("8/8/8/8/8/R2nk3/7P/4K3", "h2h3");
  EXPECT_EQ(em(tab2.N_A_p, "e1"), 0);
  EXPECT_EQ(em(tab2.N_A_pv, "e1"), 1);
  verifica_rei(branco);
  EXPECT_EQ(Y, 1);
  // The capture of the only checker is legal, right after an illegal one.
  tenta("k7/8/8/8/8/3n4/8/3QK3", "d1d3");
  verifica_rei(branco);
  EXPECT_EQ(Y, 0);
  // The Black member looks at the Black king.
  tenta("4k3/8/3N4/8/8/8/8/K7", "a1a2");
  verifica_rei(preto);
  EXPECT_EQ(Y, 1);
}

struct CasoPe {
  const char* nome;
  const char* fen;
  const char* jogada;
  Teste teste;
  Cor cor;
  double pe;
};
std::string nome_pe(const ::testing::TestParamInfo<CasoPe>& i) { return i.param.nome; }
class Seguranca : public ::testing::TestWithParam<CasoPe> {};

TEST_P(Seguranca, PieceFactor) {
  const CasoPe& k = GetParam();
  tenta(k.fen, k.jogada);
  pe = 0.5;  // every test starts from 1
  corre(k.teste, k.cor, k.jogada);
  EXPECT_EQ(pe, real(k.pe));
}

INSTANTIATE_TEST_SUITE_P(
    Ladders, Seguranca,
    ::testing::Values(
        CasoPe{"QueenPawnAttackIgnoresDefence", "k7/8/8/4p3/3Q4/2P5/8/7K", "h1g1", verifica_dama, branco, 1e-20},
        CasoPe{"QueenVsQueenDefendedByRook", "k7/8/8/3q4/8/8/8/3QR2K", "h1g1", verifica_dama, branco, 1.0},
        CasoPe{"QueenVsQueenUndefendedRule6Overwrites", "k7/8/8/3q4/8/8/8/3Q3K", "h1g1", verifica_dama, branco,
               1e-20},
        CasoPe{"LaterQueenDecides", "k7/2r3Q1/7P/8/8/p7/1Q6/7K", "h1g1", verifica_dama, branco, 1e-17},
        CasoPe{"QueenTookKnightDefendedByPawn", "k7/8/8/3n4/2P5/8/8/3Q2rK", "d1d5", verifica_dama, branco, 1.0},
        CasoPe{"QueenTookQueenGetsNoRule", "k7/8/4p3/3q4/8/8/8/3Q3K", "d1d5", verifica_dama, branco, 1.0},
        CasoPe{"RookOneAttackerOneDefender", "k7/8/8/3r4/8/4N3/8/3R3K", "h1g1", verifica_torre, branco, 1.0},
        CasoPe{"RookRule2WithQueen", "k7/8/8/3r4/8/4N3/8/q2R3K", "h1g2", verifica_torre, branco, 1e-8},
        CasoPe{"RookTookPawnKnightAttackPawnDefence", "k7/8/8/8/2n5/3p4/4P3/3R3K", "d1d3", verifica_torre,
               branco, 1.0},
        CasoPe{"BishopAttackedByPawn", "k7/8/8/2p5/3B4/4P3/8/7K", "h1g1", verifica_bispo, branco, 1e-6},
        CasoPe{"BishopQueenAttackUndefended", "k7/8/8/8/3B4/8/8/q6K", "h1g2", verifica_bispo, branco, 1e-6},
        CasoPe{"BishopQueenAttackPawnDefence", "k7/8/8/8/3B4/2P5/8/q6K", "h1g2", verifica_bispo, branco, 1.0},
        CasoPe{"KnightTwoKnightsAgainstOne", "k7/8/2n1n3/8/3N4/8/4N3/7K", "h1g1", verifica_cavalo, branco, 1e-5},
        CasoPe{"KnightMinorLeadOfTwo", "k7/8/2n1n3/8/3N4/8/8/3R2QK", "h1h2", verifica_cavalo, branco, 1e-5},
        CasoPe{"PawnSameSquareNeedsMajority", "k7/8/2n1n3/8/3P4/8/8/3R2QK", "h1h2", verifica_peao, branco, 1.0},
        CasoPe{"PawnTwoEnemyPawns", "k7/8/8/2p1p3/3P4/8/8/7K", "h1g1", verifica_peao, branco, 0.001},
        CasoPe{"PawnOneAgainstOne", "k7/8/8/2p5/3P4/4P3/8/7K", "h1g1", verifica_peao, branco, 1.0},
        CasoPe{"BlackBishopMirror", "k7/8/3p4/4b3/3P4/8/8/7K", "a8b8", verifica_bispo, preto, 1e-6}),
    nome_pe);

TEST(DefesaRei, NeighbourRulesAndKnightChecks) {
  // f2 attacked by the Black queen (b6) and rook (f8), guarded by the king only.
  tenta("k4r2/8/1q6/8/8/8/8/4K3", "a8b8");
  corre(verifica_defesa_rei, branco, "a8b8");
  EXPECT_EQ(per, real(1e-10));
  // A White pawn guarding the square: no rule.
  tenta("k4r2/1q6/8/8/8/8/4K1P1/8", "a8b8");
  ASSERT_EQ(em(tab2.N_A_p, "f3"), 2);
  corre(verifica_defesa_rei, branco, "a8b8");
  EXPECT_EQ(per, 1.0);
  tenta("k4r2/1q6/8/8/8/8/4K3/8", "a8b8");
  corre(verifica_defesa_rei, branco, "a8b8");
  EXPECT_EQ(per, real(1e-10));
  // A Black knight reaching an unguarded knight-check square: 1e-4.
  tenta("k7/8/8/4n3/8/8/8/4K3", "a8b8");
  corre(verifica_defesa_rei, branco, "a8b8");
  EXPECT_EQ(per, real(1e-4));
}

TEST(DefesaRei, OrthogonalNeighbour) {
  // e2 attacked by a rook on e8 and a queen on a6, guarded by the king alone.
  tenta("k3r3/8/q7/8/8/8/8/4K3", "a8b8");
  ASSERT_EQ(em(tab2.N_A_p, "e2"), 2);
  corre(verifica_defesa_rei, branco, "a8b8");
  EXPECT_EQ(per, real(1e-11));
}

TEST(PeaoFugido, FirstAndSecondScans) {
  struct Caso {
    const char* fen;
    double pel;
  } casos[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", 1.0},
      {"k7/8/8/4p3/8/8/8/K7", 0.01},
      {"k7/8/8/8/4p3/3P4/8/K7", 0.01},  // d3 is one rank below: not a stopper
      {"k7/8/8/8/4p3/8/3P4/K7", 1.0},
      {"k7/8/8/8/8/4p3/8/K7", 1e-4},
      {"k7/8/8/8/8/4p3/4N3/K7", 1.0},  // a White piece on e2
      {"k7/8/8/8/8/8/4p3/K7", 1e-8},
      {"k7/8/8/8/8/2p5/p7/7K", 1e-4},  // c3 is visited after a2
  };
  for (const Caso& k : casos) {
    tenta(k.fen, "a1a1");
    corre(verifica_peao_fugido, branco, "a1a1");
    EXPECT_EQ(pel, real(k.pel)) << k.fen;
  }
  // Black mover: a White pawn on d4 with no Black pawn ahead.
  tenta("7k/8/8/8/3P4/8/8/K7", "h8h7");
  corre(verifica_peao_fugido, preto, "h8h7");
  EXPECT_EQ(pel, real(0.01));
}

TEST(Estrategia, ThreatTerms) {
  // A White pawn on e4 attacking a rook on f5 and a knight on d5.
  tenta("k7/8/8/3n1r2/8/8/4P3/K7", "e2e4");
  est = 0;
  passagem_termos(branco, 5, 2, 5, 4);
  EXPECT_EQ(est, 2500 + 1225);
  // After a capture every threat is multiplied by the captured code squared.
  tenta("k7/8/8/3n1r2/4p3/3P4/8/K7", "d3e4");
  est = 0;
  passagem_termos(branco, 4, 3, 5, 4);
  const real captura = real(-10) * -10 * -10 * -10;
  EXPECT_EQ(est, captura + 250000 + 122500);
  // A rook looks past the enemy queen to the king behind her.
  tenta("k7/8/8/8/q7/8/8/R6K", "h1h2");
  est = 0;
  passagem_termos(branco, 8, 1, 8, 2);
  EXPECT_EQ(est, 10000 + 10201);
  // A bishop ray passes an own knight, not an own pawn.
  tenta("7k/8/8/6q1/8/4r3/3N4/2B4K", "h1h2");
  est = 0;
  passagem_termos(branco, 8, 1, 8, 2);
  EXPECT_EQ(est, 2500 + 10000);
  tenta("7k/8/8/6q1/8/4r3/3P4/2B4K", "h1h2");
  est = 0;
  passagem_termos(branco, 8, 1, 8, 2);
  EXPECT_EQ(est, 2500);  // the pawn's own threat on e3 only
}

TEST(Estrategia, ThreatConditionsReadTheTrialBoard) {
  // Black's first reply to 1.e4. The root board's counts are still cleared
  // as in the first turn of a game; the majority and the pawn guard of a
  // threat are read on the trial board, where the knight on f6 is the only
  // attacker of the pawn on e4.
  const char* depois_e4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR";
  for (const char* jogada : {"g8f6", "e7e5"}) {
    SCOPED_TRACE(jogada);
    tenta(depois_e4, jogada);
    for (Cor s : {branco, preto}) {
      const Ataques m = ataques(tab, s);
      for (Matriz* z : {&m.peao, &m.bispo, &m.cavalo, &m.torre, &m.dama, &m.rei, &m.N_A})
        for (auto& col : *z)
          for (real& v : col) v = 0;
    }
    pe = per = pel = 1;
    estrategia(preto, fl(jogada), rk(jogada), fl(jogada + 2), rk(jogada + 2));
    EXPECT_EQ(est, std::string(jogada) == "g8f6" ? 100 : 0);
  }
}

TEST(Estrategia, GateAndForkRules) {
  // pe below 1 and no fork: no term, factors unchanged.
  tenta("k7/8/8/3n1r2/8/8/4P3/K7", "e2e4");
  pe = 0.5, per = 0.25, pel = 0.125;
  estrategia(branco, 5, 2, 5, 4);
  EXPECT_EQ(est, 0);
  EXPECT_EQ(pe, 0.5);

  // A knight fork of king and queen: fork rule 1; White resets per and pel.
  tenta("8/8/2k3q1/8/8/8/8/3N3K", "d1e5");
  const Garfo g = contagem_garfo(branco);
  EXPECT_EQ(g.ataca_r, 1);
  EXPECT_EQ(g.ataca_d, 1);
  pe = 1, per = 1e-4, pel = 0.01;
  estrategia(branco, 4, 1, 5, 5);
  EXPECT_EQ(pe, 1000);
  EXPECT_EQ(per, 1);
  EXPECT_EQ(pel, 1);
  EXPECT_EQ(est, 2 * (10201 + 10000));  // the normal pass and the fork pass

  // The same fork by Black leaves per and pel as the safety tests set them.
  tenta("7k/8/8/5n2/8/8/2K3Q1/8", "f5e3");
  pe = 1, per = 1e-4, pel = 0.01;
  estrategia(preto, 6, 5, 5, 3);
  EXPECT_EQ(pe, 1000);
  EXPECT_EQ(per, real(1e-4));
  EXPECT_EQ(pel, real(0.01));
}

TEST(Estrategia, CaptureOfQueenCountsAndForkRule1) {
  // A pawn takes the queen while a rook checks the king: capture term,
  // queen count from the capture, king count from the rook.
  tenta("4k3/8/8/3q4/4P3/8/8/K3R3", "e4d5");
  pe = 1, per = 1, pel = 1;
  estrategia(branco, 5, 4, 4, 5);
  EXPECT_EQ(pe, 1000);
  const real captura = real(-100) * -100 * -100 * -100;
  EXPECT_GT(est, 2 * captura);
}

TEST(Garfo, RookAndQueenSteps) {
  tenta("k7/8/8/8/q7/1N6/8/R6K", "h1g1");
  Garfo g = contagem_garfo(branco);
  EXPECT_EQ(g.ataca_r, 1);
  EXPECT_EQ(g.ataca_d, 1);
  tenta("k7/8/n7/8/q7/1N6/8/R6K", "h1g1");
  g = contagem_garfo(branco);
  EXPECT_EQ(g.ataca_r, 0);
  EXPECT_EQ(g.ataca_d, 1);
  // White queen c1: her diagonal runs past the Black king on e3 to a loose
  // rook on g5.
  tenta("8/8/8/6r1/8/4k3/8/2Q4K", "h1h2");
  g = contagem_garfo(branco);
  EXPECT_EQ(g.ataca_r, 1);
  EXPECT_EQ(g.ataca_t, 1);
  // The Black queen's diagonal ends at the White king.
  tenta("2q4k/8/4K3/8/6R1/8/8/8", "h8h7");
  g = contagem_garfo(preto);
  EXPECT_EQ(g.ataca_r, 1);
  EXPECT_EQ(g.ataca_t, 0);
}

TEST(Garfo, SafetyOfTheAttacker) {
  // An undefended pawn never counts; defended twice and unattacked it does.
  tenta("k7/8/8/3r4/4P3/8/8/7K", "h1g1");
  EXPECT_EQ(contagem_garfo(branco).ataca_t, 0);
  tenta("k7/8/8/3r4/4P3/3P1P2/8/7K", "h1g1");
  EXPECT_EQ(contagem_garfo(branco).ataca_t, 1);
  // A bishop attacked by a pawn counts nothing.
  tenta("k7/8/8/3r4/p7/1B6/8/7K", "h1g1");
  EXPECT_EQ(contagem_garfo(branco).ataca_t, 0);
}

}  // namespace
}  // namespace engine10::teste
