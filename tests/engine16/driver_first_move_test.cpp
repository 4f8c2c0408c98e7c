// First-move answers: the built-in replies, the start values of a first-move
// search, and the sweep over the quiet pawn and knight moves.
#include <algorithm>
#include <regex>

#include "plies/ply1.hpp"
#include "root/root_analysers.hpp"
#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using uci_fixture::output_of;
using uci_fixture::recorded_calls;
using uci_fixture::sq;

class FirstMove : public uci_fixture::RecordingAnalysers {
 protected:
  void SetUp() override {
    RecordingAnalysers::SetUp();
    // reset_state runs after the base SetUp, so every value that expect_first_move_values checks
    // starts away from its expected value. A handler that skips one of the settings then fails the
    // check.
    reset_state();
  }
  // Values that every first move sets, at other values.
  void reset_state() {
    uci_fixture::reset_options();
    // tempo 1, E 5 and the three flags set to 1 each differ from what a first move leaves: 180000,
    // -10000000 and 0.
    tempo = 1;
    EXTRA_EVAL = 0;
    DEEP9 = 1;
    E = 5.0f;
    SCAN1 = BUIL1D = 1;
    SCANT = 0;
    joga_c_ob = joga_c_fen = 1;
    std::fill(std::begin(MAXcutt_deep), std::end(MAXcutt_deep), 0.0f);
    // Both tables start at 9, so the check can tell that only the engine colour's entry becomes 1
    // while the other stays 9.
    hashtable3b[0][0] = hashtable3p[0][0] = 9;
    // Zeroed here and expected to be all ones afterwards, so the first move must fill all 64 cells
    // of tabr1[0].
    std::memset(tabr1[0], 0, 64);
  }
  void TearDown() override {
    uci_fixture::reset_options();
    RecordingAnalysers::TearDown();
  }

  // `white` is the colour the engine plays. It selects joga_com_b, which of hashtable3b and
  // hashtable3p becomes 1, and whether e4 or e5 gets the pawn start value 5.
  void expect_first_move_values(bool white) {
    EXPECT_EQ(tempo, 180000);
    EXPECT_EQ(EXTRA_EVAL, 1);
    EXPECT_EQ(DEEP9, 0);
    EXPECT_EQ(E, -10000000.0f);
    EXPECT_EQ(materialba, 520.0f);
    EXPECT_EQ(materialpa, 520.0f);
    EXPECT_EQ(materialflot0, 0.0f);
    // Only the sum is checked, not how the 30 pieces are split between the colours.
    EXPECT_EQ(npecasb + npecasp, 30);
    EXPECT_EQ(joga_com_b, white ? 1 : 0);
    EXPECT_EQ(std::make_tuple(SCAN1, SCANT, BUIL1D), std::make_tuple(0, 1, 0));
    EXPECT_EQ(joga_c_ob + joga_c_fen, 0);
    EXPECT_EQ(MAXcutt, 14300.0f);
    EXPECT_EQ(MAXcutt12, 1100.0f);
    EXPECT_EQ(MAXcutt13, 1100.0f);
    EXPECT_EQ(MAXcut7, 6600.0f);
    EXPECT_EQ(nb, 1);
    EXPECT_TRUE(std::all_of(tabr1[0], tabr1[0] + 64, [](signed char x) { return x == 1; }));
    EXPECT_EQ((white ? hashtable3b : hashtable3p)[0][0], 1);
    EXPECT_EQ((white ? hashtable3p : hashtable3b)[0][0], 9);
    if (white) EXPECT_EQ(posix_b_peao_inici[sq("e4")], 5);
    else EXPECT_EQ(posix_p_peao_inici[sq("e5")], 5);
  }
};

TEST_F(FirstMove, StartPositionWithOwnBookPlaysE2E4Alone) {
  in = "position startpos";
  std::vector<std::string> out;
  Outcome outcome{};
  out = output_of([&] { outcome = start_position_handler(); });
  EXPECT_EQ(outcome, Outcome::kAnswered);
  EXPECT_EQ(out, std::vector<std::string>{"bestmove e2e4"});
  // No analyser was called: the built-in reply bypasses the search.
  EXPECT_TRUE(recorded_calls.empty());
  signed char start[64];
  fixture::start_position(start);
  EXPECT_EQ(std::memcmp(tab, start, 64), 0);  // the reply is not played
  expect_first_move_values(true);
}

