/*
 * Switches a sweep popup between its free and its gem button, so that one of the two is visible
 * after each draw. Nothing here watches the counts, the price or the gems, so the popup has to
 * draw again when they change.
 */
#include "features/dungeons/sweep_buttons.h"

#include <cstdint>
#include <utility>

#include "data/e_goods.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace sweep_buttons {

void draw(TextButton& freeButton, PriceButton& gemButton, int used, int total, int price) {
    const int left = total - used;
    // Also taken when more is used than the total allows, such as 4 of 3.
    if (left < 1) {
        const std::int64_t gems = UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM));
        freeButton.setEnabled(false);
        freeButton.setVisible(false);
        gemButton.setVisible(true);
        gemButton.setPriceText(ZubUtils::toString(price), 0.0f);
        // The price needs its own test: -1 would pass the comparison with a balance of 0 gems.
        gemButton.setEnabled(price >= 0 && gems >= price);
        return;
    }
    freeButton.setEnabled(true);
    freeButton.setVisible(true);
    gemButton.setEnabled(false);
    gemButton.setVisible(false);
    // With 1 of 3 used the text is given 2 and 3; an untouched allowance shows the plain title.
    freeButton.setText(used > 0 ? ZubUtils::format(Language::Lang("common_892").c_str(), left, total)
                                : Language::Lang("common_888"),
                       0.0f);
}

PriceButton* addGemButton(platform::Node* parent, const platform::Size& size, const platform::Vec2& at,
                          std::function<void(ZubNode::ZubButtonItem*)> tapped) {
    PriceButton* button = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, size, std::move(tapped));
    if (button == nullptr) return nullptr;
    button->setName("CLEARGEM");
    button->setPriceIcon(E_GOODS::GEM);
    button->setTitleText(Language::Lang("common_888"), 0.0f);
    button->setPosition(at);
    button->setVisible(false);
    parent->addChild(button);
    return button;
}

}  // namespace sweep_buttons
