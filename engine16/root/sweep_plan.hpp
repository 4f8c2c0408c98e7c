// The planned root sweep. A plain sweep calls every analyser of its entries at
// each of the 201 values of `ataque` and each call rebuilds the trial board,
// legality, check and strategy value of every move before comparing the value.
// Within one sweep none of those depend on the sweep value or on what a search
// changes, so the plan walks the analysers once, lists their moves (the plan's
// steps) with those results, and then, value by value, runs the analysers'
// own protocol only for the steps that value can admit.
//
// The globals a skipped step would have left (trial board, attack maps,
// MATRIZ, TEST1IID, Y, XEQUE, XM, R, pempate, ESTRATEGIA, ATAQUE,
// incentiva_promo) are put back by replaying, before the next step that runs
// and at the end of the sweep, the last skipped steps that wrote each of them.
// A castling's strategy value reads the attack maps and MATRIZ of the move
// tried before it; the plan keeps that too.
#pragma once

#include <span>

#include "root/root_analysers.hpp"

namespace engine16 {

// One root sweep of the entries for the engine's colour, from ataque 100 down
// to -100 (ataque is -101 afterwards), with the searches, node counts, info
// lines and globals of calling the analysers value by value. The root cut flag
// must be lowered. False, with nothing changed, when the sweep has more moves
// than the plan holds: the caller then calls the analysers itself.
bool planned_root_sweep(std::span<const RootEntry> entries, bool white);

}  // namespace engine16
