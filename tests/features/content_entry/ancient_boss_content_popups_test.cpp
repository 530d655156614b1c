// The ancient boss's team change popup: its counter of changes, the button that waits for every
// possible change, and the request that commits the team.
#include "features/content_entry/ancient_boss_content_popups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "event_dungeons_generated.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/event_quests/ancient_boss_event_popup.h"
#include "features/team_editing/ancient_boss_deck_view.h"
#include "platform/core/wall_clock.h"
#include "scene/content_deck/content_deck_manager.h"
#include "state/deck_info.h"
#include "team_list_generated.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace content_entry_test {
namespace {

using deck_test::kAncientBoss;
using deck_test::kBossDeck;
// The ids matter by slot: A, C and E still hold slots 0, 2 and 4 of the boss deck, and F and G
// fill the gaps at 1 and 3, so the committed team reads A, F, C, G, E.
constexpr int kA = deck_test::kBossA, kC = deck_test::kBossC, kE = deck_test::kBossE, kF = deck_test::kBossF,
              kG = deck_test::kBossG;
constexpr const char* kChangePath = "/v0/user/event/changeHeroAncientBossEvent";

// The fixture's fallen run with one change made.
class AncientBossChangeTest : public ContentEntryTest {
protected:
    // The base fixture has to be up first, since the texts, the run and the scripted server all
    // build on it. The run goes before the tests open a popup, because the popup's counter starts
    // from the run's change count.
    void SetUp() override {
        ContentEntryTest::SetUp();
        Language::TextTable table = texts();
        // Each key is its own text, so a label or toast check names the key it expects and does
        // not depend on any translation.
        for (const char* key : {"common_533", "common_677", "common_3079", "common_799", "common_2165", "common_2337",
                                "common_3076", "common_398"})
            table[key] = key;
        Language::SetTextTable(0, table);
        fallenAncientBossRun(1);
        // 127 is the result the tests treat as accepted. Its count of 2 differs from the run's 1,
        // so a test can tell whether the reply was stored.
        answerChange(127, 2);
    }
    void TearDown() override {
        endAncientBossRun();
        ContentEntryTest::TearDown();
    }

    // Can be called again within a test: the reply scripted last is the one the next request gets,
    // which the refusal test relies on to walk through its results.
    void answerChange(int result, std::uint32_t count) {
        server.route("POST", kChangePath,
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_changeHeroAncientBossEventReply(fbb, result, count);
                                            })});
    }
    // The popup the HUD keeps, shown as the battle shows it.
    AncientBossChangingContentPopup* openChange() {
        ContentDeckManager* decks = GameSceneUI::getInstance()->getContentDeckManager();
        auto* popup = dynamic_cast<AncientBossChangingContentPopup*>(decks->getAncientBossChange());
        // EXPECT with a plain return, because gtest's fatal ASSERT macros work only in functions
        // that return void. Callers therefore have to check for null themselves.
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        // Each call of the callback adds one entry, so the tests can tell "not called" (empty)
        // from "called once with true". It captures the fixture, so it must not run after the test
        // object is gone.
        popup->showPopup([this](bool changed) { calls.push_back(changed); });
        return popup;
    }
    static void place(AncientBossDeckView* view, int id, int slot) { placeIn(*view, id, slot); }
    // Both fallen slots refilled: F in slot 1, G in slot 3.
    AncientBossChangingContentPopup* openRefilled() {
        // The run starts at one change and these two make it three of three, which enables the
        // button. Without both placements a tap on it would have nothing to commit.
        AncientBossChangingContentPopup* popup = openChange();
        if (popup == nullptr) return nullptr;
        place(popup->getAncientBossDeckView(), kF, 1);
        place(popup->getAncientBossDeckView(), kG, 3);
        return popup;
    }
    // The returned pointers look into the strings kept in bodies, so they hold only until the next
    // call, which clears that list.
    std::vector<const proto::proto_changeHeroAncientBossEvent*> changesSent() {
        bodies.clear();
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == kChangePath) bodies.push_back(request.body);
        // A second loop on purpose: growing bodies can move its strings, and a short string
        // carries its bytes along with it. Roots taken while the list was still growing could
        // point at memory already left behind.
        std::vector<const proto::proto_changeHeroAncientBossEvent*> sent;
        for (const std::string& body : bodies)
            sent.push_back(flatbuffers::GetRoot<proto::proto_changeHeroAncientBossEvent>(body.data()));
        return sent;
    }

    std::vector<bool> calls;
    // Backing storage for the roots that changesSent returns; it is a member so that the bytes
    // outlive that call.
    std::vector<std::string> bodies;
};

