#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <functional>
#include <string>

#include "platform/scene/node.h"

class TextButton;

// One row of a missing-material popup: an icon, a title, a short text and a go button that leads
// the player to where the material is earned. The row hangs below the cell's origin.
class CellNeedMaterial : public platform::Node {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 180.0f;
    using LeaveCallback = std::function<void()>;

    // What the go actions open of the screens above this layer; the screens that own them set them
    // at start. An unset entry is skipped with a log line.
    struct Targets {
        // The world-map dungeon entry, of a popup type and a flag.
        std::function<void(int type, bool flag)> dungeonJoin;
        // The tower entry, with the flag handed to its drawing.
        std::function<void(bool flag)> dungeonTower;
        // The HUD's shopping street.
        std::function<void()> multiShop;
        // A new integrated town shop on the HUD, at a category.
        std::function<void(int category)> integrateShop;
        // A new town list of a list type: `pick` gets the chosen town; `currentTown` is marked as
        // the current one when it is above 0.
        std::function<void(int listType, std::function<void(int town)> pick, int currentTown)> townList;
        // A new event list at an event category.
        std::function<void(int category)> eventList;
        // The shop tab's tab button handler, for a tab.
        std::function<void(int tab)> shopTab;
    };
    static void SetTargets(Targets targets);
    static Targets& targets();
    static void ListHooks(HookSlots& into);

    static CellNeedMaterial* create();
    bool init() override;

    virtual void gotoCallback() {}
    void onClick_GoTo(ZubNode::ZubButtonItem* sender);

    void setLeaveCallback(LeaveCallback callback) { leaveCallback = std::move(callback); }
    const LeaveCallback& getLeaveCallback() const { return leaveCallback; }

    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Sprite* getIcon() const { return icon; }
    ZubNode::ZubLabel* getTitle() const { return title; }
    TextButton* getGoButton() const { return goButton; }
    ZubNode::ZubLabel* getDescriptionLabel() const { return description; }

    const char* getTypeName() const override { return "CellNeedMaterial"; }

protected:
    CellNeedMaterial() = default;

    // The look steps of the subclasses.
    void setIconImage(const std::string& file, bool frame, bool nearest, float scale, float x);
    void setTexts(const std::string& titleKey, const std::string& descriptionKey);
    void setButtonText(const std::string& key);
    // The title starts at the icon's right edge plus `gap`.
    void titleToIconEdge(float gap);
    void runLeave() const;

    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    TextButton* goButton = nullptr;
    platform::Scale9Sprite* divider = nullptr;
    ZubNode::ZubLabel* description = nullptr;
    LeaveCallback leaveCallback;
};

// Makes a cell of a subclass the way the popups and probes do: constructed, initialised, handed to
// the autorelease pool; null when init fails.
template <class Cell>
Cell* makeNeedMaterialCell(Cell* cell) {
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    // Found by its kind, as the popups list one cell of each.
    cell->setName(cell->getTypeName());
    return cell;
}

// The cells that carry the relic flag: true when the material is wanted for relic equipment.
class CellNeedMaterialRelic : public CellNeedMaterial {
public:
    bool getRelic() const { return relic; }
    void setRelic(bool flag) { relic = flag; }

protected:
    bool relic = false;
};

#define ZUB_NEED_MATERIAL_CELL(Name, Base)                  \
    class Name : public Base {                              \
    public:                                                 \
        static Name* create();                              \
        bool init() override;                               \
        void gotoCallback() override;                       \
        const char* getTypeName() const override { return #Name; } \
                                                            \
    protected:                                              \
        Name() = default;

ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_Core, CellNeedMaterialRelic)
public:
    // The icon shows the equipment of that resource number.
    void setEquipment(bool relicFlag, int resourceIdx);
};

ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_EquipmentType, CellNeedMaterial)
public:
    static constexpr int kDefaultType = 101;
    void setEquipmentType(int makingType);
    int getEquipmentType() const { return makingType; }

private:
    int makingType = kDefaultType;
};

ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_Parts, CellNeedMaterialRelic)
public:
    void setIcon(bool relicFlag);
};

ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_Gold, CellNeedMaterialRelic)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_Dungeon, CellNeedMaterial)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_IntergrateShop, CellNeedMaterial)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_MultiShop, CellNeedMaterial)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_EquipmentBox, CellNeedMaterial)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_FieldHunting, CellNeedMaterialRelic)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_NormalQuest, CellNeedMaterialRelic)
public:
    // The quest board of the chosen town: its last NPC of the quest-board type.
    static void onPickTown(int townIdx);
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_GenomeTower, CellNeedMaterialRelic)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_FreeGold, CellNeedMaterialRelic)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_DefenseDungeon, CellNeedMaterial)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_RelicBox, CellNeedMaterial)
};
ZUB_NEED_MATERIAL_CELL(CellNeedMaterial_TodoListPopup, CellNeedMaterial)
};

// Not pooled by any popup; made for an event category.
class CellNeedMaterial_EventPopup : public CellNeedMaterial {
public:
    static CellNeedMaterial_EventPopup* create(int eventCategory);
    bool init() override;
    void gotoCallback() override;
    int getEventCategory() const { return eventCategory; }
    const char* getTypeName() const override { return "CellNeedMaterial_EventPopup"; }

protected:
    CellNeedMaterial_EventPopup() = default;

private:
    int eventCategory = 0;
};

#undef ZUB_NEED_MATERIAL_CELL

namespace need_material {

// Walks to the cleared world-map field of the highest level above 0, the first met on ties;
// false when there is none.
bool walkToBestClearedField();
// Opens the crafting tab at its item-box view, scrolled to the row of `itemIdx` when it has one.
void openItemBoxView(int itemIdx);

}  // namespace need_material
