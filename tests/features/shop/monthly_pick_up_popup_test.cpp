/*
 * Exercises the two monthly card popups, one choosing a hero and one choosing an equipment piece,
 * against scripted HTTP replies. A test normally sets the card's state, opens a popup through the
 * fixture, calls its click handlers directly, then pumps the main thread until a request, hide or
 * toast appears. Cards, bonus records, the player and the saved choice all live in process-wide
 * singletons, so tests edit them in place and the teardown puts the player and saved keys back.
 * Order matters: card state is set before the popup that reads it opens, and the reply is scripted
 * before the take button is pressed.
 */
#include "features/shop/monthly_pick_up_popup.h"

#include <gtest/gtest.h>
#include <flatbuffers/flatbuffers.h>

#include <array>
#include <string>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/equipment/equipment_rows.h"
#include "data/json_row.h"
#include "data/records/info_equip.h"
#include "data/shop/info_select_pension_bonus.h"
#include "data/shop/package_tables.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/shop/shop_fixture.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "shop_generated.h"
#include "support/language_texts.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/cells/gauge_num_node.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Replies are scripted under the whole URL, while sent requests are searched by the path alone, so
// this and the path below must name the same endpoint.
constexpr const char* kPickUrl = "http://game.test/v0/npc/shop/purchasePensionSelectItem";
constexpr const char* kPickPath = "/v0/npc/shop/purchasePensionSelectItem";
constexpr const char* kStatePath = "/v1/npc/shop/buycount/123";

