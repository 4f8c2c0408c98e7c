// The candidate protocol shared by all root analysers: admission, the search
// through the ply-1 node and its fold into alfa0 and the best root move, the
// root cut, the draw score of a repetition, the pass membership, the IID copy
// and the promotion mark. At depth 0 the ply-1 node values a root move by the
// material after it, which makes the values easy to foresee.
#include "root_fixture.hpp"

namespace engine16 {
namespace {

using search_fixture::analyse;
using search_fixture::best_move;
using search_fixture::position;
using search_fixture::SearchTest;

using RootProtocol = SearchTest;

// A White rook on d4 of an otherwise empty board (kings out of its way): 14
// quiet moves, of which d4-a4 and d4-d8 give check to the king on a8; each is
// worth 50 at depth 0.
constexpr const char* kRookD4 = "Rd4 Kh1 ka8";

TEST_F(RootProtocol, EqualValuesKeepTheFirstCandidateOfTheWalk) {
  position(kRookD4);
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(nodes, 12);  // the two checks are not this member's
  EXPECT_EQ(best_move(), "d4e4");
  EXPECT_EQ(E, 50.0f);
  EXPECT_EQ(alfa0, 50.0f);
  EXPECT_EQ(corte_MAXcut, 0);
}

TEST_F(RootProtocol, CheckingMemberTakesOnlyTheChecks) {
  position(kRookD4);
  analyse(analise100livrech_torre_b, "d4");
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(best_move(), "d4a4");  // a4 comes before d8 in the walk
}

TEST_F(RootProtocol, OnlyTheSweepValueOfTheStrategyIsAdmitted) {
  position(kRookD4);
  ataque = 1;  // every candidate here has strategy value 0
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(nodes, 0);
  EXPECT_EQ(E, -10000000.0f);
  EXPECT_EQ(alfa0, -16500.0f);
  EXPECT_EQ(best_move(), "none");
  ataque = 0;
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(nodes, 12);
}

TEST_F(RootProtocol, IllegalCandidatesAreDroppedAndTheLineGoesOn) {
  position("Kd1 Rd4 rd8 kh8");  // the rook is pinned on the d-file
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(nodes, 5);  // d5, d6, d7, d3, d2
  EXPECT_EQ(best_move(), "d4d5");
}

TEST_F(RootProtocol, RootCutFiresOnEqualityAndEndsTheCall) {
  struct Case {
    float threshold, root_value, root_value_after;
  };
  const Case cases[] = {
      {50.0f, -16500.0f, 50.0f},     // the first candidate's value reaches MAXcut
      {14300.0f, 14300.0f, 14300.0f},  // the root value is there before the call
  };
  for (const Case& k : cases) {
    search_fixture::reset_search_globals(true, 0);
    position(kRookD4);
    MAXcut = k.threshold;
    alfa0 = k.root_value;
    analyse(analise100livresh_torre_b, "d4");
    EXPECT_EQ(corte_MAXcut, 1);
    EXPECT_EQ(nodes, 1);
    EXPECT_EQ(alfa0, k.root_value_after);
    EXPECT_EQ(best_move(), "d4e4");  // 50 beats E in both
  }
}

TEST_F(RootProtocol, RootValueAndBestValueMoveIndependently) {
  position(kRookD4);
  E = 60.0f;  // as after a repetition valued above the searched moves
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(alfa0, 50.0f);
  EXPECT_EQ(best_move(), "none");

  search_fixture::reset_search_globals(true, 0);
  position(kRookD4);
  alfa0 = 100.0f;
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(alfa0, 100.0f);
  EXPECT_EQ(E, 50.0f);
  EXPECT_EQ(best_move(), "d4e4");
}

TEST_F(RootProtocol, RepetitionIsValuedWithTheDrawScoreWithoutASearch) {
  position(kRookD4);
  fixture::setup(tabr1[0], "Re4 Kh1 ka8");  // the position after d4-e4, Black to move
  nb = 2;
  emp = 60;
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(nodes, 11);
  EXPECT_EQ(best_move(), "d4e4");
  EXPECT_EQ(E, 60.0f);
  EXPECT_EQ(EP, 60.0f);
  EXPECT_EQ(alfa0, 50.0f);  // the repetition does not raise the root value

  // A draw score not above E leaves the best move alone.
  search_fixture::reset_search_globals(true, 0);
  position(kRookD4);
  fixture::setup(tabr1[0], "Re4 Kh1 ka8");
  nb = 2;
  emp = -17;
  E = -17.0f;
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(best_move(), "d4f4");
}

TEST_F(RootProtocol, RepetitionCannotCutTheRoot) {
  position(kRookD4);
  fixture::setup(tabr1[0], "Re4 Kh1 ka8");
  nb = 2;
  emp = 80;
  MAXcut = 70.0f;
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(corte_MAXcut, 0);
  EXPECT_EQ(nodes, 11);
}

TEST_F(RootProtocol, PawnCandidatesAreSearchedEvenWhenTheyRepeat) {
  position("Pe2 Kh1 ka8");
  fixture::setup(tabr1[0], "Pe3 Kh1 ka8");
  nb = 2;
  emp = 60;
  pempate = 1;
  analyse(analise100livresh_peao_b, "e2");
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(best_move(), "e2e4");  // the double step first; equal values
  EXPECT_EQ(E, 10.0f);
}

TEST_F(RootProtocol, PromotionMarksTheBestMoveAndTheMarkStays) {
  position("Pb7 ra8 Kh1 kh6");
  analyse(analise100positive4sh_peao_b, "b7");
  EXPECT_EQ(best_move(), "b7a8");
  EXPECT_EQ(E, 120.0f + 80.0f - 160.0f + 50.0f);
  EXPECT_EQ(PRs, 'q');
  // The push is worth less: no new best move, the mark stays.
  analyse(analise100livresh_peao_b, "b7");
  EXPECT_EQ(best_move(), "b7a8");
  EXPECT_EQ(nodes, 2);
  // A later best move of another kind leaves the mark too.
  E = -10000000.0f;
  analyse(analise100livresh_rei_b, "h1");
  EXPECT_EQ(best_move(), "h1g1");
  EXPECT_EQ(PRs, 'q');
}

TEST_F(RootProtocol, APromotionThatIsNotTheBestLeavesTheMark) {
  position("Pb7 ra8 Kh1 kh6");
  E = 1000.0f;
  analyse(analise100positive4sh_peao_b, "b7");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(PRs, '0');
}

TEST_F(RootProtocol, BlackPromotionFromTheSecondRank) {
  search_fixture::reset_search_globals(false, 0);
  position("pb2 Ra1 kh8 Kh3");
  analyse(analise100positive4sh_peao_p, "b2");
  EXPECT_EQ(best_move(), "b2a1");
  EXPECT_EQ(E, 120.0f + 80.0f - (160.0f - 50.0f));
  EXPECT_EQ(PRs, 'q');
}

TEST_F(RootProtocol, BuildPassCopiesEveryNewBestMoveIntoTheIidMove) {
  position(kRookD4);
  BUIL1D = 1;
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(aab, 3);
  EXPECT_EQ(bbb, 3);
  EXPECT_EQ(ccb, 4);
  EXPECT_EQ(ddb, 3);

  search_fixture::reset_search_globals(true, 0);
  position(kRookD4);
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(aab, -1);
}

TEST_F(RootProtocol, PassFlagsChooseTheCandidatesOfThePass) {
  position(kRookD4);
  aab = 3, bbb = 3, ccb = 3, ddb = 5;  // d4-d6 is the IID move
  SCAN1 = 1;
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(best_move(), "d4d6");

  search_fixture::reset_search_globals(true, 0);
  position(kRookD4);
  aab = 3, bbb = 3, ccb = 4, ddb = 3;  // d4-e4
  SCANT = 1;
  analyse(analise100livresh_torre_b, "d4");
  EXPECT_EQ(nodes, 11);
  EXPECT_EQ(best_move(), "d4f4");
}

// Every member of the quiet checking moves of the engine playing Black, with
// the first checking move of its walk.
TEST_F(RootProtocol, BlackQuietCheckingMembers) {
  struct Case {
    void (*analyser)(int, int);
    const char* pieces;
    const char* square;
    const char* best;
    int searched;
  };
  const Case cases[] = {
      {analise100livrech_torre_p, "rd4 Kh1 ka8", "d4", "d4h4", 2},
      {analise100livrech_dama_p, "qc4 Ka1 kh8", "c4", "c4d4", 7},
      {analise100livrech_bispo_p, "bd4 Kh1 ka8", "d4", "none", 0},
      {analise100livrech_bispo_p, "bc6 Kh3 ka8", "c6", "c6d7", 2},
      {analise100livrech_cavalo_p, "ne4 Kh1 ka8", "e4", "e4g3", 2},
      {analise100livrech_rei_p, "kd4 ra4 Kh4", "d4", "d4d5", 6},  // discovered checks
      {analise100livrech_peao_p, "pe5 Kd3 ka8", "e5", "e5e4", 1},
      {analise100livrech_peao_p, "pe7 Kd4 ka8", "e7", "e7e5", 1},
  };
  for (const Case& k : cases) {
    search_fixture::reset_search_globals(false, 0);
    position(k.pieces);
    analyse(k.analyser, k.square);
    EXPECT_EQ(nodes, k.searched) << k.pieces;
    EXPECT_EQ(best_move(), k.best) << k.pieces;
  }
}

}  // namespace
}  // namespace engine16
