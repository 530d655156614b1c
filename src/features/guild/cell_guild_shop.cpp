/*
 * Builds one guild shop card and carries a purchase from the tap to the reply. The constructor
 * lays the nodes out once, and drawInfo fills them from the borrowed row. A tap on the buy button
 * opens a count chooser, whose count goes to confirmCount; a yes there leads to purchase, and both
 * outcomes of the request end in afterGuildPurchase. The card keeps no coin balance of its own: it
 * is read from the user info at each check.
 */
#include "features/guild/cell_guild_shop.h"

#include <string>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "features/town/town_multi_shop_popup.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_popup_of.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kGuildShopCardScreen = "guild shop card";
constexpr const char* kGuildShopFont = "fonts/NotoSansCJKkr-Medium.otf";
// Type and index together name the coin as a reward; the index alone serves for the held count and
// the item icon.
constexpr int kGuildCoinType = 3;
constexpr int kGuildCoin = 407;
const platform::Color3B kGuildShopCream(247, 245, 235);
const platform::Color3B kGuildShopBrown(94, 72, 50);

void guildShopSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

int heldCoins() { return static_cast<int>(UserInfo::getInstance().getItemCount(kGuildCoin)); }

// The purchase's last word on every outcome: the cover goes and the shopping street redraws.
void afterGuildPurchase() {
    // The street is looked up when the reply comes, and nothing is redrawn when there is none.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (auto* street = hudPopupOf<TownMultiShopPopup>()) street->drawInfo();
}

}  // namespace

// The labels hold placeholder text until drawInfo is called. A null row is allowed: drawInfo then
// hides the card.
CellGuildShop::CellGuildShop(int place, InfoGuildShopItem* row) : position(place), item(row) {
    init();
    initUI();
}

void CellGuildShop::initUI() {
    background = ui_nodes::sprite("res/ui/town/town_shop_item_bg.png", kGuildShopCardScreen);
    background->setPosition(platform::Vec2::ZERO);
    addChild(background);
    // The card takes the size of its background picture, and the parts below are placed from that
    // size.
    const platform::Size card = background->getContentSize();
    setContentSize(card);

    nameLabel = ui_nodes::label("Name", kGuildShopFont, 22.0f, kGuildShopBrown);
    nameLabel->setName("name");
    nameLabel->setAlignment(platform::TextHAlignment::CENTER);
    nameLabel->setMaxLineWidth(card.width * 0.9f);
    nameLabel->setPosition(card.width / 2.0f, card.height * 0.85f);
    background->addChild(nameLabel, 2);

    buyButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_8.png",
                                                 [this](ZubNode::ZubButtonItem* button) { onClick_Buy(button); });
    buyButton->setName("buy");
    const platform::Size button = buyButton->getContentSize();
    // A taller touch area than the picture.
    buyButton->setContentSize(platform::Size(button.width, button.height * 2.0f));
    buyButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // The size here is the one read before the touch area was doubled: a picture 60 high puts the
    // button at 19 + 30 = 49, not at 19 + 60 = 79.
    buyButton->setPosition(card.width / 2.0f, 19.0f + button.height / 2.0f);
    background->addChild(buyButton, 2);
    // Read only after the button is resized and placed, because the detail area begins at the top
    // of this box.
    const platform::Rect touch = buyButton->getBoundingBox();

    detailArea = ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png",
                                                        [this](ZubNode::ZubButtonItem* area) { onClick_Detail(area); });
    detailArea->setName("detail");
    // The white picture only gives the area something to be built from; it is hidden and the touch
    // size is set below.
    if (detailArea->sprite != nullptr) detailArea->sprite->setVisible(false);
    detailArea->setAnchorPoint(platform::Vec2::ZERO);
    // With a touch box 120 high that ends at y 109 on a card 300 high, the area is 180 high and
    // reaches from 109 to 289.
    detailArea->setTextureSize(platform::Size(card.width, card.height - touch.size.height));
    detailArea->setPosition(0.0f, touch.getMaxY());
    background->addChild(detailArea, 1);

    // The icon and the price are children of the button, so they are placed within its enlarged
    // size: at a width of 200 they sit at x 40 and 100.
    const platform::Size area = touch.size;
    priceIcon = ui_nodes::sprite(GameManager::GetItemIconPath(kGuildCoin, false), kGuildShopCardScreen);
    priceIcon->setName("priceIcon");
    priceIcon->setScale(0.84f);
    priceIcon->setPosition(area.width * 0.2f, area.height * 0.5f);
    buyButton->addChild(priceIcon);
    priceLabel = ui_nodes::label("0", kGuildShopFont, 28.0f, kGuildShopCream);
    priceLabel->setName("price");
    priceLabel->enableOutline(platform::Color4B::BLACK, 1);
    priceLabel->enableShadow(platform::Color4B::BLACK, platform::Size(1.0f, -1.0f));
    priceLabel->setPosition(area.width * 0.5f, area.height * 0.5f);
    buyButton->addChild(priceLabel);

    // The cell may come back null; the card then works without it, and later uses test for that.
    itemCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    if (itemCell != nullptr) {
        itemCell->setScale(0.7f);
        itemCell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        itemCell->setPosition(card.width / 2.0f, card.height / 2.0f);
        background->addChild(itemCell, 1);
    }
}

