// The "bestmove" text of the chosen move. The engine promotes only to a
// queen, so the only promotion letter is "q".
#include <cstring>

#include "uci/uci.hpp"

namespace engine11 {

char A = 'a', B = '1', C = 'a', D = '1';
char out[15] = {};

void convert_0000_to_a1a2() {
  A = static_cast<char>('a' + a);
  B = static_cast<char>('1' + b);
  C = static_cast<char>('a' + c);
  D = static_cast<char>('1' + d);
  std::memcpy(out, "bestmove ", 9);
  out[9] = A;
  out[10] = B;
  out[11] = C;
  out[12] = D;
  if (PR == 'q') {
    out[13] = 'q';
    out[14] = '\0';
    PR = '0';
  } else {
    out[13] = '\0';
  }
  PRs = '0';
}

}  // namespace engine11
