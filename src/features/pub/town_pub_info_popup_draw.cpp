// The master's popup's two tabs: the information tab with its gauges and counts, the sales tab
// with its grid, and the three repeating actions (the speech and the two wait counters).
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/pub/info_pub.h"
#include "data/pub/pub_tables.h"
#include "features/pub/town_pub_info_gauge.h"
#include "features/pub/town_pub_info_popup.h"
#include "features/pub/town_pub_today_sales_cell.h"
#include "platform/actions/actions.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/core/random.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/pub/info_pub_today_sales.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/text_button.h"

namespace {

// Each repeating action has its own tag, so a finished countdown can stop itself without touching
// the others.
constexpr int kDrawSpeechTag = 311;
constexpr int kDrawAdWaitTag = 312;
constexpr int kDrawSalesWaitTag = 313;
// The click handlers check the same lock numbers 71, 72 and 73 before acting, so a change here
// must be made there too, or a cover and its button will disagree.
constexpr int kDrawAdvertInvestLock = 72;
constexpr int kDrawSalesLock = 73;
constexpr int kDrawInvestLock = 71;
constexpr int kDrawDetailLock = 74;
constexpr int kDrawSalesColumns = 5;
constexpr float kDrawSalesRow = 100.0f;
constexpr int kDrawDaySeconds = 86400;
constexpr const char* kDrawTabOff = "res/ui/arena/arena_paper_tap_off.png";
constexpr const char* kDrawTabOn = "res/ui/arena/arena_paper_tap_on.png";
const platform::Color3B kDrawTabSelected(247, 245, 235);
const platform::Color3B kDrawTabUnselected(125, 108, 82);

bool drawLockOpen(int lock) { return ContentLocks::CheckContentLockIdx(lock); }

// The delay comes before the step, so the first call happens one full interval after the start;
// callers therefore draw the initial state themselves. The tag goes on the outer repeating action,
// because that is the one stopActionByTag has to find.
platform::Action* drawEvery(float seconds, const std::function<void()>& step, int tag) {
    platform::Action* action = platform::RepeatForever::create(
        platform::Sequence::create(platform::DelayTime::create(seconds), platform::CallFunc::create(step)));
    action->setTag(tag);
    return action;
}

}  // namespace

void TownPubInfoPopup::showPopup() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    PopupBase::showPopup();
    drawPubInfo();
}

// The repeating steps capture this popup and write to its widgets, so they are stopped before the
// base class closes it. The grey option button set in showPopup is undone here, which keeps the
// two calls a pair.
void TownPubInfoPopup::hidePopup() {
    removeAllActions();
    PopupBase::hidePopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
}

// Stops only the three tagged actions running on the popup itself. The bubble's scale animation
// runs on speechBubble and has to be stopped there.
void TownPubInfoPopup::removeAllActions() {
    for (int tag : {kDrawSpeechTag, kDrawAdWaitTag, kDrawSalesWaitTag}) stopActionByTag(tag);
}

bool TownPubInfoPopup::isInfoPageShown() const { return infoPage != nullptr && infoPage->isVisible(); }

bool TownPubInfoPopup::isSalesPageShown() const { return salesPage != nullptr && salesPage->isVisible(); }

void TownPubInfoPopup::drawTabLooks(bool infoSelected) {
    for (int i = 0; i < 2; ++i) {
        if (tabs[i] == nullptr) continue;
        // True for tab 0 when the information page is selected and for tab 1 when it is not, so
        // exactly one tab is selected.
        const bool selected = (i == 0) == infoSelected;
        tabs[i]->setTexture(selected ? kDrawTabOn : kDrawTabOff, selected ? kDrawTabOff : kDrawTabOn);
        tabs[i]->setTextureSize(tabSize);
        if (tabLabels[i] != nullptr) tabLabels[i]->setColor(selected ? kDrawTabSelected : kDrawTabUnselected);
    }
    if (salesTabCover != nullptr) salesTabCover->setVisible(!drawLockOpen(kDrawSalesLock));
    setRedDotOfTaps();
}

// A dot means that something can be done now: the tab's feature is unlocked and its wait in
// UserInfo is exactly 0. It is refreshed from drawTabLooks, so on a page draw and not on a
// countdown tick.
void TownPubInfoPopup::setRedDotOfTaps() {
    const UserInfo& user = UserInfo::getInstance();
    if (tabDots[0] != nullptr) tabDots[0]->setVisible(drawLockOpen(kDrawAdvertInvestLock) && user.getPubAdsContributeSeconds() == 0);
    if (tabDots[1] != nullptr) tabDots[1]->setVisible(drawLockOpen(kDrawSalesLock) && user.getPubSalesSeconds() == 0);
}

