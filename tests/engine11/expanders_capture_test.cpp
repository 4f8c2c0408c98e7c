// Capture expanders and stored-capture replays of engine 11.0, with stand-in
// board services and nodes: the order of the candidates, the targets and ray
// ends, the victim classes of ply 1, en passant, the castling stages and the
// check flag, the fold and cut rules, the ply-13 scores, and the agreement of
// every expander with its replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "board_fixture.hpp"
#include "expanders/captures.hpp"

namespace engine11 {
namespace {

using testing::file_of;
using testing::rank_of;
using testing::Placement;
using testing::set_board;
using walk::Piece;
using MoveT = std::array<int, 4>;

MoveT mv(const char* from, const char* to) {
  return {file_of(from), rank_of(from), file_of(to), rank_of(to)};
}

// Stand-in board services: moves listed as illegal fail the legality test,
// the next node leaves a chosen value (default: one that never cuts), and the
// check and castling path tests answer what the test sets.
struct Stub {
  static inline std::vector<MoveT> searched;
  static inline std::vector<std::string> calls;
  static inline std::vector<MoveT> illegal;
  static inline std::map<MoveT, float> values;
  static inline MoveT last_trial{};
  static inline byte xm = 0;
  static inline byte r_h = 0, r_a = 0;

  static void reset() {
    searched.clear();
    calls.clear();
    illegal.clear();
    values.clear();
    xm = r_h = r_a = 0;
  }
  static void trial(int, int f, int r, int t, int u) {
    last_trial = {f, r, t, u};
    calls.push_back("trial");
  }
  static void legality(int) {
    Y = std::find(illegal.begin(), illegal.end(), last_trial) != illegal.end() ? 1 : 0;
  }
  static void node(int ply, int, int f, int r, int t, int u) {
    const MoveT m{f, r, t, u};
    searched.push_back(m);
    calls.push_back("node");
    const auto it = values.find(m);
    // Neutral child value: the one the ply value already holds.
    ply_value[ply + 1] = it != values.end() ? it->second : ply_value[ply];
  }
  static void square_test(int, int, int, int) {
    calls.push_back("square");
    XM = xm;
  }
  static void castling_test(int, int, bool h_side) {
    calls.push_back(h_side ? "castle h" : "castle a");
    R = h_side ? r_h : r_a;
  }
};

// The stand-ins as the services of ply N and side S.
template <int N, int S>
struct StubAt {
  static void trial(int f, int r, int t, int u) { Stub::trial(N, f, r, t, u); }
  static void legality() { Stub::legality(S); }
  static void child(int f, int r, int t, int u) { Stub::node(N, S, f, r, t, u); }
  static void square_test(int f, int r) { Stub::square_test(N, S, f, r); }
  static void castling_test(bool h_side) { Stub::castling_test(N, S, h_side); }
};

class CaptureExpanders : public ::testing::Test {
 protected:
  void SetUp() override {
    Stub::reset();
    testing::reset_flags();
    for (auto& bd : tabd) std::memset(bd, 0, 64);
    for (int n = 0; n <= kPlies; ++n) {
      ply_value[n] = n % 2 == 0 ? -kInfinity : kInfinity;
      corte[n] = 0;
      X_D[n] = 1;
      XEQUE_MATE[n] = 1;
      MAXcut_ply[n] = kInfinity + 1;  // never reached
      cut_move[n] = kNoStoredMove;
    }
    nodes = 0;
  }
};

// The order of one piece's captures, the same for both colours, at an even
// and an odd ply. Each board holds the mover on d4 and targets of the other
// colour on the squares listed, plus the two kings out of the way.
TEST_F(CaptureExpanders, WalkOrderIsTheSameAbsoluteOrderForBothColours) {
  struct Case {
    const char* name;
    Piece piece;
    int code;
    std::vector<const char*> targets;  // in the expected order
  };
  const std::vector<Case> cases = {
      {"queen", Piece::queen, kDama, {"f4", "b4", "d6", "d2", "f6", "f2", "b2", "b6"}},
      {"rook", Piece::rook, kTorre, {"f4", "b4", "d6", "d2"}},
      {"bishop", Piece::bishop, kBispo, {"f6", "f2", "b2", "b6"}},
      {"knight", Piece::knight, kCavalo, {"f5", "f3", "b3", "b5", "c6", "e6", "e2", "c2"}},
      // The king's diagonals: a1, h8, a8, h1 (not the bishop's h8, h1, a1, a8).
      {"king", Piece::king, kRei, {"e4", "c4", "d5", "d3", "c3", "e5", "c5", "e3"}},
  };
  for (const Case& c : cases) {
    for (int side : {kWhite, kBlack}) {
      for (int ply : {6, 7}) {
        SetUp();
        const int s = sign_of(side);
        signed char* bd = tabd[ply];
        bd[testing::sq("d4")] = static_cast<signed char>(s * c.code);
        if (c.piece != Piece::king) bd[testing::sq("h8")] = static_cast<signed char>(s * kRei);
        bd[testing::sq("a8")] = static_cast<signed char>(-s * kRei);
        for (const char* t : c.targets) bd[testing::sq(t)] = static_cast<signed char>(-s * kPeao);
        const auto run = [&](auto expander) { expander(3, 3); };
        auto call = [&]<int N, int S>() {
          switch (c.piece) {
            case Piece::queen: run(capture::expander<N, S, Piece::queen, 0, StubAt<N, S>>); break;
            case Piece::rook: run(capture::expander<N, S, Piece::rook, 0, StubAt<N, S>>); break;
            case Piece::bishop: run(capture::expander<N, S, Piece::bishop, 0, StubAt<N, S>>); break;
            case Piece::knight: run(capture::expander<N, S, Piece::knight, 0, StubAt<N, S>>); break;
            default: run(capture::expander<N, S, Piece::king, 0, StubAt<N, S>>); break;
          }
        };
        if (ply == 6 && side == kWhite) call.template operator()<6, kWhite>();
        if (ply == 6 && side == kBlack) call.template operator()<6, kBlack>();
        if (ply == 7 && side == kWhite) call.template operator()<7, kWhite>();
        if (ply == 7 && side == kBlack) call.template operator()<7, kBlack>();
        std::vector<MoveT> want;
        for (const char* t : c.targets) want.push_back(mv("d4", t));
        EXPECT_EQ(Stub::searched, want) << c.name << " side " << side << " ply " << ply;
        EXPECT_EQ(nodes, static_cast<std::int64_t>(want.size())) << c.name;
      }
    }
  }
}

// What ends a line and what is never a target.
TEST_F(CaptureExpanders, RayEndsAndTargets) {
  // White rook on d4: own piece on e4 hides f4; the Black king on d6 hides
  // d7; of b4 and a4 only the nearer; d2 empty, d1 taken.
  set_board(tabd6, {{"d4", kTorre}, {"e4", kPeao}, {"f4", -kDama}, {"d6", -kRei}, {"d7", -kDama},
                    {"b4", -kCavalo}, {"a4", -kDama}, {"d1", -kBispo}, {"h1", kRei}});
  capture::expander<6, kWhite, Piece::rook, 0, StubAt<6, kWhite>>(3, 3);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("d4", "b4"), mv("d4", "d1")}));

  // An illegal capture ends its ray without a count; the next ray is walked.
  SetUp();
  set_board(tabd6, {{"d4", kTorre}, {"f4", -kDama}, {"h4", -kTorre}, {"d6", -kPeao}, {"h1", kRei},
                    {"a8", -kRei}});
  Stub::illegal = {mv("d4", "f4")};
  capture::expander<6, kWhite, Piece::rook, 0, StubAt<6, kWhite>>(3, 3);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("d4", "d6")}));
  EXPECT_EQ(nodes, 1);

  // Corners: a knight on a1 tries c2 then b3; a king on a1 b1, a2, b2.
  SetUp();
  set_board(tabd4, {{"a1", kCavalo}, {"c2", -kPeao}, {"b3", -kPeao}, {"h8", -kRei}});
  capture::expander<4, kWhite, Piece::knight, 0, StubAt<4, kWhite>>(0, 0);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("a1", "c2"), mv("a1", "b3")}));
  SetUp();
  set_board(tabd4, {{"a1", kRei}, {"b1", -kPeao}, {"a2", -kPeao}, {"b2", -kPeao}, {"h8", -kRei}});
  Stub::xm = 1;
  capture::expander<4, kWhite, Piece::king, 0, StubAt<4, kWhite>>(0, 0);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("a1", "b1"), mv("a1", "a2"), mv("a1", "b2")}));
}

