#pragma once
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/character.h"
#include "battle/effect_skill.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/team_editing/deck_view_fixture.h"
#include "guild_generated.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "scene/arena/arena_scene.h"
#include "scene/hud/character_status_item.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"

namespace arena_scene_test {

namespace proto = GameWeb::Document::Protocol::Definition;

// The arena scene pushed over the main scene on a 750 x 1334 screen, with a field of three
// columns of 100 and five rows of 80 a side (1100 x 1200), heroes 1, 2 and 4 in deck slots 1 to 3
// of every arena deck, and the loopback server answering the formation saves and the guild round.
class ArenaSceneTest : public deck_test::DeckViewTest {
protected:
    static constexpr const char* kBoardPath = "/v0/user/arenaRanking/updateArenaBoard";
    static constexpr const char* kGuildBoardPath = "/v0/user/arenaGuild/updateGuildArenaBoardList";
    static constexpr const char* kRoundPath = "/v0/user/arenaGuild/FinishRoundRandomBuffGuildArenaInfo";

    void SetUp() override {
        DeckViewTest::SetUp();
        auto* director = platform::Director::getInstance();
        director->setFrameSize(platform::Size(750, 1334));
        director->setDesignResolutionSize(750, 1334, platform::ResolutionPolicy::SHOW_ALL);
        resources.write("fonts/font_critical.fnt", "font");
        for (const auto& [setting, value] : std::vector<std::pair<E_SETTING, float>>{
                 {E_SETTING::ARENA_PLACE_COUNT_X, 3},
                 {E_SETTING::ARENA_PLACE_COUNT_Y, 5},
                 {E_SETTING::ARENA_PLACE_SIZE_X, 100},
                 {E_SETTING::ARENA_PLACE_SIZE_Y, 80}})
            GameManager::SetSettingValue(setting, value);
        UserInfo& info = user();
        // Earlier cases of the shard may have stored formations.
        for (int kind = 0; kind < UserInfo::kArenaTypes; ++kind) {
            info.clearArenaEnemyLocations(kind);
            info.clearArenaLocations(kind);
        }
        info.setDefaultCompanyArenaLocations();
        info.setArenaAutoCur(0);
        for (int slotType : {1, 27}) info.setContentDeckIdx(slotType, kArenaDeck);
        const int ids[] = {1, 2, 4};
        for (DeckInfo* deck : {info.getDeckInfoByIdx(kArenaDeck), static_cast<DeckInfo*>(info.getDeckInfo10Arena())}) {
            for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) deck->setUnit(slot, slot < 3 ? ids[slot] : 0);
        }
        const auto unread = support::finishedBuffer(
            [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
        server.route("POST", kBoardPath, support::ScriptedReply{200, unread});
        server.route("POST", kGuildBoardPath,
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_updateGuildArenaBoardListReply(fbb, 0);
                                            })});
        answerRound(0, {{120, 0.1f}});
    }

    void TearDown() override {
        leaveArena();
        for (int kind = 0; kind < UserInfo::kArenaTypes; ++kind) {
            user().clearArenaEnemyLocations(kind);
            user().clearArenaLocations(kind);
        }
        user().setDefaultCompanyArenaLocations();
        user().setArenaSelectType(0);
        user().setArenaAutoCur(0);
        for (E_SETTING setting : {E_SETTING::ARENA_PLACE_COUNT_X, E_SETTING::ARENA_PLACE_COUNT_Y,
                                  E_SETTING::ARENA_PLACE_SIZE_X, E_SETTING::ARENA_PLACE_SIZE_Y,
                                  E_SETTING::TANKER_ARENA_SHIELD, E_SETTING::TANKER_ARENA_SHIELD_NEW,
                                  E_SETTING::GUILD_ARENA_WIN_COOL, E_SETTING::GUILD_ARENA_LOSE_COOL})
            GameManager::SetSettingValue(setting, 0.0f);
        for (int slot = 0; slot < kTenHeroSlots; ++slot) user().getDeckInfo10Arena()->setUnit(slot, 0);
        for (InfoUnit* record : opponents) static_cast<platform::Ref*>(record)->release();
        opponents.clear();
        DeckViewTest::TearDown();
    }

    void answerRound(int result, const std::vector<proto::proto_guildArenaRoundBuff>& buffs) {
        server.route("POST", kRoundPath,
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_finishRoundRandomBuffGuildArenaInfoReplyDirect(
                                                    fbb, static_cast<std::uint8_t>(result), &buffs);
                                            })});
    }

    // The arena scene of that kind pushed and running, as the matching screens push it.
    ArenaScene* openArena(int kind) {
        user().setArenaSelectType(static_cast<std::int16_t>(kind));
        platform::Director::getInstance()->pushScene(ArenaScene::createScene());
        step(0.0f);
        return ArenaScene::getInstance();
    }

    // Pops the arena scene when it runs, and lets the popped scene go.
    static void leaveArena() {
        auto* director = platform::Director::getInstance();
        if (ArenaScene::getInstance() != nullptr && director->getSceneCount() > 1) {
            director->popScene();
            step(0.0f);
        }
        platform::AutoreleasePool::getInstance().clear();
    }

    // A copy of the player's hero `id`, as the matching hands an opponent hero over, in that slot.
    InfoUnit* opponentHero(int id, int slot) {
        auto* record = new InfoUnit(*user().getCharacter(id));
        record->setSlot(slot);
        opponents.push_back(record);
        return record;
    }
    platform::RefVector<InfoUnit> opponentTeam(const std::vector<std::pair<int, int>>& idsAndSlots) {
        platform::RefVector<InfoUnit> team;
        for (const auto& [id, slot] : idsAndSlots) team.pushBack(opponentHero(id, slot));
        return team;
    }
    static void setEnemy(ArenaScene& arena, const platform::RefVector<InfoUnit>& team) {
        arena.setEnemyData(900, "Rival", 0, 0, 1234, 0, 0, 0, team, {}, {}, {}, {});
    }

    static Character* fighterOf(const ArenaScene::Team& team, int id) {
        for (Character* fighter : team) {
            if (fighter->getInfo() != nullptr && fighter->getInfo()->getIdx() == id) return fighter;
        }
        return nullptr;
    }

    // The shown effect of that kind on the fighter, or null.
    static const EffectSkill* effectOf(const Character& fighter, int kind) {
        for (const EffectSkill* node : fighter.effects) {
            if (node->isVisible() && static_cast<int>(node->effect) == kind) return node;
        }
        return nullptr;
    }

    // Every fighter of both sides paused, so that only the clock moves.
    static void pauseAll(ArenaScene& arena) {
        for (const ArenaScene::Team* side : {&arena.myTeam, &arena.enemyTeam, &arena.myPets, &arena.enemyPets})
            for (Character* fighter : *side) fighter->pauseCharacter();
    }

    static constexpr int kArenaDeck = 3;
    static constexpr int kTenHeroSlots = 10;
    std::vector<InfoUnit*> opponents;
};

}  // namespace arena_scene_test
