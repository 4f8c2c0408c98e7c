// Ply nodes of engine 11.0: deep_bN is entered after a White move into ply N,
// deep_pN after a Black move. Each leaves its result in its ply value
// (beta1, alfa2, ..., beta13) for the caller to read at once.
#pragma once

#include "board/globals.hpp"

namespace engine11 {

#define ENGINE11_PLY_NODES(N)                                                    \
  void deep_b##N(int from_file, int from_rank, int to_file, int to_rank);        \
  void deep_p##N(int from_file, int from_rank, int to_file, int to_rank);
ENGINE11_PLY_NODES(1)
ENGINE11_PLY_NODES(2)
ENGINE11_PLY_NODES(3)
ENGINE11_PLY_NODES(4)
ENGINE11_PLY_NODES(5)
ENGINE11_PLY_NODES(6)
ENGINE11_PLY_NODES(7)
ENGINE11_PLY_NODES(8)
ENGINE11_PLY_NODES(9)
ENGINE11_PLY_NODES(10)
ENGINE11_PLY_NODES(11)
ENGINE11_PLY_NODES(12)
ENGINE11_PLY_NODES(13)
#undef ENGINE11_PLY_NODES

// "info" line of the root move just searched by deep_b1 / deep_p1.
void info_b_deept();
void info_p_deept();

}  // namespace engine11
