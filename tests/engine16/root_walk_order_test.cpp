// The order in which every piece walks the board: the root analysers and the
// ply-1 expanders generate their moves with these walks, and the order decides
// which of two equal moves is kept and which cut move is stored.
#include <string>
#include <vector>

#include "expanders/walks.hpp"
#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::setup;
using fixture::sq;
using walk::Piece;

std::string square_name(int f, int r) {
  return {static_cast<char>('a' + f), static_cast<char>('1' + r)};
}

// The targets a walk visits, in order, as "e4 f4 ...".
template <Piece P>
std::string quiet_walk(bool white, std::string_view pieces, std::string_view from) {
  signed char bd[64];
  setup(bd, pieces);
  std::string seen;
  walk::quiet_moves<P>(white, bd, sq(from) / 8, sq(from) % 8, [&](int f, int r) {
    seen += (seen.empty() ? "" : " ") + square_name(f, r);
    return false;
  });
  return seen;
}

template <Piece P>
std::string capture_walk(bool white, std::string_view pieces, std::string_view from, int victim) {
  signed char bd[64];
  setup(bd, pieces);
  std::string seen;
  walk::captures<P>(
      white, bd, sq(from) / 8, sq(from) % 8, [victim](int code) { return code == victim; },
      [&](int f, int r) {
        seen += (seen.empty() ? "" : " ") + square_name(f, r);
        return false;
      });
  return seen;
}

TEST(WalkOrder, SlidersOnAnEmptyBoard) {
  const std::string rook = "e4 f4 g4 h4 c4 b4 a4 d5 d6 d7 d8 d3 d2 d1";
  const std::string bishop = "e5 f6 g7 h8 e3 f2 g1 c3 b2 a1 c5 b6 a7";
  EXPECT_EQ(quiet_walk<Piece::rook>(true, "Qd4", "d4"), rook);
  EXPECT_EQ(quiet_walk<Piece::bishop>(true, "Qd4", "d4"), bishop);
  EXPECT_EQ(quiet_walk<Piece::queen>(true, "Qd4", "d4"), rook + " " + bishop);
  // Black walks the same absolute order.
  EXPECT_EQ(quiet_walk<Piece::queen>(false, "qd5", "d5"),
            "e5 f5 g5 h5 c5 b5 a5 d6 d7 d8 d4 d3 d2 d1 e6 f7 g8 e4 f3 g2 h1 c4 b3 a2 c6 b7 a8");
  EXPECT_EQ(quiet_walk<Piece::bishop>(false, "bh1", "h1"), "g2 f3 e4 d5 c6 b7 a8");
}

TEST(WalkOrder, StepsAndJumps) {
  struct Case {
    Piece piece;
    std::string_view from;
    std::string_view want;
  };
  const Case cases[] = {
      {Piece::knight, "d4", "f5 f3 b3 b5 c6 e6 e2 c2"}, {Piece::knight, "a1", "c2 b3"},
      {Piece::knight, "h8", "f7 g6"},                   {Piece::knight, "b1", "d2 a3 c3"},
      {Piece::knight, "e7", "g8 g6 c6 c8 f5 d5"},       {Piece::king, "d4", "e4 c4 d5 d3 c3 e5 c5 e3"},
      {Piece::king, "a1", "b1 a2 b2"},                  {Piece::king, "h8", "g8 h7 g7"},
      {Piece::king, "e8", "f8 d8 e7 d7 f7"},
  };
  for (const Case& k : cases) {
    const std::string at = std::string(k.from);
    for (bool white : {true, false}) {
      const std::string got = k.piece == Piece::king ? quiet_walk<Piece::king>(white, "", at)
                                                     : quiet_walk<Piece::knight>(white, "", at);
      EXPECT_EQ(got, k.want) << at << (white ? " White" : " Black");
    }
  }
}

TEST(WalkOrder, QuietMovesStopAtEveryPiece) {
  // Own and enemy pieces close a line alike; nothing is captured.
  EXPECT_EQ(quiet_walk<Piece::rook>(true, "Ra1 Pa2", "a1"), "b1 c1 d1 e1 f1 g1 h1");
  EXPECT_EQ(quiet_walk<Piece::rook>(true, "Ra1 pa2", "a1"), "b1 c1 d1 e1 f1 g1 h1");
  EXPECT_EQ(quiet_walk<Piece::bishop>(true, "Bc1 Pb2 pf4", "c1"), "d2 e3");
  EXPECT_EQ(quiet_walk<Piece::rook>(false, "rd4 Pf4 pd6", "d4"), "e4 c4 b4 a4 d5 d3 d2 d1");
  // The king's quiet walk never castles.
  EXPECT_EQ(quiet_walk<Piece::king>(true, "Ke1 Ra1 Rh1", "e1"), "f1 d1 e2 f2 d2");
  EXPECT_EQ(quiet_walk<Piece::king>(false, "ke8 ra8 rh8", "e8"), "f8 d8 e7 d7 f7");
  // A knight or king target must be empty.
  EXPECT_EQ(quiet_walk<Piece::knight>(true, "Nd4 Pf5 pb3", "d4"), "f3 b5 c6 e6 e2 c2");
}

