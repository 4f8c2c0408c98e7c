// Position handlers: the common reset, the replay of a move list with the game
// history, malformed move lists, promotions, the first-move answers, the
// opening book and the search of a move-list position.
#include <cstring>
#include <string>
#include <vector>

#include "driver_fixture.hpp"

namespace engine11 {
namespace {

using driver_fixture::AnalyserCall;
using driver_fixture::FeedInput;
using driver_fixture::on_analyser_call;
using driver_fixture::output_of;
using driver_fixture::recorded_calls;
using driver_fixture::reset_options;
using driver_fixture::sq;

using Board = std::vector<signed char>;
// Copying the 64 squares of the global board into a vector lets EXPECT_EQ compare whole boards and
// keeps a snapshot after the next replay overwrites tab.
Board board_of_tab() { return Board(tab, tab + 64); }
Board board_of(const signed char* bd) { return Board(bd, bd + 64); }

// Builds the move-list line from the first count moves, so count 0 gives the bare prefix; count
// must not exceed moves.size().
std::string line_of(const std::vector<std::string>& moves, std::size_t count) {
  std::string line = "position startpos moves";
  for (std::size_t i = 0; i < count; ++i) line += " " + moves[i];
  return line;
}

// Replays the line as the move-list handler does; true when the engine plays White.
bool replay(const std::string& line) {
  in = line;
  // The reset comes first, as in the handler: replay_moves plays from whatever tab holds, reading
  // the list from the global in.
  reset_position();
  return replay_moves();
}

// Knights out and back: a list of any length whose positions repeat every
// four half-moves.
std::vector<std::string> knight_shuffle(std::size_t count) {
  // After the four half-moves g1f3 g8f6 f3g1 f6g8, both knights are home again, so any length can
  // be replayed without leaving the start position for long.
  const char* cycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  std::vector<std::string> moves;
  for (std::size_t i = 0; i < count; ++i) moves.push_back(cycle[i % 4]);
  return moves;
}

// Each test gets the recording analysers, the plain root sweep and the option start values from
// the base fixture's SetUp, restored in TearDown.
class Positions : public driver_fixture::RecordingAnalysers {};

TEST_F(Positions, HistoryOfTwentyFiveMoves) {
  std::vector<std::string> moves = {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "d2d3", "f8c5", "c2c3",
                                    "d7d6", "b1d2", "a7a6", "a2a4", "c8g4", "h2h3", "g4h5", "d1b3", "d8d7",
                                    "b3b7", "a8b8", "b7a6", "b8b2", "c1b2", "h5f3", "d2f3"};
  // Sized 26 so that after[k] is the board after k half-moves; index 0 stays unused.
  std::vector<Board> after(26);
  for (std::size_t k = 1; k <= 25; ++k) {
    replay(line_of(moves, k));
    EXPECT_EQ(nb, static_cast<int>(k));
    after[k] = board_of_tab();
  }
  EXPECT_FALSE(replay(line_of(moves, 25)));  // 25 moves: Black to move
  // The history keeps 20 slots and wraps: move k lands in slot (k - 1) % 20 + 1. So moves 21 to 25
  // overwrite slots 1 to 5, while slots 6 to 20 still hold moves 6 to 20.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(board_of(tabr[k]), after[20 + k]) << "slot " << k;
  for (int k = 6; k <= 20; ++k) EXPECT_EQ(board_of(tabr[k]), after[k]) << "slot " << k;
}

// The 430 half-moves are the 420-move knight shuffle, then e2e4 as move 421, then nine Black pawn
// moves.
TEST_F(Positions, HistoryStopsAfterMove420AndIsClearedByTheNextLine) {
  std::vector<std::string> moves = knight_shuffle(420);
  moves.push_back("e2e4");  // move 421 changes the position
  for (int i = 0; i < 9; ++i) moves.push_back(i % 2 == 0 ? "e7e6" : "e6e7");
  std::vector<Board> expected(21);
  replay(line_of(moves, 401));
  const Board after401 = board_of_tab();
  EXPECT_TRUE(replay(line_of(moves, 430)));
  EXPECT_EQ(nb, 430);
  // Under the wrapping rule, move 421 would go to slot 1 and, being e2e4, would change it; the
  // slot still holding the board after move 401 shows that recording stopped after move 420.
  EXPECT_EQ(board_of(tabr1), after401);
  // The moves after 420 are still played on the board; only their recording stops.
  EXPECT_NE(tab[sq("e4")], 0);

  // A new game: no slot keeps a position of the earlier one.
  replay("position startpos moves e2e4 e7e5");
  const Board empty(64, 0);
  // The two-move line fills only slots 1 and 2, so slots 3 to 20 being zero shows the earlier
  // game's slots were cleared rather than overwritten.
  for (int k = 3; k <= 20; ++k) EXPECT_EQ(board_of(tabr[k]), empty) << "slot " << k;
  EXPECT_NE(board_of(tabr2), empty);
}

TEST_F(Positions, MalformedListsEndAtTheLastCompleteMove) {
  struct ListCase {
    std::string line;
    int moves_played;
  };
  // A double blank, a tab or a broken square ends the list at the last complete move; a trailing
  // blank or a lone letter does not lose moves; a double blank right after "moves" gives no move
  // at all.
  const ListCase cases[] = {
      {"position startpos moves e2e4 e7e5 ", 2},      {"position startpos moves e2e4 e7e5  ", 2},
      {"position startpos moves e2e4  e7e5", 1},      {"position startpos moves e2e4 e7e", 1},
      {"position startpos moves e2e4 e7e5 g", 2},     {"position startpos moves e2e4 e7e5\tg1f3", 2},
      {"position startpos moves  e2e4 e7e5", 0},      {"position startpos moves e2e4 e7e5 g1f3", 3},
      {"position startpos moves e2e4 e7 5 g1f3", 1},
  };
  for (const ListCase& c : cases) {
    const bool white = replay(c.line);
    EXPECT_EQ(nb, c.moves_played) << '"' << c.line << '"';
    // The returned side is White exactly when an even number of half-moves was played.
    EXPECT_EQ(white, c.moves_played % 2 == 0) << c.line;
  }
  // The board holds exactly the complete moves.
  replay("position startpos moves e2e4  e7e5");
  // Only e2e4 was played: the e7 pawn is still in place.
  EXPECT_EQ(tab[sq("e4")], kPeao);
  EXPECT_EQ(tab[sq("e7")], -kPeao);
  replay("position startpos moves  e2e4");
  EXPECT_EQ(tab[sq("e2")], kPeao);
}

TEST_F(Positions, PromotionLetters) {
  // These eight half-moves bring a White pawn to b7, so the ninth move, b7a8, captures the rook
  // and promotes on a8.
  const std::string head = "position startpos moves a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 ";
  struct PromotionCase {
    std::string last;
    int piece;
    int moves_played;
  };
  const PromotionCase cases[] = {
      {"b7a8q", kDama, 9},   {"b7a8n", kCavalo, 9}, {"b7a8r", kTorre, 9}, {"b7a8b", kBispo, 9},
      {"b7a8", kDama, 9},    // no letter: a queen
      {"b7a8Q", kDama, 9},   // an unknown letter ends the list after the move, promoted to a queen
      {"b7a8n g8f6", kCavalo, 10},
  };
  for (const PromotionCase& c : cases) {
    replay(head + c.last);
    EXPECT_EQ(tab[sq("a8")], c.piece) << c.last;
    EXPECT_EQ(nb, c.moves_played) << c.last;
    // The promotion letter is back to '0' after every line, whatever letter was read.
    EXPECT_EQ(PRe, '0') << c.last;
  }
}

TEST_F(Positions, CommonResetBeforeEveryLine) {
  // Every global below is first set away from its start value, so each expectation shows that
  // reset_position cleared it.
  for (Move& m : cut_move) m = Move{1, 2, 3, 4};
  alfa0 = 12.0f;
  E = 3.0f;
  R_b_jm = T_p_h_jm = 1;
  PRs = 'q';
  std::memset(Xr_b, 7, sizeof Xr_b);
  in = "position startpos moves e2e4 e7e5 g1f3 b8c6";
  reset_position();
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(cut_move[k].from_file, -1) << k;
  EXPECT_EQ(aa12, -1);
  EXPECT_EQ(dd1, -1);
  EXPECT_EQ(alfa0, -1650.0f);
  EXPECT_EQ(E, kNoValue);
  EXPECT_EQ(R_b_jm, 0);
  EXPECT_EQ(T_p_h_jm, 0);
  EXPECT_EQ(PRs, '0');
  // reset_position alone plays none of the listed moves: nb is 1 and the board is the start
  // position.
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(o, 24);
  EXPECT_EQ(r, 27);
  for (int s = 0; s < 64; ++s) EXPECT_EQ(Xr_b[s], 0) << s;
  EXPECT_EQ(tab[sq("e1")], kRei);
  EXPECT_EQ(tab[sq("d8")], -kDama);
  EXPECT_EQ(tab[sq("b1")], kCavalo);
  EXPECT_EQ(tab[sq("c8")], -kBispo);
}

TEST_F(Positions, StartPositionWithAndWithoutBook) {
  // With OwnBook on, the start position is answered from the book without calling any analyser.
  EXPECT_EQ(output_of([] { start_position_handler(); }), std::vector<std::string>{"bestmove e2e4"});
  EXPECT_TRUE(recorded_calls.empty());
  EXPECT_EQ(joga_com_b, 1);
  // The cut and material values are set even when the book answers.
  EXPECT_EQ(MAXcut, 1430.0f);
  EXPECT_EQ(MAXcut13, 110.0f);
  EXPECT_EQ(materialba, 610.0f);
  EXPECT_EQ(materialpa, 610.0f);
  EXPECT_EQ(posix_b_peao_inici[sq("e4")], 50);
  EXPECT_EQ(posix_b_cavalo[sq("e5")], 50);

  OwnBook = 0;
  // The sweep finds a move at its third pawn.
  on_analyser_call = [](const AnalyserCall& call) {
    // a, b, c, d are zero-based from-file, from-rank, to-file and to-rank: 2, 1, 2, 3 reads c2c4.
    if (call.ataque == 900 && call.file == 2) {
      E = 4.0f;
      a = 2, b = 1, c = 2, d = 3;
      corte_MAXcut = 1;
    }
  };
  const auto lines = output_of([] { start_position_handler(); });
  EXPECT_EQ(lines, (std::vector<std::string>{"info score cp 140 depth 8 nodes 0 pv c2c4", "bestmove c2c4"}));
  // With corte_MAXcut set from the third pawn's call, the test pins the sweep at 1003 recorded
  // calls.
  EXPECT_EQ(recorded_calls.size(), 100u * 10u + 3u);
  // The call is compared through entry(): family 0, no check, knight.
  EXPECT_EQ(recorded_calls[8].entry(), (RootEntry{0, 0, kKnight}));
  EXPECT_EQ(tab[sq("c4")], kPeao);  // the answer is played on the game board
}

TEST_F(Positions, OneMoveBookReplies) {
  const std::pair<std::string, std::string> cases[] = {
      {"e2e4", "bestmove e7e5"}, {"d2d4", "bestmove d7d5"}, {"g1f3", "bestmove d7d5"}, {"c2c4", "bestmove e7e5"}};
  for (const auto& [move, reply] : cases) {
    in = "position startpos moves " + move;
    EXPECT_EQ(output_of([] { one_move_handler(); }), std::vector<std::string>{reply}) << move;
    // After one White move the engine plays Black, so joga_com_b is 0.
    EXPECT_EQ(joga_com_b, 0);
    EXPECT_EQ(tab[sq(move.substr(2))], move == "g1f3" ? kCavalo : kPeao);
  }
  EXPECT_TRUE(recorded_calls.empty());
  // Without the book: the Black sweep over pawns and knights.
  OwnBook = 0;
  in = "position startpos moves e2e4";
  const auto lines = output_of([] { one_move_handler(); });
  EXPECT_EQ(lines, std::vector<std::string>{"bestmove 0000"});  // the recording analysers find nothing
  // Without the book, the sweep runs to 20010 calls, and it starts from Black's side at a7, square
  // 0 * 8 + 6.
  ASSERT_EQ(recorded_calls.size(), 2001u * 10u);
  EXPECT_EQ(recorded_calls[0].colour, 1);
  EXPECT_EQ(recorded_calls[0].file * 8 + recorded_calls[0].rank, sq("a7"));
  EXPECT_EQ(tab[sq("e4")], kPeao);  // nothing played
}

TEST_F(Positions, MoveListBookAndSearch) {
  in = "position startpos moves e2e4 e7e5";
  // The two-move line, with no trailing blank, matches the book and is answered at once.
  EXPECT_EQ(output_of([] { move_list_handler(); }), std::vector<std::string>{"bestmove d1f3"});
  EXPECT_TRUE(recorded_calls.empty());
  in = "position startpos moves e2e4 e7e5 d2d3";
  EXPECT_EQ(output_of([] { move_list_handler(); }), std::vector<std::string>{"bestmove d8f6"});

  // Fixed deep: the search starts at once, with the Deep option as depth.
  CPU = 0;
  deepp = 4;
  on_analyser_call = [](const AnalyserCall& call) {
    // The E == kNoValue test makes only the first knight call of family 0 set the move, here 6, 0,
    // 5, 2, which reads g1f3.
    if (E == kNoValue && call.family == 0 && call.piece == kKnight) {
      E = 12.5f;
      a = 6, b = 0, c = 5, d = 2;
      nodes = 77;
    }
  };
  in = "position startpos moves e2e4 e7e5 ";  // a trailing blank misses the book
  const auto lines = output_of([] { EXPECT_EQ(move_list_handler(), Outcome::kAnswered); });
  EXPECT_EQ(lines, (std::vector<std::string>{"info score cp 25 depth 5 nodes 77 pv g1f3", "bestmove g1f3"}));
  EXPECT_EQ(joga_com_b, 1);
  EXPECT_EQ(tab[sq("f3")], kCavalo);
  EXPECT_EQ(deep, 4);
}

TEST_F(Positions, SearchWaitsForTheGoLineAndQuitEndsIt) {
  in = "position startpos moves e2e4 e7e5 g1f3";
  {
    FeedInput input("isready\nsetoption name Own book value false\ngo wtime 9000 btime 9000\n");
    const auto lines = output_of([] { move_list_handler(); });
    EXPECT_EQ(lines, (std::vector<std::string>{"readyok", "bestmove 0000"}));
    // CPU is 2 from reset_options, and medium with 9000 ms gives depth 3; the setoption line was
    // dropped during the wait, so OwnBook stays 1.
    EXPECT_EQ(deep, 3);
    EXPECT_EQ(OwnBook, 1);
    EXPECT_EQ(joga_com_b, 0);
  }
  {
    FeedInput input("quit\n");
    recorded_calls.clear();
    // quit while waiting ends the handler before any analyser is called.
    EXPECT_EQ(move_list_handler(), Outcome::kExit);
    EXPECT_TRUE(recorded_calls.empty());
  }
  {
    // End of input while waiting: the search runs and answers.
    FeedInput input("");
    recorded_calls.clear();
    EXPECT_EQ(output_of([] { EXPECT_EQ(move_list_handler(), Outcome::kAnswered); }),
              std::vector<std::string>{"bestmove 0000"});
    EXPECT_FALSE(recorded_calls.empty());
  }
}

TEST_F(Positions, SearchPreparation) {
  // CPU 0: the search starts without reading standard input.
  CPU = 0;
  const int sentinel = 999;
  // The sentinel shows that preparing White's search leaves Black's bishop table untouched.
  for (int s = 0; s < 64; ++s) posix_p_bispo[s] = sentinel;
  hashtable3b[0][0] = 7;
  hashtable3p[0][0] = 7;
  inc3b = inc4p = inc5b = 9;
  inc3p = 4;
  in = "position startpos moves e2e4 e7e5";
  OwnBook = 0;
  output_of([] { move_list_handler(); });
  EXPECT_EQ(materialba, 520.0f);
  EXPECT_EQ(materialpa, 520.0f);
  EXPECT_EQ(materialflot0, 0.0f);
  EXPECT_EQ(posix_b_peao_inici[sq("e4")], 50);
  EXPECT_EQ(posix_b_peao_inici[sq("d4")], 33);
  EXPECT_EQ(posix_b_peao_inici[sq("e3")], 33);
  EXPECT_EQ(posix_b_peao_inici[sq("a1")], 3);
  for (const char* s : {"a8", "e8", "h8"}) EXPECT_EQ(posix_b_peao_medio[sq(s)], 250);
  EXPECT_EQ(posix_b_peao_medio[sq("c7")], 125);
  EXPECT_EQ(posix_b_peao_medio[sq("c1")], 5);
  EXPECT_EQ(posix_b_bispo[sq("d5")], 50);
  EXPECT_EQ(posix_b_dama[sq("e6")], 50);
  for (int s = 0; s < 64; ++s) EXPECT_EQ(posix_b_torre[s], 0);
  for (int s = 0; s < 64; ++s) EXPECT_EQ(posix_p_bispo[s], sentinel);  // the other colour's tables stay
  // Deep memory of the white-root chain wiped, with its cursors.
  EXPECT_EQ(hashtable3b[0][0], 1);
  EXPECT_EQ(hashtable3p[0][0], 7);
  EXPECT_EQ(inc3b, 0);
  EXPECT_EQ(inc4p, 0);
  EXPECT_EQ(inc3p, 4);

  // The engine Black: its own tables.
  in = "position startpos moves e2e4 e7e5 g1f3";
  output_of([] { move_list_handler(); });
  EXPECT_EQ(joga_com_b, 0);
  EXPECT_EQ(posix_p_bispo[sq("d4")], 50);
  EXPECT_EQ(posix_p_peao_medio[sq("a1")], 250);
  EXPECT_EQ(posix_p_dama[sq("e3")], 50);
  EXPECT_EQ(posix_p_cavalo[sq("e4")], 50);
  // TearDown does not restore inc3p, so the test puts it back to 0 itself.
  inc3p = 0;
}

TEST_F(Positions, MaterialAndPieceCounts) {
  driver_fixture::setup(tab, "Ke1 Ra1 ke8");
  MaterialCount count = count_material();
  // The totals give a king 110 and a rook 50: White 110 + 50 = 160, Black 110.
  EXPECT_EQ(materialba, 160.0f);
  EXPECT_EQ(materialpa, 110.0f);
  EXPECT_EQ(count.white_pieces, 1);
  EXPECT_EQ(count.black_pieces, 0);
  EXPECT_EQ(count.total(), 1);
  driver_fixture::setup(tab, "Ke1 Pa2 Nb1 Bc1 Qd1 ke8 pa7 pb7 rh8");
  count = count_material();
  EXPECT_EQ(materialba, 285.0f);
  // Black has 110 + 2 * 10 + 50 = 180, so a pawn is 10; kings are not counted as pieces, so the
  // total is 4 + 3 = 7.
  EXPECT_EQ(materialpa, 180.0f);
  EXPECT_EQ(count.total(), 7);
  tab[sq("a3")] = 1;      // not a piece code: not counted
  tab[sq("a2")] = -110;   // a second Black king counts as material, not as a piece
  count = count_material();
  // Losing the a2 pawn takes White from 285 to 275, and the extra king takes Black from 180 to
  // 290, while the total of pieces drops to 6.
  EXPECT_EQ(materialba, 275.0f);
  EXPECT_EQ(materialpa, 290.0f);
  EXPECT_EQ(count.total(), 6);
}

}  // namespace
}  // namespace engine11
