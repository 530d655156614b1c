// Last season's results popup: its rows with and without the rank arena, the medals, ranks and
// scores it reads off the player state, the portrait check of every show, and the first data
// load that opens it once while the season's results were not shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "features/arena/arena_season_popup.h"
#include "features/arena/cell_arena_season_list.h"
#include "features/team_editing/deck_view_fixture.h"
#include "net/messages/loading/data_loading_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/phone_screen.h"
#include "toolkit/zub_label.h"
#include "ui/hud_shared_popup.h"

namespace {

// The popup reads its values from singletons: the settings, the grade list and the player state.
// Whatever a test changes there has to be put back in `TearDown`, or later tests would see it.
class ArenaSeasonPopupTest : public deck_test::DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        ASSERT_EQ(support::usePhoneScreen(), platform::Size(750, 1334));
        // Each key becomes its own text, so a test can tell which text a label uses. Only
        // `common_151` also takes a number, which makes the rank visible: rank 2 reads "common_151
        // 2".
        Language::TextTable table = texts();
        for (const char* key : {"common_250", "common_280", "common_3237", "common_1647", "common_494", "common_2488",
                                "common_1404", "common_937", "common_848"})
            table[key] = key;
        table["common_151"] = "common_151 %d";
        Language::SetTextTable(0, table);
        for (const char* image : {"res/icon/arena/medal_101.png", "res/icon/arena/medal_102.png",
                                  "res/icon/arena/medal_103.png", "res/ui/arena/arena_icon_point_1.png",
                                  "res/ui/arena_battle/arena_battle_icon_kill.png", "res/ui/common/common_text_bg_9.png",
                                  "res/icon/arena/tier_201.png", "res/ui/zuvuvor_park/zuvuvorpark.png"})
            resources.writePng(image, 40, 40);
        saved465 = GameManager::GetSettingValue(E_SETTING::ARENA_PREV_SEASON_SHOW);
        // The sink captures `this` and collects the log lines that `portraitChecks` counts. It
        // must be removed before the fixture goes away, which is why `TearDown` starts with that.
        platform::Log::setSink([this](const platform::LogLine& line) { lines.emplace_back(line.text); });
    }
    void TearDown() override {
        platform::Log::setSink({});
        // Tests may end with the popup still open; hiding it lets the next one start with none on
        // the HUD.
        if (ArenaSeasonPopup* shown = popup()) shown->hidePopup();
        GameManager::SetSettingValue(E_SETTING::ARENA_PREV_SEASON_SHOW, saved465);
        GameManager::getInstance().rankings().arenaList.clear();
        UserInfo& info = user();
        info.arenaPrevStanding = {};
        info.eggDungeonRanks = {};
        info.carrotDungeonRanks = {};
        info.setZuvuvorRankingPrevRank(0);
        info.setZuvuvorRankingPrevScore(0);
        info.setShowLastSeaonContent(false);
        DeckViewTest::TearDown();
    }

    static ArenaSeasonPopup* popup() { return hudSharedPopup<ArenaSeasonPopup>(); }
    // Opened by name, as the first data load opens it.
    ArenaSeasonPopup* open() {
        // These checks don't stop the function, because gtest's `ASSERT` macros can't be used
        // where a value is returned. Callers therefore have to assert that the result is not null.
        EXPECT_TRUE(GameSceneUI::getInstance()->openNewPopup(ArenaSeasonPopup::kName));
        ArenaSeasonPopup* shown = popup();
        EXPECT_NE(shown, nullptr);
        if (shown != nullptr) { EXPECT_TRUE(shown->isVisible()); }
        return shown;
    }
    // Null when the list has no row of that type, as the number of rows depends on the setting.
    static CellArenaSeasonList* row(const ArenaSeasonPopup* shown, CellArenaSeasonList::TYPE type) {
        for (CellArenaSeasonList* cell : shown->getCells())
            if (cell->getType() == type) return cell;
        return nullptr;
    }
    // Counts the checks by their log line, so a change to the wording of that message has to be
    // made here too.
    int portraitChecks() const {
        int count = 0;
        for (const std::string& line : lines)
            if (line.find("portrait condition 1021 re-tested with 0, 0") != std::string::npos) ++count;
        return count;
    }

    float saved465 = 0.0f;
    std::vector<std::string> lines;
};

