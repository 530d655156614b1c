// The event attendance mode of the event detail screen: the two-week calendar read from the
// server, today's reward and its claim, and the date it was last opened on.
#include <flatbuffers/flatbuffers.h>

#include "data/events/event_tables.h"
#include "data/events/info_event_attend.h"
#include "data/game_manager.h"
#include "event_generated.h"
#include "features/event/event_detail_popup.h"
#include "net/messages/packet_manager_event.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/user_default.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "platform/core/ref_vector.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kAttendScreen = "event attendance";
constexpr const char* kAttendFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kNoShowSuffix = "attend_event_no_show";
const platform::Color3B kAttendBrown(94, 72, 50);
// Local mark for a day the reply did not list. applyDays fills the whole calendar with it first,
// so it must differ from the states the server sends, such as 0 and 1 below.
constexpr int kDayUnlisted = -1;
constexpr int kDayOpen = 0;
constexpr int kDayClaimed = 1;
// Shared by the day cells and the focus frame, so the frame fits the cell it is moved onto in
// drawEventAttend.
constexpr float kDayCellWidth = 106.6f;
// The one result afterAttendClaim takes as success; any other value ends in the failure alert with
// that number in its text.
constexpr std::int32_t kClaimDone = 127;

// Maps the popup's event type to the number used in the text keys and the reward table: type 19
// gives 30, any other type gives 29. createEventAttend and drawEventAttend must both go through
// it, or titles and rewards would come from different events.
int attendEventNumber(int type) { return type == 19 ? 30 : 29; }

// Scales evenly by the ratio of widths: a node 260 wide asked to be 130 gets scale 0.5. A node
// without width keeps its scale, which avoids a division by zero.
void attendScaleToWidth(platform::Node* node, float width) {
    const float own = node->getContentSize().width;
    if (own > 0.0f) node->setScale(width / own);
}

// The two offsets have to cancel out, because each loop starts where the last one ended. With 5
// and -5 over 1.25 and 0.75 seconds the node is back in place every 2 seconds; unequal offsets
// would make it drift.
void attendBob(platform::Node* node, float first, float second, float firstTime, float secondTime) {
    node->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveBy::create(firstTime, platform::Vec2(0.0f, first)),
                                   platform::MoveBy::create(secondTime, platform::Vec2(0.0f, second)))));
}

// The screen the HUD holds; a reply for another (or none) touches nothing.
bool attendStillShown(const EventDetailPopup* popup) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr && hud->getEventDetailPopup() == popup;
}

}  // namespace

// Both the read reply and the claim reply hand their list of days to this method, and either
// replaces the stored calendar as a whole rather than adding to it.
template <class Days>
void EventDetailPopup::applyDays(const Days* days) {
    // Cleared before the null check, so a reply without a list leaves no day open or claimed, and
    // a day missing from a new list does not keep its old state.
    for (auto& week : dayStates) week.fill(kDayUnlisted);
    if (days == nullptr) return;
    for (const proto::proto_eventAttendanceDay* entry : *days) {
        // Weeks and days count from 1 in the reply and from 0 in dayStates: week 2 day 3 lands in
        // dayStates[1][2]. A value outside the calendar would index past the arrays, so that entry
        // is dropped and the rest are still read.
        if (entry->week() < 1 || entry->week() > kAttendWeeks || entry->day() < 1 || entry->day() > kAttendDays) {
            platform::Log::info(ZubUtils::format("event attendance: week %d day %d is outside the calendar; skipped",
                                                 entry->week(), entry->day()));
            continue;
        }
        dayStates[static_cast<std::size_t>(entry->week() - 1)][static_cast<std::size_t>(entry->day() - 1)] = entry->state();
    }
}

// Reply handler of the calendar read. A failed read, or a screen the HUD no longer holds, leaves
// states and nodes as they were. The states are stored before anything is drawn because
// drawEventAttend takes the active week and today's day from them.
void EventDetailPopup::afterAttendanceRead(const char* reply) {
    if (!attendStillShown(this) || reply == nullptr) return;
    applyDays(flatbuffers::GetRoot<proto::proto_readEventAttendanceReply>(reply)->days());
    createEventAttend();
    drawUI();
}

