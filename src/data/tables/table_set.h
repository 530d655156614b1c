#pragma once
#include <vector>

// Every table container of the data manager enters itself here when it is built, so a full load
// empties each one, including containers added later, without a list to keep in step.
class TableSet {
public:
    // `table` must outlive the set's use; the data manager's containers are its members.
    template <class Table>
    void add(Table& table) {
        tables.push_back({&table, [](void* entry) { static_cast<Table*>(entry)->clear(); }});
    }

    // Releases every record of every table now. Main thread, while no loader runs.
    void clearAll() {
        for (const Entry& entry : tables) {
            entry.clear(entry.table);
        }
    }

private:
    // Not a virtual call, so a container's record class needs to be complete only where the data
    // manager is built, not wherever its header is read.
    struct Entry {
        void* table;
        void (*clear)(void* table);
    };

    std::vector<Entry> tables;
};
