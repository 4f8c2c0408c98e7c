// Ply-board move (the move into a ply, played on that ply's own board with
// its flags kept) and trial move at a ply (a move of the ply tried on tab2).
#include <cstring>

#include "board/board.hpp"
#include "board/internal.hpp"

namespace engine16 {

void ply_board_move(int ply, int from_file, int from_rank, int to_file, int to_rank) {
  signed char* bd = tabd[ply];
  detail::move_pieces<true>(bd, joga_com_b_deep[ply] != 0, tabd_flags[ply], from_file, from_rank,
                            to_file, to_rank);
  detail::promote_to_queen(bd, to_file, to_rank);
  X_D[ply] = 1;
  pp_D[ply] = 0;
}

void trial_move(int ply, int from_file, int from_rank, int to_file, int to_rank) {
  std::memcpy(tab2, tabd[ply], 64);
  detail::move_pieces<false>(tab2, joga_com_b_deep[ply] != 0, tabd_flags[ply], from_file,
                             from_rank, to_file, to_rank);
  detail::promote_to_queen(tab2, to_file, to_rank);
}

// The ply-2 member carries a "d": init_tabuleiro2 is the root trial board.
void init_tabuleiro2d(int ff, int fr, int tf, int tr) { ply_board_move(2, ff, fr, tf, tr); }

#define ENGINE16_PLY_BOARD_MOVE(N) \
  void init_tabuleiro##N(int ff, int fr, int tf, int tr) { ply_board_move(N, ff, fr, tf, tr); }
#define ENGINE16_TRIAL_MOVE(N) \
  void init_tabuleiro2_deep##N(int ff, int fr, int tf, int tr) { trial_move(N, ff, fr, tf, tr); }
ENGINE16_PLY_BOARD_MOVE(1)
ENGINE16_PLY_BOARD_MOVE(3)
ENGINE16_PLY_BOARD_MOVE(4)
ENGINE16_PLY_BOARD_MOVE(5)
ENGINE16_PLY_BOARD_MOVE(6)
ENGINE16_PLY_BOARD_MOVE(7)
ENGINE16_PLY_BOARD_MOVE(8)
ENGINE16_PLY_BOARD_MOVE(9)
ENGINE16_PLY_BOARD_MOVE(10)
ENGINE16_PLY_BOARD_MOVE(11)
ENGINE16_PLY_BOARD_MOVE(12)
ENGINE16_PLY_BOARD_MOVE(13)
ENGINE16_TRIAL_MOVE(1)
ENGINE16_TRIAL_MOVE(2)
ENGINE16_TRIAL_MOVE(3)
ENGINE16_TRIAL_MOVE(4)
ENGINE16_TRIAL_MOVE(5)
ENGINE16_TRIAL_MOVE(6)
ENGINE16_TRIAL_MOVE(7)
ENGINE16_TRIAL_MOVE(8)
ENGINE16_TRIAL_MOVE(9)
ENGINE16_TRIAL_MOVE(10)
ENGINE16_TRIAL_MOVE(11)
ENGINE16_TRIAL_MOVE(12)
ENGINE16_TRIAL_MOVE(13)
#undef ENGINE16_PLY_BOARD_MOVE
#undef ENGINE16_TRIAL_MOVE

}  // namespace engine16
