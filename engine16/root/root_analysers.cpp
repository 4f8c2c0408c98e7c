// The 144 root analysers: one candidate protocol, one walk per piece kind
// (root/root_walk.hpp), parametrised by side, piece kind, victim class
// and check mode. The named members at the end are the entry points that the
// driver's root schedules call.
#include "root/root_analysers.hpp"

#include "root/root_protocol.hpp"
#include "root/root_walk.hpp"

namespace engine16 {

namespace {

template <bool White, walk::Piece P, int K, bool Checking>
void root_analyser(int file, int rank) {
  root::root_analyser<White, P, K, Checking, root::SearchingProtocol>(file, rank);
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
