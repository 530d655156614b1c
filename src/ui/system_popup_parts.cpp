/*
 * Makes the shared pieces of system popups, each function building or styling one node. They nest
 * in order: the layer goes into the scene, the panel into the layer and the menu into the panel,
 * each added to its parent here. Labels and buttons come back without a parent, so the caller adds
 * them. The tags let later code find the panel and the menu again.
 */
#include "ui/system_popup_parts.h"

#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace system_popup {
namespace {

constexpr const char* kPanelImage = "res/ui/common/small_popup/common_spopup_bg_1.png";
// The panel's centre slice: its frame and corners keep their size.
const platform::Rect kPanelInsets(110.0f, 110.0f, 450.0f, 150.0f);
constexpr platform::Color3B kButtonTextColor{247, 245, 235};
constexpr platform::Color4B kButtonOutline{60, 130, 95, 255};

}  // namespace

// Stays hidden until the caller shows it, so the popup can be filled first.
PLayerColor* createLayer(platform::Node* scene, std::uint8_t alpha) {
    PLayerColor* layer = PLayerColor::create(platform::Color4B(0, 0, 0, alpha));
    layer->setVisible(false);
    scene->addChild(layer, PopupManager::kPopupZOrder);
    return layer;
}

platform::Scale9Sprite* createPanel(PLayerColor* layer, bool insets) {
    platform::Scale9Sprite* panel = insets ? platform::Scale9Sprite::create(kPanelInsets, kPanelImage)
                                           : platform::Scale9Sprite::create(kPanelImage);
    if (!panel) {
        platform::reportMissing(platform::ResourceKind::Picture, kPanelImage, std::string("system popup: no panel image \"") + kPanelImage + "\"");
        panel = platform::Scale9Sprite::create();
    }
    // Centres the panel by the layer's size at this moment; the panel's own size is left to the
    // caller.
    const platform::Size& size = layer->getContentSize();
    panel->setPosition(size.width * 0.5f, size.height * 0.5f);
    layer->addChild(panel, 0, kPanelTag);
    return panel;
}

ZubNode::ZubLabel* createLabel(const std::string& text, float fontSize, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF(text, Language::CommonFont(), fontSize);
    if (label) label->setColor(color);
    return label;
}

ZubNode::ZubButtonItem* createButton(const platform::Size& size, int tag, const std::string& disabledImage,
                                     const ZubNode::ZubButtonItem::Listener& listener) {
    auto* button = ZubNode::ZubButtonItem::create(
        kButtonImage, kButtonImage, disabledImage.empty() ? kButtonImage : disabledImage, listener);
    button->setTag(tag);
    styleButton(*button, size);
    return button;
}

// The title is created empty and filled through setButtonText. It sits at 55% of the height, which
// is 46.2 on an 84 high button, a little above the middle.
void styleButton(ZubNode::ZubButtonItem& button, const platform::Size& size) {
    button.setTextureSize(size);
    pressEffect(button);
    button.createLabel("", Language::CommonFont(), 32.0f, kButtonTextColor);
    if (ZubNode::ZubLabel* label = button.label) {
        label->enableOutline(kButtonOutline, 1);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
        label->setPosition(size.width * 0.5f, size.height * 0.55f);
    }
}

void pressEffect(ZubNode::ZubButtonItem& button) { button.actionScale(0.1f, 1.0f, 0.9f, 1.0f); }

ZubNode::ZubButton* createMenu(platform::Scale9Sprite* panel) {
    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    // Anchor and position are both zero so that a child's coordinates in the menu equal those in
    // the panel.
    menu->setAnchorPoint(platform::Vec2::ZERO);
    menu->setPosition(platform::Vec2::ZERO);
    panel->addChild(menu, 0, kMenuTag);
    return menu;
}

void setButtonText(ZubNode::ZubButtonItem* button, const std::string& text) {
    if (button && button->label) button->label->setString(text);
}

// Counts one and a half font sizes per line and cuts the fraction off the total: two lines at size
// 22 take 66, one line at 25 takes 37, not 37.5.
int textHeight(const ZubNode::ZubLabel* label) {
    if (!label) return 0;
    return static_cast<int>(label->getTTFConfig().fontSize * static_cast<float>(label->getStringNumLines()) *
                            1.5f);
}

}  // namespace system_popup
