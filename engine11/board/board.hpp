// Board rules of engine 11.0: the make-moves of the game board and of every ply
// board, the trial moves of the root and of every ply, the king, check and
// attacked-square tests, the castling path tests, the strategy value of a root
// candidate, the repetition test and the memory tables. All take at most four
// ints and report through the globals of board/globals.hpp.
#pragma once

#include "board/globals.hpp"

namespace engine11 {

// --- Game board --------------------------------------------------------------
// Plays a, b -> c, d on tab with the castling rook, en passant and promotion by
// PRe / PRs, keeps the game-board flags and rebuilds the proximity tables.
void init_tabuleiro();

// --- Root trial move ---------------------------------------------------------
// tab2 := tab with the engine's candidate played; MATRIZ, incentiva_promo and
// the fourteen attack maps of tab2.
void init_tabuleiro2(int from_file, int from_rank, int to_file, int to_rank);

// --- Tests on tab2 -----------------------------------------------------------
void verifica_rei_b();    // Y: the White king is attacked by Black
void verifica_rei_p();    // Y: the Black king is attacked by White
void verifica_xeque_b();  // XEQUE: White gives check (the Black king is attacked)
void verifica_xeque_p();  // XEQUE: Black gives check (the White king is attacked)

// Strategy value ESTRATEGIA (and ATAQUE, rescaled MATRIZ) of the candidate on tab2.
void verifica_estrategia_b();
void verifica_estrategia_p();

// Repetition test of the candidate on tab2: pempate, materialb, materialp.
void verifica_empate();

// --- Attacked-square tests: XM := square (file, rank) attacked ---------------
// b: of the White king's side, attacked by Black; p: attacked by White.
void verifica_xequemateb(int file, int rank);  // on tab
void verifica_xequematep(int file, int rank);  // on tab

// --- Castling path tests: tab2 := castled board, R := a crossed square attacked
// 0: a-side, 8: h-side; _b White castles, _p Black castles.
void verifica_roque0_b();  // on tab
void verifica_roque8_b();
void verifica_roque0_p();
void verifica_roque8_p();

// --- Per-ply members ---------------------------------------------------------
// The shared routines behind every ply's members (ply 1..13).
void ply_make_move(int ply, int from_file, int from_rank, int to_file, int to_rank);
void ply_trial_move(int ply, int from_file, int from_rank, int to_file, int to_rank);

#define ENGINE11_PLY_BOARD_RULES(N)                                                      \
  void init_tabuleiro2_deep##N(int from_file, int from_rank, int to_file, int to_rank); \
  void verifica_xequematebd##N(int file, int rank);                                     \
  void verifica_xequematepd##N(int file, int rank);                                     \
  void verifica_roque0d##N##_b();                                                        \
  void verifica_roque8d##N##_b();                                                        \
  void verifica_roque0d##N##_p();                                                        \
  void verifica_roque8d##N##_p();
ENGINE11_PLY_BOARD_RULES(1)
ENGINE11_PLY_BOARD_RULES(2)
ENGINE11_PLY_BOARD_RULES(3)
ENGINE11_PLY_BOARD_RULES(4)
ENGINE11_PLY_BOARD_RULES(5)
ENGINE11_PLY_BOARD_RULES(6)
ENGINE11_PLY_BOARD_RULES(7)
ENGINE11_PLY_BOARD_RULES(8)
ENGINE11_PLY_BOARD_RULES(9)
ENGINE11_PLY_BOARD_RULES(10)
ENGINE11_PLY_BOARD_RULES(11)
ENGINE11_PLY_BOARD_RULES(12)
ENGINE11_PLY_BOARD_RULES(13)
#undef ENGINE11_PLY_BOARD_RULES

// Ply make-moves: play the move into tabdN and keep the ply-N flags. The ply-2
// member is init_tabuleiro2d, since init_tabuleiro2 is the root trial move.
void init_tabuleiro1(int from_file, int from_rank, int to_file, int to_rank);
void init_tabuleiro2d(int from_file, int from_rank, int to_file, int to_rank);
#define ENGINE11_PLY_MAKE_MOVE(N) \
  void init_tabuleiro##N(int from_file, int from_rank, int to_file, int to_rank);
ENGINE11_PLY_MAKE_MOVE(3)
ENGINE11_PLY_MAKE_MOVE(4)
ENGINE11_PLY_MAKE_MOVE(5)
ENGINE11_PLY_MAKE_MOVE(6)
ENGINE11_PLY_MAKE_MOVE(7)
ENGINE11_PLY_MAKE_MOVE(8)
ENGINE11_PLY_MAKE_MOVE(9)
ENGINE11_PLY_MAKE_MOVE(10)
ENGINE11_PLY_MAKE_MOVE(11)
ENGINE11_PLY_MAKE_MOVE(12)
ENGINE11_PLY_MAKE_MOVE(13)
#undef ENGINE11_PLY_MAKE_MOVE

// --- Memory tables -----------------------------------------------------------
// Lookup (scan), fill of the entry under the cursor (build) and, after the
// node's search, the value into that entry and the cursor's advance (store).
// The tables' boards and keys are written only through these functions and the
// wipes below, which keep the tables' lookup index in step.
#define ENGINE11_MEMORY_TABLE(T) \
  void hash_table_scan##T();     \
  void hash_table_build##T();    \
  void hash_table_store##T();
ENGINE11_MEMORY_TABLE(1b)
ENGINE11_MEMORY_TABLE(1p)
ENGINE11_MEMORY_TABLE(3b)
ENGINE11_MEMORY_TABLE(3p)
ENGINE11_MEMORY_TABLE(4b)
ENGINE11_MEMORY_TABLE(4p)
ENGINE11_MEMORY_TABLE(5b)
ENGINE11_MEMORY_TABLE(5p)
#undef ENGINE11_MEMORY_TABLE

// Wipes: every board byte 1, key and value 1.0.
void hash_table_wipe1();                // "Clear memory": 1b and 1p, cursors kept
void hash_table_wipe_deep_all();        // "Clear deep memory": 3b..5p, cursors kept
void hash_table_wipe_deep_chain_b();    // before a White search: 3b, 4p, 5b, their cursors 0
void hash_table_wipe_deep_chain_p();    // before a Black search: 3p, 4b, 5p, their cursors 0

}  // namespace engine11
