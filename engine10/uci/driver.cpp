#include "uci/driver.hpp"

#include <iostream>
#include <string>

#include "analysers/analise.hpp"
#include "board/tabuleiro.hpp"
#include "variant.hpp"

namespace engine10 {

std::istream* entrada = &std::cin;
std::ostream* saida = &std::cout;
Leitura leitura = Leitura::jogada;
std::string lista_jogo = "position startpos moves";

bool ler_linha() {
  if (!std::getline(*entrada, in)) return false;
  if (!in.empty() && in.back() == '\r') in.pop_back();
  return true;
}

char em(int pos) { return pos >= 0 && static_cast<std::size_t>(pos) < in.size() ? in[pos] : 0; }

bool linha_de_jogadas() { return em(0) == 'p' && em(9) == 's' && em(18) == 'm'; }

namespace {

void escreve(const char* linha) { *saida << linha << '\n'; }

bool coluna(char ch) { return ch >= 'a' && ch <= 'h'; }
bool fila(char ch) { return ch >= '1' && ch <= '8'; }

// A whole move of text at positions i..i+3, inside the line.
bool jogada_legivel(int i) { return coluna(em(i)) && fila(em(i + 1)) && coluna(em(i + 2)) && fila(em(i + 3)); }

bool letra_de_promocao(char ch) { return ch == 'q' || ch == 'r' || ch == 'b' || ch == 'n'; }

// "position startpos moves" with nothing after it but blanks.
bool sem_jogadas() { return in.compare(0, 23, "position startpos moves") == 0 && in.find_first_not_of(' ', 23) == std::string::npos; }

// A line that starts a game in the line loop: the start position, or a move
// list that begins with a whole move or is empty.
bool linha_de_partida() {
  return in == "position startpos" || (linha_de_jogadas() && (jogada_legivel(24) || sem_jogadas()));
}

// The line continues the game in progress with the opponent's next move: it
// holds the game's moves so far, exactly one whole move after them (with or
// without a promotion letter) and nothing else but blanks.
bool continua_jogo() {
  const std::size_t n = lista_jogo.size();
  if (in.size() <= n || in.compare(0, n, lista_jogo) != 0 || in[n] != ' ') return false;
  const int i = static_cast<int>(n) + 1;
  if (!jogada_legivel(i)) return false;
  const int fim = letra_de_promocao(em(i + 4)) ? i + 5 : i + 4;
  return in.find_first_not_of(' ', static_cast<std::size_t>(fim)) == std::string::npos;
}

// Takes the move at o..r into A..D and a..d.
void decodifica() {
  A = em(o), B = em(p), C = em(q), D = em(r);
  a = A - 'a' + 1, b = B - '0', c = C - 'a' + 1, d = D - '0';
}

void avanca(int k) { o += k, p += k, q += k, r += k; }

// Text of one coordinate: a value outside 1..8 leaves the character alone.
void texto(char& ch, int v, char primeiro) {
  if (v >= 1 && v <= 8) ch = static_cast<char>(primeiro + v - 1);
}

// Clears the trial board's maps and sets the root board's attraction maps to 1
// for a new game.
void limpa_novo_jogo() {
  Matriz* const um_tab[] = {&tab.pXr_p, &tab.bXr_p, &tab.cXr_p, &tab.tXr_p, &tab.dXr_p,
                            &tab.pXr_b, &tab.bXr_b, &tab.cXr_b, &tab.tXr_b, &tab.dXr_b};
  Matriz* const zero_tab2[] = {&tab2.peao_p_ataca, &tab2.bispo_p_ataca, &tab2.cavalo_p_ataca, &tab2.torre_p_ataca,
                               &tab2.dama_p_ataca, &tab2.rei_p_ataca,   &tab2.peao_b_ataca,   &tab2.bispo_b_ataca,
                               &tab2.cavalo_b_ataca, &tab2.torre_b_ataca, &tab2.dama_b_ataca, &tab2.rei_b_ataca,
                               &tab2.N_A_p,        &tab2.N_A_b,         &tab2.N_A_pv,         &tab2.N_A_bv};
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j) {
      for (Matriz* m : zero_tab2) (*m)[i][j] = 0;
      for (Matriz* m : um_tab) (*m)[i][j] = 1;
    }
}

// How a game left the game loop.
enum class Fim { reinicio, mil_turnos, outra_posicao, termina };

// The game loop: the engine's colour is fixed for the whole game.
Fim partida(Cor cor) {
  n = 0;
  while (n <= 999) {
    for (int i = 1; i <= 8; ++i)
      for (int j = 1; j <= 8; ++j) {
        const real m = tab.matriz[i][j];
        if (m == cor * peao) analise_peao(cor, i, j);
        if (m == cor * bispo) analise_bispo(cor, i, j);
        if (m == cor * cavalo) analise_cavalo(cor, i, j);
        if (m == cor * torre) analise_torre(cor, i, j);
        if (m == cor * dama) analise_dama(cor, i, j);
      }
    for (int i = 1; i <= 8; ++i)
      for (int j = 1; j <= 8; ++j)
        if (tab.matriz[i][j] == cor * rei) analise_rei(cor, i, j);

    if (X == 1) {  // no move: the game is over
      escreve("bestmove 0000");
      reset_estado();
      return Fim::reinicio;
    }
    init_tabuleiro();
    convert_0000_to_a1a2();
    escreve(out);

    convert_a1a2_to_0000();
    if (leitura == Leitura::fim) return Fim::termina;
    if (leitura == Leitura::novo_jogo || leitura == Leitura::outra_posicao) {
      reset_estado();
      return leitura == Leitura::novo_jogo ? Fim::reinicio : Fim::outra_posicao;
    }
    init_tabuleiro();
    ++n;
  }
  return Fim::mil_turnos;
}

// Takes the opponent's move at o..r: a promotion letter after it goes into
// PRe and is stepped over. A move without a letter carries "q", so a pawn that
// reaches its last rank without one becomes a queen instead of staying a pawn
// there (init_tabuleiro promotes only pawns on the last rank and clears PRe).
// The move's text joins the game's move list.
void le_jogada() {
  const char letra = em(r + 1);
  decodifica();
  lista_jogo += {' ', A, B, C, D};
  if (letra_de_promocao(letra)) {
    PRe = letra;
    lista_jogo += letra;
    avanca(6);
  } else {
    PRe = 'q';
    avanca(5);
  }
}

// A game from the start position and the moves of the line in `in` (none for
// "position startpos"). Every whole move of the list is played onto tab in
// order, so that a GUI may start the engine in the middle of a game. The engine then
// plays the side to move: Black after an odd number of moves, White after an
// even one. Only after this replay is the board prepared as at the start of a
// game of that colour: tab2 cleared, attraction maps of 1, the colour's own
// opening positional tables (the other colour keeps the tables of the last
// replayed move). The root board's attack maps are cleared too when at most
// one move was played, as a game from the start always had them; a game
// joined later keeps the maps of its position, since the king's own steps and
// castling are judged on them alone and cleared maps would let the king walk
// into check. o..r are left at the first move not yet read.
Fim inicia_partida() {
  o = 24, p = 25, q = 26, r = 27;
  lista_jogo = "position startpos moves";
  posicao_inicial(tab.matriz);
  int jogadas = 0;
  while (jogada_legivel(o)) {
    le_jogada();
    init_tabuleiro();
    ++jogadas;
  }
  const Cor cor = jogadas % 2 == 1 ? preto : branco;
  posicao_inicial(tab2.matriz);
  if (jogadas <= 1) limpa_mapas_ataque();
  limpa_novo_jogo();
  tabelas_posix_inicio(cor);
  const Fim fim = partida(cor);
  // After its 1000 turns only a game as White goes on with the line in `in`.
  return fim == Fim::mil_turnos && cor == preto ? Fim::reinicio : fim;
}

}  // namespace

