/*
 * Exercises the transfer-material view of the crafting tab through a real scene: the cells, the
 * reservations, the crafting path and the injection path to the server. Tests put recipes and
 * holdings in place, open the view, press its handlers and then read labels, popups, alerts or
 * recorded transfers. The central shared state is makingCheckMap on the UserInfo singleton, which
 * maps a recipe to the number of crafts chosen; cells limit one another through it, and the view
 * empties it on leaving the selection. Expected amounts rest on the fixture's 100000 gold and ten
 * pieces of item 801.
 */
#include "features/crafting/layer_making_trans_material.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/crafting/cell_making_trans_material.h"
#include "features/crafting/equipment_trans_material_popup.h"
#include "features/crafting/item_grid_popup.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/making_tab.h"
#include "features/crafting/making_fixture.h"
#include "features/crafting/making_nodes.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/menu_layer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_hold_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popups/count_popup.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

using making_test::MakingTest;

constexpr int kTransViewPiece = 1101;
constexpr int kTransViewSecond = 801;
constexpr int kTransViewFirstItem = 3001;
constexpr const char* kTransViewInjectUrl = "http://game.test/v0/user/equipment/updateUserEquipmentMainMaterial";

// Recipes and most holdings are added before openView, and the tests then take cell k of the view
// as the k-th recipe added. The player's data sits in singletons, so what a test relies on is set
// in SetUp or replaced within the test.
class LayerMakingTransMaterialTest : public MakingTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since the lines below extend the text table, resources and
        // player data that are current after it.
        MakingTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        // Each text is its own key, so an expected label, toast or alert names the key that was
        // chosen rather than a wording.
        for (const char* key : {"common_527", "common_2337", "common_1364", "common_1363", "common_1372", "common_292",
                                "common_994", "common_2321", "common_2322", "common_2323"})
            texts[key] = key;
        // This text keeps a %d, because the tests check the number put into it: a limit of 2 reads
        // "can make 2".
        texts["common_1362"] = "can make %d";
        Language::SetTextTable(0, texts);
        resources.writePng("res/ui/craft/craft_list_bg_2.png", 200, 300);
        addEquipRecord(kTransViewPiece, true);
        // Ten of the second material is the figure many limits derive from: a recipe taking 5
        // allows 10 / 5 = 2 crafts, one taking 4 also allows 2, rounded down.
        addItem(kTransViewSecond, 10);
        UserInfo::getInstance().inventoryBase = 50;
        // The map outlives a single view, and a reservation left in it would lower what the cells
        // of this test can make.
        UserInfo::getInstance().makingCheckMap.clear();
        // At the usual price of 100 this pays for 1000 crafts, so gold is the limit only where a
        // test raises the price.
        setGold(100000);
    }
    // A transfer material of item `item` from one piece of type 1 and `second` of item 801.
    static InfoMaking* addRecipe(int item, int second, int firstKind = 105) {
        addItem(item);
        // An ingredient is written as kind, index and count. With the defaults, the first entry
        // asks for one piece through kind 105 and the second for `second` of item 801, so `second`
        // is what a test varies to move the limit.
        return addMaking(4, item, 1, 100, 1, {{firstKind, 1, 1}, {3, kTransViewSecond, second}});
    }
    // Unique ids start again at 1 on every call, so earlier pieces have to be removed before a
    // second call, as the table-driven tests do.
    static void ownPieces(std::uint32_t n) {
        for (std::uint32_t id = 1; id <= n; ++id) {
            UserInfo::OwnedPiece piece;
            piece.equipIdx = kTransViewPiece;
            piece.uniqueId = id;
            piece.grade = 5;
            UserInfo::getInstance().addEquip(piece);
        }
    }
    LayerMakingTransMaterial* openView() {
        openScene();
        LayerMakingTransMaterial* view = LayerMaking::fromHud()->getTransMaterialView();
        // A missing view is handed back as null instead of being shown, so the caller's ASSERT_NE
        // reports it.
        if (view != nullptr) view->show(true);
        return view;
    }
    // Two recipes sharing the second material, `second` of it a craft, beside `pieces` held pieces.
    LayerMakingTransMaterial* openTwinRecipes(int second, std::uint32_t pieces) {
        // Ten of item 801 are shared by both recipes: with `second` at 5 the first can use them
        // up, with 1 there is enough for both.
        addRecipe(kTransViewFirstItem, second);
        addRecipe(kTransViewFirstItem + 1, second);
        ownPieces(pieces);
        return openView();
    }
    // Popups that are in the list but hidden are passed over, so null means that no count chooser
    // is on screen, not that none was ever made.
    static CountPopup* shownCountPopup() {
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            if (auto* count = dynamic_cast<CountPopup*>(popup); count && count->isVisible()) return count;
        }
        return nullptr;
    }
    static void dropPieces() {
        // The loop runs over a copy of the list, because subEquip takes pieces out of the player's
        // holdings while it goes on.
        for (InfoEquip* piece : std::vector<InfoEquip*>(UserInfo::getInstance().getEquip()))
            UserInfo::getInstance().subEquip(piece->getUniqueId());
    }
    // `before` is a transfer count taken earlier and must not exceed the present one, as it is
    // used as an offset into the list. Only transfers from that point on are looked at.
    std::size_t injectsSince(std::size_t before) const {
        const std::vector<platform::HttpTransfer> transfers = sent();
        return static_cast<std::size_t>(std::count_if(
            transfers.begin() + static_cast<std::ptrdiff_t>(before), transfers.end(),
            [](const platform::HttpTransfer& t) { return t.url.rfind(kTransViewInjectUrl, 0) == 0; }));
    }
};

