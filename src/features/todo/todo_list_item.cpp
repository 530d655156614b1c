/*
 * Builds both layouts of a row once, then only switches between them and refills them. The parts
 * are found again by child name ("box", "text1", "text2", "check", "item", "button", "spine"), so
 * a name changed in the building code must change in redraw too, or that part quietly stops being
 * updated. redraw reads the state and the lock record anew, picks the form, sets texts and button,
 * and passes quest rows on to drawRewards. The row only borrows its state data, which must stay
 * alive as long as the row can be redrawn or pressed.
 */
#include "features/todo/todo_list_item.h"

#include <algorithm>
#include <new>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/todo/todo_state_data.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"

namespace {

constexpr const char* kEntryScreen = "to-do entry";
constexpr const char* kEntryFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kCheckPicture = "res/ui/common/common_quest_complete.png";
const platform::Color3B kShortTitle(187, 114, 61);
const platform::Color3B kQuestTitle(94, 72, 50);
constexpr float kFontSize = 24.0f;
constexpr float kButtonLabelWidth = 115.0f;
constexpr float kRewardCellWidth = 70.0f;
constexpr float kRewardCellGap = 5.0f;
// The reward shown beside the guild entries while the guild is closed to the player.
constexpr int kGuildHintType = 3;
constexpr int kGuildHintItem = 30015;
// Rewards 4 to 6 of a step: the pass holders' one and the two of running events.
constexpr int kPassReward = 3;
// These are zero-based places in a step's reward list, so 4 and 5 are the fifth and sixth rewards.
// Each is shown only while its own event, 40 or 60, is running.
constexpr int kFirstEventReward = 4;
constexpr int kSecondEventReward = 5;
constexpr int kFirstRewardEvent = 40;
constexpr int kSecondRewardEvent = 60;

// The states redraw tells apart. Any other value, including the -1 used when there is no state
// data, counts as open but not finished.
constexpr int kStateReady = 0;
constexpr int kStateDone = 300;
constexpr int kStateTile = 400;
constexpr int kStateLocked = 500;

// Both closed states are drawn alike, so redraw and getTodoListButtonMsg ask this one test and
// stay in step.
bool entryLocked(int state) { return state == kStateTile || state == kStateLocked; }

// Gives null without state data and may also give null for a lock number without a record, so the
// callers test the result.
const InfoContentLock* entryLockOf(const TodoStateData* data) {
    return data != nullptr ? GameManager::getInstance().guide().GetInfoContentLock(data->getContentLock()) : nullptr;
}

// Accepts a null parent, so lookups can be chained without a test between them.
platform::Node* entryChild(platform::Node* parent, const char* name) {
    return parent != nullptr ? parent->getChildByName(name) : nullptr;
}

platform::Node* entryBoxOf(platform::Node* form) { return entryChild(form, "box"); }

}  // namespace

TodoListItem* TodoListItem::create(TodoStateData* data, const ClickCallback& callback) {
    auto* item = new (std::nothrow) TodoListItem;
    if (item == nullptr) return nullptr;
    // A node that fails to initialise has not yet been given to the autorelease pool, so it is
    // deleted directly. After autorelease the caller has to add or retain the row to keep it.
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    item->stateData = data;
    item->clickCallback = callback;
    item->initUI();
    return item;
}

TodoListItem::~TodoListItem() { clickCallback = nullptr; }

// The quest height is only a starting size; redraw sets the height of the form it shows.
void TodoListItem::initUI() {
    setName("defaultNode");
    setContentSize(platform::Size(kWidth, kQuestHeight));
    initForDefault();
    initForQuest();
}

// The box is 10 lower than the form, 100 inside 110, which leaves a gap of 5 above and below it
// when rows are stacked.
void TodoListItem::initForDefault() {
    defaultForm = platform::Node::create();
    defaultForm->setName("defaultNode");
    defaultForm->setContentSize(platform::Size(kWidth, kShortHeight));
    addChild(defaultForm);
    platform::Scale9Sprite* box =
        ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(kWidth, kShortHeight - 10.0f), kEntryScreen);
    box->setName("box");
    box->setPosition(kWidth / 2.0f, kShortHeight / 2.0f);
    defaultForm->addChild(box);
    buildFormParts(box, false);
}

