/*
 * Creates the nodes of a quest row and afterwards changes them to match a quest. build has to run
 * first, as it fills the Row whose pointers the other functions use. The background, labels,
 * gauge, bar and flag are then used without a test, whereas the shine, reward cell and buttons may
 * be null and are tested at each use. The functions keep no state of their own: what a row shows
 * lives in its nodes, which is why several of them take a const Row and still alter the display.
 */
#include "features/event/quest_row_parts.h"

#include <initializer_list>

#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"

namespace {

constexpr const char* kQuestRowFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kQuestRowOff = "res/ui/common/common_btn_1_off.png";
const platform::Color3B kQuestRowText(94, 72, 50);
const platform::Color3B kQuestRowHighlight(255, 106, 73);
const platform::Size kQuestRowButton(120.0f, 70.0f);

// Makes a button with a centred title, or returns null when the button can't be created, which
// build tests before placing it.
ZubNode::ZubSpriteButton* questRowButton(const char* image, const std::string& title, const ZubNode::ZubSpriteButton::Listener& press) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(image, image, kQuestRowOff, press);
    if (button == nullptr) return nullptr;
    button->setTextureSize(kQuestRowButton);
    button->setContentSize(kQuestRowButton);
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    ZubNode::ZubLabel* text = ui_nodes::label(title, kQuestRowFont, 28.0f, platform::Color3B::WHITE);
    // setTakeTitle finds the label by this name; with another name the title would silently stay
    // as built.
    text->setName("text");
    // Longer titles are limited to 96 of the button's 120 units.
    text->setMaxScaleWidth(kQuestRowButton.width * 0.8f);
    text->enableOutline(platform::Color4B::BLACK, 1);
    text->setPosition(kQuestRowButton.width / 2.0f, kQuestRowButton.height * 0.55f);
    button->addChild(text, 2);
    return button;
}

// `y` is a fraction of the flag's height, so the two lines keep their places if the flag image
// changes size. The caller adds the label to the flag.
ZubNode::ZubLabel* questFlagText(const char* key, const platform::Color3B& colour, const platform::Size& flag, float y) {
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(key), kQuestRowFont, 28.0f, colour);
    text->setMaxScaleWidth(flag.width * 0.8f);
    text->enableOutline(platform::Color4B::BLACK, 2);
    text->setPosition(flag.width / 2.0f, flag.height * y);
    return text;
}

bool questLockOpen(int lock) {
    return ContentLocks::CheckContentLock(GameManager::getInstance().guide().GetInfoContentLock(lock));
}

}  // namespace

