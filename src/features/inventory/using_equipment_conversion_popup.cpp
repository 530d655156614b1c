/*
 * Builds a titled question with two buttons and runs the step stored for the one pressed. initUI
 * creates the widgets once with a blank title and message, and setData then writes the texts
 * straight into those labels and stores the two steps. Both choice buttons end in choose, which
 * runs the step and then removes the popup, while the close button runs no step. Widgets whose
 * creation can fail are tested before use, so a missing one costs only its own part.
 */
#include "features/inventory/using_equipment_conversion_popup.h"

#include <new>
#include <utility>

#include "features/inventory/layer_inven_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

const platform::Size kPromptSize{658.0f, 488.0f};
const platform::Size kPromptButtonSize{230.0f, 108.0f};
const platform::Color3B kPromptTitle{85, 81, 75};
const platform::Color3B kPromptText{187, 114, 61};
const platform::Color4B kPromptButtonOutline{60, 130, 95, 255};

}  // namespace

UsingEquipmentConversionPopup* UsingEquipmentConversionPopup::create() {
    auto* popup = new (std::nothrow) UsingEquipmentConversionPopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void UsingEquipmentConversionPopup::initUI() {
    // A repeated call stops here, so the children are not added twice and the members keep
    // pointing at the first set.
    if (built) return;
    built = true;
    setName(kName);
    platform::Scale9Sprite* background = platform::Scale9Sprite::create(
        platform::Rect(110.0f, 110.0f, 450.0f, 150.0f), "res/ui/common/small_popup/common_spopup_bg_1.png");
    // Everything below hangs on the background, so a failed first attempt is replaced by a plain
    // panel of the same image.
    if (!background) background = inven_parts::panel("res/ui/common/small_popup/common_spopup_bg_1.png");
    background->setContentSize(kPromptSize);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background, 0, 100);
    const float width = kPromptSize.width;
    const float height = kPromptSize.height;

    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    if (closeButton) {
        closeButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        closeButton->setPosition(width * 0.94f, height - 40.0f);
        background->addChild(closeButton);
    }

    titleLabel = inven_parts::label("", 36.0f, kPromptTitle);
    inven_parts::place(background, titleLabel, width / 2.0f, height - 66.0f);
    contentLabel = inven_parts::label("", 26.0f, kPromptText);
    if (contentLabel) {
        contentLabel->setBBCode(true);
        contentLabel->setAlignment(platform::TextHAlignment::CENTER);
        contentLabel->setMaxLineWidth(width * 0.8f);
    }
    inven_parts::place(background, contentLabel, width / 2.0f, height * 0.6f);

    // The two choices stand on one row a quarter of the way up.
    platform::Node* row = platform::Node::create();
    row->setPosition(0.0f, height / 4.0f);
    background->addChild(row);
    // Addresses of the members let one loop fill both sides. The centres fall at 197.4 and 460.6,
    // which is 263.2 apart and leaves 33.2 between buttons 230 wide.
    const struct {
        ZubNode::ZubButtonItem** button;
        ZubNode::ZubLabel** label;
        float x;
        void (UsingEquipmentConversionPopup::*handler)(ZubNode::ZubButtonItem*);
    } choices[] = {{&firstButton, &firstLabel, 0.3f, &UsingEquipmentConversionPopup::onClick_FirstBtn},
                   {&secondButton, &secondLabel, 0.7f, &UsingEquipmentConversionPopup::onClick_SecondBtn}};
    for (const auto& choice : choices) {
        // Copied because the callback outlives the local table; capturing choice by reference
        // would leave it dangling after initUI returns.
        auto handler = choice.handler;
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            "res/ui/common/common_btn_1.png", [this, handler](ZubNode::ZubButtonItem* sender) { (this->*handler)(sender); });
        *choice.button = button;
        // The member is then null and its label stays null too, which setData allows for.
        if (!button) continue;
        button->setTextureSize(kPromptButtonSize);
        button->setContentSize(kPromptButtonSize);
        inven_parts::pressScale(button);
        button->setPosition(width * choice.x, 0.0f);
        row->addChild(button);
        ZubNode::ZubLabel* label = inven_parts::label(Language::Lang("common_1733"), 30.0f, inven_parts::kLightText);
        if (label) {
            label->enableOutline(kPromptButtonOutline, 1);
            label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        }
        inven_parts::place(button, label, kPromptButtonSize.width / 2.0f, kPromptButtonSize.height * 0.55f);
        *choice.label = label;
    }
}

// The texts are not kept anywhere but in the labels, so a call before initUI would lose them while
// still storing the steps. Either step may be empty.
void UsingEquipmentConversionPopup::setData(const std::string& title, const std::string& message,
                                            const std::string& firstText, Step first, const std::string& secondText,
                                            Step second) {
    if (titleLabel) titleLabel->setString(title);
    if (contentLabel) contentLabel->setString(message);
    if (firstLabel) firstLabel->setString(firstText);
    if (secondLabel) secondLabel->setString(secondText);
    firstStep = std::move(first);
    secondStep = std::move(second);
}

// The popup may be the last holder of itself and of the step, so both outlive the removal.
void UsingEquipmentConversionPopup::choose(const Step& step) {
    // Held through the call, which may remove it, and let go before returning; no request holds it.
    retain();
    // The parameter refers to firstStep or secondStep, so a step that calls setData would
    // otherwise replace the very function that is running.
    const Step chosen = step;
    // Calling an empty std::function throws, so an empty step is skipped and the press just
    // removes the popup.
    if (chosen) chosen();
    removePopup();
    release();
}

void UsingEquipmentConversionPopup::onClick_FirstBtn(ZubNode::ZubButtonItem*) { choose(firstStep); }

void UsingEquipmentConversionPopup::onClick_SecondBtn(ZubNode::ZubButtonItem*) { choose(secondStep); }

// Neither step runs, and both stay stored.
void UsingEquipmentConversionPopup::onClick_Close(ZubNode::ZubButtonItem*) { hidePopup(); }