void TodoListItem::initForQuest() {
    questForm = platform::Node::create();
    questForm->setName("questNode");
    questForm->setContentSize(platform::Size(kWidth, kQuestHeight));
    addChild(questForm);
    platform::Scale9Sprite* box =
        ui_nodes::panel("res/ui/guild/guildquest_list_bg.png", platform::Size(kWidth, kQuestHeight - 10.0f), kEntryScreen);
    box->setName("box");
    box->setPosition(kWidth / 2.0f, kQuestHeight / 2.0f);
    questForm->addChild(box);
    buildFormParts(box, true);

    const platform::Size size = box->getContentSize();
    // The strip takes 0.7 of the box: 434 for a box 620 wide. Rewards beyond that are reached by
    // scrolling sideways.
    rewardStrip = platform::ScrollView::create(platform::Size(size.width * 0.7f, 78.0f));
    rewardStrip->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    rewardStrip->setBounceable(false);
    rewardStrip->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    rewardStrip->setPosition(26.0f, 30.0f);
    rewardStrip->setContentOffset(platform::Vec2::ZERO, false);
    box->addChild(rewardStrip);
    float x = 0.0f;
    for (CellItem*& cell : rewardCells) {
        cell = CellItem::create(CellItem::CELLITEM_REWARD, rewardStrip, {});
        if (cell == nullptr) continue;
        const float width = cell->getContentSize().width;
        // Scales the cell to a width of 70 whatever its own size; the test avoids a division by
        // zero. A cell 140 wide gets the scale 0.5.
        if (width > 0.0f) cell->setScale(kRewardCellWidth / width);
        cell->setAnchorPoint(platform::Vec2::ZERO);
        cell->setPosition(x, 0.0f);
        cell->setVisible(false);
        rewardStrip->addChild(cell);
        x += kRewardCellWidth + kRewardCellGap;
    }

    platform::SkeletonAnimation* spine = platform::SkeletonAnimation::createWithJsonFile(
        "res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas", 1.0f);
    // The highlight is optional. It is the last part built, so leaving here costs nothing else,
    // and redraw skips a spine it cannot find.
    if (spine == nullptr) {
        platform::Log::warning("to-do entry: no effect skeleton \"res/ui/effect/ui_effect.json\"");
        return;
    }
    spine->setName("spine");
    spine->setVisible(false);
    spine->setScale(2.0f);
    spine->setPosition(size.width / 2.0f, size.height / 2.0f);
    spine->setAnimation(1, "today_fx", true);
    box->addChild(spine);
}

// Creates the children redraw looks for, under the same names in both forms. The order matters:
// the quest description takes its height from the title, and the check mark takes its place from
// the description, so each has to exist before the next.
void TodoListItem::buildFormParts(platform::Node* box, bool quest) {
    const platform::Size size = box->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label("", kEntryFont, kFontSize, quest ? kQuestTitle : kShortTitle);
    title->setName("text1");
    if (quest) {
        title->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        title->setPosition(20.0f, size.height - 20.0f);
        title->setMaxScaleWidth(500.0f);
    } else {
        title->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        title->setPosition(15.0f, size.height / 2.0f);
        title->setMaxScaleWidth(140.0f);
    }
    box->addChild(title);

    ZubNode::ZubLabel* desc = ui_nodes::outlinedLabel("", kFontSize, platform::Color3B::WHITE);
    desc->setName("text2");
    desc->setBBCode(true);
    if (quest) {
        desc->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        desc->setPosition(size.width - 27.5f, title->getBoundingBox().getMidY());
    } else {
        desc->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        desc->setPosition(165.0f, size.height / 2.0f);
        desc->setMaxScaleWidth(300.0f);
    }
    box->addChild(desc);

    platform::Sprite* check = ui_nodes::sprite(kCheckPicture, kEntryScreen);
    check->setName("check");
    check->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    check->setScale(0.4f);
    // The description is still empty here, so this place is provisional; redraw moves the mark
    // once the text is set.
    check->setPosition(desc->getBoundingBox().getMinX() - 10.0f, quest ? desc->getBoundingBox().getMidY() : size.height / 2.0f);
    check->setVisible(false);
    box->addChild(check);

    if (CellItem* hint = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {})) {
        hint->setName("item");
        hint->setAnchorPoint(quest ? platform::Vec2::ZERO : platform::Vec2(0.0f, 0.5f));
        hint->setPosition(size.width - 240.0f, quest ? 30.0f : size.height / 2.0f);
        hint->setScale(0.45f);
        hint->setReward(kGuildHintType, kGuildHintItem, 1);
        hint->setVisible(false);
        box->addChild(hint);
    }

    GameButton* button = GameButton::create(GameButton::TYPE_TEXT, platform::Size(130.0f, 74.0f),
                                            [this](ZubNode::ZubButtonItem* sender) { onClick_Move(sender); });
    // Without a button the form still shows its texts, because redraw sets those before it looks
    // for the button.
    if (button == nullptr) return;
    button->setName("button");
    button->setPosition(size.width - 86.0f, quest ? 70.0f : size.height / 2.0f);
    if (button->icon2 != nullptr) button->icon2->setPosition(133.0f, 80.0f);
    button->setText(Language::Lang("common_696"), quest ? 20.0f : 0.0f);
    if (button->label != nullptr) button->label->setMaxScaleWidth(kButtonLabelWidth);
    box->addChild(button);
}

