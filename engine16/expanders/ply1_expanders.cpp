// The 96 move expanders of ply 1: per mover colour and piece kind, the quiet
// moves, the replay of the stored quiet move, the captures of each victim
// class (class 1 of the pawn with en passant, class 1 of the king with the
// castlings) and the replay of the stored capture or castling. One walk per
// piece kind (expanders/walks.hpp) and one move step (ply1_step.hpp)
// serve them all; the named members at the end are the entry points the
// ply-1 nodes call.
#include "expanders/ply1_expanders.hpp"

#include "expanders/walks.hpp"
#include "expanders/ply1_step.hpp"

namespace engine16 {

namespace {

using ply1::Slot;

// Any enemy piece but the king: what a stored capture may take.
template <bool WhiteMover>
bool enemy_not_king(int code) {
  return WhiteMover ? (code <= -kPeao && code != -kRei) : (code >= kPeao && code != kRei);
}

const byte* enemy_double_steps(bool white_mover) {
  return white_mover ? tabd_flags[1].dbl_p : tabd_flags[1].dbl_b;
}

// The castlings of the class-1 king expander (Replay false: every castling but
// the stored one) and of the king's stored-capture replay (Replay true: only
// the stored one). The king's square test comes first; while the king is not
// attacked XEQUE_MATE1 is cleared and the h-side castling may follow; the
// a-side castling repeats the square test.
template <bool WhiteMover, bool Replay>
void castlings(int file, int rank) {
  using S = ply1::MoverServices<WhiteMover>;
  const int home = walk::home_rank(WhiteMover);
  auto wanted = [home](bool h_side) {
    const bool stored = ply1::is_stored_capture(4, home, walk::castle_to_file(h_side), home);
    return Replay ? stored : !stored;
  };
  auto try_castling = [home](bool h_side) {
    if (!walk::castling_squares_allow(WhiteMover, h_side, tabd1, tabd_flags[1])) return false;
    S::castling_test(h_side);
    if (R != 0) return false;
    return ply1::search_move<WhiteMover>(4, home, walk::castle_to_file(h_side), home,
                                         Replay ? Slot::none : Slot::capture);
  };
  S::king_square_test(file, rank);
  if (XM == 0) {
    XEQUE_MATE1 = 0;
    if (wanted(true) && try_castling(true)) return;
  }
  if (!wanted(false)) return;
  S::king_square_test(file, rank);
  if (XM == 0) try_castling(false);
}

template <bool WhiteMover, walk::Piece P>
void quiet_expander(int file, int rank) {
  if (!ply1::open()) return;
  walk::quiet_moves<P>(WhiteMover, tabd1, file, rank, [file, rank](int tf, int tr) {
    if (ply1::is_stored_quiet(file, rank, tf, tr)) return false;
    return ply1::move_step<WhiteMover>(file, rank, tf, tr, Slot::quiet);
  });
}

template <bool WhiteMover, walk::Piece P>
void quiet_replay(int file, int rank) {
  if (!ply1::open()) return;
  walk::quiet_moves<P>(WhiteMover, tabd1, file, rank, [file, rank](int tf, int tr) {
    if (!ply1::is_stored_quiet(file, rank, tf, tr)) return false;
    ply1::move_step<WhiteMover>(file, rank, tf, tr, Slot::none);
    return true;  // the stored move is the only one a replay plays
  });
}

template <bool WhiteMover, walk::Piece P, int K>
void capture_expander(int file, int rank) {
  if (!ply1::open()) return;
  auto step = [file, rank](int tf, int tr) {
    if (ply1::is_stored_capture(file, rank, tf, tr)) return false;
    return ply1::move_step<WhiteMover>(file, rank, tf, tr, Slot::capture);
  };
  constexpr int victim = walk::victim_code(K, WhiteMover);
  if (walk::captures<P>(WhiteMover, tabd1, file, rank, [](int code) { return code == victim; }, step)) {
    return;
  }
  if constexpr (K == 1 && P == walk::Piece::pawn) {
    walk::en_passant(WhiteMover, tabd1, enemy_double_steps(WhiteMover), file, rank, step);
  } else if constexpr (K == 1 && P == walk::Piece::king) {
    castlings<WhiteMover, false>(file, rank);
  }
}

template <bool WhiteMover, walk::Piece P>
void capture_replay(int file, int rank) {
  if (!ply1::open()) return;
  auto step = [file, rank](int tf, int tr) {
    if (!ply1::is_stored_capture(file, rank, tf, tr)) return false;
    return ply1::move_step<WhiteMover>(file, rank, tf, tr, Slot::none);
  };
  if (walk::captures<P>(WhiteMover, tabd1, file, rank, enemy_not_king<WhiteMover>, step)) return;
  if constexpr (P == walk::Piece::pawn) {
    // A stored capture needs an occupied target, an en passant an empty one.
    walk::en_passant(WhiteMover, tabd1, enemy_double_steps(WhiteMover), file, rank, step);
  } else if constexpr (P == walk::Piece::king) {
    castlings<WhiteMover, true>(file, rank);
  }
}

}  // namespace

// The named members: for each piece, Black movers (_p_deep1) and White movers
// (_b_deep1).
#define ENGINE16_PLY1_MEMBERS(piece, P, side, W)                                                       \
  void analiselivre_##piece##_##side##_deep1(int f, int r) { quiet_expander<W, P>(f, r); }            \
  void analiselivretest_##piece##_##side##_deep1(int f, int r) { quiet_replay<W, P>(f, r); }          \
  void analisepositive5_##piece##_##side##_deep1(int f, int r) { capture_expander<W, P, 5>(f, r); }   \
  void analisepositive4_##piece##_##side##_deep1(int f, int r) { capture_expander<W, P, 4>(f, r); }   \
  void analisepositive3_##piece##_##side##_deep1(int f, int r) { capture_expander<W, P, 3>(f, r); }   \
  void analisepositive2_##piece##_##side##_deep1(int f, int r) { capture_expander<W, P, 2>(f, r); }   \
  void analisepositive1_##piece##_##side##_deep1(int f, int r) { capture_expander<W, P, 1>(f, r); }   \
  void analisepositivetest_##piece##_##side##_deep1(int f, int r) { capture_replay<W, P>(f, r); }
#define ENGINE16_PLY1_PIECE(piece, P)          \
  ENGINE16_PLY1_MEMBERS(piece, P, p, false) \
  ENGINE16_PLY1_MEMBERS(piece, P, b, true)
ENGINE16_PLY1_PIECE(peao, walk::Piece::pawn)
ENGINE16_PLY1_PIECE(cavalo, walk::Piece::knight)
ENGINE16_PLY1_PIECE(bispo, walk::Piece::bishop)
ENGINE16_PLY1_PIECE(torre, walk::Piece::rook)
ENGINE16_PLY1_PIECE(dama, walk::Piece::queen)
ENGINE16_PLY1_PIECE(rei, walk::Piece::king)
#undef ENGINE16_PLY1_PIECE
#undef ENGINE16_PLY1_MEMBERS

}  // namespace engine16