// The pawn: h-file diagonal, a-file diagonal, then en passant towards the
// h-file and towards the a-file, by the flag of the target file alone.
TEST_F(CaptureExpanders, PawnCapturesAndEnPassant) {
  // White pawn e5 at ply 5 with ppd and ppf set, d6 and f6 empty.
  set_board(tabd5, {{"e5", kPeao}, {"a1", kRei}, {"h8", -kRei}});
  tabd_flags[5].dbl_p[kFileD] = 1;
  tabd_flags[5].dbl_p[kFileF] = 1;
  capture::expander<5, kWhite, Piece::pawn, 0, StubAt<5, kWhite>>(4, 4);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("e5", "f6"), mv("e5", "d6")}));

  // With a knight on f6: exf6 first, then exd6 en passant; f6 occupied stops
  // the en passant there.
  SetUp();
  set_board(tabd5, {{"e5", kPeao}, {"f6", -kCavalo}, {"a1", kRei}, {"h8", -kRei}});
  tabd_flags[5].dbl_p[kFileD] = 1;
  tabd_flags[5].dbl_p[kFileF] = 1;
  capture::expander<5, kWhite, Piece::pawn, 0, StubAt<5, kWhite>>(4, 4);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("e5", "f6"), mv("e5", "d6")}));

  // Not on the fifth rank: no en passant.
  SetUp();
  set_board(tabd5, {{"e4", kPeao}, {"a1", kRei}, {"h8", -kRei}});
  tabd_flags[5].dbl_p[kFileD] = 1;
  capture::expander<5, kWhite, Piece::pawn, 0, StubAt<5, kWhite>>(4, 3);
  EXPECT_TRUE(Stub::searched.empty());

  // Black pawn d4 at ply 4 with pbe set: (3, 3, 4, 2); stored en passant is skipped.
  SetUp();
  set_board(tabd4, {{"d4", -kPeao}, {"a1", kRei}, {"h8", -kRei}});
  tabd_flags[4].dbl_b[kFileE] = 1;
  capture::expander<4, kBlack, Piece::pawn, 0, StubAt<4, kBlack>>(3, 3);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("d4", "e3")}));
  SetUp();
  set_board(tabd4, {{"d4", -kPeao}, {"a1", kRei}, {"h8", -kRei}});
  tabd_flags[4].dbl_b[kFileE] = 1;
  cut_move[4] = Move{3, 3, 4, 2};
  capture::expander<4, kBlack, Piece::pawn, 0, StubAt<4, kBlack>>(3, 3);
  EXPECT_TRUE(Stub::searched.empty());

  // A cut on an en passant capture stores its four ints.
  SetUp();
  set_board(tabd6, {{"e5", kPeao}, {"a1", kRei}, {"h8", -kRei}});
  tabd_flags[6].dbl_p[kFileD] = 1;
  Stub::values[mv("e5", "d6")] = 500.0f;
  ply_value[5] = 400.0f;
  capture::expander<6, kWhite, Piece::pawn, 0, StubAt<6, kWhite>>(4, 4);
  EXPECT_EQ(corte[6], 1);
  EXPECT_EQ(cut_move[6].to_file, 3);
  EXPECT_EQ(cut_move[6].to_rank, 5);
}

