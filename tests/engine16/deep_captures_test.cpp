// Capture generators, stored-capture replays and promotion expanders of plies
// 2 and deeper, with a stub in place of the next node: the order of the
// captures of one victim, the skip of the stored capture and its replay (the
// two accept exactly the same captures), illegal captures, the cut and what it
// stores, and the rules of plies 7, 9, 11 and 13 (last-ply stop, promotion
// hand-off) against the other plies.
#include <algorithm>

#include "deep_fixture.hpp"

namespace engine16 {
namespace {

using namespace deep_fixture;

class DeepCaptures : public DeepTest {};

template <int N, bool White>
void generator(std::string_view victim) {
  on(expand::capture_generator<N, White, StubChild<N>>, victim);
}
template <int N, bool White>
void replay(std::string_view target) {
  on(expand::capture_replay<N, White, StubChild<N>>, target);
}

// The rook on d4 and six White attackers, one per ray.
constexpr const char* kRookOnD4 = "rd4 Pc3 Bg7 Ke4 Ra4 Qd8 Nf5 kh6";

TEST_F(DeepCaptures, EveryCaptureOfTheVictimInWalkOrder) {
  ply_position(4, kRookOnD4, true);
  generator<4, true>("d4");
  EXPECT_EQ(calls(), "c3d4 g7d4 e4d4 a4d4 d8d4 f5d4");
  EXPECT_EQ(nodes, 6);
  EXPECT_EQ(cut_flag[4], 0);
  EXPECT_EQ(capture_cut(4), "none");
}

TEST_F(DeepCaptures, TheStoredCaptureIsSkippedAndOnlyThatOne) {
  ply_position(4, kRookOnD4, true);
  store_capture(4, "g7d4");
  generator<4, true>("d4");
  EXPECT_EQ(calls(), "c3d4 e4d4 a4d4 d8d4 f5d4");
  // Same target, another source: not the stored capture.
  ply_position(4, kRookOnD4, true);
  store_capture(4, "g7e5");
  generator<4, true>("d4");
  EXPECT_EQ(nodes, 6);
}

TEST_F(DeepCaptures, AnIllegalCaptureIsDroppedAndTheWalkGoesOn) {
  ply_position(4, "rd4 Pc3 Bg7 Ke4 Ra4 Qd8 Nf5 kh6 rd1", true);  // d4 is covered from d1
  generator<4, true>("d4");
  EXPECT_EQ(calls(), "c3d4 g7d4 a4d4 d8d4 f5d4");
  EXPECT_EQ(nodes, 5);
}

TEST_F(DeepCaptures, ACutEndsTheGeneratorAndStoresTheCaptureTargetFirst) {
  ply_position(4, kRookOnD4, true);
  ply_value[3] = 12.0f;
  recorded.values["e4d4"] = 12.0f;  // reaches beta3 exactly
  generator<4, true>("d4");
  EXPECT_EQ(calls(), "c3d4 g7d4 e4d4");
  EXPECT_EQ(cut_flag[4], 1);
  EXPECT_EQ(capture_cut(4), "e4d4");
  EXPECT_EQ(stored_capture[4].aa, 3);  // target file first
  EXPECT_EQ(ply_value[4], 12.0f);
  EXPECT_EQ(X_D[4], 0);
}

TEST_F(DeepCaptures, ReplayPlaysTheStoredCaptureWhenTheWalkStillMeetsItsSource) {
  struct Case {
    const char* pieces;
    const char* stored;
    const char* played;
  } cases[] = {
      {kRookOnD4, "g7d4", "g7d4"},
      {"rd4 Qg7 Kh1 kh6", "g7d4", "g7d4"},      // a queen where the bishop stood
      {"rd4 Rg7 Kh1 kh6", "g7d4", ""},          // a rook cannot take along a diagonal
      {"rd4 Bg7 Ne5 Kh1 kh6", "g7d4", ""},      // blocked
      {"rd4 Ke5 kh6", "e5d4", "e5d4"},          // king next to the target
      {"rd4 Kf6 kh6", "f6d4", ""},              // king two squares away
      {"rd4 Pe3 Kh1 kh6", "e3d4", "e3d4"},      // pawn on the pawn side
      {"rd4 Pe5 Kh1 kh6", "e5d4", ""},          // pawn on the other side
      {"rd4 Nf5 Kh1 kh6", "f5d4", "f5d4"},      // knight square
      {"rd4 Bf5 Kh1 kh6", "f5d4", ""},          // a bishop on a knight square
  };
  for (const Case& c : cases) {
    ply_position(4, c.pieces, true);
    store_capture(4, c.stored);
    replay<4, true>("d4");
    EXPECT_EQ(calls(), c.played) << c.pieces;
    EXPECT_EQ(nodes, c.played[0] ? 1 : 0) << c.pieces;
  }
}

TEST_F(DeepCaptures, AReplayCutSetsTheFlagAndStoresNothingNew) {
  ply_position(4, kRookOnD4, true);
  store_capture(4, "g7d4");
  ply_value[1] = -100.0f;  // every value of ply 4 cuts
  replay<4, true>("d4");
  EXPECT_EQ(calls(), "g7d4");
  EXPECT_EQ(cut_flag[4], 1);
  EXPECT_EQ(capture_cut(4), "g7d4");
}

TEST_F(DeepCaptures, GeneratorAndReplayAcceptExactlyTheSameCaptures) {
  // For every victim square and every square on the board as stored source,
  // the replay plays the capture exactly when the generator searches it
  // without a stored capture, and the generator then skips it.
  const char* positions[] = {
      "Qd4 rh4 ra4 rd8 rd1 bf6 bb6 pe5 pc5 nf3 nb3 ke3 Kh1",
      "Re1 pd2 qc3 pf2 ng2 ke8 Kh8",
      "Nb8 pa7 qc7 rb1 bh2 kd7 Kh1",
  };
  for (const char* pieces : positions) {
    for (int victim = 0; victim < 64; ++victim) {
      for (bool seventh_rank_rule : {false, true}) {
        const auto run = [&](auto generator_fn, auto replay_fn, int ply) {
          ply_position(ply, pieces, false);
          if (tabd[ply][victim] <= 0) return;
          generator_fn(victim / 8, victim % 8);
          const std::vector<std::string> searched = recorded.moves;
          for (int source = 0; source < 64; ++source) {
            const std::string m = move_text(source / 8, source % 8, victim / 8, victim % 8);
            ply_position(ply, pieces, false);
            store_capture(ply, m);
            replay_fn(victim / 8, victim % 8);
            const bool generated = std::find(searched.begin(), searched.end(), m) != searched.end();
            EXPECT_EQ(calls(), generated ? m : "") << pieces << " ply " << ply;
            ply_position(ply, pieces, false);
            store_capture(ply, m);
            generator_fn(victim / 8, victim % 8);
            EXPECT_EQ(recorded.moves.size(), searched.size() - (generated ? 1 : 0)) << m;
          }
        };
        if (seventh_rank_rule) {
          run(expand::capture_generator<7, false, StubChild<7>>, expand::capture_replay<7, false, StubChild<7>>, 7);
        } else {
          run(expand::capture_generator<5, false, StubChild<5>>, expand::capture_replay<5, false, StubChild<5>>, 5);
        }
      }
    }
  }
}

// The rules of one ply for a Black pawn on d2 that can take the rook on e1
// and a Black knight on c3 that can take it as well: at plies 7, 9, 11 and 13
// the pawn is left to the promotion expander, and with `deep` equal to the
// ply the first capture searched ends the ply.
template <int N>
void check_capture_rules_at_ply() {
  SCOPED_TRACE(::testing::Message() << "ply " << N);
  const bool rules = N == 7 || N == 9 || N == 11 || N == 13;
  ply_position(N, "Re1 pd2 nc2 ka8 Kh8", false);
  generator<N, false>("e1");
  EXPECT_EQ(calls(), rules ? "c2e1" : "d2e1 c2e1");
  if (!rules) {
    EXPECT_EQ(recorded.boards[0][fixture::sq("e1")], -kDama);  // the pawn became a queen
  }
  ply_position(N, "Re1 pd2 nc2 ka8 Kh8", false);
  store_capture(N, "d2e1");
  replay<N, false>("e1");
  EXPECT_EQ(calls(), rules ? "" : "d2e1");

  // Last-ply stop, generators only.
  ply_position(N, "Re1 pd2 nc2 nd3 ka8 Kh8", false);
  deep = N;
  generator<N, false>("e1");
  EXPECT_EQ(calls(), rules ? "c2e1" : "d2e1 c2e1 d3e1");
  EXPECT_EQ(cut_flag[N], rules ? 1 : 0);
  EXPECT_EQ(capture_cut(N), rules ? "c2e1" : "none");
  ply_position(N, "Re1 nc2 ka8 Kh8", false);
  deep = N;
  store_capture(N, "c2e1");
  replay<N, false>("e1");
  EXPECT_EQ(calls(), "c2e1");
  EXPECT_EQ(cut_flag[N], 0);
}

TEST_F(DeepCaptures, RulesOfEveryPly) {
  for_each_ply([](auto ply) { check_capture_rules_at_ply<decltype(ply)::value>(); });
}

TEST_F(DeepCaptures, LastPlyStopSkipsTheStoredAndIllegalCapturesFirst) {
  // Ply 7 with deep 7: the stored capture is passed over, the illegal one
  // (the c3 pawn shields its king from the rook on c8) is dropped, and the
  // next legal one ends the ply whatever its value.
  ply_position(7, "nd4 Pe3 Pc3 Rd1 Kc1 rc8 kh8", true);
  deep = 7;
  store_capture(7, "e3d4");
  generator<7, true>("d4");
  EXPECT_EQ(calls(), "d1d4");
  EXPECT_EQ(capture_cut(7), "d1d4");
  EXPECT_EQ(cut_flag[7], 1);
  // deep 9: every capture.
  ply_position(7, "nd4 Pe3 Pc3 Kh1 kh8", true);
  generator<7, true>("d4");
  EXPECT_EQ(calls(), "e3d4 c3d4");
  EXPECT_EQ(cut_flag[7], 0);
}

template <int N, bool White>
void promotions(std::string_view pawn) {
  on(expand::promotion_expander<N, White, StubChild<N>>, pawn);
}

TEST_F(DeepCaptures, PromotionExpanderTakesTowardsHThenAThenPushes) {
  ply_position(7, "pd2 Rc1 Re1 ka8 Kh8", false);
  deep = 7;  // no last-ply rule here
  store_quiet(7, "d2d1");  // no skip either
  promotions<7, false>("d2");
  EXPECT_EQ(calls(), "d2e1 d2c1 d2d1");
  for (const auto& board : recorded.boards) EXPECT_EQ(std::count(board.begin(), board.end(), -kDama), 1);
  EXPECT_EQ(cut_flag[7], 0);
  EXPECT_EQ(quiet_cut(7), "d2d1");
  EXPECT_EQ(capture_cut(7), "none");

  struct Case {
    const char* pieces;
    const char* pawn;
    bool white;
    const char* played;
  } cases[] = {
      {"pd2 Rc1 Ke1 ka8", "d2", false, "d2c1 d2d1"},  // never the king
      {"pd2 nc1 Re1 ka8 Kh8", "d2", false, "d2e1 d2d1"},  // nor an own piece
      {"pd2 Rc1 Re1 Nd1 ka8 Kh8", "d2", false, "d2e1 d2c1"},  // push blocked
      {"pa2 Rb1 ka8 Kh8", "a2", false, "a2b1 a2a1"},
      {"ph2 Rg1 ka8 Kh8", "h2", false, "h2g1 h2h1"},
      {"pd3 Rc2 ka8 Kh8", "d3", false, ""},  // not on the seventh rank
      {"Pe7 rf8 nd8 Ka1 kh1", "e7", true, "e7f8 e7d8 e7e8"},
      {"Pe7 kf8 nd8 Ka1", "e7", true, "e7d8 e7e8"},
  };
  for (const Case& c : cases) {
    ply_position(7, c.pieces, c.white);
    if (c.white) {
      promotions<7, true>(c.pawn);
    } else {
      promotions<7, false>(c.pawn);
    }
    EXPECT_EQ(calls(), c.played) << c.pieces;
  }
}

TEST_F(DeepCaptures, PromotionCutSetsTheFlagOnly) {
  ply_position(7, "pd2 Rc1 Re1 ka8 Kh8", false);
  ply_value[4] = 3.0f;
  recorded.values["d2e1"] = 3.0f;  // beta7 reaches alfa4
  promotions<7, false>("d2");
  EXPECT_EQ(calls(), "d2e1");
  EXPECT_EQ(cut_flag[7], 1);
  EXPECT_EQ(quiet_cut(7), "none");
  EXPECT_EQ(capture_cut(7), "none");
}

}  // namespace
}  // namespace engine16
