// The game's move log: each move recorded as it begins and logged once it is finished.
#include "match/match_internal.h"

// Records a game in steps: its settings at the start, then each move, held in PendingMove until
// the finished position completes it for the log. The settings are copied because TickGameClock
// counts MatchSettings down during play.
void RecordGameStart() {
    GameStart& start = CurrentGame.Start;
    start.PlayerSide = MatchSettings.PlayerSide;
    start.ComputerLevel = MatchSettings.ComputerLevel;
    for (int32_t clock = 0; clock < CLOCK_COUNT; ++clock) {
        start.ClockEnabled[clock] = MatchSettings.ClockEnabled[clock];
        start.ClockSeconds[clock] = MatchSettings.ClockSeconds[clock];
    }
}

void RecordBegunMove(const int32_t* before, bool byMoveClock) {
    CurrentGame.PendingMove = BeginMoveRecord(before, CurrentGame.Move.From, CurrentGame.Move.To,
                                              CurrentGame.SideToMove, byMoveClock);
}

// Reads the position in CurrentGame.Now, so the move must already have landed there.
void LogFinishedMove() {
    FinishMoveRecord(&CurrentGame.PendingMove, CurrentGame.Now.Boards.Current, &CurrentGame.Now.Flags);
    AppendMove(&CurrentGame.Log, CurrentGame.PendingMove);
}
