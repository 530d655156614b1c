/*
 * Checks the HUD's effect overlay, which shows banners and result pages one at a time and queues
 * what is asked for meanwhile. A banner ends with its animation, runs its callback and lets the
 * next entry start; a content page waits for its close button. Tests show an entry, move time on
 * with step() past the 1 s animation, and then read the overlay's labels, cells and skeletons.
 * Much of what a page shows comes from singletons such as UserInfo and GameManager, which
 * therefore have to be set before the show call and put back afterwards.
 */
#include "battle/game_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/zub_pelkin.h"
#include "battle/cell_pet_dungeon_point.h"
#include "battle/damage_meter_popup.h"
#include "battle_join_field.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "features/tutorial/guide_popup.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/label.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/node_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"

namespace {

// Kept at file level because the role reporter is a plain function pointer, which cannot carry a
// fixture with it. SetUp() empties the list, so codes from an earlier test do not count.
std::vector<int> reportedRoles;
void recordRole(int code) { reportedRoles.push_back(code); }

// The HUD's overlay over the battle field, with the banner skeletons of the field fixture (each
// main animation lasts 1 s).
class GameEffectTest : public BattleJoinTest {
protected:
    void SetUp() override {
        BattleJoinTest::SetUp();
        Language::SetTextTable(0, {{"str_guild_raid_boss_before1", "Before the first"}, {"common_2849", "Next floor"}});
        overlay = GameSceneUI::getInstance()->getGameEffect();
        ASSERT_NE(overlay, nullptr);
        reportedRoles.clear();
        GameEffect::SetRoleReporter(&recordRole);
        // The sink captures this fixture, so it has to be taken out again before the fixture is
        // destroyed.
        platform::Log::setSink([this](const platform::LogLine& line) { logLines.push_back(line.text); });
    }
    void TearDown() override {
        // The sink goes first, so that nothing logged during the rest of the teardown is added to
        // the fixture.
        platform::Log::setSink({});
        Language::SetTextTable(0, {});
        // Puts back the reporter that SetUp() replaced with recordRole.
        GameEffect::SetRoleReporter(&ZubPelkin::SetRole);
        UserInfo& user = UserInfo::getInstance();
        user.setDungeonTowerFloor(0);
        user.setDungeonTowerFreeCount(0);
        user.setDungeonTowerPaidCount(0);
        GameManager::getInstance().dungeons().towerStageList.clear();
        BattleJoinTest::TearDown();
    }

    // Reads the checked portrait conditions from the log, in the order they were written. Lines of
    // another form are skipped, since sscanf returns 1 just when the text matches and a number
    // follows.
    std::vector<int> portraitChecks() const {
        std::vector<int> triggers;
        for (const std::string& line : logLines) {
            int trigger = 0;
            if (std::sscanf(line.c_str(), "portrait condition %d", &trigger) == 1) triggers.push_back(trigger);
        }
        return triggers;
    }

    GameEffect* overlay = nullptr;
    std::vector<std::string> logLines;
};

// The second banner waits in the queue while the first plays. When the first ends, its callback
// runs and the second starts without another show call; the overlay hides after the last one.
TEST_F(GameEffectTest, BannersChainAndEachRunsItsCallbackWhenItsAnimationEnds) {
    UserInfo::getInstance().setAccountLevel(7);
    std::vector<char> ran;
    overlay->showPopup(GameEffect::ACCOUNT_LEVELUP, [&] { ran.push_back('a'); });
    overlay->showPopup(GameEffect::DUNGEON_CLEAR, [&] { ran.push_back('b'); });
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::ACCOUNT_LEVELUP);
    EXPECT_EQ(overlay->getQueue().size(), 1u);
    EXPECT_EQ(overlay->getLevelLabel()->getString(), "7");
    // The level-up banner runs these checks as it is shown, in this order; one role report with
    // code 3 goes with them.
    EXPECT_EQ(portraitChecks(), (std::vector<int>{55, 56, 57, 1049, 1050, 1051}));
    EXPECT_EQ(reportedRoles, (std::vector<int>{3}));

