// The tutorial's steps on the hero window's equipment and the equipment popup, driven by taps on
// the tutorial's next button over the HUD's own screens: each tap runs the control's own handler,
// and a step whose control is not on the screen ends the tutorial.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/equipment/equipment_rows.h"
#include "data/guide/guide_tables.h"
#include "data/records/info_equip.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/heroes/unit_popup_fixture.h"
#include "features/team_editing/deck_view.h"
#include "features/tutorial/tutorial_screen_lookup.h"
#include "platform/actions/delay_time.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "support/office_tutorial_start.h"
#include "support/tutorial_next_tap.h"
#include "team_list_generated.h"
#include "common_generated.h"
#include "equipment_generated.h"
#include "hero_state_generated.h"
#include "scene/game_scene.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/layer_deck.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// One of the tutorials that run over the screens the player has open.
constexpr int kEquipmentTutorial = 22;
constexpr int kWearer = 7;
// Owned pieces: the armour hero 7 wears in slot 2, and a free weapon.
constexpr std::uint32_t kWornArmour = 801;
constexpr std::uint32_t kFreeWeapon = 802;
constexpr const char* kSavePath = "/v1/user/hero/updateUserHeroEquipmentSlot";

class TutorialEquipmentActionsTest : public UnitPopupTest {
protected:
    void SetUp() override {
        UnitPopupTest::SetUp();
        GameManager::getInstance().guide().tutorialList.clear();
        layer().TutorialIndex = 0;
        Language::TextTable table = testing_support::currentTexts();
        for (const char* key : {"line", "common_1228", "common_1292", "common_1245", "common_1286"}) table[key] = key;
        Language::SetTextTable(0, table);
        resources.writePng("res/ui/common/popup/common_popup_bottom_1.png", 100, 100);
        resources.writePng("res/ui/common/common_toggle_1.png", 200, 60);
        row("equipment", equipment_rows::piece(1001, 2, 2, 1));
        row("equipment", equipment_rows::piece(1002, 1, 2, 1));
        // Below the reinforce cap, so that the reinforcement stays open.
        row("equipment_grade", equipment_rows::grade(1, 0));
        row("equipment_reinforce", equipment_rows::reinforce(0));
        GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 15.0f);
        UserInfo& user = UserInfo::getInstance();
        user.addEquip({.equipIdx = 1001, .uniqueId = kWornArmour});
        user.addEquip({.equipIdx = 1002, .uniqueId = kFreeWeapon});
        hero = addHero(kWearer);
        hero->setClassType(2);
        hero->setLevel(5);
        hero->setEquipment(2, user.getEquip(kWornArmour));
        user.setContentDeckIdx(1, 2);
    }

    void TearDown() override {
        if (layer().isVisible()) layer().closeTutorial();
        GameManager::getInstance().guide().tutorialList.clear();
        for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) hero->setEquipment(slot, nullptr);
        UserInfo& user = UserInfo::getInstance();
        for (std::uint32_t id : {kWornArmour, kFreeWeapon}) user.subEquip(id);
        user.setContentDeckIdx(1, 0);
        GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 0.0f);
        UnitPopupTest::TearDown();
    }

    static TutorialLayer& layer() { return *GameSceneUI::getInstance()->getTutorialLayer(); }
    static void addStep(int type, const char* text) { support::addTutorialStep(kEquipmentTutorial, type, text); }
    static InfoEquip* piece(std::uint32_t id) { return UserInfo::getInstance().getEquip(id); }
    static EquipTransformListPopup* operationMenu() {
        return tutorial_screens::hudPopup<EquipTransformListPopup>(EquipTransformListPopup::kName);
    }

    // The hero window on hero 7's equipment tab, opened and switched as a player does.
    void openEquipmentTab() {
        window->showPopup(hero, 1, false, {hero});
        tap(window->getTabButton(UnitPopup::TAB_EQUIPMENT));
        ASSERT_EQ(window->getCurrentTab(), UnitPopup::TAB_EQUIPMENT);
    }
    static void tapNext() { support::tapTutorialNext(layer()); }

    InfoUnit* hero = nullptr;
};

