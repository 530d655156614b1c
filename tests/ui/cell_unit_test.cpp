/*
 * Covers the character cell for heroes, pets and monsters: which parts each kind of cell shows,
 * where they stand, and which marks its owner can put on it. The fixture loads the table rows,
 * lets UserInfo build hero 1 from them and registers the sprite frames. A test changes the hero's
 * record first and then creates or redraws a cell, since a cell shows such changes only when it is
 * drawn again. UserInfo, the game data and the frame cache are shared, so TearDown empties them in
 * an order that removes the cells before their records.
 */
#include "ui/cell_unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/row_json.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture2d.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/grade_star.h"
#include "ui/popup_fixture.h"

namespace {

using platform::Vec2;

// Hero 1 on the cell: the first evolution takes 50 pieces; the frames the cell draws from are
// in the sheet, the base frame 60 x 80 so that the button is 120 x 160.
class CellUnitTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        addFrame("ui0.png", 60, 80);
        addFrame("ui1.png", 60, 80);
        addFrame("ui_empty.png", 60, 80);
        for (const char* frame : {"i_gauge_1.png", "i_gauge_2.png", "i_gauge_bg.png", "i_alarm.png",
                                  "arena_battle_x.png", "ui_comingsoon.png", "i_character_aura.png",
                                  "common_arrow_1.png", "common_arrow_3.png", "common_arrow_11.png", "i_class_1.png"})
            addFrame(frame, 20, 20);
        for (const char* flag : {"res/ui/unit/unit_icon_flag_01.png", "res/ui/unit/unit_icon_flag_02.png",
                                 "res/ui/unit/unit_icon_flag_03.png", "res/ui/unit/unit_icon_flag_04.png"})
            resources.writePng(flag, 30, 40);
        GameManager::InitAllData();
        // This row sets the need for the first evolution, so 50 pieces fill the gauge and 30 give
        // "30/50".
        loadRow("character_data_evolution", R"({"level": 0, "piece": 50, "gold": 100})");
        loadRow("character", loader_test::rowJson(character_rows::hero(1), {}));
        UserInfo& info = UserInfo::getInstance();
        // The list is emptied and then filled by loadGameData from the rows loaded above, so those
        // rows have to come first.
        info.setCharacters({});
        info.loadGameData();
        info.setGoods(1, 1000);
        hero = info.getCharacter(1);
        ASSERT_NE(hero, nullptr);
        // A hero that is not released is drawn with the coming-soon mark alone, so most tests need
        // it set.
        hero->setRelease(1);
    }

    void TearDown() override {
        // The scene change takes effect during the step. It comes before the characters are
        // dropped, because the cells in the old scene still point at them.
        platform::Director::getInstance()->replaceScene(platform::Scene::create());
        platform::Director::getInstance()->step(0.0f);
        UserInfo::getInstance().setCharacters({});
        GameManager::InitAllData();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        PopupTest::TearDown();
    }

    // Writes an image of the given size and registers a frame covering all of it under its bare
    // name, which is how the cell looks frames up.
    void addFrame(const std::string& name, int width, int height) {
        const std::string file = resources.writePng("sheet/" + name, width, height);
        platform::SpriteFrame* frame =
            platform::SpriteFrame::create(file, platform::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
        platform::SpriteFrameCache::getInstance().addSpriteFrame(frame, name);
    }

    static void loadRow(const char* table, const std::string& json) {
        JsonDocument row;
        row.Parse(json.c_str());
        // A fatal check in a helper leaves only the helper, so after a failure here the caller
        // still goes on.
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow(table, true, row)) << table << " " << json;
        support::settleMainThread();
    }

    // Puts a cell for the fixture's hero into the running scene without a scroll view. The cell is
    // drawn from the record as it is at this moment, so the hero must be prepared beforehand.
    CellUnit* addCell(CellUnit::Type type, CellUnit::ClickCallback callback = {}) {
        CellUnit* cell = CellUnit::create(type, hero, nullptr, std::move(callback));
        cell->setPosition(300, 600);
        platform::Director::getInstance()->getRunningScene()->addChild(cell);
        return cell;
    }

    // The image a sprite shows, from the resource root.
    std::string texturePath(const platform::Sprite* sprite) const {
        // A sprite without a texture gives an empty string, and a path without "res/" comes back
        // whole. Otherwise everything before "res/" is cut, as it depends on where the test's
        // resources are kept.
        const std::string path = sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : std::string();
        const std::size_t from = path.find("res/");
        return from == std::string::npos ? path : path.substr(from);
    }

    // Taps the middle of the node as it appears in the scene, so the cell's position and scale are
    // taken into account.
    static void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        const Vec2 at = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        down(at);
        up(at);
    }

    // Belongs to UserInfo and is valid only until TearDown empties the character list.
    InfoUnit* hero = nullptr;
};

