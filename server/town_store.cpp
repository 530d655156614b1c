/*
 * Keeps each player's town state in SQLite: the mailbox and its rewards, quests taken and
 * finished, NPC refreshes, sold shop lines and attendance. Work on the database runs in a function
 * handed to players_.run, which gives it the connection and takes back whether it succeeded. Reads
 * start from an empty or default result and return that when a statement cannot be prepared, so a
 * failed read looks like no data. Several writes rely on ON CONFLICT to make a repeat harmless,
 * then ask for the changed rows where the caller must know whether something new happened.
 */
#include "town_store.h"

#include <algorithm>

#include "sql_statement.h"

namespace {

using Reward = TownStore::Reward;
using Post = TownStore::Post;
using TakenQuest = TownStore::TakenQuest;

// SQLite hands out 64-bit integers; the values kept here are narrowed to 32 bits. Columns count
// from 0, while bound parameters count from 1.
std::int32_t townColumn(Statement& query, int column) { return static_cast<std::int32_t>(query.integer(column)); }

// Binds the values in order from 1.
template <class... Values>
void bindTownValues(Statement& statement, Values... values) {
    // The fold over the comma runs from left to right, so the first value goes to ?1, the second
    // to ?2 and so on. Everything is bound as an integer, which is why statements with a message
    // bind their values by hand.
    int at = 1;
    (statement.bind(at++, static_cast<std::int64_t>(values)), ...);
}

// Runs the statement once to its end.
template <class... Values>
bool runTownStatement(sqlite3* db, const char* sql, Values... values) {
    Statement statement(db, sql);
    if (!statement.ready()) return false;
    bindTownValues(statement, values...);
    // True means the statement ran, not that it touched a row: an UPDATE or DELETE that matches
    // nothing also ends in SQLITE_DONE.
    return statement.step() == SQLITE_DONE;
}

// The rows changed by the last statement.
bool townRowsChanged(sqlite3* db) { return sqlite3_changes(db) > 0; }

// A mailbox seen for the first time is filled with the start posts.
bool seedStartPosts(sqlite3* db, std::uint32_t user, const std::vector<Post>& start) {
    // The mailbox row is the mark that the start posts were handed out, so it is inserted first
    // and tells a first visit from a later one.
    Statement mailbox(db, "INSERT INTO mailboxes (user_index) VALUES (?1) ON CONFLICT DO NOTHING");
    if (!mailbox.ready()) return false;
    mailbox.bind(1, static_cast<std::int64_t>(user));
    if (mailbox.step() != SQLITE_DONE) return false;
    // No change means the row was already there. The posts are then left alone, so start posts
    // added to the list later do not reach a known mailbox.
    if (!townRowsChanged(db)) return true;
    for (const Post& seeded : start) {
        // The received column is not named and takes the table's default.
        Statement post(db, "INSERT INTO posts (user_index, post_index, message) VALUES (?1, ?2, ?3)");
        if (!post.ready()) return false;
        post.bind(1, static_cast<std::int64_t>(user));
        post.bind(2, static_cast<std::int64_t>(seeded.index));
        post.bind(3, seeded.message);
        if (post.step() != SQLITE_DONE) return false;
        // The slot numbers the rewards within one post from 0, so postRewards can return them in
        // the order they were given.
        std::int64_t slot = 0;
        for (const Reward& reward : seeded.rewards) {
            if (!runTownStatement(db, "INSERT INTO post_rewards VALUES (?1, ?2, ?3, ?4, ?5, ?6)", user, seeded.index,
                                  slot++, reward.type, reward.index, reward.count))
                return false;
        }
    }
    return true;
}

// An empty list can mean a post without rewards or a query that could not be prepared; callers
// cannot tell the two apart.
std::vector<Reward> postRewards(sqlite3* db, std::uint32_t user, std::int32_t post) {
    std::vector<Reward> rewards;
    Statement query(db, "SELECT type, idx, count FROM post_rewards WHERE user_index = ?1 AND post_index = ?2"
                        " ORDER BY slot");
    if (!query.ready()) return rewards;
    query.bind(1, static_cast<std::int64_t>(user));
    query.bind(2, static_cast<std::int64_t>(post));
    while (query.step() == SQLITE_ROW) rewards.push_back({townColumn(query, 0), townColumn(query, 1), townColumn(query, 2)});
    return rewards;
}

// The first column of every row.
template <class... Values>
std::vector<std::int32_t> townIntegersOf(PlayerStore& players, const char* sql, Values... values) {
    // Used for single values as well: callers take the first entry and treat an empty list as 0.
    std::vector<std::int32_t> found;
    players.run([&](sqlite3* db) {
        Statement query(db, sql);
        if (!query.ready()) return false;
        bindTownValues(query, values...);
        while (query.step() == SQLITE_ROW) found.push_back(townColumn(query, 0));
        return true;
    });
    return found;
}

}  // namespace

