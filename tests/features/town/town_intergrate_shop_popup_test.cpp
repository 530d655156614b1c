// The integrated shop opened through the HUD against a scripted server: its read and order, the
// countdown, the reset buttons and requests, the selection limits and the bulk purchase.
#include "features/town/town_intergrate_shop_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/rewards/struct_reward.h"
#include "features/crafting/item_grid_popup.h"
#include "features/town/cell_intergrate_shop.h"
#include "features/town/town_fixture.h"
#include "net/messages/frame/message_screens.h"
#include "support/language_texts.h"
#include "support/timing_offer_watch.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "package_generated.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/audio/audio_engine.h"
#include "platform/input/event_dispatcher.h"
#include "platform/kits/attribution_kit.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "reward_generated.h"
#include "shop_generated.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "support/advert_routes.h"
#include "support/finished_buffer.h"
#include "support/video_player_double.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Goods = proto::proto_integratedShopGoods;

// The three request paths a case scripts and counts. Each scripted reply and each count of sent
// requests goes through one of these, so a path that differs from the window's own would leave its
// requests unanswered by the case.
constexpr const char* kRead = "/v2/npc/readShop";
constexpr const char* kBuy = "/v2/npc/townShop/purchaseItemOfTownShop";
constexpr const char* kReset = "/v2/npc/updateShop";

// Fixture for the shop window. A case scripts the list with answerRead, opens the window with
// open, works it through taps, and then compares the window, the player state and the requests
// recorded by the server. UserInfo, the language table, the locks and the settings are shared by
// the whole process, so what a case changes there has to be put back.
class TownIntergrateShopPopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        // Only the texts that the cases compare are given. The table is process-wide and the base
        // TearDown empties it again. A case that needs more texts copies the current table and
        // adds to it.
        Language::SetTextTable(0, {{"common_672", "Free"},
                                   {"common_726", "Reset"},
                                   {"common_1004", "Error %d"},
                                   {"common_2113", "Limit"},
                                   {"common_3057", "Renewed"},
                                   {"common_295", "Bag full"},
                                   {"common_1017", "Notice"},
                                   {"common_611", "Too few gems"},
                                   {"common_994", "Buy"},
                                   {"common_839", "Sold out"},
                                   {"common_357", "Bought"},
                                   {"common_942", "No video"}});
        // Locks 49, 50 and 53 belong to tabs 0, 1 and 2, whose categories are 1, 2 and 5. Level 0
        // opens all three, so a plain open() reads category 1.
        for (int lock : {49, 50, 53}) lockAtLevel(lock, 0);
        // These limits drive the captions and the choice of button: one free reset gives
        // "Free(1/1)", three adverts give "(n/3)", and 30 is the gem price shown as "x30".
        setting("townshop_max_free_count", 1);
        setting("townshop_max_ads_count", 3);
        setting("townshop_initialize_gem", 30);
        runGameScene();
        // The ticked slots live in the player state and not in the window, so a list left there
        // would show as ticks in the next case.
        UserInfo::getInstance().townShopSelectList.clear();
    }
    // Clears the player state that the cases write before the base takes the scene down. The bag
    // sizes go back to 0, as bagWithFreePlaces sets them directly.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.townShopSelectList.clear();
        user.selectedMakingMaterials.clear();
        user.inventoryBase = 0;
        user.inventoryExtra = 0;
        TownServerTest::TearDown();
    }

    // Builds the bytes of a list reply. The helper takes the seconds before the two reset counts,
    // because cases vary them more often, while the message wants free resets, advert resets and
    // then seconds. Swapping the integers would still compile.
    static std::string readReply(const std::vector<Goods>& goods, int seconds = 3600, int freeResets = 0,
                                 int adResets = 0) {
        return support::finishedBuffer([&](auto& fbb) {
            return proto::Createproto_readShop_v2ReplyDirect(fbb, freeResets, adResets, seconds, &goods);
        });
    }
    // Scripts the reply for the reads that follow and stays in force until it is called again. It
    // has to run before the step that makes the window read, as a request already answered is not
    // changed by it.
    void answerRead(const std::vector<Goods>& goods, int seconds = 3600, int freeResets = 0, int adResets = 0) {
        server.route("POST", kRead, support::ScriptedReply{200, readReply(goods, seconds, freeResets, adResets)});
    }
    // Plain stock: each entry is slot, kind, reward index, count, currency and price. goldGoods(3)
    // gives slots 0 to 2 with indices 201 to 203, five of each, at 100 in currency 1, which is
    // gold.
    static std::vector<Goods> goldGoods(int count) {
        std::vector<Goods> goods;
        for (int slot = 0; slot < count; ++slot) goods.emplace_back(slot, 3, 201 + slot, 5, 1, 100);
        return goods;
    }

    // Creates the window, hands it to the HUD and pumps until its first list is in. The assertions
    // here leave only this helper, so a case still runs on after a failure. The closing frame of
    // awaitReply has length 0 and takes nothing off the countdown.
    void open() {
        shop = TownIntergrateShopPopup::create();
        ASSERT_NE(shop, nullptr);
        hud()->addPopup(shop, true);
        awaitReply();
    }

    // Like tapNode, but 1.1 seconds of frame time pass between touch down and touch up, so the
    // cell sees a long press. Every timer in the scene moves on by the same 1.1 seconds, the
    // countdown included.
    static void holdNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        const platform::Vec2 at = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
        dispatcher->injectTouchBegan(0, at);
        platform::Director::getInstance()->step(1.1f);
        dispatcher->injectTouchEnded(0, at);
    }
    // Takes the toast down between steps, so that a later check cannot be met by the text of an
    // earlier one.
    static void clearToast() { PopupManager::getInstance()->hideToastPopup(); }
    // Answers the open alert by calling its callback with the Yes button instead of touching the
    // screen. An alert must be up. Without one the assertion fails and returns before the callback
    // is reached.
    static void pressYes() {
        PopupManager* popups = PopupManager::getInstance();
        ASSERT_TRUE(popups->isAlertPopup());
        popups->alertPopupCB(popups->getAlertButtonYes());
    }
    // The slots in the order the window holds them, which is the order the cells are drawn in.
    std::vector<int> listedSlots() const {
        std::vector<int> slots;
        for (const StructReward& entry : shop->getShopList()) slots.push_back(entry.shopSlot);
        return slots;
    }
    // A bag with that many free places and nothing in it.
    // The window opened on its equipment tab (category 2), both reads answered with these goods.
    void openEquipmentTab(const std::vector<Goods>& goods) {
        answerRead(goods);
        open();
        answerRead(goods);
        // selectCategory takes the tab's position, while getShopCategory gives the server's
        // number: tab 1 is category 2 and tab 2 is category 5. The window opens on category 1
        // first, so this is a second read.
        shop->selectCategory(1);
        awaitReply();
        ASSERT_EQ(shop->getShopCategory(), 2);
    }
    // Works only on an empty bag, since the size set here equals the free places just as long as
    // nothing is stored. A case that is given a piece of equipment must remove it again or this
    // assertion fails later.
    static void bagWithFreePlaces(int free) {
        UserInfo& user = UserInfo::getInstance();
        ASSERT_EQ(user.getInventoryCount(), 0);
        user.inventoryBase = free;
        user.inventoryExtra = 0;
    }

    // Categories of the reads sent since the requests were last forgotten, in order.
    std::vector<int> readCategories() const {
        // The category is taken from the body of each request, so it shows what was really asked
        // of the server and not what the window believes it shows.
        std::vector<int> categories;
        for (const support::RecordedRequest& sent : server.requestsTo(kRead))
            categories.push_back(static_cast<int>(flatbuffers::GetRoot<proto::proto_readShop_v2>(sent.body.data())->category()));
        return categories;
    }
    // The tab drawn as chosen: its label in the light colour.
    int litTab() const {
        // Gives the tab's position, -1 when no tab is lit and -2 when more than one label is. With
        // tabs 0 and 2 lit the value goes from -1 to 0 and then to -2, and a further lit label
        // leaves it at -2. Comparing with one position therefore also proves that the other tabs
        // are dark.
        int lit = -1;
        for (int tab = 0; tab < 3; ++tab) {
            for (const platform::Node* child : shop->getTab(tab)->getChildren()) {
                const auto* label = dynamic_cast<const ZubNode::ZubLabel*>(child);
                if (label != nullptr && label->getColor() == platform::Color3B(247, 245, 235)) lit = lit == -1 ? tab : -2;
            }
        }
        return lit;
    }
    // The three tab locks rewritten: the listed ones out of the player's reach, the others open.
    static void closeLocks(const std::vector<int>& closed) {
        // All three rows are written each time, so a call fully replaces the state left by the one
        // before. A listed lock asks for level 999 and the others for level 0. closeLocks({49})
        // closes tab 0 and opens tabs 1 and 2 again.
        for (int lock : {49, 50, 53}) {
            const int level = std::find(closed.begin(), closed.end(), lock) != closed.end() ? 999 : 0;
            JsonDocument row;
            row.Parse(("{\"idx\": " + std::to_string(lock) +
                       ", \"order\": 1, \"week_order\": 1, \"month_order\": 1, \"unlock_type\": 3, \"unlock_idx\": " +
                       std::to_string(level) +
                       ", \"unlock_toast\": \"common_1017\", \"tutorial_idx\": 0, \"quest_idx\": 0, \"tile_open\": 0, "
                       "\"tile_x\": 0, \"tile_y\": 0}")
                          .c_str());
            ASSERT_TRUE(GameManager::getInstance().LoadTableRow("content_lock", true, row)) << lock;
        }
        // A rewrite lands on the main thread.
        ASSERT_TRUE(support::settleMainThread());
    }
    // Opens the three tab locks again when a case that closed some ends, as the tables outlive it.
    struct LocksReopened {
        // Declared before the first closeLocks of a case. Its destructor also runs when a fatal
        // assertion leaves the case early, which a call at the end of the body would not. Copying
        // is deleted so the locks are reopened by one object only.
        LocksReopened() = default;
        LocksReopened(const LocksReopened&) = delete;
        LocksReopened& operator=(const LocksReopened&) = delete;
        ~LocksReopened() { closeLocks({}); }
    };

    // The window under test, not owned here. A case that still reads it after it has closed takes
    // a RefPtr first, and cases that close it set this to null.
    TownIntergrateShopPopup* shop = nullptr;
};

