// How the pieces of engine 11.0 walk a ply board when the move expanders and
// stored-move replays generate their moves. One walk per piece kind serves
// every generator, in the same absolute board order for both colours (never
// mirrored for Black; only the pawn's direction and ranks depend on colour).
//
// A walk only reads the board it is given, never a square off the board, and
// calls `visit(to_file, to_rank)` for each move in order; a visit that returns
// true ends the walk at once (a cut), and the walk then returns true as well.
#pragma once

#include "vocabulary.hpp"

namespace engine11::walk {

enum class Piece { pawn, knight, bishop, rook, queen, king };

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

}  // namespace engine11::walk
