/*
 * Builds and drives one progress row: initUI lays out the nodes for the row's kind, and setData
 * turns a pair of numbers into a bar, a count and, on the level-up items row, a blinking plus and
 * an icon that takes touches. Clicks start chains of server requests whose callbacks hold a
 * reference to the gauge, so it outlives its popup if need be. Holding it does not keep it on
 * screen, so replies go through shownScreen before they open or redraw anything. The loading popup
 * goes up before a chain and comes down on its failure or its last reply.
 */
#include "features/pub/town_pub_info_gauge.h"

#include <string>
#include <vector>

#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/pub/info_pub.h"
#include "data/pub/pub_tables.h"
#include "features/pub/pub_screens.h"
#include "features/pub/town_pub_info_popup.h"
#include "features/pub/town_pub_put_level_up_item_popup.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager_pub.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/repeat.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr float kGaugeWidth = 560.0f;
constexpr float kGaugeHeight = 100.0f;
constexpr float kGaugeIconButtonScale = 0.56f;
constexpr float kGaugeIconFill = 0.9f;
constexpr float kGaugeQuickRoom = 110.0f;
constexpr int kGuestBookLock = 87;
const platform::Color3B kGaugeTitleBrown(187, 114, 61);
constexpr const char* kGaugeScreen = "TownPubInfoGauge";
constexpr const char* kGaugeFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kGaugeExpIcon = "res/ui/common/pub_exp_icon.png";

// Looked up afresh from the user's current pub level on each call, so it moves on by itself once a
// new level is stored. It can be null, and each caller tests for that.
const InfoPub* nextLevelRecord() {
    return GameManager::getInstance().pub().GetNextInfoPub(UserInfo::getInstance().getPubLV());
}

const char* gaugeTitleKey(TownPubInfoGauge::TYPE kind) {
    switch (kind) {
        case TownPubInfoGauge::TYPE_GUEST: return "str_pirupub_3";
        case TownPubInfoGauge::TYPE_LEVEL_UP_ITEM: return "str_pirupub_88";
        default: return "str_pirupub_4";
    }
}

// Scales by width alone: an icon 40 wide on a button 80 wide gets 80 / 40 * 0.9 = 1.8 and is drawn
// 72 wide. A picture without width keeps its scale, which avoids a division by zero.
void fitIcon(platform::Sprite* icon, const ZubNode::ZubSpriteButton* button) {
    const float width = icon->getContentSize().width;
    if (width > 0.0f) icon->setScale(button->getContentSize().width / width * kGaugeIconFill);
    ui_nodes::nearestClamped(icon);
}

}  // namespace

// kind is set before initUI because the layout branches on it. A gauge whose init fails is deleted
// directly, as it has not been autoreleased yet; a good one must be added to a parent or retained
// by the caller to last.
TownPubInfoGauge* TownPubInfoGauge::create(TYPE kind) {
    auto* gauge = new TownPubInfoGauge;
    gauge->kind = kind;
    if (!gauge->init()) {
        delete gauge;
        return nullptr;
    }
    gauge->initUI();
    gauge->autorelease();
    return gauge;
}

