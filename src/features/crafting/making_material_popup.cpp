/*
 * Runs a popup that makes one item from a material the player picks, showing the success rate and
 * price before and the tally of successes and failures after. The fields itemIdx, kind,
 * chosenMaterial, materialSpent and count hold the state, and drawInfo() repaints the nodes from
 * them. showPopup() resets that state, the selection popup's callback fills it in, the make button
 * sends it, and onMade() clears it again and shows the outcome. Replies and selections arrive
 * later, so their callbacks hold a counted reference and check that the popup is still shown.
 */
#include "features/crafting/making_material_popup.h"

#include <cmath>
#include <new>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "equipment_generated.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/making_material_select_popup.h"
#include "features/crafting/making_nodes.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Passed to setReward() as the kind of reward. It equals kMaterialPopupByMaterial by coincidence
// only: that one is compared with a recipe's making type, so the two must not be merged.
constexpr int kMaterialPopupItemReward = 3;
// Making type where the chosen material decides which recipe row applies.
constexpr int kMaterialPopupByMaterial = 3;
// Making type where the item's first recipe is used whatever material was picked.
constexpr int kMaterialPopupSingleRecipe = 2;

// The item crafting row of the made item whose first material is `material`, or null.
InfoMaking* materialPopupRow(int made, int material) {
    return GameManager::getInstance().equipment().GetMakingItem(made, material);
}

// Passes a null label through, so callers must test the result before placing it.
ZubNode::ZubLabel* materialPopupOutlined(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = making_nodes::label(text, size, color);
    if (made != nullptr) made->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
    return made;
}

}  // namespace

// Gives a callback its own reference, so the object outlives a reply that comes after closing.
// Being alive is not the same as being on screen, which is why callbacks also go through
// stillShown() and do nothing to the popup on null.
platform::RefPtr<MakingMaterialPopup> MakingMaterialPopup::held() { return platform::RefPtr<MakingMaterialPopup>(this); }

void MakingMaterialPopup::hidePopup() { PopupBase::hidePopup(); }
void MakingMaterialPopup::removePopup() { PopupBase::removePopup(); }

// The earlier choice is cleared before drawing, or a reopened popup would show the last item's
// material. materialSpent can keep its old value because it is read only while chosenMaterial is
// non-zero, and the selection callback sets both together.
void MakingMaterialPopup::showPopup(int item) {
    PopupBase::showPopup();
    itemIdx = item;
    kind = 0;
    chosenMaterial = 0;
    count = 1;
    drawInfo();
}

