#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_hand.h"
#include "data/events/info_roulette.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "data/world/info_npc_shop.h"
#include "equipment_generated.h"
#include "event_games_generated.h"
#include "event_roulette_generated.h"
#include "event_santa_shop_generated.h"
#include "reward_generated.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event/santaclaus_result_popup.h"
#include "features/event_games/hand_event_popup.h"
#include "features/event_games/hand_event_reward_popup.h"
#include "features/event_games/indiana_tile.h"
#include "features/event_games/roulette_event_popup.h"
#include "net/messages/packet_manager_equipment.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "scene/game_scene_ui.h"
#include "screen_walk_fixture.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/indiana_player.h"
#include "toolkit/zub_sprite_button.h"
#include "town_shop_generated.h"
#include "ui/popup_manager.h"
#include "zuvuvor_tribe_generated.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kEventShopPath = "/v0/user/event/readEventShop";
constexpr const char* kRaidReadPath = "/v2/user/event/readEventBossRaid";
constexpr int kShopOpen = 127;
constexpr int kRaidRead = 127;

using SettleStep = std::function<void()>;
// What the player does on the screen the row opened, answering the screen it leaves on top.
using Then = platform::Node* (*)(const SettleStep&);

platform::Node* handAutomaticRun(const SettleStep& settle);
platform::Node* santaAttempts(const SettleStep& settle);
platform::Node* rouletteLastLetter(const SettleStep& settle);

// Each opener's row of the event list, by the row's kind, and what is done on its screen then.
struct InnerRow {
    const char* name;
    int kind;
    Then then = nullptr;
};
constexpr InnerRow kInnerRows[] = {
    {"event list, Santa shop row", 10},
    {"event list, boss raid row", 17},
    {"event list, tile-digging board row", 61},
    {"event list, hand game row, a run of automatic plays", 16, &handAutomaticRun},
    {"event list, Santa shop row, a run of attempts", 10, &santaAttempts},
    {"event list, roulette row, a spin winning the last letter", 48, &rouletteLastLetter},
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

// The player's items as the items' read gives them: hand-game coins and the Santa shop's bells.
constexpr const char* kItemsReadPath = "/v0/user/item";
constexpr int kHandCoin = 416;
constexpr int kHandCoins = 3;
constexpr int kBell = 417;
constexpr int kBells = 7;
constexpr int kRouletteTicket = 50201;
constexpr int kFirstLetter = 433;
constexpr int kLastLetter = 439;
// The item table's rows of those items, as the table file holds them: event items of the
// consumables' tab.
constexpr int kEventItemType = 7;
constexpr int kConsumablesTab = 1;

// The pictures of the hand game's count slider, which the walk's scene lacks; without them the
// count window has no slider to raise.
constexpr const char* kCountSliderFiles[] = {"res/ui/common/common_gauge_sell.png",
                                             "res/ui/common/common_gauge_sell_bar.png"};

// The settings the Santa shop and the roulette read, as the setting table holds them.
struct SettingValue {
    E_SETTING setting;
    int value;
};
constexpr SettingValue kInnerSettings[] = {{E_SETTING::UNLUCKY_EVENT_ITEM, kBell},
                                           {E_SETTING::EVENT_ROULETTE_COST_IDX, kRouletteTicket},
                                           {E_SETTING::EVENT_ROULETTE_SPIN_COUNT, 10},
                                           {E_SETTING::EVENT_ROULETTE_CONTINUITY, 10}};

// The roulette's table: the wheel's slots (the letter slot fifth), its letters, the completion's
// reward and the bonus.
struct RouletteRow {
    int type;
    int idx;
    int rewardType;
    int rewardIdx;
    int rewardCount;
    float prob;
};
constexpr RouletteRow kRouletteRows[] = {
    {1, 1, 1, 1, 500, 0.2f},  {1, 2, 1, 2, 10, 0.15f},   {1, 3, 3, 402, 1, 0.12f}, {1, 4, 1, 1, 1000, 0.12f},
    {1, 5, 3, 432, 1, 0.1f},  {1, 6, 1, 2, 30, 0.1f},    {1, 7, 3, 403, 2, 0.08f}, {1, 8, 1, 1, 3000, 0.06f},
    {1, 9, 3, 416, 3, 0.05f}, {1, 10, 1, 2, 100, 0.02f}, {2, 1, 3, 433, 1, 0.0f},  {2, 2, 3, 434, 1, 0.0f},
    {2, 3, 3, 435, 1, 0.0f},  {2, 4, 3, 436, 1, 0.0f},   {2, 5, 3, 437, 1, 0.0f},  {2, 6, 3, 438, 1, 0.0f},
    {2, 7, 3, 439, 1, 0.0f},  {3, 1, 1, 2, 500, 0.0f},   {4, 1, 3, 50201, 5, 0.0f}};
constexpr int kRouletteEvent = 48;
// Gold, of the goods.
constexpr int kGoodsReward = 1;
constexpr int kGold = 1;

// The hand game's reads; a play wins the machine's slot 3, its row as the reward table holds it.
constexpr const char* kHandReadPath = "/v1/user/event/readUserHandGameInfo";
constexpr const char* kHandPlayPath = "/v1/user/event/getUserHandGameResult";
constexpr int kHandWonSlot = 3;
constexpr int kHandSlotMission = 0;
constexpr int kHandSlotGold = 300;
constexpr int kHandGranted = 127;

constexpr const char* kPurchasePath = "/v0/user/event/purchaseEventItem";
constexpr std::uint8_t kSantaMissed = 4;

constexpr const char* kRouletteReadPath = "/v0/user/event/readRouletteEvent";
constexpr const char* kRouletteSpinPath = "/v0/user/event/rewardRouletteEvent";
constexpr int kRouletteGranted = 127;

// A screen's reads and a run of attempts are answered within this many settles.
constexpr int kMostReadSettles = 10;
// The wheel's turns and the letter's flight take some 10 s of game time, the completion's effect
// 3.5 s more.
constexpr int kMostSpinSettles = 60;

std::string itemsHeld() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_resourceInfo> items = {
            proto::proto_resourceInfo(reward_kind::kItem, kHandCoin, kHandCoins),
            proto::proto_resourceInfo(reward_kind::kItem, kBell, kBells)};
        return proto::Createproto_userItemListDirect(fbb, &items);
    });
}

