// Move text in and out and the reading positions o..r.
#include <gtest/gtest.h>

#include <sstream>

#include "posicao.hpp"
#include "uci/driver.hpp"

namespace engine10::teste {
namespace {

class Texto : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_estado();
    lista_jogo = "position startpos moves";
    entrada = &linhas;
    saida = &escrito;
  }
  void TearDown() override {
    entrada = &std::cin;
    saida = &std::cout;
  }
  std::istringstream linhas;
  std::ostringstream escrito;
};

TEST_F(Texto, BestmoveTextAndPositions) {
  a = 7, b = 1, c = 6, d = 3;
  convert_0000_to_a1a2();
  EXPECT_STREQ(out, "bestmove g1f3");
  EXPECT_EQ(o, 29);
  EXPECT_EQ(r, 32);
  PR = 'q';
  a = 5, b = 7, c = 5, d = 8;
  convert_0000_to_a1a2();
  EXPECT_STREQ(out, "bestmove e7e8q");
  EXPECT_EQ(o, 35);
  EXPECT_EQ(PR, '0');
  EXPECT_EQ(PRs, '0');
  a = 4, b = 2, c = 4, d = 4;
  convert_0000_to_a1a2();
  EXPECT_STREQ(out, "bestmove d2d4");
  EXPECT_EQ(lista_jogo, "position startpos moves g1f3 e7e8q d2d4");
}

TEST_F(Texto, ReadsTheNewestMoveAndAnswersIsready) {
  linhas.str(
      "go wtime 1000\r\n"
      "isready\n"
      "position fen 8/8/8/8/8/8/8/8 w - - 0 1\n"
      "position startpos moves e2e4 e7e5\n");
  o = 29, p = 30, q = 31, r = 32;
  lista_jogo = "position startpos moves e2e4";
  convert_a1a2_to_0000();
  EXPECT_EQ(leitura, Leitura::jogada);
  EXPECT_EQ(escrito.str(), "readyok\n");
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(c, 5);
  EXPECT_EQ(d, 5);
  EXPECT_EQ(o, 34);
  EXPECT_EQ(PRe, 'q');  // a move without a letter carries a queen promotion
  EXPECT_EQ(lista_jogo, "position startpos moves e2e4 e7e5");
}

// Only a line that holds the game so far and exactly the opponent's next move
// continues the game; any other line that would start a game ends the wait
// and stays in `in` for the line loop; the rest is dropped.
TEST_F(Texto, PositionLinesThatDoNotContinueTheGame) {
  struct Caso {
    const char* linha;
    Leitura esperada;
  } casos[] = {
      {"position startpos moves e2e4 e7e5 g1f3 b8c6", Leitura::jogada},
      {"position startpos moves e2e4 e7e5 g1f3 b8c6   ", Leitura::jogada},
      {"position startpos moves e2e4 e7e5 g1f3 b7b8n", Leitura::jogada},
      {"position startpos moves e2e4 e7e5 g1f3", Leitura::outra_posicao},                 // the same position again
      {"position startpos moves e2e4 e7e5", Leitura::outra_posicao},                      // a takeback
      {"position startpos moves e2e4", Leitura::outra_posicao},                           // a takeback
      {"position startpos moves d2d4 e7e5 g1f3 b8c6", Leitura::outra_posicao},            // another game
      {"position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4", Leitura::outra_posicao},       // two moves ahead
      {"position startpos moves e2e4 e7e5 g1f3 b8c6 x", Leitura::outra_posicao},          // more text after the move
      {"position startpos moves e2e4 e7e5 g1f3b8c6", Leitura::outra_posicao},
      {"position startpos", Leitura::outra_posicao},
      {"position startpos moves", Leitura::outra_posicao},
      {"position startpos moves e2e4 e7e5 g1f3 b8c", Leitura::outra_posicao},             // a cut move
      {"position startpos moves e2", Leitura::fim},                                       // these start no game
      {"position startpos ", Leitura::fim},
      {"position fen 8/8/8/8/8/8/8/8 w - - 0 1", Leitura::fim},
  };
  for (const Caso& c : casos) {
    linhas.clear();
    linhas.str(std::string(c.linha) + "\n");
    lista_jogo = "position startpos moves e2e4 e7e5 g1f3";
    o = 39, p = 40, q = 41, r = 42;
    convert_a1a2_to_0000();
    EXPECT_EQ(leitura, c.esperada) << c.linha;
    if (c.esperada == Leitura::outra_posicao) {
      EXPECT_EQ(in, c.linha);
      EXPECT_EQ(o, 39) << c.linha;
      EXPECT_EQ(lista_jogo, "position startpos moves e2e4 e7e5 g1f3") << c.linha;
    }
  }
}