// Both monthly cards owned with 20 days left, the player's heroes 10001 and 10002, and bonus records
// of days 1 to 7 and 8 (the second week's first day only).
class MonthlyPickUpTest : public shop_test::ShopTest {
protected:
    // The base fixture is set up first and the scene is opened last, once texts, bonus records,
    // both cards and the heroes are in place for it.
    void SetUp() override {
        ShopTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        // The texts are deliberately short so that the expected strings can be worked out by hand:
        // "+%d" with 2 gives "+2", and "x%.1f" with 2 gives "x2.0".
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"common_1805", "Next"}, {"common_2853", "+%d"}, {"common_2854", "x%.1f"},
                 {"common_2857", "Pick: %s"}, {"common_1017", "Notice"}, {"common_1526", "Choose a hero"},
                 {"common_1276", "Choose a piece"}, {"common_299", "Bag full"}, {"common_2064", "Taken"},
                 {"name_10001", "Aria"}, {"name_10002", "Bren"}}) {
            texts[key] = text;
        }
        Language::SetTextTable(0, texts);
        // Days 1 to 7 get type 0 and day 8 gets type 1, all with a first value of 2. Only the
        // first value is filled here; tests that need the second pair set it through bonusOf.
        for (int day = 1; day <= 8; ++day) addBonus(day, day == 8 ? 1 : 0, 2.0f, 0, 0.0f);
        for (int card : {4004, 4005}) {
            InfoShop* product = addProduct(card, 0, 0.0f, 1);
            product->setDay(20);
        }
        std::vector<InfoUnit*> heroes;
        for (int id : {10001, 10002}) {
            auto* hero = new InfoUnit();
            hero->setIdx(id);
            hero->setTableNameKey("name_" + std::to_string(id));
            hero->setLevel(1);
            hero->setRelease(1);
            heroes.push_back(hero);
        }
        UserInfo::getInstance().setCharacters(heroes);
        openScene();
    }
    void TearDown() override {
        platform::UserDefault& store = platform::UserDefault::getInstance();
        // A saved choice is selected again when a popup opens, so leaving one behind would break
        // later tests that start with nothing chosen.
        store.setIntegerForKey("MonthlyCardsPickUp_UnitIdx", 0);
        store.setIntegerForKey("MonthlyEquipmentPickUp_UnitIdx", 0);
        UserInfo& user = UserInfo::getInstance();
        user.setCharacters({});
        user.inventoryBase = 0;
        user.inventoryExtra = 0;
        // Balances the retain made in open(), and does so before the base fixture takes its own
        // state down.
        for (MonthlyPickUpPopup* popup : popups) popup->release();
        ShopTest::TearDown();
    }

    // Gives the record held by the game's tables, not a copy of the test's own, so a setter called
    // on the result changes what a popup next draws or checks.
    static InfoSelectPensionBonus* bonusOf(int day) {
        return GameManager::getInstance().packages().GetInfoSelectPensionBonus(day);
    }
    static void addBonus(int day, int type, float value, int type2, float value2) {
        auto* bonus = new InfoSelectPensionBonus();
        bonus->setIdx(day);
        bonus->setType(type);
        bonus->setValue(value);
        bonus->setType2(type2);
        bonus->setValue2(value2);
        GameManager::getInstance().packages().pensionBonusList.adopt(bonus);
    }
    static InfoShop* card(int idx) { return GameManager::getInstance().shop().GetShopInfo(idx); }
    // Sets the whole pick state of a card in one step: the day counter, whether today's pick is
    // made, and the seconds until the next one. The card must be one that SetUp added, because the
    // lookup is used without a null check. A popup that is already open needs drawUI() to take up
    // a new time.
    static void setCard(int idx, int counter, bool picked, int seconds = 0) {
        card(idx)->setReceivedDays(counter);
        card(idx)->setReceivedToday(picked);
        card(idx)->setNextTakeTime(seconds);
    }
    // Opened as the main scene opens it: listed on the HUD and shown; the test keeps it past its hide.
    template <class Popup>
    Popup* open() {
        Popup* popup = Popup::create();
        // The extra reference keeps the popup readable after it hides, which tests rely on when
        // they count its running actions or still hold its pointer at the end.
        popup->retain();
        popups.push_back(popup);
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // Reduces each day mark to the number of its visible badge, in day order. A mark with no
    // visible badge gives -1, which matches no expected state; if several were visible, the
    // highest number would win.
    static std::vector<int> markStates(const MonthlyPickUpPopup* popup) {
        std::vector<int> states;
        for (const GaugeNumNode* mark : popup->getDayMarks()) {
            int shown = -1;
            for (int state = 0; state < 3; ++state)
                if (mark->getBadge(static_cast<GaugeNumNode::STATE>(state))->isVisible()) shown = state;
            states.push_back(shown);
        }
        return states;
    }
    // A button without a label reads as an empty text, so the comparison fails with a message
    // where a null pointer would end the run.
    static std::string takeText(const MonthlyPickUpPopup* popup) {
        const TextButton* button = popup->getTakeButton();
        return button->label ? button->label->getString() : "";
    }
    // Queues a full reply to the next pick. With gold above zero it carries one goods reward of
    // index 1, the same index the tests read through getGoods(1); with zero gold the reward list
    // is left out of the reply altogether.
    void scriptPick(int result, int seconds, int gold) {
        transport->script(kPickUrl, {200, support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
                                         std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                                         if (gold > 0) {
                                             // FlatBuffers cannot build one table inside another,
                                             // so the goods, then its wrapper, are finished before
                                             // the reply that refers to them.
                                             const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, gold);
                                             rewards.push_back(proto::Createproto_totalResourceInfo(
                                                 fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                                         }
                                         return proto::Createproto_purchasePensionSelectItemReplyDirect(
                                             fbb, result, seconds, gold > 0 ? &rewards : nullptr);
                                     }),
                                     ""});
    }
    // A reply of the result alone.
    void scriptBareRefusal(int result) {
        transport->script(kPickUrl, {200, support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
                                         // Only the result is written, so a reader finds the
                                         // default for the seconds and no reward list; the refusal
                                         // path has to cope with that.
                                         proto::proto_purchasePensionSelectItemReplyBuilder reply(fbb);
                                         reply.add_result(result);
                                         return reply.Finish();
                                     }),
                                     ""});
    }
    // Matches the path anywhere in the URL and returns copies in sending order. The list covers
    // everything sent since the test began, so a loop of cases has to compare against an earlier
    // count.
    std::vector<platform::HttpTransfer> sentTo(const std::string& path) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent())
            if (transfer.url.find(path) != std::string::npos) found.push_back(transfer);
        return found;
    }
    // The count is a running total for the whole test, not the number of new requests: after two
    // picks, waiting for a third means passing 3.
    bool waitFor(const std::string& path, std::size_t count = 1) {
        return support::pumpMainThreadUntil([&] { return sentTo(path).size() >= count; });
    }
    // The returned table points into the transfer's own body, so the transfer has to outlive it.
    // Callers therefore keep the list from sentTo in a local variable before reading from it.
    static const proto::proto_purchasePensionSelectItem& pickOf(const platform::HttpTransfer& transfer) {
        return *flatbuffers::GetRoot<proto::proto_purchasePensionSelectItem>(transfer.body.data());
    }
    static CellUnit* heroCell(MonthlyCardsPickUpPopup* popup, int id) {
        for (CellUnit* cell : popup->getUnitCells())
            if (cell->getInfo()->getIdx() == id) return cell;
        return nullptr;
    }
    // Picks hero 10001 and waits until the popup hides or a toast shows.
    void pickHero(MonthlyCardsPickUpPopup* popup) {
        popup->onClick_UnitCell(heroCell(popup, 10001));
        popup->onClick_TakeBtn(popup->getTakeButton());
        // The wait ends as soon as the request has gone out. The reply may still be pending, so
        // callers pump again for the hide or the toast. A failed assertion here leaves only this
        // helper, not the calling test.
        ASSERT_TRUE(waitFor(kPickPath));
    }

    // Each popup made by open(), held with one extra reference until TearDown.
    std::vector<MonthlyPickUpPopup*> popups;
};