TEST_F(FirstMove, OneMoveRepliesByTheWholeLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"position startpos moves d2d4", "bestmove d7d5"}, {"position startpos moves g1f3", "bestmove d7d5"},
      {"position startpos moves e2e4", "bestmove e7e5"}, {"position startpos moves c2c4", "bestmove e7e5"},
      {"position startpos moves b1c3", "bestmove e7e5"}};
  for (const auto& [line, reply] : cases) {
    // Each case runs a full handler that overwrites these values, so they are reset before every
    // line.
    reset_state();
    in = line;
    const auto out = output_of(one_move_handler);
    EXPECT_EQ(out, std::vector<std::string>{reply}) << line;
    // White's move is played and not stored; the cursors moved on by five.
    const std::string move = std::string(line).substr(24);
    // Moves from the b- or g-file are knight moves here (b1c3, g1f3); all the others are pawn
    // moves.
    EXPECT_EQ(tab[sq(move.substr(2, 2))], move[0] == 'g' || move[0] == 'b' ? kCavalo : kPeao) << line;
    EXPECT_EQ(tab[sq(move.substr(0, 2))], 0) << line;
    EXPECT_EQ(std::make_tuple(o, p, q, r), std::make_tuple(29, 30, 31, 32));
    EXPECT_EQ(peca, 0);
    expect_first_move_values(false);
  }
}

TEST_F(FirstMove, WithoutOwnBookOneSweepOverQuietPawnAndKnightMoves) {
  OwnBook = 0;
  EXTRA_EVALL = 0;
  in = "position startpos";
  const auto out = output_of(start_position_handler);
  EXPECT_EQ(out, std::vector<std::string>{"bestmove 0000"});  // the recording analysers value no move
  // Ten root entries (eight pawns, two knights) at each of 201 values gives 2010 calls.
  ASSERT_EQ(recorded_calls.size(), 201u * 10);
  // At every value: the eight pawns a2..h2, then the knights b1 and g1.
  for (int k = 0; k < 10; ++k) {
    const auto& call = recorded_calls[k];
    EXPECT_EQ(call.entry(), (RootEntry{0, 0, k < 8 ? Piece::pawn : Piece::knight})) << k;
    // The sweep's first value is 100, so the first ten calls all carry it.
    EXPECT_EQ(call.ataque, 100);
  }
  // Files count from 0, so 1 and 6 are the b- and g-knights.
  EXPECT_EQ(recorded_calls[8].file, 1);
  EXPECT_EQ(recorded_calls[9].file, 6);
  // EXTRA_EVAL ends at 1 even though EXTRA_EVALL was cleared.
  EXPECT_EQ(EXTRA_EVAL, 1);
}

TEST_F(FirstMove, SweepAnswerPlaysTheChosenMove) {
  OwnBook = 0;
  // The knight analyser on g8 values its move g8f6 at strategy value 10.
  uci_fixture::on_analyser_call = [](const uci_fixture::AnalyserCall& call) {
    // The E < 3 guard means only the first matching call records the move. Files and ranks count
    // from 0, so (6,7) to (5,5) is g8 to f6.
    if (call.entry().piece == Piece::knight && call.file == 6 && call.ataque == 10 && E < 3.0f) {
      E = 3.0f;
      a = 6, b = 7, c = 5, d = 5;
    }
  };
  in = "position startpos moves e2e4";
  const auto out = output_of(one_move_handler);
  ASSERT_EQ(out.size(), 2u);
  // The score may be negative; depth and node counts are not pinned, only the principal variation.
  EXPECT_TRUE(std::regex_match(out[0], std::regex("info score cp -?\\d+ depth \\d+ nodes \\d+ pv g8f6"))) << out[0];
  EXPECT_EQ(out[1], "bestmove g8f6");
  // Unlike the book reply, the chosen move is played on tab.
  EXPECT_EQ(tab[sq("f6")], -kCavalo);
  EXPECT_EQ(tab[sq("g8")], 0);
}

}  // namespace
}  // namespace engine16