TEST_F(CellUnitTest, AHeroNotReleasedShowsOnlyTheComingSoonMarkAndIgnoresTaps) {
    // The release state is cleared before the cell is created, as creation already draws it.
    hero->setRelease(0);
    int taps = 0;
    CellUnit* cell = addCell(CellUnit::TYPE_LIST, [&taps](CellUnit*) { ++taps; });
    EXPECT_TRUE(cell->getComingSoon()->isVisible());
    EXPECT_FALSE(cell->getIcon()->isVisible());
    EXPECT_FALSE(cell->getPieceGaugeFrame()->isVisible());
    EXPECT_FALSE(cell->getLevelLabel()->isVisible());
    tapNode(cell->getButton());
    EXPECT_EQ(taps, 0);

    // Released, the same tap reaches the owner.
    hero->setRelease(1);
    // Changing the record does not touch the cell; the redraw is what brings the icon back and
    // lets taps through.
    cell->redraw(false);
    EXPECT_FALSE(cell->getComingSoon()->isVisible());
    tapNode(cell->getButton());
    EXPECT_EQ(taps, 1);
}

TEST_F(CellUnitTest, OnlyAMissingRecordLeavesTheCellEmpty) {
    // Index 0 is a record like any other: a released, owned one is drawn in full.
    hero->setIdx(0);
    hero->setLevel(4);
    CellUnit* cell = addCell(CellUnit::TYPE_LIST);
    // The cell counts as taken only when it is drawn empty, so false here means that index 0 was
    // not read as "no record".
    EXPECT_FALSE(cell->isTaken());
    EXPECT_TRUE(cell->getIcon()->isVisible());
    EXPECT_TRUE(cell->getLevelLabel()->isVisible());
    EXPECT_EQ(cell->getLevelLabel()->getString(), "LV.4");

    // Setting the record and drawing it are separate steps, and the parts disappear with the
    // redraw.
    cell->setInfo(nullptr);
    cell->redraw(false);
    EXPECT_TRUE(cell->isTaken());
    EXPECT_FALSE(cell->getIcon()->isVisible());
    EXPECT_FALSE(cell->getLevelLabel()->isVisible());
}

TEST_F(CellUnitTest, OverlayKindsDrawTheirTextsInTheListAtTheCellsPlace) {
    hero->setLevel(5);
    platform::ScrollView* view = platform::ScrollView::create(platform::Size(600, 800));
    platform::Director::getInstance()->getRunningScene()->addChild(view);
    struct Place {
        CellUnit::Type type;
        Vec2 level, reinforce, count;
    };
    // The base frame doubles to 120 x 160; the gauge frame is 20 high. The cell stands at
    // (200, 300), so its lower-left corner is at (140, 220).
    for (const Place& p : {Place{CellUnit::TYPE_LIST_OVERLAY, {200, 262}, {260, 380}, {200, 214}},
                           Place{CellUnit::TYPE_SLOT_OVERLAY, {200, 266}, {254, 374}, {200, 224}}}) {
        CellUnit* cell = CellUnit::create(p.type, hero, view, {});
        view->getContainer()->addChild(cell);
        cell->setPosition(200, 300);
        // The texts belong to the list's container and not to the cell, so the redraw follows the
        // move and places them for the cell's new position.
        cell->redraw(false);
        EXPECT_EQ(cell->getLevelLabel()->getParent(), view->getContainer()) << p.type;
        EXPECT_EQ(cell->getLevelLabel()->getPosition(), p.level) << p.type;
        EXPECT_EQ(cell->getReinforceText()->getPosition(), p.reinforce) << p.type;
        EXPECT_EQ(cell->getPieceCountText()->getPosition(), p.count) << p.type;
        EXPECT_EQ(cell->getLevelLabel()->getLocalZOrder(), 10) << p.type;
        cell->removeFromParent();
    }
    // Any other kind keeps them on its button, in the button's own space.
    CellUnit* plain = CellUnit::create(CellUnit::TYPE_LIST, hero, view, {});
    view->getContainer()->addChild(plain);
    plain->setPosition(200, 300);
    plain->redraw(false);
    EXPECT_EQ(plain->getLevelLabel()->getParent(), plain->getButton());
    // These are the list overlay's positions less the button's corner: (200, 262) - (140, 220) is
    // (60, 42).
    EXPECT_EQ(plain->getLevelLabel()->getPosition(), Vec2(60, 42));
    EXPECT_EQ(plain->getReinforceText()->getPosition(), Vec2(120, 160));
    EXPECT_EQ(plain->getPieceCountText()->getPosition(), Vec2(60, -6));
}

