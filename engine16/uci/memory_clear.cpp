// Emptying the position memory tables. An emptied slot holds the byte 1 in
// every square of its key board, which is no piece code, so it equals no board
// until a build overwrites it; every float of its record becomes 1.0.
#include <algorithm>
#include <cstring>

#include "uci/uci.hpp"

namespace engine16 {

namespace {

template <int Slots, int Floats>
void empty_table(signed char (&keys)[Slots][64], float (&records)[Slots][Floats], int& cursor) {
  std::memset(keys, 1, sizeof keys);
  std::fill(&records[0][0], &records[0][0] + Slots * Floats, 1.0f);
  cursor = 0;
}

}  // namespace

void clear_memory() {
  empty_table(hashtable1b, Hashtable1b, inc1b);
  empty_table(hashtable1p, Hashtable1p, inc1p);
}

void clear_deep_memory() {
  empty_table(hashtable3b, Hashtable3b, inc3b);
  empty_table(hashtable3p, Hashtable3p, inc3p);
  empty_table(hashtable4b, Hashtable4b, inc4b);
  empty_table(hashtable4p, Hashtable4p, inc4p);
  empty_table(hashtable5b, Hashtable5b, inc5b);
  empty_table(hashtable5p, Hashtable5p, inc5p);
}

void clear_deep_memory_chain(bool engine_white) {
  if (engine_white) {
    empty_table(hashtable3b, Hashtable3b, inc3b);
    empty_table(hashtable4p, Hashtable4p, inc4p);
    empty_table(hashtable5b, Hashtable5b, inc5b);
  } else {
    empty_table(hashtable3p, Hashtable3p, inc3p);
    empty_table(hashtable4b, Hashtable4b, inc4b);
    empty_table(hashtable5p, Hashtable5p, inc5p);
  }
}

}  // namespace engine16
