// The fast root sweep against the plain one as the oracle: the same searches
// run twice from the same globals, once with each sweep, must print the same
// lines (root-move info lines, final info line, bestmove) and leave the same
// globals behind, every board, flag, map, counter and value, the deep memory
// tables included. Positions: random legal games from the start (both
// colours, every Temperament, depths 0 to 2, random options), the first-move
// answers, the same games with the opponent stripped to a bare king (late in
// the game, so that castlings rescale MATRIZ sweep after sweep), and mates in
// one that end the search with the root cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "chess.hpp"
#include "driver_fixture.hpp"

namespace engine11 {
namespace {

using driver_fixture::output_of;
using driver_fixture::reset_options;
using driver_fixture::setup;

struct Region {
  const char* name;
  void* data;
  std::size_t size;
};
#define ENGINE11_REGION(x) Region{#x, static_cast<void*>(&(x)), sizeof(x)}
// Every global a search may read or leave, but the memory tables (hashed
// apart) and the input line.
const Region kRegions[] = {
    ENGINE11_REGION(tab), ENGINE11_REGION(tab2), ENGINE11_REGION(tabd), ENGINE11_REGION(tabr),
    ENGINE11_REGION(tab_flags), ENGINE11_REGION(pp), ENGINE11_REGION(joga_com_b), ENGINE11_REGION(tabd_flags),
    ENGINE11_REGION(pp_D), ENGINE11_REGION(joga_com_b_deep), ENGINE11_REGION(X_D), ENGINE11_REGION(XEQUE_MATE),
    ENGINE11_REGION(a), ENGINE11_REGION(b), ENGINE11_REGION(c), ENGINE11_REGION(d), ENGINE11_REGION(cut_move),
    ENGINE11_REGION(ply_value), ENGINE11_REGION(corte), ENGINE11_REGION(corte_MAXcut),
    ENGINE11_REGION(MAXcut_ply), ENGINE11_REGION(Y), ENGINE11_REGION(XEQUE), ENGINE11_REGION(XM),
    ENGINE11_REGION(R), ENGINE11_REGION(pempate), ENGINE11_REGION(nb), ENGINE11_REGION(nd),
    ENGINE11_REGION(deep), ENGINE11_REGION(nodes), ENGINE11_REGION(materialba), ENGINE11_REGION(materialpa),
    ENGINE11_REGION(materialflot0), ENGINE11_REGION(materialb), ENGINE11_REGION(materialp),
    ENGINE11_REGION(material_b), ENGINE11_REGION(material_p), ENGINE11_REGION(promocao),
    ENGINE11_REGION(ppassado), ENGINE11_REGION(E), ENGINE11_REGION(EP), ENGINE11_REGION(ataque),
    ENGINE11_REGION(PRe), ENGINE11_REGION(PRs), ENGINE11_REGION(PR), ENGINE11_REGION(agres),
    ENGINE11_REGION(matrix), ENGINE11_REGION(extradef), ENGINE11_REGION(HASH1), ENGINE11_REGION(HASHf),
    ENGINE11_REGION(posix_b_peao_inici), ENGINE11_REGION(posix_b_peao_medio), ENGINE11_REGION(posix_b_bispo),
    ENGINE11_REGION(posix_b_cavalo), ENGINE11_REGION(posix_b_torre), ENGINE11_REGION(posix_b_dama),
    ENGINE11_REGION(posix_p_peao_inici), ENGINE11_REGION(posix_p_peao_medio), ENGINE11_REGION(posix_p_bispo),
    ENGINE11_REGION(posix_p_cavalo), ENGINE11_REGION(posix_p_torre), ENGINE11_REGION(posix_p_dama),
    ENGINE11_REGION(Xr_b), ENGINE11_REGION(Xr_p), ENGINE11_REGION(XP_b), ENGINE11_REGION(XP_p),
    ENGINE11_REGION(peao_b_ataca), ENGINE11_REGION(cavalo_b_ataca), ENGINE11_REGION(bispo_b_ataca),
    ENGINE11_REGION(torre_b_ataca), ENGINE11_REGION(dama_b_ataca), ENGINE11_REGION(rei_b_ataca),
    ENGINE11_REGION(N_A_b), ENGINE11_REGION(peao_p_ataca), ENGINE11_REGION(cavalo_p_ataca),
    ENGINE11_REGION(bispo_p_ataca), ENGINE11_REGION(torre_p_ataca), ENGINE11_REGION(dama_p_ataca),
    ENGINE11_REGION(rei_p_ataca), ENGINE11_REGION(N_A_p), ENGINE11_REGION(MATRIZ),
    ENGINE11_REGION(incentiva_promo), ENGINE11_REGION(ATAQUE), ENGINE11_REGION(ESTRATEGIA),
    ENGINE11_REGION(pv_text), ENGINE11_REGION(inc1b), ENGINE11_REGION(inc1p), ENGINE11_REGION(inc3b),
    ENGINE11_REGION(inc3p), ENGINE11_REGION(inc4b), ENGINE11_REGION(inc4p), ENGINE11_REGION(inc5b),
    ENGINE11_REGION(inc5p), ENGINE11_REGION(HASHTABLE1), ENGINE11_REGION(HASHTABLE3),
    ENGINE11_REGION(HASHTABLE4), ENGINE11_REGION(HASHTABLE5), ENGINE11_REGION(o), ENGINE11_REGION(p),
    ENGINE11_REGION(q), ENGINE11_REGION(r), ENGINE11_REGION(book), ENGINE11_REGION(PROMO),
    ENGINE11_REGION(CPU), ENGINE11_REGION(deepp), ENGINE11_REGION(Positive_filterp),
    ENGINE11_REGION(Positive_filter), ENGINE11_REGION(positfilter), ENGINE11_REGION(Negative_filterp),
    ENGINE11_REGION(Negative_filter), ENGINE11_REGION(negatfilter), ENGINE11_REGION(Temperamento),
    ENGINE11_REGION(OwnBook), ENGINE11_REGION(joga_c_b), ENGINE11_REGION(joga_c_p),
    ENGINE11_REGION(joga_c_ob), ENGINE11_REGION(SAIR_PROGRAMA), ENGINE11_REGION(OwnBk), ENGINE11_REGION(A),
    ENGINE11_REGION(B), ENGINE11_REGION(C), ENGINE11_REGION(D), ENGINE11_REGION(out),
};
#undef ENGINE11_REGION

using Snapshot = std::vector<std::vector<unsigned char>>;

Snapshot take() {
  Snapshot s;
  for (const Region& g : kRegions) {
    const auto* bytes = static_cast<const unsigned char*>(g.data);
    s.emplace_back(bytes, bytes + g.size);
  }
  return s;
}

void restore(const Snapshot& s) {
  for (std::size_t i = 0; i < s.size(); ++i) std::memcpy(kRegions[i].data, s[i].data(), kRegions[i].size);
}

// Hash of the deep memory tables, boards and key-value pairs.
std::uint64_t deep_tables_hash() {
  std::uint64_t h = 0xCBF29CE484222325ull;
  const auto mix = [&h](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, bytes + i, 8);
      h = (h ^ w) * 0x100000001B3ull;
    }
  };
  mix(hashtable3b, sizeof hashtable3b);
  mix(hashtable3p, sizeof hashtable3p);
  mix(hashtable4b, sizeof hashtable4b);
  mix(hashtable4p, sizeof hashtable4p);
  mix(hashtable5b, sizeof hashtable5b);
  mix(hashtable5p, sizeof hashtable5p);
  mix(Hashtable3b, sizeof Hashtable3b);
  mix(Hashtable3p, sizeof Hashtable3p);
  mix(Hashtable4b, sizeof Hashtable4b);
  mix(Hashtable4p, sizeof Hashtable4p);
  mix(Hashtable5b, sizeof Hashtable5b);
  mix(Hashtable5p, sizeof Hashtable5p);
  return h;
}

