// The "info" line of each root move searched by the ply-1 node: its score,
// the depth reached, the node count and the principal-variation text.
#include <string>

#include "plies/nodes.hpp"
#include "uci/input_line.hpp"
#include "uci/uci.hpp"

namespace engine11 {

namespace {

void root_move_info_line() {
  const auto score = score_cp(beta1, deep);
  if (!score) return;
  std::string line = "info score cp " + std::to_string(*score);
  line += " depth " + std::to_string(nd + 1);
  line += " nodes " + std::to_string(nodes);
  line += " pv ";
  for (int group = 0; group < kPlies; ++group) {
    if (group > 0) line += ' ';
    line.append(pv_text[group], 4);
  }
  emit_line(line);
}

}  // namespace

void info_b_deept() { root_move_info_line(); }
void info_p_deept() { root_move_info_line(); }

}  // namespace engine11
