// The guild arena popup opened as the main scene opens it: its ranking read and reply (the
// standing, the rows in the reply's order, medals, levels), the season countdown, the tabs, and
// the edit-teams button in town and elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/arena/company_arena_info_popup.h"
#include "features/arena/company_arena_look.h"
#include "features/arena/company_arena_popup.h"
#include "features/arena/company_arena_rank_cell.h"
#include "features/arena/company_arena_status_cell.h"
#include "features/arena/company_arena_status_popup.h"
#include "features/arena/rank_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/team_editing/deck_view_fixture.h"
#include "features/team_editing/unit_deck_popup.h"
#include "guild_generated.h"
#include "hero_state_generated.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "ranking_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/world_field_stand.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/phone_screen.h"
#include "support/unanswered_replies.h"
#include "timers_generated.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_arena_grade.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace look = company_arena_look;

// One row of the scripted ranking reply. The emblem parts default to 1, 2 and 3, so most tests
// leave them out; a check that emblem 2 carries tag 3 relies on these defaults.
struct Entry {
    int guild;
    const char* name;
    int exp;
    int rank;
    int point;
    int emblem0 = 1;
    int emblem1 = 2;
    int emblem2 = 3;
};

// Base for the guild arena tests: it scripts the server's ranking reply, opens the popup and waits
// for the read. Much of what the popup touches lives in singletons (user info, tables, scene), so
// whatever a test changes there has to be put back in TearDown or by the test itself.
class CompanyArenaPopupTest : public deck_test::DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        // Row heights and positions are checked as exact numbers, so the screen size is fixed
        // first. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(support::usePhoneScreen(), platform::Size(750, 1334));
        Language::TextTable table = texts();
        // Each key stands for its own text, so a label check names the key it expects instead of a
        // translation.
        for (const char* key : {"common_1738", "common_914", "common_941", "common_929", "common_522", "common_1802",
                                "common_563", "common_579", "common_1347", "common_1328", "common_16", "common_457",
                                "common_936", "common_866", "common_930", "common_931", "common_2485"})
            table[key] = key;
        // These texts carry placeholders, so the values put into them show up in the label: stats
        // 3, 1 and 2 read "common_148 3 1 2".
        table["common_148"] = "common_148 %d %d %d";
        table["common_151"] = "common_151 %d";
        table["common_458"] = "common_458 %s";
        Language::SetTextTable(0, table);
        // The pictures are written as 40 by 40 files before anything opens, so that sprites can be
        // checked by file name.
        for (const char* image : {"res/icon/arena/medal_101.png", "res/icon/arena/medal_102.png",
                                  "res/icon/arena/medal_103.png", "res/ui/arena/arena_icon_point_1.png",
                                  "res/ui/common/common_text_bg_9.png", "res/ui/guild/guild_paper_tap_off.png",
                                  "res/ui/guild/guild_paper_tap_on.png"})
            resources.writePng(image, 40, 40);
        // Starts from 0, so that finding 2 after opening proves the popup set it.
        user().setArenaSelectType(0);
    }
    // Undoes in order: the popup is hidden while the data it shows still exists, then the user's
    // values and the tables are reset, and the base fixture is torn down last. A new test that
    // changes other shared state needs its own reset.
    void TearDown() override {
        if (CompanyArenaPopup* shown = popup()) shown->hidePopup();
        PopupManager::getInstance()->hideAlertPopup();
        UserInfo& info = user();
        info.setArenaSelectType(0);
        info.arenaStanding = {};
        info.guildArenaValue = 0;
        // Timer 5 is the one the season countdown reads; clearing it keeps one test's remaining
        // time out of the next.
        info.setTimer(5, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);
        info.fieldX = 0;
        info.fieldY = 0;
        GameManager::getInstance().rankings().arenaList.clear();
        GameManager::getInstance().world().worldMap.clear();
        GameManager::getInstance().world().townMap.clear();
        // Runs after the field position and both maps are cleared, so the scene works from the
        // reset data and not from tiles that are gone. A test may have no scene, hence the check.
        if (GameScene* scene = GameScene::getInstance()) scene->setCurrentWorldMapData();
        DeckViewTest::TearDown();
    }

    static CompanyArenaPopup* popup() { return hudSharedPopup<CompanyArenaPopup>(); }
    // The path names the player's guild.
    static std::string rankPath() {
        // The guild's index is read at each call. A test that sets another index must do so before
        // it scripts the reply or opens the popup, or the route and the request would name
        // different guilds.
        return "/v0/user/arenaGuild/readArenaGuildGradeRankList/" +
               std::to_string(UserInfo::getInstance().getGuildInfo()->getIdx()) + "/" + std::to_string(kUser);
    }

    // Scripts the reply for the ranking path. Calling it again replaces the reply for later reads,
    // which is how a test gives the opening read and the edit-teams read different answers. The
    // used count ends up in guildArenaValue, and a held reply waits for server.release().
    void answerRank(int grade, int rank, int point, std::vector<Entry> entries, bool withRanks = true, int used = 0,
                    bool held = false) {
        server.route("GET", rankPath(), rankReply(grade, rank, point, entries, withRanks, used, held));
    }
    // Builds the reply without registering it. The flatbuffer is finished inside the lambda, so
    // the captured entries only need to live until this call returns.
    static support::ScriptedReply rankReply(int grade, int rank, int point, const std::vector<Entry>& entries,
                                            bool withRanks, int used, bool held) {
        support::ScriptedReply scripted{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   std::vector<flatbuffers::Offset<proto::proto_guildArenaRankEntry>> list;
                                                                   for (const Entry& e : entries)
                                                                       list.push_back(proto::Createproto_guildArenaRankEntryDirect(
                                                                           fbb, e.guild, e.name, e.exp, e.emblem0, e.emblem1, e.emblem2, e.rank, 0, e.point));
                                                                   // Flatbuffers does not allow a vector or string to
                                                                   // be built while a table is open, so the entries and
                                                                   // their vector are finished before the reply builder
                                                                   // starts.
                                                                   const auto ranks = fbb.CreateVector(list);
                                                                   proto::proto_readArenaGuildGradeRankListReplyBuilder reply(fbb);
                                                                   // The three stats differ from each other, so a label
                                                                   // that mixed up their order would fail the check.
                                                                   reply.add_stat1(3);
                                                                   reply.add_stat2(1);
                                                                   reply.add_stat3(2);
                                                                   reply.add_used_count(used);
                                                                   reply.add_grade(grade);
                                                                   reply.add_rank(rank);
                                                                   reply.add_point(point);
                                                                   // Leaving the field out makes the reader see a null
                                                                   // vector, which differs from an empty one; the popup
                                                                   // has to cope with both.
                                                                   if (withRanks) reply.add_ranks(ranks);
                                                                   return reply.Finish();
                                                               })};
        scripted.held = held;
        return scripted;
    }
    // A hero read in detail, with the text the hero window shows.
    static support::ScriptedReply heroReply(std::uint32_t hero, const char* text, bool held = false) {
        // The hero index in the reply is independent of the one in the requested path. A test can
        // ask for hero 12, answer with hero 4, and so tell which of the two the client keeps.
        support::ScriptedReply reply{200, support::finishedBuffer([hero, text](flatbuffers::FlatBufferBuilder& fbb) {
                                         const proto::proto_userHero read(hero, 15, 2, 0, 0, 0, 1, 0, 0, 0, 0);
                                         const auto detail = proto::Createproto_heroDetail(fbb, &read);
                                         return proto::Createproto_userHeroDetailDirect(fbb, text, detail);
                                     })};
        reply.held = held;
        return reply;
    }
    // Opens the popup by name, as the return from a guild-arena match does, and waits for its read.
    CompanyArenaPopup* open() {
        // Counted before opening, so that a second opening in the same test waits for its own read
        // and is not satisfied by the first one's.
        const std::size_t reads = server.requestsTo(rankPath()).size();
        EXPECT_TRUE(GameSceneUI::getInstance()->openNewPopup(CompanyArenaPopup::kName));
        CompanyArenaPopup* shown = popup();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // Callers therefore check the pointer for null themselves.
        EXPECT_NE(shown, nullptr);
        awaitRequests(rankPath(), reads + 1);
        awaitReply();
        return shown;
    }
    // Fills the grade table with indexes 0 to count - 1, so showing grade 5 needs at least six
    // entries, the last named "guild_grade_5".
    static void grades(int count) {
        for (int i = 0; i < count; ++i) {
            auto* grade = new InfoArena();
            grade->setIdx(i);
            grade->setIcon(i + 1);
            grade->setTableType(look::kGuildArena + 1);
            grade->setName("guild_grade_" + std::to_string(i));
            // The list takes over the new object; the test does not delete it, and TearDown clears
            // the list.
            GameManager::getInstance().rankings().arenaList.adopt(grade);
        }
    }
    // Type 2 is the field type the tests use for a town, matching the town tiles built further
    // down; type 1 is used for standing elsewhere.
    static void standOn(int type) { scene_test::standOnWorldField(type); }
    // Joins title and content as "title|content", so one comparison covers both. An empty string
    // means that no alert is up.
    static std::string alertText() {
        PopupManager& popups = *PopupManager::getInstance();
        if (!popups.isAlertPopup()) return "";
        return popups.getAlertTitleLable()->getString() + "|" + popups.getAlertContentLable()->getString();
    }
};

