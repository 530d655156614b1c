/*
 * Drives the reinforce sub-tab of the hero popup against a scripted server and checks what the tab
 * shows, what is sent and what the hero ends up with. The fixture builds one hero, three material
 * heroes and the cost tables; each test sets an evolution and a reinforcement, opens the tab, then
 * reads the widgets or taps the button. A reply has to be scripted before the tap, because the tap
 * sends the request. Tests then poll until the request is counted and the loading cover is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero_state_generated.h"
#include "platform/audio/audio_engine.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "support/frame_stepper.h"
#include "support/unanswered_replies.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"
#include "ui/price_button.h"
#include "unit_popup_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kUnitPopupReinforceHero = 7;

// Hero 7 whose reinforce materials are heroes 21, 22 and 23; evolution rows 0..11 (12 is the
// top), a reinforcement asking 4 pieces of each and 500 gold (150 000 000 from +6), content lock
// 15 open and 1000 gold.
class UnitPopupReinforceTest : public UnitPopupTest {
protected:
    void SetUp() override {
        UnitPopupTest::SetUp();
        Language::SetTextTable(0, {{"common_311", "Reinforce"}, {"common_1430", "Evolve"}, {"common_321", "Up to +%d"},
                                   {"common_322", "At the cap"}, {"common_108", "Fully grown"},
                                   {"common_1004", "Error %d"}, {"common_1432", "Not yet"}, {"common_1931", "No hero"},
                                   {"common_988", "Short"}, {"common_637", "Too many"}});
        for (int level = 0; level < 12; ++level) {
            row("character_data_evolution", "{\"level\": " + std::to_string(level) + ", \"piece\": 10, \"gold\": 100}");
            capRow(level, 10 * level + 10);
        }
        // Only the row of level 6 asks 150 000 000 gold; levels 7 to 10 go back to 500. With 1000
        // gold held, that one row is out of reach while the others can be paid.
        for (int level = 0; level <= 10; ++level) reinforceRow(level, 4, level == 6 ? 150000000 : 500);
        lockRow(15, 0);
        UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 1000);
        hero = addHero(kUnitPopupReinforceHero);
        hero->setLevel(20);
        for (int i = 0; i < 3; ++i) {
            materials.push_back(addHero(21 + i));
            // Material slots count from 1 and the vector from 0, so slot 1 is hero 21 and
            // materials[0]. Five pieces against the four asked leave one to spare.
            hero->setReinforceMaterialIndex(i + 1, 21 + i);
            materials.back()->setPiece(5, false);
        }
    }
    static void reinforceRow(int level, int piece, int gold) {
        row("character_data_reinforce", "{\"level\": " + std::to_string(level) + ", \"piece\": " +
                                            std::to_string(piece) + ", \"gold\": " + std::to_string(gold) + "}");
    }
    // Evolution and reinforcement are written before showPopup, so the popup opens on the state
    // under test. The loops call this again for every case; gold and pieces stay as the case
    // before left them.
    void showReinforceTab(int evolution, int reinforce) {
        hero->setEvolution(evolution);
        hero->setReinforce(reinforce);
        window->showPopup(hero, 0, false, {hero});
        window->onClick_GrowTab(window->growSubTabButtons[UnitPopup::GROW_REINFORCE]);
        ASSERT_EQ(window->getGrowSubTab(), UnitPopup::GROW_REINFORCE);
    }
    PriceButton* button() const { return window->getReinforceButton(); }
    std::string price() const { return button()->label2 != nullptr ? button()->label2->getString() : std::string(); }
    UpgradeEffect* overlay() const { return GameSceneUI::getInstance()->getUpgradeEffect(); }
    // Result 0 is success, and `reached` is then the level the hero takes over from the reply.
    void answerReinforce(std::uint8_t result, int reached) {
        answer("/v0/user/hero/reinforceHero", [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_reinforceHeroResult(fbb, result, 0, 500, reached);
        });
    }

    InfoUnit* hero = nullptr;
    std::vector<InfoUnit*> materials;
};

TEST_F(UnitPopupReinforceTest, AtTheCapTheButtonPointsToTheNextEvolutionOrShowsMax) {
    // Evolution 5 caps reinforcement at +5, so evolving is the way on and the title changes.
    // Evolutions 11 and 12 both stop at +10 and differ only in the cap text.
    struct Case {
        int evolution;
        int reinforce;
        std::string title;
        std::string cap;
        bool star;
        std::string price;
    };
    for (const Case& c : {Case{5, 5, "Evolve", "At the cap", true, ""}, Case{11, 10, "Reinforce", "At the cap", false, "MAX"},
                          Case{12, 10, "Reinforce", "Fully grown", false, "MAX"}}) {
        SCOPED_TRACE(c.evolution);
        showReinforceTab(c.evolution, c.reinforce);
        EXPECT_FALSE(button()->isEnabled());
        EXPECT_EQ(button()->label->getString(), c.title);
        EXPECT_EQ(window->reinforceCapLabel->getString(), c.cap);
        EXPECT_EQ(window->reinforceStar->isVisible(), c.star);
        // Evolution 5 plus one gives grade 6; the grade matters only while the star shows.
        if (c.star) { EXPECT_EQ(window->reinforceStar->getGrade(), 6) << "the star row of the next evolution"; }
        EXPECT_FALSE(window->reinforceAlarm->isVisible());
        // The text of a hidden price label is left open, so the string is compared only where a
        // price is expected.
        EXPECT_EQ(button()->label2->isVisible(), !c.price.empty());
        if (!c.price.empty()) { EXPECT_EQ(price(), c.price); }
        EXPECT_EQ(window->reinforceLevelLabel->getString(), "+" + std::to_string(c.reinforce));
    }
}

TEST_F(UnitPopupReinforceTest, BelowTheCapEachMaterialAsksItsPiecesAndOneShortDisablesTheButton) {
    // The heroes now hold 5, 4 and 3 pieces against 4 asked: holding exactly the amount is enough,
    // so the third alone turns the button off.
    materials[1]->setPiece(4, false);
    materials[2]->setPiece(3, false);
    showReinforceTab(5, 3);
    EXPECT_EQ(window->reinforceCapLabel->getString(), "Up to +5");
    // The cells show the pieces asked, not those held, so all of them read 4.
    for (CellItem* cell : window->reinforceMaterialCells) {
        ASSERT_NE(cell->getCountLabel(), nullptr);
        EXPECT_EQ(cell->getCountLabel()->getString(), "4");
        EXPECT_TRUE(cell->getCountLabel()->isVisible());
    }
    EXPECT_EQ(window->reinforceMaterialCells[0]->getInfoCharacter(), materials[0]);
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(price(), "500");
    // The price colour follows the gold alone and stays light although missing pieces keep the
    // button off.
    EXPECT_EQ(button()->label2->getColor(), platform::Color3B(247, 245, 235)) << "the gold is there";

    materials[2]->setPiece(4, false);
    window->redrawReinforceTab();
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_TRUE(window->reinforceAlarm->isVisible());

    // Pieces suffice now and +6 is below the cap of evolution 7, so 1000 gold against 150 000 000
    // is the sole reason for the red price and the disabled button.
    showReinforceTab(7, 6);
    EXPECT_EQ(price(), "150000000") << "never shortened";
    EXPECT_EQ(button()->label2->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_FALSE(button()->isEnabled());
}

TEST_F(UnitPopupReinforceTest, AReinforcementPlaysTheOverlayAndAdvancesThePass) {
    showReinforceTab(5, 3);
    ASSERT_TRUE(button()->isEnabled());
    // Reset after the tab is open, so that only a sound asked for by the reinforcement can satisfy
    // the check below. Log capture has to begin before the tap for the same reason.
    platform::AudioEngine::getInstance().reset();
    captureLog();
    answerReinforce(0, 4);
    tap(button());
    ASSERT_TRUE(until([&] { return server.requestCount() == 1 && !manager()->isLoadingPopup(); }));
    EXPECT_EQ(server.requests().at(0).path, "/v0/user/hero/reinforceHero");
    EXPECT_EQ(sentBody<proto::proto_reinforceHero>(0).hero_id(), static_cast<unsigned>(kUnitPopupReinforceHero));
    EXPECT_EQ(hero->getReinforce(), 4);
    ASSERT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->getKind(), UpgradeEffect::UNIT_REINFORCE);
    EXPECT_TRUE(soundRequested("sound/ui/ui_levelup2.mp3"));
    // The line says +4 although the level rose by only one, from 3 to 4.
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "pass missions of type 1024: +4"), logLines.end());
}

TEST_F(UnitPopupReinforceTest, RefusalsToastAndPlayNothing) {
    // Code 2 has no text of its own and falls back to the one with the number. Gold and pieces are
    // not refilled between cases, so a refusal must leave enough of both for the next tap.
    struct Case {
        std::uint8_t code;
        std::string toast;
    };
    for (const Case& c : {Case{12, "Not yet"}, Case{1, "No hero"}, Case{6, "Short"}, Case{20, "Too many"},
                          Case{2, "Error 2"}}) {
        SCOPED_TRACE(c.toast);
        // Requests add up over the loop, so each case compares with the count at its start.
        const std::size_t before = server.requestCount();
        showReinforceTab(5, 3);
        answerReinforce(c.code, 3);
        platform::AudioEngine::getInstance().reset();
        tap(button());
        ASSERT_TRUE(until([&] { return server.requestCount() == before + 1 && !manager()->isLoadingPopup(); }));
        EXPECT_EQ(shownToast(), c.toast);
        EXPECT_FALSE(overlay()->isVisible());
        EXPECT_FALSE(soundRequested("sound/ui/ui_levelup2.mp3"));
    }
}

TEST_F(UnitPopupReinforceTest, AReinforcementWithoutAnAnswerLowersTheCoverAndPlaysNothing) {
    // A complete success reply that would take the hero to 4. The variants made from it must leave
    // him at 3, so a 4 would show that one of them had been applied.
    const std::string done = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_reinforceHeroResult(fbb, 0, 0, 500, 4); });
    for (const support::UnansweredReply& c : support::unansweredReplies(done)) {
        SCOPED_TRACE(c.outcome);
        showReinforceTab(5, 3);
        ASSERT_TRUE(button()->isEnabled());
        server.route("POST", "/v0/user/hero/reinforceHero", c.reply);
        const std::size_t before = server.requestCount();
        tap(button());
        // More than `before` rather than exactly one more: this test does not fix how many
        // requests go out.
        EXPECT_TRUE(until([&] { return server.requestCount() > before && !manager()->isLoadingPopup(); }));
        EXPECT_FALSE(overlay()->isVisible());
        EXPECT_EQ(hero->getReinforce(), 3);
    }
}

}  // namespace
