// Global state of engine 16.0 that the board, rules and search-support code
// reads or writes: boards and their flag sets, the root-candidate maps, the
// test results, the memory tables, and the driver's and option globals those
// routines depend on. Everything lives for the whole process.
//
// Per-ply data is held in arrays indexed by ply (1..13; index 0 unused); the
// traditional per-ply names (tabd3, R_b_jm_D3, X_D3, XEQUE_MATE3, ...) are
// constant references into those arrays, so either form may be used.
#pragma once

#include <cstdint>

#include "board/ply_state.hpp"
#include "board/vocabulary.hpp"

namespace engine16 {

// ---------------------------------------------------------------------------
// Boards: 64 signed bytes, index file * 8 + rank.
extern signed char tab[64];            // game board
extern signed char tab2[64];           // trial board (scratch for every ply)
extern signed char tabd[kPlies + 1][64];  // ply boards, index 1..13

inline constexpr int kHistory = 1000;
extern signed char tabr1[kHistory][64];  // game history
extern int nb;                           // moves replayed from the position line (1 when none)

// Castling and double-step flags of one board: the 22 flags a ply's hand-over
// copies from its parent.
struct CastlingFlags {
  byte R_b_jm;    // White king has moved
  byte R_p_jm;    // Black king has moved
  byte T_b_a_jm;  // a White rook has left file a
  byte T_b_h_jm;  // a White rook has left file h
  byte T_p_a_jm;  // a Black rook has left file a
  byte T_p_h_jm;  // a Black rook has left file h
  byte dbl_b[8];  // White pawn of file a..h has just advanced two squares
  byte dbl_p[8];  // Black pawn of file a..h has just advanced two squares
};

extern CastlingFlags tab_flags;               // game board
extern byte pp;                               // game board: en passant being played
extern CastlingFlags tabd_flags[kPlies + 1];  // ply boards, index 1..13
extern byte joga_com_b_deep[kPlies + 1];      // side flag of each ply
extern byte pp_D[kPlies + 1];                 // en passant being played at the ply
extern byte X_D[kPlies + 1];                  // no-reply flag (start 1)
extern byte XEQUE_MATE[kPlies + 1];           // check flag of the ply (start 1)
extern int nd;                                // ply of the last hand-over

// ---------------------------------------------------------------------------
// Driver state read by the board code.
extern byte joga_com_b;             // 1: the engine plays White in this search
extern float materialba, materialpa;  // material of White / Black, king included
extern int npecasb, npecasp;          // non-king pieces of White / Black
extern float materialflot0;           // engine's material minus the opponent's
extern byte SCAN1, SCANT, BUIL1D;     // root-pass flags
extern byte DEEP9;                    // no iterative-deepening pass at ply 1
extern int ataque;                    // value of the root sweep, 100 .. -100
extern int deep;                      // working search depth
extern int inicio;                    // clock reading (ms) when the position arrived
extern int tempo;                     // time budget of the search, milliseconds
extern std::int64_t nodes;            // moves searched in this search
extern int Positive_filter, Negative_filter;  // working filter modes
extern byte EXTRA_EVAL;                        // working copy of "Extra evaluation"
extern byte deeppromo;  // 1 while the replies of a root move are searched
extern int peca;        // code that stood on the target square of the last replayed move

// Options read by the board code and the search.
extern int agres;        // "Aggressiveness"
extern int agresprxrei;  // "Attack to King proximity"
extern int agreschrei;   // "Attack by check to King"
extern int matrix;       // "Positional matrices"
extern int emp;          // "Confidence": value of a repetition / stalemate at ply 1
extern byte HASH1;       // "Memory": memory level 1
extern byte HASHf;       // "Deep memory": memory levels 3 to 5

// Positional tables written by the driver before each search.
extern int posix_b_peao_inici[64], posix_b_peao_medio[64], posix_b_cavalo[64], posix_b_bispo[64],
    posix_b_torre[64], posix_b_dama[64], posix_b_reifinal[64];
extern int posix_p_peao_inici[64], posix_p_peao_medio[64], posix_p_cavalo[64], posix_p_bispo[64],
    posix_p_torre[64], posix_p_dama[64], posix_p_reifinal[64];
// Late-game pawn tables (constant).
extern const int posix_b_peao_final[64];
extern const int posix_p_peao_final[64];

// ---------------------------------------------------------------------------
// Root move, promotion characters.
extern int a, b, c, d;   // best root move so far / move to play on the game board
extern char PRe;         // promotion letter received with a move, '0' for none
extern char PRs;         // 'q' once the engine's own promotion was recorded
extern char PR;          // 'q' once the engine's own promotion has been played

// King- and pawn-proximity tables of the game board.
extern int Xr_b[64], Xr_p[64], XP_b[64], XP_p[64];

// ---------------------------------------------------------------------------
// Root candidate: attack maps, counts, positional term, pass membership.
extern int peao_b_ataca[64], cavalo_b_ataca[64], bispo_b_ataca[64], torre_b_ataca[64],
    dama_b_ataca[64], rei_b_ataca[64];
extern int peao_p_ataca[64], cavalo_p_ataca[64], bispo_p_ataca[64], torre_p_ataca[64],
    dama_p_ataca[64], rei_p_ataca[64];
extern int N_A_b[64], N_A_p[64];
// The twelve attack maps and the two counts in one list.
inline constexpr int kCandidateMapCount = 14;
inline int* const kCandidateMaps[kCandidateMapCount] = {
    peao_b_ataca, cavalo_b_ataca, bispo_b_ataca, torre_b_ataca, dama_b_ataca, rei_b_ataca, N_A_b,
    peao_p_ataca, cavalo_p_ataca, bispo_p_ataca, torre_p_ataca, dama_p_ataca, rei_p_ataca, N_A_p};
extern int MATRIZ;
extern byte incentiva_promo;
extern byte TEST1IID;
extern int aab, bbb, ccb, ddb;  // IID move, -1 in all four when none

// Test results.
extern byte Y;        // own king attacked on tab2
extern byte XEQUE;    // the root candidate gives check
extern byte XM;       // the square tested by the king's square test is attacked
extern byte R;        // castling refused
extern byte pempate;  // repetition found
extern int ESTRATEGIA, ATAQUE;
extern float extraeval;

// ---------------------------------------------------------------------------
// Position memory tables.
inline constexpr int kSlots1 = 1000000;
inline constexpr int kSlotsDeep = 10000;

extern signed char hashtable1b[kSlots1][64], hashtable1p[kSlots1][64];
extern float Hashtable1b[kSlots1][3], Hashtable1p[kSlots1][3];
extern signed char hashtable3b[kSlotsDeep][64], hashtable3p[kSlotsDeep][64];
extern float Hashtable3b[kSlotsDeep][4], Hashtable3p[kSlotsDeep][4];
extern signed char hashtable4b[kSlotsDeep][64], hashtable4p[kSlotsDeep][64];
extern float Hashtable4b[kSlotsDeep][4], Hashtable4p[kSlotsDeep][4];
extern signed char hashtable5b[kSlotsDeep][64], hashtable5p[kSlotsDeep][64];
extern float Hashtable5b[kSlotsDeep][5], Hashtable5p[kSlotsDeep][5];
extern int inc1b, inc1p, inc3b, inc3p, inc4b, inc4p, inc5b, inc5p;
extern byte FULL3, FULL4, FULL5;
extern byte HASHTABLE1, HASHTABLE3, HASHTABLE4, HASHTABLE5;
extern byte HASHE4, HASHE5;

// The board of a ply: the game board for ply 0, else the ply board.
inline signed char* board_of(int ply) { return ply == 0 ? tab : tabd[ply]; }

// ---------------------------------------------------------------------------
// Traditional names of the game-board flags.
inline constexpr auto& R_b_jm = tab_flags.R_b_jm;
inline constexpr auto& R_p_jm = tab_flags.R_p_jm;
inline constexpr auto& T_b_a_jm = tab_flags.T_b_a_jm;
inline constexpr auto& T_b_h_jm = tab_flags.T_b_h_jm;
inline constexpr auto& T_p_a_jm = tab_flags.T_p_a_jm;
inline constexpr auto& T_p_h_jm = tab_flags.T_p_h_jm;
#define ENGINE16_FILE_FLAGS(prefix, array, suffix)        \
  inline constexpr auto& prefix##a##suffix = array[0];    \
  inline constexpr auto& prefix##b##suffix = array[1];    \
  inline constexpr auto& prefix##c##suffix = array[2];    \
  inline constexpr auto& prefix##d##suffix = array[3];    \
  inline constexpr auto& prefix##e##suffix = array[4];    \
  inline constexpr auto& prefix##f##suffix = array[5];    \
  inline constexpr auto& prefix##g##suffix = array[6];    \
  inline constexpr auto& prefix##h##suffix = array[7];
ENGINE16_FILE_FLAGS(pb, tab_flags.dbl_b, )
ENGINE16_FILE_FLAGS(pp, tab_flags.dbl_p, )

// Traditional names of the per-ply board, flags and check flag.
#define ENGINE16_PLY_NAMES(N)                                                \
  inline constexpr auto& tabd##N = tabd[N];                                  \
  inline constexpr auto& joga_com_b_deep##N = joga_com_b_deep[N];            \
  inline constexpr auto& R_b_jm_D##N = tabd_flags[N].R_b_jm;                 \
  inline constexpr auto& R_p_jm_D##N = tabd_flags[N].R_p_jm;                 \
  inline constexpr auto& T_b_a_jm_D##N = tabd_flags[N].T_b_a_jm;             \
  inline constexpr auto& T_b_h_jm_D##N = tabd_flags[N].T_b_h_jm;             \
  inline constexpr auto& T_p_a_jm_D##N = tabd_flags[N].T_p_a_jm;             \
  inline constexpr auto& T_p_h_jm_D##N = tabd_flags[N].T_p_h_jm;             \
  ENGINE16_FILE_FLAGS(pb, tabd_flags[N].dbl_b, _D##N)                        \
  ENGINE16_FILE_FLAGS(pp, tabd_flags[N].dbl_p, _D##N)                        \
  inline constexpr auto& pp_D##N = pp_D[N];                                  \
  inline constexpr auto& X_D##N = X_D[N];                                    \
  inline constexpr auto& XEQUE_MATE##N = XEQUE_MATE[N];
ENGINE16_EACH_PLY(ENGINE16_PLY_NAMES)
#undef ENGINE16_PLY_NAMES
#undef ENGINE16_FILE_FLAGS

}  // namespace engine16