// A guild with rank 0 counts as unranked: grade, rank and points show as dashes or the plain text,
// while the stored standing still takes grade 5 and 1200 points from the reply.
TEST_F(CompanyArenaPopupTest, TheReplyFillsTheStandingAndStacksTheRowsLastEntryOnTop) {
    grades(6);
    resources.writePng(GameManager::GetArenaGradeIconPath(5, false, true), 40, 40);
    // C stands third in the reply but has rank 4. This separates place from rank: a medal chosen
    // by place would give C the third one, while choosing by rank gives it none.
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
    // The icon follows the grade in the reply even though the grade's name is held back for an
    // unranked guild.
    EXPECT_EQ(shown->getGradeIcon()->getFileName(), GameManager::GetArenaGradeIconPath(5, false, true));

    platform::ScrollView* list = shown->getRankScroll();
    ASSERT_NE(list, nullptr);
    // Three rows of 134 make 402, which puts the row centres at 67, 201 and 335, measured from the
    // bottom.
    EXPECT_FLOAT_EQ(list->getContainerSize().height, 402.0f);
    // The container's y grows upward, so the smallest offset is the one that brings its upper end
    // into view.
    EXPECT_EQ(list->getContentOffset().y, list->getMinContainerOffset().y) << "at the top";
    ASSERT_EQ(shown->getRankCells().size(), 3u);
    // Each new row goes to the front of the list: entries A, B, C stand C, B, A from the top.
    const struct {
        float y;
        int guild;
        const char* name;
        int exp;
    } fromTop[] = {{335.0f, 12, "C", 0}, {201.0f, 11, "B", 5000}, {67.0f, 10, "A", 100}};
    // Sorted by position on the screen, so the check does not depend on the order in which the
    // popup stores its cells. Only pointers are copied; the cells stay with the popup.
    std::vector<const CompanyArenaRankCell*> byHeight(shown->getRankCells().begin(), shown->getRankCells().end());
    std::sort(byHeight.begin(), byHeight.end(),
              [](const auto* a, const auto* b) { return a->getPositionY() > b->getPositionY(); });
    for (std::size_t k = 0; k < byHeight.size(); ++k) {
        const CompanyArenaRankCell* row = byHeight[k];
        EXPECT_FLOAT_EQ(row->getPositionY(), fromTop[k].y) << k;
        EXPECT_EQ(row->getTag(), fromTop[k].guild) << k;
        EXPECT_EQ(row->getNameLabel()->getString(), fromTop[k].name);
        // The expected level comes from the same conversion the game uses, so this checks that
        // each row gets its own guild's experience and not the level table itself.
        EXPECT_EQ(row->getLevelLabel()->getString(),
                  "Lv." + std::to_string(GameManager::GetGuildExpToLevel(fromTop[k].exp)));
        // An emblem sprite carries its part number as its tag; 3 is the default third part of
        // Entry.
        EXPECT_EQ(row->getEmblem(2)->getTag(), 3);
    }
    // A, at the bottom, still carries the first medal; C's rank 4 is written out.
    const CompanyArenaRankCell* bottom = byHeight[2];
    // The medal is null on a row without one, so this must hold before the file name is read.
    ASSERT_NE(bottom->getMedal(), nullptr);
    EXPECT_EQ(bottom->getMedal()->getFileName(), "res/icon/arena/medal_101.png");
    EXPECT_FALSE(bottom->getRankLabel()->isVisible());
    const CompanyArenaRankCell* top = byHeight[0];
    EXPECT_TRUE(top->getRankLabel()->isVisible());
    EXPECT_EQ(top->getRankLabel()->getString(), "4");
}