// Once today's pick is made, the position steps back to the last counted day. Counter 15 picked
// counts as 14, which is day 7 of week 1 (weeks start at 0), the same as 14 still open. Counter 8
// open starts week 1 at day 1. A counter of 0 behaves like 7: day 7 when open, day 6 when picked.
TEST_F(MonthlyPickUpTest, TheDayPositionCountsTodayUntilItsPickIsMade) {
    struct Case {
        int counter;
        bool picked;
        int day;
        int week;
    };
    for (const Case& c : {Case{8, false, 1, 1}, Case{7, true, 6, 0}, Case{7, false, 7, 0}, Case{0, false, 7, 0},
                          Case{0, true, 6, 0}, Case{14, false, 7, 1}, Case{15, true, 7, 1}}) {
        const MonthlyPickDay at = MonthlyPickDay::of(c.counter, c.picked);
        EXPECT_EQ(at.day, c.day) << c.counter << (c.picked ? " picked" : " open");
        EXPECT_EQ(at.week, c.week) << c.counter << (c.picked ? " picked" : " open");
    }
}

// Badge 2 is a day already done, 1 is today while its pick is open, and 0 is a day to come. The
// fill spans the six gaps between seven marks, so its share is (day - 1) / 6: counter 7 picked
// stands at day 6 and gives 5/6, with no mark shown as current.
TEST_F(MonthlyPickUpTest, TheGaugeMarksDoneCurrentAndComingDaysAndFillsUpToToday) {
    struct Case {
        int counter;
        bool picked;
        std::vector<int> states;
        float share;
    };
    const std::vector<Case> cases{
        {8, false, {1, 0, 0, 0, 0, 0, 0}, 0.0f},
        {7, true, {2, 2, 2, 2, 2, 2, 0}, 5.0f / 6.0f},
        {7, false, {2, 2, 2, 2, 2, 2, 1}, 1.0f},
        {0, false, {2, 2, 2, 2, 2, 2, 1}, 1.0f},
    };
    for (const Case& c : cases) {
        setCard(4004, c.counter, c.picked);
        MonthlyCardsPickUpPopup* popup = open<MonthlyCardsPickUpPopup>();
        SCOPED_TRACE(std::to_string(c.counter) + (c.picked ? " picked" : " open"));
        EXPECT_EQ(markStates(popup), c.states);
        EXPECT_FLOAT_EQ(popup->getDayGaugeFill()->getContentSize().width,
                        c.share * popup->getDayGauge()->getContentSize().width);
        popup->hidePopup();
    }
}

