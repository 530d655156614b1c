#pragma once
#include <cstdint>
#include <functional>

#include "scene/popup_base.h"

namespace platform {
class Slider;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode
class CellItem;
class TextButton;

// The slider popup in which the player chooses how many of the next pub level's level-up item
// to put in: at most what is still required and what the player holds.
class TownPubPutLevelUpItemPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownPubPutLevelUpItemPopup";
    using Callback = std::function<void(std::uint32_t itemIdx, int count)>;

    static TownPubPutLevelUpItemPopup* create();
    // Shows the item and keeps the callback, which "SELECT" calls once with a count of 1 or more.
    void showPopup(std::uint32_t itemIdx, int maximum, Callback callback);
    void initUI() override;
    void drawInfo();
    void drawSliderCount();
    void setSliderCount(int count);
    void onClick_Btn(ZubNode::ZubButtonItem* button);
    void hidePopup() override { PopupBase::hidePopup(); }
    void removePopup() override { PopupBase::removePopup(); }

    platform::Slider* getSlider() const { return slider; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    CellItem* getItemCell() const { return itemCell; }

    const char* getTypeName() const override { return kName; }

protected:
    TownPubPutLevelUpItemPopup() = default;

private:
    using PopupBase::showPopup;

    CellItem* itemCell = nullptr;
    platform::Slider* slider = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    TextButton* selectButton = nullptr;
    std::uint32_t itemIdx = 0;
    int maximum = 0;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    Callback callback;
};
