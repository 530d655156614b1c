/*
 * Drives the unit popup's evolution tab through real taps, frames and loopback replies, and checks
 * its labels, button, overlay and requests. Tests load table rows, put records in place, show the
 * tab, route a reply and tap; the request's answer then moves the record, raises a toast or plays
 * the overlay. A hero's success goes on, once the overlay is tapped away, to a callback, two offer
 * reads and a result popup, while a creature's stops at the overlay. The second fixture adds the
 * material picker, whose choice the window holds until the request ends. Routes must stand before
 * the tap that sends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/heroes/hero_popups.h"
#include "features/heroes/unit_select_popup.h"
#include "hero_state_generated.h"
#include "package_generated.h"
#include "pet_generated.h"
#include "shop_generated.h"
#include "state/deck_info.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_progress_sprite.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/popups/count_popup.h"
#include "ui/popups/resource_popup.h"
#include "ui/price_button.h"
#include "unit_popup_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Each text is different, so the string a test reads back tells which key was used, and the %d
// formats also show the number: "Left %d" with 4 reads "Left 4".
void evolutionTexts() {
    Language::SetTextTable(0, {{"common_1004", "Error %d"}, {"common_1378", "Short"}, {"common_637", "Too many"},
                               {"common_1931", "No hero"}, {"common_1821", "No material"}, {"common_32", "Left %d"},
                               {"common_1524", "Pick"}, {"common_2252", "Materials"}, {"common_154", "Missing %d"}});
}

// Evolution rows 0..11 (row 9 asks 40 pieces and 500 gold), level caps rising by 10 an evolution,
// content lock 14 open (from account level 0), and 10 000 gold held.
class UnitPopupEvolutionTest : public UnitPopupTest {
protected:
    // The base set-up comes first because it resets the loader and sets its own texts; rows loaded
    // before it would be lost.
    void SetUp() override {
        UnitPopupTest::SetUp();
        evolutionTexts();
        for (int level = 0; level < 12; ++level) {
            evolutionRow("character_data_evolution", level, level == 9 ? 40 : 10, level == 9 ? 500 : 100);
            capRow(level, 10 * level + 10);
        }
        lockRow(14, 0);
        UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 10000);
        // The material cell of a creature of rarity 3 shows this picture, and a test reads its
        // path back from the texture.
        resources.writePng("res/icon/monster/monster_m_3.png", 40, 40);
    }

    // Heroes and creatures evolve by separate tables with the same columns, so the table is a
    // parameter. The row asks its pieces and gold of a unit standing at that level.
    static void evolutionRow(const char* table, int level, int piece, int gold) {
        row(table, "{\"level\": " + std::to_string(level) + ", \"piece\": " + std::to_string(piece) +
                       ", \"gold\": " + std::to_string(gold) + "}");
    }

    // The tab handler is called directly, without a tap. A failed assertion here leaves only this
    // helper, so the calling test still runs on.
    void showEvolutionTab(InfoUnit* shown) {
        window->showPopup(shown, 0, false, {shown});
        window->onClick_GrowTab(window->growSubTabButtons[UnitPopup::GROW_EVOLUTION]);
        ASSERT_EQ(window->getGrowSubTab(), UnitPopup::GROW_EVOLUTION);
    }
    PriceButton* button() const { return window->getEvolutionButton(); }
    UpgradeEffect* overlay() const { return GameSceneUI::getInstance()->getUpgradeEffect(); }
    // Steps until the overlay waits for its closing tap, then taps it.
    void closeOverlay() {
        // At most 300 steps of 0.05 s, 15 seconds of scene time, so an overlay that never finishes
        // fails the assertion below instead of hanging the test.
        for (int i = 0; i < 300 && !overlay()->getResultNode()->isVisible(); ++i) step(0.05f);
        ASSERT_TRUE(overlay()->getResultNode()->isVisible());
        const platform::Vec2 middle(375.0f, 667.0f);
        down(middle);
        up(middle);
        // A step of no length lets the tap be handled without moving animations on.
        step(0.0f);
    }
    // The reply is always for hero 7, so tests using it must add that id. Result 0 is the success
    // and carries evolution 10; other results carry 9. The 9500 fits 10 000 gold less the 500 of
    // row 9.
    void answerHero(std::uint8_t result) {
        answer("/v0/user/hero/evolveHero", [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_evolveHeroResult(fbb, result, 7, 9500, 0, result == 0 ? 10 : 9);
        });
    }
    void answerOffers() {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readLimitPackageReply(fbb);
        });
        // Routed by hand because the fixture's answer() only serves POST. The path ends in the
        // fixture's player number, 123.
        server.route("GET", "/v0/limitpackagelist/123", reply);
        answer("/v1/updateTimingData", [](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateTimingDataReply(fbb, 0);
        });
    }
    // Counts by prefix: rfind with position 0 matches only at the start, so "/v0/limitpackagelist"
    // also counts "/v0/limitpackagelist/123".
    std::size_t countOf(const std::string& path) const {
        std::size_t n = 0;
        for (const std::string& sent : paths()) n += sent.rfind(path, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(UnitPopupEvolutionTest, AHeroShortOfPiecesWaitsAndAFullOneEvolvesThroughTheOverlay) {
    InfoUnit* hero = addHero(7);
    hero->setLevel(30);
    hero->setEvolution(9);
    // 30 of 40 pieces with 10 000 gold against a price of 500: pieces alone keep the button
    // disabled.
    hero->setPiece(30, false);
    showEvolutionTab(hero);
    EXPECT_EQ(window->evoPieceCountLabel->getString(), "30/40");
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(button()->label2->getString(), "500");
    EXPECT_EQ(button()->label2->getColor(), platform::Color3B(247, 245, 235)) << "the gold is there";
    EXPECT_TRUE(window->evoReinforceCapLabel->isVisible());
    EXPECT_EQ(window->evoReinforceCapLabel->getString(), "10");
    EXPECT_EQ(window->evoReinforceCapGainLabel->getString(), "(+1)");
    // The cap shown is the next evolution's: row 10 gives 10 * 10 + 10 = 110, and row 9 gives 100,
    // hence the gain of 10.
    EXPECT_EQ(window->evoLevelCapLabel->getString(), "110");
    EXPECT_EQ(window->evoLevelCapGainLabel->getString(), "(+10)");

    // The record is changed directly, so the tab is redrawn before the button is looked at again.
    hero->setPiece(40, false);
    window->redrawEvolutionTab();
    ASSERT_TRUE(button()->isEnabled());
    answerHero(0);
    answerOffers();
    std::vector<int> evolved;
    window->setEvolutionCallback([&evolved](int id) { evolved.push_back(id); });
    tap(button());
    // The server counts a request before its reply is handled on the main thread, so the wait also
    // needs the loading cover down. Exactly one request also means that no offers are read while
    // the overlay is still up.
    ASSERT_TRUE(until([&] { return server.requestCount() == 1 && !manager()->isLoadingPopup(); }));
    EXPECT_EQ(sentBody<proto::proto_evolveHero>(0).hero_id(), 7u);
    EXPECT_EQ(hero->getEvolution(), 10);
    ASSERT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->getKind(), UpgradeEffect::UNIT_EVOLUTION);
    // The callback has to wait for the overlay's closing tap; it is checked again after
    // closeOverlay().
    EXPECT_TRUE(evolved.empty());

    closeOverlay();
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(evolved, std::vector<int>{7});
    // Waiting for at least two and then comparing with exactly two makes a surplus request that
    // has already arrived fail the test rather than time it out.
    ASSERT_TRUE(until([&] { return countOf("/v0/limitpackagelist") >= 2; }));
    EXPECT_EQ(countOf("/v0/limitpackagelist"), 2u);
    auto* result = dynamic_cast<UnitEvolutionPopup*>(GameSceneUI::getInstance()->getPopup(UnitEvolutionPopup::kName));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->getHero(), hero);
    // The 40 pieces are spent, and row 10 asks for 10.
    EXPECT_EQ(window->evoPieceCountLabel->getString(), "0/10") << "the tab was redrawn for the next evolution";
}

TEST_F(UnitPopupEvolutionTest, RefusedHeroEvolutionsToastAndPlayNothing) {
    struct Case {
        std::uint8_t code;
        std::string toast;
    };
    // Codes 5, 1 and 20 have texts of their own; 9 has none and falls back to the "Error %d"
    // format with the code filled in.
    for (const Case& c : {Case{5, "Short"}, Case{1, "No hero"}, Case{20, "Too many"}, Case{9, "Error 9"}}) {
        SCOPED_TRACE(c.toast);
        // The request log grows over the cases, so each one compares with the count it started
        // from.
        const std::size_t before = server.requestCount();
        // The hero is added in the first case only; adding again would give the player a second
        // record with id 7.
        InfoUnit* hero = heroes.empty() ? addHero(7) : heroes.front();
        hero->setLevel(30);
        hero->setEvolution(9);
        hero->setPiece(40, false);
        showEvolutionTab(hero);
        answerHero(c.code);
        answerOffers();
        tap(button());
        ASSERT_TRUE(until([&] { return server.requestCount() == before + 1 && !manager()->isLoadingPopup(); }));
        EXPECT_EQ(shownToast(), c.toast);
        EXPECT_FALSE(overlay()->isVisible());
        // A second of frames gives a late offer request time to arrive, otherwise the zero counts
        // below could pass too early.
        support::stepFor(1.0f);
        EXPECT_EQ(countOf("/v1/updateTimingData"), 0u);
        EXPECT_EQ(countOf("/v0/limitpackagelist"), 0u);
    }
}

// However the evolution request ends (done, refused with a code, a reply that fails its check, a
// request the server drops or one given up for want of an answer) the cover comes down and the
// window takes the next press.
TEST_F(UnitPopupEvolutionTest, EveryEndingOfAnEvolutionLowersTheCoverAndTheWindowTakesTheNextPress) {
    InfoUnit* hero = addHero(7);
    hero->setLevel(30);
    hero->setPiece(40, false);
    answerOffers();
    // Gives the bare body instead of setting a route, because pressAndEnd() routes each ending
    // itself.
    const auto reply = [](std::uint8_t result) {
        return support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_evolveHeroResult(fbb, result, 7, 9500, 0, result == 0 ? 10 : 9);
        });
    };
    // The success comes last in the list, so its overlay is not up while the other endings are
    // pressed. Its body is also the one the replies failing their check are made from.
    const std::vector<Ending> endings = everyEnding(reply(5), reply(0), "evolved");
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Pieces are not refilled between passes: an ending that does not evolve the hero must
        // leave the 40 in place, or the button would be disabled on the next pass.
        hero->setEvolution(9);
        showEvolutionTab(hero);
        ASSERT_TRUE(button()->isEnabled());
        pressAndEnd("/v0/user/hero/evolveHero", ending, [this] { tap(button()); });
        EXPECT_FALSE(manager()->isLoadingPopup());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(hero->getEvolution(), std::string(ending.name) == "evolved" ? 10 : 9);
    }
    ASSERT_TRUE(overlay()->isVisible());
    closeOverlay();
}

TEST_F(UnitPopupEvolutionTest, ACreatureShowsTheReinforceCapRowOnlyAtItsHighestEvolution) {
    // With rows 1 and 2 a creature at evolution 2 is at its highest, and one at 1 still has a step
    // to go.
    evolutionRow("zuvuvor_evolution", 1, 10, 0);
    evolutionRow("zuvuvor_evolution", 2, 10, 0);
    InfoMonster* creature = addCreature(3001);
    struct Case {
        int evolution;
        bool shown;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.evolution);
        creature->setEvolution(c.evolution);
        showEvolutionTab(creature);
        EXPECT_EQ(window->evoReinforceCapLabel->isVisible(), c.shown);
        EXPECT_EQ(window->evoReinforceCapTitleLabel->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(window->evoReinforceCapLabel->getString(), "3");
            EXPECT_EQ(window->evoReinforceCapGainLabel->getString(), "(+1)");
        }
    }
}

TEST_F(UnitPopupEvolutionTest, TheHighestEvolutionShowsMaxAndAZeroNeedFillsTheGauge) {
    InfoUnit* top = addHero(8);
    top->setLevel(1);
    // The fixture's rows end at 11, so nothing is asked at evolution 12 and the tab shows "MAX"
    // for both pieces and price.
    top->setEvolution(12);
    showEvolutionTab(top);
    EXPECT_EQ(window->evoPieceCountLabel->getString(), "MAX");
    EXPECT_EQ(button()->label2->getString(), "MAX");
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(window->evoStatGainLabels[0]->getString(), "(+0)");
    EXPECT_FALSE(window->evoReinforceCapLabel->isVisible());

    // A creature whose row asks for nothing.
    evolutionRow("zuvuvor_evolution", 1, 0, 0);
    // Row 2 keeps evolution 1 below the highest, so the reinforce cap row stays hidden for this
    // creature.
    evolutionRow("zuvuvor_evolution", 2, 10, 0);
    InfoMonster* creature = addCreature(3001);
    showEvolutionTab(creature);
    EXPECT_EQ(window->evoPieceCountLabel->getString(), "0/0");
    EXPECT_FLOAT_EQ(window->evoGauge->getPercentage(), 100.0f);
    EXPECT_FALSE(window->evoReinforceCapLabel->isVisible());
}

// The opposite of the creature case above: a need of zero fills a creature's gauge to 100, but a
// hero's reads 0 even with 5 pieces held.
TEST_F(UnitPopupEvolutionTest, AHeroRowAskingNoPiecesLeavesTheGaugeEmpty) {
    // Evolution 12 is no longer the highest once its row exists; it asks for no pieces.
    evolutionRow("character_data_evolution", 12, 0, 100);
    InfoUnit* hero = addHero(9);
    hero->setLevel(1);
    hero->setEvolution(12);
    hero->setPiece(5, false);
    showEvolutionTab(hero);
    EXPECT_EQ(window->evoPieceCountLabel->getString(), "5/0");
    EXPECT_FLOAT_EQ(window->evoGauge->getPercentage(), 0.0f) << "nothing needed reads 0 for pieces";
}

// Only a supporter of the running content's deck reads the evolved hero again.
TEST_F(UnitPopupEvolutionTest, AnEvolutionRefreshesTheBattleSupportersOnlyWhenTheHeroSupportsThere) {
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    // The deck infos are cleared after the maximum changes, so the deck fetched next is not one
    // made under the fixture's maximum of 3.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
    UserInfo::getInstance().clearDeckInfos();
    DeckInfo* deck = UserInfo::getInstance().getDeckInfo(battle->getSlotType());
    ASSERT_NE(deck, nullptr);
    InfoUnit* hero = addHero(7);
    hero->setLevel(30);
    hero->setEvolution(3);
    Character* supporter = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
    ASSERT_NE(supporter, nullptr);
    // The extra reference keeps the character alive through the frames stepped below, while the
    // test still reads it.
    supporter->retain();
    battle->mySupportTeamList().push_back(supporter);
    answerHero(0);
    answerOffers();
    for (const bool supports : {false, true}) {
        SCOPED_TRACE(supports ? "a supporter there" : "not in the deck");
        // The character stands in the battle's support list in both rounds; only the deck slot
        // differs, with 0 for an empty one. That isolates the deck as what decides the refresh.
        deck->setSupporter(0, supports ? 7 : 0);
        // An evolution spends the pieces, so each round needs its 10 again.
        hero->setPiece(10, false);
        // A value no record gives: the refresh writes the record's own over it.
        supporter->moveSpeed = -1.0f;
        showEvolutionTab(hero);
        ASSERT_TRUE(button()->isEnabled());
        const std::size_t before = countOf("/v0/user/hero/evolveHero");
        const std::size_t offersBefore = countOf("/v0/limitpackagelist");
        tap(button());
        ASSERT_TRUE(until([&] { return countOf("/v0/user/hero/evolveHero") > before && !manager()->isLoadingPopup(); }));
        EXPECT_EQ(supporter->moveSpeed != -1.0f, supports);
        closeOverlay();
        // The evolution's result popup comes up over the window once its offers are read: put it
        // away, as the player does, before the next tap.
        ASSERT_TRUE(until([&] { return countOf("/v0/limitpackagelist") >= offersBefore + 2; }));
        // Looked up on each call, because the popup may not exist yet when the wait begins.
        const auto shownResult = [] { return GameSceneUI::getInstance()->getPopup(UnitEvolutionPopup::kName); };
        ASSERT_TRUE(until([&] { return shownResult() != nullptr && shownResult()->isVisible(); }));
        shownResult()->hidePopup();
        step(1.0f);
    }
    // The battle is a shared instance, so the supporter is taken out again before the test ends.
    battle->removeMySupportTeam();
}

// Supporters open at evolution 6: only the evolution that reaches it carries the hint, and never a creature's.
TEST_F(UnitPopupEvolutionTest, TheSupporterHintMarksTheEvolutionThatOpensSupporters) {
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EQUIP, 6.0f);
    // Creature rows 0 to 7 give evolution 5 a next step, so the missing hint comes from the unit
    // being a creature and not from a finished evolution.
    for (int level = 0; level < 8; ++level) evolutionRow("zuvuvor_evolution", level, 10, 100);
    InfoUnit* hero = addHero(7);
    InfoMonster* creature = addCreature(3001);
    struct Case {
        InfoUnit* shown;
        int evolution;
        bool hint;
    };
    // 5 leads to 6 and gets the hint; 4 leads only to 5, and at 6 supporters are already open.
    for (const Case c : {Case{hero, 5, true}, Case{hero, 4, false}, Case{hero, 6, false}, Case{creature, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.shown->getIdx()) + " at " + std::to_string(c.evolution));
        c.shown->setEvolution(c.evolution);
        showEvolutionTab(c.shown);
        EXPECT_EQ(window->evoSupporterHintLabel->isVisible(), c.hint);
    }
}

TEST_F(UnitPopupEvolutionTest, APriceFromAHundredMillionIsShownShort) {
    // Two rows past the fixture's, so that evolutions 12 and 13 are not yet the highest.
    evolutionRow("character_data_evolution", 12, 10, 123456789);
    evolutionRow("character_data_evolution", 13, 10, 99999999);
    InfoUnit* hero = addHero(7);
    struct Case {
        int evolution;
        const char* price;
    };
    // The short form cuts and does not round: 123456789 reads 123.4M, not 123.5M. One below a
    // hundred million, 99999999 is still written in full.
    for (const Case c : {Case{12, "123.4M"}, Case{13, "99999999"}}) {
        SCOPED_TRACE(c.evolution);
        hero->setEvolution(c.evolution);
        showEvolutionTab(hero);
        EXPECT_EQ(button()->label2->getString(), c.price);
        EXPECT_EQ(button()->label2->getColor(), platform::Color3B(255, 106, 73)) << "10 000 gold is short";
    }
}

// Creature 3001 of rarity 3 evolves with 10 pieces of creatures of its rarity: A (3002) holds 6,
// B (3003) holds 8, and a rarity-4 creature is not offered.
class UnitPopupCreatureEvolutionTest : public UnitPopupEvolutionTest {
protected:
    void SetUp() override {
        UnitPopupEvolutionTest::SetUp();
        evolutionRow("zuvuvor_evolution", 1, 10, 100);
        evolutionRow("zuvuvor_evolution", 2, 10, 100);
        creature = addCreature(3001);
        creature->setRarity(3);
        a = addCreature(3002);
        a->setRarity(3);
        a->setPiece(6, false);
        b = addCreature(3003);
        b->setRarity(3);
        b->setPiece(8, false);
        // It holds 9 pieces, so its absence from the picker can only come from its rarity.
        InfoMonster* other = addCreature(3004);
        other->setRarity(4);
        other->setPiece(9, false);
        showEvolutionTab(creature);
        // The cast gives null for a missing popup and for one of another type, so a single
        // assertion covers both.
        picker = dynamic_cast<UnitSelectPopup*>(GameSceneUI::getInstance()->getPopup(UnitSelectPopup::kName));
        ASSERT_NE(picker, nullptr);
    }

    // Null means the creature is not listed, which tests use to check what is left out.
    CellUnit* cellOf(int id) const {
        for (CellUnit* cell : picker->getShownCells()) {
            if (cell->getInfo()->getIdx() == id) return cell;
        }
        return nullptr;
    }
    // Chooses a count on a listed cell through the quantity popup.
    void choose(int id, int count) {
        CellUnit* cell = cellOf(id);
        ASSERT_NE(cell, nullptr) << id;
        picker->onClick_Select(cell);
        CountPopup* popup = nullptr;
        for (PopupBase* shown : GameSceneUI::getInstance()->popupList) {
            if (auto* found = dynamic_cast<CountPopup*>(shown); found && found->isVisible()) popup = found;
        }
        ASSERT_NE(popup, nullptr);
        // Kept before the slider moves, so a test can check afterwards how many pieces were on
        // offer.
        lastMaximum = popup->getSliderMaximum();
        popup->setSliderValue(count);
        popup->onClick_Confirm();
    }
    // Success is 127 here, not 0 as for a hero. The 9900 fits 10 000 gold less the row's 100.
    void answerCreature(int code) {
        answer("/v0/user/pet/updateUserMonsterEvolutionLevel", [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserMonsterEvolutionLevelResultDirect(fbb, code, 2, nullptr, 9900);
        });
    }

    InfoMonster* creature = nullptr;
    InfoMonster* a = nullptr;
    InfoMonster* b = nullptr;
    UnitSelectPopup* picker = nullptr;
    int lastMaximum = -1;
};

TEST_F(UnitPopupCreatureEvolutionTest, ChosenMaterialsAreSentAndASuccessPlaysTheOverlayWithoutOffers) {
    tap(window->evoMaterialCell);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->titleLabel->getString(), "Pick");
    EXPECT_EQ(picker->descLabel->getString(), "Materials");
    EXPECT_EQ(picker->desc2Label->getString(), "Left 10");
    EXPECT_EQ(cellOf(3004), nullptr) << "only creatures of the evolving one's rarity";
    ASSERT_NE(cellOf(3002), nullptr);
    choose(3002, 6);
    EXPECT_EQ(lastMaximum, 6);
    choose(3003, 4);
    // The maximum is the smaller of pieces held and pieces still missing: 3002 offers its 6, then
    // 3003 holds 8 but only 10 - 6 = 4 are needed.
    EXPECT_EQ(lastMaximum, 4);
    picker->onClick_Confirm();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(window->evoPieceCountLabel->getString(), "10/10");
    ASSERT_NE(window->evoMaterialCell->getIcon(), nullptr);
    const std::string icon = window->evoMaterialCell->getIcon()->getTexture()->getPath();
    EXPECT_TRUE(icon.ends_with("/res/icon/monster/monster_m_3.png")) << icon;

    answerCreature(127);
    // The log is captured from just before the tap, so the lines searched below come from the
    // evolution and not from the set-up.
    captureLog();
    tap(button());
    ASSERT_TRUE(until([&] { return server.requestCount() >= 1 && !manager()->isLoadingPopup(); }));
    for (const char* line : {"pass missions of type 1008: +2", "portrait condition 1043 re-tested with 0, 0",
                             "portrait condition 1044 re-tested with 0, 0"}) {
        EXPECT_NE(std::find(logLines.begin(), logLines.end(), line), logLines.end()) << line;
    }
    const auto& body = sentBody<proto::proto_updateUserMonsterEvolutionLevel>(0);
    ASSERT_NE(body.pieces(), nullptr);
    std::vector<std::pair<int, int>> sent;
    for (const proto::proto_monsterPieceInfo* entry : *body.pieces())
        sent.emplace_back(static_cast<int>(entry->monster_index()), static_cast<int>(entry->count()));
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{3002, 6}, {3003, 4}}));
    EXPECT_TRUE(window->getZuvuvorMaterialCells().empty());
    ASSERT_TRUE(overlay()->isVisible());
    EXPECT_FALSE(overlay()->hasCallback());
    closeOverlay();
    support::stepFor(1.0f);
    EXPECT_EQ(countOf("/v0/limitpackagelist"), 0u);
}

// A creature's evolution ends as a hero's does: the cover down and the choice emptied, whatever
// the ending, and the next choice can be sent.
TEST_F(UnitPopupCreatureEvolutionTest, EveryEndingOfAnEvolutionLowersTheCoverAndTheWindowTakesTheNextPress) {
    const auto reply = [](int code) {
        return support::finishedBuffer([code](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserMonsterEvolutionLevelResultDirect(fbb, code, 2, nullptr, 9900);
        });
    };
    const std::vector<Ending> endings = everyEnding(reply(20), reply(127), "evolved");
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // The materials are picked anew on each pass, since the ending before has emptied the
        // choice.
        tap(window->evoMaterialCell);
        ASSERT_TRUE(picker->isVisible());
        choose(3002, 6);
        choose(3003, 4);
        picker->onClick_Confirm();
        ASSERT_EQ(window->getZuvuvorMaterialCells().size(), 2u);
        pressAndEnd("/v0/user/pet/updateUserMonsterEvolutionLevel", ending, [this] { tap(button()); });
        EXPECT_FALSE(manager()->isLoadingPopup());
        EXPECT_TRUE(window->getZuvuvorMaterialCells().empty());
        EXPECT_EQ(creature->getEvolution(), std::string(ending.name) == "evolved" ? 2 : 1);
    }
    ASSERT_TRUE(overlay()->isVisible());
    closeOverlay();
}

TEST_F(UnitPopupCreatureEvolutionTest, TheMaterialCellPicksOnlyForACreatureAndShowsAHerosPieces) {
    InfoUnit* hero = addHero(7);
    hero->setPiece(3, false);
    ResourcePopup* info = ResourcePopup::shared();
    ASSERT_NE(info, nullptr);
    // The same window after a creature: the hero's cell is the plain piece cell again.
    showEvolutionTab(hero);
    tap(window->evoMaterialCell);
    EXPECT_FALSE(picker->isVisible());
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(info->getReward().index, 7);
    // The resource popup is shared, so it must be hidden here for the last check to show that the
    // creature's cell did not open it.
    info->hidePopup();

    showEvolutionTab(creature);
    tap(window->evoMaterialCell);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_FALSE(info->isVisible());
}

TEST_F(UnitPopupCreatureEvolutionTest, ARefusalEmptiesTheSelectionAndAnUnknownCodeIsNoSuccess) {
    // 0 is a hero's success code but unknown for a creature, so it must end as an error.
    for (const auto& [code, toast] : std::vector<std::pair<int, std::string>>{{20, "Too many"}, {0, "Error 0"}}) {
        SCOPED_TRACE(code);
        const std::size_t before = server.requestCount();
        tap(window->evoMaterialCell);
        choose(3002, 6);
        choose(3003, 4);
        picker->onClick_Confirm();
        answerCreature(code);
        tap(button());
        ASSERT_TRUE(until([&] { return server.requestCount() > before && !manager()->isLoadingPopup(); }));
        EXPECT_EQ(shownToast(), toast);
        EXPECT_TRUE(window->getZuvuvorMaterialCells().empty());
        EXPECT_FALSE(overlay()->isVisible());
        // With the choice emptied the tap is refused by the window itself. Were it sent, the route
        // still in place would bring back the toast of the case's code instead.
        tap(button());
        EXPECT_EQ(shownToast(), "No material");
    }
}

TEST_F(UnitPopupCreatureEvolutionTest, ThePickerChecksTheTotalAndClosingHandsNothing) {
    tap(window->evoMaterialCell);
    choose(3002, 6);
    EXPECT_NE(cellOf(3002)->getButton()->getChildByName("blind"), nullptr);
    EXPECT_EQ(cellOf(3002)->getTag(), 6);
    EXPECT_EQ(picker->desc2Label->getString(), "Left 4");
    choose(3003, 4);
    EXPECT_TRUE(picker->selectButton->isEnabled());
    // Choosing a listed cell again replaces its count: 2 + 4 = 6 leaves four missing. Added to the
    // earlier 6 it would have passed the 10 needed.
    choose(3002, 2);
    picker->onClick_Confirm();
    EXPECT_TRUE(picker->isVisible()) << "four pieces are still missing";
    EXPECT_TRUE(manager()->isAlertPopup());
    picker->onClick_Close();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(window->getZuvuvorMaterialCells().empty());
}

}  // namespace
