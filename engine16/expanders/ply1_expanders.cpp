// The 96 move expanders of ply 1: per mover colour and piece kind, the quiet
// moves, the replay of the stored quiet move, the captures of each victim
// class (class 1 of the pawn with en passant, class 1 of the king with the
// castlings) and the replay of the stored capture or castling. One walk per
// piece kind (expanders/walks.hpp) and one move step (ply1_step.hpp)
// serve them all, as templates over the ply and the mover's colour; the named
// members at the end are their entry points.
#include "expanders/ply1_expanders.hpp"

#include "expanders/walks.hpp"
#include "expanders/ply1_step.hpp"

namespace engine16::ply1 {

namespace {

// Any enemy piece but the king: what a stored capture may take.
template <bool WhiteMover>
bool enemy_not_king(int code) {
  return WhiteMover ? (code <= -kPeao && code != -kRei) : (code >= kPeao && code != kRei);
}

template <int Ply>
const byte* enemy_double_steps(bool white_mover) {
  return white_mover ? tabd_flags[Ply].dbl_p : tabd_flags[Ply].dbl_b;
}

// The castlings of the class-1 king expander (Replay false: every castling but
// the stored one) and of the king's stored-capture replay (Replay true: only
// the stored one). The king's square test comes first; while the king is not
// attacked the ply's check flag is cleared and the h-side castling may follow;
// the a-side castling repeats the square test. A castling needs the king on
// its home square and the own rook on its corner.
template <int Ply, bool WhiteMover, bool Replay>
void castlings(int file, int rank) {
  const int home = walk::home_rank(WhiteMover);
  auto wanted = [home](bool h_side) {
    const bool stored = stored_capture[Ply].is(4, home, walk::castle_to_file(h_side), home);
    return Replay ? stored : !stored;
  };
  auto try_castling = [home, file, rank](bool h_side) {
    if (file != 4 || rank != home) return false;
    if (!walk::castling_squares_allow(WhiteMover, h_side, tabd[Ply], tabd_flags[Ply])) return false;
    castling_test(Ply, WhiteMover, h_side);
    if (R != 0) return false;
    return search_move<Ply, WhiteMover>(4, home, walk::castle_to_file(h_side), home,
                                        Replay ? Slot::none : Slot::capture);
  };
  king_square_test(Ply, WhiteMover, file, rank);
  if (XM == 0) {
    XEQUE_MATE[Ply] = 0;
    if (wanted(true) && try_castling(true)) return;
  }
  if (!wanted(false)) return;
  king_square_test(Ply, WhiteMover, file, rank);
  if (XM == 0) try_castling(false);
}

}  // namespace

template <int Ply, bool WhiteMover, Piece P>
void quiet_expander(int file, int rank) {
  if (!open<Ply>()) return;
  walk::quiet_moves<P>(WhiteMover, tabd[Ply], file, rank, [file, rank](int tf, int tr) {
    if (stored_quiet[Ply].is(file, rank, tf, tr)) return false;
    return move_step<Ply, WhiteMover>(file, rank, tf, tr, Slot::quiet);
  });
}

template <int Ply, bool WhiteMover, Piece P>
void quiet_replay(int file, int rank) {
  if (!open<Ply>()) return;
  walk::quiet_moves<P>(WhiteMover, tabd[Ply], file, rank, [file, rank](int tf, int tr) {
    if (!stored_quiet[Ply].is(file, rank, tf, tr)) return false;
    move_step<Ply, WhiteMover>(file, rank, tf, tr, Slot::none);
    return true;  // the stored move is the only one a replay plays
  });
}

template <int Ply, bool WhiteMover, Piece P, int K>
void capture_expander(int file, int rank) {
  if (!open<Ply>()) return;
  auto step = [file, rank](int tf, int tr) {
    if (stored_capture[Ply].is(file, rank, tf, tr)) return false;
    return move_step<Ply, WhiteMover>(file, rank, tf, tr, Slot::capture);
  };
  constexpr int victim = walk::victim_code(K, WhiteMover);
  if (walk::captures<P>(WhiteMover, tabd[Ply], file, rank, [](int code) { return code == victim; }, step)) {
    return;
  }
  if constexpr (K == 1 && P == Piece::pawn) {
    walk::en_passant(WhiteMover, tabd[Ply], enemy_double_steps<Ply>(WhiteMover), file, rank, step);
  } else if constexpr (K == 1 && P == Piece::king) {
    castlings<Ply, WhiteMover, false>(file, rank);
  }
}

template <int Ply, bool WhiteMover, Piece P>
void capture_replay(int file, int rank) {
  if (!open<Ply>()) return;
  auto step = [file, rank](int tf, int tr) {
    if (!stored_capture[Ply].is(file, rank, tf, tr)) return false;
    return move_step<Ply, WhiteMover>(file, rank, tf, tr, Slot::none);
  };
  if (walk::captures<P>(WhiteMover, tabd[Ply], file, rank, enemy_not_king<WhiteMover>, step)) return;
  if constexpr (P == Piece::pawn) {
    // A stored capture needs an occupied target, an en passant an empty one.
    walk::en_passant(WhiteMover, tabd[Ply], enemy_double_steps<Ply>(WhiteMover), file, rank, step);
  } else if constexpr (P == Piece::king) {
    castlings<Ply, WhiteMover, true>(file, rank);
  }
}

}  // namespace engine16::ply1