void TownPubInfoPopup::setSpeechAction() {
    if (speechBubble == nullptr) return;
    // A line still animating is cut off and the bubble starts again from scale 0, so two sequences
    // never drive the scale together.
    speechBubble->stopAllActions();
    speechBubble->setScale(0.0f);
    // The bubble pops up in 0.2 s, slightly overshooting its scale of 0.5, stays 5 s and shrinks
    // in 0.2 s. That is 5.4 s of the 10 s between lines, so a line is gone before the next one
    // begins.
    speechBubble->runAction(platform::Sequence::create(
        platform::EaseBackOut::create(platform::ScaleTo::create(0.2f, 0.5f)), platform::DelayTime::create(5.0f),
        platform::ScaleTo::create(0.2f, 0.0f)));
    const int line = std::uniform_int_distribution<int>(1, 3)(platform::Random::engine());
    if (speechLabel != nullptr)
        speechLabel->setString(Language::Lang(ZubUtils::format("str_pirupub_npc_desc_%d", line).c_str()));
}

// Also serves as the refresh after an investment, so it has to work when the page is already
// showing. Everything is read again from UserInfo.
void TownPubInfoPopup::drawPubInfo() {
    if (infoPage == nullptr) return;
    drawTabLooks(true);
    infoPage->setVisible(true);
    salesPage->setVisible(false);
    if (detailButton != nullptr) detailButton->setVisible(drawLockOpen(kDrawDetailLock));
    // The covers only show the locked state; the click handlers test the locks themselves.
    if (investCover != nullptr) investCover->setVisible(!drawLockOpen(kDrawInvestLock));
    if (adsInvestCover != nullptr) adsInvestCover->setVisible(!drawLockOpen(kDrawAdvertInvestLock));

    // Must come before the speech and the advert countdown are started below: it clears the ones
    // left from an earlier draw, which would otherwise run twice, and the sales countdown of the
    // other page.
    removeAllActions();
    setSpeechAction();
    runAction(drawEvery(10.0f, [this] { setSpeechAction(); }, kDrawSpeechTag));

    const UserInfo& user = UserInfo::getInstance();
    const int level = user.getPubLV();
    levelLabel->setString(ZubUtils::format(Language::Lang("str_pirupub_11").c_str(), level));
    const InfoPub* current = GameManager::getInstance().pub().GetInfoPub(level);
    // A level without a record falls back to exterior picture 1.
    exterior->setTexture(
        ZubUtils::format("res/bg/stageobj/town_pub_%d.png", current != nullptr ? static_cast<int>(current->getPubOuter()) : 1));
    ui_nodes::nearestClamped(exterior);
    exterior->setScale(2.0f);
    const platform::Size page = infoPage->getContentSize();
    // The content size does not include the scale, so the height is multiplied by 2 for the scale
    // and by 0.5 for the half. A picture 120 high is centred 10 + 120 = 130 below the label's
    // position. The size is read after setTexture because it depends on the picture.
    exterior->setPosition(page.width * 0.5f,
                          levelLabel->getPositionY() - 10.0f - exterior->getContentSize().height * 2.0f * 0.5f);

    drawGauges();
    drawAdsInvestButton();
}

