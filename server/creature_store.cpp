/*
 * Keeps a player's pets, creatures, seals and team battle powers as rows of the player store's
 * SQLite database. Reads go through creatureRows or creatureScalar, which bind the user and keys
 * and turn result columns into structs by position; writes go through creatureWrite. Both run
 * inside PlayerStore::run, which supplies the database handle, and this code caches nothing
 * between calls. A read that fails looks the same as one that finds nothing, while a write reports
 * its failure as false.
 */
#include "creature_store.h"

#include <string>

#include "sql_statement.h"

namespace {

using Pet = CreatureStore::Pet;
using Creature = CreatureStore::Creature;
using Seal = CreatureStore::Seal;
using Power = CreatureStore::Power;

// petOf reads these columns by position, so a change to their order must be made in both places.
constexpr const char* kPetColumns =
    "SELECT pet_index, evolution, pieces, skill_2, skill_3, skill_4 FROM pets";
// Tied to creatureOf in the same way: level is column 1 and the two passives are columns 5 and 6.
constexpr const char* kCreatureColumns =
    "SELECT monster_index, level, evolution, reinforce, pieces, passive_1, passive_2 FROM creatures";

// Narrows a column to 32 bits. The setters below fill these columns from int32 fields, so values
// they wrote come back unchanged.
std::int32_t creature32(Statement& query, int column) {
    return static_cast<std::int32_t>(query.integer(column));
}

Pet petOf(Statement& query) {
    Pet pet{creature32(query, 0), creature32(query, 1), creature32(query, 2), {}};
    // Columns 3 to 5 are skill_2 to skill_4, so skills[0] holds the level of skill 2.
    for (int n = 0; n < 3; ++n) pet.skills[n] = creature32(query, 3 + n);
    return pet;
}

Creature creatureOf(Statement& query) {
    return {creature32(query, 0), creature32(query, 1), creature32(query, 2),
            creature32(query, 3), creature32(query, 4), {creature32(query, 5), creature32(query, 6)}};
}

// Runs a statement with the values bound as ?1, ?2, ... in order.
bool creatureWrite(sqlite3* db, const char* sql, std::initializer_list<std::int64_t> values) {
    // The statement is prepared anew on each call, so no bindings carry over from one row to the
    // next.
    Statement statement(db, sql);
    if (!statement.ready()) return false;
    // SQLite numbers its parameters from 1, so the order of the list must match ?1, ?2 and so on
    // in the statement.
    int index = 1;
    for (std::int64_t value : values) statement.bind(index++, value);
    // A write that went through steps straight to SQLITE_DONE; a busy database or a broken
    // constraint gives another code and so false.
    return statement.step() == SQLITE_DONE;
}

// The rows of a query whose ?1 is the user and ?2 (when given) a key.
template <class Row, class Read>
std::vector<Row> creatureRows(PlayerStore& players, const std::string& sql, std::uint32_t user,
                              std::optional<std::int64_t> key, Read read) {
    // Filled from inside the callback. If the statement cannot be prepared it stays empty, and
    // callers then see no rows.
    std::vector<Row> rows;
    players.run([&](sqlite3* db) {
        Statement query(db, sql.c_str());
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        // Bound only when given, so the statement text must name ?2 exactly when a key is passed.
        if (key) query.bind(2, *key);
        while (query.step() == SQLITE_ROW) rows.push_back(read(query));
        return true;
    });
    return rows;
}

std::int64_t creatureScalar(PlayerStore& players, const char* sql, std::uint32_t user, std::int64_t key,
                            std::optional<std::int64_t> second = std::nullopt) {
    // Stays 0 when no row matches or the query cannot be prepared, which is how sealLevel answers
    // 0 for a seal without a row.
    std::int64_t value = 0;
    players.run([&](sqlite3* db) {
        Statement query(db, sql);
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, key);
        if (second) query.bind(3, *second);
        if (query.step() == SQLITE_ROW) value = query.integer(0);
        return true;
    });
    return value;
}