std::vector<Post> TownStore::posts(std::uint32_t user, const std::vector<Post>& start) {
    std::vector<Post> found;
    players_.run([&](sqlite3* db) {
        // Seeding comes before the query so that the first look at a mailbox already lists the
        // start posts.
        if (!seedStartPosts(db, user, start)) return false;
        Statement query(db, "SELECT post_index, message, received FROM posts WHERE user_index = ?1 ORDER BY post_index");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        while (query.step() == SQLITE_ROW) found.push_back({townColumn(query, 0), query.text(1), query.integer(2) != 0, {}});
        // Rewards are fetched in a second pass, once the post query has been read to its end;
        // until then each post holds an empty list.
        for (Post& post : found) post.rewards = postRewards(db, user, post.index);
        return true;
    });
    return found;
}

// Returns the new post's number, or 0 when a statement fails.
std::int32_t TownStore::addPost(std::uint32_t user, const std::string& message, const std::vector<Reward>& rewards) {
    // Sent posts are numbered from here on, past any start post's number.
    constexpr std::int64_t kFirstSentPost = 1000;
    std::int32_t added = 0;
    players_.run([&](sqlite3* db) {
        // MAX over no rows is NULL, which COALESCE turns into 0 for a player without posts.
        Statement highest(db, "SELECT COALESCE(MAX(post_index), 0) FROM posts WHERE user_index = ?1");
        if (!highest.ready()) return false;
        highest.bind(1, static_cast<std::int64_t>(user));
        std::int64_t index = kFirstSentPost;
        // With a highest number of 12 the larger of 1000 and 13 gives 1000; once 1000 is taken the
        // next post gets 1001.
        if (highest.step() == SQLITE_ROW) index = std::max(index, highest.integer(0) + 1);
        Statement post(db, "INSERT INTO posts (user_index, post_index, message) VALUES (?1, ?2, ?3)");
        if (!post.ready()) return false;
        post.bind(1, static_cast<std::int64_t>(user));
        post.bind(2, index);
        post.bind(3, message);
        if (post.step() != SQLITE_DONE) return false;
        std::int64_t slot = 0;
        for (const Reward& reward : rewards) {
            if (!runTownStatement(db, "INSERT INTO post_rewards VALUES (?1, ?2, ?3, ?4, ?5, ?6)", user, index, slot++,
                                  reward.type, reward.index, reward.count))
                return false;
        }
        // Set only after the post and all its rewards are written, so a failure on the way leaves
        // the returned number at 0.
        added = static_cast<std::int32_t>(index);
        return true;
    });
    return added;
}

// The test for received = 0 sits in the UPDATE itself, so a post pays once: a second call changes
// no row and returns no value. A post that exists but has no rewards returns an empty list
// instead, which is a different answer.
std::optional<std::vector<Reward>> TownStore::receivePost(std::uint32_t user, std::int32_t post) {
    std::optional<std::vector<Reward>> paid;
    players_.run([&](sqlite3* db) {
        if (!runTownStatement(db, "UPDATE posts SET received = 1 WHERE user_index = ?1 AND post_index = ?2 AND received = 0",
                      user, post))
            return false;
        // The change count has to be read before another write; postRewards only selects.
        if (townRowsChanged(db)) paid = postRewards(db, user, post);
        return true;
    });
    return paid;
}

