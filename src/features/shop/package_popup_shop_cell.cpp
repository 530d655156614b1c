/*
 * Shows one day-counted shop product as a row, in a large layout with a claim button or a basic
 * one with a price. initCell creates the nodes once; the draw methods only resize, move, fill and
 * show or hide them, so a row can be redrawn freely. drawInfo resets what the layouts share and
 * picks one, which sets the height first because the positions are derived from it. A claim opens
 * a pick popup, and hiding that popup reads the pension data again and redraws the whole shop
 * popup, not just this row.
 */
#include "features/shop/package_popup_shop_cell.h"

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/shop/monthly_pick_up_popup.h"
#include "features/shop/package_popup.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPackagePopupShopCellScreen = "package shop row";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
// Each layout has two heights, the taller for a product with at least one day left and the
// `Unowned` one for the rest. Many positions are fractions of the height in use.
constexpr float kLargeHeight = 330.0f;
constexpr float kLargeUnownedHeight = 290.0f;
constexpr float kBasicHeight = 290.0f;
constexpr float kBasicUnownedHeight = 270.0f;
// Also needed wherever the frame's drawn width matters, as its content size leaves the scale out:
// a frame 100 wide covers 80.
constexpr float kFrameScale = 0.8f;
constexpr float kDaysSize = 22.0f;
constexpr float kDaysWrappedSize = 18.0f;
const platform::Size kBuySize(154.0f, 112.0f);
const platform::Size kGetSize(154.0f, 80.0f);
const platform::Color3B kLight{247, 245, 235};

// Decides between the two layouts. A product added here also needs a branch in onClick_Get, or its
// claim button opens nothing.
bool isMonthlyCardPackage(int product) {
    return product == MonthlyCardsPickUpPopup::kProduct || product == MonthlyEquipmentPickUpPopup::kProduct;
}

}  // namespace

