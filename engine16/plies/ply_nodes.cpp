// The ply nodes of plies 2 to 13 and the ply-14 leaf: the node template with the search's own
// replies, instantiated for both chains, and their named entry points.
#include "plies/ply_nodes.hpp"

#include "expanders/generation.hpp"
#include "plies/ply_node.hpp"

namespace engine16 {

namespace {

// The replies of the side to move at a ply: the generators and expanders of
// the ply, which call the node of the next ply for every legal move.
struct SearchReplies {
  template <int Ply, bool WhiteToMove>
  static void run() {
    expand::generate_replies<Ply, WhiteToMove>();
  }
};

}  // namespace

template <int Ply, bool WhiteMoved>
void ply_node(int from_file, int from_rank, int to_file, int to_rank) {
  plies::node<Ply, WhiteMoved, SearchReplies>(from_file, from_rank, to_file, to_rank);
}

#define ENGINE16_PLY_NODE(N)                                                                  \
  template void ply_node<N, true>(int, int, int, int);                                        \
  template void ply_node<N, false>(int, int, int, int);                                       \
  void deep_b##N(int ff, int fr, int tf, int tr) { ply_node<N, true>(ff, fr, tf, tr); }      \
  void deep_p##N(int ff, int fr, int tf, int tr) { ply_node<N, false>(ff, fr, tf, tr); }
ENGINE16_EACH_NODE_PLY(ENGINE16_PLY_NODE)
#undef ENGINE16_PLY_NODE

}  // namespace engine16
