/*
 * Builds the scene nodes of one crafting row and wires their taps and effect events to the row's
 * handlers. create() makes and initialises the row, hands it to the autorelease pool and then runs
 * initUI(), which hangs the nodes under one background sprite. Positions are worked out from the
 * size of that background, so it has to come first. Parts that depend on the recipe start hidden
 * or with placeholder text, because no data is set at this stage.
 */
#include <new>

#include "data/e_goods.h"
#include "features/crafting/making_list_model.h"
#include "features/crafting/making_nodes.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"

namespace {

using making_nodes::addTo;

// Measured from the background's left edge, while kRowButtonOffset is measured down from its top.
// The item box and the make button share that offset, so they sit at the same height.
constexpr float kRowPriceX = 604.0f;
constexpr float kRowButtonOffset = 102.0f;
const platform::Size kRowPriceSize(184.0f, 108.0f);

}  // namespace

// Until autorelease() runs the pool has no claim on the row, so a failed init() must delete it
// directly. A caller has to attach or retain the returned row before the pool releases it. Child
// nodes that could not be made do not turn the result into null.
MakingListModel* MakingListModel::create() {
    auto* row = new (std::nothrow) MakingListModel;
    if (row == nullptr) return nullptr;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    row->initUI();
    return row;
}

// Must run once per row, since each call adds a whole new set of children and overwrites the
// fields that point at the earlier ones.
void MakingListModel::initUI() {
    background = making_nodes::sprite("res/ui/craft/craft_list_bg_1.png");
    addChild(background);
    const platform::Size bgSize = background->getContentSize();
    // The height is cut to a whole number so offsets from the top stay whole: 207.5 gives 207, and
    // the buttons land at y 105.
    const auto g = static_cast<float>(static_cast<int>(bgSize.height));

    boxButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_icon_bg_8.png", [this](ZubNode::ZubButtonItem* sender) { onClick_BoxInfo(sender); });
    // Keeps its default value when the box button could not be made, and is still used as the
    // row's content size at the end.
    platform::Size boxSize;
    if (boxButton != nullptr) {
        boxButton->setPosition(104, g - kRowButtonOffset);
        boxButton->setScale(0.8f);
        background->addChild(boxButton);
        boxSize = boxButton->getContentSize();
        // A child of the button is placed in the button's own coordinates and takes on its scale,
        // so an icon at 2.0 inside a box at 0.8 appears at 1.6.
        icon = platform::Sprite::create();
        icon->setScale(2.0f);
        icon->setPosition(boxSize.width / 2, boxSize.height / 2);
        boxButton->addChild(icon);
        infoMark = making_nodes::sprite("res/ui/common/common_btn_info.png");
        infoMark->setPosition(boxSize.width, boxSize.height);
        infoMark->setVisible(false);
        boxButton->addChild(infoMark);
        countLabel = making_nodes::label("00", 24.0f, making_nodes::kLightText);
        making_nodes::outlineAndShadow(countLabel, platform::Size(0.0f, -2.0f));
        if (countLabel != nullptr) {
            countLabel->setPosition(boxSize.width / 2, 15);
            countLabel->setVisible(false);
        }
        addTo(boxButton, countLabel, 2);
    }
    makeEffect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/make.json", "res/ui/effect/make.atlas", 1.0f);
    if (makeEffect != nullptr && boxButton != nullptr) {
        // The effect copies the box's position but hangs from the background, so the box's 0.8
        // scale does not shrink it. Its order of 1 puts it above the box.
        makeEffect->setPosition(boxButton->getPosition());
        makeEffect->setVisible(false);
        makeEffect->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        makeEffect->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        background->addChild(makeEffect, 1);
    }

    nameLabel = making_nodes::label("Name", 24.0f, making_nodes::kTitleBrown);
    if (nameLabel != nullptr) {
        nameLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        nameLabel->setAnchorPoint({0.0f, 0.5f});
        nameLabel->setPosition(183, g - 48);
        nameLabel->setMaxScaleWidth(310);
    }
    addTo(background, nameLabel);
    descLabel = making_nodes::label("Text", 20.0f, making_nodes::kBrownText);
    if (descLabel != nullptr) {
        descLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        // Anchoring at the top left keeps the first line in place while text wrapped at 310 wide
        // grows downwards.
        descLabel->setAnchorPoint({0.0f, 1.0f});
        descLabel->setPosition(183, g - 108);
        descLabel->setDimensions(310, 0);
    }
    addTo(background, descLabel);

    platform::Sprite* ribbon = making_nodes::sprite("res/ui/common/common_ribbon_2.png");
    ribbon->setAnchorPoint({0.0f, 0.5f});
    ribbon->setPosition(-5, bgSize.height * 0.23f);
    background->addChild(ribbon);
    if (ZubNode::ZubLabel* ribbonText = making_nodes::label(Language::Lang("common_1367"), 18.0f, making_nodes::kBrownText)) {
        const platform::Size ribbonSize = ribbon->getContentSize();
        ribbonText->setPosition(ribbonSize.width * 0.44f, ribbonSize.height * 0.5f);
        ribbonText->setMaxScaleWidth(ribbonSize.width - 40);
        ribbon->addChild(ribbonText);
    }

    // Cells run from right to left: cell 0 sits at 0.91 of the width and cell 4 at 0.43. A cell
    // that fails leaves its slot null without shifting the others, so users of the array must
    // check each entry.
    for (int k = 0; k < kMaterialCells; ++k) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_COST, nullptr, nullptr);
        if (cell == nullptr) continue;
        cell->setScale(0.45f);
        cell->setPosition(bgSize.width * (0.91f - 0.12f * static_cast<float>(k)), bgSize.height * 0.22f);
        background->addChild(cell);
        materialCells[static_cast<std::size_t>(k)] = cell;
    }

    priceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, kRowPriceSize,
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_Buy(sender); });
    if (priceButton != nullptr) {
        priceButton->setTag(1);
        priceButton->setName("MAKE");
        priceButton->setPosition(kRowPriceX, g - kRowButtonOffset);
        priceButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        priceButton->setTitleText(Language::Lang("common_1361"), 26.0f);
        priceButton->setTitleTextSize(26.0f);
        priceButton->setPriceTextSize(26.0f);
        priceButton->setPriceIcon(E_GOODS::GOLD);
        background->addChild(priceButton);
        // As a child of the price button the ribbon moves and scales with it. Its bottom edge sits
        // 5 below the button's top, so the two overlap slightly.
        summonRibbon = making_nodes::sprite("res/ui/event/event_text_2.png");
        summonRibbon->setAnchorPoint({0.5f, 0.0f});
        const platform::Size priceSize = priceButton->getContentSize();
        summonRibbon->setPosition(priceSize.width / 2, priceSize.height - 5);
        summonRibbon->setVisible(false);
        priceButton->addChild(summonRibbon, 3);
        if (ZubNode::ZubLabel* left = making_nodes::label("", 22.0f, making_nodes::kLightText)) {
            // No field keeps this label, so the name is what lets other code find it under
            // summonRibbon.
            left->setName("LEFT_CNT");
            left->enableOutline(platform::Color4B(31, 111, 156, 255), 1);
            left->enableShadow(platform::Color4B(41, 93, 120, 255), platform::Size(0.0f, -2.0f));
            const platform::Size ribbonSize = summonRibbon->getContentSize();
            left->setPosition(ribbonSize.width / 2, ribbonSize.height - 22.5f);
            left->setMaxScaleWidth(137);
            summonRibbon->addChild(left);
        }
    }
    // The row reports the unscaled box size, not the larger background, which matters to code that
    // spaces or measures rows by content size.
    setContentSize(boxSize);
}
