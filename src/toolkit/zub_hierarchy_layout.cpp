/*
 * Builds the inspector's widgets once and ties them to its handlers. init registers the touch
 * listener, adds the outline, then creates the panel that the three builders fill with the title
 * bar, the list and the edit controls. The builders attach to panel, so it has to exist first, and
 * a false from one makes init fail. Members keep plain pointers for later use while the node tree
 * owns the nodes.
 */
#include <array>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_label.h"
#include "toolkit/zub_hierarchy.h"

namespace {

using platform::Color3B;
using platform::EditBox;
using platform::Size;
using platform::Vec2;

// The list's 300 and the edit panel's 200 add up to the panel's 500, which is also the title bar's
// width; change them together.
constexpr Size kPanelSize{500.0f, 500.0f};
constexpr Size kTitleSize{500.0f, 40.0f};
constexpr Size kGridSize{300.0f, 500.0f};
constexpr Size kEditPanelSize{200.0f, 500.0f};
constexpr Size kEditBoxSize{100.0f, 24.0f};
constexpr Vec2 kLeftMiddle{0.0f, 0.5f};
constexpr float kEditTextSize = 18.0f;
// Rows hang from the edit panel's top: the visibility row, then the boxes.
constexpr float kVisibleRowDrop = 50.0f;
constexpr float kFirstBoxDrop = 84.0f;
// Box i sits at 500 - 84 - 34 * i: the first at 416, one step below the visibility row at 450, and
// the eleventh at 76.
constexpr float kRowStep = 34.0f;
constexpr float kValueX = 80.0f;

// The name is both the caption drawn beside the box and the key that editBoxReturn compares.
struct EditRow {
    const char* name;
    int maxLength;
    EditBox::InputMode mode;
};

// Each name must also appear in drawEditBox and editBoxReturn. The order here is the order down
// the panel.
constexpr std::array<EditRow, 11> kEditRows{{
    {"PositionX", 6, EditBox::InputMode::ANY},
    {"PositionY", 6, EditBox::InputMode::NUMERIC},
    {"AnchorX", 6, EditBox::InputMode::NUMERIC},
    {"AnchorY", 6, EditBox::InputMode::NUMERIC},
    {"Width", 6, EditBox::InputMode::NUMERIC},
    {"Height", 6, EditBox::InputMode::NUMERIC},
    {"ScaleX", 6, EditBox::InputMode::NUMERIC},
    {"ScaleY", 6, EditBox::InputMode::NUMERIC},
    {"Opacity", 6, EditBox::InputMode::NUMERIC},
    {"ZOrder", 6, EditBox::InputMode::NUMERIC},
    {"Text", 100, EditBox::InputMode::ANY},
}};

// Hands the node back so it can be positioned inside an addChild call. The node is used unchecked,
// so the builders test their boxes first.
platform::Node* placed(platform::Node* node, const Vec2& anchor, const Vec2& position) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

}  // namespace

// Callers must test the result: the builders give up on null, while makeCell only goes without its
// bar.
platform::Node* ZubHierarchy::plainBox(const Size& size, const Color3B& color, std::uint8_t opacity) {
    platform::Scale9Sprite* box = platform::Scale9Sprite::create(kWhitePixel);
    if (!box) return nullptr;
    box->setContentSize(size);
    box->setColor(color);
    box->setOpacity(opacity);
    return box;
}

platform::Label* ZubHierarchy::text(const std::string& content, float size) {
    return platform::Label::createWithSystemFont(content, kFontName, size);
}

