// Another player's team view: the layout each content gets, the heroes placed by their slot
// numbers, the arena numbers and their fallbacks, and which cells answer a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/content_entry/player_deck_popup.h"
#include "features/heroes/unit_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "ui/cell_unit.h"
#include "data/rankings/ranking_tables.h"
#include "data/row_json.h"

namespace content_entry_test {
namespace {

// Shows another player's teams in a PlayerDeckPopup and reads back the labels, cells and icons it
// ends up with. A case calls open for a content's slot type, which puts an unfilled popup on the
// scene UI, and then showPopup, which hands over the teams and the arena numbers. The heroes
// passed in come from team, as copies that carry the slot under test. Texts and the arena kind
// live in shared singletons, so SetUp fixes both before a popup exists and TearDown puts the arena
// kind back.
class PlayerDeckPopupTest : public ContentEntryTest {
protected:
    void SetUp() override {
        ContentEntryTest::SetUp();
        Language::TextTable table = texts();
        // Each key becomes its own text, so a label built from one of them reads as the key.
        for (const char* key : {"common_1185", "common_2263", "common_1291", "common_2264", "common_966", "common_967",
                                "common_964", "common_965", "common_3238", "common_3239", "common_914", "common_1328"})
            table[key] = key;
        // The letters tell the three numbers apart: 5, 7, 6 reads "5W 7D 6L", so a swapped pair
        // changes the string.
        table["common_148"] = "%dW %dD %dL";
        table["common_151"] = "#%d";
        table["arena_gold"] = "Gold";
        // The additions went into a local copy and reach Language only with this call.
        Language::SetTextTable(0, table);
        // The grade rows are read for the arena kind chosen last: the classic one here, whatever a
        // screen before chose.
        UserInfo::getInstance().setArenaSelectType(0);
    }
    void TearDown() override {
        UserInfo::getInstance().setArenaSelectType(0);
        ContentEntryTest::TearDown();
    }

    // The slot type is set before the popup joins the scene UI, because the layout depends on it.
    // EXPECT is used since gtest's ASSERT macros do not compile in a function that returns a
    // value.
    PlayerDeckPopup* open(int slotType) {
        PlayerDeckPopup* popup = PlayerDeckPopup::create(0);
        EXPECT_NE(popup, nullptr);
        popup->setSlotType(slotType);
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }

    // Copies of the owned heroes 1, 2 and 4 … in the given slots, as the team read hands them over.
    static platform::RefVector<InfoUnit> team(const std::vector<std::pair<int, int>>& idAndSlot) {
        platform::RefVector<InfoUnit> list;
        for (const auto& [id, slot] : idAndSlot) {
            // Copying keeps setSlot away from the player's own hero. The id must be one the player
            // owns, as the lookup is dereferenced unchecked.
            auto* hero = new InfoUnit(*user().getCharacter(id));
            hero->setSlot(slot);
            list.pushBack(hero);
            // The list holds its own reference, so the one from new is given up here and the hero
            // lives as long as the lists that hold it.
            static_cast<platform::Ref*>(hero)->release();
        }
        return list;
    }