TEST_F(AncientBossChangeTest, TheHudKeepsOnePopupWithoutACloseOrPaidStart) {
    ContentDeckManager* decks = GameSceneUI::getInstance()->getContentDeckManager();
    PopupBase* first = decks->getAncientBossChange();
    ASSERT_NE(first, nullptr);
    // Asking twice has to give the same object, and findDeck has to know it under its own deck
    // type, so that whoever asks the manager shares one popup and its state.
    EXPECT_EQ(decks->getAncientBossChange(), first);
    EXPECT_EQ(decks->findDeck(ContentDeckManager::DECK_ANCIENT_BOSS_CHANGE), first);
    AncientBossChangingContentPopup* popup = openChange();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getSlotType(), kAncientBoss);
    EXPECT_EQ(popup->getCloseButton(), nullptr);
    EXPECT_EQ(popup->getPriceButton(), nullptr);
    EXPECT_EQ(popup->getDeckView(), popup->getAncientBossDeckView());
    EXPECT_TRUE(popup->getDeckView()->deckChangeMode);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "common_533");
    // Opening reads nothing from the server.
    settle();
    for (const support::RecordedRequest& request : server.requests())
        EXPECT_EQ(request.path.find("/v0/user/hero/contents/slot/"), std::string::npos) << request.path;
}

// The numerator is the stored count plus the refilled slots: 1 + 0, 1 + 1, then 1 + 2. With one
// gap left at 2/3 the button stays disabled, so a partly refilled team cannot be sent.
TEST_F(AncientBossChangeTest, TheButtonCountsTheChangesAndWaitsForEveryPossibleOne) {
    AncientBossChangingContentPopup* popup = openChange();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(freeText(*popup), "common_3079(1/3)");
    EXPECT_FALSE(popup->getFreeButton()->isEnabled());
    place(popup->getAncientBossDeckView(), kF, 1);
    EXPECT_EQ(freeText(*popup), "common_3079(2/3)");
    EXPECT_FALSE(popup->getFreeButton()->isEnabled());
    place(popup->getAncientBossDeckView(), kG, 3);
    EXPECT_EQ(freeText(*popup), "common_3079(3/3)");
    EXPECT_TRUE(popup->getFreeButton()->isEnabled());
}

TEST_F(AncientBossChangeTest, ATakenChangeStoresTheServersCountAndLetsTheBattleGoOn) {
    AncientBossChangingContentPopup* popup = openRefilled();
    ASSERT_NE(popup, nullptr);
    tapFree(*popup);
    // Two waits, in this order: first the request must be recorded, then its reply handled. The
    // body can be read after the first, but the stored count, the callback and the hidden popup
    // depend on the second.
    awaitRequests(kChangePath, 1);
    awaitReply();
    const auto sent = changesSent();
    // Fatal, since front() on an empty list is undefined behaviour.
    ASSERT_EQ(sent.size(), 1u);
    const proto::proto_userHeroSlotInfo* team = sent.front()->team();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->deck_index(), kBossDeck);
    EXPECT_EQ(std::vector<int>({team->unit1(), team->unit2(), team->unit3(), team->unit4(), team->unit5()}),
              std::vector<int>({kA, kF, kC, kG, kE}));
    // Placing heroes leaves the stored count at 1; it moves to 2 only with the accepted reply.
    EXPECT_EQ(user().getAncientBossChangeCount(), 2u);
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(AncientBossChangeTest, ARefusedChangeToastsAndLeavesTheBattleWaiting) {
    const struct {
        int result;
        const char* toast;
    } cases[] = {{50, "common_799"}, {10, "common_2337"}, {3, "common_2165"}};
    // One popup serves all the refusals: it stays open with its refilled team, so the next tap can
    // send again without placing anyone anew.
    AncientBossChangingContentPopup* popup = openRefilled();
    ASSERT_NE(popup, nullptr);
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // The refusal carries a count of 0, so storing it by mistake would show up as 0 where the
        // run's 1 is expected.
        answerChange(c.result, 0);
        tapFree(*popup);
        // The server's record is not cleared between cases, so the awaited total grows: 1, 2, 3.
        awaitRequests(kChangePath, ++sent);
        awaitReply();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(user().getAncientBossChangeCount(), 1u);
    }
}

