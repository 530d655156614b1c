/*
 * Runs one shop window that serves several NPC shop types, from building its nodes to reading,
 * drawing and timing them. showPopup stores which shop is wanted and sends a read; the reply,
 * through recvShopRead, shows the window, starts update and calls drawInfo, which redraws the list
 * and the clock. From then on update drives drawTime each second and the keeper's speech every
 * ten. Server replies and cells find the popup again through the HUD instead of holding a pointer
 * to it. initUI must have built the nodes before anything is drawn.
 */
#include "features/town/town_shop_popup.h"

#include <algorithm>
#include <cmath>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/world/info_npc_shop.h"
#include "data/world/world_tables.h"
#include "features/event/event_coin_shop_popup.h"
#include "features/town/town_shop_grid.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/actions/ease_actions.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "state/presentation/town_shops.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/touch_sprite.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/cell_town_shop.h"
#include "ui/count_box.h"
#include "ui/game_button.h"

namespace {

constexpr const char* kTownShopScreen = "TownShopPopup";
constexpr const char* kTownShopFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kTownShopNpcKind = 2;
constexpr int kTownSecretShop = 1;
constexpr int kTownQuestShop = 3;
constexpr int kTownDungeonShop = 4;
constexpr int kTownShopDiscountTimer = 32;
constexpr float kTownShopSpeechEvery = 10.0f;
const platform::Size kTownShopRefreshSize(184.0f, 70.0f);
const platform::Size kTownShopDiscountSize(220.0f, 70.0f);
const platform::Color3B kTownShopDarkText(94, 72, 50);
const platform::Color3B kTownShopLightText(247, 245, 235);

// The HUD's shortcuts hand the shops they open their arguments through these.
const bool townShopOpeners = [] {
    // Runs during static initialisation; the bool exists only to trigger it. The casts ignore a
    // popup of another class, or none.
    GameSceneUI::SetShopOpeners(
        [](PopupBase* shop, E_NpcShopType type, int townIndex, int npcIndex) {
            if (auto* npcShop = dynamic_cast<TownShopPopup*>(shop))
                npcShop->showPopup(type, townIndex, npcIndex, true);
        },
        [](PopupBase* shop, E_NpcShopType type) {
            if (auto* coinShop = dynamic_cast<EventCoinShopPopup*>(shop)) coinShop->showPopup(type);
        });
    return true;
}();

// The HUD builds one, hidden, when the main scene starts.
const bool townShopPopupSlot = [] {
    // Only a factory is registered here, so no node is made until the HUD asks for one. The name
    // must equal kTownShopScreen, under which keptTownShop looks the popup up.
    GameSceneUI::SetPrebuiltFactory("TownShopPopup",
                                    []() -> platform::Node* { return TownShopPopup::create(); });
    return true;
}();

// The popup lives as long as the HUD; a reply after the HUD is gone finds nothing to draw.
TownShopPopup* keptTownShop() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<TownShopPopup*>(hud->getPrebuilt(kTownShopScreen)) : nullptr;
}

void hideTownShopLoading() { MessageScreens::call(PacketManager::screens().hideLoading); }

// Seconds left until the free refresh or, with coolTime, until the advert one, never below 0. A
// missing shop counts as 1 second left: with 0, drawTime would offer the free refresh and enable
// the advert button for a shop that has no data.
int townShopSeconds(const InfoNpcShop* shop, bool coolTime) {
    if (shop == nullptr) return 1;
    return std::max(0, coolTime ? shop->getRefreshCoolTime() : shop->getRefreshTime());
}

}  // namespace

TownShopPopup* TownShopPopup::create() {
    auto* popup = new TownShopPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // Found by name, as the scenarios and the HUD's lookups do.
    popup->setName("TownShopPopup");
    popup->autorelease();
    return popup;
}

TownShopPopup::~TownShopPopup() {
    // Gives back the first reference each cell got from `new` in town_shop_grid::draw; the scroll
    // view's container holds its own as the parent.
    for (CellTownShop* cell : cells) cell->release();
}

bool TownShopPopup::isSecretShop() const { return static_cast<int>(shopType) == kTownSecretShop; }

