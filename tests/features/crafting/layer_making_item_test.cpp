/*
 * Plays taps, server replies and clock steps against the crafting item list and reads the results
 * back from its rows, popups, toasts, alerts, log lines and sent requests. A test first fills the
 * item and making tables, UserInfo and the content locks, then calls openScene; from then on
 * itemView and row reach the built list through LayerMaking::fromHud. A tap on a row can alert,
 * open a popup or post a make, so the reply is scripted before the tap and awaited by pumping the
 * main thread. That state sits in singletons, so the loops that rebuild the scene run
 * GameManager::InitAllData and set locks and rows again for each case.
 */
#include "features/crafting/layer_making_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_generated.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/summon/info_summon.h"
#include "data/summon/summon_tables.h"
#include "equipment_generated.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/making_fixture.h"
#include "features/crafting/making_list_model.h"
#include "features/crafting/making_material_popup.h"
#include "features/crafting/making_material_select_popup.h"
#include "features/crafting/making_tab.h"
#include "item_generated.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/menu/e_menu.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using making_test::MakingTest;

// Adds to MakingTest a log capture, a standard row, and helpers that script a make's reply and
// decode its request. The log matters because the portrait re-tests after a make are checked by
// their log lines alone.
class LayerMakingItemTest : public MakingTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        // Written before any scene opens, so the make effect has an animation to play. Its
        // duration of 1 is what the effect test outlasts with a step of 1.1 seconds.
        resources.write("res/ui/effect/make.json",
                        R"({"animations": [{"name": "make_effect", "duration": 1}]})");
        setLock(16, true);
        setLock(33, true);
        // The sink holds the fixture's this pointer, so it must not stay installed longer than the
        // fixture lives; TearDown takes it out again.
        platform::Log::setSink([this](const platform::LogLine& line) { logLines.push_back(line.text); });
    }
    void TearDown() override {
        // Goes first, so that nothing logged while the base class tears down reaches logLines, and
        // no later log line is pushed into a destroyed fixture.
        platform::Log::setSink({});
        MakingTest::TearDown();
    }

    // Row 9101: 500 gold a make, three boxes a make, two of item 701 a make.
    static void addBoxRow() {
        addItem(701);
        // The second argument is the number held and the third the item's type: none held, type 5.
        addItem(9101, 0, 5);
        // Kind 1, result 9101, 500 gold and a yield of 3; the material entry reads type 3, item
        // 701, two a make. The tests' limits follow from this: 1000 gold and four of item 701 pay
        // for exactly two makes.
        addMaking(1, 9101, 1, 500, 3, {{3, 701, 2}});
    }
    // Goes through the HUD, so it works only once openScene has built the scene.
    static LayerMakingItem* itemView() { return LayerMaking::fromHud()->getItemView(); }
    // A missing row makes at() throw, which fails the test instead of reading past the list.
    static MakingListModel* row(std::size_t i) { return itemView()->getRows().at(i); }

    // The request bodies of "v1/user/item" sent so far.
    std::vector<std::string> makeBodies() const {
        // The bytes are copied into strings, so the result stays valid whatever later happens to
        // the transfers. Other requests are skipped by their URL, and a make that is not a POST
        // fails the test here, whichever test asked.
        std::vector<std::string> bodies;
        for (const platform::HttpTransfer& transfer : sent()) {
            if (transfer.url.find("/v1/user/item") == std::string::npos) continue;
            EXPECT_EQ(transfer.method, platform::HttpMethod::Post);
            bodies.emplace_back(transfer.body.begin(), transfer.body.end());
        }
        return bodies;
    }
    // The result points into body's own bytes, so that string must outlive it. This is why callers
    // keep the vector from makeBodies in a local rather than passing a temporary.
    static const proto::proto_createUserItem_v1& makeOf(const std::string& body) {
        return *flatbuffers::GetRoot<proto::proto_createUserItem_v1>(body.data());
    }
    // The reply names item 9101 whichever row was tapped. Gold and items are what the player has
    // afterwards, not changes: {3, 701, 0} says that none of item 701 is left.
    void scriptMakeReply(int result, int count, std::uint32_t gold, std::vector<proto::proto_resourceInfo> items) {
        transport->script("http://game.test/v1/user/item",
                          {200, support::finishedBuffer([&](auto& fbb) {
                               return proto::Createproto_createUserItemReplyDirect(fbb, result, 9101, count, gold, 0,
                                                                                   &items);
                           }),
                           ""});
    }
    // Waits in two stages, first for the request to be counted and then for a toast, since the
    // reply is handled on the main thread some time after the send. It suits only replies that
    // toast; for a silent one the second wait could not succeed.
    bool answered(std::size_t requests) {
        return support::pumpMainThreadUntil([&] { return transport->transferCount() >= requests; }) &&
               support::pumpMainThreadUntil([&] { return !toastText().empty(); });
    }
    std::vector<std::string> portraitLines() const {
        std::vector<std::string> found;
        for (const std::string& line : logLines) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test.
            if (line.rfind("portrait condition", 0) == 0) found.push_back(line);
        }
        return found;
    }

    std::vector<std::string> logLines;
};