// Entry guard, strict fold, inclusive cut, storing of the cut move.
TEST_F(CaptureExpanders, GuardFoldAndCut) {
  set_board(tabd6, {{"d4", kCavalo}, {"f5", -kPeao}, {"f3", -kPeao}, {"b3", -kPeao}, {"a1", kRei},
                    {"h8", -kRei}});
  // Guard on equality: nothing at all.
  ply_value[5] = ply_value[6] = 20.0f;
  capture::expander<6, kWhite, Piece::knight, 0, StubAt<6, kWhite>>(3, 3);
  EXPECT_TRUE(Stub::calls.empty());
  // Fold strict, cut inclusive at beta3 (beta5 above it).
  SetUp();
  set_board(tabd6, {{"d4", kCavalo}, {"f5", -kPeao}, {"f3", -kPeao}, {"b3", -kPeao}, {"a1", kRei},
                    {"h8", -kRei}});
  ply_value[5] = 300.0f;
  ply_value[3] = 200.0f;
  ply_value[1] = 900.0f;
  ply_value[6] = 100.0f;
  Stub::values[mv("d4", "f5")] = 100.0f;  // equal: no change
  Stub::values[mv("d4", "f3")] = 200.0f;  // reaches beta3: cut
  capture::expander<6, kWhite, Piece::knight, 0, StubAt<6, kWhite>>(3, 3);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("d4", "f5"), mv("d4", "f3")}));
  EXPECT_EQ(ply_value[6], 200.0f);
  EXPECT_EQ(X_D[6], 0);
  EXPECT_EQ(corte[6], 1);
  EXPECT_EQ(cut_move[6].from_file, 3);
  EXPECT_EQ(cut_move[6].to_file, 5);
  EXPECT_EQ(cut_move[6].to_rank, 2);
  // Odd ply: the threshold negated; a value of -MAXcut7 cuts.
  SetUp();
  set_board(tabd7, {{"d4", -kCavalo}, {"f5", kPeao}, {"f3", kPeao}, {"a1", kRei}, {"h8", -kRei}});
  MAXcut_ply[7] = 660.0f;
  Stub::values[mv("d4", "f5")] = -660.0f;
  capture::expander<7, kBlack, Piece::knight, 0, StubAt<7, kBlack>>(3, 3);
  EXPECT_EQ(Stub::searched.size(), 1u);
  EXPECT_EQ(corte[7], 1);
  // A cut without an improvement: the value already meets a bound.
  SetUp();
  set_board(tabd6, {{"d4", kCavalo}, {"f5", -kPeao}, {"f3", -kPeao}, {"a1", kRei}, {"h8", -kRei}});
  ply_value[5] = 300.0f;
  ply_value[3] = 100.0f;
  ply_value[6] = 150.0f;
  Stub::values[mv("d4", "f5")] = -500.0f;
  capture::expander<6, kWhite, Piece::knight, 0, StubAt<6, kWhite>>(3, 3);
  EXPECT_EQ(Stub::searched.size(), 1u);
  EXPECT_EQ(corte[6], 1);
  EXPECT_EQ(X_D[6], 1);
}

