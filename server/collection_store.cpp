/*
 * Reads and writes what a player owns, such as equipment, items, recipes, heroes, costumes,
 * portraits and gold, as rows of a SQLite database. Each method passes a lambda to
 * PlayerStore::run, which supplies the connection; inside it a statement is prepared, checked with
 * ready(), bound and stepped. The store keeps no copies of rows, so callers read a record, change
 * it and hand it back to be written. Writes report failure as false or an empty optional, while
 * reads answer with an empty or default value when nothing is found or the query fails. Statements
 * that belong together share one run call.
 */
#include "collection_store.h"

#include <cstdio>

#include "sql_statement.h"

namespace {

using Piece = CollectionStore::Piece;
using Hero = CollectionStore::Hero;

// SQLite integers are signed 64-bit, so widening keeps even the highest unsigned user index
// positive.
std::int64_t collectionUser(std::uint32_t user) { return static_cast<std::int64_t>(user); }
// Result columns count from 0, whereas the parameters given to bind count from 1.
std::int32_t collection32(Statement& query, int column) { return static_cast<std::int32_t>(query.integer(column)); }
// A write that returns no rows ends in SQLITE_DONE when it worked; a broken constraint or a busy
// database gives another code.
bool collectionDone(Statement& statement) { return statement.step() == SQLITE_DONE; }

// The column order is the one heroOf reads by position, so the two must change together. The text
// ends inside the WHERE clause so that callers can append a further condition or an ORDER BY.
constexpr const char* kHeroColumns =
    "SELECT hero_id, level, evolution, piece, reinforce, costume, support_skill, artifact_level, legend,"
    " legend_acquired, star FROM heroes WHERE user_index = ?1";

// Reads the row the query stands on, so the last step must have returned SQLITE_ROW.
Hero heroOf(Statement& query) {
    Hero hero;
    hero.id = static_cast<std::uint32_t>(query.integer(0));
    hero.level = collection32(query, 1);
    hero.evolution = collection32(query, 2);
    hero.piece = static_cast<std::uint32_t>(query.integer(3));
    hero.reinforce = collection32(query, 4);
    hero.costume = collection32(query, 5);
    hero.supportSkill = collection32(query, 6);
    hero.artifactLevel = collection32(query, 7);
    hero.legend = query.integer(8) != 0;
    hero.legendAcquired = query.integer(9) != 0;
    hero.star = static_cast<float>(query.real(10));
    return hero;
}

// Each option after the piece's last slot, in order.
bool appendOptions(sqlite3* db, std::uint32_t user, std::uint32_t uniqueId,
                   const std::vector<std::pair<std::int32_t, float>>& options) {
    // Each option is its own insert, because its slot depends on the rows already there. With
    // slots 1 and 2 taken the next one gets 3; with none, MAX is null and COALESCE makes it 1. An
    // aggregate without GROUP BY yields a row even when nothing matches, so the first option is
    // inserted as well.
    for (const auto& [kind, value] : options) {
        Statement option(db,
                         "INSERT INTO equipment_options (user_index, unique_id, slot, kind, value)"
                         " SELECT ?1, ?2, COALESCE(MAX(slot), 0) + 1, ?3, ?4 FROM equipment_options"
                         " WHERE user_index = ?1 AND unique_id = ?2");
        if (!option.ready()) return false;
        option.bind(1, collectionUser(user));
        option.bind(2, static_cast<std::int64_t>(uniqueId));
        option.bind(3, static_cast<std::int64_t>(kind));
        option.bindReal(4, value);
        if (!collectionDone(option)) return false;
    }
    return true;
}

// Runs a read of the user's rows, one `row(query)` per row.
template <class Row>
void collectionRows(PlayerStore& players, const char* sql, std::uint32_t user, Row row) {
    // The result of run is dropped, so a failed query looks to the caller like a player without
    // rows. The callback runs inside run, while the statement is still open.
    players.run([&](sqlite3* db) {
        Statement query(db, sql);
        if (!query.ready()) return false;
        query.bind(1, collectionUser(user));
        while (query.step() == SQLITE_ROW) row(query);
        return true;
    });
}

}  // namespace