// Runs twice, once with an empty list of ranks and once with the field missing; both must give the
// same header and an empty list of height 0.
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
        // The points icon is placed 30 to the right of the label's right edge, so it moves with
        // the number of digits. The expected place is worked out from the label's real box.
        const platform::Rect points = shown->getValueLabel(2)->getBoundingBox();
        EXPECT_FLOAT_EQ(shown->getPointIcon()->getPositionX(), points.getMaxX() + 30.0f);
        EXPECT_FLOAT_EQ(shown->getRankScroll()->getContainerSize().height, 0.0f) << c.withRanks;
        EXPECT_TRUE(shown->getRankCells().empty());
        // Closed inside the loop so that the next round opens and reads anew rather than finding
        // this popup still up.
        shown->hidePopup();
    }
}

TEST_F(CompanyArenaPopupTest, TheSeasonTimeWarnsUnderFiveMinutesAndStopsWithThePopup) {
    answerRank(1, 0, 0, {});
    // 299 seconds is the last value under five minutes and gives the warning colour; 300, set
    // below, is the first that gives the normal one. The other two timer values are kept as they
    // are.
    user().setTimer(5, 299, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    ZubNode::ZubLabel* time = shown->getSeasonTimeLabel();
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_TRUE(shown->isScheduled(look::kLeftTimeKey));
    user().setTimer(5, 300, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    // The step is a little longer than a tenth of a second, enough for the scheduled redraw to run
    // once and pick up the new time.
    platform::Director::getInstance()->step(0.12f);
    EXPECT_EQ(time->getColor(), platform::Color3B(94, 72, 50)) << "redrawn within a tenth of a second";
    // Searching backward from position 0 can only match at the start, so this is a prefix check
    // that leaves the time itself open.
    EXPECT_EQ(time->getString().rfind("common_458 ", 0), 0u);
    // Holds a reference, because the schedule is asked about after the popup has been hidden and
    // may have been let go by its parent.
    const platform::RefPtr<CompanyArenaPopup> kept(shown);
    shown->hidePopup();
    EXPECT_FALSE(kept->isScheduled(look::kLeftTimeKey));
}

TEST_F(CompanyArenaPopupTest, ClosingBeforeTheReplyBuildsNothingYetKeepsTheGuildsStanding) {
    answerRank(5, 3, 1200, {{10, "A", 100, 1, 900}});
    // Opened directly and not through open(), which would wait for the reply that must arrive only
    // after the closing.
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(CompanyArenaPopup::kName));
    CompanyArenaPopup* shown = popup();
    ASSERT_NE(shown, nullptr);
    const platform::RefPtr<CompanyArenaPopup> kept(shown);
    shown->hidePopup();
    // Hiding the popup does not take back its read: the request still reaches the server, and its
    // reply is handled by a popup already closed.
    awaitRequests(rankPath(), 1);
    awaitReply();
    // The list is built from the reply, so a null scroll view shows that this step was skipped.
    EXPECT_EQ(kept->getRankScroll(), nullptr);
    EXPECT_TRUE(kept->getRankCells().empty());
    EXPECT_FALSE(kept->isScheduled(look::kLeftTimeKey));
    // The reply builds nothing on the closed popup, yet the guild's standing is still kept.
    EXPECT_EQ(user().arenaStanding.grade[2], 5);
    EXPECT_EQ(user().arenaStanding.point[2], 1200);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(CompanyArenaPopupTest, TheTabLabelsAreOutlinedUntilTheReplyMarksTheSelectedOne) {
    // The last argument holds the reply back, which gives the test a stretch of time to look at
    // the tabs before it arrives.
    answerRank(1, 0, 0, {}, true, 0, true);
    ASSERT_TRUE(GameSceneUI::getInstance()->openNewPopup(CompanyArenaPopup::kName));
    CompanyArenaPopup* shown = popup();
    ASSERT_NE(shown, nullptr);
    awaitRequests(rankPath(), 1);
    // The label has no getter, so the first ZubLabel among the button's children is taken. Null
    // means there is none, and outlined() then answers false.
    const auto labelOf = [shown](int tab) -> const ZubNode::ZubLabel* {
        for (const platform::Node* child : shown->getTabButton(tab)->getChildren())
            if (const auto* label = dynamic_cast<const ZubNode::ZubLabel*>(child)) return label;
        return nullptr;
    };
    // All three must hold: an outline of 1, a shadow, and a shadow offset of 0 and -2.
    const auto outlined = [&](int tab) {
        const ZubNode::ZubLabel* label = labelOf(tab);
        return label != nullptr && label->getOutlineSize() == 1 && label->isShadowEnabled() &&
               label->getShadowOffset() == platform::Size(0.0f, -2.0f);
    };
    // While the read is out, every tab reads as built.
    for (int tab = 0; tab < CompanyArenaPopup::kTabs; ++tab) EXPECT_TRUE(outlined(tab)) << tab;
    server.release();
    awaitReply();
    // Tab 0 is the selected one and keeps its outline and shadow; the other tab no longer has the
    // full set.
    EXPECT_TRUE(outlined(0));
    EXPECT_FALSE(outlined(1));
}

TEST_F(CompanyArenaPopupTest, TheTabsShowTheSeasonGradesAndTheSelectedTabOnlySounds) {
    grades(4);
    answerRank(1, 0, 0, {});
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->getTabButton(2)->isVisible());
    EXPECT_TRUE(shown->getView(0)->isVisible());
    EXPECT_FALSE(shown->getView(1)->isVisible());
    // A tap on the tab already selected must leave both the selection and the view as they were.
    tapNode(shown->getTabButton(0));
    EXPECT_EQ(shown->getSelectedTab(), 0);
    EXPECT_TRUE(shown->getView(0)->isVisible());
    tapNode(shown->getTabButton(1));
    EXPECT_EQ(shown->getSelectedTab(), 1);
    EXPECT_TRUE(shown->getView(1)->isVisible());
    EXPECT_FALSE(shown->getView(0)->isVisible());
    // One row for each entry made by grades(4).
    ASSERT_EQ(shown->getSeasonCells().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const CellArenaGrade* row = shown->getSeasonCells().at(i);
        EXPECT_EQ(row->kind, CellArenaGrade::TYPE_ARENA_SEASON);
        // The rows are 120 high and run upward from the bottom: centres at 60, 180, 300 and 420 in
        // a container of 4 * 120 = 480.
        EXPECT_FLOAT_EQ(row->getPositionY(), 120.0f * static_cast<float>(i) + 60.0f);
        // Compares with the table's own entry, so the rows must follow the table's order from
        // index 0 at the bottom.
        EXPECT_EQ(row->arenaGrade, GameManager::getInstance().rankings().GetArenaInfo(2).at(i));
    }
    EXPECT_FLOAT_EQ(shown->getSeasonScroll()->getContainerSize().height, 480.0f);
}

TEST_F(CompanyArenaPopupTest, EditTeamsInTownReadsTheEntriesAndOpensTheGuildTeamsElseOffersTheWalk) {
    // Two entered towns; 101 is the nearer to the field at (3, 4).
    for (const auto& [idx, x, y] : {std::tuple{101, 8, 9}, std::tuple{102, 20, 20}}) {
        // Each town needs two records that agree on the position: the town itself by index, and a
        // map tile of type 2 stored under its position key. Both maps take over the objects they
        // are given.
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
    // Only the yes button has a getter. The no button is reached as the second child of their
    // common parent, so this breaks if the alert adds its buttons in another order.
    const ZubNode::ZubButtonItem* yes = PopupManager::getInstance()->getAlertButtonYes();
    ASSERT_GE(yes->getParent()->getChildren().size(), 2u);
    const auto* no = dynamic_cast<const ZubNode::ZubButtonItem*>(yes->getParent()->getChildren().at(1));
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->label->getString(), "common_488");
    // The one read counted here is the popup's own at opening; a tap outside a town sends none.
    EXPECT_EQ(server.requestsTo(rankPath()).size(), 1u) << "no read outside a town";
    // The walk: a field move to the nearest town, facing down.
    tapAlertYes();
    // From (3, 4), town 101 at (8, 9) is 5 away on each axis and town 102 at (20, 20) is 17 and 16
    // away, so the move goes to 101.
    EXPECT_EQ(user().fieldX, 8);
    EXPECT_EQ(user().fieldY, 9);
    EXPECT_EQ(user().getLocalMoveDirection(), 4);
    // The walk is left to finish before the place is set again, so that it cannot disturb the
    // second half of the test.
    settle();
    standOn(1);

    standOn(2);
    // From here on the reply has a used count of 3, which differs from the 0 of the opening read
    // and so shows which reply guildArenaValue came from.
    answerRank(1, 0, 0, {}, true, 3);
    tapNode(shown->getTeamsButton());
    awaitRequests(rankPath(), 2);
    EXPECT_EQ(user().guildArenaValue, 3);
    auto* deck = dynamic_cast<UnitDeckPopup*>(GameSceneUI::getInstance()->getPrebuilt("UnitDeckPopup"));
    ASSERT_NE(deck, nullptr);
    // The team window is shared with other modes; this flag shows it was opened for the guild
    // arena teams.
    EXPECT_TRUE(deck->getCvcFlag());
    settle();
}

TEST_F(CompanyArenaPopupTest, EntriesReadAfterThePopupClosedOpenNoTeamEditor) {
    standOn(2);
    answerRank(1, 0, 0, {});
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    // Scripted after opening, so only the second read is held. Its used count of 4 marks the
    // reply's arrival.
    answerRank(1, 0, 0, {}, true, 4, true);
    tapNode(shown->getTeamsButton());
    awaitRequests(rankPath(), 2);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << "the entries are read without a cover";
    shown->hidePopup();
    server.release();
    // Waits until the late reply has really been handled. Without this, the checks below could
    // pass simply because nothing had arrived yet.
    EXPECT_TRUE(support::pumpMainThreadUntil([this] { return user().guildArenaValue == 4; }));
    settle();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The editor may already have been built without being shown, so either no window or a hidden
    // one is right.
    auto* deck = dynamic_cast<UnitDeckPopup*>(GameSceneUI::getInstance()->getPrebuilt("UnitDeckPopup"));
    EXPECT_TRUE(deck == nullptr || !deck->isVisible());
    standOn(1);
}

TEST_F(CompanyArenaPopupTest, TheSeasonRankingButtonOpensTheGuildArenaRankingWithItsChain) {
    // Must come before answerRank, since the ranking path contains this index.
    user().getGuildInfo()->setIdx(55);
    answerRank(1, 0, 0, {});
    server.route("GET", "/v0/user/season", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return proto::Createproto_readUserSeasonReply(fbb, 1);
                 })});
    // Both lists get the same reply with rank 3 and 640 points, so the header comes out the same
    // whichever of the two is applied last.
    for (const char* path : {"/v0/user/arenaGuild/readArenaGuildRankList/55", "/v0/user/arenaGuild/readArenaGuildPrevRankList/55"})
        server.route("GET", path, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                         return proto::Createproto_guildArenaRankListReply(fbb, 0, 3, 640);
                     })});
    // Both pictures are written before the popup opens, so that the button can load its normal and
    // its disabled one.
    resources.writePng("res/ui/common/common_btn_2.png", 40, 40);
    resources.writePng("res/ui/common/common_btn_1_off.png", 40, 40);
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    // Its own picture when disabled, the paler button's.
    ZubNode::ZubSpriteButton* button = shown->getRankingButton();
    ASSERT_NE(button->scale9Sprite, nullptr);
    // Reads the file name anew at each call, so the same helper serves before and after the state
    // changes and in the failure message.
    const auto shows = [button] { return button->scale9Sprite->getSprite()->getFileName(); };
    button->setEnabled(false);
    EXPECT_TRUE(shows().ends_with("res/ui/common/common_btn_1_off.png")) << shows();
    // Besides checking the picture, this makes the button ready for the tap below.
    button->setEnabled(true);
    EXPECT_TRUE(shows().ends_with("res/ui/common/common_btn_2.png")) << shows();
    tapNode(shown->getRankingButton());
    // Waits for the PrevRankList read; by then the season must have been asked for exactly once.
    awaitRequests("/v0/user/arenaGuild/readArenaGuildPrevRankList/55", 1);
    awaitReply();
    EXPECT_EQ(server.requestsTo("/v0/user/season").size(), 1u);
    auto* ranking = dynamic_cast<RankPopup*>(GameSceneUI::getInstance()->getPopup(RankPopup::kName));
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->getKind(), RANKPOPUP_GUILD_ARENA);
    EXPECT_TRUE(ranking->getPanel()->isVisible());
    // The opening reply set this rank to 0, so 3 must come from the ranking that was opened
    // afterwards.
    EXPECT_EQ(user().arenaStanding.rank[2], 3);
    EXPECT_EQ(ranking->getHeaderLabel(RankPopup::HEADER_POINT)->getString(), "640");
    ranking->hidePopup();
    // The shared TearDown leaves the guild's index alone, so the test puts it back itself.
    user().getGuildInfo()->setIdx(0);
}