TEST_F(TutorialEquipmentActionsTest, TheEquipmentStepsPressTheControlsOfTheWindowThePopupAndItsMenu) {
    for (const char* action :
         {"Action_UnitPopup_Equipment_Auto_select", "Action_UnitPopup_EquipmentSelect2",
          "Action_UnitPopup_EquipmentPopup_ReinforcePopup", "Action_UnitPopup_EquipmentPopup_Select_ReinforcePopup",
          "Action_UnitPopup_EquipmentPopup_ReinforcePopup_Close", "Action_UnitPopup_EquipmentPopup_Close"})
        addStep(4, action);
    addStep(2, "line");
    openEquipmentTab();
    answer(kSavePath, [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, 127); });
    layer().startTutorial(kEquipmentTutorial);

    // The automatic button fills the free weapon in and saves.
    EXPECT_EQ(layer().getNextButton()->getPosition(),
              layer().convertToNodeSpace(window->getEquipmentAutoButton()->convertToWorldSpace(platform::Vec2(
                  window->getEquipmentAutoButton()->getContentSize().width / 2,
                  window->getEquipmentAutoButton()->getContentSize().height / 2))));
    tapNext();
    ASSERT_TRUE(until([&] { return server.requestCount() == 1 && !manager()->isLoadingPopup(); }));
    EXPECT_EQ(server.requests().at(0).path, kSavePath);
    EXPECT_EQ(hero->getEquipment(1), piece(kFreeWeapon));
    ASSERT_EQ(layer().getStep(), 2);

    // The second slot opens the piece it wears.
    tapNext();
    EquipPopup* detail = EquipPopup::shared();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->getEquip(), piece(kWornArmour));

    // Its operation button opens the menu, whose first entry opens the reinforcement and goes.
    tapNext();
    ASSERT_NE(operationMenu(), nullptr);
    EXPECT_EQ(operationMenu()->getEquip(), piece(kWornArmour));
    tapNext();
    EXPECT_EQ(operationMenu(), nullptr);
    EquipUpgradePopup* upgrade = EquipUpgradePopup::shared();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->isVisible());
    EXPECT_EQ(upgrade->getEquip(), piece(kWornArmour));

    tapNext();
    EXPECT_FALSE(upgrade->isVisible());
    tapNext();
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(layer().getStep(), 7);
    EXPECT_TRUE(layer().isVisible());
}

// A step whose control does not exist points at the whole screen and its touch moves on; a step
// whose control its screen hides ends the tutorial rather than press it unseen.
TEST_F(TutorialEquipmentActionsTest, AStepWithoutItsControlMovesOnAndOneWithItHiddenCloses) {
    struct Case {
        const char* action;
        const char* state;
        std::function<void()> arrange;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"Action_UnitPopup_Equipment_Auto_select", "the hero window never opened", [] {}, false},
        {"Action_UnitPopup_EquipmentSelect2", "the hero window never opened", [] {}, false},
        {"Action_UnitPopup_Equipment_Auto_select", "the hero window closed",
         [this] {
             openEquipmentTab();
             window->hidePopup();
         },
         true},
        {"Action_UnitPopup_EquipmentPopup_ReinforcePopup", "no piece shown", [this] { openEquipmentTab(); }, false},
        {"Action_UnitPopup_EquipmentPopup_Select_ReinforcePopup", "no operation menu",
         [this] {
             openEquipmentTab();
             tap(window->getEquipmentSlot(2)->getButton());
         },
         false},
        {"Action_UnitPopup_EquipmentPopup_Close", "no piece shown", [this] { openEquipmentTab(); }, false},
        {"Action_CraftMenu_Select_Slot1", "the crafting tab never opened", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + ": " + c.state);
        GameManager::getInstance().guide().tutorialList.clear();
        addStep(4, c.action);
        addStep(2, "line");
        c.arrange();
        layer().TutorialIndex = 0;
        layer().startTutorial(kEquipmentTutorial);
        EXPECT_EQ(layer().TutorialIndex, kEquipmentTutorial);
        if (c.closes) {
            EXPECT_FALSE(layer().isVisible());
        } else {
            ASSERT_TRUE(layer().isVisible());
            EXPECT_EQ(layer().getNextButton()->getContentSize(), layer().getScreenSize()) << "the whole screen";
            tapNext();
            EXPECT_EQ(layer().getStep(), 2);
            layer().closeTutorial();
        }
        window->hidePopup();
        if (EquipPopup* detail = EquipPopup::shared()) detail->hidePopup();
    }
}

