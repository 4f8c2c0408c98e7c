// Quiet moves from ply 2 on: the quiet-move expander of one piece and the
// replay of the ply's quiet cut move. Both walk the same moves in the same
// order (one walk per piece kind); the expander searches every move but the
// cut move, the replay only the cut move, so the two accept exactly the same
// moves. Templates over the ply, the mover's colour, the piece kind and the
// child (see ply_step.hpp); deep_expanders.cpp names the members the nodes
// call.
//
// Orders: sliders ray by ray (rook: h-file, a-file, rank 8, rank 1; bishop:
// h8, h1, a1, a8; queen: the rook's rays then the bishop's), each up to the
// first piece; knight and king their eight squares (walks.hpp); the king's two
// castlings before its steps; the pawn's en passant, double step and single
// step (pawn_walk.hpp).
#pragma once

#include "expanders/pawn_walk.hpp"
#include "expanders/ply_step.hpp"
#include "expanders/walks.hpp"

namespace engine16::expand {

// The two castlings of the king on (f, r), after the check test on its square
// that clears XEQUE_MATEN when the square is not attacked. A castling needs
// the king on its home square, the own rook on the corner, neither moved, the
// squares between them empty and a free path (the path test leaves the castled
// position on tab2, so no trial board and no king test follow). The expander
// (Replay false) tries every castling but the cut move of its slot and stores
// a cut there; the replay tries only that cut move and stores nothing. The
// a-side castling repeats the check test, unless it is passed over as the cut
// move. `Slot` is the quiet slot from ply 2 on (ply 1 keeps castlings with
// its captures). True when the ply ends.
template <int N, bool White, bool Replay, class Child, Store Slot = Store::quiet>
bool castlings(int f, int r) {
  const int home = walk::home_rank(White);
  const auto selected = [home](bool h_side) {
    const int to = walk::castle_to_file(h_side);
    const bool stored = Slot == Store::quiet ? is_stored_quiet<N>(4, home, to, home)
                                             : is_stored_capture<N>(4, home, to, home);
    return stored == Replay;
  };
  const auto try_castling = [f, r, home](bool h_side) {
    if (f != 4 || r != home) return false;
    if (!walk::castling_squares_allow(White, h_side, tabd[N], tabd_flags[N])) return false;
    castling_test(N, White ? 1 : 0, h_side ? 1 : 0);
    if (R != 0) return false;
    return search_move<N, White, Child>(4, home, walk::castle_to_file(h_side), home,
                                        Replay ? Store::nothing : Slot,
                                        Replay ? LastPly::goes_on : LastPly::ends_ply);
  };
  king_square_test(N, White ? 1 : 0, f, r);
  if (XM == 0) {
    XEQUE_MATE[N] = 0;
    if (selected(true) && try_castling(true)) return true;
  }
  if (!selected(false)) return false;
  king_square_test(N, White ? 1 : 0, f, r);
  return XM == 0 && try_castling(false);
}

// The moves of the piece of kind P on (f, r) that the member searches, each
// through the move step. Replay false: the expander (skips the cut move, a cut
// stores the move); Replay true: the replay (only the cut move, stores
// nothing). The last-ply rule applies to the expander's moves but the pawn's
// steps, and to the replay's en-passant captures only.
template <int N, bool White, walk::Piece P, bool Replay, class Child>
void quiet_member(int f, int r) {
  constexpr Store store = Replay ? Store::nothing : Store::quiet;
  const signed char* bd = tabd[N];
  const auto wanted = [f, r](int tf, int tr) { return is_stored_quiet<N>(f, r, tf, tr) == Replay; };
  if constexpr (P == walk::Piece::pawn) {
    const byte* enemy_double_step = White ? tabd_flags[N].dbl_p : tabd_flags[N].dbl_b;
    walk::pawn_quiet_moves(White, PlyRules<N>::kLastPlyRules, bd, enemy_double_step, f, r,
                           [f, r, wanted](int tf, int tr, bool en_passant) {
                             if (!wanted(tf, tr)) return false;
                             return move_step<N, White, Child>(
                                        f, r, tf, tr, store,
                                        en_passant ? LastPly::ends_ply : LastPly::goes_on) ||
                                    Replay;
                           });
  } else {
    if constexpr (P == walk::Piece::king) {
      if (castlings<N, White, Replay, Child>(f, r)) return;
    }
    constexpr LastPly last_ply = Replay ? LastPly::goes_on : LastPly::ends_ply;
    walk::quiet_moves<P>(White, bd, f, r, [f, r, wanted](int tf, int tr) {
      if (!wanted(tf, tr)) return false;
      return move_step<N, White, Child>(f, r, tf, tr, store, last_ply) || Replay;
    });
  }
}

template <int N, bool White, walk::Piece P, class Child = NextNode<N, White>>
void quiet_expander(int f, int r) {
  quiet_member<N, White, P, false, Child>(f, r);
}

template <int N, bool White, walk::Piece P, class Child = NextNode<N, White>>
void quiet_replay(int f, int r) {
  quiet_member<N, White, P, true, Child>(f, r);
}

}  // namespace engine16::expand
