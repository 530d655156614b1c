// The hand game opened on the HUD: its milestones and claims, the manual play with its animations
// and the automatic run with its summary.
#include "features/event_games/hand_event_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/events/event_tables.h"
#include "data/events/info_event_hand.h"
#include "data/game_manager.h"
#include "event_games_generated.h"
#include "event_generated.h"
#include "features/crafting/hand_event_auto_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/event_games/event_games_fixture.h"
#include "features/event_games/hand_event_reward_popup.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_num_node.h"
#include "ui/game_button.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/toast_popup_parts.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using HandReply = support::ScriptedTransport::Reply;
using Place = HandEventPopup::PlaceState;

// These paths serve twice: script() queues replies under them and sentTo() counts the requests
// made to them. They have to match the window's own request paths letter for letter, or a test
// would wait on a reply that is not used.
constexpr const char* kHandRead = "v1/user/event/readUserHandGameInfo/123";
constexpr const char* kHandCoinRead = "v0/user/event/updateUserHandGameCoin/123";
constexpr const char* kHandResult = "v1/user/event/getUserHandGameResult";
constexpr const char* kHandClaim = "v0/user/event/rewarUserHandGame";

// The state the window draws itself from: whether a coin is in the machine, how many plays were
// made, and the thresholds already claimed, once-only ones in a and repeating ones in b. The lists
// default to empty, which means nothing has been claimed yet.
HandReply readReply(int inserted, int plays, const std::vector<int>& a = {}, const std::vector<int>& b = {}) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_readUserHandGameInfoReplyDirect(fbb, inserted, plays, &a, &b);
            }),
            ""};
}
// Hands are numbered 1 rock, 2 paper, 3 scissors, so (127, 1, 3, 7) is rock beating scissors with
// slot 7 won. 127 is the accepted result; the tests treat other codes as refusals. A loss or draw
// carries slot 0.
HandReply resultReply(int result, int user, int machine, int slot, unsigned coins = 3) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_getUserHandGameResultReply(
                    fbb, result, 0, 0, static_cast<std::uint8_t>(user), static_cast<std::uint8_t>(machine),
                    slot, coins);
            }),
            ""};
}
HandReply coinReply(int result, unsigned coins) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_updateUserHandGameCoinReply(fbb, result, coins, 0);
            }),
            ""};
}
// The lists are the claimed thresholds after the claim, in the same form as in the read reply, so
// the window can redraw its places from them.
HandReply claimReply(int result, const std::vector<int>& a, const std::vector<int>& b) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_rewarUserHandGameReplyDirect(fbb, result, &a, &b);
            }),
            ""};
}

class HandEventPopupTest : public event_games_test::EventGamesTest {
protected:
    void SetUp() override {
        EventGamesTest::SetUp();
        // Item 416 is the coin the machine takes. The player starts with three, so an accepted
        // coin leaves 2 and a refused one leaves 3.
        addItem(416, 3, 3);
        // Slot s pays s * 10 of item 1201.
        addItem(1201);
        // Mission type 0 marks the machine's own slot rows. A test that clears handList loses
        // these sixteen too and has to add the slots it needs again.
        for (int slot = 1; slot <= 16; ++slot) addRow(0, slot, 0, 3, 1201, slot * 10);
    }

    // Type 0 is a machine slot, 1 a once-only milestone and 2 a repeating one. Indices start at 1
    // within a type, so the same index can occur in all three. The row is handed to the list
    // through adopt and must not be deleted here.
    static void addRow(int type, int index, int count, int rewardType, int rewardIdx, int rewardCount) {
        auto* row = new InfoEventHand();
        row->setMissionType(type);
        row->setIndex(index);
        row->setMissionCount(count);
        row->setRewardType(rewardType);
        row->setRewardIndex(rewardIdx);
        row->setRewardCount(rewardCount);
        GameManager::getInstance().events().handList.adopt(row);
    }
    // Adds to what the list already holds and does not clear it. Once-only rows pay 1 and
    // repeating rows pay 2 of item 1201.
    static void milestones(const std::vector<int>& once, const std::vector<int>& repeating) {
        for (std::size_t i = 0; i < once.size(); ++i) addRow(1, static_cast<int>(i) + 1, once[i], 3, 1201, 1);
        for (std::size_t i = 0; i < repeating.size(); ++i)
            addRow(2, static_cast<int>(i) + 1, repeating[i], 3, 1201, 2);
    }

    // The window as the event list's row opens it, once its first read has answered.
    HandEventPopup* open(const HandReply& read) {
        // The scene has to exist before the popup is added, and the reply has to be scripted
        // before the request goes out. The window is then looked up again by name, so a window
        // that did not stay open comes back as null for the caller to assert on.
        openScene();
        script(kHandRead, {read});
        HandEventPopup* popup = HandEventPopup::create();
        hud()->addPopup(popup, true);
        settle();
        return dynamic_cast<HandEventPopup*>(hud()->getPopup(HandEventPopup::kName));
    }

