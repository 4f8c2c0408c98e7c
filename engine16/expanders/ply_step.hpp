// The move step that every member of a ply (capture generator and its replay,
// promotion expander, quiet-move expander and its replay) runs for each of its
// moves: trial board, legality, count, the node of the next ply, the fold into
// the ply value and the cut tests against every ancestor value of the other
// parity and the ply's threshold. Both chains share every per-ply global, so
// the step depends only on the ply and the mover.
//
// The members are templates over the ply N, the mover's colour and the child:
// a type with `static void call(from_file, from_rank, to_file, to_rank)` that
// searches the position after the move and leaves its value in the value of
// ply N + 1. `NextNode<N, White>` is the search's own child; the unit tests
// put a stub in its place.
#pragma once

#include "board/board.hpp"
#include "board/ply_state.hpp"
#include "plies/ply_nodes.hpp"

namespace engine16::expand {

// What differs from ply to ply beyond the names of its globals.
template <int N>
struct PlyRules {
  static_assert(N >= 1 && N <= 13, "the move step serves plies 1 to 13");
  // Even plies: the root side moves and the ply value is a maximum.
  static constexpr bool kMaximising = N % 2 == 0;
  // At plies 7, 9, 11 and 13, when `deep` equals the ply, the first move a
  // member searches without a cut ends the ply (the last-ply stop of the
  // capture generators, the single-reply rule of the quiet-move expanders);
  // the pawn moves onto the last rank are played only by the promotion
  // expander of the ply.
  static constexpr bool kLastPlyRules = N == 7 || N == 9 || N == 11 || N == 13;
};

// Where a cut stores the move just searched.
enum class Store {
  quiet,    // the quiet cut move of the ply (from-square first)
  capture,  // the stored capture of the ply (target square first from ply 2 on)
  nothing,  // replays and promotion expanders store nothing
};

// Whether the member takes part in the last-ply rule of its ply.
enum class LastPly { ends_ply, goes_on };

// The search's own child of a move of ply N: the node of ply N + 1 reached by
// a move of the given colour.
template <int N, bool White>
struct NextNode {
  static void call(int from_file, int from_rank, int to_file, int to_rank) {
    ply_node<N + 1, White>(from_file, from_rank, to_file, to_rank);
  }
};

// The quiet cut move of ply N equals the move (from-square first).
template <int N>
bool is_stored_quiet(int ff, int fr, int tf, int tr) {
  return stored_quiet[N].is(ff, fr, tf, tr);
}
// The stored capture of ply N equals the capture: target square first from
// ply 2 on, from-square first at ply 1 (where the slot also holds castlings).
template <int N>
bool is_stored_capture(int ff, int fr, int tf, int tr) {
  if constexpr (N == 1) return stored_capture[N].is(ff, fr, tf, tr);
  return stored_capture[N].is(tf, tr, ff, fr);
}

// Fold of the child value into the value of ply N (strict improvement clears
// X_DN), then the cut tests on the ply value as it now stands: the nearest
// ancestor of the other parity first, the root side's values down to alfa0 or
// the other side's down to beta1, then the threshold. Equality cuts.
template <int N>
bool fold_and_test() {
  float& value = ply_value[N];
  const float child = ply_value[N + 1];
  if constexpr (PlyRules<N>::kMaximising) {
    if (child > value) {
      value = child;
      X_D[N] = 0;
    }
    for (int a = N - 1; a >= 1; a -= 2) {
      if (value >= ply_value[a]) return true;
    }
    return value >= MAXcut_deep[N];
  } else {
    if (child < value) {
      value = child;
      X_D[N] = 0;
    }
    for (int a = N - 1; a >= 0; a -= 2) {
      if (value <= ply_value[a]) return true;
    }
    return value <= -MAXcut_deep[N];
  }
}

// Steps from the count on, for a move already standing legal on tab2 (or, for
// a castling, the castled position its path test left there). True when the
// ply ends: a cut, or the last-ply rule at `deep` equal to N. Either way the
// cut flag of the ply is set and the move stored where `store` says.
template <int N, bool White, class Child>
bool search_move(int ff, int fr, int tf, int tr, Store store, LastPly last_ply) {
  nodes = nodes + 1;
  Child::call(ff, fr, tf, tr);
  bool ends = fold_and_test<N>();
  if (!ends && PlyRules<N>::kLastPlyRules && last_ply == LastPly::ends_ply && deep == N) ends = true;
  if (!ends) return false;
  cut_flag[N] = 1;
  if (store == Store::quiet) {
    stored_quiet[N].set(ff, fr, tf, tr);
  } else if (store == Store::capture) {
    if constexpr (N == 1) {
      stored_capture[N].set(ff, fr, tf, tr);
    } else {
      stored_capture[N].set(tf, tr, ff, fr);
    }
  }
  return true;
}

// The whole step of one move: the trial board of ply N, the mover's king test
// (an illegal move is dropped: not counted, no fold, no cut), then the search.
template <int N, bool White, class Child>
bool move_step(int ff, int fr, int tf, int tr, Store store, LastPly last_ply) {
  trial_move(N, ff, fr, tf, tr);
  if constexpr (White) {
    verifica_rei_b();
  } else {
    verifica_rei_p();
  }
  if (Y != 0) return false;
  return search_move<N, White, Child>(ff, fr, tf, tr, store, last_ply);
}

}  // namespace engine16::expand
