/*
 * Keeps equipment pieces, item counts, currencies with capacities, and recipe progress as rows of
 * SQLite tables. Each method hands players_.run a lambda that receives the database handle,
 * prepares a Statement, binds the user as parameter 1, steps it and returns whether that worked.
 * Reads carry their result out through a local captured by reference, which keeps its empty or
 * zero start value when there is no row or the statement could not be prepared, so callers cannot
 * tell these two apart. Writes return the result of run, and those that must hit an existing row
 * also check how many rows changed.
 */
#include "equipment_store.h"

#include "sql_statement.h"

namespace {

using Piece = EquipmentStore::Piece;

// The order here is the order in which pieceOf reads columns 0 to 9, so both must change together.
// The text stops inside the WHERE clause, with the user as ?1, so that a caller can append a
// further condition or an ORDER BY.
constexpr const char* kPieceColumns =
    "SELECT unique_id, equip_index, grade, rare_level, reinforce_level, storage, socket_1, socket_2,"
    " worn_deck, worn_hero FROM equipment WHERE user_index = ?1";

// Narrows SQLite's 64-bit integer to the 32 bits the structs hold.
std::int32_t equipColumn(Statement& query, int column) {
    return static_cast<std::int32_t>(query.integer(column));
}

// Reads the current row by position, so the query must select kPieceColumns and its last step must
// have returned SQLITE_ROW.
Piece pieceOf(Statement& query) {
    Piece piece;
    piece.uniqueId = static_cast<std::uint32_t>(query.integer(0));
    piece.equipIndex = equipColumn(query, 1);
    piece.grade = equipColumn(query, 2);
    piece.rareLevel = equipColumn(query, 3);
    piece.reinforceLevel = equipColumn(query, 4);
    // Stored as 0 or 1 by bindPiece; any other nonzero value also reads as true.
    piece.storage = query.integer(5) != 0;
    piece.sockets[0] = equipColumn(query, 6);
    piece.sockets[1] = equipColumn(query, 7);
    piece.wornDeck = equipColumn(query, 8);
    piece.wornHero = equipColumn(query, 9);
    return piece;
}

// Binds the piece's values as 2 to 10, after the user as 1.
void bindPiece(Statement& statement, std::uint32_t user, const Piece& piece) {
    // The unique id is left out because an insert has none yet; updatePiece binds it separately as
    // 11.
    statement.bind(1, static_cast<std::int64_t>(user));
    statement.bind(2, static_cast<std::int64_t>(piece.equipIndex));
    statement.bind(3, static_cast<std::int64_t>(piece.grade));
    statement.bind(4, static_cast<std::int64_t>(piece.rareLevel));
    statement.bind(5, static_cast<std::int64_t>(piece.reinforceLevel));
    statement.bind(6, static_cast<std::int64_t>(piece.storage ? 1 : 0));
    statement.bind(7, static_cast<std::int64_t>(piece.sockets[0]));
    statement.bind(8, static_cast<std::int64_t>(piece.sockets[1]));
    statement.bind(9, static_cast<std::int64_t>(piece.wornDeck));
    statement.bind(10, static_cast<std::int64_t>(piece.wornHero));
}

// SQLITE_DONE means the statement ran to its end, so a broken constraint or a busy database gives
// false. An UPDATE or DELETE that matches no row also ends in SQLITE_DONE, which is why some
// callers check sqlite3_changes as well.
bool equipStepDone(Statement& statement) { return statement.step() == SQLITE_DONE; }

}  // namespace

