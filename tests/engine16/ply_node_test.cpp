// The ply nodes of plies 2 to 9 of both chains, with stub replies in place of
// the generators and expanders: what every ply shares (leaf, hand-over, mate
// and stalemate) and what only some plies do (repetition, memory tables,
// iterative deepening, vertical filter, time check, pawn-structure term).
#include <functional>
#include <vector>

#include "plies/ply_node.hpp"
#include "root_fixture.hpp"

namespace engine16 {
namespace {

using fixture::setup;
using fixture::sq;

// What the node's generation saw.
struct Generation {
  int ply;
  bool white_to_move;
  int deep;
  byte hashf;
  byte cut_flag;
};

struct StubReplies {
  static inline std::vector<Generation> calls;
  static inline std::function<void(int ply)> action;
  template <int Ply, bool WhiteToMove>
  static void run() {
    calls.push_back({Ply, WhiteToMove, deep, HASHf, cut_flag[Ply]});
    if (action) action(Ply);
  }
};

// The rules that only some plies have: the expectations of the tests below.
struct Rules {
  bool repetition;      // a repeated position scores "Confidence"
  bool deepening;       // iterative-deepening pass from depth 9 without DEEP9
  bool pawn_structure;  // the leaf adds the pawn-structure term
  float filter_margin;  // vertical filter, 0 for none
  bool time_check;
};
constexpr Rules kRules[10] = {
    {}, {},
    /* 2 */ {true, true, false, 0.0f, false},
    /* 3 */ {false, true, false, 100.0f, false},
    /* 4 */ {false, false, true, 0.0f, false},
    /* 5 */ {false, false, false, 50.0f, false},
    /* 6 */ {false, false, true, 0.0f, false},
    /* 7 */ {false, false, false, 25.0f, true},
    /* 8 */ {false, false, true, 0.0f, false},
    /* 9 */ {false, false, false, 0.0f, false},
};

using NodeFn = void (*)(int, int, int, int);
template <int Ply>
constexpr NodeFn kNode[2] = {plies::node<Ply, false, StubReplies>, plies::node<Ply, true, StubReplies>};
NodeFn node_of(int ply, bool white_moved) {
  constexpr const NodeFn* nodes[10] = {nullptr, nullptr, kNode<2>, kNode<3>, kNode<4>,
                                       kNode<5>, kNode<6>, kNode<7>, kNode<8>, kNode<9>};
  return nodes[ply][white_moved ? 1 : 0];
}

// A capture into ply `ply` by White (knight d4 takes the rook on c6) or by
// Black (knight d5 takes the rook on c3), the ply above holding 510 a side.
// The caller's trial board holds the position after the move.
struct Capture {
  bool white;
  const char* pieces;
  const char* move;
};
constexpr Capture kWhiteTakes{true, "Ke1 Nd4 Rh1 ke8 rc6 rh8", "d4c6"};
constexpr Capture kBlackTakes{false, "Ke1 Rc3 Rh1 ke8 nd5 rh8", "d5c3"};

class PlyNode : public search_fixture::SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    StubReplies::calls.clear();
    StubReplies::action = nullptr;
    saved_ = {VERTICAL_filt, EXTRA_EVAL, CPU, tempo, inicio};
    VERTICAL_filt = 0;
    EXTRA_EVAL = 0;
    CPU = 0;
    deeppromo = 1;
    std::memset(pv_text, ' ', sizeof pv_text);
    for (int n = 0; n <= kLeafPly; ++n) ply_value[n] = n % 2 ? kInfinity : -kInfinity;
    materialflot0 = -1000.0f;
    hash_table_empty_deep_all();
    FULL3 = FULL4 = FULL5 = 0;
  }
  void TearDown() override {
    VERTICAL_filt = saved_.vertical;
    EXTRA_EVAL = saved_.extra_eval;
    CPU = saved_.cpu;
    tempo = saved_.tempo;
    inicio = saved_.inicio;
    StubReplies::action = nullptr;
    hash_table_empty_deep_all();
    fixture::restore_start_values();
  }

