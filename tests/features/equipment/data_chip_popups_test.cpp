/*
 * Drives the data chip information popup and the chip list through their buttons against a
 * scripted server, and checks the opening of the upgrade popup. The fixture fills the chip, item
 * and text tables and gives the player piece 501. A test then sets held counts and socket values,
 * opens a popup, scripts the reply before the tap that sends the request, and waits for the
 * result. Checks cover both the widgets and the shared records behind them: item counts, lock
 * flags and socket values. The popups are shared objects, so what one showing leaves behind can
 * matter to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/hook_census.h"
#include "features/equipment/data_chip_fixture.h"
#include "features/equipment/data_chip_list_popup.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/data_chip_upgrade_popup.h"
#include "features/equipment/equip_popup_fixture.h"
#include "features/equipment/equip_screen_links.h"
#include "item_generated.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "support/unanswered_replies.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kLockPath = "/v0/user/equipment/datachip/updateLock";
// Mounting and releasing have their own paths but answer with the same reply type, which is why
// answerSocket() takes the path.
constexpr const char* kMountPath = "/v0/user/equipment/mountSocket";
constexpr const char* kReleasePath = "/v0/user/equipment/releaseSocket";

// Chips of main type 2 (grades 1, 2 and 4) and one of type 3, each with its item record of type 5
// named "chip_<idx>", none held; the grade-9 piece 501 of kind 2 with both sockets open.
class DataChipPopupsTest : public equip_test::EquipPopupTest {
protected:
    void SetUp() override {
        EquipPopupTest::SetUp();
        Language::TextTable texts;
        // Each key is its own text, so a label's string tells which key the popup looked up.
        for (const char* key : {"common_1286", "common_1703", "common_1235", "common_1236", "common_726",
                                "common_994",  "common_981",  "common_1002", "common_2244", "common_2245",
                                "common_2246", "common_2241", "common_2242", "common_2243", "common_2247",
                                "common_2248", "common_2249", "common_705",  "common_698",  "common_1733",
                                "common_2224", "common_2225", "common_874",  "common_2240", "common_1018"})
            texts[key] = key;
        // Formats keep their placeholder to show what was filled in: an unlisted result of 9 reads
        // "common_1004 9".
        texts["common_1004"] = "common_1004 %d";
        texts["common_2226"] = "common_2226 %s";
        texts["common_2371"] = " (ALL)";
        // Passive values are fractions shown as percentages: 0.05 on passive 40 reads "option40
        // 5".
        texts["str_equipoption40"] = "option40 %.0f";
        texts["str_equipoption41"] = "option41 %.0f";
        // The line break is deliberate: it makes passive 42 the case for the taller text box.
        texts["str_equipoption42"] = "first line\nsecond line %.0f";
        // The columns are those of ChipRow: index, main type, grade, passive, value, PvP flag and
        // option change probability. So 2101 is type 2, grade 1, passive 40 at 0.05 with the PvP
        // mark.
        data_chip_test::addChips({{2101, 2, 1, 40, 0.05f, 1, 0.5f},
                                  {2102, 2, 2, 40, 0.1f, 1, 0.5f},
                                  {2111, 2, 1, 41, 0.05f, 0, 0.125f},
                                  {2112, 2, 2, 41, 0.1f, 0, 0.125f},
                                  {2121, 2, 1, 42, 0.05f, 0, 0.375f},
                                  {2122, 2, 2, 42, 0.1f, 0, 0.375f},
                                  {2201, 3, 1, 40, 0.05f, 0, 1.0f},
                                  {2104, 2, 4, 40, 0.3f, 1, 0.5f}},
                                 "chip_", texts);
        // Set after addChips(), which writes the chips' names into the same table.
        Language::SetTextTable(0, texts);
        for (const char* image :
             {"res/ui/usim/usim_icon_bg_rectangle_1.png", "res/ui/usim/usim_icon_bg_rectangle_2.png",
              "res/ui/usim/usim_icon_bg_rectangle_4.png", "res/ui/usim/usim_text_bg_02.png",
              "res/ui/common/common_icon_lock_1.png"})
            resources.writePng(image, 40, 40);
        addRecord(1002, 2, 1, 1);
        // A socket value of 1 means open and empty, while a mounted chip is stored as its index.
        // Tests therefore write 1 to empty a socket and 2111 to fill it.
        piece = own(1002, 501, 9, R"({"socket1":1,"socket2":1})");
    }

    static DataChipPopup& chipPopup() { return *DataChipPopup::shared(); }
    static DataChipListPopup& list() { return *DataChipListPopup::shared(); }
    static InfoEquipDataChip* chip(int idx) { return tables().GetInfoEquipDataChip(idx); }
    static InfoItem* item(int idx) { return tables().GetItemInfo(idx); }
    // Sets counts rather than adding to them. A count of 0 takes a chip away, and kinds that are
    // not named keep what an earlier call gave them.
    static void hold(std::initializer_list<std::pair<int, int>> counts) {
        for (const auto& [idx, count] : counts) user().setItem(idx, static_cast<std::uint32_t>(count));
    }
    // Keeps the order of the cells, so comparing the result also checks the sorting.
    static std::vector<int> shownChips() {
        std::vector<int> shown;
        for (CellItem* cell : list().getShownCells()) shown.push_back(cell->getRewardIndex());
        return shown;
    }
    // Gives null for a chip that is not shown. The tests use the result directly, so ask for a
    // chip the list is known to offer.
    static CellItem* shownCell(int idx) {
        for (CellItem* cell : list().getShownCells())
            if (cell->getRewardIndex() == idx) return cell;
        return nullptr;
    }
    // The button's x as a fraction of the bar's width: 0.5 is centred, while 0.27 and 0.73 are a
    // pair at equal distance from the middle.
    static float shareOfBar(const platform::Node* button) {
        return button->getPositionX() / list().getBottomBar()->getContentSize().width;
    }
    void answerLock(bool withField, std::uint8_t flag) {
        answer(kLockPath, [=](flatbuffers::FlatBufferBuilder& fbb) {
            proto::proto_updateUserEquipmentDataChipLockReplyBuilder reply(fbb);
            // Without the field the reader gets the schema's default, which lets a test tell a
            // missing flag from one that was sent.
            if (withField)
                fbb.AddElement<std::uint8_t>(proto::proto_updateUserEquipmentDataChipLockReply::VT_LOCK, flag,
                                             255);
            return reply.Finish();
        });
    }
    // The result 127 means the server agreed. The other codes used here are refusals, which toast
    // and change nothing.
    void answerSocket(const char* path, std::int32_t result) {
        answer(path, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserEquipmentSocketReply(fbb, result);
        });
    }
    // Opens the list on socket 1 of piece 501 from the detail popup's change button.
    void openSocketList() {
        // The same socket is counted in two ways: row 0 and getSocketValue(0) on the client,
        // socket 1 in the requests.
        popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        tap(popup().getPanel().sockets.rows[0].change);
        // A failed ASSERT in a helper leaves the helper, not the test that called it.
        ASSERT_TRUE(list().isVisible());
    }

    // Tests write its socket values directly and then open the list, which reads them on showing.
    InfoEquip* piece = nullptr;
};

TEST_F(DataChipPopupsTest, TheInformationPopupShowsTheChipAndTheControlsOfItsMode) {
    // Marked as new beforehand, so that the check below proves that showing the chip clears the
    // mark.
    item(2101)->setNew(true);
    chipPopup().showPopup(chip(2101), false);
    ASSERT_TRUE(chipPopup().isVisible());
    EXPECT_EQ(textOf(chipPopup().getNameLabel()), "chip_2101");
    EXPECT_EQ(textOf(chipPopup().getTypeLabel()), "common_2226 common_705");
    EXPECT_EQ(relative(chipPopup().getChipFrame()->getFileName()),
              "res/ui/usim/usim_icon_bg_rectangle_1.png");
    // The value 0.05 becomes 5, and the ending comes from the chip's PvP flag of 1.
    EXPECT_EQ(textOf(chipPopup().getPassiveLabel()), "option40 5 (PVP)");
    EXPECT_FALSE(item(2101)->getNew());
    EXPECT_FALSE(chipPopup().getLockMark()->isVisible());
    EXPECT_EQ(textOf(chipPopup().getLockLabel()), "common_1235");

    // Visibility and enabling are separate: in the info-only form the grade button is hidden, yet
    // still enabled for a grade 1 chip.
    const struct {
        int chip;
        bool infoOnly;
        bool option, confirm, grade, gradeEnabled, lock;
    } cases[] = {{2101, false, true, false, true, true, true},
                 {2101, true, false, true, false, true, false},
                 // The highest grade keeps the grade button but cannot raise it.
                 {2104, false, true, false, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.chip) + (c.infoOnly ? " info only" : " full"));
        chipPopup().showPopup(chip(c.chip), c.infoOnly);
        EXPECT_EQ(chipPopup().getOptionButton()->isVisible(), c.option);
        EXPECT_EQ(chipPopup().getConfirmButton()->isVisible(), c.confirm);
        EXPECT_EQ(chipPopup().getGradeButton()->isVisible(), c.grade);
        EXPECT_EQ(chipPopup().getGradeButton()->isEnabled(), c.gradeEnabled);
        EXPECT_EQ(chipPopup().getLockButton()->isVisible(), c.lock);
        EXPECT_EQ(chipPopup().getLockLabel()->isVisible(), c.lock);
        EXPECT_TRUE(chipPopup().getOptionButton()->isEnabled());
    }

    // A passive text of two lines makes its box taller.
    EXPECT_EQ(chipPopup().getPassiveBox()->getContentSize().height, 70.0f);
    chipPopup().showPopup(chip(2121), false);
    EXPECT_EQ(chipPopup().getPassiveBox()->getContentSize().height, 90.0f);

    // A null chip toasts and keeps what was shown.
    chipPopup().showPopup(nullptr, true);
    EXPECT_EQ(toastText(), "common_981");
    EXPECT_EQ(chipPopup().getChip(), chip(2121));
    // The null chip was passed with info-only set, yet the confirm button stays hidden: the call
    // ends before it changes the mode.
    EXPECT_FALSE(chipPopup().getConfirmButton()->isVisible());

    // The confirm button closes the info-only form.
    chipPopup().showPopup(chip(2101), true);
    tap(chipPopup().getConfirmButton());
    EXPECT_FALSE(chipPopup().isVisible());
}

// Each reply also redraws the inventory list and, while it shows, the hero window's top and tab.
TEST_F(DataChipPopupsTest, TheLockSendsTheFlagOfThatMomentAndAppliesTheReply) {
    const hook_census::Kept kept{{"EquipScreenLinks.", "MessageScreens.drawInventoryList"}};
    int inventoryRedraws = 0;
    // Read by the hook at the moment it is called, so changing it later in the test closes the
    // window for the second reply.
    bool heroWindowShown = true;
    std::vector<bool> topRedraws;
    int tabRedraws = 0;
    // These hooks hold references to the test's local variables, so none of them may be called
    // after the test body has ended.
    PacketManager::screens().drawInventoryList = [&inventoryRedraws] { ++inventoryRedraws; };
    EquipScreenLinks& links = EquipScreenLinks::get();
    links.unitPopupVisible = [&heroWindowShown] { return heroWindowShown; };
    links.unitRedrawTopInfo = [&topRedraws](bool rebuild) { topRedraws.push_back(rebuild); };
    links.unitRedrawTab = [&tabRedraws] { ++tabRedraws; };

    chipPopup().showPopup(chip(2101), false);
    // A reply without the flag reads as 0, and 0 locks the kind. The meaning is the reverse of
    // what the field's name suggests: 1 unlocks.
    answerLock(false, 0);
    tap(chipPopup().getLockButton());
    ASSERT_TRUE(until([&] { return item(2101)->getLock(); }));
    EXPECT_EQ(inventoryRedraws, 1);
    // A single redraw of the top, called with rebuild false.
    EXPECT_EQ(topRedraws, std::vector<bool>{false});
    EXPECT_EQ(tabRedraws, 1);
    auto sent = requestsTo(kLockPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_NE(sent[0].query.find("&&useridx=123"), std::string::npos);
    {
        const auto& body = bodyOf<proto::proto_updateUserEquipmentDataChipLock>(sent[0]);
        EXPECT_EQ(body.chip_index(), 2101u);
        // An unlocked kind sends 0, which FlatBuffers leaves out as the default. The accessor
        // would give 0 either way, so the test asks the table whether the field is present.
        EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table&>(body).CheckField(
            proto::proto_updateUserEquipmentDataChipLock::VT_LOCK));
    }
    EXPECT_TRUE(chipPopup().getLockMark()->isVisible());
    EXPECT_EQ(relative(chipPopup().getLockButton()->sprite->getFileName()),
              "res/ui/common/common_icon_lock_2.png");
    EXPECT_EQ(textOf(chipPopup().getLockLabel()), "common_1236");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // The locked kind sends 1; a reply of 1 unlocks it. A hidden hero window is not redrawn.
    heroWindowShown = false;
    answerLock(true, 1);
    tap(chipPopup().getLockButton());
    ASSERT_TRUE(until([&] { return !item(2101)->getLock(); }));
    EXPECT_EQ(inventoryRedraws, 2);
    // The inventory is drawn a second time while the tab stays at one, because the hero window is
    // hidden now.
    EXPECT_EQ(tabRedraws, 1);
    sent = requestsTo(kLockPath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(bodyOf<proto::proto_updateUserEquipmentDataChipLock>(sent[1]).lock(), 1);
    EXPECT_FALSE(chipPopup().getLockMark()->isVisible());
    EXPECT_EQ(relative(chipPopup().getLockButton()->sprite->getFileName()),
              "res/ui/common/common_icon_lock_3.png");
    EXPECT_EQ(textOf(chipPopup().getLockLabel()), "common_1235");
}

// A lock that ends without a handled reply leaves the kind as it was, the cover down and the popup
// held by nothing the request left behind.
TEST_F(DataChipPopupsTest, ALockRefusedOrGivenUpLowersTheCoverAndLetsThePopupGo) {
    chipPopup().showPopup(chip(2101), false);
    // A reply that would lock the chip if it were handled, so the lock check at the end of each
    // round shows that it was not applied.
    const std::string locked = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateUserEquipmentDataChipLockReply(fbb);
    });
    // Taken with the popup already open. A request may hold the popup while it runs, but the count
    // has to return to this number after every outcome.
    const unsigned held = chipPopup().getReferenceCount();
    for (const support::UnansweredReply& c : support::unansweredReplies(locked)) {
        SCOPED_TRACE(c.outcome);
        server.route("POST", kLockPath, c.reply);
        // Requests of earlier rounds stay recorded, so each round waits for the total to grow past
        // what it was before the tap.
        const std::size_t sent = requestsTo(kLockPath).size();
        tap(chipPopup().getLockButton());
        ASSERT_TRUE(until([&] { return requestsTo(kLockPath).size() > sent; }));
        ASSERT_TRUE(support::settleMainThread(server));
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(chipPopup().getReferenceCount(), held);
        EXPECT_FALSE(item(2101)->getLock());
    }
}

TEST_F(DataChipPopupsTest, AChipKindWithoutAnItemRecordShowsUnlockedAndSendsNoLock) {
    auto* orphan = new InfoEquipDataChip();
    orphan->setIdx(2999);
    orphan->setTypeMain(2);
    orphan->setGrade(1);
    // The table adopts the chip, so the test must not delete it.
    tables().equipDataChipList.adopt(orphan);
    chipPopup().showPopup(orphan, false);
    // The name and the lock state come from the item record. Without one the name is empty and the
    // kind counts as unlocked.
    EXPECT_EQ(textOf(chipPopup().getNameLabel()), "");
    EXPECT_FALSE(chipPopup().getLockMark()->isVisible());
    tap(chipPopup().getLockButton());
    // Some time has to pass before the absence of a request means anything.
    pass(0.1f);
    EXPECT_TRUE(requestsTo(kLockPath).empty());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(DataChipPopupsTest, TheOptionAndGradeButtonsOpenTheUpgradeOnTheSameChipAndPlace) {
    int forwarded = 0;
    // This form of showPopup() also takes the piece, the socket and a callback, which the upgrade
    // popup has to receive or reach in turn.
    chipPopup().showPopup(chip(2101), 501, 2, [&](int chipIdx) { forwarded = chipIdx; });
    const struct {
        const char* button;
        DataChipUpgradePopup::DATACHIP_TYPE mode;
    } cases[] = {{"OPTION", DataChipUpgradePopup::TYPE_OPTION}, {"GRADE", DataChipUpgradePopup::TYPE_GRADE}};
    DataChipUpgradePopup* upgrade = DataChipUpgradePopup::shared();
    ASSERT_NE(upgrade, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The first letter of the button's name picks the button, as the popup is reached through
        // getters rather than by name.
        tap(c.button[0] == 'O' ? chipPopup().getOptionButton() : chipPopup().getGradeButton());
        ASSERT_TRUE(upgrade->isVisible());
        EXPECT_EQ(upgrade->getMode(), c.mode);
        EXPECT_EQ(upgrade->getChip(), chip(2101));
        EXPECT_EQ(upgrade->getUniqueId(), 501u);
        EXPECT_EQ(upgrade->getSocket(), 2);
        EXPECT_TRUE(chipPopup().isVisible());
        upgrade->hidePopup();
    }
    // The change reaches the callback the information popup holds when it is answered.
    tap(chipPopup().getOptionButton());
    upgrade->chipChanged(2121);
    EXPECT_EQ(forwarded, 2121);
    chipPopup().hidePopup();
    tap(chipPopup().getOptionButton());
    forwarded = 0;
    // Once the information popup has been hidden, it no longer passes changes on: the upgrade
    // reports 2111 and forwarded stays 0.
    upgrade->chipChanged(2111);
    EXPECT_EQ(forwarded, 0);
}

TEST_F(DataChipPopupsTest, ASocketListOffersTheHeldChipsOfThePiecesKindButTheMountedOne) {
    piece->setSocketValue(0, 2111);
    // Of the four held kinds, 2111 is left out as the mounted chip and 2201 because it is of type
    // 3, not 2. The grade 2 chip 2112 then comes before the grade 1 chip 2101.
    hold({{2101, 2}, {2111, 1}, {2112, 1}, {2201, 3}});
    item(2112)->setLock(true);
    openSocketList();
    EXPECT_EQ(list().getSelectType(), DataChipListPopup::SELECT_SOCKET);
    EXPECT_EQ(shownChips(), (std::vector<int>{2112, 2101}));
    // A locked chip is offered without its lock mark.
    const CellItem::Parts& parts = shownCell(2112)->getParts();
    // The lock mark may not have been created for this cell, so null is accepted as well as
    // hidden.
    EXPECT_TRUE(parts.lock == nullptr || !parts.lock->isVisible());
    EXPECT_TRUE(list().getReleaseButton()->isVisible());
    EXPECT_FLOAT_EQ(shareOfBar(list().getReleaseButton()), 0.27f);
    EXPECT_TRUE(list().getChangeButton()->isVisible());
    EXPECT_EQ(textOf(list().getChangeButton()->label), "common_726");
    EXPECT_FLOAT_EQ(shareOfBar(list().getChangeButton()), 0.73f);
    EXPECT_FALSE(list().getSelectButton()->isVisible());
    EXPECT_FALSE(list().getConfirmButton()->isVisible());
    // Two chips fill one row, and a row is 170 high.
    EXPECT_EQ(list().getListView()->getContainerSize().height, 170.0f);
    EXPECT_EQ(list().getPanel()->getContentSize(), platform::Size(685.0f, 1164.0f));
    EXPECT_FALSE(list().getNotice()->isVisible());
    list().hidePopup();

    // The chip of the other socket is offered again when copies of it are held.
    piece->setSocketValue(1, 2101);
    openSocketList();
    EXPECT_EQ(shownChips(), (std::vector<int>{2112, 2101}));
    list().hidePopup();

    // A mounted chip with nothing to offer: release and confirm only.
    hold({{2101, 0}, {2112, 0}});
    openSocketList();
    EXPECT_TRUE(shownChips().empty());
    EXPECT_TRUE(list().getReleaseButton()->isVisible());
    EXPECT_FLOAT_EQ(shareOfBar(list().getConfirmButton()), 0.73f);
    EXPECT_FALSE(list().getChangeButton()->isVisible());
    list().hidePopup();

    // An empty socket with a chip to offer: a centred mount button, and its question asks to mount.
    piece->setSocketValue(0, 1);
    hold({{2101, 1}, {2111, 0}});
    openSocketList();
    EXPECT_EQ(shownChips(), (std::vector<int>{2101}));
    EXPECT_FALSE(list().getReleaseButton()->isVisible());
    EXPECT_TRUE(list().getChangeButton()->isVisible());
    EXPECT_EQ(textOf(list().getChangeButton()->label), "common_1286");
    EXPECT_FLOAT_EQ(shareOfBar(list().getChangeButton()), 0.5f);
    tap(shownCell(2101)->getButton());
    tap(list().getChangeButton());
    // The question depends on the socket: common_2248 for an empty one, common_2249 when a mounted
    // chip would be replaced.
    EXPECT_EQ(textOf(PopupManager::getInstance()->getAlertContentLable()), "common_2248");
    PopupManager::getInstance()->hideAlertPopup();
    list().hidePopup();

    // An empty socket with nothing to offer: the notice and a centred confirm on a short panel.
    hold({{2101, 0}});
    openSocketList();
    EXPECT_TRUE(list().getNotice()->isVisible());
    EXPECT_EQ(textOf(list().getNotice()), "common_2241");
    EXPECT_TRUE(list().getConfirmButton()->isVisible());
    EXPECT_FLOAT_EQ(shareOfBar(list().getConfirmButton()), 0.5f);
    EXPECT_FALSE(list().getReleaseButton()->isVisible());
    EXPECT_FALSE(list().getChangeButton()->isVisible());
    EXPECT_FALSE(list().getInfoBox()->isVisible());
    EXPECT_FALSE(list().getListView()->isVisible());
    EXPECT_EQ(list().getPanel()->getContentSize(), platform::Size(685.0f, 700.0f));
    tap(list().getConfirmButton());
    EXPECT_FALSE(list().isVisible());
}

// Closing the list redraws the HUD's chip information popup, hidden or not, so that it shows the
// chip as the list left it.
TEST_F(DataChipPopupsTest, ClosingTheListRedrawsTheChipPopupEvenWhenHidden) {
    hold({{2101, 1}});
    chipPopup().showPopup(chip(2101), false);
    chipPopup().hidePopup();
    // Changes the record behind the popup's back. The check below confirms that the mark is still
    // the old one, so its later change can come from the redraw alone.
    item(2101)->setLock(true);
    ASSERT_FALSE(chipPopup().getLockMark()->isVisible());
    openSocketList();
    tap(list().getPanel()->getChildByName("CLOSE"));
    EXPECT_FALSE(list().isVisible());
    // The redraw must not bring the hidden popup back.
    EXPECT_FALSE(chipPopup().isVisible());
    EXPECT_TRUE(chipPopup().getLockMark()->isVisible());
    EXPECT_EQ(textOf(chipPopup().getLockLabel()), "common_1236");
}

// A select type the list does not know offers nothing and leaves no button of the last drawing that
// would send a request.
TEST_F(DataChipPopupsTest, AnUnknownSelectTypeDrawsTheListEmpty) {
    piece->setSocketValue(0, 2111);
    hold({{2101, 2}});
    openSocketList();
    // The release button has to be visible in this first drawing, or finding it hidden afterwards
    // would prove nothing.
    ASSERT_TRUE(list().getReleaseButton()->isVisible());
    list().hidePopup();
    // The arguments are the select type, piece 501, socket 1, main type 2 and the mounted chip
    // 2111. The callback fails the test if the list hands anything back.
    list().showPopup(2, 501u, 1, 2, 2111, [](int) { ADD_FAILURE() << "nothing to choose"; });
    EXPECT_TRUE(shownChips().empty());
    EXPECT_TRUE(list().getNotice()->isVisible());
    EXPECT_FALSE(list().getReleaseButton()->isVisible());
    EXPECT_FALSE(list().getChangeButton()->isVisible());
    EXPECT_FALSE(list().getSelectButton()->isVisible());
    EXPECT_TRUE(list().getConfirmButton()->isVisible());
    EXPECT_FLOAT_EQ(shareOfBar(list().getConfirmButton()), 0.5f);
    tap(list().getConfirmButton());
    EXPECT_FALSE(list().isVisible());
    EXPECT_TRUE(requestsTo(kReleasePath).empty());
    EXPECT_TRUE(requestsTo(kMountPath).empty());
}

TEST_F(DataChipPopupsTest, AMountSwapsTheChipsOnlyWhenTheServerAgrees) {
    piece->setSocketValue(0, 2111);
    hold({{2101, 2}, {2111, 1}, {2201, 3}});
    openSocketList();
    // Nothing picked yet.
    tap(list().getChangeButton());
    EXPECT_EQ(toastText(), "common_2247");
    // Lets the toast run out. The next wait is for any toast text, so one left over would end it
    // too early.
    pass(2.5f);

    tap(shownCell(2101)->getButton());
    EXPECT_EQ(list().getPicked(), 2101);
    EXPECT_TRUE(shownCell(2101)->getSelect());
    EXPECT_EQ(textOf(list().getPickedText()), "option40 5 (PVP)");

    // The result 6 is a refusal. It has to leave the list open with its pick, and both the counts
    // and the socket as they were, so that the player can try again.
    answerSocket(kMountPath, 6);
    tap(list().getChangeButton());
    EXPECT_EQ(textOf(PopupManager::getInstance()->getAlertTitleLable()), "common_994");
    EXPECT_EQ(textOf(PopupManager::getInstance()->getAlertContentLable()), "common_2249");
    tap(PopupManager::getInstance()->getAlertButtonYes());
    ASSERT_TRUE(until([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), "common_2245");
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(list().getPicked(), 2101);
    EXPECT_EQ(user().getItemCount(2101), 2u);
    EXPECT_EQ(piece->getSocketValue(0), 2111);
    pass(2.5f);

    answerSocket(kMountPath, 127);
    tap(list().getChangeButton());
    tap(PopupManager::getInstance()->getAlertButtonYes());
    // The list closing is the sign that the agreed reply has been applied.
    ASSERT_TRUE(until([&] { return !list().isVisible(); }));
    const auto sent = requestsTo(kMountPath);
    // The refused attempt was sent as well, so the agreed one is the second request.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].method, "POST");
    const auto& body = bodyOf<proto::proto_updateUserEquipmentMountSocket>(sent[1]);
    EXPECT_EQ(body.unique_id(), 501u);
    EXPECT_EQ(body.chip_index(), 2101u);
    EXPECT_EQ(body.socket(), 1u);
    EXPECT_EQ(piece->getSocketValue(0), 2101);
    // The mounted chip leaves the inventory, 2 to 1, and the one it replaces comes back, 1 to 2.
    EXPECT_EQ(user().getItemCount(2101), 1u);
    EXPECT_EQ(user().getItemCount(2111), 2u);
    // The equipment popup beneath the list is redrawn with the new chip's passive.
    EXPECT_EQ(textOf(popup().getPanel().sockets.rows[0].text), "option40 5 (PVP)");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(DataChipPopupsTest, AReleaseSendsTheMountedChipAndGivesItBack) {
    piece->setSocketValue(0, 2111);
    hold({{2101, 1}, {2111, 1}});
    // Three results have their own message. The fourth, 9, stands for codes without one and gets
    // the general text with the number in it.
    const struct {
        std::int32_t result;
        const char* toast;
    } refusals[] = {{1, "common_2244"}, {20, "common_2246"}, {0, "common_1002"}, {9, "common_1004 9"}};
    // Opened once for the whole loop, since a refusal leaves the list as it is.
    openSocketList();
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.result);
        answerSocket(kReleasePath, refusal.result);
        tap(list().getReleaseButton());
        ASSERT_TRUE(until([&] { return !toastText().empty(); }));
        EXPECT_EQ(toastText(), refusal.toast);
        EXPECT_EQ(piece->getSocketValue(0), 2111);
        EXPECT_TRUE(list().isVisible());
        pass(2.5f);
    }
    answerSocket(kReleasePath, 127);
    tap(list().getReleaseButton());
    ASSERT_TRUE(until([&] { return !list().isVisible(); }));
    const auto sent = requestsTo(kReleasePath);
    ASSERT_FALSE(sent.empty());
    // The four refused attempts were recorded too, so the last request is the one that went
    // through.
    const auto& body = bodyOf<proto::proto_updateUserEquipmentReleaseSocket>(sent.back());
    EXPECT_EQ(body.unique_id(), 501u);
    EXPECT_EQ(body.chip_index(), 2111u);
    EXPECT_EQ(body.socket(), 1u);
    // The socket goes back to 1, open and empty, rather than 0, and the chip returns to the
    // inventory: 1 + 1 = 2.
    EXPECT_EQ(piece->getSocketValue(0), 1);
    EXPECT_EQ(user().getItemCount(2111), 2u);
}

TEST_F(DataChipPopupsTest, AMaterialListLeavesOutLockedChipsAndTheCopiesInUse) {
    // 2121 drops out as locked and 2102 because its grade 2 differs from the grade 1 of the
    // upgraded 2101. 2201 stays although it is of type 3, as materials are not bound to the main
    // type.
    hold({{2101, 2}, {2111, 3}, {2121, 1}, {2102, 4}, {2201, 2}});
    item(2121)->setLock(true);
    const struct {
        const char* what;
        // The piece the upgraded chip is mounted in, or 0 when it lies in the inventory. A mounted
        // chip takes no copy from the held count.
        std::uint32_t uniqueId;
        // The chips already put in as materials, with 0 for an empty slot.
        std::array<int, 3> slots;
        std::vector<std::pair<int, int>> shown;  // chip, count shown
    } cases[] = {
        // The upgraded chip itself takes one copy of its kind in the inventory.
        {"inventory chip, empty slots", 0, {0, 0, 0}, {{2101, 1}, {2111, 3}, {2201, 2}}},
        {"inventory chip, its other copy in a slot", 0, {2101, 0, 0}, {{2111, 3}, {2201, 2}}},
        {"mounted chip", 501, {2101, 0, 0}, {{2101, 1}, {2111, 3}, {2201, 2}}},
        {"one kind in two slots", 501, {2111, 0, 2111}, {{2101, 2}, {2111, 1}, {2201, 2}}},
    };
    // The count shown is the held count less the copies in use. With two of 2101 held, an
    // inventory chip and one slot leave 2 - 1 - 1 = 0 and the kind disappears, while a mounted
    // chip and one slot leave 1. 2111 in two slots leaves 3 - 2 = 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int chosen = 0;
        list().showPopup(DataChipListPopup::SELECT_MATERIAL, 2101, c.uniqueId, &c.slots,
                         [&](int chipIdx) { chosen = chipIdx; });
        std::vector<std::pair<int, int>> shown;
        for (CellItem* cell : list().getShownCells())
            shown.emplace_back(cell->getRewardIndex(), cell->getRewardCount());
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(list().getSelectButton()->isVisible());
        EXPECT_FALSE(list().getChangeButton()->isVisible());
        EXPECT_FALSE(list().getReleaseButton()->isVisible());
        // Select without a pick toasts; with one it hands the pick back and closes.
        tap(list().getSelectButton());
        EXPECT_EQ(toastText(), "common_2243");
        EXPECT_TRUE(list().isVisible());
        tap(shownCell(2201)->getButton());
        tap(list().getSelectButton());
        EXPECT_EQ(chosen, 2201);
        EXPECT_FALSE(list().isVisible());
        pass(2.5f);
    }
    // Choosing a material is settled on the client: the pick goes to the callback and the server
    // hears nothing.
    EXPECT_TRUE(server.requests().empty());
}

// The indices are given out of order and the two grade 3 chips are not neighbours, so the expected
// order needs both rules: grade downwards, then index upwards.
TEST_F(DataChipPopupsTest, ShownCellsGoHigherGradeFirstFiveToARow) {
    const int kinds[] = {40, 7, 12, 3, 5, 9};
    const int grades[] = {3, 1, 3, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        auto* extra = new InfoEquipDataChip();
        extra->setIdx(kinds[i]);
        // Type 5 is used by none of the fixture's chips, so these six are the whole list.
        extra->setTypeMain(5);
        extra->setGrade(grades[i]);
        tables().equipDataChipList.adopt(extra);
        auto* record = new InfoItem();
        record->setIdx(kinds[i]);
        record->setType(5);
        tables().itemList.adopt(record);
        user().setItem(kinds[i], 1);
    }
    // The 5 is the main type, and the 1 after it is the value of an empty socket, so no chip is
    // left out as mounted.
    list().showPopup(DataChipListPopup::SELECT_SOCKET, 501u, 1, 5, 1, {});
    EXPECT_EQ(shownChips(), (std::vector<int>{12, 40, 3, 5, 7, 9}));
    // Six cells at five to a row need two rows of 170.
    EXPECT_EQ(list().getListView()->getContainerSize().height, 340.0f);
    const float middle = list().getListView()->getViewSize().width / 2.0f;
    const std::vector<CellItem*> shown = list().getShownCells();
    EXPECT_FLOAT_EQ(shown[0]->getPositionX(), middle - 260.0f);
    // Cells are placed by their centre, measured from the bottom: the top row lies at 340 - 85 =
    // 255 and the second at 85. The sixth cell starts that row at the x of the first.
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), 340.0f - 85.0f);
    EXPECT_FLOAT_EQ(shown[5]->getPositionX(), middle - 260.0f);
    EXPECT_FLOAT_EQ(shown[5]->getPositionY(), 85.0f);
}

}  // namespace
