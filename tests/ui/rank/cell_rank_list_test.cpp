/*
 * Fills one ranking row with setData() for different list kinds and checks its labels, medal,
 * guild emblem, points icon and record button. The same row is filled several times in many tests,
 * so each fill also has to undo what the previous kind left behind. Pressing the record button
 * sends a web request for the player's team. A scripted transport answers it, and once the main
 * thread has been pumped the answer opens PlayerDeckPopup with the values last given to setData().
 * The fixture therefore prepares the popup manager, transport and base address before a test runs.
 */
#include "ui/rank/cell_rank_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/game_manager.h"
#include "features/content_entry/player_deck_popup.h"
#include "net/global.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/scripted_transport.h"
#include "team_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/cell_fixture.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The user id given to the row; it returns in the address of the team request.
constexpr int kUser = 77;

// A 700 × 100 row on the main scene, its pictures in place, and a transport that answers every
// request with an empty team.
class CellRankListTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        resources.writePng("res/ui/common/common_text_bg_9.png", 60, 60);
        resources.writePng("res/ui/common/common_text_bg_11.png", 200, 40);
        resources.writePng("res/ui/common/common_btn_map.png", 50, 50);
        for (const char* image : {"res/icon/arena/medal_101.png", "res/icon/arena/medal_102.png",
                                  "res/icon/arena/medal_103.png", "res/icon/guild/bg_00.png",
                                  "res/ui/arena/arena_icon_point_1.png", "res/icon/arena/tier_105.png",
                                  "res/ui/pet/p_101_egg.png", "res/ui/pet/pet_carrot.png",
                                  "res/ui/infinity/infinity_icon_tower.png",
                                  "res/ui/zuvuvor_park/semiconductor_icon.png"})
            resources.writePng(image, 40, 40);
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1508"] = "NO GUILD";
        texts["common_1118"] = "POINTS";
        for (const char* key : {"common_507", "common_826", "common_784", "common_1439", "common_387"})
            texts[key] = std::string("GRADE ") + key;
        Language::SetTextTable(0, texts);
        // The record button raises the loading cover through the popup manager, so the manager
        // needs its scene before a test clicks.
        PopupManager::getInstance()->initPopupManager(GameScene::getInstance());
        row = new CellRankList(platform::Size(700, 100));
        row->autorelease();
        GameScene::getInstance()->addChild(row, 50);
        // The answer is a finished buffer with status 200, so a team without heroes still counts
        // as a successful reply and the popup opens.
        transport->fallback({200, support::finishedBuffer([](auto& fbb) {
                                 return proto::Createproto_anotherUserTeam(fbb);
                             }),
                             ""});
        platform::HttpClient::getInstance().setTransport(transport);
        Global::Instance()->Web()->SetBaseUrl("http://game.test/");
    }
    void TearDown() override {
        // Global is closed while the scripted transport is still installed, and only then is the
        // transport taken away. Both are shared between tests, so neither may be left set up.
        Global::Close();
        platform::HttpClient::getInstance().setTransport({});
        CellTest::TearDown();
    }

    void fill(E_RANKLIST kind, int rank, std::uint64_t score, int edge = 0, int grade = 5,
              const std::string& name = "Mira") {
        // The guild name is passed even when edge is 0, so it is the emblem's edge and not the
        // name that decides whether the row has a guild. The last values are the three record
        // numbers 11, 22 and 33 and the grade, which the popup test looks for again.
        row->setData(3, kind, kUser, name, 0, rank, score, "Wolves", edge, 2, 0, 11, 22, 33, grade);
    }
    std::string file(const platform::Sprite* sprite) const { return relative(sprite->getFileName()); }

    CellRankList* row = nullptr;
    std::shared_ptr<support::ScriptedTransport> transport = std::make_shared<support::ScriptedTransport>();
};

TEST_F(CellRankListTest, TheFirstThreeRanksShowAMedalInPlaceOfTheNumber) {
    // One row runs through the ranks in order, so rank 4 also proves that the medal left by rank 3
    // is hidden again. The number label keeps its text even while a medal covers for it.
    for (int rank = 1; rank <= 4; ++rank) {
        fill(RANKLIST_ARENA, rank, 100);
        const bool medal = rank <= 3;
        EXPECT_EQ(row->getRankLabel()->isVisible(), !medal) << rank;
        EXPECT_EQ(row->getRankLabel()->getString(), std::to_string(rank));
        ASSERT_NE(row->getMedal(), nullptr);
        EXPECT_EQ(row->getMedal()->isVisible(), medal) << rank;
        if (medal) {
            EXPECT_EQ(file(row->getMedal()), "res/icon/arena/medal_" + std::to_string(100 + rank) + ".png");
            EXPECT_EQ(row->getMedal()->getPosition(), row->getRankLabel()->getPosition());
        }
    }
    EXPECT_EQ(row->getRankLabel()->getPosition(), platform::Vec2(50, 50));
}

