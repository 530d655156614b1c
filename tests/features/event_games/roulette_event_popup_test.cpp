// The roulette opened on the HUD: single spins and batches against scripted replies, their
// failures, the bonus gauge and claim, the chance list and the letter row with its completion.
#include "features/event_games/roulette_event_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "app/result_popups.h"
#include "data/e_setting.h"
#include "data/events/event_tables.h"
#include "data/events/info_roulette.h"
#include "data/game_manager.h"
#include "event_roulette_generated.h"
#include "features/event/event_popup_list.h"
#include "features/event_games/event_games_fixture.h"
#include "features/shop/package_popup.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popups/count_popup.h"
#include "ui/price_button.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Prize = std::tuple<int, int, int>;

// Replies are scripted and requests counted under these three paths, one for each message the
// roulette sends: its read, a spin and the bonus claim. A test that scripts one path leaves the
// others untouched.
constexpr const char* kRouletteRead = "v0/user/event/readRouletteEvent/123";
constexpr const char* kRouletteSpin = "v0/user/event/rewardRouletteEvent/123";
constexpr const char* kRouletteBonus = "v0/user/event/bonusRewardRouletteEvent/123";
constexpr int kRouletteTicket = 50201;
// Slot i pays item 1200 + i; slot 5 is the letter slot.
constexpr int kRouletteCompletion = 1300;
// Paid for the bonus claim and put on no wheel slot, which also lets a test use it as a reward the
// wheel cannot point at.
constexpr int kRouletteBonusItem = 1301;

// The audio ids of looping clips still playing; the spin's sound is the only clip a case loops.
std::vector<int> loopingPlays() {
    // Scans the ids 0 to 63 of the shared engine and keeps those that both loop and are playing,
    // so a clip played once, such as the music a test starts without looping, is left out. A clip
    // with a higher id would go unseen.
    platform::AudioEngine& audio = platform::AudioEngine::getInstance();
    std::vector<int> playing;
    for (int id = 0; id < 64; ++id) {
        if (audio.isLoop(id) && audio.getState(id) == platform::AudioState::Playing) playing.push_back(id);
    }
    return playing;
}

// Builds one roulette reply, used alike for the read, a spin and the claim. The status stays 200
// throughout, so a refusal is told by `result` alone; the accepted cases in these tests use 127.
// `spins` is the total the gauge shows, `bonus` whether the bonus was already taken, and each
// prize is a type, index and count.
support::ScriptedTransport::Reply rouletteReply(int result, int spins, bool bonus,
                                                const std::vector<Prize>& prizes = {}) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                // FlatBuffers forbids building one table inside another, so each goods table and
                // its wrapper is finished here before the reply table is started.
                std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list;
                for (const auto& [type, index, count] : prizes) {
                    const auto goods = proto::Createproto_goodsResource(fbb, type, index, count);
                    list.push_back(proto::Createproto_totalResourceInfo(
                        fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                }
                // The generated call takes spins, bonus and then result, while this helper takes
                // result first. An int and a bool convert to each other silently, so a swapped
                // order would still compile.
                return proto::Createproto_rouletteEventReplyDirect(fbb, spins, bonus, result, &list);
            }),
            ""};
}

// Sets up a full roulette with ten wheel slots, a completion reward and a bonus reward, but no
// letter row; tests that need one call letters() before open(). The helpers then read the popups
// through their own getters, so the tests check what the player would see.
class RouletteEventPopupTest : public event_games_test::EventGamesTest {
protected:
    // The base set-up runs first, because the settings, items and rows below are laid over what it
    // prepares.
    void SetUp() override {
        EventGamesTest::SetUp();
        // The refusals are reported by the messages, through the application's popups.
        InstallResultPopups();
        // Setting values are floats, so the ticket's item id is cast. The gauge's goal and the
        // number of tickets from which a tap asks for a batch are both 10 here: with 9 tickets a
        // tap spins once, with 10 it opens the quantity popup.
        GameManager::SetSettingValue(E_SETTING::EVENT_ROULETTE_COST_IDX, static_cast<float>(kRouletteTicket));
        GameManager::SetSettingValue(E_SETTING::EVENT_ROULETTE_SPIN_COUNT, 10.0f);
        GameManager::SetSettingValue(E_SETTING::EVENT_ROULETTE_CONTINUITY, 10.0f);
        addItem(kRouletteTicket, 0, 3);
        for (int slot = 0; slot < 10; ++slot) {
            // Slot 5 holds the letter marker instead of a real item, so a won letter such as 433
            // is found by being a letter and not by its id standing on the wheel.
            const int item = slot == 5 ? RouletteEventPopup::kLetterSlot : 1200 + slot;
            addItem(item);
            // Slots count from 0 while the rows' idx counts from 1, so slot 3 is row idx 4. Ten
            // rows of 0.1 add up to 1, and the chance list shows each one as 10%.
            addRow(1, slot + 1, item, 0.1f);
        }
        addItem(kRouletteCompletion);
        addItem(kRouletteBonusItem);
        addRow(3, 1, kRouletteCompletion, 0.0f);
        addRow(4, 1, kRouletteBonusItem, 0.0f);
    }
    void TearDown() override {
        // The settings are static and would carry over into the next test, so they go back to zero
        // here.
        for (auto setting : {E_SETTING::EVENT_ROULETTE_COST_IDX, E_SETTING::EVENT_ROULETTE_SPIN_COUNT,
                             E_SETTING::EVENT_ROULETTE_CONTINUITY})
            GameManager::SetSettingValue(setting, 0.0f);
        // PacketManager is a singleton too, so its failure handler is emptied before the base
        // takes the scene down; otherwise it would outlive this test.
        PacketManager::getInstance()->setFailureShow({});
        EventGamesTest::TearDown();
    }

