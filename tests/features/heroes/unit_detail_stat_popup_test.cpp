/*
 * Exercises the popup that lists a unit's detailed numbers, reading results back from its labels,
 * panels and buttons. The fixture's open() makes a popup for a record and adds it to the game
 * scene's UI, and the tests then call its handlers directly or send real touches through tap, down
 * and up. Showing the same popup again after changing the record is how a test refreshes it.
 * Several tests also set state outside the popup, such as the text table, the window's guild-arena
 * flag or the player's decks, and this has to be in place before the step that reads it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "battle/character.h"
#include "data/records/info_equip.h"
#include "features/dev_tools/character_view_popup.h"
#include "features/heroes/hero_popups.h"
#include "platform/core/ref_ptr.h"
#include "support/popup_texts.h"
#include "unit_popup_fixture.h"

namespace {

// The detail popup opened on the HUD for a hero of the player, with readable formats.
class UnitDetailStatPopupTest : public UnitPopupTest {
protected:
    // The base set-up has to come first, because the texts and images are added on top of what it
    // prepares. With these formats a label can be compared as plain text: level 3 reads "Against
    // level 3".
    void SetUp() override {
        UnitPopupTest::SetUp();
        Language::SetTextTable(0, {{"common_132", "Against level %d"}, {"common_1033", "Forest"}});
        for (const char* image : {"res/ui/common/small_popup/common_spopup_bg_2.png", "res/ui/common/common_btn_map.png",
                                  "res/ui/common/common_arrow_7.png", "res/ui/common/common_toast_popup_2.png"}) {
            resources.writePng(image, 40, 40);
        }
    }
    // EXPECT is used because GoogleTest's ASSERT macros need a function that returns void, and
    // this one returns the popup. A null popup is therefore reported but does not stop the test
    // here.
    UnitDetailStatPopup* open(InfoUnit* hero) {
        UnitDetailStatPopup* popup = UnitDetailStatPopup::create(hero, nullptr, nullptr);
        EXPECT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
};

TEST_F(UnitDetailStatPopupTest, TheArrowsMoveTheReferenceLevelBetweenOneAndTheTopOfTheRange) {
    InfoUnit* hero = addHero(7);
    hero->setLevel(3);
    UnitDetailStatPopup* popup = open(hero);
    EXPECT_EQ(popup->getReferenceLevelLabel()->getString(), "Against level 3");
    // Starting from 3, the presses give 2, then 1, and the third has nowhere lower to go.
    for (int i = 0; i < 3; ++i) popup->onClick_LevelDown(nullptr);
    EXPECT_EQ(popup->getReferenceLevelLabel()->getString(), "Against level 1") << "the left arrow stops at 1";
    popup->onClick_LevelUp(nullptr);
    EXPECT_EQ(popup->getReferenceLevelLabel()->getString(), "Against level 2");

    // Adding one to INT_MAX would overflow a signed int, so this is the top of the range. The
    // popup has to be shown again to take the hero's new level as its reference before the arrow
    // is pressed.
    hero->setLevel(INT_MAX);
    popup->showPopup(hero);
    popup->onClick_LevelUp(nullptr);
    EXPECT_EQ(popup->getReferenceLevel(), INT_MAX) << "the right arrow never wraps to a negative level";
}

TEST_F(UnitDetailStatPopupTest, GrowthRowsCapTheReinforceAtTenAndTheNameFollowsTheTribe) {
    InfoUnit* hero = addHero(7);
    // Evolution 12 lies past ten on purpose: a denominator that simply followed the evolution
    // would read "8/12" instead of "8/10".
    hero->setEvolution(12);
    hero->setReinforce(8);
    hero->setTribe(1);
    UnitDetailStatPopup* popup = open(hero);
    EXPECT_EQ(popup->getReinforceValueLabel()->getString(), "8/10");
    // Heights are measured upwards from the bottom edge, so the content height is the y of the top
    // edge and the offsets below count down from it.
    const float top = popup->getBackground()->getContentSize().height;
    EXPECT_EQ(popup->getTribeLabel()->getString(), "Forest");
    EXPECT_FLOAT_EQ(popup->getUnitNameLabel()->getPositionY(), top - 120);

    // Tribe 0 has no name to show. The empty label frees its place and the unit's name moves up by
    // 30, from 120 to 90 below the top.
    hero->setTribe(0);
    popup->showPopup(hero);
    EXPECT_EQ(popup->getTribeLabel()->getString(), "");
    EXPECT_FLOAT_EQ(popup->getUnitNameLabel()->getPositionY(), top - 90);
}

TEST_F(UnitDetailStatPopupTest, AbilityValuesAndSharesUseTheirRowsFormats) {
    struct Case {
        int ability;
        float value;
        bool bonus;
        const char* shown;
    };
    // Abilities 4, 9 and 12 are fractions shown as percentages with two decimals, 5 is a plain
    // number with two decimals, and 0 and 3 are rounded to whole numbers. A bonus uses the same
    // number format inside "(+...)". The difference 0.125f - 0.1f is not exactly 0.025 in binary,
    // so that case also checks that rounding hides the error and gives 2.50%.
    const Case cases[] = {
        {4, 0.125f, false, "12.50%"}, {4, 0.125f - 0.1f, true, "(+2.50%)"}, {9, 0.5f, false, "50.00%"},
        {12, 0.01f, true, "(+1.00%)"}, {5, 1.256f, false, "1.26"},         {5, 0.5f, true, "(+0.50)"},
        {0, 1234.4f, false, "1234"},   {3, 12.0f, true, "(+12)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        EXPECT_EQ(UnitDetailStatPopup::formatAbility(c.ability, c.value, c.bonus), c.shown);
    }
}

TEST_F(UnitDetailStatPopupTest, EveryShownAbilityHasAValueAndANonNegativeShareBesideIt) {
    InfoUnit* hero = addHero(7);
    UnitDetailStatPopup* popup = open(hero);
    // The rows are walked by count, so a row added to kAbilities is checked here without changing
    // the test.
    for (int row = 0; row < UnitDetailStatPopup::kAbilities; ++row) {
        SCOPED_TRACE(row);
        ZubNode::ZubLabel* value = popup->getAbilityValueLabel(row);
        ZubNode::ZubLabel* bonus = popup->getAbilityBonusLabel(row);
        EXPECT_FALSE(value->getString().empty());
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // "starts with" check. A negative share, or one without brackets, would fail it.
        EXPECT_EQ(bonus->getString().rfind("(+", 0), 0u) << bonus->getString();
        EXPECT_FLOAT_EQ(bonus->getPositionY(), value->getPositionY());
        EXPECT_GT(bonus->getPositionX(), value->getPositionX());
    }
    // This label belongs to a separate set from the ability shares checked in the loop.
    EXPECT_EQ(popup->getStatBonusLabel(0)->getString(), "(+0)") << "no equipment, no artifact";
}

// What worn pieces add is in the value and, alone, in the share beside it: the weapon's main value
// on ability 0, the armour's on ability 2.
TEST_F(UnitDetailStatPopupTest, WornPiecesAddTheirMainValuesToTheValueAndShowThemAsTheShare) {
    InfoUnit* hero = addHero(7);
    UnitDetailStatPopup* bare = open(hero);
    // Rows 0 and 2 show abilities 0 and 2.
    const std::string bareAttack = bare->getAbilityValueLabel(0)->getString();
    const std::string bareDefence = bare->getAbilityValueLabel(2)->getString();
    // Both texts were copied into strings, so the first popup can be closed before the second one
    // is opened for the same hero.
    bare->hidePopup();
    // Holds a reference to each piece for the whole test. The one that came with new is given up
    // right after the piece joins the vector, so the vector's own reference keeps it alive.
    std::vector<platform::RefPtr<InfoEquip>> pieces;
    for (auto [slot, mainValue] : {std::pair{1, 100.0f}, std::pair{2, 40.0f}}) {
        auto* piece = new InfoEquip();
        piece->setUniqueId(static_cast<std::uint32_t>(900 + slot));
        piece->setMainType(slot);
        piece->setSubType(slot == 1 ? 2 : 7);
        piece->setMainValueBase(mainValue);
        piece->setGrade(1);
        pieces.emplace_back(piece);
        piece->release();
        hero->setEquipment(slot, piece);
        // Stops here if the slot did not take the piece, because the sums below would then fail
        // without showing the cause.
        ASSERT_EQ(hero->getEquipment(slot), piece);
    }
    UnitDetailStatPopup* worn = open(hero);
    struct Case {
        int row;
        // Refers to the strings copied above, which outlive the cases.
        const std::string& bareValue;
        double added;
        const char* share;
    };
    for (const Case& c : {Case{0, bareAttack, 100.0, "(+100)"}, Case{2, bareDefence, 40.0, "(+40)"}}) {
        SCOPED_TRACE(c.row);
        // The labels are parsed back into numbers, so the test need not know the hero's own
        // values. A bare 250 with the 100 piece must read 350. The added amounts are whole, so
        // rounding to whole numbers cannot disturb the difference.
        EXPECT_DOUBLE_EQ(std::stod(worn->getAbilityValueLabel(c.row)->getString()), std::stod(c.bareValue) + c.added);
        EXPECT_EQ(worn->getAbilityBonusLabel(c.row)->getString(), c.share);
    }
    EXPECT_EQ(worn->getAbilityBonusLabel(1)->getString(), "(+0)") << "ability 1 takes the accessories only";
    // Empties the slots while the vector still holds the pieces, so the hero does not keep them
    // past the test.
    for (int slot : {1, 2}) hero->setEquipment(slot, nullptr);
}

TEST_F(UnitDetailStatPopupTest, ThePanelsOpenOnceAndCloseBeforeThePopup) {
    InfoUnit* hero = addHero(7);
    UnitDetailStatPopup* popup = open(hero);
    // The second close takes the popup off its parent, which may drop the last reference. This
    // extra one keeps the object valid for the getParent check after it, and the release at the
    // end balances it.
    popup->retain();
    popup->showDetailInfo(nullptr);
    platform::Scale9Sprite* first = popup->getDetailInfoView();
    ASSERT_NE(first, nullptr);
    popup->showDetailInfo(nullptr);
    EXPECT_EQ(popup->getDetailInfoView(), first) << "a second press adds no second panel";
    EXPECT_EQ(popup->getCvCButton(), nullptr) << "the guild-arena button only exists in guild-arena mode";

    popup->hidePopup();
    EXPECT_EQ(popup->getDetailInfoView(), nullptr);
    EXPECT_NE(popup->getParent(), nullptr) << "the first close takes the panel only";
    popup->hidePopup();
    EXPECT_EQ(popup->getParent(), nullptr) << "the second close removes the popup";
    popup->release();
}

TEST_F(UnitDetailStatPopupTest, ATouchOutsideAnOpenPanelClosesItAndOneInsideKeepsIt) {
    InfoUnit* hero = addHero(7);
    UnitDetailStatPopup* popup = open(hero);
    popup->showDetailInfo(nullptr);
    platform::Scale9Sprite* view = popup->getDetailInfoView();
    ASSERT_NE(view, nullptr);
    const platform::Size size = view->getContentSize();
    // Points are given in the panel's own coordinates, whose origin is its bottom left corner:
    // half the size is the centre, and a y of -60 lies 60 below the lower edge. Converting to
    // world space gives the positions that the touches use.
    const platform::Vec2 inside = view->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
    const platform::Vec2 outside = view->convertToWorldSpace(platform::Vec2(size.width / 2, -60));
    down(inside);
    up(inside);
    EXPECT_NE(popup->getDetailInfoView(), nullptr);
    down(outside);
    up(outside);
    EXPECT_EQ(popup->getDetailInfoView(), nullptr);
    EXPECT_NE(popup->getParent(), nullptr) << "closing the panel keeps the popup";
}

TEST_F(UnitDetailStatPopupTest, InGuildArenaModeItsButtonOpensOneNoteThatTheCloseButtonClosesFirst) {
    // The popup takes the mode when it is opened, so the flag is needed only around open(). It is
    // reset before the first ASSERT, so a failure there cannot leave the window in guild-arena
    // mode.
    window->setIsForCvC(true);
    InfoUnit* hero = addHero(7);
    UnitDetailStatPopup* popup = open(hero);
    window->setIsForCvC(false);
    ASSERT_NE(popup->getCvCButton(), nullptr);
    EXPECT_EQ(popup->getCvCButton()->getName(), "cvcOnlyBtn");
    popup->showCvCInfo(nullptr);
    platform::Scale9Sprite* note = popup->getCvCInfoView();
    ASSERT_NE(note, nullptr);
    popup->showCvCInfo(nullptr);
    EXPECT_EQ(popup->getCvCInfoView(), note);
    // A real tap on the close button, unlike a direct hidePopup call, also proves that the button
    // is wired to it. The first tap takes only the note, so the popup still has its parent.
    tap(popup->getCloseButton());
    EXPECT_EQ(popup->getCvCInfoView(), nullptr);
    EXPECT_NE(popup->getParent(), nullptr);
}

// The flag reads the player's real decks: the deck of the team type, the creature dungeon's five
// slots, never the monster park.
TEST_F(UnitDetailStatPopupTest, TheCreatureInDeckFlagReadsTheDeckOfTheTeamType) {
    // Four slots cover the deck indexes 1 to 3 used below.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 4);
    UserInfo& user = UserInfo::getInstance();
    user.clearDeckInfos();
    InfoMonster* shown = addCreature(12);
    addCreature(30);
    InfoUnit* hero = addHero(7);
    // Each pair is a team type and the index of the deck it uses, and the creature at the same
    // position in the next array goes into that deck.
    const std::pair<int, int> decks[] = {{1, 1}, {2, 2}, {14, 3}};
    const int creatures[] = {12, 30, 12};
    for (std::size_t i = 0; i < std::size(decks); ++i) {
        user.setContentDeckIdx(decks[i].first, decks[i].second);
        ASSERT_NE(user.getDeckInfoByIdx(decks[i].second), nullptr);
        user.getDeckInfoByIdx(decks[i].second)->setZuvuvor(creatures[i]);
    }
    user.setZuvuvorDungeonSlot(3, 12);
    UnitDetailStatPopup* popup = open(shown);
    struct Case {
        int slotType;
        bool inDeck;
    };
    // The shown creature is 12. Type 1 uses deck 1, which holds 12. Type 2 uses deck 2, which
    // holds 30. Type 14 gives false although its deck 3 does hold 12, so a plain deck lookup would
    // fail that case. Type 28 ignores the decks and finds 12 in dungeon slot 3.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{14, false}, Case{28, true}}) {
        SCOPED_TRACE(c.slotType);
        EXPECT_EQ(popup->creatureInDeck(c.slotType), c.inDeck);
    }
    // With 30 in the slot, no dungeon slot was given 12. The popup is not shown again, so the flag
    // must be read at the call and not remembered from opening.
    user.setZuvuvorDungeonSlot(3, 30);
    EXPECT_FALSE(popup->creatureInDeck(28));
    // A hero is never a creature in a deck.
    popup->showPopup(hero);
    EXPECT_FALSE(popup->creatureInDeck(1));
}

// Opened from the character viewer, the detail button computes for the viewer's fight: the
// actor showing the window's record acts and the other is the target, whose level is the reference.
TEST_F(UnitDetailStatPopupTest, FromTheCharacterViewerTheNumbersAreThoseOfItsFight) {
    CharacterViewPopup* viewer = CharacterViewPopup::shared();
    ASSERT_NE(viewer, nullptr);
    viewer->showPopup();
    InfoUnit* hero = addHero(7);
    auto* foe = new InfoUnit();
    foe->setIdx(8);
    ASSERT_TRUE(viewer->createMy(hero, CharacterNode::PLACE_FIELD));
    ASSERT_TRUE(viewer->createEy(foe, CharacterNode::PLACE_FIELD));
    static_cast<platform::Ref*>(foe)->release();
    // The records the viewer's actors stand on are what its info buttons show.
    auto* mine = dynamic_cast<InfoUnit*>(viewer->getMyCharacter()->getInfo());
    auto* theirs = dynamic_cast<InfoUnit*>(viewer->getEnemyCharacter()->getInfo());
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    // The levels go on the records obtained from the actors, not on hero and foe, since those are
    // the ones the window is given. Two different levels make it visible in the text whose level
    // was taken.
    mine->setLevel(3);
    theirs->setLevel(42);

    // The reference level as opened, then after a tap on the right arrow.
    const auto detailShown = [this] {
        window->onClick_UnitDetail(nullptr);
        UnitDetailStatPopup* detail = nullptr;
        // The list may hold more than one detail popup, so hidden ones are skipped and the last
        // visible one is kept.
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList)
            if (auto* made = dynamic_cast<UnitDetailStatPopup*>(popup); made != nullptr && made->isVisible()) detail = made;
        EXPECT_NE(detail, nullptr);
        // A lambda that returns a value cannot use ASSERT, so a missing popup gives two empty
        // strings, and the caller's comparison fails too instead of a null pointer being used.
        if (detail == nullptr) return std::pair<std::string, std::string>();
        const std::string opened = detail->getReferenceLevelLabel()->getString();
        tap(detail->getRightArrow());
        const std::string raised = detail->getReferenceLevelLabel()->getString();
        step(0.2f);  // the press effect ends before the next tap
        detail->hidePopup();
        return std::pair(opened, raised);
    };
    using Levels = std::pair<std::string, std::string>;
    window->showPopup(mine, 1, false, {mine});
    // The target is set anew after each showing that needs it. The last case leaves it out and
    // expects the hero to stand alone.
    window->setTestFieldTarget(true);
    // Facing a target, every redraw takes its level back: the arrows change nothing shown.
    EXPECT_EQ(detailShown(), Levels("Against level 42", "Against level 42"));
    // Any other record is the enemy actor's: my actor is then the target.
    window->showPopup(theirs, 1, false, {theirs});
    window->setTestFieldTarget(true);
    EXPECT_EQ(detailShown(), Levels("Against level 3", "Against level 3"));
    // Opened anywhere else, the hero stands alone.
    window->showPopup(mine, 1, false, {mine});
    EXPECT_EQ(detailShown(), Levels("Against level 3", "Against level 4"));
}

// The score's explanation differs for a creature; the tribe's line names its field area and the
// bonus that area gives, in percent.
TEST_F(UnitDetailStatPopupTest, TheScoreAlertAndTheTribeLineFollowTheRecord) {
    Language::SetTextTable(0, {{"common_994", "Note"}, {"common_2250", "Creature score"}, {"common_2251", "Hero score"},
                               {"common_229", "%s +%.1f%%"}, {"str_worldmap_beach", "Beach"},
                               {"str_worldmap_grassland", "Grassland"}});
    // The setting is a fraction: 0.15 becomes 15.0 in the line, and the doubled percent sign in
    // the format prints one.
    GameManager::SetSettingValue(E_SETTING::TRIBE_EFFECT_ABILITY, 0.15f);
    InfoUnit* hero = addHero(7);
    hero->setTribe(6);
    InfoMonster* creature = addCreature(12);
    creature->setTribe(1);
    struct Case {
        const char* name;
        InfoUnit* record;
        const char* alert;
        const char* tribeLine;
    };
    for (const Case& c : {Case{"hero", hero, "Note/Hero score", "Beach +15.0%"},
                          Case{"creature", creature, "Note/Creature score", "Grassland +15.0%"}}) {
        SCOPED_TRACE(c.name);
        UnitDetailStatPopup* popup = open(c.record);
        EXPECT_EQ(popup->getTribeAreaLabel()->getString(), c.tribeLine);
        tap(popup->getBackground()->getChildByName("battleScoreArea"));
        EXPECT_EQ(support::shownAlertText(), c.alert);
        // The alert goes first, then the popup, and the short step lets the press effect run out
        // before the next record is opened and tapped.
        PopupManager::getInstance()->hideAlertPopup();
        popup->hidePopup();
        step(0.2f);
    }
}

}  // namespace

TEST_F(UnitDetailStatPopupTest, EveryButtonSoundsItsTap) {
    window->setIsForCvC(true);
    InfoUnit* hero = addHero(7);
    // Level 3 leaves room in both directions, so either arrow has a level to move to.
    hero->setLevel(3);
    UnitDetailStatPopup* popup = open(hero);
    window->setIsForCvC(false);
    const std::vector<std::pair<const char*, platform::Node*>> buttons = {
        {"info", popup->getInfoButton()},
        {"guild arena", popup->getCvCButton()},
        {"left arrow", popup->getLeftArrow()},
        {"right arrow", popup->getRightArrow()},
        {"battle score", popup->getBackground()->getChildByName("battleScoreArea")},
    };
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        ASSERT_NE(button, nullptr);
        // The name is copied by an init capture because C++17 lambdas cannot capture a structured
        // binding directly.
        EXPECT_TRUE(soundsButton([button = button] { tap(button); }));
        // The info and guild-arena taps each open a panel, and hidePopup then closes only that.
        // Without the condition, it would close the popup itself after an arrow tap and leave the
        // remaining buttons without one.
        if (popup->getDetailInfoView() != nullptr || popup->getCvCInfoView() != nullptr) popup->hidePopup();
        PopupManager::getInstance()->hideAlertPopup();
        step(0.2f);  // the press effect ends before the next tap
    }
    // Tapped last because, with no panel open, it closes the popup that owns all the other
    // buttons.
    EXPECT_TRUE(soundsButton([popup] { tap(popup->getCloseButton()); }));
}
