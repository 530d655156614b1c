/*
 * Shows the week's daily events as a popup with one row per weekday, the current day marked, and a
 * box to hide the popup for today. initUI() loads the buff records and then draws the whole popup
 * in one pass; day and schedule, given at creation, decide what each row shows. The rows, the
 * check box and the detail view are later found again through names and tags under the frame, so
 * those must match between drawing and lookup. The hide choice lives in hideToday while the popup
 * is open and is stored when it is hidden.
 */
#include "features/gifts/daily_event_popup.h"

#include <string>
#include <utility>

#include "data/events/event_tables.h"
#include "data/events/info_daily_event.h"
#include "data/game_manager.h"
#include "features/gifts/reward_icon.h"
#include "features/shop/offer_popup_create.h"
#include "net/messages/packet_manager_event.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kDailyScreen = "DailyEventPopup";
constexpr const char* kDailyButtonSound = "sound/ui/ui_button.mp3";
const platform::Size kDailyFrame(704.0f, 1136.0f);
const platform::Size kDailyPaper(656.0f, 886.0f);
const platform::Size kDailyRow(616.0f, 80.0f);
constexpr float kDailyRowStep = 80.0f;
constexpr float kDailyBuffIconStep = 48.0f;
// The buff records are table entries 1 to 7, so slot j of buffRecords holds entry j + 1.
constexpr int kDailyFirstBuff = 1;
const platform::Color3B kDailyTitle(63, 52, 41);
const platform::Color3B kDailyDarkText(94, 72, 50);
const platform::Color3B kDailyLightText(247, 245, 235);
const platform::Color3B kDailyTodayText(172, 244, 88);
const platform::Color3B kDailyBottomText(208, 216, 230);
const platform::Color3B kDailyHeadline(246, 206, 44);
const platform::Color4B kDailyBlack(0, 0, 0, 255);
// Indexed by row, with one key for each of the kWeekDays rows. The same number is compared with
// day, so key 0 must name the weekday for which day is 0.
constexpr const char* kDailyWeekdayKeys[DailyEventPopup::kWeekDays] = {"common_1079", "common_1727", "common_902", "common_668",
                                                                 "common_419",  "common_1596", "common_1181"};

// Tests the event's table index, not its row. Such an event shows the icons of all buffs in its
// row and changes the art and title above.
bool dailyIsAllBuffEvent(int index) { return index == 15 || index == 16; }

ZubNode::ZubLabel* dailyTextLabel(const std::string& text, float size, const platform::Color3B& colour) {
    return ui_nodes::label(text, Language::CommonFont(), size, colour);
}

void dailyOutlined(ZubNode::ZubLabel* label, int outline, const platform::Size& shadow) {
    label->enableOutline(kDailyBlack, outline);
    label->enableShadow(kDailyBlack, shadow);
}

}  // namespace

DailyEventPopup* DailyEventPopup::create(int day, std::vector<int> schedule) {
    DailyEventPopup* popup = createOfferPopup<DailyEventPopup>(day, std::move(schedule));
    if (popup != nullptr) popup->setName(kName);
    return popup;
}

DailyEventPopup::~DailyEventPopup() = default;

// The day is part of the key, so each weekday keeps its own mark: day 3 is stored under
// "3_no_show".
std::string DailyEventPopup::noShowKey(int day) { return ZubUtils::format("%d_no_show", day); }

// Both the stored value and the one it is compared with. A mark counts only while this text stays
// the same as when it was saved, so marks need no separate clearing.
std::string DailyEventPopup::noShowToday() { return PacketManager::Event::todayText("no_show"); }

// The records must be in place before drawUI(), because a row for an all-buff event draws its
// icons from them. Clearing first keeps a repeated call from appending a second set. A buff the
// table lacks still takes its slot as null, which keeps positions in step with the table index.
void DailyEventPopup::initUI() {
    setName(kName);
    hideToday = false;
    buffRecords.clear();
    for (int index = kDailyFirstBuff; index < kDailyFirstBuff + kWeekDays; ++index)
        buffRecords.emplace_back(GameManager::getInstance().events().GetDailyEventInfo(index));
    drawUI();
}

