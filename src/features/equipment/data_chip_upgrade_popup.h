#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoEquipDataChip;
class TextButton;

// The option change (the chip exchanged for a kind the server names, the kinds of its grade and
// main type listed with their chances) or the grade change (the chip and three material chips
// for the next grade) of one data chip. The HUD keeps one; the chip is borrowed from the table.
class DataChipUpgradePopup : public PopupBase {
public:
    static constexpr const char* kName = "DataChipUpgradePopup";

    enum DATACHIP_TYPE : std::int32_t { TYPE_GRADE = 0, TYPE_OPTION = 1 };
    static constexpr int kMaterialSlots = 3;
    using Changed = std::function<void(int chipIdx)>;

    static DataChipUpgradePopup* create();
    // The HUD's instance, or null outside the main scene.
    static DataChipUpgradePopup* shared();

    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    // A touch while an effect plays runs it to its end.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    // A mounted chip names its piece and socket (1 or 2), an inventory chip 0 and 0. `changed`
    // gets the new chip after a successful change.
    virtual void showPopup(DATACHIP_TYPE mode, InfoEquipDataChip* chip, std::uint32_t uniqueId, int socket,
                           Changed changed);
    using PopupBase::showPopup;
    void redrawUI();
    void onClick_Btn(platform::Ref* sender);
    // While visible, an effect plays.
    bool isUpgradeEffect() const;

    // --- The changes (data_chip_upgrade_changes.cpp) ---
    void optionChange();
    void gradeChange();
    void gradeAutoMaterial();
    // The rare scrolls a grade change of the chip costs; 0 above grade 3.
    int gradeUseItemCnt() const;
    void resultInfoLayer();
    void closeResult();
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);
    // Hands a change to the caller's callback, when set.
    void chipChanged(int chipIdx);
    // The material callback: the slot of that button name takes the chip.
    void setMaterial(const std::string& button, int chipIdx);

    DATACHIP_TYPE getMode() const { return mode; }
    InfoEquipDataChip* getChip() const { return chip; }
    std::uint32_t getUniqueId() const { return uniqueId; }
    int getSocket() const { return socket; }
    const std::array<int, kMaterialSlots>& getMaterials() const { return materials; }
    bool isChanged() const { return changed; }
    bool isSuccess() const { return success; }

    // Widgets, for the checks that read them; null before the first show.
    CellItem* getChipCell() const { return chipCell; }
    CellItem* getCostCell() const { return costCell; }
    ZubNode::ZubLabel* getChipName() const { return chipName; }
    platform::Layer* getEffectLayer() const { return effectLayer; }
    platform::SkeletonAnimation* getEffect() const { return effect; }
    platform::Scale9Sprite* getMainPanel() const { return mainPanel; }
    platform::Scale9Sprite* getOptionPage() const { return optionPage; }
    platform::Scale9Sprite* getGradePage() const { return gradePage; }
    ZubNode::ZubLabel* getCurrentOption() const { return currentOption; }
    ZubNode::ZubLabel* getOptionNote() const { return optionNote; }
    platform::Scale9Sprite* getOptionInfoPanel() const { return optionInfoPanel; }
    platform::LayerColor* getDimLayer() const { return dimLayer; }
    platform::ScrollView* getOptionList() const { return optionList; }
    ZubNode::ZubLabel* getNextHeading() const { return nextHeading; }
    platform::Sprite* getNextFrame() const { return nextFrame; }
    ZubNode::ZubLabel* getNextName() const { return nextName; }
    ZubNode::ZubLabel* getNextOption() const { return nextOption; }
    platform::Sprite* getUpArrow() const { return upArrow; }
    platform::LayerColor* getResultLayer() const { return resultLayer; }
    ZubNode::ZubSpriteButton* getMaterialButton(int slot) const {
        return materialButtons[static_cast<std::size_t>(slot)];
    }
    ZubNode::ZubLabel* getMaterialLabel(int slot) const {
        return materialLabels[static_cast<std::size_t>(slot)];
    }
    TextButton* getAutoButton() const { return autoButton; }
    TextButton* getCloseButton() const { return closeButton; }
    TextButton* getOptionButton() const { return optionButton; }
    TextButton* getGradeButton() const { return gradeButton; }
    ZubNode::ZubLabel* getRateLabel() const { return rateLabel; }
    ZubNode::ZubSpriteButton* getResultClose() const { return resultClose; }

    const char* getTypeName() const override { return "DataChipUpgradePopup"; }

protected:
    DataChipUpgradePopup() = default;

private:
    void buildOptionPage();
    void buildOptionInfo();
    void buildGradePage();
    void buildButtons();
    void buildResultLayer();
    void drawOptionMode();
    void drawGradeMode();
    void drawOptionList();
    void drawSlot(int slot);
    void playEffect(const char* animation, bool loop);
    void runEffectToItsEnd();
    void recvOptionChange(const char* reply);
    void recvGradeChange(const char* reply, const std::vector<int>& used);
    void payMaterials(const std::vector<int>& used);
    void payPrice(int item, int count);

    CellItem* chipCell = nullptr;
    ZubNode::ZubLabel* chipName = nullptr;
    platform::Sprite* plusSign = nullptr;
    CellItem* costCell = nullptr;
    ZubNode::ZubLabel* costName = nullptr;
    platform::Layer* effectLayer = nullptr;
    platform::SkeletonAnimation* effect = nullptr;
    platform::Scale9Sprite* mainPanel = nullptr;
    platform::Scale9Sprite* optionPage = nullptr;
    ZubNode::ZubLabel* currentOption = nullptr;
    ZubNode::ZubLabel* optionNote = nullptr;
    TextButton* optionInfoButton = nullptr;
    platform::Scale9Sprite* optionInfoPanel = nullptr;
    platform::LayerColor* dimLayer = nullptr;
    platform::ScrollView* optionList = nullptr;
    platform::Scale9Sprite* gradePage = nullptr;
    ZubNode::ZubLabel* nextHeading = nullptr;
    platform::Sprite* nextFrame = nullptr;
    ZubNode::ZubLabel* nextName = nullptr;
    ZubNode::ZubLabel* nextOption = nullptr;
    platform::Sprite* upArrow = nullptr;
    platform::LayerColor* resultLayer = nullptr;
    ZubNode::ZubSpriteButton* resultClose = nullptr;
    std::string beforeText;
    std::array<ZubNode::ZubSpriteButton*, kMaterialSlots> materialButtons{};
    std::array<ZubNode::ZubLabel*, kMaterialSlots> materialLabels{};
    TextButton* autoButton = nullptr;
    TextButton* closeButton = nullptr;
    TextButton* optionButton = nullptr;
    TextButton* gradeButton = nullptr;
    ZubNode::ZubLabel* rateLabel = nullptr;
    DATACHIP_TYPE mode = TYPE_GRADE;
    InfoEquipDataChip* chip = nullptr;
    std::array<int, kMaterialSlots> materials{};
    bool changed = false;
    bool success = false;
    std::uint32_t uniqueId = 0;
    int socket = 0;
    Changed resultCallback;
};
