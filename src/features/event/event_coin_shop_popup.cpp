/*
 * Builds the window once with an empty list, then fills it for whichever shop type it is opened
 * with. Opening greys the HUD's option button and requests that shop's data; the window is shown
 * and drawn when the reply succeeds. A buy press in the grid comes back as a slot and a reward
 * index, and goes out with the current shopType, so that field has to be set before any drawing or
 * buying. Hiding, removal and a failed read turn the option button back.
 */
#include "features/event/event_coin_shop_popup.h"

#include "data/world/info_npc_shop.h"
#include "data/world/world_tables.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/town/town_shop_grid.h"
#include "net/messages/packet_manager_town_shops.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/town_shops.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/cell_town_shop.h"
#include "ui/count_box.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace parts = dungeon_lab_parts;

namespace {

constexpr const char* kCoinShopScreen = "event coin shop";

// The HUD builds one, hidden, when the main scene starts.
const bool eventCoinShopPopupSlot = [] {
    // Runs during static initialisation; the constant exists to carry this call. The registered
    // name is the same text as kName.
    GameSceneUI::SetPrebuiltFactory("EventCoinShopPopup", []() -> platform::Node* { return EventCoinShopPopup::create(); });
    return true;
}();

void optionButtonGrey(bool grey) {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(grey);
}

}  // namespace

EventCoinShopPopup* EventCoinShopPopup::create() {
    auto* popup = new EventCoinShopPopup;
    // Nothing else owns the popup before autorelease(), so a failed init deletes it directly.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

EventCoinShopPopup::~EventCoinShopPopup() {
    // Gives back the reference held on each cell; the vector stores raw pointers and would not do
    // it by itself.
    for (CellTownShop* cell : cells) cell->release();
}

void EventCoinShopPopup::initUI() {
    setName(kName);
    const platform::Size size = getContentSize();
    background = ui_nodes::panel("res/ui/town/town_bg.png", kCoinShopScreen);
    // The 15 by 15 area at (420, 860) is the part that stretches, so the picture's borders keep
    // their shape at any screen height.
    background->setCapInsets(platform::Rect(420.0f, 860.0f, 15.0f, 15.0f));
    background->setContentSize(platform::Size(760.0f, size.height));
    background->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    background->setPosition(size.width / 2.0f, size.height);
    addChild(background, 5);
    // Read after setContentSize, so the width is 760: the close button lands at x 720 and the
    // title at 380.
    const platform::Size bg = background->getContentSize();
    ZubNode::ZubSpriteButton* close = parts::closeButton([this] { hidePopup(); });
    close->setName("close");
    close->setPosition(bg.width - 40.0f, bg.height - 40.0f);
    background->addChild(close);
    ZubNode::ZubLabel* title = parts::label(Language::Lang("common_2770"), 30.0f, parts::kLight, true, true);
    title->setName("title");
    title->setPosition(bg.width / 2.0f, bg.height - 40.0f);
    background->addChild(title, 5);
    titleLabel = title;
    coinBox = CountBox::create(CountBox::TYPE_SHOP, platform::Size(120.0f, 40.0f), 20);
    // The count box may fail to build; the window then works without it, and drawInfo tests for it
    // again.
    if (coinBox != nullptr) {
        coinBox->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        coinBox->setPosition(110.0f, title->getPositionY());
        background->addChild(coinBox);
    }
    // The list is 100 shorter than the panel and starts 12 above its bottom, so its top edge lies
    // 88 below the panel's top, under the title row.
    scrollView = platform::ScrollView::create(platform::Size(bg.width, bg.height - 100.0f));
    scrollView->setName("list");
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setPosition(0.0f, 12.0f);
    background->addChild(scrollView);
}

void EventCoinShopPopup::showPopup(E_NpcShopType type) {
    shopType = type;
    optionButtonGrey(true);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Held by the success handler, so the popup outlives the wait for the reply.
    const platform::RefPtr<EventCoinShopPopup> self(this);
    PacketManager::TownShops::readTotalShop(
        type,
        [self](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // A popup taken off its parent during the wait is not shown or drawn.
            if (self->getParent() == nullptr) return;
            self->PopupBase::showPopup();
            self->drawInfo(true);
        },
        [] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The window was not shown by this request, so the button greyed above is restored
            // here instead of waiting for hidePopup.
            optionButtonGrey(false);
        });
}

void EventCoinShopPopup::hidePopup() {
    PopupBase::hidePopup();
    optionButtonGrey(false);
}

void EventCoinShopPopup::removePopup() {
    PopupBase::removePopup();
    optionButtonGrey(false);
}

void EventCoinShopPopup::drawInfo(bool resetScroll) {
    ++infoDraws;
    if (scrollView == nullptr) return;
    if (coinBox != nullptr) {
        // Price type and index follow from the shop type, which lets one box serve each currency.
        coinBox->setData(WorldTables::GetTownShopPriceType(shopType), WorldTables::GetTownShopPriceIndex(shopType));
        coinBox->drawCount();
    }
    drawList(resetScroll);
}

void EventCoinShopPopup::drawList(bool resetScroll) {
    if (scrollView == nullptr) return;
    // An unknown shop gives an empty list, and the grid call is still made with it.
    const InfoNpcShop* shop = TownShops::GetTownShopInfo(static_cast<int>(shopType), 0, 0);
    const std::vector<InfoNpcShop::ShopData> lines =
        shop != nullptr ? shop->getShopDataList() : std::vector<InfoNpcShop::ShopData>{};
    // The cells live no longer than the popup that keeps them.
    town_shop_grid::draw(cells, shopType, lines, *scrollView, background->getContentSize().width / 2.0f, resetScroll,
                         [this](int slot, int rewardIdx) { setShopBuy(slot, rewardIdx); });
}

// Slots count from 0 in the grid and from 1 in the request, so the first cell sends 1. Both
// outcomes just lower the loading cover raised here.
void EventCoinShopPopup::setShopBuy(int slot, int rewardIdx) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The purchase's handler redraws the shop from the top.
    PacketManager::TownShops::buyTownShopItem(
        shopType, 0, 0, slot + 1, rewardIdx, [](const char*) { PopupManager::getInstance()->hideLoadingPopup(false); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}
