// Trial board and pin test.
#include <gtest/gtest.h>

#include "posicao.hpp"
#include "trial/tabuleiro2.hpp"

namespace engine10::teste {
namespace {

// One pin case: a FEN, the side to move, the from and to squares as algebraic names, and the value
// posix_vazias is expected to leave in posix_v.
struct CasoPino {
  const char* nome;
  const char* fen;
  Cor cor;
  const char *de, *para;
  flag esperado;
};
// Each case's nome becomes the suffix of its test name, so names must be unique and use only
// letters, digits and underscores.
std::string nome_pino(const ::testing::TestParamInfo<CasoPino>& i) { return i.param.nome; }

class Pino : public ::testing::TestWithParam<CasoPino> {};

TEST_P(Pino, Result) {
  const CasoPino& k = GetParam();
  escreve(tab2.matriz, k.fen);
  // The from and to squares reach posix_vazias as their fl and rk values, after the FEN has been
  // written onto tab2.matriz.
  posix_vazias(k.cor, fl(k.de), rk(k.de), fl(k.para), rk(k.para));
  // In these cases posix_v is 1 only where, after the move, an enemy rook or queen on the king's
  // file reaches the king. Passing between them, a piece already standing between them, or a line
  // along the diagonal gives 0.
  EXPECT_EQ(posix_v, k.esperado);
  // The test plays on its scratch board only.
  Matriz antes;
  // A second board is read from the same FEN and compared over indices 1 to 8, so any square that
  // posix_vazias leaves altered on tab2.matriz fails the test.
  escreve(antes, k.fen);
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(tab2.matriz[i][j], antes[i][j]);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Pino,
    ::testing::Values(CasoPino{"RookBehindPawn", "4r3/8/8/8/8/8/4P3/4K3", branco, "e2", "d3", 1},
                      CasoPino{"KnightBlocksFirst", "4r3/8/8/4n3/8/8/4P3/4K3", branco, "e2", "d3", 0},
                      CasoPino{"EnemyKingBlocks", "4r3/8/8/4k3/8/8/4P3/4K3", branco, "e2", "d3", 0},
                      CasoPino{"DiagonalIsNoPin", "7q/8/8/8/8/8/1N6/K7", branco, "b2", "d3", 0},
                      CasoPino{"TakingTheChecker", "8/8/8/4r3/8/3P4/8/4K3", branco, "d3", "e4", 0},
                      CasoPino{"LeavingTheCheck", "8/8/8/4r3/8/3P4/8/4K3", branco, "d3", "c4", 1},
                      CasoPino{"KnightInterposes", "4q3/8/8/8/8/8/3N4/4K3", branco, "d2", "e4", 0},
                      CasoPino{"DefendingOwnKingSquare", "4r3/8/8/8/8/5N2/8/4K3", branco, "f3", "e1", 0},
                      CasoPino{"BlackMirror", "4k3/4p3/8/8/8/8/8/4Q3", preto, "e7", "d6", 1}),
    nome_pino);

// monta sets the position, and init_tabuleiro2 plays one candidate move on the trial board.
// nao_zero lists each non-zero square as square:count.
TEST(Tabuleiro2, PinnedAttacksGoToTheirOwnMap) {
  monta("4r2k/8/8/8/8/8/4P3/4K3");
  init_tabuleiro2(8, 8, 8, 7);  // a Black king move; White's pawn stays pinned
  // The pinned e2 pawn's two captures are counted in N_A_bv instead of peao_b_ataca.
  EXPECT_EQ(nao_zero(tab2.N_A_bv), "d3:1 f3:1");
  EXPECT_EQ(nao_zero(tab2.peao_b_ataca), "");
  // A knight pinned by a queen: all six jumps held back.
  monta("7k/8/8/4q3/8/8/4N3/4K3");
  init_tabuleiro2(8, 8, 8, 7);
  // The knight's six jumps from e2 all land in N_A_bv with count 1.
  EXPECT_EQ(nao_zero(tab2.N_A_bv), "c1:1 c3:1 d4:1 f4:1 g1:1 g3:1");
  EXPECT_EQ(nao_zero(tab2.cavalo_b_ataca), "");
  // The next candidate starts from zero.
  init_tabuleiro2(5, 5, 4, 5);
  // The queen leaves the e-file on e5-d5, so nothing is pinned. The knight's c3 attack returns to
  // cavalo_b_ataca instead of keeping the previous call's pinned counts.
  EXPECT_EQ(nao_zero(tab2.N_A_bv), "");
  EXPECT_EQ(em(tab2.cavalo_b_ataca, "c3"), 1);
}

TEST(Tabuleiro2, MovePlayedWithCastlingEnPassantPromotion) {
  monta("r3k3/1P6/8/8/3Pp3/8/8/R3K2R");
  // matriz is indexed [file][rank] from 1, so [6][1] is f1.
  tab.matriz[6][1] = -cavalo;  // anything on f1 is overwritten by the rook
  // e1 to g1 moves the king two files, so the h1 rook is moved to f1 too.
  init_tabuleiro2(5, 1, 7, 1);
  EXPECT_EQ(em(tab2.matriz, "g1"), rei);
  EXPECT_EQ(em(tab2.matriz, "f1"), torre);
  EXPECT_EQ(em(tab2.matriz, "h1"), livre);
  // A one-file king step is not castling, and the rook stays on h1.
  init_tabuleiro2(5, 1, 6, 1);
  EXPECT_EQ(em(tab2.matriz, "h1"), torre);

  // With pbd set, e4xd3 is played as en passant and the d4 pawn is removed. With pbd 0 it is a
  // plain diagonal move and d4 keeps its pawn.
  pbd = 1;
  init_tabuleiro2(5, 4, 4, 3);
  EXPECT_EQ(em(tab2.matriz, "d3"), -peao);
  EXPECT_EQ(em(tab2.matriz, "d4"), livre);
  EXPECT_EQ(em(tab2.matriz, "e4"), livre);
  EXPECT_EQ(pbd, 1);  // the trial board writes no game flag
  pbd = 0;
  init_tabuleiro2(5, 4, 4, 3);
  EXPECT_EQ(em(tab2.matriz, "d4"), peao);

  init_tabuleiro2(2, 7, 1, 8);  // capture-promotion, whatever PRs and PRe say
  EXPECT_EQ(em(tab2.matriz, "a8"), dama);
}

TEST(Tabuleiro2, SameCountsAsRootWithoutPins) {
  // The trial board after h2-h3 against the root board of the position after it.
  monta("r1bqk2r/ppp2ppp/2np1n2/2b1p3/2B1P3/2NP1N1P/PPP2PP1/R1BQK2R");
  // The root board of the position after h2-h3 is copied before tab is overwritten with the
  // position before it.
  const tabuleiro raiz = tab;
  monta("r1bqk2r/ppp2ppp/2np1n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R");
  init_tabuleiro2(8, 2, 8, 3);
  // The two member-pointer lists pair up by index, root map k against trial map k. Their order
  // must match.
  Matriz tabuleiro::*r[] = {&tabuleiro::peao_b_ataca, &tabuleiro::bispo_b_ataca, &tabuleiro::cavalo_b_ataca,
                            &tabuleiro::torre_b_ataca, &tabuleiro::dama_b_ataca,  &tabuleiro::rei_b_ataca,
                            &tabuleiro::N_A_b,         &tabuleiro::peao_p_ataca,  &tabuleiro::N_A_p};
  Matriz tabuleiro2::*t[] = {&tabuleiro2::peao_b_ataca, &tabuleiro2::bispo_b_ataca, &tabuleiro2::cavalo_b_ataca,
                             &tabuleiro2::torre_b_ataca, &tabuleiro2::dama_b_ataca,  &tabuleiro2::rei_b_ataca,
                             &tabuleiro2::N_A_b,         &tabuleiro2::peao_p_ataca,  &tabuleiro2::N_A_p};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(nao_zero(tab2.*t[k]), nao_zero(raiz.*r[k])) << k;
  // No White or Black piece is pinned here, so both pinned-attack maps stay empty.
  EXPECT_EQ(nao_zero(tab2.N_A_bv), "");
  EXPECT_EQ(nao_zero(tab2.N_A_pv), "");
}

}  // namespace
}  // namespace engine10::teste
