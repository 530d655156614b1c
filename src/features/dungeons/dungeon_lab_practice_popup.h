#pragma once
#include <array>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class TextButton;

// The lab's practice runs: each boss with the stages and the time of the latest practice against
// it, kept on the device, and a start button that leads to the lab's deck popup without an entry
// request. Closing puts the boss chosen before back.
class DungeonLabPracticePopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonLabPracticePopup";
    static constexpr int kRows = 5;

    static DungeonLabPracticePopup* create();

    void initUI() override;
    void showPopup() override;
    // Rebuilds a field team changed in the deck popup, unless a lab run is being joined.
    void hidePopup() override;
    void removePopup() override;
    void onChangeDeck(bool changed);

    int getSavedBoss() const { return savedBoss; }
    bool getTeamChanged() const { return teamChanged; }
    platform::Scale9Sprite* getRow(int i) const { return rows.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubLabel* getStageLabel(int i) const { return stageLabels.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubLabel* getTimeLabel(int i) const { return timeLabels.at(static_cast<std::size_t>(i)); }
    TextButton* getStartButton(int i) const { return startButtons.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubSpriteButton* getBossIcon(int i) const { return bossIcons.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return kName; }

protected:
    DungeonLabPracticePopup() = default;

private:
    void buildRow(int i, float top);
    void onClickBoss(int boss);
    void onClickStart(int boss);
    void onClickClose();

    int savedBoss = -1;
    bool teamChanged = false;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    std::array<platform::Scale9Sprite*, kRows> rows{};
    std::array<ZubNode::ZubSpriteButton*, kRows> bossIcons{};
    std::array<ZubNode::ZubLabel*, kRows> stageLabels{};
    std::array<ZubNode::ZubLabel*, kRows> timeLabels{};
    std::array<TextButton*, kRows> startButtons{};
};
