// Root and line analysers: move order, the king's own scoring, castling,
// pawn promotions and the repetition branch.
#include <string>
#include <vector>

#include "position_fixture.hpp"

namespace engine117_test {
namespace {

// Sets up a position with White (or Black) to move and no look-ahead line,
// with the best-move record as a search starts.
void search_start(const std::vector<const char*>& pieces, bool white = true) {
  place(pieces);
  joga_com_b = white;
  DEEPf = false;
  E = -10.0;
  X = true;
  nodes = 0;
  first_legal = false;
}

std::string first_tried() {
  return std::string{static_cast<char>('a' + first_a - 1), static_cast<char>('0' + first_b),
                     static_cast<char>('a' + first_c - 1), static_cast<char>('0' + first_d)};
}

std::string stored() {
  return std::string{static_cast<char>('a' + a - 1), static_cast<char>('0' + b), static_cast<char>('a' + c - 1),
                     static_cast<char>('0' + d)};
}

TEST_F(Engine117, MoveOrderIsTheSameForBothColours) {
  struct Case {
    const char* name;
    std::vector<const char*> pieces;
    bool white;
    void (*analyser)(int, int);
    const char* square;
    const char* first;
  };
  const std::vector<Case> cases = {
      {"White knight b1", {"Ke1", "ke8", "Nb1"}, true, analise_cavalo_b, "b1", "b1d2"},
      {"White knight b1, d2 taken", {"Ke1", "ke8", "Nb1", "Pd2"}, true, analise_cavalo_b, "b1", "b1a3"},
      {"Black knight b8", {"Ke1", "ke8", "nb8"}, false, analise_cavalo_p, "b8", "b8d7"},
      {"Black knight b8, d7 taken", {"Ke1", "ke8", "nb8", "pd7"}, false, analise_cavalo_p, "b8", "b8c6"},
      {"Black knight b8, d7 and c6 taken", {"Ke1", "ke8", "nb8", "pd7", "pc6"}, false, analise_cavalo_p, "b8", "b8a6"},
      {"White rook d4", {"Ka1", "kh8", "Rd4"}, true, analise_torre_b, "d4", "d4e4"},
      {"Black rook d4 goes up first", {"Ka1", "kh8", "rd4", "pe4", "pc4"}, false, analise_torre_p, "d4", "d4d5"},
      {"White bishop c1", {"Ka1", "kh8", "Bc1"}, true, analise_bispo_b, "c1", "c1d2"},
      {"Black bishop d4 goes toward h8 first", {"Ka1", "kh7", "bd4"}, false, analise_bispo_p, "d4", "d4e5"},
      {"Black queen a8", {"Ka1", "kh7", "qa8"}, false, analise_dama_p, "a8", "a8b8"},
      {"White pawn e2 double step first", {"Ke1", "ke8", "Pe2"}, true, analise_peao_b, "e2", "e2e4"},
      {"White king a1", {"Ka1", "kh8"}, true, analise_rei_b, "a1", "a1b1"},
  };
  for (const Case& k : cases) {
    search_start(k.pieces, k.white);
    k.analyser(file_of(k.square), rank_of(k.square));
    EXPECT_EQ(first_tried(), k.first) << k.name;
    EXPECT_FALSE(X) << k.name;
  }
}

TEST_F(Engine117, KingCaptureAndStepScores) {
  PERn = true;
  PERc = false;
  // The king takes a bishop on rank 2 that only it attacks: P = 2 × 900 / 100.
  search_start({"Ke1", "bd2", "kh8"});
  analise_rei_b(5, 1);
  EXPECT_EQ(stored(), "e1d2");
  double pp = 18.0;
  for (int i = 1; i < 10; ++i) pp *= 18.0;
  EXPECT_EQ(E, pp + 17);
  // A quiet step onto an empty square of rank 1, the king not attacked.
  search_start({"Ke1", "kh8"});
  analise_rei_b(5, 1);
  EXPECT_EQ(stored(), "e1f1");
  EXPECT_EQ(E, (0.04 * 0.04 + 17) * 0.0001);
  // The same step while the king stands attacked is not damped.
  search_start({"Ke1", "kh8", "re4"});
  analise_rei_b(5, 1);
  EXPECT_EQ(E, 0.04 * 0.04 + 17);
  // Inside a line the capture term is raised to the fourth power.
  search_start({"Ke1", "bd2", "kh8"});
  analise_rei_b_deep(5, 1);
  EXPECT_EQ(E, 18.0 * 18.0 * 18.0 * 18.0 + 17);
}

TEST_F(Engine117, KingCaptureDivisorIsTheRankCountedFromWhite) {
  PERn = true;
  PERc = false;
  // A Black king taking on rank 1 divides by 50: P = 2 × 2500 / 50 = 100.
  search_start({"ke2", "Re1", "Ka8"}, false);
  analise_rei_p(5, 2);
  EXPECT_EQ(stored(), "e2e1");
  EXPECT_EQ(E, 1e20);
  // A White king taking on rank 8 divides by 400: P = 2 × 2500 / 400 = 12.5.
  search_start({"Ke7", "re8", "ka1"});
  analise_rei_b(5, 7);
  EXPECT_EQ(stored(), "e7e8");
  double pp = 12.5;
  for (int i = 1; i < 10; ++i) pp *= 12.5;
  EXPECT_EQ(E, pp + 17);
}

TEST_F(Engine117, CastlingReplacesAStoredQuietMove) {
  search_start({"Ke1", "Rh1", "Ra1", "ke8", "Pa2"});
  analise_peao_b(1, 2);
  analise_torre_b(8, 1);
  analise_rei_b(5, 1);
  EXPECT_EQ(stored(), "e1g1") << "the king's side first";
  EXPECT_TRUE(R_b_jm);
  EXPECT_FALSE(X);
  const double e_before_castling = E;
  EXPECT_GT(e_before_castling, -10.0);
  // Without a rook on h1 the queen's side is tried.
  search_start({"Ke1", "Ra1", "ke8", "Pa2"});
  analise_peao_b(1, 2);
  analise_rei_b(5, 1);
  EXPECT_EQ(stored(), "e1c1");
  // A stored capture of a piece is never replaced.
  search_start({"Ke1", "Rh1", "Ra1", "ke8", "Pa2", "nb3"});
  analise_peao_b(1, 2);
  analise_rei_b(5, 1);
  EXPECT_EQ(stored(), "a2b3");
  // A king that has moved never castles.
  search_start({"Ke1", "Rh1", "ke8", "Pa2"});
  R_b_jm = true;
  analise_peao_b(1, 2);
  analise_rei_b(5, 1);
  EXPECT_NE(stored(), "e1g1");
  // Black castles on rank 8.
  search_start({"Ke1", "ke8", "rh8", "pa7"}, false);
  analise_peao_p(1, 7);
  analise_rei_p(5, 8);
  EXPECT_EQ(stored(), "e8g8");
  EXPECT_TRUE(R_p_jm);
}

TEST_F(Engine117, PawnPromotionIsMarked) {
  search_start({"Ke1", "kh8", "Pb7"});
  analise_peao_b(2, 7);
  EXPECT_EQ(stored(), "b7b8");
  EXPECT_EQ(PRs, 'q');
  const double step = E;
  // The capture onto the last rank is multiplied by 1000, the step by 10.
  search_start({"Ke1", "kh8", "Pb7", "ra8"});
  analise_peao_b(2, 7);
  EXPECT_EQ(stored(), "b7a8");
  EXPECT_GT(E, step);
  EXPECT_EQ(PRs, 'q');
  // A Black pawn promotes on rank 1.
  search_start({"Ke8", "kh6", "pg2"}, false);
  analise_peao_p(7, 2);
  EXPECT_EQ(stored(), "g2g1");
  EXPECT_EQ(PRs, 'q');
}

TEST_F(Engine117, RepetitionAndIllegalCandidates) {
  // The rook's only move a1a2 recreates the position of history slot 1 (after a White move).
  search_start({"Kb1", "kh8", "Ra1", "Pa3"});
  Mat after;
  std::memcpy(after, tab.matriz, sizeof(Mat));
  at(after, "a1") = livre;
  at(after, "a2") = torre;
  std::memcpy(tabr[1], after, sizeof(Mat));
  nb = 3;
  analise_torre_b(1, 1);
  EXPECT_EQ(stored(), "a1a2");
  EXPECT_EQ(E, 1e-14);
  EXPECT_EQ(nodes, 0) << "a repeating move is not counted";
  // The same move by a queen scores 1e-11.
  search_start({"Kb1", "kh8", "Qa1", "Pa3", "Pb2"});
  std::memcpy(after, tab.matriz, sizeof(Mat));
  at(after, "a1") = livre;
  at(after, "a2") = dama;
  std::memcpy(tabr[1], after, sizeof(Mat));
  nb = 3;
  analise_dama_b(1, 1);
  EXPECT_EQ(E, 1e-11);
  // A rook pinned on the e-file: its sideways moves are dropped uncounted.
  search_start({"Ke1", "Re2", "re8", "kh8"});
  analise_torre_b(5, 2);
  EXPECT_EQ(nodes, 6) << "e3 to e7 and the capture on e8";
}

}  // namespace
}  // namespace engine117_test
