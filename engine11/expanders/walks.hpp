// How the pieces of engine 11.0 walk a ply board when the move expanders and
// stored-move replays generate their moves. One walk per piece kind serves
// every generator, in the same absolute board order for both colours (never
// mirrored for Black; only the pawn's direction and ranks depend on colour).
//
// A walk only reads the board it is given, never a square off the board, and
// calls `visit(to_file, to_rank)` for each move in order; a visit that returns
// true ends the walk at once (a cut), and the walk then returns true as well.
#pragma once

#include <initializer_list>

#include "board/globals.hpp"

namespace engine11::walk {

enum class Piece { pawn, knight, bishop, rook, queen, king };

// The code a capture of victim class K (5 queen, 4 rook, 3 knight, 2 bishop,
// 1 pawn) takes from a mover of `side`; class 0 is the empty square.
inline constexpr int kVictimCodes[6] = {0, kPeao, kBispo, kCavalo, kTorre, kDama};
constexpr int victim_code(int klass, int side) { return -sign_of(side) * kVictimCodes[klass]; }

struct Step {
  int df;  // change of file (+1 towards the h-file)
  int dr;  // change of rank (+1 towards rank 8)
};

// King steps: towards the h-file, the a-file, rank 8, rank 1, then the
// diagonals towards a1, h8, a8, h1 (not the bishop's diagonal order).
inline constexpr Step kKingSteps[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                       {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
// Knight jumps.
inline constexpr Step kKnightJumps[8] = {{2, 1}, {2, -1}, {-2, -1}, {-2, 1},
                                         {-1, 2}, {1, 2}, {1, -2}, {-1, -2}};
// Lines: the rook's four (h-file, a-file, rank 8, rank 1) then the bishop's
// four (h8, h1, a1, a8). The queen walks all eight in this order.
inline constexpr Step kLines[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                   {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

// The lines a slider walks, as a range of kLines.
inline constexpr int first_line(Piece p) { return p == Piece::bishop ? 4 : 0; }
inline constexpr int end_line(Piece p) { return p == Piece::rook ? 4 : 8; }
inline constexpr bool slides(Piece p) {
  return p == Piece::bishop || p == Piece::rook || p == Piece::queen;
}

// Pawn geometry by colour: forward direction and start rank.
inline constexpr int forward(int side) { return side == kWhite ? 1 : -1; }
inline constexpr int pawn_start_rank(int side) { return side == kWhite ? 1 : 6; }

// Moves to empty squares of the piece on (f, r), side Side to move.
// Sliders: every empty square of each line, nearest first, up to the first
// piece of either colour. King and knight: each target on the board that is
// empty. Pawn: the double step from its start rank (both squares ahead
// empty), then the single step (on the board and empty); the single step
// follows whatever became of the double step unless it cut.
template <Piece P, int Side, class Visit>
bool quiet_moves(const signed char* bd, int f, int r, Visit&& visit) {
  if constexpr (P == Piece::pawn) {
    constexpr int fw = forward(Side);
    if (r == pawn_start_rank(Side) && bd[square(f, r + fw)] == 0 &&
        bd[square(f, r + 2 * fw)] == 0 && visit(f, r + 2 * fw)) {
      return true;
    }
    return on_board(f, r + fw) && bd[square(f, r + fw)] == 0 && visit(f, r + fw);
  } else if constexpr (slides(P)) {
    for (int l = first_line(P); l < end_line(P); ++l) {
      for (int tf = f + kLines[l].df, tr = r + kLines[l].dr;
           on_board(tf, tr) && bd[square(tf, tr)] == 0; tf += kLines[l].df, tr += kLines[l].dr) {
        if (visit(tf, tr)) return true;
      }
    }
    return false;
  } else {
    static_assert(P == Piece::king || P == Piece::knight);
    const Step* steps = P == Piece::king ? kKingSteps : kKnightJumps;
    for (int k = 0; k < 8; ++k) {
      const int tf = f + steps[k].df, tr = r + steps[k].dr;
      if (on_board(tf, tr) && bd[square(tf, tr)] == 0 && visit(tf, tr)) return true;
    }
    return false;
  }
}

// The rank a pawn of `side` takes en passant from, and the rank it lands on.
inline constexpr int en_passant_rank(int side) { return side == kWhite ? 4 : 3; }
inline constexpr int en_passant_target_rank(int side) { return side == kWhite ? 5 : 2; }

// Capture candidates of a piece of kind P and colour `side` on (f, r):
// `is_target(code)` says which occupied squares are taken. Sliders: the first
// occupied square of each line, when it is a target (any piece ends the line).
// King and knight: each square on the board holding a target. Pawn: the
// diagonal towards the h-file, then towards the a-file.
template <Piece P, class IsTarget, class Visit>
bool captures(int side, const signed char* bd, int f, int r, IsTarget&& is_target, Visit&& visit) {
  if constexpr (P == Piece::pawn) {
    const int u = r + forward(side);
    if (u < 0 || u > 7) return false;
    if (f + 1 <= 7 && is_target(bd[square(f + 1, u)]) && visit(f + 1, u)) return true;
    if (f - 1 >= 0 && is_target(bd[square(f - 1, u)]) && visit(f - 1, u)) return true;
    return false;
  } else if constexpr (slides(P)) {
    for (int l = first_line(P); l < end_line(P); ++l) {
      for (int t = f + kLines[l].df, u = r + kLines[l].dr; on_board(t, u);
           t += kLines[l].df, u += kLines[l].dr) {
        const int code = bd[square(t, u)];
        if (code == 0) continue;
        if (is_target(code) && visit(t, u)) return true;
        break;
      }
    }
    return false;
  } else {
    const Step* steps = P == Piece::king ? kKingSteps : kKnightJumps;
    for (int k = 0; k < 8; ++k) {
      const int t = f + steps[k].df, u = r + steps[k].dr;
      if (on_board(t, u) && is_target(bd[square(t, u)]) && visit(t, u)) return true;
    }
    return false;
  }
}

// En-passant captures of a pawn of `side` on its fifth rank (White rank index
// 4, Black 3): towards the h-file, then towards the a-file, each onto an empty
// square of a file whose enemy double-step flag is set. The pawn taken is not
// looked at: the flag stands for it.
template <class Visit>
bool en_passant(int side, const signed char* bd, const CastlingFlags& fl, int f, int r, Visit&& visit) {
  if (r != en_passant_rank(side)) return false;
  const int u = en_passant_target_rank(side);
  const byte* passed = side == kWhite ? fl.dbl_p : fl.dbl_b;
  for (int t : {f + 1, f - 1}) {
    if (t < 0 || t > 7) continue;
    if (bd[square(t, u)] == 0 && passed[t] != 0 && visit(t, u)) return true;
  }
  return false;
}

// Castling as the king's move alone: from the e-file to the g-file (h-side)
// or the c-file (a-side) of the home rank.
inline constexpr int castle_to_file(bool h_side) { return h_side ? kFileG : kFileC; }

// The board conditions of a castling before its path test: the king on its
// e-square (which a king-moved flag of 0 stands for), the own rook on the
// corner, neither king nor that rook moved, the squares between them empty
// (f, g for the h-side; d, c, b for the a-side).
inline bool castling_board_allows(int side, bool h_side, const signed char* bd,
                                  const CastlingFlags& fl, int f, int r) {
  const bool white = side == kWhite;
  const int home = home_rank(side);
  const int rook = sign_of(side) * kTorre;
  if (f != kFileE || r != home || (white ? fl.R_b_jm : fl.R_p_jm) != 0) return false;
  if (h_side) {
    return bd[square(kFileH, home)] == rook && (white ? fl.T_b_h_jm : fl.T_p_h_jm) == 0 &&
           bd[square(kFileF, home)] == 0 && bd[square(kFileG, home)] == 0;
  }
  return bd[square(kFileA, home)] == rook && (white ? fl.T_b_a_jm : fl.T_p_a_jm) == 0 &&
         bd[square(kFileD, home)] == 0 && bd[square(kFileC, home)] == 0 &&
         bd[square(kFileB, home)] == 0;
}

}  // namespace engine11::walk
