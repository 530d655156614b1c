/*
 * Tests the re-roll of a piece's added options on the upgrade popup, and the menu from which a
 * piece's operations are opened. The re-roll tests script the server's replies, choose a row, roll
 * a candidate and then keep, drop or retry it; the roll and the settling are separate requests,
 * and a held reply lets a test act between request and answer. The menu tests open the menu on
 * pieces of differing state and read which rows are enabled, which alarms show and what a press
 * opens.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/info_equip.h"
#include "features/crafting/equipment_transcendence_popup.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "features/equipment/equip_upgrade_fixture.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "scene/hud_popup_of.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

}  // namespace

namespace equip_test {

// Piece 21's slots 0 and 1 hold its table options; slots 2, 3 and 5 added ones (marks 1, 2 and 3).
class EquipRerollTest : public EquipUpgradeTest {
protected:
    void SetUp() override {
        EquipUpgradeTest::SetUp();
        // The arguments are slot, mark, kind and value. The row texts follow from the last two, so
        // kind 31 at 0.10 reads "option31 10". Slot 4 is left empty, so the third row shows slot 5
        // and row numbers do not simply run along with slots.
        piece->setOption(0, 0, 40, 0.3f);
        piece->setOption(1, 0, 41, 0.3f);
        piece->setOption(2, 1, 31, 0.10f);
        piece->setOption(3, 2, 32, 0.20f);
        piece->setOption(5, 3, 34, 0.40f);
        // Just enough for one roll: the grade asks 1 scroll and 1000 gold. Tests that roll more
        // often raise the scrolls first.
        user().setItem(kOptionScroll, 1);
        user().setGoods(1, 1000);
    }
    // A held reply waits for server.release().
    void answerOption(std::int32_t result, int kind, float value, int number, bool held = false) {
        route(kOptionPath, held, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserEquipmentOptionReply(fbb, result, 21, kind, value, number);
        });
    }
    // The result is fixed at 0, so the settling itself succeeds in each test; what varies is the
    // option the reply names.
    void answerSettle(int kind, float value, int number, bool held = false) {
        route(kSettlePath, held, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserEquipmentOptionCompleteReply(fbb, 0, 21, kind, value, 0, number);
        });
    }
    template <class Fill>
    void route(const char* path, bool held, Fill fill) {
        // The body is built once, here, and the route then serves it for the requests that follow.
        // A test has to set its route before the tap that sends the request.
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer(fill);
        reply.held = held;
        server.route("POST", path, reply);
    }
    // Gives the texts of the visible rows from top to bottom. Hidden rows are skipped, so the
    // length of the result also tells how many added options are shown.
    static std::vector<std::string> shownRows() {
        std::vector<std::string> rows;
        for (int row = 0; row < EquipUpgradePopup::kOptionRows; ++row) {
            if (upgrade().getOptionRow(row)->isVisible()) rows.push_back(textOf(upgrade().getOptionRowLabel(row)));
        }
        return rows;
    }
    // The choice is open only while all three buttons are visible, so one hidden button is enough
    // to make this false.
    static bool deciding() {
        return upgrade().getKeepButton()->isVisible() && upgrade().getCancelButton()->isVisible() &&
               upgrade().getRetryButton()->isVisible();
    }
    // Rolls the candidate of row 2 (slot 3) and plays the effect to its end.
    void rollRowTwo() {
        // Row index 1 is the second added option, in slot 3. The caller must have set the option
        // reply and left enough scrolls. A failed ASSERT here ends only this helper, which is why
        // callers check deciding() afterwards.
        tap(upgrade().getOptionRow(1));
        tap(upgrade().getOptionChangeButton());
        ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
        playEffect();
    }
};

TEST_F(EquipRerollTest, TheRowsShowTheAddedOptionsAndAChosenRowIsRerolledKeptAndApplied) {
    upgrade().showOptionPopup(piece);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"option31 10", "option32 20", "option34 40"}));
    EXPECT_EQ(textOf(upgrade().getSelectedOptionLabel()), "common_1084");
    // Nothing chosen: a toast, no request.
    tap(upgrade().getOptionChangeButton());
    EXPECT_EQ(toastText(), "common_1064");
    EXPECT_TRUE(requestsTo(kOptionPath).empty());

    // The candidate is 0.12 and the settle reply 0.15 on purpose: only with two different values
    // can the end of the test tell which of them was written to the piece.
    answerOption(0, 31, 0.12f, 2);
    answerSettle(31, 0.15f, 2);
    settle();
    tap(upgrade().getOptionRow(1));
    EXPECT_FALSE(upgrade().getOptionRow(1)->isEnabled()) << "the selected look";
    EXPECT_EQ(textOf(upgrade().getSelectedOptionLabel()), "option32 20");
    tap(upgrade().getOptionChangeButton());
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    const std::vector<support::RecordedRequest> rolls = requestsTo(kOptionPath);
    ASSERT_EQ(rolls.size(), 1u);
    // The request names the option by its old kind and by its number among the added ones, 2 for
    // slot 3, and not by the slot itself.
    const auto& roll = bodyOf<proto::proto_updateUserEquipmentOption>(rolls[0]);
    EXPECT_EQ(roll.unique_id(), 21u);
    EXPECT_EQ(roll.old_kind(), 32u);
    EXPECT_EQ(roll.option_number(), 2u);
    // The scroll is taken when the roll's reply arrives, before the effect has finished.
    EXPECT_EQ(user().getItemCount(kOptionScroll), 0u);
    EXPECT_FALSE(upgrade().getCloseButton()->isVisible());
    EXPECT_FALSE(upgrade().getOptionChangeButton()->isVisible());
    EXPECT_FALSE(upgrade().getRetryButton()->isEnabled()) << "the last scroll went";
    EXPECT_FALSE(deciding());
    // Rolling, taps on rows and closes are refused.
    upgrade().hidePopup();
    EXPECT_TRUE(upgrade().isVisible());
    playEffect();
    EXPECT_TRUE(deciding());
    EXPECT_EQ(textOf(upgrade().getSelectedOptionLabel()), "option31 12");
    EXPECT_TRUE(upgrade().isUpgradeEffect());
    // A row tapped while the choice is open must not replace the candidate on show.
    tap(upgrade().getOptionRow(0));
    EXPECT_EQ(textOf(upgrade().getSelectedOptionLabel()), "option31 12");

    tap(upgrade().getKeepButton());
    EXPECT_EQ(alertText(), "common_1017|common_728");
    pressAlertYes();
    ASSERT_TRUE(until([&] { return requestsTo(kSettlePath).size() == 1; }));
    EXPECT_EQ(bodyOf<proto::proto_updateUserEquipmentOptionComplete>(requestsTo(kSettlePath)[0]).keep(), 1u);
    // The slot takes the settle reply's option, not the candidate shown.
    ASSERT_TRUE(until([&] { return piece->getOptionKind(3) == 31; }));
    EXPECT_FLOAT_EQ(piece->getOptionSlotValue(3), 0.15f);
    EXPECT_EQ(piece->getOptionMark(3), 2);
    EXPECT_FALSE(deciding());
    EXPECT_TRUE(upgrade().getCloseButton()->isVisible());
    EXPECT_EQ(textOf(upgrade().getSelectedOptionLabel()), "common_1084");
    // The first and second row now both hold kind 31; a piece may carry the same kind twice with
    // different values.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"option31 10", "option31 15", "option34 40"}));
}

TEST_F(EquipRerollTest, AKeepReplyNamingNoAddedOptionLeavesThePieceAndARefusedRollShowsNothing) {
    // Each reply reports success but names nothing that can be written: no kind, no number, or a
    // number beyond the slots. The choice must end all the same, with slot 3 still holding kind 32
    // at 0.20.
    const struct {
        const char* what;
        int kind;
        int number;
    } keeps[] = {{"kind 0", 0, 2}, {"number 0", 31, 0}, {"number 7", 31, 7}};
    // The three rolls of the first loop spend one scroll each, so seven are left for the refusals,
    // which spend none.
    user().setItem(kOptionScroll, 10);
    upgrade().showOptionPopup(piece);
    answerOption(0, 31, 0.12f, 2);
    for (const auto& c : keeps) {
        SCOPED_TRACE(c.what);
        answerSettle(c.kind, 0.15f, c.number);
        // The option reply set above serves all the rolls in this loop; only the settle reply
        // changes.
        rollRowTwo();
        ASSERT_TRUE(deciding());
        tap(upgrade().getKeepButton());
        pressAlertYes();
        ASSERT_TRUE(until([&] { return !deciding(); }));
        EXPECT_EQ(piece->getOptionKind(3), 32);
        EXPECT_FLOAT_EQ(piece->getOptionSlotValue(3), 0.20f);
        EXPECT_EQ(textOf(upgrade().getSelectedOptionLabel()), "common_1084");
        settle();
    }

    // Results 20 and 6 have a text of their own; others, such as 3 and 127, fall to a general text
    // with the number appended.
    const struct {
        std::int32_t result;
        int kind;
        const char* toast;
    } refusals[] = {{20, 31, "common_1475"}, {6, 31, "common_988"}, {3, 31, "common_1004 3"}, {127, 0, "common_1004 127"}};
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.toast);
        answerOption(c.result, c.kind, 0.12f, 2);
        // Read anew for each case, since the check is that a refusal leaves the count as it was.
        const std::uint32_t scrolls = user().getItemCount(kOptionScroll);
        tap(upgrade().getOptionRow(1));
        tap(upgrade().getOptionChangeButton());
        ASSERT_TRUE(until([&] { return toastText() == c.toast; }));
        EXPECT_FALSE(upgrade().isEffectPlaying());
        EXPECT_EQ(user().getItemCount(kOptionScroll), scrolls);
        EXPECT_TRUE(upgrade().getCloseButton()->isVisible());
        settle();
    }
}

TEST_F(EquipRerollTest, ARetryDropsTheCandidateAndRollsAgainOnlyOnceTheDropIsAnswered) {
    user().setItem(kOptionScroll, 5);
    upgrade().showOptionPopup(piece);
    answerOption(0, 31, 0.12f, 2);
    rollRowTwo();
    ASSERT_TRUE(deciding());
    EXPECT_TRUE(upgrade().getRetryButton()->isEnabled());
    // Held, so that the test can look at the time between the drop being sent and being answered.
    answerSettle(32, 0.2f, 2, true);
    tap(upgrade().getRetryButton());
    EXPECT_EQ(alertText(), "common_1017|common_1690");
    pressAlertYes();
    ASSERT_TRUE(until([&] { return requestsTo(kSettlePath).size() == 1; }));
    // Gives a second roll that did not wait for the answer the time to show up; the request count
    // must still be 1 after it.
    settle();
    EXPECT_EQ(requestsTo(kOptionPath).size(), 1u);
    EXPECT_EQ(bodyOf<proto::proto_updateUserEquipmentOptionComplete>(requestsTo(kSettlePath)[0]).keep(), 0u);
    server.release();
    ASSERT_TRUE(until([&] { return requestsTo(kOptionPath).size() == 2; }));
    const std::vector<support::RecordedRequest> rolls = requestsTo(kOptionPath);
    const auto& again = bodyOf<proto::proto_updateUserEquipmentOption>(rolls[1]);
    EXPECT_EQ(again.old_kind(), 32u);
    EXPECT_EQ(again.option_number(), 2u);
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    // Two rolls were answered, so 5 - 2 = 3 scrolls are left; the drop itself costs nothing.
    EXPECT_EQ(user().getItemCount(kOptionScroll), 3u);
}

TEST_F(EquipRerollTest, ARerollLeftWaitingReopensDecidingAndANumberPastTheSlotsOpensNothing) {
    // Slots 0 and 1 are table options: number 1 is slot 2.
    support::ScriptedReply waiting;
    waiting.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_equipmentIncompleteOption(fbb, 21, 0, 31, 0.12f, 0, 1);
    });
    support::ScriptedReply pastTheSlots;
    pastTheSlots.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_equipmentIncompleteOption(fbb, 21, 0, 31, 0.12f, 0, 7);
    });
    // The two replies are served in turn: the first read gets the waiting re-roll for slot 2, the
    // second one with number 7, which lies beyond the slots.
    server.route("GET", "/v0/user/equipment/incompleteOption/123", {waiting, pastTheSlots});
    int answered = 0;
    PacketManager::Equipment::readEquipmentInCompleteOption({});
    ASSERT_TRUE(until([&] { return upgrade().isVisible() && !alertText().empty(); }));
    EXPECT_EQ(alertText(), "common_1017|common_1253");
    EXPECT_TRUE(popup().isVisible());
    EXPECT_EQ(popup().getEquip(), piece);
    EXPECT_EQ(upgrade().getPage(), EquipUpgradePopup::PAGE_OPTION);
    EXPECT_EQ(upgrade().getOptionSlot(), 2);
    EXPECT_FALSE(upgrade().getOptionRow(0)->isEnabled()) << "the first row in its selected look";
    EXPECT_TRUE(deciding());
    EXPECT_FALSE(upgrade().getCloseButton()->isVisible());
    EXPECT_EQ(textOf(upgrade().getSelectedOptionLabel()), "option31 12");
    EXPECT_TRUE(upgrade().isUpgradeEffect());
    // An open choice cannot be closed away; the popup stays until the candidate is kept or
    // dropped.
    upgrade().hidePopup();
    EXPECT_TRUE(upgrade().isVisible());

    // Settled meanwhile elsewhere: the screens close, and a number past the slots opens nothing.
    PopupManager::getInstance()->hideAlertPopup();
    // Hiding the keep button stands in for a choice settled elsewhere. With it gone, the close
    // that was refused above goes through.
    upgrade().getKeepButton()->setVisible(false);
    upgrade().hidePopup();
    popup().hidePopup();
    ASSERT_FALSE(upgrade().isVisible());
    // The second read shows nothing on screen to wait for, so the callback's count is the sign
    // that its reply was handled.
    PacketManager::Equipment::readEquipmentInCompleteOption([&](const char*) { ++answered; });
    ASSERT_TRUE(until([&] { return answered == 1; }));
    settle();
    EXPECT_FALSE(upgrade().isVisible());
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(alertText(), "");
}

TEST_F(EquipRerollTest, TheOptionListCoversTheRowsBeneathUntilItsCloseIsTapped) {
    for (const char* image : {"zub/white_pixel.png", "res/ui/common/common_btn_info.png",
                              "res/ui/common/popup/common_popup_x.png"})
        resources.writePng(image, 40, 40);
    // Two rows with the same limits: 0.05 and 0.125 are shown as percentages with two decimals,
    // which gives "5.00~12.50%" twice.
    for (const char* idx : {"31", "32"})
        loadRow("character_passive_skill", std::string(R"({"idx": )") + idx +
                                               R"(, "rare": "a", "desc": "d", "info": "i", "prob": 1,
            "min": 0.05, "max": 0.125, "mon_prob": 0, "mon_min": 0, "mon_add": 0})");
    upgrade().showOptionPopup(piece);
    tap(upgrade().getOptionInfoButton());
    ASSERT_TRUE(upgrade().getOptionInfoPanel()->isVisible());
    EXPECT_TRUE(upgrade().getDimLayer()->isVisible());
    // One line under each of the two possible options.
    int lines = 0;
    std::vector<std::string> ranges;
    // Visits the whole tree under the panel, since lines and labels may sit at different depths.
    // It is a std::function captured by reference because the lambda has to call itself by name.
    // Range labels are told from the others by their '~'.
    std::function<void(const platform::Node*)> walk = [&](const platform::Node* node) {
        for (const platform::Node* child : node->getChildren()) {
            if (child->getName() == "INFO_LINE") ++lines;
            if (const auto* label = dynamic_cast<const ZubNode::ZubLabel*>(child);
                label && label->getString().find('~') != std::string::npos)
                ranges.push_back(label->getString());
            walk(child);
        }
    };
    walk(upgrade().getOptionInfoPanel());
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(ranges, (std::vector<std::string>{"5.00~12.50%", "5.00~12.50%"}));
    // A tap on the panel, beside its list, where an option row lies beneath chooses nothing.
    const ZubNode::ZubButtonItem* row = upgrade().getOptionRow(1);
    // A point 12 units in from the row's left end, at half its height, turned into world
    // coordinates. The ASSERT below makes sure it lies to the right of the panel's left edge; with
    // another layout the touch could miss the panel and the test would check nothing.
    const platform::Vec2 rowEnd = row->convertToWorldSpace(platform::Vec2(12.0f, row->getContentSize().height / 2.0f));
    const platform::Vec2 panelCorner = upgrade().getOptionInfoPanel()->convertToWorldSpace(platform::Vec2::ZERO);
    ASSERT_GT(rowEnd.x, panelCorner.x) << "the row's end lies under the panel";
    down(rowEnd);
    up(rowEnd);
    platform::Director::getInstance()->step(0.0f);
    EXPECT_TRUE(upgrade().getOptionRow(1)->isEnabled());
    EXPECT_EQ(textOf(upgrade().getSelectedOptionLabel()), "common_1084");
    EXPECT_TRUE(upgrade().getOptionInfoPanel()->isVisible());

    const platform::Node* close = upgrade().getOptionInfoPanel()->getChildByName("INFO_CLOSE");
    tap(close);
    EXPECT_FALSE(upgrade().getOptionInfoPanel()->isVisible());
    EXPECT_FALSE(upgrade().getDimLayer()->isVisible());
    // The same row can be chosen once the panel is gone, so it was the panel that stopped the
    // earlier touch and not the row.
    tap(upgrade().getOptionRow(1));
    EXPECT_EQ(textOf(upgrade().getSelectedOptionLabel()), "option32 20");
}

TEST_F(EquipRerollTest, EveryButtonOfTheOptionPageSoundsItsTap) {
    for (const char* image : {"res/ui/common/common_btn_info.png", "res/ui/common/popup/common_popup_x.png"})
        resources.writePng(image, 40, 40);
    user().setItem(kOptionScroll, 5);
    upgrade().showOptionPopup(piece);
    answerOption(0, 31, 0.12f, 2);
    // Unloading the sound first clears the trace of earlier taps, so only the tap made here can
    // count. The alert is hidden unanswered afterwards, which leaves the choice open for the next
    // button and sends no request.
    const auto sounds = [](const platform::Node* button) {
        SoundManager::SoundUnload("sound/ui/ui_button.mp3");
        tap(button);
        const bool played = soundRequested("sound/ui/ui_button.mp3");
        PopupManager::getInstance()->hideAlertPopup();
        return played;
    };
    EXPECT_TRUE(sounds(upgrade().getOptionInfoButton())) << "information";
    // Relies on the line before, whose tap opened the panel that holds this button.
    EXPECT_TRUE(sounds(upgrade().getOptionInfoPanel()->getChildByName("INFO_CLOSE"))) << "information close";
    EXPECT_TRUE(sounds(upgrade().getOptionChangeButton())) << "option change with nothing chosen";
    settle();
    rollRowTwo();
    ASSERT_TRUE(deciding());
    EXPECT_TRUE(sounds(upgrade().getKeepButton())) << "keep";
    EXPECT_TRUE(sounds(upgrade().getCancelButton())) << "cancel";
    EXPECT_TRUE(sounds(upgrade().getRetryButton())) << "retry";
    EXPECT_TRUE(requestsTo(kSettlePath).empty()) << "no alert was confirmed";
}

TEST_F(EquipRerollTest, ARowGreysAndTheInformationButtonShrinksWhilePressed) {
    resources.writePng("res/ui/common/common_btn_info.png", 40, 40);
    upgrade().showOptionPopup(piece);
    ZubNode::ZubButtonItem* row = upgrade().getOptionRow(0);
    const platform::Vec2 rowAt = row->convertToWorldSpace(
        platform::Vec2(row->getContentSize().width / 2.0f, row->getContentSize().height / 2.0f));
    down(rowAt);
    pass(0.2f);
    // The grey belongs to the press only. On release the row becomes the chosen one, which is
    // marked by being disabled while its colour returns to white.
    EXPECT_EQ(row->getColor(), platform::Color3B::GRAY);
    up(rowAt);
    pass(0.2f);
    EXPECT_EQ(row->getColor(), platform::Color3B::WHITE) << "the selected look keeps its colour";
    EXPECT_FALSE(row->isEnabled());

    ZubNode::ZubSpriteButton* info = upgrade().getOptionInfoButton();
    // The middle is worked out at rest, before the press changes the button's scale.
    const platform::Vec2 infoAt = info->convertToWorldSpace(
        platform::Vec2(info->getContentSize().width / 2.0f, info->getContentSize().height / 2.0f));
    down(infoAt);
    pass(0.2f);
    EXPECT_FLOAT_EQ(info->getScale(), 0.9f);
    up(infoAt);
    pass(0.2f);
    EXPECT_FLOAT_EQ(info->getScale(), 1.0f);
}

TEST_F(EquipRerollTest, TheRetryNeedsScrollsAndGoldAfterTheRollAndARefusedRetryKeepsTheDecision) {
    // The grade asks 1 scroll per roll and 1000 gold.
    const struct {
        const char* what;
        std::uint32_t scrolls;
        long long gold;
        bool retry;
    } cases[] = {{"a scroll left and the gold", 2, 1000, true},
                 {"a scroll left, gold short by one", 2, 999, false},
                 {"the last scroll spent", 1, 5000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user().setItem(kOptionScroll, c.scrolls);
        user().setGoods(1, c.gold);
        upgrade().showOptionPopup(piece);
        // On in all three cases, the one with 999 gold included, so the gold is weighed for the
        // retry and not for this button.
        EXPECT_TRUE(upgrade().getOptionChangeButton()->isEnabled());
        answerOption(0, 31, 0.12f, 2);
        rollRowTwo();
        ASSERT_TRUE(deciding());
        EXPECT_EQ(upgrade().getRetryButton()->isEnabled(), c.retry);
        EXPECT_EQ(user().getItemCount(kOptionScroll), c.scrolls - 1);
        // Dropping the candidate ends the choice, so the next case starts from a popup that
        // accepts a new roll.
        answerSettle(32, 0.2f, 2);
        tap(upgrade().getCancelButton());
        pressAlertYes();
        ASSERT_TRUE(until([&] { return !deciding(); }));
        settle();
    }

    user().setItem(kOptionScroll, 5);
    upgrade().showOptionPopup(piece);
    answerOption(0, 31, 0.12f, 2);
    rollRowTwo();
    ASSERT_TRUE(deciding());
    answerSettle(32, 0.2f, 2);
    // Set after the first roll has been answered, so only the roll made by the retry is refused.
    // The drop before it succeeds.
    answerOption(20, 0, 0.0f, 0);
    // The cases above have already sent rolls to the same path, so the check compares with this
    // count and not with a fixed number.
    const std::size_t rolled = requestsTo(kOptionPath).size();
    tap(upgrade().getRetryButton());
    pressAlertYes();
    ASSERT_TRUE(until([&] { return toastText() == "common_1475"; }));
    settle();
    EXPECT_EQ(requestsTo(kOptionPath).size(), rolled + 1);
    EXPECT_TRUE(deciding()) << "the keep, cancel and retry buttons stay";
    EXPECT_FALSE(upgrade().isEffectPlaying());
    EXPECT_EQ(user().getItemCount(kOptionScroll), 4u) << "only the first roll spent a scroll";
}

TEST_F(EquipRerollTest, AKeptOptionReachesThePieceEvenWhenThePageMovedOnBeforeTheReply) {
    user().setItem(kOptionScroll, 3);
    upgrade().showOptionPopup(piece);
    answerOption(0, 31, 0.12f, 2);
    rollRowTwo();
    ASSERT_TRUE(deciding());
    answerSettle(31, 0.15f, 2, true);
    tap(upgrade().getKeepButton());
    pressAlertYes();
    ASSERT_TRUE(until([&] { return requestsTo(kSettlePath).size() == 1; }));
    // The page changes while the settle reply is still held, so the reply finds the popup on
    // another page.
    upgrade().showReinforcePopup(piece);
    server.release();
    // Nothing on the page announces the reply, so the end of the loading popup serves as the sign
    // that it came in.
    ASSERT_TRUE(until([&] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    settle();
    EXPECT_EQ(piece->getOptionKind(3), 31);
    EXPECT_FLOAT_EQ(piece->getOptionSlotValue(3), 0.15f);
    EXPECT_EQ(piece->getOptionMark(3), 2);
    EXPECT_EQ(upgrade().getPage(), EquipUpgradePopup::PAGE_REINFORCE) << "the reply touches no screen";
}

TEST_F(EquipRerollTest, ACandidateRolledAfterThePageClosedStillSpendsItsScrolls) {
    user().setItem(kOptionScroll, 3);
    upgrade().showOptionPopup(piece);
    answerOption(0, 31, 0.12f, 2, true);
    tap(upgrade().getOptionRow(1));
    tap(upgrade().getOptionChangeButton());
    ASSERT_TRUE(until([&] { return requestsTo(kOptionPath).size() == 1; }));
    // Closing is allowed here: the request is still waiting and no effect plays yet, unlike during
    // the roll or while the choice is open.
    upgrade().hidePopup();
    ASSERT_FALSE(upgrade().isVisible());
    server.release();
    ASSERT_TRUE(until([&] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    settle();
    // 3 - 1 = 2: the roll was made on the server, so its cost is booked even though no page is
    // left to show the candidate.
    EXPECT_EQ(user().getItemCount(kOptionScroll), 2u);
    EXPECT_FALSE(upgrade().isEffectPlaying());
    EXPECT_EQ(piece->getOptionKind(3), 32) << "the candidate waits on the server";
}

// Piece 31 is a grade-6 weapon at reinforce level 5 and rare level 4; grade 6 has no fifth rare
// level, and grade 7 is a transcendence of it.
class EquipMenuTest : public EquipUpgradeTest {
protected:
    void SetUp() override {
        EquipUpgradeTest::SetUp();
        addRecord(1002, 1, 2, 6);
        menuPiece = own(1002, 31, 6);
        menuPiece->setReinforceLevel(5);
        menuPiece->setRareLevel(4);
        // A recipe whose result is index 1002 at grade 7 is what turns on the transcendence row
        // for a grade-6 piece of that index. It is handed to the table's list and not deleted
        // here.
        auto* recipe = new InfoMaking();
        recipe->setResultIdx(1002);
        recipe->setGrade(7);
        tables().makingEquipUpgradeList.adopt(recipe);
    }
    static EquipTransformListPopup* openMenu(InfoEquip* shown) {
        EquipTransformListPopup* menu = EquipTransformListPopup::create(shown);
        GameSceneUI::getInstance()->addPopup(menu, true);
        return menu;
    }
    // Null once the menu has closed. A press on a row closes it, so after a tap the old menu
    // pointer must not be used again.
    static EquipTransformListPopup* findMenu() {
        return dynamic_cast<EquipTransformListPopup*>(
            GameSceneUI::getInstance()->getPopup(EquipTransformListPopup::kName));
    }
    // The rows in order are reinforce, transfer, rare, option re-roll, decomposition and
    // transcendence; the expected lists in the tests below are read in that order.
    static std::vector<bool> enabledRows(const EquipTransformListPopup* menu) {
        std::vector<bool> rows;
        for (int row = 0; row < EquipTransformListPopup::kRows; ++row) rows.push_back(menu->getRowButton(row)->isEnabled());
        return rows;
    }
    // The alarm mark the menu adds to a row's button.
    static bool alarmShown(const TextButton* button) { return button->icon2 != nullptr && button->icon2->isVisible(); }

    InfoEquip* menuPiece = nullptr;
};

TEST_F(EquipMenuTest, TheRowsFollowThePieceAndAreReadAgainWhenTheUpgradePopupCloses) {
    EquipTransformListPopup* menu = openMenu(menuPiece);
    ASSERT_EQ(findMenu(), menu);
    // Transfer is on at level 5, rare is off because level 4 is the end for grade 6, and the
    // re-roll is off because the piece has no added option.
    EXPECT_EQ(enabledRows(menu), (std::vector<bool>{true, true, false, false, true, true}));
    EXPECT_EQ(textOf(menu->getRowDescription(2)), "common_3264");
    // The grade-7 recipe asks for no materials, so transcendence can be done now.
    EXPECT_TRUE(alarmShown(menu->getRowButton(5)));

    // The upgrade popup's close re-reads the piece: at level 4 no transfer.
    popup().showPopup(menuPiece, nullptr, EquipPopup::VIEW_FULL, 0);
    upgrade().showReinforcePopup(menuPiece);
    // Changed behind the menu's back: the menu still shows the rows for level 5 until the popup's
    // close makes it read the piece again.
    menuPiece->setReinforceLevel(4);
    tap(upgrade().getCloseButton());
    EXPECT_FALSE(upgrade().isVisible());
    EXPECT_EQ(enabledRows(menu), (std::vector<bool>{true, false, false, false, true, true}));
    // So does the transcendence popup's, opened by the grade row on the piece.
    tap(menu->getRowButton(5));
    auto* transcendence = hudPopupOf<EquipmentTranscendencePopup>();
    ASSERT_NE(transcendence, nullptr);
    EXPECT_TRUE(transcendence->isVisible());
    // The popup works on its own copy of the piece.
    ASSERT_NE(transcendence->getMainEquip(), nullptr);
    EXPECT_EQ(transcendence->getMainEquip()->getUniqueId(), menuPiece->getUniqueId());
    ASSERT_EQ(findMenu(), nullptr) << "every press closes the menu";
    // Opened while the level is 4, with the transcendence popup still showing. The level goes back
    // to 5 only afterwards, so the transfer row can turn on only if hiding that popup refreshes
    // the menu.
    menu = openMenu(menuPiece);
    menuPiece->setReinforceLevel(5);
    transcendence->hidePopup();
    EXPECT_EQ(enabledRows(menu), (std::vector<bool>{true, true, false, false, true, true}));

    // A relic: only decomposition and transcendence can be on.
    InfoEquip* relic = own(1002, 32, 8);
    relic->setMainType(5);
    menu->hidePopup();
    ASSERT_EQ(findMenu(), nullptr);
    menu = openMenu(relic);
    EXPECT_EQ(enabledRows(menu), (std::vector<bool>{false, false, false, false, true, false}));
    menu->hidePopup();
}

// The alerts have a fixed order of precedence: locked comes before worn, and worn before stored.
// The cases that set several states at once hold that order in place, as a locked, worn and stored
// piece must give the alert for the lock.
TEST_F(EquipMenuTest, TransferAndDecompositionOpenOnlyForAFreePieceAndEveryPressClosesTheMenu) {
    const struct {
        const char* what;
        int row;
        bool locked;
        int wearer;
        bool stored;
        const char* alert;
        const char* opened;
    } cases[] = {
        {"transfer of a locked piece", 1, true, 0, false, "common_994|common_1238", nullptr},
        {"decomposition of a locked, worn, stored piece", 4, true, 101, true, "common_994|common_1239", nullptr},
        {"transfer of a worn, stored piece", 1, false, 101, true, "common_994|common_1296", nullptr},
        {"decomposition of a worn piece", 4, false, 101, false, "common_994|common_1297", nullptr},
        {"transfer of a stored piece", 1, false, 0, true, "common_994|common_1446", nullptr},
        {"decomposition of a stored piece", 4, false, 0, true, "common_994|common_1447", nullptr},
        {"transfer of a free piece", 1, false, 0, false, "", "EquipTransferPopup"},
        {"decomposition of a free piece", 4, false, 0, false, "", "EquipDecompositionPopup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menuPiece->setLock(c.locked);
        menuPiece->setWearer(c.wearer);
        menuPiece->setStorage(c.stored);
        EquipTransformListPopup* menu = openMenu(menuPiece);
        EXPECT_TRUE(soundsButton([&] { tap(menu->getRowButton(c.row)); }));
        EXPECT_EQ(alertText(), c.alert);
        // The menu closes whether the press was refused with an alert or opened a popup.
        EXPECT_EQ(findMenu(), nullptr);
        if (c.opened) {
            PopupBase* opened = GameSceneUI::getInstance()->getPopup(c.opened);
            ASSERT_NE(opened, nullptr);
            EXPECT_TRUE(opened->isVisible());
            opened->hidePopup();
        }
        // Clears the alert so that the empty text expected for a free piece is not spoiled by the
        // case before.
        PopupManager::getInstance()->hideAlertPopup();
        settle();
    }
}

// Grades 6 to 10 decompose; rare level 4 is the end below grade 13 unless the grade has a fifth
// level, and the description then says so; an added option allows the re-roll.
TEST_F(EquipMenuTest, TheRowsFollowTheGradeTheRareLevelAndTheOptions) {
    const struct {
        int grade;
        int rareLevel;
        bool option;
        std::vector<bool> rows;
        const char* rareDescription;
    } cases[] = {
        {5, 0, false, {false, false, true, false, false, false}, "common_565"},
        {6, 0, true, {true, true, true, true, true, true}, "common_565"},
        {10, 0, false, {true, true, true, false, true, false}, "common_565"},
        {11, 0, false, {true, true, true, false, false, false}, "common_565"},
        {12, 4, false, {true, true, false, false, false, false}, "common_3264"},
        {13, 4, false, {true, true, false, false, false, false}, "common_565"},
    };
    // Each case gets a piece with an id of its own, clear of 21 and 31, so no case changes a piece
    // that another one used.
    std::uint32_t uniqueId = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade) + ", rare level " + std::to_string(c.rareLevel));
        InfoEquip* shown = own(1002, uniqueId++, c.grade);
        shown->setReinforceLevel(5);
        shown->setRareLevel(c.rareLevel);
        if (c.option) shown->setOption(0, 1, 3, 10.0f);
        EquipTransformListPopup* menu = openMenu(shown);
        EXPECT_EQ(enabledRows(menu), c.rows);
        EXPECT_EQ(textOf(menu->getRowDescription(2)), c.rareDescription);
        menu->hidePopup();
    }
}

TEST_F(EquipMenuTest, TheUpgradeRowsOpenTheirPageOnTheDetailPopupsPiece) {
    const struct {
        int row;
        EquipUpgradePopup::PAGE page;
    } cases[] = {{0, EquipUpgradePopup::PAGE_REINFORCE},
                 {2, EquipUpgradePopup::PAGE_RARE},
                 {3, EquipUpgradePopup::PAGE_OPTION}};
    // Slot 0 held no added option before; with mark 1 it does, and without it the re-roll row
    // would be off and the last case could not open its page.
    piece->setOption(0, 1, 3, 10.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        // The upgrade popup works on the detail popup's piece, so the detail has to be shown
        // before the menu's row is tapped.
        popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        EquipTransformListPopup* menu = openMenu(piece);
        tap(menu->getRowButton(c.row));
        EXPECT_EQ(findMenu(), nullptr);
        ASSERT_TRUE(upgrade().isVisible());
        EXPECT_EQ(upgrade().getPage(), c.page);
        EXPECT_EQ(upgrade().getEquip(), piece);
        upgrade().hidePopup();
        popup().hidePopup();
    }
}

TEST_F(EquipMenuTest, TheCloseButtonSoundsAndClosesTheMenu) {
    EquipTransformListPopup* menu = openMenu(menuPiece);
    ASSERT_EQ(findMenu(), menu);
    EXPECT_TRUE(soundsButton([&] { tap(menu->getCloseButton()); }));
    EXPECT_EQ(findMenu(), nullptr);
}

// The alarms tell what can be done now: reinforce while the piece is below level 7 and the player
// holds its items and gold, rare while the scrolls are held. The detail popup's operations dot
// follows the same rule.
TEST_F(EquipMenuTest, TheAlarmsShowWhatThePlayerCanDoToThePieceNow) {
    const long long goldBefore = user().getGoods(1);
    // The limits are tested from both sides: 3 items and 1000 gold are enough while 2 items or 999
    // gold are not, level 6 still qualifies and level 7 does not, and 2 scrolls raise the rare
    // alarm where 1 does not.
    const struct {
        int level;
        std::uint32_t items;
        std::uint32_t gold;
        std::uint32_t scrolls;
        bool reinforceAlarm;
        bool rareAlarm;
    } cases[] = {
        {3, 3, 1000, 0, true, false}, {6, 3, 1000, 0, true, false}, {7, 3, 1000, 0, false, false},
        {3, 2, 1000, 0, false, false}, {3, 3, 999, 0, false, false}, {7, 0, 0, 2, false, true},
        {7, 0, 0, 1, false, false},
    };
    // A wearer the player state does not know still lets the dot be drawn.
    piece->setWearer(555);
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.items) + " items, " +
                     std::to_string(c.gold) + " gold, " + std::to_string(c.scrolls) + " scrolls");
        piece->setReinforceLevel(c.level);
        user().setItem(kReinforceItem, c.items);
        user().setGoods(1, c.gold);
        user().setItem(kRareScroll, c.scrolls);
        EquipTransformListPopup* menu = openMenu(piece);
        EXPECT_EQ(alarmShown(menu->getRowButton(0)), c.reinforceAlarm);
        EXPECT_EQ(alarmShown(menu->getRowButton(2)), c.rareAlarm);
        for (int row : {1, 3, 4, 5}) EXPECT_FALSE(alarmShown(menu->getRowButton(row))) << row;
        menu->hidePopup();
        popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        // One dot stands for both alarms, so it shows if either of them would.
        EXPECT_EQ(popup().getOperationDot()->isVisible(), c.reinforceAlarm || c.rareAlarm);
        popup().hidePopup();
    }
    piece->setWearer(0);
    user().setGoods(1, goldBefore);
}

}  // namespace equip_test