TEST_F(AncientBossChangeTest, AChangeThatNeverAnswersDoesNotKeepThePopup) {
    AncientBossChangingContentPopup* popup = openRefilled();
    ASSERT_NE(popup, nullptr);
    const std::string changed = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_changeHeroAncientBossEventReply(fbb, 127, 2);
    });
    expectUnansweredLeaveNoHold(*popup, "POST", kChangePath, changed, [popup] { tapFree(*popup); });
    // Even with an accepted reply handed to the helper, the battle must not have been told of a
    // change.
    EXPECT_TRUE(calls.empty());
}

// The team the change sends is gone (its deck index names no deck): nothing is sent, and the tap
// ends as a refused change, not behind a cover that nothing lowers.
TEST_F(AncientBossChangeTest, AChangeWithNoTeamToSendIsRefusedWithTheCoverDown) {
    AncientBossChangingContentPopup* popup = openRefilled();
    ASSERT_NE(popup, nullptr);
    // Done after the popup is open and refilled, because opening and placing need the real deck.
    // The check below proves that 99 resolves to no deck, without which the test would show
    // nothing.
    user().setContentDeckIdx(kAncientBoss, 99);
    ASSERT_EQ(user().getDeckInfo(kAncientBoss), nullptr);
    tapFree(*popup);
    // There is no request to await here, so the test lets pending work run out before it checks
    // that none was sent.
    settle();
    // Put back ahead of the checks, so the fixture ends on its own deck whatever they find.
    user().setContentDeckIdx(kAncientBoss, kBossDeck);
    EXPECT_EQ(requestsTo(kChangePath), 0u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The same toast as a server refusal with result 3.
    EXPECT_EQ(toastText(), "common_2165");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(user().getAncientBossChangeCount(), 1u);
}

// --- The entry ---

constexpr const char* kEnterPath = "/v0/user/event/enterAncientBossEvent/77";

// The event's team in deck 3, two free entries a day, ten seconds to the next. The wall clock
// stands still until the test moves it.
class AncientBossEntryTest : public ContentEntryTest {
protected:
    void SetUp() override {
        ContentEntryTest::SetUp();
        Language::TextTable table = texts();
        for (const char* key : {"common_533", "common_1216", "common_1222", "common_3078", "common_1660", "common_1017",
                                "common_994", "common_2293", "common_2294"})
            table[key] = key;
        // Keeps a number placeholder, so a result without a text of its own shows in the toast: 33
        // gives "common_1004 33".
        table["common_1004"] = "common_1004 %d";
        Language::SetTextTable(0, table);
        // The source reads now through the fixture pointer, so TearDown has to remove it before
        // the object goes away.
        platform::WallClock::setTimeSource([this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        UserInfo& info = user();
        info.setContentDeckIdx(kAncientBoss, kBossDeck);
        answerDeckIdx(kAncientBoss, kBossDeck);
        team(5, 0);
        // Counts entries already used, not those left: 2 of the limit of 2 below disables the
        // start, while 1 shows as (1/2) and leaves it enabled.
        info.setAncientBossFreeCount(2);
        info.setAncientBossEventLeftTime(10.0);
        // Starts above zero so that the join test can see the count being reset.
        info.setAncientBossChangeCount(2);
        GameManager::SetSettingValue(E_SETTING::BOSS_HUNT_RESPAWN_COUNT, 2.0f);
        answerEnter(127);
    }
    void TearDown() override {
        // Clearing the source comes first, as the installed one still points into this fixture.
        // The values after it are reset because the user data and settings are reached through
        // shared accessors and would otherwise carry over.
        platform::WallClock::setTimeSource({});
        UserInfo& info = user();
        info.setPets({});
        info.setAncientBossFreeCount(0);
        info.setAncientBossEventLeftTime(0.0);
        info.setAncientBossChangeCount(0);
        info.clearAncientBossDiedList();
        GameManager::SetSettingValue(E_SETTING::BOSS_HUNT_RESPAWN_COUNT, 0.0f);
        ContentEntryTest::TearDown();
    }

    // Fills slots from the front and empties the rest: team(4, 0) gives 1, 2, 4, 5, 0. It writes
    // to the deck itself, so a test can change the team under an open popup and the next tap has
    // to judge the new one.
    static void team(int heroes, int pet) {
        DeckInfo* deck = user().getDeckInfoByIdx(kBossDeck);
        const int ids[] = {1, 2, 4, 5, 6};
        for (int slot = 0; slot < 5; ++slot) deck->setUnit(slot, slot < heroes ? ids[slot] : 0);
        deck->setPet(pet);
    }
    // Owning a pet while the deck's pet is 0 is what brings up the pet warning; with no pets
    // owned, a full team goes straight to the request.
    static void ownPet() {
        auto* pet = new InfoPet();
        pet->setIdx(7);
        pet->setEvolution(1);
        user().setPets({pet});
    }
    void answerEnter(int result) {
        server.route("GET", kEnterPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   return proto::Createproto_enterAncientBossEventReply(fbb, result);
                                                               })});
    }
    AncientBossContentPopup* openEntry() {
        ContentDeckManager* decks = GameSceneUI::getInstance()->getContentDeckManager();
        auto* popup = dynamic_cast<AncientBossContentPopup*>(decks->getAncientBoss());
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        popup->showPopup(ContentDeckPopup::DeckChanged{});
        // The entry may become visible only some time after showPopup returns, so the main thread
        // is pumped until it does. The reply is awaited afterwards, so that tests start from a
        // settled popup.
        EXPECT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
        awaitReply();
        return popup;
    }
    // The stepped scheduler and the wall clock move together.
    void pass(int seconds) {
        // One second per round, with the clock moved before the step, so a countdown tick already
        // sees the new time. A single step of several seconds would not exercise the ticks in
        // between.
        for (int i = 0; i < seconds; ++i) {
            now += 1;
            step(1.0f);
        }
    }
    // The free start up to its request's reply, when one is sent.
    void enterWith(AncientBossContentPopup& popup, int result) {
        answerEnter(result);
        // Earlier requests stay on record, so the wait is for one more than there were before the
        // tap.
        const std::size_t before = requestsTo(kEnterPath);
        tapFree(popup);
        awaitRequests(kEnterPath, before + 1);
        awaitReply();
    }

    // Seconds since the epoch; the starting value is arbitrary, as the tests depend only on how
    // far pass moves it.
    std::int64_t now = 1'000'000;
};

