/*
 * Builds the common frame of a point-reward list and runs its claim-all chain; the variants add
 * their parts through initVariant and showVariant. initUI has to run before showPopup, which
 * returns to tab 0 and starts the one-second refresh of the remaining time. Claim-all queues the
 * claimable rows, then getTakeReward and recvReward call each other, one request per reply, until
 * the queue is empty or a claim fails. Both endings pass through showTakeRewards. Rows, totals and
 * received marks come from the shared rules, and replies arriving after the popup closed still
 * update them.
 */
#include "features/event_games/event_point_reward_popup.h"

#include <string>

#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "features/event/event_screen_rules.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPointListScreen = "EventPointRewardPopup";
constexpr const char* kPointListFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kPointListPanel(724.0f, 1298.0f);
const platform::Size kPointListBottomBar(708.0f, 134.0f);
const platform::Size kPointListAllTake(230.0f, 108.0f);
constexpr float kPointListListWidth = 680.0f;
constexpr float kPointListBannerTop = 86.0f;
const platform::Color3B kPointListRewardTextColour(94, 72, 50);

void buttonSoundPointList() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

}  // namespace

void EventPointRewardPopup::initUI() {
    // The panel doubles as the mark that the popup is built, so a repeated call adds nothing.
    if (panel != nullptr) return;
    setName(rules.popupName());
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kPointListPanel, kPointListScreen);
    panel->setName("PANEL");
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(panel);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang(look.title), kPointListFont, 32.0f, platform::Color3B::WHITE);
    title->setName("TITLE");
    title->setPosition(kPointListPanel.width * 0.5f, kPointListPanel.height - 42.0f);
    panel->addChild(title);
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("CLOSE");
    close->setPosition(kPointListPanel.width - 42.0f, kPointListPanel.height - 42.0f);
    panel->addChild(close);

    banner = ui_nodes::sprite("res/ui/event/event_black.png", kPointListScreen);
    banner->setName("BANNER");
    banner->setScale(2.0f);
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setPosition(kPointListPanel.width * 0.5f, kPointListPanel.height - kPointListBannerTop);
    panel->addChild(banner);
    const platform::Size bannerSize = banner->getContentSize();
    // The banner is drawn at twice its size, so its height counts double. Its top is at 1298 - 86
    // = 1212, and a picture 200 high would end at 812. This uses the built-in picture's size; a
    // banner loaded later does not move the time box.
    const float bannerBottom = kPointListPanel.height - kPointListBannerTop - bannerSize.height * 2.0f;
    // The first text stands at 1298 - 86 - 40 = 1172 and the second 44 lower, at 1128.
    float textY = kPointListPanel.height - kPointListBannerTop - 40.0f;
    for (const BannerText* shown : {&look.bannerTop, &look.bannerBottom}) {
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(shown->key), kPointListFont, 28.0f, shown->colour);
        text->setName(shown == &look.bannerTop ? "BANNER_TOP" : "BANNER_BOTTOM");
        text->enableOutline(shown->outline, shown->outlineSize);
        if (shown->shadow) text->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        text->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        text->setMaxScaleWidth(kPointListPanel.width - 200.0f);
        text->setPosition(kPointListPanel.width - 30.0f, textY);
        panel->addChild(text, 1);
        textY -= 44.0f;
    }
    platform::Scale9Sprite* timeBox = ui_nodes::panel("res/ui/event/event_time_bg.png", platform::Size(320.0f, 40.0f), kPointListScreen);
    timeBox->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    timeBox->setPosition(kPointListPanel.width - 20.0f, bannerBottom + 6.0f);
    panel->addChild(timeBox, 1);
    timeLabel = ui_nodes::label("", kPointListFont, 22.0f, platform::Color3B::WHITE);
    timeLabel->setName("TIME");
    timeLabel->enableOutline(platform::Color4B::BLACK, 1);
    timeLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    timeLabel->setMaxScaleWidth(310.0f);
    timeLabel->setPosition(314.0f, 20.0f);
    timeBox->addChild(timeLabel);

    platform::Scale9Sprite* divider = ui_nodes::panel("res/ui/common/ads_free_line.png", platform::Size(708.0f, 28.0f), kPointListScreen);
    const float listHeight = kPointListPanel.height * 0.55f;
    // The list starts above the bottom bar: 33 + 134 + 6 = 173. With a height of 1298 * 0.55 =
    // 713.9 it ends at 886.9, and the divider's centre is 14 higher, half its own height, so that
    // it rests on the list's upper edge.
    const float listBottom = 33.0f + kPointListBottomBar.height + 6.0f;
    divider->setPosition(kPointListPanel.width * 0.5f, listBottom + listHeight + 14.0f);
    panel->addChild(divider);
    platform::Scale9Sprite* bottomBar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", kPointListBottomBar, kPointListScreen);
    bottomBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomBar->setPosition(kPointListPanel.width * 0.5f, 33.0f);
    panel->addChild(bottomBar);
    allTakeButton = TextButton::create(TextButton::TYPE_GREEN, kPointListAllTake,
                                       [this](ZubNode::ZubButtonItem* sender) { onClick_AllTake(sender); });
    allTakeButton->setName("ALL_TAKE");
    allTakeButton->setText(Language::Lang("common_653"), 0.0f);
    allTakeButton->setPosition(kPointListBottomBar.width * 0.5f, kPointListBottomBar.height * 0.45f);
    bottomBar->addChild(allTakeButton);

    list = platform::ScrollView::create(platform::Size(kPointListListWidth, listHeight));
    list->setName("LIST");
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setBounceable(false);
    list->setPosition((kPointListPanel.width - kPointListListWidth) * 0.5f, listBottom);
    panel->addChild(list);
    // Called once the panel, the list and the all-take button exist, since the variant's total box
    // and cells are added to the first two. It also stands before the banner's early return, so an
    // event without a picture still gets its rows.
    initVariant();

    const InfoEventData* event = GameManager::getInstance().events().GetEventData(static_cast<E_Event_Type>(rules.eventType()));
    // A path on the game server names the banner as well as a full address does.
    if (event == nullptr || !event_screens::namesPicture(event->getUrl1())) return;
    // The RefPtr keeps the popup alive while the picture loads, and stillShown stops a late
    // picture from being drawn on a closed list. Until it arrives, the built-in banner stays.
    DataLoadingManager::getInstance()->resourceLoading(ZubUtils::format("event_%d", rules.eventType()), event->getUrl1(),
                                                       [self = platform::RefPtr<EventPointRewardPopup>(this)](const std::string& path) {
                                                           if (self->stillShown()) self->drawCdn(path);
                                                       });
}

