/*
 * Builds and runs the popup that enlarges the bag, with one section paid in gems and one earned by
 * an advert. initUI lays out both sections once, putting a button and a plate at the same spot in
 * each, and drawInfo shows one of the two by comparing the bag sizes in UserInfo with the caps in
 * the settings. A press checks the cap again before it sends updateInventoryExtra; without the
 * advert pass, a video comes first on the advert path. The reply handlers are static and look up
 * the open screens through the HUD, so they keep no pointer to the popup.
 */
#include "features/inventory/inventory_buy_popup.h"

#include <new>
#include <string>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/inventory/layer_inven.h"
#include "features/inventory/layer_inven_parts.h"
#include "features/town/town_storage_popup.h"
#include "net/messages/packet_manager_storage.h"
#include "net/zub_analytics_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/rewarded_video.h"

namespace {

const platform::Size kBagPopupSize{678.0f, 694.0f};
const platform::Size kBagButtonSize{170.0f, 102.0f};
const platform::Color3B kBagTitle{85, 81, 75};
const platform::Color3B kBagHeader{187, 114, 61};
const platform::Color3B kBagText{94, 72, 50};
constexpr const char* kBagAdvertEvent = "m_ad_bag_ex";
constexpr const char* kBagPassIcon = "res/ui/common/common_ad_icon_1.png";
constexpr const char* kBagAdvertIcon = "res/ui/common/common_ad_icon.png";
constexpr int kBagAdvertDailyQuest = 1036;
constexpr float kBagVideoTimeout = 10.0f;
constexpr int kBagTickerTag = 2405;

int bagSetting(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

// The gem part of the bag and the advert part: the bag's capacity is their sum.
int gemBag() { return UserInfo::getInstance().inventoryBase; }
int advertBag() { return UserInfo::getInstance().inventoryExtra; }

// The translated text is used as a format string, so it needs exactly one integer placeholder for
// the unit. The counts go on a second line: held 10 and cap 50 give "(10/50)". The same string is
// passed to ChangeLabel after setString, so the appended part and the part to recolour must stay
// identical.
void bagDescription(ZubNode::ZubLabel* label, const char* key, int unit, int held, int cap) {
    if (label == nullptr) return;
    const std::string counts = ZubUtils::format("(%d/%d)", held, cap);
    label->setColor(kBagText);
    label->setString(ZubUtils::format(Language::Lang(key).c_str(), unit) + "\n" + counts);
    ZubUtils::ChangeLabel(label, counts, platform::Color3B::BLACK, false, true);
}

void showBagNode(platform::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void logBagAdvert() {
    ZubAnalyticsManager::LogEvent(kBagAdvertEvent, std::vector<std::string>{}, std::vector<std::string>{}, false);
}

// One section: the divider, the bag icon with the slots one extension adds, the header and the
// description; returns the description.
ZubNode::ZubLabel* bagSection(platform::Node* parent, float y, const char* header, int unit) {
    const float width = kBagPopupSize.width;
    platform::Scale9Sprite* line = inven_parts::panel("res/ui/common/small_popup/common_spopup_line_1.png");
    // The divider keeps its image height and is 60 narrower than the popup: 678 - 60 = 618, which
    // leaves 30 on either side.
    line->setContentSize(platform::Size(width - 60.0f, line->getContentSize().height));
    line->setPosition(width / 2.0f, y + 90.0f);
    parent->addChild(line);
    platform::Sprite* plate = inven_parts::sprite("res/ui/common/common_icon_bg_8.png");
    plate->setScale(0.9f);
    plate->setPosition(width * 0.18f, y);
    parent->addChild(plate);
    const platform::Size plateSize = plate->getContentSize();
    platform::Sprite* bag = ui_nodes::frameSprite("common_bottom_icon_3.png", "inventory");
    bag->setScale(1.2f);
    bag->setPosition(plateSize.width / 2.0f, plateSize.height / 2.0f);
    plate->addChild(bag);
    ZubNode::ZubLabel* count = inven_parts::label(ZubUtils::format("%d", unit), 36.0f, inven_parts::kLightText);
    if (count) {
        count->enableOutline(platform::Color4B::BLACK, 1);
        count->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
    }
    // With the bottom right anchor the number grows to the left, so a longer unit stays inside the
    // plate's right edge.
    inven_parts::place(plate, count, plateSize.width - 6.0f, 4.0f, 1);
    ZubNode::ZubLabel* title = inven_parts::label(Language::Lang(header), 30.0f, kBagHeader);
    if (title) title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    inven_parts::place(parent, title, width * 0.3f, y + 45.0f);
    ZubNode::ZubLabel* description = inven_parts::label("", 22.0f, kBagText);
    if (description) description->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    inven_parts::place(parent, description, width * 0.3f, y + 20.0f);
    return description;
}

// Starts hidden at the same position as a section's button; drawInfo later makes one of the two
// visible.
platform::Scale9Sprite* bagPlate(platform::Node* parent, float x, float y) {
    platform::Scale9Sprite* plate = inven_parts::panel("res/ui/common/common_btn_1_off.png");
    plate->setContentSize(kBagButtonSize);
    plate->setPosition(x, y);
    plate->setVisible(false);
    parent->addChild(plate);
    return plate;
}

}  // namespace

InventoryBuyPopup* InventoryBuyPopup::create() { return initSharedPopup(new (std::nothrow) InventoryBuyPopup); }

// The background doubles as the "already built" mark, so a repeated call adds no second set of
// nodes.
void InventoryBuyPopup::initUI() {
    if (background) return;
    const float width = kBagPopupSize.width;
    const float height = kBagPopupSize.height;
    platform::Scale9Sprite* panel = inven_parts::panel("res/ui/common/small_popup/common_spopup_bg_4.png");
    panel->setContentSize(kBagPopupSize);
    panel->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(panel);
    background = panel;

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_closeBtn(sender); });
    if (close) {
        close->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        close->setPosition(width, height);
        inven_parts::pressScale(close);
        panel->addChild(close);
    }
    inven_parts::place(panel, inven_parts::label(Language::Lang("common_289"), 50.0f, kBagTitle), width / 2.0f,
                       height - 60.0f);