// No coin in the machine and nothing played yet.
std::string handFirstRead() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<std::int32_t> none;
        return proto::Createproto_readUserHandGameInfoReplyDirect(fbb, 0, 0, &none, &none);
    });
}

// Each play the player's rock beats the machine's scissors and wins the slot; the coins stay.
std::string handWonPlay() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_getUserHandGameResultReply(fbb, kHandGranted, 0, 0, HandEventPopup::kRock,
                                                             HandEventPopup::kScissors, kHandWonSlot, kHandCoins);
    });
}

// Each attempt misses, the bells the server counted left as they were.
std::string santaMissedAttempt() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_purchaseEventItemReply(fbb, kSantaMissed, kBells);
    });
}

std::string rouletteReply(int spins, const std::vector<int>& items) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list;
        for (int item : items) {
            const auto goods = proto::Createproto_goodsResource(fbb, reward_kind::kItem, item, 1);
            list.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                goods.Union()));
        }
        return proto::Createproto_rouletteEventReplyDirect(fbb, spins, false, kRouletteGranted, &list);
    });
}

// The roulette's read hands the player the day's ticket and every letter of the row but the first.
std::string rouletteRead() {
    std::vector<int> granted{kRouletteTicket};
    for (int letter = kFirstLetter + 1; letter <= kLastLetter; ++letter) granted.push_back(letter);
    return rouletteReply(0, granted);
}

// A spin wins the first letter, the one the player lacks.
std::string rouletteSpinWinsLetter() { return rouletteReply(1, {kFirstLetter}); }