    // Adds one table row for event 48. The type picks its use: 1 is a wheel slot, 2 a letter of
    // the row, 3 the completion reward and 4 the bonus. The row is allocated here and handed to
    // the list through adopt(), so it must not be deleted by the caller.
    static void addRow(int type, int idx, int item, float prob) {
        auto* row = new InfoRoulette();
        row->setEventidx(48);
        row->setType(type);
        row->setIdx(idx);
        row->setRewardType(3);
        row->setRewardIdx(item);
        row->setRewardCount(1);
        row->setProb(prob);
        GameManager::getInstance().events().rouletteList.adopt(row);
    }
    // Adds a letter row in the order of `items`, with idx starting at 1. Call it before open(), as
    // the popup has its letter slots ready once it is opened. The item entry comes along because
    // the letters are ordinary items that can be counted and taken.
    static void letters(const std::vector<int>& items) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            addItem(items[i]);
            addRow(2, static_cast<int>(i) + 1, items[i], 0.0f);
        }
    }

    // Starts each case from a new scene with exactly `tickets` tickets. The read's reply is
    // scripted before the popup is added, since adding it sends the read, and settle() then
    // delivers the answer. Pointers from an earlier open() belong to the earlier scene and must
    // not be used again. Returns null if no roulette is on the HUD afterwards.
    RouletteEventPopup* open(int tickets, const support::ScriptedTransport::Reply& read) {
        UserInfo::getInstance().setItem(kRouletteTicket, static_cast<std::uint32_t>(tickets));
        openScene();
        script(kRouletteRead, {read});
        hud()->addPopup(RouletteEventPopup::create(), true);
        settle();
        return dynamic_cast<RouletteEventPopup*>(hud()->getPopup(RouletteEventPopup::kName));
    }
    // The rows the reward popup shows: a box list's chances, else each reward's index and count.
    static std::vector<std::string> shownRows(const RewardPopup* popup) {
        std::vector<std::string> shown;
        for (const CellRewardList* row : popup->getRows()) {
            // The popup is shared and may hold hidden rows, which the player does not see, so they
            // are skipped.
            if (!row->isVisible()) continue;
            if (popup->getPopupType() == RewardPopup::TYPE_BOX_INFO) {
                // A missing chance label becomes "?", so that the comparison fails with a readable
                // list instead of crashing on a null pointer.
                shown.push_back(row->getPercentLabel() != nullptr ? row->getPercentLabel()->getString()
                                                                  : "?");
            } else {
                const CellItem* cell = row->getCell();
                shown.push_back(std::to_string(cell->getRewardIndex()) + "x" +
                                std::to_string(cell->getRewardCount()));
            }
        }
        return shown;
    }
    static std::string price(const RouletteEventPopup* popup) {
        return popup->getSpinButton()->label2->getString();
    }
    static std::string title(const RouletteEventPopup* popup) {
        return popup->getSpinButton()->label->getString();
    }
    // The batch's quantity popup, confirmed with that count.
    void confirmBatch(int count) {
        CountPopup* quantity = nullptr;
        for (PopupBase* shown : hud()->popupList) {
            // There is no break, so the last quantity popup in the list wins if there are several.
            if (auto* found = dynamic_cast<CountPopup*>(shown)) quantity = found;
        }
        // A fatal assertion returns from this helper only. The calling test goes on and would fail
        // again at its later checks.
        ASSERT_NE(quantity, nullptr);
        quantity->setSliderValue(count);
        quantity->onClick_Confirm();
    }
};

// With no ticket the button changes its title and shows 0 held of 1 needed. The tap must lead to
// the shop's weekly tab without any request reaching the server.
TEST_F(RouletteEventPopupTest, WithoutATicketTheSpinOpensThePackageShopAndSendsNothing) {
    RouletteEventPopup* popup = open(0, rouletteReply(127, 0, false));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(title(popup), "common_414");
    EXPECT_EQ(price(popup), "0/1");
    tapNode(popup->getSpinButton());
    settle();
    EXPECT_TRUE(sentTo(kRouletteSpin).empty());
    auto* shop = dynamic_cast<PackagePopup*>(hud()->getPopup(PackagePopup::kName));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(shop->getRequestedTab(), PackagePopup::TAP_WEEKLY);
}

