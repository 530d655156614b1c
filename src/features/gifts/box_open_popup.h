#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellBoxReward;
class TextButton;

// The opening of a box or a summon: the box's skeleton opens, each tap brings out the next reward
// above it, and after the last one the rewards gather in a grid; a tap a second later closes the
// popup and runs the opener's close callback. Summons can skip straight to the grid. Built once by
// the HUD; every opening reuses it.
class BoxOpenPopup : public PopupBase {
public:
    static constexpr const char* kName = "BoxOpenPopup";
    using Callback = std::function<void()>;
    // The skeleton track that puts a skeleton back at rest; its events and its end change nothing.
    static constexpr int kResetTrack = 999;
    static constexpr float kGatherWait = 1.0f;

    static BoxOpenPopup* create();
    // The HUD's instance, or null outside the main scene.
    static BoxOpenPopup* shared();
    ~BoxOpenPopup() override;

    void initUI() override;
    // Opens the rewards the caller put in `rewardList`; nothing happens for an empty list.
    void showPopup(int boxType, Callback onClose);
    using PopupBase::showPopup;
    // Refused while an opening runs.
    void hidePopup() override;
    void removePopup() override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onClick_Ok(ZubNode::ZubButtonItem* sender);
    void showCell();
    void startBoxAnimation();
    void setTotalCell();
    void initObject();
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);
    void spineEffCompleteListener(platform::TrackEntry* entry);
    void onClick_Skip();

    // Written by the opener before each show.
    std::vector<StructReward> rewardList;

    int getBoxItemIdx() const { return boxType; }
    int getNextCell() const { return nextCell; }
    bool isCloseAllowed() const { return closeAllowed; }
    bool isTapReady() const { return tapReady; }
    const platform::RefVector<CellBoxReward>& getCells() const { return cells; }
    platform::SkeletonAnimation* getBoxSkeleton() const { return boxSkeleton; }
    platform::SkeletonAnimation* getEffectSkeleton() const { return effectSkeleton; }
    ZubNode::ZubLabel* getHintLabel() const { return hintLabel; }
    TextButton* getSkipButton() const { return skipButton; }
    // Where the grid puts reward k of n, on a screen of the given size.
    static platform::Vec2 gridPosition(int k, int n, const platform::Size& screen);
    // The box type's open, tap and wait animation for the reward at `position`, as the skeleton
    // has it (the 30001 forms when it lacks the type's own).
    std::string openAnimation(int position) const;
    std::string tapAnimation(int position) const;
    std::string waitAnimation(bool& loop) const;

    const char* getTypeName() const override { return "BoxOpenPopup"; }

protected:
    BoxOpenPopup() = default;

private:
    platform::SkeletonAnimation* makeSkeleton(platform::SkeletonAnimation* made, float heightShare, int z, bool box);
    std::string formed(const char* stage, int position) const;
    std::string available(const std::string& name, const char* stage) const;
    int pickForm(int position) const;
    static int clampBoxType(int boxType);

    platform::Sprite* background = nullptr;
    platform::SkeletonAnimation* boxSkeleton = nullptr;
    platform::SkeletonAnimation* effectSkeleton = nullptr;
    ZubNode::ZubLabel* hintLabel = nullptr;
    TextButton* skipButton = nullptr;
    platform::RefVector<CellBoxReward> cells;
    int boxType = 0;
    int nextCell = 0;
    bool closeAllowed = true;
    bool tapReady = false;
    Callback closeCallback;
};