// Opened a second time the crafting tab shows its banners again, the transfer-material banner its
// view, and a recipe's make button its popup on the player's pieces, as on the first opening.
TEST_F(LayerMakingTransMaterialTest, TheViewAndItsPopupOpenAgainOnTheSecondOpening) {
    // The crafting tab's own lock open.
    setLock(16, true);
    addRecipe(kTransViewFirstItem, 1);
    ownPieces(2);
    LayerMaking* frame = openScene();
    ASSERT_NE(frame, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The second round repeats the same checks on the same frame, so state left behind by the
    // first closing would show up here.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        hud->onClick_BottomMenu(hud->getBottomMenuButton(static_cast<int>(E_MENU::CRAFTING)));
        ASSERT_TRUE(frame->isVisible());
        ASSERT_TRUE(frame->getTabBar()->isVisible());
        EXPECT_FALSE(frame->getTransMaterialView()->isVisible());
        // The view is reached through the tab's own handler, not through openView, because the way
        // in is part of what is tested. It replaces the tab bar, which is why the bar must be
        // hidden afterwards.
        frame->getTabBar()->getTab(LayerMaking::MAKING_TRANS_MATERIAL)->onClick_Bg(nullptr);
        LayerMakingTransMaterial* view = frame->getTransMaterialView();
        ASSERT_TRUE(view->isVisibleInTree());
        EXPECT_FALSE(frame->getTabBar()->isVisible());
        ASSERT_EQ(view->getCells().size(), 1u);
        CellMakingTransMaterial* cell = view->getCells().at(0);
        // The second press follows a close, so the popup has to be found again by name after it
        // was gone.
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            const platform::Node* button = cell->getMainButton();
            const platform::Size size = button->getContentSize();
            // The press goes to the button's middle in world coordinates as a touch down and up,
            // so it also depends on the button being placed where a finger can hit it, unlike a
            // direct handler call.
            const platform::Vec2 middle = button->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
            down(middle);
            up(middle);
            auto* popup = dynamic_cast<EquipmentTransMaterialPopup*>(hud->getPopup(EquipmentTransMaterialPopup::kName));
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(popup->isVisible());
            EXPECT_EQ(popup->getInfoMaking(), cell->getRecipe());
            std::size_t shown = 0;
            // A cell adds one only if it is visible and carries a piece, so hidden or empty cells
            // in the list do not distort the count of the two pieces held.
            for (CellItem* piece : popup->getCellList()) shown += piece->isVisible() && piece->getInfoEquip() != nullptr;
            EXPECT_EQ(shown, 2u);
            popup->onClick_CloseBtn(nullptr);
            EXPECT_EQ(hud->getPopup(EquipmentTransMaterialPopup::kName), nullptr);
        }
        hud->hideMenuLayer();
        // A second of scene time passes after the menu is hidden, before the next opening begins.
        stepSeconds(1.0f);
    }
}

