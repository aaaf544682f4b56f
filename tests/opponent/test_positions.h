// Positions for the opponent's tests: built from piece lists, or drawn at random.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "rules/rules.h"

// An empty board (border 99) with the given (square, piece) pairs, in all three layers.
void MakePosition(BoardSet* set, std::initializer_list<std::pair<SquareIndex, PieceCode>> pieces);

// A position in the probe's form: 64 cells of Current, PositivePast and NegativePast in the
// order 11..18, 21..28, ..., 81..88, then the six flags.
void ParsePosition(const char* text, BoardSet* set, PositionFlags* flags);

// A random position: pieces scattered with the given density, one king per side most of
// the time (now and then none or two), past layers that sometimes show a pawn's double step, random flags.
// state is the generator's own state, so tests do not disturb rand().
void RandomPosition(BoardSet* set, PositionFlags* flags, uint32_t* state, int32_t density);

// A position reached by random moves of the rules from the start position.
void PlayedPosition(BoardSet* set, PositionFlags* flags, uint32_t* state, int32_t moves);
