// The strategy term of a candidate: fork rule, capture term, threat terms and
// the closing rules.
#include <vector>

#include "position_fixture.hpp"

namespace engine117_test {
namespace {

// Plays `move` on the trial board of a fresh position and runs the strategy
// term of the mover's colour with all three safety factors at `factors`.
void strategy_of(const std::vector<const char*>& pieces, const char* move, bool white = true,
                 double factors = 1.0, bool in_line = false) {
  place(pieces);
  joga_com_b = white;
  const int xi = file_of(move), yi = rank_of(move), xf = file_of(move + 2), yf = rank_of(move + 2);
  init_tabuleiro2(xi, yi, xf, yf);
  pe = per = pel = factors;
  deeppromo = in_line;
  if (white) estrategia_b(xi, yi, xf, yf);
  else estrategia_p(xi, yi, xf, yf);
  deeppromo = false;
}

TEST_F(Engine117, ForkRuleResetsTheSafetyFactors) {
  // The knight on c7, covered by the pawn b6, forks the king e8 and the queen a8.
  strategy_of({"Kh2", "Nd5", "Pb6", "ke8", "qa8"}, "d5c7", true, 0.5);
  EXPECT_EQ(pe, 1.0);
  EXPECT_EQ(per, 1.0);
  EXPECT_EQ(pel, 1.0);
  strategy_of({"Kh2", "Nd5", "Pb6", "ke8", "qa8"}, "d5c7", true, 0.5, true);
  EXPECT_EQ(pe, 1000.0) << "inside a look-ahead line";
  EXPECT_EQ(per, 1.0);
  // A check alone leaves the factors as the safety tests set them.
  strategy_of({"Kh2", "Nd5", "Pb6", "ke8"}, "d5c7", true, 0.5);
  EXPECT_EQ(pe, 0.5);
}

TEST_F(Engine117, QueenDiagonalForkIsNotMirroredForBlack) {
  // White's queen diagonal goes on past the Black king to an exposed rook.
  strategy_of({"Ka1", "Qc1", "ke5", "rg7"}, "c1c3", true, 0.5);
  EXPECT_EQ(pe, 1.0);
  // Black's queen diagonal ends on the White king: only the check counts.
  strategy_of({"ka8", "qc8", "Ke4", "Rg2"}, "c8c6", false, 0.5);
  EXPECT_EQ(pe, 0.5);
}

TEST_F(Engine117, StrategyTermClosingRules) {
  conf = 1000000;
  strategy_of({"Ke1", "ke8", "Pa2"}, "a2a3");
  EXPECT_EQ(est, 1.0) << "nothing counted: exactly 1, Confidence not applied";
  conf = 10;
  strategy_of({"Ke1", "ke8", "Pa2"}, "a2a3", true, 0.01);
  EXPECT_EQ(est, 1.0 * 0.01 * 0.01 * 0.01 * 10);
  PERc = false;
  PERa = true;
  strategy_of({"Ke1", "ke8", "Pa2"}, "a2a3", true, 0.01);
  EXPECT_EQ(est, 1.0) << "agrresive: never scaled by the safety factors";
  strategy_of({"Ke1", "ke8", "Nd5", "rg8"}, "d5f6", true, 0.01);
  EXPECT_EQ(est, 1002501.0 * 10);
}

TEST_F(Engine117, CaptureTerm) {
  const std::vector<MoveCase> cases = {
      {"pawn takes pawn, equal counts", {"Ka1", "kh8", "Pe4", "pd5", "pc6"}, "e4d5", 1.0},
      {"pawn takes pawn with the majority", {"Ka1", "kh8", "Pe4", "pd5", "pc6", "Nc3"}, "e4d5", 100000001.0},
      {"bishop takes a pawn that a pawn protects", {"Kh1", "kh8", "Bb5", "pc6", "pd7", "qd8", "Na5"}, "b5c6", 1.0},
      {"queen takes a rook that a knight protects", {"Ka1", "kh8", "Qd1", "rd5", "nf6"}, "d1d5", 1.0},
      {"rook takes the queen, whatever the counts", {"Kh1", "kb7", "Ra1", "qa8"}, "a1a8", 1e16},
  };
  for (const MoveCase& k : cases) {
    strategy_of(k.pieces, k.move);
    EXPECT_EQ(est, k.expected) << k.name;
  }
}

TEST_F(Engine117, ThreatTerms) {
  const std::vector<MoveCase> cases = {
      {"knight attacks the king and a rook", {"Ka1", "Nd5", "ke8", "rg8"}, "d5f6", 1002501.0},
      {"bishop: a rook and the king behind it", {"Ka1", "Bc1", "re5", "kh8"}, "c1b2", 1002501.0},
      {"bishop: own knight lowers the queen's weight", {"Ka1", "Bc1", "Nd4", "qf6", "kh1"}, "c1b2", 1001.0},
      {"bishop: own pawn ends the ray", {"Ka1", "Bc1", "Pd4", "qf6", "kh1"}, "c1b2", 1.0},
      {"pawn takes a knight: 35^8 and the threats times 1225",
       {"Ka1", "kh8", "Pe4", "nd5", "re6"}, "e4d5", 2251878453126.0},
      {"pawn takes a pawn without the majority: threats times 100",
       {"Ka1", "kh8", "Pe4", "pd5", "pc6", "re6"}, "e4d5", 250001.0},
      {"threats of every piece, not only the moved one", {"Kh1", "kh8", "Ra1", "qa8", "Pb2"}, "b2b3", 10001.0},
  };
  for (const MoveCase& k : cases) {
    strategy_of(k.pieces, k.move);
    EXPECT_EQ(est, k.expected) << k.name;
  }
  // The Black member: a Black knight checking the White king.
  strategy_of({"ka8", "nd4", "Ke1"}, "d4f3", false);
  EXPECT_EQ(est, 1000001.0);
}

}  // namespace
}  // namespace engine117_test
