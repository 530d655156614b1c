/*
 * Edits a team through the deck view against a scripted server. The usual path is to pick a list
 * cell, tap equip, which puts the view in change mode, and tap a slot, which sends the change; the
 * reply then updates the deck and calls the view's callback. Expected changes and answers must be
 * scripted before the tap that sends them, and the reply awaited before the deck is read. Further
 * tests cover supporter slots and their requirements, the way to town outside change mode, real
 * touches on the list, and replies that never come.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/world/info_town.h"
#include "data/world/world_rows.h"
#include "data/world/world_tables.h"
#include "features/team_editing/deck_view_fixture.h"
#include "platform/scene/layer_color.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "support/unanswered_replies.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button.h"

namespace deck_test {
namespace {

// Unit slots and the pet slot both send their changes here, whether a slot is filled or emptied.
constexpr const char* kSlotPath = "/v1/user/hero/updateUserHeroSlot";
constexpr const char* kSupporterPath = "/v1/user/hero/support/updateUserHeroSupportSlot";
constexpr const char* kEditingScorePath = "/v2/user/hero/updateUserHeroBattlePower";

// Shows the dungeon's team, deck 1, ready for editing. It starts with heroes 1 and 2 in unit slots
// 0 and 1, and slot 2 is empty.
class DeckEditingTest : public DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        view->changeDeckCallback = [this](bool ok) { changes.push_back(ok); };
        view->deckChangeMode = true;
        view->show(kDungeon, true);
        // The first show reports the score. Waiting for that request keeps it out of the counts a
        // test takes later.
        awaitRequests(kEditingScorePath, 1);
    }

    // The tag counts from 0 while the requests count slots from 1, so a tap on unitSlot(2) is sent
    // as slot 3.
    CellUnit* unitSlot(int tag) const { return view->getUnitSlotCells().at(static_cast<std::size_t>(tag)); }
    CellUnit* supporterSlot(int tag) const {
        return view->getSupporterSlotCells().at(static_cast<std::size_t>(tag));
    }
    // The visible blind means that a picked member waits for a slot. This is not deckChangeMode,
    // which only permits editing and stays on throughout most tests.
    bool inChangeMode() const { return view->getParts().changeBlind->isVisible(); }
    // Stops with hero 4 waiting for a slot; nothing has been sent yet. A failed assertion here
    // ends only this helper, not the test that called it.
    void placeHeroFour() {
        select(4);
        tapEquip();
        ASSERT_TRUE(inChangeMode());
    }

    // One entry per call of the view's callback, in order. An empty list means it was not called
    // at all, which differs from a call with false.
    std::vector<bool> changes;
};

TEST_F(DeckEditingTest, EquippingShakesTheSlotsAndATapPlacesTheHero) {
    placeHeroFour();
    EXPECT_EQ(view->getParts().changeBlindLabel->getString(), "common_2432");
    // The tabs and both deck arrows are off while the hero waits, so they cannot switch the team
    // or the tab before a slot is tapped.
    EXPECT_FALSE(view->getParts().tabBar->isEnabled());
    EXPECT_FALSE(view->getParts().prevDeckButton->isEnabled());
    EXPECT_FALSE(view->getParts().nextDeckButton->isEnabled());
    // The shaking is an action and needs some time to pass before the cells have turned away from
    // 0.
    step(0.05f);
    for (CellUnit* cell : view->getUnitSlotCells()) EXPECT_NE(cell->getRotation(), 0.0f);

    // The four values are the kind of slot, 0 for a unit and 1 for the pet, then the deck, the
    // slot counted from 1, and the new member: hero 4 into slot 3 of deck 1.
    expectSlotChange(0, 1, 3, 4);
    const std::size_t scores = requestsTo(kEditingScorePath);
    tapCell(unitSlot(2));
    // The loading popup is up from the tap until the reply, so it has to be checked before
    // awaitReply.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    awaitReply();
    settle();
    EXPECT_EQ(lastSlotChange(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_FALSE(inChangeMode());
    for (CellUnit* cell : view->getUnitSlotCells()) {
        // Stopping the actions alone could leave a cell tilted at the angle it had reached, so the
        // rotation must be back at 0 as well.
        EXPECT_EQ(cell->getRotation(), 0.0f);
        EXPECT_EQ(cell->getNumberOfRunningActions(), 0u);
    }
    ASSERT_NE(unitSlot(2)->getInfo(), nullptr);
    EXPECT_EQ(unitSlot(2)->getInfo()->getIdx(), 4);
    // Heroes 1, 2 and now 4 make three of the five slots.
    EXPECT_EQ(view->getParts().slotCountLabel->getString(), "common_553 3 5");
    // The blind's close and the redraw each report the score once.
    EXPECT_EQ(requestsTo(kEditingScorePath), scores + 2);
}

// A refusal leaves everything as it was before the tap: the blind stays, the slots keep shaking,
// the deck's slot stays empty and the callback is not called, not even with false.
TEST_F(DeckEditingTest, ARefusedPlacementKeepsTheSlotsWaiting) {
    placeHeroFour();
    answerSlots(5);
    expectSlotChange(0, 1, 3, 4);
    view->onClick_NormalDeck(unitSlot(2));
    awaitReply();
    EXPECT_TRUE(inChangeMode());
    EXPECT_GT(unitSlot(2)->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getUnit(2), 0);
}

// The pet slot waits for the previewed pet in change mode and is selected like any cell otherwise.
// Change mode names what is being placed on each tab, and the moving cell shows the pet as a pet.
TEST_F(DeckEditingTest, ChangeModeTellsWhatIsBeingPlacedOnThePetAndZuvuvorTabs) {
    Language::TextTable table = texts();
    // Each key is its own text, so the labels below can be compared by key.
    for (const char* key : {"common_2683", "common_2684"}) table[key] = key;
    Language::SetTextTable(0, table);
    givePet(9, 1);
    user().getZuvuvor(12)->setLevel(1);
    const struct {
        int tab;
        int id;
        const char* label;
        bool pet;
    } cases[] = {{DeckView::TAB_PET, 9, "common_2683", true}, {DeckView::TAB_ZUVUVOR, 12, "common_2684", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        showTab(c.tab);
        CellUnit* listed = nullptr;
        for (CellUnit* cell : view->getListCells()) {
            // A pet cell keeps its record apart from the one of heroes and zuvuvors, so the lookup
            // has to ask the right getter for each case.
            const InfoCharacter* shown = c.pet ? static_cast<InfoCharacter*>(cell->getInfoPet()) : cell->getInfo();
            if (cell->isVisible() && shown != nullptr && shown->getIdx() == c.id) listed = cell;
        }
        ASSERT_NE(listed, nullptr);
        view->onClick_CellInScrollView(listed);
        tapEquip();
        ASSERT_TRUE(inChangeMode());
        EXPECT_EQ(view->getParts().changeBlindLabel->getString(), c.label);
        EXPECT_EQ(view->getParts().changeBlindCell->getIsPet(), c.pet);
        // Closing the blind drops the waiting member without placing it, so the next case starts
        // outside change mode.
        view->onClick_ChangeBlindClose(nullptr);
        EXPECT_FALSE(inChangeMode());
    }
}

TEST_F(DeckEditingTest, APetSlotTapPlacesThePreviewedPetInChangeModeAndSelectsOtherwise) {
    givePet(9, 1);
    showTab(2);
    CellUnit* listed = nullptr;
    for (CellUnit* cell : view->getListCells())
        if (cell->isVisible() && cell->getInfoPet() != nullptr && cell->getInfoPet()->getIdx() == 9) listed = cell;
    ASSERT_NE(listed, nullptr);
    view->onClick_CellInScrollView(listed);
    tapEquip();
    ASSERT_TRUE(inChangeMode());
    CellUnit* petSlot = view->getParts().petSlotCell;
    step(0.05f);
    EXPECT_NE(petSlot->getRotation(), 0.0f);

    // Kind 1 is the pet, which has a single slot: deck 1, slot 1, pet 9.
    expectSlotChange(1, 1, 1, 9);
    tapCell(petSlot);
    awaitReply();
    settle();
    EXPECT_EQ(lastSlotChange(), (std::vector<int>{1, 1, 1, 9}));
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_FALSE(inChangeMode());
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getPet(), 9);

    // The same cell is tapped again after change mode has ended. Now the tap opens the panel with
    // the removal text and must send nothing.
    const std::size_t sent = requestsTo(kSlotPath);
    tapCell(petSlot);
    settle();
    EXPECT_TRUE(view->getParts().selectPanel->isVisible());
    EXPECT_FALSE(inChangeMode());
    EXPECT_EQ(equipText(), Language::Lang("common_1703"));
    EXPECT_EQ(requestsTo(kSlotPath), sent);
}

// Goes through three cases in a row: a removal that is sent, one refused because the team would be
// left without a hero, and one refused because of the content lock.
TEST_F(DeckEditingTest, EmptyingASlotSendsItUnlessItHoldsTheLastHeroOrTheLockIsClosed) {
    view->onClick_NormalDeck(unitSlot(1));
    EXPECT_EQ(equipText(), "common_1703");
    // Member 0 empties the slot. Unit slot 1 holds hero 2 and is sent as slot 2.
    expectSlotChange(0, 1, 2, 0);
    tapEquip();
    awaitReply();
    EXPECT_EQ(lastSlotChange(), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getUnit(1), 0);

    // Hero 1 alone is left.
    const std::size_t sent = requestsTo(kSlotPath);
    view->onClick_NormalDeck(unitSlot(0));
    tapEquip();
    settle();
    EXPECT_EQ(toastText(), "common_1494");
    EXPECT_EQ(requestsTo(kSlotPath), sent);

    // Hero 2 goes back into the deck data directly. With two heroes in the team, only the closed
    // lock can be what stops the next removal.
    user().getDeckInfoByIdx(1)->setUnit(1, 2);
    setLock(47, false);
    view->show(kDungeon, false);
    view->onClick_NormalDeck(unitSlot(1));
    EXPECT_TRUE(view->getParts().equipButtonBlind->isVisible());
    tapEquip();
    settle();
    EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(47)));
    EXPECT_EQ(requestsTo(kSlotPath), sent);
}

TEST_F(DeckEditingTest, RemovingAHeroSendsTheSlotItStandsInWhateverThePreviewTagSays) {
    // Hero 2 stands in slot 2. A list cell carries no slot tag (-1); a stale or foreign tag names
    // no slot of its own.
    const struct {
        const char* how;
        int tag;
    } cases[] = {{"no slot tag", -1}, {"tag past the row", 7}, {"tag of hero 1's slot", 0}, {"negative tag", -40}};
    for (const auto& c : cases) {
        // The case before has emptied the slot, so hero 2 is put back and the view is drawn again.
        user().getDeckInfoByIdx(1)->setUnit(1, 2);
        view->show(kDungeon, false);
        view->onClick_NormalDeck(unitSlot(1));
        ASSERT_EQ(equipText(), "common_1703") << c.how;
        // The tag is changed after the pick and before the tap. The removal must therefore find
        // slot 2 by looking up hero 2 in the team; trusting tag 0 would remove hero 1 instead.
        view->getParts().selectedCellPreview->setTag(c.tag);
        expectSlotChange(0, 1, 2, 0);
        const std::size_t sent = requestsTo(kSlotPath);
        tapEquip();
        awaitReply();
        settle();
        ASSERT_EQ(requestsTo(kSlotPath), sent + 1) << c.how;
        EXPECT_EQ(lastSlotChange(), (std::vector<int>{0, 1, 2, 0})) << c.how;
        EXPECT_EQ(user().getDeckInfoByIdx(1)->getUnit(1), 0) << c.how;
    }

    // A hero in no slot: nothing is sent.
    user().getDeckInfoByIdx(1)->setUnit(1, 2);
    view->show(kDungeon, false);
    select(4);
    const std::size_t sent = requestsTo(kSlotPath);
    // Hero 4 is in the list but in no unit slot of this team, so the removal handler is called
    // directly. It must neither send anything nor leave the loading popup up.
    view->onClick_UnEquip(nullptr);
    settle();
    EXPECT_EQ(requestsTo(kSlotPath), sent);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(DeckEditingTest, SupporterSlotsOpenByTheHeroesEvolutions) {
    showTab(DeckView::TAB_SUPPORTER);
    EXPECT_EQ(view->getOpenSupporterSlotCnt(), 3);
    for (int tag = 0; tag < 3; ++tag) {
        EXPECT_FALSE(supporterSlot(tag)->isDimmed()) << tag;
        EXPECT_FALSE(view->getSupporterSlotLocks().at(static_cast<std::size_t>(tag))->isVisible()) << tag;
    }
    // Of the two closed slots, the nearer one states its requirement as text and shows no lock,
    // while the last one shows the lock.
    EXPECT_TRUE(supporterSlot(3)->isDimmedTextVisible());
    EXPECT_EQ(supporterSlot(3)->getDimmedText(), "common_2288 6 5");
    EXPECT_FALSE(view->getSupporterSlotLocks().at(3)->isVisible());
    EXPECT_TRUE(supporterSlot(4)->isDimmed());
    EXPECT_TRUE(view->getSupporterSlotLocks().at(4)->isVisible());

    // A tap on a closed slot is answered with its requirement in a toast and sends nothing.
    view->onClick_SupporterDeck(supporterSlot(4));
    settle();
    EXPECT_EQ(toastText(), "common_2290 7 5");
    EXPECT_EQ(requestsTo(kSupporterPath), 0u);

    // Four heroes at the first slot's evolution are needed, three have it.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT, 4);
    view->show(kDungeon, false);
    // With the feature's own requirement unmet, the blind covers the list and names the count, 3
    // of 4 heroes, and the evolution, 3. The cells stay visible but cannot be pressed.
    EXPECT_TRUE(view->getParts().emptyListBlind->isVisible());
    EXPECT_EQ(view->getParts().emptyListLabel->getString(), "common_2283 3 4");
    EXPECT_EQ(view->getParts().emptyListSubLabel->getString(), "common_2284 3");
    for (CellUnit* cell : view->getListCells())
        if (cell->isVisible()) {
            EXPECT_FALSE(cell->getButton()->isEnabled());
        }
    // The number of open slots is worked out apart from that requirement and does not fall with
    // it.
    EXPECT_EQ(view->getOpenSupporterSlotCnt(), 3);
}

// The evolution that makes a requirement met exactly announces it: the supporter feature itself
// (setting 347 heroes at setting 348), or the later slot whose evolution the hero reached.
TEST_F(DeckEditingTest, AnEvolutionThatMeetsARequirementExactlyAnnouncesWhatItOpened) {
    Language::TextTable table = texts();
    table["common_2296"] = "common_2296";
    Language::SetTextTable(0, table);
    // Hero 6 stands at evolution 1; heroes at 2 or more: 1, 2, 4, 5; at 5 or more: 1.
    const struct {
        const char* name;
        int evolution;
        std::vector<std::pair<int, float>> settings;
        const char* toast;
    } cases[] = {
        {"the feature", 2, {{347, 5}}, "common_2296"},
        {"slot 3", 5, {{354, 2}}, "common_2297 3"},
        {"slot 4", 6, {{356, 1}}, "common_2297 4"},
        {"slot 3 already met", 5, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, float>> before;
        for (const auto& [setting, value] : c.settings) {
            // Settings are shared by the whole program, so the old values are kept and put back at
            // the end of the case.
            before.emplace_back(setting, GameManager::GetSettingValue(static_cast<E_SETTING>(setting)));
            GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
        }
        // An empty toast is shown first, so that a case without an announcement reads as an empty
        // text and not as the toast of the case before.
        PopupManager::getInstance()->showToastPopup("");
        user().getCharacter(6)->setEvolution(c.evolution);
        view->checkUseableSupporterState(6);
        settle();
        EXPECT_EQ(toastText(), c.toast);
        user().getCharacter(6)->setEvolution(1);
        for (const auto& [setting, value] : before) GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
    }
}

TEST_F(DeckEditingTest, AnEvolutionThatMeetsTheFirstSlotExactlyAnnouncesItAndLightsTheTab) {
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT, 4);
    // The evolution is raised before the check, because the check counts the heroes as they stand,
    // the evolved one included.
    const auto evolve = [this](int heroId) {
        user().getCharacter(heroId)->setEvolution(3);
        view->checkUseableSupporterState(heroId);
        settle();
    };
    ZubNode::ZubButtonItem* tab = view->getTab(DeckView::TAB_SUPPORTER);
    // Three heroes have evolution 3 already, so hero 6 is the fourth and meets the requirement of
    // 4 exactly. Hero 5 later makes five.
    evolve(6);
    EXPECT_EQ(toastText(), "common_2297 1");
    ASSERT_NE(tab->icon2, nullptr);
    EXPECT_TRUE(tab->icon2->isVisible());
    EXPECT_EQ(view->getUsableSupporterIds(), std::vector<int>{6});
    // One more at that level: past the requirement, so no toast, but the tab lights again.
    PopupManager::getInstance()->showToastPopup("");
    // The icon is hidden by hand, since otherwise it would still be visible from the first
    // evolution and prove nothing about the second.
    tab->icon2->setVisible(false);
    evolve(5);
    EXPECT_EQ(toastText(), "");
    EXPECT_TRUE(tab->icon2->isVisible());
    EXPECT_EQ(view->getUsableSupporterIds(), (std::vector<int>{6, 5}));
    // Drawing the supporters marks their cells and clears the list.
    showTab(DeckView::TAB_SUPPORTER);
    EXPECT_TRUE(view->getUsableSupporterIds().empty());

    // A content without supporters hears nothing.
    view->show(28, false);
    // The list was cleared by drawing the supporters, so an entry found after this evolution could
    // come only from it.
    user().getCharacter(3)->setLevel(1);
    evolve(3);
    EXPECT_TRUE(view->getUsableSupporterIds().empty());
}

TEST_F(DeckEditingTest, AUnitHeroBecomesASupporterAfterLeavingTheUnitSlots) {
    showTab(DeckView::TAB_SUPPORTER);
    // Hero 6 stands at evolution 1, below the 2 that the toast names, and is turned away before
    // any question or request.
    select(6);
    tapEquip();
    settle();
    EXPECT_EQ(toastText(), "common_2667 2");
    EXPECT_FALSE(inChangeMode());

    // The emptying's answer does not stop the move.
    answerSlots(5);
    expectSlotChange(0, 1, 2, 0);
    // Hero 2 stands in unit slot 1, so the view asks first. On yes it empties that slot, and only
    // after the reply does it wait for a supporter slot.
    select(2);
    tapEquip();
    EXPECT_EQ(alertText(), "common_1017|common_2668");
    tapAlertYes();
    awaitReply();
    EXPECT_EQ(lastSlotChange(), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_TRUE(inChangeMode());
    EXPECT_EQ(view->getParts().changeBlindLabel->getString(), "common_2433");

    answerSupporters(7);
    // Supporter changes carry three values: the deck, the slot counted from 1, and the hero.
    expectSupporterChange(1, 1, 2);
    view->onClick_SupporterDeck(supporterSlot(0));
    awaitReply();
    EXPECT_EQ(lastSupporterChange(), (std::vector<int>{1, 1, 2}));
    // Here the answer to the placement ends change mode and the callback gets false, unlike the
    // refused unit placement, which keeps waiting and calls nothing. The emptying before it also
    // left no entry.
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_FALSE(inChangeMode());
}

// Hero 2 is made the only unit hero. The question still comes first; the yes is then stopped by
// the rule that a team keeps at least one hero, before any request.
TEST_F(DeckEditingTest, TheLastUnitHeroCannotMoveToTheSupporters) {
    DeckInfo* deck = user().getDeckInfoByIdx(1);
    deck->setUnit(0, 2);
    deck->setUnit(1, 0);
    view->show(kDungeon, false);
    showTab(DeckView::TAB_SUPPORTER);
    select(2);
    tapEquip();
    tapAlertYes();
    settle();
    EXPECT_EQ(toastText(), "common_1494");
    EXPECT_EQ(requestsTo(kSlotPath), 0u);
    EXPECT_FALSE(inChangeMode());
}

// A supporter picked on the unit tab first leaves its supporter slot, after a question: declined,
// nothing moves; accepted, the slot is emptied and the unit slots then take the hero, whatever the
// server answered the emptying.
TEST_F(DeckEditingTest, ASupporterPlacedAsAUnitLeavesItsSupporterSlotFirst) {
    DeckInfo* deck = user().getDeckInfoByIdx(1);
    deck->setSupporter(2, 4);
    view->show(kDungeon, false);
    ASSERT_NE(listCellOf(4), nullptr);
    ASSERT_TRUE(listCellOf(4)->isSupporter());
    select(4);
    tapEquip();
    EXPECT_EQ(alertText(), "common_1017|common_2291");
    // Hiding the question without an answer counts as declining it.
    PopupManager::getInstance()->hideAlertPopup();
    settle();
    EXPECT_FALSE(inChangeMode());
    EXPECT_EQ(requestsTo(kSupporterPath), 0u);
    EXPECT_EQ(deck->getSupporter(2), 4);

    const struct {
        int answer;
        std::vector<bool> changes;
        int supporterAfter;
    } cases[] = {{127, {true, true}, 0}, {5, {true}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The case before has left hero 4 in unit slot 2, so both slots are reset before the view
        // is drawn again.
        deck->setSupporter(2, 4);
        deck->setUnit(2, 0);
        view->show(kDungeon, false);
        changes.clear();
        answerSupporters(c.answer);
        expectSupporterChange(1, 3, 0);
        select(4);
        tapEquip();
        tapAlertYes();
        awaitReply();
        EXPECT_EQ(lastSupporterChange(), (std::vector<int>{1, 3, 0}));
        EXPECT_EQ(deck->getSupporter(2), c.supporterAfter);
        ASSERT_TRUE(inChangeMode());
        EXPECT_EQ(view->getParts().changeBlindLabel->getString(), "common_2432");

        expectSlotChange(0, 1, 3, 4);
        tapCell(unitSlot(2));
        awaitReply();
        EXPECT_EQ(lastSlotChange(), (std::vector<int>{0, 1, 3, 4}));
        EXPECT_EQ(changes, c.changes);
        EXPECT_FALSE(inChangeMode());
    }
}

TEST_F(DeckEditingTest, OutsideChangeModeTheFieldTeamOffersTheWayToTown) {
    // The field at 40, 25 and the town standing on it give the journey a target. Both must be
    // loaded before the question is accepted.
    loadRow("worldmap", loader_test::rowJson(world_rows::fieldColumns(40, 25, 2), {}));
    // No town entered yet: the way leads to the first town.
    auto* first = new InfoTown();
    first->setTownIdx(101);
    first->setWorldPosition(40, 25);
    GameManager::getInstance().world().townMap.adopt(101, first);
    int arrived = 0;
    view->setGoTownCallback([&arrived] { ++arrived; });
    view->deckChangeMode = false;
    GameScene::getInstance()->setCurrentFieldType(1);
    // Team 0 is asked whether to go to town, while the dungeon's team gets the same text as a
    // plain toast with no offer.
    const struct {
        int slotType;
        std::string alert;
        std::string toast;
    } cases[] = {
        {0, "common_1017|common_180 common_1529", ""},
        {kDungeon, "", "common_180 common_1529"},
    };
    for (const auto& c : cases) {
        // An alert left over from the case before would otherwise be read as this one's.
        PopupManager::getInstance()->hideAlertPopup();
        view->show(c.slotType, false);
        select(4);
        tapEquip();
        settle();
        EXPECT_EQ(alertText(), c.alert) << c.slotType;
        if (!c.toast.empty()) {
            EXPECT_EQ(toastText(), c.toast) << c.slotType;
        }
    }
    // The loop ended on the dungeon, so the field team is shown again to bring the question back.
    view->show(0, false);
    select(4);
    tapEquip();
    PopupManager* popups = PopupManager::getInstance();
    EXPECT_EQ(popups->getAlertButtonYesLable()->getString(), "common_2019");
    // The move saves the position on the server, so the reply has to be in place before yes is
    // tapped.
    server.route("POST", "/v0/user/resource/saveCurrentPosition", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                     return proto::Createproto_unreadReply(fbb);
                                 })});
    tapAlertYes();
    // The player's field position changes at once with the tap, while the callback still waits for
    // the save and the redraw.
    EXPECT_EQ(user().fieldX, 40);
    EXPECT_EQ(user().fieldY, 25);
    EXPECT_EQ(user().getLocalMoveDirection(), 4);
    // The team arrives with the redraw that follows the field move's position save.
    EXPECT_EQ(arrived, 0);
    // 24 frames of 1/60 second let 0.4 seconds of scene time pass. The pump after them then waits
    // for the reply that runs on the main thread.
    for (int frame = 0; frame < 24; ++frame) platform::Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_TRUE(support::pumpMainThreadUntil([&arrived] { return arrived == 1; }));
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(requestsTo(kSlotPath), 0u);
    // The town table belongs to the shared game data, so the town is taken out again for the tests
    // that follow.
    GameManager::getInstance().world().townMap.clear();
}

// A finger on a listed hero goes through the touch dispatch like any other: the cell must sit in
// the list's scrolling content, where the view shows it, at either end of a list taller than the view.
TEST_F(DeckEditingTest, ATouchOnAListedHeroOpensItsPanelAtEitherEndOfTheList) {
    platform::ScrollView* list = view->getParts().listView;
    // In a list that fits the view both offsets would be the same, and the two cases would test
    // one position.
    ASSERT_GT(list->getContainerSize().height, list->getViewSize().height);
    const std::vector<int> order = listOrder();
    ASSERT_GE(order.size(), 6u);
    struct Case {
        const char* end;
        bool top;
        int hero;
    };
    for (const Case& c : {Case{"top", true, order.front()}, Case{"bottom", false, order.back()}}) {
        SCOPED_TRACE(c.end);
        // The panel opened by the case before must be closed, or its visibility would say nothing
        // about this tap.
        view->getParts().selectPanel->setVisible(false);
        list->setContentOffset(c.top ? list->getMinContainerOffset() : list->getMaxContainerOffset(), false);
        CellUnit* cell = listCellOf(c.hero);
        ASSERT_NE(cell, nullptr);
        // The button's centre is taken to world space and then into the list's own space, where it
        // must fall inside the view. A cell placed outside the scrolling content would not follow
        // the offset and would fail here.
        const platform::Vec2 centre = cell->getButton()->convertToWorldSpace(
            platform::Vec2(cell->getButton()->getContentSize().width / 2, cell->getButton()->getContentSize().height / 2));
        EXPECT_TRUE(platform::Rect(platform::Vec2::ZERO, list->getViewSize()).containsPoint(list->convertToNodeSpace(centre)))
            << centre.x << "," << centre.y;
        tapCell(cell);
        ASSERT_TRUE(view->getParts().selectPanel->isVisible());
        ASSERT_NE(view->getParts().selectedCellPreview->getShownRecord(), nullptr);
        EXPECT_EQ(view->getParts().selectedCellPreview->getShownRecord()->getIdx(), c.hero);
    }
}

// A change whose reply never comes calls nothing back: the view must not be kept by it.
TEST_F(DeckEditingTest, AChangeThatNeverAnswersDoesNotKeepTheView) {
    // Every kind of missing answer is tried on both ways of changing a slot, filling and emptying.
    for (const support::UnansweredReply& c : support::unansweredReplies(slotReply())) {
        SCOPED_TRACE(c.outcome);
        struct Step {
            const char* what;
            const char* path;
            std::function<void()> tap;
        };
        const std::vector<Step> steps{
            {"a placement", kSlotPath, [this] {
                 placeHeroFour();
                 tapCell(unitSlot(2));
             }},
            {"an emptied slot", kSlotPath, [this] {
                 view->onClick_NormalDeck(unitSlot(1));
                 tapEquip();
             }},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            // A pending request that held the view would raise this count, and with no reply
            // coming nothing would lower it again.
            const unsigned held = view->getReferenceCount();
            const std::size_t sent = requestsTo(step.path);
            server.route("POST", step.path, c.reply);
            step.tap();
            awaitRequests(step.path, sent + 1);
            EXPECT_EQ(view->getReferenceCount(), held);
            // No reply will take down the loading popup or the change blind, so both are closed by
            // hand and the normal answer is restored before the next step.
            PopupManager::getInstance()->hideLoadingPopup(false);
            view->closeChangeBlind();
            answerSlots(127);
            settle();
        }
    }
}

}  // namespace
}  // namespace deck_test
