#pragma once
#include <array>
#include <functional>

#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellTribeTower;
class CellTribeTowerMenu;
class FloorInfoPopup;
class InfoTribeTower;

// The tribe tower window: the list of the tribes' towers, each open on one weekday or on every
// day (menu 0), and the chosen tower's floors as a column over a drifting sky (menu 1), where a
// floor is chosen, its information shown and the floor entered through the tower's deck popup, or
// the angel's popup on an angel floor. Made anew for every visit; it shows only on its read's reply.
class DungeonTribeTowerPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "DungeonTribeTowerPopup";
    enum E_TRIBETOWER_MENU : int { kTribeMenu = 0, kFloorMenu = 1 };
    static constexpr int kClouds = 30;
    static constexpr int kSkyTiles = 5;
    static constexpr float kBottomHeight = 170.0f;
    // The floor column's layout: the first cell's centre, the cells' pitch and scale.
    static constexpr float kFirstFloorY = 316.75f;
    static constexpr float kFloorPitch = 183.5f;
    static constexpr float kFloorScale = 0.75f;
    static constexpr float kFloorCellHeight = 258.0f;
    static constexpr float kViewHeight = 960.0f;
    // Room above the top floor's centre, so the summit and the top floor both scroll into view.
    static constexpr float kColumnHeadroom = 300.0f;
    static constexpr float kSummitDrop = 100.0f;
    static constexpr int kEnterTag = 10;

    using ShowCallback = std::function<void()>;

    static DungeonTribeTowerPopup* create();
    ~DungeonTribeTowerPopup() override;

    void initUI() override;
    // Reads the tribe towers behind the loading cover, then shows the tribe list.
    void showPopup() override;
    // Also lets go of the views, which the release pool may free after the popup.
    void removePopup() override;
    void update(float dt) override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    // Runs once, on the next read's reply, after the tribe list is drawn.
    void setShowCallback(ShowCallback callback) { showCallback = std::move(callback); }

    void selectMenu(E_TRIBETOWER_MENU menu);
    void drawSelectMenu(bool toTop);
    void drawTowerMenu();
    void drawTowerMenu_Bottom();
    // Taps floor cell n (from 1), with `enter` also the Enter button, and scrolls to it; a floor
    // outside the column changes nothing.
    void selectFloor(int floor, bool enter);
    void showFloorPopup(InfoTribeTower* record);

    void onClickClose();
    void onClickInfoBtn();
    void onClickSelect();
    void onClickEnter();
    void onClickRank();
    void onChangeDeck(bool changed);

    // Today's index of the towers' enter days: 0 Monday .. 6 Sunday.
    static int todayIndex();
    static bool openToday(const InfoTribeTower& tower);

    E_TRIBETOWER_MENU getMenu() const;
    platform::Scale9Sprite* getPanel() const { return panel; }
    platform::Node* getSelectMenu() const { return selectMenuNode; }
    platform::Node* getTowerMenu() const { return towerMenuNode; }
    platform::Node* getSelectBottom() const { return selectBottom; }
    platform::Node* getTowerBottom() const { return towerBottom; }
    platform::ScrollView* getSelectView() const { return selectView; }
    platform::ScrollView* getFloorView() const { return floorView; }
    platform::Node* getSummit() const { return summit; }
    FloorInfoPopup* getFloorInfo() const { return floorInfo; }
    const platform::RefVector<CellTribeTower>& getFloorCells() const { return floorCells; }
    const platform::RefVector<CellTribeTowerMenu>& getTowerCells() const { return towerCells; }
    CellTribeTowerMenu* getChosenCell() const { return chosenCell; }
    platform::Sprite* getCloud(int i) const { return clouds.at(static_cast<std::size_t>(i)); }
    float getCloudSpeed(int i) const { return cloudSpeeds.at(static_cast<std::size_t>(i)); }

    const char* getTypeName() const override { return "DungeonTribeTowerPopup"; }

protected:
    DungeonTribeTowerPopup() = default;

private:
    // The towers as the opening read answered: shown on the tribe menu, then the show callback.
    void showRead();
    // The layout (dungeon_tribe_tower_popup_layout.cpp).
    void initSelectMenu();
    void initSelectMenu_Bottom();
    void initTowerMenu();
    void initTowerMenu_Bottom();
    void initClouds();
    void showMenuNodes(E_TRIBETOWER_MENU menu);
    void forgetViews();

    ShowCallback showCallback;
    platform::Scale9Sprite* panel = nullptr;
    platform::Node* selectMenuNode = nullptr;
    platform::Node* towerMenuNode = nullptr;
    platform::Node* selectBottom = nullptr;
    platform::Node* towerBottom = nullptr;
    platform::ScrollView* selectView = nullptr;
    platform::ScrollView* floorView = nullptr;
    platform::Node* summit = nullptr;
    FloorInfoPopup* floorInfo = nullptr;
    platform::RefVector<CellTribeTower> floorCells;
    platform::RefVector<CellTribeTowerMenu> towerCells;
    std::array<std::array<platform::Sprite*, 2>, kSkyTiles> skies{};
    std::array<platform::Sprite*, kClouds> clouds{};
    std::array<float, kClouds> cloudSpeeds{};
    CellTribeTowerMenu* chosenCell = nullptr;
};