TEST_F(TownIntergrateShopPopupTest, TheShowReadsTheFirstOpenCategoryOrTheTabAShortcutAskedFor) {
    // asked: the tab a shortcut picks before the window is shown (-1: opened as the town NPC does).
    const struct {
        // The locks to close, the tab asked for, the categories expected to be read in order, and
        // the tab expected to be lit. With 49 closed the window moves on to category 2, and with
        // 49 and 50 closed to category 5. A shortcut to the closed tab 1 falls back to category 1.
        // With all three closed nothing is read and the tab is -1.
        std::vector<int> closed;
        int asked;
        std::vector<int> reads;
        int tab;
    } cases[] = {
        {{}, -1, {1}, 0},
        {{49}, -1, {2}, 1},
        {{49, 50}, -1, {5}, 2},
        {{50}, -1, {1}, 0},
        {{}, 1, {2}, 1},
        {{49}, 2, {5}, 2},
        {{50}, 1, {1}, 0},
        {{49, 50, 53}, -1, {}, -1},
    };
    const LocksReopened reopened;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "closed " << c.closed.size() << ", asked " << c.asked);
        closeLocks(c.closed);
        // The requests and the toast of the previous round must go, as the checks below compare
        // the full list of reads and the current toast.
        server.forgetRequests();
        clearToast();
        answerRead(goldGoods(2));
        // The two ways in. The NPC way makes the window and adds it by hand further down. The
        // shortcut goes through pushScreen with the tab as its argument, which creates the window
        // and shows it in one call.
        shop = c.asked < 0 ? TownIntergrateShopPopup::create()
                           : dynamic_cast<TownIntergrateShopPopup*>(hud()->pushScreen(TownIntergrateShopPopup::kName, c.asked, true));
        ASSERT_NE(shop, nullptr);
        // Keeps the window alive for the whole round. In the last case the HUD no longer holds it
        // when the checks run, and the pointer is still used for comparison afterwards.
        const platform::RefPtr<TownIntergrateShopPopup> held(shop);
        if (c.asked < 0) hud()->addPopup(shop, true);
        awaitReply();
        EXPECT_EQ(readCategories(), c.reads);
        if (c.tab < 0) {
            EXPECT_EQ(hud()->getPopup(TownIntergrateShopPopup::kName), nullptr) << "no open tab, no window";
            // Nothing below applies without a window. There is also none to hide, so the round
            // ends here.
            continue;
        }
        EXPECT_EQ(hud()->getPopup(TownIntergrateShopPopup::kName), shop);
        // The last category read is the one shown. The case with no reads has already left the
        // loop, so back() has an element to return.
        EXPECT_EQ(shop->getShopCategory(), c.reads.back());
        EXPECT_EQ(litTab(), c.tab);
        EXPECT_EQ(shop->getShopList().size(), 2u);
        // True for just one case, the shortcut to tab 1 with lock 50 closed. It fell back to
        // category 1, and the toast names lock 50, the one that refused the tab asked for.
        // Shortcuts that reach their tab read 2 or 5 and are not checked for a toast.
        if (c.asked >= 0 && c.reads.back() == 1) {
            EXPECT_EQ(toastText(), ContentLocks::GetContentLockMsgIdx(50));
        }
        for (int tab = 0; tab < 3; ++tab) {
            // Maps the tab to its lock: 0 to 49, 1 to 50 and 2 to 53. The blind must follow each
            // lock on its own, whichever tab the window chose to open.
            const int lock = std::array<int, 3>{49, 50, 53}[static_cast<std::size_t>(tab)];
            const bool closed = std::find(c.closed.begin(), c.closed.end(), lock) != c.closed.end();
            EXPECT_EQ(shop->getTab(tab)->getChildByName("blind")->isVisible(), closed) << "tab " << tab;
        }
        // Closes the window so that the next round's getPopup cannot find this one.
        shop->hidePopup();
    }
    shop = nullptr;
}

// First a locked tab and then an open one, both tapped in selection mode. The first must leave
// list, lit tab and mode alone. The second must read, light up and go back to browsing.
TEST_F(TownIntergrateShopPopupTest, ATabTapReadsItsCategoryInBrowsingAndALockedTabOnlyToasts) {
    const LocksReopened reopened;
    closeLocks({53});
    answerRead(goldGoods(4));
    open();
    // Drops the read made by opening, so the empty check after the locked tap counts only what
    // that tap sent.
    server.forgetRequests();
    // Enters selection mode. Without it the later checks on the select, leave and buy buttons
    // would hold whether or not a tab tap changes the mode.
    tapNode(shop->getSelectButton());
    ASSERT_TRUE(shop->getLeaveButton()->isVisible());

    tapNode(shop->getTab(2));
    awaitReply();
    EXPECT_EQ(toastText(), ContentLocks::GetContentLockMsgIdx(53));
    EXPECT_TRUE(readCategories().empty());
    EXPECT_EQ(litTab(), 0);
    EXPECT_EQ(shop->getShopCategory(), 1);
    EXPECT_TRUE(shop->getLeaveButton()->isVisible()) << "a locked tab leaves the selection mode as it is";
    EXPECT_EQ(shop->getShopList().size(), 4u);

    // Two goods in place of four, so the size of the list shows whether the new reply was taken.
    answerRead(goldGoods(2));
    tapNode(shop->getTab(1));
    awaitReply();
    EXPECT_EQ(readCategories(), (std::vector<int>{2}));
    EXPECT_EQ(litTab(), 1);
    EXPECT_EQ(shop->getShopCategory(), 2);
    EXPECT_EQ(shop->getShopList().size(), 2u);
    EXPECT_TRUE(shop->getSelectButton()->isVisible());
    EXPECT_FALSE(shop->getLeaveButton()->isVisible());
    EXPECT_FALSE(shop->getBuySelectedButton()->isVisible());
    EXPECT_FALSE(shop->getSummaryBar()->isVisible());
    // The four cells of the first list are pooled, so the loop also covers cells that the shorter
    // list no longer uses.
    for (const CellIntergrateShop* cell : shop->getCells()) EXPECT_FALSE(cell->getTickBox()->isVisible());
}

