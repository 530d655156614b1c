/*
 * Builds one costume card and carries out its purchase. create makes the node tree with
 * placeholder text, and drawInfo must follow to fill in name, price, figure and owned state; it
 * can run again when those change. A tap on the buy button goes to the handler from setCallback
 * or, without one, through onClick_Buy and its question to buy, which compares the held count of
 * one item with the price before sending the request. The costume record is only borrowed and must
 * outlive the card.
 */
#include "features/town/cell_costume_shop.h"

#include <string>

#include "data/characters/info_costume.h"
#include "data/e_reward_type.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/heroes/unit_popup.h"
#include "features/town/costume_info_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kCostumeCardScreen = "CellCostumeShop";
constexpr const char* kCostumeCardFont = "fonts/NotoSansCJKkr-Medium.otf";
// The item that pays for costumes here: price icon, held count and the name in the shortage popup
// are all looked up with this number, so they change together.
constexpr int kCostumeCardItem = 406;
constexpr int kCostumeCardShop = 5;
const platform::Color3B kCostumeCardText(94, 72, 50);
const platform::Color3B kCostumeCardPriceText(247, 245, 235);

// Shared by both replies of the purchase request, so the loading screen goes away on success and
// on failure alike.
void hideCostumeCardLoading() { MessageScreens::call(PacketManager::screens().hideLoading); }

}  // namespace

// Returns null when init fails. The card comes back autoreleased, so the caller has to add it to a
// parent or retain it.
CellCostumeShop* CellCostumeShop::create(int costumeIdx, InfoCostume* costume) {
    auto* cell = new CellCostumeShop(costumeIdx, costume);
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->initUI();
    return cell;
}

void CellCostumeShop::initUI() {
    background = ui_nodes::sprite("res/ui/town/town_shop_item_bg.png", kCostumeCardScreen);
    addChild(background);
    const platform::Size size = background->getContentSize();

    nameLabel = ui_nodes::label("Name", kCostumeCardFont, 22, kCostumeCardText);
    nameLabel->setAlignment(platform::TextHAlignment::CENTER);
    nameLabel->setMaxLineWidth(size.width * 0.9f);
    nameLabel->setPosition(size.width * 0.5f, size.height * 0.85f);
    background->addChild(nameLabel, 2);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/arena/arena_paper_line_2.png", kCostumeCardScreen);
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    divider->setPosition(size.width * 0.5f, 75.0f);
    // The line is stretched to 80% of the card: on a card 200 wide, a picture 320 wide gets the
    // scale 160 / 320 = 0.5. The test keeps a picture without width out of the division.
    if (divider->getContentSize().width > 0.0f)
        divider->setScaleX(size.width * 0.8f / divider->getContentSize().width);
    background->addChild(divider, 1);

    buyButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_8.png",
                                                 [this](ZubNode::ZubButtonItem* sender) {
                                                     // Looked up at tap time, so setCallback works after
                                                     // create, and setting an empty handler brings the
                                                     // default purchase back.
                                                     if (buyHandler) {
                                                         buyHandler(sender);
                                                     } else {
                                                         onClick_Buy(sender);
                                                     }
                                                 });
    buyButton->setName("buy");
    const platform::Size buySize = buyButton->getContentSize();
    buyButton->setPosition(size.width * 0.5f, buySize.height * 0.5f + 19.0f);
    // The finger finds the button over twice its picture's height.
    buyButton->setContentSize(platform::Size(buySize.width, buySize.height * 2.0f));
    buyButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    background->addChild(buyButton, 2);
    // Read again after the doubling, because icon and price are placed inside the enlarged box:
    // for a picture 60 high the box is 120 and both sit at 60.
    const platform::Size touch = buyButton->getContentSize();
    priceIcon = platform::Sprite::create();
    priceIcon->setPosition(touch.width * 0.2f, touch.height * 0.5f);
    priceIcon->setScale(0.84f);
    buyButton->addChild(priceIcon);
    priceLabel = ui_nodes::label("0", kCostumeCardFont, 28, kCostumeCardPriceText);
    priceLabel->setName("price");
    priceLabel->enableOutline(platform::Color4B::BLACK, 1);
    priceLabel->enableShadow(platform::Color4B::BLACK, platform::Size(1.0f, -1.0f), 0);
    priceLabel->setPosition(touch.width * 0.55f, touch.height * 0.5f);
    buyButton->addChild(priceLabel);

    ownedLabel = ui_nodes::label(Language::Lang("common_410"), kCostumeCardFont, 24, kCostumeCardPriceText);
    ownedLabel->setName("owned");
    ownedLabel->enableOutline(platform::Color4B::BLACK, 1);
    ownedLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    ownedLabel->setMaxScaleWidth(size.width * 0.9f);
    ownedLabel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    ownedLabel->setPosition(size.width * 0.5f, 27.5f);
    ownedLabel->setVisible(false);
    background->addChild(ownedLabel, 2);

    detailButton = ZubNode::ZubSpriteButton::createSprite(
        "zub/white_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Detail(sender); });
    detailButton->setName("detail");
    if (detailButton->sprite != nullptr) detailButton->sprite->setVisible(false);
    const float buyTop = buyButton->getPositionY() + buySize.height * 0.5f;
    detailButton->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    detailButton->setPosition(0.0f, buyTop);
    detailButton->setContentSize(platform::Size(size.width, size.height - buySize.height));
    background->addChild(detailButton, 1);
}