TEST_F(LayerMakingTransMaterialTest, CellsSharingTheSecondMaterialSeeEachOthersReservations) {
    // Each recipe takes 5 of the ten shared items, which allows 2 crafts; the 4 pieces and the
    // gold would allow more. The shared material is therefore the limit for both cells.
    LayerMakingTransMaterial* view = openTwinRecipes(5, 4);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getCells().size(), 2u);
    CellMakingTransMaterial* first = view->getCells().at(0);
    CellMakingTransMaterial* second = view->getCells().at(1);
    // Outside selection each cell shows what it can make.
    EXPECT_TRUE(first->getCanMakeLabel()->isVisible());
    EXPECT_EQ(first->getCanMakeLabel()->getString(), "can make 2");
    view->onClick_SelectMake(nullptr);
    EXPECT_TRUE(view->isCraftMode());
    // Entering the selection reserves nothing, and with nothing reserved there is nothing to
    // craft.
    EXPECT_FALSE(view->getGoMakeButton()->isEnabled());
    // During the selection a tap on the cell opens the count chooser, whose maximum is the cell's
    // limit of 2.
    first->onClick_Make(nullptr);
    CountPopup* chooser = shownCountPopup();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getTitleLabel()->getString(), "common_1364");
    EXPECT_EQ(chooser->getSliderMaximum(), 2);
    // The slider starts at the count chosen so far, none yet.
    EXPECT_EQ(chooser->getSliderValue(), 0);
    chooser->setSliderValue(2);
    chooser->onClick_Confirm();
    EXPECT_EQ(UserInfo::getInstance().makingCheckMap.at(first->getRecipe()), 2);
    // The label reads chosen count over limit. The cell's own reservation does not lower its own
    // limit, otherwise this would be "2/0".
    EXPECT_EQ(first->getCountLabel()->getString(), "2/2");
    // Opening the chooser again starts at the stored 2, and confirming it unchanged replaces the
    // count instead of adding to it, so the map still holds 2 and not 4.
    first->onClick_Make(nullptr);
    chooser = shownCountPopup();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getSliderValue(), 2);
    chooser->onClick_Confirm();
    EXPECT_EQ(UserInfo::getInstance().makingCheckMap.at(first->getRecipe()), 2);
    EXPECT_TRUE(view->getGoMakeButton()->isEnabled());
    // The first cell's 2 crafts take 2 * 5 = 10 of item 801, leaving 0 for the second, although 2
    // of the 4 pieces are still free.
    EXPECT_EQ(second->getCanMakeCnt(), 0);
    EXPECT_EQ(second->getCountLabel()->getString(), "0/0");
    second->onClick_MakeCntPlus(nullptr);
    EXPECT_EQ(toastText(), "common_527");
    EXPECT_EQ(second->getMakeCnt(), 0);
    // A refused plus must not leave an entry of 0 behind: the map holds recipes with a count only.
    EXPECT_EQ(UserInfo::getInstance().makingCheckMap.count(second->getRecipe()), 0u);
}

TEST_F(LayerMakingTransMaterialTest, CountsStepWithinTheLimitAndTheLastMinusEmptiesTheSelection) {
    addRecipe(kTransViewFirstItem, 5);
    ownPieces(4);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    CellMakingTransMaterial* cell = view->getCells().at(0);
    view->onClick_SelectMake(nullptr);
    EXPECT_TRUE(cell->getCountBox()->isVisible());
    // A minus at 0 neither goes below 0 nor creates an entry.
    cell->onClick_MakeCntMinus(nullptr);
    EXPECT_EQ(cell->getMakeCnt(), 0);
    EXPECT_TRUE(UserInfo::getInstance().makingCheckMap.empty());
    // Three taps against a limit of 10 / 5 = 2: the third has no effect.
    for (int tap = 0; tap < 3; ++tap) cell->onClick_MakeCntPlus(nullptr);
    EXPECT_EQ(cell->getMakeCnt(), 2);
    EXPECT_EQ(UserInfo::getInstance().makingCheckMap.at(cell->getRecipe()), 2);
    // From 2 to 1 the recipe stays reserved, so the craft button stays enabled; the next minus
    // removes the entry itself and disables the button.
    cell->onClick_MakeCntMinus(nullptr);
    EXPECT_TRUE(view->getGoMakeButton()->isEnabled());
    cell->onClick_MakeCntMinus(nullptr);
    EXPECT_TRUE(UserInfo::getInstance().makingCheckMap.empty());
    EXPECT_FALSE(view->getGoMakeButton()->isEnabled());
    // Leaving the selection also empties what another view reserved.
    UserInfo::getInstance().makingCheckMap[cell->getRecipe()] = 1;
    // The entry above was written straight into the map, past the cell, so cancelling has to clear
    // the map and not just undo the cells' own counts.
    view->onClick_CancelMake(nullptr);
    EXPECT_TRUE(UserInfo::getInstance().makingCheckMap.empty());
    EXPECT_FALSE(view->getGoMakeButton()->isVisible());
    EXPECT_TRUE(view->getSelectButton()->isVisible());
}

