// The ply nodes of plies 2 to 13 and the ply-14 leaf of both chains, with stub
// replies in place of the generators and expanders: what every ply shares
// (leaf, hand-over, mate and stalemate) and what only some plies do
// (repetition, memory tables, iterative deepening, vertical filters, time
// checks, pawn-structure term).
#include <algorithm>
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
  float filter_margin;  // margin filter, 0 for none
  char bound_filter;    // filter on the ancestor values alone: '<' strict, '=' inclusive, 0 none
  bool time_check;      // depth from which the clock is read: ply + 2
};
constexpr Rules kRules[15] = {
    {}, {},
    /* 2 */ {true, true, false, 0.0f, 0, false},
    /* 3 */ {false, true, false, 100.0f, 0, false},
    /* 4 */ {false, false, true, 0.0f, 0, false},
    /* 5 */ {false, false, false, 50.0f, 0, false},
    /* 6 */ {false, false, true, 0.0f, 0, false},
    /* 7 */ {false, false, false, 25.0f, 0, true},
    /* 8 */ {false, false, true, 0.0f, 0, false},
    /* 9 */ {false, false, false, 0.0f, '<', true},
    /* 10 */ {false, false, true, 0.0f, 0, false},
    /* 11 */ {false, false, false, 0.0f, '=', true},
    /* 12 */ {false, false, true, 0.0f, 0, false},
    /* 13 */ {false, false, false, 0.0f, 0, false},
    /* 14 */ {false, false, true, 0.0f, 0, false},
};

using NodeFn = void (*)(int, int, int, int);
template <int Ply>
constexpr NodeFn kNode[2] = {plies::node<Ply, false, StubReplies>, plies::node<Ply, true, StubReplies>};
NodeFn node_of(int ply, bool white_moved) {
  constexpr const NodeFn* nodes[15] = {nullptr,   nullptr,   kNode<2>,  kNode<3>,  kNode<4>,
                                       kNode<5>,  kNode<6>,  kNode<7>,  kNode<8>,  kNode<9>,
                                       kNode<10>, kNode<11>, kNode<12>, kNode<13>, kNode<14>};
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
// leaf is +-(50 + 510 / 460). The pawn-structure term comes at the even plies
// from 4 on and at the ply-14 leaf.
TEST_F(PlyNode, LeafValueOfEveryPly) {
  extradef = 1;
  const float ratio = static_cast<float>(50.0 + 510.0 / 460.0);
  for (int ply = 2; ply <= kLeafPly; ++ply) {
    for (const Capture& c : {kWhiteTakes, kBlackTakes}) {
      for (byte extra : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "ply " << ply << (c.white ? " White" : " Black") << " extra " << int(extra));
        deep = ply - 1;
        EXTRA_EVAL = extra;
        extraeval = 777.0f;
        if (ply < kLeafPly) material_b[ply] = material_p[ply] = -1.0f;  // ply 14 keeps no materials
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
        if (ply < kLeafPly) {
          EXPECT_EQ(material_b[ply], -1.0f);  // a leaf hands nothing down
          EXPECT_EQ(material_p[ply], -1.0f);
        }
      }
    }
  }
}

