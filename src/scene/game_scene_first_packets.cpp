// The first data after the main scene starts: the resync, then a fixed list of reads sent one
// after another behind the held loading popup and the cloud, then the team's saved equipment put
// back on the heroes and the cloud lifted.
#include <algorithm>
#include <string>
#include <utility>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_packages.h"
#include "net/messages/packet_manager_pass.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_native.h"
#include "platform/io/user_default.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "scene/monthly_card_picks.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

using ReadSender = void (*)(PacketManager::ReplyCallback);

// The always-sent reads, in their order.
constexpr ReadSender kFirstReads[] = {
    &PacketManager::Attendance::readAttendInfo,  &PacketManager::Event::readDailyEvent,
    [](PacketManager::ReplyCallback done) { PacketManager::Equipment::readEquipmentInCompleteOption(done); },
    &PacketManager::Dungeons::readContaminatedLabInfo, &PacketManager::Offer::readLimitPackage,
    &PacketManager::Offer::readRubyPayBack,
};

// The reads of running events, in their order: sent when any of the events is on.
struct EventRead {
    // This is only a view of the numbers. They live as long as the table because its entries are
    // brace-initialised in place, and copying an entry does not copy them.
    std::initializer_list<int> events;
    // A plain function pointer, so a lambda used in either table must capture nothing.
    ReadSender send;
};
// An entry is sent once however many of its events run: with 36 and 56 both on, the pass info is
// still read a single time.
const EventRead kFirstEventReads[] = {
    {{35}, [](PacketManager::ReplyCallback done) { PacketManager::Dungeons::readGmRaidInfo(std::move(done)); }},
    {{36, 56, 2036}, [](PacketManager::ReplyCallback done) { PacketManager::Pass::readEventPassInfo(std::move(done)); }},
    {{39}, &PacketManager::Packages::readPurchaseReward},
    {{15}, &PacketManager::EventGames::readEventTouch},
    {{45}, &PacketManager::EventRewards::readEventUserHeroEvolution},
    {{46}, &PacketManager::EventRewards::readEventInternEquipQuest},
};

// The team the heroes stand in: the dungeon team inside a numbered dungeon.
constexpr int kFirstDataDungeonSlot = 2;
constexpr int kFirstDataFieldSlot = 0;
constexpr const char* kPushNotRegistered = "not_registered";
constexpr const char* kPackageShowKey = "is_package_show";
constexpr int kNightPortrait = 1009;
constexpr int kNightPortraitValue = 28800;
constexpr const char* kSeasonResultPopup = "ArenaSeasonPopup";

// Looks the scene up when the reply arrives instead of keeping a pointer to it, so a reply that
// outlives the scene is dropped.
void forwardFirstPacket(const char* reply) {
    if (GameScene* scene = GameScene::getInstance()) scene->firstPacketCallback(reply);
}

bool anyEventOn(const EventRead& read) {
    const UserInfo& user = UserInfo::getInstance();
    return std::any_of(read.events.begin(), read.events.end(), [&user](int event) { return user.isEvent(event); });
}

}  // namespace

// Begins a chain that runs on replies: the background read leads to firstPacketSetting, which
// fills the queue, then firstPacketCallback sends one read per reply until firstPacketDone. The
// popup raised here is lowered only at that end, so each read has to call its callback for the
// chain to go on.
void GameScene::firstPacketStart() {
    UserInfo::getInstance().setIsJoinGuild(false);
    const SystemPopups& system = systemPopups();
    if (system.showLoadingPopup) system.showLoadingPopup(true);
    readyCloudAnimation();
    ConnectChatServer(0.0f);
    PacketManager::Timers::readBackground(
        [](const char* reply) {
            if (GameScene* scene = GameScene::getInstance()) scene->firstPacketSetting(reply);
        },
        false);
}

