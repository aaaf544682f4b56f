// Speaking to the built marrowgate-probe through a pipe, for the probe's protocol tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

using ProbeLines = std::vector<std::string>;

// Writes text to a temporary file of its own; "" on failure.
inline std::string WriteProbeTempFile(const std::string& text) {
    static int scripts = 0;
    const std::string path = TempPath("probe-script-" + std::to_string(++scripts));
    if (path.empty() || !WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()))) return "";
    return path;
}

// Feeds the script to a fresh probe and returns its answer lines (standard error dropped);
// status receives the probe's exit status.
inline ProbeLines RunProbe(const std::string& script, int* status = nullptr) {
    const std::string path = WriteProbeTempFile(script);
    if (path.empty()) return {"cannot write the script"};
    const std::string command =
        std::string("'") + MARROWGATE_PROBE + "' < '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"cannot start the probe"};
    ProbeLines lines;
    std::string line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    const int result = pclose(pipe);
    std::remove(path.c_str());
    if (status) *status = result;
    return lines;
}

// The numbers of an answer line after its first skip words.
inline std::vector<int32_t> ProbeNumbers(const std::string& line, size_t skip) {
    std::istringstream in(line);
    std::string word;
    std::vector<int32_t> numbers;
    for (size_t i = 0; in >> word; ++i)
        if (i >= skip) numbers.push_back(std::atoi(word.c_str()));
    return numbers;
}
