#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "attendance_generated.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/world/info_world_map.h"
#include "event_generated.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_pass.h"
#include "pass_generated.h"
#include "platform/io/user_default.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/top_event_button.h"
#include "screen_walk_fixture.h"
#include "screen_walk_setups.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/zub_sprite_button.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The reads that tell the passes and the returning player, as their messages name them.
constexpr const char* kEventPassPath = "/v1/user/event/readEventPass";
constexpr const char* kSeasonPassPath = "/v0/user/seasonPass/info";
constexpr const char* kCreaturePassPath = "/v0/user/zuvuvorPass/info";
constexpr const char* kAttendInfoPath = "/v3/user/resource/readAttendanceInfo";
constexpr const char* kReturnAttendPath = "/v0/user/event/countUpAttendanceReturn";

// The event pass and the premium pass run as events of their own kinds.
constexpr int kEventPassKind = 36;
constexpr int kPremiumPassKind = 56;
// The season pass of the jumping kind, whose offer is its own, and the creature pass.
constexpr std::uint8_t kSeasonPassKind = 2;
constexpr std::uint8_t kCreaturePassKind = 5;
// The pass rows the world adds, one pass index per pass.
constexpr int kEventPassIdx = 9036;
constexpr int kPremiumPassIdx = 9056;
constexpr int kSeasonPassIdx = 9002;
constexpr int kCreaturePassIdx = 9005;
constexpr int kPassIndexes[] = {kEventPassIdx, kPremiumPassIdx, kSeasonPassIdx, kCreaturePassIdx};
constexpr int kLevels = 3;
constexpr int kLevelTarget = 10;
// The first level of each pass is done and unclaimed, the second under way: its mission is the
// day's attendance, whose shortcut opens the player's attendance.
constexpr int kAttendanceMission = 1028;
constexpr int kGoldReward = 1;
constexpr std::uint32_t kDay = 86400;
// Checked in and counted now, on the second of the returning player's seven days.
constexpr std::int32_t kCounted = 127;
constexpr std::int32_t kReturnDay = 2;

// A hunting field of the world map the team has walked into before, away from the sample world's
// tiles, where the team stands in this world.
constexpr int kFieldX = 16;
constexpr int kFieldY = 12;
constexpr int kHuntingField = 1;
constexpr int kFieldEnteredTile = 1;
constexpr int kFieldWalkDirection = 4;

// The buttons under the minimap the passes show, pressed as the player presses them.
constexpr TopEventButton::TYPE kPassButtons[] = {TopEventButton::TYPE_EVENT_PASS, TopEventButton::TYPE_EVENT_PASS_2,
                                                 TopEventButton::TYPE_SEASON_PASS, TopEventButton::TYPE_ZUVUVOR_PASS};

// The day's first-opening marks the pass screens leave, so that each case starts with the offers
// unseen.
std::vector<std::string> offerMarks() {
    return {"2_pass_no_show", "5_pass_no_show", "56_premium_pass_event_no_show",
            std::to_string(UserInfo::getInstance().getUserIdx()) + "_pass_buy_no_show"};
}

flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_passMissionInfo>>> levelsUnderWay(
    flatbuffers::FlatBufferBuilder& fbb) {
    std::vector<flatbuffers::Offset<proto::proto_passMissionInfo>> missions;
    for (int order = 1; order <= kLevels; ++order)
        missions.push_back(proto::Createproto_passMissionInfo(fbb, order, order == 1 ? kLevelTarget : 0, false, false));
    return fbb.CreateVector(missions);
}

std::string eventPassesRunning() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const auto eventPass = levelsUnderWay(fbb);
        const auto premiumPass = levelsUnderWay(fbb);
        const std::vector<flatbuffers::Offset<proto::proto_eventPassInfo>> passes = {
            proto::Createproto_eventPassInfo(fbb, kEventPassKind, kEventPassIdx, 1, false, false, kDay, eventPass),
            proto::Createproto_eventPassInfo(fbb, kPremiumPassKind, kPremiumPassIdx, 1, false, false, kDay, premiumPass)};
        return proto::Createproto_readEventPassReplyDirect(fbb, &passes);
    });
}

std::string seasonPassRunning(std::uint8_t kind, int passIdx) {
    return support::finishedBuffer([kind, passIdx](flatbuffers::FlatBufferBuilder& fbb) {
        const auto missions = levelsUnderWay(fbb);
        return proto::Createproto_readSeasonPassReply(fbb, kind, passIdx, 1, false, kDay, missions);
    });
}