TEST_F(TownIntergrateShopPopupTest, TheGridLaysOutThreeColumnsKeepsItsPoolAndHidesCellsOutsideTheBand) {
    // Opening on an empty list comes first, while the pool has no cell at all. Once cells exist,
    // an empty list has a different height, which the end of the case checks.
    answerRead({});
    open();
    EXPECT_TRUE(shop->getCells().empty());
    EXPECT_EQ(shop->getGrid()->getContainer()->getContentSize().height, 0.0f) << "no cell, no row height";

    answerRead(goldGoods(30));
    shop->loadShopInfo();
    awaitReply();
    ASSERT_EQ(shop->getCells().size(), 30u);
    // The distance from one row to the next. Thirty goods in three columns make 10 rows, so the
    // container is 3120 high.
    const float row = 312.0f;
    const float height = row * 10.0f;
    EXPECT_EQ(shop->getGrid()->getContainer()->getContentSize().height, height);
    const float middle = shop->getGrid()->getViewSize().width / 2.0f;
    // Heights are measured from the bottom, so the first row has the largest y. Cell 0 is at
    // middle - 230 and 3120 - 156 = 2964, cell 4 at middle and 3120 - 468 = 2652, and cell 29 at
    // middle + 230 and 3120 - 2964 = 156.
    for (std::size_t k : {0u, 4u, 29u}) {
        const CellIntergrateShop* cell = shop->getCells()[k];
        EXPECT_EQ(cell->getPosition(),
                  platform::Vec2(middle + 230.0f * (static_cast<float>(k % 3) - 1.0f), height - (row / 2.0f + static_cast<float>(k / 3) * row)))
            << k;
    }
    EXPECT_EQ(shop->getGrid()->getContentOffset().y, shop->getGrid()->getMinContainerOffset().y) << "the top is shown";

    // One cell height beyond either edge of the view stays shown; a point further is hidden.
    platform::ScrollView* grid = shop->getGrid();
    // Cell 15 opens row 5, so its y is 3120 - (156 + 1560) = 1404. That is far enough inside the
    // grid for it to be scrolled past both edges of the view.
    const CellIntergrateShop* cell = shop->getCells()[15];
    const float y = cell->getPositionY();
    const float view = grid->getViewSize().height;
    // The offset plus the cell's y is its place in the view. With y = 1404 an offset of -1694 puts
    // it at -290, still shown, and -1695 puts it at -291, hidden. The other pair does the same
    // above the top edge.
    const struct {
        float offset;
        bool visible;
    } bands[] = {{-290.0f - y, true}, {-291.0f - y, false}, {view + 290.0f - y, true}, {view + 291.0f - y, false}};
    for (const auto& band : bands) {
        // Each offset has to lie within the grid's scroll range. Otherwise the case would test a
        // position that scrolling cannot reach.
        ASSERT_GE(band.offset, grid->getMinContainerOffset().y);
        ASSERT_LE(band.offset, grid->getMaxContainerOffset().y);
        grid->setContentOffset(platform::Vec2(0.0f, band.offset));
        EXPECT_EQ(cell->isVisible(), band.visible) << band.offset;
    }

    // The list shrinks from 30 to none. The cells stay in the pool hidden, and the height falls to
    // a single row of 312 and not to 0 as it was before any cell existed.
    answerRead({});
    shop->loadShopInfo();
    awaitReply();
    EXPECT_EQ(shop->getCells().size(), 30u) << "the pool keeps its cells";
    EXPECT_EQ(shop->getGrid()->getContainer()->getContentSize().height, row) << "an empty list still counts one row";
    for (const CellIntergrateShop* kept : shop->getCells()) EXPECT_FALSE(kept->isVisible());
}

// A negative time is shown as zero but does not count as run out: no read and no "Renewed" toast
// follow, even after a full second. A reply of exactly 0 behaves differently and is read again.
TEST_F(TownIntergrateShopPopupTest, ANegativeCountdownShowsZeroAndReadsNothing) {
    answerRead(goldGoods(2), -5);
    open();
    server.forgetRequests();
    EXPECT_EQ(shop->getTimeLabel()->getString(), "00:00:00");
    platform::Director::getInstance()->step(1.0f);
    awaitReply();
    EXPECT_EQ(shop->getTimeLabel()->getString(), "00:00:00");
    EXPECT_TRUE(readCategories().empty());
    EXPECT_NE(toastText(), "Renewed");
}

TEST_F(TownIntergrateShopPopupTest, ReadRepliesAreShownInSlotOrderAndAGapKeepsTheEarlierList) {
    // The reply comes in the order 2, 0, 1. Index 201 belongs to slot 0, so finding it first
    // proves that whole entries were sorted and not just their slot numbers.
    answerRead({{2, 3, 203, 5, 1, 100}, {0, 3, 201, 5, 1, 100}, {1, 3, 202, 5, 2, 10}});
    open();
    EXPECT_EQ(listedSlots(), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(shop->getCells().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shop->getCells()[static_cast<std::size_t>(i)]->getTag(), i);
    EXPECT_EQ(shop->getShopList()[0].index, 201);

    // Slots 0 and 2 with 1 missing. The whole reply is refused, not only the part after the gap:
    // slot 0 would otherwise show index 301.
    answerRead({{0, 3, 301, 5, 1, 100}, {2, 3, 302, 5, 1, 100}});
    shop->loadShopInfo();
    awaitReply();
    EXPECT_EQ(listedSlots(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(shop->getShopList()[0].index, 201) << "the refused reply changed nothing";
    // The refusal path has to take the loading cover down as well, or the window would stay
    // blocked.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TownIntergrateShopPopupTest, LongTextsWrapInTheTabsAndCellsAndShrinkOnTheButtons) {
    // Starts from the current table because SetTextTable is given a complete table. Passing only
    // the long texts would drop those from SetUp.
    Language::TextTable texts = testing_support::currentTexts();
    const std::string longText = "A caption far too long for any button of this shop window";
    for (const char* key : {"common_1518", "common_1242", "common_438", "common_872", "common_726"}) texts[key] = longText;
    Language::SetTextTable(0, texts);
    answerRead(goldGoods(1));
    open();

    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        const ZubNode::ZubLabel* label = nullptr;
        // Picks the tab's label out by type, as a tab also has other children such as its blind.
        for (const platform::Node* child : shop->getTab(tab)->getChildren())
            if (const auto* found = dynamic_cast<const ZubNode::ZubLabel*>(child)) label = found;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getMaxLineWidth(), 120.0f);
        EXPECT_EQ(label->getHorizontalAlignment(), platform::TextHAlignment::CENTER);
    }
    ASSERT_EQ(shop->getCells().size(), 1u);
    const CellIntergrateShop* cell = shop->getCells()[0];
    // The name may take nine tenths of the cell's width before it wraps.
    EXPECT_EQ(cell->getNameLabel()->getMaxLineWidth(), 0.9f * cell->getContentSize().width);
    EXPECT_EQ(cell->getNameLabel()->getHorizontalAlignment(), platform::TextHAlignment::CENTER);

    const struct {
        const char* name;
        const ZubNode::ZubLabel* label;
        // The widest the caption may be on each button. These captions are shrunk to fit and not
        // wrapped, so the drawn width is measured.
        float widest;
    } buttons[] = {{"select", shop->getSelectButton()->label, 185.0f},
                   {"BUTTON2", shop->getAdvertButton()->label, 115.0f}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        ASSERT_NE(button.label, nullptr);
        // The text must begin with the long caption and may go on after it, as the advert button
        // adds its count. This also proves that the text was shrunk and not cut short.
        ASSERT_EQ(button.label->getString().rfind(longText, 0), 0u);
        // The font is shrunk by a ratio, so the fitted width may miss the limit by a rounding step.
        EXPECT_LE(button.label->getContentSize().width, button.widest + 0.5f);
    }
}

TEST_F(TownIntergrateShopPopupTest, TheSelectAllTickSitsOnItsBoxAndBoxAndCaptionStandLeftOfTheButtonsLayout) {
    answerRead(goldGoods(1));
    open();
    const GameButton* selectAll = shop->getSelectAllButton();
    ASSERT_NE(selectAll->icon, nullptr);
    ASSERT_NE(selectAll->label, nullptr);
    const platform::Sprite* tick = shop->getSelectAllTick();
    // The tick is a child of the box, so its position is in the box's own coordinates and half the
    // box's size is the centre.
    EXPECT_EQ(tick->getParent(), selectAll->icon);
    const platform::Size box = selectAll->icon->getContentSize();
    EXPECT_EQ(tick->getPosition(), platform::Vec2(box.width / 2.0f, box.height / 2.0f));
    // The same button as laid out by its own type.
    GameButton* plain = GameButton::create(GameButton::TYPE_GEM_PURPLE, platform::Size(200.0f, 75.0f), {});
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(plain->icon, nullptr);
    ASSERT_NE(plain->label, nullptr);
    // Compares with an untouched button of the same type and size, so the check states only the
    // shift of 15 to the left and holds if the type's own layout changes.
    EXPECT_FLOAT_EQ(selectAll->icon->getPositionX(), plain->icon->getPositionX() - 15.0f);
    EXPECT_FLOAT_EQ(selectAll->label->getPositionX(), plain->label->getPositionX() - 15.0f);
}

// After each read of the character tab a total of repeated goods goes to portrait condition 52.
// The case follows it through the log, where each re-test leaves a line with its value.
TEST_F(TownIntergrateShopPopupTest, TheCharacterTabReportsItsDuplicateTotalToThePortraits) {
    std::vector<std::string> logged;
    // The sink writes into a local vector through a reference, so it must be taken off before the
    // case returns. The last line does that.
    platform::Log::setSink([&logged](const platform::LogLine& line) { logged.push_back(line.text); });
    const auto goodsOf = [](const std::vector<int>& indices) {
        std::vector<Goods> goods;
        for (std::size_t slot = 0; slot < indices.size(); ++slot)
            goods.emplace_back(static_cast<int>(slot), 3, indices[slot], 5, 1, 100);
        return goods;
    };
    const struct {
        // The reward index of each slot, in slot order, and the total expected. One pair among
        // five goods gives 0, five equal ones give 25, and one more of another kind makes it 26.
        std::vector<int> indices;
        int total;
    } cases[] = {{{201, 201, 202, 203, 204}, 0}, {{201, 201, 201, 201, 201}, 25}, {{201, 201, 201, 201, 201, 202}, 26}};
    answerRead(goodsOf(cases[0].indices));
    open();
    for (const auto& c : cases) {
        answerRead(goodsOf(c.indices));
        // Opening has already logged the total of the first list. Without this the first round
        // would pass on that older line.
        logged.clear();
        shop->loadShopInfo();
        awaitReply();
        const std::string expected = "portrait condition 52 re-tested with " + std::to_string(c.total) + ", 0";
        EXPECT_NE(std::find(logged.begin(), logged.end(), expected), logged.end()) << c.total;
    }
    platform::Log::setSink({});
}

TEST_F(TownIntergrateShopPopupTest, ClosingReportsItsPortraitFirstAndTheSummaryWarnsInTheWarningColour) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_412"] = "Over the limit";
    Language::SetTextTable(0, texts);
    answerRead(goldGoods(3));
    open();
    const platform::Node* warning = nullptr;
    // Looks the warning up by its text, which is why the case gives common_412 a text that no
    // other label of the bar has.
    for (const platform::Node* child : shop->getSummaryBar()->getChildren()) {
        const auto* label = dynamic_cast<const ZubNode::ZubLabel*>(child);
        if (label != nullptr && label->getString() == "Over the limit") warning = label;
    }
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getColor(), platform::Color3B(246, 206, 44));

    std::vector<std::string> logged;
    bool visibleAtReport = false;
    const platform::Node* close = nullptr;
    // The close button sits one level down, inside one of the window's children, so each child is
    // asked for it by name.
    for (const platform::Node* child : shop->getChildren())
        if (const platform::Node* found = child->getChildByName("close")) close = found;
    ASSERT_NE(close, nullptr);
    // Closing makes the HUD let go of the window, while the sink still asks it for its visibility
    // and the checks run later.
    const platform::RefPtr<TownIntergrateShopPopup> held(shop);
    // The sink is called as each line is logged, so it can record whether the window was still
    // visible at that very moment. Looking after the tap would only show the end state.
    platform::Log::setSink([&](const platform::LogLine& line) {
        logged.push_back(line.text);
        if (line.text == "portrait condition 1042 re-tested with 0, 0") visibleAtReport = held->isVisible();
    });
    tapNode(close);
    // Taken off before the checks, as the sink refers to locals of this case.
    platform::Log::setSink({});
    EXPECT_NE(std::find(logged.begin(), logged.end(), "portrait condition 1042 re-tested with 0, 0"), logged.end());
    EXPECT_TRUE(visibleAtReport) << "reported before the window hides";
    EXPECT_EQ(hud()->getPopup("TownIntergrateShopPopup"), nullptr);
}

