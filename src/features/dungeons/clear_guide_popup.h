#pragma once
#include <functional>
#include <string>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The confirmation before a pet dungeon sweep: the dungeon's name, a message, the best record's
// icon on the left and the sweep's reward on the right, each with its amount. A new one is added
// to the HUD for every sweep; either button runs its callback, then removes the popup.
class ClearGuidePopup : public PopupBase {
public:
    static constexpr const char* kName = "ClearGuidePopup";
    // Which icon is a picture file and which a sprite frame, and which stands in a frame.
    enum REWARD_TYPE : int {
        // Left: a picture in a frame; right: a sprite frame without one.
        REWARD_PET = 0,
        // Left: a sprite frame in a frame; right: a picture in a frame.
        REWARD_ITEM = 1,
    };
    using Callback = std::function<void()>;

    // The screen is built on the first show; null when the base cannot be initialised.
    static ClearGuidePopup* create(const std::string& title, const std::string& message, REWARD_TYPE layout,
                                   const std::string& leftIcon, int leftAmount, const std::string& rightIcon,
                                   int rightAmount, Callback yes, Callback no);

    void initUI() override;
    void showPopup() override { PopupBase::showPopup(); }

    void onClick_yesButton(ZubNode::ZubButtonItem* sender);
    void onClick_noButton(ZubNode::ZubButtonItem* sender);

    REWARD_TYPE getLayout() const { return layout; }
    platform::Sprite* getLeftFrame() const { return leftFrame; }
    platform::Sprite* getLeftIcon() const { return leftIcon; }
    ZubNode::ZubLabel* getLeftAmount() const { return leftAmountLabel; }
    platform::Sprite* getRightFrame() const { return rightFrame; }
    platform::Sprite* getRightIcon() const { return rightIcon; }
    ZubNode::ZubLabel* getRightAmount() const { return rightAmountLabel; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getMessageLabel() const { return messageLabel; }
    ZubNode::ZubButtonItem* getYesButton() const { return yesButton; }
    ZubNode::ZubButtonItem* getNoButton() const { return noButton; }

    const char* getTypeName() const override { return "ClearGuidePopup"; }

protected:
    ClearGuidePopup() = default;

private:
    // Runs the callback, then leaves the HUD; the popup may be the last holder of both.
    void choose(const Callback& callback);
    ZubNode::ZubButtonItem* makeButton(platform::Node* row, float x, int tag, const char* key,
                                       void (ClearGuidePopup::*handler)(ZubNode::ZubButtonItem*));

    std::string titleText;
    std::string messageText;
    REWARD_TYPE layout = REWARD_PET;
    std::string leftIconName;
    std::string rightIconName;
    int leftAmount = 0;
    int rightAmount = 0;
    platform::Sprite* leftFrame = nullptr;
    platform::Sprite* leftIcon = nullptr;
    ZubNode::ZubLabel* leftAmountLabel = nullptr;
    platform::Sprite* rightFrame = nullptr;
    platform::Sprite* rightIcon = nullptr;
    ZubNode::ZubLabel* rightAmountLabel = nullptr;
    Callback yesCallback;
    Callback noCallback;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* messageLabel = nullptr;
    ZubNode::ZubButtonItem* yesButton = nullptr;
    ZubNode::ZubButtonItem* noButton = nullptr;
};
