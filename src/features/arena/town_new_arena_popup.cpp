#include "features/arena/town_new_arena_popup.h"

#include <algorithm>

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_arena.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool newArenaHubRegistered = [] {
    GameSceneUI::SetPrebuiltFactory(TownNewArenaPopup::kName,
                                    []() -> platform::Node* { return TownNewArenaPopup::create(); });
    // Back from a new-arena match the hub still listed shows the standing after the fight.
    GameScene::SetNewArenaReloader([](PopupBase* hub) {
        hub->setVisible(true);
        if (auto* arena = dynamic_cast<TownNewArenaPopup*>(hub)) arena->reloadEnemyData();
    });
    return true;
}();

}  // namespace

TownNewArenaPopup* TownNewArenaPopup::create() { return initSharedPopup(new TownNewArenaPopup); }

void TownNewArenaPopup::showPopup() {
    PopupBase::showPopup();
    reloadEnemyData();
}

void TownNewArenaPopup::reloadEnemyData() {
    ++enemyReads;
    MessageScreens::call(PacketManager::screens().showLoading);
    // The hub may be gone by the reply: it is looked up again then.
    PacketManager::Arena::readNewArenaInfo([](const char* reply) {
        if (TownNewArenaPopup* hub = shared()) {
            hub->recvArenaData(reply);
        } else {
            MessageScreens::call(PacketManager::screens().hideLoading);
        }
    }, [] { MessageScreens::call(PacketManager::screens().hideLoading); });
}

void TownNewArenaPopup::recvArenaData(const char*) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    if (shared() != this) return;
    setVisible(true);
}

TownNewArenaPopup* TownNewArenaPopup::shared() { return hudSharedPopup<TownNewArenaPopup>(); }

void TownNewArenaPopup::setMatchingUserData(bool chosen, const std::string& name, std::uint32_t idx, int userIdx) {
    std::vector<UserInfo::MatchingUser>& list = UserInfo::getInstance().matchingUserList;
    const auto listed = std::find_if(list.begin(), list.end(),
                                     [idx](const UserInfo::MatchingUser& entry) { return entry.idx == idx; });
    if (!chosen) {
        if (listed != list.end()) list.erase(listed);
        return;
    }
    // A second tick of one entry would have it fought twice.
    if (listed != list.end()) return;
    list.push_back({name, idx, userIdx});
}

bool TownNewArenaPopup::canMatch() const { return !UserInfo::getInstance().matchingUserList.empty(); }