TEST_F(Texto, PromotionLetterAdvancesBySix) {
  for (char letra : {'q', 'r', 'b', 'n'}) {
    linhas.clear();
    linhas.str(std::string("position startpos moves a2a1") + letra + "\n");
    o = 24, p = 25, q = 26, r = 27;
    lista_jogo = "position startpos moves";
    PRe = '0';
    convert_a1a2_to_0000();
    EXPECT_EQ(PRe, letra);
    EXPECT_EQ(o, 30);
  }
}

// The opponent's pawn reaching its last rank without a letter becomes a queen
// (a pawn left on the last rank would corrupt the game); a move without a
// letter that is no promotion is played as it is.
TEST_F(Texto, OpponentsBarePromotionIsAQueen) {
  struct Caso {
    const char* fen;
    const char* linha;
    const char* alvo;
    real esperado;
  } casos[] = {
      {"4k3/P7/8/8/8/8/8/4K3", "position startpos moves a7a8\n", "a8", dama},
      {"4k3/P7/8/8/8/8/8/4K3", "position startpos moves a7a8n\n", "a8", cavalo},
      {"4k3/8/8/8/8/8/8/R3K3", "position startpos moves a1a8\n", "a8", torre},
  };
  for (const Caso& c : casos) {
    monta(c.fen);
    linhas.clear();
    linhas.str(c.linha);
    o = 24, p = 25, q = 26, r = 27;
    lista_jogo = "position startpos moves";
    convert_a1a2_to_0000();
    ASSERT_EQ(leitura, Leitura::jogada) << c.linha;
    init_tabuleiro();
    EXPECT_EQ(em(tab.matriz, c.alvo), c.esperado) << c.linha;
    EXPECT_EQ(PRe, '0');
    EXPECT_EQ(PR, '0');  // the opponent's promotion is not the engine's move text
  }
}

TEST_F(Texto, MalformedMovesAreNotTaken) {
  // A move cut by the end of the line, or with characters outside a-h / 1-8,
  // is dropped; the reader ends at the end of input without a move.
  linhas.str(
      "position startpos moves e2e\n"
      "position startpos moves e2e9\n"
      "position startpos moves i2e4\n");
  a = b = c = d = 0;
  convert_a1a2_to_0000();
  EXPECT_EQ(leitura, Leitura::fim);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(o, 24);
}

TEST_F(Texto, UcinewgameAndQuitEndTheWait) {
  linhas.str("ucinewgame\n");
  convert_a1a2_to_0000();
  EXPECT_EQ(leitura, Leitura::novo_jogo);
  linhas.clear();
  linhas.str("quit\n");
  convert_a1a2_to_0000();
  EXPECT_EQ(leitura, Leitura::fim);
}

TEST_F(Texto, CharacterAccessStaysInTheLine) {
  in = "position startpos";
  EXPECT_EQ(engine10::em(18), 0);
  EXPECT_EQ(engine10::em(-1), 0);
  EXPECT_FALSE(linha_de_jogadas());
  in = "position startpos moves";
  EXPECT_TRUE(linha_de_jogadas());
}

}  // namespace
}  // namespace engine10::teste
