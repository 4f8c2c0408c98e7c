// The per-ply state of the search of engine 16.0: the value of each ply, the
// cut flags, the stored cut moves, the material after the move into each ply
// and the cut thresholds. Each is an array indexed by ply; the traditional
// per-ply names (alfa2, beta3, corte_beta1, aa3g, materialb5, MAXcut7, ...) are
// references into those arrays, so either form may be used.
//
// Both chains (the engine playing White or Black) share this state: only one
// search runs at a time and no node is re-entered.
#pragma once

#include "board/vocabulary.hpp"

namespace engine16 {

// ---------------------------------------------------------------------------
// Ply values, index 0..14: the value of the node of each ply, from the
// engine's point of view. Even plies (the engine to move) maximise and are
// named alfaN, odd plies minimise and are named betaN.
extern float ply_value[kLeafPly + 1];

// ---------------------------------------------------------------------------
// Cut flags, index 1..13: cut_flag[N] is raised by a move of ply N whose value
// reached a bound, and ends the move loop of ply N. Its traditional name is
// that of the ply above: corte_alfa0 for ply 1, corte_beta1 for ply 2, ...
extern byte cut_flag[kPlies + 1];

// ---------------------------------------------------------------------------
// A stored cut move: four numbers 0..7, all -1 for none.
struct Move {
  int aa = -1, bb = -1, cc = -1, dd = -1;

  constexpr bool none() const { return aa == -1; }
  constexpr bool is(int a0, int b0, int c0, int d0) const {
    return aa == a0 && bb == b0 && cc == c0 && dd == d0;
  }
  constexpr void set(int a0, int b0, int c0, int d0) {
    aa = a0;
    bb = b0;
    cc = c0;
    dd = d0;
  }
  constexpr void reset() { set(-1, -1, -1, -1); }
};

// The stored cut moves of plies 1..13, tried first by the next search of
// that ply (in any chain and below any root move), until the next position
// resets them.
//
// stored_quiet[N]: the quiet cut move of ply N (from-file, from-rank, to-file,
// to-rank); named aa1v..dd1v at ply 1 and aaN..ddN from ply 2 on.
// stored_capture[N]: the capture cut move of ply N. At ply 1 it also holds a
// castling, from-square first (aa1..dd1); from ply 2 on the target square
// comes first: aaNg = target file, bbNg = target rank, ccNg = source file,
// ddNg = source rank.
extern Move stored_quiet[kPlies + 1];
extern Move stored_capture[kPlies + 1];

// Every stored cut move back to none.
void reset_stored_moves();

// ---------------------------------------------------------------------------
// Material of White and Black after the move into ply N (index 1..13), king
// included, in the units of the piece codes; a promotion and an en-passant
// capture count as bonuses of the mover.
extern float material_b[kPlies + 1];
extern float material_p[kPlies + 1];

// ---------------------------------------------------------------------------
// Cut thresholds of the root (index 0) and of plies 1 to 13, and the copies
// saved when they are set; every search pass starts from the saved copies.
extern float MAXcut_deep[kPlies + 1];
extern float MAXcutt_deep[kPlies + 1];

// ---------------------------------------------------------------------------
// Traditional names.
#define ENGINE16_PLY_VALUE_NAMES(EVEN, ODD)               \
  inline constexpr auto& alfa##EVEN = ply_value[EVEN];    \
  inline constexpr auto& beta##ODD = ply_value[ODD];      \
  inline constexpr auto& corte_alfa##EVEN = cut_flag[ODD];
ENGINE16_PLY_VALUE_NAMES(0, 1)
ENGINE16_PLY_VALUE_NAMES(2, 3)
ENGINE16_PLY_VALUE_NAMES(4, 5)
ENGINE16_PLY_VALUE_NAMES(6, 7)
ENGINE16_PLY_VALUE_NAMES(8, 9)
ENGINE16_PLY_VALUE_NAMES(10, 11)
ENGINE16_PLY_VALUE_NAMES(12, 13)
#undef ENGINE16_PLY_VALUE_NAMES
inline constexpr auto& alfa14 = ply_value[14];
#define ENGINE16_ODD_CUT_NAME(ODD, BELOW) inline constexpr auto& corte_beta##ODD = cut_flag[BELOW];
ENGINE16_ODD_CUT_NAME(1, 2)
ENGINE16_ODD_CUT_NAME(3, 4)
ENGINE16_ODD_CUT_NAME(5, 6)
ENGINE16_ODD_CUT_NAME(7, 8)
ENGINE16_ODD_CUT_NAME(9, 10)
ENGINE16_ODD_CUT_NAME(11, 12)
#undef ENGINE16_ODD_CUT_NAME

#define ENGINE16_MOVE_NAMES(MOVE, SUFFIX)                 \
  inline constexpr auto& aa##SUFFIX = MOVE.aa;            \
  inline constexpr auto& bb##SUFFIX = MOVE.bb;            \
  inline constexpr auto& cc##SUFFIX = MOVE.cc;            \
  inline constexpr auto& dd##SUFFIX = MOVE.dd;
ENGINE16_MOVE_NAMES(stored_capture[1], 1)
ENGINE16_MOVE_NAMES(stored_quiet[1], 1v)
#define ENGINE16_PLY_NAMES(N)                                 \
  ENGINE16_MOVE_NAMES(stored_quiet[N], N)                     \
  ENGINE16_MOVE_NAMES(stored_capture[N], N##g)                \
  inline constexpr auto& materialb##N = material_b[N];        \
  inline constexpr auto& materialp##N = material_p[N];        \
  inline constexpr auto& MAXcut##N = MAXcut_deep[N];          \
  inline constexpr auto& MAXcutt##N = MAXcutt_deep[N];
inline constexpr auto& materialb1 = material_b[1];
inline constexpr auto& materialp1 = material_p[1];
inline constexpr auto& MAXcut1 = MAXcut_deep[1];
inline constexpr auto& MAXcutt1 = MAXcutt_deep[1];
inline constexpr auto& MAXcut = MAXcut_deep[0];
inline constexpr auto& MAXcutt = MAXcutt_deep[0];
ENGINE16_EACH_PLY_FROM_2(ENGINE16_PLY_NAMES)
#undef ENGINE16_PLY_NAMES
#undef ENGINE16_MOVE_NAMES

}  // namespace engine16
