// Board rules of one move, shared by the game-board make-move, the ply
// make-moves, the root trial move and the ply trial moves of engine 11.0.
#pragma once

#include <initializer_list>

#include "board/globals.hpp"

namespace engine11::detail {

inline constexpr int kCornerA1 = square(kFileA, 0), kCornerH1 = square(kFileH, 0);
inline constexpr int kCornerA8 = square(kFileA, 7), kCornerH8 = square(kFileH, 7);

// Plays the move (ff, fr) -> (tf, tr) of `side` on bd:
// - a king of `side` leaving its e-square for file c or g also moves the rook
//   of that corner to file d or f (the corner is emptied whatever stood there);
// - a pawn of `side` arriving on the en-passant rank on a file whose
//   double-step flag of the other side is set in fl takes the pawn passed;
// - otherwise the piece moves, replacing whatever stood on the target.
// With kKeepFlags the flags of fl are kept as well: the king-moved flag, the
// rook-moved flags (a rook leaving file a or h, and, so that a rook captured on
// its corner takes its right with it, any move starting or ending on a
// corner), and the double-step flags, rewritten so that only a double step
// just made is marked. Promotion is left to the caller. Returns whether the
// move was an en-passant capture.
template <bool kKeepFlags>
inline bool move_pieces(signed char* bd, int side, CastlingFlags& fl, int ff, int fr, int tf,
                        int tr) {
  const bool white = side == kWhite;
  const int s = sign_of(side);
  const int from = square(ff, fr);
  const int to = square(tf, tr);
  const int home = home_rank(side);
  const int piece = bd[from];
  if constexpr (kKeepFlags) {
    if (piece == s * kRei) (white ? fl.R_b_jm : fl.R_p_jm) = 1;
    if (piece == s * kTorre && ff == kFileA) (white ? fl.T_b_a_jm : fl.T_p_a_jm) = 1;
    if (piece == s * kTorre && ff == kFileH) (white ? fl.T_b_h_jm : fl.T_p_h_jm) = 1;
  }
  if (piece == s * kRei && from == square(kFileE, home)) {
    if (tf == kFileC) {
      bd[square(kFileD, home)] = static_cast<signed char>(s * kTorre);
      bd[square(kFileA, home)] = 0;
    }
    if (tf == kFileG) {
      bd[square(kFileF, home)] = static_cast<signed char>(s * kTorre);
      bd[square(kFileH, home)] = 0;
    }
  }
  bool en_passant = false;
  const int ep_rank = white ? 5 : 2;                 // where the capturing pawn lands
  const byte* passed = white ? fl.dbl_p : fl.dbl_b;  // the other side's double steps
  if (piece == s * kPeao && tr == ep_rank && passed[tf]) {
    bd[from] = 0;
    bd[square(tf, ep_rank - s)] = 0;
    bd[to] = static_cast<signed char>(s * kPeao);
    en_passant = true;
  }
  if constexpr (kKeepFlags) {
    for (int f = 0; f < 8; ++f) fl.dbl_b[f] = fl.dbl_p[f] = 0;
    if (white && bd[from] == kPeao && fr == 1 && tr == 3) fl.dbl_b[ff] = 1;
    if (!white && bd[from] == -kPeao && fr == 6 && tr == 4) fl.dbl_p[ff] = 1;
    for (int sq : {from, to}) {
      if (sq == kCornerA1) fl.T_b_a_jm = 1;
      if (sq == kCornerH1) fl.T_b_h_jm = 1;
      if (sq == kCornerA8) fl.T_p_a_jm = 1;
      if (sq == kCornerH8) fl.T_p_h_jm = 1;
    }
  }
  if (!en_passant) {
    bd[to] = bd[from];
    bd[from] = 0;
  }
  return en_passant;
}

// A pawn on its last rank becomes a queen, whichever side moved.
inline void promote_to_queen(signed char* bd, int tf, int tr) {
  signed char& sq = bd[square(tf, tr)];
  if (sq == kPeao && tr == 7) sq = kDama;
  if (sq == -kPeao && tr == 0) sq = -kDama;
}

}  // namespace engine11::detail