PackagePopupShopCell* PackagePopupShopCell::create() {
    auto* cell = new PackagePopupShopCell();
    if (!cell->initCell()) {
        // Deleted directly because the cell has not been handed to the autorelease pool yet. A
        // cell that is returned has been, so the caller must add it to a parent or retain it to
        // keep it.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Gives the product whose texts and price replace this one's while days are left, or 0 if there is
// none. The ids follow no single offset (4001 leads to 4011, but 4016 to 4017), so a new pair has
// to be listed.
int PackagePopupShopCell::renewalOf(int product) {
    switch (product) {
        case 4001: return 4011;
        case 4004: return 4014;
        case 4005: return 4015;
        case 4016: return 4017;
        case 4018: return 4019;
        case 4020: return 4021;
        case 4022: return 4023;
        default: return 0;
    }
}

bool PackagePopupShopCell::initCell() {
    if (!platform::Node::init()) return false;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // The large height is just a starting size; setBackgroundHeight replaces it on each draw with
    // a product.
    background = ui_nodes::panel("res/ui/event/event_list_bg_1.png", platform::Size(kWidth, kLargeHeight), kPackagePopupShopCellScreen);
    background->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    background->setPosition(0.0f, 0.0f);
    addChild(background);
    setContentSize(background->getContentSize());
    const float w = kWidth;
    const float h = kLargeHeight;

    iconFrame = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kPackagePopupShopCellScreen);
    iconFrame->setScale(kFrameScale);
    iconFrame->setPosition(104.0f, 0.4f * h);
    background->addChild(iconFrame);
    icon = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kPackagePopupShopCellScreen);
    iconFrame->addChild(icon, 1);
    eventTag = ui_nodes::sprite("res/ui/shop/shop_text_event.png", kPackagePopupShopCellScreen);
    eventTag->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    eventTag->setPosition(-10.0f, 12.5f);
    eventTag->setVisible(false);
    iconFrame->addChild(eventTag, 2);

    buyButton = GameButton::create(GameButton::TYPE_TEXT, kBuySize, [](ZubNode::ZubButtonItem*) {});
    if (buyButton) {
        buyButton->setPosition(0.84f * w, iconFrame->getPositionY());
        if (buyButton->label) buyButton->label->setMaxScaleWidth(kBuySize.width * 0.9f);
        background->addChild(buyButton);
    }
    getButton = TextButton::create(TextButton::TYPE_PURPLE, kGetSize,
                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Get(sender); });
    if (getButton) {
        getButton->setText(Language::Lang("common_699"), 0.0f);
        if (getButton->label) getButton->label->setMaxScaleWidth(kGetSize.width * 0.8f);
        // Disabled until drawMonthlyBigSize finds a product with days left.
        getButton->setEnabled(false);
        getButton->setPosition(0.84f * w, iconFrame->getPositionY() - 40.0f);
        getAlarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kPackagePopupShopCellScreen);
        getAlarm->setPosition(kGetSize.width * 0.88f, kGetSize.height * 0.8f);
        getAlarm->setVisible(false);
        // As a child of the claim button the alarm disappears with it, so the basic layout only
        // has to hide the button.
        getButton->addChild(getAlarm, 5);
        background->addChild(getButton);
    }

    daysLabel = ui_nodes::label("", kFont, kDaysSize, kLight);
    daysLabel->setLineSpacing(1.0f);
    daysLabel->setVisible(false);
    background->addChild(daysLabel);
    nameLabel = ui_nodes::label("", kFont, 28.0f, kLight);
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setMaxScaleWidth(0.9f * w);
    background->addChild(nameLabel);
    descLabel = ui_nodes::label("", kFont, 20.0f, kLight);
    // Anchored at the top left, so a longer description grows downwards and its first line stays
    // in place.
    descLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    descLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    descLabel->setMaxScaleWidth(0.4f * w);
    background->addChild(descLabel);
    bonusPlate = ui_nodes::panel("res/ui/shop/shop_bonus_bg.png", kPackagePopupShopCellScreen);
    bonusPlate->setContentSize(platform::Size(0.7f * w, bonusPlate->getContentSize().height));
    bonusPlate->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    bonusPlate->setPosition(160.0f, 20.0f);
    background->addChild(bonusPlate);
    // Read after the plate was widened, so the label is centred on the final width.
    const platform::Size plate = bonusPlate->getContentSize();
    bonusLabel = ui_nodes::label("", kFont, 20.0f, kLight);
    bonusLabel->enableOutline(platform::Color4B::BLACK, 1);
    bonusLabel->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    bonusLabel->setMaxScaleWidth(plate.width - 20.0f);
    bonusLabel->setPosition(plate.width * 0.5f, plate.height * 0.52f);
    bonusPlate->addChild(bonusLabel);
    return true;
}

void PackagePopupShopCell::setScrollView(platform::ScrollView* view) {
    if (buyButton) buyButton->setScrollView(view);
}

// Needs shopInfo to be set, as it is read without a test; drawInfo returns before either layout
// when there is no product.
InfoShop* PackagePopupShopCell::shownProduct() const {
    const int renewal = renewalOf(shopInfo->getIdx());
    InfoShop* record = renewal != 0 ? GameManager::getInstance().shop().GetShopInfo(renewal) : nullptr;
    // A renewal product missing from the table leaves the product's own texts and price.
    return record ? record : shopInfo;
}

void PackagePopupShopCell::setBackgroundHeight(float height) {
    background->setContentSize(platform::Size(kWidth, height));
    // The cell's own size follows its background, so both report the same height after a change of
    // layout.
    setContentSize(background->getContentSize());
}

void PackagePopupShopCell::drawDaysText(const char* key, int days) {
    daysLabel->setVisible(true);
    // Back to the full size first, since an earlier draw may have left the smaller one. The lines
    // are then counted at 22, and three or more bring the size down to 18. The wrap width must be
    // set before this method is called, as the line count depends on it.
    daysLabel->setTTFFontSize(kDaysSize);
    daysLabel->setString(ZubUtils::format(Language::Lang(key).c_str(), days));
    if (daysLabel->getStringNumLines() > 2) daysLabel->setTTFFontSize(kDaysWrappedSize);
    // A redraw with the same text fits nothing by itself, and the sizes above undo an earlier fit.
    daysLabel->setFontSizeByMaxScaleWidth();
}

