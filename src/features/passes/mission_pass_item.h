#pragma once
#include <string>
#include <utility>

#include "features/passes/pass_row_parts.h"
#include "platform/core/geometry.h"
#include "platform/scene/node.h"

// The row parts name the pictures, labels and cells the row holds.

// One mission row of the season pass popup: its level badge, its free and pass rewards, which the
// row claims itself, and on the mission passes (kinds other than 1) the mission's text, progress
// and a go-to button. Every draw reads the mission and the pass state anew.
class MissionPassItem : public platform::Node {
public:
    static constexpr float kWidth = 700.0f;
    static constexpr float kHeight = 150.0f;
    // The main-quest mission and the mission counted in seconds.
    static constexpr int kMainQuestMission = 1006;
    static constexpr int kMinutesMission = 1022;

    static MissionPassItem* create(int passKind);
    bool init() override;

    void setIdx(int order);
    int getIdx() const { return order; }
    int getPassKind() const { return passKind; }
    InfoPass* getMission() const;

    void drawInfo();
    void redraw();
    void redrawReward();
    bool isCanGoLocation() const;
    // Toasts the lock's message and gives true while the mission kind's content is closed.
    bool isContentLock() const;
    void goLocation();
    // The mission's text, formatted as the row shows it.
    static std::string missionText(const InfoPass& mission);
    // Progress and target as shown: a main-quest mission reads 0 or 1 of 1.
    static std::pair<int, int> progressOf(const InfoPass& mission, bool future);
    static bool isComplete(const InfoPass& mission, bool future);

    void onClick_FreeReward(CellItem* cell);
    void onClick_PassReward(CellItem* cell);

    ZubNode::ZubLabel* getBadgeLabel() const { return badgeLabel; }
    platform::Scale9Sprite* getBadge() const { return badge; }
    ZubNode::ZubLabel* getTitleLabel() const { return missionBox.title; }
    ZubNode::ZubLabel* getCountLabel() const { return missionBox.count; }
    ZubNode::ZubSprite* getGauge() const { return missionBox.gauge; }
    ZubNode::ZubSpriteButton* getGoButton() const { return missionBox.goButton; }
    CellItem* getFreeCell() const { return parts.freeCell; }
    CellItem* getPassCell() const { return parts.passCell; }
    platform::Scale9Sprite* getPassPanel() const { return passPanel; }
    platform::Sprite* getLock() const { return parts.lock; }
    platform::Sprite* getFreeClaimed() const { return parts.freeClaimed; }
    platform::Sprite* getPassClaimed() const { return parts.passClaimed; }
    platform::Scale9Sprite* getHighlight() const { return parts.frame; }
    platform::LayerColor* getFreeDim() const { return parts.freeCover; }

    const char* getTypeName() const override { return "MissionPassItem"; }

protected:
    MissionPassItem() = default;

private:
    bool isFuture() const;
    void buildMissionBox();
    void claim(bool passTrack);
    // Runs the destination of the mission's kind; false when the pass popup is to stay.
    bool goTo(int kind);

    int passKind = 0;
    int order = 0;
    platform::Scale9Sprite* freePanel = nullptr;
    platform::Scale9Sprite* passPanel = nullptr;
    platform::Scale9Sprite* badge = nullptr;
    // The badge picture's own size, which the layout stretches.
    platform::Size badgeImage;
    ZubNode::ZubLabel* badgeLabel = nullptr;
    PassRowParts parts;
    PassMissionBox missionBox;
};