// The guild arena record popup of a ranking row: its request, emblem, grade and the three teams.
class CompanyArenaInfoPopupTest : public CompanyArenaPopupTest {
protected:
    static std::string slotPath(int guild) { return "/v2/user/arenaGuild/readArenaGuildSlot/" + std::to_string(guild) + "/0"; }
    // Each pair is a slot and a hero in team 1 of owner 900. The slot record and the unit are tied
    // together by owner and slot number: {7, 4} gives a slot 7 that points to unit 7 of owner 900,
    // which is hero 4.
    void answerSlots(int guild, int grade, const std::vector<std::pair<int, int>>& heroes) {
        server.route("GET", slotPath(guild), support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                         std::vector<proto::proto_arenaGuildSlot_v1> slots;
                         std::vector<flatbuffers::Offset<proto::proto_arenaGuildUnit>> units;
                         for (const auto& [slot, hero] : heroes) {
                             slots.emplace_back(1, slot, 900, slot);
                             const proto::proto_arenaGuildHero shown(hero, 10, 1, 0, 0, 0, false);
                             units.push_back(proto::Createproto_arenaGuildUnit(fbb, 900, slot, &shown));
                         }
                         return proto::Createproto_readArenaGuildSlotReplyDirect(fbb, "Owls", 3, 1, 2, grade, 4, 1500,
                                                                                 &slots, &units);
                     })});
    }
    CompanyArenaInfoPopup* info() const { return hudSharedPopup<CompanyArenaInfoPopup>(); }
    // The record of guild 41 (hero 4 of owner 900 at team 1, slot 1), opened from its ranking row.
    CompanyArenaInfoPopup* openOwlsRecord(int grade) {
        answerRank(1, 0, 0, {{41, "Owls", 100, 1, 900}});
        answerSlots(41, grade, {{1, 4}});
        CompanyArenaPopup* shown = open();
        // Returns null so that the caller's ASSERT reports the failure instead of a crash here.
        if (shown == nullptr) return nullptr;
        tapNode(shown->getRankCells().at(0)->getRecordButton());
        awaitRequests(slotPath(41), 1);
        awaitReply();
        return info();
    }
    void SetUp() override {
        CompanyArenaPopupTest::SetUp();
        // Grade 0 is expected to show tier 103 and grade 7 tier 122, so these two pictures are
        // enough.
        for (int tier : {103, 122}) resources.writePng(ZubUtils::format("res/icon/arena/tier_%d.png", tier), 40, 40);
        resources.writePng("res/ui/common/common_btn_map.png", 40, 40);
    }
};

