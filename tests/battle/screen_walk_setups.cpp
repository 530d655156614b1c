/*
 * Prepares screens for the walk by opening popups with sample records or by setting state that
 * they read. Two lookups turn a slot name or a deck number into a callable, and an empty callable
 * means there is nothing extra to do. The remaining functions build server replies as finished
 * buffers and put rows into GameManager's tables. The event reply reads its row numbers back from
 * the event table, so that table has to be filled before the reply is built.
 */
#include "screen_walk_setups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_npc_shop_list.h"
#include "arena_generated.h"
#include "data/world/world_tables.h"
#include "event_generated.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "message_sweep_drivers.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using message_sweep::kSweepHero;
using message_sweep::kSweepPiece;

}  // namespace

SlotSetUp slotSetUp(const std::string& slot) {
    // The map is built on the first call and kept. Its callables capture nothing and look up the
    // hero, the piece and the HUD's arguments when they run, so they follow the player state of
    // that moment.
    static const std::map<std::string, SlotSetUp> setUps = {
        {"UnitPopup",
         [](GameSceneUI& hud, PopupBase&) {
             hud.showUnitPopup(UserInfo::getInstance().getCharacter(kSweepHero));
         }},
        {"EquipPopup",
         [](GameSceneUI&, PopupBase& popup) {
             // A popup of another class under this slot name is left unshown, with no failure
             // raised here.
             if (auto* equip = dynamic_cast<EquipPopup*>(&popup))
                 equip->showPopup(UserInfo::getInstance().getEquip(kSweepPiece),
                                  UserInfo::getInstance().getCharacter(kSweepHero), EquipPopup::VIEW_FULL, 0);
         }},
        // As the piece window's rare entry opens it: the sample piece is below the rare cap, where
        // the reinforce page's cap closes it at once.
        {"EquipUpgradePopup",
         [](GameSceneUI&, PopupBase& popup) {
             if (auto* upgrade = dynamic_cast<EquipUpgradePopup*>(&popup))
                 upgrade->showRarePopup(UserInfo::getInstance().getEquip(kSweepPiece));
         }},
        {"TownShopPopup",
         [](GameSceneUI& hud, PopupBase&) {
             hud.showTownShopPopup(static_cast<E_NpcShopType>(1), kWalkTown, kWalkNpc);
         }},
        {"TownArenaPopup", [](GameSceneUI& hud, PopupBase&) { hud.showTownArenaPopup(kWalkTown, kWalkNpc); }},
        {"TownQuestPopup", [](GameSceneUI& hud, PopupBase&) { hud.showTownQuestPopup(kWalkTown, kWalkNpc); }},
        {"TownCostumePopup", [](GameSceneUI& hud, PopupBase&) { hud.showTownCostumePopup(); }},
        {"TownGuildShopPopup", [](GameSceneUI& hud, PopupBase&) { hud.showTownGuildShopPopup(); }},
        {"TownMultiShopPopup", [](GameSceneUI& hud, PopupBase&) { hud.showTownMultiShopPopup(); }},
        {"EventCoinShopPopup",
         [](GameSceneUI& hud, PopupBase&) { hud.showEventCoinShopPopup(static_cast<E_NpcShopType>(1)); }},
        {"WorldMapPopup", [](GameSceneUI& hud, PopupBase&) { hud.openMap(GameSceneUI::MapKind::World, 0); }},
    };
    const auto found = setUps.find(slot);
    // Calling an empty std::function throws, so the result has to be tested before use.
    return found != setUps.end() ? found->second : SlotSetUp{};
}

SlotSetUp deckSetUp(int deck) {
    if (deck != ContentDeckManager::DECK_DUNGEON) return {};
    // The world-map dungeon the player stands at, as its door opens it.
    return [](GameSceneUI&, PopupBase&) {
        GameScene* scene = GameScene::getInstance();
        InfoDungeon* dungeon =
            GameManager::getInstance().world().dungeonMap.find(message_sweep::kSweepDungeon);
        if (scene == nullptr || dungeon == nullptr) return;
        // The scene gets a pointer to the dungeon map's own record, which is why leaveRowsWorld
        // resets the current dungeon before it clears that map.
        scene->setCurrentDungeon(dungeon);
    };
}

// Every name gets the defaults, value 0 and flag false.
ScreenValue screenValue(const std::string&) { return {}; }

namespace {

// The kinds the event list makes a row of.
constexpr int kListedKinds[] = {2,  10, 16, 21, 22, 24, 29, 30, 35, 37, 38, 39, 42, 43,
                                45, 46, 47, 48, 49, 51, 52, 53, 55, 57, 58, 59, 61};
// The event table's rows the world adds, one per kind, on the list's events tab.
constexpr int kEventRowBase = 9000;
constexpr int kEventsTab = 2;

}  // namespace

bool fillEventTable() {
    RecordList<InfoEventData>& rows = GameManager::getInstance().events().eventList;
    // Rows already there are left untouched, and false tells the caller that none were added.
    if (!rows.empty()) return false;
    for (int kind : kListedKinds) {
        auto* row = new InfoEventData();
        // Kind 24 becomes row 9024 with event number 24. The kinds are distinct, so the row
        // numbers are too.
        row->setIdx(kEventRowBase + kind);
        row->setEventIdx(kind);
        row->setCategory(kEventsTab);
        rows.adopt(row);
    }
    return true;
}

std::string everyEventList() {
    constexpr std::uint32_t kDay = 86400;
    // Each runs as the event table's row of its kind, which gives it its tab of the list; a kind
    // the table lacks runs by its own number.
    const auto rowOf = [](int kind) {
        // The first row of a kind wins. After fillEventTable kind 24 gives 9024, while with an
        // empty table it gives 24.
        for (const InfoEventData* row : GameManager::getInstance().events().GetEventData().records())
            if (row->getEventIdx() == kind) return row->getIdx();
        return kind;
    };
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_eventInfo>> events;
        // FlatBuffers cannot nest the building of tables, so each event is finished here and only
        // its offset goes into the reply.
        for (int kind : kListedKinds)
            events.push_back(proto::Createproto_eventInfo(fbb, false, rowOf(kind), kind, kDay));
        return proto::Createproto_eventListReplyDirect(fbb, &events);
    });
}

std::string arenaStandingADayFromReset() {
    constexpr std::int32_t kDay = 86400;
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        // This is a FlatBuffers struct, stored inline in the reply, so a local passed by address
        // is enough.
        const proto::proto_arenaRankingInfo standing(1200, 0, 3, 0, 2, 1, 0, 40, 12, 8, 1);
        return proto::Createproto_readArenaRankingReply(fbb, &standing, kDay, 0, kDay);
    });
}

// A failed ASSERT returns from this function only. The caller runs on, and rows loaded before the
// failure stay in the table.
void loadPackagedTable(const std::string& table, const std::function<bool(const JsonRow&)>& keep, bool update) {
    std::ifstream file(ZUB_SOURCE_DIR "/assets/tables/" + table + ".json");
    ASSERT_TRUE(file) << "no packaged table " << table;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    JsonDocument document;
    document.Parse(text.c_str());
    ASSERT_TRUE(document.IsArray()) << table << " does not parse";
    for (const JsonRow& row : document.GetArray()) {
        // An empty filter takes every row and must not be called, hence the test before it.
        if (keep && !keep(row)) continue;
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow(table, update, row)) << "a row of " << table << " refused";
    }
}

}  // namespace screen_walk
