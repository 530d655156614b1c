/*
 * Drives the reinforce and rare pages of the upgrade popup against a scripted server. A test
 * usually stocks the player, scripts the reply, opens the page, taps the button and waits for the
 * request and the cover. An accepted reply changes the player's data at once and starts an effect;
 * at its end the overlay opens with the result, and closing the overlay redraws the page, which
 * may close it or report short items. Stock and levels are set directly on the shared player
 * state, so a test that changes them under an open page calls redrawUI before reading it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/equipment/equip_upgrade_fixture.h"
#include "package_generated.h"
#include "shop_generated.h"
#include "support/language_texts.h"
#include "support/unanswered_replies.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using equip_test::EquipUpgradeTest;

// The price is drawn in kLight when the gold suffices and in kWarning when it does not. The latter
// is also the colour written as 255106073 inside the warning texts.
const platform::Color3B kLight(247, 245, 235);
const platform::Color3B kWarning(255, 106, 73);

}  // namespace

namespace equip_test {

// At level 3 a reinforce costs 3 items and 1000 gold, and the player starts with exactly that, so
// the first state already sits on the boundary.
TEST_F(EquipUpgradeTest, TheReinforcePageShowsItsCostAndChanceAndWhetherThePlayerCanPay) {
    user().setItem(kReinforceItem, 3);
    user().setGoods(1, 1000);
    upgrade().showReinforcePopup(piece);
    ASSERT_TRUE(upgrade().isVisible());
    EXPECT_EQ(upgrade().getPage(), EquipUpgradePopup::PAGE_REINFORCE);
    EXPECT_FLOAT_EQ(upgrade().getMainPanel()->getContentSize().width, 662.0f);
    EXPECT_FLOAT_EQ(upgrade().getMainPanel()->getContentSize().height, 672.0f);
    EXPECT_EQ(textOf(upgrade().getChanceLabel()), "common_316:5%");
    EXPECT_EQ(textOf(upgrade().getWarningLabel()), "common_327 [255106073]");
    EXPECT_EQ(textOf(upgrade().getRowValue(0)), "+3");
    EXPECT_EQ(textOf(upgrade().getRowNext(0)), "+4");
    EXPECT_EQ(textOf(upgrade().getHolyWaterNote()), "common_319");
    ASSERT_NE(upgrade().getMaterialCell()->getInfoItem(), nullptr);
    EXPECT_EQ(upgrade().getMaterialCell()->getInfoItem()->getIdx(), kReinforceItem);
    EXPECT_EQ(upgrade().getMaterialCell()->getRewardCount(), 3);

    // Going one below either limit disables the button, but the price colour follows the gold
    // alone: 999 gold turns it to the warning colour, while 2 items with 1000 gold leave it light.
    const struct {
        std::uint32_t items;
        std::uint32_t gold;
        bool enabled;
        platform::Color3B price;
    } cases[] = {{3, 1000, true, kLight}, {3, 999, false, kWarning}, {2, 1000, false, kLight}, {9, 5000, true, kLight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.gold) + " gold");
        user().setItem(kReinforceItem, c.items);
        user().setGoods(1, c.gold);
        // The stock was changed behind the page's back, and the button and the price are brought
        // up to date by the redraw.
        upgrade().redrawUI();
        // A reinforce that cannot be paid for leaves the button in place, disabled and not hidden.
        EXPECT_TRUE(upgrade().getReinforceButton()->isVisible());
        EXPECT_EQ(upgrade().getReinforceButton()->isEnabled(), c.enabled);
        EXPECT_EQ(textOf(upgrade().getPriceLabel()), "1000");
        EXPECT_EQ(upgrade().getPriceLabel()->getColor(), c.price);
    }
}

// Each chance is the table's own text, read for a level of its own; a chance that is exactly 1,
// 0.1 or 0.01 per cent takes the fewer decimals.
TEST_F(EquipUpgradeTest, TheChanceTakesAsManyDecimalsAsASmallChanceNeeds) {
    // The rate is a fraction and is shown times 100. From 1 per cent up it takes no decimals here,
    // then one more for each step down: 0.008 gives 0.8%, 0.0005 gives 0.05% and 0.00005 gives
    // 0.005%.
    const struct {
        const char* rate;
        const char* shown;
    } cases[] = {{"1.0", "common_316:100%"},     {"0.05", "common_316:5%"},      {"0.01", "common_316:1%"},
                 {"0.008", "common_316:0.8%"},   {"0.001", "common_316:0.1%"},   {"0.0005", "common_316:0.05%"},
                 {"0.0001", "common_316:0.01%"}, {"0.00005", "common_316:0.005%"}};
    // The page closes at once for a piece at its cap, so the limit is put above the levels 10 to
    // 17 used below.
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 30.0f);
    int level = 10;
    for (const auto& c : cases) loadRow("equipment_reinforce", reinforceRow(level++, c.rate));
    // Starts again at 10 so that each piece level meets the row loaded for it: level 13, for
    // example, reads the rate 0.008 and shows 0.8%.
    level = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        piece->setReinforceLevel(level++);
        upgrade().showReinforcePopup(piece);
        ASSERT_TRUE(upgrade().isVisible());
        EXPECT_EQ(textOf(upgrade().getChanceLabel()), c.shown);
    }
}

// Runs through level 2, level 3 without the check and level 3 with it, all on one open page.
// Requests are not forgotten in between, so the expected counts add up: 1 after the first press,
// still 1 after the cancelled alert, 2 after the checked press.
TEST_F(EquipUpgradeTest, HolyWaterCountsFromLevelThreeAndTheRequestCarriesTheChoice) {
    user().setItem(kReinforceItem, 3);
    user().setGoods(1, 1000);
    user().setItem(kHolyWater, 1);
    // Code 20 is a refusal for each request of this test, so the stock stays payable and the level
    // changes only where the test sets it.
    answerReinforce(20, 2, 3);
    piece->setReinforceLevel(2);
    upgrade().showReinforcePopup(piece);
    EXPECT_EQ(textOf(upgrade().getHolyWaterNote()), "common_1279");
    // Holy water is held, so it is the level that turns this tap down. The toast has the same key
    // as the note on the page.
    tap(upgrade().getHolyWaterCheck());
    EXPECT_EQ(toastText(), "common_1279");
    EXPECT_FALSE(upgrade().isHolyWaterChecked());

    // Below level 3 the request goes at once, without holy water.
    tap(upgrade().getReinforceButton());
    EXPECT_EQ(alertText(), "");
    ASSERT_TRUE(until([&] { return requestsTo(kReinforcePath).size() == 1; }));
    // Kept in a local because a FlatBuffers root is a view into the request's bytes, and first is
    // read several times below.
    const std::vector<support::RecordedRequest> sent = requestsTo(kReinforcePath);
    const auto& first = bodyOf<proto::proto_reinforceUserEquipment>(sent[0]);
    EXPECT_EQ(first.unique_id(), 21u);
    // Reading extra_option would give false both for a field left out and for one sent as false.
    // CheckField tells whether it is there at all. The cast is needed because generated tables
    // inherit flatbuffers::Table privately.
    EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table*>(&first)->CheckField(
        proto::proto_reinforceUserEquipment::VT_EXTRA_OPTION));
    // A refusal toasts and plays nothing.
    ASSERT_TRUE(until([&] { return toastText() == "common_637"; }));
    EXPECT_FALSE(upgrade().isEffectPlaying());
    settle();

    // Level 3 without the check: the alert comes first, and cancelling sends nothing.
    piece->setReinforceLevel(3);
    // The level was changed on the piece while the page was open, so the page is redrawn before
    // the next press.
    upgrade().redrawUI();
    tap(upgrade().getReinforceButton());
    EXPECT_EQ(alertText(), "common_1017|common_1499");
    PopupManager::getInstance()->hideAlertPopup();
    settle();
    // Checked after settling, so that a request sent late by the cancelled alert would be counted
    // as well.
    EXPECT_EQ(requestsTo(kReinforcePath).size(), 1u);

    // Checked, with holy water held: no alert, and the flag goes with the request.
    tap(upgrade().getHolyWaterCheck());
    EXPECT_TRUE(upgrade().isHolyWaterChecked());
    tap(upgrade().getReinforceButton());
    EXPECT_EQ(alertText(), "");
    ASSERT_TRUE(until([&] { return requestsTo(kReinforcePath).size() == 2; }));
    EXPECT_TRUE(bodyOf<proto::proto_reinforceUserEquipment>(requestsTo(kReinforcePath)[1]).extra_option());
    settle();

    // The choice survives a redraw only while holy water is held; opening the page clears it.
    upgrade().redrawUI();
    EXPECT_TRUE(upgrade().isHolyWaterChecked());
    user().setItem(kHolyWater, 0);
    upgrade().redrawUI();
    EXPECT_FALSE(upgrade().isHolyWaterChecked());
    tap(upgrade().getHolyWaterCheck());
    EXPECT_EQ(toastText(), "common_988");
    // The stock is back before the page is opened again, so the check cleared below is cleared by
    // the opening and not by a lack of holy water.
    user().setItem(kHolyWater, 1);
    tap(upgrade().getHolyWaterCheck());
    EXPECT_TRUE(upgrade().isHolyWaterChecked());
    upgrade().showReinforcePopup(piece);
    EXPECT_FALSE(upgrade().isHolyWaterChecked());
}

// Goes through the replies that unansweredReplies builds from a good one. After each of them the
// cover must come down and the level stay at 2 on a page that is still open, and a proper reply at
// the end must work as if nothing had happened.
TEST_F(EquipUpgradeTest, ARefusedOrDroppedReinforceLowersTheCoverAndThePageReinforcesAgain) {
    user().setItem(kReinforceItem, 9);
    user().setGoods(1, 5000);
    // Below level 3 no alert comes up, so a single press is enough to send the request.
    piece->setReinforceLevel(2);
    upgrade().showReinforcePopup(piece);
    // This reply would raise the piece to level 3, so an outcome wrongly taken as an answer shows
    // up in the level check.
    const std::string good = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return upgrade_proto::Createproto_reinforceUserEquipmentReply(fbb, 0, 21, 3, kReinforceItem, 8, kHolyWater, 0, 4000);
    });
    // Counts the requests over all outcomes, since the recorded ones are kept: each pass waits for
    // one more than the pass before.
    std::size_t sent = 0;
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        server.route("POST", kReinforcePath, c.reply);
        // No frame yet: a quick reply would lower the cover before it is seen.
        press(upgrade().getReinforceButton());
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        ASSERT_TRUE(until([&] { return requestsTo(kReinforcePath).size() == sent + 1; })) << c.outcome;
        ++sent;
        ASSERT_TRUE(until([] { return !PopupManager::getInstance()->isLoadingPopup(); })) << c.outcome;
        settle();
        EXPECT_FALSE(upgrade().isEffectPlaying()) << c.outcome;
        EXPECT_EQ(piece->getReinforceLevel(), 2) << c.outcome;
        EXPECT_TRUE(upgrade().isVisible()) << c.outcome;
    }
    // The same page and the same button, now with a good reply: a request still marked as running
    // after the failures would stop this one.
    answerReinforce(0, 3, 8);
    tap(upgrade().getReinforceButton());
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(piece->getReinforceLevel(), 3);
}

// Only done, lowered and kept play the effect. The refusals toast and change nothing; any other
// code still carries the server's values, which the player state takes.
TEST_F(EquipUpgradeTest, AReinforceAnsweredWithAnotherCodePlaysNothing) {
    // The applied column separates the two groups. Codes 1 and 6 toast and leave level 2, 9 items
    // and 5000 gold; codes 3 and 103 bring the reply's level 4, 6 items and 4000 gold, still
    // without an effect or an attribution event.
    const struct {
        std::uint8_t result;
        const char* toast;
        bool applied;
    } cases[] = {{1, "common_1931", false}, {6, "common_988", false}, {3, nullptr, true}, {103, nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        AttributionKit().reset();
        piece->setReinforceLevel(2);
        user().setItem(kReinforceItem, 9);
        user().setGoods(1, 5000);
        // The refusals carry the new values too, so the unchanged level and stock show that the
        // code decides and not what the reply contains.
        answerReinforce(c.result, 4, 6, 0, 4000);
        upgrade().showReinforcePopup(piece);
        tap(upgrade().getReinforceButton());
        ASSERT_TRUE(until([&] { return requestsTo(kReinforcePath).size() == 1; }));
        ASSERT_TRUE(until([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        if (c.toast) EXPECT_TRUE(until([&] { return toastText() == c.toast; }));
        settle();
        EXPECT_FALSE(upgrade().isEffectPlaying());
        EXPECT_FALSE(overlay()->isVisible());
        EXPECT_TRUE(upgrade().isVisible());
        EXPECT_TRUE(AttributionKit().eventNames().empty());
        EXPECT_EQ(piece->getReinforceLevel(), c.applied ? 4 : 2);
        EXPECT_EQ(user().getItemCount(kReinforceItem), c.applied ? 6u : 9u);
        EXPECT_EQ(user().getGoods(1), c.applied ? 4000u : 5000u);
        // The loop waits for exactly one request, so those of this case are dropped before the
        // next one.
        server.forgetRequests();
        upgrade().hidePopup();
    }
}

// Follows three accepted results from the reply to the closed overlay. The player's data and the
// attribution event change as soon as the reply is in, the overlay opens when the effect ends, and
// the page shows the new level once the overlay is closed. While the effect runs, input must not
// start a second request or close the page.
TEST_F(EquipUpgradeTest, AnsweredReinforcesPlayTheEffectAndHandTheirResultToTheOverlayAtWhite) {
    // All cases start at level 3 and end at 4, 2 and 3. The event name ends in the level reached,
    // in three digits, so the piece lowered to 2 logs m_equip_r_002.
    const struct {
        std::uint8_t result;
        int level;
        bool holyWater;
        UpgradeEffect::RESULT shown;
        const char* event;
    } cases[] = {{0, 4, false, UpgradeEffect::SUCCESS, "m_equip_r_004"},
                 {104, 2, false, UpgradeEffect::FAIL_DOWN, "m_equip_r_002"},
                 {105, 3, true, UpgradeEffect::FAIL, "m_equip_r_003"}};
    // The replies below also say 5, so each case starts with the same holy water.
    user().setItem(kHolyWater, 5);
    ASSERT_NE(overlay(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        AttributionKit().reset();
        piece->setReinforceLevel(3);
        user().setItem(kReinforceItem, 9);
        user().setGoods(1, 5000);
        answerReinforce(c.result, c.level, 6, 5, 4000);
        upgrade().showReinforcePopup(piece);
        if (c.holyWater) tap(upgrade().getHolyWaterCheck());
        tap(upgrade().getReinforceButton());
        // At level 3 a reinforce without holy water waits for the warning to be confirmed, while a
        // checked one is sent straight away.
        if (!c.holyWater) pressAlertYes();
        ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
        EXPECT_EQ(piece->getReinforceLevel(), c.level);
        EXPECT_EQ(AttributionKit().eventNames(), std::vector<std::string>{c.event});
        // The effect layer's tag carries the server's result code, which the overlay's own result
        // is compared with further down.
        EXPECT_EQ(upgrade().getEffectLayer()->getTag(), c.result);
        // While it plays the close, reinforce and holy water buttons do nothing.
        const std::size_t sent = requestsTo(kReinforcePath).size();
        // Remembers the choice, because it differs between the cases and the tap on the check
        // below must leave it as it was.
        const bool chosen = upgrade().isHolyWaterChecked();
        tap(upgrade().getCloseButton());
        EXPECT_TRUE(upgrade().isVisible());
        tap(upgrade().getReinforceButton());
        tap(upgrade().getHolyWaterCheck());
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(upgrade().isHolyWaterChecked(), chosen);
        EXPECT_TRUE(upgrade().isUpgradeEffect());
        // A direct call is turned down as well, not just the close button, so code that hides
        // popups cannot cut the effect short.
        upgrade().hidePopup();
        EXPECT_TRUE(upgrade().isVisible());
        // The equipment cell flies with the bone.
        pass(0.1f);
        EXPECT_FLOAT_EQ(upgrade().getEquipCell()->getScaleX(), 1.5f);
        EXPECT_FALSE(overlay()->isVisible());
        playEffect();
        EXPECT_FALSE(upgrade().isEffectPlaying());
        ASSERT_TRUE(overlay()->isVisible());
        EXPECT_EQ(overlay()->getKind(), UpgradeEffect::EQUIP_REINFORCE);
        EXPECT_EQ(overlay()->getResult(), c.shown);
        // The overlay is told whether holy water was used in this attempt.
        EXPECT_EQ(overlay()->getHolyWater(), c.holyWater);
        EXPECT_EQ(overlay()->getEquip(), piece);
        // The overlay shows the piece until it closes; then the page shows the new level.
        EXPECT_FALSE(upgrade().getEquipCell()->isVisible());
        // Closing the overlay is what redraws the page: the cell comes back and the first row
        // shows the level just reached.
        overlay()->hidePopup();
        EXPECT_TRUE(upgrade().getEquipCell()->isVisible());
        EXPECT_EQ(textOf(upgrade().getRowValue(0)), "+" + std::to_string(c.level));
        settle();
        // Checked after settling, so it also covers a request that the taps during the effect
        // might have sent late.
        EXPECT_EQ(requestsTo(kReinforcePath).size(), sent);
        upgrade().hidePopup();
    }
}

// The fixture's ten reinforce levels make 10 the cap: the page that reached it closes once the
// result has been seen, and not before.
TEST_F(EquipUpgradeTest, AReinforceReachingTheCapClosesThePageOnceTheResultIsSeen) {
    user().setItem(kReinforceItem, 9);
    user().setGoods(1, 5000);
    user().setItem(kHolyWater, 1);
    // One level below the cap of 10, so a single success reaches it.
    piece->setReinforceLevel(9);
    answerReinforce(0, 10, 6, 0, 4000);
    upgrade().showReinforcePopup(piece);
    ASSERT_TRUE(upgrade().isVisible());
    // At level 9 an unchecked reinforce would stop at the warning; with holy water chosen the next
    // tap sends the request.
    tap(upgrade().getHolyWaterCheck());
    tap(upgrade().getReinforceButton());
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    playEffect();
    ASSERT_TRUE(overlay()->isVisible());
    // The piece is already at the cap here, but the page has to stay behind the overlay until the
    // result is closed.
    EXPECT_TRUE(upgrade().isVisible());
    overlay()->hidePopup();
    EXPECT_FALSE(upgrade().isVisible());
    // Opened again at the cap, it closes at once.
    upgrade().showReinforcePopup(piece);
    EXPECT_FALSE(upgrade().isVisible());
}

TEST_F(EquipUpgradeTest, ATouchDuringTheEffectRunsItToItsEnd) {
    user().setItem(kReinforceItem, 9);
    user().setGoods(1, 5000);
    // Level 1 needs no confirmation, so one tap starts the reinforce.
    piece->setReinforceLevel(1);
    answerReinforce(0, 2, 6, 0, 4000);
    upgrade().showReinforcePopup(piece);
    tap(upgrade().getReinforceButton());
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    const platform::Vec2 empty(20.0f, 20.0f);
    down(empty);
    up(empty);
    // A frame of zero length: no time passes, so it is the touch that ended the effect and not its
    // running out.
    platform::Director::getInstance()->step(0.0f);
    EXPECT_FALSE(upgrade().isEffectPlaying());
    ASSERT_TRUE(overlay()->isVisible());
    // The overlay learns that the effect was skipped. As after a full run, the cell stays hidden
    // while the overlay shows the piece.
    EXPECT_TRUE(overlay()->getSkip());
    EXPECT_FALSE(upgrade().getEquipCell()->isVisible());
}

// An item is short when its count is at or below the largest threshold among the offers of its
// type. With thresholds 2 and 5 for type 7, a count of 6 is not short and 5 is. Type 8 has no
// offers and so threshold 0: holding 1 is enough and 0 is short.
TEST_F(EquipUpgradeTest, ClosingTheResultReportsTheShortItemsTheHolyWaterOnlyAfterTheReinforceItem) {
    loadOffer(11, 7, 2);
    loadOffer(12, 7, 5);
    user().setItem(kReinforceItem, 9);
    user().setGoods(1, 5000);
    // The two successes go from 1 to 2 and from 2 to 3, so both presses are made below level 3 and
    // no warning gets in the way.
    piece->setReinforceLevel(1);
    support::ScriptedReply timing;
    timing.body = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_updateTimingDataReply(fbb, 1); });
    // Holding the reply keeps the first report unanswered, which makes it visible that the second
    // one waits for it.
    timing.held = true;
    server.route("POST", kTimingPath, timing);

    // Nothing short: 6 of the item against the largest threshold 5, and holy water held.
    answerReinforce(0, 2, 6, 1, 4000);
    upgrade().showReinforcePopup(piece);
    tap(upgrade().getReinforceButton());
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    playEffect();
    if (overlay() && overlay()->isVisible()) overlay()->hidePopup();
    // Gives a report the frames it would need to go out, so that the empty list means none was
    // sent.
    settle();
    EXPECT_TRUE(requestsTo(kTimingPath).empty());

    // 5 of the item and no holy water (no type-8 offers: threshold 0): type 7, then type 8.
    answerReinforce(0, 3, 5, 0, 3000);
    tap(upgrade().getReinforceButton());
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    playEffect();
    settle();
    EXPECT_TRUE(requestsTo(kTimingPath).empty()) << "nothing is reported before the result was seen";
    ASSERT_TRUE(overlay()->isVisible());
    overlay()->hidePopup();
    ASSERT_TRUE(until([&] { return requestsTo(kTimingPath).size() == 1; }));
    settle();
    ASSERT_EQ(requestsTo(kTimingPath).size(), 1u) << "type 8 waits for type 7's reply";
    EXPECT_EQ(static_cast<int>(bodyOf<proto::proto_updateTimingData_v1>(requestsTo(kTimingPath)[0]).type()), 7);
    // Lets the reply to type 7 through, and its arrival is what sends the report for type 8.
    server.release();
    ASSERT_TRUE(until([&] { return requestsTo(kTimingPath).size() == 2; }));
    EXPECT_EQ(static_cast<int>(bodyOf<proto::proto_updateTimingData_v1>(requestsTo(kTimingPath)[1]).type()), 8);
}

// The step from rare level 4 costs 4 of the second scroll: with 3 the button is disabled, with 4
// it works. Three replies that are no success come first and must leave the level and the scrolls
// alone, then a done reply goes through the effect and the overlay to the cap.
TEST_F(EquipUpgradeTest, TheRarePageCostsTheSecondScrollAtLevelFourAndAppliesOnlyADoneReply) {
    piece->setRareLevel(4);
    user().setItem(kRareScroll2, 3);
    upgrade().showRarePopup(piece);
    ASSERT_TRUE(upgrade().isVisible());
    EXPECT_EQ(textOf(upgrade().getWarningLabel()), "common_3128 [255106073]");
    ASSERT_NE(upgrade().getMaterialCell()->getInfoItem(), nullptr);
    EXPECT_EQ(upgrade().getMaterialCell()->getInfoItem()->getIdx(), kRareScroll2);
    EXPECT_EQ(upgrade().getMaterialCell()->getRewardCount(), 4);
    EXPECT_FALSE(upgrade().getRareButton()->isEnabled());
    user().setItem(kRareScroll2, 4);
    upgrade().redrawUI();
    ASSERT_TRUE(upgrade().getRareButton()->isEnabled());

    // Code 6 has a toast of its own, while the other two show a general one with the code filled
    // in, which is why code 0 reads common_1004 0.
    const struct {
        std::int32_t result;
        const char* toast;
    } refusals[] = {{6, "common_988"}, {3, "common_1004 3"}, {0, "common_1004 0"}};
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.result);
        // A done code without a new rare level is no success either.
        answer(kRarePath, [&](flatbuffers::FlatBufferBuilder& fbb) {
            // Codes 6 and 3 come with rare level 5 and code 0 with level 0, so each reply fails on
            // one count alone: the code, or the missing level.
            return proto::Createproto_upgradeUserEquipmentReply(fbb, c.result, 21, c.result == 0 ? 0 : 5);
        });
        settle();
        tap(upgrade().getRareButton());
        ASSERT_TRUE(until([&] { return toastText() == c.toast; }));
        EXPECT_EQ(piece->getRareLevel(), 4);
        EXPECT_EQ(user().getItemCount(kRareScroll2), 4u);
        EXPECT_FALSE(upgrade().isEffectPlaying());
    }

    answer(kRarePath,
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_upgradeUserEquipmentReply(fbb, 0, 21, 5); });
    settle();
    // The refused presses are still recorded, so the success is measured from here and its request
    // is the last in the list.
    const std::size_t sent = requestsTo(kRarePath).size();
    tap(upgrade().getRareButton());
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    EXPECT_EQ(requestsTo(kRarePath).size(), sent + 1);
    EXPECT_EQ(bodyOf<proto::proto_upgradeUserEquipment>(requestsTo(kRarePath).back()).unique_id(), 21u);
    EXPECT_EQ(piece->getRareLevel(), 5);
    // The scripted reply sets no stock, so the popup takes the cost off by itself: 4 held less 4
    // spent leaves 0.
    EXPECT_EQ(user().getItemCount(kRareScroll2), 0u);
    playEffect();
    ASSERT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->getKind(), UpgradeEffect::EQUIP_RARE);
    EXPECT_EQ(overlay()->getEquip(), piece);
    EXPECT_TRUE(upgrade().isVisible()) << "no redraw while the overlay shows";
    overlay()->hidePopup();
    // Rare level 5 is the cap of grade 8: the redraw closes the page.
    settle();
    EXPECT_FALSE(upgrade().isVisible());
}

// The comparison's main value row is named by the piece's equipment index, which tells weapons,
// armour, accessories and relics apart; its kind alone would name most pieces wrongly.
TEST_F(EquipUpgradeTest, TheComparisonNamesTheMainValueByThePiecesEquipmentIndex) {
    // Starts from the current texts, so the rest of the page keeps its wording, and makes four
    // keys their own text. The row's name then shows directly which key was picked.
    Language::TextTable texts = testing_support::currentTexts();
    for (const char* key : {"common_683", "common_618", "common_706", "common_850"}) texts[key] = key;
    Language::SetTextTable(0, texts);
    const struct {
        int kind;
        int index;
        const char* name;
    } cases[] = {{1, 2, "common_683"}, {2, 4, "common_618"}, {3, 7, "common_706"}, {4, 11, "common_850"}};
    std::uint32_t uniqueId = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.index));
        // Each case gets its own record, such as 1102 for index 2, and its own piece id from 61
        // up, apart from the fixture's piece 21.
        addRecord(1100 + c.index, c.kind, c.index, 8, 100.0f, 30.0f);
        InfoEquip* shown = own(1100 + c.index, ++uniqueId, 8);
        upgrade().showReinforcePopup(shown);
        ASSERT_TRUE(upgrade().isVisible());
        EXPECT_EQ(textOf(upgrade().getRowName(1)), c.name);
        // The rare page builds the same comparison and has to choose the name in the same way.
        upgrade().showRarePopup(shown);
        ASSERT_TRUE(upgrade().isVisible());
        EXPECT_EQ(textOf(upgrade().getRowName(1)), c.name);
        upgrade().hidePopup();
    }
}

// The comparison shows the main value and the first two stats the piece has, now and one
// reinforce level on, as whole numbers; a stat of value 0 takes no row. Each reinforce level adds
// half the base here, so level 3 shows 2.5 times the base and level 4 three times.
TEST_F(EquipUpgradeTest, TheReinforceComparisonShowsTheValuesNowAndOneLevelOn) {
    GameManager::SetSettingValue(E_SETTING::EQUIP_REINFORCE_INCREMENT, 0.5f);
    // rowC and rowD are the stat numbers expected in the third and fourth rows, with 0 for a row
    // that stays hidden. The four values are now and next for the third row, then now and next for
    // the fourth. Rows fill from the top and not by stat number, so a piece with only the second
    // stat shows it in the third row.
    const struct {
        const char* name;
        float stats[3];
        int rowC;
        int rowD;
        const char* values[4];
    } cases[] = {
        {"one stat", {30.0f, 0.0f, 0.0f}, 1, 0, {"75", "90", "", ""}},
        {"second stat only", {0.0f, 10.0f, 0.0f}, 2, 0, {"25", "30", "", ""}},
        {"two stats", {30.0f, 10.0f, 0.0f}, 1, 2, {"75", "90", "25", "30"}},
        // A third stat finds no row, and the second row keeps the second stat.
        {"three stats", {30.0f, 10.0f, 2.0f}, 1, 2, {"75", "90", "25", "30"}},
        // A stat below 1 still holds its row, shown as 0, and the next stat keeps its own values.
        {"a stat below one", {0.2f, 10.0f, 0.0f}, 1, 2, {"0", "0", "25", "30"}},
    };
    std::uint32_t uniqueId = 70;
    int index = 1200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InfoEquip* record = addRecord(++index, 1, 2, 8, 100.0f, c.stats[0], c.stats[1]);
        // The third stat is set on the record itself, as the call above passes the main value and
        // two stats.
        record->setPureStatData(3, c.stats[2]);
        InfoEquip* shown = own(index, ++uniqueId, 8);
        shown->setReinforceLevel(3);
        upgrade().showReinforcePopup(shown);
        ASSERT_TRUE(upgrade().isVisible());
        // The base of 100 at level 3 is 100 times 2.5, and at level 4 it is 100 times 3. The stats
        // scale alike: 30 gives 75 and 90. Fractions are cut off and not rounded, as a stat of 0.2
        // becomes 0.5 and 0.6 and shows 0 both times.
        EXPECT_EQ(textOf(upgrade().getRowValue(1)), "250");
        EXPECT_EQ(textOf(upgrade().getRowNext(1)), "300");
        ASSERT_TRUE(upgrade().getRowName(2)->isVisible());
        EXPECT_EQ(textOf(upgrade().getRowName(2)), GameManager::GetCharacterStatName(c.rowC));
        EXPECT_EQ(textOf(upgrade().getRowValue(2)), c.values[0]);
        EXPECT_EQ(textOf(upgrade().getRowNext(2)), c.values[1]);
        // The fourth row appears for a second stat only; its name and values are read just in that
        // case.
        EXPECT_EQ(upgrade().getRowName(3)->isVisible(), c.rowD != 0);
        if (c.rowD != 0) {
            EXPECT_EQ(textOf(upgrade().getRowName(3)), GameManager::GetCharacterStatName(c.rowD));
            EXPECT_EQ(textOf(upgrade().getRowValue(3)), c.values[2]);
            EXPECT_EQ(textOf(upgrade().getRowNext(3)), c.values[3]);
        }
        upgrade().hidePopup();
    }
}

}  // namespace equip_test
