// The named capture expanders and stored-capture replays of engine 11.0:
//   analisepositive_<piece>_<s>_deepN      captures of plies 2..13
//   analisepositive<K>_<piece>_<s>_deep1    ply-1 captures of victim class K
//   analisepositivetest_<piece>_<s>_deepN  replay of the stored capture, plies 1..12
#include "expanders/captures.hpp"

#include "expanders/expanders.hpp"

namespace engine11 {

using capture::Piece;

// Applies X once per piece kind, pasting head and tail around the piece word and passing the
// matching Piece; for example head analisepositive with tail b_deep3 gives
// analisepositive_peao_b_deep3 with Piece::pawn.
#define ENGINE11_CAPTURE_PIECES(X, head, tail, ...)                  \
  X(head##_peao_##tail, Piece::pawn, __VA_ARGS__)                    \
  X(head##_cavalo_##tail, Piece::knight, __VA_ARGS__)                \
  X(head##_bispo_##tail, Piece::bishop, __VA_ARGS__)                 \
  X(head##_torre_##tail, Piece::rook, __VA_ARGS__)                   \
  X(head##_dama_##tail, Piece::queen, __VA_ARGS__)                   \
  X(head##_rei_##tail, Piece::king, __VA_ARGS__)

// Each generated name is a plain function that forwards its square to the expander template.
#define ENGINE11_EXPAND(name, piece, N, S, K) \
  void name(int f, int r) { capture::expander<N, S, piece, K>(f, r); }
// Replays take no victim class, because replay always uses kAnyVictim.
#define ENGINE11_REPLAY(name, piece, N, S) \
  void name(int f, int r) { capture::replay<N, S, piece>(f, r); }

// Twelve expanders of ply N, six White and six Black, all with kAnyVictim; the expander's
// static_assert rejects that class at ply 1.
#define ENGINE11_CAPTURES(N)                                                                     \
  ENGINE11_CAPTURE_PIECES(ENGINE11_EXPAND, analisepositive, b_deep##N, N, kWhite, capture::kAnyVictim) \
  ENGINE11_CAPTURE_PIECES(ENGINE11_EXPAND, analisepositive, p_deep##N, N, kBlack, capture::kAnyVictim)
// Twelve replays of ply N; replay's static_assert allows only plies 1..12.
#define ENGINE11_REPLAYS(N)                                                        \
  ENGINE11_CAPTURE_PIECES(ENGINE11_REPLAY, analisepositivetest, b_deep##N, N, kWhite) \
  ENGINE11_CAPTURE_PIECES(ENGINE11_REPLAY, analisepositivetest, p_deep##N, N, kBlack)
// Ply-1 expanders of victim class K, named with K after analisepositive, such as
// analisepositive3_dama_p_deep1.
#define ENGINE11_CLASS_CAPTURES(K)                                                   \
  ENGINE11_CAPTURE_PIECES(ENGINE11_EXPAND, analisepositive##K, b_deep1, 1, kWhite, K) \
  ENGINE11_CAPTURE_PIECES(ENGINE11_EXPAND, analisepositive##K, p_deep1, 1, kBlack, K)

// These calls give ply 1 through classes 1..5, plies 2..13 with any victim, and replays of plies
// 1..12, matching the names declared in expanders.hpp.
ENGINE11_CLASS_CAPTURES(1)
ENGINE11_CLASS_CAPTURES(2)
ENGINE11_CLASS_CAPTURES(3)
ENGINE11_CLASS_CAPTURES(4)
ENGINE11_CLASS_CAPTURES(5)
ENGINE11_CAPTURES(2)
ENGINE11_CAPTURES(3)
ENGINE11_CAPTURES(4)
ENGINE11_CAPTURES(5)
ENGINE11_CAPTURES(6)
ENGINE11_CAPTURES(7)
ENGINE11_CAPTURES(8)
ENGINE11_CAPTURES(9)
ENGINE11_CAPTURES(10)
ENGINE11_CAPTURES(11)
ENGINE11_CAPTURES(12)
ENGINE11_CAPTURES(13)
ENGINE11_REPLAYS(1)
ENGINE11_REPLAYS(2)
ENGINE11_REPLAYS(3)
ENGINE11_REPLAYS(4)
ENGINE11_REPLAYS(5)
ENGINE11_REPLAYS(6)
ENGINE11_REPLAYS(7)
ENGINE11_REPLAYS(8)
ENGINE11_REPLAYS(9)
ENGINE11_REPLAYS(10)
ENGINE11_REPLAYS(11)
ENGINE11_REPLAYS(12)

#undef ENGINE11_CLASS_CAPTURES
#undef ENGINE11_REPLAYS
#undef ENGINE11_CAPTURES
#undef ENGINE11_REPLAY
#undef ENGINE11_EXPAND
#undef ENGINE11_CAPTURE_PIECES

}  // namespace engine11