// Six frames of 0.4 seconds against a countdown of two seconds. The display moves only when a
// whole second has gathered, and reaching zero toasts and reads once.
TEST_F(TownIntergrateShopPopupTest, TheCountdownStepsOncePerWholeSecondAndReadsAgainAtZero) {
    answerRead(goldGoods(3), 2);
    open();
    server.forgetRequests();
    EXPECT_EQ(shop->getTimeLabel()->getString(), "00:00:02");
    auto* director = platform::Director::getInstance();
    std::vector<std::string> shown;
    // Scripted before the frames run, since the read is sent as soon as the countdown reaches
    // zero.
    answerRead(goldGoods(3), 3600);
    for (int frame = 1; frame <= 6; ++frame) {
        director->step(0.4f);
        shown.push_back(shop->getTimeLabel()->getString());
        // The toast is up in the same frame as the zero, before the new list has been waited for.
        if (frame == 6) { EXPECT_EQ(toastText(), "Renewed"); }
    }
    // Frame 3 brings the time to 1.2 seconds and takes the first step. The next one is due a
    // second after that step: frame 5 is only 0.8 seconds later and still shows one second, and
    // frame 6 at 1.2 seconds shows zero.
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:02", "00:00:02", "00:00:01", "00:00:01", "00:00:01",
                                               "00:00:00"}));
    awaitReply();
    EXPECT_EQ(server.requestsTo(kRead).size(), 1u);
    EXPECT_EQ(shop->getRemainSeconds(), 3600);

    // A frame of 2.5 seconds takes off one second and not two, so a stall does not make the
    // countdown jump.
    director->step(2.5f);
    EXPECT_EQ(shop->getRemainSeconds(), 3599) << "a long frame steps once";
}

TEST_F(TownIntergrateShopPopupTest, AServerAnsweringZeroIsReadAtMostOncePerSecondAfterTheFirst) {
    answerRead(goldGoods(2), 0);
    open();
    // The first reply of 0 makes the window send a second read. This waits for that one too,
    // before the count is taken.
    awaitReply();
    const std::size_t afterOpen = server.requestsTo(kRead).size();
    EXPECT_EQ(afterOpen, 2u) << "the first 0 reads again at once";
    auto* director = platform::Director::getInstance();
    // Four frames of 0.25 seconds make one second. Each is followed by awaitReply, so a read sent
    // in one frame is answered before the next and the server's 0 has every chance to trigger
    // another.
    for (int second = 1; second <= 3; ++second) {
        for (int frame = 0; frame < 4; ++frame) {
            director->step(0.25f);
            awaitReply();
        }
        // The limit grows by one per second: starting from 2 reads, at most 3 after the first
        // second and 5 after the third. A window that read again on each 0 would pass it at once.
        EXPECT_LE(server.requestsTo(kRead).size(), afterOpen + static_cast<std::size_t>(second));
    }
    // The lower limit shows that the window goes on asking. It leaves one read of slack, because
    // the window's own second need not line up with the loop's.
    EXPECT_GE(server.requestsTo(kRead).size(), afterOpen + 2);
}

// The replies carry the resets used, and the buttons show what is left. None used of one free
// reset gives "Free(1/1)".
TEST_F(TownIntergrateShopPopupTest, TheResetButtonsShowTheCountsOfTheShippedSettings) {
    answerRead(goldGoods(3), 3600, 0, 0);
    open();
    EXPECT_EQ(shop->getResetButton()->label->getString(), "Free(1/1)");
    EXPECT_EQ(shop->getResetButton()->getButtonType(), GameButton::TYPE_TEXT);

    // Everything is used up: the free button turns into the gem button with its price, and the
    // advert button shows 3 - 3 = 0 left and cannot be pressed.
    answerRead(goldGoods(3), 3600, 1, 3);
    shop->loadShopInfo();
    awaitReply();
    EXPECT_EQ(shop->getResetButton()->getButtonType(), GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL);
    EXPECT_EQ(shop->getResetButton()->getButtonColor(), GameButton::COLOR_PURPLE);
    EXPECT_EQ(shop->getResetButton()->label2->getString(), "x30");
    const std::string advert = shop->getAdvertButton()->label->getString();
    // Only the last five characters are compared, as the caption in front of the count has no text
    // in this table.
    EXPECT_EQ(advert.substr(advert.size() - 5), "(0/3)");
    EXPECT_FALSE(shop->getAdvertButton()->isEnabled());
}

