/*
 * Gives the HUD code its buttons through a set of hooks, filled in during static initialisation by
 * a lambda that runs to set one constant. One hook makes a button for a requested kind, the other
 * turns an advert button into its free form.
 */
#include <utility>

#include "data/e_goods.h"
#include "scene/hud/hud_buttons.h"
#include "ui/game_button.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

// The HUD's popups wear this layer's shared buttons: the buff offer's SELECT, the legend guide's
// shortcut and the defeat popup's three ways on.
const bool hudButtonsInstalled = [] {
    hud_buttons::Hooks hooks;
    hooks.make = [](hud_buttons::Kind kind, const platform::Size& size,
                    ZubNode::ZubButtonItem::Listener clicked) -> ZubNode::ZubSpriteButton* {
        switch (kind) {
            case hud_buttons::Kind::GreenText:
                return TextButton::create(TextButton::TYPE_GREEN, size, std::move(clicked));
            case hud_buttons::Kind::GemPrice: {
                PriceButton* button = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, size, std::move(clicked));
                // The icon goes on only after creation succeeded; a failed create is passed on to
                // the HUD as null.
                if (button != nullptr) button->setPriceIcon(E_GOODS::GEM);
                return button;
            }
            case hud_buttons::Kind::WideAdvert:
                return GameButton::create(GameButton::TYPE_ADS_WIDE, size, std::move(clicked));
        }
        return nullptr;
    };
    hooks.showAdvertFree = [](ZubNode::ZubSpriteButton* button) {
        // The HUD holds just the base type, so the cast picks out advert buttons and leaves other
        // buttons as they are.
        if (auto* advert = dynamic_cast<GameButton*>(button)) advert->setButtonType(GameButton::TYPE_ADS_FREE);
    };
    hud_buttons::setHooks(std::move(hooks));
    return true;
}();

}  // namespace
