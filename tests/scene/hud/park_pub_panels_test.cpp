/*
 * Builds the field HUD's dungeon panel for the monster park and for a pub stage, and checks what
 * it draws from shared state. A test fills UserInfo first and then calls setFieldUI, which builds
 * the panel from it; later changes to the battle's cost or item amount appear after the matching
 * draw call. Other park tests drop cards and compare the remaining cost before and after. Parts of
 * the panel are found by tag, with a slot's frame, light and card numbered in step.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "field_hud_fixture.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_unit.h"

namespace {

constexpr int kMonParkCode = 1111;

class ParkPubPanelsTest : public scene_test::FieldHudTest {
protected:
    void SetUp() override {
        FieldHudTest::SetUp();
        buildFieldLayer();
        // The cost gauge is measured against this 10, so it is set before a panel is drawn.
        GameManager::SetSettingValue(E_SETTING::MONSTER_DUNGEON_MAX_COST, 10.0f);
    }
    // This state outlives the fixture, so park slots, creature records, floors and the maximum
    // cost are all emptied for the next test.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        for (int k = 1; k <= UserInfo::kMonParkSlots; ++k) user.setMonParkSlot(k, 0);
        user.setZuvuvors({});
        user.getPubDungeonFloor().clear();
        user.setPubDungeonFloorNum(0);
        user.setPubDungeonStage(0);
        GameManager::SetSettingValue(E_SETTING::MONSTER_DUNGEON_MAX_COST, 0.0f);
        FieldHudTest::TearDown();
    }

    // The park with creatures of (index, cost) in the park slots given, its panel built.
    void enterPark(const std::vector<std::pair<int, int>>& creatures, const std::vector<int>& slots) {
        UserInfo& user = UserInfo::getInstance();
        std::vector<InfoMonster*> records;
        // creatures[i] goes into slots[i], so slots needs at least as many entries as creatures.
        // Slot numbers count from 1.
        for (std::size_t i = 0; i < creatures.size(); ++i) {
            auto* made = new InfoMonster;
            made->setIdx(creatures[i].first);
            made->setParkCost(creatures[i].second);
            made->setParkCooltime(6);
            records.push_back(made);
            user.setMonParkSlot(slots[i], creatures[i].first);
        }
        user.setZuvuvors(records);
        standIn(kMonParkCode, 20);
        ui->setFieldUI();
    }
};

TEST_F(ParkPubPanelsTest, TheParkPanelHasFiveFramesAndLightsAndACardPerFilledSlot) {
    // Slots 1 and 3 give the card tags 900 and 902: a card's tag is 899 plus its slot, and the
    // empty slot 2 leaves 901 unused.
    enterPark({{501, 5}, {503, 4}}, {1, 3});
    for (int k = 0; k < 5; ++k) {
        EXPECT_NE(ui->dungeonPanel->getChildByTag(700 + k), nullptr) << k;
        EXPECT_NE(ui->dungeonPanel->getChildByTag(800 + k), nullptr) << k;
    }
    ASSERT_EQ(ui->parkCards.size(), 2u);
    EXPECT_EQ(ui->parkCards.at(0)->getTag(), 900);
    EXPECT_EQ(ui->parkCards.at(1)->getTag(), 902);
    EXPECT_EQ(ui->dungeonPanel->getChildByTag(901), nullptr);

    // With 4 of 10 the bar is 261.6 wide, which makes a full bar 654. The card costing 5 is banned
    // and the one costing 4 is not: a cost equal to what remains can still be paid.
    battle->monParkCost = 4;
    ui->drawDungeonMonParkCost();
    ASSERT_NE(ui->panelBarFill, nullptr);
    EXPECT_NEAR(ui->panelBarFill->getContentSize().width, 261.6f, 0.01f);
    EXPECT_EQ(ui->panelCountLabel->getString(), "4");
    EXPECT_TRUE(dynamic_cast<CellUnit*>(ui->parkCards.at(0))->isBan());
    EXPECT_FALSE(dynamic_cast<CellUnit*>(ui->parkCards.at(1))->isBan());

    battle->monParkCost = 0;
    ui->drawDungeonMonParkCost();
    EXPECT_FLOAT_EQ(ui->panelBarFill->getContentSize().width, 0.0f);
    EXPECT_TRUE(dynamic_cast<CellUnit*>(ui->parkCards.at(1))->isBan());
}

// The park's small pixel pictures are drawn at twice their size with hard edges and whole-image
// insets; the gauge back is the one true nine-slice among them.
TEST_F(ParkPubPanelsTest, TheParkPixelPicturesKeepHardEdgesAndTheGaugeBackStretches) {
    // Written before enterPark, because the pictures are loaded while the panel is built. Twice 20
    // by 10 is the 40 by 20 expected below.
    for (const char* file : {"res/ui/zuvuvor_park/semiconductor_icon.png", "res/ui/zuvuvor_park/cost_gauge_back.png",
                             "res/ui/zuvuvor_park/cost_back_1.png", "res/ui/zuvuvor_park/card_light.png"})
        resources.writePng(file, 20, 10);
    enterPark({{501, 5}}, {1});
    // Nearest filtering in both directions gives the hard edges, and the clamped horizontal wrap
    // keeps the opposite border from bleeding in. A null texture counts as not sharp.
    const auto sharp = [](const platform::Texture2D* texture) {
        return texture != nullptr && texture->getTexParameters().minFilter == platform::Texture2D::Filter::NEAREST &&
               texture->getTexParameters().magFilter == platform::Texture2D::Filter::NEAREST &&
               texture->getTexParameters().wrapS == platform::Texture2D::Wrap::CLAMP_TO_EDGE;
    };
    ASSERT_NE(ui->panelValueLabel, nullptr);
    const auto* chip = dynamic_cast<platform::Sprite*>(ui->panelValueLabel->getParent()->getChildByTag(1));
    ASSERT_NE(chip, nullptr);
    EXPECT_FLOAT_EQ(chip->getScale(), 2.0f);
    EXPECT_TRUE(sharp(chip->getTexture()));

    const platform::Rect whole(0, 0, 20, 10);
    const struct {
        int tag;
        bool pixelArt;
    } pictures[] = {{6100, true}, {800, true}, {804, true}, {6000, false}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.tag);
        const auto* made = dynamic_cast<platform::Scale9Sprite*>(ui->dungeonPanel->getChildByTag(picture.tag));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getContentSize(), platform::Size(40, 20));
        // Comparing with the flag checks both ways: the three pixel pictures must have the whole
        // image as insets, and the gauge back, tag 6000, must not.
        EXPECT_EQ(made->getCapInsets().equals(whole), picture.pixelArt);
        if (picture.pixelArt) { EXPECT_TRUE(sharp(made->getSprite()->getTexture())); }
    }
}

TEST_F(ParkPubPanelsTest, ACardDroppedOutsideTheLanesReturnsToItsSlot) {
    enterPark({{502, 3}}, {2});
    ASSERT_EQ(ui->parkCards.size(), 1u);
    auto* card = dynamic_cast<CellUnit*>(ui->parkCards.at(0));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getButton(), nullptr);
    // The drop handler is passed just the button, so this user data is the link back to the card.
    EXPECT_EQ(card->getButton()->getUserData(), card);
    // A slot's frame is tagged 200 below its card: card 901 belongs to frame 701.
    const platform::Rect slot = ui->dungeonPanel->getChildByTag(card->getTag() - 200)->getBoundingBox();
    card->setPosition(5, 5);
    // Exactly the card's cost of 3, so the return comes from where it was dropped and not from a
    // lack of cost.
    battle->monParkCost = 3;
    ui->onClick_CellEnded(card->getButton());
    EXPECT_EQ(card->getPosition(), platform::Vec2(slot.getMidX(), slot.getMidY()));
    EXPECT_DOUBLE_EQ(battle->monParkCost, 3.0);
    EXPECT_TRUE(notices.empty());
}

TEST_F(ParkPubPanelsTest, ACardDeploysOnlyWhileTheRemainingCostCoversIt) {
    enterPark({{502, 3}, {504, 4}}, {2, 4});
    ASSERT_EQ(ui->parkCards.size(), 2u);
    auto* cheap = dynamic_cast<CellUnit*>(ui->parkCards.at(0));
    auto* dear = dynamic_cast<CellUnit*>(ui->parkCards.at(1));
    battle->monParkCost = 3;
    // The dearer card goes first: 4 exceeds the remaining 3, so it is refused with a notice and
    // nothing is spent. After the cheap card the remainder would be 0, and the refusal would no
    // longer test a near miss.
    ui->dropParkCard(dear, 1);
    EXPECT_EQ(notices, std::vector<std::string>{Language::Lang("common_2416")});
    EXPECT_DOUBLE_EQ(battle->monParkCost, 3.0);
    EXPECT_TRUE(dear->getButton()->isEnabled());

    ui->dropParkCard(cheap, 1);
    EXPECT_DOUBLE_EQ(battle->monParkCost, 0.0);
    EXPECT_FALSE(cheap->getButton()->isEnabled());
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(ParkPubPanelsTest, TheParkItemAmountIsWrittenInTheStreamsFloatForm) {
    enterPark({}, {});
    ASSERT_NE(ui->panelValueLabel, nullptr);
    struct Case {
        int amount;
        const char* text;
    };
    // A float written to a stream with default settings keeps six significant digits, so 12 stays
    // plain while 1234567 becomes 1.23457e+06. Printing the amount as an integer would change the
    // second text.
    for (const Case& c : {Case{12, "12"}, Case{1234567, "1.23457e+06"}}) {
        battle->monParkItem = c.amount;
        ui->drawDungeonMonParkItem();
        EXPECT_EQ(ui->panelValueLabel->getString(), c.text);
    }
}

TEST_F(ParkPubPanelsTest, APubStageShowsItsFloorProgressAndTheGaugeFill) {
    UserInfo& user = UserInfo::getInstance();
    for (int floor = 1; floor <= 5; ++floor) {
        auto* made = new InfoPubDungeonFloor;
        user.getPubDungeonFloor().pushBack(made);
        // The list keeps its own reference, so the creating one is given up here.
        made->release();
    }
    // The gauge takes its full width from this picture: floor 2 of 5 fills 100 * 2 / 5 = 40.
    resources.writePng("res/ui/common/common_gauge_sell_3.png", 100, 20);
    user.setPubDungeonFloorNum(2);
    user.setPubDungeonStage(4);
    scene->setCurrentFieldType(116);
    ui->setFieldUI();
    ASSERT_NE(ui->panelInfoLabel, nullptr);
    EXPECT_EQ(ui->panelInfoLabel->getString(), "STAGE 4");
    EXPECT_EQ(ui->panelCountLabel->getString(), "2/5");
    ASSERT_NE(ui->panelBarFill, nullptr);
    EXPECT_EQ(ui->panelBarFill->getTag(), 100);
    EXPECT_FLOAT_EQ(ui->panelBarFill->getContentSize().width, 40.0f);

    // With no floors the stage text stays as it is.
    user.getPubDungeonFloor().clear();
    // Stage 9 is set once the floors are gone, so a redraw that ignored the empty list would be
    // seen as STAGE 9.
    user.setPubDungeonStage(9);
    ui->drawDungeonPubInfo();
    EXPECT_EQ(ui->panelInfoLabel->getString(), "STAGE 4");
}

}  // namespace
