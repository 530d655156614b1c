// The creature park's cards on the HUD: kind-7 cells of the park's creatures.
#include "data/characters/info_monster.h"
#include "scene/park_card_hooks.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_unit.h"

namespace {

// Initialising this constant runs the lambda, and that is what installs the hooks. The value
// itself is never read, so removing it as unused would leave them uninstalled.
const bool parkCardsInstalled = [] {
    park_cards::Hooks hooks;
    hooks.make = [](InfoMonster* creature, const park_cards::Handler& began, const park_cards::Handler& moved,
                    const park_cards::Handler& ended) -> platform::Node* {
        CellUnit* card = CellUnit::create(CellUnit::TYPE_PARK, nullptr, nullptr, {});
        if (card == nullptr) return nullptr;
        card->setInfo(creature);
        // A card without a button is still returned, only with no touch listeners.
        if (ZubNode::ZubSpriteButton* button = card->getButton()) {
            // Not retained: the card holds the button, a retained back link would keep both.
            button->setUserData(card);
            button->touchBeganListener = began;
            button->touchMovedListener = moved;
            button->touchEndedListener = ended;
        }
        card->setZuvuvorCost();
        card->redraw(false);
        card->startUpdate();
        return card;
    };
    hooks.setBan = [](platform::Node* card, bool banned) {
        // The cast yields null for a null node or one that is not a cell, and the call then does
        // nothing.
        if (auto* cell = dynamic_cast<CellUnit*>(card)) banned ? cell->showBan() : cell->hideBan();
    };
    hooks.setCoolTime = [](platform::Node* card, float seconds) {
        if (auto* cell = dynamic_cast<CellUnit*>(card)) cell->setCoolTime(seconds);
    };
    hooks.creature = [](const platform::Node* card) -> InfoUnit* {
        const auto* cell = dynamic_cast<const CellUnit*>(card);
        // Null comes back both when the node is no cell and when the cell's info is not an
        // InfoUnit.
        return cell != nullptr ? dynamic_cast<InfoUnit*>(cell->getInfo()) : nullptr;
    };
    park_cards::setHooks(std::move(hooks));
    return true;
}();

}  // namespace