  // Sets up the ply above `ply` and calls the node with the capture.
  void enter(int ply, const Capture& c, float white_material = 510.0f, float black_material = 510.0f) {
    setup(tabd[ply - 1], c.pieces);
    tabd_flags[ply - 1] = CastlingFlags{};
    material_b[ply - 1] = white_material;
    material_p[ply - 1] = black_material;
    joga_com_b = plies::white_root(ply, c.white) ? 1 : 0;
    joga_com_b_deep[ply - 1] = c.white ? 1 : 0;
    const auto m = search_fixture::move(c.move);
    trial_move(ply - 1, m.ff, m.fr, m.tf, m.tr);
    node_of(ply, c.white)(m.ff, m.fr, m.tf, m.tr);
  }

 private:
  struct {
    byte vertical, extra_eval;
    int cpu, tempo, inicio;
  } saved_{};
};

// The leaf: the engine's material minus the opponent's after the move, with
// the ratio term subtracted after the opponent's move (even plies) and added
// after the engine's (odd plies). Each capture leaves 510 against 460, so the
// leaf is +-(50 + 510 / 460). The pawn-structure term comes at plies 4, 6, 8.
TEST_F(PlyNode, LeafValueOfEveryPly) {
  extradef = 1;
  const float ratio = static_cast<float>(50.0 + 510.0 / 460.0);
  for (int ply = 2; ply <= 9; ++ply) {
    for (const Capture& c : {kWhiteTakes, kBlackTakes}) {
      for (byte extra : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "ply " << ply << (c.white ? " White" : " Black") << " extra " << int(extra));
        deep = ply - 1;
        EXTRA_EVAL = extra;
        extraeval = 777.0f;
        material_b[ply] = material_p[ply] = -1.0f;
        enter(ply, c);
        const bool pawn_structure = kRules[ply].pawn_structure;
        const float leaf = ply % 2 ? ratio : -ratio;
        if (pawn_structure && extra) {
          EXPECT_NE(extraeval, 777.0f);
          EXPECT_EQ(ply_value[ply], leaf + extraeval);
        } else {
          EXPECT_EQ(extraeval, 777.0f);
          EXPECT_EQ(ply_value[ply], leaf);
        }
        EXPECT_TRUE(StubReplies::calls.empty());
        EXPECT_EQ(material_b[ply], -1.0f);  // a leaf hands nothing down
        EXPECT_EQ(material_p[ply], -1.0f);
      }
    }
  }
}

// Ply 9 is not built: it scores its leaf at every depth from 8 on.
TEST_F(PlyNode, PlyNineScoresItsLeafAtEveryDepth) {
  for (int depth : {8, 9, 13}) {
    deep = depth;
    enter(9, kWhiteTakes);
    EXPECT_EQ(beta9, 50.0f) << depth;
    EXPECT_TRUE(StubReplies::calls.empty());
    EXPECT_EQ(deep, depth);
  }
  deep = 7;
  beta9 = 3.0f;
  enter(9, kWhiteTakes);
  EXPECT_EQ(beta9, 3.0f);
}

