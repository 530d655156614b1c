/*
 * Drives the popup that makes an item from a chosen material, over a scene with its HUD and a
 * scripted transport in place of the server. SetUp() lays down two recipes for one box before a
 * scene exists, openPopup() then builds the scene and shows the popup, and selectMaterial() goes
 * through the selection the popup itself opens. The cases press buttons found by node name and
 * read the labels, the request body or the holdings. Replies are handled on the main thread after
 * the press, so a case that scripts one pumps until an effect of it can be seen.
 */
#include "features/crafting/making_material_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment_generated.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/making_fixture.h"
#include "features/crafting/making_material_select_popup.h"
#include "item_generated.h"
#include "platform/scene/layer_color.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/popups/resource_popup.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

using making_test::MakingTest;
namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kMaterialPopupMakeUrl = "http://game.test/v1/user/item";
constexpr int kMaterialBox = 9103;
constexpr int kFirstMaterial = 701;
constexpr int kSecondMaterial = 702;

// Box 9103 has two rows of kind 3, so its material is a real choice: 5 of 701 a try at rate 0.35,
// or 3 of 702 a try at 0.6, either for 200 gold. With 50 of each held and 100000 gold, the
// material runs out first: after 10 tries of the first or 16 of the second.
class MakingMaterialPopupTest : public MakingTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        // Starts from the table MakingTest::SetUp() installed, so its texts stay beside the four
        // added here.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_2865"] = "rate %d";
        texts["common_3021"] = "made %d";
        texts["common_3022"] = "failed %d";
        texts["common_1303"] = "common_1303";
        Language::SetTextTable(0, texts);
        addItem(kMaterialBox, 0, 3);
        addItem(kFirstMaterial, 50);
        addItem(kSecondMaterial, 50);
        InfoMaking* first = addMaking(3, kMaterialBox, 1, 200, 1, {{3, kFirstMaterial, 5}});
        first->setSuccessRate(0.35f);
        InfoMaking* second = addMaking(3, kMaterialBox, 1, 200, 1, {{3, kSecondMaterial, 3}});
        second->setSuccessRate(0.6f);
        setGold(100000);
    }

    // The scene is built here and not in SetUp(), so a case can still add rows and holdings first.
    // The popup joins the HUD before showPopup() fills it. Null when it can't be created, which
    // callers assert on.
    MakingMaterialPopup* openPopup(int item = kMaterialBox) {
        openScene();
        MakingMaterialPopup* popup = MakingMaterialPopup::create();
        if (popup == nullptr) return nullptr;
        GameSceneUI::getInstance()->addPopup(popup, true);
        popup->showPopup(item);
        return popup;
    }
    // `count` tries of the material of choice `cell`, picked through the selection the popup's
    // material cell opens.
    static void selectMaterial(MakingMaterialPopup* popup, int cell, int count) {
        popup->onClick_Item(popup->getMaterialCell());
        MakingMaterialSelectPopup* selection = shownSelection();
        // A failed assertion leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(selection, nullptr);
        // The cell goes before the count, since picking another material sets the slider back to
        // 0.
        selection->onClick_Item(selection->getMaterialCell(cell));
        selection->setSliderCount(count);
        selection->onClick_Btn(selection->getSelectButton());
    }
    static void selectTenOfTheFirstMaterial(MakingMaterialPopup* popup) { selectMaterial(popup, 0, 10); }
    static MakingMaterialSelectPopup* shownSelection() {
        return dynamic_cast<MakingMaterialSelectPopup*>(
            GameSceneUI::getInstance()->getPopup("MakingMaterialSelectPopup"));
    }
    // The popup's first button of that node name.
    static ZubNode::ZubButtonItem* buttonIn(platform::Node* node, const std::string& name) {
        // Looks at the node itself, then at the whole subtree of one child after another, so of
        // two buttons with the same name the one in the earlier branch wins. Null when there is
        // none.
        if (node == nullptr) return nullptr;
        if (auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(node); button && node->getName() == name) return button;
        for (platform::Node* child : node->getChildren()) {
            if (ZubNode::ZubButtonItem* found = buttonIn(child, name)) return found;
        }
        return nullptr;
    }
    // The 98000 is the gold held afterwards: 100000 less ten tries at 200.
    static support::ScriptedTransport::Reply madeReply(int result, int successes) {
        return {200, support::finishedBuffer([=](auto& fbb) {
                    const std::vector<proto::proto_resourceInfo> none;
                    return proto::Createproto_createUserItemReplyDirect(fbb, result, kMaterialBox, successes, 98000, 0,
                                                                         &none);
                }),
                ""};
    }
};

