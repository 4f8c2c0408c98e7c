// The planned root sweep against the plain one. Every case is a short game
// (random legal moves from the start position or from a fixture) searched as
// a GUI drives the engine, once with each sweep, each run in its own child
// process started from the same state: the printed lines (timing fields
// aside) and a digest of the globals the search leaves must be equal.
// Cases vary the side to move, depth 1 to 3, the three temperaments, the
// lone-king schedule, the first-move sweep, the strategy options, and the pass
// flags and IID move the sweeps read.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.hpp"
#include "chess.hpp"
#include "plies/ply1.hpp"
#include "root_fixture.hpp"
#include "uci_fixture.hpp"

namespace engine16 {
namespace {

// Runs fn in a child process whose standard output goes to a pipe; returns
// what it printed, with a note when it did not end normally.
std::string output_of_child(const std::function<void()>& fn) {
  int fd[2];
  if (pipe(fd) != 0) {
    ADD_FAILURE() << "pipe failed";
    return {};
  }
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return {};
  }
  if (pid == 0) {
    close(fd[0]);
    dup2(fd[1], 1);
    close(fd[1]);
    fn();
    std::fflush(stdout);
    _exit(0);
  }
  close(fd[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(fd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "\n[the child process failed]\n";
  return text;
}

// The printed lines without what depends on the clock: the " time N" fields
// and the "info nps" lines.
std::string without_timing(const std::string& text) {
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("info nps", 0) == 0) continue;
    if (const std::size_t at = line.find(" time "); at != std::string::npos) {
      std::size_t end = at + 6;
      while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
      line.erase(at, end - at);
    }
    kept += line + "\n";
  }
  return kept;
}

// FNV-1a over the bytes of the globals a search reads or leaves.
class Digest {
 public:
  template <typename T>
  Digest& add(const T& value) {
    return bytes(&value, sizeof value);
  }
  Digest& bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k) hash_ = (hash_ ^ p[k]) * 1099511628211ull;
    return *this;
  }
  unsigned long long value() const { return hash_; }

 private:
  unsigned long long hash_ = 1469598103934665603ull;
};

// Slots of a memory table up to its cursor (all of them once it is full).
template <typename Keys, typename Fields>
void add_table(Digest& digest, const Keys& keys, const Fields& fields, int cursor, bool full) {
  const std::size_t slots = full ? std::size(keys) : static_cast<std::size_t>(cursor) + 1;
  digest.bytes(keys, std::min(slots, std::size(keys)) * sizeof keys[0]);
  digest.bytes(fields, std::min(slots, std::size(fields)) * sizeof fields[0]);
}

// The trial globals of the root candidates and the root values.
void add_root_globals(Digest& d) {
  d.add(tab2);
  for (const int* map : kCandidateMaps) d.bytes(map, 64 * sizeof(int));
  d.add(MATRIZ).add(incentiva_promo).add(TEST1IID).add(aab).add(bbb).add(ccb).add(ddb);
  d.add(Y).add(XEQUE).add(XM).add(R).add(pempate).add(ESTRATEGIA).add(ATAQUE).add(extraeval);
  d.add(a).add(b).add(c).add(d).add(PRs).add(E).add(EP).add(corte_MAXcut).add(ataque).add(nodes);
  d.add(ply_value).add(cut_flag);
}

unsigned long long root_digest() {
  Digest d;
  add_root_globals(d);
  return d.value();
}

