/*
 * Sends the world map's requests and applies their replies to the InfoWorldMap fields held by
 * GameManager. Some methods only pass the reply on to the caller; the tile list, the lap-time
 * claim and the content-lock opening also change fields before the callback runs, so the callback
 * sees the new state. Tiles from the server go through writeWorldTile, whereas a lap-time claim
 * works out the earned tiers locally in markEarnedTiers. Screens are reached through the hooks in
 * MessageScreens.
 */
#include "net/messages/packet_manager_world.h"

#include <array>
#include <string>

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

constexpr ResultText kTileLapTimeFailures[] = {{8, "common_2722"}, {45, "common_1135"}};
constexpr const char* kTileLapTimeClaimed = "common_1070";
// Event and newcomer quests of the kind "claim a lap-time reward".
constexpr int kLapTimeQuest = 7;

constexpr Message<NoBody, proto::proto_readTileInfoReply> kReadTileInfo{
    .name = "readTileInfo", .path = "v1/user/tile", .method = HttpMethod::Get};
// The result is read only by the dungeon's handler; a world field's save does not look at it.
constexpr Message<proto::proto_saveCurrentPosition, proto::proto_saveCurrentPositionReply> kUpdateCurrentPosition{
    .name = "updateCurrentPosition", .path = "v0/user/resource/saveCurrentPosition"};
constexpr Message<proto::proto_updateUserTileLapTime, proto::proto_unreadReply> kUpdateLapTime{
    .name = "updateLapTime", .path = "v0/user/tile/updateUserTileLapTime"};
// The calling screen reads the result.
constexpr Message<proto::proto_getUserTileLapTimeReward, proto::proto_getUserTileLapTimeRewardReply> kRewardLapTime{
    .name = "rewardLapTime", .path = "v0/user/tile/getUserTileLapTimeReward", .cover = true};
constexpr Message<proto::proto_rewardUserTileLapTime, proto::proto_rewardTileLapTimeReply> kRewardTileLapTime{
    .name = "rewardTileLapTime",
    .path = "v1/user/tile/rewardUserTileLapTime",
    .result = ResultKind::Int32,
    .cover = true,
    .failures = kTileLapTimeFailures};
constexpr Message<NoBody, proto::proto_readUserOfflineHuntReply> kReadUserOfflineHunt{
    .name = "readUserOfflineHunt", .path = "v0/user/tile/readUserOfflineHunt", .method = HttpMethod::Get};
// The chooser reads the result.
constexpr Message<proto::proto_updateUserOfflineHunt, proto::proto_updateUserOfflineHuntReply> kUpdateUserOfflineHunt{
    .name = "updateUserOfflineHunt", .path = "v1/user/tile/updateUserOfflineHunt", .cover = true};
constexpr Message<NoBody, proto::proto_rewardUserOfflineHuntReply> kRewardUserOfflineHunt{
    .name = "rewardUserOfflineHunt", .path = "v0/user/tile/rewardUserOfflineHunt", .method = HttpMethod::Get,
    .needsScene = true};
constexpr Message<proto::proto_contentLockTileOpen, proto::proto_contentLockTileOpenReply>
    kContentLockTileOpen{
        .name = "sendContentLockTileOpen", .path = "v0/user/tile/contentLockTileOpen", .cover = true};

// Truncates toward zero, so 12.7 becomes 12. The step through int matters: converting a negative
// float straight to unsigned is undefined, while -1.0 goes to -1, wraps, and comes back as -1 when
// rewardTileLapTime casts it to int for the lookup.
unsigned int worldTileCoordinate(float value) { return static_cast<unsigned int>(static_cast<int>(value)); }

// Overwrites the state, the lap time and all three tier marks, so a tier that reads 0 clears a
// mark set earlier. The bookmark is left alone, as it isn't part of the server's tile.
void writeWorldTile(InfoWorldMap& field, const proto::proto_userTileInfo& tile) {
    field.setState(tile.tile_state());
    field.setLapTime(tile.lap_time_ms());
    field.setLapRewardReceived(1, tile.tier_1() != 0);
    field.setLapRewardReceived(2, tile.tier_2() != 0);
    field.setLapRewardReceived(3, tile.tier_3() != 0);
}

// Null when the map has no field at these coordinates; callers have to check.
InfoWorldMap* worldFieldAt(int x, int y) { return GameManager::getInstance().world().GetWorldMapInfo(x, y); }

