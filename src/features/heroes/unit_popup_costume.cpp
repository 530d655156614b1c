/*
 * Builds the costume tab of the hero popup and fills its horizontal strip of cards. initCostumeTab
 * makes the scroll view with a first card, and redrawCostumeTab binds the cards to the current
 * hero's looks, calling addCell when there are too few. Cards are hidden and reused between
 * redraws, so costumeCells only grows until the tab is built again. Card 0 shows the default look
 * and card i shows look i - 1.
 */
#include <algorithm>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "features/heroes/unit_popup.h"
#include "platform/ui/scroll_view.h"

using platform::Vec2;

namespace {

constexpr float kCostumeStripHeight = 570.0f;
constexpr float kCostumeCardGap = 20.0f;
constexpr float kCostumeCardY = 285.0f;
constexpr float kCostumeStripMinWidth = 704.0f;
constexpr float kCostumeScrollSeconds = 0.1f;

}  // namespace

void UnitPopup::initCostumeTab() {
    platform::Node* page = tabPages[TAB_COSTUME];
    if (page == nullptr) return;
    // The strip is built anew, and cards of an earlier one must not be reused, as they are not in
    // the new container.
    costumeCells.clear();
    const platform::Size size = page->getContentSize();
    costumeScrollView = platform::ScrollView::create(platform::Size(size.width - 20, kCostumeStripHeight));
    costumeScrollView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    costumeScrollView->setBounceable(false);
    costumeScrollView->setContainerSize(costumeScrollView->getViewSize());
    costumeScrollView->setContentOffset(Vec2(0, 0));
    costumeScrollView->setPosition((size.width - costumeScrollView->getViewSize().width) / 2, 30);
    costumeScrollView->setDelegate(this);
    page->addChild(costumeScrollView);
    addCell();
}

void UnitPopup::addCell() {
    if (costumeScrollView == nullptr) return;
    UnitPopupCostumeCell* cell = UnitPopupCostumeCell::create(costumeScrollView);
    if (cell == nullptr) return;
    costumeCells.pushBack(cell);
    costumeScrollView->getContainer()->addChild(cell);
    // Lays out the whole row again, the new card included. Cards 400 wide would stand at x 20, 440
    // and 860.
    for (std::size_t i = 0; i < costumeCells.size(); ++i) {
        UnitPopupCostumeCell* card = costumeCells.at(i);
        card->setAnchorPoint(Vec2(0.0f, 0.5f));
        card->setPosition((card->getContentSize().width + kCostumeCardGap) * static_cast<float>(i) + kCostumeCardGap,
                          kCostumeCardY);
    }
}

void UnitPopup::redrawCostumeTab() {
    // Hiding comes first, so a hero with fewer looks leaves no old cards showing, and having no
    // hero leaves the strip empty.
    for (std::size_t i = 0; i < costumeCells.size(); ++i) costumeCells.at(i)->setVisible(false);
    if (currentHero == nullptr || costumeScrollView == nullptr) return;

    // Cheaper looks first: by highest level, then by index.
    std::vector<InfoCostume*> looks = GameManager::getInstance().characters().GetCharacterCostumeByUID(currentHero->getRid());
    std::stable_sort(looks.begin(), looks.end(), [](const InfoCostume* a, const InfoCostume* b) {
        if (a->getMaxLv() != b->getMaxLv()) return a->getMaxLv() < b->getMaxLv();
        return a->getIdx() < b->getIdx();
    });
    const std::size_t n = looks.size();
    for (std::size_t i = 0; i <= n; ++i) {
        if (i >= costumeCells.size()) addCell();
        // addCell adds nothing when creation fails, so the size is tested again before the card is
        // used.
        if (i >= costumeCells.size()) break;
        UnitPopupCostumeCell* card = costumeCells.at(i);
        card->setVisible(true);
        if (i == 0) {
            card->redrawDefault(currentHero);
        } else {
            card->redraw(looks[i - 1]);
        }
    }

    const float cardWidth = UnitPopupCostumeCell::kWidth;
    const platform::Size container = costumeScrollView->getContainerSize();
    // Counts n + 1 cards, the n gaps between them and a margin of 20 at each end. Two looks on
    // cards 400 wide give 1200 + 40 + 40 = 1280.
    const float width = std::max(kCostumeStripMinWidth, cardWidth * static_cast<float>(n + 1) +
                                                            kCostumeCardGap * static_cast<float>(n) + 40.0f);
    costumeScrollView->setContainerSize(platform::Size(width, container.height));

    std::size_t selected = 0;
    for (std::size_t i = 0; i < costumeCells.size(); ++i) {
        UnitPopupCostumeCell* card = costumeCells.at(i);
        const InfoCostume* shown = card->getCostume();
        // The default card's record has index 0, so it matches a hero whose costume index is 0.
        // This loop must follow the redraws, which bind the records compared here.
        if (shown != nullptr && shown->getIdx() == currentHero->getCostumeIdx()) {
            card->equip();
            selected = i;
        } else {
            card->unequip();
        }
    }

    // Negative offsets move the strip left. With cards 400 wide and card 2 selected, the target is
    // 80 - 800 = -720, before it is limited to the range the container allows; that range depends
    // on the width set above.
    float target = cardWidth * 0.2f - cardWidth * static_cast<float>(selected);
    target = std::max(costumeScrollView->getMinContainerOffset().x,
                      std::min(target, costumeScrollView->getMaxContainerOffset().x));
    costumeScrollView->setContentOffsetInDuration(Vec2(target, costumeScrollView->getContentOffset().y),
                                                  kCostumeScrollSeconds);
}