TEST_F(LayerMakingTransMaterialTest, WhatACellCanMakeIsItsScarcestHolding) {
    struct Case {
        const char* name;
        int firstKind;
        int second;
        int price;
        std::uint32_t pieces;
        int canMake;
    };
    // The result is the smallest of pieces, second material and gold, each divided by its need and
    // rounded down. In the first case that is min(3 / 1, 10 / 1, 100000 / 100) = 3, in the second
    // 10 / 4 = 2, in the third 100000 / 40000 = 2. A need or price of 0 yields 0 crafts, not an
    // unlimited number.
    const std::vector<Case> cases = {
        {"pieces limit", 105, 1, 100, 3, 3},
        {"second material limits", 105, 4, 100, 5, 2},
        {"gold limits", 105, 1, 40000, 5, 2},
        {"no piece kind by type", 101, 1, 100, 5, 0},
        {"a second material count of 0", 105, 0, 100, 5, 0},
        {"a price of 0", 105, 1, 0, 5, 0},
    };
    int item = kTransViewFirstItem;
    for (const Case& c : cases) {
        // Every case gets an item index of its own, so the recipes stay distinct and cell k can be
        // matched with case k.
        InfoMaking* recipe = addRecipe(item++, c.second, c.firstKind);
        recipe->setPrice(c.price);
    }
    ownPieces(3);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getCells().size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        // Pieces are counted for each case with its own holding.
        for (InfoEquip* piece : std::vector<InfoEquip*>(UserInfo::getInstance().getEquip()))
            UserInfo::getInstance().subEquip(piece->getUniqueId());
        ownPieces(cases[k].pieces);
        CellMakingTransMaterial* cell = view->getCells().at(k);
        // The holdings have just changed behind the cell's back, so it is drawn again before its
        // limit is read.
        cell->drawInfo(true);
        EXPECT_EQ(cell->getCanMakeCnt(), cases[k].canMake);
        // The materials button and the "can make" label exclude each other: a limit of 0 shows the
        // button, anything above it the label.
        EXPECT_EQ(cell->getMaterialsButton()->isVisible(), cases[k].canMake == 0);
        EXPECT_EQ(cell->getCanMakeLabel()->isVisible(), cases[k].canMake > 0);
    }
}

TEST_F(LayerMakingTransMaterialTest, TheGridGrowsWithItsRowsSoThatEveryRowCanBeReached) {
    for (int k = 0; k < 7; ++k) addRecipe(kTransViewFirstItem + k, 1);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getCells().size(), 7u);
    platform::ScrollView* scroll = view->getScrollView();
    // The container is 1060 high for seven cells unless the visible area is taller, in which case
    // it takes that height and no gap is left.
    const float height = std::max(scroll->getViewSize().height, 1060.0f);
    EXPECT_FLOAT_EQ(scroll->getContainerSize().height, height);
    const CellMakingTransMaterial* last = view->getCells().at(6);
    EXPECT_FLOAT_EQ(last->getPositionX(), 0.18f * view->getContentSize().width);
    // Rows are placed downwards from the container's top, so the position follows the height: at
    // 1060 the last cell lies at 215, inside the container.
    EXPECT_FLOAT_EQ(last->getPositionY(), height - 845.0f);
    // With y growing upwards, the minimum offset shows the top of the container, so the view opens
    // on its first row.
    EXPECT_EQ(scroll->getContentOffset().y, scroll->getMinContainerOffset().y);
}