void convert_0000_to_a1a2() {
  if (PR == '0') {
    texto(A, a, 'a'), texto(B, b, '1'), texto(C, c, 'a'), texto(D, d, '1');
    const char texto_jogada[] = {'b', 'e', 's', 't', 'm', 'o', 'v', 'e', ' ', A, B, C, D, 0};
    for (int k = 0; k < 14; ++k) out[k] = texto_jogada[k];
    avanca(5);
    lista_jogo += {' ', A, B, C, D};
    PRs = '0';
  }
  if (PR == 'q') {
    texto(A, a, 'a'), texto(B, b, '1'), texto(C, c, 'a'), texto(D, d, '1');
    const char texto_jogada[] = {'b', 'e', 's', 't', 'm', 'o', 'v', 'e', ' ', A, B, C, D, 'q'};
    for (int k = 0; k < 14; ++k) out[k] = texto_jogada[k];
    avanca(6);
    lista_jogo += {' ', A, B, C, D, 'q'};
    PR = PRs = '0';
  }
}

void convert_a1a2_to_0000() {
  while (true) {
    if (!ler_linha() || in == "quit") {
      leitura = Leitura::fim;
      return;
    }
    if (in == "isready") {
      escreve("readyok");
      continue;
    }
    if (in == "ucinewgame") {
      leitura = Leitura::novo_jogo;
      return;
    }
    if (continua_jogo()) {
      leitura = Leitura::jogada;
      le_jogada();
      return;
    }
    // A takeback, another game or the same position again: the game ends
    // and the line starts the next one, so the GUI gets its answer.
    if (linha_de_partida()) {
      leitura = Leitura::outra_posicao;
      return;
    }
  }
}

int principal() {
  *saida << std::unitbuf;
  reset_estado();
  // The line still in `in` starts the next game, without reading: the line
  // that ended a game in progress, or after 1000 turns the opponent's last
  // position line.
  bool proxima = false;
  while (true) {
    if (!proxima) {
      if (!ler_linha()) return 0;
      if (in == "uci") {
        *saida << "id name Ostrel 1.0 " << nome_variante << '\n';
        escreve("id author Velmirath");
        escreve("uciok");
      }
      if (in == "isready") escreve("readyok");
      if (in == "quit") return 0;
    }
    proxima = false;
    // A list that does not begin with a whole move starts no game, unless it is empty.
    if (!linha_de_partida()) continue;
    const Fim fim = inicia_partida();
    if (fim == Fim::termina) return 0;
    proxima = fim == Fim::mil_turnos || fim == Fim::outra_posicao;
  }
}

}  // namespace engine10
