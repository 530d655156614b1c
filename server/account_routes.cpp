/*
 * Registers the routes that look up, create, name, rename, link and delete player accounts, all
 * working on one PlayerStore. AccountRoutes::add registers the lookup and the two creation steps,
 * then addAccountChanges adds the routes for later changes. An account first exists without a
 * nickname and counts as having a character once the nickname is set; the membership replies tell
 * these stages apart. Most handlers find the account by the id in the body, while the rename gets
 * a user index from player_route. Answers are FlatBuffers messages, and refused input or a failed
 * write gets a plain text 400 or 500.
 */
#include "account_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <optional>

#include "account_generated.h"
#include "collection_store.h"
#include "player_route.h"
#include "route_body.h"
#include "sql_statement.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Longer texts are refused rather than stored.
constexpr std::size_t kLongestAccountId = 128;
// In bytes, since it is compared with the size of the UTF-8 text: 21 characters of three bytes
// each take 63 and pass, 22 take 66 and are refused.
constexpr std::size_t kLongestNickname = 64;
constexpr std::uint32_t kDefaultServer = 1;

// These travel in the same reply field as the nickname creation's answers below, so the five
// values must stay distinct.
constexpr char kHasCharacter = 'g';
constexpr char kNoCharacter = 'f';
constexpr char kNoAccount = 'e';
// The nickname creation's answers.
constexpr char kNicknameMade = 0;
constexpr char kNicknameTaken = 'k';
// A later rename spends one ticket and answers with one of these.
constexpr std::int32_t kRenameTicket = 1101;
constexpr std::uint8_t kRenamed = 0;
// The same number as the letter k in kNicknameTaken, but sent in the rename's own reply as an
// unsigned byte.
constexpr std::uint8_t kRenameTaken = 107;
constexpr std::uint8_t kRenameNoTicket = 109;

RouteReply membership(char letter, std::uint32_t server) {
    // Only a starting size; the builder grows when a message needs more.
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_userMembership(fbb, static_cast<std::int8_t>(letter), server));
    return route_body::reply(fbb);
}

RouteReply standing(const std::optional<PlayerAccount>& account, std::uint32_t server) {
    // The server passed in counts only here, where no account can supply one. An account on server
    // 3 answers 3 even when the request asked for server 1.
    if (!account) return membership(kNoAccount, server);
    return membership(account->nickname.empty() ? kNoCharacter : kHasCharacter, account->server);
}

// The "server" of the query string; the default server when it is absent or not a number.
std::uint32_t serverOf(const RouteRequest& request) {
    return route_body::decimal(request.queryValue("server")).value_or(kDefaultServer);
}

using route_body::textOf;

// The account's level, 0 while it has no resource record yet.
std::int32_t accountLevelOf(PlayerStore& players, std::uint32_t userIndex) {
    std::int32_t level = 0;
    // The result of run is not needed: a missing row and a statement that does not prepare both
    // leave the level at 0.
    players.run([&](sqlite3* db) {
        Statement query(db, "SELECT account_level FROM player_resources WHERE user_index = ?1");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(userIndex));
        if (query.step() == SQLITE_ROW) level = static_cast<std::int32_t>(query.integer(0));
        return true;
    });
    return level;
}

// The servers holding an account of the login: one row per account the store keeps, none for a
// login it does not know.
RouteReply accountServers(PlayerStore& players, std::string_view accountId) {
    flatbuffers::FlatBufferBuilder fbb(128);
    std::vector<flatbuffers::Offset<proto::proto_userServer>> rows;
    if (const std::optional<PlayerAccount> account = players.find(accountId)) {
        const bool member = !account->nickname.empty();
        // An account without a nickname still gets a row, with a member flag of 0, level 0 and no
        // name, and the level query is skipped for it. The row is finished before the list starts,
        // because FlatBuffers does not allow one table to be built inside another.
        rows.push_back(proto::Createproto_userServerDirect(
            fbb, member ? 1 : 0, static_cast<std::int32_t>(account->server),
            member ? accountLevelOf(players, account->userIndex) : 0,
            member ? account->nickname.c_str() : nullptr));
    }
    fbb.Finish(proto::Createproto_userServerListDirect(fbb, &rows));
    return route_body::reply(fbb);
}

// Another player of the player's server already goes by the nickname.
bool nicknameTakenFrom(PlayerStore& players, std::uint32_t user, std::string_view nickname) {
    bool taken = false;
    players.run([&](sqlite3* db) {
        // The join takes the server from the asking player's own row, so the same nickname on
        // another server does not clash. Leaving out ?1 lets players ask for the name they already
        // have. A user without a row in players joins with nothing, and the name then counts as
        // free.
        Statement query(db,
                        "SELECT 1 FROM players AS other JOIN players AS me ON me.user_index = ?1 "
                        "WHERE other.nickname = ?2 AND other.server = me.server AND other.user_index <> ?1");
        if (!query.ready()) return false;
        // One bind fills both uses of ?1.
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, nickname);
        taken = query.step() == SQLITE_ROW;
        return true;
    });
    return taken;
}

