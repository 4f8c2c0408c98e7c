// The ply node of plies 2 to 9 of both chains, written once. A node values
// the position after the move into its ply (the incoming move, already played
// on the trial board tab2 by the caller): by the repetition rule (ply 2), by a
// memory table (plies 3, 4, 5), as a leaf when the depth ends at it, or by
// handing the board down to its ply and generating the replies, whose values
// the move step folds into the node's ply value. What differs from ply to ply
// is data: the trait table below.
//
// Template parameters: the ply, the colour of the incoming move (the node's
// letter: deep_bN after a White move, deep_pN after a Black one) and the
// generation of the replies, which the unit tests replace by stubs.
#pragma once

#include <cstring>

#include "board/board.hpp"
#include "plies/ply1.hpp"
#include "uci/input_line.hpp"
#include "uci/uci.hpp"

namespace engine16::plies {

// What a ply has beyond the common steps.
struct PlyTraits {
  int memory;            // memory table level (3, 4, 5), 0 for none
  bool probe_at_entry;   // the table is probed before anything else, at every depth
                         // (ply 3); otherwise after the leaf test, only above depth 7
  bool repetition;       // the position after the move is first tested against the game history
  bool deepening;        // an iterative-deepening pass four plies shallower at depth 9 and more
  float filter_margin;   // vertical filter margin; 0 for no filter
  bool time_check;       // the remaining depth is shortened when the search is late
  bool pawn_structure;   // the leaf adds the pawn-structure term
  bool pv_slot;          // the incoming move is written into the principal-variation text
  bool built;            // the ply expands; a ply not yet built always scores its leaf
};

// Plies 0 and 1 are not served by this template.
inline constexpr PlyTraits kPlyTraits[10] = {
    {},
    {},
    /* 2 */ {0, false, true, true, 0.0f, false, false, true, true},
    /* 3 */ {3, true, false, true, 100.0f, false, false, true, true},
    /* 4 */ {4, false, false, false, 0.0f, false, true, true, true},
    /* 5 */ {5, false, false, false, 50.0f, false, false, true, true},
    /* 6 */ {0, false, false, false, 0.0f, false, true, true, true},
    /* 7 */ {0, false, false, false, 25.0f, true, false, true, true},
    /* 8 */ {0, false, false, false, 0.0f, false, true, true, true},
    // Ply 9 is reached at depth 8 and more. Its search is not built yet: it
    // scores its leaf at every such depth.
    /* 9 */ {0, false, false, false, 0.0f, false, false, false, false},
};

inline constexpr int kFirstPly = 2;
inline constexpr int kLastPly = 9;

// Depth of the iterative-deepening pass: so many plies shallower, from depth 9 on.
inline constexpr int kDeepeningCut = 4;
inline constexpr int kDeepeningFrom = 9;
// The memory tables of plies 4 and 5 serve depths above 7 only.
inline constexpr int kDeepMemoryFrom = 8;
// An ancestor value from which the vertical filter no longer compares.
inline constexpr float kFilterExempt = 110.0f;
// The ply-7 time check.
inline constexpr int kLongBudget = 600000;  // ms: above it a depth-9 search is late at 1/30 of the budget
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

// The vertical filter: true when the balance d after the move lies at or
// below the root balance less the margin, or at or below an ancestor value of
// the engine's plies less the margin while that value is below 110.
template <int Ply>
bool filter_cuts(float d, float margin) {
  if (d <= materialflot0 - margin) return true;
  for (int k = 0; k < Ply; k += 2) {
    if (d <= ply_value[k] - margin && ply_value[k] < kFilterExempt) return true;
  }
  return false;
}

// The ply-7 time check: a late search at depth 9 goes on at depth 7, a
// deeper one four plies shallower, unless the depth is fixed.
inline void time_check() {
  if (deep < kDeepeningFrom) return;
  const int elapsed = clock_ms() - inicio;
  bool late;
  if (deep == kDeepeningFrom) {
    late = tempo > kLongBudget ? elapsed >= tempo / 30
                               : elapsed >= kShortBudgetLimit || elapsed >= tempo / 5;
  } else {
    late = elapsed >= tempo / 3;
  }
  if (late && CPU != 0) deep = deep == kDeepeningFrom ? deep - 2 : deep - 4;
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
    if constexpr (t.filter_margin > 0.0f) {
      if (VERTICAL_filt != 0) {
        const float d = root_white ? m.white - m.black : m.black - m.white;
        if (filter_cuts<Ply>(d, t.filter_margin)) {
          deep = Ply;
        } else if (t.time_check && DEEP9 != 0 && deep == kDeepeningFrom && filter_cuts<Ply>(d, 0.0f)) {
          // The second, marginless filter of a depth-9 search without
          // iterative deepening; it also spares the clock.
          deep = Ply;
        }
      }
    }
    if constexpr (t.time_check) time_check();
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
