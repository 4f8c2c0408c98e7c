/*
 * Scores one candidate move on the trial board tab2. verifica_rei sets Y when the mover's king is
 * attacked there. Each of the piece, king-defence and passed-pawn tests resets its global factor
 * (pe, per, pel) to 1 and lowers it when a rule matches. A piece test runs frame over the mover's
 * pieces of one kind: every piece gets a Cerco of attack counts on its square and is judged by a
 * ladder. The moved piece's ladder is chosen from what tab held on its target square before the
 * move. Rules store their value in scan order, so a factor ends as the last match met, which need
 * not be the smallest.
 */
#include "safety/seguranca.hpp"

#include "board/ataques.hpp"

namespace engine10 {

// Y is cleared first and becomes 1 when a square of tab2 holds the mover's king and either the
// enemy's N_A count or pinados(-cor) is nonzero there.
void verifica_rei(Cor cor) {
  Y = 0;
  const Matriz& inimigo = ataques(tab2, -cor).N_A;
  const Matriz& pino = pinados(-cor);
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (tab2.matriz[x][y] == cor * rei && (inimigo[x][y] != 0 || pino[x][y] != 0)) Y = 1;
}
void verifica_rei_b() { verifica_rei(branco); }
void verifica_rei_p() { verifica_rei(preto); }

namespace {

// Attack counts on one square of tab2 seen from the side `cor`: e* enemy, o* own.
struct Cerco {
  // e* fields count enemy attacks by kind and o* fields own ones; eA and oA come from the N_A
  // maps, and there is no own-queen field.
  real eP, eB, eN, eR, eQ, eK, oP, oB, oN, oR, oK, eA, oA;
};
Cerco cerco(Cor cor, int x, int y) {
  const Ataques e = ataques(tab2, -cor), o = ataques(tab2, cor);
  return {e.peao[x][y], e.bispo[x][y], e.cavalo[x][y], e.torre[x][y], e.dama[x][y],
          e.rei[x][y],  o.peao[x][y],  o.bispo[x][y],  o.cavalo[x][y], o.torre[x][y],
          o.rei[x][y],  e.N_A[x][y],   o.N_A[x][y]};
}

// What the target square held before the move, seen from the mover.
enum class Alvo { vazio, peao, menor, torre, dama, outro };
Alvo alvo(Cor cor, int xf, int yf) {
  // Reads tab, the board before the move, so a capture is still visible although tab2 now holds
  // the mover's piece there; an enemy king or any other code gives outro.
  const real t = tab.matriz[xf][yf];
  if (t == livre) return Alvo::vazio;
  if (t == -cor * peao) return Alvo::peao;
  if (t == -cor * bispo || t == -cor * cavalo) return Alvo::menor;
  if (t == -cor * torre) return Alvo::torre;
  if (t == -cor * dama) return Alvo::dama;
  return Alvo::outro;
}

// A ladder of a piece-safety test: rules run top to bottom, each match stores
// its value in pe unconditionally. A null ladder means no rule applies.
using Escada = void (*)(const Cerco&);

// The common frame: every own piece of code `codigo` on tab2; the one on the
// target square is judged by the ladder that `movida` picks for what it took.
void frame(Cor cor, real codigo, int xf, int yf, Escada repouso, Escada (*movida)(Alvo)) {
  // With no matching rule for any judged piece, pe stays 1.
  pe = 1.0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      if (tab2.matriz[x][y] != cor * codigo) continue;
      // Only the piece on the target square counts as moved: a queen that took a bishop uses
      // dama_tomou_menor, and one that took a queen gets a null ladder and leaves pe as it was.
      const Escada e = (x == xf && y == yf) ? movida(alvo(cor, xf, yf)) : repouso;
      if (e) e(cerco(cor, x, y));
    }
}

// Overwrites pe with no comparison: a resting queen attacked by a rook and a pawn gets 1e-17, then
// 1e-20, and keeps the last.
void guarda(bool condicao, double valor) {
  if (condicao) pe = valor;
}

// Queen ladders.
void dama_repouso(const Cerco& c) {
  // Only the enemy queen or king attack, no lesser enemy piece does, no own pawn defends, and the
  // enemy has more attackers in total.
  guarda(c.eQ + c.eK != 0 && c.eP + c.eB + c.eN + c.eR == 0 && c.oP == 0 && c.eA > c.oA, 1e-17);
  guarda(c.eR != 0, 1e-17);
  guarda(c.eN != 0, 1e-18);
  guarda(c.eB != 0, 1e-18);
  guarda(c.eP != 0, 1e-20);
  // Attacked at all and defended not at all.
  guarda(c.eA != 0 && c.oA == 0, 1e-20);
}
void dama_tomou_menor(const Cerco& c) {
  // After taking a minor piece the values are a hundred times larger than at rest, and this rule
  // also asks for no own bishop or knight defence.
  guarda(c.eQ + c.eK != 0 && c.eP + c.eB + c.eN + c.eR == 0 && c.oP + c.oB + c.oN == 0 && c.eA > c.oA, 1e-15);
  guarda(c.eR != 0 && c.oP == 0, 1e-15);
  guarda(c.eN != 0, 1e-17);
  guarda(c.eB != 0, 1e-17);
  guarda(c.eP != 0, 1e-19);
  guarda(c.eA != 0 && c.oA == 0, 1e-19);
}
void dama_tomou_torre(const Cerco& c) {
  guarda(c.eQ + c.eK != 0 && c.eP + c.eB + c.eN + c.eR == 0 && c.oP + c.oB + c.oN + c.oR == 0 && c.eA > c.oA,
         1e-15);
  guarda(c.eR != 0 && c.eP + c.eB + c.eN == 0 && c.oP + c.oB + c.oN == 0 && c.eA > c.oA, 1e-15);
  // Unlike the rest ladder, a knight or bishop attacker counts here only with no pawn of either
  // side involved and more enemy attackers.
  guarda(c.eN != 0 && c.eP == 0 && c.oP == 0 && c.eA > c.oA, 1e-16);
  guarda(c.eB != 0 && c.eP == 0 && c.oP == 0 && c.eA > c.oA, 1e-16);
  guarda(c.eP != 0, 1e-18);
  guarda(c.eA != 0 && c.oA == 0, 1e-18);
}
Escada dama_movida(Alvo t) {
  switch (t) {
    case Alvo::vazio:
    case Alvo::peao: return dama_repouso;
    case Alvo::menor: return dama_tomou_menor;
    case Alvo::torre: return dama_tomou_torre;
    // A queen that took a queen or anything in outro is not judged.
    default: return nullptr;
  }
}

// Rook ladders: the first two rules are shared, the rest differ in their values
// and in how much support the attackers need.
void torre_topo(const Cerco& c, double v1, double v2, bool o_menor_zero) {
  guarda(c.eQ + c.eK != 0 && c.eP + c.eB + c.eN + c.eR == 0 && c.oP + c.oB + c.oN + c.oR == 0 && c.eA > c.oA, v1);
  // With o_menor_zero no own pawn, bishop or knight may defend; otherwise no own pawn and at most
  // one own bishop or knight, so oB = 1 with oN = 1 fails.
  const bool defesa = o_menor_zero ? c.oP + c.oB + c.oN == 0 : (c.oP == 0 && c.oB + c.oN < 2);
  guarda(c.eR != 0 && c.eP + c.eB + c.eN == 0 && defesa && c.eA > c.oA, v2);
}
void torre_repouso(const Cerco& c) {
  torre_topo(c, 1e-8, 1e-8, false);
  guarda(c.eN != 0, 1e-9);
  guarda(c.eB != 0, 1e-9);
  guarda(c.eP != 0, 1e-10);
  guarda(c.eA != 0 && c.oA == 0, 1e-10);
}
void torre_tomou_peao(const Cerco& c) {
  torre_topo(c, 1e-8, 1e-8, false);
  // After taking a pawn, a knight or bishop attack needs the same support conditions; at rest any
  // such attack matches.
  guarda(c.eN != 0 && c.eP == 0 && c.oP == 0 && c.eA > c.oA, 1e-8);
  guarda(c.eB != 0 && c.eP == 0 && c.oP == 0 && c.eA > c.oA, 1e-8);
  guarda(c.eP != 0, 1e-9);
  guarda(c.eA != 0 && c.oA == 0, 1e-9);
}
void torre_tomou_menor(const Cerco& c) {
  torre_topo(c, 1e-7, 1e-7, true);
  guarda(c.eN != 0 && c.eP == 0 && c.oP == 0 && c.eA > c.oA, 1e-7);
  guarda(c.eB != 0 && c.eP == 0 && c.oP == 0 && c.eA > c.oA, 1e-7);
  guarda(c.eP != 0, 1e-8);
  guarda(c.eA != 0 && c.oA == 0, 1e-8);
}
Escada torre_movida(Alvo t) {
  switch (t) {
    case Alvo::vazio: return torre_repouso;
    case Alvo::peao: return torre_tomou_peao;
    case Alvo::menor: return torre_tomou_menor;
    // A rook that took a rook, a queen or anything in outro is not judged.
    default: return nullptr;
  }
}

// Bishop and knight share one ladder.
void menor_repouso(const Cerco& c) {
  // With eB + eN = 2 against oB + oN = 0, the second half holds (2 > 1) whatever eA and oA are;
  // with 1 against 1, eA > oA is needed.
  const bool maioria = (c.eB + c.eN >= c.oB + c.oN && c.eA > c.oA) || c.eB + c.eN > c.oB + c.oN + 1;
  guarda(c.eQ + c.eK != 0 && c.eP + c.eB + c.eN + c.eR == 0 && c.oP + c.oB + c.oN + c.oR == 0 && c.eA > c.oA, 1e-5);
  guarda(c.eR != 0 && c.eP + c.eB + c.eN == 0 && c.oP + c.oB + c.oN == 0 && c.eA > c.oA, 1e-5);
  guarda(c.eN != 0 && c.eP == 0 && c.oP == 0 && maioria, 1e-5);
  guarda(c.eB != 0 && c.eP == 0 && c.oP == 0 && maioria, 1e-5);
  guarda(c.eP != 0, 1e-6);
  guarda(c.eA != 0 && c.oA == 0, 1e-6);
}
// A minor piece that took a minor piece or more is left unjudged.
Escada menor_movida(Alvo t) { return t == Alvo::vazio || t == Alvo::peao ? menor_repouso : nullptr; }

void peao_repouso(const Cerco& c) {
  guarda(c.eQ + c.eK != 0 && c.eP + c.eB + c.eN + c.eR == 0 && c.oP + c.oB + c.oN + c.oR == 0 && c.eA > c.oA, 0.01);
  guarda(c.eR != 0 && c.eP + c.eB + c.eN == 0 && c.oP + c.oB + c.oN == 0 && c.eA > c.oA, 0.01);
  guarda(c.eN != 0 && c.eP == 0 && c.oP == 0 && c.eA > c.oA && c.eB + c.eN >= c.oB + c.oN, 0.01);
  guarda(c.eB != 0 && c.eP == 0 && c.oP == 0 && c.eA > c.oA && c.eB + c.eN >= c.oB + c.oN, 0.01);
  // Two enemy pawns with no own pawn defending match, as do more enemy attackers in total with at
  // least as many enemy pawn attackers as own.
  guarda(c.eP != 0 && ((c.eP == 2 && c.oP == 0) || (c.eA > c.oA && c.eP >= c.oP)), 0.001);
  guarda(c.eA != 0 && c.oA == 0, 0.001);
}
// A capturing pawn is not judged, but an en passant capture is, since its target square was empty
// on tab.
Escada peao_movida(Alvo t) { return t == Alvo::vazio ? peao_repouso : nullptr; }

}  // namespace