// Five makings give three rows: the two of kind 3 share item 9103 and fold into one, and the kind
// 4 making of item 9201 is left out. The rows keep the order in which the makings were added, so
// 9103 stands before 9102.
TEST_F(LayerMakingItemTest, OneRowPerItemWithoutTransferMaterialAndMixingRowsSharingAnItem) {
    addItem(9101);
    addItem(9102);
    addItem(9103);
    addItem(9201);
    addMaking(1, 9101, 1, 100, 1);
    addMaking(3, 9103, 1, 100, 1, {{3, 701, 1}});
    addMaking(3, 9103, 1, 100, 1, {{3, 702, 1}});
    addMaking(4, 9201, 1, 100, 1);
    addMaking(2, 9102, 1, 100, 1);
    openScene();
    LayerMakingItem* view = itemView();
    // Moves the list away from its top first, so that the offset check below proves that
    // show(true) scrolled it back.
    view->getScrollView()->setContentOffset(platform::Vec2(0, 0));
    view->show(true);
    ASSERT_EQ(view->getShownCount(), 3u);
    const std::vector<int> items = {row(0)->getMaking()->getResultIdx(), row(1)->getMaking()->getResultIdx(),
                                    row(2)->getMaking()->getResultIdx()};
    EXPECT_EQ(items, (std::vector<int>{9101, 9103, 9102}));
    // Three rows of 336 make 1008. A row's position is its middle, 168 from its edge, so the first
    // sits at 1008 - 168 = 840 and the next two at 504 and 168.
    EXPECT_FLOAT_EQ(view->getScrollView()->getContainer()->getContentSize().height, 1008.0f);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(row(i)->getPositionY(), 840.0f - 336.0f * static_cast<float>(i));
    EXPECT_EQ(view->getScrollView()->getContentOffset(), view->getScrollView()->getMinContainerOffset());
    EXPECT_TRUE(view->isVisible());
}

TEST_F(LayerMakingItemTest, ARowShowsItsYieldNameAndMaterials) {
    addBoxRow();
    openScene();
    MakingListModel* box = row(0);
    EXPECT_TRUE(box->getCountLabel()->isVisible());
    EXPECT_EQ(box->getCountLabel()->getString(), "x3");
    EXPECT_EQ(box->getNameLabel()->getString(), "BoxOne");
    EXPECT_EQ(box->getMaterialCell(0)->getRewardIndex(), 701);
    EXPECT_EQ(box->getMaterialCell(0)->getRewardCount(), 2);
    // The row has one material, so the second cell stays without an item.
    EXPECT_EQ(box->getMaterialCell(1)->getInfoItem(), nullptr);
    EXPECT_TRUE(box->getInfoMark()->isVisible());
}

