// Shared by the input tests: a temporary working directory and the scripted device.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/device.h"
#include "platform/timer.h"
#include "tests/support/play_folder.h"
#include "tests/support/scripted_input.h"

// Each test runs in a fresh working directory, where "Config.ini" is looked for.
class TempDirectoryTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnterPlayFolder(&Place, "marrowgate-input-test"));
        Directory = Place.Folder;
    }
    void TearDown() override {
        StopScriptedInput();
        LeavePlayFolder(&Place);
    }
    static void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    PlayFolder Place;
    std::filesystem::path Directory;
};
