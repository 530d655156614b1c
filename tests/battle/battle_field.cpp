/*
 * Builds the stage on which battle tests run: skeletons and placeholder images on disk, sprite
 * frames in the shared cache, a fresh main scene and a battle that only notes deaths. A test asks
 * for a record, makes an actor from it and passes that to place, which enrols and starts it.
 * Actors point at records and report to the battle, so teardown goes the other way round: actors
 * first, then the battle, then the records, and the process-wide state after them.
 */
#include "battle_field.h"

#include <algorithm>

#include "battle/effect_skill.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "platform/core/autorelease_pool.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "ui/popup_manager.h"

namespace {

// Both "attack" and "skill_3" fire "hit" halfway through a 1 s animation. At normal playback, a
// test that has stepped 0.4 s into an attack should have seen no hit, at 0.6 s one hit and no end,
// and past 1 s both. Changing a duration or an event time here shifts the timing that tests count
// on.
constexpr const char* kFieldBodySkeleton = R"({
  "size": {"width": 40, "height": 80},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0},
    {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "skill_3", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "death", "duration": 1.0}
  ]
})";

// The common effect skeletons and a hero's skill skeleton: one-shot markers and hits last 0.5 s.
// The game keeps the common ones for the whole process, so they hold every mark any battle test
// plays (the lab's and the raid's too), whichever test reads them first. "target2" stays out: a
// mark whose animation the skeleton lacks must go at once.
constexpr const char* kFieldEffectSkeleton = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "death", "duration": 1.0},
    {"name": "heal", "duration": 0.5},
    {"name": "dash_hit", "duration": 0.5},
    {"name": "target", "duration": 1.0},
    {"name": "target1", "duration": 1.0},
    {"name": "target_2", "duration": 1.0},
    {"name": "stun", "duration": 1.0},
    {"name": "shield", "duration": 1.0},
    {"name": "frozen", "duration": 0.5},
    {"name": "frozen_2", "duration": 1.0},
    {"name": "aggro", "duration": 0.5},
    {"name": "arrow_move", "duration": 0.5},
    {"name": "ball_move", "duration": 0.5},
    {"name": "shot", "duration": 0.5},
    {"name": "burst", "duration": 0.5},
    {"name": "n_splash", "duration": 0.5},
    {"name": "skill_fx", "duration": 0.5, "events": [{"name": "sound", "time": 0.25, "string": "fx.mp3"}]},
    {"name": "skill_loop", "duration": 1.0},
    {"name": "n_boom", "duration": 1.0},
    {"name": "given_move", "duration": 1.0},
    {"name": "given_hit", "duration": 1.0},
    {"name": "arrow_2_move", "duration": 1.0},
    {"name": "arrow_3_move", "duration": 1.0},
    {"name": "bullet_move", "duration": 1.0},
    {"name": "n_spear", "duration": 1.0},
    {"name": "n_spear2_move", "duration": 1.0},
    {"name": "n_spear3_move", "duration": 1.0},
    {"name": "n_axe", "duration": 1.0},
    {"name": "beam1_move", "duration": 1.0},
    {"name": "beam2_move", "duration": 1.0},
    {"name": "n_ball2_move", "duration": 1.0},
    {"name": "ball3_move", "duration": 1.0},
    {"name": "ball4_move", "duration": 1.0},
    {"name": "ball5_move", "duration": 1.0},
    {"name": "ball6_move", "duration": 1.0},
    {"name": "ball7_move", "duration": 1.0},
    {"name": "ball8_move", "duration": 1.0},
    {"name": "ball9_move", "duration": 1.0},
    {"name": "ball10_move", "duration": 1.0},
    {"name": "ball11_move", "duration": 1.0},
    {"name": "ball12_move", "duration": 1.0},
    {"name": "ball13_move", "duration": 1.0},
    {"name": "ball14_move", "duration": 1.0},
    {"name": "ball15_move", "duration": 1.0},
    {"name": "n_ball_16", "duration": 1.0},
    {"name": "n_light1", "duration": 1.0},
    {"name": "fireball", "duration": 1.0},
    {"name": "darkball", "duration": 1.0},
    {"name": "electric_ball", "duration": 1.0},
    {"name": "n_fish", "duration": 1.0},
    {"name": "melody", "duration": 1.0},
    {"name": "rice_ball", "duration": 1.0}
  ]
})";

