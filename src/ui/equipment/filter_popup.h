#pragma once
#include <functional>
#include <vector>

#include "scene/popup_base.h"

class InfoEquip;
class InfoItem;

// One condition of a list filter: a category and the value a record must have in it.
struct FilterData {
    enum Category : int {
        GRADE = 0,
        // The main kind of a piece or a data chip (1 to 6; 5 and 6 relic).
        TYPE_MAIN = 1,
        // A piece's core type (-1 none, 0, 1).
        CORE = 2,
    };
    int category = GRADE;
    int value = 0;
    bool operator==(const FilterData&) const = default;
};

// The list filter of the equipment pieces or of the data chips; the HUD keeps one of each. A
// record passes a set of conditions when, in every category that has some, it matches one of them.
class FilterPopup : public PopupBase {
public:
    enum E_FILTER_KIND : int { FILTER_EQUIPMENT = 0, FILTER_DATACHIP = 1 };
    static constexpr const char* kName = "FilterPopup";
    static constexpr const char* kDataChipName = "FilterPopupDataChip";

    static FilterPopup* create(E_FILTER_KIND kind);
    // The HUD's filter of that kind, or null outside the main scene.
    static FilterPopup* shared(E_FILTER_KIND kind);

    void initUI() override {}
    void showPopup() override;
    // Hides the popup, then runs the change callback.
    void onClick_Close();

    // Runs after the close button hid the popup.
    void setChangeCallback(std::function<void()> callback) { changeCallback = std::move(callback); }

    bool isClearFilter() const { return conditions.empty(); }
    // Unticks every condition.
    void clearFilter() { conditions.clear(); }
    void setCondition(const FilterData& condition, bool ticked);
    bool isCondition(const FilterData& condition) const;
    const std::vector<FilterData>& getConditions() const { return conditions; }

    // The owned pieces passing the ticked conditions, in the player state's order; borrowed.
    std::vector<InfoEquip*> getAllFilteredInfo() const;
    // The owned pieces passing the given conditions.
    static std::vector<InfoEquip*> getFilteredInfo(const std::vector<FilterData>& given);
    // The player's items of inventory type 1 whose data chip passes the ticked conditions.
    std::vector<InfoItem*> getAllFilteredDataChipInfo() const;
    static bool passes(const InfoEquip& piece, const std::vector<FilterData>& given);

    // Another screen may narrow the filter for a while: the choices are kept and put back.
    void selectOnlyFilterEquipmentParts();
    void selectOnlyFilterRelicParts();
    void recoveryAllEquipFilterdInfo();

    E_FILTER_KIND getKind() const { return kind; }
    const char* getTypeName() const override { return "FilterPopup"; }

protected:
    FilterPopup() = default;

private:
    void selectOnlyMainKinds(std::initializer_list<int> kinds);

    E_FILTER_KIND kind = FILTER_EQUIPMENT;
    std::vector<FilterData> conditions;
    std::vector<FilterData> savedConditions;
    bool saved = false;
    std::function<void()> changeCallback;
};
