#pragma once
#include "features/dungeons/dungeon_pet_popup.h"

class CellItem;

// The carrot dungeon's entry popup: the carrot reward item and what the dungeon gives, in place of
// the egg list.
class DungeonCarrotPopup : public DungeonPetPopup {
public:
    static constexpr const char* kName = "DungeonCarrotPopup";
    static constexpr int kRewardItem = 405;

    static DungeonCarrotPopup* create();

    CellItem* getItemCell() const { return itemCell; }

    const char* getTypeName() const override { return "DungeonCarrotPopup"; }

protected:
    DungeonCarrotPopup();

    void buildLowerArea() override;
    std::string confirmLeftIcon() const override;
    std::string confirmRightIcon() const override;
    void sendSweep(const std::function<void(const char*)>& done, const std::function<void()>& failed) override;

private:
    CellItem* itemCell = nullptr;
};
