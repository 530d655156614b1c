#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoEquip;
class InfoEquipGrade;
class InfoEquipReinforce;
class PriceButton;
class TextButton;

// The growth of one owned piece on three pages: reinforce (with holy water), rare upgrade and the
// re-roll of an added option. The HUD keeps one. It holds the piece it shows, so that a piece the
// player state lets go meanwhile (sold, decomposed, left out of a list read) stays readable; its
// table records are borrowed.
class EquipUpgradePopup : public PopupBase {
public:
    static constexpr const char* kName = "EquipUpgradePopup";

    enum PAGE : std::int32_t { PAGE_REINFORCE = 0, PAGE_RARE = 1, PAGE_OPTION = 2 };
    static constexpr int kOptionRows = 6;

    static EquipUpgradePopup* create();
    // The HUD's instance, or null outside the main scene.
    static EquipUpgradePopup* shared();

    void update(float dt) override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;

    // Opening the reinforce page clears the holy water choice; the other pages keep it.
    void showReinforcePopup(InfoEquip* piece);
    void showRarePopup(InfoEquip* piece);
    void showOptionPopup(InfoEquip* piece);
    // The option page on a re-roll the server keeps waiting for the player's decision.
    void showOptionPopup(InfoEquip* piece, int optionNumber, int kind, float value);
    void redrawUI();

    // While visible: an animation plays, or a re-roll waits for keep or drop.
    bool isUpgradeEffect() const;
    bool isEffectPlaying() const;

