/*
 * Builds a monster cell and checks its first look, how it draws ordinary monsters and bosses, and
 * how it hands on a click. The fixture registers a small sprite sheet and the texts, then adds the
 * cell to the game scene. Tests point the cell at the fixture's one record and call drawInfo,
 * after which the visibility setters can override parts of what was drawn.
 */
#include "ui/cell_monster.h"

#include <gtest/gtest.h>

#include <string>

#include "data/characters/info_monster.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/cell_fixture.h"

namespace {

class CellMonsterTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        resources.writePng("res/icon/monster/m101.png", 40, 40);
        resources.writePng("res/icon/monster/m205.png", 40, 40);
        resources.writePng("res/icon/monster_boss/b9.png", 40, 40);
        resources.writePng("res/ui/common/common_icon_boss.png", 20, 20);
        resources.writePng("ui/monster_cell.png", 128, 32);
        // The three frames lie side by side on the 128 by 32 sheet, starting at x = 0, 20 and 40.
        // Class 4 has its own frame so that drawing a record visibly changes the badge from the
        // initial class 2.
        resources.write("ui/monster_cell.json", R"({"frames": {
            "i_class_2.png": {"rect": [0, 0, 20, 24]},
            "i_class_4.png": {"rect": [20, 0, 20, 24]},
            "i_gauge_bg.png": {"rect": [40, 0, 60, 20]}
        }})");
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/monster_cell.json"));
        Language::SetTextTable(0, {{"common_895", "SIZE"}, {"common_1399", "SMALL"}, {"common_759", "OTHER"}});
        cell = new CellMonster();
        // Hands the first reference to the autorelease pool; the scene's own reference from
        // addChild keeps the cell alive after that.
        cell->autorelease();
        GameScene::getInstance()->addChild(cell, 50);
    }

    // Fills the fixture's single record and returns its address, so each call overwrites what an
    // earlier pointer showed. The record is a member because the cell goes on pointing at it after
    // the call.
    InfoMonster* monster(E_CHARACTER_TYPE kind, int rid, int size) {
        record.setType(kind);
        record.setRid(rid);
        record.setClassType(4);
        record.setLevel(37);
        record.setSize(size);
        return &record;
    }

    std::string picture() const { return relative(cell->getButton()->sprite->getFileName()); }

    InfoMonster record;
    CellMonster* cell = nullptr;
};

TEST_F(CellMonsterTest, BuildsThePlaceholderAtTwiceItsSize) {
    const platform::Node* holder = cell->getButton()->getParent();
    EXPECT_EQ(holder->getParent(), cell);
    // The content is drawn at double scale, so the positions below are in the holder's units,
    // before doubling.
    EXPECT_FLOAT_EQ(holder->getScale(), 2.0f);
    EXPECT_EQ(picture(), "res/icon/monster/m101.png");
    EXPECT_EQ(cell->getClassBadge()->getSpriteFrameName(), "i_class_2.png");
    EXPECT_EQ(cell->getClassBadge()->getPosition(), platform::Vec2(35, 34));
    EXPECT_EQ(cell->getLevelPlate()->getPosition(), platform::Vec2(20, 8));
    EXPECT_EQ(cell->getLevelLabel()->getString(), "Lv -");
    EXPECT_EQ(cell->getLevelLabel()->getPosition(), platform::Vec2(30, 17));
    EXPECT_EQ(cell->getSizeLabel()->getString(), "SIZE");
    EXPECT_FALSE(cell->getSizeLabel()->isVisible());
    EXPECT_FALSE(cell->getBossMark()->isVisible());

    // Without a record nothing changes.
    cell->drawInfo();
    EXPECT_EQ(picture(), "res/icon/monster/m101.png");
    EXPECT_EQ(cell->getLevelLabel()->getString(), "Lv -");
}

TEST_F(CellMonsterTest, DrawsTheRecordWithItsSizeTextOrTheBossMark) {
    // The kind picks both the folder and the letter of the picture: a monster with resource 205
    // uses monster/m205.png, a boss with resource 9 uses monster_boss/b9.png.
    const struct {
        E_CHARACTER_TYPE kind;
        int rid;
        int size;
        const char* picture;
        const char* sizeText;
        bool boss;
    } cases[] = {
        {E_CHARACTER_TYPE::MONSTER, 205, 2, "res/icon/monster/m205.png", "SMALL", false},
        {E_CHARACTER_TYPE::BOSS, 9, 4, "res/icon/monster_boss/b9.png", "OTHER", true},
    };
    for (const auto& c : cases) {
        cell->info = monster(c.kind, c.rid, c.size);
        cell->drawInfo();
        EXPECT_EQ(picture(), c.picture);
        EXPECT_EQ(cell->getClassBadge()->getSpriteFrameName(), "i_class_4.png");
        EXPECT_EQ(cell->getLevelLabel()->getString(), "LV 37");
        // The size text is set for a boss as well, although the boss mark is shown in its place.
        EXPECT_EQ(cell->getSizeLabel()->getString(), c.sizeText);
        EXPECT_EQ(cell->getSizeLabel()->isVisible(), !c.boss) << c.size;
        EXPECT_EQ(cell->getBossMark()->isVisible(), c.boss) << c.size;
    }
}

TEST_F(CellMonsterTest, ACentredLevelGivesTheBossMarkWay) {
    cell->info = monster(E_CHARACTER_TYPE::BOSS, 9, 4);
    cell->drawInfo();
    cell->setVisibleLevel(true, false);
    EXPECT_TRUE(cell->getBossMark()->isVisible());
    // The second argument centres the level: the label drops from y = 17 to y = 10 and the boss
    // mark is hidden.
    cell->setVisibleLevel(true, true);
    EXPECT_FALSE(cell->getBossMark()->isVisible());
    EXPECT_TRUE(cell->getLevelLabel()->isVisible());
    EXPECT_EQ(cell->getLevelLabel()->getPosition(), platform::Vec2(30, 10));
    cell->setVisibleLevel(false, true);
    EXPECT_FALSE(cell->getLevelLabel()->isVisible());
    // Shows the size text even on a boss, where drawInfo had hidden it.
    cell->setVisibleMonType(true);
    EXPECT_TRUE(cell->getSizeLabel()->isVisible());
}

TEST_F(CellMonsterTest, AClickReachesTheCallbackWithTheCell) {
    cell->setPosition(200, 200);
    std::vector<CellMonster*> clicked;
    // The middle of the 40 by 40 picture, converted only after the cell has moved, so that it
    // includes the new position and the double scale.
    const platform::Vec2 centre = cell->getButton()->convertToWorldSpace(platform::Vec2(20, 20));
    cell->callback = [&clicked](CellMonster* sender) { clicked.push_back(sender); };
    down(centre);
    up(centre);
    EXPECT_EQ(clicked, std::vector<CellMonster*>{cell});
}

}  // namespace
