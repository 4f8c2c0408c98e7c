// One root analyser of engine 11.0 as a template over the engine's colour,
// the piece kind, the victim class and the check mode: the piece's walk
// (expanders/walks.hpp, the same absolute board order for both colours) hands
// each move of the class to the candidate protocol (root/root_protocol.hpp).
#pragma once

#include <initializer_list>

#include "expanders/walks.hpp"
#include "root/root_protocol.hpp"

namespace engine11::root {

// Whether a class-1 king member tries a castling, h-side or a-side: a fresh
// test of the king's square (the search of the h-side castling writes XM),
// then the square on tab not attacked and the king, the rook on its corner,
// the rights and the squares between them allowing it.
template <int Side, class S = SideServices<Side>>
bool castling_open(bool h_side, int file, int rank) {
  S::king_square_test(file, rank);
  return XM == 0 && walk::castling_board_allows(Side, h_side, tab, tab_flags, file, rank);
}

// The moves of piece P of colour Side on (file, rank) of victim class K (0:
// moves to empty squares) in the order a root analyser tries them: each move
// goes to move(to_file, to_rank); the class-1 king's castlings, h-side first,
// to castling(h_side) after its eight steps. Both return true on the root
// cut, which ends the walk.
template <int Side, walk::Piece P, int K, class Move, class Castling>
void analyser_moves(int file, int rank, Move&& move, Castling&& castling) {
  if constexpr (K == 0) {
    walk::quiet_moves<P, Side>(tab, file, rank, move);
  } else {
    constexpr int victim = walk::victim_code(K, Side);
    auto is_victim = [](int code) { return code == victim; };
    if (walk::captures<P>(Side, tab, file, rank, is_victim, move)) return;
    if constexpr (K == 1 && P == walk::Piece::pawn) {
      walk::en_passant(Side, tab, tab_flags, file, rank, move);
    } else if constexpr (K == 1 && P == walk::Piece::king) {
      for (const bool h_side : {true, false}) {
        if (castling(h_side)) return;
      }
    }
  }
}

// One root analyser: the moves of piece P of colour Side on (file, rank), of
// victim class K, in check mode `Checking`, each through the candidate protocol.
template <int Side, walk::Piece P, int K, bool Checking, class S = SideServices<Side>>
void analyser(int file, int rank) {
  constexpr bool kPawn = P == walk::Piece::pawn;
  analyser_moves<Side, P, K>(
      file, rank,
      [file, rank](int to_file, int to_rank) {
        return candidate<Side, Checking, kPawn, S>(file, rank, to_file, to_rank);
      },
      [file, rank](bool h_side) {
        return castling_open<Side, S>(h_side, file, rank) &&
               castling_candidate<Side, Checking, S>(h_side, walk::castle_to_file(h_side));
      });
}

}  // namespace engine11::root
