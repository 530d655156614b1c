/*
 * Moves the selected node's state into the edit panel and typed text back into the node, and keeps
 * the outline on screen in step with both. drawEditBox fills the boxes from the node,
 * editBoxReturn applies one box to it, and onClick_Visible flips its visibility. Boxes are found
 * by the names buildEditPanel gives them, so the strings here must match its table. The outline is
 * a separate node holding a copy of the geometry, which is why edits end by calling drawSelectBox.
 */
#include <algorithm>
#include <climits>
#include <locale>
#include <sstream>

#include "platform/scene/label.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/menu_item_label.h"
#include "toolkit/zub_hierarchy.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Vec2;

// Leading blanks, then as much of a number as there is; no number reads 0 and an
// out-of-range one the nearest finite limit, so a typo never puts a non-number into a node.
float readFloat(const std::string& text) {
    float value = 0.0f;
    std::istringstream in(text);
    // Keeps the point as decimal separator whatever the global locale is; under a comma locale
    // "1.5" would not read as 1.5.
    in.imbue(std::locale::classic());
    in >> value;
    return value;
}

// Truncated towards zero; beyond int's range it saturates instead of being undefined.
int truncatedToInt(float value) {
    // Clamped in double because INT_MAX, 2147483647, has no exact float: it would round up to
    // 2147483648, already outside int.
    return static_cast<int>(
        std::clamp(static_cast<double>(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::string twoDecimals(float value) { return ZubUtils::format("%.2f", value); }

const char* visibilityText(const platform::Node* node) { return node->isVisible() ? "[TRUE]" : "[FALSE]"; }

}  // namespace

// Starts at the parent, so no node or a node without a parent gives 1. Ancestors scaled 0.5, 2 and
// 3 give 3.
float ZubHierarchy::getParentsScaleX(const platform::Node* node) {
    float scale = 1.0f;
    for (const platform::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        scale *= up->getScaleX();
    }
    return scale;
}

float ZubHierarchy::getParentsScaleY(const platform::Node* node) {
    float scale = 1.0f;
    for (const platform::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        scale *= up->getScaleY();
    }
    return scale;
}

void ZubHierarchy::drawSelectBox() {
    platform::Node* node = getSelectedNode();
    // A node taken out of the tree has no place on screen.
    if (!node || !node->isVisible() || !node->getParent()) {
        selectBox->setVisible(false);
        return;
    }
    // Sharing the node's anchor lets one position place both rectangles alike; a node that ignores
    // its anchor is placed by its corner, hence zero.
    selectBox->setAnchorPoint(node->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : node->getAnchorPoint());
    // The node's position is in its parent's space, so the parent converts it.
    selectBox->setPosition(node->getParent()->convertToWorldSpace(node->getPosition()));
    const platform::Size& size = node->getContentSize();
    selectBox->setContentSize({size.width * getParentsScaleX(node), size.height * getParentsScaleY(node)});
    selectBox->setVisible(true);
}

// Reads each slot unchecked, so it may run only after buildEditPanel has filled them all.
platform::EditBox* ZubHierarchy::editBoxNamed(const std::string& name) const {
    for (platform::EditBox* box : editBoxes) {
        if (box->getName() == name) return box;
    }
    return nullptr;
}

// The cast gives null both for no selection and for a node of another type, so one check covers
// both.
platform::Label* ZubHierarchy::labelToEdit() const {
    return dynamic_cast<platform::Label*>(getSelectedNode());
}

void ZubHierarchy::drawEditBox() {
    const platform::Node* node = getSelectedNode();
    editPanel->setVisible(node != nullptr);
    if (!node) return;
    visibleText->setString(visibilityText(node));
    // "[TRUE]" and "[FALSE]" differ in width, so the button is resized after its text changes.
    visibleButton->setContentSize(visibleText->getContentSize());
    editBoxNamed("PositionX")->setText(twoDecimals(node->getPositionX()));
    editBoxNamed("PositionY")->setText(twoDecimals(node->getPositionY()));
    editBoxNamed("AnchorX")->setText(twoDecimals(node->getAnchorPoint().x));
    editBoxNamed("AnchorY")->setText(twoDecimals(node->getAnchorPoint().y));
    editBoxNamed("Width")->setText(twoDecimals(node->getContentSize().width));
    editBoxNamed("Height")->setText(twoDecimals(node->getContentSize().height));
    editBoxNamed("ScaleX")->setText(twoDecimals(node->getScaleX()));
    editBoxNamed("ScaleY")->setText(twoDecimals(node->getScaleY()));
    editBoxNamed("Opacity")->setText(ZubUtils::format("%d", static_cast<int>(node->getOpacity())));
    editBoxNamed("ZOrder")->setText(ZubUtils::format("%d", node->getLocalZOrder()));
    platform::EditBox* textBox = editBoxNamed("Text");
    // textEditable comes from the class name when a row is touched; the cast below confirms the
    // type before the text is read.
    textBox->setVisible(textEditable);
    const platform::Label* label = labelToEdit();
    if (textEditable && label) textBox->setText(label->getString());
}

// An unknown name changes nothing. Opacity wraps: 300 is stored as 44 and -1 as 255.
void ZubHierarchy::editBoxReturn(platform::EditBox* box) {
    platform::Node* node = getSelectedNode();
    if (!node) return;
    const std::string& name = box->getName();
    const std::string& typed = box->getText();
    // The setters take whole pairs, so the untyped half is carried over: 50 typed into Width on a
    // 200 by 80 node gives 50 by 80.
    const Vec2& anchor = node->getAnchorPoint();
    const platform::Size& size = node->getContentSize();
    if (name == "PositionX") {
        node->setPositionX(readFloat(typed));
    } else if (name == "PositionY") {
        node->setPositionY(readFloat(typed));
    } else if (name == "AnchorX") {
        node->setAnchorPoint(Vec2(readFloat(typed), anchor.y));
    } else if (name == "AnchorY") {
        node->setAnchorPoint(Vec2(anchor.x, readFloat(typed)));
    } else if (name == "Width") {
        node->setContentSize({readFloat(typed), size.height});
    } else if (name == "Height") {
        node->setContentSize({size.width, readFloat(typed)});
    } else if (name == "ScaleX") {
        node->setScaleX(readFloat(typed));
    } else if (name == "ScaleY") {
        node->setScaleY(readFloat(typed));
    } else if (name == "Opacity") {
        // The low 8 bits, as a byte store would keep them.
        node->setOpacity(
            static_cast<std::uint8_t>(static_cast<unsigned>(truncatedToInt(readFloat(typed))) & 0xFFu));
    } else if (name == "ZOrder") {
        node->setLocalZOrder(ZubUtils::toInt(typed));
    } else if (name == "Text") {
        if (platform::Label* label = labelToEdit()) label->setString(typed);
    }
    drawSelectBox();
}

void ZubHierarchy::onClick_Visible() {
    platform::Node* node = getSelectedNode();
    if (!node) return;
    node->setVisible(!node->isVisible());
    visibleText->setString(visibilityText(node));
    visibleButton->setContentSize(visibleText->getContentSize());
    // Row colours depend on visibility, so the rows are redrawn; this only filters the entries
    // again and keeps the selection.
    setViewHierarchyData();
    drawSelectBox();
}