    // The level label follows the crown bone and the crown slot's alpha.
    step(0.2f);
    // The label is placed relative to the skeleton: the crown bone puts it 10 to the right of the
    // centre. An opacity of 127 is half of 255, rounded down.
    const platform::Vec2 centre = overlay->getResultSkeleton()->getPosition();
    EXPECT_FLOAT_EQ(overlay->getLevelLabel()->getPositionX(), centre.x + 10.0f);
    EXPECT_EQ(overlay->getLevelLabel()->getOpacity(), 127);

    // Now 1.2 s in, the first banner's 1 s is over. The second started during this step, so 1.1 s
    // more is enough to end it.
    step(1.0f);
    EXPECT_EQ(ran, (std::vector<char>{'a'}));
    EXPECT_EQ(overlay->getEffectType(), GameEffect::DUNGEON_CLEAR);
    EXPECT_TRUE(overlay->isVisible());
    step(1.1f);
    EXPECT_EQ(ran, (std::vector<char>{'a', 'b'}));
    EXPECT_FALSE(overlay->isVisible());
}

// With its bitmap font at hand, the level-up banner draws the level in it at size 50.
TEST_F(GameEffectTest, TheLevelUpBannerDrawsTheLevelInItsBitmapFontAtSize50) {
    // The font file has to exist before the overlay is created, because the level label has its
    // font right after create(). That is why the test makes an overlay of its own instead of using
    // the HUD's.
    resources.write("fonts/LVFont.fnt", "font");
    GameEffect* own = GameEffect::create();
    ASSERT_NE(own, nullptr);
    GameSceneUI::getInstance()->addChild(own);
    ASSERT_EQ(own->getLevelLabel()->getBMFontFilePath(), "fonts/LVFont.fnt");
    UserInfo::getInstance().setAccountLevel(12);
    own->showPopup(GameEffect::ACCOUNT_LEVELUP, nullptr);
    EXPECT_FLOAT_EQ(own->getLevelLabel()->getBMFontSize(), 50.0f);
    EXPECT_EQ(own->getLevelLabel()->getString(), "12");
    // The HUD does not know this overlay as its own, so the test hides it and removes it again.
    own->hidePopup();
    own->removeFromParent();
}

