// The probe's commands on the rules: positions, marks, the check test, the random move and
// the player's move played as the match plays it.
#include <cerrno>
#include <cstdlib>

#include "tools/probe/probe.h"

// Puts the match's scratch board back to the position, as between moves in the match.
static void ResetMarkBoard() {
    LoadMarks(&Probe.Move, Probe.Now.Boards.Current);
}

std::string ProbeStartpos(const ProbeArgs& args) {
    if (!args.empty()) return ProbeError("startpos takes no arguments");
    SetStartPosition(&Probe.Now.Boards);
    Probe.Now.Flags = PositionFlags{};
    ResetMarkBoard();
    return "ok";
}

std::string ProbePosition(const ProbeArgs& args) {
    BoardSet set;
    PositionFlags flags;
    // The line is parsed into locals first, so one that fails leaves the current position, its
    // flags and the marks as they were.
    if (!ParseProbePosition(args, 0, &set, &flags))
        return ProbeError("position needs 198 integers, cells -6..6");
    Probe.Now.Boards = set;
    Probe.Now.Flags = flags;
    // The marks are loaded from Current, so this has to come after the new boards are in place.
    ResetMarkBoard();
    return "ok";
}

std::string ProbeShow(const ProbeArgs& args) {
    if (!args.empty()) return ProbeError("show takes no arguments");
    return "position " + FormatProbePosition(Probe.Now.Boards, Probe.Now.Flags);
}

std::string ProbeMark(const ProbeArgs& args) {
    SquareIndex square;
    if (args.size() != 1 || !ParseProbeSquare(args[0], &square))
        return ProbeError("mark needs one square 11..88");
    // Probe.Move is shared by the commands, so the marking starts from a fresh copy of the board.
    // The second reset has to wait until the answer has been formatted from the marks.
    ResetMarkBoard();
    const uint8_t result = MarkMovesFromSquare(square, Probe.Now, &Probe.Move);
    std::string answer = "mark " + std::to_string(result) + ' ' + FormatProbeCells(Probe.Move.Marks);
    ResetMarkBoard();
    return answer;
}

// Marks the moves of a piece code given by the caller. The square is not checked for holding that
// piece, so the question can be put for any square from 11 to 88.
std::string ProbeMarkop(const ProbeArgs& args) {
    int32_t op, mode = KING_MARK_SAFE;
    SquareIndex square;
    if (args.size() < 2 || args.size() > 3 || !ParseProbeInt(args[0], &op) || op == 0 || op < -6 ||
        op > 6 || !ParseProbeSquare(args[1], &square) ||
        (args.size() == 3 && !ParseProbeInt(args[2], &mode)))
        return ProbeError("markop needs a piece code -6..-1 or 1..6, a square and an optional mode");
    Board board;
    // The marks land on a local copy, so Current keeps its pieces; the flags are handed over by
    // address from the probe's own position.
    CopyBoard(board, Probe.Now.Boards.Current);
    // Pawns read their own side's past layer, kings hand the enemy's to the enemy pawns.
    const bool king = op == PIECE_KING || op == -PIECE_KING;
    // The sign of the code picks the layer, turned round for kings: op 3 reads PositivePast, and
    // so does op -PIECE_KING, whose enemy is the positive side.
    const bool positivePast = king ? op < 0 : op > 0;
    const int32_t* past = positivePast ? Probe.Now.Boards.PositivePast : Probe.Now.Boards.NegativePast;
    const uint8_t result = MarkPieceMoves(board, past, square, op, &Probe.Now.Flags, mode);
    return "markop " + std::to_string(result) + ' ' + FormatProbeCells(board);
}

std::string ProbeAttacked(const ProbeArgs& args) {
    // The argument is compared as text, so "01" is refused although it reads as a number.
    if (args.size() != 1 || (args[0] != "0" && args[0] != "1"))
        return ProbeError("attacked needs 1 (the positive king) or 0 (the negative king)");
    return "attacked " + std::to_string(IsKingAttacked(args[0] == "1" ? 1 : 0, &Probe.Now.Boards));
}

