/*
 * Builds a shop tile and runs a purchase up to the point where the owner takes over. init creates
 * the nodes once; setInfo stores a shop line and drawInfo repaints from it, so one tile can show
 * different lines in turn. A tap on the price button goes through onClick_Buy, usually with a
 * question, to cbYes, which compares the player's holdings with the price. It then either calls
 * the owner's callback or explains the shortage. The shop kind decides the currency, the question
 * and the shortage message.
 */
#include "ui/cells/cell_town_shop.h"

#include <string>

#include "data/e_goods.h"
#include "data/e_reward_type.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/world/world_tables.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/town_shops.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/feature_screens.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

constexpr const char* kCellTownShopScreen = "town shop cell";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kBuyImage = "res/ui/common/common_btn_8.png";
const platform::Color3B kNameColor(94, 72, 50);
const platform::Color3B kSoldOutColor(251, 106, 73);
const platform::Color3B kPriceColor(247, 245, 235);

// The exchange shop pays with an item and takes no confirmation.
constexpr int kExchangeShop = 7;
// The shops whose shortage offers the package shop, and the one that confirms with its own text.
constexpr int kPackageOfferShop = 9;
constexpr int kEventShop = 10;
constexpr int kPackageShopTab = 4;
constexpr int kShopPurchaseTrigger = 1007;

}  // namespace

// Inside a constructor the virtual call runs this class's own init, not an override in a derived
// class.
CellTownShop::CellTownShop() { init(); }

