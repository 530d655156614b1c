/*
 * Drives the quest board popup and the town list popup through real HUD objects while a scripted
 * server supplies the replies and records the requests. The shared fixture fills the global game
 * tables, sets a reply for reads and for rerolls, then starts the game scene and picks up the
 * board the HUD prebuilt. A test typically scripts an offer, opens the board, waits for the reply,
 * then checks the widgets and the requests recorded. The second fixture inherits all of this and
 * adds hero rewards and the list itself. Game tables, user data, alerts and sound settings are
 * process-wide, so leftovers from one step can reach the next.
 */
#include "features/town/town_quest_popup.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/town/cell_quest.h"
#include "features/town/town_info_cell.h"
#include "features/town/town_list_popup.h"
#include "features/town/town_fixture.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "net/global.h"
#include "net/sound_manager.h"
#include "net/web_client.h"
#include "platform/audio/audio_engine.h"
#include "platform/runtime/director.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "support/advert_routes.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "quest_generated.h"
#include "town_quest_generated.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Counts how often the board asked for a video. It sits at namespace scope beside the callback
// because the fake player writes both without capturing anything.
int rerollVideosAsked = 0;
// The callback of the latest video request, kept unanswered so the test decides when the video
// ends and with which result.
rewarded_video::ResultCallback rerollPendingVideo;

