// The tribe tower's entry popup: the title and the entry it offers, the team check and the advert
// entry.
#include "features/content_entry/tribe_tower_content_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "daily_quest_generated.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/team_editing/tribe_tower_deck_view.h"
#include "state/contents_timer.h"
#include "support/advert_routes.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/rewarded_video.h"
#include "zuvuvor_tribe_generated.h"

namespace content_entry_test {
namespace {

// The tribe is the one SetUp selects and the tower reply describes. The advert kind equals the
// ads_type of the seedtribe_info row loaded in SetUp, and the timer replies carry it too, so the
// row, the replies and the setTimer calls must change together.
constexpr int kTribe = 2;
constexpr int kAdsKind = 32;
constexpr const char* kTowerPath = "/v0/user/DungeonTribeTower/77";
constexpr const char* kTribeDailyQuestPath = "/v0/user/dailyQuest/updateUserDailyQuest";

// Tribe 2 of five owned heroes (21..25) on floor 10, two free entries a day, all used, two paid
// entries made at 100 gems a step.
class TribeTowerContentPopupTest : public ContentEntryTest {
protected:
    void SetUp() override {
        ContentEntryTest::SetUp();
        // Each text is its own key, so an assertion on a label, alert or toast names the text that
        // was picked and does not depend on any wording.
        Language::TextTable table = texts();
        for (const char* key : {"common_555", "common_611", "common_800", "common_2292", "common_2293", "common_1679",
                                "common_3181", "common_1216", "common_1091", "common_677", "common_396", "common_942",
                                "common_393"})
            table[key] = key;
        // The two placeholders let a test see which counts the popup passes and in what order: the
        // advert text with one of three used becomes "seed_daily_entrance_ad 2 3".
        table["common_676"] = "common_676 %d %d";
        table["seed_daily_entrance_ad"] = "seed_daily_entrance_ad %d %d";
        Language::SetTextTable(0, table);
        // The order of these steps matters: rows first, then loadGameData, then the levels,
        // because the setLevel calls below dereference what getCharacter returns for ids 21 to 25.
        for (int id = 21; id <= 25; ++id)
            loadRow("character", loader_test::rowJson(character_rows::hero(id), {{"order", std::to_string(id)},
                                                                                 {"is_release", "1"},
                                                                                 {"tribe", std::to_string(kTribe)}}));
        loadRow("seedtribe_info", R"({"tribe": 2, "ads_type": 32})");
        UserInfo& info = user();
        info.loadGameData();
        for (int id = 21; id <= 25; ++id) info.getCharacter(id)->setLevel(1);
        info.setSelectedTribeTower(kTribe);
        info.setTribeTowerFloor(10);
        // The advert limit is 0 here, which hides the advert button. A test about adverts raises
        // it to 3 before it opens the popup. With 100 gems a step, the next paid entry after two
        // costs 3 x 100 = 300.
        for (const auto& [setting, value] : std::vector<std::pair<E_SETTING, float>>{
                 {E_SETTING::MAINTAIN_FLOOR, 10}, {E_SETTING::SEED_DAILY_ENTRANCE, 2},
                 {E_SETTING::SEED_DAILY_ENTRANCE_RUBY, 100}, {E_SETTING::SEED_DAILY_ENTRANCE_AD, 0}})
            GameManager::SetSettingValue(setting, value);
        answerDeckIdx(30, kContentDeck);
        // Three of five places are filled by default, all with health left, so an entry with this
        // line-up meets the question about an incomplete team instead of a refusal.
        answerTower({{1, 21, 100}, {2, 22, 100}, {3, 23, 100}});
        answerAdsTime(0, 0, 0);
        server.route("POST", kTribeDailyQuestPath,
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_updateUserDailyQuestReply(fbb, 1);
                                            })});
        // The default player calls back at once with result 1, which the popup treats as a video
        // not watched to the end. A test that needs a watched video installs a player answering 0.
        // The earlier player is kept for TearDown.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) { callback(1); });
    }
    // The player hook and the user's state outlive a single test, so whatever a test may have
    // changed goes back to neutral here: timer, pass, slots, selected tribe and advert flag. This
    // runs before the base class takes its own part down.
    void TearDown() override {
        rewarded_video::setPlayer(previousPlayer);
        user().setTimer(kAdsKind, 0, 0, 0);
        // The pass is null unless the test turned it on.
        if (pass != nullptr) pass->setDay(0);
        user().clearTribeTowerSlot();
        user().setSelectedTribeTower(0);
        user().setTribeAdsEnter(false);
        ContentEntryTest::TearDown();
    }

    // The tower read: the tribe's (slot, hero, health) places, free count 2 and two paid entries.
    void answerTower(const std::vector<std::tuple<int, int, int>>& places) {
        server.route("GET", kTowerPath, support::ScriptedReply{200, towerReply(places)});
    }
    // Kept apart from answerTower so that a test can wrap the same bytes in a reply that is held
    // back or dropped.
    static std::string towerReply(const std::vector<std::tuple<int, int, int>>& places) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            // The slot tables are finished before the tower table that refers to them, since a
            // FlatBuffer cannot build one table inside another that is still open.
            std::vector<flatbuffers::Offset<proto::proto_tribeTowerSlotInfo>> slots;
            for (const auto& [slot, hero, health] : places)
                slots.push_back(proto::Createproto_tribeTowerSlotInfo(
                    fbb, static_cast<std::uint16_t>(slot), hero, static_cast<std::uint16_t>(health)));
            const std::vector<flatbuffers::Offset<proto::proto_tribeTowerInfo>> towers{
                proto::Createproto_tribeTowerInfoDirect(fbb, kTribe, 10, 2, 2, &slots)};
            return proto::Createproto_readDungeonTribeTowerReplyDirect(fbb, &towers);
        });
    }
    void answerAdsTime(int useCount, int coolTime, int totalTime) {
        // The second timer record has one use more than the first: answerAdsTime(1, 0, 0) supplies
        // the counts 1 and 2.
        support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(kAdsKind, useCount, coolTime, totalTime),
                                    proto::proto_contentsTimerInfo(kAdsKind, useCount + 1, coolTime, totalTime));
    }
    // The first call creates the popup and opens it through the fixture; later calls show the same
    // object again. Both paths end by waiting for one more advert timer read than before, so a
    // caller gets a popup whose advert button already reflects the scripted timer.
    TribeTowerContentPopup* openTower() {
        // Counted before: the advert timer read may leave before the opening is awaited.
        const std::size_t reads = requestsTo(support::kAdsTimePath);
        if (popup == nullptr) popup = TribeTowerContentPopup::create();
        if (popup->getParent() == nullptr) {
            open(popup);
        } else {
            popup->showPopup(ContentDeckPopup::DeckChanged{});
            EXPECT_TRUE(support::pumpMainThreadUntil([this] { return popup->isVisible(); }));
            awaitReply();
        }
        awaitRequests(support::kAdsTimePath, reads + 1);
        return popup;
    }
    // Decodes the quest type out of each recorded daily quest request, in the order sent, so that
    // a test can check the number of updates as well as their type.
    std::vector<int> dailyQuests() const {
        std::vector<int> sent;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == kTribeDailyQuestPath)
                sent.push_back(static_cast<int>(
                    flatbuffers::GetRoot<proto::proto_updateUserDailyQuest>(request.body.data())->quest_type()));
        return sent;
    }
    std::string adsText() const { return popup->getAdsEntryButton()->label->getString(); }
    // The advert entry up to the reply of its timer read.
    void tapAds() {
        // Taken before the tap, so the wait below is met by the read of this tap and not by the
        // one the opening made. What follows the reply, an alert or nothing, is left for the
        // caller to check.
        const std::size_t reads = requestsTo(support::kAdsTimePath);
        popup->onClick_ADS(popup->getAdsEntryButton());
        awaitRequests(support::kAdsTimePath, reads + 1);
        awaitReply();
    }

    rewarded_video::Player previousPlayer = nullptr;
    TribeTowerContentPopup* popup = nullptr;
    InfoShop* pass = nullptr;
};

