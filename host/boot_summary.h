#pragma once
#include <string>

// What a finished boot holds, as the host prints it: the table version, the tables of the pass
// and the rows each built loader took with a sample record, a few settings, and texts in the
// current language.
class BootSummary {
public:
    BootSummary() = delete;

    struct TableTotals {
        int tables = 0;
        int withLoader = 0;
        int ignoredRows = 0;  // the rows of the tables without a loader
    };

    // Main thread, once the pass has ended.
    static std::string text();
    static TableTotals totals();
};