// Pieces come in the order they were added, which position records; unique_id is only their
// identity.
std::vector<Piece> CollectionStore::pieces(std::uint32_t user) {
    std::vector<Piece> found;
    collectionRows(players_,
                   "SELECT unique_id, equip_index, grade, rare_level, reinforce_level, socket, locked, storage,"
                   " worn_deck, worn_hero FROM equipment WHERE user_index = ?1 ORDER BY position",
                   user, [&found](Statement& query) {
                       Piece piece;
                       piece.uniqueId = static_cast<std::uint32_t>(query.integer(0));
                       piece.index = collection32(query, 1);
                       piece.grade = collection32(query, 2);
                       piece.rareLevel = collection32(query, 3);
                       piece.reinforceLevel = collection32(query, 4);
                       piece.socket = query.text(5);
                       piece.locked = query.integer(6) != 0;
                       piece.storage = query.integer(7) != 0;
                       piece.wornDeck = collection32(query, 8);
                       piece.wornHero = collection32(query, 9);
                       found.push_back(std::move(piece));
                   });
    // The options are fetched in a second pass with one query per piece, so a player with 200
    // pieces costs 201 reads.
    for (Piece& piece : found) {
        players_.run([&](sqlite3* db) {
            Statement query(db, "SELECT kind, value FROM equipment_options WHERE user_index = ?1 AND unique_id = ?2"
                                " ORDER BY slot");
            if (!query.ready()) return false;
            query.bind(1, collectionUser(user));
            query.bind(2, static_cast<std::int64_t>(piece.uniqueId));
            // Slot order keeps each option at the same place in the vector from one read to the
            // next.
            while (query.step() == SQLITE_ROW)
                piece.options.emplace_back(collection32(query, 0), static_cast<float>(query.real(1)));
            return true;
        });
    }
    return found;
}

// Stores the piece under the uniqueId it already carries; addNewPiece is the way to have a number
// picked. The position is one above the user's highest, so the piece goes to the end of the list.
bool CollectionStore::addPiece(std::uint32_t user, const Piece& piece) {
    return players_.run([&](sqlite3* db) {
        Statement insert(db,
                         "INSERT INTO equipment (user_index, unique_id, position, equip_index, grade, rare_level,"
                         " reinforce_level, socket, locked, storage, worn_deck, worn_hero) SELECT ?1, ?2,"
                         " COALESCE(MAX(position), 0) + 1, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11 FROM equipment"
                         " WHERE user_index = ?1");
        if (!insert.ready()) return false;
        insert.bind(1, collectionUser(user));
        insert.bind(2, static_cast<std::int64_t>(piece.uniqueId));
        insert.bind(3, static_cast<std::int64_t>(piece.index));
        insert.bind(4, static_cast<std::int64_t>(piece.grade));
        insert.bind(5, static_cast<std::int64_t>(piece.rareLevel));
        insert.bind(6, static_cast<std::int64_t>(piece.reinforceLevel));
        insert.bind(7, piece.socket);
        insert.bind(8, static_cast<std::int64_t>(piece.locked));
        insert.bind(9, static_cast<std::int64_t>(piece.storage));
        insert.bind(10, static_cast<std::int64_t>(piece.wornDeck));
        insert.bind(11, static_cast<std::int64_t>(piece.wornHero));
        // The options are written only once the piece's row is in, and a failure of either makes
        // the whole call report false.
        return collectionDone(insert) && appendOptions(db, user, piece.uniqueId, piece.options);
    });
}

// Adds to the options a piece has and replaces none of them.
bool CollectionStore::addOptions(std::uint32_t user, std::uint32_t uniqueId,
                                 const std::vector<std::pair<std::int32_t, float>>& options) {
    return players_.run([&](sqlite3* db) {
        Statement held(db, "SELECT 1 FROM equipment WHERE user_index = ?1 AND unique_id = ?2");
        if (!held.ready()) return false;
        held.bind(1, collectionUser(user));
        held.bind(2, static_cast<std::int64_t>(uniqueId));
        // Without this test, options could be written for a piece the user does not hold.
        return held.step() == SQLITE_ROW && appendOptions(db, user, uniqueId, options);
    });
}