// Contents of the panel are placed by fractions of its size. At 664 by 550 the material cell sits
// at (166, 374) and the product cell at (498, 374), with the arrow between them.
void MakingMaterialPopup::initUI() {
    setName(kName);
    const platform::Size vs = visibleSize;
    platform::Scale9Sprite* panel =
        making_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(664, 550));
    panel->setPosition(vs.width / 2, vs.height / 2);
    addChild(panel);
    const float bw = panel->getContentSize().width;
    const float bh = panel->getContentSize().height;
    // One handler serves all the plain buttons, and onClick_Btn() tells them apart by node name. A
    // name set here must match the one tested there, or the tap only plays a sound. The cross and
    // the green button share "CLOSE" on purpose of having the same effect.
    const auto clicked = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };

    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", clicked)) {
        close->setName("CLOSE");
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        close->setPosition(bw - 40, bh - 40);
        panel->addChild(close);
    }
    materialCell = CellItem::create(CellItem::CELLITEM_COST, nullptr, [this](CellItem* cell) { onClick_Item(cell); });
    if (materialCell != nullptr) {
        materialCell->setName("MATERIAL");
        materialCell->setPosition(bw * 0.25f, bh * 0.68f);
        // The same pair of calls that drawInfo() makes when nothing is chosen, so the cell looks
        // empty even before the first draw.
        materialCell->setReward(0, 0, 0);
        materialCell->showEmptyMaterial(true);
        panel->addChild(materialCell);
    }
    if (platform::SkeletonAnimation* arrow = platform::SkeletonAnimation::createWithJsonFile(
            "res/ui/effect/spine_reinforce.json", "res/ui/effect/spine_reinforce.atlas", 1.0f)) {
        arrow->setAnimation(0, "artifact_arrow", true);
        arrow->setPosition(bw * 0.48f, bh * 0.68f);
        panel->addChild(arrow);
    }
    // Without a callback of its own, a tap shows the made item's information.
    productCell = CellItem::create(CellItem::CELLITEM_COST, nullptr, nullptr);
    if (productCell != nullptr) {
        productCell->setPosition(bw * 0.75f, bh * 0.68f);
        panel->addChild(productCell);
    }
    rateLabel = materialPopupOutlined("", 40.0f, platform::Color3B(255, 0, 0));
    if (rateLabel != nullptr) {
        rateLabel->enableShadow(platform::Color4B(0, 0, 0, 255), platform::Size(0, -2));
        rateLabel->setPosition(bw * 0.5f, bh * 0.46f);
        rateLabel->setMaxScaleWidth(bw - 100);
        panel->addChild(rateLabel);
    }
    platform::Sprite* line = making_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png");
    line->setPosition(bw * 0.5f, bh * 0.28f + 60);
    panel->addChild(line);
    if (TextButton* close = TextButton::create(TextButton::TYPE_GREEN, platform::Size(230, 110), clicked)) {
        close->setName("CLOSE");
        close->setText(Language::Lang("common_1507"), 0);
        close->setPosition(bw * 0.3f, 130);
        panel->addChild(close);
    }
    makeButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(230, 110), clicked);
    if (makeButton != nullptr) {
        makeButton->setName("MAKING");
        makeButton->setTitleText(Language::Lang("common_1361"), 0);
        if (makeButton->label != nullptr) makeButton->label->setMaxScaleWidth(230);
        makeButton->setPriceIcon(E_GOODS::GOLD);
        makeButton->setPosition(bw * 0.7f, 130);
        panel->addChild(makeButton);
    }

    // The result screen is a child of the popup rather than the panel, so it can cover the whole
    // view, and order 10 keeps it above the panel. It stays hidden until onMade() has a result to
    // show.
    resultPanel = platform::LayerColor::create(platform::Color4B(28, 43, 54, 204), vs.width, vs.height);
    resultPanel->setVisible(false);
    addChild(resultPanel, 10);
    if (ZubNode::ZubLabel* title = making_nodes::label(Language::Lang("common_2177"), 40.0f, making_nodes::kLightText)) {
        title->setPosition(vs.width * 0.5f, vs.height * 0.78f);
        resultPanel->addChild(title);
    }
    // The empty callback is deliberate: a cell given none opens the item's information on a tap,
    // which is not wanted on the result screen.
    resultCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [](CellItem*) {});
    // Tracks the lower edge of the enlarged cell so the name can hang 20 beneath it. With a view
    // 1280 high and a cell 100 high, 768 less 75 gives 693, and the name starts at 673. Without a
    // cell the name hangs from the cell's intended centre.
    float belowCell = vs.height * 0.6f;
    if (resultCell != nullptr) {
        resultCell->setScale(1.5f);
        resultCell->setPosition(vs.width * 0.5f, vs.height * 0.6f);
        resultPanel->addChild(resultCell);
        belowCell -= resultCell->getContentSize().height * 1.5f / 2;
    }
    resultNameLabel = materialPopupOutlined("", 40.0f, making_nodes::kLightText);
    if (resultNameLabel != nullptr) {
        resultNameLabel->setAnchorPoint({0.5f, 1.0f});
        resultNameLabel->setPosition(vs.width * 0.5f, belowCell - 20);
        resultPanel->addChild(resultNameLabel);
    }
    platform::Scale9Sprite* plate =
        making_nodes::panel("res/ui/common/common_text_bg_6.png", platform::Size(vs.width, 200));
    plate->setPosition(vs.width * 0.5f, vs.height * 0.35f);
    resultPanel->addChild(plate);
    const platform::Size plateSize = plate->getContentSize();
    // Makes one left-aligned line on the plate at a fraction of its height; on a plate 200 high
    // the two calls give y 124 and 76. A null label is returned as it is, so the fields may be
    // null later.
    const auto resultLine = [&](float y) {
        ZubNode::ZubLabel* made = materialPopupOutlined("", 32.0f, making_nodes::kLightText);
        if (made == nullptr) return made;
        made->setAnchorPoint({0.0f, 0.5f});
        made->setPosition(plateSize.width * 0.35f, plateSize.height * y);
        made->setMaxScaleWidth(plateSize.width - 40);
        plate->addChild(made);
        return made;
    };
    successLabel = resultLine(0.62f);
    failureLabel = resultLine(0.38f);
    // A fully transparent button as large as the view, so a tap nearly anywhere closes the result.
    // It starts 30 above the bottom edge.
    if (auto* closeResult = ZubNode::ZubSpriteButton::createScale9Sprite("zub/white_pixel.png", clicked)) {
        closeResult->setName("RESULT_CLOSE");
        closeResult->setTextureSize(vs);
        closeResult->setOpacity(0);
        closeResult->setAnchorPoint({0.5f, 0.0f});
        closeResult->setPosition(vs.width * 0.5f, 30);
        resultPanel->addChild(closeResult);
    }
    if (ZubNode::ZubLabel* hint = materialPopupOutlined(Language::Lang("common_1728"), 45.0f, making_nodes::kLightText)) {
        hint->enableShadow(platform::Color4B(0, 0, 0, 255), platform::Size(0, -2));
        hint->setPosition(vs.width * 0.5f, vs.height * 0.07f);
        resultPanel->addChild(hint);
    }
}