// xi and yi go unused; only the target square is needed to pick out the moved piece.
void verifica_dama(Cor cor, int, int, int xf, int yf) { frame(cor, dama, xf, yf, dama_repouso, dama_movida); }
void verifica_torre(Cor cor, int, int, int xf, int yf) { frame(cor, torre, xf, yf, torre_repouso, torre_movida); }
void verifica_bispo(Cor cor, int, int, int xf, int yf) { frame(cor, bispo, xf, yf, menor_repouso, menor_movida); }
void verifica_cavalo(Cor cor, int, int, int xf, int yf) { frame(cor, cavalo, xf, yf, menor_repouso, menor_movida); }
void verifica_peao(Cor cor, int, int, int xf, int yf) { frame(cor, peao, xf, yf, peao_repouso, peao_movida); }

void verifica_dama_b(int xi, int yi, int xf, int yf) { verifica_dama(branco, xi, yi, xf, yf); }
void verifica_dama_p(int xi, int yi, int xf, int yf) { verifica_dama(preto, xi, yi, xf, yf); }
void verifica_torre_b(int xi, int yi, int xf, int yf) { verifica_torre(branco, xi, yi, xf, yf); }
void verifica_torre_p(int xi, int yi, int xf, int yf) { verifica_torre(preto, xi, yi, xf, yf); }
void verifica_bispo_b(int xi, int yi, int xf, int yf) { verifica_bispo(branco, xi, yi, xf, yf); }
void verifica_bispo_p(int xi, int yi, int xf, int yf) { verifica_bispo(preto, xi, yi, xf, yf); }
void verifica_cavalo_b(int xi, int yi, int xf, int yf) { verifica_cavalo(branco, xi, yi, xf, yf); }
void verifica_cavalo_p(int xi, int yi, int xf, int yf) { verifica_cavalo(preto, xi, yi, xf, yf); }
void verifica_peao_b(int xi, int yi, int xf, int yf) { verifica_peao(branco, xi, yi, xf, yf); }
void verifica_peao_p(int xi, int yi, int xf, int yf) { verifica_peao(preto, xi, yi, xf, yf); }