TEST_F(TownIntergrateShopPopupTest, AGemResetNeedsTheGemsAndSendsTheCountsAndCategory) {
    // The free reset is used, so the button asks for gems. The read keeps giving the same counts,
    // which leaves it a gem button for all three presses.
    answerRead(goldGoods(3), 3600, 1, 0);
    open();
    server.forgetRequests();
    // One gem short of the price of 30. The balance is checked after the player says yes, so the
    // question is still asked, and then an alert takes the place of a request.
    UserInfo::getInstance().setGoods(2, 29);
    tapNode(shop->getResetButton());
    pressYes();
    EXPECT_EQ(alertText(), "Notice|Too few gems");
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_TRUE(server.requestsTo(kReset).empty());

    UserInfo::getInstance().setGoods(2, 30);
    // A refusal with code 51. The fields after the code are the gem balance, the free resets, the
    // advert resets and the seconds. The balance here is 0, so the 30 gems found below show that a
    // refused reset does not take it.
    server.route("POST", kReset, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                           return proto::Createproto_updateNpcShop_v2Reply(fbb, 51, 0, 1,
                                                                                                           0, 3600);
                                                       })});
    tapNode(shop->getResetButton());
    pressYes();
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo(kReset);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_updateNpcShop_v2>(sent[0].body.data());
    // The kind of reset asked for: 1 for gems, where the other cases expect 0 for a free reset and
    // 2 for an advert. The count sent is the free resets already used.
    EXPECT_EQ(static_cast<int>(body->update_type()), 1);
    EXPECT_EQ(body->reset_count(), 1u);
    EXPECT_EQ(static_cast<int>(body->category()), 1);
    EXPECT_EQ(toastText(), "Limit");
    EXPECT_EQ(server.requestsTo(kRead).size(), 1u) << "a refused reset still reads the list";
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 30u);

    clearToast();
    server.route("POST", kReset, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                           // Code 0 is not a success for a reset, though it is
                                                           // for a purchase. It has no text of its own and
                                                           // falls to the general error text with the number
                                                           // filled in.
                                                           return proto::Createproto_updateNpcShop_v2Reply(fbb, 0, 0, 1,
                                                                                                           0, 3600);
                                                       })});
    tapNode(shop->getResetButton());
    pressYes();
    awaitReply();
    EXPECT_EQ(toastText(), "Error 0");
    // Two reads since the requests were forgotten, one after each refusal.
    EXPECT_EQ(server.requestsTo(kRead).size(), 2u);
}

TEST_F(TownIntergrateShopPopupTest, ARefusedResetTakesTheCountsItsReplyCarriesUntilTheNextRead) {
    answerRead(goldGoods(3), 3600, 0, 0);
    open();
    // A refused reply with 1 free reset, 2 adverts and 77 seconds, all different from what the
    // window has, so each value can be recognised when it is taken over.
    server.route("POST", kReset, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                           return proto::Createproto_updateNpcShop_v2Reply(fbb, 2, 0, 1,
                                                                                                           2, 77);
                                                       })});
    // The read that follows the reset is held back. If it were answered at once, its counts would
    // replace those of the reset reply before they could be seen.
    server.route("POST", kRead, support::heldReply(readReply(goldGoods(3), 3600, 0, 0)));
    tapNode(shop->getResetButton());
    pressYes();
    // The read goes out after the reset reply has been handled, so a held read means that the
    // counts are ready to be checked. awaitReply cannot be used here, as it waits for every
    // answer.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsHeld() == 1; }));
    EXPECT_EQ(shop->getFreeResetCount(), 1);
    EXPECT_EQ(shop->getAdResetCount(), 2);
    EXPECT_EQ(shop->getRemainSeconds(), 77);
    server.release();
    awaitReply();
    // The released read reports 0 free resets, which takes the place of the 1 from the reset
    // reply.
    EXPECT_EQ(shop->getFreeResetCount(), 0);
}

TEST_F(TownIntergrateShopPopupTest, AnAdvertResetWaitsForAWatchedVideoOrGoesAtOnceWithThePass) {
    // Stands in for the video player: it counts the videos asked for and keeps the callback in
    // pending, so the case decides when and how each one ends.
    const support::VideoPlayerDouble videos;
    answerRead(goldGoods(3), 3600, 0, 1);
    open();
    const std::string label = shop->getAdvertButton()->label->getString();
    // One of three adverts is used, so two are left.
    EXPECT_EQ(label.substr(label.size() - 5), "(2/3)");
    ASSERT_TRUE(shop->getAdvertButton()->isEnabled());
    server.forgetRequests();
    server.route("POST", kReset, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                           return proto::Createproto_updateNpcShop_v2Reply(fbb, 127, 0, 0,
                                                                                                           2, 3600);
                                                       })});
    UserInfo& user = UserInfo::getInstance();
    // The counter belongs to the player and runs on from case to case, so the checks compare with
    // this starting value.
    const std::uint32_t draws = user.getADSDrawCount();

    // A video not shown: its toast, the cover down, nothing sent, and the draw counted all the same.
    tapNode(shop->getAdvertButton());
    pressYes();
    ASSERT_EQ(videos.asked, 1);
    // The cover stays up for as long as the video has not answered, which keeps the player from
    // starting a second reset.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    videos.pending(3);
    EXPECT_EQ(toastText(), "No video");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(server.requestsTo(kReset).empty());
    EXPECT_EQ(user.getADSDrawCount(), draws + 1);
    clearToast();

    // A watched video sends the advert reset with the advert count, and counts the draw.
    tapNode(shop->getAdvertButton());
    pressYes();
    ASSERT_EQ(videos.asked, 2);
    // Result 0 is a watched video. Only now is the reset request sent.
    videos.pending(0);
    awaitReply();
    std::vector<support::RecordedRequest> sent = server.requestsTo(kReset);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_updateNpcShop_v2>(sent[0].body.data());
    EXPECT_EQ(static_cast<int>(body->update_type()), 2);
    EXPECT_EQ(body->reset_count(), 1u);
    EXPECT_EQ(user.getADSDrawCount(), draws + 2);

    // With the advert pass the reset goes without a video.
    InfoShop* pass = support::turnAdvertPassOn();
    tapNode(shop->getAdvertButton());
    pressYes();
    awaitReply();
    // Still 2, so the pass asked for no video, while the draw count below goes up all the same.
    EXPECT_EQ(videos.asked, 2);
    sent = server.requestsTo(kReset);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(static_cast<int>(flatbuffers::GetRoot<proto::proto_updateNpcShop_v2>(sent[1].body.data())->update_type()), 2);
    EXPECT_EQ(user.getADSDrawCount(), draws + 3);
    // Ends the pass. It is held outside this case, and a pass left on would let later advert cases
    // skip their video.
    pass->setDay(0);
}

// A video answered after its shop closed still counts, and a watched one still resets the category
// with the server and takes the advert portrait; a failed one toasts on no screen and sends nothing.
TEST_F(TownIntergrateShopPopupTest, AnAdvertAnsweredAfterItsShopClosedStillResetsWhenWatched) {
    const support::VideoPlayerDouble videos;
    UserInfo& user = UserInfo::getInstance();
    const struct {
        // How the video ends and whether a reset must go out. Only 0 counts as watched.
        int result;
        bool resetSent;
    } cases[] = {{0, true}, {3, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        answerRead(goldGoods(3), 3600, 0, 1);
        open();
        // Drops the reads made by opening, so a read found at the end of the round can only come
        // from the late answer.
        server.forgetRequests();
        server.route("POST", kReset, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                               return proto::Createproto_updateNpcShop_v2Reply(fbb, 127, 0, 0,
                                                                                                               2, 3600);
                                                           })});
        const std::uint32_t draws = user.getADSDrawCount();
        // The player double counts across the rounds, so each round compares with the count at its
        // own start.
        const int asked = videos.asked;
        tapNode(shop->getAdvertButton());
        pressYes();
        ASSERT_EQ(videos.asked, asked + 1);
        // The window closes while the video is still running. From here the callback has to work
        // without it.
        shop->hidePopup();
        ASSERT_EQ(hud()->getPopup(TownIntergrateShopPopup::kName), nullptr);
        shop = nullptr;

        std::vector<std::string> logged;
        platform::Log::setSink([&logged](const platform::LogLine& line) { logged.push_back(line.text); });
        videos.pending(c.result);
        awaitReply();
        platform::Log::setSink({});
        const std::vector<support::RecordedRequest> sent = server.requestsTo(kReset);
        // Answered without a shop, the watched video still sends one reset and the other results
        // send none.
        ASSERT_EQ(sent.size(), c.resetSent ? 1u : 0u);
        if (c.resetSent) {
            const auto* body = flatbuffers::GetRoot<proto::proto_updateNpcShop_v2>(sent[0].body.data());
            EXPECT_EQ(static_cast<int>(body->update_type()), 2);
            EXPECT_EQ(body->reset_count(), 1u);
            // The category must have been kept from the time of the tap, as there is no window
            // left to ask.
            EXPECT_EQ(static_cast<int>(body->category()), 1);
        }
        const bool portrait = std::find(logged.begin(), logged.end(), "portrait condition 1033 re-tested with 0, 0") != logged.end();
        // The advert portrait is condition 1033, and it is counted only together with a reset that
        // was sent.
        EXPECT_EQ(portrait, c.resetSent);
        EXPECT_FALSE(PopupManager::getInstance()->isToastPopup());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // The draw is counted for every result, watched or not.
        EXPECT_EQ(user.getADSDrawCount(), draws + 1);
        EXPECT_TRUE(server.requestsTo(kRead).empty()) << "no list is read for a shop that is gone";
    }
}

