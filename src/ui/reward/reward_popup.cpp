#include "ui/reward/reward_popup.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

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

void RewardPopup::showPopup(const std::string& titleText, const std::string& bodyText, E_REWARDPOPUP_TYPE type,
                            const platform::Color3B& color) {
    if (type == TYPE_COLLECT && lines.empty()) {
        platform::Log::warning("reward popup: nothing collected to show");
        return;
    }
    title = titleText;
    text = bodyText;
    textColor = color;
    closedCallback = {};
    PopupBase::showPopup();
}

void RewardPopup::showPopup(const std::string& titleText, Callback closed) {
    title = titleText;
    text.clear();
    closedCallback = std::move(closed);
    PopupBase::showPopup();
}

void RewardPopup::hidePopup() {
    PopupBase::hidePopup();
    // The HUD keeps the popup; the next batch of rewards starts from an empty list.
    lines.clear();
    Callback closed = std::move(closedCallback);
    closedCallback = {};
    if (closed) closed();
}
