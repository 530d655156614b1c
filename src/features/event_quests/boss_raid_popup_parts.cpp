/*
 * Supplies the building blocks that the event raid popups assemble: a framed paper, a strip of
 * tabs and scrolling row lists. build() makes the frame and returns the paper that tabs and lists
 * can be placed on; buildTabs() tags each tab with its key's index, and drawTabs() restyles them
 * by that tag. For lists, rows go in through addGradeRow(), layout() then sizes the content and
 * stacks the rows, and cull() hides those outside the view. Nothing is kept here between calls:
 * the callers hold the tab and row vectors and pass them in.
 */
#include "features/event_quests/boss_raid_popup_parts.h"

#include <string>

#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/popup_base.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kBossRaidScreen = "event raid popups";
constexpr const char* kPaperTabOff = "res/ui/guild/guild_paper_tap_off.png";
constexpr const char* kPaperTabOn = "res/ui/guild/guild_paper_tap_on.png";
const platform::Size kBossRaidFrame(704.0f, 1186.0f);
const platform::Size kBossRaidPaper(660.0f, 1056.0f);
const platform::Size kPaperTab(150.0f, 60.0f);

// Finds the label by the name buildTabs() gives it; the result is null if the child is missing or
// is not a label.
ZubNode::ZubLabel* tabTitle(const ZubNode::ZubButtonItem* tab) {
    return dynamic_cast<ZubNode::ZubLabel*>(tab->getChildByName("text"));
}

}  // namespace

namespace boss_raid_parts {

Frame build(PopupBase& popup, const std::function<void()>& close) {
    Frame made;
    made.frame = ui_nodes::panel("res/ui/common/popup/common_popup_bg_2.png", kBossRaidFrame, kBossRaidScreen);
    made.frame->setName("frame");
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    made.frame->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    popup.addChild(made.frame);
    ZubNode::ZubSpriteButton* button =
        ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", [close](ZubNode::ZubButtonItem*) { close(); });
    // Without a button the frame is still completed and returned, only with no way to close it
    // from here.
    if (button != nullptr) {
        button->setName("close");
        button->setPosition(kBossRaidFrame.width - 40.0f, kBossRaidFrame.height - 40.0f);
        made.frame->addChild(button, 5);
    }
    made.paper = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", kBossRaidPaper, kBossRaidScreen);
    made.paper->setName("paper");
    made.paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Anchored at its bottom centre, the paper stands 40 points above the frame's lower edge,
    // centred across it.
    made.paper->setPosition(kBossRaidFrame.width / 2.0f, 40.0f);
    made.frame->addChild(made.paper, 1);
    return made;
}

void buildTabs(platform::Node& paper, const std::vector<const char*>& keys, const ZubNode::ZubButtonItem::Listener& press,
               platform::RefVector<ZubNode::ZubButtonItem>& tabs) {
    // The tabs share one strip that covers the whole paper with its origin at the paper's corner,
    // so tab positions can be given in paper coordinates.
    ZubNode::ZubButton* strip = ZubNode::ZubButton::create();
    strip->setName("tabs");
    strip->setContentSize(paper.getContentSize());
    strip->setAnchorPoint(platform::Vec2::ZERO);
    strip->setPosition(platform::Vec2::ZERO);
    paper.addChild(strip, 2);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ZubNode::ZubButtonItem* tab = ZubNode::ZubButtonItem::create(kPaperTabOff, kPaperTabOn, kPaperTabOff, press);
        // A tab that could not be made is left out, but the others keep their own key's index as
        // tag and position. The place in the tabs vector may then differ from the tag, so
        // selection has to go by the tag.
        if (tab == nullptr) continue;
        tab->setTag(static_cast<int>(i));
        tab->setName("TAB_" + std::to_string(i));
        tab->setTextureSize(kPaperTab);
        tab->setContentSize(kPaperTab);
        tab->setAnchorPoint(platform::Vec2::ZERO);
        // Each tab takes 160 points, its width of 150 plus a gap of 10, which puts the first three
        // at x 20, 180 and 340. Their lower edge overlaps the paper by 2 points.
        tab->setPosition(20.0f + static_cast<float>(i) * (kPaperTab.width + 10.0f), paper.getContentSize().height - 2.0f);
        ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang(keys[i]), "fonts/NotoSansCJKkr-Medium.otf", 22.0f,
                                                   platform::Color3B::WHITE);
        title->setName("text");
        title->setMaxScaleWidth(135.0f);
        title->setPosition(kPaperTab.width / 2.0f, kPaperTab.height / 2.0f);
        tab->addChild(title);
        strip->addChild(tab);
        tabs.pushBack(tab);
    }
}