// An entry with nothing to play must still run its callback, at once, or whatever waits for it
// would never go on. Type 40 has no page, and the boss banner has no boss while the enemy team is
// empty.
TEST_F(GameEffectTest, EntriesThatCannotPlayEndWithinTheFrame) {
    int ran = 0;
    overlay->showPopup(40, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(overlay->isVisible());

    ASSERT_TRUE(battle->enemyTeamList().empty());
    overlay->showPopup(GameEffect::BOSS_APPEAR, [&] { ++ran; });
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(overlay->isVisible());
}

// Outside the lab, the GM raid and the special dungeons, the field area under the player picks
// the boss banner; an area without its own banner takes the common one.
TEST_F(GameEffectTest, TheBossAppearanceBannerOfEachFieldArea) {
    // An enemy has to be on the field, because without one the boss banner ends at once and no
    // animation could be compared.
    place(Character::create(tableMonster(600, true), false, CharacterNode::PLACE_FIELD, false), false, {900, 900});
    struct Case {
        int area;
        const char* animation;
    };
    // The numbers do not run in step with the areas: area 8 takes 09 and area 11 takes 13. Areas 0
    // and 14 lie outside 1 to 13 and fall back to appear_boss_11, which is also area 10's own
    // banner.
    const Case cases[] = {{1, "appear_boss_01"},  {2, "appear_boss_02"},  {3, "appear_boss_03"},
                          {4, "appear_boss_04"},  {5, "appear_boss_05"},  {6, "appear_boss_06"},
                          {7, "appear_boss_07"},  {8, "appear_boss_09"},  {9, "appear_boss_10"},
                          {10, "appear_boss_11"}, {11, "appear_boss_13"}, {12, "appear_boss_18"},
                          {13, "appear_boss_20"}, {0, "appear_boss_11"},  {14, "appear_boss_11"}};
    addTile(3, 4, 1);
    standAt(3, 4, 1);
    for (const Case& c : cases) {
        // The area of the field the last redraw drew.
        GameScene::getInstance()->setCurrentFieldArea(c.area);
        int ran = 0;
        overlay->showPopup(GameEffect::BOSS_APPEAR, [&] { ++ran; });
        ASSERT_TRUE(overlay->getBossSkeleton()->isVisible()) << c.area;
        ASSERT_NE(overlay->getBossSkeleton()->getCurrent(1), nullptr) << c.area;
        EXPECT_EQ(overlay->getBossSkeleton()->getCurrent(1)->getAnimationName(), c.animation) << c.area;
        // Each banner is played to its end, so that the next area's banner starts at once instead
        // of being queued.
        step(1.1f);
        EXPECT_EQ(ran, 1) << c.area;
        EXPECT_FALSE(overlay->isVisible()) << c.area;
    }
}

// In the lab the boss of the run names and picks the banner; in the GM raid the fifth stage's
// boss by its character; two dungeons have banners of their own whatever the field area.
TEST_F(GameEffectTest, TheBossBannerOfTheLabTheGmRaidAndTheOwnBannerDungeons) {
    // Each case sets the place, the lab boss, the raid stage, the first enemy and the dungeon
    // together, so it also shows which of them count. The raid cases keep lab boss 30001 set, yet
    // its banner must not appear there.
    constexpr int kLab = 1109;
    constexpr int kGmRaid = 2222;
    Language::TextTable names;
    for (int boss = 30001; boss <= 30005; ++boss) {
        const std::string key = "boss_name_" + std::to_string(boss);
        // Each lab boss gets a name of its own, so the title proves that the boss was looked up by
        // the user's value and not taken from the enemy on the field, which is 600 in the lab
        // cases.
        tableMonster(boss, true)->setNameKey(key);
        names[key] = "Lab boss " + std::to_string(boss);
    }
    Language::SetTextTable(0, names);
    auto* special = new InfoDungeon();
    UserInfo& user = UserInfo::getInstance();
    const struct Case {
        const char* what;
        int place;
        int labBoss;
        int gmStage;
        int firstEnemy;
        int dungeon;
        const char* animation;
        // A null title means that the case does not check the title. Raid boss 135 appears twice:
        // at stage 5 it has its own banner, at stage 4 it gets the common appear_boss_000.
        const char* title;
    } cases[] = {
        {"lab boss 30001", kLab, 30001, 0, 600, 0, "appear_boss_14", "Lab boss 30001"},
        {"lab boss 30002", kLab, 30002, 0, 600, 0, "appear_boss_15", "Lab boss 30002"},
        {"lab boss 30003", kLab, 30003, 0, 600, 0, "appear_boss_16", "Lab boss 30003"},
        {"lab boss 30004", kLab, 30004, 0, 600, 0, "appear_boss_17", "Lab boss 30004"},
        {"lab boss 30005", kLab, 30005, 0, 600, 0, "appear_boss_19", "Lab boss 30005"},
        {"GM raid stage 5, boss 101", kGmRaid, 30001, 5, 101, 0, "appear_boss_101", nullptr},
        {"GM raid stage 5, boss 135", kGmRaid, 30001, 5, 135, 0, "appear_boss_135", nullptr},
        {"GM raid stage 5, boss 140", kGmRaid, 30001, 5, 140, 0, "appear_boss_140", nullptr},
        {"GM raid stage 5, boss 142", kGmRaid, 30001, 5, 142, 0, "appear_boss_142", nullptr},
        {"GM raid stage 5, boss 144", kGmRaid, 30001, 5, 144, 0, "appear_boss_144", nullptr},
        {"GM raid stage 5, another boss", kGmRaid, 30001, 5, 600, 0, "appear_boss_000", nullptr},
        {"GM raid stage 4", kGmRaid, 30001, 4, 135, 0, "appear_boss_000", nullptr},
        {"dungeon 10000", 3, 30001, 0, 600, 10000, "appear_boss_18", nullptr},
        {"dungeon 720", 3, 30001, 0, 600, 720, "appear_boss_08", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The raid banner goes by the first enemy, so the one from the case before has to leave
        // the team first.
        battle->removeEnemyTeam();
        place(Character::create(tableMonster(c.firstEnemy, true), false, CharacterNode::PLACE_FIELD, false), false,
              {900, 900});
        standAt(c.place, c.place, 1);
        user.setContaminatedLabBoss(c.labBoss);
        user.setGMRaidStage(c.gmStage);
        // One dungeon record serves all cases under changing numbers; with number 0 it is not
        // given to the scene at all.
        special->setIdx(c.dungeon);
        scene()->setCurrentDungeon(c.dungeon != 0 ? special : nullptr);
        int ran = 0;
        overlay->showPopup(GameEffect::BOSS_APPEAR, [&] { ++ran; });
        ASSERT_TRUE(overlay->getBossSkeleton()->isVisible());
        ASSERT_NE(overlay->getBossSkeleton()->getCurrent(1), nullptr);
        EXPECT_EQ(overlay->getBossSkeleton()->getCurrent(1)->getAnimationName(), c.animation);
        if (c.title != nullptr) { EXPECT_EQ(overlay->getTitleLabel()->getString(), c.title); }
        step(1.1f);
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(overlay->isVisible());
    }
    // The scene lets go of the record before the test releases it, so that it does not keep a
    // pointer to a freed dungeon.
    scene()->setCurrentDungeon(nullptr);
    special->release();
    // UserInfo outlives the test, so the boss and the stage go back to neutral values.
    user.setContaminatedLabBoss(30001);
    user.setGMRaidStage(0);
}

// The page's animation lasts 1 s, so the buttons are there at 1.1 s. Unlike a banner, the page
// then stays up until it is closed, and its callback runs at that close and not again during the
// next 2 s.
TEST_F(GameEffectTest, AContentPageShowsItsButtonsAfterItsAnimationAndClosesOnce) {
    UserInfo::getInstance().setDungeonTowerFloor(2);
    int ran = 0;
    overlay->showPopup(GameEffect::TOWER_FAIL, [&] { ++ran; });
    EXPECT_TRUE(overlay->getDimButton()->isVisible());
    EXPECT_FALSE(overlay->getButtonBar()->isVisible());
    step(1.1f);
    EXPECT_TRUE(overlay->getButtonBar()->isVisible());
    overlay->onClick_Close();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(overlay->isVisible());
    step(2.0f);
    EXPECT_EQ(ran, 1);
}

// A content page waits for its close; what was queued behind it, or by its close callback, waits
// for the next show call and is drawn before that call's own entry.
TEST_F(GameEffectTest, EntriesBehindAClosedContentPageWaitForTheNextShow) {
    std::vector<char> ran;
    // The callback itself shows a page while the first is closing. That page must join the queue
    // behind the entry already waiting there, which gives the order DEFENSE_FAIL, then
    // PUB_DUNGEON_FAIL.
    overlay->showPopup(GameEffect::TOWER_FAIL, [&] {
        ran.push_back('a');
        overlay->showPopup(GameEffect::PUB_DUNGEON_FAIL, [&] { ran.push_back('c'); });
    });
    overlay->showPopup(GameEffect::DEFENSE_FAIL, [&] { ran.push_back('b'); });
    step(1.1f);
    overlay->onClick_Close();
    EXPECT_EQ(ran, std::vector<char>{'a'});
    EXPECT_FALSE(overlay->isVisible());
    ASSERT_EQ(overlay->getQueue().size(), 2u);
    // Waiting alone does not start them: after 3 s the overlay is still hidden.
    step(3.0f);
    EXPECT_FALSE(overlay->isVisible());

    overlay->showPopup(GameEffect::ANCIENT_BOSS_FAIL, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::DEFENSE_FAIL);
    // The new entry went to the back and DEFENSE_FAIL was taken from the front, so
    // PUB_DUNGEON_FAIL and ANCIENT_BOSS_FAIL are left.
    EXPECT_EQ(overlay->getQueue().size(), 2u);
    step(1.1f);
    overlay->onClick_Close();
    // The same again: this second ANCIENT_BOSS_FAIL joins the queue and PUB_DUNGEON_FAIL is drawn.
    overlay->showPopup(GameEffect::ANCIENT_BOSS_FAIL, nullptr);
    EXPECT_EQ(overlay->getEffectType(), GameEffect::PUB_DUNGEON_FAIL);
    EXPECT_EQ(ran, (std::vector<char>{'a', 'b'}));
    // PUB_DUNGEON_FAIL is on screen and two ANCIENT_BOSS_FAIL entries are still waiting, so both
    // the page and the queue have to be cleared. The page is not closed by its button, so 'c' does
    // not run.
    overlay->hidePopup();
    overlay->clearQueue();
}

// The stats button opens the statistics of both teams over the page, laid out for the content
// the page belongs to.
TEST_F(GameEffectTest, TheStatsButtonOpensTheStatisticsOfTheContentsFieldType) {
    // Several page types share a layout: 3 and 4 both use 7, 13 and 14 both use 16, and 9, 10, 15
    // and 38 use 0.
    GameSceneUI* hud = GameSceneUI::getInstance();
    const struct {
        int type;
        int fieldType;
    } cases[] = {{3, 7},    {4, 7},    {5, 11},  {6, 12}, {7, 13}, {8, 13},  {9, 0},
                 {10, 0},   {11, 102}, {12, 102}, {13, 16}, {14, 16}, {15, 0}, {38, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        overlay->showPopup(c.type, nullptr);
        // Counted anew for each case, because the statistics opened by earlier cases are not
        // closed here. The newest popup stands at the front of the list.
        const std::size_t listed = hud->popupList.size();
        overlay->onClick_Rank();
        ASSERT_EQ(hud->popupList.size(), listed + 1);
        auto* opened = dynamic_cast<DamageMeterPopup*>(hud->popupList.front());
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->fieldType, c.fieldType);
        // The popup must point at the battle's own team lists rather than at copies.
        EXPECT_EQ(opened->leftTeam, &battle->myTeamList());
        EXPECT_EQ(opened->rightTeam, &battle->enemyTeamList());
        EXPECT_TRUE(overlay->isVisible());
        overlay->onClick_Close();
    }
}

// A tap on the dim background of a pet page ends its count-up and brings its buttons before its
// animation ends; a second tap, or a tap on another page, does nothing.
TEST_F(GameEffectTest, ATapOnAPetPageBeforeItsButtonsEndsTheCountUp) {
    // The page counts up to 900 points while its 1 s animation plays. A tap at 0.7 s has to jump
    // to the final number and bring the buttons at once.
    overlay->showPetDungeon(GameEffect::PET_CARROT_RESULT, nullptr, 900, 0, 2, false);
    const auto* points = overlay->getPetPointCell()->getPointLabel();
    step(0.7f);
    ASSERT_FALSE(overlay->getButtonBar()->isVisible());
    // Makes sure the count is still running; if it had already reached 900, the tap would prove
    // nothing.
    ASSERT_NE(points->getString(), "900");
    overlay->onClick_Bg();
    EXPECT_TRUE(overlay->getButtonBar()->isVisible());
    EXPECT_EQ(points->getString(), "900");
    overlay->onClick_Bg();
    EXPECT_TRUE(overlay->getButtonBar()->isVisible());
    EXPECT_EQ(points->getString(), "900");
    overlay->onClick_Close();

    // A tower page has no count-up, so a tap before its buttons are due must not bring them early.
    overlay->showPopup(GameEffect::TOWER_FAIL, nullptr);
    overlay->onClick_Bg();
    EXPECT_FALSE(overlay->getButtonBar()->isVisible());
    overlay->onClick_Close();
}

// The help button of the pet pages opens the egg's or the carrot's help page over the HUD.
TEST_F(GameEffectTest, ThePetHelpButtonOpensItsDungeonsHelpPage) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The guide number is the help page expected for the type; 0 means that the button must open
    // nothing, as on the MONPARK_CLEAR page.
    const struct {
        int type;
        int guide;
    } cases[] = {{GameEffect::PET_EGG_RESULT, 2}, {GameEffect::PET_CARROT_RESULT, 3}, {GameEffect::MONPARK_CLEAR, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        if (c.type == GameEffect::MONPARK_CLEAR) overlay->showMonPark(c.type, 1, 2, 3, 1, 1, {});
        else overlay->showPetDungeon(c.type, {}, 10, 104, 3, false);
        overlay->onClick_PetRewardInfo();
        auto* guide = dynamic_cast<GuidePopup*>(hud->getPopup("GuidePopup"));
        if (c.guide == 0) {
            EXPECT_EQ(guide, nullptr);
        } else {
            ASSERT_NE(guide, nullptr);
            EXPECT_EQ(guide->getGuideType(), c.guide);
            EXPECT_TRUE(guide->isVisible());
            // The guide is found by name in the HUD, so it has to go before the next case; one
            // left open would be found on the MONPARK_CLEAR page, which expects none.
            hud->hidePopup("GuidePopup");
        }
        overlay->onClick_Close();
    }
}

// The user is on floor 8, and the page shows 7F with the rewards of floor 7, the one just cleared.
// The next-floor button offers a free entry while there are some left and a gem price after that.
TEST_F(GameEffectTest, TheTowerClearShowsItsFloorRewardsAndNextFloorOffer) {
    auto* stage = new InfoDungeonTowerStage();
    stage->setLevel(0);
    stage->setFloor(7);
    stage->setStageIdx(107);
    // The reward slots of a stage count from 1, while the overlay's cells count from 0, so slot 1
    // appears in cell 0.
    stage->setRewardTypeOf(1, 3);
    stage->setRewardIdxOf(1, 401);
    stage->setRewardCountOf(1, 100);
    stage->setRewardTypeOf(2, 3);
    stage->setRewardIdxOf(2, 402);
    stage->setRewardCountOf(2, 2);
    stage->setRewardTypeOf(3, 3);
    stage->setRewardIdxOf(3, 403);
    stage->setRewardCountOf(3, 5);
    GameManager::getInstance().dungeons().towerStageList.adopt(stage);
    // The top floor is the highest boss floor.
    auto* top = new InfoDungeonTowerStage();
    // With the boss floor at 8, a user on floor 8 can still go on, while floor 9 lies above the
    // top.
    top->setFloor(8);
    top->setStageIdx(108);
    top->setType(InfoDungeonTowerStage::kBossFloor);
    GameManager::getInstance().dungeons().towerStageList.adopt(top);
    UserInfo& user = UserInfo::getInstance();
    user.setDungeonTowerFloor(8);
    setting(E_SETTING::TOWER_RESPAWN_GEM_COUNT, 5.0f);
    setting(E_SETTING::TOWER_RESPAWN_COUNT, 3.0f);
    setting(E_SETTING::TOWER_RESPAWN_GEM, 100.0f);
    setting(E_SETTING::TOWER_RESPAWN_GEM_INCREMENT, 50.0f);
    struct Case {
        int freeUsed;
        int paid;
        bool priced;
        std::string amount;
    };
    // 1 of 3 free entries used leaves (2/3). With all 3 used and 2 paid, the price is 100 plus
    // twice the increment of 50, which is 200.
    for (const Case& c : {Case{1, 0, false, "(2/3)"}, Case{3, 2, true, "200"}}) {
        user.setDungeonTowerFreeCount(c.freeUsed);
        user.setDungeonTowerPaidCount(c.paid);
        overlay->showPopup(GameEffect::TOWER_CLEAR, nullptr);
        EXPECT_EQ(overlay->getTitleLabel()->getString(), "7F");
        const float middle = overlay->getRewardTitleLabel()->getContentSize().width / 2.0f;
        // Three cells stand 140 apart with the second one on the centre of the reward title.
        const float xs[] = {middle - 140.0f, middle, middle + 140.0f};
        const int counts[] = {100, 2, 5};
        for (int i = 0; i < 3; ++i) {
            auto* cell = dynamic_cast<CellItem*>(overlay->getRewardCell(i));
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->isVisible()) << i;
            EXPECT_FLOAT_EQ(cell->getPositionX(), xs[i]) << i;
            EXPECT_FLOAT_EQ(cell->getPositionY(), -70.0f) << i;
            EXPECT_EQ(cell->getRewardCount(), counts[i]) << i;
        }
        EXPECT_FALSE(overlay->getRewardCell(3)->isVisible());
        auto* next = dynamic_cast<GameButton*>(overlay->getNextFloorButton());
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->isVisible());
        EXPECT_EQ(next->getButtonType(), c.priced ? GameButton::TYPE_PRICE : GameButton::TYPE_TEXT_AMOUNT);
        EXPECT_EQ(next->getButtonColor(), c.priced ? GameButton::COLOR_PURPLE : GameButton::COLOR_GREEN);
        EXPECT_TRUE(support::showsText(next, "Next floor")) << c.amount;
        EXPECT_TRUE(support::showsText(next, c.amount));
        // With two buttons in the bar, the close button gives up the middle and stands to its
        // left.
        EXPECT_LT(overlay->getCloseButton()->getPositionX(), overlay->getButtonBar()->getContentSize().width / 2.0f);
        overlay->onClick_Close();
    }

    // The next floor enters the tower again without the page's callback.
    int closed = 0;
    // Going on is not the same as closing: the page disappears and the join is made, but the close
    // callback must not run, since it belongs to leaving the page.
    overlay->showPopup(GameEffect::TOWER_CLEAR, [&] { ++closed; });
    overlay->onClick_GoingGenomeNextFloor();
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(closed, 0);
    ASSERT_FALSE(scene()->getContentJoins().empty());
    EXPECT_EQ(scene()->getContentJoins().back(), "dungeonTowerJoin");

    // Above the top floor: no next floor, the close button centred.
    user.setDungeonTowerFloor(9);
    // No stage lies above floor 9, so the offer disappears and the close button takes the centre.
    overlay->showPopup(GameEffect::TOWER_CLEAR, nullptr);
    EXPECT_FALSE(overlay->getNextFloorButton()->isVisible());
    EXPECT_FLOAT_EQ(overlay->getCloseButton()->getPositionX(), overlay->getButtonBar()->getContentSize().width / 2.0f);
    overlay->onClick_Close();
}