// Castling stages of the king's capture expander, at ply 4 (White) and at
// ply 5 (Black, the mirror on the eighth rank).
TEST_F(CaptureExpanders, CastlingStages) {
  struct Case {
    const char* name;
    int stored;  // 0 none, 6 h-side castling stored, 2 a-side castling stored
    byte xm, r_h, r_a;
    std::vector<Placement> extra;
    int cut_on;  // 0 none, 6 / 2: that castling cuts
    std::vector<int> castled;  // files the king goes to, in order
    std::vector<std::string> calls;
    byte check_flag;
  };
  const std::vector<Case> cases = {
      {"both", 0, 0, 0, 0, {}, 0, {6, 2}, {"square", "castle h", "node", "square", "castle a", "node"}, 0},
      {"in check", 0, 1, 0, 0, {}, 0, {}, {"square", "square"}, 1},
      {"h stored", 6, 0, 0, 0, {}, 0, {2}, {"square", "square", "castle a", "node"}, 0},
      {"a stored", 2, 0, 0, 0, {}, 0, {6}, {"square", "castle h", "node"}, 0},
      {"h attacked", 0, 0, 1, 0, {}, 0, {2}, {"square", "castle h", "square", "castle a", "node"}, 0},
      {"a attacked", 0, 0, 0, 1, {}, 0, {6}, {"square", "castle h", "node", "square", "castle a"}, 0},
      {"h cuts", 0, 0, 0, 0, {}, 6, {6}, {"square", "castle h", "node"}, 0},
      {"a cuts", 0, 0, 0, 0, {}, 2, {6, 2}, {"square", "castle h", "node", "square", "castle a", "node"}, 0},
      {"f occupied", 0, 0, 0, 0, {{"f", kCavalo}}, 0, {2}, {"square", "square", "castle a", "node"}, 0},
      {"b occupied", 0, 0, 0, 0, {{"b", kCavalo}}, 0, {6}, {"square", "castle h", "node", "square"}, 0},
      {"enemy rook on h", 0, 0, 0, 0, {{"h", -kTorre}}, 0, {2}, {"square", "square", "castle a", "node"}, 0},
  };
  for (const Case& c : cases) {
    for (int side : {kWhite, kBlack}) {
      SetUp();
      const int s = sign_of(side);
      const int home = home_rank(side);
      const int ply = side == kWhite ? 4 : 5;
      signed char* bd = tabd[ply];
      bd[square(kFileE, home)] = static_cast<signed char>(s * kRei);
      bd[square(kFileA, home)] = bd[square(kFileH, home)] = static_cast<signed char>(s * kTorre);
      bd[square(kFileE, 7 - home)] = static_cast<signed char>(-s * kRei);
      for (const Placement& p : c.extra) {
        const int code = p.code == -kTorre ? -s * kTorre : s * p.code;
        bd[square(p.square[0] - 'a', home)] = static_cast<signed char>(code);
      }
      Stub::xm = c.xm;
      Stub::r_h = c.r_h;
      Stub::r_a = c.r_a;
      if (c.stored) cut_move[ply] = Move{kFileE, home, c.stored, home};
      if (c.cut_on) Stub::values[{kFileE, home, c.cut_on, home}] = side == kWhite ? 1000.0f : -1000.0f;
      ply_value[ply - 1] = side == kWhite ? 999.0f : -999.0f;
      if (side == kWhite) {
        capture::expander<4, kWhite, Piece::king, 0, StubAt<4, kWhite>>(kFileE, home);
      } else {
        capture::expander<5, kBlack, Piece::king, 0, StubAt<5, kBlack>>(kFileE, home);
      }
      std::vector<MoveT> want;
      for (int to : c.castled) want.push_back({kFileE, home, to, home});
      EXPECT_EQ(Stub::searched, want) << c.name << " side " << side;
      EXPECT_EQ(Stub::calls, c.calls) << c.name << " side " << side;
      EXPECT_EQ(XEQUE_MATE[ply], c.check_flag) << c.name;
      if (c.cut_on) {
        EXPECT_EQ(corte[ply], 1) << c.name;
        EXPECT_EQ(cut_move[ply].to_file, c.cut_on) << c.name;
      }
    }
  }
}