void drawTabs(const platform::RefVector<ZubNode::ZubButtonItem>& tabs, int selectedTab) {
    for (ZubNode::ZubButtonItem* tab : tabs) {
        const bool selected = tab->getTag() == selectedTab;
        // The first picture is the resting one, so the selected tab keeps the "on" look without
        // being pressed.
        tab->setTexture(selected ? kPaperTabOn : kPaperTabOff, kPaperTabOn, kPaperTabOff);
        ZubNode::ZubLabel* title = tabTitle(tab);
        if (title == nullptr) continue;
        if (selected) {
            title->setColor(platform::Color3B(247, 245, 235));
            title->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
            title->enableOutline(platform::Color4B::BLACK, 1);
        } else {
            title->setColor(platform::Color3B(125, 108, 82));
            // Takes off the shadow and outline the title received while its tab was selected.
            title->disableEffect();
        }
    }
}

platform::ScrollView* list(platform::Node& parent, const platform::Size& size, const platform::Vec2& origin) {
    platform::ScrollView* view = platform::ScrollView::create(size);
    view->setDirection(platform::ScrollView::Direction::VERTICAL);
    view->setBounceable(false);
    view->setPosition(origin);
    parent.addChild(view, 1);
    return view;
}

// Both the row number and the tag come from the vector's size, so they have to be read before
// pushBack(): the first row gets 0, the second 1.
CellArenaGrade* addGradeRow(platform::ScrollView& view, CellArenaGrade::TYPE kind, platform::RefVector<CellArenaGrade>& rows) {
    auto* row = new CellArenaGrade(static_cast<int>(rows.size()), view.getViewSize(), kind);
    // Reward rows are never free rows.
    row->setTag(static_cast<int>(rows.size()));
    row->setVisible(true);
    row->setScrollView(&view);
    rows.pushBack(row);
    // Gives up the reference from new now that the vector holds its own; from here the row lives
    // as long as the vector or the list keeps it.
    row->release();
    view.addChild(row);
    return row;
}

// Rows must have their visibility set before this call, since the content height counts the shown
// ones, and cull() overwrites those flags at the end.
void layout(platform::ScrollView& view, const std::vector<platform::Node*>& rows) {
    int visible = 0;
    for (const platform::Node* row : rows)
        if (row->isVisible()) ++visible;
    const float width = view.getViewSize().width;
    const float height = kRowPitch * static_cast<float>(visible);
    view.setContainerSize(platform::Size(width, height));
    view.setContentOffset(view.getMinContainerOffset(), false);
    // Places rows from the top down by their index. Five shown rows give a height of 670, with row
    // 0 centred at 603, row 1 at 469 and row 4 at 67.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->setPosition(width / 2.0f, height - kRowHalf - kRowPitch * static_cast<float>(i));
    // Comes last because it reads both the new row positions and the new scroll offset.
    cull(view, rows);
}

// Works from the current offset, so it has to run again after the list is scrolled. In a view 400
// high with offset -270, a row centred at 335 lands at 65 and shows, while one at 201 lands at
// -69, below -67, and is hidden. The upper limit is looser by the row's height and 10 points.
void cull(const platform::ScrollView& view, const std::vector<platform::Node*>& rows) {
    const float offset = view.getContentOffset().y;
    const float height = view.getViewSize().height;
    for (platform::Node* row : rows) {
        // Skipped rows keep the visibility they had, so a free row is not brought back into sight
        // by scrolling.
        if (row->getTag() == -1) continue;
        const float y = row->getPositionY() + offset;
        row->setVisible(!(y < -kRowHalf || y > height + row->getContentSize().height + 10.0f));
    }
}

}  // namespace boss_raid_parts