std::vector<CollectionStore::Item> CollectionStore::items(std::uint32_t user) {
    std::vector<Item> found;
    collectionRows(players_, "SELECT type, item_index, count FROM items WHERE user_index = ?1 ORDER BY item_index",
                   user, [&found](Statement& query) {
                       found.push_back({collection32(query, 0), collection32(query, 1), collection32(query, 2)});
                   });
    return found;
}

// An item is identified by user and index alone, so saving it again replaces both its type and its
// count. A count of 0 keeps the row.
bool CollectionStore::setItem(std::uint32_t user, const Item& item) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO items (user_index, type, item_index, count) VALUES (?1, ?2, ?3, ?4)"
                         " ON CONFLICT (user_index, item_index) DO UPDATE SET type = ?2, count = ?4");
        if (!upsert.ready()) return false;
        upsert.bind(1, collectionUser(user));
        upsert.bind(2, static_cast<std::int64_t>(item.type));
        upsert.bind(3, static_cast<std::int64_t>(item.index));
        upsert.bind(4, static_cast<std::int64_t>(item.count));
        return collectionDone(upsert);
    });
}

// Gives only the count of each recipe; recipe() also returns its experience.
std::vector<std::pair<std::int32_t, std::int32_t>> CollectionStore::recipes(std::uint32_t user) {
    std::vector<std::pair<std::int32_t, std::int32_t>> found;
    collectionRows(players_,
                   "SELECT output_index, count FROM recipe_progress WHERE user_index = ?1 ORDER BY output_index", user,
                   [&found](Statement& query) { found.emplace_back(collection32(query, 0), collection32(query, 1)); });
    return found;
}

// Changes the count and leaves the experience of an existing row alone; a new row gets that
// column's default. The overload taking a Recipe writes both.
bool CollectionStore::setRecipe(std::uint32_t user, std::int32_t outputIndex, std::int32_t count) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO recipe_progress (user_index, output_index, count) VALUES (?1, ?2, ?3)"
                         " ON CONFLICT (user_index, output_index) DO UPDATE SET count = ?3");
        if (!upsert.ready()) return false;
        upsert.bind(1, collectionUser(user));
        upsert.bind(2, static_cast<std::int64_t>(outputIndex));
        upsert.bind(3, static_cast<std::int64_t>(count));
        return collectionDone(upsert);
    });
}

std::vector<Hero> CollectionStore::heroes(std::uint32_t user) {
    std::vector<Hero> found;
    // The joined string is a temporary that lives until the whole call has returned, so its
    // c_str() stays valid while the query runs.
    collectionRows(players_, (std::string(kHeroColumns) + " ORDER BY hero_id").c_str(), user,
                   [&found](Statement& query) { found.push_back(heroOf(query)); });
    return found;
}

// Empty both when the hero is not held and when the query fails.
std::optional<Hero> CollectionStore::hero(std::uint32_t user, std::uint32_t id) {
    std::optional<Hero> found;
    players_.run([&](sqlite3* db) {
        Statement query(db, (std::string(kHeroColumns) + " AND hero_id = ?2").c_str());
        if (!query.ready()) return false;
        query.bind(1, collectionUser(user));
        query.bind(2, static_cast<std::int64_t>(id));
        if (query.step() == SQLITE_ROW) found = heroOf(query);
        return true;
    });
    return found;
}