// The castling section of the king's stored-capture replay: only the stored
// castling is looked at, the check flag is cleared by the first check test,
// the second check test runs only for a stored a-side castling, and a cut
// leaves the stored move as it was.
TEST_F(CaptureExpanders, CastlingReplayStages) {
  struct Case {
    const char* name;
    MoveT stored;
    byte xm, r_h;
    bool cuts;
    std::vector<MoveT> searched;
    std::vector<std::string> calls;
    byte check_flag;
  };
  const std::vector<Case> cases = {
      {"h stored", mv("e1", "g1"), 0, 0, false, {mv("e1", "g1")}, {"square", "castle h", "node"}, 0},
      {"h stored, cut", mv("e1", "g1"), 0, 0, true, {mv("e1", "g1")}, {"square", "castle h", "node"}, 0},
      {"h stored, attacked", mv("e1", "g1"), 0, 1, false, {}, {"square", "castle h"}, 0},
      {"h stored, in check", mv("e1", "g1"), 1, 0, false, {}, {"square"}, 1},
      {"a stored", mv("e1", "c1"), 0, 0, false, {mv("e1", "c1")}, {"square", "square", "castle a", "node"}, 0},
      {"a stored, in check", mv("e1", "c1"), 1, 0, false, {}, {"square", "square"}, 1},
      {"quiet king step stored", mv("e1", "f1"), 0, 0, false, {}, {"square"}, 0},
      {"other from-square", mv("d1", "c1"), 0, 0, false, {}, {"square"}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    set_board(tabd4, {{"e1", kRei}, {"a1", kTorre}, {"h1", kTorre}, {"e8", -kRei}});
    cut_move[4] = Move{c.stored[0], c.stored[1], c.stored[2], c.stored[3]};
    Stub::xm = c.xm;
    Stub::r_h = c.r_h;
    ply_value[3] = 999.0f;
    if (c.cuts) Stub::values[c.stored] = 999.0f;
    capture::replay<4, kWhite, Piece::king, StubAt<4, kWhite>>(4, 0);
    EXPECT_EQ(Stub::searched, c.searched) << c.name;
    EXPECT_EQ(Stub::calls, c.calls) << c.name;
    EXPECT_EQ(XEQUE_MATE[4], c.check_flag) << c.name;
    EXPECT_EQ(corte[4], c.cuts ? 1 : 0) << c.name;
    EXPECT_EQ(cut_move[4].to_file, c.stored[2]) << c.name;
  }
  // The entry guard: nothing is called and the check flag stays.
  SetUp();
  set_board(tabd4, {{"e1", kRei}, {"h1", kTorre}, {"e8", -kRei}});
  cut_move[4] = Move{4, 0, 6, 0};
  ply_value[3] = ply_value[4] = 0.0f;
  capture::replay<4, kWhite, Piece::king, StubAt<4, kWhite>>(4, 0);
  EXPECT_TRUE(Stub::calls.empty());
  EXPECT_EQ(XEQUE_MATE[4], 1);
}

// A cut among the king's captures returns before the check test; a king
// away from its e-square never castles, even with its flags clear.
TEST_F(CaptureExpanders, KingCaptureCutAndKingAwayFromHome) {
  set_board(tabd4, {{"e1", kRei}, {"h1", kTorre}, {"a1", kTorre}, {"f2", -kCavalo}, {"e8", -kRei}});
  Stub::values[mv("e1", "f2")] = 1000.0f;
  ply_value[3] = 999.0f;
  capture::expander<4, kWhite, Piece::king, 0, StubAt<4, kWhite>>(4, 0);
  EXPECT_EQ(Stub::calls, (std::vector<std::string>{"trial", "node"}));
  EXPECT_EQ(XEQUE_MATE[4], 1);

  SetUp();
  set_board(tabd4, {{"d1", kRei}, {"h1", kTorre}, {"a1", kTorre}, {"e8", -kRei}});
  capture::expander<4, kWhite, Piece::king, 0, StubAt<4, kWhite>>(3, 0);
  EXPECT_TRUE(Stub::searched.empty());
  EXPECT_EQ(XEQUE_MATE[4], 0);
}

// Ply 1: class K takes only its victim; rays end at any piece; en passant
// and castling (with the check flag) belong to class 1 alone.
TEST_F(CaptureExpanders, PlyOneVictimClasses) {
  // Black rook d4: White pawn on d6, White queen on d7 behind it.
  set_board(tabd1, {{"d4", -kTorre}, {"d6", kPeao}, {"d7", kDama}, {"h1", kRei}, {"a8", -kRei}});
  capture::expander<1, kBlack, Piece::rook, 5, StubAt<1, kBlack>>(3, 3);
  EXPECT_TRUE(Stub::searched.empty());
  capture::expander<1, kBlack, Piece::rook, 1, StubAt<1, kBlack>>(3, 3);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("d4", "d6")}));

  // Black pawn e4 with pbd set: class 1 only.
  SetUp();
  set_board(tabd1, {{"e4", -kPeao}, {"h1", kRei}, {"a8", -kRei}});
  tabd_flags[1].dbl_b[kFileD] = 1;
  capture::expander<1, kBlack, Piece::pawn, 2, StubAt<1, kBlack>>(4, 3);
  EXPECT_TRUE(Stub::searched.empty());
  capture::expander<1, kBlack, Piece::pawn, 1, StubAt<1, kBlack>>(4, 3);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("e4", "d3")}));

  // King: classes 2..5 neither test check nor castle.
  SetUp();
  set_board(tabd1, {{"e8", -kRei}, {"h8", -kTorre}, {"a8", -kTorre}, {"d7", kBispo}, {"e1", kRei}});
  capture::expander<1, kBlack, Piece::king, 2, StubAt<1, kBlack>>(4, 7);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("e8", "d7")}));
  EXPECT_EQ(XEQUE_MATE[1], 1);
  Stub::searched.clear();
  capture::expander<1, kBlack, Piece::king, 1, StubAt<1, kBlack>>(4, 7);
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("e8", "g8"), mv("e8", "c8")}));
  EXPECT_EQ(XEQUE_MATE[1], 0);

  // A White knight facing every class: class by class the union is the
  // capture set of the other plies, each capture in exactly one class.
  SetUp();
  set_board(tabd1, {{"d4", kCavalo}, {"f5", -kPeao}, {"f3", -kBispo}, {"b3", -kCavalo}, {"b5", -kTorre},
                    {"c6", -kDama}, {"e6", -kRei}, {"a1", kRei}});
  for (int k = 5; k >= 1; --k) {
    switch (k) {
      case 5: capture::expander<1, kWhite, Piece::knight, 5, StubAt<1, kWhite>>(3, 3); break;
      case 4: capture::expander<1, kWhite, Piece::knight, 4, StubAt<1, kWhite>>(3, 3); break;
      case 3: capture::expander<1, kWhite, Piece::knight, 3, StubAt<1, kWhite>>(3, 3); break;
      case 2: capture::expander<1, kWhite, Piece::knight, 2, StubAt<1, kWhite>>(3, 3); break;
      default: capture::expander<1, kWhite, Piece::knight, 1, StubAt<1, kWhite>>(3, 3); break;
    }
  }
  EXPECT_EQ(Stub::searched, (std::vector<MoveT>{mv("d4", "c6"), mv("d4", "b5"), mv("d4", "b3"),
                                                 mv("d4", "f3"), mv("d4", "f5")}));
  // Ply-1 cut chain: alfa0, then -MAXcut1.
  SetUp();
  set_board(tabd1, {{"d4", kCavalo}, {"f5", -kPeao}, {"f3", -kPeao}, {"a1", kRei}, {"h8", -kRei}});
  ply_value[0] = 40.0f;
  ply_value[1] = 100.0f;
  Stub::values[mv("d4", "f5")] = 40.5f;
  Stub::values[mv("d4", "f3")] = 40.0f;
  capture::expander<1, kWhite, Piece::knight, 1, StubAt<1, kWhite>>(3, 3);
  EXPECT_EQ(Stub::searched.size(), 2u);
  EXPECT_EQ(corte[1], 1);
  EXPECT_EQ(cut_move[1].to_rank, 2);
}

