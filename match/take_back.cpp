// Taking moves back: a fixed ring of the game's points before each of the player's moves,
// restored by assignment; the game clock keeps the time spent, the move clock starts again.
#include "match/match_internal.h"

TakeBackPoint PointBeforePlayerMove() {
    const MatchGame& game = CurrentGame;
    return {game.Now, game.SideToMove, -1, game.SearchOutcome, game.Log.Count, game.Log.Dropped};
}

void KeepTakeBackPoint(TakeBackPoint point) {
    TakeBackTable& table = CurrentGame.TakeBacks;
    point.Cursor = CurrentGame.Move.From;
    table.Points[table.Top % TAKE_BACK_DEPTH] = point;
    table.Top = (table.Top + 1) % TAKE_BACK_DEPTH;
    if (table.Kept < TAKE_BACK_DEPTH) table.Kept += 1;
}

// Only on the player's turn of a game still going, with nothing moving, and a point to go to.
static bool MayTakeBack() {
    return CurrentGame.State == MATCH_TURN && IsPlayerTurn() && CurrentGame.Winner == 0 &&
           CurrentGame.TakeBacks.Kept > 0;
}

void TakeBackMove() {
    if (!MayTakeBack()) return;
    MatchGame& game = CurrentGame;
    TakeBackTable& table = game.TakeBacks;
    table.Top = (table.Top + TAKE_BACK_DEPTH - 1) % TAKE_BACK_DEPTH;
    table.Kept -= 1;
    const TakeBackPoint& point = table.Points[table.Top];
    game.Now = point.Now;
    game.SideToMove = point.SideToMove;
    game.Cursor = point.Cursor;
    game.SearchOutcome = point.SearchOutcome;
    game.Log.Count = point.LogCount;
    game.Log.Dropped = point.LogDropped;
    game.Selected = -1;
    LoadMarks(&game.Move, game.Now.Boards.Current);
    game.Move.From = -1;
    game.Move.To = -1;
    game.ThinkCounter = 0;
    game.MoveClockRunning = 0;
    game.Hint = {0, -1, -1};
    PlayMenuSound(SOUND_LEAVE);
}
