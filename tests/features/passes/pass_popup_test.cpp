// The season pass popup and its mission rows: the opening reads and the daily offer, the rows'
// states, single claims, the claim chain of receive-all, the mission skip and the go-to.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/records/info_equip.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_item.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/inventory/layer_inven.h"
#include "features/missions/mission_fixture.h"
#include "features/passes/mission_pass_item.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/pass_popup.h"
#include "features/shop/layer_shop.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager.h"
#include "pass_generated.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/ui_effect_skeleton.h"
#include "support/unanswered_replies.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"
#include "ui/popups/resource_popup.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

using mission_test::MissionTest;
namespace proto = GameWeb::Document::Protocol::Definition;

// Runs the pass popup against a scripted server. A case puts missions into the pass table, scripts
// the reply to the info read and adds the popup, which stays hidden until that reply is handled.
// After that it works on the popup or on a row and checks the requests sent, the flags on the
// mission records, the alerts and toasts, and the loading cover. Table, user, settings and daily
// marks are shared by the whole process, so the cases clear them between rounds. Index 4 ties
// missions, user and replies together; a mismatch would leave the popup without rows.
constexpr int kSeasonIdx = 4;
// Differs from the index on purpose: a request that mixed up the season and the pass index would
// show in its body.
constexpr int kSeasonNo = 6;
// Ends in the user's index, 123, as the other reads of that user do in this file.
constexpr const char* kSeasonInfo = "http://game.test/v0/user/seasonPass/info/123";
constexpr const char* kSeasonReward = "http://game.test/v1/user/seasonPass/reward";
constexpr const char* kSeasonSkip = "http://game.test/v0/user/seasonPass/skip";

// One mission as a case writes it. Its place in the list is its order, counted from 0, and the
// same values feed both the local record and the server's reply.
struct Mission {
    int type;
    int target;
    int progress;
    bool rewarded;
    bool passRewarded;
    // 0 stands for a mission without a free reward, whose free cell is then hidden.
    int freeType = 1;
};

class PassPopupTest : public MissionTest {
protected:
    // Texts and clock have to be in place before the scene opens, and the daily marks gone, so
    // that a case begins as if no offer had been seen that day.
    void SetUp() override {
        MissionTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        // These keys stand for themselves, so an alert reads as title and body keys, such as
        // "common_994/common_863", and a check names the exact texts chosen.
        for (const char* key : {"common_994", "common_2033", "common_863", "common_1017", "common_611", "common_3331",
                                "common_2034", "str_dungeon_pass_shortcuts", "pass_mission_skip_1",
                                "pass_mission_skip_2", "pass_mission_skip_error"})
            texts[key] = key;
        texts["common_1004"] = "error %d";
        texts["common_458"] = "ends in %s";
        // The three title shapes take different arguments: minutes, a pair of numbers for the
        // quest, or the plain target. addMissions picks the key that fits the mission's type.
        texts["mission_minutes"] = "Play %d minutes";
        texts["mission_quest"] = "Clear %d-%d";
        texts["mission_plain"] = "Do %d";
        texts["pass_mission_skip_3"] = "skip %s";
        Language::SetTextTable(0, texts);
        // 2024-03-05 12:00 UTC; the tests run in UTC.
        platform::WallClock::setTimeSource([] { return std::chrono::system_clock::from_time_t(1709640000); });
        for (int kind = 0; kind <= 3; ++kind)
            platform::UserDefault::getInstance().deleteValueForKey(std::to_string(kind) + "_pass_no_show");
        openScene();
    }
    // Puts the shared user, setting and field state back before the base fixture takes the scene
    // down.
    void TearDown() override {
        platform::WallClock::setTimeSource({});
        UserInfo& user = UserInfo::getInstance();
        user.setIsBuyPass(false);
        user.setPassIdx(0);
        user.setPassType(0);
        user.setPassSeason(0);
        user.setPassSeasonLeftTime(0.0);
        user.setCurrentByPassType(0);
        user.setGoods(2, 0);
        user.fieldDungeonIdx = 0;
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
        user.clearDeckInfos();
        user.initDeckInfosIdx();
        // There may be no battle at this point, hence the check; kills left in the list would be
        // reported by the next popup that opens.
        if (Battle* battle = Battle::getInstance()) battle->killList.clear();
        MissionTest::TearDown();
    }
    // The pass's missions in order, each with rewards of gold (free) and gems (pass).
    static void addMissions(const std::vector<Mission>& missions) {
        for (std::size_t order = 0; order < missions.size(); ++order) {
            auto* mission = new InfoPass();
            // All the missions share one pass index and differ by order alone, and a record is
            // looked up by this pair. Adding a second set without clearing the list would give two
            // records for one pair.
            mission->setIdx(kSeasonIdx);
            mission->setOrder(static_cast<int>(order));
            mission->setQuestType(missions[order].type);
            mission->setQuestCount(missions[order].target);
            mission->setRewardType(missions[order].freeType);
            mission->setRewardIdx(1);
            mission->setRewardCount(100);
            // Type and index of the pass reward differ from the free one, so the two sides of a
            // row can be told apart.
            mission->setPassRewardType(1);
            mission->setPassRewardIdx(2);
            mission->setPassRewardCount(5);
            mission->setQuestTitle(missions[order].type == MissionPassItem::kMinutesMission ? "mission_minutes"
                                   : missions[order].type == MissionPassItem::kMainQuestMission ? "mission_quest"
                                                                                               : "mission_plain");
            GameManager::getInstance().passes().passList.adopt(mission);
        }
    }
    // Builds the info reply from the same list that fills the records. The default of 90061
    // seconds is one day, one hour, one minute and one second.
    static std::string infoBody(int kind, bool bought, const std::vector<Mission>& missions, unsigned left = 90061) {
        return support::finishedBuffer([&](auto& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_passMissionInfo>> list;
            // FlatBuffers does not allow one table to be started inside another, so the mission
            // tables are all finished before the reply that refers to them is created.
            for (std::size_t i = 0; i < missions.size(); ++i)
                list.push_back(proto::Createproto_passMissionInfo(fbb, static_cast<int>(i), missions[i].progress,
                                                                  missions[i].rewarded, missions[i].passRewarded));
            return proto::Createproto_readSeasonPassReplyDirect(fbb, static_cast<std::uint8_t>(kind), kSeasonIdx,
                                                                kSeasonNo, bought, left, &list);
        });
    }
    void answerInfo(int kind, bool bought, const std::vector<Mission>& missions, unsigned left = 90061) {
        transport->script(kSeasonInfo, {200, infoBody(kind, bought, missions, left), ""});
    }
    // 127 is the result the popup takes as success; the cases use 5 for a refusal.
    void answerReward(int result) {
        transport->script(kSeasonReward, {200, support::finishedBuffer([&](auto& fbb) {
                                              return proto::Createproto_rewardSeasonPassReply(fbb, result);
                                          }),
                                          ""});
    }
    // The pass of that kind with those missions, as the last read left it.
    void setPass(int kind, bool bought, const std::vector<Mission>& missions) {
        // The records must exist before the loop below, which finds each by index and order and
        // writes to it without a null check.
        addMissions(missions);
        UserInfo& user = UserInfo::getInstance();
        user.setPassType(static_cast<std::uint8_t>(kind));
        user.setPassIdx(kSeasonIdx);
        user.setPassSeason(kSeasonNo);
        user.setIsBuyPass(bought);
        for (std::size_t i = 0; i < missions.size(); ++i) {
            InfoPass* mission = GameManager::getInstance().passes().GetInfoPass(kSeasonIdx, static_cast<int>(i));
            mission->setQuestCurrent(missions[i].progress);
            mission->setIsRewarded(missions[i].rewarded);
            mission->setIsPassRewarded(missions[i].passRewarded);
        }
        // The scripted reply repeats the state just set, so the read made on opening confirms it
        // and does not overwrite it with something else.
        answerInfo(kind, bought, missions);
    }
    std::vector<platform::HttpTransfer> sentTo(const std::string& prefix) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent()) {
            // Searching backwards from position 0 can match only at the start of the address, so
            // this is a prefix test; a query string behind the path does not matter.
            if (transfer.url.rfind(prefix, 0) == 0) found.push_back(transfer);
        }
        return found;
    }
    // Counts listed offers whether shown or hidden, by the type asked for.
    template <class Offer>
    static int offersListed() {
        int n = 0;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) n += dynamic_cast<Offer*>(popup) ? 1 : 0;
        return n;
    }
    static void closeOffers() {
        // Works on a copy of the list, because hiding a popup takes it off the HUD's list and
        // would upset a loop running over that list.
        for (PopupBase* popup : std::vector<PopupBase*>(GameSceneUI::getInstance()->popupList.begin(),
                                                         GameSceneUI::getInstance()->popupList.end()))
            if (dynamic_cast<PassBuyPopup*>(popup) != nullptr) popup->hidePopup();
    }
    // Opens the pass popup as the HUD's pass button does and waits for its first drawing.
    PassPopup* openPass(int kind) {
        PassPopup* popup = PassPopup::create(kind);
        // Adding the popup starts the opening read. The reply is handled only when the main thread
        // is pumped, so the popup has to be hidden on the next line and visible after the pump.
        GameSceneUI::getInstance()->addPopup(popup, true);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
        return popup;
    }
    // The pass opened on a day its offer was already seen, so no offer covers it.
    PassPopup* openSeenPass(int kind, bool bought, const std::vector<Mission>& missions) {
        setPass(kind, bought, missions);
        // The mark is kept by kind and holds the date of the fixed clock without leading zeros.
        // Written any other way it would not match the day, and the offer would open over the
        // pass.
        platform::UserDefault::getInstance().setStringForKey(std::to_string(kind) + "_pass_no_show",
                                                             "2024_3_5_pass_no_show");
        return openPass(kind);
    }
    // Reduces the sent claims to pairs of mission order and pass flag, in the order sent, so a
    // whole chain compares in one line: {1, false} is the free reward of mission 1.
    static std::vector<std::pair<unsigned, bool>> claimsOf(const std::vector<platform::HttpTransfer>& sent) {
        std::vector<std::pair<unsigned, bool>> claims;
        for (const platform::HttpTransfer& transfer : sent) {
            // Reads the body in place as a claim, so the list passed in must hold nothing but
            // transfers to the reward path.
            const auto* body = flatbuffers::GetRoot<proto::proto_rewardSeasonPass_v1>(transfer.body.data());
            claims.emplace_back(body->mission_order(), body->pass_reward());
        }
        return claims;
    }
};

