/*
 * Fetches the text table for the player's language and loads it through the same download and
 * loading steps as the game tables. The caller gives a single callback, which hears either a
 * failed download or the end of loading.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/pipeline/table_file.h"
#include "data/pipeline/table_replies.h"
#include "net/frame/message_frame.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/language.h"

void GameManager::StartLanguageDataFileLoading(CompleteCallback done) {
    // A busy loader answers false through the main thread's queue, so `done` does not run inside
    // this call.
    if (dataLoadingProgress.load()) {
        platform::MainThreadQueue::getInstance().post([done = std::move(done)] {
            if (done) done(false);
        });
        return;
    }
    dataLoadingProgress.store(true);
    ++downloadPass;
    // The intro scene that stored the other callbacks is gone by now. A failed download tells
    // `done` once, however many files of the pass fail.
    auto told = std::make_shared<bool>(false);
    // Success is passed over here because loading still follows, and its completion calls `done`.
    CompleteCallback downComplete = [done, told](bool ok) {
        if (ok || *told) return;
        *told = true;
        if (done) done(false);
    };
    SetDataLoadingCallbacks({}, std::move(downComplete), {}, std::move(done));
    MessageFrame::send(
        TableReplies::kLanguage, {},
        [this](
            const VerifiedReply<GameWeb::Document::Protocol::Definition::proto_getLanguageDataTable>& reply) {
            recvLanguageDataFileLoading(TableReplies::entryOf(*reply));
        },
        queryOptions("getLanguageDataTable"));
}

void GameManager::recvLanguageDataFileLoading(std::optional<structData> entry) {
    if (!entry) {
        endedDownload();
        return;
    }
    // The address is rewritten before addDownload, so the check there sees the one that will be
    // requested.
    entry->url = TableFile::languageUrl(std::move(entry->url), Language::ShortLanguage());
    if (addDownload(*entry)) startDownload();
}
