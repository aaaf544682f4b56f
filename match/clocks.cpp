// The player's two clocks: the game clock counted down in whole seconds, and the move clock
// whose hand sweeps once around the dial in the time allowed for one move.
#include "match/match_draw.h"

static constexpr float TWO_PI = 6.28318530718f;
static const Vector2 HAND_SCALING = {0.5f, 1.0f};
static const Vector2 HAND_PIVOT = {5.5f, 55.0f};
static const Vector2 HAND_PLACE = {695.0f, 230.0f};
static constexpr uint32_t HAND_COLOR = 0xFFFFFFFFu;

// A clock runs on the player's turn of a game still going, when it is on and has a time.
static bool ClockRuns(int32_t clock) {
    return MatchSettings.ClockEnabled[clock] == 1 && MatchSettings.ClockSeconds[clock] > 0 &&
           IsPlayerTurn() && CurrentGame.Winner == 0;
}

void TickGameClock() {
    if (!ClockRuns(CLOCK_GAME)) return;
    const uint32_t now = TimeGetTime();
    if (!ProgramRun.GameClockStarted) {
        ProgramRun.GameClockStarted = 1;
        ProgramRun.GameClockLastTick = now;
    }
    if (now - ProgramRun.GameClockLastTick > 1000) {
        ProgramRun.GameClockLastTick = now;
        MatchSettings.ClockSeconds[CLOCK_GAME] -= 1;
    }
    if (MatchSettings.ClockSeconds[CLOCK_GAME] == 0) EndGame(ComputerSide(), GAME_END_TIME_FORFEIT);
}

float MoveClockHandAngle(int32_t elapsed, int32_t limit) {
    return -TWO_PI * float(elapsed) / float(limit);
}

void DrawMoveClockHand(float angle) {
    SpriteBegin();
    SpriteDraw(GetTexture(TEXTURE_HAND), nullptr, &HAND_SCALING, &HAND_PIVOT, angle, &HAND_PLACE,
               HAND_COLOR);
    SpriteEnd();
}

bool TickMoveClock() {
    if (!ClockRuns(CLOCK_MOVE)) return false;
    const uint32_t now = TimeGetTime();
    if (CurrentGame.MoveClockRunning == 0) {
        CurrentGame.MoveClockRunning = 1;
        CurrentGame.MoveClockStart = now;
    }
    const int32_t elapsed = int32_t(now - CurrentGame.MoveClockStart);
    const int32_t limit = MatchSettings.ClockSeconds[CLOCK_MOVE] * 1000;
    DrawMoveClockHand(MoveClockHandAngle(elapsed, limit));
    return elapsed > limit;
}
