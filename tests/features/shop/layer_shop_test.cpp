/*
 * Drives the shop layer, its product rows and its summon banners through a gtest fixture, with the
 * game data held in shared singletons. A test first sets locks, texts, products, settings and
 * timers there, then opens the shop and asks for a row by sub-tab and product index. Server
 * answers are scripted by URL before the call that sends the request, and the main thread is then
 * pumped until the toast, or the request count and the loading popup, shows the reply was handled.
 * Checks read the widgets, the player's data and the list of sent requests. Several tests put
 * timers, settings or the language back at their end, because that state is shared.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "data/guide/guide_tables.h"
#include "data/summon/info_summon.h"
#include "data/summon/info_pickup_gacha.h"
#include "data/summon/summon_tables.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_data_chip_gacha.h"
#include "platform/skeleton/skeleton_animation.h"
#include "ui/popups/resource_popup.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/shop/shop_fixture.h"
#include "features/shop/layer_shop.h"
#include "features/shop/shop_list_model.h"
#include "features/summons/pickup_gacha_popup.h"
#include "platform/kits/attribution_kit.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "package_generated.h"
#include "reward_generated.h"
#include "shop_generated.h"
#include "state/contents_timer.h"
#include "summon_generated.h"
#include "support/finished_buffer.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "support/ui_effect_skeleton.h"
#include "support/office_tutorial_start.h"
#include "support/tutorial_next_tap.h"
#include "scene/tutorial/tutorial_layer.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

using LayerShopTest = shop_test::ShopTest;

// Open sub-tabs take the places left to right in the slot order 4, 0, 1, 2, 3 and close up: kept
// against placing each at its fixed slot times the open width, which pushes a sub-tab off the bar
// whenever fewer than all five are open (with 42 and 45 open, sub-tab 3 would sit at twice the width).
TEST_F(LayerShopTest, OpenSubTabsCloseUpFromTheAdvertTabWithoutGaps) {
    // Lock 42 + n guards sub-tab n, so locks 42 and 45 open sub-tabs 0 and 3. The third case has
    // sub-tab 4 ahead of 0, which tells the slot order apart from plain number order.
    const struct {
        std::vector<int> open;   // locks 42..46
        std::vector<int> order;  // sub-tabs from the left
    } cases[] = {
        {{42, 43, 44, 45, 46}, {4, 0, 1, 2, 3}},
        {{42, 45}, {0, 3}},
        {{42, 46}, {4, 0}},
    };
    for (const auto& c : cases) {
        // The lock list starts empty for each case and then gets all five locks, open or closed,
        // so nothing of the case before is left in it.
        GameManager::getInstance().guide().contentLockList.clear();
        for (int lock = 42; lock <= 46; ++lock)
            setLock(lock, std::find(c.open.begin(), c.open.end(), lock) != c.open.end());
        LayerShop* shop = openShop();
        ASSERT_NE(shop, nullptr);
        shop->setCurrentTab(c.order[0]);
        shop->drawTapInfo();
        const float width = shop->getContentSize().width;
        // The open sub-tabs share the full width: with two open, each is half the bar wide and
        // they stand at 0 and at half the width.
        const float step = width / static_cast<float>(c.order.size());
        for (std::size_t rank = 0; rank < c.order.size(); ++rank) {
            ZubNode::ZubSpriteButton* button = shop->getTabButton(c.order[rank]);
            EXPECT_TRUE(button->isVisible()) << c.order[rank];
            EXPECT_FLOAT_EQ(button->getPositionX(), step * static_cast<float>(rank)) << c.order[rank];
            EXPECT_FLOAT_EQ(button->getContentSize().width, step) << c.order[rank];
        }
        // The loop above looks at the open sub-tabs alone; this one goes through all of them, so a
        // closed one that stayed visible is caught too.
        for (int tab = 0; tab < LayerShop::kSubTabs; ++tab) {
            const bool listed = std::find(c.order.begin(), c.order.end(), tab) != c.order.end();
            EXPECT_EQ(shop->getTabButton(tab)->isVisible(), listed) << tab;
        }
    }
}

// Tapping sub-tab 3 starts a chain of three state reads, and a tap on a closed sub-tab must change
// nothing but the toast.
TEST_F(LayerShopTest, TheSummonSubTabReadsTheThreeSummonStatesInTurn) {
    openAll({42, 43, 44, 45, 46});
    LayerShop* shop = openShop();
    shop->setCurrentTab(0);
    shop->drawTapInfo();
    // Drawing sub-tab 0 sends nothing. The exact comparison of the URL list further down rests on
    // this, since it holds whatever was sent since the test began.
    ASSERT_TRUE(sent().empty());
    shop->onClick_Tap(shop->getTabButton(3));
    EXPECT_EQ(shop->getCurrentTab(), 3);
    // The request count reaches 3 while the last reply may still be on its way, so the wait also
    // asks for the loading popup to be gone.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sent().size() >= 3 && !PopupManager::getInstance()->isLoadingPopup(); }));
    // Comparing the whole list checks the order of the reads as well, and that no further request
    // slipped in between.
    EXPECT_EQ(urls(), (std::vector<std::string>{"http://game.test/v0/user/item/readSelectSummonHeroInfo/123",
                                                "http://game.test/v0/user/pet/readSummonMonsterInfo/123",
                                                "http://game.test/v0/user/item/readSummonUserEquipmentDataChip/123"}));

    // A closed sub-tab answers with its lock's toast and stays where it is.
    GameManager::getInstance().guide().contentLockList.clear();
    // Lock 45 leaves sub-tab 3, the current one, open. The tapped sub-tab 1 belongs to lock 43,
    // whose message the toast must carry.
    openAll({45});
    shop->onClick_Tap(shop->getTabButton(1));
    EXPECT_EQ(shop->getCurrentTab(), 3);
    EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(43)));
}

// The shop step's touch opens the shop through its menu button and then its summon sub-tab.
TEST_F(LayerShopTest, TheShopTutorialStepOpensTheShopOnItsSummonSubTab) {
    openAll({42, 43, 44, 45, 46});
    LayerShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // Starting on sub-tab 0 makes the 3 expected below a result of the tutorial step and not of
    // where the shop happened to stand.
    shop->setCurrentTab(0);
    GameManager::getInstance().guide().tutorialList.clear();
    support::addTutorialStep(50, 4, "Action_Shopmenu_Select");
    // This second step gives the tutorial somewhere to go after the tap, so that getStep can read
    // 2 while the tutorial is still running.
    support::addTutorialStep(50, 2, "line");
    TutorialLayer& layer = *GameSceneUI::getInstance()->getTutorialLayer();
    layer.startTutorial(50);
    support::tapTutorialNext(layer);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(shop->getCurrentTab(), 3);
    EXPECT_EQ(layer.getStep(), 2);
    // The tutorial layer and the step list belong to shared objects, so the test closes the one
    // and empties the other before it ends.
    layer.closeTutorial();
    GameManager::getInstance().guide().tutorialList.clear();
}

// A bubble's text is put together from three sources: the type set on the gacha record, the
// discount in the summon state reply, and the time left of a matching event. Each case changes the
// first two and enters the summon sub-tab anew.
TEST_F(LayerShopTest, TheSummonBannersBubblesTellTheirSaleAndCountDownItsEvent) {
    openAll({42, 43, 44, 45, 46});
    addTexts({{"common_2481", "%s / %s"}, {"common_1686", "discount"}, {"common_1730", "free"}, {"common_1729", "new"}});
    for (int idx : {3001, 3002, 3003}) addProduct(idx, 1, 10.0f);
    auto* pickup = new InfoPickupGacha();
    // The list adopts the raw pointer and the test never deletes it. The pointer is kept because
    // the cases below change the record's type in place.
    GameManager::getInstance().summons().pickupGachaList.adopt(pickup);
    auto* companion = new InfoZuvuvorGacha();
    GameManager::getInstance().summons().zuvuvorGachaList.adopt(companion);
    auto* chip = new InfoDataChipGacha();
    GameManager::getInstance().equipment().dataChipGachaList.adopt(chip);
    UserInfo& user = UserInfo::getInstance();
    // The pick-up's fourth event and the companion's third run; no data-chip event does.
    user.addEvent(1, 104, false, 3661);
    // 90000 seconds are 25 hours, so this countdown runs past a full day, while the 3661 above are
    // one hour, one minute and one second.
    user.addEvent(2, 203, false, 90000);
    LayerShop* shop = openShop();
    // Scripts the three replies that entering sub-tab 3 will ask for. It has to run before the
    // tap, and again for each case, since the pick-up's discount differs.
    const auto answerReads = [this](int pickupDiscount) {
        const struct {
            const char* url;
            int discount;
        } reads[] = {{"http://game.test/v0/user/item/readSelectSummonHeroInfo/123", pickupDiscount},
                     {"http://game.test/v0/user/pet/readSummonMonsterInfo/123", 0},
                     {"http://game.test/v0/user/item/readSummonUserEquipmentDataChip/123", 0}};
        for (const auto& read : reads) {
            // The lambda may hold the loop variable by reference because finishedBuffer hands back
            // the finished bytes straight away, before the loop moves on.
            transport->script(read.url, {200, support::finishedBuffer([&read](flatbuffers::FlatBufferBuilder& fbb) {
                                             return proto::Createproto_summonInfoReply(fbb, 0, 0, read.discount);
                                         }),
                                         ""});
        }
    };
    // The expected times come from the same converter with type 5, so the test pins which form is
    // used and which seconds go in, not the wording of the form.
    const auto countdown = [](int seconds) { return ZubUtils::convertNumberToTime(seconds, ZubUtils::ConvertTimeType(5)); };
    // Type 1 tells a discount but needs one in the reply, type 2 a free summon, type 3 a new one.
    // The second case has type 1 with discount 0 and the types 4 and 0, so all three bubbles hide.
    // The chip has no event and so counts down from 0 seconds.
    const struct {
        const char* what;
        int pickupType;
        int pickupDiscount;
        int companionType;
        int chipType;
        std::string bubbles[LayerShop::kBanners];  // empty: hidden
    } cases[] = {
        {"a discount, a free summon and a new one", 1, 1, 2, 3,
         {"discount / " + countdown(3661), "free / " + countdown(90000), "new / " + countdown(0)}},
        {"no discount, nor a known type", 1, 0, 4, 0, {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pickup->setType(c.pickupType);
        companion->setType(c.companionType);
        chip->setType(c.chipType);
        answerReads(c.pickupDiscount);
        // Going back to sub-tab 0 first makes the tap below a real change of sub-tab, which is
        // what starts the reads.
        shop->setCurrentTab(0);
        shop->drawTapInfo();
        // The list of sent requests grows over the cases, so the wait counts from here: the second
        // case needs three more than the first one left.
        const std::size_t before = sent().size();
        shop->onClick_Tap(shop->getTabButton(3));
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return sent().size() >= before + 3 && !PopupManager::getInstance()->isLoadingPopup(); }));
        // Lets work still queued on the main thread finish before the bubbles are read.
        support::settleMainThread();
        for (int banner = 0; banner < LayerShop::kBanners; ++banner) {
            ZubNode::ZubSpriteButton* bubble = shop->getBannerBubble(banner);
            ASSERT_NE(bubble, nullptr) << banner;
            // Visibility is checked for the hidden bubbles too, but the label only for a shown
            // one, as a hidden bubble's text is left open.
            EXPECT_EQ(bubble->isVisible(), !c.bubbles[banner].empty()) << banner;
            if (!c.bubbles[banner].empty())
                EXPECT_EQ(shop->getBannerBubbleLabel(banner)->getString(), c.bubbles[banner]) << banner;
        }
    }
}

// The second read of the chain gets a bad reply. The chain must stop there, the loading popup must
// come down, and the next tap must start the reads again from the first.
TEST_F(LayerShopTest, ARefusedOrDroppedSummonStateLowersTheCoverAndTheTabReadsAgain) {
    openAll({42, 43, 44, 45, 46});
    LayerShop* shop = openShop();
    // A finished buffer whose root table has no field set: well formed as a FlatBuffer, yet with
    // nothing in it. The unanswered replies are derived from it.
    const std::string state = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable()));
    });
    for (const support::UnansweredReply& c : support::unansweredReplies(state)) {
        // Each pass enters the sub-tab afresh, so from the second pass on the rising request count
        // also proves that a failed read does not block the next try.
        shop->setCurrentTab(0);
        shop->drawTapInfo();
        const std::size_t before = sent().size();
        transport->script("http://game.test/v0/user/pet/readSummonMonsterInfo/123", {c.reply.status, c.reply.body, ""});
        shop->onClick_Tap(shop->getTabButton(3));
        // Two requests are expected and not three: the first read and the failing second one.
        EXPECT_TRUE(support::pumpMainThreadUntil(
            [&] { return sent().size() >= before + 2 && !PopupManager::getInstance()->isLoadingPopup(); }))
            << c.outcome;
        support::settleMainThread();
        // The wait above would also pass on more than two requests. After settling, the exact
        // count shows that the third read was never sent.
        EXPECT_EQ(sent().size(), before + 2) << c.outcome;
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
    }
}

// One row follows its purchase limit and another the half-price event. Both are checked on the
// widgets, the second also on the cost in gems that a purchase would take.
TEST_F(LayerShopTest, SaleLimitAndHalfPriceShowOnTheRow) {
    openAll({42, 43, 44, 45, 46});
    InfoShop* limited = addProduct(2, 1, 120.0f, 3);
    InfoShop* half = addProduct(3001, 1, 99.0f);
    UserInfo::getInstance().addEvent(1, 5, false, 3600);
    LayerShop* shop = openShop();
    ShopListModel* row = rowOf(shop, 0, 2);
    ASSERT_NE(row, nullptr);

    // The number left is the limit of 3 less the number bought: 1 bought shows "2", 0 shows "3",
    // and 3 sells the product out. The sold-out case comes first, so the later ones also prove
    // that the row gets its button and tag back.
    const struct {
        int bought;
        bool enabled;
        bool tag;
        std::string count;
    } cases[] = {{3, false, false, ""}, {1, true, true, "2"}, {0, true, true, "3"}};
    for (const auto& c : cases) {
        limited->setBuyCount(c.bought);
        // setBuyCount changes just the product's data, so the row has to be redrawn before its
        // widgets tell the new state.
        row->drawInfo();
        EXPECT_EQ(row->getMainButton()->isEnabled(), c.enabled) << c.bought;
        EXPECT_EQ(row->getSaleTag()->isVisible(), c.tag) << c.bought;
        if (c.tag) {
            EXPECT_EQ(row->getSaleCount()->getString(), c.count) << c.bought;
            EXPECT_EQ(row->getSaleText()->getString(), Language::Lang("common_411"));
        } else {
            EXPECT_EQ(row->getMainButton()->getButtonType(), GameButton::TYPE_TEXT);
            EXPECT_EQ(buttonText(row->getMainButton()), Language::Lang("common_632"));
        }
    }

    ShopListModel* halfRow = rowOf(shop, 3, 3001);
    ASSERT_NE(halfRow, nullptr);
    // Half of 99 is shown as 49.5, while the cost taken is the whole number below it, 49.
    EXPECT_EQ(buttonText(halfRow->getMainButton()), "49.5");
    EXPECT_TRUE(halfRow->getEventTag()->isVisible());
    EXPECT_EQ(halfRow->rubyCost(), 49);
    (void)half;
}

// Descriptions are formats filled from other records: item effects, settings and the account's
// offline gold. The test sets those records up first, then compares the finished texts of four
// kinds of row.
TEST_F(LayerShopTest, ItemAndAdvertProductsRetellTheirRowAndTheInfoButtonShowsTheReward) {
    openAll({42, 43, 44, 45, 46});
    addTexts({{"desc_4", "boost %.0f"},
              {"desc_5", "box"},
              {"desc_5000", "%d min %.0f"},
              {"desc_5002", "gold %d"},
              {"common_1482", "bonus %d"}});
    resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
    addItem(901, 0, 2);
    addItem(30102, 0, 4);
    addItem(902, 0, 2);
    UserInfo& user = UserInfo::getInstance();
    // Effects are stored as fractions and shown as percentages: 0.3 becomes the "boost 30" of
    // product 4, and 0.5 the 50 in the buff advert's text.
    user.getItem(901)->setValue(0.3f);
    user.getItem(902)->setValue(0.5f);
    auto* summon = new InfoSummon();
    // The summon record shares its index 30102 with the reward item of product 5, which ties the
    // box row to it. Its fifth value 2 times its count 10 gives the "bonus 20" below.
    summon->setIdx(30102);
    summon->setCount(10);
    summon->setValue(5, 2);
    GameManager::getInstance().summons().summonList.adopt(summon);
    auto* account = new InfoAccountData();
    account->setLevel(1);
    // 4.5 gold a minute over the 10 minutes set below makes the 45 that the gold advert row shows
    // as its amount and in its text.
    account->setOfflineGoldMin(4.5f);
    GameManager::getInstance().growth().accountList.adopt(account);
    // This setting is in seconds: 1800 are the 30 minutes in the buff advert's text.
    GameManager::SetSettingValue(E_SETTING::ADS_POWER_NORMAL_COUNT, 1800.0f);
    GameManager::SetSettingValue(E_SETTING::ADS_GOLD_NORMAL_VALUE, 10.0f);
    // Both products carry their reward in slot 1 with type 3 and count 3 and differ in the item
    // alone. The popup opened by the information button must show these same three values.
    for (const auto& [idx, item] : {std::pair{4, 901}, std::pair{5, 30102}}) {
        InfoShop* product = addProduct(idx, 1, 10.0f);
        product->setRewardType(1, 3);
        product->setRewardIdx(1, item);
        product->setRewardCount(1, 3);
    }
    InfoShop* buff = addProduct(5000, 2, 0.0f);
    buff->setRewardType(1, 3);
    buff->setRewardIdx(1, 902);
    // With no cool time on timer 11 the buff advert is ready, so its row is first drawn with the
    // advert icon.
    user.setTimer(11, 0, 0, 0);
    LayerShop* shop = openShop();

    ShopListModel* effectRow = rowOf(shop, 0, 4);
    ASSERT_NE(effectRow, nullptr);
    EXPECT_EQ(effectRow->getDescLabel()->getString(), "boost 30");
    EXPECT_FALSE(effectRow->getInfoButton()->isVisible());

    // A summon box: its information, its glow and the bonus of its fifth value times its count.
    ShopListModel* boxRow = rowOf(shop, 0, 5);
    ASSERT_NE(boxRow, nullptr);
    EXPECT_TRUE(boxRow->getInfoButton()->isVisible());
    ASSERT_TRUE(boxRow->getEffectAbove() && boxRow->getEffectBelow());
    EXPECT_TRUE(boxRow->getEffectAbove()->isVisible());
    EXPECT_TRUE(boxRow->getEffectBelow()->isVisible());
    EXPECT_TRUE(boxRow->getBonusBubble()->isVisible());
    EXPECT_EQ(boxRow->getBonusLabel()->getString(), "bonus 20");
    ZubNode::ZubSpriteButton* info = boxRow->getInfoButton();
    boxRow->onClick_Info(info);
    ResourcePopup* resource = ResourcePopup::shared();
    ASSERT_NE(resource, nullptr);
    EXPECT_TRUE(resource->isVisible());
    EXPECT_EQ(resource->getReward().type, 3);
    EXPECT_EQ(resource->getReward().index, 30102);
    EXPECT_EQ(resource->getReward().count, 3);
    resource->hidePopup();

    // The buff advert: minutes of its setting and its item's effect; no amount.
    ShopListModel* buffRow = rowOf(shop, 4, 5000);
    ASSERT_NE(buffRow, nullptr);
    EXPECT_EQ(buffRow->getDescLabel()->getString(), "30 min 50");
    EXPECT_EQ(buffRow->getAmountLabel()->getString(), "");
    EXPECT_TRUE(buffRow->getMainButton()->icon->isVisible());
    // While its cool time runs the wait shows alone, without the advert icon.
    user.setTimer(11, 30, 0, 0);
    buffRow->drawBtn();
    EXPECT_FALSE(buffRow->getMainButton()->isEnabled());
    EXPECT_FALSE(buffRow->getMainButton()->icon->isVisible());
    EXPECT_FALSE(buffRow->getSecondButton()->isVisible());

    // The gold advert product: the setting's minutes of offline gold.
    InfoShop* goldAdvert = addProduct(5002, 2, 0.0f);
    // Product 5002 is added after the shop was opened, so its row is made by hand and not looked
    // up in the shop.
    ShopListModel* goldRow = ShopListModel::create();
    // This row is in no scene tree, so the reference held here keeps it alive until the test ends.
    platform::RefPtr<ShopListModel> held(goldRow);
    goldRow->setInfo(goldAdvert);
    EXPECT_EQ(goldRow->getAmountLabel()->getString(), "45");
    EXPECT_EQ(goldRow->getDescLabel()->getString(), "gold 45");
    // Timer 11 was left on a 30 second wait and both settings are shared, so they go back to 0.
    user.setTimer(11, 0, 0, 0);
    GameManager::SetSettingValue(E_SETTING::ADS_POWER_NORMAL_COUNT, 0.0f);
    GameManager::SetSettingValue(E_SETTING::ADS_GOLD_NORMAL_VALUE, 0.0f);
}

// The days left decide the look of a pass row: from 1 day on, the description gets a second line
// and the bubble says it is running; with 0 days both are absent.
TEST_F(LayerShopTest, ThePassProductsTellTheirDaysLeftOnAPlainButtonWithoutTheirAmount) {
    openAll({46});
    addTexts({{"common_3105", "%d days"},
              {"common_3106", "running"},
              {"desc_4001", "pass 4001"},
              {"desc_4003", "pass 4003"},
              {"desc_4020", "pass 4020"}});
    // Product 4003 has price type 2, the type the advert products here are given, so it shows that
    // a pass row gets no advert icon even then.
    const struct {
        int idx;
        int priceType;
        int days;
    } cases[] = {{4001, 0, 0}, {4003, 2, 3}, {4020, 0, 2}};
    for (const auto& c : cases) addProduct(c.idx, c.priceType, 0.0f)->setDay(c.days);
    LayerShop* shop = openShop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        ShopListModel* row = rowOf(shop, 4, c.idx);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->getAmountLabel()->isVisible());
        GameButton* button = row->getMainButton();
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(button->icon->isVisible());
        EXPECT_EQ(buttonText(button), row->getInfo()->getPriceText());
        const std::string desc = "pass " + std::to_string(c.idx);
        // For 4003 with 3 days the whole text is "pass 4003", a line break and "3 days"; 4001 with
        // 0 days keeps "pass 4001" alone.
        EXPECT_EQ(row->getDescLabel()->getString(), c.days >= 1 ? desc + "\n" + std::to_string(c.days) + " days" : desc);
        EXPECT_EQ(row->getBonusBubble()->isVisible(), c.days >= 1);
        if (c.days >= 1) EXPECT_EQ(row->getBonusLabel()->getString(), "running");
        EXPECT_FALSE(row->getEventTag()->isVisible());
    }
}

// Showing the tab leaves a sub-tab whose lock closed for the first open one of 0 to 4; with none
// open it stays where it was and still shows its list.
TEST_F(LayerShopTest, ShowingTheTabMovesOffAClosedSubTabToTheFirstOpenOne) {
    // First means the lowest sub-tab number, neither the order of the locks in the list nor the
    // place on the bar: with 46 and 45 open the answer is 3, although sub-tab 4 stands further
    // left.
    const struct {
        std::vector<int> open;
        int shown;
    } cases[] = {{{44, 43}, 1}, {{46, 45}, 3}, {{}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        GameManager::getInstance().guide().contentLockList.clear();
        for (int lock = 42; lock <= 46; ++lock)
            setLock(lock, std::find(c.open.begin(), c.open.end(), lock) != c.open.end());
        LayerShop* shop = openShop();
        ASSERT_NE(shop, nullptr);
        // With nothing open the start is 4, so that staying put can be told from falling back to
        // 0. In the other cases sub-tab 0 is closed and has to be left.
        shop->setCurrentTab(c.open.empty() ? 4 : 0);
        shop->showMenuLayer();
        EXPECT_EQ(shop->getCurrentTab(), c.shown);
        EXPECT_TRUE(shop->getTabScrollView(c.shown)->isVisible());
    }
}

// The pick-up banner opens the pick-up summon on the HUD's popup list.
TEST_F(LayerShopTest, ThePickUpBannerOpensThePickUpSummon) {
    openAll({42, 43, 44, 45, 46});
    addProduct(3001, 1, 10.0f);
    LayerShop* shop = openShop();
    ZubNode::ZubSpriteButton* banner = shop->getUnitBoxBtn();
    ASSERT_NE(banner, nullptr);
    // The popup must be absent beforehand, or finding it after the click would prove nothing.
    ASSERT_EQ(GameSceneUI::getInstance()->getPopup(PickupGachaPopup::kName), nullptr);
    banner->runClickListener();
    support::settleMainThread();
    // The cast checks that the popup listed under this name really is the pick-up summon.
    EXPECT_NE(dynamic_cast<PickupGachaPopup*>(GameSceneUI::getInstance()->getPopup(PickupGachaPopup::kName)), nullptr);
}

// The bottom bar shows only on sub-tab 0, its note centred on it.
TEST_F(LayerShopTest, TheBottomBarAndItsCentredNoteShowOnTheFirstSubTabOnly) {
    openAll({42, 43, 44, 45, 46});
    LayerShop* shop = openShop();
    platform::Scale9Sprite* bar = shop->getBottomBar();
    ASSERT_NE(bar, nullptr);
    ZubNode::ZubLabel* note = nullptr;
    // The note is found by its type among the bar's children; with several labels there the last
    // one would be taken.
    for (platform::Node* child : bar->getChildren()) {
        if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(child)) note = label;
    }
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getString(), Language::Lang("common_1095"));
    EXPECT_EQ(note->getHorizontalAlignment(), platform::TextHAlignment::CENTER);
    // The distance between two lines is the line height plus the extra spacing, so the sum is
    // pinned and not either part.
    EXPECT_FLOAT_EQ(note->getLineHeight() + note->getLineSpacing(), 28.0f) << "its lines stand 28 apart";
    for (int tab : {0, 2}) {
        shop->selectTab(tab);
        EXPECT_EQ(bar->isVisible(), tab == 0) << tab;
    }
}

// Icons and banners are small pictures drawn at twice their size: sampled nearest, clamped.
TEST_F(LayerShopTest, RowIconsAndSummonBannersDrawSharpAtTwiceTheirSize) {
    openAll({42, 43, 44, 45, 46});
    addProduct(2, 1, 10.0f);
    addProduct(3001, 1, 10.0f);
    // The pictures are written before the shop opens, so that the row and the banner find them
    // when they are first drawn.
    resources.writePng("res/icon/shop/shop_2.png", 20, 20);
    resources.writePng("res/ui/shop/pickme_box_banner.png", 40, 20);
    LayerShop* shop = openShop();
    const platform::Texture2D::TexParams sharp{platform::Texture2D::Filter::NEAREST,
                                               platform::Texture2D::Filter::NEAREST,
                                               platform::Texture2D::Wrap::CLAMP_TO_EDGE,
                                               platform::Texture2D::Wrap::CLAMP_TO_EDGE};
    ShopListModel* row = rowOf(shop, 0, 2);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getIcon()->getTexture(), nullptr);
    EXPECT_EQ(row->getIcon()->getFileName(), "res/icon/shop/shop_2.png");
    EXPECT_EQ(row->getIcon()->getTexture()->getTexParameters(), sharp);
    ZubNode::ZubSpriteButton* banner = shop->getUnitBoxBtn();
    ASSERT_TRUE(banner != nullptr && banner->sprite != nullptr && banner->sprite->getTexture() != nullptr);
    EXPECT_EQ(banner->sprite->getTexture()->getTexParameters(), sharp);
}

// Two buttons get a text much too wide for them: the main button of a sold-out row and the second
// button of a ready advert row.
TEST_F(LayerShopTest, LongButtonTextsShrinkToFitTheirButtons) {
    openAll({42, 43, 44, 45, 46});
    const std::string longText = "a text far longer than any button of the row could hold";
    addTexts({{"common_632", longText.c_str()}, {"common_699", longText.c_str()}});
    // A limit of 1 with 1 bought sells the product out, which puts the long common_632 text on its
    // main button.
    addProduct(2, 1, 10.0f, 1)->setBuyCount(1);
    addProduct(5020, 2, 0.0f);
    // The advert has to be ready, as its second button is hidden while a wait runs.
    UserInfo::getInstance().setTimer(25, 0, 0, 0);
    LayerShop* shop = openShop();
    ShopListModel* soldOut = rowOf(shop, 0, 2);
    ShopListModel* advert = rowOf(shop, 4, 5020);
    ASSERT_TRUE(soldOut && advert);
    const struct {
        const char* what;
        GameButton* button;
        float widest;
    } cases[] = {{"sold out", soldOut->getMainButton(), 140.0f}, {"second", advert->getSecondButton(), 139.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.button->label, nullptr);
        // The string must still be whole: the text is made to fit by its size and not by cutting
        // it. The width check then allows half a unit for rounding.
        EXPECT_EQ(c.button->label->getString(), longText);
        EXPECT_LE(c.button->label->getContentSize().width, c.widest + 0.5f);
    }
}

// Each second the advert buttons follow their timers: a wait shows alone on one full-size button,
// a ready advert gets back its icon beside "X5" over the second button; the gold advert row shows
// the wait until its day's adverts reset once they are used up.
TEST_F(LayerShopTest, AdvertButtonsFollowTheirTimersEachSecond) {
    openAll({42, 43, 44, 45, 46});
    addTexts({{"common_2484", "wait %s"}});
    addProduct(5020, 2, 0.0f);
    addProduct(1001, 2, 0.0f);
    GameManager::SetSettingValue(E_SETTING::AD_FREE_GOLD, 3.0f);
    UserInfo& user = UserInfo::getInstance();
    user.setTimer(25, 0, 0, 0);
    user.setTimer(26, 0, 0, 0);
    LayerShop* shop = openShop();
    ShopListModel* advert = rowOf(shop, 4, 5020);
    ShopListModel* gold = rowOf(shop, 1, 1001);
    ASSERT_TRUE(advert && gold);
    GameButton* main = advert->getMainButton();

    // The cases go from waiting to ready and back to waiting, so both changes of look are seen on
    // the same row.
    const struct {
        int coolTime;
        bool ready;
    } advertCases[] = {{30, false}, {0, true}, {45, false}};
    for (const auto& c : advertCases) {
        SCOPED_TRACE(c.coolTime);
        user.setTimer(25, c.coolTime, 0, 0);
        // The test calls no draw method here: the look has to change through the refresh that
        // comes with the passing second.
        stepSeconds(1.0f);
        EXPECT_EQ(main->isEnabled(), c.ready);
        EXPECT_EQ(advert->getSecondButton()->isVisible(), c.ready);
        EXPECT_EQ(main->icon->isVisible(), c.ready);
        // 67.2 is 0.6 of the full height of 112. A ready button's position is also 33.6 lower,
        // half its own height, which leaves kHeight - 141.6.
        const float height = c.ready ? 67.2f : 112.0f;
        EXPECT_EQ(main->getContentSize(), platform::Size(154.0f, height));
        ASSERT_NE(main->scale9Sprite, nullptr);
        // The background sprite has a size of its own, so it is checked apart from the button;
        // otherwise it could keep the old height unnoticed.
        EXPECT_EQ(main->scale9Sprite->getContentSize(), platform::Size(154.0f, height));
        EXPECT_FLOAT_EQ(main->getPositionY(), ShopListModel::kHeight - 108.0f - (c.ready ? height / 2.0f : 0.0f));
        if (c.ready) {
            EXPECT_EQ(buttonText(main), "X5");
            EXPECT_EQ(main->label->getPosition(), platform::Vec2(0.7f * 154.0f, 0.6f * height));
        } else {
            EXPECT_EQ(buttonText(main), "wait " + advert->getInfo()->getPriceText());
            // The exact middle of the full 154 by 112 button, as no icon shares it with the wait
            // text.
            EXPECT_EQ(main->label->getPosition(), platform::Vec2(77.0f, 56.0f));
        }
    }

    // The setting allows 3 gold adverts a day: 3 used leaves none and shows the wait, 2 used
    // leaves one and brings the icon back.
    const struct {
        int used;
        bool ready;
    } goldCases[] = {{3, false}, {2, true}};
    for (const auto& c : goldCases) {
        SCOPED_TRACE(c.used);
        user.setTimer(26, 0, 3600, c.used);
        stepSeconds(1.0f);
        EXPECT_EQ(gold->getMainButton()->isEnabled(), c.ready);
        EXPECT_EQ(gold->getMainButton()->icon->isVisible(), c.ready);
        // The wait counts down with the player's timers.
        const int reset = user.getTimer(26)->getTotalTime();
        ASSERT_GE(reset, 3598);
        if (!c.ready) EXPECT_EQ(buttonText(gold->getMainButton()), ZubUtils::convertNumberToTime(reset, ZubUtils::FORM_HH_MM_SS));
    }
    user.setTimer(25, 0, 0, 0);
}

// The advert pass (product 4003 with days left) gives an advert row one full-size button with the
// pass icon and no second button; a pass bought while the sub-tab is shown takes that look at the
// sub-tab's next redraw, and the per-second refresh leaves either look as it is.
TEST_F(LayerShopTest, AnAdvertRowTakesThePassLookOnceThePassHasDays) {
    openAll({42, 43, 44, 45, 46});
    addTexts({{"common_699", "free"}});
    for (const char* image : {"res/ui/common/common_ad_icon.png", "res/ui/common/common_ad_icon_1.png"})
        resources.writePng(image, 40, 40);
    addProduct(5020, 2, 0.0f);
    UserInfo::getInstance().setTimer(25, 0, 0, 0);
    // An ASSERT inside this lambda leaves the lambda alone, so a missing icon fails the test but
    // the loop over the days goes on.
    const auto expectLook = [](ShopListModel* row, bool pass) {
        GameButton* main = row->getMainButton();
        EXPECT_EQ(main->getButtonType(), pass ? GameButton::TYPE_ADS_FREE : GameButton::TYPE_ADS_WIDE);
        const platform::Sprite* icon = main->icon;
        ASSERT_TRUE(icon != nullptr && icon->getTexture() != nullptr);
        const std::string shown = icon->getTexture()->getPath();
        // The texture's path has a root folder in front, so just its end is compared. Both
        // pictures are of the same size, which leaves the path to tell them apart.
        EXPECT_TRUE(shown.ends_with(pass ? "/res/ui/common/common_ad_icon_1.png" : "/res/ui/common/common_ad_icon.png"))
            << shown;
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(row->getSecondButton()->isVisible(), !pass);
        if (!pass) EXPECT_EQ(buttonText(row->getSecondButton()), "free");
        const float height = pass ? 112.0f : 67.2f;
        EXPECT_EQ(main->getContentSize(), platform::Size(154.0f, height));
        EXPECT_FLOAT_EQ(main->getPositionY(), ShopListModel::kHeight - 108.0f - (pass ? 0.0f : height / 2.0f));
        // With the pass the label stands at 0.3 of the height, 33.6, which leaves room for the
        // icon.
        if (pass) EXPECT_EQ(main->label->getPosition(), platform::Vec2(77.0f, 0.3f * 112.0f));
    };

    // -1: no pass record at all. The days then rise on the shown sub-tab, as a bought pass does, and
    // run out.
    InfoShop* pass = nullptr;
    LayerShop* shop = openShop();
    shop->selectTab(4);
    for (const int days : {-1, 0, 1, 30, 0}) {
        SCOPED_TRACE(days);
        // The pass product is added once, on the first pass of the loop with days of 0 or more;
        // later passes just change its days. So "no product" and "product with 0 days" are both
        // covered, and both must give the plain advert look.
        if (days >= 0 && pass == nullptr) pass = addProduct(4003, 0, 0.0f);
        if (pass != nullptr) pass->setDay(days);
        // Changing the days does not touch the rows. The new look comes with this redraw, and the
        // second that follows must not undo it.
        shop->drawList();
        ShopListModel* row = rowOf(shop, 4, 5020);
        ASSERT_NE(row, nullptr);
        expectLook(row, days >= 1);
        stepSeconds(1.0f);
        expectLook(row, days >= 1);
    }
    UserInfo::getInstance().setTimer(25, 0, 0, 0);
}

// Products bought with items: a purchase that would carry a held amount past 32 bits is refused
// before any request; one that fits is sent, and its sale redraws the sub-tab with the new count.
TEST_F(LayerShopTest, AnItemPurchaseThatWouldOverflowIsRefusedAndASaleRedrawsTheSubTab) {
    openAll({42, 43, 44, 45, 46});
    addTexts({{"common_44", "full %s"}});
    InfoShop* product = addProduct(2005, 3, 40.0f, 3);
    UserInfo& user = UserInfo::getInstance();
    LayerShop* shop = openShop();
    shop->selectTab(2);
    ShopListModel* row = rowOf(shop, 2, 2005);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getSaleCount()->getString(), "3");
    // Counts purchases by a part of their URL, so that other requests sent by the shop do not
    // disturb the figure.
    const auto purchases = [this] {
        std::size_t found = 0;
        for (const std::string& url : urls()) found += url.find("purchaseShopItem") != std::string::npos ? 1 : 0;
        return found;
    };

    // The two held amounts lie on either side of the limit for a gain of 500: 4294967295 - 499 +
    // 500 is one too many for 32 bits, while 4294967295 - 500 + 500 is exactly the largest value
    // and still fits.
    user.setGoods(1, 4294967295u - 499u);
    row->sendShopItemBuy(1);
    // A refused purchase has no reply to wait for. Settling gives a request sent by mistake the
    // time to show up before the count is checked.
    support::settleMainThread();
    EXPECT_EQ(toastText(), "full " + GameManager::GetGoodsName(static_cast<E_GOODS>(1)));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(purchases(), 0u);

    // The wait below ends on the first toast text it sees, so the refusal's toast has to go first
    // or the wait would be over at once.
    PopupManager::getInstance()->hideToastPopup();
    user.setGoods(1, 4294967295u - 500u);
    transport->script("http://game.test/v0/user/item/purchaseShopItem",
                      {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                           // The reply tells how many of product 2005 have been bought. That 1
                           // becomes the product's buy count and, with a limit of 3, the "2" left
                           // on the row.
                           const std::vector<proto::proto_shopBoughtCount> counts{{2005, 1}};
                           return proto::Createproto_purchaseShopItemReplyDirect(fbb, 127, 0, &counts);
                       }),
                       ""});
    row->sendShopItemBuy(1);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(purchases(), 1u);
    EXPECT_EQ(toastText(), Language::Lang("common_1989"));
    EXPECT_EQ(product->getBuyCount(), 1);
    EXPECT_EQ(row->getSaleCount()->getString(), "2");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// Covers the path of a gem purchase: the check of the held gems, the request's method and body,
// and what a sold and a refused reply do to gems, gold, toast and the top bar.
TEST_F(LayerShopTest, TheGemPurchaseIsSentOnlyWithEnoughGemsAndItsReplyIsApplied) {
    openAll({42, 43, 44, 45, 46});
    addProduct(3001, 1, 99.0f);
    UserInfo& user = UserInfo::getInstance();
    user.addEvent(1, 5, false, 3600);
    LayerShop* shop = openShop();
    ShopListModel* row = rowOf(shop, 3, 3001);
    ASSERT_NE(row, nullptr);

    // The event halves the price of 99 to a cost of 49 gems, so 48 is one short and 49 just
    // enough.
    user.setGoods(2, 48);
    row->yesCB();
    EXPECT_EQ(alertText(), Language::Lang("common_1017") + "/" + Language::Lang("common_611"));
    PopupManager::getInstance()->hideAlertPopup();
    // Settling first means that a request sent late would already be in the list the loop goes
    // through.
    support::settleMainThread();
    for (const std::string& url : urls()) EXPECT_EQ(url.find("purchaseRubyItem"), std::string::npos) << url;

    // Result 127 is the sale: 49 - 49 leaves 0 gems. Result 2 must leave the 49 alone. Gold is not
    // reset between the cases, so the 500 of the second one is what the first left behind, and
    // their order matters.
    const struct {
        int result;
        std::string toast;
        std::uint32_t gemsAfter;
        std::uint32_t goldAfter;
    } cases[] = {
        {127, Language::Lang("common_1989"), 0, 500},
        {2, "error 2", 49, 500},
    };
    for (const auto& c : cases) {
        user.setGoods(2, 49);
        PopupManager::getInstance()->hideToastPopup();
        transport->script("http://game.test/v0/user/item/purchaseRubyItem",
                          {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                               std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                               // The inner tables are finished before the reply is begun, as a
                               // FlatBufferBuilder cannot build one table while another is still
                               // open.
                               const auto gold = proto::Createproto_goodsResource(fbb, 1, 1, 500);
                               rewards.push_back(proto::Createproto_totalResourceInfo(
                                   fbb, proto::proto_resourceValue::proto_goodsResource, gold.Union()));
                               return proto::Createproto_purchaseRubyItemReplyDirect(fbb, c.result, 0, &rewards);
                           }),
                           ""});
        const std::size_t before = sent().size();
        // The top bar counts its draws; a higher count after the reply shows that it was redrawn,
        // which must happen for the sale alone.
        const int draws = GameSceneUI::getInstance()->getTopInfoDraws();
        row->yesCB();
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toastText().empty(); })) << c.result;
        ASSERT_EQ(sent().size(), before + 1);
        // The transfer is copied into a local because GetRoot returns a pointer into its body
        // bytes, which have to live as long as body is read.
        const platform::HttpTransfer request = sent().back();
        EXPECT_EQ(request.method, platform::HttpMethod::Post);
        const auto* body = flatbuffers::GetRoot<proto::proto_purchaseRubyItem>(request.body.data());
        EXPECT_EQ(body->shop_index(), 3001u);
        EXPECT_EQ(toastText(), c.toast) << c.result;
        EXPECT_EQ(user.getGoods(2), c.gemsAfter) << c.result;
        EXPECT_EQ(user.getGoods(1), c.goldAfter) << c.result;
        EXPECT_EQ(GameSceneUI::getInstance()->getTopInfoDraws() > draws, c.result == 127) << c.result;
    }
}

// Three cases separate the two conditions for the log entry: a sold gold product, the same product
// refused, and a sold product of another sub-tab.
TEST_F(LayerShopTest, OnlyAGoldProductBoughtForGemsIsLoggedAndOnlyOnceTheServerSold) {
    openAll({42, 43, 44, 45, 46});
    addProduct(1002, 1, 10.0f);
    addProduct(2001, 1, 10.0f);
    UserInfo& user = UserInfo::getInstance();
    LayerShop* shop = openShop();
    platform::AttributionKit& kit = platform::AttributionKit::getInstance();
    const struct {
        int tab;
        int idx;
        int result;
        bool logged;
    } cases[] = {{1, 1002, 127, true}, {1, 1002, 2, false}, {2, 2001, 127, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx * 1000 + c.result);
        ShopListModel* row = rowOf(shop, c.tab, c.idx);
        ASSERT_NE(row, nullptr);
        // The kit keeps its events between cases, so without this reset the refused purchase would
        // still show the entry of the sale before it.
        kit.reset();
        // A sale takes the gems, so the price of 10 is handed out again before each purchase.
        user.setGoods(2, 10);
        PopupManager::getInstance()->hideToastPopup();
        transport->script("http://game.test/v0/user/item/purchaseRubyItem",
                          {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                               // The reply carries no reward list, and result 127 still counts as
                               // a sale.
                               return proto::Createproto_purchaseRubyItemReplyDirect(fbb, c.result, 0, nullptr);
                           }),
                           ""});
        row->yesCB();
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toastText().empty(); }));
        EXPECT_EQ(kit.eventNames(), c.logged ? std::vector<std::string>{"m_gold_shop_buy"} : std::vector<std::string>{});
    }
    kit.reset();
}

// The bonus picture and the described amount come from the same two numbers, the first-purchase
// extra and the product's own amount, while the language decides which amount is told.
TEST_F(LayerShopTest, AFirstPurchaseBonusShowsItsMultipleAndTellsTheAmountInTheGamesLanguage) {
    openAll({42, 43, 44, 45, 46});
    addTexts({{"str_shopdescfirst1", "first %d"}});
    // The game's language goes back as found, whatever a case asserts.
    const struct LanguageBack {
        int was;
        ~LanguageBack() { Language::SetLanguage(was); }
    } back{Language::GetLanguage()};
    // With an extra of 1000 on an amount of 500 the multiple is (1000 + 500) / 500 = 3, hence
    // bonus3.png. Language 0 tells the sum of 1500, language 2 just the extra 1000. An amount of 0
    // cannot be divided by, so the third case pins the picture for 1.
    const struct {
        int idx;
        int first;
        int count;
        int language;
        const char* image;
        std::string desc;
    } cases[] = {
        {1, 1000, 500, 0, "res/ui/event/bonus3.png", "first 1500"},
        {2, 1000, 500, 2, "res/ui/event/bonus3.png", "first 1000"},
        // No amount of its own: the multiple is 1.
        {3, 200, 0, 0, "res/ui/event/bonus1.png", "first 200"},
    };
    for (const auto& c : cases) {
        InfoShop* product = addProduct(c.idx, 1, 10.0f);
        product->setFirstMultiply(c.first);
        product->setRewardType(1, 3);
        product->setRewardIdx(1, 401);
        product->setRewardCount(1, c.count);
        resources.writePng(c.image, 20, 20);
    }
    LayerShop* shop = openShop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        Language::SetLanguage(c.language);
        ShopListModel* row = rowOf(shop, 0, c.idx);
        ASSERT_NE(row, nullptr);
        // The row was first drawn when the shop opened, before this case's language was set, so it
        // has to be drawn again.
        row->drawInfo();
        EXPECT_TRUE(row->getFirstBonus()->isVisible());
        EXPECT_EQ(row->getFirstBonus()->getFileName(), c.image);
        EXPECT_EQ(row->getDescLabel()->getString(), c.desc);
    }
}

// The HTTP status is 200 but the body is no valid table. The purchase must end as a failure with
// result 0 in its toast, and the 10 gems that would have paid for it must stay.
TEST_F(LayerShopTest, AReplyThatFailsVerificationIsAFailedPurchase) {
    openAll({42, 43, 44, 45, 46});
    addProduct(2, 1, 10.0f);
    UserInfo::getInstance().setGoods(2, 10);
    LayerShop* shop = openShop();
    transport->script("http://game.test/v0/user/item/purchaseRubyItem", {200, "not a table at all", ""});
    rowOf(shop, 0, 2)->yesCB();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), "error 0");
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 10u);
}

// The same three rows are followed through their positions: the refresh moves them and the test
// keeps its pointers throughout.
TEST_F(LayerShopTest, TheGoldAdvertRowGoesLastOnceTheDaysAdvertsAreUsed) {
    openAll({42, 43, 44, 45, 46});
    addProduct(1001, 2, 0.0f);
    addProduct(1002, 1, 10.0f);
    addProduct(1003, 1, 20.0f);
    GameManager::SetSettingValue(E_SETTING::AD_FREE_GOLD, 3.0f);
    UserInfo& user = UserInfo::getInstance();
    user.setTimer(26, 0, 0, 0);
    LayerShop* shop = openShop();
    ShopListModel* advert = rowOf(shop, 1, 1001);
    ShopListModel* second = rowOf(shop, 1, 1002);
    ShopListModel* third = rowOf(shop, 1, 1003);
    ASSERT_TRUE(advert && second && third);
    // One full-size button: the advert icon over the text.
    const GameButton* advertButton = advert->getMainButton();
    EXPECT_EQ(advertButton->getContentSize(), platform::Size(154.0f, 112.0f));
    // The icon stands at 0.8 of the height, 89.6, and the label at 0.3, 33.6, both on the middle
    // line of the button.
    EXPECT_EQ(advertButton->icon->getPosition(), platform::Vec2(0.5f * 154.0f, 0.8f * 112.0f));
    EXPECT_EQ(advertButton->label->getPosition(), platform::Vec2(0.5f * 154.0f, 0.3f * 112.0f));
    const float first = advert->getPositionY();
    // Rows stand one row height plus a gap of 8 apart, and y falls from row to row down the list.
    const float pitch = ShopListModel::kHeight + 8.0f;
    EXPECT_FLOAT_EQ(second->getPositionY(), first - pitch);
    EXPECT_FLOAT_EQ(third->getPositionY(), first - 2 * pitch);

    // 3 used out of 3 leaves no advert: the two gem products each move up one place and the advert
    // row takes the last, two pitches below the top.
    user.setTimer(26, 0, 0, 3);
    shop->refreshGoldList();
    EXPECT_FLOAT_EQ(second->getPositionY(), first);
    EXPECT_FLOAT_EQ(third->getPositionY(), first - pitch);
    EXPECT_FLOAT_EQ(advert->getPositionY(), first - 2 * pitch);

    // One advert left is enough to bring the row back to the top, so the order has to be worked
    // out afresh on each refresh and not just once.
    user.setTimer(26, 0, 0, 2);
    shop->refreshGoldList();
    EXPECT_FLOAT_EQ(advert->getPositionY(), first);
    EXPECT_FLOAT_EQ(second->getPositionY(), first - pitch);
}

}  // namespace

namespace {

// The dot on sub-tab 4 has two sources, the buff advert on timer 11 and the item pack advert on
// timer 25; the one on sub-tab 1 follows the gold adverts on timer 26.
TEST_F(LayerShopTest, RedDotsLightForAReadyAdvertAndGoldAdvertsLeft) {
    openAll({42, 43, 44, 45, 46});
    GameManager::SetSettingValue(E_SETTING::AD_FREE_GOLD, 3.0f);
    LayerShop* shop = openShop();
    UserInfo& user = UserInfo::getInstance();
    // The first case lights the advert dot by the buff alone and the second by the item pack
    // alone. The third has the item pack cooled down but its count at the limit of 3, the fourth
    // has it still cooling, and neither lights the dot. Gold goes dark at 3 used and lights at 0
    // and 2.
    const struct {
        int buffCool;
        int itemCool;
        int itemUsed;  // of the item pack's 3 a day: timer 25 keeps the uses left
        int goldUsed;
        bool advertDot;
        bool goldDot;
    } cases[] = {
        {0, 5, 3, 0, true, true},
        {10, 0, 1, 3, true, false},
        {10, 0, 3, 3, false, false},
        {10, 5, 1, 3, false, false},
        {10, 5, 1, 2, false, true},
    };
    // The limit is set after the shop was opened, which is early enough because setLayerShopAlarms
    // is called again for each case below.
    GameManager::SetSettingValue(E_SETTING::ADS_ITEMPACK_DAILY_LIMIT, 3.0f);
    for (const auto& c : cases) {
        user.setTimer(11, c.buffCool, 0, 0);
        user.setTimer(25, c.itemCool, 0, c.itemUsed);
        user.setTimer(26, 0, 0, c.goldUsed);
        shop->setLayerShopAlarms();
        EXPECT_EQ(shop->getTabAlarm(4)->isVisible(), c.advertDot) << c.buffCool << " " << c.itemCool;
        EXPECT_EQ(shop->getTabAlarm(1)->isVisible(), c.goldDot) << c.goldUsed;
        // The bottom menu's mark number 5 sums the shop up: it is lit when at least one of the two
        // dots is, as in the last case with gold alone.
        EXPECT_EQ(GameSceneUI::getInstance()->getBottomAlarm(5), c.advertDot || c.goldDot);
    }
    // Timers 11 and 25 still hold the last case's waits and the item pack limit is a shared
    // setting, so they are cleared here.
    user.setTimer(11, 0, 0, 0);
    user.setTimer(25, 0, 0, 0);
    GameManager::SetSettingValue(E_SETTING::ADS_ITEMPACK_DAILY_LIMIT, 0.0f);
}

}  // namespace