std::vector<TakenQuest> TownStore::takenQuests(std::uint32_t user) {
    std::vector<TakenQuest> found;
    players_.run([&](sqlite3* db) {
        // Sorted by SQLite's row number, which normally grows with each insert, so quests come in
        // the order they were taken.
        Statement query(db, "SELECT town, npc, quest, count FROM town_quests WHERE user_index = ?1 ORDER BY rowid");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        while (query.step() == SQLITE_ROW)
            found.push_back({townColumn(query, 0), townColumn(query, 1), townColumn(query, 2), townColumn(query, 3)});
        return true;
    });
    return found;
}

// Goes through the player's whole list and returns a copy; a change to its count must be saved
// with setQuestCount.
std::optional<TakenQuest> TownStore::takenQuest(std::uint32_t user, std::int32_t town, std::int32_t npc,
                                                std::int32_t quest) {
    for (const TakenQuest& taken : takenQuests(user)) {
        if (taken.town == town && taken.npc == npc && taken.quest == quest) return taken;
    }
    return std::nullopt;
}

// True only when the quest is newly taken. A quest already in the table keeps its row and count,
// and the answer is false, as it is when the statement fails.
bool TownStore::takeQuest(std::uint32_t user, std::int32_t town, std::int32_t npc, std::int32_t quest) {
    bool taken = false;
    players_.run([&](sqlite3* db) {
        if (!runTownStatement(db, "INSERT INTO town_quests (user_index, town, npc, quest) VALUES (?1, ?2, ?3, ?4)"
                          " ON CONFLICT DO NOTHING",
                      user, town, npc, quest))
            return false;
        taken = townRowsChanged(db);
        return true;
    });
    return taken;
}

// Removes the quest without a trace in the finished quests or the day's count, which is what sets
// it apart from finishQuest.
bool TownStore::dropQuest(std::uint32_t user, std::int32_t town, std::int32_t npc, std::int32_t quest) {
    return players_.run([&](sqlite3* db) {
        return runTownStatement(db, "DELETE FROM town_quests WHERE user_index = ?1 AND town = ?2 AND npc = ?3 AND quest = ?4",
                        user, town, npc, quest);
    });
}

bool TownStore::setQuestCount(std::uint32_t user, std::int32_t town, std::int32_t npc, std::int32_t quest,
                              std::int32_t count) {
    // The count is bound last as ?5 although it stands first in the SQL; the numbered parameters
    // follow the argument order, not their place in the text.
    return players_.run([&](sqlite3* db) {
        return runTownStatement(db, "UPDATE town_quests SET count = ?5 WHERE user_index = ?1 AND town = ?2 AND npc = ?3"
                            " AND quest = ?4",
                        user, town, npc, quest, count);
    });
}

// Three writes joined by &&, so a failing one stops those after it: the quest leaves the taken
// list, enters the finished list and raises the day's count. The first finish inserts 1, the next
// makes it 2. A quest already in the finished list is not entered twice, but the count still
// rises.
bool TownStore::finishQuest(std::uint32_t user, std::int32_t town, std::int32_t npc, std::int32_t quest) {
    return players_.run([&](sqlite3* db) {
        return runTownStatement(db, "DELETE FROM town_quests WHERE user_index = ?1 AND town = ?2 AND npc = ?3 AND quest = ?4",
                        user, town, npc, quest) &&
               runTownStatement(db, "INSERT INTO town_quests_done VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO NOTHING", user, town,
                        npc, quest) &&
               runTownStatement(db, "INSERT INTO town_quest_days VALUES (?1, 1)"
                            " ON CONFLICT (user_index) DO UPDATE SET finished = finished + 1",
                        user);
    });
}

// A player without a row has finished 0. No date is compared here; the stored number is returned
// as it stands.
std::int32_t TownStore::finishedToday(std::uint32_t user) {
    const std::vector<std::int32_t> finished =
        townIntegersOf(players_, "SELECT finished FROM town_quest_days WHERE user_index = ?1", user);
    return finished.empty() ? 0 : finished.front();
}

// Replaces the number, where finishQuest adds 1 to it, so passing 0 starts a new count.
bool TownStore::setFinishedToday(std::uint32_t user, std::int32_t finished) {
    return players_.run([&](sqlite3* db) {
        return runTownStatement(db, "INSERT INTO town_quest_days VALUES (?1, ?2)"
                                    " ON CONFLICT (user_index) DO UPDATE SET finished = ?2",
                                user, finished);
    });
}