// Can be called again and again on the same row. Everything an earlier state may have switched on
// (grey box, check mark, highlight, hint, button icon) is reset before the branch for the current
// state.
void TodoListItem::redraw(int tab) {
    defaultForm->setVisible(false);
    questForm->setVisible(false);
    const InfoContentLock* lock = entryLockOf(stateData);
    const int state = stateData != nullptr ? stateData->getTodoState() : -1;
    // The quest form needs an open content whose lock record names a quest. State 0 with quest 12
    // uses it; state 500 with the same quest falls back to the short form, and so does quest 0.
    const bool quest = !entryLocked(state) && lock != nullptr && lock->getQuest_idx() != 0;
    shownForm = quest ? questForm : defaultForm;
    // The row takes on the height of its form, 110 or 202, so whoever stacks the rows has to read
    // the height after redraw.
    setContentSize(platform::Size(getContentSize().width, shownForm->getContentSize().height));
    shownForm->setPosition(0.0f, 0.0f);
    shownForm->setVisible(true);

    platform::Node* box = entryBoxOf(shownForm);
    if (box == nullptr) return;
    box->setColor(platform::Color3B::WHITE);
    const int kind = stateData != nullptr ? stateData->getIdx() : 0;
    UserInfo& user = UserInfo::getInstance();
    auto* title = dynamic_cast<ZubNode::ZubLabel*>(entryChild(box, "text1"));
    auto* desc = dynamic_cast<ZubNode::ZubLabel*>(entryChild(box, "text2"));
    if (title != nullptr) title->setString(user.getTodoName(kind, tab));
    if (desc != nullptr) desc->setString(user.getTodoDesc(kind, tab));
    // In the quest form the description is anchored at its right edge, so a longer text moves its
    // left edge. The mark is therefore placed again, 10 to the left of it, after the text has
    // changed.
    if (platform::Node* check = entryChild(box, "check")) {
        if (desc != nullptr)
            check->setPosition(desc->getBoundingBox().getMinX() - 10.0f, desc->getBoundingBox().getMidY());
        check->setVisible(state == kStateDone);
    }
    if (platform::Node* spine = entryChild(box, "spine")) spine->setVisible(false);
    platform::Node* hint = entryChild(box, "item");
    if (hint != nullptr) hint->setVisible(false);
    auto* button = dynamic_cast<GameButton*>(entryChild(box, "button"));
    if (button == nullptr) return;
    if (button->icon2 != nullptr) button->icon2->setVisible(false);
    // The callback receives only the button, so the tag carries the content's number along with
    // the press.
    button->setTag(kind);

    if (state == kStateReady) {
        button->setEnabled(true);
        button->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_PURPLE);
        if (button->icon2 != nullptr) button->icon2->setVisible(true);
        if (platform::Node* spine = entryChild(box, "spine")) spine->setVisible(true);
    } else if (state == kStateDone) {
        button->setEnabled(false);
        button->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_GREEN);
    } else if (entryLocked(state)) {
        box->setColor(platform::Color3B::GRAY);
        button->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_PURPLE);
        // These four have no place of their own to lead to while closed.
        button->setEnabled(kind != 1 && kind != 2 && kind != 13 && kind != 19);
        if (hint != nullptr && (kind == 5 || kind == 18)) hint->setVisible(true);
    } else {
        button->setEnabled(true);
        button->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_GREEN);
    }
    button->setText(getTodoListButtonMsg(), 0.0f);
    if (button->label != nullptr) button->label->setMaxScaleWidth(kButtonLabelWidth);
    if (quest) drawRewards(tab);
}