void DailyEventPopup::showPopup() { showUnlessTutorial(); }

// The one place where the choice is saved; ticking the box alone writes nothing. The key is
// written whether ticked or not, so unticking replaces an earlier mark, and the flush comes before
// the base class closes the popup.
void DailyEventPopup::hidePopup() {
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setStringForKey(noShowKey(day), hideToday ? noShowToday() : std::string());
    store.flush();
    PopupBase::hidePopup();
}

void DailyEventPopup::removePopup() { PopupBase::removePopup(); }

// False for a day outside the schedule, negative ones included, and for an event missing from the
// table. The sign is tested before the cast, which would turn -1 into a huge index.
bool DailyEventPopup::isTodayAllBuffEvent() const {
    if (day < 0 || static_cast<std::size_t>(day) >= schedule.size()) return false;
    const InfoDailyEvent* today = GameManager::getInstance().events().GetDailyEventInfo(schedule[static_cast<std::size_t>(day)]);
    return today != nullptr && dailyIsAllBuffEvent(today->getIdx());
}

// Null for a row drawRows() left out, as well as before the frame or paper exists, so callers have
// to check.
platform::Node* DailyEventPopup::getRow(int row) const {
    platform::Node* paper = frame != nullptr ? frame->getChildByName("paper") : nullptr;
    return paper != nullptr ? paper->getChildByName("row_" + std::to_string(row)) : nullptr;
}

// Relies on tag 0 being given to the check row alone among the frame's children. Another child of
// the frame tagged 0 could be returned instead.
platform::Node* DailyEventPopup::getCheckRow() const { return frame != nullptr ? frame->getChildByTag(0) : nullptr; }

// The box carries tag 0 too, but it is looked up among the row's children, so the two tags don't
// clash.
ZubNode::ZubButtonItem* DailyEventPopup::getCheckBox() const {
    platform::Node* row = getCheckRow();
    return row != nullptr ? dynamic_cast<ZubNode::ZubButtonItem*>(row->getChildByTag(0)) : nullptr;
}

// Builds the popup from the outside in: the frame first, then the paper and bottom bar, then their
// contents. hideToday is restored before anything else because the check icon takes its first
// state from it.
void DailyEventPopup::drawUI() {
    hideToday = platform::UserDefault::getInstance().getStringForKey(noShowKey(day), "") == noShowToday();
    frame = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kDailyFrame, kDailyScreen);
    frame->setName("frame");
    frame->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(frame);
    ZubNode::ZubLabel* title = dailyTextLabel(Language::Lang("common_715"), 32.0f, kDailyTitle);
    title->setPosition(kDailyFrame.width / 2.0f, kDailyFrame.height - 40.0f);
    frame->addChild(title);
    if (auto* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                             [this](ZubNode::ZubButtonItem*) {
                                                                 SoundManager::SoundEffectStart(kDailyButtonSound);
                                                                 hidePopup();
                                                             })) {
        close->setName("close");
        close->setPosition(kDailyFrame.width - 40.0f, kDailyFrame.height - 40.0f);
        frame->addChild(close, 2);
    }
    platform::Scale9Sprite* paper = ui_nodes::panel("res/ui/craft/craft_material_paper_1.png", kDailyPaper, kDailyScreen);
    paper->setName("paper");
    paper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // Anchored at its top edge, the paper reaches from 1136 - 110 = 1026 down to 1026 - 886 = 140.
    // The bottom bar spans 35 to 129, so the two stay 11 apart.
    paper->setPosition(kDailyFrame.width / 2.0f, kDailyFrame.height - 110.0f);
    frame->addChild(paper);
    platform::Scale9Sprite* bottom =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(680.0f, 94.0f), kDailyScreen);
    bottom->setName("bottom_bg");
    bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottom->setPosition(kDailyFrame.width / 2.0f, 35.0f);
    frame->addChild(bottom);

    // The whole row toggles: a tap on its text counts as well.
    ZubNode::ZubSpriteButton* checkRow =
        ZubNode::ZubSpriteButton::create("zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart(kDailyButtonSound);
            toggleHideToday();
        });
    if (checkRow != nullptr) {
        ZubNode::ZubLabel* label = dailyTextLabel(Language::Lang("common_1051"), 24.0f, kDailyLightText);
        dailyOutlined(label, 1, platform::Size(0.0f, -2.0f));
        label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        const platform::Size text = label->getContentSize();
        // Created without a handler of its own; the toggle belongs to the row around it.
        ZubNode::ZubButtonItem* box = ZubNode::ZubButtonItem::create("res/ui/common/common_check_bg_2.png", nullptr);
        box->setTag(0);
        box->setScale(0.8f);
        box->createIcon("res/ui/common/common_quest_complete.png", false);
        if (box->icon != nullptr) {
            box->icon->setName("check");
            box->icon->setScale(0.4f);
            box->icon->setVisible(hideToday);
        }
        // Room for the text, a gap of 30 and the box at its unscaled width: a text of 200 and a
        // box of 60 give 290. This size is also the area that takes taps.
        const platform::Size size(text.width + box->getContentSize().width + 30.0f, text.height);
        checkRow->setTextureSize(size);
        // Just the background pieces are made transparent, each if it exists. The row stays a
        // visible node, with its label and box drawn over the clear background.
        if (checkRow->scale9Sprite != nullptr) checkRow->scale9Sprite->setOpacity(0);
        if (checkRow->sprite != nullptr) checkRow->sprite->setOpacity(0);
        checkRow->setName("noShow");
        checkRow->setTag(0);
        checkRow->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        // With the anchor at its top right corner, the row hangs below the frame: its top edge is
        // 12.5 under the frame's bottom, flush with the right side.
        checkRow->setPosition(kDailyFrame.width, -12.5f);
        label->setPosition(0.0f, size.height / 2.0f);
        checkRow->addChild(label);
        box->setPosition(text.width + 30.0f, text.height / 2.0f);
        checkRow->addChild(box);
        frame->addChild(checkRow);
    }
    drawRows(paper);
    drawBottom(bottom);
    drawHeadlines(paper);
}