// Without the pass, opening sends two reports and then the read; the reply shows the popup, opens
// the offer and stores the day. The later openings change one condition at a time: first the day
// is already marked, then the pass is bought with the mark removed.
TEST_F(PassPopupTest, OpeningReportsThePowerAndTheTilesReadsThePassAndOffersItOnceADay) {
    // Mission 0 is done and claimed, mission 1 is under way with 3 of 10 and mission 2 is
    // untouched, which makes mission 1 the current one that the gauge shows.
    setPass(1, false, {{1027, 10, 10, true, false}, {1027, 10, 3, false, false}, {1027, 10, 0, false, false}});
    UserInfo::getInstance().setPassSeasonLeftTime(90061.0);
    // A field team whose power the battle-power mission reports, and two kills the field has not
    // sent yet.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 2.0f);
    UserInfo::getInstance().clearDeckInfos();
    UserInfo::getInstance().setUnitSlot(0, 0, 1);
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    battle->killList = {2001, 2002};
    PassPopup* popup = openPass(1);
    // Keeps the order of the three requests that belong to the opening and passes over anything
    // else that was sent.
    std::vector<std::string> order;
    for (const platform::HttpTransfer& transfer : sent()) {
        for (const char* path : {"/v2/user/hero/updateUserHeroBattlePower", "/v2/user/tile/acquireTileRewardList",
                                 "/v0/user/seasonPass/info/123"})
            if (transfer.url.find(path) != std::string::npos) order.emplace_back(path);
    }
    // The read is sent before the popup shows (openPass checks it hidden until the reply). What
    // goes out after it (a report the field retries) is no part of the opening.
    const auto read = std::find(order.begin(), order.end(), "/v0/user/seasonPass/info/123");
    ASSERT_NE(read, order.end());
    // Cuts the list right behind the read; the two reports in front of it still have to match
    // exactly, a repeated one included.
    order.erase(read + 1, order.end());
    // Both reports have to go out ahead of the read. A read sent first could bring back progress
    // from before the power and the kills were known.
    EXPECT_EQ(order, (std::vector<std::string>{"/v2/user/hero/updateUserHeroBattlePower",
                                               "/v2/user/tile/acquireTileRewardList",
                                               "/v0/user/seasonPass/info/123"}));
    EXPECT_TRUE(battle->killList.empty());
    ASSERT_EQ(popup->getRows().size(), 3u);
    EXPECT_EQ(popup->getSkipButton(), nullptr);
    // Without a skip button two buttons of 200 share the 700 wide bar: its middle is 350, and 245
    // and 455 lie 105 to either side, leaving a gap of 10 between them.
    for (const auto& [button, x] : {std::pair{popup->getOfferButton(), 245.0f}, std::pair{popup->getReceiveAllButton(), 455.0f}}) {
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->getContentSize().width, 200.0f);
        EXPECT_FLOAT_EQ(button->getPositionX(), x);
    }
    EXPECT_FLOAT_EQ(popup->getBottomBar()->getContentSize().width, 700.0f);
    EXPECT_EQ(popup->getGaugeLabel()->getString(), "3/10");
    // The gauge follows the current mission's own progress, 3 / 10 = 0.3, and not the share of
    // missions done.
    EXPECT_FLOAT_EQ(popup->getGaugeBar()->getScaleX(), 0.3f);
    EXPECT_EQ(popup->getTimeLabel()->getString(),
              "ends in " + ZubUtils::convertNumberToTime(90061.0, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES));
    EXPECT_EQ(offersListed<PassBuyPopup>(), 1);
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("1_pass_no_show"), "2024_3_5_pass_no_show");
    // The badge marks an offer that can still be taken; the bought pass further down has none.
    ASSERT_NE(popup->getOfferBadge(), nullptr);
    EXPECT_TRUE(popup->getOfferButton()->isEnabled());

    // The offer has to go before the pass is opened again, or the count of 0 below would still
    // find this one.
    closeOffers();
    popup->hidePopup();
    PassPopup* again = openPass(1);
    EXPECT_EQ(offersListed<PassBuyPopup>(), 0);
    again->hidePopup();

    // Bought: no offer, no badge, and nothing to buy.
    platform::UserDefault::getInstance().deleteValueForKey("1_pass_no_show");
    // The user and the scripted reply have to agree that the pass is bought, since the opening
    // read delivers the flag anew. With the daily mark deleted above, only the purchase can be
    // what holds the offer back.
    UserInfo::getInstance().setIsBuyPass(true);
    answerInfo(1, true, {{1027, 10, 10, true, false}, {1027, 10, 3, false, false}, {1027, 10, 0, false, false}});
    PassPopup* bought = openPass(1);
    EXPECT_EQ(offersListed<PassBuyPopup>(), 0);
    EXPECT_FALSE(bought->getOfferButton()->isEnabled());
    EXPECT_EQ(bought->getOfferBadge(), nullptr);
}

// Three rows cover the three places a row can have: behind the current mission, on it and ahead of
// it. Their types cover the plain count, the main quest and the time counted in seconds.
TEST_F(PassPopupTest, MissionRowsShowTheirTextProgressAndPlaceAgainstTheCurrentMission) {
    // One past the target of 40 in the second mission, so that mission counts as done although its
    // own progress is 0.
    UserInfo::getInstance().mainQuestIdx = 41;
    // Quest 40 carries the numbers 3 and 7, which the title of the second row shows as "Clear
    // 3-7".
    auto* quest = addQuest(40, 3, 7);
    (void)quest;
    setPass(2, false, {{1, 10, 10, true, false, 0}, {1006, 40, 0, false, false}, {1022, 600, 0, false, false}});
    platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
    PassPopup* popup = openPass(2);
    ASSERT_EQ(popup->getRows().size(), 3u);
    MissionPassItem* first = popup->getRows()[0];
    MissionPassItem* current = popup->getRows()[1];
    MissionPassItem* future = popup->getRows()[2];
    // The first row wears a letter for the kind of pass in place of its order: J here for kind 2,
    // R for kind 3 in a later case.
    EXPECT_EQ(first->getBadgeLabel()->getString(), "J");
    EXPECT_FALSE(first->getFreeCell()->isVisible());
    // The main-quest mission: quest 41 is past its target 40.
    EXPECT_EQ(current->getTitleLabel()->getString(), "Clear 3-7");
    // The target of a main-quest mission is the index of a quest and not an amount, so the row
    // counts 1 of 1 and never shows 40.
    EXPECT_EQ(current->getCountLabel()->getString(), "1/1");
    EXPECT_FLOAT_EQ(current->getGauge()->getPercentage(), 100.0f);
    EXPECT_TRUE(current->getHighlight()->isVisible());
    EXPECT_EQ(current->getBadgeLabel()->getColor(), platform::Color3B(172, 244, 88));
    EXPECT_FALSE(current->getFreeDim()->isVisible());
    // Counted in seconds, shown in minutes.
    EXPECT_EQ(future->getTitleLabel()->getString(), "Play 10 minutes");
    EXPECT_TRUE(future->getFreeDim()->isVisible());
    EXPECT_FALSE(future->getHighlight()->isVisible());
    EXPECT_FALSE(future->getGoButton()->isVisible());
    EXPECT_EQ(future->getBadgeLabel()->getColor(), platform::Color3B(247, 245, 235));
    // The mission list's last complete row, 1, has its top at the list's middle.
    const platform::ScrollView* list = popup->getList();
    // Rows are stacked from the top of the container, so the top of row 1 lies one row height
    // below the container's height.
    const float rowTop = list->getContainer()->getContentSize().height - MissionPassItem::kHeight;
    // The middle of the view minus the row's top is the offset that brings that top to the middle.
    // The clamp keeps it within the scroll range, from the lowest offset up to 0, which a list
    // this short would otherwise leave.
    const float wanted = std::clamp(list->getViewSize().height / 2.0f - rowTop, list->getMinContainerOffset().y, 0.0f);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, wanted);
    // Kind 2 skips; the last mission is open, so the bar holds three buttons.
    ASSERT_NE(popup->getSkipButton(), nullptr);
    EXPECT_TRUE(popup->getSkipButton()->isVisible());
}