TEST_F(LayerMakingTransMaterialTest, TheCraftButtonOpensTheMaterialGridAndTheEmptyInjectChainSendsNothing) {
    addRecipe(kTransViewFirstItem, 1);
    ownPieces(2);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    view->onClick_SelectMake(nullptr);
    view->getCells().at(0)->onClick_MakeCntPlus(nullptr);
    // Crafting does not start here: the material grid opens first, with one entry for the one
    // craft chosen, and the selection stays on behind it.
    view->onClick_GoMake(nullptr);
    auto* grid = dynamic_cast<ItemGridPopup*>(GameSceneUI::getInstance()->getPopup(ItemGridPopup::kName));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getEquipList().size(), 1u);
    EXPECT_TRUE(view->isSelecting());
    grid->hidePopup();

    UserInfo::getInstance().makingCheckMap.clear();
    const std::size_t before = transport->transferCount();
    int done = 0;
    // With no reservation the chain is at its end at once. The callback has to run exactly once
    // and before sendInject returns, since the test does not pump the main thread here.
    view->sendInject([&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(transport->transferCount(), before);
}

// A transfer recipe keeps the pieces injected into it like an equipment recipe does: the reply's
// count lands on the recipe itself, so its alarm counts what the server holds.
TEST_F(LayerMakingTransMaterialTest, AnInjectionStoresTheServersCountOnTheTransferRecipe) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    constexpr const char* kInjectUrl = "http://game.test/v0/user/equipment/updateUserEquipmentMainMaterial";
    // Equipment 257 is of type 1 in its low byte, so its pieces both count for the recipe and are free.
    constexpr int kInjectedPiece = 257;
    // storedCount, pieceLeft and alarm describe the state after the reply; endAlert is the closing
    // alert as title and body joined by a slash.
    struct Case {
        const char* name;
        int result;
        int storedCount;
        bool pieceLeft;
        bool alarm;
        const char* endAlert;
    };
    // A refusal is reported with its code, not as done.
    const std::vector<Case> cases = {
        {"the success code", 127, 3, false, true, "common_994/common_2322"},
        {"a refusal", 1, 0, true, false, "common_994/error 1"},
    };
    Language::TextTable texts = testing_support::currentTexts();
    for (const char* key : {"common_994", "common_2320", "common_2321", "common_2322"}) texts[key] = key;
    Language::SetTextTable(0, texts);
    GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 5.0f);
    addEquipRecord(kInjectedPiece, true);
    addItem(kTransViewFirstItem);
    // One craft takes 3 pieces while the player holds 2, so the alarm can only come on through the
    // count the server reports.
    InfoMaking* recipe = addMaking(4, kTransViewFirstItem, 1, 100, 1, {{105, kInjectedPiece, 3}, {3, kTransViewSecond, 1}});
    // An equipment recipe making the same index must not take the count.
    InfoMaking* twin = addEquipRecipe(kTransViewFirstItem, kTransViewPiece, 1, 0, 100, 0);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The success case leaves 3 on the recipe, which would light the alarm at the start of the
        // next one.
        recipe->setDeliveredCoreCount(0);
        for (std::uint32_t id = 1; id <= 2; ++id) {
            UserInfo::OwnedPiece piece;
            piece.equipIdx = kInjectedPiece;
            piece.uniqueId = id;
            piece.grade = 5;
            UserInfo::getInstance().addEquip(piece);
        }
        // The id is noted before the injection, because on success the piece is gone and could no
        // longer be asked for it.
        const std::uint32_t firstOwned = UserInfo::getInstance().getEquip().front()->getUniqueId();
        transport->script(kInjectUrl, injectedReply(c.result, 3));
        // Showing the view again redraws the cell with the pieces just added: 0 injected and 2
        // free are below 3, so the alarm starts off.
        view->show(true);
        CellMakingTransMaterial* cell = view->getCells().at(0);
        EXPECT_FALSE(cell->getAlarm()->isVisible());
        view->onClick_SelectInject(nullptr);
        cell->onClick_MakeCntPlus(nullptr);
        ASSERT_EQ(UserInfo::getInstance().makingCheckMap.size(), 1u);
        const std::size_t before = transport->transferCount();
        view->onClick_GoMake(nullptr);
        // The craft button in the injection mode first asks a question; the request follows only
        // from the yes on the next line.
        EXPECT_EQ(alertText(), "common_994/common_2321");
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
        // The reply is handled on the main thread some time later, so the test pumps it until the
        // closing alert appears and reads the results after that.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return alertText() == c.endAlert; }));

        const std::vector<platform::HttpTransfer> transfers = sent();
        ASSERT_EQ(transfers.size(), before + 1);
        // The query part is cut off, leaving the bare address for an exact comparison.
        EXPECT_EQ(transfers[before].url.substr(0, transfers[before].url.find('?')), kInjectUrl);
        const auto* body = flatbuffers::GetRoot<proto::proto_updateUserEquipmentMainMaterial>(transfers[before].body.data());
        EXPECT_EQ(body->making_index(), static_cast<std::uint32_t>(kTransViewFirstItem));
        ASSERT_NE(body->piece_ids(), nullptr);
        // One piece for the one craft chosen: the first free one the player holds.
        EXPECT_EQ(std::vector<std::uint32_t>(body->piece_ids()->begin(), body->piece_ids()->end()),
                  std::vector<std::uint32_t>{firstOwned});

        EXPECT_EQ(recipe->getDeliveredCoreCount(), c.storedCount);
        EXPECT_EQ(twin->getDeliveredCoreCount(), 0);
        // The piece leaves the player's holdings only when the server accepts it; after a refusal
        // it is still owned.
        EXPECT_EQ(UserInfo::getInstance().getEquip(firstOwned) != nullptr, c.pieceLeft);
        EXPECT_FALSE(view->isSelecting());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Injected 3 and one free piece left meet the 3 a craft takes; 0 and two do not.
        EXPECT_EQ(cell->getAlarm()->isVisible(), c.alarm);
        EXPECT_EQ(LayerMakingTransMaterial::isMakingEquipCheck(recipe), c.alarm);
        // The closing alert is answered and the remaining pieces are removed, because the next
        // case adds pieces with the same ids 1 and 2 and waits for an alert of its own.
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
        for (InfoEquip* piece : std::vector<InfoEquip*>(UserInfo::getInstance().getEquip()))
            UserInfo::getInstance().subEquip(piece->getUniqueId());
    }
}