// Repaints from the current state and can be called at any time after initUI(). The item's first
// recipe supplies the making type and price, while the chosen row supplies the rate and the amount
// needed. When no recipe makes the item, it logs and returns before touching a node.
void MakingMaterialPopup::drawInfo() {
    const InfoMaking* first = GameManager::getInstance().equipment().GetMakingItem(itemIdx);
    if (first == nullptr) {
        platform::Log::warning(ZubUtils::format("making material popup: no recipe makes item %d", itemIdx));
        return;
    }
    kind = first->getMakingType();
    if (productCell != nullptr) {
        productCell->setReward(kMaterialPopupItemReward, itemIdx, count);
        if (ZubNode::ZubLabel* amount = productCell->getCountLabel()) amount->setColor(making_nodes::kLightText);
    }
    // Back to the normal colour first, since an earlier draw may have left the price red.
    if (makeButton != nullptr && makeButton->label2 != nullptr) makeButton->label2->setColor(making_nodes::kLightText);
    const UserInfo& user = UserInfo::getInstance();
    // With a making type other than the two handled here, or no matching recipe, row stays null
    // and the material cell, rate and button state keep what they had.
    if (chosenMaterial != 0) {
        const InfoMaking* row = nullptr;
        if (kind == kMaterialPopupByMaterial) {
            row = materialPopupRow(itemIdx, chosenMaterial);
        } else if (kind == kMaterialPopupSingleRecipe) {
            // Replaces the picked material with the recipe's own, so the later request names the
            // one the recipe uses.
            chosenMaterial = first->getMaterialIdx(1);
            row = first;
        }
        if (row != nullptr && materialCell != nullptr) {
            materialCell->showEmptyMaterial(false);
            materialCell->setReward(kMaterialPopupItemReward, chosenMaterial, materialSpent);
            if (rateLabel != nullptr) {
                // The integer part of the single-precision product, as the table holds a float.
                const float percent = row->getSuccessRate() * 100.0f;
                rateLabel->setString(ZubUtils::format(Language::Lang("common_2865").c_str(),
                                                      static_cast<int>(std::trunc(percent))));
            }
            // Owning exactly the needed amount is enough: 5 held against 5 needed leaves the
            // button enabled.
            const bool short_ = user.getItemCount(chosenMaterial) <
                                static_cast<std::uint32_t>(row->getMaterialCount(1));
            if (ZubNode::ZubLabel* amount = materialCell->getCountLabel())
                amount->setColor(short_ ? making_nodes::kShortageRed : making_nodes::kLightText);
            // The only step that can switch the button back on. The price check further down only
            // switches it off, so it has to come after this.
            if (makeButton != nullptr) makeButton->setEnabled(!short_);
        }
    } else {
        if (materialCell != nullptr) {
            materialCell->setReward(0, 0, 0);
            materialCell->showEmptyMaterial(true);
        }
        if (rateLabel != nullptr) rateLabel->setString("");
    }
    if (makeButton != nullptr) {
        // Both factors are widened before multiplying, because the total can pass 32 bits:
        // 50,000,000 for each of 100 tries is 5,000,000,000.
        const std::uint64_t price = static_cast<std::uint64_t>(static_cast<std::uint32_t>(first->getPrice())) *
                                    static_cast<std::uint64_t>(static_cast<std::uint32_t>(count));
        // Testing isEnabled() first means a button already disabled for lack of material keeps its
        // price in the normal colour, so red there points to missing funds. Having exactly the
        // price is enough.
        if (makeButton->isEnabled() && user.getGoods(first->getPriceType()) < price) {
            makeButton->setEnabled(false);
            if (makeButton->label2 != nullptr) makeButton->label2->setColor(making_nodes::kShortageRed);
        }
        makeButton->setPriceIcon(static_cast<E_GOODS>(first->getPriceType()));
        makeButton->setPriceText(std::to_string(price), 0);
    }
}