// Builds the list anew from the events and guild known at this moment, so it has to follow the
// background read. The reply text itself is not looked at.
void GameScene::firstPacketSetting(const char*) {
    // Drops reads left from an earlier run that did not reach its end.
    firstPacketQueue.clear();
    for (ReadSender send : kFirstReads) firstPacketQueue.emplace_back(send);
    for (const EventRead& read : kFirstEventReads) {
        if (anyEventOn(read)) firstPacketQueue.emplace_back(read.send);
    }
    const InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    // Guild index 0 counts as having no guild, just like a missing record.
    if (guild != nullptr && guild->getIdx() != 0) firstPacketQueue.emplace_back(&PacketManager::Guild::readGuildStandByUser);
    // Reads are taken from the back, so the list is turned round to go out in the order written:
    // A, B, C is stored as C, B, A and A leaves first. The guild read, added last, is sent last.
    std::reverse(firstPacketQueue.begin(), firstPacketQueue.end());
    // Null stands in for a reply, since this call only sets the first read going.
    firstPacketCallback(nullptr);
}

// Serves both as the starter and as the handler of every queued read, and moves on whatever the
// reply says. With the six fixed reads and nothing else queued it runs seven times: six sends,
// then the finishing part below.
void GameScene::firstPacketCallback(const char*) {
    if (!firstPacketQueue.empty()) {
        // Taken off first: the reply may come back before the call returns.
        FirstPacket next = std::move(firstPacketQueue.back());
        firstPacketQueue.pop_back();
        next(&forwardFirstPacket);
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    // The same slot must be used for the equipment, the supporter skills and the passives below,
    // otherwise the heroes would mix two teams.
    const int slotType = user.fieldDungeonIdx > 0 ? kFirstDataDungeonSlot : kFirstDataFieldSlot;
    if (const DeckInfo* deck = user.getDeckInfo(slotType)) {
        PacketManager::TeamEquipment::applyUnitEquipJson(deck->getEquipments());
        PacketManager::TeamEquipment::applySupporterSkillJson(deck->getSupporterSkill());
    }
    if (battle != nullptr) {
        for (Character* hero : battle->myTeamList()) {
            hero->setSaveData();
            // Comes after setSaveData so that the maximum read here is the one that call leaves
            // behind.
            hero->setCurrentHP(hero->getMaxHP());
        }
        for (Character* supporter : battle->mySupportTeamList()) supporter->setSaveData();
    }
    user.initDeckPassiveVal(slotType, true);
    firstPacketDone();
}

// Lowers the popup and lifts the cloud first, then does the work that needs the data just read.
// The HUD may be absent, so each use of it is tested.
void GameScene::firstPacketDone() {
    const SystemPopups& system = systemPopups();
    if (system.hideLoadingPopup) system.hideLoadingPopup(true);
    startCloudAnimation();
    checkPortraitConditionAll();
    checkPortraitCondition(kNightPortrait, kNightPortraitValue, 0);
    // Last season's results, once per season change: judged on the rank read's answer, which a new
    // player's data still loading may not hold yet.
    DataLoadingManager::getInstance()->afterRead(DataLoadingManager::kRankContentRead, [] {
        // This may run long after firstPacketDone has returned, so the scene and its HUD are
        // fetched again rather than captured.
        GameScene* scene = GameScene::getInstance();
        GameSceneUI* shownOn = scene != nullptr ? scene->getHud() : nullptr;
        if (!UserInfo::getInstance().getShowLastSeaonContent() && shownOn != nullptr)
            shownOn->openNewPopup(kSeasonResultPopup);
    });
    // While a tutorial is on screen, the map drawing, event buttons and offline hunt reward are
    // left out here. With no HUD there is no tutorial either, and the map is drawn.
    const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    if (tutorial == nullptr || !tutorial->isVisible()) {
        drawMap();
        if (hud != nullptr) hud->checkEventButton();
        if (GameManager::GetSettingValue(E_SETTING::OFFLINE_HUNT_ONOFF) != 0.0f)
            MessageScreens::call(PacketManager::screens().sendOfflineHuntReward);
    }
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setBoolForKey(kPackageShowKey, true);
    store.flush();
    if (hud != nullptr) {
        hud->setBattleScore(false);
        hud->setVisibleHandAni(true);
    }
    const std::string token = ZubNative::GetUserPushToken();
    // Sent only for a real token: an empty one and the "not_registered" marker are both held back.
    if (!token.empty() && token != kPushNotRegistered) PacketManager::Timers::updateUserPushToken({});
    if (hud != nullptr) monthly_card_picks::openOpenPicks(*hud);
    UserInfo& user = UserInfo::getInstance();
    user.clearTribeTowerSlot();
    user.clearTribeTowerDiedList();
    user.clearTribeTowerMaxFloor();
}
