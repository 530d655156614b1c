#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <functional>

class InfoMonster;
class InfoUnit;

// The creature park's cards are cells of the shared cell layer above the HUD; it registers what
// the HUD needs of them once at start. Without a registration the park panel has no cards.
namespace park_cards {

using Handler = std::function<void(ZubNode::ZubButtonItem*)>;
struct Hooks {
    // A card bound to the creature, its cost drawn and its update started, whose button carries
    // the card as its user data and calls the three handlers; null when none can be made.
    std::function<platform::Node*(InfoMonster* creature, const Handler& began, const Handler& moved,
                                  const Handler& ended)>
        make;
    std::function<void(platform::Node* card, bool banned)> setBan;
    std::function<void(platform::Node* card, float seconds)> setCoolTime;
    std::function<InfoUnit*(const platform::Node* card)> creature;
};
void setHooks(Hooks hooks);
void listHooks(HookSlots& into);

// The card a park card's button carries.
platform::Node* cardOf(const ZubNode::ZubButtonItem* button);
// The touch the button follows now; null when it is not a touch button.
platform::Touch* touchOf(const ZubNode::ZubButtonItem* button);
platform::Node* make(InfoMonster* creature, const Handler& began, const Handler& moved, const Handler& ended);
void setBan(platform::Node* card, bool banned);
void startCoolTime(platform::Node* card, float seconds);
InfoUnit* creatureOf(const platform::Node* card);

}  // namespace park_cards