unsigned long long globals_digest() {
  Digest d;
  add_root_globals(d);
  d.add(tab).add(tabd).add(tabr1).add(nb).add(tab_flags).add(pp).add(tabd_flags);
  d.add(joga_com_b_deep).add(pp_D).add(X_D).add(XEQUE_MATE).add(nd).add(PRe).add(PR);
  d.add(deep).add(SCAN1).add(SCANT).add(BUIL1D).add(DEEP9).add(deeppromo);
  d.add(material_b).add(material_p).add(MAXcut_deep).add(MAXcutt_deep);
  for (int n = 0; n <= kPlies; ++n) d.add(stored_quiet[n]).add(stored_capture[n]);
  d.add(curr).add(promocao).add(ppassado).add(pv_text).add(A).add(B).add(C).add(D).add(out);
  d.add(inc1b).add(inc1p).add(inc3b).add(inc3p).add(inc4b).add(inc4p).add(inc5b).add(inc5p);
  d.add(FULL3).add(FULL4).add(FULL5).add(HASHTABLE1).add(HASHTABLE3).add(HASHTABLE4).add(HASHTABLE5);
  d.add(HASHE4).add(HASHE5);
  add_table(d, hashtable1b, Hashtable1b, inc1b, false);
  add_table(d, hashtable1p, Hashtable1p, inc1p, false);
  add_table(d, hashtable3b, Hashtable3b, inc3b, FULL3);
  add_table(d, hashtable3p, Hashtable3p, inc3p, FULL3);
  add_table(d, hashtable4b, Hashtable4b, inc4b, FULL4);
  add_table(d, hashtable4p, Hashtable4p, inc4p, FULL4);
  add_table(d, hashtable5b, Hashtable5b, inc5b, FULL5);
  add_table(d, hashtable5p, Hashtable5p, inc5p, FULL5);
  return d.value();
}

// Pass flags and an IID move put in place before one of the root sweeps, as
// the build and remembered-move passes of deeper searches set them.
struct PassOverride {
  int sweep = 0;  // the number of the root sweep (from 1); 0 for none
  byte build = 0, remembered = 0, others = 0;
  int iid[4] = {-1, -1, -1, -1};
};

struct Case {
  std::string transcript;
  PassOverride pass;
};

PassOverride pass_override;
RootSweep sweep_under_test = root_sweep;
int sweeps_started = 0;

void overriding_sweep(std::span<const RootEntry> entries, bool white) {
  if (++sweeps_started == pass_override.sweep) {
    BUIL1D = pass_override.build;
    SCAN1 = pass_override.remembered;
    SCANT = pass_override.others;
    aab = pass_override.iid[0];
    bbb = pass_override.iid[1];
    ccb = pass_override.iid[2];
    ddb = pass_override.iid[3];
  }
  sweep_under_test(entries, white);
  std::printf("sweep %d %016llx\n", sweeps_started, root_digest());
}

// What the engine prints for the case and the digest of its globals.
std::string run_case(const Case& c, RootSweep sweep) {
  return without_timing(output_of_child([&c, sweep] {
    sweep_under_test = sweep;
    pass_override = c.pass;
    sweeps_started = 0;
    root_sweep_routine = overriding_sweep;
    uci_fixture::FeedInput feed(c.transcript);
    run_driver();
    std::printf("digest %016llx\n", globals_digest());
  }));
}

// Start positions of the games besides the standard one: castling rights on
// both wings, en passant, promotions, few pieces, and a bare king for the
// lone-king schedule (the engine may play either side). No pawn-only ending:
// there the engine deepens a search of "Deep" 1 far beyond a test's budget.
const char* const kFixtures[] = {
    "r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R w KQkq - 0 1",
    "r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R b KQkq - 0 1",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "rnbqkbnr/pppp1ppp/8/8/3Pp3/4P3/PPP2PPP/RNBQKBNR b KQkq d3 0 3",
    "8/P5k1/8/8/8/2n5/5Kp1/2B5 w - - 0 1",
    "1r4k1/P4ppp/8/8/8/8/p4PPP/1R4K1 b - - 0 1",
    "8/5pk1/6p1/8/3R4/6P1/5PK1/3r4 w - - 0 1",
    "6k1/5pp1/8/8/3b4/2B5/5PPP/4R1K1 w - - 0 1",
    "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
    "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1",
    "4k3/8/8/8/8/8/3PP3/3QK3 w - - 0 1",
    "3qk3/3pp3/8/8/8/8/8/4K3 b - - 0 1",
    "7k/8/8/8/8/8/1Q6/K6R w - - 0 1",
};

