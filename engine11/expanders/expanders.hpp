// Move expanders and stored-move replays of engine 11.0, per ply, side and
// piece kind, as the ply nodes call them: each takes the (file, rank) of one
// piece of the side to move on its ply board. `_b_` members move a White
// piece, `_p_` members a Black one.
//
//   analisepositivetest_<piece>_<s>_deepN  capture replay of the stored cut move, plies 1..12
//   analisepositive<K>_<piece>_<s>_deep1    ply-1 captures of victim class K (5 queen .. 1 pawn)
//   analisepositive_<piece>_<s>_deepN       captures, plies 2..13
//   analiselivretest_<piece>_<s>_deepN     quiet replay of the stored cut move, plies 1..12
//   analiselivre_<piece>_<s>_deepN         quiet moves, plies 1..13
//
// ENGINE11_EXPANDER_NAMES(X) applies X to every name of the family.
#pragma once

namespace engine11 {

#define ENGINE11_PIECE_NAMES(X, head, tail) \
  X(head##_peao_##tail) X(head##_cavalo_##tail) X(head##_bispo_##tail) \
  X(head##_torre_##tail) X(head##_dama_##tail) X(head##_rei_##tail)
#define ENGINE11_SIDE_NAMES(X, head, N) \
  ENGINE11_PIECE_NAMES(X, head, b_deep##N) ENGINE11_PIECE_NAMES(X, head, p_deep##N)
// Captures and their replays (the capture family).
#define ENGINE11_CAPTURE_PLY_NAMES(X, N)                \
  ENGINE11_SIDE_NAMES(X, analisepositivetest, N)        \
  ENGINE11_SIDE_NAMES(X, analisepositive, N)
#define ENGINE11_CAPTURE_EXPANDER_NAMES(X)              \
  ENGINE11_SIDE_NAMES(X, analisepositivetest, 1)        \
  ENGINE11_SIDE_NAMES(X, analisepositive5, 1)           \
  ENGINE11_SIDE_NAMES(X, analisepositive4, 1)           \
  ENGINE11_SIDE_NAMES(X, analisepositive3, 1)           \
  ENGINE11_SIDE_NAMES(X, analisepositive2, 1)           \
  ENGINE11_SIDE_NAMES(X, analisepositive1, 1)           \
  ENGINE11_CAPTURE_PLY_NAMES(X, 2)                      \
  ENGINE11_CAPTURE_PLY_NAMES(X, 3)                      \
  ENGINE11_CAPTURE_PLY_NAMES(X, 4)                      \
  ENGINE11_CAPTURE_PLY_NAMES(X, 5)                      \
  ENGINE11_CAPTURE_PLY_NAMES(X, 6)                      \
  ENGINE11_CAPTURE_PLY_NAMES(X, 7)                      \
  ENGINE11_CAPTURE_PLY_NAMES(X, 8)                      \
  ENGINE11_CAPTURE_PLY_NAMES(X, 9)                      \
  ENGINE11_CAPTURE_PLY_NAMES(X, 10)                     \
  ENGINE11_CAPTURE_PLY_NAMES(X, 11)                     \
  ENGINE11_CAPTURE_PLY_NAMES(X, 12)                     \
  ENGINE11_SIDE_NAMES(X, analisepositive, 13)
// Quiet moves and their replays (the quiet family).
#define ENGINE11_QUIET_PLY_NAMES(X, N)                  \
  ENGINE11_SIDE_NAMES(X, analiselivretest, N)           \
  ENGINE11_SIDE_NAMES(X, analiselivre, N)
#define ENGINE11_QUIET_EXPANDER_NAMES(X)                \
  ENGINE11_QUIET_PLY_NAMES(X, 1)                        \
  ENGINE11_QUIET_PLY_NAMES(X, 2)                        \
  ENGINE11_QUIET_PLY_NAMES(X, 3)                        \
  ENGINE11_QUIET_PLY_NAMES(X, 4)                        \
  ENGINE11_QUIET_PLY_NAMES(X, 5)                        \
  ENGINE11_QUIET_PLY_NAMES(X, 6)                        \
  ENGINE11_QUIET_PLY_NAMES(X, 7)                        \
  ENGINE11_QUIET_PLY_NAMES(X, 8)                        \
  ENGINE11_QUIET_PLY_NAMES(X, 9)                        \
  ENGINE11_QUIET_PLY_NAMES(X, 10)                       \
  ENGINE11_QUIET_PLY_NAMES(X, 11)                       \
  ENGINE11_QUIET_PLY_NAMES(X, 12)                       \
  ENGINE11_SIDE_NAMES(X, analiselivre, 13)
#define ENGINE11_EXPANDER_NAMES(X)                      \
  ENGINE11_CAPTURE_EXPANDER_NAMES(X)                    \
  ENGINE11_QUIET_EXPANDER_NAMES(X)

#define ENGINE11_DECLARE_EXPANDER(name) void name(int file, int rank);
ENGINE11_EXPANDER_NAMES(ENGINE11_DECLARE_EXPANDER)
#undef ENGINE11_DECLARE_EXPANDER

}  // namespace engine11
