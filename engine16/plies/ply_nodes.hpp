// The ply nodes of plies 2 to 13 and the ply-14 leaf of both chains as the moves of the ply above
// call them. The move into the node has been played on the trial board tab2
// and found legal; the node leaves its value in ply_value[Ply] (alfa2, beta3,
// ...), from the engine's point of view.
//
// WhiteMoved is the colour of that incoming move, which names the node:
// deep_bN follows a White move, deep_pN a Black one. The white-root chain (the
// engine plays White) runs deep_b1, deep_p2, deep_b3, ...; the black-root
// chain deep_p1, deep_b2, deep_p3, ...
#pragma once

#include "board/vocabulary.hpp"

namespace engine16 {

template <int Ply, bool WhiteMoved>
void ply_node(int from_file, int from_rank, int to_file, int to_rank);

// The plies served by the node template.
#define ENGINE16_EACH_NODE_PLY(M) ENGINE16_EACH_PLY_FROM_2(M) M(14)

#define ENGINE16_PLY_NODE(N)                                                        \
  extern template void ply_node<N, true>(int, int, int, int);                       \
  extern template void ply_node<N, false>(int, int, int, int);                      \
  void deep_b##N(int from_file, int from_rank, int to_file, int to_rank);           \
  void deep_p##N(int from_file, int from_rank, int to_file, int to_rank);
ENGINE16_EACH_NODE_PLY(ENGINE16_PLY_NODE)
#undef ENGINE16_PLY_NODE

}  // namespace engine16