// The icon's visibility is flipped and then copied to hideToday, so what the player sees and what
// hidePopup() stores can't drift apart. Without a box or icon the choice stays as it was.
void DailyEventPopup::toggleHideToday() {
    ZubNode::ZubButtonItem* box = getCheckBox();
    if (box == nullptr || box->icon == nullptr) return;
    box->icon->setVisible(!box->icon->isVisible());
    hideToday = box->icon->isVisible();
}

// Places the rows under a dividing line whose top is at 886 - 236 = 650. Row 0 starts at the
// line's lower edge and each further row 80 lower, so row 3 starts 240 below row 0.
void DailyEventPopup::drawRows(platform::Node* paper) {
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kDailyScreen);
    line->setScaleX(1.2f);
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    line->setPosition(kDailyPaper.width / 2.0f, kDailyPaper.height - 236.0f);
    paper->addChild(line);
    const platform::Vec2 first(line->getPositionX(), line->getPositionY() - line->getContentSize().height);
    for (int row = 0; row < kWeekDays; ++row) {
        // Rows past the list, or of an event the table lacks, stay empty in their place.
        if (static_cast<std::size_t>(row) >= schedule.size()) continue;
        const InfoDailyEvent* event =
            GameManager::getInstance().events().GetDailyEventInfo(schedule[static_cast<std::size_t>(row)]);
        if (event == nullptr) continue;
        drawRow(paper, row, *event, platform::Vec2(first.x, first.y - kDailyRowStep * static_cast<float>(row)));
    }
}

