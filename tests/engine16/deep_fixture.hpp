// A ply of the search below ply 1, set up for the members of plies 2 and
// deeper, with a stub in place of the next ply's node: the stub records the
// moves it is called with (and the trial board each saw) and leaves a chosen
// value as the child value.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "board_fixture.hpp"
#include "expanders/generation.hpp"

namespace engine16::deep_fixture {

using fixture::setup;
using fixture::sq;

inline std::string move_text(int ff, int fr, int tf, int tr) {
  return {static_cast<char>('a' + ff), static_cast<char>('1' + fr), static_cast<char>('a' + tf),
          static_cast<char>('1' + tr)};
}

struct Recorded {
  std::vector<std::string> moves;                  // in call order
  std::vector<std::array<signed char, 64>> boards;  // tab2 as each call found it
  std::map<std::string, float> values;             // child value per move
  float default_value = 0.0f;                      // for every other move
};
inline Recorded recorded;

// The child of a move of ply N.
template <int N>
struct StubChild {
  static void call(int ff, int fr, int tf, int tr) {
    const std::string m = move_text(ff, fr, tf, tr);
    recorded.moves.push_back(m);
    std::array<signed char, 64> board;
    std::memcpy(board.data(), tab2, 64);
    recorded.boards.push_back(board);
    const auto it = recorded.values.find(m);
    ply_value[N + 1] = it == recorded.values.end() ? recorded.default_value : it->second;
  }
};

inline std::string calls() {
  std::string out;
  for (const std::string& m : recorded.moves) out += (out.empty() ? "" : " ") + m;
  return out;
}

inline Move as_move(std::string_view text) {
  return Move{text[0] - 'a', text[1] - '1', text[2] - 'a', text[3] - '1'};
}
// The slots hold a quiet move from-square first, a capture target first.
inline void store_quiet(int ply, std::string_view text) { stored_quiet[ply] = as_move(text); }
inline void store_capture(int ply, std::string_view text) {
  const Move m = as_move(text);
  stored_capture[ply] = Move{m.cc, m.dd, m.aa, m.bb};
}
inline std::string slot_text(const Move& m) {
  return m.aa < 0 ? "none" : move_text(m.aa, m.bb, m.cc, m.dd);
}
inline std::string quiet_cut(int ply) { return slot_text(stored_quiet[ply]); }
// As a move: source square first.
inline std::string capture_cut(int ply) {
  const Move& m = stored_capture[ply];
  return m.aa < 0 ? "none" : move_text(m.cc, m.dd, m.aa, m.bb);
}

// Ply values that no child value between -16000 and 16000 reaches: the root
// side's values at the bottom, the other side's at the top, thresholds out of
// reach. Ply N itself starts where its node starts it.
inline void neutral_values() {
  for (int k = 0; k <= 14; ++k) ply_value[k] = k % 2 == 0 ? -16500.0f : 16500.0f;
  for (int k = 0; k <= 13; ++k) MAXcut_deep[k] = 20000.0f;
}

// Ply N with `white_to_move` to move on the pieces given; no stored moves, no
// cut, no value yet, depth 9 (no last-ply rule at plies 7 and below).
inline void ply_position(int ply, std::string_view pieces, bool white_to_move) {
  setup(tabd[ply], pieces);
  tabd_flags[ply] = CastlingFlags{};
  joga_com_b_deep[ply] = white_to_move ? 1 : 0;
  neutral_values();
  X_D[ply] = 1;
  XEQUE_MATE[ply] = 1;
  cut_flag[ply] = 0;
  stored_quiet[ply] = Move{-1, -1, -1, -1};
  stored_capture[ply] = Move{-1, -1, -1, -1};
  nodes = 0;
  deep = 9;
  recorded = Recorded{};
}

// Saves the per-ply search state a test changes and puts it back afterwards,
// so that the tests of other subsystems in this process see it unchanged.
class DeepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(saved_values_, ply_value, sizeof saved_values_);
    std::memcpy(saved_thresholds_, MAXcut_deep, sizeof saved_thresholds_);
    std::memcpy(saved_quiet_, stored_quiet, sizeof saved_quiet_);
    std::memcpy(saved_captures_, stored_capture, sizeof saved_captures_);
    std::memcpy(saved_flags_, cut_flag, sizeof saved_flags_);
    fixture::reset_board_globals();
  }
  void TearDown() override {
    std::memcpy(ply_value, saved_values_, sizeof saved_values_);
    std::memcpy(MAXcut_deep, saved_thresholds_, sizeof saved_thresholds_);
    std::memcpy(stored_quiet, saved_quiet_, sizeof saved_quiet_);
    std::memcpy(stored_capture, saved_captures_, sizeof saved_captures_);
    std::memcpy(cut_flag, saved_flags_, sizeof saved_flags_);
    nodes = 0;
    recorded = Recorded{};
    fixture::restore_start_values();
  }

 private:
  float saved_values_[sizeof ply_value / sizeof ply_value[0]];
  float saved_thresholds_[sizeof MAXcut_deep / sizeof MAXcut_deep[0]];
  Move saved_quiet_[sizeof stored_quiet / sizeof stored_quiet[0]];
  Move saved_captures_[sizeof stored_capture / sizeof stored_capture[0]];
  byte saved_flags_[sizeof cut_flag / sizeof cut_flag[0]];
};

// Calls check(std::integral_constant<int, N>) for every ply N from 2 to 13,
// for the checks that compare the plies' rules.
template <class Check>
void for_each_ply(Check&& check) {
  [&]<int... K>(std::integer_sequence<int, K...>) {
    (check(std::integral_constant<int, K + 2>{}), ...);
  }(std::make_integer_sequence<int, 12>{});
}

// (file, rank) of a square name, for calling a member.
template <class Member>
void on(Member member, std::string_view square) {
  member(sq(square) / 8, sq(square) % 8);
}

}  // namespace engine16::deep_fixture
