/*
 * Builds the shopping street as a scrolling column of shop cards and registers its factory with
 * the HUD while static objects are initialised. create runs init and returns an autoreleased
 * popup, while initUI lays out the panel and fills `cells`, the vector that drawInfo and the
 * destructor later walk. Showing the popup greys the HUD's option button, redraws the cards and
 * counts the visit, once through the scene and once by packet. Hiding or removing it gives the
 * option button back.
 */
#include "features/town/town_multi_shop_popup.h"

#include <cmath>

#include "features/town/town_multi_shop_cell.h"
#include "net/messages/packet_manager_quests.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kStreetPopupScreen = "TownMultiShopPopup";
constexpr const char* kStreetPopupFont = "fonts/NotoSansCJKkr-Medium.otf";
// The daily quest that counts visits to the street.
constexpr int kStreetVisitDailyQuest = 1032;
// Secret, medal, quest, dungeon, costume and guild shop, top to bottom.
constexpr int kStreetShopCount = 6;

// The HUD builds one, hidden, when the main scene starts.
const bool townMultiShopPopupSlot = [] {
    // Registration is a side effect of initialising this constant, so no other code has to call
    // it. The factory itself runs later, when the HUD asks for the popup.
    GameSceneUI::SetPrebuiltFactory("TownMultiShopPopup",
                                    []() -> platform::Node* { return TownMultiShopPopup::create(); });
    return true;
}();

}  // namespace

TownMultiShopPopup* TownMultiShopPopup::create() {
    auto* popup = new TownMultiShopPopup;
    if (!popup->init()) {
        // Nothing else holds the popup yet and it is not in the autorelease pool, so a plain
        // delete ends it.
        delete popup;
        return nullptr;
    }
    // Found by name, as the scenarios and the HUD's lookups do.
    popup->setName("TownMultiShopPopup");
    // From here the pool owns the creation reference; a caller that wants to keep the popup has to
    // add it to a parent or retain it.
    popup->autorelease();
    return popup;
}

TownMultiShopPopup::~TownMultiShopPopup() {
    // Balances the retain made for each card in initUI.
    for (TownMultiShopCell* cell : cells) cell->release();
}

void TownMultiShopPopup::initUI() {
    const float width = visibleSize.width;
    const GameSceneUI* hud = GameSceneUI::getInstance();
    // Without a HUD the bottom bar counts as 0 high and the popup takes the full visible height.
    const float height = visibleSize.height - (hud != nullptr ? hud->bottomBarHeight() : 0.0f);
    setContentSize(platform::Size(width, height));

    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/town/town_bg.png", kStreetPopupScreen);
    panel->setCapInsets(platform::Rect(340.0f, 400.0f, 5.0f, 5.0f));
    // The width stays that of the picture; the height alone follows the screen.
    panel->setContentSize(platform::Size(panel->getContentSize().width, height));
    panel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    panel->setPosition(width * 0.5f, 0.0f);
    addChild(panel);
    const platform::Size panelSize = panel->getContentSize();

    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang("common_561"), kStreetPopupFont, 40, platform::Color3B(247, 245, 235));
    title->setName("title");
    title->enableOutline(platform::Color4B::BLACK, 1);
    title->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    title->setMaxScaleWidth(panelSize.width - 190.0f);
    title->setPosition(panelSize.width * 0.5f, panelSize.height - 40.0f);
    panel->addChild(title);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            hidePopup();
        });
    close->setName("close");
    close->setPosition(panelSize.width * 0.94f, panelSize.height - 40.0f);
    panel->addChild(close, 2);

    listView =
        platform::ScrollView::create(platform::Size(panelSize.width - 20.0f, panelSize.height - 120.0f));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    listView->setPosition(10.0f, 20.0f);
    panel->addChild(listView, 1);
    for (int type = 1; type <= kStreetShopCount; ++type) {
        TownMultiShopCell* cell = TownMultiShopCell::create(static_cast<E_NpcShopType>(type), listView);
        // A card that cannot be built is skipped, so `cells` may hold fewer than six and an index
        // into it need not be the type minus 1. The node name keeps the real type number.
        if (cell == nullptr) continue;
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cell->setName("shopCard_" + std::to_string(type));
        listView->getContainer()->addChild(cell);
        cells.push_back(cell);
    }
    const float rowHeight = cells.empty() ? 0.0f : cells.front()->getContentSize().height + 25.0f;
    // The height is reckoned for six rows whatever the size of `cells`. With cards 175 high a row
    // is 200 and the container 1200.
    const platform::Size container(listView->getViewSize().width,
                                   static_cast<float>(kStreetShopCount) * rowHeight);
    listView->setContainerSize(container);
    // The y axis grows upward, so the minimum offset brings the top of the container, and with it
    // the first card, into view.
    listView->setContentOffset(listView->getMinContainerOffset());
    // Places card centres from the top down: with rows of 200 in a container of 1200 they stand at
    // 1100, 900, 700 and so on.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->setPosition(container.width * 0.5f,
                              container.height - 0.5f * rowHeight - static_cast<float>(i) * rowHeight);
}

void TownMultiShopPopup::showPopup() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    PopupBase::showPopup();
    // The popup is kept between showings, so locks and currencies are read again here.
    drawInfo();
    if (GameScene* scene = GameScene::getInstance())
        scene->addUserDailyQuestCount(kStreetVisitDailyQuest, 1, nullptr);
    // Sent even when there is no scene to take the local count.
    PacketManager::Quests::updateDailyQuest(kStreetVisitDailyQuest, nullptr);
}

void TownMultiShopPopup::hidePopup() {
    PopupBase::hidePopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
}

void TownMultiShopPopup::removePopup() {
    PopupBase::removePopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
}

void TownMultiShopPopup::drawInfo() {
    ++infoDraws;
    for (TownMultiShopCell* cell : cells) cell->drawInfo();
}
