/*
 * Builds the trial board tab2 for one candidate move and provides a pin test on the scratch board
 * tab3. init_tabuleiro2 copies the root board tab and zeroes the sixteen tab2 attack maps. It then
 * applies castling's rook step, en passant or the plain move, promotes a pawn on its last rank to
 * a queen, and builds the attack maps last. posix_vazias works on its own copy, so tab2 stays as
 * built.
 */
#include "trial/tabuleiro2.hpp"

#include "board/ataques.hpp"

namespace engine10 {

namespace {

// The maps that init_tabuleiro2 zeroes on every index from 0 to 8 before each trial.
Matriz* const membros_tab2[] = {&tab2.peao_p_ataca, &tab2.bispo_p_ataca, &tab2.cavalo_p_ataca, &tab2.torre_p_ataca,
                                &tab2.dama_p_ataca,  &tab2.rei_p_ataca,   &tab2.peao_b_ataca,   &tab2.bispo_b_ataca,
                                &tab2.cavalo_b_ataca, &tab2.torre_b_ataca, &tab2.dama_b_ataca, &tab2.rei_b_ataca,
                                &tab2.N_A_p,          &tab2.N_A_b,         &tab2.N_A_pv,         &tab2.N_A_bv};

}  // namespace

void init_tabuleiro2(int xi, int yi, int xf, int yf) {
  for (int x = 0; x <= 8; ++x)
    for (int y = 0; y <= 8; ++y) {
      tab2.matriz[x][y] = tab.matriz[x][y];
      for (Matriz* m : membros_tab2) (*m)[x][y] = 0;
    }
  Matriz& m = tab2.matriz;

  // Castling: the king's own step is the ordinary move below.
  for (Cor s : {branco, preto}) {
    const int fila = s == branco ? 1 : 8;
    // Only a king on file 5 of its home rank going to file 3 or 7 moves a rook, from file 1 to 4
    // or from 8 to 6.
    if (m[xi][yi] == s * rei && xi == 5 && yi == fila) {
      if (xf == 3) m[4][fila] = s * torre, m[1][fila] = livre;
      if (xf == 7) m[6][fila] = s * torre, m[8][fila] = livre;
    }
  }

  // En passant, the Black rules first; the captured pawn leaves the board.
  bool en_passant = false;
  for (Cor s : {preto, branco}) {
    const int destino = s == branco ? 6 : 3;  // rank the capturing pawn lands on
    for (int F = 1; F <= 8; ++F)
      if (m[xi][yi] == s * peao && xf == F && yf == destino && duplo(-s, F) == 1) {
        m[xi][yi] = livre;
        m[F][destino - s] = livre;
        m[F][destino] = s * peao;
        en_passant = true;
      }
  }

  // En passant has already placed the pawn, so the plain step is skipped.
  if (!en_passant) {
    m[xf][yf] = m[xi][yi];
    m[xi][yi] = livre;
  }

  // Promotion always gives a queen.
  if (m[xf][yf] == peao && yf == 8) m[xf][yf] = dama;
  if (m[xf][yf] == -peao && yf == 1) m[xf][yf] = -dama;

  // Built last so the maps see castling, en passant and promotion.
  mapas_ataque_tab2();
}

void posix_vazias(Cor cor, int xi1, int yi1, int xf1, int yf1) {
  posix_v = 0;
  flag avistado = 0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) tab3[x][y] = tab2.matriz[x][y];
  // tab3 takes squares 1..8 of tab2, then plays the pawn or knight step under test.
  tab3[xf1][yf1] = tab3[xi1][yi1];
  tab3[xi1][yi1] = livre;

  static constexpr int linhas[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      if (tab3[x][y] != cor * rei) continue;
      for (auto& l : linhas)
        for (int u = x + l[0], v = y + l[1]; no_tabuleiro(u, v); u += l[0], v += l[1]) {
          const real k = tab3[u][v];
          if (k == -cor * torre || k == -cor * dama) avistado = 1;
          if (k != livre && k != cor * rei) break;
        }
    }
  // A sighting on any one line is enough.
  posix_v = avistado;
}

void posix_vazias_b(int xi1, int yi1, int xf1, int yf1) { posix_vazias(branco, xi1, yi1, xf1, yf1); }
void posix_vazias_p(int xi1, int yi1, int xf1, int yf1) { posix_vazias(preto, xi1, yi1, xf1, yf1); }

}  // namespace engine10