// Fills the strip from the quest record for this tab. With no lock, no record or no levels the
// cells stay hidden and the strip is left empty at its own view size.
void TodoListItem::drawRewards(int tab) {
    // Everything is hidden first, since this record may fill fewer cells than the one before.
    for (CellItem* cell : rewardCells)
        if (cell != nullptr) cell->setVisible(false);
    const InfoContentLock* lock = entryLockOf(stateData);
    // The tab number is used directly as the quest period, so the order of the tabs and the values
    // of that enum have to agree.
    InfoQuestDaily* record =
        lock != nullptr ? GameManager::getInstance().quests().GetQuestDaily(lock->getQuest_idx(),
                                                                             static_cast<TODO_QUEST_DAILY_TYPE>(tab))
                        : nullptr;
    const platform::Size view = rewardStrip->getViewSize();
    platform::Size content = view;
    if (record != nullptr && !record->getLevels().empty()) {
        const UserInfo& user = UserInfo::getInstance();
        // Counts the cells used so far, while i walks the places in the record. Skipped rewards
        // therefore leave no hole: with rewards at places 0, 2 and 4 only, cells 0, 1 and 2 are
        // filled.
        std::size_t shown = 0;
        for (int i = 0; i < QuestDailyLevel::kRewards; ++i) {
            const int type = record->getRewardType(i);
            if (type == 0) continue;
            if (i == kPassReward && user.getPassType() != 1) continue;
            if (i == kFirstEventReward && !user.isEvent(kFirstRewardEvent)) continue;
            if (i == kSecondEventReward && !user.isEvent(kSecondRewardEvent)) continue;
            CellItem* cell = rewardCells.at(shown);
            if (cell == nullptr) continue;
            cell->setReward(type, record->getRewardIdx(i), record->getRewardCount(i));
            // The unscaled width is used here, halved, plus 3. For a cell 140 wide the step is 73,
            // so three rewards stand at 0, 73 and 146.
            cell->setPosition((cell->getContentSize().width * 0.5f + 3.0f) * static_cast<float>(shown), 0.0f);
            cell->setVisible(true);
            const platform::Rect box = cell->getBoundingBox();
            // The container never gets narrower than the view. Six such cells end at 5 * 73 + 70 =
            // 435, just over a view of 434, and so can be scrolled.
            content = platform::Size(std::max(box.getMaxX(), view.width), box.size.height);
            ++shown;
        }
    }
    rewardStrip->setContainerSize(content);
    // Brings the strip back to its first reward, in case it was scrolled before the refill.
    rewardStrip->setContentOffset(platform::Vec2::ZERO, false);
}

// Follows the same state cases as redraw, so a new state has to be added in both places.
std::string TodoListItem::getTodoListButtonMsg() const {
    const int state = stateData != nullptr ? stateData->getTodoState() : -1;
    const InfoContentLock* lock = entryLockOf(stateData);
    if (state == kStateReady) return Language::Lang("common_1976");
    if (state == kStateDone) return Language::Lang(lock != nullptr && lock->getQuest_idx() != 0 ? "common_1065" : "common_696");
    if (!entryLocked(state)) return Language::Lang("common_696");
    if (lock == nullptr) return {};
    // stateData needs no test here: without it the state is -1, which is not a locked one, and the
    // method has already returned.
    const int contentLock = stateData->getContentLock();
    // These three locks keep the ordinary button text even while closed, whatever their unlock
    // type.
    if (contentLock == 12 || contentLock == 13 || contentLock == 18) return Language::Lang("common_696");
    // Types 1 to 3 share one text and type 4 has its own. Any other type puts the untranslated
    // word ERROR on the button.
    switch (lock->getUnlock_type()) {
        case 1:
        case 2:
        case 3:
            return Language::Lang("common_1999");
        case 4:
            return Language::Lang("common_2000");
        default:
            return "ERROR";
    }
}

void TodoListItem::onClick_Move(ZubNode::ZubButtonItem* sender) {
    // Calling an empty std::function would throw, so a row created without a callback ignores the
    // press.
    if (clickCallback) clickCallback(sender);
}