TEST_F(CellUnitTest, KindsSetSizeAndScale) {
    // The kind sets the cell's own size and scale, while the button keeps the doubled frame size
    // of 120 by 160 in each case.
    const struct {
        CellUnit::Type type;
        float width, height, scale;
    } cases[] = {{CellUnit::TYPE_LIST, 144, 266, 1},   {CellUnit::TYPE_DECK_SLOT, 130, 248, 0.9f},
                 {CellUnit::TYPE_PICKER, 130, 248, 0.9f}, {CellUnit::TYPE_DECK_POPUP, 138, 216, 0.95f},
                 {CellUnit::TYPE_ICON, 120, 168, 1}, {CellUnit::TYPE_PARK, 134, 186, 1},
                 {CellUnit::TYPE_HP, 144, 266, 1}};
    for (const auto& c : cases) {
        CellUnit* cell = addCell(c.type);
        EXPECT_EQ(cell->getContentSize(), platform::Size(c.width, c.height)) << c.type;
        EXPECT_FLOAT_EQ(cell->getScale(), c.scale) << c.type;
        // The base frame doubled.
        EXPECT_EQ(cell->getButton()->getContentSize(), platform::Size(120, 160)) << c.type;
    }
    // A sheet without the base frame still gives a cell that takes taps over its whole size.
    platform::SpriteFrameCache::getInstance().removeSpriteFrameByName("ui0.png");
    int taps = 0;
    CellUnit* bare = addCell(CellUnit::TYPE_DECK_SLOT, [&taps](CellUnit*) { ++taps; });
    // With no frame to take a size from, the button has the size of its cell, 130 by 248 for a
    // deck slot, so the tap in its middle still arrives.
    EXPECT_EQ(bare->getButton()->getContentSize(), platform::Size(130, 248));
    tapNode(bare->getButton());
    EXPECT_EQ(taps, 1);
}

TEST_F(CellUnitTest, AHeroNotOwnedShowsGreyWithItsPieceGauge) {
    hero->setLevel(0);
    hero->setEvolution(0);
    // Exactly the 50 pieces the evolution row asks for: the gauge is full, so it uses the second
    // fill image and the aura and the shine appear.
    hero->setPiece(50, false);
    CellUnit* cell = addCell(CellUnit::TYPE_LIST);
    EXPECT_TRUE(cell->isGrey());
    // The class icon shares the icon's program state, so it is grey along with it.
    EXPECT_TRUE(cell->getClassIcon()->getGLProgramState() == cell->getIcon()->getGLProgramState());
    EXPECT_FALSE(cell->getGradeStars()->isVisible());
    EXPECT_FALSE(cell->getLevelLabel()->isVisible());
    EXPECT_FALSE(cell->getLevelPlate()->isVisible());
    EXPECT_TRUE(cell->getAura()->isVisible());
    EXPECT_TRUE(cell->getPieceGaugeFrame()->isVisible());
    EXPECT_EQ(cell->getPieceCountText()->getString(), "50/50");
    EXPECT_EQ(cell->getPieceGaugeFill()->getSpriteFrameName(), "i_gauge_2.png");
    EXPECT_TRUE(cell->getGaugeShine()->isVisible());

    hero->setPiece(30, false);
    cell->redraw(false);
    EXPECT_FALSE(cell->getAura()->isVisible());
    EXPECT_EQ(cell->getPieceCountText()->getString(), "30/50");
    EXPECT_EQ(cell->getPieceGaugeFill()->getSpriteFrameName(), "i_gauge_1.png");
    // 30 of 50 pieces is 60 percent, which also brings back the first fill image and takes the
    // shine away.
    EXPECT_FLOAT_EQ(cell->getPieceGaugeFill()->getPercentage(), 60.0f);
    EXPECT_FALSE(cell->getGaugeShine()->isVisible());

    // Owned: no grey, stars and "LV.%d".
    hero->setLevel(12);
    hero->setEvolution(1);
    cell->redraw(false);
    EXPECT_FALSE(cell->isGrey());
    EXPECT_TRUE(cell->getGradeStars()->isVisible());
    EXPECT_EQ(cell->getLevelLabel()->getString(), "LV.12");
    EXPECT_TRUE(cell->getLevelLabel()->isVisible());
    // The reinforce count in the level font, its digits drawn 4 points closer.
    ZubNode::ZubLabel* reinforce = cell->getReinforceText();
    EXPECT_TRUE(reinforce->isVisible());
    EXPECT_EQ(reinforce->getString(), "+0");
    EXPECT_FLOAT_EQ(reinforce->getAdditionalKerning(), -4.0f);
    EXPECT_EQ(reinforce->getColor(), platform::Color3B(246, 206, 44));

    // Drawn empty, only the frame is left; drawn again, everything is back.
    cell->redraw(true);
    // The record is still set here. Drawing the cell empty is enough for it to count as taken, and
    // the next plain redraw undoes that.
    EXPECT_TRUE(cell->isTaken());
    EXPECT_FALSE(cell->getIcon()->isVisible());
    EXPECT_FALSE(cell->getPieceGaugeFrame()->isVisible());
    cell->redraw(false);
    EXPECT_FALSE(cell->isTaken());
    EXPECT_TRUE(cell->getIcon()->isVisible());
}