TEST_F(CellRankListTest, ARowWithoutAGuildShowsTheEmptyEmblem) {
    fill(RANKLIST_ARENA, 4, 1234);
    EXPECT_TRUE(row->getEmblem(0)->isVisible());
    EXPECT_EQ(file(row->getEmblem(0)), "res/icon/guild/bg_00.png");
    EXPECT_FALSE(row->getEmblem(1)->isVisible() || row->getEmblem(2)->isVisible());
    EXPECT_EQ(row->getGuildLabel()->getString(), "NO GUILD");
    EXPECT_EQ(row->getPointsLabel()->getString(), "1234");
    EXPECT_EQ(row->getNameLabel()->getString(), "Mira");

    // Only the edge changes, from 0 to 3. That is enough to replace "NO GUILD" by the guild's name
    // and show the second emblem layer.
    fill(RANKLIST_ARENA, 4, 1234, 3);
    EXPECT_EQ(row->getGuildLabel()->getString(), "Wolves");
    EXPECT_TRUE(row->getEmblem(1)->isVisible());
    EXPECT_FALSE(row->getEmblem(2)->isVisible()) << "a symbol of index 0 stays hidden";
}

TEST_F(CellRankListTest, AGuildRaidRowShortensTheScoreAndShowsTheMembersGrade) {
    // Kind 40 is passed as a bare number and must be drawn just like the guild raid.
    for (const E_RANKLIST kind : {RANKLIST_GUILD_RAID, static_cast<E_RANKLIST>(40)}) {
        fill(kind, 4, 12345678, 3, 2);
        // 12345678 is shown in millions with one decimal, cut to 12.3M. The guild line gives the
        // member's grade, here 2, in place of the guild name, and moves to the name's x because no
        // emblem stands before it.
        EXPECT_EQ(row->getPointsLabel()->getString(), "12.3M") << kind;
        EXPECT_EQ(row->getGuildLabel()->getString(), GameManager::GetGuildGradeName(2));
        EXPECT_NE(row->getGuildLabel()->getString(), "Wolves");
        EXPECT_FLOAT_EQ(row->getGuildLabel()->getPositionX(), row->getNameLabel()->getPositionX());
        for (int layer = 0; layer < 3; ++layer) EXPECT_FALSE(row->getEmblem(layer)->isVisible()) << layer;
        EXPECT_FALSE(row->getRecordButton()->isVisible());
    }
}