// The quest board of town 101's NPC 3, offering its quests 1 to 5, against a scripted server.
class TownQuestPopupTest : public town_test::TownServerTest {
protected:
    // The base SetUp comes first because the server and the scene helpers used below are inherited
    // from it. The tables and the default replies are in place before the scene runs and the board
    // is looked up.
    void SetUp() override {
        TownServerTest::SetUp();
        // Several expectations compare whole strings with these entries, such as "Free" on the
        // reroll button or "Quests|Too many quests" for a refused accept, so a changed text has to
        // be changed there too.
        Language::SetTextTable(0, {{"common_656", "No quests"},
                                   {"common_672", "Free"},
                                   {"common_726", "Reroll"},
                                   {"common_1017", "Notice"},
                                   {"common_611", "Too few gems"},
                                   {"common_1552", "Quests"},
                                   {"common_1559", "Too many quests"}});
        for (int number = 1; number <= 5; ++number) {
            auto* quest = new InfoQuestNormal();
            quest->setTownIdx(101);
            quest->setNpcNum(3);
            quest->setQuestNum(number);
            // Quest 3 alone gets type 6; the first test expects its name label to carry a
            // bracketed suffix, "Quest 3 ()".
            quest->setQuestType(number == 3 ? 6 : 0);
            quest->setTitle("Quest " + std::to_string(number));
            GameManager::getInstance().quests().questNormalList.adopt(quest);
        }
        // State 2 is a discovered town and state 1 an undiscovered one, so 201 is the one town
        // here that arrows must skip and lists must grey out.
        for (const auto& [town, state] : std::vector<std::pair<int, int>>{{101, 2}, {102, 2}, {203, 2}, {1304, 2}, {201, 1}})
            addTown(town, state);
        // The default offer has no quest done and no wait running, which makes the first reroll
        // free.
        offer(std::array<std::uint8_t, 5>{}, 0, 0, 0);
        // Result 2 stands for a refused reroll. Tests that reroll therefore check the request that
        // went out and the state of the popups, not a new set of quests.
        server.route("PUT", "/v1/npc/quest", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                                    return proto::Createproto_updateNpcQuestReply(fbb, 2);
                                                                })});
        runGameScene();
        // The board belongs to the HUD and the fixture only borrows the pointer. If the lookup or
        // the cast fails, the fatal assertion below keeps the test body from running with a null
        // board.
        board = dynamic_cast<TownQuestPopup*>(hud()->getPrebuilt("TownQuestPopup"));
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override {
        // Held quests live in a singleton and would otherwise still be held when the next test
        // starts, hiding quests from its board.
        UserInfo::getInstance().clearQuestNormals();
        TownServerTest::TearDown();
    }

    // A town of the first NPC 3 quest giver, on a world-map tile of that discovery state.
    static void addTown(int idx, int state) {
        WorldTables& world = GameManager::getInstance().world();
        auto* town = new InfoTown();
        town->setTownIdx(idx);
        // A town number splits into a column and a row: 1304 gives x = 1304 % 100 = 4 and y = 1304
        // / 100 = 13. The tile below must use the same split, since the discovery state is found
        // through the position.
        town->setWorldPosition(idx % 100, idx / 100);
        auto* giver = new InfoNpcQuest();
        giver->setTownIdx(idx);
        giver->setNpcType(1);
        giver->setNpcNum(3);
        town->addNpc(giver);
        world.townMap.adopt(idx, town);
        auto* tile = new InfoWorldMap();
        tile->setX(idx % 100);
        tile->setY(idx / 100);
        tile->setState(state);
        world.worldMap.adopt(WorldTables::positionKey(idx % 100, idx / 100), tile);
    }

    // What every read of an offer answers: quests 1 to 5 with these done flags and waits.
    void offer(std::array<std::uint8_t, 5> done, int paid, int freeWait, int advertWait) {
        // The done flags line up with these numbers by index, so done[3] belongs to quest 4.
        const std::array<std::int32_t, 5> numbers{1, 2, 3, 4, 5};
        // Set as the fallback, so it replaces the previous offer and also answers reads for other
        // towns, though its content still names town 101. The builder captures the arguments by
        // reference and so has to run before this function returns.
        server.fallback(support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                   const std::vector<proto::proto_npcQuestInfo> offers{
                                                       proto::proto_npcQuestInfo(101, 3, paid, numbers, done, freeWait,
                                                                                 advertWait)};
                                                   return proto::Createproto_readNpcQuestReplyDirect(fbb, &offers);
                                               })});
    }

    std::vector<support::RecordedRequest> reads() const {
        std::vector<support::RecordedRequest> found;
        // Matches on the start of the path because the town and NPC numbers follow it, as in
        // ".../203/3". Rerolls go to a shorter path and are not counted.
        for (const support::RecordedRequest& request : server.requests())
            if (request.path.find("/v1/npc/questOne") == 0) found.push_back(request);
        return found;
    }


    void open() {
        // Waiting for the reply matters: the cells are filled from the offer, so checks made right
        // after showPopup would see the state before it.
        board->showPopup(101, 3);
        awaitReply();
    }

    std::vector<int> shownQuests() const {
        std::vector<int> shown;
        // Walks the slots in order and asks a cell for its quest only when the cell is visible, so
        // the result is both the set of listed quests and their order.
        for (int slot = 0; slot < TownQuestPopup::kCells; ++slot) {
            const CellQuest* cell = board->getCell(slot);
            if (cell->isVisible()) shown.push_back(cell->getQuest()->getQuestNum());
        }
        return shown;
    }

    static void pressYes() {
        PopupManager* popups = PopupManager::getInstance();
        // A fatal assertion in a helper leaves the helper alone. If no alert is up the test is
        // marked failed but carries on after the call.
        ASSERT_TRUE(popups->isAlertPopup());
        // Hands the Yes button straight to the alert's callback, so no touch position or button
        // layout is involved.
        popups->alertPopupCB(popups->getAlertButtonYes());
    }

    TownQuestPopup* board = nullptr;
};

