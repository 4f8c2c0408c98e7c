// One root analyser as a template: the walk of one piece kind (expanders/
// walks.hpp) for one victim class and check mode, handing every move to a
// protocol. The root sweeps' analysers hand them to root::SearchingProtocol;
// the sweep plan (root/sweep_plan.cpp) walks the same analysers to list the
// moves in the order the sweeps meet them.
//
// A protocol provides
//   template <bool White, bool Checking, bool Pawn> static bool candidate(ff, fr, tf, tr);
//   template <bool White, bool Checking> static bool castling(bool h_side);
//   template <bool White> static void king_square_test(int file, int rank);
// where true from candidate or castling ends the walk (a root cut).
#pragma once

#include "expanders/walks.hpp"

namespace engine16::root {

// The class-1 king's castlings after its pawn captures: the h-side first, the
// a-side after a second king's-square test; each only while the king's square
// on tab is not attacked and the rook, the rights and the squares between allow.
template <bool White, bool Checking, class Protocol>
void root_castlings(int file, int rank) {
  Protocol::template king_square_test<White>(file, rank);
  if (XM == 0 && walk::castling_squares_allow(White, true, tab, tab_flags)) {
    if (Protocol::template castling<White, Checking>(true)) return;
  }
  Protocol::template king_square_test<White>(file, rank);
  if (XM != 0) return;
  if (!walk::castling_squares_allow(White, false, tab, tab_flags)) return;
  Protocol::template castling<White, Checking>(false);
}

// One root analyser: the moves of piece P of the engine's colour on (file,
// rank), of victim class K (0: quiet moves), in check mode `Checking`.
template <bool White, walk::Piece P, int K, bool Checking, class Protocol>
void root_analyser(int file, int rank) {
  constexpr bool kPawn = P == walk::Piece::pawn;
  auto candidate = [file, rank](int to_file, int to_rank) {
    return Protocol::template candidate<White, Checking, kPawn>(file, rank, to_file, to_rank);
  };
  if constexpr (K == 0) {
    walk::quiet_moves<P>(White, tab, file, rank, candidate);
  } else {
    constexpr int victim = walk::victim_code(K, White);
    auto is_victim = [](int code) { return code == victim; };
    if (walk::captures<P>(White, tab, file, rank, is_victim, candidate)) return;
    if constexpr (K == 1 && P == walk::Piece::pawn) {
      walk::en_passant(White, tab, White ? tab_flags.dbl_p : tab_flags.dbl_b, file, rank, candidate);
    } else if constexpr (K == 1 && P == walk::Piece::king) {
      root_castlings<White, Checking, Protocol>(file, rank);
    }
  }
}

}  // namespace engine16::root
