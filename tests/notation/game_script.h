// Games for the notation tests, played through the rules' own move helpers as the match plays
// them, so that every record is one the game itself would produce.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "notation/notation.h"

// Whether the scripted moves are begun as animated moves, as the match's animation switch has it.
inline bool ScriptAnimate = true;

struct ScriptedGame {
    Position Now;
    MoveInFlight Move;
    int32_t SideToMove;
    int32_t PlayerSide;
    int32_t Winner;
    MoveLog Log;
};

inline SquareIndex SquareFromName(const std::string& name) {
    return MakeSquare(name[1] - '0', name[0] - 'a' + 1);
}

inline void StartScriptedGame(ScriptedGame* game, int32_t playerSide, const int32_t* start = START_POSITION) {
    CopyBoard(game->Now.Boards.Current, start);
    CopyBoard(game->Now.Boards.PositivePast, start);
    CopyBoard(game->Now.Boards.NegativePast, start);
    game->Now.Flags = {};
    game->Move = NoMoveInFlight();
    game->SideToMove = SIDE_FIRST;
    game->PlayerSide = playerSide;
    game->Winner = 0;
    StartMoveLog(&game->Log, start);
    LoadMarks(&game->Move, game->Now.Boards.Current);
}

// The kind the search would hand over for the computer's move, read from its marks.
inline int32_t ComputerMoveKind(const ScriptedGame& game, SquareIndex from, SquareIndex to) {
    const int32_t* current = game.Now.Boards.Current;
    Board work;
    CopyBoard(work, current);
    const bool king = current[from] == -PIECE_KING;
    const int32_t mode = CountSidePieces(current, -1) == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE;
    MarkPieceMoves(work, king ? game.Now.Boards.PositivePast : game.Now.Boards.NegativePast, from, current[from], &game.Now.Flags, mode);
    if (work[to] > -10) return -1;  // not one of the piece's marked moves
    if (work[to] == -MARK_EN_PASSANT) return MOVE_EN_PASSANT;
    if (work[to] == -MARK_CASTLE) return MOVE_CASTLE;
    return current[to] != EMPTY ? MOVE_CAPTURE : MOVE_QUIET;
}

// Lands the begun move as the match does: the animation's landing, the promotion (the player's
// choice, or the computer's random piece), then the game's end or the check test and turn.
inline void LandScriptedMove(ScriptedGame* game, MoveRecord record, PieceCode chosen) {
    int32_t* current = game->Now.Boards.Current;
    LandBegunMove(current, &game->Move);
    if (ResolvePromotion(current, &game->Move)) {
        current[game->Move.To] = chosen;
        LoadMarks(&game->Move, current);
    }
    const bool playerKing = FindPiece(current, PIECE_KING) >= 0, computerKing = FindPiece(current, -PIECE_KING) >= 0;
    if (playerKing && computerKing) {
        game->Now.Flags.NegativeInCheck = game->Now.Flags.PositiveInCheck = 0;
        FinishMove(&game->Now, &game->Move, game->SideToMove == game->PlayerSide);
        game->SideToMove = OtherSide(game->SideToMove);
    } else {
        game->Winner = playerKing ? game->PlayerSide : OtherSide(game->PlayerSide);
    }
    FinishMoveRecord(&record, current, &game->Now.Flags);
    AppendMove(&game->Log, record);
}

// One move: "e2e4", "e7e8n" with the player's promotion piece, or "clock" for the move clock's
// random move. Fails the test when the helpers refuse it.
inline void PlayScripted(ScriptedGame* game, const std::string& move) {
    ASSERT_EQ(game->Winner, 0) << "the game is over before " << move;
    int32_t* current = game->Now.Boards.Current;
    Board before;
    CopyBoard(before, current);
    const bool player = game->SideToMove == game->PlayerSide;
    LoadMarks(&game->Move, current);
    if (move == "clock") {
        ASSERT_TRUE(player);
        ASSERT_TRUE(MakeRandomPlayerMove(&game->Now, &game->Move, ScriptAnimate));
        LandScriptedMove(game, BeginMoveRecord(before, game->Move.From, game->Move.To, game->SideToMove, true), PIECE_QUEEN);
        return;
    }
    const SquareIndex from = SquareFromName(move.substr(0, 2)), to = SquareFromName(move.substr(2, 2));
    const MoveRecord record = BeginMoveRecord(before, from, to, game->SideToMove, false);
    if (player) {
        ASSERT_TRUE(MarkMovesFromSquare(from, game->Now, &game->Move)) << move;
        ASSERT_TRUE(BeginPlayerMove(&game->Now, &game->Move, to, ScriptAnimate)) << move;
        CopyBoard(game->Now.Boards.PositivePast, current);
    } else {
        const int32_t kind = ComputerMoveKind(*game, from, to);
        ASSERT_GE(kind, 0) << "the computer's marking does not allow " << move;
        BeginComputerMove(&game->Now, &game->Move, ChosenMove{from, to, kind}, ScriptAnimate);
        CopyBoard(game->Now.Boards.NegativePast, current);
    }
    const std::string letters = "nbrq";
    const size_t promotion = move.size() > 4 ? letters.find(move[4]) : 3;
    LandScriptedMove(game, record, static_cast<PieceCode>(PIECE_KNIGHT + promotion));
}

inline void PlayScriptedGame(ScriptedGame* game, int32_t playerSide, const std::vector<std::string>& moves,
                             unsigned seed = 1, const int32_t* start = START_POSITION) {
    StartScriptedGame(game, playerSide, start);
    srand(seed);  // the move clock's and the computer's promotion draws
    for (const std::string& move : moves) {
        PlayScripted(game, move);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// A board that holds only the given pieces.
inline void BoardWith(int32_t* board, std::initializer_list<std::pair<SquareIndex, PieceCode>> pieces) {
    CopyBoard(board, START_POSITION);
    for (SquareIndex s = 11; s <= 88; ++s)
        if (IsPlayableSquare(s)) board[s] = EMPTY;
    for (const auto& piece : pieces) board[piece.first] = piece.second;
}

// Both sides a pawn from promoting: White's on b7, Black's on c2, the kings in corners.
inline void PromotionRaceStart(int32_t* board) {
    BoardWith(board, {{11, PIECE_KING}, {72, PIECE_PAWN}, {88, -PIECE_KING}, {23, -PIECE_PAWN}});
}

// The knights out and back, round after round: a game as long as one likes.
inline std::vector<std::string> KnightRounds(int32_t rounds) {
    std::vector<std::string> moves;
    for (int32_t i = 0; i < rounds; ++i) moves.insert(moves.end(), {"g1f3", "g8f6", "f3g1", "f6g8"});
    return moves;
}