// Expansion: the materials, the board of the ply with the move played, the
// side to move, the cleared cut flag, the principal-variation slot, and the
// value of a position without a legal move (mate, stalemate) or with one.
TEST_F(PlyNode, HandOverAndScoresOfPositionsWithoutAMove) {
  for (int ply = 2; ply <= 8; ++ply) {
    for (const Capture& c : {kWhiteTakes, kBlackTakes}) {
      SCOPED_TRACE(testing::Message() << "ply " << ply << (c.white ? " White" : " Black"));
      deep = 8;
      cut_flag[ply] = 1;
      std::memset(pv_text, ' ', sizeof pv_text);
      StubReplies::calls.clear();
      StubReplies::action = nullptr;  // no legal reply; the king stays in check
      enter(ply, c);
      ASSERT_EQ(StubReplies::calls.size(), 1u);
      EXPECT_EQ(StubReplies::calls[0].white_to_move, !c.white);
      EXPECT_EQ(StubReplies::calls[0].cut_flag, 0);
      EXPECT_EQ(ply_value[ply], mate_value(ply));
      EXPECT_EQ(material_b[ply], c.white ? 510.0f : 460.0f);
      EXPECT_EQ(material_p[ply], c.white ? 460.0f : 510.0f);
      EXPECT_EQ(joga_com_b_deep[ply], c.white ? 0 : 1);
      EXPECT_EQ(nd, ply);
      const int to = sq(std::string_view(c.move + 2, 2));
      EXPECT_EQ(tabd[ply][to], tabd[ply - 1][sq(std::string_view(c.move, 2))]);
      EXPECT_EQ(std::string(pv_text[ply - 1], 4), c.move);
      for (int k = 0; k < 8; ++k) {
        if (k != ply - 1) {
          EXPECT_EQ(pv_text[k][0], ' ');
        }
      }

      // Stalemate: the king expander found the king's square free.
      StubReplies::action = [](int p) { XEQUE_MATE[p] = 0; };
      enter(ply, c);
      EXPECT_EQ(ply_value[ply], 0.0f);
      // A deeper node began generating: no score of its own.
      StubReplies::action = [](int p) { nd = p + 1; };
      enter(ply, c);
      EXPECT_EQ(ply_value[ply], ply % 2 ? kInfinity : -kInfinity);
      // A reply was searched.
      StubReplies::action = [](int p) {
        X_D[p] = 0;
        ply_value[p] = 12.0f;
      };
      pv_text[ply - 1][0] = 'x';
      enter(ply, c);
      EXPECT_EQ(ply_value[ply], 12.0f);
      EXPECT_EQ(pv_text[ply - 1][0], 'x');  // a written slot stays
    }
  }
}

// Below its depth a node writes nothing; ply 2 tests nothing at depth 0.
TEST_F(PlyNode, DepthBelowTheLeafDoesNothing) {
  for (int ply = 2; ply <= 8; ++ply) {
    deep = ply - 2;
    ply_value[ply] = 5.0f;
    enter(ply, kWhiteTakes);
    EXPECT_EQ(ply_value[ply], 5.0f) << ply;
    EXPECT_TRUE(StubReplies::calls.empty()) << ply;
  }
}

// Ply 2 alone values a repeated position by "Confidence", at every depth.
TEST_F(PlyNode, RepetitionAtPlyTwoOnly) {
  for (int ply = 2; ply <= 4; ++ply) {
    for (int depth : {ply - 1, 8}) {
      SCOPED_TRACE(testing::Message() << "ply " << ply << " depth " << depth);
      deep = depth;
      // The position after the move stood twice in the history, White to move.
      setup(tabd[ply - 1], kBlackTakes.pieces);
      joga_com_b_deep[ply - 1] = 0;
      trial_move(ply - 1, 3, 4, 2, 2);
      std::memcpy(tabr1[1], tab2, 64);
      std::memcpy(tabr1[3], tab2, 64);
      nb = 4;
      StubReplies::calls.clear();
      enter(ply, kBlackTakes);
      if (kRules[ply].repetition) {
        EXPECT_EQ(alfa2, static_cast<float>(emp));
        EXPECT_TRUE(StubReplies::calls.empty());
      } else {
        EXPECT_NE(ply_value[ply], static_cast<float>(emp));
      }
      std::memset(tabr1[1], 1, 64);
      std::memset(tabr1[3], 1, 64);
      nb = 1;
    }
  }
}

