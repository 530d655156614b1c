#include "features/gifts/box_open_popup.h"

#include <string>
#include <utility>

#include "data/game_manager.h"
#include "platform/scene/node.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popups/resource_popup.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

const bool boxOpenPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(BoxOpenPopup::kName, []() -> platform::Node* { return BoxOpenPopup::create(); });
    return true;
}();

constexpr float kBoxRowPitch = 60.0f;
const platform::Size kBoxCloseButton(230.0f, 84.0f);

std::string boxRowText(const StructReward& reward) {
    const std::string name = reward.name.empty() ? GameManager::GetRewardName(reward.type, reward.index) : reward.name;
    return name + " x" + std::to_string(reward.count);
}

}  // namespace

BoxOpenPopup* BoxOpenPopup::create() { return initSharedPopup(new BoxOpenPopup); }

BoxOpenPopup* BoxOpenPopup::shared() { return hudSharedPopup<BoxOpenPopup>(); }

void BoxOpenPopup::showPopup(int boxItem, Callback closed) {
    boxItemIdx = boxItem;
    closeAction = std::move(closed);
    PopupBase::showPopup();
    removeChildByName("ROWS");
    removeChildByName("CLOSE");
    auto* rows = platform::Node::create();
    rows->setName("ROWS");
    addChild(rows);
    rowTexts.clear();
    const platform::Size screen = getContentSize();
    float y = screen.height * 0.7f;
    for (std::size_t k = 0; k < rewardList.size(); ++k) {
        rowTexts.push_back(boxRowText(rewardList[k]));
        ZubNode::ZubLabel* row = system_popup::createLabel(rowTexts.back(), 28.0f, platform::Color3B(247, 245, 235));
        if (!row) continue;
        row->setName("REWARD_" + std::to_string(k));
        row->setPosition(screen.width / 2.0f, y);
        rows->addChild(row);
        y -= kBoxRowPitch;
    }
    if (TextButton* close = TextButton::create(TextButton::TYPE_GREEN, kBoxCloseButton,
                                               [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setName("CLOSE");
        close->setText(Language::Lang("common_1733"), 0.0f);
        close->setPosition(screen.width / 2.0f, y - kBoxRowPitch);
        addChild(close);
    }
}

void BoxOpenPopup::hidePopup() {
    retain();
    if (Callback closed = std::move(closeAction)) {
        closeAction = nullptr;
        closed();
    }
    // This window draws no opening animation: its close stands for the box's event, once.
    if (Callback event = getEventCallback()) {
        setEventCallback(nullptr);
        event();
    }
    PopupBase::hidePopup();
    release();
}
