#pragma once
#include <functional>
#include <set>
#include <vector>

#include "scene/popup_base.h"

class InfoMonster;
class InfoUnit;

// The list filter popup: the conditions a list of the player's records is narrowed by. The HUD
// keeps one per list kind for the whole run; the screen that shows the list sets the change
// callback, which applying the filter runs.
class FilterPopup : public PopupBase {
public:
    enum Kind : int { KIND_EQUIPMENT = 0, KIND_UNIT = 1, KIND_SUPPORTER = 2, KIND_ZUVUVOR = 3 };
    using ChangeCallback = std::function<void()>;

    static FilterPopup* create(Kind kind);
    // The HUD's node name of each kind.
    static const char* nodeNameOf(Kind kind);
    // The HUD's filter of that kind; null outside the main scene.
    static FilterPopup* getHudFilter(Kind kind);

    Kind getKind() const { return kind; }
    // No condition checked.
    bool isClearFilter() const { return checkedClasses.empty(); }
    // A hero class (1..5) the list keeps.
    void setClassChecked(int classType, bool checked);
    // The player's records passing the checked conditions, in the player state's order; borrowed.
    std::vector<InfoUnit*> getAllFilteredUnitInfo() const;
    std::vector<InfoUnit*> getAllFilteredSupporterInfo() const;
    std::vector<InfoMonster*> getAllFilteredMonInfo() const;

    void setChangeCallback(ChangeCallback callback) { changeCallback = std::move(callback); }
    const ChangeCallback& getChangeCallback() const { return changeCallback; }
    // The apply button: hides the popup, then runs the change callback.
    void applyFilter();

    void initUI() override;
    const char* getTypeName() const override { return "FilterPopup"; }

protected:
    FilterPopup() = default;

private:
    bool passes(int classType) const;

    Kind kind = KIND_UNIT;
    std::set<int> checkedClasses;
    ChangeCallback changeCallback;
};
