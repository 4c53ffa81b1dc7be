// Whole files, and the folder that the game keeps its own in.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace orbit::Files {

const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

std::optional<std::string> Read(const std::filesystem::path& file);

// A write that failed because the device has no room left.
class NoRoom : public std::system_error {
 public:
  using std::system_error::system_error;
};

// Replaces the file in one step, creating its folders, readable by its owner alone. Throws when it cannot: NoRoom when
// the device has no room left.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

// Whether a name from outside can be joined to a folder without leaving it.
bool IsPlainName(std::string_view name);

// Marks a folder, within the data folder when it is relative, whose files are only copies of what can be fetched
// again. `beforeDropping` runs on the main thread before they are dropped, for an owner that still needs some of them.
void AddCacheFolder(std::filesystem::path folder, std::function<void()> beforeDropping = {});
// Drops the copies in every cache folder. Any thread may write copies meanwhile.
void MakeRoom();
// Writes a copy into a cache folder, from any thread. One that the device has no room for is let go: that gives
// false, and the same file is not tried again until room has been made. One dropped with the others while it was
// written gives false too. Other failures throw.
bool WriteCopy(const std::filesystem::path& file, std::string_view bytes);
// Writes what cannot be fetched again. Where there is no room for it, the copies in the cache folders are dropped
// first; NoRoom is thrown when even that leaves too little.
void WriteBeforeCopies(const std::filesystem::path& file, std::string_view bytes);

// For tests: the files at the top of the data folder and those in its cache folders may take this many bytes, counted
// in whole blocks of 4 KiB, and a write into the data folder that would pass that fails for lack of room. Nothing lifts
// the limit.
void SetRoomForTests(std::optional<uintmax_t> bytes);

}  // namespace orbit::Files
