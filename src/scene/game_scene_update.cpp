// The main scene's per-frame step: real-time countdowns, the gift poll, the log-out report and the
// moves the leader's directed walk starts at a field exit or an entrance.
#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_shop.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "data/world/info_npc_shop.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_log_out.h"
#include "net/messages/packet_manager_mail.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_native.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/menu/menu_layer.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/contents_timer.h"
#include "state/contents_timer_kinds.h"
#include "state/info_event.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_utils.h"

namespace {

// This and the report interval are in real seconds, because update takes the scheduler's time
// scale out before adding them up.
constexpr float kGiftPollSeconds = 600.0f;
constexpr float kLogOutReportSeconds = 300.0f;
constexpr float kDailyEventDelay = 10.0f;
constexpr int kLongestAttendDelay = 300;
constexpr int kAdvertPassShop = 4003;
constexpr int kOfflineReminder = 1001;
// Both field coordinates hold this value while the player is in the pub, where they name no place
// on the map.
constexpr int kPubCode = 1115;
constexpr int kExitTag = 1;
// The answer of getDungeonMove and getFieldMove on which checkExits goes ahead with the move; for
// another value it shows the toast instead.
constexpr int kMoveRefused = 0;
constexpr int kDirectionUp = 3;
// The legend event, whose open reward also marks the legend button.
constexpr int kLegendAlarmEvent = 58;
// A GM raid that has stages left to play keeps the event mark on.
constexpr int kLastGmRaidStage = 5;
// The arena hub redrawn at the daily reset shows the ordinary arena.
constexpr int kArenaNpc = 1;
constexpr int kMissionMenu = 4;
constexpr int kShopMenu = 5;
// The pick-up summon events, and the shop's tab of their banners.
constexpr int kFirstPickupEvent = 101;
constexpr int kLastPickupEvent = 105;
constexpr int kPickupShopTab = 3;
// The team whose bonuses count when no hero screen names another.
constexpr int kFieldTeamType = 0;
// The shop types whose countdowns the player state keeps.
constexpr std::array<int, 7> kUpdateTownShopTypes = {1, 2, 3, 4, 9, 10, 11};

// A value above 1 counts down; 1 and 0 become -1 (run out); a negative one stays.
int shopCountdown(int value) {
    // So 3 becomes 2, 2 becomes 1 and 1 becomes -1. Zero is passed over, and -1 stays until
    // something else writes a new time.
    if (value > 1) return value - 1;
    if (value >= 0) return -1;
    return value;
}

void countDownShop(InfoNpcShop& shop) {
    shop.setRefreshTime(shopCountdown(shop.getRefreshTime()));
    shop.setRefreshCoolTime(shopCountdown(shop.getRefreshCoolTime()));
}

// Whether the leader, in field coordinates, stands inside the node's box.
bool leaderInside(const Character& leader, const platform::Node* area) {
    // Either node may be out of the tree, and without a parent there is no space to convert
    // through; that counts as not inside.
    if (area == nullptr || area->getParent() == nullptr || leader.getParent() == nullptr) return false;
    const platform::Vec2 world = leader.getParent()->convertToWorldSpace(leader.getPosition());
    // The bounding box is in the space of the area's parent, so the leader's point is brought
    // there through world space. Visibility is not looked at here; callers that care about it test
    // it themselves.
    return area->getBoundingBox().containsPoint(area->getParent()->convertToNodeSpace(world));
}

// The content lock and the HUD slot of one entrance of an entry field.
struct EntranceRow {
    int fieldType;
    // Chooses entranceTouchB over entranceTouchA as the area the leader must stand in.
    bool touchB;
    int lock;  // 0: none
    // The name given to openNewPopup or to getPrebuilt, depending on fresh.
    const char* popup;
    // A new popup pushed on the HUD's list, rather than the HUD's own one shown.
    bool fresh;
};

constexpr int kTowerEntranceField = 7;

// Searched from the top, and the first row whose type and area both fit wins. Field type 10 has
// two rows, one for each touch area; the other types have one.
constexpr EntranceRow kEntranceRows[] = {
    {3, false, 3, "DungeonJoinPopup", false},       {7, false, 5, "DungeonTowerPopup", false},
    {13, false, 10, "DungeonDefensePopup", false},  {15, false, 9, "DungeonLabPopup", true},
    {19, false, 11, "DungeonMonParkPopup", true},   {21, false, 92, "DungeonZuvuvorPopup", true},
    {103, false, 0, "GmRaidPopup", true},           {116, false, 94, "DungeonTribeTowerPopup", true},
    {10, false, 8, "DungeonCarrotPopup", false},    {10, true, 7, "DungeonEggPopup", false},
};

// Null until a hook is set; costumeTakenOff then falls back to the field team.
GameScene::CostumeTakeOffRedraw costumeTakeOffRedraw = nullptr;

}  // namespace

