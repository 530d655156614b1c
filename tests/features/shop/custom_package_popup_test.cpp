/*
 * Drives the custom package list, its cells and the slot selection against scripted replies,
 * checking what they draw, store and send. Packages sit in the game's tables, picks and the advert
 * timer in the UserInfo singleton, and the popups read both, so tests set that state before
 * showing or redrawing. The list stays hidden until its read answers; the selection stores each
 * pick at once and sends them together when they are fixed. The second fixture adds an advert
 * package and a video player that parks its callback, so a test decides when and how a video ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/rewards/struct_reward.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/custom_package_popup.h"
#include "features/shop/custom_package_popup_cell.h"
#include "features/shop/custom_package_select_popup.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_daily_type.h"
#include "data/quests/quest_tables.h"
#include "data/shop/info_custom_package_detail.h"
#include "package_generated.h"
#include "shop_generated.h"
#include "support/language_texts.h"
#include "timers_generated.h"
#include "ui/game_button.h"
#include "ui/rewarded_video.h"
#include "features/shop/shop_fixture.h"
#include "support/popup_texts.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

// The custom package list over the HUD: custom packages the test adds, the advert package of
// shop row 5012 and its timer 48.
class CustomPackagePopupTest : public shop_test::ShopTest {
protected:
    // The texts and the setting go in before openScene, so whatever is built from here on already
    // sees them.
    void SetUp() override {
        ShopTest::SetUp();
        // The current table is copied and extended, so the texts the base fixture put there stay
        // available.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_867"] = "COMMON_867";
        texts["common_410"] = "COMMON_410";
        Language::SetTextTable(0, texts);
        // Allows two adverts a day: a timer count of 1 leaves one to claim, a count of 2 means
        // that they are used up.
        GameManager::SetSettingValue(E_SETTING::AD_FREE_CUSTOM, 2.0f);
        openScene();
    }
    // The timer, the picks and the bought flags live in UserInfo, and the setting is global too;
    // left alone they would alter later tests.
    void TearDown() override {
        UserInfo::getInstance().setTimer(CustomPackagePopup::kAdvertTimer, 0, 0, 0);
        UserInfo::getInstance().clearCustomPackageList();
        UserInfo::getInstance().clearBuyCustomPackage();
        GameManager::SetSettingValue(E_SETTING::AD_FREE_CUSTOM, 0.0f);
        ShopTest::TearDown();
    }

    // A custom package of `fixed` fixed slots then `choices` choice slots.
    static InfoWeekPackage* addCustom(int idx, int fixed, int choices, int sellCount) {
        auto* package = new InfoWeekPackage();
        package->setPackageIdx(idx);
        package->setPackageType(10);
        package->setSellCount(sellCount);
        // Slots are numbered from 1 here but from 0 in the cells and in UserInfo. With 4 fixed and
        // 3 choice slots, numbers 5 to 7 are choices of groups 705 to 707, and the rest of the
        // tests call them positions 4 to 6.
        for (int n = 1; n <= fixed + choices; ++n) {
            package->setItemType(n, n <= fixed ? 1 : InfoWeekPackage::kChoiceSlot);
            package->setItemIdx(n, n <= fixed ? n : 700 + n);
            package->setItemCount(n, 1);
        }
        package->settle();
        // The list holds the package from here on. The returned pointer lets a test change it
        // later, and such a change shows only after the cell is drawn again.
        GameManager::getInstance().packages().customList.adopt(package);
        return package;
    }
    // The advert package comes from a shop row, not from the custom list. Its reward 2 becomes
    // position 1 of the cell.
    static void addAdvertRow() {
        InfoShop* row = addProduct(CustomPackagePopup::kAdvertPackage, 2, 0.0f);
        row->setRewardType(2, 1);
        row->setRewardIdx(2, 2);
        row->setRewardCount(2, 10);
    }
    // Shown as the event button shows it, after the read has answered.
    static CustomPackagePopup* showList() {
        CustomPackagePopup* popup = CustomPackagePopup::create();
        GameSceneUI::getInstance()->addPopup(popup, false);
        popup->showPopup();
        // The result of the wait is not checked, so a read that never answers gives back a popup
        // that is still hidden.
        support::pumpMainThreadUntil([popup] { return popup->isVisible(); });
        return popup;
    }
    // Looks only at the cells drawn, so null is the normal answer for a package that is listed but
    // not on sale.
    static CustomPackagePopupCell* cellOf(const CustomPackagePopup* popup, int packageIdx) {
        for (CustomPackagePopupCell* cell : popup->getCells())
            if (cell->getPackage() != nullptr && cell->getPackage()->getPackageIdx() == packageIdx) return cell;
        return nullptr;
    }
    // Lists the entries, including those not on sale for which cellOf gives null.
    static std::vector<int> order(const CustomPackagePopup* popup) {
        std::vector<int> found;
        for (const InfoWeekPackage* entry : popup->getEntries()) found.push_back(entry->getPackageIdx());
        return found;
    }
};

TEST_F(CustomPackagePopupTest, ThePopupShowsAfterTheReadAndLaysOutTheDrawnPackages) {
    addAdvertRow();
    addCustom(801, 4, 3, 1);
    addCustom(802, 3, 0, 0);
    // One advert of the day's two is used, so the package still counts as open and leads the list.
    UserInfo::getInstance().setTimer(CustomPackagePopup::kAdvertTimer, 0, 0, 1);
    CustomPackagePopup* popup = CustomPackagePopup::create();
    GameSceneUI::getInstance()->addPopup(popup, false);
    popup->showPopup();
    EXPECT_FALSE(popup->isVisible()) << "the list waits for the read";
    ASSERT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
    bool asked = false;
    // The query is cut off before comparing. Without a '?', find gives npos and substr keeps the
    // whole address.
    for (const platform::HttpTransfer& transfer : sent())
        asked |= transfer.url.substr(0, transfer.url.find('?')) == "http://game.test/v0/npc/packageShop/customPackage/123";
    EXPECT_TRUE(asked);

    // 802 has a sell count of 0 and is still an entry; it only gets no cell.
    EXPECT_EQ(order(popup), (std::vector<int>{5012, 801, 802}));
    EXPECT_FLOAT_EQ(popup->getListView()->getContainer()->getContentSize().height, 818.0f);
    CustomPackagePopupCell* advert = cellOf(popup, 5012);
    CustomPackagePopupCell* big = cellOf(popup, 801);
    ASSERT_TRUE(advert && big);
    EXPECT_FLOAT_EQ(advert->getPositionY(), 690.0f);
    EXPECT_FLOAT_EQ(big->getPositionY(), 434.0f);
    EXPECT_EQ(big->getContentSize(), platform::Size(680.0f, 266.0f));
    EXPECT_EQ(cellOf(popup, 802), nullptr) << "a package not on sale is not drawn";
    // The order is settled when the list is shown, so the changed timer is checked on a new popup.
    popup->hidePopup();

    // With the day's adverts used up, the advert package goes last.
    UserInfo::getInstance().setTimer(CustomPackagePopup::kAdvertTimer, 0, 0, 2);
    popup = showList();
    EXPECT_EQ(order(popup), (std::vector<int>{801, 802, 5012}));
}

TEST_F(CustomPackagePopupTest, TheNoticeBlinksUnderThePanelInLines25Apart) {
    CustomPackagePopup* popup = showList();
    ZubNode::ZubLabel* notice = nullptr;
    // The notice is found among the list view's siblings by its text, since it stands outside the
    // scrolled content.
    for (platform::Node* child : popup->getListView()->getParent()->getChildren()) {
        auto* label = dynamic_cast<ZubNode::ZubLabel*>(child);
        if (label != nullptr && label->getString() == Language::Lang("common_1094")) notice = label;
    }
    ASSERT_NE(notice, nullptr);
    // Only the sum matters: the font's line height may change as long as the spacing makes up the
    // difference to 25.
    EXPECT_FLOAT_EQ(notice->getLineHeight() + notice->getLineSpacing(), 25.0f);
    EXPECT_EQ(notice->getPosition(), platform::Vec2(362.0f, -9.0f));
    EXPECT_GT(notice->getNumberOfRunningActions(), 0u) << "it fades out and in";
}

// The first row drawn starts half a row down even when the list's first entry is not on sale:
// kept against offsetting only entry 0, which would put this row's top above the list's content.
TEST_F(CustomPackagePopupTest, TheFirstDrawnRowStartsHalfARowDownWhenTheFirstEntryIsNotOnSale) {
    // The package not on sale goes in first on purpose, so the first drawn row is entry 1 and not
    // entry 0.
    addCustom(802, 3, 0, 0);
    addCustom(801, 4, 3, 1);
    CustomPackagePopup* popup = showList();
    EXPECT_EQ(order(popup), (std::vector<int>{802, 801}));
    const float content = 236.0f + 30.0f + 286.0f + 30.0f;
    EXPECT_FLOAT_EQ(popup->getListView()->getContainer()->getContentSize().height, content);
    CustomPackagePopupCell* big = cellOf(popup, 801);
    ASSERT_NE(big, nullptr);
    // The content is 582 high. Taking off 153 for half the row and its margin, then 20 more, puts
    // the centre at 409 and the top at 542, inside the content.
    EXPECT_FLOAT_EQ(big->getPositionY(), content - (266.0f / 2.0f + 20.0f) - 20.0f);
    EXPECT_LE(big->getPositionY() + 266.0f / 2.0f, content);
}

TEST_F(CustomPackagePopupTest, ARefusedReadLiftsTheLoadingCoverAndShowsThePicksHeld) {
    addCustom(801, 4, 3, 1);
    // Both bodies arrive with status 200, so the refusal comes from the content failing to parse
    // and not from the transport.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"not a reply", "not a table at all"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Scripted in each round, since each round makes a read of its own.
        transport->script("http://game.test/v0/npc/packageShop/customPackage/123", {200, c.body, ""});
        CustomPackagePopup* popup = CustomPackagePopup::create();
        GameSceneUI::getInstance()->addPopup(popup, false);
        popup->showPopup();
        // The cover goes up in the same call that sends the read, before any reply can have come
        // in.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        ASSERT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // With no usable reply the list falls back on the packages already held.
        EXPECT_EQ(order(popup), (std::vector<int>{801}));
        popup->hidePopup();
    }
}

// Completeness is decided from the picks stored in UserInfo, set against the package's choice
// slots.
TEST_F(CustomPackagePopupTest, OnlyEveryChoiceSlotPickedCompletesAPackage) {
    InfoWeekPackage* mixed = addCustom(801, 4, 3, 1);
    InfoWeekPackage* fixedOnly = addCustom(803, 3, 0, 1);
    UserInfo& user = UserInfo::getInstance();
    EXPECT_FALSE(CustomPackagePopup::checkSelectItems(mixed));
    // A package with no choice slot has nothing to pick and counts as not complete, not as
    // complete by default. Null gives false as well.
    EXPECT_FALSE(CustomPackagePopup::checkSelectItems(fixedOnly));
    EXPECT_FALSE(CustomPackagePopup::checkSelectItems(nullptr));
    // Positions 4 and 5 get real picks. Position 6 gets an entry of the placeholder type, so two
    // of the three choices are made.
    for (int p = 4; p <= 6; ++p) {
        StructReward pick;
        // A stored placeholder is no pick.
        pick.type = p == 6 ? InfoWeekPackage::kChoiceSlot : 1;
        pick.index = 40 + p;
        pick.count = 1;
        user.setCustomPackageSlot(801, p, pick);
    }
    EXPECT_FALSE(CustomPackagePopup::checkSelectItems(mixed));
    StructReward last;
    last.type = 1;
    last.index = 46;
    last.count = 1;
    // Overwrites the placeholder at position 6, which is the one change needed to turn the answer
    // to true.
    user.setCustomPackageSlot(801, 6, last);
    EXPECT_TRUE(CustomPackagePopup::checkSelectItems(mixed));
}

// Redraws one cell through its states: open, bought up to the count, sold out, and open again with
// a pick. Each step changes the package or UserInfo and then calls drawInfo.
TEST_F(CustomPackagePopupTest, ACellShowsFixedSlotsFramedAndOpenChoicesAsPlaceholders) {
    InfoWeekPackage* package = addCustom(801, 4, 3, 1);
    CustomPackagePopupCell* cell = CustomPackagePopupCell::create(platform::Size(680.0f, 266.0f));
    ASSERT_NE(cell, nullptr);
    // The cell is never given a parent, so this reference is what keeps it alive through the test.
    platform::RefPtr<CustomPackagePopupCell> held(cell);
    cell->setInfo(package);
    EXPECT_EQ(cell->getTimerType(), 48);
    std::vector<float> xs;
    std::vector<float> ys;
    // Positions 0 to 3 are fixed and 4 to 6 are choices. The cell also has an eighth slot, which
    // has to stay hidden for seven items.
    for (int p = 0; p < 7; ++p) {
        SCOPED_TRACE(p);
        CellItem* slot = cell->getSlotCells()[static_cast<std::size_t>(p)];
        ASSERT_TRUE(slot->isVisible());
        xs.push_back(slot->getPositionX());
        ys.push_back(slot->getPositionY());
        const CustomPackagePopupCell::SlotMarks& marks = cell->getSlotMarks()[static_cast<std::size_t>(p)];
        EXPECT_EQ(marks.fixed->isVisible(), p < 4);
        EXPECT_FALSE(marks.pick->isVisible());
        EXPECT_EQ(cell->isSlotPressable(p), p >= 4);
        if (p >= 4) { EXPECT_EQ(slot->getReward().type, InfoWeekPackage::kChoiceSlot); }
    }
    EXPECT_FALSE(cell->getSlotCells()[7]->isVisible());
    const float w = 680.0f;
    // Two rows of four columns: 4 slots, then 3.
    const std::vector<float> columns = {0.1f * w, 0.22f * w, 0.34f * w, 0.46f * w, 0.1f * w, 0.22f * w, 0.34f * w};
    const float top = 266.0f * 0.57f;
    // On a height of 266 the upper row is at 151.62 and the lower at 151.62 / 2 - 10, which is
    // 65.81.
    const float bottom = 266.0f * 0.57f / 2.0f - 10.0f;
    const std::vector<float> rows = {top, top, top, top, bottom, bottom, bottom};
    for (std::size_t p = 0; p < 7; ++p) {
        EXPECT_NEAR(xs[p], columns[p], 0.01f) << p;
        EXPECT_NEAR(ys[p], rows[p], 0.01f) << p;
    }
    EXPECT_EQ(cell->getBuyButton()->label->getString(), "COMMON_867");

    // Bought up to the sell count while the bought flag is unset: still on sale.
    package->setCount(1);
    cell->drawInfo();
    EXPECT_TRUE(cell->getBuyButton()->isEnabled());
    EXPECT_FALSE(cell->getSlotMarks()[0].claimed->isVisible());

    // With the bought flag as well it is sold out: every slot checked and closed to presses.
    UserInfo::getInstance().buyCustomPackage(801, true);
    cell->drawInfo();
    EXPECT_FALSE(cell->getBuyButton()->isEnabled());
    EXPECT_EQ(cell->getBuyButton()->label->getString(), "COMMON_410");
    EXPECT_EQ(cell->getBuyButton()->label->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_TRUE(cell->getSlotMarks()[0].claimed->isVisible());
    // Position 5 is a choice slot and took presses before, so this change comes from the sale
    // being over.
    EXPECT_FALSE(cell->isSlotPressable(5));
    // The flag is taken back because a sold out cell shows checks, while the pick mark below needs
    // an open one.
    UserInfo::getInstance().buyCustomPackage(801, false);

    // A pick shows itself with the pick mark.
    StructReward pick;
    pick.type = 1;
    pick.index = 55;
    pick.count = 2;
    UserInfo::getInstance().setCustomPackageSlot(801, 5, pick);
    cell->drawInfo();
    // Position 5 was an empty choice above. With a pick stored, the slot's placeholder gives way
    // to the picked reward.
    EXPECT_TRUE(cell->getSlotMarks()[5].pick->isVisible());
    EXPECT_EQ(cell->getSlotCells()[5]->getReward().index, 55);
}

// Options 1 to 10 of a choice slot's group: reward type 1, index group * 10 + option.
void addOptions(int group) {
    auto* detail = new InfoCustomPackageDetail();
    detail->setIdx(group);
    for (int n = 1; n <= InfoCustomPackageDetail::kOptions; ++n) {
        detail->setItemType(n, 1);
        detail->setItemIdx(n, group * 10 + n);
        // The count equals the option's number, so type, index and count all tell which option was
        // stored. Option 2 of group 705 is index 7052 with count 2.
        detail->setItemCount(n, n);
    }
    GameManager::getInstance().packages().customPackageDetailList.adopt(detail);
}

// Gives the matches in the order they were sent. The search respects case, so
// "packageShop/customPackage/" finds the list's reads and not the requests to setCustomPackage.
std::vector<platform::HttpTransfer> sentTo(const std::vector<platform::HttpTransfer>& all, const std::string& path) {
    std::vector<platform::HttpTransfer> found;
    for (const platform::HttpTransfer& transfer : all)
        if (transfer.url.find(path) != std::string::npos) found.push_back(transfer);
    return found;
}

// The selection can be opened in two ways: by a press on a choice slot, or by the buy button while
// picks are missing.
TEST_F(CustomPackagePopupTest, ASlotPressOpensTheSelectionOnlyForChoiceSlots) {
    InfoWeekPackage* package = addCustom(801, 4, 3, 1);
    addOptions(705);
    CustomPackagePopupCell* cell = CustomPackagePopupCell::create(platform::Size(680.0f, 266.0f));
    platform::RefPtr<CustomPackagePopupCell> held(cell);
    cell->setInfo(package);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Position 2 is one of the four fixed slots, so the press is ignored.
    cell->onClick_Slot(2);
    EXPECT_EQ(hud->getPopup(CustomPackageSelectPopup::kName), nullptr);
    cell->onClick_Slot(5);
    auto* select = dynamic_cast<CustomPackageSelectPopup*>(hud->getPopup(CustomPackageSelectPopup::kName));
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->isVisible());
    // Selected positions count from 0, as in the cell; 5 is the second of the three choices.
    EXPECT_EQ(select->getSelected(), 5);
    EXPECT_EQ(select->getPackage(), package);
    select->hidePopup();

    // The buy button before every pick is made opens the first choice slot, after the bag check.
    package->setItemType(1, 5);
    // No base and no extra room leaves the bag without space for the equipment now in the first
    // slot.
    UserInfo::getInstance().inventoryBase = 0;
    UserInfo::getInstance().inventoryExtra = 0;
    cell->onClick_Buy(cell->getBuyButton());
    // The bag check comes first and ends the press: the alert is up and no selection was opened.
    EXPECT_EQ(hud->getPopup(CustomPackageSelectPopup::kName), nullptr);
    EXPECT_EQ(alertText(), "COMMON_1017/" + Language::Lang("common_299"));
    // Ten free places let the same press get past the bag check.
    UserInfo::getInstance().inventoryBase = 10;
    cell->onClick_Buy(cell->getBuyButton());
    select = dynamic_cast<CustomPackageSelectPopup*>(hud->getPopup(CustomPackageSelectPopup::kName));
    ASSERT_NE(select, nullptr);
    // Position 4 is the first choice slot, right after the four fixed ones.
    EXPECT_EQ(select->getSelected(), 4);
}

// Only equipment in the first five slots asks for bag room before the selection opens.
TEST_F(CustomPackagePopupTest, OnlyEquipmentInTheFirstFiveSlotsNeedsBagRoom) {
    addOptions(707);
    // The cases sit on either side of the limit. Slot numbers count from 1, so 5 is the last one
    // checked and 6 the first that is not.
    const struct {
        int equipmentSlot;
        bool alerts;
    } cases[] = {{5, true}, {6, false}};
    UserInfo::getInstance().inventoryBase = 0;
    UserInfo::getInstance().inventoryExtra = 0;
    GameSceneUI* hud = GameSceneUI::getInstance();
    int idx = 810;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equipmentSlot);
        // Six fixed slots and one choice put the choice in slot 7, position 6, with group 707. The
        // new idx gives each round its own package.
        InfoWeekPackage* package = addCustom(++idx, 6, 1, 1);
        package->setItemType(c.equipmentSlot, 5);
        platform::RefPtr<CustomPackagePopupCell> cell(CustomPackagePopupCell::create(platform::Size(680.0f, 266.0f)));
        cell->setInfo(package);
        cell->onClick_Buy(cell->getBuyButton());
        auto* select = dynamic_cast<CustomPackageSelectPopup*>(hud->getPopup(CustomPackageSelectPopup::kName));
        // A press gives either the alert or the selection, never both; this line and the next
        // check the two sides.
        EXPECT_EQ(select == nullptr, c.alerts);
        EXPECT_EQ(alertText() == "COMMON_1017/" + Language::Lang("common_299"), c.alerts);
        if (select != nullptr) {
            EXPECT_EQ(select->getSelected(), 6);
            select->hidePopup();
        }
        // Hidden so that the second round, which expects no such alert, does not read the first
        // round's text.
        PopupManager::getInstance()->hideAlertPopup();
    }
}

// Follows three picks from the option press to the request and on to the list's new read, then
// repeats the request with a refusal.
TEST_F(CustomPackagePopupTest, PicksAreStoredAsMadeAndTheFixSendsThemInPositionOrder) {
    InfoWeekPackage* package = addCustom(801, 4, 3, 1);
    for (int group : {705, 706, 707}) addOptions(group);
    CustomPackagePopup* list = showList();
    // Showing the list has already sent a read, so the later wait looks for more than this number.
    const std::size_t readsBefore = sentTo(sent(), "/v0/npc/packageShop/customPackage/").size();
    CustomPackageSelectPopup* select = CustomPackageSelectPopup::create();
    GameSceneUI::getInstance()->addPopup(select, true);
    select->selectCell(4, package);
    EXPECT_FALSE(select->getFixBar()->isVisible());
    EXPECT_TRUE(select->getDefaultLabel()->isVisible());
    // One slot at a time is selected and then given a reward. Each pick is in UserInfo right after
    // the press, before anything is sent.
    for (int slot : {4, 5, 6}) {
        select->onClick_Select(slot);
        select->onClick_SelectReward(3);
        const StructReward stored = UserInfo::getInstance().getCustomPackageSlot(801, slot);
        // Options count from 0, so 3 is the fourth one. For position 4 that is group 705 and index
        // 7054.
        EXPECT_EQ(stored.index, (700 + slot + 1) * 10 + 4) << slot;
        // The bar stays hidden after the first and second pick and appears with the third, at
        // position 6.
        EXPECT_EQ(select->getFixBar()->isVisible(), slot == 6) << slot;
    }
    EXPECT_TRUE(select->getCheckMark()->isVisible());
    EXPECT_FALSE(select->getDefaultLabel()->isVisible());
    // A press on a fixed slot changes nothing.
    select->onClick_Select(1);
    EXPECT_EQ(select->getSelected(), 6);

    select->onClick_FixedPackage(nullptr);
    // The popup leaves its parent when the answer arrives, so a null parent is the sign that the
    // request is through.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return select->getParent() == nullptr; }));
    const std::vector<platform::HttpTransfer> fixes = sentTo(sent(), "/v0/npc/packageShop/setCustomPackage");
    ASSERT_EQ(fixes.size(), 1u);
    // FlatBuffers reads in place, so `body` points into the bytes held by `fixes` and is valid
    // only as long as that vector.
    const auto* body = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_setCustomPackage>(
        fixes[0].body.data());
    EXPECT_EQ(body->package_index(), 801u);
    EXPECT_EQ(std::vector<std::uint32_t>(body->slot_groups()->begin(), body->slot_groups()->end()),
              (std::vector<std::uint32_t>{705, 706, 707}));
    // The choices line up with the groups: entry 0 is the option taken from group 705, and so on
    // in the order of the slots.
    EXPECT_EQ(std::vector<std::uint32_t>(body->choices()->begin(), body->choices()->end()),
              (std::vector<std::uint32_t>{7054, 7064, 7074}));
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [&] { return sentTo(sent(), "/v0/npc/packageShop/customPackage/").size() > readsBefore; }));
    EXPECT_NE(list->getParent(), nullptr);
    // Time passes here before the refused request, whose last check expects no toast text at all.
    stepSeconds(3.0f);

    // A refused fix closes the popup as any answer does, with no text of its own: the list's
    // re-read shows what the server holds.
    transport->script("http://game.test/v0/npc/packageShop/setCustomPackage",
                      {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                           return GameWeb::Document::Protocol::Definition::Createproto_setCustomPackageReply(fbb, 9);
                       }),
                       ""});
    // Counted again, because the accepted request has already caused one new read.
    const std::size_t readsAfterFix = sentTo(sent(), "/v0/npc/packageShop/customPackage/").size();
    select = CustomPackageSelectPopup::create();
    GameSceneUI::getInstance()->addPopup(select, true);
    // The picks from the first part are still stored, so the request can be sent at once without
    // choosing again.
    select->selectCell(4, package);
    select->onClick_FixedPackage(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return select->getParent() == nullptr; }));
    EXPECT_TRUE(support::pumpMainThreadUntil(
        [&] { return sentTo(sent(), "/v0/npc/packageShop/customPackage/").size() > readsAfterFix; }));
    EXPECT_EQ(support::shownToastText(), "");
    EXPECT_NE(list->getParent(), nullptr);
}

// The two rounds differ only in the stored count, 5 and then 2, so the check mark can depend on
// nothing else.
TEST_F(CustomPackagePopupTest, TheOptionsStandUnderAWideOutlinedCaptionAndOnlyTheExactPickIsChecked) {
    InfoWeekPackage* package = addCustom(801, 4, 3, 1);
    addOptions(705);
    struct Case {
        int count;
        bool checked;
    };
    // Option 2 of group 705 is (1, 7052, 2): a pick of its type and index but another count is not it.
    for (const Case& c : {Case{5, false}, Case{2, true}}) {
        SCOPED_TRACE(c.count);
        StructReward pick;
        pick.type = 1;
        pick.index = 7052;
        pick.count = c.count;
        UserInfo::getInstance().setCustomPackageSlot(801, 4, pick);
        CustomPackageSelectPopup* select = CustomPackageSelectPopup::create();
        GameSceneUI::getInstance()->addPopup(select, true);
        select->selectCell(4, package);
        EXPECT_EQ(select->getCheckMark()->isVisible(), c.checked);
        EXPECT_EQ(select->getDefaultLabel()->isVisible(), !c.checked);
        // Option cells count from 0, so cell 1 is the option 7052 with count 2.
        if (c.checked) EXPECT_EQ(select->getCheckMark()->getPosition(), select->getOptionCells()[1]->getPosition());
        const ZubNode::ZubLabel* caption = nullptr;
        // The caption is looked up by its text among the siblings of the fix bar.
        for (platform::Node* child : select->getFixBar()->getParent()->getChildren()) {
            auto* label = dynamic_cast<ZubNode::ZubLabel*>(child);
            if (label != nullptr && label->getString() == Language::Lang("custompack_select_able")) caption = label;
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getOutlineSize(), 2);
        select->hidePopup();
    }
}

// Closing acts on the package's fixed flag. Without it the popup asks first and a yes empties the
// slot; with it the popup closes at once and puts one earlier pick back.
TEST_F(CustomPackagePopupTest, ClosingForgetsUnfixedPicksAfterAskingAndRestoresAFixedOne) {
    InfoWeekPackage* package = addCustom(801, 4, 3, 1);
    addOptions(705);
    UserInfo& user = UserInfo::getInstance();
    CustomPackageSelectPopup* select = CustomPackageSelectPopup::create();
    GameSceneUI::getInstance()->addPopup(select, true);
    select->selectCell(4, package);
    select->onClick_SelectReward(2);
    select->onClick_Close(nullptr);
    EXPECT_EQ(alertText(), "COMMON_1017/" + Language::Lang("custompack_close"));
    // The pick is still undecided here, so the popup must not leave the scene until the alert is
    // answered.
    ASSERT_NE(select->getParent(), nullptr) << "the popup waits for the answer";
    ZubNode::ZubButtonItem* yes = PopupManager::getInstance()->getAlertButtonYes();
    ASSERT_NE(yes, nullptr);
    // The middle of the button is turned into a world position, because the press below goes
    // through real touches and not the callback.
    const platform::Vec2 at = yes->convertToWorldSpace(
        platform::Vec2(yes->getContentSize().width / 2.0f, yes->getContentSize().height / 2.0f));
    down(at);
    up(at);
    // Type 0 marks an empty slot: the pick is gone, not replaced by a placeholder.
    EXPECT_EQ(user.getCustomPackageSlot(801, 4).type, 0);
    EXPECT_EQ(select->getParent(), nullptr);

    // A fixed package: every option press remembers the pick just before it, so closing takes back
    // only the latest press (this case used to expect the server's pick 7059 after two presses).
    StructReward fixedPick;
    fixedPick.type = 1;
    fixedPick.index = 7059;
    fixedPick.count = 9;
    // Options are pressed through real touches, so the cell under the finger has to pass the press
    // on by itself.
    const auto tapOption = [this](CustomPackageSelectPopup* popup, int option) {
        const CellItem* cell = popup->getOptionCells()[static_cast<std::size_t>(option)];
        const platform::Size size = cell->getContentSize();
        tap(cell->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f)));
    };
    struct Case {
        std::vector<int> presses;
        int restoredIndex;
        int restoredCount;
    };
    // Presses 0, 1, 2 store 7051, 7052, 7053 in turn, so the value before the last press is 7052
    // with count 2. After a single press that value is still the fixed pick, 7059 with count 9.
    for (const Case& c : {Case{{0}, 7059, 9}, Case{{0, 1}, 7051, 1}, Case{{0, 1, 2}, 7052, 2}}) {
        SCOPED_TRACE(c.presses.size());
        // Each round starts again from the fixed pick, since the round before may have left
        // another one in the slot.
        user.setCustomPackageSlot(801, 4, fixedPick);
        user.fixedCustomPackage(801, true);
        select = CustomPackageSelectPopup::create();
        GameSceneUI::getInstance()->addPopup(select, true);
        select->selectCell(4, package);
        for (int option : c.presses) tapOption(select, option);
        EXPECT_EQ(user.getCustomPackageSlot(801, 4).index, 7050 + c.presses.back() + 1);
        select->onClick_Close(nullptr);
        // Checked right after the press on close: on a fixed package nothing is asked and no
        // answer is waited for.
        EXPECT_EQ(user.getCustomPackageSlot(801, 4).index, c.restoredIndex);
        EXPECT_EQ(user.getCustomPackageSlot(801, 4).count, c.restoredCount);
        EXPECT_EQ(select->getParent(), nullptr);
    }
}

// The advert package with its choice slot picked, the video held until the test answers it.
class CustomPackageAdvertTest : public CustomPackagePopupTest {
protected:
    void SetUp() override {
        CustomPackagePopupTest::SetUp();
        // The lambda captures nothing, so it can reach only static members; that is why the
        // counter and the callback below are static. The player it replaces is kept and restored
        // in TearDown.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            ++videosAsked;
            pendingVideo = std::move(callback);
        });
        // Static members keep their values from one test to the next, so the counter starts again
        // here.
        videosAsked = 0;
        auto* daily = new InfoQuestDaily();
        daily->setIdx(1036);
        daily->setDailyType(static_cast<int>(TODO_QUEST_DAILY_TYPE::DAILY));
        QuestDailyLevel level;
        // A goal of 100 keeps the quest far from done, so a claim shows as a plain step of 1 in
        // its count.
        level.questCount = 100;
        daily->addLevel(level);
        GameManager::getInstance().quests().questDailyList.adopt(daily);
        InfoShop* row = addProduct(CustomPackagePopup::kAdvertPackage, 2, 0.0f);
        // Reward 2 of the shop row is a choice slot of group 705, and the pick for it is stored
        // below at position 1.
        row->setRewardType(2, InfoWeekPackage::kChoiceSlot);
        row->setRewardIdx(2, 705);
        row->setRewardCount(2, 1);
        addOptions(705);
        StructReward pick;
        pick.type = 1;
        pick.index = 7051;
        pick.count = 1;
        UserInfo::getInstance().setCustomPackageSlot(CustomPackagePopup::kAdvertPackage, 1, pick);
        // A count of 0 with no time left means that no advert was used today and nothing has to be
        // waited for.
        UserInfo::getInstance().setTimer(CustomPackagePopup::kAdvertTimer, 0, 0, 0);
    }
    void TearDown() override {
        // The callback is static and would outlive the test, along with whatever it refers to.
        pendingVideo = nullptr;
        rewarded_video::setPlayer(previousPlayer);
        CustomPackagePopupTest::TearDown();
    }
    // Fails on a missing quest, so SetUp has to add record 1036 first.
    static std::int64_t advertQuestCount() {
        return GameManager::getInstance().quests().GetQuestDaily(1036, TODO_QUEST_DAILY_TYPE::DAILY)->getCount();
    }

    struct PassClaim {
        bool toasted = false;
        std::int64_t questMoved = 0;
    };
    // A claim while the advert pass runs: reported without a video and the list drawn again, not
    // read again. Gives whether it toasted and how far the daily quest moved.
    PassClaim claimWithPass(int finishResult) {
        // One day left on product 4003 is what turns the pass on.
        addProduct(4003, 0, 0.0f)->setDay(1);
        CustomPackagePopup* list = showList();
        CustomPackagePopupCell* advert = cellOf(list, CustomPackagePopup::kAdvertPackage);
        // An ASSERT is allowed only in functions that return void, so the failure is noted here
        // and an empty result is returned by hand.
        EXPECT_NE(advert, nullptr);
        if (advert == nullptr) return {};
        // The timer check and the report are scripted before the press, since the press starts the
        // whole chain.
        scriptTimer(48, 0, 0);
        scriptFinish(finishResult, 48, 1);
        // Both numbers are taken before the press, so the result tells what this claim changed and
        // not what was there already.
        const std::size_t reads = sentTo(sent(), "/v0/npc/packageShop/customPackage/").size();
        const std::int64_t quest = advertQuestCount();
        advert->onClick_Ads(advert->getAdsButton());
        support::settleMainThread();
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << "the cover stays up until the report answers";
        // A tenth of a second is enough here, while a claim with a video waits two seconds before
        // its report.
        stepSeconds(0.1f);
        EXPECT_TRUE(support::pumpMainThreadUntil([&] {
            return !sentTo(sent(), "/v3/user/resource/finishAds").empty() && !PopupManager::getInstance()->isLoadingPopup();
        }));
        support::settleMainThread();
        EXPECT_EQ(videosAsked, 0);
        EXPECT_EQ(sentTo(sent(), "/v0/npc/packageShop/customPackage/").size(), reads);
        // The outcome is returned and not checked here, because one caller expects a counted
        // report and the other a refused one.
        return {toastText() == Language::Lang("common_2033"), advertQuestCount() - quest};
    }

    rewarded_video::Player previousPlayer = nullptr;
    static inline int videosAsked = 0;
    static inline rewarded_video::ResultCallback pendingVideo;
};

// The press first asks about the timer, then plays the video, then waits two seconds and reports;
// each stage is checked before the next one is let go.
TEST_F(CustomPackageAdvertTest, AWatchedAdvertIsReportedTwoSecondsLaterAndReReadsTheList) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    CustomPackagePopup* list = showList();
    CustomPackagePopupCell* advert = cellOf(list, CustomPackagePopup::kAdvertPackage);
    ASSERT_NE(advert, nullptr);
    // The picks have to be complete, so that the press below goes on to the advert.
    ASSERT_TRUE(CustomPackagePopup::checkSelectItems(advert->getPackage()));
    scriptTimer(48, 0, 0);
    scriptFinish(127, 48, 1);
    const std::size_t reads = sentTo(sent(), "/v0/npc/packageShop/customPackage/").size();
    advert->onClick_Ads(advert->getAdsButton());
    // The video is asked for only after the timer's answer has come in, so the main thread is
    // pumped until then.
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return videosAsked == 1; }));
    const std::vector<platform::HttpTransfer> checks = sentTo(sent(), "/v1/user/resource/beforeAds");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_beforeAds>(checks[0].body.data())->resource_time_type(), 48);
    // Result 0 stands for a video watched to its end; the test after next but three shows what
    // other results do.
    pendingVideo(0);
    // 1.9 seconds is just short of the two and must send nothing. The 0.2 added below makes 2.1
    // and lets the report go.
    stepSeconds(1.9f);
    support::settleMainThread();
    EXPECT_TRUE(sentTo(sent(), "/v3/user/resource/finishAds").empty());
    stepSeconds(0.2f);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !sentTo(sent(), "/v3/user/resource/finishAds").empty(); }));
    const std::vector<platform::HttpTransfer> reports = sentTo(sent(), "/v3/user/resource/finishAds");
    const auto* report = flatbuffers::GetRoot<proto::proto_finishAds>(reports[0].body.data());
    EXPECT_EQ(report->resource_time_type(), 48);
    EXPECT_EQ(report->ads_choice_type(), 2);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return toastText() == Language::Lang("common_2033"); }));
    EXPECT_EQ(advertQuestCount(), 1);
    // Unlike a claim under the pass, a watched video ends with a new read of the list.
    EXPECT_TRUE(support::pumpMainThreadUntil(
        [&] { return sentTo(sent(), "/v0/npc/packageShop/customPackage/").size() > reads; }));
}

// The advert pass (product 4003) skips the advert while it has days left, and the button says so.
TEST_F(CustomPackageAdvertTest, TheAdvertButtonTakesTheAdFreeStyleOnlyWhileThePassHasDaysLeft) {
    // -1 stands for a product that is not there at all, 0 for one with no days left; both keep the
    // normal button.
    const struct {
        int passDays;
        bool adFree;
    } cases[] = {{-1, false}, {0, false}, {1, true}};
    InfoShop* pass = nullptr;
    for (const auto& c : cases) {
        // The product is added once, in the round for 0, and later rounds only change its days.
        if (c.passDays >= 0 && pass == nullptr) pass = addProduct(4003, 0, 0.0f);
        if (pass != nullptr) pass->setDay(c.passDays);
        // A new list is opened for each case, so the button takes its style from the days as they
        // are now.
        CustomPackagePopup* list = showList();
        CustomPackagePopupCell* advert = cellOf(list, CustomPackagePopup::kAdvertPackage);
        ASSERT_NE(advert, nullptr) << c.passDays;
        EXPECT_TRUE(advert->getAdsButton()->isVisible()) << c.passDays;
        EXPECT_EQ(advert->getAdsButton()->getButtonType() == GameButton::TYPE_ADS_FREE, c.adFree) << c.passDays;
        list->hidePopup();
    }
}

// Result 127 is the accepted one, so the toast appears and the quest goes up by exactly 1.
TEST_F(CustomPackageAdvertTest, ACountedReportUnderThePassToastsAndAdvancesTheQuest) {
    const PassClaim claim = claimWithPass(127);
    EXPECT_TRUE(claim.toasted);
    EXPECT_EQ(claim.questMoved, 1);
}

// The helper has already checked that the cover is lifted, so a refusal differs only in what it
// leaves out.
TEST_F(CustomPackageAdvertTest, ARefusedReportNeitherToastsNorAdvancesTheQuest) {
    const PassClaim claim = claimWithPass(300);
    EXPECT_FALSE(claim.toasted);
    EXPECT_EQ(claim.questMoved, 0);
}

// A timer read that is refused leaves no cover behind and plays nothing.
TEST_F(CustomPackageAdvertTest, ARefusedTimerReadLiftsTheCoverAndPlaysNoVideo) {
    CustomPackagePopup* list = showList();
    CustomPackagePopupCell* advert = cellOf(list, CustomPackagePopup::kAdvertPackage);
    ASSERT_NE(advert, nullptr);
    // The status is 200 but the body is no valid table, so the answer is turned down when it is
    // read.
    transport->script("http://game.test/v1/user/resource/beforeAds", {200, "not a table at all", ""});
    advert->onClick_Ads(advert->getAdsButton());
    // The cover is up as soon as the button is pressed. Seeing it first gives the check that it is
    // lifted its meaning.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    support::settleMainThread();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(videosAsked, 0);
    EXPECT_TRUE(sentTo(sent(), "/v3/user/resource/finishAds").empty());
}

// A video not watched through toasts why, lifts the cover and reports nothing.
TEST_F(CustomPackageAdvertTest, AnUnwatchedVideoToastsWhyAndReportsNothing) {
    CustomPackagePopup* list = showList();
    // Result 2 has a text of its own, while 1 and 3 share one.
    const struct {
        int result;
        const char* toast;
    } cases[] = {{2, "common_393"}, {1, "common_942"}, {3, "common_942"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        CustomPackagePopupCell* advert = cellOf(list, CustomPackagePopup::kAdvertPackage);
        ASSERT_NE(advert, nullptr);
        scriptTimer(48, 0, 0);
        // The counter keeps growing over the rounds, so each round waits for one more than it had
        // at the start.
        const int asked = videosAsked;
        advert->onClick_Ads(advert->getAdsButton());
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return videosAsked == asked + 1; }));
        pendingVideo(c.result);
        // The cover goes in the same call that delivers the result, without waiting for a frame.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(toastText(), Language::Lang(c.toast));
        // Longer than the two seconds a watched video waits before its report, so a late one would
        // show up here.
        stepSeconds(2.5f);
        support::settleMainThread();
        EXPECT_TRUE(sentTo(sent(), "/v3/user/resource/finishAds").empty());
    }
}

// The day's claims used up: the slots show checks and the button the waiting time, refreshed
// once a second from the timer the player state holds.
TEST_F(CustomPackageAdvertTest, AUsedUpAdvertShowsItsWaitingTimeEverySecond) {
    // 3661 seconds is 1 hour, 1 minute and 1 second, so each part of the time shown is filled. The
    // count of 2 uses up the day's limit.
    UserInfo::getInstance().setTimer(CustomPackagePopup::kAdvertTimer, 0, 3661, 2);
    CustomPackagePopup* list = showList();
    CustomPackagePopupCell* advert = cellOf(list, CustomPackagePopup::kAdvertPackage);
    ASSERT_NE(advert, nullptr);
    GameButton* button = advert->getAdsButton();
    EXPECT_FALSE(button->isEnabled());
    // Position 1 holds the package's choice slot. It had a pick, but used up it shows the check
    // and takes no press.
    EXPECT_TRUE(advert->getSlotMarks()[1].claimed->isVisible());
    EXPECT_FALSE(advert->isSlotPressable(1));
    EXPECT_EQ(button->label->getString(), ZubUtils::convertNumberToTime(3661, ZubUtils::FORM_HH_MM_SS));
    // The stored timer changes while the cell is on screen. Nothing tells the cell, so it can only
    // find out at its next refresh.
    UserInfo::getInstance().setTimer(CustomPackagePopup::kAdvertTimer, 0, 3000, 2);
    stepSeconds(0.5f);
    // Half a second in, the old time still stands; the 0.6 added below passes the full second and
    // brings the new one.
    EXPECT_EQ(button->label->getString(), ZubUtils::convertNumberToTime(3661, ZubUtils::FORM_HH_MM_SS));
    stepSeconds(0.6f);
    // The time left is read from the timer instead of assuming 3000, because it may have run down
    // during the steps.
    const int left = UserInfo::getInstance().getTimer(CustomPackagePopup::kAdvertTimer)->getTotalTime();
    EXPECT_LE(left, 3000);
    EXPECT_EQ(button->label->getString(), ZubUtils::convertNumberToTime(left, ZubUtils::FORM_HH_MM_SS));
}

// Claims are left here, since the count is 0, but 30 seconds of waiting remain. That case is
// answered with an alert after the timer check, whereas a used-up day disables the button.
TEST_F(CustomPackageAdvertTest, ARunningCoolTimeAlertsAndPlaysNoVideo) {
    CustomPackagePopup* list = showList();
    CustomPackagePopupCell* advert = cellOf(list, CustomPackagePopup::kAdvertPackage);
    ASSERT_NE(advert, nullptr);
    scriptTimer(48, 30, 0);
    advert->onClick_Ads(advert->getAdsButton());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
    EXPECT_EQ(alertText(), "COMMON_1017/" + Language::Lang("common_396"));
    // The alert is the end of the press: the video player is never asked.
    EXPECT_EQ(videosAsked, 0);
}

}  // namespace
