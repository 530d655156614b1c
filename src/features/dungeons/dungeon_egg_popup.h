#pragma once
#include "features/dungeons/dungeon_pet_popup.h"
#include "platform/core/ref_vector.h"
#include "toolkit/node_forwards.h"

class CellPetEggList;

// The egg dungeon's entry popup: every pet's egg in a list, the chosen one breaking in the next
// run and paying the sweep.
class DungeonEggPopup : public DungeonPetPopup {
public:
    static constexpr const char* kName = "DungeonEggPopup";

    static DungeonEggPopup* create();
    // Releases the egg cells, then the base.
    ~DungeonEggPopup() override;

    void selectPetEgg(CellPetEggList* cell);

    CellPetEggList* getSelectedCell() const { return selectedCell; }
    platform::ScrollView* getEggView() const { return eggView; }
    const platform::RefVector<CellPetEggList>& getEggCells() const { return eggCells; }
    platform::SkeletonAnimation* getTutorialArrow() const { return tutorialArrow; }

    const char* getTypeName() const override { return "DungeonEggPopup"; }

protected:
    DungeonEggPopup();

    void buildLowerArea() override;
    void beforeDraw() override;
    bool canEnter() const override;
    std::string confirmLeftIcon() const override;
    std::string confirmRightIcon() const override;
    void sendSweep(const std::function<void(const char*)>& done, const std::function<void()>& failed) override;

private:
    // The selected pet's index; 0 while none is.
    int selectedPet() const;

    // Borrowed from the list.
    CellPetEggList* selectedCell = nullptr;
    platform::ScrollView* eggView = nullptr;
    platform::RefVector<CellPetEggList> eggCells;
    platform::SkeletonAnimation* tutorialArrow = nullptr;
};