// A complete row's gauge shines from its left edge across its width; the count reads light on
// the dark gauge.
TEST_F(PassPopupTest, ACompleteRowsGaugeShinesFromItsLeftEdge) {
    // The picture gives the gauge's back a real height, so that the check for half of it can tell
    // the middle from the lower edge.
    resources.writePng("res/ui/common/common_gauge_bg_1.png", 300, 30);
    PassPopup* popup = openSeenPass(2, false, {{1, 10, 10, true, false}, {1, 10, 3, false, false}});
    ASSERT_EQ(popup->getRows().size(), 2u);
    // The shine is not reachable from the row. It hangs beside the gauge under the same parent, so
    // it is found by type among that parent's children.
    const auto shineOf = [](const MissionPassItem* row) -> const GaugeEffect* {
        for (const platform::Node* child : row->getGauge()->getParent()->getChildren())
            if (const auto* shine = dynamic_cast<const GaugeEffect*>(child)) return shine;
        return nullptr;
    };
    // Both rows own a shine and the unfinished one merely hides it, so its place can be checked in
    // either case.
    for (const auto& [order, shining] : {std::pair{0, true}, std::pair{1, false}}) {
        SCOPED_TRACE(order);
        const MissionPassItem* row = popup->getRows()[order];
        const GaugeEffect* shine = shineOf(row);
        ASSERT_NE(shine, nullptr);
        EXPECT_EQ(shine->isVisible(), shining);
        const platform::Size back = row->getGauge()->getParent()->getContentSize();
        EXPECT_FLOAT_EQ(shine->getPositionX(), 0.0f);
        EXPECT_FLOAT_EQ(shine->getPositionY(), back.height / 2.0f);
        EXPECT_EQ(row->getCountLabel()->getColor(), platform::Color3B(247, 245, 235));
    }
}

