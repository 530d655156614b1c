/*
 * A filter cell that shows either a picture or a main text, with a smaller sub text below, on a
 * background that marks it checked. The size should be set first: the picture's place and the
 * fitting of the main text are worked out from the size at that moment, and a later resize moves
 * the picture but does not fit the text again.
 */
#include "features/equipment/cell_filter.h"

#include <new>

#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/initialised_node.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"

namespace {

constexpr const char* kCellFilterScreen = "filter cell";
constexpr const char* kCellFilterFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kCellFilterOff = "res/ui/common/popup/common_popup_btn_1_off.png";
constexpr const char* kCellFilterOn = "res/ui/common/popup/common_popup_btn_1_on.png";
const platform::Color3B kCellFilterDim(169, 178, 193);
const platform::Color3B kCellFilterLit(247, 245, 235);

ZubNode::ZubLabel* cellFilterLabel(float size) {
    ZubNode::ZubLabel* label = ui_nodes::label("", kCellFilterFont, size, kCellFilterDim);
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return label;
}

}  // namespace

CellFilter* CellFilter::create() { return initialisedNode(new (std::nothrow) CellFilter); }

bool CellFilter::init() {
    // Fully transparent: the layer only groups its children, and the background picture gives the
    // visible look.
    if (!LayerColor::initWithColor(platform::Color4B(0, 0, 0, 0))) return false;
    setName(kName);
    setIgnoreAnchorPointForPosition(false);
    background = ui_nodes::panel(kCellFilterOff, kCellFilterScreen);
    mainLabel = cellFilterLabel(26.0f);
    subLabel = cellFilterLabel(16.0f);
    addChild(background);
    addChild(mainLabel);
    addChild(subLabel);
    return true;
}

void CellFilter::setCellSize(const platform::Size& size) {
    setContentSize(size);
    // The picture exists only once setMainImg has been called.
    if (mainImage) {
        mainImage->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        mainImage->setPosition(size.width / 2.0f, size.height - 10.0f);
    }
    mainLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    mainLabel->setPosition(size.width / 2.0f, size.height - 6.5f);
    subLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    subLabel->setPosition(size.width / 2.0f, 5.0f);
    background->setContentSize(size);
    background->setPosition(size.width / 2.0f, size.height / 2.0f);
}

void CellFilter::setMainImg(const std::string& path) {
    // Made on first use; later calls swap the texture, so the cell has at most one such child.
    if (!mainImage) {
        mainImage = ui_nodes::sprite(path, kCellFilterScreen);
        addChild(mainImage);
    } else {
        mainImage->setTexture(path);
    }
    const platform::Size size = getContentSize();
    mainImage->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    mainImage->setPosition(size.width / 2.0f, size.height - 8.0f);
    mainImage->setVisible(true);
    mainLabel->setVisible(false);
}

void CellFilter::setMainText(const std::string& text) {
    mainLabel->setString(text);
    // Back to full size first, or a short text after a long one would stay shrunk.
    mainLabel->setScale(1.0f);
    const float room = background->getContentSize().width - 8.0f;
    const float wide = mainLabel->getContentSize().width;
    // In a 100 wide cell the room is 92, so a text 115 wide is scaled to 0.8, while one of 92 or
    // less keeps its full size.
    if (wide > room && wide > 0.0f) mainLabel->setScale(room / wide);
    if (mainImage) mainImage->setVisible(false);
    mainLabel->setVisible(true);
}

void CellFilter::setSubText(const std::string& text) { subLabel->setString(text); }

void CellFilter::setCheck(bool on) {
    checked = on;
    const platform::Color3B& colour = on ? kCellFilterLit : kCellFilterDim;
    mainLabel->setColor(colour);
    subLabel->setColor(colour);
    if (platform::Sprite* image = background->getSprite()) image->setTexture(on ? kCellFilterOn : kCellFilterOff);
    // Set again after the texture swap so that the background keeps the cell's size, whatever the
    // new picture measures.
    background->setContentSize(getContentSize());
}
