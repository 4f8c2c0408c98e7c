// Strategy value of a root candidate.
#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::BoardTest;
using fixture::setup;
using fixture::sq;

class Strategy : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    matrix = 0;
    agres = 1;
  }
  // Plays the candidate on the trial board and values it for its side.
  void value(std::string_view from, std::string_view to) {
    init_tabuleiro2(sq(from) / 8, sq(from) % 8, sq(to) / 8, sq(to) % 8);
    if (joga_com_b) {
      verifica_estrategia_b();
    } else {
      verifica_estrategia_p();
    }
  }
};

TEST_F(Strategy, ThreatsAndHangingPiecesOnSmallPositions) {
  struct Case {
    const char* pieces;
    const char* from;
    const char* to;
    int agres, agreschrei, npecasp;
    int want;
  };
  const Case cases[] = {
      // A rook attacked by a queen only, undefended.
      {"Ka1 Qd1 kh8 rg4", "d1", "e2", 1, 1, 1, 25},
      // A rook attacked by a knight.
      {"Ka1 Nf1 kh8 rg4", "f1", "e3", 1, 1, 1, 50},
      // Check with enemy pieces left: 11 per agreschrei, times agres.
      {"Ka1 Ra2 kh8 pb7", "a2", "h2", 2, 1, 1, 22},
      {"Ka1 Ra2 kh8", "a2", "h2", 2, 1, 0, 0},
      {"Ka1 Ra2 kh8 pb7", "a2", "h2", 1, 3, 1, 33},
      // A pawn attacked by a bishop, undefended.
      {"Ka1 Bb2 kh8 pe5", "b2", "c3", 3, 1, 1, 30},
      {"Ka1 Bb2 Pf4 Pg3 kh8 pe5", "b2", "c3", 3, 1, 1, 0},
      // The queen attacked by a knight: hanging, whatever defends it.
      {"Ka1 Pa2 Qe4 Pd3 kh8 nf6", "a2", "a3", 1, 1, 1, -100},
      // A queen attacker against one defender does not outnumber it.
      {"Ka1 Pa2 Qe4 Pd3 kh8 qe8", "a2", "a3", 1, 1, 1, 0},
      // The same without the defender: outnumbered.
      {"Ka1 Pa2 Qe4 kh8 qe8", "a2", "a3", 1, 1, 1, -100},
  };
  for (const Case& k : cases) {
    setup(tab, k.pieces);
    agres = k.agres;
    agreschrei = k.agreschrei;
    npecasp = k.npecasp;
    value(k.from, k.to);
    EXPECT_EQ(ESTRATEGIA, k.want) << k.pieces << " " << k.from << k.to;
    EXPECT_EQ(ATAQUE, k.want) << k.pieces << " " << k.from << k.to;
  }
}

TEST_F(Strategy, BlackCandidateIsTheMirror) {
  joga_com_b = 0;
  setup(tab, "Ka1 Rb4 kh8 qd8");
  value("d8", "e7");
  EXPECT_EQ(ESTRATEGIA, 25);
  setup(tab, "Ka1 Rb4 kh8 nd8");
  value("d8", "c6");
  EXPECT_EQ(ESTRATEGIA, 50);
}

