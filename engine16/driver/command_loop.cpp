// The spine of the program: the command loop that reads the lines before the
// first position line, and the engine cycle that follows every answer with
// the idle command reader and starts the next position handler.
#include <iostream>
#include <string_view>

#include "driver/driver.hpp"
#include "uci/uci.hpp"

namespace engine16 {

namespace {

constexpr std::string_view kUciReply[] = {
    "id name Ostrel 16.0 32bit",
    "id author Velmirath",
    "option name CPU power level type combo default medium var extreme var high var medium var low var fixed deep",
    "option name Deep type spin default 9 min 0 max 9",
    "option name Turbo search type check default true",
    "option name Positive float filter type combo default auto var off var full var auto var manual",
    "option name Positive float filter level type spin default 5 min 0 max 6",
    "option name Negative float filter type combo default auto var off var full var auto var manual",
    "option name Negative float filter level type spin default 5 min 0 max 6",
    "option name Vertical filter type check default true",
    "option name Temperament type combo default dynamic var dynamic var consistent var positional",
    "option name Aggressiveness type spin default 1 min 0 max 5",
    "option name Attack to King proximity type spin default 1 min 0 max 5",
    "option name Attack by check to King type spin default 1 min 0 max 9",
    "option name Confidence type spin default 5 min 0 max 9",
    "option name Positional matrices type check default true",
    "option name Extra evaluation type check default true",
    "option name Extra definition type check default true",
    "option name Own book type check default true",
    "option name Memory type check default false",
    "option name Clear memory type button",
    "option name Deep memory type check default true",
    "option name Clear deep memory type button",
    "option name Full info type check default true",
    "uciok",
};

}  // namespace

void print_uci_reply() {
  for (std::string_view line : kUciReply) emit_line(line);
}

int run_driver() {
  std::cout.setf(std::ios::unitbuf);

  // Command loop: the lines before the first answered position line.
  for (;;) {
    if (!read_line()) return 0;
    if (in_is("uci")) print_uci_reply();
    apply_setoption();
    if (in_is("isready")) emit_line("readyok");
    if (in_is("quit")) return 0;
    Outcome outcome;
    if (is_startpos_line()) outcome = start_position_handler();
    else if (is_one_move_line()) outcome = one_move_handler();
    else if (is_move_list_line()) outcome = move_list_handler();
    else if (is_fen_line()) outcome = fen_handler();
    else continue;
    if (outcome == Outcome::kExit) return 0;
    if (outcome == Outcome::kAnswered) break;
  }

  // Engine cycle: idle command reader, then the handler of the line it
  // stopped at. "quit" and the end of input end the program.
  for (;;) {
    convert_a1a2_to_0000();
    Outcome outcome;
    if (joga_c_b) outcome = start_position_handler();
    else if (joga_c_p) outcome = one_move_handler();
    else if (joga_c_ob) outcome = move_list_handler();
    else if (joga_c_fen) outcome = fen_handler();
    else return 0;
    if (outcome == Outcome::kExit) return 0;
  }
}

}  // namespace engine16
