// The idle command reader: between two answers it reads the input until the
// next position line, "quit" or the end of input, answering "isready" and
// applying setoption lines on the way. The line that ended the wait stays in
// `in` for the position handler.
#include "uci/uci.hpp"

namespace engine11 {

byte joga_c_b = 0;
byte joga_c_p = 0;
byte joga_c_ob = 0;
byte SAIR_PROGRAMA = 0;

namespace {

bool is_position_moves_line() { return in_at(0, 'p') && in_at(9, 's') && in_at(18, 'm'); }

}  // namespace

bool is_startpos_line() { return in_is("position startpos"); }

bool is_one_move_line() { return is_position_moves_line() && in_ends_at(28); }

bool is_move_list_line() { return is_position_moves_line() && in_has(28); }

void convert_a1a2_to_0000() {
  deep = deepp;
  joga_c_b = joga_c_p = joga_c_ob = 0;
  while (read_line()) {
    if (is_startpos_line()) {
      joga_c_b = 1;
      return;
    }
    if (is_one_move_line()) {
      joga_c_p = 1;
      return;
    }
    if (is_move_list_line()) {
      joga_c_ob = 1;
      return;
    }
    if (in_is("isready")) emit_line("readyok");
    if (in_is("quit")) {
      SAIR_PROGRAMA = 1;
      return;
    }
    apply_setoption();
  }
}

}  // namespace engine11
