/*
 * Runs the daily pick of a monthly card, from laying out the popup to recording what the player
 * took. Opening it goes through drawUI, which loads the stored choice and has drawDays work out
 * the current day and week before drawList fills the list; todayBonus depends on that order. A tap
 * on the take button leads through onClick_TakeBtn and the server's reply to getCard, which
 * updates the shop row and the device's store. The popup then closes, at once or after one more
 * read. Derived popups supply the list and the bonus texts, and can hold a pick back through
 * canTake.
 */
#include "features/shop/monthly_pick_up_popup.h"

#include <algorithm>

#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "data/shop/info_select_pension_bonus.h"
#include "data/shop/info_shop.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "shop_generated.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/gauge_num_node.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace proto = GameWeb::Document::Protocol::Definition;

namespace {

constexpr const char* kMonthlyPickUpPopupScreen = "monthly card pick";
// The one result getCard takes as success; a missing reply is given 0 and so fails too.
constexpr int kPickDone = 127;
constexpr float kHeaderHeight = 250.0f;
constexpr float kBottomHeight = 146.0f;
constexpr float kBottomY = 30.0f;
constexpr float kTitleDrop = 80.0f;
constexpr int kCountdownTag = 4004;
const platform::Color3B kMonthlyPickUpPopupLight{247, 245, 235};

}  // namespace

// Taking off a pick made today keeps the day steady across the pick: a counter of 8 before it and
// 9 after it both give position 8, which is day 1 of week 1.
MonthlyPickDay MonthlyPickDay::of(int counter, bool pickedToday) {
    const int position = counter - (pickedToday ? 1 : 0);
    // A remainder that is never negative: a counter of 0 with today's pick made is day 6.
    const int remainder = ((position % 7) + 7) % 7;
    // Remainder 0 is the week's last day, and the 1 taken off before dividing keeps that day in
    // its own week: position 7 gives day 7 of week 0, position 8 day 1 of week 1. Position 0 gives
    // day 7 of week 0, as -1 / 7 truncates to 0.
    return MonthlyPickDay{remainder == 0 ? 7 : remainder, (position - 1) / 7};
}

MonthlyPickUpPopup::~MonthlyPickUpPopup() = default;

// The row is looked up on each call and can be null, so drawUI, drawDays and getCard test it
// first.
InfoShop* MonthlyPickUpPopup::card() const { return GameManager::getInstance().shop().GetShopInfo(kind.product); }

void MonthlyPickUpPopup::playButtonSound() const { SoundManager::SoundEffectStart(kButtonSound); }

