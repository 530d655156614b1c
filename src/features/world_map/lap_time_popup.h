#pragma once
#include <array>

#include "platform/core/geometry.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoWorldMap;
class TextButton;

// One field's lap-time record: its best lap, the gold an hour of hunting there yields, its three
// reward levels with a claim button each, and the start of a lap-time run. Made for each opening
// on a field position; (0, 0) takes the world map's selected field, else the player's own.
class LapTimePopup : public PopupBase {
public:
    static constexpr const char* kName = "LapTimePopup";
    static constexpr int kLevels = 3;

    static LapTimePopup* create(const platform::Vec2& position);
    void initUI() override;
    // The base's show; a popup with nothing to show closes again at once.
    void showPopup() override;

    // The claim of level 1 to 3, and its reply.
    void onClick_Claim(int level);
    void recvClaim(int level, const char* reply);
    void onClick_Start();
    // A claim's reply on the field's record; `button` is the level's button of a popup that shows
    // the field, or null.
    static void applyClaim(InfoWorldMap* claimed, int level, const char* reply, TextButton* button);

    InfoWorldMap* getField() const { return field; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getBestLabel() const { return bestLabel; }
    ZubNode::ZubLabel* getGoldLabel() const { return goldLabel; }
    ZubNode::ZubLabel* getLimitLabel(int level) const { return limitLabels[static_cast<std::size_t>(level - 1)]; }
    TextButton* getClaimButton(int level) const { return claimButtons[static_cast<std::size_t>(level - 1)]; }
    TextButton* getStartButton() const { return startButton; }
    const char* getTypeName() const override { return kName; }

protected:
    LapTimePopup() = default;

private:
    InfoWorldMap* chooseField() const;
    void buildLevel(int level, float top, float panelWidth);

    platform::Vec2 position;
    // Borrowed from the world-map table.
    InfoWorldMap* field = nullptr;
    // Set by a build that found nothing to show: closing inside the base's show would leave the
    // popup listed but detached.
    bool closeAfterShow = false;
    platform::Node* panel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* bestLabel = nullptr;
    ZubNode::ZubLabel* goldLabel = nullptr;
    std::array<ZubNode::ZubLabel*, kLevels> limitLabels{};
    std::array<TextButton*, kLevels> claimButtons{};
    TextButton* startButton = nullptr;
};
