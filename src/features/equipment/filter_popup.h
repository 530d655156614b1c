#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "features/equipment/filter_data.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class FilterView;
class InfoEquip;
class InfoItem;
class InfoMonster;
class InfoUnit;
class TextButton;

// The list filter: sections of check cells whose checked rows narrow one list (owned equipment,
// data chips, heroes, supporters, creatures). The HUD keeps one per filtered list, hidden, so the
// checks stay set until cleared. Within a section the checked rows are alternatives; every
// section with a checked row must hold.
class FilterPopup : public PopupBase {
public:
    static constexpr const char* kName = "FilterPopup";
    // The HUD's slots of the popups the screens share.
    static constexpr const char* kInventorySlot = "inventoryFilterPopup";
    static constexpr const char* kStorageSlot = "storageFilterPopup";
    static constexpr const char* kStorageListSlot = "storageListFilterPopup";
    static constexpr const char* kDeckUnitSlot = "deckUnitFilterPopup";
    static constexpr const char* kDeckSupporterSlot = "deckSupporterFilterPopup";
    static constexpr const char* kDeckCreatureSlot = "deckCreatureFilterPopup";
    static constexpr const char* kSpareSlot = "spareFilterPopup";
    static constexpr const char* kInventoryListSlot = "inventoryListFilterPopup";
    static constexpr const char* kTranscendenceSlot = "transcendenceFilterPopup";
    // Info line tags.
    static constexpr int kInfoSteady = 20;
    static constexpr int kInfoBlinking = 10;

    static FilterPopup* create(E_FILFTER kind);
    // The HUD's popup of that slot, or null outside the main scene.
    static FilterPopup* shared(const char* slot);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    virtual bool getStorageFilter() const { return storageFilter; }
    // Before the first show: the sections copy it when they are built.
    virtual void setStorageFilter(bool flag) { storageFilter = flag; }

    // True while no row of the kind's sections is checked, or before they are built.
    bool isClearFilter() const;
    void clearFilter();
    void refreshAll();
    void checkInfoBlink();
    void onFilterChanged(platform::Ref* sender);
    // The section of a grade, class, main-type or core slot; none for any other type or an empty slot.
    FilterView* getFilterView(E_FILTER_TYPE type) const;
    platform::Sprite* createTitleBar(const std::string& title, std::function<void(bool)> onAll);
    static bool checkCondition(E_FILTER_CONDITION condition, int value, int x);
    static bool checkFilterCondition(const FilterData& row);

    // --- Equipment and data chip kinds (filter_popup_equipment.cpp) ---
    void initEquipmentFilter();
    void initDataChipFilter();
    // The owned pieces matching the row, in the player state's order, stored or not. Needs no
    // popup; an invalid row raises the alert once per piece it is tried on and matches nothing.
    static platform::RefVector<InfoEquip> getFilteredInfo(const FilterData& row);
    // Row by row; a piece matching two rows is listed twice.
    static platform::RefVector<InfoEquip> getFilteredInfo(const std::vector<FilterData>& rows);
    // Each piece passing the checked rows once, in no particular order.
    platform::RefVector<InfoEquip> getAllFilteredInfo() const;
    void saveAllEquipFilterdInfo();
    void recoveryAllEquipFilterdInfo();
    void selectOnlyFilterEquipmentParts();
    void selectOnlyFilterRelicParts();
    // Data chip items of the item table, held or not.
    static platform::RefVector<InfoItem> getFilteredDataChipInfo(const FilterData& row);
    static platform::RefVector<InfoItem> getFilteredDataChipInfo(const std::vector<FilterData>& rows);
    platform::RefVector<InfoItem> getAllFilteredDataChipInfo() const;

    // --- The team editor's kinds (filter_popup_units.cpp) ---
    void initUnitFilter();
    // The hero sections with one evolution band fewer.
    void initSupporterFilter();
    void initZuvuvorFilter();
    // The owned heroes (supporters are heroes) or creatures matching the row, in the player
    // state's order. Need no popup; an invalid row raises one alert and matches nothing.
    static platform::RefVector<InfoUnit> getFilteredUnitInfo(const FilterData& row);
    static platform::RefVector<InfoUnit> getFilteredUnitInfo(const std::vector<FilterData>& rows);
    static platform::RefVector<InfoUnit> getFilteredSupporterInfo(const FilterData& row);
    static platform::RefVector<InfoUnit> getFilteredSupporterInfo(const std::vector<FilterData>& rows);
    static platform::RefVector<InfoMonster> getFilteredMonInfo(const FilterData& row);
    static platform::RefVector<InfoMonster> getFilteredMonInfo(const std::vector<FilterData>& rows);
    // Each record passing the checked rows once, in no particular order; empty while nothing is
    // checked. The records stay the player state's; the list holds a reference to each.
    platform::RefVector<InfoUnit> getAllFilteredUnitInfo() const;
    platform::RefVector<InfoUnit> getAllFilteredSupporterInfo() const;
    platform::RefVector<InfoMonster> getAllFilteredMonInfo() const;

    E_FILFTER getKind() const { return kind; }
    platform::Scale9Sprite* getBackground() const { return background; }
    TextButton* getConfirmButton() const { return confirmButton; }
    TextButton* getResetButton() const { return resetButton; }
    ZubNode::ZubLabel* getInfoLabel() const { return infoLabel; }
    FilterView* getGradeView() const { return gradeView; }
    FilterView* getTypeView() const { return typeView; }
    FilterView* getCoreView() const { return coreView; }
    FilterView* getClassView() const { return classView; }
    FilterView* getLevelView() const { return levelView; }
    FilterView* getTribeView() const { return tribeView; }
    FilterView* getRarityView() const { return rarityView; }
    // Set by the list owner; runs after the confirm button hid the popup.
    std::function<void()> applyCallback;

    const char* getTypeName() const override { return "FilterPopup"; }

protected:
    FilterPopup() = default;

private:
    // Places a section under the previous one (or at the top) with its title bar, and fills it.
    FilterView* addSection(const char* titleKey, E_FILTER_TYPE type, const std::vector<FilterData>& rows);
    void selectOnlyMainTypes(int first, int last);
    // The hero and supporter sections; they differ in the number of evolution bands.
    void initHeroSections(int evolutionBands);
    // The built sections in slot order.
    std::vector<FilterView*> builtSections() const;

    E_FILFTER kind = FILFTER_EQUIPMENT;
    bool storageFilter = false;
    FilterView* gradeView = nullptr;
    FilterView* typeView = nullptr;
    FilterView* coreView = nullptr;
    FilterView* classView = nullptr;
    FilterView* levelView = nullptr;
    FilterView* tribeView = nullptr;
    FilterView* rarityView = nullptr;
    std::array<std::vector<FilterData>, 4> savedDatas;
    platform::Scale9Sprite* background = nullptr;
    TextButton* confirmButton = nullptr;
    TextButton* resetButton = nullptr;
    ZubNode::ZubLabel* infoLabel = nullptr;
    // Where the next section's title bar goes; 0 before the first.
    float nextSectionTop = 0.0f;
};
