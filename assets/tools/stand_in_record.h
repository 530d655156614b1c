#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The record of what one stand-in step wrote into its output folder, one relative path a line, so
// that the next run removes the files its list no longer names (the folder is shared with the
// tables and the other stand-in step, so it is never emptied whole).
namespace stand_in_record {

// The paths of an earlier run; none when there was no record.
std::vector<std::string> read(const std::filesystem::path& record);
// Removes below `folder` each recorded path that `listed` lacks; false with the reason in `error`
// when one cannot be removed. A recorded path that is not a plain path below the folder is skipped.
bool removeUnlisted(const std::filesystem::path& folder, const std::vector<std::string>& recorded,
                    const std::vector<std::string>& listed, std::string& error);
// False when the record could not be written whole.
bool write(const std::filesystem::path& record, const std::vector<std::string>& listed);

}  // namespace stand_in_record