TEST_F(TribeTowerContentPopupTest, OpeningShowsTheFloorAndThePriceOfTheNextPaidEntry) {
    openTower();
    ASSERT_NE(popup->getTribeDeckView(), nullptr);
    EXPECT_EQ(popup->getDeckView()->getSlotType(), 30);
    EXPECT_TRUE(popup->getDeckView()->deckChangeMode);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "10F common_555");
    EXPECT_TRUE(popup->getPriceButton()->isVisible());
    EXPECT_FALSE(popup->getFreeButton()->isVisible());
    // Two paid entries are already made, so the third is priced at 100 x (2 + 1) = 300.
    EXPECT_EQ(priceText(*popup), "300");
    // Without advert entries there is no advert button and the others stand in the middle.
    EXPECT_FALSE(popup->getAdsEntryButton()->isVisible());
    EXPECT_FLOAT_EQ(popup->getPriceButton()->getPositionX(), 350.0f);
    EXPECT_FLOAT_EQ(popup->getFreeButton()->getPositionX(), 350.0f);
    EXPECT_EQ(popup->getTribeDeckView()->getTribe(), kTribe);

    // One gem short of 300. The tap must end in the toast alone: the missing alert shows that the
    // gems are checked before the team check could ask about the three-hero line-up.
    user().setGoods(2, 299);
    tapPrice(*popup);
    EXPECT_EQ(toastText(), "common_611");
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());

    // A free entry left: the free button counts them.
    server.route("GET", "/v0/user/DungeonTribeTower/77",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     // One free entry used out of two and no paid ones. The null slot list leaves
                     // that field out of the reply, which the popup must accept as well.
                     const std::vector<flatbuffers::Offset<proto::proto_tribeTowerInfo>> towers{
                         proto::Createproto_tribeTowerInfoDirect(fbb, kTribe, 10, 1, 0, nullptr)};
                     return proto::Createproto_readDungeonTribeTowerReplyDirect(fbb, &towers);
                 })});
    // The new counts arrive with the tower read of an opening, so the popup has to be closed and
    // shown again to pick them up.
    popup->hidePopup();
    openTower();
    EXPECT_TRUE(popup->getFreeButton()->isVisible());
    EXPECT_EQ(freeText(*popup), "common_676 1 2");
}

