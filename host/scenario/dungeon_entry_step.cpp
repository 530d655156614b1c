#include "dungeon_entry_step.h"

#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/world_tables.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/content_entry/dungeon_content_popup.h"
#include "platform/core/log.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_utils.h"

namespace {

// The first world-map dungeon of the shipped tables.
constexpr int kScenarioDungeon = 5;
constexpr int kFacingDown = 2;

}  // namespace

bool DungeonEntryStep::show() {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    InfoDungeon* dungeon = GameManager::getInstance().world().GetDungeonInfo(kScenarioDungeon);
    if (scene == nullptr || hud == nullptr || dungeon == nullptr) return false;
    ContentDeckManager* decks = hud->getContentDeckManager();
    if (decks == nullptr) return false;
    PopupBase* cached = decks->findDeck(ContentDeckManager::DECK_DUNGEON);
    auto* popup = dynamic_cast<DungeonContentPopup*>(decks->getDungeon());
    if (popup == nullptr) return false;
    if (cached != nullptr)
        platform::Log::info(std::string("dungeon entry: ") +
                            (cached == popup ? "the same popup on a second entry" : "a new popup on a second entry"));
    scene->fieldMove(dungeon->getX(), dungeon->getY(), kFacingDown, [scene, dungeon, popup] {
        scene->setCurrentDungeon(dungeon);
        popup->showPopup([](bool changed) {
            platform::Log::info(ZubUtils::format("dungeon entry: the team %s", changed ? "switched" : "stayed"));
        });
    });
    return true;
}

bool DungeonEntryStep::knownContentEntry(const std::string& name) { return name == "ancient-boss" || name == "pub-dungeon"; }

bool DungeonEntryStep::showContentEntry(const std::string& name) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    if (decks == nullptr || !knownContentEntry(name)) return false;
    auto* popup = dynamic_cast<ContentDeckPopup*>(name == "ancient-boss" ? decks->getAncientBoss() : decks->getPubDungeon());
    if (popup == nullptr) return false;
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    return true;
}
