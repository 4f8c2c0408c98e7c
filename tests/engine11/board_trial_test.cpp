// The root trial move (trial board, positional term, attack maps) and the
// strategy value of a root candidate.
#include <algorithm>
#include <limits>

#include "board_fixture.hpp"

namespace engine11 {
namespace {

using namespace engine11::testing;

class RootTrial : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_flags();
    joga_com_b = 1;
    nb = 10;
    agres = 1;
    matrix = 1;
    materialba = materialpa = 1000.0f;
    for (int s = 0; s < 64; ++s) {
      posix_b_peao_inici[s] = 1;
      posix_b_peao_medio[s] = 2;
      posix_p_peao_inici[s] = 3;
      posix_p_peao_medio[s] = 4;
      posix_b_cavalo[s] = 7;
      posix_b_dama[s] = 0;
      posix_b_torre[s] = 0;
      Xr_p[s] = 0;
      Xr_b[s] = 0;
      XP_p[s] = 0;
      XP_b[s] = 0;
    }
  }
};

TEST_F(RootTrial, EnPassantOnlyWithTheFlag) {
  set_board(tab, {{"e1", kRei}, {"e8", -kRei}, {"e5", kPeao}, {"d5", -kPeao}});
  ppd = 1;
  init_tabuleiro2(kFileE, 4, kFileD, 5);
  EXPECT_EQ(tab2[sq("e5")], 0);
  EXPECT_EQ(tab2[sq("d5")], 0);
  EXPECT_EQ(tab2[sq("d6")], kPeao);
  ppd = 0;
  init_tabuleiro2(kFileE, 4, kFileD, 5);
  EXPECT_EQ(tab2[sq("d5")], -kPeao);
  EXPECT_EQ(tab2[sq("d6")], kPeao);
  EXPECT_EQ(tab[sq("e5")], kPeao);  // the game board is untouched
}

TEST_F(RootTrial, CastlingAndPromotion) {
  set_board(tab, {{"e1", kRei}, {"h1", kTorre}, {"e8", -kRei}, {"b7", kPeao}});
  init_tabuleiro2(kFileE, 0, kFileG, 0);
  EXPECT_EQ(tab2[sq("g1")], kRei);
  EXPECT_EQ(tab2[sq("f1")], kTorre);
  EXPECT_EQ(tab2[sq("h1")], 0);
  init_tabuleiro2(kFileB, 6, kFileB, 7);
  EXPECT_EQ(tab2[sq("b8")], kDama);
  // The queen's rays are counted from b8: along the eighth rank up to the Black king.
  EXPECT_EQ(dama_b_ataca[sq("c8")], 1);
  EXPECT_EQ(dama_b_ataca[sq("e8")], 1);
  EXPECT_EQ(dama_b_ataca[sq("f8")], 0);
  // The engine playing Black: the White king's move to g1 is not a castling.
  joga_com_b = 0;
  init_tabuleiro2(kFileE, 0, kFileG, 0);
  EXPECT_EQ(tab2[sq("h1")], kTorre);
  EXPECT_EQ(tab2[sq("f1")], 0);
}

TEST_F(RootTrial, PositionalTermByStageAndPiece) {
  set_board(tab, {{"e1", kRei}, {"e8", -kRei}, {"d2", kPeao}, {"d7", -kPeao}, {"b1", kCavalo}});
  Xr_p[sq("c3")] = 5;
  struct Case {
    int engine, nb;
    const char *from, *to;
    int matriz, promo;
  };
  const Case cases[] = {
      {kWhite, 28, "d2", "d4", 1, 0},  {kWhite, 30, "d2", "d4", 2, 0},
      {kWhite, 70, "d2", "d4", 250, 1}, {kBlack, 29, "d7", "d5", 3, 0},
      {kBlack, 69, "d7", "d5", 4, 0},  {kBlack, 71, "d7", "d5", 250, 1},
      {kWhite, 10, "b1", "c3", 12, 0},  // table plus nearness to the Black king
      {kBlack, 10, "b1", "c3", 0, 0},   // not a piece of the engine's colour
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.from << k.to << " nb " << k.nb);
    joga_com_b = k.engine == kWhite;
    nb = k.nb;
    init_tabuleiro2(file_of(k.from), rank_of(k.from), file_of(k.to), rank_of(k.to));
    EXPECT_EQ(MATRIZ, k.matriz);
    EXPECT_EQ(incentiva_promo, k.promo);
  }
}

