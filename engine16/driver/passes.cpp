// Search passes. A search deeper than 8 plies first runs a build pass at
// depth 7 that remembers the best root move, then, while no forced mate has
// been found, searches that move alone at the full depth and then every other
// root move, which must beat it. A search of 8 plies or less runs the last
// pass alone.
#include <algorithm>

#include "driver/driver.hpp"
#include "root/root_analysers.hpp"
#include "uci/uci.hpp"

namespace engine16 {

int deepIID1 = 0;

namespace {

void restore_thresholds() { std::copy(std::begin(MAXcutt_deep), std::end(MAXcutt_deep), MAXcut_deep); }

void set_pass_mode(byte build, byte remembered, byte others) {
  BUIL1D = build;
  SCAN1 = remembered;
  SCANT = others;
}

}  // namespace

void search_passes(bool white) {
  set_pass_mode(0, 0, 0);
  if (deep > 8) {
    // Build pass.
    restore_thresholds();
    deepIID1 = deep;
    deep = 7;
    set_pass_mode(1, 0, 0);
    run_root_schedule(white);
    deep = deepIID1;

    // The remembered move alone.
    restore_thresholds();
    if (deep > 8 && E < kMateUnit) {
      if (HASHf) clear_deep_memory_chain(white);
      set_pass_mode(0, 1, 0);
      if (!(DEEP9 && deep == 9)) {
        E = kNoValue;
        EP = 0.0f;
        alfa0 = -kInfinity;
      }
    }
    if (SCAN1) run_root_schedule(white);
  }

  // Every other root move.
  restore_thresholds();
  if (E < kMateUnit) set_pass_mode(0, 0, 1);
  if (SCANT) run_root_schedule(white);
}

}  // namespace engine16
