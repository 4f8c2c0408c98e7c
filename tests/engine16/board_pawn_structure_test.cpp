// Pawn-structure term of a leaf.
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

}  // namespace
}  // namespace engine16
