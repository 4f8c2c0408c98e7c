// Search preparation: the positional tables, material and piece counts, the
// opening book, the deep-memory clear, and answers without a legal move.
#include <algorithm>
#include <cstring>

#include "root/root_analysers.hpp"
#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using uci_fixture::FeedInput;
using uci_fixture::output_of;
using uci_fixture::setup;
using uci_fixture::sq;

// Rank 8 first, files a to h, as the tables are written out.
using Printed = std::array<std::array<int, 8>, 8>;

// The engine tables index a square as file * 8 + rank, counting ranks from 0 at rank 1, while the
// printed grid starts at rank 8. So row 0, file e reads table[4 * 8 + 7] = table[39], which is e8.
void expect_table(const int* table, const Printed& printed, const char* name) {
  for (int row = 0; row < 8; ++row)
    for (int f = 0; f < 8; ++f)
      EXPECT_EQ(table[f * 8 + (7 - row)], printed[row][f]) << name << " " << char('a' + f) << 8 - row;
}

TEST(PositionalTables, WhiteTablesAsSpecifiedAndBlackMirrored) {
  // Both colours are filled because the loop at the end compares every Black table with its White
  // one.
  fill_positional_tables(true);
  fill_positional_tables(false);
  expect_table(posix_b_peao_inici,
               {{{0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 1, 1, 1, 1, 1, 0},
                 {0, 0, 1, 2, 3, 2, 1, 0},
                 {0, 0, 1, 3, 5, 3, 1, 0},
                 {0, 0, 1, 2, 3, 2, 1, 0},
                 {0, 0, 1, 1, 1, 1, 1, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0}}},
               "pawn opening");
  expect_table(posix_b_cavalo,
               {{{0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 1, 1, 1, 1, 1, 0},
                 {0, 0, 1, 2, 3, 2, 1, 0},
                 {0, 0, 1, 3, 5, 3, 1, 0},
                 {0, 0, 1, 2, 3, 2, 1, 0},
                 {0, 0, 1, 1, 1, 1, 1, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0}}},
               "knight");
  expect_table(posix_b_reifinal,
               {{{14, 18, 22, 26, 27, 26, 22, 18},
                 {18, 25, 33, 41, 45, 41, 33, 25},
                 {22, 33, 50, 71, 83, 71, 50, 33},
                 {26, 41, 71, 125, 166, 125, 71, 41},
                 {27, 45, 83, 166, 250, 166, 83, 45},
                 {26, 41, 71, 125, 166, 125, 71, 41},
                 {22, 33, 50, 71, 83, 71, 50, 33},
                 {18, 25, 33, 41, 45, 41, 33, 25}}},
               "king");
  // The middle-game pawn table depends only on the rank s % 8. For example s = 14 is b7, rank
  // index 6, so it expects 12.
  const int middle_by_rank[8] = {0, 0, 0, 1, 2, 5, 12, 25};
  for (int s = 0; s < 64; ++s) {
    EXPECT_EQ(posix_b_peao_medio[s], middle_by_rank[s % 8]) << s;
    EXPECT_EQ(posix_b_torre[s], 0);
  }
  EXPECT_EQ(posix_b_bispo[sq("d5")], 5);
  EXPECT_EQ(posix_b_bispo[sq("c4")], 2);
  EXPECT_EQ(posix_b_dama[sq("e6")], 5);
  EXPECT_EQ(posix_b_dama[sq("e8")], 1);
  EXPECT_EQ(posix_b_dama[sq("e3")], 0);
  const std::pair<const int*, const int*> pairs[] = {
      {posix_b_peao_inici, posix_p_peao_inici}, {posix_b_peao_medio, posix_p_peao_medio},
      {posix_b_cavalo, posix_p_cavalo},         {posix_b_bispo, posix_p_bispo},
      {posix_b_torre, posix_p_torre},           {posix_b_dama, posix_p_dama},
      {posix_b_reifinal, posix_p_reifinal}};
  // Black's table is White's flipped by rank on the same file. For example black[4 * 8 + 3] (e4)
  // must equal white[4 * 8 + 4] (e5).
  for (const auto& [white, black] : pairs)
    for (int f = 0; f < 8; ++f)
      for (int r = 0; r < 8; ++r) EXPECT_EQ(black[f * 8 + r], white[f * 8 + 7 - r]);
}

TEST(PositionalTables, FirstMoveWritesOnlyThePawnAndKnightTablesOfItsColour) {
  // The -4 fill marks the cells, so any cell the call writes shows up as changed.
  std::fill(std::begin(posix_b_bispo), std::end(posix_b_bispo), -4);
  std::fill(std::begin(posix_p_cavalo), std::end(posix_p_cavalo), -4);
  std::fill(std::begin(posix_b_cavalo), std::end(posix_b_cavalo), -4);
  fill_first_move_tables(true);
  EXPECT_EQ(posix_b_cavalo[sq("e5")], 5);
  EXPECT_EQ(posix_b_peao_inici[sq("e4")], 5);
  EXPECT_EQ(posix_b_bispo[sq("d5")], -4);
  // Only White's tables were asked for, so Black's knight table keeps the mark.
  EXPECT_EQ(posix_p_cavalo[sq("e4")], -4);
}

