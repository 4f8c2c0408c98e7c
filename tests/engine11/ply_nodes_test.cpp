// The ply nodes with recording stand-ins for the expanders and replays: the
// per-ply rules (start value, mate value, leaf, memory table, replays), the
// order of the replies and the cut.
#include <cmath>
#include <functional>
#include <vector>

#include "board_fixture.hpp"
#include "plies/node.hpp"

namespace engine11 {
namespace {

using namespace engine11::testing;

struct Call {
  char family;  // R capture replay, C captures, K ply-1 class captures, Q quiet replay, L quiet, I info
  int ply;      // for K: the victim class
  int side, kind, file, rank;
  bool operator==(const Call&) const = default;
};

struct Recorder {
  static inline std::vector<Call> log;
  static inline std::function<void(const Call&)> action;
  static void note(Call c) {
    log.push_back(c);
    if (action) action(c);
  }
  static void capture_replay(int n, int s, int k, int f, int r) { note({'R', n, s, k, f, r}); }
  static void captures(int n, int s, int k, int f, int r) { note({'C', n, s, k, f, r}); }
  static void class_captures(int v, int s, int k, int f, int r) { note({'K', v, s, k, f, r}); }
  static void quiet_replay(int n, int s, int k, int f, int r) { note({'Q', n, s, k, f, r}); }
  static void quiet(int n, int s, int k, int f, int r) { note({'L', n, s, k, f, r}); }
  static void info(int s) { note({'I', 1, s, 0, 0, 0}); }
};

using NodeFn = void (*)(int, int, int, int);

// Both nodes of every ply 2..13, index [ply][mover].
template <int N>
constexpr NodeFn node(int mover) {
  return mover == kWhite ? ply_node<N, kWhite, Recorder> : ply_node<N, kBlack, Recorder>;
}
NodeFn node_of(int ply, int mover) {
  switch (ply) {
    case 2: return node<2>(mover);
    case 3: return node<3>(mover);
    case 4: return node<4>(mover);
    case 5: return node<5>(mover);
    case 6: return node<6>(mover);
    case 7: return node<7>(mover);
    case 8: return node<8>(mover);
    case 9: return node<9>(mover);
    case 10: return node<10>(mover);
    case 11: return node<11>(mover);
    case 12: return node<12>(mover);
    default: return node<13>(mover);
  }
}

class PlyNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_flags();
    Recorder::log.clear();
    Recorder::action = nullptr;
    for (auto& m : cut_move) m = kNoStoredMove;
    for (auto& g : pv_text) {
      for (char& ch : g) ch = ' ';
    }
    extradef = 0;
    HASHf = 0;
    HASH1 = 0;
    deep = 13;
    for (int n = 0; n <= kPlies; ++n) {
      material_b[n] = 520.0f;
      material_p[n] = 520.0f;
    }
  }
  // A quiet position on the board above ply N: kings, a pawn of each colour and
  // a White and a Black knight.
  static void set_parent(int ply) {
    set_board(board_of(ply - 1), {{"e1", kRei}, {"e8", -kRei}, {"a2", kPeao}, {"h7", -kPeao},
                                  {"b1", kCavalo}, {"g8", -kCavalo}});
  }
};

