#pragma once
#include <array>
#include <vector>

#include "platform/core/geometry.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CellWorldMapLabTimeInfo;
class InfoWorldMap;
class TextButton;

// The lap-time board: the battle fields of one zone (with arrows to the neighbouring zones) or
// every field that offers lap-time rewards, ordered claimable first; the focused field's best lap,
// level limits and rewards; the claim of what its best lap earned and the start of a run there.
class WorldMapLabTimePopup : public PopupBase {
public:
    static constexpr const char* kName = "WorldMapLabTimePopup";
    static constexpr int kRowTag = 255;
    static constexpr float kRowStep = 145.0f;
    static constexpr int kRewardCells = 6;

    // Autoreleased and named after its kind; null when it cannot be initialised. Zone 0 with the
    // best-record list.
    static WorldMapLabTimePopup* create(bool bestRecords, int tileNum);
    ~WorldMapLabTimePopup() override;

    void initUI() override;
    void showPopup() override;

    void drawInfo();
    void reDrawInfo();
    void drawLabTimeInfo(const platform::Vec2& field);
    void nextTile(bool forward);
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    bool getBestRecords() const { return bestRecords; }
    int getTileNum() const { return tileNum; }
    const platform::Vec2& getFocused() const { return focused; }
    const std::vector<CellWorldMapLabTimeInfo*>& getRows() const { return rows; }
    platform::ScrollView* getListView() const { return listView; }
    platform::Label* getZoneTitle() const { return zoneTitle; }
    platform::Label* getBestLabel() const { return bestLabel; }
    platform::Label* getLimitLabel(int level) const { return limitLabels[static_cast<std::size_t>(level - 1)]; }
    CellItem* getRewardCell(int i) const { return rewardCells[static_cast<std::size_t>(i)]; }
    // Whether reward cell i shows its red dot.
    bool rewardCellAlarm(int i) const { return rewardAlarms[static_cast<std::size_t>(i)]; }
    ZubNode::ZubSpriteButton* getLeftButton() const { return leftButton; }
    ZubNode::ZubSpriteButton* getRightButton() const { return rightButton; }
    TextButton* getRewardButton() const { return rewardButton; }
    TextButton* getRecordButton() const { return recordButton; }
    const char* getTypeName() const override { return kName; }

protected:
    WorldMapLabTimePopup() = default;

private:
    void clearRows();
    // `asking` is the board that sent the claim while the HUD still lists it, else null.
    static void claimReplied(WorldMapLabTimePopup* asking);

    bool bestRecords = false;
    int tileNum = 0;
    platform::Vec2 focused;
    std::vector<CellWorldMapLabTimeInfo*> rows;
    platform::ScrollView* listView = nullptr;
    platform::Label* zoneTitle = nullptr;
    platform::Label* bestLabel = nullptr;
    std::array<platform::Label*, 3> limitLabels{};
    std::array<CellItem*, kRewardCells> rewardCells{};
    std::array<bool, kRewardCells> rewardAlarms{};
    ZubNode::ZubSpriteButton* leftButton = nullptr;
    ZubNode::ZubSpriteButton* rightButton = nullptr;
    TextButton* rewardButton = nullptr;
    TextButton* recordButton = nullptr;
};