void TownShopPopup::initUI() {
    const float width = visibleSize.width;
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const float height = visibleSize.height - (hud != nullptr ? hud->bottomBarHeight() : 0.0f);
    setContentSize(platform::Size(width, height));

    backdrop =
        ui_nodes::sprite(GameManager::GetTownNpcBgPath(kTownShopNpcKind, kTownSecretShop), kTownShopScreen);
    backdrop->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    backdrop->setScale(2.0f);
    backdrop->setPosition(width * 0.5f, height);
    addChild(backdrop);
    portrait = ui_nodes::sprite("res/ui/town/town_npc_shop1.png", kTownShopScreen);
    ui_nodes::nearestClamped(portrait);
    portrait->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    portrait->setPosition(2.0f, 0.0f);
    // Placed in the backdrop's own space, so the backdrop's scale of 2 doubles the portrait, its
    // touch area and the bubble along with it.
    backdrop->addChild(portrait);
    // The quest shop's keeper answers a tap on its portrait.
    ZubNode::TouchSprite* portraitTouch =
        ZubNode::TouchSprite::create("zub/white_pixel.png", [this](ZubNode::TouchSprite*) {
            // Checked at the tap, not at build time, because the same portrait serves whichever
            // shop type was opened last.
            if (static_cast<int>(shopType) != kTownQuestShop) return;
            if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(10005, 0, 0);
        });
    if (portraitTouch != nullptr) {
        const platform::Size pixel = portraitTouch->getContentSize();
        const platform::Size size = portrait->getContentSize();
        portraitTouch->setName("portraitTouch");
        portraitTouch->setOpacity(0);
        portraitTouch->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        // Stretches the invisible image over the portrait: an image 2 wide under a portrait 100
        // wide would get a scale of 50. The test keeps an empty image from causing a division by
        // zero.
        if (pixel.width > 0.0f && pixel.height > 0.0f) {
            portraitTouch->setScaleX(size.width / pixel.width);
            portraitTouch->setScaleY(size.height / pixel.height);
        }
        portraitTouch->setPosition(2.0f, 0.0f);
        backdrop->addChild(portraitTouch);
    }
    const platform::Size face = portrait->getContentSize();
    bubble = ui_nodes::sprite("res/ui/town/town_text_bg.png", kTownShopScreen);
    bubble->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    bubble->setPosition(face.width * 0.7f, face.height * 0.5f);
    bubble->setScale(0.0f);
    backdrop->addChild(bubble);
    const platform::Size bubbleSize = bubble->getContentSize();
    nameLabel = ui_nodes::label("NpcName", kTownShopFont, 26, kTownShopDarkText);
    nameLabel->enableOutline(platform::Color4B::BLACK, 1);
    nameLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    nameLabel->setMaxScaleWidth(bubbleSize.width - 80.0f);
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setAlignment(platform::TextHAlignment::LEFT);
    nameLabel->setPosition(40.0f, bubbleSize.height * 0.8f);
    bubble->addChild(nameLabel);
    speechLabel = ui_nodes::label("", kTownShopFont, 24, kTownShopDarkText);
    speechLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    speechLabel->setAlignment(platform::TextHAlignment::LEFT);
    speechLabel->setMaxLineWidth(bubbleSize.width - 80.0f);
    speechLabel->setPosition(40.0f, bubbleSize.height * 0.38f);
    bubble->addChild(speechLabel);

    panel = ui_nodes::sprite("res/ui/town/town_bg.png", kTownShopScreen);
    panel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // Hangs the panel from the backdrop's lower edge. The content height is unscaled, so it is
    // multiplied by the scale to get the height really covered.
    panel->setPosition(width * 0.5f, height - backdrop->getContentSize().height * backdrop->getScaleY());
    addChild(panel);
    const platform::Size panelSize = panel->getContentSize();

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { onClick_Close(); });
    close->setName("close");
    close->setPosition(panelSize.width - 40.0f, panelSize.height - 40.0f);
    panel->addChild(close, 2);

    titleLabel = ui_nodes::label(Language::Lang("common_836"), kTownShopFont, 30, kTownShopLightText);
    titleLabel->setName("title");
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    titleLabel->setPosition(panelSize.width * 0.5f, panelSize.height * 0.96f);
    panel->addChild(titleLabel);

    listView = platform::ScrollView::create(platform::Size(panelSize.width, panelSize.height - 200.0f));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    listView->setPosition(0.0f, 12.0f);
    panel->addChild(listView, 1);

    countBox = CountBox::create(CountBox::TYPE_SHOP, platform::Size(120.0f, 40.0f), 20);
    if (countBox != nullptr) {
        countBox->setName("countBox");
        countBox->setPosition(110.0f, titleLabel->getPositionY());
        countBox->setVisible(false);
        panel->addChild(countBox, 2);
    }

    infoLabel = ui_nodes::label(Language::Lang("common_673"), kTownShopFont, 22, kTownShopDarkText);
    infoLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    infoLabel->setPosition(24.0f, panelSize.height - 125.0f);
    panel->addChild(infoLabel);
    timeLabel = ui_nodes::label("00:00", kTownShopFont, 24, kTownShopDarkText);
    timeLabel->setName("time");
    timeLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    timeLabel->setPosition(24.0f, infoLabel->getPositionY() - 28.0f);
    panel->addChild(timeLabel);

    // Both refresh buttons share this handler; onClick_Change tells them apart by the sender.
    const auto change = [this](ZubNode::ZubButtonItem* sender) { onClick_Change(sender); };
    advertButton = GameButton::create(GameButton::TYPE_TEXT_GEM_AMOUNT, kTownShopRefreshSize, change);
    advertButton->setButtonType(GameButton::TYPE_ADS);
    if (advertButton->label != nullptr) advertButton->label->setMaxScaleWidth(115.0f);
    advertButton->setName("BUTTON2");
    advertButton->setPosition(panelSize.width - 120.0f, infoLabel->getPositionY() - 15.0f);
    panel->addChild(advertButton, 2);
    // Spacing is measured from the advert button's left edge, 184 / 2 = 92 from its centre. The
    // refresh button's centre goes 100 further left, so with centred buttons of equal width 100 -
    // 92 = 8 stays free between them.
    const float advertLeft = advertButton->getPositionX() - kTownShopRefreshSize.width * 0.5f;
    refreshButton = GameButton::create(GameButton::TYPE_TEXT_GEM_AMOUNT, kTownShopRefreshSize, change);
    if (refreshButton->label != nullptr) refreshButton->label->setMaxScaleWidth(115.0f);
    refreshButton->setName("BUTTON1");
    refreshButton->setPosition(advertLeft - 100.0f, advertButton->getPositionY());
    panel->addChild(refreshButton, 2);
    discountButton = GameButton::create(GameButton::TYPE_ADS_WIDE, kTownShopDiscountSize,
                                        [this](ZubNode::ZubButtonItem*) { onClick_Ads(); });
    discountButton->setName("ADS");
    discountButton->setText(Language::Lang("ad_free_discount"), 0.0f);
    if (discountButton->icon != nullptr)
        discountButton->icon->setPosition(kTownShopDiscountSize.width * 0.15f,
                                          kTownShopDiscountSize.height * 0.7f);
    if (discountButton->label != nullptr) {
        discountButton->label->setPosition(kTownShopDiscountSize.width * 0.65f,
                                           kTownShopDiscountSize.height * 0.55f);
        discountButton->label->setMaxScaleWidth(kTownShopDiscountSize.width * 0.7f);
    }
    // Shown only in the secret shop, where the refresh button moves into the advert button's
    // place. This button's right edge then lies 92 + 140 - 110 = 122 left of that centre, 30 clear
    // of the refresh button's own edge at 92.
    discountButton->setPosition(advertLeft - 140.0f, advertButton->getPositionY());
    discountButton->setVisible(false);
    panel->addChild(discountButton, 2);
}