// INSERT OR REPLACE drops the old row and writes a new one, so each field of hero is stored,
// defaults included. To change one field, load the record with hero() first. A column added to the
// table must be listed here too, or every save would reset it to its default.
bool CollectionStore::saveHero(std::uint32_t user, const Hero& hero) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT OR REPLACE INTO heroes (user_index, hero_id, level, evolution, piece, reinforce,"
                         " costume, support_skill, artifact_level, legend, legend_acquired, star)"
                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
        if (!upsert.ready()) return false;
        upsert.bind(1, collectionUser(user));
        upsert.bind(2, static_cast<std::int64_t>(hero.id));
        upsert.bind(3, static_cast<std::int64_t>(hero.level));
        upsert.bind(4, static_cast<std::int64_t>(hero.evolution));
        upsert.bind(5, static_cast<std::int64_t>(hero.piece));
        upsert.bind(6, static_cast<std::int64_t>(hero.reinforce));
        upsert.bind(7, static_cast<std::int64_t>(hero.costume));
        upsert.bind(8, static_cast<std::int64_t>(hero.supportSkill));
        upsert.bind(9, static_cast<std::int64_t>(hero.artifactLevel));
        upsert.bind(10, static_cast<std::int64_t>(hero.legend));
        upsert.bind(11, static_cast<std::int64_t>(hero.legendAcquired));
        upsert.bindReal(12, hero.star);
        return collectionDone(upsert);
    });
}

std::vector<CollectionStore::Costume> CollectionStore::costumes(std::uint32_t user) {
    std::vector<Costume> found;
    collectionRows(players_,
                   "SELECT costume_index, level, owned, rental_seconds FROM costumes WHERE user_index = ?1"
                   " ORDER BY costume_index",
                   user, [&found](Statement& query) {
                       found.push_back({collection32(query, 0), collection32(query, 1), query.integer(2) != 0,
                                        collection32(query, 3)});
                   });
    return found;
}

// Replaces the whole row, as saveHero does, so the level, ownership and rental time must all be
// filled in.
bool CollectionStore::setCostume(std::uint32_t user, const Costume& costume) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT OR REPLACE INTO costumes (user_index, costume_index, level, owned, rental_seconds)"
                         " VALUES (?1, ?2, ?3, ?4, ?5)");
        if (!upsert.ready()) return false;
        upsert.bind(1, collectionUser(user));
        upsert.bind(2, static_cast<std::int64_t>(costume.index));
        upsert.bind(3, static_cast<std::int64_t>(costume.level));
        upsert.bind(4, static_cast<std::int64_t>(costume.owned));
        upsert.bind(5, static_cast<std::int64_t>(costume.rentalSeconds));
        return collectionDone(upsert);
    });
}

std::vector<std::int32_t> CollectionStore::portraits(std::uint32_t user) {
    std::vector<std::int32_t> found;
    collectionRows(players_, "SELECT portrait FROM portraits WHERE user_index = ?1 ORDER BY portrait", user,
                   [&found](Statement& query) { found.push_back(collection32(query, 0)); });
    return found;
}

// Returns 0 when no portrait is worn. wearPortrait takes the mark off the others when it sets one,
// which is why a single value is enough.
std::int32_t CollectionStore::wornPortrait(std::uint32_t user) {
    std::int32_t worn = 0;
    collectionRows(players_, "SELECT portrait FROM portraits WHERE user_index = ?1 AND worn = 1", user,
                   [&worn](Statement& query) { worn = collection32(query, 0); });
    return worn;
}

// Adding a portrait the user already has is ignored and still succeeds, and its worn mark stays as
// it is.
bool CollectionStore::addPortrait(std::uint32_t user, std::int32_t portrait) {
    return players_.run([&](sqlite3* db) {
        Statement insert(db, "INSERT OR IGNORE INTO portraits (user_index, portrait) VALUES (?1, ?2)");
        if (!insert.ready()) return false;
        insert.bind(1, collectionUser(user));
        insert.bind(2, static_cast<std::int64_t>(portrait));
        return collectionDone(insert);
    });
}

bool CollectionStore::wearPortrait(std::uint32_t user, std::int32_t portrait, bool wear) {
    return players_.run([&](sqlite3* db) {
        Statement owned(db, "SELECT 1 FROM portraits WHERE user_index = ?1 AND portrait = ?2");
        // One statement both sets and clears. Wearing 5 while 3 is worn touches all of the user's
        // rows: 5 gets 1 and the others 0. Taking 5 off touches only its own row.
        Statement update(db,
                         "UPDATE portraits SET worn = CASE WHEN portrait = ?2 AND ?3 = 1 THEN 1 ELSE 0 END"
                         " WHERE user_index = ?1 AND (portrait = ?2 OR ?3 = 1)");
        if (!owned.ready() || !update.ready()) return false;
        owned.bind(1, collectionUser(user));
        owned.bind(2, static_cast<std::int64_t>(portrait));
        // Ownership is tested first, because wearing a portrait the user lacks would match no row
        // to set and still clear the one being worn.
        if (owned.step() != SQLITE_ROW) return false;
        update.bind(1, collectionUser(user));
        update.bind(2, static_cast<std::int64_t>(portrait));
        update.bind(3, static_cast<std::int64_t>(wear));
        return collectionDone(update);
    });
}

