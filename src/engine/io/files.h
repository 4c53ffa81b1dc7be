// Whole files, and the folder that the game keeps its own in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orbit::Files {

const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

std::optional<std::string> Read(const std::filesystem::path& file);

// Replaces the file in one step, creating its folders, readable by its owner alone. Throws when it cannot.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

// Whether a name from outside can be joined to a folder without leaving it.
bool IsPlainName(std::string_view name);

}  // namespace orbit::Files