TEST(WalkOrder, PawnPushes) {
  EXPECT_EQ(quiet_walk<Piece::pawn>(true, "Pd2", "d2"), "d4 d3");
  EXPECT_EQ(quiet_walk<Piece::pawn>(true, "Pd2 pd4", "d2"), "d3");
  EXPECT_EQ(quiet_walk<Piece::pawn>(true, "Pd2 Nd3", "d2"), "");
  EXPECT_EQ(quiet_walk<Piece::pawn>(true, "Pd7", "d7"), "d8");
  EXPECT_EQ(quiet_walk<Piece::pawn>(true, "Pd8", "d8"), "");
  EXPECT_EQ(quiet_walk<Piece::pawn>(true, "Pd1", "d1"), "d2");  // no double step from rank 1
  EXPECT_EQ(quiet_walk<Piece::pawn>(false, "pd7", "d7"), "d5 d6");
  EXPECT_EQ(quiet_walk<Piece::pawn>(false, "pd7 Pd5", "d7"), "d6");
  EXPECT_EQ(quiet_walk<Piece::pawn>(false, "pd7 Pd6", "d7"), "");
  EXPECT_EQ(quiet_walk<Piece::pawn>(false, "pd6", "d6"), "d5");
  EXPECT_EQ(quiet_walk<Piece::pawn>(false, "pd2", "d2"), "d1");
  EXPECT_EQ(quiet_walk<Piece::pawn>(false, "pd1", "d1"), "");
  EXPECT_EQ(quiet_walk<Piece::pawn>(false, "pd8", "d8"), "d7");  // no double step from rank 8
}

TEST(WalkOrder, CapturesTakeTheFirstPieceOfALineOnly) {
  // Rook d4, black pawns on four lines: h-file side, a-file side, rank 8, rank 1.
  EXPECT_EQ(capture_walk<Piece::rook>(true, "Rd4 pf4 pb4 pd7 pd2", "d4", -kPeao), "f4 b4 d7 d2");
  // A victim behind another piece, of any colour or class, is not reached.
  EXPECT_EQ(capture_walk<Piece::rook>(true, "Rd4 Pe4 pf4 nb4 pa4 kd6 pd7", "d4", -kPeao), "");
  // Two victims on a line: the nearer only.
  EXPECT_EQ(capture_walk<Piece::queen>(true, "Qd1 rd4 rd7", "d1", -kTorre), "d4");
  // Queen: lines first, then diagonals; Black the same order.
  EXPECT_EQ(capture_walk<Piece::queen>(false, "qd5 Pg5 Pd2", "d5", kPeao), "g5 d2");
  EXPECT_EQ(capture_walk<Piece::queen>(true, "Qd4 pd5 pe5 pe4", "d4", -kPeao), "e4 d5 e5");
  // Bishop diagonals towards h8, h1, a1, a8; a victim on the far edge counts.
  EXPECT_EQ(capture_walk<Piece::bishop>(false, "bd4 Nh8 Ng1 Na1 Na7", "d4", kCavalo), "h8 g1 a1 a7");
  // The victim code is exact: 32 is not 33, the king is never a victim.
  EXPECT_EQ(capture_walk<Piece::bishop>(true, "Bd4 nf6", "d4", -kBispo), "");
  EXPECT_EQ(capture_walk<Piece::bishop>(true, "Bc1 ke3 pf4", "c1", -kPeao), "");
  EXPECT_EQ(capture_walk<Piece::knight>(true, "Nd4 rf5 rc6 Rb3", "d4", -kTorre), "f5 c6");
  EXPECT_EQ(capture_walk<Piece::king>(false, "ke5 Pf5 Pd4", "e5", kPeao), "f5 d4");
  EXPECT_EQ(capture_walk<Piece::king>(true, "Ke4 nf4 nd4", "e4", -kCavalo), "f4 d4");
}