// The items of this world: the coins, the bells, the ticket and the letters.
std::vector<int> innerItems() {
    std::vector<int> items{kHandCoin, kBell, kRouletteTicket};
    for (int letter = kFirstLetter; letter <= kLastLetter; ++letter) items.push_back(letter);
    return items;
}

// Settles until `done` holds, at most `most` times; answers whether it came to hold.
bool settleUntil(const SettleStep& settle, int most, const std::function<bool()>& done) {
    for (int settled = 0; settled < most; ++settled) {
        if (done()) return true;
        settle();
    }
    return done();
}

// The popup of that name once the HUD shows it, within the settles of a screen's reads.
PopupBase* shownAfterReads(const SettleStep& settle, const char* name) {
    PopupBase* shown = nullptr;
    settleUntil(settle, kMostReadSettles, [&] { return (shown = shownOnHud(name)) != nullptr; });
    return shown;
}

// On the count window a tap of `open` shows over `screen`: the count raised from none by its plus
// button, and the run started.
bool countRaisedAndStarted(platform::Node* screen, const std::string& open, const std::string& plus,
                           const std::string& start) {
    const std::set<const PopupBase*> before = shownPopups();
    if (!tapNamed(screen, open)) return false;
    PopupBase* count = newlyShown(before);
    return count != nullptr && tapNamed(count, plus) && tapNamed(count, start);
}

platform::Node* handAutomaticRun(const SettleStep& settle) {
    PopupBase* game = shownAfterReads(settle, HandEventPopup::kName);
    // The game's read answered first: its start buttons wait on it.
    settle();
    if (game == nullptr || !countRaisedAndStarted(game, "AUTO", "PLUS", "SELECT")) return nullptr;
    // One play after each answered one; the summary shows as the last is answered.
    return shownAfterReads(settle, HandEventRewardPopup::kName);
}

platform::Node* santaAttempts(const SettleStep& settle) {
    PopupBase* shop = shownAfterReads(settle, EventDetailPopup::kName);
    // The first line's cell, its purchase confirmed, opens the chooser of attempts.
    if (shop == nullptr || !countRaisedAndStarted(shop, "buy", "plus", "SELECT")) return nullptr;
    return shownAfterReads(settle, SantaclausResultPopup::kName);
}

platform::Node* rouletteLastLetter(const SettleStep& settle) {
    PopupBase* wheel = shownAfterReads(settle, RouletteEventPopup::kName);
    // The read answered first: it hands over the ticket the spin takes.
    settle();
    if (wheel == nullptr || !tapNamed(wheel, "SPIN")) return nullptr;
    // The spin holds the cover up until the wheel has turned and the letter has flown to its slot.
    PopupBase* done = nullptr;
    settleUntil(settle, kMostSpinSettles, [&] {
        done = shownOnHud(RouletteEventCompletePopup::kName);
        return done != nullptr || !PopupManager::getInstance()->isLoadingPopup();
    });
    auto* complete = dynamic_cast<RouletteEventCompletePopup*>(done);
    if (complete == nullptr) return nullptr;
    // Its taps wait on the effect's first seconds.
    settleUntil(settle, kMostSpinSettles, [complete] {
        return complete->getParent() == nullptr || complete->getCatcher()->isEnabled();
    });
    return complete;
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
    return {row.name, [kind = row.kind, then = row.then]() -> platform::Node* {
                if (!tapEventRow(kind) || then == nullptr) return nullptr;
                return then([] { settle(); });
            }};
}

