#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <functional>
#include <vector>

#include "platform/scene/layer.h"

// The strip above the HUD's bottom bar while extra-work rewards build up: the mascot at the
// reward box fights monsters that run in, every kill makes coins and experience hop out of the
// box, and collecting the reward flies icons to the top bar's counters.
class ExtraWorkLayer : public platform::Layer {
public:
    // The box's fill stage, 0 before the first.
    enum BOX_TYPE : int { BOX_NONE = 0, BOX_1 = 1, BOX_2 = 2, BOX_3 = 3, BOX_4 = 4, BOX_5 = 5 };
    static constexpr int kMonsters = 2;
    static constexpr int kDrops = 10;
    static constexpr int kRewardIcons = 30;

    static ExtraWorkLayer* create();
    ~ExtraWorkLayer() override;
    bool init() override;

    virtual BOX_TYPE getBoxType() const { return boxType; }
    virtual void setBoxType(BOX_TYPE type) { boxType = type; }
    virtual bool getIsAction() const { return isAction; }
    virtual void setIsAction(bool on) { isAction = on; }
    virtual platform::SkeletonAnimation* getSpineBox() const { return spineBox; }
    virtual void setSpineBox(platform::SkeletonAnimation* box) { spineBox = box; }
    virtual platform::SkeletonAnimation* getSpineBormic() const { return spineBormic; }
    virtual void setSpineBormic(platform::SkeletonAnimation* mascot) { spineBormic = mascot; }

    // Builds the strip once the layer has its size.
    void drawUI();
    // Stage 5 stops the fight and shows the full-box bubble; stages 1..4 keep the fight going.
    void playAction(int type);
    // Stops everything: monsters parked off the right edge, drops and icons hidden at rest.
    void resetAction();
    void monsterAction();
    // A finished mascot attack makes up to two resting drops hop out of the box.
    void extraCompleteListener(platform::TrackEntry* entry);
    // Shown only at stage 1 once the extra-work advert may be offered again.
    void showADSButton();
    void redrawIcon();
    // The ad button: from player level 5, opens the reward popup's advert view; its collect flies
    // the icons.
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    // The ad button's opening, or a tap on the strip itself, which claims the away reward instead
    // and is also reported to the analytics kit.
    void openReward(bool stripTap);
    // 5 to 30 icons, by stage, fly to the top bar's experience and gold counters.
    void rewardAction(int type);

    // The away-time reward popup of the layers above: the tap on the strip claims the away reward
    // (`advert` false), the ad button opens its advert view (`advert` true); either runs the
    // callback once the reward is collected. Registered once at start; returns the one before.
    using RewardPopupOpener = void (*)(bool advert, std::function<void()> collected);
    static RewardPopupOpener SetRewardPopupOpener(RewardPopupOpener opener);
    static void ListHooks(HookSlots& into);

    ZubNode::ZubSpriteButton* getAdButton() const { return adButton; }
    platform::Sprite* getAdIcon() const { return adIcon; }
    platform::Scale9Sprite* getSpeechBubble() const { return speechBubble; }
    ZubNode::ZubLabel* getBubbleLabel() const { return bubbleLabel; }
    const std::vector<platform::SkeletonAnimation*>& getMonsters() const { return monsters; }
    const std::vector<platform::SkeletonAnimation*>& getDrops() const { return drops; }
    const std::vector<platform::Sprite*>& getRewardIcons() const { return rewardIcons; }

    static constexpr float kGroundY = 28.0f;
    static constexpr float kDropX = 250.0f;
    static constexpr float kCollectX = 35.0f;

    const char* getTypeName() const override { return "ExtraWorkLayer"; }

protected:
    ExtraWorkLayer() = default;

private:
    // A skeleton of the strip's art, anchored bottom-left, looping the animation.
    static platform::SkeletonAnimation* overtimeSkeleton(const char* animation);
    void launchDrop(platform::SkeletonAnimation* drop, int hop);
    void flyIcon(platform::Sprite* icon, const platform::Vec2& target, platform::Node* pulsed, float pulse);

    BOX_TYPE boxType = BOX_NONE;
    bool isAction = false;
    bool passIcon = false;
    platform::SkeletonAnimation* spineBox = nullptr;
    platform::SkeletonAnimation* spineBormic = nullptr;
    ZubNode::ZubSpriteButton* adButton = nullptr;
    platform::Sprite* adIcon = nullptr;
    platform::Scale9Sprite* speechBubble = nullptr;
    ZubNode::ZubLabel* bubbleLabel = nullptr;
    // Each list holds one reference to each member.
    std::vector<platform::SkeletonAnimation*> monsters;
    std::vector<platform::SkeletonAnimation*> drops;
    std::vector<platform::Sprite*> rewardIcons;
};