TEST_F(LayerMakingItemTest, TwoMakesWorthOpensTheCountSelectionAndSendsTheChosenCount) {
    addBoxRow();
    UserInfo::getInstance().setItem(701, 4);
    setGold(1000);
    openScene();
    row(0)->onClick_Buy(nullptr);
    auto* popup = dynamic_cast<MakingMaterialSelectPopup*>(GameSceneUI::getInstance()->getPopup("MakingMaterialSelectPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // Gold allows 1000 / 500 = 2 makes and the material 4 / 2 = 2, so the slider ends at 2.
    EXPECT_EQ(popup->getSliderCountMax(), 2);
    EXPECT_EQ(popup->getAmountLabel()->getString(), "4");
    popup->setSliderCount(2);
    // The bracket shows the cost of the chosen count: 2 makes of 2 each take all 4.
    EXPECT_EQ(popup->getAmountLabel()->getString(), "4(-4)");

    // Result 127 is the code of a successful make. Two makes of three boxes give the 6 of item
    // 9101, and the 1000 gold and all of item 701 are spent.
    scriptMakeReply(127, 2, 0, {{3, 701, 0}, {3, 9101, 6}});
    popup->onClick_Btn(popup->getSelectButton());
    ASSERT_TRUE(answered(1));
    const std::vector<std::string> bodies = makeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    const proto::proto_createUserItem_v1& made = makeOf(bodies[0]);
    EXPECT_EQ(static_cast<int>(made.kind()), 1);
    EXPECT_EQ(made.item_index(), 9101u);
    EXPECT_EQ(made.count(), 2u);
    // A make sent from the count selection names its material, while one sent straight from the
    // row leaves the field null. The count in it is per make, 2, and not the total of 4.
    ASSERT_NE(made.material(), nullptr);
    EXPECT_EQ(made.material()->type(), 3u);
    EXPECT_EQ(made.material()->index(), 701u);
    EXPECT_EQ(made.material()->count(), 2u);
}

TEST_F(LayerMakingItemTest, OneMakesWorthSendsAtOnceAndTooLittleGoldOnlyAlerts) {
    struct Case {
        std::uint32_t gold;
        std::uint32_t held;
        bool sends;
        const char* alert;
    };
    // Against 500 gold and two of item 701 a make: 999 gold pays for one make although the
    // material covers two; three of the material cover one although the gold covers two; 400 gold
    // or a single piece covers none and gives an alert.
    const Case cases[] = {{999, 4, true, ""},
                          {1000, 3, true, ""},
                          {400, 4, false, "COMMON_1017/COMMON_420"},
                          {1000, 1, false, "COMMON_1017/COMMON_1305"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // Each case fills the tables anew, so the reset comes first, then the locks and the row,
        // and openScene last, because the scene is built from them.
        GameManager::InitAllData();
        setLock(16, true);
        addBoxRow();
        UserInfo::getInstance().setItem(701, c.held);
        setGold(c.gold);
        openScene();
        // Requests of earlier cases may still be listed, so the checks compare with the count
        // before this tap and read the last body.
        const std::size_t before = makeBodies().size();
        // Result 1 is a refusal that toasts, which gives answered something to wait for while
        // leaving the gold as it was.
        scriptMakeReply(1, 0, c.gold, {});
        row(0)->onClick_Buy(nullptr);
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup("MakingMaterialSelectPopup"), nullptr);
        EXPECT_EQ(alertText(), c.alert);
        if (!c.sends) {
            EXPECT_EQ(makeBodies().size(), before);
            // The alert is closed before the next case, which reads alertText again.
            PopupManager::getInstance()->hideAlertPopup();
            continue;
        }
        ASSERT_TRUE(answered(before + 1));
        const std::vector<std::string> bodies = makeBodies();
        const proto::proto_createUserItem_v1& made = makeOf(bodies.back());
        EXPECT_EQ(made.count(), 1u);
        // Without a choice of count the request carries no material at all.
        EXPECT_EQ(made.material(), nullptr);
    }
}

// 1000 gold at 10 a make would pay for 100, but with no material there is no count to choose, so
// the tap sends a single make at once.
TEST_F(LayerMakingItemTest, ARowWithoutMaterialsMakesOneEvenWithGoldForMany) {
    addItem(9105);
    addMaking(1, 9105, 1, 10, 1);
    setGold(1000);
    openScene();
    scriptMakeReply(127, 1, 990, {});
    row(0)->onClick_Buy(nullptr);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup("MakingMaterialSelectPopup"), nullptr);
    ASSERT_TRUE(answered(1));
    const std::vector<std::string> bodies = makeBodies();
    const proto::proto_createUserItem_v1& made = makeOf(bodies.back());
    EXPECT_EQ(made.count(), 1u);
    EXPECT_EQ(made.material(), nullptr);
}

TEST_F(LayerMakingItemTest, AMadeReplyPlaysTheEffectRedrawsEveryRowAndToasts) {
    addBoxRow();
    // Another row of the same material, which the make leaves short too.
    addItem(9102);
    addMaking(1, 9102, 1, 100, 1, {{3, 701, 4}});
    UserInfo::getInstance().setItem(701, 4);
    // 999 gold is short of two makes at 500, so the tap sends directly. It also covers the price
    // of both rows, and the reply leaves it at 999, so the buttons can turn off below only because
    // of the material.
    setGold(999);
    openScene();
    MakingListModel* box = row(0);
    MakingListModel* other = row(1);
    ASSERT_TRUE(box->getPriceButton()->isEnabled());
    ASSERT_TRUE(other->getPriceButton()->isEnabled());
    // The reply says 2 made although the tap asks for 1, which shows that the portrait lines take
    // their count from the reply.
    scriptMakeReply(127, 2, 999, {{3, 701, 0}});
    box->onClick_Buy(nullptr);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(toastText(), "COMMON_1370");
    // The gold and items the reply sets re-test their own portraits with no values; the craft's
    // re-tests carry what it made.
    std::vector<std::string> crafted;
    for (const std::string& line : portraitLines()) {
        // Leaves out the lines without values, so the comparison below sees just the craft's two
        // lines, in their order.
        if (line.find(" re-tested with 0, 0") == std::string::npos) crafted.push_back(line);
    }
    EXPECT_EQ(crafted, (std::vector<std::string>{"portrait condition 1024 re-tested with 9101, 2",
                                                 "portrait condition 1023 re-tested with 9101, 2"}));
    // The materials are gone, and the redraw already shows it on every row.
    EXPECT_FALSE(box->getPriceButton()->isEnabled());
    EXPECT_FALSE(other->getPriceButton()->isEnabled());
    // The effect plays once on track 1 of the tapped row and hides itself when it ends: visible
    // right after the reply, hidden after 1.1 seconds of a 1 second animation.
    platform::SkeletonAnimation* effect = box->getMakeEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isVisible());
    ASSERT_NE(effect->getCurrent(1), nullptr);
    EXPECT_EQ(effect->getCurrent(1)->getAnimationName(), "make_effect");
    EXPECT_FALSE(effect->getCurrent(1)->getLoop());
    stepSeconds(1.1f);
    EXPECT_FALSE(effect->isVisible());
}