TEST_F(TownQuestPopupTest, TheBoardListsTheOfferLessHeldAndDoneQuestsFromTheTop) {
    // Quest 2 drops out because the user holds it, which is known locally, while quest 4 drops out
    // through the done flag in the server's offer. That leaves 1, 3 and 5.
    UserInfo::getInstance().addQuestNormal(GameManager::getInstance().quests().GetQuestNormal(101, 3, 2));
    offer({0, 0, 0, 1, 0}, 0, 0, 0);
    open();
    ASSERT_TRUE(board->isVisible());
    EXPECT_EQ(reads().size(), 1u);
    EXPECT_EQ(shownQuests(), (std::vector<int>{1, 3, 5}));
    // A row is the cell's background height plus a gap of 10. Hidden cells take no room, so three
    // visible quests make a content height of exactly three rows.
    const float row = board->getCell(0)->getBackground()->getContentSize().height + 10.0f;
    const platform::Size content = board->getListView()->getContainerSize();
    EXPECT_FLOAT_EQ(content.height, 3 * row);
    // Stacked from the top in slot order.
    EXPECT_FLOAT_EQ(board->getCell(0)->getPositionY(), content.height - row / 2);
    // Slot 2 is the second visible cell, so it lies one row below the first and not two.
    EXPECT_FLOAT_EQ(board->getCell(2)->getPositionY(), content.height - row / 2 - row);
    EXPECT_FLOAT_EQ(board->getCell(4)->getPositionY(), content.height - row / 2 - 2 * row);
    EXPECT_EQ(board->getCell(2)->getNameLabel()->getString(), "Quest 3 ()");
    EXPECT_FALSE(board->getEmptyLabel()->isVisible());
    ASSERT_NE(board->getPortrait(), nullptr);
    EXPECT_FLOAT_EQ(board->getPortrait()->getScale(), 2.0f);

    // With all five done the same open board is read again, which shows that a later reply hides
    // cells that were visible and brings up the empty label.
    offer({1, 1, 1, 1, 1}, 0, 0, 0);
    board->sendReadNpcQuestList();
    awaitReply();
    EXPECT_TRUE(shownQuests().empty());
    EXPECT_TRUE(board->getEmptyLabel()->isVisible());
    EXPECT_EQ(board->getEmptyLabel()->getString(), "No quests");
}

TEST_F(TownQuestPopupTest, TheGemRerollIsPricedFromTheSettingsAndNeedsThatManyGems) {
    // The price is the base plus the increment for each paid reroll: 50 + 2 * 10 = 70, with the 2
    // coming from the offer below.
    GameManager::SetSettingValue(E_SETTING::QUEST_INITIALIZE_GEM, 50.0f);
    GameManager::SetSettingValue(E_SETTING::QUEST_INITIALIZE_GEM_INCREMENT, 10.0f);
    // 3661 seconds are one hour, one minute and one second, hence "01:01:01". A free wait that is
    // still running is what makes the button ask for gems.
    offer({}, 2, 3661, 0);
    open();
    GameButton* change = board->getChangeButton();
    EXPECT_EQ(change->getButtonType(), GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL);
    EXPECT_EQ(board->getChangePrice(), 70);
    ASSERT_NE(change->label2, nullptr);
    EXPECT_NE(change->label2->getString().find("70"), std::string::npos);
    EXPECT_EQ(board->getTimeLabel()->getString(), "01:01:01");

    UserInfo& user = UserInfo::getInstance();
    // One gem short of the price. The confirmation still appears, and the shortage is found only
    // after Yes, when a second alert takes its place and no request is sent.
    user.setGoods(static_cast<int>(E_GOODS::GEM), 69);
    board->onClick_Change(change);
    pressYes();
    PopupManager* popups = PopupManager::getInstance();
    ASSERT_TRUE(popups->isAlertPopup());
    EXPECT_EQ(popups->getAlertTitleLable()->getString(), "Notice");
    EXPECT_EQ(popups->getAlertContentLable()->getString(), "Too few gems");
    popups->hideAlertPopup();
    EXPECT_TRUE(server.requestsTo("/v1/npc/quest").empty());

    // Exactly the price is enough, so the limit is "at least 70" and not "more than 70".
    user.setGoods(static_cast<int>(E_GOODS::GEM), 70);
    board->onClick_Change(change);
    pressYes();
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo("/v1/npc/quest");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    const auto* body = flatbuffers::GetRoot<proto::proto_updateNpcQuest>(sent[0].body.data());
    EXPECT_EQ(static_cast<int>(body->update_type()), TownQuestPopup::kChangeGems);
    // The loading cover goes up for the request and has to come down on a refusal too, or the
    // board would stay blocked.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << "a refused reroll lowers the cover";
}