// Builds the fixed parts only; texts and states that depend on the day or the choice are set later
// by drawUI.
void MonthlyPickUpPopup::initUI() {
    setName(kind.nodeName);
    const float width = visibleSize.width;
    // The panel is anchored to the bottom edge, so the 86 units taken off stay free above it.
    const float height = visibleSize.height - 86.0f;
    popupBackground = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(width, height), kMonthlyPickUpPopupScreen);
    popupBackground->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    popupBackground->setPosition(width / 2.0f, 0.0f);
    addChild(popupBackground);

    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
                playButtonSound();
                hidePopup();
            })) {
        close->setName("CLOSE");
        close->setPosition(width - 40.0f, height - 40.0f);
        popupBackground->addChild(close);
    }
    titleLabel = ui_nodes::label(Language::Lang(kind.titleKey), Language::CommonFont(), 32.0f, kMonthlyPickUpPopupLight);
    titleLabel->setMaxScaleWidth(width * 0.8f);
    titleLabel->setPosition(width / 2.0f, height - 40.0f);
    popupBackground->addChild(titleLabel);

    headerNode = platform::Node::create();
    headerNode->setContentSize(platform::Size(width, kHeaderHeight));
    headerNode->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    headerNode->setPosition(width / 2.0f, height - kTitleDrop);
    popupBackground->addChild(headerNode);
    platform::Scale9Sprite* plate =
        ui_nodes::panel("res/ui/common/common_text_bg_6.png", platform::Size(width, kHeaderHeight), kMonthlyPickUpPopupScreen);
    plate->setPosition(width / 2.0f, kHeaderHeight / 2.0f);
    headerNode->addChild(plate);
    const float gaugeWidth = width * 0.7f;
    dayGauge = ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_1.png", platform::Size(gaugeWidth, 30.0f), kMonthlyPickUpPopupScreen);
    dayGauge->setPosition(width / 2.0f, kHeaderHeight / 2.0f);
    headerNode->addChild(dayGauge);
    // Starts with no width and is anchored at its left edge, so drawDays makes it grow to the
    // right by changing the width alone.
    dayGaugeFill =
        ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_clear_1.png", platform::Size(0.0f, 30.0f), kMonthlyPickUpPopupScreen);
    dayGaugeFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    dayGaugeFill->setPosition(0.0f, 15.0f);
    dayGauge->addChild(dayGaugeFill);
    platform::Scale9Sprite* shine =
        ui_nodes::panel("res/ui/mainquest/todo_stagegauge_clear_1.png", platform::Size(0.0f, 30.0f), kMonthlyPickUpPopupScreen);
    shine->setName("progressBgShine");
    shine->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    dayGaugeFill->addChild(shine);

    // Seven marks span six gaps, the first on the gauge's left end. Both values are cut to whole
    // units: a width of 640 gives a gauge of 448, left 96 and step 74, so day 7 stands at 540
    // while the gauge ends at 544.
    const int left = static_cast<int>(width / 2.0f - gaugeWidth / 2.0f);
    const int step = static_cast<int>(gaugeWidth / 6.0f);
    for (int k = 1; k <= kDays; ++k) {
        GaugeNumNode* mark = GaugeNumNode::create();
        if (!mark) continue;
        mark->setNum(k);
        mark->setState(GaugeNumNode::STATE_OPEN);
        mark->setPosition(static_cast<float>(left + (k - 1) * step), kHeaderHeight / 2.0f);
        headerNode->addChild(mark, 1);
        // Kept in day order, because drawDays treats the mark at index k as day k + 1.
        dayMarks.pushBack(mark);
    }
    guideLabel = ui_nodes::label(Language::Lang("common_2852"), Language::CommonFont(), 22.0f, kMonthlyPickUpPopupLight);
    guideLabel->setBBCode(true);
    guideLabel->setString(Language::Lang("common_2852"));
    guideLabel->setMaxScaleWidth(width * 0.8f);
    guideLabel->setPosition(width / 2.0f, 50.0f);
    headerNode->addChild(guideLabel);

    bottomPlate = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                  platform::Size(width - 20.0f, kBottomHeight), kMonthlyPickUpPopupScreen);
    bottomPlate->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomPlate->setPosition(width / 2.0f, kBottomY);
    // Order 10 keeps the plate and its button above the list, which is added later at the default
    // order.
    popupBackground->addChild(bottomPlate, 10);
    takeButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(190.0f, 110.0f),
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_TakeBtn(sender); });
    if (takeButton) {
        takeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        takeButton->setPosition(width / 2.0f, kBottomHeight * 0.46f);
        bottomPlate->addChild(takeButton);
    }

    // The list takes what the other parts leave: a height of 1000 gives 494. Its top is then at
    // 670 and its bottom at 176, exactly the top of the bottom plate (30 + 146).
    const float listHeight = height - kTitleDrop - kHeaderHeight - kBottomHeight - kBottomY;
    listNode = platform::Node::create();
    listNode->setContentSize(platform::Size(width - 10.0f, listHeight));
    listNode->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    listNode->setPosition(width / 2.0f, height - kTitleDrop - kHeaderHeight);
    popupBackground->addChild(listNode);
    const float listWidth = width - 10.0f;
    listTitleLabel = ui_nodes::outlinedLabel(Language::Lang(kind.listTitleKey), 24.0f, kMonthlyPickUpPopupLight);
    listTitleLabel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    listTitleLabel->setPosition(listWidth / 2.0f, listHeight - 54.0f);
    listNode->addChild(listTitleLabel);
    listLine = ui_nodes::panel("res/ui/unit/unit_popup_line_1.png", kMonthlyPickUpPopupScreen);
    listLine->setPosition(listWidth / 2.0f, listHeight - 54.0f - 10.0f);
    listNode->addChild(listLine);
    // Comes last because the derived popup builds below the line, whose lower edge is passed in
    // listNode's coordinates.
    initList(listLine->getBoundingBox().getMinY());
}

