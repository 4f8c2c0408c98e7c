#pragma once
// Boards, piece codes and every global of engine 1.0. All state lives here for
// the whole process; the routines of the engine talk through these globals.
#include <cstdint>
#include <string>

namespace engine10 {

using real = long double;     // every board cell, count, score and factor
using Matriz = real[9][9];    // [file][rank], 1..8; index 0 is no square
using flag = std::uint8_t;    // 0 or 1

// Piece codes; a Black piece carries the negated code. The absolute value is
// also the material value used by the move scores.
inline constexpr real rei = 101;
inline constexpr real dama = 100;
inline constexpr real torre = 50;
inline constexpr real cavalo = 35;
inline constexpr real bispo = 30;
inline constexpr real peao = 10;
inline constexpr real livre = 1;  // empty square
inline constexpr real nula = 0;   // border

// Colour of a side: +1 White, -1 Black. Multiplying a code by the colour gives
// that side's code; the colour is also the side's pawn direction.
using Cor = int;
inline constexpr Cor branco = 1;
inline constexpr Cor preto = -1;

// Root board: the game position with every map the move scores read.
struct tabuleiro {
  Matriz matriz;
  Matriz posix_b_peao_inici, posix_b_peao_final, posix_b_cavalo, posix_b_bispo, posix_b_torre, posix_b_dama;
  Matriz posix_p_peao_inici, posix_p_peao_final, posix_p_cavalo, posix_p_bispo, posix_p_torre, posix_p_dama;
  Matriz peao_p_ataca, bispo_p_ataca, cavalo_p_ataca, torre_p_ataca, dama_p_ataca, rei_p_ataca;
  Matriz peao_b_ataca, bispo_b_ataca, cavalo_b_ataca, torre_b_ataca, dama_b_ataca, rei_b_ataca;
  Matriz pXr_p, bXr_p, cXr_p, tXr_p, dXr_p;
  Matriz pXr_b, bXr_b, cXr_b, tXr_b, dXr_b;
  Matriz N_A_p, N_A_b;
};

// Trial board: the root position with one candidate move played.
struct tabuleiro2 {
  Matriz matriz;
  Matriz peao_p_ataca, bispo_p_ataca, cavalo_p_ataca, torre_p_ataca, dama_p_ataca, rei_p_ataca;
  Matriz peao_b_ataca, bispo_b_ataca, cavalo_b_ataca, torre_b_ataca, dama_b_ataca, rei_b_ataca;
  Matriz N_A_p, N_A_b;
  Matriz N_A_pv, N_A_bv;  // pawn and knight attacks held back as pinned
};

extern tabuleiro tab;
extern tabuleiro2 tab2;
extern Matriz tab3;  // scratch board of the pin test

// Scores and factors of the running search.
extern real E, EP, P, PP, pe, per, pel, est;
extern int n;                  // turn counter of the game loop
extern int a, b, c, d;         // move to apply / best candidate, 1..8
extern char A, B, C, D;        // the same move as text
extern int o, p, q, r;         // positions in `in` of the next move to read
extern char PR, PRs, PRe;      // promotion markers, '0' for none
extern flag jogo, X, Y;
extern flag R_b_jm, R_p_jm, T_b_a_jm, T_b_h_jm, T_p_a_jm, T_p_h_jm;  // moved flags
extern flag pba, pbb, pbc, pbd, pbe, pbf, pbg, pbh;  // White double steps, files a..h
extern flag ppa, ppb, ppc, ppd, ppe, ppf, ppg, pph;  // Black double steps
extern flag pp;                // the move being applied is an en-passant capture
extern flag posix_v;           // result of the last pin test
extern int rpi, rpj, rbi, rbj; // squares of the Black and White king
extern std::string in;         // last input line
extern char out[15];           // bestmove text

// The double-step flag of side `cor` on file 1..8.
flag& duplo(Cor cor, int file);

// Per-side views of a board's attack maps, so that side-mirrored routines are
// written once with the colour as a parameter.
struct Ataques {
  Matriz &peao, &bispo, &cavalo, &torre, &dama, &rei, &N_A;
};
template <class Board>
Ataques ataques(Board& t, Cor cor) {
  if (cor == branco)
    return {t.peao_b_ataca, t.bispo_b_ataca, t.cavalo_b_ataca, t.torre_b_ataca, t.dama_b_ataca, t.rei_b_ataca, t.N_A_b};
  return {t.peao_p_ataca, t.bispo_p_ataca, t.cavalo_p_ataca, t.torre_p_ataca, t.dama_p_ataca, t.rei_p_ataca, t.N_A_p};
}

// Pinned-attacker map of a side on the trial board.
inline Matriz& pinados(Cor cor) { return cor == branco ? tab2.N_A_bv : tab2.N_A_pv; }

inline bool no_tabuleiro(int f, int r) { return f >= 1 && f <= 8 && r >= 1 && r <= 8; }

// Game-state reset: the globals that a new game or a finished one starts from.
void reset_estado();

// Writes the start position (with the border code on index 0) into a matrix.
void posicao_inicial(Matriz& m);

}  // namespace engine10