    void onClick_Close(platform::Ref* sender);
    void onClick_HolyWaterCheck(platform::Ref* sender);
    void onClick_Reinforce(platform::Ref* sender);
    void onClick_Rare(platform::Ref* sender);
    void onClick_OptionSelect(platform::Ref* sender);
    void onClick_OptionChangeInfo(platform::Ref* sender);
    void onClick_OptionChange(platform::Ref* sender);
    void onClick_OptionConfirm(platform::Ref* sender);
    void onClick_OptionCancel(platform::Ref* sender);
    void onClick_OptionRetry(platform::Ref* sender);
    void sendReinforce();

    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);

    InfoEquip* getEquip() const { return equip.get(); }
    PAGE getPage() const { return page; }
    bool isHolyWaterChecked() const;
    int getOptionSlot() const { return optionSlot; }
    int getOptionNumber() const { return optionNumber; }
    int getNewOptionKind() const { return newOptionKind; }
    float getNewOptionValue() const { return newOptionValue; }

    // Widgets, for the screens and checks that read them; null before the first show.
    platform::Scale9Sprite* getMainPanel() const { return mainPanel; }
    CellItem* getEquipCell() const { return equipCell; }
    CellItem* getMaterialCell() const { return materialCell; }
    platform::Layer* getEffectLayer() const { return effectLayer; }
    platform::SkeletonAnimation* getEffect() const { return effect; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getChanceLabel() const { return chanceLabel; }
    ZubNode::ZubLabel* getWarningLabel() const { return warningLabel; }
    ZubNode::ZubLabel* getRowName(int row) const { return rowNames[static_cast<std::size_t>(row)]; }
    ZubNode::ZubLabel* getRowValue(int row) const { return rowValues[static_cast<std::size_t>(row)]; }
    ZubNode::ZubLabel* getRowNext(int row) const { return rowNexts[static_cast<std::size_t>(row)]; }
    platform::Scale9Sprite* getHolyWaterPanel() const { return holyWaterPanel; }
    ZubNode::ZubLabel* getHolyWaterNote() const { return holyWaterNote; }
    ZubNode::ZubSpriteButton* getHolyWaterCheck() const { return holyWaterCheck; }
    platform::Sprite* getHolyWaterMark() const { return holyWaterMark; }
    PriceButton* getReinforceButton() const { return reinforceButton; }
    ZubNode::ZubLabel* getPriceLabel() const;
    TextButton* getRareButton() const { return rareButton; }
    TextButton* getOptionChangeButton() const { return optionChangeButton; }
    TextButton* getKeepButton() const { return keepButton; }
    TextButton* getCancelButton() const { return cancelButton; }
    TextButton* getRetryButton() const { return retryButton; }
    TextButton* getCloseButton() const { return closeButton; }
    ZubNode::ZubButtonItem* getOptionRow(int row) const { return optionRows[static_cast<std::size_t>(row)]; }
    ZubNode::ZubLabel* getOptionRowLabel(int row) const { return optionRowLabels[static_cast<std::size_t>(row)]; }
    ZubNode::ZubLabel* getSelectedOptionLabel() const { return selectedOptionLabel; }
    ZubNode::ZubLabel* getEffectText() const { return effectText; }
    platform::LayerColor* getDimLayer() const { return dimLayer; }
    platform::Scale9Sprite* getOptionInfoPanel() const { return optionInfoPanel; }
    ZubNode::ZubSpriteButton* getOptionInfoButton() const { return optionInfoButton; }

    const char* getTypeName() const override { return "EquipUpgradePopup"; }

protected:
    EquipUpgradePopup() = default;

private:
    struct PageCost {
        int item = 0;
        int count = 0;
    };

    void openPage(InfoEquip* piece, PAGE shown);
    // Page parts of the redraw; false when the piece reached the page's cap (the popup closed).
    bool drawReinforcePage(PageCost& cost);
    bool drawRarePage(PageCost& cost);
    void drawOptionPage(PageCost& cost);
    void drawOptionRows();
    void drawComparison(bool rare);
    void drawCells(const PageCost& cost);
    void openMiniEquip();

    void startEffect(int resultCode);
    void stopEffect();
    // Whether the popup still shows that piece on that page: a reply of a request sent for another
    // showing touches nothing of the popup.
    bool showsPiece(const InfoEquip* piece, PAGE shown) const;
    void recvReinforce(const char* reply, InfoEquip& piece);
    void recvOption(const char* reply);
    void recvOptionKeep(const char* reply);
    void recvOptionDrop(const char* reply);
    void sendOptionChange();
    void settleOption(bool keep, std::function<void(const char*)> then);
    void afterSettle();
    void showDeciding();
    // The trigger the result overlay runs once the player closed it.
    std::function<void()> reinforceTrigger() const;
    void optionEffectEvent(const std::string& name);

    void buildUpgradePage();
    void buildHolyWater();
    void buildOptionPage();
    void buildOptionInfo();
    void buildButtons();
    void placeButtons();

    PAGE page = PAGE_REINFORCE;
    platform::RefPtr<InfoEquip> equip;
    InfoEquipGrade* gradeRecord = nullptr;
    InfoEquipReinforce* reinforceRecord = nullptr;
    bool built = false;

    CellItem* equipCell = nullptr;
    CellItem* materialCell = nullptr;
    platform::Sprite* plusSign = nullptr;
    platform::Layer* effectLayer = nullptr;
    platform::SkeletonAnimation* effect = nullptr;
    ZubNode::ZubLabel* effectText = nullptr;
    platform::Scale9Sprite* mainPanel = nullptr;
    platform::Scale9Sprite* upgradePage = nullptr;
    ZubNode::ZubLabel* equipNameLabel = nullptr;
    ZubNode::ZubLabel* materialNameLabel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* chanceLabel = nullptr;
    std::array<ZubNode::ZubLabel*, 4> rowNames{};
    std::array<ZubNode::ZubLabel*, 4> rowValues{};
    std::array<platform::Sprite*, 4> rowArrows{};
    std::array<ZubNode::ZubLabel*, 4> rowNexts{};
    ZubNode::ZubLabel* warningLabel = nullptr;
    platform::Scale9Sprite* holyWaterPanel = nullptr;
    ZubNode::ZubLabel* holyWaterName = nullptr;
    ZubNode::ZubLabel* holyWaterNote = nullptr;
    ZubNode::ZubSpriteButton* holyWaterCheck = nullptr;
    platform::Sprite* holyWaterMark = nullptr;
    CellItem* holyWaterCell = nullptr;

    platform::Scale9Sprite* optionPage = nullptr;
    ZubNode::ZubLabel* optionNote = nullptr;
    std::array<ZubNode::ZubButtonItem*, kOptionRows> optionRows{};
    std::array<ZubNode::ZubLabel*, kOptionRows> optionRowLabels{};
    platform::Sprite* optionTextBack = nullptr;
    ZubNode::ZubLabel* selectedOptionLabel = nullptr;
    int optionSlot = 0;
    int optionNumber = 0;
    int oldOptionKind = 0;
    int newOptionKind = 0;
    float newOptionValue = 0.0f;

    PriceButton* reinforceButton = nullptr;
    TextButton* rareButton = nullptr;
    TextButton* optionChangeButton = nullptr;
    TextButton* keepButton = nullptr;
    TextButton* cancelButton = nullptr;
    TextButton* retryButton = nullptr;
    TextButton* closeButton = nullptr;
    ZubNode::ZubSpriteButton* optionInfoButton = nullptr;
    platform::LayerColor* dimLayer = nullptr;
    platform::Scale9Sprite* optionInfoPanel = nullptr;
};