// A failure just returns false and leaves clearing up to Init, which deletes the object. The
// destructor therefore has to cope with a grid and boxes that were never set.
bool ZubHierarchy::init() {
    if (!Node::init()) return false;
    // buildEditPanel stores boxes by row index, so a table longer than the array would write past
    // its end.
    static_assert(kEditRows.size() == kEditRowCount);

    auto* listener = platform::EventListenerTouchOneByOne::create();
    // A touch accepted by onTouchBegan goes no further; a refused one travels on, which is how the
    // list gets its own touches.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](platform::Touch* touch, platform::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](platform::Touch* touch, platform::Event* event) {
        onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](platform::Touch* touch, platform::Event* event) {
        onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [this](platform::Touch* touch, platform::Event* event) {
        onTouchCancelled(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    selectBox = plainBox(Size::ZERO, Color3B::RED, 50);
    if (!selectBox) return false;
    selectBox->setVisible(false);
    // Added before the panel, so the panel draws over the outline.
    addChild(selectBox);

    const Size& visible = platform::Director::getInstance()->getVisibleSize();
    // Anchored at the top centre, which onTouchMoved relies on: it puts this point under the
    // finger and limits x by half the panel's width.
    panel = placed(Node::create(), Vec2(0.5f, 1.0f), Vec2(visible.width / 2.0f, visible.height - 500.0f));
    panel->setContentSize(kPanelSize);
    panel->setOpacity(150);
    addChild(panel);
    // Stops at the first builder that fails.
    return buildTitleBar() && buildListArea() && buildEditPanel();
}

bool ZubHierarchy::buildTitleBar() {
    titleBar = plainBox(kTitleSize, Color3B::BLACK, 200);
    if (!titleBar) return false;
    // The bar stands on the panel's top edge, outside its height, so dragging has to leave 40
    // points free above the panel.
    panel->addChild(placed(titleBar, Vec2::ZERO, Vec2(0.0f, kPanelSize.height)));
    titleBar->addChild(placed(text("Move", 18.0f), Vec2::ANCHOR_MIDDLE, Vec2(250.0f, 20.0f)));

    // Only hides the inspector; the instance and its root stay, and Show can bring it back.
    auto* close =
        platform::MenuItemLabel::create(text("[X]", 32.0f), [this](platform::Ref*) { setVisible(false); });
    close->setPosition(480.0f, 22.0f);
    auto* refresh =
        platform::MenuItemLabel::create(text("[R]", 22.0f), [this](platform::Ref*) { onClick_Refresh(); });
    refresh->setPosition(20.0f, 22.0f);
    auto* menu = platform::Menu::createWithArray({close, refresh});
    // With the menu at the bar's origin, the items' positions are plain bar coordinates.
    menu->setPosition(Vec2::ZERO);
    titleBar->addChild(menu);
    return true;
}

bool ZubHierarchy::buildListArea() {
    platform::Node* area = plainBox(kPanelSize, Color3B::BLACK, 100);
    if (!area) return false;
    panel->addChild(placed(area, Vec2::ZERO, Vec2::ZERO));
    // viewInfos is still empty here, so the list has no rows until changeNode fills it.
    grid = ZubGridView::create(this, kGridSize, 1);
    if (!grid) return false;
    grid->setDirection(platform::ScrollView::Direction::VERTICAL);
    grid->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
    // setViewHierarchyData restores the scroll offset on the assumption that it never leaves its
    // range, which bouncing would break.
    grid->setBounceable(false);
    grid->setDelegate(this);
    area->addChild(grid);
    return true;
}

bool ZubHierarchy::buildEditPanel() {
    editPanel = plainBox(kEditPanelSize, Color3B::BLACK, 50);
    if (!editPanel) return false;
    // The x of 300 is the list's width, so the two stand side by side.
    panel->addChild(placed(editPanel, Vec2::ZERO, Vec2(300.0f, 0.0f)));
    const float top = kEditPanelSize.height;

    const float visibleY = top - kVisibleRowDrop;
    editPanel->addChild(placed(text("VISIBLE", kEditTextSize), kLeftMiddle, Vec2(0.0f, visibleY)));
    // A placeholder until drawEditBox writes the selected node's state.
    visibleText = text("[TRUE]", kEditTextSize);
    visibleButton =
        platform::MenuItemLabel::create(visibleText, [this](platform::Ref*) { onClick_Visible(); });
    placed(visibleButton, kLeftMiddle, Vec2(kValueX, visibleY));
    auto* menu = platform::Menu::createWithArray({visibleButton});
    menu->setPosition(Vec2::ZERO);
    editPanel->addChild(menu);

    for (std::size_t i = 0; i < kEditRows.size(); ++i) {
        const EditRow& row = kEditRows[i];
        const float y = top - kFirstBoxDrop - kRowStep * static_cast<float>(i);
        editPanel->addChild(placed(text(row.name, kEditTextSize), kLeftMiddle, Vec2(0.0f, y)));
        EditBox* box = EditBox::create(kEditBoxSize, kWhitePixel);
        if (!box) return false;
        // Tints the white background.
        box->setColor(Color3B::GRAY);
        box->setFontName(kFontName);
        box->setFontColor(Color3B::BLACK);
        box->setInputFlag(EditBox::InputFlag::SENSITIVE);
        box->setReturnType(EditBox::KeyboardReturnType::DONE);
        box->setMaxLength(row.maxLength);
        box->setInputMode(row.mode);
        box->setName(row.name);
        // The destructor takes this delegate back, as a box may outlive the inspector.
        box->setDelegate(this);
        editPanel->addChild(placed(box, kLeftMiddle, Vec2(kValueX, y)));
        // Slots not reached after a failure stay null, which the destructor checks for.
        editBoxes[i] = box;
    }
    return true;
}