TEST_F(MonthlyPickUpTest, TheRibbonsComeFromTheWeeksRecordsAndAMissingOneHidesItsRibbon) {
    // Counter 8 is the first day of the second week, so the first mark reads record 8 and the
    // second would read record 9.
    setCard(4004, 8, false);
    MonthlyCardsPickUpPopup* popup = open<MonthlyCardsPickUpPopup>();
    const GaugeNumNode* first = popup->getDayMarks().at(0);
    ASSERT_NE(first->getBonusLb(), nullptr);
    EXPECT_TRUE(first->getBonusBG()->isVisible());
    EXPECT_EQ(first->getBonusLb()->getString(), "+2");
    // Day 9 has no record.
    const GaugeNumNode* second = popup->getDayMarks().at(1);
    // Either outcome counts as hidden: the ribbon was never built, or it was built and is not
    // visible.
    EXPECT_TRUE(second->getBonusBG() == nullptr || !second->getBonusBG()->isVisible());

    // A rate bonus of the hero card reads its first value; the equipment card reads the second.
    bonusOf(8)->setType(3);
    bonusOf(8)->setType2(1);
    bonusOf(8)->setValue2(4.0f);
    // The records were changed after the popup drew itself, so the labels have to be drawn again.
    // The test goes on reading the same mark, which requires the redraw to reuse the marks.
    popup->drawDays();
    EXPECT_EQ(first->getBonusLb()->getString(), "x2.0");
    setCard(4005, 8, false);
    MonthlyEquipmentPickUpPopup* equipment = open<MonthlyEquipmentPickUpPopup>();
    EXPECT_EQ(equipment->getDayMarks().at(0)->getBonusLb()->getString(), "+4");
}

// The button stays enabled with no choice made, so the check happens on the press and answers with
// an alert.
TEST_F(MonthlyPickUpTest, TakingWithNothingChosenAlertsAndSendsNothing) {
    setCard(4004, 1, false);
    MonthlyCardsPickUpPopup* popup = open<MonthlyCardsPickUpPopup>();
    EXPECT_TRUE(popup->getTakeButton()->isEnabled());
    popup->onClick_TakeBtn(popup->getTakeButton());
    EXPECT_EQ(alertText(), "Notice/Choose a hero");
    // Lets any queued work run first; without this, an empty request list could merely mean that
    // the request had not gone out yet.
    support::settleMainThread();
    EXPECT_TRUE(sentTo(kPickPath).empty());
}

TEST_F(MonthlyPickUpTest, APickIsSentAppliedRememberedAndClosesThePopup) {
    setCard(4004, 1, false);
    MonthlyCardsPickUpPopup* popup = open<MonthlyCardsPickUpPopup>();
    bool hidden = false;
    popup->setHideCallback([&] { hidden = true; });
    EXPECT_EQ(popup->getChoiceLabel()->getString(), "Pick: ");
    popup->onClick_UnitCell(heroCell(popup, 10001));
    EXPECT_EQ(popup->getChoiceLabel()->getString(), "Pick: Aria");
    EXPECT_TRUE(popup->getSelectFrame()->isVisible());
    EXPECT_EQ(popup->getSelectFrame()->getPosition(), heroCell(popup, 10001)->getPosition());

    // Read before the reply arrives, because the test checks the gain of 500 and not a fixed
    // total.
    const std::uint32_t gold = UserInfo::getInstance().getGoods(1);
    scriptPick(127, 3600, 500);
    pickHero(popup);
    const std::vector<platform::HttpTransfer> picks = sentTo(kPickPath);
    const proto::proto_purchasePensionSelectItem& asked = pickOf(picks[0]);
    EXPECT_EQ(asked.product(), 4004u);
    EXPECT_EQ(asked.choice(), 10001u);
    // The reply's effects are checked only after the popup hides, the last step of a successful
    // pick. Result 127 is the one these tests expect to be applied.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return hidden; }));
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), gold + 500);
    EXPECT_TRUE(card(4004)->getReceivedToday());
    EXPECT_EQ(card(4004)->getNextTakeTime(), 3600);
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("MonthlyCardsPickUp_UnitIdx"), 10001);
    EXPECT_EQ(toastText(), "Taken");
    // With 3600 seconds left, the reply alone is enough to update the card, so its state is not
    // requested from the server.
    EXPECT_TRUE(sentTo(kStatePath).empty());
}

