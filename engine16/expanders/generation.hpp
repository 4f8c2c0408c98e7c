// The replies a ply node of plies 2 and deeper searches, once it has played
// its move on its ply board, set its ply value and cleared its cut flag, in
// this fixed order: the stored capture of the ply, at plies 7, 9, 11 and 13
// the promotions of every own pawn, the captures of every enemy queen, then
// rook, knight, bishop and pawn (squares of one kind in index order a1, a2,
// ..., h8), the stored quiet move of the ply, and the quiet moves of every own
// pawn, knight, bishop, rook, queen and king. The first member that sets the
// cut flag ends the generation.
#pragma once

#include <cstdint>

#include "board/square_masks.hpp"
#include "expanders/captures.hpp"
#include "expanders/quiet.hpp"

namespace engine16::expand {

// Calls `member(file, rank)` for every square of the ply board holding `code`,
// in index order, while the ply's cut flag is clear. True once it is set.
// (The ply board does not change while the ply generates its replies.)
template <int N, class Member>
bool for_each_square_of(int code, Member&& member) {
  for (std::uint64_t squares = squares_holding(tabd[N], static_cast<signed char>(code)); squares != 0;
       squares &= squares - 1) {
    const int s = first_square(squares);
    member(file_of(s), rank_of(s));
    if (cut_flag[N] != 0) return true;
  }
  return false;
}

// The stored capture of the ply, when one is stored, its target holds an enemy
// piece other than the king and its source an own piece of any kind.
template <int N, bool White, class Child = NextNode<N, White>>
void replay_stored_capture() {
  const Move& m = stored_capture[N];
  if (m.none()) return;
  const int target = tabd[N][square(m.aa, m.bb)];
  const int source = tabd[N][square(m.cc, m.dd)];
  if (!enemy_not_king<White>(target) || !(White ? source > 0 : source < 0)) return;
  capture_replay<N, White, Child>(m.aa, m.bb);
}

// The replay of the quiet cut move of the ply, chosen by the own piece that
// stands on its from-square now (pawn, knight, bishop, rook, queen, king
// compared in this order); none for an empty square or an enemy piece.
template <int N, bool White, class Child = NextNode<N, White>>
void replay_stored_quiet() {
  const Move& m = stored_quiet[N];
  if (m.none()) return;
  const int code = tabd[N][square(m.aa, m.bb)];
  using engine16::Piece;
  if (code == code_of(Piece::pawn, White)) {
    quiet_replay<N, White, Piece::pawn, Child>(m.aa, m.bb);
  } else if (code == code_of(Piece::knight, White)) {
    quiet_replay<N, White, Piece::knight, Child>(m.aa, m.bb);
  } else if (code == code_of(Piece::bishop, White)) {
    quiet_replay<N, White, Piece::bishop, Child>(m.aa, m.bb);
  } else if (code == code_of(Piece::rook, White)) {
    quiet_replay<N, White, Piece::rook, Child>(m.aa, m.bb);
  } else if (code == code_of(Piece::queen, White)) {
    quiet_replay<N, White, Piece::queen, Child>(m.aa, m.bb);
  } else if (code == code_of(Piece::king, White)) {
    quiet_replay<N, White, Piece::king, Child>(m.aa, m.bb);
  }
}

// Every reply of the side to move at ply N, in the node's order.
template <int N, bool White, class Child = NextNode<N, White>>
void generate_replies() {
  using engine16::Piece;
  replay_stored_capture<N, White, Child>();
  if (cut_flag[N] != 0) return;
  if constexpr (PlyRules<N>::kLastPlyRules) {
    if (for_each_square_of<N>(code_of(Piece::pawn, White), promotion_expander<N, White, Child>)) return;
  }
  // Victims: queen, rook, knight, bishop, pawn of the other side.
  for (Piece victim : {Piece::queen, Piece::rook, Piece::knight, Piece::bishop, Piece::pawn}) {
    if (for_each_square_of<N>(code_of(victim, !White), capture_generator<N, White, Child>)) return;
  }
  replay_stored_quiet<N, White, Child>();
  if (cut_flag[N] != 0) return;
  if (for_each_square_of<N>(code_of(Piece::pawn, White), quiet_expander<N, White, Piece::pawn, Child>) ||
      for_each_square_of<N>(code_of(Piece::knight, White), quiet_expander<N, White, Piece::knight, Child>) ||
      for_each_square_of<N>(code_of(Piece::bishop, White), quiet_expander<N, White, Piece::bishop, Child>) ||
      for_each_square_of<N>(code_of(Piece::rook, White), quiet_expander<N, White, Piece::rook, Child>) ||
      for_each_square_of<N>(code_of(Piece::queen, White), quiet_expander<N, White, Piece::queen, Child>)) {
    return;
  }
  for_each_square_of<N>(code_of(Piece::king, White), quiet_expander<N, White, Piece::king, Child>);
}

}  // namespace engine16::expand