// The event list of the event world with both event passes running.
std::string eventListWithPasses() {
    const std::string every = everyEventList();
    const auto* listed = flatbuffers::GetRoot<proto::proto_eventListReply>(every.data());
    return support::finishedBuffer([listed](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_eventInfo>> events;
        if (listed->events() != nullptr) {
            for (const proto::proto_eventInfo* event : *listed->events())
                events.push_back(proto::Createproto_eventInfo(fbb, event->outside(), event->event_index(),
                                                              event->event_type(), event->remaining_seconds()));
        }
        for (int kind : {kEventPassKind, kPremiumPassKind})
            events.push_back(proto::Createproto_eventInfo(fbb, false, kind, kind, kDay));
        return proto::Createproto_eventListReplyDirect(fbb, &events);
    });
}

std::string returningPlayer() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readAttendanceInfoReply(fbb, kCounted, false, false, false, kDay, false, true);
    });
}

std::string returnDayCounted() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_countUpEventAttendanceReply(fbb, kCounted, kReturnDay);
    });
}

void addPassLevels(int passIdx) {
    RecordList<InfoPass>& rows = GameManager::getInstance().passes().passList;
    for (int order = 1; order <= kLevels; ++order) {
        auto* row = new InfoPass();
        row->setIdx(passIdx);
        row->setOrder(order);
        row->setQuestType(kAttendanceMission);
        row->setQuestCount(kLevelTarget);
        row->setRewardType(kGoldReward);
        row->setRewardIdx(1);
        row->setRewardCount(100 * order);
        row->setPassRewardType(kGoldReward);
        row->setPassRewardIdx(1);
        row->setPassRewardCount(300 * order);
        rows.adopt(row);
    }
}

// The pass world's script on these paths; empty bytes forget it.
struct Scripted {
    const char* path;
    std::string bytes;
};

std::vector<Scripted> passWorldReplies() {
    return {{kEventListPath, eventListWithPasses()},
            {kEventPassPath, eventPassesRunning()},
            {kSeasonPassPath, seasonPassRunning(kSeasonPassKind, kSeasonPassIdx)},
            {kCreaturePassPath, seasonPassRunning(kCreaturePassKind, kCreaturePassIdx)},
            {kAttendInfoPath, returningPlayer()},
            {kReturnAttendPath, returnDayCounted()}};
}

// What the world's reads told, put back before each tap: an answer of another server state (a
// pass at an edge of its numbers, no returning player) changed it, and the next tap starts from
// the world again.
void putBackPassWorld(GameSceneUI& hud) {
    UserInfo& user = UserInfo::getInstance();
    user.setEventPassIdx(kEventPassIdx);
    user.setEventPassSeason(1);
    user.setEventPassLeftTime(kDay);
    user.setIsBuyEventPass(false);
    user.setEventPass2Idx(kPremiumPassIdx);
    user.setEventPass2Season(1);
    user.setEventPass2LeftTime(kDay);
    user.setIsBuyEventPass2(false);
    user.setIsDeluxePassEvent(false);
    user.setPassType(kSeasonPassKind);
    user.setPassIdx(kSeasonPassIdx);
    user.setPassSeason(1);
    user.setPassSeasonLeftTime(kDay);
    user.setIsBuyPass(false);
    user.setZuvuvorPassType(kCreaturePassKind);
    user.setZuvuvorPassIdx(kCreaturePassIdx);
    user.setZuvuvorPassSeason(1);
    user.setZuvuvorPassSeasonLeftTime(kDay);
    user.setIsBuyZuvuvorPass(false);
    for (InfoPass* level : GameManager::getInstance().passes().GetInfoPass().records()) {
        level->setQuestCurrent(level->getOrder() == 1 ? kLevelTarget : 0);
        level->setIsRewarded(false);
        level->setIsPassRewarded(false);
    }
    for (int kind : {kEventPassKind, kPremiumPassKind}) user.addEvent(kind, kind, false, kDay);
    if (GameScene* scene = GameScene::getInstance()) scene->setReturnUser(true);
    hud.checkEventButton();
}

}  // namespace

std::vector<Opener> passButtonOpeners() {
    std::vector<Opener> all;
    for (TopEventButton::TYPE type : kPassButtons) {
        all.push_back({"pass button " + std::to_string(type), [type]() -> platform::Node* {
                           // Outside the pass world, without its rows, it taps nothing.
                           GameSceneUI* hud = GameSceneUI::getInstance();
                           if (hud == nullptr || !GameManager::getInstance().passes().GetInfoPass(kSeasonPassIdx, 1))
                               return nullptr;
                           putBackPassWorld(*hud);
                           TopEventButton* shown = hud->getTopEventButton(type);
                           // Only a button the HUD shows takes a tap.
                           if (shown != nullptr && shown->isVisibleInTree() && shown->getButton() != nullptr)
                               press(shown->getButton());
                           return nullptr;
                       }});
    }
    return all;
}

