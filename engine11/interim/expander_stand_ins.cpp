// Interim stand-ins for the move expanders and stored-move replays of the
// ply nodes, which are not written yet: each does nothing, so the program
// links and a ply node runs through its whole reply order without searching
// any reply. This file goes when the real families arrive.
#include "expanders/expanders.hpp"

namespace engine11 {

#define ENGINE11_STAND_IN(name) \
  void name(int, int) {}
ENGINE11_CAPTURE_EXPANDER_NAMES(ENGINE11_STAND_IN)
#undef ENGINE11_STAND_IN

}  // namespace engine11