TEST_F(AncientBossEntryTest, AnEntryThatNeverAnswersDoesNotKeepThePopup) {
    // No entry used yet, so the free start is enabled and the tap reaches the server.
    user().setAncientBossFreeCount(0);
    AncientBossContentPopup* popup = openEntry();
    ASSERT_NE(popup, nullptr);
    const std::string entered = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_enterAncientBossEventReply(fbb, 127);
    });
    expectUnansweredLeaveNoHold(*popup, "GET", kEnterPath, entered, [popup] { tapFree(*popup); });
    EXPECT_TRUE(joins().empty());
}

// Hidden, the entry counts nothing: the event screen it opens from counts the same wait down
// meanwhile (or its read sets it anew), so taking the time away off again would count it twice.
TEST_F(AncientBossEntryTest, UsedUpFreeEntriesCountDownOnlyWhileTheEntryShows) {
    AncientBossContentPopup* popup = openEntry();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSlotType(), kAncientBoss);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "common_533");
    EXPECT_TRUE(popup->getFreeButton()->isVisible());
    EXPECT_FALSE(popup->getPriceButton()->isVisible());
    EXPECT_FALSE(popup->getFreeButton()->isEnabled());
    const std::string ten = freeText(*popup);
    // Compared with the formatter and then with a literal part, so an error in the formatter
    // cannot hide by appearing on both sides.
    EXPECT_EQ(ten, ZubUtils::convertNumberToTime(10.0, ZubUtils::FORM_HH_MM_SS));
    EXPECT_NE(ten.find("00:10"), std::string::npos) << ten;
    pass(2);
    EXPECT_EQ(freeText(*popup), ZubUtils::convertNumberToTime(8.0, ZubUtils::FORM_HH_MM_SS));

    popup->hidePopup();
    pass(5);
    // Ten less the two seconds shown is 8; had the five hidden seconds counted as well, it would
    // be 3.
    EXPECT_DOUBLE_EQ(user().getAncientBossEventLeftTime(), 8.0);
    // The event screen's own countdown took those five seconds.
    user().setAncientBossEventLeftTime(3.0);
    popup = openEntry();
    EXPECT_EQ(freeText(*popup), ZubUtils::convertNumberToTime(3.0, ZubUtils::FORM_HH_MM_SS));
    pass(3);
    EXPECT_EQ(freeText(*popup), ZubUtils::convertNumberToTime(0.0, ZubUtils::FORM_HH_MM_SS));
    // At zero the countdown action has ended, so the two further seconds below leave 0 rather than
    // -2.
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
    pass(2);
    EXPECT_DOUBLE_EQ(user().getAncientBossEventLeftTime(), 0.0);
    popup->hidePopup();

    // One use of two leaves an entry free, so reopening shows the counter in place of the time.
    user().setAncientBossFreeCount(1);
    popup = openEntry();
    EXPECT_EQ(freeText(*popup), "common_1216(1/2)");
    EXPECT_TRUE(popup->getFreeButton()->isEnabled());
}

