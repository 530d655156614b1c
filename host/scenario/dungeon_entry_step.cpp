#include "dungeon_entry_step.h"

#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/world_tables.h"
#include "features/arena/company_arena_popup.h"
#include "features/content_entry/arena_content_popup.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/content_entry/dungeon_content_popup.h"
#include "features/content_entry/new_arena_content_popup.h"
#include "features/content_entry/tribe_tower_content_popup.h"
#include "features/content_entry/zuvuvor_deck_popup.h"
#include "content_run_step.h"
#include "net/messages/packet_manager_guild.h"
#include "platform/core/log.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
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

namespace {

// The entry popups a scenario opens by name, as their screens will.
struct ContentEntry {
    const char* name;
    bool (*show)(ContentDeckManager& decks);
};

bool showDeck(PopupBase* deck) {
    auto* popup = dynamic_cast<ContentDeckPopup*>(deck);
    if (popup == nullptr) return false;
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    return true;
}

constexpr int kZuvuvorDungeonSlotType = 28;
constexpr std::uint32_t kFirstPubStage = 1;

const ContentEntry kContentEntries[] = {
    {"ancient-boss", [](ContentDeckManager& decks) { return showDeck(decks.getAncientBoss()); }},
    // The pub's board picks a stage before it opens the entry; the first shipped one stands in
    // while none is picked.
    {"pub-dungeon",
     [](ContentDeckManager& decks) {
         UserInfo& user = UserInfo::getInstance();
         if (user.getSelectPubDungeonStage() == 0) user.setSelectPubDungeonStage(kFirstPubStage);
         return showDeck(decks.getPubDungeon());
     }},
    // The classic arena hub's matching button: a ranked match.
    {"arena",
     [](ContentDeckManager& decks) {
         auto* popup = dynamic_cast<ArenaContentPopup*>(decks.getArena());
         if (popup == nullptr) return false;
         popup->showPopup(ContentDeckPopup::DeckChanged{}, ArenaContentPopup::MATCHING_RANK);
         return true;
     }},
    // The new arena hub's matching button: a match against the opponents ticked there.
    {"new-arena",
     [](ContentDeckManager& decks) {
         auto* popup = dynamic_cast<NewArenaContentPopup*>(decks.getNewArena());
         if (popup == nullptr) return false;
         popup->showPopup(ContentDeckPopup::DeckChanged{}, NewArenaContentPopup::MATCHING_CHOSEN);
         return true;
     }},
    // The creature dungeon's join button. Its stage board picks the stage first; the host's stage
    // stands in while none is picked.
    {"zuvuvor-dungeon",
     [](ContentDeckManager& decks) {
         auto* popup = dynamic_cast<ZuvuvorDeckPopup*>(decks.getZuvuvorDungeon());
         if (popup == nullptr) return false;
         if (UserInfo::getInstance().getZuvuvorStage() == 0 && !ContentRunStep::chooseStage("creature-dungeon"))
             return false;
         popup->showPopup(kZuvuvorDungeonSlotType);
         return true;
     }},
    // The guild entry popup's guild-arena cell: the entry reads the guild's information on its
    // opening, and the cell opens a new guild arena hub, shown, which reads the ranking.
    {"guild-arena",
     [](ContentDeckManager&) {
         PacketManager::Guild::readGuildInfoMy([](const char*) {
             if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->openNewPopup(CompanyArenaPopup::kName);
         });
         return true;
     }},
    // The tribe tower board's floor button, on the host's tribe and floor while none is picked.
    {"tribe-tower",
     [](ContentDeckManager& decks) {
         auto* popup = dynamic_cast<TribeTowerContentPopup*>(decks.getTribeTower());
         if (popup == nullptr) return false;
         if (UserInfo::getInstance().getSelectedTribeTower() == 0 && !ContentRunStep::chooseStage("tribe-tower"))
             return false;
         popup->showPopup(ContentDeckPopup::DeckChanged{});
         return true;
     }},
};

const ContentEntry* findContentEntry(const std::string& name) {
    for (const ContentEntry& entry : kContentEntries)
        if (name == entry.name) return &entry;
    return nullptr;
}

}  // namespace

bool DungeonEntryStep::knownContentEntry(const std::string& name) { return findContentEntry(name) != nullptr; }

bool DungeonEntryStep::showContentEntry(const std::string& name) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    const ContentEntry* entry = findContentEntry(name);
    if (decks == nullptr || entry == nullptr) return false;
    return entry->show(*decks);
}
