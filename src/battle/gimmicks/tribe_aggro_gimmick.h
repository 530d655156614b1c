#pragma once
#include "battle/gimmicks/battle_gimmick.h"
#include "platform/core/ref_ptr.h"
#include "data/dungeons/info_tribe_tower.h"

// On boss stages every boss stays provoked unless a tanker (or hero 137) holds its attention.
class TribeAggroGimmick : public BattleGimmick {
public:
    static constexpr int kFootTag = 44444;

    static TribeAggroGimmick* create(const platform::Size& size);

    void setTribeTower(InfoTribeTower* record) override { tribeTower = record; }
    void updateGimmick(float dt) override;
    void clearGimmick() override;

    const char* getTypeName() const override { return "TribeAggroGimmick"; }

private:
    explicit TribeAggroGimmick(const platform::Size& size) : BattleGimmick(size) {}

    platform::RefPtr<InfoTribeTower> tribeTower;
};
