// Pieces shared by the board routines of engine 16.0 but not called from
// outside them.
#pragma once

#include "board/globals.hpp"

namespace engine16::detail {

// TEST1IID for a root move: 1 unless SCAN1 is set and the move is not the IID
// move, or SCANT is set and it is the IID move.
void set_pass_membership(int from_file, int from_rank, int to_file, int to_rank);

// Board rules of a move on bd, shared by the game-board move, the ply-board
// move and the trial move: the rook's jump when the king leaves its e-square
// for file c or g, en passant (read from the Black / White double-step flags
// of fl), then the plain from-to copy. With kKeepFlags the king-moved and
// rook-left-file flags and the double-step flags of fl are kept as well, and a
// rook captured on its corner takes its castling right with it. The mover's
// colour is `white`. Promotion is left to the caller.
template <bool kKeepFlags>
inline void move_pieces(signed char* bd, bool white, CastlingFlags& fl, int ff, int fr, int tf,
                        int tr) {
  const int from = ff * 8 + fr;
  const int to = tf * 8 + tr;
  bool en_passant = false;
  if (white) {
    if (bd[from] == kRei) {
      if constexpr (kKeepFlags) fl.R_b_jm = 1;
      if (from == 4 * 8 + 0) {
        if (tf == 2) {
          bd[3 * 8 + 0] = kTorre;
          bd[0 * 8 + 0] = 0;
        } else if (tf == 6) {
          bd[5 * 8 + 0] = kTorre;
          bd[7 * 8 + 0] = 0;
        }
      }
    } else if (bd[from] == kTorre) {
      if constexpr (kKeepFlags) {
        if (ff == 0) fl.T_b_a_jm = 1;
        if (ff == 7) fl.T_b_h_jm = 1;
      }
    }
    if (bd[from] == kPeao && tr == 5 && fl.dbl_p[tf]) {
      bd[from] = 0;
      bd[tf * 8 + 4] = 0;
      bd[tf * 8 + 5] = kPeao;
      en_passant = true;
    }
  } else {
    if (bd[from] == -kRei) {
      if constexpr (kKeepFlags) fl.R_p_jm = 1;
      if (from == 4 * 8 + 7) {
        if (tf == 2) {
          bd[3 * 8 + 7] = -kTorre;
          bd[0 * 8 + 7] = 0;
        } else if (tf == 6) {
          bd[5 * 8 + 7] = -kTorre;
          bd[7 * 8 + 7] = 0;
        }
      }
    } else if (bd[from] == -kTorre) {
      if constexpr (kKeepFlags) {
        if (ff == 0) fl.T_p_a_jm = 1;
        if (ff == 7) fl.T_p_h_jm = 1;
      }
    }
    if (bd[from] == -kPeao && tr == 2 && fl.dbl_b[tf]) {
      bd[from] = 0;
      bd[tf * 8 + 3] = 0;
      bd[tf * 8 + 2] = -kPeao;
      en_passant = true;
    }
  }
  if constexpr (kKeepFlags) {
    for (int f = 0; f < 8; ++f) fl.dbl_b[f] = fl.dbl_p[f] = 0;
    if (white && bd[from] == kPeao && fr == 1 && tr == 3) fl.dbl_b[ff] = 1;
    if (!white && bd[from] == -kPeao && fr == 6 && tr == 4) fl.dbl_p[ff] = 1;
    // A rook taken on its corner can no longer castle, and no other rook that
    // later reaches the corner may castle in its place.
    if (to == 0 * 8 + 0 && bd[to] == kTorre) fl.T_b_a_jm = 1;
    if (to == 7 * 8 + 0 && bd[to] == kTorre) fl.T_b_h_jm = 1;
    if (to == 0 * 8 + 7 && bd[to] == -kTorre) fl.T_p_a_jm = 1;
    if (to == 7 * 8 + 7 && bd[to] == -kTorre) fl.T_p_h_jm = 1;
  }
  if (!en_passant) {
    bd[to] = bd[from];
    bd[from] = 0;
  }
}

// A pawn that has reached its last rank becomes a queen, whichever side moved.
inline void promote_to_queen(signed char* bd, int tf, int tr) {
  signed char& sq = bd[tf * 8 + tr];
  if (sq == kPeao && tr == 7) sq = kDama;
  if (sq == -kPeao && tr == 0) sq = -kDama;
}

}  // namespace engine16::detail