TEST_F(TownIntergrateShopPopupTest, TickingACellByTapOrHoldSoundsTheButton) {
    answerRead(goldGoods(3));
    open();
    tapNode(shop->getSelectButton());
    const struct {
        const char* how;
        // Both helpers are static and share one signature, so the same steps can run with either
        // kind of touch.
        void (*touch)(const platform::Node*);
    } cases[] = {{"tap", &tapNode}, {"hold", &holdNode}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Forgets the sounds requested so far, including any from the select button. Otherwise an
        // earlier request for the same file would satisfy the check.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        c.touch(shop->getCells()[0]->getCover());
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    }
}

// Eleven codes and their texts. Codes 5, 29 and 31 share one text. Each runs through a single
// purchase started from the price button.
TEST_F(TownIntergrateShopPopupTest, EachRefusalCodeOfAPurchaseAlertsItsOwnText) {
    const struct {
        int code;
        const char* key;
    } cases[] = {{1, "common_1931"}, {2, "common_611"}, {3, "common_1824"}, {4, "common_974"}, {5, "common_978"},
                 {6, "common_988"},  {7, "common_292"}, {8, "common_987"},  {29, "common_978"}, {30, "common_839"},
                 {31, "common_978"}};
    Language::TextTable texts = testing_support::currentTexts();
    // Each text names its own key, so a failed comparison shows which key was used instead.
    for (const auto& c : cases) texts[c.key] = std::string("text of ") + c.key;
    Language::SetTextTable(0, texts);
    answerRead(goldGoods(2));
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int code = c.code;
        server.route("POST", kBuy, support::ScriptedReply{200, support::finishedBuffer([code](auto& fbb) {
            return proto::Createproto_purchaseItemOfTownShop_v2ReplyDirect(fbb, proto::E_NpcShopType(8), code, nullptr,
                                                                           nullptr, nullptr);
        })});
        tapNode(shop->getCells()[0]->getPriceButton());
        pressYes();
        awaitReply();
        EXPECT_EQ(alertText(), std::string("Notice|text of ") + c.key);
        // The alert must go before the next round, which opens its own alert to confirm the
        // purchase.
        PopupManager::getInstance()->hideAlertPopup();
        // A refusal leaves the stock of the slot as it was, so the same cell can be bought from in
        // every round.
        EXPECT_EQ(shop->getShopList()[0].count, 5);
    }
}

// A free reset's reply leaves the gems alone, even one carrying a gem value; the refusals toast
// their own texts; every reply is followed by a read.
TEST_F(TownIntergrateShopPopupTest, AFreeResetsReplyToastsItsCodeAndNeverSetsTheGems) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_774"] = "Not yet";
    texts["common_991"] = "Busy";
    Language::SetTextTable(0, texts);
    // The replies below carry a gem value of 5. Finding 40 afterwards shows that it was ignored.
    UserInfo::getInstance().setGoods(2, 40);
    const struct {
        int code;
        // The toast expected, where empty means none. Code 127 has no toast and the other three
        // each have their own.
        const char* toast;
    } cases[] = {{127, ""}, {2, "Not yet"}, {10, "Busy"}, {51, "Limit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        answerRead(goldGoods(3), 3600, 0, 0);
        open();
        server.forgetRequests();
        const int code = c.code;
        server.route("POST", kReset, support::ScriptedReply{200, support::finishedBuffer([code](auto& fbb) {
                                                               return proto::Createproto_updateNpcShop_v2Reply(fbb, code, 5, 1,
                                                                                                               0, 3600);
                                                           })});
        // Makes sure the free reset is on offer, as a gem button would send another kind of
        // request.
        ASSERT_EQ(shop->getResetButton()->getButtonType(), GameButton::TYPE_TEXT);
        tapNode(shop->getResetButton());
        pressYes();
        awaitReply();
        const std::vector<support::RecordedRequest> sent = server.requestsTo(kReset);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(static_cast<int>(flatbuffers::GetRoot<proto::proto_updateNpcShop_v2>(sent[0].body.data())->update_type()), 0);
        // Asks for the text only when a toast is up, so the accepted reply compares as an empty
        // string.
        EXPECT_EQ(PopupManager::getInstance()->isToastPopup() ? toastText() : std::string(), c.toast);
        clearToast();
        EXPECT_EQ(UserInfo::getInstance().getGoods(2), 40u);
        EXPECT_EQ(server.requestsTo(kRead).size(), 1u);
        EXPECT_TRUE(shop->getResetButton()->isVisible());
        shop->hidePopup();
    }
}

TEST_F(TownIntergrateShopPopupTest, HoldingACellTicksEveryGoodsOfItsRewardStillInStock) {
    // Slot 0 is the cell held. Slot 1 has the same index but is sold out, slot 2 has another
    // index, slot 3 is equipment with the same index, and slot 4 has the same index but is priced
    // in currency 2.
    std::vector<Goods> goods{{0, 3, 201, 5, 1, 300}, {1, 3, 201, 0, 1, 200}, {2, 3, 202, 5, 1, 50},
                             {3, 5, 201, 1, 1, 70}, {4, 3, 201, 5, 2, 9}};
    answerRead(goods);
    open();
    tapNode(shop->getSelectButton());
    // Ticked by hand first, to show that the hold adds to the list without moving or doubling an
    // entry.
    tapNode(shop->getCells()[4]->getCover());
    holdNode(shop->getCells()[0]->getCover());
    // The match is on the reward index alone: the equipment piece of index 201 goes in too; the
    // sold-out one stays out and the one ticked before keeps its place.
    EXPECT_EQ(UserInfo::getInstance().townShopSelectList, (std::vector<std::int32_t>{4, 0, 3}));
    for (std::size_t cell : {0u, 3u, 4u}) EXPECT_TRUE(shop->getCells()[cell]->isChecked()) << cell;
    for (std::size_t cell : {1u, 2u}) EXPECT_FALSE(shop->getCells()[cell]->isChecked()) << cell;
    // Slots 0 and 3 make 300 + 70 = 370. Slot 4 is ticked too, but its price of 9 is in gems and
    // the total counts gold alone.
    EXPECT_EQ(shop->getTotalLabel()->getString(), "370");
}

// Each bought reward counts the purchase portrait; an equipment piece also counts the event and
// newcomer quests of equipment bought; gems paid count towards the gems-spent portrait.
TEST_F(TownIntergrateShopPopupTest, EveryBoughtRewardCountsAndEquipmentCountsItsQuests) {
    // Slot 0 is equipment at 20 gems and slot 1 is goods at 100 gold. Slot 2 is not bought and has
    // to keep its stock.
    std::vector<Goods> goods{{0, 5, 1010101, 1, 2, 20}, {1, 3, 201, 5, 1, 100}, {2, 3, 202, 5, 1, 100}};
    answerRead(goods);
    open();
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(1, 100);
    user.setGoods(2, 50);
    constexpr std::uint32_t kPiece = 987654;
    server.route("POST", kBuy, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
        rewards.push_back(proto::Createproto_totalResourceInfo(
            fbb, proto::proto_resourceValue::proto_equipmentResource,
            proto::Createproto_equipmentResource(fbb, 1010101, kPiece, 1).Union()));
        rewards.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                               proto::Createproto_goodsResource(fbb, 3, 201, 5).Union()));
        // Kinds and amounts are parallel lists: currency 2 now stands at 30, which is the 50 gems
        // set above less the price of 20.
        const std::vector<std::int32_t> kinds{2};
        const std::vector<std::int32_t> amounts{30};
        return proto::Createproto_purchaseItemOfTownShop_v2ReplyDirect(fbb, proto::E_NpcShopType(8), 0, &rewards, &kinds, &amounts);
    })});
    MessageScreens& screens = PacketManager::screens();
    // The hooks are shared by the whole process. They are saved here and put back before the
    // checks, since the recording ones refer to local vectors.
    const auto savedEvent = screens.addEventQuestCount;
    const auto savedIntern = screens.addInternQuestCount;
    std::vector<std::vector<int>> events;
    std::vector<std::vector<int>> interns;
    screens.addEventQuestCount = [&events](int type, int key, int kind, int amount) { events.push_back({type, key, kind, amount}); };
    screens.addInternQuestCount = [&interns](int type, int key, int kind, int amount) { interns.push_back({type, key, kind, amount}); };
    std::vector<std::string> logged;
    platform::Log::setSink([&logged](const platform::LogLine& line) { logged.push_back(line.text); });
    tapNode(shop->getSelectButton());
    for (std::size_t cell : {0u, 1u}) tapNode(shop->getCells()[cell]->getCover());
    tapNode(shop->getBuySelectedButton());
    // The button has opened the basket. Confirming is called on the window directly, in place of
    // pressing the basket's own button.
    shop->confirmSelected();
    awaitReply();
    platform::Log::setSink({});
    screens.addEventQuestCount = savedEvent;
    screens.addInternQuestCount = savedIntern;
    // Takes the bought piece out of the bag again, because cases that set the free places need an
    // empty bag.
    user.subEquip(kPiece);
    // The spending quest takes the prices of both currencies together.
    EXPECT_EQ(events, (std::vector<std::vector<int>>{{20, 0, 0, 120}, {5, 8, 0, 1}}));
    EXPECT_EQ(interns, (std::vector<std::vector<int>>{{5, 8, 0, 1}}));
    // One line for each of the two rewards.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "portrait condition 1007 re-tested with 0, 0"), 2);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "portrait condition 1042 re-tested with 20, 0"), logged.end());
    EXPECT_EQ(user.getGoods(2), 30u);
    EXPECT_EQ(shop->getShopList()[0].count, 0);
    EXPECT_EQ(shop->getShopList()[1].count, 0);
    EXPECT_NE(shop->getShopList()[2].count, 0);
}