bool CellTownShop::init() {
    if (!Node::init()) return false;
    // Sets the no-goods key before any node exists, so the tile counts as unfilled until setInfo.
    initData();

    tile = ui_nodes::sprite(kTileImage, kCellTownShopScreen);
    addChild(tile);
    const platform::Size tileSize = tile->getContentSize();
    const float w = tileSize.width;
    const float h = tileSize.height;

    nameLabel = ui_nodes::label("Name", kFont, 22.0f, kNameColor);
    nameLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    nameLabel->setAlignment(platform::TextHAlignment::CENTER);
    nameLabel->setPosition(w / 2.0f, h * 0.85f);
    nameLabel->setMaxLineWidth(w * 0.9f);
    tile->addChild(nameLabel);

    itemCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
    if (!itemCell) return false;
    itemCell->setPosition(w / 2.0f, h / 2.0f);
    itemCell->setScale(0.75f);
    tile->addChild(itemCell);

    soldOut = platform::Node::create();
    soldOut->setName("soldOut");
    soldOut->setVisible(false);
    // The higher order draws the cover over the name, icon and buttons, which are added at the
    // default order. Its text in turn lies above the dark copy of the tile.
    tile->addChild(soldOut, 2);
    platform::Sprite* dark = ui_nodes::sprite(kTileImage, kCellTownShopScreen);
    dark->setPosition(w / 2.0f, h / 2.0f);
    dark->setColor(platform::Color3B::BLACK);
    dark->setOpacity(150);
    soldOut->addChild(dark);
    ZubNode::ZubLabel* soldOutText = ui_nodes::label(Language::Lang("common_632"), kFont, 32.0f, kSoldOutColor);
    soldOutText->enableOutline(platform::Color4B::BLACK, 1);
    soldOutText->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    soldOutText->setPosition(w / 2.0f, h / 2.0f);
    soldOut->addChild(soldOutText, 1);

    buyButton = ZubNode::ZubSpriteButton::create(
        kBuyImage, [this](ZubNode::ZubButtonItem* sender) { onClick_Buy(sender); });
    if (!buyButton) return false;
    buyButton->setName("buy");
    // Keeps the picture's size, because the button's content size is enlarged below. A picture 60
    // high puts the button at 30 + 19 = 49 and makes the touch area 90 high.
    const platform::Size buySize = buyButton->getContentSize();
    buyButton->setPosition(w / 2.0f, buySize.height / 2.0f + 19.0f);
    // A taller touch area than the picture.
    buyButton->setContentSize(platform::Size(buySize.width, buySize.height * 1.5f));
    buyButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    tile->addChild(buyButton);
    // Read again after the enlargement: the icon and price are placed in the touch area, and
    // drawInfo measures the same way.
    const platform::Size touchSize = buyButton->getContentSize();
    priceIcon = platform::Sprite::create();
    priceIcon->setPosition(touchSize.width * 0.2f, touchSize.height * 0.5f);
    priceIcon->setScale(0.48f);
    buyButton->addChild(priceIcon);
    priceLabel = ui_nodes::label("0", kFont, 28.0f, kPriceColor);
    priceLabel->enableOutline(platform::Color4B::BLACK, 1);
    priceLabel->enableShadow(platform::Color4B::BLACK, platform::Size(1.0f, -1.0f), 0);
    priceLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    priceLabel->setPosition(touchSize.width * 0.55f, touchSize.height * 0.5f);
    buyButton->addChild(priceLabel);

    detailButton = ZubNode::ZubSpriteButton::createSprite(
        "zub/white_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Detail(sender); });
    if (!detailButton) return false;
    // The button serves as a touch area only, so its one-pixel picture is hidden.
    if (detailButton->sprite) detailButton->sprite->setVisible(false);
    // Measured from the picture, not the taller touch area: with the picture 60 high, the detail
    // area starts at 49 + 30 = 79.
    const float buyTop = buyButton->getPositionY() + buySize.height / 2.0f;
    detailButton->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    detailButton->setPosition(0.0f, buyTop);
    detailButton->setContentSize(platform::Size(w, h - buySize.height));
    tile->addChild(detailButton);
    return true;
}

// Key -1 marks a tile without goods; drawInfo hides such a tile and onClick_Detail ignores it.
void CellTownShop::initData() {
    line = InfoNpcShop::ShopData{};
    line.key = -1;
}

void CellTownShop::setInfo(E_NpcShopType shopKind, const InfoNpcShop::ShopData& shopLine, bool gradePoint) {
    kind = shopKind;
    line = shopLine;
    drawInfo(gradePoint);
}

void CellTownShop::drawInfo(bool gradePoint) {
    if (line.key == -1) {
        setVisible(false);
        return;
    }
    setVisible(true);

    // The reward icon's own button is switched off, leaving taps to the tile's detail and buy
    // buttons.
    itemCell->getButton()->setEnabled(false);
    itemCell->setReward(line.rewardType, line.rewardIdx, line.count);
    itemCell->showGradePoint(gradePoint);

    // Kept in a field because onClick_Buy uses it as the title of its question.
    name = GameManager::GetRewardName(line.rewardType, line.rewardIdx);
    nameLabel->setString(name);

    priceIcon->setVisible(true);
    // Without a shop kind the line itself names the currency through priceKind; otherwise the
    // picture follows from the shop's number.
    if (kind == E_NpcShopType::NONE) {
        priceIcon->setTexture(GameManager::GetGoodsIconPath(static_cast<E_GOODS>(line.priceKind), false));
    } else {
        priceIcon->setTexture(GameManager::GetTownShopPricePath(shopKindNumber()));
    }
    priceIcon->setScale(0.84f);
    const platform::Size touchSize = buyButton->getContentSize();
    // Put back on each draw, because an exchange line moves the label to the centre and the tile
    // may get another kind of line later.
    priceLabel->setPosition(touchSize.width * 0.55f, touchSize.height * 0.5f);
    priceLabel->setString(std::to_string(line.price));

    // A count of 0 or less means sold out: the cover appears and both buttons stop reacting.
    const bool onSale = line.count >= 1;
    soldOut->setVisible(!onSale);
    buyButton->setEnabled(onSale);
    detailButton->setEnabled(onSale);

    // Has to come last, since it overrides the icon and price set above: exchange tiles show a
    // centred caption and no number.
    if (shopKindNumber() == kExchangeShop) {
        priceIcon->setVisible(false);
        priceLabel->setPosition(touchSize.width * 0.5f, touchSize.height * 0.5f);
        priceLabel->setString(Language::Lang("common_1119"));
    }
}

// The reward icon's button gets the view as well, even though drawInfo keeps it disabled.
void CellTownShop::setScrollView(platform::ScrollView* view) {
    detailButton->setScrollView(view);
    buyButton->setScrollView(view);
    itemCell->getButton()->setScrollView(view);
}

// Equipment opens its own preview, which needs the game screen and a table record; if either is
// absent, the tap is only logged. Other rewards are packed into a StructReward for the resource
// popup.
void CellTownShop::onClick_Detail(ZubNode::ZubButtonItem*) {
    if (line.key == -1) return;
    if (line.rewardType == static_cast<int>(E_REWARDTYPE::EQUIPMENT)) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        InfoEquip* record = GameManager::getInstance().equipment().GetEquip(line.rewardIdx);
        if (!hud || !record) {
            platform::Log::info("town shop cell: no equipment " + std::to_string(line.rewardIdx) + " to show");
            return;
        }
        feature_screens::previewEquip(record, false);
        return;
    }
    StructReward reward;
    reward.type = line.rewardType;
    reward.index = line.rewardIdx;
    reward.count = line.count;
    if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
}