// The uniqueId inside the given piece is ignored: the INSERT does not name that column, and the id
// returned is the rowid of the new row.
std::optional<std::uint32_t> EquipmentStore::addPiece(std::uint32_t user, const Piece& piece) {
    std::optional<std::uint32_t> added;
    players_.run([&](sqlite3* db) {
        Statement insert(db,
                         "INSERT INTO equipment (user_index, equip_index, grade, rare_level, reinforce_level,"
                         " storage, socket_1, socket_2, worn_deck, worn_hero)"
                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        if (!insert.ready()) return false;
        bindPiece(insert, user, piece);
        if (!equipStepDone(insert)) return false;
        // The last rowid belongs to the connection, so it has to be read inside the same run,
        // before another insert replaces it.
        added = static_cast<std::uint32_t>(sqlite3_last_insert_rowid(db));
        return true;
    });
    return added;
}

// The user is part of the condition, so the id of a piece that belongs to another user gives an
// empty result.
std::optional<Piece> EquipmentStore::piece(std::uint32_t user, std::uint32_t uniqueId) {
    std::optional<Piece> found;
    players_.run([&](sqlite3* db) {
        Statement query(db, (std::string(kPieceColumns) + " AND unique_id = ?2").c_str());
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, static_cast<std::int64_t>(uniqueId));
        // A missing row is not a failure: the lambda still returns true and found stays empty.
        if (query.step() == SQLITE_ROW) found = pieceOf(query);
        return true;
    });
    return found;
}

std::vector<Piece> EquipmentStore::pieces(std::uint32_t user) {
    std::vector<Piece> found;
    players_.run([&](sqlite3* db) {
        // The order makes the list the same on each read; without it SQLite may return the rows in
        // any order.
        Statement query(db, (std::string(kPieceColumns) + " ORDER BY unique_id").c_str());
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        while (query.step() == SQLITE_ROW) found.push_back(pieceOf(query));
        return true;
    });
    return found;
}

bool EquipmentStore::removePiece(std::uint32_t user, std::uint32_t uniqueId) {
    return players_.run([&](sqlite3* db) {
        Statement remove(db, "DELETE FROM equipment WHERE user_index = ?1 AND unique_id = ?2");
        if (!remove.ready()) return false;
        remove.bind(1, static_cast<std::int64_t>(user));
        remove.bind(2, static_cast<std::int64_t>(uniqueId));
        // Deleting an unknown id ends in SQLITE_DONE with 0 changes and so returns false. The
        // count covers the connection's latest write, so it is read here, before anything else can
        // run.
        return equipStepDone(remove) && sqlite3_changes(db) == 1;
    });
}

// Overwrites the whole row, so callers should read the piece, alter it and pass it back; a freshly
// built Piece would reset the other columns to their defaults.
bool EquipmentStore::updatePiece(std::uint32_t user, const Piece& piece) {
    return players_.run([&](sqlite3* db) {
        Statement update(
            db,
            "UPDATE equipment SET equip_index = ?2, grade = ?3, rare_level = ?4, reinforce_level = ?5,"
            " storage = ?6, socket_1 = ?7, socket_2 = ?8, worn_deck = ?9, worn_hero = ?10"
            " WHERE user_index = ?1 AND unique_id = ?11");
        if (!update.ready()) return false;
        bindPiece(update, user, piece);
        // Follows the ten values of bindPiece and selects the row; the id itself is not changed.
        update.bind(11, static_cast<std::int64_t>(piece.uniqueId));
        return equipStepDone(update) && sqlite3_changes(db) == 1;
    });
}

std::int64_t EquipmentStore::itemCount(std::uint32_t user, std::int32_t item) {
    std::int64_t count = 0;
    players_.run([&](sqlite3* db) {
        Statement query(db, "SELECT count FROM items WHERE user_index = ?1 AND item_index = ?2");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, static_cast<std::int64_t>(item));
        if (query.step() == SQLITE_ROW) count = query.integer(0);
        return true;
    });
    return count;
}

// Sets the count rather than adding to it: with 5 held, a call with 3 leaves 3. The number is
// stored as given, so the caller must keep it from going below zero. The ON CONFLICT clause needs
// a unique key over user_index and item_index.
bool EquipmentStore::setItemCount(std::uint32_t user, std::int32_t item, std::int64_t count) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO items (user_index, item_index, count) VALUES (?1, ?2, ?3)"
                         " ON CONFLICT (user_index, item_index) DO UPDATE SET count = excluded.count");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, static_cast<std::int64_t>(item));
        upsert.bind(3, count);
        return equipStepDone(upsert);
    });
}