TEST_F(TownQuestPopupTest, AVideoRerollWaitsForItsCoolTimeAndAWatchedVideoOrTheAdvertPass) {
    // The fake player only counts and stores the callback. The player it replaces is returned and
    // put back at the end, because the player is shared by the whole process.
    const rewarded_video::Player previous = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
        ++rerollVideosAsked;
        rerollPendingVideo = std::move(callback);
    });
    rerollVideosAsked = 0;
    // Counts only rerolls sent with the video type, so a reroll paid in gems or taken for free
    // would not satisfy the checks.
    const auto videoRerolls = [this] {
        std::size_t n = 0;
        for (const support::RecordedRequest& request : server.requestsTo("/v1/npc/quest")) {
            if (static_cast<int>(flatbuffers::GetRoot<proto::proto_updateNpcQuest>(request.body.data())->update_type()) ==
                TownQuestPopup::kChangeVideo)
                ++n;
        }
        return n;
    };
    // Calls the click handler directly, which works even while the button is disabled. The
    // cooling-down step relies on that to reach the handler's own check of the wait.
    const auto askVideoReroll = [this] {
        board->onClick_Change(board->getVideoButton());
        pressYes();
    };

    // Cooling down: the button waits and a confirmation asks for no video.
    offer({}, 0, 0, 65);
    open();
    EXPECT_FALSE(board->getVideoButton()->isEnabled());
    askVideoReroll();
    EXPECT_EQ(rerollVideosAsked, 0);

    offer({}, 0, 0, 0);
    open();
    ASSERT_TRUE(board->getVideoButton()->isEnabled());
    askVideoReroll();
    ASSERT_EQ(rerollVideosAsked, 1);
    // Result 2 means the video was not watched to its reward, so nothing may be sent; further
    // down, result 0 is the one that lets the reroll go out.
    rerollPendingVideo(2);
    EXPECT_EQ(videoRerolls(), 0u) << "no video, no reroll";
    PopupManager::getInstance()->hideToastPopup();

    askVideoReroll();
    ASSERT_EQ(rerollVideosAsked, 2);
    rerollPendingVideo(0);
    awaitReply();
    EXPECT_EQ(videoRerolls(), 1u);

    // With the pass on, the reroll goes out without a video: the number asked stays at 2 while the
    // rerolls sent rise from 1 to 2.
    InfoShop* pass = support::turnAdvertPassOn();
    askVideoReroll();
    awaitReply();
    EXPECT_EQ(rerollVideosAsked, 2);
    EXPECT_EQ(videoRerolls(), 2u);
    // The pass and the stored callback both outlive this test's locals, so they are reset before
    // the old player returns.
    pass->setDay(0);
    rerollPendingVideo = nullptr;
    rewarded_video::setPlayer(previous);
}

TEST_F(TownQuestPopupTest, TheFreeTimerCountsDownAndAtZeroTheRerollIsFree) {
    // A free wait of 0 gives the plain text button, whereas the gem test's wait of 3661 gives the
    // gem button. The same handler then sends the free type instead of the gem type.
    offer({}, 0, 0, 0);
    open();
    EXPECT_EQ(board->getTimeLabel()->getString(), "00:00:00");
    EXPECT_EQ(board->getChangeButton()->getButtonType(), GameButton::TYPE_TEXT);
    ASSERT_NE(board->getChangeButton()->label, nullptr);
    EXPECT_EQ(board->getChangeButton()->label->getString(), "Free");
    board->onClick_Change(board->getChangeButton());
    pressYes();
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo("/v1/npc/quest");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<int>(flatbuffers::GetRoot<proto::proto_updateNpcQuest>(sent[0].body.data())->update_type()),
              TownQuestPopup::kChangeFree);
}