// A login without an account yields false here, so the caller goes on to setNickname and answers
// from its result.
bool nicknameTaken(PlayerStore& players, std::string_view accountId, std::string_view nickname) {
    const std::optional<PlayerAccount> account = players.find(accountId);
    return account && nicknameTakenFrom(players, account->userIndex, nickname);
}

RouteReply renameReply(std::uint8_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_updateUserNameReply(fbb, result));
    return route_body::reply(fbb);
}

bool usableAccountId(std::string_view id) { return !id.empty() && id.size() <= kLongestAccountId; }

// Runs one bound statement on the store; false when it could not run.
template <class Bind>
bool changeAccounts(PlayerStore& players, const char* sql, Bind bind) {
    // True means the statement ran to its end, not that a row changed: an UPDATE whose WHERE
    // matches nothing also finishes with SQLITE_DONE. Callers that need to know whether a row was
    // hit must look again, as the linking route does.
    return players.run([&](sqlite3* db) {
        Statement statement(db, sql);
        if (!statement.ready()) return false;
        bind(statement);
        return statement.step() == SQLITE_DONE;
    });
}

// The messages of a player who has an account already: rename, look up, link, delete, move.
bool addAccountChanges(RouteTable& routes, PlayerStore& players, std::string& error) {
    const auto refused = [](const char* why) { return RouteReply::text(400, why); };
    // The handlers run long after this function has returned, so they keep a pointer to the store
    // itself, which has to outlive the routes.
    PlayerStore* store = &players;
    // Copied into the rename handler, which therefore does not depend on this local; the handler
    // is mutable so that it can change its copy.
    CollectionStore tickets(players);
    return routes.add(player_route::playerBody<proto::proto_updateUserName>(
                          "v0/user/resource/updateUserName", "proto_updateUserName",
                          [store, refused, tickets](const proto::proto_updateUserName& body, std::uint32_t user) mutable {
                              const std::string_view nickname = textOf(body.nickname());
                              if (nickname.empty() || nickname.size() > kLongestNickname)
                                  return refused("the nickname is empty or too long");
                              // The ticket is checked before the name, so a player without one is
                              // told so even when the nickname is taken as well.
                              const std::int64_t held = tickets.itemCount(user, kRenameTicket);
                              if (held < 1) return renameReply(kRenameNoTicket);
                              if (nicknameTakenFrom(*store, user, nickname)) return renameReply(kRenameTaken);
                              // The name is written before the ticket is spent, so a taken
                              // nickname or a failed update costs the player nothing.
                              if (!changeAccounts(*store, "UPDATE players SET nickname = ?2 WHERE user_index = ?1",
                                                  [&](Statement& update) {
                                                      update.bind(1, static_cast<std::int64_t>(user));
                                                      update.bind(2, nickname);
                                                  }))
                                  return RouteReply::text(500, "the nickname was not kept");
                              // Writes the new total, not a difference: 3 tickets held become 2.
                              // The total comes from the count read at the start of the handler,
                              // so nothing in between may change the tickets.
                              tickets.setItemCount(user, kRenameTicket, held - 1);
                              return renameReply(kRenamed);
                          }),
                      error) &&
           routes.add({"POST", "v0/user/account/isMembershipList", "proto_checkUserAccount",
                       [store, refused](const RouteRequest& request) -> std::optional<RouteReply> {
                           const std::string_view id =
                               textOf(route_body::of<proto::proto_checkUserAccount>(request)->account_id());
                           if (!usableAccountId(id)) return refused("the account id is empty or too long");
                           return accountServers(*store, id);
                       }},
                      error) &&
           // The guest's account carries on under the linked id.
           routes.add({"POST", "v0/user/accountLinking", "proto_accountLinking",
                       [store, refused](const RouteRequest& request) -> std::optional<RouteReply> {
                           const auto* body = route_body::of<proto::proto_accountLinking>(request);
                           const std::string_view guest = textOf(body->guest_id());
                           const std::string_view linked = textOf(body->user_id());
                           if (!usableAccountId(guest) || !usableAccountId(linked))
                               return refused("an account id is empty or too long");
                           // Only an id without an account takes over the guest's row. When the
                           // linked id already has one, the guest's row stays under the guest id
                           // and no account is replaced.
                           if (!store->find(linked)) {
                               // The row must match both the guest id and the server in the body,
                               // so a guest known only on another server is not moved. The result
                               // is dropped because the lookup below decides the answer.
                               changeAccounts(*store,
                                              "UPDATE players SET account_id = ?2 WHERE account_id = ?1 AND server = ?3",
                                              [&](Statement& update) {
                                                  update.bind(1, guest);
                                                  update.bind(2, linked);
                                                  update.bind(3, static_cast<std::int64_t>(body->server()));
                                              });
                           }
                           constexpr std::int8_t kLinked = 127;
                           constexpr std::int8_t kNothingToLink = 5;
                           // Looks again instead of trusting the update, which succeeds even when
                           // it matches no row. An unknown guest leaves the linked id without an
                           // account and gets 5; repeating a link that went through finds the
                           // account and gets 127 again.
                           const bool linkedNow = store->find(linked).has_value();
                           return route_body::built([linkedNow](flatbuffers::FlatBufferBuilder& fbb) {
                               return proto::Createproto_accountLinkingReply(fbb, linkedNow ? kLinked : kNothingToLink);
                           });
                       }},
                      error) &&
           routes.add({"POST", "v0/user/account/delete", "proto_accountDelete",
                       [store, refused](const RouteRequest& request) -> std::optional<RouteReply> {
                           const auto* body = route_body::of<proto::proto_accountDelete>(request);
                           const std::string_view id = textOf(body->account_id());
                           if (!usableAccountId(id)) return refused("the account id is empty or too long");
                           // Stays 0 when the statement cannot be prepared, which then answers
                           // like an account that was not there.
                           int deleted = 0;
                           store->run([&](sqlite3* db) {
                               Statement erase(db, "DELETE FROM players WHERE account_id = ?1 AND server = ?2");
                               if (!erase.ready()) return false;
                               erase.bind(1, id);
                               erase.bind(2, static_cast<std::int64_t>(body->server()));
                               const bool done = erase.step() == SQLITE_DONE;
                               // SQLITE_DONE does not tell a deleted row from no match, so the row
                               // count decides the reply. It belongs to the connection and has to
                               // be read before another write runs on it.
                               deleted = sqlite3_changes(db);
                               return done;
                           });
                           constexpr std::int32_t kAccountDeleted = 127;
                           constexpr std::int32_t kNoSuchAccount = 5;
                           return route_body::built([deleted](flatbuffers::FlatBufferBuilder& fbb) {
                               return proto::Createproto_accountDeleteReply(fbb, deleted > 0 ? kAccountDeleted
                                                                                              : kNoSuchAccount);
                           });
                       }},
                      error) &&
           // What the text asks for is not known; the move is acknowledged and nothing changes.
           routes.add(player_route::playerBody<proto::proto_transferUserAccount>(
                          "v0/user/transferUserAccount", "proto_transferUserAccount",
                          [](const proto::proto_transferUserAccount&, std::uint32_t) { return route_body::unreadReply(); }),
                      error);
}

}  // namespace