void TownPubInfoGauge::initUI() {
    setContentSize(platform::Size(kGaugeWidth, kGaugeHeight));
    setAnchorPoint(platform::Vec2(0.0f, 0.5f));

    iconButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_icon_bg_8.png",
                                                  [this](ZubNode::ZubButtonItem*) { onClick_IconBG(); });
    iconButton->setName("iconButton");
    const platform::Size iconImage = iconButton->getContentSize();
    iconButton->setTextureSize(platform::Size(iconImage.width * kGaugeIconButtonScale,
                                              iconImage.height * kGaugeIconButtonScale));
    iconButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    iconButton->setPosition(0.0f, kGaugeHeight / 2);
    addChild(iconButton);
    // Taken once the button has its final size, anchor and position, because the icon, title and
    // bar are all placed from this box. Changing the button further down would leave them behind.
    const platform::Rect buttonBox = iconButton->getBoundingBox();

    std::string iconFile = kGaugeExpIcon;
    if (kind == TYPE_GUEST) {
        iconFile = "res/ui/common/pub_customer_icon.png";
    } else if (kind == TYPE_LEVEL_UP_ITEM) {
        // Without a next level the experience icon stands in for now; the first setData then hides
        // it through drawNextLevelIcon.
        const InfoPub* next = nextLevelRecord();
        if (next != nullptr) iconFile = GameManager::GetItemIconPath(static_cast<int>(next->getIdx()), false);
    }
    icon = ui_nodes::sprite(iconFile, kGaugeScreen);
    icon->setPosition(buttonBox.getMidX(), buttonBox.getMidY());
    fitIcon(icon, iconButton);
    addChild(icon);
    if (kind == TYPE_LEVEL_UP_ITEM) {
        plusMark = ui_nodes::sprite("res/ui/craft/craft_material_plus_2.png", kGaugeScreen);
        plusMark->setScale(2.0f);
        ui_nodes::nearestClamped(plusMark);
        plusMark->setPosition(buttonBox.getMidX(), buttonBox.getMidY());
        addChild(plusMark);
    }

    // What is left of the row after the button and a gap of 10. With a button 56 wide the text
    // gets 494 and starts at x 66, so title and bar end exactly at the row's 560.
    const float textWidth = kGaugeWidth - buttonBox.size.width - 10.0f;
    title = ui_nodes::label(Language::Lang(gaugeTitleKey(kind)), kGaugeFont, 26, kGaugeTitleBrown);
    // The guests row gives up 110 at the right for the quick button, which is 100 wide, leaving a
    // gap of 10 between them.
    title->setMaxScaleWidth(kind == TYPE_GUEST ? textWidth - kGaugeQuickRoom : textWidth);
    title->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    title->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    const float titleX = buttonBox.getMinX() + buttonBox.size.width + 10.0f;
    title->setPosition(titleX, iconButton->getPositionY() + 0.46f * buttonBox.size.height);
    addChild(title);

    if (kind == TYPE_GUEST) {
        quickButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_10.png",
                                                       [this](ZubNode::ZubButtonItem*) { onClick_Quick(); });
        quickButton->setName("quickButton");
        quickButton->setTextureSize(platform::Size(100.0f, 20.0f));
        // Uses the title's bounding box, so the title has to be positioned first.
        quickButton->setPosition(titleX + textWidth - 50.0f, title->getBoundingBox().getMidY());
        quickButton->createLabel(Language::Lang("common_696"), kGaugeFont, 30, platform::Color3B::WHITE);
        if (quickButton->label != nullptr) {
            quickButton->label->enableOutline(platform::Color4B::BLACK, 1);
            quickButton->label->setMaxScaleWidth(quickButton->getContentSize().width * 0.86f);
        }
        addChild(quickButton);
    }

    gaugeBackground = ui_nodes::panel("res/ui/common/common_gauge_bg_2.png", kGaugeScreen);
    gaugeBackground->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    gaugeBackground->setContentSize(platform::Size(textWidth, gaugeBackground->getOriginalSize().height));
    gaugeBackground->setPosition(titleX, buttonBox.getMinY() + 5.0f);
    addChild(gaugeBackground);
    const platform::Size backSize = gaugeBackground->getContentSize();
    // Inset by 5 on each side, matching the 5 added to the background's x just below.
    const platform::Size barSize(backSize.width - 10.0f, backSize.height - 10.0f);
    const platform::Vec2 barAt(gaugeBackground->getPositionX() + 5.0f,
                               gaugeBackground->getPositionY() + backSize.height / 2);
    bar = ui_nodes::panel("res/ui/common/common_gauge_3.png", barSize, kGaugeScreen);
    fullBar = ui_nodes::panel("res/ui/common/common_gauge_4.png", barSize, kGaugeScreen);
    // Both strips share one place, and setData shows one of them at a time. The left anchor
    // matters for the partial bar: scaling it in x then shortens it from the right end.
    for (platform::Scale9Sprite* strip : {bar, fullBar}) {
        strip->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        strip->setPosition(barAt);
        addChild(strip);
    }
    fullBar->setVisible(false);

    countLabel = ui_nodes::label("0/0", kGaugeFont, 28, platform::Color3B::WHITE);
    countLabel->setName("count");
    countLabel->enableOutline(platform::Color4B::BLACK, 1);
    countLabel->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    countLabel->setPosition(gaugeBackground->getBoundingBox().getMidX(), gaugeBackground->getBoundingBox().getMidY());
    addChild(countLabel);
}