TEST_F(MakingMaterialPopupTest, TheMaterialCellOpensTheChoiceAndTheChoiceShowsRateAndPrice) {
    MakingMaterialPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getKind(), 3);
    // There is no rate to show until a material is chosen, since each row has its own.
    EXPECT_EQ(popup->getRateLabel()->getString(), "");
    popup->onClick_Item(popup->getMaterialCell());
    MakingMaterialSelectPopup* selection = shownSelection();
    ASSERT_NE(selection, nullptr);
    const float width = selection->getChildByName("BG")->getContentSize().width;
    EXPECT_FLOAT_EQ(selection->getMaterialCell(0)->getPositionX(), 0.3f * width);
    EXPECT_FLOAT_EQ(selection->getMaterialCell(1)->getPositionX(), 0.7f * width);
    EXPECT_FALSE(selection->getMaterialCell(2)->isVisible());
    selection->onClick_Item(selection->getMaterialCell(0));
    // 50 held at 5 a try.
    EXPECT_EQ(selection->getSliderCountMax(), 10);
    selection->setSliderCount(10);
    selection->onClick_Btn(selection->getSelectButton());
    EXPECT_EQ(popup->getChosenMaterial(), kFirstMaterial);
    EXPECT_EQ(popup->getCount(), 10);
    // A rate of 0.35 reads as 35, and ten tries at 200 gold cost 2000, well within the 100000
    // held.
    EXPECT_EQ(popup->getRateLabel()->getString(), "rate 35");
    EXPECT_EQ(popup->getMakeButton()->label2->getString(), "2000");
    EXPECT_TRUE(popup->getMakeButton()->isEnabled());
}

TEST_F(MakingMaterialPopupTest, TappingTheMadeItemShowsItsInformation) {
    MakingMaterialPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ResourcePopup* info = ResourcePopup::shared();
    ASSERT_NE(info, nullptr);
    CellItem* product = popup->getProductCell();
    // The cell's position is in its parent's space, so the parent converts it to the world point
    // that is tapped.
    tap(product->getParent()->convertToWorldSpace(product->getPosition()));
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->getReward().type, 3);
    EXPECT_EQ(info->getReward().index, kMaterialBox);
    // The popup comes from shared(), so it is hidden again and not left showing after the case.
    info->hidePopup();
}

TEST_F(MakingMaterialPopupTest, AnItemOfOneRecipeSpendsThatRecipesMaterialWhateverIsPicked) {
    constexpr int kSingleBox = 9104;
    addItem(kSingleBox, 0, 3);
    InfoMaking* first = addMaking(2, kSingleBox, 1, 100, 1, {{3, kFirstMaterial, 5}});
    first->setSuccessRate(0.5f);
    addMaking(2, kSingleBox, 1, 100, 1, {{3, kSecondMaterial, 3}});
    MakingMaterialPopup* popup = openPopup(kSingleBox);
    ASSERT_NE(popup, nullptr);
    // The second row's material is picked, four tries of 3.
    ASSERT_NO_FATAL_FAILURE(selectMaterial(popup, 1, 4));
    // Material and rate come from the first row, 701 at 0.5, although 702 was picked. The amount
    // spent is what the selection handed over: 4 tries at 702's cost of 3 make 12, where 701's
    // cost of 5 would make 20.
    EXPECT_EQ(popup->getKind(), 2);
    EXPECT_EQ(popup->getChosenMaterial(), kFirstMaterial);
    EXPECT_EQ(popup->getMaterialCell()->getRewardIndex(), kFirstMaterial);
    EXPECT_EQ(popup->getMaterialSpent(), 12);
    EXPECT_EQ(popup->getRateLabel()->getString(), "rate 50");
    // The price follows the count picked.
    EXPECT_EQ(popup->getMakeButton()->label2->getString(), "400");
}

