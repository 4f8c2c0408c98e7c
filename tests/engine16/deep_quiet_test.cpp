// Quiet-move expanders and stored quiet-move replays of plies 2 and deeper,
// with a stub in place of the next node: the order of each piece kind, the
// skip of the cut move, the single-reply rule of plies 7, 9, 11 and 13 with
// the pawn's exceptions, castling with its conditions and the check flag, and
// the agreement of expander and replay (the replay plays a stored move exactly
// when the expander would search it).
#include <algorithm>
#include <iterator>

#include "deep_fixture.hpp"

namespace engine16 {
namespace {

using namespace deep_fixture;

class DeepQuiet : public DeepTest {};

template <int N, bool White, Piece P>
std::string expand_piece(std::string_view square) {
  recorded.moves.clear();
  on(expand::quiet_expander<N, White, P, StubChild<N>>, square);
  return calls();
}

// The targets only, for the long lists.
std::string targets() {
  std::string out;
  for (const std::string& m : recorded.moves) out += (out.empty() ? "" : " ") + m.substr(2);
  return out;
}

TEST_F(DeepQuiet, SlidersWalkTheirRaysInAbsoluteOrder) {
  ply_position(4, "Qd4", true);
  expand_piece<4, true, Piece::queen>("d4");
  EXPECT_EQ(targets(), "e4 f4 g4 h4 c4 b4 a4 d5 d6 d7 d8 d3 d2 d1 e5 f6 g7 h8 e3 f2 g1 c3 b2 a1 c5 b6 a7");
  ply_position(5, "qd4", false);  // Black walks the same directions
  expand_piece<5, false, Piece::queen>("d4");
  EXPECT_EQ(targets(), "e4 f4 g4 h4 c4 b4 a4 d5 d6 d7 d8 d3 d2 d1 e5 f6 g7 h8 e3 f2 g1 c3 b2 a1 c5 b6 a7");
  ply_position(4, "Ra1", true);
  expand_piece<4, true, Piece::rook>("a1");
  EXPECT_EQ(targets(), "b1 c1 d1 e1 f1 g1 h1 a2 a3 a4 a5 a6 a7 a8");
  ply_position(4, "Bh1", true);
  expand_piece<4, true, Piece::bishop>("h1");
  EXPECT_EQ(targets(), "g2 f3 e4 d5 c6 b7 a8");
  // Any piece ends a ray before it.
  ply_position(4, "Rd4 pf4 Nb4 pd6 Bd2", true);
  expand_piece<4, true, Piece::rook>("d4");
  EXPECT_EQ(targets(), "e4 c4 d5 d3");
  ply_position(4, "Rd4 pe4 Nc4 pd5 Bd3", true);
  EXPECT_EQ((expand_piece<4, true, Piece::rook>("d4")), "");
}

TEST_F(DeepQuiet, KnightAndKingSquaresInTheirFixedOrder) {
  ply_position(3, "nd4", false);
  expand_piece<3, false, Piece::knight>("d4");
  EXPECT_EQ(targets(), "f5 f3 b3 b5 c6 e6 e2 c2");
  ply_position(3, "na1", false);
  expand_piece<3, false, Piece::knight>("a1");
  EXPECT_EQ(targets(), "c2 b3");
  ply_position(3, "nd4 Pf5 pb3 Re2", false);
  expand_piece<3, false, Piece::knight>("d4");
  EXPECT_EQ(targets(), "f3 b5 c6 e6 c2");
  ply_position(2, "Kd4", true);
  expand_piece<2, true, Piece::king>("d4");
  EXPECT_EQ(targets(), "e4 c4 d5 d3 c3 e5 c5 e3");
  ply_position(2, "Ka1", true);
  expand_piece<2, true, Piece::king>("a1");
  EXPECT_EQ(targets(), "b1 a2 b2");
}

TEST_F(DeepQuiet, TheCutMoveIsSkippedAndTheRayGoesOnBehindIt) {
  ply_position(4, "Ra1", true);
  store_quiet(4, "a1c1");
  expand_piece<4, true, Piece::rook>("a1");
  EXPECT_EQ(targets(), "b1 d1 e1 f1 g1 h1 a2 a3 a4 a5 a6 a7 a8");
  EXPECT_EQ(nodes, 13);
  // Another from-square is another move.
  ply_position(4, "Nd4 Ne5", true);
  store_quiet(4, "d4f3");
  expand_piece<4, true, Piece::knight>("e5");
  EXPECT_EQ(calls(), "e5g6 e5g4 e5c4 e5c6 e5d7 e5f7 e5f3 e5d3");
  expand_piece<4, true, Piece::knight>("d4");
  EXPECT_EQ(calls(), "d4f5 d4b3 d4b5 d4c6 d4e6 d4e2 d4c2");
}

TEST_F(DeepQuiet, IllegalMovesAreDroppedAndTheRayGoesOn) {
  ply_position(4, "Kd1 Rd2 rd8 ka8", true);  // the rook is pinned on the d-file
  expand_piece<4, true, Piece::rook>("d2");
  EXPECT_EQ(targets(), "d3 d4 d5 d6 d7");
}

TEST_F(DeepQuiet, ACutStoresTheMoveAndEndsThePiece) {
  ply_position(6, "Ra1", true);
  ply_value[5] = 3.0f;
  recorded.values["a1d1"] = 3.0f;
  expand_piece<6, true, Piece::rook>("a1");
  EXPECT_EQ(targets(), "b1 c1 d1");
  EXPECT_EQ(cut_flag[6], 1);
  EXPECT_EQ(quiet_cut(6), "a1d1");
  EXPECT_EQ(capture_cut(6), "none");
}

// The single-reply rule by ply: with `deep` equal to the ply, the first legal
// move ends the expander at plies 7, 9, 11 and 13, except a pawn's steps.
template <int N>
void check_single_reply_at_ply() {
  SCOPED_TRACE(::testing::Message() << "ply " << N);
  const bool rule = N == 7 || N == 9 || N == 11 || N == 13;
  ply_position(N, "qd4", false);
  deep = N;
  expand_piece<N, false, Piece::queen>("d4");
  EXPECT_EQ(nodes, rule ? 1 : 27);
  EXPECT_EQ(cut_flag[N], rule ? 1 : 0);
  EXPECT_EQ(quiet_cut(N), rule ? "d4e4" : "none");

  ply_position(N, "pe7", false);
  deep = N;
  EXPECT_EQ((expand_piece<N, false, Piece::pawn>("e7")), "e7e5 e7e6");
  EXPECT_EQ(cut_flag[N], 0);

  ply_position(N, "pe4 Pd4 Pf4", false);
  tabd_flags[N].dbl_b[3] = tabd_flags[N].dbl_b[5] = 1;
  deep = N;
  EXPECT_EQ((expand_piece<N, false, Piece::pawn>("e4")), rule ? "e4f3" : "e4f3 e4d3 e4e3");
  EXPECT_EQ(quiet_cut(N), rule ? "e4f3" : "none");

  // The push onto the last rank belongs to the promotion expander there.
  ply_position(N, "pe2 Pe7", false);
  EXPECT_EQ((expand_piece<N, false, Piece::pawn>("e2")), rule ? "" : "e2e1");
  joga_com_b_deep[N] = 1;
  EXPECT_EQ((expand_piece<N, true, Piece::pawn>("e7")), rule ? "" : "e7e8");
}

TEST_F(DeepQuiet, SingleReplyRuleAndLastRankPushByPly) {
  for_each_ply([](auto ply) { check_single_reply_at_ply<decltype(ply)::value>(); });
}

TEST_F(DeepQuiet, SingleReplyRuleSkipsIllegalMoves) {
  // White knight on d4, f5 occupied, f3 leaves the king on b1 in check from
  // the rook on b8; b3 blocks and is the move that ends the ply.
  ply_position(7, "Nd4 Kb1 rb8 pf5 kh8", true);
  deep = 7;
  EXPECT_EQ((expand_piece<7, true, Piece::knight>("d4")), "d4b3");
  EXPECT_EQ(quiet_cut(7), "d4b3");
  EXPECT_EQ(cut_flag[7], 1);
}

TEST_F(DeepQuiet, CastlingComesFirstUnderItsConditions) {
  struct Case {
    const char* pieces;
    const char* moves;
    int xeque_mate;
  } cases[] = {
      {"Ke1 Ra1 Rh1 kh8", "e1g1 e1c1 e1f1 e1d1 e1e2 e1f2 e1d2", 0},
      {"Ke1 Ra1 Rh1 re8 kh8", "e1f1 e1d1 e1f2 e1d2", 1},        // in check
      {"Ke1 Ra1 Rh1 rg8 kh8", "e1c1 e1f1 e1d1 e1e2 e1f2 e1d2", 0},  // g1 attacked
      {"Ke1 Ra1 Rh1 rd8 kh8", "e1g1 e1f1 e1e2 e1f2", 0},        // d1 attacked
      {"Ke1 Ra1 Rh1 Nb1 kh8", "e1g1 e1f1 e1d1 e1e2 e1f2 e1d2", 0},  // b1 occupied
      {"Ke1 Ra1 Bh1 kh8", "e1c1 e1f1 e1d1 e1e2 e1f2 e1d2", 0},  // no rook on h1
      {"Ke1 Ra1 bh1 kh8", "e1c1 e1f1 e1d1 e1e2 e1f2 e1d2", 0},  // an enemy piece there
      {"Kd1 Ra1 Rh1 kh8", "d1e1 d1c1 d1d2 d1e2 d1c2", 0},        // king off its home square
  };
  for (const Case& c : cases) {
    ply_position(4, c.pieces, true);
    const std::string king = std::string(c.pieces).substr(1, 2);
    EXPECT_EQ((expand_piece<4, true, Piece::king>(king)), c.moves) << c.pieces;
    EXPECT_EQ(XEQUE_MATE[4], c.xeque_mate) << c.pieces;
  }
  // Castling rights: a moved rook or king.
  ply_position(4, "Ke1 Ra1 Rh1 kh8", true);
  tabd_flags[4].T_b_a_jm = 1;
  EXPECT_EQ((expand_piece<4, true, Piece::king>("e1")), "e1g1 e1f1 e1d1 e1e2 e1f2 e1d2");
  tabd_flags[4].R_b_jm = 1;
  EXPECT_EQ((expand_piece<4, true, Piece::king>("e1")), "e1f1 e1d1 e1e2 e1f2 e1d2");
  // Black, with the castled position on the trial board.
  ply_position(5, "ke8 ra8 rh8 Kh1", false);
  expand_piece<5, false, Piece::king>("e8");
  EXPECT_EQ(calls(), "e8g8 e8c8 e8f8 e8d8 e8e7 e8d7 e8f7");
  EXPECT_EQ(recorded.boards[0][sq("g8")], -kRei);
  EXPECT_EQ(recorded.boards[0][sq("f8")], -kTorre);
  EXPECT_EQ(recorded.boards[1][sq("c8")], -kRei);
  EXPECT_EQ(recorded.boards[1][sq("d8")], -kTorre);
}

TEST_F(DeepQuiet, TheCutMoveSkipsOnlyItsOwnCastling) {
  ply_position(4, "Ke1 Ra1 Rh1 kh8", true);
  store_quiet(4, "e1g1");
  EXPECT_EQ((expand_piece<4, true, Piece::king>("e1")), "e1c1 e1f1 e1d1 e1e2 e1f2 e1d2");
  store_quiet(4, "e1c1");
  EXPECT_EQ((expand_piece<4, true, Piece::king>("e1")), "e1g1 e1f1 e1d1 e1e2 e1f2 e1d2");
}

TEST_F(DeepQuiet, AKingOutOfCheckClearsTheCheckFlagEvenWithoutAMove) {
  ply_position(3, "kd8 pc8 pe8 pc7 pd7 pe7", false);
  EXPECT_EQ((expand_piece<3, false, Piece::king>("d8")), "");
  EXPECT_EQ(XEQUE_MATE[3], 0);
  EXPECT_EQ(nodes, 0);
}

TEST_F(DeepQuiet, CastlingEndsThePlyUnderTheSingleReplyRule) {
  ply_position(7, "ke8 ra8 rh8 Kh1", false);
  deep = 7;
  EXPECT_EQ((expand_piece<7, false, Piece::king>("e8")), "e8g8");
  EXPECT_EQ(quiet_cut(7), "e8g8");
  EXPECT_EQ(cut_flag[7], 1);
}

// Runs the node's replay dispatch for the stored move: the replay of the
// piece that now stands on its from-square.
template <int N, bool White>
std::string replay_stored(std::string_view stored) {
  recorded.moves.clear();
  store_quiet(N, stored);
  expand::replay_stored_quiet<N, White, StubChild<N>>();
  return calls();
}

TEST_F(DeepQuiet, ReplayIsByThePieceNowOnTheFromSquare) {
  struct Case {
    const char* pieces;
    const char* stored;
    const char* played;
  } cases[] = {
      {"bc8", "c8f5", "c8f5"},
      {"bc8 Pe6", "c8f5", ""},        // blocked
      {"bc8 Pf5", "c8f5", ""},        // target occupied: a replay never captures
      {"qc8", "c8f5", "c8f5"},        // a queen where the bishop stood
      {"rc8", "c8f5", ""},            // a rook cannot make it
      {"nc8", "c8f5", ""},
      {"Bc8", "c8f5", ""},            // an enemy piece: no replay at all
      {"", "c8f5", ""},               // nobody there
      {"nb8", "b8c6", "b8c6"},
      {"rb8", "b8b5", "b8b5"},
      {"kd7", "d7d6", "d7d6"},
      {"kd7", "d7d5", ""},
  };
  for (const Case& c : cases) {
    ply_position(5, c.pieces, false);
    EXPECT_EQ((replay_stored<5, false>(c.stored)), c.played) << c.pieces << " " << c.stored;
    EXPECT_EQ(quiet_cut(5), c.stored);
  }
}

TEST_F(DeepQuiet, ReplayCutSetsTheFlagOnly) {
  ply_position(6, "Ra1", true);
  ply_value[3] = 4.0f;
  recorded.values["a1a5"] = 4.0f;
  EXPECT_EQ((replay_stored<6, true>("a1a5")), "a1a5");
  EXPECT_EQ(cut_flag[6], 1);
  EXPECT_EQ(quiet_cut(6), "a1a5");
}

TEST_F(DeepQuiet, ReplayRulesOfPly7) {
  // En passant ends the ply at deep 7 without a store; steps do not.
  ply_position(7, "pe4 Pd4", false);
  tabd_flags[7].dbl_b[3] = 1;
  deep = 7;
  EXPECT_EQ((replay_stored<7, false>("e4d3")), "e4d3");
  EXPECT_EQ(cut_flag[7], 1);
  EXPECT_EQ(quiet_cut(7), "e4d3");
  ply_position(7, "pe4 Pd4", false);
  tabd_flags[7].dbl_b[3] = 1;
  deep = 9;
  EXPECT_EQ((replay_stored<7, false>("e4d3")), "e4d3");
  EXPECT_EQ(cut_flag[7], 0);
  ply_position(7, "pe4 Pd4", false);  // no flag: no en passant
  EXPECT_EQ((replay_stored<7, false>("e4d3")), "");
  ply_position(7, "pb7", false);
  deep = 7;
  EXPECT_EQ((replay_stored<7, false>("b7b5")), "b7b5");
  EXPECT_EQ(cut_flag[7], 0);
  ply_position(7, "pb7 Nb5", false);
  EXPECT_EQ((replay_stored<7, false>("b7b5")), "");  // no single step in its place
  // The push from the seventh rank is the promotion expander's at ply 7 only.
  ply_position(7, "pd2", false);
  EXPECT_EQ((replay_stored<7, false>("d2d1")), "");
  ply_position(5, "pd2", false);
  EXPECT_EQ((replay_stored<5, false>("d2d1")), "d2d1");
  EXPECT_EQ(recorded.boards[0][sq("d1")], -kDama);
  // King replays: castling without a trial move, no single-reply rule.
  ply_position(7, "ke8 rh8 Kh1", false);
  deep = 7;
  EXPECT_EQ((replay_stored<7, false>("e8g8")), "e8g8");
  EXPECT_EQ(recorded.boards[0][sq("g8")], -kRei);
  EXPECT_EQ(recorded.boards[0][sq("f8")], -kTorre);
  EXPECT_EQ(XEQUE_MATE[7], 0);
  EXPECT_EQ(cut_flag[7], 0);
  ply_position(7, "ke8 rh8 Rf1 Kh1", false);  // the path is attacked
  EXPECT_EQ((replay_stored<7, false>("e8g8")), "");
  EXPECT_EQ(XEQUE_MATE[7], 0);
  ply_position(7, "ke8 rh8 Re1 Kh1", false);  // in check
  EXPECT_EQ((replay_stored<7, false>("e8g8")), "");
  EXPECT_EQ(XEQUE_MATE[7], 1);
  ply_position(7, "ke8 ra8 nb8 Kh1", false);  // b8 occupied
  EXPECT_EQ((replay_stored<7, false>("e8c8")), "");
  ply_position(7, "ke8 rh8 ra8 Kh1", false);  // a king step only
  EXPECT_EQ((replay_stored<7, false>("e8f8")), "e8f8");
}

// Every own piece of the position, expanded without a stored move, gives the
// list of quiet moves the expanders search. For every move from that square
// to any square, stored as the cut move: the replay plays it exactly when it
// is in the list, and the expander then searches the list without it.
template <int N, bool White>
void check_agreement(std::string_view pieces, const CastlingFlags& flags) {
  SCOPED_TRACE(::testing::Message() << "ply " << N << " " << pieces);
  const auto position = [&] {
    ply_position(N, pieces, White);
    tabd_flags[N] = flags;
  };
  position();
  for (int from = 0; from < 64; ++from) {
    const int code = tabd[N][from];
    if (code == 0 || (code > 0) != White) continue;
    const Piece kind = static_cast<Piece>(
        std::find(std::begin(kPieceCodes), std::end(kPieceCodes), White ? code : -code) - std::begin(kPieceCodes));
    const auto expand_from = [&] {
      recorded.moves.clear();
      const int f = file_of(from), r = rank_of(from);
      switch (kind) {
        case Piece::pawn: expand::quiet_expander<N, White, Piece::pawn, StubChild<N>>(f, r); break;
        case Piece::knight: expand::quiet_expander<N, White, Piece::knight, StubChild<N>>(f, r); break;
        case Piece::bishop: expand::quiet_expander<N, White, Piece::bishop, StubChild<N>>(f, r); break;
        case Piece::rook: expand::quiet_expander<N, White, Piece::rook, StubChild<N>>(f, r); break;
        case Piece::queen: expand::quiet_expander<N, White, Piece::queen, StubChild<N>>(f, r); break;
        case Piece::king: expand::quiet_expander<N, White, Piece::king, StubChild<N>>(f, r); break;
      }
      return recorded.moves;
    };
    position();
    const std::vector<std::string> searched = expand_from();
    for (int to = 0; to < 64; ++to) {
      const std::string m = move_text(file_of(from), rank_of(from), file_of(to), rank_of(to));
      const bool generated = std::find(searched.begin(), searched.end(), m) != searched.end();
      position();
      EXPECT_EQ((replay_stored<N, White>(m)), generated ? m : "");
      position();
      store_quiet(N, m);
      EXPECT_EQ(expand_from().size(), searched.size() - (generated ? 1 : 0)) << m;
    }
  }
}

TEST_F(DeepQuiet, ExpanderAndReplayAcceptExactlyTheSameMoves) {
  CastlingFlags none{};
  // White: castling both ways, pawns on every kind of square, a pinned piece.
  const char* white = "Ke1 Ra1 Rh1 Pb2 Pf2 Pc7 Pe5 Pg4 Nd4 Qd3 Bb5 pd5 pf5 nc3 bh4 kh8";
  CastlingFlags white_flags{};
  white_flags.dbl_p[3] = 1;  // d7-d5 just played
  check_agreement<4, true>(white, white_flags);
  check_agreement<7, true>(white, white_flags);
  // Black to move, en passant towards both files, a queen and a king in check.
  const char* black = "ke8 ra8 rh8 pe4 pb7 pd2 nf6 qd6 bc8 Pd4 Pf4 Bb5 Kh1";
  CastlingFlags black_flags{};
  black_flags.dbl_b[3] = black_flags.dbl_b[5] = 1;
  check_agreement<3, false>(black, black_flags);
  check_agreement<7, false>(black, black_flags);
  check_agreement<6, false>("kd4 pe5 Qh8 Kh1", none);
}

}  // namespace
}  // namespace engine16