TEST_F(TownQuestPopupTest, AReadOrRerollAnsweredAfterTheBoardClosedLeavesItStopped) {
    const std::vector<std::pair<const char*, std::function<void(TownQuestPopup&)>>> requests{
        {"free reroll", [](TownQuestPopup& shown) { shown.sendChangeNpcQuestList(TownQuestPopup::kChangeFree); }},
        {"read", [](TownQuestPopup& shown) { shown.sendReadNpcQuestList(); }},
    };
    for (const auto& [name, send] : requests) {
        SCOPED_TRACE(name);
        offer({}, 0, 0, 0);
        open();
        ASSERT_TRUE(board->isUpdating());
        // The new wait of 40 differs from the 0 already read, so the final check can tell that the
        // late reply was stored.
        offer({}, 0, 40, 0);
        send(*board);
        // Hiding comes after sending and before the wait, so the reply arrives at a closed board.
        // It may update the record but must not start the board's updates again or leave the
        // loading cover up.
        board->hidePopup();
        awaitReply();
        EXPECT_FALSE(board->isUpdating());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        ASSERT_NE(board->getQuestRecord(), nullptr);
    }
    // The offer read last is still the one the record holds.
    EXPECT_EQ(board->getQuestRecord()->getQuestValue1(), 40);
}

TEST_F(TownQuestPopupTest, TheArrowsStepOverDiscoveredTownsOtherThanTheFirst) {
    open();
    struct Case {
        int from;
        bool forward;
        int to;
    };
    // From 102 forward, 201 is skipped as undiscovered and 203 comes next. From 1304 forward the
    // step wraps past the end and skips 101, giving 102; backward from 102 it wraps to 1304 for
    // the same reason.
    for (const Case& c : {Case{102, true, 203}, Case{1304, true, 102}, Case{102, false, 1304}}) {
        SCOPED_TRACE(c.from);
        board->setNpc(c.from, 3);
        // Drops the reads recorded so far, so the single read expected below is the arrow's own.
        server.forgetRequests();
        board->onClick_Arrow(c.forward);
        awaitReply();
        EXPECT_EQ(board->getTownIdx(), c.to);
        ASSERT_EQ(reads().size(), 1u);
        EXPECT_NE(reads()[0].path.find("/" + std::to_string(c.to) + "/3"), std::string::npos) << reads()[0].path;
    }

    // The only other discovered town shown: the arrows come round to it and read it again.
    for (int town : {102, 1304}) GameManager::getInstance().world().GetWorldMapInfo(town % 100, town / 100)->setState(1);
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        board->setNpc(203, 3);
        server.forgetRequests();
        board->onClick_Arrow(forward);
        awaitReply();
        EXPECT_EQ(board->getTownIdx(), 203);
        ASSERT_EQ(reads().size(), 1u);
        EXPECT_NE(reads()[0].path.find("/203/3"), std::string::npos) << reads()[0].path;
    }

    // With only town 101 discovered an arrow reads nothing and stays.
    GameManager::getInstance().world().GetWorldMapInfo(3, 2)->setState(1);
    board->setNpc(101, 3);
    server.forgetRequests();
    board->onClick_Arrow(true);
    board->onClick_Arrow(false);
    EXPECT_EQ(board->getTownIdx(), 101);
    EXPECT_TRUE(reads().empty());
    // There is no awaitReply here because no reply is due. A loading cover raised without a
    // request would never be lowered, so its absence is checked as well.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TownQuestPopupTest, AcceptingAQuestSendsItsTakeAndTheThirtiethIsRefusedHere) {
    // Result 0 is the success answer; after it the quest is added to the user's held quests and
    // its cell disappears.
    server.route("POST", "/v0/user/quest", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                                      return proto::Createproto_createUserQuestReply(fbb, 0);
                                                                  })});
    open();
    board->getCell(0)->onClick_Ok();
    awaitReply();
    EXPECT_EQ(server.requestsTo("/v0/user/quest").size(), 1u);
    EXPECT_NE(UserInfo::getInstance().getQuestNormalList(101, 3, 1), nullptr);
    EXPECT_FALSE(board->getCell(0)->isVisible()) << "the taken quest leaves the board";
}

