#include "board/ataques.hpp"
#include "board/tabuleiro.hpp"

namespace engine10 {

void mapas_atracao(Cor rei_cor) {
  // The king of colour `rei_cor` is the target; the maps rate the squares for
  // the pieces of the other side, whose pawns attack it from rank ky - rei_cor.
  const Cor lado = -rei_cor;
  int& ki = rei_cor == preto ? rpi : rbi;
  int& kj = rei_cor == preto ? rpj : rbj;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j)
      if (tab.matriz[i][j] == rei_cor * rei) ki = i, kj = j;

  Matriz& mp = rei_cor == preto ? tab.pXr_p : tab.pXr_b;
  Matriz& mc = rei_cor == preto ? tab.cXr_p : tab.cXr_b;
  Matriz& mb = rei_cor == preto ? tab.bXr_p : tab.bXr_b;
  Matriz& mt = rei_cor == preto ? tab.tXr_p : tab.tXr_b;
  Matriz& md = rei_cor == preto ? tab.dXr_p : tab.dXr_b;
  const Ataques at = ataques(tab, lado);

  for (int x = 0; x <= 8; ++x)
    for (int y = 0; y <= 8; ++y) {
      const int dx = x - ki, dy = y - kj;
      const real base = 100 / (dx * dx + dy * dy + 2);
      mp[x][y] = mc[x][y] = mb[x][y] = mt[x][y] = md[x][y] = base;
    }

  auto reforco = [&](Matriz& mapa, int u, int v, real K) {
    mapa[u][v] = mapa[u][v] * K * (at.peao[u][v] + 1) * (at.N_A[u][v] + 1);
  };

  // Squares from which a pawn of the attacking side hits the king.
  for (int df : {1, -1}) {
    const int u = ki + df, v = kj + rei_cor;
    if (no_tabuleiro(u, v)) reforco(mp, u, v, 1000);
  }
  for (auto& k : salto_cavalo) {
    const int u = ki + k[0], v = kj + k[1];
    if (no_tabuleiro(u, v)) reforco(mc, u, v, 100);
  }

  // Walks away from the king; a walk stops (unboosted) on a pawn or king of
  // either side, or on an own knight or own bishop (diagonals) / own rook
  // (lines) of the king's side.
  auto caminho = [&](int df, int dr, bool diagonal) {
    const real fim[6] = {lado * peao, lado * rei, -lado * peao, -lado * cavalo, -lado * (diagonal ? bispo : torre),
                         -lado * rei};
    for (int u = ki + df, v = kj + dr; no_tabuleiro(u, v); u += df, v += dr) {
      const real m = tab.matriz[u][v];
      bool para = false;
      for (real k : fim) para = para || m == k;
      if (para) break;
      reforco(diagonal ? mb : mt, u, v, 100);
      reforco(md, u, v, 10);
    }
  };
  caminho(1, 1, true), caminho(1, -1, true), caminho(-1, 1, true), caminho(-1, -1, true);
  caminho(1, 0, false), caminho(-1, 0, false), caminho(0, 1, false), caminho(0, -1, false);
}

}  // namespace engine10