TEST_F(CellUnitTest, KindsDecideTheAlarmAndThePieceGauge) {
    hero->setLevel(0);
    hero->setEvolution(0);
    hero->setPiece(50, false);
    // Makes sure that the hero itself would raise the alarm, so that a missing alarm below is down
    // to the kind of cell.
    ASSERT_TRUE(hero->isUpgradeEnable());
    // The list and the deck slot show both signs, the picker keeps the gauge but not the alarm,
    // and the other three kinds show neither.
    const struct {
        CellUnit::Type type;
        bool alarm, gauge;
    } cases[] = {{CellUnit::TYPE_LIST, true, true},    {CellUnit::TYPE_DECK_SLOT, true, true},
                 {CellUnit::TYPE_PICKER, false, true},    {CellUnit::TYPE_DECK_POPUP, false, false},
                 {CellUnit::TYPE_ICON, false, false}, {CellUnit::TYPE_PARK, false, false}};
    for (const auto& c : cases) {
        CellUnit* cell = addCell(c.type);
        EXPECT_EQ(cell->isAlarm(), c.alarm) << c.type;
        EXPECT_EQ(cell->getPieceGaugeFrame()->isVisible(), c.gauge) << c.type;
        EXPECT_EQ(cell->getPieceCountText()->isVisible(), c.gauge) << c.type;
    }
}

TEST_F(CellUnitTest, TheHpGaugeFollowsTheHeroAndCrossesAFallenOne) {
    hero->setLevel(10);
    CellUnit* cell = addCell(CellUnit::TYPE_LIST);
    // 250 of 1000 is 25 percent. An HP of -1 shows a full gauge, and 0 empties it and crosses the
    // hero out. A maximum of 0 gives 0 percent without a cross, as the HP itself is 300. The case
    // of 500 comes after the fallen one to show that the cross and the grey are taken off again.
    const struct {
        float hp, maxHp, percent;
        bool crossed;
    } cases[] = {{250, 1000, 25, false}, {-1, 1000, 100, false}, {0, 1000, 0, true},
                 {500, 1000, 50, false}, {300, 0, 0, false}};
    for (const auto& c : cases) {
        hero->setTempValue(c.hp);
        hero->setTempValue2(c.maxHp);
        cell->showHp();
        EXPECT_TRUE(cell->getHpGaugeFrame()->isVisible()) << c.hp;
        EXPECT_FLOAT_EQ(cell->getHpGaugeFill()->getPercentage(), c.percent) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(cell->isBan(), c.crossed) << c.hp;
        EXPECT_EQ(cell->isGrey(), c.crossed) << c.hp;
    }

    // The HP kind draws it itself; a hero not owned has none.
    hero->setTempValue(250);
    hero->setTempValue2(1000);
    CellUnit* hpCell = addCell(CellUnit::TYPE_HP);
    EXPECT_TRUE(hpCell->getHpGaugeFrame()->isVisible());
    EXPECT_FALSE(hpCell->getPieceGaugeFrame()->isVisible());
    // Level 0 means not owned, which takes the gauge away on the next redraw.
    hero->setLevel(0);
    hpCell->redraw(false);
    EXPECT_FALSE(hpCell->getHpGaugeFrame()->isVisible());
}