void MonthlyPickUpPopup::showPopup() {
    PopupBase::showPopup();
    drawUI();
}

void MonthlyPickUpPopup::hidePopup() {
    stopAllActions();
    PopupBase::hidePopup();
}

void MonthlyPickUpPopup::setTakeText(const std::string& suffix) {
    if (takeButton) takeButton->setText(Language::Lang("common_1805") + suffix, 0.0f);
}

// Can be called again at any time: the old countdown is stopped before a new one may start, so two
// never run together.
void MonthlyPickUpPopup::drawUI() {
    // 0 means no choice and is the default when nothing is stored. The last successful pick starts
    // out chosen.
    savedIdx = chosenIdx = platform::UserDefault::getInstance().getIntegerForKey(kind.deviceKey, 0);
    drawDays();
    drawList();
    remainSeconds = 0;
    stopAllActions();
    if (!takeButton) return;
    const InfoShop* shop = card();
    const bool picked = shop && shop->getReceivedToday();
    // A true picked implies that shop is not null, so the row can be read here without another
    // test.
    if (picked && shop->getNextTakeTime() > 0) {
        remainSeconds = shop->getNextTakeTime();
        takeButton->setEnabled(false);
        setTakeText("\n" + ZubUtils::convertNumberToTime(remainSeconds, ZubUtils::FORM_HH_MM_SS));
        auto* tick = platform::RepeatForever::create(platform::Sequence::create(
            platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { timer(); })));
        tick->setTag(kCountdownTag);
        runAction(tick);
    } else {
        // Reached before today's pick, which enables the button, or after it with no waiting time
        // known, which disables it without a countdown. A missing shop row counts as not picked.
        takeButton->setEnabled(!picked);
        setTakeText("");
    }
}

// Counts the action's one-second ticks and reads no clock. From 2 it shows 1, then at 0 stops and
// clears the time. The button stays disabled; drawUI decides anew from the shop row.
void MonthlyPickUpPopup::timer() {
    remainSeconds -= 1;
    if (remainSeconds < 1) {
        stopAllActions();
        if (takeButton) takeButton->setEnabled(false);
        setTakeText("");
        return;
    }
    if (takeButton) takeButton->setEnabled(false);
    setTakeText("\n" + ZubUtils::convertNumberToTime(remainSeconds, ZubUtils::FORM_HH_MM_SS));
}

// Bonus records are numbered on across the weeks: day 3 of week 1 is record 1 * 7 + 3 = 10. Valid
// only after drawDays has set todayDay and todayWeek.
InfoSelectPensionBonus* MonthlyPickUpPopup::todayBonus() const {
    // Looked up by day number, so that a day the table lacks does not shift the later days.
    const int day = todayWeek * kDays + todayDay;
    for (InfoSelectPensionBonus* bonus : GameManager::getInstance().packages().GetInfoSelectPensionBonusOfWeek(todayWeek))
        if (bonus->getIdx() == day) return bonus;
    return nullptr;
}