// Works out the current step toward the next level. The records are taken to be in level order,
// with level n at index n - 1, so index `level` is the next level. With EXP marks 0, 100, 250 and
// 450, level 2 and 160 EXP give a span of 250 - 100 = 150 and a progress of 160 - 100 = 60.
void TownPubInfoPopup::drawGauges() {
    UserInfo& user = UserInfo::getInstance();
    const std::vector<InfoPub*> levels = GameManager::getInstance().pub().GetInfoPub().records();
    const std::int64_t level = user.getPubLV();
    const std::int64_t exp = user.getPubEXP();
    const auto guests = static_cast<std::int64_t>(user.getPubGuest().size());
    std::int64_t needed = 0;
    std::int64_t span = 0;
    std::int64_t progress = exp;
    const auto count = static_cast<std::int64_t>(levels.size());
    // At the top level there is no next record, so the gauge keeps measuring the last step: with
    // the marks 0, 100, 250 and 450, level 4 gives a span of 450 - 250 = 200. With a single record
    // the mark is 0.
    if (count > 0 && levels.at(static_cast<std::size_t>(count - 1))->getLevel() == level) {
        const InfoPub* last = levels.at(static_cast<std::size_t>(count - 1));
        const std::int64_t mark = count >= 2 ? levels.at(static_cast<std::size_t>(count - 2))->getEXP() : 0;
        needed = last->getCustomer();
        span = static_cast<std::int64_t>(last->getEXP()) - mark;
        progress = exp - mark;
    } else if (level >= 0 && level < count) {
        const InfoPub* next = levels.at(static_cast<std::size_t>(level));
        needed = next->getCustomer();
        span = next->getEXP();
        // Level 1 counts from zero EXP, so a mark is subtracted only from level 2 on. It must come
        // off both the span and the progress, or the bar would mix total and per-level amounts.
        if (level >= 2) {
            const std::int64_t mark = levels.at(static_cast<std::size_t>(level - 1))->getEXP();
            span -= mark;
            progress -= mark;
        }
    }
    // Below the current level's mark the bar is empty, never a wrapped number.
    if (progress < 0) progress = 0;
    gauges[TownPubInfoGauge::TYPE_GUEST]->setData(static_cast<int>(guests), static_cast<int>(needed));
    gauges[TownPubInfoGauge::TYPE_EXP]->setData(static_cast<int>(progress), static_cast<int>(span));

    const InfoPub* next = GameManager::getInstance().pub().GetNextInfoPub(user.getPubLV());
    TownPubInfoGauge* items = gauges[TownPubInfoGauge::TYPE_LEVEL_UP_ITEM];
    // Without a next record, or with one whose index is 0, no level-up item is asked for, and
    // today's counts take the gauge's place.
    if (next != nullptr && next->getIdx() != 0) {
        countsBox->setVisible(false);
        items->setVisible(true);
        items->setData(static_cast<int>(user.getPubLevelUpItemCount()), static_cast<int>(next->getCount()));
        return;
    }
    items->setVisible(false);
    countsBox->setVisible(true);
    const std::string format = Language::Lang("str_pirupub_8");
    salesCountLabel->setString(ZubUtils::format(format.c_str(), static_cast<int>(user.getPubTodaySales().size())));
    guestCountLabel->setString(ZubUtils::format(format.c_str(), static_cast<int>(guests)));
}

// Does not stop an earlier countdown itself; it relies on drawPubInfo having called
// removeAllActions, or two counters would take two seconds off per tick.
void TownPubInfoPopup::drawAdsInvestButton() {
    const int wait = UserInfo::getInstance().getPubAdsContributeSeconds();
    if (wait < 1) {
        adsInvestButton->setEnabled(true);
        adsInvestButton->setAlarm(true);
        adsInvestButton->setText(Language::Lang("str_pirupub_10"), 0);
        return;
    }
    adWait = wait;
    adsInvestButton->setAlarm(false);
    setAdsInvestWaiting(adWait);
    runAction(drawEvery(1.0f, [this] { restAdTimeCounting(); }, kDrawAdWaitTag));
}

void TownPubInfoPopup::setAdsInvestWaiting(int seconds) {
    adsInvestButton->setEnabled(false);
    adsInvestButton->setText(ZubUtils::convertNumberToTime(static_cast<double>(seconds), true), 0);
}

// Ticks once a second. With adWait at 3 the first tick shows 2, the second shows 1, and the third
// enables the button and ends the countdown, so zero is never displayed.
void TownPubInfoPopup::restAdTimeCounting() {
    const int left = adWait;
    adWait = left - 1;
    if (left > 1) {
        setAdsInvestWaiting(adWait);
        return;
    }
    adsInvestButton->setEnabled(true);
    adsInvestButton->setText(Language::Lang("str_pirupub_10"), 0);
    stopActionByTag(kDrawAdWaitTag);
}

// Draws the sales page in either state: with a wait running, the cover and its countdown; without
// one, the grid of today's guests and an enabled collect button.
void TownPubInfoPopup::drawSalesInfo() {
    if (salesPage == nullptr) return;
    drawTabLooks(false);
    infoPage->setVisible(false);
    salesPage->setVisible(true);
    removeAllActions();
    if (speechBubble != nullptr) {
        // The bubble may be halfway through its animation, which removeAllActions does not reach.
        // It is stopped and fixed at full size, since the sales page shows one lasting line.
        speechBubble->stopAllActions();
        speechBubble->setScale(0.5f);
    }
    if (speechLabel != nullptr) speechLabel->setString(Language::Lang("str_pirupub_npc_desc_4"));
    // Old cells are emptied and hidden before the early return below, so a running wait, or a
    // shorter list, leaves no guests from the previous draw on screen.
    for (TownPubTodaySalesCell* cell : salesCells) {
        cell->initInfo();
        cell->setVisible(false);
    }
    const UserInfo& user = UserInfo::getInstance();
    // Has to be set before setRestSalesTime, which chooses between cover and collection by this
    // field.
    salesWait = static_cast<int>(user.getPubSalesSeconds());
    setRestSalesTime();
    const float height = salesCover->getContentSize().height;
    const bool adsTaken = user.getIsPubAdsSales();
    // With the flag set, the note and bonus button disappear and the two texts move down into the
    // free space. On a cover 300 high the title goes from 240 to 210 and the time from 180 to 150.
    salesCoverTitle->setPositionY(height * (adsTaken ? 0.7f : 0.8f));
    salesTimeLabel->setPositionY(height * (adsTaken ? 0.5f : 0.6f));
    bonusNote->setVisible(!adsTaken);
    bonusButton->setVisible(!adsTaken);
    if (user.getPubSalesSeconds() != 0) return;
    drawSalesGrid();
}