TEST_F(CellUnitTest, ACoolTimeSweepsThenGivesTheButtonBack) {
    hero->setLevel(10);
    auto* holder = platform::Node::create();
    platform::Director::getInstance()->getRunningScene()->addChild(holder);
    CellUnit* cell = CellUnit::create(CellUnit::TYPE_PARK, hero, nullptr, {});
    // The two tags differ by 100. The node with tag 5 has to hide while the cell's cool time runs
    // and return when it ends.
    cell->setTag(105);
    holder->addChild(cell);
    auto* companion = platform::Node::create();
    companion->setTag(5);
    holder->addChild(companion);

    cell->setCoolTime(3.0f);
    cell->startUpdate();
    // The button is blocked as soon as the cool time starts, before the first step has passed.
    EXPECT_FALSE(cell->getButton()->isEnabled());
    auto* director = platform::Director::getInstance();
    // The sweep grows with the time used up: after one of three seconds it is at 33.3 percent and
    // after two at 66.7.
    const float sweeps[] = {100.0f / 3.0f, 200.0f / 3.0f};
    for (float sweep : sweeps) {
        director->step(1.0f);
        EXPECT_TRUE(cell->getCoolTimeSweep()->isVisible());
        EXPECT_TRUE(cell->getCoolTimeCover()->isVisible());
        EXPECT_FALSE(companion->isVisible());
        EXPECT_NEAR(cell->getCoolTimeSweep()->getPercentage(), sweep, 0.1f);
        EXPECT_FALSE(cell->getButton()->isEnabled());
    }
    // The third second uses up the whole cool time, so the sweep and the cover go and the button
    // and the companion come back.
    director->step(1.0f);
    EXPECT_FALSE(cell->getCoolTimeSweep()->isVisible());
    EXPECT_FALSE(cell->getCoolTimeCover()->isVisible());
    EXPECT_TRUE(companion->isVisible());
    EXPECT_TRUE(cell->getButton()->isEnabled());
    EXPECT_EQ(cell->getCoolTimeLeft(), 0.0f);
}

TEST_F(CellUnitTest, GradePointFlagsStepAtTheSettingsAndPetCellsHaveNone) {
    // The three settings are the points at which the flag changes, and they need rising values for
    // the steps below to be told apart.
    GameManager::SetSettingValue(E_SETTING::GPA_GREEN, 10);
    GameManager::SetSettingValue(E_SETTING::GPA_BLUE, 20);
    GameManager::SetSettingValue(E_SETTING::GPA_PURPLE, 30);
    hero->setLevel(10);
    CellUnit* cell = addCell(CellUnit::TYPE_LIST);
    // Each limit belongs to the higher flag: 9.95 stays on the first and reads "9.9", while
    // exactly 10 already gets the second. 29.9 lies between 20 and 30 and gets the third, and 30
    // gets the fourth.
    const struct {
        float point;
        const char* flag;
        const char* text;
    } cases[] = {{9.95f, "res/ui/unit/unit_icon_flag_01.png", "9.9"},
                 {10.0f, "res/ui/unit/unit_icon_flag_02.png", "10.0"},
                 {29.9f, "res/ui/unit/unit_icon_flag_03.png", "29.9"},
                 {30.0f, "res/ui/unit/unit_icon_flag_04.png", "30.0"}};
    for (const auto& c : cases) {
        hero->setGradePoint(c.point);
        cell->setGradePointOnOff(true);
        EXPECT_TRUE(cell->isGradePointShown());
        EXPECT_EQ(texturePath(cell->getGradePointFlag()), c.flag) << c.point;
        EXPECT_EQ(cell->getGradePointText()->getString(), std::string(c.text)) << c.point;
    }
    cell->setGradePointOnOff(false);
    EXPECT_FALSE(cell->isGradePointShown());
    // With the badge off, the class icon is back at the upper left corner of the 120 by 160
    // button.
    EXPECT_EQ(cell->getClassIcon()->getPosition(), Vec2(0, 160));

    // A pet cell keeps everything as it was.
    CellUnit* petCell = CellUnit::create(CellUnit::TYPE_ICON, static_cast<InfoPet*>(nullptr), nullptr, {}, true);
    platform::Director::getInstance()->getRunningScene()->addChild(petCell);
    // With a hero's record set, the badge can only be refused because this is a pet cell, not
    // because there is nothing to grade.
    petCell->setInfo(hero);
    const Vec2 before = petCell->getClassIcon()->getPosition();
    petCell->setGradePointOnOff(true);
    EXPECT_FALSE(petCell->isGradePointShown());
    EXPECT_EQ(petCell->getClassIcon()->getPosition(), before);
}