void PackagePopupShopCell::drawInfo() {
    // Without a product only the icon is hidden; the other nodes keep what the last draw gave
    // them.
    if (!shopInfo) {
        icon->setVisible(false);
        return;
    }
    nameLabel->setVisible(true);
    if (buyButton) {
        buyButton->setVisible(true);
        buyButton->setEnabled(true);
        if (buyButton->icon) buyButton->icon->setVisible(false);
    }
    icon->setVisible(true);
    // The icon follows the product itself, even when a layout takes its texts from the renewal
    // product.
    icon->setTexture(GameManager::GetShopIconPath(shopInfo->getIdx()));
    // Hidden up front because only a product with days left turns the days text and bonus plate on
    // again. Otherwise a row redrawn after its days ran out would still show them.
    daysLabel->setVisible(false);
    descLabel->setString(shopInfo->getDesc());
    bonusPlate->setVisible(false);
    eventTag->setVisible(false);
    if (isMonthlyCardPackage(shopInfo->getIdx())) drawMonthlyBigSize();
    else drawMonthlyBasicSize();
}

// Runs after the layout has set the height and filled the labels. Name and description are
// measured down from the top edge: at height 330 they stand at y 292 and 240.
void PackagePopupShopCell::placeCommon() {
    const float h = background->getContentSize().height;
    const platform::Size frame = iconFrame->getContentSize();
    icon->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    nameLabel->setPosition(0.045f * kWidth, h - 38.0f);
    // Starts 24 units right of the drawn frame: with a frame 100 wide, 104 + 100 * 0.8 / 2 + 24 =
    // 168.
    descLabel->setPosition(iconFrame->getPositionX() + frame.width * kFrameScale / 2.0f + 24.0f, h - 90.0f);
    bonusLabel->setPositionY(bonusPlate->getContentSize().height * 0.52f);
}

void PackagePopupShopCell::drawMonthlyBigSize() {
    const int days = shopInfo->getDay();
    const bool owned = days >= 1;
    setBackgroundHeight(owned ? kLargeHeight : kLargeUnownedHeight);
    const float h = background->getContentSize().height;
    if (buyButton) buyButton->setTextureSize(kGetSize);
    if (getButton) {
        getButton->setVisible(true);
        // Enabled again below only when days are left, so an unowned product shows the button
        // without letting it be pressed.
        getButton->setEnabled(false);
    }
    if (!owned) {
        iconFrame->setPositionY(0.4f * h);
        descLabel->setString(shopInfo->getDesc());
        nameLabel->setString(shopInfo->getName());
        if (buyButton) buyButton->setPositionY(0.56f * h);
        if (getButton) getButton->setPositionY(0.26f * h);
        if (getAlarm) getAlarm->setVisible(false);
    } else {
        const InfoShop* renewal = shownProduct();
        iconFrame->setPositionY(0.54f * h);
        const float frameWidth = iconFrame->getContentSize().width * kFrameScale;
        daysLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        daysLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        daysLabel->setMaxLineWidth(frameWidth - 4.0f);
        // The bounding box takes in the frame's scale and its new position, so the frame must be
        // moved first. With the top centre anchor the text hangs just under the icon.
        daysLabel->setPosition(iconFrame->getPositionX(), iconFrame->getBoundingBox().getMinY());
        drawDaysText("common_3115", days);
        nameLabel->setString(renewal->getName());
        descLabel->setString(renewal->getDesc());
        // The alarm marks a day not yet collected. The button stays enabled after collecting; only
        // the alarm goes away.
        if (getAlarm) getAlarm->setVisible(!shopInfo->getReceivedToday());
        if (getButton) getButton->setEnabled(true);
        if (buyButton) buyButton->setPositionY(0.6f * h);
        if (getButton) getButton->setPositionY(0.32f * h);
    }
    placeCommon();
    if (buyButton) {
        // Overrides the enabling done in drawInfo: in this layout the buy button carries a fixed
        // text instead of a price and can't be pressed.
        buyButton->setEnabled(false);
        buyButton->setText(Language::Lang("common_2029"), 0.0f);
    }
}

