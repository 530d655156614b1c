/*
 * Keeps team texts and the deck chosen for each content in SQLite, through the connection that
 * PlayerStore::run hands to each callback. Each method prepares its own statement, binds it, steps
 * it and copies the result into a local before the callback ends. The reads drop run's result, so
 * a statement that cannot be prepared looks the same as a missing row. The writes return run's
 * result to the caller.
 */
#include "team_text_store.h"

#include "sql_statement.h"

// An empty text that was saved comes back as a present but empty string, which differs from
// nullopt.
std::optional<std::string> TeamTextStore::text(std::uint32_t user, std::string_view team, std::int64_t key,
                                               std::string_view kind) {
    std::optional<std::string> found;
    players_.run([&](sqlite3* db) {
        Statement query(db,
                        "SELECT text FROM team_texts WHERE user_index = ?1 AND team = ?2 AND team_key = ?3"
                        " AND kind = ?4");
        if (!query.ready()) return false;
        // Parameters are numbered from 1 as in ?1, while the result columns read below count from
        // 0.
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, team);
        query.bind(3, key);
        query.bind(4, kind);
        if (query.step() == SQLITE_ROW) found = query.text(0);
        return true;
    });
    return found;
}

bool TeamTextStore::setText(std::uint32_t user, std::string_view team, std::int64_t key, std::string_view kind,
                            std::string_view text) {
    return players_.run([&](sqlite3* db) {
        // REPLACE works through a unique key of the table: the old row goes when the new one has
        // the same key. One text per user, team, key and kind therefore needs a key over these
        // four columns.
        Statement upsert(db,
                         "INSERT OR REPLACE INTO team_texts (user_index, team, team_key, kind, text)"
                         " VALUES (?1, ?2, ?3, ?4, ?5)");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, team);
        upsert.bind(3, key);
        upsert.bind(4, kind);
        upsert.bind(5, text);
        // A write returns no rows, so SQLITE_DONE is its one successful end.
        return upsert.step() == SQLITE_DONE;
    });
}

// The default 0 stays when no row is found, so a stored 0 and no choice cannot be told apart.
std::int64_t TeamTextStore::contentDeck(std::uint32_t user, std::int64_t slotType) {
    std::int64_t deck = 0;
    players_.run([&](sqlite3* db) {
        Statement query(db, "SELECT deck_index FROM content_decks WHERE user_index = ?1 AND slot_type = ?2");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, slotType);
        if (query.step() == SQLITE_ROW) deck = query.integer(0);
        return true;
    });
    return deck;
}

// Stores the index as given, replacing the content's earlier choice.
bool TeamTextStore::setContentDeck(std::uint32_t user, std::int64_t slotType, std::int64_t deckIndex) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT OR REPLACE INTO content_decks (user_index, slot_type, deck_index) VALUES (?1, ?2, ?3)");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, slotType);
        upsert.bind(3, deckIndex);
        return upsert.step() == SQLITE_DONE;
    });
}

std::vector<std::int64_t> TeamTextStore::savedDecks(std::uint32_t user) {
    std::vector<std::int64_t> decks;
    players_.run([&](sqlite3* db) {
        // UNION drops duplicates, so a deck with both members and a name is listed once, and ORDER
        // BY 1 sorts the joined result. The three parts share ?1 and ?2, so two binds serve them
        // all. The bound is exclusive: deck 100 is listed, 101 is not.
        Statement query(db,
                        "SELECT team_key FROM team_members WHERE user_index = ?1 AND team = 'deck' AND team_key < ?2"
                        " UNION SELECT deck_index FROM team_names WHERE user_index = ?1 AND deck_index < ?2"
                        " UNION SELECT team_key FROM team_texts WHERE user_index = ?1 AND team = 'deck'"
                        " AND team_key < ?2 ORDER BY 1");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, kFirstFixedKey);
        while (query.step() == SQLITE_ROW) decks.push_back(query.integer(0));
        return true;
    });
    return decks;
}

// Empty can be read as unnamed because the rename route refuses empty names.
std::string TeamTextStore::deckName(std::uint32_t user, std::int64_t deckIndex) {
    std::string name;
    players_.run([&](sqlite3* db) {
        Statement query(db, "SELECT name FROM team_names WHERE user_index = ?1 AND deck_index = ?2");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, deckIndex);
        if (query.step() == SQLITE_ROW) name = query.text(0);
        return true;
    });
    return name;
}

std::vector<TeamTextStore::Text> TeamTextStore::texts(std::uint32_t user, std::string_view kind) {
    std::vector<Text> found;
    players_.run([&](sqlite3* db) {
        // The order puts the "deck" texts before the "slot" texts, each group by rising key.
        Statement query(db,
                        "SELECT team, team_key, text FROM team_texts WHERE user_index = ?1 AND kind = ?2"
                        " ORDER BY team, team_key");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, kind);
        while (query.step() == SQLITE_ROW) found.push_back({query.text(0), query.integer(1), query.text(2)});
        return true;
    });
    return found;
}