    static platform::Vec2 at(const platform::Node* node) { return node->getPosition(); }
};

TEST_F(PlayerDeckPopupTest, EachContentGetsItsLayout) {
    // probe is an index into the hero cells, five to a row, 110.22 apart from x 113.56. For slot
    // type 9, index 6 is the second cell of the second row: x 113.56 + 110.22 = 223.78, y 799 - 90
    // - 150 = 559.
    const struct {
        int slotType;
        float height;
        bool arena;
        std::size_t heroCells;
        std::size_t supporterCells;
        const char* heroTitle;
        float heroTitleY;
        int probe;
        float probeX;
        float probeY;
    } cases[] = {
        {0, 1066.0f, false, 5, 5, "common_1185", 866.0f, 0, 113.56f, 776.0f},
        {4, 1066.0f, false, 5, 5, "common_1185", 866.0f, 4, 554.44f, 776.0f},
        {1, 1066.0f, true, 5, 0, "common_966", 649.0f, 2, 334.0f, 559.0f},
        {9, 1216.0f, true, 10, 0, "common_964", 799.0f, 6, 223.78f, 559.0f},
        {27, 1280.0f, true, 5, 5, "common_3238", 863.0f, 1, 223.78f, 773.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slotType);
        PlayerDeckPopup* popup = open(c.slotType);
        // All the lists are empty, so what is measured below follows from the slot type alone.
        popup->showPopup("Mira", {}, {}, {}, {}, {}, {});
        ASSERT_NE(popup->getBackground(), nullptr);
        EXPECT_FLOAT_EQ(popup->getBackground()->getContentSize().width, 668.0f);
        EXPECT_FLOAT_EQ(popup->getBackground()->getContentSize().height, c.height);
        // Outside the arena layouts these labels are null, not merely hidden.
        EXPECT_EQ(popup->getGradeNameLabel() != nullptr, c.arena);
        EXPECT_EQ(popup->getRecordLabel() != nullptr, c.arena);
        EXPECT_EQ(popup->getUnitCells().size(), c.heroCells);
        EXPECT_EQ(popup->getSupporterCells().size(), c.supporterCells);
        ASSERT_NE(popup->getPetCell(), nullptr);
        ASSERT_NE(popup->getZuvuvorCell(), nullptr);
        const ZubNode::ZubLabel* name = popup->getNameLabel();
        EXPECT_EQ(name->getString(), "Mira");
        EXPECT_EQ(name->getLabelType(), platform::Label::Type::SYSTEM_FONT);
        EXPECT_FLOAT_EQ(name->getSystemFontSize(), 36.0f);
        EXPECT_EQ(name->getColor(), platform::Color3B(247, 245, 235));
        EXPECT_FLOAT_EQ(at(name).x, 334.0f);
        EXPECT_FLOAT_EQ(at(name).y, c.height - 90.0f);
        const platform::Node* title = popup->getBackground()->getChildByName(c.heroTitle);
        ASSERT_NE(title, nullptr);
        EXPECT_FLOAT_EQ(at(title).y, c.heroTitleY);
        EXPECT_NEAR(at(title).x, 60.12f, 0.01f);
        const CellUnit* probe = popup->getUnitCells().at(static_cast<std::size_t>(c.probe));
        EXPECT_NEAR(at(probe).x, c.probeX, 0.01f);
        EXPECT_NEAR(at(probe).y, c.probeY, 0.01f);
        EXPECT_FLOAT_EQ(probe->getScale(), 0.7f);
        // The pet section follows the last hero row: separator 20 below it, title 35 below that.
        const float lowestHero = c.heroTitleY - 90.0f - static_cast<float>((c.heroCells - 1) / 5) * 150.0f;
        // Layouts with supporter cells are left out, as the sum has no term for a supporter row.
        if (c.supporterCells == 0) {
            EXPECT_NEAR(at(popup->getPetCell()).y, lowestHero - 20.0f - 35.0f - 90.0f, 0.01f);
            EXPECT_NEAR(at(popup->getPetCell()).x, 113.56f, 0.01f);
        }
        GameSceneUI::getInstance()->hidePopup("PlayerDeckPopup");
    }
}

// Slots count from 1 and cells from 0, so slot 3 fills cell 2. Heroes in slot 6 or slot 0 fit no
// cell and must not spill into a free one.
TEST_F(PlayerDeckPopupTest, HeroesGoToTheCellOfTheirSlotAndOnlyThoseOpenTheHeroWindow) {
    PlayerDeckPopup* popup = open(0);
    auto* zuvuvor = new InfoMonster(*GameManager::getInstance().characters().GetZuvuvorInfo(12));
    platform::RefVector<InfoMonster> zuvuvors;
    zuvuvors.pushBack(zuvuvor);
    static_cast<platform::Ref*>(zuvuvor)->release();
    popup->showPopup("Mira", team({{1, 1}, {2, 3}, {4, 5}, {5, 6}, {6, 0}}), {}, {}, team({{2, 2}}), {}, zuvuvors);

    const std::vector<CellUnit*>& cells = popup->getUnitCells();
    // The hero index expected in each cell, with 0 for an empty one.
    const int shown[] = {1, 0, 2, 0, 4};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // isTaken reads the other way round from its name here: it is true for a cell without a
        // hero.
        EXPECT_EQ(cells[i]->isTaken(), shown[i] == 0);
        EXPECT_EQ(cells[i]->getButton()->isEnabled(), shown[i] != 0);
        if (shown[i] != 0) {
            ASSERT_NE(cells[i]->getInfo(), nullptr);
            EXPECT_EQ(cells[i]->getInfo()->getIdx(), shown[i]);
        } else {
            EXPECT_EQ(cells[i]->getInfo(), nullptr);
        }
    }
    // The list keeps all five heroes handed over, including the two that no cell shows.
    EXPECT_EQ(popup->getHeroes().size(), 5u);
    EXPECT_FALSE(popup->getSupporterCells().at(1)->isTaken());
    EXPECT_TRUE(popup->getSupporterCells().at(0)->isTaken());
    // The creature is shown but, like the empty pet cell, is not a button.
    ASSERT_NE(popup->getZuvuvorCell()->getInfo(), nullptr);
    EXPECT_EQ(popup->getZuvuvorCell()->getInfo()->getIdx(), 12);
    EXPECT_FALSE(popup->getZuvuvorCell()->isTaken());
    EXPECT_FALSE(popup->getZuvuvorCell()->getButton()->isEnabled());
    EXPECT_TRUE(popup->getPetCell()->isTaken());
    EXPECT_FALSE(popup->getPetCell()->getButton()->isEnabled());