// Shows nothing yet: the window appears when the read comes back. The type and indexes are stored
// first because readShop picks its message, and recvShopRead its shop, from these members.
void TownShopPopup::showPopup(E_NpcShopType type, int town, int npc, bool toTop) {
    shopType = type;
    townIndex = town;
    npcIndex = npc;
    shop = TownShops::GetTownShopInfo(static_cast<int>(type), town, npc);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    readShop(toTop, true, true);
}

// The callbacks capture flags only, not `this`, so a popup destroyed while the read is out is not
// touched. `covered` travels with them so that only a read that raised the loading cover lowers
// it.
void TownShopPopup::readShop(bool toTop, bool opening, bool covered) {
    if (covered) MessageScreens::call(PacketManager::screens().showLoading);
    const auto back = [toTop, opening, covered](const char*) {
        if (covered) hideTownShopLoading();
        if (TownShopPopup* kept = keptTownShop()) kept->recvShopRead(toTop, opening);
    };
    // A refused or lost read lowers the cover and leaves the popup as it was.
    const auto failed = [covered] {
        if (covered) hideTownShopLoading();
    };
    if (isSecretShop()) {
        PacketManager::TownShops::readNpcSecretShop(back, failed);
        return;
    }
    PacketManager::TownShops::readTotalShop(shopType, back, failed);
}