// The card's touch targets share one view: the buy button, the detail area and the item cell's own
// button, when it has one.
void CellGuildShop::setScrollView(platform::ScrollView* view) {
    buyButton->setScrollView(view);
    detailArea->setScrollView(view);
    if (itemCell != nullptr && itemCell->getButton() != nullptr) itemCell->getButton()->setScrollView(view);
}

void CellGuildShop::drawInfo() {
    // A card without a row is hidden and left as it was; a later call with a row shows it again.
    setVisible(item != nullptr);
    if (item == nullptr) return;
    if (itemCell != nullptr) itemCell->setReward(item->getRewardType(), item->getRewardIdx(), item->getRewardCount());
    nameLabel->setString(GameManager::GetRewardName(item->getRewardType(), item->getRewardIdx()));
    priceLabel->setString(ZubUtils::format("%d", item->getPCount()));
    priceIcon->setTexture(GameManager::GetItemIconPath(kGuildCoin, false));
}

void CellGuildShop::onClick_Detail(ZubNode::ZubButtonItem* /*button*/) {}

void CellGuildShop::onClick_Buy(ZubNode::ZubButtonItem* /*button*/) {
    if (item == nullptr) return;
    guildShopSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const int held = heldCoins();
    const int price = item->getPCount();
    // The chooser's callback holds a reference, so the card stays alive until the answer even if
    // the shop drops it meanwhile.
    const platform::RefPtr<CellGuildShop> self(this);
    CountPopup* chooser = CountPopup::create([self](int count) { self->confirmCount(count); });
    if (chooser == nullptr) return;
    hud->addPopup(chooser, true);
    // A count of 0 reaches the callback, which explains why nothing can be bought.
    chooser->setIsAllowZero(true);
    if (chooser->okButton != nullptr && chooser->okButton->label != nullptr)
        chooser->okButton->label->setString(Language::Lang("common_407"));
    chooser->getTitleLabel()->setString(Language::Lang("common_409"));
    chooser->setNameText(Language::Lang("common_1473"), 230.0f);
    chooser->setUnitValue(price);
    chooser->setIcon(GameManager::GetRewardIconPath(kGuildCoinType, kGuildCoin, false), 0.7f);
    chooser->setSliderValue(0);
    chooser->drawSliderCount();
    chooser->drawExtraCount();
    // A price of 0 sells nothing rather than dividing by it.
    chooser->setSliderMaximum(price > 0 ? held / price : 0);
    // The slider starts at 1 when at least one piece can be paid for; otherwise it stays at the 0
    // set above.
    if (price > 0 && held >= price) {
        chooser->setSliderValue(1);
        chooser->drawSliderCount();
        chooser->drawExtraCount();
    }
}

void CellGuildShop::confirmCount(int count) {
    if (item == nullptr) return;
    PopupManager* popups = PopupManager::getInstance();
    // The balance is read again, since it can change while the chooser is open. A count of 0 that
    // comes from too few coins ends here with the notice.
    if (heldCoins() < item->getPCount()) {
        std::string coin = GameManager::GetRewardName(kGuildCoinType, kGuildCoin);
        ZubUtils::AppendStringFinalConsonant(coin, Language::Lang("common_287"), Language::Lang("common_1123"));
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), coin, nullptr, nullptr);
        return;
    }
    const std::string goods = GameManager::GetRewardName(item->getRewardType(), item->getRewardIdx());
    // The ending after the name depends on whether the name closes with a final consonant, as
    // Korean particles do; the formatted count follows.
    const std::string text = goods +
                             Language::Lang(ZubUtils::IsStringFinalConsonant(goods) ? "common_1115" : "common_616") +
                             ZubUtils::format(Language::Lang("common_126").c_str(), count);
    const platform::RefPtr<CellGuildShop> self(this);
    // The count is captured by value and the card by reference count, because the answer comes
    // after this method has returned.
    popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, goods, text, [self, count] { self->purchase(count); }, nullptr);
}

void CellGuildShop::purchase(int count) {
    // A player with enough coins can still slide to 0 and confirm it; no request is sent then.
    if (count == 0 || item == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Neither callback captures the card, so the reply may arrive after it is gone. Both take down
    // the cover raised above.
    PacketManager::TownShops::buyGuildShopItem(item->getIdx(), count, [](const char*) { afterGuildPurchase(); },
                                               &afterGuildPurchase);
}
