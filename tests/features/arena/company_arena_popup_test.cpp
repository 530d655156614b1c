// The guild arena popup opened as the main scene opens it: its ranking read and reply (the
// standing, the rows in the reply's order, medals, levels), the season countdown, the tabs, and
// the edit-teams button in town and elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/arena/company_arena_look.h"
#include "features/arena/company_arena_popup.h"
#include "features/arena/company_arena_rank_cell.h"
#include "guild_generated.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/phone_screen.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/deck/deck_view_fixture.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/unit_deck_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace look = company_arena_look;

struct Entry {
    int guild;
    const char* name;
    int exp;
    int rank;
    int point;
};

class CompanyArenaPopupTest : public deck_test::DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        ASSERT_EQ(support::usePhoneScreen(), platform::Size(750, 1334));
        Language::TextTable table = texts();
        for (const char* key : {"common_1738", "common_914", "common_941", "common_929", "common_522", "common_1802",
                                "common_563", "common_579", "common_1347", "common_1328", "common_16", "common_457",
                                "common_936", "common_866", "common_930", "common_931", "common_2485"})
            table[key] = key;
        table["common_148"] = "common_148 %d %d %d";
        table["common_151"] = "common_151 %d";
        table["common_458"] = "common_458 %s";
        Language::SetTextTable(0, table);
        for (const char* image : {"res/icon/arena/medal_101.png", "res/icon/arena/medal_102.png",
                                  "res/icon/arena/medal_103.png", "res/ui/arena/arena_icon_point_1.png",
                                  "res/ui/common/common_text_bg_9.png", "res/ui/guild/guild_paper_tap_off.png",
                                  "res/ui/guild/guild_paper_tap_on.png"})
            resources.writePng(image, 40, 40);
        user().setArenaSelectType(0);
    }
    void TearDown() override {
        if (CompanyArenaPopup* shown = popup()) shown->hidePopup();
        PopupManager::getInstance()->hideAlertPopup();
        UserInfo& info = user();
        info.setArenaSelectType(0);
        info.arenaStanding = {};
        info.guildArenaValue = 0;
        info.setTimer(5, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);
        info.fieldX = 0;
        info.fieldY = 0;
        GameManager::getInstance().rankings().arenaList.clear();
        GameManager::getInstance().world().worldMap.clear();
        GameManager::getInstance().world().townMap.clear();
        if (GameScene* scene = GameScene::getInstance()) scene->setCurrentWorldMapData();
        DeckViewTest::TearDown();
    }

    static CompanyArenaPopup* popup() { return hudSharedPopup<CompanyArenaPopup>(); }
    static std::string rankPath() { return "/v0/user/arenaGuild/readArenaGuildGradeRankList/0/" + std::to_string(kUser); }

    void answerRank(int grade, int rank, int point, std::vector<Entry> entries, bool withRanks = true, int used = 0) {
        server.route("GET", rankPath(), support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   std::vector<flatbuffers::Offset<proto::proto_guildArenaRankEntry>> list;
                                                                   for (const Entry& e : entries)
                                                                       list.push_back(proto::Createproto_guildArenaRankEntryDirect(
                                                                           fbb, e.guild, e.name, e.exp, 1, 2, 3, e.rank, e.point));
                                                                   const auto ranks = fbb.CreateVector(list);
                                                                   proto::proto_readArenaGuildGradeRankListReplyBuilder reply(fbb);
                                                                   reply.add_stat1(3);
                                                                   reply.add_stat2(1);
                                                                   reply.add_stat3(2);
                                                                   reply.add_used_count(used);
                                                                   reply.add_grade(grade);
                                                                   reply.add_rank(rank);
                                                                   reply.add_point(point);
                                                                   if (withRanks) reply.add_ranks(ranks);
                                                                   return reply.Finish();
                                                               })});
    }
    // Opens the popup by name, as the return from a guild-arena match does, and waits for its read.
    CompanyArenaPopup* open() {
        const std::size_t reads = server.requestsTo(rankPath()).size();
        EXPECT_TRUE(GameSceneUI::getInstance()->openNewPopup(CompanyArenaPopup::kName));
        CompanyArenaPopup* shown = popup();
        EXPECT_NE(shown, nullptr);
        awaitRequests(rankPath(), reads + 1);
        awaitReply();
        return shown;
    }
    static void grades(int count) {
        for (int i = 0; i < count; ++i) {
            auto* grade = new InfoArena();
            grade->setIdx(i);
            grade->setIcon(i + 1);
            grade->setTableType(look::kGuildArena + 1);
            grade->setName("guild_grade_" + std::to_string(i));
            GameManager::getInstance().rankings().arenaList.adopt(grade);
        }
    }
    static void standOn(int type) {
        auto* field = new InfoWorldMap();
        field->setX(3);
        field->setY(4);
        field->setFieldType(type);
        field->setState(1);
        field->setLevel(1);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(3, 4), field);
        UserInfo& info = UserInfo::getInstance();
        info.fieldDungeonIdx = 0;
        info.fieldX = 3;
        info.fieldY = 4;
        GameScene::getInstance()->setCurrentWorldMapData();
    }
    static std::string alertText() {
        PopupManager& popups = *PopupManager::getInstance();
        if (!popups.isAlertPopup()) return "";
        return popups.getAlertTitleLable()->getString() + "|" + popups.getAlertContentLable()->getString();
    }
};

