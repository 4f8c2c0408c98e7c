// UCI services of engine 11.0: the option globals and the setoption probes,
// the idle command reader that runs between answers, the opening book, the
// "bestmove" text of the chosen move and the "info" lines.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "board/globals.hpp"
#include "uci/input_line.hpp"

namespace engine11 {

// ---------------------------------------------------------------------------
// Option globals owned here (the options the board and search code read are
// declared with the board globals). Where an option has a set value and a
// working copy, the driver copies the set value into the working copy before
// each search; the setoption probes write both.
extern int CPU;               // "CPU power level": 1 high, 2 medium, 3 low, 0 fixed deep
extern int deepp;             // "Deep", set value (working copy: deep)
extern int Positive_filterp;  // "Positive float filter": 0 off, 1 manual, 2 auto, 3 smart
extern int Positive_filter;   // its working copy, which the depth choice may force
extern float positfilter;     // "Positive float filter level" as a value
extern int Negative_filterp;  // "Negative float filter"
extern int Negative_filter;   // its working copy
extern float negatfilter;     // "Negative float filter level" as a value
extern int Temperamento;      // "Temperament": 3 dynamic, 2 consistent, 1 positional
extern byte OwnBook;          // "Own book"

// The 18 lines of the reply to "uci", "uciok" last.
extern const std::span<const std::string_view> uci_reply;

// Applies the 15 option probes to the input line `in`.
void apply_setoption();

// ---------------------------------------------------------------------------
// Idle command reader and the flags that tell the driver which line ended it.
extern byte joga_c_b;       // "position startpos"
extern byte joga_c_p;       // the start position and exactly one move
extern byte joga_c_ob;      // the start position and more than one move
extern byte SAIR_PROGRAMA;  // "quit"

// Position forms shared by the command loop and the idle reader.
bool is_startpos_line();   // the whole line is "position startpos"
bool is_one_move_line();   // 'p' at 0, 's' at 9, 'm' at 18, exactly 28 characters
bool is_move_list_line();  // 'p' at 0, 's' at 9, 'm' at 18, more than 28 characters

// Reads lines until a position line, "quit" or the end of input; answers
// "isready" and applies setoption lines meanwhile. Sets `deep` back to the
// "Deep" option first.
void convert_a1a2_to_0000();

// ---------------------------------------------------------------------------
// Opening book: whole position lines paired with the engine's reply.
extern byte OwnBk;  // 1 after the last book call printed a reply

struct BookLine {
  std::string_view position;
  std::string_view reply;
};
extern const std::span<const BookLine> book_white;  // the engine to move as White
extern const std::span<const BookLine> book_black;  // the engine to move as Black

void Own_Book_b();
void Own_Book_p();

// ---------------------------------------------------------------------------
// Move text of the chosen move a, b, c, d.
extern char A, B, C, D;  // from-file letter, from-rank digit, to-file letter, to-rank digit
extern char out[15];     // "bestmove " and the move, "q" for a promotion, zero-terminated

void convert_0000_to_a1a2();

// ---------------------------------------------------------------------------
// Info lines.
// The UCI score of a value at a depth setting, rounded to an integer: ten
// times the value, 100 less at an even depth, 100 more at an odd one; at depth
// 13 the material balance of the search start is added to the value first.
// None for a depth outside 0..13.
std::optional<long long> score_cp(float value, int depth);

void info_b();  // final info line of a search of the engine White
void info_p();  // the same for the engine Black
// The line of a searched root move (declared with the ply nodes, which call
// them): info_b_deept for the white-root chain, info_p_deept for the black.

}  // namespace engine11