TEST_F(CellUnitTest, TheGradeBadgeMovesTheClassIconClearOfTheLevelTextByKind) {
    // The expected height is the icon's drawn height times the factor plus the lift. Where the
    // level text shows, the lifts of 42 and 46 equal that text's height on the button. An icon
    // drawn 40 high on a list cell would stand at 20 + 42 = 62 with the text and at 40 + 8 = 48
    // without it.
    const struct {
        CellUnit::Type type;
        int level;
        bool levelText;
        float halfHeightsAbove, lift;
    } cases[] = {{CellUnit::TYPE_LIST, 10, true, 0.5f, 42.0f},
                 {CellUnit::TYPE_SLOT_OVERLAY, 10, true, 0.5f, 46.0f},
                 {CellUnit::TYPE_LIST, 0, false, 1.0f, 8.0f},
                 {CellUnit::TYPE_LIST_OVERLAY, 0, false, 1.0f, 10.0f},
                 {CellUnit::TYPE_SLOT_OVERLAY, 0, false, 1.0f, 10.0f}};
    for (const auto& c : cases) {
        hero->setLevel(c.level);
        CellUnit* cell = addCell(c.type);
        // The rows rest on whether the level text is visible, so a wrong premise stops the test
        // before positions are compared.
        ASSERT_EQ(cell->getLevelLabel()->isVisible(), c.levelText) << c.type << " level " << c.level;
        cell->setGradePointOnOff(true);
        const platform::Sprite* icon = cell->getClassIcon();
        // The drawn height, which is the frame's height times the icon's scale.
        const float iconHeight = icon->getContentSize().height * icon->getScaleY();
        EXPECT_EQ(icon->getPosition(), Vec2(0, iconHeight * c.halfHeightsAbove + c.lift)) << c.type << " level " << c.level;
    }
}

TEST_F(CellUnitTest, AZuvuvorOrAnEmptyCellTakesNoGradeBadge) {
    hero->setLevel(10);
    CellUnit* empty = addCell(CellUnit::TYPE_LIST);
    // The hero is still set on this cell, so it is the empty drawing that refuses the badge.
    empty->redraw(true);
    const Vec2 before = empty->getClassIcon()->getPosition();
    empty->setGradePointOnOff(true);
    EXPECT_FALSE(empty->isGradePointShown());
    EXPECT_EQ(empty->getClassIcon()->getPosition(), before);

    auto* zuvuvor = new InfoMonster;
    zuvuvor->setType(E_CHARACTER_TYPE::MONSTER);
    // The record is released and has a level like the hero, which leaves this flag as the reason
    // for refusing the badge.
    zuvuvor->setIsZuvuvor(true);
    zuvuvor->setRelease(1);
    zuvuvor->setLevel(10);
    CellUnit* cell = CellUnit::create(CellUnit::TYPE_PARK, zuvuvor, nullptr, {});
    platform::Director::getInstance()->getRunningScene()->addChild(cell);
    const Vec2 iconAt = cell->getClassIcon()->getPosition();
    cell->setGradePointOnOff(true);
    EXPECT_FALSE(cell->isGradePointShown());
    EXPECT_EQ(cell->getClassIcon()->getPosition(), iconAt);
    static_cast<platform::Ref*>(zuvuvor)->release();
}

