// The 144 root analysers of engine 11.0: one candidate protocol
// (root/root_protocol.hpp) and one walk per piece kind (expanders/walks.hpp),
// parametrised by side, piece kind, victim class and check mode. Both colours
// walk the same absolute board order. The named members at the end are the
// entry points that the driver's root sweeps call.
#include "root/root_analysers.hpp"

#include "root/root_walk.hpp"

namespace engine11 {

// The named members: for each class and piece, modes sh / ch and sides b / p.
#define ENGINE11_ROOT_MEMBERS(cls, K, piece, P)                                                      \
  void analise100##cls##sh_##piece##_b(int f, int r) { root::analyser<kWhite, P, K, false>(f, r); } \
  void analise100##cls##ch_##piece##_b(int f, int r) { root::analyser<kWhite, P, K, true>(f, r); }  \
  void analise100##cls##sh_##piece##_p(int f, int r) { root::analyser<kBlack, P, K, false>(f, r); } \
  void analise100##cls##ch_##piece##_p(int f, int r) { root::analyser<kBlack, P, K, true>(f, r); }
#define ENGINE11_ROOT_CLASS(cls, K)                          \
  ENGINE11_ROOT_MEMBERS(cls, K, rei, walk::Piece::king)      \
  ENGINE11_ROOT_MEMBERS(cls, K, dama, walk::Piece::queen)    \
  ENGINE11_ROOT_MEMBERS(cls, K, torre, walk::Piece::rook)    \
  ENGINE11_ROOT_MEMBERS(cls, K, bispo, walk::Piece::bishop)  \
  ENGINE11_ROOT_MEMBERS(cls, K, cavalo, walk::Piece::knight) \
  ENGINE11_ROOT_MEMBERS(cls, K, peao, walk::Piece::pawn)
ENGINE11_ROOT_CLASS(positive5, 5)
ENGINE11_ROOT_CLASS(positive4, 4)
ENGINE11_ROOT_CLASS(positive3, 3)
ENGINE11_ROOT_CLASS(positive2, 2)
ENGINE11_ROOT_CLASS(positive1, 1)
ENGINE11_ROOT_CLASS(livre, 0)
#undef ENGINE11_ROOT_CLASS
#undef ENGINE11_ROOT_MEMBERS

}  // namespace engine11
