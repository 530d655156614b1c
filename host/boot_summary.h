#pragma once
#include <string>

// What a finished boot holds, as the host prints it: the table version, the tables of the pass
// and the rows each built loader took, a few settings, and texts in the current language.
class BootSummary {
public:
    BootSummary() = delete;

    // Main thread, once the pass has ended.
    static std::string text();
};