// The level badge is stretched to its kind's size, so the number on it keeps its own size and
// sits at the same share of the larger badge.
TEST_F(PassPopupTest, TheLevelBadgeStretchesAndItsNumberKeepsItsSize) {
    // From a picture of 40 by 30, kind 1 makes a badge of 80 by 60 with its number at 38, 36, and
    // kind 2 one of 60 by 45 with its number at 28.5, 27.
    for (const auto& [kind, factor] : {std::pair{1, 2.0f}, std::pair{2, 1.5f}}) {
        SCOPED_TRACE(kind);
        resources.writePng(ZubUtils::format("res/ui/pass/pass_icon_%d.png", kind), 40, 30);
        // Both rounds use the same pass index, so the records of the first must go before the
        // second adds its own.
        GameManager::getInstance().passes().passList.clear();
        PassPopup* popup = openSeenPass(kind, false, {{1, 10, 10, true, false}, {1, 10, 3, false, false}});
        ASSERT_EQ(popup->getRows().size(), 2u);
        const MissionPassItem* row = popup->getRows()[1];
        const platform::Scale9Sprite* badge = row->getBadge();
        // The node's scale stays at 1 while its content size grows. A scaled badge would enlarge
        // the number, its child, along with it.
        EXPECT_FLOAT_EQ(badge->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(badge->getContentSize().width, 40.0f * factor);
        EXPECT_FLOAT_EQ(badge->getContentSize().height, 30.0f * factor);
        EXPECT_FLOAT_EQ(row->getBadgeLabel()->getPositionX(), 40.0f * factor * 0.475f);
        EXPECT_FLOAT_EQ(row->getBadgeLabel()->getPositionY(), 30.0f * factor * 0.6f);
        // From the second row on the badge shows the mission's order, here 1.
        EXPECT_EQ(row->getBadgeLabel()->getString(), "1");
        popup->hidePopup();
    }
}

// Each row marks its rewards against the pass the player holds: a claimed reward its mark, an
// unclaimed reward of a complete mission its dot, a pass reward without the pass its lock. The
// first and the last row carry the milestone effects; only the current row is framed.
TEST_F(PassPopupTest, RowsMarkTheirRewardsAgainstThePassHeld) {
    // The size fixes the frame's expected stretch rect: the centre of a 40 by 30 picture is 20,
    // 15.
    resources.writePng("res/ui/common/common_icon_skill_select.png", 40, 30);
    // The effect's skeleton has to be there before the popup opens, because the milestone effects
    // counted below are built from it.
    resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
    resources.write("res/ui/effect/ui_effect.atlas", "");
    // The five marks of a row in one value, so that a mismatch in any of them fails a single
    // comparison.
    struct Marks {
        bool freeTaken, freeDot, passTaken, passDot, lock;
        bool operator==(const Marks&) const = default;
    };
    const auto marksOf = [](const MissionPassItem* row) {
        const auto dot = [](const CellItem* cell) {
            // A cell may have no alarm sprite at all, which counts as no dot, the same as a hidden
            // one.
            const platform::Sprite* alarm = cell->getParts().alarm;
            return alarm != nullptr && alarm->isVisible();
        };
        return Marks{row->getFreeClaimed()->isVisible(), dot(row->getFreeCell()), row->getPassClaimed()->isVisible(),
                     dot(row->getPassCell()), row->getLock()->isVisible()};
    };
    // The effects are known by their node name alone, so renaming that node in the row would make
    // every count here 0.
    const auto effects = [](const MissionPassItem* row) {
        int n = 0;
        for (const platform::Node* child : row->getPassPanel()->getChildren())
            n += child->getName() == "chapter_reward_effect" ? 1 : 0;
        return n;
    };
    struct Case {
        bool held;
        std::vector<Marks> rows;
    };
    // Missions and claims are the same in both cases and only the pass differs. Row 0 has its free
    // reward taken and its pass reward open: with the pass that is a dot, without it a lock and no
    // dot. Row 1 has its pass reward taken, and even this mark gives way to the lock while the
    // pass is not held.
    const Case cases[] = {
        {true, {{true, false, false, true, false}, {false, true, true, false, false}, {false, false, false, false, false},
                {false, false, false, false, false}}},
        {false, {{true, false, false, false, true}, {false, true, false, false, true}, {false, false, false, false, true},
                 {false, false, false, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        GameManager::getInstance().passes().passList.clear();
        PassPopup* popup = openSeenPass(
            3, c.held, {{1, 10, 10, true, false}, {1, 10, 10, false, true}, {1, 10, 3, false, false}, {1, 10, 0, false, false}});
        ASSERT_EQ(popup->getRows().size(), 4u);
        const std::vector<MissionPassItem*>& rows = popup->getRows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(marksOf(rows[i]), c.rows[i]);
            // Rows 0 and 3 are the first and the last of four; the two between them carry no
            // effect.
            EXPECT_EQ(effects(rows[i]), i == 0 || i == 3 ? 1 : 0);
            // Row 2, with 3 of 10, is the first mission not complete and so the current one. Row 3
            // comes after it and is the one that is dimmed.
            EXPECT_EQ(rows[i]->getHighlight()->isVisible(), i == 2);
            EXPECT_EQ(rows[i]->getFreeDim()->isVisible(), i == 3);
        }
        EXPECT_EQ(rows[0]->getBadgeLabel()->getString(), "R");
        // The frame stretches the 10 by 10 rect that starts at its picture's centre.
        const platform::Rect insets = rows[2]->getHighlight()->getCapInsets();
        EXPECT_EQ((std::pair{insets.origin.x, insets.origin.y}), (std::pair{20.0f, 15.0f}));
        EXPECT_EQ((std::pair{insets.size.width, insets.size.height}), (std::pair{10.0f, 10.0f}));
        popup->hidePopup();
    }
}

TEST_F(PassPopupTest, TheCurrentRowOffersTheGoToWhileItsMissionIsOpen) {
    // The first mission is finished so that the second, with 3 of 10, becomes the current one; the
    // go-to button belongs to the current row.
    setPass(2, false, {{1, 10, 10, true, false}, {1017, 10, 3, false, false}});
    platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
    PassPopup* popup = openPass(2);
    MissionPassItem* row = popup->getRows()[1];
    EXPECT_TRUE(row->getGoButton()->isVisible());
    EXPECT_EQ(row->getCountLabel()->getString(), "3/10");
    // 1017 has no destination: the world map opens and the pass closes.
    EXPECT_FALSE(row->isCanGoLocation());
    row->goLocation();
    // The world map is built with the HUD and kept, so it exists even when it was never opened;
    // its visibility is what shows that the go-to reached it.
    auto* worldMap = dynamic_cast<WorldMapPopup*>(GameSceneUI::getInstance()->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(worldMap, nullptr);
    EXPECT_TRUE(worldMap->isVisible());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(PassPopup::kName), nullptr);
}

// The go-to of every destination, pressed on the current row: what it opened (the popups it listed
// or showed, the tab, the world map's field and mark, where the team set out for), what it sent,
// each request as often as it went out, its toast and whether the pass popup stayed. Every read
// gets a reply it cannot use, so none is sent twice by the transport's own retries.
// A field of the world map, and none: the team stayed, the map selects no field.
using Field = std::pair<int, int>;
// No case uses a negative coordinate, so this pair cannot be mistaken for a real field.
constexpr Field kStay{-1, -1};

// Each round makes a mission of the case's kind the current one, taps its go-to button and
// compares everything that changed with the case's row in the table. The rounds share one scene,
// so what a go-to leaves behind is settled and undone before the next. A new destination needs a
// row in the table and, if it leaves new state behind, a reset at the end of the loop.
TEST_F(PassPopupTest, EveryGoToOpensItsPlaceAndSendsItsOwnReadOnce) {
    // The team starts on a field that no destination uses, so any other position afterwards was
    // set by the go-to.
    constexpr Field kHome{2, 2};
    // Written without the host, in the form to which the sent addresses are cut before they are
    // compared.
    constexpr const char* kPassRead = "v0/user/seasonPass/info/123";
    // The tab that ended up open and its sub-tab. NONE with 0 stands for no tab, which is also
    // what the round starts from when it looks.
    struct Tab {
        E_MENU menu = E_MENU::NONE;
        int tab = 0;
        bool operator==(const Tab&) const = default;
    };
    // What a go-to should bring about. The defaults all mean that nothing happened, so a row of
    // the table names only what its destination does, and an effect it leaves out makes the round
    // fail.
    struct Case {
        const char* name;
        int kind;
        // Runs twice in a round, before the popup opens and again just before the tap, so it has
        // to give the same state when repeated.
        std::function<void()> arrange = [] {};
        std::vector<std::string> opened = {};
        Tab tab = {};
        // The field the team should stand on afterwards; kStay when it should not have moved.
        Field moved = kStay;
        // The field the world map should have selected. Left at kStay, the selection is not
        // checked at all.
        Field tile = kStay;
        // The size of monster marked on the map, 0 for none. It is compared whenever the map is
        // visible.
        int mark = 0;
        // Besides the pass's own read when it closes.
        std::vector<std::string> sent = {};
        std::string toast = "";
        // A go-to that is turned down leaves the pass open. If the pass closes instead, its own
        // read is added to the requests expected.
        bool passStays = false;
    };
    // With a dungeon set as the team's place, several go-tos answer with a toast in place of
    // moving it.
    const auto inDungeon = [] { UserInfo::getInstance().fieldDungeonIdx = 5; };
    // The scene and the map keep pointing at fields they were on: a field stays for the whole test
    // and only its state changes.
    const auto field = [](int x, int y, int state) {
        WorldTables& world = GameManager::getInstance().world();
        InfoWorldMap* tile = world.GetWorldMapInfo(x, y);
        // A record is created only on the first call for a field and is adopted by the map; later
        // calls find it under its position key and change its state alone.
        if (tile == nullptr) {
            tile = new InfoWorldMap();
            tile->setX(x);
            tile->setY(y);
            world.worldMap.adopt(WorldTables::positionKey(x, y), tile);
        }
        tile->setState(state);
    };
    // Gives back a function instead of setting the value at once, since the table is built long
    // before its rounds run. A status of 1 leads to the rank arena, 0 and 0.5 to the new arena.
    const auto arenaStatus = [](float status) {
        return [status] { GameManager::SetSettingValue(E_SETTING::ARENA_CONTENT_STATUS, status); };
    };
    // At most one of the two flags is set in the table: newcomers and returning players have their
    // own count-up request, and everyone else the plain attendance read.
    const auto attendee = [](bool newcomer, bool returning) {
        return [newcomer, returning] {
            GameScene::getInstance()->setNewBee(newcomer);
            GameScene::getInstance()->setReturnUser(returning);
        };
    };
    // The toast of a closed lock carries its number: lock 16 gives "level 916" and lock 18 "level
    // 918". An uncleared field is not walked to but selected on the world map, as in the egg
    // dungeon's two rows: state 1 selects 31, 22 and state 2 sends the team there.
    const std::vector<Case> cases = {
        {.name = "integrated shop", .kind = 2, .opened = {"TownIntergrateShopPopup"}, .sent = {"v2/npc/readShop"}},
        {.name = "integrated shop of 1021", .kind = 1021, .opened = {"TownIntergrateShopPopup"}, .sent = {"v2/npc/readShop"}},
        {.name = "world dungeon behind lock 3", .kind = 3, .arrange = [=] { setLock(3, false); field(33, 20, 1); },
         .opened = {"WorldMapPopup"}, .tile = {33, 20}},
        {.name = "world dungeon", .kind = 3, .arrange = [] { setLock(3, true); }, .moved = {40, 30}, .sent = {"v0/user/dungeonInfo/123/110"}},
        {.name = "world dungeon of 104", .kind = 104, .moved = {40, 30}, .sent = {"v0/user/dungeonInfo/123/110"}},
        {.name = "world dungeon of 1023 inside a dungeon", .kind = 1023, .arrange = inDungeon,
         .toast = "str_dungeon_pass_shortcuts", .passStays = true},
        {.name = "rank arena", .kind = 4, .arrange = arenaStatus(1.0f), .moved = {20, 20},
         .sent = {"v0/user/arenaRanking/readArenaBoard/123/0", "v1/user/arenaRanking/123"}},
        {.name = "new arena", .kind = 4, .arrange = arenaStatus(0.0f), .opened = {"TownNewArenaPopup"},
         .moved = {20, 20}, .sent = {"v0/user/arenaRanking/readArenaBoard/123/3", "v0/user/arena/new/123"}},
        {.name = "new arena with a status below 1", .kind = 4, .arrange = arenaStatus(0.5f), .opened = {"TownNewArenaPopup"},
         .moved = {20, 20}, .sent = {"v0/user/arenaRanking/readArenaBoard/123/3", "v0/user/arena/new/123"}},
        {.name = "grand arena", .kind = 17, .moved = {20, 20}, .sent = {"v0/user/arenaRanking/readArenaBoard/123/1", "v0/user/arenaGrand/123"}},
        {.name = "grand arena inside a dungeon", .kind = 17, .arrange = inDungeon, .toast = "str_dungeon_pass_shortcuts",
         .passStays = true},
        {.name = "weekly missions", .kind = 5, .tab = {E_MENU::MISSIONS, 1}, .sent = {"v0/npc/questCompleteCount/123"}},
        {.name = "main quest", .kind = 1006, .tab = {E_MENU::MISSIONS, 0}},
        {.name = "team view", .kind = 7, .tab = {E_MENU::HEROES, 0}},
        {.name = "deck", .kind = 1008, .tab = {E_MENU::HEROES, 0}},
        {.name = "deck of 1024", .kind = 1024, .tab = {E_MENU::HEROES, 0}},
        {.name = "crafting behind lock 16", .kind = 9, .arrange = [] { setLock(16, false); }, .toast = "level 916",
         .passStays = true},
        {.name = "equipment crafting", .kind = 10, .arrange = [] { setLock(16, true); }, .tab = {E_MENU::CRAFTING, 1}},
        {.name = "item crafting", .kind = 13, .arrange = [] { setLock(16, true); }, .tab = {E_MENU::CRAFTING, 0}},
        {.name = "inventory", .kind = 15, .tab = {E_MENU::INVENTORY, 0}},
        {.name = "inventory of 1010", .kind = 1010, .tab = {E_MENU::INVENTORY, 0}},
        {.name = "shop", .kind = 1016, .arrange = [] { setLock(42, true); setLock(46, true); }, .tab = {E_MENU::SHOP, 0}},
        {.name = "small monsters", .kind = 101, .opened = {"WorldMapPopup"}, .mark = 1},
        {.name = "large monsters", .kind = 103, .opened = {"WorldMapPopup"}, .mark = 3},
        {.name = "carrot dungeon", .kind = 1001, .moved = {31, 22}, .sent = {"v3/user/pet/readUserPetDungeonCount/123"}},
        {.name = "egg dungeon on an uncleared field", .kind = 1002, .arrange = [=] { field(31, 22, 1); },
         .opened = {"WorldMapPopup"}, .tile = {31, 22}},
        {.name = "egg dungeon on a cleared field", .kind = 1002, .arrange = [=] { field(31, 22, 2); }, .moved = {31, 22},
         .sent = {"v3/user/pet/readUserPetDungeonCount/123"}},
        {.name = "relic defence", .kind = 1003, .moved = {32, 22}, .sent = {"v0/user/dungeonDefence/123"}},
        {.name = "relic defence inside a dungeon", .kind = 1003, .arrange = inDungeon, .toast = "str_dungeon_pass_shortcuts",
         .passStays = true},
        {.name = "tower", .kind = 1004, .moved = {34, 22}, .sent = {"v1/user/dungeonTower/123"}},
        {.name = "tower of 1005 on an uncleared field", .kind = 1005, .arrange = [=] { field(34, 22, 1); },
         .opened = {"WorldMapPopup"}, .tile = {34, 22}},
        {.name = "monster park", .kind = 1009, .opened = {"MonParkPopup"}, .moved = {33, 18},
         .sent = {"v0/user/dungeon/Dungeon/MonsterCount/123"}},
        {.name = "monster park on an uncleared field", .kind = 1009, .arrange = [=] { field(33, 18, 0); },
         .opened = {"WorldMapPopup"}, .tile = {33, 18}},
        {.name = "contaminated lab", .kind = 1011, .opened = {"DungeonLabPopup"}, .moved = {35, 22},
         .sent = {"v0/user/dungeon/lab/123"}},
        {.name = "contaminated lab inside a dungeon", .kind = 1011, .arrange = inDungeon,
         .toast = "str_dungeon_pass_shortcuts", .passStays = true},
        {.name = "exchange shop", .kind = 1007, .arrange = [] { setLock(18, true); }, .opened = {"TownPieceTradePopup"},
         .sent = {"v3/user/resource/exchange"}},
        {.name = "exchange shop behind lock 18", .kind = 1007, .arrange = [] { setLock(18, false); }, .toast = "level 918",
         .passStays = true},
        {.name = "exchange shop of 1015", .kind = 1015, .arrange = [] { setLock(20, true); }, .opened = {"TownPieceTradePopup"},
         .sent = {"v3/user/resource/exchange"}},
        {.name = "guild", .kind = 1012, .opened = {"TownGuildSelectPopup"}},
        {.name = "guild of 1020", .kind = 1020, .opened = {"TownGuildSelectPopup"}},
        {.name = "away-time reward", .kind = 1022, .sent = {"v1/user/resource/rewardOffline"}},
        {.name = "town shop", .kind = 1026, .sent = {"v1/npc/totalShop/4/123"}},
        {.name = "attendance", .kind = 1028, .arrange = attendee(false, false), .sent = {"v3/user/resource/readAttendanceInfo/123"}},
        {.name = "newcomer's attendance", .kind = 1028, .arrange = attendee(true, false), .sent = {"v0/user/event/countUpAttendanceFirst"}},
        {.name = "returning player's attendance", .kind = 1028, .arrange = attendee(false, true), .sent = {"v0/user/event/countUpAttendanceReturn"}},
        {.name = "town exchange", .kind = 1014, .arrange = [] { setLock(19, true); }, .toast = "common_2034"},
        {.name = "town exchange behind lock 19", .kind = 1014, .arrange = [] { setLock(19, false); }, .toast = "level 919",
         .passStays = true},
        {.name = "nowhere", .kind = 1025, .toast = "common_2034"},
        {.name = "no go-to", .kind = 1017, .opened = {"WorldMapPopup"}},
    };
    // Before the login load has finished, as in a fresh process: the inventory tab then reads no
    // count of its own.
    DataLoadingManager::getInstance()->clearComplete();
    // Four different fields, so the position reached tells which dungeon a go-to meant. The
    // positions are static and stay set until the lines after the loop put them back.
    InfoDungeonPet::InitPosition(31, 22);
    InfoDungeonDefense::InitPosition(32, 22);
    InfoDungeonTower::InitPosition(34, 22);
    InfoContaminatedLab::InitPosition(35, 22);
    // The world dungeon the entry popup starts on.
    auto* dungeon = new InfoDungeon();
    // This index returns at the end of the expected dungeonInfo request, and the position below as
    // the field the team moves to.
    dungeon->setIdx(110);
    dungeon->setX(40);
    dungeon->setY(30);
    GameManager::getInstance().world().dungeonMap.adopt(110, dungeon);
    // The town the arena go-tos walk to, one the team has been in.
    auto* town = new InfoTown();
    town->setTownIdx(101);
    // The arena rows all expect the team at this position.
    town->setWorldPosition(20, 20);
    GameManager::getInstance().world().townMap.adopt(101, town);
    // The town's field is in the cleared state, so the go-to walks there instead of selecting it
    // on the map.
    field(20, 20, 2);
    // Answers any address without a script of its own with status 200 and no body.
    transport->fallback({200, "", ""});
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* worldMap = dynamic_cast<WorldMapPopup*>(hud->getPrebuilt("WorldMapPopup"));
    // The map is used again in every round, so the whole case stops here if it is not there.
    ASSERT_NE(worldMap, nullptr);
    // The map's own once-a-run read is no part of any go-to.
    worldMap->setFirstLoadOfflineHuntPos(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What an earlier case's go-to left going (a walk, a read) ends before this case's state is set.
        ASSERT_TRUE(support::settleMainThread());
        // No formation is known yet, whatever an earlier case left: the arena's go-to reads it first.
        for (int kind : {0, 1, 3}) UserInfo::getInstance().clearArenaLocations(kind);
        GameManager::getInstance().passes().passList.clear();
        // Mission 0 is finished and claimed on both sides and mission 1 is open with 3 of 10, so
        // the case's mission is the current row. The pass is bought, so no offer opens on top of
        // it.
        setPass(2, true, {{1, 10, 10, true, true}, {c.kind, 10, 3, false, false}});
        platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
        // Opened ahead of the case's own setup, which runs next and can still close any lock it
        // needs closed.
        for (int lock : {49, 50, 53}) setLock(lock, true);
        c.arrange();
        PassPopup* popup = openPass(2);
        // Set after the popup is open, since the opening may move the team.
        UserInfo::getInstance().fieldX = kHome.first;
        UserInfo::getInstance().fieldY = kHome.second;
        // Prebuilt popups are listed while hidden. Both states are therefore kept: one list of
        // what was there and one of what was seen.
        const std::vector<PopupBase*> listedBefore(hud->popupList.begin(), hud->popupList.end());
        std::vector<const PopupBase*> shownBefore;
        for (const PopupBase* listed : listedBefore)
            if (listed->isVisible()) shownBefore.push_back(listed);
        std::vector<std::string> opened;
        // A popup counts as opened if it is visible and was not before, or if it was not listed
        // before at all. It is called twice, right after the tap and once the replies are in, and
        // notes a name once, so a popup that is there only for a moment is caught as well.
        const auto noteOpened = [&] {
            for (const PopupBase* listed : hud->popupList) {
                if (listed == popup) continue;
                const bool wasListed = std::find(listedBefore.begin(), listedBefore.end(), listed) != listedBefore.end();
                const bool wasShown = std::find(shownBefore.begin(), shownBefore.end(), listed) != shownBefore.end();
                if (((listed->isVisible() && !wasShown) || !wasListed) &&
                    std::find(opened.begin(), opened.end(), listed->getName()) == opened.end())
                    opened.push_back(listed->getName());
            }
        };
        // A toast left by the opening would otherwise be taken for the go-to's own.
        PopupManager::getInstance()->hideToastPopup();
        ASSERT_TRUE(support::settleMainThread());
        // The opening may have moved the team: the case's own place is set again just before the tap.
        c.arrange();
        UserInfo::getInstance().fieldX = kHome.first;
        UserInfo::getInstance().fieldY = kHome.second;
        // From here on the record of requests holds what the tap sends and nothing of the opening.
        transport->forgetTransfers();
        MissionPassItem* row = popup->getRows()[1];
        ASSERT_TRUE(row->getGoButton()->isVisible());
        const platform::Size size = row->getGoButton()->getContentSize();
        const platform::Vec2 middle = row->getGoButton()->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
        // A real press and release at the button's middle, so the touch has to find its way to the
        // button and the handler is not called directly.
        down(middle);
        up(middle);
        noteOpened();
        // Toast and pass popup are looked at right after the tap, before the pump below lets
        // replies and timers change them.
        const std::string toast = toastText();
        const bool passStays = hudLists(popup);
        support::settleMainThread();
        noteOpened();

        EXPECT_EQ(opened, c.opened);
        // Stays at its defaults when none of the five tabs is visible, which is what a case
        // without a tab expects.
        Tab tab;
        for (const E_MENU menu : {E_MENU::HEROES, E_MENU::CRAFTING, E_MENU::INVENTORY, E_MENU::MISSIONS, E_MENU::SHOP}) {
            const MenuLayer* layer = hud->getMenuLayer(static_cast<int>(menu));
            if (layer != nullptr && layer->isVisible()) tab = {menu, layer->getCurrentTab()};
            // The crafting tab tells its view by the view shown.
            if (const auto* making = dynamic_cast<const LayerMaking*>(layer); making != nullptr && layer->isVisible())
                tab.tab = making->getEquipmentView()->isVisible() ? 1 : making->getItemView()->isVisible() ? 0 : -1;
        }
        EXPECT_EQ(static_cast<int>(tab.menu), static_cast<int>(c.tab.menu));
        EXPECT_EQ(tab.tab, c.tab.tab);
        const Field at{UserInfo::getInstance().fieldX, UserInfo::getInstance().fieldY};
        // Standing on the home field is translated to kStay, so the table need not know where a
        // round starts.
        EXPECT_EQ(at == kHome ? kStay : at, c.moved);
        // Without a field of its own the map stands on the player's, which is no part of the go-to.
        if (c.tile != kStay) {
            EXPECT_TRUE(worldMap->isVisible());
            EXPECT_EQ((Field{worldMap->getSelectedTileX(), worldMap->getSelectedTileY()}), c.tile);
        }
        // The mark is checked in any round that shows the map, so one appearing for a destination
        // that names no monster size fails as well.
        if (worldMap->isVisible()) {
            EXPECT_EQ(worldMap->getMonsterSizeMarker(), c.mark);
        }
        std::vector<std::string> paths;
        for (const platform::HttpTransfer& transfer : sent()) {
            // The host is cut off here and the query on the next line, which leaves the bare path
            // as the table writes it.
            const std::string url = transfer.url.substr(std::string("http://game.test/").size());
            const std::string path = url.substr(0, url.find('?'));
            // The team editor reports the score of whatever line-up the player holds, by its own
            // rule (its own cases check it); the go-to is about what its destination reads.
            if (path == "v2/user/hero/updateUserHeroBattlePower") continue;
            paths.push_back(path);
        }
        std::vector<std::string> wanted = c.sent;
        // This pass is of kind 2, which is read again whenever it closes, so a go-to that closes
        // it always sends one request more than the table lists.
        if (!c.passStays) wanted.push_back(kPassRead);
        // Sorting both lists drops the order of sending but keeps duplicates, so a read sent twice
        // still fails the comparison.
        std::sort(paths.begin(), paths.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(paths, wanted);
        EXPECT_EQ(toast, c.toast);
        EXPECT_EQ(passStays, c.passStays);

        // Nothing of this case stays open for the next.
        for (const E_MENU menu : {E_MENU::HEROES, E_MENU::CRAFTING, E_MENU::INVENTORY, E_MENU::MISSIONS, E_MENU::SHOP})
            if (MenuLayer* layer = hud->getMenuLayer(static_cast<int>(menu))) layer->hideMenuLayer();
        // The tabs slide out before they hide.
        stepSeconds(1.0f);
        // Goes over a copy, since hiding a popup changes the HUD's list.
        for (PopupBase* listed : std::vector<PopupBase*>(hud->popupList.begin(), hud->popupList.end()))
            if (listed->isVisible()) listed->hidePopup();
        PopupManager::getInstance()->hideLoadingPopup(false);
        PopupManager::getInstance()->hideAlertPopup();
        PopupManager::getInstance()->hideToastPopup();
        worldMap->setMonsterSizeMarker(0);
        // A cleared field opens its content as if the map had none.
        for (InfoWorldMap* tile : GameManager::getInstance().world().worldMap.records()) tile->setState(2);
        // Locks set by one round would otherwise still hold in the next; a round that needs one
        // sets it again.
        GameManager::getInstance().guide().contentLockList.clear();
        GameManager::SetSettingValue(E_SETTING::ARENA_CONTENT_STATUS, 0.0f);
        GameScene::getInstance()->setNewBee(false);
        GameScene::getInstance()->setReturnUser(false);
        GameScene::getInstance()->setCurrentDungeon(nullptr);
        UserInfo::getInstance().fieldDungeonIdx = 0;
    }
    // Static positions outlive the scene, so they go back to 0, 0 for the tests that follow.
    InfoDungeonPet::InitPosition(0, 0);
    InfoDungeonDefense::InitPosition(0, 0);
    InfoDungeonTower::InitPosition(0, 0);
    InfoContaminatedLab::InitPosition(0, 0);
}

// The shop and inventory go-tos open their tab on its first sub-tab, whichever one it showed last.
TEST_F(PassPopupTest, ShopAndInventoryGoTosOpenTheirTabOnItsFirstSubTab) {
    struct Case {
        const char* name;
        int kind;
        E_MENU menu;
    };
    const Case cases[] = {
        {"shop", 1016, E_MENU::SHOP},
        {"inventory", 15, E_MENU::INVENTORY},
        {"inventory of pieces", 1010, E_MENU::INVENTORY},
    };
    // The shop's first sub-tab and the sub-tab it starts on, both behind open locks.
    setLock(42, true);
    setLock(46, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No formation is known yet, whatever an earlier case left: the arena's go-to reads it first.
        for (int kind : {0, 1, 3}) UserInfo::getInstance().clearArenaLocations(kind);
        GameManager::getInstance().passes().passList.clear();
        setPass(2, true, {{1, 10, 10, true, true}, {c.kind, 10, 3, false, false}});
        platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
        MenuLayer* layer = GameSceneUI::getInstance()->getMenuLayer(static_cast<int>(c.menu));
        ASSERT_NE(layer, nullptr);
        // Each cast fits just one kind of layer and gives null for the other, so a round moves its
        // own tab away from the first sub-tab. Without this a go-to that never chose a sub-tab
        // would pass too.
        if (auto* shop = dynamic_cast<LayerShop*>(layer)) shop->setCurrentTab(4);
        if (auto* inventory = dynamic_cast<LayerInven*>(layer)) inventory->setCurrentTab(LayerInven::TAB_DATACHIP);
        PassPopup* popup = openPass(2);
        // Called directly: what counts here is where the go-to leads, and the touch path is
        // covered by the case before.
        popup->getRows()[1]->goLocation();
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(layer->getCurrentTab(), 0);
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(PassPopup::kName), nullptr);
    }
}

TEST_F(PassPopupTest, AnUnclaimableEquipmentRewardShowsTheCompactEquipmentPopup) {
    auto* equip = new InfoEquip();
    // The reward below names this same index, 7001; the popup needs a record behind it to have
    // something to show.
    equip->setIndex(7001);
    equip->setNameKey("sword");
    GameManager::getInstance().equipment().equipList.adopt(equip);
    setPass(2, false, {{1, 10, 10, true, false}, {1, 10, 3, false, false}});
    // The record is turned into an equipment reward before the popup opens, so that the row builds
    // its free cell from it.
    InfoPass* mission = GameManager::getInstance().passes().GetInfoPass(kSeasonIdx, 1);
    mission->setRewardType(5);
    mission->setRewardIdx(7001);
    mission->setRewardCount(1);
    platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
    PassPopup* popup = openPass(2);
    MissionPassItem* row = popup->getRows()[1];
    // The mission has 3 of 10, so there is nothing to claim yet; the tap on the cell shows the
    // reward and sends no request.
    row->onClick_FreeReward(row->getFreeCell());
    EXPECT_TRUE(sentTo(kSeasonReward).empty());
    bool shown = false;
    for (PopupBase* listed : GameSceneUI::getInstance()->popupList) shown = shown || dynamic_cast<MiniEquipPopup*>(listed) != nullptr;
    EXPECT_TRUE(shown);
}

// The same row is claimed twice, first refused and then granted. The refusal must leave the
// record, the mark and the mail alarm alone, or the second try would find nothing left to claim.
TEST_F(PassPopupTest, ARowClaimsItsFreeRewardOnlyOnTheServersSuccess) {
    setPass(2, false, {{1, 10, 10, true, false}, {1, 10, 10, false, false}, {1, 10, 0, false, false}});
    platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
    PassPopup* popup = openPass(2);
    MissionPassItem* row = popup->getRows()[1];
    // Without the pass a complete mission's pass cell is locked and has nothing to claim.
    EXPECT_TRUE(row->getLock()->isVisible());
    struct Case {
        int result;
        const char* alert;
        bool claimed;
    };
    // 5 is a refusal and ends up in the alert as "error 5"; 127 is the success. The refusal has to
    // come first, because a granted reward cannot be claimed again.
    for (const Case& c : {Case{5, "common_994/error 5", false}, Case{127, "common_994/common_863", true}}) {
        answerReward(c.result);
        // Lowered in each round, so a raised alarm can only come from this round's claim.
        GameSceneUI::getInstance()->setMailAlarm(false);
        // Transfers add up over the rounds, so the check is for exactly one more than before.
        const std::size_t before = sentTo(kSeasonReward).size();
        row->onClick_FreeReward(row->getFreeCell());
        // The alert appears only once the reply has been handled, which makes it the sign to wait
        // for. That is also why each round hides its alert at the end: one left over would end the
        // next wait at once.
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); })) << c.result;
        const std::vector<platform::HttpTransfer> claims = sentTo(kSeasonReward);
        ASSERT_EQ(claims.size(), before + 1);
        const auto* body = flatbuffers::GetRoot<proto::proto_rewardSeasonPass_v1>(claims.back().body.data());
        EXPECT_EQ(body->pass_kind(), 2u);
        EXPECT_EQ(body->pass_index(), static_cast<unsigned>(kSeasonIdx));
        EXPECT_EQ(body->season(), static_cast<unsigned>(kSeasonNo));
        EXPECT_EQ(body->mission_order(), 1u);
        EXPECT_FALSE(body->pass_reward());
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(row->getMission()->getIsRewarded(), c.claimed);
        EXPECT_EQ(row->getFreeClaimed()->isVisible(), c.claimed);
        EXPECT_EQ(GameSceneUI::getInstance()->getMailAlarm(), c.claimed);
        PopupManager::getInstance()->hideAlertPopup();
        support::settleMainThread();
    }
    // The locked pass cell shows the reward's information instead.
    const std::size_t claims = sentTo(kSeasonReward).size();
    // The mission is complete, but the pass is not held, so the tap must not send a claim; the
    // number of claims is compared after settling to catch a late one.
    row->onClick_PassReward(row->getPassCell());
    support::settleMainThread();
    EXPECT_EQ(sentTo(kSeasonReward).size(), claims);
    ASSERT_NE(ResourcePopup::shared(), nullptr);
    EXPECT_TRUE(ResourcePopup::shared()->isVisible());
}

