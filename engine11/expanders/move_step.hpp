// The move step that every move expander and stored-move replay of engine 11.0
// runs for each move it tries at ply N (1..13): entry test of the ply, skip or
// match of the ply's stored cut move, trial board and legality test, node
// count, the next ply's node (or, at ply 13, the move's own score), the fold
// into the ply value and the cut test against every ancestor value of the
// other parity and the ply's threshold.
//
// Even plies (the engine to move) keep the largest value, odd plies the
// smallest. All comparisons are between the stored floats: the entry test and
// the fold are strict, the cut test inclusive, so a value that is not a number
// never passes the entry test, never improves and never cuts.
#pragma once

#include "board/board.hpp"
#include "plies/nodes.hpp"

namespace engine11::expand {

using NodeFn = void (*)(int, int, int, int);

// Next ply's node by the mover's colour: a White move leads into deep_bN, a
// Black move into deep_pN.
inline constexpr NodeFn kNodeAfterWhite[kPlies + 1] = {
    nullptr, deep_b1, deep_b2, deep_b3, deep_b4,  deep_b5,  deep_b6,
    deep_b7, deep_b8, deep_b9, deep_b10, deep_b11, deep_b12, deep_b13};
inline constexpr NodeFn kNodeAfterBlack[kPlies + 1] = {
    nullptr, deep_p1, deep_p2, deep_p3, deep_p4,  deep_p5,  deep_p6,
    deep_p7, deep_p8, deep_p9, deep_p10, deep_p11, deep_p12, deep_p13};

// What a move at ply N of colour Side calls: the trial board of the ply, the
// legality test of the mover's colour and the next ply's node. Tests replace
// this with recording stand-ins.
template <int N, int Side>
struct PlyServices {
  static void trial(int f, int r, int t, int u) { ply_trial_move(N, f, r, t, u); }
  static void legality() {
    if constexpr (Side == kWhite) {
      verifica_rei_b();
    } else {
      verifica_rei_p();
    }
  }
  static void child(int f, int r, int t, int u) {
    static_assert(N < kPlies, "ply 13 has no next node");
    (Side == kWhite ? kNodeAfterWhite : kNodeAfterBlack)[N + 1](f, r, t, u);
  }
};

inline constexpr bool even(int ply) { return ply % 2 == 0; }

// Entry test of ply N: the ply can still change the value of the ply above.
template <int N>
bool open() {
  if constexpr (even(N)) {
    return ply_value[N - 1] > ply_value[N];
  } else {
    return ply_value[N] > ply_value[N - 1];
  }
}

// The ply's stored cut move, all four coordinates. Ply 13 keeps none.
template <int N>
bool is_stored(int f, int r, int t, int u) {
  if constexpr (N == kPlies) {
    return false;
  } else {
    const Move& m = cut_move[N];
    return f == m.from_file && r == m.from_rank && t == m.to_file && u == m.to_rank;
  }
}

template <int N>
void store_cut(int f, int r, int t, int u) {
  if constexpr (N < kPlies) cut_move[N] = Move{f, r, t, u};
}

// The ply value has reached a bound: an ancestor value of the other parity
// (nearest first, down to ply 1 at even plies and the root value at odd
// plies) or the ply's threshold (negated at odd plies). Equality cuts.
template <int N>
bool at_bound() {
  const float v = ply_value[N];
  if constexpr (even(N)) {
    for (int up = N - 1; up >= 1; up -= 2) {
      if (v >= ply_value[up]) return true;
    }
    return v >= MAXcut_ply[N];
  } else {
    for (int up = N - 1; up >= 0; up -= 2) {
      if (v <= ply_value[up]) return true;
    }
    return v <= -MAXcut_ply[N];
  }
}

// Folds the value of one searched move into the ply value (strictly better
// only; an improvement clears the ply's improvement flag), then tests for a
// cut, whether or not the value changed. A cut sets the ply's cut flag; true
// on a cut.
template <int N>
bool fold_and_cut(float value) {
  float& v = ply_value[N];
  if (even(N) ? value > v : value < v) {
    v = value;
    X_D[N] = 0;
  }
  if (!at_bound<N>()) return false;
  corte[N] = 1;
  return true;
}

// Plays the move on the trial board of the ply and tests that it leaves the
// mover's own king unattacked.
template <int N, int Side, class Svc = PlyServices<N, Side>>
bool legal_trial(int f, int r, int t, int u) {
  Svc::trial(f, r, t, u);
  Svc::legality();
  return Y == 0;
}

// A legal move of plies 1..12: counted, searched by the next ply's node,
// whose value is folded. True on a cut.
template <int N, int Side, class Svc = PlyServices<N, Side>>
bool search(int f, int r, int t, int u) {
  nodes = nodes + 1;
  Svc::child(f, r, t, u);
  return fold_and_cut<N>(ply_value[N + 1]);
}

// A legal move of ply 13: counted and scored with its own value. True on a cut.
template <int N>
bool score(float value) {
  static_assert(N == kPlies, "only ply 13 scores its moves without a node");
  nodes = nodes + 1;
  return fold_and_cut<N>(value);
}

// Whether a cut stores the move as the ply's cut move (expanders) or leaves
// the stored move as it is (stored-move replays).
enum class Store { cut_move, none };

// The value of a quiet move at ply 13: it takes nothing.
inline constexpr float kQuietLeafValue = 0.0f;

// The whole step of one move: trial board, legality, then the search (plies
// 1..12) or, at ply 13, the score `leaf_value` (what the move takes, from the
// engine's point of view); on a cut the move is stored when S says so. An
// illegal move is dropped. True on a cut.
template <int N, int Side, Store S, class Svc = PlyServices<N, Side>>
bool move_step(int f, int r, int t, int u, float leaf_value = kQuietLeafValue) {
  if (!legal_trial<N, Side, Svc>(f, r, t, u)) return false;
  bool cut;
  if constexpr (N == kPlies) {
    cut = score<N>(leaf_value);
  } else {
    (void)leaf_value;
    cut = search<N, Side, Svc>(f, r, t, u);
  }
  if (cut && S == Store::cut_move) store_cut<N>(f, r, t, u);
  return cut;
}

}  // namespace engine11::expand
