/*
 * Checks how far the count slider of the material selection can go, what its labels show and what
 * it hands to its callback, together with two popups read through the same calls: the hand game's
 * and the shop trade's. Each case fills the tables and holdings, builds the scene, then adds the
 * popup to the HUD and shows it. Most input goes through real taps on named nodes of the panel,
 * while counts are often set directly. What the callback receives gathers in one list in the
 * fixture, so a missing or repeated call shows up there.
 */
#include "features/crafting/making_material_select_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/crafting/hand_event_auto_popup.h"
#include "features/crafting/making_fixture.h"
#include "features/crafting/trade_item_for_shop_popup.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"

namespace {

using making_test::MakingTest;

class MakingMaterialSelectPopupTest : public MakingTest {
protected:
    template <class Popup>
    Popup* added() {
        // Built by hand, so one helper serves all three popup types. After autorelease() the test
        // has no hold of its own: a case that reads the popup after it may have left the HUD
        // retains it first.
        auto* popup = new Popup;
        EXPECT_TRUE(popup->init());
        popup->autorelease();
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // The callback appends to results, where each entry reads material, amount spent, count.
    MakingMaterialSelectPopup* opened(MakingMaterialSelectPopup::TYPE_MAIN_SHOW_ITEM mode, unsigned item) {
        MakingMaterialSelectPopup* popup = added<MakingMaterialSelectPopup>();
        popup->showPopup(mode, item, [this](int material, int spent, int count) {
            results.emplace_back(material, spent, count);
        });
        return popup;
    }
    // Finds a direct child of the panel and taps its centre, measured in the node's own space so
    // that its anchor and place don't matter. A failed assertion ends only this helper; the case
    // goes on.
    void tapNamed(MakingMaterialSelectPopup* popup, const char* name) {
        platform::Node* panel = popup->getChildByName("BG");
        ASSERT_NE(panel, nullptr);
        platform::Node* node = panel->getChildByName(name);
        ASSERT_NE(node, nullptr) << name;
        const platform::Size size = node->getContentSize();
        tap(node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2)));
    }
    static std::string amount(const MakingMaterialSelectPopup* popup) { return popup->getAmountLabel()->getString(); }
    // The colour of the letter at that position of the amount label.
    static platform::Color3B letterColour(MakingMaterialSelectPopup* popup, int position) {
        platform::Sprite* letter = popup->getAmountLabel()->getLetter(position);
        // Black stands for a letter that isn't there. No case expects black, so a text that is too
        // short fails the colour check.
        return letter != nullptr ? letter->getColor() : platform::Color3B::BLACK;
    }
    static std::string cellText(CellItem* cell, const char* name) {
        auto* label = dynamic_cast<ZubNode::ZubLabel*>(cell->getChildByName(name));
        // A missing label gives a text of its own, so that it can't be taken for an empty one.
        return label != nullptr ? label->getString() : "(none)";
    }

    std::vector<std::tuple<int, int, int>> results;
};

