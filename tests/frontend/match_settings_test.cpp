// The match settings record: its defaults and the clocks a match starts with.
#include <gtest/gtest.h>

#include <cstddef>

#include "frontend/frontend.h"

namespace {

// Each test leaves the record as the program starts with it.
class SettingsRecord : public ::testing::Test {
protected:
    void TearDown() override { MatchSettings = {}; }
};

// The record is read as seven 32-bit fields in this order.
static_assert(offsetof(MatchSettingsRecord, PlayerSide) == 0, "field order");
static_assert(offsetof(MatchSettingsRecord, ComputerLevel) == 4, "field order");
static_assert(offsetof(MatchSettingsRecord, FourViewDisplay) == 8, "field order");
static_assert(offsetof(MatchSettingsRecord, ClockEnabled) == 12, "field order");
static_assert(offsetof(MatchSettingsRecord, ClockSeconds) == 20, "field order");

TEST_F(SettingsRecord, DefaultsAreWrittenOverAnyEarlierChoice) {
    MatchSettings = {2, 5, 0, {0, 0}, {1, 86399}};
    SetDefaultMatchSettings();
    EXPECT_EQ(MatchSettings.PlayerSide, 1);
    EXPECT_EQ(MatchSettings.ComputerLevel, 3);
    EXPECT_EQ(MatchSettings.FourViewDisplay, 1);
    EXPECT_EQ(MatchSettings.ClockEnabled[CLOCK_GAME], 1);
    EXPECT_EQ(MatchSettings.ClockEnabled[CLOCK_MOVE], 1);
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 3600);
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_MOVE], 5);
}

struct EmptyClockCase {
    int32_t Enabled[2];
    int32_t Seconds[2];
    int32_t Expected[2];
};

// Only a zero time turns a clock off, and nothing turns one back on.
TEST_F(SettingsRecord, OnlyClocksWithoutTimeAreTurnedOff) {
    const EmptyClockCase cases[] = {
        {{1, 1}, {0, 5}, {0, 1}},
        {{1, 1}, {3600, 0}, {1, 0}},
        {{1, 1}, {0, 0}, {0, 0}},
        {{1, 1}, {1, 86399}, {1, 1}},
        {{0, 0}, {3600, 5}, {0, 0}},
    };
    for (const EmptyClockCase& c : cases) {
        MatchSettings = {1, 3, 1, {c.Enabled[0], c.Enabled[1]}, {c.Seconds[0], c.Seconds[1]}};
        DisableEmptyClocks();
        EXPECT_EQ(MatchSettings.ClockEnabled[CLOCK_GAME], c.Expected[0]) << c.Seconds[0];
        EXPECT_EQ(MatchSettings.ClockEnabled[CLOCK_MOVE], c.Expected[1]) << c.Seconds[1];
        EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], c.Seconds[0]);
        EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_MOVE], c.Seconds[1]);
    }
}

}  // namespace