struct Run {
  std::vector<std::string> lines;
  Snapshot left;
  std::uint64_t tables;
};

template <class Search>
Run run_with(RootSweep sweep, Search search) {
  root_sweep_in_use = sweep;
  Run run;
  run.lines = output_of(search);
  run.left = take();
  run.tables = deep_tables_hash();
  root_sweep_in_use = fast_root_sweep;
  return run;
}

// What the comparisons saw, so that a test can check its cases reach what they
// are meant to reach.
struct Seen {
  int searches = 0;
  std::int64_t nodes = 0;
  int root_cuts = 0;
  int bare_king = 0;
};

// Runs the search with the plain sweep and, from the same globals, with the
// fast sweep, and compares what both print and leave.
// The deep memory tables start empty for both runs, as they are not in the
// snapshot (the first-move answers search without emptying them).
template <class Search>
void compare(const std::string& label, Seen& seen, Search search) {
  hash_table_wipe_deep_all();
  const Snapshot before = take();
  const Run plain = run_with(root_sweep, search);
  restore(before);
  hash_table_wipe_deep_all();
  const Run fast = run_with(fast_root_sweep, search);
  ++seen.searches;
  seen.nodes += nodes;
  seen.root_cuts += corte_MAXcut;
  EXPECT_EQ(plain.lines, fast.lines) << label;
  for (std::size_t i = 0; i < plain.left.size(); ++i)
    EXPECT_TRUE(plain.left[i] == fast.left[i]) << label << ": " << kRegions[i].name << " differs";
  EXPECT_EQ(plain.tables, fast.tables) << label << ": deep memory tables differ";
}