TEST_F(MakingMaterialSelectPopupTest, TheLargestCountFollowsWhatIsHeldAndWhatCanBePaid) {
    struct Case {
        const char* what;
        std::uint32_t gold;
        int price;
        std::uint32_t owned;
        int cost;
        bool withRecipe;
        int max;
    };
    // The limit is the smallest of gold by price, material by cost, and 100. In the first case
    // 1000 / 500 and 4 / 2 both give 2; in the second 999 / 500 gives 1 though the material would
    // do for 20. A price of 0 sets no limit by gold, so 300 / 1 is cut to 100. One piece at a cost
    // of 2 gives 0, as does an item without a recipe.
    const Case cases[] = {
        {"two makes of gold and material", 1000, 500, 4, 2, true, 2},
        {"gold for one make only", 999, 500, 40, 2, true, 1},
        {"a free recipe is held back by the material and by 100", 0, 0, 300, 1, true, 100},
        {"less material than one step costs", 5000, 500, 1, 2, true, 0},
        {"no recipe: the item with nothing to pay", 5000, 500, 40, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tables start afresh for each case. A recipe left from the one before would still be
        // there for 9101 and spoil the last case, which needs none.
        GameManager::InitAllData();
        addItem(701, c.owned);
        addItem(9101);
        if (c.withRecipe) addMaking(1, 9101, 1, c.price, 3, {{3, 701, c.cost}});
        setGold(c.gold);
        openScene();
        MakingMaterialSelectPopup* popup = opened(MakingMaterialSelectPopup::TYPE_MAIN_ITEM, 9101);
        EXPECT_EQ(popup->getSliderCountMax(), c.max);
        EXPECT_EQ(popup->getSliderCount(), 0);
        // At a count of 0 the amount is just what is held, with no spending behind it.
        EXPECT_EQ(amount(popup), c.withRecipe ? std::to_string(c.owned) : "0");
        // The made item alone is on show, with the yield at 0.
        CellItem* shown = popup->getMaterialCell(0);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->getRewardIndex(), 9101);
        EXPECT_FALSE(popup->getMaterialCell(1)->isVisible());
        EXPECT_FALSE(popup->getMaterialCell(2)->isVisible());
        EXPECT_EQ(cellText(shown, "COUNT"), "MAKE x0");
    }
}

TEST_F(MakingMaterialSelectPopupTest, TheAmountShowsWhatTheCountSpendsInShortageRed) {
    addItem(701, 4);
    addItem(9101);
    addMaking(1, 9101, 1, 500, 3, {{3, 701, 2}});
    setGold(1000);
    openScene();
    MakingMaterialSelectPopup* popup = opened(MakingMaterialSelectPopup::TYPE_MAIN_ITEM, 9101);
    ASSERT_EQ(amount(popup), "4");

    // Minus at 0 and plus at the maximum leave the count where it is; each tap clicks.
    for (const char* button : {"MINUS", "PLUS"}) {
        // Cleared before each tap, so the second button can't pass on the sound the first one
        // asked for.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tapNamed(popup, button);
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3")) << button;
    }
    // The loop's PLUS left the count at 1, so this tap brings it to 0.
    tapNamed(popup, "MINUS");
    EXPECT_EQ(popup->getSliderCount(), 0);
    // Three taps against a maximum of 2: the last one changes nothing.
    for (int n = 0; n < 3; ++n) tapNamed(popup, "PLUS");
    EXPECT_EQ(popup->getSliderCount(), 2);
    EXPECT_EQ(popup->getSliderCountLabel()->getString(), "x2");
    // Two steps at a cost of 2 spend all 4. The held amount, letter 0, keeps the normal colour,
    // and the four letters of the spending are red.
    EXPECT_EQ(amount(popup), "4(-4)");
    EXPECT_EQ(letterColour(popup, 0), platform::Color3B(94, 72, 50));
    for (int position = 1; position < 5; ++position)
        EXPECT_EQ(letterColour(popup, position), platform::Color3B(255, 106, 73)) << position;
    // The cell shows the slider count itself: two steps read x2, although the recipe's count is 3.
    EXPECT_EQ(cellText(popup->getMaterialCell(0), "COUNT"), "MAKE x2");

    // A text change rate shows the count times the rate in groups of three.
    popup->setExtraTextChangeRate(1500);
    popup->drawExtraCount();
    // Two steps at 1500 make 3000, which replaces both the held amount and the spending.
    EXPECT_EQ(amount(popup), "3,000");
}