// The second week is active as soon as one of its days is listed, whether open or claimed. With
// none listed the answer is 1, which also covers an empty calendar.
int EventDetailPopup::getActiveWeek() const {
    for (int state : dayStates[1])
        if (state != kDayUnlisted) return 2;
    return 1;
}

// Returns the first open day of the active week, counted from 1, or 0 when there is nothing to
// claim. States 1, 1, 0 give day 3. An open day left in week 1 is not found once week 2 is active.
int EventDetailPopup::getAttendToday() const {
    const auto& week = dayStates[static_cast<std::size_t>(getActiveWeek() - 1)];
    for (int day = 1; day <= kAttendDays; ++day)
        if (week[static_cast<std::size_t>(day - 1)] == kDayOpen) return day;
    return 0;
}

// Builds the nodes without rewards or states; drawEventAttend fills them in. It can run again
// after a new read, so it first removes the panel and rows of the earlier build and then
// overwrites the member pointers to their children.
void EventDetailPopup::createEventAttend() {
    // The list's red dot stays off for the rest of the day once the calendar was built.
    const std::string key = ZubUtils::format("%d_attend_event_no_show", UserInfo::getInstance().getUserIdx());
    const std::string today = PacketManager::Event::todayText(kNoShowSuffix);
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // Setting a value writes the store through; an unchanged day writes nothing.
    if (store.getStringForKey(key, "") != today) store.setStringForKey(key, today);

    // Taking out the panel and the rows also takes out the cells, labels and button inside them.
    // Without this a second build would stack a new calendar on the old one.
    if (todayPanel != nullptr) todayPanel->removeFromParent();
    for (platform::Scale9Sprite* row : weekRows)
        if (row != nullptr) row->removeFromParent();
    const float w = background->getContentSize().width;
    todayPanel = ui_nodes::panel("res/ui/quest/quest_list_bg_2.png", kAttendScreen);
    todayPanel->setName("todayPanel");
    todayPanel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The height is fixed while the width stays that of the image; the top anchor below then hangs
    // the panel 10 units under the text box, wherever that ends.
    todayPanel->setContentSize(platform::Size(todayPanel->getContentSize().width, 286.0f));
    todayPanel->setPosition(w * 0.5f, textBox->getBoundingBox().getMinY() - 10.0f);
    background->addChild(todayPanel);
    const platform::Size panel = todayPanel->getContentSize();

    todayCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
    if (todayCell != nullptr) {
        attendScaleToWidth(todayCell, 130.0f);
        todayCell->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        todayCell->setPosition(45.0f, 42.5f);
        todayPanel->addChild(todayCell);
    }
    // The caption, the labels and the claim button are laid out around this box. If no cell could
    // be made, a box with the same corner and width keeps the layout unchanged.
    const platform::Rect cell = todayCell != nullptr ? todayCell->getBoundingBox() : platform::Rect(45.0f, 42.5f, 130.0f, 130.0f);
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("str_attendance_event_today"), kAttendFont, 24, kAttendBrown);
    caption->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    caption->setPosition(cell.getMinX(), panel.height - 30.0f);
    todayPanel->addChild(caption);
    todayNameLabel = ui_nodes::label("", kAttendFont, 28, platform::Color3B(172, 244, 88));
    todayNameLabel->enableOutline(platform::Color4B::BLACK, 1);
    todayNameLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    todayNameLabel->setMaxScaleWidth(315.0f);
    todayNameLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    todayNameLabel->setPosition(cell.getMaxX() + 12.5f, cell.getMaxY() - 7.5f);
    todayPanel->addChild(todayNameLabel);
    todayDescLabel = ui_nodes::label("", kAttendFont, 22, kAttendBrown);
    todayDescLabel->setMaxLineWidth(315.0f);
    todayDescLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    todayDescLabel->setPosition(cell.getMaxX() + 12.5f, todayNameLabel->getBoundingBox().getMinY() - 50.5f);
    todayPanel->addChild(todayDescLabel);

    // When no button comes back the member is null, and drawEventAttend takes that as a calendar
    // it cannot draw.
    claimButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(130.0f, 100.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_AttendClaim(sender); });
    if (claimButton != nullptr) {
        claimButton->setName("claim");
        claimButton->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        claimButton->setPosition(panel.width - 45.0f, cell.getMidY());
        claimButton->setText(Language::Lang("common_699"), 22.0f);
        if (claimButton->label != nullptr) claimButton->label->setMaxScaleWidth(115.0f);
        todayPanel->addChild(claimButton);
        const platform::Rect box = claimButton->getBoundingBox();
        platform::Sprite* mark = ui_nodes::sprite("res/ui/dungeon_defense/dungeon_defense_today.png", kAttendScreen);
        // drawEventAttend finds this mark by its name to show it just while a reward can be
        // claimed, so the two strings must match.
        mark->setName("today");
        mark->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        mark->setPosition(box.getMidX(), box.getMaxY() + 1.5f);
        attendBob(mark, 5.0f, -5.0f, 1.25f, 0.75f);
        todayPanel->addChild(mark);
    }

    // Running lower edge of what is placed so far. Each row hangs 12.5 below it and then moves it
    // down: with a row height of 242, the second week starts 254.5 below the first.
    float top = todayPanel->getBoundingBox().getMinY();
    const int event = attendEventNumber(eventType);
    for (int week = 1; week <= kAttendWeeks; ++week) {
        platform::Scale9Sprite* row = ui_nodes::panel("res/ui/event/event_list_bg_1.png", kAttendScreen);
        row->setName(ZubUtils::format("week_%d", week));
        row->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        row->setContentSize(platform::Size(row->getContentSize().width, 242.0f));
        row->setPosition(w * 0.5f, top - 12.5f);
        background->addChild(row);
        // Kept so that the next build can remove the row.
        weekRows[static_cast<std::size_t>(week - 1)] = row;
        top = row->getBoundingBox().getMinY();
        const platform::Size size = row->getContentSize();
        platform::LayerColor* blind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 200), size.width, size.height);
        // The name is looked up on the row here and on the day cell further down, so a row and its
        // cells each have their own "blind" child without a clash.
        blind->setName("blind");
        // Order 255 puts the shade above the focus frame at 254, the cells at 253 and the glow at
        // 252, so an inactive week is darkened as a whole.
        row->addChild(blind, 255);
        platform::Scale9Sprite* focus = ui_nodes::panel("res/ui/common/common_icon_skill_select.png", kAttendScreen);
        focus->setName("focus");
        const platform::Size frame = focus->getOriginalSize();
        // The stretched patch is taken from the middle of the original image, 10 by 10, so the
        // corners keep their shape when the frame is resized to the cell.
        focus->setCapInsets(platform::Rect(frame.width * 0.5f, frame.height * 0.5f, 10.0f, 10.0f));
        focus->setContentSize(platform::Size(kDayCellWidth, kDayCellWidth));
        focus->setVisible(false);
        // A pulse of 1.5 seconds that is started once here. Drawing changes the frame's place and
        // visibility and leaves the action alone.
        focus->runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::ScaleTo::create(0.8f, 1.1f), platform::ScaleTo::create(0.7f, 1.0f))));
        row->addChild(focus, 254);

        float x = 40.0f;
        platform::Rect last;
        for (int day = 1; day <= kAttendDays; ++day) {
            CellItem* dayCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
            dayCells[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(day - 1)] = dayCell;
            // A missing cell is skipped along with its day label, and x does not move, so the next
            // day takes its place. drawEventAttend checks the stored null.
            if (dayCell == nullptr) continue;
            dayCell->setName(ZubUtils::format("day_%d", day));
            attendScaleToWidth(dayCell, kDayCellWidth);
            dayCell->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            dayCell->setPosition(x, size.height * 0.5f - 15.0f);
            row->addChild(dayCell, 253);
            // The unscaled size, since the shade and the check mark are children of the cell and
            // are scaled together with it.
            const platform::Size own = dayCell->getContentSize();
            platform::LayerColor* dim = platform::LayerColor::create(platform::Color4B(0, 0, 0, 200), own.width, own.height);
            dim->setName("blind");
            platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kAttendScreen);
            check->setScale(0.7f);
            check->setPosition(own.width * 0.5f, own.height * 0.5f);
            dim->addChild(check);
            dim->setVisible(false);
            dayCell->addChild(dim, 20);
            // The scaled box in row coordinates. It places the day label, the glow and the next
            // cell: the first cell covers 40 to 146.6, so the second begins at 161.6. After the
            // loop it gives the right edge for the event text.
            last = dayCell->getBoundingBox();
            // The last day of a week stands out: a glow goes behind its cell at order 252 and, if
            // the effect data is there, a looping effect in front of it at 254.
            if (day == kAttendDays) {
                platform::Sprite* glow = ui_nodes::sprite("res/ui/equip/equip_icon_bg_light_1.png", kAttendScreen);
                glow->setPosition(last.getMidX(), last.getMidY());
                row->addChild(glow, 252);
                platform::SkeletonData* effects = GameManager::GetUIEffectSpineData();
                if (platform::SkeletonAnimation* shine =
                        effects != nullptr ? platform::SkeletonAnimation::createWithData(effects) : nullptr) {
                    shine->setScale(0.85f);
                    shine->setAnimation(1, "event_reward_fx", true);
                    shine->setPosition(last.getMidX(), last.getMidY());
                    row->addChild(shine, 254);
                }
            }
            ZubNode::ZubLabel* dayText =
                ui_nodes::label(ZubUtils::format(Language::Lang("common_152").c_str(), day), kAttendFont, 16, kAttendBrown);
            dayText->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
            dayText->setPosition(last.getMidX(), last.getMinY());
            row->addChild(dayText, 253);
            x = last.getMaxX() + 15.0f;
        }
        ZubNode::ZubLabel* weekText =
            ui_nodes::label(ZubUtils::format(Language::Lang("common_2091").c_str(), week), kAttendFont, 26, kAttendBrown);
        weekText->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        weekText->setPosition(50.0f, size.height - 20.0f);
        row->addChild(weekText);
        ZubNode::ZubLabel* eventText = ui_nodes::label(
            Language::Lang(ZubUtils::format("str_attendance_event_%d%d", event, week).c_str()), kAttendFont, 24,
            platform::Color3B(247, 245, 235));
        eventText->enableOutline(platform::Color4B::BLACK, 1);
        eventText->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        eventText->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        eventText->setPosition(last.getMaxX(), weekText->getBoundingBox().getMidY());
        row->addChild(eventText);
    }
}