// Turns a lookup by key into an optional: no rows, whatever the reason, becomes an empty result.
template <class Row>
std::optional<Row> firstRow(std::vector<Row> rows) {
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace

std::vector<Pet> CreatureStore::pets(std::uint32_t user) {
    return creatureRows<Pet>(players_, std::string(kPetColumns) + " WHERE user_index = ?1 ORDER BY pet_index",
                             user, std::nullopt, petOf);
}

std::optional<Pet> CreatureStore::pet(std::uint32_t user, std::int32_t index) {
    return firstRow(creatureRows<Pet>(players_,
                                      std::string(kPetColumns) + " WHERE user_index = ?1 AND pet_index = ?2",
                                      user, index, petOf));
}

// Writes the whole row, so every field of the pet must be filled in. To change one value, read the
// pet first: a Pet with only its index and evolution set would put pieces and skills back to 0.
// Replacing rather than adding relies on a unique key over user and pet in the table.
bool CreatureStore::setPet(std::uint32_t user, const Pet& pet) {
    return players_.run([&](sqlite3* db) {
        return creatureWrite(
            db,
            "INSERT OR REPLACE INTO pets (user_index, pet_index, evolution, pieces, skill_2, skill_3,"
            " skill_4) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            {user, pet.index, pet.evolution, pet.pieces, pet.skills[0], pet.skills[1], pet.skills[2]});
    });
}

std::vector<Creature> CreatureStore::creatures(std::uint32_t user) {
    return creatureRows<Creature>(
        players_, std::string(kCreatureColumns) + " WHERE user_index = ?1 ORDER BY monster_index", user,
        std::nullopt, creatureOf);
}

std::optional<Creature> CreatureStore::creature(std::uint32_t user, std::int32_t index) {
    return firstRow(creatureRows<Creature>(
        players_, std::string(kCreatureColumns) + " WHERE user_index = ?1 AND monster_index = ?2", user,
        index, creatureOf));
}

// Like setPet, this overwrites all columns, so passives and pieces must be carried over from the
// creature read before.
bool CreatureStore::setCreature(std::uint32_t user, const Creature& creature) {
    return players_.run([&](sqlite3* db) {
        return creatureWrite(
            db,
            "INSERT OR REPLACE INTO creatures (user_index, monster_index, level, evolution, reinforce,"
            " pieces, passive_1, passive_2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
            {user, creature.index, creature.level, creature.evolution, creature.reinforce, creature.pieces,
             creature.passives[0], creature.passives[1]});
    });
}

std::vector<Seal> CreatureStore::seals(std::uint32_t user) {
    return creatureRows<Seal>(
        players_,
        "SELECT monster_index, seal, level FROM creature_seals WHERE user_index = ?1 ORDER BY monster_index, "
        "seal",
        user, std::nullopt, [](Statement& query) {
            return Seal{creature32(query, 0), creature32(query, 1), creature32(query, 2)};
        });
}

std::int32_t CreatureStore::sealLevel(std::uint32_t user, std::int32_t creature, std::int32_t seal) {
    return static_cast<std::int32_t>(creatureScalar(
        players_,
        "SELECT level FROM creature_seals WHERE user_index = ?1 AND monster_index = ?2 AND seal = ?3", user,
        creature, seal));
}

// One row per user, creature and seal; the level given is stored as it is, not added to the old
// one.
bool CreatureStore::setSeal(std::uint32_t user, const Seal& seal) {
    return players_.run([&](sqlite3* db) {
        return creatureWrite(db,
                             "INSERT OR REPLACE INTO creature_seals (user_index, monster_index, seal, level)"
                             " VALUES (?1, ?2, ?3, ?4)",
                             {user, seal.creature, seal.seal, seal.level});
    });
}

bool CreatureStore::setPowers(std::uint32_t user, std::int64_t deckIndex, const std::vector<Power>& powers) {
    return players_.run([&](sqlite3* db) {
        // The old rows go first because the new list may be shorter: after positions 1 to 5, a
        // report of 1 to 3 would otherwise leave 4 and 5 behind. An empty list therefore clears
        // the team.
        if (!creatureWrite(db, "DELETE FROM battle_powers WHERE user_index = ?1 AND deck_index = ?2",
                           {user, deckIndex}))
            return false;
        for (const Power& power : powers) {
            // The first row that cannot be written ends the loop, and the false is handed to
            // PlayerStore::run as the outcome of the whole callback.
            if (!creatureWrite(
                    db,
                    "INSERT OR REPLACE INTO battle_powers (user_index, deck_index, position, power)"
                    " VALUES (?1, ?2, ?3, ?4)",
                    {user, deckIndex, power.position, power.power}))
                return false;
        }
        return true;
    });
}

std::vector<Power> CreatureStore::powers(std::uint32_t user, std::int64_t deckIndex) {
    return creatureRows<Power>(players_,
                               "SELECT position, power FROM battle_powers WHERE user_index = ?1 AND "
                               "deck_index = ?2 ORDER BY position",
                               user, deckIndex, [](Statement& query) {
                                   return Power{creature32(query, 0), creature32(query, 1)};
                               });
}