// A refused make toasts the text of a known code (a missing or zero code as the plain error) and
// nothing for another code; the row plays nothing either way.
TEST_F(LayerMakingItemTest, ARefusedMakeToastsItsCodesTextAndPlaysNothing) {
    struct Case {
        int result;
        const char* toast;
    };
    // Code 99 is the silent one: no toast appears, so the empty string is the expected text.
    for (const Case& c : {Case{1, "COMMON_420"}, Case{6, "COMMON_1932"}, Case{50, "COMMON_2113"}, Case{0, "error 0"},
                          Case{99, ""}}) {
        SCOPED_TRACE(c.result);
        GameManager::InitAllData();
        setLock(16, true);
        setLock(33, true);
        addBoxRow();
        UserInfo::getInstance().setItem(701, 4);
        setGold(999);
        openScene();
        // Opening the scene and setting the gold may log portrait lines too; clearing here leaves
        // those that come after the tap.
        logLines.clear();
        scriptMakeReply(c.result, 0, 999, {});
        row(0)->onClick_Buy(nullptr);
        // answered would not do here, because code 99 never toasts. The request is awaited, then
        // the main thread is settled so that the reply has been handled before the checks that
        // nothing happened.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return transport->transferCount() >= 1; }));
        ASSERT_TRUE(support::settleMainThread());
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(row(0)->getMakeEffect()->isVisible());
        EXPECT_TRUE(portraitLines().empty());
        // The materials were not taken, so the same row can be tapped again.
        EXPECT_TRUE(row(0)->getPriceButton()->isEnabled());
    }
}

