/*
 * Drives the popup that moves a reinforce level from one piece to another by tapping its real
 * buttons, answering its request with a scripted reply and stepping time by hand. A test opens the
 * popup for the source, picks a target from the list the slot opens, confirms the price alert, and
 * then reads the outcome from the pieces, the panels, the HUD and the result overlay. Pieces, gems
 * and settings live in state shared by the whole process, so the fixture sets them before each
 * test and clears what it changed afterwards. The order matters: a target has to be picked and a
 * reply registered before a transfer is confirmed.
 */
#include "features/equipment/equip_transfer_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "features/equipment/equip_list_popup.h"
#include "features/equipment/equip_popup_fixture.h"
#include "item_generated.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"

namespace equip_test {
namespace {

namespace transfer_proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kTransferPath = "/v0/user/equipment/transferReinforceLevel";

// Source S (id 1) and target T (id 2) are grade-7 pieces of one record of main type 2 with main
// value 100 at rare level 0, at reinforce levels 9 and 3; T2 (id 3) is a third one at level 1.
// Settings 69 = 0.5 and 68 = 0.1 make the main value 150 × (1 + 0.1 × level). The level-9
// reinforce record prices grade 7 at 300 gems. "equiptransfer" plays for 2 s.
class EquipTransferTest : public EquipPopupTest {
protected:
    void SetUp() override {
        EquipPopupTest::SetUp();
        // Each key is its own text, so a label can be compared with the key it was built from. The
        // two with %d also show the number put into them, which is how the price appears as
        // "common_118 300".
        Language::TextTable texts;
        for (const char* key : {"common_331", "common_1278", "common_1280", "common_323", "common_1507", "common_329",
                                "common_1251", "common_100", "common_326", "common_994", "common_320", "common_764",
                                "common_1009", "common_1259", "common_874", "common_1281", "common_1282",
                                "common_1381", "common_1286", "common_1703", "common_1245"})
            texts[key] = key;
        texts["common_118"] = "common_118 %d";
        texts["common_150"] = "common_150 %d";
        Language::SetTextTable(0, texts);
        resources.writePng("res/ui/common/common_text_bg_12.png", 260, 60);
        resources.writePng("zub/white_pixel.png", 2, 2);
        resources.writePng("res/ui/common/popup/common_popup_bottom_1.png", 704, 126);
        // The success test depends on these numbers. The text bone's scale of 2 is what it reads
        // back from the level label, and the 2 s length puts its first look, after 1 s, in the
        // middle of the animation and its second, after 2.1 s, just beyond the end.
        resources.write("res/ui/effect/spine_reinforce.json", R"({
            "bones": [{"name": "root"}, {"name": "text", "position": [10, 20], "scale": [2, 2]}],
            "animations": [
              {"name": "equiptransfer_arrow", "duration": 1},
              {"name": "equiptransfer", "duration": 2,
               "events": [{"name": "sound", "time": 0.5, "string": "transfer.mp3"}]}]})");
        resources.write("res/ui/effect/spine_reinforce.atlas", "");
        // With a base of 100 the main value is 100 × 1.5 = 150 at level 0, 150 × 1.3 = 195 at
        // level 3 and 150 × 1.9 = 285 at level 9. The expected rows in the tests come from this
        // sum.
        GameManager::SetSettingValue(E_SETTING::EQUIPMENT_GRADE_INCREMENT7, 0.5f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_REINFORCE_INCREMENT, 0.1f);
        // Grade 7 costs 300 at level 9 and 70 at every other level, so a price taken from the
        // target's level 3 instead of the source's 9 would show up as 70.
        for (int level = 0; level <= 10; ++level) {
            std::string row = R"({"r_level": )" + std::to_string(level) + R"(, "r_item": 2001, "r_per": 1, "p_per": 0)";
            for (int grade = 6; grade <= 15; ++grade)
                row += ", \"grade" + std::to_string(grade) + "_r_cost\": " +
                       std::to_string(level == 9 && grade == 7 ? 300 : 10 * grade);
            loadRow("equipment_reinforce", row + "}");
        }
        // The 6 is the value type that mainValueName() looks up again to find the main value's row
        // in a panel.
        addRecord(1701, 2, 6, 7);
        source = own(1701, 1, 7);
        source->setReinforceLevel(9);
        target = own(1701, 2, 7);
        target->setReinforceLevel(3);
        // Exactly the price, so a successful transfer leaves 0.
        user().setGoods(2, 300);
    }
    // Settings and gems outlive the fixture object. Left as they are, they would change the stats
    // and prices that later tests compute.
    void TearDown() override {
        GameManager::SetSettingValue(E_SETTING::EQUIPMENT_GRADE_INCREMENT7, 0.0f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_REINFORCE_INCREMENT, 0.0f);
        user().setGoods(2, 0);
        EquipPopupTest::TearDown();
    }