namespace engine16 {

// The named members: for each piece, Black movers (_p_deep1) and White movers
// (_b_deep1).
#define ENGINE16_PLY1_MEMBERS(piece, P, side, W)                                                           \
  template void ply1::quiet_expander<1, W, P>(int, int);                                                  \
  template void ply1::quiet_replay<1, W, P>(int, int);                                                    \
  template void ply1::capture_expander<1, W, P, 5>(int, int);                                             \
  template void ply1::capture_expander<1, W, P, 4>(int, int);                                             \
  template void ply1::capture_expander<1, W, P, 3>(int, int);                                             \
  template void ply1::capture_expander<1, W, P, 2>(int, int);                                             \
  template void ply1::capture_expander<1, W, P, 1>(int, int);                                             \
  template void ply1::capture_replay<1, W, P>(int, int);                                                  \
  void analiselivre_##piece##_##side##_deep1(int f, int r) { ply1::quiet_expander<1, W, P>(f, r); }       \
  void analiselivretest_##piece##_##side##_deep1(int f, int r) { ply1::quiet_replay<1, W, P>(f, r); }     \
  void analisepositive5_##piece##_##side##_deep1(int f, int r) { ply1::capture_expander<1, W, P, 5>(f, r); } \
  void analisepositive4_##piece##_##side##_deep1(int f, int r) { ply1::capture_expander<1, W, P, 4>(f, r); } \
  void analisepositive3_##piece##_##side##_deep1(int f, int r) { ply1::capture_expander<1, W, P, 3>(f, r); } \
  void analisepositive2_##piece##_##side##_deep1(int f, int r) { ply1::capture_expander<1, W, P, 2>(f, r); } \
  void analisepositive1_##piece##_##side##_deep1(int f, int r) { ply1::capture_expander<1, W, P, 1>(f, r); } \
  void analisepositivetest_##piece##_##side##_deep1(int f, int r) { ply1::capture_replay<1, W, P>(f, r); }
#define ENGINE16_PLY1_PIECE(piece, P)       \
  ENGINE16_PLY1_MEMBERS(piece, P, p, false) \
  ENGINE16_PLY1_MEMBERS(piece, P, b, true)
ENGINE16_PLY1_PIECE(peao, Piece::pawn)
ENGINE16_PLY1_PIECE(cavalo, Piece::knight)
ENGINE16_PLY1_PIECE(bispo, Piece::bishop)
ENGINE16_PLY1_PIECE(torre, Piece::rook)
ENGINE16_PLY1_PIECE(dama, Piece::queen)
ENGINE16_PLY1_PIECE(rei, Piece::king)
#undef ENGINE16_PLY1_PIECE
#undef ENGINE16_PLY1_MEMBERS

}  // namespace engine16
