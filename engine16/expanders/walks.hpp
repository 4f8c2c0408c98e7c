// How the pieces of engine 16.0 walk the board when the root analysers and the
// move expanders generate their moves. One walk per piece kind serves every
// generator: the same absolute order of steps and rays for both colours (never
// mirrored for Black; only the pawn's direction and ranks depend on colour).
//
// The walks only read the board they are given and call `visit(to_file,
// to_rank)` for each move in order; a visit that returns true ends the walk at
// once (a cut), and the walk then returns true as well.
#pragma once

#include <initializer_list>

#include "board/globals.hpp"

namespace engine16::walk {

using engine16::Piece;

struct Step {
  int df;  // change of file (+1 towards the h-file)
  int dr;  // change of rank (+1 towards rank 8)
};

// King steps: towards the h-file, the a-file, rank 8, rank 1, then a1, h8, a8, h1.
inline constexpr Step kKingSteps[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                       {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
// Knight jumps.
inline constexpr Step kKnightJumps[8] = {{2, 1}, {2, -1}, {-2, -1}, {-2, 1},
                                         {-1, 2}, {1, 2}, {1, -2}, {-1, -2}};
// Lines: the rook's four (h-file, a-file, rank 8, rank 1) then the bishop's
// four (h8, h1, a1, a8). The queen walks all eight in this order.
inline constexpr Step kLines[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                   {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

inline constexpr bool on_board(int file, int rank) {
  return file >= 0 && file <= 7 && rank >= 0 && rank <= 7;
}

// The code of the enemy piece of a capture class (1 pawn, 2 bishop, 3 knight,
// 4 rook, 5 queen) for a mover of the given colour; 0 for the quiet class.
inline constexpr int victim_code(int victim_class, bool white_mover) {
  constexpr int codes[6] = {0, kPeao, kBispo, kCavalo, kTorre, kDama};
  return white_mover ? -codes[victim_class] : codes[victim_class];
}

// An enemy piece other than the king: what a capture may take.
template <bool WhiteMover>
constexpr bool enemy_not_king(int code) {
  return WhiteMover ? (code <= -kPeao && code != -kRei) : (code >= kPeao && code != kRei);
}

// The lines a slider walks, as a range of kLines.
inline constexpr int first_line(Piece p) { return p == Piece::bishop ? 4 : 0; }
inline constexpr int end_line(Piece p) { return p == Piece::rook ? 4 : 8; }
inline constexpr bool slides(Piece p) {
  return p == Piece::bishop || p == Piece::rook || p == Piece::queen;
}

// Moves to empty squares. Sliders: every empty square of each line, nearest
// first, up to the first piece of either colour. King and knight: each target
// on the board that is empty. Pawn: the double step from its second rank
// (both squares ahead empty), then the single step (square ahead empty).
template <Piece P, class Visit>
bool quiet_moves(bool white, const signed char* bd, int f, int r, Visit&& visit) {
  if constexpr (P == Piece::pawn) {
    if (white) {
      if (r == 1 && bd[f * 8 + 2] == 0 && bd[f * 8 + 3] == 0 && visit(f, 3)) return true;
      if (r <= 6 && bd[f * 8 + r + 1] == 0 && visit(f, r + 1)) return true;
    } else {
      if (r == 6 && bd[f * 8 + 5] == 0 && bd[f * 8 + 4] == 0 && visit(f, 4)) return true;
      if (r >= 1 && bd[f * 8 + r - 1] == 0 && visit(f, r - 1)) return true;
    }
    return false;
  } else if constexpr (slides(P)) {
    for (int l = first_line(P); l < end_line(P); ++l) {
      for (int tf = f + kLines[l].df, tr = r + kLines[l].dr; on_board(tf, tr) && bd[tf * 8 + tr] == 0;
           tf += kLines[l].df, tr += kLines[l].dr) {
        if (visit(tf, tr)) return true;
      }
    }
    return false;
  } else {
    const Step* steps = P == Piece::king ? kKingSteps : kKnightJumps;
    for (int k = 0; k < 8; ++k) {
      const int tf = f + steps[k].df, tr = r + steps[k].dr;
      if (on_board(tf, tr) && bd[tf * 8 + tr] == 0 && visit(tf, tr)) return true;
    }
    return false;
  }
}

// Captures: `is_victim(code)` says which occupied targets are taken. Sliders:
// the first piece of each line, when it is a victim (any piece ends the line).
// King and knight: each target on the board holding a victim. Pawn: the
// diagonal towards the h-file, then towards the a-file.
template <Piece P, class IsVictim, class Visit>
bool captures(bool white, const signed char* bd, int f, int r, IsVictim&& is_victim, Visit&& visit) {
  if constexpr (P == Piece::pawn) {
    const int tr = white ? r + 1 : r - 1;
    if (tr < 0 || tr > 7) return false;
    if (f + 1 <= 7 && is_victim(bd[(f + 1) * 8 + tr]) && visit(f + 1, tr)) return true;
    if (f - 1 >= 0 && is_victim(bd[(f - 1) * 8 + tr]) && visit(f - 1, tr)) return true;
    return false;
  } else if constexpr (slides(P)) {
    for (int l = first_line(P); l < end_line(P); ++l) {
      for (int tf = f + kLines[l].df, tr = r + kLines[l].dr; on_board(tf, tr);
           tf += kLines[l].df, tr += kLines[l].dr) {
        const int code = bd[tf * 8 + tr];
        if (code == 0) continue;
        if (is_victim(code) && visit(tf, tr)) return true;
        break;
      }
    }
    return false;
  } else {
    const Step* steps = P == Piece::king ? kKingSteps : kKnightJumps;
    for (int k = 0; k < 8; ++k) {
      const int tf = f + steps[k].df, tr = r + steps[k].dr;
      if (on_board(tf, tr) && is_victim(bd[tf * 8 + tr]) && visit(tf, tr)) return true;
    }
    return false;
  }
}

// En-passant captures of a pawn on its fifth rank (White rank index 4, Black
// 3): towards the h-file, then towards the a-file, each onto an empty square
// of a file whose enemy double-step flag is set, with the enemy pawn to be
// taken standing beside the capturing pawn.
template <class Visit>
bool en_passant(bool white, const signed char* bd, const byte* enemy_double_step, int f, int r,
                Visit&& visit) {
  if (r != (white ? 4 : 3)) return false;
  const int tr = white ? 5 : 2;
  for (int tf : {f + 1, f - 1}) {
    if (tf < 0 || tf > 7) continue;
    const int enemy_pawn = white ? -kPeao : kPeao;
    if (bd[tf * 8 + tr] == 0 && enemy_double_step[tf] != 0 && bd[tf * 8 + r] == enemy_pawn && visit(tf, tr)) {
      return true;
    }
  }
  return false;
}

// The castling squares of a side: the king's move from the e-file to the g-file
// (h-side) or c-file (a-side) of its home rank.
inline constexpr int home_rank(bool white) { return white ? 0 : 7; }
inline constexpr int castle_to_file(bool h_side) { return h_side ? 6 : 2; }

// The board conditions of a castling before its path test: the own rook on the
// corner, neither king nor that rook moved, the squares between them empty
// (f, g for the h-side; d, c, b for the a-side).
inline bool castling_squares_allow(bool white, bool h_side, const signed char* bd,
                                   const CastlingFlags& fl) {
  const int home = home_rank(white);
  const int rook = white ? kTorre : -kTorre;
  if (h_side) {
    return bd[7 * 8 + home] == rook && (white ? fl.R_b_jm : fl.R_p_jm) == 0 &&
           (white ? fl.T_b_h_jm : fl.T_p_h_jm) == 0 && bd[5 * 8 + home] == 0 && bd[6 * 8 + home] == 0;
  }
  return bd[0 * 8 + home] == rook && (white ? fl.R_b_jm : fl.R_p_jm) == 0 &&
         (white ? fl.T_b_a_jm : fl.T_p_a_jm) == 0 && bd[3 * 8 + home] == 0 &&
         bd[2 * 8 + home] == 0 && bd[1 * 8 + home] == 0;
}

}  // namespace engine16::walk