TEST_F(RootTrial, KingMoveHeadsForTheLoneKingOrTheLastPawn) {
  set_board(tab, {{"e1", kRei}, {"e8", -kRei}});
  Xr_p[sq("e2")] = 11;
  XP_p[sq("e2")] = 22;
  Xr_b[sq("e7")] = 33;
  XP_b[sq("e7")] = 44;
  struct Case {
    int engine;
    float enemy_material;
    int matriz;
  };
  const Case cases[] = {{kWhite, 110, 11}, {kWhite, 120, 22}, {kWhite, 140, 22},
                        {kWhite, 145, 0},  {kBlack, 145, 33}, {kBlack, 130, 44}};
  for (const Case& k : cases) {
    joga_com_b = k.engine == kWhite;
    (k.engine == kWhite ? materialpa : materialba) = k.enemy_material;
    if (k.engine == kWhite) {
      init_tabuleiro2(kFileE, 0, kFileE, 1);
    } else {
      init_tabuleiro2(kFileE, 7, kFileE, 6);
    }
    EXPECT_EQ(MATRIZ, k.matriz) << k.engine << " " << k.enemy_material;
  }
}

TEST_F(RootTrial, AttackMaps) {
  set_board(tab, {{"e1", kRei}, {"h8", -kRei}, {"b2", -kPeao}, {"g3", -kPeao}, {"a1", kTorre},
                  {"a3", -kCavalo}, {"d4", kCavalo}, {"h1", kDama}});
  joga_com_b = 1;
  init_tabuleiro2(kFileE, 0, kFileF, 1);
  // A Black pawn on its second rank counts nothing; on b3-like ranks it counts two squares.
  EXPECT_EQ(peao_p_ataca[sq("a1")] + peao_p_ataca[sq("c1")], 0);
  EXPECT_EQ(peao_p_ataca[sq("f2")], 1);
  EXPECT_EQ(peao_p_ataca[sq("h2")], 1);
  // The rook's ray stops after the first occupied square, whatever its colour.
  EXPECT_EQ(torre_b_ataca[sq("a2")], 1);
  EXPECT_EQ(torre_b_ataca[sq("a3")], 1);
  EXPECT_EQ(torre_b_ataca[sq("a4")], 0);
  EXPECT_EQ(cavalo_b_ataca[sq("e6")], 1);
  EXPECT_EQ(rei_b_ataca[sq("g2")], 1);
  for (int s = 0; s < 64; ++s) {
    EXPECT_EQ(N_A_b[s], peao_b_ataca[s] + cavalo_b_ataca[s] + bispo_b_ataca[s] + torre_b_ataca[s] +
                            dama_b_ataca[s] + rei_b_ataca[s]);
    EXPECT_EQ(N_A_p[s], peao_p_ataca[s] + cavalo_p_ataca[s] + bispo_p_ataca[s] + torre_p_ataca[s] +
                            dama_p_ataca[s] + rei_p_ataca[s]);
  }
}

// Strategy value: the maps come from a real trial move, MATRIZ is set by hand.
class Strategy : public RootTrial {
 protected:
  void value_of(std::initializer_list<Placement> board, const char* from, const char* to,
                int matriz) {
    set_board(tab, board);
    init_tabuleiro2(file_of(from), rank_of(from), file_of(to), rank_of(to));
    MATRIZ = matriz;
    if (joga_com_b) {
      verifica_estrategia_b();
    } else {
      verifica_estrategia_p();
    }
  }
};