// Plays up to `plies` random legal moves; returns their text.
std::string random_moves(testsupport::Position& position, int plies, std::mt19937& rng) {
  std::string text;
  for (int k = 0; k < plies; ++k) {
    const std::vector<testsupport::Move> moves = position.legal_moves();
    if (moves.empty()) break;
    const testsupport::Move m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
    text += (text.empty() ? "" : " ") + m.uci();
    position.play(m);
  }
  return text;
}

Case random_case(std::mt19937& rng) {
  auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  const char* const temperaments[] = {"dynamic", "consistent", "positional"};
  std::string t;
  t += "setoption name Own book value false\n";
  t += "setoption name CPU power level value fixed deep\n";
  t += "setoption name Deep value " + std::to_string(pick(1, 6) <= 2 ? 1 : pick(1, 3)) + "\n";
  t += std::string("setoption name Temperament value ") + temperaments[pick(0, 2)] + "\n";
  t += "setoption name Aggressiveness value " + std::to_string(pick(0, 5)) + "\n";
  t += "setoption name Attack by check to King value " + std::to_string(pick(0, 9)) + "\n";
  t += "setoption name Attack to King proximity value " + std::to_string(pick(0, 5)) + "\n";
  t += "setoption name Confidence value " + std::to_string(pick(0, 9)) + "\n";
  t += std::string("setoption name Positional matrices value ") + (pick(0, 3) ? "true" : "false") + "\n";
  if (pick(0, 15) == 0) t += "setoption name Memory value true\n";

  // One game, searched after its first moves and again a few moves later.
  const bool from_fixture = pick(0, 2) == 0;
  const std::string fen = from_fixture ? kFixtures[pick(0, std::size(kFixtures) - 1)] : "";
  testsupport::Position position;
  if (from_fixture) position.set_fen(fen);
  std::string moves;
  std::vector<testsupport::Move> last_legal;
  const int searches = pick(1, 2);
  for (int s = 0; s < searches; ++s) {
    const int plies = s == 0 ? (from_fixture ? pick(0, 12) : pick(0, 5) == 0 ? pick(0, 1) : pick(2, 50)) : pick(1, 6);
    const std::string more = random_moves(position, plies, rng);
    if (!more.empty()) moves += (moves.empty() ? "" : " ") + more;
    std::string line = from_fixture ? "position fen " + fen : "position startpos";
    if (!moves.empty()) line += " moves " + moves;
    t += line + "\ngo wtime 60000 btime 60000\n";
    last_legal = position.legal_moves();
  }
  t += "quit\n";

  Case c{t, {}};
  if (pick(0, 1) == 0 && !last_legal.empty()) {
    PassOverride& p = c.pass;
    p.sweep = pick(1, 12);
    p.build = static_cast<byte>(pick(0, 1));
    p.remembered = static_cast<byte>(pick(0, 1));
    p.others = static_cast<byte>(pick(0, 1));
    const testsupport::Move m = last_legal[pick(0, static_cast<int>(last_legal.size()) - 1)];
    p.iid[0] = m.from % 8;  // the tests' squares count a1, b1, ...; the engine's files first
    p.iid[1] = m.from / 8;
    p.iid[2] = m.to % 8;
    p.iid[3] = m.to / 8;
  }
  return c;
}

class PlannedSweepOracle : public testing::TestWithParam<int> {};

TEST_P(PlannedSweepOracle, SameLinesAndGlobalsAsThePlainSweep) {
  std::mt19937 rng(static_cast<unsigned>(GetParam()));
  constexpr int kCases = 25;
  int searched = 0;
  for (int k = 0; k < kCases; ++k) {
    const Case c = random_case(rng);
    const std::string plain = run_case(c, root_sweep_plain);
    const std::string planned = run_case(c, root_sweep);
    ASSERT_EQ(planned, plain) << "case " << k << ", pass override at sweep " << c.pass.sweep << ":\n"
                              << c.transcript;
    searched += plain.find("bestmove") != std::string::npos;
  }
  EXPECT_GT(searched, kCases / 2);  // the cases do reach the searches
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlannedSweepOracle, testing::Range(1, 9));