    // Centre of both buttons and both plates: 678 - 50 - 85 = 543, so their right edge stays 50
    // from the popup's edge.
    const float buttonX = width - 50.0f - kBagButtonSize.width / 2.0f;
    // The gem section.
    const float gemY = height * 0.58f;
    buyDescription = bagSection(panel, gemY, "common_3087", bagSetting(E_SETTING::BAG_EXTRA_UNIT));
    buyButton = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, kBagButtonSize,
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_buyBtn(sender); });
    if (buyButton) {
        buyButton->setTitleText(Language::Lang("common_407"), 30.0f);
        buyButton->setPriceIcon(E_GOODS::GEM);
        // The price is read from the settings here, once, while drawInfo reads the caps and units
        // again on each redraw.
        buyButton->setPriceText(ZubUtils::format("%d", bagSetting(E_SETTING::BAG_EXTRA_GEM)), 0.0f);
        inven_parts::pressScale(buyButton);
        buyButton->setPosition(buttonX, gemY);
        panel->addChild(buyButton);
    }
    platform::Scale9Sprite* gemPlate = bagPlate(panel, buttonX, gemY);
    inven_parts::place(gemPlate, inven_parts::label(Language::Lang("common_413"), 30.0f, inven_parts::kLightText),
                       kBagButtonSize.width / 2.0f, kBagButtonSize.height / 2.0f);
    buyPlate = gemPlate;

    // The advert section.
    const float advertY = height * 0.25f;
    adsDescription = bagSection(panel, advertY, "common_3088", bagSetting(E_SETTING::ADS_INVENTORY_ADDS));
    ZubNode::ZubSpriteButton* advert = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_ads.png", [this](ZubNode::ZubButtonItem* sender) { onClick_adsBtn(sender); });
    adsButton = advert;
    if (advert) {
        advert->setTextureSize(kBagButtonSize);
        inven_parts::pressScale(advert);
        advert->setPosition(buttonX, advertY);
        panel->addChild(advert);
        // The icon is picked when the popup is built and is not updated by drawInfo. The press
        // itself asks for the pass again, so the path taken follows the state at that moment and
        // not the icon.
        adsIcon = inven_parts::sprite(GameScene::isAdvertPassActive() ? kBagPassIcon : kBagAdvertIcon);
        adsIcon->setScale(2.4f);
        adsIcon->setPosition(kBagButtonSize.width / 2.0f, kBagButtonSize.height * 0.6f);
        advert->addChild(adsIcon);
    }
    platform::Scale9Sprite* waitPlate = bagPlate(panel, buttonX, advertY);
    adsPlateLabel = inven_parts::label("", 20.0f, inven_parts::kLightText);
    if (adsPlateLabel) {
        adsPlateLabel->enableOutline(platform::Color4B::BLACK, 1);
        adsPlateLabel->setMaxScaleWidth(kBagButtonSize.width * 0.8f);
    }
    inven_parts::place(waitPlate, adsPlateLabel, kBagButtonSize.width / 2.0f, kBagButtonSize.height / 2.0f);
    adsPlate = waitPlate;
}

