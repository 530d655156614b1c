#pragma once
#include <functional>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "scene/popup_base.h"

namespace ZubNode {
class ZubButtonItem;
}  // namespace ZubNode

// The box opening window: a box's contents drawn and shown as they come out, one row per
// reward of its list (name and count), and an action run when it closes. Without an opening
// animation of its own, its close also runs the event callback (the box's event), once.
// Built once by the HUD, hidden until it is shown.
class BoxOpenPopup : public PopupBase {
public:
    static constexpr const char* kName = "BoxOpenPopup";
    using Callback = std::function<void()>;

    static BoxOpenPopup* create();
    // The HUD's instance, or null outside the main scene.
    static BoxOpenPopup* shared();
    void initUI() override {}

    // The rewards the next show lists, in order.
    std::vector<StructReward> rewardList;
    // Shows the box's rewards; `closed` runs once, at the next hide.
    void showPopup(int boxItemIdx, Callback closed);
    using PopupBase::showPopup;
    void hidePopup() override;
    int getBoxItemIdx() const { return boxItemIdx; }
    // The row texts of the last show, "name xcount", in order.
    const std::vector<std::string>& getRowTexts() const { return rowTexts; }

    const char* getTypeName() const override { return "BoxOpenPopup"; }

protected:
    BoxOpenPopup() = default;

private:
    int boxItemIdx = 0;
    Callback closeAction;
    std::vector<std::string> rowTexts;
};
