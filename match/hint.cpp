// The hint: the computer's own search chooses a move for the player on the mirrored position,
// drawing from a generator of its own, so the game's rand() sequence is left as it was.
#include "match/match_internal.h"
#include "opponent/opponent.h"

constexpr int32_t HINT_LEVEL = 5;

// Rows turned over and sides swapped: the search plays the negative pieces only.
static void MirrorBoard(int32_t* to, const int32_t* from) {
    for (SquareIndex i = 0; i < BOARD_CELLS; ++i) {
        const SquareIndex turned = MakeSquare(9 - SquareRow(i), SquareColumn(i));
        to[turned] = from[i] == OFF_BOARD ? OFF_BOARD : -from[i];
    }
}
static SquareIndex MirrorSquare(SquareIndex square) {
    return MakeSquare(9 - SquareRow(square), SquareColumn(square));
}

static Position MirrorPosition(const Position& position) {
    Position mirrored;
    MirrorBoard(mirrored.Boards.Current, position.Boards.Current);
    // Each side's own past goes with its pieces.
    MirrorBoard(mirrored.Boards.PositivePast, position.Boards.NegativePast);
    MirrorBoard(mirrored.Boards.NegativePast, position.Boards.PositivePast);
    const PositionFlags& flags = position.Flags;
    mirrored.Flags = {flags.NoCastleLongNegative, flags.NoCastleLongPositive, flags.NoCastleShortNegative,
                      flags.NoCastleShortPositive, flags.PositiveInCheck, flags.NegativeInCheck};
    return mirrored;
}

static int32_t NextHintNumber(void* state) {
    return static_cast<int32_t>((*static_cast<std::minstd_rand*>(state))());
}

// Whether the player's marking of the piece on from marks to.
static bool PlayerMayMove(const Position& position, SquareIndex from, SquareIndex to) {
    MoveInFlight scratch = NoMoveInFlight();
    LoadMarks(&scratch, position.Boards.Current);
    return position.Boards.Current[from] > 0 && MarkMovesFromSquare(from, position, &scratch) &&
           scratch.Marks[to] >= 10;
}

bool ChooseHintMove(const Position& position, ChosenMove* move) {
    const Position mirrored = MirrorPosition(position);
    ChooseMoveAside(mirrored, HINT_LEVEL, {NextHintNumber, &ProgramRun.HintRandom});
    // The best root move the player's own marking allows (the search and the player's marks
    // read the past layers a little differently); the first of equal scores, as the search.
    const RootMove* roots = GetRootMoves();
    int32_t best = -1;
    for (int32_t i = 0; i < GetRootMoveCount(); ++i) {
        if (best >= 0 && roots[i].Score <= roots[best].Score) continue;
        if (PlayerMayMove(position, MirrorSquare(roots[i].From), MirrorSquare(roots[i].To))) best = i;
    }
    if (best < 0) return false;
    *move = {MirrorSquare(roots[best].From), MirrorSquare(roots[best].To), roots[best].Kind};
    return true;
}

static bool MayShowHint() {
    return CurrentGame.State == MATCH_TURN && IsPlayerTurn() && CurrentGame.Winner == 0;
}

void ShowHint() {
    if (!MayShowHint()) return;
    MatchGame& game = CurrentGame;
    if (game.Hint.Step == 1) {
        LoadMarks(&game.Move, game.Now.Boards.Current);
        game.Selected = MarkMovesFromSquare(game.Hint.From, game.Now, &game.Move) ? game.Hint.From : -1;
        game.Cursor = game.Hint.To;
        game.Hint.Step = 2;
        return;
    }
    ChosenMove move;
    if (!ChooseHintMove(game.Now, &move)) return;
    // A piece the player had picked up is put down, so that DECISION picks up the hinted one.
    LoadMarks(&game.Move, game.Now.Boards.Current);
    game.Selected = -1;
    game.Hint = {1, move.From, move.To};
    game.Cursor = move.From;
}