// With the pass, a complete row's pass cell claims the pass reward alone.
TEST_F(PassPopupTest, APassCellClaimsThePassRewardWithThePass) {
    // The current mission has both rewards open. Just the pass cell is tapped, so a claim or a
    // mark on the free side would be a mix-up of the two.
    PassPopup* popup = openSeenPass(2, true, {{1, 10, 10, true, true}, {1, 10, 10, false, false}, {1, 10, 0, false, false}});
    MissionPassItem* row = popup->getRows()[1];
    EXPECT_FALSE(row->getLock()->isVisible());
    answerReward(127);
    row->onClick_PassReward(row->getPassCell());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
    // Exactly one claim, for order 1 with the pass flag set.
    EXPECT_EQ(claimsOf(sentTo(kSeasonReward)), (std::vector<std::pair<unsigned, bool>>{{1, true}}));
    EXPECT_EQ(alertText(), "common_994/common_863");
    EXPECT_TRUE(row->getMission()->getIsPassRewarded());
    EXPECT_FALSE(row->getMission()->getIsRewarded());
    EXPECT_TRUE(row->getPassClaimed()->isVisible());
    EXPECT_FALSE(row->getFreeClaimed()->isVisible());
}

// A main-quest row reads 1 of 1 only once the player's main quest is past its target and the row
// is not ahead of the current one.
TEST_F(PassPopupTest, AMainQuestRowIsDoneOnlyPastItsQuestAndNotAhead) {
    addQuest(40, 3, 7);
    struct Case {
        int mainQuest;
        int order;
        const char* count;
    };
    // On quest 40 the target of 40 is not yet past, so the row reads 0/1. On 41 it is, and row 1
    // reads 1/1, while row 2 lies ahead of the current mission and stays at 0/1 all the same.
    for (const Case& c : {Case{40, 1, "0/1"}, Case{41, 1, "1/1"}, Case{41, 2, "0/1"}}) {
        // Puts both numbers of the round into one trace: quest 41 with row 2 reads 412.
        SCOPED_TRACE(c.mainQuest * 10 + c.order);
        UserInfo::getInstance().mainQuestIdx = c.mainQuest;
        GameManager::getInstance().passes().passList.clear();
        setPass(2, false, {{1, 10, 10, true, false}, {1, 10, 3, false, false}, {1006, 40, 0, false, false}});
        // The current row (1) or the row ahead of it (2) counts the main quest 40.
        if (c.order == 1) {
            // The current mission becomes a main-quest one while keeping a progress of 3, which
            // must not show up in its count.
            InfoPass* current = GameManager::getInstance().passes().GetInfoPass(kSeasonIdx, 1);
            current->setQuestType(MissionPassItem::kMainQuestMission);
            current->setQuestCount(40);
        }
        platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
        PassPopup* popup = openPass(2);
        EXPECT_EQ(popup->getRows()[static_cast<std::size_t>(c.order)]->getCountLabel()->getString(), c.count);
        popup->hidePopup();
    }
}

