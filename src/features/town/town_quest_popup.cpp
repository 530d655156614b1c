#include "features/town/town_quest_popup.h"

#include "scene/game_scene_ui.h"

namespace {

// The HUD builds one, hidden, when the main scene starts.
const bool townQuestPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory("TownQuestPopup", []() -> platform::Node* { return TownQuestPopup::create(); });
    return true;
}();

// The HUD's quest shortcuts open the board through this.
const bool townQuestOpenerSet = [] {
    GameSceneUI::SetTownQuestOpener([](PopupBase* board, int townIdx, int npcNum) {
        if (auto* quests = dynamic_cast<TownQuestPopup*>(board)) quests->showPopup(townIdx, npcNum);
    });
    return true;
}();

}  // namespace

TownQuestPopup* TownQuestPopup::create() {
    auto* popup = new TownQuestPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void TownQuestPopup::showPopup(int townIdx, int npcNum) {
    setNpc(townIdx, npcNum);
    PopupBase::showPopup();
    drawListInfo(false);
}
