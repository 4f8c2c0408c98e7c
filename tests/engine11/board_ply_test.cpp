// Ply make-moves and ply trial moves, the repetition test and the memory tables.
#include "board_fixture.hpp"

namespace engine11 {
namespace {

using namespace engine11::testing;

class PlyMoves : public ::testing::Test {
 protected:
  void SetUp() override { reset_flags(); }
  // Plays a move into ply n for `side`, as the node does.
  static void make(int n, int side, const char* from, const char* to) {
    joga_com_b_deep[n] = static_cast<byte>(side);
    ply_make_move(n, file_of(from), rank_of(from), file_of(to), rank_of(to));
  }
  static void trial(int n, int side, const char* from, const char* to) {
    joga_com_b_deep[n] = static_cast<byte>(side);
    ply_trial_move(n, file_of(from), rank_of(from), file_of(to), rank_of(to));
  }
};

TEST_F(PlyMoves, DoubleStepsEnPassantAndFlags) {
  set_board(tabd4, {{"e1", kRei}, {"e8", -kRei}, {"a2", kPeao}, {"e5", kPeao}, {"d5", -kPeao},
                    {"g4", -kPeao}, {"h4", kPeao}});
  tabd_flags[4].dbl_b[kFileC] = 1;
  make(4, kWhite, "a2", "a4");
  EXPECT_EQ(pba_D4, 1);
  for (int f = 1; f < 8; ++f) EXPECT_EQ(tabd_flags[4].dbl_b[f], 0) << f;
  EXPECT_EQ(tabd4[sq("a4")], kPeao);
  EXPECT_EQ(tabd4[sq("a2")], 0);
  EXPECT_EQ(X_D4, 1);
  EXPECT_EQ(pp_D4, 0);
  // White takes en passant on d6 while ppd is set.
  ppd_D4 = 1;
  make(4, kWhite, "e5", "d6");
  EXPECT_EQ(tabd4[sq("e5")], 0);
  EXPECT_EQ(tabd4[sq("d5")], 0);
  EXPECT_EQ(tabd4[sq("d6")], kPeao);
  for (int f = 0; f < 8; ++f) EXPECT_EQ(tabd_flags[4].dbl_b[f] + tabd_flags[4].dbl_p[f], 0) << f;
  // Black takes en passant on h3 while pbh is set.
  pbh_D4 = 1;
  make(4, kBlack, "g4", "h3");
  EXPECT_EQ(tabd4[sq("g4")], 0);
  EXPECT_EQ(tabd4[sq("h4")], 0);
  EXPECT_EQ(tabd4[sq("h3")], -kPeao);
  // Without the flag the diagonal move is a plain move.
  set_board(tabd4, {{"e1", kRei}, {"e8", -kRei}, {"e5", kPeao}, {"d5", -kPeao}});
  make(4, kWhite, "e5", "d6");
  EXPECT_EQ(tabd4[sq("d5")], -kPeao);
}

TEST_F(PlyMoves, KingAndRookFlagsCastlingAndCorners) {
  set_board(tabd9, {{"e1", kRei}, {"h1", kTorre}, {"a3", kTorre}, {"e8", -kRei}, {"h8", -kTorre}});
  make(9, kWhite, "e1", "g1");
  EXPECT_EQ(tabd9[sq("g1")], kRei);
  EXPECT_EQ(tabd9[sq("f1")], kTorre);
  EXPECT_EQ(tabd9[sq("h1")], 0);
  EXPECT_EQ(R_b_jm_D9, 1);
  EXPECT_EQ(T_b_h_jm_D9, 0);
  make(9, kWhite, "a3", "a5");
  EXPECT_EQ(T_b_a_jm_D9, 1);
  // A rook captured on its corner takes its right with it.
  set_board(tabd9, {{"e1", kRei}, {"h1", kTorre}, {"e8", -kRei}, {"h8", -kTorre}});
  tabd_flags[9] = CastlingFlags{};
  make(9, kBlack, "h8", "h1");
  EXPECT_EQ(T_p_h_jm_D9, 1);
  EXPECT_EQ(T_b_h_jm_D9, 1);
  EXPECT_EQ(T_b_a_jm_D9 + R_b_jm_D9, 0);
  // King e1-f1: only the king moves.
  set_board(tabd9, {{"e1", kRei}, {"h1", kTorre}, {"e8", -kRei}});
  make(9, kWhite, "e1", "f1");
  EXPECT_EQ(tabd9[sq("h1")], kTorre);
  EXPECT_EQ(tabd9[sq("f1")], kRei);
}

TEST_F(PlyMoves, PromotionToAQueenWhateverTheSide) {
  set_board(tabd2, {{"e1", kRei}, {"e8", -kRei}, {"b7", kPeao}, {"a8", -kTorre}, {"c2", -kPeao}});
  make(2, kWhite, "b7", "a8");
  EXPECT_EQ(tabd2[sq("a8")], kDama);
  make(2, kBlack, "c2", "c1");
  EXPECT_EQ(tabd2[sq("c1")], -kDama);
}

TEST_F(PlyMoves, TrialMoveLeavesThePlyBoardAndFlagsAlone) {
  set_board(tabd6, {{"e1", kRei}, {"a1", kTorre}, {"e8", -kRei}, {"e5", kPeao}, {"d5", -kPeao},
                    {"g7", kPeao}});
  ppd_D6 = 1;
  signed char before[64];
  std::memcpy(before, tabd6, 64);
  const CastlingFlags flags = tabd_flags[6];
  trial(6, kWhite, "e5", "d6");
  EXPECT_EQ(tab2[sq("d5")], 0);
  EXPECT_EQ(tab2[sq("d6")], kPeao);
  trial(6, kWhite, "e1", "c1");
  EXPECT_EQ(tab2[sq("c1")], kRei);
  EXPECT_EQ(tab2[sq("d1")], kTorre);
  EXPECT_EQ(tab2[sq("a1")], 0);
  // With the side flag saying Black, a White king's e1-c1 is no castling, but a
  // White pawn reaching the last rank is promoted all the same.
  trial(6, kBlack, "e1", "c1");
  EXPECT_EQ(tab2[sq("a1")], kTorre);
  EXPECT_EQ(tab2[sq("d1")], 0);
  trial(6, kBlack, "g7", "g8");
  EXPECT_EQ(tab2[sq("g8")], kDama);
  EXPECT_EQ(std::memcmp(before, tabd6, 64), 0);
  EXPECT_EQ(std::memcmp(&flags, &tabd_flags[6], sizeof flags), 0);
  // The trial board equals the ply board the next node builds from the same move.
  joga_com_b_deep[6] = kWhite;
  init_tabuleiro2_deep6(kFileE, 4, kFileD, 5);
  std::memcpy(tabd7, tabd6, 64);
  tabd_flags[7] = tabd_flags[6];
  joga_com_b_deep7 = kWhite;
  init_tabuleiro7(kFileE, 4, kFileD, 5);
  EXPECT_EQ(std::memcmp(tab2, tabd7, 64), 0);
}

class Repetition : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& board : tabr) set_board(board, {});
    joga_com_b = 1;
    nb = 30;
  }
};