TEST_F(MonthlyPickUpTest, APickWithNoTimeLeftReadsTheCardsAgainBeforeClosing) {
    setCard(4004, 1, false);
    MonthlyCardsPickUpPopup* popup = open<MonthlyCardsPickUpPopup>();
    bool hidden = false;
    popup->setHideCallback([&] { hidden = true; });
    scriptPick(127, 0, 0);
    pickHero(popup);
    ASSERT_TRUE(waitFor(kStatePath));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return hidden; }));
    // The state request has to be the last one sent, which shows that it followed the pick and was
    // not made earlier.
    EXPECT_EQ(sent().back().url.find(kStatePath) != std::string::npos, true);
}

// A refusal changes nothing locally: the popup stays up, the card's pick remains open and no hero
// is saved, so the player can try again.
TEST_F(MonthlyPickUpTest, ARefusedPickToastsItsCodeAndKeepsThePopupAndTheCard) {
    setCard(4004, 1, false);
    MonthlyCardsPickUpPopup* popup = open<MonthlyCardsPickUpPopup>();
    bool hidden = false;
    popup->setHideCallback([&] { hidden = true; });
    scriptBareRefusal(6);
    pickHero(popup);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), "error 6");
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(card(4004)->getReceivedToday());
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("MonthlyCardsPickUp_UnitIdx"), 0);
}

// Runs two popups in turn. The first makes the pick, which marks the card as taken and saves the
// hero; the second is a new instance that has only that stored state to draw from.
TEST_F(MonthlyPickUpTest, AfterAPickTheSavedHeroIsFramedAndTheButtonCountsDownButNeverReopens) {
    setCard(4004, 1, false);
    MonthlyCardsPickUpPopup* first = open<MonthlyCardsPickUpPopup>();
    bool hidden = false;
    first->setHideCallback([&] { hidden = true; });
    scriptPick(127, 3600, 0);
    pickHero(first);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return hidden; }));

    MonthlyCardsPickUpPopup* popup = open<MonthlyCardsPickUpPopup>();
    EXPECT_TRUE(popup->getSelectFrame()->isVisible());
    EXPECT_EQ(popup->getSelectFrame()->getPosition(), heroCell(popup, 10001)->getPosition());
    EXPECT_FALSE(popup->getTakeButton()->isEnabled());
    // 3600 seconds read as 01:00:00, and two seconds later the label shows 00:59:58.
    EXPECT_EQ(takeText(popup), "Next\n01:00:00");
    stepSeconds(2.0f);
    EXPECT_EQ(takeText(popup), "Next\n00:59:58");

    // Shortens the wait so the countdown can run out within the test. Stepping 3 seconds over a 2
    // second wait also checks that the remainder stops at 0. The button stays disabled because the
    // card still counts as picked today.
    card(4004)->setNextTakeTime(2);
    popup->drawUI();
    stepSeconds(3.0f);
    EXPECT_EQ(popup->getRemainSeconds(), 0);
    EXPECT_FALSE(popup->getTakeButton()->isEnabled());
    EXPECT_EQ(takeText(popup), "Next");
    // Hiding stops the countdown.
    popup->hidePopup();
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
}

// Only a card whose pick is open today opens the button; a pick made with time left counts down.
TEST_F(MonthlyPickUpTest, TheTakeButtonOpensOnlyWhileTodaysPickIsOpen) {
    struct Case {
        bool picked;
        int seconds;
        bool enabled;
        const char* text;
        std::size_t actions;
    };
    // The time left matters only once the pick is made: 90 seconds with the pick open gives a
    // plain, enabled button, while 90 seconds after a pick shows 00:01:30 and runs one action, the
    // countdown.
    for (const Case& c : {Case{false, 0, true, "Next", 0}, Case{false, 90, true, "Next", 0},
                          Case{true, 0, false, "Next", 0}, Case{true, 90, false, "Next\n00:01:30", 1}}) {
        SCOPED_TRACE(std::string(c.picked ? "picked " : "open ") + std::to_string(c.seconds));
        setCard(4004, 3, c.picked, c.seconds);
        MonthlyCardsPickUpPopup* popup = open<MonthlyCardsPickUpPopup>();
        EXPECT_EQ(popup->getTakeButton()->isEnabled(), c.enabled);
        EXPECT_EQ(takeText(popup), c.text);
        EXPECT_EQ(popup->getNumberOfRunningActions(), c.actions);
        popup->hidePopup();
    }
}

