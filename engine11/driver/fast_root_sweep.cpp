// The fast root sweep: the searches of root_sweep, in its order and with its
// globals, without running every candidate's tests at each of the 2001 values.
//
// Within one sweep nothing a candidate's tests read changes: tab, its flags,
// the history, nb, the material sums, the positional and proximity tables and
// the options stay as they are while the ply nodes search. So a move's
// trial board, Y, XEQUE and ESTRATEGIA are the same at every value, and it is
// searched (or valued as a repetition) only at the value its ESTRATEGIA gives.
// A castling's strategy value also reads the attack maps, incentiva_promo and
// MATRIZ that the trial before it left, and rescales MATRIZ; from the second
// value on, what came before it is the same at every value (the last move
// before it, then the castlings between), so it too is admitted at one value.
// Only a sweep of castlings alone after a trial that set incentiva_promo
// rescales the same MATRIZ value after value.
//
// The sweep therefore lists the candidates of its groups once, in the plain
// sweep's order (value by value the list is the same), runs the first value
// in full noting each move's admission value, the second value for the
// castlings noting theirs, and then visits only the admitted candidates, by
// value from the top and in list order.
//
// What the plain sweep leaves in the globals is kept as well. A move's tests
// write tab2, the attack maps, incentiva_promo, MATRIZ, Y, XEQUE, ATAQUE and
// ESTRATEGIA (and, but for pawn moves, pempate, materialb and materialp), each
// a function of the move alone; a castling's write tab2, R, XEQUE, ATAQUE,
// MATRIZ and ESTRATEGIA, and its king test XM. The ply-1 node reads materialb
// and materialp, castlings read the maps and MATRIZ, and the next sweep and
// the next search read whatever is left. So before each search and at the end
// of the sweep, the tests that the plain sweep ran last and whose results
// still stand run again where they were skipped: the last move tested for
// repetition, the last move, the castlings after it; XM and R take the values
// of the last king test and castling path test.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <utility>

#include "driver/driver.hpp"
#include "root/root_walk.hpp"

