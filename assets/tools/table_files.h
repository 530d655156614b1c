#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes of the packing tool.
struct TableFiles {
    static std::optional<std::string> read(const std::filesystem::path& path);
    // Creates the missing folders; false when the file could not be written whole.
    static bool write(const std::filesystem::path& path, std::string_view bytes);
};
