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

    // The table at `index` of the names, once prepared; one no worker has started yet is prepared
    // by the caller. Indexes are taken in rising order.
    std::unique_ptr<PreparedTable> take(std::size_t index);
    // Hands back a table whose rows are dispatched: the next worker to start a table prepares it
    // in that one's buffers.
    void drop(std::unique_ptr<PreparedTable> table);

    // The workers started: those asked for, at most one a table.
    std::size_t workers() const;

    // The workers a pass uses: the build's setting, at most the machine's cores.
    static int workersForThisMachine();

private:
    void work();
    // A dispatched table to prepare the next one in, or null; under the lock.
    std::unique_ptr<PreparedTable> takeDropped();
    // Whether the loading thread wakes an idle worker; under the lock.
    bool worthWaking() const;
    static constexpr std::size_t kTablesAWake = 2;
    // More dispatched tables than the tables still to start can reuse.
    bool surplus() const { return dropped.size() > names.size() - nextToPrepare; }
    bool canPrepare() const { return nextToPrepare < names.size() && nextToPrepare < taken + window; }

    const std::vector<std::string> names;
    const std::string skipped;
    const std::size_t window;
    std::mutex mutex;
    // Each side is woken only when the other has something for it: a wake is a system call, and
    // the loading thread takes a table every few milliseconds.
    std::condition_variable tableReady;  // the loading thread waits for `awaited`
    std::condition_variable workToDo;    // idle workers wait for the window to move
    std::vector<std::unique_ptr<PreparedTable>> ready;
    std::vector<std::unique_ptr<PreparedTable>> dropped;  // reused by the next tables prepared
    std::size_t nextToPrepare = 0;
    std::size_t taken = 0;  // tables before this one have been taken
    bool awaiting = false;
    std::size_t awaited = 0;
    std::size_t idleWorkers = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};
