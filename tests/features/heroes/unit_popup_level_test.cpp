/*
 * Tests levelling up from the hero window: what the tab shows for a given stock of potions and
 * gold, which request a press sends, and what each reply changes. A test sets the tables and
 * stock, opens the window, scripts the server's answer and presses the button, then checks the
 * labels, the hero's record, sounds and effects. The answer must be in place before the press, and
 * the stock before the window is drawn. The toggle switches between buying one level and buying as
 * many as the stock allows. Later tests follow a success outward to the tutorial's guide hand, the
 * supporters in the battle and the creatures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/guide/guide_tables.h"
#include "hero_generated.h"
#include "hero_state_generated.h"
#include "pet_generated.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/office_tutorial_start.h"
#include "support/finished_buffer.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_progress_sprite.h"
#include "ui/cells/grade_star.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "unit_popup_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Hero 5 at level 10 of evolution 0 under a cap of 13; each level costs its row's potions and gold.
class UnitPopupLevelTest : public UnitPopupTest {
protected:
    // A cost row is keyed by the level being left: row 10 pays for the step from 10 to 11. Going
    // from 10 to the cap of 13 takes 2 + 3 + 4 = 9 potions and 100 + 150 + 200 = 450 gold. The
    // 1000 gold held covers that, so with these rows the potions alone set the limit.
    void SetUp() override {
        UnitPopupTest::SetUp();
        capRow(0, 13);
        costRow(10, 2, 100);
        costRow(11, 3, 150);
        costRow(12, 4, 200);
        UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 1000);
        hero = addHero(5);
        hero->setLevel(10);
        hero->setEvolution(0);
    }

    // Potions are stored before the window is shown because the labels are drawn from the stock at
    // that time. A later change of stock or level needs redrawTab to appear.
    void show(std::uint32_t potions) {
        holdPotions(potions);
        window->showPopup(hero, 1, false, {hero});
    }
    PriceButton* button() const { return window->getLevelupButton(); }
    std::string toggleText() const { return window->getLevelUpChangeButton()->label->getString(); }
    // The index counts characters of the whole text: in "1 / 9" letter 0 is the stock and letter 4
    // the need. It must lie within the text, as the letter is used unchecked.
    const platform::Color3B& letterColor(int index) const {
        return window->levelItemCountLabel->getLetter(index)->getColor();
    }

    // Presses the level-up button and waits for the reply to be handled.
    void pressLevelUp() {
        // Both conditions are needed: right after the tap no loading popup might be up yet, so its
        // absence alone could end the wait before the request arrived. The count is taken before
        // the tap for the same reason.
        const std::size_t before = server.requestCount();
        tap(button());
        // The handler hides the loading popup first.
        EXPECT_TRUE(until([&] { return server.requestCount() > before && !manager()->isLoadingPopup(); }));
    }
    // The reply carries the state after the purchase, not differences: one level from 10 with 6
    // potions is answered with level 11, 4 potions and 900 gold.
    void answerHero(std::uint8_t result, int level, int potions) {
        answer("/v0/user/hero/increaseHeroExpUsingMedicine", [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_heroLevelUpResult(fbb, result, level, potions, 900);
        });
    }

    InfoUnit* hero = nullptr;
};

// With 6 potions the one-level mode shows row 10 alone, a need of 2 potions and 100 gold. The
// other mode adds rows 10 and 11 to 5 potions and 250 gold, and previews 10 + 2 = 12. The toggle's
// text names the mode a tap would switch to, not the current one.
TEST_F(UnitPopupLevelTest, OneLevelModeCostsTheNextRowAndTheToggleBuysWhatIsAffordable) {
    show(6);
    EXPECT_EQ(window->levelItemCountLabel->getString(), "6 / 2");
    EXPECT_EQ(button()->label2->getString(), "100");
    EXPECT_EQ(button()->label->getString(), "Buy 1");
    EXPECT_EQ(window->levelLabel->getString(), "LV11");
    EXPECT_EQ(window->levelCapLabel->getString(), "Cap 13");
    EXPECT_EQ(toggleText(), "max");
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_TRUE(window->levelupAlarm->isVisible()) << "an affordable level-up shows its badge";

    // Two levels take 5 of the 6 potions; three would take 9.
    tap(window->getLevelUpChangeButton());
    EXPECT_EQ(window->getLevelUpCount(), 2);
    EXPECT_EQ(window->levelItemCountLabel->getString(), "6 / 5");
    EXPECT_EQ(button()->label2->getString(), "250");
    EXPECT_EQ(button()->label->getString(), "Buy 2");
    EXPECT_EQ(window->levelLabel->getString(), "LV12");
    EXPECT_EQ(toggleText(), "x1");
    tap(window->getLevelUpChangeButton());
    EXPECT_EQ(window->getLevelUpCount(), 1);
}

// Up to 99999999 the price is written out in full. From 100000000 it turns into millions with one
// decimal, the rest dropped: 123456789 is 123.4M, where rounding would give 123.5M.
TEST_F(UnitPopupLevelTest, APriceFromAHundredMillionIsShownShortAndCutNotRounded) {
    costRow(5, 1, 99999999);
    costRow(6, 1, 100000000);
    costRow(7, 1, 123456789);
    struct Case {
        int level;
        const char* price;
    };
    for (const Case c : {Case{5, "99999999"}, Case{6, "100.0M"}, Case{7, "123.4M"}}) {
        SCOPED_TRACE(c.level);
        hero->setLevel(c.level);
        show(6);
        // From the second pass on the window is already open, so the tab is redrawn explicitly to
        // follow the level just set.
        window->redrawTab();
        EXPECT_EQ(button()->label2->getString(), c.price);
        EXPECT_FALSE(button()->isEnabled()) << "the gold held is short";
    }
}

TEST_F(UnitPopupLevelTest, EachModeSendsItsMessageAndHoldsTheButtonUntilTheReply) {
    show(6);
    support::ScriptedReply held;
    // A held reply freezes the moment between request and answer, the only time the disabled
    // button and the loading popup can be checked. After release the wait is for the button, which
    // is enabled again once the reply is handled.
    held.held = true;
    held.body = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLevelUpResult(fbb, 0, 11, 4, 900); });
    server.route("POST", "/v0/user/hero/increaseHeroExpUsingMedicine", held);
    tap(button());
    ASSERT_TRUE(until([&] { return server.requestCount() == 1; }));
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_TRUE(manager()->isLoadingPopup());
    const auto& one = sentBody<proto::proto_increaseHeroExpUsingMedicine_v1>(0);
    EXPECT_EQ(one.hero_id(), 5u);
    EXPECT_EQ(one.count(), 1u);
    server.release();
    ASSERT_TRUE(until([&] { return button()->isEnabled(); }));
    EXPECT_FALSE(manager()->isLoadingPopup());
    EXPECT_EQ(hero->getLevel(), 11);

    // Buying several levels goes to another path but is read with the same message type, with the
    // count set to 2. The reply says 13 although 10 + 2 is 12, which shows that the hero takes the
    // level the server sends and not a sum of its own.
    answer("/v1/user/hero/increaseHeroManyLevelUp", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_heroLevelUpResult(fbb, 0, 13, 0, 550);
    });
    // The first reply left level 11 and 4 potions. Both are put back and the tab redrawn before
    // the toggle is tapped, so that the count comes out as 2 again.
    hero->setLevel(10);
    UserInfo::getInstance().setItem(kPotion, 6);
    window->redrawTab();
    tap(window->getLevelUpChangeButton());
    pressLevelUp();
    EXPECT_EQ(paths().back(), "/v1/user/hero/increaseHeroManyLevelUp");
    EXPECT_EQ(sentBody<proto::proto_increaseHeroExpUsingMedicine_v1>(1).count(), 2u);
    // Now at the cap with no evolution left: nothing more to buy.
    EXPECT_EQ(hero->getLevel(), 13);
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(window->levelItemCountLabel->getString(), "MAX");
}

TEST_F(UnitPopupLevelTest, TheLevelUpButtonAndTheToggleSoundTheirTaps) {
    show(6);
    // A refusal is enough here: the button sounds for the press itself, whatever the server
    // answers, and the unchanged level keeps the toggle usable.
    answerHero(1, 10, 6);
    EXPECT_TRUE(soundsButton([&] { pressLevelUp(); })) << "the level-up button";
    EXPECT_EQ(shownToast(), "No hero");
    EXPECT_TRUE(soundsButton([&] { tap(window->getLevelUpChangeButton()); })) << "the toggle";
    EXPECT_EQ(toggleText(), "x1");
}

// One potion does not pay even the first step, which takes 2, so the count is 0. The tab then
// prices the whole way to the cap: 3 levels, 9 potions, 450 gold. Only the stock figure takes the
// shortage colour; the 1000 gold held covers 450, so the price keeps its normal one.
TEST_F(UnitPopupLevelTest, NothingAffordableCostsEveryLevelUpToTheCapAndMarksTheShortage) {
    show(1);
    tap(window->getLevelUpChangeButton());
    EXPECT_EQ(window->getLevelUpCount(), 0);
    EXPECT_EQ(button()->label->getString(), "Buy 3");
    EXPECT_EQ(window->levelItemCountLabel->getString(), "1 / 9");
    EXPECT_EQ(letterColor(0), platform::Color3B(255, 106, 73));
    EXPECT_EQ(letterColor(4), platform::Color3B(247, 245, 235));
    EXPECT_EQ(button()->label2->getString(), "450");
    EXPECT_EQ(button()->label2->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_EQ(window->levelLabel->getString(), "LV13");
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_FALSE(window->levelupAlarm->isVisible());
}

// At the cap of evolution 0 with an evolution left, whose cap is 20.
TEST_F(UnitPopupLevelTest, AtTheCapWithAnEvolutionLeftTheButtonPointsToTheEvolution) {
    // These rows and the cap of evolution 1 are what make a further evolution exist. Without them
    // the same level shows "MAX" instead of pointing to the evolution.
    for (int level = 0; level < 2; ++level)
        row("character_data_evolution", "{\"level\": " + std::to_string(level) + ", \"piece\": 10, \"gold\": 100}");
    capRow(1, 20);
    hero->setLevel(13);
    struct Case {
        bool affordableMode;
        const char* preview;
    };
    for (const Case c : {Case{false, "LV14"}, Case{true, "LV20"}}) {
        SCOPED_TRACE(c.preview);
        show(6);
        // The chosen mode outlives a new show, so the toggle is tapped only when the current mode
        // differs from the wanted one. A count of 1 stands for one-level mode here, as nothing can
        // be bought at the cap and the other mode gives 0.
        if (c.affordableMode != (window->getLevelUpCount() != 1)) tap(window->getLevelUpChangeButton());
        EXPECT_EQ(window->getLevelUpCount(), c.affordableMode ? 0 : 1);
        // One-level mode previews 13 + 1 = 14, a level that needs the evolution first. The other
        // mode previews the cap of the next evolution, 20.
        EXPECT_EQ(window->levelLabel->getString(), c.preview);
        EXPECT_FALSE(button()->isEnabled());
        EXPECT_FALSE(window->levelupAlarm->isVisible());
        EXPECT_EQ(button()->label->getString(), "Evolve");
        EXPECT_FALSE(button()->label2->isVisible());
        ASSERT_TRUE(window->levelUpStar->isVisible());
        EXPECT_EQ(window->levelUpStar->getGrade(), 1);
        EXPECT_EQ(window->levelItemCountLabel->getString(), "6 / --");
        EXPECT_FLOAT_EQ(window->levelGauge->getPercentage(), 100.0f);
        EXPECT_TRUE(window->getLevelUpChangeButton()->isVisible());
    }
}

TEST_F(UnitPopupLevelTest, RefusedRepliesToastAndLeaveTheTabAsItWas) {
    show(6);
    struct Case {
        std::uint8_t code;
        const char* toast;
    };
    // Codes 20, 1 and 6 have a text of their own; 3 has none and falls back to the general text
    // with its number.
    for (const Case& c : {Case{20, "Too many"}, Case{1, "No hero"}, Case{6, "Busy"}, Case{3, "Error 3"}}) {
        SCOPED_TRACE(c.code);
        // Clears the audio state on each pass, so that sounds from one case cannot count in the
        // next.
        platform::AudioEngine::getInstance().reset();
        answerHero(c.code, 10, 6);
        const int drawsBefore = GameSceneUI::getInstance()->getTopInfoDraws();
        pressLevelUp();
        EXPECT_EQ(shownToast(), c.toast);
        EXPECT_TRUE(button()->isEnabled());
        EXPECT_EQ(hero->getLevel(), 10);
        EXPECT_EQ(window->levelLabel->getString(), "LV11");
        // The count of top bar draws stands still because a refusal changes neither gold nor
        // potions; a success raises it.
        EXPECT_EQ(GameSceneUI::getInstance()->getTopInfoDraws(), drawsBefore);
        EXPECT_FALSE(soundRequested("sound/ui/ui_potion.mp3"));
        EXPECT_FALSE(window->levelUpEffect->isVisible());
    }
}

TEST_F(UnitPopupLevelTest, ARefusedOrDroppedLevelUpLowersTheCoverAndTheButtonTakesTheNextTap) {
    show(6);
    // The replies are built around the body of a success, so a level that stays at 10 shows that
    // nothing was taken from an answer that failed on its way.
    const std::string done = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLevelUpResult(fbb, 0, 11, 4, 900); });
    for (const support::UnansweredReply& c : support::unansweredReplies(done)) {
        SCOPED_TRACE(c.outcome);
        server.route("POST", "/v0/user/hero/increaseHeroExpUsingMedicine", c.reply);
        pressLevelUp();
        EXPECT_TRUE(until([&] { return button()->isEnabled(); }));
        EXPECT_EQ(hero->getLevel(), 10);
    }
    // After all the failures the same button is pressed once more with a proper answer. It goes
    // through only if none of them left the button disabled or the loading popup up.
    answerHero(0, 11, 4);
    pressLevelUp();
    EXPECT_EQ(hero->getLevel(), 11);
}

TEST_F(UnitPopupLevelTest, ASuccessPlaysThePotionAndTheEffectAndRedrawsTheTopBar) {
    show(6);
    // Logging has to be captured before the press, because the portrait line checked at the end is
    // written while the success is handled.
    captureLog();
    answerHero(0, 11, 4);
    const int drawsBefore = GameSceneUI::getInstance()->getTopInfoDraws();
    pressLevelUp();
    EXPECT_TRUE(soundRequested("sound/ui/ui_potion.mp3"));
    EXPECT_TRUE(window->levelUpEffect->isVisible());
    platform::TrackEntry* played = window->levelUpEffect->getCurrent(1);
    ASSERT_NE(played, nullptr);
    EXPECT_GT(GameSceneUI::getInstance()->getTopInfoDraws(), drawsBefore);
    // Two labels move together: the hero now stands at 11, and the preview is one further at 12.
    EXPECT_EQ(window->levelLabel->getString(), "LV12");
    EXPECT_EQ(window->heroLevelLabel->getString(), "LV.11");
    // Played once: it hides itself when the animation ends.
    step(1.1f);
    EXPECT_FALSE(window->levelUpEffect->isVisible());
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "portrait condition 10007 re-tested with 1, 0"), logLines.end());
}

// The defeat popup's levelling tutorial ends with the window open: its next level-ups show the
// guide hand; the end of another tutorial that leaves the popups open (22) keeps the hand hidden.
TEST_F(UnitPopupLevelTest, TheEndOfTheLevellingTutorialArmsTheGuideHand) {
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    for (const auto& [index, guided] : {std::pair{1003, true}, std::pair{22, false}}) {
        SCOPED_TRACE(index);
        // Each pass leaves a single step in the list, and that step ends the tutorial.
        // startTutorial therefore runs straight to the end, which is why the layer is already
        // hidden on the next check.
        GameManager::getInstance().guide().tutorialList.clear();
        support::addTutorialStep(index, 4, "Action_Tutorial_End");
        show(6);
        tutorial->startTutorial(index);
        EXPECT_FALSE(tutorial->isVisible());
        answerHero(0, 11, 4);
        pressLevelUp();
        ASSERT_EQ(hero->getLevel(), 11);
        // The second pass comes after the hand was shown once, so it also proves that closing and
        // reopening the window does not carry the hand over.
        EXPECT_EQ(window->levelUpGuideHand->isVisible(), guided);
        window->hidePopup();
        hero->setLevel(10);
    }
    // The guide list and the tutorial index belong to objects shared beyond this test, so both are
    // put back.
    GameManager::getInstance().guide().tutorialList.clear();
    tutorial->TutorialIndex = 0;
}

TEST_F(UnitPopupLevelTest, TheLevelUpEffectOfASuccessSoundsItsEvents) {
    show(6);
    answerHero(0, 11, 4);
    pressLevelUp();
    ASSERT_TRUE(window->levelUpEffect->isVisible());
    // The press has already started the effect; only time is moved on inside the lambda, so the
    // sound found there comes from the animation's event.
    EXPECT_TRUE(plays(kChime, [] { step(0.75f); }));
}

TEST_F(UnitPopupLevelTest, ASuccessMakesTheSupportersOfTheBattleReadTheirRecordsAgain) {
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    Character* supporter = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
    ASSERT_NE(supporter, nullptr);
    // Takes a reference of the test's own, so the supporter is still alive when its moveSpeed is
    // read after the reply.
    supporter->retain();
    battle->mySupportTeamList().push_back(supporter);
    // A value no record gives: the refresh writes the record's own over it.
    supporter->moveSpeed = -1.0f;
    show(6);
    answerHero(0, 11, 4);
    pressLevelUp();
    EXPECT_NE(supporter->moveSpeed, -1.0f);
    // The battle is a singleton, so the supporter is taken out of its team again.
    battle->removeMySupportTeam();
}

// Creatures report success with 127, where heroes use 0. Their reply also puts gold before
// potions: 1000 - 10 = 990 gold, then 5 - 1 = 4 potions, with level 2 in front.
TEST_F(UnitPopupTest, ACreatureLevelUpSucceedsOn127WithoutThePortraitCheck) {
    capRow(0, 20);
    row("zuvuvor_maxlevel", "{\"level\": 1, \"max_level\": 20}");
    row("zuvuvor_levelup", "{\"level\": 1, \"count\": 1, \"gold\": 10}");
    holdPotions(5);
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 1000);
    InfoMonster* creature = addCreature(3001);
    window->showPopup(creature, 1, false, {creature});
    captureLog();
    answer("/v0/user/pet/updateUserMonsterLevel", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateUserMonsterLevelResult(fbb, 127, 2, 990, 4);
    });
    // Calls the click handler directly with its button as sender, so no touch is involved.
    window->onClick_Level(window->getLevelupButton());
    ASSERT_TRUE(until([&] { return server.requestCount() == 1 && window->getLevelupButton()->isEnabled(); }));
    EXPECT_TRUE(soundRequested("sound/ui/ui_potion.mp3"));
    EXPECT_TRUE(window->levelUpEffect->isVisible());
    // Searches for the start of the line only, so the check holds whatever values would follow the
    // condition's number.
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("portrait condition 10007"), std::string::npos) << line;
    }
}

}  // namespace
