/*
 * Moves the whole batch into one closure posted to the main thread's queue, so the pointers
 * outlive the caller's vector.
 */
#include "data/tables/main_thread_release.h"

#include <utility>

#include "platform/runtime/main_thread_queue.h"

void releaseOnMainThread(std::vector<platform::Ref*> records) {
    if (records.empty()) {
        return;
    }
    platform::MainThreadQueue::getInstance().post([records = std::move(records)] {
        for (platform::Ref* record : records) {
            record->release();
        }
    });
}
