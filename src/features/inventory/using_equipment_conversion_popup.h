#pragma once
#include <functional>
#include <string>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The two-choice question the inventory tab asks when pieces picked for conversion are still worn
// by a saved team. The opener sets the texts and what each choice does; a choice runs its step and
// takes the popup out of the scene, the close button only hides it.
class UsingEquipmentConversionPopup : public PopupBase {
public:
    static constexpr const char* kName = "UsingEquipmentConversionPopup";
    using Step = std::function<void()>;

    // Null when it cannot be made. The layout is built on the first show, so the opener shows it
    // before setData.
    static UsingEquipmentConversionPopup* create();

    void initUI() override;
    void setData(const std::string& title, const std::string& message, const std::string& firstText, Step first,
                 const std::string& secondText, Step second);

    void onClick_FirstBtn(ZubNode::ZubButtonItem* sender);
    void onClick_SecondBtn(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    ZubNode::ZubLabel* getTitle() const { return titleLabel; }
    ZubNode::ZubLabel* getContent() const { return contentLabel; }
    ZubNode::ZubButtonItem* getFirstButton() const { return firstButton; }
    ZubNode::ZubButtonItem* getSecondButton() const { return secondButton; }
    ZubNode::ZubLabel* getFirstLabel() const { return firstLabel; }
    ZubNode::ZubLabel* getSecondLabel() const { return secondLabel; }
    ZubNode::ZubButtonItem* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return "UsingEquipmentConversionPopup"; }

protected:
    UsingEquipmentConversionPopup() = default;

private:
    void choose(const Step& step);

    bool built = false;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* contentLabel = nullptr;
    ZubNode::ZubButtonItem* firstButton = nullptr;
    ZubNode::ZubButtonItem* secondButton = nullptr;
    ZubNode::ZubLabel* firstLabel = nullptr;
    ZubNode::ZubLabel* secondLabel = nullptr;
    ZubNode::ZubButtonItem* closeButton = nullptr;
    Step firstStep;
    Step secondStep;
};
