// The driver of engine 16.0: the command loop and engine cycle, the "uci"
// reply, the position handlers, the search preparation, the go-wait loops,
// the cut thresholds, the search passes and the root schedules.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "board/globals.hpp"
#include "root/root_analysers.hpp"

namespace engine16 {

// ---------------------------------------------------------------------------
// Globals owned by the driver.
extern int deepIID1;  // the full depth, kept while the build pass runs at depth 7

// Move reading of a position line.
extern int o, p, q, r;  // positions of the from-file, from-rank, to-file, to-rank characters
extern byte book;       // another move follows the move being read
extern byte PROMO;      // the move being read carries a promotion letter
extern byte MOVESfen;   // the FEN line carried moves that were replayed


// ---------------------------------------------------------------------------
// The program's main routine: returns the exit status, always 0.
int run_driver();

// Prints the identity, the 22 option lines and "uciok".
void print_uci_reply();

// How a position handler ended.
enum class Outcome {
  kAnswered,  // an answer was printed; the idle command reader follows
  kIgnored,   // the line was ignored as a whole; reading goes on where it was
  kExit,      // "quit" or the end of input: the program ends
};

Outcome start_position_handler();  // "position startpos": the engine plays White's first move
Outcome one_move_handler();        // the start position and one move: Black's first reply
Outcome move_list_handler();       // the start position and more moves
Outcome fen_handler();             // a position given in FEN, with optional moves

// The position set-up of those two handlers, without the search: the
// position reset, the position on the game board with its flags and the
// replayed moves in the game history. Each tells whether the engine plays
// White; a FEN line that cannot stand is refused as a whole (false, nothing
// changed).
bool setup_move_list();
bool setup_fen(bool& engine_white);

// Decodes the move characters A, B, C, D into a, b, c, d: a file letter or rank
// digit gives its coordinate, any other character leaves it as it was.
void decode_move_text();
// Plays the move a, b, c, d on the game board as the position line gives it;
// a pawn that reaches the last rank without a promotion letter becomes a queen.
void play_received_move();

// Position reset shared by the move-list and FEN handlers.
void reset_position();
// The start position on the game board.
void set_start_position();
// Replays the moves of `in` from the cursors o, p, q, r on: each move is played
// on the game board and stored in the game history. The first move must lie
// within the line; a move that does not end within the line ends the replay.
void replay_moves();

// FEN board field: true when the line holds a board field of 8 ranks of 8
// squares each, known letters only, exactly one king per side, ending with a
// blank. `board` receives the position and `end` the index of that blank.
bool parse_fen_board(signed char (&board)[64], int& end);

// The search of a move-list or FEN position for the engine of one colour:
// preparation, the wait for the go line, thresholds, passes and the answer.
Outcome search_position(bool white);

// Plays and prints the move the search chose ("info" and "bestmove" lines),
// or "bestmove 0000" when no root move was valued.
void search_answer(bool white);

// Positional tables of one colour, as the search preparation writes them.
void fill_positional_tables(bool white);
// Opening pawn and knight tables of one colour (first-move answers).
void fill_first_move_tables(bool white);

// Material sums and piece counts of `tab`.
struct MaterialCount {
  int nonpawn_white;  // White pieces other than pawns, king included
  int nonpawn_black;
};
MaterialCount count_material();

// ---------------------------------------------------------------------------
// Go-wait loops.
enum class GoColumn : std::uint8_t { kExtreme, kHighOn, kHighOff, kMediumOn, kMediumOff, kLowOn, kLowOff };
inline constexpr int kTimeClasses = 14;
inline constexpr int kGoColumns = 7;

// Column of the loop chosen by CPU and "Vertical filter"; false for no wait.
bool go_column(int cpu, bool vertical, GoColumn& column);
// Where the go line in `in` gives the time of the engine's own side: the
// value after "wtime" when it plays White, after "btime" when it plays Black,
// wherever the line puts it. A line without it falls back to the first time
// value of a "go wtime ..." or "go btime ..." line; kNoTimeValue for none.
inline constexpr std::size_t kFirstTimeValue = 9;
inline constexpr std::size_t kNoTimeValue = 0;
std::size_t own_time_value(bool white);
// Time class of the time value at value_at in `in` (0 for 8+ characters,
// ..., 13 for one character; the order of the time-class table), or -1 for
// none.
int time_class(std::size_t value_at);
// Applies a time class: tempo (from the value's first digit), EXTRA_EVAL, and
// the depth-table cell of the column for piece count n (deep, the filter
// modes, DEEP9).
void apply_time_class(int time_class, std::size_t value_at, GoColumn column, int n, float own_material);
// Waits for the go line, answering "isready"; false when "quit" or the end of
// input ends the program instead.
bool go_wait(GoColumn column, bool white);
// The pawn-ending depth rule that follows every wait.
void after_wait(const MaterialCount& count);

// ---------------------------------------------------------------------------
// Cut thresholds of a search of the engine of one colour, saved in MAXcutt.
void set_cut_thresholds(bool white);
// The fixed thresholds of a first-move search, saved as well.
void set_first_move_thresholds();

// Search passes: build, remembered-move and final pass.
void search_passes(bool white);

// ---------------------------------------------------------------------------
// Root sweeps and schedules.
// A root schedule: its entries in order, grouped into sweeps of the sizes given.
struct RootSchedule {
  std::span<const RootEntry> entries;
  std::span<const std::uint8_t> sweep_sizes;
};

extern const RootSchedule kDynamicSchedule;
extern const RootSchedule kConsistentSchedule;
extern const RootSchedule kPositionalSchedule;
extern const RootSchedule kLoneKingSchedule;
extern const RootSchedule kFirstMoveSchedule;

// The analysers by colour (0 White, 1 Black), family, check mode and piece.
extern RootAnalyser root_analysers[2][6][2][6];

// One root sweep: ataque from 100 down to -100; at each value every entry on
// every square a1..h8 that holds its piece, until the cut flag is raised.
// root_sweep_plain calls the analysers so, value by value; root_sweep gives
// the same searches in the same order with the same globals left behind, but
// tries each candidate once and, at each value, runs the analysers' protocol
// only for the candidates that value can admit (root/sweep_plan.hpp).
void root_sweep(std::span<const RootEntry> entries, bool white);
void root_sweep_plain(std::span<const RootEntry> entries, bool white);
// The sweep that run_sweeps calls: root_sweep unless a test installs
// root_sweep_plain to compare the two or to record the analysers' calls.
using RootSweep = void (*)(std::span<const RootEntry> entries, bool white);
extern RootSweep root_sweep_routine;
// The sweeps of a schedule in order.
void run_sweeps(const RootSchedule& schedule, bool white);
// The root schedule of "Temperament" with its variant chosen by the
// opponent's material.
void run_root_schedule(bool white);

}  // namespace engine16
