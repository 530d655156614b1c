// Announcing a content that has just opened: its toast, its tutorial, and the handled list the
// server keeps, so that each content is announced once.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "net/messages/packet_manager_world.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"

namespace {

constexpr int kArenaTownContent = 12;
constexpr int kToastOnlyContent = 45;
constexpr int kOfficeTourContent = 66;
constexpr const char* kNoUnlockText = "NONETEXT";

// Stays silent for an empty text and for the NONETEXT marker, so a content can open without a
// toast.
void unlockToast(const InfoContentLock& lock) {
    const std::string& text = lock.getUnlock_toast();
    if (text.empty() || text == kNoUnlockText) return;
    MessageScreens::call(PacketManager::screens().toast, text);
}

// Without a HUD or a tutorial layer the call does nothing.
void startUnlockTutorial(int tutorial) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (TutorialLayer* layer = hud != nullptr ? hud->getTutorialLayer() : nullptr) layer->startTutorial(tutorial);
}

// Listed before it is reported, so a lost report does not announce it twice.
void markHandled(int content) {
    UserInfo::getInstance().completedTutorials.push_back(content);
    PacketManager::Timers::updateTutorialInfo({});
}

void closeMenusAndPopups(GameSceneUI* hud) {
    if (hud == nullptr) return;
    hud->hideMenuLayer();
    hud->allPopupClose(false);
}

void announceOpened(const InfoContentLock& lock) {
    const int content = lock.getIdx();
    unlockToast(lock);
    markHandled(content);
    // Copied out as a plain number because the reply handler below may run after this call has
    // returned, when the lock reference may no longer be valid.
    const int tutorial = lock.getTutorial_idx();
    // With a tile to open, the tutorial waits for the server's reply; otherwise it starts at once.
    if (lock.getTileOpen() == 1) {
        PacketManager::World::sendContentLockTileOpen(static_cast<unsigned int>(content),
                                                      [tutorial](const char*) { startUnlockTutorial(tutorial); });
    } else {
        startUnlockTutorial(tutorial);
    }
}

}  // namespace

// Checks neither the lock nor the handled list, so the caller must already know that the content
// is open and not yet announced.
void GameScene::announceContentUnlock(const InfoContentLock& lock) {
    closeMenusAndPopups(GameSceneUI::getInstance());
    announceOpened(lock);
}

void GameScene::walkTutorialLocks(const std::function<bool(const InfoContentLock&)>& visit) {
    // Held while walked: a table reload must not free a record under the walk.
    std::vector<InfoContentLock*> locks =
        GameManager::getInstance().guide().GetInfoContentLock().findAll([](const InfoContentLock&) { return true; });
    for (InfoContentLock* lock : locks) lock->retain();
    // A reference, not a copy: a content that the visitor marks as handled is skipped if a later
    // record has the same index. The search takes begin and end afresh for each record, so the
    // list may grow during the walk.
    const std::vector<int>& handled = UserInfo::getInstance().completedTutorials;
    for (const InfoContentLock* lock : locks) {
        // A record without a tutorial does not reach the visitor, so even the toast-only content
        // needs a nonzero tutorial index.
        if (lock->getTutorial_idx() == 0) continue;
        if (std::find(handled.begin(), handled.end(), lock->getIdx()) != handled.end()) continue;
        // Leaves by break, not return, so that the release loop below still gives back the
        // references taken above.
        if (visit(*lock)) break;
    }
    for (InfoContentLock* lock : locks) lock->release();
}

void GameScene::walkOpenTutorialLocks(const std::function<bool(const InfoContentLock&)>& visit) {
    // A closed lock yields false, which lets the walk go on to the next record.
    walkTutorialLocks([&visit](const InfoContentLock& lock) { return ContentLocks::CheckContentLock(&lock) && visit(lock); });
}

// Returning true from the visitor ends the walk and false moves on, so at most one tutorial starts
// per call and the table's order decides which of several open contents goes first.
void GameScene::checkTutorial() {
    walkTutorialLocks([this](const InfoContentLock& lock) {
        const int content = lock.getIdx();
        // The arena is announced on the first visit of an arena town, whatever its lock says,
        // and over whatever is open.
        if (content == kArenaTownContent) {
            if (!isFirstArenaTown()) return false;
            unlockToast(lock);
            startUnlockTutorial(lock.getTutorial_idx());
            markHandled(content);
            return true;
        }
        if (!ContentLocks::CheckContentLock(&lock)) return false;
        closeMenusAndPopups(hud);
        if (content == kToastOnlyContent) {
            unlockToast(lock);
            markHandled(content);
            // The walk goes on, so this toast and a later content's tutorial can come from the
            // same call.
            return false;
        }
        if (content == kOfficeTourContent) {
            // The content is not added to the handled list here, so it keeps coming up in later
            // walks until something else lists it.
            startUnlockTutorial(lock.getTutorial_idx());
            return true;
        }
        announceOpened(lock);
        return true;
    });
}
