// Pawn-structure term of a leaf.
#include <random>

#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::setup;

using PawnStructure = fixture::BoardTest;

// The integer sum behind extraeval, from the side of the member called.
struct Case {
  const char* pieces;
  int nb;
  int white_view, black_view;
};

TEST_F(PawnStructure, Sums) {
  const Case cases[] = {
      {"Ke1 ke8", 1, 0, 0},
      {"Pa2 Pb2 Pc2 Pd2 Pe2 Pf2 Pg2 Ph2 pa7 pb7 pc7 pd7 pe7 pf7 pg7 ph7", 1, 0, 0},
      {"Pa2", 1, 100, -100},
      {"Pe5", 1, 104, -104},
      {"Ph5", 69, 99, -99},
      {"Ph5", 70, 101, -101},
      {"Ph3", 1, 100, -100},  // wing term only from the fourth rank
      {"Pe7", 1, 256, -156},
      {"pd2", 1, -156, 256},
      {"Pe2 Pe3", 1, 93, -93},
      {"Pd4 Pe4", 1, 226, -226},
      {"Pd4 Pe5", 1, 218, -218},
      {"Pe4 pd6", 1, 1, -1},
      {"Pe4 pe6", 1, 1, -1},
      {"Pe4 ne5", 1, 103, -103},
      {"Pd4 Pe4 Pf4", 1, 339, -339},  // the neighbour term counts once
      {"Pe2 Pd5 Pf5", 1, 319, -319},  // once per rank of the walk
      {"Pe8 pd1", 1, 0, 0},           // the last ranks are never looked at
      {"pa7", 1, -100, 100},
      {"pa4 Pb2", 70, -1, 1},  // each walk stops at the other pawn's file
  };
  for (const Case& k : cases) {
    setup(tab2, k.pieces);
    nb = k.nb;
    extraeval = 123.0f;
    extra_eval_b();
    EXPECT_EQ(extraeval, static_cast<float>(k.white_view) * 0.001f) << k.pieces << " nb " << k.nb;
    extraeval = 123.0f;
    extra_eval_p();
    EXPECT_EQ(extraeval, static_cast<float>(k.black_view) * 0.001f) << k.pieces << " nb " << k.nb;
  }
}

// The term as the rules state it, square by square: the reference for the
// engine's mask-based walk.
namespace reference {

bool holds(const signed char* bd, int f, int r, int code) { return f >= 0 && f < 8 && bd[f * 8 + r] == code; }
bool neighbour_holds(const signed char* bd, int f, int r, int code) {
  return holds(bd, f - 1, r, code) || holds(bd, f + 1, r, code);
}

int pawn_score(const signed char* bd, int nb_, int sign, int f, int r, bool engines) {
  const int own = sign * kPeao, enemy = -own, forward = sign;
  const int advance = sign > 0 ? r : 7 - r;
  const int seventh = sign > 0 ? 6 : 1;
  int t = 0;
  if (advance == 6) t += engines ? 250 : 150;
  if (f >= 2 && f <= 5) {
    t += advance;
  } else if (advance >= 3) {
    t += nb_ >= 70 ? 1 : -1;
  }
  if (neighbour_holds(bd, f, r, own)) t += 10;
  if (neighbour_holds(bd, f, r + forward, own)) t += 1;
  if (advance <= 5 && !holds(bd, f, r + forward, enemy)) {
    for (int k = r + forward;; k += forward) {
      if (holds(bd, f, k, enemy)) break;
      if (neighbour_holds(bd, f, k, enemy)) break;
      if (holds(bd, f, k, own)) {
        t -= 10;
        break;
      }
      if (neighbour_holds(bd, f, k, own)) t += 10;
      if (k == seventh) {
        t += 100;
        break;
      }
    }
  }
  return t;
}

int sum(const signed char* bd, int nb_, int engine_sign) {
  int total = 0;
  for (int f = 0; f < 8; ++f) {
    for (int r = 1; r <= 6; ++r) {
      const int code = bd[f * 8 + r];
      if (code != kPeao && code != -kPeao) continue;
      const int sign = code > 0 ? 1 : -1;
      const bool engines = sign == engine_sign;
      const int t = pawn_score(bd, nb_, sign, f, r, engines);
      total += engines ? t : -t;
    }
  }
  return total;
}

}  // namespace reference

TEST_F(PawnStructure, RandomBoardsAgreeWithTheSquareBySquareWalk) {
  std::mt19937 rng(16);
  const signed char others[] = {kCavalo, -kCavalo, kTorre, -kDama, kRei, -kRei};
  for (int n = 0; n < 20000; ++n) {
    std::memset(tab2, 0, 64);
    const int density = static_cast<int>(rng() % 40) + 5;  // per cent of squares holding a pawn
    for (int s = 0; s < 64; ++s) {
      const unsigned roll = rng() % 100;
      if (roll < static_cast<unsigned>(density)) tab2[s] = rng() % 2 ? kPeao : -kPeao;
      else if (roll < static_cast<unsigned>(density) + 5) tab2[s] = others[rng() % 6];
    }
    nb = static_cast<int>(rng() % 100) + 1;
    for (int engine_sign : {1, -1}) {
      engine_sign > 0 ? extra_eval_b() : extra_eval_p();
      ASSERT_EQ(extraeval, static_cast<float>(reference::sum(tab2, nb, engine_sign)) * 0.001f)
          << "board " << n << ", engine sign " << engine_sign;
    }
  }
}

}  // namespace
}  // namespace engine16