// Draws one weekday into its own node, whose name getRow() looks for. Even rows get a striped
// panel and odd ones a bare node, so the size is set on both for the anchor to work alike. Depths
// run from the highlight at 0 through icons at 1 and texts at 2 to the marker at 3.
void DailyEventPopup::drawRow(platform::Node* paper, int row, const InfoDailyEvent& event, const platform::Vec2& top) {
    platform::Node* node = row % 2 == 0 ? ui_nodes::panel("res/ui/arena/arena_list_bg_1.png", kDailyRow, kDailyScreen)
                                        : platform::Node::create();
    node->setContentSize(kDailyRow);
    node->setName("row_" + std::to_string(row));
    node->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    node->setPosition(top);
    paper->addChild(node);
    // If day lies outside the drawn rows, no row matches and the popup simply shows no marked day.
    const bool today = row == day;
    ZubNode::ZubLabel* weekday = dailyTextLabel(Language::Lang(kDailyWeekdayKeys[row]), 32.0f, today ? kDailyTodayText : kDailyLightText);
    weekday->setName("weekday");
    dailyOutlined(weekday, 1, platform::Size(0.0f, -2.0f));
    weekday->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    weekday->setPosition(15.0f, kDailyRow.height / 2.0f);
    weekday->setMaxScaleWidth(100.0f);
    node->addChild(weekday, 2);
    ZubNode::ZubLabel* desc = dailyTextLabel(event.getDesc(), 24.0f, today ? kDailyTodayText : kDailyDarkText);
    desc->setName("desc");
    desc->setMaxScaleWidth(370.0f);
    if (today) dailyOutlined(desc, 1, platform::Size(0.0f, -2.0f));
    node->addChild(desc, 2);
    // A single event has its text on the left and one icon at the right edge. An all-buff event
    // reverses this: the icons start at 130 and the text moves to the right, centred on x = 616 -
    // 60 = 556 or placed there by the label's own anchor.
    if (!dailyIsAllBuffEvent(event.getIdx())) {
        desc->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        desc->setPosition(130.0f, kDailyRow.height / 2.0f);
        platform::Sprite* icon = gift_icons::rewardIcon(event.getType(), event.getRidx(), kDailyScreen);
        icon->setName("icon");
        icon->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        icon->setPosition(kDailyRow.width - 30.0f, kDailyRow.height / 2.0f);
        icon->setScale(0.8f);
        node->addChild(icon, 1);
    } else {
        desc->setPosition(kDailyRow.width - 60.0f, kDailyRow.height / 2.0f);
        for (std::size_t j = 0; j < buffRecords.size(); ++j) {
            const InfoDailyEvent* buff = buffRecords[j].get();
            if (buff == nullptr) continue;
            platform::Sprite* icon = gift_icons::rewardIcon(buff->getType(), buff->getRidx(), kDailyScreen);
            icon->setName("buff_" + std::to_string(j));
            icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            // Steps of 48 put slot 0 at 130 and slot 6 at 130 + 6 * 48 = 418. A missing buff
            // leaves its place empty instead of pulling the others left.
            icon->setPosition(130.0f + kDailyBuffIconStep * static_cast<float>(j), kDailyRow.height / 2.0f);
            icon->setScale(0.6f);
            node->addChild(icon, 1);
        }
    }
    // Everything below marks the current day, so other rows are finished here.
    if (!today) return;
    // At 1.08 times the row's width, 665.28 against 616, it stands out by 24.64 on each side.
    // Depth 0 keeps it behind the icons and texts.
    platform::Scale9Sprite* highlight =
        ui_nodes::panel("res/ui/arena/arena_rank_myrank.png", platform::Size(kDailyRow.width * 1.08f, kDailyRow.height), kDailyScreen);
    highlight->setName("highlight");
    highlight->setPosition(kDailyRow.width / 2.0f, kDailyRow.height / 2.0f);
    node->addChild(highlight, 0);
    platform::Sprite* marker = ui_nodes::frameSprite("common_event_1.png", kDailyScreen);
    marker->setName("marker");
    marker->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Depends on the weekday label being placed already. That label is anchored at its left edge,
    // so the marker is centred over the start of the word; with a label 40 high its foot is at 40
    // + 20 - 10 = 50.
    marker->setPosition(weekday->getPositionX(), weekday->getPositionY() + weekday->getContentSize().height / 2.0f - 10.0f);
    // Down 5 in half a second and back up 5 in a quarter. The two moves must cancel out, as each
    // repeat starts where the last one ended and any difference would make the marker wander.
    marker->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveBy::create(0.5f, platform::Vec2(0.0f, -5.0f)),
                                   platform::MoveBy::create(0.25f, platform::Vec2(0.0f, 5.0f)))));
    node->addChild(marker, 3);
}

