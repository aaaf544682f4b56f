// One game through the match scenes: the player's moves chosen at random among the marked
// moves through the cursor and DECISION, or left to the move clock.
#include <cstdlib>
#include <vector>

#include "match/match.h"
#include "match/match_internal.h"
#include "platform/input/device.h"
#include "platform/sound/sound.h"
#include "tests/support/default_keys.h"
#include "tests/support/scripted_input.h"
#include "tools/soak/soak.h"

constexpr uint32_t FRAME_MS = 100;
constexpr int32_t MOVE_CLOCK_SECONDS = 1;
// One in this many of the player's turns is left to the move clock.
constexpr uint32_t CLOCK_TURN_ODDS = 8;
// A game still going after this many moves is resigned, as a player tired of it would.
constexpr int32_t MOVE_LIMIT = 400;
// Frames a turn may take before the game counts as frozen.
constexpr int32_t TURN_FRAME_LIMIT = 2000;

// ---- The game and its frames, on the scripted device and timer ------------------------
// The game being played: its count of handed-over turns and the first fault seen.
static GameResult Game;

void StartSoakServices() {
    StartScriptedInput(INPUT_KEYBOARD);
    StartSound(nullptr);
    // The title loads the leaving sound the match plays.
    LoadSound(SOUND_PLAIN, "Data/Sound/se00.wav", SOUND_LEAVE);
}

void StopSoakServices() {
    StopSound();
    StopScriptedInput();
}

// One match frame with exactly this key held (0 for none); the invariants are checked
// after every move, that is whenever the turn has been handed over.
static void Frame(int key = 0) {
    if (key) HoldKeys({key});
    else HoldKeys({});
    if (CurrentScene != SCENE_MATCH) {
        PollInput();
        return;
    }
    const int32_t side = CurrentGame.SideToMove;
    MatchLoop();
    if (CurrentGame.SideToMove == side || CurrentGame.Winner != 0) return;
    ++Game.Moves;
    if (Game.Fault.empty()) Game.Fault = CheckBoardInvariants(false);
}

static void Tap(int key) {
    Frame(key);
    Frame();
}

static bool TapCursorTo(SquareIndex square) {
    for (int32_t steps = 0; steps < 16 && CurrentGame.Cursor != square; ++steps) {
        if (SquareRow(CurrentGame.Cursor) < SquareRow(square)) Tap(DIK_UP);
        else if (SquareRow(CurrentGame.Cursor) > SquareRow(square)) Tap(DIK_DOWN);
        else if (SquareColumn(CurrentGame.Cursor) < SquareColumn(square)) Tap(DIK_RIGHT);
        else Tap(DIK_LEFT);
    }
    return CurrentGame.Cursor == square;
}

// ---- The player's choice ----------------------------------------------------------------
struct Choice {
    SquareIndex From, To;
};

// Every move the player's pieces would mark, the match's scratch state left as it was.
static std::vector<Choice> MarkedPlayerMoves() {
    std::vector<Choice> moves;
    const SquareIndex from = CurrentGame.Move.From;
    const PieceCode piece = CurrentGame.Move.Piece;
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || CurrentGame.Now.Boards.Current[s] <= 0) continue;
        if (!MarkMovesFromSquare(s, CurrentGame.Now, &CurrentGame.Move)) continue;
        for (SquareIndex t = 11; t <= 88; ++t)
            if (IsPlayableSquare(t) && CurrentGame.Move.Marks[t] >= MARK_PAWN) moves.push_back({s, t});
        LoadMarks(&CurrentGame.Move, CurrentGame.Now.Boards.Current);
    }
    CurrentGame.Move.From = from;
    CurrentGame.Move.Piece = piece;
    return moves;
}

// "" when the move was begun through the buttons.
static std::string PlayMarkedMove(const Choice& move) {
    const PieceCode piece = CurrentGame.Now.Boards.Current[move.From];
    if (!TapCursorTo(move.From)) return "the cursor did not reach the piece";
    Tap(KEY_DECISION);
    if (CurrentGame.Selected != move.From) return "DECISION did not select the piece";
    if (!TapCursorTo(move.To)) return "the cursor did not reach the target";
    Tap(KEY_DECISION);
    // Without the animation the move lands within the same frame.
    if (CurrentGame.State == MATCH_TURN && IsPlayerTurn() && CurrentGame.Now.Boards.Current[move.From] == piece)
        return "DECISION on a marked square began no move";
    return "";
}