TEST_F(TribeTowerContentPopupTest, TheTeamCheckStopsOnAnEmptyOrFallenTeamAndAsksForAnIncompleteOne) {
    struct Case {
        std::vector<std::tuple<int, int, int>> places;
        std::string alert;
        bool entered;
    };
    // An empty team and a team with a hero at health 0 are refused by an alert, and confirming it
    // enters nothing. Three healthy heroes raise a question that Yes turns into an entry. Five
    // healthy heroes enter without any alert.
    const std::vector<Case> cases{
        {{}, "common_994|common_2293", false},
        {{{1, 21, 100}, {2, 22, 0}}, "common_994|common_2292", false},
        {{{1, 21, 100}, {2, 22, 100}, {3, 23, 100}}, "common_1017|common_800", true},
        {{{1, 21, 100}, {2, 22, 100}, {3, 23, 100}, {4, 24, 100}, {5, 25, 100}}, "", true},
    };
    popup = TribeTowerContentPopup::create();
    for (const Case& c : cases) {
        user().clearTribeTowerSlot();
        answerTower(c.places);
        openTower();
        // The editor takes a fallen owned hero out when it draws; the check sees the server's line-up.
        for (const auto& [slot, hero, health] : c.places) user().setTribeTowerSlot(hero, slot);
        // The server's record grows across the cases, so each case compares with the count it
        // started from.
        const std::size_t joined = joins().size();
        // The battle start is handed over as a continuation, so a new join request shows that the
        // team check let it run, either directly or after the question was answered.
        popup->enter([this] { popup->startBattle(); });
        EXPECT_EQ(alertText(), c.alert) << c.alert;
        if (!c.alert.empty() && c.entered) tapAlertYes();
        EXPECT_EQ(joins().size(), joined + (c.entered ? 1 : 0)) << c.alert;
        // A refusal is confirmed only after the joins were counted. This also clears the alert, so
        // the next case does not read the old text.
        if (!c.entered && PopupManager::getInstance()->isAlertPopup()) tapAlertYes();
    }
    EXPECT_EQ(joins().back(), "dungeonTribeTowerJoin");
}