TEST_F(RouletteEventPopupTest, EachOfItsButtonsClicksBeforeItActs) {
    using Button = const platform::Node* (*)(RouletteEventPopup*);
    // Lambdas without captures convert to plain function pointers, so the table can say how to
    // find each button before any popup exists. The close button has no getter here and is looked
    // up by name, with a null check on its parent.
    const std::pair<const char*, Button> buttons[] = {
        {"spin", [](RouletteEventPopup* popup) -> const platform::Node* { return popup->getSpinButton(); }},
        {"chances", [](RouletteEventPopup* popup) -> const platform::Node* { return popup->getChanceButton(); }},
        {"close",
         [](RouletteEventPopup* popup) -> const platform::Node* {
             platform::Node* background = popup->getChildByName("BG");
             return background != nullptr ? background->getChildByName("CLOSE") : nullptr;
         }},
    };
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        // The roulette is opened anew for each button, because the previous tap may have closed it
        // or laid another popup over it. With no tickets the spin button opens the shop, so no
        // wheel is set turning.
        RouletteEventPopup* popup = open(0, rouletteReply(127, 0, false));
        ASSERT_NE(popup, nullptr);
        // Only the tap below may ask for the click.
        SoundManager::SoundUnload();
        platform::AudioEngine::getInstance().reset();
        ASSERT_FALSE(soundRequested("sound/ui/ui_button.mp3"));
        tapNode(button(popup));
        settle();
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    }
}

TEST_F(RouletteEventPopupTest, ASingleSpinTakesATicketAndStopsTheWonSlotUnderThePointer) {
    // Nine tickets are one short of the batch setting, so the tap spins at once without a quantity
    // popup.
    RouletteEventPopup* popup = open(9, rouletteReply(127, 0, false));
    EXPECT_EQ(title(popup), "common_2804");
    // Two prizes on different slots show which of them steers the wheel: the last one listed, 1203
    // on slot 3, as the final angle proves.
    script(kRouletteSpin, {rouletteReply(127, 1, false, {{3, 1201, 1}, {3, 1203, 1}})});
    tapNode(popup->getSpinButton());
    settle();
    ASSERT_EQ(sentTo(kRouletteSpin).size(), 1u);
    // The ticket is taken and the prize granted as soon as the reply arrives, while the wheel
    // still turns: 9 - 1 = 8. The button stays disabled and the loading cover stays up until the
    // wheel has stopped.
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRouletteTicket), 8u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1203), 1u);
    EXPECT_EQ(price(popup), "8/1");
    EXPECT_FALSE(popup->getSpinButton()->isEnabled());
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    // The two steps enclose the end of a single spin: still turning at 5.6 seconds, finished by
    // 5.7. Other tests rely on this length when they step 5.7 seconds or more.
    stepSeconds(5.6f);
    EXPECT_FALSE(popup->getSpinButton()->isEnabled());
    stepSeconds(0.1f);
    settle();
    // Ten slots take 36 degrees each, and slot 3 reaches the pointer at 360 - 3 * 36 = 252. Five
    // full turns come before that, so the disc ends at 1800 + 252 = 2052. Stopping on 1201 in slot
    // 1 would give 324 instead of 252.
    EXPECT_NEAR(popup->getDisc()->getRotation(), 2052.0f, 0.01f);
    EXPECT_NEAR(std::fmod(popup->getDisc()->getRotation(), 360.0f), 252.0f, 0.01f);
    EXPECT_EQ(toastText(), "common_1989");
    EXPECT_TRUE(popup->getSpinButton()->isEnabled());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A spin redraws the event list's roulette row: marked exactly while a ticket is left.
TEST_F(RouletteEventPopupTest, ASpinMarksTheEventListsRowExactlyWhileATicketIsLeft) {
    struct Case {
        int tickets;
        bool marked;
    };
    // The scene is opened once here, and the cases do without open(), because a new scene would
    // drop the event list whose row is being watched.
    openScene();
    EventPopupList* row = openEventListRow(48);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getAlarmIcon(), nullptr);
    // The count after the spin decides: 1 - 1 = 0 leaves the row unmarked, 3 - 1 = 2 marks it.
    for (const Case& c : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.tickets);
        UserInfo::getInstance().setItem(kRouletteTicket, static_cast<std::uint32_t>(c.tickets));
        script(kRouletteRead, {rouletteReply(127, 0, false)});
        hud()->addPopup(RouletteEventPopup::create(), true);
        settle();
        auto* popup = dynamic_cast<RouletteEventPopup*>(hud()->getPopup(RouletteEventPopup::kName));
        ASSERT_NE(popup, nullptr);
        // The icon is first set to the opposite of what is expected, so the check can pass only if
        // the spin really redraws the row.
        row->getAlarmIcon()->setVisible(!c.marked);
        script(kRouletteSpin, {rouletteReply(127, 1, false, {{3, 1201, 1}})});
        tapNode(popup->getSpinButton());
        settle();
        stepSeconds(5.7f);
        settle();
        ASSERT_EQ(UserInfo::getInstance().getItemCount(kRouletteTicket), static_cast<std::uint32_t>(c.tickets - 1));
        EXPECT_EQ(row->getAlarmIcon()->isVisible(), c.marked);
        popup->removePopup();
        stepSeconds(3.0f);
    }
}

