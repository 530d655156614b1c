#pragma once
#include <string>

#include "battle/gimmicks/battle_gimmick.h"
#include "data/dungeons/info_tribe_tower.h"
#include "platform/core/ref_ptr.h"

namespace platform {
class Label;
class SkeletonAnimation;
}  // namespace platform

// On boss stages a sniper marks a hero class at set times: for three seconds a hero of that
// class that hits a boss dies (the boss carries the counter effect with the class as value).
class TribeCounterGimmick : public BattleGimmick {
public:
    static constexpr float kCountdown = 3.0f;
    static constexpr float kCounterTime = 3.0f;
    static constexpr int kToastTag = 1;

    static TribeCounterGimmick* create(const platform::Size& size);

    void setTribeTower(InfoTribeTower* record) override;
    void updateGimmick(float dt) override;
    void clearGimmick() override;
    // The countdown shown while the class is marked.
    void update(float dt) override;

    void startTimer();
    void endTimer();
    void applyGimmick();
    void showTribeToastPopup(const std::string& title, int heroClass, const std::string& text);
    void hideTribeToastPopup();

    const GimmickTiming& getTiming() const { return timing; }
    int getCounterClass() const { return counterClass; }
    float getCountdown() const { return countdown; }
    platform::Node* getUiRoot() const { return uiRoot.get(); }
    platform::Label* getCountdownLabel() const { return countdownLabel; }
    platform::SkeletonAnimation* getSnipingSkeleton() const { return snipingSkeleton; }

    const char* getTypeName() const override { return "TribeCounterGimmick"; }

    // Takes the screen parts off the HUD.
    ~TribeCounterGimmick() override;
    bool init() override;

protected:
    explicit TribeCounterGimmick(const platform::Size& size) : BattleGimmick(size) {}

private:
    void snipe();
    void warn();
    void endFiring();

    GimmickTiming timing;
    int counterClass = 0;
    float countdown = 0.0f;
    platform::RefPtr<InfoTribeTower> tribeTower;
    platform::RefPtr<platform::Node> uiRoot;
    platform::SkeletonAnimation* snipingSkeleton = nullptr;
    platform::Label* countdownLabel = nullptr;
};