// An open shop goes through the whole opening again but is not scrolled to the top. A closed one
// gets a silent read, whose reply recvShopRead drops before drawing unless the shop was reopened
// by then.
void TownShopPopup::readShopAgain() {
    if (isVisible()) {
        showPopup(shopType, townIndex, npcIndex, false);
        return;
    }
    readShop(false, false, false);
}

// A re-read that comes back after the popup closed only leaves its lines in the shop state.
void TownShopPopup::recvShopRead(bool toTop, bool opening) {
    // Uses the members as they are now, not as they were when the read was sent: if another shop
    // was asked for in between, that one is looked up and drawn.
    shop = TownShops::GetTownShopInfo(static_cast<int>(shopType), townIndex, npcIndex);
    if (opening) {
        PopupBase::showPopup();
        scheduleUpdate();
        updating = true;
    } else if (!updating) {
        return;
    }
    // Counted from the reply as well as from the sending, so a secret shop still out of time waits
    // at least another second before asking again.
    sinceSecretRead = 0.0f;
    drawInfo(toTop);
}

void TownShopPopup::hidePopup() {
    unscheduleUpdate();
    // Makes recvShopRead drop the replies of re-reads still out; only a new opening sets it again.
    updating = false;
    PopupBase::hidePopup();
    // The street's windows go back to white when they close, and so does this one.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
}

void TownShopPopup::removePopup() { PopupBase::removePopup(); }

void TownShopPopup::update(float dt) {
    sinceSecretRead += dt;
    secondSeconds += dt;
    if (secondSeconds >= 1.0f) {
        // Set to zero rather than reduced by one, so a long frame of 3.5 seconds gives one redraw,
        // not three. No time is lost by that, since the seconds shown come from the shop and are
        // not counted here.
        secondSeconds = 0.0f;
        drawTime();
    }
    speechSeconds += dt;
    if (speechSeconds >= kTownShopSpeechEvery) {
        speechSeconds = 0.0f;
        setSpeechAction();
    }
}

// Both the price on the button and the gem check in confirmChange come from here, so the two use
// the same setting.
int TownShopPopup::refreshPrice() const {
    return GameManager::GetSettingInt(isSecretShop() ? E_SETTING::SECRETSHOP_INITIALIZE_GEM
                                                                        : E_SETTING::MEDALSHOP_INIT_GEM);
}

