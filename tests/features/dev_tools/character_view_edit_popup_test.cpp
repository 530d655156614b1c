/*
 * Tests the settings popup that edits the character viewer's two actors. Opening it loads both
 * actors into boxes and switches, and its OK button checks the input, spawns my side first and the
 * enemy side second, and writes the typed values to the table records they stand on. Index 0 of
 * the paired controls is my side and index 1 the enemy. A successful OK replaces the actors and
 * removes the popup, so the tests fetch the actors again afterwards and call openSettings for a
 * new popup.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/e_character_effect.h"
#include "battle/effect_skill.h"
#include "data/characters/info_unit.h"
#include "dev_tools_fixture.h"
#include "features/dev_tools/character_view_edit_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "support/sound_probe.h"
#include "ui/text_button.h"

namespace {

using dev_tools_test::DevToolsTest;

// The settings popup opened by the viewer's settings button over the viewer's default pair.
class CharacterViewEditPopupTest : public DevToolsTest {
protected:
    // The viewer has to be shown first, because that spawns the two actors the settings are loaded
    // from.
    void SetUp() override {
        DevToolsTest::SetUp();
        viewer->showPopup();
        ASSERT_NE(viewer->getMyCharacter(), nullptr);
        openSettings();
    }
    // Taps the viewer's button and looks through the popup list for the visible settings popup.
    // The pointer is cleared beforehand, so a popup from an earlier opening cannot pass for the
    // new one.
    void openSettings() {
        tap(button("common_910"));
        settings = nullptr;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList)
            if (auto* made = dynamic_cast<CharacterViewEditPopup*>(popup); made != nullptr && made->isVisible()) settings = made;
        ASSERT_NE(settings, nullptr);
        // Held past its removal, so that the cases can see it gone.
        kept = platform::RefPtr<CharacterViewEditPopup>(settings);
    }
    static std::string textOf(const platform::EditBox* box) { return box->getText(); }
    void ok() { tap(settings->okButton); }

    CharacterViewEditPopup* settings = nullptr;
    platform::RefPtr<CharacterViewEditPopup> kept;
};

TEST_F(CharacterViewEditPopupTest, ShowLoadsBothActorsAndSelectsTheirPlace) {
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(textOf(settings->levelBox[side]), "100");
        EXPECT_EQ(textOf(settings->evolutionBox[side]), "10");
        EXPECT_EQ(textOf(settings->reinforceBox[side]), "10");
        for (const TextButton* toggle : settings->debuffToggles[side]) EXPECT_EQ(toggle->getTag(), 0);
    }
    // My side shows the resource index, the enemy side the character id.
    EXPECT_EQ(textOf(settings->idBox[0]), "101");
    EXPECT_EQ(textOf(settings->idBox[1]), "1101");
    // The three places exclude one another, and the one selected is where my actor stands.
    EXPECT_EQ(settings->placeToggles[0]->getTag(), 1);
    EXPECT_EQ(settings->placeToggles[1]->getTag(), 0);
    EXPECT_EQ(settings->placeToggles[2]->getTag(), 0);
    EXPECT_EQ(settings->bossToggle->getTag(), 0) << "a monster actor";
    EXPECT_EQ(settings->summaryLabels[0]->getString(), "Hero101 Lv100 E10 R10 [][][][]");
    EXPECT_EQ(settings->summaryLabels[1]->getString(), "Monster1101 Lv100 E10 R10 [][][][]");

    // The brackets follow the order of the switches: 206 fills the first and 205 the last,
    // whichever is tapped first.
    tap(find(settings, "enemy_debuff206"));
    tap(find(settings, "enemy_debuff205"));
    EXPECT_EQ(settings->summaryLabels[1]->getString(), "Monster1101 Lv100 E10 R10 [common_925][][][common_1506]");
    tap(find(settings, "close"));
    EXPECT_EQ(settings->getParent(), nullptr) << "removed when hidden";

    // A boss actor opens with the switch on.
    tapListButton(viewer->getEnemyList(), 100);
    openSettings();
    EXPECT_EQ(settings->bossToggle->getTag(), 1);
    EXPECT_EQ(textOf(settings->idBox[1]), std::to_string(kBoss));
    EXPECT_EQ(settings->summaryLabels[1]->getString(), "Boss5001 Lv100 E10 R10 [][][][]");
}

// Tapped, or pressed by the popup itself as it builds and loads, a switch sounds as it flips.
TEST_F(CharacterViewEditPopupTest, EachSwitchPlaysTheButtonSoundAsItFlips) {
    // The cases share one popup and run in order, so a later one builds on an earlier one. The
    // boss switch is tapped to 1 and then pressed back to 0, and place 0 can go to 1 because
    // tapping place 2 had turned it off.
    CharacterViewEditPopup* popup = settings;
    const struct {
        const char* name;
        TextButton* toggle;
        std::function<void()> press;
        int after;
    } cases[] = {
        {"debuff tapped", settings->debuffToggles[1][2], [&] { tap(popup->debuffToggles[1][2]); }, 1},
        {"boss tapped", settings->bossToggle, [&] { tap(popup->bossToggle); }, 1},
        {"place tapped", settings->placeToggles[2], [&] { tap(popup->placeToggles[2]); }, 1},
        {"debuff pressed", settings->debuffToggles[0][1], [&] { popup->onClick_Debuff(popup->debuffToggles[0][1]); }, 1},
        {"boss pressed", settings->bossToggle, [&] { popup->onClick_Boss(popup->bossToggle); }, 0},
        {"place pressed", settings->placeToggles[0], [&] { popup->onClick_Place(popup->placeToggles[0]); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // playsSound runs the press itself, so the tag read on the next line is the one after the
        // flip.
        EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", c.press));
        EXPECT_EQ(c.toggle->getTag(), c.after);
    }
}

TEST_F(CharacterViewEditPopupTest, AFailedCheckToastsAndKeepsWhatWasApplied) {
    // These pointers are kept to show that a refused OK spawns nothing, as a spawn would put
    // another actor in their place.
    Character* mine = viewer->getMyCharacter();
    Character* enemy = viewer->getEnemyCharacter();
    struct Case {
        const char* name;
        int side;
        int row;  // 0 level, 1 evolution, 2 reinforce, 3 id
        const char* text;
        const char* toast;
    };
    const Case cases[] = {
        {"an emptied level", 0, 0, "", "common_954"},
        {"a non-numeric evolution", 0, 1, "x5", "common_957"},
        {"a reinforce of 0", 0, 2, "0", "common_951"},
        {"no hero", 0, 3, "999", "common_1109"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the boxes must match the row numbers given in Case.
        platform::EditBox* boxes[] = {settings->levelBox[c.side], settings->evolutionBox[c.side],
                                      settings->reinforceBox[c.side], settings->idBox[c.side]};
        // The old text is put back after each case, so that exactly one box is wrong at a time and
        // the toast belongs to it.
        const std::string before = boxes[c.row]->getText();
        boxes[c.row]->setText(c.text);
        ok();
        EXPECT_EQ(shownToast(), c.toast);
        EXPECT_EQ(viewer->getMyCharacter(), mine);
        EXPECT_EQ(viewer->getEnemyCharacter(), enemy);
        EXPECT_TRUE(settings->isVisible());
        boxes[c.row]->setText(before);
        // Hidden so that the next case reads its own toast.
        PopupManager::getInstance()->hideToastPopup();
    }
    // My side applies, then the enemy's missing record stops the rest.
    settings->idBox[1]->setText("4242");
    ok();
    // The code tells the side: a missing hero gives common_1109 and a missing monster common_1112.
    // Nothing is rolled back, so the viewer is left with a new hero beside the old enemy.
    EXPECT_EQ(shownToast(), "common_1112");
    EXPECT_NE(viewer->getMyCharacter(), mine) << "my side's new actor stays";
    EXPECT_EQ(viewer->getEnemyCharacter(), enemy);
    EXPECT_TRUE(settings->isVisible());
}

TEST_F(CharacterViewEditPopupTest, OkSpawnsBothAtTheChosenPlaceThenWritesTheTypedValues) {
    // Place 1 is the arena. Selecting it must also switch place 0 off.
    tap(settings->placeToggles[1]);
    EXPECT_EQ(settings->placeToggles[0]->getTag(), 0);
    EXPECT_EQ(settings->placeToggles[1]->getTag(), 1);
    settings->levelBox[0]->setText("37");
    settings->evolutionBox[0]->setText("4");
    settings->reinforceBox[0]->setText("2");
    settings->idBox[1]->setText("1102");
    settings->levelBox[1]->setText("55");
    ok();
    // Fetched after OK, since both actors have been replaced.
    Character* mine = viewer->getMyCharacter();
    Character* enemy = viewer->getEnemyCharacter();
    EXPECT_EQ(mine->getPlace(), CharacterNode::PLACE_ARENA);
    EXPECT_EQ(enemy->getPlace(), CharacterNode::PLACE_ARENA);
    EXPECT_EQ(enemy->getInfo()->getIdx(), 1102);
    EXPECT_EQ(viewer->getStageBackground()->getFileName(), "res/bg/bg_arena.png");
    // The table's record the actor stands on takes the typed values.
    const InfoUnit* table = characters().GetCharacterInfo(101);
    // Compared by address: the actor uses the table's record and no copy, so the typed values show
    // through either pointer and stay for later spawns.
    EXPECT_EQ(mine->getInfo(), table);
    EXPECT_EQ(table->getLevel(), 37);
    EXPECT_EQ(table->getEvolution(), 4);
    EXPECT_EQ(table->getReinforce(), 2);
    EXPECT_EQ(enemy->getInfo(), characters().GetMonsterInfo(1102));
    EXPECT_EQ(characters().GetMonsterInfo(1102)->getLevel(), 55);
    EXPECT_EQ(settings->getParent(), nullptr) << "closed after both sides applied";

    // The third place is the dungeon, with its sheet's frame.
    openSettings();
    EXPECT_EQ(settings->placeToggles[1]->getTag(), 1) << "my actor's place is selected";
    tap(settings->placeToggles[2]);
    ok();
    // The dungeon backdrop is a frame of a sprite sheet and is checked by its frame name, while
    // the arena's is a picture of its own, checked by file name.
    EXPECT_EQ(viewer->getMyCharacter()->getPlace(), CharacterNode::PLACE_DUNGEON);
    EXPECT_EQ(viewer->getStageBackground()->getSpriteFrameName(), "bg_dungeon_1.png");
}

TEST_F(CharacterViewEditPopupTest, OnlyTheEnemysFirstDebuffGivesItEffect206FromMyActor) {
    tap(find(settings, "enemy_debuff206"));
    ok();
    Character* mine = viewer->getMyCharacter();
    Character* enemy = viewer->getEnemyCharacter();
    // The lookup names the caster as well as the effect, so the enemy's debuff must come from my
    // new actor and not from the one OK has just replaced.
    const EffectSkill* stun = enemy->findEffectDebuffSkill(mine, EFFECT_STUN);
    ASSERT_NE(stun, nullptr);
    EXPECT_FLOAT_EQ(stun->time, 99999.0f);
    EXPECT_EQ(stun->caster.get(), mine);
    // The other three kinds must be missing on the enemy and all four on my side, which shows that
    // one switch reaches one effect on one actor.
    for (int kind : {EFFECT_BLEEDING, EFFECT_FETTER, EFFECT_FROZEN}) EXPECT_FALSE(enemy->isEffectSkill(kind)) << kind;
    for (int kind : {EFFECT_STUN, EFFECT_BLEEDING, EFFECT_FETTER, EFFECT_FROZEN}) EXPECT_FALSE(mine->isEffectSkill(kind)) << kind;
}

// Every switch of my side on: the debuffs reach my actor in the order 206, 207, 205, 208, not in
// the switches' order on the screen, from the enemy actor standing when my side is applied (the
// enemy side is respawned after it).
TEST_F(CharacterViewEditPopupTest, MyDebuffsComeFromTheEnemyActorInTheirOwnOrder) {
    for (TextButton* toggle : settings->debuffToggles[0]) tap(toggle);
    // The reference keeps the old enemy alive through OK. Without it the actor could be freed and
    // its address reused, and comparing the pointers would prove nothing.
    const platform::RefPtr<Character> enemyBefore(viewer->getEnemyCharacter());
    ok();
    Character* mine = viewer->getMyCharacter();
    EXPECT_NE(viewer->getEnemyCharacter(), enemyBefore.get());
    std::vector<int> kinds;
    // Called without arguments, the lookup gives all the debuffs, and their order in it is the
    // order in which they were applied.
    for (const EffectSkill* effect : mine->findEffectDebuffSkill()) {
        kinds.push_back(effect->effect);
        EXPECT_EQ(effect->caster.get(), enemyBefore.get()) << effect->effect;
    }
    EXPECT_EQ(kinds, (std::vector<int>{EFFECT_STUN, EFFECT_FETTER, EFFECT_BLEEDING, EFFECT_FROZEN}));
}

TEST_F(CharacterViewEditPopupTest, TypingTheLegendIdSpawnsTheLegendFormWhileTheSummaryShowsNull) {
    // The handler is called by hand after setText, as it would be when typing ends. The summary
    // finds no name for 201, yet OK accepts the same id and spawns hero 101's legend form.
    settings->idBox[0]->setText("201");
    settings->editBoxReturn(settings->idBox[0]);
    EXPECT_EQ(settings->summaryLabels[0]->getString(), "NULL Lv100 E10 R10 [][][][]");
    ok();
    EXPECT_EQ(viewer->getMyCharacter()->getInfo()->getNameKey(), "legend_name_101");
}

}  // namespace