// The leaf values of the deep plies in positions of their own: captures,
// promotions and en-passant captures, with and without the ratio term. The
// materials are those of the ply above the node.
TEST_F(PlyNode, LeafValuesOfTheDeepPlies) {
  struct Case {
    int ply;
    Capture move;
    float white, black;  // materials of the ply above
    float plain, ratio;  // the leaf without and with "Extra definition"
  };
  const auto f = [](double v) { return static_cast<float>(v); };
  const Case cases[] = {
      // White-root ply 10 after a quiet Black knight move.
      {10, {false, "Ke1 ke8 nb8", "b8c6"}, 420.0f, 390.0f, 30.0f, f(30.0 - 390.0 / 420.0)},
      // Black-root ply 9 after a quiet Black move.
      {9, {false, "Ke1 ke8 nb8", "b8c6"}, 400.0f, 500.0f, 100.0f, f(100.0 + 500.0 / 400.0)},
      // White-root ply 12: a quiet Black move, then Black's en-passant capture
      // (the 10 goes to Black, nothing is taken from White).
      {12, {false, "Ke1 ke8 nb8", "b8c6"}, 400.0f, 300.0f, 100.0f, 99.25f},
      {12, {false, "Ke1 Pe4 ke8 pd4", "d4e3"}, 400.0f, 300.0f, 90.0f, f(90.0 - 310.0 / 400.0)},
      // Black-root ply 13: a Black rook takes a White knight, a Black queen a White rook.
      {13, {false, "Ke1 Nc3 ke8 rc6", "c6c3"}, 510.0f, 500.0f, 22.0f, f(22.0 + 500.0 / 478.0)},
      {13, {false, "Ke1 Rc3 ke8 qc6", "c6c3"}, 510.0f, 500.0f, 40.0f, f(40.0 + 500.0 / 460.0)},
      // The ply-14 leaf, white-root chain: a Black pawn on b2 takes the rook on
      // a1 and promotes.
      {14, {false, "Ke1 Ra1 ke8 pb2", "b2a1"}, 400.0f, 380.0f, -110.0f, f(-110.0 - 460.0 / 350.0)},
      // Black-root chain: a White pawn on e5 takes en passant on d6.
      {14, {true, "Ke1 Pe5 ke8 pd5", "e5d6"}, 400.0f, 380.0f, -30.0f, f(-30.0 - 410.0 / 380.0)},
  };
  for (const Case& c : cases) {
    for (byte ratio : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "ply " << c.ply << " " << c.move.move << " ratio " << int(ratio));
      extradef = ratio;
      deep = c.ply - 1;
      enter(c.ply, c.move, c.white, c.black);
      EXPECT_EQ(ply_value[c.ply], ratio ? c.ratio : c.plain);
      EXPECT_TRUE(StubReplies::calls.empty());
    }
  }
  // The bonuses are set also where the node does nothing else.
  deep = 12;
  ply_value[kLeafPly] = 3.0f;
  enter(kLeafPly, {false, "Ke1 Ra1 ke8 pb2", "b2a1"});
  EXPECT_EQ(alfa14, 3.0f);
  EXPECT_EQ(promocao, kPromotionBonus);
  EXPECT_EQ(ppassado, 0);
  enter(kLeafPly, {true, "Ke1 Pe5 ke8 pd5", "e5d6"});
  EXPECT_EQ(alfa14, 3.0f);
  EXPECT_EQ(promocao, 0);
  EXPECT_EQ(ppassado, kEnPassantBonus);
}

// Expansion: the materials, the board of the ply with the move played, the
// side to move, the cleared cut flag, the principal-variation slot, and the
// value of a position without a legal move (mate, stalemate) or with one.
TEST_F(PlyNode, HandOverAndScoresOfPositionsWithoutAMove) {
  for (int ply = 2; ply < kLeafPly; ++ply) {
    for (const Capture& c : {kWhiteTakes, kBlackTakes}) {
      SCOPED_TRACE(testing::Message() << "ply " << ply << (c.white ? " White" : " Black"));
      deep = std::max(8, ply);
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
      // Only the plies up to 8 write the principal-variation text.
      if (ply <= 8) {
        EXPECT_EQ(std::string(pv_text[ply - 1], 4), c.move);
      }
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
      if (ply <= 8) pv_text[ply - 1][0] = 'x';
      enter(ply, c);
      EXPECT_EQ(ply_value[ply], 12.0f);
      if (ply <= 8) {
        EXPECT_EQ(pv_text[ply - 1][0], 'x');  // a written slot stays
      }
    }
  }
}

