// The per-move step that every move expander and stored-move replay of engine
// 11.0 runs at its ply: the entry guard of the ply's window, the trial board
// and legality test, the count, the next ply's node, the fold of its value
// into the ply value and the cut test against the ancestors' values and the
// ply's cut threshold. One template per ply N (1..13) and side to move S.
//
// The board services and the next ply's nodes are reached through a policy
// class (BoardServices for the search) so that tests can watch the calls with
// stand-in nodes.
#pragma once

#include "board/board.hpp"
#include "plies/nodes.hpp"

namespace engine11::step {

using NodeFn = void (*)(int, int, int, int);
using SquareTestFn = void (*)(int, int);
using BoardTestFn = void (*)();

#define ENGINE11_STEP_ROW(N, head, tail) head##N##tail
#define ENGINE11_STEP_PLIES(head, tail)                                                   \
  ENGINE11_STEP_ROW(1, head, tail), ENGINE11_STEP_ROW(2, head, tail),                     \
      ENGINE11_STEP_ROW(3, head, tail), ENGINE11_STEP_ROW(4, head, tail),                 \
      ENGINE11_STEP_ROW(5, head, tail), ENGINE11_STEP_ROW(6, head, tail),                 \
      ENGINE11_STEP_ROW(7, head, tail), ENGINE11_STEP_ROW(8, head, tail),                 \
      ENGINE11_STEP_ROW(9, head, tail), ENGINE11_STEP_ROW(10, head, tail),                \
      ENGINE11_STEP_ROW(11, head, tail), ENGINE11_STEP_ROW(12, head, tail),               \
      ENGINE11_STEP_ROW(13, head, tail)

// Index [side][ply]: the node entered after a move of `side` into ply N.
inline constexpr NodeFn kNodes[2][kPlies + 1] = {
    {nullptr, ENGINE11_STEP_PLIES(deep_p, )},
    {nullptr, ENGINE11_STEP_PLIES(deep_b, )},
};
// Index [side][ply]: whether the square of the ply board is attacked by the
// side's enemy (XM).
inline constexpr SquareTestFn kSquareTests[2][kPlies + 1] = {
    {nullptr, ENGINE11_STEP_PLIES(verifica_xequematepd, )},
    {nullptr, ENGINE11_STEP_PLIES(verifica_xequematebd, )},
};
// Index [side][ply]: castling path tests (R), a-side and h-side.
inline constexpr BoardTestFn kCastlingTestsA[2][kPlies + 1] = {
    {nullptr, ENGINE11_STEP_PLIES(verifica_roque0d, _p)},
    {nullptr, ENGINE11_STEP_PLIES(verifica_roque0d, _b)},
};
inline constexpr BoardTestFn kCastlingTestsH[2][kPlies + 1] = {
    {nullptr, ENGINE11_STEP_PLIES(verifica_roque8d, _p)},
    {nullptr, ENGINE11_STEP_PLIES(verifica_roque8d, _b)},
};
#undef ENGINE11_STEP_PLIES
#undef ENGINE11_STEP_ROW

// The services of the search: board rules of engine 11.0 and its ply nodes.
struct BoardServices {
  // tab2 := the ply board of ply N with the move played (init_tabuleiro2_deepN).
  static void trial(int ply, int f, int r, int t, int u) { ply_trial_move(ply, f, r, t, u); }
  // Y := the king of `side` is attacked on tab2.
  static void legality(int side) { side == kWhite ? verifica_rei_b() : verifica_rei_p(); }
  // The node of ply + 1 entered after the move of `side`.
  static void node(int ply, int side, int f, int r, int t, int u) { kNodes[side][ply + 1](f, r, t, u); }
  // XM := (file, rank) of the ply board attacked by the enemy of `side`.
  static void square_test(int ply, int side, int f, int r) { kSquareTests[side][ply](f, r); }
  // R := a square the king of `side` crosses or reaches is attacked; tab2 := castled board.
  static void castling_test(int ply, int side, bool h_side) {
    (h_side ? kCastlingTestsH : kCastlingTestsA)[side][ply]();
  }
};

inline constexpr bool even(int ply) { return ply % 2 == 0; }

// Entry guard of ply N: the window between the ply value and the value of the
// ply above is still open (strict).
template <int N>
inline bool open() {
  if constexpr (even(N)) {
    return ply_value[N - 1] > ply_value[N];
  } else {
    return ply_value[N] > ply_value[N - 1];
  }
}

// Fold of a move's value into the ply value of ply N: a strict improvement
// replaces it and clears the ply's no-move flag.
template <int N>
inline void fold(float value) {
  if constexpr (even(N)) {
    if (value > ply_value[N]) {
      ply_value[N] = value;
      X_D[N] = 0;
    }
  } else {
    if (value < ply_value[N]) {
      ply_value[N] = value;
      X_D[N] = 0;
    }
  }
}

// Cut test of ply N (inclusive): the ply value has reached the value of an
// ancestor ply of the other parity, nearest first, or the ply's threshold
// (negated at odd plies).
template <int N>
inline bool cut_reached() {
  const float v = ply_value[N];
  if constexpr (even(N)) {
    for (int k = N - 1; k >= 1; k -= 2) {
      if (v >= ply_value[k]) return true;
    }
    return v >= MAXcut_ply[N];
  } else {
    for (int k = N - 1; k >= 0; k -= 2) {
      if (v <= ply_value[k]) return true;
    }
    return v <= -MAXcut_ply[N];
  }
}

// Whether (f, r, t, u) is the stored cut move of ply N (1..12).
template <int N>
inline bool is_stored(int f, int r, int t, int u) {
  const Move& m = cut_move[N];
  return m.from_file == f && m.from_rank == r && m.to_file == t && m.to_rank == u;
}

// A cut at ply N: the cut flag of the ply; with `keep`, the move as the ply's
// cut move (plies 1..12; replays and ply 13 keep none).
template <int N>
inline void cut(bool keep, int f, int r, int t, int u) {
  corte[N] = 1;
  if (keep) cut_move[N] = Move{f, r, t, u};
}

// Count, search and fold of a move already standing legal (castlings come
// here straight from their path test): true on a cut.
template <int N, int S, class Svc = BoardServices>
inline bool search(int f, int r, int t, int u) {
  nodes = nodes + 1;
  Svc::node(N, S, f, r, t, u);
  fold<N>(ply_value[N + 1]);
  return cut_reached<N>();
}

// The whole step of one move: trial board, legality, then search. An illegal
// move is dropped (false).
template <int N, int S, class Svc = BoardServices>
inline bool try_move(int f, int r, int t, int u) {
  Svc::trial(N, f, r, t, u);
  Svc::legality(S);
  if (Y != 0) return false;
  return search<N, S, Svc>(f, r, t, u);
}

// A move of ply 13 scored on the spot: count and fold its score; true on a cut.
inline bool score_leaf(float score) {
  nodes = nodes + 1;
  fold<kPlies>(score);
  return cut_reached<kPlies>();
}

// The whole step of one ply-13 move: trial board, legality, then its score.
template <int S, class Svc = BoardServices>
inline bool try_leaf(int f, int r, int t, int u, float score) {
  Svc::trial(kPlies, f, r, t, u);
  Svc::legality(S);
  if (Y != 0) return false;
  return score_leaf(score);
}

}  // namespace engine11::step