// A random legal game of up to `plies` half-moves from the start; promotions
// to a queen only, as the engine plays them.
std::vector<std::string> random_game(std::mt19937& rng, int plies) {
  testsupport::Position pos;
  std::vector<std::string> moves;
  for (int i = 0; i < plies; ++i) {
    std::vector<testsupport::Move> legal = pos.legal_moves();
    std::erase_if(legal, [](const testsupport::Move& m) {
      return m.promotion != testsupport::Empty && m.promotion != testsupport::Queen;
    });
    if (legal.empty()) break;
    const testsupport::Move m = legal[rng() % legal.size()];
    pos.play(m);
    moves.push_back(m.uci());
  }
  return moves;
}

std::string position_line(const std::vector<std::string>& moves) {
  std::string line = "position startpos";
  if (!moves.empty()) line += " moves";
  for (const std::string& m : moves) line += " " + m;
  return line;
}

// Random option values a search reads; "fixed deep", no book, no table 1.
void random_options(std::mt19937& rng, int temperament) {
  reset_options();
  CPU = 0;
  OwnBook = 0;
  HASH1 = 0;
  HASHf = static_cast<byte>(rng() % 2);
  deepp = deep = static_cast<int>(rng() % 3);  // the first-move answers search at `deep`
  Temperamento = temperament;
  agres = static_cast<int>(rng() % 6);
  matrix = static_cast<int>(rng() % 2);
  extradef = static_cast<byte>(rng() % 2);
  Positive_filterp = static_cast<int>(rng() % 4);
  Negative_filterp = static_cast<int>(rng() % 4);
  positfilter = static_cast<float>(static_cast<int>(rng() % 200) - 50);
  negatfilter = static_cast<float>(static_cast<int>(rng() % 200) - 50);
}

// The position line as the command loop hands it to its handler.
void answer(const std::string& line, std::size_t moves) {
  in = line;
  if (moves == 0) {
    start_position_handler();
  } else if (moves == 1) {
    one_move_handler();
  } else {
    move_list_handler();
  }
}

class FastSweep : public testing::Test {
 protected:
  void TearDown() override {
    root_sweep_in_use = fast_root_sweep;
    reset_options();
  }
};

