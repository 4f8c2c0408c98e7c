// The fast root sweep: the searches of root_sweep, in its order and with its
// globals, without running every candidate's tests at each of the 2001 values.
//
// Within one sweep nothing a candidate's tests read changes: tab, its flags,
// the history, nb, the material sums, the positional and proximity tables and
// the options stay as they are while the ply nodes search. So a move's
// trial board, Y, XEQUE and ESTRATEGIA are the same at every value, and it is
// searched (or valued as a repetition) only at the value its ESTRATEGIA gives.
// The sweep therefore lists the candidates of its groups once, in the plain
// sweep's order (value by value the list is the same), runs the first value
// in full, noting for each move the value that admits it, and from then on
// visits at each value only the moves admitted there and the castlings.
//
// What the plain sweep leaves in the globals is kept as well. A move's tests
// write tab2, the attack maps, incentiva_promo, MATRIZ, Y, XEQUE, ATAQUE and
// ESTRATEGIA (and, but for pawn moves, pempate, materialb and materialp), each
// a function of the move alone. Castlings read the maps and MATRIZ that the
// last trial left and rescale MATRIZ; the ply-1 node reads materialb and
// materialp; the next sweep and the next search read whatever is left. So
// before anything runs that may read them, and at the end of the sweep, the
// tests of the skipped moves that the plain sweep ran last are run again:
// the last one tested for repetition, then the last one of all. Castlings
// always run: their king test at every value, the rest with that catch-up.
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
  int admitted_at;         // a move's ESTRATEGIA when Y and XEQUE let it pass, else kNever
};

Candidate candidates[kMaxCandidates];
int candidate_count;
bool too_many;
// The last move, and the last move tested for repetition, before candidate
// i (index candidate_count: the whole list); -1 when there is none.
int last_move_before[kMaxCandidates + 1];
int last_repetition_before[kMaxCandidates + 1];
// The moves admitted after the first value, by value from the top, each
// value's in list order; and the castlings in list order.
int admitted[kMaxCandidates];
int admitted_count;
int castlings[kMaxCandidates];
int castling_count;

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
        add({false, Check == 1, P == walk::Piece::pawn, false, at(file), at(rank), at(t), at(u), kNever});
        return false;
      },
      [&](bool h_side) {
        add({true, Check == 1, false, h_side, at(file), at(rank), 0, 0, kNever});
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
  int last_move = -1, last_repetition = -1;
  for (int i = 0; i < candidate_count; ++i) {
    last_move_before[i] = last_move;
    last_repetition_before[i] = last_repetition;
    if (!candidates[i].castling) {
      last_move = i;
      if (!candidates[i].pawn) last_repetition = i;
    }
  }
  last_move_before[candidate_count] = last_move;
  last_repetition_before[candidate_count] = last_repetition;
}

template <int Side>
class Sweep {
 public:
  // Returns with ataque one below the lowest value, as the plain sweep's count.
  void run() {
    if (first_value()) {
      order_later_values();
      if (later_values()) catch_up(kLowStrategy, candidate_count);
    }
    ataque = kLowStrategy - 1;
  }

 private:
  using S = root::SideServices<Side>;

  // Place of candidate i at value v in the plain sweep's sequence of calls.
  static long position(int v, int i) { return static_cast<long>(kTopStrategy - v) * (candidate_count + 1) + i; }

  // The tests of move i, with nothing decided.
  static void tests(const Candidate& c) {
    if (c.pawn) {
      root::candidate_tests<Side, true>(c.f, c.r, c.t, c.u);
    } else {
      root::candidate_tests<Side, false>(c.f, c.r, c.t, c.u);
    }
  }

  // Move c at the current value as the plain sweep runs it; with `note` its
  // admission value is noted from the tests. True on the root cut.
  template <bool Checking, bool Pawn>
  static bool try_move(Candidate& c, bool note) {
    root::candidate_tests<Side, Pawn>(c.f, c.r, c.t, c.u);
    if (note) c.admitted_at = Y == 0 && root::mode_admits<Checking>() ? ESTRATEGIA : kNever;
    return root::candidate_verdict<Side, Checking, Pawn>(c.f, c.r, c.t, c.u);
  }
  static bool try_move(Candidate& c, bool note) {
    if (c.checking) return c.pawn ? try_move<true, true>(c, note) : try_move<true, false>(c, note);
    return c.pawn ? try_move<false, true>(c, note) : try_move<false, false>(c, note);
  }

  // Castling c at the current value; `before` runs once the castling
  // candidate will be tried. True on the root cut.
  template <class Before>
  static bool try_castling(const Candidate& c, Before&& before) {
    if (c.checking) return root::castling_attempt<Side, true>(c.h_side, c.f, c.r, before);
    return root::castling_attempt<Side, false>(c.h_side, c.f, c.r, before);
  }

  // The globals as the plain sweep has them just before candidate i at value
  // v: the tests of the last move tested for repetition and of the last move
  // before that point run again where they were skipped.
  void catch_up(int v, int i) {
    const auto latest = [&](const int* last_before) -> std::pair<int, long> {
      if (last_before[i] >= 0) return {last_before[i], position(v, last_before[i])};
      const int last = last_before[candidate_count];
      if (v < kTopStrategy && last >= 0) return {last, position(v + 1, last)};
      return {-1, -1};
    };
    const auto [repetition, repetition_at] = latest(last_repetition_before);
    const auto [last, last_at] = latest(last_move_before);
    if (repetition_at > current_ && repetition_at != last_at) tests(candidates[repetition]);
    if (last_at > current_) tests(candidates[last]);
    current_ = position(v, i);
  }

  // The first value in full, noting each move's admission value. False on
  // the root cut.
  bool first_value() {
    ataque = kTopStrategy;
    for (int i = 0; i < candidate_count; ++i) {
      Candidate& c = candidates[i];
      if (c.castling ? try_castling(c, [] {}) : try_move(c, true)) return false;
      current_ = position(kTopStrategy, i);
    }
    return true;
  }

  void order_later_values() {
    admitted_count = castling_count = 0;
    for (int i = 0; i < candidate_count; ++i) {
      const Candidate& c = candidates[i];
      if (c.castling) {
        castlings[castling_count++] = i;
      } else if (c.admitted_at != kNever && c.admitted_at < kTopStrategy) {
        admitted[admitted_count++] = i;
      }
    }
    std::sort(admitted, admitted + admitted_count, [](int x, int y) {
      const int vx = candidates[x].admitted_at, vy = candidates[y].admitted_at;
      return vx > vy || (vx == vy && x < y);
    });
  }

  // The values below the first: at each, the castlings and the moves admitted
  // there, in list order. False on the root cut.
  bool later_values() {
    int next = 0;
    for (int v = kTopStrategy - 1; v >= kLowStrategy; --v) {
      ataque = v;
      int k = 0;
      for (;;) {
        const int m = next < admitted_count && candidates[admitted[next]].admitted_at == v ? admitted[next] : INT_MAX;
        const int c = k < castling_count ? castlings[k] : INT_MAX;
        if (m == INT_MAX && c == INT_MAX) break;
        if (c < m) {
          ++k;
          if (try_castling(candidates[c], [&] { catch_up(v, c); })) return false;
        } else {
          ++next;
          catch_up(v, m);
          if (try_move(candidates[m], false)) return false;
        }
      }
    }
    return true;
  }

  long current_ = -1;  // place of the last call whose globals stand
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