// Start value and mate value of every ply, in both chains, with no legal reply.
TEST_F(PlyNodes, NoReplyScoresTheMateValueOfThePlyOrStalemate) {
  const float kMates[kPlies + 1] = {0,     0,     -1320, 1210, -1100, 990, -880,
                                    770,   -660,  550,   -440, 330,   -220, 110};
  for (int ply = 2; ply <= kPlies; ++ply) {
    for (int mover : {kWhite, kBlack}) {
      SCOPED_TRACE(::testing::Message() << "ply " << ply << " mover " << mover);
      set_parent(ply);
      const bool white = mover == kWhite;
      NodeFn fn = node_of(ply, mover);
      Recorder::action = nullptr;
      fn(white ? kFileB : kFileG, white ? 0 : 7, white ? kFileC : kFileF, white ? 2 : 5);
      EXPECT_EQ(ply_value[ply], kMates[ply]);
      EXPECT_EQ(nd, ply);
      EXPECT_EQ(joga_com_b_deep[ply], white ? kBlack : kWhite);
      EXPECT_EQ(corte[ply], 0);
      EXPECT_EQ(tabd[ply][sq(white ? "c3" : "f6")], white ? kCavalo : -kCavalo);
      // The king's capture expander finds its king unattacked: stalemate.
      Recorder::action = [ply](const Call& c) {
        if (c.family == 'C' && c.kind == 5) XEQUE_MATE[ply] = 0;
      };
      fn(white ? kFileB : kFileG, white ? 0 : 7, white ? kFileC : kFileF, white ? 2 : 5);
      EXPECT_EQ(ply_value[ply], kStalemate);
      // A searched reply that changed the value: neither mate nor stalemate.
      Recorder::action = [ply](const Call& c) {
        if (c.family == 'L' && c.kind == 0) {
          X_D[ply] = 0;
          ply_value[ply] = 7.0f;
        }
      };
      fn(white ? kFileB : kFileG, white ? 0 : 7, white ? kFileC : kFileF, white ? 2 : 5);
      EXPECT_EQ(ply_value[ply], 7.0f);
      // A deeper node that began a search of its own keeps the mate test away.
      Recorder::action = [ply](const Call& c) {
        if (c.family == 'L') nd = ply + 1;
      };
      fn(white ? kFileB : kFileG, white ? 0 : 7, white ? kFileC : kFileF, white ? 2 : 5);
      EXPECT_EQ(ply_value[ply], ply % 2 == 1 ? kInfinity : -kInfinity);
    }
  }
}

// The order of the replies, the stored-move replays and the cut; ply 13 has no replays.
TEST_F(PlyNodes, ReplyOrderReplaysAndCut) {
  for (int ply : {2, 7, 13}) {
    SCOPED_TRACE(ply);
    // White moves into the ply (b1-c3); Black replies.
    set_board(board_of(ply - 1), {{"e1", kRei}, {"e8", -kRei}, {"b1", kCavalo}, {"a7", -kPeao},
                                  {"h7", -kPeao}, {"g8", -kCavalo}, {"d8", -kDama}});
    cut_move[ply] = {kFileG, 7, kFileF, 5};  // from g8: a knight of the side to move
    Recorder::log.clear();
    Recorder::action = nullptr;
    node_of(ply, kWhite)(kFileB, 0, kFileC, 2);
    std::vector<Call> expected;
    const bool replays = ply < kPlies;
    if (replays) expected.push_back({'R', ply, kBlack, 1, kFileG, 7});
    const int kinds_squares[][3] = {{0, kFileA, 6}, {0, kFileH, 6}, {1, kFileG, 7}, {4, kFileD, 7},
                                    {5, kFileE, 7}};
    for (const auto& k : kinds_squares) expected.push_back({'C', ply, kBlack, k[0], k[1], k[2]});
    if (replays) expected.push_back({'Q', ply, kBlack, 1, kFileG, 7});
    for (const auto& k : kinds_squares) expected.push_back({'L', ply, kBlack, k[0], k[1], k[2]});
    EXPECT_EQ(Recorder::log, expected);

    // A cut in the second capture scan square ends every later call.
    Recorder::log.clear();
    Recorder::action = [ply](const Call& c) {
      if (c.family == 'C' && c.file == kFileH) corte[ply] = 1;
    };
    node_of(ply, kWhite)(kFileB, 0, kFileC, 2);
    ASSERT_FALSE(Recorder::log.empty());
    EXPECT_EQ(Recorder::log.back(), (Call{'C', ply, kBlack, 0, kFileH, 6}));
    EXPECT_EQ(Recorder::log.size(), replays ? 3u : 2u);

    // A stored move whose from-square holds no piece of the side to move calls no replay.
    cut_move[ply] = {kFileB, 0, kFileB, 2};
    Recorder::log.clear();
    Recorder::action = nullptr;
    node_of(ply, kWhite)(kFileB, 0, kFileC, 2);
    for (const Call& c : Recorder::log) EXPECT_TRUE(c.family == 'C' || c.family == 'L');
  }
}