TEST_F(CompanyArenaPopupTest, TheReplyFillsTheStandingAndTheRowsInTheRepliesOrder) {
    grades(6);
    resources.writePng(GameManager::GetArenaGradeIconPath(5, false, true), 40, 40);
    answerRank(5, 0, 1200, {{10, "A", 100, 1, 900}, {11, "B", 5000, 2, 800}, {12, "C", 0, 4, 700}});
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(user().getArenaSelectType(), 2);
    EXPECT_EQ(server.requestsTo(rankPath()).back().method, "GET");
    EXPECT_EQ(user().arenaStanding.grade[2], 5);
    EXPECT_EQ(user().arenaStanding.point[2], 1200);
    EXPECT_EQ(shown->getValueLabel(0)->getString(), "-");
    EXPECT_EQ(shown->getValueLabel(1)->getString(), "common_16");
    EXPECT_EQ(shown->getValueLabel(2)->getString(), "-");
    EXPECT_EQ(shown->getValueLabel(3)->getString(), "common_148 3 1 2");
    EXPECT_EQ(shown->getGradeIcon()->getFileName(), GameManager::GetArenaGradeIconPath(5, false, true));

    platform::ScrollView* list = shown->getRankScroll();
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->getContainerSize().height, 402.0f);
    EXPECT_EQ(list->getContentOffset().y, list->getMinContainerOffset().y) << "at the top";
    ASSERT_EQ(shown->getRankCells().size(), 3u);
    const std::vector<Entry> entries{{10, "A", 100, 1, 900}, {11, "B", 5000, 2, 800}, {12, "C", 0, 4, 700}};
    const float ys[] = {335.0f, 201.0f, 67.0f};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const CompanyArenaRankCell* row = shown->getRankCells().at(k);
        EXPECT_FLOAT_EQ(row->getPositionY(), ys[k]) << k;
        EXPECT_EQ(row->getTag(), entries[k].guild);
        EXPECT_EQ(row->getNameLabel()->getString(), entries[k].name);
        EXPECT_EQ(row->getLevelLabel()->getString(),
                  "Lv." + std::to_string(GameManager::GetGuildExpToLevel(entries[k].exp)));
        EXPECT_EQ(row->getEmblem(2)->getTag(), 3);
    }
    const CompanyArenaRankCell* first = shown->getRankCells().at(0);
    ASSERT_NE(first->getMedal(), nullptr);
    EXPECT_EQ(first->getMedal()->getFileName(), "res/icon/arena/medal_101.png");
    EXPECT_FALSE(first->getRankLabel()->isVisible());
    const CompanyArenaRankCell* third = shown->getRankCells().at(2);
    EXPECT_TRUE(third->getRankLabel()->isVisible());
    EXPECT_EQ(third->getRankLabel()->getString(), "4");
}

TEST_F(CompanyArenaPopupTest, ARankedGuildShowsItsGradeRankAndPointsAndNoRanksGiveAnEmptyList) {
    grades(6);
    struct Case {
        bool withRanks;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        answerRank(5, 17, 1200, {}, c.withRanks);
        CompanyArenaPopup* shown = open();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getValueLabel(0)->getString(), "guild_grade_5");
        EXPECT_EQ(shown->getValueLabel(1)->getString(), "common_151 17");
        EXPECT_EQ(shown->getValueLabel(2)->getString(), "1200");
        const platform::Rect points = shown->getValueLabel(2)->getBoundingBox();
        EXPECT_FLOAT_EQ(shown->getPointIcon()->getPositionX(), points.getMaxX() + 30.0f);
        EXPECT_FLOAT_EQ(shown->getRankScroll()->getContainerSize().height, 0.0f) << c.withRanks;
        EXPECT_TRUE(shown->getRankCells().empty());
        shown->hidePopup();
    }
}

