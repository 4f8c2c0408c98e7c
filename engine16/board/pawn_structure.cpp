// Pawn-structure term of a leaf: pawn scores of tab2 summed from the engine's
// view, times 0.001.
#include "board/board.hpp"

namespace engine16 {

namespace {

bool holds(int f, int r, int code) { return f >= 0 && f < 8 && tab2[f * 8 + r] == code; }

// Either neighbouring file holds `code` on rank r.
bool neighbour_holds(int f, int r, int code) { return holds(f - 1, r, code) || holds(f + 1, r, code); }

// Score of the pawn of colour `sign` on (f, r); `engines` when it belongs to
// the side the engine plays.
int pawn_score(int sign, int f, int r, bool engines) {
  const int own = sign * kPeao;
  const int enemy = -own;
  const int forward = sign;
  const int advance = sign > 0 ? r : 7 - r;
  const int seventh = sign > 0 ? 6 : 1;
  int t = 0;
  if (advance == 6) t += engines ? 250 : 150;
  if (f >= 2 && f <= 5) {
    t += advance;
  } else if (advance >= 3) {
    t += nb >= 70 ? 1 : -1;
  }
  if (neighbour_holds(f, r, own)) t += 10;
  if (neighbour_holds(f, r + forward, own)) t += 1;
  if (advance <= 5 && !holds(f, r + forward, enemy)) {
    for (int k = r + forward;; k += forward) {
      if (holds(f, k, enemy)) break;
      if (neighbour_holds(f, k, enemy)) break;
      if (holds(f, k, own)) {
        t -= 10;
        break;
      }
      if (neighbour_holds(f, k, own)) t += 10;
      if (k == seventh) {
        t += 100;
        break;
      }
    }
  }
  return t;
}

// engine_sign: +1 when the engine plays White, -1 when it plays Black.
void pawn_structure(int engine_sign) {
  int sum = 0;
  for (int f = 0; f < 8; ++f) {
    for (int r = 1; r <= 6; ++r) {
      const int code = tab2[f * 8 + r];
      if (code == kPeao || code == -kPeao) {
        const int sign = code > 0 ? 1 : -1;
        const bool engines = sign == engine_sign;
        const int t = pawn_score(sign, f, r, engines);
        sum += engines ? t : -t;
      }
    }
  }
  extraeval = static_cast<float>(sum) * 0.001f;
}

}  // namespace

void extra_eval_b() { pawn_structure(1); }
void extra_eval_p() { pawn_structure(-1); }

}  // namespace engine16
