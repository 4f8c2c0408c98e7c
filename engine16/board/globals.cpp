/*
 * Defines the storage and starting values of the globals declared in board/globals.hpp: boards,
 * flag sets, driver and option values, root-candidate maps, test results and the position memory
 * tables. Globals without an initialiser start zeroed, so every board starts with all squares at
 * code 0, which the attack rules treat as empty.
 */
#include "board/globals.hpp"

namespace engine16 {

signed char tab[64];
signed char tab2[64];
signed char tabd[kPlies + 1][64];
signed char tabr1[kHistory][64];
int nb = 0;

CastlingFlags tab_flags;
byte pp = 0;
CastlingFlags tabd_flags[kPlies + 1];
byte joga_com_b_deep[kPlies + 1];
byte pp_D[kPlies + 1];
// Index 0 is never a ply, so it starts at 0, while each ply from 1 on starts with its flag set to
// 1.
byte X_D[kPlies + 1] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
byte XEQUE_MATE[kPlies + 1] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int nd = 0;

byte joga_com_b = 0;
float materialba = 0.0f, materialpa = 0.0f;
int npecasb = 0, npecasp = 0;
float materialflot0 = 0.0f;
byte SCAN1 = 0, SCANT = 0, BUIL1D = 0;
byte DEEP9 = 0;
int ataque = 0;
int deep = 9;
int inicio = 0;
std::int64_t nodes = 0;
int Positive_filter = 2, Negative_filter = 2;
byte EXTRA_EVAL = 1;
byte deeppromo = 0;

int agres = 1;
int agresprxrei = 1;
int agreschrei = 1;
int matrix = 1;
int emp = -17;
byte HASH1 = 0;
byte HASHf = 1;

int posix_b_peao_inici[64], posix_b_peao_medio[64], posix_b_cavalo[64], posix_b_bispo[64],
    posix_b_torre[64], posix_b_dama[64], posix_b_reifinal[64];
int posix_p_peao_inici[64], posix_p_peao_medio[64], posix_p_cavalo[64], posix_p_bispo[64],
    posix_p_torre[64], posix_p_dama[64], posix_p_reifinal[64];

// Late-game pawn tables, one row per file a..h, ranks 1..8 within a row.
// Files a and h get 5 less than files b to g on ranks 3 to 7.
const int posix_b_peao_final[64] = {
    0, 0, 20, 20, 20, 25, 30, 100,  // a
    0, 0, 25, 25, 25, 30, 35, 100,  // b
    0, 0, 25, 25, 25, 30, 35, 100,  // c
    0, 0, 25, 25, 25, 30, 35, 100,  // d
    0, 0, 25, 25, 25, 30, 35, 100,  // e
    0, 0, 25, 25, 25, 30, 35, 100,  // f
    0, 0, 25, 25, 25, 30, 35, 100,  // g
    0, 0, 20, 20, 20, 25, 30, 100,  // h
};
// The same for Black: the vertical mirror.
const int posix_p_peao_final[64] = {
    100, 30, 25, 20, 20, 20, 0, 0,  // a
    100, 35, 30, 25, 25, 25, 0, 0,  // b
    100, 35, 30, 25, 25, 25, 0, 0,  // c
    100, 35, 30, 25, 25, 25, 0, 0,  // d
    100, 35, 30, 25, 25, 25, 0, 0,  // e
    100, 35, 30, 25, 25, 25, 0, 0,  // f
    100, 35, 30, 25, 25, 25, 0, 0,  // g
    100, 30, 25, 20, 20, 20, 0, 0,  // h
};

int a = 0, b = 0, c = 0, d = 0;
char PRe = '0';
char PRs = '0';
char PR = '0';

// init_tabuleiro fills these tables, so they hold zeros until the first game-board move.
int Xr_b[64], Xr_p[64], XP_b[64], XP_p[64];

int peao_b_ataca[64], cavalo_b_ataca[64], bispo_b_ataca[64], torre_b_ataca[64], dama_b_ataca[64],
    rei_b_ataca[64];
int peao_p_ataca[64], cavalo_p_ataca[64], bispo_p_ataca[64], torre_p_ataca[64], dama_p_ataca[64],
    rei_p_ataca[64];
int N_A_b[64], N_A_p[64];
int MATRIZ = 0;
byte incentiva_promo = 0;
byte TEST1IID = 0;
int aab = -1, bbb = -1, ccb = -1, ddb = -1;

byte Y = 0;
byte XEQUE = 0;
byte XM = 0;
byte R = 0;
byte pempate = 0;
int ESTRATEGIA = 0, ATAQUE = 0;
float extraeval = 0.0f;

// Each slot pairs a 64-byte key board with a row of floats: 3 at level 1, 4 at levels 3 and 4, and
// 5 at level 5.
signed char hashtable1b[kSlots1][64], hashtable1p[kSlots1][64];
float Hashtable1b[kSlots1][3], Hashtable1p[kSlots1][3];
signed char hashtable3b[kSlotsDeep][64], hashtable3p[kSlotsDeep][64];
float Hashtable3b[kSlotsDeep][4], Hashtable3p[kSlotsDeep][4];
signed char hashtable4b[kSlotsDeep][64], hashtable4p[kSlotsDeep][64];
float Hashtable4b[kSlotsDeep][4], Hashtable4p[kSlotsDeep][4];
signed char hashtable5b[kSlotsDeep][64], hashtable5p[kSlotsDeep][64];
float Hashtable5b[kSlotsDeep][5], Hashtable5p[kSlotsDeep][5];
// These are the ring cursors, one per table, each starting at slot 0; the emptying routines also
// set them back to 0.
int inc1b = 0, inc1p = 0, inc3b = 0, inc3p = 0, inc4b = 0, inc4p = 0, inc5b = 0, inc5p = 0;
// A store sets these flags when a cursor of level 3, 4 or 5 wraps, and emptying the tables leaves
// them unchanged.
byte FULL3 = 0, FULL4 = 0, FULL5 = 0;
byte HASHTABLE1 = 0, HASHTABLE3 = 0, HASHTABLE4 = 0, HASHTABLE5 = 0;
byte HASHE4 = 0, HASHE5 = 0;


}  // namespace engine16