bool EventPointRewardPopup::stillShown() const {
    return hudLists(this);
}

// Needs the panel, to which it adds the box itself. It sets no position, so the caller has to
// place the returned box. It also points totalLabel at the new label, so a second call would
// replace the one the popup knows.
platform::Scale9Sprite* EventPointRewardPopup::makeTotalBox(const platform::Size& size, const char* firstText) {
    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/common_id_bg_1.png", size, kPointListScreen);
    box->setName("TOTAL_BOX");
    platform::Sprite* icon = ui_nodes::sprite(rules.pointIcon(), kPointListScreen);
    icon->setPosition(26.0f, size.height * 0.5f);
    box->addChild(icon);
    totalLabel = ui_nodes::label(firstText, kPointListFont, 26.0f, platform::Color3B::WHITE);
    totalLabel->setName("TOTAL");
    totalLabel->enableOutline(platform::Color4B::BLACK, 1);
    totalLabel->setPosition(size.width * 0.6f, size.height * 0.5f);
    box->addChild(totalLabel);
    panel->addChild(box, 1);
    return box;
}

// Needs the list to exist. The owner must be set before the cell's first setIdx, which returns at
// once without a listed owner. The new cell has no row and no position yet; null means that
// nothing was added.
EventPointRewardCell* EventPointRewardPopup::addCell() {
    EventPointRewardCell* cell = EventPointRewardCell::create(rules);
    if (cell == nullptr) return nullptr;
    cell->setOwner(this);
    cell->initUI(list);
    list->addChild(cell);
    cells.pushBack(cell);
    return cell;
}

void EventPointRewardPopup::showPopup() {
    PopupBase::showPopup();
    currentTab = 0;
    drawTime();
    // An event time of 0 means that nothing is left to count. The countdown pointer keeps a second
    // show from starting a second timer, and one still running from an earlier show is stopped
    // when the time is up.
    const bool timeLeft = UserInfo::getInstance().getEventTime(rules.eventType()) != 0;
    if (timeLeft && countdown == nullptr) {
        countdown = runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { drawTime(); }))));
    } else if (!timeLeft && countdown != nullptr) {
        stopAction(countdown);
        countdown = nullptr;
    }
    // Comes last so that the variant draws with the tab already reset to 0.
    showVariant();
}

void EventPointRewardPopup::hidePopup() {
    // The pointer is cleared along with the action; if it stayed set, the next showPopup would
    // take the timer for running and the time would stand still. Pending claims are not cleared
    // here.
    if (countdown != nullptr) {
        stopAction(countdown);
        countdown = nullptr;
    }
    PopupBase::hidePopup();
}

void EventPointRewardPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    buttonSoundPointList();
    hidePopup();
}

void EventPointRewardPopup::drawTime() {
    if (timeLabel == nullptr) return;
    // The time is read anew on each tick instead of being counted down here, so a missed tick adds
    // no error.
    const double left = UserInfo::getInstance().getEventTime(rules.eventType());
    // The translated text is itself the format string and has to take the time as a single string
    // argument.
    timeLabel->setString(ZubUtils::format(Language::Lang("common_458").c_str(),
                                          ZubUtils::convertNumberToTime(left, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES).c_str()));
}

void EventPointRewardPopup::drawCdn(const std::string& path) {
    // An empty path leaves the current banner in place.
    if (path.empty() || banner == nullptr) return;
    banner->setTexture(path);
}

