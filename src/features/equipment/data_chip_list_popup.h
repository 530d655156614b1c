#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class TextButton;

// The data chip kinds the player holds, to pick one: for a socket of a piece (the list mounts the
// pick or releases the mounted chip itself) or as a grade change material (the pick goes back to
// the caller). The HUD keeps one; the chip records are borrowed from the table.
class DataChipListPopup : public PopupBase {
public:
    static constexpr const char* kName = "DataChipListPopup";

    enum DATACHIP_SELECT_TYPE : std::int32_t { SELECT_SOCKET = 0, SELECT_MATERIAL = 1 };
    static constexpr int kCellsPerRow = 5;

    // Socket type: the mounted chip's index after a mount, 0 after a release. Material type: the
    // picked chip's index. Never called when a request fails or nothing was picked.
    using Chosen = std::function<void(int chipIdx)>;

    static DataChipListPopup* create();
    // The HUD's instance, or null outside the main scene.
    static DataChipListPopup* shared();

    void initUI() override;
    void hidePopup() override;
    void removePopup() override;

    // The socket (1 or 2) of a piece of that kind (main type), which holds `socketValue` now.
    void showPopup(int selectType, std::uint32_t uniqueId, int socket, int kind, int socketValue,
                   Chosen chosen);
    // The materials of the grade change of chip `upgradedChip`, held by piece `uniqueId` (0 in the
    // inventory), with the three material slots as they are (0 empty).
    void showPopup(int selectType, int upgradedChip, std::uint32_t uniqueId,
                   const std::array<int, 3>* materials, Chosen chosen);
    using PopupBase::showPopup;

    void drawInfo();
    void onClick_Item(CellItem* cell);
    void onClick_Btn(platform::Ref* sender);
    // The end of a successful pick: the caller's callback, then the list hides.
    void choose(int chipIdx);

    int getSelectType() const { return selectType; }
    std::uint32_t getUniqueId() const { return uniqueId; }
    int getSocket() const { return socket; }
    int getKind() const { return kind; }
    int getSocketValue() const { return socketValue; }
    int getUpgradedChip() const { return upgradedChip; }
    int getPicked() const { return picked; }

    // Widgets, for the checks that read them; null before the first show.
    platform::Scale9Sprite* getPanel() const { return panel; }
    platform::ScrollView* getListView() const { return listView; }
    const std::vector<CellItem*>& getCells() const { return cells; }
    // The shown cells in list order.
    std::vector<CellItem*> getShownCells() const;
    platform::Scale9Sprite* getBottomBar() const { return bottomBar; }
    platform::Scale9Sprite* getInfoBox() const { return infoBox; }
    ZubNode::ZubLabel* getNotice() const { return notice; }
    ZubNode::ZubLabel* getPickedText() const { return pickedText; }
    platform::Sprite* getPickedFrame() const { return pickedFrame; }
    TextButton* getReleaseButton() const { return releaseButton; }
    TextButton* getSelectButton() const { return selectButton; }
    TextButton* getConfirmButton() const { return confirmButton; }
    TextButton* getChangeButton() const { return changeButton; }
    float getRowHeight() const { return rowHeight; }

    const char* getTypeName() const override { return "DataChipListPopup"; }

protected:
    DataChipListPopup() = default;
    ~DataChipListPopup() override;

private:
    void refreshCells();
    void makeMissingCells();
    void sortCells();
    std::vector<CellItem*> drawMaterials();
    std::vector<CellItem*> drawSocket();
    void layOut(const std::vector<CellItem*>& shown);
    void placeButton(TextButton* button, float share);
    void sendMount();
    void sendRelease();
    void recvSocket(const char* reply, int chipIdx);

    int upgradedChip = 0;
    std::uint32_t uniqueId = 0;
    int socket = 0;
    int kind = 0;
    int socketValue = 0;
    int picked = 0;
    std::array<int, 3> usedMaterials{};
    int selectType = SELECT_SOCKET;
    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::Scale9Sprite* infoBox = nullptr;
    ZubNode::ZubLabel* notice = nullptr;
    platform::Sprite* pickedFrame = nullptr;
    platform::Sprite* pickedIcon = nullptr;
    platform::Sprite* pickedEffect = nullptr;
    ZubNode::ZubLabel* pickedText = nullptr;
    platform::ScrollView* listView = nullptr;
    std::vector<CellItem*> cells;
    platform::Scale9Sprite* bottomBar = nullptr;
    TextButton* releaseButton = nullptr;
    TextButton* selectButton = nullptr;
    TextButton* confirmButton = nullptr;
    TextButton* changeButton = nullptr;
    float rowHeight = 0.0f;
    Chosen chosen;
};