// Receive-all sends one claim at a time and the next goes out after the reply to the last. A
// refusal skips that reward's flag, but the chain runs on to its end and closes with the same
// alert.
TEST_F(PassPopupTest, ReceiveAllClaimsInTurnAndARefusalLeavesItsFlagButNotTheChain) {
    // Order 0 is complete with both rewards open and yet no claim for it is expected; the chain
    // starts at order 1. Order 2 has only its pass reward left and order 3 is not complete, so
    // three claims remain.
    const std::vector<Mission> held = {{1, 10, 10, false, false}, {1, 10, 10, false, false},
                                       {1, 10, 10, true, false}, {1, 10, 3, false, false}};
    // The round of -1 refuses none; the round of 1 refuses the second claim, which is the pass
    // reward of mission 1.
    for (int refusedAt : {-1, 1}) {
        SCOPED_TRACE(refusedAt);
        GameManager::getInstance().passes().passList.clear();
        setPass(1, true, held);
        PassPopup* popup = openPass(1);
        ASSERT_TRUE(popup->getReceiveAllButton()->isEnabled());
        // Drops the opening read, so that the check for no further read below starts from nothing.
        transport->forgetTransfers();
        // The claims answered in turn, the refused one with 5.
        std::vector<support::ScriptedTransport::Reply> replies;
        for (int claim = 0; claim < 3; ++claim)
            replies.push_back({200, support::finishedBuffer([&](auto& fbb) {
                                   return proto::Createproto_rewardSeasonPassReply(fbb, claim == refusedAt ? 5 : 127);
                               }),
                               ""});
        // The replies are used up in order, one for each claim, which is what lets a single claim
        // in the middle be refused.
        transport->script(kSeasonReward, replies);
        popup->onClick_ReceiveAll(nullptr);
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
        EXPECT_EQ(claimsOf(sentTo(kSeasonReward)),
                  (std::vector<std::pair<unsigned, bool>>{{1, false}, {1, true}, {2, true}}));
        EXPECT_EQ(alertText(), "common_994/common_2033");
        // The button goes off even after a refusal, although that reward is still open.
        EXPECT_FALSE(popup->getReceiveAllButton()->isEnabled());
        // Holding the pass, the chain ends without reading it again; without the pass it does
        // read, as the next case shows.
        EXPECT_TRUE(sentTo(kSeasonInfo).empty());
        // Only the refused claim's flag stays unset; the successful round has it set.
        EXPECT_EQ(GameManager::getInstance().passes().GetInfoPass(kSeasonIdx, 1)->getIsPassRewarded(), refusedAt != 1);
        PopupManager::getInstance()->hideAlertPopup();
        popup->hidePopup();
    }
}

