// The planned root sweep (see sweep_plan.hpp).
//
// Why the steps' results hold for the whole sweep: the trial board, the
// legality and check tests, the strategy value and the king's-square test read
// the game board and its flags, the game history, the positional and proximity
// tables, the materials and piece counts and the options, none of which a
// search changes. What a search does change is read where it is used: the
// pass membership (TEST1IID: the IID move moves during the build pass) is
// decided when a step is considered, and the repetition test (deeppromo) only
// runs inside the analysers' protocol, at the step's own turn.
#include "root/sweep_plan.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "root/root_protocol.hpp"
#include "root/root_walk.hpp"

namespace engine16 {

namespace {

// What an analyser's walk hands to its protocol, in walk order.
enum class StepKind : std::uint8_t {
  piece_move,   // a move of a knight, bishop, rook, queen or king
  pawn_move,    // a pawn move (no repetition test)
  castling,     // the castling test, check test and strategy value
  king_square,  // the king's-square test before a castling
};

struct Step {
  StepKind kind;
  bool checking;  // the analyser's check mode (ch)
  std::int8_t ff, fr, tf, tr;  // the move; a king's-square test: its square in ff, fr
  // The strategy value at the first sweep value and at every later one. They
  // differ only for a castling with no move before it in the sweep's order:
  // at the first value it reads the maps as the sweep found them, later those
  // of the last move of the order.
  std::int8_t first_value, value;
  bool refused;      // Y of a move, R of a castling, XM of a king's-square test
  bool gives_check;  // XEQUE
};

// A sweep's steps: at most 27 moves from each of the 64 squares, each in two
// check modes, and the castling steps of the kings.
constexpr int kMaxSteps = 4096;
Step steps[kMaxSteps];
int step_count = 0;
bool overflow = false;

// The globals a step writes, in groups that are written together.
enum Group : int {
  kTrialBoard,    // tab2, TEST1IID, incentiva_promo, XEQUE, ESTRATEGIA, ATAQUE
  kMaps,          // the attack maps, MATRIZ, Y
  kRepetition,    // pempate
  kCastlingFlag,  // R
  kKingSquare,    // XM
  kGroups
};
constexpr unsigned bit(int g) { return 1u << g; }
constexpr unsigned kAllGroups = bit(kGroups) - 1;

constexpr unsigned writes(StepKind kind) {
  switch (kind) {
    case StepKind::piece_move: return bit(kTrialBoard) | bit(kMaps) | bit(kRepetition);
    case StepKind::pawn_move: return bit(kTrialBoard) | bit(kMaps);
    case StepKind::castling: return bit(kTrialBoard) | bit(kCastlingFlag);
    case StepKind::king_square: return bit(kKingSquare);
  }
  return 0;
}

// The groups that must stand as the plain sweep leaves them before a step
// runs: those it does not write itself, and the maps and MATRIZ that a
// castling's strategy value reads.
constexpr unsigned needs(StepKind kind) { return kAllGroups & ~writes(kind); }

// last_in_order[g][k]: the last step at or before k in the order that writes
// group g, -1 for none; last_of_order[g]: the same for the whole order.
std::int16_t last_in_order[kGroups][kMaxSteps];
int last_of_order[kGroups];

// The globals the steps write, kept while the plan is made: `visit(global,
// bytes)` for each, in one fixed order.
template <class Visit>
void each_trial_global(Visit&& visit) {
  visit(tab2, sizeof tab2);
  for (int* map : kCandidateMaps) visit(map, 64 * sizeof(int));
  for (int* value : {&MATRIZ, &ESTRATEGIA, &ATAQUE}) visit(value, sizeof(int));
  for (byte* flag : {&TEST1IID, &incentiva_promo, &Y, &XEQUE, &XM, &R, &pempate}) visit(flag, sizeof(byte));
}
constexpr std::size_t kTrialGlobalBytes = 64 + kCandidateMapCount * 64 * sizeof(int) + 3 * sizeof(int) + 7;
unsigned char kept[kTrialGlobalBytes];

void keep_trial_globals() {
  std::size_t at = 0;
  each_trial_global([&at](void* global, std::size_t bytes) {
    std::memcpy(kept + at, global, bytes);
    at += bytes;
  });
}

void put_back_trial_globals() {
  std::size_t at = 0;
  each_trial_global([&at](void* global, std::size_t bytes) {
    std::memcpy(global, kept + at, bytes);
    at += bytes;
  });
}

// Appends a step; false (and the plan void) once the plan is full.
bool add(const Step& step) {
  if (step_count == kMaxSteps) {
    overflow = true;
    return false;
  }
  steps[step_count++] = step;
  return true;
}

std::int8_t byte_of(int v) { return static_cast<std::int8_t>(v); }

// The protocol of the planning walk: every move is tried once and listed;
// nothing is searched. True ends the walk once the plan is full.
struct PlanningProtocol {
  template <bool White, bool Checking, bool Pawn>
  static bool candidate(int ff, int fr, int tf, int tr) {
    root::trial_values<White>(ff, fr, tf, tr);
    const std::int8_t v = byte_of(ESTRATEGIA);
    return !add({Pawn ? StepKind::pawn_move : StepKind::piece_move, Checking, byte_of(ff), byte_of(fr),
                 byte_of(tf), byte_of(tr), v, v, Y != 0, XEQUE != 0});
  }
  template <bool White, bool Checking>
  static bool castling(bool h_side) {
    constexpr int home = root::SideServices<White>::kHomeRank;
    root::castling_trial<White>(h_side);
    const std::int8_t v = byte_of(ESTRATEGIA);
    return !add({StepKind::castling, Checking, 4, home, byte_of(h_side ? 6 : 2), home, v, v, R != 0,
                 XEQUE != 0});
  }
  template <bool White>
  static void king_square_test(int file, int rank) {
    root::SideServices<White>::king_square_test(file, rank);
    add({StepKind::king_square, false, byte_of(file), byte_of(rank), 0, 0, 0, 0, XM != 0, false});
  }
};

// The analysers with the planning protocol, indexed as root_analysers.
template <std::size_t... I>
constexpr std::array<RootAnalyser, sizeof...(I)> planning_table(std::index_sequence<I...>) {
  return {&root::root_analyser<I / 72 == 0, kPieces[I % 6], static_cast<int>(I / 12 % 6), I / 6 % 2 == 1,
                               PlanningProtocol>...};
}
constexpr auto kPlanningAnalysers = planning_table(std::make_index_sequence<2 * 6 * 2 * 6>());

bool is_move(StepKind kind) { return kind == StepKind::piece_move || kind == StepKind::pawn_move; }

// Lists the steps of one sweep value in the plain sweep's order, with their
// results, and leaves the trial globals as they were.
template <bool White>
void make_plan(std::span<const RootEntry> entries) {
  step_count = 0;
  overflow = false;
  keep_trial_globals();
  const int colour = White ? 0 : 1;
  for (const RootEntry& entry : entries) {
    const RootAnalyser analyser =
        kPlanningAnalysers[colour * 72 + entry.family * 12 + entry.check * 6 + static_cast<int>(entry.piece)];
    const int code = code_of(entry.piece, White);
    for (int s = 0; s < 64 && !overflow; ++s)
      if (tab[s] == code) analyser(s / 8, s % 8);
  }
  // Castlings before the first move of the order: from the second sweep value
  // on they read the maps of the last move of the order, which the walk has
  // just left.
  const int first_move =
      static_cast<int>(std::find_if(steps, steps + step_count, [](const Step& s) { return is_move(s.kind); }) - steps);
  if (first_move < step_count) {
    for (int k = 0; k < first_move; ++k) {
      if (steps[k].kind != StepKind::castling) continue;
      root::castling_trial<White>(steps[k].tf == 6);
      steps[k].value = byte_of(ESTRATEGIA);
    }
  }
  for (int g = 0; g < kGroups; ++g) {
    int last = -1;
    for (int k = 0; k < step_count; ++k) {
      if (writes(steps[k].kind) & bit(g)) last = k;
      last_in_order[g][k] = static_cast<std::int16_t>(last);
    }
    last_of_order[g] = last;
  }
  put_back_trial_globals();
}

// Steps are numbered across the whole sweep: value index i (0 for ataque 100)
// times the step count plus the step's place in the order.
// The last step numbered at most n that writes group g, or -1.
int last_writer(int g, int n) {
  if (n < 0) return -1;
  const int i = n / step_count, k = n % step_count;
  if (last_in_order[g][k] >= 0) return i * step_count + last_in_order[g][k];
  if (i > 0 && last_of_order[g] >= 0) return (i - 1) * step_count + last_of_order[g];
  return -1;
}

// A skipped step once more, as the protocol runs it for a move it does not
// admit.
template <bool White>
void replay(const Step& s) {
  switch (s.kind) {
    case StepKind::piece_move: root::trial<White, false>(s.ff, s.fr, s.tf, s.tr); break;
    case StepKind::pawn_move: root::trial<White, true>(s.ff, s.fr, s.tf, s.tr); break;
    case StepKind::castling: root::castling_trial<White>(s.tf == 6); break;
    case StepKind::king_square: root::SideServices<White>::king_square_test(s.ff, s.fr); break;
  }
}

// Puts the groups `need` as the plain sweep has them just before step n, when
// the last step run was step `done`: replays, in order, the last skipped step
// that wrote each group. A replayed castling reads the maps as they stand:
// before a move it is replayed only for R, which does not depend on them, and
// the move then rewrites the rest; at the end of the sweep, when it is the
// last step to write the trial board, the last move before it is the last to
// write the maps, replayed before it unless it already ran.
template <bool White>
void catch_up(int done, int n, unsigned need) {
  std::array<int, kGroups> replays{};
  int count = 0;
  for (int g = 0; g < kGroups; ++g) {
    if (!(need & bit(g))) continue;
    const int w = last_writer(g, n - 1);
    if (w > done) replays[count++] = w;
  }
  // At most one step per group, replayed once each, in the sweep's order.
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && replays[j - 1] > replays[j]; --j) std::swap(replays[j - 1], replays[j]);
  for (int i = 0; i < count; ++i)
    if (i == 0 || replays[i] != replays[i - 1]) replay<White>(steps[replays[i] % step_count]);
}

// Whether the step can be admitted at sweep value v (first: the first value).
bool may_admit(const Step& s, int v, bool first) {
  if (s.kind == StepKind::king_square || s.refused) return false;
  if ((first ? s.first_value : s.value) != v || s.checking != s.gives_check) return false;
  return pass_membership(s.ff, s.fr, s.tf, s.tr) != 0;
}

// The analysers' protocol for the step. True on a root cut.
template <bool White>
bool run(const Step& s) {
  switch (s.kind) {
    case StepKind::piece_move:
      return s.checking ? root::candidate<White, true, false>(s.ff, s.fr, s.tf, s.tr)
                        : root::candidate<White, false, false>(s.ff, s.fr, s.tf, s.tr);
    case StepKind::pawn_move:
      return s.checking ? root::candidate<White, true, true>(s.ff, s.fr, s.tf, s.tr)
                        : root::candidate<White, false, true>(s.ff, s.fr, s.tf, s.tr);
    case StepKind::castling:
      return s.checking ? root::castling_candidate<White, true>(s.tf == 6)
                        : root::castling_candidate<White, false>(s.tf == 6);
    case StepKind::king_square: replay<White>(s); return false;
  }
  return false;
}

template <bool White>
bool sweep(std::span<const RootEntry> entries) {
  make_plan<White>(entries);
  if (overflow) return false;
  const int n = step_count;
  int done = -1;  // the number of the last step run
  for (int i = 0; i < kSweepValues && n > 0; ++i) {
    const int v = kSweepTop - i;
    for (int k = 0; k < n; ++k) {
      const Step& s = steps[k];
      if (!may_admit(s, v, i == 0)) continue;
      catch_up<White>(done, i * n + k, needs(s.kind));
      done = i * n + k;
      ataque = v;
      if (run<White>(s)) {
        ataque = kSweepBottom - 1;
        return true;
      }
    }
  }
  if (n > 0) catch_up<White>(done, kSweepValues * n, kAllGroups);
  ataque = kSweepBottom - 1;
  return true;
}

}  // namespace

bool planned_root_sweep(std::span<const RootEntry> entries, bool white) {
  return white ? sweep<true>(entries) : sweep<false>(entries);
}

}  // namespace engine16