TEST_F(ArenaSeasonPopupTest, TheRankArenaSettingGivesFiveOrSixRowsDownTheList) {
    struct Case {
        float setting;
        std::vector<float> ys;
        float height;
        const char* firstTitle;
    };
    // Rows are 148 high and placed by their centres, with y growing upwards. Five rows give 5 ×
    // 148 = 740 and put the first at 740 - 74 = 666; the sixth raises the height to 888 and the
    // first row to 814. The last row stays at 74 in both cases.
    const Case cases[] = {
        {0.0f, {666, 518, 370, 222, 74}, 740.0f, "common_250"},
        {1.0f, {814, 666, 518, 370, 222, 74}, 888.0f, "common_280"},
    };
    for (const Case& c : cases) {
        GameManager::SetSettingValue(E_SETTING::ARENA_PREV_SEASON_SHOW, c.setting);
        ArenaSeasonPopup* shown = open();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->getCells().size(), c.ys.size()) << c.setting;
        EXPECT_FLOAT_EQ(shown->getListView()->getContainerSize().height, c.height);
        for (std::size_t i = 0; i < c.ys.size(); ++i)
            EXPECT_FLOAT_EQ(shown->getCells().at(i)->getPositionY(), c.ys[i]) << c.setting << " row " << i;
        EXPECT_EQ(shown->getCells().at(0)->getTitleLabel()->getString(), c.firstTitle);
        // With y growing upwards, the smallest offset is the one that shows the upper end of the
        // content.
        EXPECT_EQ(shown->getListView()->getContentOffset().y, shown->getListView()->getMinContainerOffset().y)
            << "scrolled to the top";
        tapNode(shown->getCloseButton());
        EXPECT_EQ(popup(), nullptr) << "closing takes it off the HUD";
    }
}

TEST_F(ArenaSeasonPopupTest, RanksScoresAndGradesComeFromLastSeasonsValues) {
    GameManager::SetSettingValue(E_SETTING::ARENA_PREV_SEASON_SHOW, 1.0f);
    // A grade is found by its number together with its arena kind, and the kind is the table type
    // less one: type 2 is kind 1. The icon number differs from the grade number here, so using one
    // for the other would show.
    auto* grade = new InfoArena();
    grade->setIdx(3);
    grade->setIcon(4);
    grade->setTableType(2);  // kind 1, the grand arena
    grade->setName("Gold");
    GameManager::getInstance().rankings().arenaList.adopt(grade);
    // The new arena's grades are kind 3; the guild arena's (kind 2) share their numbers.
    for (const auto& [column, name] : {std::pair{3, "Guild"}, std::pair{4, "Diamond"}}) {
        auto* newGrade = new InfoArena();
        newGrade->setIdx(5);
        newGrade->setIcon(column);
        newGrade->setTableType(column);
        newGrade->setName(name);
        GameManager::getInstance().rankings().arenaList.adopt(newGrade);
    }
    UserInfo& info = user();
    // Standings are indexed by kind: 0 is the rank arena, 1 the grand arena and 3 the new arena.
    // The values of kind 2 are a decoy with the same grade number 5; a new arena row that read
    // them would show "Guild" and rank 9 instead of "Diamond" and rank 1.
    info.arenaPrevStanding.rank[2] = 9;
    info.arenaPrevStanding.grade[2] = 5;
    info.arenaPrevStanding.rank[3] = 1;
    info.arenaPrevStanding.grade[3] = 5;
    info.arenaPrevStanding.rank[1] = 2;
    info.arenaPrevStanding.grade[1] = 3;
    info.arenaPrevStanding.rank[0] = 4;
    info.arenaPrevStanding.grade[0] = 9;  // no such grade
    info.eggDungeonRanks.prevRank = 1;
    info.eggDungeonRanks.prevScore = 1234567;
    info.carrotDungeonRanks.prevScore = 999;
    info.setZuvuvorRankingPrevRank(3);
    info.setZuvuvorRankingPrevScore(25000);
    ArenaSeasonPopup* shown = open();
    ASSERT_NE(shown, nullptr);

    const CellArenaSeasonList* grand = row(shown, CellArenaSeasonList::TYPE_GRAND_ARENA);
    ASSERT_NE(grand, nullptr);
    // Ranks 1 to 3 take `medal_101` to `medal_103`, here rank 2, drawn at 0.6. Rank 4 of the rank
    // arena below has no medal and falls back to the point icon at 0.8.
    EXPECT_EQ(grand->getRankMedal()->getFileName(), "res/icon/arena/medal_102.png");
    EXPECT_FLOAT_EQ(grand->getRankMedal()->getScale(), 0.6f);
    EXPECT_EQ(grand->getRankLabel()->getString(), "common_151 2");
    EXPECT_EQ(grand->getValueLabel()->getString(), "Gold");
    // Built from the grade's icon number 4, not from its number 3.
    EXPECT_EQ(grand->getValueIcon()->getFileName(), GameManager::GetArenaGradeIconPath(4, true, false));
    EXPECT_FLOAT_EQ(grand->getValueIcon()->getScale(), 0.6f);

    const CellArenaSeasonList* rank = row(shown, CellArenaSeasonList::TYPE_RANK_ARENA);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->getRankMedal()->getFileName(), "res/ui/arena/arena_icon_point_1.png");
    EXPECT_FLOAT_EQ(rank->getRankMedal()->getScale(), 0.8f);
    EXPECT_EQ(rank->getRankLabel()->getString(), "common_151 4");
    EXPECT_EQ(rank->getValueLabel()->getString(), "") << "a grade the table lacks leaves the value empty";

    const CellArenaSeasonList* newArena = row(shown, CellArenaSeasonList::TYPE_NEW_ARENA);
    ASSERT_NE(newArena, nullptr);
    EXPECT_EQ(newArena->getTitleLabel()->getString(), "common_3237");
    EXPECT_EQ(newArena->getValueLabel()->getString(), "Diamond");
    EXPECT_EQ(newArena->getRankLabel()->getString(), "common_151 1");
    EXPECT_EQ(newArena->getRankMedal()->getFileName(), "res/icon/arena/medal_101.png");

    const CellArenaSeasonList* egg = row(shown, CellArenaSeasonList::TYPE_EGG_DUNGEON);
    ASSERT_NE(egg, nullptr);
    // Scores are grouped by thousands, so 1234567 gets two commas, while the 999 of the carrot
    // dungeon gets none.
    EXPECT_EQ(egg->getValueLabel()->getString(), "1,234,567");
    EXPECT_EQ(egg->getTitleLabel()->getString(), "common_1647");
    EXPECT_EQ(egg->getRankMedal()->getFileName(), "res/icon/arena/medal_101.png");
    EXPECT_EQ(row(shown, CellArenaSeasonList::TYPE_CARROT_DUNGEON)->getValueLabel()->getString(), "999");
    // No previous rank was set for this dungeon, and the row then shows 0 instead of leaving the
    // label empty.
    EXPECT_EQ(row(shown, CellArenaSeasonList::TYPE_CARROT_DUNGEON)->getRankLabel()->getString(), "common_151 0");
    const CellArenaSeasonList* park = row(shown, CellArenaSeasonList::TYPE_ZUVUVOR_PARK);
    EXPECT_EQ(park->getValueLabel()->getString(), "25,000");
    EXPECT_EQ(park->getRankMedal()->getFileName(), "res/icon/arena/medal_103.png");
    EXPECT_EQ(park->getContentIcon()->getFileName(), "res/ui/zuvuvor_park/zuvuvorpark.png");

    // A second show redraws from the state as it is then.
    info.eggDungeonRanks.prevScore = 5;
    // `egg` was fetched before this call, so the check below also needs the show to refresh the
    // existing row.
    shown->showPopup();
    EXPECT_EQ(egg->getValueLabel()->getString(), "5");
}

