// Root analysers of engine 11.0 with recording stand-ins for the trial board,
// the tests and the ply-1 node: the order in which each piece kind tries its
// moves (the same absolute board order for both colours), the candidate
// protocol (filters, fold, tie-break, repetition value, root cut), the pawn's
// en passant and promotion marker, and the stages of castling.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board_fixture.hpp"
#include "root/root_analysers.hpp"
#include "root/root_walk.hpp"

namespace engine11 {
namespace {

using testing::Placement;
using testing::set_board;
using walk::Piece;

std::string move_text(int f, int r, int t, int u) {
  return {char('a' + f), char('1' + r), char('a' + t), char('1' + u)};
}

// What the stand-in tests report for one move (by its text); moves not in
// the script are legal, give no check, have strategy value 0, repeat nothing
// and are worth 0.
struct Verdict {
  int y = 0, check = 0, strategy = 0, repeats = 0;
  float value = 0.0f;
};

struct Script {
  std::map<std::string, Verdict> verdicts;
  std::vector<std::string> tried;     // trial boards built, in order
  std::vector<std::string> searched;  // ply-1 node calls, in order
  std::vector<std::string> calls;     // every stand-in call, in order
  int repetition_calls = 0;
  byte king_square_attacked = 0;
  byte castling_path_attacked = 0;
  std::string current;
};
Script script;

struct Recorder {
  static void trial(int f, int r, int t, int u) {
    script.current = move_text(f, r, t, u);
    script.tried.push_back(script.current);
    script.calls.push_back("trial " + script.current);
  }
  static const Verdict& verdict() { return script.verdicts[script.current]; }
  static void legality() { Y = static_cast<byte>(verdict().y); }
  static void check() { XEQUE = static_cast<byte>(verdict().check); }
  static void strategy() { ESTRATEGIA = verdict().strategy; }
  static void repetition() {
    ++script.repetition_calls;
    pempate = static_cast<byte>(verdict().repeats);
  }
  static void ply1(int f, int r, int t, int u) {
    const std::string m = move_text(f, r, t, u);
    script.searched.push_back(m);
    script.calls.push_back("search " + m);
    beta1 = script.verdicts[m].value;
  }
  static void king_square_test(int file, int rank) {
    script.calls.push_back("king square " + move_text(file, rank, file, rank).substr(0, 2));
    XM = script.king_square_attacked;
  }
  static void castling_path_test(bool h_side) {
    script.current = h_side ? "h-side" : "a-side";
    script.calls.push_back("path " + script.current);
    R = script.castling_path_attacked;
  }
};

class RootAnalysers : public ::testing::Test {
 protected:
  void SetUp() override {
    script = Script{};
    testing::reset_flags();
    std::memset(tab, 0, 64);
    ataque = 0;
    alfa0 = -kInfinity;
    E = kNoValue;
    a = b = c = d = 0;
    MAXcut = 1430.0f;
    corte_MAXcut = 0;
    nodes = 0;
  }
};

template <int Side, Piece P, int K, bool Checking = false>
void run(const char* from) {
  root::analyser<Side, P, K, Checking, Recorder>(testing::file_of(from), testing::rank_of(from));
}

std::vector<std::string> moves_from(const char* from, std::initializer_list<const char*> to) {
  std::vector<std::string> out;
  for (const char* t : to) out.push_back(std::string(from) + t);
  return out;
}

// --- Generation order ----------------------------------------------------------

TEST_F(RootAnalysers, KingStepsInTheirOwnOrderForBothColours) {
  set_board(tab, {{"e4", kRei}, {"a8", -kRei}});
  run<kWhite, Piece::king, 0>("e4");
  EXPECT_EQ(script.tried, moves_from("e4", {"f4", "d4", "e5", "e3", "d3", "f5", "d5", "f3"}));
  script = Script{};
  set_board(tab, {{"e8", -kRei}, {"a1", kRei}});
  run<kBlack, Piece::king, 0>("e8");
  EXPECT_EQ(script.tried, moves_from("e8", {"f8", "d8", "e7", "d7", "f7"}));
  script = Script{};
  set_board(tab, {{"h1", kRei}, {"a8", -kRei}});
  run<kWhite, Piece::king, 0>("h1");
  EXPECT_EQ(script.tried, moves_from("h1", {"g1", "h2", "g2"}));
}

TEST_F(RootAnalysers, KnightJumpsAreNotMirroredForBlack) {
  set_board(tab, {{"g8", -kCavalo}});
  run<kBlack, Piece::knight, 0>("g8");
  EXPECT_EQ(script.tried, moves_from("g8", {"e7", "h6", "f6"}));
  script = Script{};
  set_board(tab, {{"d4", kCavalo}});
  run<kWhite, Piece::knight, 0>("d4");
  EXPECT_EQ(script.tried, moves_from("d4", {"f5", "f3", "b3", "b5", "c6", "e6", "e2", "c2"}));
}

TEST_F(RootAnalysers, SlidersWalkLinesThenDiagonalsInBoardOrder) {
  set_board(tab, {{"d4", -kDama}});
  run<kBlack, Piece::queen, 0>("d4");
  EXPECT_EQ(script.tried, moves_from("d4", {"e4", "f4", "g4", "h4", "c4", "b4", "a4", "d5", "d6",
                                            "d7", "d8", "d3", "d2", "d1", "e5", "f6", "g7", "h8",
                                            "e3", "f2", "g1", "c3", "b2", "a1", "c5", "b6", "a7"}));
  script = Script{};
  set_board(tab, {{"d4", kBispo}, {"f2", kPeao}});
  run<kWhite, Piece::bishop, 0>("d4");
  EXPECT_EQ(script.tried,
            moves_from("d4", {"e5", "f6", "g7", "h8", "e3", "c3", "b2", "a1", "c5", "b6", "a7"}));
  script = Script{};
  set_board(tab, {{"d1", kTorre}, {"b1", kPeao}, {"g1", -kRei}, {"d6", -kPeao}, {"d7", -kDama}});
  run<kWhite, Piece::rook, 0>("d1");
  EXPECT_EQ(script.tried, moves_from("d1", {"e1", "f1", "c1", "d2", "d3", "d4", "d5"}));
  script = Script{};
  run<kWhite, Piece::rook, 1>("d1");
  EXPECT_EQ(script.tried, moves_from("d1", {"d6"}));
  script = Script{};
  run<kWhite, Piece::rook, 5>("d1");
  EXPECT_TRUE(script.tried.empty());  // the queen stands behind the pawn
}

TEST_F(RootAnalysers, CaptureClassesTakeOnlyTheirVictimNeverAKing) {
  // A White queen on d4: rooks on h4 and a4 (h4 first), a knight on d6, the
  // Black king on f6, an own bishop on b2.
  set_board(tab, {{"d4", kDama}, {"h4", -kTorre}, {"a4", -kTorre}, {"d6", -kCavalo},
                  {"f6", -kRei}, {"b2", kBispo}});
  run<kWhite, Piece::queen, 4>("d4");
  EXPECT_EQ(script.tried, moves_from("d4", {"h4", "a4"}));
  script = Script{};
  run<kWhite, Piece::queen, 3>("d4");
  EXPECT_EQ(script.tried, moves_from("d4", {"d6"}));
  for (const int klass : {1, 2, 5}) {
    script = Script{};
    switch (klass) {
      case 1: run<kWhite, Piece::queen, 1>("d4"); break;
      case 2: run<kWhite, Piece::queen, 2>("d4"); break;
      default: run<kWhite, Piece::queen, 5>("d4"); break;
    }
    EXPECT_TRUE(script.tried.empty()) << klass;
  }
  // The same for Black: positive targets.
  script = Script{};
  set_board(tab, {{"d5", -kPeao}, {"c4", kCavalo}, {"e4", kCavalo}});
  run<kBlack, Piece::pawn, 3>("d5");
  EXPECT_EQ(script.tried, moves_from("d5", {"e4", "c4"}));
}

TEST_F(RootAnalysers, PawnStepsAndEnPassant) {
  set_board(tab, {{"e2", kPeao}});
  run<kWhite, Piece::pawn, 0>("e2");
  EXPECT_EQ(script.tried, moves_from("e2", {"e4", "e3"}));
  script = Script{};
  set_board(tab, {{"e2", kPeao}, {"e4", -kPeao}});
  run<kWhite, Piece::pawn, 0>("e2");
  EXPECT_EQ(script.tried, moves_from("e2", {"e3"}));
  // En passant after the class-1 captures: towards the h-file first.
  script = Script{};
  set_board(tab, {{"e5", kPeao}, {"d5", -kPeao}, {"f5", -kPeao}, {"f6", -kPeao}});
  tab_flags.dbl_p[kFileD] = 1;
  run<kWhite, Piece::pawn, 1>("e5");
  EXPECT_EQ(script.tried, moves_from("e5", {"f6", "d6"}));
  script = Script{};
  tab[testing::sq("f6")] = 0;
  tab_flags.dbl_p[kFileF] = 1;
  run<kWhite, Piece::pawn, 1>("e5");
  EXPECT_EQ(script.tried, moves_from("e5", {"f6", "d6"}));
  script = Script{};
  run<kWhite, Piece::pawn, 2>("e5");  // no en passant outside class 1
  EXPECT_TRUE(script.tried.empty());
  // Black on c4 after b2-b4: only c4xb3; the White flag is read.
  script = Script{};
  testing::reset_flags();
  set_board(tab, {{"c4", -kPeao}, {"b4", kPeao}});
  tab_flags.dbl_b[kFileB] = 1;
  run<kBlack, Piece::pawn, 1>("c4");
  EXPECT_EQ(script.tried, moves_from("c4", {"b3"}));
  EXPECT_EQ(script.repetition_calls, 0);  // pawns are never tested for repetition
}

// --- The candidate protocol ----------------------------------------------------

TEST_F(RootAnalysers, FiltersDropIllegalWrongModeAndOtherStrategyValues) {
  set_board(tab, {{"d4", kTorre}, {"f4", kPeao}, {"d6", kPeao}, {"c4", kPeao}, {"d2", kPeao}});
  script.verdicts["d4e4"] = {.y = 1, .repeats = 1, .value = 50.0f};
  script.verdicts["d4d5"] = {.check = 1, .value = 60.0f};
  script.verdicts["d4d3"] = {.strategy = 7, .value = 70.0f};
  run<kWhite, Piece::rook, 0, false>("d4");
  EXPECT_EQ(script.tried, moves_from("d4", {"e4", "d5", "d3"}));
  EXPECT_TRUE(script.searched.empty());
  EXPECT_EQ(nodes, 0);
  EXPECT_EQ(E, kNoValue);
  // The checking move belongs to the ch member, the other value to its pass.
  run<kWhite, Piece::rook, 0, true>("d4");
  EXPECT_EQ(script.searched, moves_from("d4", {"d5"}));
  ataque = 7;
  run<kWhite, Piece::rook, 0, false>("d4");
  EXPECT_EQ(script.searched, moves_from("d4", {"d5", "d3"}));
  EXPECT_EQ(E, 70.0f);
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(a * 1000 + b * 100 + c * 10 + d, 3332);
}

TEST_F(RootAnalysers, StrictFoldKeepsTheFirstOfEqualValues) {
  set_board(tab, {{"d4", kBispo}, {"f6", kPeao}, {"f2", kPeao}, {"b2", kPeao}, {"c5", kPeao}});
  script.verdicts["d4e5"] = {.value = 30.0f};
  script.verdicts["d4e3"] = {.value = 30.0f};
  script.verdicts["d4c3"] = {.value = 12.0f};
  alfa0 = 20.0f;
  E = 25.0f;
  run<kWhite, Piece::bishop, 0>("d4");
  EXPECT_EQ(script.searched, moves_from("d4", {"e5", "e3", "c3"}));
  EXPECT_EQ(alfa0, 30.0f);
  EXPECT_EQ(E, 30.0f);
  EXPECT_EQ(move_text(a, b, c, d), "d4e5");
}

TEST_F(RootAnalysers, RepetitionIsValuedAndNeverSearched) {
  set_board(tab, {{"d4", kCavalo}});
  script.verdicts["d4f5"] = {.repeats = 1, .value = 99.0f};
  script.verdicts["d4f3"] = {.repeats = 1};
  script.verdicts["d4b3"] = {.value = -30.0f};  // above alfa0, not above -25
  script.verdicts["d4b5"] = {.value = -20.0f};  // above -25: the best move
  for (const char* to : {"c6", "e6", "e2", "c2"}) script.verdicts[std::string("d4") + to].value = -40.0f;
  MAXcut = -1000.0f;  // a repetition never stops the member...
  alfa0 = -1650.0f;
  run<kWhite, Piece::knight, 0>("d4");
  // ... but the first search does: b3 reaches MAXcut.
  EXPECT_EQ(script.searched, moves_from("d4", {"b3"}));
  EXPECT_EQ(corte_MAXcut, 1);
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(E, kRepetitionValue);
  EXPECT_EQ(alfa0, -30.0f);
  EXPECT_EQ(move_text(a, b, c, d), "d4f5");
  // With the bound out of reach every candidate is tried; -20 replaces the
  // repetition, a second repetition changes nothing.
  script.searched.clear();
  script.tried.clear();
  corte_MAXcut = 0;
  MAXcut = 1430.0f;
  run<kWhite, Piece::knight, 0>("d4");
  EXPECT_EQ(script.searched, moves_from("d4", {"b3", "b5", "c6", "e6", "e2", "c2"}));
  EXPECT_EQ(E, -20.0f);
  EXPECT_EQ(move_text(a, b, c, d), "d4b5");
}

TEST_F(RootAnalysers, RootCutEndsTheMemberAtEqualityAndAfterAnUnraisedSearch) {
  set_board(tab, {{"d4", kTorre}});
  script.verdicts["d4e4"] = {.value = 10.0f};
  script.verdicts["d4f4"] = {.value = 1430.0f};
  run<kWhite, Piece::rook, 0>("d4");
  EXPECT_EQ(script.tried, moves_from("d4", {"e4", "f4"}));
  EXPECT_EQ(corte_MAXcut, 1);
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(move_text(a, b, c, d), "d4f4");
  // alfa0 already at the bound: the first searched move stops, raised or not.
  script = Script{};
  corte_MAXcut = 0;
  run<kWhite, Piece::rook, 0>("d4");
  EXPECT_EQ(script.tried, moves_from("d4", {"e4"}));
  EXPECT_EQ(corte_MAXcut, 1);
}

TEST_F(RootAnalysers, PawnPromotionMarksTheBestMoveAndIsSearchedDespiteRepetition) {
  set_board(tab, {{"g7", kPeao}, {"b2", -kPeao}});
  script.verdicts["g7g8"] = {.repeats = 1, .value = 80.0f};
  run<kWhite, Piece::pawn, 0>("g7");
  EXPECT_EQ(script.searched, moves_from("g7", {"g8"}));
  EXPECT_EQ(move_text(a, b, c, d), "g7g8");
  EXPECT_EQ(PRs, 'q');
  // A better move of another piece keeps the marker.
  set_board(tab, {{"g7", kPeao}, {"a1", kTorre}});
  script.verdicts["a1a2"] = {.value = 90.0f};
  run<kWhite, Piece::rook, 0>("a1");
  EXPECT_EQ(move_text(a, b, c, d), "a1a2");
  EXPECT_EQ(PRs, 'q');
  // Black promotes towards rank 1.
  testing::reset_flags();
  E = kNoValue;
  set_board(tab, {{"b2", -kPeao}});
  run<kBlack, Piece::pawn, 0>("b2");
  EXPECT_EQ(move_text(a, b, c, d), "b2b1");
  EXPECT_EQ(PRs, 'q');
}

// --- Castling -----------------------------------------------------------------

struct CastlingCase {
  const char* name;
  int side;
  std::vector<Placement> extra;  // besides kings and both own rooks at home
  byte king_square_attacked, path_attacked;
  std::vector<std::string> searched;
};

TEST_F(RootAnalysers, CastlingStagesForBothColours) {
  const std::vector<CastlingCase> cases = {
      {"white both sides, h-side first", kWhite, {}, 0, 0, {"e1g1", "e1c1"}},
      {"black both sides, h-side first", kBlack, {}, 0, 0, {"e8g8", "e8c8"}},
      {"king attacked", kWhite, {}, 1, 0, {}},
      {"path attacked", kBlack, {}, 0, 1, {}},
      {"b1 occupied", kWhite, {{"b1", kCavalo}}, 0, 0, {"e1g1"}},
      {"g8 occupied", kBlack, {{"g8", -kCavalo}}, 0, 0, {"e8c8"}},
      {"h1 rook gone", kWhite, {{"h1", 0}}, 0, 0, {"e1c1"}},
      {"a8 holds a White rook", kBlack, {{"a8", kTorre}}, 0, 0, {"e8g8"}},
  };
  for (const CastlingCase& k : cases) {
    SetUp();
    const int home = home_rank(k.side);
    const int own = sign_of(k.side);
    tab[square(kFileE, home)] = static_cast<signed char>(own * kRei);
    tab[square(kFileA, home)] = tab[square(kFileH, home)] = static_cast<signed char>(own * kTorre);
    tab[square(kFileE, 7 - home)] = static_cast<signed char>(-own * kRei);
    for (const Placement& p : k.extra) tab[testing::sq(p.square)] = static_cast<signed char>(p.code);
    script.king_square_attacked = k.king_square_attacked;
    script.castling_path_attacked = k.path_attacked;
    // Every king step is illegal, so only castlings are searched.
    for (const char* to : {"d1", "f1", "d2", "e2", "f2", "d8", "f8", "d7", "e7", "f7"}) {
      script.verdicts[std::string(k.side == kWhite ? "e1" : "e8") + to].y = 1;
    }
    if (k.side == kWhite) {
      run<kWhite, Piece::king, 1>("e1");
    } else {
      run<kBlack, Piece::king, 1>("e8");
    }
    EXPECT_EQ(script.searched, k.searched) << k.name;
    EXPECT_EQ(script.repetition_calls, 0) << k.name;
  }
}

TEST_F(RootAnalysers, CastlingNeedsTheRightsAndComesAfterTheKingSteps) {
  set_board(tab, {{"e1", kRei}, {"a1", kTorre}, {"h1", kTorre}, {"d2", -kPeao}, {"e8", -kRei}});
  tab_flags.T_b_h_jm = 1;
  run<kWhite, Piece::king, 1>("e1");
  EXPECT_EQ(script.calls, (std::vector<std::string>{"trial e1d2", "search e1d2", "king square e1",
                                                    "king square e1", "path a-side", "search e1c1"}));
  // No castling in other classes, and none after the root cut.
  script = Script{};
  tab_flags.T_b_h_jm = 0;
  script.verdicts["e1d2"] = {.value = 1500.0f};
  run<kWhite, Piece::king, 1>("e1");
  EXPECT_EQ(script.searched, (std::vector<std::string>{"e1d2"}));
  script = Script{};
  corte_MAXcut = 0;
  run<kWhite, Piece::king, 2>("e1");
  EXPECT_TRUE(script.calls.empty());
  // The king has moved: no castling.
  tab_flags.R_b_jm = 1;
  alfa0 = -kInfinity;
  run<kWhite, Piece::king, 1>("e1");
  EXPECT_EQ(script.searched, (std::vector<std::string>{"e1d2"}));
}

TEST_F(RootAnalysers, CastlingInTheCheckModeOfItsMember) {
  set_board(tab, {{"e1", kRei}, {"a1", kTorre}, {"h1", kTorre}, {"f8", -kRei}});
  script.verdicts["h-side"] = {.check = 1, .value = 5.0f};
  script.verdicts["a-side"] = {.value = 5.0f};
  for (const char* to : {"d1", "f1", "d2", "e2", "f2"}) script.verdicts[std::string("e1") + to].y = 1;
  run<kWhite, Piece::king, 1, true>("e1");
  EXPECT_EQ(script.searched, (std::vector<std::string>{"e1g1"}));
  run<kWhite, Piece::king, 1, false>("e1");
  EXPECT_EQ(script.searched, (std::vector<std::string>{"e1g1", "e1c1"}));
  EXPECT_EQ(move_text(a, b, c, d), "e1g1");
}

}  // namespace
}  // namespace engine11