// Returns the hook that was set before, so a caller can put it back later. Passing null goes back
// to the field team.
GameScene::CostumeTakeOffRedraw GameScene::SetCostumeTakeOffRedraw(CostumeTakeOffRedraw redraw) {
    return std::exchange(costumeTakeOffRedraw, redraw);
}

void GameScene::ListUpdateHooks(HookSlots& into) {
    addHookSlot(into, "GameScene", "costumeTakeOffRedraw", costumeTakeOffRedraw);
}

// A frame moves the field first, then the real-time counters, then tests where the leader stands.
// The order counts, because the exits and entrances are tested against positions after this
// frame's movement.
void GameScene::update(float dt) {
    moveField(dt);
    const float timeScale = platform::Director::getInstance()->getScheduler()->getTimeScale();
    // The scheduler hands over scaled time, so dividing gives real seconds: at double speed a dt
    // of 0.032 counts as 0.016. A scale of zero cannot be divided by, so dt is then taken as it
    // is.
    const float real = timeScale > 0.0f ? dt / timeScale : dt;
    buffTimerAccum += real;
    if (buffTimerAccum >= 1.0f) {
        // Subtracting keeps the fraction: 1.02 leaves 0.02 for the next second. One second is
        // taken per frame, so after a stall of three seconds the backlog is worked off over the
        // following frames.
        buffTimerAccum -= 1.0f;
        checkBuffTimer();
    }
    // The buff times above run without a scene or HUD instance. Below this point both exist, which
    // drawEventAlarm relies on when it uses the HUD untested.
    if (GameScene::getInstance() == nullptr || GameSceneUI::getInstance() == nullptr) return;
    contentTimerAccum += real;
    if (contentTimerAccum >= 1.0f) {
        contentTimerAccum -= 1.0f;
        checkTimer();
    }
    giftPollAccum += real;
    if (giftPollAccum >= kGiftPollSeconds) {
        // Set to zero rather than reduced, so a long stall leads to a single read and not to
        // several in a row.
        giftPollAccum = 0.0f;
        PacketManager::Mail::readNewGift({});
    }
    setGuildTimeOut(getGuildTimeOut() + real);
    if (getGuildTimeOut() >= kLogOutReportSeconds) {
        setGuildTimeOut(0.0f);
        sendGuildTimeOut();
    }
    checkField();
    if (getLeaderCharacter() == nullptr && getOfficeLeader() == nullptr) setLeaderCharacter(nullptr);
    // Read after the call above, so a leader set by it is already used in this frame.
    Character* leader = getLeaderCharacter();
    // A move already in progress blocks the tests, so a leader still standing on an exit does not
    // start a second one.
    if (leader != nullptr && !getMoveProcessing() && leader->getState() == Character::STATE_FOLLOW) {
        // Exits go first, and touching one ends the frame. The two answers have opposite senses:
        // true from checkExits and false from checkEntrances both mean stop, and both leave out
        // the event mark below.
        if (checkExits(*leader) || !checkEntrances(*leader)) return;
    }
    drawEventAlarm();
}

// An open event reward settles the mark at once. Without one it depends on the GM raid or, while
// getNewBee holds, on the attendance alarm, and here it can also be switched off.
void GameScene::drawEventAlarm() {
    GameSceneUI* ui = GameSceneUI::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    if (user.isEventReward()) {
        ui->setEventAlarm(true);
        if (user.isEventReward(kLegendAlarmEvent) && ui->getPopup("LegendQuestPopup") == nullptr)
            ui->setVisibleLegendLeeAlarm(true);
        return;
    }
    // A raid day of 0 means no raid to wait for. With a day set, stage 5 still lights the mark and
    // stage 6 no longer does.
    const bool raidWaits = user.getGMRaidDay() != 0 && user.getGMRaidStage() <= kLastGmRaidStage;
    ui->setEventAlarm(raidWaits || (getNewBee() && ui->getAttendAlarm()));
}

