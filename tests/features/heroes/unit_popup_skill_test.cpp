/*
 * Checks the skill tab of the unit popup: which slot is picked, which texts, numbers and value
 * rows its panel shows, and which requests a press sends to the test server. A test puts texts,
 * pictures, settings and hero or creature data in place first, opens the window, switches to the
 * skill tab and then reads the window's own nodes. The fixture supplies hero 101 and its skills,
 * and several tests change that hero between cases and reopen the window so that the panel is
 * drawn again from the new data. The later tests answer a save or a passive re-roll with a chosen
 * reply and check the game data, the battle and the loading cover. Text tables, settings and game
 * tables are reached through shared game objects, so the order of setting, opening and putting
 * back matters.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "features/tutorial/guide_popup.h"
#include "pet_generated.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view.h"
#include "scene/hud/supporter_cool_time_icon.h"
#include "support/language_texts.h"
#include "team_list_generated.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/grade_star.h"
#include "ui/game_button.h"
#include "unit_popup_fixture.h"
#include "support/ui_effect_skeleton.h"
#include "support/skilled_hero.h"

namespace {

using support::SkilledHero;

namespace proto = GameWeb::Document::Protocol::Definition;

// Hero 101 with skills in slots 1, 2 and 4, shown on the skill tab.
class UnitPopupSkillTest : public UnitPopupTest {
protected:
    // The base fixture is set up first. The skills are added in the order 1, 2, 4, so skills[2] is
    // slot 4; tests that index the list depend on this order, and slots added later land behind it
    // whatever their number.
    void SetUp() override {
        UnitPopupTest::SetUp();
        // Starts from the texts in force and overlays the few that these tests read, because the
        // whole table is handed back in one call; a table holding just the new entries would lose
        // the others.
        Language::TextTable texts = testing_support::currentTexts();
        for (const auto& [key, text] : Language::TextTable{{"common_1308", "Cool %.1f s"},
                                                           {"common_113", "%.1f s"},
                                                           {"common_1237", "Not learned"},
                                                           {"common_1848", "Mastered"},
                                                           {"common_584", "Next"},
                                                           {"common_1668", "Damage"},
                                                           {"skill_name_1", "Slash"},
                                                           {"skill_desc_1", "Deals %.0f (%.0f)"},
                                                           {"skill_desc_4", "[255000000]Guards[-] %.1f"}})
            texts[key] = text;
        Language::SetTextTable(0, texts);
        hero = new SkilledHero;
        hero->setIdx(101);
        hero->setType(E_CHARACTER_TYPE::HERO);
        hero->setClassType(1);
        hero->setRelease(1);
        hero->setLevel(1);
        heroes.push_back(hero);
        UserInfo::getInstance().setCharacters(retained(heroes));
        // Slots 3 and 5 stay empty here. Slot 4 gets its own description, with colour markup and
        // one number, while slots 1 and 2 share one that takes two numbers.
        for (int slot : {1, 2, 4}) addSkill(slot, 1, 2.0f)->setDescKey(slot == 4 ? "skill_desc_4" : "skill_desc_1");
    }

    // A skill of the hero in that slot, with 10 s of base cool time.
    InfoSkill* addSkill(int slot, int attackCount, float value) {
        // The index is fixed at 101, the hero's index in SetUp, and stays so when a test gives the
        // hero another index. The pointer is kept in the list as well as on the hero, so that
        // TearDown can release it and tests can change the skill after it is attached.
        auto* skill = new InfoSkill;
        skill->setIdx(101);
        skill->setNum(slot);
        skill->setNameKey("skill_name_1");
        skill->setAttackCount(attackCount);
        skill->setValue(value);
        skill->setCoolTime(10.0f);
        hero->setInfoSkill(slot, skill);
        skills.push_back(skill);
        return skill;
    }

    // The base teardown runs before the releases, so whatever it still reads through the hero
    // finds the skills alive. Each release here pairs with the new in addSkill.
    void TearDown() override {
        UnitPopupTest::TearDown();
        for (InfoSkill* skill : skills) skill->release();
    }

    // Evolution is set before the popup opens because the skill levels shown come from it;
    // changing it while the window is open would need another opening to show. The third argument,
    // false, opens the hero's own page, where the supporter tests pass true. The tab handler is
    // called directly, not through a tap.
    void showSkillTab(int evolution) {
        hero->setEvolution(evolution);
        window->showPopup(hero, 1, false, {hero});
        window->onClick_Tab(window->tabButtons[UnitPopup::TAB_SKILL]);
    }
    // Slots count from 1 and the button array from 0, so slot 4 is skillButtons[3]. The slot must
    // lie between 1 and UnitPopup::kSkillSlots, since nothing here checks it.
    ZubNode::ZubButtonItem* icon(int slot) const { return window->skillButtons[slot - 1]; }

    SkilledHero* hero = nullptr;
    // The skills in the order they were added, not by slot; code that needs the slot reads getNum.
    std::vector<InfoSkill*> skills;
};

TEST_F(UnitPopupSkillTest, StateLineFollowsTheSkillLevel) {
    struct Case {
        const char* what;
        int evolution;  // slot 1 is at level 0 before step 1, level 1 at 1, level 6 from 21
        const char* state;
        platform::Color3B colour;
        bool star;
        bool next;
    };
    // The three rows cover both edges of a skill's level. At level 0 the condition star shows but
    // no next value; at level 1 both show; at the top level neither does, as there is nothing left
    // to reach. The last two share a colour, so the text is what tells them apart.
    const Case cases[] = {
        {"not learned", 0, "Not learned", platform::Color3B(255, 106, 73), true, false},
        {"learned", 1, "Next", platform::Color3B(187, 114, 61), true, true},
        {"at the top level", 21, "Mastered", platform::Color3B(187, 114, 61), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showSkillTab(c.evolution);
        EXPECT_EQ(window->getSelectSkill(), 1);
        // The picked icon is the disabled one, and its mark is visible; both move together when
        // another slot is picked.
        EXPECT_FALSE(icon(1)->isEnabled());
        EXPECT_TRUE(icon(1)->icon->isVisible());
        EXPECT_EQ(window->skillStateLabel->getString(), c.state);
        EXPECT_EQ(window->skillStateLabel->getColor(), c.colour);
        EXPECT_EQ(window->skillConditionStar->isVisible(), c.star);
        EXPECT_EQ(window->skillRows[0].next->isVisible(), c.next);
        EXPECT_EQ(window->skillRows[0].arrow->isVisible(), c.next);
        EXPECT_EQ(window->skillNameLabel->getString(), "Slash");
    }
    // The state line of a learned skill is back in the label colour after a not-learned one.
    showSkillTab(0);
    // The icon picture is darkened while its skill is not learned and must return to white once it
    // is, on the same button object.
    EXPECT_EQ(icon(1)->getColor(), platform::Color3B(72, 72, 72));
    showSkillTab(1);
    EXPECT_EQ(icon(1)->getColor(), platform::Color3B::WHITE);
    EXPECT_EQ(window->skillStateLabel->getColor(), platform::Color3B(187, 114, 61));
    EXPECT_EQ(window->skillLevelLabel->getString(), "LV.1");
}

TEST_F(UnitPopupSkillTest, PickingAnIconFillsThePanelForThatSlot) {
    // Evolution 21 puts slot 1 at level 6, so the panel starts from a known state before slot 4 is
    // picked.
    showSkillTab(21);
    EXPECT_EQ(window->skillLevelLabel->getString(), "LV.6");

    window->onClick_Skill(icon(4));
    EXPECT_EQ(window->getSelectSkill(), 4);
    EXPECT_TRUE(icon(1)->isEnabled());
    EXPECT_FALSE(icon(1)->icon->isVisible());
    EXPECT_TRUE(icon(4)->icon->isVisible());
    // Passive slots have no cool time; their description takes V (2 x 100) first.
    EXPECT_EQ(window->skillCoolLabel->getString(), "Cool 0.0 s");
    // The description's markup colours its letters and is not shown.
    EXPECT_EQ(window->skillDescLabel->getString(), "Guards 200.0");
    ASSERT_NE(window->skillDescLabel->getLetter(0), nullptr);
    EXPECT_EQ(window->skillDescLabel->getLetter(0)->getColor(), platform::Color3B(255, 0, 0));
    EXPECT_TRUE(window->skillRows[0].row->isVisible());
    // The row shows the same 2 x 100 as the description, but with two decimals and a percent sign.
    // The second row stays hidden because this skill has one value to show.
    EXPECT_EQ(window->skillRows[0].value->getString(), "200.00%");
    EXPECT_FALSE(window->skillRows[1].row->isVisible());

    // An empty active slot is never picked; a press forwarded with another node does nothing.
    window->onClick_Skill(icon(3));
    EXPECT_EQ(window->getSelectSkill(), 4);
    // Slot 2 does hold a skill, so the changed node name is the one thing that can make this press
    // be ignored.
    icon(2)->setName("OTHER");
    window->onClick_Skill(icon(2));
    EXPECT_EQ(window->getSelectSkill(), 4);
}

TEST_F(UnitPopupSkillTest, OnlyTheIconPictureIsScaledAndTheDescriptionFitsThePaper) {
    // The sizes are chosen for the checks below: a 50 pixel picture at scale 1.8 gives the
    // expected 90 by 90 button, and the 60 pixel mark differs from it, so a mark scaled along with
    // the picture would be noticed.
    resources.writePng("res/icon/skill_active/i1011.png", 50, 50);
    resources.writePng("res/ui/common/common_icon_skill_select.png", 60, 60);
    hero->setEvolution(21);
    // The window builds its tabs on its first open, after the pictures are in place.
    window->showPopup(hero, 1, false, {hero});
    tap(window->tabButtons[UnitPopup::TAB_SKILL]);
    ASSERT_EQ(window->getCurrentTab(), UnitPopup::TAB_SKILL);
    for (int slot = 1; slot <= UnitPopup::kSkillSlots; ++slot) {
        SCOPED_TRACE(slot);
        ZubNode::ZubButtonItem* button = icon(slot);
        // The button node itself stays at scale 1 and its sprite carries the 1.8. Scaling the
        // button instead would enlarge its mark too.
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        ASSERT_NE(button->sprite, nullptr);
        EXPECT_FLOAT_EQ(button->sprite->getScale(), 1.8f);
        EXPECT_FLOAT_EQ(button->getContentSize().width, 90.0f);
        EXPECT_FLOAT_EQ(button->getContentSize().height, 90.0f);
        // The mark keeps its own size at the middle of the grown picture.
        ASSERT_NE(button->icon, nullptr);
        EXPECT_FLOAT_EQ(button->icon->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(button->icon->getPositionX(), 45.0f);
        EXPECT_FLOAT_EQ(button->icon->getPositionY(), 45.0f);
        // Slot 3 is at the middle of the page and neighbours are 122 apart: slot 1 is at centre -
        // 244 and slot 5 at centre + 244.
        EXPECT_FLOAT_EQ(button->getPositionX(),
                        window->tabPages[UnitPopup::TAB_SKILL]->getContentSize().width / 2 + 122.0f * (slot - 3));
        EXPECT_FLOAT_EQ(button->getPositionY(), 541.0f);
    }
    tap(icon(4));
    EXPECT_EQ(window->getSelectSkill(), 4);
    EXPECT_TRUE(icon(4)->icon->isVisible());
    EXPECT_FALSE(icon(1)->icon->isVisible());

    // The description view and its lines take 80 % of the 680 by 634 paper, not of the page.
    const float centre = window->tabPages[UnitPopup::TAB_SKILL]->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(window->skillDescView->getViewSize().width, 544.0f);
    EXPECT_FLOAT_EQ(window->skillDescView->getViewSize().height, 634.0f * 0.27f);
    // 680 x 0.8 is 544, and half of that is 272, so a left edge at centre - 272 puts the view in
    // the middle of the page.
    EXPECT_FLOAT_EQ(window->skillDescView->getPositionX(), centre - 272.0f);
    EXPECT_FLOAT_EQ(window->skillDescView->getPositionY(), 150.0f);
    EXPECT_FLOAT_EQ(window->skillDescLabel->getMaxLineWidth(), 544.0f);
}

TEST_F(UnitPopupSkillTest, ArtifactBonusIsShownApartFromTheLevel) {
    // The artifact at level 30 grants its third unique value, 2, to the skill levels.
    std::string artifact = R"({"character_idx": 101, "e_level": 30, "name": "a")";
    // Fills the numbered columns of the row with zeros, m_type1 to m_count4 and stat1_value to
    // stat4_value, so that the third unique value is the one bonus the artifact gives.
    for (int n = 1; n <= 4; ++n) {
        for (const char* column : {"m_type", "m_idx", "m_count"}) artifact += ", \"" + std::string(column) + std::to_string(n) + "\": 0";
        artifact += ", \"stat" + std::to_string(n) + "_value\": 0";
    }
    artifact += R"(, "unique_value1": 0, "unique_value2": 0, "unique_value3": 2})";
    // The row has to be in the table before the popup opens, since the level shown is worked out
    // from it then.
    row("character_artifact", artifact);
    hero->setArtifactLevel(30);
    hero->setEvolution(16);  // slot 1 at level 5 by the evolution, 7 with the artifact
    Language::TextTable texts = testing_support::currentTexts();
    // A name this long is there to make the width limit of 390 matter; the short \"Slash\" would
    // leave the shrinking untested.
    texts["skill_name_1"] = "Slash of the seven winds that cut through every shield and every wall";
    Language::SetTextTable(0, texts);
    window->showPopup(hero, 1, false, {hero});
    tap(window->tabButtons[UnitPopup::TAB_SKILL]);
    ASSERT_EQ(window->getSelectSkill(), 1);
    // The markup colours the bonus green and is not shown itself.
    ZubNode::ZubLabel* level = window->skillLevelLabel;
    ASSERT_EQ(level->getString(), "LV.5 (+2)");
    // In \"LV.5 (+2)\" letters 0 to 3 are the plain level and 5 to 8 the bonus with its brackets.
    // Letter 4 is the space between them, which neither loop checks.
    for (int letter = 0; letter < 4; ++letter) {
        ASSERT_NE(level->getLetter(letter), nullptr);
        EXPECT_EQ(level->getLetter(letter)->getColor(), platform::Color3B::WHITE) << letter;
    }
    for (int letter = 5; letter < 9; ++letter) {
        ASSERT_NE(level->getLetter(letter), nullptr);
        EXPECT_EQ(level->getLetter(letter)->getColor(), platform::Color3B(0, 255, 0)) << letter;
    }
    // The name shrinks to its width and follows the level's shown width.
    EXPECT_LE(window->skillNameLabel->getContentSize().width * window->skillNameLabel->getScaleX(), 390.0f);
    // The name starts 12.5 to the right of the level text. A bonus makes that text wider, so a
    // fixed position for the name would let the two overlap.
    EXPECT_FLOAT_EQ(window->skillNameLabel->getPositionX(),
                    level->getPositionX() + level->getContentSize().width + 12.5f);
}

// The supporter page reads the numbers of a supporter actor: a fighter-only passive of the hero
// (its own passive skill raising the attack) does not count there, and the supporter settings
// scale the attack and the cool time.
TEST_F(UnitPopupSkillTest, SupporterPageNumbersAreThoseOfASupporterActor) {
    hero->setBaseStat(3, 500);
    hero->setEvolution(5);
    hero->setSupportSkill(1);
    skills[2]->setPassiveIndex(101);  // slot 4: attack in percent
    skills[2]->setValue(50.0f);
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_DAMAGE, 2.0f);
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_COOLTIME, 0.5f);
    // Opens the hero's own page afresh and returns the first value row and the cool time as shown.
    // Reopening is what makes a change to the passive reach the labels.
    const auto heroView = [&] {
        window->showPopup(hero, 1, false, {hero});
        tap(window->tabButtons[UnitPopup::TAB_SKILL]);
        return std::pair{window->skillRows[0].value->getString(), window->skillCoolLabel->getString()};
    };
    const auto [withPassive, heroCool] = heroView();
    skills[2]->setPassiveIndex(0);
    const auto [withoutPassive, sameCool] = heroView();
    // The passive must really change the hero's number. If both readings were equal, the supporter
    // check below could not tell whether the passive had been left out.
    ASSERT_NE(withPassive, withoutPassive);
    // The hero page needs no supporter actor, so none may exist yet.
    EXPECT_EQ(window->supporterActor, nullptr);
    // The passive is switched on again before the supporter page opens, so a result built on the
    // reading without it shows that the page ignores it.
    skills[2]->setPassiveIndex(101);
    window->hidePopup();

    window->showPopup(hero, 1, true, {hero});
    // The supporter page opens on the skill tab by itself; no tab has been pressed since
    // showPopup.
    ASSERT_EQ(window->getCurrentTab(), UnitPopup::TAB_SKILL);
    ASSERT_EQ(window->getSelectSkill(), 1);
    ASSERT_NE(window->supporterActor, nullptr);
    Character* actor = window->supporterActor.get();
    EXPECT_TRUE(actor->isSupporter());
    EXPECT_FALSE(actor->isVisible());
    EXPECT_EQ(actor->getInfo(), hero);
    // The expected number is the reading without the passive, doubled by the damage setting: a row
    // of 1000 on the hero page has to be 2000 here.
    EXPECT_EQ(window->skillRows[0].value->getString(), ZubUtils::format("%.0f", 2.0 * std::stod(withoutPassive)));
    // Cuts off the leading \"Cool \" and lets stof stop at the unit, so \"Cool 10.0 s\" is read as
    // 10 and, halved by the setting, has to come back as \"Cool 5.0 s\".
    const float cool = std::stof(heroCool.substr(std::string("Cool ").size()));
    EXPECT_EQ(window->skillCoolLabel->getString(), ZubUtils::format("Cool %.1f s", cool * 0.5f));

    // Every panel draw makes a new actor and lets the old one go; hiding forgets it.
    actor->retain();
    // Leaving the skill tab and coming back is what draws the panel again.
    tap(window->tabButtons[UnitPopup::TAB_GROW]);
    tap(window->tabButtons[UnitPopup::TAB_SKILL]);
    EXPECT_NE(window->supporterActor.get(), actor);
    EXPECT_EQ(actor->getReferenceCount(), 1u);
    actor->release();
    window->hidePopup();
    EXPECT_EQ(window->supporterActor, nullptr);
    // The settings are changed through static calls and not through the fixture, so the test puts
    // them back to 0 itself.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_DAMAGE, 0.0f);
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_COOLTIME, 0.0f);
}

TEST_F(UnitPopupSkillTest, SupporterPageShowsTheChosenSupportSkill) {
    // The effect's skeleton has to be on disk before the window opens, because the supporter
    // effect checked below is built from it.
    resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
    hero->setEvolution(5);
    hero->setSupportSkill(2);
    window->showPopup(hero, 1, true, {hero});
    window->onClick_Tab(window->tabButtons[UnitPopup::TAB_SKILL]);
    EXPECT_TRUE(window->supporterMark->isVisible());
    EXPECT_TRUE(window->supporterEMark->isVisible());
    EXPECT_TRUE(window->supporterSkillIcon->isVisible());
    ASSERT_NE(window->supporterEffect, nullptr);
    ASSERT_NE(window->supporterEffect->getCurrent(0), nullptr);
    EXPECT_EQ(window->supporterEffect->getCurrent(0)->getAnimationName(), "ads_free1");
    EXPECT_TRUE(window->supporterEffect->getCurrent(0)->getLoop());
    // Both passive slots are hidden on the supporter page, slot 5 included, which is empty for
    // this hero.
    EXPECT_FALSE(icon(4)->isVisible());
    EXPECT_FALSE(icon(5)->isVisible());
    // The panel is the support skill's; pressing it again sends nothing.
    EXPECT_FALSE(icon(2)->isEnabled());
    // Compares the number of requests before and after the press, so the check does not depend on
    // what opening the window sent.
    const std::size_t sent = server.requests().size();
    window->onClick_Skill(icon(2));
    EXPECT_EQ(server.requests().size(), sent);
    EXPECT_EQ(window->getSelectSkill(), 2);
}

TEST_F(UnitPopupSkillTest, HelpButtonOpensTheSkillGuide) {
    showSkillTab(1);
    ASSERT_TRUE(window->skillInfoButton->isVisible());
    tap(window->skillInfoButton);
    auto* guide = dynamic_cast<GuidePopup*>(GameSceneUI::getInstance()->getPopup("GuidePopup"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideType(), 6);
}

TEST_F(UnitPopupSkillTest, CreaturePassiveSlotsOpenByRarity) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_2256"] = "Empty passive";
    texts["common_2257"] = "Roll a passive";
    texts["common_2258"] = "Needs evolution";
    Language::SetTextTable(0, texts);
    for (const char* image : {"res/icon/skill_active/m1041.png", "res/icon/skill_passive/m_skill_passive_empty.png"})
        resources.writePng(image, 40, 40);
    // Evolution 3 is one star short of what slot 5 asks for, which gives the \"Needs evolution\"
    // text after the loop.
    InfoMonster* creature = addCreature(9001);
    creature->setEvolution(3);

    struct Case {
        int rarity;
        const char* icon4;
        const char* icon5;
        // The slot selected after slot 5 is pressed: 5 when the slot is open, or still 1 when the
        // press is ignored.
        int pickedAfterPressingFive;
    };
    // Rarity 3 opens neither passive slot, 4 opens slot 4 and 5 opens both. An open slot without a
    // passive shows the empty picture, while a closed one shows the m1041 picture.
    const Case cases[] = {
        {3, "res/icon/skill_active/m1041.png", "res/icon/skill_active/m1041.png", 1},
        {4, "res/icon/skill_passive/m_skill_passive_empty.png", "res/icon/skill_active/m1041.png", 1},
        {5, "res/icon/skill_passive/m_skill_passive_empty.png", "res/icon/skill_passive/m_skill_passive_empty.png", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        creature->setRarity(c.rarity);
        window->showPopup(creature, 1, false, {creature});
        window->onClick_Tab(window->tabButtons[UnitPopup::TAB_SKILL]);
        // Pictures are read back from the resource folder the test writes them to.
        EXPECT_TRUE(imageOf(icon(4)).ends_with(c.icon4)) << imageOf(icon(4));
        EXPECT_TRUE(imageOf(icon(5)).ends_with(c.icon5)) << imageOf(icon(5));
        window->onClick_Skill(icon(5));
        EXPECT_EQ(window->getSelectSkill(), c.pickedAfterPressingFive);
    }
    // The empty slot 5 tells what it needs: four stars of evolution, in the warning colour.
    EXPECT_EQ(window->skillLevelLabel->getString(), "Lv.0");
    EXPECT_EQ(window->skillNameLabel->getString(), "Empty passive");
    EXPECT_EQ(window->skillCoolLabel->getString(), "Roll a passive");
    EXPECT_EQ(window->skillDescLabel->getString(), "-");
    EXPECT_EQ(window->skillStateLabel->getString(), "Needs evolution");
    EXPECT_EQ(window->skillStateLabel->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_TRUE(window->skillConditionStar->isVisible());
    EXPECT_EQ(window->skillConditionStar->getGrade(), 4);
    EXPECT_FALSE(window->skillInfoButton->isVisible());
    EXPECT_FALSE(window->skillRows[0].row->isVisible());
}

// Hero 101 is a supporter of the window's team and fights as the battle's supporter with skill 1.
TEST_F(UnitPopupSkillTest, AChosenSupportSkillIsSavedAndOnlyASavedOneReachesTheBattle) {
    UserInfo& user = UserInfo::getInstance();
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    hero->setEvolution(5);
    // The battle's slot type 2 is tied to deck 0 here, while the window's team is content 1, whose
    // deck each case sets. Whether the two decks match decides if the battle takes the new skill.
    battle->setSlotType(2);
    user.setContentDeckIdx(2, 0);
    scene->setCurrentFieldType(1);
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD, 1.0f);
    Character* supporter = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
    ASSERT_NE(supporter, nullptr);
    supporter->retain();
    // The supporter joins the battle's list before the HUD is built from that list; in the other
    // order there would be no strip icon to check.
    battle->mySupportTeamList().push_back(supporter);
    hud->setSupportTeamUI();
    const platform::RefVector<SupporterCoolTimeIcon> icons = hud->supportIcons();
    ASSERT_EQ(icons.size(), 1u);
    SupporterCoolTimeIcon* strip = icons.at(0);

    struct Case {
        const char* what;
        int code;
        int windowDeck;  // the battle fights with deck 0
        int heroSkill;
        int battleSkill;
    };
    // The refusal's toast is the message's own; the choice stays, and the battle takes it too.
    const Case cases[] = {
        {"saved for the team on the field", 127, 0, 2, 2},
        {"refused", 4, 0, 2, 2},
        {"saved for another team", 127, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user.setContentDeckIdx(1, c.windowDeck);
        // Hero, fighter and HUD strip all go back to skill 1, since the case before may have left
        // them at 2 and pressing slot 2 would then change nothing.
        hero->setSupportSkill(1);
        supporter->supporterSkillSlot = 1;
        // The fighter starts out visible, so finding it hidden afterwards shows that the change of
        // skill reset it.
        supporter->setCompulsionVisible(true);
        strip->changeSkill(1);
        answer("/v0/user/hero/updateUserHeroSupportSkillSlot", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_heroLayerSaveResult(fbb, c.code);
        });
        window->showPopup(hero, 1, true, {hero});
        window->onClick_Tab(window->tabButtons[UnitPopup::TAB_SKILL]);
        ASSERT_EQ(window->getSelectSkill(), 1);
        const std::size_t sent = server.requests().size();
        window->onClick_Skill(icon(2));
        // Waits for exactly one more request and for the loading cover to go. The request just
        // sent then sits at index sent, which is where its body is read from.
        ASSERT_TRUE(until([&] { return server.requests().size() == sent + 1 && !PopupManager::getInstance()->isLoadingPopup(); }));
        const auto& body = sentBody<proto::proto_updateUserHeroLayerSlot>(sent);
        EXPECT_EQ(body.deck_index(), static_cast<std::uint32_t>(c.windowDeck));
        ASSERT_NE(body.text(), nullptr);
        // Looks for the hero's entry inside the text and not for the whole text, so other entries
        // beside it do not matter.
        EXPECT_NE(body.text()->str().find(R"({"idx":101,"skill":2})"), std::string::npos) << body.text()->str();

        EXPECT_EQ(hero->getSupportSkill(), c.heroSkill);
        EXPECT_EQ(window->getSelectSkill(), c.heroSkill);
        EXPECT_EQ(supporter->supporterSkillSlot, c.battleSkill);
        EXPECT_EQ(strip->getSkill(), c.battleSkill);
        // Only the supporter that took the new skill was reset out of sight.
        EXPECT_EQ(supporter->isVisible(), c.battleSkill == 1);
    }
    // Empties the battle's support team and has the HUD rebuild its strip from the empty list, so
    // the fighter made here does not stay in the shared battle.
    battle->removeMySupportTeam();
    hud->setSupportTeamUI();
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD, 0.0f);
}

TEST_F(UnitPopupSkillTest, APassiveIsReRolledOnlyWithTheItemsAndAConfirmation) {
    Language::TextTable texts = testing_support::currentTexts();
    for (const auto& [key, text] : Language::TextTable{{"common_2253", "Not enough %s"},
                                                       {"common_2254", "Re-roll the passive?"},
                                                       {"common_994", "Passive"},
                                                       {"item_name_1004", "Dice"}})
        texts[key] = text;
    Language::SetTextTable(0, texts);
    // The shortage toast takes the item's name from this row, through item_name_1004, to become
    // \"Not enough Dice\".
    row("item", "{\"idx\": 1004, \"type\": 1, \"inventype\": 0, \"name\": \"item_name_1004\", \"desc\": \"d\","
                " \"value\": 0, \"price\": 0, \"continuity_type\": 0, \"gain_item_type\": 0, \"gain_item_idx\": 0,"
                " \"is_piece\": 0, \"use_condition_lv\": 0, \"is_sell\": 0, \"is_find\": 0}");
    GameManager::SetSettingValue(E_SETTING::ZUVUVOR_PASSIVE_CHANGE_PRICE, 50.0f);
    const std::string rolled = GameManager::GetCharacterPassiveIconPath(8);
    const char* const empty = "res/icon/skill_passive/m_skill_passive_empty.png";
    const char* const stale = "res/icon/skill_active/m1041.png";
    for (const std::string& image : {rolled, std::string(empty), std::string(stale)}) resources.writePng(image, 40, 40);
    InfoMonster* creature = addCreature(9001);
    creature->setRarity(5);
    const char* const path = "/v0/user/pet/updateUserMonsterPassiveSkill";
    // Reopens the window so that the button's state follows the creature's current evolution. The
    // ASSERT needs a lambda without a return value, and a failure there leaves the lambda, not the
    // test.
    const auto showSlotFive = [&] {
        window->showPopup(creature, 1, false, {creature});
        window->onClick_Tab(window->tabButtons[UnitPopup::TAB_SKILL]);
        window->onClick_Skill(icon(5));
        ASSERT_EQ(window->getSelectSkill(), 5);
    };

    // The empty slot 5 needs evolution 4 before the button takes a press.
    creature->setEvolution(3);
    showSlotFive();
    ASSERT_NE(window->passiveChangeButton, nullptr);
    EXPECT_TRUE(window->passiveChangeButton->isVisible());
    EXPECT_FALSE(window->passiveChangeButton->isEnabled());
    creature->setEvolution(4);
    showSlotFive();
    EXPECT_TRUE(window->passiveChangeButton->isEnabled());

    // One item below the price of 50. The press must end at the toast, with no question asked and
    // nothing sent.
    UserInfo::getInstance().setItem(1004, 49);
    window->onClick_PassiveChange(window->passiveChangeButton);
    EXPECT_EQ(shownToast(), "Not enough Dice");
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(server.requests().size(), 0u);

    struct Case {
        const char* what;
        int code;
        int kind;  // of slot 5 after the reply
        std::uint32_t held;
        std::string icon;  // of slot 5 after the redraw
    };
    // A refusal leaves the passive empty and all 50 items in place. Success stores kind 8 from the
    // reply and spends the full price, 50 - 50 = 0.
    const Case cases[] = {{"refused", 4, 0, 50, empty}, {"re-rolled", 127, 8, 0, rolled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfo::getInstance().setItem(1004, 50);
        answer(path, [&](flatbuffers::FlatBufferBuilder& fbb) {
            // The same passive has three numbers: slot 5 of the window is slot 2 in the request
            // and the reply, and index 1 in getPassiveType.
            return proto::Createproto_updateUserMonsterPassiveSkillResult(fbb, c.code, 9001, 2, 8);
        });
        PopupManager* popups = PopupManager::getInstance();
        window->onClick_PassiveChange(window->passiveChangeButton);
        ASSERT_TRUE(popups->isAlertPopup());
        EXPECT_EQ(popups->getAlertTitleLable()->getString(), "Passive");
        EXPECT_EQ(popups->getAlertContentLable()->getString(), "Re-roll the passive?");
        // Counted after the question has opened, so the one further request is that of the Yes
        // press.
        const std::size_t sent = server.requests().size();
        // A picture the redraw after the reply replaces.
        icon(5)->setTexture(stale);
        popups->alertPopupCB(popups->getAlertButtonYes());
        ASSERT_TRUE(until([&] { return server.requests().size() == sent + 1 && !popups->isLoadingPopup(); }));
        const auto& body = sentBody<proto::proto_updateUserMonsterPassiveSkill>(sent);
        EXPECT_EQ(body.monster_index(), 9001u);
        EXPECT_EQ(static_cast<int>(body.slot()), 2);
        // The kind is 0 in both cases because the refused first case did not change the passive.
        // With the order swapped, the second request would start from kind 8.
        EXPECT_EQ(body.current_kind(), 0u);
        EXPECT_EQ(creature->getPassiveType(1), c.kind);
        EXPECT_EQ(UserInfo::getInstance().getItemCount(1004), c.held);
        // The stale picture was set in both cases, so a refusal has to redraw the icon as well,
        // back to the empty picture.
        EXPECT_TRUE(imageOf(icon(5)).ends_with(c.icon)) << imageOf(icon(5));
    }

    // On a hero's active skill the button is hidden and a stray press sends nothing.
    showSkillTab(1);
    EXPECT_FALSE(window->passiveChangeButton->isVisible());
    const std::size_t sent = server.requests().size();
    window->onClick_PassiveChange(window->passiveChangeButton);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(server.requests().size(), sent);
    GameManager::SetSettingValue(E_SETTING::ZUVUVOR_PASSIVE_CHANGE_PRICE, 0.0f);
}

// However the save of a support skill ends (saved, refused with a code, a reply that fails its
// check, one the server drops or one given up for want of an answer) the cover comes down, the
// choice stays and the window takes the next tap.
TEST_F(UnitPopupSkillTest, EveryEndingOfASupportSkillSaveLowersTheCoverAndTheWindowTakesTheNextTap) {
    hero->setEvolution(5);
    UserInfo::getInstance().setContentDeckIdx(1, 0);
    // Builds a complete reply with the given code, so that the endings can reuse the same refused
    // and successful bytes.
    const auto reply = [](int code) {
        return support::finishedBuffer(
            [code](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, code); });
    };
    const std::vector<Ending> endings = everyEnding(reply(4), reply(127), "saved");
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Each ending leaves skill 2 chosen. Without going back to 1, icon 2 would already be the
        // picked one and pressing it would send nothing.
        hero->setSupportSkill(1);
        window->showPopup(hero, 1, true, {hero});
        window->onClick_Tab(window->tabButtons[UnitPopup::TAB_SKILL]);
        ASSERT_EQ(window->getSelectSkill(), 1);
        pressAndEnd("/v0/user/hero/updateUserHeroSupportSkillSlot", ending, [this] { tap(icon(2)); });
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // The same result is expected for every ending, even those with no usable reply, so the
        // choice does not wait for the server's consent.
        EXPECT_EQ(hero->getSupportSkill(), 2);
        EXPECT_EQ(window->getSelectSkill(), 2);
    }
}

// However a passive re-roll ends the cover comes down and the window takes the next re-roll; only
// the re-roll the server made changes the passive and spends the items.
TEST_F(UnitPopupSkillTest, EveryEndingOfAPassiveReRollLowersTheCoverAndTheWindowTakesTheNextTap) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_2254"] = "Re-roll the passive?";
    Language::SetTextTable(0, texts);
    GameManager::SetSettingValue(E_SETTING::ZUVUVOR_PASSIVE_CHANGE_PRICE, 50.0f);
    InfoMonster* creature = addCreature(9001);
    creature->setRarity(5);
    creature->setEvolution(4);
    // The re-roll's item has its row: counts live on the item table's records.
    if (GameManager::getInstance().equipment().GetItemInfo(1004) == nullptr) {
        auto* stone = new InfoItem();
        stone->setIdx(1004);
        GameManager::getInstance().equipment().itemList.adopt(stone);
    }
    const auto reply = [](int code) {
        return support::finishedBuffer([code](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserMonsterPassiveSkillResult(fbb, code, 9001, 2, 8);
        });
    };
    const std::vector<Ending> endings = everyEnding(reply(4), reply(127), "re-rolled");
    PopupManager* popups = PopupManager::getInstance();
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // The successful ending spends the items, so each round starts again from exactly one
        // price.
        UserInfo::getInstance().setItem(1004, 50);
        window->showPopup(creature, 1, false, {creature});
        window->onClick_Tab(window->tabButtons[UnitPopup::TAB_SKILL]);
        window->onClick_Skill(icon(5));
        ASSERT_TRUE(window->passiveChangeButton->isEnabled());
        // The press has two steps, the button and then Yes. Yes is tapped only if the question
        // came up, so a button press that the window did not take ends there.
        pressAndEnd("/v0/user/pet/updateUserMonsterPassiveSkill", ending, [this, popups] {
            tap(window->passiveChangeButton);
            if (popups->isAlertPopup()) tap(popups->getAlertButtonYes());
        });
        EXPECT_FALSE(popups->isLoadingPopup());
        const bool rolled = std::string(ending.name) == "re-rolled";
        // Nothing in this loop resets the passive, so the 0 expected for the other endings relies
        // on the re-rolled one coming last; an ending after it would still find kind 8.
        EXPECT_EQ(creature->getPassiveType(1), rolled ? 8 : 0);
        EXPECT_EQ(UserInfo::getInstance().getItemCount(1004), rolled ? 0u : 50u);
    }
    GameManager::SetSettingValue(E_SETTING::ZUVUVOR_PASSIVE_CHANGE_PRICE, 0.0f);
}

// Which numbers the description takes, in which order, and which value rows show, by hero and
// slot. The actives have no value of their own, so only their effects (5, 6 and 7, of a kind
// shown as they are) count; each passive's value is 0.02 x 100 = 2, and the actives that passives
// feed are worth 0. A number the description asks for beyond the list shows as 0.
TEST_F(UnitPopupSkillTest, TheDescriptionsNumbersAndRowsFollowTheHeroAndTheSlot) {
    // Fills the two empty slots so that all five can be picked. The list order is now 1, 2, 4, 3,
    // 5, which is why the lambda below goes by getNum and not by position.
    for (int slot : {3, 5}) addSkill(slot, 1, 0.0f);
    Language::TextTable texts = testing_support::currentTexts();
    texts["skill_desc_n"] = "%.0f %.0f %.0f %.0f";
    Language::SetTextTable(0, texts);
    // Gives every skill the same three effects, the third fixed at 7, so each number in a
    // description can be traced to its source: 2 is a passive's value, and 5, 6 and 7 are the
    // effects.
    const auto effects = [this](float e1, float e2) {
        for (InfoSkill* skill : skills) {
            const bool passive = skill->getNum() >= 4;
            skill->setDescKey("skill_desc_n");
            skill->setValue(passive ? 0.02f : 0.0f);
            const float values[] = {e1, e2, 7.0f};
            for (int e = 1; e <= 3; ++e) {
                skill->setEffectType(e, 302);
                skill->setEffectValue(e, values[e - 1]);
            }
        }
    };
    struct Row {
        int row;
        const char* value;
    };
    struct Case {
        int heroIdx;
        bool legend;
        int slot;
        float e1;
        float e2;
        const char* desc;
        std::vector<Row> rows;
    };
    // Hero 150's slot 2 has effects 0 and 6: the zero is skipped and 6 moves up to the first
    // number and row 0. Hero 153's slot 1 takes effects 1 and 3 for its text, \"5 7\", while its
    // rows show 1 and 2. In \"2 0 5 0\" the 0 in second place is the worth of the fed active,
    // which keeps its place, unlike an effect of 0.
    const Case cases[] = {
        {150, false, 1, 5, 6, "5 6 0 0", {{0, "5"}, {1, "6"}}},
        {150, false, 3, 5, 0, "5 0 0 0", {{0, "5"}}},
        {150, false, 2, 0, 6, "6 0 0 0", {{0, "6"}}},
        {150, false, 1, 0, 0, "0 0 0 0", {}},
        {153, false, 1, 5, 6, "5 7 0 0", {{0, "5"}, {1, "6"}}},
        {153, false, 3, 5, 6, "5 7 0 0", {{0, "5"}, {1, "6"}}},
        {153, false, 2, 5, 6, "5 6 0 0", {{0, "5"}, {1, "6"}}},
        {148, false, 1, 5, 6, "5 0 0 0", {{0, "5"}, {1, "6"}}},
        {130, false, 4, 5, 6, "2 5 6 0", {{0, "2.00%"}}},
        {149, false, 5, 5, 6, "2 0 5 0", {{0, "2.00%"}}},
        {150, false, 4, 5, 6, "2 0 5 0", {{0, "2.00%"}}},
        {101, false, 5, 5, 6, "2 5 6 0", {{0, "2.00%"}}},
        {101, true, 5, 5, 6, "5 6 0 0", {{0, "5.00%"}, {1, "6.00%"}}},
        {146, false, 5, 5, 6, "2 0 5 0", {{0, "2.00%"}}},
        {147, false, 4, 5, 6, "2 0 5 0", {{0, "2.00%"}}},
        {147, false, 5, 5, 6, "2 5 0 0", {{0, "2.00%"}}},
        {148, false, 4, 5, 6, "2 5 0 0", {{0, "2.00%"}}},
        {151, false, 4, 5, 6, "2 0 5 6", {{0, "2.00%"}}},
        {151, false, 5, 5, 6, "2 0 5 0", {{0, "2.00%"}}},
        {152, false, 5, 5, 6, "2 0 5 0", {{0, "2.00%"}}},
        {153, false, 4, 5, 6, "2 5 6 0", {{0, "2.00%"}}},
        {153, false, 5, 5, 6, "2 5 0 0", {{0, "2.00%"}}},
        {154, false, 4, 5, 6, "2 0 0 0", {{0, "2.00%"}}},
        {155, false, 5, 5, 6, "2 0 0 0", {{0, "2.00%"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroIdx) + (c.legend ? " legend" : "") + " slot " + std::to_string(c.slot) +
                     " effects " + std::to_string(c.e1) + ", " + std::to_string(c.e2));
        hero->setIdx(c.heroIdx);
        hero->isLegend(c.legend);
        effects(c.e1, c.e2);
        // The index, the form and the effects are all set before this opening, because the panel
        // is drawn from them.
        showSkillTab(21);
        window->onClick_Skill(icon(c.slot));
        ASSERT_EQ(window->getSelectSkill(), c.slot);
        EXPECT_EQ(window->skillDescLabel->getString(), c.desc);
        // Marks the rows the case names; the loop below requires the unmarked ones to be hidden,
        // so a row too many fails as well as a missing one.
        bool shown[UnitPopup::kSkillRows] = {};
        for (const Row& r : c.rows) {
            shown[r.row] = true;
            EXPECT_TRUE(window->skillRows[r.row].row->isVisible()) << "row " << r.row;
            EXPECT_EQ(window->skillRows[r.row].value->getString(), r.value) << "row " << r.row;
        }
        for (int r = 0; r < UnitPopup::kSkillRows; ++r) {
            if (!shown[r]) EXPECT_FALSE(window->skillRows[r].row->isVisible()) << "row " << r;
        }
    }
    hero->setIdx(101);
    hero->isLegend(false);
}

// The cases that take a skill's own value V, which grows with the attack ability: hero 144, and
// 101 outside its legend form, give V twice on slot 2; and the add-on lists of 151's third skill
// and of 148's passives come first as seven whole percentages.
TEST_F(UnitPopupSkillTest, ValueCasesRepeatTheValueOrLeadWithTheAddOnList) {
    addSkill(3, 1, 2.0f);
    hero->setBaseStat(3, 500);
    Language::TextTable texts = testing_support::currentTexts();
    texts["skill_desc_n"] = "%.0f %.0f %.0f %.0f";
    // Eight whole-number places for a list of seven, so the eighth reads 0, followed by three
    // places for the skill's own numbers.
    texts["skill_desc_i"] = "%d %d %d %d %d %d %d %d %.0f %.0f %.0f";
    Language::SetTextTable(0, texts);
    for (InfoSkill* skill : skills) {
        // Effects 1 and 2 become 4 + 1 = 5 and 4 + 2 = 6.
        for (int e = 1; e <= 2; ++e) {
            skill->setEffectType(e, 302);
            skill->setEffectValue(e, 4.0f + static_cast<float>(e));
        }
        skill->setSkillAddon(70);
    }
    // Two entries of add-on list 70: 0.25 as number 1 and 0.5 as number 2. Shown as percentages
    // they are 25 and 50, and the five places without an entry read 0.
    for (float value : {0.25f, 0.5f}) {
        auto* row = new InfoCharacterRandomSkill;
        row->setIdx(70);
        row->setNum(value < 0.3f ? 1 : 2);
        row->setEffectValue(value);
        GameManager::getInstance().skills().characterRandomSkillList.adopt(row);
    }
    // Splits the shown text at white space so that it can be compared number by number, with \"V\"
    // standing in for a number not known beforehand.
    const auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string word; in >> word;) out.push_back(word);
        return out;
    };
    struct Case {
        int heroIdx;
        bool legend;
        int slot;
        const char* descKey;
        // The description with "V" for the skill's value.
        std::vector<std::string> desc;
        // Whether the first row is visible and shows the value. It is false for hero 151's slot 3,
        // where V can then only be checked for not being 0.
        bool valueRow;
    };
    const Case cases[] = {
        {130, false, 2, "skill_desc_n", {"V", "5", "6", "0"}, true},
        {144, false, 2, "skill_desc_n", {"V", "V", "5", "6"}, true},
        {144, false, 1, "skill_desc_n", {"V", "5", "6", "0"}, true},
        {101, false, 2, "skill_desc_n", {"V", "V", "5", "6"}, true},
        {101, true, 2, "skill_desc_n", {"V", "5", "6", "0"}, true},
        {151, false, 3, "skill_desc_i", {"25", "50", "0", "0", "0", "0", "0", "0", "V", "5", "0"}, false},
        {148, false, 4, "skill_desc_i", {"25", "50", "0", "0", "0", "0", "0", "0", "200", "0", "0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroIdx) + (c.legend ? " legend" : "") + " slot " + std::to_string(c.slot));
        hero->setIdx(c.heroIdx);
        hero->isLegend(c.legend);
        for (InfoSkill* skill : skills) skill->setDescKey(c.descKey);
        showSkillTab(21);
        window->onClick_Skill(icon(c.slot));
        ASSERT_EQ(window->getSelectSkill(), c.slot);
        const std::vector<std::string> shown = words(window->skillDescLabel->getString());
        ASSERT_EQ(shown.size(), c.desc.size()) << window->skillDescLabel->getString();
        // V is read from the first row instead of being worked out again. For the passive slot it
        // stays empty, which does no harm because that case's list has no V.
        const std::string v = c.slot <= 3 ? window->skillRows[0].value->getString() : "";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (c.desc[i] != "V") {
                EXPECT_EQ(shown[i], c.desc[i]) << "number " << i;
            } else if (c.valueRow) {
                EXPECT_EQ(shown[i], v) << "number " << i;
                // Equality alone would also hold if the text and the row both showed 0, so the
                // value must differ from 0 too.
                EXPECT_NE(shown[i], "0") << "number " << i;
            } else {
                EXPECT_NE(shown[i], "0") << "number " << i;
            }
        }
        EXPECT_EQ(window->skillRows[0].row->isVisible(), c.valueRow);
        // 151's third skill shows its effects on rows 1 and 2.
        if (!c.valueRow) {
            EXPECT_EQ(window->skillRows[1].value->getString(), "5");
            EXPECT_EQ(window->skillRows[2].value->getString(), "6");
        }
    }
    hero->setIdx(101);
    hero->isLegend(false);
    // The list belongs to the shared game manager, not to the fixture, so the two entries are
    // removed here; clear takes out everything else in it as well.
    GameManager::getInstance().skills().characterRandomSkillList.clear();
}

// The passives that count an active's worth R (the attack ability times the value of skill 2 for
// slot 4, of skill 3 for slot 5) with their own base cool time (10 s) and attack count (1 on slot
// 4, 3 on slot 5). Every active here has the value 2 and one attack, so R is what skill 1's
// description shows first.
TEST_F(UnitPopupSkillTest, PassiveCasesCountTheFedActivesWorthWithTheirCoolTimeAndAttackCount) {
    addSkill(3, 1, 2.0f);
    // Three attacks on slot 5 against one on slot 4 make the attack count visible in the result;
    // with 1 on both, multiplying or dividing by it would look the same.
    addSkill(5, 3, 0.02f);
    hero->setBaseStat(3, 500);
    Language::TextTable texts = testing_support::currentTexts();
    // Four decimals keep the rounding of the text well below the tolerance used at the end.
    texts["skill_desc_f"] = "%.4f %.4f %.4f %.4f";
    Language::SetTextTable(0, texts);
    for (InfoSkill* skill : skills) skill->setDescKey("skill_desc_f");
    // Reads the numbers back from the description and stops at the first word that is not a
    // number.
    const auto numbers = [this] {
        std::vector<double> out;
        std::istringstream in(window->skillDescLabel->getString());
        for (double number; in >> number;) out.push_back(number);
        return out;
    };
    struct Case {
        int heroIdx;
        bool legend;
        int slot;
        // Counted from 0, so 1 is the number right after the passive's own value.
        std::size_t at;  // which number of the description
        double timesR;
    };
    // Hero 146's slot 5 gives 10 s x 3 attacks = 30 times R, hero 147's slot 4 gives 10 x 1 = 10,
    // and hero 150's slot 5 divides, 10 / 3. Hero 152's slot 5 is one R above the cool time's ten.
    // Hero 154 repeats its number in two places, and the legend form of 101 leads with R itself.
    const Case cases[] = {
        {146, false, 5, 1, 30.0},     {147, false, 4, 1, 10.0},      {149, false, 5, 1, 10.0},
        {150, false, 5, 1, 10.0 / 3}, {151, false, 4, 1, 10.0},      {151, false, 5, 1, 10.0},
        {152, false, 4, 1, 10.0},     {152, false, 5, 1, 11.0},      {154, false, 4, 1, 10.0},
        {154, false, 4, 2, 10.0},     {155, false, 5, 1, 10.0},      {101, true, 4, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroIdx) + (c.legend ? " legend" : "") + " slot " + std::to_string(c.slot) +
                     " number " + std::to_string(c.at));
        hero->setIdx(c.heroIdx);
        hero->isLegend(c.legend);
        // Opening the window picks slot 1, whose first number is R. It is read again for each case
        // because the hero's index and form have changed.
        showSkillTab(21);
        ASSERT_EQ(window->getSelectSkill(), 1);
        const std::vector<double> first = numbers();
        ASSERT_FALSE(first.empty());
        const double r = first[0];
        // With R at 0 every multiple would be 0 as well, and the comparison would say nothing
        // about the factor.
        ASSERT_GT(r, 0.0);
        window->onClick_Skill(icon(c.slot));
        ASSERT_EQ(window->getSelectSkill(), c.slot);
        const std::vector<double> shown = numbers();
        ASSERT_GT(shown.size(), c.at);
        // The tolerance is a thousandth of the expected number, so it grows with R: for an
        // expected 30000 it allows 30 either way.
        EXPECT_NEAR(shown[c.at], c.timesR * r, 1e-3 * c.timesR * r);
    }
    hero->setIdx(101);
    hero->isLegend(false);
}

}  // namespace