TEST_F(Repetition, FoundOnlyAmongPositionsAfterTheEnginesColour) {
  set_board(tab2, {{"e1", kRei}, {"e8", -kRei}, {"a2", kPeao}});
  verifica_empate();
  EXPECT_EQ(pempate, 0);
  EXPECT_EQ(materialb, 10.0f);
  EXPECT_EQ(materialp, 0.0f);
  std::memcpy(tabr6, tab2, 64);  // a position after a Black move
  verifica_empate();
  EXPECT_EQ(pempate, 0);
  joga_com_b = 0;  // the engine playing Black finds it (behind by a pawn only: still tested)
  verifica_empate();
  EXPECT_EQ(pempate, 1);
  tab2[sq("a3")] = kPeao;  // behind by more than a pawn: no test
  std::memcpy(tabr6, tab2, 64);
  verifica_empate();
  EXPECT_EQ(pempate, 0);
  std::memcpy(tabr19, tab2, 64);
  joga_com_b = 1;
  verifica_empate();
  EXPECT_EQ(pempate, 1);
}

TEST_F(Repetition, MaterialMarginAndHistoryLimit) {
  struct Case {
    int nb;
    std::initializer_list<Placement> extra;  // besides the kings
    int expected;
  };
  const Case cases[] = {
      {30, {{"a2", kPeao}, {"h7", -kPeao}}, 1},
      {419, {{"a2", kPeao}, {"h7", -kPeao}}, 1},
      {420, {{"a2", kPeao}, {"h7", -kPeao}}, 0},
      // White 100, Black 110: behind by exactly a pawn, still tested.
      {30, {{"a1", kDama}, {"h8", -kDama}, {"h7", -kPeao}}, 1},
      // White 100, Black 115: no test.
      {30, {{"a1", kDama}, {"h8", -kCavalo}, {"h7", -kBispo}, {"h6", -kTorre}}, 0},
  };
  for (const Case& k : cases) {
    set_board(tab2, {{"e1", kRei}, {"e8", -kRei}});
    for (const Placement& p : k.extra) tab2[sq(p.square)] = static_cast<signed char>(p.code);
    std::memcpy(tabr1, tab2, 64);
    nb = k.nb;
    verifica_empate();
    EXPECT_EQ(pempate, k.expected) << k.nb;
    if (k.nb >= kHistoryMoves) {
      EXPECT_EQ(materialb, 0.0f);
      EXPECT_EQ(materialp, 0.0f);
    }
  }
}