TEST_F(Strategy, ThreatsScaledByAggressiveness) {
  struct Case {
    const char* what;
    std::initializer_list<Placement> board;
    const char *from, *to;
    int agres, expected;
  };
  const Case cases[] = {
      {"queen hits undefended rook", {{"a1", kRei}, {"h1", -kRei}, {"d1", kDama}, {"a7", -kTorre}},
       "d1", "d4", 1, 262},
      {"same, aggressiveness 3", {{"a1", kRei}, {"h1", -kRei}, {"d1", kDama}, {"a7", -kTorre}},
       "d1", "d4", 3, 762},
      {"knight hits rook", {{"a1", kRei}, {"h1", -kRei}, {"b1", kCavalo}, {"d4", -kTorre}},
       "b1", "c2", 1, 512},
      {"knight hits rook, clamped", {{"a1", kRei}, {"h1", -kRei}, {"b1", kCavalo}, {"d4", -kTorre}},
       "b1", "c2", 3, 1512},
      {"pawn hits queen, defended or not",
       {{"a1", kRei}, {"h1", -kRei}, {"c2", kPeao}, {"b2", kPeao}, {"d4", -kDama}, {"e5", -kPeao}},
       "c2", "c3", 2, 2012},
      {"bishop attacked by queen alone: nothing",
       {{"a1", kRei}, {"h1", -kRei}, {"d1", kDama}, {"d6", -kBispo}}, "d1", "d2", 1, 12},
      {"bishop attacked by rook", {{"a1", kRei}, {"h1", -kRei}, {"d1", kTorre}, {"d6", -kBispo}},
       "d1", "d2", 1, 162},
      {"pawn attacked by pawn: nothing",
       {{"a1", kRei}, {"h1", -kRei}, {"c2", kPeao}, {"b2", kPeao}, {"d4", -kPeao}}, "c2", "c3", 1, 12},
      {"aggressiveness 0: queen en prise costs nothing",
       {{"a1", kRei}, {"h1", -kRei}, {"d1", kDama}, {"e6", -kPeao}}, "d1", "d5", 0, 12},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    agres = k.agres;
    value_of(k.board, k.from, k.to, 12);
    EXPECT_EQ(ATAQUE, k.expected);
    EXPECT_EQ(ESTRATEGIA, std::min(k.expected, 1000));
  }
}

TEST_F(Strategy, OwnQueenOutnumbered) {
  // White queen on d4 attacked by the Black queen (d8) and king (e5), covered by the rook on d1.
  value_of({{"a1", kRei}, {"e5", -kRei}, {"d3", kDama}, {"d8", -kDama}, {"d1", kTorre}}, "d3", "d4",
           0);
  EXPECT_EQ(ATAQUE, -1000);
  // Covered by the rook and a pawn on c3: nothing.
  value_of({{"a1", kRei}, {"e5", -kRei}, {"d3", kDama}, {"d8", -kDama}, {"d1", kTorre}, {"c3", kPeao}},
           "d3", "d4", 0);
  EXPECT_EQ(ATAQUE, 0);
}

TEST_F(Strategy, LatePawnRescaleAndClamp) {
  // ATAQUE -300 from an own knight left to an enemy pawn, White ahead.
  materialba = 1100.0f;
  materialpa = 1000.0f;
  incentiva_promo = 0;
  set_board(tab, {{"a1", kRei}, {"h1", -kRei}, {"d4", kCavalo}, {"e5", -kPeao}, {"a2", kPeao}});
  nb = 75;
  init_tabuleiro2(kFileA, 1, kFileA, 2);
  ASSERT_EQ(incentiva_promo, 1);
  MATRIZ = 40;
  verifica_estrategia_b();
  EXPECT_EQ(MATRIZ, 13);
  EXPECT_EQ(ESTRATEGIA, -287);
  matrix = 0;
  MATRIZ = 40;
  verifica_estrategia_b();
  EXPECT_EQ(ESTRATEGIA, -300);
  // Equal material and nothing attacked: times 4.
  matrix = 1;
  materialba = materialpa;
  set_board(tab, {{"a1", kRei}, {"h8", -kRei}, {"c2", kPeao}});
  init_tabuleiro2(kFileC, 1, kFileC, 2);
  MATRIZ = 7;
  verifica_estrategia_b();
  EXPECT_EQ(MATRIZ, 28);
  // Repeated rescales of the same term saturate instead of overflowing.
  for (int i = 0; i < 40; ++i) verifica_estrategia_b();
  EXPECT_EQ(MATRIZ, std::numeric_limits<int>::max());
  EXPECT_EQ(ESTRATEGIA, 1000);
  // Clamping keeps ATAQUE unclamped.
  incentiva_promo = 0;
  MATRIZ = 1400;
  verifica_estrategia_b();
  EXPECT_EQ(ESTRATEGIA, 1000);
  EXPECT_EQ(ATAQUE, 1400);
}

}  // namespace
}  // namespace engine11