TEST_F(RouletteEventPopupTest, ABatchSpinsOneAfterAnotherAndSumsUpWithoutTheCompletionReward) {
    RouletteEventPopup* popup = open(10, rouletteReply(127, 0, false));
    // Item 1202 comes twice and must be merged into one summary row. The completion reward comes
    // first in the second reply, so both its absence from the summary and its grant can be
    // checked.
    script(kRouletteSpin, {rouletteReply(127, 1, false, {{3, 1202, 1}}),
                           rouletteReply(127, 2, false, {{3, kRouletteCompletion, 1}, {3, 1202, 1}}),
                           rouletteReply(127, 3, false, {{3, 1204, 2}})});
    tapNode(popup->getSpinButton());
    CountPopup* quantity = nullptr;
    for (PopupBase* shown : hud()->popupList) {
        if (auto* found = dynamic_cast<CountPopup*>(shown)) quantity = found;
    }
    ASSERT_NE(quantity, nullptr);
    // The slider offers as many spins as there are tickets, here 10, up to the cap tested further
    // down.
    EXPECT_EQ(quantity->getSliderMaximum(), 10);
    confirmBatch(3);
    settle();
    EXPECT_EQ(sentTo(kRouletteSpin).size(), 1u);
    // Only one request may be under way at a time. The wheel turns faster in a batch, and the next
    // spin is sent when it stops, between 0.85 and 0.95 seconds after the reply. Three spins
    // therefore take three such steps.
    stepSeconds(0.85f);
    settle();
    EXPECT_EQ(sentTo(kRouletteSpin).size(), 1u);
    stepSeconds(0.1f);
    settle();
    EXPECT_EQ(sentTo(kRouletteSpin).size(), 2u);
    stepSeconds(0.95f);
    settle();
    EXPECT_EQ(sentTo(kRouletteSpin).size(), 3u);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    stepSeconds(0.95f);
    settle();
    // One ticket goes for each answered spin, 10 - 3 = 7, not the whole batch up front.
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRouletteTicket), 7u);
    RewardPopup* summary = RewardPopup::shared();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->getTitle(), "common_2807");
    // 1202 was won once in each of two spins and 1204 as a pair in one, which gives 1202x2 and
    // 1204x2. The completion reward is missing here but was still granted, as the next check
    // shows.
    EXPECT_EQ(shownRows(summary), (std::vector<std::string>{"1202x2", "1204x2"}));
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRouletteCompletion), 1u);
    EXPECT_TRUE(popup->getSpinButton()->isEnabled());
}

TEST_F(RouletteEventPopupTest, AFailedSpinEndsTheBatchAndRestoresTheScreen) {
    RouletteEventPopup* popup = open(10, rouletteReply(127, 0, false));
    // The second of three spins is refused. No third reply is scripted, as the batch has to end
    // there.
    script(kRouletteSpin, {rouletteReply(127, 1, false, {{3, 1202, 1}}), rouletteReply(6, 1, false)});
    tapNode(popup->getSpinButton());
    confirmBatch(3);
    settle();
    stepSeconds(0.95f);
    settle();
    EXPECT_EQ(sentTo(kRouletteSpin).size(), 2u);
    EXPECT_EQ(toastText(), "common_2368");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(popup->getSpinButton()->isEnabled());
    RewardPopup* summary = RewardPopup::shared();
    EXPECT_TRUE(summary->isVisible());
    // What was won before the refusal is still summed up, so the player sees the first spin's
    // prize next to the error.
    EXPECT_EQ(shownRows(summary), (std::vector<std::string>{"1202x1"}));
    // Two more seconds are longer than two batch turns, enough for a wrongly kept third spin to be
    // sent.
    stepSeconds(2.0f);
    settle();
    EXPECT_EQ(sentTo(kRouletteSpin).size(), 2u);
}

