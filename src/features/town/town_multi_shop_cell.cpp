/*
 * Draws a card for one type of town shop and opens that shop's popup when tapped. create builds
 * the widgets through initUI and then fills them through drawInfo, which can be called again when
 * locks or counts change. The shop type drives the portrait, name, description, price count,
 * content lock and choice of popup. The lock cover's visibility also serves as state, set by
 * drawInfo and read by onClick_Shop, so a tap follows the last redraw.
 */
#include "features/town/town_multi_shop_cell.h"

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/count_box.h"

namespace {

constexpr const char* kStreetCardScreen = "TownMultiShopCell";
constexpr const char* kStreetFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kStreetNpcKind = 2;
constexpr int kStreetSecretShop = 1;
constexpr int kStreetCostumeShop = 5;
constexpr int kStreetGuildShop = 6;
// The town shops of types 1 to 6 sit behind content lock type + 53.
constexpr int kStreetLockBase = 53;

}  // namespace

TownMultiShopCell* TownMultiShopCell::create(E_NpcShopType type, platform::ScrollView* view) {
    auto* cell = new TownMultiShopCell(type);
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    // drawInfo writes to the widgets that initUI makes, so these two calls can't be swapped.
    cell->initUI(view);
    cell->drawInfo();
    return cell;
}

void TownMultiShopCell::initUI(platform::ScrollView* view) {
    const int type = static_cast<int>(shopType);
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    button = ZubNode::ZubSpriteButton::createSprite(
        view, "res/ui/town/town_npc_back_paper.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_Shop(sender); });
    button->setName("card");
    const platform::Size size = button->getContentSize();
    setContentSize(size);
    button->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(button);

    portrait = ui_nodes::sprite(GameManager::GetTownNpcIconPath(kStreetNpcKind, 0, type), kStreetCardScreen);
    ui_nodes::nearestClamped(portrait);
    portrait->setScale(2.0f);
    portrait->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    portrait->setPosition(2.0f, 10.0f);
    button->addChild(portrait);

    nameLabel = ui_nodes::label(GameManager::GetTownShopName(type), kStreetFont, 32,
                                platform::Color3B(247, 245, 235));
    nameLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    nameLabel->enableOutline(platform::Color4B::BLACK, 1);
    nameLabel->setPosition(size.width * 0.7f, size.height * 0.82f);
    addChild(nameLabel);
    platform::Sprite* divider =
        ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kStreetCardScreen);
    divider->setScale(0.55f);
    // Name, divider and description share a centre line at 70% of the width, and each is placed
    // from the one above, so moving the name moves the other two.
    divider->setPosition(nameLabel->getPositionX(), nameLabel->getPositionY() - 40.0f);
    addChild(divider);
    // The text given here is replaced by drawInfo before create returns.
    descLabel = ui_nodes::label(Language::Lang("common_880"), kStreetFont, 20, platform::Color3B(94, 72, 50));
    descLabel->setAlignment(platform::TextHAlignment::CENTER);
    descLabel->setMaxLineWidth(360.0f);
    descLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    descLabel->setPosition(divider->getPositionX(), divider->getPositionY() - 20.0f);
    addChild(descLabel);

    // The count box is optional: if it can't be made, the card works without it and drawInfo stops
    // early.
    countBox = CountBox::create(CountBox::TYPE_SHOP, platform::Size(250.0f, 40.0f), 20);
    if (countBox != nullptr) {
        countBox->setName("countBox");
        countBox->setTouchEnabled(false, false);
        countBox->setPosition(nameLabel->getPositionX(), 50.0f);
        addChild(countBox);
    }

    lockCover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), size.width, size.height);
    lockCover->setName("lock");
    platform::Sprite* lock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kStreetCardScreen);
    lock->setScale(2.0f);
    lock->setPosition(size.width * 0.5f, size.height * 0.5f);
    lockCover->addChild(lock);
    // The cover belongs to the cell, not the button, and its order of 10 keeps it above the name,
    // divider, description and count box, which are added at the default order.
    addChild(lockCover, 10);
}

void TownMultiShopCell::drawInfo() {
    const int type = static_cast<int>(shopType);
    // The secret shop, type 1, looks up lock 54 and the costume shop, type 5, looks up lock 58.
    const InfoContentLock* lock =
        GameManager::getInstance().guide().GetInfoContentLock(type + kStreetLockBase);
    lockCover->setVisible(!ContentLocks::CheckContentLock(lock));
    const std::string face = GameManager::GetTownNpcIconPath(kStreetNpcKind, 0, type);
    // An empty path keeps the portrait already shown. Sampling settings belong to the texture, so
    // they are applied again after a possible change.
    if (!face.empty()) portrait->setTexture(face);
    ui_nodes::nearestClamped(portrait);
    nameLabel->setString(GameManager::GetTownShopName(type));
    descLabel->setString(GameManager::GetTownShopDesc(type));
    if (countBox == nullptr) return;
    if (type == kStreetSecretShop) {
        countBox->setVisible(false);
        return;
    }
    // The box must be told which price to count before drawCount runs.
    countBox->setData(WorldTables::GetTownShopPriceType(shopType),
                      WorldTables::GetTownShopPriceIndex(shopType));
    countBox->drawCount();
    countBox->setVisible(true);
}

void TownMultiShopCell::onClick_Shop(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const int type = static_cast<int>(shopType);
    // A locked card never opens its shop. If no lock record is found the tap still ends here, only
    // without a message.
    if (lockCover->isVisible()) {
        const InfoContentLock* lock =
            GameManager::getInstance().guide().GetInfoContentLock(type + kStreetLockBase);
        if (lock != nullptr)
            MessageScreens::call(PacketManager::screens().toast, GameManager::GetContentLockMsg(lock));
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // Types 5 and 6 have popups of their own; the others, such as 1 or 2, share the general one,
    // which is told the type.
    if (type == kStreetCostumeShop) {
        hud->showTownCostumePopup();
    } else if (type == kStreetGuildShop) {
        hud->showTownGuildShopPopup();
    } else {
        hud->showTownShopPopup(shopType, 0, 0);
    }
}
