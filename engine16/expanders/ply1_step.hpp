// The move step of ply 1 that every ply-1 expander runs for each move: trial
// board, legality, count, the ply-2 node (which values a repeated position
// with the draw score), the fold into beta1 and the cut test against alfa0
// and MAXcut1.
#pragma once

#include "board/board.hpp"
#include "plies/ply1.hpp"
#include "plies/ply_nodes.hpp"

namespace engine16::ply1 {

// Where a cut stores its move: the quiet slot, the capture slot, or nowhere
// (the replays).
enum class Slot { quiet, capture, none };

// Entry test of every ply-1 expander: it works only while the root move can
// still beat the root value.
template <int Ply>
bool open() {
  return ply_value[Ply - 1] < ply_value[Ply];
}

// The mover's king on the trial board is attacked (Y).
template <bool WhiteMover>
void legality() {
  WhiteMover ? verifica_rei_b() : verifica_rei_p();
}

// Steps 3 to 7 of the move step, for a move already standing legal on tab2:
// the node of the next ply, the fold (the replying side minimises), the cut
// against the root value and the ply's threshold. True on a cut.
template <int Ply, bool WhiteMover>
bool search_move(int ff, int fr, int tf, int tr, Slot slot) {
  static_assert(Ply == 1, "the move step of ply 1");
  nodes = nodes + 1;
  ply_node<Ply + 1, WhiteMover>(ff, fr, tf, tr);
  float& value = ply_value[Ply];
  if (ply_value[Ply + 1] < value) {
    value = ply_value[Ply + 1];
    X_D[Ply] = 0;
  }
  if (value <= ply_value[Ply - 1] || value <= -MAXcut_deep[Ply]) {
    cut_flag[Ply] = 1;
    if (slot == Slot::quiet) {
      stored_quiet[Ply].set(ff, fr, tf, tr);
    } else if (slot == Slot::capture) {
      stored_capture[Ply].set(ff, fr, tf, tr);
    }
    return true;
  }
  return false;
}

// The whole move step of one move. True on a cut; an illegal move is dropped.
template <int Ply, bool WhiteMover>
bool move_step(int ff, int fr, int tf, int tr, Slot slot) {
  trial_move(Ply, ff, fr, tf, tr);
  legality<WhiteMover>();
  if (Y != 0) return false;
  return search_move<Ply, WhiteMover>(ff, fr, tf, tr, slot);
}

}  // namespace engine16::ply1
