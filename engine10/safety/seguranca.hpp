#pragma once
// Legality test, safety factors and strategy term of one candidate move, read
// from the trial board (after the move) and the root board (before it).
#include "board/estado.hpp"

namespace engine10 {

// Y := 1 when the mover's king stands attacked on tab2 (pinned attackers too).
void verifica_rei(Cor cor);
void verifica_rei_b();
void verifica_rei_p();

// Piece-safety tests: pe := 1, then every own piece of the kind may lower it.
void verifica_dama(Cor cor, int xi, int yi, int xf, int yf);
void verifica_torre(Cor cor, int xi, int yi, int xf, int yf);
void verifica_bispo(Cor cor, int xi, int yi, int xf, int yf);
void verifica_cavalo(Cor cor, int xi, int yi, int xf, int yf);
void verifica_peao(Cor cor, int xi, int yi, int xf, int yf);
void verifica_dama_b(int xi, int yi, int xf, int yf);
void verifica_dama_p(int xi, int yi, int xf, int yf);
void verifica_torre_b(int xi, int yi, int xf, int yf);
void verifica_torre_p(int xi, int yi, int xf, int yf);
void verifica_bispo_b(int xi, int yi, int xf, int yf);
void verifica_bispo_p(int xi, int yi, int xf, int yf);
void verifica_cavalo_b(int xi, int yi, int xf, int yf);
void verifica_cavalo_p(int xi, int yi, int xf, int yf);
void verifica_peao_b(int xi, int yi, int xf, int yf);
void verifica_peao_p(int xi, int yi, int xf, int yf);

// King-defence factor per.
void verifica_defesa_rei(Cor cor, int xi, int yi, int xf, int yf);
void verifica_defesa_rei_b(int xi, int yi, int xf, int yf);
void verifica_defesa_rei_p(int xi, int yi, int xf, int yf);

// Passed-pawn factor pel (the enemy's pawns of the mover `cor`).
void verifica_peao_fugido(Cor cor, int xi, int yi, int xf, int yf);
void verifica_peao_fugido_b(int xi, int yi, int xf, int yf);
void verifica_peao_fugido_p(int xi, int yi, int xf, int yf);

// Strategy term est, with the fork rules that may reset pe (and, for White,
// per and pel).
void estrategia(Cor cor, int xi, int yi, int xf, int yf);
void estrategia_b(int xi, int yi, int xf, int yf);
void estrategia_p(int xi, int yi, int xf, int yf);

// One term pass of the strategy term: the capture rule of the mover, then the
// threat scan of every own pawn, bishop, knight, rook and queen on tab2; adds
// to est.
void passagem_termos(Cor cor, int xi, int yi, int xf, int yf);

// Fork count: how often a safely placed piece of side `cor` attacks the enemy
// king, the enemy queen or an enemy rook on tab2.
struct Garfo {
  std::int16_t ataca_r, ataca_d, ataca_t;
};
Garfo contagem_garfo(Cor cor);

}  // namespace engine10
