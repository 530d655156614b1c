#pragma once
#include <functional>
#include <string>

#include "toolkit/node_forwards.h"
#include "ui/game_button.h"

class PriceButton;
class TextButton;
struct RewardedAdvert;

// The bottom bar of the summon popups: the choosing buttons (RANK, AUTO, READY) and the summon
// buttons (START1, START10, ADS) with their discount badges, every button named for the popup's
// one click handler.
class SummonBar {
public:
    using Click = std::function<void(ZubNode::ZubButtonItem* sender)>;

    // The prices of one summon record and the discounted summons the server reports left.
    struct Prices {
        int one = 0;
        int ten = 0;
        int discountedOne = 0;
        int discountedTen = 0;
        int discountsOne = 0;
        int discountsTen = 0;
    };

    // Lays the bar out on the panel (`panelWidth` wide); `adsType` is the advert button's look.
    void build(platform::Node* panel, float panelWidth, GameButton::Type adsType, const Click& click);

    void showChoosing(bool choosing);
    // The discounted price and its badge while discounts are left, else the normal price.
    void drawPrices(const Prices& prices);
    // Enabled with "common_265" while a use is left; else disabled and showing the timer's time.
    void drawAdvert(const RewardedAdvert& advert);
    // Once a second: an exhausted advert's button shows the time still to go.
    void refreshAdvert(const RewardedAdvert& advert);

    // The confirmation of a priced summon: the price on the button, then its title, asked first.
    static void confirm(const PriceButton& button, std::function<void()> yes);
    // The price a summon button shows, as the player saw it.
    static int shownPrice(const PriceButton& button);

    ZubNode::ZubSpriteButton* rank = nullptr;
    ZubNode::ZubSpriteButton* autoPick = nullptr;
    TextButton* ready = nullptr;
    PriceButton* startOne = nullptr;
    PriceButton* startTen = nullptr;
    GameButton* ads = nullptr;
    platform::Sprite* badgeOne = nullptr;
    platform::Sprite* badgeTen = nullptr;
    ZubNode::ZubLabel* badgeOneLabel = nullptr;
    ZubNode::ZubLabel* badgeTenLabel = nullptr;

private:
    void placeAdvertParts();
};

// What both summon popups do with a summon's results: the box opening of their kind, holding the
// reward list as its event, and the analytics event of the summon's size.
namespace summon_results {
// False when the summon gave nothing (it failed): nothing is shown then.
bool present(int boxType, const char* eventFormat, bool ten);
}  // namespace summon_results