TEST_F(CellUnitTest, AMonsterOwnedAsAZuvuvorWearsTheOutlineOfItsRarityFromTwoUp) {
    constexpr int kMonster = 9001;
    for (const char* outline : {"res/icon/monster/monster_outline_2.png", "res/icon/monster/monster_outline_3.png"})
        resources.writePng(outline, 60, 60);
    // The outline needs a rarity of at least 2 and an owned record with a level above 0. That is
    // why rarity 3 with an owned level of 0 shows none, while the same rarity at level 1 does.
    const struct {
        int rarity;
        bool owned;
        int ownedLevel;
        const char* outline;
    } cases[] = {
        {1, true, 5, nullptr},
        {2, true, 5, "res/icon/monster/monster_outline_2.png"},
        {3, true, 1, "res/icon/monster/monster_outline_3.png"},
        {3, true, 0, nullptr},
        {2, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rarity " << c.rarity << " owned " << c.owned << " level " << c.ownedLevel);
        std::vector<InfoMonster*> owned;
        if (c.owned) {
            auto* mine = new InfoMonster;
            mine->setIdx(kMonster);
            mine->setLevel(c.ownedLevel);
            owned.push_back(mine);
        }
        UserInfo::getInstance().setZuvuvors(owned);
        // The record on the cell is separate from the owned one. They share only the index, so the
        // cell has to look the ownership up in UserInfo, and the shown level of 1 plays no part in
        // it.
        auto* shown = new InfoMonster;
        shown->setIdx(kMonster);
        shown->setType(E_CHARACTER_TYPE::MONSTER);
        shown->setRarity(c.rarity);
        shown->setRelease(1);
        shown->setLevel(1);
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_ICON, shown, nullptr, {});
        ASSERT_NE(cell, nullptr);
        platform::Director::getInstance()->getRunningScene()->addChild(cell);
        EXPECT_EQ(cell->getRarityOutline()->isVisible(), c.outline != nullptr);
        if (c.outline != nullptr) {
            EXPECT_EQ(texturePath(cell->getRarityOutline()), c.outline);
            EXPECT_FLOAT_EQ(cell->getRarityOutline()->getScale(), 2.0f) << "the outline spans the 120-wide button";
        }
        EXPECT_FALSE(cell->getReinforceText()->isVisible());
        // The cell leaves the scene before its record is released, so no cell in the scene is left
        // pointing at it.
        cell->removeFromParent();
        static_cast<platform::Ref*>(shown)->release();
    }
    // TearDown empties the characters but not this list, so it is emptied here.
    UserInfo::getInstance().setZuvuvors({});
}

TEST_F(CellUnitTest, BanAndArrowMarks) {
    hero->setLevel(10);
    CellUnit* cell = addCell(CellUnit::TYPE_PICKER);
    // Bans are not counted: after two calls a single hideBan takes the cross and the grey away.
    cell->showBan();
    cell->showBan();
    EXPECT_TRUE(cell->isBan());
    EXPECT_TRUE(cell->isGrey());
    cell->hideBan();
    EXPECT_FALSE(cell->isGrey());
    // Without the cross, another owner's grey stays.
    cell->ableGrayShader();
    // There is no cross left to remove at this point, so hideBan must leave alone a grey that was
    // set through ableGrayShader.
    cell->hideBan();
    EXPECT_TRUE(cell->isGrey());

    cell->setUpdownIcon(1);
    EXPECT_TRUE(cell->getUpdownArrow()->isVisible());
    EXPECT_EQ(cell->getUpdownArrow()->getSpriteFrameName(), "common_arrow_1.png");
    EXPECT_FLOAT_EQ(cell->getUpdownArrow()->getRotation(), -90.0f);
    EXPECT_EQ(cell->getUpdownArrow()->getNumberOfRunningActions(), 1u);
    // Zero means no change to show: the arrow is hidden and its running action is stopped as well.
    cell->setUpdownIcon(0);
    EXPECT_FALSE(cell->getUpdownArrow()->isVisible());
    EXPECT_EQ(cell->getUpdownArrow()->getNumberOfRunningActions(), 0u);

    // Written before the badge is first made, because the badge takes its size from this picture:
    // 30 by 20, drawn as 60 by 40.
    resources.writePng("res/ui/zuvuvor_park/cost_back_2.png", 30, 20);
    hero->setParkCost(12);
    cell->setZuvuvorCost();
    cell->setZuvuvorCost();
    cell->clearZuvuvorCost();
    auto* badge = dynamic_cast<platform::Scale9Sprite*>(cell->getButton()->getChildByName("costBg"));
    ASSERT_NE(badge, nullptr);
    const platform::Size picture = badge->getOriginalSize();
    EXPECT_EQ(badge->getCapInsets(), platform::Rect(Vec2::ZERO, picture));
    EXPECT_EQ(badge->getContentSize(), picture * 2.0f);
    ASSERT_NE(badge->getSprite()->getTexture(), nullptr);
    // Nearest filtering takes the closest pixel without blending, so the doubled picture keeps
    // hard edges.
    EXPECT_EQ(badge->getSprite()->getTexture()->getTexParameters().minFilter, platform::Texture2D::Filter::NEAREST);
    EXPECT_EQ(badge->getSprite()->getTexture()->getTexParameters().wrapS, platform::Texture2D::Wrap::CLAMP_TO_EDGE);
    // Must hold before the front child is read as the cost label.
    ASSERT_EQ(badge->getChildrenCount(), 1u);
    auto* cost = dynamic_cast<ZubNode::ZubLabel*>(badge->getChildren().front());
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->getString(), "12");
    cell->clearZuvuvorCost();
    EXPECT_EQ(cell->getButton()->getChildByName("costBg"), nullptr);
    // Without a record a call only takes the badge away.
    cell->setZuvuvorCost();
    cell->setInfo(nullptr);
    cell->setZuvuvorCost();
    EXPECT_EQ(cell->getButton()->getChildByName("costBg"), nullptr);
}