// Iterative deepening at plies 2 and 3 from depth 9 without DEEP9: a pass four
// plies shallower with deep memory off, then the full pass unless the first
// one found the side to move mated.
TEST_F(PlyNode, IterativeDeepeningAtPliesTwoAndThree) {
  HASHf = 1;
  for (int ply = 2; ply <= 8; ++ply) {
    for (byte deep9 : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "ply " << ply << " DEEP9 " << int(deep9));
      DEEP9 = deep9;
      deep = 9;
      hash_table_empty_deep_all();
      StubReplies::calls.clear();
      StubReplies::action = [](int p) {
        X_D[p] = 0;
        ply_value[p] = 1.0f;
      };
      enter(ply, kWhiteTakes);
      const bool deepening = kRules[ply].deepening && deep9 == 0;
      ASSERT_EQ(StubReplies::calls.size(), deepening ? 2u : 1u);
      if (deepening) {
        EXPECT_EQ(StubReplies::calls[0].deep, 5);
        EXPECT_EQ(StubReplies::calls[0].hashf, 0);
      }
      EXPECT_EQ(StubReplies::calls.back().deep, 9);
      EXPECT_EQ(StubReplies::calls.back().hashf, 1);
      EXPECT_EQ(deep, 9);
      EXPECT_EQ(HASHf, 1);
    }
  }
  // A mate found by the shallow pass settles the node.
  DEEP9 = 0;
  for (int ply : {2, 3}) {
    deep = 9;
    hash_table_empty_deep_all();
    StubReplies::calls.clear();
    StubReplies::action = nullptr;
    enter(ply, kWhiteTakes);
    EXPECT_EQ(StubReplies::calls.size(), 1u) << ply;
    EXPECT_EQ(ply_value[ply], mate_value(ply)) << ply;
    EXPECT_EQ(deep, 9);
  }
  hash_table_empty_deep_all();
}