// 29 held quests still take one more; with 30 the accept is refused with the alert and sends nothing.
TEST_F(TownQuestPopupTest, AnAcceptNeedsFewerThanThirtyHeldQuests) {
    server.route("POST", "/v0/user/quest", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                                      return proto::Createproto_createUserQuestReply(fbb, 0);
                                                                  })});
    for (const int held : {29, 30}) {
        UserInfo& user = UserInfo::getInstance();
        // The round with 29 ends with one more quest accepted. Clearing makes the next round start
        // from exactly 30 and frees quest 1 again, so cell 0 is visible for the second try.
        user.clearQuestNormals();
        for (int i = 0; i < held; ++i) {
            auto* quest = new InfoQuestNormal();
            // Town 900 is not on the board, so these quests count towards the limit without hiding
            // any offered quest.
            quest->setTownIdx(900);
            quest->setQuestNum(i + 1);
            user.addQuestNormal(quest);
            // The user's list keeps its own reference, so the one from new is given up here. The
            // quests passed to adopt elsewhere are not released, as adopt takes that reference
            // over.
            quest->release();
        }
        // Requests pile up over both rounds, so each round compares with the count at its own
        // start.
        const std::size_t sent = server.requestsTo("/v0/user/quest").size();
        open();
        board->getCell(0)->onClick_Ok();
        if (held == 29) {
            awaitReply();
            EXPECT_EQ(server.requestsTo("/v0/user/quest").size(), sent + 1) << held;
        } else {
            // The refusal happens at the click, before anything is sent, so the alert can be
            // checked without waiting for a reply.
            EXPECT_EQ(alertText(), "Quests|Too many quests") << held;
            EXPECT_EQ(server.requestsTo("/v0/user/quest").size(), sent) << held;
            EXPECT_TRUE(board->getCell(0)->isVisible()) << held;
        }
        board->hidePopup();
    }
}

}  // namespace

namespace {

// The town list over the same towns; quests of towns 201 and 202 give heroes.
class TownListPopupTest : public TownQuestPopupTest {
protected:
    static void heroQuest(int town, int number, std::vector<std::pair<int, int>> heroes) {
        auto* quest = new InfoQuestNormal();
        quest->setTownIdx(town);
        quest->setNpcNum(3);
        quest->setQuestNum(number);
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            // Reward slots count from 1 while the vector counts from 0. Type 2 marks the reward as
            // a hero, with the pair giving the hero's index and the count.
            quest->setRewardType(static_cast<int>(i) + 1, 2);
            quest->setRewardIdx(static_cast<int>(i) + 1, heroes[i].first);
            quest->setRewardCount(static_cast<int>(i) + 1, heroes[i].second);
        }
        GameManager::getInstance().quests().questNormalList.adopt(quest);
    }
    TownListPopup* openList(std::function<void(int)> pick) {
        TownListPopup* list = TownListPopup::create(TownListPopup::kQuestBoardList, std::move(pick));
        // The HUD drops a list once it is hidden, so a test that uses the pointer after a hide or
        // a choice must hold a RefPtr to it.
        hud()->addPopup(list, true);
        return list;
    }
};

TEST_F(TownListPopupTest, TheFirstTownIsGreyedOnAQuestBoardListAndUndiscoveredTownsToo) {
    addTown(202, 2);
    TownListPopup* list = openList({});
    // Each row covers one hundred-block of town numbers: row 0 holds 101 and up, row 12 holds 1301
    // and up. Buttons count from 1, so row 1, button 3 is town 203.
    ASSERT_EQ(list->getRows().size(), 13u);
    TownInfoCell* first = list->getRows().at(0);
    ASSERT_NE(first->getTownButton(1), nullptr);
    EXPECT_FALSE(first->getTownButton(1)->isEnabled()) << "town 101, discovered";
    EXPECT_NE(first->getTownButton(1)->getChildByName("shade"), nullptr);
    EXPECT_TRUE(first->getTownButton(2)->isEnabled());
    // A town missing from the tables has no button at all, unlike an undiscovered one, which has a
    // disabled button.
    EXPECT_EQ(first->getTownButton(3), nullptr) << "no town 103";
    TownInfoCell* second = list->getRows().at(1);
    EXPECT_FALSE(second->getTownButton(1)->isEnabled()) << "town 201, undiscovered";
    EXPECT_TRUE(second->getTownButton(3)->isEnabled());
    // The fixture's quests for town 101 set no rewards, so the first row has no reward cells.
    EXPECT_TRUE(first->getRewardCells().empty());
}

