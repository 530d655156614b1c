/*
 * Tests the popup that turns spare equipment pieces into crafting items, driving it through
 * simulated taps and a scripted HTTP transport. The fixture seeds pieces, items and one recipe,
 * opens the popup in the HUD and reads the outcome from cells, labels, toasts and sent request
 * bodies. Player state, language texts and popup manager are shared objects, so seeding comes
 * before open() draws the grid, and later changes need another draw to be seen. A making round
 * runs from the tap through the transport to the main-thread pump, which delivers the reply.
 */
#include "features/crafting/equipment_trans_material_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/crafting/layer_making_trans_material.h"
#include "features/crafting/making_fixture.h"
#include "item_generated.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "state/deck_info.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"

namespace {

using making_test::MakingTest;
namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kEquipmentTransMaterialPopupMakeUrl = "http://game.test/v0/user/item/createUserMainMaterialItem";
constexpr int kPieceIdx = 1101;
constexpr int kFixedPieceIdx = 1102;  // never transferable
constexpr int kEquipmentTransMaterialPopupProduct = 3001;
constexpr int kSecondItem = 2501;

// Adds one recipe to MakingTest, with the pieces it can consume. Per consumed piece the tests
// count on 500 gold, three units of kSecondItem and two units made.
class TransMaterialTest : public MakingTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        // Works on a copy of the present table, so texts already in place are kept. The %d makes
        // the selected count readable, as in "make 3".
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_2755"] = "make %d";
        texts["common_988"] = "COMMON_988";
        Language::SetTextTable(0, texts);
        // One second long with its sound halfway; the making test steps 1.2 seconds to get past
        // its end.
        resources.write("res/ui/effect/make.json", R"({"animations": [{"name": "make_effect", "duration": 1,
            "events": [{"name": "sound", "time": 0.5, "string": "make.mp3"}]}]})");
        // The flag separates the two records: the grid takes pieces of the first index and leaves
        // out those of the second.
        addEquipRecord(kPieceIdx, true);
        addEquipRecord(kFixedPieceIdx, false);
        addItem(kEquipmentTransMaterialPopupProduct);
        addItem(kSecondItem);
        // Kind 4 is repeated in the request. 500 is the gold and 2 the yield for one piece, so
        // three pieces cost 1500 gold and 9 of kSecondItem and give 6.
        recipe = addMaking(4, kEquipmentTransMaterialPopupProduct, 1, 500, 2, {{5, 1, 1}, {3, kSecondItem, 3}});
    }
    // Hands back the piece looked up in the player state, so a caller's setLock() or setStorage()
    // acts on the object the popup will read.
    static InfoEquip* own(std::uint32_t uniqueId, int grade = 5, int idx = kPieceIdx) {
        UserInfo::OwnedPiece piece;
        piece.equipIdx = idx;
        piece.uniqueId = uniqueId;
        piece.grade = grade;
        UserInfo::getInstance().addEquip(piece);
        return UserInfo::getInstance().getEquip(uniqueId);
    }
    // Pieces 1..n, listed by the player state in that order (it lists the newest first).
    static void ownInOrder(std::uint32_t n) {
        // Adding downwards makes piece 1 the newest. The unsigned counter ends the loop on
        // reaching 0, and n = 0 adds nothing.
        for (std::uint32_t id = n; id >= 1; --id) own(id);
    }
    // Six eligible pieces 1..6, and one of each kind that is not.
    void ownSixAndTheIneligible() {
        ownInOrder(6);
        // From here one condition fails per piece: 7 has grade 6, 8 sits in a deck, 9 is locked,
        // 10 is in storage and 11 cannot be transferred.
        own(7, 6);
        own(8);
        own(9)->setLock(true);
        own(10)->setStorage(true);
        own(11, 5, kFixedPieceIdx);
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
        UserInfo& user = UserInfo::getInstance();
        user.clearDeckInfos();
        // The e1 field holds a unique id, here piece 8, which is otherwise as eligible as the
        // first six.
        user.getDeckInfoByIdx(1)->setEquipments(R"([{"idx":1101,"e1":8}])");
    }
    EquipmentTransMaterialPopup* open() {
        if (GameSceneUI::getInstance() == nullptr) openScene();
        EquipmentTransMaterialPopup* popup = EquipmentTransMaterialPopup::create();
        GameSceneUI::getInstance()->addPopup(popup, true);
        // The recipe goes in before drawInfo(), which takes prices and material counts from it.
        popup->setInfoMaking(recipe);
        popup->drawInfo();
        return popup;
    }
    static std::vector<std::uint32_t> shownIds(const EquipmentTransMaterialPopup* popup) {
        std::vector<std::uint32_t> ids;
        for (CellItem* cell : popup->getCellList()) {
            // Hidden cells are left out, so a cell kept from an earlier draw does not count as
            // shown.
            if (cell->isVisible() && cell->getInfoEquip() != nullptr) ids.push_back(cell->getInfoEquip()->getUniqueId());
        }
        return ids;
    }
    // Ids come in grid order, not in the order of tapping: tapping 6, 5 and 4 reads back as 4, 5,
    // 6.
    static std::vector<std::uint32_t> selectedIds(const EquipmentTransMaterialPopup* popup) {
        std::vector<std::uint32_t> ids;
        for (CellItem* cell : popup->getCellList()) {
            if (cell->getSelect() && cell->getInfoEquip() != nullptr) ids.push_back(cell->getInfoEquip()->getUniqueId());
        }
        return ids;
    }
    // The outcome travels inside the buffer, so refusals arrive with HTTP status 200 too. In these
    // tests 127 stands for success and 6 for a refusal.
    static support::ScriptedTransport::Reply madeReply(int result) {
        return {200, support::finishedBuffer([&](auto& fbb) {
                    const std::vector<proto::proto_resourceInfo> none;
                    return proto::Createproto_createUserItemReplyDirect(fbb, result, kEquipmentTransMaterialPopupProduct, 6, 100, 0, &none);
                }),
                ""};
    }
    // A finger down and up on the node's middle.
    void tapOn(const platform::Node* node) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on without the
        // tap.
        ASSERT_NE(node, nullptr);
        const platform::Size size = node->getContentSize();
        // Converting through the node takes its scale and the scroll offset into account, so the
        // tap lands where the node is drawn.
        tap(node->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f)));
    }
    void tapCell(const EquipmentTransMaterialPopup* popup, std::size_t j) { tapOn(popup->getCellList().at(j)->getButton()); }
    bool makeAndAnswer(EquipmentTransMaterialPopup* popup, const support::ScriptedTransport::Reply& reply) {
        transport->script(kEquipmentTransMaterialPopupMakeUrl, reply);
        const std::size_t before = transport->transferCount();
        tapOn(popup->getMakeButton());
        // Waits for both signs: a new transfer shows the request went out, and the overlay being
        // gone shows its reply was handled. The overlay alone could pass before anything was sent.
        // False means the wait ran out.
        return support::pumpMainThreadUntil(
            [&] { return transport->transferCount() > before && !PopupManager::getInstance()->isLoadingPopup(); });
    }
    std::vector<std::vector<char>> madeBodies() const {
        std::vector<std::vector<char>> bodies;
        for (const platform::HttpTransfer& transfer : sent()) {
            // rfind with position 0 tests for a prefix. Bodies are copied out, so a flatbuffers
            // root taken from one is valid as long as the returned vector lives.
            if (transfer.url.rfind(kEquipmentTransMaterialPopupMakeUrl, 0) == 0) bodies.push_back(transfer.body);
        }
        return bodies;
    }

    InfoMaking* recipe = nullptr;
};