// A player without a resources row also gets 0; use holdings() where that difference matters.
std::uint32_t CollectionStore::gold(std::uint32_t user) {
    std::uint32_t found = 0;
    collectionRows(players_, "SELECT gold FROM player_resources WHERE user_index = ?1", user,
                   [&found](Statement& query) { found = static_cast<std::uint32_t>(query.integer(0)); });
    return found;
}

// Averages over all players, so it binds no user and cannot go through collectionRows. Ratings of
// 0 are left out so that they do not pull the mean down: 4, 0 and 5 give 4.5. A hero nobody has
// rated is absent from the result.
std::vector<std::pair<std::uint32_t, float>> CollectionStore::starGrades() {
    std::vector<std::pair<std::uint32_t, float>> found;
    players_.run([&](sqlite3* db) {
        Statement query(db, "SELECT hero_id, AVG(star) FROM heroes WHERE star > 0 GROUP BY hero_id ORDER BY hero_id");
        if (!query.ready()) return false;
        while (query.step() == SQLITE_ROW)
            found.emplace_back(static_cast<std::uint32_t>(query.integer(0)), static_cast<float>(query.real(1)));
        return true;
    });
    return found;
}

// Numbers are unique per user, not across users: holding 1, 2 and 5, the next piece gets 6. Gaps
// are not filled, but the number of a removed highest piece is given out again. The piece is taken
// by value, so the caller's own copy does not receive the number; it is returned instead.
std::optional<std::uint32_t> CollectionStore::addNewPiece(std::uint32_t user, Piece piece) {
    std::uint32_t next = 1;
    collectionRows(players_, "SELECT COALESCE(MAX(unique_id), 0) + 1 FROM equipment WHERE user_index = ?1", user,
                   [&next](Statement& query) { next = static_cast<std::uint32_t>(query.integer(0)); });
    piece.uniqueId = next;
    if (!addPiece(user, piece)) return std::nullopt;
    return next;
}

// Loads all of the user's pieces with their options to find one, so it costs as much as pieces().
// Call that once instead when several are needed.
std::optional<Piece> CollectionStore::piece(std::uint32_t user, std::uint32_t uniqueId) {
    for (Piece& held : pieces(user))
        if (held.uniqueId == uniqueId) return std::move(held);
    return std::nullopt;
}

// The options must go with the piece: since addNewPiece can hand out the same number again,
// options left behind would turn up on the new piece.
bool CollectionStore::removePiece(std::uint32_t user, std::uint32_t uniqueId) {
    return players_.run([&](sqlite3* db) {
        Statement remove(db, "DELETE FROM equipment WHERE user_index = ?1 AND unique_id = ?2");
        Statement options(db, "DELETE FROM equipment_options WHERE user_index = ?1 AND unique_id = ?2");
        if (!remove.ready() || !options.ready()) return false;
        remove.bind(1, collectionUser(user));
        remove.bind(2, static_cast<std::int64_t>(uniqueId));
        options.bind(1, collectionUser(user));
        options.bind(2, static_cast<std::int64_t>(uniqueId));
        // sqlite3_changes counts the rows of the latest completed write, so it has to be read
        // before the options are deleted. A piece that is not held ends the chain with false; how
        // many options went is not checked, as there may be none.
        return collectionDone(remove) && sqlite3_changes(db) == 1 && collectionDone(options);
    });
}

