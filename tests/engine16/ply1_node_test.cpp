// The ply-1 nodes of both chains: the static value at depth 0, the minimum over
// the replies at depth 1, mate and stalemate, the principal-variation text and
// the info line, the cut move kept for the next root move, memory level 1, the
// Turbo caps of the even-ply thresholds and the iterative-deepening pass.
#include <cctype>
#include <string>

#include "root_fixture.hpp"

namespace engine16 {
namespace {

using search_fixture::move;
using search_fixture::position;
using search_fixture::SearchTest;

// Plays the root move as a root analyser does: the trial board first (the
// memory key), then the ply-1 node of the engine's colour.
void search_root_move(std::string_view text) {
  const auto m = move(text);
  init_tabuleiro2(m.ff, m.fr, m.tf, m.tr);
  if (joga_com_b) {
    deep_b1(m.ff, m.fr, m.tf, m.tr);
  } else {
    deep_p1(m.ff, m.fr, m.tf, m.tr);
  }
}

bool digits(std::string_view s) {
  if (s.empty()) return false;
  for (char ch : s) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  }
  return true;
}

// Output of one searched root move: the root-move line "<head><time><tail>"
// with a number for the time, then at most the speed line "info nps <n>".
bool root_move_lines(const std::string& out, std::string_view head, std::string_view tail) {
  const std::size_t end = out.find('\n');
  if (end == std::string::npos) return false;
  const std::string_view line(out.data(), end);
  if (line.size() < head.size() + tail.size() || line.substr(0, head.size()) != head ||
      line.substr(line.size() - tail.size()) != tail ||
      !digits(line.substr(head.size(), line.size() - head.size() - tail.size()))) {
    return false;
  }
  const std::string_view rest = std::string_view(out).substr(end + 1);
  if (rest.empty()) return true;
  return rest.substr(0, 9) == "info nps " && rest.back() == '\n' &&
         digits(rest.substr(9, rest.size() - 10));
}

std::string pv() {
  std::string s;
  for (int k = 0; k < 8; ++k) s += (k ? " " : "") + std::string(pv_text[k], 4);
  return s;
}

class Ply1Node : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    full_inf_ = FULL_inf;
    FULL_inf = 1;
  }
  void TearDown() override { FULL_inf = full_inf_; }

 private:
  byte full_inf_ = 1;
};

TEST_F(Ply1Node, DepthZeroIsTheMaterialAfterTheMove) {
  struct Case {
    bool white;
    const char* pieces;
    const char* move;
    int double_step_file;  // the opponent's pawn that has just advanced two squares
    float want;
  };
  const Case cases[] = {
      {true, "Ra1 ra8 Kg1 kh7", "a1a8", -1, 50.0f},  // a rook taken
      {true, "Pb7 Kg1 kh6", "b7b8", -1, 90.0f},      // a pawn promoted: 120 + 80 - 110
      {true, "Pe5 pd5 Kg1 kh8", "e5d6", 3, 10.0f},   // en passant
      {false, "ra8 Ra1 kh8 Kg1", "a8a1", -1, 50.0f},
      {false, "pb2 kh8 Kg1", "b2b1", -1, 90.0f},
      {false, "pe4 Pd4 kh8 Kg1", "e4d3", 3, 10.0f},
  };
  for (const Case& k : cases) {
    search_fixture::reset_search_globals(k.white, 0);
    position(k.pieces);
    if (k.double_step_file >= 0) (k.white ? tab_flags.dbl_p : tab_flags.dbl_b)[k.double_step_file] = 1;
    SCANT = 1;
    pv_text[0][0] = 'x';
    testing::internal::CaptureStdout();
    search_root_move(k.move);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << k.pieces;
    EXPECT_EQ(beta1, k.want) << k.pieces;
    EXPECT_EQ(nodes, 0) << k.pieces;
    EXPECT_EQ(curr, 0) << k.pieces;
    EXPECT_EQ(pv_text[0][0], 'x') << k.pieces;
    EXPECT_EQ(deeppromo, 0) << k.pieces;
  }
}

