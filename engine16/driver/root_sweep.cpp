// Root sweeps and the root schedules. The engine has no list of root moves:
// a sweep walks the strategy value `ataque` from 100 down to -100 and, at each
// value, calls its root analysers on every square holding their piece; each
// analyser searches only its moves of that strategy value. The sweep plan
// (root/sweep_plan.hpp) gives the same sweep without trying every move again
// at every value.
#include "driver/driver.hpp"
#include "root/root_analysers.hpp"
#include "root/sweep_plan.hpp"
#include "uci/uci.hpp"

namespace engine16 {

#define ENGINE16_ANALYSER_ROW(family, mode, side)                                             \
  {                                                                                           \
    analise100##family##mode##_peao_##side, analise100##family##mode##_cavalo_##side,         \
        analise100##family##mode##_bispo_##side, analise100##family##mode##_torre_##side,     \
        analise100##family##mode##_dama_##side, analise100##family##mode##_rei_##side         \
  }
#define ENGINE16_ANALYSER_FAMILY(family, side) \
  { ENGINE16_ANALYSER_ROW(family, sh, side), ENGINE16_ANALYSER_ROW(family, ch, side) }
#define ENGINE16_ANALYSER_SIDE(side)                                                          \
  {                                                                                           \
    ENGINE16_ANALYSER_FAMILY(livre, side), ENGINE16_ANALYSER_FAMILY(positive1, side),         \
        ENGINE16_ANALYSER_FAMILY(positive2, side), ENGINE16_ANALYSER_FAMILY(positive3, side), \
        ENGINE16_ANALYSER_FAMILY(positive4, side), ENGINE16_ANALYSER_FAMILY(positive5, side)  \
  }

RootAnalyser root_analysers[2][6][2][6] = {ENGINE16_ANALYSER_SIDE(b), ENGINE16_ANALYSER_SIDE(p)};

#undef ENGINE16_ANALYSER_SIDE
#undef ENGINE16_ANALYSER_FAMILY
#undef ENGINE16_ANALYSER_ROW

namespace {

constexpr RootEntry cap(int victim_class, int check, Piece piece) {
  return {static_cast<std::uint8_t>(victim_class), static_cast<std::uint8_t>(check), piece};
}
constexpr RootEntry quiet(int check, Piece piece) { return {0, static_cast<std::uint8_t>(check), piece}; }
constexpr int ch = 1;
constexpr int sh = 0;

// Dynamic: every capture analyser a sweep of its own, victim class from queen
// to pawn, checking before non-checking, by capturing piece; then all quiet
// moves in one sweep.
constexpr RootEntry kDynamicEntries[] = {
    cap(5, ch, Piece::pawn), cap(5, ch, Piece::knight), cap(5, ch, Piece::bishop), cap(5, ch, Piece::rook), cap(5, ch, Piece::queen), cap(5, ch, Piece::king),
    cap(5, sh, Piece::pawn), cap(5, sh, Piece::knight), cap(5, sh, Piece::bishop), cap(5, sh, Piece::rook), cap(5, sh, Piece::queen), cap(5, sh, Piece::king),
    cap(4, ch, Piece::pawn), cap(4, ch, Piece::knight), cap(4, ch, Piece::bishop), cap(4, ch, Piece::rook), cap(4, ch, Piece::queen), cap(4, ch, Piece::king),
    cap(4, sh, Piece::pawn), cap(4, sh, Piece::knight), cap(4, sh, Piece::bishop), cap(4, sh, Piece::rook), cap(4, sh, Piece::queen), cap(4, sh, Piece::king),
    cap(3, ch, Piece::pawn), cap(3, ch, Piece::knight), cap(3, ch, Piece::bishop), cap(3, ch, Piece::rook), cap(3, ch, Piece::queen), cap(3, ch, Piece::king),
    cap(3, sh, Piece::pawn), cap(3, sh, Piece::knight), cap(3, sh, Piece::bishop), cap(3, sh, Piece::rook), cap(3, sh, Piece::queen), cap(3, sh, Piece::king),
    cap(2, ch, Piece::pawn), cap(2, ch, Piece::knight), cap(2, ch, Piece::bishop), cap(2, ch, Piece::rook), cap(2, ch, Piece::queen), cap(2, ch, Piece::king),
    cap(2, sh, Piece::pawn), cap(2, sh, Piece::knight), cap(2, sh, Piece::bishop), cap(2, sh, Piece::rook), cap(2, sh, Piece::queen), cap(2, sh, Piece::king),
    cap(1, ch, Piece::pawn), cap(1, ch, Piece::knight), cap(1, ch, Piece::bishop), cap(1, ch, Piece::rook), cap(1, ch, Piece::queen), cap(1, ch, Piece::king),
    cap(1, sh, Piece::pawn), cap(1, sh, Piece::knight), cap(1, sh, Piece::bishop), cap(1, sh, Piece::rook), cap(1, sh, Piece::queen), cap(1, sh, Piece::king),
    quiet(ch, Piece::pawn), quiet(ch, Piece::knight), quiet(ch, Piece::bishop), quiet(ch, Piece::rook), quiet(ch, Piece::queen), quiet(ch, Piece::king),
    quiet(sh, Piece::pawn), quiet(sh, Piece::knight), quiet(sh, Piece::bishop), quiet(sh, Piece::rook), quiet(sh, Piece::queen), quiet(sh, Piece::king),
};
constexpr std::uint8_t kDynamicSweeps[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 12,
};

// Consistent and positional: the same 72 entries. Per victim class the
// captures by a piece worth no more than the victim and the king's captures;
// then the other captures and the quiet moves together.
constexpr RootEntry kOrderedEntries[] = {
    cap(5, ch, Piece::pawn), cap(5, ch, Piece::knight), cap(5, ch, Piece::bishop), cap(5, ch, Piece::rook), cap(5, ch, Piece::queen), cap(5, ch, Piece::king),
    cap(5, sh, Piece::pawn), cap(5, sh, Piece::knight), cap(5, sh, Piece::bishop), cap(5, sh, Piece::rook), cap(5, sh, Piece::queen), cap(5, sh, Piece::king),
    cap(4, ch, Piece::pawn), cap(4, ch, Piece::knight), cap(4, ch, Piece::bishop), cap(4, ch, Piece::rook), cap(4, ch, Piece::king),
    cap(4, sh, Piece::pawn), cap(4, sh, Piece::knight), cap(4, sh, Piece::bishop), cap(4, sh, Piece::rook), cap(4, sh, Piece::king),
    cap(3, ch, Piece::pawn), cap(3, ch, Piece::knight), cap(3, ch, Piece::bishop), cap(3, ch, Piece::king),
    cap(3, sh, Piece::pawn), cap(3, sh, Piece::knight), cap(3, sh, Piece::bishop), cap(3, sh, Piece::king),
    cap(2, ch, Piece::pawn), cap(2, ch, Piece::knight), cap(2, ch, Piece::bishop), cap(2, ch, Piece::king),
    cap(2, sh, Piece::pawn), cap(2, sh, Piece::knight), cap(2, sh, Piece::bishop), cap(2, sh, Piece::king),
    cap(1, ch, Piece::pawn), cap(1, ch, Piece::king),
    cap(1, sh, Piece::pawn), cap(1, sh, Piece::king),
    // The last sweep: the nine remaining captures and the quiet moves, checking first.
    cap(3, ch, Piece::rook), cap(2, ch, Piece::rook), cap(4, ch, Piece::queen), cap(1, ch, Piece::bishop), cap(1, ch, Piece::knight),
    cap(1, ch, Piece::rook), cap(3, ch, Piece::queen), cap(2, ch, Piece::queen), cap(1, ch, Piece::queen),
    quiet(ch, Piece::pawn), quiet(ch, Piece::knight), quiet(ch, Piece::bishop), quiet(ch, Piece::rook), quiet(ch, Piece::queen), quiet(ch, Piece::king),
    cap(3, sh, Piece::rook), cap(2, sh, Piece::rook), cap(4, sh, Piece::queen), cap(1, sh, Piece::bishop), cap(1, sh, Piece::knight),
    cap(1, sh, Piece::rook), cap(3, sh, Piece::queen), cap(2, sh, Piece::queen), cap(1, sh, Piece::queen),
    quiet(sh, Piece::pawn), quiet(sh, Piece::knight), quiet(sh, Piece::bishop), quiet(sh, Piece::rook), quiet(sh, Piece::queen), quiet(sh, Piece::king),
};
constexpr std::uint8_t kConsistentSweeps[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 30,
};
constexpr std::uint8_t kPositionalSweeps[] = {12, 10, 8, 8, 4, 30};

// Against a bare king: quiet moves and the king's captures of a pawn, which
// also try castling.
constexpr RootEntry kLoneKingEntries[] = {
    quiet(ch, Piece::pawn), quiet(sh, Piece::pawn),
    quiet(ch, Piece::knight), quiet(ch, Piece::bishop), quiet(ch, Piece::rook), quiet(ch, Piece::queen),
    quiet(sh, Piece::knight), quiet(sh, Piece::bishop), quiet(sh, Piece::rook), quiet(sh, Piece::queen), quiet(sh, Piece::king), quiet(ch, Piece::king),
    cap(1, ch, Piece::king), cap(1, sh, Piece::king),
};
constexpr std::uint8_t kLoneKingSweeps[] = {2, 10, 2};

// The first move of a game: the quiet pawn and knight moves that give no check.
constexpr RootEntry kFirstMoveEntries[] = {quiet(sh, Piece::pawn), quiet(sh, Piece::knight)};
constexpr std::uint8_t kFirstMoveSweeps[] = {2};

}  // namespace

const RootSchedule kDynamicSchedule{kDynamicEntries, kDynamicSweeps};
const RootSchedule kConsistentSchedule{kOrderedEntries, kConsistentSweeps};
const RootSchedule kPositionalSchedule{kOrderedEntries, kPositionalSweeps};
const RootSchedule kLoneKingSchedule{kLoneKingEntries, kLoneKingSweeps};
const RootSchedule kFirstMoveSchedule{kFirstMoveEntries, kFirstMoveSweeps};

void root_sweep_plain(std::span<const RootEntry> entries, bool white) {
  const int colour = white ? 0 : 1;
  for (ataque = kSweepTop; ataque >= kSweepBottom; --ataque) {
    for (const RootEntry& entry : entries) {
      if (corte_MAXcut) break;
      const RootAnalyser analyser =
          root_analysers[colour][entry.family][entry.check][static_cast<int>(entry.piece)];
      const int code = code_of(entry.piece, white);
      for (int s = 0; s < 64 && !corte_MAXcut; ++s)
        if (tab[s] == code) analyser(s / 8, s % 8);
    }
  }
}

void root_sweep(std::span<const RootEntry> entries, bool white) {
  if (corte_MAXcut == 0 && planned_root_sweep(entries, white)) return;
  root_sweep_plain(entries, white);
}

RootSweep root_sweep_routine = root_sweep;

void run_sweeps(const RootSchedule& schedule, bool white) {
  std::size_t first = 0;
  for (const std::uint8_t size : schedule.sweep_sizes) {
    root_sweep_routine(schedule.entries.subspan(first, size), white);
    first += size;
  }
}

void run_root_schedule(bool white) {
  const float opponent = white ? materialpa : materialba;
  if (opponent > 110.0f) {
    corte_MAXcut = 0;
    const RootSchedule& normal = Temperamento == 1   ? kPositionalSchedule
                                 : Temperamento == 2 ? kConsistentSchedule
                                                     : kDynamicSchedule;
    run_sweeps(normal, white);
  }
  if (opponent == 110.0f) {
    corte_MAXcut = 0;
    run_sweeps(kLoneKingSchedule, white);
  }
}

}  // namespace engine16