TEST_F(GameEffectTest, TheGuildRaidPagesShowTheBossHealthBeforeAndAfterTheRun) {
    auto* level = new InfoGuildRaidLevel();
    level->setMaxHp(2'000'000);
    GameManager::getInstance().guild().guildRaidLevelList.adopt(level);
    InfoMonster* record = tableMonster(20001, true);
    Character* boss = place(Character::create(record, false, CharacterNode::PLACE_GUILD_RAID, false), false, {300, 300});
    // The maximum is set before the current HP, which then goes down to 300,000 by hand.
    boss->setMaxHp(1'000'000);
    boss->currentHP = 300'000;
    battle->setGuildRaidTile(1);

    overlay->showGuildRaid(GameEffect::GUILD_RAID_DAMAGE, 200'000, nullptr);
    EXPECT_EQ(overlay->getRaidHpLabel()->getString(), "1300000 / 2000000");
    EXPECT_FLOAT_EQ(overlay->getRaidHpBarBefore()->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(overlay->getRaidHpBarAfter()->getScaleX(), 0.65f);
    EXPECT_EQ(overlay->getRaidBossLabel()->getString(), "Before the first");
    overlay->onClick_Close();

    // On the clear page the health after the run is 0 by definition, although the boss on the
    // field still has 300,000.
    overlay->showGuildRaid(GameEffect::GUILD_RAID_CLEAR, 200'000, nullptr);
    EXPECT_EQ(overlay->getRaidHpLabel()->getString(), "0 / 2000000");
    EXPECT_FLOAT_EQ(overlay->getRaidHpBarAfter()->getScaleX(), 0.0f);
    overlay->onClick_Close();
}

// Five cells fill a row from x -220 in steps of 140. The sixth, index 5, starts the second row
// back at -220 and 140 lower, at -230 instead of -90.
TEST_F(GameEffectTest, TheBuffSelectPageLaysSixRewardsOutInRowsOfFive) {
    std::vector<StructReward> rewards(6);
    for (int i = 0; i < 6; ++i) {
        rewards[static_cast<std::size_t>(i)].type = 3;
        rewards[static_cast<std::size_t>(i)].index = 401 + i;
        rewards[static_cast<std::size_t>(i)].count = 1;
    }
    overlay->showBuffSelectPopup(GameEffect::BUFF_SELECT_CLEAR, rewards, 4, 65.0, nullptr);
    const float xs[] = {-220.0f, -80.0f, 60.0f, 200.0f, 340.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(overlay->getRewardCell(i)->getPositionX(), xs[i]) << i;
        EXPECT_FLOAT_EQ(overlay->getRewardCell(i)->getPositionY(), -90.0f) << i;
    }
    EXPECT_FLOAT_EQ(overlay->getRewardCell(5)->getPositionX(), -220.0f);
    EXPECT_FLOAT_EQ(overlay->getRewardCell(5)->getPositionY(), -230.0f);
    EXPECT_TRUE(overlay->getRewardCell(5)->isVisible());
    overlay->onClick_Close();
}

// A shake moves its target by a fresh offset within its strengths each frame, taking the last
// one back first, and leaves the target where it found it when it ends.
TEST_F(GameEffectTest, AShakeStaysWithinItsStrengthsAndEndsWhereItStarted) {
    // A fixed seed makes the offsets the same on each run, so the check that the first and last
    // differ cannot fail by chance.
    platform::Random::srand(7);
    platform::Node* target = platform::Node::create();
    GameSceneUI::getInstance()->addChild(target);
    target->setPosition(100.0f, 50.0f);
    FShake* shake = FShake::create(0.2f, 4.0f, 2.0f);
    // A clone must keep the duration of 0.2 s.
    EXPECT_FLOAT_EQ(shake->clone()->getDuration(), 0.2f);
    target->runAction(shake);
    std::vector<float> xs;
    // Five frames of 1/60 s take about 0.083 s, so the shake is still running at each check. An
    // offset that was added without first taking back the last one would pile up and leave the
    // range.
    for (int frame = 0; frame < 5; ++frame) {
        step(1.0f / 60.0f);
        const platform::Vec2 offset = target->getPosition() - platform::Vec2(100.0f, 50.0f);
        // The lower bound is included and the upper one is not: from -4 up to but below 4 across,
        // and from -2 up to but below 2 in height.
        EXPECT_GE(offset.x, -4.0f);
        EXPECT_LT(offset.x, 4.0f);
        EXPECT_GE(offset.y, -2.0f);
        EXPECT_LT(offset.y, 2.0f);
        xs.push_back(offset.x);
    }
    EXPECT_NE(xs.front(), xs.back());
    // This goes well past the 0.2 s. A small tolerance is allowed because offsets added and taken
    // back as floats can leave a rounding rest.
    step(0.5f);
    EXPECT_NEAR(target->getPositionX(), 100.0f, 1e-3);
    EXPECT_NEAR(target->getPositionY(), 50.0f, 1e-3);
    target->removeFromParent();
}

// Sound names in skeleton events are meant to stay inside the sound folder. A step to the parent
// folder, an absolute path and a backslash are each turned down with a log line instead of being
// played.
TEST_F(GameEffectTest, ASoundEventOutsideTheSoundFolderPlaysNothing) {
    platform::SkeletonEvent event;
    event.name = "sound";
    for (const char* value : {"../x.mp3", "/etc/x.mp3", "a\\b.mp3"}) {
        event.stringValue = value;
        // Emptied for each value, so that the single line counted below belongs to this event.
        logLines.clear();
        overlay->spineEventListener(nullptr, event);
        ASSERT_EQ(logLines.size(), 1u) << value;
        EXPECT_NE(logLines[0].find("not played"), std::string::npos) << value;
    }
}

}  // namespace
