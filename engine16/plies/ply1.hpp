// Ply 1 of the search of engine 16.0: the two ply-1 nodes (`deep_b1` when the
// engine plays White and Black replies, `deep_p1` when it plays Black) and the
// ply-1 frame they share with the ply-1 move expanders, the deeper plies and
// the root-move info lines.
#pragma once

#include "board/globals.hpp"

namespace engine16 {

// Values the root move from `tab2` / `tab` and leaves the result in beta1.
void deep_b1(int from_file, int from_rank, int to_file, int to_rank);
void deep_p1(int from_file, int from_rank, int to_file, int to_rank);

// --- Ply-1 frame -------------------------------------------------------------
extern int curr;          // root moves searched by full passes while SCAN1 / SCANT is set
// Promotion and en-passant bonuses of the move into the latest node; each ply
// node rewrites them for its own incoming move.
extern int promocao, ppassado;

// Principal-variation text: slot k holds the first move that reached ply k + 1
// since the ply-1 node last blanked it (file letter, rank digit, file letter,
// rank digit; four blanks when unset). Ak, Bk, Ck, Dk are its traditional names.
extern char pv_text[8][4];
#define ENGINE16_PV_SLOT(K)                     \
  inline constexpr auto& A##K = pv_text[K][0];  \
  inline constexpr auto& B##K = pv_text[K][1];  \
  inline constexpr auto& C##K = pv_text[K][2];  \
  inline constexpr auto& D##K = pv_text[K][3];
ENGINE16_PV_SLOT(0)
ENGINE16_PV_SLOT(1)
ENGINE16_PV_SLOT(2)
ENGINE16_PV_SLOT(3)
ENGINE16_PV_SLOT(4)
ENGINE16_PV_SLOT(5)
ENGINE16_PV_SLOT(6)
ENGINE16_PV_SLOT(7)
#undef ENGINE16_PV_SLOT

}  // namespace engine16
