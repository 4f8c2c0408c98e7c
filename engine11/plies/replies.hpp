// How the ply nodes of engine 11.0 reach the move expanders and stored-move
// replays of a ply: by family, ply, side to move and piece kind. The nodes
// take the calls as a policy class, so that tests can watch the order of the
// calls with stand-in expanders; the search uses SearchCalls.
#pragma once

#include "board/globals.hpp"

namespace engine11 {

// Piece kinds in the order the nodes scan them.
inline constexpr int kPieceKinds = 6;
inline constexpr int kScanOrder[kPieceKinds] = {kPeao, kCavalo, kBispo, kTorre, kDama, kRei};
inline constexpr int kVictimClasses = 5;  // ply-1 captures: class 5 (queens taken) down to 1 (pawns)

// Kind index (0..5 in scan order) of a piece code of `side`, -1 for any other code.
inline constexpr int kind_of(int code, int side) {
  for (int k = 0; k < kPieceKinds; ++k) {
    if (code == sign_of(side) * kScanOrder[k]) return k;
  }
  return -1;
}

using Expander = void (*)(int file, int rank);

// The calls of the search: the named expanders and replays of each ply.
struct SearchCalls {
  static void capture_replay(int ply, int side, int kind, int file, int rank);
  static void captures(int ply, int side, int kind, int file, int rank);  // plies 2..13
  static void class_captures(int victim_class, int side, int kind, int file, int rank);  // ply 1
  static void quiet_replay(int ply, int side, int kind, int file, int rank);
  static void quiet(int ply, int side, int kind, int file, int rank);
  static void info(int engine_side);  // root-move info line of the ply-1 node
};

}  // namespace engine11
