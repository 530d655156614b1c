/*
 * Builds and drives the widgets that the investment screens have in common. The functions keep no
 * state between calls: the two builders return structs of plain pointers to nodes that the node
 * tree owns, and the rest work on what they are given. The slider's percent is used as the amount
 * itself, not as a share of 100, so its maximum is the amount still open. snapToStep, stepUp and
 * stepDown move that amount in multiples of a rate, and drawSliderLabel then writes it out.
 */
#include "ui/invest/invest_board.h"

#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace invest_board {

namespace {

constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kCream(247, 245, 235);
const platform::Color3B kRed(255, 106, 73);

// MIN and PLUS share one listener, so the name set here is what tells them apart, and stepByButton
// compares it. The resting scale of 0.8 appears in setScale and again in actionScale; change them
// together.
ZubNode::ZubSpriteButton* stepButton(const char* image, const char* name,
                                     const ZubNode::ZubButtonItem::Listener& tapped) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite(image, tapped);
    button->setName(name);
    button->setScale(0.8f);
    button->actionScale(0.1f, 0.8f, 0.7f, 0.8f);
    return button;
}

}  // namespace

// The pieces are placed from each other's sizes, so the order matters: background, paper, line,
// list, then bottom panel and box. The popup must already have its content size, since the
// background is centred in it.
Frame buildFrame(platform::Node* popup, const std::string& screen, const ZubNode::ZubButtonItem::Listener& close,
                 platform::Node* container) {
    Frame frame;
    const platform::Size visible = popup->getContentSize();
    frame.background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_2.png", platform::Size(744.0f, 1186.0f), screen);
    frame.background->setName("BG");
    frame.background->setPosition(visible.width / 2, visible.height / 2);
    popup->addChild(frame.background);
    const platform::Size bg = frame.background->getContentSize();
    ZubNode::ZubSpriteButton* closeButton =
        ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", close);
    closeButton->setName("close");
    closeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // Half its own size in from the corner, so the button's edges meet the background's top and
    // right edges. The order of 2 keeps it above the paper, which is added later.
    closeButton->setPosition(bg.width - closeButton->getContentSize().width / 2,
                             bg.height - closeButton->getContentSize().height / 2);
    frame.background->addChild(closeButton, 2);

    frame.paper = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", platform::Size(700.0f, 1056.0f), screen);
    frame.paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    frame.paper->setPosition(bg.width / 2, 45.0f);
    frame.background->addChild(frame.paper);
    const platform::Size pp = frame.paper->getContentSize();
    frame.line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", screen);
    frame.line->setPosition(pp.width / 2, 0.33f * pp.height);
    frame.line->setScaleX(1.1f);
    frame.paper->addChild(frame.line);
    if (container != nullptr) {
        // Anchored at its lower left corner, the point from which the scroll view's offset moves
        // it.
        container->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        container->setPosition(0.0f, 0.0f);
    }
    // With the paper 1056 high the line stands at 0.33 * 1056 = 348.5, so the list is 1056 - 348.5
    // - 35 = 672.5 high. It starts 5 above the line and ends at 1026, which leaves 30 free at the
    // top.
    frame.list = platform::ScrollView::create(
        platform::Size(pp.width, pp.height - frame.line->getPositionY() - 35.0f), container);
    frame.list->setName("list");
    frame.list->setDirection(platform::ScrollView::Direction::VERTICAL);
    frame.list->setPosition(0.0f, frame.line->getPositionY() + 5.0f);
    frame.paper->addChild(frame.list);

    frame.bottomPanel = ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(668.0f, 114.0f), screen);
    frame.bottomPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    frame.bottomPanel->setPosition(pp.width / 2, 20.0f);
    frame.paper->addChild(frame.bottomPanel);
    frame.box = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(624.0f, 172.0f), screen);
    frame.box->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The bottom panel covers 20 to 134, so the box starts at 154 and ends at 326, just under the
    // line at about 348. A taller panel or box would run into the line.
    frame.box->setPosition(pp.width / 2,
                           frame.bottomPanel->getPositionY() + frame.bottomPanel->getContentSize().height + 20.0f);
    frame.paper->addChild(frame.box);
    return frame;
}

