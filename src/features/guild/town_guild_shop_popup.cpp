/*
 * Builds the guild shop page once and refreshes it each time it is shown. A static initialiser
 * registers the factory by name with the HUD; initUI then makes one card per row of the shop
 * table, sizes the scroll content from the number of cards, and only then places them. Later
 * openings create nothing: showPopup goes through drawInfo, which redraws the existing cards and
 * the coin count.
 */
#include "features/guild/town_guild_shop_popup.h"

#include <new>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "features/guild/cell_guild_shop.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_menu.h"
#include "toolkit/zub_menu_item_sprite.h"
#include "ui/count_box.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kGuildShopScreen = "guild shop";
constexpr int kGuildCoinType = 3;
constexpr int kGuildCoin = 407;

// The HUD builds one, hidden, when the main scene starts.
const bool townGuildShopPopupSlot = [] {
    // Runs during static initialisation; the bool exists only to make that happen. The name is the
    // key the factory is found by, and it matches kName.
    GameSceneUI::SetPrebuiltFactory("TownGuildShopPopup", []() -> platform::Node* { return TownGuildShopPopup::create(); });
    return true;
}();

}  // namespace

TownGuildShopPopup* TownGuildShopPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildShopPopup); }

// Drops the popup's own references to the cards; those still attached to the scroll view remain
// held by it as children.
TownGuildShopPopup::~TownGuildShopPopup() { cells.clear(); }

void TownGuildShopPopup::initUI() {
    const platform::Size size = getContentSize();
    // The double cast cuts the bar height to a whole number: 96.7 becomes 96, so a page 1280 high
    // shrinks to 1184. The local size keeps the full height, which is why the top edge is written
    // as size.height - top further down.
    const float top = static_cast<float>(static_cast<int>(GameSceneUI::currentTopBarHeight()));
    setContentSize(platform::Size(size.width, size.height - top));
    background = ui_nodes::panel("res/ui/town/town_bg.png", kGuildShopScreen);
    background->setName("background");
    // Only the 5 by 5 patch and the bands in line with it stretch, so the corners of the art keep
    // their shape when the height is changed below.
    background->setCapInsets(platform::Rect(335.0f, 420.0f, 5.0f, 5.0f));
    background->setContentSize(platform::Size(background->getContentSize().width, size.height - top));
    background->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    background->setPosition(size.width / 2.0f, size.height - top);
    addChild(background, 5);
    const platform::Size back = background->getContentSize();

    titleLabel = ui_nodes::outlinedLabel(Language::Lang("common_723"), 40.0f, platform::Color3B::WHITE);
    titleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    titleLabel->setName("title");
    titleLabel->setPosition(back.width / 2.0f, back.height - 40.0f);
    background->addChild(titleLabel);
    constexpr const char* kClose = "res/ui/common/popup/common_popup_x.png";
    // Two sprites from the same image, one for each button state, because a node can have only one
    // parent.
    ZubNode::ZubMenuItemSprite* close =
        ZubNode::ZubMenuItemSprite::create(ui_nodes::sprite(kClose, kGuildShopScreen), ui_nodes::sprite(kClose, kGuildShopScreen),
                                           [this](platform::Ref*) { onClick_Close(nullptr); });
    if (ZubNode::ZubMenu* menu = close != nullptr ? ZubNode::ZubMenu::create() : nullptr) {
        // With the menu at the origin, the button's position can be given in the background's own
        // coordinates.
        menu->setPosition(platform::Vec2::ZERO);
        close->setName("close");
        close->setPosition(back.width * 0.94f, back.height - 40.0f);
        menu->addChild(close);
        background->addChild(menu, 3);
    }

    countBox = CountBox::create(CountBox::TYPE_SHOP, platform::Size(120.0f, 40.0f), 20);
    if (countBox != nullptr) {
        countBox->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        countBox->setPosition(110.0f, titleLabel->getPositionY());
        countBox->setData(kGuildCoinType, kGuildCoin);
        background->addChild(countBox);
    }

    // With a background 1184 high the title is at 1144, so the view is 1079 high and runs from 15
    // to 1094, ending 50 below the title's centre.
    scroll = platform::ScrollView::create(platform::Size(back.width - 30.0f, titleLabel->getPositionY() - 65.0f));
    scroll->setName("cards");
    scroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    scroll->setPosition(15.0f, 15.0f);
    background->addChild(scroll);
    int position = 0;
    for (InfoGuildShopItem* row : GameManager::getInstance().guild().GetGuildShopItemInfo().records()) {
        auto* cell = new (std::nothrow) CellGuildShop(position++, row);
        if (cell == nullptr) continue;
        cell->setScrollView(scroll);
        cell->drawInfo();
        scroll->addChild(cell);
        cells.pushBack(cell);
        // Gives up the reference that new created. The scroll view and the cells list hold their
        // own, so releasing any earlier would destroy the card.
        cell->release();
    }
    const platform::Size view = scroll->getViewSize();
    // The first card's size stands for all of them, so the grid relies on cards of equal size.
    const float card = cells.empty() ? 0.0f : cells.front()->getContentSize().height;
    const float width = cells.empty() ? 0.0f : cells.front()->getContentSize().width;
    const float pitch = card + 15.0f;
    const int n = static_cast<int>(cells.size());
    // The division rounds the rows up: 7 cards give (7 - 1) / 3 + 1 = 3 rows. With cards 200 high
    // the pitch is 215 and the content 3 * 215 + 50 = 695.
    const float height = n == 0 ? 65.0f : pitch * static_cast<float>((n - 1) / kCardsPerRow + 1) + 50.0f;
    scroll->setContainerSize(platform::Size(view.width, height));
    for (int i = 0; i < n; ++i) {
        // Columns run -1, 0, 1 around the middle, which fits three cards per row only. In the 695
        // example, card 5 is in the right column of the second row, at 695 - 107.5 - 215 - 30 =
        // 342.5.
        cells.at(static_cast<std::size_t>(i))
            ->setPosition(view.width / 2.0f + (width + 10.0f) * static_cast<float>(i % kCardsPerRow - 1),
                          height - pitch / 2.0f - static_cast<float>(i / kCardsPerRow) * pitch - 30.0f);
    }
    scroll->setContentOffset(scroll->getMinContainerOffset(), false);
}

void TownGuildShopPopup::showPopup() {
    PopupBase::showPopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    // The page is built once and kept, so the cards and the coin count must be brought up to date
    // at each opening.
    drawInfo();
}

void TownGuildShopPopup::drawInfo() {
    ++infoDraws;
    for (CellGuildShop* cell : cells) cell->drawInfo();
    // The count box may be missing if its creation failed; the cards are still drawn then.
    if (countBox != nullptr) countBox->drawCount();
}

void TownGuildShopPopup::hidePopup() { PopupBase::hidePopup(); }

void TownGuildShopPopup::removePopup() { PopupBase::removePopup(); }

void TownGuildShopPopup::onClick_Close(ZubNode::ZubButtonItem* /*button*/) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}