// Returns true as soon as the leader stands on an active exit, whether the move starts or is
// turned down, so the caller stops in both cases. The marker's index in exitMarkers is also the
// direction.
bool GameScene::checkExits(const Character& leader) {
    int direction = -1;
    for (int i = 0; i < static_cast<int>(exitMarkers.size()); ++i) {
        const platform::Node* marker = exitMarkers[static_cast<std::size_t>(i)];
        // A marker has to be visible and carry the exit tag. The first one that fits ends the
        // search, so overlapping markers resolve to the lower direction.
        if (!marker->isVisible() || marker->getTag() != kExitTag || !leaderInside(leader, marker)) continue;
        direction = i;
        break;
    }
    if (direction < 0) return false;
    UserInfo& user = UserInfo::getInstance();
    const auto refused = [] { MessageScreens::call(PacketManager::screens().toast, Language::Lang("common_1674")); };
    // Dungeons, including the pub dungeon's floors, move by rooms of their own and must be
    // recognised before the pub and the open field.
    if (user.fieldDungeonIdx > 0 || user.getPubDungeonFloorNum() != 0) {
        // The comma shows the toast and then yields true, so a refusal ends the frame just as a
        // move does.
        if (getDungeonMove(direction) != kMoveRefused) return refused(), true;
        dungeonMove(direction);
        return true;
    }
    if (user.fieldX == kPubCode && user.fieldY == kPubCode) {
        // From the pub, whichever exit was touched leads back to the stored return position; -1
        // stands where a direction would otherwise go.
        fieldMove(user.pubReturnPosX, user.pubReturnPosY, -1, {});
        return true;
    }
    if (getFieldMove(direction) != kMoveRefused) return refused(), true;
    fieldMove(direction);
    return true;
}

// False has one meaning here: the entrance was found, but its content lock is closed. Finding
// nothing, opening a popup and leaving through the portal all return true.
bool GameScene::checkEntrances(const Character& leader) {
    const int fieldType = getCurrentFieldType();
    if (isEntryField(fieldType)) {
        // Being inside the area is not enough. The leader must be walking up, so crossing an
        // entrance sideways opens nothing.
        if (leader.getMoveDirection() != kDirectionUp) return true;
        const EntranceRow* row = nullptr;
        for (const EntranceRow& candidate : kEntranceRows) {
            if (candidate.fieldType != fieldType) continue;
            // The area may be null in a given field; leaderInside then answers false and the row
            // is passed over.
            const platform::Node* area = candidate.touchB ? entranceTouchB : entranceTouchA;
            if (!leaderInside(leader, area)) continue;
            row = &candidate;
            break;
        }
        if (row == nullptr) return true;
        // Lock 0 means the entrance has none, so neither the lookup nor the check is done for it.
        const InfoContentLock* lock =
            row->lock == 0 ? nullptr : GameManager::getInstance().guide().GetInfoContentLock(row->lock);
        if (row->lock != 0 && !ContentLocks::CheckContentLock(lock)) {
            MessageScreens::call(PacketManager::screens().toast, GameManager::GetContentLockMsg(lock));
            return false;
        }
        GameSceneUI* ui = GameSceneUI::getInstance();
        // Ends the joystick's touch as a lifted finger would, so that the leader does not keep
        // walking behind the popup.
        if (ZubNode::ZubJoystick* pad = ui->getJoystick()) pad->onTouchEnded(nullptr, nullptr);
        if (row->fresh) {
            ui->openNewPopup(row->popup);
            return true;
        }
        // The tower opens on its level panel, after its own read.
        if (row->fieldType == kTowerEntranceField) {
            MessageScreens::call(PacketManager::screens().towerPopup, true, true);
            return true;
        }
        // The cast gives null both when nothing was built under that name and when the node is not
        // a PopupBase. Either way it is logged and the frame goes on.
        auto* popup = dynamic_cast<PopupBase*>(ui->getPrebuilt(row->popup));
        if (popup == nullptr) {
            platform::Log::info(ZubUtils::format("update: no entry popup %s for field type %d", row->popup, fieldType));
            return true;
        }
        popup->showPopup();
        return true;
    }
    // Reached outside the entry fields. The portal counts only inside a dungeon, while it is
    // visible and the leader stands on it; the guide arrow is hidden before leaving.
    if (UserInfo::getInstance().fieldDungeonIdx >= 1 && portalNode != nullptr && portalNode->isVisible() &&
        leaderInside(leader, portalNode)) {
        GameSceneUI::getInstance()->showGuideArrow(false, 0.0f, platform::Vec2::ZERO);
        dungeonOutCommon();
    }
    return true;
}