// Opens the material selection popup on the HUD. As no pool owns the new popup until
// autorelease(), a failed init() deletes it directly. Without a HUD nothing opens.
void MakingMaterialPopup::onClick_Item(CellItem*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    auto* popup = new (std::nothrow) MakingMaterialSelectPopup;
    if (popup == nullptr) return;
    if (!popup->init()) {
        delete popup;
        return;
    }
    popup->autorelease();
    hud->addPopup(popup, true);
    popup->showPopup(MakingMaterialSelectPopup::TYPE_MAIN_MATERIAL, static_cast<unsigned>(itemIdx),
                     [self = held()](int material, int spent, int chosen) {
                         MakingMaterialPopup* opened = stillShown(self);
                         // A zero material or amount means nothing usable was picked, so the
                         // earlier choice stays as it was.
                         if (opened == nullptr || material == 0 || spent == 0) return;
                         opened->chosenMaterial = material;
                         opened->materialSpent = spent;
                         opened->count = chosen;
                         opened->drawInfo();
                     });
}

// A null sender becomes an empty name, which matches no branch.
void MakingMaterialPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    const std::string name = sender != nullptr ? sender->getName() : std::string();
    if (name == "MAKING") {
        // Checked before the loading popup goes up, so this early return leaves nothing to take
        // down.
        if (chosenMaterial == 0) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_1303"));
            return;
        }
        // Raised before the request is sent. The reply takes it down on both paths: onMade() does
        // so while this popup is shown, and the else branch does so when it has been closed, since
        // otherwise the loading popup would stay up.
        PopupManager::getInstance()->showLoadingPopup(false, 0);
        PacketManager::Crafting::createUserItem(itemIdx, kind, count, chosenMaterial, [self = held()](const char* reply) {
            if (MakingMaterialPopup* opened = stillShown(self)) {
                opened->onMade(reply);
            } else {
                PopupManager::getInstance()->hideLoadingPopup(false);
            }
        });
    } else if (name == "CLOSE") {
        hidePopup();
    } else if (name == "RESULT_CLOSE") {
        if (resultPanel != nullptr) resultPanel->setVisible(false);
    }
}

// A null reply counts as no successes and shows no result screen, but the choice is still cleared
// and the views refreshed.
void MakingMaterialPopup::onMade(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // Verified by the message frame before it reached here.
    const proto::proto_createUserItemReply* made =
        reply != nullptr ? flatbuffers::GetRoot<proto::proto_createUserItemReply>(reply) : nullptr;
    const int successes = made != nullptr ? made->count() : 0;
    // Saved before count goes back to 1, because the failures are worked out from it: 10 tries
    // with 7 successes leave 3.
    const int tried = count;
    // Cleared whatever the outcome, so the player picks again and the next choice is checked
    // against what they own then.
    chosenMaterial = 0;
    materialSpent = 0;
    count = 1;
    if (made != nullptr && made->result() == 127) {
        if (resultCell != nullptr) {
            // The amount is hidden because the two lines below already give the numbers.
            resultCell->setReward(kMaterialPopupItemReward, itemIdx, 0);
            if (ZubNode::ZubLabel* amount = resultCell->getCountLabel()) amount->setVisible(false);
        }
        const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(itemIdx);
        if (resultNameLabel != nullptr) resultNameLabel->setString(item != nullptr ? item->getName() : std::string());
        if (successLabel != nullptr)
            successLabel->setString(ZubUtils::format(Language::Lang("common_3021").c_str(), successes));
        if (failureLabel != nullptr)
            failureLabel->setString(ZubUtils::format(Language::Lang("common_3022").c_str(), tried - successes));
        if (resultPanel != nullptr) resultPanel->setVisible(true);
    }
    // Runs for failed makes as well, and is skipped when the crafting layer or one of its parts is
    // absent.
    if (LayerMaking* crafting = LayerMaking::fromHud()) {
        if (crafting->getTabBar() != nullptr) crafting->getTabBar()->setVisible(false);
        if (crafting->getItemView() != nullptr) crafting->getItemView()->show(true);
    }
    // Comes after the reset, so the popup returns to an empty material cell, a blank rate and the
    // price of a single try.
    drawInfo();
}
