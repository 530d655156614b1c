#pragma once
#include "features/crafting/making_recipe_cell.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoItem;
class InfoMaking;
class LayerMakingTransMaterial;

// One transfer-material recipe of its view: the item made, how many can be made now or a
// materials button, and in a selection a count box that reserves a count.
class CellMakingTransMaterial : public MakingRecipeCell {
public:
    static CellMakingTransMaterial* create(LayerMakingTransMaterial* view);

    void setInfo(InfoMaking* recipe, InfoItem* item);
    // Drags in the list never count as taps on the cell's buttons.
    void setScrollView(platform::ScrollView* scrollView);
    void drawInfo(bool alarm);
    void drawCanMakeCount();
    void drawMakingCountLb();
    void showMakingCntForCraft();
    void initMakeCnt();
    void updateCanMakeCount();
    // Crafts the pieces, the second material beside the other cells' reservations and gold allow.
    int getCanMakeCount() const;
    bool isCanMake() const;
    bool isHaveCore() const;
    int getPriceType() const;
    int getPrice() const;
    int getSubPieceOnlyCount() const;
    void equipmentPutTheMakingCheckMap(int count);
    // The other cells of the same second material see the new reservation.
    void updateCellList();

    void onClick_Make(platform::Ref* sender) override;
    void onClick_Materials(platform::Ref* sender) override;
    void onClick_MakeCntMinus(platform::Ref* sender) override;
    void onClick_MakeCntPlus(platform::Ref* sender) override;
    void onCloseNewEquipMakingPopup();

    InfoMaking* getRecipe() const { return recipe; }
    InfoItem* getItem() const { return item; }
    int getMakeCnt() const { return makeCnt; }
    int getCanMakeCnt() const { return canMakeCnt; }

    const char* getTypeName() const override { return "CellMakingTransMaterial"; }

protected:
    CellMakingTransMaterial() = default;

private:
    void initUI();
    void countChanged();
    void countChosen(int count);

    LayerMakingTransMaterial* view = nullptr;
    InfoMaking* recipe = nullptr;
    InfoItem* item = nullptr;
    int makeCnt = 0;
    int canMakeCnt = 0;
};