TEST_F(Ply1Node, MateAndStalemateAtDepthOne) {
  struct Case {
    bool white;
    const char* pieces;
    const char* move;
    float want;
  };
  const Case cases[] = {
      {true, "Kg6 Qa1 kh8", "a1a8", 14300.0f},   // mate
      {true, "Kg6 Qf1 kh8", "f1f7", -17.0f},     // stalemate: the draw score
      {false, "kg3 qa8 Kh1", "a8a1", 14300.0f},
      {false, "kg3 qf8 Kh1", "f8f2", -17.0f},
  };
  for (const Case& k : cases) {
    search_fixture::reset_search_globals(k.white, 1);
    position(k.pieces);
    search_root_move(k.move);
    EXPECT_EQ(beta1, k.want) << k.pieces;
    EXPECT_EQ(nodes, 0) << k.pieces;
    EXPECT_EQ(X_D1, 1) << k.pieces;
    EXPECT_EQ(nd, 1) << k.pieces;
  }
}

// White's queen checks from d4; Black can take it or step aside.
constexpr const char* kQueenCheck = "Ka1 Qd1 kh8 rd8";

TEST_F(Ply1Node, DepthOneTakesTheLowestReply) {
  deep = 1;
  position(kQueenCheck);
  search_root_move("d1d4");
  EXPECT_EQ(nodes, 3);         // Rxd4, Kg8, Kh7; Kg7 is illegal
  EXPECT_EQ(beta1, -50.0f);    // 110 against 160 after the queen is lost
  EXPECT_EQ(X_D1, 0);
  EXPECT_EQ(corte_alfa0, 0);
  EXPECT_EQ(pv(), "d1d4 d8d4                              ");
  EXPECT_EQ(deeppromo, 0);
  // With "Extra definition" the leaf subtracts the material ratio.
  extradef = 1;
  search_root_move("d1d4");
  EXPECT_EQ(beta1, 110.0f - 160.0f - 160.0f / 110.0f);
}

TEST_F(Ply1Node, InfoLineOfTheSearchedRootMove) {
  deep = 1;
  position(kQueenCheck);
  SCANT = 1;
  testing::internal::CaptureStdout();
  search_root_move("d1d4");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(curr, 1);
  EXPECT_TRUE(root_move_lines(out, "info score cp -389 depth 2 currmove d1d4 currmovenumber 1 nodes 3 time ",
                              " pv d1d4 d8d4                              "))
      << out;

  // The build pass prints nothing and does not count the move.
  SCANT = 0;
  BUIL1D = 1;
  testing::internal::CaptureStdout();
  search_root_move("d1d4");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(curr, 1);
}

TEST_F(Ply1Node, CutMoveIsKeptAndReplayedFirst) {
  deep = 1;
  position(kQueenCheck);
  alfa0 = 0.0f;  // an earlier root move is worth 0: Rxd4 refutes this one
  search_root_move("d1d4");
  EXPECT_EQ(corte_alfa0, 1);
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(beta1, -50.0f);
  EXPECT_EQ(aa1, 3);
  EXPECT_EQ(bb1, 7);
  EXPECT_EQ(cc1, 3);
  EXPECT_EQ(dd1, 3);
  // Under another root move the stored capture is tried before anything else.
  position("Ka1 Qc3 kh8 rd8");
  search_root_move("c3d4");
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(corte_alfa0, 1);
}

TEST_F(Ply1Node, MemoryLevelOneAnswersTheSamePositionAgain) {
  deep = 1;
  HASH1 = 1;
  position(kQueenCheck);
  alfa0 = -1234.5f;  // a key no other test files
  const int slot = inc1b;
  search_root_move("d1d4");
  EXPECT_EQ(inc1b, slot + 1 == 999999 ? 0 : slot + 1);
  EXPECT_EQ(Hashtable1b[slot][0], -1234.5f);
  EXPECT_EQ(Hashtable1b[slot][1], 1.0f);
  EXPECT_EQ(Hashtable1b[slot][2], -50.0f);
  const auto searched = nodes;
  beta1 = 999.0f;
  SCANT = 1;
  testing::internal::CaptureStdout();
  search_root_move("d1d4");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no info line for a memory answer
  EXPECT_EQ(beta1, -50.0f);
  EXPECT_EQ(nodes, searched);
  EXPECT_EQ(curr, 0);
  EXPECT_EQ(inc1b, slot + 1 == 999999 ? 0 : slot + 1);
}

