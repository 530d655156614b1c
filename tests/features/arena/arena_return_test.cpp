/*
 * Calls `drawReturnArena` on the main scene and checks which arena hub ends up on the HUD and
 * which requests it sends. An argument of 3 leads to the new arena's hub and 0 to the classic one.
 * Server answers are scripted on the transport beforehand, and since they arrive only while the
 * main thread is pumped, the tests wait for a request or its effect before checking it. The
 * standing that a reply leaves in the `UserInfo` singleton outlives the scene, so tests that read
 * it clear it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "arena_generated.h"
#include "arena_ranking_generated.h"
#include "data/game_manager.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "features/arena/town_arena_popup.h"
#include "features/arena/town_new_arena_popup.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/field_move_fixture.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "ui/popup_manager.h"
#include "scene/town/town.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using scene_test::FieldMoveTest;

// Relative to the server's base address: scripting an answer needs `kBase` in front, while
// `requestsTo` takes the path as it is.
constexpr const char* kStandingPath = "v0/user/arena/new/77";

// The main scene as the arena scene hands play back to it.
class ArenaReturnTest : public FieldMoveTest {
protected:
    void SetUp() override {
        // Has to come first, because the scene and the transport used below belong to the base
        // fixture.
        FieldMoveTest::SetUp();
        ui = scene->getHud();
        ASSERT_NE(ui, nullptr);
        transport->script(std::string(kBase) + kStandingPath,
                          {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                               // The 4 is the grade that shows up in `arenaStanding.grade[3]` once
                               // the reply is read.
                               return proto::Createproto_readNewArenaReply(fbb, 4, 1200);
                           }),
                           ""});
        answerEmpty("v4/user/event");
    }

    GameSceneUI* ui = nullptr;
};

TEST_F(ArenaReturnTest, BackFromTheNewArenaTheListedHubShowsAgainAndReadsItsStandingOnce) {
    TownNewArenaPopup* hub = TownNewArenaPopup::create();
    ASSERT_NE(hub, nullptr);
    ui->addPopup(hub, false);
    // Hidden but still listed, so the return has to find this hub and show it again instead of
    // creating another.
    hub->setVisible(false);
    // The team editor the match was started from, and an arena deck behind it.
    auto* editor = dynamic_cast<PopupBase*>(ui->getPrebuilt("UnitDeckPopup"));
    ASSERT_NE(editor, nullptr);
    editor->setVisible(true);
    PopupBase* arenaDeck = ui->getContentDeckManager()->getArena();
    ASSERT_NE(arenaDeck, nullptr);
    arenaDeck->setVisible(true);

    scene->drawReturnArena(3);
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(ui->getPopup(TownNewArenaPopup::kName), hub) << "no second hub";
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(arenaDeck->isVisible()) << "only the first open team screen closes";
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return requestsTo(kStandingPath) == 1; }));
    EXPECT_GE(requestsTo("v4/user/event"), 1u) << "the timers are read again";
    // A second wait, because the request being sent doesn't mean its answer was read. The grade
    // turns 4 only when the scripted reply has been applied.
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return UserInfo::getInstance().arenaStanding.grade[3] == 4; }));
    EXPECT_TRUE(hub->isVisible());
    UserInfo::getInstance().arenaStanding = {};
}

TEST_F(ArenaReturnTest, AStandingReadThatIsRefusedTakesTheLoadingCoverDown) {
    // An empty body is no reply the hub can read.
    transport->script(std::string(kBase) + kStandingPath, {200, "", ""});
    TownNewArenaPopup* hub = TownNewArenaPopup::create();
    ASSERT_NE(hub, nullptr);
    ui->addPopup(hub, false);
    hub->reloadEnemyData();
    // Nothing has been pumped since the reload, so the answer can't have arrived and the cover
    // must still be up. The later wait shows that an unreadable answer takes it down as well,
    // without which the player would stay locked behind it.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return requestsTo(kStandingPath) == 1; }));
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
}

TEST_F(ArenaReturnTest, WithoutAListedHubTheNewArenaReturnOpensANewOne) {
    // Makes sure the hub found after the return was opened by the return itself.
    ASSERT_EQ(ui->getPopup(TownNewArenaPopup::kName), nullptr);
    scene->drawReturnArena(3);
    auto* hub = dynamic_cast<TownNewArenaPopup*>(ui->getPopup(TownNewArenaPopup::kName));
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->isVisible());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return requestsTo(kStandingPath) == 1; }));
    UserInfo::getInstance().arenaStanding = {};
}

TEST_F(ArenaReturnTest, BackFromTheClassicArenaTheHubOpensAtTheTownsArenaKeeper) {
    addTown(301, 40, 3);
    ASSERT_NE(scene->getTown(), nullptr);
    // The player has to be inside the town before the return, since the hub takes its town index,
    // 301, from there.
    scene->getTown()->joinTown(301);
    transport->script(std::string(kBase) + "v1/user/arenaRanking/77",
                      {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readArenaRankingReply(fbb);
                       }),
                       ""});
    transport->script(std::string(kBase) + "v3/user/arenaRanking/getUserArenaRankingList/77",
                      {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readArenaRankingListReply(fbb);
                       }),
                       ""});
    UserInfo::getInstance().setArenaSelectType(0);
    scene->drawReturnArena(0);
    // The classic hub is looked up among the HUD's prebuilt popups, unlike the new arena's hub,
    // which is found in the popup list. Being prebuilt, it exists even while closed, so its
    // visibility is what tells that it opened.
    auto* hub = dynamic_cast<TownArenaPopup*>(ui->getPrebuilt(TownArenaPopup::kName));
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(support::pumpMainThreadUntil([hub] { return hub->isVisible(); }));
    EXPECT_EQ(hub->getTownIndex(), 301);
    EXPECT_EQ(hub->getNpcIndex(), 1);
    EXPECT_EQ(hub->getShownArenaKind(), 0);
    EXPECT_EQ(ui->getPopup(TownNewArenaPopup::kName), nullptr);
    // Leaves the town joined above, so the scene is not torn down with the player still inside.
    scene->getTown()->outTown();
}

}  // namespace