void CellTownShop::onClick_Buy(ZubNode::ZubButtonItem*) {
    // Without an owner's callback the tap does nothing, not even play the sound.
    if (!buyCallback) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const int shop = shopKindNumber();
    if (shop == kExchangeShop) {
        cbYes();
        return;
    }
    const char* question = shop == kPackageOfferShop || shop == kEventShop ? "common_2769" : "common_415";
    // The answer handler holds a pointer to this cell, so the cell must still exist when the
    // player answers.
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, name, Language::Lang(question),
                                                [this] { cbYes(); }, {});
}

// Reads the holdings at the moment of confirmation, so a change while the question was open
// counts. The price type and index gathered here serve the shortage messages.
void CellTownShop::cbYes() {
    const int shop = shopKindNumber();
    std::uint32_t held = 0;
    int priceType = 0;
    int priceIndex = 0;
    if (kind == E_NpcShopType::NONE) {
        held = UserInfo::getInstance().getGoods(line.priceKind);
        priceType = static_cast<int>(E_REWARDTYPE::GOODS);
        priceIndex = line.priceKind;
    } else {
        held = TownShops::GetTownShopPriceExistCount(shop);
        priceType = WorldTables::GetTownShopPriceType(kind);
        priceIndex = WorldTables::GetTownShopPriceIndex(kind);
    }

    // A negative price from the reply is never affordable rather than always.
    if (line.price >= 0 && held >= static_cast<std::uint32_t>(line.price)) {
        // Nothing is deducted here; the owner gets the line's key and the reward index and carries
        // out the purchase.
        if (buyCallback) buyCallback(line.key, line.rewardIdx);
        // The portrait condition is checked only for lines without a shop kind, and only after the
        // callback has run.
        if (kind == E_NpcShopType::NONE) {
            if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kShopPurchaseTrigger, 0, 0);
        }
        return;
    }

    PopupManager* popups = PopupManager::getInstance();
    // Signed, to match the price in the subtraction and in the formatted messages.
    const int heldCount = static_cast<int>(held);
    if (shop == kExchangeShop) {
        const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(priceIndex);
        // A price item the tables lack still explains the shortage, without its name.
        const std::string itemName = item ? item->getName() : std::string();
        const std::string title = ZubUtils::format(Language::Lang("common_178").c_str(), itemName.c_str());
        // The arguments go in as name, price, name, amount held, so each translation needs its
        // placeholders in that order.
        const std::string text = ZubUtils::format(Language::Lang("common_1675").c_str(), itemName.c_str(), line.price,
                                                  itemName.c_str(), heldCount);
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text, {}, {});
        return;
    }
    if (shop == kPackageOfferShop) {
        // States the missing amount: a price of 300 with 120 held gives 180.
        const std::string text = ZubUtils::format(Language::Lang("common_2779").c_str(), line.price - heldCount);
        popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), text,
                               [] {
                                   // Closes the alert before opening the package screen. The
                                   // handler captures nothing, so it does not depend on this cell
                                   // staying alive.
                                   PopupManager::getInstance()->hideAlertPopup();
                                   if (GameSceneUI* hud = GameSceneUI::getInstance())
                                       hud->pushScreen("PackagePopup", kPackageShopTab, true);
                               },
                               {});
        return;
    }
    // The remaining kinds end here, the event shop included: it has its own question but shares
    // this message, which names the currency that falls short.
    std::string text = GameManager::GetRewardName(priceType, priceIndex);
    ZubUtils::AppendStringFinalConsonant(text, Language::Lang("common_287"), Language::Lang("common_1123"));
    popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), text, {}, {});
}
