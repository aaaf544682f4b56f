/*
 * Owns the shared settings record, writes its defaults as a whole, and switches off clocks left at
 * zero time.
 */
#include <initializer_list>

#include "frontend/frontend.h"

MatchSettingsRecord MatchSettings = {};

void SetDefaultMatchSettings() {
    MatchSettings = {1, 3, 1, {1, 1}, {3600, 5}};
}

void DisableEmptyClocks() {
    for (int32_t clock : {CLOCK_GAME, CLOCK_MOVE})
        if (MatchSettings.ClockSeconds[clock] == 0) MatchSettings.ClockEnabled[clock] = 0;
}
