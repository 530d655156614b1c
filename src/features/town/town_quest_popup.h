#pragma once
#include <array>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellQuest;
class GameButton;
class InfoNpcQuest;

// A quest giver's board: the five town quests it offers now, which the player takes one by one,
// and the three ways to reroll the offer (free once its timer ran out, for gems meanwhile, or
// after a rewarded video). Arrows step to the quest giver of the previous or next discovered
// town; the region button picks any town from the town list. The HUD builds one and keeps it.
class TownQuestPopup : public PopupBase {
public:
    static constexpr int kCells = 5;
    // The reroll kinds of the message.
    static constexpr int kChangeFree = 0;
    static constexpr int kChangeGems = 1;
    static constexpr int kChangeVideo = 2;

    static TownQuestPopup* create();
    using PopupBase::showPopup;
    // Opens for the town's quest giver of that number; a giver the tables lack opens nothing.
    void showPopup(int townIdx, int npcNum);
    void hidePopup() override;
    void removePopup() override;
    void initUI() override;
    void update(float dt) override;

    // The quest giver the board shows, without reading it.
    void setNpc(int townIdx, int npcNum) {
        town = townIdx;
        npc = npcNum;
    }
    void sendReadNpcQuestList();
    void recvReadNpcQuestList();
    // Title, portrait, price, timers and the list.
    void drawInfo();
    // keepScroll false: the list goes back to its top.
    void drawListInfo(bool resetScroll);
    void drawListPos(bool resetScroll);
    void drawTime();
    void onClick_Change(ZubNode::ZubButtonItem* sender);
    void sendChangeNpcQuestList(int kind);
    void recvChangeNpcQuestList();
    // Redraws only while the board shows that quest giver.
    void isRedrawQuestList(int townIdx, int npcNum);
    void isReloadQuestList(int townIdx, int npcNum);
    void setQuestListVisible(bool visible);
    // Steps the board's town to the previous or next discovered town, as the arrows do, without
    // reading it; a full pass without one keeps the town.
    int getTownIdx(bool forward);
    // The arrows: step and read. Nothing is sent when no other town qualifies.
    void onClick_Arrow(bool forward);
    void onClick_Region();
    void onClick_Close();

    int getTownIdx() const { return town; }
    int getNpcNum() const { return npc; }
    // The gem price of the next paid reroll.
    int getChangePrice() const;
    int getListDraws() const { return listDraws; }
    InfoNpcQuest* getQuestRecord() const { return questRecord; }
    CellQuest* getCell(int slot) const;
    platform::ScrollView* getListView() const { return listView; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getEmptyLabel() const { return emptyLabel; }
    platform::Sprite* getPortrait() const { return portrait; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    GameButton* getChangeButton() const { return changeButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    GameButton* getVideoButton() const { return videoButton; }
    bool isUpdating() const { return updating; }

    const char* getTypeName() const override { return "TownQuestPopup"; }

protected:
    TownQuestPopup() = default;

private:
    void confirmChange(int kind);
    void setPortrait();

    int town = 0;
    int npc = 0;
    int listDraws = 0;
    InfoNpcQuest* questRecord = nullptr;
    float updateSeconds = 0.0f;
    bool updating = false;
    std::array<CellQuest*, kCells> cells{};
    platform::Sprite* background = nullptr;
    platform::Sprite* portrait = nullptr;
    platform::Scale9Sprite* textBubble = nullptr;
    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* emptyLabel = nullptr;
    platform::ScrollView* listView = nullptr;
    ZubNode::ZubLabel* captionLabel = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    GameButton* changeButton = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    GameButton* videoButton = nullptr;
};

// The HUD's board while it is open, else null: replies that come after it closed draw nothing.
TownQuestPopup* shownTownQuestBoard();