TEST_F(FastSweep, RandomGamesEveryTemperamentBothColours) {
  std::mt19937 rng(11);
  Seen seen;
  int white = 0, black = 0;
  for (int game = 0; game < 18; ++game) {
    random_options(rng, 1 + game % 3);
    const int plies = game < 3 ? game : 2 + static_cast<int>(rng() % 90);
    const std::vector<std::string> moves = random_game(rng, plies);
    (moves.size() % 2 == 0 ? white : black) += 1;
    const std::string line = position_line(moves);
    compare(line + " (Temperament " + std::to_string(Temperamento) + ", deep " + std::to_string(deepp) + ")", seen,
            [&] { answer(line, moves.size()); });
  }
  EXPECT_GT(white, 5);
  EXPECT_GT(black, 5);
  EXPECT_GT(seen.nodes, 1000);
}

// The opponent reduced to its king: the bare-king schedule, whose castling
// sweep tries nothing but castlings, each rescaling the MATRIZ that the
// previous one left once the pawns use their end-game table (nb from 70).
TEST_F(FastSweep, BareKingWithCastlingsLateInTheGame) {
  std::mt19937 rng(1100);
  Seen seen;
  for (int game = 0; game < 12; ++game) {
    random_options(rng, 1 + game % 3);
    agres = static_cast<int>(rng() % 2);  // small strategy values: more moves share a value
    const std::vector<std::string> moves = random_game(rng, 2 + static_cast<int>(rng() % 24));
    const std::string line = position_line(moves);
    const int extra = game % 2 == 0 ? 80 : 0;
    compare(line + " stripped, nb + " + std::to_string(extra), seen, [&] {
      in = line;
      reset_position();
      const bool engine_white = replay_moves();
      for (signed char& sq : tab)
        if ((engine_white ? sq < 0 : sq > 0) && sq != kRei && sq != -kRei) sq = 0;
      nb += extra;
      search_position(engine_white);
    });
    seen.bare_king += (joga_com_b ? materialpa : materialba) == static_cast<float>(kRei);
  }
  EXPECT_EQ(seen.bare_king, 12);
  EXPECT_GT(seen.nodes, 100);
}

// Mates in one for either colour among other moves: the mate reaches the root
// threshold and ends the schedule in the middle of a sweep.
TEST_F(FastSweep, MateInOneEndsTheSearchWithTheRootCut) {
  struct Fixture {
    const char* pieces;
    bool white;
  };
  const Fixture fixtures[] = {
      {"Kg1 Rd1 Pf2 Pg2 Ph2 Nc3 Pa4 kg8 pf7 pg7 ph7 pa6 nb6", true},  // Rd1-d8
      {"Kg1 Qh5 Bc4 Pd2 Pe4 Pf2 Pg2 Ph2 Nb1 ke8 qd8 bf8 ng8 nb8 bc8 ra8 rh8 pa7 pb7 pc7 pd7 pe7 pf7 pg7 ph7",
       true},  // Qh5xf7
      {"kg8 rd8 pf7 pg7 ph7 nc6 pa5 Kg1 Pf2 Pg2 Ph2 Na3", false},  // Rd8-d1
      {"kg8 qb6 pf7 pg7 ph7 be7 Kg1 Pf2 Pg2 Ph2 Ra3", false},      // Qb6-b1
  };
  std::mt19937 rng(7);
  Seen seen;
  for (const Fixture& f : fixtures) {
    for (int temperament = 1; temperament <= 3; ++temperament) {
      random_options(rng, temperament);
      deepp = 1 + static_cast<int>(rng() % 2);
      compare(std::string(f.pieces) + " (Temperament " + std::to_string(temperament) + ")", seen, [&] {
        reset_position();
        setup(tab, f.pieces);
        tab_flags.R_b_jm = tab_flags.R_p_jm = 1;
        nb = f.white ? 40 : 41;
        search_position(f.white);
      });
    }
  }
  EXPECT_GE(seen.root_cuts, 6);
}

constexpr RootEntry Q(int check, Piece piece) { return {0, static_cast<std::uint8_t>(check), piece}; }
constexpr RootEntry X(int victim, int check, Piece piece) {
  return {static_cast<std::uint8_t>(victim), static_cast<std::uint8_t>(check), piece};
}

