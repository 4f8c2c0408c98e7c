// Definitions and start values of the global state of engine 11.0.
#include "board/globals.hpp"

namespace engine11 {

// Defines the global state declared in board/globals.hpp. Only X_D, XEQUE_MATE, nb, nd, deep, the
// promotion characters and the option globals get explicit start values. Everything else, boards
// and memory tables included, starts zeroed as static storage until the driver or the board code
// writes it.
signed char tab[64];
signed char tab2[64];
signed char tabd[kPlies + 1][64];
signed char tabr[kHistory + 1][64];

CastlingFlags tab_flags;
byte pp;
byte joga_com_b;
CastlingFlags tabd_flags[kPlies + 1];
byte pp_D[kPlies + 1];
byte joga_com_b_deep[kPlies + 1];
byte X_D[kPlies + 1] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
byte XEQUE_MATE[kPlies + 1] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

int a, b, c, d;
Move cut_move[kPlies + 1];

float ply_value[kPlies + 1];
byte corte[kPlies + 1];
byte corte_MAXcut;
float MAXcut_ply[kPlies + 1];

byte Y, XEQUE, XM, R, pempate;

int nb = 1;
int nd = 1;
int deep = 7;
std::int64_t nodes;
float materialba, materialpa;
float materialflot0;
float materialb, materialp;
float material_b[kPlies + 1];
float material_p[kPlies + 1];
int promocao;
int ppassado;
float E;
float EP;
int ataque;

// '0', not the null character, means no letter: promote() tests PRe and PRs against '0', and
// init_tabuleiro puts PRe back to '0' after each move.
char PRe = '0';
char PRs = '0';
char PR = '0';

int agres = 1;
int matrix = 1;
byte extradef = 1;
byte HASH1 = 0;
byte HASHf = 1;

int posix_b_peao_inici[64], posix_b_peao_medio[64], posix_b_bispo[64], posix_b_cavalo[64],
    posix_b_torre[64], posix_b_dama[64];
int posix_p_peao_inici[64], posix_p_peao_medio[64], posix_p_bispo[64], posix_p_cavalo[64],
    posix_p_torre[64], posix_p_dama[64];

// End-game pawn tables, one line per file a..h, ranks 1..8 within a line.
const int posix_b_peao_final[64] = {
    0, 1, 200, 200, 200, 250, 300, 1000,  // a
    0, 1, 250, 250, 250, 300, 350, 1000,  // b
    0, 1, 250, 250, 250, 300, 350, 1000,  // c
    0, 1, 250, 250, 250, 300, 350, 1000,  // d
    0, 1, 250, 250, 250, 300, 350, 1000,  // e
    0, 1, 250, 250, 250, 300, 350, 1000,  // f
    0, 1, 250, 250, 250, 300, 350, 1000,  // g
    0, 1, 200, 200, 200, 250, 300, 1000,  // h
};
// Black's table is White's with each file's ranks reversed, since Black pawns advance toward rank
// 1: file a holds 1000 at rank 8 for White and at rank 1 for Black.
const int posix_p_peao_final[64] = {
    1000, 300, 250, 200, 200, 200, 1, 0,  // a
    1000, 350, 300, 250, 250, 250, 1, 0,  // b
    1000, 350, 300, 250, 250, 250, 1, 0,  // c
    1000, 350, 300, 250, 250, 250, 1, 0,  // d
    1000, 350, 300, 250, 250, 250, 1, 0,  // e
    1000, 350, 300, 250, 250, 250, 1, 0,  // f
    1000, 350, 300, 250, 250, 250, 1, 0,  // g
    1000, 300, 250, 200, 200, 200, 1, 0,  // h
};

// init_tabuleiro fills these as scale / (squared distance + 2) around the piece. With agres 1, a
// White king on e4 gives Xr_b 125 on e4 and 62 on d3 or f5. When there is no such piece, the table
// is all 0.
int Xr_b[64], Xr_p[64], XP_b[64], XP_p[64];

int peao_b_ataca[64], cavalo_b_ataca[64], bispo_b_ataca[64], torre_b_ataca[64],
    dama_b_ataca[64], rei_b_ataca[64], N_A_b[64];
int peao_p_ataca[64], cavalo_p_ataca[64], bispo_p_ataca[64], torre_p_ataca[64],
    dama_p_ataca[64], rei_p_ataca[64], N_A_p[64];
int MATRIZ;
byte incentiva_promo;
int ATAQUE, ESTRATEGIA;

char pv_text[kPlies][4];

// Each table-1 board array holds 64,000,000 bytes and each deep board array 640,000.
signed char hashtable1b[kSlots1][64], hashtable1p[kSlots1][64];
float Hashtable1b[kSlots1][2], Hashtable1p[kSlots1][2];
signed char hashtable3b[kSlotsDeep][64], hashtable3p[kSlotsDeep][64];
float Hashtable3b[kSlotsDeep][2], Hashtable3p[kSlotsDeep][2];
signed char hashtable4b[kSlotsDeep][64], hashtable4p[kSlotsDeep][64];
float Hashtable4b[kSlotsDeep][2], Hashtable4p[kSlotsDeep][2];
signed char hashtable5b[kSlotsDeep][64], hashtable5p[kSlotsDeep][64];
float Hashtable5b[kSlotsDeep][2], Hashtable5p[kSlotsDeep][2];
int inc1b, inc1p, inc3b, inc3p, inc4b, inc4p, inc5b, inc5p;
byte HASHTABLE1, HASHTABLE3, HASHTABLE4, HASHTABLE5;

}  // namespace engine11
