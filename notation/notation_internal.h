// What the move list and the PGN writer share: putting a move's SAN together.
#pragma once
#include <cstdint>

#include "notation/notation.h"

// The pieces of one SAN: which origin coordinates it must name, whether it captures, the
// promotion piece, and what follows it (check, mate, a mark).
struct SanParts {
    PieceCode Piece;
    SquareIndex From;
    SquareIndex To;
    bool Castle;
    bool Capture;
    bool NameFile;
    bool NameRank;
    PieceCode Promotion;
    const char* Suffix;
};

// Sets NameFile and NameRank as SAN has them, given the other origins of the same piece
// kind that reach the same square.
void DisambiguateSan(SanParts* parts, const SquareIndex* others, int32_t count);
void FormatSan(const SanParts& parts, char out[MOVE_TEXT_SIZE]);
