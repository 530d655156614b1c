#pragma once
#include <array>
#include <vector>

#include "data/records/equip_recipe.h"

class GameManager;

// What the end of a load reads of the tables, for the cross-table checks and the derived values,
// as plain values. This base answers for tables the data manager does not hold yet: no records,
// nothing found.
class LoadCheckTables {
public:
    static constexpr int kMonsterSlots = 10;
    static constexpr int kDropSlots = 10;
    static constexpr int kRewardSlots = 3;

    // A world-map field, or a floor of a dungeon.
    struct Tile {
        int dungeonIndex = 0;
        int x = 0;
        int y = 0;
        int fieldType = 0;
        int placeIndex = 0;  // its town or its dungeon
        std::array<int, kMonsterSlots> monsters{};
        std::array<int, kDropSlots> dropTypes{};
        std::array<int, kDropSlots> dropIndexes{};
    };
    struct Dungeon {
        int index = 0;
        std::vector<Tile> floors;  // in floor order
    };
    struct Reward {
        int kind = 0;
        int index = 0;
    };
    struct MainQuest {
        int index = 0;
        std::array<Reward, kRewardSlots> rewards{};
    };
    struct Quest {
        int townIndex = 0;
        int npcNumber = 0;
        int questNumber = 0;
        std::array<Reward, kRewardSlots> rewards{};
    };
    struct ShopList {
        int shopType = 0;
        int townIndex = 0;
        int npcNumber = 0;
        std::vector<Reward> goods;  // in slot order
    };

    virtual ~LoadCheckTables() = default;

    // In the order of the dungeon map.
    virtual std::vector<Dungeon> dungeons() const { return {}; }
    virtual std::vector<Tile> worldMap() const { return {}; }
    virtual std::vector<MainQuest> mainQuests() const { return {}; }
    virtual std::vector<Quest> normalQuests() const { return {}; }
    virtual std::vector<ShopList> townShopLists() const { return {}; }

    virtual bool hasMonster(int id) const { return false; }
    virtual bool hasBoss(int id) const { return false; }
    virtual bool hasTown(int index) const { return false; }
    virtual bool hasDungeon(int index) const { return false; }
    virtual bool hasCharacter(int id) const { return false; }
    virtual bool hasEquip(int index) const { return false; }
    // An item of the item list with that index.
    virtual bool hasItem(int index) const { return false; }

    // The equipment crafting recipes, in table order.
    virtual std::vector<EquipRecipe> equipRecipes() const { return {}; }
};

// The data manager's own tables where it holds them, the base's answers for the rest.
class ManagerCheckTables : public LoadCheckTables {
public:
    explicit ManagerCheckTables(const GameManager& manager) : manager(manager) {}

    bool hasEquip(int index) const override;
    bool hasItem(int index) const override;
    std::vector<EquipRecipe> equipRecipes() const override;

private:
    const GameManager& manager;
};
