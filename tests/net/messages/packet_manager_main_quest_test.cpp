#include "net/messages/packet_manager_main_quest.h"

#include <limits>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "main_quest_generated.h"
#include "reward_generated.h"
#include "net/messages/message_reply_fixture.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using MainQuest = PacketManager::MainQuest;

class MainQuestMessagesTest : public MessageReplyFixture {};

// The hero evolution event is looked for when the quest after its unlock starts: a reply's quest at
// either end of the int range is taken as it is, without overflowing that comparison.
TEST_F(MainQuestMessagesTest, AFinishTakesANewQuestAtEitherEndOfTheIntRange) {
    auto* lock = new InfoContentLock();
    lock->setIdx(27);
    lock->setUnlock_idx(85);
    GameManager::getInstance().guide().contentLockList.adopt(lock);
    for (const int next : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(next);
        UserInfo::getInstance().mainQuestIdx = 86;
        answer("POST", "/v0/user/mainQuest/finishUserMainQuest", [next](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_finishMainQuestReply(fbb, 0, next, 0);
        });
        handled([](auto done) { MainQuest::finishMainQuest(done); });
        EXPECT_EQ(UserInfo::getInstance().mainQuestIdx, next);
    }
}

// The guard comes down before the scene is asked for, so a reply that finds no main scene still
// lets the next finish go out.
TEST_F(MainQuestMessagesTest, AFinishReplyWithoutTheMainSceneChangesNothingAndAllowsTheNextFinish) {
    UserInfo& user = UserInfo::getInstance();
    user.mainQuestIdx = 86;
    user.mainQuestCount = 4;
    PacketManager::getInstance()->setMainQuestFinishPending(false);
    // Out of reach: no pass read follows.
    GameManager::SetSettingValue(E_SETTING::JUMPINGPASS_QUESTIDX, 1000000.0f);
    answer("POST", "/v0/user/mainQuest/finishUserMainQuest", [](flatbuffers::FlatBufferBuilder& fbb) {
        const auto goods = proto::Createproto_goodsResource(fbb, 1, 2, 50);
        const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards{
            proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union())};
        return proto::Createproto_finishMainQuestReplyDirect(fbb, 0, 87, 0, &rewards);
    });
    sceneUp = false;
    EXPECT_EQ(handled([](auto done) { MainQuest::finishMainQuest(done); }), 0);
    EXPECT_FALSE(PacketManager::getInstance()->isMainQuestFinishPending());
    EXPECT_EQ(user.mainQuestIdx, 86);
    EXPECT_EQ(user.mainQuestCount, 4);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(reports.empty());

    sceneUp = true;
    EXPECT_EQ(handled([](auto done) { MainQuest::finishMainQuest(done); }), 1);
    EXPECT_EQ(user.mainQuestIdx, 87);
    EXPECT_EQ(calls, (std::vector<std::string>{"passQuest 1006 86", "addReward 1 2 50"}));
}

}  // namespace