// The effect wait holds its step while the upgrade popup plays its effect and while the team
// editor's deck view moves, and lets it go on the first frame both have finished.
TEST_F(TutorialEquipmentActionsTest, TheEffectWaitSitsOutTheUpgradeEffectAndTheDeckViewsMoves) {
    for (const char* action : {"Action_UnitPopup_EquipmentSelect2", "Action_UnitPopup_EquipmentPopup_ReinforcePopup",
                               "Action_UnitPopup_EquipmentPopup_Select_ReinforcePopup", "Wait_Effect"})
        addStep(4, action);
    addStep(2, "line");
    openEquipmentTab();
    layer().startTutorial(kEquipmentTutorial);
    for (int touch = 0; touch < 3; ++touch) tapNext();
    ASSERT_EQ(layer().getStep(), 4);
    EquipUpgradePopup* upgrade = EquipUpgradePopup::shared();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(upgrade->isVisible());
    const auto* tab = dynamic_cast<LayerDeck*>(GameSceneUI::getInstance()->getMenuLayer(1));
    DeckView* editor = tab != nullptr ? tab->getDeckView() : nullptr;
    ASSERT_NE(editor, nullptr);

    upgrade->getEffectLayer()->setVisible(true);
    support::stepFrames(3);
    EXPECT_EQ(layer().getStep(), 4) << "the upgrade effect plays";
    upgrade->getEffectLayer()->setVisible(false);
    editor->runAction(platform::DelayTime::create(0.5f));
    support::stepFrames(3);
    EXPECT_EQ(layer().getStep(), 4) << "the deck view moves";
    support::stepFor(0.6f);
    EXPECT_EQ(layer().getStep(), 5);
    EXPECT_TRUE(layer().isVisible());
}

// The skip-all run reinforces the first hero once; that reply puts the first piece its class may
// wear on it through the HUD's equipment popup and reinforces that piece.
TEST_F(TutorialEquipmentActionsTest, TheSkipAllRunDressesTheFirstHeroInAPieceItMayWearAndReinforcesIt) {
    InfoUnit* lead = addHero(101);
    lead->setClassType(2);
    lead->setReinforce(0);
    ASSERT_NE(EquipPopup::shared(), nullptr);
    // The steps before keep the hero at level 1, and every progress report is taken.
    for (const char* path : {"/v0/user/hero/increaseHeroExpUsingMedicine", "/v1/user/hero/increaseHeroManyLevelUp"})
        answer(path, [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLevelUpResult(fbb, 0, 1); });
    for (const char* path : {"/v0/user/resource/tutorial", "/v2/user/hero/updateUserHeroBattlePower"})
        answer(path, [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    // The evolution is refused: the run goes on.
    answer("/v0/user/hero/evolveHero", [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_evolveHeroResult(fbb, 1); });
    answer("/v0/user/hero/reinforceHero", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_reinforceHeroResult(fbb, 0, 0, 0, 1);
    });
    answer(kSavePath, [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, 127); });
    answer("/v0/user/equipment/reinforceUserEquipment", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_reinforceUserEquipmentReply(fbb, 0, kFreeWeapon);
    });
    const GameScene::SystemPopups& system = GameScene::systemPopups();
    system.showLoadingPopup(false);
    layer().skipAll();
    for (int frame = 0; frame < 200 && system.isLoadingPopup(); ++frame) {
        support::settleMainThread(server);
        platform::Director::getInstance()->step(support::kFrame);
    }
    ASSERT_FALSE(system.isLoadingPopup()) << "the run takes the cover down at its end";
    EXPECT_EQ(lead->getReinforce(), 1);
    EXPECT_EQ(lead->getEquipment(1), piece(kFreeWeapon));
    EXPECT_EQ(server.requestsTo(kSavePath).size(), 1u);
    const auto reinforced = server.requestsTo("/v0/user/equipment/reinforceUserEquipment");
    ASSERT_EQ(reinforced.size(), 1u);
    const auto* asked = flatbuffers::GetRoot<proto::proto_reinforceUserEquipment>(reinforced[0].body.data());
    EXPECT_EQ(asked->unique_id(), kFreeWeapon);
    EXPECT_FALSE(asked->extra_option());
    lead->setEquipment(1, nullptr);
}

}  // namespace
