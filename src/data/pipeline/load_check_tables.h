#pragma once
#include <array>
#include <vector>

#include "data/records/equip_recipe.h"

class GameManager;

// What the end of a load reads of the tables, for the cross-table checks and the derived values,
// as plain values.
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
    virtual std::vector<Dungeon> dungeons() const = 0;
    virtual std::vector<Tile> worldMap() const = 0;
    virtual std::vector<MainQuest> mainQuests() const = 0;
    virtual std::vector<Quest> normalQuests() const = 0;
    // The NPC shops and the total shops.
    virtual std::vector<ShopList> townShopLists() const = 0;

    virtual bool hasMonster(int id) const = 0;
    virtual bool hasBoss(int id) const = 0;
    virtual bool hasTown(int index) const = 0;
    virtual bool hasDungeon(int index) const = 0;
    virtual bool hasCharacter(int id) const = 0;
    virtual bool hasEquip(int index) const = 0;
    // An item of the item list with that index.
    virtual bool hasItem(int index) const = 0;

    // The equipment crafting recipes, in table order.
    virtual std::vector<EquipRecipe> equipRecipes() const = 0;
};

// The data manager's own tables.
class ManagerCheckTables : public LoadCheckTables {
public:
    explicit ManagerCheckTables(const GameManager& manager) : manager(manager) {}

    std::vector<Dungeon> dungeons() const override;
    std::vector<Tile> worldMap() const override;
    std::vector<MainQuest> mainQuests() const override;
    std::vector<Quest> normalQuests() const override;
    std::vector<ShopList> townShopLists() const override;

    bool hasMonster(int id) const override;
    bool hasBoss(int id) const override;
    bool hasTown(int index) const override;
    bool hasDungeon(int index) const override;
    bool hasCharacter(int id) const override;
    bool hasEquip(int index) const override;
    bool hasItem(int index) const override;
    std::vector<EquipRecipe> equipRecipes() const override;

private:
    const GameManager& manager;
};