// Both buttons are made without a scroll view, so a card in a scrolling list has to be given it
// here, after initUI has built them.
void CellCostumeShop::setScrollView(platform::ScrollView* view) {
    buyButton->setScrollView(view);
    detailButton->setScrollView(view);
}

// A null costume hides the card before anything is dereferenced; otherwise the card is made
// visible, even if a caller had hidden it.
void CellCostumeShop::drawInfo() {
    if (costume == nullptr) {
        setVisible(false);
        return;
    }
    setVisible(true);
    nameLabel->setString(costume->getName());
    priceLabel->setString(std::to_string(costume->getPrice()));
    priceIcon->setTexture(GameManager::GetItemIconPath(kCostumeCardItem, false));
    // The figure is built once and kept. If no data or no skeleton comes back, the field stays
    // null and the next call tries again.
    if (skeleton == nullptr) {
        if (platform::SkeletonData* data = GameManager::GetCostumeSpineData(costume)) {
            skeleton = platform::SkeletonAnimation::createWithData(data);
        }
        if (skeleton != nullptr) {
            const platform::Size size = background->getContentSize();
            skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            skeleton->setPosition(size.width * 0.5f, size.height * 0.3f);
            skeleton->setScale(2.25f);
            skeleton->setSkin(costume->getRidx());
            // Posed once: a tenth of a second into its idle, then held there.
            skeleton->setAnimation(1, "idle", false);
            skeleton->update(0.1f);
            skeleton->clearTrack(1);
            background->addChild(skeleton, 1);
        } else {
            platform::Log::info("costume card: no figure for costume " + std::to_string(costumeIdx));
        }
    }
    const bool owned = costume->isExist();
    ownedLabel->setVisible(owned);
    buyButton->setVisible(!owned);
    detailButton->setEnabled(!owned);
}

// Default path of the buy button. A handler from setCallback replaces all of it, click sound and
// question included.
void CellCostumeShop::onClick_Buy(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const std::string title = costume != nullptr ? costume->getName() : std::string();
    // The popup's callback holds a counted reference to the card, so buy still has a live object
    // if the list drops the card while the question is open.
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, title,
                                                Language::Lang("common_415"),
                                                [self = platform::RefPtr<CellCostumeShop>(this)] { self->buy(); }, {});
}

void CellCostumeShop::buy() {
    if (costume == nullptr) return;
    const InfoItem* held = UserInfo::getInstance().getItem(kCostumeCardItem);
    const std::uint32_t count = held != nullptr ? held->getCount() : 0;
    // A negative price is turned away first, which also keeps the cast from making it a huge
    // unsigned number. With 300 held, a price of 500 stops here and one of 300 goes through.
    if (costume->getPrice() < 0 || count < static_cast<std::uint32_t>(costume->getPrice())) {
        std::string text = GameManager::GetRewardName(static_cast<int>(E_REWARDTYPE::ITEM), kCostumeCardItem);
        ZubUtils::AppendStringFinalConsonant(text, Language::Lang("common_287"),
                                             Language::Lang("common_1123"));
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON,
                                                    Language::Lang("common_1017"), text, {}, {});
        return;
    }
    MessageScreens::call(PacketManager::screens().showLoading);
    // The replies capture nothing of the card, so they can arrive after it is gone. They leave the
    // card's own owned mark alone; that takes another drawInfo.
    PacketManager::TownShops::buyTownShopItem(
        static_cast<E_NpcShopType>(kCostumeCardShop), 0, 0, costume->getIdx(), 0,
        [](const char*) {
            hideCostumeCardLoading();
            if (GameSceneUI* hud = GameSceneUI::getInstance()) {
                if (auto* heroes = dynamic_cast<UnitPopup*>(hud->getPrebuilt("UnitPopup")))
                    heroes->redrawCostumeTab();
            }
            if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitConditionAll();
        },
        [] { hideCostumeCardLoading(); });
}

void CellCostumeShop::onClick_Detail(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // The button's enabled state is only as fresh as the last drawInfo, so ownership is asked
    // again before the popup opens.
    if (costume == nullptr || costume->isExist()) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    CostumeInfoPopup* detail = CostumeInfoPopup::create(costume);
    if (hud == nullptr || detail == nullptr) return;
    hud->addPopup(detail, true);
}