void TownShopPopup::drawInfo(bool toTop) {
    // Counts calls, including those that return just below because the labels have not been built
    // yet.
    ++infoDraws;
    if (titleLabel == nullptr) return;
    const int type = static_cast<int>(shopType);
    titleLabel->setString(Language::Lang("common_836"));
    setSpeechAction();
    const int number = shop != nullptr ? shop->getNpcNum() : 1;
    const std::string face = GameManager::GetTownNpcIconPath(kTownShopNpcKind, number, type);
    if (!face.empty()) portrait->setTexture(face);
    // Applied again because the portrait's texture may just have been replaced.
    ui_nodes::nearestClamped(portrait);
    const std::string back = GameManager::GetTownNpcBgPath(kTownShopNpcKind, type);
    if (!back.empty()) backdrop->setTexture(back);

    if (countBox != nullptr) countBox->setVisible(false);
    discountButton->setVisible(isSecretShop());
    // The advert button is not moved here, so its position anchors the refresh button in both
    // layouts: the secret shop hides the advert button and puts refresh in its place, the others
    // set refresh 92 + 100 = 192 to the left. Both branches must place it, because one window
    // serves both kinds of shop in turn.
    const platform::Vec2 advertAt = advertButton->getPosition();
    if (isSecretShop()) {
        infoLabel->setString(Language::Lang("common_842"));
        refreshButton->setVisible(true);
        advertButton->setVisible(false);
        refreshButton->setPriceData(1, 2, static_cast<std::uint32_t>(refreshPrice()));
        refreshButton->setPosition(advertAt);
        drawDiscountButton();
    } else {
        infoLabel->setString(Language::Lang("common_673"));
        refreshButton->setVisible(true);
        advertButton->setVisible(true);
        refreshButton->setPriceData(1, 2, static_cast<std::uint32_t>(refreshPrice()));
        refreshButton->setPosition(advertAt.x - kTownShopRefreshSize.width * 0.5f - 100.0f, advertAt.y);
        if (countBox != nullptr) {
            countBox->setData(WorldTables::GetTownShopPriceType(shopType),
                              WorldTables::GetTownShopPriceIndex(shopType));
            countBox->drawCount();
            countBox->setVisible(true);
        }
    }
    drawList(toTop);
    // Comes last because it reads the advert button's visibility set above, and because for a
    // secret shop out of time it may send a new read.
    drawTime();
}

void TownShopPopup::drawDiscountButton() {
    if (hud_parts::hasAdSkipPass()) {
        discountButton->setButtonType(GameButton::TYPE_ADS_FREE);
        const platform::Size size = discountButton->getContentSize();
        if (discountButton->icon != nullptr)
            discountButton->icon->setPosition(size.width * 0.15f, size.height * 0.5f);
        if (discountButton->label != nullptr) {
            discountButton->label->setPosition(size.width * 0.6f, size.height * 0.5f);
            discountButton->label->setMaxScaleWidth(size.width * 0.6f);
        }
    }
    const UserInfo& user = UserInfo::getInstance();
    if (user.isAvailableCoolTime(kTownShopDiscountTimer, 1)) {
        discountButton->setEnabled(true);
        discountButton->setText(Language::Lang("ad_free_discount"), 0.0f);
        return;
    }
    discountButton->setEnabled(false);
    // With no timer record, or nothing left on it, there is no time to print and the text stays as
    // it was.
    if (user.getTimer(kTownShopDiscountTimer) != nullptr && user.getCoolTime(kTownShopDiscountTimer) > 0)
        discountButton->setText(ZubUtils::convertNumberToTime(user.getCoolTime(kTownShopDiscountTimer),
                                                              ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES),
                                0.0f);
}

void TownShopPopup::drawList(bool toTop) {
    // A copy, so the lines stay valid while the cells are filled. A missing shop gives an empty
    // list, which hides all the cells.
    const std::vector<InfoNpcShop::ShopData> lines =
        shop != nullptr ? shop->getShopDataList() : std::vector<InfoNpcShop::ShopData>{};
    town_shop_grid::draw(cells, shopType, lines, *listView, panel->getContentSize().width * 0.5f, toTop,
                         [](int slot, int rewardIdx) {
                             // The callback captures nothing, so cells can go on using the one
                             // from their first draw.
                             if (TownShopPopup* kept = keptTownShop()) kept->setShopBuy(slot, rewardIdx);
                         });
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Reported at each redraw of the list, after a refresh or a re-read too, not just on opening.
    if (isSecretShop()) {
        scene->checkPortraitCondition(53, 0, 0);
        scene->checkPortraitCondition(51, 0, 0);
    } else if (static_cast<int>(shopType) == kTownDungeonShop) {
        scene->checkPortraitCondition(47, 0, 0);
    }
}

