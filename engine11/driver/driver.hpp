// The driver of engine 11.0: the command loop and the dispatch that follows
// every answer, the "uci" reply, the position handlers with the first-move
// answers, the search preparation, the wait for the go line with its depth
// rules, the cut thresholds and the root schedules.
#pragma once

#include <cstdint>
#include <span>

#include "board/globals.hpp"
#include "plies/replies.hpp"

namespace engine11 {

// ---------------------------------------------------------------------------
// Globals owned by the driver.
extern int o, p, q, r;  // positions of the from-file, from-rank, to-file, to-rank characters
extern byte book;       // another move follows the move being read
extern byte PROMO;      // the move being read carries a promotion letter

// ---------------------------------------------------------------------------
// The program's main routine: returns the exit status, always 0.
int run_driver();

// How a position handler ended.
enum class Outcome {
  kAnswered,  // an answer was printed; the idle command reader follows
  kExit,      // "quit" while waiting for the go line: the program ends
};

Outcome start_position_handler();  // "position startpos": the engine plays White's first move
Outcome one_move_handler();        // the start position and one move: Black's first reply
Outcome move_list_handler();       // the start position and more moves

// The reset every position handler begins with, the start position written
// on the game board included.
void reset_position();
// Decodes the move characters A, B, C, D into a, b, c, d: a file letter or rank
// digit gives its coordinate, any other character leaves it as it was.
void decode_move_text();
// Replays the moves of `in` from the cursors o, p, q, r on, storing each
// position in the game history; leaves in `nb` the number of moves played and
// tells whether the engine plays White.
bool replay_moves();

// The search of a move-list position for the engine of one colour:
// preparation, the wait for the go line, thresholds, root schedule, answer.
Outcome search_position(bool white);

// Output steps: plays and prints the move the search chose ("info" and
// "bestmove" lines), or "bestmove 0000" when no root move was valued.
void search_answer(bool white);

// Positional tables of one colour, as the search preparation writes them.
void fill_positional_tables(bool white);
// Opening pawn and knight tables of one colour (first-move answers).
void fill_first_move_tables(bool white);

// Material sums (materialba, materialpa) and piece counts of `tab`; kings
// are not counted as pieces.
struct MaterialCount {
  int white_pieces;
  int black_pieces;
  int total() const { return white_pieces + black_pieces; }
};
MaterialCount count_material();

// ---------------------------------------------------------------------------
// Depth choice.
// The depth from the piece count alone, with the filter modes it forces:
// CPU levels 1 to 3.
void piece_count_depth(int level, int pieces, float own_material);
// The rule of the time value that the go line now in `in` gives the engine's
// side (White when `white`) for the level; false when no rule applies (the
// depth of the piece count stays).
bool go_line_depth(int level, int pieces, float own_material, bool white);
// How the wait for the go line ended.
enum class WaitEnd { kGo, kEndOfInput, kQuit };
// Reads lines until a go line, answering "isready"; applies the go line's rule.
WaitEnd go_wait(int level, int pieces, float own_material, bool white);

// ---------------------------------------------------------------------------
// Cut thresholds.
// The mate value of every threshold (the first-move answers and filters off).
void set_mate_thresholds();
// The thresholds of a search from the filter modes and the material.
void set_cut_thresholds(const MaterialCount& count, bool white);

// ---------------------------------------------------------------------------
// Root sweeps and schedules.
using RootAnalyser = void (*)(int file, int rank);

enum Piece : std::uint8_t { kPawn, kKnight, kBishop, kRook, kQueen, kKing };

// The code of a group's piece on tab for the engine's colour.
inline constexpr int group_piece_code(Piece piece, bool white) {
  return white ? kScanOrder[piece] : -kScanOrder[piece];
}

// One analyser group of the engine's colour: family 0 quiet moves, 1..5 the
// captures of victim class 1 (pawn) .. 5 (queen); check 1 for the analysers of
// checking moves (ch), 0 for the others (sh).
struct RootEntry {
  std::uint8_t family;
  std::uint8_t check;
  Piece piece;
  friend constexpr bool operator==(const RootEntry&, const RootEntry&) = default;
};

// A root schedule: its groups in order, cut into sweeps of the sizes given.
struct RootSchedule {
  std::span<const RootEntry> entries;
  std::span<const std::uint8_t> sweep_sizes;
};

extern const RootSchedule kDynamicSchedule;
extern const RootSchedule kConsistentSchedule;
extern const RootSchedule kPositionalSchedule;
extern const RootSchedule kBareKingSchedule;
extern const RootSchedule kFirstMoveSchedule;

// The analysers by colour (0 White, 1 Black), family, check mode and piece.
extern RootAnalyser root_analysers[2][6][2][6];

// The strategy values a sweep admits, from the top down.
inline constexpr int kTopStrategy = 1000;
inline constexpr int kLowStrategy = -1000;

// One root sweep: ataque from 1000 down to -1000; at each value every group on
// every square a1, a2, .., h8 that holds its piece, until the root stop flag
// is raised.
void root_sweep(std::span<const RootEntry> entries, bool white);
// The same sweep with the same searches, in the same order and with the same
// globals at every search and at its end, but the tests of each candidate run
// once instead of at each of the 2001 values (see fast_root_sweep.cpp).
void fast_root_sweep(std::span<const RootEntry> entries, bool white);
// The sweep the schedules run: fast_root_sweep; the tests put root_sweep in
// its place to watch the analyser calls or to compare the two.
using RootSweep = void (*)(std::span<const RootEntry> entries, bool white);
extern RootSweep root_sweep_in_use;
// The sweeps of a schedule in order.
void run_sweeps(const RootSchedule& schedule, bool white);
// The root schedule of "Temperament", or the bare-king part, by the
// opponent's material.
void run_root_schedule(bool white);

}  // namespace engine11