// A cut in the capture replay ends the node at once; the memory table of
// plies 3 to 5 keeps the value all the same.
TEST_F(PlyNodes, CutInTheCaptureReplayStillStoresTheValue) {
  HASHf = 1;
  hash_table_wipe_deep_chain_b();
  for (int ply : {2, 3}) {
    SCOPED_TRACE(ply);
    deep = 13;
    set_parent(ply);
    set_start(tab2);
    cut_move[ply] = {kFileG, 7, kFileF, 5};
    Recorder::log.clear();
    Recorder::action = [ply](const Call& c) {
      if (c.family == 'R') {
        ply_value[ply] = 4.0f;
        X_D[ply] = 0;
        corte[ply] = 1;
      }
    };
    const int cursor = inc3b;
    node_of(ply, kWhite)(kFileB, 0, kFileC, 2);
    EXPECT_EQ(Recorder::log.size(), 1u);
    EXPECT_EQ(ply_value[ply], 4.0f);
    if (ply == 3) {
      EXPECT_EQ(inc3b, cursor + 1);
      EXPECT_EQ(Hashtable3b[cursor][kValue], 4.0f);
    }
  }
}

// Leaf values: own minus the opponent's material after the move, with the
// ratio term of "Extra definition".
TEST_F(PlyNodes, LeafValues) {
  struct Case {
    int ply, mover;
    const char *from, *to;
    int piece, victim;  // mover's piece, code on the target before the move
    float plain, extra;
  };
  const Case cases[] = {
      // Black pawn takes a White knight, white-root chain ply 2.
      {2, kBlack, "e5", "d4", -kPeao, kCavalo, -35.0f, static_cast<float>(-35.0L - 520.0L / 485.0L)},
      // White pawn takes en passant at ply 2: the en-passant gain counts.
      {3, kWhite, "e5", "d6", kPeao, 0, 10.0f, static_cast<float>(10.0L + 530.0L / 520.0L)},
      // The same at ply 1, black-root chain.
      {2, kWhite, "e5", "d6", kPeao, 0, -10.0f, static_cast<float>(-10.0L - 530.0L / 520.0L)},
      // White pawn leaves its seventh rank.
      {3, kWhite, "e7", "e8", kPeao, 0, 90.0f, static_cast<float>(90.0L + 610.0L / 520.0L)},
      // Ply 13: a White capture of a Black knight.
      {13, kWhite, "e4", "d5", kCavalo, -kCavalo, 35.0f, static_cast<float>(35.0L + 520.0L / 485.0L)},
      // Ply 13 knows no en-passant term.
      {13, kWhite, "e5", "d6", kPeao, 0, 0.0f, 1.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "ply " << k.ply << " " << k.from << k.to);
    set_board(board_of(k.ply - 1), {{"a1", kRei}, {"h8", -kRei}, {k.from, k.piece}});
    if (k.victim) board_of(k.ply - 1)[sq(k.to)] = static_cast<signed char>(k.victim);
    deep = k.ply - 1;
    for (byte extra : {byte{0}, byte{1}}) {
      extradef = extra;
      Recorder::log.clear();
      node_of(k.ply, k.mover)(file_of(k.from), rank_of(k.from), file_of(k.to), rank_of(k.to));
      EXPECT_EQ(ply_value[k.ply], extra ? k.extra : k.plain);
      EXPECT_TRUE(Recorder::log.empty());
    }
  }
}

// A node below the leaf depth only records its move and terms.
TEST_F(PlyNodes, BelowTheLeafDepthNothingButThePvGroupAndTerms) {
  set_parent(6);
  deep = 3;
  ply_value[6] = 42.0f;
  nd = 2;
  node_of(6, kWhite)(kFileA, 1, kFileA, 3);
  EXPECT_EQ(ply_value[6], 42.0f);
  EXPECT_EQ(nd, 2);
  EXPECT_EQ(std::string(pv_text[5], 4), "a2a4");
  // The group keeps the first move that reached it.
  node_of(6, kWhite)(kFileB, 0, kFileC, 2);
  EXPECT_EQ(std::string(pv_text[5], 4), "a2a4");
}

