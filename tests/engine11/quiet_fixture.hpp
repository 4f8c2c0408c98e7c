// Recording stand-ins for the services of a move step (trial board, legality
// test, next ply's node) and dispatch of the quiet-move family by piece kind
// and colour at any ply, for the unit tests of the quiet moves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board_fixture.hpp"
#include "expanders/quiet.hpp"

namespace engine11::testing {

using walk::Piece;

// Square name ("e4") of file and rank indices.
inline std::string name_of(int f, int r) {
  return std::string{static_cast<char>('a' + f), static_cast<char>('1' + r)};
}

struct Script {
  static inline std::vector<Move> trials;    // every trial move, in order
  static inline std::vector<Move> children;  // every next-node call, in order
  // The legality verdict of a trial move (true: illegal); all legal when unset.
  static inline std::function<bool(const Move&)> illegal;
  // The value a next-node call leaves in the child value; -1650/+1650 start
  // values when unset.
  static inline std::function<float(const Move&)> child_value;

  static void reset() {
    trials.clear();
    children.clear();
    illegal = nullptr;
    child_value = nullptr;
  }
  static void all_illegal() {
    illegal = [](const Move&) { return true; };
  }
  // Target squares of the trial moves, as names.
  static std::vector<std::string> trial_targets() {
    std::vector<std::string> out;
    for (const Move& m : trials) out.push_back(name_of(m.to_file, m.to_rank));
    return out;
  }
};

template <int N, int Side>
struct RecordingServices {
  static void trial(int f, int r, int t, int u) { Script::trials.push_back({f, r, t, u}); }
  static void legality() {
    Y = Script::illegal && Script::illegal(Script::trials.back()) ? 1 : 0;
  }
  static void child(int f, int r, int t, int u) {
    const Move m{f, r, t, u};
    Script::children.push_back(m);
    ply_value[N + 1] = Script::child_value ? Script::child_value(m)
                                           : ((N + 1) % 2 == 0 ? -kInfinity : kInfinity);
  }
};

// The quiet-move expander (replay false) or the stored-move replay (replay
// true) of a piece kind and colour at ply N, with recording services.
template <int N, Piece P>
void run_kind(bool replay, int side, int f, int r) {
  if (replay) {
    if constexpr (N < kPlies) {
      side == kWhite ? quiet::replay<N, kWhite, P, RecordingServices<N, kWhite>>(f, r)
                     : quiet::replay<N, kBlack, P, RecordingServices<N, kBlack>>(f, r);
    }
  } else {
    side == kWhite ? quiet::expander<N, kWhite, P, RecordingServices<N, kWhite>>(f, r)
                   : quiet::expander<N, kBlack, P, RecordingServices<N, kBlack>>(f, r);
  }
}

template <int N>
void run(bool replay, Piece p, int side, int f, int r) {
  switch (p) {
    case Piece::pawn: run_kind<N, Piece::pawn>(replay, side, f, r); break;
    case Piece::knight: run_kind<N, Piece::knight>(replay, side, f, r); break;
    case Piece::bishop: run_kind<N, Piece::bishop>(replay, side, f, r); break;
    case Piece::rook: run_kind<N, Piece::rook>(replay, side, f, r); break;
    case Piece::queen: run_kind<N, Piece::queen>(replay, side, f, r); break;
    case Piece::king: run_kind<N, Piece::king>(replay, side, f, r); break;
  }
}

// Dispatch over every ply 1..13.
inline void run_at(int ply, bool replay, Piece p, int side, int f, int r) {
  switch (ply) {
    case 1: run<1>(replay, p, side, f, r); break;
    case 2: run<2>(replay, p, side, f, r); break;
    case 3: run<3>(replay, p, side, f, r); break;
    case 4: run<4>(replay, p, side, f, r); break;
    case 5: run<5>(replay, p, side, f, r); break;
    case 6: run<6>(replay, p, side, f, r); break;
    case 7: run<7>(replay, p, side, f, r); break;
    case 8: run<8>(replay, p, side, f, r); break;
    case 9: run<9>(replay, p, side, f, r); break;
    case 10: run<10>(replay, p, side, f, r); break;
    case 11: run<11>(replay, p, side, f, r); break;
    case 12: run<12>(replay, p, side, f, r); break;
    default: run<13>(replay, p, side, f, r); break;
  }
}

// Start state of every ply the tests use: start values, improvement flags 1,
// cut flags 0, no stored moves, the default thresholds, root value -1650.
inline void reset_search_state() {
  Script::reset();
  for (int n = 1; n <= kPlies; ++n) {
    ply_value[n] = n % 2 == 0 ? -kInfinity : kInfinity;
    X_D[n] = 1;
    corte[n] = 0;
    MAXcut_ply[n] = n < kPlies ? 1430.0f - 110.0f * n : 110.0f;
    cut_move[n] = kNoStoredMove;
  }
  alfa0 = -kInfinity;
  nodes = 0;
  Y = 0;
}

}  // namespace engine11::testing
