// Moves at the plies of engine 11.0: the ply make-move plays the move into a
// ply's own board and keeps that ply's flags; the ply trial move plays a
// candidate of the ply onto the trial board, touching no flag.
#include "board/board.hpp"
#include "board/move_rules.hpp"

namespace engine11 {

void ply_make_move(int ply, int from_file, int from_rank, int to_file, int to_rank) {
  signed char* bd = tabd[ply];
  const int side = joga_com_b_deep[ply] ? kWhite : kBlack;
  pp_D[ply] = detail::move_pieces<true>(bd, side, tabd_flags[ply], from_file, from_rank, to_file,
                                        to_rank)
                  ? 1
                  : 0;
  detail::promote_to_queen(bd, to_file, to_rank);
  X_D[ply] = 1;
  pp_D[ply] = 0;
}

void ply_trial_move(int ply, int from_file, int from_rank, int to_file, int to_rank) {
  for (int sq = 0; sq < 64; ++sq) tab2[sq] = tabd[ply][sq];
  const int side = joga_com_b_deep[ply] ? kWhite : kBlack;
  // The trial keeps no flag: it works on a copy of the ply's flags.
  CastlingFlags flags = tabd_flags[ply];
  detail::move_pieces<false>(tab2, side, flags, from_file, from_rank, to_file, to_rank);
  detail::promote_to_queen(tab2, to_file, to_rank);
}

void init_tabuleiro1(int f, int r, int t, int u) { ply_make_move(1, f, r, t, u); }
void init_tabuleiro2d(int f, int r, int t, int u) { ply_make_move(2, f, r, t, u); }
#define ENGINE11_PLY_MOVE_NAMES(N)                                                         \
  void init_tabuleiro2_deep##N(int f, int r, int t, int u) { ply_trial_move(N, f, r, t, u); }
#define ENGINE11_PLY_MAKE_MOVE_NAME(N) \
  void init_tabuleiro##N(int f, int r, int t, int u) { ply_make_move(N, f, r, t, u); }
ENGINE11_PLY_MOVE_NAMES(1)
ENGINE11_PLY_MOVE_NAMES(2)
ENGINE11_PLY_MOVE_NAMES(3)
ENGINE11_PLY_MOVE_NAMES(4)
ENGINE11_PLY_MOVE_NAMES(5)
ENGINE11_PLY_MOVE_NAMES(6)
ENGINE11_PLY_MOVE_NAMES(7)
ENGINE11_PLY_MOVE_NAMES(8)
ENGINE11_PLY_MOVE_NAMES(9)
ENGINE11_PLY_MOVE_NAMES(10)
ENGINE11_PLY_MOVE_NAMES(11)
ENGINE11_PLY_MOVE_NAMES(12)
ENGINE11_PLY_MOVE_NAMES(13)
ENGINE11_PLY_MAKE_MOVE_NAME(3)
ENGINE11_PLY_MAKE_MOVE_NAME(4)
ENGINE11_PLY_MAKE_MOVE_NAME(5)
ENGINE11_PLY_MAKE_MOVE_NAME(6)
ENGINE11_PLY_MAKE_MOVE_NAME(7)
ENGINE11_PLY_MAKE_MOVE_NAME(8)
ENGINE11_PLY_MAKE_MOVE_NAME(9)
ENGINE11_PLY_MAKE_MOVE_NAME(10)
ENGINE11_PLY_MAKE_MOVE_NAME(11)
ENGINE11_PLY_MAKE_MOVE_NAME(12)
ENGINE11_PLY_MAKE_MOVE_NAME(13)
#undef ENGINE11_PLY_MAKE_MOVE_NAME
#undef ENGINE11_PLY_MOVE_NAMES

}  // namespace engine11