TEST_F(CompanyArenaInfoPopupTest, ARowsRecordButtonOpensTheGuildsRecordWithItsEmblemAndTeams) {
    // The third emblem part is 12, a value the record's own reply does not contain. Finding it in
    // the record shows that the emblem is handed over from the ranking row.
    Entry owls{41, "Owls", 100, 1, 900};
    owls.emblem0 = 3;
    owls.emblem1 = 0;
    owls.emblem2 = 12;
    answerRank(1, 0, 0, {owls});
    answerSlots(41, 0, {{1, 1}, {2, 2}, {7, 4}});
    for (const auto& [layer, part] : std::vector<std::pair<int, int>>{{0, 3}, {1, 0}, {2, 12}})
        resources.writePng(GameManager::GetGuildIconPath(layer, part), 40, 40);
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getRankCells().size(), 1u);
    tapNode(shown->getRankCells().at(0)->getRecordButton());
    awaitRequests(slotPath(41), 1);
    awaitReply();
    EXPECT_EQ(server.requestsTo(slotPath(41)).back().method, "GET");
    CompanyArenaInfoPopup* record = info();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isVisible());
    EXPECT_EQ(record->getNameLabel()->getString(), "Owls");
    for (const auto& [layer, part] : std::vector<std::pair<int, int>>{{0, 3}, {1, 0}, {2, 12}}) {
        EXPECT_EQ(record->getEmblem(layer)->getTag(), part) << layer;
        EXPECT_EQ(record->getEmblem(layer)->getFileName(), GameManager::GetGuildIconPath(layer, part)) << layer;
    }
    EXPECT_EQ(record->getGradeIcon()->getFileName(), "res/icon/arena/tier_103.png");
    EXPECT_EQ(record->getRankLabel()->getString(), "common_151 4");
    EXPECT_EQ(record->getPointsLabel()->getString(), "1500");
    EXPECT_FALSE(record->getRecordLabel()->isVisible());

    // Slots 1, 2 and 7: the first two cells of the first row and the second of the second.
    const platform::RefVector<CellUnit>& team = record->getCells(1);
    // Ten cells in rows of five, so slot 7 lies directly below slot 2: same x, smaller y.
    ASSERT_EQ(team.size(), 10u);
    // Collects slot numbers, which count from 1 while the cells count from 0.
    std::vector<int> filled;
    for (std::size_t k = 0; k < team.size(); ++k)
        if (team.at(k)->getInfo() != nullptr) filled.push_back(static_cast<int>(k) + 1);
    EXPECT_EQ(filled, (std::vector<int>{1, 2, 7}));
    EXPECT_FLOAT_EQ(team.at(0)->getPositionY(), team.at(1)->getPositionY());
    EXPECT_FLOAT_EQ(team.at(6)->getPositionX(), team.at(1)->getPositionX());
    EXPECT_GT(team.at(1)->getPositionY(), team.at(6)->getPositionY());
    for (int other : {2, 3}) {
        for (const CellUnit* cell : record->getCells(other)) EXPECT_EQ(cell->getInfo(), nullptr) << other;
    }

    // An empty cell sends nothing.
    const std::size_t sent = server.requestCount();
    // Calls the handler directly with the cell of slot 3, which has no hero.
    record->onClick_Hero(team.at(2));
    // Gives a wrongly sent request time to reach the server before the count is compared.
    settle();
    EXPECT_EQ(server.requestCount(), sent);
    record->hidePopup();
}

