#include "board/ataques.hpp"
#include "board/tabuleiro.hpp"

namespace engine10 {

namespace {

Matriz* const mapas_tab[] = {&tab.peao_b_ataca, &tab.bispo_b_ataca, &tab.cavalo_b_ataca, &tab.torre_b_ataca,
                             &tab.dama_b_ataca, &tab.rei_b_ataca,   &tab.N_A_b,          &tab.peao_p_ataca,
                             &tab.bispo_p_ataca, &tab.cavalo_p_ataca, &tab.torre_p_ataca, &tab.dama_p_ataca,
                             &tab.rei_p_ataca,  &tab.N_A_p};

// Promotion piece of a letter of the opponent's move text.
real promovida(char letra) {
  switch (letra) {
    case 'q': return dama;
    case 'r': return torre;
    case 'n': return cavalo;
    case 'b': return bispo;
    default: return 0;
  }
}

}  // namespace

void init_tabuleiro() {
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j)
      for (Matriz* m : mapas_tab) (*m)[i][j] = 0;
  Matriz& m = tab.matriz;

  // Moved flags; none is ever cleared here.
  if (m[a][b] == rei) R_b_jm = 1;
  if (m[a][b] == -rei) R_p_jm = 1;
  if (m[a][b] == torre && a == 1) T_b_a_jm = 1;
  if (m[a][b] == torre && a == 8) T_b_h_jm = 1;
  if (m[a][b] == -torre && a == 1) T_p_a_jm = 1;
  if (m[a][b] == -torre && a == 8) T_p_h_jm = 1;
  // A move onto or off a corner ends castling on that wing for good: the rook
  // that stood there has moved or been taken, and another rook arriving there
  // later gives no castling right.
  auto canto = [&](int f, int r) { return (a == f && b == r) || (c == f && d == r); };
  if (canto(1, 1)) T_b_a_jm = 1;
  if (canto(8, 1)) T_b_h_jm = 1;
  if (canto(1, 8)) T_p_a_jm = 1;
  if (canto(8, 8)) T_p_h_jm = 1;

  // Castling rook; the king moves with the ordinary move below.
  for (Cor s : {branco, preto}) {
    const int fila = s == branco ? 1 : 8;
    if (m[a][b] == s * rei && a == 5 && b == fila) {
      if (c == 3) m[4][fila] = s * torre, m[1][fila] = livre;
      if (c == 7) m[6][fila] = s * torre, m[8][fila] = livre;
    }
  }

  // En passant, Black first.
  for (Cor s : {preto, branco}) {
    const int destino = s == branco ? 6 : 3;
    for (int F = 1; F <= 8; ++F)
      if (m[a][b] == s * peao && c == F && d == destino && duplo(-s, F) == 1) {
        m[a][b] = livre;
        m[F][destino - s] = livre;
        m[F][destino] = s * peao;
        pp = 1;
        duplo(-s, F) = 0;
      }
  }

  // Double-step flags: only a pawn that has just made its two-square step.
  for (int F = 1; F <= 8; ++F) duplo(branco, F) = duplo(preto, F) = 0;
  if (m[a][b] == peao && b == 2 && d == 4) duplo(branco, a) = 1;
  if (m[a][b] == -peao && b == 7 && d == 5) duplo(preto, a) = 1;

  if (pp == 0) {
    m[c][d] = m[a][b];
    m[a][b] = livre;
  }

  // Promotion: the engine's own is always a queen and is marked for the move
  // text; the opponent's follows the letter of its move.
  if (PRs == 'q' && PRe == '0') {
    if (m[c][d] == peao && d == 8) m[c][d] = dama, PR = 'q';
    if (m[c][d] == -peao && d == 1) m[c][d] = -dama, PR = 'q';
  }
  if (PRs == '0' && promovida(PRe) != 0) {
    if (m[c][d] == peao && d == 8) m[c][d] = promovida(PRe);
    if (m[c][d] == -peao && d == 1) m[c][d] = -promovida(PRe);
  }

  mapas_ataque_tab();
  mapas_atracao(preto);
  tabelas_posix(branco);
  mapas_atracao(branco);
  tabelas_posix(preto);

  X = 1;
  E = -10;
  PRe = '0';
  pp = 0;
}

}  // namespace engine10
