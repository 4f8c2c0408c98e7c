// The trial board's exposure tests (located pieces, cached walks, `tab3`
// changed only at the attack's squares) against the plain test that copies
// the trial position and scans all 64 squares, on random trial boards of
// random games.
#include <cstring>
#include <random>
#include <string>

#include "chess.hpp"
#include "position_fixture.hpp"
#include "trial/exposure.hpp"

namespace engine117_test {
namespace {

namespace ex = engine117::exposure;

// Every walk stepped out on `tab3`.
template <int S>
struct PlainWalks {
  int f, rk;
  template <class Counts>
  bool operator()(int first, Counts counts) const {
    for (int d = first; d < first + 4; ++d) {
      const int n = ex::steps_to_piece<S>(tab3, f, rk, d);
      if (n && counts(f + n * ex::kDirs[d][0], rk + n * ex::kDirs[d][1])) return true;
    }
    return false;
  }
  bool knights() const { return ex::knight_threat<S>(f, rk); }
  bool pawns() const { return ex::pawn_threat<S>(f, rk); }
};

// The plain exposure test: copy, play, visit every square a1..h8 and step
// out every walk on `tab3`.
template <int S, bool Tried>
void plain_exposure(int xi1, int yi1, int xf1, int yf1) {
  flag_king<S>() = flag_queen<S>() = flag_rook<S>() = false;
  bool Z = false, W = false, Wt = false;
  for (int f = 1; f <= 8; ++f)
    for (int rk = 1; rk <= 8; ++rk) tab3[f][rk] = tab2.matriz[f][rk];
  ex::play_attack<S>(xi1, yi1, xf1, yf1);
  const double attacker = tab2.matriz[xi1][yi1];
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      const PlainWalks<S> walk{f, rk};
      if constexpr (Tried) ex::tried_square<S>(f, rk, attacker, walk, Z, W, Wt);
      else ex::other_square<S>(f, rk, walk, Z, W, Wt);
    }
  }
  ex::publish<S>(Z, W, Wt);
}

struct Outcome {
  bool flags[6];
  Mat board;
  bool operator==(const Outcome& o) const {
    return std::memcmp(flags, o.flags, sizeof flags) == 0 && std::memcmp(board, o.board, sizeof(Mat)) == 0;
  }
};

Outcome outcome() {
  Outcome r{{posix_vrb, posix_vdb, posix_vtb, posix_vrp, posix_vdp, posix_vtp}, {}};
  std::memcpy(r.board, tab3, sizeof(Mat));
  return r;
}

// Runs the fast test and the plain one for the same attack and compares the
// six flags and `tab3`. Both leave `tab3` as the trial position with this
// attack played, so the fast test's next call finds what it expects.
template <int S, bool Tried>
bool same(int xi, int yi, int xf, int yf) {
  posix_vrb = posix_vdb = posix_vtb = posix_vrp = posix_vdp = posix_vtp = true;
  ex::test<S, Tried>(xi, yi, xf, yf);
  const Outcome fast = outcome();
  posix_vrb = posix_vdb = posix_vtb = posix_vrp = posix_vdp = posix_vtp = true;
  plain_exposure<S, Tried>(xi, yi, xf, yf);
  return fast == outcome();
}

int file_of_square(int sq) { return sq % 8 + 1; }
int rank_of_square(int sq) { return sq / 8 + 1; }

std::string square_name(int f, int rk) { return std::string{char('a' + f - 1), char('0' + rk)}; }

// A random game of up to max_plies half-moves from the start position, as a
// move list; promotions are to a queen, which is all the engine plays.
std::string random_game(std::mt19937& rng, int max_plies, testsupport::Position& pos) {
  std::string moves;
  const int plies = static_cast<int>(rng() % (max_plies + 1));
  for (int i = 0; i < plies && pos.outcome() == testsupport::Outcome::Ongoing; ++i) {
    std::vector<testsupport::Move> legal = pos.legal_moves();
    testsupport::Move m = legal[rng() % legal.size()];
    if (m.promotion) m.promotion = testsupport::Queen;
    moves += (moves.empty() ? "" : " ") + m.uci();
    pos.play(m);
  }
  return moves;
}

