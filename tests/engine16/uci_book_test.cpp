// The opening book: every line of both tables answers its reply at once; any
// other text, however close, is a miss.
#include <string>

#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using uci_fixture::output_of;

// Picks the probe for the table under test: Own_Book_b answers the white table's lines, Own_Book_p
// the black table's.
void consult(bool white) {
  if (white) Own_Book_b();
  else Own_Book_p();
}

TEST(UciBook, EveryLineOfBothTablesAnswersItsReply) {
  // The sizes pin the table contents, so adding or removing a book line means updating these
  // counts.
  ASSERT_EQ(book_white.size(), 10u);
  ASSERT_EQ(book_black.size(), 7u);
  for (bool white : {true, false}) {
    for (const BookLine& row : white ? book_white : book_black) {
      in = row.position;
      // Cleared before each probe, so the check below proves that the hit itself set OwnBk to 1.
      OwnBk = 0;
      const auto out = output_of([&] { consult(white); });
      EXPECT_EQ(out, std::vector<std::string>{std::string(row.reply)}) << row.position;
      EXPECT_EQ(OwnBk, 1);
      // 13 characters is "bestmove " plus four coordinate characters, so no book reply carries a
      // promotion letter.
      EXPECT_EQ(row.reply.size(), 13u);
    }
  }
}

TEST(UciBook, KnownRepliesOfBothTables) {
  EXPECT_EQ(book_white.front().position, "position startpos moves e2e4 e7e5");
  EXPECT_EQ(book_white.front().reply, "bestmove d1f3");
  EXPECT_EQ(book_white.back().reply, "bestmove f3g3");
  EXPECT_EQ(book_black.front().position, "position startpos moves e2e4 e7e5 d2d3");
  EXPECT_EQ(book_black.front().reply, "bestmove d8f6");
  EXPECT_EQ(book_black.back().reply, "bestmove f6g6");
}

TEST(UciBook, NearMissesPrintNothingAndClearOwnBk) {
  const std::string row1 = "position startpos moves e2e4 e7e5";
  // Each near miss differs from the first white line by a trailing space, a doubled space, an
  // extra move, a capital letter, being empty, or being the first black line.
  for (const std::string& line : std::vector<std::string>{row1 + " ", "position startpos moves e2e4  e7e5", row1 + " a2a3",
                                   std::string("Position startpos moves e2e4 e7e5"), std::string(""),
                                   std::string("position startpos moves e2e4 e7e5 d2d3")}) {
    in = line;
    // Set to 1 first, so the expectation below shows that a miss actively clears it.
    OwnBk = 1;
    const auto out = output_of(Own_Book_b);
    EXPECT_TRUE(out.empty()) << line;
    EXPECT_EQ(OwnBk, 0) << line;
  }
}

TEST(UciBook, EachTableAnswersOnlyItsOwnLines) {
  in = "position startpos moves e2e4 e7e5";
  EXPECT_TRUE(output_of(Own_Book_p).empty());
  EXPECT_EQ(OwnBk, 0);
  in = "position startpos moves e2e4 e7e5 d2d3";
  EXPECT_TRUE(output_of(Own_Book_b).empty());
}

}  // namespace
}  // namespace engine16