TEST_F(TribeTowerContentPopupTest, TheAdvertButtonFollowsTheTimerAndTheAdvertPassEntersWithoutAVideo) {
    GameManager::SetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE_AD, 3);
    // All three adverts of the day are used and 3600 seconds remain, so the button is disabled and
    // shows one full hour.
    answerAdsTime(3, 3600, 3600);
    openTower();
    ASSERT_TRUE(popup->getAdsEntryButton()->isVisible());
    EXPECT_FALSE(popup->getAdsEntryButton()->isEnabled());
    // The clock of time format 1: hours, minutes and seconds.
    EXPECT_EQ(adsText(), "01:00:00");
    const std::size_t reads = requestsTo(support::kAdsTimePath);
    // The handler is called directly, past the disabled state of the button. It must refuse by
    // itself, before it sends a timer read.
    popup->onClick_ADS(popup->getAdsEntryButton());
    settle();
    EXPECT_EQ(requestsTo(support::kAdsTimePath), reads);

    // One use out of three leaves two, and with no time running the button shows the count again
    // instead of the clock.
    answerAdsTime(1, 0, 0);
    popup->hidePopup();
    openTower();
    EXPECT_TRUE(popup->getAdsEntryButton()->isEnabled());
    EXPECT_EQ(adsText(), "seed_daily_entrance_ad 2 3");

    // A video that was not watched enters nothing.
    tapAds();
    ASSERT_EQ(alertText(), "common_1017|common_800");
    tapAlertYes();
    EXPECT_EQ(toastText(), "common_942");
    EXPECT_TRUE(joins().empty());
    EXPECT_FALSE(user().getTribeAdsEnter());

    // The toast is gone before the next tap.
    for (int i = 0; i < 5; ++i) step(1.0f);
    // The player still answers 1, the result that entered nothing a moment ago. An entry after
    // this line can therefore come only from the pass, without a watched video.
    pass = support::turnAdvertPassOn();
    tapAds();
    ASSERT_EQ(alertText(), "common_1017|common_800");
    tapAlertYes();
    awaitRequests(kTribeDailyQuestPath, 1);
    // One update in total: the unwatched attempt before the pass must not have reported the quest
    // either.
    EXPECT_EQ(dailyQuests(), std::vector<int>{1036});
    EXPECT_TRUE(user().getTribeAdsEnter());
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonTribeTowerJoin"});
    // A free or gem entry clears the flag again.
    user().setGoods(2, 1000);
    // The flag is read right after the call, with no waiting in between, so it has to be cleared
    // within the handler itself.
    popup->onClickPriceButton();
    EXPECT_FALSE(user().getTribeAdsEnter());
}

// The X and the advert button sound their tap at once: the advert's team check sounds only after
// its timer read, which is held back here.
TEST_F(TribeTowerContentPopupTest, TheCloseAndAdvertButtonsSoundTheirTap) {
    GameManager::SetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE_AD, 3);
    answerAdsTime(1, 0, 0);
    // Built by hand because the held reply needs the raw bytes of a timer with one use and no
    // waiting time.
    const std::string timer = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const proto::proto_contentsTimerInfo read(kAdsKind, 1, 0, 0);
        return proto::Createproto_beforeAdsReply(fbb, &read);
    });
    // The advert button comes first. Its round hides the popup itself, and openTower shows it
    // again for the close button, whose own tap must then do the hiding.
    for (const char* button : {"adsEntryButton", "closeButton"}) {
        SCOPED_TRACE(button);
        openTower();
        const bool advert = std::string(button) == "adsEntryButton";
        platform::Node* tapped = advert ? static_cast<platform::Node*>(popup->getAdsEntryButton())
                                        : static_cast<platform::Node*>(popup->getCloseButton());
        ASSERT_TRUE(tapped->isVisible());
        const std::size_t reads = requestsTo(support::kAdsTimePath);
        if (advert) server.route("POST", support::kAdsTimePath, support::heldReply(timer));
        // Both are reset right before the tap, so a sound requested by the opening or by the
        // previous round cannot satisfy the check.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tapNode(tapped);
        if (advert) awaitRequests(support::kAdsTimePath, reads + 1);
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
        if (advert) {
            // With the sound already checked, the held reply is let go and the alert it may lead
            // to is removed. The plain route is restored afterwards, because the next opening
            // waits for a timer read of its own.
            server.release();
            awaitReply();
            settle();
            PopupManager::getInstance()->hideAlertPopup();
            popup->hidePopup();
            answerAdsTime(1, 0, 0);
        }
        EXPECT_FALSE(popup->isVisible());
    }
}

