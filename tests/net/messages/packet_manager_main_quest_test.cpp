#include "net/messages/packet_manager_main_quest.h"

#include <limits>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "main_quest_generated.h"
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

}  // namespace