// Marks the tiers the best lap earned; answers whether this was the tile's first claim, the one
// that counts for the quests.
void markEarnedTiers(InfoWorldMap& field) {
    // The limits are in seconds and the stored lap time is in milliseconds, hence the division
    // below.
    const std::array<float, InfoWorldMap::kLapTiers> limits = {
        GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_1),
        GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_2),
        GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_3)};
    const float seconds = static_cast<float>(field.getLapTime()) / 1000.0f;
    // A lap time of 0 earns nothing, and the comparison is strict: with a limit of 30, a lap of
    // 30000 ms misses the tier and 29999 ms earns it.
    const auto beats = [seconds](float limit) { return seconds > 0.0f && seconds < limit; };
    // Has to be read before the next line may set tier 1; otherwise a claim that earns the first
    // tier would look like a repeated one.
    const bool hadFirstTier = field.getLapRewardReceived(1);
    if (beats(limits[0]) && !hadFirstTier) field.setLapRewardReceived(1, true);
    bool firstClaim = false;
    if (!field.getLapRewardReceived(2) && beats(limits[1])) {
        field.setLapRewardReceived(2, true);
        firstClaim = !hadFirstTier;
    }
    // The quest calls are reached only when this run marks tier 3 as well. With limits of 60, 45
    // and 30 and no marks yet, a lap of 40000 ms marks tiers 1 and 2 and returns here, while 28000
    // ms marks all three and adds 1 to both quest counts.
    if (field.getLapRewardReceived(3) || !beats(limits[2])) return;
    field.setLapRewardReceived(3, true);
    if (!firstClaim) return;
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.addEventQuestCount, kLapTimeQuest, 0, 0, 1);
    MessageScreens::call(screens.addInternQuestCount, kLapTimeQuest, 0, 0, 1);
}

}  // namespace

unsigned int PacketManager::World::lapTimeOfRequest(double lapTimeMs) {
    // Written as a negation so that NaN is caught along with zero and negative times; all of them
    // are sent as 0.
    if (!(lapTimeMs > 0.0)) return 0;
    // The cap comes before the cast because converting a double beyond the range of unsigned int
    // is undefined. Fractions are dropped, so 1234.9 is sent as 1234.
    return static_cast<unsigned int>(lapTimeMs < kLongestLapTime ? lapTimeMs : kLongestLapTime);
}

void PacketManager::World::readTileInfo(ReplyCallback callback) {
    sendForUser(kReadTileInfo,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readTileInfoReply>& reply) {
                    const int userIdx = UserInfo::getInstance().getUserIdx();
                    // A reply without a tile list changes no field, but the callback still runs.
                    if (const auto* tiles = reply->tiles()) {
                        for (const proto::proto_userTileInfo* tile : *tiles) {
                            InfoWorldMap* field = worldFieldAt(tile->x(), tile->y());
                            // Tiles the map doesn't know are skipped, and fields the reply doesn't
                            // mention keep their values.
                            if (field == nullptr) continue;
                            writeWorldTile(*field, *tile);
                            // Bookmarks come from values saved under a key made of the user and
                            // the tile, not from the reply, so they are set again for the current
                            // user here.
                            field->setBookmarked(UserInfo::getSaveBoolValue(
                                WorldTables::bookmarkKey(userIdx, field->getX(), field->getY())));
                        }
                    }
                    if (callback) callback(reply.body());
                });
}

void PacketManager::World::updateCurrentPosition(int tileState, ReplyCallback callback,
                                                 const std::function<void()>& failed) {
    // The position is copied out of UserInfo before sending, so the request holds the place at the
    // time of the call even if the player moves on. Only the tile state comes from the caller.
    const UserInfo& info = UserInfo::getInstance();
    const auto dungeon = static_cast<unsigned int>(info.fieldDungeonIdx);
    const auto x = static_cast<unsigned int>(info.fieldX);
    const auto y = static_cast<unsigned int>(info.fieldY);
    send(
        kUpdateCurrentPosition,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_saveCurrentPosition(fbb, header, dungeon, x, y,
                                                          static_cast<unsigned int>(tileState));
        },
        passThrough<proto::proto_saveCurrentPositionReply>(std::move(callback)), failed);
}

void PacketManager::World::updateLapTime(double lapTimeMs, int x, int y, ReplyCallback callback,
                                         const std::function<void()>& failed) {
    // The time is cleaned up once, before sending: the builder carries the finished whole number
    // of milliseconds.
    const unsigned int lapTime = lapTimeOfRequest(lapTimeMs);
    send(
        kUpdateLapTime,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserTileLapTime(fbb, header, static_cast<unsigned int>(x),
                                                            static_cast<unsigned int>(y), lapTime);
        },
        passThrough<proto::proto_unreadReply>(std::move(callback)), failed);
}