// A wait the read left below zero is not shown as such for good: the first second brings it to 0.
TEST_F(AncientBossEntryTest, AWaitBelowZeroCountsToZeroAndStops) {
    user().setAncientBossEventLeftTime(-3.0);
    AncientBossContentPopup* popup = openEntry();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getFreeButton()->isEnabled());
    pass(1);
    // One second on from -3 is 0, not -4: the tick clamps the value instead of just subtracting.
    EXPECT_DOUBLE_EQ(user().getAncientBossEventLeftTime(), 0.0);
    EXPECT_EQ(freeText(*popup), ZubUtils::convertNumberToTime(0.0, ZubUtils::FORM_HH_MM_SS));
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
    // The end of the wait does not open the start by itself, since the used count is still 2 of 2.
    EXPECT_FALSE(popup->getFreeButton()->isEnabled());
}

TEST_F(AncientBossEntryTest, OnlyAFullTeamEntersAfterTheTeamWarnings) {
    user().setAncientBossFreeCount(1);
    AncientBossContentPopup* popup = openEntry();
    ASSERT_NE(popup, nullptr);
    // The team is thinned after the popup is open, so the warning has to come from a check made at
    // the tap.
    team(4, 0);
    tapFree(*popup);
    EXPECT_EQ(alertText(), "common_1017|common_3078");
    // Hidden without confirming, so that the next alert text read belongs to the next tap.
    PopupManager::getInstance()->hideAlertPopup();
    team(0, 0);
    tapFree(*popup);
    EXPECT_EQ(alertText(), "common_994|common_2293");
    PopupManager::getInstance()->hideAlertPopup();
    settle();
    EXPECT_EQ(requestsTo(kEnterPath), 0u);

    team(5, 0);
    ownPet();
    tapFree(*popup);
    EXPECT_EQ(alertText(), "common_1017|common_1660");
    // Gives the list of the fallen an entry before the start is confirmed, so that finding it
    // empty afterwards shows that entering cleared it.
    user().addAncientBossDied(4);
    tapAlertYes();
    awaitRequests(kEnterPath, 1);
    awaitReply();
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonAncientBossJoin"});
    EXPECT_TRUE(user().getAncientBossDiedList().empty());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(GameSceneUI::getInstance()->isPopup());
}

