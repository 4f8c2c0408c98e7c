// The "info" lines: the final line of a search (the chosen move's score, the
// depth setting, the node count and the move), and the line of every root
// move whose search has just ended (its score, the deepest ply reached, the
// node count and the principal variation, 13 groups of four characters).
#include <cmath>
#include <string>

#include "plies/nodes.hpp"
#include "uci/uci.hpp"

namespace engine11 {

namespace {

constexpr int kDeepest = 13;             // the deepest setting adds the material balance
constexpr double kParityOffset = 100.0;  // subtracted at an even depth, added at an odd one

void final_info_line() {
  std::string line = "info score cp " + std::to_string(score_cp(EP, deep).value_or(0));
  line += " depth " + std::to_string(deep + 1);
  line += " nodes " + std::to_string(nodes);
  line += " pv ";
  line += A;
  line += B;
  line += C;
  line += D;
  emit_line(line);
}

// Groups of four characters, unset ones as four spaces, one blank between.
void root_move_line() {
  const std::optional<long long> score = score_cp(beta1, deep);
  if (!score) return;
  std::string line = "info score cp " + std::to_string(*score);
  line += " depth " + std::to_string(nd + 1);
  line += " nodes " + std::to_string(nodes);
  line += " pv ";
  for (int k = 0; k < kPlies; ++k) {
    if (k > 0) line += ' ';
    line.append(pv_text[k], 4);
  }
  emit_line(line);
}

}  // namespace

std::optional<long long> score_cp(float value, int depth) {
  if (depth < 0 || depth > kDeepest) return std::nullopt;
  double v = static_cast<double>(value);
  if (depth == kDeepest) v += static_cast<double>(materialflot0);
  return std::llround(10.0 * v + (depth % 2 == 0 ? -kParityOffset : kParityOffset));
}

void info_b() { final_info_line(); }
void info_p() { final_info_line(); }
void info_b_deept() { root_move_line(); }
void info_p_deept() { root_move_line(); }

}  // namespace engine11
