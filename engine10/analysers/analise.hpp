#pragma once
// Root analysers: every move of one piece of the side to move is tried on the
// trial board, scored, and the best of the turn kept in E and a, b, c, d.
#include "board/estado.hpp"

namespace engine10 {

void analise_peao(Cor cor, int x, int y);
void analise_cavalo(Cor cor, int x, int y);
void analise_bispo(Cor cor, int x, int y);
void analise_torre(Cor cor, int x, int y);
void analise_dama(Cor cor, int x, int y);
void analise_rei(Cor cor, int x, int y);

void analise_peao_b(int x, int y);
void analise_peao_p(int x, int y);
void analise_cavalo_b(int x, int y);
void analise_cavalo_p(int x, int y);
void analise_bispo_b(int x, int y);
void analise_bispo_p(int x, int y);
void analise_torre_b(int x, int y);
void analise_torre_p(int x, int y);
void analise_dama_b(int x, int y);
void analise_dama_p(int x, int y);
void analise_rei_b(int x, int y);
void analise_rei_p(int x, int y);

// The score of a legal candidate of a pawn, knight, bishop, rook or queen of
// side `cor` from (x, y) to (tx, ty), by the build's variant formula, from the
// factors and strategy term the tests left; sets P, PP and EP.
// `atracao` and `posicional` are the mover's maps; `en_passant` puts the en
// passant value in place of the target code squared.
void pontua(Cor cor, int x, int y, int tx, int ty, const Matriz& atracao, const Matriz& posicional,
            bool en_passant);

// The safety tests of a candidate, chosen by what the target held before the
// move (`alvo`, the code on tab).
void testes_seguranca(Cor cor, int x, int y, int tx, int ty, real alvo);

}  // namespace engine10