// Holds the quests finished since the NPC's last refreshOffer, which empties this list.
std::vector<std::int32_t> TownStore::doneQuests(std::uint32_t user, std::int32_t town, std::int32_t npc) {
    return townIntegersOf(players_,
                      "SELECT quest FROM town_quests_done WHERE user_index = ?1 AND town = ?2 AND npc = ?3",
                      user, town, npc);
}

// Reads the count that refreshOffer keeps; an NPC never refreshed has no row and gives 0.
std::int32_t TownStore::paidRefreshes(std::uint32_t user, std::int32_t town, std::int32_t npc) {
    const std::vector<std::int32_t> paid = townIntegersOf(
        players_, "SELECT paid FROM npc_offers WHERE user_index = ?1 AND town = ?2 AND npc = ?3", user,
        town, npc);
    return paid.empty() ? 0 : paid.front();
}

// Forgets the NPC's finished quests and then counts the refresh. The added value is 1 for a paid
// refresh and 0 for a free one: a count of 2 becomes 3 or stays 2. A free refresh still creates
// the row if there was none.
bool TownStore::refreshOffer(std::uint32_t user, std::int32_t town, std::int32_t npc, bool paid) {
    return players_.run([&](sqlite3* db) {
        return runTownStatement(db, "DELETE FROM town_quests_done WHERE user_index = ?1 AND town = ?2 AND npc = ?3", user,
                        town, npc) &&
               runTownStatement(db, "INSERT INTO npc_offers VALUES (?1, ?2, ?3, ?4)"
                            " ON CONFLICT (user_index, town, npc) DO UPDATE SET paid = paid + excluded.paid",
                        user, town, npc, paid ? 1 : 0);
    });
}

// Lines are the keys given to sellLine, which the shop routes count from 0. All four values must
// match those of the sale, including town and NPC 0 for shops that have none.
std::vector<std::int32_t> TownStore::soldLines(std::uint32_t user, std::int32_t shopType, std::int32_t town,
                                               std::int32_t npc) {
    return townIntegersOf(players_,
                      "SELECT line FROM shop_sold WHERE user_index = ?1 AND shop_type = ?2 AND town = ?3 AND npc = ?4",
                      user, shopType, town, npc);
}

// Selling a line that is already sold changes nothing and still counts as success, so the result
// does not show whether the line was free; check soldLines first.
bool TownStore::sellLine(std::uint32_t user, std::int32_t shopType, std::int32_t town, std::int32_t npc,
                         std::int32_t line) {
    return players_.run([&](sqlite3* db) {
        return runTownStatement(db, "INSERT INTO shop_sold VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO NOTHING", user, shopType,
                        town, npc, line);
    });
}

// Clears the type's sold lines for this player in every town and at every NPC, since neither is
// part of the condition.
bool TownStore::restock(std::uint32_t user, std::int32_t shopType) {
    return players_.run([&](sqlite3* db) {
        return runTownStatement(db, "DELETE FROM shop_sold WHERE user_index = ?1 AND shop_type = ?2", user, shopType);
    });
}

// A player without a row gets the default Attendance, the same as when the query cannot be
// prepared.
TownStore::Attendance TownStore::attendance(std::uint32_t user) {
    Attendance found;
    players_.run([&](sqlite3* db) {
        Statement query(db, "SELECT day, taken, first_day, first_taken FROM attendance WHERE user_index = ?1");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        if (query.step() == SQLITE_ROW)
            found = {townColumn(query, 0), query.integer(1) != 0, townColumn(query, 2), query.integer(3) != 0};
        return true;
    });
    return found;
}

// Replaces the whole row, so pass all four fields and not just the changed one; start from what
// attendance returned. The flags are stored as 1 and 0 and read back as "not 0".
bool TownStore::saveAttendance(std::uint32_t user, const Attendance& attendance) {
    return players_.run([&](sqlite3* db) {
        return runTownStatement(db, "INSERT OR REPLACE INTO attendance VALUES (?1, ?2, ?3, ?4, ?5)", user, attendance.day,
                        attendance.taken ? 1 : 0, attendance.firstDay, attendance.firstTaken ? 1 : 0);
    });
}

