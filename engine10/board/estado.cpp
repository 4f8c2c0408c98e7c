/*
 * Defines every global of the engine with its starting value and the helpers that set up a game.
 * reset_estado restores the scores, read positions, promotion markers, moved flags and double-step
 * flags, but leaves the boards, P, PP, the move a..d and its text, and the king squares as they
 * are. posicao_inicial writes a board in the code layout the attack routines read.
 */
#include "board/estado.hpp"

namespace engine10 {

tabuleiro tab{};
tabuleiro2 tab2{};
Matriz tab3{};

real E = -10, EP = 0, P = 0, PP = 0, pe = 1, per = 1, pel = 1, est = 0;
int n = 0;
int a = 0, b = 0, c = 0, d = 0;
char A = 0, B = 0, C = 0, D = 0;
int o = 24, p = 25, q = 26, r = 27;
char PR = '0', PRs = '0', PRe = '0';
flag jogo = 1, X = 1, Y = 0;
flag R_b_jm = 0, R_p_jm = 0, T_b_a_jm = 0, T_b_h_jm = 0, T_p_a_jm = 0, T_p_h_jm = 0;
flag pba = 0, pbb = 0, pbc = 0, pbd = 0, pbe = 0, pbf = 0, pbg = 0, pbh = 0;
flag ppa = 0, ppb = 0, ppc = 0, ppd = 0, ppe = 0, ppf = 0, ppg = 0, pph = 0;
flag pp = 0;
flag posix_v = 0;
int rpi = 0, rpj = 0, rbi = 0, rbj = 0;
std::string in;
char out[15] = {};

namespace {
// Slot 0 is null so a file number indexes directly; duplo must be given a file 1..8.
flag* const duplo_b[9] = {nullptr, &pba, &pbb, &pbc, &pbd, &pbe, &pbf, &pbg, &pbh};
flag* const duplo_p[9] = {nullptr, &ppa, &ppb, &ppc, &ppd, &ppe, &ppf, &ppg, &pph};
}  // namespace

flag& duplo(Cor cor, int file) { return cor == branco ? *duplo_b[file] : *duplo_p[file]; }

void reset_estado() {
  E = -10;
  EP = 0;
  pe = per = pel = 1;
  est = 0;
  n = 0;
  o = 24, p = 25, q = 26, r = 27;
  PR = PRs = PRe = '0';
  jogo = X = 1;
  Y = 0;
  R_b_jm = R_p_jm = T_b_a_jm = T_b_h_jm = T_p_a_jm = T_p_h_jm = 0;
  for (int f = 1; f <= 8; ++f) duplo(branco, f) = duplo(preto, f) = 0;
  pp = 0;
  posix_v = 0;
}

void posicao_inicial(Matriz& m) {
  // Slot 0 pads the table so file i reads fila[i]; Black's back rank takes the same order negated.
  static constexpr real fila[9] = {0, torre, cavalo, bispo, dama, rei, bispo, cavalo, torre};
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j) m[i][j] = (i == 0 || j == 0) ? nula : livre;
  for (int i = 1; i <= 8; ++i) {
    m[i][1] = fila[i];
    m[i][2] = peao;
    m[i][7] = -peao;
    m[i][8] = -fila[i];
  }
}

}  // namespace engine10
