// Root analysers of engine 11.0: analise100positive<K><ch|sh>_<piece>_<s> for
// the captures of victim class K (5 queen .. 1 pawn; class 1 of the pawn with
// en passant, of the king with the castlings) and analise100livre<ch|sh>_<piece>_<s>
// for quiet moves; ch searches the candidates that give check, sh the others.
// Each takes the (file, rank) of a piece of the engine's colour on tab.
//
// ENGINE11_ROOT_ANALYSER_NAMES(X) applies X to every name of the family.
#pragma once

namespace engine11 {

#define ENGINE11_ROOT_PIECE_NAMES(X, head, s) \
  X(head##_peao_##s) X(head##_cavalo_##s) X(head##_bispo_##s) \
  X(head##_torre_##s) X(head##_dama_##s) X(head##_rei_##s)
#define ENGINE11_ROOT_MODE_NAMES(X, cls, s) \
  ENGINE11_ROOT_PIECE_NAMES(X, analise100##cls##ch, s) ENGINE11_ROOT_PIECE_NAMES(X, analise100##cls##sh, s)
#define ENGINE11_ROOT_SIDE_NAMES(X, s)                                                   \
  ENGINE11_ROOT_MODE_NAMES(X, positive5, s) ENGINE11_ROOT_MODE_NAMES(X, positive4, s)   \
  ENGINE11_ROOT_MODE_NAMES(X, positive3, s) ENGINE11_ROOT_MODE_NAMES(X, positive2, s)   \
  ENGINE11_ROOT_MODE_NAMES(X, positive1, s) ENGINE11_ROOT_MODE_NAMES(X, livre, s)
#define ENGINE11_ROOT_ANALYSER_NAMES(X) ENGINE11_ROOT_SIDE_NAMES(X, b) ENGINE11_ROOT_SIDE_NAMES(X, p)

#define ENGINE11_DECLARE_ROOT_ANALYSER(name) void name(int file, int rank);
ENGINE11_ROOT_ANALYSER_NAMES(ENGINE11_DECLARE_ROOT_ANALYSER)
#undef ENGINE11_DECLARE_ROOT_ANALYSER

}  // namespace engine11