// Changes no tier mark itself; the reply goes to the caller as it is. rewardTileLapTime is the
// claim that updates the field.
void PacketManager::World::rewardLapTime(int x, int y, int tier, ReplyCallback callback) {
    send(
        kRewardLapTime,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_getUserTileLapTimeReward(fbb, header, static_cast<unsigned int>(x),
                                                               static_cast<unsigned int>(y),
                                                               static_cast<unsigned int>(tier));
        },
        passThrough<proto::proto_getUserTileLapTimeRewardReply>(std::move(callback)));
}

void PacketManager::World::rewardTileLapTime(const platform::Vec2& tile, ReplyCallback callback) {
    const unsigned int x = worldTileCoordinate(tile.x);
    const unsigned int y = worldTileCoordinate(tile.y);
    // The builder and the handler each copy x and y, so the field marked later is the tile that
    // was claimed, whatever the caller does with its vector meanwhile.
    send(
        kRewardTileLapTime,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardUserTileLapTime(fbb, header, x, y);
        },
        [=, callback = std::move(callback)](const VerifiedReply<proto::proto_rewardTileLapTimeReply>& reply) {
            // A refused result skips the marks and the screen updates, but the callback below runs
            // either way, so a caller that cares has to read the result itself.
            if (checkResult(kRewardTileLapTime, reply)) {
                // The marks are set before the redraw hooks run, so that the map and the lap-time
                // display can show them. If the map has no such field, the hooks still run.
                if (InfoWorldMap* field = worldFieldAt(static_cast<int>(x), static_cast<int>(y)))
                    markEarnedTiers(*field);
                const MessageScreens& screens = PacketManager::screens();
                // The rewards wait in the mailbox.
                MessageScreens::call(screens.setMailAlarm, true);
                MessageScreens::call(screens.refreshWorldMapLapTime);
                MessageScreens::call(screens.drawMiniMap);
                MessageScreens::call(screens.setLaptimeUI);
                MessageScreens::call(screens.toast, Language::Lang(kTileLapTimeClaimed));
            }
            if (callback) callback(reply.body());
        });
}

// Goes through sendForUser and has no body of its own; the reply is only passed on.
void PacketManager::World::readUserOfflineHunt(ReplyCallback callback) {
    sendForUser(kReadUserOfflineHunt, passThrough<proto::proto_readUserOfflineHuntReply>(std::move(callback)));
}

// The tile is truncated to whole coordinates in the same way as for a lap-time claim, so both name
// the same tile for the same vector.
void PacketManager::World::updateUserOfflineHunt(const platform::Vec2& tile, ReplyCallback callback) {
    const unsigned int x = worldTileCoordinate(tile.x);
    const unsigned int y = worldTileCoordinate(tile.y);
    send(
        kUpdateUserOfflineHunt,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserOfflineHunt(fbb, header, x, y);
        },
        passThrough<proto::proto_updateUserOfflineHuntReply>(std::move(callback)));
}

// Takes no tile, and changes no field when the reply comes.
void PacketManager::World::rewardUserOfflineHunt(ReplyCallback callback) {
    sendForUser(kRewardUserOfflineHunt, passThrough<proto::proto_rewardUserOfflineHuntReply>(std::move(callback)));
}

void PacketManager::World::sendContentLockTileOpen(unsigned int contentLockIdx, ReplyCallback callback) {
    send(
        kContentLockTileOpen,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_contentLockTileOpen(fbb, header, contentLockIdx);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_contentLockTileOpenReply>& reply) {
            // The callback runs only when a tile was opened; a missing or empty list ends here
            // without it.
            const auto* tiles = reply->tiles();
            if (tiles == nullptr || tiles->size() == 0) return;
            // Only the first tile is used, even if the list holds more.
            const proto::proto_userTileInfo& tile = *tiles->Get(0);
            // An all-zero tile is the server's way of saying nothing was opened.
            if (tile.x() == 0 && tile.y() == 0 && tile.tile_state() == 0 && tile.lap_time_ms() == 0) return;
            // A tile the map doesn't know is not written, but the callback still gets the reply.
            if (InfoWorldMap* field = worldFieldAt(tile.x(), tile.y())) writeWorldTile(*field, tile);
            if (callback) callback(reply.body());
        });
}