TEST_F(CompanyArenaInfoPopupTest, AHighGradeShowsTheTopTierIconAndAHeroTapReadsItFromItsOwner) {
    // The path names owner 900 and hero 4, both taken from the slot data, so a read under the
    // player's own number would not find this route.
    server.route("GET", "/v4/user/hero/900/4/12", heroReply(4, "owner note"));
    CompanyArenaInfoPopup* record = openOwlsRecord(7);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getGradeIcon()->getFileName(), "res/icon/arena/tier_122.png");
    tapNode(record->getCells(1).at(0)->getButton());
    awaitRequests("/v4/user/hero/900/4/12", 1);
    awaitReply();
    UnitPopup* window = UnitPopup::getInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->getIsForCvC());
    ASSERT_NE(window->getCaptionLabel(), nullptr);
    EXPECT_EQ(window->getCaptionLabel()->getString(), "owner note");
    EXPECT_TRUE(window->getCaptionLabel()->isVisible());
    window->hidePopup();
    record->hidePopup();
}

TEST_F(CompanyArenaInfoPopupTest, AHeroReadAnsweredAfterTheRecordClosedShowsNothing) {
    server.route("GET", "/v4/user/hero/900/4/12", heroReply(4, "owner note", true));
    CompanyArenaInfoPopup* record = openOwlsRecord(0);
    ASSERT_NE(record, nullptr);
    tapNode(record->getCells(1).at(0)->getButton());
    awaitRequests("/v4/user/hero/900/4/12", 1);
    // The record goes away while its hero read is still held; the reply released next must not
    // bring up a hero window.
    record->hidePopup();
    server.release();
    awaitReply();
    settle();
    UnitPopup* window = UnitPopup::getInstance();
    // Other tests may have left a hidden window behind, so either null or not visible is accepted.
    EXPECT_TRUE(window == nullptr || !window->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A record read that gets no answer takes the unshown record off the HUD.
TEST_F(CompanyArenaInfoPopupTest, ARecordReadWithoutAnAnswerLeavesNoRecordOnTheHud) {
    answerRank(1, 0, 0, {{41, "Owls", 100, 1, 900}});
    CompanyArenaPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    // A reply that would be accepted, used as the material from which the failing cases are made.
    const std::string good = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readArenaGuildSlotReplyDirect(fbb, "Owls"); });
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        SCOPED_TRACE(c.outcome);
        server.route("GET", slotPath(41), c.reply);
        // Counted before each tap, so that every round waits for its own request and not for an
        // earlier one.
        const std::size_t reads = server.requestsTo(slotPath(41)).size();
        tapNode(shown->getRankCells().at(0)->getRecordButton());
        awaitRequests(slotPath(41), reads + 1);
        awaitReply();
        settle();
        EXPECT_EQ(info(), nullptr);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // The ranking below must survive the failed read; the next round taps its row again.
        EXPECT_TRUE(shown->isVisible());
    }
}

