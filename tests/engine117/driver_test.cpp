// The driver: option decoder, position lines with the move-list replay and
// game history, the move text and the score of the info lines.
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "position_fixture.hpp"

namespace engine117_test {
namespace {

// decode_option reads the line from the global in, so the helper writes it there first.
void option(const std::string& line) {
  in = line;
  decode_option();
}

TEST_F(Engine117, OptionDecoder) {
  // Values are mapped, not stored as typed: Confidence 7 gives conf 10000, and Pieces Defense 9
  // gives 0.000001.
  option("setoption name Confidence value 7");
  EXPECT_EQ(conf, 10000.0);
  option("setoption name Pieces Defense value 9");
  EXPECT_EQ(Pdef, 0.000001);
  // The value spelled agrresive is the one that sets PERa, and in both cases here the personality
  // chosen clears the other flags.
  option("setoption name Personality value agrresive");
  EXPECT_TRUE(PERa);
  EXPECT_FALSE(PERn || PERp || PERc || PERe);
  option("setoption name Personality value extremely aggressive");
  EXPECT_TRUE(PERe);
  EXPECT_FALSE(PERa);
  option("setoption name Personality value wild");
  EXPECT_TRUE(PERe) << "an unknown value changes nothing";
  option("setoption name Deep value 5");
  EXPECT_EQ(deep, 5);
  option("setoption name Deep value 0");
  EXPECT_EQ(deep, 5) << "out of range";
  option("setoption name Deep factor value 10");
  EXPECT_EQ(factor, 1.0) << "only the first character is read";
  option("setoption name Deep factor value 9");
  EXPECT_EQ(factor, 9.0);
  option("setoption name deep value 7");
  EXPECT_EQ(deep, 5) << "option names are case sensitive";
  option("setoption name Deep style value normal");
  EXPECT_TRUE(DEEPnormal);
  EXPECT_FALSE(DEEPpositive);
  option("setoption name Deep style value positive");
  EXPECT_FALSE(DEEPnormal);
  EXPECT_TRUE(DEEPpositive);
  option("setoption name Rand function value true");
  EXPECT_TRUE(randf);
  option("setoption name Deep function value false");
  EXPECT_FALSE(DEEPf);
  option("setoption name Extra king defense value false");
  EXPECT_FALSE(DEFr);
  option("setoption name Promotion defense value false");
  EXPECT_FALSE(PROd);
  option("setoption name Promotion defense value true");
  EXPECT_TRUE(PROd);
  // A value that is not a digit, a missing value and a bare setoption each leave conf at 10000.
  option("setoption name Confidence value x");
  EXPECT_EQ(conf, 10000.0);
  option("setoption name Confidence");
  EXPECT_EQ(conf, 10000.0) << "a line too short to hold a value";
  option("setoption");
  EXPECT_EQ(conf, 10000.0);
}

struct PositionCase {
  std::string line;
  int kind;
};

// position_kind gives 1 for startpos alone, 2 for a moves list of at most one move, 3 for two or
// more moves, and 0 for anything else, including a trailing space and fen lines.
TEST_F(Engine117, PositionLinesAreToldApart) {
  const std::vector<PositionCase> cases = {
      {"position startpos", 1},
      {"position startpos moves e2e4", 2},
      {"position startpos moves", 2},
      {"position startpos moves e2e4 e7e5", 3},
      {"position startpos ", 0},
      {"position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},
      {"uci", 0},
      {"", 0},
  };
  for (const PositionCase& k : cases) {
    in = k.line;
    EXPECT_EQ(position_kind(), k.kind) << k.line;
  }
}

// set_up_position receives the kind and reads the moves from in.
void set_up(const std::string& line) {
  in = line;
  set_up_position(position_kind());
}

TEST_F(Engine117, ReplayWritesTheGameHistory) {
  // After one move nb is 1 and no history slot is written; from two moves on, slot k holds the
  // board after move k.
  set_up("position startpos moves e2e4");
  EXPECT_FALSE(joga_com_b);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(at(tab.matriz, "e4"), peao);
  EXPECT_EQ(at(tabr[1], "e4"), 0.0) << "a single move is not stored";

  set_up("position startpos moves e2e4 e7e5");
  EXPECT_TRUE(joga_com_b);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(at(tabr[1], "e4"), peao);
  EXPECT_EQ(at(tabr[1], "e5"), livre);
  EXPECT_EQ(at(tabr[2], "e5"), -peao);
  EXPECT_EQ(peca, livre);

  set_up("position startpos moves e2e4 e7e5 g1f3");
  EXPECT_FALSE(joga_com_b);
  EXPECT_EQ(nb, 3);

  // Half-move 21 replaces half-move 1 in slot 1.
  std::string line = "position startpos moves";
  const char* shuffle[4] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int i = 0; i < 21; ++i) line += std::string(" ") + shuffle[i % 4];
  set_up(line);
  // Move 21 is the shuffle's first entry again, g1f3, so slot 1 now shows a White knight on f3.
  // Slot 20, written after f6g8, keeps Black's knight on g8.
  EXPECT_EQ(nb, 21);
  EXPECT_FALSE(joga_com_b);
  EXPECT_EQ(at(tabr[1], "f3"), cavalo);
  EXPECT_EQ(at(tabr[20], "g8"), -cavalo);

  // A new position line starts a new game: the old history is gone.
  set_up("position startpos moves d2d4 d7d5");
  EXPECT_EQ(at(tabr[3], "f3"), 0.0);
  EXPECT_EQ(at(tabr[20], "g8"), 0.0);
}

TEST_F(Engine117, ReplayStopsAtTheLastCompleteMove) {
  struct Case {
    const char* line;
    int nb;
    bool white;
    const char* square;  // a square whose content shows how far the replay went
    double value;
  };
  // The replay stops at the first token that is not a complete move and keeps everything played
  // before it. A bare e2, a cut-off e7e and zzzz add nothing, and e7e5k is played but ends the
  // replay, so g1f3 never moves the knight.
  const Case cases[] = {
      {"position startpos moves", 1, true, "e2", peao},
      {"position startpos moves e2", 1, true, "e2", peao},
      {"position startpos moves e2e4 ", 1, false, "e4", peao},
      {"position startpos moves e2e4 e7e", 1, false, "e7", -peao},
      {"position startpos moves e2e4 zzzz g1f3", 1, false, "g1", cavalo},
      {"position startpos moves e2e4 e7e5k g1f3", 2, true, "g1", cavalo},
  };
  for (const Case& k : cases) {
    set_up(k.line);
    EXPECT_EQ(nb, k.nb) << k.line;
    EXPECT_EQ(joga_com_b, k.white) << k.line;
    EXPECT_EQ(at(tab.matriz, k.square), k.value) << k.line;
  }
}

TEST_F(Engine117, ReplayPromotions) {
  const std::string to_b7 = "position startpos moves a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 g8f6";
  // A promotion letter makes the move six characters long, so the replay reads the following move
  // from there.
  set_up(to_b7 + " b7a8n e7e6");
  EXPECT_EQ(at(tab.matriz, "a8"), cavalo);
  EXPECT_EQ(at(tab.matriz, "e6"), -peao) << "the next move starts six characters on";
  EXPECT_EQ(nb, 10);
  set_up(to_b7 + " b7a8r");
  EXPECT_EQ(at(tab.matriz, "a8"), torre);
  EXPECT_EQ(nb, 9);
  set_up(to_b7 + " b7a8");
  EXPECT_EQ(at(tab.matriz, "a8"), dama) << "no letter: a queen";
  EXPECT_EQ(PRe, '0');
}

TEST_F(Engine117, MoveText) {
  // a to d hold files and ranks as numbers from 1 to 8; the text goes into out, and the four
  // characters are kept in A to D.
  a = 7, b = 1, c = 6, d = 3;
  PR = '0';
  convert_0000_to_a1a2();
  EXPECT_STREQ(out, "bestmove g1f3");
  EXPECT_EQ(A, 'g');
  EXPECT_EQ(D, '3');
  a = 1, b = 7, c = 1, d = 8;
  // A promotion appends PR's letter and then clears both PR and PRs, so the next move prints
  // without a letter.
  PR = 'q';
  PRs = 'q';
  convert_0000_to_a1a2();
  EXPECT_STREQ(out, "bestmove a7a8q");
  EXPECT_EQ(PR, '0');
  EXPECT_EQ(PRs, '0');
  a = 2, b = 2, c = 2, d = 3;
  convert_0000_to_a1a2();
  EXPECT_STREQ(out, "bestmove b2b3");
}

TEST_F(Engine117, FinalInfoScore) {
  struct Case {
    const char* name;
    std::vector<const char*> pieces;
    bool white;
    double ep;
    const char* expected;
  };
  // The score printed is not EP itself: 2e9 is capped at 250 while 1999999999 already gives 200,
  // material on the board shows even with EP at 0, and -10 or NaN print 0.
  const std::vector<Case> cases = {
      {"base capped at 250", {"Ke1", "ke8"}, true, 2000000000.0, "info score cp 250 depth 7 nodes 0 pv e2e4"},
      {"base just below the cap", {"Ke1", "ke8"}, true, 1999999999.0, "info score cp 200 depth 7 nodes 0 pv e2e4"},
      {"Black a knight up", {"Ke1", "ke8", "nb8"}, false, 0.0, "info score cp 105 depth 7 nodes 0 pv e2e4"},
      {"White a pawn up", {"Ke1", "ke8", "Pa2"}, true, 123456789.0, "info score cp 42 depth 7 nodes 0 pv e2e4"},
      {"nothing stored", {"Ke1", "ke8"}, true, -10.0, "info score cp 0 depth 7 nodes 0 pv e2e4"},
      {"not a number", {"Ke1", "ke8"}, true, std::nan(""), "info score cp 0 depth 7 nodes 0 pv e2e4"},
  };
  for (const Case& k : cases) {
    place(k.pieces);
    nodes = 0;
    EP = k.ep;
    A = 'e', B = '2', C = 'e', D = '4';
    CaptureOutput capture;
    if (k.white) info_b();
    else info_p();
    EXPECT_EQ(capture.text(), std::string(k.expected) + "\n") << k.name;
  }
  EP = 2.0;
  // The depth printed is not deep itself: deep 9 prints depth 19.
  deep = 9;
  CaptureOutput capture;
  info_b();
  EXPECT_EQ(capture.text(), "info score cp 0 depth 19 nodes 0 pv e2e4\n");
}

TEST_F(Engine117, AnswerWithoutALegalMove) {
  // Fool's mate: White is mated.
  set_up("position startpos moves f2f3 e7e5 g2g4 d8h4");
  ASSERT_TRUE(joga_com_b);
  // The board is copied first to show that answering without a legal move leaves it untouched
  // while printing bestmove 0000.
  Mat before;
  std::memcpy(before, tab.matriz, sizeof(Mat));
  CaptureOutput capture;
  answer_position();
  EXPECT_EQ(capture.text(), "bestmove 0000\n");
  EXPECT_EQ(std::memcmp(before, tab.matriz, sizeof(Mat)), 0);
}

}  // namespace
}  // namespace engine117_test