// Redraws the built calendar from dayStates and the reward table, and creates no nodes, so it can
// run after each claim. A null claim button ends it before the panel and the rows are touched.
void EventDetailPopup::drawEventAttend() {
    if (claimButton == nullptr) return;
    eventTitleLabel->setString(Language::Lang("event_29"));
    eventSubLabel->setString(Language::Lang("event_29_bottom"));
    eventTitleLabel->setVisible(true);
    eventSubLabel->setVisible(true);
    descLabel->setString(Language::Lang("str_attendance_event_desc"));

    const int active = getActiveWeek();
    for (int week = 1; week <= kAttendWeeks; ++week) {
        platform::Scale9Sprite* row = getWeekRow(week);
        row->getChildByName("blind")->setVisible(week != active);
        row->getChildByName("focus")->setVisible(false);
    }
    const int today = getAttendToday();
    const bool claimable = today != 0;
    // The panel shows the open day or, with nothing open, the latest claimed one. States 1, 1, 1
    // followed by unlisted days give today 0, and the search from the end finds day 3. With no
    // claimed day either, shown stays 0, no record matches it, and the panel keeps its empty
    // texts.
    int shown = today;
    if (!claimable) {
        const auto& states = dayStates[static_cast<std::size_t>(active - 1)];
        for (int day = kAttendDays; day >= 1 && shown == 0; --day)
            if (states[static_cast<std::size_t>(day - 1)] == kDayClaimed) shown = day;
    }
    claimButton->setEnabled(claimable);
    claimButton->setText(Language::Lang(claimable ? "common_699" : "common_1815"), 0.0f);
    if (platform::Node* mark = todayPanel->getChildByName("today")) mark->setVisible(claimable);
    // Cleared first, as the loop below fills the panel again just when a record for the shown day
    // exists.
    if (todayCell != nullptr) todayCell->setVisible(false);
    todayNameLabel->setString("");
    todayDescLabel->setString("");

    const int event = attendEventNumber(eventType);
    for (int week = 1; week <= kAttendWeeks; ++week) {
        const platform::RefVector<InfoEventAttend> records = GameManager::getInstance().events().GetInfoEventAttend(event, week);
        // Walked from the back so that, if two records share a day, the one listed first is
        // written last and stays visible.
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            const InfoEventAttend* record = *it;
            const int day = record->getOrder();
            if (day < 1 || day > kAttendDays) continue;
            CellItem* cell = getDayCell(week, day);
            if (cell == nullptr) continue;
            cell->setReward(record->getRewardType(), record->getRewardIdx(), record->getRewardCount());
            const int state = dayStates[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(day - 1)];
            cell->getChildByName("blind")->setVisible(state == kDayClaimed);
            // Both weeks get their rewards and check marks; the rest of the loop body is for the
            // one day the top panel describes.
            if (week != active || day != shown) continue;
            if (todayCell != nullptr) {
                todayCell->setReward(record->getRewardType(), record->getRewardIdx(), record->getRewardCount());
                todayCell->setVisible(true);
            }
            todayNameLabel->setString(GameManager::GetRewardName(record->getRewardType(), record->getRewardIdx()));
            todayDescLabel->setString(GameManager::GetRewardDesc(record->getRewardType(), record->getRewardIdx()));
            platform::Node* focus = getWeekRow(week)->getChildByName("focus");
            // Cell and focus are children of the same row, so the cell's box can be used as it is
            // to centre the frame.
            const platform::Rect box = cell->getBoundingBox();
            focus->setPosition(box.getMidX(), box.getMidY());
            // The frame marks a day to claim. When the panel falls back to a claimed day it stays
            // hidden.
            focus->setVisible(claimable);
        }
    }
}

