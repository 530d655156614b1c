/*
 * Builds the popup's fixed layout once and its material cells on demand. initUI nests the slider
 * and its count in a gauge, puts the material line below it, and wires the buttons to the handlers
 * that the drawing code shares. Dragging the slider and tapping minus or plus all end in the same
 * two text updates. Child positions are in their parent's coordinates, so values taken from the
 * gauge must be shifted before they are used on the panel. The panel pointer set here is what the
 * cells are later attached to.
 */
#include "features/crafting/making_material_select_popup.h"
#include "features/crafting/making_nodes.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"

namespace {

using making_nodes::addTo;

constexpr float kSelectPanelWidth = 670.0f;
constexpr float kSelectPanelHeight = 645.0f;
constexpr float kSelectButtonGap = 15.0f;

// The node name is what onClick_Btn compares, so it must stay in step with the strings there. The
// label may take 215 of the 230 width, which leaves 7.5 on either side. Returns null if the button
// can't be created.
TextButton* selectPopupButton(TextButton::TYPE type, const char* name, const char* textKey,
                              const ZubNode::ZubButtonItem::Listener& tap) {
    TextButton* button = TextButton::create(type, platform::Size(230.0f, 88.0f), tap);
    if (button == nullptr) return nullptr;
    button->setName(name);
    button->setText(Language::Lang(textKey), 0.0f);
    if (button->label != nullptr) button->label->setMaxScaleWidth(215.0f);
    return button;
}

}  // namespace

void MakingMaterialSelectPopup::initUI() {
    setName("MakingMaterialSelectPopup");
    platform::Scale9Sprite* bg = making_nodes::panel("res/ui/common/common_toast_popup_2.png",
                                                     platform::Size(kSelectPanelWidth, kSelectPanelHeight));
    bg->setName("BG");
    bg->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(bg);
    // Kept for buildMaterialCells and for the code that spreads or centres the cells by the
    // panel's width.
    panel = bg;
    const float w = kSelectPanelWidth;
    const float h = kSelectPanelHeight;

    titleLabel = making_nodes::label(Language::Lang("common_2473") + Language::Lang("common_867"), 35.0f,
                                     making_nodes::kTitleBrown);
    // Labels are null when the font can't be loaded, so each is checked before it is set up, and
    // addTo then skips the null.
    if (titleLabel != nullptr) {
        titleLabel->setMaxScaleWidth(w - 40);
        titleLabel->setPosition(w / 2, h - 39);
    }
    addTo(bg, titleLabel);
    platform::Scale9Sprite* rule =
        making_nodes::panel("res/ui/common/common_toast_popup_2_line1.png", platform::Size(508.0f, 6.0f));
    rule->setPosition(w / 2, h - 78);
    bg->addChild(rule);

    platform::Sprite* gauge = making_nodes::sprite("res/ui/common/common_gauge_bg_sell_1.png");
    gauge->setPosition(0.43f * w, 0.36f * h);
    bg->addChild(gauge);
    const platform::Size gaugeSize = gauge->getContentSize();
    platform::Sprite* countBox = making_nodes::sprite("res/ui/common/common_gauge_bg_sell_2.png");
    countBox->setAnchorPoint({0.0f, 0.5f});
    // Anchored at its left edge, the box starts where the gauge ends, so it lies outside the
    // gauge's own width although it is the gauge's child.
    countBox->setPosition(gaugeSize.width, gaugeSize.height / 2);
    gauge->addChild(countBox);

    slider = platform::Slider::create("res/ui/common/common_gauge_sell.png", "res/ui/common/common_gauge_sell_bar.png",
                                      "res/ui/common/common_gauge_sell.png");
    if (slider != nullptr) {
        // The slider's own bar is made transparent so that the gauge sprite behind it serves as
        // the track.
        slider->getBarRenderer()->setOpacity(0);
        // One percent of the slider is one make, not a share of the range. This first maximum
        // holds until a draw calls setSliderCountMax.
        slider->setMaxPercent(kMaxCount);
        slider->setPosition(gaugeSize.width * 0.51f, gaugeSize.height / 2);
        // A drag changes the slider without going through setSliderCount, so the texts have to be
        // refreshed from here. The event type is ignored.
        slider->addEventListener([this](platform::Slider*, platform::Slider::EventType) {
            drawSliderCount();
            drawExtraCount();
        });
        gauge->addChild(slider);
    }
    sliderCountLabel = making_nodes::label("x0", 24.0f, platform::Color3B::WHITE);
    if (sliderCountLabel != nullptr) {
        sliderCountLabel->enableOutline(platform::Color4B::BLACK, 1);
        sliderCountLabel->setAnchorPoint({1.0f, 0.5f});
        // The box and the label share the gauge as parent, so the bounding box can be used
        // unconverted. The right anchor keeps the last digit in place as the count grows.
        const platform::Rect box = countBox->getBoundingBox();
        sliderCountLabel->setPosition(box.getMaxX() - 15, box.getMidY() + 2);
    }
    addTo(gauge, sliderCountLabel);

    platform::Scale9Sprite* textBox =
        making_nodes::panel("res/ui/common/common_toast_popup_2_textbg1.png", platform::Size(484.0f, 40.0f));
    // The centre lies 35 below the gauge's lower edge; with a height of 40, that leaves a gap of
    // 15.
    textBox->setPosition(w / 2, gauge->getBoundingBox().getMinY() - 35);
    bg->addChild(textBox);
    const platform::Size boxSize = textBox->getContentSize();
    platform::Sprite* warning = making_nodes::sprite("res/ui/common/common_icon_warning_1.png");
    warning->setPosition(boxSize.width * 0.05f, boxSize.height / 2);
    textBox->addChild(warning);
    materialNameLabel = making_nodes::label("", 22.0f, making_nodes::kTitleBrown);
    if (materialNameLabel != nullptr) {
        materialNameLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        materialNameLabel->setAnchorPoint({0.0f, 0.5f});
        materialNameLabel->setPosition(boxSize.width * 0.1f, boxSize.height / 2);
    }
    addTo(textBox, materialNameLabel);
    amountLabel = making_nodes::label("0", 22.0f, making_nodes::kBrownText);
    if (amountLabel != nullptr) {
        amountLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
        amountLabel->setAnchorPoint({1.0f, 0.5f});
        // Right-aligned at 0.87 of the width, so longer amounts grow to the left, away from the
        // icon centred at 0.95.
        amountLabel->setPosition(boxSize.width * 0.87f, boxSize.height / 2);
    }
    addTo(textBox, amountLabel);
    // Starts without a texture; showMaterial loads one for the chosen material or hides the
    // sprite.
    materialIcon = platform::Sprite::create();
    materialIcon->setScale(0.5f);
    materialIcon->setPosition(boxSize.width * 0.95f, boxSize.height / 2);
    textBox->addChild(materialIcon);

    const platform::Rect gaugeBox = gauge->getBoundingBox();
    if (auto* minus = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/common_btn_minus_1.png", [this](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart(making_nodes::kButtonSound);
                // The step applies no bound of its own. setSliderCount redraws from the value the
                // slider then holds, so the text and the slider agree.
                if (slider != nullptr) setSliderCount(slider->getPercent() - 1);
            })) {
        minus->setName("MINUS");
        minus->setAnchorPoint({1.0f, 0.5f});
        minus->setPosition(gaugeBox.getMinX() - kSelectButtonGap, gaugeBox.getMidY());
        bg->addChild(minus);
    }
    if (auto* plus = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/common_btn_plus_1.png", [this](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart(making_nodes::kButtonSound);
                if (slider != nullptr) setSliderCount(slider->getPercent() + 1);
            })) {
        plus->setName("PLUS");
        plus->setAnchorPoint({0.0f, 0.5f});
        // The count box's right edge is in gauge coordinates, so the gauge's left edge is added to
        // convert it to the panel's. With a gauge starting at 100 and a box ending at 400 inside
        // it, the button starts at 100 + 400 + 15 = 515.
        plus->setPosition(gaugeBox.getMinX() + countBox->getBoundingBox().getMaxX() + kSelectButtonGap,
                          gaugeBox.getMidY());
        bg->addChild(plus);
    }

    // Both buttons share this handler, which tells them apart by name.
    const auto tap = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    if (TextButton* close = selectPopupButton(TextButton::TYPE_GREEN, "CLOSE", "common_1507", tap)) {
        close->setPosition(0.28f * w, 73);
        bg->addChild(close);
    }
    selectButton = selectPopupButton(TextButton::TYPE_PURPLE, "SELECT", "common_867", tap);
    if (selectButton != nullptr) {
        selectButton->setPosition(0.72f * w, 73);
        bg->addChild(selectButton);
    }
}

