#include "board/ataques.hpp"

#include "trial/tabuleiro2.hpp"

namespace engine10 {

namespace {

// One ray of a sliding piece of colour `s` from (e, f) with step (df, dr).
// Every square reached is counted in the piece's map and the side's attacker
// count. The ray passes empty squares, own pieces of its own kind and the enemy
// king. An own `gatilho` piece (the queen behind a bishop or rook; the bishop or
// rook behind a queen) starts an x-ray scan that passes empty squares, own
// `linha` pieces (bishop on a diagonal, rook on a line), own queens and the enemy
// king, adding to the attacker count alone. On a forward diagonal an own pawn
// also lends the square beyond it (its capture square), in ray and scan alike.
template <class Board>
void raio(const Board& t, Matriz& mapa, Matriz& N_A, Cor s, int e, int f, int df, int dr, real proprio,
          real gatilho, real linha) {
  const bool regra_peao = df != 0 && dr == s;
  int u = e + df, v = f + dr;
  while (no_tabuleiro(u, v)) {
    mapa[u][v] += 1;
    N_A[u][v] += 1;
    const real m = t.matriz[u][v];
    if (regra_peao && m == s * peao && no_tabuleiro(u + df, v + dr)) {
      mapa[u + df][v + dr] += 1;
      N_A[u + df][v + dr] += 1;
    }
    if (m == s * gatilho) {
      int x = u + df, y = v + dr;
      while (no_tabuleiro(x, y)) {
        N_A[x][y] += 1;
        const real k = t.matriz[x][y];
        if (regra_peao && k == s * peao && no_tabuleiro(x + df, y + dr)) N_A[x + df][y + dr] += 1;
        if (!(k == livre || k == s * linha || k == s * dama || k == -s * rei)) break;
        x += df, y += dr;
      }
    }
    if (!(m == livre || m == s * proprio || m == -s * rei)) break;
    u += df, v += dr;
  }
}

// Diagonal steps in the order a side walks them: forward toward file h,
// backward toward file h, forward toward file a, backward toward file a.
void diagonais(int (&dir)[4][2], Cor s) {
  const int base[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (int k = 0; k < 4; ++k) dir[k][0] = base[k][0], dir[k][1] = base[k][1] * s;
}
constexpr int retas[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

template <class Board>
void passo_bispo(Board& t, Cor s, int e, int f) {
  Ataques at = ataques(t, s);
  int dir[4][2];
  diagonais(dir, s);
  for (auto& k : dir) raio(t, at.bispo, at.N_A, s, e, f, k[0], k[1], bispo, dama, bispo);
}

template <class Board>
void passo_torre(Board& t, Cor s, int e, int f) {
  Ataques at = ataques(t, s);
  for (auto& k : retas) raio(t, at.torre, at.N_A, s, e, f, k[0], k[1], torre, dama, torre);
}

template <class Board>
void passo_dama(Board& t, Cor s, int e, int f) {
  Ataques at = ataques(t, s);
  int dir[4][2];
  diagonais(dir, s);
  for (auto& k : dir) raio(t, at.dama, at.N_A, s, e, f, k[0], k[1], dama, bispo, bispo);
  for (auto& k : retas) raio(t, at.dama, at.N_A, s, e, f, k[0], k[1], dama, torre, torre);
}

template <class Board>
void passo_rei(Board& t, Cor s, int e, int f) {
  Ataques at = ataques(t, s);
  for (auto& k : vizinho_rei) {
    const int u = e + k[0], v = f + k[1];
    if (!no_tabuleiro(u, v)) continue;
    at.rei[u][v] += 1;
    at.N_A[u][v] += 1;
  }
}

// A pawn or knight attack of colour `s` from (e, f) on (u, v). On the trial
// board it first passes the pin test; a pinned attack is counted apart.
template <class Board, bool com_pino>
void conta_salto(Board& t, Matriz& mapa, Cor s, int e, int f, int u, int v) {
  if constexpr (com_pino) {
    posix_vazias(s, e, f, u, v);
    if (posix_v != 0) {
      pinados(s)[u][v] += 1;
      return;
    }
  }
  mapa[u][v] += 1;
  ataques(t, s).N_A[u][v] += 1;
}

template <class Board, bool com_pino>
void passo_peao(Board& t, Cor s, int e, int f) {
  Matriz& mapa = ataques(t, s).peao;
  const int v = f + s;
  if (v < 1 || v > 8) return;
  if (e <= 7) conta_salto<Board, com_pino>(t, mapa, s, e, f, e + 1, v);
  if (e >= 2) conta_salto<Board, com_pino>(t, mapa, s, e, f, e - 1, v);
}

template <class Board, bool com_pino>
void passo_cavalo(Board& t, Cor s, int e, int f) {
  Matriz& mapa = ataques(t, s).cavalo;
  for (auto& k : salto_cavalo) {
    const int u = e + k[0], v = f + k[1];
    if (no_tabuleiro(u, v)) conta_salto<Board, com_pino>(t, mapa, s, e, f, u, v);
  }
}

// The board loop: files outer, ranks inner; each square tested against the
// codes in a fixed order (the White queen before the White king, the Black
// queen between the two kings).
template <class Board, bool com_pino>
void passagem(Board& t) {
  for (int e = 1; e <= 8; ++e)
    for (int f = 1; f <= 8; ++f) {
      const real m = t.matriz[e][f];
      if (m == peao) passo_peao<Board, com_pino>(t, branco, e, f);
      if (m == -peao) passo_peao<Board, com_pino>(t, preto, e, f);
      if (m == cavalo) passo_cavalo<Board, com_pino>(t, branco, e, f);
      if (m == -cavalo) passo_cavalo<Board, com_pino>(t, preto, e, f);
      if (m == bispo) passo_bispo(t, branco, e, f);
      if (m == -bispo) passo_bispo(t, preto, e, f);
      if (m == torre) passo_torre(t, branco, e, f);
      if (m == -torre) passo_torre(t, preto, e, f);
      if (m == dama) passo_dama(t, branco, e, f);
      if (m == rei) passo_rei(t, branco, e, f);
      if (m == -dama) passo_dama(t, preto, e, f);
      if (m == -rei) passo_rei(t, preto, e, f);
    }
}

}  // namespace

void mapas_ataque_tab() { passagem<tabuleiro, false>(tab); }
void mapas_ataque_tab2() { passagem<tabuleiro2, true>(tab2); }

}  // namespace engine10
