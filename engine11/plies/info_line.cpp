// The "info" line of each root move searched by the ply-1 node: its score,
// the depth reached, the node count and the principal-variation text.
#include <cmath>
#include <cstdio>
#include <string>

#include "plies/nodes.hpp"

namespace engine11 {

namespace {

// The score in centipawns, 100 below the value at an even depth and 100 above
// at an odd one, rounded; the deepest setting adds the material balance. No
// line for a depth outside 0..13.
bool score_of(float value, int depth, long long& score) {
  if (depth < 0 || depth > kPlies) return false;
  double v = static_cast<double>(value);
  if (depth == kPlies) v += static_cast<double>(materialflot0);
  score = std::llround(10.0 * v + (depth % 2 == 0 ? -100.0 : 100.0));
  return true;
}

void root_move_info_line() {
  long long score = 0;
  if (!score_of(beta1, deep, score)) return;
  std::string line = "info score cp " + std::to_string(score);
  line += " depth " + std::to_string(nd + 1);
  line += " nodes " + std::to_string(nodes);
  line += " pv ";
  for (int group = 0; group < kPlies; ++group) {
    if (group > 0) line += ' ';
    line.append(pv_text[group], 4);
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

void info_b_deept() { root_move_info_line(); }
void info_p_deept() { root_move_info_line(); }

}  // namespace engine11