TEST_F(PassPopupTest, WithoutThePassOnlyFreeClaimsGoAndThePassIsReadAgain) {
    // Order 0 again has an open free reward that is not claimed, which leaves one claim, for order
    // 1. The pass rewards of the complete missions are open too but need the pass.
    setPass(1, false, {{1, 10, 10, false, false}, {1, 10, 10, false, false}, {1, 10, 10, true, false}, {1, 10, 3, true, false}});
    // The day counts as seen, so the opening brings no offer and the one found below must come
    // from the read after the claims.
    platform::UserDefault::getInstance().setStringForKey("1_pass_no_show", "2024_3_5_pass_no_show");
    PassPopup* popup = openPass(1);
    transport->forgetTransfers();
    answerReward(127);
    // The read after the alert finds every free reward from order 1 on claimed: the offer opens.
    answerInfo(1, false, {{1, 10, 10, false, false}, {1, 10, 10, true, false}, {1, 10, 10, true, false}, {1, 10, 3, true, false}});
    popup->onClick_ReceiveAll(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !sentTo(kSeasonInfo).empty(); }));
    // The offer opens here although the day is marked as seen, so this path does not depend on the
    // daily mark.
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return offersListed<PassBuyPopup>() == 1; }));
    EXPECT_EQ(claimsOf(sentTo(kSeasonReward)), (std::vector<std::pair<unsigned, bool>>{{1, false}}));
    EXPECT_EQ(alertText(), "common_994/common_2033");
}

