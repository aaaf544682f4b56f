// Saving the game as PGN: on F5 at any time of the match, and with --save-games once for
// every finished game; a short line on the screen says where it went or why it did not.
#include <cstdio>
#include <cstring>

#include "match/match.h"
#include "match/match_internal.h"

constexpr float NOTICE_LEFT = 20, NOTICE_TOP = 568, NOTICE_RIGHT = 580, NOTICE_BOTTOM = 592;
constexpr float NOTICE_GLYPH_HEIGHT = 17, NOTICE_GLYPH_WIDTH = 8;
constexpr uint32_t NOTICE_COLOR = 0xD0101010u;

void SetSaveGames(bool on) { ProgramRun.SaveGames = on ? 1 : 0; }

void EndGame(int32_t winner, int32_t ending) {
    CurrentGame.Winner = winner;
    CurrentGame.Ending = ending;
}

static PgnGameInfo CurrentGameInfo(const CalendarTime& when) {
    const GameStart& start = CurrentGame.Start;
    PgnGameInfo info = {};
    info.PlayerSide = start.PlayerSide;
    info.ComputerLevel = start.ComputerLevel;
    for (int32_t clock = 0; clock < CLOCK_COUNT; ++clock) {
        info.ClockEnabled[clock] = start.ClockEnabled[clock];
        info.ClockSeconds[clock] = start.ClockSeconds[clock];
    }
    info.Winner = CurrentGame.Winner;
    info.Ending = CurrentGame.Winner != 0 ? CurrentGame.Ending : GAME_END_NONE;
    info.Date = when;
    return info;
}

static void ShowNotice(const SaveResult& result) {
    SaveNotice& notice = ProgramRun.Notice;
    // The file under the working folder, as the player finds it.
    const char* path = std::strncmp(result.Path, "./", 2) == 0 ? result.Path + 2 : result.Path;
    if (result.Saved) std::snprintf(notice.Text, SAVE_NOTICE_SIZE, "Game saved to %s", path);
    else std::snprintf(notice.Text, SAVE_NOTICE_SIZE, "Game not saved: %s", result.Reason);
    notice.Shown = 1;
    notice.Since = TimeGetTime();
}

void SaveCurrentGame() {
    const CalendarTime when = LocalCalendarTime();
    const PgnGameInfo info = CurrentGameInfo(when);
    ShowNotice(SaveGamePgn(".", &CurrentGame.Log, &info, when));
}

void KeepFinishedGame(bool leaving) {
    MatchGame& game = CurrentGame;
    if (!ProgramRun.SaveGames || game.Winner == 0 || game.AutoSaved) return;
    // A game resigned or lost on time during a move is kept once that move is logged.
    if (!leaving && (game.State == MATCH_MOVING || game.State == MATCH_AFTER_MOVE)) return;
    game.AutoSaved = 1;
    SaveCurrentGame();
}

void DrawSaveNotice() {
    SaveNotice& notice = ProgramRun.Notice;
    if (!notice.Shown) return;
    if (TimeGetTime() - notice.Since > SAVE_NOTICE_TIME) {
        notice.Shown = 0;
        return;
    }
    BeginPanelDrawing();
    DrawPanelBox({NOTICE_LEFT, NOTICE_TOP, NOTICE_RIGHT, NOTICE_BOTTOM}, NOTICE_COLOR);
    DrawPanelText(notice.Text, NOTICE_LEFT + 6, NOTICE_TOP + 4, NOTICE_GLYPH_HEIGHT, NOTICE_GLYPH_WIDTH);
    EndPanelDrawing();
}