// The result overlay's banners and pages: every main animation lasts 1 s, with the bones and
// slots the banners' labels follow.
constexpr const char* kFieldOverlaySkeleton = R"({
  "size": {"width": 400, "height": 300},
  "bones": [{"name": "root"}, {"name": "bone_crown", "parent": "root", "position": [10, 20]},
            {"name": "bone_txt", "parent": "root", "position": [-5, -30], "scale": [0.5, 0.5]},
            {"name": "etc", "parent": "root", "position": [3, 4]}],
  "slots": [{"name": "crown", "bone": "bone_crown", "color": [1, 1, 1, 0.5]},
            {"name": "txt_reward", "bone": "bone_txt"}, {"name": "boss_name", "bone": "etc"}],
  "animations": [
    {"name": "null", "duration": 0.1},
    {"name": "account_levelup", "duration": 1.0, "events": [{"name": "sound", "time": 0.5, "string": "levelup.mp3"}]},
    {"name": "dungeon_clear", "duration": 1.0},
    {"name": "appear_boss_01", "duration": 1.0}, {"name": "appear_boss_02", "duration": 1.0},
    {"name": "appear_boss_03", "duration": 1.0}, {"name": "appear_boss_04", "duration": 1.0},
    {"name": "appear_boss_05", "duration": 1.0}, {"name": "appear_boss_06", "duration": 1.0},
    {"name": "appear_boss_07", "duration": 1.0}, {"name": "appear_boss_09", "duration": 1.0},
    {"name": "appear_boss_10", "duration": 1.0}, {"name": "appear_boss_11", "duration": 1.0},
    {"name": "appear_boss_13", "duration": 1.0}, {"name": "appear_boss_15", "duration": 1.0},
    {"name": "appear_boss_18", "duration": 1.0}, {"name": "appear_boss_20", "duration": 1.0},
    {"name": "appear_boss_08", "duration": 1.0}, {"name": "appear_boss_14", "duration": 1.0},
    {"name": "appear_boss_16", "duration": 1.0}, {"name": "appear_boss_17", "duration": 1.0},
    {"name": "appear_boss_19", "duration": 1.0}, {"name": "appear_boss_000", "duration": 1.0},
    {"name": "appear_boss_101", "duration": 1.0}, {"name": "appear_boss_135", "duration": 1.0},
    {"name": "appear_boss_140", "duration": 1.0}, {"name": "appear_boss_142", "duration": 1.0},
    {"name": "appear_boss_144", "duration": 1.0},
    {"name": "pet_carrot_finish", "duration": 1.0}, {"name": "pet_carrot_finish_loop", "duration": 1.0},
    {"name": "infinity_tower_win", "duration": 1.0}, {"name": "infinity_tower_win_loop", "duration": 1.0},
    {"name": "infinity_tower_lose", "duration": 1.0}, {"name": "infinity_tower_lose_loop", "duration": 1.0},
    {"name": "guild_raid_ing", "duration": 1.0}, {"name": "guild_raid_ing_loop", "duration": 1.0},
    {"name": "guild_raid_clear", "duration": 1.0}, {"name": "guild_raid_clear_loop", "duration": 1.0},
    {"name": "event_clear_wave", "duration": 1.0}, {"name": "event_clear_wave_loop", "duration": 1.0},
    {"name": "defense_clear", "duration": 1.0}, {"name": "defense_clear_loop", "duration": 1.0}
  ]
})";