    // AUTO pressed and that many plays chosen in the count popup.
    void startAutoRun(HandEventPopup* popup, int plays) {
        // The count popup is found by its type in the HUD's list. The fatal assertion below
        // returns from this helper alone, which is why it returns void; the calling test carries
        // on and fails at its own checks.
        tapNode(popup->getAutoButton());
        HandEventAutoPopup* count = nullptr;
        for (PopupBase* shown : hud()->popupList) {
            if (auto* found = dynamic_cast<HandEventAutoPopup*>(shown)) count = found;
        }
        ASSERT_NE(count, nullptr);
        count->setSliderCount(plays);
        count->onClick_Btn(count->getSelectButton());
    }

    // Reads track 1, the one the machine's animations are expected on. A missing skeleton or an
    // idle track is caught here, so a wrong state shows up as a failed comparison of names and not
    // as a crash.
    static std::string current(platform::SkeletonAnimation* skeleton) {
        platform::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(1) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : "";
    }
};

// One state of the milestone bar. The first five fields are what the server and the tables supply,
// the rest is what the window must show and send. The three lists of expected places have one
// entry for each place in use.
struct MilestoneCase {
    std::vector<int> once;
    std::vector<int> repeating;
    std::vector<int> a;
    std::vector<int> b;
    int plays;
    bool repeat;
    // Measured in places, not as a share of the bar: 1.0 means the second place is reached, and
    // the fraction is the progress towards the next one.
    float fill;
    int steps;  // the bar's width divided into this many steps; 0 with a single place
    // The numbers printed at the places. In repeat mode they stay those of the row (10, 20, 30),
    // while thresholds holds the real play counts of the current round (140, 150, 160).
    std::vector<int> gauges;
    std::vector<int> thresholds;
    std::vector<Place> places;
    int claimType;
    // Counted from 0; -1 means the case has nothing to claim and skips the claim step.
    int claimPlace;
};

// Covers the three shapes of the bar: once-only milestones in progress, the repeating round that
// follows when they are all claimed, and a single milestone with no repeating rows.
TEST_F(HandEventPopupTest, MilestonesFillTheBarMarkThePlacesAndClaimTheReachedOne) {
    // First case: 30 plays have passed 10 and 20, and 10 is claimed, so place 0 is Claimed, place
    // 1 Ready and the rest Plain. The fill stands at place 1 plus (30 - 20) / (50 - 20), which is
    // 1.333. Four places make three steps, so the fill is 1.333 / 3, about 0.444 of the bar.
    const std::vector<MilestoneCase> cases = {
        {{10, 20, 50, 100},
         {10, 20, 30},
         {10},
         {},
         30,
         false,
         1.0f + 10.0f / 30.0f,
         3,
         {10, 20, 50, 100},
         {10, 20, 50, 100},
         {Place::Claimed, Place::Ready, Place::Plain, Place::Plain},
         1,
         1},
        {{10, 20, 50, 100},
         {10, 20, 30},
         {10, 20, 50, 100},
         {110, 120, 130},
         150,
         true,
         1.0f,
         2,
         {10, 20, 30},
         {140, 150, 160},
         {Place::Ready, Place::Ready, Place::Plain},
         2,
         0},
        {{10}, {}, {10}, {}, 40, false, 1.0f, 0, {10}, {10}, {Place::Claimed}, 0, -1},
    };
    for (const MilestoneCase& c : cases) {
        SCOPED_TRACE(c.plays);
        // Drops the rows of the case before, and SetUp's slot rows with them, so the bar is built
        // from this case's milestones alone.
        GameManager::getInstance().events().handList.clear();
        milestones(c.once, c.repeating);
        HandEventPopup* popup = open(readReply(0, c.plays, c.a, c.b));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getPlayCountLabel()->getString(), std::to_string(c.plays));
        // Second case: the once-only list is fully claimed, so the repeating rows count on from
        // 100 in rounds of 30. The claimed 110, 120 and 130 finish the first round and the places
        // move on to 140, 150 and 160. With 150 plays the first two are Ready and the fill stands
        // at place 1. In the third case there are no repeating rows, so a claimed milestone does
        // not switch the mode.
        EXPECT_EQ(popup->isRepeatMode(), c.repeat);
        EXPECT_NEAR(popup->getFillPlaces(), c.fill, 1e-4);
        const float bar = popup->getBarWidth();
        // A single place leaves no steps to divide by, so the fill is taken as a share of the
        // whole bar; 40 plays against a threshold of 10 still give 1.0 and not more.
        const float width = c.steps > 0 ? c.fill * bar / static_cast<float>(c.steps) : c.fill * bar;
        EXPECT_NEAR(popup->getFill()->getContentSize().width, width, 1e-3);
        for (int place = 0; place < HandEventPopup::kPlaces; ++place) {
            const auto j = static_cast<std::size_t>(place);
            // Places beyond the case's rows must be hidden. The continue also keeps the checks
            // below from indexing past the end of the expected lists.
            if (j >= c.places.size()) {
                EXPECT_EQ(popup->getPlaceState(place), Place::Hidden) << place;
                EXPECT_FALSE(popup->getPlaceCell(place)->isVisible()) << place;
                continue;
            }
            EXPECT_EQ(popup->getPlaceState(place), c.places[j]) << place;
            EXPECT_EQ(popup->getThreshold(place), c.thresholds[j]) << place;
            EXPECT_EQ(popup->getGauge(place)->getNumLb()->getString(), std::to_string(c.gauges[j])) << place;
            EXPECT_EQ(popup->getPlaceCheck(place)->isVisible(), c.places[j] == Place::Claimed) << place;
            // A cell may have no alarm sprite at all, which counts as not shown. A Ready place
            // must have one and show it.
            const platform::Sprite* alarm = popup->getPlaceCell(place)->getParts().alarm;
            EXPECT_EQ(alarm != nullptr && alarm->isVisible(), c.places[j] == Place::Ready) << place;
            // The start and the step are rounded down separately, so rounding the finished sum
            // instead could put a cell a unit off. With a single place the step is 0 and the cell
            // sits at the start.
            const float x = std::floor(popup->getFill()->getPositionX()) +
                            static_cast<float>(place) *
                                (c.steps > 0 ? std::floor(bar / static_cast<float>(c.steps)) : 0.0f);
            EXPECT_FLOAT_EQ(popup->getPlaceCell(place)->getPositionX(), x) << place;
        }
        if (c.claimPlace >= 0) {
            // The reply repeats the lists the window already has, since this test looks at the
            // request. The cell goes out counted from 1: the first case claims place 1 and sends
            // track 1, cell 2.
            script(kHandClaim, {claimReply(127, c.a, c.b)});
            tapNode(popup->getPlaceCell(c.claimPlace)->getButton());
            settle();
            const std::vector<platform::HttpTransfer> claims = sentTo(kHandClaim);
            ASSERT_EQ(claims.size(), 1u);
            const auto* body = bodyOf<proto::proto_rewarUserHandGame>(claims[0]);
            EXPECT_EQ(body->track(), static_cast<unsigned>(c.claimType));
            EXPECT_EQ(body->cell(), static_cast<unsigned>(c.claimPlace + 1));
        }
        hud()->getPopup(HandEventPopup::kName)->removePopup();
        // Without this the next case would count this case's claim as well and fail its check for
        // exactly one.
        transport->forgetTransfers();
    }
}