// Joins two tables in one read. A player with a resource record but no storage_expansions row gets
// 0 expansions through COALESCE.
std::optional<EquipmentStore::Holdings> EquipmentStore::holdings(std::uint32_t user) {
    std::optional<Holdings> found;
    players_.run([&](sqlite3* db) {
        Statement query(db,
                        "SELECT gold, ruby, inventory_base, inventory_extra, storage_base,"
                        " COALESCE((SELECT count FROM storage_expansions WHERE user_index = ?1), 0)"
                        " FROM player_resources WHERE user_index = ?1");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        // Without a resource record the read still succeeds, and the caller sees an empty
        // optional.
        if (query.step() != SQLITE_ROW) return true;
        // The values follow the field order of Holdings, so gems come from the ruby column.
        found = Holdings{static_cast<std::uint32_t>(query.integer(0)),
                         static_cast<std::uint32_t>(query.integer(1)),
                         equipColumn(query, 2),
                         equipColumn(query, 3),
                         equipColumn(query, 4),
                         equipColumn(query, 5)};
        return true;
    });
    return found;
}

bool EquipmentStore::setHoldings(std::uint32_t user, const Holdings& holdings) {
    return players_.run([&](sqlite3* db) {
        Statement update(db,
                         "UPDATE player_resources SET gold = ?2, ruby = ?3, inventory_base = ?4,"
                         " inventory_extra = ?5, storage_base = ?6 WHERE user_index = ?1");
        Statement expansions(db,
                             "INSERT INTO storage_expansions (user_index, count) VALUES (?1, ?2)"
                             " ON CONFLICT (user_index) DO UPDATE SET count = excluded.count");
        // Both statements are prepared before either runs, so nothing is written when one of them
        // is not ready.
        if (!update.ready() || !expansions.ready()) return false;
        update.bind(1, static_cast<std::int64_t>(user));
        update.bind(2, static_cast<std::int64_t>(holdings.gold));
        update.bind(3, static_cast<std::int64_t>(holdings.gems));
        update.bind(4, static_cast<std::int64_t>(holdings.inventoryBase));
        update.bind(5, static_cast<std::int64_t>(holdings.inventoryExtra));
        update.bind(6, static_cast<std::int64_t>(holdings.storageBase));
        expansions.bind(1, static_cast<std::int64_t>(user));
        expansions.bind(2, static_cast<std::int64_t>(holdings.storageExpansions));
        // The order matters: expansions are written only after the update has changed exactly one
        // row, so a player without a resource record gets no expansions row. sqlite3_changes must
        // also be read before the second step, which would replace its count.
        return equipStepDone(update) && sqlite3_changes(db) == 1 && equipStepDone(expansions);
    });
}

// A recipe without a row comes back with both values 0.
EquipmentStore::Recipe EquipmentStore::recipe(std::uint32_t user, std::int32_t makingIndex) {
    Recipe found;
    players_.run([&](sqlite3* db) {
        Statement query(db,
                        "SELECT current_exp, main_material_count FROM recipes"
                        " WHERE user_index = ?1 AND making_index = ?2");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, static_cast<std::int64_t>(makingIndex));
        if (query.step() == SQLITE_ROW) found = Recipe{equipColumn(query, 0), equipColumn(query, 1)};
        return true;
    });
    return found;
}

// Creates the row on first use and replaces both values afterwards; the caller works out the new
// totals.
bool EquipmentStore::setRecipe(std::uint32_t user, std::int32_t makingIndex, const Recipe& recipe) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(
            db,
            "INSERT INTO recipes (user_index, making_index, current_exp, main_material_count)"
            " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (user_index, making_index) DO UPDATE SET"
            " current_exp = excluded.current_exp, main_material_count = excluded.main_material_count");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, static_cast<std::int64_t>(makingIndex));
        upsert.bind(3, static_cast<std::int64_t>(recipe.currentExp));
        upsert.bind(4, static_cast<std::int64_t>(recipe.mainMaterialCount));
        return equipStepDone(upsert);
    });
}
