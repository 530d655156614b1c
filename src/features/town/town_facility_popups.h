#pragma once
#include "scene/popup_base.h"

// The town facilities the quick buttons open directly. So far each keeps what it was opened
// with; their screens are drawn by their own issues.

// The exchange of a town's NPC, opened on one of its tabs.
class TownPieceTradePopup : public PopupBase {
public:
    static constexpr const char* kName = "TownPieceTradePopup";
    static TownPieceTradePopup* create();
    void initUI() override {}
    using PopupBase::showPopup;
    void showPopup(int townIdx, int npcNum, int tab);
    int getTownIdx() const { return townIdx; }
    int getNpcNum() const { return npcNum; }
    int getTab() const { return tab; }
    const char* getTypeName() const override { return "TownPieceTradePopup"; }

protected:
    TownPieceTradePopup() = default;

private:
    int townIdx = 0;
    int npcNum = 0;
    int tab = 0;
};

// The job lab, where the heroes' classes are changed.
class TownClassLab : public PopupBase {
public:
    static constexpr const char* kName = "TownClassLab";
    static TownClassLab* create();
    void initUI() override {}
    const char* getTypeName() const override { return "TownClassLab"; }

protected:
    TownClassLab() = default;
};
