/*
 * Holds the small makers and helpers shared by the hero window's screens. Images and labels go
 * through ui_nodes with the window's own font and log name, while addPopupLabel takes any font and
 * places the label itself.
 */
#include "features/heroes/hero_window_parts.h"

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace hero_window {

void playButtonSound() { SoundManager::SoundEffectStart(kButtonSound); }

void toast(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

std::string itemName(int itemIdx) {
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(itemIdx);
    return item != nullptr ? item->getName() : std::string("NONE");
}

// The sampling mode belongs to the texture, so other sprites drawn from the same texture change
// with this one.
void sharpen(platform::Sprite* picture) {
    if (picture != nullptr && picture->getTexture() != nullptr) picture->getTexture()->setAliasTexParameters();
}

platform::Sprite* sprite(const std::string& file) { return ui_nodes::sprite(file, "hero window"); }

platform::Scale9Sprite* scale9(const std::string& file) { return ui_nodes::panel(file, "hero window"); }

ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color) {
    return ui_nodes::label(text, kFont, size, color);
}

}  // namespace hero_window

ZubNode::ZubLabel* addPopupLabel(platform::Node* parent, const std::string& text, const std::string& font,
                                 int fontSize, const platform::Color3B& color, const platform::Vec2& position,
                                 const platform::Vec2& anchor) {
    // An empty path skips the TTF attempt. The system font on the next line then serves both that
    // case and a TTF font that failed to load.
    ZubNode::ZubLabel* made = font.empty() ? nullptr : ZubNode::ZubLabel::createWithTTF(text, font, static_cast<float>(fontSize));
    if (made == nullptr) made = ZubNode::ZubLabel::createWithSystemFont(text, "", static_cast<float>(fontSize));
    made->setPosition(position);
    made->setAnchorPoint(anchor);
    made->setColor(color);
    // With a null parent the label is returned unattached, and the caller has to add it.
    if (parent != nullptr) parent->addChild(made, 0);
    return made;
}