// Writes the piece's own columns only. Its options and its position in the list are left alone, so
// changes to piece.options are not saved here.
bool CollectionStore::updatePiece(std::uint32_t user, const Piece& piece) {
    return players_.run([&](sqlite3* db) {
        Statement update(db,
                         "UPDATE equipment SET equip_index = ?3, grade = ?4, rare_level = ?5, reinforce_level = ?6,"
                         " socket = ?7, locked = ?8, storage = ?9, worn_deck = ?10, worn_hero = ?11"
                         " WHERE user_index = ?1 AND unique_id = ?2");
        if (!update.ready()) return false;
        update.bind(1, collectionUser(user));
        update.bind(2, static_cast<std::int64_t>(piece.uniqueId));
        update.bind(3, static_cast<std::int64_t>(piece.index));
        update.bind(4, static_cast<std::int64_t>(piece.grade));
        update.bind(5, static_cast<std::int64_t>(piece.rareLevel));
        update.bind(6, static_cast<std::int64_t>(piece.reinforceLevel));
        update.bind(7, piece.socket);
        update.bind(8, static_cast<std::int64_t>(piece.locked));
        update.bind(9, static_cast<std::int64_t>(piece.storage));
        update.bind(10, static_cast<std::int64_t>(piece.wornDeck));
        update.bind(11, static_cast<std::int64_t>(piece.wornHero));
        // An UPDATE that matches no row also ends in SQLITE_DONE, so the count is what tells a
        // missing piece from a saved one. SQLite counts a matched row even if its values stay the
        // same.
        return collectionDone(update) && sqlite3_changes(db) == 1;
    });
}

// Spaces in the pattern match any amount of white space, even none, but socket1 must come before
// socket2. From {"socket1":12,"socket2":0}, socket 1 gives 12. Text that does not fit leaves the
// values not yet read at 0.
std::int32_t CollectionStore::socketOf(const Piece& piece, int socket) {
    int sockets[2] = {0, 0};
    std::sscanf(piece.socket.c_str(), " { \"socket1\" : %d , \"socket2\" : %d", &sockets[0], &sockets[1]);
    // Sockets are numbered from 1; any other number gives 0 and never reaches the array.
    return socket == 1 || socket == 2 ? sockets[socket - 1] : 0;
}

// Changes only the piece in memory; updatePiece has to be called to keep it.
void CollectionStore::setSocket(Piece& piece, int socket, std::int32_t value) {
    // Both values are read first because the text is rebuilt as a whole. Setting socket 2 to 7 in
    // {"socket1":12,"socket2":0} gives {"socket1":12,"socket2":7}, in the form socketOf reads.
    std::int32_t sockets[2] = {socketOf(piece, 1), socketOf(piece, 2)};
    if (socket != 1 && socket != 2) return;
    sockets[socket - 1] = value;
    piece.socket = "{\"socket1\":" + std::to_string(sockets[0]) + ",\"socket2\":" + std::to_string(sockets[1]) + "}";
}

// An item without a row counts as 0, so callers can compare the result with a cost directly.
std::int64_t CollectionStore::itemCount(std::uint32_t user, std::int32_t item) {
    std::int64_t count = 0;
    players_.run([&](sqlite3* db) {
        Statement query(db, "SELECT count FROM items WHERE user_index = ?1 AND item_index = ?2");
        if (!query.ready()) return false;
        query.bind(1, collectionUser(user));
        query.bind(2, static_cast<std::int64_t>(item));
        if (query.step() == SQLITE_ROW) count = query.integer(0);
        return true;
    });
    return count;
}

// Sets the count to the given value and does not add to it, so the caller works out the new total.
// An existing row keeps its type, unlike with setItem; a new one gets type 0.
bool CollectionStore::setItemCount(std::uint32_t user, std::int32_t item, std::int64_t count) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO items (user_index, type, item_index, count) VALUES (?1, 0, ?2, ?3)"
                         " ON CONFLICT (user_index, item_index) DO UPDATE SET count = ?3");
        if (!upsert.ready()) return false;
        upsert.bind(1, collectionUser(user));
        upsert.bind(2, static_cast<std::int64_t>(item));
        upsert.bind(3, count);
        return collectionDone(upsert);
    });
}

