// Global state of engine 11.0 shared by the board rules, the ply nodes, the
// memory tables and the driver: boards and their flag sets, the per-ply frames,
// ply values, cut flags and cut moves, the root candidate's maps, the test
// results, the counters and the option globals the board and search read.
// Everything lives for the whole process.
//
// Per-ply data is held in arrays indexed by ply (1..13, index 0 the root where
// it has a meaning); the traditional per-ply names (tabd3, R_b_jm_D3, X_D3,
// alfa4, beta5, corte_alfa2, aa3, MAXcut7, A5, ...) are references into those
// arrays, so either form may be used.
#pragma once

#include <cstdint>

#include "vocabulary.hpp"

namespace engine11 {

// ---------------------------------------------------------------------------
// Boards: 64 signed bytes, index file * 8 + rank.
extern signed char tab[64];               // game board
extern signed char tab2[64];              // trial board (scratch for every ply)
extern signed char tabd[kPlies + 1][64];  // ply boards, index 1..13

inline constexpr int kHistory = 20;          // ring of game boards
inline constexpr int kHistoryMoves = 420;    // half-moves stored in the ring at most
extern signed char tabr[kHistory + 1][64];   // game history, index 1..20

// Castling and double-step flags of one board: the 22 flags a ply node copies
// from the level above.
struct CastlingFlags {
  byte R_b_jm;    // White king has moved
  byte R_p_jm;    // Black king has moved
  byte T_b_a_jm;  // White a-side castling right gone (rook left file a or its corner)
  byte T_b_h_jm;  // White h-side castling right gone
  byte T_p_a_jm;  // Black a-side castling right gone
  byte T_p_h_jm;  // Black h-side castling right gone
  byte dbl_b[8];  // White pawn of file a..h has just made its double step
  byte dbl_p[8];  // Black pawn of file a..h has just made its double step
};

extern CastlingFlags tab_flags;               // game board
extern byte pp;                               // game board: en passant being played
extern byte joga_com_b;                       // 1: the engine plays White in this search
extern CastlingFlags tabd_flags[kPlies + 1];  // ply boards, index 1..13
extern byte pp_D[kPlies + 1];                 // en passant being played into the ply
extern byte joga_com_b_deep[kPlies + 1];      // side flag of the ply (1 White)
extern byte X_D[kPlies + 1];                  // no-move flag of the ply (start 1)
extern byte XEQUE_MATE[kPlies + 1];           // mate marker: side to move in check (start 1)

// ---------------------------------------------------------------------------
// Moves.
struct Move {
  int from_file, from_rank, to_file, to_rank;
};
inline constexpr Move kNoStoredMove = {kNoMove, kNoMove, kNoMove, kNoMove};

extern int a, b, c, d;                // root move: replayed move / best root move
extern Move cut_move[kPlies + 1];     // cut move of ply 1..12 (ply 13 keeps none)

// ---------------------------------------------------------------------------
// Ply values (index 0 root `alfa0`, odd N betaN, even N alfaN), cut flags
// (index N: the cut flag of ply N, named after the value of ply N-1) and cut
// thresholds (index 0 `MAXcut`, N `MAXcutN`).
extern float ply_value[kPlies + 1];
extern byte corte[kPlies + 1];
extern byte corte_MAXcut;
extern float MAXcut_ply[kPlies + 1];

// ---------------------------------------------------------------------------
// Test results.
extern byte Y;        // own king attacked on tab2
extern byte XEQUE;    // the root candidate gives check
extern byte XM;       // the tested square is attacked
extern byte R;        // a castling square is attacked
extern byte pempate;  // the root candidate repeats a history position

// ---------------------------------------------------------------------------
// Counters, material, search values.
extern int nb;                         // half-moves of the position line (start 1)
extern int nd;                         // ply of the node that last began a search (start 1)
extern int deep;                       // search depth (start 7)
extern std::int64_t nodes;             // moves searched in this search
extern float materialba, materialpa;   // material on tab at search start, kings included
extern float materialflot0;            // engine's material minus the opponent's
extern float materialb, materialp;     // material on tab2 without kings (repetition test)
extern float material_b[kPlies + 1];   // White's material after the move into ply N
extern float material_p[kPlies + 1];   // Black's material after the move into ply N
extern int promocao;                   // 90 when the move into the latest node promotes
extern int ppassado;                   // 10 when it takes en passant
extern float E;                        // best root score (kNoValue when none)
extern float EP;                       // printed / last scored value
extern int ataque;                     // strategy value admitted by the root sweep

// Promotion characters of the root make-move.
extern char PRe;  // promotion letter of a replayed move, '0' for none
extern char PRs;  // 'q' once the engine's own promotion was recorded as best move
extern char PR;   // 'q' once the engine's own promotion has been played

// ---------------------------------------------------------------------------
// Options read by the board code and the search.
extern int agres;      // "Aggressiveness" 0..5 (start 1)
extern int matrix;     // "Positional matrices" 1/0 (start 1)
extern byte extradef;  // "Extra definition" (start 1)
extern byte HASH1;     // "Memory": memory table 1 (start 0)
extern byte HASHf;     // "Deep memory": memory tables 3 to 5 (start 1)

// Positional tables written by the driver before each search.
extern int posix_b_peao_inici[64], posix_b_peao_medio[64], posix_b_bispo[64],
    posix_b_cavalo[64], posix_b_torre[64], posix_b_dama[64];
extern int posix_p_peao_inici[64], posix_p_peao_medio[64], posix_p_bispo[64],
    posix_p_cavalo[64], posix_p_torre[64], posix_p_dama[64];
// End-game pawn tables (constant).
extern const int posix_b_peao_final[64];
extern const int posix_p_peao_final[64];

// King- and pawn-proximity tables of the game board.
extern int Xr_b[64], Xr_p[64], XP_b[64], XP_p[64];

// ---------------------------------------------------------------------------
// Root candidate: attack maps of tab2, positional term, strategy value.
extern int peao_b_ataca[64], cavalo_b_ataca[64], bispo_b_ataca[64], torre_b_ataca[64],
    dama_b_ataca[64], rei_b_ataca[64], N_A_b[64];
extern int peao_p_ataca[64], cavalo_p_ataca[64], bispo_p_ataca[64], torre_p_ataca[64],
    dama_p_ataca[64], rei_p_ataca[64], N_A_p[64];
extern int MATRIZ;
extern byte incentiva_promo;
extern int ATAQUE, ESTRATEGIA;

// ---------------------------------------------------------------------------
// Principal-variation text: group k holds the first move that reached ply
// k + 1 since the ply-1 node blanked the text (file letter, rank digit, file
// letter, rank digit; spaces when unset). Ak, Bk, Ck, Dk are its traditional names.
extern char pv_text[kPlies][4];

// ---------------------------------------------------------------------------
// Position memory tables: a board array and a key-and-value array per table.
inline constexpr int kSlots1 = 1000000;
inline constexpr int kSlotsDeep = 10000;
inline constexpr int kKey = 0, kValue = 1;
extern signed char hashtable1b[kSlots1][64], hashtable1p[kSlots1][64];
extern float Hashtable1b[kSlots1][2], Hashtable1p[kSlots1][2];
extern signed char hashtable3b[kSlotsDeep][64], hashtable3p[kSlotsDeep][64];
extern float Hashtable3b[kSlotsDeep][2], Hashtable3p[kSlotsDeep][2];
extern signed char hashtable4b[kSlotsDeep][64], hashtable4p[kSlotsDeep][64];
extern float Hashtable4b[kSlotsDeep][2], Hashtable4p[kSlotsDeep][2];
extern signed char hashtable5b[kSlotsDeep][64], hashtable5p[kSlotsDeep][64];
extern float Hashtable5b[kSlotsDeep][2], Hashtable5p[kSlotsDeep][2];
extern int inc1b, inc1p, inc3b, inc3p, inc4b, inc4p, inc5b, inc5p;
extern byte HASHTABLE1, HASHTABLE3, HASHTABLE4, HASHTABLE5;

// The board of a ply: the game board for ply 0, else the ply board.
inline signed char* board_of(int ply) { return ply == 0 ? tab : tabd[ply]; }

// ---------------------------------------------------------------------------
// Traditional names.
inline constexpr auto& R_b_jm = tab_flags.R_b_jm;
inline constexpr auto& R_p_jm = tab_flags.R_p_jm;
inline constexpr auto& T_b_a_jm = tab_flags.T_b_a_jm;
inline constexpr auto& T_b_h_jm = tab_flags.T_b_h_jm;
inline constexpr auto& T_p_a_jm = tab_flags.T_p_a_jm;
inline constexpr auto& T_p_h_jm = tab_flags.T_p_h_jm;
#define ENGINE11_FILE_FLAGS(prefix, array, suffix)        \
  inline constexpr auto& prefix##a##suffix = array[0];    \
  inline constexpr auto& prefix##b##suffix = array[1];    \
  inline constexpr auto& prefix##c##suffix = array[2];    \
  inline constexpr auto& prefix##d##suffix = array[3];    \
  inline constexpr auto& prefix##e##suffix = array[4];    \
  inline constexpr auto& prefix##f##suffix = array[5];    \
  inline constexpr auto& prefix##g##suffix = array[6];    \
  inline constexpr auto& prefix##h##suffix = array[7];
ENGINE11_FILE_FLAGS(pb, tab_flags.dbl_b, )
ENGINE11_FILE_FLAGS(pp, tab_flags.dbl_p, )

inline constexpr auto& alfa0 = ply_value[0];
inline constexpr auto& MAXcut = MAXcut_ply[0];
inline constexpr auto& A0 = pv_text[0][0];
inline constexpr auto& B0 = pv_text[0][1];
inline constexpr auto& C0 = pv_text[0][2];
inline constexpr auto& D0 = pv_text[0][3];

// Names shared by every ply 1..13: board, flags, side flag, markers, threshold.
#define ENGINE11_PLY_NAMES(N)                                       \
  inline constexpr auto& tabd##N = tabd[N];                         \
  inline constexpr auto& joga_com_b_deep##N = joga_com_b_deep[N];   \
  inline constexpr auto& R_b_jm_D##N = tabd_flags[N].R_b_jm;        \
  inline constexpr auto& R_p_jm_D##N = tabd_flags[N].R_p_jm;        \
  inline constexpr auto& T_b_a_jm_D##N = tabd_flags[N].T_b_a_jm;    \
  inline constexpr auto& T_b_h_jm_D##N = tabd_flags[N].T_b_h_jm;    \
  inline constexpr auto& T_p_a_jm_D##N = tabd_flags[N].T_p_a_jm;    \
  inline constexpr auto& T_p_h_jm_D##N = tabd_flags[N].T_p_h_jm;    \
  ENGINE11_FILE_FLAGS(pb, tabd_flags[N].dbl_b, _D##N)               \
  ENGINE11_FILE_FLAGS(pp, tabd_flags[N].dbl_p, _D##N)               \
  inline constexpr auto& pp_D##N = pp_D[N];                         \
  inline constexpr auto& X_D##N = X_D[N];                           \
  inline constexpr auto& XEQUE_MATE##N = XEQUE_MATE[N];             \
  inline constexpr auto& MAXcut##N = MAXcut_ply[N];
// Names of plies 1..12 only: cut move, material after the move, PV group N.
#define ENGINE11_PLY_NAMES_1_12(N)                                  \
  inline constexpr auto& aa##N = cut_move[N].from_file;             \
  inline constexpr auto& bb##N = cut_move[N].from_rank;             \
  inline constexpr auto& cc##N = cut_move[N].to_file;               \
  inline constexpr auto& dd##N = cut_move[N].to_rank;               \
  inline constexpr auto& materialb##N = material_b[N];              \
  inline constexpr auto& materialp##N = material_p[N];              \
  inline constexpr auto& A##N = pv_text[N][0];                      \
  inline constexpr auto& B##N = pv_text[N][1];                      \
  inline constexpr auto& C##N = pv_text[N][2];                      \
  inline constexpr auto& D##N = pv_text[N][3];
// Value of an odd ply (betaN) and the cut flag of the even ply after it
// (corte_betaN); value of an even ply (alfaN) and the cut flag of the odd ply
// after it (corte_alfaN).
#define ENGINE11_ODD_PLY(N)                                         \
  inline constexpr auto& beta##N = ply_value[N];                    \
  inline constexpr auto& corte_beta##N = corte[N + 1];
#define ENGINE11_EVEN_PLY(N)                                        \
  inline constexpr auto& alfa##N = ply_value[N];                    \
  inline constexpr auto& corte_alfa##N = corte[N + 1];
inline constexpr auto& corte_alfa0 = corte[1];
inline constexpr auto& beta13 = ply_value[13];

ENGINE11_PLY_NAMES(1)
ENGINE11_PLY_NAMES(2)
ENGINE11_PLY_NAMES(3)
ENGINE11_PLY_NAMES(4)
ENGINE11_PLY_NAMES(5)
ENGINE11_PLY_NAMES(6)
ENGINE11_PLY_NAMES(7)
ENGINE11_PLY_NAMES(8)
ENGINE11_PLY_NAMES(9)
ENGINE11_PLY_NAMES(10)
ENGINE11_PLY_NAMES(11)
ENGINE11_PLY_NAMES(12)
ENGINE11_PLY_NAMES(13)
ENGINE11_PLY_NAMES_1_12(1)
ENGINE11_PLY_NAMES_1_12(2)
ENGINE11_PLY_NAMES_1_12(3)
ENGINE11_PLY_NAMES_1_12(4)
ENGINE11_PLY_NAMES_1_12(5)
ENGINE11_PLY_NAMES_1_12(6)
ENGINE11_PLY_NAMES_1_12(7)
ENGINE11_PLY_NAMES_1_12(8)
ENGINE11_PLY_NAMES_1_12(9)
ENGINE11_PLY_NAMES_1_12(10)
ENGINE11_PLY_NAMES_1_12(11)
ENGINE11_PLY_NAMES_1_12(12)
ENGINE11_ODD_PLY(1)
ENGINE11_EVEN_PLY(2)
ENGINE11_ODD_PLY(3)
ENGINE11_EVEN_PLY(4)
ENGINE11_ODD_PLY(5)
ENGINE11_EVEN_PLY(6)
ENGINE11_ODD_PLY(7)
ENGINE11_EVEN_PLY(8)
ENGINE11_ODD_PLY(9)
ENGINE11_EVEN_PLY(10)
ENGINE11_ODD_PLY(11)
ENGINE11_EVEN_PLY(12)

#define ENGINE11_HISTORY_NAME(K) inline constexpr auto& tabr##K = tabr[K];
ENGINE11_HISTORY_NAME(1)
ENGINE11_HISTORY_NAME(2)
ENGINE11_HISTORY_NAME(3)
ENGINE11_HISTORY_NAME(4)
ENGINE11_HISTORY_NAME(5)
ENGINE11_HISTORY_NAME(6)
ENGINE11_HISTORY_NAME(7)
ENGINE11_HISTORY_NAME(8)
ENGINE11_HISTORY_NAME(9)
ENGINE11_HISTORY_NAME(10)
ENGINE11_HISTORY_NAME(11)
ENGINE11_HISTORY_NAME(12)
ENGINE11_HISTORY_NAME(13)
ENGINE11_HISTORY_NAME(14)
ENGINE11_HISTORY_NAME(15)
ENGINE11_HISTORY_NAME(16)
ENGINE11_HISTORY_NAME(17)
ENGINE11_HISTORY_NAME(18)
ENGINE11_HISTORY_NAME(19)
ENGINE11_HISTORY_NAME(20)

#undef ENGINE11_HISTORY_NAME
#undef ENGINE11_EVEN_PLY
#undef ENGINE11_ODD_PLY
#undef ENGINE11_PLY_NAMES_1_12
#undef ENGINE11_PLY_NAMES
#undef ENGINE11_FILE_FLAGS

}  // namespace engine11