// Called once for each real second gathered in update. A time stops at 0, and the HUD reads the
// same values and hides an icon once less than 1 is left.
void GameScene::checkBuffTimer() {
    UserInfo& user = UserInfo::getInstance();
    for (int buff = 1; buff <= 3; ++buff) {
        const int left = user.getBuffTime(buff);
        if (left >= 1) user.setBuffTime(buff, left - 1);
    }
}

// Takes one second off the countdowns of the game data and the player state. They rest at
// different values: shops at -1, the player's cool times below zero, events and offers at 0. The
// tests differ for that reason and cannot be merged into one.
void GameScene::checkTimer() {
    UserInfo& user = UserInfo::getInstance();
    GameManager& data = GameManager::getInstance();
    for (const InfoTown* town : data.world().GetTownInfo().records()) {
        for (InfoNpc* npc : town->getNpcs()) {
            auto* shop = dynamic_cast<InfoNpcShop*>(npc);
            // A town holds other kinds of NPC too, for which the cast gives null. A shop that has
            // not been loaded yet is left untouched.
            if (shop != nullptr && shop->getIsLoaded()) countDownShop(*shop);
        }
    }
    for (int type : kUpdateTownShopTypes) {
        if (InfoNpcShop* shop = user.getTownShop(type)) countDownShop(*shop);
    }
    bool totalRanOut = false;
    for (int type = 0; type < UserInfo::kContentsTimers; ++type) {
        ContentsTimer* timer = user.getTimer(type);
        if (timer == nullptr) continue;
        // Testing for at least 1 before the step and for 0 after it sets the flag in the very
        // second the total runs out and not in the seconds that follow.
        if (timer->getTotalTime() >= 1) {
            user.subTotalTimer(type, 1);
            if (timer->getTotalTime() == 0) totalRanOut = true;
        }
        // A negative cool time is at rest. One of 1 drops to 0 here and falls through to the reset
        // below in the same second.
        if (timer->getCoolTime() < 0) continue;
        user.subCoolTimer(type, 1);
        if (timer->getCoolTime() > 0) continue;
        // Cleared before dailyReset is called; the other way round, a timer value written during
        // that call would be wiped.
        user.setTimer(type, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);
        if (type == contents_timer::kDailyResetTimer) dailyReset();
    }
    // A single read covers all the totals that ran out in this second, which is why the loop only
    // sets a flag.
    if (totalRanOut) PacketManager::Timers::readAllAdsTime({});
    // Copies the list but not the events. A change to the player's list while pickupEnded runs
    // cannot upset the loop, and the decrement still reaches the real records.
    const std::vector<InfoEvent*> events = user.getEvent();
    for (InfoEvent* event : events) {
        // Zero is the resting value, so pickupEnded is called once, on the step from 1 to 0.
        if (event->eventTime == 0) continue;
        --event->eventTime;
        if (event->eventTime == 0 && event->type >= kFirstPickupEvent && event->type <= kLastPickupEvent)
            pickupEnded();
    }
    if (InfoGuild* guild = user.getGuildInfo()) {
        if (guild->getGuildJoinTime() >= 1) guild->setGuildJoinTime(guild->getGuildJoinTime() - 1);
        if (guild->getGuildMemoTime() >= 1) guild->setGuildMemoTime(guild->getGuildMemoTime() - 1);
        if (guild->getGuildAttendTime() >= 1) guild->setGuildAttendTime(guild->getGuildAttendTime() - 1);
        if (guild->isRaidPhase()) countDownGuildRaid(*guild);
    }
    // Runs down to -1 rather than 0, since 0 still passes the test and is lowered once more.
    if (user.getRecycleTimeMoveMap() >= 0) user.setRecycleTimeMoveMap(user.getRecycleTimeMoveMap() - 1);
    bool changed = false;
    for (InfoNewTimingPackage* offer : data.packages().GetInfoNewTimingPackage().records()) {
        if (offer->getTimer() == 0) continue;
        offer->setTimer(offer->getTimer() - 1);
        changed = true;
    }
    for (InfoRubyPayBack* payBack : data.packages().GetInfoRubyPayBack().records()) {
        if (payBack->getTimer() < 1) continue;
        payBack->setTimer(payBack->getTimer() - 1);
        changed = true;
    }
    // Steps a time by one second and notes that something moved. The times are doubles, so 0.5
    // goes to -0.5 and then rests. The setter is a template parameter because each lambda passed
    // in has a type of its own.
    const auto countDown = [&changed](double value, auto set) {
        if (value <= 0.0) return;
        set(value - 1.0);
        changed = true;
    };
    countDown(user.getPassSeasonLeftTime(), [&user](double v) { user.setPassSeasonLeftTime(v); });
    countDown(user.getZuvuvorPassSeasonLeftTime(), [&user](double v) { user.setZuvuvorPassSeasonLeftTime(v); });
    countDown(user.getGMRaidLeftTime(), [&user](double v) { user.setGMRaidLeftTime(v); });
    countDown(user.getBuffSelectLeftTime(), [&user](double v) { user.setBuffSelectLeftTime(v); });
    countDown(user.getEventShopDayTime(), [&user](double v) { user.setEventShopDayTime(v); });
    countDown(user.getBingoLeftTime(), [&user](double v) { user.setBingoLeftTime(v); });
    expireTimedCostumes();
    if (user.getOvertimeAdsLeft() >= 1) {
        user.setOvertimeAdsLeft(user.getOvertimeAdsLeft() - 1);
        // The extra-work box offers its advert again once the wait is over.
        if (GameSceneUI* ui = GameSceneUI::getInstance(); ui != nullptr && ui->getExtraWorkLayer() != nullptr)
            ui->getExtraWorkLayer()->showADSButton();
    }
    if (user.getAnnivPullRemainTime() != 0) user.setAnnivPullRemainTime(user.getAnnivPullRemainTime() - 1);
    // Asked for once at the end, however many of the offers and season times moved in this second.
    if (changed) MessageScreens::call(PacketManager::screens().checkEventButton);
}