void TownPubInfoPopup::drawSalesGrid() {
    const auto& sales = UserInfo::getInstance().getPubTodaySales();
    const int n = static_cast<int>(sales.size());
    const platform::Size view = salesView->getViewSize();
    // Rounds up to whole rows: 7 sales give (7 + 4) / 5 = 2 rows and a container 220 high, while
    // no sales give 0 rows and only the 20 of margin.
    const int rows = (n + kDrawSalesColumns - 1) / kDrawSalesColumns;
    const platform::Size container(view.width, static_cast<float>(rows) * kDrawSalesRow + 20.0f);
    salesView->setContainerSize(container);
    // Taken after the new container size is set, because the minimum offset depends on it.
    salesView->setContentOffset(salesView->getMinContainerOffset());
    // Creates only the cells that are missing: after a draw with 5 sales, a draw with 7 adds 2.
    while (static_cast<int>(salesCells.size()) < n) {
        TownPubTodaySalesCell* cell = TownPubTodaySalesCell::create();
        if (cell == nullptr) return;
        // `salesCells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        salesView->getContainer()->addChild(cell);
        salesCells.push_back(cell);
    }
    const float column = view.width * 0.9f / kDrawSalesColumns;
    for (int i = 0; i < n; ++i) {
        TownPubTodaySalesCell* cell = salesCells[static_cast<std::size_t>(i)];
        cell->setName("sale_" + std::to_string(i));
        cell->setVisible(true);
        cell->setInfo(sales.at(static_cast<std::size_t>(i)));
        // Columns share 90% of the width with a 5% margin on each side, and rows run downward from
        // the container's top. Of 7 sales, index 6 is in column 1 and row 1, so its y is 220 - 20
        // - 1.5 * 100 = 50.
        cell->setPosition((static_cast<float>(i % kDrawSalesColumns) + 0.5f) * column + view.width * 0.05f,
                          container.height - 20.0f - (static_cast<float>(i / kDrawSalesColumns) + 0.5f) * kDrawSalesRow);
    }
}

// Days appear only from 86400 seconds on, with a different text that takes four numbers instead of
// three. 3725 gives 1, 2 and 5; 90061 gives 1 day, 1 hour, 1 minute and 1 second.
std::string TownPubInfoPopup::salesWaitText(int seconds) {
    const int hours = (seconds % kDrawDaySeconds) / 3600;
    const int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 60;
    if (seconds < kDrawDaySeconds)
        return ZubUtils::format(Language::Lang("str_pirupub_37").c_str(), hours, minutes, secs);
    return ZubUtils::format(Language::Lang("str_pirupub_33").c_str(), seconds / kDrawDaySeconds, hours, minutes, secs);
}

void TownPubInfoPopup::setRestSalesTime() {
    // Stopping first means that a repeated call leaves a single countdown, and that none remains
    // when the wait is already over.
    stopActionByTag(kDrawSalesWaitTag);
    if (salesWait < 1) {
        salesCover->setVisible(false);
        collectButton->setEnabled(true);
        collectButton->setAlarm(true);
        return;
    }
    salesCover->setVisible(true);
    salesTimeLabel->setString(salesWaitText(salesWait));
    collectButton->setEnabled(false);
    collectButton->setAlarm(false);
    runAction(drawEvery(1.0f, [this] { restSalesTimeCounting(); }, kDrawSalesWaitTag));
}

// Same counting as for the advert wait: the tick that finds 1 second left lifts the cover, enables
// collection and stops the action by its tag. No request is sent; the end is decided from the
// local count.
void TownPubInfoPopup::restSalesTimeCounting() {
    const int left = salesWait;
    salesWait = left - 1;
    if (left > 1) {
        salesTimeLabel->setString(salesWaitText(salesWait));
        return;
    }
    salesCover->setVisible(false);
    collectButton->setEnabled(true);
    stopActionByTag(kDrawSalesWaitTag);
}
