// Games that start from a move list: the program replays the list, plays the
// side to move and follows the game over the position lines that come after.
// Every move it plays is checked with the tests' own move generator.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "chess.hpp"
#include "posicao.hpp"
#include "uci/driver.hpp"

namespace engine10::teste {
namespace {

std::string lista(const std::vector<std::string>& jogadas) {
  if (jogadas.empty()) return "position startpos";
  std::string s = "position startpos moves";
  for (const std::string& m : jogadas) s += ' ' + m;
  return s;
}

// An opponent on the program's input. The first line it hands over is the
// opening; before every further line it takes the program's new output, which
// must be one bestmove line with a legal move, plays that move and a random
// legal reply, and hands over the position line of the whole game. Input ends
// after the given number of replies, at the end of the game, or at a fault
// (recorded in `falha`).
class Adversario : public std::streambuf {
 public:
  Adversario(const std::ostringstream& saida, std::vector<std::string> abertura, unsigned semente, int respostas)
      : saida_(saida), jogadas_(std::move(abertura)), sorte_(semente), respostas_(respostas) {
    for (const std::string& m : jogadas_) posicao_.play(m, true);
  }

  std::string falha;
  int lances_do_programa = 0;

 protected:
  int_type underflow() override {
    if (!proxima_linha()) return traits_type::eof();
    setg(linha_.data(), linha_.data(), linha_.data() + linha_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  bool proxima_linha() {
    if (!inicio_) {
      inicio_ = true;
      linha_ = lista(jogadas_) + '\n';
      return true;
    }
    if (!falha.empty()) return false;
    const std::string novo = saida_.str().substr(lido_);
    lido_ += novo.size();
    const std::string depois = " after " + lista(jogadas_);
    if (novo.rfind("bestmove ", 0) != 0 || novo.back() != '\n' || novo.find('\n') != novo.size() - 1) {
      falha = "output \"" + novo + "\"" + depois;
      return false;
    }
    const std::string lance = novo.substr(9, novo.size() - 10);
    if (lance == "0000") {
      if (!posicao_.legal_moves().empty()) falha = "bestmove 0000 with legal moves" + depois;
      return false;
    }
    if (!posicao_.play(lance)) {
      falha = "illegal " + lance + depois;
      return false;
    }
    ++lances_do_programa;
    jogadas_.push_back(lance);
    const std::vector<testsupport::Move> respostas = posicao_.legal_moves();
    if (respostas.empty() || respostas_-- == 0) return false;
    const testsupport::Move m = respostas[sorte_() % respostas.size()];
    posicao_.play(m);
    jogadas_.push_back(m.uci());
    linha_ = lista(jogadas_) + '\n';
    return true;
  }

  const std::ostringstream& saida_;
  std::vector<std::string> jogadas_;
  testsupport::Position posicao_;
  std::mt19937 sorte_;
  int respostas_;
  bool inicio_ = false;
  std::string linha_;
  std::size_t lido_ = 0;
};

class PartidaDeLista : public ::testing::Test {
 protected:
  void TearDown() override {
    entrada = &std::cin;
    saida = &std::cout;
  }
  // Runs the program on fixed input lines and returns what it printed.
  std::string executa(const std::string& linhas) {
    std::istringstream e(linhas);
    std::ostringstream s;
    entrada = &e;
    saida = &s;
    EXPECT_EQ(principal(), 0);
    return s.str();
  }
  // Plays a game against the opponent above from the given opening.
  void joga(const std::vector<std::string>& abertura, unsigned semente, int respostas) {
    std::ostringstream s;
    Adversario adversario(s, abertura, semente, respostas);
    std::istream e(&adversario);
    entrada = &e;
    saida = &s;
    EXPECT_EQ(principal(), 0);
    EXPECT_EQ(adversario.falha, "") << "seed " << semente;
    EXPECT_GE(adversario.lances_do_programa, 1) << lista(abertura);
  }
};

// The first answer of a fresh program is a legal move of the side to move;
// the replay stops at the first move that does not decode or is cut by the
// end of the line, and o..r are left right after the engine's own move.
TEST_F(PartidaDeLista, FirstAnswerIsForTheSideToMove) {
  struct Caso {
    const char* lances;   // the moves of the line
    const char* validos;  // the moves the replay must take
  };
  const Caso casos[] = {
      {"e2e4 e7e5", "e2e4 e7e5"},
      {"e2e4 e7e5 g1f3", "e2e4 e7e5 g1f3"},
      {"e2e4 e7e5 g1f3 b8c6 f1c4 f8c5", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5"},
      // Castling, en passant, check and a bare promotion in the list.
      {"e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1"},
      {"e2e4 g8f6 e4e5 d7d5 e5d6 e7d6 f1b5 c7c6", "e2e4 g8f6 e4e5 d7d5 e5d6 e7d6 f1b5 c7c6"},
      {"e2e4 f7f6 d1h5", "e2e4 f7f6 d1h5"},
      {"d2d4 e7e6 d4d5 e6d5 e2e4 d5e4 b1c3 e4e3 c3b5 e3f2 e1e2 f2g1",
       "d2d4 e7e6 d4d5 e6d5 e2e4 d5e4 b1c3 e4e3 c3b5 e3f2 e1e2 f2g1"},
      // The king must not castle into check nor step into an attack: the
      // root board's attack maps describe the position from the first search.
      {"f2f3 f7f5 g1h3 g8h6 b1a3 c7c6 c2c3 a7a5 e2e4 d8b6 f1c4 g7g6",
       "f2f3 f7f5 g1h3 g8h6 b1a3 c7c6 c2c3 a7a5 e2e4 d8b6 f1c4 g7g6"},
      {"c2c4 d7d5 b1c3 b8d7 d2d3 g7g6 c3d5 d7b6 d5b6 d8d4 g1f3 f7f5 h1g1 d4d3 c1g5 d3d6 g5f6 d6b6 f6e7 g8e7 d1a4 "
       "e8d8 a1d1",
       "c2c4 d7d5 b1c3 b8d7 d2d3 g7g6 c3d5 d7b6 d5b6 d8d4 g1f3 f7f5 h1g1 d4d3 c1g5 d3d6 g5f6 d6b6 f6e7 g8e7 d1a4 "
       "e8d8 a1d1"},
      // The replay stops at a move that does not decode or is cut by the end.
      {"e2e4 e7e5 xxxx g1f3", "e2e4 e7e5"},
      {"e2e4 e7e5 g1f", "e2e4 e7e5"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.lances);
    testsupport::Position posicao;
    int tomados = 0;
    std::istringstream validos(caso.validos);
    for (std::string m; validos >> m; ++tomados) ASSERT_TRUE(posicao.play(m, true)) << m;
    const std::string saida = executa(std::string("position startpos moves ") + caso.lances + "\n");
    ASSERT_EQ(saida.rfind("bestmove ", 0), 0u) << saida;
    const std::string lance = saida.substr(9, saida.size() - 10);
    EXPECT_TRUE(posicao.play(lance)) << lance;
    // Past the replayed moves and the engine's answer.
    EXPECT_EQ(o, 24 + 5 * tomados + 5);
    EXPECT_EQ(r, o + 3);
  }
}

// A pawn move to the last rank is a queen without a letter and the lettered
// piece with one; the letter is stepped over.
TEST_F(PartidaDeLista, PromotionsInTheList) {
  const std::string antes = "position startpos moves h2h4 g7g5 h4g5 h7h6 g5h6 f8g7 h6g7 g8f6 ";
  struct Caso {
    const char* promocao;
    real peca;
    int o_final;
  };
  for (const Caso& caso : {Caso{"g7h8", dama, 69 + 5}, Caso{"g7h8n", cavalo, 70 + 5}, Caso{"g7h8r", torre, 70 + 5}}) {
    SCOPED_TRACE(caso.promocao);
    const std::string saida = executa(antes + caso.promocao + "\n");
    // Black cannot reach h8 in one move here, so the piece is still there.
    EXPECT_EQ(em(tab.matriz, "h8"), caso.peca);
    EXPECT_EQ(o, caso.o_final);
    testsupport::Position posicao;
    std::istringstream lances(antes.substr(24) + caso.promocao);
    for (std::string m; lances >> m;) ASSERT_TRUE(posicao.play(m, true)) << m;
    EXPECT_TRUE(posicao.play(saida.substr(9, saida.size() - 10))) << saida;
  }
}

// A list of exactly one move, or none, starts the game as before: Black's
// first reply, White's first move.
TEST_F(PartidaDeLista, ShortListsAsBefore) {
  EXPECT_EQ(executa("position startpos moves e2e4\n"), "bestmove g8f6\n");
  EXPECT_EQ(o, 34);
  EXPECT_EQ(executa("position startpos moves\n"), "bestmove e2e4\n");
  EXPECT_EQ(executa("position startpos\n"), "bestmove e2e4\n");
  EXPECT_EQ(o, 29);
}

// Whole games from random openings of both parities: every move the program
// plays, from its first answer on, is legal in the real game.
TEST_F(PartidaDeLista, GamesFromRandomOpeningsStayLegal) {
  std::mt19937 sorte(2024);
  for (int jogo = 0; jogo < 40; ++jogo) {
    testsupport::Position posicao;
    std::vector<std::string> abertura;
    const int plies = jogo % 2 == 0 ? 2 + int(sorte() % 15) * 2 : 3 + int(sorte() % 15) * 2;
    for (int k = 0; k < plies; ++k) {
      const std::vector<testsupport::Move> lances = posicao.legal_moves();
      if (lances.empty()) break;
      const testsupport::Move m = lances[sorte() % lances.size()];
      posicao.play(m);
      abertura.push_back(m.uci());
    }
    if (posicao.legal_moves().empty()) continue;
    SCOPED_TRACE(lista(abertura));
    joga(abertura, 100 + jogo, 30);
  }
}

}  // namespace
}  // namespace engine10::teste