namespace engine11 {

namespace {

// Candidates of one sweep: a sweep of every group holds far fewer; a
// position with more takes the plain sweep.
constexpr int kMaxCandidates = 1024;
constexpr int kNever = INT_MIN;  // admission value of a move no value admits

struct Candidate {
  bool castling;  // a castling of a class-1 king group, else a move
  bool checking;  // the group's check mode
  bool pawn;      // a pawn move: no repetition test
  bool h_side;    // a castling's side
  std::int8_t f, r, t, u;  // the move; for a castling f, r is the king's square
  int admitted_at;         // ESTRATEGIA when Y (R) and XEQUE let it pass, else kNever
  // A castling: tried (its king test and board allow it), what its king test
  // and its path test leave in XM and R.
  bool open;
  byte king_test, path_test;
};

Candidate candidates[kMaxCandidates];
int candidate_count;
bool too_many;
// Before candidate i (index candidate_count: the whole list), -1 when there is
// none: the last move, the last move tested for repetition, the last castling
// and the last castling tried.
int last_move_before[kMaxCandidates + 1];
int last_repetition_before[kMaxCandidates + 1];
int last_castling_before[kMaxCandidates + 1];
int last_open_castling_before[kMaxCandidates + 1];
// The castlings tried, in list order.
int open_castlings[kMaxCandidates];
int open_castling_count;
// The candidates admitted below the second value, by value from the top and
// in list order.
int admitted[kMaxCandidates];
int admitted_count;

void add(const Candidate& c) {
  if (candidate_count == kMaxCandidates) {
    too_many = true;
    return;
  }
  candidates[candidate_count++] = c;
}

template <int Side, int Family, int Check, int PieceIndex>
void list_candidates(int file, int rank) {
  constexpr walk::Piece P = static_cast<walk::Piece>(PieceIndex);
  const auto at = [](int v) { return static_cast<std::int8_t>(v); };
  root::analyser_moves<Side, P, Family>(
      file, rank,
      [&](int t, int u) {
        add({false, Check == 1, P == walk::Piece::pawn, false, at(file), at(rank), at(t), at(u), kNever, false, 0, 0});
        return false;
      },
      [&](bool h_side) {
        add({true, Check == 1, false, h_side, at(file), at(rank), 0, 0, kNever, false, 0, 0});
        return false;
      });
}

// By colour (0 White, 1 Black), family, check mode and piece, as root_analysers.
using Lister = void (*)(int file, int rank);
template <std::size_t... I>
constexpr auto lister_table(std::index_sequence<I...>) {
  return std::array<Lister, sizeof...(I)>{
      &list_candidates<(I / 72 == 0 ? kWhite : kBlack), I / 12 % 6, I / 6 % 2, I % 6>...};
}
constexpr auto kListers = lister_table(std::make_index_sequence<2 * 6 * 2 * 6>());

void list_sweep(std::span<const RootEntry> entries, bool white) {
  candidate_count = 0;
  too_many = false;
  const int colour = white ? 0 : 1;
  for (const RootEntry& entry : entries) {
    const Lister lister = kListers[((colour * 6 + entry.family) * 2 + entry.check) * 6 + entry.piece];
    const int code = group_piece_code(entry.piece, white);
    for (int s = 0; s < 64; ++s)
      if (tab[s] == code) lister(s / 8, s % 8);
  }
}

// The last_*_before tables, once the castlings tried are known.
void index_sweep() {
  int last_move = -1, last_repetition = -1, last_castling = -1, last_open = -1;
  open_castling_count = 0;
  for (int i = 0; i <= candidate_count; ++i) {
    last_move_before[i] = last_move;
    last_repetition_before[i] = last_repetition;
    last_castling_before[i] = last_castling;
    last_open_castling_before[i] = last_open;
    if (i == candidate_count) break;
    const Candidate& c = candidates[i];
    if (!c.castling) {
      last_move = i;
      if (!c.pawn) last_repetition = i;
    } else {
      last_castling = i;
      if (c.open) {
        last_open = i;
        open_castlings[open_castling_count++] = i;
      }
    }
  }
}

template <int Side>
class Sweep {
 public:
  // Returns with ataque one below the lowest value, as the plain sweep's count.
  void run() {
    if (first_value()) {
      index_sweep();
      // Castlings alone rescale MATRIZ only when the last trial before the
      // sweep set incentiva_promo; otherwise each leaves what it found.
      const bool rescaling = last_move_before[candidate_count] < 0 && incentiva_promo == 1;
      const bool done = rescaling ? castlings_alone() : later_values();
      if (done) catch_up(kLowStrategy, candidate_count);
    }
    ataque = kLowStrategy - 1;
  }

 private:
  using S = root::SideServices<Side>;

  // Place of candidate i at value v in the plain sweep's sequence of calls.
  static long position(int v, int i) { return static_cast<long>(kTopStrategy - v) * (candidate_count + 1) + i; }

  // Candidate c at the current value as the plain sweep runs it; with `note`
  // what admits it is noted. True on the root cut.
  template <bool Checking, bool Pawn>
  static bool try_move(Candidate& c, bool note) {
    root::candidate_tests<Side, Pawn>(c.f, c.r, c.t, c.u);
    if (note) c.admitted_at = Y == 0 && root::mode_admits<Checking>() ? ESTRATEGIA : kNever;
    return root::candidate_verdict<Side, Checking, Pawn>(c.f, c.r, c.t, c.u);
  }
  template <bool Checking>
  static bool try_castling(Candidate& c, bool note) {
    c.open = root::castling_open<Side>(c.h_side, c.f, c.r);
    c.king_test = XM;
    if (!c.open) return false;
    root::castling_tests<Side>(c.h_side);
    c.path_test = R;
    if (note) c.admitted_at = R == 0 && root::mode_admits<Checking>() ? ESTRATEGIA : kNever;
    return root::castling_verdict<Side, Checking>(walk::castle_to_file(c.h_side));
  }
  // Candidate i at value v after the catch-up. True on the root cut.
  bool visit(int v, int i, bool note) {
    Candidate& c = candidates[i];
    catch_up(v, i);
    if (c.castling) return c.checking ? try_castling<true>(c, note) : try_castling<false>(c, note);
    if (c.checking) return c.pawn ? try_move<true, true>(c, note) : try_move<true, false>(c, note);
    return c.pawn ? try_move<false, true>(c, note) : try_move<false, false>(c, note);
  }