// Even-ply thresholds after a root move, all six equal.
void expect_even_thresholds(float want, const char* what) {
  for (int n : {2, 4, 6, 8, 10, 12}) EXPECT_EQ(MAXcut_deep[n], want) << what << " ply " << n;
}

void even_thresholds(float saved, float working) {
  for (int n : {2, 4, 6, 8, 10, 12}) {
    MAXcutt_deep[n] = saved;
    MAXcut_deep[n] = working;
  }
}

TEST_F(Ply1Node, TurboCapsTheEvenPlyThresholds) {
  struct Case {
    const char* what;
    int depth;
    byte deep9;
    float base;  // materialflot0 + peca
    float best;  // E
    float want;
  };
  // The root move's value is -50 at every depth here (the pending ply 2).
  const Case cases[] = {
      {"wide cap at equality", 1, 0, 90.0f, 57.0f, 90.0f},
      {"wide cap silent below", 1, 0, 90.0f, 56.5f, 7777.0f},
      {"wide cap above the saved copy", 1, 0, 9000.0f, 8967.0f, 5000.0f},
      {"narrow cap, then the iterative-deepening value", 9, 0, 0.0f, -10.0f, -9.0f},
      {"cap 4 takes v above E", 9, 0, -50.0f, -55.0f, -50.0f},
      {"deep 9 with DEEP9: E + 1", 9, 1, 0.0f, -40.0f, -39.0f},
      {"nothing fires", 9, 0, 0.0f, -60.0f, 7777.0f},
  };
  for (const Case& k : cases) {
    search_fixture::reset_search_globals(true, k.depth);
    position(kQueenCheck);
    TURBO = 1;
    DEEP9 = k.deep9;
    materialflot0 = k.base - 10.0f;
    peca = 10;
    E = k.best;
    even_thresholds(5000.0f, 7777.0f);
    search_root_move("d1d4");
    expect_even_thresholds(k.want, k.what);
    EXPECT_EQ(MAXcut1, 13200.0f) << k.what;
    EXPECT_EQ(MAXcut3, 11000.0f) << k.what;
  }
}

TEST_F(Ply1Node, TurboOfTheBlackChainSubtractsTheCapturedPiece) {
  search_fixture::reset_search_globals(false, 1);
  position("ka1 qd1 Kh8 Rd8");
  TURBO = 1;
  materialflot0 = 10.0f;
  peca = 20;  // base -10
  E = -43.0f;
  even_thresholds(5000.0f, 7777.0f);
  search_root_move("d1d4");
  expect_even_thresholds(-10.0f, "black wide cap");

  TURBO = 0;
  even_thresholds(5000.0f, 7777.0f);
  search_root_move("d1d4");
  expect_even_thresholds(7777.0f, "Turbo off");
}

TEST_F(Ply1Node, IterativeDeepeningSettlesAForcedMate) {
  search_fixture::reset_search_globals(true, 9);
  position("Kg6 Qa1 kh8");
  SCANT = 1;
  HASHf = 1;
  testing::internal::CaptureStdout();
  search_root_move("a1a8");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no full pass, no info line
  EXPECT_EQ(beta1, 14300.0f);
  EXPECT_EQ(curr, 0);
  EXPECT_EQ(deep, 9);
  EXPECT_EQ(HASHf, 1);
  EXPECT_EQ(deeppromo, 0);

  // Without a mate the full pass follows and reports once, after both passes
  // have searched the replies to depth 9.
  position(kQueenCheck);
  hash_table_empty_deep_all();  // no record of an earlier test's search
  FULL3 = FULL4 = FULL5 = 0;
  inc3b = inc4p = inc5b = 0;  // hashfull 0
  testing::internal::CaptureStdout();
  search_root_move("d1d4");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(curr, 1);
  EXPECT_TRUE(root_move_lines(out, "info score cp -389 depth 10 currmove d1d4 currmovenumber 1 nodes 1828 time ",
                              " hashfull 2 pv d1d4 d8d4 a1b1 d4e4 b1c1 e4f4 a1b1 h7g7"))
      << out;
  EXPECT_EQ(deep, 9);
}

}  // namespace
}  // namespace engine16