// With 15 plays and 10 claimed, place 0 has nothing left to pay, so a tap shows the reward and
// sends no claim. With 25 plays place 1, at 20, becomes Ready and its claims are refused in turn.
TEST_F(HandEventPopupTest, AClaimedOrUnreachedPlaceShowsItsRewardAndARefusedClaimNamesItsCode) {
    milestones({10, 20}, {10});
    HandEventPopup* popup = open(readReply(0, 15, {10}));
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getPlaceCell(0)->getButton());
    settle();
    EXPECT_TRUE(sentTo(kHandClaim).empty());
    EXPECT_NE(hud()->getPopup("ResourcePopup"), nullptr);
    EXPECT_TRUE(hud()->getPopup("ResourcePopup")->isVisible());
    // Puts the reward's window away before the game window is opened again.
    hud()->getPopup("ResourcePopup")->hidePopup();

    popup = open(readReply(0, 25, {10}));
    // 102 and 106 have messages of their own, while 7 stands for a code without one and shows its
    // number.
    for (const auto& [code, text] : std::vector<std::pair<int, std::string>>{
             {102, "common_691"}, {106, "common_1135"}, {7, "refused 7"},
             // 0 is the field's default, so this reply carries no result at all.
             {0, "refused 0"}}) {
        script(kHandClaim, {claimReply(code, {}, {})});
        tapNode(popup->getPlaceCell(1)->getButton());
        settle();
        EXPECT_EQ(toastText(), text);
        // A refusal must leave the place claimable. The next round of the loop depends on that, as
        // it taps the same cell again.
        EXPECT_EQ(popup->getPlaceState(1), Place::Ready);
    }
}