// Frames one step of time apart until the player may act or the game is over.
static bool WaitForPlayer() {
    for (int32_t frame = 0; frame < TURN_FRAME_LIMIT; ++frame) {
        if (CurrentGame.Winner != 0) return true;
        if (CurrentGame.State == MATCH_PROMOTION) return true;
        if (CurrentGame.State == MATCH_TURN && IsPlayerTurn()) return true;
        ScriptNow += FRAME_MS;
        Frame();
    }
    return false;
}

static void ChoosePromotion(std::mt19937* random) {
    const uint32_t steps = (*random)() % PROMOTION_CHOICES;
    for (uint32_t i = 0; i < steps; ++i) Tap(DIK_RIGHT);
    Tap(KEY_DECISION);
}

// ---- One game ---------------------------------------------------------------------------
static void SetUpGame(int32_t level, int32_t playerSide, std::mt19937* random) {
    SetDefaultMatchSettings();
    MatchSettings.ComputerLevel = level;
    MatchSettings.PlayerSide = playerSide;
    MatchSettings.FourViewDisplay = int32_t((*random)() % 2);
    MatchSettings.ClockSeconds[CLOCK_GAME] = 0;
    MatchSettings.ClockSeconds[CLOCK_MOVE] = MOVE_CLOCK_SECONDS;
    DisableEmptyClocks();
    ProgramRun.MoveAnimationOn = int32_t((*random)() % 4 != 0);
    CurrentScene = SCENE_MATCH_INIT;
    MatchInit();
    std::srand(unsigned((*random)()));
}

// One turn of the player: a marked move, or none so that the move clock makes one.
static std::string PlayerTurn(std::mt19937* random) {
    const std::vector<Choice> moves = MarkedPlayerMoves();
    if (moves.empty() || (*random)() % CLOCK_TURN_ODDS == 0) {
        Board before;
        CopyBoard(before, CurrentGame.Now.Boards.Current);
        for (int32_t frame = 0; frame < TURN_FRAME_LIMIT && CurrentGame.State == MATCH_TURN && IsPlayerTurn(); ++frame) {
            ScriptNow += FRAME_MS;
            Frame();
            // With no move at all the turn stays, which the move limit ends.
            if (moves.empty() && frame > 20) return "";
        }
        if (CurrentGame.State == MATCH_TURN && IsPlayerTurn()) return "the move clock made no move";
        ++Game.ClockMoves;
        return "";
    }
    return PlayMarkedMove(moves[(*random)() % moves.size()]);
}

static std::string PlayUntilOver(std::mt19937* random) {
    if (!WaitForPlayer()) return "the first turn never came";
    int32_t idleTurns = 0;
    while (CurrentGame.Winner == 0 && Game.Fault.empty()) {
        // A player with no move at all keeps the turn for ever; a person would resign.
        if (Game.Moves >= MOVE_LIMIT || idleTurns > 3) {
            Tap(KEY_HELP7);
            break;
        }
        const int32_t movesBefore = Game.Moves;
        if (CurrentGame.State == MATCH_PROMOTION) ChoosePromotion(random);
        else {
            const std::string fault = PlayerTurn(random);
            if (!fault.empty()) return fault;
        }
        if (!WaitForPlayer()) return "the match froze";
        idleTurns = Game.Moves == movesBefore ? idleTurns + 1 : 0;
    }
    return Game.Fault;
}

static std::string LeaveGame() {
    if (CurrentGame.Winner == 0) return "the game ended without a winner";
    const std::string fault = CheckBoardInvariants(true);
    if (!fault.empty()) return fault;
    ScriptNow += FRAME_MS;
    Frame(KEY_DECISION);
    if (CurrentScene != SCENE_TITLE_INIT) return "DECISION did not leave the finished game";
    for (SquareIndex s = 0; s < BOARD_CELLS; ++s)
        if (CurrentGame.Now.Boards.Current[s] != START_POSITION[s]) return "the next game does not start from the start";
    Frame();
    return "";
}

GameResult PlaySoakGame(int32_t level, int32_t playerSide, std::mt19937* random) {
    Game = GameResult{0, 0, 0, ""};
    SetUpGame(level, playerSide, random);
    const std::string fault = PlayUntilOver(random);
    Game.Winner = CurrentGame.Winner;
    Game.Fault = fault.empty() ? LeaveGame() : fault;
    return Game;
}
