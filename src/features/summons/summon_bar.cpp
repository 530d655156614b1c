/*
 * Builds the bottom bar of a summon popup, keeps its buttons up to date and presents what a summon
 * gave. build has to run first: it fills the button pointers the drawing methods use, and a button
 * that could not be created stays null and is skipped by them. Prices travel through the buttons
 * themselves, written as text by drawPrices and read back by confirm, so the question asked names
 * the figure on screen. Results take their own path, from UserInfo to the box opening and from
 * there to the reward popup.
 */
#include "features/summons/summon_bar.h"

#include <charconv>
#include <string>
#include <utility>

#include "data/rewards/struct_reward.h"
#include "features/gifts/box_open_popup.h"
#include "features/summons/summon_layout.h"
#include "net/zub_analytics_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"
#include "ui/rewarded_advert.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kBarScreen = "summon popup";
constexpr float kButtonY = 64.0f;
constexpr int kGemRewardType = 1;
constexpr int kGemIndex = 2;
using namespace summon_layout;

const platform::Color3B kAutoCaption{172, 244, 88};

// The popup's single click handler tells buttons apart by name, so names on the bar must differ.
// Null comes back when the button cannot be created; otherwise the bar holds it as a child and the
// returned pointer only borrows it.
ZubNode::ZubSpriteButton* choosingButton(platform::Node* bar, const char* name, float x, const SummonBar::Click& click) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_2.png", click);
    if (button == nullptr) return nullptr;
    button->setName(name);
    button->setTextureSize(platform::Size(160.0f, 112.0f));
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    button->setPosition(x, kButtonY);
    bar->addChild(button);
    return button;
}

ZubNode::ZubLabel* autoCaption(platform::Node* button, const char* key, const platform::Color3B& color, float y) {
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang(key), Language::CommonFont(), 24.0f, color);
    caption->enableOutline(platform::Color4B::BLACK, 1);
    caption->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    // 80 is the middle of the 160-wide button, and the limit of 142 leaves 9 free on either side.
    caption->setMaxScaleWidth(142.0f);
    caption->setPosition(80.0f, y);
    button->addChild(caption);
    return caption;
}

// The price starts at 0 and the button hidden: drawPrices writes the figure and
// showChoosing(false) reveals the button, so the 0 is seen if that switch comes first.
PriceButton* summonButton(platform::Node* bar, PriceButton::TYPE type, const char* name, const char* title, float x,
                          const SummonBar::Click& click) {
    PriceButton* button = PriceButton::create(type, platform::Size(220.0f, 114.0f), click);
    if (button == nullptr) return nullptr;
    button->setName(name);
    button->setPosition(x, kButtonY);
    button->setTitleText(Language::Lang(title), 0.0f);
    button->setPriceData(kGemRewardType, kGemIndex, 0);
    button->setVisible(false);
    bar->addChild(button);
    return button;
}

// The discount badge over a summon button, and its count label.
ZubNode::ZubLabel* discountBadge(PriceButton* button, platform::Sprite*& badge) {
    if (button == nullptr) return nullptr;
    badge = ui_nodes::sprite("res/ui/event/event_text_1.png", kBarScreen);
    // Anchored at its bottom centre, the badge overlaps the button's top edge by 6: on a button
    // 114 high its foot is at 108.
    badge->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    const platform::Size size = button->getContentSize();
    badge->setPosition(size.width / 2.0f, size.height - 6.0f);
    badge->setVisible(false);
    button->addChild(badge);
    ZubNode::ZubLabel* text = ui_nodes::label("", Language::CommonFont(), 24.0f, kLight);
    text->setPosition(badge->getContentSize().width / 2.0f, 38.0f);
    badge->addChild(text);
    return text;
}