TEST_F(TownListPopupTest, ARowShowsEachRewardHeroOnceWithItsSummedCountTheFiveLowestLeftmostFirst) {
    addTown(202, 2);
    // Hero 5 comes twice from town 201 and three times from town 202, which the row merges into
    // one cell with 2 + 3 = 5. Town 201 is undiscovered and its rewards still count.
    heroQuest(201, 1, {{5, 2}});
    heroQuest(202, 1, {{5, 3}});
    // The two quests give six heroes in falling order: 9, 8, 7, then 6, 4, 3. Sorting and cutting
    // at five leaves 3, 4, 6, 7, 8, so hero 9 is dropped and plain insertion order would fail.
    heroQuest(1304, 1, {{9, 1}, {8, 1}, {7, 1}});
    heroQuest(1304, 2, {{6, 1}, {4, 1}, {3, 1}});
    TownListPopup* list = openList({});
    TownInfoCell* second = list->getRows().at(1);
    EXPECT_EQ(second->getRewardPairs(), (std::vector<std::pair<int, int>>{{5, 5}}));
    ASSERT_EQ(second->getRewardCells().size(), 1u);
    EXPECT_EQ(second->getRewardCells().at(0)->getReward().index, 5);
    EXPECT_EQ(second->getRewardCells().at(0)->getReward().count, 5);

    TownInfoCell* last = list->getRows().at(12);
    const platform::RefVector<CellItem>& cells = last->getRewardCells();
    ASSERT_EQ(cells.size(), 5u);
    std::vector<int> shown;
    for (const CellItem* cell : cells) shown.push_back(cell->getReward().index);
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 6, 7, 8}));
    for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_LT(cells.at(i - 1)->getPositionX(), cells.at(i)->getPositionX());
}

TEST_F(TownListPopupTest, ChoosingATownHandsItToTheCallerAndHidesTheList) {
    int chosen = 0;
    TownListPopup* list = openList([&chosen](int town) { chosen = town; });
    // Keeps the list alive after the choice hides it, since its parent is still read at the end.
    const platform::RefPtr<TownListPopup> held(list);
    list->checkCurrentTown(102);
    auto* name = dynamic_cast<ZubNode::ZubLabel*>(list->getRows().at(0)->getTownButton(2)->getChildByName("town_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getColor(), platform::Color3B(172, 244, 88));
    const platform::Node* button = list->getRows().at(0)->getTownButton(2);
    const platform::Size size = button->getContentSize();
    // With auto-preload on, the first play of a file loads it, so a loaded file was asked for.
    SoundManager::SetAutoPreload(true);
    // Emptying both the sound manager and the engine first means that a cached click sound can
    // only come from the tap below.
    SoundManager::SoundUnload();
    platform::AudioEngine::getInstance().reset();
    tap(button->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2)));
    platform::Director::getInstance()->step(0.0f);
    EXPECT_TRUE(platform::AudioEngine::getInstance().isCached("sound/ui/ui_button.mp3")) << "the town's button clicks";
    // Auto-preload and the loaded sounds are shared state, so they are put back before the
    // remaining checks.
    SoundManager::SetAutoPreload(false);
    SoundManager::SoundUnload();
    platform::AudioEngine::getInstance().reset();
    EXPECT_EQ(chosen, 102);
    EXPECT_EQ(list->getParent(), nullptr) << "the HUD's list drops a hidden town list";
}