// The button type set here is also state: onClick_Change reads it to tell a paid refresh from a
// free one. With 5 seconds left the button is TYPE_TEXT_GEM_AMOUNT_SMALL and a tap asks for gems;
// at 0, outside the secret shop, it becomes TYPE_TEXT and the tap is free.
void TownShopPopup::drawTime() {
    if (timeLabel == nullptr) return;
    const int refresh = townShopSeconds(shop, false);
    const int coolTime = townShopSeconds(shop, true);
    timeLabel->setString(ZubUtils::convertNumberToTime(refresh, ZubUtils::FORM_HH_MM_SS));
    if (advertButton->isVisible()) {
        if (coolTime > 0) {
            advertButton->setEnabled(false);
            advertButton->setText(ZubUtils::convertNumberToTime(coolTime, ZubUtils::FORM_HH_MM_SS), 0.0f);
        } else {
            advertButton->setEnabled(true);
            advertButton->setText(Language::Lang("common_388"), 0.0f);
        }
    }
    if (refresh > 0) {
        // Tested first so that the button is switched once, not at every second's call.
        if (refreshButton->getButtonType() != GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL) {
            refreshButton->setButtonType(GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL, GameButton::COLOR_PURPLE);
            if (refreshButton->label != nullptr) refreshButton->label->setMaxScaleWidth(65.0f);
            refreshButton->setText(Language::Lang("common_726"), 0.0f);
        }
    } else if (isSecretShop()) {
        readSecretShopAgain();
    } else if (refreshButton->getButtonType() != GameButton::TYPE_TEXT) {
        refreshButton->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_GREEN);
        if (refreshButton->label != nullptr) refreshButton->label->setMaxScaleWidth(170.0f);
        refreshButton->setText(Language::Lang("common_672"), 0.0f);
    }
    // Runs the discount's countdown between full redraws. It only disables and relabels; enabling
    // the button is left to drawDiscountButton.
    if (isSecretShop() && !UserInfo::getInstance().isAvailableCoolTime(kTownShopDiscountTimer, 1)) {
        const UserInfo& user = UserInfo::getInstance();
        if (user.getTimer(kTownShopDiscountTimer) != nullptr &&
            user.getCoolTime(kTownShopDiscountTimer) > 0) {
            if (discountButton->isEnabled()) discountButton->setEnabled(false);
            discountButton->setText(ZubUtils::convertNumberToTime(user.getCoolTime(kTownShopDiscountTimer),
                                                                  ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES),
                                    0.0f);
        }
    }
}

// Shown and out of time: a read each second, whether or not the one before has come back.
void TownShopPopup::readSecretShopAgain() {
    // The clock can also be drawn by drawInfo, outside update, so ticking and visibility are both
    // tested here along with the one-second gap.
    if (!updating || !isVisible() || sinceSecretRead < 1.0f) return;
    sinceSecretRead = 0.0f;
    readShop(true, false, true);
}

// Restarts the bubble from nothing whatever it was doing, since drawInfo can call this in the
// middle of the ten-second round. The bubble is up for 0.2 + 5 + 0.2 = 5.4 seconds, then hidden
// until the next call. Its scale of 0.5 inside the backdrop's 2.0 shows the art at its own size.
void TownShopPopup::setSpeechAction() {
    if (bubble == nullptr) return;
    bubble->stopAllActions();
    bubble->setScale(0.0f);
    const int type = static_cast<int>(shopType);
    nameLabel->setString(GameManager::GetTownNpcName(type, 0));
    speechLabel->setString(GameManager::GetTownNpcSpeech(kTownShopNpcKind, type));
    bubble->runAction(
        platform::Sequence::create(platform::EaseBackOut::create(platform::ScaleTo::create(0.2f, 0.5f)),
                                   platform::DelayTime::create(5.0f), platform::ScaleTo::create(0.2f, 0.0f)));
}

void TownShopPopup::setShopListVisible(bool visible) {
    // Showing the list does not bring up a cell whose data has the key -1.
    for (CellTownShop* cell : cells) cell->setVisible(visible && cell->getShopData().key != -1);
}

void TownShopPopup::onClick_Close() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}
