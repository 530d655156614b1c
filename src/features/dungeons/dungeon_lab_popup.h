#pragma once
#include <array>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CellMonster;
class TextButton;

// The contaminated lab's entry window: whether the lab is open and for how long, the five bosses
// to choose from, the lab's monsters, the free entries' rewards, and the ways on to the entry
// deck, the practice runs, the rankings and the help pages. A new one is made for every visit and
// shows once the lab's state has been read.
class DungeonLabPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonLabPopup";
    static constexpr int kClosedState = 50;
    static constexpr int kOpenState = 127;
    static constexpr int kMonsterCells = 5;
    static constexpr int kRewardCells = 2;

    static DungeonLabPopup* create();

    void initUI() override;
    // Reads the lab's state; the popup shows with the reply.
    void showPopup() override;
    void update(float dt) override;
    void drawTime();
    // Leaves the lab, or rebuilds a changed field team, as well as hiding.
    void hidePopup() override;
    // `leave` false only hides: an entry closes the popup so.
    void hidePopup(bool leave);
    void removePopup() override;
    void onChangeDeck(bool changed);

    int getLabState() const { return labState; }
    bool getTeamChanged() const { return teamChanged; }
    float getTickTime() const { return tickTime; }
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Scale9Sprite* getTimeBox() const { return timeBox; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getNoticeLabel() const { return noticeLabel; }
    ZubNode::ZubSpriteButton* getBossButton(int i) const { return bossButtons.at(static_cast<std::size_t>(i)); }
    TextButton* getEntryButton() const { return entryButton; }
    TextButton* getPracticeButton() const { return practiceButton; }
    ZubNode::ZubSpriteButton* getRankButton() const { return rankButton; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    CellItem* getRewardCell(int j) const { return rewardCells.at(static_cast<std::size_t>(j)); }
    // The cover over a reward cell once the free entries are used up; null while they are not.
    ZubNode::ZubLabel* getRewardCover(int j) const { return rewardCovers.at(static_cast<std::size_t>(j)); }

    const char* getTypeName() const override { return kName; }

protected:
    DungeonLabPopup() = default;

private:
    void onRead(const char* reply);
    void addMonsterCells();
    void buildRewards(float dividerY);
    void onClickBoss(int i);
    void onClickEntry();
    void onClickPractice();
    void onClickRank();
    void onClickInfo();
    void onClickMonster(CellMonster* cell);

    float tickTime = 0.0f;
    bool teamChanged = false;
    int labState = 0;

    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* art = nullptr;
    platform::Scale9Sprite* timeBox = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    ZubNode::ZubLabel* noticeLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    ZubNode::ZubSpriteButton* rankButton = nullptr;
    std::array<ZubNode::ZubSpriteButton*, 5> bossButtons{};
    TextButton* entryButton = nullptr;
    TextButton* practiceButton = nullptr;
    ZubNode::ZubLabel* rewardHeader = nullptr;
    std::array<CellItem*, kRewardCells> rewardCells{};
    std::array<ZubNode::ZubLabel*, kRewardCells> rewardCovers{};
};
