// The named members of the quiet-move family, the entry points the ply nodes
// call: analiselivre_<piece>_<b|p>_deepN (plies 1..13) and
// analiselivretest_<piece>_<b|p>_deepN (plies 1..12); _b members move a White
// piece, _p members a Black one.
#include "expanders/expanders.hpp"
#include "expanders/quiet.hpp"

namespace engine11 {

// Defines the two expander entry points of one piece kind at ply N, both taking (file, rank): the
// White one passes kWhite to quiet::expander, the Black one kBlack.
#define ENGINE11_QUIET_EXPANDER(piece, P, N)                                                      \
  void analiselivre_##piece##_b_deep##N(int f, int r) { quiet::expander<N, kWhite, P>(f, r); } \
  void analiselivre_##piece##_p_deep##N(int f, int r) { quiet::expander<N, kBlack, P>(f, r); }
// Same pair shape for the stored-move replays, forwarding to quiet::replay.
#define ENGINE11_QUIET_REPLAY(piece, P, N)                                                      \
  void analiselivretest_##piece##_b_deep##N(int f, int r) { quiet::replay<N, kWhite, P>(f, r); } \
  void analiselivretest_##piece##_p_deep##N(int f, int r) { quiet::replay<N, kBlack, P>(f, r); }
// Applies M to each of the six piece kinds with its walk::Piece, so one use defines 12 functions
// (six kinds, two colours).
#define ENGINE11_QUIET_KINDS(M, N)                  \
  M(peao, walk::Piece::pawn, N)                     \
  M(cavalo, walk::Piece::knight, N)                 \
  M(bispo, walk::Piece::bishop, N)                  \
  M(torre, walk::Piece::rook, N)                    \
  M(dama, walk::Piece::queen, N)                    \
  M(rei, walk::Piece::king, N)
// The full set of one ply: 12 expanders and 12 replays.
#define ENGINE11_QUIET_PLY(N)                       \
  ENGINE11_QUIET_KINDS(ENGINE11_QUIET_EXPANDER, N)  \
  ENGINE11_QUIET_KINDS(ENGINE11_QUIET_REPLAY, N)

// Plies 1..12 get both sets; ply 13 gets expanders only, because quiet::replay's static_assert
// rejects N = kPlies.
ENGINE11_QUIET_PLY(1)
ENGINE11_QUIET_PLY(2)
ENGINE11_QUIET_PLY(3)
ENGINE11_QUIET_PLY(4)
ENGINE11_QUIET_PLY(5)
ENGINE11_QUIET_PLY(6)
ENGINE11_QUIET_PLY(7)
ENGINE11_QUIET_PLY(8)
ENGINE11_QUIET_PLY(9)
ENGINE11_QUIET_PLY(10)
ENGINE11_QUIET_PLY(11)
ENGINE11_QUIET_PLY(12)
ENGINE11_QUIET_KINDS(ENGINE11_QUIET_EXPANDER, 13)

#undef ENGINE11_QUIET_PLY
#undef ENGINE11_QUIET_KINDS
#undef ENGINE11_QUIET_REPLAY
#undef ENGINE11_QUIET_EXPANDER

}  // namespace engine11