// The sprite frames of the health bar, the range markers and the effect icons.
void fieldSpriteFrames(const testing_support::ResourceDir& resources) {
    // The frames registered below cut their rectangles from these images, so each size here must
    // agree with the Rect used later: 100 × 10 for the bar, 92 × 6 for the gauge, 16 × 16 for the
    // icon.
    resources.writePng("res/ui/battle_bar.png", 100, 10);
    resources.writePng("res/ui/battle_gauge.png", 92, 6);
    resources.writePng("res/ui/battle_icon.png", 16, 16);
    // These two stay plain files: no sprite frame is registered for them here, so they can be
    // reached by path only.
    resources.writePng("res/character/common/n_arrow_tail.png", 10, 200);
    resources.writePng("res/character/common/chain.png", 10, 400);
    // The font files hold just the word "font". They make the path exist but carry no glyphs, so
    // no test should expect real text measurements from them.
    resources.write("fonts/font_critical.fnt", "font");
    resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
    // The cache is a singleton, so these names are registered again by every SetUp and are not
    // tied to one test's scene.
    auto& frames = platform::SpriteFrameCache::getInstance();
    // Several names share one picture. A test can tell such frames apart by name, never by size or
    // pixels.
    for (const char* name : {"battle_character_small_hp_bg.png", "battle_monster_hp_bg_2.png", "battle_monster_hp_bg_3.png"})
        frames.addSpriteFrame(platform::SpriteFrame::create("res/ui/battle_bar.png", platform::Rect(0, 0, 100, 10)), name);
    // The gauge is 8 points narrower than the 100-point background, so a check on a full gauge
    // must count with 92, not 100.
    for (const char* name :
         {"battle_character_small_hp_1.png", "battle_character_small_hp_2.png", "battle_character_small_hp_3.png",
          "battle_character_small_hp_damage.png", "battle_monster_hp_2.png", "battle_monster_hp_2_damage.png",
          "battle_monster_hp_3.png", "battle_monster_hp_3_damage.png", "battle_monster_hp_4.png",
          "battle_monster_hp_7.png"})
        frames.addSpriteFrame(platform::SpriteFrame::create("res/ui/battle_gauge.png", platform::Rect(0, 0, 92, 6)), name);
    // Class marks, numbered icons and scale markers all show the same 16 × 16 picture. Code under
    // test that asks for a further frame name needs that name added to one of these lists.
    for (const char* name : {"battle_scale_square.png", "battle_scale.png", "i_class_1.png", "i_class_2.png", "101.png",
                             "104.png", "201.png", "206.png"})
        frames.addSpriteFrame(platform::SpriteFrame::create("res/ui/battle_icon.png", platform::Rect(0, 0, 16, 16)), name);
    // The HUD's quest boxes and buff icons.
    for (const char* name : {"battle_quest_icon_bg.png", "battle_quest_bg.png", "battle_icon_quest_0.png",
                             "battle_icon_quest_1.png", "battle_icon_quest_2.png", "battle_icon_quest_3.png",
                             "battle_buff_dailybg.png", "battle_buff_1.png", "battle_buff_2.png", "battle_buff_3.png"})
        frames.addSpriteFrame(platform::SpriteFrame::create("res/ui/battle_icon.png", platform::Rect(0, 0, 16, 16)), name);
    // The two literals join into one JSON text with nothing between them, so the comma that ends
    // the first one is what separates the second and third animations. All four last 1 s.
    resources.write("res/ui/effect/ingame_quest.json",
                    R"({"animations": [{"name": "animation", "duration": 1}, {"name": "animation_clear", "duration": 1},)"
                    R"( {"name": "animation2", "duration": 1}, {"name": "animation_clear2", "duration": 1}]})");
}

}  // namespace

// The battle comes back with the reference that new gave it and is not autoreleased. Whoever calls
// this owes one release, which TearDown pays for the fixture's battle.
CountingBattle* CountingBattle::make() {
    auto* battle = new CountingBattle;
    battle->init();
    return battle;
}

// Both conditions must hold for the same node: a hidden node of the right kind does not count, nor
// does a visible one of another kind. An actor without effects gives false.
bool showsEffect(const Character* actor, E_CHARACTER_EFFECT kind) {
    return std::any_of(actor->effects.begin(), actor->effects.end(),
                       [kind](const EffectSkill* node) { return node->isVisible() && node->effect == kind; });
}

// The object handed to setUpCreated is a HookFighter, which is what makes the downcast of the
// returned Character pointer valid. Passing any other class in here would break that.
HookFighter* HookFighter::make(InfoCharacter* info, bool mine, PLACE place) {
    return static_cast<HookFighter*>(setUpCreated(new HookFighter, info, mine, place, false));
}

