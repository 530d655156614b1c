#pragma once
#include "platform/scene/node.h"

namespace platform {
class SkeletonAnimation;
class Sprite;
}  // namespace platform

// One figure on the story stage: a hero, a town NPC or a story object with its shadow and an
// emotion above it. Its identity on the stage is (target index, target type).
class EventCharacter : public platform::Node {
public:
    static constexpr int kHeroTarget = 1;
    static constexpr int kNpcTarget = 2;
    static constexpr int kObjectTarget = 4;
    static constexpr float kBodyScale = 2.25f;

    static EventCharacter* create();
    bool init() override;

    // Builds the figure; state 0 keeps it hidden.
    void setInfo(int targetIdx, int targetType, int state);
    // A story object (or a hero without a record) plays the state's animation; the same state
    // again changes nothing.
    void setState(int value);
    void startEmotionAni(int feel);
    void stopEmotionAni();

    int getTargetIdx() const { return targetIdx; }
    int getTargetType() const { return targetType; }
    int getState() const { return state; }
    bool isSame(int idx, int type) const { return targetIdx == idx && targetType == type; }
    // Heroes whose character record is missing are drawn as story objects.
    bool drawsAsObject() const;

    const char* getTypeName() const override { return "EventCharacter"; }

    platform::Node* rootNode = nullptr;
    platform::SkeletonAnimation* bodySkeleton = nullptr;
    platform::Sprite* shadowSprite = nullptr;
    platform::SkeletonAnimation* emotionSkeleton = nullptr;

protected:
    EventCharacter() = default;

private:
    void playObjectState();

    int targetIdx = 0;
    int targetType = 0;
    int state = 0;
};
