// Working folders for tests and tools: a fresh temporary folder, entered, with the Data tree
// linked in where the game looks for it.
#pragma once
#include <string>

// The folder made and the working folder it replaced.
struct PlayFolder {
    std::string Folder;
    std::string Previous;
};

// Makes a new folder whose name starts with the prefix (see MakeTempFolder), links data as
// its "Data" unless data is empty, and makes it the working folder, where "Config.ini" is
// read and written; false when any step failed.
bool EnterPlayFolder(PlayFolder* place, const std::string& prefix, const std::string& data = "");
// Goes back to the previous working folder and removes the folder with all it holds, also
// when a test took its permissions away.
void LeavePlayFolder(PlayFolder* place);
