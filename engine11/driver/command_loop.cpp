// The spine of the program: the command loop that reads the lines before the
// first position line, and the dispatch loop that follows every answer with
// the idle command reader and starts the position handler its flag names.
#include <iostream>
#include <string_view>

#include "driver/driver.hpp"
#include "uci/uci.hpp"

namespace engine11 {

namespace {

// The position handler for the line in `in`, or none.
using Handler = Outcome (*)();
Handler handler_of_line() {
  if (is_startpos_line()) return start_position_handler;
  if (is_one_move_line()) return one_move_handler;
  if (is_move_list_line()) return move_list_handler;
  return nullptr;
}

// The position handler the idle command reader's flags name, or none.
Handler handler_of_flags() {
  if (joga_c_b) return start_position_handler;
  if (joga_c_p) return one_move_handler;
  if (joga_c_ob) return move_list_handler;
  return nullptr;
}

}  // namespace

int run_driver() {
  std::cout.setf(std::ios::unitbuf);

  // Command loop: the lines before the first position line.
  Handler handler = nullptr;
  while (handler == nullptr) {
    if (!read_line()) return 0;
    if (in_is("uci"))
      for (std::string_view line : uci_reply) emit_line(line);
    apply_setoption();
    if (in_is("isready")) emit_line("readyok");
    if (in_is("quit")) return 0;
    handler = handler_of_line();
  }

  // Dispatch loop: the handler answers, the idle command reader waits for the
  // next position line. "quit" and the end of input end the program.
  for (;;) {
    if (handler() == Outcome::kExit) return 0;
    convert_a1a2_to_0000();
    handler = handler_of_flags();
    if (handler == nullptr) return 0;
  }
}

}  // namespace engine11