// Files and frames come before the scene, so that whatever the scene loads while it is being built
// finds them. A derived fixture must call this first, since the scene, the field and the battle
// exist only afterwards.
void BattleFieldTest::SetUp() {
    PlatformTest::SetUp();
    // The 1 in "u1" and "m1" goes with the rid of 1 that the fixture gives its records. A record
    // with another rid would need a skeleton file of its own.
    resources.write("res/character/unit/u1.json", kFieldBodySkeleton);
    resources.write("res/character/monster/m1.json", kFieldBodySkeleton);
    resources.write("res/character/common/skill_effect.json", kFieldEffectSkeleton);
    resources.write("res/character/common/normal_effect.json", kFieldEffectSkeleton);
    resources.write("res/character/unit/u1_effect.json", kFieldEffectSkeleton);
    resources.write("res/ui/effect/account_levelup.json", kFieldOverlaySkeleton);
    resources.write("res/ui/effect/boss_direct.json", kFieldOverlaySkeleton);
    // The HUD's number labels take their bitmap font.
    resources.write("fonts/font_bm.fnt", "font");
    fieldSpriteFrames(resources);
    auto* director = platform::Director::getInstance();
    director->replaceScene(GameScene::createScene());
    // A step of zero seconds gives the director a frame to take up the new scene while no time
    // passes, so GameScene::getInstance can be used below and each test starts its clock at zero.
    director->step(0.0f);
    // A fixed size makes positions in tests plain numbers: the middle of the field is (500, 500)
    // whatever the window measures.
    GameScene::getInstance()->getField()->setContentSize(platform::Size(1000.0f, 1000.0f));
    // Takes over from the scene's own battle as the instance the actors report to.
    battle = CountingBattle::make();
}

// Actors have to go while the battle and their records are still alive, because they use both. A
// derived fixture does its own cleanup first and calls this last.
void BattleFieldTest::TearDown() {
    // The kill hooks of CountingBattle only append to the death vectors and take nobody off a team
    // list, so cleanup goes by these lists and not by who is still standing.
    for (Character* actor : battle->myTeamList()) actor->removeCharacter();
    for (Character* actor : battle->enemyTeamList()) actor->removeCharacter();
    // Pays back the reference from CountingBattle::make. If a scene has also taken the battle as a
    // child, this drops the fixture's share only.
    battle->release();
    // Each record was made with new and holds one reference for the fixture, returned here through
    // the Ref base.
    for (InfoCharacter* record : records) static_cast<platform::Ref*>(record)->release();
    PopupManager::getInstance()->deletePopupManager();
    // A case's messages open the web client; the next case's scene must not send its start reads
    // through it, to an address it never set.
    Global::Close();
    // The platform goes down only after the scene's actors, the battle and the popups have been
    // dealt with.
    PlatformTest::TearDown();
    // Fixtures write their own skeletons under the same names: none may outlive its test.
    GameManager::ClearSpineData();
}

// The template can live in this source file because only hero and monster below use it, with
// InfoUnit and InfoMonster.
template <typename Record>
Record* BattleFieldTest::record(E_CHARACTER_TYPE type, int idx) {
    auto* made = new Record;
    made->setType(type);
    made->setIdx(idx);
    made->setRid(1);
    // A reach of 200 is a fifth of the field's width, which leaves room to place a pair clearly
    // inside or clearly outside it. A test that needs another value sets it on the returned record
    // before making the actor.
    made->setAttackRange(200.0f);
    made->setAttackSpeed(1.0f);
    // The fixture keeps the only reference made here, so tests must not release a record
    // themselves. The pointer stays good until TearDown.
    records.push_back(made);
    return made;
}

// Nothing is looked up by idx: two calls with the same number give two separate records, and
// neither enters the game's tables.
InfoUnit* BattleFieldTest::hero(int idx) { return record<InfoUnit>(E_CHARACTER_TYPE::HERO, idx); }

InfoMonster* BattleFieldTest::monster(int idx) { return record<InfoMonster>(E_CHARACTER_TYPE::MONSTER, idx); }

// Returns the actor it was given, so making and placing can be one expression. The side passed
// here should match the one the actor was made with, as nothing compares the two.
Character* BattleFieldTest::place(Character* actor, bool mine, const platform::Vec2& at) {
    if (mine) battle->addMyTeam(actor);
    else battle->addEnemyTeam(actor);
    // The actor is already on its own side's list at this point, so the teams it is bound to
    // include it.
    battle->bindTeams(actor, mine);
    GameScene::getInstance()->getField()->addChild(actor);
    // The point is in the field's coordinates, since the actor has just become the field's child.
    actor->setPosition(at);
    // Starting comes last: the actor then begins with its teams, parent and position in place.
    // Started earlier, it would act from the default position.
    actor->startCharacter();
    return actor;
}