TEST_F(CompanyArenaPopupTest, TheSeasonTimeWarnsUnderFiveMinutesAndStopsWithThePopup) {
    answerRank(1, 0, 0, {});
    user().setTimer(5, 299, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    ZubNode::ZubLabel* time = shown->getSeasonTimeLabel();
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getColor(), look::kTimeWarning);
    EXPECT_TRUE(shown->isScheduled(look::kLeftTimeKey));
    user().setTimer(5, 300, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    platform::Director::getInstance()->step(0.12f);
    EXPECT_EQ(time->getColor(), look::kTimeNormal) << "redrawn within a tenth of a second";
    EXPECT_EQ(time->getString().rfind("common_458 ", 0), 0u);
    const platform::RefPtr<CompanyArenaPopup> kept(shown);
    shown->hidePopup();
    EXPECT_FALSE(kept->isScheduled(look::kLeftTimeKey));
}

TEST_F(CompanyArenaPopupTest, ClosingBeforeTheReplyBuildsNothing) {
    answerRank(5, 3, 1200, {{10, "A", 100, 1, 900}});
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(CompanyArenaPopup::kName));
    CompanyArenaPopup* shown = popup();
    ASSERT_NE(shown, nullptr);
    const platform::RefPtr<CompanyArenaPopup> kept(shown);
    shown->hidePopup();
    awaitRequests(rankPath(), 1);
    awaitReply();
    EXPECT_EQ(kept->getRankScroll(), nullptr);
    EXPECT_TRUE(kept->getRankCells().empty());
    EXPECT_FALSE(kept->isScheduled(look::kLeftTimeKey));
    EXPECT_EQ(user().arenaStanding.grade[2], 0) << "the reply of a closed popup is dropped";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(CompanyArenaPopupTest, TheTabsShowTheSeasonGradesAndTheSelectedTabOnlySounds) {
    grades(4);
    answerRank(1, 0, 0, {});
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->getTabButton(2)->isVisible());
    EXPECT_TRUE(shown->getView(0)->isVisible());
    EXPECT_FALSE(shown->getView(1)->isVisible());
    tapNode(shown->getTabButton(0));
    EXPECT_EQ(shown->getSelectedTab(), 0);
    EXPECT_TRUE(shown->getView(0)->isVisible());
    tapNode(shown->getTabButton(1));
    EXPECT_EQ(shown->getSelectedTab(), 1);
    EXPECT_TRUE(shown->getView(1)->isVisible());
    EXPECT_FALSE(shown->getView(0)->isVisible());
    ASSERT_EQ(shown->getSeasonCells().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const CellArenaGrade* row = shown->getSeasonCells().at(i);
        EXPECT_EQ(row->kind, CellArenaGrade::TYPE_ARENA_SEASON);
        EXPECT_FLOAT_EQ(row->getPositionY(), 120.0f * static_cast<float>(i) + 60.0f);
        EXPECT_EQ(row->arenaGrade, GameManager::getInstance().rankings().GetArenaInfo(2).at(i));
    }
    EXPECT_FLOAT_EQ(shown->getSeasonScroll()->getContainerSize().height, 480.0f);
}

TEST_F(CompanyArenaPopupTest, EditTeamsInTownReadsTheEntriesAndOpensTheGuildTeamsElseOffersTheWalk) {
    // Two entered towns; 101 is the nearer to the field at (3, 4).
    for (const auto& [idx, x, y] : {std::tuple{101, 8, 9}, std::tuple{102, 20, 20}}) {
        auto* town = new InfoTown();
        town->setTownIdx(idx);
        town->setWorldPosition(x, y);
        GameManager::getInstance().world().townMap.adopt(idx, town);
        auto* tile = new InfoWorldMap();
        tile->setX(x);
        tile->setY(y);
        tile->setFieldType(2);
        tile->setState(1);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), tile);
    }
    standOn(1);
    answerRank(1, 0, 0, {});
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    tapNode(shown->getTeamsButton());
    EXPECT_EQ(alertText(), "common_1017|common_2485");
    EXPECT_EQ(PopupManager::getInstance()->getAlertButtonYesLable()->getString(), "common_2019");
    const ZubNode::ZubButtonItem* yes = PopupManager::getInstance()->getAlertButtonYes();
    ASSERT_GE(yes->getParent()->getChildren().size(), 2u);
    const auto* no = dynamic_cast<const ZubNode::ZubButtonItem*>(yes->getParent()->getChildren().at(1));
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->label->getString(), "common_488");
    EXPECT_EQ(server.requestsTo(rankPath()).size(), 1u) << "no read outside a town";
    // The walk: a field move to the nearest town, facing down.
    tapAlertYes();
    EXPECT_EQ(user().fieldX, 8);
    EXPECT_EQ(user().fieldY, 9);
    EXPECT_EQ(user().getLocalMoveDirection(), 4);
    settle();
    standOn(1);

    standOn(2);
    answerRank(1, 0, 0, {}, true, 3);
    tapNode(shown->getTeamsButton());
    awaitRequests(rankPath(), 2);
    EXPECT_EQ(user().guildArenaValue, 3);
    auto* deck = dynamic_cast<UnitDeckPopup*>(GameSceneUI::getInstance()->getPrebuilt("UnitDeckPopup"));
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->getCvcFlag());
    settle();
}

}  // namespace