bool AccountRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    const auto refused = [](const char* why) { return RouteReply::text(400, why); };
    // The && chain stops at the first route that is not added, and the result is then false; the
    // routes before it are not taken back here.
    return routes.add({"POST", "v1/user/account/isMembership", "proto_checkUserMembership",
                       [&players, refused](const RouteRequest& request) -> std::optional<RouteReply> {
                           const std::string_view id =
                               textOf(route_body::of<proto::proto_checkUserMembership>(request)->user_id());
                           if (!usableAccountId(id)) return refused("the account id is empty or too long");
                           // This route only looks: an unknown id is answered with the letter e
                           // and the server asked for, and no account is made for it.
                           return standing(players.find(id), serverOf(request));
                       }},
                      error) &&
           routes.add({"POST", "v0/user/account", "proto_createUserAccount",
                       [&players, refused](const RouteRequest& request) -> std::optional<RouteReply> {
                           const std::string_view id =
                               textOf(route_body::of<proto::proto_createUserAccount>(request)->account_id());
                           if (!usableAccountId(id)) return refused("the account id is empty or too long");
                           // The query's server is where the account is to be created. The reply
                           // is built from the account handed back, so one with a nickname answers
                           // g, one without answers f, and the server is the account's own.
                           const std::optional<PlayerAccount> account =
                               players.createAccount(id, serverOf(request));
                           if (!account) return RouteReply::text(500, "the player store refused the account");
                           return standing(account, account->server);
                       }},
                      error) &&
           routes.add({"POST", "v0/user/resource", "proto_createUserNickname",
                       [&players, refused](const RouteRequest& request) -> std::optional<RouteReply> {
                           const auto* body = route_body::of<proto::proto_createUserNickname>(request);
                           const std::string_view id = textOf(body->account_id());
                           const std::string_view nickname = textOf(body->nickname());
                           if (!usableAccountId(id)) return refused("the account id is empty or too long");
                           if (nickname.empty() || nickname.size() > kLongestNickname)
                               return refused("the nickname is empty or too long");
                           // The clash is looked for before anything is written. Unlike the two
                           // routes above, the answers here repeat the server from the query
                           // string, even when the account is kept on another one.
                           if (nicknameTaken(players, id, nickname)) return membership(kNicknameTaken, serverOf(request));
                           // Any refusal by setNickname is answered as a missing account, the case
                           // that the check above lets through.
                           if (!players.setNickname(id, nickname)) return membership(kNoAccount, serverOf(request));
                           return membership(kNicknameMade, serverOf(request));
                       }},
                      error) &&
           addAccountChanges(routes, players, error);
}