TEST_F(MakingMaterialPopupTest, MakingWithoutAMaterialToastsAndSendsNothing) {
    MakingMaterialPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // Counted once the popup is up, so that only requests caused by the press can change it.
    const std::size_t before = transport->transferCount();
    popup->onClick_Btn(buttonIn(popup, "MAKING"));
    EXPECT_EQ(toastText(), "common_1303");
    EXPECT_EQ(transport->transferCount(), before);
}

TEST_F(MakingMaterialPopupTest, AReplyShowsSuccessesAndFailuresOnlyOnSuccessAndAlwaysResetsTheChoice) {
    struct Case {
        const char* name;
        int result;
        bool panelShown;
    };
    // Both replies carry 4 successes, so the result code alone decides whether the panel shows.
    for (const Case& c : std::vector<Case>{{"made", 127, true}, {"refused", 6, false}}) {
        SCOPED_TRACE(c.name);
        MakingMaterialPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_NO_FATAL_FAILURE(selectTenOfTheFirstMaterial(popup));
        // Scripted before the press, because a request without a script gets the fixture's
        // fallback failure.
        transport->script(kMaterialPopupMakeUrl, madeReply(c.result, 4));
        const std::size_t before = transport->transferCount();
        popup->onClick_Btn(buttonIn(popup, "MAKING"));
        // Clearing the choice is an effect both results share, so it tells that the reply has been
        // handled in either case.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popup->getChosenMaterial() == 0; }));
        const std::vector<platform::HttpTransfer> transfers = sent();
        ASSERT_GT(transfers.size(), before);
        // The make is the first request after the press. Others may follow it, hence a size check
        // that asks only for more than before.
        const auto* body = flatbuffers::GetRoot<proto::proto_createUserItem_v1>(transfers[before].body.data());
        EXPECT_EQ(static_cast<int>(body->kind()), 3);
        EXPECT_EQ(body->item_index(), static_cast<std::uint32_t>(kMaterialBox));
        EXPECT_EQ(body->count(), 10u);
        ASSERT_NE(body->material(), nullptr);
        EXPECT_EQ(body->material()->type(), 3u);
        EXPECT_EQ(body->material()->index(), static_cast<std::uint32_t>(kFirstMaterial));
        // The body's own count holds the ten tries, while the material carries the amount for one
        // try: 5, not 50.
        EXPECT_EQ(body->material()->count(), 5u);
        EXPECT_EQ(popup->getResultPanel()->isVisible(), c.panelShown);
        if (c.panelShown) {
            EXPECT_EQ(popup->getSuccessLabel()->getString(), "made 4");
            // Ten tries less the 4 successes.
            EXPECT_EQ(popup->getFailureLabel()->getString(), "failed 6");
        }
        // The count goes back to 1, the value of a fresh popup, while the amount spent goes to 0.
        EXPECT_EQ(popup->getCount(), 1);
        EXPECT_EQ(popup->getMaterialSpent(), 0);
        EXPECT_EQ(popup->getRateLabel()->getString(), "");
        LayerMaking* crafting = LayerMaking::fromHud();
        EXPECT_FALSE(crafting->getTabBar()->isVisible());
        EXPECT_TRUE(crafting->getItemView()->isVisible());
        popup->onClick_Btn(buttonIn(popup, "RESULT_CLOSE"));
        EXPECT_FALSE(popup->getResultPanel()->isVisible());
        popup->onClick_Btn(buttonIn(popup, "CLOSE"));
        // Gives the close a second to play out before the next case builds its scene.
        stepSeconds(1.0f);
    }
}