// The index is cleared first, so the shop tab and the popup are redrawn with the pick-up event
// already over. Without a HUD that is all there is to do.
void GameScene::pickupEnded() {
    UserInfo::getInstance().setPickupGachaIndex(0);
    GameSceneUI* ui = GameSceneUI::getInstance();
    if (ui == nullptr) return;
    MenuLayer* shop = ui->getMenuLayer(kShopMenu);
    // The shop is redrawn only while it is open on the banners' tab.
    if (shop != nullptr && shop->isVisible() && shop->getCurrentTab() == kPickupShopTab) shop->drawTapInfo();
    PopupBase* pickup = ui->getPopup("PickupGachaPopup");
    if (pickup != nullptr && pickup->isVisible()) pickup->showPopup();
}

// Called while the guild is in its raid phase. Both kinds of time rest at -1, so 0 is still a
// running value.
void GameScene::countDownGuildRaid(InfoGuild& guild) {
    if (guild.getRaidCoolTime() >= 0) guild.setRaidCoolTime(guild.getRaidCoolTime() - 1);
    for (InfoGuildRaidBoss* boss : GameManager::getInstance().guild().GetGuildRaidBossInfo().records()) {
        if (boss->getPlayTime() < 0) continue;
        boss->setPlayTime(boss->getPlayTime() - 1);
        // A play time of 1 becomes 0 and the boss still counts as being played; the next second
        // makes it -1 and ends that.
        if (boss->getPlayTime() < 0) boss->setPlaying(false);
    }
}

// Takes one second off each costume in the player's list, and ends those that have run out: the
// costume is marked as not owned, taken off the hero wearing it and dropped from the list.
void GameScene::expireTimedCostumes() {
    UserInfo& user = UserInfo::getInstance();
    const CharacterTables& heroes = GameManager::getInstance().characters();
    // Gathered here and erased after the loop, because erasing from the list while it is being
    // walked would invalidate the loop's iterators.
    std::vector<int> expired;
    for (int index : user.costumes) {
        InfoCostume* costume = heroes.GetCharacterCostume(index);
        if (costume == nullptr) continue;
        // A costume with 2 left goes to 1, and the next call finds that 1 and ends it, so 1 is the
        // last value a live costume holds.
        if (costume->getRemainTime() > 1) {
            costume->setRemainTime(costume->getRemainTime() - 1);
            continue;
        }
        costume->setRemainTime(0);
        costume->setIsExist(false);
        expired.push_back(index);
        InfoUnit* hero = user.getCharacter(costume->getCharacterId());
        // Only a hero who is wearing this very costume is changed. The local record is updated at
        // once; the request then reports it, and its callback redraws.
        if (hero == nullptr || hero->getCostumeIdx() != index) continue;
        hero->setCostumeIdx(0);
        PacketManager::Hero::setCostumeWearState(hero->getIdx(), 0, PacketManager::Hero::kTakeOff,
                                                 [](const char*) { costumeTakenOff(); });
    }
    std::erase_if(user.costumes, [&expired](int index) { return std::ranges::find(expired, index) != expired.end(); });
}

