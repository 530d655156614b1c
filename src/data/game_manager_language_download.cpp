#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/pipeline/table_file.h"
#include "data/pipeline/table_replies.h"
#include "net/global.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/language.h"

namespace {

constexpr const char* kLanguageQuery = "v0/gameData/table/getLanguageDataTable";

}  // namespace

void GameManager::StartLanguageDataFileLoading(CompleteCallback done) {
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
    CompleteCallback downComplete = [done, told](bool ok) {
        if (ok || *told) return;
        *told = true;
        if (done) done(false);
    };
    SetDataLoadingCallbacks({}, std::move(downComplete), {}, std::move(done));
    Global::Instance()->Web()->SendDirectRead(
        kLanguageQuery, std::vector<std::string>{},
        [this](const char* body, std::size_t length) { return recvLanguageDataFileLoading(body, length); },
        false);
}

bool GameManager::recvLanguageDataFileLoading(const char* body, std::size_t length) {
    std::optional<structData> entry;
    if (!TableReplies::readLanguage(body, length, entry)) {
        failReply("getLanguageDataTable");
        return false;
    }
    if (!entry) {
        endedDownload();
        return true;
    }
    entry->url = TableFile::languageUrl(std::move(entry->url), Language::ShortLanguage());
    if (addDownload(*entry)) startDownload();
    return true;
}
