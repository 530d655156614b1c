#pragma once
#include <string>

#include "features/crafting/making_recipe_cell.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoEquip;
class InfoMaking;
class LayerMakingEquipment;

// One recipe of the equipment crafting view: its product, how many more can be made or a button
// to what is missing, and in a selection a check box and a count box that reserve a count.
class CellMakingEquip : public MakingRecipeCell {
public:
    static CellMakingEquip* create(LayerMakingEquipment* view);
    using platform::Node::init;

    void setInfo(InfoMaking* recipe, InfoEquip* product);
    // Drags in the list never count as taps on the cell's buttons.
    void setScrollView(platform::ScrollView* scrollView);

    void drawInfo(bool alarm);
    void drawCanMakeCount();
    void drawMakingCountLb();
    void showMakingCntForCraft();
    void showCheckBox();
    void hideCheckBox();
    void initMakeCnt() { makeCnt = 0; }

    bool isCanMake() const;
    bool isHaveCore() const;
    int getPriceType() const;
    int getPrice() const;
    // Further crafts the holdings allow beside every reservation.
    int getCanMakeCount() const;
    // Main-material pieces that may be injected: not held in any saved team.
    int getCoreEquipCount() const;
    int getSubPieceOnlyCount() const;
    // Whether any saved team, the 10-hero arena deck or the guild-arena teams hold the piece.
    bool isEquipedEquipment(InfoEquip* piece) const;
    // Whether one team equipment text holds the piece under its slot type's key.
    bool isUsingInDeck(InfoEquip* piece, const std::string& text) const;
    void equipmentPutTheMakingCheckMap(int count);

    void onClick_Make(platform::Ref* sender) override;
    void onClick_Materials(platform::Ref* sender) override;
    void onClick_MakeCntMinus(platform::Ref* sender) override;
    void onClick_MakeCntPlus(platform::Ref* sender) override;
    void onCloseNewEquipMakingPopup();

    InfoMaking* getRecipe() const { return recipe; }
    InfoEquip* getProduct() const { return product; }
    int getMakeCnt() const { return makeCnt; }
    platform::Sprite* getClassIcon() const { return classIcon; }
    platform::Sprite* getCheckBox() const { return checkBox; }
    platform::Sprite* getCheckMark() const { return checkMark; }

    const char* getTypeName() const override { return "CellMakingEquip"; }

protected:
    CellMakingEquip() = default;

private:
    void initUI();
    void openCountPopup(const char* title, const char* text, int maximum, bool preset);
    void countChosen(int count);
    void eraseReservation();

    LayerMakingEquipment* view = nullptr;
    InfoMaking* recipe = nullptr;
    InfoEquip* product = nullptr;
    int makeCnt = 0;
    platform::Sprite* classIcon = nullptr;
    platform::Sprite* checkMark = nullptr;
    platform::Sprite* checkBox = nullptr;
};