std::string ProbeRandom(const ProbeArgs& args) {
    unsigned seed;
    if (args.size() != 1 || !ParseProbeSeed(args[0], &seed))
        return ProbeError("random needs a seed 0..4294967295");
    // Restarts the C library's rand sequence, so that draws from rand repeat for the same seed.
    srand(seed);
    // The move is played on a copy and Probe.Now stays put. Probe.Move is the shared one, so its
    // squares go into the answer before the marks are reset.
    Position position = Probe.Now;
    LoadMarks(&Probe.Move, position.Boards.Current);
    const bool moved = MakeRandomPlayerMove(&position, &Probe.Move, true);
    const std::string answer = moved ? "random " + std::to_string(Probe.Move.From) + ' ' +
                                           std::to_string(Probe.Move.To)
                                     : "random none";
    ResetMarkBoard();
    return answer;
}

// The promotion numbers of the answer: the player chooses, or the move just ends.
static constexpr int32_t ANSWER_PROMOTION_CHOOSE = 2;
static constexpr int32_t ANSWER_PROMOTION_NONE = 5;

// Ends a move that has already landed on Current, for either side, and builds the answer line. A
// missing king means the game is over; FinishMove is then skipped and the check fields stay as
// they are. A move that takes a king without promoting ends its answer with "5 1".
std::string FinishProbeMove(int32_t side, bool choosePromotion) {
    const int32_t promotion = choosePromotion ? ANSWER_PROMOTION_CHOOSE : ANSWER_PROMOTION_NONE;
    const bool over = FindPiece(Probe.Now.Boards.Current, PIECE_KING) < 0 ||
                      FindPiece(Probe.Now.Boards.Current, -PIECE_KING) < 0;
    // Copied out before FinishMove, which receives Probe.Move by pointer.
    const int32_t kind = Probe.Move.Kind, captured = Probe.Move.Captured;
    if (!over) {
        // The match clears both check fields before the finish sets the one the move gives.
        Probe.Now.Flags.NegativeInCheck = 0;
        Probe.Now.Flags.PositiveInCheck = 0;
        FinishMove(&Probe.Now, &Probe.Move, side == SIDE_FIRST);  // the player moves first
    }
    return "move " + std::to_string(kind) + ' ' + std::to_string(captured) + ' ' +
           std::to_string(promotion) + ' ' + std::to_string(over ? 1 : 0);
}

std::string ProbeMove(const ProbeArgs& args) {
    SquareIndex from, to;
    // Stands when no third argument is given, and is used only if the move turns out to be a
    // promotion.
    int32_t choice = PIECE_QUEEN;
    if (args.size() < 2 || args.size() > 3 || !ParseProbeSquare(args[0], &from) ||
        !ParseProbeSquare(args[1], &to) ||
        (args.size() == 3 && (!ParseProbeInt(args[2], &choice) || choice < PIECE_KNIGHT || choice > PIECE_QUEEN)))
        return ProbeError("move needs two squares and an optional promotion piece 2..5");
    ResetMarkBoard();
    // The sign test comes first, so empty squares and negative pieces are refused before any
    // marking. A reachable target carries a mark of 10 or more; an unmarked cell holding piece 3
    // fails, since 3 is below 10.
    if (Probe.Now.Boards.Current[from] <= 0 || !MarkMovesFromSquare(from, Probe.Now, &Probe.Move) ||
        Probe.Move.Marks[to] < 10) {
        ResetMarkBoard();
        return ProbeError("move not allowed");
    }
    BeginPlayerMove(&Probe.Now, &Probe.Move, to, true);
    // The past layer is taken between the two steps: it gets Current as BeginPlayerMove leaves it.
    // Copied after the landing, it would hold the new position instead of the one before.
    CopyBoard(Probe.Now.Boards.PositivePast, Probe.Now.Boards.Current);
    LandBegunMove(Probe.Now.Boards.Current, &Probe.Move);
    const bool promotion = ResolvePromotion(Probe.Now.Boards.Current, &Probe.Move);
    if (promotion) {
        Probe.Now.Boards.Current[Probe.Move.To] = choice;
        // The marks are loaded again so that the scratch board shows the chosen piece when
        // FinishProbeMove passes it to FinishMove.
        LoadMarks(&Probe.Move, Probe.Now.Boards.Current);
    }
    return FinishProbeMove(SIDE_FIRST, promotion);
}
