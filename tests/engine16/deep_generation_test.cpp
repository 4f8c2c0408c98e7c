// The order in which a node of plies 2 and deeper has its replies searched:
// the stored capture, the promotions (plies 7, 9, 11, 13), the captures by
// victim (queen, rook, knight before bishop, pawn), the stored quiet move by
// the piece now on its from-square, the quiet moves by piece kind; and the
// first cut ends it.
#include "deep_fixture.hpp"

namespace engine16 {
namespace {

using namespace deep_fixture;

class DeepGeneration : public DeepTest {};

// Black to move. The knight on f6 takes the White queen d5, knight g4, bishop
// d7 (whose square comes before g4) and pawn e4; the b2 pawn promotes by
// taking the rook on a1 or pushing to b1; the king steps out to h7 or g7.
constexpr const char* kPosition = "kh8 pb2 nf6 Qd5 Bd7 Ng4 Pe4 Ra1 Kh1";

template <int N>
std::string generation(float cut_value_of_g4 = 0.0f) {
  ply_position(N, kPosition, false);
  store_capture(N, "f6e4");
  store_quiet(N, "h8h7");
  if (cut_value_of_g4 != 0.0f) {
    ply_value[N - 1] = cut_value_of_g4;
    recorded.values["f6g4"] = cut_value_of_g4;
  }
  expand::generate_replies<N, false, StubChild<N>>();
  return calls();
}

TEST_F(DeepGeneration, RepliesInTheNodesOrder) {
  // Ply 7: the promotions come right after the stored capture; the generator
  // leaves b2xa1 to them.
  EXPECT_EQ(generation<7>(),
            "f6e4 b2a1 b2b1 f6d5 f6g4 f6d7 h8h7 f6h7 f6h5 f6e8 f6g8 h8g7");
  // Ply 5: no promotion expander; b2xa1 is the rook's capture, b2-b1 a quiet push.
  EXPECT_EQ(generation<5>(),
            "f6e4 f6d5 b2a1 f6g4 f6d7 h8h7 b2b1 f6h7 f6h5 f6e8 f6g8 h8g7");
  EXPECT_EQ(XEQUE_MATE[5], 0);
  EXPECT_EQ(cut_flag[5], 0);
}

TEST_F(DeepGeneration, TheFirstCutEndsTheGeneration) {
  EXPECT_EQ(generation<5>(-4.0f), "f6e4 f6d5 b2a1 f6g4");
  EXPECT_EQ(cut_flag[5], 1);
  EXPECT_EQ(capture_cut(5), "f6g4");
  EXPECT_EQ(quiet_cut(5), "h8h7");
  EXPECT_EQ(XEQUE_MATE[5], 1);  // the king expander never ran
}

TEST_F(DeepGeneration, AStoredCaptureIsReplayedOnlyOntoAnEnemyPieceFromAnOwnOne) {
  struct Case {
    const char* stored;
    const char* first;
  } cases[] = {
      {"f6e4", "f6e4"},  // knight takes the pawn: replayed first
      {"f6h7", "f6d5"},  // target empty: no replay
      {"e4f6", "f6d5"},  // source holds an enemy piece
      {"g5h6", "f6d5"},  // source empty
  };
  for (const Case& c : cases) {
    ply_position(5, kPosition, false);
    store_capture(5, c.stored);
    expand::generate_replies<5, false, StubChild<5>>();
    EXPECT_EQ(recorded.moves.front(), c.first) << c.stored;
  }
  // Never onto the enemy king.
  ply_position(5, "kh8 ng3 Kh1", false);
  store_capture(5, "g3h1");
  expand::generate_replies<5, false, StubChild<5>>();
  EXPECT_EQ(nodes, 8);  // the knight's quiet jumps and the king's three steps, no capture
}

}  // namespace
}  // namespace engine16
