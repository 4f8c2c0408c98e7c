// Captures from ply 2 on: the capture generator of one victim, the replay of
// the ply's stored capture, and the promotion expander of the plies 7, 9, 11
// and 13. Templates over the ply, the mover's colour and the child (see
// ply_step.hpp); deep_expanders.cpp names the members the nodes call.
#pragma once

#include "expanders/ply_step.hpp"
#include "expanders/victim_walk.hpp"

namespace engine16::expand {

// Every capture of the piece on (x, y) of the ply board by the side to move,
// in the walk's order, except the stored capture of the ply, which the replay
// has already searched. The first capture that ends the ply is stored.
template <int N, bool White, class Child = NextNode<N, White>>
void capture_generator(int x, int y) {
  walk::attackers<White, PlyRules<N>::kLastPlyRules>(tabd[N], x, y, [x, y](int sf, int sr) {
    if (is_stored_capture<N>(sf, sr, x, y)) return false;
    return move_step<N, White, Child>(sf, sr, x, y, Store::capture, LastPly::ends_ply);
  });
}

// The stored capture of the ply, when the generator's walk from its target
// (x, y) still meets the piece on its source square as an attacker. A cut
// stores nothing: the slot already holds this capture. No last-ply rule.
template <int N, bool White, class Child = NextNode<N, White>>
void capture_replay(int x, int y) {
  walk::attackers<White, PlyRules<N>::kLastPlyRules>(tabd[N], x, y, [x, y](int sf, int sr) {
    if (!is_stored_capture<N>(sf, sr, x, y)) return false;
    move_step<N, White, Child>(sf, sr, x, y, Store::nothing, LastPly::goes_on);
    return true;  // no other attacker can be the stored one
  });
}

using walk::enemy_not_king;

// The moves of a pawn on its seventh rank onto the last rank: the capture
// towards the h-file, the capture towards the a-file (each onto an enemy piece
// other than the king), then the push onto an empty square. The trial board
// and the next node make the pawn a queen. No skip, no store, no last-ply
// rule; a pawn on any other rank makes no move here.
template <int N, bool White, class Child = NextNode<N, White>>
void promotion_expander(int f, int r) {
  if (r != walk::seventh_rank(White)) return;
  const auto step = [f, r](int tf, int tr) {
    return move_step<N, White, Child>(f, r, tf, tr, Store::nothing, LastPly::goes_on);
  };
  if (walk::captures<walk::Piece::pawn>(White, tabd[N], f, r, enemy_not_king<White>, step)) return;
  const int to = White ? 7 : 0;
  if (tabd[N][square(f, to)] == 0) step(f, to);
}

}  // namespace engine16::expand