bool ScreenWalkTest::tapEventRow(int kind) {
    // The list's row of the event, tapped as the player taps it once the list is built.
    eventListOpener().open();
    GameSceneUI* hud = GameSceneUI::getInstance();
    EventPopup* list = nullptr;
    constexpr int kMostSettles = 10;
    for (int settled = 0; settled < kMostSettles && (list == nullptr || !list->isBuilt()); ++settled) {
        settle();
        list = hud != nullptr ? dynamic_cast<EventPopup*>(hud->getPopup(EventPopup::kName)) : nullptr;
    }
    if (list == nullptr || !list->isBuilt()) return false;
    EventPopupList* tapped = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(kind));
    if (tapped == nullptr) return false;
    tapped->onClick_Bg(nullptr);
    return true;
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
        enterEventGamesOfInnerWorld();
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
    leaveEventGamesOfInnerWorld();
}

void ScreenWalkTest::enterEventGamesOfInnerWorld() {
    innerSettingsBefore.clear();
    for (const SettingValue& each : kInnerSettings) {
        innerSettingsBefore.emplace_back(static_cast<int>(each.setting), GameManager::GetSettingValue(each.setting));
        GameManager::SetSettingValue(each.setting, static_cast<float>(each.value));
    }
    EquipmentTables& equipment = GameManager::getInstance().equipment();
    addedInnerItems = equipment.itemList.empty();
    if (addedInnerItems) {
        for (int idx : innerItems()) {
            auto* item = new InfoItem();
            item->setIdx(idx);
            item->setType(kEventItemType);
            item->setInvenType(kConsumablesTab);
            item->setNameKey("item_name_" + std::to_string(idx));
            equipment.itemList.adopt(item);
        }
    }
    EventTables& events = GameManager::getInstance().events();
    addedRouletteRows = events.rouletteList.empty();
    if (addedRouletteRows) {
        for (const RouletteRow& each : kRouletteRows) {
            auto* row = new InfoRoulette();
            row->setEventidx(kRouletteEvent);
            row->setType(each.type);
            row->setIdx(each.idx);
            row->setRewardType(each.rewardType);
            row->setRewardIdx(each.rewardIdx);
            row->setRewardCount(each.rewardCount);
            row->setProb(each.prob);
            events.rouletteList.adopt(row);
        }
    }
    addedHandRows = events.handList.empty();
    if (addedHandRows) {
        auto* slot = new InfoEventHand();
        slot->setMissionType(kHandSlotMission);
        slot->setIndex(kHandWonSlot);
        slot->setRewardType(kGoodsReward);
        slot->setRewardIndex(kGold);
        slot->setRewardCount(kHandSlotGold);
        events.handList.adopt(slot);
    }
    for (const char* file : kCountSliderFiles) resources.writePng(file, 300, 20);
    transport->script(kItemsReadPath, itemsHeld());
    transport->answer(message_sweep::ReplyTransport::Mode::Generated, 1);
    PacketManager::Equipment::readUserItem({});
    settle();
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kHandCoin), static_cast<std::uint32_t>(kHandCoins))
        << "the items' read gave no hand-game coins";
    transport->script(kHandReadPath, handFirstRead());
    transport->script(kHandPlayPath, handWonPlay());
    transport->script(kPurchasePath, santaMissedAttempt());
    transport->script(kRouletteReadPath, rouletteRead());
    transport->script(kRouletteSpinPath, rouletteSpinWinsLetter());
    closeScreens();
    transport->takePaths();
    transport->takeReached();
}

void ScreenWalkTest::leaveEventGamesOfInnerWorld() {
    for (const char* path : {kItemsReadPath, kHandReadPath, kHandPlayPath, kPurchasePath, kRouletteReadPath,
                             kRouletteSpinPath})
        transport->script(path, {});
    for (int idx : innerItems()) UserInfo::getInstance().setItem(idx, 0);
    if (addedInnerItems) GameManager::getInstance().equipment().itemList.clear();
    addedInnerItems = false;
    EventTables& events = GameManager::getInstance().events();
    if (addedRouletteRows) events.rouletteList.clear();
    addedRouletteRows = false;
    if (addedHandRows) events.handList.clear();
    addedHandRows = false;
    for (const auto& [setting, value] : innerSettingsBefore)
        GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
    innerSettingsBefore.clear();
}

}  // namespace screen_walk