void ScreenWalkTest::walkOnto(const InfoWorldMap& tile) {
    transport->answer(message_sweep::ReplyTransport::Mode::Generated, 1);
    GameScene::getInstance()->fieldMove(tile.getX(), tile.getY(), kFieldWalkDirection, {});
    constexpr int kMostSettles = 20;
    for (int settled = 0;
         settled < kMostSettles && GameScene::getInstance()->getCurrentFieldType() != tile.getFieldType(); ++settled)
        settle();
    settle();
    ASSERT_EQ(GameScene::getInstance()->getCurrentFieldType(), tile.getFieldType())
        << "the walk to (" << tile.getX() << ", " << tile.getY() << ") ended elsewhere";
}

void ScreenWalkTest::enterPassWorld() {
    enterEventWorld();
    inPassWorld = true;
    // Walked there as the world map's move walks it: a walk before may have left the team in town
    // or in the pub, where the HUD shows no pass buttons.
    InfoWorldMap* field = addTile(kFieldX, kFieldY, kHuntingField);
    field->setState(kFieldEnteredTile);
    // Its lap-time rewards, a gold reward on each tier, which its lap-time record lists.
    for (int tier = 1; tier <= InfoWorldMap::kLapTiers; ++tier) {
        field->setLapRewardType(tier, 1, kGoldReward);
        field->setLapRewardIdx(tier, 1, 1);
        field->setLapRewardCount(tier, 1, 100 * tier);
    }
    walkOnto(*field);
    if (HasFatalFailure()) return;
    addedPassRows = GameManager::getInstance().passes().passList.empty();
    ASSERT_TRUE(addedPassRows) << "the pass table has rows already";
    for (int passIdx : kPassIndexes) addPassLevels(passIdx);
    for (const std::string& mark : offerMarks()) platform::UserDefault::getInstance().deleteValueForKey(mark);
    for (const Scripted& reply : passWorldReplies()) transport->script(reply.path, reply.bytes);
    // The reads the main scene's first data sends, then its check of the buttons under the minimap.
    transport->answer(message_sweep::ReplyTransport::Mode::Generated, 1);
    PacketManager::Event::sendEventList({});
    settle();
    PacketManager::Attendance::readAttendInfo({});
    PacketManager::Pass::readEventPassInfo({});
    PacketManager::Pass::readPassInfo({});
    PacketManager::Pass::readZuvuvorPassInfo({});
    settle();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    hud->checkEventButton();
    for (TopEventButton::TYPE type : kPassButtons) {
        const TopEventButton* shown = hud->getTopEventButton(type);
        ASSERT_TRUE(shown != nullptr && shown->isVisibleInTree()) << "no pass button of type " << type;
    }
    ASSERT_TRUE(GameScene::getInstance()->getReturnUser()) << "the player reads as no returning player";
    closeScreens();
    transport->takePaths();
    transport->takeReached();
}

void ScreenWalkTest::leavePassWorld() {
    if (!inPassWorld) return;
    inPassWorld = false;
    for (const Scripted& reply : passWorldReplies()) transport->script(reply.path, {});
    // The event world's list again, without the passes.
    transport->script(kEventListPath, everyEventList());
    if (addedPassRows) GameManager::getInstance().passes().passList.clear();
    addedPassRows = false;
    for (const std::string& mark : offerMarks()) platform::UserDefault::getInstance().deleteValueForKey(mark);
    UserInfo& user = UserInfo::getInstance();
    PacketManager::Pass::clearEventPasses(user);
    user.setPassType(0);
    user.setPassIdx(0);
    user.setPassSeason(0);
    user.setPassSeasonLeftTime(0.0);
    user.setIsBuyPass(false);
    user.setZuvuvorPassType(0);
    user.setZuvuvorPassIdx(0);
    user.setZuvuvorPassSeason(0);
    user.setZuvuvorPassSeasonLeftTime(0.0);
    user.setIsBuyZuvuvorPass(false);
    user.setCurrentByPassType(0);
    if (GameScene* scene = GameScene::getInstance()) {
        scene->setReturnUser(false);
        scene->setReturnUserAttendIndex(0);
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->checkEventButton();
}

}  // namespace screen_walk