// Memory tables of plies 3, 4 and 5 (by the mover's letter), plies 4 and 5
// only from depth 8.
TEST_F(PlyNodes, MemoryTablesPerPly) {
  struct Case {
    int ply, mover, depth;
    int* cursor;  // nullptr: no table at all
  };
  const Case cases[] = {
      {2, kWhite, 13, nullptr},  {3, kWhite, 3, &inc3b},  {3, kBlack, 3, &inc3p},
      {4, kBlack, 8, &inc4p},    {4, kWhite, 8, &inc4b},  {4, kBlack, 7, nullptr},
      {5, kWhite, 8, &inc5b},    {5, kBlack, 8, &inc5p},  {5, kWhite, 7, nullptr},
      {6, kWhite, 13, nullptr},
  };
  HASHf = 1;
  hash_table_wipe_deep_chain_b();
  hash_table_wipe_deep_chain_p();
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "ply " << k.ply << " mover " << k.mover << " deep " << k.depth);
    deep = k.depth;
    int* all[] = {&inc3b, &inc3p, &inc4b, &inc4p, &inc5b, &inc5p};
    int before[6];
    for (int i = 0; i < 6; ++i) before[i] = *all[i];
    set_parent(k.ply);
    set_start(tab2);  // the key board
    node_of(k.ply, k.mover)(kFileB, 0, kFileC, 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(*all[i], before[i] + (all[i] == k.cursor ? 1 : 0)) << i;
    if (!k.cursor) continue;
    // The same key board under the same parent value is found again: the
    // stored value returns at once, nothing is called, the cursor stays.
    const float stored = ply_value[k.ply];
    ply_value[k.ply] = 3.0f;
    Recorder::log.clear();
    node_of(k.ply, k.mover)(kFileB, 0, kFileC, 2);
    EXPECT_EQ(ply_value[k.ply], stored);
    EXPECT_TRUE(Recorder::log.empty());
    for (int i = 0; i < 6; ++i) {
      if (all[i] == k.cursor) {
        EXPECT_EQ(*k.cursor, before[i] + 1);
      }
    }
  }
}

// Ply 1: depth 0, replies by victim class, stalemate by material, info line.
TEST_F(PlyNodes, PlyOneDepthZeroIsTheMaterialBalance) {
  materialba = 520.0f;
  materialpa = 520.0f;
  deep = 0;
  set_board(tab, {{"a1", kRei}, {"h8", -kRei}, {"e5", kPeao}, {"d5", -kPeao}, {"b7", kPeao}});
  ply1_node<kWhite, Recorder>(kFileE, 4, kFileD, 5);  // en passant
  EXPECT_EQ(beta1, 10.0f);
  ply1_node<kWhite, Recorder>(kFileB, 6, kFileB, 7);  // promotion
  EXPECT_EQ(beta1, 90.0f);
  set_board(tab, {{"a1", kRei}, {"h8", -kRei}, {"b7", kPeao}, {"a8", -kTorre}});
  ply1_node<kWhite, Recorder>(kFileB, 6, kFileA, 7);  // promotion taking a rook
  EXPECT_EQ(beta1, 140.0f);
  set_board(tab, {{"a1", kRei}, {"h8", -kRei}, {"d4", kCavalo}, {"e5", -kPeao}});
  ply1_node<kBlack, Recorder>(kFileE, 4, kFileD, 3);  // Black pawn takes a knight
  EXPECT_EQ(beta1, 35.0f);
  EXPECT_TRUE(Recorder::log.empty());
}