TEST_F(LayerMakingItemTest, RedDotsFollowWhatCanBeMadeAndTheBottomDotWaitsForTheSecond) {
    addBoxRow();
    UserInfo::getInstance().setItem(701, 4);
    // 400 gold is short of the price of 500 while the four of item 701 suffice, so gold alone
    // turns the button off and colours its price.
    setGold(400);
    openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    MakingListModel* box = row(0);
    EXPECT_EQ(box->getPriceButton()->label2->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_FALSE(box->getPriceButton()->isEnabled());
    EXPECT_FALSE(box->isAlarmShown());
    // The bottom menu's dot is brought up to date by the clock and not by the change itself, so a
    // second has to pass before it is read.
    stepSeconds(1.0f);
    EXPECT_FALSE(hud->getBottomAlarm(2));

    // Exactly the price is enough, so from here on the row can be made.
    setGold(500);
    // Not in the office field, where the dots wait.
    GameScene::getInstance()->setCurrentFieldType(9);
    stepSeconds(1.0f);
    EXPECT_FALSE(hud->getBottomAlarm(2));
    GameScene::getInstance()->setCurrentFieldType(1);
    stepSeconds(1.0f);
    EXPECT_TRUE(hud->getBottomAlarm(2));
    // Shows the list again so that the row is drawn with the new gold before its colour, button
    // and dot are read.
    itemView()->show(false);
    EXPECT_EQ(box->getPriceButton()->label2->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_TRUE(box->getPriceButton()->isEnabled());
    EXPECT_TRUE(box->isAlarmShown());
}

// Item 1002 keeps even its own button's dot hidden; 311, 313 and 315 keep theirs but never light
// the banner's or the bottom menu's; 313 and 315 hide what their material is behind question marks.
TEST_F(LayerMakingItemTest, SpecialItemsStayOutOfTheTabDotsAndSurpriseItemsHideTheirMaterial) {
    constexpr const char* kQuestion = "res/ui/artifact/halidom_question.png";
    constexpr const char* kQuestionOne = "res/ui/artifact/halidom_question_1.png";
    // The two pictures must exist before the scene opens, or the cells would have no such files to
    // load.
    resources.writePng(kQuestion, 20, 20);
    resources.writePng(kQuestionOne, 20, 20);
    struct Case {
        int item;
        bool buttonDot;
        // Null: the cell shows the material as it is.
        const char* firstCellIcon;
        const char* secondCellIcon;
    };
    for (const Case& c : {Case{1002, false, nullptr, nullptr}, Case{311, true, nullptr, nullptr},
                          Case{313, true, kQuestionOne, kQuestion}, Case{315, true, kQuestion, nullptr}}) {
        SCOPED_TRACE(c.item);
        GameManager::InitAllData();
        setLock(16, true);
        setLock(33, true);
        // Five held for a need of one, and 1000 gold for a price of 10: the row can be made in
        // each case, so a dot that stays dark is down to the item's index.
        addItem(701, 5);
        addItem(c.item);
        addMaking(1, c.item, 1, 10, 1, {{3, 701, 1}});
        setGold(1000);
        openScene();
        MakingListModel* shown = row(0);
        EXPECT_TRUE(shown->getPriceButton()->isEnabled());
        EXPECT_EQ(shown->isAlarmShown(), c.buttonDot);
        // The button above is enabled and yet the view reports nothing to do; the banner and the
        // bottom menu are then checked in turn.
        EXPECT_FALSE(itemView()->isVisibleAlarms());
        stepSeconds(1.0f);
        EXPECT_FALSE(GameSceneUI::getInstance()->getBottomAlarm(2));
        LayerMaking::fromHud()->showMenuLayer();
        EXPECT_FALSE(LayerMaking::fromHud()->getTabBar()->getTab(LayerMaking::MAKING_ITEM)->isAlarmShown());

        CellItem* first = shown->getMaterialCell(0);
        // Even behind a question mark the cell keeps the real item index; what the disguise
        // changes is the icon and the count.
        EXPECT_EQ(first->getRewardIndex(), 701);
        if (c.firstCellIcon != nullptr) {
            EXPECT_EQ(first->getRewardCount(), 0);
            // No label and a hidden label are both accepted, since either way no number is seen.
            EXPECT_TRUE(first->getCountLabel() == nullptr || !first->getCountLabel()->isVisible());
            EXPECT_EQ(first->getIcon()->getFileName(), c.firstCellIcon);
        } else {
            EXPECT_EQ(first->getRewardCount(), 1);
        }
        CellItem* second = shown->getMaterialCell(1);
        if (c.secondCellIcon != nullptr) {
            EXPECT_EQ(second->getRewardIndex(), 701);
            EXPECT_EQ(second->getRewardCount(), 0);
            EXPECT_TRUE(second->getCountLabel() == nullptr || !second->getCountLabel()->isVisible());
            EXPECT_EQ(second->getIcon()->getFileName(), c.secondCellIcon);
        } else {
            EXPECT_EQ(second->getInfoItem(), nullptr);
        }
    }
}

// Boxes of kinds 2 and 3 are made in the making material popup, opened on the row's item; the
// gold check still comes first, and the tap itself sends nothing.
TEST_F(LayerMakingItemTest, KindTwoAndThreeRowsOpenTheMakingMaterialPopupOnTheirItem) {
    struct Case {
        int kind;
        std::uint32_t gold;
        bool opens;
    };
    // The price is 500, so 499 is one short and stops the tap with the gold alert.
    for (const Case& c : {Case{2, 500, true}, Case{3, 500, true}, Case{3, 499, false}}) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.gold);
        GameManager::InitAllData();
        setLock(16, true);
        setLock(33, true);
        addItem(701, 10);
        addItem(9103, 0, 3);
        addMaking(c.kind, 9103, 1, 500, 1, {{3, 701, 2}});
        setGold(c.gold);
        openScene();
        // Counts requests of every kind, not just makes, since the tap should send nothing at all.
        const std::size_t before = transport->transferCount();
        row(0)->onClick_Buy(nullptr);
        auto* popup = dynamic_cast<MakingMaterialPopup*>(GameSceneUI::getInstance()->getPopup(MakingMaterialPopup::kName));
        // A popup that exists but is hidden counts as not opened, so both are tested.
        EXPECT_EQ(popup != nullptr && popup->isVisible(), c.opens);
        if (popup != nullptr) {
            EXPECT_EQ(popup->getItemIdx(), 9103);
        }
        // Ten of item 701 would cover five makes at 2 each, yet these kinds do not use the count
        // selection.
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup("MakingMaterialSelectPopup"), nullptr);
        EXPECT_EQ(alertText(), c.opens ? "" : "COMMON_1017/COMMON_420");
        EXPECT_EQ(transport->transferCount(), before);
        if (!c.opens) PopupManager::getInstance()->hideAlertPopup();
    }
}