TEST_F(MakingMaterialSelectPopupTest, SelectNeedsACountAndThenHandsItOverOnce) {
    addItem(701, 4);
    addItem(9101);
    addMaking(1, 9101, 1, 500, 3, {{3, 701, 2}});
    setGold(1000);
    openScene();
    MakingMaterialSelectPopup* popup = opened(MakingMaterialSelectPopup::TYPE_MAIN_ITEM, 9101);
    // A successful select takes the popup out of the HUD, and the case still reads it afterwards.
    // The release at the end pairs with this.
    popup->retain();

    // With the count at 0 the tap only toasts: the popup stays up and keeps its callback, so a
    // second try can still succeed. The toast is in capitals because the fixture's texts are their
    // keys in upper case.
    tapNamed(popup, "SELECT");
    EXPECT_EQ(toastText(), "COMMON_909");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->hasResultCallback());
    EXPECT_TRUE(results.empty());

    popup->setSliderCount(2);
    tapNamed(popup, "SELECT");
    // Two steps at 2 a step spend 4 of 701. A single entry shows that the callback ran once, and
    // it is dropped after that.
    EXPECT_EQ(results, (std::vector<std::tuple<int, int, int>>{{701, 4, 2}}));
    EXPECT_FALSE(popup->hasResultCallback());
    // Added for one showing, it leaves the HUD as it hides.
    EXPECT_FALSE(GameSceneUI::getInstance()->popupList.contains(popup));
    popup->release();
}

TEST_F(MakingMaterialSelectPopupTest, CloseHandsNothingOver) {
    addItem(701, 4);
    addMaking(1, 9101, 1, 0, 1, {{3, 701, 1}});
    openScene();
    MakingMaterialSelectPopup* popup = opened(MakingMaterialSelectPopup::TYPE_MAIN_ITEM, 9101);
    // With 4 held at 1 a step and no price, 3 is a count that could be selected, so the empty list
    // below is due to CLOSE.
    popup->setSliderCount(3);
    tapNamed(popup, "CLOSE");
    EXPECT_TRUE(results.empty());
}