// The equipment card over group 33001's two pieces, with a bag of two places and none used.
class MonthlyEquipmentPickUpTest : public MonthlyPickUpTest {
protected:
    void SetUp() override {
        // The base setup runs first because it adds card 4005 and the day records, which the lines
        // below and the tests then adjust.
        MonthlyPickUpTest::SetUp();
        for (int index : {1010101, 1020501}) {
            loadRow("equipment", equipment_rows::piece(index, 1, 1, 1));
            loadRow("summon_probability", R"({"idx": 33001, "num": )" + std::to_string(index % 10) +
                                              R"(, "i_type": 5, "i_idx": )" + std::to_string(index) +
                                              R"(, "i_count": 1, "i_per": 0.5})");
        }
        UserInfo::getInstance().inventoryBase = 2;
        // Counter 1 with the pick open means day 1 of the first week, so bonus record 1 is the one
        // that applies.
        setCard(4005, 1, false);
    }
    static void loadRow(const char* table, const std::string& json) {
        JsonDocument row;
        row.Parse(json.c_str());
        // The table's name is printed on failure, since several tables are filled through this
        // helper.
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow(table, false, row)) << table;
    }
    // Cells without equipment are skipped, and a piece that is not in the list gives null.
    static CellItem* pieceCell(MonthlyEquipmentPickUpPopup* popup, int index) {
        for (CellItem* cell : popup->getItemCells())
            if (cell->getInfoEquip() && cell->getInfoEquip()->getIndex() == index) return cell;
        return nullptr;
    }
};

TEST_F(MonthlyEquipmentPickUpTest, TodaysExtraPiecesMustFitTheBagBeforeThePickIsSent) {
    struct Case {
        int type;
        float value;
        bool sent;
    };
    // Day 1's bonus: kind 1 adds its pieces to the one picked, kind 2 is the count itself.
    for (const Case& c : {Case{1, 2.0f, false}, Case{2, 2.0f, true}, Case{0, 5.0f, true}}) {
        SCOPED_TRACE(std::to_string(c.type));
        // Requests from earlier rounds stay in the list, so each round is measured from where it
        // began.
        const std::size_t before = sentTo(kPickPath).size();
        bonusOf(1)->setType(c.type);
        bonusOf(1)->setValue2(c.value);
        MonthlyEquipmentPickUpPopup* popup = open<MonthlyEquipmentPickUpPopup>();
        ASSERT_EQ(popup->getItemCells().size(), 2u);
        popup->onClick_TakeBtn(popup->getTakeButton());
        EXPECT_EQ(alertText(), "Notice/Choose a piece");
        PopupManager::getInstance()->hideAlertPopup();
        popup->onClick_Cell(pieceCell(popup, 1020501));
        EXPECT_EQ(popup->getChosenIdx(), 1020501);
        // A refusal is used because it leaves the card's pick open, so the next round can press
        // the button on the same card again.
        scriptBareRefusal(9);
        popup->onClick_TakeBtn(popup->getTakeButton());
        if (c.sent) {
            ASSERT_TRUE(waitFor(kPickPath, before + 1));
            const std::vector<platform::HttpTransfer> picks = sentTo(kPickPath);
            EXPECT_EQ(pickOf(picks.back()).product(), 4005u);
            EXPECT_EQ(pickOf(picks.back()).choice(), 1020501u);
            support::pumpMainThreadUntil([] { return toastText() == "error 9"; });
        } else {
            EXPECT_EQ(toastText(), "Bag full");
            // Gives a request the chance to go out before the count is compared with the one taken
            // at the start of the round.
            support::settleMainThread();
            EXPECT_EQ(sentTo(kPickPath).size(), before);
        }
        popup->hidePopup();
    }
}

