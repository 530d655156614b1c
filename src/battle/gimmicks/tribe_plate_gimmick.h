#pragma once
#include <array>
#include <string>

#include "battle/gimmicks/battle_gimmick.h"
#include "data/dungeons/info_tribe_tower.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"

namespace platform {
class Label;
class Sprite;
}  // namespace platform

// Four floor plates; at set times one lights with a hero class. A hero of that class must step on
// it within five seconds, or lightning strikes every living hero of the tower's tribe.
class TribePlateGimmick : public BattleGimmick {
public:
    static constexpr int kPlates = 4;
    static constexpr int kThunders = 5;
    static constexpr float kWindow = 5.0f;
    // Plate states.
    static constexpr int kIdle = 0;
    static constexpr int kLit = 1;
    static constexpr int kSteppedOn = 2;

    static TribePlateGimmick* create(const platform::Size& size);

    void setTribeTower(InfoTribeTower* record) override;
    void updateGimmick(float dt) override;
    void clearGimmick() override;
    // The countdown, the pointer and the check for the right hero on the lit plate.
    void update(float dt) override;

    const GimmickTiming& getTiming() const { return timing; }
    int getPlateIndex() const { return plateIndex; }
    int getPlateClass() const { return plateClass; }
    int getPlateState(int plate) const;
    float getCountdown() const { return countdown; }
    platform::Node* getPlate(int plate) const;
    platform::SkeletonAnimation* getThunder(int slot) const;
    platform::Node* getUiRoot() const { return uiRoot.get(); }
    platform::Label* getCountdownLabel() const { return countdownLabel; }
    platform::Sprite* getPointerSprite() const { return pointerSprite; }

    const char* getTypeName() const override { return "TribePlateGimmick"; }

    // Takes the screen parts off the HUD.
    ~TribePlateGimmick() override;
    bool init() override;

protected:
    explicit TribePlateGimmick(const platform::Size& size) : BattleGimmick(size) {}

private:
    void light();
    void endFiring();
    void playPlate(int plate, const std::string& name, bool loop);
    // The lit plate's animation of that format for the asked class.
    std::string classAnimation(const char* format) const;
    float pointerAngle() const;
    void makeThunders();

    static constexpr std::array<int, 5> plateAnimByClass{3, 1, 2, 4, 5};

    GimmickTiming timing;
    int plateIndex = 0;
    int plateClass = 0;
    float countdown = 0.0f;
    std::array<int, kPlates> plateStates{};
    std::array<platform::Node*, kPlates> plateSkeletons{};
    std::array<platform::RefPtr<platform::SkeletonAnimation>, kThunders> thunderSkeletons{};
    platform::RefPtr<InfoTribeTower> tribeTower;
    platform::RefPtr<platform::Node> uiRoot;
    platform::Label* countdownLabel = nullptr;
    platform::Sprite* pointerSprite = nullptr;
    platform::Sprite* classIcon = nullptr;
};
