// The move step of ply 1 that every ply-1 expander runs for each move: trial
// board, legality, count, the ply-2 node (which values a repeated position
// with the draw score), the fold into beta1 and the cut test against alfa0
// and MAXcut1.
#pragma once

#include "board/board.hpp"
#include "plies/ply1.hpp"
#include "plies/ply2.hpp"

namespace engine16::ply1 {

// Where a cut stores its move: the quiet slot, the capture slot, or nowhere
// (the replays).
enum class Slot { quiet, capture, none };

template <bool WhiteMover>
struct MoverServices;

template <>
struct MoverServices<false> {  // Black replies, under deep_b1
  static void legality() { verifica_rei_p(); }
  static void ply2(int ff, int fr, int tf, int tr) { deep_p2(ff, fr, tf, tr); }
  static void king_square_test(int file, int rank) { verifica_xequematepd1(file, rank); }
  static void castling_test(bool h_side) { h_side ? verifica_roque8d1_p() : verifica_roque0d1_p(); }
};

template <>
struct MoverServices<true> {  // White replies, under deep_p1
  static void legality() { verifica_rei_b(); }
  static void ply2(int ff, int fr, int tf, int tr) { deep_b2(ff, fr, tf, tr); }
  static void king_square_test(int file, int rank) { verifica_xequematebd1(file, rank); }
  static void castling_test(bool h_side) { h_side ? verifica_roque8d1_b() : verifica_roque0d1_b(); }
};

// Entry test of every ply-1 expander: it works only while the root move can
// still beat the root value.
inline bool open() { return alfa0 < beta1; }

inline bool is_stored_capture(int ff, int fr, int tf, int tr) {
  return ff == aa1 && fr == bb1 && tf == cc1 && tr == dd1;
}
inline bool is_stored_quiet(int ff, int fr, int tf, int tr) {
  return ff == aa1v && fr == bb1v && tf == cc1v && tr == dd1v;
}

// Steps 3 to 7 of the move step, for a move already standing legal on tab2.
// True on a cut.
template <bool WhiteMover>
bool search_move(int ff, int fr, int tf, int tr, Slot slot) {
  nodes = nodes + 1;
  MoverServices<WhiteMover>::ply2(ff, fr, tf, tr);
  if (alfa2 < beta1) {
    beta1 = alfa2;
    X_D1 = 0;
  }
  if (beta1 <= alfa0 || beta1 <= -MAXcut1) {
    corte_alfa0 = 1;
    if (slot == Slot::quiet) {
      aa1v = ff, bb1v = fr, cc1v = tf, dd1v = tr;
    } else if (slot == Slot::capture) {
      aa1 = ff, bb1 = fr, cc1 = tf, dd1 = tr;
    }
    return true;
  }
  return false;
}

// The whole move step of one move. True on a cut; an illegal move is dropped.
template <bool WhiteMover>
bool move_step(int ff, int fr, int tf, int tr, Slot slot) {
  init_tabuleiro2_deep1(ff, fr, tf, tr);
  MoverServices<WhiteMover>::legality();
  if (Y != 0) return false;
  return search_move<WhiteMover>(ff, fr, tf, tr, slot);
}

}  // namespace engine16::ply1