TEST_F(MonthlyEquipmentPickUpTest, EachListStartsUnderTheLineBelowItsTitle) {
    // A line 8 high, centred 10 below the list title, whose bottom stands 54 below the list's top.
    resources.writePng("res/ui/unit/unit_popup_line_1.png", 200, 8);
    // The list's position is its lower edge, so the top is that plus the visible height.
    const auto listTop = [](const MonthlyPickUpPopup* popup) {
        return popup->getListView()->getPositionY() + popup->getListView()->getViewSize().height;
    };
    MonthlyCardsPickUpPopup* heroes = open<MonthlyCardsPickUpPopup>();
    // The line's lower edge, 68 below the parent's top. The label's top is then at 72 below it,
    // and the list follows from the label's own height.
    const float heroLine = heroes->getListView()->getParent()->getContentSize().height - 54.0f - 10.0f - 4.0f;
    const platform::Rect choice = heroes->getChoiceLabel()->getBoundingBox();
    EXPECT_FLOAT_EQ(choice.getMaxY(), heroLine - 4.0f) << "the choice label hangs 4 below the line";
    EXPECT_FLOAT_EQ(listTop(heroes), choice.getMinY() - 60.0f) << "the heroes start 60 below the choice label";

    MonthlyEquipmentPickUpPopup* pieces = open<MonthlyEquipmentPickUpPopup>();
    const float pieceLine = pieces->getListView()->getParent()->getContentSize().height - 54.0f - 10.0f - 4.0f;
    // With the line's lower edge 68 below the top, the pieces start 98 below it.
    EXPECT_FLOAT_EQ(listTop(pieces), pieceLine - 30.0f) << "the pieces start 30 below the line";
}

TEST_F(MonthlyEquipmentPickUpTest, TheInfoModeShowsDetailsWithoutChangingTheChoice) {
    // Saved before the popup is created, as an earlier pick would have left it.
    platform::UserDefault::getInstance().setIntegerForKey("MonthlyEquipmentPickUp_UnitIdx", 1010101);
    MonthlyEquipmentPickUpPopup* popup = open<MonthlyEquipmentPickUpPopup>();
    EXPECT_EQ(popup->getChosenIdx(), 1010101);
    // The saved piece comes back selected, and only it.
    EXPECT_TRUE(pieceCell(popup, 1010101)->getSelect());
    EXPECT_FALSE(pieceCell(popup, 1020501)->getSelect());
    // Both positions of the info button are expressed relative to the take button. If that stands
    // at 700, the info button starts at 300 and moves to 500 when info mode hides the take button.
    const float take = popup->getTakeButton()->getPositionX();
    EXPECT_FLOAT_EQ(popup->getInfoButton()->getPositionX(), take * 3.0f / 7.0f);
    popup->onClick_InfoBtn(popup->getInfoButton());
    EXPECT_TRUE(popup->getInfoMode());
    EXPECT_FALSE(popup->getTakeButton()->isVisible());
    EXPECT_FLOAT_EQ(popup->getInfoButton()->getPositionX(), take * 5.0f / 7.0f);

    popup->onClick_Cell(pieceCell(popup, 1020501));
    // In info mode a click on another piece opens its details and leaves the earlier choice in
    // place.
    EXPECT_EQ(popup->getChosenIdx(), 1010101);
    const MiniEquipPopup* details = nullptr;
    // The details popup is not returned by the click, so it is searched for among the HUD's
    // children by type; the last match is kept.
    for (platform::Node* child : GameSceneUI::getInstance()->getChildren())
        if (auto* found = dynamic_cast<MiniEquipPopup*>(child)) details = found;
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(details->getEquip()->getIndex(), 1020501);

    // A second press leaves info mode, after which the same click on the same cell chooses the
    // piece and deselects the earlier one.
    popup->onClick_InfoBtn(popup->getInfoButton());
    EXPECT_TRUE(popup->getTakeButton()->isVisible());
    popup->onClick_Cell(pieceCell(popup, 1020501));
    EXPECT_EQ(popup->getChosenIdx(), 1020501);
    EXPECT_TRUE(pieceCell(popup, 1020501)->getSelect());
    EXPECT_FALSE(pieceCell(popup, 1010101)->getSelect());
}

}  // namespace
