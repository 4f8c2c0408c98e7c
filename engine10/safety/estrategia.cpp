#include "safety/seguranca.hpp"

#include "board/ataques.hpp"

namespace engine10 {

namespace {

// Piece kinds in the order the tables below use.
enum Tipo { tP, tB, tN, tR, tQ, tK, nenhum };
constexpr real codigos[6] = {peao, bispo, cavalo, torre, dama, rei};
constexpr unsigned bit(Tipo t) { return 1u << t; }
constexpr unsigned todos = 0x3f;

// Kind of the piece on a square: `proprio` is set for a piece of side `cor`.
struct Peca {
  Tipo tipo;
  bool proprio;
};
Peca peca(real m, Cor cor) {
  for (int k = 0; k < 6; ++k) {
    if (m == cor * codigos[k]) return {Tipo(k), true};
    if (m == -cor * codigos[k]) return {Tipo(k), false};
  }
  return {nenhum, false};
}

// Codes that end a ray: own kinds and enemy kinds as bit sets.
struct Fim {
  unsigned proprio, inimigo;
  bool para(Peca pc) const { return pc.tipo != nenhum && ((pc.proprio ? proprio : inimigo) & bit(pc.tipo)); }
};

// Walks the ray from (ii, jj) with step (df, dr) while on the board; `visita`
// returns true when the ray ends on the square it was given.
template <class F>
void caminha(int ii, int jj, int df, int dr, F&& visita) {
  for (int u = ii + df, v = jj + dr; no_tabuleiro(u, v); u += df, v += dr)
    if (visita(u, v)) break;
}

constexpr int diagonais[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int retas[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int saltos[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {-1, 2}, {-1, -2}, {1, -2}, {1, 2}};

// ---- Threat scan -------------------------------------------------------

// When an enemy piece of a kind earns a threat term.
enum Cond { nunca, sempre, maioria, sem_peao_maioria, desprotegida };
using Vitimas = Cond[6];

constexpr Vitimas ameaca_peao = {nunca, sempre, sempre, sempre, sempre, sempre};
constexpr Vitimas ameaca_bispo = {sem_peao_maioria, nunca, maioria, sempre, sempre, sempre};
constexpr Vitimas ameaca_cavalo = {sem_peao_maioria, maioria, nunca, sempre, sempre, sempre};
constexpr Vitimas ameaca_torre = {sem_peao_maioria, sem_peao_maioria, sem_peao_maioria, nunca, sempre, sempre};
constexpr Vitimas ameaca_dama_diag = {desprotegida, nunca, desprotegida, desprotegida, nunca, sempre};
constexpr Vitimas ameaca_dama_reta = {desprotegida, desprotegida, desprotegida, nunca, nunca, sempre};

constexpr Fim fim_ameaca_bispo = {bit(tP) | bit(tQ) | bit(tK), bit(tP) | bit(tB) | bit(tN)};
constexpr Fim fim_ameaca_torre = {bit(tP) | bit(tQ) | bit(tK), bit(tP) | bit(tB) | bit(tN) | bit(tR)};
constexpr Fim fim_ameaca_dama_diag = {bit(tP) | bit(tN) | bit(tR) | bit(tK), bit(tP) | bit(tB) | bit(tN) | bit(tR) | bit(tQ)};
constexpr Fim fim_ameaca_dama_reta = {bit(tP) | bit(tB) | bit(tN) | bit(tK), bit(tP) | bit(tB) | bit(tN) | bit(tR) | bit(tQ)};

struct Ameaca {
  Cor cor;
  real T;  // what stood on the move's to-square before the move

  // Adds the threat term of the enemy piece on (x, y) when its kind's
  // condition holds there on the trial board.
  void vitima(const Vitimas& v, int x, int y) const {
    const real V = tab2.matriz[x][y];
    const Peca pc = peca(V, cor);
    if (pc.tipo == nenhum || pc.proprio) return;
    const Ataques e = ataques(tab2, -cor), o = ataques(tab2, cor);
    bool conta = false;
    switch (v[pc.tipo]) {
      case nunca: break;
      case sempre: conta = true; break;
      case maioria: conta = e.N_A[x][y] < o.N_A[x][y]; break;
      case sem_peao_maioria: conta = e.peao[x][y] == 0 && e.N_A[x][y] < o.N_A[x][y]; break;
      case desprotegida: conta = e.peao[x][y] + e.bispo[x][y] + e.cavalo[x][y] + e.torre[x][y] == 0; break;
    }
    if (conta) est = V * V * T * T + est;
  }

  void raio(int ii, int jj, const int (&k)[2], const Vitimas& v, const Fim& fim) const {
    caminha(ii, jj, k[0], k[1], [&](int u, int w) {
      vitima(v, u, w);
      return fim.para(peca(tab2.matriz[u][w], cor));
    });
  }

  void casa(int ii, int jj) const {
    const real m = tab2.matriz[ii][jj];
    if (m == cor * peao)
      for (int df : {1, -1}) {
        const int u = ii + df, v = jj + cor;
        if (no_tabuleiro(u, v)) vitima(ameaca_peao, u, v);
      }
    if (m == cor * bispo)
      for (auto& k : diagonais) raio(ii, jj, k, ameaca_bispo, fim_ameaca_bispo);
    if (m == cor * cavalo)
      for (auto& k : saltos)
        if (no_tabuleiro(ii + k[0], jj + k[1])) vitima(ameaca_cavalo, ii + k[0], jj + k[1]);
    if (m == cor * torre)
      for (auto& k : retas) raio(ii, jj, k, ameaca_torre, fim_ameaca_torre);
    if (m == cor * dama) {
      for (auto& k : diagonais) raio(ii, jj, k, ameaca_dama_diag, fim_ameaca_dama_diag);
      for (auto& k : retas) raio(ii, jj, k, ameaca_dama_reta, fim_ameaca_dama_reta);
    }
  }
};

// ---- Fork count ----------------------------------------------------------

constexpr Fim fim_garfo_bispo = {todos, bit(tP) | bit(tB) | bit(tN) | bit(tR)};
constexpr Fim fim_garfo_torre = {todos, bit(tP) | bit(tB) | bit(tN) | bit(tR)};
constexpr Fim fim_garfo_dama_reta = {todos, todos};
// The White queen's diagonals look on past the Black king; the Black queen's
// diagonals end at the White king like at every other piece.
constexpr Fim fim_garfo_dama_diag_b = {todos, todos & ~bit(tK)};
constexpr Fim fim_garfo_dama_diag_p = {todos, todos};

struct Contagem {
  Cor cor;
  Garfo g{0, 0, 0};

  // The attacker on (x, y) stands safe: no enemy pawn, knight, bishop or rook
  // (nor queen, for a queen) attacks it, and it is covered by such a piece of
  // its own side or not outnumbered.
  bool segura(int x, int y, bool com_dama) const {
    const Ataques e = ataques(tab2, -cor), o = ataques(tab2, cor);
    real se = e.peao[x][y] + e.cavalo[x][y] + e.bispo[x][y] + e.torre[x][y];
    real so = o.peao[x][y] + o.cavalo[x][y] + o.bispo[x][y] + o.torre[x][y];
    if (com_dama) se = se + e.dama[x][y], so = so + o.dama[x][y];
    return se == 0 && (so > 0 || o.N_A[x][y] >= e.N_A[x][y]);
  }
  bool peao_seguro(int x, int y) const {
    const Ataques e = ataques(tab2, -cor), o = ataques(tab2, cor);
    return o.peao[x][y] >= e.peao[x][y] && o.N_A[x][y] > e.N_A[x][y];
  }
  // An enemy rook that nothing but its queen or king covers and that the side
  // outnumbers.
  bool torre_solta(int x, int y) const {
    const Ataques e = ataques(tab2, -cor), o = ataques(tab2, cor);
    return e.peao[x][y] + e.bispo[x][y] + e.cavalo[x][y] + e.torre[x][y] == 0 && o.N_A[x][y] > e.N_A[x][y];
  }

  // Counts the enemy king, queen or rook on (x, y) among the kinds `alvos`.
  void conta(int x, int y, unsigned alvos) {
    const Peca pc = peca(tab2.matriz[x][y], cor);
    if (pc.tipo == nenhum || pc.proprio || !(alvos & bit(pc.tipo))) return;
    if (pc.tipo == tK) ++g.ataca_r;
    if (pc.tipo == tQ) ++g.ataca_d;
    if (pc.tipo == tR) ++g.ataca_t;
  }

  void raio(int ii, int jj, const int (&k)[2], bool segura_aqui, unsigned alvos, bool solta, const Fim& fim) {
    caminha(ii, jj, k[0], k[1], [&](int u, int v) {
      if (segura_aqui) {
        const Peca pc = peca(tab2.matriz[u][v], cor);
        if (!(solta && pc.tipo == tR && !pc.proprio && !torre_solta(u, v))) conta(u, v, alvos);
      }
      return fim.para(peca(tab2.matriz[u][v], cor));
    });
  }

  void casa(int ii, int jj) {
    const real m = tab2.matriz[ii][jj];
    const unsigned krt = bit(tK) | bit(tQ) | bit(tR);
    if (m == cor * peao && peao_seguro(ii, jj))
      for (int df : {1, -1})
        if (no_tabuleiro(ii + df, jj + cor)) conta(ii + df, jj + cor, krt);
    if (m == cor * bispo) {
      const bool s = segura(ii, jj, false);
      for (auto& k : diagonais) raio(ii, jj, k, s, krt, false, fim_garfo_bispo);
    }
    if (m == cor * cavalo && segura(ii, jj, false))
      for (auto& k : saltos)
        if (no_tabuleiro(ii + k[0], jj + k[1])) conta(ii + k[0], jj + k[1], krt);
    if (m == cor * torre) {
      const bool s = segura(ii, jj, false);
      for (auto& k : retas) raio(ii, jj, k, s, bit(tK) | bit(tQ), false, fim_garfo_torre);
    }
    if (m == cor * dama) {
      const bool s = segura(ii, jj, true);
      const Fim& diag = cor == branco ? fim_garfo_dama_diag_b : fim_garfo_dama_diag_p;
      for (auto& k : diagonais) raio(ii, jj, k, s, bit(tK) | bit(tR), true, diag);
      for (auto& k : retas) raio(ii, jj, k, s, bit(tK), false, fim_garfo_dama_reta);
    }
  }
};

}  // namespace

void passagem_termos(Cor cor, int xi, int yi, int xf, int yf) {
  const real M = tab.matriz[xi][yi];
  const real T = tab.matriz[xf][yf];
  const Ataques e = ataques(tab, -cor), o = ataques(tab, cor);
  const bool maioria = e.N_A[xf][yf] < o.N_A[xf][yf];
  const bool sem_peao = e.peao[xf][yf] == 0;
  const bool sem_menor = e.peao[xf][yf] + e.bispo[xf][yf] + e.cavalo[xf][yf] == 0;
  const Peca alvo = peca(T, cor);
  const Tipo t = alvo.proprio ? nenhum : alvo.tipo;

  // Capture rule of the mover.
  bool ganha = false;
  if (M == cor * peao) ganha = (t == tP && maioria) || t == tB || t == tN || t == tR || t == tQ;
  if (M == cor * bispo || M == cor * cavalo)
    ganha = (t == tP && sem_peao && maioria) || ((t == tB || t == tN) && maioria) || t == tR || t == tQ;
  if (M == cor * torre) ganha = ((t == tP || t == tB || t == tN) && sem_peao && maioria) || (t == tR && maioria) || t == tQ;
  if (M == cor * dama) ganha = ((t == tP || t == tB || t == tN || t == tR) && sem_menor && maioria) || (t == tQ && maioria);
  if (ganha) est = T * T * T * T + est;

  const Ameaca ameaca{cor, T};
  for (int ii = 1; ii <= 8; ++ii)
    for (int jj = 1; jj <= 8; ++jj) ameaca.casa(ii, jj);
}

Garfo contagem_garfo(Cor cor) {
  Contagem k{cor};
  for (int ii = 1; ii <= 8; ++ii)
    for (int jj = 1; jj <= 8; ++jj) k.casa(ii, jj);
  return k.g;
}

void estrategia(Cor cor, int xi, int yi, int xf, int yf) {
  est = 0.0;
  if (pe == 1.0) passagem_termos(cor, xi, yi, xf, yf);
  Garfo g = contagem_garfo(cor);

  // The move's own capture joins the fork count.
  const real M = tab.matriz[xi][yi];
  const real T = tab.matriz[xf][yf];
  const Ataques e = ataques(tab, -cor), o = ataques(tab, cor);
  const bool sem_menor = e.peao[xf][yf] + e.bispo[xf][yf] + e.cavalo[xf][yf] == 0;
  const bool maioria = e.N_A[xf][yf] < o.N_A[xf][yf];
  const bool peca_menor_ou_torre = M == cor * peao || M == cor * bispo || M == cor * cavalo || M == cor * torre;
  if (peca_menor_ou_torre && T == -cor * torre) ++g.ataca_t;
  if (M == cor * dama && T == -cor * torre && sem_menor && maioria) ++g.ataca_t;
  if ((peca_menor_ou_torre || M == cor * dama) && T == -cor * dama) ++g.ataca_d;

  // Fork rules. White's also clear the king-safety and passed-pawn factors;
  // Black's leave them as the safety tests set them.
  if (g.ataca_r > 0 && g.ataca_d > 0) {
    pe = 1000.0;
    if (cor == branco) per = 1.0, pel = 1.0;
    passagem_termos(cor, xi, yi, xf, yf);
  }
  if (g.ataca_r > 0 && g.ataca_t > 0) {
    pe = 1.0;
    if (cor == branco) per = 1.0, pel = 1.0;
    passagem_termos(cor, xi, yi, xf, yf);
  }
}

void estrategia_b(int xi, int yi, int xf, int yf) { estrategia(branco, xi, yi, xf, yf); }
void estrategia_p(int xi, int yi, int xf, int yf) { estrategia(preto, xi, yi, xf, yf); }

}  // namespace engine10