    UnitPopup* window = UnitPopup::getInstance();
    ASSERT_NE(window, nullptr);
    // The handler is called directly, past the disabled button, so it has to ignore an empty cell
    // by itself.
    popup->onClick_Cell(cells[1]);
    EXPECT_EQ(window->getCurrentHero(), nullptr);
    popup->onClick_Cell(cells[2]);
    ASSERT_NE(window->getCurrentHero(), nullptr);
    // The pointers are compared: the window shows the very record the cell holds, not a copy.
    EXPECT_EQ(window->getCurrentHero(), cells[2]->getInfo());
    EXPECT_TRUE(window->getMiniPopup());
    window->hidePopup();

    // A second showing empties what the first one filled.
    popup->showPopup("Mira", team({{4, 2}}), {}, {}, {}, {}, {});
    // Hero 4 now has slot 2, so cell 1 fills while cell 0, which held hero 1, empties.
    EXPECT_TRUE(cells[0]->isTaken());
    EXPECT_FALSE(cells[0]->getButton()->isEnabled());
    EXPECT_FALSE(cells[1]->isTaken());
    EXPECT_TRUE(popup->getZuvuvorCell()->isTaken());
}

TEST_F(PlayerDeckPopupTest, AHeroOrSupporterTapSoundsBeforeTheHeroWindowOpens) {
    PlayerDeckPopup* popup = open(0);
    popup->showPopup("Mira", team({{1, 1}}), {}, {}, team({{2, 2}}), {}, {});
    UnitPopup* window = UnitPopup::getInstance();
    ASSERT_NE(window, nullptr);
    // One cell of each kind: hero 1 in the first hero cell and hero 2, by slot 2, in the second
    // supporter cell.
    for (CellUnit* cell : {popup->getUnitCells().at(0), popup->getSupporterCells().at(1)}) {
        SCOPED_TRACE(cell->getInfo() != nullptr ? cell->getInfo()->getIdx() : 0);
        // The sound state is cleared on each pass, so the first tap's sound cannot satisfy the
        // check for the second.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tapNode(cell->getButton());
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
        EXPECT_EQ(window->getCurrentHero(), cell->getInfo());
        window->hidePopup();
    }
}

// Grade 4 takes its name from arena row 3, the only row this case loads.
TEST_F(PlayerDeckPopupTest, ArenaNumbersShowInTheirOrderAndTheGradeComesFromTheRowBelowItsIndex) {
    resources.writePng("res/icon/arena/tier_104.png", 8, 8);
    resources.writePng("res/icon/arena/tier_101.png", 8, 8);
    // The name carries its own quotes because the values go into the row as raw JSON, where the
    // others are numbers.
    loader_test::Columns row{{"idx", "3"}, {"icon", "4"}, {"score", "1200"}, {"name", R"("arena_gold")"}, {"type", "1"}};
    // Adds twelve columns, from c_reward_type1 to s_reward_count2, each with the value 1.
    for (const char* prefix : {"c_", "s_"})
        for (int i = 1; i <= 2; ++i)
            for (const char* column : {"reward_type", "reward_idx", "reward_count"})
                row.emplace_back(std::string(prefix) + column + std::to_string(i), "1");
    loadRow("arena", loader_test::rowJson(row, {}));
    // Stops the case if the row did not load, since the grade name below depends on it.
    ASSERT_NE(GameManager::getInstance().rankings().GetArenaInfo(0, 3), nullptr);

    PlayerDeckPopup* popup = open(1);
    // The score is above 4294967295, so a cut to 32 bits anywhere on the way to the label would
    // show.
    popup->showPopup(PlayerDeckView::Entry{"Mira", 4, 12, 98765432101ull, 5, 6, 7}, {}, {}, {}, {}, {}, {});
    // The fifth, seventh and sixth numbers, in that order.
    EXPECT_EQ(popup->getRecordLabel()->getString(), "5W 7D 6L");
    EXPECT_EQ(popup->getRankLabel()->getString(), "#12");
    EXPECT_EQ(popup->getScoreLabel()->getString(), "98765432101");
    EXPECT_EQ(popup->getGradeNameLabel()->getString(), "Gold");
    // Only the end of the path is known here, so the name is searched rather than compared whole.
    EXPECT_NE(popup->getGradeIcon()->getFileName().find("res/icon/arena/tier_104.png"), std::string::npos)
        << popup->getGradeIcon()->getFileName();

    // The short form shows zeros, and grade 0 names no row: the first icon, and no row 0 to name.
    popup->showPopup("Mira", {}, {}, {}, {}, {}, {});
    EXPECT_EQ(popup->getRecordLabel()->getString(), "0W 0D 0L");
    EXPECT_EQ(popup->getRankLabel()->getString(), "#0");
    EXPECT_EQ(popup->getScoreLabel()->getString(), "0");
    // The same popup showed "Gold" a moment ago, so the empty text also proves the old name was
    // cleared.
    EXPECT_EQ(popup->getGradeNameLabel()->getString(), "");
    EXPECT_NE(popup->getGradeIcon()->getFileName().find("res/icon/arena/tier_101.png"), std::string::npos)
        << popup->getGradeIcon()->getFileName();
}

}  // namespace
}  // namespace content_entry_test
