/*
 * Chooses a move for one piece of either colour by trying each of its moves on tab.matriz and
 * keeping the best score. Every non-king candidate goes through candidato: init_tabuleiro2 sets up
 * the trial, verifica_rei may reject it through Y, testes_seguranca and estrategia set the factors
 * pe, per and pel, and pontua combines the maps with the attack counts N_A_b and N_A_p into EP. A
 * candidate that wins against E is stored by guarda. King moves are scored inline, with castling
 * tried last; the pawn to queen entry points return at once unless jogo is 1.
 */
#include "analysers/analise.hpp"

#include "board/tabuleiro.hpp"
#include "safety/seguranca.hpp"
#include "trial/tabuleiro2.hpp"
#include "variant.hpp"

namespace engine10 {

namespace {

constexpr real fator_promocao = 1000.0;
// Takes the place of the captured piece's squared value in pontua, because the target square of an
// en passant capture holds no piece.
constexpr real valor_en_passant = 150.0;

// The colour is the sign of a square's value, so -cor times a kind is an enemy piece; the enemy
// king is left out, so no candidate here lands on it.
bool inimiga(Cor cor, real m) {
  return m == -cor * peao || m == -cor * cavalo || m == -cor * bispo || m == -cor * torre || m == -cor * dama;
}
bool admissivel(Cor cor, real m) { return m == livre || inimiga(cor, m); }
// Any piece of either colour, king included; linha stops at such a square.
bool peca_qualquer(real m) {
  for (real k : {peao, cavalo, bispo, torre, dama, rei})
    if (m == k || m == -k) return true;
  return false;
}

// The two maps of a piece kind that enter its score: the attraction toward
// the enemy king and the positional table.
struct Mapas {
  const Matriz& atracao;
  const Matriz& posicional;
};

// How a candidate's score is compared with the best of the turn.
enum class Compara { maior_igual, maior };
// maior_igual lets a later candidate with an equal score replace the stored one, while maior keeps
// the first, so the order of the loops decides ties.
bool vence(Compara modo) { return modo == Compara::maior_igual ? EP >= E : EP > E; }

// Records the current candidate as the best so far: EP into E, the from square into a, b and the
// target into c, d, with X set to 0.
void guarda(int x, int y, int tx, int ty) {
  E = EP;
  a = x, b = y, c = tx, d = ty;
  X = 0;
}

// Steps 3 to 8 of a candidate of a pawn, knight, bishop, rook or queen.
void candidato(Cor cor, int x, int y, int tx, int ty, const Mapas& m, Compara modo, bool en_passant = false,
               bool promocao = false) {
  // The trial board must be set up before verifica_rei, which answers through Y; a nonzero Y drops
  // the candidate before any score is computed.
  init_tabuleiro2(x, y, tx, ty);
  verifica_rei(cor);
  if (Y != 0) return;
  // Reset for every candidate, because testes_seguranca runs its later checks only while pe is
  // still 1.0, and pontua multiplies all three into EP.
  pe = per = pel = 1.0;
  // An en passant capture is tested like the capture of a pawn.
  testes_seguranca(cor, x, y, tx, ty, en_passant ? -cor * peao : tab.matriz[tx][ty]);
  estrategia(cor, x, y, tx, ty);
  pontua(cor, x, y, tx, ty, m.atracao, m.posicional, en_passant);
  // Scaled before the comparison, so the promotion competes with its raised score; PRs is set only
  // when this candidate is stored.
  if (promocao) EP = EP * fator_promocao;
  if (vence(modo)) {
    guarda(x, y, tx, ty);
    if (promocao) PRs = 'q';
  }
}

// A sliding piece's walk along one line: every empty square is a candidate and
// the walk goes on; the first enemy piece but the king is the last candidate;
// any piece ends the line.
void linha(Cor cor, int x, int y, int df, int dr, const Mapas& m, Compara modo) {
  // Example: a rook on (1,1) with df 1 and dr 0 visits (2,1), (3,1) and so on until a piece or the
  // board's edge.
  for (int u = x + df, v = y + dr; no_tabuleiro(u, v); u += df, v += dr) {
    const real t = tab.matriz[u][v];
    if (admissivel(cor, t)) candidato(cor, x, y, u, v, m, modo);
    // Tested after the candidate, so a capture square is scored and then ends the line; an own
    // piece or the enemy king ends it with no candidate.
    if (peca_qualquer(t)) break;
  }
}

constexpr int linhas_torre[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int linhas_bispo[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

Mapas mapas(Cor cor, real peca) {
  const Posix t = posix(cor);
  const bool b = cor == branco;
  // The attraction map is the one for the opposite colour; anything that is not a knight, bishop
  // or rook gets the queen's maps.
  if (peca == cavalo) return {b ? tab.cXr_p : tab.cXr_b, t.cavalo};
  if (peca == bispo) return {b ? tab.bXr_p : tab.bXr_b, t.bispo};
  if (peca == torre) return {b ? tab.tXr_p : tab.tXr_b, t.torre};
  return {b ? tab.dXr_p : tab.dXr_b, t.dama};
}

}  // namespace

// The checks that run depend on what is captured: all groups for an empty target, fewer as the
// captured piece grows, and none for a queen. The last four run only while pe is still 1.0, so the
// first one that changes pe stops the rest.
void testes_seguranca(Cor cor, int x, int y, int tx, int ty, real alvo) {
  const bool vazio = alvo == livre;
  const bool peao_ = alvo == -cor * peao;
  const bool menor = alvo == -cor * cavalo || alvo == -cor * bispo;
  if (vazio || peao_ || menor || alvo == -cor * torre) {
    verifica_defesa_rei(cor, x, y, tx, ty);
    verifica_peao_fugido(cor, x, y, tx, ty);
    verifica_dama(cor, x, y, tx, ty);
  }
  if (pe == 1.0 && (vazio || peao_ || menor)) verifica_torre(cor, x, y, tx, ty);
  if (pe == 1.0 && (vazio || peao_)) verifica_cavalo(cor, x, y, tx, ty);
  if (pe == 1.0 && (vazio || peao_)) verifica_bispo(cor, x, y, tx, ty);
  if (pe == 1.0 && vazio) verifica_peao(cor, x, y, tx, ty);
}

// P grows with the captured value squared and with own attackers on the target, and falls with
// enemy attackers and the moved piece's value; the added 1 keeps the divisor nonzero on an
// unattacked square. Example: own count 1, enemy 0, alvo 3, movida 1 gives P = 2*9/1 = 18 and PP =
// 324, and squaring removes a negative sign of movida.
void pontua(Cor cor, int x, int y, int tx, int ty, const Matriz& atracao, const Matriz& posicional,
            bool en_passant) {
  const Matriz& proprio = cor == branco ? tab.N_A_b : tab.N_A_p;
  const Matriz& oposto = cor == branco ? tab.N_A_p : tab.N_A_b;
  const real alvo = tab.matriz[tx][ty];
  const real movida = tab.matriz[x][y];
  if (en_passant)
    P = ((proprio[tx][ty] + 1) * valor_en_passant) / ((oposto[tx][ty] + 1) * movida);
  else
    P = ((proprio[tx][ty] + 1) * alvo * alvo) / ((oposto[tx][ty] + 1) * movida);
  PP = P * P;
  const real at = atracao[tx][ty], pos = posicional[tx][ty];
  // variante is fixed at compile time, so only one formula is built.
  if constexpr (variante == Variante::duplo_mais)
    EP = (at * pe * per * pel + PP + est + pos) * (est + 1) * pe * per * pel;
  else if constexpr (variante == Variante::igual)
    EP = (at + PP + est) * pos * pe * per * pel;
  else
    EP = (at + PP + est + pos) * pe * per * pel;
}

void analise_peao(Cor cor, int x, int y) {
  if (jogo != 1) return;
  const Posix t = posix(cor);
  // The positional table switches from peao_inici to peao_final once n exceeds 6.
  const Mapas m{cor == branco ? tab.pXr_p : tab.pXr_b, n <= 6 ? t.peao_inici : t.peao_final};
  // The colour value doubles as the step along the rank; White starts on rank 2, takes en passant
  // from 5 and promotes from 7.
  const int f = cor;  // forward
  const int inicio = cor == branco ? 2 : 7;
  const int passagem = cor == branco ? 5 : 4;
  const bool promove = y == (cor == branco ? 7 : 2);
  const int v = y + f;
  const Matriz& mat = tab.matriz;

  // Tried first, so with maior_igual a single step or capture of equal score tried later replaces
  // it.
  if (y == inicio && mat[x][y + f] == livre && mat[x][y + 2 * f] == livre)
    candidato(cor, x, y, x, y + 2 * f, m, Compara::maior_igual);
  // Checked before any later index uses v, keeping the forward rank on the board.
  if (v < 1 || v > 8) return;
  for (int df : {1, -1}) {
    const int u = x + df;
    if (u >= 1 && u <= 8 && inimiga(cor, mat[u][v])) candidato(cor, x, y, u, v, m, Compara::maior_igual, false, promove);
  }
  if (mat[x][v] == livre) candidato(cor, x, y, x, v, m, Compara::maior_igual, false, promove);
  for (int df : {1, -1}) {
    const int u = x + df;
    // Needs the pawn on its en passant rank, an empty square in front of the neighbouring file and
    // duplo(-cor, u) equal to 1.
    if (u >= 1 && u <= 8 && y == passagem && mat[u][v] == livre && duplo(-cor, u) == 1)
      candidato(cor, x, y, u, v, m, Compara::maior_igual, true);
  }
}

void analise_cavalo(Cor cor, int x, int y) {
  if (jogo != 1) return;
  static constexpr int saltos[8][2] = {{2, 1}, {2, -1}, {-2, -1}, {-2, 1}, {-1, 2}, {1, 2}, {1, -2}, {-1, -2}};
  const Mapas m = mapas(cor, cavalo);
  for (auto& k : saltos) {
    const int u = x + k[0], v = y + k[1];
    if (no_tabuleiro(u, v) && admissivel(cor, tab.matriz[u][v])) candidato(cor, x, y, u, v, m, Compara::maior_igual);
  }
}

void analise_bispo(Cor cor, int x, int y) {
  if (jogo != 1) return;
  const Mapas m = mapas(cor, bispo);
  for (auto& k : linhas_bispo) linha(cor, x, y, k[0], k[1], m, Compara::maior_igual);
}

void analise_torre(Cor cor, int x, int y) {
  if (jogo != 1) return;
  const Mapas m = mapas(cor, torre);
  // Straight lines of rooks and queens keep the first of equal scores; knight and bishop moves
  // keep the last.
  for (auto& k : linhas_torre) linha(cor, x, y, k[0], k[1], m, Compara::maior);
}

void analise_dama(Cor cor, int x, int y) {
  if (jogo != 1) return;
  const Mapas m = mapas(cor, dama);
  for (auto& k : linhas_torre) linha(cor, x, y, k[0], k[1], m, Compara::maior);
  // On a tie the Black queen takes a later diagonal move; the White queen
  // keeps the earlier move on every line.
  const Compara diagonal = cor == branco ? Compara::maior : Compara::maior_igual;
  for (auto& k : linhas_bispo) linha(cor, x, y, k[0], k[1], m, diagonal);
}

namespace {

// One castling attempt of the king of `cor`: toward file 8 (`lado_h`) or 1.
void roque(Cor cor, bool lado_h) {
  const int fila = cor == branco ? 1 : 8;
  flag& rei_movido = cor == branco ? R_b_jm : R_p_jm;
  const flag torre_movida = cor == branco ? (lado_h ? T_b_h_jm : T_b_a_jm) : (lado_h ? T_p_h_jm : T_p_a_jm);
  const Matriz& inimigo = cor == branco ? tab.N_A_p : tab.N_A_b;
  const Matriz& mat = tab.matriz;
  const int canto = lado_h ? 8 : 1, destino = lado_h ? 7 : 3, passa = lado_h ? 6 : 4;

  if (rei_movido != 0 || torre_movida != 0) return;
  // The rook must still stand on its corner: a rook taken there left no flag.
  if (mat[canto][fila] != cor * torre) return;
  // The king's own square is tested by analise_rei, which never reaches castling when that square
  // is attacked.
  if (inimigo[passa][fila] != 0 || inimigo[destino][fila] != 0) return;
  if (mat[passa][fila] != livre || mat[destino][fila] != livre) return;
  // On the file-1 side the rook also crosses file 2, which the king does not.
  if (!lado_h && mat[2][fila] != livre) return;
  // The stored move's target (c, d) must be empty or hold an enemy pawn, otherwise castling does
  // not replace it.
  if (!(mat[c][d] == livre || mat[c][d] == -cor * peao)) return;

  // Castling compares no score: it replaces the stored move when no check moved pe or per from
  // 1.0, leaving E as it was, and rei_movido set here stops the file-1 attempt after a file-8
  // success.
  pe = per = 1.0;
  init_tabuleiro2(5, fila, destino, fila);
  verifica_dama(cor, 5, fila, destino, fila);
  if (pe == 1.0) verifica_torre(cor, 5, fila, destino, fila);
  if (pe == 1.0) verifica_cavalo(cor, 5, fila, destino, fila);
  if (pe == 1.0) verifica_bispo(cor, 5, fila, destino, fila);
  verifica_defesa_rei(cor, 5, fila, destino, fila);
  if (pe == 1.0 && per == 1.0) {
    a = 5, b = fila, c = destino, d = fila;
    X = 0;
    rei_movido = 1;
  }
}

}  // namespace

void analise_rei(Cor cor, int x, int y) {
  static constexpr int passos[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
  const Matriz& inimigo = cor == branco ? tab.N_A_p : tab.N_A_b;
  const Matriz& proprio = cor == branco ? tab.N_A_b : tab.N_A_p;

  enum Grupo { fuga, captura, quieto };
  // With the king attacked only escapes are tried; otherwise captures, scaled by 100000, come
  // before quiet moves and castling.
  auto grupo = [&](Grupo g) {
    for (auto& k : passos) {
      const int tx = x + k[0], ty = y + k[1];
      if (!no_tabuleiro(tx, ty)) continue;
      const real m = tab.matriz[tx][ty];
      const bool entra = g == fuga ? admissivel(cor, m) : g == captura ? inimiga(cor, m) : m == livre;
      // A square with any enemy attacker is never entered.
      if (inimigo[tx][ty] != 0 || !entra) continue;
      pe = per = pel = 1.0;
      init_tabuleiro2(x, y, tx, ty);
      testes_seguranca(cor, x, y, tx, ty, m);
      const real o = proprio[tx][ty];
      const real base = per * pel * m * m * (o + 1) * (o + 1) * pe;
      if (g == fuga)
        // The escape rates a White king by 1 / rank and a Black king by its rank.
        EP = cor == branco ? base / (1000 * ty) : base * ty / 1000.0;
      else
        EP = g == captura ? base * 100000.0 : base;
      // Strictly greater, so the first of equal king moves stands.
      if (EP > E) guarda(x, y, tx, ty);
    }
  };

  if (inimigo[x][y] > 0) {
    grupo(fuga);
    return;
  }
  grupo(captura);
  grupo(quieto);
  roque(cor, true);
  roque(cor, false);
}

// Colour-fixed entry points sharing one (x, y) signature across all piece kinds.
void analise_peao_b(int x, int y) { analise_peao(branco, x, y); }
void analise_peao_p(int x, int y) { analise_peao(preto, x, y); }
void analise_cavalo_b(int x, int y) { analise_cavalo(branco, x, y); }
void analise_cavalo_p(int x, int y) { analise_cavalo(preto, x, y); }
void analise_bispo_b(int x, int y) { analise_bispo(branco, x, y); }
void analise_bispo_p(int x, int y) { analise_bispo(preto, x, y); }
void analise_torre_b(int x, int y) { analise_torre(branco, x, y); }
void analise_torre_p(int x, int y) { analise_torre(preto, x, y); }
void analise_dama_b(int x, int y) { analise_dama(branco, x, y); }
void analise_dama_p(int x, int y) { analise_dama(preto, x, y); }
void analise_rei_b(int x, int y) { analise_rei(branco, x, y); }
void analise_rei_p(int x, int y) { analise_rei(preto, x, y); }

}  // namespace engine10