// Each refusal is toasted with its message's text, "refused 0" without a result, and the codes a
// spin or claim does not know pass silently; the screen is never left behind its cover.
TEST_F(RouletteEventPopupTest, RefusedRepliesShowTheirMessagesTexts) {
    struct Case {
        const char* path;
        int code;
        const char* shown;
    };
    // The same code can have another text for another message: 13 gives common_1161 on the read
    // but common_1154 on a spin or claim. An unknown code is reported as "refused 99" by the read,
    // while 42 on a spin or claim leaves the earlier toast, "before", in place.
    const std::vector<Case> cases{
        {kRouletteRead, 13, "common_1161"},  {kRouletteRead, 50, "common_2113"},  {kRouletteRead, 99, "refused 99"},
        {kRouletteRead, 0, "refused 0"},     {kRouletteSpin, 0, "refused 0"},     {kRouletteSpin, 6, "common_2368"},
        {kRouletteSpin, 13, "common_1154"},  {kRouletteSpin, 42, "before"},       {kRouletteBonus, 8, "common_1135"},
        {kRouletteBonus, 10, "common_2180"}, {kRouletteBonus, 13, "common_1154"}, {kRouletteBonus, 50, "common_2113"},
        {kRouletteBonus, 0, "refused 0"},    {kRouletteBonus, 42, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.code));
        const bool read = std::string(c.path) == kRouletteRead;
        // Nine tickets let the spin be sent, and 12 spins are past the goal of 10, so the claim is
        // sent as well. For a read case the tested code goes into this first reply, and the block
        // below is skipped.
        RouletteEventPopup* popup = open(9, rouletteReply(read ? c.code : 127, 12, false));
        ASSERT_NE(popup, nullptr);
        if (!read) {
            // A known toast is placed first, so that a silent refusal can be told from one that
            // shows a text.
            PopupManager::getInstance()->showToastPopup("before");
            const std::size_t before = sentTo(c.path).size();
            // The refused reply carries a prize on purpose. The item count checked below must stay
            // 0, as a refusal grants nothing even when its list is filled.
            script(c.path, {rouletteReply(c.code, 12, false, {{3, kRouletteBonusItem, 1}})});
            tapNode(std::string(c.path) == kRouletteSpin ? static_cast<const platform::Node*>(popup->getSpinButton())
                                                          : popup->getBonusCell()->getButton());
            settle();
            ASSERT_EQ(sentTo(c.path).size(), before + 1);
        }
        EXPECT_EQ(toastText(), c.shown);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(UserInfo::getInstance().getItemCount(kRouletteBonusItem), 0u);
        EXPECT_TRUE(popup->getSpinButton()->isEnabled());
    }
}

// The read announces rewards whenever its list has an entry, also one of a kind the roulette does
// not grant.
TEST_F(RouletteEventPopupTest, AReadListingAnyRewardEntryAnnouncesIt) {
    const support::ScriptedTransport::Reply read{
        200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            // The entry is built from defaults and holds no resource, so the announcement can
            // depend only on the list not being empty.
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list{
                proto::Createproto_totalResourceInfo(fbb)};
            return proto::Createproto_rouletteEventReplyDirect(fbb, 0, false, 127, &list);
        }),
        ""};
    RouletteEventPopup* popup = open(1, read);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(toastText(), "common_2820");
}

TEST_F(RouletteEventPopupTest, TheBonusGaugeStopsAtItsGoalAndTheClaimWaitsForIt) {
    RouletteEventPopup* popup = open(1, rouletteReply(127, 12, false));
    // Twelve spins are shown as 10 of 10, and the bar stops at a scale of 1 instead of growing to
    // 1.2. The alarm on the cell tells the player that the bonus can be claimed.
    EXPECT_EQ(popup->getSpinCountLabel()->getString(), "10");
    EXPECT_EQ(popup->getGoalLabel()->getString(), "10");
    EXPECT_FLOAT_EQ(popup->getGaugeFill()->getScaleX(), 1.0f);
    ASSERT_NE(popup->getBonusCell()->getParts().alarm, nullptr);
    EXPECT_TRUE(popup->getBonusCell()->getParts().alarm->isVisible());
    // The accepted claim carries bonus = true, after which the check mark replaces the alarm.
    script(kRouletteBonus, {rouletteReply(127, 12, true, {{3, kRouletteBonusItem, 1}})});
    tapNode(popup->getBonusCell()->getButton());
    settle();
    EXPECT_EQ(sentTo(kRouletteBonus).size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRouletteBonusItem), 1u);
    EXPECT_TRUE(popup->getBonusCheck()->isVisible());
    EXPECT_FALSE(popup->getBonusCell()->getParts().alarm->isVisible());

    // Nine spins are one short of the goal, so the tap is answered by a toast on the client and no
    // claim is sent.
    popup = open(1, rouletteReply(127, 9, false));
    tapNode(popup->getBonusCell()->getButton());
    settle();
    EXPECT_EQ(toastText(), "common_2821");
    // The new scene forgot what the first one sent.
    EXPECT_TRUE(sentTo(kRouletteBonus).empty());
}

// A claim answered after its roulette closed grants its reward and leaves alone the roulette opened
// since.
TEST_F(RouletteEventPopupTest, AClaimAnsweredAfterItsRouletteClosedTouchesTheNextOneNot) {
    RouletteEventPopup* first = open(1, rouletteReply(127, 12, false));
    ASSERT_NE(first, nullptr);
    PopupManager::getInstance()->showToastPopup("before");
    script(kRouletteBonus, {rouletteReply(127, 12, true, {{3, kRouletteBonusItem, 1}})});
    script(kRouletteRead, {rouletteReply(127, 12, false)});
    tapNode(first->getBonusCell()->getButton());
    // The roulette is closed after the tap but before settle(), which is what delivers the claim's
    // reply. Settling earlier would answer the claim while its own screen is still open.
    first->hidePopup();
    hud()->addPopup(RouletteEventPopup::create(), true);
    settle();
    auto* second = dynamic_cast<RouletteEventPopup*>(hud()->getPopup(RouletteEventPopup::kName));
    ASSERT_NE(second, nullptr);
    // Both must exist as separate objects, or the checks below would say nothing about the second
    // one being left alone.
    ASSERT_NE(second, first);
    EXPECT_EQ(sentTo(kRouletteBonus).size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRouletteBonusItem), 1u);
    EXPECT_EQ(toastText(), "before");
    // The second read said the bonus was not taken. If the late claim were applied to whichever
    // roulette is on the HUD, this would be true.
    EXPECT_FALSE(second->isBonusReceived());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A read or a spin answered after its roulette closed touches no screen, but the player still gets
