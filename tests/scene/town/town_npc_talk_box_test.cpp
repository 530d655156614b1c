/*
 * Taps town NPCs on the running main scene and checks what follows: a facility's popup, a toast
 * from a closed lock, a server request, or a main-quest hand-in that ends the tap. It also checks
 * the box over an NPC or field object, with its icon, grey and alarm dot. A tap deals with the
 * main quest first and reaches the facility only if nothing was handed in; onClick_Click returns
 * true for a hand-in. Requests go to a loopback server, and replies are handled on the main
 * thread, so a test pumps that thread before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/event_layer.h"
#include "data/guide/guide_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/story/info_main_event.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/town/town_facility_popups.h"
#include "features/town/town_shop_popup.h"
#include "features/world_map/world_map_popup.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/input/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "scene/field/cell_main_object.h"
#include "scene/hud/hud_fixture.h"
#include "scene/popup_base.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_tables.h"
#include "platform/core/ref_ptr.h"
#include "scene/pub/pub_npc.h"
#include "scene/town/talk_box.h"
#include "scene/town/town_facility_routing.h"
#include "scene/town/town_npc.h"
#include "state/presentation/content_locks.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "support/finished_buffer.h"
#include "support/frame_stepper.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/unanswered_replies.h"
#include "ui/popup_manager.h"
#include "common_generated.h"
#include "pub_generated.h"
#include "toolkit/language.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_label.h"

namespace {

using scene_test::HudTest;

// Town NPCs and field objects on the running main scene, with no main quest unless a test sets
// one, so a tap goes straight on to the NPC's facility.
class TownNpcTalkBoxTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        runGameScene();
        ui = hud();
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = 0;
        user.mainQuestCount = 0;
        // Level 5 lies between the two levels the tests give their locks: a lock at level 1 is
        // open, and one at level 10 is closed.
        user.setAccountLevel(5);
    }
    void TearDown() override {
        // Gives back the references taken in npc() before the base teardown takes the game down.
        for (TownNPC* npc : npcs) npc->release();
        UserInfo::getInstance().mainQuestIdx = 0;
        GameManager::getInstance().world().townMap.clear();
        HudTest::TearDown();
    }

    // Makes an NPC from a record holding just a town, a type and a number. The creating reference
    // to the record is dropped once the NPC is made. The fixture retains the NPC itself, because
    // most tests give it no parent node that would keep it.
    TownNPC* npc(int town, int type, int number) {
        auto* record = new InfoNpc();
        record->setTownIdx(town);
        record->setNpcType(type);
        record->setNpcNum(number);
        TownNPC* made = TownNPC::create(record);
        record->release();
        made->retain();
        npcs.push_back(made);
        return made;
    }

    // Shown as a listed popup or as one of the HUD's prebuilt windows.
    bool opened(const std::string& name) const {
        // Both places have to be asked, since a window may be in either. A name that neither
        // knows, or a window that is there but hidden, counts as not opened.
        const PopupBase* listed = ui->getPopup(name);
        if (listed != nullptr && listed->isVisible()) return true;
        const platform::Node* prebuilt = ui->getPrebuilt(name);
        return prebuilt != nullptr && prebuilt->isVisible();
    }

    // The game talks to this server, which answers the main-quest counts, so that a count is not
    // sent again as a refused request is.
    static void answerMainQuestCounts(support::LoopbackServer& server) {
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
        server.route("PUT", "/v0/user/mainQuest/count",
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                return GameWeb::Document::Protocol::Definition::Createproto_unreadReply(fbb);
                                            })});
    }

    // Adds a quest row that takes effect once mainQuestIdx names it. The target is what a step
    // must concern to count, the goal is how many steps fill the quest, and finishAt is the code
    // of the NPC or object that takes the hand-in. With type 2, a step is a talk with the NPC
    // whose code is the target.
    static InfoMainQuest* mainQuest(int idx, int type, int target, int goal, int finishAt) {
        auto* quest = new InfoMainQuest();
        quest->setIdx(idx);
        quest->setQuestType(type);
        quest->setQuestIdx(target);
        quest->setQuestCount(goal);
        quest->setCompleteIdx(finishAt);
        GameManager::getInstance().story().mainQuestList.adopt(quest);
        return quest;
    }

    // The town table's quest giver of that number, whose board the quest NPC opens.
    static InfoNpcQuest* questGiver(int townIdx, int number) {
        WorldTables& world = GameManager::getInstance().world();
        // Looks for the town first, so that a second giver joins the same record. Only a town not
        // yet in the table is created.
        InfoTown* town = world.GetTownInfo(townIdx);
        if (town == nullptr) {
            town = new InfoTown();
            town->setTownIdx(townIdx);
            world.townMap.adopt(townIdx, town);
        }
        auto* giver = new InfoNpcQuest();
        giver->setTownIdx(townIdx);
        giver->setNpcType(static_cast<int>(E_NPCTYPE::QUEST));
        giver->setNpcNum(number);
        town->addNpc(giver);
        return giver;
    }

    GameSceneUI* ui = nullptr;
    std::vector<TownNPC*> npcs;
};

TEST_F(TownNpcTalkBoxTest, ATapOpensTheFacilityOfTheNpcsType) {
    // Level 1 is below the account's 5, so these locks are open. The giver added next has number 2
    // because the NPCs tapped in the loop have it too.
    for (int lock : {4, 49, 12, 18}) lockAtLevel(lock, 1);
    questGiver(101, 2);
    struct Case {
        int type;
        const char* facility;
    };
    const std::vector<Case> cases = {{1, "TownQuestPopup"},
                                     {2, "TownIntergrateShopPopup"},
                                     {4, "TownArenaSelectPopup"},
                                     {7, TownPieceTradePopup::kName},
                                     {8, "TownMultiShopPopup"},
                                     {9, "TownGuildSelectPopup"},
                                     {10, "TownClassLab"},
                                     {11, "TownStoragePopup"},
                                     {100, "TownCostumePopup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facility);
        // The popups stay open from round to round, so each one is checked to be closed
        // beforehand. Otherwise a window from an earlier tap could pass for the result of this
        // one.
        ASSERT_FALSE(opened(c.facility));
        EXPECT_FALSE(npc(101, c.type, 2)->onClick_Click()) << "no hand-in";
        // The warehouse and the exchange show once their reads are answered: listed, they wait on them.
        if (c.type == 11 || c.type == 7) {
            EXPECT_NE(ui->getPopup(c.facility), nullptr);
            EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
            continue;
        }
        EXPECT_TRUE(opened(c.facility));
    }
    auto* trade = dynamic_cast<TownPieceTradePopup*>(ui->getPopup(TownPieceTradePopup::kName));
    // The exchange is still listed from the loop. It has to carry the NPC it was opened from, town
    // 101 and number 2.
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->getTownIdx(), 101);
    EXPECT_EQ(trade->getNpcNum(), 2);
    EXPECT_EQ(trade->getTab(), 0);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(TownNpcTalkBoxTest, AClosedLockToastsItsMessageAndOpensNothing) {
    // The quest board behind lock 4, the exchange behind 18, the secret shop behind 54, the pub
    // behind 69 (no row: closed).
    lockAtLevel(4, 10);
    lockAtLevel(18, 10);
    lockAtLevel(54, 10);
    npc(101, 1, 3)->onClick_Click();
    npc(101, 7, 1)->onClick_Click();
    // Counted just before the two taps whose facilities would be read from the server, so the
    // later comparison covers exactly these two.
    const std::size_t requests = Global::Instance()->Web()->unansweredCount();
    npc(101, 3, 1)->onClick_Click();
    npc(101, 13, 1)->onClick_Click();
    // One toast for each tap, in the order of the taps, so a missing or doubled message fails as
    // well.
    EXPECT_EQ(toasts, (std::vector<std::string>{ContentLocks::GetContentLockMsgIdx(4), ContentLocks::GetContentLockMsgIdx(18),
                                                ContentLocks::GetContentLockMsgIdx(54), ContentLocks::GetContentLockMsgIdx(69)}));
    EXPECT_FALSE(opened("TownQuestPopup"));
    EXPECT_FALSE(opened(TownPieceTradePopup::kName));
    EXPECT_EQ(Global::Instance()->Web()->unansweredCount(), requests) << "neither the secret shop nor the pub is read";

    // A type without a facility does nothing, and says nothing.
    toasts.clear();
    npc(101, 12, 1)->onClick_Click();
    EXPECT_TRUE(toasts.empty());
}

TEST_F(TownNpcTalkBoxTest, TheBoatOpensTheWorldMapInBoatModeFromItsTownAndThePortalKeepsThatTown) {
    auto* map = dynamic_cast<WorldMapPopup*>(ui->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(map, nullptr);
    // The boat of town 704 does not sail before main quest 157, so the quest is set to that.
    UserInfo::getInstance().mainQuestIdx = 157;
    npc(704, 5, 1)->onClick_Click();
    EXPECT_EQ(map->getNpcTown(), 704);
    EXPECT_EQ(map->getMode(), 6);

    // A plain-map move reports the last boat's town, so the portal must not clear it.
    map->hidePopup();
    // The portal stands in a different town, 705. A portal that reported its own town would leave
    // 705 behind instead of 704.
    npc(705, 6, 1)->onClick_Click();
    EXPECT_EQ(map->getMode(), 0);
    EXPECT_EQ(map->getNpcTown(), 704);
}

TEST_F(TownNpcTalkBoxTest, TheSecretShopNpcOpensItsShopBehindLock54AndThePortalThePlainMap) {
    auto* shop = dynamic_cast<TownShopPopup*>(ui->getPrebuilt("TownShopPopup"));
    ASSERT_NE(shop, nullptr);
    lockAtLevel(54, 1);
    npc(203, 3, 2)->onClick_Click();
    // Shop type, town and number are handed over by the tap itself, before any reply. Only the
    // showing of the window waits for the read.
    EXPECT_EQ(static_cast<int>(shop->getShopType()), 1);
    EXPECT_EQ(shop->getTownIndex(), 203);
    EXPECT_EQ(shop->getNpcIndex(), 2);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << "it shows once its read is answered";

    auto* map = dynamic_cast<WorldMapPopup*>(ui->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(map, nullptr);
    npc(203, 6, 1)->onClick_Click();
    EXPECT_EQ(map->getMode(), 0);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(TownNpcTalkBoxTest, ThePubWalksTheLeaderInOnceThePubIsRead) {
    support::LoopbackServer server;
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(server.baseUrl());
    web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    server.fallback(support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                               return GameWeb::Document::Protocol::Definition::Createproto_readPubReply(fbb);
                                           })});
    lockAtLevel(69, 1);
    UserInfo& user = UserInfo::getInstance();
    // The starting values all differ from what the pub sets, so the checks below can tell a value
    // that was moved or reset from one left alone.
    user.fieldX = 31;
    user.fieldY = 22;
    user.fieldDungeonIdx = 4;
    user.setPubDungeonFloorNum(3);
    npc(101, 13, 1)->onClick_Click();
    // The reply is handled on the main thread, so the test pumps it until the move shows. The pub
    // lies at (1115, 1115), and the place just left, (31, 22), is written to both the prev and the
    // saved fields.
    ASSERT_TRUE(support::pumpMainThreadUntil([&user] { return user.fieldX == 1115; }));
    EXPECT_EQ(user.fieldY, 1115);
    EXPECT_EQ(user.prevFieldX, 31);
    EXPECT_EQ(user.prevFieldY, 22);
    EXPECT_EQ(user.savedFieldX, 31);
    EXPECT_EQ(user.savedFieldY, 22);
    EXPECT_EQ(user.fieldDungeonIdx, 0);
    EXPECT_EQ(user.prevFieldDungeonIdx, 4);
    EXPECT_EQ(user.getPubDungeonFloorNum(), 0u);
    EXPECT_EQ(user.getLocalMoveDirection(), -1);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(ui->getTopButtonsShown());
    EXPECT_EQ(server.requests().size(), 1u);

    // Tapped again from inside the pub, the field to come back to stays the one before it.
    user.fieldDungeonIdx = 0;
    npc(101, 13, 1)->onClick_Click();
    // fieldX is 1115 already and cannot tell when the second reply has been handled. The wait is
    // therefore for the second request, and then for the main thread to settle.
    ASSERT_TRUE(support::pumpMainThreadUntil([&server] { return server.requests().size() == 2u; }));
    ASSERT_TRUE(support::settleMainThread(server));
    // The prev fields follow each move and now hold the pub itself. The saved fields are not
    // overwritten from inside the pub, so they still lead back to (31, 22).
    EXPECT_EQ(user.prevFieldX, 1115);
    EXPECT_EQ(user.prevFieldY, 1115);
    EXPECT_EQ(user.savedFieldX, 31);
    EXPECT_EQ(user.savedFieldY, 22);
    EXPECT_EQ(user.fieldX, 1115);
}

// Both doors into the pub, the town's NPC and an event quest's shortcut: a pub read that ends
// without a handled reply lowers the cover and leaves the player where they stood.
TEST_F(TownNpcTalkBoxTest, APubReadRefusedOrGivenUpLowersTheCoverAndMovesNobody) {
    support::LoopbackServer server;
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(server.baseUrl());
    web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    // Both locks are opened so that neither door is stopped before it sends its read, which would
    // leave nothing to refuse.
    for (int lock : {69, 72}) lockAtLevel(lock, 1);
    const std::string read = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_readPubReply(fbb);
    });
    TownNPC* door = npc(101, 13, 1);
    // The shortcut's lambda captures this quest by reference, so it has to stay in scope until the
    // loop is done.
    InfoEventQuest shortcut;
    shortcut.setQuestType(17);
    const struct {
        const char* door;
        std::function<void()> open;
    } doors[] = {
        {"town NPC", [door] { door->onClick_Click(); }},
        {"event quest shortcut", [this, &shortcut] { EXPECT_TRUE(ui->goToEventQuest(&shortcut, false)); }}};
    UserInfo& user = UserInfo::getInstance();
    for (const auto& d : doors) {
        // Each door meets each reply in the set, and the trace names both, so a failure shows
        // which pair broke.
        for (const support::UnansweredReply& c : support::unansweredReplies(read)) {
            SCOPED_TRACE(std::string(d.door) + ", " + c.outcome);
            server.fallback(c.reply);
            user.fieldX = 31;
            user.fieldY = 22;
            // The server's list keeps growing over all rounds, so the wait compares with the
            // number there was just before this tap.
            const std::size_t sent = server.requests().size();
            d.open();
            ASSERT_TRUE(support::pumpMainThreadUntil([&] { return server.requests().size() > sent; }));
            // A request that has arrived says nothing about its reply. Settling lets the outcome
            // be dealt with before the cover and the player's place are checked.
            ASSERT_TRUE(support::settleMainThread(server));
            EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
            EXPECT_EQ(user.fieldX, 31);
            EXPECT_EQ(user.fieldY, 22);
        }
    }
}

TEST_F(TownNpcTalkBoxTest, TheQuestBoardNpcCountsATalkStepAndOpensItsBoardButAHandInOpensNothing) {
    support::LoopbackServer server;
    answerMainQuestCounts(server);
    lockAtLevel(4, 1);
    questGiver(101, 3);
    // The code 1010103 is made of town 101, type 01 and number 03, which is this board. One talk
    // fills the quest, but the hand-in is at 1010201, type 2 and number 1 of the same town, so the
    // tap counts the talk and still goes on to the board's popup.
    mainQuest(5, 2, 1010103, 1, 1010201);
    // The story scene has the same index as the quest, 5. It is what the event layer has to play
    // for the talk.
    auto* scene = new InfoMainEvent();
    scene->setIdx(5);
    scene->setType(EventLayer::TYPE_TALK);
    scene->setNum(1);
    GameManager::getInstance().story().mainEventList.adopt(scene);
    UserInfo& user = UserInfo::getInstance();
    user.mainQuestIdx = 5;
    user.mainQuestCount = 0;
    TownNPC* board = npc(101, 1, 3);
    ASSERT_EQ(board->getNpcCode(), 1010103);
    EXPECT_FALSE(board->onClick_Click());
    ASSERT_TRUE(support::pumpMainThreadUntil([&server] { return !server.requestsTo("/v0/user/mainQuest/count").empty(); }));
    // Its reply handled, and whatever that starts.
    support::settleMainThread(server);
    EXPECT_EQ(server.requestsTo("/v0/user/mainQuest/count").size(), 1u);
    ASSERT_NE(ui->getEventLayer(), nullptr);
    EXPECT_TRUE(ui->getEventLayer()->isPlaying()) << "the story layer tells the talk";
    EXPECT_TRUE(opened("TownQuestPopup"));
    EXPECT_TRUE(server.requestsTo("/v0/user/mainQuest/finishUserMainQuest").empty());

    // Closed first, so that the last check of this test speaks of the second tap alone.
    dynamic_cast<PopupBase*>(ui->getPrebuilt("TownQuestPopup"))->hidePopup();
    // Here the board is the place of the hand-in, and the count of 1 already meets the goal of 1.
    // The tap therefore sends the finish request, returns true and leaves the popup closed.
    mainQuest(6, 1, 42, 1, 1010103);
    user.mainQuestIdx = 6;
    user.mainQuestCount = 1;
    EXPECT_TRUE(board->onClick_Click());
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [&server] { return !server.requestsTo("/v0/user/mainQuest/finishUserMainQuest").empty(); }));
    support::settleMainThread(server);
    EXPECT_EQ(server.requestsTo("/v0/user/mainQuest/finishUserMainQuest").at(0).method, "POST");
    EXPECT_FALSE(opened("TownQuestPopup"));
}

TEST_F(TownNpcTalkBoxTest, TheBoatOfTown704WaitsForMainQuest157AndSaysSo) {
    Language::SetTextTable(0, {{"str_town_airshiplimit", "The boat sails later"}});
    struct Opened {
        int mode = -1;
        int town = -1;
    };
    // Being static, it can be written by the lambda below without a capture. It is reset at once,
    // because a static keeps its value should the test run again in the same process.
    static Opened map;
    map = Opened{};
    town_facility::Openers doubles;
    doubles.worldMap = [](int mode, int departureTown) { map = Opened{mode, departureTown}; };
    // The openers in place are kept in before and put back at the end. A mode of -1 in map means
    // that no tap has asked for the world map.
    const town_facility::Openers before = town_facility::SetOpeners(doubles);

    TownNPC* boat = npc(704, 5, 1);
    // The bubble's clock runs while the NPC stands in the running scene.
    platform::Director::getInstance()->getRunningScene()->addChild(boat);
    // One quest short of 157, the boat has to answer with its bubble and leave the map alone.
    UserInfo::getInstance().mainQuestIdx = 156;
    boat->onClick_Click();
    platform::Node* bubble = boat->getSpeechBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(map.mode, -1) << "the map stays closed";
    bool saysIt = false;
    for (platform::Node* child : bubble->getChildren())
        if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(child)) saysIt = label->getString() == "The boat sails later";
    EXPECT_TRUE(saysIt);
    // The bubble lasts four seconds: it is still there after 3.9 and gone after 4.1.
    support::stepFor(3.9f);
    EXPECT_TRUE(bubble->isVisible());
    support::stepFor(0.2f);
    EXPECT_FALSE(bubble->isVisible());

    UserInfo::getInstance().mainQuestIdx = 157;
    boat->onClick_Click();
    EXPECT_EQ(map.mode, 6);
    EXPECT_EQ(map.town, 704);
    EXPECT_FALSE(bubble->isVisible());
    map = Opened{};
    // Back to 156, to show that the wait belongs to town 704 and not to boats in general.
    UserInfo::getInstance().mainQuestIdx = 156;
    npc(705, 5, 1)->onClick_Click();
    EXPECT_EQ(map.mode, 6) << "other towns' boats sail at once";
    EXPECT_EQ(map.town, 705);
    npc(101, 6, 1)->onClick_Click();
    // The portal passes mode 0 and town 0, not the town 101 it stands in.
    EXPECT_EQ(map.mode, 0);
    EXPECT_EQ(map.town, 0);
    town_facility::SetOpeners(before);
    // Leaves the running scene here. The fixture's own reference keeps the boat until teardown.
    boat->removeFromParent();
}

TEST_F(TownNpcTalkBoxTest, AHandInAtTheNpcStopsBeforeTheFacilityAndATalkStepGoesOnToIt) {
    lockAtLevel(49, 1);
    TownNPC* shop = npc(101, 2, 1);
    // Talk to this NPC, then hand in here.
    mainQuest(40, 2, shop->getNpcCode(), 1, shop->getNpcCode());
    UserInfo& user = UserInfo::getInstance();
    user.mainQuestIdx = 40;
    // The count equals the goal of 1 and this same shop takes the hand-in, so the tap ends there.
    user.mainQuestCount = 1;
    EXPECT_TRUE(shop->onClick_Click());
    EXPECT_FALSE(opened("TownIntergrateShopPopup"));

    // Two talks are wanted and none is done, so a single tap cannot fill this quest. With nothing
    // to hand in, the tap goes on to the shop.
    mainQuest(41, 2, shop->getNpcCode(), 2, 99);
    user.mainQuestIdx = 41;
    user.mainQuestCount = 0;
    EXPECT_FALSE(shop->onClick_Click());
    EXPECT_TRUE(opened("TownIntergrateShopPopup"));
}

TEST_F(TownNpcTalkBoxTest, ATalkStepThatFillsTheQuestWhereItIsHandedInSendsTheHandInInsteadOfTheFacility) {
    support::LoopbackServer server;
    answerMainQuestCounts(server);
    lockAtLevel(49, 1);
    // Written before the NPC is made, because its alarm mark comes from this file and the
    // assertion below needs the mark to exist.
    writeKeptSkeleton("res/ui/town/condition_icon");
    TownNPC* shop = npc(101, 2, 1);
    ASSERT_NE(shop->getAlarm(), nullptr);
    UserInfo& user = UserInfo::getInstance();
    // A talk quest naming another NPC leaves this one's mark as it was.
    mainQuest(43, 2, shop->getNpcCode() + 1, 1, 99);
    user.mainQuestIdx = 43;
    user.mainQuestCount = 0;
    // Lit by hand, so that a drawing which wrongly put the mark out would show.
    shop->getAlarm()->setVisible(true);
    shop->drawAlarm();
    EXPECT_TRUE(shop->getAlarm()->isVisible());
    // Put out again, so that the next drawing has to light it by itself.
    shop->getAlarm()->setVisible(false);

    // Target and hand-in are the same NPC and one talk is enough. A single tap must therefore
    // count the talk and then finish the quest.
    mainQuest(44, 2, shop->getNpcCode(), 1, shop->getNpcCode());
    auto* talk = new InfoMainEvent();
    talk->setIdx(44);
    talk->setType(EventLayer::TYPE_TALK);
    talk->setNum(1);
    GameManager::getInstance().story().mainEventList.adopt(talk);
    user.mainQuestIdx = 44;
    shop->drawAlarm();
    EXPECT_TRUE(shop->getAlarm()->isVisible()) << "the talk is still to be done";
    EXPECT_EQ(shop->getAlarm()->getPosition(), platform::Vec2(0, 180));

    EXPECT_TRUE(shop->onClick_Click());
    // One tap leads to two requests, the count and the hand-in, so the wait ends only when both
    // have reached the server.
    ASSERT_TRUE(support::pumpMainThreadUntil([&server] {
        return !server.requestsTo("/v0/user/mainQuest/count").empty() &&
               !server.requestsTo("/v0/user/mainQuest/finishUserMainQuest").empty();
    }));
    support::settleMainThread(server);
    EXPECT_EQ(server.requestsTo("/v0/user/mainQuest/count").size(), 1u);
    EXPECT_EQ(server.requestsTo("/v0/user/mainQuest/finishUserMainQuest").at(0).method, "POST");
    EXPECT_FALSE(shop->getAlarm()->isVisible()) << "the talk is done";
    ASSERT_NE(ui->getEventLayer(), nullptr);
    EXPECT_TRUE(ui->getEventLayer()->isPlaying()) << "the story layer tells the talk";
    EXPECT_FALSE(opened("TownIntergrateShopPopup"));
}

TEST_F(TownNpcTalkBoxTest, ATownNpcsBoxShowsItsFacilitysIconGreyWhileItsLockIsClosed) {
    struct Case {
        const char* name;
        int type;
        std::vector<int> openLocks;
        std::vector<int> closedLocks;
        const char* icon;
        bool grey;
    };
    // One open counter keeps the shop bright: 51 is open while 49, 50, 52 and 53 are closed. The
    // secret shop stays bright although its lock 54 is closed. The pub has no lock row and is
    // grey, as a missing row counts as closed. Type 12, which has no facility, shows the shop's
    // icon.
    const std::vector<Case> cases = {
        {"quest board open", 1, {4}, {}, "icon_quest1", false},
        {"quest board closed", 1, {}, {4}, "icon_quest1", true},
        {"shop with one counter open", 2, {51}, {49, 50, 52, 53}, "icon_shop1", false},
        {"shop with every counter closed", 2, {}, {49, 50, 51, 52, 53}, "icon_shop1", true},
        {"secret shop", 3, {}, {54}, "icon_shop2", false},
        {"boat", 5, {}, {}, "icon_airship", false},
        {"portal", 6, {}, {}, "icon_portal", false},
        {"exchange closed", 7, {}, {18}, "icon_trade", true},
        {"warehouse", 11, {}, {}, "icon_warehouse", false},
        {"pub without its row", 13, {}, {}, "icon_pub_outside", true},
        {"type without a facility", 12, {}, {}, "icon_shop1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lock rows left from the case before would otherwise go on opening or closing facilities
        // in this one.
        GameManager::getInstance().guide().contentLockList.clear();
        for (int lock : c.openLocks) lockAtLevel(lock, 1);
        for (int lock : c.closedLocks) lockAtLevel(lock, 10);
        TownNPC* shown = npc(101, c.type, 1);
        TalkBox* box = shown->getTalkBox();
        shown->showTalkBox();
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getIconName(), c.icon);
        EXPECT_EQ(box->isGreyed(), c.grey);
        EXPECT_EQ(box->getLockMark()->isVisible(), c.grey);
        // The tint must agree with the flag and the lock mark. Comparing the inequality with
        // c.grey checks both directions, so a bright icon has to be exactly white.
        EXPECT_EQ(box->getIcon()->getColor() != platform::Color3B::WHITE, c.grey);
    }

    // Greyed once, drawn again after the lock opened: the grey goes.
    GameManager::getInstance().guide().contentLockList.clear();
    lockAtLevel(18, 10);
    TownNPC* exchange = npc(101, 7, 2);
    exchange->showTalkBox();
    ASSERT_TRUE(exchange->getTalkBox()->isGreyed());
    // Hiding makes a town NPC's box forget its owner, and a box without one does not draw. The
    // next showTalkBox has to set the owner again.
    exchange->getTalkBox()->hide();
    // The lock asks for level 10, and reaching exactly 10 opens it.
    UserInfo::getInstance().setAccountLevel(10);
    exchange->showTalkBox();
    EXPECT_FALSE(exchange->getTalkBox()->isGreyed());
    EXPECT_FALSE(exchange->getTalkBox()->getLockMark()->isVisible());

    // A town box nobody owns stays hidden.
    TalkBox* orphan = TalkBox::create(TalkBox::kTownNpcKind);
    orphan->drawUI();
    EXPECT_FALSE(orphan->isVisible());
}

TEST_F(TownNpcTalkBoxTest, APubNpcsBoxShowsItsObjectsIconGreyWhileItsLockIsClosed) {
    struct Case {
        int type;
        const char* icon;
        bool grey;
    };
    // No lock rows: every lock is closed, so only the types without a lock stay bright.
    for (const Case& c : {Case{1, "icon_pub_in", true}, Case{2, "icon_trade", true}, Case{5, "icon_quest1", false},
                          Case{6, "icon_pub_list", true}, Case{8, "icon_dungeon", false}, Case{9, "icon_shop1", false}}) {
        SCOPED_TRACE(c.type);
        PubNPC* npc = PubNPC::create();
        // The NPC gets no parent node in this test, so this reference is what keeps it for the
        // length of the round.
        const platform::RefPtr<PubNPC> held(npc);
        auto* row = new InfoPubObject();
        row->setNpcType(c.type);
        npc->setInfo(row, 0, 0);
        row->release();
        TalkBox* box = npc->getTalkBox();
        // The owner is set by hand and drawUI is called directly. A pub box keeps its owner
        // through hide, so the drawing can still reach the record.
        box->setOwner(npc);
        box->hide();
        box->drawUI();
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getIconName(), c.icon);
        EXPECT_EQ(box->isGreyed(), c.grey);
    }
    // A pub box without its owner's record stays as it was.
    TalkBox* orphan = TalkBox::create(TalkBox::kPubNpcKind);
    orphan->drawUI();
    EXPECT_FALSE(orphan->isVisible());
}

TEST_F(TownNpcTalkBoxTest, ABoxIsOnlyItsHiddenTapAreaAndItsIcon) {
    for (int kind : {TalkBox::kTownNpcKind, TalkBox::kPubNpcKind}) {
        SCOPED_TRACE(kind);
        TalkBox* box = TalkBox::create(kind);
        ASSERT_NE(box, nullptr);
        const platform::RefPtr<TalkBox> held(box);
        // Counting the children first and then matching each against the two known parts rules out
        // a third one of whatever sort.
        ASSERT_EQ(box->getChildren().size(), 2u);
        for (platform::Node* child : box->getChildren())
            EXPECT_TRUE(child == box->getButton() || child == box->getIcon());
        EXPECT_EQ(box->getButton()->getOpacity(), 0);
    }
}

TEST_F(TownNpcTalkBoxTest, TouchingOrTappingABoxPutsAwayTheMovementPadMidDrag) {
    ZubNode::ZubJoystick* pad = ui->getJoystick();
    ASSERT_NE(pad, nullptr);
    TalkBox* box = npc(101, 1, 1)->getTalkBox();
    platform::EventDispatcher* touches = platform::Director::getInstance()->getEventDispatcher();
    // The touch must begin on the pad for the pad to take it up, so its own position serves as the
    // starting point.
    const platform::Vec2 rest = pad->getJoystickPosition();
    // The box has two ways in, one for the finger going down and one for the finished tap. Each
    // must put the pad away by itself.
    for (const auto& [name, press] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"touch-down", [box] { box->cbButton(); }}, {"tap", [box] { box->onClick(); }}}) {
        SCOPED_TRACE(name);
        touches->injectTouchBegan(7, rest);
        touches->injectTouchMoved(7, rest + platform::Vec2(0.0f, 60.0f));
        // Asserted so that the idle state checked after the press is a real change and not the
        // state the pad was in all along.
        ASSERT_EQ(pad->getState(), ZubNode::ZubJoystick::STATE_DRAGGED);
        press();
        EXPECT_EQ(pad->getState(), ZubNode::ZubJoystick::STATE_IDLE);
        // The pad has gone idle with the finger still down. Lifting it here ends touch 7, so the
        // second round can begin it afresh.
        touches->injectTouchEnded(7, rest + platform::Vec2(0.0f, 60.0f));
    }
}

TEST_F(TownNpcTalkBoxTest, HidingABoxForgetsOnlyATownNpcOwner) {
    const platform::RefPtr<platform::Node> speaker(platform::Node::create());
    for (const int kind : {TalkBox::kTownNpcKind, TalkBox::kFieldObjectKind, TalkBox::kOfficeNpcKind, TalkBox::kPubNpcKind}) {
        SCOPED_TRACE(kind);
        TalkBox* box = TalkBox::create(kind);
        const platform::RefPtr<TalkBox> held(box);
        box->setOwner(speaker.get());
        box->setVisible(true);
        box->hide();
        EXPECT_FALSE(box->isVisible());
        // Only the town NPC's box drops its owner. The other three kinds keep theirs and can be
        // drawn again without a new setOwner.
        EXPECT_EQ(box->getOwner(), kind == TalkBox::kTownNpcKind ? nullptr : speaker.get());
    }
}

TEST_F(TownNpcTalkBoxTest, IconKindsOutsideTheTableHaveNoName) {
    EXPECT_EQ(TalkBox::getSpineIconName(0), "icon_shop1");
    EXPECT_EQ(TalkBox::getSpineIconName(15), "icon_trade");
    EXPECT_EQ(TalkBox::getSpineIconName(19), "icon_dungeon");
    // The names run from 0 to 19. The numbers just outside, 20 and -1, must give an empty name and
    // not read beyond the table.
    EXPECT_EQ(TalkBox::getSpineIconName(20), "");
    EXPECT_EQ(TalkBox::getSpineIconName(-1), "");
}

TEST_F(TownNpcTalkBoxTest, AFieldObjectsBoxShowsWhereTheMainQuestStandsWithIt) {
    InfoMainObject object;
    object.setIdx(1001);
    CellMainObject* cell = CellMainObject::create();
    cell->retain();
    cell->setInfo(&object);
    TalkBox* box = cell->getTalkBox();
    // The quest wants object 1001 five times, so a count of 2 leaves it open and a count of 5
    // fills it.
    InfoMainQuest* quest = mainQuest(1, 1, 1001, 5, 1010103);
    UserInfo& user = UserInfo::getInstance();
    user.mainQuestIdx = 1;
    struct Case {
        const char* name;
        int target;
        int count;
        int finishAt;
        bool wasShown;
        const char* icon;  // the icon before when the box keeps its look
        bool shown;
        const char* expected;
    };
    // While the quest is still counting, its target decides the icon; once it is full, the place
    // of the hand-in does. If this object is not the one concerned, the box stays exactly as it
    // was, shown or hidden. That is why a row also states how the box looked before.
    const std::vector<Case> cases = {
        {"counting on the object", 1001, 2, 1010103, false, "", true, "icon_mainquest1"},
        {"counting elsewhere: left as it was", 1002, 2, 1010103, false, "", false, ""},
        {"full, handed in at the object", 1002, 5, 1001, false, "", true, "icon_mainquest2"},
        {"full, handed in elsewhere, was shown", 1001, 5, 1010103, true, "icon_mainquest1", true, "icon_mainquest1"},
        {"full, handed in elsewhere, was hidden", 1001, 5, 1010103, false, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // First drawn (or not) while the quest counted on the object, or on another.
        quest->setCompleteIdx(c.finishAt);
        quest->setQuestIdx(1001);
        user.mainQuestCount = 2;
        // A new box for each case, so that neither icon nor visibility carries over from the one
        // before.
        box = TalkBox::create(TalkBox::kFieldObjectKind);
        box->setOwner(cell);
        // At 2 of 5 on object 1001 this drawing gives icon_mainquest1. Without it the box is still
        // hidden and its icon name empty. The quest is then changed underneath and the box drawn
        // once more.
        if (c.wasShown) box->drawUI();
        ASSERT_EQ(box->isVisible(), c.wasShown);
        ASSERT_EQ(box->getIconName(), c.icon);
        quest->setQuestIdx(c.target);
        user.mainQuestCount = c.count;
        box->drawUI();
        EXPECT_EQ(box->isVisible(), c.shown);
        EXPECT_EQ(box->getIconName(), c.expected);
    }

    // With no main quest the box goes.
    box = cell->getTalkBox();
    quest->setQuestIdx(1001);
    user.mainQuestCount = 0;
    cell->showTalkBox();
    ASSERT_TRUE(box->isVisible());
    // No quest row has index 99, so there is no main quest even though the index is not 0.
    user.mainQuestIdx = 99;
    box->drawUI();
    EXPECT_FALSE(box->isVisible());

    // On the pet-dungeon entrance field the scarecrow shows, whatever the quest.
    auto* entrance = new InfoWorldMap();
    entrance->setX(12);
    entrance->setY(12);
    entrance->setFieldType(TalkBox::kTestFieldEntranceType);
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(12, 12), entrance);
    // The place and dungeon index must be set before setCurrentWorldMapData, which finds the
    // current tile from them. The assertion below makes sure that it found the entrance.
    user.fieldDungeonIdx = 0;
    user.fieldX = 12;
    user.fieldY = 12;
    GameScene* scene = GameScene::getInstance();
    scene->setCurrentDungeon(nullptr);
    scene->setCurrentWorldMapData();
    ASSERT_EQ(scene->getCurrentWorldMap(), entrance);
    // The quest index is still 99, which has just hidden this very box, so it is the field type
    // that shows it now.
    box->drawUI();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getIconName(), "icon_scarecrow");
    GameManager::getInstance().world().worldMap.clear();
    // Looked up again once the table is empty, so that the scene does not go on pointing at the
    // removed tile.
    scene->setCurrentWorldMapData();
    cell->release();
}

TEST_F(TownNpcTalkBoxTest, TheAlarmDotSitsOnTheIconUntilTheNextDrawing) {
    TalkBox* office = TalkBox::create(TalkBox::kOfficeNpcKind);
    EXPECT_FALSE(office->isVisibleAlarm()) << "never made";
    // The dot is made when it is first shown, so both asking for it and hiding it have to work
    // while there is none.
    office->hideAlarm();
    office->showAlarm();
    EXPECT_TRUE(office->isVisibleAlarm());
    platform::Node* dot = nullptr;
    // The dot is found by elimination, as the child of the icon that is not the lock mark.
    for (platform::Node* child : office->getIcon()->getChildren())
        if (child != office->getLockMark()) dot = child;
    ASSERT_NE(dot, nullptr);
    // The anchor (1, 1) is the dot's upper right corner, and that corner lies at (50, 50) in the
    // icon.
    EXPECT_EQ(dot->getAnchorPoint(), platform::Vec2(1.0f, 1.0f));
    EXPECT_EQ(dot->getPosition(), platform::Vec2(50.0f, 50.0f));
    office->hideAlarm();
    EXPECT_FALSE(office->isVisibleAlarm());
    office->showAlarm();
    // Drawing puts the dot out. Code that wants it lit must therefore call showAlarm after drawUI
    // and not before.
    office->drawUI();
    EXPECT_FALSE(office->isVisibleAlarm());
    EXPECT_TRUE(office->isVisible());
    EXPECT_EQ(office->getIconName(), "icon_mainquest2");
}


TEST_F(TownNpcTalkBoxTest, ThePubNpcsDotLightsOnTheFirstPubRuleThatHolds) {
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        const char* name;
        std::vector<int> openLocks;
        std::vector<int> objectTypes;  // the pub objects of the player's pub level
        int advertSeconds;
        unsigned salesSeconds;
        int exchangeIdx;
        int exchangeSeconds;
        bool lit;
    };
    // A reason lights the dot only with its lock open: 72 for the advert and 73 for the sale, each
    // once its seconds are 0. The hero exchange needs object 2, and class 1's needs lock 76 beside
    // 75: the first row has 75 without 76 and stays dark. The item exchange needs lock 82 and
    // object 3, and is due if nothing is chosen, idx 0, or its seconds are 0.
    const std::vector<Case> cases = {
        {"nothing due", {72, 73, 75, 77, 82}, {2, 3}, 30, 30, 4, 30, false},
        {"advert contribution free", {72}, {}, 0, 30, 4, 30, true},
        {"advert free but its lock closed", {}, {}, 0, 30, 4, 30, false},
        {"sale due with the advert lock closed", {73}, {}, 0, 0, 4, 30, true},
        {"sale due but its lock closed", {72}, {}, 10, 0, 4, 30, false},
        {"hero exchange left for class 1", {75, 76}, {2}, 30, 30, 4, 30, true},
        {"item exchange not chosen", {82}, {3}, 30, 30, 0, 30, true},
        {"item exchange ready", {82}, {3}, 30, 30, 4, 0, true},
        {"item exchange ready without its object", {82}, {2}, 30, 30, 4, 0, false},
        {"item exchange ready behind its lock", {}, {3}, 30, 30, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::getInstance().guide().contentLockList.clear();
        // Each of these locks gets a row, so a closed one is closed by its level of 10. Locks 87
        // to 89 are closed in all cases, which keeps the guest book out of this test.
        for (int lock : {72, 73, 75, 76, 77, 78, 79, 82, 87, 88, 89}) {
            const bool open = std::find(c.openLocks.begin(), c.openLocks.end(), lock) != c.openLocks.end();
            lockAtLevel(lock, open ? 1 : 10);
        }
        GameManager::getInstance().pub().pubObjectList.clear();
        for (int type : c.objectTypes) {
            auto* row = new InfoPubObject();
            row->setPubLV(1);
            row->setNpcType(type);
            GameManager::getInstance().pub().pubObjectList.adopt(row);
        }
        user.setPubLV(1);
        // Class 1 has its exchange left; the others used theirs.
        for (int heroClass = 1; heroClass <= 5; ++heroClass)
            user.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(heroClass), heroClass == 1 ? 0 : 1);
        user.setPubAdsContributeSeconds(c.advertSeconds);
        user.setPubSalesSeconds(c.salesSeconds);
        user.setPubItemExchangeIdx(c.exchangeIdx);
        user.setPubItemExchangeSeconds(c.exchangeSeconds);
        // The NPC is made new for each case, after the player's state is set, so its box cannot
        // carry a dot over from an earlier case.
        TownNPC* pub = npc(101, 13, 1);
        pub->showTalkBox();
        EXPECT_EQ(pub->getTalkBox()->isVisibleAlarm(), c.lit);
    }
    // The pub tables and the player's pub state are shared between tests, so what the cases
    // changed is put back to empty and zero.
    GameManager::getInstance().pub().pubObjectList.clear();
    for (int heroClass = 1; heroClass <= 5; ++heroClass)
        user.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(heroClass), 0);
    user.setPubLV(0);
    user.setPubAdsContributeSeconds(0);
    user.setPubSalesSeconds(0);
    user.setPubItemExchangeIdx(0);
    user.setPubItemExchangeSeconds(0);
}

TEST_F(TownNpcTalkBoxTest, ThePubNpcsGuestBookDotHoldsBackOnlyAFirstKindGuestBeforeItsListType) {
    UserInfo& user = UserInfo::getInstance();
    PubTables& pub = GameManager::getInstance().pub();
    // Main quest 100 is what the list types below are measured against: 150 is still ahead, while
    // 100 has been reached.
    user.mainQuestIdx = 100;
    user.setPubLV(1);
    auto* book = new InfoPubObject();
    book->setPubLV(1);
    book->setNpcType(InfoPubObject::GUEST_BOOK);
    pub.pubObjectList.adopt(book);
    // The guest's first quest, and a quest far ahead in the main story that names no guest level.
    for (const auto& [idx, typeIdx] : {std::pair{501, 9}, std::pair{900, 200}}) {
        // Row 501 asks for type 2 with target 9, three times. The player's progress entry below
        // has the same type and target, which is what ties it to this quest.
        auto* quest = new InfoPubGuestQuest();
        quest->setIdx(idx);
        quest->setType(2);
        quest->setTypeIdx(typeIdx);
        quest->setCount(3);
        pub.pubGuestQuestList.adopt(quest);
    }
    struct Case {
        const char* name;
        int kind;
        bool met;
        int guestListType;  // of the guest's record
        int metListType;    // of the player's guest
        int progress;
        bool lit;
    };
    // With progress at 3 of 3 the dot is due, unless a guest of the first kind has been met and
    // its list type is still ahead: 150 is beyond main quest 100 and holds it back, 100 is not and
    // lets it light. A guest not yet met, or one of the second kind, is not held back by 150. In
    // the last row the progress itself is short, 2 of 3.
    const std::vector<Case> cases = {
        {"first kind met at level 0 before its list type", 1, true, 150, 0, 3, false},
        {"first kind met at level 0 at its list type", 1, true, 100, 0, 3, true},
        {"first kind not met yet", 1, false, 150, 0, 3, true},
        {"second kind met at level 0 is never held back", 2, true, 150, 900, 3, true},
        {"first quest short", 1, true, 0, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::getInstance().guide().contentLockList.clear();
        // Only the locks 87 to 89 are open, so a lit dot cannot come from the adverts, the sale or
        // an exchange.
        for (int lock : {72, 73, 75, 82, 87, 88, 89}) lockAtLevel(lock, lock >= 87 ? 1 : 10);
        pub.pubGuestList.clear();
        auto* guest = new InfoPubGuest();
        guest->setNpcType(c.kind);
        guest->setNpcIdx(11);
        guest->setListType(c.guestListType);
        // Quest 501 is entered as the guest's first, so the progress given in each case is
        // measured against its goal of 3.
        guest->setQuest(1, 501);
        pub.pubGuestList.adopt(guest);
        user.getPubGuest().clear();
        // A guest not yet met has no entry in the player's list at all; there is no flag that says
        // so.
        if (c.met) {
            auto* mine = new InfoPubMyGuest();
            mine->setNpcType(c.kind);
            mine->setNpcIdx(11);
            mine->setListType(c.metListType);
            user.getPubGuest().pushBack(mine);
            // The list holds the guest from here on, so the creating reference is given back. The
            // progress entry below is handled the same way.
            mine->release();
        }
        user.getPubGuestQuest().clear();
        auto* progress = new InfoPubMyGuestQuest();
        progress->setType(2);
        progress->setTypeIdx(9);
        progress->setCount(c.progress);
        user.getPubGuestQuest().pushBack(progress);
        progress->release();
        // Made and shown after tables, guests and progress are in place, because the dot is
        // decided when the box is shown.
        TownNPC* door = npc(101, 13, 1);
        door->showTalkBox();
        EXPECT_EQ(door->getTalkBox()->isVisibleAlarm(), c.lit);
    }
    // The guest rows and the player's guests are shared state as well, and are emptied here. The
    // main quest index is reset by the fixture's teardown.
    pub.pubObjectList.clear();
    pub.pubGuestList.clear();
    pub.pubGuestQuestList.clear();
    user.getPubGuest().clear();
    user.getPubGuestQuest().clear();
    user.setPubLV(0);
}

}  // namespace