// Shown before its recipe is given, the popup draws nothing of a recipe and keeps its placeholders.
TEST_F(TransMaterialTest, BeforeItsRecipeThePopupKeepsItsPlaceholders) {
    if (GameSceneUI::getInstance() == nullptr) openScene();
    EquipmentTransMaterialPopup* popup = EquipmentTransMaterialPopup::create();
    ASSERT_NE(popup, nullptr);
    GameSceneUI::getInstance()->addPopup(popup, true);
    EXPECT_EQ(popup->getName(), "EquipmentTransMaterialPopup");
    EXPECT_EQ(popup->getMakeCountLabel()->getString(), "n개 제작");
    EXPECT_TRUE(popup->getCellList().empty());
    tapOn(popup->getCloseButton());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(EquipmentTransMaterialPopup::kName), nullptr);
}

TEST_F(TransMaterialTest, ListsOnlyFreeGradeFivePiecesOfTheMainTypeInRowsOfFive) {
    ownSixAndTheIneligible();
    // The icon has to exist before open(), since the popup's sprite is checked against this path
    // further down.
    resources.writePng(GameManager::GetItemIconPath(kSecondItem, false), 40, 40);
    EquipmentTransMaterialPopup* popup = open();
    EXPECT_EQ(shownIds(popup), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
    // Rows of 140 plus 200 of room: one full row and one cell of the next.
    EXPECT_FLOAT_EQ(popup->getScrollView()->getContainerSize().height, 480.0f);
    CellItem* first = popup->getCellList().at(0);
    CellItem* sixth = popup->getCellList().at(5);
    const platform::Size size = first->getContentSize();
    // In a container 480 high the first row sits at 460. Columns and rows step by the cell's size
    // at scale 0.7 plus a gap of 20, and index 5 wraps to column 0 of row 1.
    EXPECT_FLOAT_EQ(first->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(first->getPositionX(), 40.0f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 460.0f);
    EXPECT_FLOAT_EQ(popup->getCellList().at(1)->getPositionX(), size.width * 0.7f + 20.0f + 40.0f);
    EXPECT_FLOAT_EQ(sixth->getPositionX(), 40.0f);
    EXPECT_FLOAT_EQ(sixth->getPositionY(), 460.0f - (size.height * 0.7f + 20.0f));
    // The view opens on the top of the grid at its left edge: both rows are on screen.
    platform::ScrollView* view = popup->getScrollView();
    const platform::Vec2 corner = view->convertToWorldSpace(platform::Vec2::ZERO);
    const platform::Rect onScreen(corner.x, corner.y, view->getViewSize().width, view->getViewSize().height);
    for (CellItem* cell : popup->getCellList())
        EXPECT_TRUE(onScreen.containsPoint(cell->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f))));
    EXPECT_EQ(popup->getMakeCountLabel()->getString(), "make 0");
    EXPECT_TRUE(popup->getMakeButton()->isEnabled()) << "nothing selected costs nothing";
    EXPECT_EQ(popup->getItemMaterialCell()->getRewardCount(), 3);
    EXPECT_EQ(popup->getItemIcon()->getFileName(), GameManager::GetItemIconPath(kSecondItem, false));

    // With nothing eligible left the grid is empty and one row high; the make button does nothing.
    for (std::uint32_t id = 1; id <= 6; ++id) UserInfo::getInstance().subEquip(id);
    popup->drawInfo();
    EXPECT_TRUE(shownIds(popup).empty());
    // No pieces still count as one row: 140 + 200 = 340.
    EXPECT_FLOAT_EQ(popup->getScrollView()->getContainerSize().height, 340.0f);
    const std::size_t before = transport->transferCount();
    tapOn(popup->getMakeButton());
    EXPECT_EQ(transport->transferCount(), before);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// Both limits meet at three pieces: 1500 of 1600 gold and 9 of 10 items, while a fourth would take
// 2000 gold and 12 items.
TEST_F(TransMaterialTest, SelectionIsBoundByGoldAndItemsForOneMorePiece) {
    ownInOrder(6);
    setGold(1600);
    UserInfo::getInstance().setItem(kSecondItem, 10);
    EquipmentTransMaterialPopup* popup = open();

    // Hand selection: a fourth piece would need 2000 gold.
    for (std::size_t k = 0; k < 4; ++k) tapCell(popup, 5 - k);
    EXPECT_EQ(selectedIds(popup), (std::vector<std::uint32_t>{4, 5, 6}));
    tapCell(popup, 5);
    EXPECT_EQ(selectedIds(popup), (std::vector<std::uint32_t>{4, 5}));

    // Auto select starts over from the first cell; gold lasts for three, items would for three too.
    tapOn(popup->getAutoSelectButton());
    EXPECT_EQ(selectedIds(popup), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(popup->getItemTotalLabel()->getString(), "9");
    EXPECT_EQ(popup->getItemTotalLabel()->getColor(), platform::Color3B::WHITE);
    EXPECT_EQ(popup->getMakeButton()->label2->getString(), "1500");
    EXPECT_EQ(popup->getMakeCountLabel()->getString(), "make 3");
    EXPECT_TRUE(popup->getMakeButton()->isEnabled());
    tapCell(popup, 3);
    EXPECT_EQ(selectedIds(popup), (std::vector<std::uint32_t>{1, 2, 3}));

    // Items for one piece only: auto select stops there, even with the gold for more.
    setGold(100000);
    UserInfo::getInstance().setItem(kSecondItem, 5);
    tapOn(popup->getAutoSelectButton());
    EXPECT_EQ(selectedIds(popup), (std::vector<std::uint32_t>{1}));
    // The argument is the total number of pieces, not the number to add: one needs 3 of the 5
    // items, two would need 6.
    EXPECT_TRUE(popup->checkSelectable(1));
    EXPECT_FALSE(popup->checkSelectable(2));

    // Holdings that fall short of the selection colour the totals red and disable making.
    UserInfo::getInstance().setItem(kSecondItem, 2);
    setGold(400);
    // drawEtc() compares the totals with present holdings and keeps the selection: piece 1 needs 3
    // items and 500 gold, against 2 and 400 held.
    popup->drawEtc();
    EXPECT_EQ(popup->getItemTotalLabel()->getColor(), platform::Color3B(255, 0, 0));
    EXPECT_EQ(popup->getMakeButton()->label2->getColor(), platform::Color3B(255, 0, 0));
    EXPECT_FALSE(popup->getMakeButton()->isEnabled());
}

TEST_F(TransMaterialTest, MakingSendsTheSelectedPiecesAndRedrawsWithoutThem) {
    ownInOrder(6);
    setGold(1600);
    UserInfo::getInstance().setItem(kSecondItem, 10);
    EquipmentTransMaterialPopup* popup = open();
    tapOn(popup->getAutoSelectButton());

    // A refusal keeps everything as it was; the message's toast tells why.
    ASSERT_NE(popup->getResultEffect(), nullptr);
    ASSERT_TRUE(makeAndAnswer(popup, madeReply(6)));
    EXPECT_EQ(toastText(), "COMMON_988");
    EXPECT_EQ(selectedIds(popup), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_NE(UserInfo::getInstance().getEquip(1u), nullptr);
    EXPECT_FALSE(popup->getResultEffect()->isVisible());

    LayerMakingTransMaterial* view = LayerMaking::fromHud()->getTransMaterialView();
    // Taken after the refusal, so that the later difference of 2 belongs to the accepted reply.
    const int drawsBefore = view->getDrawCount();
    ASSERT_TRUE(makeAndAnswer(popup, madeReply(127)));
    const std::vector<std::vector<char>> bodies = madeBodies();
    ASSERT_EQ(bodies.size(), 2u);
    // GetRoot() reads in place, so bodies has to outlive body. The last entry is the accepted
    // request, the first the refused one.
    const auto* body = flatbuffers::GetRoot<proto::proto_createUserMainMaterialItem>(bodies.back().data());
    EXPECT_EQ(static_cast<int>(body->kind()), 4);
    EXPECT_EQ(body->item_index(), static_cast<std::uint32_t>(kEquipmentTransMaterialPopupProduct));
    EXPECT_EQ(body->count(), 6u) << "two per piece";
    ASSERT_NE(body->material(), nullptr);
    ASSERT_EQ(body->material()->materials()->size(), 1u);
    const auto* entry = body->material()->materials()->Get(0);
    EXPECT_EQ(entry->material_index(), 1u);
    EXPECT_EQ(std::vector<std::uint32_t>(entry->unique_ids()->begin(), entry->unique_ids()->end()),
              (std::vector<std::uint32_t>{1, 2, 3}));

    EXPECT_EQ(UserInfo::getInstance().getEquip(1u), nullptr);
    EXPECT_EQ(toastText(), "COMMON_1370");
    // The effect plays on track 1 and does not loop, so it has an end at which to hide.
    ASSERT_NE(popup->getResultEffect()->getCurrent(1), nullptr);
    EXPECT_EQ(popup->getResultEffect()->getCurrent(1)->getAnimation().name, "make_effect");
    EXPECT_TRUE(popup->getResultEffect()->isVisible());
    EXPECT_FALSE(popup->getResultEffect()->getCurrent(1)->getLoop());
    EXPECT_EQ(shownIds(popup), (std::vector<std::uint32_t>{4, 5, 6}));
    EXPECT_TRUE(selectedIds(popup).empty());
    EXPECT_EQ(popup->getMakeCountLabel()->getString(), "make 0");
    EXPECT_EQ(view->getDrawCount(), drawsBefore + 2);
    // The shared reward popup exists but has nothing to list, since madeReply() carries no
    // resources.
    ASSERT_NE(RewardPopup::shared(), nullptr);
    EXPECT_TRUE(RewardPopup::shared()->getRewardList().empty());
    // The effect hides itself once played through.
    stepSeconds(1.2f);
    EXPECT_FALSE(popup->getResultEffect()->isVisible());
}

TEST_F(TransMaterialTest, AReplyAfterThePopupClosedIsStillHandled) {
    ownInOrder(2);
    setGold(1600);
    UserInfo::getInstance().setItem(kSecondItem, 10);
    EquipmentTransMaterialPopup* popup = open();
    tapOn(popup->getAutoSelectButton());
    transport->script(kEquipmentTransMaterialPopupMakeUrl, madeReply(127));
    tapOn(popup->getMakeButton());
    // Closed under the overlay: the HUD lets go of it, the request still holds it.
    popup->hidePopup();
    // popup is not touched again below, since the request may have held the last reference to it.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(UserInfo::getInstance().getEquip(1u), nullptr);
    EXPECT_EQ(toastText(), "COMMON_1370");

    // A selected piece that left the player state meanwhile is not sent. A reply that fails
    // verification takes the overlay away too, and changes nothing.
    own(6);
    // Added after 6, so that 5 is the newer piece and is listed first.
    own(5);
    setGold(1600);
    EquipmentTransMaterialPopup* again = open();
    tapOn(again->getAutoSelectButton());
    ASSERT_EQ(selectedIds(again), (std::vector<std::uint32_t>{5, 6}));
    UserInfo::getInstance().subEquip(6);
    transport->script(kEquipmentTransMaterialPopupMakeUrl, {200, "not a reply", ""});
    tapOn(again->getMakeButton());
    EXPECT_TRUE(support::pumpMainThreadUntil([&] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_NE(UserInfo::getInstance().getEquip(5u), nullptr);
    const std::vector<std::vector<char>> bodies = madeBodies();
    ASSERT_FALSE(bodies.empty());
    const auto* body = flatbuffers::GetRoot<proto::proto_createUserMainMaterialItem>(bodies.back().data());
    const auto* ids = body->material()->materials()->Get(0)->unique_ids();
    EXPECT_EQ(std::vector<std::uint32_t>(ids->begin(), ids->end()), (std::vector<std::uint32_t>{5}));
    // The count follows the ids sent, one piece at two each, not the two pieces that were
    // selected.
    EXPECT_EQ(body->count(), 2u);
}

}  // namespace