// what it carries, a spin still costs its ticket, and its looping sound stops for the music.
TEST_F(RouletteEventPopupTest, RepliesAnsweredAfterTheRouletteClosedStillGrantWhatTheyCarry) {
    struct Case {
        const char* path;
        int prize;
        std::uint32_t ticketsAfter;
    };
    // The read costs nothing and leaves 9 tickets; the late spin still takes one and leaves 8.
    for (const Case& c : {Case{kRouletteRead, kRouletteBonusItem, 9u}, Case{kRouletteSpin, 1203, 8u}}) {
        SCOPED_TRACE(c.path);
        RouletteEventPopup* popup = nullptr;
        // open() is not used for the read, because it settles and would deliver the reply before
        // the popup can be closed.
        if (std::string(c.path) == kRouletteRead) {
            UserInfo::getInstance().setItem(kRouletteTicket, 9u);
            openScene();
            script(kRouletteRead, {rouletteReply(127, 3, false, {{3, c.prize, 1}})});
            // Played once, so the only clip that loops is the spin sound.
            SoundManager::SoundBgmStart("sound/bgm/town.mp3", false);
            popup = RouletteEventPopup::create();
            hud()->addPopup(popup, true);
        } else {
            popup = open(9, rouletteReply(127, 0, false));
            ASSERT_NE(popup, nullptr);
            // Played once, so the only clip that loops is the spin sound, loaded so that it starts
            // with the tap rather than with the reply.
            SoundManager::SoundBgmStart("sound/bgm/town.mp3", false);
            SoundManager::SoundPreload("sound/ui/r_p_s_coin.mp3");
            settle();
            ASSERT_TRUE(SoundManager::IsBgmPlaying());
            script(kRouletteSpin, {rouletteReply(127, 3, false, {{3, c.prize, 1}})});
            tapNode(popup->getSpinButton());
        }
        PopupManager::getInstance()->showToastPopup("before");
        // Hidden before settle(), so the reply finds its screen gone. The toast placed just before
        // shows whether anything was announced after that.
        popup->hidePopup();
        settle();
        // The spin sound holds back the music, and no wheel will come to its end to bring it back,
        // so the late reply's path must have ended the sound itself.
        EXPECT_TRUE(SoundManager::IsBgmPlaying());
        EXPECT_EQ(loopingPlays(), std::vector<int>{});
        EXPECT_EQ(UserInfo::getInstance().getItemCount(c.prize), 1u);
        EXPECT_EQ(UserInfo::getInstance().getItemCount(kRouletteTicket), c.ticketsAfter);
        EXPECT_EQ(toastText(), "before");
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(hud()->getPopup(RouletteEventPopup::kName), nullptr);
    }
}

// Every popup closed at once (a scene change, a tutorial) while the wheel still turns: its actions
// stop with it, so the close itself ends the looping spin sound and gives the music back.
TEST_F(RouletteEventPopupTest, ClosingEveryPopupWhileTheWheelTurnsEndsTheSpinSound) {
    RouletteEventPopup* popup = open(9, rouletteReply(127, 0, false));
    ASSERT_NE(popup, nullptr);
    // Played once, so the only clip that loops is the spin sound, loaded so that it starts with
    // the tap.
    SoundManager::SoundBgmStart("sound/bgm/town.mp3", false);
    SoundManager::SoundPreload("sound/ui/r_p_s_coin.mp3");
    settle();
    script(kRouletteSpin, {rouletteReply(127, 1, false, {{3, 1203, 1}})});
    tapNode(popup->getSpinButton());
    settle();
    ASSERT_EQ(sentTo(kRouletteSpin).size(), 1u);
    // Proves that the spin sound has taken over from the music. Without this the later check that
    // the music plays again would pass even if nothing had happened.
    ASSERT_FALSE(SoundManager::IsBgmPlaying());
    // Half a second is well inside the 5.7 seconds of a single spin, so the wheel is still turning
    // when everything is closed.
    stepSeconds(0.5f);
    hud()->allPopupClose(false);
    settle();
    EXPECT_EQ(hud()->getPopup(RouletteEventPopup::kName), nullptr);
    EXPECT_TRUE(SoundManager::IsBgmPlaying());
    // The wheel's own end never comes to stop it later.
    stepSeconds(6.0f);
    EXPECT_EQ(loopingPlays(), std::vector<int>{});
}

