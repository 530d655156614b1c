/*
 * Handles whole files as raw bytes in binary mode and reports stream failures through the return
 * value.
 */
#include "table_files.h"

#include <fstream>
#include <iterator>
#include <system_error>

std::optional<std::string> TableFiles::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool TableFiles::write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late error such as a full disk shows in fail().
    out.close();
    return !out.fail();
}