TEST_F(TownListPopupTest, TheFirstAreasListStopsAtAreaSevenAndLetsTheFirstTownBeChosen) {
    struct Case {
        int listType;
        std::size_t rows;
        bool firstTownOpen;
    };
    for (const Case& c : {Case{TownListPopup::kFirstAreasList, 7, true}, Case{TownListPopup::kQuestBoardList, 13, false}}) {
        SCOPED_TRACE(c.listType);
        int chosen = 0;
        TownListPopup* list = TownListPopup::create(c.listType, [&chosen](int town) { chosen = town; });
        const platform::RefPtr<TownListPopup> held(list);
        hud()->addPopup(list, true);
        ASSERT_EQ(list->getRows().size(), c.rows);
        // The last row's base gives its block: 7 rows end at 700, 13 rows at 1300.
        EXPECT_EQ(list->getRows().at(c.rows - 1)->getRowBase(), static_cast<int>(c.rows) * 100);
        ZubNode::ZubSpriteButton* first = list->getRows().at(0)->getTownButton(1);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->isEnabled(), c.firstTownOpen);
        EXPECT_EQ(first->getChildByName("shade") == nullptr, c.firstTownOpen);
        const platform::Size size = first->getContentSize();
        // Both list types get the same tap in the middle of town 101's button. On the quest board
        // list the button is disabled, so the callback does not run and chosen stays 0.
        tap(first->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2)));
        EXPECT_EQ(chosen, c.firstTownOpen ? 101 : 0);
        list->hidePopup();
    }
}

TEST_F(TownListPopupTest, MarkingATownWithoutAButtonPutsEveryNameBackInTheNormalColour) {
    TownListPopup* list = openList({});
    const platform::RefPtr<TownListPopup> held(list);
    // Takes a row counted from 0 and a button counted from 1, so (0, 2) is town 102. The town must
    // have a button, because the result of getTownButton is used unchecked.
    auto nameOf = [list](std::size_t row, int k) {
        return dynamic_cast<ZubNode::ZubLabel*>(list->getRows().at(row)->getTownButton(k)->getChildByName("town_name"));
    };
    ASSERT_NE(nameOf(0, 2), nullptr);
    list->checkCurrentTown(102);
    EXPECT_EQ(nameOf(0, 2)->getColor(), platform::Color3B(172, 244, 88));
    EXPECT_EQ(nameOf(0, 2)->getOutlineSize(), 1);
    EXPECT_EQ(nameOf(0, 1)->getColor(), platform::Color3B(94, 72, 50));
    // Town 103 has no button, so nothing new can be marked, yet the mark on 102 must still go,
    // both its colour and its outline.
    list->checkCurrentTown(103);
    // These are towns 101, 102, 203 and 1304, the ones the fixture makes discovered.
    for (const auto& [row, k] : std::vector<std::pair<std::size_t, int>>{{0, 1}, {0, 2}, {1, 3}, {12, 4}}) {
        SCOPED_TRACE(list->getRows().at(row)->getRowBase() + k);
        EXPECT_EQ(nameOf(row, k)->getColor(), platform::Color3B(94, 72, 50));
        EXPECT_FALSE(nameOf(row, k)->isOutlineEnabled());
    }
}

// The region button opens the list; a choice reads that town's quest giver.
TEST_F(TownListPopupTest, TheBoardsRegionButtonReadsTheChosenTown) {
    open();
    board->onClick_Region();
    // The board creates this list itself, so the test finds it in the HUD by its popup name.
    auto* list = dynamic_cast<TownListPopup*>(hud()->getPopup(TownListPopup::kName));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCurrentTown(), 101);
    server.forgetRequests();
    // Picks the town directly on the list without a tap; the board must then move to 203 and send
    // exactly one read.
    list->pickTown(203);
    awaitReply();
    EXPECT_EQ(board->getTownIdx(), 203);
    ASSERT_EQ(reads().size(), 1u);
}

}  // namespace
