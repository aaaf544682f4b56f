// A literal, slow form of the search and the evaluation, built only on the rules' marking
// operations and working copies, against which the search's quick forms are compared.
#pragma once
#include <cstdint>
#include <vector>

#include "opponent/opponent.h"

struct ReferenceResult {
    std::vector<RootMove> Roots;
    int32_t Best;  // index into Roots, -1 when there is no move
};

int32_t ReferenceEvaluate(int32_t view, const BoardSet* set, const PositionFlags* flags,
                          int32_t depth);
// Runs with plies = level * 5, drawing from rand() as the search does.
ReferenceResult ReferenceChoose(const BoardSet* set, const PositionFlags* flags, int32_t level);