// The advert reset's event names the category shown.
TEST_F(TownIntergrateShopPopupTest, AnAdvertResetLogsTheEventOfItsCategory) {
    // With the pass on, each reset goes out without a video, so the loop needs no player double.
    InfoShop* pass = support::turnAdvertPassOn();
    const struct {
        int tab;
        const char* event;
    } cases[] = {{0, "m_trade_ad_chr"}, {1, "m_trade_ad_equip"}, {2, "m_trade_ad_other"}};
    answerRead(goldGoods(3), 3600, 0, 0);
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        answerRead(goldGoods(3), 3600, 0, 0);
        // Also called for tab 0, which is already shown. The read that follows restores 0 used
        // adverts, after the previous round's reply had set 1.
        shop->selectCategory(c.tab);
        awaitReply();
        server.route("POST", kReset, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                               return proto::Createproto_updateNpcShop_v2Reply(fbb, 127, 0, 0,
                                                                                                               1, 3600);
                                                           })});
        // Drops earlier events, so the comparison below also proves that the reset logs exactly
        // one.
        platform::AttributionKit::getInstance().reset();
        tapNode(shop->getAdvertButton());
        pressYes();
        awaitReply();
        EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{c.event});
    }
    platform::AttributionKit::getInstance().reset();
    pass->setDay(0);
}

TEST_F(TownIntergrateShopPopupTest, EquipmentTicksStopAtTheFreeBagPlacesAndTheTotalCountsGold) {
    // Three pieces share index 1010101, in slots 0 to 2, and slot 3 is another piece. Slot 2 is
    // priced in gems.
    std::vector<Goods> goods{{0, 5, 1010101, 1, 1, 300}, {1, 5, 1010101, 1, 1, 200}, {2, 5, 1010101, 1, 2, 50},
                             {3, 5, 1020501, 1, 1, 70}};
    // A fatal assertion inside a helper ends only the helper. The wrapper ends the case as well
    // when the tab did not open.
    ASSERT_NO_FATAL_FAILURE(openEquipmentTab(goods));
    bagWithFreePlaces(2);
    tapNode(shop->getSelectButton());
    // The hold would tick the three pieces of the same index, but only two places are free. It is
    // refused as a whole, and not even the two that would fit are ticked.
    holdNode(shop->getCells()[0]->getCover());
    EXPECT_EQ(toastText(), "Bag full");
    EXPECT_TRUE(UserInfo::getInstance().townShopSelectList.empty());
    clearToast();

    tapNode(shop->getCells()[0]->getCover());
    tapNode(shop->getCells()[1]->getCover());
    // The third tick is refused because each ticked piece needs a place. Slots 0 and 1 keep
    // theirs.
    tapNode(shop->getCells()[2]->getCover());
    EXPECT_EQ(toastText(), "Bag full");
    EXPECT_EQ(UserInfo::getInstance().townShopSelectList, (std::vector<std::int32_t>{0, 1}));
    tapNode(shop->getCells()[1]->getCover());
    EXPECT_EQ(UserInfo::getInstance().townShopSelectList, (std::vector<std::int32_t>{0})) << "unticking is never refused";
    tapNode(shop->getCells()[1]->getCover());
    // Slots 0 and 1 are ticked again, which makes 300 + 200 = 500.
    EXPECT_EQ(shop->getTotalLabel()->getString(), "500");
}

TEST_F(TownIntergrateShopPopupTest, EquipmentSelectAllWeighsTheGoodsInStockAndLeavingFreesTheSoldOutCells) {
    std::vector<Goods> goods{{0, 5, 1010101, 1, 1, 300}, {1, 5, 1010102, 0, 1, 200}, {2, 5, 1010103, 1, 1, 50}};
    ASSERT_NO_FATAL_FAILURE(openEquipmentTab(goods));
    bagWithFreePlaces(1);
    tapNode(shop->getSelectButton());
    // A reference to the live list, so each check below sees the current ticks.
    std::vector<std::int32_t>& selected = UserInfo::getInstance().townShopSelectList;

    // Two goods in stock, one free place: ticking all and clearing all both only toast, the tick
    // following each tap.
    for (bool tickShown : {true, false}) {
        SCOPED_TRACE(tickShown);
        tapNode(shop->getSelectAllButton());
        EXPECT_EQ(toastText(), "Bag full");
        clearToast();
        EXPECT_EQ(shop->getSelectAllTick()->isVisible(), tickShown);
        EXPECT_TRUE(selected.empty());
        for (const CellIntergrateShop* cell : shop->getCells()) EXPECT_FALSE(cell->isChecked());
    }

    bagWithFreePlaces(2);
    // Two pieces are in stock and now two places are free, so all fit. The sold-out slot 1 is
    // passed over, and the total is 300 + 50 = 350.
    tapNode(shop->getSelectAllButton());
    EXPECT_EQ(selected, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(shop->getTotalLabel()->getString(), "350");

    // Leaving keeps the ticks' list and makes every price button touchable, the sold-out one too.
    tapNode(shop->getLeaveButton());
    EXPECT_EQ(selected, (std::vector<std::int32_t>{0, 2}));
    EXPECT_TRUE(shop->getCells()[1]->isSoldOut());
    EXPECT_TRUE(shop->getCells()[1]->getPriceButton()->isEnabled());
}

TEST_F(TownIntergrateShopPopupTest, ABulkPurchaseChecksBothCurrenciesAndMarksTheBoughtSlotsSold) {
    std::vector<Goods> goods{{0, 3, 201, 5, 1, 300}, {1, 3, 202, 5, 1, 200}, {2, 3, 203, 5, 2, 50}, {3, 3, 204, 5, 1, 9}};
    answerRead(goods);
    open();
    server.forgetRequests();
    // The gold is exactly enough for 300 + 200, while the gems are one short of 50. Only the
    // second currency can make the purchase fail.
    UserInfo::getInstance().setGoods(1, 500);
    UserInfo::getInstance().setGoods(2, 49);
    tapNode(shop->getSelectButton());
    // Ticked out of slot order on purpose. The basket and the request must both keep the order 2,
    // 0, 1.
    for (int cell : {2, 0, 1}) tapNode(shop->getCells()[static_cast<std::size_t>(cell)]->getCover());
    EXPECT_EQ(shop->getTotalLabel()->getString(), "500");
    // What an earlier basket left in the player state goes before the ticked goods go in.
    UserInfo::getInstance().selectedMakingMaterials = {StructReward{}, StructReward{}};
    tapNode(shop->getBuySelectedButton());
    auto* basket = dynamic_cast<ItemGridPopup*>(hud()->getPopup(ItemGridPopup::kName));
    ASSERT_NE(basket, nullptr);
    std::vector<std::pair<int, int>> listed;
    for (const StructReward& good : UserInfo::getInstance().selectedMakingMaterials)
        listed.emplace_back(good.index, good.price);
    // Just the three ticked goods in the order of ticking, with the two empty entries left from
    // before gone.
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{203, 50}, {201, 300}, {202, 200}}));
    EXPECT_EQ(basket->numberOfCellsInTableView(basket->getGrid()), 3);
    EXPECT_EQ(basket->getGoldTotal(), 500);
    EXPECT_EQ(basket->getOtherTotal(), 50);
    // The gems are too few, so an alert comes up and no request is sent. The ticks stay, and the
    // second confirm below needs no new selection.
    shop->confirmSelected();
    EXPECT_EQ(alertText(), "Buy|Too few gems");
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_TRUE(server.requestsTo(kBuy).empty());

    UserInfo::getInstance().setGoods(2, 50);
    server.route("POST", kBuy, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
        for (int index : {203, 201, 202}) {
            const auto goods = proto::Createproto_goodsResource(fbb, 3, index, 5);
            rewards.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                   goods.Union()));
        }
        const std::vector<std::int32_t> kinds{2};
        // The new gem balance: 50 less the price of 50.
        const std::vector<std::int32_t> amounts{0};
        return proto::Createproto_purchaseItemOfTownShop_v2ReplyDirect(fbb, proto::E_NpcShopType(8), 0, &rewards, &kinds, &amounts);
    })});
    // The server opens the offer of goods gained with the purchase.
    const support::TimingOfferWatch offer(13, 9013);
    server.route("GET", support::TimingOfferWatch::readPath(), support::ScriptedReply{200, offer.openReply()});
    // The automatic conversion follows the purchase after 2 s; with nothing to convert it only
    // shows its toast.
    GameManager::SetAutoConversion(true);
    MessageScreens& screens = PacketManager::screens();
    // The shared hook is replaced with one that counts into a local, so it has to be put back
    // before the case ends.
    const auto savedToast = screens.showAutoConversionToast;
    int conversions = 0;
    screens.showAutoConversionToast = [&conversions] { ++conversions; };
    shop->confirmSelected();
    awaitReply();
    // 1.9 seconds are not enough for the delay of 2 seconds, and 0.2 more bring it to 2.1. Both
    // sides are checked, so a change of the delay shows either way.
    platform::Director::getInstance()->step(1.9f);
    EXPECT_EQ(conversions, 0);
    platform::Director::getInstance()->step(0.2f);
    EXPECT_EQ(conversions, 1);
    screens.showAutoConversionToast = savedToast;
    // The setting is shared by the whole process, so it is switched off again for the cases that
    // follow.
    GameManager::SetAutoConversion(false);
    const std::vector<support::RecordedRequest> sent = server.requestsTo(kBuy);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_purchaseItemOfTownShop_v2>(sent[0].body.data());
    EXPECT_EQ(static_cast<int>(body->shop_type()), 8);
    EXPECT_EQ(body->category(), 1u);
    EXPECT_EQ(body->reserved(), 0u);
    // Slots are sent counting from 1, while the window counts from 0. Ticks on 2, 0 and 1 go out
    // as 3, 1 and 2, and the reward indices keep the same order.
    EXPECT_EQ(std::vector<std::uint32_t>(body->slots()->begin(), body->slots()->end()),
              (std::vector<std::uint32_t>{3, 1, 2}));
    EXPECT_EQ(std::vector<std::uint32_t>(body->reward_indices()->begin(), body->reward_indices()->end()),
              (std::vector<std::uint32_t>{203, 201, 202}));
    for (int cell : {0, 1, 2}) EXPECT_TRUE(shop->getCells()[static_cast<std::size_t>(cell)]->isSoldOut());
    EXPECT_FALSE(shop->getCells()[3]->isSoldOut());
    // A completed purchase goes back to browsing by itself: the select button returns and the
    // summary bar goes.
    EXPECT_TRUE(shop->getSelectButton()->isVisible());
    EXPECT_FALSE(shop->getSummaryBar()->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
    // The character tab's purchase reads the offers again, reporting nothing, and the open one shows.
    EXPECT_TRUE(offer.shown());
    EXPECT_TRUE(server.requestsTo("/v1/updateTimingData").empty());
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "Bought");
}

