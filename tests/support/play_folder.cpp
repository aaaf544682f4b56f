// The working folders of tests and tools.
#include "tests/support/play_folder.h"

#include <filesystem>

#include "tests/support/temp_folder.h"

bool EnterPlayFolder(PlayFolder* place, const std::string& prefix, const std::string& data) {
    std::error_code error;
    place->Previous = std::filesystem::current_path(error).string();
    place->Folder = MakeTempFolder(prefix);
    if (error || place->Folder.empty()) return false;
    const std::filesystem::path folder = place->Folder;
    if (!data.empty()) {
        // A relative link target is resolved from the link's own folder, so the data path is made
        // absolute while the old working folder is still current.
        std::filesystem::create_directory_symlink(std::filesystem::absolute(data), folder / "Data", error);
        if (error) return false;
    }
    std::filesystem::current_path(folder, error);
    return !error;
}

void LeavePlayFolder(PlayFolder* place) {
    std::error_code ignored;
    // Goes back first, so that the working folder is not the one being deleted.
    if (!place->Previous.empty()) std::filesystem::current_path(place->Previous, ignored);
    if (!place->Folder.empty()) {
        std::filesystem::permissions(place->Folder, std::filesystem::perms::owner_all, ignored);
        // remove_all deletes the "Data" link itself and does not follow it, so the real data
        // stays.
        std::filesystem::remove_all(place->Folder, ignored);
    }
    *place = {};
}
