/*
 * Carries the progress and the result of table downloads and loads over to the main thread, and
 * keeps a changed flag per table. Each call...Callback method queues a task that runs the
 * registered callback first and the loadingObserver hook second, and skips whichever is unset. The
 * loading flags are stored at once on the calling thread, so they can show the end of a pass
 * before its callbacks have run.
 */
#include <algorithm>
#include <utility>

#include "data/game_manager.h"
#include "platform/runtime/main_thread_queue.h"

namespace {

void postToMainThread(std::function<void()> task) {
    platform::MainThreadQueue::getInstance().post(std::move(task));
}

}  // namespace

bool GameManager::isLoadingData(const std::string& name) const {
    return std::find(loadList.begin(), loadList.end(), name) != loadList.end();
}

// A table that was never marked counts as unchanged, and asking about it adds no entry.
bool GameManager::GetChangeData(const std::string& name) const {
    std::lock_guard lock(changedTablesMutex);
    const auto it = changedTables.find(name);
    return it != changedTables.end() && it->second;
}

void GameManager::SetChangeData(const std::string& name, bool changed) {
    std::lock_guard lock(changedTablesMutex);
    changedTables[name] = changed;
}

void GameManager::SetDataLoadingCallbacks(ProgressCallback downProgress, CompleteCallback downComplete,
                                          ProgressCallback loadProgress, CompleteCallback loadComplete) {
    downProgressCallback = std::move(downProgress);
    downCompleteCallback = std::move(downComplete);
    loadProgressCallback = std::move(loadProgress);
    loadCompleteCallback = std::move(loadComplete);
}

// The stored callback is read when the task runs on the main thread, never on the posting thread.
void GameManager::callDownProgressCallback(int done, int total) {
    postToMainThread([this, done, total] {
        if (downProgressCallback) {
            downProgressCallback(done, total);
        }
        if (loadingObserver.downProgress) loadingObserver.downProgress(done, total);
    });
}

void GameManager::callDownCompleteCallback(bool ok) {
    // Only a failed download ends the pass here. After a good one the flag is left alone, and
    // callLoadCompleteCallback clears it once the load is over.
    if (!ok) {
        dataLoadingProgress.store(false);
    }
    postToMainThread([this, ok] {
        if (downCompleteCallback) {
            downCompleteCallback(ok);
        }
        if (loadingObserver.downComplete) loadingObserver.downComplete(ok);
    });
}

void GameManager::callLoadProgressCallback(int done, int total) {
    postToMainThread([this, done, total] {
        if (loadProgressCallback) {
            loadProgressCallback(done, total);
        }
        if (loadingObserver.loadProgress) loadingObserver.loadProgress(done, total);
    });
}

void GameManager::callLoadCompleteCallback(int result) {
    // The result is stored before the progress flag drops, so a thread that sees the loading end
    // already finds the matching result. Any nonzero result counts as success.
    dataLoadingComplete.store(result != 0);
    dataLoadingProgress.store(false);
    postToMainThread([this, result] {
        // Posted last by the loading thread, which returns right after.
        WaitForLoadingThread();
        if (loadCompleteCallback) {
            loadCompleteCallback(result != 0);
        }
        if (loadingObserver.loadComplete) loadingObserver.loadComplete(result != 0);
    });
}
