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
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
}

std::unique_ptr<PreparedTable> TablePrefetch::take(std::size_t index) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return ready[index] != nullptr; });
    std::unique_ptr<PreparedTable> table = std::move(ready[index]);
    taken = index + 1;
    lock.unlock();
    changed.notify_all();
    return table;
}

void TablePrefetch::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return stopping || (nextToPrepare < names.size() && nextToPrepare < taken + window); });
        if (stopping) return;
        const std::size_t index = nextToPrepare++;
        std::unique_ptr<PreparedTable> table;
        if (names[index] == skipped) {
            table = std::make_unique<PreparedTable>();
        } else {
            lock.unlock();
            table = PreparedTable::prepare(names[index]);
            lock.lock();
        }
        ready[index] = std::move(table);
        changed.notify_all();
    }
}

std::size_t TablePrefetch::workers() const { return threads.size(); }

int TablePrefetch::workersForThisMachine() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, std::max(BuildSettings::kTableLoadWorkers, 1));
}
