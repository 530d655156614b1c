#include "data/pipeline/table_prefetch.h"

#include <algorithm>
#include <utility>

#include "build_settings.h"

TablePrefetch::TablePrefetch(std::vector<std::string> names, int workers, std::string skipped)
    : names(std::move(names)),
      skipped(std::move(skipped)),
      window(2 * static_cast<std::size_t>(std::max(workers, 1))),
      ready(this->names.size()) {
    // A worker beyond the tables would only wait for the pass to end.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(workers, 0)), this->names.size());
    for (std::size_t n = 0; n < count; ++n) threads.emplace_back([this] { work(); });
}

TablePrefetch::~TablePrefetch() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    workToDo.notify_all();
    for (std::thread& thread : threads) thread.join();
}

std::unique_ptr<PreparedTable> TablePrefetch::take(std::size_t index) {
    std::unique_lock lock(mutex);
    if (ready[index] == nullptr && nextToPrepare == index) {
        // No worker has started it (on a busy machine a woken worker may wait for a core): the
        // loading thread prepares it itself rather than wait for one.
        ++nextToPrepare;
        taken = index + 1;
        const bool wake = idleWorkers > 0 && worthWaking();
        std::unique_ptr<PreparedTable> spare = takeDropped();
        lock.unlock();
        if (wake) workToDo.notify_one();
        return names[index] == skipped ? std::make_unique<PreparedTable>()
                                       : PreparedTable::prepare(names[index], std::move(spare));
    }
    if (ready[index] == nullptr) {
        awaiting = true;
        awaited = index;
        tableReady.wait(lock, [&] { return ready[index] != nullptr; });
        awaiting = false;
    }
    std::unique_ptr<PreparedTable> table = std::move(ready[index]);
    taken = index + 1;
    // The window moved by one table: an idle worker is woken once it has tables to start.
    const bool wake = idleWorkers > 0 && worthWaking();
    lock.unlock();
    if (wake) workToDo.notify_one();
    return table;
}

void TablePrefetch::drop(std::unique_ptr<PreparedTable> table) {
    std::unique_lock lock(mutex);
    dropped.push_back(std::move(table));
    const bool wake = idleWorkers > 0 && surplus();
    lock.unlock();
    if (wake) workToDo.notify_one();
}

void TablePrefetch::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        if (stopping) return;
        if (surplus()) {
            // Freed here while the loading thread still dispatches, instead of by it at the end.
            std::unique_ptr<PreparedTable> table = takeDropped();
            lock.unlock();
            table.reset();
            lock.lock();
            continue;
        }
        if (!canPrepare()) {
            ++idleWorkers;
            workToDo.wait(lock);
            --idleWorkers;
            continue;
        }
        const std::size_t index = nextToPrepare++;
        std::unique_ptr<PreparedTable> table;
        if (names[index] == skipped) {
            table = std::make_unique<PreparedTable>();
        } else {
            std::unique_ptr<PreparedTable> spare = takeDropped();
            lock.unlock();
            table = PreparedTable::prepare(names[index], std::move(spare));
            lock.lock();
        }
        ready[index] = std::move(table);
        if (awaiting && awaited == index) tableReady.notify_one();
    }
}

bool TablePrefetch::worthWaking() const {
    if (!canPrepare()) return false;
    // A wake is a system call on the loading thread: the woken worker starts two tables, unless
    // fewer are left to start in the whole pass.
    const std::size_t end = std::min(names.size(), taken + window);
    return end - nextToPrepare >= kTablesAWake || end == names.size();
}

std::unique_ptr<PreparedTable> TablePrefetch::takeDropped() {
    if (dropped.empty()) return nullptr;
    std::unique_ptr<PreparedTable> table = std::move(dropped.back());
    dropped.pop_back();
    return table;
}

std::size_t TablePrefetch::workers() const { return threads.size(); }

int TablePrefetch::workersForThisMachine() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, std::max(BuildSettings::kTableLoadWorkers, 1));
}