// Called by drawInfo while slot 0 is empty. An override can pass another display kind or tap
// handler to the same builder.
void MakingMaterialSelectPopup::createMaterialCells() {
    buildMaterialCells(CellItem::CELLITEM_OWNED, [this](CellItem* tapped) { onClick_Item(tapped); });
}

// Needs the panel from initUI, because addTo silently skips a null parent. A cell that can't be
// created leaves its slot null, which the drawing code checks for.
void MakingMaterialSelectPopup::buildMaterialCells(int kind, const std::function<void(CellItem*)>& tap) {
    const float w = kSelectPanelWidth;
    const float h = kSelectPanelHeight;
    for (std::size_t i = 0; i < materialCells.size(); ++i) {
        CellItem* cell = CellItem::create(static_cast<CellItem::E_CELLITEMTYPE>(kind), nullptr, tap);
        if (cell == nullptr) continue;
        // The slots start at 0.2, 0.5 and 0.8 of the width, which is 134, 335 and 536. The drawing
        // code later moves the visible cells to suit their number.
        cell->setPosition((static_cast<float>(i) * 0.3f + 0.2f) * w, 0.69f * h);
        const float cellWidth = cell->getContentSize().width;
        // The negative heights put both texts below the cell's lower edge. setCellText looks them
        // up by these names.
        for (const auto& [name, y] : {std::pair<const char*, float>{"NAME", -15.0f}, {"COUNT", -45.0f}}) {
            ZubNode::ZubLabel* text = making_nodes::label("", 25.0f, making_nodes::kBrownText);
            if (text == nullptr) continue;
            text->setName(name);
            text->setMaxScaleWidth(cellWidth);
            text->setPosition(cellWidth / 2, y);
            cell->addChild(text);
        }
        addTo(panel, cell);
        materialCells[i] = cell;
    }
}