// The rules of each enemy piece kind, with the maps set by hand at one square.
TEST_F(Strategy, ThreatRules) {
  struct Case {
    int enemy_code;
    int oP, oN, oB, oR, oQ, oK;
    int enemy_count, enemy_pawns;
    int want;
  };
  const Case cases[] = {
      {kDama, 0, 0, 0, 0, 1, 1, 0, 0, 0},    // queen or king attacker alone: nothing
      {kDama, 0, 1, 0, 0, 0, 0, 5, 0, 100},  // any lesser attacker
      {kDama, 1, 0, 0, 0, 0, 0, 0, 0, 100},
      {kDama, 0, 0, 0, 1, 0, 0, 0, 0, 100},
      {kTorre, 0, 0, 1, 0, 0, 0, 3, 0, 50},
      {kTorre, 0, 0, 0, 1, 0, 0, 0, 0, 0},  // a rook on a rook: nothing
      {kTorre, 0, 0, 0, 0, 1, 0, 0, 0, 25},
      {kTorre, 0, 0, 0, 0, 0, 1, 1, 0, 0},  // defended
      {kBispo, 1, 0, 0, 0, 0, 0, 2, 0, 30},
      {kBispo, 0, 1, 0, 0, 0, 0, 0, 0, 15},
      {kBispo, 0, 0, 0, 1, 0, 0, 0, 0, 15},
      {kBispo, 0, 0, 0, 0, 0, 1, 0, 0, 15},
      {kBispo, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // a queen does not count for the bishop
      {kBispo, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {kBispo, 0, 1, 0, 0, 0, 0, 1, 0, 0},
      {kCavalo, 1, 0, 0, 0, 0, 0, 1, 0, 35},
      {kCavalo, 0, 0, 0, 0, 1, 0, 0, 0, 17},  // the queen counts for the knight
      {kCavalo, 0, 0, 1, 0, 0, 0, 0, 0, 17},
      {kCavalo, 0, 1, 0, 0, 0, 0, 0, 0, 0},  // a knight on a knight: nothing
      {kCavalo, 0, 0, 0, 1, 0, 0, 2, 0, 0},
      {kPeao, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // attacked by an own pawn: nothing
      {kPeao, 0, 0, 0, 0, 0, 1, 0, 0, 10},
      {kPeao, 0, 1, 0, 0, 0, 0, 1, 1, 0},
      {kPeao, 0, 1, 0, 0, 0, 0, 1, 0, 0},
      {kPeao, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  const int s = sq("d5");
  for (const Case& k : cases) {
    setup(tab2, "Ka1 kh8");
    tab2[s] = static_cast<signed char>(-k.enemy_code);
    for (int* m : {peao_b_ataca, cavalo_b_ataca, bispo_b_ataca, torre_b_ataca, dama_b_ataca,
                   rei_b_ataca, N_A_b, peao_p_ataca, N_A_p}) {
      std::memset(m, 0, 64 * sizeof(int));
    }
    peao_b_ataca[s] = k.oP;
    cavalo_b_ataca[s] = k.oN;
    bispo_b_ataca[s] = k.oB;
    torre_b_ataca[s] = k.oR;
    dama_b_ataca[s] = k.oQ;
    rei_b_ataca[s] = k.oK;
    N_A_b[s] = k.oP + k.oN + k.oB + k.oR + k.oQ + k.oK;
    N_A_p[s] = k.enemy_count;
    peao_p_ataca[s] = k.enemy_pawns;
    incentiva_promo = 0;
    MATRIZ = 0;
    verifica_estrategia_b();
    EXPECT_EQ(ESTRATEGIA, k.want) << "enemy " << k.enemy_code << " own " << k.oP << k.oN << k.oB
                                  << k.oR << k.oQ << k.oK << " enemy " << k.enemy_count;
  }
}

TEST_F(Strategy, HangingRules) {
  struct Case {
    int own_code;
    int eP, eN, eB, eR, eQ;
    int oP, oN, oB, oR, own_count;
    int want;
  };
  const Case cases[] = {
      {kDama, 0, 0, 0, 1, 0, 3, 3, 0, 0, 6, -100},  // a rook attacker, whatever defends
      {kDama, 0, 0, 0, 0, 2, 0, 1, 0, 0, 1, -100},  // outnumbered, one lesser defender
      {kDama, 0, 0, 0, 0, 2, 0, 1, 1, 0, 2, 0},     // two lesser defenders
      {kDama, 0, 0, 0, 0, 2, 1, 0, 0, 0, 1, 0},     // a pawn defends
      {kDama, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},     // not outnumbered
      {kTorre, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, -50},
      {kTorre, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, -50},  // a rook attacker, outnumbered
      {kTorre, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0},
      {kTorre, 0, 0, 0, 0, 2, 0, 0, 0, 1, 1, -50},  // a rook defender does not count
      {kTorre, 0, 0, 0, 0, 2, 0, 1, 1, 0, 2, 0},
      {kBispo, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, -30},
      {kBispo, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -30},
      {kBispo, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0},
      {kCavalo, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0},  // outnumbered but pawn-defended
      {kCavalo, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, -30},
      {kPeao, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, -10},
      {kPeao, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0},
      {kRei, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
  };
  const int s = sq("d4");
  for (const Case& k : cases) {
    setup(tab2, "Ka1 kh8");
    tab2[s] = static_cast<signed char>(k.own_code);
    for (int* m : {peao_p_ataca, cavalo_p_ataca, bispo_p_ataca, torre_p_ataca, dama_p_ataca,
                   rei_p_ataca, N_A_p, peao_b_ataca, cavalo_b_ataca, bispo_b_ataca, torre_b_ataca,
                   N_A_b}) {
      std::memset(m, 0, 64 * sizeof(int));
    }
    peao_p_ataca[s] = k.eP;
    cavalo_p_ataca[s] = k.eN;
    bispo_p_ataca[s] = k.eB;
    torre_p_ataca[s] = k.eR;
    dama_p_ataca[s] = k.eQ;
    N_A_p[s] = k.eP + k.eN + k.eB + k.eR + k.eQ;
    peao_b_ataca[s] = k.oP;
    cavalo_b_ataca[s] = k.oN;
    bispo_b_ataca[s] = k.oB;
    torre_b_ataca[s] = k.oR;
    N_A_b[s] = k.own_count;
    incentiva_promo = 0;
    MATRIZ = 0;
    agres = 4;  // the penalties are not multiplied
    verifica_estrategia_b();
    EXPECT_EQ(ESTRATEGIA, k.want) << "own " << k.own_code << " attackers " << k.eP << k.eN << k.eB
                                  << k.eR << k.eQ;
  }
}

TEST_F(Strategy, WithoutAggressivenessOnlyThePositionalTermCounts) {
  setup(tab, "Ka1 Pa2 Qe4 Pd3 kh8 nf6");
  agres = 0;
  matrix = 1;
  value("a2", "a3");
  EXPECT_EQ(MATRIZ, posix_b_peao_inici[sq("a3")]);
  EXPECT_EQ(ESTRATEGIA, MATRIZ);
  EXPECT_EQ(ATAQUE, MATRIZ);
  matrix = 0;
  value("a2", "a3");
  EXPECT_EQ(ESTRATEGIA, 0);
}

TEST_F(Strategy, LateGamePawnMoveScalesThePositionalTerm) {
  matrix = 1;
  struct Case {
    int matriz;
    bool hanging_pawn;  // n = -10
    float own, enemy;
    int scaled, want;
  };
  const Case cases[] = {
      {20, false, 300, 300, 80, 80},   {20, false, 400, 300, 100, 100},
      {20, false, 200, 300, 60, 60},   {20, true, 400, 300, 6, -4},
      {20, true, 300, 300, 5, -5},     {20, true, 200, 300, 4, -6},
      {-7, true, 200, 300, -1, -11},   {-7, false, 300, 300, -28, -28},
  };
  for (const Case& k : cases) {
    setup(tab2, "Ka1 kh8 Pd4");
    for (int* m : {N_A_b, N_A_p}) std::memset(m, 0, 64 * sizeof(int));
    if (k.hanging_pawn) N_A_p[sq("d4")] = 1;
    materialba = k.own;
    materialpa = k.enemy;
    MATRIZ = k.matriz;
    incentiva_promo = 1;
    verifica_estrategia_b();
    EXPECT_EQ(MATRIZ, k.scaled) << k.matriz << " " << k.own << "/" << k.enemy;
    EXPECT_EQ(ESTRATEGIA, k.want) << k.matriz << " " << k.own << "/" << k.enemy;
  }
  // Black compares its own material, materialpa, with White's.
  setup(tab2, "Ka1 kh8");
  materialpa = 400;
  materialba = 300;
  MATRIZ = 20;
  incentiva_promo = 1;
  verifica_estrategia_p();
  EXPECT_EQ(MATRIZ, 100);
}

TEST_F(Strategy, TotalIsClamped) {
  setup(tab2, "Ka1 kh8");
  agres = 0;
  matrix = 1;
  incentiva_promo = 0;
  for (int total : {250, 100, 99, -99, -100, -250}) {
    MATRIZ = total;
    verifica_estrategia_b();
    EXPECT_EQ(ATAQUE, total);
    EXPECT_EQ(ESTRATEGIA, total > 100 ? 100 : total < -100 ? -100 : total);
  }
}

// A castling candidate after a late-game pawn candidate: its value uses
// MATRIZ as the pawn candidate left it and does not scale it again, so every
// sweep value sees the same strategy value.
TEST_F(Strategy, CastlingValueDoesNotRescaleThePositionalTerm) {
  matrix = 1;
  nb = 80;
  materialba = 200;
  materialpa = 300;
  setup(tab, "Ke1 Rh1 Pa2 kh8 ph7");
  value("a2", "a3");
  EXPECT_EQ(MATRIZ, 20 * 3);
  EXPECT_EQ(ESTRATEGIA, 60);
  for (int sweep = 0; sweep < 5; ++sweep) {
    verifica_roque8_b();
    ASSERT_EQ(R, 0);
    verifica_xeque_b();
    verifica_estrategia_b();
    EXPECT_EQ(MATRIZ, 60) << "call " << sweep;
    EXPECT_EQ(ESTRATEGIA, 60) << "call " << sweep;
  }
  // The next ordinary candidate starts afresh.
  value("a2", "a3");
  EXPECT_EQ(MATRIZ, 60);
}

}  // namespace
}  // namespace engine16