// The member status popup opened from the guild arena popup's button.
class CompanyArenaStatusTest : public CompanyArenaPopupTest {
protected:
    static constexpr int kGuild = 55;
    // A member as the reply describes it. first and second are the numbers of two heroes, with 0
    // for none, and record1 is the count by which the rows are sorted.
    struct Member {
        int user;
        const char* name;
        int grade;
        int first;
        int second;
        unsigned int record1;
    };
    static std::string memberPath() {
        return "/v1/user/arenaGuild/readGuildMemberArenaInfoList/" + std::to_string(kGuild) + "/" + std::to_string(kUser);
    }
    void SetUp() override {
        CompanyArenaPopupTest::SetUp();
        // Set before any path is built, because both the ranking and the member path contain it.
        user().getGuildInfo()->setIdx(kGuild);
        for (const char* image : {"res/ui/common/common_text_bg_9_gold.png", "res/ui/common/common_icon_crown.png",
                                  "res/ui/common/common_btn_map.png"})
            resources.writePng(image, 40, 40);
        Language::TextTable table = texts();
        for (const char* key : {"common_1744", "common_1328", "common_25", "common_994", "common_1692"}) table[key] = key;
        table["common_147"] = "common_147 %u %u %u";
        Language::SetTextTable(0, table);
    }
    void TearDown() override {
        user().getGuildInfo()->setIdx(0);
        CompanyArenaPopupTest::TearDown();
    }
    // The last two counts are fixed at 2 and 1; only the first differs between members, as it
    // alone decides the order.
    void answerMembers(const std::vector<Member>& members) {
        server.route("GET", memberPath(), support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                         std::vector<flatbuffers::Offset<proto::proto_guildMemberArenaInfo>> list;
                         for (const Member& m : members)
                             list.push_back(proto::Createproto_guildMemberArenaInfoDirect(
                                 fbb, m.user, m.name, 30, 101, m.grade, m.first, m.second, m.record1, 2, 1));
                         return proto::Createproto_readGuildMemberArenaInfoListReplyDirect(fbb, &list);
                     })});
    }
    // Goes the player's way: opens the ranking, taps the members button and waits for the member
    // read. Returns null if the ranking did not open.
    CompanyArenaStatusPopup* openStatus() {
        answerRank(1, 0, 0, {});
        CompanyArenaPopup* shown = open();
        if (shown == nullptr) return nullptr;
        tapNode(shown->getMembersButton());
        awaitRequests(memberPath(), 1);
        awaitReply();
        return hudSharedPopup<CompanyArenaStatusPopup>();
    }
    static std::vector<std::string> names(const CompanyArenaStatusPopup& status) {
        std::vector<std::string> shown;
        for (const CompanyArenaStatusCell* row : status.getRows()) shown.push_back(row->getNameLabel()->getString());
        return shown;
    }
};

TEST_F(CompanyArenaStatusTest, TheMembersAreListedByTheirFirstCountWithoutTheUnlistedGrade) {
    // Eve has grade 7 and a count of 7, which would place her between the 9s and Ann's 5. Her
    // absence therefore shows in the middle of the list and not just at its end.
    answerMembers({{501, "Ann", 1, 0, 0, 5}, {502, "Bob", 2, 12, 7, 9}, {505, "Eve", 7, 1, 0, 7},
                   {503, "Cid", 3, 12, 0, 9}, {504, "Dee", 4, 0, 7, 0}});
    CompanyArenaStatusPopup* status = openStatus();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(server.requestsTo(memberPath()).back().method, "GET");
    // All five members are kept as data; the grade is left out only when the rows are made.
    EXPECT_EQ(status->getMembers().size(), 5u);
    ASSERT_EQ(status->getRows().size(), 4u);
    std::vector<unsigned int> counts;
    // The sort count is kept in the member's week-donate field.
    for (const CompanyArenaStatusCell* row : status->getRows())
        counts.push_back(static_cast<unsigned int>(row->getMember()->getWeekDonate()));
    EXPECT_EQ(counts, (std::vector<unsigned int>{9, 9, 5, 0}));
    const std::vector<std::string> order = names(*status);
    // Bob and Cid both have 9, and their order is left open; names are compared from the third row
    // on.
    EXPECT_EQ(std::vector<std::string>(order.begin() + 2, order.end()), (std::vector<std::string>{"Ann", "Dee"}));
    std::vector<int> places;
    for (const CompanyArenaStatusCell* row : status->getRows()) places.push_back(row->getPlace());
    // Places are numbered after the sorting and the leaving out, so equal counts still get 1 and 2
    // and the unlisted member leaves no gap.
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4}));

    const CompanyArenaStatusCell* first = status->getRows().at(0);
    ASSERT_NE(first->getGoldBackground(), nullptr);
    ASSERT_NE(first->getCrown(), nullptr);
    EXPECT_FALSE(first->getPlaceLabel()->isVisible());
    const CompanyArenaStatusCell* second = status->getRows().at(1);
    EXPECT_EQ(second->getGoldBackground(), nullptr);
    EXPECT_TRUE(second->getPlaceLabel()->isVisible());
    EXPECT_EQ(second->getPlaceLabel()->getString(), "2");
    // The reply gives Ann's counts as 5, 2, 1, but the label puts the third before the second.
    EXPECT_EQ(status->getRows().at(2)->getRecordLabel()->getString(), "common_147 5 1 2");
    // Each row takes its height plus 15. With a height of 100 the pitch would be 115, the
    // container 460, and the first centre 460 - 57.5 - 20 = 382.5.
    const float pitch = first->getContentSize().height + 15.0f;
    EXPECT_FLOAT_EQ(status->getListView()->getContainerSize().height, pitch * 4.0f);
    EXPECT_FLOAT_EQ(first->getPositionY(), pitch * 4.0f - pitch / 2.0f - 20.0f);
}