// Ply 13 scores each capture itself: minus the piece taken, 100 more for a
// pawn reaching the last rank, 10 for en passant, 0 for a castling; no cut
// move is skipped or stored.
TEST_F(CaptureExpanders, PlyThirteenLeafScores) {
  struct Case {
    const char* name;
    int side;
    Piece piece;
    std::vector<testing::Placement> board;
    const char* from;
    int ep_file;  // -1 none
    float score;
  };
  const std::vector<Case> cases = {
      {"rook takes queen", kWhite, Piece::rook, {{"d4", kTorre}, {"d7", -kDama}}, "d4", -1, -100.0f},
      {"black rook takes queen", kBlack, Piece::rook, {{"d4", -kTorre}, {"d7", kDama}}, "d4", -1, -100.0f},
      {"pawn takes rook promoting", kWhite, Piece::pawn, {{"e7", kPeao}, {"d8", -kTorre}}, "e7", -1, -150.0f},
      {"pawn takes knight promoting", kWhite, Piece::pawn, {{"e7", kPeao}, {"f8", -kCavalo}}, "e7", -1, -135.0f},
      {"black pawn takes queen promoting", kBlack, Piece::pawn, {{"e2", -kPeao}, {"d1", kDama}}, "e2", -1, -200.0f},
      {"en passant", kWhite, Piece::pawn, {{"e5", kPeao}}, "e5", kFileD, -10.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    set_board(tabd13, {});
    for (const auto& p : c.board) tabd13[testing::sq(p.square)] = static_cast<signed char>(p.code);
    tabd13[testing::sq("a1")] = kRei;
    tabd13[testing::sq("h1")] = -kRei;
    if (c.ep_file >= 0) tabd_flags[13].dbl_p[c.ep_file] = 1;
    const int f = file_of(c.from), r = rank_of(c.from);
    cut_move[13] = Move{f, r, f + 1, r};  // ignored at ply 13
    if (c.piece == Piece::rook) {
      c.side == kWhite ? capture::expander<13, kWhite, Piece::rook, 0, StubAt<13, kWhite>>(f, r)
                       : capture::expander<13, kBlack, Piece::rook, 0, StubAt<13, kBlack>>(f, r);
    } else {
      c.side == kWhite ? capture::expander<13, kWhite, Piece::pawn, 0, StubAt<13, kWhite>>(f, r)
                       : capture::expander<13, kBlack, Piece::pawn, 0, StubAt<13, kBlack>>(f, r);
    }
    EXPECT_EQ(beta13, c.score) << c.name;
    EXPECT_EQ(nodes, 1) << c.name;
    EXPECT_EQ(X_D13, 0) << c.name;
    EXPECT_TRUE(Stub::searched.empty()) << c.name;
  }
  // alfa12 at -40: a1-d1 (-10) does not cut, a1-a5 (-50) does; nothing stored.
  SetUp();
  set_board(tabd13, {{"a1", kTorre}, {"a5", -kTorre}, {"d1", -kPeao}, {"h3", kRei}, {"h8", -kRei}});
  ply_value[12] = -40.0f;
  capture::expander<13, kWhite, Piece::rook, 0, StubAt<13, kWhite>>(0, 0);
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(beta13, -50.0f);
  EXPECT_EQ(corte[13], 1);
  EXPECT_EQ(cut_move[13].from_file, kNoMove);
  // The castling scores 0; the king clears the check flag.
  SetUp();
  set_board(tabd13, {{"e8", -kRei}, {"h8", -kTorre}, {"e1", kRei}});
  capture::expander<13, kBlack, Piece::king, 0, StubAt<13, kBlack>>(4, 7);
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(beta13, 0.0f);
  EXPECT_EQ(XEQUE_MATE13, 0);
  EXPECT_EQ(Stub::calls, (std::vector<std::string>{"square", "castle h", "square"}));
}

// Every expander and its replay accept the same moves: on random positions,
// for every piece of the side to move, the expander without a stored move
// searches the list L; with any move m of L stored the expander searches L
// without m and the replay searches m alone; a stored move outside L (any
// other target from the square, castlings included) makes the replay search
// nothing.
// How many castlings and en-passant captures the random positions offered.
struct Offered {
  int moves = 0, castlings = 0, en_passant = 0;
};
inline Offered offered;

template <int N, int S, Piece P>
void check_agreement(int f, int r) {
  const auto run = [&](Move stored, bool replay) {
    Stub::searched.clear();
    cut_move[N] = stored;
    corte[N] = 0;
    if (replay) {
      capture::replay<N, S, P, StubAt<N, S>>(f, r);
    } else if constexpr (N == 1) {
      // Ply 1: the five victim classes, queen first, in the node's order.
      capture::expander<N, S, P, 5, StubAt<N, S>>(f, r);
      capture::expander<N, S, P, 4, StubAt<N, S>>(f, r);
      capture::expander<N, S, P, 3, StubAt<N, S>>(f, r);
      capture::expander<N, S, P, 2, StubAt<N, S>>(f, r);
      capture::expander<N, S, P, 1, StubAt<N, S>>(f, r);
    } else {
      capture::expander<N, S, P, 0, StubAt<N, S>>(f, r);
    }
    return Stub::searched;
  };
  const std::vector<MoveT> all = run(kNoStoredMove, false);
  for (const MoveT& m : all) {
    ++offered.moves;
    if (P == Piece::king && m[0] == kFileE && (m[2] == kFileG || m[2] == kFileC) && m[1] == m[3]) {
      ++offered.castlings;
    }
    if (P == Piece::pawn && tabd[N][square(m[2], m[3])] == 0) ++offered.en_passant;
  }
  for (const MoveT& m : all) {
    std::vector<MoveT> rest = all;
    rest.erase(std::find(rest.begin(), rest.end(), m));
    EXPECT_EQ(run(Move{m[0], m[1], m[2], m[3]}, false), rest);
    EXPECT_EQ(run(Move{m[0], m[1], m[2], m[3]}, true), std::vector<MoveT>{m});
  }
  for (int t = 0; t < 8; ++t) {
    for (int u = 0; u < 8; ++u) {
      const MoveT m{f, r, t, u};
      if (std::find(all.begin(), all.end(), m) != all.end()) continue;
      EXPECT_TRUE(run(Move{f, r, t, u}, true).empty()) << f << r << t << u;
    }
  }
}

template <int N, int S>
void check_agreement_all_pieces(std::mt19937& rng) {
  signed char* bd = tabd[N];
  std::memset(bd, 0, 64);
  const int codes[] = {kPeao, kPeao, kPeao, kCavalo, kBispo, kTorre, kDama};
  std::uniform_int_distribution<int> sqd(0, 63), kind(0, 6), coin(0, 1);
  for (int i = 0; i < 14; ++i) {
    const int sq = sqd(rng);
    int code = codes[kind(rng)] * (coin(rng) ? 1 : -1);
    if ((code == kPeao || code == -kPeao) && (sq % 8 == 0 || sq % 8 == 7)) code = 0;
    bd[sq] = static_cast<signed char>(code);
  }
  // Kings at home half the time, with their rooks, so that castlings occur.
  const bool home = coin(rng);
  for (int side : {kWhite, kBlack}) {
    const int hr = home_rank(side), s = sign_of(side);
    if (home) {
      bd[square(kFileE, hr)] = static_cast<signed char>(s * kRei);
      bd[square(kFileH, hr)] = bd[square(kFileA, hr)] = static_cast<signed char>(s * kTorre);
      for (int fl : {kFileB, kFileC, kFileD, kFileF, kFileG}) {
        if (coin(rng)) bd[square(fl, hr)] = 0;
      }
    } else {
      int sq = sqd(rng);
      while (bd[sq] == s * kRei || bd[sq] == -s * kRei) sq = sqd(rng);
      bd[sq] = static_cast<signed char>(s * kRei);
    }
  }
  CastlingFlags& fl = tabd_flags[N];
  fl = CastlingFlags{};
  // Several double-step flags at once (a game has one at most) so that en
  // passant comes up often.
  for (int f = 0; f < 8; ++f) {
    fl.dbl_b[f] = static_cast<byte>(coin(rng));
    fl.dbl_p[f] = static_cast<byte>(coin(rng));
  }
  Stub::illegal.clear();
  for (int sq = 0; sq < 64; ++sq) {
    const int code = bd[sq] * sign_of(S);
    const int f = sq / 8, r = sq % 8;
    if (code == kPeao) check_agreement<N, S, Piece::pawn>(f, r);
    if (code == kCavalo) check_agreement<N, S, Piece::knight>(f, r);
    if (code == kBispo) check_agreement<N, S, Piece::bishop>(f, r);
    if (code == kTorre) check_agreement<N, S, Piece::rook>(f, r);
    if (code == kDama) check_agreement<N, S, Piece::queen>(f, r);
    if (code == kRei) check_agreement<N, S, Piece::king>(f, r);
  }
}

TEST_F(CaptureExpanders, ExpanderAndReplayAcceptTheSameMoves) {
  std::mt19937 rng(11);
  for (int i = 0; i < 60; ++i) {
    check_agreement_all_pieces<3, kWhite>(rng);
    check_agreement_all_pieces<6, kBlack>(rng);
    check_agreement_all_pieces<1, kBlack>(rng);
  }
  EXPECT_GT(offered.moves, 300);
  EXPECT_GT(offered.castlings, 5);
  EXPECT_GT(offered.en_passant, 3);
}

}  // namespace
}  // namespace engine11