TEST_F(AncientBossEntryTest, RefusedEntriesToastOrCloseTheEventScreen) {
    user().setAncientBossFreeCount(1);
    team(5, 0);
    AncientBossContentPopup* popup = openEntry();
    ASSERT_NE(popup, nullptr);
    enterWith(*popup, 10);
    EXPECT_EQ(toastText(), "common_1222");
    // 33 has no text of its own, so it falls to the general message with the number filled in.
    enterWith(*popup, 33);
    EXPECT_EQ(toastText(), "common_1004 33");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(joins().empty());

    // The event is over: its screen closes with every popup, and nothing is entered.
    AncientBossEventPopup* event = AncientBossEventPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(event);
    event->showPopup();
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitReply();
    enterWith(*popup, 13);
    EXPECT_FALSE(event->isVisible());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(joins().empty());

    // Without a free entry the start is refused before any request.
    popup = openEntry();
    // Set after opening, while the button is still enabled from a used count of 1. The tap then
    // gets through, and the popup has to read the count again and refuse it with the same toast as
    // result 10.
    user().setAncientBossFreeCount(2);
    const std::size_t sent = requestsTo(kEnterPath);
    tapFree(*popup);
    EXPECT_EQ(toastText(), "common_1222");
    settle();
    EXPECT_EQ(requestsTo(kEnterPath), sent);
}

// An entry leaves the event screen without putting the field team's outfit back, as the run
// fights in the event team's; an ended event closes the screen as a leave, which puts it back.
TEST_F(AncientBossEntryTest, AnEntryHidesTheEventScreenAsAStayAndAnEndedEventAsALeave) {
    // The ended event goes first, as it expects the scene not to be in the boss dungeon, which the
    // accepted entry then switches on.
    const struct {
        int result;
        bool outfitKept;
        std::vector<std::string> joined;
    } cases[] = {{13, false, {}}, {127, true, {"dungeonAncientBossJoin"}}};
    user().setAncientBossFreeCount(1);
    InfoUnit* hero = user().getCharacter(1);
    ASSERT_NE(hero, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Joins add up over both cases, so only those past this mark are compared with the case's
        // own list.
        const std::size_t joinsBefore = joins().size();
        AncientBossEventPopup* event = AncientBossEventPopup::create();
        GameSceneUI::getInstance()->addMenuPopup(event);
        event->showPopup();
        AncientBossContentPopup* popup = openEntry();
        ASSERT_NE(popup, nullptr);
        // Dressed once both screens are open, so if the piece is gone at the end, it was closing
        // them that took it off.
        InfoEquip* piece = dressHeroOutsideTheFieldTeam();
        enterWith(*popup, c.result);
        EXPECT_FALSE(event->isVisible());
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(hero->getEquipment(1) == piece, c.outfitKept);
        EXPECT_EQ(GameScene::getInstance()->isDungeonAncientBoss(), c.outfitKept);
        const std::vector<std::string> after = joins();
        EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(joinsBefore), after.end()),
                  c.joined);
        // Taken off before the release, so the hero is not left pointing at a piece the test has
        // given up.
        hero->setEquipment(1, nullptr);
        piece->release();
    }
}

TEST_F(AncientBossEntryTest, TheEventScreensJoinStartsARunWithNoChangeMade) {
    AncientBossEventPopup* event = AncientBossEventPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(event);
    event->showPopup();
    event->onClick_Join(nullptr);
    auto* entry = dynamic_cast<AncientBossContentPopup*>(GameSceneUI::getInstance()->getContentDeckManager()->getAncientBoss());
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(support::pumpMainThreadUntil([entry] { return entry->isVisible(); }));
    awaitReply();
    // SetUp left the count at 2, so 0 here comes from the join.
    EXPECT_EQ(user().getAncientBossChangeCount(), 0u);
    EXPECT_EQ(entry->getDeckView()->getSlotType(), kAncientBoss);
}

// Leaving the event screen outside the boss dungeon puts the field team's outfit back from the
// field deck; only hiding it leaves the outfit as it is.
TEST_F(AncientBossEntryTest, LeavingTheEventScreenOutsideTheDungeonPutsTheFieldTeamsOutfitBack) {
    InfoEquip* piece = dressHeroOutsideTheFieldTeam();
    InfoUnit* hero = user().getCharacter(1);
    ASSERT_NE(hero, nullptr);
    AncientBossEventPopup* event = AncientBossEventPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(event);

    event->showPopup();
    event->hidePopup(false);
    EXPECT_EQ(hero->getEquipment(1), piece);
    // Shown again because the second hide needs a visible screen; the piece is still on, so its
    // removal can only come from hiding with true.
    event->showPopup();
    event->hidePopup(true);
    EXPECT_FALSE(event->isVisible());
    EXPECT_EQ(hero->getEquipment(1), nullptr);
    piece->release();
}

}  // namespace
}  // namespace content_entry_test