void PackagePopupShopCell::drawMonthlyBasicSize() {
    const int days = shopInfo->getDay();
    const bool owned = days >= 1;
    setBackgroundHeight(owned ? kBasicHeight : kBasicUnownedHeight);
    const float h = background->getContentSize().height;
    if (buyButton) {
        buyButton->setTextureSize(kBuySize);
        // The product's own price first; the owned branch below replaces it with the renewal's.
        buyButton->setText(shopInfo->getPriceText(), 0.0f);
    }
    if (getButton) getButton->setVisible(false);
    if (!owned) {
        iconFrame->setPositionY(0.4f * h);
        nameLabel->setString(shopInfo->getName());
        descLabel->setString(shopInfo->getDesc());
    } else {
        iconFrame->setPositionY(0.44f * h);
        const InfoShop* renewal = shownProduct();
        nameLabel->setString(renewal->getName());
        descLabel->setString(renewal->getDesc());
        // The days label is shared by both layouts, so the wrap width, alignment and anchor of the
        // large one are reset before the text is measured.
        daysLabel->setMaxLineWidth(0.0f);
        daysLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        daysLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        daysLabel->setMaxScaleWidth(0.4f * kWidth);
        drawDaysText("common_3105", days);
        if (buyButton) buyButton->setText(renewal->getPriceText(), 0.0f);
        bonusPlate->setVisible(true);
        bonusLabel->setString(Language::Lang("common_3106"));
    }
    placeCommon();
    // Has to follow placeCommon, which sets the description's x that the days text lines up with.
    if (owned) daysLabel->setPosition(descLabel->getPositionX(), 84.0f);
    // The buttons follow the icon's height: 0.44 * 290 = 127.6 when owned, 0.4 * 270 = 108 when
    // not.
    if (buyButton) buyButton->setPositionY(iconFrame->getPositionY());
    if (getButton) getButton->setPositionY(iconFrame->getPositionY() - 40.0f);
}

void PackagePopupShopCell::onClick_Get(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // Days are checked again on the press, so a row whose product has run out since the last draw
    // opens no popup.
    if (!shopInfo || shopInfo->getDay() < 1) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!hud) return;
    MonthlyPickUpPopup* popup = nullptr;
    if (shopInfo->getIdx() == MonthlyEquipmentPickUpPopup::kProduct) popup = MonthlyEquipmentPickUpPopup::create();
    else if (shopInfo->getIdx() == MonthlyCardsPickUpPopup::kProduct) popup = MonthlyCardsPickUpPopup::create();
    if (!popup) return;
    // Held by the callback: the shop may redraw its list while the pick is open.
    popup->setHideCallback([row = platform::RefPtr<PackagePopupShopCell>(this)] { row->readPensionsData(); });
    hud->addPopup(popup, true);
}

void PackagePopupShopCell::readPensionsData() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // `keep` holds the row until the reply has been handled, which is what keeps the captured
    // `this` valid if the list drops the row meanwhile.
    PacketManager::TownShops::readReadShopPension([this, keep = platform::RefPtr<PackagePopupShopCell>(this)](
                                                      const char* reply) { redrawPackagePopup(reply); });
}

void PackagePopupShopCell::redrawPackagePopup(const char*) {
    // Closed before the shop popup is looked up, so the loading popup goes away even if the shop
    // has been closed. The reply's text is not used here.
    PopupManager::getInstance()->hideLoadingPopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Looked up by name at reply time instead of being remembered; without a HUD or an open shop
    // popup the redraw is simply skipped.
    if (auto* shop = hud ? dynamic_cast<PackagePopup*>(hud->getPopup(PackagePopup::kName)) : nullptr) {
        shop->drawInfo();
        shop->drawTime(0.0f);
    }
}
