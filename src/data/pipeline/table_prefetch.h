#pragma once
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/pipeline/table_preparation.h"

// Prepares the tables of a pass ahead of their dispatch, on a few workers of its own. The loading
// thread takes them back one at a time in the pass's order and dispatches each itself, so what
// the records, the counts and the main thread see is as in a pass on one thread. Workers run at
// most a window of tables ahead of the one taken last, which bounds the documents held at once.
class TablePrefetch {
public:
    // `skipped` names a table the workers leave alone (the language table, read its own way).
    TablePrefetch(std::vector<std::string> names, int workers, std::string skipped);
    // Stops the workers and waits for them; tables not taken are dropped.
    ~TablePrefetch();
    TablePrefetch(const TablePrefetch&) = delete;
    TablePrefetch& operator=(const TablePrefetch&) = delete;

    // The table at `index` of the names, once prepared. Indexes are taken in rising order.
    std::unique_ptr<PreparedTable> take(std::size_t index);

    // The workers started: those asked for, at most one a table.
    std::size_t workers() const;

    // The workers a pass uses: the build's setting, at most the machine's cores.
    static int workersForThisMachine();

private:
    void work();

    const std::vector<std::string> names;
    const std::string skipped;
    const std::size_t window;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::unique_ptr<PreparedTable>> ready;
    std::size_t nextToPrepare = 0;
    std::size_t taken = 0;  // tables before this one have been taken
    bool stopping = false;
    std::vector<std::thread> threads;
};