// Each material must cover two makes before a count is chosen; the first one short of a single
// make stops the tap with an alert, and a material the item table lacks counts as none held,
// although the row's button passes it over.
TEST_F(LayerMakingItemTest, EachMaterialMustCoverTwoMakesBeforeACountIsChosen) {
    struct Case {
        const char* what;
        std::uint32_t first;   // of 2 a make
        std::uint32_t second;  // of 3 a make
        bool secondListed;
        bool enabled;
        // "choice", "one" or the alert.
        std::string outcome;
    };
    // Gold covers two makes throughout (1000 / 500), so the materials decide. With 4 and 5 held
    // the second covers 5 / 3 = 1 make, so one is sent without a choice; with 4 and 2 it covers
    // none, which alerts and turns the button off.
    const Case cases[] = {{"both for two makes", 4, 6, true, true, "choice"},
                          {"second for one make", 4, 5, true, true, "one"},
                          {"first for one make", 3, 6, true, true, "one"},
                          {"second short", 4, 2, true, false, "COMMON_1017/COMMON_1305"},
                          {"second not an item of the table", 4, 0, false, true, "COMMON_1017/COMMON_1305"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::InitAllData();
        setLock(16, true);
        setLock(33, true);
        addItem(701, c.first);
        // When unlisted, item 702 is in the recipe but not in the item table, which is the case
        // where button and tap differ.
        if (c.secondListed) addItem(702, c.second);
        addItem(9101);
        addMaking(1, 9101, 1, 500, 1, {{3, 701, 2}, {3, 702, 3}});
        setGold(1000);
        openScene();
        EXPECT_EQ(row(0)->getPriceButton()->isEnabled(), c.enabled);
        const std::size_t before = makeBodies().size();
        scriptMakeReply(1, 0, 1000, {});
        row(0)->onClick_Buy(nullptr);
        const bool chooses = GameSceneUI::getInstance()->getPopup("MakingMaterialSelectPopup") != nullptr;
        EXPECT_EQ(chooses, c.outcome == "choice");
        if (c.outcome == "one") {
            // Stops here if the selection opened, since no request would then come and the wait
            // below would be for nothing.
            ASSERT_FALSE(chooses);
            ASSERT_TRUE(answered(before + 1));
            const std::vector<std::string> bodies = makeBodies();
            ASSERT_EQ(bodies.size(), before + 1);
            EXPECT_EQ(makeOf(bodies.back()).count(), 1u);
            EXPECT_EQ(makeOf(bodies.back()).material(), nullptr);
            continue;
        }
        EXPECT_EQ(makeBodies().size(), before);
        EXPECT_EQ(alertText(), c.outcome == "choice" ? "" : c.outcome);
        if (c.outcome != "choice") PopupManager::getInstance()->hideAlertPopup();
    }
}

// While the crafting button is locked the bottom menu's dot keeps what it last showed.
TEST_F(LayerMakingItemTest, TheBottomDotKeepsItsStateWhileTheCraftingButtonIsLocked) {
    addBoxRow();
    UserInfo::getInstance().setItem(701, 4);
    setGold(500);
    openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    stepSeconds(1.0f);
    ASSERT_TRUE(hud->getBottomAlarm(2));
    InfoContentLock* crafting = GameManager::getInstance().guide().GetInfoContentLock(16);
    ASSERT_NE(crafting, nullptr);
    // ASSERT inside the lambda leaves only the lambda, so a failed check is recorded and the test
    // runs on.
    const auto setCraftingLock = [&](bool open) {
        // An unlock index of 0 leaves the content open and 916 closes it. The HUD has to check its
        // locks again before the bottom menu follows the change.
        crafting->setUnlock_idx(open ? 0 : 916);
        hud->checkContentLocks();
        ASSERT_EQ(hud->isBottomMenuLocked(E_MENU::CRAFTING), !open);
    };
    setCraftingLock(false);
    // Without gold the row can no longer be made, so a dot still being updated would go out within
    // the second. It stays lit until the lock is opened and another second has passed.
    setGold(0);
    stepSeconds(1.0f);
    EXPECT_TRUE(hud->getBottomAlarm(2));
    setCraftingLock(true);
    stepSeconds(1.0f);
    EXPECT_FALSE(hud->getBottomAlarm(2));
}

// Both of a row's buttons sound their tap, the make button even when it only alerts.
TEST_F(LayerMakingItemTest, ARowsButtonsSoundTheirTaps) {
    constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
    addBoxRow();
    openScene();
    // A sound asked for earlier is loaded on the next frame; let it land before forgetting it.
    platform::Director::getInstance()->step(0.0f);
    // Forgets the sound, so that soundRequested can be true only through the tap that follows.
    SoundManager::SoundUnload(kButtonSound);
    row(0)->onClick_Buy(row(0)->getPriceButton());
    EXPECT_TRUE(soundRequested(kButtonSound));
    EXPECT_EQ(alertText(), "COMMON_1017/COMMON_420");
    PopupManager::getInstance()->hideAlertPopup();
    // Forgotten once more, or the first tap's request would also satisfy the check for the box
    // button.
    SoundManager::SoundUnload(kButtonSound);
    row(0)->onClick_BoxInfo(row(0)->getBoxButton());
    EXPECT_TRUE(soundRequested(kButtonSound));
}

// Scrolling to a row sets the offset to the view's height less the row's place and its own height
// (its box button's, 100 here), held inside the list: the last rows end at the list's bottom.
TEST_F(LayerMakingItemTest, ScrollingToARowKeepsTheOffsetInsideTheList) {
    // Six rows of 336 fill 6 * 336 = 2016.
    for (int item = 9101; item <= 9106; ++item) {
        addItem(item);
        addMaking(1, item, 1, 100, 1);
    }
    openScene();
    LayerMakingItem* view = itemView();
    platform::ScrollView* scroll = view->getScrollView();
    // Six rows of 336: the first sits at 1848, the third at 1176, the last at 168.
    const float viewHeight = scroll->getViewSize().height;
    // Keeps the third row's offset below zero, so it is tested unclamped.
    ASSERT_LT(viewHeight, 1276.0f);
    // Row 0 gives the view height less 1848 + 100, row 2 less 1176 + 100. The last would give the
    // view height less 268, which is above zero and is held at 0.
    const struct {
        std::size_t row;
        float offset;
    } cases[] = {{0, viewHeight - 1948.0f}, {2, viewHeight - 1276.0f}, {5, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Starts each case from the top of the list, so that reaching the expected offset takes a
        // real move.
        scroll->setContentOffset(scroll->getMinContainerOffset());
        view->moveItemScrollView(row(c.row));
        EXPECT_FLOAT_EQ(scroll->getContentOffset().y, c.offset);
    }
}

// A summon ticket row names how many summons its ticket gives, unless it is one of the later
// tickets; other rows show their yield from two up.
TEST_F(LayerMakingItemTest, ASummonTicketShowsItsSummonsAndOtherRowsTheirYield) {
    struct Case {
        const char* what;
        int item;
        int type;
        int yield;
        bool summonRow;
        bool ribbon;
        const char* ribbonText;
        bool yieldShown;
    };
    // Type 4 marks a ticket. A ticket's yield of 3 stays hidden with or without a ribbon, while
    // type 1 shows a yield of 2 but not of 1. Item 31001 has a summon row like 9301 and still gets
    // no ribbon.
    for (const Case& c : {Case{"ticket with a summon row", 9301, 4, 3, true, true, "10 left", false},
                          Case{"later ticket", 31001, 4, 3, true, false, "", false},
                          Case{"ticket without a summon row", 9302, 4, 3, false, false, "", false},
                          Case{"one a make", 9303, 1, 1, false, false, "", false},
                          Case{"two a make", 9304, 1, 2, false, false, "", true}}) {
        SCOPED_TRACE(c.what);
        GameManager::InitAllData();
        setLock(16, true);
        setLock(33, true);
        addItem(c.item, 0, c.type);
        addMaking(1, c.item, 1, 100, c.yield);
        if (c.summonRow) {
            auto* summon = new InfoSummon();
            summon->setIdx(c.item);
            // A count of 2 and a value of 5 give the 10 in the ribbon's text.
            summon->setCount(2);
            summon->setValue(5, 5);
            // The list takes the new object over, so nothing here deletes it. It has to be there
            // before openScene builds the row.
            GameManager::getInstance().summons().summonList.adopt(summon);
        }
        openScene();
        MakingListModel* shown = row(0);
        EXPECT_EQ(shown->getSummonRibbon()->isVisible(), c.ribbon);
        if (c.ribbon) {
            auto* left = dynamic_cast<ZubNode::ZubLabel*>(shown->getSummonRibbon()->getChildByName("LEFT_CNT"));
            ASSERT_NE(left, nullptr);
            EXPECT_EQ(left->getString(), c.ribbonText);
        }
        EXPECT_EQ(shown->getCountLabel()->isVisible(), c.yieldShown);
    }
}

// A mixing item can be made as soon as one of its recipes' first material is held in full.
TEST_F(LayerMakingItemTest, AMixingRowCanBeMadeWhenAnyOfItsRecipesMaterialIsHeld) {
    struct Case {
        std::uint32_t first;
        std::uint32_t second;
        bool makeable;
    };
    // The recipes need three of item 701 or two of item 702. Holding 2 and 1 fails both, as part
    // amounts of different recipes do not add up; 0 and 2 meets the second, 3 and 0 the first.
    for (const Case& c : {Case{0, 0, false}, Case{2, 1, false}, Case{0, 2, true}, Case{3, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.first << "/" << c.second);
        GameManager::InitAllData();
        setLock(16, true);
        setLock(33, true);
        addItem(701, c.first);
        addItem(702, c.second);
        addItem(9103);
        // Two makings of kind 3 for the same item share one row, so row(0) answers for both.
        addMaking(3, 9103, 1, 100, 1, {{3, 701, 3}});
        addMaking(3, 9103, 1, 100, 1, {{3, 702, 2}});
        setGold(1000);
        openScene();
        EXPECT_EQ(row(0)->getPriceButton()->isEnabled(), c.makeable);
        EXPECT_EQ(row(0)->isAlarmShown(), c.makeable);
    }
}

// The pack shortcut of a row short of a pack material opens the shop on the packs' sub-tab, and
// only while the pack timer has run out.
TEST_F(LayerMakingItemTest, TheAdsShortcutOpensTheShopOnThePackTabForAPackMaterial) {
    struct Case {
        const char* name;
        int material;
        int coolTime;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"a pack material, timer out", 101, 0, true},
        {"a pack material, timer running", 1001, 60, false},
        {"no pack material", 701, 0, false},
    };
    for (const Case& c : cases) addItem(c.material);
    addItem(9101, 0, 5);
    // The making is kept so that each case can swap its material in place, without building the
    // scene again.
    InfoMaking* making = addMaking(1, 9101, 1, 500, 3, {{3, 701, 2}});
    openScene();
    MenuLayer* shop = GameSceneUI::getInstance()->getMenuLayer(5);
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        making->setMaterialIdx(1, c.material);
        // The row was drawn with the previous material, so the list is shown again before the tap.
        itemView()->show(true);
        UserInfo::getInstance().setTimer(25, c.coolTime, 0, 0);
        // Puts the shop back to hidden and on tab 0; otherwise the state left by the first case,
        // which opens tab 4, would carry over into the next.
        shop->setVisible(false);
        shop->selectTab(0);
        row(0)->onClick_AdsButton();
        EXPECT_EQ(shop->isVisible(), c.opens);
        EXPECT_EQ(shop->getCurrentTab(), c.opens ? 4 : 0);
    }
    // UserInfo outlives the test, so the timer is left run out for whatever comes next.
    UserInfo::getInstance().setTimer(25, 0, 0, 0);
}

}  // namespace
