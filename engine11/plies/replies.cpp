// The named expanders and replays of every ply, side and piece kind, in the
// kind order of the node scans.
#include "plies/replies.hpp"

#include "expanders/expanders.hpp"
#include "plies/nodes.hpp"

namespace engine11 {

namespace {

// Pastes head and tail around each kind name to build a six-entry list in the same order as
// kScanOrder, so an index from kind_of selects the matching expander; for example kind 2 with head
// analiselivre and tail b_deep5 gives analiselivre_bispo_b_deep5.
#define ENGINE11_KINDS(head, tail)                                                        \
  {                                                                                       \
    head##_peao_##tail, head##_cavalo_##tail, head##_bispo_##tail, head##_torre_##tail,   \
        head##_dama_##tail, head##_rei_##tail                                             \
  }

// Per ply and side to move (index kBlack 0, kWhite 1).
struct PlyCalls {
  // Each family holds six expanders indexed by kind; a family initialised with {} holds six null
  // pointers, so that family must not be requested at that ply.
  Expander capture_replay[kPieceKinds];
  Expander captures[kPieceKinds];
  Expander quiet_replay[kPieceKinds];
  Expander quiet[kPieceKinds];
};

// Fills the four families in field order for ply N and side prefix s (p or b), so the brace order
// must match the field order of PlyCalls.
#define ENGINE11_PLY_CALLS(N, s)                                                          \
  PlyCalls {                                                                              \
    ENGINE11_KINDS(analisepositivetest, s##_deep##N), ENGINE11_KINDS(analisepositive, s##_deep##N), \
        ENGINE11_KINDS(analiselivretest, s##_deep##N), ENGINE11_KINDS(analiselivre, s##_deep##N) \
  }
// Black comes first because the side index puts kBlack at 0 and kWhite at 1.
#define ENGINE11_PLY_ROW(N) {ENGINE11_PLY_CALLS(N, p), ENGINE11_PLY_CALLS(N, b)}

// Ply 1 keeps its captures by victim class; ply 13 has no replays.
constexpr PlyCalls kPly1Black = {ENGINE11_KINDS(analisepositivetest, p_deep1), {},
                                 ENGINE11_KINDS(analiselivretest, p_deep1),
                                 ENGINE11_KINDS(analiselivre, p_deep1)};
constexpr PlyCalls kPly1White = {ENGINE11_KINDS(analisepositivetest, b_deep1), {},
                                 ENGINE11_KINDS(analiselivretest, b_deep1),
                                 ENGINE11_KINDS(analiselivre, b_deep1)};
// Ply 13 has null replay families.
constexpr PlyCalls kPly13Black = {{}, ENGINE11_KINDS(analisepositive, p_deep13), {},
                                  ENGINE11_KINDS(analiselivre, p_deep13)};
constexpr PlyCalls kPly13White = {{}, ENGINE11_KINDS(analisepositive, b_deep13), {},
                                  ENGINE11_KINDS(analiselivre, b_deep13)};

// Row 0 is all null, so the ply number can index the table directly; valid rows are plies 1 to 13.
constexpr PlyCalls kCalls[kPlies + 1][2] = {
    {{}, {}},
    {kPly1Black, kPly1White},
    ENGINE11_PLY_ROW(2),
    ENGINE11_PLY_ROW(3),
    ENGINE11_PLY_ROW(4),
    ENGINE11_PLY_ROW(5),
    ENGINE11_PLY_ROW(6),
    ENGINE11_PLY_ROW(7),
    ENGINE11_PLY_ROW(8),
    ENGINE11_PLY_ROW(9),
    ENGINE11_PLY_ROW(10),
    ENGINE11_PLY_ROW(11),
    ENGINE11_PLY_ROW(12),
    {kPly13Black, kPly13White},
};

// Ply-1 captures, index [side][5 - victim class][kind].
constexpr Expander kClassCaptures[2][kVictimClasses][kPieceKinds] = {
    {ENGINE11_KINDS(analisepositive5, p_deep1), ENGINE11_KINDS(analisepositive4, p_deep1),
     ENGINE11_KINDS(analisepositive3, p_deep1), ENGINE11_KINDS(analisepositive2, p_deep1),
     ENGINE11_KINDS(analisepositive1, p_deep1)},
    {ENGINE11_KINDS(analisepositive5, b_deep1), ENGINE11_KINDS(analisepositive4, b_deep1),
     ENGINE11_KINDS(analisepositive3, b_deep1), ENGINE11_KINDS(analisepositive2, b_deep1),
     ENGINE11_KINDS(analisepositive1, b_deep1)},
};

#undef ENGINE11_PLY_ROW
#undef ENGINE11_PLY_CALLS
#undef ENGINE11_KINDS

}  // namespace

void SearchCalls::capture_replay(int ply, int side, int kind, int file, int rank) {
  // No bounds check: ply, side and kind must already be in range, and the entry must be non-null.
  kCalls[ply][side].capture_replay[kind](file, rank);
}
void SearchCalls::captures(int ply, int side, int kind, int file, int rank) {
  kCalls[ply][side].captures[kind](file, rank);
}
void SearchCalls::class_captures(int victim_class, int side, int kind, int file, int rank) {
  // Class 5 maps to row 0 and class 1 to row 4; class 3, for example, gives 5 - 3 = 2 and
  // analisepositive3. Only classes 1 to 5 are in range.
  kClassCaptures[side][kVictimClasses - victim_class][kind](file, rank);
}
void SearchCalls::quiet_replay(int ply, int side, int kind, int file, int rank) {
  kCalls[ply][side].quiet_replay[kind](file, rank);
}
void SearchCalls::quiet(int ply, int side, int kind, int file, int rank) {
  kCalls[ply][side].quiet[kind](file, rank);
}
void SearchCalls::info(int engine_side) {
  // Any value other than kWhite takes the Black branch.
  if (engine_side == kWhite) {
    info_b_deept();
  } else {
    info_p_deept();
  }
}

}  // namespace engine11