// A recipe not yet begun comes back as a default Recipe, the same as after a failed query.
CollectionStore::Recipe CollectionStore::recipe(std::uint32_t user, std::int32_t outputIndex) {
    Recipe found;
    players_.run([&](sqlite3* db) {
        Statement query(db,
                        "SELECT current_exp, count FROM recipe_progress WHERE user_index = ?1 AND output_index = ?2");
        if (!query.ready()) return false;
        query.bind(1, collectionUser(user));
        query.bind(2, static_cast<std::int64_t>(outputIndex));
        if (query.step() == SQLITE_ROW) found = Recipe{collection32(query, 0), collection32(query, 1)};
        return true;
    });
    return found;
}

// Writes experience and count together, so a caller changing one should start from recipe() to
// keep the other.
bool CollectionStore::setRecipe(std::uint32_t user, std::int32_t outputIndex, const Recipe& recipe) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO recipe_progress (user_index, output_index, current_exp, count)"
                         " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (user_index, output_index) DO UPDATE SET"
                         " current_exp = ?3, count = ?4");
        if (!upsert.ready()) return false;
        upsert.bind(1, collectionUser(user));
        upsert.bind(2, static_cast<std::int64_t>(outputIndex));
        upsert.bind(3, static_cast<std::int64_t>(recipe.currentExp));
        upsert.bind(4, static_cast<std::int64_t>(recipe.mainMaterialCount));
        return collectionDone(upsert);
    });
}

std::optional<CollectionStore::Holdings> CollectionStore::holdings(std::uint32_t user) {
    std::optional<Holdings> found;
    players_.run([&](sqlite3* db) {
        // The expansions sit in a table of their own, where a player may have no row; COALESCE
        // turns that into 0 so the rest can still be read.
        Statement query(db,
                        "SELECT gold, ruby, inventory_base, inventory_extra, storage_base,"
                        " COALESCE((SELECT count FROM storage_expansions WHERE user_index = ?1), 0)"
                        " FROM player_resources WHERE user_index = ?1");
        if (!query.ready()) return false;
        query.bind(1, collectionUser(user));
        // A missing player is a successful read without a result, so the lambda returns true and
        // the optional stays empty.
        if (query.step() != SQLITE_ROW) return true;
        // The values fill Holdings by position, so the SELECT must list its columns in the order
        // of the struct's fields.
        found = Holdings{static_cast<std::uint32_t>(query.integer(0)),
                         static_cast<std::uint32_t>(query.integer(1)),
                         collection32(query, 2),
                         collection32(query, 3),
                         collection32(query, 4),
                         collection32(query, 5)};
        return true;
    });
    return found;
}

// Writes all the fields as absolute values, so pass a record freshly read with holdings();
// anything changed in between would be overwritten.
bool CollectionStore::setHoldings(std::uint32_t user, const Holdings& holdings) {
    return players_.run([&](sqlite3* db) {
        Statement update(db,
                         "UPDATE player_resources SET gold = ?2, ruby = ?3, inventory_base = ?4,"
                         " inventory_extra = ?5, storage_base = ?6 WHERE user_index = ?1");
        // Here excluded.count is the value this insert tried to store, so an existing row takes
        // the new number.
        Statement expansions(db,
                             "INSERT INTO storage_expansions (user_index, count) VALUES (?1, ?2)"
                             " ON CONFLICT (user_index) DO UPDATE SET count = excluded.count");
        if (!update.ready() || !expansions.ready()) return false;
        update.bind(1, collectionUser(user));
        update.bind(2, static_cast<std::int64_t>(holdings.gold));
        update.bind(3, static_cast<std::int64_t>(holdings.gems));
        update.bind(4, static_cast<std::int64_t>(holdings.inventoryBase));
        update.bind(5, static_cast<std::int64_t>(holdings.inventoryExtra));
        update.bind(6, static_cast<std::int64_t>(holdings.storageBase));
        expansions.bind(1, collectionUser(user));
        expansions.bind(2, static_cast<std::int64_t>(holdings.storageExpansions));
        // Only an existing player can be updated: without a resources row the count is 0, the
        // chain stops and no expansions row is written. The count is read before the second
        // statement, which would replace it.
        return collectionDone(update) && sqlite3_changes(db) == 1 && collectionDone(expansions);
    });
}
