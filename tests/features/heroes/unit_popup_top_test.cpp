/*
 * These tests show a hero or creature in the unit popup and read the widgets in its upper part:
 * score, backdrop, lineup mark, artifact, rating, equipment and legend buttons, and the figure.
 * The shared set-up puts hero 5 into a deck. A test then adds table rows, settings or server
 * replies, opens `window` through showPopup or showMiniPopup, and compares what is visible,
 * written or sent. Rows and replies go in before the step that reads them. Player data sits in the
 * UserInfo singleton, so several tests put back what they changed there. The last fixture adds an
 * unlocked legend form and drives the switch request through its possible endings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_generated.h"
#include "data/equipment/equipment_rows.h"
#include "features/event/legend_quest_popup.h"
#include "features/heroes/unit_illust_popup.h"
#include "hero_generated.h"
#include "hero_state_generated.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/unanswered_replies.h"
#include "ui/text_button.h"
#include "unit_popup_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The legend form of hero 5.
constexpr const char* kLegendFiveRow =
    "{\"id\": 5, \"rid\": 205, \"order\": 1, \"hidden_grade\": 6, \"is_release\": 1,"
    " \"name\": \"legend_name_5\", \"tribe\": 1, \"class\": 1, \"size\": 1, \"stat1\": 900, \"stat2\": 90,"
    " \"stat3\": 45, \"stat4\": 20, \"hit_count\": 1, \"attack_speed\": 1.2, \"attack_range\": 70.0,"
    " \"attack_splash_area\": 0, \"attack_splash_ratio\": 0, \"move_speed\": 115.0, \"manual_vision\": 300.0,"
    " \"m1\": 102, \"m2\": 103, \"m3\": 104, \"story\": \"legend_story_5\"}";

// Starts each test with hero 5 owned and placed in the deck that team type 1 shows, so a popup
// opened with team type 1 finds a lineup with one known member. Heroes added later by a test stay
// outside that lineup unless the test places them.
class UnitPopupTopTest : public UnitPopupTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so what it prepares is in place before addHero and the deck
        // calls below.
        UnitPopupTest::SetUp();
        hero = addHero(5);
        UserInfo& user = UserInfo::getInstance();
        // Team type 1 is pointed at deck index 0 before hero 5 is written into the deck that
        // getDeckInfo(1) returns.
        user.setContentDeckIdx(1, 0);
        user.getDeckInfo(1)->setUnit(1, 5);
    }

    // The floating difference labels now on the battle-score group.
    std::vector<ZubNode::ZubLabel*> floating() const {
        // The result is a snapshot of plain pointers to labels the node tree holds. Stepping time
        // can remove such a label, so the tests call this again after each step rather than keep a
        // result.
        std::vector<ZubNode::ZubLabel*> found;
        for (platform::Node* child : window->heroBattleScoreNode->getChildren()) {
            // The cast gives null for children that are not labels, and the permanent score label
            // is left out by address. Whatever label remains is a difference such as "+250".
            auto* label = dynamic_cast<ZubNode::ZubLabel*>(child);
            if (label != nullptr && label != window->heroBattleScoreLabel) found.push_back(label);
        }
        return found;
    }
    std::size_t powerReports() const {
        // Counts exact path matches over the requests recorded so far, so the number grows through
        // a test and is not reset between presses.
        std::size_t count = 0;
        for (const std::string& path : paths()) count += path == "/v2/user/hero/updateUserHeroBattlePower" ? 1 : 0;
        return count;
    }

    // Set in SetUp and used by the tests as the default unit. Nothing here deletes it.
    InfoUnit* hero = nullptr;
};

// Walks one hero through first showing, rise, no change and fall. Each difference is measured from
// the value shown before it, and each changed score adds one request while an unchanged redraw
// adds none.
TEST_F(UnitPopupTopTest, TheBattleScoreCountsToEachNewValueAndReportsTheLineupOnce) {
    // Only the first stat weighs, one point each.
    row("battle_power", "{\"type\": 1, \"class_type\": 1, \"skilllevel_value\": 0, \"stat1_value\": 1,"
                        " \"stat2_value\": 0, \"stat3_value\": 0, \"stat4_value\": 0, \"stat5_value\": 0,"
                        " \"stat6_value\": 0, \"stat7_value\": 0, \"stat8_value\": 0, \"stat9_value\": 0,"
                        " \"stat10_value\": 0, \"stat11_value\": 0, \"stat12_value\": 0, \"stat13_value\": 0,"
                        " \"stat14_value\": 0, \"stat15_value\": 0, \"stat16_value\": 0, \"stat17_value\": 0}");
    hero->setSlot(2);
    hero->setBaseStat(1, 1000);
    // With one point per unit of the first stat, 1000 x 1 gives 1000. Stopping here if the weights
    // are not in force keeps the later differences meaningful.
    ASSERT_EQ(hero->getBattleScore(), 1000u);
    // The reply is registered before the popup opens, so a report sent at any later point finds an
    // answer.
    answer("/v2/user/hero/updateUserHeroBattlePower",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    // The first showing has no earlier value to compare with: 1000 is written at once and nothing
    // floats.
    window->showPopup(hero, 1, false, {hero});
    EXPECT_EQ(window->heroBattleScoreLabel->getString(), "1000");
    EXPECT_TRUE(floating().empty());

    // 1250 - 1000 = 250, so the label carries an explicit plus sign, takes the colour for a rise,
    // and both effects become visible.
    hero->setBaseStat(1, 1250);
    window->redrawTopInfo(false);
    ASSERT_EQ(floating().size(), 1u);
    EXPECT_EQ(floating()[0]->getString(), "+250");
    EXPECT_EQ(floating()[0]->getColor(), platform::Color3B(55, 128, 15));
    EXPECT_TRUE(window->battlePowerEffect->isVisible());
    EXPECT_TRUE(window->battleUpEffect->isVisible());
    // The floating label is gone just after half a second, while the number has until about one
    // second (0.51 + 0.5) to arrive at 1250. The two times are checked apart because they end
    // separately.
    step(0.51f);
    EXPECT_TRUE(floating().empty());
    step(0.5f);
    EXPECT_EQ(window->heroBattleScoreLabel->getString(), "1250");
    // The request completes outside the stepped animation, so the test waits for the server to see
    // it instead of checking at once.
    ASSERT_TRUE(until([&] { return server.requestCount() == 1; }));

    // Redrawing with the same score must not float a "+0" or repeat the earlier difference.
    window->redrawTopInfo(false);
    EXPECT_TRUE(floating().empty());

    step(0.2f);
    // 1200 - 1250 = -50. A comparison with the first value, 1000, would give +200, so this also
    // proves that the last shown score is the base. A fall hides both effects again.
    hero->setBaseStat(1, 1200);
    window->redrawTopInfo(false);
    ASSERT_EQ(floating().size(), 1u);
    EXPECT_EQ(floating()[0]->getString(), "-50");
    EXPECT_EQ(floating()[0]->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_FALSE(window->battlePowerEffect->isVisible());
    EXPECT_FALSE(window->battleUpEffect->isVisible());
    ASSERT_TRUE(until([&] { return server.requestCount() == 2; }));
    // Together with the request total of 2, this shows that both requests were power reports and
    // that nothing else was sent.
    EXPECT_EQ(powerReports(), 2u);
}

// Opening the rating board first needs a star read. For each way that read can fail, the loading
// cover must go away and the board must stay closed.
TEST_F(UnitPopupTopTest, ARefusedOrDroppedStarReadForTheRatingBoardLowersTheCoverAndOpensNoBoard) {
    window->showPopup(hero, 1, false, {hero});
    // A complete star reply with a null list serves as the base from which unansweredReplies makes
    // its failing cases.
    const std::string stars = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroStarListDirect(fbb, nullptr); });
    for (const support::UnansweredReply& c : support::unansweredReplies(stars)) {
        // The count is taken before the press because the cover is also down at that moment.
        // Without `> sent` the wait could succeed before the request had even left.
        const std::size_t sent = server.requestCount();
        server.route("GET", "/v0/user/hero/readHeroStarAll", c.reply);
        window->onClick_ScoreButton(nullptr);
        EXPECT_TRUE(until([&] { return server.requestCount() > sent && !manager()->isLoadingPopup(); })) << c.outcome;
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup("UnitRatingPopup"), nullptr) << c.outcome;
    }
}

// Both textures must use nearest filtering and clamped edges, for heroes and creatures alike,
// though the two take their backdrops from different files.
TEST_F(UnitPopupTopTest, TheBackdropAndTheBattleScoreEmblemAreDrawnSharp) {
    // The pictures have to exist before showPopup, which loads the backdrop and gives it the
    // texture checked below.
    resources.writePng("res/ui/unit/unit_bg_0.png", 40, 40);
    resources.writePng("res/ui/unit/monster_bg_1.png", 40, 40);
    InfoMonster* creature = addCreature(3001);
    using Texture = platform::Texture2D;
    const Texture::TexParams sharp{Texture::Filter::NEAREST, Texture::Filter::NEAREST, Texture::Wrap::CLAMP_TO_EDGE,
                                   Texture::Wrap::CLAMP_TO_EDGE};
    struct Case {
        const char* what;
        InfoUnit* shown;
        const char* backdrop;
    };
    for (const Case& c : {Case{"a hero", hero, "res/ui/unit/unit_bg_0.png"},
                          Case{"a creature", creature, "res/ui/unit/monster_bg_1.png"}}) {
        SCOPED_TRACE(c.what);
        window->showPopup(c.shown, 1, false, std::vector<InfoUnit*>{c.shown});
        const Texture* backdrop = window->heroBackground->getTexture();
        // A missing texture ends the test here, before the pointer is used to read the path and
        // parameters.
        ASSERT_NE(backdrop, nullptr);
        // Only the end of the path is compared, so a resource root in front of it does not matter.
        EXPECT_TRUE(backdrop->getPath().ends_with(c.backdrop)) << backdrop->getPath();
        EXPECT_TRUE(backdrop->getTexParameters() == sharp);
        ASSERT_NE(window->heroBattleScoreIcon->getTexture(), nullptr);
        EXPECT_TRUE(window->heroBattleScoreIcon->getTexture()->getTexParameters() == sharp);
    }
}

// Membership depends on the team type passed to showPopup. Hero 5 is in the deck but not in the
// tribe tower, hero 6 the reverse, so reading the wrong lineup fails in both directions.
TEST_F(UnitPopupTopTest, TheInLineupMarkFollowsTheLineupBeingViewed) {
    InfoUnit* other = addHero(6);
    InfoMonster* creature = addCreature(3001);
    InfoMonster* spare = addCreature(3002);
    UserInfo& user = UserInfo::getInstance();
    // The creature enters the deck through its own setter, apart from the hero slots, and 3002
    // stays out as the counterexample.
    user.getDeckInfo(1)->setZuvuvor(3001);
    user.setTribeTowerSlot(6, 2);
    struct Case {
        const char* what;
        InfoUnit* shown;
        int teamType;
        bool guildArena;
        bool marked;
    };
    for (const Case& c : {Case{"a lineup member", hero, 1, false, true},
                          Case{"a hero outside the lineup", other, 1, false, false},
                          Case{"a member seen in a guild-arena lineup", hero, 1, true, false},
                          Case{"a tribe tower member", other, 30, false, true},
                          Case{"a lineup member outside the tribe tower", hero, 30, false, false},
                          Case{"the lineup's creature", creature, 1, false, true},
                          Case{"another creature", spare, 1, false, false}}) {
        SCOPED_TRACE(c.what);
        window->showPopup(c.shown, c.teamType, false, std::vector<InfoUnit*>{c.shown});
        // The mini form is opened over the full one with the guild-arena flag set. The mark that
        // the same hero has just earned under team type 1 must then disappear.
        if (c.guildArena) window->showMiniPopup(c.shown, true);
        EXPECT_EQ(window->inLineupMark->isVisible(), c.marked);
    }
    // Clears the tower slot in the shared UserInfo so that hero 6 is not still a member in a later
    // test. The checks above do not end the test on failure, so this line is still reached.
    user.setTribeTowerSlot(6, 0);
}

// Evolution selects the button's state through two settings, here 5 and 7. Below 5 the button is
// hidden, at 5 and 6 it reads "UNLOCK_OPEN", and from 7 it reads "OPEN".
TEST_F(UnitPopupTopTest, TheArtifactButtonFollowsTheEvolutionSettings) {
    GameManager::SetSettingValue(E_SETTING::CHARACTER_UNLOCK_UNIQUE_SLOT_OPEN, 5);
    GameManager::SetSettingValue(E_SETTING::CHARACTER_UNIQUE_SLOT_OPEN, 7);
    // Hero 7 has no artifact row, and the button still shows, under the name "NOT_EXIST". Being
    // hidden is therefore not the sign of a missing artifact.
    InfoUnit* plain = addHero(7);
    window->showPopup(plain, 1, false, {plain});
    EXPECT_TRUE(window->artifactButton->isVisible());
    EXPECT_EQ(window->artifactButton->getName(), "NOT_EXIST");

    row("character_artifact",
        "{\"character_idx\": 5, \"e_level\": 1, \"name\": \"artifact_name_5\", \"m_type1\": 3, \"m_type2\": 3,"
        " \"m_type3\": 1, \"m_type4\": 0, \"m_idx1\": 1, \"m_idx2\": 402, \"m_idx3\": 1, \"m_idx4\": 0,"
        " \"m_count1\": 10, \"m_count2\": 5, \"m_count3\": 10000, \"m_count4\": 0, \"stat1_value\": 100,"
        " \"stat2_value\": 10, \"stat3_value\": 5, \"stat4_value\": 0, \"unique_value1\": 10,"
        " \"unique_value2\": 0, \"unique_value3\": 0}");
    struct Case {
        int evolution;
        bool shown;
        const char* state;
    };
    // The cases sit on and beside both limits: 4 is just under the first, 5 is exactly on it, 6 is
    // just under the second and 7 is on it.
    for (const Case& c : {Case{4, false, ""}, Case{5, true, "UNLOCK_OPEN"}, Case{6, true, "UNLOCK_OPEN"},
                          Case{7, true, "OPEN"}}) {
        SCOPED_TRACE(c.evolution);
        hero->setEvolution(c.evolution);
        window->showPopup(hero, 1, false, {hero});
        EXPECT_EQ(window->artifactButton->isVisible(), c.shown);
        // The name is compared for a visible button only; the empty state in the hidden case is
        // never read.
        if (c.shown) {
            EXPECT_EQ(window->artifactButton->getName(), c.state);
        }
    }
    // Level 0 is dark and always invites an upgrade, affordable or not.
    EXPECT_EQ(window->artifactIcon->getColor(), platform::Color3B(44, 44, 44));
    EXPECT_TRUE(window->artifactAlarm->isVisible());
    // The full form is closed first, so the alarm's absence comes from opening the mini form and
    // not from the loop's last showing.
    window->hidePopup();
    window->showMiniPopup(hero, false);
    EXPECT_FALSE(window->artifactAlarm->isVisible());
}

// Hero 5 at artifact level 1; level 2 asks for 10 gold, 5 potions and 10000 pieces over all heroes.
TEST_F(UnitPopupTopTest, AnOpenArtifactCallsForItsNextLevelOnlyWhenEveryMaterialIsHeld) {
    GameManager::SetSettingValue(E_SETTING::CHARACTER_UNLOCK_UNIQUE_SLOT_OPEN, 5);
    GameManager::SetSettingValue(E_SETTING::CHARACTER_UNIQUE_SLOT_OPEN, 7);
    // The table holds a row for level 2, so a hero at level 1 has a next level to pay for, and one
    // at level 2 finds no further row.
    row("character_artifact",
        "{\"character_idx\": 5, \"e_level\": 2, \"name\": \"artifact_name_5\", \"m_type1\": 3, \"m_type2\": 3,"
        " \"m_type3\": 1, \"m_type4\": 0, \"m_idx1\": 1, \"m_idx2\": 30201, \"m_idx3\": 1, \"m_idx4\": 0,"
        " \"m_count1\": 10, \"m_count2\": 5, \"m_count3\": 10000, \"m_count4\": 0, \"stat1_value\": 100,"
        " \"stat2_value\": 10, \"stat3_value\": 5, \"stat4_value\": 0, \"unique_value1\": 10,"
        " \"unique_value2\": 0, \"unique_value3\": 0}");
    InfoUnit* other = addHero(6);
    hero->setEvolution(7);
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        const char* what;
        int artifactLevel;
        std::uint32_t gold;
        std::uint32_t items;
        int otherPieces;
        bool alarm;
    };
    // Each failing case changes one thing from the first. Pieces are summed over heroes: 6000 +
    // 4000 meets the 10000 asked for, while 6000 + 3999 = 9999 misses it by one.
    for (const Case& c : {Case{"everything held, pieces of two heroes", 1, 10, 5, 4000, true},
                          Case{"a gold short", 1, 9, 5, 4000, false},
                          Case{"an item short", 1, 10, 4, 4000, false},
                          Case{"a piece short", 1, 10, 5, 3999, false},
                          Case{"no next level", 2, 10, 5, 4000, false}}) {
        SCOPED_TRACE(c.what);
        hero->setArtifactLevel(c.artifactLevel);
        hero->setPiece(6000, false);
        other->setPiece(c.otherPieces, false);
        user.setGoods(static_cast<int>(E_GOODS::GOLD), c.gold);
        holdPotions(c.items);
        window->showPopup(hero, 1, false, {hero});
        EXPECT_EQ(window->artifactButton->getName(), "OPEN");
        // From level 1 on the icon is drawn in full colour, whether or not the alarm is shown.
        EXPECT_EQ(window->artifactIcon->getColor(), platform::Color3B::WHITE);
        EXPECT_EQ(window->artifactAlarm->isVisible(), c.alarm);
    }
    // The potions live in the shared UserInfo, so the count goes back to zero for later tests.
    user.setItem(kPotion, 0);
}

// A threshold belongs to the higher flag: 1.9 stays on the first picture, while exactly 2.0 and
// 3.0 already take the next. 4.5 lies past the last threshold, 4. The label keeps one decimal, so
// 2 reads "2.0".
TEST_F(UnitPopupTopTest, TheRatingFlagTakesTheNextPictureAtEachThreshold) {
    GameManager::SetSettingValue(E_SETTING::GPA_GREEN, 2);
    GameManager::SetSettingValue(E_SETTING::GPA_BLUE, 3);
    GameManager::SetSettingValue(E_SETTING::GPA_PURPLE, 4);
    struct Case {
        float average;
        const char* text;
        const char* flag;
    };
    for (const Case& c : {Case{1.9f, "1.9", "flag_01"}, Case{2.0f, "2.0", "flag_02"}, Case{3.0f, "3.0", "flag_03"},
                          Case{4.5f, "4.5", "flag_04"}}) {
        SCOPED_TRACE(c.text);
        hero->setGradePoint(c.average);
        window->showPopup(hero, 1, false, {hero});
        EXPECT_EQ(window->gradePointLabel->getString(), c.text);
        EXPECT_TRUE(imageOf(window->gradeFlagButton).ends_with(std::string("res/ui/unit/unit_icon_") + c.flag + ".png"))
            << imageOf(window->gradeFlagButton);
    }
}

// Hero 5 stands in the main deck with nothing worn: a free weapon its class may wear is better.
TEST_F(UnitPopupTopTest, TheEquipmentTabAndItsAutoButtonCallWhileABetterPieceIsFree) {
    row("equipment", equipment_rows::piece(1001, 1, 1, 1));
    UserInfo& user = UserInfo::getInstance();
    // The piece leaves the player's store however the case ends.
    struct Drop {
        // A destructor also runs when a failed ASSERT leaves the test early. After a full loop the
        // piece is already gone, so this then repeats a removal.
        ~Drop() { UserInfo::getInstance().subEquip(700); }
    } drop;
    // The order matters: the first pass adds piece 700 and the second takes it away again, so the
    // alarms are seen both to appear and to clear.
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "a free weapon" : "nothing free");
        if (free) {
            UserInfo::OwnedPiece weapon;
            weapon.equipIdx = 1001;
            weapon.uniqueId = 700;
            user.addEquip(weapon);
        } else {
            user.subEquip(700);
        }
        // Showing the popup again makes the tab and the auto button take up the changed store.
        window->showPopup(hero, 1, false, {hero});
        EXPECT_EQ(hero->isHigherEquipExist(), free);
        ZubNode::ZubButtonItem* equipmentTab = window->tabButtons[UnitPopup::TAB_EQUIPMENT];
        ASSERT_NE(equipmentTab->icon2, nullptr);
        EXPECT_EQ(equipmentTab->icon2->isVisible(), free);
        ASSERT_NE(window->getEquipmentAutoButton(), nullptr);
        EXPECT_EQ(window->getEquipmentAutoButton()->isAlarm(), free);
    }
}

// Hero 5 has a legend record, hero 6 none, hero 8 an unlocked legend form.
TEST_F(UnitPopupTopTest, TheLegendButtonShowsWhetherTheLegendFormIsOpen) {
    // Both button pictures are written so that either state has a file to load and its path can be
    // compared.
    for (const char* image : {"res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png"}) {
        resources.writePng(image, 120, 60);
    }
    row("legend_character", kLegendFiveRow);
    InfoUnit* plain = addHero(6);
    InfoUnit* unlocked = addHero(8);
    unlocked->setLegendUnlocked(true);
    struct Case {
        const char* what;
        InfoUnit* shown;
        bool mini;
        bool visible;
        const char* image;
    };
    for (const Case& c : {Case{"no legend record", plain, false, false, ""},
                          Case{"a locked legend form", hero, false, true, "res/ui/common/common_btn_1_off.png"},
                          Case{"an unlocked legend form", unlocked, false, true, "res/ui/common/common_btn_1.png"},
                          Case{"the mini form", unlocked, true, false, ""}}) {
        SCOPED_TRACE(c.what);
        // Closing before each case keeps the full and the mini form from inheriting what the other
        // one left visible.
        window->hidePopup();
        if (c.mini) {
            window->showMiniPopup(c.shown, false);
        } else {
            window->showPopup(c.shown, 1, false, {c.shown});
        }
        EXPECT_EQ(window->legendButton->isVisible(), c.visible);
        if (c.visible) {
            EXPECT_TRUE(imageOf(window->legendButton).ends_with(c.image)) << imageOf(window->legendButton);
        }
    }
}

// Hero 5 has an illustration file, hero 6 none; a creature's figure carries its rarity instead.
TEST_F(UnitPopupTopTest, TheFigureOpensTheIllustrationsOnlyWhenThereAreAny) {
    // The picture is found through the rid: rid 5 leads to u5_illust.png, and hero 6 gets rid 6,
    // for which no file is written.
    hero->setRid(5);
    resources.writePng("res/icon/character/illustration/u5_illust.png", 100, 200);
    InfoUnit* bare = addHero(6);
    bare->setRid(6);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Does nothing if no view is open, so it can follow both cases. Without it, a view opened by
    // the figure would still be there and satisfy the button's check.
    const auto closeView = [hud] {
        if (PopupBase* view = hud->getPopup(UnitIllustPopup::kName)) view->hidePopup();
    };
    struct Case {
        const char* what;
        InfoUnit* shown;
        bool opens;
    };
    for (const Case& c : {Case{"with an illustration", hero, true}, Case{"without one", bare, false}}) {
        SCOPED_TRACE(c.what);
        window->showPopup(c.shown, 1, false, {c.shown});
        platform::Node* figure = window->heroStage->getChildByTag(-45);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(window->heroStage->getChildByName("rarityIcon"), nullptr);
        // Without pictures the figure keeps quiet: no sound, no message.
        const bool sounded = soundsButton([&] { tap(figure); });
        // Sound is checked for the silent case alone; nothing is claimed about the tap that opens
        // the view.
        if (!c.opens) {
            EXPECT_FALSE(sounded);
        }
        EXPECT_EQ(hud->getPopup(UnitIllustPopup::kName) != nullptr, c.opens);
        EXPECT_EQ(shownToast(), "");
        closeView();
        tap(window->illustButton);
        EXPECT_EQ(hud->getPopup(UnitIllustPopup::kName) != nullptr, c.opens);
        EXPECT_EQ(shownToast(), c.opens ? "" : Language::Lang("common_1987"));
        closeView();
    }
    InfoMonster* creature = addCreature(3001);
    window->showPopup(creature, 1, false, std::vector<InfoUnit*>{creature});
    EXPECT_NE(window->heroStage->getChildByName("rarityIcon"), nullptr);
    EXPECT_EQ(window->heroStage->getChildByTag(-45), nullptr);
}

// A legend form not yet unlocked: content lock 27 opens at account level 5. Hero 5 has a legend
// record, hero 6 none.
TEST_F(UnitPopupTopTest, ALockedLegendFormLeadsToItsQuestsOnceTheirContentIsOpen) {
    row("legend_character", kLegendFiveRow);
    lockRow(27, 5);
    InfoUnit* plain = addHero(6);
    UserInfo& user = UserInfo::getInstance();
    // Remembered because the cases overwrite the level in the shared UserInfo; it is restored
    // after the loop.
    const int accountLevel = user.getAccountLevel();
    GameSceneUI* hud = GameSceneUI::getInstance();
    struct Case {
        const char* what;
        InfoUnit* shown;
        int accountLevel;
        bool mini;
        const char* toast;
        bool quests;
    };
    // At level 1 the lock answers "Level 5", at level 5 the quests open. Hero 6 at the same level
    // gets "No legend", and the mini form gives neither toast nor quests.
    for (const Case& c : {Case{"the content closed", hero, 1, false, "Level 5", false},
                          Case{"the content open", hero, 5, false, "", true},
                          Case{"no legend record", plain, 5, false, "No legend", false},
                          Case{"the mini form", hero, 5, true, "", false}}) {
        SCOPED_TRACE(c.what);
        user.setAccountLevel(c.accountLevel);
        window->hidePopup();
        if (c.mini) {
            window->showMiniPopup(c.shown, false);
        } else {
            window->showPopup(c.shown, 1, false, {c.shown});
        }
        // The handler is called directly, so it is also tried in forms where the button itself
        // cannot be pressed.
        window->onClick_Legend(nullptr);
        EXPECT_EQ(shownToast(), c.toast);
        // The quest list joins the HUD at once and shows itself when its own read answers.
        PopupBase* quests = hud->getPopup(LegendQuestPopup::kName);
        EXPECT_EQ(quests != nullptr, c.quests);
        // The popup and the toast are cleared so that the next case cannot mistake them for its
        // own result.
        if (quests != nullptr) quests->removePopup();
        manager()->hideToastPopup();
    }
    user.setAccountLevel(accountLevel);
    // Checked over all cases together: a locked form may lead to quests, but must not send the
    // switch request.
    for (const std::string& path : paths()) EXPECT_NE(path, "/v0/user/hero/updateLegendHero");
}

// Gives hero 5 both a legend record and an unlocked form, so pressing the button sends the switch
// instead of leading to quests. Level, evolution, reinforcement and costume get four different
// values, so a lost or swapped one is noticed.
class UnitPopupLegendTest : public UnitPopupTopTest {
protected:
    void SetUp() override {
        UnitPopupTopTest::SetUp();
        row("legend_character", kLegendFiveRow);
        hero->setLegendUnlocked(true);
        hero->setLevel(12);
        hero->setEvolution(3);
        hero->setReinforce(2);
        hero->setCostumeIdx(4);
    }

    // The code decides the outcome: in these tests 127 lets the switch through and 5 refuses it.
    void answerLegend(int result) {
        answer("/v0/user/hero/updateLegendHero", [result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateLegendHeroResult(fbb, result);
        });
    }
    // Presses the legend button and waits until the reply handler has shown what `done` reads.
    void pressLegend(const std::function<bool()>& done) {
        tap(window->legendButton);
        // A failed ASSERT here leaves this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(until(done));
    }
    bool toastReads(const std::string& text) { return shownToast() == text; }
};

TEST_F(UnitPopupLegendTest, AnAllowedSwitchTakesTheLegendTableDataAndKeepsTheProgress) {
    answerLegend(127);
    // Capturing starts before the press, because the mission line checked at the end is written
    // while the switch is handled.
    captureLog();
    window->showPopup(hero, 1, false, {hero});
    EXPECT_EQ(window->windowTitleLabel->getString(), "Five");
    pressLegend([&] { return window->windowTitleLabel->getString() == "Legend Five"; });
    const auto& sent = sentBody<proto::proto_updateLegendHero>(0);
    // The body names the hero and the wanted form, with 1 for legend.
    EXPECT_EQ(sent.hero_id(), 5u);
    EXPECT_EQ(sent.legend(), 1u);
    EXPECT_EQ(window->windowTitleLabel->getString(), "Legend Five");
    EXPECT_TRUE(hero->getLegend());
    EXPECT_EQ(hero->getLevel(), 12);
    EXPECT_EQ(hero->getEvolution(), 3);
    EXPECT_EQ(hero->getReinforce(), 2);
    // The costume is the one value that does not carry over: it was 4 and becomes 0, while level,
    // evolution and reinforcement stay.
    EXPECT_EQ(hero->getCostumeIdx(), 0);
    bool counted = false;
    // The mission count is observed through the log, by the start of the line, so what follows the
    // type number is left open.
    for (const std::string& line : logLines) counted = counted || line.starts_with("pass missions of type 1027:");
    EXPECT_TRUE(counted);
}

TEST_F(UnitPopupLegendTest, RefusalsAndRepliesWithoutAResultChangeNothing) {
    window->showPopup(hero, 1, false, {hero});
    answerLegend(5);
    // Waiting for the text proves that the refusal was handled before the next reply is
    // registered. The second wait expects a different text, so this toast cannot satisfy it.
    pressLegend([&] { return toastReads("Legend locked"); });
    // This reply carries no result for the switch, and it is reported as code 0 rather than taken
    // as success.
    answer("/v0/user/hero/updateLegendHero",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    pressLegend([&] { return toastReads("Error 0"); });
    EXPECT_FALSE(hero->getLegend());
    // The costume is a good witness, since a completed switch would have set it to 0.
    EXPECT_EQ(hero->getCostumeIdx(), 4);
    EXPECT_EQ(window->windowTitleLabel->getString(), "Five");
}

// However the legend switch ends (switched, refused with a code, a reply that fails its check, a
// request the server drops or one given up for want of an answer) the cover comes down and the
// window takes the next press.
TEST_F(UnitPopupLegendTest, EveryEndingOfTheSwitchLowersTheCoverAndTheWindowTakesTheNextPress) {
    window->showPopup(hero, 1, false, {hero});
    const auto reply = [](int result) {
        return support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateLegendHeroResult(fbb, result);
        });
    };
    // Builds the list from a refusal with code 5 and a success with 127, and names the successful
    // ending so the loop can recognise it.
    const std::vector<Ending> endings = everyEnding(reply(5), reply(127), "switched");
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        pressAndEnd("/v0/user/hero/updateLegendHero", ending, [this] { tap(window->legendButton); });
        EXPECT_FALSE(manager()->isLoadingPopup());
        EXPECT_TRUE(window->isVisible());
        // One hero goes through all the endings, so a failed one must leave the legend flag unset
        // for those after it.
        EXPECT_EQ(hero->getLegend(), std::string(ending.name) == "switched");
    }
    // The title after the loop shows that the window still took a successful switch in spite of
    // the failures it went through.
    EXPECT_EQ(window->windowTitleLabel->getString(), "Legend Five");
}

}  // namespace