// A roulette pushed over one whose wheel still turns: the wheel ends its own screen's spin, not
// that of the roulette now first on the list.
TEST_F(RouletteEventPopupTest, TheWheelEndsTheSpinOfItsOwnScreen) {
    RouletteEventPopup* first = open(9, rouletteReply(127, 0, false));
    ASSERT_NE(first, nullptr);
    script(kRouletteSpin, {rouletteReply(127, 1, false, {{3, 1203, 1}})});
    tapNode(first->getSpinButton());
    settle();
    ASSERT_EQ(sentTo(kRouletteSpin).size(), 1u);
    script(kRouletteRead, {rouletteReply(127, 0, false)});
    RouletteEventPopup* second = RouletteEventPopup::create();
    hud()->addPopup(second, true);
    settle();
    // Two popups now share one name, and the lookup by name finds the newer. An end of spin that
    // looked up its screen this way would free the second roulette and leave the first one locked.
    ASSERT_EQ(hud()->getPopup(RouletteEventPopup::kName), second);
    stepSeconds(6.0f);
    settle();
    EXPECT_TRUE(first->getSpinButton()->isEnabled());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A reward on no slot of the wheel stops it at rest, slot 0 under the pointer; and however many
// tickets the player holds, a batch takes at most 100.
TEST_F(RouletteEventPopupTest, AnUnplacedRewardStopsTheWheelAtRestAndABatchIsCapped) {
    RouletteEventPopup* popup = open(9, rouletteReply(127, 0, false));
    script(kRouletteSpin, {rouletteReply(127, 1, false, {{3, kRouletteBonusItem, 1}})});
    tapNode(popup->getSpinButton());
    settle();
    stepSeconds(6.0f);
    settle();
    // Item 1301 is on none of the ten slots, so the wheel makes only its five full turns: 5 * 360
    // = 1800, with nothing added for a slot.
    EXPECT_NEAR(popup->getDisc()->getRotation(), 1800.0f, 0.01f);

    // 150 tickets are more than the cap, so the slider's end at 100 comes from the cap and not
    // from the tickets held.
    popup = open(150, rouletteReply(127, 0, false));
    tapNode(popup->getSpinButton());
    settle();
    const CountPopup* quantity = nullptr;
    for (PopupBase* shown : hud()->popupList) {
        if (auto* found = dynamic_cast<CountPopup*>(shown)) quantity = found;
    }
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->getSliderMaximum(), 100);
}

TEST_F(RouletteEventPopupTest, TheChanceListNamesEachWheelSlotOnceHoweverOftenItOpens) {
    RouletteEventPopup* popup = open(1, rouletteReply(127, 0, false));
    // The list popup is shared between openings, so rows that were added again instead of replaced
    // would show up as twenty after the second tap.
    for (int tap = 0; tap < 2; ++tap) {
        popup->onClick_ChanceList(nullptr);
        settle();
    }
    RewardPopup* list = RewardPopup::shared();
    EXPECT_EQ(shownRows(list), (std::vector<std::string>{"10%", "10%", "10%", "10%", "10%", "10%", "10%",
                                                         "10%", "10%", "10%"}));
    EXPECT_EQ(list->getTitle(), "chances of event_48_bottom");
    EXPECT_EQ(list->getPopupType(), RewardPopup::TYPE_BOX_INFO);
}

TEST_F(RouletteEventPopupTest, AWonLetterFliesToItsSlotAndTheLastOneCompletesTheRow) {
    // Neither letter has a wheel slot of its own. Winning either must turn the wheel to the letter
    // slot, slot 5.
    letters({433, 434});
    RouletteEventPopup* popup = open(5, rouletteReply(127, 0, false));
    ASSERT_EQ(popup->getLetterSlots().size(), 2u);
    script(kRouletteSpin,
           {rouletteReply(127, 1, false, {{3, 433, 1}}), rouletteReply(127, 2, false, {{3, 434, 1}})});
    tapNode(popup->getSpinButton());
    settle();
    // The wheel stops on the letter slot, then the reel runs.
    stepSeconds(5.75f);
    EXPECT_NEAR(std::fmod(popup->getDisc()->getRotation(), 360.0f), 180.0f, 0.01f);
    EXPECT_GT(popup->getFlyingLetters().at(0)->getNumberOfRunningActions(), 0u);
    stepSeconds(4.0f);
    settle();
    // One letter of two does not complete the row: the letter stays in the inventory and the
    // button is free again once the reel is over.
    EXPECT_EQ(hud()->getPopup(RouletteEventCompletePopup::kName), nullptr);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(433), 1u);
    EXPECT_TRUE(popup->getSpinButton()->isEnabled());

    tapNode(popup->getSpinButton());
    settle();
    // Ten seconds cover both the wheel and the reel. The completion popup may open only after
    // them.
    stepSeconds(10.0f);
    settle();
    auto* done =
        dynamic_cast<RouletteEventCompletePopup*>(hud()->getPopup(RouletteEventCompletePopup::kName));
    ASSERT_NE(done, nullptr);
    // One of each letter went for the completion.
    EXPECT_EQ(UserInfo::getInstance().getItemCount(433), 0u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(434), 0u);
}

