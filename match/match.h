// The match: the scenes in which one game is played.
#pragma once
#include "shell/shell.h"

void MatchInit();
void MatchLoop();
// Every finished game saved as PGN under Games/ in the working folder (--save-games).
void SetSaveGames(bool on);
