// Interim stand-ins for the root analysers, move expanders and stored-move
// replays, which are not written yet: each does nothing, so the program links
// and a search runs through the root sweeps and the ply nodes without
// searching any move. This file goes when the real families arrive.
#include "expanders/expanders.hpp"
#include "root/root_analysers.hpp"

namespace engine11 {

#define ENGINE11_STAND_IN(name) \
  void name(int, int) {}
ENGINE11_EXPANDER_NAMES(ENGINE11_STAND_IN)
ENGINE11_ROOT_ANALYSER_NAMES(ENGINE11_STAND_IN)
#undef ENGINE11_STAND_IN

}  // namespace engine11