    // The HUD holds the popup once it is added. Tests therefore learn that it has closed by asking
    // the HUD for its name, not by reading this pointer.
    static EquipTransferPopup* open(InfoEquip* piece) {
        EquipTransferPopup* popup = EquipTransferPopup::create(piece);
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // Null when no list is open, which the tests also use to see that confirming closed it.
    static EquipListPopup* targetList() {
        return dynamic_cast<EquipListPopup*>(GameSceneUI::getInstance()->getPopup(EquipListPopup::kName));
    }
    // Picks the piece from the target list the slot opens.
    static void pick(EquipTransferPopup* popup, std::uint32_t id) {
        // The cell is found by the piece's unique id, not its position, and a cell that is already
        // ticked is left alone. An index with no shown cell is skipped. A failed ASSERT here
        // returns only from this helper, so callers check getTarget() themselves where it matters.
        tap(popup->getSlotWidget());
        EquipListPopup* list = targetList();
        ASSERT_NE(list, nullptr);
        for (std::size_t index = 0; index < list->getListed().size(); ++index) {
            CellItem* cell = list->shownCell(index);
            if (cell && cell->getInfoEquip()->getUniqueId() == id && !cell->getSelect()) tap(cell->getButton());
        }
        tap(list->getConfirmButton());
    }
    // "before → after" of the panel's row of that name.
    static std::string rowOf(const platform::Node* panel, const std::string& name) {
        const platform::Node* row = panel ? panel->getChildByName("[" + name + "]") : nullptr;
        if (!row) return "<none>";
        return textOf(row->getChildByName<ZubNode::ZubLabel>("BEFORE")) + " → " +
               textOf(row->getChildByName<ZubNode::ZubLabel>("AFTER"));
    }
    // "before → after" of every row of the panel, in the order they were added.
    static std::vector<std::string> rowsOf(const platform::Node* panel) {
        std::vector<std::string> rows;
        if (!panel) return rows;
        for (const platform::Node* row : panel->getChildren()) {
            // Only value rows have a BEFORE label; the title and other children of the panel are
            // passed over.
            const auto* before = row->getChildByName<ZubNode::ZubLabel>("BEFORE");
            if (before) rows.push_back(textOf(before) + " → " + textOf(row->getChildByName<ZubNode::ZubLabel>("AFTER")));
        }
        return rows;
    }
    // Title and content joined by a bar, or an empty string when no alert is up, so one comparison
    // checks both the presence and the wording.
    static std::string alertText() {
        PopupManager* popups = PopupManager::getInstance();
        if (!popups->isAlertPopup()) return "";
        return textOf(popups->getAlertTitleLable()) + "|" + textOf(popups->getAlertContentLable());
    }
    // Only the result is filled in: the tests use 127 for a success and 5 for a refusal. The reply
    // carries no levels or gems, so the changes seen after a success are worked out on the client.
    void answerTransfer(int result) {
        answer(kTransferPath, [=](flatbuffers::FlatBufferBuilder& fbb) {
            transfer_proto::proto_transferReinforceLevelReplyBuilder reply(fbb);
            reply.add_result(result);
            return reply.Finish();
        });
    }
    // Confirms the transfer and waits for the reply.
    void transfer(EquipTransferPopup* popup) {
        // Counting first keeps a request from an earlier transfer from ending the wait. The
        // request alone is not enough either: the loading popup must be gone before the reply's
        // effects are checked.
        const std::size_t before = requestsTo(kTransferPath).size();
        tap(popup->getPriceButton());
        ZubNode::ZubButtonItem* yes = PopupManager::getInstance()->getAlertButtonYes();
        ASSERT_NE(yes, nullptr);
        tap(yes);
        ASSERT_TRUE(until([&] {
            return requestsTo(kTransferPath).size() > before && !PopupManager::getInstance()->isLoadingPopup();
        }));
        // Runs one frame without letting time pass, so the seconds the tests pass afterwards are
        // counted from the start of the animation.
        platform::Director::getInstance()->step(0.0f);
    }
    static UpgradeEffect* overlay() { return GameSceneUI::getInstance()->getUpgradeEffect(); }
    static std::string mainValueName() { return GameManager::GetEquipValueName(6); }

    // Plain pointers to pieces the player state holds. They must not be read once the piece has
    // been taken out of it.
    InfoEquip* source = nullptr;
    InfoEquip* target = nullptr;
};

TEST_F(EquipTransferTest, ThePanelsCompareBothPiecesAndASecondPickRebuildsOnlyTheTarget) {
    EquipTransferPopup* popup = open(source);
    ASSERT_NE(popup->getPriceButton()->label2, nullptr);
    EXPECT_EQ(popup->getPriceButton()->label2->getString(), "300");
    // Kept to compare after the second pick: the same pointer then shows that the source's panel
    // was not rebuilt.
    const platform::Node* sourcePanel = popup->getSourcePanel();
    EXPECT_EQ(rowOf(sourcePanel, "common_326"), "9 → 0");
    EXPECT_EQ(rowOf(sourcePanel, mainValueName()), "285 → 150");
    EXPECT_EQ(textOf(popup->getTargetPanel()->getChildByName<ZubNode::ZubLabel>("TITLE")), "common_1251");
    // The warning under the panels and the note over them keep their lines at 0.7 of a line.
    for (const char* note : {"common_1280", "common_323"}) {
        SCOPED_TRACE(note);
        const ZubNode::ZubLabel* label = nullptr;
        for (platform::Node* child : popup->getPanel()->getChildren()) {
            auto* text = dynamic_cast<ZubNode::ZubLabel*>(child);
            if (text && text->getString() == note) label = text;
        }
        ASSERT_NE(label, nullptr);
        // That is a line spacing of minus 0.3 of the line height.
        EXPECT_FLOAT_EQ(label->getLineHeight() + label->getLineSpacing(), 0.7f * label->getLineHeight());
    }
    // The target's cell and the empty slot's frame take turns: the cell is hidden until a pick,
    // and the frame is hidden after it.
    EXPECT_FALSE(popup->getTargetCell()->isVisible());

    pick(popup, 2);
    EXPECT_EQ(targetList(), nullptr);
    EXPECT_EQ(popup->getTarget(), target);
    EXPECT_TRUE(popup->getTargetCell()->isVisible());
    EXPECT_FALSE(popup->getSlotFrame()->isVisible());
    EXPECT_EQ(rowOf(popup->getTargetPanel(), "common_326"), "3 → 9");
    EXPECT_EQ(rowOf(popup->getTargetPanel(), mainValueName()), "195 → 285");

    InfoEquip* lower = own(1701, 3, 7);
    lower->setReinforceLevel(1);
    // Reopening the slot must show the current target as the one ticked piece. The list is then
    // closed without confirming, and pick() opens it afresh for the other piece.
    tap(popup->getSlotWidget());
    EquipListPopup* list = targetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->requiredCount, 1);
    ASSERT_EQ(list->getTicked().size(), 1u);
    EXPECT_EQ(list->getTicked().front(), target);
    list->hidePopup();
    pick(popup, 3);
    EXPECT_EQ(popup->getTarget(), lower);
    EXPECT_EQ(popup->getSourcePanel(), sourcePanel);
    EXPECT_EQ(rowOf(popup->getTargetPanel(), "common_326"), "1 → 9");
    popup->hidePopup();
}

// Stats 1, 3 and 4 at 20 each, none of stat 2: a row per present stat, values on the first four rows.
TEST_F(EquipTransferTest, EachPresentStatHasARowAndRowsPastTheFourthShowNoValues) {
    // Each stat grows like the main value: 20 × 1.5 = 30 at level 0, 30 × 1.3 = 39 at level 3 and
    // 30 × 1.9 = 57 at level 9. Level, main value and two stats fill the four rows with values, so
    // the last stat gets dashes.
    InfoEquip* record = addRecord(1703, 2, 6, 7, 100.0f, 20.0f, 0.0f);
    record->setPureStatData(3, 20.0f);
    record->setPureStatData(4, 20.0f);
    InfoEquip* statSource = own(1703, 11, 7);
    statSource->setReinforceLevel(9);
    own(1703, 12, 7)->setReinforceLevel(3);
    EquipTransferPopup* popup = open(statSource);
    pick(popup, 12);
    ASSERT_EQ(popup->getTarget()->getUniqueId(), 12u);
    // Level, main value, stats 1, 3 and 4, top down.
    EXPECT_EQ(rowsOf(popup->getSourcePanel()),
              (std::vector<std::string>{"9 → 0", "285 → 150", "57 → 30", "57 → 30", "- → -"}));
    EXPECT_EQ(rowsOf(popup->getTargetPanel()),
              (std::vector<std::string>{"3 → 9", "195 → 285", "39 → 57", "39 → 57", "- → -"}));
    popup->hidePopup();
}

TEST_F(EquipTransferTest, TheSlotOffersOnlyLowerPiecesOfTheSourcesGradeAndMainType) {
    addRecord(1702, 3, 6, 7);
    // The level must be strictly below the source's 9, so 9 is left out and 8 is offered. Together
    // with the fixture's own target at level 3, that leaves ids 2 and 6.
    const struct {
        int index;
        std::uint32_t id;
        int grade;
        int level;
    } others[] = {
        {1701, 3, 7, 9},  // the source's level
        {1701, 4, 8, 1},  // another grade
        {1702, 5, 7, 1},  // another main type
        {1701, 6, 7, 8},  // one below the source
    };
    for (const auto& other : others) own(other.index, other.id, other.grade)->setReinforceLevel(other.level);
    EquipTransferPopup* popup = open(source);
    tap(popup->getSlotWidget());
    EquipListPopup* list = targetList();
    ASSERT_NE(list, nullptr);
    std::vector<std::uint32_t> offered;
    for (const InfoEquip* piece : list->getListed()) offered.push_back(piece->getUniqueId());
    // Sorted because this test is about which pieces are offered, not their order in the list.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::uint32_t>{2, 6}));
    list->hidePopup();
    popup->hidePopup();
}

TEST_F(EquipTransferTest, ThePressChecksTheTargetAndTheGemsBeforeItAsks) {
    EquipTransferPopup* popup = open(source);
    const struct {
        const char* what;
        bool withTarget;
        std::uint32_t gems;
        const char* alert;
    } cases[] = {
        {"no target", false, 300, "common_994|common_320"},
        {"one gem short", true, 299, "common_994|common_764"},
        {"exactly the price", true, 300, "common_994|common_118 300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The target stays picked for the following rows, so the row without one has to come
        // first. That row already has enough gems, which leaves the missing target as the only
        // thing to complain about.
        if (c.withTarget && !popup->getTarget()) pick(popup, 2);
        user().setGoods(2, c.gems);
        tap(popup->getPriceButton());
        EXPECT_EQ(alertText(), c.alert);
        // Closed so that the next row reads its own alert.
        PopupManager::getInstance()->hideAlertPopup();
    }
    // The last row left 300 gems and a picked target, so this transfer gets as far as the server
    // and is turned down there.
    answerTransfer(5);
    transfer(popup);
    const std::vector<support::RecordedRequest> sent = requestsTo(kTransferPath);
    ASSERT_EQ(sent.size(), 1u);
    const auto& body = bodyOf<transfer_proto::proto_transferReinforceLevel>(sent[0]);
    EXPECT_EQ(body.source_id(), 1u);
    EXPECT_EQ(body.target_id(), 2u);

    // A refusal changes nothing and keeps the target.
    EXPECT_EQ(alertText(), "common_994|common_1009");
    EXPECT_EQ(user().getGoods(2), 300u);
    EXPECT_EQ(source->getReinforceLevel(), 9);
    EXPECT_EQ(target->getReinforceLevel(), 3);
    EXPECT_EQ(popup->getTarget(), target);
    PopupManager::getInstance()->hideAlertPopup();
    popup->hidePopup();
}

TEST_F(EquipTransferTest, ASuccessMovesTheLevelsPlaysAndEndsOnTheResultOverlay) {
    EquipTransferPopup* popup = open(source);
    pick(popup, 2);
    answerTransfer(127);
    GameSceneUI* hud = GameSceneUI::getInstance();
    const int topDraws = hud->getTopInfoDraws();
    // Counts the inventory list's redraws for this test only.
    struct InventoryDraws {
        // The callbacks are copied before the constructor replaces one, and the destructor puts
        // them back even when a failed ASSERT leaves the test early. The lambda holds this
        // object's address, so the counter must stay in place while it is installed.
        MessageScreens kept = PacketManager::screens();
        int count = 0;
        InventoryDraws() { PacketManager::screens().drawInventoryList = [this] { ++count; }; }
        ~InventoryDraws() { PacketManager::screens() = kept; }
    } inventory;
    transfer(popup);

    EXPECT_EQ(user().getGoods(2), 0u);
    EXPECT_EQ(textOf(popup->getLevelLabel()), "+9");
    EXPECT_TRUE(popup->getLevelLabel()->isVisible());
    ASSERT_NE(popup->getSkeleton()->getCurrent(1), nullptr);
    EXPECT_EQ(popup->getSkeleton()->getCurrent(1)->getAnimationName(), "equiptransfer");
    // The levels have moved as soon as the reply is handled, while the animation is still at its
    // start.
    EXPECT_EQ(source->getReinforceLevel(), 0);
    EXPECT_EQ(target->getReinforceLevel(), 9);
    // The layer's tag holds the reply's result during the effect and kIdleTag while the popup
    // waits for a choice.
    EXPECT_EQ(popup->getEffectLayer()->getTag(), 127);

    // Cancel sounds its tap but waits for the animation.
    SoundManager::SoundUnload("sound/ui/ui_button.mp3");
    tap(popup->getCancelButton());
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_TRUE(popup->isVisible());
    pass(1.0f);
    EXPECT_FLOAT_EQ(popup->getLevelLabel()->getScaleX(), 2.0f);

    // At 2.1 s the animation is over and its layer hidden, but the popup is still registered and
    // the inventory not yet redrawn. Both follow within the next 0.25 s.
    pass(1.1f);
    EXPECT_FALSE(popup->getEffectLayer()->isVisible());
    EXPECT_EQ(hud->getPopup(EquipTransferPopup::kName), popup);
    EXPECT_EQ(inventory.count, 0);
    pass(0.25f);
    EXPECT_EQ(hud->getPopup(EquipTransferPopup::kName), nullptr);
    EXPECT_GT(hud->getTopInfoDraws(), topDraws);
    EXPECT_EQ(inventory.count, 1);
    // The result overlay is what the player ends on; neither the equipment page nor the transform
    // list comes up with it.
    EXPECT_FALSE(EquipPopup::shared()->isVisible());
    EXPECT_EQ(hud->getPopup("EquipTransformListPopup"), nullptr);
    EXPECT_EQ(overlay()->getEquip(), source);
    EXPECT_EQ(overlay()->getTransferTarget(), target);
    // The target's level before the transfer, which can no longer be read from the piece itself.
    EXPECT_EQ(overlay()->getPreviousLevel(), 3);
    overlay()->hidePopup();
}

// The popup has to keep the picked piece alive on its own, because the player state may drop it
// between the pick and the reply. The request and the level change must still go to that piece.
TEST_F(EquipTransferTest, ATargetThePlayerStateLetGoAfterThePickIsTheOneSentAndMoved) {
    EquipTransferPopup* popup = open(source);
    pick(popup, 2);
    ASSERT_EQ(popup->getTarget(), target);
    // As a list read that no longer names it; the fixture's pointer is not read after this.
    user().subEquip(2);
    target = nullptr;
    answerTransfer(127);
    transfer(popup);
    const auto sent = requestsTo(kTransferPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bodyOf<transfer_proto::proto_transferReinforceLevel>(sent[0]).source_id(), 1u);
    EXPECT_EQ(bodyOf<transfer_proto::proto_transferReinforceLevel>(sent[0]).target_id(), 2u);
    ASSERT_NE(popup->getTarget(), nullptr);
    EXPECT_EQ(popup->getTarget()->getReinforceLevel(), 9);
    EXPECT_EQ(source->getReinforceLevel(), 0);
    // Long enough for the 2 s animation and the 0.25 s the popup takes to close, so the overlay is
    // up to be hidden.
    pass(2.5f);
    overlay()->hidePopup();
}

TEST_F(EquipTransferTest, ATouchWhileTheEffectShowsSkipsTheOverlayAndRunsTheSkeletonOn) {
    EquipTransferPopup* popup = open(source);
    // On the idle arrow the loop only wraps: nothing ends and the popup stays to choose in.
    ASSERT_FALSE(overlay()->getSkip());
    ASSERT_NE(popup->getSkeleton()->getCurrent(1), nullptr);
    // The touch pushes the track on by at least 100 s. The arrow animation loops every second, so
    // only its track time shows the jump.
    const float idleBefore = popup->getSkeleton()->getCurrent(1)->getTrackTime();
    tap(popup->getPanel());
    EXPECT_TRUE(overlay()->getSkip());
    ASSERT_NE(popup->getSkeleton()->getCurrent(1), nullptr);
    EXPECT_EQ(popup->getSkeleton()->getCurrent(1)->getAnimationName(), "equiptransfer_arrow");
    EXPECT_GE(popup->getSkeleton()->getCurrent(1)->getTrackTime() - idleBefore, 100.0f);
    EXPECT_TRUE(popup->getEffectLayer()->isVisible());
    EXPECT_EQ(popup->getEffectLayer()->getTag(), EquipTransferPopup::kIdleTag);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(EquipTransferPopup::kName), popup);
    EXPECT_EQ(source->getReinforceLevel(), 9);
    // Cleared so that the second half proves its own touch sets it again.
    overlay()->setSkip(false);

    // On the result it runs to its end.
    pick(popup, 2);
    answerTransfer(127);
    transfer(popup);
    tap(popup->getPanel());
    EXPECT_TRUE(overlay()->getSkip());
    // No time was passed since the touch, so the 2 s effect ended through the skip alone. The
    // popup itself still needs its short closing delay.
    EXPECT_FALSE(popup->getEffectLayer()->isVisible());
    pass(0.25f);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(EquipTransferPopup::kName), nullptr);
    overlay()->hidePopup();
}

}  // namespace
}  // namespace equip_test
