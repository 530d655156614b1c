/*
 * Prepares everything the arena scene loads or reads, then offers helpers that bring a match to
 * the end of its intro. SetUp writes small skeletons, texts, images and table rows before the
 * user's game data is loaded. The helpers fill the player's deck, open the scene, set both sides,
 * start the match and advance time in fixed steps. The user data and the saved speed settings
 * outlive a test, so they are reset both before and after it.
 */
#pragma once
#include <string>
#include <vector>

#include "arena_generated.h"
#include "data/characters/character_rows.h"
#include "data/equipment/equipment_rows.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_scene_fixture.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace arena_scene_test {

// The arena scene with its overlays' skeletons (a 1 s intro with its tier bones, a result whose
// "hit" comes at 0.5 s), the kill feed's texts, heroes 101 to 105 (101 "검객", 102 "기사") in the
// player's collection, and the arena items 401, 402 and 410.
class ArenaOverlayTest : public ArenaSceneTest {
protected:
    void SetUp() override {
        ArenaSceneTest::SetUp();
        // The parent bone's scale applies to the tier bones' positions: (-100, 10) under [2, 3]
        // lands at (-200, 30) from the root, and (100, 20) at (200, 60). Code that ignores the
        // parent gives visibly different numbers.
        resources.write("res/ui/effect/arena_vs_direct.json",
                        R"({"bones": [{"name": "root"}, {"name": "tiers", "parent": "root", "scale": [2, 3]},
                                      {"name": "tier", "parent": "tiers", "position": [-100, 10]},
                                      {"name": "tier2", "parent": "tiers", "position": [100, 20]}],
                            "slots": [{"name": "tier", "bone": "tier", "color": [1, 1, 1, 0.5]},
                                      {"name": "tier2", "bone": "tier2"}],
                            "animations": [{"name": "vs_direct", "duration": 1}]})");
        resources.write("res/ui/effect/arena_vs_direct.atlas", "");
        std::string result = R"({"bones": [{"name": "root"}, {"name": "03.flag_b", "parent": "root", "position": [10, 20]}],
                                  "slots": [{"name": "flag_b", "bone": "03.flag_b", "attachment": "flag"}], "animations": [)";
        // Three outcomes, two animations for each: one with the "hit" event and a _loop without
        // it, so a looping result cannot fire "hit" again.
        for (const char* name : {"win", "lose", "draw"}) {
            result += std::string(R"({"name": ")") + name + R"(", "duration": 1, "events": [{"name": "hit", "time": 0.5}]},)";
            result += std::string(R"({"name": ")") + name + R"(_loop", "duration": 1},)";
        }
        // The loop leaves a comma after the last animation. Overwriting it with the closing
        // bracket keeps the JSON valid.
        result.back() = ']';
        resources.write("res/ui/effect/arena_direct.json", result + "}");
        resources.write("res/ui/effect/arena_direct.atlas", "");
        Language::TextTable table = texts();
        // The bars keep the inserted arguments apart, so a test can tell which value went where.
        table["common_49"] = "%s|%s|%s|%s|%s|%s";
        table["common_50"] = "%s|%s|%s|%s|%s";
        // These are Korean particle pairs, 이/가 and 을/를, where the choice depends on whether the
        // word before ends in a consonant. 검객 does and 기사 does not, so the two names cover both
        // forms.
        table["common_1122"] = "이";
        table["common_286"] = "가";
        table["common_1115"] = "을";
        table["common_616"] = "를";
        table["unit_name_101"] = "검객";
        table["unit_name_102"] = "기사";
        table["common_1004"] = "common_1004 %d";
        // With the key as its own text, a test can recognise a message by comparing the label with
        // the key.
        for (const char* key : {"common_1040", "common_1041", "common_3188", "common_3195", "common_502", "common_500",
                                "common_504", "common_864", "common_501", "common_503", "common_1733", "common_1017",
                                "str_arena_post_01", "str_arena_post_02", "common_635", "common_1346", "common_1623"})
            table[key] = key;
        Language::SetTextTable(0, table);
        // The grey shader and the heroes' portrait frames (rid = id + 5).
        auto shader = platform::FileUtils::getInstance().getContents(ZUB_SOURCE_DIR "/assets/shaders/shader_gray.fsh");
        // Stops here if the shader cannot be read, since the next line dereferences the optional.
        ASSERT_TRUE(shader.has_value());
        resources.write("shaders/shader_gray.fsh", *shader);
        // Hero 101 gets "ui106.png" and hero 105 gets "ui110.png". The frame covers the whole 40
        // by 40 image.
        for (int id = 101; id <= 105; ++id) {
            const std::string name = ZubUtils::format("ui%d.png", id + 5);
            const std::string file = resources.writePng("sheet/" + name, 40, 40);
            platform::SpriteFrameCache::getInstance().addSpriteFrame(
                platform::SpriteFrame::create(file, platform::Rect(0, 0, 40, 40)), name);
        }
        for (int id = 101; id <= 105; ++id)
            loadRow("character", loader_test::rowJson(character_rows::hero(id), {{"is_release", "1"}}));
        for (int item : {401, 402, 410}) loadRow("item", equipment_rows::item(item));
        // Comes after the rows, so that the heroes and items are in the tables when the user data
        // is loaded.
        user().loadGameData();
        // A speed saved by an earlier test would change how fast a match runs, so the stored value
        // of kinds 0 to 3 is removed.
        for (int kind = 0; kind < 4; ++kind)
            platform::UserDefault::getInstance().deleteValueForKey(ZubUtils::format("SPEED_ARENA_%d", kind));
        user().setArenaAutoEnable(false);
        user().setArenaAutoMax(0);
        user().newArenaMatchingList.clear();
        standingBefore = user().arenaStanding;
    }

    void TearDown() override {
        // The scene goes first, while the frames and user data it may still use exist. The base
        // TearDown comes last, mirroring SetUp.
        leaveArena();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        user().setArenaAutoEnable(false);
        user().setArenaAutoMax(0);
        user().newArenaMatchingList.clear();
        user().arenaStanding = standingBefore;
        for (int kind = 0; kind < 4; ++kind)
            platform::UserDefault::getInstance().deleteValueForKey(ZubUtils::format("SPEED_ARENA_%d", kind));
        ArenaSceneTest::TearDown();
    }

    // My deck of the arena kind: these heroes in slots 1, 2, ...
    void myDeck(const std::vector<int>& ids) {
        // Both decks get the same heroes, so a helper need not know which of them an arena kind
        // reads.
        for (DeckInfo* deck : {user().getDeckInfoByIdx(kArenaDeck), static_cast<DeckInfo*>(user().getDeckInfo10Arena())}) {
            // Deck slots count from 0 here. Slots beyond the given heroes are set to 0, which
            // clears what an earlier deck left; with {101}, slot 0 gets 101 and the rest are
            // emptied.
            for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot)
                deck->setUnit(slot, static_cast<std::size_t>(slot) < ids.size() ? ids[static_cast<std::size_t>(slot)] : 0);
        }
    }

    // A ranked match of my deck against these opponent heroes (slots 1, 2, ...), built and started
    // as the matching screens do, the intro played out.
    ArenaScene* startedMatch(int kind, const std::vector<int>& mine, const std::vector<int>& theirs) {
        myDeck(mine);
        ArenaScene* arena = openArena(kind);
        if (arena == nullptr) return nullptr;
        arena->setMyData();
        std::vector<std::pair<int, int>> team;
        // The opponent's slots count from 1, so {102} becomes the pair (102, 1).
        for (std::size_t i = 0; i < theirs.size(); ++i) team.emplace_back(theirs[i], static_cast<int>(i) + 1);
        arena->setEnemyData(777, "Rival", 0, 0, 1234, 0, 0, 0, opponentTeam(team), {}, {}, {}, {});
        arena->initSupportUI();
        arena->startRankArena();
        // 21 steps of 0.05 s, just past the 1 s intro.
        stepFor(1.05f);
        return arena;
    }

    // A training match of hero 101 against 102, as the friend matching starts it, the intro played out.
    ArenaScene* trainingMatch() {
        myDeck({101});
        ArenaScene* arena = openArena(0);
        if (arena == nullptr) return nullptr;
        arena->setMyData();
        arena->setEnemyData(777, "Rival", 0, 0, 1234, 0, 0, 0, opponentTeam({{102, 1}}), {}, {}, {}, {});
        // Training starts through its own call and without initSupportUI, unlike the ranked path
        // above.
        arena->startTrainingArena();
        stepFor(1.05f);
        return arena;
    }

    static void stepFor(float seconds) {
        // Advances in 0.05 s steps, so timers and events fire in order as they would over many
        // frames. The 0.001 margin absorbs float rounding in the sum: 0.55 s gives 11 steps, not
        // an accidental twelfth.
        for (float passed = 0.0f; passed < seconds - 0.001f; passed += 0.05f) step(0.05f);
    }

    static constexpr const char* kFinishPath = "/v1/user/arenaRanking/finishArena";
    static constexpr const char* kNewFinishPath = "/v1/user/arena/new/finishArenaNew";
    static constexpr const char* kGuildFinishPath = "/v0/user/arenaGuild/finishArenaGuild";
    static constexpr const char* kNewMatchingPath = "/v0/user/arena/new/getArenaNewMatchingUserInfo";
    static constexpr const char* kStartNewPath = "/v0/user/arena/new/startArenaNew";
    // Taken at the end of SetUp and put back in TearDown, so a match that changes the standing
    // does not affect later tests.
    UserInfo::ArenaStanding standingBefore;
};

}  // namespace arena_scene_test