// A watched video enters as an advert entry; it checks no portrait of watched adverts.
TEST_F(TribeTowerContentPopupTest, AWatchedVideoEntersAsAnAdvertEntryAndChecksNoPortrait) {
    GameManager::SetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE_AD, 3);
    answerAdsTime(1, 0, 0);
    // Result 0 is the one that counts as watched; it replaces the default player's 1 before the
    // tap.
    rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) { callback(0); });
    openTower();
    // Hero ids map to places by subtracting 20, so 21, 22 and 23 stand in places 1, 2 and 3. They
    // are set after the opening because the editor may change the line-up while it draws.
    for (int id : {21, 22, 23}) user().setTribeTowerSlot(id, id - 20);
    // Capturing starts before the tap so that the whole entry is covered, from the timer read to
    // the join.
    captureLog();
    tapAds();
    ASSERT_EQ(alertText(), "common_1017|common_800");
    tapAlertYes();
    settle();
    EXPECT_TRUE(user().getTribeAdsEnter());
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonTribeTowerJoin"});
    EXPECT_EQ(portraitChecks(1033), 0);
}

TEST_F(TribeTowerContentPopupTest, ATowerReadAnsweredAfterThePopupClosedOpensNothingAgain) {
    openTower();
    popup->hidePopup();
    // Both counts are taken after a complete opening, so any further read belongs to the second
    // showing.
    const std::size_t towerReads = requestsTo(kTowerPath);
    const std::size_t timerReads = requestsTo(support::kAdsTimePath);
    server.route("GET", kTowerPath, support::heldReply(towerReply({{1, 21, 100}})));
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitRequests(kTowerPath, towerReads + 1);
    // The popup is already visible while its tower read is still pending. That gap is what allows
    // a player to close it before the answer comes.
    ASSERT_TRUE(popup->isVisible());
    popup->hidePopup();
    server.release();
    awaitReply();
    settle();
    EXPECT_FALSE(popup->isVisible());
    // In an opening the advert timer read follows the tower reply. An unchanged count shows that
    // the late reply did not carry the opening on behind a closed popup.
    EXPECT_EQ(requestsTo(support::kAdsTimePath), timerReads);
}

TEST_F(TribeTowerContentPopupTest, ReadsOrAVideoThatNeverEndDoNotKeepThePopup) {
    GameManager::SetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE_AD, 3);
    answerAdsTime(1, 0, 0);
    openTower();
    // The reference count of a popup at rest. A callback that kept a reference after its request
    // or video was lost would leave the count higher than this.
    const unsigned held = popup->getReferenceCount();
    const std::string timer = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const proto::proto_contentsTimerInfo read(kAdsKind, 1, 0, 0);
        return proto::Createproto_beforeAdsReply(fbb, &read);
    });
    // The advert timer read of a tap, refused or dropped.
    expectUnansweredLeaveNoHold(*popup, "POST", support::kAdsTimePath, timer,
                                [this] { popup->onClick_ADS(popup->getAdsEntryButton()); });
    // The tower read of an opening, refused or dropped.
    expectUnansweredLeaveNoHold(*popup, "GET", kTowerPath, towerReply({{1, 21, 100}}), [this] {
        // Hidden first, so that showing it is a real opening, which sends the tower read under
        // test.
        popup->hidePopup();
        popup->showPopup(ContentDeckPopup::DeckChanged{});
    });
    // The kit never answers the advert entry's video and drops its callback.
    answerTower({{1, 21, 100}, {2, 22, 100}, {3, 23, 100}});
    // The steps above put their own replies on these routes, so the normal answers are set again
    // before the popup is reopened.
    answerAdsTime(1, 0, 0);
    popup->hidePopup();
    openTower();
    // This player returns without calling back, and its copy of the callback is destroyed with it.
    // Anything the callback holds must be released at that point.
    rewarded_video::setPlayer([](rewarded_video::ResultCallback) {});
    tapAds();
    ASSERT_EQ(alertText(), "common_1017|common_800");
    tapAlertYes();
    settle();
    EXPECT_EQ(popup->getReferenceCount(), held);
    EXPECT_TRUE(joins().empty());
    // No result arrives to end the wait for the video, so the loading popup is taken down here and
    // does not carry over into later tests.
    PopupManager::getInstance()->hideLoadingPopup(false);
}