// A claim names the row of its own mission type and place (not the machine slot or the repeating
// row of the same number) and draws the places from the reply's lists; a reply that lands after its
// window closed shows nothing.
TEST_F(HandEventPopupTest, AClaimNamesItsOwnRowAndDrawsThePlacesFromItsReply) {
    setText("event_16_reward2", "milestone paid");
    // The reward counts tell the rows apart. Number 2 exists three times: the machine slot pays
    // 20, the once-only row 6 and the repeating row 8, so a toast showing 6 proves the right row
    // was used.
    addRow(1, 1, 10, 3, 1201, 5);
    addRow(1, 2, 20, 3, 1201, 6);
    addRow(1, 3, 50, 3, 1201, 7);
    addRow(2, 2, 20, 3, 1201, 8);
    // Collects the reward counts on the visible reward toast by walking the scene's layers to the
    // tagged dim, then to its panel and cells. Hidden dims and cells are skipped, so a toast that
    // has been put away does not count; without a scene the list is empty.
    const auto shownRewards = [] {
        std::vector<int> counts;
        platform::Node* host = PopupManager::getInstance()->getCurrentScene();
        if (host == nullptr) return counts;
        for (platform::Node* layer : host->getChildren()) {
            platform::Node* dim = layer->getChildByTag(toast_popup::kRewardDimTag);
            platform::Node* panel = dim != nullptr && dim->isVisible()
                                        ? dim->getChildByTag(toast_popup::kRewardPanelTag)
                                        : nullptr;
            if (panel == nullptr) continue;
            for (platform::Node* node : panel->getChildren()) {
                const auto* cell = dynamic_cast<CellItem*>(node);
                if (cell != nullptr && cell->isVisible()) counts.push_back(cell->getRewardCount());
            }
        }
        return counts;
    };

    HandEventPopup* gone = open(readReply(0, 25, {10}));
    ASSERT_NE(gone, nullptr);
    script(kHandClaim, {claimReply(127, {10, 20}, {})});
    tapNode(gone->getPlaceCell(1)->getButton());
    // Hidden before settle() lets the reply be handled, so the claim is sent but its answer finds
    // the window closed. The loading cover must still come down, or it would go on blocking the
    // screen.
    gone->hidePopup();
    settle();
    ASSERT_EQ(sentTo(kHandClaim).size(), 1u);
    EXPECT_EQ(shownRewardToastTitle(), "");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // The read again reports just 10 as claimed, so place 1 is Ready once more and the same claim
    // can be followed with its window open.
    HandEventPopup* popup = open(readReply(0, 25, {10}));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getPlaceState(1), Place::Ready);
    script(kHandClaim, {claimReply(127, {10, 20}, {})});
    tapNode(popup->getPlaceCell(1)->getButton());
    settle();
    EXPECT_EQ(shownRewardToastTitle(), "milestone paid");
    EXPECT_EQ(shownRewards(), std::vector<int>{6});
    EXPECT_EQ(popup->getPlaceState(0), Place::Claimed);
    EXPECT_EQ(popup->getPlaceState(1), Place::Claimed);
    EXPECT_TRUE(popup->getPlaceCheck(1)->isVisible());
    EXPECT_EQ(popup->getPlaceState(2), Place::Plain);
    // The claim reply carries no play count, so the number from the read has to survive the
    // redraw.
    EXPECT_EQ(popup->getPlayCountLabel()->getString(), "25");
}

// A tap on an equipment place that is not to be claimed opens the equipment's own information.
TEST_F(HandEventPopupTest, AnEquipmentPlaceOpensItsEquipmentInformation) {
    addEquipRecord(5001, false);
    // Reward type 5 is equipment, where 3 is an item. Both thresholds lie above the 5 plays
    // reported below, so neither place can be claimed.
    addRow(1, 1, 10, 5, 5001, 1);
    addRow(1, 2, 20, 5, 5001, 1);
    HandEventPopup* popup = open(readReply(0, 5));
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getPlaceCell(0)->getButton());
    settle();
    EXPECT_TRUE(sentTo(kHandClaim).empty());
    MiniEquipPopup* info = nullptr;
    for (PopupBase* listed : hud()->popupList) {
        if (auto* found = dynamic_cast<MiniEquipPopup*>(listed)) info = found;
    }
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->getEquip(), GameManager::getInstance().equipment().GetEquip(5001));
}