class Memory : public ::testing::Test {
 protected:
  void SetUp() override {
    hash_table_wipe_deep_chain_b();
    hash_table_wipe1();
    inc1b = 0;
    HASHTABLE3 = HASHTABLE1 = 0;
  }
  static void fill3b(float key, float value) {
    alfa2 = key;
    hash_table_build3b();
    beta3 = value;
    hash_table_store3b();
  }
};

TEST_F(Memory, WipedTableNeverHits) {
  set_board(tab2, {{"e1", kRei}, {"e8", -kRei}});
  deep = 1;  // the wiped key 1.0 equals the depth: still no board matches
  beta1 = 5.0f;
  hash_table_scan1b();
  EXPECT_EQ(HASHTABLE1, 0);
  EXPECT_EQ(beta1, 5.0f);
}

TEST_F(Memory, LowestMatchingEntryWinsAndKeysMustBeEqual) {
  set_board(tab2, {{"e1", kRei}, {"e8", -kRei}});
  fill3b(4.0f, 10.0f);
  fill3b(4.0f, 20.0f);  // a second entry for the same position and key
  EXPECT_EQ(inc3b, 2);
  alfa2 = 4.0f;
  beta3 = 0.0f;
  hash_table_scan3b();
  EXPECT_EQ(HASHTABLE3, 1);
  EXPECT_EQ(beta3, 10.0f);
  HASHTABLE3 = 0;
  alfa2 = 4.5f;  // another parent value
  beta3 = 0.0f;
  hash_table_scan3b();
  EXPECT_EQ(HASHTABLE3, 0);
  EXPECT_EQ(beta3, 0.0f);
  tab2[sq("a2")] = kPeao;  // another position
  alfa2 = 4.0f;
  hash_table_scan3b();
  EXPECT_EQ(HASHTABLE3, 0);
}

TEST_F(Memory, RingSkipsTheLastEntry) {
  set_board(tab2, {{"e1", kRei}, {"e8", -kRei}});
  inc3b = kSlotsDeep - 2;
  fill3b(1.5f, 7.0f);
  EXPECT_EQ(inc3b, 0);
  EXPECT_EQ(Hashtable3b[kSlotsDeep - 1][kValue], 1.0f);
  EXPECT_EQ(hashtable3b[kSlotsDeep - 1][0], 1);
  inc1b = kSlots1 - 2;
  deep = 4;
  hash_table_build1b();
  beta1 = 3.0f;
  hash_table_store1b();
  EXPECT_EQ(inc1b, 0);
  beta1 = 0.0f;
  hash_table_scan1b();
  EXPECT_EQ(beta1, 3.0f);
}

TEST_F(Memory, WipesKeepOrResetCursors) {
  inc1b = 17;
  inc3b = 5;
  inc3p = 6;
  hash_table_wipe1();
  hash_table_wipe_deep_all();
  EXPECT_EQ(inc1b, 17);
  EXPECT_EQ(inc3b, 5);
  hash_table_wipe_deep_chain_p();
  EXPECT_EQ(inc3p, 0);
  EXPECT_EQ(inc3b, 5);
  EXPECT_EQ(Hashtable4b[123][kKey], 1.0f);
  EXPECT_EQ(hashtable5p[9999][63], 1);
}

}  // namespace
}  // namespace engine11

namespace engine11 {
namespace {

using namespace engine11::testing;

// The lowest entry of table 3b matching tab2 and the key, by looking at every entry.
int lowest_match_3b(float key) {
  for (int i = 0; i < kSlotsDeep; ++i) {
    if (Hashtable3b[i][kKey] == key && std::memcmp(hashtable3b[i], tab2, 64) == 0) return i;
  }
  return -1;
}

// Random fills, wraps of the ring and wipes: every lookup finds what a look at
// every entry finds.
TEST(MemoryIndex, AgreesWithALookAtEveryEntry) {
  hash_table_wipe_deep_chain_b();
  unsigned state = 12345;
  auto next = [&state](unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  const float keys[] = {0.0f, -0.0f, 1.0f, -1650.0f, 12.5f};
  for (int step = 0; step < 60000; ++step) {
    set_board(tab2, {{"e1", kRei}, {"e8", -kRei}});
    tab2[next(8) + 8] = kPeao;  // one of eight positions
    alfa2 = keys[next(5)];
    if (step == 30000) hash_table_wipe_deep_chain_b();
    if (next(3) == 0) {
      hash_table_build3b();
      beta3 = static_cast<float>(step);
      hash_table_store3b();
      continue;
    }
    const int expected = lowest_match_3b(alfa2);
    HASHTABLE3 = 0;
    beta3 = -1.0f;
    hash_table_scan3b();
    ASSERT_EQ(HASHTABLE3, expected >= 0 ? 1 : 0) << step;
    ASSERT_EQ(beta3, expected >= 0 ? Hashtable3b[expected][kValue] : -1.0f) << step;
  }
}

}  // namespace
}  // namespace engine11
