#pragma once
#include <string>

#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace support {

// The panel of the toast shown now in the popup manager's scene, null when none.
inline platform::Node* shownToastPanel() {
    platform::Node* host = PopupManager::getInstance()->getCurrentScene();
    if (host == nullptr) return nullptr;
    for (platform::Node* child : host->getChildren()) {
        if (child->getLocalZOrder() != PopupManager::kToastZOrder || !child->isVisible()) continue;
        platform::Node* bg = child->getChildByTag(100);
        if (bg != nullptr && bg->isVisible()) return bg;
    }
    return nullptr;
}

// The label on that panel, null when none.
inline ZubNode::ZubLabel* shownToastLabel() {
    platform::Node* panel = shownToastPanel();
    return panel != nullptr ? panel->getChildByTag<ZubNode::ZubLabel>(101) : nullptr;
}

// The text of the toast shown now, empty when none.
inline std::string shownToastText() {
    const ZubNode::ZubLabel* label = shownToastLabel();
    return label != nullptr ? label->getString() : std::string();
}

// The text of the first toast among `host`'s children, empty when none is there or its panel is hidden.
inline std::string firstToastTextOn(const platform::Node* host) {
    for (platform::Node* child : host->getChildren()) {
        if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
        platform::Node* background = child->getChildByTag(100);
        if (!background || !background->isVisible()) return {};
        if (auto* label = background->getChildByTag<ZubNode::ZubLabel>(101)) return label->getString();
    }
    return {};
}

// "title<separator>text" of the alert shown now, empty when none.
inline std::string shownAlertText(const std::string& separator = "/") {
    PopupManager* popups = PopupManager::getInstance();
    if (!popups->isAlertPopup()) return {};
    return popups->getAlertTitleLable()->getString() + separator + popups->getAlertContentLable()->getString();
}

}  // namespace support