TEST(WalkOrder, PawnCaptures) {
  EXPECT_EQ(capture_walk<Piece::pawn>(true, "Pe5 pf6 pd6", "e5", -kPeao), "f6 d6");
  EXPECT_EQ(capture_walk<Piece::pawn>(false, "pe4 Pf3 Pd3", "e4", kPeao), "f3 d3");
  EXPECT_EQ(capture_walk<Piece::pawn>(true, "Pa5 pb6", "a5", -kPeao), "b6");
  EXPECT_EQ(capture_walk<Piece::pawn>(true, "Ph7 rg8", "h7", -kTorre), "g8");
  EXPECT_EQ(capture_walk<Piece::pawn>(true, "Pd8", "d8", -kPeao), "");
  EXPECT_EQ(capture_walk<Piece::pawn>(false, "pa2 Rb1", "a2", kTorre), "b1");
  EXPECT_EQ(capture_walk<Piece::pawn>(false, "pd1", "d1", kPeao), "");
}

TEST(WalkOrder, EnPassant) {
  auto ep = [](bool white, std::string_view pieces, std::string_view from, int flag_file) {
    signed char bd[64];
    setup(bd, pieces);
    byte flags[8] = {};
    if (flag_file >= 0) flags[flag_file] = 1;
    std::string seen;
    walk::en_passant(white, bd, flags, sq(from) / 8, sq(from) % 8, [&](int f, int r) {
      seen += (seen.empty() ? "" : " ") + square_name(f, r);
      return false;
    });
    return seen;
  };
  EXPECT_EQ(ep(true, "Pe5 pd5", "e5", 3), "d6");
  EXPECT_EQ(ep(true, "Pe5 pf5", "e5", 5), "f6");
  EXPECT_EQ(ep(true, "Pe5 pd5 Nd6", "e5", 3), "");  // the target must be empty
  EXPECT_EQ(ep(true, "Pe4", "e4", 3), "");          // only from the fifth rank
  EXPECT_EQ(ep(true, "Pe5 pd5", "e5", -1), "");
  EXPECT_EQ(ep(false, "pe4 Pd4", "e4", 3), "d3");
  EXPECT_EQ(ep(false, "ph4 Pg4", "h4", 6), "g3");
  EXPECT_EQ(ep(false, "pe5", "e5", 3), "");
}

TEST(WalkOrder, CastlingSquares) {
  struct Case {
    std::string_view pieces;
    bool white, h_side;
    CastlingFlags flags;
    bool want;
  };
  const CastlingFlags none{};
  CastlingFlags king_moved{};
  king_moved.R_b_jm = king_moved.R_p_jm = 1;
  CastlingFlags h_rooks_moved{};
  h_rooks_moved.T_b_h_jm = h_rooks_moved.T_p_h_jm = 1;
  const Case cases[] = {
      {"Ke1 Ra1 Rh1", true, true, none, true},
      {"Ke1 Ra1 Rh1", true, false, none, true},
      {"Ke1 Ra1 Rh1", true, true, king_moved, false},
      {"Ke1 Ra1 Rh1", true, true, h_rooks_moved, false},
      {"Ke1 Ra1 Rh1", true, false, h_rooks_moved, true},
      {"Ke1 Ra1 Nb1 Rh1", true, false, none, false},  // b1 must be empty as well
      {"Ke1 Ra1 Bf1 Rh1", true, true, none, false},
      {"Ke1 ra1 Qh1", true, true, none, false},  // the exact own rook
      {"Ke1 ra1 Qh1", true, false, none, false},
      {"ke8 ra8 rh8", false, true, none, true},
      {"ke8 ra8 rh8", false, false, none, true},
      {"ke8 ra8 ng8 rh8", false, true, none, false},
      {"ke8 ra8 rh8", false, true, king_moved, false},
  };
  for (const Case& k : cases) {
    signed char bd[64];
    setup(bd, k.pieces);
    EXPECT_EQ(walk::castling_squares_allow(k.white, k.h_side, bd, k.flags), k.want)
        << k.pieces << (k.h_side ? " h-side" : " a-side");
  }
}

TEST(WalkOrder, AVisitThatCutsEndsTheWalk) {
  signed char bd[64];
  setup(bd, "Qd4");
  int visits = 0;
  const bool cut = walk::quiet_moves<Piece::queen>(true, bd, 3, 3, [&](int, int) { return ++visits == 3; });
  EXPECT_TRUE(cut);
  EXPECT_EQ(visits, 3);
}

}  // namespace
}  // namespace engine16
