// UCI services of engine 16.0: the option globals and the setoption probes,
// the idle command reader that runs between searches, the opening book, the
// "bestmove" text of the chosen move and the "info" lines of a search.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "board/globals.hpp"
#include "uci/input_line.hpp"

namespace engine16 {

// ---------------------------------------------------------------------------
// Option globals owned here (the options the board code reads, and the working
// copies, are in board/globals.hpp). Where an option has a set value and a
// working copy, the driver copies the set value into the working copy before
// each search; the setoption probes write both.
extern int CPU;                 // "CPU power level": 5 extreme, 1 high, 2 medium, 3 low, 0 fixed deep
extern int deepp;               // "Deep", set value (working copy: deep)
extern byte TURBO;              // "Turbo search"
extern int Positive_filterp;    // "Positive float filter": 0 off, 1 manual, 2 auto, 3 full
extern float positfilter;       // "Positive float filter level" as a value
extern int Negative_filterp;    // "Negative float filter"
extern float negatfilter;       // "Negative float filter level" as a value
extern byte VERTICAL_filt;      // "Vertical filter"
extern int Temperamento;        // "Temperament": 3 dynamic, 2 consistent, 1 positional
extern byte EXTRA_EVALL;        // "Extra evaluation", set value (working copy: EXTRA_EVAL)
extern byte extradef;           // "Extra definition"
extern byte OwnBook;            // "Own book"
extern byte FULL_inf;           // "Full info"

// Applies the 22 option probes to the input line `in`.
void apply_setoption();

// The two buttons: empty memory level 1 (both tables), or levels 3 to 5 (all
// six tables); every key byte becomes 1, every record float 1.0, the cursors 0.
void clear_memory();
void clear_deep_memory();
// Empties the three deep memory tables of one search chain (the engine White:
// 3b, 4p, 5b; the engine Black: 3p, 4b, 5p) and sets their cursors to 0.
void clear_deep_memory_chain(bool engine_white);

// ---------------------------------------------------------------------------
// Idle command reader and the flags that tell the driver which line ended it.
extern byte joga_c_b;       // "position startpos"
extern byte joga_c_p;       // the start position and exactly one move
extern byte joga_c_ob;      // the start position and more than one move
extern byte joga_c_fen;     // a position given in FEN
extern byte SAIR_PROGRAMA;  // "quit"

// Position tests shared by the driver's command loop and the idle reader.
bool is_startpos_line();   // the whole line is "position startpos"
bool is_one_move_line();   // 'p' at 0, 's' at 9, 'm' at 18, exactly 28 characters
bool is_move_list_line();  // 'p' at 0, 's' at 9, 'm' at 18, more than 28 characters
bool is_fen_line();        // 'p' at 0, 'i' at 5, 'f' at 9

// Reads lines until a position line, "quit" or the end of input; answers
// "isready" and applies setoption lines meanwhile.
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
extern char out[16];     // "bestmove " and the move, "q" for a promotion, zero-terminated

void convert_0000_to_a1a2();

// ---------------------------------------------------------------------------
// Info lines.
// Score text of a value at a search depth: "info score mate K " for one of the
// 13 mate values, else "info score cp N" for a depth 0..13; empty when the
// value is no mate value and the depth lies outside 0..13.
std::string score_text(float value, int depth);

void info_b();  // final info line of a search of the engine White
void info_p();  // the same for the engine Black
void info_b_deept();  // root-move and speed lines, white-root chain
void info_p_deept();  // the same, black-root chain

}  // namespace engine16
