#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle_join_field.h"
#include "data/rewards/struct_reward.h"
#include "net/messages/frame/message_screens.h"
#include "reward_generated.h"
#include "support/loopback_server.h"

class GameEffect;
class InfoUnit;

// The battle in the main scene against a loopback server, for the content runs: the replies
// are scripted per route, toasts and reward toasts are recorded, and heroes of the character
// table can be made with a base strength.
class ContentPlayTest : public BattleJoinTest {
protected:
    void SetUp() override;
    void TearDown() override;

    using RewardOffsets =
        std::vector<flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>;
    // One goods reward entry of a reply.
    static RewardOffsets goods(flatbuffers::FlatBufferBuilder& fbb, int type, int index, int count);

    std::vector<support::RecordedRequest> sent(const std::string& path) const;
    // Pumps until the route has had `count` requests.
    bool awaitSent(const std::string& path, std::size_t count);
    // Pumps until `done` holds.
    static bool awaitThat(const std::function<bool()>& done);

    // A hero row of the character table with every base stat at `strength`.
    InfoUnit* tableHero(int id, int classType = 1, int strength = 1000);
    GameEffect* overlay() const;
    // Enemies waiting to spawn at those start times, in team order.
    std::vector<Character*> waitingEnemies(const std::vector<float>& starts);

    support::LoopbackServer server;
    MessageScreens installed;
    std::vector<std::string> toasts;
    std::vector<std::string> rewardToasts;
    int loadingShown = 0;
    int loadingHidden = 0;
};