TEST(MaterialCount, SumsAndCounts) {
  fixture::start_position(tab);
  MaterialCount count = count_material();
  // Each side starts at 510. The counts of 15 leave out the king, while the non-pawn counts of 8
  // include it.
  EXPECT_EQ(materialba, 510.0f);
  EXPECT_EQ(materialpa, 510.0f);
  EXPECT_EQ(npecasb, 15);
  EXPECT_EQ(npecasp, 15);
  EXPECT_EQ(count.nonpawn_white, 8);
  EXPECT_EQ(count.nonpawn_black, 8);

  setup(tab, "Ke1 ke8 pa7 pb6");
  count = count_material();
  // A lone king gives 110, and two pawns add 20 for Black. npecasb is 0 with only the king on the
  // board, yet nonpawn_white is 1.
  EXPECT_EQ(materialba, 110.0f);
  EXPECT_EQ(materialpa, 130.0f);
  EXPECT_EQ(npecasb, 0);
  EXPECT_EQ(npecasp, 2);
  EXPECT_EQ(count.nonpawn_white, 1);
  EXPECT_EQ(count.nonpawn_black, 1);
}

class SearchPreparation : public testing::Test {
 protected:
  // Options and these two globals are reset on both sides of each test, so a setting made here
  // never reaches the next test.
  void SetUp() override {
    uci_fixture::reset_options();
    joga_c_ob = joga_c_fen = 0;
  }
  void TearDown() override { uci_fixture::reset_options(); }
};

TEST_F(SearchPreparation, BookHitAnswersAloneAndLeavesTheBoard) {
  in = "position startpos moves e2e4 e7e5";
  EXPECT_TRUE(setup_move_list());
  signed char before[64];
  std::memcpy(before, tab, 64);
  FeedInput input("isready\n");
  Outcome outcome{};
  const auto out = output_of([&] { outcome = search_position(true); });
  EXPECT_EQ(outcome, Outcome::kAnswered);
  // The book answer is printed on its own, with no readyok and no search output before it.
  EXPECT_EQ(out, std::vector<std::string>{"bestmove d1f3"});
  EXPECT_EQ(std::memcmp(before, tab, 64), 0);
  EXPECT_EQ(input.rest(), "isready\n");  // no wait for the go line
}

TEST_F(SearchPreparation, QuitWhileWaitingEndsWithoutAnAnswer) {
  in = "position startpos moves e2e4 e7e5 g1f3";
  EXPECT_FALSE(setup_move_list());
  FeedInput input("isready\nquit\n");
  Outcome outcome{};
  const auto out = output_of([&] { outcome = search_position(false); });
  EXPECT_EQ(outcome, Outcome::kExit);
  // The ready line is answered while the engine waits; quit then ends it before any go line.
  EXPECT_EQ(out, std::vector<std::string>{"readyok"});
  EXPECT_EQ(joga_com_b, 0);
  EXPECT_EQ(materialflot0, 0.0f);
  // The engine plays Black, so only Black's first-move tables are filled before the wait. Their
  // knight value on e4 is 5, like White's on e5.
  EXPECT_EQ(posix_p_cavalo[sq("e4")], 5);
}

TEST_F(SearchPreparation, NoLegalMoveAnswersNullMoveAndPlaysNothing) {
  CPU = 0;  // fixed deep: no wait
  deepp = 1;
  const char* mated_or_stalemated[] = {
      "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",  // White is mated
      "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",                                 // Black is stalemated
      "k7/1Q6/1K6/8/8/8/8/8 b - - 0 1",                                 // Black is mated
  };
  for (const char* fen : mated_or_stalemated) {
    in = std::string("position fen ") + fen;
    bool white = false;
    ASSERT_TRUE(setup_fen(white));
    a = 1, b = 2, c = 3, d = 4;  // a stale move that must not be played
    signed char before[64];
    std::memcpy(before, tab, 64);
    FeedInput input("isready\n");
    // Each position is searched for the side to move that setup_fen reported.
    const auto out = output_of([&] { search_position(white); });
    EXPECT_EQ(out, std::vector<std::string>{"bestmove 0000"}) << fen;
    // The board must match the copy, which shows the stale move set above was not played.
    EXPECT_EQ(std::memcmp(before, tab, 64), 0) << fen;
    EXPECT_EQ(input.rest(), "isready\n");
  }
}

TEST_F(SearchPreparation, PresetsAndTheChainClear) {
  CPU = 0;
  deepp = 0;
  EXTRA_EVALL = 0;
  Positive_filterp = 1;
  Negative_filterp = 3;
  // Both chains start at 9, so the test can see which one the search clears.
  hashtable3p[0][0] = 9;
  hashtable3b[0][0] = 9;
  in = "position fen 4k3/8/8/8/8/8/8/4K2R b K - 0 1";
  bool white = true;
  ASSERT_TRUE(setup_fen(white));
  ASSERT_FALSE(white);
  output_of([&] { search_position(white); });
  // After a search as Black only Black's chain is reset to 1, and White's keeps the 9.
  EXPECT_EQ(hashtable3p[0][0], 1);  // the engine Black's chain
  EXPECT_EQ(hashtable3b[0][0], 9);
  EXPECT_EQ(tempo, 300000);
  EXPECT_EQ(EXTRA_EVAL, 0);
  EXPECT_EQ(Positive_filter, 1);
  EXPECT_EQ(Negative_filter, 3);
  EXPECT_EQ(DEEP9, 0);
  // The balance is taken from the engine's side: Black's lone king, 110, minus White's king and
  // rook, 160.
  EXPECT_EQ(materialflot0, 110.0f - 160.0f);
  // The saved copy of the deepest threshold equals the working one after preparation.
  EXPECT_EQ(MAXcutt13, MAXcut13);
}

}  // namespace
}  // namespace engine16
