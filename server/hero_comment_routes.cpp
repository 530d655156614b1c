/*
 * Serves a hero's comment board from the hero_comments and comment_likes tables, with one route
 * each for reading, liking and writing. A handler checks its input, runs its SQL inside
 * PlayerStore::run and turns the outcome into a result code in a FlatBuffers reply. The run
 * callbacks hand their findings out through captured locals, so the reply is built after the
 * database work has ended. Writing a comment also sets the star of the writer's own row in heroes,
 * which ties the board to the star grades read elsewhere.
 */
#include "hero_comment_routes.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection_store.h"
#include "hero_comment_generated.h"
#include "hero_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "sql_statement.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The four result codes travel in the reply body; only an unreadable hero id is answered with an
// HTTP error instead.
constexpr std::int32_t kCommentDone = 127;
// No such comment, or a hero the writer does not own.
constexpr std::int32_t kCommentUnknown = 50;
constexpr std::int32_t kCommentLikedBefore = 26;
// Nothing the board writes: no text, too long a text, or a rating the stars cannot give.
constexpr std::int32_t kCommentEmpty = 4;
// Counted in characters and not in bytes, so 90 accented or Asian letters pass although they take
// more than 90 bytes.
constexpr std::size_t kCommentMaxCharacters = 90;
// The board's stars give 1 to 5; 0 is a comment without a star tapped.
constexpr float kMostStars = 5.0f;

// Takes whole numbers from 0 to 5. For example 4.0 passes, 4.5 fails because its floor is 4.0, and
// NaN fails because its comparisons are false.
bool starsGiven(float rating) {
    return rating >= 0.0f && rating <= kMostStars && std::floor(rating) == rating;
}

// One row of the comment query. The fields are filled by position, so their order must stay that
// of the query's columns.
struct StoredHeroComment {
    std::uint32_t user = 0;
    std::int32_t id = 0;
    std::string nickname;
    std::string text;
    float rating = 0;
    std::int32_t likes = 0;
    std::string written;
};

// Reads a hero's comments in ascending comment id. The left join keeps a comment whose writer has
// no players row and gives it an empty nickname; an inner join would drop it from the list and
// from the average.
std::vector<StoredHeroComment> heroCommentsOf(PlayerStore& players, std::uint32_t hero) {
    std::vector<StoredHeroComment> found;
    players.run([&](sqlite3* db) {
        Statement query(db,
                        "SELECT c.user_index, c.comment_id, COALESCE(p.nickname, ''), c.text, c.rating, c.likes,"
                        " c.written FROM hero_comments c LEFT JOIN players p ON p.user_index = c.user_index"
                        " WHERE c.hero_id = ?1 ORDER BY c.comment_id");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(hero));
        // Anything but a row ends the loop, an error as well as the end of the rows, and what was
        // collected until then is returned.
        while (query.step() == SQLITE_ROW) {
            found.push_back({static_cast<std::uint32_t>(query.integer(0)), static_cast<std::int32_t>(query.integer(1)),
                             query.text(2), query.text(3), static_cast<float>(query.real(4)),
                             static_cast<std::int32_t>(query.integer(5)), query.text(6)});
        }
        return true;
    });
    return found;
}

// Builds the strings and the table of one comment in the builder. FlatBuffers forbids nesting, so
// call it only while no other table or vector is being built there.
flatbuffers::Offset<proto::proto_heroComment> heroCommentEntry(flatbuffers::FlatBufferBuilder& fbb, const StoredHeroComment& c) {
    return proto::Createproto_heroCommentDirect(fbb, c.user, c.id, c.nickname.c_str(), 0, 0, 0, 0, "", c.text.c_str(),
                                               c.rating, c.likes, c.written.c_str());
}

// Goes through the comments once, summing the ratings and building the entries, and picks out the
// reader's own on the way.
RouteReply heroCommentReadReply(PlayerStore& players, std::uint32_t user, std::uint32_t hero) {
    const std::vector<StoredHeroComment> comments = heroCommentsOf(players, hero);
    flatbuffers::FlatBufferBuilder fbb(512);
    float sum = 0;
    // Stays a null offset when the reader has not commented on this hero, and the result then
    // carries no own comment.
    flatbuffers::Offset<proto::proto_heroComment> own;
    std::vector<flatbuffers::Offset<proto::proto_heroComment>> entries;
    for (const StoredHeroComment& comment : comments) {
        sum += comment.rating;
        entries.push_back(heroCommentEntry(fbb, comment));
        // The reader's comment is built a second time, so it stands both in the list and on its
        // own.
        if (comment.user == user) own = heroCommentEntry(fbb, comment);
    }
    // Comments with a rating of 0 count in the average: ratings 5, 4 and 0 give 9 / 3 = 3.0. The
    // test for an empty list keeps 0 / 0 out of the reply.
    const float average = comments.empty() ? 0.0f : sum / static_cast<float>(comments.size());
    const auto list = fbb.CreateVector(entries);
    fbb.Finish(proto::Createproto_readHeroCommentResult(fbb, kCommentDone, average, own, list));
    return route_body::reply(fbb);
}

// The defaults serve the answer for an unknown comment, which has neither an id nor a count to
// give.
RouteReply heroCommentLikeReply(std::int32_t result, std::int32_t comment = 0, std::int32_t likes = 0) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateCommentLikeResult(fbb, result, comment, likes);
    });
}