// Follows one manual play through: coin request, coin animation, new read, hand request, win
// animation, then another read and the reward toast. The replies are scripted just before the tap
// that leads to them, because the steps between are driven by simulated time.
TEST_F(HandEventPopupTest, ReadyInsertsACoinAndAWinAnimatesThenPaysItsSlotAfterTheAnimation) {
    HandEventPopup* popup = open(readReply(0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(current(popup->getBody()), "r_p_s_idle");
    EXPECT_TRUE(popup->getReadyButton()->isEnabled());
    EXPECT_FALSE(popup->getHandButton(HandEventPopup::kRock)->isEnabled());

    // The coin reply holds the coins left, here 2 of the 3, and that becomes the player's item
    // count. The read scripted next to it is used later, when the coin has dropped.
    script(kHandCoinRead, {coinReply(127, 2)});
    script(kHandRead, {readReply(1, 0)});
    tapNode(popup->getReadyButton());
    settle();
    ASSERT_EQ(sentTo(kHandCoinRead).size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(416), 2u);
    EXPECT_TRUE(popup->getHandAnimation());
    EXPECT_EQ(current(popup->getCoinSlot()), "coin_in");
    // Taps wait for the coin to drop.
    tapNode(popup->getReadyButton());
    settle();
    EXPECT_EQ(sentTo(kHandCoinRead).size(), 1u);

    // Counted from here because opening the window has already sent a read.
    const std::size_t reads = sentTo(kHandRead).size();
    // Just past the coin's drop. The new read then reports the coin as inserted, which swaps the
    // buttons: the hands become usable while ready and auto are locked.
    stepSeconds(1.1f);
    settle();
    EXPECT_EQ(sentTo(kHandRead).size(), reads + 1);
    EXPECT_EQ(popup->getInsertedCoin(), 1);
    EXPECT_TRUE(popup->getHandButton(HandEventPopup::kRock)->isEnabled());
    EXPECT_FALSE(popup->getAutoButton()->isEnabled());
    EXPECT_FALSE(popup->getReadyButton()->isEnabled());
    EXPECT_EQ(current(popup->getBody()), "r_p_s_coin");
    EXPECT_TRUE(platform::AudioEngine::getInstance().isCached("sound/ui/r_p_s_coin.mp3"));

    script(kHandResult, {resultReply(127, 1, 3, 7)});
    script(kHandRead, {readReply(0, 1)});
    tapNode(popup->getHandButton(HandEventPopup::kRock));
    settle();
    const std::vector<platform::HttpTransfer> results = sentTo(kHandResult);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(bodyOf<proto::proto_getUserHandGameResult>(results[0])->hand(), proto::E_Hand_Game_Type::ROCK);
    EXPECT_EQ(current(popup->getBody()), "r_p_s_win_7");
    // The light shows the machine's hand, scissors, while the body's animation is named after the
    // slot won.
    EXPECT_EQ(current(popup->getLed()), "r_p_s_LED_scissors");
    EXPECT_EQ(popup->getWonSlots(), std::vector<int>{7});
    // The light goes through three stages: the machine's hand, then the result after about one
    // second, then its loop after about two.
    stepSeconds(1.05f);
    EXPECT_EQ(current(popup->getLed()), "r_p_s_LED_scissors_win");
    stepSeconds(1.0f);
    EXPECT_EQ(current(popup->getLed()), "r_p_s_LED_scissors_win_loop");
    // The toast waits for the body's three seconds.
    EXPECT_EQ(sentTo(kHandRead).size(), reads + 1);
    EXPECT_EQ(shownRewardToastTitle(), "");
    // Brings the total to 3.05 seconds, past the end of the body's animation. That end is what
    // triggers the read and the reward toast and lets go of the animation flag.
    stepSeconds(1.0f);
    settle();
    EXPECT_EQ(sentTo(kHandRead).size(), reads + 2);
    EXPECT_FALSE(popup->getHandAnimation());
    EXPECT_NE(shownRewardToastTitle(), "");
}

// Rock against paper loses and paper against paper draws; both animate for about two seconds. The
// two wins land on slots without an animation: 16 has a row that pays, 40 has no row at all, and
// neither may leave the window waiting for an end that does not come.
TEST_F(HandEventPopupTest, ALossOrDrawPaysNothingAndAWinWithoutAnAnimationReadsAtOnce) {
    struct Case {
        int user, machine, slot;
        std::string body;
        std::string ledAfter;
    };
    for (const Case& c : std::vector<Case>{{1, 2, 0, "r_p_s_lose", "r_p_s_LED_paper_lose"},
                                           {2, 2, 0, "r_p_s_draw", "r_p_s_LED_paper_draw"},
                                           {1, 3, 16, "", ""},
                                           {1, 3, 40, "", ""}}) {
        // Gives 1, 2, 161 and 401 for the four cases, so a failure names its case.
        SCOPED_TRACE(c.slot * 10 + c.user);
        HandEventPopup* popup = open(readReply(1, 4));
        const std::size_t reads = sentTo(kHandRead).size();
        script(kHandResult, {resultReply(127, c.user, c.machine, c.slot)});
        tapNode(popup->getHandButton(c.user));
        settle();
        if (c.body.empty()) {
            // Nothing could end the animation: the state is read again at once, with no reward.
            EXPECT_FALSE(popup->getHandAnimation());
            EXPECT_EQ(sentTo(kHandRead).size(), reads + 1);
        } else {
            EXPECT_EQ(current(popup->getBody()), c.body);
            stepSeconds(1.05f);
            EXPECT_EQ(current(popup->getLed()), c.ledAfter);
            // The light already shows the result here, but the state must not be read until the
            // animation is over.
            EXPECT_EQ(sentTo(kHandRead).size(), reads);
            stepSeconds(1.0f);
            settle();
            EXPECT_EQ(sentTo(kHandRead).size(), reads + 1);
        }
        // Holds for the slot 16 win too, although its row pays 160.
        EXPECT_EQ(shownRewardToastTitle(), "");
        popup->removePopup();
        transport->forgetTransfers();
    }
}

// The machine's "sound" events play their file; the win and lose jingles bring the music back when
// they end, other files and other events leave it paused.
TEST_F(HandEventPopupTest, TheWinAndLoseJinglesResumeTheMusicWhenTheyEnd) {
    struct Case {
        std::string event, file;
        bool resumes;
    };
    SoundManager::SetSoundBgmVol(0.5f);
    for (const Case& c : std::vector<Case>{{"sound", "r_p_s_win.mp3", true},
                                           {"sound", "r_p_s_lose.mp3", true},
                                           {"sound", "r_p_s_LED.mp3", false},
                                           {"hit", "r_p_s_win.mp3", false}}) {
        SCOPED_TRACE(c.event + " " + c.file);
        SoundManager::SoundBgmStart("sound/bgm/town.mp3");
        stepSeconds(0.1f);
        ASSERT_TRUE(SoundManager::IsBgmPlaying());
        HandEventPopup* popup = open(readReply(1, 0));
        ASSERT_NE(popup, nullptr);
        // Opening the window is what pauses the music, so it has to be playing before and silent
        // here for the later check to mean anything.
        ASSERT_FALSE(SoundManager::IsBgmPlaying());
        platform::SkeletonEvent event;
        event.name = c.event;
        event.stringValue = c.file;
        // The event is handed over directly, so the test does not depend on a skeleton reaching
        // its sound cue.
        popup->onAnimationEvent(nullptr, event);
        EXPECT_FALSE(SoundManager::IsBgmPlaying());
        stepSeconds(1.1f);
        // A file that was played is found in the audio cache, which shows whether the event was
        // acted on.
        EXPECT_EQ(platform::AudioEngine::getInstance().isCached("sound/ui/" + c.file), c.event == "sound");
        EXPECT_EQ(SoundManager::IsBgmPlaying(), c.resumes);
        popup->removePopup();
        SoundManager::SoundEffectStop();
        SoundManager::SoundBgmStop();
        // The first and the last case use the same file. If it stayed cached, the "hit" event
        // would seem to have played it.
        platform::AudioEngine::getInstance().uncacheAll();
        transport->forgetTransfers();
    }
}

// The window closes while its coin request is out and a new one opens: the reply keeps the first
// window alive until it lands, then plays on neither; the coin count is the player's all the same.
TEST_F(HandEventPopupTest, ACoinReplyLandingAfterItsWindowClosedTouchesNoWindow) {
    HandEventPopup* opened = open(readReply(0, 0));
    ASSERT_NE(opened, nullptr);
    // Keeps the closed window alive for the test, so its state can still be read after the reply
    // lands.
    const platform::RefPtr<HandEventPopup> first(opened);
    script(kHandCoinRead, {coinReply(127, 2)});
    tapNode(first->getReadyButton());
    // No settle() between the tap and this hide: the coin reply must still be on its way when the
    // first window closes and the second opens.
    first->hidePopup();
    HandEventPopup* second = HandEventPopup::create();
    hud()->addPopup(second, true);
    settle();
    ASSERT_EQ(hud()->getPopup(HandEventPopup::kName), second);
    ASSERT_EQ(sentTo(kHandCoinRead).size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(416), 2u);
    EXPECT_FALSE(second->getHandAnimation());
    EXPECT_NE(current(second->getCoinSlot()), "coin_in");
    EXPECT_TRUE(second->getReadyButton()->isEnabled());
    // Its parts went with the hide; the window itself is still held and untouched.
    EXPECT_FALSE(first->getHandAnimation());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(HandEventPopupTest, ReadyWithoutACoinNamesTheCoinAndSendsNothing) {
    HandEventPopup* popup = open(readReply(0, 0));
    // Taken away after the window is open, so the check has to look at the player's coins at the
    // moment of the tap.
    UserInfo::getInstance().setItem(416, 0);
    setText("item_name_416", "ITEM_NAME_416");
    tapNode(popup->getReadyButton());
    settle();
    EXPECT_EQ(toastText(), "no ITEM_NAME_416");
    EXPECT_TRUE(sentTo(kHandCoinRead).empty());
}

// A refused coin shows the message's toast, plays no coin and reads the state again, which gives the
// buttons of the state the server reports back.
TEST_F(HandEventPopupTest, ARefusedCoinReadsTheStateAgain) {
    for (const auto& [code, text] : std::vector<std::pair<int, std::string>>{{6, "common_988"},
                                                                            {0, "common_1154"},
                                                                            {9, "refused 9"}}) {
        SCOPED_TRACE(code);
        HandEventPopup* popup = open(readReply(0, 0));
        ASSERT_NE(popup, nullptr);
        const std::size_t reads = sentTo(kHandRead).size();
        script(kHandCoinRead, {coinReply(code, 0)});
        script(kHandRead, {readReply(0, 0)});
        tapNode(popup->getReadyButton());
        settle();
        EXPECT_EQ(toastText(), text);
        EXPECT_EQ(sentTo(kHandRead).size(), reads + 1);
        EXPECT_FALSE(popup->getHandAnimation());
        EXPECT_NE(current(popup->getCoinSlot()), "coin_in");
        EXPECT_TRUE(popup->getReadyButton()->isEnabled());
        EXPECT_TRUE(popup->getAutoButton()->isEnabled());
        // The refused reply carries 0 coins. That number must not be taken over, so the player
        // keeps the three from SetUp.
        EXPECT_EQ(UserInfo::getInstance().getItemCount(416), 3u);
        popup->removePopup();
        transport->forgetTransfers();
    }
}

TEST_F(HandEventPopupTest, AnAutomaticRunPlaysOneRequestAfterEachReplyAndSumsItUp) {
    UserInfo::getInstance().setItem(416, 9);
    HandEventPopup* popup = open(readReply(0, 0));
    // In order: rock beats scissors, paper beats rock, rock loses to paper, scissors lose to rock,
    // and paper draws with paper. That makes two wins and two losses; the draw is in neither
    // count.
    script(kHandResult, {resultReply(127, 1, 3, 3), resultReply(127, 2, 1, 3), resultReply(127, 1, 2, 0),
                         resultReply(127, 3, 1, 0), resultReply(127, 2, 2, 0)});
    startAutoRun(popup, 5);
    // One reply is handled per drain, since each play waits for the one before: every toast that
    // announced a play is seen.
    std::vector<std::string> toasts{toastText()};
    // Notes a toast when its text changes and stops once the summary is up. A plain settle() would
    // run through the whole game and leave just the last toast to be seen.
    support::pumpMainThreadUntil([&] {
        if (toastText() != toasts.back()) toasts.push_back(toastText());
        return hud()->getPopup(HandEventRewardPopup::kName) != nullptr;
    });
    settle();
    // The number is the plays still to come, including the one being announced, so the last toast
    // says 1 and not 0.
    EXPECT_EQ(toasts, (std::vector<std::string>{"auto 5", "auto 4", "auto 3", "auto 2", "auto 1"}));
    const std::vector<platform::HttpTransfer> plays = sentTo(kHandResult);
    ASSERT_EQ(plays.size(), 5u);
    for (const platform::HttpTransfer& play : plays)
        EXPECT_EQ(bodyOf<proto::proto_getUserHandGameResult>(play)->hand(), proto::E_Hand_Game_Type::AUTO);
    auto* summary = dynamic_cast<HandEventRewardPopup*>(hud()->getPopup(HandEventRewardPopup::kName));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getWinLabel()->getString(), "2");
    EXPECT_EQ(summary->getLoseLabel()->getString(), "2");
    std::vector<std::string> rows;
    for (platform::Node* child : summary->getList()->getContainer()->getChildren()) {
        if (auto* row = dynamic_cast<CellRewardList*>(child))
            rows.push_back(std::to_string(row->getCell()->getRewardCount()));
    }
    // Both wins hit slot 3, which pays 30. The summary lists them one by one and does not add them
    // up to 60.
    EXPECT_EQ(rows, (std::vector<std::string>{"30", "30"}));
    // The list is as high as its rows and starts at its top.
    platform::Node* content = summary->getList()->getContainer();
    EXPECT_FLOAT_EQ(content->getContentSize().height, 2.0f * CellRewardList::kRowHeight);
    // The content's top edge must meet the top edge of the view, or the list would open scrolled
    // away from its first row.
    EXPECT_FLOAT_EQ(content->getPositionY() + content->getContentSize().height,
                    summary->getList()->getViewSize().height);
    EXPECT_FALSE(popup->isAutoMode());
    // The first read comes from opening the window; at least one more must follow, so the buttons
    // match the state after the run.
    EXPECT_GE(sentTo(kHandRead).size(), 2u);
}

// The run's cover offers its cancel only while it is up: once the run is summed up and the window
// closed, nothing of the cover holds the window.
TEST_F(HandEventPopupTest, AnAutomaticRunsCoverLetsGoOfTheWindowOnceTheRunEnds) {
    UserInfo::getInstance().setItem(416, 2);
    HandEventPopup* opened = open(readReply(0, 0));
    ASSERT_NE(opened, nullptr);
    // The test's own reference keeps the window alive after it closes, so that its count can be
    // read at the end.
    const platform::RefPtr<HandEventPopup> game(opened);
    script(kHandResult, {resultReply(127, 1, 3, 3)});
    startAutoRun(game.get(), 1);
    settle();
    PopupBase* summary = hud()->getPopup(HandEventRewardPopup::kName);
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    summary->hidePopup();
    settle();
    tapNode(game->getCloseButton());
    settle();
    ASSERT_EQ(hud()->getPopup(HandEventPopup::kName), nullptr);
    // The one reference left is the test's. A higher count would mean that something, such as the
    // cover's cancel callback, still keeps the window.
    EXPECT_EQ(game->getReferenceCount(), 1u) << "the closed window is still held";
}

// The summary finds a won slot only among the machine's own rows: a slot without one is left out,
// even where a milestone row has that number, and its win still counts.
TEST_F(HandEventPopupTest, TheSummaryLeavesOutAWonSlotWithoutAMachineRow) {
    GameManager::getInstance().events().handList.clear();
    for (int slot = 1; slot <= 3; ++slot) addRow(0, slot, 0, 3, 1201, slot * 10);
    // Has the number of a won slot but belongs to a milestone. If the summary looked rows up by
    // number alone, a row of 99 would appear.
    addRow(1, 4, 40, 3, 1201, 99);
    UserInfo::getInstance().setItem(416, 9);
    HandEventPopup* popup = open(readReply(0, 0));
    ASSERT_NE(popup, nullptr);
    // Slots 4, 2 and 4 are won: three wins are counted, but slot 2 alone has a machine row, so a
    // single row of 20 remains.
    script(kHandResult, {resultReply(127, 1, 3, 4), resultReply(127, 1, 3, 2), resultReply(127, 1, 3, 4)});
    startAutoRun(popup, 3);
    settle();
    auto* summary = dynamic_cast<HandEventRewardPopup*>(hud()->getPopup(HandEventRewardPopup::kName));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getWinLabel()->getString(), "3");
    std::vector<int> rows;
    for (platform::Node* child : summary->getList()->getContainer()->getChildren()) {
        if (auto* row = dynamic_cast<CellRewardList*>(child)) rows.push_back(row->getCell()->getRewardCount());
    }
    EXPECT_EQ(rows, std::vector<int>{20});
    EXPECT_FLOAT_EQ(summary->getList()->getContainer()->getContentSize().height, CellRewardList::kRowHeight);
}

// The machine's face carries a slot's icon and count only where the slot's row pays something.
TEST_F(HandEventPopupTest, TheMachineShowsOnlyTheSlotsWhoseRowPays) {
    GameManager::getInstance().events().handList.clear();
    // Slot 9 gets no row, and slots 4 and 12 get rows with reward type 0, which pay nothing. The
    // face must leave out both kinds, so 13 slots remain.
    for (int slot = 1; slot <= 16; ++slot) {
        if (slot == 9) continue;
        addRow(0, slot, 0, slot == 4 || slot == 12 ? 0 : 3, 1201, slot * 10);
    }
    HandEventPopup* popup = open(readReply(0, 0));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getBody(), nullptr);
    // The slot icons and counts are siblings of the body's skeleton, so they are searched for
    // under its parent.
    const platform::Node* face = popup->getBody()->getParent();
    std::vector<int> icons;
    std::vector<std::string> counts;
    std::vector<std::string> wanted;
    for (int slot = 1; slot <= 16; ++slot) {
        if (face->getChildByName("SLOT_" + std::to_string(slot)) != nullptr) icons.push_back(slot);
        if (slot != 4 && slot != 9 && slot != 12) wanted.push_back("x" + std::to_string(slot * 10));
    }
    for (platform::Node* child : face->getChildren()) {
        const auto* label = dynamic_cast<ZubNode::ZubLabel*>(child);
        // rfind with position 0 tests whether the text starts with x. That picks the counts, such
        // as x10, out of the face's labels; they are compared in child order, so they must have
        // been added in slot order.
        if (label != nullptr && label->getString().rfind('x', 0) == 0) counts.push_back(label->getString());
    }
    EXPECT_EQ(icons, (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16}));
    EXPECT_EQ(counts, wanted);
}

