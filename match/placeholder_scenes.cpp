// Stand-in match scenes: a black frame; DECISION leaves for the title.
#include "frontend/frontend.h"
#include "match/match.h"

void MatchInit() { CurrentScene = SCENE_MATCH; }
void MatchLoop() { RunPlaceholderFrame(SCENE_TITLE_INIT, -1); }