// The badge is hidden before the choice, so a redraw after the last discount takes it away. With
// prices 300 and 150 and 2 discounts left, the button shows 150 and the badge text is formatted
// with 2; with 0 left it shows 300 and no badge.
void drawOne(PriceButton* button, platform::Sprite* badge, ZubNode::ZubLabel* badgeText, int price, int discounted,
             int discountsLeft) {
    if (button == nullptr) return;
    if (badge != nullptr) badge->setVisible(false);
    if (discountsLeft < 1) {
        button->setPriceText(std::to_string(price), 0.0f);
        return;
    }
    button->setPriceText(std::to_string(discounted), 0.0f);
    if (badge != nullptr) badge->setVisible(true);
    if (badgeText != nullptr) badgeText->setString(ZubUtils::format(Language::Lang("common_1685").c_str(), discountsLeft));
}

std::string timeToGo(const ContentsTimer& timer) {
    return ZubUtils::convertNumberToTime(timer.getTotalTime(), ZubUtils::FORM_HH_MM_SS);
}

}  // namespace

void SummonBar::build(platform::Node* panel, float panelWidth, GameButton::Type adsType, const Click& click) {
    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(702.0f, 146.0f), kBarScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(panelWidth / 2.0f, 34.0f);
    panel->addChild(bar);
    // On the 702-wide bar the middle is 351, which puts the 220-wide summon buttons at 121, 351
    // and 581 with gaps of 10. The choosing buttons occupy the same stretch, so only one of the
    // two groups may be visible at a time; build leaves the choosing one showing.
    const float middle = bar->getContentSize().width / 2.0f;

    rank = choosingButton(bar, "RANK", 86.0f, click);
    if (rank != nullptr) {
        platform::Sprite* icon = ui_nodes::sprite("res/ui/arena/arena_icon_season_ranking.png", kBarScreen);
        icon->setPosition(rank->getContentSize().width / 2.0f, rank->getContentSize().height / 2.0f);
        rank->addChild(icon);
    }
    autoPick = choosingButton(bar, "AUTO", 616.0f, click);
    if (autoPick != nullptr) {
        autoCaption(autoPick, "common_1176", kAutoCaption, 78.0f);
        autoCaption(autoPick, "common_1227", kLight, 44.0f);
    }
    ready = TextButton::create(TextButton::TYPE_GREEN, platform::Size(280.0f, 114.0f), click);
    if (ready != nullptr) {
        ready->setName("READY");
        ready->setPosition(middle, kButtonY);
        ready->setText(Language::Lang("common_869"), 0.0f);
        if (ready->label != nullptr) ready->label->setMaxScaleWidth(263.0f);
        bar->addChild(ready);
    }
    startOne = summonButton(bar, PriceButton::TYPE_PRICE_GREEN, "START1", "common_265", middle, click);
    startTen = summonButton(bar, PriceButton::TYPE_PRICE_PURPLE, "START10", "common_249", middle + 230.0f, click);
    ads = GameButton::create(adsType, platform::Size(220.0f, 114.0f), click);
    if (ads != nullptr) {
        ads->setName("ADS");
        ads->setPosition(middle - 230.0f, kButtonY);
        ads->setText(Language::Lang("common_265"), 0.0f);
        ads->setVisible(false);
        bar->addChild(ads);
        placeAdvertParts();
    }
    badgeOneLabel = discountBadge(startOne, badgeOne);
    badgeTenLabel = discountBadge(startTen, badgeTen);
}

// Icon above, caption below, as fractions of the button's size: at 220 by 114 the icon is placed
// at height 91.2 and the caption at 34.2. drawAdvert repeats this after changing the button's
// type.
void SummonBar::placeAdvertParts() {
    if (ads == nullptr) return;
    const platform::Size size = ads->getContentSize();
    if (ads->icon != nullptr) ads->icon->setPosition(size.width / 2.0f, size.height * 0.8f);
    if (ads->label != nullptr) ads->label->setPosition(size.width / 2.0f, size.height * 0.3f);
}

