/*
 * Drives GameScene::checkTutorial() and watches what it does with opened content locks: the toast
 * shown, the tutorial started, and the requests sent to the server. The fixture runs the scene
 * against a loopback server, replaces the toast handler with a recorder and empties the lock
 * table, so that a test sees just the rows it adds. Requests and replies travel outside the test's
 * own call, so the tests pump the main thread until the expected request or state has arrived. The
 * list of handled contents lives in UserInfo, and each report repeats that list as it has grown so
 * far.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/json_row.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "net/global.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/main_scene_fixture.h"
#include "scene/town/town.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/unanswered_replies.h"
#include "timers_generated.h"
#include "ui/popup_manager.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using scene_test::MainSceneTest;

constexpr const char* kHandledPath = "/v0/user/resource/updateUserTutorialInfo";
constexpr const char* kTileOpenPath = "/v0/user/tile/contentLockTileOpen";

// The main scene against a loopback server, the toasts recorded and only the test's lock rows.
class ContentUnlockTest : public MainSceneTest {
protected:
    static constexpr std::uint32_t kUser = 123;

    void SetUp() override {
        MainSceneTest::SetUp();
        runGameScene();
        GameManager::getInstance().guide().contentLockList.clear();
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(static_cast<int>(kUser));
        user.completedTutorials.clear();
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
        // The tests read this request's body and nothing of its answer, so one empty reply serves
        // every report.
        server.route("POST", kHandledPath, support::ScriptedReply{200, emptyReply(), "application/octet-stream"});
        // The replacement below captures this fixture. TearDown() must put the installed handler
        // back, or the shared screens would keep a function that points at a destroyed object.
        installedToast = PacketManager::screens().toast;
        PacketManager::screens().toast = [this](const std::string& text) { toasts.push_back(text); };
    }
    void TearDown() override {
        PacketManager::screens().toast = installedToast;
        UserInfo& user = UserInfo::getInstance();
        user.completedTutorials.clear();
        user.setUserIdx(0);
        GameManager::getInstance().guide().contentLockList.clear();
        Global::Close();
        MainSceneTest::TearDown();
    }

    static std::string emptyReply() {
        return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_unreadReply(fbb);
        });
    }
    // A lock of that content, open or not, with its tutorial, toast text and tile-open value.
    static void addLock(int content, bool open, int tutorial, const std::string& toast = "unlocked",
                        int tileOpen = 0) {
        // The row is built as table JSON and loaded through LoadTableRow(), so it passes the same
        // parsing as a real row. Whether the lock is open rests on unlock_idx: 0 counts as
        // reached, 999 as not. The tile is fixed at (3, 7), which the tile-opening tests rely on.
        // A failed assertion here leaves this helper, not the calling test.
        JsonDocument row;
        const std::string json = "{\"idx\": " + std::to_string(content) +
                                 R"(, "order": 1, "week_order": 1, "month_order": 1, "unlock_type": 3, "unlock_idx": )" +
                                 (open ? "0" : "999") + R"(, "unlock_toast": ")" + toast +
                                 R"(", "tutorial_idx": )" + std::to_string(tutorial) +
                                 R"(, "quest_idx": 0, "tile_open": )" + std::to_string(tileOpen) +
                                 R"(, "tile_x": 3, "tile_y": 7})";
        row.Parse(json.c_str());
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow("content_lock", false, row));
    }
    // The handled lists reported, in order, once `count` have arrived.
    std::vector<std::string> reported(std::size_t count) {
        // Waits for at least `count` requests but returns every one recorded by then, so a surplus
        // report shows up in the caller's comparison. If the wait gives up, the lists come out
        // shorter and the comparison fails there.
        support::pumpMainThreadUntil([&] { return requestsTo(kHandledPath).size() >= count; });
        std::vector<std::string> lists;
        for (const support::RecordedRequest& request : requestsTo(kHandledPath)) {
            // GetRoot() reads in place from the request's bytes, which the loop's vector keeps
            // alive, so the text is copied into a string here. A request without the field still
            // counts, as an empty string.
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserTutorialInfo>(request.body.data());
            lists.push_back(body->tutorials() != nullptr ? body->tutorials()->str() : "");
        }
        return lists;
    }
    std::vector<support::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<support::RecordedRequest> found;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    // Hands out a reference without a check, so a game scene with its UI must already exist;
    // SetUp() sees to that before a test body runs.
    static TutorialLayer& tutorial() { return *GameSceneUI::getInstance()->getTutorialLayer(); }

    support::LoopbackServer server;
    std::vector<std::string> toasts;
    std::function<void(const std::string&)> installedToast;
};

TEST_F(ContentUnlockTest, OneCheckAnnouncesOneOpenedContentAndTheNextCheckTheNext) {
    addLock(29, false, 290);
    addLock(30, true, 300, "arena open");
    addLock(31, true, 310, "NONETEXT");
    addLock(32, true, 0);
    GameScene* scene = GameScene::getInstance();
    // Row 29 is closed and skipped, so the first check stops at 30. The second passes over 30,
    // which is now listed, and takes 31.
    scene->checkTutorial();
    EXPECT_EQ(toasts, std::vector<std::string>{"arena open"});
    EXPECT_EQ(tutorial().TutorialIndex, 300);
    EXPECT_EQ(reported(1), std::vector<std::string>{"[30]"});

    // A text of "NONETEXT" shows no toast; a content without tutorial is never handled.
    scene->checkTutorial();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(tutorial().TutorialIndex, 310);
    EXPECT_EQ(reported(2), (std::vector<std::string>{"[30]", "[30,31]"}));
    // What remains is 29, still closed, and 32, which has no tutorial, so the third check finds
    // nothing and the number of reports stays at two.
    scene->checkTutorial();
    EXPECT_EQ(reported(2).size(), 2u);
}

TEST_F(ContentUnlockTest, TheArenaIsAnnouncedOnTheFirstVisitOfATownWithAnArena) {
    addLock(12, true, 120, "arena!");
    addLock(30, true, 300, "thirty");
    GameScene* scene = GameScene::getInstance();
    ASSERT_NE(scene->getTown(), nullptr);
    // Outside an arena town the arena waits; the next open content goes first.
    scene->checkTutorial();
    EXPECT_EQ(toasts, std::vector<std::string>{"thirty"});
    EXPECT_EQ(reported(1), std::vector<std::string>{"[30]"});

    // The town gets one npc of type 4, and visiting it is what lets lock 12 through. Its index,
    // 301, has to agree in the town, in the npc and in the map key.
    auto* town = new InfoTown();
    town->setTownIdx(301);
    town->setWorldPosition(40, 3);
    auto* keeper = new InfoNpc();
    keeper->setTownIdx(301);
    keeper->setNpcType(4);
    keeper->setNpcNum(1);
    town->addNpc(keeper);
    GameManager::getInstance().world().townMap.adopt(301, town);
    // joinTown() is given just the index, so the town has to be in townMap before this call.
    scene->getTown()->joinTown(301);
    scene->setCurrentFieldType(2);
    scene->checkTutorial();
    EXPECT_EQ(toasts, (std::vector<std::string>{"thirty", "arena!"}));
    EXPECT_EQ(tutorial().TutorialIndex, 120);
    // The list keeps the order of handling, not of content numbers: 12 was announced second and
    // stands after 30.
    EXPECT_EQ(reported(2), (std::vector<std::string>{"[30]", "[30,12]"}));
    // The visit ends before the map is cleared, so that the scene does not stand in a town whose
    // record is gone.
    scene->getTown()->outTown();
    GameManager::getInstance().world().townMap.clear();
}

TEST_F(ContentUnlockTest, TheToastOnlyContentIsAnnouncedOnTheWayToTheNext) {
    addLock(45, true, 450, "forty-five");
    addLock(30, true, 300, "thirty");
    // One check handles both rows: 45 shows its toast and is reported, then the check goes on to
    // 30. Two requests leave, and the tutorial that ends up playing is 300, not 450.
    GameScene::getInstance()->checkTutorial();
    EXPECT_EQ(toasts, (std::vector<std::string>{"forty-five", "thirty"}));
    EXPECT_EQ(reported(2), (std::vector<std::string>{"[45]", "[45,30]"}));
    EXPECT_EQ(tutorial().TutorialIndex, 300);
}

TEST_F(ContentUnlockTest, TheOfficeTourStartsOnEveryCheckAndIsNeverListed) {
    addLock(66, true, 1002);
    for (int check = 0; check < 2; ++check) {
        // The index is set back before each check; otherwise the 1002 left by the first would make
        // the second look as if it had started the tour.
        tutorial().TutorialIndex = 0;
        GameScene::getInstance()->checkTutorial();
        EXPECT_EQ(tutorial().TutorialIndex, 1002);
    }
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(UserInfo::getInstance().completedTutorials.empty());
}

TEST_F(ContentUnlockTest, ATileOpeningContentStartsItsTutorialOnlyOnAReplyCarryingTheTile) {
    struct Case {
        bool carriesTile;
        int playing;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 400}}) {
        SCOPED_TRACE(c.carriesTile);
        // Both cases use content 40. Without this reset the second would find it already listed
        // and send no tile request.
        UserInfo::getInstance().completedTutorials.clear();
        tutorial().TutorialIndex = 0;
        GameManager::getInstance().guide().contentLockList.clear();
        addLock(40, true, 400, "tile", 1);
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([&c](flatbuffers::FlatBufferBuilder& fbb) {
            // The lock's tile is (3, 7). The first case replies with (0, 0), which does not match
            // and must start nothing; the second replies with the tile itself.
            // CreateVectorOfStructs() copies the struct into the buffer, so a local is enough.
            const proto::proto_userTileInfo tile(c.carriesTile ? 3 : 0, c.carriesTile ? 7 : 0, 0, 0, 0, 0, 0);
            return proto::Createproto_contentLockTileOpenReply(fbb, fbb.CreateVectorOfStructs(&tile, 1));
        });
        server.route("POST", kTileOpenPath, reply);
        // The server keeps the requests of earlier cases, so the wait below compares against this
        // count instead of looking for a first request.
        const std::size_t before = requestsTo(kTileOpenPath).size();
        GameScene::getInstance()->checkTutorial();
        // Listed at once, the tutorial waiting for the reply.
        EXPECT_EQ(UserInfo::getInstance().completedTutorials, std::vector<int>{40});
        EXPECT_EQ(tutorial().TutorialIndex, 0);
        // In the case without the tile the index is 0 from the start, so this wait can end on the
        // request alone, before its reply has been handled. That is why the index is checked again
        // after settling.
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return requestsTo(kTileOpenPath).size() > before && tutorial().TutorialIndex == c.playing; }));
        // The reply has been handled once the next request's answer is in.
        support::settleMainThread(server);
        EXPECT_EQ(tutorial().TutorialIndex, c.playing);
    }
}

TEST_F(ContentUnlockTest, ARefusedOrDroppedTileOpeningLowersTheCoverAndStartsNoTutorial) {
    // This is the reply that would start tutorial 400. The failing replies are derived from it, so
    // the tutorial staying off is due to the outcome and not to a wrong tile.
    const std::string opened = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const proto::proto_userTileInfo tile(3, 7, 0, 0, 0, 0, 0);
        return proto::Createproto_contentLockTileOpenReply(fbb, fbb.CreateVectorOfStructs(&tile, 1));
    });
    for (const support::UnansweredReply& c : support::unansweredReplies(opened)) {
        SCOPED_TRACE(c.outcome);
        UserInfo::getInstance().completedTutorials.clear();
        tutorial().TutorialIndex = 0;
        GameManager::getInstance().guide().contentLockList.clear();
        addLock(40, true, 400, "tile", 1);
        server.route("POST", kTileOpenPath, c.reply);
        const std::size_t before = requestsTo(kTileOpenPath).size();
        GameScene::getInstance()->checkTutorial();
        // The cover goes up within the check itself, before the main thread is pumped. Seeing it
        // here gives the later check for its absence a meaning.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return requestsTo(kTileOpenPath).size() > before && !PopupManager::getInstance()->isLoadingPopup(); }));
        support::settleMainThread(server);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(tutorial().TutorialIndex, 0);
    }
}

}  // namespace
