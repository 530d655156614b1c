#include "features/town/town_multi_shop_popup.h"

#include "net/messages/packet_manager_quests.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

namespace {

// The daily quest that counts visits to the street.
constexpr int kStreetVisitDailyQuest = 1032;

// The HUD builds one, hidden, when the main scene starts.
const bool townMultiShopPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory("TownMultiShopPopup", []() -> platform::Node* { return TownMultiShopPopup::create(); });
    return true;
}();

}  // namespace

TownMultiShopPopup* TownMultiShopPopup::create() {
    auto* popup = new TownMultiShopPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void TownMultiShopPopup::showPopup() {
    PopupBase::showPopup();
    drawInfo();
    if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kStreetVisitDailyQuest, 1, nullptr);
    PacketManager::Quests::updateDailyQuest(kStreetVisitDailyQuest, nullptr);
}
