// The 144 root analysers: one candidate protocol, one walk per piece kind
// (expanders/walks.hpp), parametrised by side, piece kind, victim class
// and check mode. The named members at the end are the entry points that the
// driver's root schedules call.
#include "root/root_analysers.hpp"

#include "expanders/walks.hpp"
#include "root/root_protocol.hpp"

namespace engine16 {

namespace {

// The class-1 king's castlings after its pawn captures: the h-side first, the
// a-side after a second king's-square test; each only while the king's square
// on tab is not attacked and the rook, the rights and the squares between allow.
template <bool White, bool Checking>
void root_castlings(int file, int rank) {
  using S = root::SideServices<White>;
  S::king_square_test(file, rank);
  if (XM == 0 && walk::castling_squares_allow(White, true, tab, tab_flags)) {
    if (root::castling_candidate<White, Checking>(true)) return;
  }
  S::king_square_test(file, rank);
  if (XM != 0) return;
  if (!walk::castling_squares_allow(White, false, tab, tab_flags)) return;
  root::castling_candidate<White, Checking>(false);
}

// One root analyser: the moves of piece P of the engine's colour on (file,
// rank), of victim class K (0: quiet moves), in check mode `Checking`.
template <bool White, walk::Piece P, int K, bool Checking>
void root_analyser(int file, int rank) {
  constexpr bool kPawn = P == walk::Piece::pawn;
  auto candidate = [file, rank](int to_file, int to_rank) {
    return root::candidate<White, Checking, kPawn>(file, rank, to_file, to_rank);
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
      root_castlings<White, Checking>(file, rank);
    }
  }
}

}  // namespace

// The named members: for each class and piece, modes sh / ch and sides b / p.
#define ENGINE16_ROOT_MEMBERS(cls, K, piece, P)                                                    \
  void analise100##cls##sh_##piece##_b(int f, int r) { root_analyser<true, P, K, false>(f, r); }  \
  void analise100##cls##ch_##piece##_b(int f, int r) { root_analyser<true, P, K, true>(f, r); }   \
  void analise100##cls##sh_##piece##_p(int f, int r) { root_analyser<false, P, K, false>(f, r); } \
  void analise100##cls##ch_##piece##_p(int f, int r) { root_analyser<false, P, K, true>(f, r); }
#define ENGINE16_ROOT_CLASS(cls, K)                        \
  ENGINE16_ROOT_MEMBERS(cls, K, rei, walk::Piece::king)         \
  ENGINE16_ROOT_MEMBERS(cls, K, dama, walk::Piece::queen)       \
  ENGINE16_ROOT_MEMBERS(cls, K, torre, walk::Piece::rook)       \
  ENGINE16_ROOT_MEMBERS(cls, K, bispo, walk::Piece::bishop)     \
  ENGINE16_ROOT_MEMBERS(cls, K, cavalo, walk::Piece::knight)    \
  ENGINE16_ROOT_MEMBERS(cls, K, peao, walk::Piece::pawn)
ENGINE16_ROOT_CLASS(positive5, 5)
ENGINE16_ROOT_CLASS(positive4, 4)
ENGINE16_ROOT_CLASS(positive3, 3)
ENGINE16_ROOT_CLASS(positive2, 2)
ENGINE16_ROOT_CLASS(positive1, 1)
ENGINE16_ROOT_CLASS(livre, 0)
#undef ENGINE16_ROOT_CLASS
#undef ENGINE16_ROOT_MEMBERS

}  // namespace engine16
