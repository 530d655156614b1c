/*
 * Prepares a signed-in battle for the content runs and builds the rewards, hero rows and waiting
 * enemies they need. SetUp replaces the screen hooks with recorders, a test scripts replies and
 * pumps the main thread until its request or condition arrives, and TearDown undoes this in a
 * fixed order: actors first, table rows later.
 */
#include "content_play_field.h"

#include "battle/game_effect.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "served_player.h"

void ContentPlayTest::SetUp() {
    BattleJoinTest::SetUp();
    MessageScreens& screens = signInAgainst(server, installed);
    screens.toast = [this](const std::string& text) { toasts.push_back(text); };
    screens.showLoading = [this] { ++loadingShown; };
    screens.hideLoading = [this] { ++loadingHidden; };
    screens.rewardToast = [this](const std::string& title, const std::vector<int>& kinds, const std::vector<int>& indexes,
                                 const std::vector<int>& counts) {
        std::string text = title;
        // The three lists are read in step and the first one sets the length, so the others must
        // be at least as long. Title "A" with one entry 1, 2, 3 becomes "A (1,2,3)".
        for (std::size_t i = 0; i < kinds.size(); ++i)
            text += " (" + std::to_string(kinds[i]) + "," + std::to_string(indexes[i]) + "," + std::to_string(counts[i]) + ")";
        rewardToasts.push_back(text);
    };
}

void ContentPlayTest::TearDown() {
    // The enemies go before the tables that hold their records.
    battle->removeEnemyTeam();
    PacketManager::screens() = installed;
    UserInfo::getInstance().setUserIdx(0);
    Global::Close();
    Language::SetTextTable(0, {});
    // Rows made by tableHero go here, so pointers to them end with the test.
    GameManager::getInstance().characters().characterList.clear();
    BattleJoinTest::TearDown();
}

ContentPlayTest::RewardOffsets ContentPlayTest::goods(flatbuffers::FlatBufferBuilder& fbb, int type, int index, int count) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    // FlatBuffers needs a nested table finished before the one that refers to it, so the entry
    // comes first. The offsets are valid only in this builder.
    const auto entry = proto::Createproto_goodsResource(fbb, type, index, count);
    return {proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, entry.Union())};
}

std::vector<support::RecordedRequest> ContentPlayTest::sent(const std::string& path) const {
    return server.requestsTo(path);
}

bool ContentPlayTest::awaitSent(const std::string& path, std::size_t count) {
    return support::pumpMainThreadUntil([&] { return sent(path).size() >= count; });
}

bool ContentPlayTest::awaitThat(const std::function<bool()>& done) { return support::pumpMainThreadUntil(done); }

InfoUnit* ContentPlayTest::tableHero(int id, int classType, int strength) {
    auto* record = new InfoUnit();
    record->setType(E_CHARACTER_TYPE::HERO);
    record->setIdx(id);
    record->setRid(1);
    record->setClassType(classType);
    record->setAttackRange(200.0f);
    record->setAttackSpeed(1.0f);
    // Stats are numbered from 1 up to and including kStats.
    for (int stat = 1; stat <= InfoCharacter::kStats; ++stat) record->setBaseStat(stat, strength);
    // The table takes the record over; callers may change it through the returned pointer but must
    // not delete it.
    GameManager::getInstance().characters().characterList.adopt(record);
    return record;
}

// Null while there is no battle HUD, so callers check before use.
GameEffect* ContentPlayTest::overlay() const {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getGameEffect() : nullptr;
}

// The result follows the order of the start times: {2, 5} gives the enemy waiting 2 first, then
// the one waiting 5.
std::vector<Character*> ContentPlayTest::waitingEnemies(const std::vector<float>& starts) {
    std::vector<Character*> wave;
    for (float start : starts) {
        Character* enemy = place(Character::create(monster(2001), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
        enemy->setRespawnStartTime(start);
        enemy->setRespawnTime(start);
        wave.push_back(enemy);
    }
    return wave;
}