  // Tests of a skipped candidate run again, with nothing decided.
  static void tests(const Candidate& c) {
    if (c.castling) {
      root::castling_tests<Side>(c.h_side);
    } else if (c.pawn) {
      root::candidate_tests<Side, true>(c.f, c.r, c.t, c.u);
    } else {
      root::candidate_tests<Side, false>(c.f, c.r, c.t, c.u);
    }
  }

  // The latest candidate of a last_*_before table before candidate i at value
  // v, within the plain sweep: its index and place, or -1.
  std::pair<int, long> latest(const int* last_before, int v, int i) const {
    if (last_before[i] >= 0) return {last_before[i], position(v, last_before[i])};
    const int last = last_before[candidate_count];
    if (v < kTopStrategy && last >= 0) return {last, position(v + 1, last)};
    return {-1, -1};
  }

  // The globals as the plain sweep has them just before candidate i at value
  // v (index candidate_count: after the value), where the calls since the
  // last one made here were skipped.
  void catch_up(int v, int i) {
    const long here = position(v, i);
    if (v == kTopStrategy) {  // the first value runs every call
      done_ = here;
      return;
    }
    const auto [repetition, repetition_at] = latest(last_repetition_before, v, i);
    const auto [move, move_at] = latest(last_move_before, v, i);
    if (repetition_at > done_ && repetition_at != move_at) tests(candidates[repetition]);
    if (move_at > done_) tests(candidates[move]);
    // The castlings tried since, each on what the one before left.
    const long from = std::max(done_, move_at);
    for (int w = v + 1; w >= v; --w) {
      if (w > kTopStrategy) continue;
      for (int k = 0; k < open_castling_count; ++k) {
        const long at = position(w, open_castlings[k]);
        if (at > from && at < here) tests(candidates[open_castlings[k]]);
      }
    }
    const auto [castling, castling_at] = latest(last_castling_before, v, i);
    if (castling_at > done_) XM = candidates[castling].king_test;
    const auto [open, open_at] = latest(last_open_castling_before, v, i);
    if (open_at > done_) R = candidates[open].path_test;
    done_ = here;
  }

  // The first value in full, noting what admits each candidate. False on the
  // root cut.
  bool first_value() {
    ataque = kTopStrategy;
    for (int i = 0; i < candidate_count; ++i) {
      if (visit(kTopStrategy, i, true)) return false;
    }
    return true;
  }

  // Castlings alone, each reading the MATRIZ the one before left: every value
  // in full. False on the root cut.
  bool castlings_alone() {
    for (int v = kTopStrategy - 1; v >= kLowStrategy; --v) {
      ataque = v;
      for (int i = 0; i < candidate_count; ++i) {
        if (visit(v, i, false)) return false;
      }
    }
    return true;
  }

  // The second value: every castling, noting what admits it from here on,
  // and the moves admitted there; then the candidates admitted below, by
  // value and in list order. False on the root cut.
  bool later_values() {
    const int second = kTopStrategy - 1;
    ataque = second;
    for (int i = 0; i < candidate_count; ++i) {
      const Candidate& c = candidates[i];
      if ((c.castling || c.admitted_at == second) && visit(second, i, c.castling)) return false;
    }
    admitted_count = 0;
    for (int i = 0; i < candidate_count; ++i) {
      const Candidate& c = candidates[i];
      if (c.admitted_at != kNever && c.admitted_at < second) admitted[admitted_count++] = i;
    }
    std::sort(admitted, admitted + admitted_count, [](int x, int y) {
      const int vx = candidates[x].admitted_at, vy = candidates[y].admitted_at;
      return vx > vy || (vx == vy && x < y);
    });
    for (int k = 0; k < admitted_count; ++k) {
      const int i = admitted[k];
      ataque = candidates[i].admitted_at;
      if (visit(ataque, i, false)) return false;
    }
    return true;
  }

  long done_ = -1;  // place of the last call whose globals stand
};

}  // namespace

void fast_root_sweep(std::span<const RootEntry> entries, bool white) {
  if (corte_MAXcut) {
    ataque = kLowStrategy - 1;
    return;
  }
  list_sweep(entries, white);
  if (too_many) {
    root_sweep(entries, white);
    return;
  }
  if (white) {
    Sweep<kWhite>().run();
  } else {
    Sweep<kBlack>().run();
  }
}

}  // namespace engine11
