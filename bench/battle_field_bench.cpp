// The cost of one battle frame: a field of 60 fighters (30 heroes against 30 monsters) walking,
// facing and attacking by themselves, stepped for 600 frames of 1/60 s on the headless director.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "platform/core/autorelease_pool.h"
#include "platform/io/file_utils.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"

namespace {

constexpr int kSideSize = 30;
constexpr int kFrames = 600;

constexpr const char* kBenchBody = R"({
  "size": {"width": 40, "height": 80},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0},
    {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 0.6, "events": [{"name": "hit", "time": 0.3}]},
    {"name": "death", "duration": 1.0}
  ]
})";

// A resource folder of its own holding the one body skeleton every fighter uses.
std::string benchResources() {
    // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer;
    // afterwards the string holds the real folder name. An empty result tells the caller that no
    // folder was made.
    std::string folder = (std::filesystem::temp_directory_path() / "zub_battle_bench_XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return {};
    for (const char* kind : {"unit/u1", "monster/m1"}) {
        const std::filesystem::path file = std::filesystem::path(folder) / "res/character" / (std::string(kind) + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(file) << kBenchBody;
    }
    return folder;
}

// The library may call this several times while it settles the iteration count, so each call
// builds its own field and tears it down again.
void BM_BattleFieldFrame(benchmark::State& state) {
    const std::string folder = benchResources();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    platform::FileUtils::getInstance().setResourceRoot(folder);
    auto* director = platform::Director::getInstance();
    director->runWithScene(GameScene::createScene());
    // A step of zero seconds lets the director run once with the new scene, without advancing
    // time, before the scene is asked for.
    director->step(0.0f);
    GameScene* scene = GameScene::getInstance();
    scene->getField()->setContentSize(platform::Size(1500.0f, 1500.0f));
    Battle* battle = Battle::getInstance();

    // Holds the reference from each new until the teardown releases it.
    std::vector<InfoCharacter*> records;
    for (int n = 0; n < kSideSize * 2; ++n) {
        const bool mine = n < kSideSize;
        InfoCharacter* record = mine ? static_cast<InfoCharacter*>(new InfoUnit) : new InfoMonster;
        record->setType(mine ? E_CHARACTER_TYPE::HERO : E_CHARACTER_TYPE::MONSTER);
        // Heroes get 101 to 130; monsters, whose n starts at 30, get 9030 to 9059.
        record->setIdx(mine ? 101 + n : 9000 + n);
        record->setRid(1);
        record->setClassType(n % 5 + 1);
        record->setAttackRange(120.0f);
        record->setAttackSpeed(1.2f);
        record->setMoveSpeed(90);
        record->setManualVision(2000);
        records.push_back(record);
        Character* actor = Character::create(record, mine, CharacterNode::PLACE_FIELD, false);
        if (mine) battle->addMyTeam(actor);
        else battle->addEnemyTeam(actor);
        battle->bindTeams(actor, mine);
        scene->getField()->addChild(actor);
        // Both sides share 30 rows, 40 apart: n = 5 and n = 35 both stand at y = 300, and the last
        // row at 1260 still fits the field's 1500.
        const float row = static_cast<float>(n % kSideSize);
        actor->setPosition(mine ? 200.0f : 1300.0f, 100.0f + row * 40.0f);
        actor->startCharacter();
    }

    // One iteration is ten seconds of game time. The field is not rebuilt in between, so the next
    // iteration goes on from where this one ended.
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) director->step(1.0f / 60.0f);
    }
    // The rate is frames per second, and kInvert turns it into seconds per frame: 60 ms for 600
    // frames gives 0.0001.
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);

    // The records go after the characters, the director's reset and the pool's clearing, because
    // the characters were created from them.
    for (Character* actor : battle->myTeamList()) actor->removeCharacter();
    for (Character* actor : battle->enemyTeamList()) actor->removeCharacter();
    director->reset();
    platform::AutoreleasePool::getInstance().clear();
    for (InfoCharacter* record : records) static_cast<platform::Ref*>(record)->release();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BattleFieldFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