// The gauge and both step buttons are made even when the slider is not, so a caller has to check
// row.slider before using it, the label or the icon.
SliderRow buildSliderRow(platform::Node* panel, const std::string& iconPath, const std::string& screen,
                         const std::function<void(platform::Slider*, int)>& moved,
                         const ZubNode::ZubButtonItem::Listener& tapped) {
    SliderRow row;
    const platform::Size size = panel->getContentSize();
    row.background = ui_nodes::sprite("res/ui/common/common_gauge_bg_sell_3.png", screen);
    row.background->setPosition(0.35f * size.width, 0.5f * size.height);
    panel->addChild(row.background);
    const platform::Size gauge = row.background->getContentSize();
    row.slider = platform::Slider::create("res/ui/common/common_gauge_sell_2.png",
                                          "res/ui/common/common_gauge_sell_bar.png",
                                          "res/ui/common/common_gauge_sell_2.png");
    if (row.slider != nullptr) {
        row.slider->setName("slider");
        // The slider's own bar is made transparent so that the gauge picture behind it shows
        // instead.
        row.slider->getBarRenderer()->setOpacity(0);
        row.slider->setPosition(0.5f * gauge.width, 0.505f * gauge.height);
        // The listener lives on with the slider after this call returns, so it keeps its own copy
        // of the callback; an empty callback is skipped.
        row.slider->addEventListener([moved](platform::Slider* slider, platform::Slider::EventType type) {
            if (moved) moved(slider, static_cast<int>(type));
        });
        row.background->addChild(row.slider);
        row.label = ui_nodes::label("0/0", kFont, 24, kCream);
        row.label->setName("sliderLabel");
        row.label->enableOutline(platform::Color4B::BLACK, 1);
        row.label->setPosition(row.slider->getContentSize().width / 2, row.slider->getContentSize().height / 2);
        row.slider->addChild(row.label, 1);
        row.icon = ui_nodes::sprite(iconPath, screen);
        // Anchored at its left edge, because drawSliderLabel places it by the label's right end.
        row.icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        row.icon->setScale(0.8f);
        row.slider->addChild(row.icon, 2);
    }
    const float x = row.background->getPositionX();
    row.minButton = stepButton("res/ui/common/common_btn_minus_1.png", "MIN", tapped);
    // The offset uses the unscaled width. A 60 wide button is drawn 48 wide at scale 0.8, so its
    // edge stands 30 + 10 - 24 = 16 from the gauge, not 10.
    row.minButton->setPosition(x - gauge.width / 2 - row.minButton->getContentSize().width / 2 - 10.0f,
                               0.5f * size.height);
    panel->addChild(row.minButton);
    row.plusButton = stepButton("res/ui/common/common_btn_plus_1.png", "PLUS", tapped);
    row.plusButton->setPosition(x + gauge.width / 2 + row.plusButton->getContentSize().width / 2 + 10.0f,
                                0.5f * size.height);
    panel->addChild(row.plusButton);
    // Placed by their pictures, the step buttons then take touches over twice their size.
    for (ZubNode::ZubSpriteButton* step : {row.minButton, row.plusButton}) {
        const platform::Size picture = step->getContentSize();
        step->setContentSize(platform::Size(picture.width * 2.0f, picture.height * 2.0f));
    }
    return row;
}

platform::Sprite* selectionMarker(const std::string& screen) {
    platform::Sprite* marker = ui_nodes::sprite("res/ui/common/common_icon_skill_select.png", screen);
    marker->setName("marker");
    marker->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::ScaleTo::create(1.05f, 1.25f), platform::ScaleTo::create(0.5f, 1.0f))));
    marker->setVisible(false);
    return marker;
}

