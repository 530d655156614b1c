#include "ui/reward/reward_popup.h"

#include <algorithm>

RewardPopup* RewardPopup::create() {
    auto* popup = new RewardPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void RewardPopup::addReward(const StructReward& reward, bool bonus) {
    if (reward.type == reward_kind::kNone) return;
    if (reward.type != reward_kind::kEquipment) {
        const auto same = std::find_if(lines.begin(), lines.end(), [&reward](const Line& line) {
            return line.reward.type == reward.type && line.reward.index == reward.index;
        });
        if (same != lines.end()) {
            same->reward.count += reward.count;
            return;
        }
    }
    lines.push_back({reward, bonus});
}

void RewardPopup::addReward(int type, int index, int amount, bool bonus) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = amount;
    addReward(reward, bonus);
}
