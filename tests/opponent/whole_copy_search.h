// A slow search and evaluation written step by step on whole working copies, built only on
// the rules' marking operations, against which the search's quick forms are compared.
#pragma once
#include <cstdint>
#include <vector>

#include "opponent/opponent.h"

struct WholeCopyChoice {
    std::vector<RootMove> Roots;
    int32_t Best;  // index into Roots, -1 when there is no move
};

int32_t EvaluateOnWholeCopy(int32_t view, const BoardSet* set, const PositionFlags* flags,
                            int32_t depth);
// Runs with plies = level * 5, drawing from rand() as the search does.
WholeCopyChoice ChooseOnWholeCopies(const BoardSet* set, const PositionFlags* flags,
                                    int32_t level);