// The day is worked out again at the tap, so a calendar without an open day sends nothing. Week
// and day go out counted from 1, as they arrive.
void EventDetailPopup::onClick_AttendClaim(ZubNode::ZubButtonItem*) {
    const int today = getAttendToday();
    if (today == 0) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // The reference keeps the popup alive until the reply comes, so the handler can still compare
    // it with the one the HUD holds.
    const platform::RefPtr<EventDetailPopup> held(this);
    PacketManager::Event::rewardEventAttendance(static_cast<unsigned>(getActiveWeek()), static_cast<unsigned>(today),
                                                [held](const char* reply) { held->afterAttendClaim(reply); });
}

void EventDetailPopup::afterAttendClaim(const char* reply) {
    // The rewards were added by the message; a screen gone since shows nothing.
    if (!attendStillShown(this)) return;
    // A refused reply reads as one without a result.
    const auto* claim = reply != nullptr ? flatbuffers::GetRoot<proto::proto_rewardEventAttendanceReply>(reply) : nullptr;
    // A missing reply gives 0, which is not kClaimDone, so it ends in the alert below. Past that
    // check claim cannot be null.
    const std::int32_t result = claim != nullptr ? claim->result() : 0;
    PopupManager* popups = PopupManager::getInstance();
    if (result != kClaimDone) {
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                               ZubUtils::format(Language::Lang("common_1004").c_str(), result), {}, {});
        return;
    }
    // The claim reply carries the calendar after the claim, so the button, the check mark and
    // today's reward are updated without another read.
    applyDays(claim->days());
    drawEventAttend();
    popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"), Language::Lang("common_863"), {},
                           {});
}