// Without a shop row the counter is taken as 0, which shows day 7 of week 0.
void MonthlyPickUpPopup::drawDays() {
    const InfoShop* shop = card();
    const bool picked = shop && shop->getReceivedToday();
    const MonthlyPickDay at = MonthlyPickDay::of(shop ? shop->getReceivedDays() : 0, picked);
    todayDay = at.day;
    todayWeek = at.week;
    const std::vector<InfoSelectPensionBonus*> week =
        GameManager::getInstance().packages().GetInfoSelectPensionBonusOfWeek(at.week);
    for (std::size_t k = 0; k < dayMarks.size(); ++k) {
        const int day = static_cast<int>(k) + 1;
        GaugeNumNode* mark = dayMarks.at(k);
        // Today's mark has STATE_CLEARED_TODAY while the pick is still to be made, and
        // STATE_CLEARED once it is done.
        if (day < at.day) mark->setState(GaugeNumNode::STATE_CLEARED);
        else if (day == at.day) mark->setState(picked ? GaugeNumNode::STATE_CLEARED : GaugeNumNode::STATE_CLEARED_TODAY);
        else mark->setState(GaugeNumNode::STATE_OPEN);
        const auto record = std::find_if(week.begin(), week.end(), [&](const InfoSelectPensionBonus* bonus) {
            return bonus->getIdx() == at.week * kDays + day;
        });
        // A day without a record gets an empty text, which hides its ribbon just as an empty
        // bonusText does.
        const std::string text = record != week.end() ? bonusText(**record) : std::string();
        if (text.empty()) mark->hideBonusBG();
        else mark->setBonus(text);
    }
    if (dayGauge && dayGaugeFill) {
        // Day 1 gives 0, day 4 gives 3 / 6 = 0.5 and day 7 the full width, so the fill ends about
        // at today's mark.
        const float share = std::min(static_cast<float>(at.day - 1) / 6.0f, 1.0f);
        dayGaugeFill->setContentSize(
            platform::Size(share * dayGauge->getContentSize().width, dayGaugeFill->getContentSize().height));
    }
}

// Both checks come before the loading popup, so a refused tap leaves nothing on screen that only a
// reply would remove.
void MonthlyPickUpPopup::onClick_TakeBtn(ZubNode::ZubButtonItem*) {
    playButtonSound();
    if (chosenIdx == 0) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang(kind.noChoiceKey), {}, {});
        return;
    }
    if (!canTake()) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The callback's RefPtr keeps the popup alive until the reply, even if it is closed meanwhile;
    // the bare this relies on it.
    PacketManager::TownShops::getPurchasePensionSelectItem(
        kind.product, chosenIdx,
        [this, keep = platform::RefPtr<MonthlyPickUpPopup>(this)](const char* reply) { getCard(reply); });
}

void MonthlyPickUpPopup::getCard(const char* body) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    const auto* reply = body ? flatbuffers::GetRoot<proto::proto_purchasePensionSelectItemReply>(body) : nullptr;
    const int result = reply ? reply->result() : 0;
    // Past this check reply cannot be null, since a null body gives result 0.
    if (result != kPickDone) {
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
        return;
    }
    // Without a scene or a reward list this step is skipped, but the pick is still recorded below.
    if (GameScene* scene = GameScene::getInstance(); scene && reply->rewards()) {
        for (const proto::proto_totalResourceInfo* reward : *reply->rewards())
            if (reward) scene->addReward(GameManager::GetRewardData(reward), false);
    }
    InfoShop* shop = card();
    // Updating the local row lets the next drawUI show the pick as made and count down from
    // next_take.
    if (shop) {
        shop->setReceivedToday(true);
        shop->setNextTakeTime(reply->next_take());
    }
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setIntegerForKey(kind.deviceKey, chosenIdx);
    store.flush();
    popups->showToastUntouchable(Language::Lang("common_2064"));
    // With a waiting time known the popup can close now. A 0 gives nothing to count down from, so
    // the pension data is read first and recvPensionData closes the popup.
    if (reply->next_take() != 0) {
        hidePopup();
        return;
    }
    popups->showLoadingPopup(false, 0.0f);
    PacketManager::TownShops::readReadShopPension([this, keep = platform::RefPtr<MonthlyPickUpPopup>(this)](
                                                      const char* read) { recvPensionData(read); });
}

// The body is not looked at, so the popup closes whatever the read returned.
void MonthlyPickUpPopup::recvPensionData(const char*) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    hidePopup();
}