// A make's answer and a picked material go to the popup that asked: one opened after it closed is
// left alone, while the gold the answer carries still reaches the player.
TEST_F(MakingMaterialPopupTest, AnswersForAClosedPopupLeaveTheOneOpenedAfterItAlone) {
    MakingMaterialPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NO_FATAL_FAILURE(selectTenOfTheFirstMaterial(popup));
    transport->script(kMaterialPopupMakeUrl, madeReply(127, 4));
    popup->onClick_Btn(buttonIn(popup, "MAKING"));
    // Opened before the make's answer is pumped, this selection belongs to the popup that is about
    // to close.
    popup->onClick_Item(popup->getMaterialCell());
    MakingMaterialSelectPopup* lateChoice = shownSelection();
    ASSERT_NE(lateChoice, nullptr);
    popup->onClick_Btn(buttonIn(popup, "CLOSE"));
    // Created by hand, because openPopup() would start a new scene, while the old selection and
    // the newer popup have to share one HUD.
    MakingMaterialPopup* newer = MakingMaterialPopup::create();
    ASSERT_NE(newer, nullptr);
    GameSceneUI::getInstance()->addPopup(newer, true);
    newer->showPopup(kMaterialBox);
    // With one object in both roles, the checks below could not tell an answer for the old popup
    // from one for the newer.
    ASSERT_NE(newer, popup);
    lateChoice->onClick_Item(lateChoice->getMaterialCell(0));
    lateChoice->setSliderCount(10);
    lateChoice->onClick_Btn(lateChoice->getSelectButton());
    EXPECT_EQ(newer->getChosenMaterial(), 0) << "the choice the closed popup opened picks nothing for the newer";
    EXPECT_EQ(newer->getCount(), 1);
    // The gold shows that the answer has been handled. Without this wait the panel check below
    // could pass just because nothing had arrived yet. Settling then runs what is still queued.
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return UserInfo::getInstance().getGoods(1) == 98000u; }));
    support::settleMainThread();
    EXPECT_FALSE(newer->getResultPanel()->isVisible()) << "the newer popup shows no result of a make it never sent";
}

TEST_F(MakingMaterialPopupTest, TooLittleMaterialOrGoldDisablesMaking) {
    struct Case {
        const char* name;
        std::uint32_t held;
        std::uint32_t gold;
        bool enabled;
    };
    // Each shortage sits just under its limit: 4 held against the 5 of one try, and 1999 gold
    // against ten tries at 200.
    for (const Case& c : std::vector<Case>{{"enough", 50, 100000, true},
                                           {"material short of one try", 4, 100000, false},
                                           {"gold short of the tries", 50, 1999, false}}) {
        SCOPED_TRACE(c.name);
        // Picking ten tries needs 50 held, so the amount the last case left is replaced first. The
        // shortage itself is set only after the pick.
        UserInfo::getInstance().setItem(kFirstMaterial, 50);
        MakingMaterialPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_NO_FATAL_FAILURE(selectTenOfTheFirstMaterial(popup));
        UserInfo::getInstance().setItem(kFirstMaterial, c.held);
        setGold(c.gold);
        // Enabled by hand first, so that a disabled button afterwards is the work of drawInfo()
        // and not left from an earlier draw.
        popup->getMakeButton()->setEnabled(true);
        popup->drawInfo();
        EXPECT_EQ(popup->getMakeButton()->isEnabled(), c.enabled);
        popup->onClick_Btn(buttonIn(popup, "CLOSE"));
        // Gold is put back for the next case, which picks its tries before it sets its own amount.
        setGold(100000);
        stepSeconds(1.0f);
    }
}

}  // namespace