// In a batch only the last spin may play the letter reel: a letter won before it only turns the
// wheel to the letter slot and the next spin follows.
TEST_F(RouletteEventPopupTest, ALetterWonBeforeTheLastSpinOfABatchPlaysNoReel) {
    letters({433, 434});
    RouletteEventPopup* popup = open(10, rouletteReply(127, 0, false));
    script(kRouletteSpin,
           {rouletteReply(127, 1, false, {{3, 433, 1}}), rouletteReply(127, 2, false, {{3, 1202, 1}})});
    tapNode(popup->getSpinButton());
    confirmBatch(2);
    settle();
    // The same 0.95 seconds as for an ordinary prize in a batch. A reel would hold the second
    // request back beyond this.
    stepSeconds(0.95f);
    settle();
    ASSERT_EQ(sentTo(kRouletteSpin).size(), 2u);
    for (const platform::Sprite* flying : popup->getFlyingLetters())
        EXPECT_EQ(flying->getNumberOfRunningActions(), 0u);
    stepSeconds(1.0f);
    settle();
    // Skipping the reel affects only the show: the letter is still granted and has its own row in
    // the summary.
    EXPECT_EQ(UserInfo::getInstance().getItemCount(433), 1u);
    EXPECT_TRUE(popup->getSpinButton()->isEnabled());
    EXPECT_EQ(shownRows(RewardPopup::shared()), (std::vector<std::string>{"433x1", "1202x1"}));
}

// The slot of a letter just won pops to fixed sizes and rests at full size, whatever it was drawn at.
TEST_F(RouletteEventPopupTest, TheWonLettersSlotPopsToFixedSizes) {
    letters({433, 434});
    RouletteEventPopup* popup = open(5, rouletteReply(127, 0, false));
    platform::Sprite* slot = popup->getLetterSlots().at(0);
    // The slot of a letter not yet won is drawn at another scale. This makes the final check for
    // 1.0 meaningful, as the slot must have been changed to get there.
    ASSERT_NE(slot->getScale(), 1.0f);
    script(kRouletteSpin, {rouletteReply(127, 1, false, {{3, 433, 1}})});
    tapNode(popup->getSpinButton());
    settle();
    float largest = 0.0f;
    // Steps 660 frames of 1/60 second, 11 seconds in all, to cover wheel, reel and pop. The peak
    // lasts only briefly, so the scale is read after every frame.
    for (int frame = 0; frame < 11 * 60; ++frame) {
        platform::Director::getInstance()->step(1.0f / 60.0f);
        largest = std::max(largest, slot->getScale());
    }
    // A frame may fall just beside the peak, hence the tolerance. The resting size is set at the
    // end of the pop and can be compared closely.
    EXPECT_NEAR(largest, 1.3f, 0.02f);
    EXPECT_FLOAT_EQ(slot->getScale(), 1.0f);
}

// With no letter row every won letter completes it: a single spin announces the completion, and a
// batch stops at that spin and announces it once its summary is closed.
TEST_F(RouletteEventPopupTest, WithoutALetterRowAWonLetterCompletesIt) {
    for (const int batch : {1, 3}) {
        SCOPED_TRACE(batch);
        // Below the batch setting a tap spins once.
        RouletteEventPopup* popup = open(batch == 1 ? 9 : 10, rouletteReply(127, 0, false));
        // All three replies are scripted although only the first may be used. A batch that failed
        // to stop would find answers waiting and be caught by the request count.
        script(kRouletteSpin, {rouletteReply(127, 1, false, {{3, 433, 1}}), rouletteReply(127, 2, false, {{3, 1201, 1}}),
                               rouletteReply(127, 3, false, {{3, 1202, 1}})});
        tapNode(popup->getSpinButton());
        if (batch > 1) confirmBatch(batch);
        settle();
        // Long enough for either case: a single spin needs 5.7 seconds, and in a batch a second
        // and third spin would also have been sent by then.
        stepSeconds(7.0f);
        settle();
        EXPECT_EQ(sentTo(kRouletteSpin).size(), 1u);
        EXPECT_EQ(popup->getRemainingSpins(), 0);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_TRUE(popup->getSpinButton()->isEnabled());
        if (batch > 1) {
            // The completion must wait while the summary is open, so that the two popups do not
            // cover each other. Closing the summary is what brings it up.
            EXPECT_EQ(hud()->getPopup(RouletteEventCompletePopup::kName), nullptr);
            RewardPopup* summary = RewardPopup::shared();
            ASSERT_TRUE(summary->isVisible());
            EXPECT_EQ(shownRows(summary), (std::vector<std::string>{"433x1"}));
            summary->hidePopup();
            settle();
        }
        EXPECT_NE(hud()->getPopup(RouletteEventCompletePopup::kName), nullptr);
    }
}

TEST_F(RouletteEventPopupTest, TheCompletionPopupIgnoresTapsForItsFirstSeconds) {
    openScene();
    RouletteEventCompletePopup* done = RouletteEventCompletePopup::create();
    hud()->addPopup(done, true);
    // The catcher takes taps over the popup. One at 3.4 seconds must do nothing and one at 3.4 +
    // 0.2 = 3.6 must close it, so the waiting time ends between the two.
    stepSeconds(3.4f);
    tapNode(done->getCatcher());
    EXPECT_NE(hud()->getPopup(RouletteEventCompletePopup::kName), nullptr);
    stepSeconds(0.2f);
    tapNode(done->getCatcher());
    EXPECT_EQ(hud()->getPopup(RouletteEventCompletePopup::kName), nullptr);
}

}  // namespace