// Finds the comment, records the like, then raises the count. The order matters: the like record
// decides whether the count may rise.
RouteReply heroCommentLike(PlayerStore& players, std::uint32_t user, std::uint32_t hero, std::int32_t comment) {
    std::optional<std::int32_t> likes;
    bool before = false;
    players.run([&](sqlite3* db) {
        Statement find(db, "SELECT likes FROM hero_comments WHERE comment_id = ?1 AND hero_id = ?2");
        if (!find.ready()) return false;
        find.bind(1, static_cast<std::int64_t>(comment));
        find.bind(2, static_cast<std::int64_t>(hero));
        // No row means that the id does not exist or belongs to another hero. likes then stays
        // empty, which selects the unknown answer below.
        if (find.step() != SQLITE_ROW) return true;
        likes = static_cast<std::int32_t>(find.integer(0));
        Statement mark(db, "INSERT OR IGNORE INTO comment_likes (user_index, comment_id) VALUES (?1, ?2)");
        if (!mark.ready()) return false;
        mark.bind(1, static_cast<std::int64_t>(user));
        mark.bind(2, static_cast<std::int64_t>(comment));
        if (mark.step() != SQLITE_DONE) return false;
        // An insert that was ignored changes no row, which is how a repeated like shows. The count
        // must be read before the next statement that changes rows, since that one would replace
        // it.
        if (sqlite3_changes(db) == 0) {
            before = true;
            return true;
        }
        // The addition happens in SQL and is repeated on the local copy for the reply: a stored 7
        // becomes 8 in both.
        Statement raise(db, "UPDATE hero_comments SET likes = likes + 1 WHERE comment_id = ?1");
        if (!raise.ready()) return false;
        raise.bind(1, static_cast<std::int64_t>(comment));
        if (raise.step() != SQLITE_DONE) return false;
        *likes += 1;
        return true;
    });
    if (!likes) return heroCommentLikeReply(kCommentUnknown);
    return heroCommentLikeReply(before ? kCommentLikedBefore : kCommentDone, comment, *likes);
}

// The answer to a write borrows the costume result table, of which it sets just the result.
RouteReply heroCommentWriteReply(std::int32_t result) {
    return route_body::built(
        [result](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_costumeWearResult(fbb, result); });
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. For example é
// is C3 A9: C3 is counted, A9 is not, which makes one character.
std::size_t heroCommentCharacters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

RouteReply heroCommentWrite(PlayerStore& players, std::uint32_t user, const proto::proto_updateHeroComment& body) {
    // A text field left out of the request reads as null and becomes an empty string, which the
    // next test refuses.
    const std::string text = body.text() != nullptr ? body.text()->str() : std::string();
    const float rating = body.rating();
    if (text.empty() || heroCommentCharacters(text) > kCommentMaxCharacters || !starsGiven(rating))
        return heroCommentWriteReply(kCommentEmpty);
    // The rating is averaged into every player's view of the hero: only its owner rates it.
    if (!CollectionStore(players).hero(user, body.hero_id())) return heroCommentWriteReply(kCommentUnknown);
    // A second comment by the same player on the same hero replaces text, rating and time only.
    // The comment id and the likes are not in the update, so the comment keeps its place in the
    // list and its likes.
    const bool written = players.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO hero_comments (user_index, hero_id, text, rating, written)"
                         " VALUES (?1, ?2, ?3, ?4, strftime('%Y-%m-%d %H:%M:%S', 'now'))"
                         " ON CONFLICT (user_index, hero_id) DO UPDATE SET text = excluded.text,"
                         " rating = excluded.rating, written = excluded.written");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, static_cast<std::int64_t>(body.hero_id()));
        upsert.bind(3, text);
        upsert.bindReal(4, rating);
        if (upsert.step() != SQLITE_DONE) return false;
        // The rating is the star grade of the writer's hero, which the star read averages.
        Statement star(db, "UPDATE heroes SET star = ?3 WHERE user_index = ?1 AND hero_id = ?2");
        if (!star.ready()) return false;
        star.bind(1, static_cast<std::int64_t>(user));
        star.bind(2, static_cast<std::int64_t>(body.hero_id()));
        star.bindReal(3, rating);
        return star.step() == SQLITE_DONE;
    });
    // A write that did not reach the store shares its code with a hero that is not owned.
    return heroCommentWriteReply(written ? kCommentDone : kCommentUnknown);
}

}  // namespace

// Adds the routes in order and stops at the first one the table refuses; those before it have been
// added by then.
bool HeroCommentRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    std::vector<Route> commentRoutes = {
        player_route::playerRead(
            "v0/user/hero/readHeroComment",
            [&players](const RouteRequest& request, std::uint32_t user) -> std::optional<RouteReply> {
                // The hero id is the second path parameter.
                const std::optional<std::uint32_t> hero = route_body::decimal(request.parameters[1]);
                if (!hero) return RouteReply::text(400, "the hero id is not a number");
                return heroCommentReadReply(players, user, *hero);
            },
            2),
        player_route::playerBody<proto::proto_updateCommentLike>(
            "v0/user/hero/updateCommentLike", "proto_updateCommentLike",
            [&players](const proto::proto_updateCommentLike& body, std::uint32_t user) {
                return heroCommentLike(players, user, body.hero_id(), static_cast<std::int32_t>(body.comment_id()));
            }),
        player_route::playerBody<proto::proto_updateHeroComment>(
            "v0/user/hero/updateHeroComment", "proto_updateHeroComment",
            [&players](const proto::proto_updateHeroComment& body, std::uint32_t user) {
                return heroCommentWrite(players, user, body);
            }),
    };
    for (Route& route : commentRoutes) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
