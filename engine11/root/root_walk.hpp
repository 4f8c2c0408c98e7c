// One root analyser of engine 11.0 as a template over the engine's colour,
// the piece kind, the victim class and the check mode: the piece's walk
// (expanders/walks.hpp, the same absolute board order for both colours) hands
// each move of the class to the candidate protocol (root/root_protocol.hpp).
#pragma once

#include <initializer_list>

#include "expanders/walks.hpp"
#include "root/root_protocol.hpp"

namespace engine11::root {

// The code a capture of victim class K (5 queen, 4 rook, 3 knight, 2 bishop,
// 1 pawn) takes, for the engine's colour Side; class 0 is the empty square.
constexpr int kVictimOfClass[6] = {0, kPeao, kBispo, kCavalo, kTorre, kDama};
constexpr int target_code(int klass, int side) { return -sign_of(side) * kVictimOfClass[klass]; }

// The class-1 king's castlings after its eight steps: the h-side first, then
// the a-side after a fresh test of the king's square (the search of the h-side
// castling writes XM). Each is tried only while the king's square on tab is
// not attacked and the king, the rook on its corner, the rights and the
// squares between them allow it.
template <int Side, bool Checking, class S = SideServices<Side>>
void castlings(int file, int rank) {
  for (const bool h_side : {true, false}) {
    S::king_square_test(file, rank);
    if (XM != 0 || !walk::castling_board_allows(Side, h_side, tab, tab_flags, file, rank)) continue;
    if (castling_candidate<Side, Checking, S>(h_side, walk::castle_to_file(h_side))) return;
  }
}

// One root analyser: the moves of piece P of colour Side on (file, rank), of
// victim class K (0: moves to empty squares), in check mode `Checking`.
template <int Side, walk::Piece P, int K, bool Checking, class S = SideServices<Side>>
void analyser(int file, int rank) {
  constexpr bool kPawn = P == walk::Piece::pawn;
  auto try_move = [file, rank](int to_file, int to_rank) {
    return candidate<Side, Checking, kPawn, S>(file, rank, to_file, to_rank);
  };
  if constexpr (K == 0) {
    walk::quiet_moves<P, Side>(tab, file, rank, try_move);
  } else {
    constexpr int victim = target_code(K, Side);
    auto is_victim = [](int code) { return code == victim; };
    if (walk::captures<P>(Side, tab, file, rank, is_victim, try_move)) return;
    if constexpr (K == 1 && kPawn) {
      walk::en_passant(Side, tab, tab_flags, file, rank, try_move);
    } else if constexpr (K == 1 && P == walk::Piece::king) {
      castlings<Side, Checking, S>(file, rank);
    }
  }
}

}  // namespace engine11::root