void InventoryBuyPopup::showPopup() {
    PopupBase::showPopup();
    drawInfo();
}

// The ticker calls back into this popup, so it is stopped before the base class hides it.
void InventoryBuyPopup::hidePopup() {
    stopActionByTag(kBagTickerTag);
    PopupBase::hidePopup();
}

void InventoryBuyPopup::onClick_closeBtn(ZubNode::ZubButtonItem*) { hidePopup(); }

// Runs on each show and again after a reply, so it has to set both nodes of each section and not
// just the one that appears. The gem section has two states, room or full; the advert section has
// three: ready, cooling down or full.
void InventoryBuyPopup::drawInfo() {
    const int gemCap = bagSetting(E_SETTING::BAG_EXTRA_MAX);
    // Strictly below the cap counts as room: with a cap of 50, a gem part of 49 still shows the
    // button and 50 shows the plate.
    const bool gemRoom = gemBag() < gemCap;
    showBagNode(buyButton, gemRoom);
    showBagNode(buyPlate, !gemRoom);
    bagDescription(buyDescription, "common_297", bagSetting(E_SETTING::BAG_EXTRA_UNIT), gemBag(), gemCap);

    // A redraw may find a ticker from the previous one still running. Stopping it first keeps a
    // single countdown, and it also covers the cases below that need none.
    stopActionByTag(kBagTickerTag);
    const int advertCap = bagSetting(E_SETTING::ADS_INVENTORY_MAXIMUM);
    if (advertBag() < advertCap) {
        if (UserInfo::getInstance().getCoolTime(kBagAdvertTimer) < 1) {
            showBagNode(adsButton, true);
            showBagNode(adsPlate, false);
        } else {
            showBagNode(adsButton, false);
            showBagNode(adsPlate, true);
            // The sequence waits a second before its first call, so the label is filled once by
            // hand; otherwise it would show its old text for that second.
            countingRestAdsTime();
            platform::Action* ticker = platform::RepeatForever::create(platform::Sequence::create(
                platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { countingRestAdsTime(); })));
            ticker->setTag(kBagTickerTag);
            runAction(ticker);
        }
    } else {
        showBagNode(adsButton, false);
        showBagNode(adsPlate, true);
        // The advert plate serves two purposes, so at the cap its label gets the same text that
        // the gem plate has from the start.
        if (adsPlateLabel) adsPlateLabel->setString(Language::Lang("common_413"));
    }
    bagDescription(adsDescription, "common_3089", bagSetting(E_SETTING::ADS_INVENTORY_ADDS), advertBag(),
                   advertCap);
}

// Called directly by drawInfo and then once a second by the ticker. The time is read from UserInfo
// each time instead of being counted down here, so a late tick cannot make the display drift.
void InventoryBuyPopup::countingRestAdsTime() {
    const int coolTime = UserInfo::getInstance().getCoolTime(kBagAdvertTimer);
    if (coolTime < 1) {
        // Below 1 the wait is over: the ticker ends itself from its own callback, and button and
        // plate swap without a full drawInfo.
        stopActionByTag(kBagTickerTag);
        showBagNode(adsButton, true);
        showBagNode(adsPlate, false);
        return;
    }
    if (adsPlateLabel) {
        adsPlateLabel->setString(ZubUtils::format(Language::Lang("common_2484").c_str(),
                                                  ZubUtils::convertNumberToTime(coolTime, ZubUtils::FORM_HH_MM_SS)));
    }
}

