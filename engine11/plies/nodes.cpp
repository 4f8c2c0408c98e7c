// The named ply nodes of engine 11.0: deep_bN after a White move into ply N,
// deep_pN after a Black move.
#include "plies/nodes.hpp"

#include "plies/node.hpp"

namespace engine11 {

void deep_b1(int f, int r, int t, int u) { ply1_node<kWhite>(f, r, t, u); }
void deep_p1(int f, int r, int t, int u) { ply1_node<kBlack>(f, r, t, u); }

#define ENGINE11_PLY_NODE_NAMES(N)                                                    \
  void deep_b##N(int f, int r, int t, int u) { ply_node<N, kWhite>(f, r, t, u); }     \
  void deep_p##N(int f, int r, int t, int u) { ply_node<N, kBlack>(f, r, t, u); }
ENGINE11_PLY_NODE_NAMES(2)
ENGINE11_PLY_NODE_NAMES(3)
ENGINE11_PLY_NODE_NAMES(4)
ENGINE11_PLY_NODE_NAMES(5)
ENGINE11_PLY_NODE_NAMES(6)
ENGINE11_PLY_NODE_NAMES(7)
ENGINE11_PLY_NODE_NAMES(8)
ENGINE11_PLY_NODE_NAMES(9)
ENGINE11_PLY_NODE_NAMES(10)
ENGINE11_PLY_NODE_NAMES(11)
ENGINE11_PLY_NODE_NAMES(12)
ENGINE11_PLY_NODE_NAMES(13)
#undef ENGINE11_PLY_NODE_NAMES

}  // namespace engine11
