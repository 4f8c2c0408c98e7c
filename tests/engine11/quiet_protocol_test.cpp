// The move step of the quiet-move expanders and replays: entry test, skip of
// the stored cut move, legality, count, fold, cut tests against the ancestor
// values of every ply and the thresholds, the cut move and the cut flag; and
// that a replay plays exactly the move that the expander skips.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "quiet_fixture.hpp"

namespace engine11 {
namespace {

using namespace engine11::testing;

class QuietProtocol : public ::testing::Test {
 protected:
  void SetUp() override { reset_search_state(); }

  // A piece of kind p and colour side alone on the ply board at `from`.
  static void place(int ply, Piece p, int side, const char* from,
                    std::initializer_list<Placement> others = {}) {
    set_board(tabd[ply], others);
    const int codes[] = {kPeao, kCavalo, kBispo, kTorre, kDama, kRei};
    tabd[ply][sq(from)] = static_cast<signed char>(sign_of(side) * codes[static_cast<int>(p)]);
  }
};

TEST_F(QuietProtocol, EntryTestIsStrict) {
  // Ply 6 (even): goes on only when beta5 > alfa6; ply 7 (odd): beta7 > alfa6.
  struct Case {
    int ply;
    float parent, own;
    bool tries;
  } cases[] = {{6, 10.0f, 10.0f, false}, {6, 10.5f, 10.0f, true}, {6, 9.0f, 10.0f, false},
               {7, 10.0f, 10.0f, false}, {7, 10.0f, 10.5f, true}, {7, 10.0f, 9.0f, false},
               {1, 0.0f, 0.0f, false},   {1, 0.0f, 0.5f, true}};
  for (const Case& c : cases) {
    for (bool replay : {false, true}) {
      SCOPED_TRACE(c.ply);
      reset_search_state();
      place(c.ply, Piece::rook, kWhite, "d4");
      cut_move[c.ply] = {3, 3, 4, 3};
      ply_value[c.ply - 1] = c.parent;
      ply_value[c.ply] = c.own;
      run_at(c.ply, replay, Piece::rook, kWhite, 3, 3);
      EXPECT_EQ(!Script::trials.empty(), c.tries);
      if (!c.tries) {
        EXPECT_EQ(nodes, 0);
        EXPECT_EQ(ply_value[c.ply], c.own);
        EXPECT_EQ(X_D[c.ply], 1);
        EXPECT_EQ(corte[c.ply], 0);
      }
    }
  }
}

TEST_F(QuietProtocol, IllegalMoveIsNotCountedAndTheRayGoesOn) {
  place(6, Piece::rook, kBlack, "d4");
  Script::illegal = [](const Move& m) { return m.to_file == 4 && m.to_rank == 3; };  // e4
  Script::child_value = [](const Move&) { return -1640.0f; };
  run_at(6, false, Piece::rook, kBlack, 3, 3);
  ASSERT_EQ(Script::trials.size(), 14u);
  ASSERT_EQ(Script::children.size(), 13u);
  EXPECT_EQ(name_of(Script::children[0].to_file, Script::children[0].to_rank), "f4");
  EXPECT_EQ(nodes, 13);
}

TEST_F(QuietProtocol, FoldIsStrictAndClearsTheImprovementFlag) {
  // Ply 6 from -1650: a child value of -1650 changes nothing.
  place(6, Piece::knight, kWhite, "a1");  // two moves: c2, b3
  Script::child_value = [](const Move&) { return -1650.0f; };
  run_at(6, false, Piece::knight, kWhite, 0, 0);
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(alfa6, -1650.0f);
  EXPECT_EQ(X_D6, 1);

  // -1640, -1645, -1630 leave -1630; ply 7 mirrors.
  reset_search_state();
  place(6, Piece::knight, kWhite, "h1", {{"h3", 0}});  // f2, g3
  place(6, Piece::rook, kWhite, "a1", {{"a2", 1}, {"e1", 1}});  // b1, c1, d1
  std::vector<float> values = {-1640.0f, -1645.0f, -1630.0f};
  Script::child_value = [&values](const Move&) {
    const float v = values.front();
    values.erase(values.begin());
    return v;
  };
  run_at(6, false, Piece::rook, kWhite, 0, 0);
  EXPECT_EQ(alfa6, -1630.0f);
  EXPECT_EQ(X_D6, 0);

  reset_search_state();
  place(7, Piece::rook, kBlack, "a1", {{"a2", 1}, {"e1", 1}});
  values = {1640.0f, 1645.0f, 1630.0f};
  Script::child_value = [&values](const Move&) {
    const float v = values.front();
    values.erase(values.begin());
    return v;
  };
  run_at(7, false, Piece::rook, kBlack, 0, 0);
  EXPECT_EQ(beta7, 1630.0f);
  EXPECT_EQ(X_D7, 0);
}

// For every ply 1..12 and each of its bounds (every ancestor value of the
// other parity, then the threshold): a child value exactly at that bound cuts,
// the others far away; values of the same parity never take part.
TEST_F(QuietProtocol, CutTestsOfEveryPly) {
  for (int ply = 1; ply < kPlies; ++ply) {
    const bool even = ply % 2 == 0;
    std::vector<int> bounds;
    for (int up = ply - 1; up >= (even ? 1 : 0); up -= 2) bounds.push_back(up);
    bounds.push_back(-1);  // the threshold
    for (int bound : bounds) {
      for (float offset : {0.0f, 0.5f}) {
        SCOPED_TRACE("ply " + std::to_string(ply) + " bound " + std::to_string(bound) + " offset " +
                     std::to_string(offset));
        reset_search_state();
        // Child value v; ancestors of the other parity out of reach, values of
        // the same parity equal to v (they must not take part), then the one
        // bound under test at v (cuts) or half a unit beyond it (does not).
        const float v = 100.0f;
        const float far = even ? 1000.0f : -1000.0f;
        for (int n = 0; n < ply; ++n) ply_value[n] = (n % 2 == 0) != even ? far : v;
        MAXcut_ply[ply] = 1000.0f;
        const float at = even ? v + offset : v - offset;
        if (bound >= 0) {
          ply_value[bound] = at;
        } else {
          MAXcut_ply[ply] = even ? at : -at;
        }
        place(ply, Piece::rook, even ? kWhite : kBlack, "a1", {{"a2", 1}});  // b1 .. h1
        Script::child_value = [v](const Move&) { return v; };
        run_at(ply, false, Piece::rook, even ? kWhite : kBlack, 0, 0);
        if (offset == 0.0f) {
          EXPECT_EQ(Script::children.size(), 1u);
          EXPECT_EQ(corte[ply], 1);
          EXPECT_EQ(cut_move[ply].to_file, 1);
          EXPECT_EQ(cut_move[ply].to_rank, 0);
        } else {
          EXPECT_EQ(Script::children.size(), 7u);
          EXPECT_EQ(corte[ply], 0);
          EXPECT_EQ(cut_move[ply].from_file, kNoMove);
        }
        EXPECT_EQ(ply_value[ply], v);
      }
    }
  }
}

TEST_F(QuietProtocol, CutOnAValueThatMetABoundBeforeTheMember) {
  // Ply 6: alfa6 100 on entry, beta5 200, beta3 50: the first searched move
  // cuts although its value is below 100; alfa6 stays 100.
  beta5 = 200.0f;
  beta3 = 50.0f;
  alfa6 = 100.0f;
  place(6, Piece::bishop, kWhite, "d4");
  Script::child_value = [](const Move&) { return 20.0f; };
  run_at(6, false, Piece::bishop, kWhite, 3, 3);
  EXPECT_EQ(Script::children.size(), 1u);
  EXPECT_EQ(alfa6, 100.0f);
  EXPECT_EQ(X_D6, 1);
  EXPECT_EQ(corte_beta5, 1);
  EXPECT_EQ(aa6, 3);
  EXPECT_EQ(bb6, 3);
  EXPECT_EQ(cc6, 4);
  EXPECT_EQ(dd6, 4);

  // MAXcut6 at or below -1650: the first searched move cuts.
  reset_search_state();
  MAXcut6 = -1650.0f;
  place(6, Piece::king, kWhite, "d4");
  Script::child_value = [](const Move&) { return -1650.0f; };
  run_at(6, false, Piece::king, kWhite, 3, 3);
  EXPECT_EQ(Script::children.size(), 1u);
  EXPECT_EQ(corte_beta5, 1);
  EXPECT_EQ(X_D6, 1);
  EXPECT_EQ(cc6, 4);
  EXPECT_EQ(dd6, 3);
}

TEST_F(QuietProtocol, CutLeavesTheRestUntriedAndStoresTheMove) {
  struct Case {
    Piece piece;
    int side;
    const char* from;
    int cut_on;  // index of the searched move that cuts
    const char* cut_to;
  } cases[] = {{Piece::king, kWhite, "d4", 1, "c4"},   {Piece::king, kBlack, "d4", 1, "c4"},
               {Piece::knight, kWhite, "d4", 1, "f3"}, {Piece::knight, kBlack, "d4", 1, "f3"},
               {Piece::bishop, kWhite, "d4", 5, "f2"}, {Piece::bishop, kBlack, "d4", 5, "f2"},
               {Piece::rook, kWhite, "d4", 5, "b4"},   {Piece::rook, kBlack, "d4", 5, "b4"},
               {Piece::queen, kWhite, "d4", 7, "d5"},  {Piece::queen, kBlack, "d4", 7, "d5"},
               {Piece::pawn, kWhite, "e2", 0, "e4"},   {Piece::pawn, kBlack, "e7", 0, "e5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cut_to);
    reset_search_state();
    place(3, c.piece, c.side, c.from);
    int calls = 0;
    const int cut_on = c.cut_on;
    // Ply 3 cuts when beta3 falls to alfa2 (-1650).
    Script::child_value = [&calls, cut_on](const Move&) { return calls++ == cut_on ? -1650.0f : 500.0f; };
    run_at(3, false, c.piece, c.side, file_of(c.from), rank_of(c.from));
    EXPECT_EQ(static_cast<int>(Script::children.size()), c.cut_on + 1);
    EXPECT_EQ(static_cast<int>(Script::trials.size()), c.cut_on + 1);
    EXPECT_EQ(corte_alfa2, 1);
    EXPECT_EQ(aa3, file_of(c.from));
    EXPECT_EQ(bb3, rank_of(c.from));
    EXPECT_EQ(name_of(cc3, dd3), c.cut_to);
    EXPECT_EQ(beta3, -1650.0f);
    EXPECT_EQ(X_D3, 0);
  }
}

TEST_F(QuietProtocol, StoredMoveIsSkippedOnlyWhenAllFourFieldsMatch) {
  // Rook d4, stored (3, 3, 3, 5): d6 is skipped, d7 and d8 follow.
  place(8, Piece::rook, kBlack, "d4");
  cut_move[8] = {3, 3, 3, 5};
  Script::all_illegal();
  run_at(8, false, Piece::rook, kBlack, 3, 3);
  EXPECT_EQ(Script::trial_targets(),
            (std::vector<std::string>{"e4", "f4", "g4", "h4", "c4", "b4", "a4", "d5", "d7", "d8",
                                      "d3", "d2", "d1"}));
  for (Move near : {Move{2, 3, 3, 5}, Move{3, 2, 3, 5}, Move{3, 3, 2, 5}, Move{3, 3, 3, 4}}) {
    Script::trials.clear();
    cut_move[8] = near;
    run_at(8, false, Piece::rook, kBlack, 3, 3);
    const std::vector<std::string> tried = Script::trial_targets();
    EXPECT_NE(std::find(tried.begin(), tried.end(), "d6"), tried.end());
  }
  // A stored capture onto an occupied square skips nothing and is never replayed.
  Script::trials.clear();
  tabd8[sq("d6")] = kPeao;
  cut_move[8] = {3, 3, 3, 5};
  run_at(8, true, Piece::rook, kBlack, 3, 3);
  EXPECT_TRUE(Script::trials.empty());
}

TEST_F(QuietProtocol, ReplayPlaysTheStoredMoveOnceAndKeepsItOnACut) {
  place(2, Piece::queen, kWhite, "d4");
  cut_move[2] = {3, 3, 3, 6};  // d4-d7
  Script::child_value = [](const Move&) { return 2000.0f; };  // >= beta1: cut
  run_at(2, true, Piece::queen, kWhite, 3, 3);
  ASSERT_EQ(Script::children.size(), 1u);
  EXPECT_EQ(name_of(Script::children[0].to_file, Script::children[0].to_rank), "d7");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(corte_beta1, 1);
  EXPECT_EQ(alfa2, 2000.0f);
  EXPECT_EQ(X_D2, 0);
  EXPECT_EQ(cc2, 3);
  EXPECT_EQ(dd2, 6);

  // Without a cut: one search, no second try, the cut flag clear.
  reset_search_state();
  place(2, Piece::queen, kWhite, "d4");
  cut_move[2] = {3, 3, 3, 6};
  Script::child_value = [](const Move&) { return 5.0f; };
  run_at(2, true, Piece::queen, kWhite, 3, 3);
  EXPECT_EQ(Script::trials.size(), 1u);
  EXPECT_EQ(corte_beta1, 0);
  EXPECT_EQ(alfa2, 5.0f);

  // Illegal: not counted, nothing folded.
  reset_search_state();
  place(2, Piece::queen, kWhite, "d4");
  cut_move[2] = {3, 3, 3, 6};
  Script::all_illegal();
  run_at(2, true, Piece::queen, kWhite, 3, 3);
  EXPECT_EQ(Script::trials.size(), 1u);
  EXPECT_EQ(nodes, 0);
  EXPECT_TRUE(Script::children.empty());
}

TEST_F(QuietProtocol, ReplayGeometry) {
  struct Case {
    const char* what;
    Piece piece;
    int side;
    const char* from;
    std::initializer_list<Placement> others;
    Move stored;
    bool searched;
  } cases[] = {
      {"king a1 to b2", Piece::king, kWhite, "a1", {}, {0, 0, 1, 1}, true},
      {"knight h8 to g6", Piece::knight, kBlack, "h8", {}, {7, 7, 6, 5}, true},
      {"knight b1 to c3", Piece::knight, kWhite, "b1", {}, {1, 0, 2, 2}, true},
      {"king castling e1-g1", Piece::king, kWhite, "e1", {}, {4, 0, 6, 0}, false},
      {"king castling e8-c8", Piece::king, kBlack, "e8", {}, {4, 7, 2, 7}, false},
      {"king given a knight jump", Piece::king, kWhite, "d4", {}, {3, 3, 5, 4}, false},
      {"knight given a king step", Piece::knight, kWhite, "d4", {}, {3, 3, 4, 3}, false},
      {"king given a rook's step", Piece::king, kBlack, "d4", {}, {3, 3, 3, 4}, true},
      {"stored move from another square", Piece::king, kWhite, "d4", {}, {3, 2, 3, 4}, false},
      {"king step onto the enemy king", Piece::king, kWhite, "d4", {{"e4", -kRei}}, {3, 3, 4, 3}, false},
      {"rook diagonal", Piece::rook, kWhite, "d4", {}, {3, 3, 4, 4}, false},
      {"bishop along a file", Piece::bishop, kWhite, "d4", {}, {3, 3, 3, 5}, false},
      {"bishop behind a blocker", Piece::bishop, kBlack, "d4", {{"f6", 1}}, {3, 3, 6, 6}, false},
      {"queen far diagonal", Piece::queen, kBlack, "d4", {}, {3, 3, 0, 6}, true},
      {"queen knight jump", Piece::queen, kBlack, "d4", {}, {3, 3, 5, 4}, false},
      {"white pawn double step", Piece::pawn, kWhite, "f2", {}, {5, 1, 5, 3}, true},
      {"white pawn single from start", Piece::pawn, kWhite, "f2", {}, {5, 1, 5, 2}, true},
      {"white pawn double, front occupied", Piece::pawn, kWhite, "f2", {{"f3", -1}}, {5, 1, 5, 3}, false},
      {"white pawn single, far square occupied", Piece::pawn, kWhite, "f2", {{"f4", -1}}, {5, 1, 5, 2}, true},
      {"white pawn diagonal", Piece::pawn, kWhite, "f2", {}, {5, 1, 6, 2}, false},
      {"white pawn push to the last rank", Piece::pawn, kWhite, "f7", {}, {5, 6, 5, 7}, true},
      {"black pawn double step", Piece::pawn, kBlack, "c7", {}, {2, 6, 2, 4}, true},
      {"black pawn push to the last rank", Piece::pawn, kBlack, "c2", {}, {2, 1, 2, 0}, true},
      {"black pawn backwards", Piece::pawn, kBlack, "c5", {}, {2, 4, 2, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_search_state();
    place(5, c.piece, c.side, c.from, c.others);
    cut_move[5] = c.stored;
    run_at(5, true, c.piece, c.side, file_of(c.from), rank_of(c.from));
    EXPECT_EQ(Script::children.size(), c.searched ? 1u : 0u);
    if (c.searched) {
      const Move& m = Script::children[0];
      EXPECT_TRUE(m.from_file == c.stored.from_file && m.from_rank == c.stored.from_rank &&
                  m.to_file == c.stored.to_file && m.to_rank == c.stored.to_rank);
    }
  }
}

// On random boards, for every piece kind, colour and stored move from the
// piece's square: the replay plays the stored move exactly when the expander
// without a stored move would try it, and the expander with the stored move
// tries the rest in the same order.
TEST_F(QuietProtocol, ReplayAndExpanderAcceptTheSameMoves) {
  std::mt19937 rng(11);
  const int codes[] = {0, 0, 0, 0, 10, -10, 35, -50, 1, -1};
  for (int round = 0; round < 60; ++round) {
    for (Piece p : {Piece::pawn, Piece::knight, Piece::bishop, Piece::rook, Piece::queen, Piece::king}) {
      for (int side : {kWhite, kBlack}) {
        const int ply = 1 + static_cast<int>(rng() % 12);
        reset_search_state();
        for (int s = 0; s < 64; ++s) tabd[ply][s] = static_cast<signed char>(codes[rng() % 10]);
        const int f = static_cast<int>(rng() % 8);
        const int r = p == Piece::pawn && rng() % 2 ? (side == kWhite ? 1 : 6) : static_cast<int>(rng() % 8);
        Script::all_illegal();
        run_at(ply, false, p, side, f, r);
        const std::vector<Move> all = Script::trials;
        for (int to = 0; to < 64; ++to) {
          const Move stored{f, r, to / 8, to % 8};
          cut_move[ply] = stored;
          Script::trials.clear();
          run_at(ply, true, p, side, f, r);
          const std::vector<Move> replayed = Script::trials;
          Script::trials.clear();
          run_at(ply, false, p, side, f, r);
          std::vector<Move> rest;
          bool in_all = false;
          for (const Move& m : all) {
            const bool same = m.to_file == stored.to_file && m.to_rank == stored.to_rank;
            in_all = in_all || same;
            if (!same) rest.push_back(m);
          }
          ASSERT_EQ(replayed.size(), in_all ? 1u : 0u) << "ply " << ply << " to " << to;
          ASSERT_EQ(Script::trials.size(), rest.size());
          for (size_t i = 0; i < rest.size(); ++i) {
            ASSERT_EQ(Script::trials[i].to_file, rest[i].to_file);
            ASSERT_EQ(Script::trials[i].to_rank, rest[i].to_rank);
          }
        }
      }
    }
  }
}

TEST_F(QuietProtocol, PawnStepsAroundTheDoubleStep) {
  // Double step rejected: the single step is still tried.
  place(4, Piece::pawn, kWhite, "b2");
  Script::illegal = [](const Move& m) { return m.to_rank == 3; };
  run_at(4, false, Piece::pawn, kWhite, 1, 1);
  EXPECT_EQ(Script::trial_targets(), (std::vector<std::string>{"b4", "b3"}));
  EXPECT_EQ(Script::children.size(), 1u);

  // Double step stored: skipped, single step tried; single step stored: only
  // the double step.
  reset_search_state();
  place(4, Piece::pawn, kBlack, "g7");
  cut_move[4] = {6, 6, 6, 4};
  run_at(4, false, Piece::pawn, kBlack, 6, 6);
  EXPECT_EQ(Script::trial_targets(), (std::vector<std::string>{"g6"}));
  reset_search_state();
  place(4, Piece::pawn, kBlack, "g7");
  cut_move[4] = {6, 6, 6, 5};
  run_at(4, false, Piece::pawn, kBlack, 6, 6);
  EXPECT_EQ(Script::trial_targets(), (std::vector<std::string>{"g5"}));
}

}  // namespace
}  // namespace engine11
