// Small helpers for the rules tests: boards built from piece lists and the cells a call changed.
#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "rules/rules.h"

using Placement = std::vector<std::pair<int32_t, int32_t>>;  // (square, value)
using CellMap = std::map<int32_t, int32_t>;                   // square -> value

// An empty board (border 99) with the given values placed on it.
inline void BuildBoard(int32_t* board, const Placement& pieces) {
    CopyBoard(board, START_POSITION);
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) board[row * 10 + column] = EMPTY;
    for (const auto& p : pieces) board[p.first] = p.second;
}

// The start position with some cells replaced.
inline void BuildFromStart(int32_t* board, const Placement& changes) {
    CopyBoard(board, START_POSITION);
    for (const auto& p : changes) board[p.first] = p.second;
}

// Every cell whose value differs between the two boards, with its new value.
inline CellMap ChangedCells(const int32_t* before, const int32_t* after) {
    CellMap changed;
    for (int32_t i = 0; i < BOARD_CELLS; ++i)
        if (before[i] != after[i]) changed[i] = after[i];
    return changed;
}

inline CellMap Cells(const Placement& list) {
    return CellMap(list.begin(), list.end());
}

inline int32_t CountValue(const int32_t* board, int32_t value) {
    int32_t count = 0;
    for (int32_t i = 0; i < BOARD_CELLS; ++i) count += board[i] == value;
    return count;
}

inline bool BorderIntact(const int32_t* board) {
    for (int32_t i = 0; i < BOARD_CELLS; ++i) {
        const bool border = i / 10 == 0 || i / 10 == 9 || i % 10 == 0 || i % 10 == 9;
        if (border && board[i] != OFF_BOARD) return false;
    }
    return true;
}