// Fills the bar with a text box and the button that opens the detail view. Positions inside the
// box use its size after stretching to 500 by 46, so that size is read after setContentSize(); the
// text may take 500 - 50 = 450 before it shrinks.
void DailyEventPopup::drawBottom(platform::Node* bar) {
    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_textbg_1.png", kDailyScreen);
    box->setCapInsets(platform::Rect(150.0f, 20.0f, 100.0f, 10.0f));
    box->setContentSize(platform::Size(500.0f, 46.0f));
    box->setPosition(bar->getContentSize().width / 2.0f, bar->getContentSize().height / 2.0f);
    bar->addChild(box);
    const platform::Size size = box->getContentSize();
    ZubNode::ZubLabel* text = dailyTextLabel(Language::Lang("common_717"), 22.0f, kDailyBottomText);
    text->setPosition(size.width * 0.48f, size.height * 0.52f);
    text->setMaxScaleWidth(size.width - 50.0f);
    box->addChild(text);
    if (auto* info = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png",
                                                            [this](ZubNode::ZubButtonItem*) {
                                                                SoundManager::SoundEffectStart(kDailyButtonSound);
                                                                onClick_EventDetail();
                                                            })) {
        info->setName("info");
        info->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        info->setPosition(size.width, size.height / 2.0f);
        info->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        box->addChild(info);
    }
}

// Draws the art and texts in the upper part of the paper. An all-buff day swaps the art and the
// title line, while the large headline and the note are the same on both kinds of day.
void DailyEventPopup::drawHeadlines(platform::Node* paper) {
    const bool allBuff = isTodayAllBuffEvent();
    platform::Sprite* art = ui_nodes::sprite(
        allBuff ? "res/ui/daily_buff/daliy_buff_art_2.png" : "res/ui/daily_buff/daliy_buff_art_1.png", kDailyScreen);
    art->setName("art");
    art->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    art->setPosition(kDailyPaper.width / 2.0f, kDailyPaper.height - 12.0f);
    art->setScale(2.0f);
    paper->addChild(art);
    // Layout of one headline. The field shadow is used for both axes, below is the distance from
    // the paper's top, and width is the limit beyond which the text shrinks.
    struct Headline {
        const char* name;
        const char* key;
        float size;
        int outline;
        float shadow;
        float below;
        float width;
        platform::Color3B colour;
    };
    const Headline lines[] = {
        {"headlineTitle", allBuff ? "daliy_buff_art_2" : "daliy_buff_art_1", 32.0f, 1, -1.0f, 50.0f, 320.0f, kDailyLightText},
        {"headline", "daliy_buff_art_1_bottom", 60.0f, 2, -2.0f, 110.0f, 380.0f, kDailyHeadline}};
    for (const Headline& line : lines) {
        ZubNode::ZubLabel* label = dailyTextLabel(Language::Lang(line.key), line.size, line.colour);
        label->setName(line.name);
        dailyOutlined(label, line.outline, platform::Size(line.shadow, line.shadow));
        label->setAlignment(platform::TextHAlignment::RIGHT);
        label->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        // Right-aligned with the right edge at 656 - 35 = 621, so longer texts grow to the left.
        // The title is centred at 886 - 50 = 836 and the headline at 776.
        label->setPosition(kDailyPaper.width - 35.0f, kDailyPaper.height - line.below);
        label->setMaxScaleWidth(line.width);
        paper->addChild(label, 1);
    }
    ZubNode::ZubLabel* note = dailyTextLabel(Language::Lang("common_736"), 20.0f, kDailyLightText);
    note->setName("note");
    note->enableOutline(kDailyBlack, 1);
    note->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // Anchored at its lower edge, at 886 - 220 = 666, which leaves 16 units above the dividing
    // line that drawRows() puts at 650. Moving either one means checking the other.
    note->setPosition(kDailyPaper.width - 35.0f, kDailyPaper.height - 220.0f);
    note->setMaxScaleWidth(550.0f);
    paper->addChild(note, 1);
}
