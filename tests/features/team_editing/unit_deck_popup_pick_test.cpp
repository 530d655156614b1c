/*
 * Drives the team editing popup through taps on the unit list, the place cells, the tabs and the
 * start buttons, then checks both the requests that went out and the player state they left. The
 * usual path is to prepare the team read, open the popup, prepare the reply to the coming change,
 * tap, and run awaitReply and settle before looking at the results. Replies have to be prepared
 * before the tap, because the tap itself sends the request. Player state, settings and the text
 * table are shared through singletons and static calls, so rounds within a test restore or rewrite
 * what they changed. The later tests cover the entry buttons, the start checks and requests that
 * get no usable answer.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "features/arena/arena_matching_probe.h"
#include "features/arena/town_arena_popup.h"
#include "features/team_editing/unit_deck_popup_fixture.h"
#include "platform/ui/edit_box.h"
#include "state/deck_info.h"
#include "support/unanswered_replies.h"

namespace unit_deck_test {
namespace {

using Change = std::array<int, 3>;

TEST_F(UnitDeckPopupFlowTest, AListPickFillsTheFirstFreePlaceAndAFullTeamSendsNothing) {
    open(kTenHero);
    // The first argument is the result code of the reply. 127 lets the change take effect, while
    // the rounds below that answer 5 or 9 see it dropped or put back.
    answerUnitSlot(127, kTenHero, 3, 4);
    tapListCell(4);
    awaitReply();
    settle();
    // A change reads slot type, position counted from 1, and unit. Here hero 4 goes to position 3,
    // and a unit of 0 would empty the place.
    EXPECT_EQ(unitSlotChanges(), (std::vector<Change>{{kTenHero, 3, 4}}));
    EXPECT_EQ(linesWith("portrait condition 10037 re-tested with 0, 0"), 1);
    // Redrawn from the applied reply.
    EXPECT_EQ(popup->getSlotCells().at(2)->getInfo()->getIdx(), 4);
    EXPECT_EQ(popup->getTeamLabel()->getString(), "common_553 3 10");

    // Places 6..10 are places 1..5 of slot type 10; with all ten taken nothing is sent.
    answerTenHeroTeam({1, 2, 4, 5, 6}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    // The team prepared above comes in with the read made on opening, so the popup is closed and
    // opened again to pick it up.
    popup->hidePopup();
    open(kTenHero);
    // The front five are full, so the first free place is the sixth, which goes out as position 1
    // of slot type 10.
    answerUnitSlot(127, 10, 1, 3);
    // The level is set after opening, so the list needs the redraw below to show hero 3 as it now
    // stands. Tests that set a level before opening do without it.
    user().getCharacter(3)->setLevel(1);
    popup->redrawUI(true);
    tapListCell(3);
    awaitReply();
    settle();
    EXPECT_EQ(unitSlotChanges().back(), (Change{10, 1, 3}));
    DeckInfo* deck = user().getDeckInfo(kTenHero);
    ASSERT_NE(deck, nullptr);
    // Every place taken (hero 1 stands in for the others), hero 3 free again.
    for (int slot = 5; slot < 10; ++slot) deck->setUnit(slot, 1);
    // setUnit writes the player state without a request, so the cells follow only after a redraw.
    // Index 5 held hero 3 until the loop overwrote it.
    popup->redrawUI(true);
    // The list of changes keeps growing through the test, so the full team is judged by the count
    // staying the same, not by the list being empty.
    const std::size_t sent = unitSlotChanges().size();
    CellUnit* free = listCellShowing(3);
    ASSERT_NE(free, nullptr);
    // No reply is prepared and awaitReply is left out, since this pick must not send anything. The
    // settle gives a wrongly sent request the time to show up in the count.
    popup->onClick_UnitListSelect(free);
    settle();
    EXPECT_EQ(unitSlotChanges().size(), sent);
}

// The park starts as 12, 7 and three free places. Picking 30 fills position 3, and tapping the
// cell of 7 empties position 2, so both directions go through the same unit slot request.
TEST_F(UnitDeckPopupFlowTest, TheMonsterParkPicksAndEmptiesByPlace) {
    answerPark({12, 7, 0, 0, 0});
    user().getZuvuvor(30)->setLevel(1);
    open(kPark);
    answerUnitSlot(127, kPark, 3, 30);
    tapListCell(30);
    awaitReply();
    settle();
    answerUnitSlot(127, kPark, 2, 0);
    // Cells count from 0 and positions from 1, so cell 1 is the position 2 named in the prepared
    // reply.
    tapCell(popup->getSlotCells().at(1));
    awaitReply();
    settle();
    EXPECT_EQ(unitSlotChanges(), (std::vector<Change>{{kPark, 3, 30}, {kPark, 2, 0}}));
    EXPECT_EQ(user().getMonParkSlot(3), 30);
    EXPECT_EQ(user().getMonParkSlot(2), 0);
}

// Hero 2 stands in unit place 2 and is picked on the supporter tab. After the yes, two requests
// have to follow each other: the unit place is emptied first, and the supporter slot is written
// only if that came back with 127. With 5 the chain ends after the first request.
TEST_F(UnitDeckPopupFlowTest, AUnitTeamHeroPickedAsSupporterIsMovedAfterTheConfirmation) {
    // Supporter slot 1 opens with two heroes at evolution 3 (settings 350, 351): heroes 1 and 2.
    for (const int first : {127, 5}) {
        answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
        open(kTenHero);
        openTab(UnitDeckPopup::TAB_SUPPORTER);
        // Both answers are prepared before the tap, because the supporter request follows the
        // first reply without another tap in between.
        answerUnitSlot(first, kTenHero, 2, 0);
        expectSupporterChange(kTenHeroDeck, 1, 2);
        // Requests are counted over the whole test, so the count is taken afresh in each round.
        // The round with 5 must end on the same number.
        const std::size_t supporters = requestsTo("/v1/user/hero/support/updateUserHeroSupportSlot");
        tapListCell(2);
        EXPECT_EQ(alertText(), "common_1017|common_2668") << first;
        tapAlertYes();
        awaitReply();
        settle();
        EXPECT_EQ(unitSlotChanges().back(), (Change{kTenHero, 2, 0})) << first;
        // The cover has to come down on both paths, including the one where the refused first
        // request means that no second reply will arrive.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << first;
        if (first == 127) {
            EXPECT_EQ(lastSupporterChange(), (std::vector<int>{kTenHeroDeck, 1, 2}));
        } else {
            EXPECT_EQ(requestsTo("/v1/user/hero/support/updateUserHeroSupportSlot"), supporters);
        }
        popup->hidePopup();
        settle();
    }
}

// Places 6..10 of the ten-hero team stay out of the moves between the unit and the supporter
// slots: a supporter picked into them is sent at once, and a hero standing there asked onto the
// supporters stays where it is.
TEST_F(UnitDeckPopupFlowTest, ASupporterPickedIntoTheTenHeroTeamsBackPlacesIsSentWithoutAMove) {
    const std::string supporterPath = "/v1/user/hero/support/updateUserHeroSupportSlot";
    user().getCharacter(3)->setLevel(1);
    // Heroes 1, 2, 4, 5 and 6 fill the front five and hero 3 holds supporter slot 1, so the only
    // free places for hero 3 are in the back half.
    answerTenHeroTeam({1, 2, 4, 5, 6}, {0, 0, 0, 0, 0}, {3, 0, 0, 0, 0});
    open(kTenHero);
    const CellUnit* supporter = listCellShowing(3);
    ASSERT_NE(supporter, nullptr);
    ASSERT_TRUE(supporter->isSupporter());
    // The sixth place of the team is position 1 of slot type 10.
    answerUnitSlot(127, 10, 1, 3);
    tapListCell(3);
    EXPECT_EQ(alertText(), "");
    // There is no tapAlertYes before this wait: the tap alone sends the request, unlike a
    // supporter picked into the front five, which is asked about first.
    awaitReply();
    settle();
    EXPECT_EQ(unitSlotChanges(), (std::vector<Change>{{10, 1, 3}}));
    // Hero 3 is not taken off supporter slot 1 beforehand, so the supporter path must stay unused.
    EXPECT_EQ(requestsTo(supporterPath), 0u);
}

// The confirmation is asked just as for a hero in the front five, but the yes leads to no request
// at all: the unit place is not emptied and no supporter is written.
TEST_F(UnitDeckPopupFlowTest, AHeroInTheTenHeroTeamsBackPlacesStaysThereWhenAskedOntoTheSupporters) {
    const std::string supporterPath = "/v1/user/hero/support/updateUserHeroSupportSlot";
    // Hero 4 stands in place 7.
    answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 4, 0, 0, 0}, {0, 0, 0, 0, 0});
    open(kTenHero);
    openTab(UnitDeckPopup::TAB_SUPPORTER);
    tapListCell(4);
    EXPECT_EQ(alertText(), "common_1017|common_2668");
    tapAlertYes();
    // Only settle is used here, as there is no reply to wait for.
    settle();
    EXPECT_TRUE(unitSlotChanges().empty());
    EXPECT_EQ(requestsTo(supporterPath), 0u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // getUnit counts all ten places from 0, so place 7 is index 6, although a request would name
    // it position 2 of slot type 10.
    EXPECT_EQ(user().getDeckInfo(kTenHero)->getUnit(6), 4);
}

// A supporter picked onto the unit team is first taken off the supporters; only when that is
// taken does the unit place follow.
TEST_F(UnitDeckPopupFlowTest, ASupporterPickedOntoTheTeamIsFirstTakenOffTheSupporters) {
    const std::string supporterPath = "/v1/user/hero/support/updateUserHeroSupportSlot";
    for (const int first : {127, 5}) {
        SCOPED_TRACE(first);
        // Hero 4 holds supporter slot 2, and heroes 1 and 2 leave unit place 3 as the first free
        // one. The two requests expected below follow from that.
        answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 4, 0, 0, 0});
        open(kTenHero);
        // Both counts are taken after opening and before the tap, so the checks below see only
        // what this round sent.
        const std::size_t units = unitSlotChanges().size();
        const std::size_t supporters = requestsTo(supporterPath);
        answerSupporters(first);
        expectSupporterChange(kTenHeroDeck, 2, 0);
        // Prepared in both rounds, so when the supporter request is refused with 5, the missing
        // unit change is due to the popup and not to a missing reply.
        answerUnitSlot(127, kTenHero, 3, 4);
        tapListCell(4);
        EXPECT_EQ(alertText(), "common_1017|common_2291");
        tapAlertYes();
        awaitReply();
        settle();
        EXPECT_EQ(requestsTo(supporterPath), supporters + 1);
        EXPECT_EQ(lastSupporterChange(), (std::vector<int>{kTenHeroDeck, 2, 0}));
        if (first == 127) {
            // The size is asserted before back() is read, so that a change left from earlier
            // cannot pass for the one expected here.
            ASSERT_EQ(unitSlotChanges().size(), units + 1);
            EXPECT_EQ(unitSlotChanges().back(), (Change{kTenHero, 3, 4}));
        } else {
            EXPECT_EQ(unitSlotChanges().size(), units);
        }
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        popup->hidePopup();
        settle();
    }
}

// The ten cells are split over two slot types. Cell 1 is position 2 of the front half, while cell
// 9 is the tenth place and goes out as 9 - 5 + 1 = 5 of slot type 10.
TEST_F(UnitDeckPopupFlowTest, EmptyingAPlaceSendsTheSlotTypeAndPositionThatHoldIt) {
    const struct {
        std::size_t cell;
        Change sent;
    } cases[] = {{1, {kTenHero, 2, 0}}, {9, {10, 5, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // Hero 2 in the second place and hero 4 in the tenth stand exactly where the two cases
        // tap. Both are set up anew in each round.
        answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 4}, {0, 0, 0, 0, 0});
        open(kTenHero);
        answerUnitSlot(127, c.sent[0], c.sent[1], 0);
        tapCell(popup->getSlotCells().at(c.cell));
        awaitReply();
        settle();
        // back() on an empty vector is undefined, so the test stops here if nothing was sent.
        ASSERT_FALSE(unitSlotChanges().empty());
        EXPECT_EQ(unitSlotChanges().back(), c.sent);
        popup->hidePopup();
        settle();
    }
}

TEST_F(UnitDeckPopupFlowTest, SupporterPicksAreRefusedBelowTheEvolutionOrIntoALockedPlace) {
    // Supporter slot 1 holds hero 4; slot 2 needs three heroes at evolution 4 (settings 352, 353)
    // and slot 3 one at evolution 5, which hero 1 no longer is.
    user().getCharacter(1)->setEvolution(4);
    // With hero 4 in slot 1, the next supporter pick aims at slot 2, which is the locked place the
    // second tap needs.
    answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {4, 0, 0, 0, 0});
    open(kTenHero);
    openTab(UnitDeckPopup::TAB_SUPPORTER);
    // Hero 6 has evolution 1, below setting 348 (2).
    tapListCell(6);
    EXPECT_EQ(toastText(), "common_2667 2");
    // Hero 5 is high enough in evolution to pass the first check, so this refusal comes from the
    // place. The toast carries the evolution asked for, 4, and the number of heroes needed, 3.
    tapListCell(5);
    EXPECT_EQ(toastText(), "common_2290 4 3");
    // Settled before counting, so that a request sent late would still be seen.
    settle();
    EXPECT_EQ(requestsTo("/v1/user/hero/support/updateUserHeroSupportSlot"), 0u);
}

// The hero window's evolution on the supporter tab announces the requirement it met exactly, and
// the first slot's evolution lights the tab.
TEST_F(UnitDeckPopupFlowTest, AnEvolutionOnTheSupporterTabAnnouncesWhatItOpened) {
    // Works on a copy of the fixture's texts. The second added text keeps its %d, so the toast
    // shows which slot was opened.
    Language::TextTable table = texts();
    table["common_2296"] = "common_2296";
    table["common_2297"] = "common_2297 %d";
    Language::SetTextTable(0, table);
    open(kTenHero);
    // Hero 6 stands at evolution 1; heroes at 2 or more: 1, 2, 4, 5; at 3 or more: 1, 2, 4.
    const struct {
        const char* name;
        int tab;
        int evolution;
        // The setting and the number of heroes it asks for in this round, chosen to be met exactly
        // once hero 6 has evolved. At evolution 2 hero 6 joins 1, 2, 4 and 5, which makes 5; at
        // evolution 3 it joins 1, 2 and 4, which makes 4; at evolution 5 it joins hero 1, which
        // makes 2.
        std::pair<int, float> setting;
        const char* toast;
        bool lit;
    } cases[] = {
        {"the feature", UnitDeckPopup::TAB_SUPPORTER, 2, {347, 5}, "common_2296", false},
        {"slot 3", UnitDeckPopup::TAB_SUPPORTER, 5, {354, 2}, "common_2297 3", false},
        {"slot 1", UnitDeckPopup::TAB_SUPPORTER, 3, {350, 4}, "common_2297 1", true},
        {"slot 1 on the heroes tab", UnitDeckPopup::TAB_HERO, 3, {350, 4}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto key = static_cast<E_SETTING>(c.setting.first);
        // Kept so that the end of the round can put it back; a changed requirement would otherwise
        // carry over into the next case.
        const float before = GameManager::GetSettingValue(key);
        GameManager::SetSettingValue(key, c.setting.second);
        openTab(c.tab);
        settle();
        ZubNode::ZubButtonItem* supporterTab = popup->getTabButtons().at(UnitDeckPopup::TAB_SUPPORTER);
        ASSERT_NE(supporterTab->icon2, nullptr);
        // Hidden by hand, so that a mark seen afterwards was lit by the check and not by the
        // drawing of the tab.
        supporterTab->icon2->setVisible(false);
        // Replaces the toast of the round before. Without this the last case, which announces
        // nothing, would read the toast of the case above it.
        PopupManager::getInstance()->showToastPopup("");
        // The check is given just the hero's index, so the new evolution has to be in the player
        // state before the call.
        user().getCharacter(6)->setEvolution(c.evolution);
        popup->checkUseableSupporterState(6);
        settle();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(supporterTab->icon2->isVisible(), c.lit);
        // Back to evolution 1, or hero 6 would already count towards the next case's requirement
        // and the exact match would be lost.
        user().getCharacter(6)->setEvolution(1);
        GameManager::SetSettingValue(key, before);
    }
}

// With six heroes at the supporter evolution the supporter tab's mark asks for an open place no
// supporter fills yet.
TEST_F(UnitDeckPopupFlowTest, TheSupporterTabsMarkShowsWhileAnOpenPlaceIsUnfilled) {
    // Hero 3 needs a level, and both 3 and 6 the evolution, to join 1, 2, 4 and 5 and make up the
    // six heroes.
    user().getCharacter(3)->setLevel(1);
    for (const int id : {3, 6}) user().getCharacter(id)->setEvolution(2);
    // Three places are open (hero 1 reaches the third's evolution). The ten-hero team's first
    // five count as its supporters in the player state.
    const struct {
        Five front;
        bool marked;
    } cases[] = {{{1, 2, 4, 0, 0}, false}, {{1, 2, 0, 0, 0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marked);
        answerTenHeroTeam(c.front, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
        open(kTenHero);
        // Three places are open in both cases, so only the filling differs: 1, 2 and 4 take all
        // three and leave no mark, while 1 and 2 leave one place for the mark to ask about.
        EXPECT_EQ(popup->getOpenSupporterSlotCnt(), 3);
        EXPECT_EQ(popup->equippableSupporterDeck(), c.marked);
        const ZubNode::ZubButtonItem* supporterTab = popup->getTabButtons().at(UnitDeckPopup::TAB_SUPPORTER);
        ASSERT_NE(supporterTab->icon2, nullptr);
        EXPECT_EQ(supporterTab->icon2->isVisible(), c.marked);
        popup->hidePopup();
        settle();
    }
}

TEST_F(UnitDeckPopupFlowTest, AZuvuvorPickIsWrittenFirstAndARefusalPutsThePreviousBack) {
    // The last argument is the Zuvuvor the team read brings, 12. It is the value the refusal has
    // to restore.
    answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 12);
    user().getZuvuvor(30)->setLevel(1);
    open(kTenHero);
    openTab(UnitDeckPopup::TAB_ZUVUVOR);
    ASSERT_EQ(popup->getEquipType(), UnitDeckPopup::TAB_ZUVUVOR);
    // 9 is a refusal, so the 30 written on the tap must not survive the reply.
    answerSlots(9);
    expectSlotChange(2, kTenHeroDeck, 1, 30);
    tapListCell(30);
    // Checked before awaitReply on purpose: the pick is already in the player state while the
    // request is still under way.
    EXPECT_EQ(user().getDeckInfo(kTenHero)->getZuvuvor(), 30);
    awaitReply();
    settle();
    EXPECT_EQ(lastSlotChange(), (std::vector<int>{2, kTenHeroDeck, 1, 30}));
    EXPECT_EQ(user().getDeckInfo(kTenHero)->getZuvuvor(), 12);
}

// A pick waits behind the cover: one refused or given up lowers it and leaves the team as it was,
// with the Zuvuvor written before the request put back.
TEST_F(UnitDeckPopupFlowTest, APickWithoutAnAnswerLowersTheCoverAndKeepsTheTeam) {
    answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 12);
    user().getZuvuvor(30)->setLevel(1);
    expectSlotChange(2, kTenHeroDeck, 1, 30);
    for (const support::UnansweredReply& c : support::unansweredReplies(slotReply())) {
        SCOPED_TRACE(c.outcome);
        // Both paths get the same reply, because the hero pick goes out on the v0 path and the
        // Zuvuvor pick on the v1 path.
        server.route("POST", "/v0/user/hero/updateUserHeroSlot", c.reply);
        server.route("POST", "/v1/user/hero/updateUserHeroSlot", c.reply);
        open(kTenHero);
        tapListCell(4);
        // The cover has to be up straight after the tap, before anything is settled.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        settle();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << "hero pick";
        // Places 1 and 2 are taken, so the pick was meant for index 2. It must still be 0, since a
        // hero is written only once the reply allows it.
        EXPECT_EQ(user().getDeckInfo(kTenHero)->getUnit(2), 0);

        openTab(UnitDeckPopup::TAB_ZUVUVOR);
        tapListCell(30);
        settle();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << "Zuvuvor pick";
        // 30 was written before the request, so reading 12 here shows that the old value was put
        // back even though no usable reply came.
        EXPECT_EQ(user().getDeckInfo(kTenHero)->getZuvuvor(), 12);
        popup->hidePopup();
        settle();
    }
}

TEST_F(UnitDeckPopupFlowTest, TheMonsterParkEntryButtonCountsFreeEntriesThenPrices) {
    GameManager::SetSettingValue(E_SETTING::MONSTER_DUNGEON_RESPAWN_COUNT, 2);
    GameManager::SetSettingValue(E_SETTING::MONSTER_DUNGEON_RESPAWN_GEM, 100);
    GameManager::SetSettingValue(E_SETTING::MONSTER_DUNGEON_RESPAWN_INCREMENT, 30);
    answerPark({12, 0, 0, 0, 0});
    user().setMonParkStage(4);
    // The number counts entries already used: 1 of 2 leaves the free button up, and 2 of 2 below
    // switches to the price.
    user().setMonParkFreeCount(1);
    open(kPark);
    EXPECT_TRUE(popup->getStartButtonNode()->isVisible());
    EXPECT_EQ(startText(popup), "common_676 1 2");

    user().setMonParkFreeCount(2);
    // One entry has been paid for, so the next costs 100 + 1 * 30 = 130.
    user().setMonParkPaidCount(1);
    popup->redrawUI(true);
    EXPECT_FALSE(popup->getStartButtonNode()->isVisible());
    ASSERT_TRUE(popup->getPriceStartButton()->isVisible());
    EXPECT_EQ(priceText(popup), "130");
    EXPECT_EQ(popup->getTitleLabel()->getString(), "common_2289 4");

    // Four places are free: the free-place warning, then the price, then the gems decide.
    for (const int gems : {129, 130}) {
        // 129 is one gem short of the price and 130 exactly enough, so the pair pins the limit.
        user().setGoods(2, gems);
        const auto joins = GameScene::getInstance()->getContentJoins().size();
        popup->onClick_Start(popup->getPriceStartButton());
        // Both questions come up even when the gems fall short, as these are looked at only after
        // the second yes.
        EXPECT_EQ(alertText(), "common_1017|common_800") << gems;
        tapAlertYes();
        EXPECT_EQ(alertText(), "common_1017|common_1092") << gems;
        tapAlertYes();
        if (gems == 129) {
            EXPECT_EQ(toastText(), "common_611");
            EXPECT_EQ(GameScene::getInstance()->getContentJoins().size(), joins);
            // The refused start leaves the popup open, which is what lets the next round press the
            // button without opening it again.
            EXPECT_TRUE(popup->isVisible());
        } else {
            ASSERT_EQ(GameScene::getInstance()->getContentJoins().size(), joins + 1);
            EXPECT_EQ(GameScene::getInstance()->getContentJoins().back(), "dungeonMonParkJoin");
            EXPECT_FALSE(popup->isVisible());
        }
    }
}

TEST_F(UnitDeckPopupFlowTest, TheTenHeroArenaEntryButtonFollowsTheModeAndFreeEntries) {
    GameManager::SetSettingValue(E_SETTING::ARENA_TICKET_MAX, 5);
    GameManager::SetSettingValue(E_SETTING::ARENA_GRAND_TICKET_MAX, 7);
    // Each text that a button may show is entered under its own key, so that the shown text tells
    // which one was picked. common_679 takes the free entries left and the daily number.
    Language::TextTable table = texts();
    for (const char* key : {"common_678", "common_1230", "common_1038", "common_1517"}) table[key] = key;
    table["common_679"] = "common_679 %d %d";
    Language::SetTextTable(0, table);
    struct Case {
        // In the cases below, modes 1 and 2 keep the plain button with no free entry left, where
        // mode 0 turns to the price.
        int mode;
        int kind;
        bool event;
        int freeLeft;
        bool price;
        std::string text;
    };
    // The first case shows 2 of the 5 set above, the one of kind 2 shows 3 of 7. With the event
    // running, kind 1 starts free with 0 entries left, while kind 2 still has to pay.
    const Case cases[] = {
        {0, 0, false, 2, false, "common_679 2 5"},
        {0, 0, false, 0, true, "common_1230"},
        {1, 0, false, 0, false, "common_1038"},
        {2, 0, false, 0, false, "common_1517"},
        // The other kinds count against their own daily number.
        {0, 2, false, 3, false, "common_679 3 7"},
        // The arena event frees only kind 1.
        {0, 1, true, 0, false, "common_678"},
        {0, 2, true, 0, true, "common_1230"},
        {0, 0, true, 2, false, "common_679 2 5"},
    };
    // Opened once for all cases. Each of them changes the state behind the popup and relies on the
    // redraw to choose the button.
    open(kTenHero);
    for (const Case& c : cases) {
        popup->arenaAutoMode = c.mode;
        user().setArenaSelectType(c.kind);
        user().setGrandArenaFreeCount(c.kind, c.freeLeft);
        // Cleared in every round, so that events do not pile up and a case without one starts with
        // none.
        user().clearEvents();
        if (c.event) user().addEvent(1, 7, true, 3600);
        popup->redrawUI(true);
        EXPECT_EQ(popup->getPriceStartButton()->isVisible(), c.price) << c.text;
        EXPECT_EQ(popup->getStartButtonNode()->isVisible(), !c.price) << c.text;
        EXPECT_EQ(c.price ? priceText(popup) : startText(popup), c.text);
        // The tutorial and the other screens tap the button that shows.
        const platform::Node* shown = c.price ? static_cast<platform::Node*>(popup->getPriceStartButton())
                                              : static_cast<platform::Node*>(popup->getStartButtonNode());
        EXPECT_EQ(popup->getStartButton(), shown) << c.text;
    }
    // Events and the arena kind sit in the shared player state, so both are put back here.
    user().clearEvents();
    user().setArenaSelectType(0);
}

TEST_F(UnitDeckPopupFlowTest, StartingTheTenHeroArenaWarnsThenHandsOverToTheMatching) {
    auto* hub = dynamic_cast<TownArenaPopup*>(GameSceneUI::getInstance()->getPopup(TownArenaPopup::kName));
    ASSERT_NE(hub, nullptr);
    // With no free entry left the start has to go through the price button, which adds the second
    // question.
    user().setGrandArenaFreeCount(0, 0);
    open(kTenHero);
    ASSERT_TRUE(popup->getPriceStartButton()->isVisible());
    popup->onClick_Start(popup->getPriceStartButton());
    EXPECT_EQ(alertText(), "common_1017|common_800");
    tapAlertYes();
    EXPECT_EQ(alertText(), "common_1017|common_1092");
    tapAlertYes();
    EXPECT_EQ(arena_matching_probe::sentNickname(server), "");

    // An empty team cannot start.
    for (int slot = 0; slot < 10; ++slot) user().getDeckInfo(kTenHero)->setUnit(slot, 0);
    popup->redrawUI(true);
    // getStartButton gives whichever of the two buttons is showing, so this call does not depend
    // on the entries left.
    popup->onClick_Start(popup->getStartButton());
    EXPECT_EQ(alertText(), "common_994|common_2293");
    PopupManager::getInstance()->hideAlertPopup();
}

// A full ten-hero team: a banned hero in it refuses the start before anything else; without one,
// an empty pet place is warned of while the player owns a pet, and yes starts the matching.
TEST_F(UnitDeckPopupFlowTest, AStartRefusesABannedHeroThenWarnsOfTheEmptyPetPlace) {
    Language::TextTable table = texts();
    for (const char* key : {"common_2292", "common_1660"}) table[key] = key;
    Language::SetTextTable(0, table);
    ASSERT_NE(GameSceneUI::getInstance()->getPopup(TownArenaPopup::kName), nullptr);
    givePet(1, 1);
    user().setArenaSelectType(0);
    // Free entries are left, so no price question comes between the ban, the pet warning and the
    // matching.
    user().setGrandArenaFreeCount(0, 2);
    open(kTenHero);
    DeckInfo* team = user().getDeckInfo(kTenHero);
    ASSERT_NE(team, nullptr);
    // Gives heroes 1 to 6 and then 1 to 4 again. Repeats do no harm here, as the test only needs
    // all ten places filled so that the free-place warning stays away.
    for (int slot = 0; slot < 10; ++slot) team->setUnit(slot, slot % 6 + 1);
    popup->redrawUI(true);
    ASSERT_FALSE(popup->getPriceStartButton()->isVisible());

    // The ban is put on the cell and not into the player state, so it lasts until the cells are
    // drawn again.
    popup->getSlotCells().at(3)->showBan();
    popup->onClick_Start(popup->getStartButton());
    EXPECT_EQ(alertText(), "common_994|common_2292");
    PopupManager::getInstance()->hideAlertPopup();
    // A dash is what the probe still gives after the refusal, as no matching has been asked for.
    EXPECT_EQ(arena_matching_probe::sentNickname(server), "-");

    // Redraws the cells without the ban. The same team then gets past that check and reaches the
    // pet warning.
    popup->redrawUI(true);
    popup->onClick_Start(popup->getStartButton());
    EXPECT_EQ(alertText(), "common_1017|common_1660");
    tapAlertYes();
    EXPECT_EQ(arena_matching_probe::sentNickname(server), "");
}

TEST_F(UnitDeckPopupFlowTest, ANamedOpponentIsNeitherEmptyNorThePlayer) {
    auto* hub = dynamic_cast<TownArenaPopup*>(GameSceneUI::getInstance()->getPopup(TownArenaPopup::kName));
    ASSERT_NE(hub, nullptr);
    user().setNickname("Me");
    answerTenHeroTeam({1, 2, 4, 5, 6}, {3, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    user().getCharacter(3)->setLevel(1);
    // Set before opening, and checked again afterwards, because opening the popup must not reset
    // the mode that asks for a name.
    popup->arenaAutoMode = 2;
    popup->showPopup(kTenHero);
    awaitReply();
    settle();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->arenaAutoMode, 2);
    struct Case {
        std::string name;
        std::string alert;
        bool editStays;
    };
    const Case cases[] = {{"", "common_1017|common_159", true}, {"Me", "common_1017|common_782", true},
                          {"Rival", "", false}};
    for (const Case& c : cases) {
        // Called again for each name. After the first two cases the edit window is still up, since
        // a refused name keeps it open.
        popup->startBattle();
        ASSERT_TRUE(PopupManager::getInstance()->isEditPopup()) << c.name;
        platform::Node* panel = nullptr;
        // The edit window is looked up as a visible child of the scene at this z order, with its
        // panel under tag 100. If several match, the last one is used.
        for (platform::Node* child : GameScene::getInstance()->getChildren())
            if (child->getLocalZOrder() == 999998 && child->isVisible()) panel = child->getChildByTag(100);
        ASSERT_NE(panel, nullptr);
        for (platform::Node* child : panel->getChildren())
            if (auto* box = dynamic_cast<platform::EditBox*>(child)) box->setText(c.name);
        tapNode(panel->getChildByTag(1003)->getChildren().at(0));
        EXPECT_EQ(alertText(), c.alert) << c.name;
        EXPECT_EQ(PopupManager::getInstance()->isEditPopup(), c.editStays) << c.name;
        PopupManager::getInstance()->hideAlertPopup();
    }
    // Checked after the loop, so it also shows that the accepted name was the one handed to the
    // matching.
    EXPECT_EQ(arena_matching_probe::sentNickname(server), "Rival");
}

// A request the client gives up on never calls back: the popup must not be kept by it.
TEST_F(UnitDeckPopupFlowTest, ARequestThatNeverAnswersDoesNotKeepThePopup) {
    constexpr const char* kUnitSlot = "/v0/user/hero/updateUserHeroSlot";
    constexpr const char* kMember = "/v1/user/hero/updateUserHeroSlot";
    constexpr const char* kSupporter = "/v1/user/hero/support/updateUserHeroSupportSlot";
    user().getZuvuvor(30)->setLevel(1);
    struct Step {
        const char* what;
        int slotType;
        int tab;
        const char* method;
        std::string path;
        // The lambdas capture the fixture and run later, inside the loop, so each reads the popup
        // and its cells as they stand at that moment.
        std::function<void()> tap;
    };
    // The first step shows the popup while it is already open, so it is this second read, and not
    // the one made by open, that gets the unusable reply.
    const std::vector<Step> steps{
        {"the read on opening", kTenHero, UnitDeckPopup::TAB_HERO, "GET", "/v1/user/hero/slot/all/77/9",
         [this] { popup->showPopup(kTenHero); }},
        {"a hero pick", kTenHero, UnitDeckPopup::TAB_HERO, "POST", kUnitSlot, [this] { tapListCell(4); }},
        {"an emptied place", kTenHero, UnitDeckPopup::TAB_HERO, "POST", kUnitSlot,
         [this] { tapCell(popup->getSlotCells().at(0)); }},
        {"a supporter pick", kTenHero, UnitDeckPopup::TAB_SUPPORTER, "POST", kSupporter, [this] { tapListCell(4); }},
        {"a Zuvuvor pick", kTenHero, UnitDeckPopup::TAB_ZUVUVOR, "POST", kMember, [this] { tapListCell(30); }},
        {"a park pick", kPark, UnitDeckPopup::TAB_HERO, "POST", kUnitSlot, [this] { tapListCell(30); }},
    };
    const std::string good = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateUserHeroSlotResult(fbb, 127, proto::E_SlotType::GRAND_ARENA_FIRST_HALF, 1, 4);
    });
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        for (const Step& step : steps) {
            // Prepared again for every step, as the first step routes its reply over the very read
            // that the next open depends on.
            answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
            answerPark({0, 0, 0, 0, 0});
            open(step.slotType);
            if (step.tab != UnitDeckPopup::TAB_HERO) openTab(step.tab);
            // Taken after opening and before the tap. A request that still held the popup after
            // being given up would leave the count higher than this.
            const unsigned held = popup->getReferenceCount();
            const std::size_t sent = requestsTo(step.path);
            server.route(step.method, step.path, c.reply);
            step.tap();
            // Waits for the request to be made and not for an answer. The expected number is one
            // more than before, because earlier rounds used the same path.
            awaitRequests(step.path, sent + 1);
            EXPECT_EQ(popup->getReferenceCount(), held) << c.outcome << ": " << step.what;
            // The cover is taken down by hand before the popup is hidden, so that the next step
            // does not start behind it.
            PopupManager::getInstance()->hideLoadingPopup(false);
            popup->hidePopup();
            settle();
        }
    }
}

}  // namespace
}  // namespace unit_deck_test