void SummonBar::showChoosing(bool choosing) {
    // The casts give the differing button types one common pointer type, which the braced list
    // needs.
    for (platform::Node* button : {static_cast<platform::Node*>(rank), static_cast<platform::Node*>(autoPick),
                                   static_cast<platform::Node*>(ready)})
        if (button != nullptr) button->setVisible(choosing);
    for (platform::Node* button : {static_cast<platform::Node*>(startOne), static_cast<platform::Node*>(startTen),
                                   static_cast<platform::Node*>(ads)})
        if (button != nullptr) button->setVisible(!choosing);
}

void SummonBar::drawPrices(const Prices& prices) {
    drawOne(startOne, badgeOne, badgeOneLabel, prices.one, prices.discountedOne, prices.discountsOne);
    drawOne(startTen, badgeTen, badgeTenLabel, prices.ten, prices.discountedTen, prices.discountsTen);
}

void SummonBar::drawAdvert(const RewardedAdvert& advert) {
    if (ads == nullptr) return;
    if (GameScene::isAdvertPassActive()) {
        ads->setButtonType(GameButton::TYPE_ADS_FREE);
        placeAdvertParts();
    }
    if (advert.available()) {
        ads->setEnabled(true);
        ads->setText(Language::Lang("common_265"), 0.0f);
        return;
    }
    ads->setEnabled(false);
    // With no timer record the button is disabled but keeps the text it had.
    if (const ContentsTimer* timer = UserInfo::getInstance().getTimer(advert.timer)) ads->setText(timeToGo(*timer), 0.0f);
}

void SummonBar::refreshAdvert(const RewardedAdvert& advert) {
    // This only counts down and never enables the button. Once the advert is available again, or
    // the timer has reached zero, the text stays as it is until drawAdvert runs.
    if (ads == nullptr || !ads->isVisible() || advert.available()) return;
    const ContentsTimer* timer = UserInfo::getInstance().getTimer(advert.timer);
    if (timer == nullptr || timer->getTotalTime() <= 0) return;
    if (ads->isEnabled()) ads->setEnabled(false);
    ads->setText(timeToGo(*timer), 0.0f);
}

// The parse stops at the first character that is not part of the number, so the label has to hold
// the bare figure drawOne passes on: "1500" gives 1500. A missing label, or text that does not
// start with a number, gives 0.
int SummonBar::shownPrice(const PriceButton& button) {
    if (button.label2 == nullptr) return 0;
    const std::string text = button.label2->getString();
    int price = 0;
    std::from_chars(text.data(), text.data() + text.size(), price);
    return price;
}

void SummonBar::confirm(const PriceButton& button, std::function<void()> yes) {
    // The question is joined from common_119 formatted with the shown price, the button's title if
    // it has a label, and common_808. The alert gets `yes` for one button and no handler for the
    // other.
    std::string message = ZubUtils::format(Language::Lang("common_119").c_str(), shownPrice(button));
    if (button.label != nullptr) message += button.label->getString();
    message += Language::Lang("common_808");
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), message,
                                                std::move(yes), nullptr);
}

bool summon_results::present(int boxType, const char* eventFormat, bool ten) {
    const std::vector<StructReward>& results = UserInfo::getInstance().summonResults;
    if (results.empty()) return false;
    if (BoxOpenPopup* box = BoxOpenPopup::shared()) {
        box->rewardList = results;
        // The list is left on the opening as its event; the opening's own grid is what the player
        // sees, and closing it opens nothing more.
        box->setEventCallback([shown = results] {
            // The event runs later, so it works on its own copy of the results and looks the
            // reward popup up at that moment; if there is none, it does nothing.
            RewardPopup* rewards = RewardPopup::shared();
            if (rewards == nullptr) return;
            rewards->clearList();
            for (const StructReward& reward : shown) rewards->addReward(reward, false);
            rewards->showPopup(Language::Lang("common_357"), "", RewardPopup::TYPE_COLLECT, kPaperText);
        });
        box->showPopup(boxType, nullptr);
    }
    // Logged for a summon that gave something even when no box opening could be had; the format is
    // filled with 10 or 1.
    ZubAnalyticsManager::LogEvent(ZubUtils::format(eventFormat, ten ? 10 : 1).c_str(), "", 0, false);
    return true;
}