void layoutCells(platform::ScrollView* view, const platform::RefVector<CellItem>& cells, bool greyEmpty,
                 const std::function<void(CellItem*)>& each) {
    const std::size_t n = cells.size();
    float h = 0.0f;
    float w = 0.0f;
    // The first cell's button sets the spacing for the whole grid, so the cells should be of one
    // size. An empty list skips this and leaves a container 40 high.
    if (n > 0 && cells.at(0)->getButton() != nullptr) {
        const platform::Rect box = cells.at(0)->getButton()->getBoundingBox();
        h = box.size.height + 20.0f;
        w = box.size.width + 10.0f;
    }
    const platform::Size size = view->getContentSize();
    // Rounds up to whole rows: 11 cells give (11 + 4) / 5 = 3.
    const auto rows = static_cast<float>((n + kColumns - 1) / kColumns);
    const float contentHeight = h * rows + 40.0f;
    view->setContainerSize(platform::Size(size.width, contentHeight));
    // The container's size has to be set before this, because the least offset, which shows the
    // top, follows from it.
    view->setContentOffset(view->getMinContainerOffset());
    for (std::size_t i = 0; i < n; ++i) {
        CellItem* cell = cells.at(i);
        cell->drawInfo(0);
        if (ZubNode::ZubSpriteButton* button = cell->getButton(); button != nullptr && greyEmpty) {
            const bool none = cell->getRewardCount() == 0;
            // Both outcomes are written each time, so a cell that was grey and gets a count above
            // 0 on a later layout turns white and can be touched again.
            button->actionColor(0.05f, none ? kGrey : platform::Color3B::WHITE, kGrey,
                                none ? kGrey : platform::Color3B::WHITE);
            button->setEnabled(!none);
        }
        // Runs before the cell is placed, so a position set by the callback would be overwritten.
        if (each) each(cell);
        // Columns run from -2 to 2 around the middle of the view. The cast to int comes before the
        // subtraction, since an unsigned index would wrap below 0. Cell 7 gets column 0 and row 1,
        // the middle of the second row.
        const auto column = static_cast<float>(static_cast<int>(i % kColumns) - 2);
        const auto row = static_cast<float>(i / kColumns);
        // With buttons 100 high, h is 120 and three rows make a container of 400. The rows'
        // centres are then at 330, 210 and 90.
        cell->setPosition(size.width / 2 + column * w, contentHeight - h / 2 - 10.0f - row * h);
    }
}

Holding holdingOf(const CellItem* cell) {
    if (cell == nullptr) return {};
    return {static_cast<std::uint32_t>(cell->getRewardCount()),
            GameManager::GetRewardName(cell->getRewardType(), cell->getRewardIndex())};
}

void drawSliderLabel(const SliderRow& row, int value, int remaining, const std::string& limitText) {
    ZubNode::ZubLabel* label = row.label;
    platform::Sprite* icon = row.icon;
    // Both are null when the row was built without a slider.
    if (label == nullptr || icon == nullptr) return;
    if (remaining >= 1) {
        label->setString(ZubUtils::format("%d/%d", value, remaining));
        label->setColor(kCream);
        icon->setVisible(true);
    } else {
        label->setString(limitText);
        label->setColor(kRed);
        icon->setVisible(false);
    }
    // Placed last, because the new text changes the label's width.
    icon->setPosition(label->getPositionX() + label->getContentSize().width / 2 + 10.0f, label->getPositionY());
}

void snapToStep(platform::Slider* slider, int step) {
    if (slider == nullptr) return;
    const int value = slider->getPercent();
    // Also keeps a step of 0 away from the remainder below.
    if (step <= 0) {
        slider->setPercent(0);
    } else if (const int rest = value % step; rest > 0) {
        // With step 3, a value of 7 has rest 1 and goes up to 9. If the maximum is 8 it goes down
        // to 6 instead. A value already on a multiple is not touched.
        slider->setPercent(value + step - rest > slider->getMaxPercent() ? value - rest : value + step - rest);
    }
}

void stepUp(platform::Slider* slider, int step) {
    if (slider == nullptr || step <= 0) return;
    const int value = slider->getPercent();
    const int most = slider->getMaxPercent();
    // With a maximum of 10 and step 3 the taps give 3, 6 and 9, then stop, since only 1 is left.
    if (value < most && most - value >= step) slider->setPercent(value + step);
}

void stepDown(platform::Slider* slider, int step) {
    if (slider == nullptr || step <= 0) return;
    // From 9 with step 3 the taps give 6, 3 and 0, where the guard stops them. This counts on the
    // value being a multiple of the step, as snapToStep leaves it.
    if (slider->getPercent() >= 1) slider->setPercent(slider->getPercent() - step);
}

}  // namespace invest_board
