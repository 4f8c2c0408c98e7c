// The members of plies 2 to 13 by their traditional names: per ply N and mover
// colour (b White, p Black), the capture generator of one victim
// (gerador_<c>_deepN, victim's square), the replay of the stored capture
// (geradortest_<c>_deepN, stored target square), the quiet-move expander and
// the replay of the stored quiet move of each piece kind
// (analiselivre_<piece>_<c>_deepN, analiselivretest_<piece>_<c>_deepN, the
// piece's square) and the promotion expander of plies 7, 9, 11 and 13
// (analisepositive_peao_<c>_deepN, the pawn's square). Each is an entry point
// into the templates of captures.hpp and quiet.hpp; the ply nodes call the
// templates through generation.hpp.
#pragma once

#include "board/vocabulary.hpp"

namespace engine16 {

// The plies whose members are named here.
#define ENGINE16_EXPANDER_PLIES(M) ENGINE16_EACH_PLY_FROM_2(M)

#define ENGINE16_DEEP_PIECE_MEMBERS(piece, N)                 \
  void analiselivre_##piece##_b_deep##N(int file, int rank);     \
  void analiselivre_##piece##_p_deep##N(int file, int rank);     \
  void analiselivretest_##piece##_b_deep##N(int file, int rank); \
  void analiselivretest_##piece##_p_deep##N(int file, int rank);
#define ENGINE16_DEEP_MEMBERS(N)                        \
  void gerador_b_deep##N(int file, int rank);           \
  void gerador_p_deep##N(int file, int rank);           \
  void geradortest_b_deep##N(int file, int rank);       \
  void geradortest_p_deep##N(int file, int rank);       \
  ENGINE16_DEEP_PIECE_MEMBERS(peao, N)                  \
  ENGINE16_DEEP_PIECE_MEMBERS(cavalo, N)                \
  ENGINE16_DEEP_PIECE_MEMBERS(bispo, N)                 \
  ENGINE16_DEEP_PIECE_MEMBERS(torre, N)                 \
  ENGINE16_DEEP_PIECE_MEMBERS(dama, N)                  \
  ENGINE16_DEEP_PIECE_MEMBERS(rei, N)
ENGINE16_EXPANDER_PLIES(ENGINE16_DEEP_MEMBERS)
#undef ENGINE16_DEEP_MEMBERS
#undef ENGINE16_DEEP_PIECE_MEMBERS

#define ENGINE16_PROMOTION_MEMBERS(N)                   \
  void analisepositive_peao_b_deep##N(int file, int rank); \
  void analisepositive_peao_p_deep##N(int file, int rank);
ENGINE16_PROMOTION_MEMBERS(7)
ENGINE16_PROMOTION_MEMBERS(9)
ENGINE16_PROMOTION_MEMBERS(11)
ENGINE16_PROMOTION_MEMBERS(13)
#undef ENGINE16_PROMOTION_MEMBERS

}  // namespace engine16