TEST_F(CompanyArenaStatusTest, TheRecordButtonAlertsWithoutHeroesAndReadsTheTwoHeroesOneAfterTheOther) {
    answerMembers({{501, "Ann", 1, 0, 0, 5}, {502, "Bob", 2, 12, 7, 9}});
    // Only the first hero's reply is held, so any second request seen before the release would
    // mean the reads did not wait for each other.
    server.route("GET", "/v4/user/hero/502/12/12", heroReply(4, "first", true));
    server.route("GET", "/v4/user/hero/502/7/12", heroReply(5, "second"));
    CompanyArenaStatusPopup* status = openStatus();
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->getRows().size(), 2u);
    // Bob's 9 sorts before Ann's 5, so Ann is the second row although she comes first in the
    // reply.
    CompanyArenaStatusCell* ann = status->getRows().at(1);
    ASSERT_NE(ann->getNoHeroLabel(), nullptr);
    EXPECT_EQ(ann->getNoHeroLabel()->getString(), "common_25");
    const std::size_t sent = server.requestCount();
    tapNode(ann->getRecordButton());
    EXPECT_EQ(alertText(), "common_994|common_1692");
    settle();
    EXPECT_EQ(server.requestCount(), sent);
    // The alert is taken away before the next tap, so that it does not lie over Bob's row.
    PopupManager::getInstance()->hideAlertPopup();

    CompanyArenaStatusCell* bob = status->getRows().at(0);
    EXPECT_EQ(bob->getNoHeroLabel(), nullptr);
    tapNode(bob->getRecordButton());
    awaitRequests("/v4/user/hero/502/12/12", 1);
    EXPECT_TRUE(server.requestsTo("/v4/user/hero/502/7/12").empty()) << "the second read waits for the first reply";
    server.release();
    awaitRequests("/v4/user/hero/502/7/12", 1);
    awaitReply();
    ASSERT_EQ(bob->getHeroes().size(), 2u);
    // The reads asked for heroes 12 and 7, while the replies name 4 and 5: the stored heroes come
    // from the replies. The temp values 1 and 2 mark the order in which they were read.
    EXPECT_EQ(bob->getHeroes().at(0)->getIdx(), 4);
    EXPECT_FLOAT_EQ(bob->getHeroes().at(0)->getTempValue(), 1.0f);
    EXPECT_EQ(bob->getHeroes().at(1)->getIdx(), 5);
    EXPECT_FLOAT_EQ(bob->getHeroes().at(1)->getTempValue(), 2.0f);
    UnitPopup* window = UnitPopup::getInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->getIsForCvC());
    // The hero window opens after both reads and shows the text of the second.
    EXPECT_EQ(window->getCaptionLabel()->getString(), "second");
    window->hidePopup();
}

TEST_F(CompanyArenaStatusTest, AHeroReadAnsweredAfterThePopupClosedStillReadsTheSecondButShowsNothing) {
    answerMembers({{502, "Bob", 2, 12, 7, 9}});
    server.route("GET", "/v4/user/hero/502/12/12", heroReply(4, "first", true));
    server.route("GET", "/v4/user/hero/502/7/12", heroReply(5, "second"));
    CompanyArenaStatusPopup* status = openStatus();
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->getRows().size(), 1u);
    // Holds the row beyond its popup, since the pending reply is checked after the popup and its
    // rows have been let go.
    const platform::RefPtr<CompanyArenaStatusCell> bob(status->getRows().at(0));
    tapNode(bob->getRecordButton());
    awaitRequests("/v4/user/hero/502/12/12", 1);
    // The popup goes with its member records while the first read is out.
    status->hidePopup();
    // Lets the closing finish completely before the first reply is released, so the reply truly
    // finds the popup gone.
    settle();
    server.release();
    awaitReply();
    settle();
    awaitRequests("/v4/user/hero/502/7/12", 1);
    awaitReply();
    settle();
    // Exactly one: the chain goes on after the closing, but does not repeat the read.
    EXPECT_EQ(server.requestsTo("/v4/user/hero/502/7/12").size(), 1u) << "the second read still follows the first";
    UnitPopup* window = UnitPopup::getInstance();
    EXPECT_TRUE(window == nullptr || !window->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

}  // namespace
