#pragma once
#include <string>

// One record of a loaded table in a line, as the host's summary shows it beside the table's row
// count: a table whose loader lands gets its entry here.
class TableSamples {
public:
    TableSamples() = delete;

    // Empty when the table has no sample or no record. Main thread, once the pass has ended.
    static std::string of(const std::string& table);
};