TEST_F(PlyNodes, PlyOneRepliesMateStalemateAndInfo) {
  deep = 3;
  set_board(tab, {{"e1", kRei}, {"e8", -kRei}, {"b1", kCavalo}, {"a7", -kPeao}, {"g8", -kCavalo}});
  cut_move[1] = {kFileA, 6, kFileA, 4};
  ply1_node<kWhite, Recorder>(kFileB, 0, kFileC, 2);
  std::vector<Call> expected = {{'R', 1, kBlack, 0, kFileA, 6}};
  for (int cls = 5; cls >= 1; --cls) {
    expected.push_back({'K', cls, kBlack, 0, kFileA, 6});
    expected.push_back({'K', cls, kBlack, 1, kFileG, 7});
    expected.push_back({'K', cls, kBlack, 5, kFileE, 7});
  }
  expected.push_back({'Q', 1, kBlack, 0, kFileA, 6});
  expected.push_back({'L', 1, kBlack, 0, kFileA, 6});
  expected.push_back({'L', 1, kBlack, 1, kFileG, 7});
  expected.push_back({'L', 1, kBlack, 5, kFileE, 7});
  expected.push_back({'I', 1, kWhite, 0, 0, 0});
  EXPECT_EQ(Recorder::log, expected);
  EXPECT_EQ(beta1, mate_value(1));
  EXPECT_EQ(std::string(pv_text[0], 4), "b1c3");
  EXPECT_EQ(tabd1[sq("c3")], kCavalo);
  EXPECT_EQ(joga_com_b_deep1, kBlack);

  // Stalemate: -250 unless the engine is behind in material (kings not counted).
  Recorder::action = [](const Call& c) {
    if (c.family == 'K' && c.kind == 5) XEQUE_MATE1 = 0;
  };
  struct Case {
    int mover;
    float white, black, expected;
  };
  const Case cases[] = {{kWhite, 40, 40, -250}, {kWhite, 30, 40, 0}, {kBlack, 40, 40, -250},
                        {kBlack, 50, 40, 0},    {kBlack, 30, 40, -250}};
  for (const Case& k : cases) {
    materialb = k.white;
    materialp = k.black;
    if (k.mover == kWhite) {
      ply1_node<kWhite, Recorder>(kFileB, 0, kFileC, 2);
    } else {
      ply1_node<kBlack, Recorder>(kFileG, 7, kFileF, 5);
    }
    EXPECT_EQ(beta1, k.expected) << k.mover << " " << k.white << " " << k.black;
  }
}

TEST_F(PlyNodes, PlyOneMemoryTable) {
  deep = 2;
  HASH1 = 1;
  hash_table_wipe1();
  set_board(tab, {{"e1", kRei}, {"e8", -kRei}, {"b1", kCavalo}});
  init_tabuleiro2(kFileB, 0, kFileC, 2);
  const int cursor = inc1b;
  ply1_node<kWhite, Recorder>(kFileB, 0, kFileC, 2);
  EXPECT_EQ(inc1b, cursor + 1);
  EXPECT_EQ(Hashtable1b[cursor][kValue], beta1);
  // Found again at the same depth: no search, no info line.
  Recorder::log.clear();
  beta1 = 0.0f;
  ply1_node<kWhite, Recorder>(kFileB, 0, kFileC, 2);
  EXPECT_EQ(beta1, mate_value(1));
  EXPECT_TRUE(Recorder::log.empty());
  EXPECT_EQ(inc1b, cursor + 1);
  // Another depth is another key.
  deep = 3;
  ply1_node<kWhite, Recorder>(kFileB, 0, kFileC, 2);
  EXPECT_FALSE(Recorder::log.empty());
  EXPECT_EQ(inc1b, cursor + 2);
  // The engine playing Black uses table 1p.
  joga_com_b = 0;
  set_board(tab, {{"e1", kRei}, {"e8", -kRei}, {"g8", -kCavalo}});
  init_tabuleiro2(kFileG, 7, kFileF, 5);
  const int cursor_p = inc1p;
  ply1_node<kBlack, Recorder>(kFileG, 7, kFileF, 5);
  EXPECT_EQ(inc1p, cursor_p + 1);
  EXPECT_EQ(inc1b, cursor + 2);
  Recorder::log.clear();
  ply1_node<kBlack, Recorder>(kFileG, 7, kFileF, 5);
  EXPECT_TRUE(Recorder::log.empty());
  HASH1 = 0;
}

}  // namespace
}  // namespace engine11