// The cap is tested again at the press, since the visible button reflects only the last drawInfo.
// At the cap an alert appears and nothing is sent.
void InventoryBuyPopup::onClick_buyBtn(ZubNode::ZubButtonItem*) {
    PopupManager* popups = PopupManager::getInstance();
    if (gemBag() >= bagSetting(E_SETTING::BAG_EXTRA_MAX)) {
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                               Language::Lang("common_525"), {}, {});
        return;
    }
    popups->showLoadingPopup(false, 0.0f);
    // The flag tells the two kinds of extension apart: false for gems, true for the advert. The
    // callback captures nothing, so the popup may be closed before the reply comes.
    PacketManager::Storage::updateInventoryExtra(false, [](const char*) { recvBuyInventory(); });
}

// The order of the checks matters: the cap comes first, so nobody watches a video for a full bag,
// and then the pass, which sends the request without a video.
void InventoryBuyPopup::onClick_adsBtn(ZubNode::ZubButtonItem*) {
    PopupManager* popups = PopupManager::getInstance();
    if (advertBag() >= bagSetting(E_SETTING::ADS_INVENTORY_MAXIMUM)) {
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                               Language::Lang("common_525"), {}, {});
        return;
    }
    if (GameScene::isAdvertPassActive()) {
        logBagAdvert();
        sendADSInventory();
        return;
    }
    // This loading popup covers the wait for the video and carries the 10 second timeout, while
    // those for the requests pass 0. It is hidden by recvAdsResult when the video does not count,
    // or by redrawBagScreens after the reply.
    popups->showLoadingPopup(false, kBagVideoTimeout);
    // The video may end after the popup was closed: a watched one still earns the extension, and
    // the reply redraws only the bag screens still open.
    rewarded_video::show([](int result) { recvAdsResult(result); });
    // Logged once the video has been requested, whatever its result; the pass branch logs as well,
    // so both ways of using the advert give one event per press.
    logBagAdvert();
}

void InventoryBuyPopup::sendADSInventory() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Storage::updateInventoryExtra(true, [](const char*) { recvADSInventory(); });
}

// A watched video leads straight to the request, whose reply hides the loading popup. In the other
// case no reply will come, so it has to be hidden here.
void InventoryBuyPopup::recvAdsResult(int result) {
    if (rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable)) {
        sendADSInventory();
        return;
    }
    PopupManager::getInstance()->hideLoadingPopup(false);
}

// Hiding the loading popup comes before the HUD check, so it also goes away when there is no HUD
// left to redraw.
void InventoryBuyPopup::redrawBagScreens() {
    PopupManager::getInstance()->hideLoadingPopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // Screens are looked up at reply time. A dynamic_cast of null gives null, so a popup that is
    // closed or of another type is simply skipped.
    if (auto* popup = dynamic_cast<InventoryBuyPopup*>(hud->getPopup(kName))) popup->drawInfo();
    auto* inventory = dynamic_cast<LayerInven*>(hud->getMenuLayer(static_cast<int>(E_MENU::INVENTORY)));
    if (inventory && inventory->isVisible()) inventory->drawBottom();
    if (auto* storage = dynamic_cast<TownStoragePopup*>(hud->getPopup(TownStoragePopup::kName))) storage->drawCount();
}

void InventoryBuyPopup::recvBuyInventory() { redrawBagScreens(); }

// Does the same redraw as a gem purchase and then counts the advert, first in UserInfo and then in
// the daily quest. The quest step needs a GameScene and is skipped without one, while the UserInfo
// count is still raised.
void InventoryBuyPopup::recvADSInventory() {
    redrawBagScreens();
    UserInfo::getInstance().addDrawCount();
    if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kBagAdvertDailyQuest, 1, {});
}