// Sweeps of the groups on a board set up as a search sets it up: every
// castling right, mate thresholds, depth 1.
void sweeps_on_board(const char* pieces, bool white, std::initializer_list<std::span<const RootEntry>> sweeps,
                     int moves_played) {
  reset_position();
  setup(tab, pieces);
  nb = moves_played;
  joga_com_b = white ? 1 : 0;
  fill_positional_tables(white);
  nodes = 0;
  count_material();
  materialflot0 = white ? materialba - materialpa : materialpa - materialba;
  deep = 1;
  set_mate_thresholds();
  corte_MAXcut = 0;
  for (const std::span<const RootEntry> groups : sweeps) root_sweep_in_use(groups, white);
}

// A castling's strategy value reads the attack maps and MATRIZ of the last
// trial move before it, which the fast sweep skipped; in a sweep of castlings
// alone each rescales the MATRIZ the one before left, value after value, once
// the last trial was a pawn's on its end-game table (nb from 70). On the
// second board White's h-side castling crosses an attacked square (R 1) while
// Black's castlings at ply 1 leave R 0.
TEST_F(FastSweep, CastlingsSeeTheTrialBoardThePlainSweepLeft) {
  const char* boards[] = {
      "Ke1 Ra1 Rh1 Nc3 Bd3 Qe2 Pa2 Pb2 Pc2 Pd4 Pe4 Pf2 Pg2 Ph2 "
      "ke8 ra8 rh8 nc6 bf5 qd8 pa7 pb7 pc7 pd5 pe5 pf7 pg7 ph7",
      "Ke1 Rh1 Nc3 Pa2 Pb2 Pg2 ke8 ra8 rh8 rf6 pa7 pb7 pg7",
  };
  const RootEntry pawn_captures_then_castlings[] = {X(1, 1, kPawn), X(1, 1, kKing), X(1, 0, kPawn), X(1, 0, kKing)};
  const RootEntry quiet_moves_then_castlings[] = {Q(0, kKnight), X(1, 0, kKing), Q(0, kBishop), X(1, 1, kKing)};
  const RootEntry pawn_moves[] = {Q(1, kPawn), Q(0, kPawn)};
  const RootEntry castlings_alone[] = {X(1, 0, kKing), X(1, 1, kKing)};
  // The castlings first: before them the last move of the value above.
  const RootEntry castlings_then_quiet_moves[] = {X(1, 0, kKing), Q(0, kKnight)};
  const std::initializer_list<std::span<const RootEntry>> schedules[] = {
      {pawn_captures_then_castlings}, {quiet_moves_then_castlings}, {pawn_moves, castlings_alone},
      {castlings_then_quiet_moves}};
  Seen seen;
  for (const char* board : boards) {
    for (const auto& sweeps : schedules) {
      for (const bool white : {true, false}) {
        for (const int moves_played : {30, 90}) {
          reset_options();
          compare(std::string(board) + ", schedule " + std::to_string(&sweeps - schedules) +
                      (white ? ", White" : ", Black") + ", nb " + std::to_string(moves_played),
                  seen, [&] { sweeps_on_board(board, white, sweeps, moves_played); });
        }
      }
    }
  }
  EXPECT_GT(seen.nodes, 100);
}

// After the sweep, pempate, materialb and materialp are those of the last
// move tested for repetition, here an illegal king capture of a bishop that
// the pawn moves follow, not those of the king's legal capture searched.
TEST_F(FastSweep, RepetitionTestOfTheLastNonPawnMoveStands) {
  const RootEntry groups[] = {X(1, 0, kKing), X(2, 0, kKing), Q(0, kPawn)};
  Seen seen;
  reset_options();
  compare("king captures, then pawn moves", seen, [&] { sweeps_on_board("Ke4 Pa2 Ph2 kh8 pd5 bf5 pg6", true, {groups}, 30); });
  EXPECT_EQ(seen.searches, 1);
  EXPECT_GT(seen.nodes, 0);
}

}  // namespace
}  // namespace engine11