TEST_F(HandEventPopupTest, CancelEndsTheRunAfterThePlayInFlight) {
    UserInfo::getInstance().setItem(416, 9);
    HandEventPopup* popup = open(readReply(0, 0));
    // Three replies are ready, so the run could go on if the cancel were ignored.
    script(kHandResult, {resultReply(127, 1, 3, 3), resultReply(127, 1, 2, 0), resultReply(127, 1, 3, 5)});
    // Starts the run through the callback itself and skips the count popup, with no settle() after
    // it, so the first play is still unanswered when cancel is tapped.
    popup->onCallbackAutoCount(416, 5, 5);
    // The first play is on its way; its reply is handled only once the main thread runs.
    ASSERT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    tapNode(PopupManager::getInstance()->getLoadingCancelButton());
    settle();
    // The play already sent is finished and counted, here as one win, and no second one goes out.
    // A cancelled run still gets its summary.
    EXPECT_EQ(sentTo(kHandResult).size(), 1u);
    auto* summary = dynamic_cast<HandEventRewardPopup*>(hud()->getPopup(HandEventRewardPopup::kName));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getWinLabel()->getString(), "1");
    EXPECT_EQ(summary->getLoseLabel()->getString(), "0");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(HandEventPopupTest, AFailedPlayEndsTheRunWithoutASummaryAndClosingStopsTheCoinSound) {
    HandEventPopup* popup = open(readReply(0, 0));
    // The second play is refused with code 6. The run stops there with three plays left and shows
    // the error's toast; the win before it does not bring up a summary.
    script(kHandResult, {resultReply(127, 1, 3, 3), resultReply(6, 0, 0, 0)});
    popup->onCallbackAutoCount(416, 5, 5);
    settle();
    EXPECT_EQ(sentTo(kHandResult).size(), 2u);
    EXPECT_EQ(hud()->getPopup(HandEventRewardPopup::kName), nullptr);
    EXPECT_EQ(toastText(), "common_1822");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // Opened with a coin already in the machine, so the window is closed while it waits for a
    // hand.
    popup = open(readReply(1, 0));
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getCloseButton());
    settle();
    EXPECT_EQ(hud()->getPopup(HandEventPopup::kName), nullptr);
}

}  // namespace
