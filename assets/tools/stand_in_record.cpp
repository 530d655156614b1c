/*
 * Keeps a text file of relative paths between runs and uses it to delete outputs that have dropped
 * out of the list. The recorded paths must be read before the new record is written, because
 * writing replaces them.
 */
#include "stand_in_record.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <system_error>

#include "stand_in_list.h"
#include "table_files.h"

namespace stand_in_record {

std::vector<std::string> read(const std::filesystem::path& record) {
    std::vector<std::string> paths;
    const std::optional<std::string> text = TableFiles::read(record);
    if (!text) return paths;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) paths.push_back(line);
    return paths;
}

bool removeUnlisted(const std::filesystem::path& folder, const std::vector<std::string>& recorded,
                    const std::vector<std::string>& listed, std::string& error) {
    for (const std::string& path : recorded) {
        // The record is a file on disk that may have been edited, so its paths are checked again
        // before anything is deleted.
        if (!stand_in_list::safePath(path) || std::find(listed.begin(), listed.end(), path) != listed.end()) continue;
        std::error_code ec;
        // A file that is already gone sets no error code, so it counts as removed.
        std::filesystem::remove(folder / path, ec);
        if (ec) {
            error = "cannot remove " + (folder / path).string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

bool write(const std::filesystem::path& record, const std::vector<std::string>& listed) {
    std::string text;
    for (const std::string& path : listed) text += path + "\n";
    return TableFiles::write(record, text);
}

}  // namespace stand_in_record
