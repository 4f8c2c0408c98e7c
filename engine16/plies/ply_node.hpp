// The ply nodes of plies 2 to 13 and the ply-14 leaf of both chains, written
// once. A node values the position after the move into its ply (the incoming
// move, already played on the trial board tab2 by the caller): by the
// repetition rule (ply 2), by a memory table (plies 3, 4, 5), as a leaf when
// the depth ends at it (always at ply 14), or by handing the board down to
// its ply and generating the replies, whose values the move step folds into
// the node's ply value. What differs from ply to ply is data: the trait table
// below.
//
// Template parameters: the ply, the colour of the incoming move (the node's
// letter: deep_bN after a White move, deep_pN after a Black one) and the
// generation of the replies, which the unit tests replace by stubs.
#pragma once

#include <algorithm>
#include <cstring>

#include "board/board.hpp"
#include "plies/ply1.hpp"
#include "uci/input_line.hpp"
#include "uci/uci.hpp"

namespace engine16::plies {

// The vertical filter of an odd ply: the depth is cut to the ply when the
// balance after the move lies too low against the values above.
enum class Filter {
  none,
  margin,     // at or below the root balance or an ancestor value below 110, less a margin
  strict,     // below an ancestor value of the engine's plies (no margin, no exemption)
  inclusive,  // at or below an ancestor value of the engine's plies (no margin, no exemption)
};

// What a ply has beyond the common steps.
struct PlyTraits {
  int memory = 0;                // memory table level (3, 4, 5), 0 for none
  bool probe_at_entry = false;   // the table is probed before anything else, at every depth
                                 // (ply 3); otherwise after the leaf test, only above depth 7
  bool repetition = false;       // the position after the move is first tested against the game history
  bool deepening = false;        // an iterative-deepening pass four plies shallower at depth 9 and more
  Filter filter = Filter::none;  // vertical filter
  float filter_margin = 0.0f;    // its margin (Filter::margin)
  bool second_filter = false;    // a marginless second filter at depth 9 under DEEP9
  bool time_check = false;       // the remaining depth is shortened when the search is late
  bool short_rule = false;       // the time check has its second rule, for deeper entries
  int depth_floor = 0;           // the second rule never lowers the depth below this
  bool pawn_structure = false;   // the leaf adds the pawn-structure term
  bool pv_slot = false;          // the incoming move is written into the principal-variation text
  bool built = true;             // the ply expands; ply 14 always scores its leaf
};

// Plies 0 and 1 are not served by this template; ply 14 is a leaf only.
inline constexpr PlyTraits kPlyTraits[15] = {
    {},
    {},
    /* 2 */ {.repetition = true, .deepening = true, .pv_slot = true},
    /* 3 */
    {.memory = 3,
     .probe_at_entry = true,
     .deepening = true,
     .filter = Filter::margin,
     .filter_margin = 100.0f,
     .pv_slot = true},
    /* 4 */ {.memory = 4, .pawn_structure = true, .pv_slot = true},
    /* 5 */ {.memory = 5, .filter = Filter::margin, .filter_margin = 50.0f, .pv_slot = true},
    /* 6 */ {.pawn_structure = true, .pv_slot = true},
    /* 7 */
    {.filter = Filter::margin,
     .filter_margin = 25.0f,
     .second_filter = true,
     .time_check = true,
     .short_rule = true,
     .pv_slot = true},
    /* 8 */ {.pawn_structure = true, .pv_slot = true},
    // An entry depth of 12 or 13 is shortened to 9 at the least: a depth of
    // 8 would leave the ply-10 nodes without a value to fold.
    /* 9 */ {.filter = Filter::strict, .time_check = true, .short_rule = true, .depth_floor = 9},
    /* 10 */ {.pawn_structure = true},
    /* 11 */ {.filter = Filter::inclusive, .time_check = true},
    /* 12 */ {.pawn_structure = true},
    /* 13 */ {},
    /* 14 */ {.pawn_structure = true, .built = false},
};

inline constexpr int kFirstPly = 2;
inline constexpr int kLastPly = kLeafPly;

// Depth of the iterative-deepening pass: so many plies shallower, from depth 9 on.
inline constexpr int kDeepeningCut = 4;
inline constexpr int kDeepeningFrom = 9;
// The memory tables of plies 4 and 5 serve depths above 7 only.
inline constexpr int kDeepMemoryFrom = 8;
// An ancestor value from which the vertical filter no longer compares.
inline constexpr float kFilterExempt = 110.0f;
// The time check.
inline constexpr int kLongBudget = 600000;  // ms: above it a search is late at 1/30 of the budget
inline constexpr int kShortBudgetLimit = 15000;  // ms: at or under it, late after 15 s or 1/5 of the budget

// The memory-table services of a level, by the node's letter (0 p, 1 b): the
// letter of the table is that of the node (the white-root chain uses 3b, 4p, 5b).
struct MemoryLevel {
  void (*scan[2])();
  void (*build[2])();
  void (*store[2])();
  byte* hit;
  byte* reserved;  // nullptr where the level keeps no reservation flag
};
inline const MemoryLevel kMemory[6] = {
    {},
    {},
    {},
    {{hash_table_scan3p, hash_table_scan3b},
     {hash_table_build3p, hash_table_build3b},
     {hash_table_store3p, hash_table_store3b},
     &HASHTABLE3,
     nullptr},
    {{hash_table_scan4p, hash_table_scan4b},
     {hash_table_build4p, hash_table_build4b},
     {hash_table_store4p, hash_table_store4b},
     &HASHTABLE4,
     &HASHE4},
    {{hash_table_scan5p, hash_table_scan5b},
     {hash_table_build5p, hash_table_build5b},
     {hash_table_store5p, hash_table_store5b},
     &HASHTABLE5,
     &HASHE5},
};

// The engine moves at even plies: there the node maximises from -kInfinity.
inline constexpr bool engine_to_move(int ply) { return ply % 2 == 0; }
// The engine plays White when the incoming move of an odd ply is White's.
inline constexpr bool white_root(int ply, bool white_moved) { return (ply % 2 == 1) == white_moved; }

// The material of both sides after the incoming move, and its balance from
// the engine's side.
struct Material {
  float white, black;
};

// The value of a leaf: the engine's material minus the opponent's, with the
// "Extra definition" ratio (after the opponent's move, at even plies, minus
// opponent / engine; after the engine's move plus engine / opponent), formed
// in double precision and rounded once.
template <int Ply, bool WhiteRoot>
float leaf_value(const Material& m) {
  const double own = WhiteRoot ? m.white : m.black;
  const double other = WhiteRoot ? m.black : m.white;
  double v = own - other;
  if (extradef != 0) v = engine_to_move(Ply) ? v - other / own : v + own / other;
  return static_cast<float>(v);
}

// Promotion and en-passant bonuses of the incoming move, and slot Ply - 1 of
// the principal-variation text when it is still blank.
template <int Ply, bool WhiteMoved>
void bookkeeping(int ff, int fr, int tf, int tr) {
  const signed char* before = tabd[Ply - 1];
  promocao = 0;
  if constexpr (kPlyTraits[Ply].pv_slot) {
    char* slot = pv_text[Ply - 1];
    if (slot[0] == ' ') {
      slot[0] = static_cast<char>('a' + ff);
      slot[1] = static_cast<char>('1' + fr);
      slot[2] = static_cast<char>('a' + tf);
      slot[3] = static_cast<char>('1' + tr);
    }
  }
  if (before[square(ff, fr)] == code_of(Piece::pawn, WhiteMoved)) {
    if (fr == (WhiteMoved ? 6 : 1)) promocao = kPromotionBonus;
    ppassado = ff != tf && before[square(tf, tr)] == 0 ? kEnPassantBonus : 0;
  } else {
    ppassado = 0;
  }
}

// The mover gains the bonuses, the other side loses the piece on the target.
template <int Ply, bool WhiteMoved>
Material material_after(int tf, int tr) {
  const int taken = tabd[Ply - 1][square(tf, tr)];
  const float bonus = static_cast<float>(promocao + ppassado);
  if (WhiteMoved) return {material_b[Ply - 1] + bonus, material_p[Ply - 1] + taken};
  return {material_b[Ply - 1] - taken, material_p[Ply - 1] + bonus};
}

// The margin filter: true when the balance d after the move lies at or below
// the root balance less the margin, or at or below an ancestor value of the
// engine's plies less the margin while that value is below 110.
template <int Ply>
bool filter_cuts(float d, float margin) {
  if (d <= materialflot0 - margin) return true;
  for (int k = 0; k < Ply; k += 2) {
    if (d <= ply_value[k] - margin && ply_value[k] < kFilterExempt) return true;
  }
  return false;
}

// The vertical filter of the ply: true when it cuts the depth to the ply.
template <int Ply>
bool vertical_filter(float d) {
  constexpr PlyTraits t = kPlyTraits[Ply];
  if constexpr (t.filter == Filter::margin) {
    if (filter_cuts<Ply>(d, t.filter_margin)) return true;
    // The second, marginless filter of a depth-9 search without iterative
    // deepening; it also spares the clock.
    return t.second_filter && DEEP9 != 0 && deep == kDeepeningFrom && filter_cuts<Ply>(d, 0.0f);
  } else {
    for (int k = 0; k < Ply; k += 2) {
      if (t.filter == Filter::strict ? d < ply_value[k] : d <= ply_value[k]) return true;
    }
    return false;
  }
}

// The time check of plies 7, 9 and 11, from two plies past the ply on: at
// that depth a late search goes on two plies shallower (late after a
// thirtieth of a long budget, else after 15 s or a fifth of the budget);
// deeper, where the ply has the second rule, a search late after a third of
// the budget goes on four plies shallower. The clock is read whatever the
// "CPU power level"; fixed depth (CPU 0) never shortens.
template <int Ply>
void time_check() {
  constexpr PlyTraits t = kPlyTraits[Ply];
  constexpr int first = Ply + 2;
  if (deep < first || (deep > first && !t.short_rule)) return;
  const int elapsed = clock_ms() - inicio;
  bool late;
  int lowered;
  if (deep == first) {
    late = tempo > kLongBudget ? elapsed >= tempo / 30
                               : elapsed >= kShortBudgetLimit || elapsed >= tempo / 5;
    lowered = deep - 2;
  } else {
    late = elapsed >= tempo / 3;
    lowered = std::max(deep - 4, t.depth_floor);
  }
  if (late && CPU != 0) deep = lowered;
}

// The board of the ply: the board above with the incoming move played, its
// flags, the side flag and the cleared check and cut flags.
template <int Ply, bool WhiteMoved>
void hand_over(int ff, int fr, int tf, int tr) {
  std::memcpy(tabd[Ply], tabd[Ply - 1], sizeof tabd[Ply]);
  tabd_flags[Ply] = tabd_flags[Ply - 1];
  pp_D[Ply] = 0;
  nd = Ply;
  joga_com_b_deep[Ply] = WhiteMoved ? 1 : 0;
  ply_board_move(Ply, ff, fr, tf, tr);
  XEQUE_MATE[Ply] = 1;
  joga_com_b_deep[Ply] = WhiteMoved ? 0 : 1;
  cut_flag[Ply] = 0;
}

template <int Ply, bool WhiteMoved, class Replies>
void expand(int ff, int fr, int tf, int tr, bool deepening, const Material& m);

// One pass of the node: the bookkeeping of the incoming move, then in the
// full pass the leaf and the memory probe and reservation of plies 4 and 5,
// then the expansion.
template <int Ply, bool WhiteMoved, class Replies>
void pass(int ff, int fr, int tf, int tr, bool deepening, bool& reserved) {
  constexpr PlyTraits t = kPlyTraits[Ply];
  constexpr bool root_white = white_root(Ply, WhiteMoved);
  float& value = ply_value[Ply];
  bookkeeping<Ply, WhiteMoved>(ff, fr, tf, tr);
  const Material m = material_after<Ply, WhiteMoved>(tf, tr);
  if (!deepening) {
    if (deep == Ply - 1 || (!t.built && deep >= Ply - 1)) {
      value = leaf_value<Ply, root_white>(m);
      if constexpr (t.pawn_structure) {
        if (EXTRA_EVAL != 0) {
          root_white ? extra_eval_b() : extra_eval_p();
          value = value + extraeval;
        }
      }
      return;
    }
    if constexpr (t.memory != 0 && !t.probe_at_entry) {
      const MemoryLevel& level = kMemory[t.memory];
      if (deep >= kDeepMemoryFrom && HASHf != 0) {
        level.scan[WhiteMoved]();
        if (*level.hit == 1) return;
      }
    }
    if (deep < Ply) return;
    if constexpr (t.memory != 0 && !t.probe_at_entry) {
      const MemoryLevel& level = kMemory[t.memory];
      *level.reserved = 0;
      if (deep >= kDeepMemoryFrom && HASHf != 0) {
        *level.reserved = 1;
        reserved = true;
        level.build[WhiteMoved]();
      }
    }
  }
  if constexpr (t.built) expand<Ply, WhiteMoved, Replies>(ff, fr, tf, tr, deepening, m);
}

// The materials and start value, the vertical filter and time check (full
// pass) or the lowered depth (iterative-deepening pass), the hand-over, the
// generation and the score of a position without a legal move. `deep` is back
// to its value of entry on return; after an iterative-deepening pass HASHf too.
template <int Ply, bool WhiteMoved, class Replies>
void expand(int ff, int fr, int tf, int tr, bool deepening, const Material& m) {
  constexpr PlyTraits t = kPlyTraits[Ply];
  constexpr bool root_white = white_root(Ply, WhiteMoved);
  float& value = ply_value[Ply];
  material_b[Ply] = m.white;
  material_p[Ply] = m.black;
  value = engine_to_move(Ply) ? -kInfinity : kInfinity;
  const int kept_deep = deep;
  const byte kept_hashf = HASHf;
  if (deepening) {
    deep = deep - kDeepeningCut;
    HASHf = 0;
  } else {
    bool cut = false;
    if constexpr (t.filter != Filter::none) {
      if (VERTICAL_filt != 0) {
        const float d = root_white ? m.white - m.black : m.black - m.white;
        cut = vertical_filter<Ply>(d);
        if (cut) deep = Ply;
      }
    }
    if constexpr (t.time_check) {
      if (!cut) time_check<Ply>();
    }
  }
  hand_over<Ply, WhiteMoved>(ff, fr, tf, tr);
  Replies::template run<Ply, !WhiteMoved>();
  if (X_D[Ply] != 0 && nd == Ply) value = XEQUE_MATE[Ply] != 0 ? mate_value(Ply) : 0.0f;
  deep = kept_deep;
  if (deepening) HASHf = kept_hashf;
}

// A value that settles the node after its iterative-deepening pass: a mate
// against the side to move at the ply.
template <int Ply>
bool settled(float v) {
  return engine_to_move(Ply) ? v <= -kMateUnit : v >= kMateUnit;
}

template <int Ply, bool WhiteMoved, class Replies>
void node(int ff, int fr, int tf, int tr) {
  static_assert(Ply >= kFirstPly && Ply <= kLastPly);
  constexpr PlyTraits t = kPlyTraits[Ply];
  float& value = ply_value[Ply];
  bool reserved = false;
  if constexpr (t.repetition) {
    if (deep < Ply - 1) return;
    verifica_empate();
    if (pempate != 0) {
      value = static_cast<float>(emp);
      return;
    }
  }
  if constexpr (t.probe_at_entry) {
    const MemoryLevel& level = kMemory[t.memory];
    *level.hit = 0;
    if (deep < Ply - 1) return;
    if (HASHf != 0) {
      level.scan[WhiteMoved]();
      if (*level.hit == 1) return;
      level.build[WhiteMoved]();
      reserved = true;
    }
  } else if constexpr (t.memory != 0) {
    *kMemory[t.memory].hit = 0;
  }
  bool full = true;
  if constexpr (t.deepening) {
    if (deep >= kDeepeningFrom && DEEP9 == 0) {
      pass<Ply, WhiteMoved, Replies>(ff, fr, tf, tr, true, reserved);
      full = !settled<Ply>(value);
    }
  }
  if (full) pass<Ply, WhiteMoved, Replies>(ff, fr, tf, tr, false, reserved);
  if constexpr (t.memory != 0) {
    if (reserved && HASHf != 0) kMemory[t.memory].store[WhiteMoved]();
  }
}

}  // namespace engine16::plies
