/*
 * Checks how the HUD changes with the field the player stands in: which panel is built, which
 * buttons, bars and team items show, what the minimap points at and how timers and gauges are
 * written. A test usually sets the player's position and field type, fills in battle or user data,
 * calls setFieldUI to build the panel and then a draw method to refresh it. The draw methods write
 * through panel pointers, which stay null for parts a content lacks. Battle, UserInfo and
 * GameManager outlive a single panel, so their values are set before the build and put back
 * afterwards. The second fixture adds the lab's buff effect with its timed events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/field_noti.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "features/monsters/monster_popup.h"
#include "field_hud_fixture.h"
#include "platform/actions/action.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/field/cell_main_object.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/character_status_item.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/hud/minimap_item.h"
#include "scene/town/town.h"
#include "scene/town/town_npc.h"
#include "support/frame_stepper.h"
#include "support/language_texts.h"
#include "support/ui_effect_skeleton.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"

namespace {

// Content codes, which standIn uses for both x and y. Together with the field type they decide
// which panel setFieldUI builds; the timed runs below share type 13 and differ by code alone.
constexpr int kTowerCode = 1000;
constexpr int kDefenseCode = 1003;
constexpr int kGuildRaidCode = 1101;
constexpr int kLabCode = 1109;
constexpr int kMirrorMapCode = 1119;
constexpr int kEggCode = 1001;
constexpr int kTribeTowerCode = 1122;
constexpr int kAncientBossCode = 1117;
constexpr int kMinimapEventCode = 1112;
constexpr int kRuinsCode = 1113;
constexpr int kGMRaidCode = 2222;
constexpr int kBuffSelectCode = 1114;
constexpr int kHalloweenCode = 1118;
constexpr int kCreatureDungeonCode = 1120;
// The field banner's emergency notice runs under this tag.
const platform::Color3B kWarning(255, 106, 73);
// Ivory and yellow are the calm colours against the warning one. Which of the two applies depends
// on the panel: the pet and guild raid times are ivory, the lab and GM raid times yellow.
const platform::Color3B kIvory(247, 245, 235);
const platform::Color3B kYellow(246, 206, 44);

// The HUD's field widgets, built as the field layer does, on a 750 x 1000 field layer.
class FieldModesTest : public scene_test::FieldHudTest {
protected:
    // Puts widgets of known size and place where the HUD keeps its own, so that expected positions
    // can be worked out by hand. The field layer has to come first because sized() adds to it, and
    // the two frames must be in the cache before any button or minimap point is created from them.
    void SetUp() override {
        FieldHudTest::SetUp();
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        buildFieldLayer();
        addFrame("battle_map_point.png");
        addFrame("hud_button.png");
        // Anchored at its top right corner, the chat bar spans x 168 to 628, so its centre is 628
        // - 460 / 2 = 398. The minimap button hangs from its top left corner at the same height,
        // 988. Panel positions in the tests are derived from these figures.
        ui->chatBar = sized(button(), 460, 44, platform::Vec2(1, 1), platform::Vec2(628, 988));
        ui->miniMapButton = sized(button(), 150, 150, platform::Vec2(0, 1), platform::Vec2(12, 988));
        ui->topBar = sized(platform::Node::create(), 750, 100, platform::Vec2(0, 0), platform::Vec2(0, 1200));
        ui->bottomBar = sized(platform::Node::create(), 750, 100, platform::Vec2(0, 0), platform::Vec2(0, 0));
        // The HUD holds one reference to each field button, as its own build does; the ones it
        // built are let go for these.
        for (ZubNode::ZubButtonItem*& field : ui->fieldButtons) {
            if (field != nullptr) field->release();
            field = sized(button(), 90, 90, {}, {});
            field->retain();
        }
        for (platform::Sprite*& arrow : ui->miniMapArrows) {
            arrow = platform::Sprite::create();
            ui->fieldLayer->addChild(arrow);
        }
        // The minimap draws from a fixed pool of points. setMinimapUI fills it from the front and
        // hides what is left over, so the order in the vector is the order of the things pointed
        // at.
        for (int i = 0; i < 300; ++i) {
            MinimapItem* point = MinimapItem::create("battle_map_point.png", platform::Size(130, 130));
            ui->fieldLayer->addChild(point);
            ui->miniMapItems.pushBack(point);
        }
        // The index passed to create is the skill the button stands for, so the place in the array
        // and the skill have to agree.
        for (int k = 0; k < GameSceneUI::kSkillButtons; ++k) {
            ui->skillButtons[static_cast<std::size_t>(k)] = CharacterButtonItem::create(k, {});
            ui->fieldLayer->addChild(ui->skillButtons[static_cast<std::size_t>(k)]);
        }
        // Both kinds of item are made for each slot, because setTeamUI switches between hero and
        // creature items instead of creating them.
        for (int j = 0; j < GameSceneUI::kStatusItems; ++j) {
            ui->statusItems[static_cast<std::size_t>(j)] = CharacterStatusItem::create({});
            ui->monsterStatusItems[static_cast<std::size_t>(j)] = MonsterStatusItem::create({});
            ui->fieldLayer->addChild(ui->statusItems[static_cast<std::size_t>(j)]);
            ui->fieldLayer->addChild(ui->monsterStatusItems[static_cast<std::size_t>(j)]);
        }
    }

    // These values live in the UserInfo singleton. They are reset before the base fixture takes
    // the scene down, so the next test starts without lab points or a mirror run in progress.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setContaminatedLabPoint(0);
        user.setMirrorMapTotalBattleCount(0);
        user.setMirrorMapContinuousBattle(false);
        FieldHudTest::TearDown();
    }

    static ZubNode::ZubSpriteButton* button() {
        return ZubNode::ZubSpriteButton::createWithSpriteFrame("hud_button.png", [](ZubNode::ZubButtonItem*) {});
    }

    // Sizes, anchors and places a node, adds it to the field layer and returns it, so that it can
    // wrap a create call inside an assignment. The layer becomes the node's parent; code that must
    // hold the node independently of that takes its own reference, as SetUp does for the field
    // buttons.
    template <typename T>
    T* sized(T* node, float width, float height, const platform::Vec2& anchor, const platform::Vec2& at) {
        node->setContentSize(platform::Size(width, height));
        node->setAnchorPoint(anchor);
        node->setPosition(at);
        ui->fieldLayer->addChild(node);
        return node;
    }

    // The nine pointers the draw methods write through. A panel sets those it has parts for, so
    // all of them being null means that no content panel was built.
    bool allSlotsNull() const {
        return ui->panelTimeLabel == nullptr && ui->panelValueLabel == nullptr && ui->panelCountLabel == nullptr &&
               ui->panelBar == nullptr && ui->panelBarMarker == nullptr && ui->panelBarFill == nullptr &&
               ui->panelBarFlash == nullptr && ui->panelInfoLabel == nullptr && ui->panelCaptionLabel == nullptr;
    }
};

TEST_F(FieldModesTest, AWorldFieldHasNoPanelAndEveryDrawDoesNothing) {
    standIn(30, 1);
    ui->setFieldUI();
    EXPECT_EQ(ui->dungeonPanel->getTag(), 0);
    EXPECT_TRUE(allSlotsNull());
    EXPECT_EQ(ui->dungeonPanel->getChildrenCount(), 0u);
    // With every pointer null, each draw has to return without touching or creating anything. The
    // child count is compared again afterwards to show that none of them added a node.
    ui->drawDungeonPetTime();
    ui->drawDungeonContLabGauge();
    ui->drawDungeonTowerTime();
    ui->drawDungeonPubInfo();
    ui->drawDungeonAncientBossUpdateInfo();
    ui->drawDungeonMonParkCost();
    EXPECT_EQ(ui->dungeonPanel->getChildrenCount(), 0u);
    // Outside dungeon-like contents the field buttons are those of the field.
    EXPECT_TRUE(ui->fieldButtons[GameSceneUI::BTN_MAP]->isVisible());
    EXPECT_TRUE(ui->fieldButtons[GameSceneUI::BTN_POWER]->isVisible());
    EXPECT_FALSE(ui->fieldButtons[GameSceneUI::BTN_LEAVE]->isVisible());
    EXPECT_FALSE(ui->fieldButtons[GameSceneUI::BTN_SPEED]->isVisible());
}

TEST_F(FieldModesTest, TheGuildRaidShowsOnlyItsTimeBoxAndAutoPlayAndDamageMeter) {
    standIn(kGuildRaidCode, 7);
    ui->setFieldUI();
    // Tag 1 marks a panel that belongs to a content, against 0 in a world field. The boxes tagged
    // 1000 and 2000 do exist here and are merely hidden, so they are looked up and tested for
    // visibility, not for absence.
    EXPECT_EQ(ui->dungeonPanel->getTag(), 1);
    ASSERT_NE(ui->dungeonPanel->getChildByTag(3000), nullptr);
    EXPECT_TRUE(ui->dungeonPanel->getChildByTag(3000)->isVisible());
    EXPECT_FALSE(ui->dungeonPanel->getChildByTag(1000)->isVisible());
    EXPECT_FALSE(ui->dungeonPanel->getChildByTag(2000)->isVisible());
    for (int button = 0; button < GameSceneUI::kFieldButtons; ++button) {
        const bool shown = button == GameSceneUI::BTN_AUTO || button == GameSceneUI::BTN_DAMAGE;
        EXPECT_EQ(ui->fieldButtons[static_cast<std::size_t>(button)]->isVisible(), shown) << button;
    }
}

TEST_F(FieldModesTest, TheOfficeHidesTheBarsAndThePubStopsEarly) {
    standIn(30, 9);
    // The fixture does not make this button, so the test supplies one to have something the office
    // and the pub can hide.
    ui->lapTimeButton = sized(button(), 140, 50, {}, {});
    ui->setFieldUI();
    EXPECT_FALSE(ui->topBar->isVisible());
    EXPECT_FALSE(ui->bottomBar->isVisible());
    EXPECT_FALSE(ui->fieldLayer->isVisible());
    EXPECT_FALSE(ui->lapTimeButton->isVisible());

    // The pub leaves the field buttons as they were.
    standIn(30, 108);
    // A world field would show the map button. Hiding it by hand first and finding it still hidden
    // afterwards proves that the pub returned before the step that sets the buttons.
    ui->fieldButtons[GameSceneUI::BTN_MAP]->setVisible(false);
    ui->setFieldUI();
    EXPECT_FALSE(ui->lapTimeButton->isVisible());
    ASSERT_NE(ui->getExtraWorkLayer(), nullptr);
    EXPECT_FALSE(ui->getExtraWorkLayer()->isVisible());
    EXPECT_FALSE(ui->fieldButtons[GameSceneUI::BTN_MAP]->isVisible());
    EXPECT_FALSE(ui->fieldLayer->isVisible());
}

TEST_F(FieldModesTest, TheCreatureDungeonBindsTheCreatureItemsAndOtherFieldsTheHeroItems) {
    // Deck slots count from 1 and the items from 0, so slots 1 and 3 fill items 0 and 2. Slot 2
    // stays empty, and its item must be shown with no character instead of being skipped.
    Character* first = member(101, 1);
    Character* third = member(103, 3);
    standIn(30, 22);
    ui->setTeamUI();
    for (int j = 0; j < GameSceneUI::kStatusItems; ++j) {
        EXPECT_TRUE(ui->monsterStatusItems[static_cast<std::size_t>(j)]->isVisible()) << j;
        EXPECT_FALSE(ui->statusItems[static_cast<std::size_t>(j)]->isVisible()) << j;
    }
    EXPECT_EQ(ui->monsterStatusItems[0]->getCharacter(), first);
    EXPECT_EQ(ui->monsterStatusItems[1]->getCharacter(), nullptr);
    EXPECT_EQ(ui->monsterStatusItems[2]->getCharacter(), third);
    // Creatures have no skill bar here, so the buttons must stop updating. Back in an ordinary
    // field they follow the leader and start again.
    EXPECT_FALSE(ui->skillButtons[1]->isUpdating());

    // Switching back in the same test shows that the creature items are hidden and stopped, not
    // only that the hero items appear.
    standIn(30, 1);
    ui->setTeamUI();
    EXPECT_TRUE(ui->statusItems[0]->isVisible());
    EXPECT_FALSE(ui->monsterStatusItems[0]->isVisible());
    EXPECT_EQ(ui->statusItems[2]->getCharacter(), third);
    EXPECT_EQ(ui->skillButtons[1]->getCharacter(), scene->getLeaderCharacter());
    EXPECT_TRUE(ui->skillButtons[1]->isUpdating());
    EXPECT_FALSE(ui->monsterStatusItems[0]->isUpdating());
}

// The bar's show and hide go through the buttons' own update switch: a bar shown after the office
// stopped the buttons must stop again when the creature dungeon takes them off.
TEST_F(FieldModesTest, TheSkillBarsUpdateFollowsItsVisibilityAndLaterStops) {
    // A hero has to be in the deck before setTeamUI, since the skill buttons are bound to the
    // leader and would otherwise have nobody to update for.
    member(101, 1);
    CharacterButtonItem* skill = ui->skillButtons[1];
    standIn(30, 1);
    ui->setTeamUI();
    ASSERT_TRUE(skill->isUpdateScheduled());

    // Four states that must change together. isUpdateScheduled tells whether frame updates are
    // scheduled and isUpdating is the button's own account; if they disagreed, a hidden button
    // could go on working or a shown one stand still.
    const auto expectBar = [skill](bool shown) {
        EXPECT_EQ(skill->isVisible(), shown);
        EXPECT_EQ(skill->isEnabled(), shown);
        EXPECT_EQ(skill->isUpdateScheduled(), shown);
        EXPECT_EQ(skill->isUpdating(), shown);
    };
    ui->setVisibleSkillButtons(false);
    expectBar(false);

    standIn(30, 9);
    ui->setTeamUI();
    ui->setVisibleSkillButtons(true);
    expectBar(true);

    standIn(30, 22);
    ui->setTeamUI();
    // This is the step that fails if the bar was started behind the buttons' own switch: the stop
    // would then find nothing to stop and leave the update scheduled.
    for (const CharacterButtonItem* button : ui->skillButtons) {
        EXPECT_FALSE(button->isUpdateScheduled()) << button->getSkillKind();
        EXPECT_FALSE(button->isUpdating()) << button->getSkillKind();
    }
}

TEST_F(FieldModesTest, TheMinimapPointsTheTeamTheirSummonsAndTheEnemiesInOrder) {
    Character* first = member(101, 1);
    Character* second = member(102, 2);
    Character* firstSummon = Character::create(record(301), true, CharacterNode::PLACE_FIELD, false);
    Character* secondSummon = Character::create(record(302), true, CharacterNode::PLACE_FIELD, false);
    // The summons are put straight into their owners' lists and not on the battle's team, so a
    // point for them can come only from walking each member's summons.
    first->summons.pushBack(firstSummon);
    second->summons.pushBack(secondSummon);
    Character* foes[] = {enemy(201), enemy(202), enemy(203)};
    standIn(30, 1);
    ui->setMinimapUI();
    // Each member is followed at once by its own summons, then the next member comes, and the
    // enemies are last. The first four points therefore carry the team's colour and the other
    // three the warning colour.
    const Character* expected[] = {first, firstSummon, second, secondSummon, foes[0], foes[1], foes[2]};
    for (std::size_t i = 0; i < 7; ++i) {
        const MinimapItem* point = ui->miniMapItems.at(i);
        EXPECT_TRUE(point->isVisible()) << i;
        EXPECT_EQ(point->trackedCharacter, expected[i]) << i;
        EXPECT_EQ(point->getColor(), i < 4 ? platform::Color3B(68, 222, 245) : kWarning) << i;
    }
    for (std::size_t i = 7; i < ui->miniMapItems.size(); ++i) EXPECT_FALSE(ui->miniMapItems.at(i)->isVisible()) << i;

    standIn(30, 9);
    ui->setMinimapUI();
    // The office has to clear what each point tracks besides hiding it. Otherwise a hidden point
    // would go on referring to a character that may be gone later.
    for (const MinimapItem* point : ui->miniMapItems) {
        EXPECT_FALSE(point->isVisible());
        EXPECT_EQ(point->trackedCharacter, nullptr);
    }
}

// In the town the team comes first, then the town's NPCs in yellow, then the field's main-story
// objects in ivory; no enemy is pointed at there.
TEST_F(FieldModesTest, InTheTownTheMinimapPointsTheTeamTheNpcsAndTheMainObjects) {
    Character* hero = member(101, 1);
    // This enemy exists to be left out. Without one, a town minimap that did list enemies would
    // pass unnoticed.
    enemy(201);
    auto* record = new InfoTown();
    // The town's record needs its NPCs and its place in the world table before joinTown(101) is
    // called, because the town makes its NPC nodes from that record. The two stand at x 300 and
    // 600.
    record->setTownIdx(101);
    for (const int type : {1, 2}) {
        auto* npc = new InfoNpc();
        npc->setNpcType(type);
        npc->setNpcNum(1);
        npc->setPos(300.0f * static_cast<float>(type), 400);
        record->addNpc(npc);
    }
    GameManager::getInstance().world().townMap.adopt(101, record);
    Town* town = scene->getTown();
    ASSERT_NE(town, nullptr);
    town->joinTown(101);
    ASSERT_EQ(town->getTownNpcs().size(), 2u);
    CellMainObject* object = CellMainObject::create();
    // Main-story objects are read from the scene's list and not from the town, so the object is
    // placed there directly.
    scene->mainObjectCells.pushBack(object);
    standIn(1101, 2);

    ui->setMinimapUI();
    EXPECT_EQ(ui->miniMapItems.at(0)->trackedCharacter, hero);
    for (std::size_t i = 1; i <= 2; ++i) {
        // The point keeps its target as a plain node, so the town's NPC is converted to a node
        // pointer before the two addresses are compared.
        EXPECT_EQ(ui->miniMapItems.at(i)->trackedNpc.get(), static_cast<platform::Node*>(town->getTownNpcs().at(i - 1))) << i;
        EXPECT_EQ(ui->miniMapItems.at(i)->getColor(), kYellow) << i;
    }
    EXPECT_EQ(ui->miniMapItems.at(3)->trackedMainObject.get(), static_cast<platform::Node*>(object));
    EXPECT_EQ(ui->miniMapItems.at(3)->getColor(), kIvory);
    for (std::size_t i = 4; i < ui->miniMapItems.size(); ++i) EXPECT_FALSE(ui->miniMapItems.at(i)->isVisible()) << i;

    // Taken down in order: the objects and the town's NPCs go first, then the minimap is drawn
    // again from what is left, and the table of town records is emptied last.
    scene->mainObjectCells.clear();
    town->outTown();
    ui->setMinimapUI();
    GameManager::getInstance().world().townMap.clear();
}

// Three characters want a place but the pool holds two points. The heroes in slots 1 and 2 take
// them and the enemy gets none; the filling must end with the pool instead of reading past it.
TEST_F(FieldModesTest, APoolTooSmallForTheFieldStopsAtItsEnd) {
    while (ui->miniMapItems.size() > 2) ui->miniMapItems.popBack();
    member(101, 1);
    member(102, 2);
    enemy(201);
    standIn(30, 1);
    ui->setMinimapUI();
    EXPECT_EQ(ui->miniMapItems.at(1)->trackedCharacter, battle->getMyTeam_Equip(2));
}

TEST_F(FieldModesTest, AMinimapArrowShowsExactlyForAnExitWithATag) {
    for (int i = 0; i < GameSceneUI::kMinimapArrows; ++i) {
        ASSERT_NE(scene->getExitMarker(i), nullptr);
        // Tag 0 stands for no exit in that direction. Alternating 0 and 1 tests both outcomes and
        // would also reveal arrows matched to the wrong marker.
        scene->getExitMarker(i)->setTag(i % 2);
    }
    ui->setMinimapDirection();
    for (int i = 0; i < GameSceneUI::kMinimapArrows; ++i)
        EXPECT_EQ(ui->miniMapArrows[static_cast<std::size_t>(i)]->isVisible(), i % 2 == 1) << i;
}

TEST_F(FieldModesTest, ThePetTimeTurnsWarningUnderFiveSeconds) {
    standIn(kEggCode, 4);
    ui->setFieldUI();
    ASSERT_NE(ui->panelTimeLabel, nullptr);
    struct Case {
        double seconds;
        const char* text;
        platform::Color3B colour;
    };
    // The text is seconds and hundredths, cut off and not rounded: 3.456 gives 03:45. Whole
    // minutes are not written, so 61.2 reads 01:20, and the colour has to come from the full time,
    // not from the 01 on show.
    const Case cases[] = {{3.456, "03:45", kWarning}, {61.2, "01:20", kIvory}};
    for (const Case& c : cases) {
        battle->petDungeonTime = c.seconds;
        ui->drawDungeonPetTime();
        EXPECT_EQ(ui->panelTimeLabel->getString(), c.text);
        EXPECT_EQ(ui->panelTimeLabel->getColor(), c.colour);
    }
}

TEST_F(FieldModesTest, TheLabTimePulsesAfterTwoSeventyWithOneEmergencyNotice) {
    standIn(kLabCode, 10);
    ui->setFieldUI();
    ASSERT_NE(ui->panelTimeLabel, nullptr);
    // 271 s is 4 minutes 31 seconds. It is the first whole second past the limit, so the draw must
    // change the colour, start the pulse and bring up the notice at once.
    battle->labTime = 271.0;
    ui->drawDungeonContLabTime();
    EXPECT_EQ(ui->panelTimeLabel->getString(), "04'31'00.00");
    EXPECT_EQ(ui->panelTimeLabel->getColor(), kWarning);
    EXPECT_NE(ui->panelTimeLabel->getActionByTag(GameSceneUI::kPulseTag), nullptr);
    FieldNoti* notice = ui->getFieldNoti();
    ASSERT_NE(notice, nullptr);
    const ZubNode::ZubLabel* text = notice->getTitleLabel();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(text->getString(), Language::Lang("common_269"));
    // The draw runs once per frame while the time is over the limit. Remembering the number of
    // actions here reveals a notice started again on a later frame, which would stack up pulses.
    const std::size_t pulses = text->getNumberOfRunningActions();
    EXPECT_GT(pulses, 0u);
    // Later frames keep the pulse and do not show the notice again.
    for (int frame = 0; frame < 5; ++frame) ui->drawDungeonContLabTime();
    EXPECT_EQ(text->getNumberOfRunningActions(), pulses);

    // Exactly 270 is still within the limit. The pulse changes the label's scale, so ending it
    // partway must also put the scale back to 0.4, or the text would stay at whatever size it had
    // reached.
    battle->labTime = 270.0;
    ui->drawDungeonContLabTime();
    EXPECT_EQ(ui->panelTimeLabel->getColor(), kYellow);
    EXPECT_EQ(ui->panelTimeLabel->getActionByTag(GameSceneUI::kPulseTag), nullptr);
    EXPECT_FLOAT_EQ(ui->panelTimeLabel->getScaleX(), 0.4f);
}

TEST_F(FieldModesTest, ALabPointAboveTheTopIsStoredBackAndFillsAndFlashesTheGauge) {
    standIn(kLabCode, 10);
    ui->setFieldUI();
    ASSERT_NE(ui->panelBar, nullptr);
    // 1500 lies above the top of 1000. The draw cuts it to 1000 and writes that back to the user
    // data, so the stored points and the full gauge agree. 500 then gives half a gauge, and the
    // flash has to go out again.
    UserInfo::getInstance().setContaminatedLabPoint(1500);
    ui->drawDungeonContLabGauge();
    EXPECT_EQ(UserInfo::getInstance().getContaminatedLabPoint(), 1000);
    EXPECT_FLOAT_EQ(ui->panelBar->getPercentage(), 100.0f);
    EXPECT_TRUE(ui->panelBarFlash->isVisible());
    EXPECT_TRUE(ui->panelBarMarker->isVisible());
    UserInfo::getInstance().setContaminatedLabPoint(500);
    ui->drawDungeonContLabGauge();
    EXPECT_FLOAT_EQ(ui->panelBar->getPercentage(), 50.0f);
    EXPECT_FALSE(ui->panelBarFlash->isVisible());
}

TEST_F(FieldModesTest, TheLabGaugeSparklesInsideItsClip) {
    // The frame and the particle file must exist before setFieldUI, which builds the gauge. The 8
    // x 8 frame also determines the fill's size, and with it the place of the sparkles.
    addFrame("common_purple_gauge_0.png");
    resources.write("res/ui/effect/ui_particle_gauge.plist", "{}");
    standIn(kLabCode, 10);
    ui->setFieldUI();
    ASSERT_NE(ui->panelBarFill, nullptr);
    platform::Node* back = ui->dungeonPanel->getChildByTag(6000);
    ASSERT_NE(back, nullptr);
    auto* clip = dynamic_cast<platform::ClippingNode*>(back->getChildByTag(4));
    ASSERT_NE(clip, nullptr);
    // Using the fill itself as the stencil ties the visible sparkles to the gauge's shape: they
    // show only where the fill is.
    EXPECT_EQ(clip->getStencil(), ui->panelBarFill);
    const platform::ParticleSystem* sparks = nullptr;
    for (platform::Node* child : clip->getChildren()) {
        if (auto* found = dynamic_cast<platform::ParticleSystem*>(child)) sparks = found;
    }
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->getFile().ends_with("res/ui/effect/ui_particle_gauge.plist"));
    // The fill is built at its frame's 8 x 8 (the first draw then narrows it to the lab's points).
    EXPECT_EQ(sparks->getPosition(), platform::Vec2(8.0f / 2.0f - 70.0f, 8.0f / 2.0f + 7.5f));
}

// The lab's stage line names the player's stage, and its caption the time of the stage last
// cleared: 0 when the panel is built.
TEST_F(FieldModesTest, TheLabStageNamesThePlayersStageAndTheLastClearTime) {
    const Language::TextTable savedTexts = testing_support::currentTexts();
    const int savedLanguage = Language::GetLanguage();
    // Short formats of the test's own make the result independent of the shipped texts. The user's
    // number goes into %d and the written time into %s.
    Language::SetTextTable(savedLanguage, {{"common_127", "STAGE %d"}, {"common_470", "CLEAR %s"}});
    // The stage is stored before the panel is built, because the build already writes the stage
    // line.
    UserInfo::getInstance().setContaminatedLabStage(4);
    standIn(kLabCode, 10);
    ui->setFieldUI();
    ASSERT_NE(ui->panelInfoLabel, nullptr);
    ASSERT_NE(ui->panelCaptionLabel, nullptr);
    EXPECT_EQ(ui->panelInfoLabel->getString(), "STAGE 4");
    EXPECT_EQ(ui->panelCaptionLabel->getString(), "CLEAR 00'00'00.00");

    UserInfo::getInstance().setContaminatedLabStage(5);
    // The argument is the time of the stage just cleared: 75.5 s is 1 minute, 15 seconds and 50
    // hundredths. The stage number is not passed but read again from the user data.
    ui->drawDungeonContLabStage(75.5f);
    EXPECT_EQ(ui->panelInfoLabel->getString(), "STAGE 5");
    EXPECT_EQ(ui->panelCaptionLabel->getString(), "CLEAR 01'15'50.00");
    UserInfo::getInstance().setContaminatedLabStage(0);
    Language::SetTextTable(savedLanguage, savedTexts);
}

// Long texts shrink to the widths the pub and ancient-boss panels give them, and the boss strip's
// labels keep their alignments.
TEST_F(FieldModesTest, ThePubAndBossPanelLabelsFitTheirWidths) {
    const Language::TextTable savedTexts = testing_support::currentTexts();
    const int savedLanguage = Language::GetLanguage();
    // Sixty wide letters overflow any of the widths tested here, so a label that fits them must
    // have been shrunk.
    const std::string wide(60, 'W');
    Language::SetTextTable(savedLanguage, {{"common_2079", wide}, {"str_pirupub_105", wide}});
    resources.writePng("res/ui/common/common_btn_11.png", 60, 60);
    resources.writePng("res/ui/common/common_btn_11_off.png", 60, 60);
    UserInfo& user = UserInfo::getInstance();
    // The pub panel needs a floor number besides the field type 116. The number goes back to 0
    // once the pub labels have been read.
    user.setPubDungeonFloorNum(1);
    scene->setCurrentFieldType(116);
    ui->setFieldUI();
    const platform::Node* timer = ui->dungeonPanel->getChildByTag(6001);
    ASSERT_NE(timer, nullptr);
    const ZubNode::ZubLabel* title = nullptr;
    const ZubNode::ZubLabel* caption = nullptr;
    // The timer box holds the title and the time. The time is known through panelTimeLabel, so the
    // other label found must be the title.
    for (platform::Node* child : timer->getChildren()) {
        auto* label = dynamic_cast<ZubNode::ZubLabel*>(child);
        if (label != nullptr && label != ui->panelTimeLabel) title = label;
    }
    for (platform::Node* child : ui->dungeonPanel->getChildren()) {
        auto* button = dynamic_cast<ZubNode::ZubSpriteButton*>(child);
        // The button tagged 7001 is another one; skipping it leaves the button whose caption is
        // limited to nine tenths of 170, that is 153. The 0.01 in the comparisons allows for
        // rounding.
        if (button != nullptr && button->getTag() != 7001) caption = button->label;
    }
    ASSERT_NE(title, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(title->getString(), wide);
    EXPECT_LE(title->getContentSize().width, timer->getContentSize().width + 0.01f);
    EXPECT_EQ(caption->getString(), wide);
    EXPECT_LE(caption->getContentSize().width, 0.9f * 170.0f + 0.01f);
    user.setPubDungeonFloorNum(0);
    // The texts are back before the boss panel is built, so its labels start with ordinary texts
    // and are made too long by hand below.
    Language::SetTextTable(savedLanguage, savedTexts);

    standIn(kAncientBossCode, 112);
    ui->setFieldUI();
    ASSERT_NE(ui->panelCountLabel, nullptr);
    const platform::Node* strip = ui->dungeonPanel->getChildByTag(4000);
    ASSERT_NE(strip, nullptr);
    const struct {
        ZubNode::ZubLabel* label;
        float limit;
        platform::TextHAlignment across;
    } labels[] = {{ui->panelCountLabel, strip->getContentSize().width / 2.0f, platform::TextHAlignment::CENTER},
                  {ui->panelValueLabel, 0.9f * 620.0f, platform::TextHAlignment::CENTER},
                  {ui->panelInfoLabel, 200.0f, platform::TextHAlignment::RIGHT}};
    for (const auto& entry : labels) {
        ASSERT_NE(entry.label, nullptr);
        SCOPED_TRACE(entry.limit);
        EXPECT_EQ(entry.label->getHorizontalAlignment(), entry.across);
        // The text is doubled and set after the build. A width applied once to the first text
        // would not pass; the label has to fit itself again whenever its string changes.
        entry.label->setString(wide + wide);
        EXPECT_LE(entry.label->getContentSize().width, entry.limit + 0.01f);
    }
    EXPECT_EQ(ui->panelInfoLabel->getVerticalAlignment(), platform::TextVAlignment::BOTTOM);
}

TEST_F(FieldModesTest, TheTowerTimePulsesWhileMoreThanTwoSeventyRemain) {
    standIn(kTowerCode, 5);
    ui->setFieldUI();
    ASSERT_NE(ui->panelTimeLabel, nullptr);
    ASSERT_NE(ui->dungeonPanel->getChildByTag(6001), nullptr);
    // The limit is the lab's 270, also exclusive: 280 pulses and 270 does not. The calm colour
    // differs, though, being white here where the lab's time is yellow.
    battle->towerTime = 280.0;
    ui->drawDungeonTowerTime();
    EXPECT_NE(ui->panelTimeLabel->getActionByTag(GameSceneUI::kPulseTag), nullptr);
    battle->towerTime = 270.0;
    ui->drawDungeonTowerTime();
    EXPECT_EQ(ui->panelTimeLabel->getActionByTag(GameSceneUI::kPulseTag), nullptr);
    EXPECT_EQ(ui->panelTimeLabel->getColor(), platform::Color3B::WHITE);
}

// Each timed run writes its time in its own form and warns by its own rule: the guild raid by
// colour under 30 s, the GM raid and the ruins with a pulse while more than 270 s remain, the
// minimap event with a pulse from 10 s down.
TEST_F(FieldModesTest, TheTimedRunsWriteTheirTimeAndWarnByTheirOwnRules) {
    // The values index the codes array in the loop, so both must keep the same order.
    enum Run { GUILD_RAID, GM_RAID, MINIMAP_EVENT, RUINS };
    struct Case {
        Run run;
        double seconds;
        const char* text;
        platform::Color3B colour;
        bool pulsing;
    };
    // Three ways of writing time, all cut off and not rounded. The guild raid shows minutes and
    // seconds, so 29.5 reads 00:29. The GM raid and the minimap event add hundredths, so 10.5
    // reads 00'10'50.00. The ruins leave the minutes out: 271.5 is 4 minutes 31.5 seconds and
    // reads 31:50. The pairs around each limit show which side it belongs to: 30 is calm for the
    // guild raid, 10 already warns for the minimap event.
    const Case cases[] = {
        {GUILD_RAID, 29.5, "00:29", kWarning, false},
        {GUILD_RAID, 30.0, "00:30", kIvory, false},
        {GM_RAID, 271.0, "04'31'00.00", kWarning, true},
        {GM_RAID, 270.0, "04'30'00.00", kYellow, false},
        {MINIMAP_EVENT, 10.0, "00'10'00.00", kWarning, true},
        {MINIMAP_EVENT, 10.5, "00'10'50.00", kYellow, false},
        {RUINS, 271.5, "31:50", kWarning, true},
        {RUINS, 270.0, "30:00", platform::Color3B::WHITE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.run)) + " at " + std::to_string(c.seconds));
        const int codes[] = {kGuildRaidCode, kGMRaidCode, kMinimapEventCode, kRuinsCode};
        standIn(codes[c.run], 13);
        // The panel is built anew for each case, so neither a pulse nor a colour can be left over
        // from the case before.
        ui->setFieldUI();
        ASSERT_NE(ui->panelTimeLabel, nullptr);
        switch (c.run) {
            case GUILD_RAID:
                battle->guildRaidTime = c.seconds;
                ui->drawDungeonGuildRaidTime();
                break;
            case GM_RAID:
                battle->gmRaidTime = c.seconds;
                ui->drawDungeonGMRaidTime();
                break;
            case MINIMAP_EVENT:
                battle->minimapTime = c.seconds;
                ui->drawDungeonMinimapTime();
                break;
            case RUINS:
                battle->ruinsExpeditionTime = c.seconds;
                ui->drawDungeonRuinsExpeditionTime();
                break;
        }
        EXPECT_EQ(ui->panelTimeLabel->getString(), c.text);
        EXPECT_EQ(ui->panelTimeLabel->getColor(), c.colour);
        EXPECT_EQ(ui->panelTimeLabel->getActionByTag(GameSceneUI::kPulseTag) != nullptr, c.pulsing);
    }
    // The battle's times are cleared so that none of these runs appears to be under way while the
    // scene is taken down.
    battle->guildRaidTime = battle->gmRaidTime = battle->minimapTime = battle->ruinsExpeditionTime = 0.0;
}

// Items dropped in a pet dungeon fly to the middle of the item box's icon; a panel without an
// item box gives no target.
TEST_F(FieldModesTest, DroppedPetItemsFlyToTheItemBoxIcon) {
    // The dungeon index selects the pet whose icon the item box shows, so the index and the icon's
    // frame have to be ready before the panel is built. The frame is 8 wide, and its half is the 4
    // in the expected x.
    battle->setPetDungeonIndex(5);
    addFrame(GameManager::GetPetIconPath(5, 1));
    standIn(kEggCode, 4);
    ui->setFieldUI();
    // The item box sits in the middle place: 55 right of the chat bar's centre, 70 under the
    // minimap's top; its 8-wide icon stands 26 into it.
    const platform::Vec2 box = ui->dungeonPanel->convertToWorldSpace(platform::Vec2(398.0f + 55.0f, 988.0f - 70.0f));
    // The target is in world space because the falling items do not live in the panel. On the
    // panel the box is at (453, 918), and the middle of the icon 26 + 4 further right, at x 483.
    const platform::Vec2 target = ui->getDungeonPetItemIconPosition();
    EXPECT_FLOAT_EQ(target.x, box.x + 26.0f + 4.0f);
    EXPECT_FLOAT_EQ(target.y, box.y);

    // This panel has no item box. A zero vector then tells the caller that there is no target, and
    // no position left from the egg dungeon may be returned.
    standIn(kTowerCode, 3);
    ui->setFieldUI();
    EXPECT_EQ(ui->getDungeonPetItemIconPosition(), platform::Vec2::ZERO);
    battle->setPetDungeonIndex(101);
}

TEST_F(FieldModesTest, TheDefenseWaveReadsOutOfThree) {
    standIn(kDefenseCode, 6);
    // Set before setFieldUI, so the text checked is the one the panel is built with and no
    // separate draw is needed. The battle has no enemies here, hence the count of 0.
    battle->setDefenseWave(2);
    ui->setFieldUI();
    ASSERT_NE(ui->panelTimeLabel, nullptr);
    EXPECT_EQ(ui->panelTimeLabel->getString(), "2/3");
    EXPECT_EQ(ui->panelCountLabel->getString(), "0");
}

// Both wave events count the wave out of their own total and only the living enemies of that
// wave: the buff-select event out of 10, the Halloween dungeon out of its last wave.
TEST_F(FieldModesTest, TheWaveEventsCountTheirWaveAndItsLivingEnemies) {
    Character* foes[] = {enemy(201), enemy(202), enemy(203), enemy(204)};
    // Groups in the order of the foes: three belong to wave 3 and one to wave 2. The third foe is
    // dead, so wave 3 has two living enemies, while wave 4 has none.
    const int groups[] = {3, 3, 3, 2};
    for (std::size_t i = 0; i < 4; ++i) foes[i]->setWaveGroup(groups[i]);
    foes[2]->setState(CharacterNode::STATE_DIE);
    battle->halloweenLastWave = 7;
    const struct {
        int code;
        const char* third;
        const char* fourth;
    } cases[] = {{kBuffSelectCode, "3/10", "4/10"}, {kHalloweenCode, "3/7", "4/7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Both events take the current wave from the same counter. The first case leaves it at 4,
        // so it has to go back to 3 before the next panel is built.
        battle->setBuffSelectWave(3);
        standIn(c.code, 13);
        ui->setFieldUI();
        ASSERT_NE(ui->panelInfoLabel, nullptr);
        ASSERT_NE(ui->panelCountLabel, nullptr);
        EXPECT_EQ(ui->panelInfoLabel->getString(), c.third);
        EXPECT_EQ(ui->panelCountLabel->getString(), "2");
        // Moving on a wave without rebuilding the panel checks the draw method alone: both labels
        // must change, the count falling to 0 because no foe belongs to wave 4.
        battle->setBuffSelectWave(4);
        if (c.code == kHalloweenCode) {
            ui->drawDungeonHalloweenWaveInfo();
        } else {
            ui->drawDungeonBuffSelectWaveInfo();
        }
        EXPECT_EQ(ui->panelInfoLabel->getString(), c.fourth);
        EXPECT_EQ(ui->panelCountLabel->getString(), "0");
    }
    battle->setBuffSelectWave(0);
    battle->halloweenLastWave = 0;
}

TEST_F(FieldModesTest, TheMirrorRunCountsTheBattlesLeftAndSwitchesContinuousBattle) {
    UserInfo& user = UserInfo::getInstance();
    user.setMirrorMapContinuousBattle(true);
    user.setMirrorMapTotalBattleCount(5);
    // The list holds the battles still to be fought. Three entries out of a total of 5 make the
    // button read 3/5.
    user.mirrorMapBattleXY = {{1, 1}, {1, 2}, {2, 2}};
    user.setMirrorMapContinuousBattleOn(true);
    standIn(kMirrorMapCode, 19);
    ui->setFieldUI();
    ASSERT_NE(ui->mirrorMapAutoButton, nullptr);
    EXPECT_EQ(ui->mirrorMapAutoButton->label2->getString(), "3/5");
    // The handler gets no button, so it must find the one to recolour through the HUD. Each call
    // flips the setting: the first turns it off and the caption to the warning colour, the second
    // turns it on again.
    ui->onClick_MirrorMapAutoBattle(nullptr);
    EXPECT_FALSE(user.getMirrorMapContinuousBattleOn());
    EXPECT_EQ(ui->mirrorMapAutoButton->label->getColor(), kWarning);
    ui->onClick_MirrorMapAutoBattle(nullptr);
    EXPECT_TRUE(user.getMirrorMapContinuousBattleOn());
    user.mirrorMapBattleXY.clear();
}

// The tribe tower's and the creature dungeon's panels follow the type of the stage being played:
// the monster box only on a hunting stage (2), the timer lowered under the chat bar on a timed
// stage (3). The tower reads its current floor, the creature dungeon the stage of its chapter.
TEST_F(FieldModesTest, TheTribeTowerAndCreatureDungeonPanelsFollowTheStageType) {
    UserInfo& user = UserInfo::getInstance();
    user.setSelectedTribeTower(2);
    user.setTribeTowerDay(1);
    user.setTribeTowerFloor(4);
    // The floor's record is found by tribe, day and floor together, so all three must match what
    // the user data holds: 2, 1 and 4.
    auto* floor = new InfoTribeTower();
    floor->setEnterTribe(2);
    floor->setEnterDay(1);
    floor->setFloorIdx(4);
    GameManager::getInstance().dungeons().tribeTowerList.adopt(floor);
    // Stage 13 is floor 3 of chapter 2.
    user.setZuvuvorStage(13);
    auto* stage = new InfoDungeonZuvuvor();
    stage->setIdx(2);
    stage->setStageNum(3);
    GameManager::getInstance().dungeons().zuvuvorDungeonList.adopt(stage);

    // The chat bar's top is at 988, so the lowered timer is expected at 988 - 42.5 - 30 = 915.5.
    const float chatY = ui->chatBar->getPositionY();
    const struct {
        bool tower;
        int stageType;
        bool monsterBox;
        bool timerUnderChat;
    } cases[] = {{true, 2, true, false},  {true, 3, false, true},  {true, 5, false, false},
                 {false, 2, true, false}, {false, 3, false, true}, {false, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tower ? "tower " : "creature dungeon ") + std::to_string(c.stageType));
        if (c.tower) {
            // The table keeps this very record, so changing its type here changes what the next
            // setFieldUI reads. The creature dungeon's stage is changed in the same way.
            floor->setStageType(c.stageType);
            standIn(kTribeTowerCode, 117);
        } else {
            stage->setBattleType(c.stageType);
            standIn(kCreatureDungeonCode, 22);
        }
        ui->setFieldUI();
        const platform::Node* box = ui->dungeonPanel->getChildByTag(5000);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isVisible(), c.monsterBox);
        const platform::Node* timer = ui->dungeonPanel->getChildByTag(6001);
        ASSERT_NE(timer, nullptr);
        // Compared as a yes or no, since for the other types it matters only that the timer is not
        // at the lowered place. The exact comparison works because the sum is written out in the
        // same terms.
        EXPECT_EQ(timer->getPositionY() == chatY - 85.0f / 2.0f - 30.0f, c.timerUnderChat);
    }
    // The records belong to the tables and go with them. The floor and stage pointers must not be
    // used after this.
    GameManager::getInstance().dungeons().tribeTowerList.clear();
    GameManager::getInstance().dungeons().zuvuvorDungeonList.clear();
    user.setSelectedTribeTower(0);
    user.setTribeTowerFloor(0);
    user.setZuvuvorStage(0);
}

TEST_F(FieldModesTest, TheLabBossIconOpensTheBossRecordInTheHud) {
    resources.writePng("res/icon/monster_boss/b7_ui.png", 60, 60);
    auto* boss = new InfoMonster();
    boss->setIdx(7);
    GameManager::getInstance().characters().bossList.adopt(boss);
    // The boss number, its record in the list and the icon file all have to be there before the
    // panel is built, as the icon is made then.
    UserInfo::getInstance().setContaminatedLabBoss(7);
    standIn(kLabCode, 10);
    ui->setFieldUI();

    ZubNode::ZubSpriteButton* icon = nullptr;
    // The icon carries no known tag and may sit at any depth, so the panel's tree is searched with
    // a stack of open nodes. It is recognised by its image file, compared by ending because the
    // full path may have a folder in front.
    std::vector<platform::Node*> open{ui->dungeonPanel};
    while (!open.empty() && icon == nullptr) {
        platform::Node* node = open.back();
        open.pop_back();
        auto* button = dynamic_cast<ZubNode::ZubSpriteButton*>(node);
        if (button != nullptr && button->scale9Sprite != nullptr && button->scale9Sprite->getSprite() != nullptr &&
            button->scale9Sprite->getSprite()->getFileName().ends_with("res/icon/monster_boss/b7_ui.png"))
            icon = button;
        for (platform::Node* child : node->getChildren()) open.push_back(child);
    }
    ASSERT_NE(icon, nullptr);
    const platform::Rect box = icon->getBoundingBox();
    // The bounding box is in the parent's coordinates, so the parent and not the icon converts its
    // middle to the world point that is tapped.
    tap(icon->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY())));

    MonsterPopup* popup = nullptr;
    for (PopupBase* listed : ui->popupList) {
        if (auto* found = dynamic_cast<MonsterPopup*>(listed)) popup = found;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // The popup must show the very record from the boss list. No map tile is involved, and the
    // dungeon index stays 0.
    EXPECT_EQ(popup->getCharacter(), boss);
    EXPECT_EQ(popup->getTile(), nullptr);
    EXPECT_TRUE(popup->getLevelFromTile());
    EXPECT_EQ(popup->getDungeonIndex(), 0);
    // The popup refers to the boss record, so it is closed before the list that owns the record is
    // emptied.
    popup->hidePopup();
    GameManager::getInstance().characters().bossList.clear();
    UserInfo::getInstance().setContaminatedLabBoss(30001);
}

TEST_F(FieldModesTest, ThePubAutoMoveButtonTurnsOnWithItsLookAndAutoBattleAndOffWithItsOwnLook) {
    resources.writePng("res/ui/common/common_btn_11.png", 60, 60);
    resources.writePng("res/ui/common/common_btn_11_off.png", 60, 60);
    UserInfo& user = UserInfo::getInstance();
    // Both settings outlive a single test. They start from off so that the tap has to be what
    // turns them on.
    UserInfo::setDungeonPubAutoMove(false);
    user.setLocalAutoBattle(false);
    user.setPubDungeonFloorNum(1);
    // Builds the content panel directly instead of going through setFieldUI. The floor number set
    // just above is what leads to the pub's panel.
    ui->setDungeonUI();

    ZubNode::ZubSpriteButton* move = nullptr;
    // With auto-move off the button wears its off image, and that is how it is told from the
    // panel's other buttons.
    for (platform::Node* child : ui->dungeonPanel->getChildren()) {
        auto* button = dynamic_cast<ZubNode::ZubSpriteButton*>(child);
        if (button != nullptr && button->scale9Sprite != nullptr && button->scale9Sprite->getSprite() != nullptr &&
            button->scale9Sprite->getSprite()->getFileName().ends_with("res/ui/common/common_btn_11_off.png"))
            move = button;
    }
    ASSERT_NE(move, nullptr);
    ASSERT_NE(move->label, nullptr);
    EXPECT_EQ(move->label->getColor(), kIvory);
    const platform::Rect box = move->getBoundingBox();
    const platform::Vec2 centre = move->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY()));
    // The tap acts on the battle found through getInstance. If that were another one, the path
    // checks below would look at the wrong object.
    ASSERT_EQ(Battle::getInstance(), battle);
    // A walk left from before: the battle's own pub walk drops it once auto-move is on.
    const std::vector<std::pair<int, int>> stale{{4, 4}, {4, 5}};
    // The path serves as a marker. An emptied path after the first tap proves that the battle set
    // up its pub walk; an untouched one after the second proves that turning off does not.
    battle->autoMovePath = stale;

    tap(centre);
    EXPECT_TRUE(move->scale9Sprite->getSprite()->getFileName().ends_with("res/ui/common/common_btn_11.png"));
    EXPECT_EQ(move->label->getColor(), kYellow);
    EXPECT_TRUE(UserInfo::getDungeonPubAutoMove());
    // The two settings are linked in one direction: auto-move needs auto battle and turns it on,
    // but turning auto-move off does not take auto battle away again.
    EXPECT_TRUE(user.getLocalAutoBattle());
    EXPECT_TRUE(battle->autoMovePath.empty()) << "the battle's pub walk was not set up";

    battle->autoMovePath = stale;
    tap(centre);
    EXPECT_EQ(battle->autoMovePath, stale) << "turning it off leaves the battle's walk alone";
    EXPECT_TRUE(move->scale9Sprite->getSprite()->getFileName().ends_with("res/ui/common/common_btn_11_off.png"));
    EXPECT_EQ(move->label->getColor(), kIvory);
    EXPECT_FALSE(UserInfo::getDungeonPubAutoMove());
    EXPECT_TRUE(user.getLocalAutoBattle()) << "turning it off leaves auto battle as it is";

    user.setPubDungeonFloorNum(0);
    user.setLocalAutoBattle(false);
}

// The lab's buff pick-up, on the UI effect skeleton whose "in" comes 0.1 s in and "go" at 1 s.
class LabBuffEffectTest : public FieldModesTest {
protected:
    // Everything the panel reads while it is being built comes first: the skeleton file, the
    // texts, the icon frames and the buff in the user data. The icon slots are replaced after the
    // build, as they belong to the HUD and not to the panel.
    void SetUp() override {
        FieldModesTest::SetUp();
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        // Drops skeleton data loaded earlier, so that the file just written is read. TearDown does
        // the same, or later tests could be given this test's skeleton.
        GameManager::ClearSpineData();
        Language::TextTable texts = testing_support::currentTexts();
        // The format takes the buff's name and its value as a whole percentage: 0.25 becomes +25%.
        texts["common_174"] = "%s +%d%%";
        texts["common_719"] = "No buff";
        Language::SetTextTable(0, texts);
        addFrame(GameManager::GetCharacterEffectIconPath(7));
        addFrame("x.png");
        buff->setBuffIdx(7);
        buff->setBuffVal(0.25f);
        UserInfo::getInstance().setContaminatedLabBuff(buff);
        standIn(kLabCode, 10);
        ui->setFieldUI();
        ASSERT_NE(ui->labEffect, nullptr);
        // The times below are of a run at the normal speed.
        platform::Scheduler* scheduler = platform::Director::getInstance()->getScheduler();
        savedTimeScale = scheduler->getTimeScale();
        scheduler->setTimeScale(1.0f);
        // Three daily buff icons and their background, all 40 x 40; the HUD lays them out.
        for (std::size_t slot = 0; slot < ui->buffOffIcons.size(); ++slot) {
            // The icons start at x 600, 540 and 480, all of them hidden. Later the HUD moves the
            // visible ones itself, so tests read their positions instead of relying on these.
            ui->buffOffIcons[slot] = sized(platform::Sprite::create(), 40, 40, {}, platform::Vec2(600 - 60.0f * slot, 900));
            ui->buffOffIcons[slot]->setVisible(false);
        }
        ui->dailyBuffBackground = sized(platform::Sprite::create(), 40, 40, {}, platform::Vec2(660, 900));
    }
    void TearDown() override {
        // The scheduler belongs to the director and is shared with other tests, so its speed is
        // put back as it was found.
        platform::Director::getInstance()->getScheduler()->setTimeScale(savedTimeScale);
        for (int slot = 1; slot <= GameSceneUI::kBuffSlots; ++slot) UserInfo::getInstance().setBuffTime(slot, 0);
        // The sprites are children of the field layer and go with the scene. The HUD's pointers to
        // them are cleared first, so that nothing reaches for them during the rest of the
        // teardown.
        ui->buffOffIcons = {};
        ui->dailyBuffBackground = nullptr;
        // The user data lets go of the buff before the fixture gives up its own reference, so
        // UserInfo is not left holding a buff that has been released.
        UserInfo::getInstance().setContaminatedLabBuff(nullptr);
        buff->release();
        GameManager::ClearSpineData();
        FieldModesTest::TearDown();
    }

    // Null until the effect's "in" event has created the icon; the tests use this to tell whether
    // the event was acted on. Once made, the icon stays in the panel and is used again by the next
    // pick-up.
    ZubNode::ZubSpriteButton* icon() const {
        return dynamic_cast<ZubNode::ZubSpriteButton*>(ui->dungeonPanel->getChildByName("buff_icon"));
    }
    platform::Node* named(const std::string& name) const { return ui->dungeonPanel->getChildByName(name); }

    InfoContaminatedLabBuff* buff = new InfoContaminatedLabBuff();
    float savedTimeScale = 1.0f;
};

TEST_F(LabBuffEffectTest, ThePickUpBringsTheBuffInAndSendsItsIconBesideTheLastDailyBuffShown) {
    const platform::Node* timer = ui->dungeonPanel->getChildByTag(6001);
    ASSERT_NE(timer, nullptr);
    const platform::Rect timerBox = timer->getBoundingBox();
    const std::string name = GameManager::GetCharacterEffectName(7) + " +25%";
    struct Case {
        const char* what;
        std::vector<int> shown;  // daily buff slots with time left
    };
    const std::vector<Case> cases = {
        {"no daily buff shown: beside their background", {}},
        {"slot 1 shown", {1}},
        {"slots 1 and 3 shown: the last one", {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A slot counts as shown while it has time left: 600 for the listed slots, 0 for the
        // others. Writing all of them clears what the previous case had set.
        for (int slot = 1; slot <= GameSceneUI::kBuffSlots; ++slot)
            UserInfo::getInstance().setBuffTime(slot, std::find(c.shown.begin(), c.shown.end(), slot) != c.shown.end() ? 600 : 0);
        support::stepFor(1.1f);  // the HUD shows the daily buffs and lays them out once a second
        // The node the icon should end up beside: the visible daily buff with the highest slot, or
        // the background when no buff is running.
        const platform::Node* anchor =
            c.shown.empty() ? ui->dailyBuffBackground : ui->getBuffIcon(c.shown.back());
        ASSERT_TRUE(anchor->isVisible());
        ui->showBuffEffect(7);
        // The effect's tag carries the buff number, which the "in" event needs later to choose the
        // icon and the name.
        EXPECT_EQ(ui->labEffect->getTag(), 7);
        EXPECT_TRUE(ui->labEffect->isVisible());
        EXPECT_EQ(ui->labEffect->getPosition(), platform::Vec2(timerBox.getMidX() + 6, timerBox.getMinY() - 163));

        // The skeleton raises "in" at 0.1 s. Stopping 0.02 s later catches the icon just after it
        // was made, still at its starting place under the timer.
        support::stepFor(0.12f);
        ZubNode::ZubSpriteButton* shown = icon();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        ASSERT_NE(shown->sprite, nullptr);
        EXPECT_EQ(shown->sprite->getSpriteFrameName(), GameManager::GetCharacterEffectIconPath(7));
        EXPECT_EQ(shown->getPosition(), platform::Vec2(timerBox.getMidX(), timerBox.getMinY() - 165));
        // At 0.52 s the entrance is over: the icon has reached its full scale of 4 and both it and
        // the name are opaque.
        support::stepFor(0.4f);
        EXPECT_FLOAT_EQ(shown->getScale(), 4.0f);
        EXPECT_EQ(shown->getOpacity(), 255);
        auto* label = dynamic_cast<ZubNode::ZubLabel*>(named("buff_name"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getPosition(), platform::Vec2(379, 645));
        EXPECT_EQ(label->getString(), name);
        EXPECT_EQ(label->getOpacity(), 255);

        // The steps now add up to 1.07 s, past the "go" at 1 s. The icon has set off, and the
        // skeleton may not disappear before it has arrived.
        support::stepFor(0.55f);  // past "go"
        EXPECT_TRUE(ui->labEffect->isVisible()) << "the skeleton waits for the icon's flight";
        support::stepFor(0.52f);
        EXPECT_FLOAT_EQ(shown->getScale(), 2.0f);
        // The daily buffs sit in the field layer, the icon in the content panel, over it.
        const platform::Rect box = anchor->getBoundingBox();
        // The panel lies at the field layer's origin and has its size, so the daily buff's box can
        // be used in the panel without conversion. The icon, now at scale 2, stops left of that
        // box, level with its middle.
        EXPECT_EQ(shown->getPosition(), platform::Vec2(box.getMinX() - 25 - 8, box.getMidY()));
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(ui->labEffect->isVisible());
        EXPECT_FALSE(label->isVisible());
    }
}

TEST_F(LabBuffEffectTest, WithoutABuffTheCrossAndTheNoBuffTextShowAndGoHidesAtOnce) {
    // 0 means that the pick-up gave no buff. The cross and the plain text then appear without a
    // flight, so at "go" nothing has to be waited for and the icon and the skeleton vanish
    // together.
    ui->showBuffEffect(0);
    support::stepFor(0.5f);
    ZubNode::ZubSpriteButton* shown = icon();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->sprite, nullptr);
    EXPECT_EQ(shown->sprite->getSpriteFrameName(), "x.png");
    auto* label = dynamic_cast<ZubNode::ZubLabel*>(named("buff_name"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "No buff");
    support::stepFor(0.55f);  // past "go"
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(ui->labEffect->isVisible());
    EXPECT_TRUE(label->isVisible()) << "the name fades out first";
    // The time is now 1.45 s. The name's fade has ended by then, and the label must be hidden and
    // not just left transparent.
    support::stepFor(0.4f);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(LabBuffEffectTest, TheIconTogglesItsBubbleAndANewPickUpHidesItAgain) {
    ui->buffOffIcons[0]->setVisible(true);
    ui->showBuffEffect(7);
    // Lets the whole run finish, so that the icon is at rest when its middle is worked out and
    // tapped.
    support::stepFor(2.0f);
    ZubNode::ZubSpriteButton* shown = icon();
    ASSERT_NE(shown, nullptr);
    platform::Node* noti = named("noti");
    auto* text = dynamic_cast<ZubNode::ZubLabel*>(named("noti_text"));
    ASSERT_NE(noti, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(noti->isVisible());
    const platform::Rect box = shown->getBoundingBox();
    const platform::Vec2 centre = shown->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY()));
    // Three taps open, close and open the bubble again. It is left open on purpose, so that the
    // new pick-up has something to hide.
    tap(centre);
    EXPECT_TRUE(noti->isVisible());
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->getString(), GameManager::GetCharacterEffectName(7) + " +25%");
    tap(centre);
    EXPECT_FALSE(noti->isVisible());
    EXPECT_FALSE(text->isVisible());
    tap(centre);
    ASSERT_TRUE(noti->isVisible());

    ui->showBuffEffect(7);
    EXPECT_FALSE(noti->isVisible());
    EXPECT_FALSE(text->isVisible());
    // A second run reuses the same icon and starts its fade from nothing, so it must be fully
    // transparent until the next "in".
    EXPECT_EQ(shown->getOpacity(), 0);
}

TEST_F(LabBuffEffectTest, OtherEventsAndAMissingPanelAreIgnored) {
    // A name other than "in" and "go" has to be passed over, so no icon may appear.
    ui->onLabEffectEvent("null");
    EXPECT_EQ(icon(), nullptr);
    platform::Node* panel = ui->dungeonPanel;
    // Without a panel there is nowhere to put the icon or the name, so both the start and the
    // event must return early. The pointer is put back before icon() and TearDown, which use it.
    ui->dungeonPanel = nullptr;
    ui->showBuffEffect(7);
    ui->onLabEffectEvent("in");
    ui->dungeonPanel = panel;
    EXPECT_EQ(icon(), nullptr);
}

}  // namespace


