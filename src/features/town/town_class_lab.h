#pragma once
#include <vector>

#include "net/messages/packet_manager_town_trades.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellUnit;
class InfoJobSkill;
class PriceButton;
class TownJobSkillList;

// The town's class lab: the job skills of the five hero classes in two lists, the first raised
// with gold and hero pieces of the class, the second with the class's stars (its heroes'
// evolution levels less what its second list has used), which a reset for gems gives back.
class TownClassLab : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "TownClassLab";
    static constexpr int kResetGems = 200;

    static TownClassLab* create();
    ~TownClassLab() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void onClick_Lab_Tab(ZubNode::ZubButtonItem* sender);
    void drawTab();
    void drawLabTab();
    void drawList(bool toTop);
    void drawBottom();
    TownJobSkillList* getSelectedItem() const;
    InfoJobSkill* getSelectedInfo() const;
    void onClickRow(int index);
    void onClickPieceSlot();
    void onClickOkayBtn();
    void onClickReset();
    void sendUpdateJobSkill();
    void sendUpdateJobSkill2();
    void sendResetJobSkill2();
    void recvUpdateJobSkill(const PacketManager::TownTrades::JobSkillReply* reply);
    void recvUpdateJobSkill2(const PacketManager::TownTrades::JobSkill2Reply* reply);
    void recvResetJobSkill2(const PacketManager::TownTrades::ResetReply* reply);
    // The stars of a class: its heroes' evolution levels less what its second list has used.
    static int classStars(int classType);
    static int spentStars(int classType);

    // What the tests read.
    int getSelectedClassTab() const { return selectedClassTab; }
    int getSelectedListTab() const { return selectedListTab; }
    int getFocusedRowIndex() const { return focusedRowIndex; }
    const std::vector<TownJobSkillList*>& getRows() const { return rows; }
    const platform::RefVector<CellUnit>& getChosenPieceCells() const { return chosenPieceCells; }
    ZubNode::ZubSpriteButton* getClassTab(int i) const { return classTabs[i]; }
    ZubNode::ZubSpriteButton* getListTab(int i) const { return listTabs[i]; }
    ZubNode::ZubSpriteButton* getPieceSlot() const { return pieceSlot; }
    PriceButton* getLevelUpButton() const { return levelUpButton; }
    ZubNode::ZubLabel* getPieceCountLabel() const { return pieceCountLabel; }
    ZubNode::ZubSpriteButton* getResetButton() const { return resetButton; }
    ZubNode::ZubLabel* getStarAmountLabel() const { return starAmountLabel; }
    platform::ScrollView* getScrollView() const { return scrollView; }

    const char* getTypeName() const override { return "TownClassLab"; }

protected:
    TownClassLab() = default;

private:
    // This very lab, held for an answer that asks whether the HUD still lists it (`stillShown`).
    platform::RefPtr<TownClassLab> held();
    std::vector<InfoJobSkill*> shownRecords() const;
    int listKind() const { return selectedListTab; }

    int selectedClassTab = 0;
    int selectedListTab = 0;
    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* paper = nullptr;
    platform::Sprite* bottomPaper = nullptr;
    platform::ScrollView* scrollView = nullptr;
    ZubNode::ZubSpriteButton* classTabs[5] = {};
    ZubNode::ZubSpriteButton* listTabs[2] = {};
    ZubNode::ZubLabel* listTabLabels[2] = {};
    ZubNode::ZubSpriteButton* pieceSlot = nullptr;
    platform::Node* plus = nullptr;
    platform::Node* needCardInfo = nullptr;
    PriceButton* levelUpButton = nullptr;
    ZubNode::ZubLabel* pieceCountLabel = nullptr;
    ZubNode::ZubSpriteButton* resetButton = nullptr;
    ZubNode::ZubLabel* starCaptionLabel = nullptr;
    ZubNode::ZubLabel* starAmountLabel = nullptr;
    platform::Sprite* starIcon = nullptr;
    std::vector<TownJobSkillList*> rows;
    int focusedRowIndex = 0;
    platform::RefVector<CellUnit> chosenPieceCells;
};
