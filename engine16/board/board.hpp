// Board, rules and search support of engine 16.0: moves on the game board,
// the trial board and the ply boards; king-attack, check, king's-square and
// castling tests; strategy value, repetition test, memory tables and the
// pawn-structure term. All routines communicate through the globals of
// board/globals.hpp.
//
// Families that differ only in ply, side or wing share one routine; the
// per-ply, per-side and per-wing names below are the entry points. Ply 0
// stands for the game board `tab` where a routine serves the root as well.
#pragma once

#include "board/globals.hpp"

namespace engine16 {

// --- Trial board of a root candidate ----------------------------------------
// Decides TEST1IID, copies tab to tab2 and plays the move there (en passant,
// promotion to a queen), sets MATRIZ, incentiva_promo and the attack maps.
void init_tabuleiro2(int from_file, int from_rank, int to_file, int to_rank);
// During the IID build pass, remembers a..d as the IID move.
void buildIID1();
// The TEST1IID of a root move in the current pass: 1 unless SCAN1 is set and
// the move is not the IID move, or SCANT is set and it is the IID move.
byte pass_membership(int from_file, int from_rank, int to_file, int to_rank);

// --- King-attack and check tests on tab2 -------------------------------------
void verifica_rei_b();    // Y := White king attacked by Black
void verifica_rei_p();    // Y := Black king attacked by White
void verifica_xeque_b();  // XEQUE := Black king attacked by White
void verifica_xeque_p();  // XEQUE := White king attacked by Black

// --- Strategy value of a root candidate ---------------------------------------
void verifica_estrategia_b();
void verifica_estrategia_p();

// --- Game-board move -----------------------------------------------------------
// Plays a..d on tab with castling, en passant and promotion (PRe / PRs), keeps
// the game-board flags and rebuilds Xr_b, Xr_p, XP_b, XP_p.
void init_tabuleiro();
// The piece code of a promotion letter 'q', 'r', 'n', 'b'; 0 for any other character.
int promotion_code(char letter);

// --- Repetition test of tab2 against the game history -------------------------
void verifica_empate();

// --- Ply-board move: plays a move on the ply board of `ply` (1..13) ----------
void ply_board_move(int ply, int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro1(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2d(int from_file, int from_rank, int to_file, int to_rank);  // ply 2
void init_tabuleiro3(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro4(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro5(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro6(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro7(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro8(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro9(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro10(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro11(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro12(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro13(int from_file, int from_rank, int to_file, int to_rank);

// --- Trial move at a ply: tab2 := ply board of `ply` with the move played ----
void trial_move(int ply, int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep1(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep2(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep3(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep4(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep5(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep6(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep7(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep8(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep9(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep10(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep11(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep12(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2_deep13(int from_file, int from_rank, int to_file, int to_rank);

// --- Attack test of a king's square ------------------------------------------
// XM := square (file, rank) of the board of `ply` (0: tab) is attacked by the
// side opposite to the king's side (white_king 1: counts Black attackers).
void king_square_test(int ply, int white_king, int file, int rank);
void verifica_xequemateb(int file, int rank);
void verifica_xequematep(int file, int rank);
#define ENGINE16_DECLARE_KING_SQUARE(N)              \
  void verifica_xequematebd##N(int file, int rank); \
  void verifica_xequematepd##N(int file, int rank);
ENGINE16_DECLARE_KING_SQUARE(1)
ENGINE16_DECLARE_KING_SQUARE(2)
ENGINE16_DECLARE_KING_SQUARE(3)
ENGINE16_DECLARE_KING_SQUARE(4)
ENGINE16_DECLARE_KING_SQUARE(5)
ENGINE16_DECLARE_KING_SQUARE(6)
ENGINE16_DECLARE_KING_SQUARE(7)
ENGINE16_DECLARE_KING_SQUARE(8)
ENGINE16_DECLARE_KING_SQUARE(9)
ENGINE16_DECLARE_KING_SQUARE(10)
ENGINE16_DECLARE_KING_SQUARE(11)
ENGINE16_DECLARE_KING_SQUARE(12)
ENGINE16_DECLARE_KING_SQUARE(13)
#undef ENGINE16_DECLARE_KING_SQUARE

// --- Castling tests ------------------------------------------------------------
// R := castling of the side (white 1) on the wing (h_side 1: king to g, 0:
// king to c) from the board of `ply` (0: tab) is refused; tab2 := the castled
// position. The root (ply 0) also decides TEST1IID for the castling move.
void castling_test(int ply, int white, int h_side);
void verifica_roque0_b();
void verifica_roque8_b();
void verifica_roque0_p();
void verifica_roque8_p();
#define ENGINE16_DECLARE_CASTLING(N) \
  void verifica_roque0d##N##_b();    \
  void verifica_roque8d##N##_b();    \
  void verifica_roque0d##N##_p();    \
  void verifica_roque8d##N##_p();
ENGINE16_DECLARE_CASTLING(1)
ENGINE16_DECLARE_CASTLING(2)
ENGINE16_DECLARE_CASTLING(3)
ENGINE16_DECLARE_CASTLING(4)
ENGINE16_DECLARE_CASTLING(5)
ENGINE16_DECLARE_CASTLING(6)
ENGINE16_DECLARE_CASTLING(7)
ENGINE16_DECLARE_CASTLING(8)
ENGINE16_DECLARE_CASTLING(9)
ENGINE16_DECLARE_CASTLING(10)
ENGINE16_DECLARE_CASTLING(11)
ENGINE16_DECLARE_CASTLING(12)
ENGINE16_DECLARE_CASTLING(13)
#undef ENGINE16_DECLARE_CASTLING

// --- Position memory tables ------------------------------------------------------
// Probes: on a hit copy the stored value into the level's ply variable and set
// its hit flag. Builds: key board and key fields into the slot under the cursor.
void hash_table_scan1b();
void hash_table_scan1p();
void hash_table_scan3b();
void hash_table_scan3p();
void hash_table_scan4b();
void hash_table_scan4p();
void hash_table_scan5b();
void hash_table_scan5p();
void hash_table_build1b();
void hash_table_build1p();
void hash_table_build3b();
void hash_table_build3p();
void hash_table_build4b();
void hash_table_build4p();
void hash_table_build5b();
void hash_table_build5p();
// Stores: the level's ply variable into the value field under the cursor, then
// the cursor advances by the ring rule (levels 3-5 set their full flag on wrap).
void hash_table_store1b();
void hash_table_store1p();
void hash_table_store3b();
void hash_table_store3p();
void hash_table_store4b();
void hash_table_store4p();
void hash_table_store5b();
void hash_table_store5p();
// Emptying: every key byte 1, every float 1.0, cursors 0; full flags unchanged.
void hash_table_empty1();            // both level-1 tables ("Clear memory")
void hash_table_empty_deep_chain_b();  // white-root chain: 3b, 4p, 5b
void hash_table_empty_deep_chain_p();  // black-root chain: 3p, 4b, 5p
void hash_table_empty_deep_all();    // all six tables of levels 3-5 ("Clear deep memory")

// --- Pawn-structure term of a leaf (extraeval, from tab2 and nb) -----------------
void extra_eval_b();
void extra_eval_p();

}  // namespace engine16