// The skip is tried with one gem too few, with exactly enough, with a refusal from the server and
// at last on a mission that cannot be skipped. A successful skip is followed by a new read of the
// pass, and the cover stays until that is answered.
TEST_F(PassPopupTest, TheSkipAsksForTheGemsAndSendsTheCurrentMission) {
    // Both looks need a picture file, since the button's state is told below by the name of the
    // file it shows.
    for (const char* look : {"res/ui/common/common_btn_price_2.png", "res/ui/common/common_btn_price_off.png"})
        resources.writePng(look, 60, 60);
    GameManager::SetSettingValue(E_SETTING::PASS_MISSION_SKIP, 50.0f);
    setPass(2, false, {{1, 10, 10, true, false}, {1, 10, 3, false, false}, {1, 10, 0, false, false}});
    platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
    PassPopup* popup = openPass(2);
    UserInfo& user = UserInfo::getInstance();
    // One short of the price of 50 set above, so the refusal happens on the client and nothing is
    // sent.
    user.setGoods(2, 49);
    popup->onClick_SkipYes();
    EXPECT_EQ(alertText(), "common_1017/common_611");
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_TRUE(sentTo(kSeasonSkip).empty());

    // Exactly the price has to be enough: the comparison must not ask for more than 50.
    user.setGoods(2, 50);
    // The second value is the balance that the server returns. The user's gems are 0 afterwards,
    // as this reply says.
    transport->script(kSeasonSkip, {200, support::finishedBuffer([](auto& fbb) {
                                        return proto::Createproto_skipSeasonPassReply(fbb, 127, 0);
                                    }),
                                    ""});
    // Counted before the skip, so that the wait below ends with the new read and not with the one
    // from the opening.
    const std::size_t reads = sentTo(kSeasonInfo).size();
    popup->onClick_SkipYes();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kSeasonInfo).size() > reads; }));
    const std::vector<platform::HttpTransfer> skips = sentTo(kSeasonSkip);
    ASSERT_EQ(skips.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_skipSeasonPassInfo>(skips[0].body.data());
    EXPECT_EQ(body->pass_kind(), 2u);
    EXPECT_EQ(body->season(), static_cast<unsigned>(kSeasonNo));
    EXPECT_EQ(body->pass_index(), static_cast<unsigned>(kSeasonIdx));
    EXPECT_EQ(body->mission_order(), 1u);
    EXPECT_EQ(user.getGoods(2), 0u);
    // The cover stays up for the read and comes down with its reply.
    EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));

    // The server's refusal shows its text and lowers the cover.
    user.setGoods(2, 50);
    // Any result other than 127 would do for a refusal; the balance of 50 in this reply leaves the
    // gems as they were.
    transport->script(kSeasonSkip, {200, support::finishedBuffer([](auto& fbb) {
                                        return proto::Createproto_skipSeasonPassReply(fbb, 102, 50);
                                    }),
                                    ""});
    popup->onClick_SkipYes();
    // The second skip has to have gone out before the cover is looked at; asked too early, a cover
    // not yet raised would look like one already lowered.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kSeasonSkip).size() == 2; }));
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(toastText(), "pass_mission_skip_error");
    EXPECT_EQ(user.getGoods(2), 50u);

    // A main-quest mission cannot be skipped, and its enabled skip button wears the off look.
    const PriceButton* skip = popup->getSkipButton();
    // Cuts the folder off, so that only the name of the picture is compared.
    const auto shownLook = [skip] {
        const std::string& file = skip->scale9Sprite->getSprite()->getFileName();
        return file.substr(file.rfind('/') + 1);
    };
    // Changes the live record under the open popup. The click below reads the type from it at
    // once, while the button's look changes only with the next drawing.
    InfoPass* current = GameManager::getInstance().passes().GetInfoPass(kSeasonIdx, 1);
    current->setQuestType(MissionPassItem::kMainQuestMission);
    popup->onClick_MissionSkip(nullptr);
    EXPECT_EQ(toastText(), "common_3331");
    popup->drawBottomButtons();
    ASSERT_TRUE(skip->isVisible());
    // The button must stay enabled in its off look, or the tap that explains why the mission
    // cannot be skipped would never arrive.
    ASSERT_TRUE(skip->isEnabled());
    EXPECT_EQ(shownLook(), "common_btn_price_off.png");
    current->setQuestType(1);
    popup->drawBottomButtons();
    EXPECT_EQ(shownLook(), "common_btn_price_2.png");
}

// Closing the jumping or the revive pass reads the pass again (its reply rebuilds the HUD's event
// buttons); closing the mission or the season pass sends nothing.
TEST_F(PassPopupTest, ClosingTheJumpingOrRevivePassReadsThePassAgain) {
    for (const auto& [kind, reread] : {std::pair{0, false}, std::pair{1, false}, std::pair{2, true}, std::pair{3, true}}) {
        SCOPED_TRACE(kind);
        GameManager::getInstance().passes().passList.clear();
        // The pass is bought, so no offer opens in any of the four kinds and the daily marks need
        // no care.
        setPass(kind, true, {{1, 10, 10, true, true}, {1, 10, 3, false, false}});
        PassPopup* popup = openPass(kind);
        // Taken after the opening, whose own read is already in the number; the closing may add
        // one or none.
        const std::size_t reads = sentTo(kSeasonInfo).size();
        popup->hidePopup();
        // Pumps until nothing is pending, so that a read that should not be sent also has its
        // chance to show up.
        EXPECT_TRUE(support::settleMainThread());
        EXPECT_EQ(sentTo(kSeasonInfo).size(), reads + (reread ? 1u : 0u));
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(PassPopup::kName), nullptr);
    }
}

// A mission pass without missions lists no rows and hides all three bottom buttons.
TEST_F(PassPopupTest, AMissionPassWithoutMissionsShowsNoRowsAndNoBottomButtons) {
    setPass(2, false, {});
    platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
    PassPopup* popup = openPass(2);
    EXPECT_TRUE(popup->getRows().empty());
    // Kind 2 always has the skip button as an object, and without missions it is merely hidden;
    // for kind 1 the getter gives null.
    ASSERT_NE(popup->getSkipButton(), nullptr);
    EXPECT_FALSE(popup->getSkipButton()->isVisible());
    EXPECT_FALSE(popup->getOfferButton()->isVisible());
    EXPECT_FALSE(popup->getReceiveAllButton()->isVisible());
}

// Each pass request that ends without a handled reply (given up, or its reply refused) lowers the
// cover: the opening read takes the never-shown popup off the HUD's list, the others leave the
// popup as it was and usable.
TEST_F(PassPopupTest, APassRequestEndingWithoutAReplyLowersTheCover) {
    // The price is set so that the skips below can be paid for and get as far as the server.
    GameManager::SetSettingValue(E_SETTING::PASS_MISSION_SKIP, 50.0f);
    // Mission 1 is complete with its free reward open, so the single claim and receive-all both
    // have something to send; mission 2 is the one left open.
    const std::vector<Mission> missions = {{1, 10, 10, true, false}, {1, 10, 10, false, false}, {1, 10, 0, false, false}};
    setPass(2, false, missions);
    platform::UserDefault::getInstance().setStringForKey("2_pass_no_show", "2024_3_5_pass_no_show");
    UserInfo& user = UserInfo::getInstance();
    const auto coverDown = [] {
        return support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    };
    // The good replies are not meant to arrive as such: they are the pattern from which the
    // failing ones are made, and goodSkip is used once whole to get past the skip to its read.
    const std::string goodReward =
        support::finishedBuffer([](auto& fbb) { return proto::Createproto_rewardSeasonPassReply(fbb, 127); });
    const std::string goodSkip =
        support::finishedBuffer([](auto& fbb) { return proto::Createproto_skipSeasonPassReply(fbb, 127, 0); });
    // Runs the whole sequence once for each way a request can fail, so all the requests of a round
    // fail alike.
    for (const support::UnansweredReply& failed : support::unansweredReplies(infoBody(2, false, missions))) {
        SCOPED_TRACE(failed.outcome);
        const support::ScriptedTransport::Reply unanswered{failed.reply.status, failed.reply.body, ""};
        // Opening.
        transport->script(kSeasonInfo, unanswered);
        // Added by hand, because openPass waits for the popup to show, which it never does after a
        // failed opening read.
        GameSceneUI::getInstance()->addPopup(PassPopup::create(2), true);
        EXPECT_TRUE(coverDown());
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(PassPopup::kName), nullptr);

        // A good read is scripted again, for the following steps need a popup that is really open.
        answerInfo(2, false, missions);
        PassPopup* popup = openPass(2);
        // Sends one request with this round's kind of failure and then checks that it went out,
        // that the cover came down and that the popup is still visible. The good reply is passed
        // in because the failing one has to be made from a reply of the same type.
        const auto cutShort = [&](const char* url, const std::string& good, const std::function<void()>& send) {
            SCOPED_TRACE(url);
            // A status of 0 means that no failure of that name was found. The ASSERT below then
            // leaves this lambda, so the request is not sent with a reply that proves nothing.
            support::ScriptedTransport::Reply same{0, "", ""};
            for (const support::UnansweredReply& c : support::unansweredReplies(good))
                if (std::string(c.outcome) == failed.outcome) same = {c.reply.status, c.reply.body, ""};
            ASSERT_NE(same.responseCode, 0);
            transport->script(url, same);
            // Waiting for one more request than before makes sure that the cover is judged after
            // the sending and not ahead of it.
            const std::size_t before = sentTo(url).size();
            send();
            EXPECT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(url).size() > before; }));
            EXPECT_TRUE(coverDown());
            EXPECT_TRUE(popup->isVisible());
        };
        // A row's claim, the receive-all chain, the skip and the skip's re-read.
        MissionPassItem* row = popup->getRows()[1];
        cutShort(kSeasonReward, goodReward, [&] { row->onClick_FreeReward(row->getFreeCell()); });
        EXPECT_FALSE(row->getMission()->getIsRewarded());
        // The first claim ends without a reply and that stops the chain. This differs from a
        // refusal, which is a handled reply and lets the chain go on.
        cutShort(kSeasonReward, goodReward, [&] { popup->onClick_ReceiveAll(nullptr); });
        EXPECT_FALSE(row->getMission()->getIsRewarded());
        // Exactly the price of one skip; since that skip fails, the gems are still there for the
        // next one.
        user.setGoods(2, 50);
        cutShort(kSeasonSkip, goodSkip, [&] { popup->onClick_SkipYes(); });
        EXPECT_EQ(user.getGoods(2), 50u);
        transport->script(kSeasonSkip, {200, goodSkip, ""});
        // Here the skip itself succeeds and the read that follows it fails, so it is the info path
        // that is counted.
        cutShort(kSeasonInfo, infoBody(2, false, missions), [&] { popup->onClick_SkipYes(); });
        // The next round waits on the cover and must not start underneath an alert from this one.
        PopupManager::getInstance()->hideAlertPopup();
        // Closing a pass of kind 2 reads it again, so a good reply has to be in place before the
        // popup is hidden.
        answerInfo(2, false, missions);
        popup->hidePopup();
        // Lets that last read finish, so it cannot be counted or answered within the next round.
        support::settleMainThread();
    }
}

}  // namespace