TEST_F(TownIntergrateShopPopupTest, ARefusedPurchaseAlertsItsCodeAndChangesNothing) {
    answerRead(goldGoods(2));
    open();
    server.route("POST", kBuy, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
        // Code 30 with no rewards and no balances. Stock, cell and alert are then compared with
        // the state before the purchase.
        return proto::Createproto_purchaseItemOfTownShop_v2ReplyDirect(fbb, proto::E_NpcShopType(8), 30, nullptr, nullptr, nullptr);
    })});
    // The spending quest counts the refused purchase's total all the same.
    MessageScreens& screens = PacketManager::screens();
    const auto savedCount = screens.addEventQuestCount;
    std::vector<std::vector<int>> counted;
    screens.addEventQuestCount = [&counted](int type, int key, int kind, int amount) {
        counted.push_back({type, key, kind, amount});
    };
    tapNode(shop->getCells()[0]->getPriceButton());
    pressYes();
    awaitReply();
    screens.addEventQuestCount = savedCount;
    EXPECT_EQ(alertText(), "Notice|Sold out");
    EXPECT_FALSE(shop->getCells()[0]->isSoldOut());
    EXPECT_EQ(shop->getShopList()[0].count, 5);
    // One entry of type 20 with the price of 100. No entry for bought goods follows it.
    EXPECT_EQ(counted, (std::vector<std::vector<int>>{{20, 0, 0, 100}}));
}

// A purchase answered after its shop closed still gives the player its balance, with or without a
// shop opened meanwhile; that newer shop keeps its own list and shows no reward for goods it never
// sold. The server lets held answers go once per case, so each case has its own.
class TownIntergrateShopLateAnswerTest : public TownIntergrateShopPopupTest {
protected:
    void SetUp() override {
        TownIntergrateShopPopupTest::SetUp();
        // Currency 3 belongs to the player and not to the case. It is kept here because the held
        // reply sets it to 7.
        badges = UserInfo::getInstance().getGoods(3);
    }
    void TearDown() override {
        // Put back before the base TearDown and also after a failed case, as TearDown runs either
        // way.
        UserInfo::getInstance().setGoods(3, badges);
        TownIntergrateShopPopupTest::TearDown();
    }
    // Buys the first slot, closes the shop while the answer is held and, when asked, opens another.
    void buyThenClose(bool reopen) {
        // The same reply also serves the first read of a shop opened later, which gives that shop
        // two goods with a stock of 5.
        answerRead(goldGoods(2));
        open();
        // The purchase reply waits until the server is told to release it, which leaves time to
        // close the window. It carries one reward and a balance of 7 in currency 3.
        server.route("POST", kBuy, support::heldReply(support::finishedBuffer([](auto& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
            const auto goods = proto::Createproto_goodsResource(fbb, 3, 201, 5);
            rewards.push_back(
                proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
            const std::vector<std::int32_t> kinds{3};
            const std::vector<std::int32_t> amounts{7};
            return proto::Createproto_purchaseItemOfTownShop_v2ReplyDirect(fbb, proto::E_NpcShopType(8), 0, &rewards, &kinds,
                                                                           &amounts);
        })));
        tapNode(shop->getCells()[0]->getPriceButton());
        pressYes();
        // Waits only until the request has reached the server. awaitReply would wait for an answer
        // that is being held.
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsTo(kBuy).size() == 1; }));
        TownIntergrateShopPopup* first = shop;
        first->hidePopup();
        shop = nullptr;
        if (reopen) {
            // Added by hand and not through open(), which would wait for all answers while the
            // purchase is still held.
            shop = TownIntergrateShopPopup::create();
            ASSERT_NE(shop, nullptr);
            hud()->addPopup(shop, true);
        }
        // Now the answer arrives, with its own window gone and, when asked, another one in its
        // place.
        server.release();
        awaitReply();
        EXPECT_EQ(UserInfo::getInstance().getGoods(3), 7u) << "the purchase's balance is the player's all the same";
        ASSERT_NE(RewardPopup::shared(), nullptr);
        EXPECT_FALSE(RewardPopup::shared()->isVisible()) << "no shop shows goods it never sold";
    }

    // The player's balance of currency 3 from before the case.
    std::uint32_t badges = 0;
};

TEST_F(TownIntergrateShopLateAnswerTest, APurchaseAnsweredAfterItsShopClosedStillGivesItsBalance) { buyThenClose(false); }

TEST_F(TownIntergrateShopLateAnswerTest, APurchaseAnsweredAfterItsShopClosedLeavesTheOneOpenedAfterItAlone) {
    buyThenClose(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->getCells().size(), 2u);
    // The newer shop also lists index 201 in slot 0, the very goods the late reply is about, and
    // must not mark it as sold.
    EXPECT_EQ(shop->getShopList()[0].count, 5);
    EXPECT_FALSE(shop->getCells()[0]->isSoldOut());
}

TEST_F(TownIntergrateShopPopupTest, APurchaseTakesTheNewTotalOfWhicheverCurrencyPaid) {
    answerRead(goldGoods(2));
    open();
    UserInfo& user = UserInfo::getInstance();
    const std::uint32_t badges = user.getGoods(3);
    server.route("POST", kBuy, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
        // The price was in gold, yet the reply names currency 3. The value is the new total, so
        // the balance becomes 7 whatever it was before. The reply carries no rewards, and the
        // balance still has to be taken.
        const std::vector<std::int32_t> kinds{3};
        const std::vector<std::int32_t> amounts{7};
        return proto::Createproto_purchaseItemOfTownShop_v2ReplyDirect(fbb, proto::E_NpcShopType(8), 0, nullptr, &kinds, &amounts);
    })});
    tapNode(shop->getCells()[1]->getPriceButton());
    pressYes();
    awaitReply();
    EXPECT_EQ(user.getGoods(3), 7u);
    user.setGoods(3, badges);
}

}  // namespace
