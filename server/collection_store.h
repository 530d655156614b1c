#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "player_store.h"

// What a player owns, kept in the player store's file: equipment pieces with their options and
// locks, item counts, recipe progress, heroes, costumes and portraits. Every statement binds its
// values. Safe from any thread.
class CollectionStore {
public:
    struct Piece {
        std::uint32_t uniqueId = 0;
        std::int32_t index = 0;
        std::int32_t grade = 0;
        std::int32_t rareLevel = 0;
        std::int32_t reinforceLevel = 0;
        std::string socket;
        bool locked = false;
        bool storage = false;
        // (kind, value) in slot order.
        std::vector<std::pair<std::int32_t, float>> options;
        // The team wearing the piece and the hero in it; -1 while no team wears it.
        std::int32_t wornDeck = -1;
        std::int32_t wornHero = 0;
    };
    // Currencies and capacities of the resource record, with the storage expansions bought.
    struct Holdings {
        std::uint32_t gold = 0;
        std::uint32_t gems = 0;
        std::int32_t inventoryBase = 0;
        std::int32_t inventoryExtra = 0;
        std::int32_t storageBase = 0;
        std::int32_t storageExpansions = 0;
    };
    // A recipe's crafting exp and main-material count.
    struct Recipe {
        std::int32_t currentExp = 0;
        std::int32_t mainMaterialCount = 0;
    };
    struct Item {
        std::int32_t type = 0;
        std::int32_t index = 0;
        std::int32_t count = 0;
    };
    struct Hero {
        std::uint32_t id = 0;
        std::int32_t level = 0;
        std::int32_t evolution = 0;
        std::uint32_t piece = 0;
        std::int32_t reinforce = 0;
        std::int32_t costume = 0;
        std::int32_t supportSkill = 1;
        std::int32_t artifactLevel = 0;
        bool legend = false;
        bool legendAcquired = false;
        float star = 0.0f;
    };
    struct Costume {
        std::int32_t index = 0;
        std::int32_t level = 0;
        bool owned = false;
        std::int32_t rentalSeconds = 0;
    };

    explicit CollectionStore(PlayerStore& players) : players_(players) {}

    // In the order they were added.
    std::vector<Piece> pieces(std::uint32_t user);
    // Appended after the pieces held; false for a unique id already held.
    bool addPiece(std::uint32_t user, const Piece& piece);

    // Added after the pieces held with the next free unique id, which it answers; empty when refused.
    std::optional<std::uint32_t> addNewPiece(std::uint32_t user, Piece piece);
    std::optional<Piece> piece(std::uint32_t user, std::uint32_t uniqueId);
    bool removePiece(std::uint32_t user, std::uint32_t uniqueId);
    // Writes every value but the unique id, the position and the options.
    bool updatePiece(std::uint32_t user, const Piece& piece);
    // After the piece's options, in order; false for a piece not held.
    bool addOptions(std::uint32_t user, std::uint32_t uniqueId, const std::vector<std::pair<std::int32_t, float>>& options);
    // Socket 1 or 2 of the piece's socket text: 0 locked, 1 open, else the chip mounted.
    static std::int32_t socketOf(const Piece& piece, int socket);
    static void setSocket(Piece& piece, int socket, std::int32_t value);

    std::vector<Item> items(std::uint32_t user);
    // 0 for an item never held.
    std::int64_t itemCount(std::uint32_t user, std::int32_t item);
    // Keeps the item's type; a new item gets type 0.
    bool setItemCount(std::uint32_t user, std::int32_t item, std::int64_t count);
    bool setItem(std::uint32_t user, const Item& item);
    // (recipe output index, main-material count).
    std::vector<std::pair<std::int32_t, std::int32_t>> recipes(std::uint32_t user);
    bool setRecipe(std::uint32_t user, std::int32_t outputIndex, std::int32_t count);
    Recipe recipe(std::uint32_t user, std::int32_t outputIndex);
    bool setRecipe(std::uint32_t user, std::int32_t outputIndex, const Recipe& recipe);

    // Empty for a player without a resource record.
    std::optional<Holdings> holdings(std::uint32_t user);
    bool setHoldings(std::uint32_t user, const Holdings& holdings);

    // By hero id.
    std::vector<Hero> heroes(std::uint32_t user);
    std::optional<Hero> hero(std::uint32_t user, std::uint32_t id);
    // Writes every value of the hero, adding it when new.
    bool saveHero(std::uint32_t user, const Hero& hero);

    std::vector<Costume> costumes(std::uint32_t user);
    bool setCostume(std::uint32_t user, const Costume& costume);

    std::vector<std::int32_t> portraits(std::uint32_t user);
    // 0 when none is worn.
    std::int32_t wornPortrait(std::uint32_t user);
    bool addPortrait(std::uint32_t user, std::int32_t portrait);
    // Wearing takes off any other; false when the player lacks the portrait.
    bool wearPortrait(std::uint32_t user, std::int32_t portrait, bool wear);

    // The gold of the player's resource record; 0 before its first read.
    std::uint32_t gold(std::uint32_t user);
    // The mean star grade of each hero that players rated, by hero id.
    std::vector<std::pair<std::uint32_t, float>> starGrades();

private:
    PlayerStore& players_;
};
