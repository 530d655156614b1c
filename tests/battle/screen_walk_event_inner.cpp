#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "data/world/info_npc_shop.h"
#include "event_games_generated.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event_games/indiana_tile.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "scene/game_scene_ui.h"
#include "screen_walk_fixture.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/indiana_player.h"
#include "town_shop_generated.h"
#include "zuvuvor_tribe_generated.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kEventShopPath = "/v0/user/event/readEventShop";
constexpr const char* kRaidReadPath = "/v2/user/event/readEventBossRaid";
constexpr int kShopOpen = 127;
constexpr int kRaidRead = 127;

// Each opener's row of the event list, by the row's kind.
struct InnerRow {
    const char* name;
    int kind;
};
constexpr InnerRow kInnerRows[] = {
    {"event list, Santa shop row", 10},
    {"event list, boss raid row", 17},
    {"event list, tile-digging board row", 61},
};

constexpr const char* kIndianaReadPath = "/v0/user/event/readIndianaEvent";
constexpr int kIndianaStage = 1;
constexpr int kIndianaGroup = 1;
constexpr std::uint32_t kIndianaMonsterTile = 1;
constexpr int kIndianaKeys = 5;
// The board's tile pictures, which the walk's scene has no sheet for; a tile without its picture has
// no button to tap.
constexpr const char* kIndianaFrames[] = {"m801.png",     "m805.png",     "m1102.png",    "mbox.png",  "mboss.png",
                                          "mbreak_1.png", "mbreak_2.png", "mbreak_3.png", "mwhite.png", "worldmap_x.png"};

// The board of the first stage, its first tile a monster's, dug open and not yet beaten.
std::string indianaBoardRead() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_indianaBuffInfo> buffs;
        const std::vector<std::uint32_t> goblin;
        const std::vector<std::uint32_t> opened{kIndianaMonsterTile};
        const std::vector<std::uint32_t> cleared;
        const std::vector<proto::proto_indianaTileInfo> placed;
        return proto::Createproto_indianaEventReplyDirect(fbb, 3600, 0, kIndianaStage, kIndianaGroup, &buffs, &goblin,
                                                          &opened, &cleared, &placed, nullptr, nullptr);
    });
}

// The Santa shop open for the day: a line of the shop and the daily line, each a goods reward.
std::string santaShopOpen() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_shopLine> first{{1, 1, 1, 4, 3, 3}};
        const std::vector<proto::proto_shopLine> second{{101, 1, 2, 1, 3, 3}};
        return proto::Createproto_readEventShopReplyDirect(fbb, &first, &second, kShopOpen, 5000);
    });
}

// The raid's board read, the boss at its first level, no attack left and no reward ready.
std::string raidBoardRead() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        proto::proto_eventBossRaidReplyBuilder reply(fbb);
        reply.add_result(kRaidRead);
        return reply.Finish();
    });
}

const Opener& eventListOpener() {
    static const Opener list = [] {
        const std::vector<Opener> all = openers();
        return *std::find_if(all.begin(), all.end(), [](const Opener& each) { return each.name == "screen EventPopup"; });
    }();
    return list;
}

}  // namespace

const std::vector<std::string>& ScreenWalkTest::eventInnerOpenerNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const InnerRow& row : kInnerRows) all.emplace_back(row.name);
        return all;
    }();
    return names;
}

Opener ScreenWalkTest::eventInnerOpener(std::size_t which) {
    const InnerRow& row = kInnerRows[which];
    return {row.name, [this, kind = row.kind]() -> platform::Node* {
                // The list's row of the event, tapped as the player taps it once the list is built.
                eventListOpener().open();
                GameSceneUI* hud = GameSceneUI::getInstance();
                EventPopup* list = nullptr;
                constexpr int kMostSettles = 10;
                for (int settled = 0; settled < kMostSettles && (list == nullptr || !list->isBuilt()); ++settled) {
                    settle();
                    list = hud != nullptr ? dynamic_cast<EventPopup*>(hud->getPopup(EventPopup::kName)) : nullptr;
                }
                if (list == nullptr || !list->isBuilt()) return nullptr;
                EventPopupList* tapped = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(kind));
                if (tapped == nullptr) return nullptr;
                tapped->onClick_Bg(nullptr);
                return nullptr;
            }};
}

void ScreenWalkTest::enterEventInnerWorld() {
    // Entered again before each opener of the summary's walk, the world's rows and replies kept.
    if (!inEventInnerWorld) {
        // The tile-digging board opens only in town; a team in town already stays there.
        if (!inTownEventWorld) enterTownEventWorld();
        if (HasFatalFailure()) return;
        inEventInnerWorld = true;
        EventBattleTables& tables = GameManager::getInstance().eventBattles();
        addedIndianaRows = tables.indianaMainList.empty() && tables.indianaRandomList.empty();
        if (addedIndianaRows) {
            auto* stage = new InfoIndianaMain();
            stage->setStageIdx(kIndianaStage);
            stage->setKeyNum(kIndianaKeys);
            stage->setLevel(10);
            tables.indianaMainList.adopt(stage);
            auto* tile = new InfoIndianaRandom();
            tile->setStageIdx(kIndianaStage);
            tile->setGroup(kIndianaGroup);
            tile->setTableTileNum(static_cast<int>(kIndianaMonsterTile));
            tile->setTileType(IndianaTile::kMonster);
            tables.indianaRandomList.adopt(tile);
        }
        for (const char* frame : kIndianaFrames) {
            const std::string file = resources.writePng(std::string("sheet/") + frame, 40, 40);
            platform::SpriteFrameCache::getInstance().addSpriteFrame(
                platform::SpriteFrame::create(file, platform::Rect(0, 0, 40, 40)), frame);
        }
        transport->script(kIndianaReadPath, indianaBoardRead());
        transport->script(kEventShopPath, santaShopOpen());
        transport->script(kRaidReadPath, raidBoardRead());
    }
    // Each opener's screen shows here what it shows nowhere else: walked afresh, whatever walked its
    // class before.
    pressedClasses.clear();
    secondsWalked.clear();
}

void ScreenWalkTest::leaveEventInnerWorld() {
    if (!inEventInnerWorld) return;
    inEventInnerWorld = false;
    transport->script(kEventShopPath, {});
    transport->script(kRaidReadPath, {});
    transport->script(kIndianaReadPath, {});
    if (addedIndianaRows) {
        EventBattleTables& tables = GameManager::getInstance().eventBattles();
        tables.indianaMainList.clear();
        tables.indianaRandomList.clear();
        addedIndianaRows = false;
    }
    for (const char* frame : kIndianaFrames) platform::SpriteFrameCache::getInstance().removeSpriteFrameByName(frame);
    UserInfo& user = UserInfo::getInstance();
    for (int list : {0, 1}) user.getEventShopList(list)->clearShopData();
    user.setEventShopDayOpen(false);
    user.setEventShopDayTime(0.0);
    support::forgetPlayersTileBoard();
}

}  // namespace screen_walk
