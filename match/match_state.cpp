// The match's state, with its values at program start.
#include <type_traits>

#include "match/match_internal.h"

static_assert(std::is_trivially_copyable_v<MatchGame>, "a game is saved and restored by copying");

MatchRun ProgramRun = {{}, {}, 1, 0, 0, std::minstd_rand(), 0, {}};
MatchGame CurrentGame = NewGame(FIRST_GAME_CURSOR);

Camera& MatchCamera(int32_t index) {
    return index == 0 ? CurrentGame.PlayerCamera : ProgramRun.ThinkingCameras[index - 1];
}
