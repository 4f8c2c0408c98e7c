// The named members of plies 2 to 13 with the search's own nodes as children:
// each name reaches the member of its ply and colour, and a ply-2 capture is
// valued through the ply-3 entry, by memory table 3 or by the ply-3 leaf.
#include "deep_fixture.hpp"
#include "expanders/deep_expanders.hpp"
#include "plies/ply1.hpp"
#include "uci/uci.hpp"

namespace engine16 {
namespace {

using namespace deep_fixture;

class DeepMembers : public DeepTest {
 protected:
  void SetUp() override {
    DeepTest::SetUp();
    extradef = 0;
    EXTRA_EVAL = 0;
    HASHf = 0;
    VERTICAL_filt = 0;
  }
  void TearDown() override {
    extradef = 1;
    EXTRA_EVAL = 1;
    HASHf = 1;
    VERTICAL_filt = 1;
    std::memset(pv_text, ' ', sizeof pv_text);  // the nodes write the principal variation
    DeepTest::TearDown();
  }
};

// White's and Black's material of the ply-N position on its board.
void count_material(int ply) {
  material_b[ply] = material_p[ply] = 0.0f;
  for (int s = 0; s < 64; ++s) {
    if (tabd[ply][s] > 0) material_b[ply] += static_cast<float>(tabd[ply][s]);
    if (tabd[ply][s] < 0) material_p[ply] -= static_cast<float>(tabd[ply][s]);
  }
}

TEST_F(DeepMembers, EachNameReachesItsPlyAndColour) {
  struct Case {
    int ply;
    const char* pieces;
    bool white;
    void (*member)(int, int);
    const char* square;
    const char* stored_capture;  // as a move, or nullptr
    const char* stored_quiet;
    std::int64_t nodes;
    int cut;
  } cases[] = {
      {4, "rd4 Pc3 Bg7 Ke4 Ra4 Qd8 Nf5 kh6", true, gerador_b_deep4, "d4", nullptr, nullptr, 6, 0},
      {8, "Rd1 pe2 kh8 Kh1", false, geradortest_p_deep8, "d1", "e2d1", nullptr, 1, 0},
      {7, "Rd1 pe2 kh8 Kh1", false, analisepositive_peao_p_deep7, "e2", nullptr, nullptr, 2, 0},
      {7, "qd4 kh8 Kh1", false, analiselivre_dama_p_deep7, "d4", nullptr, nullptr, 1, 1},  // single reply
      {6, "Qd4 kh8 Kh1", true, analiselivre_dama_b_deep6, "d4", nullptr, nullptr, 26, 0},  // g7, not h8
      {5, "bc8 kh8 Kh1", false, analiselivretest_bispo_p_deep5, "c8", nullptr, "c8f5", 1, 0},
      {3, "Ke1 Rh1 kh8", true, analiselivre_rei_b_deep3, "e1", nullptr, nullptr, 6, 0},
      {2, "nc4 Pe5 Kh1 kh8", false, gerador_p_deep2, "e5", nullptr, nullptr, 1, 0},
      // Plies 9 to 13; ply 13's moves are scored by the ply-14 leaf.
      {13, "rd4 Pc3 Bg7 Ke4 Ra4 Qd8 Nf5 kh6", true, gerador_b_deep13, "d4", nullptr, nullptr, 1, 1},  // last ply
      {12, "rd4 Pc3 Bg7 Ke4 Ra4 Qd8 Nf5 kh6", true, gerador_b_deep12, "d4", nullptr, nullptr, 6, 0},
      {12, "Rd1 pe2 kh8 Kh1", false, geradortest_p_deep12, "d1", "e2d1", nullptr, 1, 0},
      {13, "Rd1 pe2 kh8 Kh1", false, analisepositive_peao_p_deep13, "e2", nullptr, nullptr, 2, 0},
      {9, "Rd1 pe2 kh8 Kh1", false, analisepositive_peao_p_deep9, "e2", nullptr, nullptr, 2, 0},
      {11, "Pe7 Kh1 kh8", true, analisepositive_peao_b_deep11, "e7", nullptr, nullptr, 1, 0},
      {11, "qd4 kh8 Kh1", false, analiselivre_dama_p_deep11, "d4", nullptr, nullptr, 1, 1},  // single reply
      {13, "Nd4 kh8 Kh1", true, analiselivre_cavalo_b_deep13, "d4", nullptr, nullptr, 1, 1},
      {10, "Qd4 kh8 Kh1", true, analiselivre_dama_b_deep10, "d4", nullptr, nullptr, 26, 0},
      {9, "bc8 kh8 Kh1", false, analiselivretest_bispo_p_deep9, "c8", nullptr, "c8f5", 1, 0},  // no single reply
      {13, "pe7 kh8 Kh1", false, analiselivre_peao_p_deep13, "e7", nullptr, nullptr, 2, 0},  // pawn steps go on
      {11, "Ke1 Rh1 kh8", true, analiselivre_rei_b_deep11, "e1", nullptr, nullptr, 1, 1},  // castling first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ply " << c.ply << " " << c.pieces);
    ply_position(c.ply, c.pieces, c.white);
    count_material(c.ply);
    deep = c.ply;  // the next ply scores its leaf
    if (c.stored_capture != nullptr) store_capture(c.ply, c.stored_capture);
    if (c.stored_quiet != nullptr) store_quiet(c.ply, c.stored_quiet);
    on(c.member, c.square);
    EXPECT_EQ(nodes, c.nodes) << c.pieces;
    EXPECT_EQ(cut_flag[c.ply], c.cut) << c.pieces;
  }
}

// Ply 2 of the white-root chain: White's knight takes the rook on d4.
void knight_takes_rook_at_ply_2() {
  ply_position(2, "rd4 Nf5 Kh1 kh8", true);
  count_material(2);
  deep = 2;
  HASHf = 1;
  ply_value[0] = 5.0f;
  hash_table_empty_deep_all();
}

TEST_F(DeepMembers, APly2CaptureFoundInMemoryIsCountedAndFoldedWithoutAPly3Search) {
  knight_takes_rook_at_ply_2();
  // File the position after the capture, keyed by the values the probe will
  // see (alfa2 before the capture, alfa0, deep), through the table's own
  // build and store so that its index knows the entry.
  setup(tab2, "Nd4 Kh1 kh8");
  ASSERT_EQ(ply_value[2], -kInfinity);
  hash_table_build3b();
  ply_value[3] = 42.0f;  // the stored value
  hash_table_store3b();
  ply_value[3] = 0.0f;
  const int cursor = inc3b;
  gerador_b_deep2(3, 3);
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(HASHTABLE3, 1);
  EXPECT_EQ(ply_value[2], 42.0f);
  EXPECT_EQ(inc3b, cursor);  // nothing filed: no ply-3 body ran
}

TEST_F(DeepMembers, APly2CaptureMissingFromMemoryIsValuedByThePly3LeafAndFiled) {
  knight_takes_rook_at_ply_2();
  const int cursor = inc3b;
  gerador_b_deep2(3, 3);
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(HASHTABLE3, 0);
  EXPECT_EQ(ply_value[2], 142.0f - 110.0f);  // the engine's material minus Black's after the capture
  EXPECT_EQ(inc3b, cursor + 1);
  EXPECT_EQ(Hashtable3b[cursor][2], 32.0f);
  hash_table_empty_deep_all();
}

}  // namespace
}  // namespace engine16
