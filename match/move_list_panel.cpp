// The move list over the top of the 3D view and the last move's squares on both boards, shown
// while F2 or Tab has them switched on.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "match/match_draw.h"
#include "platform/input/extra_keys.h"

// Over the black backdrop above the board as the player's camera starts, from its top-left
// corner: the last lines of numbered pairs, the latest at the bottom. The software renderer
// pays for every glyph drawn and every pixel blended, so the list is short and the panel only
// as large as its lines.
constexpr float LIST_LEFT = 10.0f, LIST_TOP = 8.0f;
constexpr uint32_t LIST_PANEL_COLOR = 0xB0101418u;
constexpr int32_t LIST_LINES = 8;
constexpr float LIST_MARGIN = 10.0f;
constexpr float LIST_GLYPH_WIDTH = 12.0f, LIST_GLYPH_HEIGHT = 18.0f;
// The last move's squares: a light blue that stands apart from the wood, the cursor's yellow and
// the marks' green.
constexpr uint32_t LAST_MOVE_ARGB = 0xFF30C8FFu;
constexpr ColorValue LAST_MOVE_COLOR = {0x30 / 255.0f, 0xC8 / 255.0f, 1.0f, 1.0f};

// The lines as the log last gave them, written anew only when the log has changed (a move
// logged or taken back): working out SAN replays the game.
struct ListLines {
    bool Valid;
    uint64_t LogKey;
    int32_t Count;
    MoveListLine Lines[LIST_LINES];
};
static ListLines ShownLines = {};

bool MoveListShown() { return ExtraKeyToggledOn(EXTRA_MOVE_LIST); }

// The last finished move; false before the first.
static bool LastMove(MoveRecord* move) {
    const MoveLog& log = CurrentGame.Log;
    if (log.Count <= 0) return false;
    *move = log.Moves[log.Count - 1];
    return IsPlayableSquare(move->From) && IsPlayableSquare(move->To);
}

void DrawLastMoveSquares() {
    MoveRecord move;
    if (!MoveListShown() || !LastMove(&move)) return;
    DrawSquareOutline(move.From, LAST_MOVE_COLOR);
    DrawSquareOutline(move.To, LAST_MOVE_COLOR);
}

// FNV-1a over the log's start, counts and moves.
static uint64_t LogKey(const MoveLog& log) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, size_t size) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    mix(log.Start, sizeof log.Start);
    mix(&log.Count, sizeof log.Count);
    mix(&log.Dropped, sizeof log.Dropped);
    if (log.Count > 0) mix(log.Moves, sizeof(MoveRecord) * size_t(std::min(log.Count, MOVE_LOG_CAPACITY)));
    return hash;
}

static const ListLines& CurrentLines() {
    const uint64_t key = LogKey(CurrentGame.Log);
    if (ShownLines.Valid && ShownLines.LogKey == key) return ShownLines;
    ShownLines.Count = MoveListLastLines(&CurrentGame.Log, ShownLines.Lines, LIST_LINES);
    if (ShownLines.Count == 0) std::snprintf(ShownLines.Lines[ShownLines.Count++].Text, MOVE_LINE_SIZE, "no moves yet");
    ShownLines.LogKey = key;
    ShownLines.Valid = true;
    return ShownLines;
}

// A line's words one by one: a space costs a draw and shows nothing.
static void DrawLineWords(const char* text, float x, float y) {
    char word[MOVE_LINE_SIZE];
    for (int32_t start = 0; text[start] != '\0';) {
        int32_t end = start;
        while (text[end] != '\0' && text[end] != ' ') ++end;
        if (end > start) {
            std::snprintf(word, sizeof word, "%.*s", int(end - start), text + start);
            DrawPanelText(word, x + LIST_GLYPH_WIDTH * float(start), y, LIST_GLYPH_HEIGHT, LIST_GLYPH_WIDTH);
        }
        start = text[end] == ' ' ? end + 1 : end;
    }
}

static void DrawMoveListPanel() {
    const ListLines& list = CurrentLines();
    size_t longest = 0;
    for (int32_t i = 0; i < list.Count; ++i) longest = std::max(longest, std::strlen(list.Lines[i].Text));
    DrawPanelBox({LIST_LEFT, LIST_TOP, LIST_LEFT + 2.0f * LIST_MARGIN + LIST_GLYPH_WIDTH * float(longest),
                  LIST_TOP + 2.0f * LIST_MARGIN + LIST_GLYPH_HEIGHT * float(list.Count)},
                 LIST_PANEL_COLOR);
    for (int32_t i = 0; i < list.Count; ++i)
        DrawLineWords(list.Lines[i].Text, LIST_LEFT + LIST_MARGIN, LIST_TOP + LIST_MARGIN + LIST_GLYPH_HEIGHT * float(i));
}

void DrawMoveListOverlay() {
    if (!MoveListShown()) return;
    BeginPanelDrawing();
    MoveRecord move;
    if (LastMove(&move)) {
        DrawMiniBoardOutline(move.From, LAST_MOVE_ARGB);
        DrawMiniBoardOutline(move.To, LAST_MOVE_ARGB);
    }
    DrawMoveListPanel();
    EndPanelDrawing();
}