// Once a second, and not before, the advert button follows a timer that changed while it shows.
TEST_F(TribeTowerContentPopupTest, TheAdvertButtonFollowsTheTimerOnceASecond) {
    GameManager::SetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE_AD, 3);
    answerAdsTime(1, 0, 0);
    openTower();
    ASSERT_EQ(adsText(), "seed_daily_entrance_ad 2 3");
    // The day's last advert used elsewhere: the button turns into the clock, which counts down
    // with the timer.
    user().setTimer(kAdsKind, 0, 3600, 3);
    // setTimer takes the use count last, whereas answerAdsTime takes it first. Three uses with
    // 3600 seconds left become 3599 after this step, which reads 00:59:59.
    step(1.0f);
    EXPECT_FALSE(popup->getAdsEntryButton()->isEnabled());
    EXPECT_EQ(adsText(), "00:59:59");
    // A new day's count shows only once the next second is full.
    user().setTimer(kAdsKind, 0, 0, 0);
    // Half a second is not enough for a refresh, so the old clock and the disabled state must
    // stay. The second half completes the second, and zero uses out of three then read "3 3".
    step(0.5f);
    EXPECT_EQ(adsText(), "00:59:59");
    EXPECT_FALSE(popup->getAdsEntryButton()->isEnabled());
    step(0.5f);
    EXPECT_EQ(adsText(), "seed_daily_entrance_ad 3 3");
    EXPECT_TRUE(popup->getAdsEntryButton()->isEnabled());
}

// An advert still cooling down, or a video that did not play through, enters nothing and leaves
// the advert flag as the last entry set it.
TEST_F(TribeTowerContentPopupTest, AnAdvertCoolingDownOrNotWatchedEntersNothing) {
    GameManager::SetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE_AD, 3);
    // While cooling down the tap ends in an alert and the team check is never reached, although
    // the player would report a watched video. The other two cases pass the team check and differ
    // in the result: 2 gives the toast common_393, 3 gives common_942.
    const struct {
        const char* name;
        int coolTime;
        rewarded_video::Player player;
        // After the team check: the alert or the toast.
        std::string alert;
        std::string toast;
    } cases[] = {
        {"cooling down", 30, [](rewarded_video::ResultCallback callback) { callback(0); }, "common_1017|common_396", ""},
        {"no video", 0, [](rewarded_video::ResultCallback callback) { callback(2); }, "", "common_393"},
        {"closed early", 0, [](rewarded_video::ResultCallback callback) { callback(3); }, "", "common_942"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerAdsTime(1, c.coolTime, 0);
        rewarded_video::setPlayer(c.player);
        openTower();
        for (int id : {21, 22, 23}) user().setTribeTowerSlot(id, id - 20);
        tapAds();
        // Only without a cooldown is there a team question to confirm; its Yes starts the player
        // of the case.
        if (c.coolTime == 0) {
            ASSERT_EQ(alertText(), "common_1017|common_800");
            tapAlertYes();
            settle();
        }
        EXPECT_EQ(alertText(), c.alert);
        if (!c.toast.empty()) EXPECT_EQ(toastText(), c.toast);
        // A video that fails must also end the loading state, or the popup would stay blocked
        // although it is still visible.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_TRUE(joins().empty());
        EXPECT_FALSE(user().getTribeAdsEnter());
        EXPECT_TRUE(popup->isVisible());
        // Alert, toast and popup are all cleared before the next case. Five steps of one second
        // let the toast run out, so the next case cannot read its text.
        PopupManager::getInstance()->hideAlertPopup();
        for (int i = 0; i < 5; ++i) step(1.0f);
        popup->hidePopup();
    }
}

// Gems that just reach the price enter at once after the team check: no paid question, and the
// gems stay for the server to take.
TEST_F(TribeTowerContentPopupTest, AGemEntryAtThePriceEntersWithoutAQuestionAndKeepsTheGems) {
    // All five places are filled with healthy heroes, so the team check has nothing to ask and any
    // alert would have to come from the payment.
    const std::vector<std::tuple<int, int, int>> five{
        {1, 21, 100}, {2, 22, 100}, {3, 23, 100}, {4, 24, 100}, {5, 25, 100}};
    answerTower(five);
    openTower();
    for (const auto& [slot, hero, health] : five) user().setTribeTowerSlot(hero, slot);
    // Set beforehand so that the check below proves the gem entry clears the flag, and does not
    // merely find it unset.
    user().setTribeAdsEnter(true);
    // Exactly the price, 3 x 100, so the comparison must accept equality. The same 300 must still
    // be there after the join was sent.
    user().setGoods(2, 300);
    tapPrice(*popup);
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonTribeTowerJoin"});
    EXPECT_EQ(user().getGoods(2), 300u);
    EXPECT_FALSE(user().getTribeAdsEnter());
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
}  // namespace content_entry_test
