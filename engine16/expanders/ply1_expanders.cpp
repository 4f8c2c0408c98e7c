// The 96 move expanders of ply 1: per mover colour and piece kind, the quiet
// moves, the replay of the stored quiet move, the captures of each victim
// class (class 1 of the pawn with en passant, class 1 of the king with the
// castlings) and the replay of the stored capture or castling. One walk per
// piece kind (expanders/walks.hpp) and the move step of every ply (ply_step.hpp)
// serve them all, as templates over the ply and the mover's colour; the named
// members at the end are their entry points.
#include "expanders/ply1_expanders.hpp"

#include "expanders/walks.hpp"
#include "expanders/quiet.hpp"

namespace engine16::ply1 {

namespace {

template <int Ply>
const byte* enemy_double_steps(bool white_mover) {
  return white_mover ? tabd_flags[Ply].dbl_p : tabd_flags[Ply].dbl_b;
}

// Entry test of every ply-1 expander: it works only while the root move can
// still beat the root value.
template <int Ply>
bool open() {
  return ply_value[Ply - 1] < ply_value[Ply];
}

using expand::Store;
// The move step of ply Ply; ply 1 has no last-ply rule.
template <int Ply, bool WhiteMover>
bool move_step(int ff, int fr, int tf, int tr, Store store) {
  return expand::move_step<Ply, WhiteMover, expand::NextNode<Ply, WhiteMover>>(ff, fr, tf, tr, store,
                                                                               expand::LastPly::goes_on);
}
template <int Ply, bool WhiteMover, bool Replay>
void castlings(int file, int rank) {
  expand::castlings<Ply, WhiteMover, Replay, expand::NextNode<Ply, WhiteMover>, Store::capture>(file, rank);
}

}  // namespace

template <int Ply, bool WhiteMover, Piece P>
void quiet_expander(int file, int rank) {
  if (!open<Ply>()) return;
  walk::quiet_moves<P>(WhiteMover, tabd[Ply], file, rank, [file, rank](int tf, int tr) {
    if (stored_quiet[Ply].is(file, rank, tf, tr)) return false;
    return move_step<Ply, WhiteMover>(file, rank, tf, tr, Store::quiet);
  });
}

template <int Ply, bool WhiteMover, Piece P>
void quiet_replay(int file, int rank) {
  if (!open<Ply>()) return;
  walk::quiet_moves<P>(WhiteMover, tabd[Ply], file, rank, [file, rank](int tf, int tr) {
    if (!stored_quiet[Ply].is(file, rank, tf, tr)) return false;
    move_step<Ply, WhiteMover>(file, rank, tf, tr, Store::nothing);
    return true;  // the stored move is the only one a replay plays
  });
}

template <int Ply, bool WhiteMover, Piece P, int K>
void capture_expander(int file, int rank) {
  if (!open<Ply>()) return;
  auto step = [file, rank](int tf, int tr) {
    if (stored_capture[Ply].is(file, rank, tf, tr)) return false;
    return move_step<Ply, WhiteMover>(file, rank, tf, tr, Store::capture);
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
    return move_step<Ply, WhiteMover>(file, rank, tf, tr, Store::nothing);
  };
  if (walk::captures<P>(WhiteMover, tabd[Ply], file, rank, walk::enemy_not_king<WhiteMover>, step)) return;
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