TEST_F(Engine117, ExposureTestsOnTheTrialBoardMatchThePlainScan) {
  std::mt19937 rng(1170);
  long compared = 0;
  for (int game = 0; game < 60; ++game) {
    testsupport::Position pos;
    const std::string moves = random_game(rng, 90, pos);
    in = moves.empty() ? "position startpos" : "position startpos moves " + moves;
    set_up_position(position_kind());
    std::vector<testsupport::Move> legal = pos.legal_moves();
    for (int t = 0; t < 5 && !legal.empty(); ++t) {
      const testsupport::Move m = legal[rng() % legal.size()];
      joga_com_b = rng() % 2;
      init_tabuleiro2(file_of_square(m.from), rank_of_square(m.from), file_of_square(m.to), rank_of_square(m.to));
      // Attacks from occupied squares onto any other square, every member.
      for (int k = 0; k < 250; ++k) {
        const int xi = 1 + rng() % 8, yi = 1 + rng() % 8, xf = 1 + rng() % 8, yf = 1 + rng() % 8;
        if (tab2.matriz[xi][yi] == livre || (xi == xf && yi == yf)) continue;
        const std::string where = in + " / trial " + m.uci() + " / attack " + square_name(xi, yi) +
                                  square_name(xf, yf);
        ASSERT_TRUE((same<White, true>(xi, yi, xf, yf))) << where << " White, tried side";
        ASSERT_TRUE((same<Black, true>(xi, yi, xf, yf))) << where << " Black, tried side";
        ASSERT_TRUE((same<White, false>(xi, yi, xf, yf))) << where << " White, other side";
        ASSERT_TRUE((same<Black, false>(xi, yi, xf, yf))) << where << " Black, other side";
        compared += 4;
      }
    }
  }
  EXPECT_GT(compared, 100000);
}

// The attacks the trial board itself tests: a piece onto a neighbouring or
// line square, many of them in a row on one trial board, so that every test
// starts from the squares the previous one changed.
TEST_F(Engine117, ExposureTestsInARowMatchThePlainScan) {
  std::mt19937 rng(1171);
  for (int game = 0; game < 40; ++game) {
    testsupport::Position pos;
    const std::string moves = random_game(rng, 120, pos);
    in = moves.empty() ? "position startpos" : "position startpos moves " + moves;
    set_up_position(position_kind());
    std::vector<testsupport::Move> legal = pos.legal_moves();
    if (legal.empty()) continue;
    const testsupport::Move m = legal[rng() % legal.size()];
    init_tabuleiro2(file_of_square(m.from), rank_of_square(m.from), file_of_square(m.to), rank_of_square(m.to));
    for (int xi = 1; xi <= 8; ++xi)
      for (int yi = 1; yi <= 8; ++yi) {
        if (tab2.matriz[xi][yi] == livre) continue;
        for (const auto& dir : ex::kDirs)
          for (int n = 1; n <= 7; ++n) {
            const int xf = xi + n * dir[0], yf = yi + n * dir[1];
            if (!on_board(xf, yf)) break;
            const bool white = tab2.matriz[xi][yi] > 0;
            const bool tried = (xi + yi + n) % 2 == 0;
            const bool ok = white ? (tried ? same<White, true>(xi, yi, xf, yf) : same<White, false>(xi, yi, xf, yf))
                                  : (tried ? same<Black, true>(xi, yi, xf, yf) : same<Black, false>(xi, yi, xf, yf));
            ASSERT_TRUE(ok) << in << " / trial " << m.uci() << " / attack " << square_name(xi, yi)
                            << square_name(xf, yf);
          }
      }
  }
}

}  // namespace
}  // namespace engine117_test
