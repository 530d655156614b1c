#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/io/missing_resources.h"

// The end of a run's account of what the screens asked for and did not find: one line per kind
// with the count of names, the whole list in "missing_resources.txt" in the writable folder.
class MissingReport {
public:
    MissingReport() = delete;

    static constexpr const char* kFileName = "missing_resources.txt";

    // Prints the counts on `out` and writes the list below `writableFolder` (ending with "/").
    // False, with each name of the `failing` kinds on `errors`, when one of them missed a name. A
    // list that cannot be written is said on `errors`; the run's outcome stays the scenario's.
    static bool finish(const platform::MissingResources& missing, const std::string& writableFolder,
                       const std::vector<platform::ResourceKind>& failing, std::ostream& out,
                       std::ostream& errors);
};
