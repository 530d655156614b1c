#pragma once
#include <string>

#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace support {

// The text of the toast shown now in the popup manager's scene, empty when none.
inline std::string shownToastText() {
    platform::Node* host = PopupManager::getInstance()->getCurrentScene();
    if (host == nullptr) return {};
    for (platform::Node* child : host->getChildren()) {
        if (child->getLocalZOrder() != PopupManager::kToastZOrder || !child->isVisible()) continue;
        platform::Node* bg = child->getChildByTag(100);
        if (bg == nullptr || !bg->isVisible()) continue;
        if (auto* label = bg->getChildByTag<ZubNode::ZubLabel>(101)) return label->getString();
    }
    return {};
}

// "title/text" of the alert shown now, empty when none.
inline std::string shownAlertText() {
    PopupManager* popups = PopupManager::getInstance();
    if (!popups->isAlertPopup()) return {};
    return popups->getAlertTitleLable()->getString() + "/" + popups->getAlertContentLable()->getString();
}

}  // namespace support
