/*
 * Drives the equipment popup the way a player does and checks what follows: the request sent, the
 * hero's six slots, the toast, the loading cover and the redraws of other screens. A test scripts
 * the server's reply first, opens the popup on a piece, presses a button and then runs frames
 * until the reply has taken effect. EquipSaveTest supplies a partly dressed hero and one loose
 * piece, which the save, button and opening tests share. Where another screen would open or
 * redraw, a hook stands in for it and records the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hook_census.h"
#include "battle/battle.h"
#include "battle/character.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_rows.h"
#include "data/equipment/info_making.h"
#include "equipment_generated.h"
#include "features/equipment/equip_popup_fixture.h"
#include "features/equipment/equip_screen_links.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "platform/scene/sprite.h"
#include "support/unanswered_replies.h"
#include "team_list_generated.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kLockPath = "/v0/user/equipment/updateUserEquipmentLock";
// The last argument of showPopup picks the save path: the tests that pass 1 save under this one,
// and the test that passes 12 saves under the next.
constexpr const char* kTeamSavePath = "/v1/user/hero/updateUserHeroEquipmentSlot";
constexpr const char* kGuildSavePath = "/v0/user/hero/updateUserHeroEquipmentSlot";

using EquipCompareTest = equip_test::EquipPopupTest;

// The shown piece is measured against the worn one: 150 against 175 gives "▼ 25" and 40 against 10
// gives "▲30". The main value's text has a space after the arrow, the lesser stats' text has none.
TEST_F(EquipCompareTest, TheShownPieceIsComparedWithWhatTheHeroWearsInItsSlot) {
    addRecord(1001, 2, 2, 1, 150.0f, 30.7f, 40.0f);
    addRecord(1002, 2, 2, 1, 175.0f, 30.2f, 10.0f);
    giveHeroes({{101, 2, 10}});
    InfoEquip* shown = own(1001, 21, 1);
    InfoEquip* worn = own(1002, 22, 1);
    // Slot 2 is the main type of both records. The comparison looks in the slot of the shown
    // piece's type, so a piece worn elsewhere would not be found.
    user().getCharacter(101)->setEquipment(2, worn);

    popup().showPopup(shown, user().getCharacter(101), EquipPopup::VIEW_FULL, 0);
    const EquipPanel& panel = popup().getPanel();
    EXPECT_EQ(popup().getCompareEquip(), worn);
    ASSERT_TRUE(panel.mainCompare->isVisible());
    EXPECT_EQ(panel.mainCompare->getString(), "▼ 25");
    EXPECT_EQ(panel.mainCompare->getColor(), platform::Color3B(255, 106, 73));
    const float mainRight = panel.mainValue->getPositionX() + panel.mainValue->getContentSize().width;
    // The comparison is placed 25 to the right of the main value's own width, so it moves along
    // when the value gets longer.
    EXPECT_FLOAT_EQ(panel.mainCompare->getPositionX(), mainRight + 25.0f);
    EXPECT_EQ(panel.statCompares[1]->getString(), "▲30");
    EXPECT_EQ(panel.statCompares[1]->getColor(), platform::Color3B(172, 244, 88));
    // 30.7 against 30.2 is no whole point of difference.
    EXPECT_EQ(panel.statCompares[0]->getString(), "-");
    EXPECT_EQ(panel.statCompares[0]->getColor(), platform::Color3B(247, 245, 235));

    // On the hero who wears the shown piece, nothing is compared.
    popup().showPopup(worn, user().getCharacter(101), EquipPopup::VIEW_FULL, 0);
    // The reference taken from the first opening still serves: the second showPopup redraws the
    // same panel.
    EXPECT_FALSE(panel.mainCompare->isVisible());
    for (const ZubNode::ZubLabel* compare : panel.statCompares) EXPECT_FALSE(compare->isVisible());
    // The wearer shows on the badge, and the equip button takes the piece off.
    EXPECT_TRUE(panel.wearerBadge->isVisible());
    EXPECT_EQ(textOf(popup().getEquipButton()->label), "common_1703");
}

}  // namespace

namespace equip_test {

// Hero 101 (class 2, level 10) wears 11, 13 and 14; piece 99 (kind 2, sub type 2) lies unworn.
class EquipSaveTest : public EquipPopupTest {
protected:
    // Each hero is an id, a class and a level. Hero 102 has level 0 and counts as not owned, and
    // hero 103 is of class 3, which may not wear the class 2 piece. The refusal test relies on
    // both.
    void SetUp() override {
        EquipPopupTest::SetUp();
        addRecord(1001, 1, 2, 1);
        addRecord(1002, 2, 2, 1);
        addRecord(1003, 3, 11, 1);
        addRecord(1004, 4, 12, 1);
        giveHeroes({{101, 2, 10}, {102, 2, 0}, {103, 3, 10}});
        for (auto [index, uniqueId] : {std::pair{1001, 11u}, std::pair{1003, 13u}, std::pair{1004, 14u}}) {
            InfoEquip* piece = own(index, uniqueId, 1);
            // The slot is the piece's main type, so 11, 13 and 14 go to slots 1, 3 and 4. Slot 2
            // stays empty for piece 99, and the expected lists start from {11, 0, 13, 14, 0, 0}.
            user().getCharacter(101)->setEquipment(piece->getMainType(), piece);
        }
        piece = own(1002, 99, 1);
    }
    // Scripts the reply of one save path. A result of 127 counts as saved and lets the popup
    // close; the failure test uses 5. The code is captured by value, so the builder does not
    // depend on this call's arguments.
    void answerSave(const std::string& path, std::int32_t result) {
        answer(path, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_heroLayerSaveResult(fbb, result);
        });
    }

    // The loose piece, made anew by SetUp for each test. A test may change its wearer and storage
    // freely.
    InfoEquip* piece = nullptr;
};

}  // namespace equip_test

namespace {

using equip_test::EquipSaveTest;

TEST_F(EquipSaveTest, EquippingSavesTheHerosSixSlotsAndClosesThePopup) {
    answerSave(kTeamSavePath, 127);
    popup().showPopup(piece, user().getCharacter(101), EquipPopup::VIEW_FULL, 1);
    press(popup().getEquipButton());
    // The cover is checked straight after the press, before a frame runs in which a quick reply
    // could lower it.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(until([&] { return !popup().isVisible(); }));
    const auto sent = requestsTo(kTeamSavePath);
    ASSERT_EQ(sent.size(), 1u);
    const auto& body = bodyOf<proto::proto_updateUserHeroLayerSlot>(sent[0]);
    ASSERT_NE(body.text(), nullptr);
    // The request names the whole outfit and not just the change: the unique id in each of the six
    // slots, 0 for an empty one, and the hero's id as idx.
    EXPECT_NE(body.text()->str().find(R"({"e1":11,"e2":99,"e3":13,"e4":14,"e5":0,"e6":0,"idx":101})"),
              std::string::npos)
        << body.text()->str();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(wornBy(101), (std::vector<std::uint32_t>{11, 99, 13, 14, 0, 0}));
}

// Only hero 101 gets a new piece, but the supporter is hero 103. Both fighters must change, so the
// refresh has to go over the teams and not just over the hero who was dressed.
TEST_F(EquipSaveTest, ASavedEquipRefreshesTheBattlesFightersAndSupporters) {
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    Character* fighter = Character::create(user().getCharacter(101), true, CharacterNode::PLACE_FIELD, false);
    Character* supporter = Character::create(user().getCharacter(103), true, CharacterNode::PLACE_FIELD, false);
    ASSERT_NE(fighter, nullptr);
    ASSERT_NE(supporter, nullptr);
    battle->addMyTeam(fighter);
    // The supporter is pushed into the list by hand, so the test takes the reference that keeps it
    // alive while frames run.
    supporter->retain();
    battle->mySupportTeamList().push_back(supporter);
    // Values no record gives: the refresh writes the records' own over them.
    fighter->moveSpeed = -1.0f;
    supporter->moveSpeed = -1.0f;
    answerSave(kTeamSavePath, 127);
    popup().showPopup(piece, user().getCharacter(101), EquipPopup::VIEW_FULL, 1);
    tap(popup().getEquipButton());
    ASSERT_TRUE(until([&] { return !popup().isVisible(); }));
    EXPECT_NE(fighter->moveSpeed, -1.0f);
    EXPECT_NE(supporter->moveSpeed, -1.0f);
    // The battle is a shared instance, so both teams are emptied again before the next test uses
    // it.
    battle->removeMySupportTeam();
    battle->removeMyTeam();
}

// Slot number 12 must change the path alone: the press and the reply are those of the team save,
// and the team path must see no request.
TEST_F(EquipSaveTest, TheGuildArenaSlotSavesUnderItsOwnPath) {
    answerSave(kGuildSavePath, 127);
    popup().showPopup(piece, user().getCharacter(101), EquipPopup::VIEW_FULL, 12);
    tap(popup().getEquipButton());
    ASSERT_TRUE(until([&] { return !popup().isVisible(); }));
    EXPECT_EQ(requestsTo(kGuildSavePath).size(), 1u);
    EXPECT_TRUE(requestsTo(kTeamSavePath).empty());
}

TEST_F(EquipSaveTest, AnEquipThatMayNotBeSendsAndShowsNothing) {
    const struct {
        const char* what;
        int hero;
        int wearer;
        bool stored;
    } cases[] = {
        {"a worn piece", 101, 103, false},
        {"a stored piece", 101, 0, true},
        {"a hero not owned", 102, 0, false},
        {"a class that may not wear it", 103, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the piece's own wearer field is set; hero 103 is not dressed in it. The refusal
        // therefore has to come from the piece, not from a hero's slots.
        piece->setWearer(c.wearer);
        piece->setStorage(c.stored);
        popup().showPopup(piece, user().getCharacter(c.hero), EquipPopup::VIEW_FULL, 1);
        // The handler is called directly and not through the button, because the button is
        // disabled for a stored piece and a tap would not reach the check inside the handler.
        popup().onClick_Equip(nullptr);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(server.requestCount(), 0u);
        EXPECT_TRUE(popup().isVisible());
        // Slot 2 must still be empty. As the hero is dressed before the save is sent, a check made
        // too late would leave piece 99 here even without a request.
        EXPECT_EQ(wornBy(101), (std::vector<std::uint32_t>{11, 0, 13, 14, 0, 0}));
    }
}

// The hero is dressed before the save is sent and keeps the dress when the save is refused.
TEST_F(EquipSaveTest, AFailedSaveToastsTheCodeAndTheHeroKeepsTheNewPiece) {
    answerSave(kTeamSavePath, 5);
    popup().showPopup(piece, user().getCharacter(101), EquipPopup::VIEW_FULL, 1);
    tap(popup().getEquipButton());
    // The toast and the lowering of the cover are waited for separately, so the test does not
    // depend on which comes first.
    ASSERT_TRUE(until([&] { return !toastText().empty(); }));
    ASSERT_TRUE(until([&] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    // The toast is the text key followed by the server's result code, here 5.
    EXPECT_EQ(toastText(), "common_1004 5");
    EXPECT_EQ(wornBy(101), (std::vector<std::uint32_t>{11, 99, 13, 14, 0, 0}));
    EXPECT_EQ(piece->getWearer(), 101);
}

TEST_F(EquipSaveTest, ARefusedOrDroppedSaveLowersTheCoverAndTheHeroKeepsTheNewPiece) {
    // A complete, successful reply. The cases are made from it, so that what goes wrong lies in
    // the delivery and not in the result code.
    const std::string saved = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, 127); });
    for (const support::UnansweredReply& c : support::unansweredReplies(saved)) {
        server.route("POST", kTeamSavePath, c.reply);
        // The requests of earlier rounds stay in the list, so the count before the press is kept
        // and the wait below asks for exactly one more.
        const std::size_t sent = requestsTo(kTeamSavePath).size();
        popup().showPopup(piece, user().getCharacter(101), EquipPopup::VIEW_FULL, 1);
        // No frame yet: a quick reply would lower the cover before it is seen.
        press(popup().getEquipButton());
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        ASSERT_TRUE(until([&] {
            return requestsTo(kTeamSavePath).size() == sent + 1 && !PopupManager::getInstance()->isLoadingPopup();
        })) << c.outcome;
        // Half a second more of frames gives a late handler time to act. The hero must still wear
        // the piece after it.
        pass(0.5f);
        EXPECT_EQ(wornBy(101), (std::vector<std::uint32_t>{11, 99, 13, 14, 0, 0})) << c.outcome;
        EXPECT_EQ(piece->getWearer(), 101) << c.outcome;
        // Undressed for the next outcome.
        user().getCharacter(101)->setEquipment(piece->getMainType(), nullptr);
    }
    // The next equip goes through.
    answerSave(kTeamSavePath, 127);
    // One normal save at the end shows that the failures left nothing behind that blocks the
    // button or the request.
    popup().showPopup(piece, user().getCharacter(101), EquipPopup::VIEW_FULL, 1);
    tap(popup().getEquipButton());
    ASSERT_TRUE(until([&] { return !popup().isVisible() && !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(piece->getWearer(), 101);
}

TEST_F(EquipSaveTest, TakingOffSavesTheHeroWithoutThePiece) {
    answerSave(kTeamSavePath, 127);
    InfoEquip* worn = user().getEquip(13);
    // No hero is passed, so the popup has to find the one to undress through the piece's wearer.
    popup().showPopup(worn, nullptr, EquipPopup::VIEW_FROM_LIST, 1);
    // From the list only a worn piece's button works, and it takes the piece off.
    EXPECT_TRUE(popup().getEquipButton()->isEnabled());
    EXPECT_FALSE(popup().getOperationButton()->isEnabled());
    tap(popup().getEquipButton());
    ASSERT_TRUE(until([&] { return !popup().isVisible(); }));
    // Piece 13 was in slot 3, which is now 0. Slot 2 was empty from the start.
    EXPECT_EQ(wornBy(101), (std::vector<std::uint32_t>{11, 0, 0, 14, 0, 0}));
    EXPECT_EQ(worn->getWearer(), 0);
}

// The bottom buttons by view type, wearer and storage: from the list only a worn piece can be taken
// off and nothing else done; a stored piece is never equipped; a wearer the player state does not
// know reads as no wearer.
TEST_F(EquipSaveTest, TheBottomButtonsFollowTheViewTheWearerAndTheStorage) {
    const struct {
        const char* name;
        EquipPopup::VIEW_TYPE view;
        int wearer;
        bool stored;
        const char* text;
        bool equipEnabled;
        bool operationsEnabled;
        bool badge;
    } cases[] = {
        {"full, unworn", EquipPopup::VIEW_FULL, 0, false, "common_1286", true, true, false},
        {"full, unworn, stored", EquipPopup::VIEW_FULL, 0, true, "common_1286", false, true, false},
        {"full, worn", EquipPopup::VIEW_FULL, 101, false, "common_1703", true, true, true},
        {"full, unknown wearer", EquipPopup::VIEW_FULL, 555, false, "common_1286", true, true, false},
        {"list, unworn", EquipPopup::VIEW_FROM_LIST, 0, false, "common_1286", false, false, false},
        {"list, worn", EquipPopup::VIEW_FROM_LIST, 101, false, "common_1703", true, false, true},
        {"list, worn, stored", EquipPopup::VIEW_FROM_LIST, 101, true, "common_1703", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wearer is set on the piece alone. 101 is a hero of the player and 555 is not, which
        // is what separates the "full, worn" row from the "full, unknown wearer" row.
        piece->setWearer(c.wearer);
        piece->setStorage(c.stored);
        popup().showPopup(piece, nullptr, c.view, 0);
        ASSERT_TRUE(popup().isVisible());
        EXPECT_TRUE(popup().getEquipButton()->isVisible());
        EXPECT_TRUE(popup().getOperationButton()->isVisible());
        EXPECT_EQ(textOf(popup().getEquipButton()->label), c.text);
        // In the full view only storage disables this button. From the list the piece must be worn
        // and not stored, so the last row, worn and stored, has both buttons disabled while the
        // badge still shows.
        EXPECT_EQ(popup().getEquipButton()->isEnabled(), c.equipEnabled);
        EXPECT_EQ(popup().getOperationButton()->isEnabled(), c.operationsEnabled);
        EXPECT_EQ(popup().getPanel().wearerBadge->isVisible(), c.badge);
    }
    piece->setWearer(0);
    piece->setStorage(false);
}

using EquipLockTest = equip_test::EquipPopupTest;

// Request and reply both carry the flag as it was before the toggle. A reply of 0 therefore locks
// the piece and a reply of 1 unlocks it; reading the value as the new state would turn both
// results round.
TEST_F(EquipLockTest, TheLockFollowsTheFlagTheServerHeldBeforeTheToggle) {
    support::ScriptedReply locked;
    locked.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateUserEquipmentLockReply(fbb, 127, 0);
    });
    support::ScriptedReply unlocked;
    unlocked.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateUserEquipmentLockReply(fbb, 127, 1);
    });
    // The two replies are given out in order, the first to the locking request and the second to
    // the unlocking one.
    server.route("POST", kLockPath, {locked, unlocked});
    addRecord(1001, 1, 2, 1);
    InfoEquip* piece = own(1001, 31, 1);
    popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
    EXPECT_EQ(textOf(popup().getLockLabel()), "common_1235");

    tap(popup().getLockButton());
    ASSERT_TRUE(until([&] { return piece->getLock(); }));
    auto sent = requestsTo(kLockPath);
    ASSERT_EQ(sent.size(), 1u);
    const auto& first = bodyOf<proto::proto_updateUserEquipmentLock>(sent[0]);
    EXPECT_EQ(first.unique_id(), 31u);
    // FlatBuffers leaves out a field that equals its default, so a flag of 0 has no offset in the
    // buffer. The generated table inherits privately from flatbuffers::Table, hence the cast to
    // ask for it.
    EXPECT_EQ(reinterpret_cast<const flatbuffers::Table&>(first).GetOptionalFieldOffset(
                  proto::proto_updateUserEquipmentLock::VT_LOCK),
              0);
    EXPECT_EQ(relative(popup().getLockButton()->sprite->getFileName()),
              "res/ui/common/common_icon_lock_2.png");
    EXPECT_EQ(textOf(popup().getLockLabel()), "common_1236");

    tap(popup().getLockButton());
    ASSERT_TRUE(until([&] { return !piece->getLock(); }));
    sent = requestsTo(kLockPath);
    ASSERT_EQ(sent.size(), 2u);
    // The piece is locked by now, so the second request carries 1, the flag before this toggle.
    EXPECT_EQ(bodyOf<proto::proto_updateUserEquipmentLock>(sent[1]).lock(), 1);
    EXPECT_EQ(textOf(popup().getLockLabel()), "common_1235");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(EquipLockTest, AReplyThatFailsVerificationChangesNothing) {
    // The status is 200, so the request itself succeeds and only the check of the body can stop
    // the reply.
    server.route("POST", kLockPath, support::ScriptedReply{200, "not a table", "application/octet-stream"});
    addRecord(1001, 1, 2, 1);
    InfoEquip* piece = own(1001, 31, 1);
    popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
    // No frame between the press and the check: a frame could already deliver the fast reply.
    press(popup().getLockButton());
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    // An unlocked piece proves nothing before the reply is in. The wait therefore asks for both
    // the request's arrival and the lowered cover.
    ASSERT_TRUE(
        until([&] { return server.requestCount() == 1 && !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_FALSE(piece->getLock());
    EXPECT_EQ(textOf(popup().getLockLabel()), "common_1235");
}

// The lock reply redraws the popup, the inventory list and a shown hero window's top and tab; the
// flag goes to the piece the request named, also when the popup shows another piece by then.
TEST_F(EquipLockTest, TheLockReplyRedrawsTheScreensThatShowThePiece) {
    const hook_census::Kept kept{{"EquipScreenLinks.", "MessageScreens.drawInventoryList"}};
    int inventoryRedraws = 0;
    std::vector<bool> topRedraws;
    int tabRedraws = 0;
    // The counting hooks hold references to this test's locals, so none of them may run after it
    // has returned.
    PacketManager::screens().drawInventoryList = [&inventoryRedraws] { ++inventoryRedraws; };
    EquipScreenLinks& links = EquipScreenLinks::get();
    // The hero window is reported as shown, which is the condition for redrawing its top and its
    // tab.
    links.unitPopupVisible = [] { return true; };
    links.unitRedrawTopInfo = [&topRedraws](bool rebuild) { topRedraws.push_back(rebuild); };
    links.unitRedrawTab = [&tabRedraws] { ++tabRedraws; };
    support::ScriptedReply locked;
    locked.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateUserEquipmentLockReply(fbb, 127, 0);
    });
    server.route("POST", kLockPath, locked);
    addRecord(1001, 1, 2, 1);
    const struct {
        const char* what;
        std::uint32_t piece;
        std::uint32_t other;
        bool movedOn;
    } cases[] = {{"the popup still shows the piece", 31, 41, false}, {"the popup moved on", 32, 42, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inventoryRedraws = 0;
        topRedraws.clear();
        tabRedraws = 0;
        // Both pieces come from the same record and differ only in their unique id, so a flag set
        // by record would also lock the other one.
        InfoEquip* piece = own(1001, c.piece, 1);
        InfoEquip* other = own(1001, c.other, 1);
        popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        // No frame before the popup moves on: the reply is not in yet.
        press(popup().getLockButton());
        if (c.movedOn) popup().showPopup(other, nullptr, EquipPopup::VIEW_FULL, 0);
        ASSERT_TRUE(until([&] { return piece->getLock() && !PopupManager::getInstance()->isLoadingPopup(); }));
        EXPECT_FALSE(other->getLock());
        EXPECT_EQ(popup().getEquip(), c.movedOn ? other : piece);
        // The label belongs to the piece on show: after moving on it reads as unlocked, although
        // the first piece has just been locked.
        EXPECT_EQ(textOf(popup().getLockLabel()), c.movedOn ? "common_1235" : "common_1236");
        // One redraw of each screen is expected in both cases, even when the popup itself has
        // nothing new to draw. The false means that the top is redrawn without a rebuild.
        EXPECT_EQ(inventoryRedraws, 1);
        EXPECT_EQ(topRedraws, std::vector<bool>{false});
        EXPECT_EQ(tabRedraws, 1);
    }
}

}  // namespace

namespace {

using EquipPopupOpenTest = equip_test::EquipSaveTest;

TEST_F(EquipPopupOpenTest, ANullPieceChangesNothingAndARedrawWithoutOneHides) {
    popup().showPopup(nullptr, nullptr, EquipPopup::VIEW_FULL, 0);
    EXPECT_FALSE(popup().isVisible());
    popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
    ASSERT_TRUE(popup().isVisible());
    // Opening the popup on a piece also clears its new mark.
    EXPECT_FALSE(piece->getNew());
    popup().showPopup(nullptr, nullptr, EquipPopup::VIEW_FULL, 0);
    // The null piece does not close the window. It is the redraw that follows which hides it, for
    // want of a piece to draw.
    EXPECT_TRUE(popup().isVisible());
    popup().redrawUI();
    EXPECT_FALSE(popup().isVisible());
}

// The pick dresses the hero in the piece the picker was opened for, also when the popup shows
// another piece by then.
TEST_F(EquipPopupOpenTest, WithoutAHeroThePickerChoosesWhoWearsThePiece) {
    const hook_census::Kept kept{{"EquipScreenLinks.showEquipPicker"}};
    InfoEquip* other = own(1002, 98, 1);
    InfoEquip* offered = nullptr;
    std::function<void(InfoUnit*)> pick;
    // The hook stands in for the picker: it notes the piece offered and keeps the callback, so the
    // test can choose the hero at a moment of its own.
    EquipScreenLinks::get().showEquipPicker = [&](InfoEquip* shown, std::function<void(InfoUnit*)> picked) {
        offered = shown;
        pick = std::move(picked);
    };
    answerSave(kTeamSavePath, 127);
    for (const bool movedOn : {false, true}) {
        SCOPED_TRACE(movedOn ? "the popup moved on" : "the popup still shows the piece");
        offered = nullptr;
        const std::size_t sent = requestsTo(kTeamSavePath).size();
        popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 1);
        tap(popup().getEquipButton());
        ASSERT_EQ(offered, piece);
        // Opening the picker must not send anything yet; the save waits for the choice of a hero.
        EXPECT_EQ(requestsTo(kTeamSavePath).size(), sent);
        if (movedOn) popup().showPopup(other, nullptr, EquipPopup::VIEW_FULL, 1);
        pick(user().getCharacter(101));
        // The popup closes after the save in both rounds, also when it has moved on to the other
        // piece.
        ASSERT_TRUE(until([&] { return requestsTo(kTeamSavePath).size() == sent + 1 && !popup().isVisible(); }));
        EXPECT_EQ(wornBy(101), (std::vector<std::uint32_t>{11, 99, 13, 14, 0, 0}));
        EXPECT_EQ(other->getWearer(), 0);
        // Undressed for the second round: on a worn piece the equip button would take it off and
        // not open the picker.
        user().getCharacter(101)->setEquipment(piece->getMainType(), nullptr);
    }
}

// The close button sounds the tap, hides the popup and redraws the top of a hero window that shows.
TEST_F(EquipPopupOpenTest, TheCloseButtonSoundsHidesAndRedrawsTheHeroWindowsTop) {
    const hook_census::Kept kept{{"EquipScreenLinks."}};
    std::vector<bool> topRedraws;
    EquipScreenLinks& links = EquipScreenLinks::get();
    links.unitPopupVisible = [] { return true; };
    links.unitRedrawTopInfo = [&topRedraws](bool rebuild) { topRedraws.push_back(rebuild); };
    popup().showPopup(piece, user().getCharacter(101), EquipPopup::VIEW_FULL, 1);
    // The tap runs inside soundsButton, so only a sound made during the tap counts.
    EXPECT_TRUE(soundsButton([&] { tap(popup().getCloseButton()); }));
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(topRedraws, std::vector<bool>{false});
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(EquipPopupOpenTest, TheOperationEntriesOpenTheirScreensOnThePiece) {
    const hook_census::Kept kept{{"EquipScreenLinks."}};
    popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
    tap(popup().getOperationButton());
    // The menu is found by name and then cast. A popup of another type under that name gives null
    // and stops the test at the assertion.
    auto* menu = dynamic_cast<EquipTransformListPopup*>(
        GameSceneUI::getInstance()->getPopup("EquipTransformListPopup"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getEquip(), piece);
    menu->hidePopup();

    // The handlers are kept as member pointers, so one loop can call each on the popup and check
    // which page it opens.
    const struct {
        void (EquipPopup::*entry)(platform::Ref*);
        EquipUpgradePopup::PAGE page;
    } pages[] = {{&EquipPopup::onClick_Reinforce, EquipUpgradePopup::PAGE_REINFORCE},
                 {&EquipPopup::onClick_Rare, EquipUpgradePopup::PAGE_RARE},
                 {&EquipPopup::onClick_Option, EquipUpgradePopup::PAGE_OPTION}};
    // Below the reinforce and rare caps, so that each page stays open.
    loadRow("equipment_grade", equipment_rows::grade(1, 0));
    loadRow("equipment_reinforce", equipment_rows::reinforce(0));
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 15.0f);
    for (const auto& c : pages) {
        (popup().*c.entry)(nullptr);
        EquipUpgradePopup* upgrade = EquipUpgradePopup::shared();
        ASSERT_TRUE(upgrade->isVisible());
        EXPECT_EQ(upgrade->getPage(), c.page);
        EXPECT_EQ(upgrade->getEquip(), piece);
        // One shared upgrade popup serves the three pages. Hiding it makes the next round's
        // visibility check depend on that round's handler.
        upgrade->hidePopup();
    }
    // Game settings outlive the test, so the limit is set to 0 again.
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 0.0f);

    // With no upgrade row for the next grade the piece is at the top: no transcendence. With one,
    // the transcendence popup opens on the piece.
    InfoEquip* transcended = nullptr;
    EquipScreenLinks::get().showTranscendence = [&transcended](InfoEquip* shown) { transcended = shown; };
    popup().onClick_Grade(nullptr);
    EXPECT_EQ(transcended, nullptr);
    auto* nextGrade = new InfoMaking();
    // The row has to match on both the piece's index and its next grade: piece 99 has index 1002
    // and grade 1, so the row gives 1002 at grade 2.
    nextGrade->setResultIdx(piece->getIndex());
    nextGrade->setGrade(piece->getGrade() + 1);
    // The list adopts the row, so the test does not delete it. It is cleared after the click,
    // which leaves no upgrade row for later tests.
    tables().makingEquipUpgradeList.adopt(nextGrade);
    popup().onClick_Grade(nullptr);
    tables().makingEquipUpgradeList.clear();
    // The hook writes to a local of this test, so it is emptied as soon as the click is done.
    EquipScreenLinks::get().showTranscendence = {};
    EXPECT_EQ(transcended, piece);
}

}  // namespace