// Finishes the take-off: the loading popup goes away if its hook is set, then the deck's passive
// values are worked out again. The redraw hook also supplies the team type they are worked out
// for.
void GameScene::costumeTakenOff() {
    const SystemPopups& system = systemPopups();
    if (system.hideLoadingPopup) system.hideLoadingPopup(false);
    const int teamType = costumeTakeOffRedraw != nullptr ? costumeTakeOffRedraw() : kFieldTeamType;
    UserInfo::getInstance().initDeckPassiveVal(teamType, true);
}

// Called by checkTimer when the daily reset timer's cool time ends. The parts that touch the HUD
// are left out when there is none, while the quest counts, the pass and the tree count are still
// reset.
void GameScene::dailyReset() {
    GameManager& data = GameManager::getInstance();
    GameSceneUI* ui = GameSceneUI::getInstance();
    const platform::Node* arena = ui != nullptr ? ui->getPrebuilt("TownArenaPopup") : nullptr;
    if (arena != nullptr && arena->isVisible()) ui->showTownArenaPopup(ui->getTownArenaTown(), kArenaNpc);
    // Done before the mission menu is redrawn below, so an open menu shows the counts already at
    // zero.
    for (InfoQuestDaily* quest : data.quests().GetQuestDaily().records()) quest->setCount(0);
    if (MenuLayer* missions = ui != nullptr ? ui->getMenuLayer(kMissionMenu) : nullptr; missions && missions->isVisible())
        missions->drawTapInfo();
    if (ui != nullptr) {
        ui->runAction(platform::Sequence::create(
            platform::DelayTime::create(kDailyEventDelay),
            platform::CallFunc::create([] { PacketManager::Event::readDailyEvent({}); })));
        // Both ends belong to the range, so the wait is a whole number of seconds from 0 to 300. A
        // random wait keeps players whose day turns at the same moment from all asking at once.
        std::uniform_int_distribution<int> wait(0, kLongestAttendDelay);
        const float delay = static_cast<float>(wait(platform::Random::engine()));
        ui->runAction(platform::Sequence::create(platform::DelayTime::create(delay), platform::CallFunc::create([] {
            // Up to five minutes may have passed, so the HUD is looked up again. A visible
            // tutorial holds back the attendance read but not the limited packages, which are read
            // in either case.
            const GameSceneUI* hudNow = GameSceneUI::getInstance();
            const TutorialLayer* tutorial = hudNow != nullptr ? hudNow->getTutorialLayer() : nullptr;
            if (tutorial == nullptr || !tutorial->isVisible()) PacketManager::Attendance::readAttendInfo({});
            PacketManager::Offer::readLimitPackage(
                [](const char*) { MessageScreens::call(PacketManager::screens().checkEventButton); });
        })));
    }
    if (InfoShop* pass = data.shop().GetShopInfo(kAdvertPassShop)) pass->setDay(pass->getDay() - 1);
    UserInfo::getInstance().setTreeCount(1);
    // Checks the button with what is known now; the delayed package read above asks for the same
    // check again when its answer comes.
    MessageScreens::call(PacketManager::screens().checkEventButton);
}

// Besides reporting, this pushes the offline reminder forward. The old one is cancelled and a new
// one set with the full delay, so as long as that delay is longer than the time between reports,
// it does not come up during play.
void GameScene::sendGuildTimeOut() {
    PacketManager::LogOut::updateLogOutTime([](const char*) {
        if (GameManager::GetSettingValue(E_SETTING::OFFLINE_HUNT_ONOFF) == 0.0f) return;
        const int delay = GameManager::GetSettingInt(E_SETTING::OFFLINE_MAXIMUM_TIME);
        ZubNative::CancelLocalNotification(kOfflineReminder);
        // Kept in named strings so that the pointers from c_str stay valid for the whole call
        // below.
        const std::string title = Language::Lang("common_2464");
        const std::string text = Language::Lang("common_2465");
        ZubNative::SendLocalNotification(kOfflineReminder, delay, title.c_str(), text.c_str());
    });
}