void verifica_defesa_rei(Cor cor, int, int, int, int) {
  per = 1.0;
  // Squares a knight's jump from the king, from which an enemy knight would give check.
  static constexpr int xeque_cavalo[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      if (tab2.matriz[x][y] != cor * rei) continue;
      for (auto& k : xeque_cavalo) {
        const int u = x + k[0], v = y + k[1];
        if (!no_tabuleiro(u, v)) continue;
        const Cerco c = cerco(cor, u, v);
        // An enemy knight reaches a checking square that no own pawn, bishop or knight covers, and
        // the enemy outnumbers all defenders.
        if (c.eN != 0 && c.oP + c.oB + c.oN == 0 && c.eA > c.oA) per = 1e-4;
      }
      for (int k = 0; k < 8; ++k) {
        const int u = x + vizinho_rei[k][0], v = y + vizinho_rei[k][1];
        if (!no_tabuleiro(u, v)) continue;
        const real m = tab2.matriz[u][v];
        // Only empty neighbour squares and those holding own pawns are judged.
        if (m != livre && m != cor * peao) continue;
        const bool diagonal = k < 4;
        const Cerco c = cerco(cor, u, v);
        // Own queen attacks are not in this sum: eA = 2 against one own king attack alone gives 2
        // > 1 and 1e-8.
        if (c.eA > 1 && c.oP == 0 && c.eA > c.oB + c.oN + c.oR + c.oK) per = 1e-8;
        // Tested after the 1e-8 rule so that it replaces it on the same square; k < 4 gives 1e-10,
        // the others 1e-11.
        if (c.eA > 1 && c.eQ + c.eR != 0 && c.oP + c.oB + c.oN + c.oR == 0 && c.eA > c.oA)
          per = diagonal ? 1e-10 : 1e-11;
      }
    }
}
void verifica_defesa_rei_b(int xi, int yi, int xf, int yf) { verifica_defesa_rei(branco, xi, yi, xf, yf); }
void verifica_defesa_rei_p(int xi, int yi, int xf, int yf) { verifica_defesa_rei(preto, xi, yi, xf, yf); }