void EventPointRewardPopup::checkRewardAllBtn() {
    // Row idx values count from 1, so 0 can stand for no claimable row and disables the button.
    if (allTakeButton != nullptr) allTakeButton->setEnabled(getCanGetRewardIdx() > 0);
}

void EventPointRewardPopup::redrawCells() {
    for (EventPointRewardCell* cell : cells) {
        if (cell->isVisible()) cell->redraw();
    }
}

void EventPointRewardPopup::scrollToClaimable() {
    const int claimable = getCanGetRewardIdx();
    if (claimable < 1) {
        // The minimum offset shows the top of the list, where the first rows are.
        list->setContentOffset(list->getMinContainerOffset());
        return;
    }
    for (EventPointRewardCell* cell : cells) {
        if (!cell->isVisible() || cell->getIdx() != claimable) continue;
        // Cells are anchored at their top edge, so this offset brings that edge to the top of the
        // view. In a view 713.9 high, a cell at y 1072 gives 713.9 - 1072 = -358.1.
        platform::Vec2 offset(list->getContentOffset().x, list->getViewSize().height - cell->getPositionY());
        const platform::Vec2 lowest = list->getMinContainerOffset();
        const platform::Vec2 highest = list->getMaxContainerOffset();
        // Rows near the end cannot reach the top without leaving a gap below. A last cell at y 268
        // would ask for 445.9, which is cut back to the highest offset.
        if (offset.y < lowest.y) offset = lowest;
        else if (offset.y > highest.y) offset = highest;
        list->setContentOffset(offset);
        return;
    }
}

void EventPointRewardPopup::onClick_AllTake(ZubNode::ZubButtonItem*) {
    buttonSoundPointList();
    pendingClaims.clear();
    const int total = rules.totalOf(currentTab);
    for (const PointRewardEvent::Row& row : rules.rowsOf(currentTab)) {
        // Relies on the rows being in rising order of points, since the first one out of reach
        // ends the search. With a total of 500 and rows of 100, 300, 500 and 800, the loop stops
        // at 800; if 100 is already received, the rows of 300 and 500 are queued.
        if (row.point > total) break;
        if (rules.isReceived(currentTab, row.idx)) continue;
        pendingClaims.push_back(row.idx);
    }
    // Leaves before the loading popup is shown, because without a request no reply would come to
    // hide it.
    if (pendingClaims.empty()) return;
    // Rewards another screen left in the shared popup are not this chain's.
    if (RewardPopup* shared = RewardPopup::shared()) shared->clearList();
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    getTakeReward();
}

// Sends the claim at the front of the queue, or finishes when the queue is empty. The row stays
// queued until recvReward gets a successful reply, and the RefPtr captures keep the popup alive
// through the whole chain, even after it is closed.
void EventPointRewardPopup::getTakeReward() {
    if (pendingClaims.empty()) {
        showTakeRewards();
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Each next claim is sent from the reply of the one before.
    rules.sendClaim(
        currentTab, pendingClaims.front(),
        [self = platform::RefPtr<EventPointRewardPopup>(this)](const char* reply) { self->recvReward(reply); },
        [self = platform::RefPtr<EventPointRewardPopup>(this)] {
            // When the request itself fails the chain ends here, and what was collected so far is
            // still shown. Rows left in the queue are dropped at the next press of the all-take
            // button.
            self->showTakeRewards();
        });
}

void EventPointRewardPopup::recvReward(const char* reply) {
    const PointRewardEvent::Claim claim = rules.readClaim(reply);
    if (claim.result != 127 || pendingClaims.empty()) {
        showRewardError(claim.result);
        return;
    }
    // The next claim goes out from the end of this method, so the front of the queue is the row
    // this reply answers.
    const int idx = pendingClaims.front();
    pendingClaims.pop_front();
    rules.applyClaim(currentTab, idx, claim);
    // Closed meanwhile: the rest of the chain is still claimed, but nothing is collected for show.
    RewardPopup* shared = stillShown() ? RewardPopup::shared() : nullptr;
    for (const StructReward& reward : claim.rewards) {
        if (shared != nullptr) shared->addReward(reward, false);
    }
    // Sends the next row, or shows the collected rewards if that was the last one.
    getTakeReward();
}

void EventPointRewardPopup::showTakeRewards() {
    // Comes before the stillShown test: the loading popup belongs to the whole screen and would
    // otherwise stay up after the list was closed during a chain.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (!stillShown()) return;
    RewardPopup* shared = RewardPopup::shared();
    // Opens the shared popup just when the chain put something into it, so a failure on the first
    // claim shows no empty reward list.
    if (shared != nullptr && shared->isRewardList())
        shared->showPopup(Language::Lang("common_2054"), "", RewardPopup::TYPE_COLLECT, kPointListRewardTextColour);
    redrawCells();
    drawAfterClaims();
}

void EventPointRewardPopup::showRewardError(int result) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (!stillShown()) return;
    PopupManager::getInstance()->showToastPopup(rules.errorText(result));
    // Claims made before the error still count and are shown. If the third of five rows fails, the
    // rewards of the first two appear after the toast, and the last two rows are not sent.
    showTakeRewards();
}