TEST_F(MakingMaterialSelectPopupTest, MaterialChoicesSitByTheirNumberAndEachLimitsTheCount) {
    struct Case {
        int recipes;
        std::vector<float> shares;
    };
    // There are three cells, so a fourth recipe changes nothing: the first three keep the places
    // they have with three recipes.
    const Case cases[] = {{1, {0.5f}}, {2, {0.3f, 0.7f}}, {3, {0.2f, 0.5f, 0.8f}}, {4, {0.2f, 0.5f, 0.8f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipes);
        GameManager::InitAllData();
        addItem(9103);
        for (int i = 0; i < c.recipes; ++i) {
            addItem(701 + i, 150);
            // The step cost grows with the row: 1 for 701, 2 for 702 and so on. Gold stays at the
            // 0 that SetUp() left, so a limit by price would make every maximum 0.
            addMaking(3, 9103, 1, 1000000, 1, {{3, 701 + i, 1 + i}});
        }
        openScene();
        MakingMaterialSelectPopup* popup = opened(MakingMaterialSelectPopup::TYPE_MAIN_MATERIAL, 9103);
        const float w = popup->getChildByName("BG")->getContentSize().width;
        for (int i = 0; i < 3; ++i) {
            CellItem* cell = popup->getMaterialCell(i);
            const bool shown = i < static_cast<int>(c.shares.size());
            EXPECT_EQ(cell->isVisible(), shown) << i;
            if (shown) {
                EXPECT_FLOAT_EQ(cell->getPositionX(), c.shares[static_cast<std::size_t>(i)] * w) << i;
            }
        }
        // The first is chosen: 150 held at 1 a step is held back to 100, and prices are not read.
        EXPECT_TRUE(popup->getMaterialCell(0)->getSelect());
        EXPECT_EQ(popup->getSelectedMaterial(), 701);
        EXPECT_EQ(popup->getSliderCountMax(), 100);
        EXPECT_EQ(cellText(popup->getMaterialCell(0), "COUNT"), "need 1");
        if (c.recipes >= 2) {
            popup->setSliderCount(5);
            popup->onClick_Item(popup->getMaterialCell(1));
            // The second material has its own limit, 150 / 2 = 75. The count of 5 set for the
            // first is not carried over but goes back to 0, and the selection mark moves along.
            EXPECT_EQ(popup->getSelectedMaterial(), 702);
            EXPECT_EQ(popup->getCostPerStep(), 2);
            EXPECT_EQ(popup->getSliderCountMax(), 75);
            EXPECT_EQ(popup->getSliderCount(), 0);
            EXPECT_TRUE(popup->getMaterialCell(1)->getSelect());
            EXPECT_FALSE(popup->getMaterialCell(0)->getSelect());
        }
    }
}

TEST_F(MakingMaterialSelectPopupTest, TheHandGameSpendsEveryCoinHeldAndStarts) {
    addItem(416, 150);
    openScene();
    auto* popup = added<HandEventAutoPopup>();
    popup->showPopup([this](int material, int spent, int count) { results.emplace_back(material, spent, count); });
    // All 150 can be played here, past the 100 at which the material selection stops.
    EXPECT_EQ(popup->getSliderCountMax(), 150);
    EXPECT_EQ(popup->getSelectButton()->label->getString(), "START");
    // Only the text differs; the node keeps its name, which is what tapNamed() looks for.
    EXPECT_EQ(popup->getSelectButton()->getName(), "SELECT");
    popup->setSliderCount(120);
    EXPECT_EQ(cellText(popup->getMaterialCell(0), "COUNT"), "plays 120");
    tapNamed(popup, "SELECT");
    // A play costs one coin, so the amount spent equals the count.
    EXPECT_EQ(results, (std::vector<std::tuple<int, int, int>>{{416, 120, 120}}));
}

TEST_F(MakingMaterialSelectPopupTest, ATradeIsHeldBackByTheStockLeftAndNeverBelowNothing) {
    struct Case {
        int priceType;
        int sellCount;
        int bought;
        int max;
        bool shown;
        // The fraction of a price is dropped: 3.5 costs 3 a step, so 10 held pay for 10 / 3 = 3
        // trades, where 3.5 would allow only 2.
        float price = 3.5f;
        int cost = 3;
    };
    // A sell count of 0 means no limit by stock. With 5 on sale and 4 bought, 1 is left, fewer
    // than the 3 that can be paid. With 2 on sale and 5 bought, the difference of -3 is held at 0.
    const Case cases[] = {{3, 0, 0, 3, true},
                          {3, 5, 4, 1, true},
                          {3, 2, 5, 0, true},
                          {2, 0, 0, 0, false},
                          // A price beyond an int costs the most an int holds: nothing is affordable.
                          {3, 0, 0, 0, true, 1e12f, std::numeric_limits<int>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sellCount);
        GameManager::InitAllData();
        addItem(401, 10);
        addItem(9101);
        auto* product = new InfoShop();
        product->setIdx(77);
        product->setPriceType(c.priceType);
        product->setPrice(c.price);
        product->setSellCount(c.sellCount);
        product->setBuyCount(c.bought);
        product->setRewardType(1, 3);
        product->setRewardIdx(1, 9101);
        product->setRewardCount(1, 2);
        GameManager::getInstance().shop().shopList.adopt(product);
        openScene();
        auto* popup = added<TradeItemForShopPopup>();
        // showPopup() may remove the popup at once, and its parent is read after that, so the case
        // holds it until then.
        popup->retain();
        popup->showPopup(77, {});
        // A product not paid in the trade item takes the popup away at once.
        EXPECT_EQ(popup->getParent() != nullptr, c.shown);
        popup->release();
        // For a popup that was taken away, the release above was the last use, so its getters must
        // not be reached.
        if (!c.shown) continue;
        EXPECT_EQ(popup->getSliderCountMax(), c.max);
        EXPECT_EQ(popup->getSelectedMaterial(), 401);
        EXPECT_EQ(popup->getCostPerStep(), c.cost);
        EXPECT_EQ(popup->getMaterialCell(0)->getRewardIndex(), 9101);
    }
}

}  // namespace