// Memory tables: ply 3 at every depth it expands or scores, plies 4 and 5
// above depth 7 only; the letter of the table is the node's. A second call
// with the same key finds the value without generating.
TEST_F(PlyNode, MemoryTablesOfPliesThreeToFive) {
  HASHf = 1;
  DEEP9 = 1;
  struct Case {
    int ply;
    int depth;
    bool white;
    int* cursor;  // the table the node fills, nullptr for none
  };
  const Case cases[] = {
      {2, 8, true, nullptr},  {3, 2, true, &inc3b},   {3, 3, false, &inc3p}, {3, 8, true, &inc3b},
      {4, 7, true, nullptr},  {4, 8, true, &inc4b},   {4, 8, false, &inc4p}, {5, 5, true, nullptr},
      {5, 8, true, &inc5b},   {5, 9, false, &inc5p},  {6, 8, true, nullptr}, {7, 8, true, nullptr},
      {8, 8, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ply " << c.ply << " depth " << c.depth << (c.white ? " White" : " Black"));
    hash_table_empty_deep_all();
    deep = c.depth;
    StubReplies::calls.clear();
    StubReplies::action = [](int p) {
      X_D[p] = 0;
      ply_value[p] = 7.0f;
    };
    enter(c.ply, c.white ? kWhiteTakes : kBlackTakes);
    const int total = inc3b + inc3p + inc4b + inc4p + inc5b + inc5p;
    EXPECT_EQ(total, c.cursor ? 1 : 0);
    if (!c.cursor) continue;
    EXPECT_EQ(*c.cursor, 1);
    const std::size_t generated = StubReplies::calls.size();
    ply_value[c.ply] = 0.0f;
    enter(c.ply, c.white ? kWhiteTakes : kBlackTakes);
    EXPECT_EQ(StubReplies::calls.size(), generated);  // found, not searched
    EXPECT_EQ(ply_value[c.ply], c.depth == c.ply - 1 ? 50.0f : 7.0f);
    EXPECT_EQ(*c.cursor, 1);
  }
  hash_table_empty_deep_all();
}

// The vertical filters of plies 3, 5 and 7 (margins 100, 50, 25) set the
// depth to the ply for the generation when the balance after the move lies at
// or below the root balance less the margin, or at or below an ancestor value
// of the engine's plies less the margin when that value is below 110. The
// depth is back on return.
TEST_F(PlyNode, VerticalFilterOfPliesThreeFiveSeven) {
  VERTICAL_filt = 1;
  DEEP9 = 1;
  for (int ply = 2; ply <= 8; ++ply) {
    for (const Capture& c : {kWhiteTakes, kBlackTakes}) {
      SCOPED_TRACE(testing::Message() << "ply " << ply << (c.white ? " White" : " Black"));
      // The balance after the capture, from the engine's side.
      const float d = plies::white_root(ply, c.white) == c.white ? 50.0f : -50.0f;
      for (float above : {0.0f, 1.0f}) {
        deep = 8;
        materialflot0 = d + kRules[ply].filter_margin - above;
        StubReplies::calls.clear();
        enter(ply, c);
        ASSERT_EQ(StubReplies::calls.size(), 1u);
        const bool cut = kRules[ply].filter_margin > 0 && above == 0.0f;
        EXPECT_EQ(StubReplies::calls[0].deep, cut ? ply : 8) << above;
        EXPECT_EQ(deep, 8);
      }
      // An ancestor bound: below 110 it cuts, from 110 on it never does.
      if (kRules[ply].filter_margin > 0) {
        materialflot0 = -1000.0f;
        for (float bound : {109.0f, 110.0f}) {
          ply_value[ply - 1] = bound;  // the nearest ancestor of the engine's plies
          StubReplies::calls.clear();
          enter(ply, c, 510.0f, 510.0f);
          // d <= bound - margin holds for both bounds only when the margin is small enough.
          const bool below = d <= bound - kRules[ply].filter_margin;
          EXPECT_EQ(StubReplies::calls[0].deep, below && bound < 110.0f ? ply : 8) << bound;
          ply_value[ply - 1] = -kInfinity;
        }
      }
    }
  }
}

// Ply 7's second filter, without margin, at depth 9 under DEEP9.
TEST_F(PlyNode, MarginlessFilterOfPlySevenAtDepthNine) {
  VERTICAL_filt = 1;
  for (byte deep9 : {0, 1}) {
    DEEP9 = deep9;
    deep = 9;
    materialflot0 = 50.0f + 24.0f;  // passes the first test (margin 25), not the second
    StubReplies::calls.clear();
    enter(7, kWhiteTakes);
    EXPECT_EQ(StubReplies::calls[0].deep, deep9 ? 7 : 9);
    EXPECT_EQ(deep, 9);
  }
}

// The time check of ply 7: a late search at depth 9 goes on at depth 7, a
// deeper one four plies shallower; fixed depth (CPU 0) and other plies never.
TEST_F(PlyNode, TimeCheckAtPlySevenOnly) {
  DEEP9 = 1;
  tempo = 600000;
  struct Case {
    int ply, depth, cpu, elapsed, seen;
  };
  const Case cases[] = {
      {7, 9, 2, 10000, 9},  {7, 9, 2, 15000, 7},   {7, 9, 0, 15000, 9},  {7, 11, 2, 200000, 7},
      {7, 13, 2, 200000, 9}, {7, 11, 2, 150000, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ply " << c.ply << " depth " << c.depth << " elapsed " << c.elapsed);
    deep = c.depth;
    CPU = c.cpu;
    inicio = clock_ms() - c.elapsed;
    StubReplies::calls.clear();
    enter(c.ply, kWhiteTakes);
    EXPECT_EQ(StubReplies::calls[0].deep, c.seen);
    EXPECT_EQ(deep, c.depth);
  }
  // Late at every ply: only the plies with the time check lower the depth.
  CPU = 2;
  for (int ply = 2; ply <= 8; ++ply) {
    deep = 9;
    inicio = clock_ms() - 15000;
    StubReplies::calls.clear();
    enter(ply, kWhiteTakes);
    EXPECT_EQ(StubReplies::calls[0].deep, kRules[ply].time_check ? 7 : 9) << ply;
  }
  // A long budget: late at a thirtieth of it.
  tempo = 900000;
  CPU = 1;
  deep = 9;
  inicio = clock_ms() - 30000;
  StubReplies::calls.clear();
  enter(7, kWhiteTakes);
  EXPECT_EQ(StubReplies::calls[0].deep, 7);
}

}  // namespace
}  // namespace engine16