// The ratio is clamped but the label is not: 3 of 12 gives 0.25, while 15 of 12 gives a full bar
// and still reads "15/12". It can be called repeatedly; each call redraws from its two arguments.
void TownPubInfoGauge::setData(int current, int maximum) {
    // Anything of 0 is full, except 0 of 0.
    if (current == 0 && maximum == 0) {
        ratio = 0.0f;
    } else if (maximum == 0) {
        ratio = 1.0f;
    } else {
        const double r = static_cast<double>(current) / static_cast<double>(maximum);
        ratio = r >= 1.0 ? 1.0f : (r < 0.0 ? 0.0f : static_cast<float>(r));
    }
    countLabel->setString(ZubUtils::format("%d/%d", current, maximum));
    const bool full = ratio >= 1.0f;
    fullBar->setVisible(full);
    bar->setVisible(!full);
    // A full row shows the other strip, so the partial bar's scale is left alone until it is
    // needed again.
    if (!full) bar->setScaleX(ratio);
    // The plus mark exists on the level-up items row alone, so the other kinds must leave before
    // it is used.
    if (kind != TYPE_LEVEL_UP_ITEM) return;
    drawNextLevelIcon();
    // Without this, each setData would add another endless blink on top of the old one. The
    // opacity is reset because the stopped fade may have been halfway through.
    plusMark->stopAllActions();
    plusMark->setOpacity(255);
    plusMark->setVisible(!full);
    if (!full) {
        // One round takes 1.3 seconds: half a second out, half a second in, then a rest of 0.3 at
        // full opacity.
        plusMark->runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::FadeOut::create(0.5f), platform::FadeIn::create(0.5f), platform::DelayTime::create(0.3f))));
    }
    iconTouchable = !full;
    iconButton->setTouchEnabled(iconTouchable, true);
}

void TownPubInfoGauge::drawNextLevelIcon() {
    const InfoPub* next = nextLevelRecord();
    if (next == nullptr) {
        icon->setVisible(false);
        return;
    }
    // The new picture may differ in size from the old one, so the scale is worked out again after
    // the texture is set.
    icon->setTexture(GameManager::GetItemIconPath(static_cast<int>(next->getIdx()), false));
    fitIcon(icon, iconButton);
    icon->setVisible(true);
}

void TownPubInfoGauge::onClick_IconBG() {
    if (kind != TYPE_LEVEL_UP_ITEM) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const InfoPub* next = nextLevelRecord();
    if (next == nullptr || next->getIdx() == 0) return;
    const auto have = static_cast<int>(UserInfo::getInstance().getPubLevelUpItemCount());
    GameSceneUI* hud = GameSceneUI::getInstance();
    TownPubPutLevelUpItemPopup* popup = TownPubPutLevelUpItemPopup::create();
    if (hud == nullptr || popup == nullptr) return;
    hud->addPopup(popup, true);
    // The gauge may go with its popup before the choice is made.
    const platform::RefPtr<TownPubInfoGauge> held(this);
    // Passes the amount still missing: a level that asks for 10 with 4 in hand gives 6. The
    // callback hands the chosen item and count to sendLevelUpItem.
    popup->showPopup(next->getIdx(), static_cast<int>(next->getCount()) - have,
                     [held](std::uint32_t item, int count) { held->sendLevelUpItem(static_cast<int>(item), count); });
}