// Below its depth a node writes nothing; ply 2 tests nothing at depth 0.
TEST_F(PlyNode, DepthBelowTheLeafDoesNothing) {
  for (int ply = 2; ply <= kLeafPly; ++ply) {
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

// The time checks of plies 7, 9 and 11, from two plies past the ply on: there
// a late search goes on two plies shallower; deeper, at plies 7 and 9, a
// search late after a third of the budget goes on four plies shallower (at
// ply 9 never below 9). Fixed depth (CPU 0) never shortens.
TEST_F(PlyNode, TimeChecksOfPliesSevenNineEleven) {
  DEEP9 = 1;
  struct Case {
    int ply, depth, cpu, tempo, elapsed, seen;
  };
  const Case cases[] = {
      {7, 9, 2, 600000, 10000, 9},    {7, 9, 2, 600000, 15000, 7},    {7, 9, 0, 600000, 15000, 9},
      {7, 11, 2, 600000, 200000, 7},  {7, 13, 2, 600000, 200000, 9},  {7, 11, 2, 600000, 150000, 11},
      {7, 9, 1, 900000, 30000, 7},    {7, 9, 1, 900000, 29999, 9},
      {9, 9, 2, 600000, 900000, 9},   {9, 10, 2, 600000, 900000, 10}, {9, 11, 2, 600000, 15000, 9},
      {9, 11, 2, 600000, 14999, 11},  {9, 11, 2, 600001, 15000, 11},  {9, 11, 2, 600001, 20000, 9},
      {9, 11, 2, 60000, 12000, 9},    {9, 11, 2, 60000, 11999, 11},   {9, 11, 0, 600000, 15000, 11},
      {9, 13, 2, 60000, 20000, 9},    {9, 13, 2, 60000, 19999, 13},   {9, 13, 0, 60000, 20000, 13},
      {9, 12, 2, 60000, 20000, 9},    // four plies shallower would leave 8
      {9, 12, 2, 60000, 19999, 12},
      {11, 11, 2, 600000, 900000, 11}, {11, 12, 2, 600000, 900000, 12}, {11, 13, 2, 600000, 15000, 11},
      {11, 13, 2, 600000, 14999, 13},  {11, 13, 2, 60000, 12000, 11},   {11, 13, 2, 60000, 11999, 13},
      {11, 13, 2, 900000, 30000, 11},  {11, 13, 2, 900000, 29999, 13},  {11, 13, 0, 600000, 15000, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ply " << c.ply << " depth " << c.depth << " tempo " << c.tempo
                                    << " elapsed " << c.elapsed << " CPU " << c.cpu);
    deep = c.depth;
    CPU = c.cpu;
    tempo = c.tempo;
    inicio = clock_ms() - c.elapsed;
    StubReplies::calls.clear();
    enter(c.ply, kWhiteTakes);
    ASSERT_EQ(StubReplies::calls.size(), 1u);
    EXPECT_EQ(StubReplies::calls[0].deep, c.seen);
    EXPECT_EQ(deep, c.depth);
  }
  // Very late at every ply of a depth-13 search: only the plies with a time
  // check shorten it.
  CPU = 2;
  tempo = 600000;
  for (int ply = 2; ply < kLeafPly; ++ply) {
    deep = 13;
    inicio = clock_ms() - 500000;
    StubReplies::calls.clear();
    enter(ply, kWhiteTakes);
    ASSERT_EQ(StubReplies::calls.size(), 1u) << ply;
    const int seen = ply == 7 || ply == 9 ? 9 : ply == 11 ? 11 : 13;
    EXPECT_EQ(StubReplies::calls[0].deep, seen) << ply;
    EXPECT_EQ(deep, 13);
  }
}

// The filters of plies 9 (strict) and 11 (inclusive) compare the balance
// after the move with every ancestor value of the engine's plies alone: no
// margin, no root balance, no exemption of large values. A cut spares the
// clock: the depth goes straight to the ply.
TEST_F(PlyNode, VerticalFiltersOfPliesNineAndEleven) {
  VERTICAL_filt = 1;
  CPU = 2;
  materialflot0 = 1000.0f;  // a margin filter would cut every move
  for (int ply : {9, 11}) {
    for (const Capture& c : {kWhiteTakes, kBlackTakes}) {
      const float d = plies::white_root(ply, c.white) == c.white ? 50.0f : -50.0f;
      for (int k = 0; k < ply; k += 2) {
        for (float offset : {-1.0f, 0.0f, 1.0f, 200.0f}) {
          SCOPED_TRACE(testing::Message() << "ply " << ply << (c.white ? " White" : " Black") << " ancestor "
                                          << k << " bound d+" << offset);
          for (int n = 0; n < ply; n += 2) ply_value[n] = -kInfinity;
          ply_value[k] = d + offset;
          deep = 13;
          tempo = 600000;
          inicio = clock_ms();  // in time
          StubReplies::calls.clear();
          enter(ply, c);
          ASSERT_EQ(StubReplies::calls.size(), 1u);
          const bool cut = offset > 0.0f || (offset == 0.0f && kRules[ply].bound_filter == '=');
          EXPECT_EQ(StubReplies::calls[0].deep, cut ? ply : 13);
          EXPECT_EQ(deep, 13);
        }
      }
      // Off: no filter.
      VERTICAL_filt = 0;
      ply_value[0] = d + 200.0f;
      StubReplies::calls.clear();
      enter(ply, c);
      EXPECT_EQ(StubReplies::calls[0].deep, 13);
      VERTICAL_filt = 1;
    }
  }
}

}  // namespace
}  // namespace engine16