namespace quest_row_parts {

// Quick button, take button and flag share the same spot at 86 % of the width. Only the flag
// starts hidden, so a cell built with both buttons has to choose which one is visible.
void build(platform::Node& cell, Row& row, const Look& look, const ZubNode::ZubSpriteButton::Listener& take,
           const ZubNode::ZubSpriteButton::Listener& quick) {
    const platform::Size size = look.size;
    cell.setContentSize(size);
    // placeRows relies on this anchor: it gives each row the position of its top middle.
    cell.setAnchorPoint(platform::Vec2(0.5f, 1.0f));

    row.background = ui_nodes::panel("res/ui/common/common_list_bg_1.png", size, look.screen);
    row.background->setCapInsets(platform::Rect(365.0f, 88.0f, 10.0f, 10.0f));
    row.background->setContentSize(size);
    row.background->setPosition(size.width / 2.0f, size.height / 2.0f);
    cell.addChild(row.background);

    row.descLabel = ui_nodes::label("", kQuestRowFont, 26.0f, kQuestRowText);
    row.descLabel->setName("desc");
    row.descLabel->setBBCode(true);
    row.descLabel->setAlignment(platform::TextHAlignment::LEFT);
    row.descLabel->setMaxLineWidth(300.0f);
    row.descLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    row.descLabel->setPosition(50.0f, size.height * look.descY);
    cell.addChild(row.descLabel, 1);

    // Made only to measure the image and never added to the cell. The back panel takes the image's
    // size times 1.1 and 0.84, and the bar below is scaled by the same two factors; change them
    // together or the fill no longer matches its back.
    platform::Sprite* probe = ui_nodes::sprite("res/ui/common/common_gauge_bg_3.png", look.screen);
    const platform::Size image = probe->getContentSize();
    const platform::Size gaugeSize(image.width * 1.1f, image.height * 0.84f);
    row.gaugeBack = ui_nodes::panel("res/ui/common/common_gauge_bg_3.png", gaugeSize, look.screen);
    row.gaugeBack->setName("gauge");
    row.gaugeBack->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    row.gaugeBack->setPosition(50.0f, size.height * look.gaugeY);
    cell.addChild(row.gaugeBack, 1);
    const platform::Vec2 middle(gaugeSize.width / 2.0f, gaugeSize.height / 2.0f);
    row.bar = ZubNode::ZubSprite::create("res/ui/common/common_gauge_5.png");
    // An empty sprite stands in for a missing image, since showProgress uses the bar without
    // testing it.
    if (row.bar == nullptr) row.bar = ZubNode::ZubSprite::create();
    row.bar->setName("bar");
    row.bar->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    // The midpoint on the left edge and a rate of (1, 0) make the bar fill from left to right, at
    // full height throughout.
    row.bar->setProgressMid(platform::Vec2(0.0f, 0.5f));
    row.bar->setProgressRate(platform::Vec2(1.0f, 0.0f));
    row.bar->setScale(1.1f, 0.84f);
    row.bar->setPercentage(0.0f);
    row.bar->setPosition(middle);
    row.gaugeBack->addChild(row.bar, 1);
    row.shine = GaugeEffect::create(gaugeSize);
    if (row.shine != nullptr) {
        row.shine->setPosition(0.0f, gaugeSize.height / 2.0f);
        row.shine->setVisible(false);
        row.gaugeBack->addChild(row.shine, 3);
    }
    row.countLabel = ui_nodes::outlinedLabel("0/0", 26.0f, platform::Color3B::WHITE);
    row.countLabel->setName("count");
    row.countLabel->setPosition(middle);
    row.gaugeBack->addChild(row.countLabel, 4);

    // Created without a reward; showProgress sets the quest's.
    row.rewardCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
    if (row.rewardCell != nullptr) {
        row.rewardCell->setScale(0.6f);
        row.rewardCell->setPosition(size.width * 0.64f, size.height / 2.0f);
        cell.addChild(row.rewardCell, 1);
    }

    const platform::Vec2 buttonAt(size.width * 0.86f, size.height / 2.0f);
    // Without a listener quickButton stays null, which greyLockedQuick accepts.
    if (quick) {
        row.quickButton = questRowButton("res/ui/common/common_btn_2.png", Language::Lang("common_696"), quick);
        if (row.quickButton != nullptr) {
            row.quickButton->setName("quick");
            row.quickButton->setPosition(buttonAt);
            cell.addChild(row.quickButton, 2);
        }
    }
    row.takeButton = questRowButton("res/ui/common/common_btn_1.png", Language::Lang("common_1065"), take);
    if (row.takeButton != nullptr) {
        row.takeButton->setName("take");
        row.takeButton->setPosition(buttonAt);
        cell.addChild(row.takeButton, 2);
    }
    row.doneFlag = ui_nodes::sprite("res/ui/common/common_quest_flag.png", look.screen);
    row.doneFlag->setName("flag");
    row.doneFlag->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // Anchored at its top middle, the flag hangs down from the row's upper edge.
    row.doneFlag->setPosition(size.width * 0.86f, size.height);
    const platform::Size flag = row.doneFlag->getContentSize();
    row.doneFlag->addChild(questFlagText("common_690", platform::Color3B(246, 206, 44), flag, 0.7f));
    row.doneFlag->addChild(questFlagText("common_1065", platform::Color3B(247, 245, 235), flag, 0.4f));
    row.doneFlag->setVisible(false);
    cell.addChild(row.doneFlag, 2);
}

void describe(ZubNode::ZubLabel* label, const std::string& text, const std::string& highlight) {
    if (label == nullptr) return;
    label->setString(text);
    // Works on the string just set, so it has to come second.
    ZubUtils::ChangeLabel(label, highlight, kQuestRowHighlight, false, true);
}

// Progress 3 of 12 gives 25 percent. Progress 15 of 12 gives 125, which counts as reached and is
// cut to 100 for the bar, while the label still reads "15/12".
bool showProgress(Row& row, const InfoEventQuest& quest) {
    const int goal = quest.getQuestCount();
    const int progress = quest.getCurrentCount();
    // A goal of 0 is met already; nothing is divided by it.
    double percent = goal > 0 ? static_cast<double>(progress) / static_cast<double>(goal) * 100.0 : 100.0;
    const bool reached = percent >= 100.0;
    // The full texture and the shine are set on this branch alone; below the goal the bar keeps
    // the look it already has.
    if (reached) {
        row.bar->setTexture("res/ui/common/common_gauge_6.png");
        if (row.shine != nullptr) {
            row.shine->setVisible(true);
            row.shine->startEffect();
        }
        percent = 100.0;
    }
    row.bar->setPercentage(static_cast<float>(percent));
    row.countLabel->setString(ZubUtils::format("%d/%d", progress, goal));
    if (row.rewardCell != nullptr) row.rewardCell->setReward(quest.getRewardType(), quest.getRewardIdx(), quest.getRewardCount());
    return reached;
}

void setTakeTitle(const Row& row, const std::string& title) {
    if (row.takeButton == nullptr) return;
    // A child that is missing or is no ZubLabel makes the cast null, and the title is left alone.
    if (auto* text = dynamic_cast<ZubNode::ZubLabel*>(row.takeButton->getChildByName("text"))) text->setString(title);
}

// Leaves the quick button as it is; hiding that is up to the cell.
void showTaken(const Row& row) {
    if (row.takeButton != nullptr) row.takeButton->setVisible(false);
    row.doneFlag->setVisible(true);
}

// The first switch serves both lists, and each kind it names returns there. Only the remaining
// kinds reach the second switch, and only for the legend list.
void greyLockedQuick(const Row& row, const InfoEventQuest& quest, bool legend) {
    if (row.quickButton == nullptr) return;
    // All three textures are replaced, so the button looks grey in whichever state it is drawn.
    const auto grey = [&row] { row.quickButton->setTexture(kQuestRowOff, kQuestRowOff, kQuestRowOff); };
    const auto test = [&grey](int lock) {
        // Lock 0 stands for no lock and leaves the button as it is.
        if (lock != 0 && !questLockOpen(lock)) grey();
    };
    switch (quest.getQuestType()) {
        case 2:
            // Kind 2 depends on two locks. While 16 is closed the button is grey whatever the
            // quest's own lock says, so that one is not looked up.
            if (!questLockOpen(16)) {
                grey();
                return;
            }
            switch (quest.getQuestIdx2()) {
                case 7: test(34); break;
                case 8: test(38); break;
                // The lock is normally the index plus 33, so index 3 tests lock 36. Indices 7 and
                // 8 would give 40 and 41 but have locks 34 and 38, hence their own cases.
                default: test(quest.getQuestIdx2() + 33); break;
            }
            return;
        case 5:
            switch (quest.getQuestIdx1()) {
                case 1: test(54); break;
                case 2: test(55); break;
                case 4: test(57); break;
                case 8: test(50); break;
                // Other indices of this kind have no lock to test, and the button keeps its look.
                default: break;
            }
            return;
        case 7: test(60); return;
        default: break;
    }
    if (!legend) return;
    switch (quest.getQuestType()) {
        case 19: test(60); break;
        case 15: test(3); break;
        case 17: test(72); break;
        case 18: test(28); break;
        case 20:
        case 21: test(49); break;
        case 22: test(23); break;
        default: break;
    }
}

}  // namespace quest_row_parts