void verifica_peao_fugido(Cor cor, int, int, int, int) {
  // The enemy's pawns run toward rank `ultima`, one rank per step of -cor.
  const real inimigo = -cor * peao;
  // branco multiplies as +1, since a positive pawn promotes on rank 8 in init_tabuleiro2; for cor
  // = branco, ultima = 1 and passos = jj - 1, so a Black pawn on rank 5 is 4 steps out.
  const int ultima = cor == branco ? 1 : 8;
  const int fim = cor == branco ? 2 : 7;  // the mover's pawn rank nearest `ultima`
  const Matriz& m = tab2.matriz;
  // The second scan runs after the first, so its 1e-4 or 1e-8 replaces a 0.01 set by the first.
  pel = 1.0;

  // Passed pawns three to six steps from promotion: no pawn of the mover on the
  // pawn's file ahead of it, nor on a neighbouring file from two ranks ahead on.
  for (int ii = 1; ii <= 8; ++ii)
    for (int jj = 1; jj <= 8; ++jj) {
      const int passos = (ultima - jj) * -cor;
      if (m[ii][jj] != inimigo || passos < 3 || passos > 6) continue;
      bool def_pl = false;
      // For cor = branco and a Black pawn on e5, jjj runs 3 then 2, checking d3, f3, d2, f2, e3,
      // e2 and, through jjj + cor, e4 and e3; the loop stops below fim.
      for (int jjj = jj - 2 * cor; (jjj - fim) * cor >= 0; jjj -= cor) {
        if (ii + 1 <= 8 && m[ii + 1][jjj] == cor * peao) def_pl = true;
        if (ii - 1 >= 1 && m[ii - 1][jjj] == cor * peao) def_pl = true;
        if (m[ii][jjj] == cor * peao) def_pl = true;
        if (m[ii][jjj + cor] == cor * peao) def_pl = true;
      }
      if (!def_pl) pel = 0.01;
    }

  // Pawns two or one steps from promotion whose next square holds no piece of
  // the mover and is not more attacked by the mover than by the enemy.
  const Matriz& proprio = ataques(tab2, cor).N_A;
  const Matriz& alheio = ataques(tab2, -cor).N_A;
  for (int ii = 1; ii <= 8; ++ii)
    for (int jj = 1; jj <= 8; ++jj) {
      const int passos = (ultima - jj) * -cor;
      if (m[ii][jj] != inimigo || (passos != 2 && passos != 1)) continue;
      // The next square toward ultima, one rank per step of -cor.
      const int adiante = jj - cor;
      // Enemy attacks at least equal to the mover's there give 1e-4 two steps out or 1e-8 one step
      // out; the last matching pawn decides.
      if (cor * m[ii][adiante] < 10 && alheio[ii][adiante] >= proprio[ii][adiante]) pel = passos == 2 ? 1e-4 : 1e-8;
    }
}
void verifica_peao_fugido_b(int xi, int yi, int xf, int yf) { verifica_peao_fugido(branco, xi, yi, xf, yf); }
void verifica_peao_fugido_p(int xi, int yi, int xf, int yf) { verifica_peao_fugido(preto, xi, yi, xf, yf); }

}  // namespace engine10
