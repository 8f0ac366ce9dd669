// The candidate and pencil marks: small characters 3 x 3 inside every empty cell.
#pragma once

#include <span>

#include "logic/game_state.h"
#include "ui/canvas.h"

namespace tessarix {

// For every empty cell of the nine grids and every digit, the mark of s.marks drawn in font 4 at
// its spot, or the spot blanked in white. Cells holding a digit are left alone.
void drawCandidates(Canvas& canvas, const GameState& s);
// The same for the given cells only (cell indices, in drawCandidates' order: grid, column,
// row), whatever they hold: a part of the screen drawn again.
void drawMarksOf(Canvas& canvas, const GameState& s, std::span<const int> cells);

}  // namespace tessarix