TEST_F(CellUnitTest, ARedrawDropsTheMarksOwnersReapplyAndKeepsTheRest) {
    Language::SetTextTable(0, {{"common_2451", "SUPPORT"}});
    hero->setLevel(10);
    hero->setTempValue(500);
    hero->setTempValue2(1000);
    CellUnit* cell = addCell(CellUnit::TYPE_PICKER);
    cell->setDimmedText("other");
    // With an argument the call sets the supporter state, and without one it reads it. Setting it
    // replaces the dimmed text given just before with the supporter text.
    cell->isSupporter(true);
    EXPECT_TRUE(cell->isSupporter());
    EXPECT_TRUE(cell->isDimmedTextVisible());
    EXPECT_EQ(cell->getDimmedText(), "SUPPORT");
    cell->showHp();
    cell->setGradePointOnOff(true);
    cell->showBan();
    cell->showNeed();
    // Centred over the 120-wide button and 16 above its top edge at 160.
    EXPECT_EQ(cell->getNeedArrow()->getPosition(), Vec2(60, 176));
    cell->setUpdownIcon(-1);
    cell->setZuvuvorCost();
    cell->setDeckLocationIndex(3);
    // Taken after the grade badge has moved the class icon. The redraw drops the badge but leaves
    // the icon where it was, which the comparison below relies on.
    const Vec2 iconAt = cell->getClassIcon()->getPosition();

    cell->redraw(false);
    // Owners have to set the HP gauge, the grade flag, the ban, the need arrow and the up-down
    // arrow again after a redraw. The supporter text, the cost badge and the deck place stay
    // without their help.
    EXPECT_FALSE(cell->getHpGaugeFrame()->isVisible());
    EXPECT_FALSE(cell->isGradePointShown());
    EXPECT_FALSE(cell->isBan());
    EXPECT_FALSE(cell->isGrey()) << "an owned hero is drawn without the grey";
    EXPECT_FALSE(cell->getNeedArrow()->isVisible());
    EXPECT_FALSE(cell->getUpdownArrow()->isVisible());
    EXPECT_TRUE(cell->isSupporter());
    EXPECT_TRUE(cell->isDimmedTextVisible());
    EXPECT_NE(cell->getButton()->getChildByName("costBg"), nullptr);
    EXPECT_EQ(cell->getClassIcon()->getPosition(), iconAt);
    EXPECT_EQ(cell->getDeckLocationIndex(), 3);

    cell->isSupporter(false);
    EXPECT_FALSE(cell->isSupporter());
    EXPECT_FALSE(cell->isDimmed());
}

TEST_F(CellUnitTest, APetCellShowsItsStarsOnceOwned) {
    Language::SetTextTable(0, {{"common_897", "not owned"}});
    auto* pet = new InfoPet;
    pet->setIdx(7);
    // For a pet, evolution 0 means not owned: the cell is grey and shows a text in place of stars.
    // At evolution 3 the text goes and the stars appear.
    const struct {
        int evolution;
        bool levelText, stars;
    } cases[] = {{0, true, false}, {3, false, true}};
    for (const auto& c : cases) {
        // One record serves both rounds, so it is changed before each new cell is drawn from it.
        pet->setEvolution(c.evolution);
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_ICON, pet, nullptr, {}, true);
        platform::Director::getInstance()->getRunningScene()->addChild(cell);
        EXPECT_TRUE(cell->getIsPet());
        EXPECT_FALSE(cell->isTaken());
        EXPECT_EQ(cell->getLevelLabel()->isVisible(), c.levelText) << c.evolution;
        if (c.levelText) { EXPECT_EQ(cell->getLevelLabel()->getString(), "not owned"); }
        EXPECT_EQ(cell->getGradeStars()->isVisible(), c.stars) << c.evolution;
        EXPECT_EQ(cell->isGrey(), !c.stars) << c.evolution;
        EXPECT_FALSE(cell->getReinforceText()->isVisible());
        // Read-only pets carry no piece gauge.
        EXPECT_FALSE(cell->getPieceGaugeFrame()->isVisible());
        // A pet cell has no HP gauge either.
        cell->showHp();
        EXPECT_FALSE(cell->getHpGaugeFrame()->isVisible());
    }
    static_cast<platform::Ref*>(pet)->release();
}

}  // namespace