TEST_F(LayerMakingTransMaterialTest, EveryButtonOfTheViewAndItsCellsSoundsItsTap) {
    addRecipe(kTransViewFirstItem, 1);
    // Nothing of it can be made, so its materials button shows.
    addRecipe(kTransViewFirstItem + 1, 1, 101);
    ownPieces(2);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    CellMakingTransMaterial* cell = view->getCells().at(0);
    CellMakingTransMaterial* bare = view->getCells().at(1);
    // The sound is unloaded before the click, so a request found afterwards stems from this button
    // and not from an earlier one.
    const auto sounds = [](ZubNode::ZubButtonItem* button) {
        SoundManager::SoundUnload(making_nodes::kButtonSound);
        button->runClickListener();
        return soundRequested(making_nodes::kButtonSound);
    };
    EXPECT_TRUE(sounds(view->getInfoButton())) << "help";
    // The popup opened by the help button is closed before the next buttons are tried.
    GameSceneUI::getInstance()->allPopupClose(false);
    ASSERT_TRUE(bare->getMaterialsButton()->isVisible());
    EXPECT_TRUE(sounds(bare->getMaterialsButton())) << "materials";
    // The selection has to be on before plus and minus are tried, and the materials button was
    // tried before it, while the cells still showed their normal state.
    EXPECT_TRUE(sounds(view->getSelectButton())) << "select";
    ASSERT_TRUE(view->isCraftMode());
    EXPECT_TRUE(sounds(cell->getPlusButton())) << "plus";
    EXPECT_EQ(cell->getMakeCnt(), 1);
    EXPECT_TRUE(sounds(cell->getMinusButton())) << "minus";
    EXPECT_EQ(cell->getMakeCnt(), 0);
    // The minus above brought the count back to 0, so one craft is chosen again to give the craft
    // button something to work on.
    cell->onClick_MakeCntPlus(nullptr);
    EXPECT_TRUE(sounds(view->getGoMakeButton())) << "craft";
    GameSceneUI::getInstance()->allPopupClose(false);
    EXPECT_TRUE(sounds(view->getCancelButton())) << "cancel";
    EXPECT_FALSE(view->isSelecting());
}

