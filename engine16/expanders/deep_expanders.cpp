// The named members of plies 2 to 13, each a thin entry point into the one
// template of its family.
#include "expanders/deep_expanders.hpp"

#include "expanders/captures.hpp"
#include "expanders/quiet.hpp"

namespace engine16 {

// Four members per piece kind and ply: the quiet expander and the quiet replay, for White (b,
// colour true) and for Black (p, colour false). P is pasted after Piece::, so it must be the
// enumerator name (pawn, knight, ...), while piece only forms the member's name.
#define ENGINE16_DEEP_PIECE_MEMBERS(piece, P, N)                                                           \
  void analiselivre_##piece##_b_deep##N(int f, int r) { expand::quiet_expander<N, true, Piece::P>(f, r); }   \
  void analiselivre_##piece##_p_deep##N(int f, int r) { expand::quiet_expander<N, false, Piece::P>(f, r); }  \
  void analiselivretest_##piece##_b_deep##N(int f, int r) { expand::quiet_replay<N, true, Piece::P>(f, r); } \
  void analiselivretest_##piece##_p_deep##N(int f, int r) { expand::quiet_replay<N, false, Piece::P>(f, r); }
// The capture generator (victim's square) and the capture replay (stored target square) of ply N
// for each colour, then the quiet members of all six piece kinds. No member passes a Child, so
// each one searches the search's own next-ply node, NextNode<N, White>.
#define ENGINE16_DEEP_MEMBERS(N)                                                               \
  void gerador_b_deep##N(int f, int r) { expand::capture_generator<N, true>(f, r); }          \
  void gerador_p_deep##N(int f, int r) { expand::capture_generator<N, false>(f, r); }         \
  void geradortest_b_deep##N(int f, int r) { expand::capture_replay<N, true>(f, r); }         \
  void geradortest_p_deep##N(int f, int r) { expand::capture_replay<N, false>(f, r); }        \
  ENGINE16_DEEP_PIECE_MEMBERS(peao, pawn, N)                                                   \
  ENGINE16_DEEP_PIECE_MEMBERS(cavalo, knight, N)                                               \
  ENGINE16_DEEP_PIECE_MEMBERS(bispo, bishop, N)                                                \
  ENGINE16_DEEP_PIECE_MEMBERS(torre, rook, N)                                                  \
  ENGINE16_DEEP_PIECE_MEMBERS(dama, queen, N)                                                  \
  ENGINE16_DEEP_PIECE_MEMBERS(rei, king, N)
// Defines the members for each ply that ENGINE16_EXPANDER_PLIES lists, the same list the header
// declares them by, so each declaration gets its one definition.
ENGINE16_EXPANDER_PLIES(ENGINE16_DEEP_MEMBERS)
#undef ENGINE16_DEEP_MEMBERS
#undef ENGINE16_DEEP_PIECE_MEMBERS

#define ENGINE16_PROMOTION_MEMBERS(N)                                                                    \
  void analisepositive_peao_b_deep##N(int f, int r) { expand::promotion_expander<N, true>(f, r); } \
  void analisepositive_peao_p_deep##N(int f, int r) { expand::promotion_expander<N, false>(f, r); }
ENGINE16_PROMOTION_MEMBERS(7)
ENGINE16_PROMOTION_MEMBERS(9)
ENGINE16_PROMOTION_MEMBERS(11)
ENGINE16_PROMOTION_MEMBERS(13)
#undef ENGINE16_PROMOTION_MEMBERS

}  // namespace engine16
