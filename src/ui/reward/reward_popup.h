#pragma once
#include <vector>

#include "data/rewards/struct_reward.h"
#include "scene/popup_base.h"

// The shared popup that lists the rewards a reply handed out, one line per kind and index.
class RewardPopup : public PopupBase {
public:
    struct Line {
        StructReward reward;
        bool bonus = false;
    };

    static RewardPopup* create();

    // No reward (kind 0) is dropped; a reward of a kind and index already listed adds its count to
    // that line, except equipment, whose pieces each keep a line.
    void addReward(const StructReward& reward, bool bonus);
    void addReward(int type, int index, int amount, bool bonus);
    const std::vector<Line>& getLines() const { return lines; }

    void initUI() override {}
    const char* getTypeName() const override { return "RewardPopup"; }

protected:
    RewardPopup() = default;

private:
    std::vector<Line> lines;
};