TEST_F(CellRankListTest, TheEventShopRowCentresItsPointsUnderTheTitle) {
    fill(RANKLIST_EVENT_SHOP, 4, 500);
    // The title is looked up by its node name, as the row has no getter for it here. The pointer
    // is used again after the second fill, which hides the title but keeps the node.
    auto* title = row->getBackground()->getChildByName<ZubNode::ZubLabel>("eventShopPointTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->getString(), "POINTS");
    EXPECT_FALSE(row->getPointsIcon()->isVisible());
    EXPECT_EQ(row->getPointsLabel()->getAnchorPoint(), platform::Vec2::ANCHOR_MIDDLE);
    EXPECT_FLOAT_EQ(row->getPointsLabel()->getPositionX(), 100.0f);

    // Going back to an arena kind must restore the icon and move the points from 100 to 180, or a
    // reused row would keep the event shop layout.
    fill(RANKLIST_ARENA, 4, 500);
    EXPECT_FALSE(title->isVisible());
    EXPECT_TRUE(row->getPointsIcon()->isVisible());
    EXPECT_FLOAT_EQ(row->getPointsLabel()->getPositionX(), 180.0f);
}

TEST_F(CellRankListTest, EachKindPicksItsPointsIconAndRecordButton) {
    // The tier pictures follow the grade: fill() passes 5 by default, which leads to tier_105. The
    // scales differ from kind to kind, so one left over from the previous case would be noticed.
    const struct {
        E_RANKLIST kind;
        const char* icon;
        float scale;
        bool record;
    } cases[] = {
        {RANKLIST_ARENA, "res/ui/arena/arena_icon_point_1.png", 0.8f, true},
        {RANKLIST_ARENA_SEASON, "res/icon/arena/tier_105.png", 0.35f, true},
        {RANKLIST_GRAND_ARENA, "res/ui/arena/arena_icon_point_1.png", 0.8f, true},
        {RANKLIST_EGG, "res/ui/pet/p_101_egg.png", 0.5f, false},
        {RANKLIST_CARROT, "res/ui/pet/pet_carrot.png", 0.6f, false},
        {RANKLIST_TOWER, "res/ui/infinity/infinity_icon_tower.png", 1.0f, false},
        {RANKLIST_GRADE, "res/icon/arena/tier_105.png", 0.35f, true},
        {RANKLIST_ZUVUVOR_PARK, "res/ui/zuvuvor_park/semiconductor_icon.png", 1.7f, false},
        {RANKLIST_NEW_ARENA, "res/icon/arena/tier_105.png", 0.35f, true},
    };
    for (const auto& c : cases) {
        fill(c.kind, 9, 10);
        EXPECT_EQ(file(row->getPointsIcon()), c.icon) << c.kind;
        EXPECT_FLOAT_EQ(row->getPointsIcon()->getScale(), c.scale) << c.kind;
        EXPECT_EQ(row->getRecordButton()->isVisible(), c.record) << c.kind;
    }
}

TEST_F(CellRankListTest, ARowWithoutANameKeepsItsDrawing) {
    fill(RANKLIST_ARENA, 2, 900);
    // With an empty name setData() changes nothing. Had it gone on, the row would show 12.3M, no
    // medal for rank 8 and no record button; instead all values of the first fill remain.
    fill(RANKLIST_GUILD_RAID, 8, 12345678, 0, 5, "");
    EXPECT_EQ(row->getNameLabel()->getString(), "Mira");
    EXPECT_EQ(row->getPointsLabel()->getString(), "900");
    EXPECT_TRUE(row->getMedal()->isVisible());
    EXPECT_TRUE(row->getRecordButton()->isVisible());
}

TEST_F(CellRankListTest, TheRecordButtonOpensTheTeamOfTheRowsContent) {
    // A season list opens the same team slot as its arena: 1 for both arena kinds and 9 for both
    // grand arena kinds. The slot is the last part of the request's address.
    const struct {
        E_RANKLIST kind;
        int slot;
    } cases[] = {{RANKLIST_NEW_ARENA, 27}, {RANKLIST_ARENA, 1}, {RANKLIST_ARENA_SEASON, 1},
                 {RANKLIST_GRAND_ARENA, 9}, {RANKLIST_GRAND_ARENA_SEASON, 9}};
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fill(c.kind, 2, 4321);
        // The transport keeps counting over all cases, so the check for exactly one request needs
        // the count from before the click.
        const std::size_t before = transport->transferCount();
        row->onClick_Record(nullptr);
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
        // The answer is handled on the main thread, so the popup appears only after its queue has
        // been run. The loading cover has to be gone by then.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return hud->getPopup("PlayerDeckPopup") != nullptr; }));
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        ASSERT_EQ(transport->transferCount(), before + 1);
        const std::string url = transport->transfers().back().url;
        EXPECT_NE(url.find("v4/user/hero/list/" + std::to_string(kUser) + "/" + std::to_string(c.slot)),
                  std::string::npos)
            << url;

        auto* popup = dynamic_cast<PlayerDeckPopup*>(hud->getPopup("PlayerDeckPopup"));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->getSlotType(), c.slot);
        const PlayerDeckView::Entry& entry = popup->getEntry();
        EXPECT_EQ(entry.name, "Mira");
        EXPECT_EQ(entry.grade, 5);
        EXPECT_EQ(entry.rank, 2);
        EXPECT_EQ(entry.score, 4321u);
        EXPECT_EQ(entry.record1, 11);
        EXPECT_EQ(entry.record2, 22);
        EXPECT_EQ(entry.record3, 33);
        // The popup must be gone before the next case, or the wait above would be met at once by
        // the old one.
        hud->hidePopup("PlayerDeckPopup");
        ASSERT_EQ(hud->getPopup("PlayerDeckPopup"), nullptr);
    }
}

// The click sound is played for this kind as well, but no team slot belongs to it, so there is
// neither a loading cover nor a request.
TEST_F(CellRankListTest, KindTenShowsTheRecordButtonButOpensNothing) {
    fill(RANKLIST_GRADE, 2, 10);
    EXPECT_TRUE(row->getRecordButton()->isVisible());
    row->onClick_Record(nullptr);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(transport->transferCount(), 0u);
}

}  // namespace
