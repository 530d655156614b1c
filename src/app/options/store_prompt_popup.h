#pragma once
#include "scene/popup_base.h"

namespace platform {
class Ref;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubSpriteButton;
}  // namespace ZubNode

// What the community and review prompts share: the background with its close button and three
// texts, and the action button below it, named by the prompt.
class StorePromptPopup : public PopupBase {
public:
    bool init() override;
    void showPopup() override;
    // The action chosen by the sender's node name.
    virtual void onClick_Btn(platform::Ref* sender) = 0;

    platform::Sprite* getBackground() const { return background; }
    ZubNode::ZubSpriteButton* getActionButton() const { return actionButton; }

protected:
    StorePromptPopup() = default;
    // The common layout, with the action button named `actionName`.
    void buildCommon(const char* actionName);

    platform::Sprite* background = nullptr;
    ZubNode::ZubSpriteButton* actionButton = nullptr;
};

// The community prompt: opens the store page and reports the visit to the community achievement,
// whose step reward its button shows.
class FBLikepopup : public StorePromptPopup {
public:
    static FBLikepopup* create();
    void initUI() override;
    void onClick_Btn(platform::Ref* sender) override;
    const char* getTypeName() const override { return "FBLikepopup"; }

protected:
    FBLikepopup() = default;
    template <class Popup, class... Values>
    friend Popup* createInitialisedPopup(Values&&... values);
};

// The review prompt: opens the store page; once used it is never offered again on the device.
class ReviewPopup : public StorePromptPopup {
public:
    static constexpr const char* kUsedKey = "isReviewPopupShow";

    static ReviewPopup* create();
    void initUI() override;
    void onClick_Btn(platform::Ref* sender) override;
    const char* getTypeName() const override { return "ReviewPopup"; }

protected:
    ReviewPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createInitialisedPopup(Values&&... values);
};
