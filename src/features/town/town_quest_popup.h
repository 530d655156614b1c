#pragma once
#include "scene/popup_base.h"

// A quest giver's board: the five quests it offers now. So far it only counts its redraws.
class TownQuestPopup : public PopupBase {
public:
    static TownQuestPopup* create();
    using PopupBase::showPopup;
    // Shows the board of the town's NPC of that number.
    void showPopup(int townIdx, int npcNum);

    // The quest giver the board shows.
    void setNpc(int townIdx, int npcNum) {
        town = townIdx;
        npc = npcNum;
    }
    // keepScroll: the list stays where the player scrolled it.
    void drawListInfo(bool /*keepScroll*/) { ++listDraws; }
    // Redraws only while the board shows that quest giver.
    void isRedrawQuestList(int townIdx, int npcNum) {
        if (townIdx == town && npcNum == npc) drawListInfo(true);
    }
    int getListDraws() const { return listDraws; }
    int getTownIdx() const { return town; }
    int getNpcNum() const { return npc; }

    void initUI() override {}
    const char* getTypeName() const override { return "TownQuestPopup"; }

protected:
    TownQuestPopup() = default;

private:
    int town = 0;
    int npc = 0;
    int listDraws = 0;
};
