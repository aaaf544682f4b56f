// The match: the scenes in which one game is played.
#pragma once
#include "shell/shell.h"

void MatchInit();
void MatchLoop();