TEST_F(ArenaSeasonPopupTest, EveryShowChecksTheSeasonPortraitTrigger) {
    ArenaSeasonPopup* shown = open();
    ASSERT_NE(shown, nullptr);
    // Opening counts as the first show, so the direct `showPopup` that follows brings the count to
    // 2 and not 1.
    EXPECT_EQ(portraitChecks(), 1);
    shown->showPopup();
    EXPECT_EQ(portraitChecks(), 2);
}

TEST_F(ArenaSeasonPopupTest, TheFirstDataLoadOpensItOnlyWhileTheSeasonsResultsWereNotShown) {
    // The player's data are read (no run of them is out), the rank read's answer among them.
    DataLoadingManager::getInstance()->clearComplete();
    // The flag set to true means the results were already shown, so this load must open nothing.
    // It runs first, while no popup is on the HUD yet; the same call is then repeated with the
    // flag cleared.
    user().setShowLastSeaonContent(true);
    GameScene::getInstance()->firstPacketDone();
    EXPECT_EQ(popup(), nullptr);
    user().setShowLastSeaonContent(false);
    GameScene::getInstance()->firstPacketDone();
    ArenaSeasonPopup* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // Covers both loads: the first must not have shown the popup even briefly, and the second must
    // have shown it just once.
    EXPECT_EQ(portraitChecks(), 1);
    int listed = 0;
    // `popup()` returns a single popup and would not reveal a second copy, so the HUD's list is
    // counted by type.
    for (PopupBase* each : GameSceneUI::getInstance()->popupList)
        if (dynamic_cast<ArenaSeasonPopup*>(each) != nullptr) ++listed;
    EXPECT_EQ(listed, 1);
    EXPECT_FALSE(user().getShowLastSeaonContent()) << "the popup changes no state";
    settle();
}

}  // namespace