// Sweeps of chosen entries on small positions at depth 0 (a searched root
// move is worth the material), for what random games rarely reach: what a
// skipped move or castling leaves for the move searched after it, and a
// castling that reads the maps the sweep found. Strategy values come from the
// positional tables alone ("Aggressiveness" 0).
class PlannedSweepCorners : public search_fixture::SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    matrix = 1;
    for (int s = 0; s < 64; ++s) {
      posix_b_cavalo[s] = 0;
      posix_b_peao_inici[s] = kSweepBottom;  // every pawn move at the last sweep value
      Xr_p[s] = 0;
    }
  }

  // The sweep in a child: the values the scenario is about and the digest.
  static std::string sweep(std::span<const RootEntry> entries, RootSweep routine) {
    return output_of_child([entries, routine] {
      routine(entries, true);
      std::printf("nodes %lld pempate %d R %d XM %d best %s digest %016llx\n", static_cast<long long>(nodes),
                  pempate, R, XM, search_fixture::best_move().c_str(), root_digest());
    });
  }

  static std::string compare(std::span<const RootEntry> entries) {
    const std::string plain = sweep(entries, root_sweep_plain);
    EXPECT_EQ(sweep(entries, root_sweep), plain);
    return plain;
  }
};

constexpr RootEntry cap(int k, int check, Piece piece) {
  return {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(check), piece};
}
constexpr RootEntry quiet(int check, Piece piece) { return {0, static_cast<std::uint8_t>(check), piece}; }

TEST_F(PlannedSweepCorners, CastlingBeforeAnyMoveReadsTheMapsTheSweepFound) {
  search_fixture::position("Ke1 Rh1 Nb1 ke8 pa7");
  MATRIZ = kSweepTop;  // left by an earlier candidate
  const RootEntry entries[] = {cap(1, 0, Piece::king), quiet(0, Piece::knight)};
  // The castling is searched at 100 with that MATRIZ, and at 0 with the
  // knight's; the knight's three moves at 0.
  EXPECT_NE(compare(entries).find("nodes 5 "), std::string::npos);
}

TEST_F(PlannedSweepCorners, RepetitionFlagOfASkippedMoveStaysForThePawnAfterIt) {
  search_fixture::position("Ke1 Ng1 Pa2 ke8 pa7");
  std::memcpy(tabr1[0], tab, 64);  // the knight on h3 has stood in the game before
  tabr1[0][square(6, 0)] = 0;
  tabr1[0][square(7, 2)] = kCavalo;
  nb = 1;
  posix_b_cavalo[square(7, 2)] = 7;  // g1h3 at 7, the other knight moves at 0
  const RootEntry entries[] = {quiet(0, Piece::knight), quiet(0, Piece::pawn)};
  const std::string plain = compare(entries);
  EXPECT_NE(plain.find("nodes 4 pempate 1 "), std::string::npos) << plain;  // g1h3 is not searched
}

TEST_F(PlannedSweepCorners, CastlingAndKingSquareTestsOfSkippedStepsStayForThePawnAfterThem) {
  search_fixture::position("Ke1 Rh1 Pa2 ke8 rf8");  // f1 attacked: the castling is refused
  R = 0;
  XM = 1;
  const RootEntry entries[] = {cap(1, 0, Piece::king), quiet(0, Piece::pawn)};
  const std::string plain = compare(entries);
  EXPECT_NE(plain.find("nodes 2 pempate 0 R 1 XM 0 "), std::string::npos) << plain;
}

}  // namespace
}  // namespace engine16