void TownPubInfoGauge::onClick_Quick() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (kind == TYPE_GUEST) openPubGuestPopup();
}

// First link of a chain: the guest list is read, then loadGuestQuestList reads the quests, then
// recvPubGuestPopup opens the book. A locked feature ends it here with a toast, before any request
// or loading popup.
void TownPubInfoGauge::openPubGuestPopup() {
    if (!ContentLocks::CheckContentLockIdx(kGuestBookLock)) {
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(kGuestBookLock));
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<TownPubInfoGauge> held(this);
    PacketManager::Pub::getPubGuestList([held](const char* reply) { held->loadGuestQuestList(reply); },
                                        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// Runs when the first read succeeds and ignores that reply's text. The loading popup is left up on
// purpose of the second read, and a new reference is taken for its callback.
void TownPubInfoGauge::loadGuestQuestList(const char*) {
    const platform::RefPtr<TownPubInfoGauge> held(this);
    PacketManager::Pub::getPubGuestQuestList([held](const char* reply) { held->recvPubGuestPopup(reply); },
                                             [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// The loading popup is hidden before the screen test, so it comes down even when the popup has
// been closed in the meantime.
void TownPubInfoGauge::recvPubGuestPopup(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // The reads have stored the guests; the book opens only over the master's popup that asked.
    if (shownScreen() != nullptr) pub_screens::openGuestBook(reply);
}

// Climbs the parents to the nearest TownPubInfoPopup and lets that one decide. A gauge kept alive
// only by a callback may have no such parent any more, and then the answer is null.
TownPubInfoPopup* TownPubInfoGauge::shownScreen() const {
    for (platform::Node* at = getParent(); at != nullptr; at = at->getParent()) {
        if (auto* screen = dynamic_cast<TownPubInfoPopup*>(at)) return hudLists(screen) ? screen : nullptr;
    }
    return nullptr;
}

// The zero test comes before the loading popup, so a call with nothing to send leaves no popup
// waiting for a reply.
void TownPubInfoGauge::sendLevelUpItem(int itemIdx, int count) {
    if (itemIdx == 0 || count == 0) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    std::vector<PacketManager::Pub::Resource> resources;
    if (const InfoItem* item = UserInfo::getInstance().getItem(itemIdx))
        resources.emplace_back(3, item->getIdx(), count);
    const platform::RefPtr<TownPubInfoGauge> held(this);
    PacketManager::Pub::contributeUserPub(
        PacketManager::Pub::kContributeLevelUpItems, resources, [held](const char* reply) { held->recvLevelUpItem(reply); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void TownPubInfoGauge::recvLevelUpItem(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    pub_screens::ContributeReply contribution(reply);
    // Each result other than success shows its toast and returns, so nothing is stored and the row
    // keeps its numbers.
    switch (contribution.result()) {
        case pub_screens::kContributeDone:
            break;
        case 20: PopupManager::getInstance()->showToastPopup(Language::Lang("common_1487")); return;
        case 31: PopupManager::getInstance()->showToastPopup(Language::Lang("str_pirupub_90")); return;
        case 51: PopupManager::getInstance()->showToastPopup(Language::Lang("str_pirupub_89")); return;
        case 6: PopupManager::getInstance()->showToastPopup(Language::Lang("common_988")); return;
        default:
            PopupManager::getInstance()->showToastPopup(ResultTexts::codeText(contribution.result()));
            return;
    }
    // Stored whether or not the popup is still open, since the contribution has gone through. The
    // redraw follows last so that it can work from the new values.
    contribution.storeCounters(true);
    contribution.applyHoldings();
    contribution.storeLevel();
    // Only the master's popup this gauge stands on is drawn again, never one opened after it.
    if (TownPubInfoPopup* screen = shownScreen()) screen->drawPubInfo();
}
