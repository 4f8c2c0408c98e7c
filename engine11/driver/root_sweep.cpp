// Root sweeps and the root schedules. The engine has no list of root moves:
// a sweep walks the strategy value `ataque` from 1000 down to -1000 and, at
// each value, calls its analyser groups on every square holding their piece;
// each analyser searches only its moves of that strategy value. Every call is
// made, also those that find nothing: they still write the globals that later
// calls read.
#include "driver/driver.hpp"
#include "root/root_analysers.hpp"
#include "uci/uci.hpp"

namespace engine11 {

#define ENGINE11_ANALYSER_ROW(family, mode, side)                                             \
  {                                                                                           \
    analise100##family##mode##_peao_##side, analise100##family##mode##_cavalo_##side,         \
        analise100##family##mode##_bispo_##side, analise100##family##mode##_torre_##side,     \
        analise100##family##mode##_dama_##side, analise100##family##mode##_rei_##side         \
  }
#define ENGINE11_ANALYSER_FAMILY(family, side) \
  { ENGINE11_ANALYSER_ROW(family, sh, side), ENGINE11_ANALYSER_ROW(family, ch, side) }
#define ENGINE11_ANALYSER_SIDE(side)                                                          \
  {                                                                                           \
    ENGINE11_ANALYSER_FAMILY(livre, side), ENGINE11_ANALYSER_FAMILY(positive1, side),         \
        ENGINE11_ANALYSER_FAMILY(positive2, side), ENGINE11_ANALYSER_FAMILY(positive3, side), \
        ENGINE11_ANALYSER_FAMILY(positive4, side), ENGINE11_ANALYSER_FAMILY(positive5, side)  \
  }

RootAnalyser root_analysers[2][6][2][6] = {ENGINE11_ANALYSER_SIDE(b), ENGINE11_ANALYSER_SIDE(p)};

#undef ENGINE11_ANALYSER_SIDE
#undef ENGINE11_ANALYSER_FAMILY
#undef ENGINE11_ANALYSER_ROW

namespace {

constexpr float kBareKing = 110.0f;


constexpr RootEntry cap(int victim_class, int check, Piece piece) {
  return {static_cast<std::uint8_t>(victim_class), static_cast<std::uint8_t>(check), piece};
}
constexpr RootEntry quiet(int check, Piece piece) { return {0, static_cast<std::uint8_t>(check), piece}; }
constexpr int ch = 1;
constexpr int sh = 0;

// Dynamic: every capture group a sweep of its own, victim class from queen
// to pawn, checking before non-checking, by capturing piece; then all quiet
// moves in one sweep, checking first.
constexpr RootEntry kDynamicEntries[] = {
    cap(5, ch, kPawn), cap(5, ch, kKnight), cap(5, ch, kBishop), cap(5, ch, kRook), cap(5, ch, kQueen), cap(5, ch, kKing),
    cap(5, sh, kPawn), cap(5, sh, kKnight), cap(5, sh, kBishop), cap(5, sh, kRook), cap(5, sh, kQueen), cap(5, sh, kKing),
    cap(4, ch, kPawn), cap(4, ch, kKnight), cap(4, ch, kBishop), cap(4, ch, kRook), cap(4, ch, kQueen), cap(4, ch, kKing),
    cap(4, sh, kPawn), cap(4, sh, kKnight), cap(4, sh, kBishop), cap(4, sh, kRook), cap(4, sh, kQueen), cap(4, sh, kKing),
    cap(3, ch, kPawn), cap(3, ch, kKnight), cap(3, ch, kBishop), cap(3, ch, kRook), cap(3, ch, kQueen), cap(3, ch, kKing),
    cap(3, sh, kPawn), cap(3, sh, kKnight), cap(3, sh, kBishop), cap(3, sh, kRook), cap(3, sh, kQueen), cap(3, sh, kKing),
    cap(2, ch, kPawn), cap(2, ch, kKnight), cap(2, ch, kBishop), cap(2, ch, kRook), cap(2, ch, kQueen), cap(2, ch, kKing),
    cap(2, sh, kPawn), cap(2, sh, kKnight), cap(2, sh, kBishop), cap(2, sh, kRook), cap(2, sh, kQueen), cap(2, sh, kKing),
    cap(1, ch, kPawn), cap(1, ch, kKnight), cap(1, ch, kBishop), cap(1, ch, kRook), cap(1, ch, kQueen), cap(1, ch, kKing),
    cap(1, sh, kPawn), cap(1, sh, kKnight), cap(1, sh, kBishop), cap(1, sh, kRook), cap(1, sh, kQueen), cap(1, sh, kKing),
    quiet(ch, kPawn), quiet(ch, kKnight), quiet(ch, kBishop), quiet(ch, kRook), quiet(ch, kQueen), quiet(ch, kKing),
    quiet(sh, kPawn), quiet(sh, kKnight), quiet(sh, kBishop), quiet(sh, kRook), quiet(sh, kQueen), quiet(sh, kKing),
};
constexpr std::uint8_t kDynamicSweeps[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 12,
};

// Consistent and positional: the same 72 groups. Per victim class the
// captures by a piece worth no more than the victim (knight and bishop
// counting as equal) and the king's captures; then the mixed sweep of the
// other captures and the quiet moves, checking first.
constexpr RootEntry kOrderedEntries[] = {
    cap(5, ch, kPawn), cap(5, ch, kKnight), cap(5, ch, kBishop), cap(5, ch, kRook), cap(5, ch, kQueen), cap(5, ch, kKing),
    cap(5, sh, kPawn), cap(5, sh, kKnight), cap(5, sh, kBishop), cap(5, sh, kRook), cap(5, sh, kQueen), cap(5, sh, kKing),
    cap(4, ch, kPawn), cap(4, ch, kKnight), cap(4, ch, kBishop), cap(4, ch, kRook), cap(4, ch, kKing),
    cap(4, sh, kPawn), cap(4, sh, kKnight), cap(4, sh, kBishop), cap(4, sh, kRook), cap(4, sh, kKing),
    cap(3, ch, kPawn), cap(3, ch, kKnight), cap(3, ch, kBishop), cap(3, ch, kKing),
    cap(3, sh, kPawn), cap(3, sh, kKnight), cap(3, sh, kBishop), cap(3, sh, kKing),
    cap(2, ch, kPawn), cap(2, ch, kKnight), cap(2, ch, kBishop), cap(2, ch, kKing),
    cap(2, sh, kPawn), cap(2, sh, kKnight), cap(2, sh, kBishop), cap(2, sh, kKing),
    cap(1, ch, kPawn), cap(1, ch, kKing),
    cap(1, sh, kPawn), cap(1, sh, kKing),
    // The mixed sweep.
    cap(3, ch, kRook), cap(2, ch, kRook), cap(4, ch, kQueen), cap(1, ch, kBishop), cap(1, ch, kKnight),
    cap(1, ch, kRook), cap(3, ch, kQueen), cap(2, ch, kQueen), cap(1, ch, kQueen),
    quiet(ch, kPawn), quiet(ch, kKnight), quiet(ch, kBishop), quiet(ch, kRook), quiet(ch, kQueen), quiet(ch, kKing),
    cap(3, sh, kRook), cap(2, sh, kRook), cap(4, sh, kQueen), cap(1, sh, kBishop), cap(1, sh, kKnight),
    cap(1, sh, kRook), cap(3, sh, kQueen), cap(2, sh, kQueen), cap(1, sh, kQueen),
    quiet(sh, kPawn), quiet(sh, kKnight), quiet(sh, kBishop), quiet(sh, kRook), quiet(sh, kQueen), quiet(sh, kKing),
};
constexpr std::uint8_t kConsistentSweeps[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 30,
};
constexpr std::uint8_t kPositionalSweeps[] = {12, 10, 8, 8, 4, 30};

// Against a bare king no capture exists; the class-1 king groups contribute
// the castlings.
constexpr RootEntry kBareKingEntries[] = {
    quiet(ch, kPawn), quiet(sh, kPawn),
    cap(1, ch, kKing), cap(1, sh, kKing),
    quiet(sh, kKing),
    quiet(ch, kKnight), quiet(ch, kBishop), quiet(ch, kRook), quiet(ch, kQueen),
    quiet(sh, kKnight), quiet(sh, kBishop), quiet(sh, kRook), quiet(sh, kQueen),
    quiet(ch, kKing),
};
constexpr std::uint8_t kBareKingSweeps[] = {2, 2, 1, 8, 1};

// The first move of a game: the quiet pawn and knight moves that give no check.
constexpr RootEntry kFirstMoveEntries[] = {quiet(sh, kPawn), quiet(sh, kKnight)};
constexpr std::uint8_t kFirstMoveSweeps[] = {2};

}  // namespace

const RootSchedule kDynamicSchedule{kDynamicEntries, kDynamicSweeps};
const RootSchedule kConsistentSchedule{kOrderedEntries, kConsistentSweeps};
const RootSchedule kPositionalSchedule{kOrderedEntries, kPositionalSweeps};
const RootSchedule kBareKingSchedule{kBareKingEntries, kBareKingSweeps};
const RootSchedule kFirstMoveSchedule{kFirstMoveEntries, kFirstMoveSweeps};

RootSweep root_sweep_in_use = fast_root_sweep;

void root_sweep(std::span<const RootEntry> entries, bool white) {
  const int colour = white ? 0 : 1;
  for (ataque = kTopStrategy; ataque >= kLowStrategy; --ataque) {
    if (corte_MAXcut) continue;  // the remaining passes only count
    for (const RootEntry& entry : entries) {
      const RootAnalyser analyser = root_analysers[colour][entry.family][entry.check][entry.piece];
      const int code = group_piece_code(entry.piece, white);
      for (int s = 0; s < 64 && !corte_MAXcut; ++s)
        if (tab[s] == code) analyser(s / 8, s % 8);
    }
  }
}

void run_sweeps(const RootSchedule& schedule, bool white) {
  std::size_t first = 0;
  for (const std::uint8_t size : schedule.sweep_sizes) {
    root_sweep_in_use(schedule.entries.subspan(first, size), white);
    first += size;
  }
}

void run_root_schedule(bool white) {
  const RootSchedule* main_part = Temperamento == 1   ? &kPositionalSchedule
                                  : Temperamento == 2 ? &kConsistentSchedule
                                  : Temperamento == 3 ? &kDynamicSchedule
                                                      : nullptr;
  if (main_part == nullptr) return;
  const float opponent = white ? materialpa : materialba;
  if (opponent > kBareKing) {
    corte_MAXcut = 0;
    run_sweeps(*main_part, white);
  }
  if (opponent == kBareKing) {
    corte_MAXcut = 0;
    run_sweeps(kBareKingSchedule, white);
  }
}

}  // namespace engine11