TEST_F(LayerMakingTransMaterialTest, TheTopBarCountsBothCraftingStonesAsHeldNow) {
    addItem(501, 7);
    addItem(502, 3);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getStoneCountLabel(501)->getString(), "7");
    EXPECT_EQ(view->getStoneCountLabel(502)->getString(), "3");
    UserInfo::getInstance().setItem(502, 12);
    // Changing the holding does not by itself count as a redraw here; drawStone reads both amounts
    // afresh, so 502 moves from 3 to 12 while 501 keeps its 7.
    view->drawStone();
    EXPECT_EQ(view->getStoneCountLabel(501)->getString(), "7");
    EXPECT_EQ(view->getStoneCountLabel(502)->getString(), "12");
}

TEST_F(LayerMakingTransMaterialTest, TheAlarmAsksForThePiecesTheGoldAndNoParts) {
    GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 5.0f);
    struct Case {
        const char* name;
        int injected;
        std::uint32_t pieces;
        int price;
        int exp;
        bool alarm;
    };
    // Each recipe takes two pieces of equipment 1101 a craft.
    const std::vector<Case> cases = {
        {"free pieces enough", 0, 2, 100, 0, true},
        {"injected pieces beside free ones", 1, 1, 100, 0, true},
        {"a piece short", 0, 1, 100, 0, false},
        {"gold short", 0, 2, 200000, 0, false},
        {"parts asked", 0, 2, 100, 1, false},
    };
    int item = kTransViewFirstItem;
    for (const Case& c : cases) {
        addItem(item);
        InfoMaking* recipe = addMaking(4, item++, 1, c.price, 1, {{105, kTransViewPiece, 2}, {3, kTransViewSecond, 1}});
        recipe->setExp(c.exp);
        recipe->setDeliveredCoreCount(c.injected);
    }
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getCells().size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        // The pieces of the previous case go first, since ownPieces hands out the same ids again.
        dropPieces();
        ownPieces(cases[k].pieces);
        CellMakingTransMaterial* cell = view->getCells().at(k);
        cell->drawInfo(true);
        EXPECT_EQ(cell->getAlarm()->isVisible(), cases[k].alarm);
        // drawInfo(false) turns the alarm off whatever the holdings are, also in the two cases
        // where it was just on.
        cell->drawInfo(false);
        EXPECT_FALSE(cell->getAlarm()->isVisible());
    }
}

TEST_F(LayerMakingTransMaterialTest, ACellThatCanMakeNothingRefusesWithTheToastOfItsMode) {
    addRecipe(kTransViewFirstItem, 1, 101);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    CellMakingTransMaterial* cell = view->getCells().at(0);
    struct Case {
        const char* name;
        bool inject;
        bool plus;
        const char* toast;
    };
    // Plus has a toast of its own in the injection mode, while a tap on the cell gives the same
    // toast in both modes.
    for (const Case& c : {Case{"craft plus", false, true, "common_527"}, Case{"inject plus", true, true, "common_2337"},
                          Case{"craft tap", false, false, "common_527"}, Case{"inject tap", true, false, "common_527"}}) {
        SCOPED_TRACE(c.name);
        // Three of the four cases expect the same text, so a toast left from the case before would
        // let the next one pass unnoticed.
        PopupManager::getInstance()->hideToastPopup();
        c.inject ? view->onClick_SelectInject(nullptr) : view->onClick_SelectMake(nullptr);
        c.plus ? cell->onClick_MakeCntPlus(nullptr) : cell->onClick_Make(nullptr);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(shownCountPopup(), nullptr);
        EXPECT_EQ(cell->getMakeCnt(), 0);
        EXPECT_TRUE(UserInfo::getInstance().makingCheckMap.empty());
        view->onClick_CancelMake(nullptr);
    }
}

TEST_F(LayerMakingTransMaterialTest, TheMaterialsButtonOnlyTellsOfAFullBag) {
    // This recipe only serves to carry a reservation; the button under test belongs to the second
    // one, which can make nothing.
    InfoMaking* other = addRecipe(kTransViewFirstItem, 1);
    addRecipe(kTransViewFirstItem + 1, 1, 101);
    ownPieces(2);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    CellMakingTransMaterial* bare = view->getCells().at(1);
    struct Case {
        int bag;
        bool reserved;
        bool alert;
    };
    // Two pieces held: a bag of 2 is full; of 3 its one free slot is what the one reservation takes.
    for (const Case& c : {Case{2, false, true}, Case{3, true, true}, Case{3, false, false}, Case{5, true, false}}) {
        SCOPED_TRACE(testing::Message() << "bag " << c.bag << (c.reserved ? ", one reservation" : ""));
        UserInfo::getInstance().inventoryBase = c.bag;
        UserInfo::getInstance().makingCheckMap.clear();
        if (c.reserved) UserInfo::getInstance().makingCheckMap[other] = 1;
        const std::size_t before = transport->transferCount();
        bare->onClick_Materials(nullptr);
        EXPECT_EQ(alertText(), c.alert ? "COMMON_1017/common_292" : "");
        // With or without the alert, the button opens no piece popup and sends no request.
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(EquipmentTransMaterialPopup::kName), nullptr);
        EXPECT_EQ(transport->transferCount(), before);
        PopupManager::getInstance()->hideAlertPopup();
    }
}

