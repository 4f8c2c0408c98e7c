// The "info" lines: the final line of a search, and the root-move line and
// speed line of every root move whose full-depth search has just ended.
#include <cstdint>
#include <string>

#include "plies/ply1.hpp"
#include "root/root_analysers.hpp"
#include "uci/uci.hpp"

namespace engine16 {

namespace {

// A checkmate at ply N is worth 1100 * (14 - N), positive when the engine
// mates (odd N); the value reaches the root unchanged, so exact equality
// recognises a forced mate. Paired with the UCI mate distance in moves.
struct MateValue {
  float value;
  int moves;
};
constexpr MateValue kMateValues[] = {
    {mate_value(1), 1},   {mate_value(3), 2},   {mate_value(5), 3},   {mate_value(7), 4},
    {mate_value(9), 5},   {mate_value(11), 6},  {mate_value(13), 7},  {mate_value(2), -1},
    {mate_value(4), -2},  {mate_value(6), -3},  {mate_value(8), -4},  {mate_value(10), -5},
    {mate_value(12), -6},
};

const MateValue* find_mate(float value) {
  for (const MateValue& m : kMateValues)
    if (value == m.value) return &m;
  return nullptr;
}

// Centipawns of a value: its integer part times ten, 111 less at an even depth
// and 111 more at an odd one.
long long centipawns(float value, int depth) {
  const long long t = static_cast<long long>(value);
  return t * 10 + (depth % 2 == 0 ? -111 : 111);
}

// The root-move line and the speed line, for one chain's three deep tables.
void root_move_lines(int cursor3, int cursor4, int cursor5) {
  const int t = clock_ms();
  std::string line = score_text(beta1, deep);
  if (!line.empty() && !find_mate(beta1) && !FULL_inf) {
    // Low lines are left out; the comparison takes the untruncated value.
    const double shown = 10.0 * static_cast<double>(beta1) + (deep % 2 == 0 ? -111.0 : 111.0);
    if (shown < 10.0 * static_cast<double>(materialflot0) - 150.0) line.clear();
  }
  if (!line.empty()) {
    line += " depth " + std::to_string(nd + 1);
    line += " currmove ";
    line.append(pv_text[0], 4);
    line += " currmovenumber " + std::to_string(curr);
    line += " nodes " + std::to_string(nodes);
    line += " time " + std::to_string(static_cast<long long>(t) - inicio);
    if (HASHf) {
      const int filled = (FULL3 ? 10000 : cursor3) + (FULL4 ? 10000 : cursor4) + (FULL5 ? 10000 : cursor5);
      line += " hashfull " + std::to_string(filled / 30);
    }
    line += " pv";
    for (const char* move : pv_text) {
      line += ' ';
      line.append(move, 4);
    }
    emit_line(line);
  }
  if (t != inicio) {
    const std::int64_t speed = nodes / (static_cast<std::int64_t>(t) - inicio) * 1000;
    emit_line("info nps " + std::to_string(speed));
  }
}

void final_info_line() {
  std::string line = score_text(EP, deep);
  if (line.empty()) line = "info score cp " + std::to_string(centipawns(EP, deep));
  line += " depth " + std::to_string(deep + 1);
  line += " nodes " + std::to_string(nodes);
  line += " pv ";
  line += A;
  line += B;
  line += C;
  line += D;
  emit_line(line);
}

}  // namespace

std::string score_text(float value, int depth) {
  if (const MateValue* m = find_mate(value)) return "info score mate " + std::to_string(m->moves) + " ";
  if (depth < 0 || depth > 13) return {};
  return "info score cp " + std::to_string(centipawns(value, depth));
}

void info_b() { final_info_line(); }
void info_p() { final_info_line(); }

void info_b_deept() { root_move_lines(inc3b, inc4p, inc5b); }
void info_p_deept() { root_move_lines(inc3p, inc4b, inc5p); }

}  // namespace engine16
