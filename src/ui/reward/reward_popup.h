#pragma once
#include <string>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "platform/core/color.h"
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

    // How a showing presents the collected rewards: type 0 plays the collect sound and needs at
    // least one reward.
    enum E_REWARDPOPUP_TYPE : int { TYPE_COLLECT = 0 };
    // Shows the collected rewards under the title and the text; the text keeps its colour.
    void showPopup(const std::string& title, const std::string& text, E_REWARDPOPUP_TYPE type,
                   const platform::Color3B& textColor);
    // Shows them under the title; the callback runs when the popup closes.
    void showPopup(const std::string& title, Callback closed);
    void hidePopup() override;
    const std::string& getTitle() const { return title; }
    const std::string& getText() const { return text; }
    const platform::Color3B& getTextColor() const { return textColor; }

    void initUI() override {}
    const char* getTypeName() const override { return "RewardPopup"; }

protected:
    RewardPopup() = default;

private:
    std::vector<Line> lines;
    std::string title;
    std::string text;
    platform::Color3B textColor;
    Callback closedCallback;
};