TEST_F(LayerMakingTransMaterialTest, TheInjectQuestionWarnsOfMainMaterialsAboveGradeFour) {
    // Equipment 257 is of type 1 in its low byte, so the pieces of type 1 count for the recipe.
    constexpr int kMainMaterial = 257;
    addEquipRecord(kMainMaterial, true);
    addItem(kTransViewFirstItem);
    addMaking(4, kTransViewFirstItem, 1, 100, 1, {{105, kMainMaterial, 1}, {3, kTransViewSecond, 1}});
    ownPieces(1);
    LayerMakingTransMaterial* view = openView();
    ASSERT_NE(view, nullptr);
    for (const int grade : {4, 5}) {
        SCOPED_TRACE(grade);
        // The grade is changed on the equipment record of the main material, while the piece held
        // keeps its grade of 5 in both rounds. The warning therefore follows the record, not the
        // piece.
        tables().GetEquip(kMainMaterial)->setGrade(grade);
        view->onClick_SelectInject(nullptr);
        view->getCells().at(0)->onClick_MakeCntPlus(nullptr);
        view->onClick_GoMake(nullptr);
        EXPECT_EQ(alertText(), "common_994/common_2321");
        const auto* sub = PopupManager::getInstance()
                              ->getAlertLayer()
                              ->getChildByTag(system_popup::kPanelTag)
                              ->getChildByTag<ZubNode::ZubLabel>(system_popup::kSubTextTag);
        ASSERT_NE(sub, nullptr);
        // The warning label exists in both rounds and is only hidden at grade 4, which is why it
        // is looked up by tag and checked for null first.
        EXPECT_EQ(sub->isVisible(), grade == 5);
        if (grade == 5) {
            EXPECT_EQ(sub->getString(), "common_2323");
            EXPECT_EQ(sub->getColor(), making_nodes::kShortageRed);
        }
        // Nothing is sent before the yes.
        EXPECT_EQ(injectsSince(0), 0u);
        PopupManager::getInstance()->hideAlertPopup();
        // Cancelling drops the reservation, so the next grade starts from an empty selection.
        view->onClick_CancelMake(nullptr);
    }
}

// A reply that cannot be read, like a refusal, leaves the chain going: the next reservation is
// still sent, and the end leaves the selection and tells of the failure.
TEST_F(LayerMakingTransMaterialTest, AnUnreadableInjectReplyStillLeadsToTheNextInjectionAndTheEnd) {
    // Two pieces and a need of one item 801 each let both recipes be reserved once, which gives a
    // chain of two requests.
    LayerMakingTransMaterial* view = openTwinRecipes(1, 2);
    ASSERT_NE(view, nullptr);
    view->onClick_SelectInject(nullptr);
    for (CellMakingTransMaterial* cell : view->getCells()) cell->onClick_MakeCntPlus(nullptr);
    ASSERT_EQ(UserInfo::getInstance().makingCheckMap.size(), 2u);
    // The replies are used in order: the first has status 200 but a body that cannot be decoded,
    // the second is a success.
    transport->script(kTransViewInjectUrl, {{200, "not a reply", ""}, injectedReply(127, 0)});
    const std::size_t before = transport->transferCount();
    view->onClick_GoMake(nullptr);
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_EQ(injectsSince(before), 2u);
    // The unreadable reply counts as a failure with code 0, and the success that follows does not
    // cover it up in the closing alert.
    EXPECT_EQ(alertText(), "common_994/error 0");
    EXPECT_FALSE(view->isSelecting());
    EXPECT_TRUE(UserInfo::getInstance().makingCheckMap.empty());
    // The loading popup has to be gone although the first reply failed, otherwise it would stay
    // over the finished chain.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

}  // namespace
