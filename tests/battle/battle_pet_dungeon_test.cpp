// The egg and carrot dungeons: kills, flying item icons, the clock's end and the result page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hook_census.h"
#include "battle/cell_pet_dungeon_point.h"
#include "battle/effect_skill.h"
#include "battle/game_effect.h"
#include "content_clear_field.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "features/content_entry/pet_dungeon_content_popups.h"
#include "features/damage_test_field/damage_test_field_popup.h"
#include "platform/audio/audio_engine.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/edit_box.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kEggPath = "/v1/user/pet/clearEggDungeon";
constexpr const char* kCarrotPath = "/v1/user/pet/clearCarrotDungeon";
// The two values differ so that the HP test can tell which field of the level row was read.
constexpr std::int64_t kEggHp = 5000;
constexpr std::int64_t kCarrotHp = 700;

// Holds what the egg and carrot runs share. A test calls enter to build the field, lets step drive
// the clock through playUpdate, and reads the result page from overlay and from the recorded
// cells. The kept hook is a member, so it is taken before SetUp installs the recording one and
// given back after TearDown.
class BattlePetDungeonTest : public ContentClearTest {
protected:
    // The game's own hook, back for the next case.
    hook_census::Kept kept{{"GameEffect.pageParts"}};
    void SetUp() override {
        ContentClearTest::SetUp();
        setting(E_SETTING::PET_DUNGEON_TIME, 60.0f);
        GameEffect::PageParts parts;
        // The lambda keeps a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        parts.setCellReward = [this](platform::Node*, const StructReward& reward) {
            cells.push_back(std::to_string(reward.type) + "," + std::to_string(reward.index) + "," +
                            std::to_string(reward.count));
        };
        GameEffect::SetPageParts(parts);
    }
    void TearDown() override {
        GameEffect::SetPageParts({});
        GameScene* game = scene();
        // The test field's switches live in the scene. Left on, they would make a later egg run
        // take the popup's choices and send no request.
        game->setDamageTestField(false);
        game->setDamageTestFieldDeckPopup(false);
        game->setDamageTestFieldHideTop(false);
        game->setDamageTestFieldStun(false);
        game->setDamageTestFieldBleeding(false);
        game->setChangeCharacter(false);
        ContentClearTest::TearDown();
    }

    // The pet-dungeon row of that level and a running run of the egg (or carrot) dungeon.
    void enter(bool carrots, int level, int gain) {
        // The row is adopted before createEnemyTeam runs, because the targets take their HP from
        // it. One gain fills both item fields, so the same argument serves either dungeon.
        auto* row = new InfoDungeonPet();
        row->setLevel(level);
        row->setEggNumber(gain);
        row->setCarrotNumber(gain);
        row->setEggHp(kEggHp);
        row->setCarrotHp(kCarrotHp);
        GameManager::getInstance().dungeons().petList.adopt(row);
        const int code = carrots ? 1002 : 1001;
        standAt(code, code, carrots ? 12 : 11);
        battle->setPetDungeonIndex(104);
        // Resets the run before the enemies are created. The clock then starts from the 60 seconds
        // set in SetUp, and a test that wants a shorter run overwrites petDungeonTime after enter.
        battle->resetBattleData();
        battle->createEnemyTeam();
        ASSERT_FALSE(battle->enemyTeamList().empty());
        battle->setBattleState(Battle::kStateRunning);
        battle->playUpdate = [this](float dt) { battle->updatePlayEggCarrot(dt); };
    }

    // Marks the object dead and then reports the kill. It may be called again on the same object,
    // and each call counts as another kill.
    void destroy(Character* object, bool carrot) {
        object->setState(CharacterNode::STATE_DIE);
        carrot ? battle->killEnemyCarrot(object) : battle->killEnemyEgg(object);
    }

    // Recognises the item icons among the HUD's children by z-order 10 and scale 0.5. The exact
    // comparison works because 0.5 has an exact float form; an icon given another order or scale
    // would no longer be found.
    std::vector<platform::Sprite*> flyingIcons() const {
        std::vector<platform::Sprite*> icons;
        for (platform::Node* child : GameSceneUI::getInstance()->getChildren()) {
            auto* sprite = dynamic_cast<platform::Sprite*>(child);
            if (sprite != nullptr && child->getLocalZOrder() == 10 && child->getScale() == 0.5f) icons.push_back(sprite);
        }
        return icons;
    }

    GameEffect* overlay() const { return GameSceneUI::getInstance()->getGameEffect(); }

    std::vector<std::string> cells;
};

TEST_F(BattlePetDungeonTest, DestroyedEggsCountOnTheHudAndTheClockEndSendsTheFirstEgg) {
    enter(false, 25, 10);
    Character* egg = battle->enemyTeamList().front();
    // The handler is called three times on one egg that is never set to dead, giving 3 kills of 10
    // items each, 30 in all.
    for (int n = 0; n < 3; ++n) battle->killEnemyEgg(egg);
    EXPECT_EQ(battle->petDungeonItem, 30);
    EXPECT_EQ(battle->petDungeonKill, 3);

    // The reply's 104 and 3 come back as the cell "6,104,3" and as the point label "3", not as the
    // 30 items counted during the run. Its closing true makes the best-record animation visible.
    answer(kEggPath, [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_clearPetDungeonReply(fbb, 127, 0, 1, 0, 104, 3, true);
    });
    // Stops half a second short of the 60 second clock to show that nothing is sent early; the
    // next 0.6 seconds pass the end, and the time is held at 0 and does not go negative.
    step(59.5f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_TRUE(sent(kEggPath).empty());
    step(0.6f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(battle->petDungeonTime, 0.0);
    ASSERT_TRUE(awaitSent(kEggPath, 1));
    const auto* body = firstSent<proto::proto_clearEggDungeon_v1>(kEggPath);
    EXPECT_EQ(body->pet_index(), 104u);
    // Neither the 3 kills nor the 30 items are sent. The level 25 row gives 15 here, and the level
    // 20 row of the carrot test gives 10 for each carrot.
    EXPECT_EQ(body->count(), 15u);
    EXPECT_FALSE(body->sweep());

    ASSERT_TRUE(awaitUntil([&] { return overlay()->getEffectType() == GameEffect::PET_EGG_RESULT; }));
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.back(), "6,104,3");
    ASSERT_NE(overlay()->getBestRecordSkeleton(), nullptr);
    EXPECT_TRUE(overlay()->getBestRecordSkeleton()->isVisible());
    step(2.1f);
    EXPECT_EQ(overlay()->getPetPointCell()->getPointLabel()->getString(), "3");
    // An egg a blow destroys after the clock's end still counts.
    egg->die(nullptr);
    // die reaches the kill handler by itself, even in the ended state, so the totals move from 3
    // to 4 and from 30 to 40.
    EXPECT_EQ(battle->petDungeonKill, 4.0);
    EXPECT_EQ(battle->petDungeonItem, 40.0);
}

TEST_F(BattlePetDungeonTest, TheEggAndTheCarrotsTakeTheirHpFromTheLevelsRow) {
    for (const bool carrots : {false, true}) {
        SCOPED_TRACE(carrots ? "carrots" : "egg");
        // The second pass enters again on the same battle, so the carrots must replace the egg: a
        // leftover egg with 5000 HP would fail the check for 700.
        enter(carrots, 25, 10);
        const std::int64_t expected = carrots ? kCarrotHp : kEggHp;
        for (Character* object : battle->enemyTeamList()) {
            EXPECT_EQ(object->getMaxHP(), expected);
            EXPECT_EQ(object->currentHP, expected);
        }
    }
}

TEST_F(BattlePetDungeonTest, OnTheDamageTestFieldTheClockEndSendsNothing) {
    // The switch is set before enter, so that the whole run is built as a test-field run.
    scene()->setDamageTestField(true);
    enter(false, 25, 10);
    battle->petDungeonTime = 1.0;
    step(1.5f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    // An absent request can be checked only after pending work is done; without this the list
    // could be empty merely because the request was still on its way.
    support::settleMainThread(server);
    EXPECT_TRUE(sent(kEggPath).empty());
}

// From the set-up popup's start through the egg deck's start to the running field: the target, the
// clock and the HUD's time follow the choices made in the popup.
TEST_F(BattlePetDungeonTest, TheTestFieldsChoicesReachTheEggTargetTheClockAndTheHud) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    DamageTestFieldPopup* setUp = DamageTestFieldPopup::create();
    hud->addPopup(setUp, true);
    // A level of 9999 and a time of 0 are the special choices here: the target ends up with
    // 2000000000 HP and the clock starts at 999999.
    setUp->levelEditBox->setText("9999");
    setUp->timeEditBox->setText("0");
    // Switches on choices 0 and 3, which the target later carries as stun and bleeding. Frozen and
    // fetter stay untouched and must be absent.
    setUp->onClick_Status(0);
    setUp->onClick_Status(3);
    setUp->onClick_Start();
    auto* eggDeck = dynamic_cast<EggContentPopup*>(hud->getContentDeckManager()->getEgg());
    ASSERT_NE(eggDeck, nullptr);
    eggDeck->startBattle();
    EXPECT_TRUE(scene()->getDamageTestField());
    EXPECT_EQ(UserInfo::getInstance().fieldX, 1001);

    // The row says level 25 and 5000 HP, so the values checked below can come only from the
    // popup's choices.
    enter(false, 25, 10);
    Character* target = battle->enemyTeamList().front();
    // Starts the target before its effects are looked up.
    target->startCharacter();
    EXPECT_EQ(target->getInfo()->getLevel(), 9999);
    EXPECT_EQ(target->getMaxHP(), 2000000000);
    EXPECT_EQ(target->currentHP, 2000000000);
    for (E_CHARACTER_EFFECT kind : {EFFECT_STUN, EFFECT_BLEEDING}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const EffectSkill* held = target->findEffectDebuffSkill(target, kind);
        ASSERT_NE(held, nullptr);
        EXPECT_FLOAT_EQ(held->getTime(), 99999.0f);
    }
    EXPECT_FALSE(target->isEffectSkill(EFFECT_FROZEN));
    EXPECT_FALSE(target->isEffectSkill(EFFECT_FETTER));
    EXPECT_DOUBLE_EQ(battle->petDungeonTime, 999999.0);

    hud->setFieldUI();
    ASSERT_NE(hud->panelTimeLabel, nullptr);
    step(1.0f);
    EXPECT_EQ(hud->panelTimeLabel->getString(), "00:00");
    // The run's clock counts down from there, while the HUD keeps its zeros.
    EXPECT_LT(battle->petDungeonTime, 999999.0);
    // One second has been stepped, so the clock must lie from 999998 up to, but not including,
    // 999999.
    EXPECT_GE(battle->petDungeonTime, 999998.0);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
}

TEST_F(BattlePetDungeonTest, TheCarrotRequestListsEveryCarrotAndARefusalStillShowsItsPage) {
    enter(true, 20, 5);
    ASSERT_EQ(battle->enemyTeamList().size(), 9u);
    // The reply carries a refusal code together with a count of 9 and a record flag of true. The
    // page must ignore both: the cell shows 0 and the record animation stays hidden.
    answer(kCarrotPath, [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_clearPetDungeonReply(fbb, 2, 0, 0, 0, 9, 9, true);
    });
    battle->petDungeonTime = 0.05;
    step(0.1f);
    ASSERT_TRUE(awaitSent(kCarrotPath, 1));
    const auto* levels = firstSent<proto::proto_clearCarrotDungeon>(kCarrotPath)->levels();
    ASSERT_NE(levels, nullptr);
    // With round brackets this is a vector of nine tens, one entry for each of the nine carrots,
    // not the pair 9 and 10.
    EXPECT_EQ(std::vector<unsigned int>(levels->begin(), levels->end()), std::vector<unsigned int>(9, 10));

    ASSERT_TRUE(awaitUntil([&] { return overlay()->getEffectType() == GameEffect::PET_CARROT_RESULT; }));
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.back(), "3,405,0");
    EXPECT_FALSE(overlay()->getBestRecordSkeleton()->isVisible());
}

// A reply the game cannot read is no reason to stay behind the loading popup: the run's page still
// shows, with nothing won.
TEST_F(BattlePetDungeonTest, AnUnreadableClearReplyStillShowsThePageWithNothingWon) {
    enter(false, 25, 10);
    // The status is 200, so the exchange itself succeeds and just the body cannot be read.
    server.route("POST", kEggPath, support::ScriptedReply{200, "not a reply"});
    battle->petDungeonTime = 0.05;
    step(0.1f);
    ASSERT_TRUE(awaitSent(kEggPath, 1));
    ASSERT_TRUE(awaitUntil([&] { return overlay()->getEffectType() == GameEffect::PET_EGG_RESULT; }));
    EXPECT_FALSE(overlay()->getBestRecordSkeleton()->isVisible());
}

TEST_F(BattlePetDungeonTest, ItemIconsLeaveApartFlyHalfASecondAndFreeTheirSlotsOnArrival) {
    enter(true, 20, 4);
    Character* carrot = battle->enemyTeamList().front();
    // Flights are counted per group, so the carrot's own group picks the counter to watch.
    const std::size_t group = static_cast<std::size_t>(carrot->getGroup());
    platform::AudioEngine& audio = platform::AudioEngine::getInstance();
    // Sound ids rise by one with each sound played, so the difference between two probes tells how
    // many were played between them.
    const int firstId = audio.play2d("probe.mp3");
    destroy(carrot, true);
    EXPECT_EQ(flyingIcons().size(), 4u);
    EXPECT_EQ(battle->petDropFlights[group], 4);

    // The first lands at 0.5 s, each next one 0.05 s later.
    platform::Director::getInstance()->step(0.51f);
    // After 0.51 seconds one of the four icons has landed. The others follow at 0.55, 0.6 and
    // 0.65, all before the 0.66 reached by the next step.
    EXPECT_EQ(battle->petDropFlights[group], 3);
    platform::Director::getInstance()->step(0.15f);
    EXPECT_EQ(battle->petDropFlights[group], 0);
    EXPECT_TRUE(flyingIcons().empty());
    // The difference is 5 because the second probe counts too: four collect sounds plus the probe
    // itself.
    EXPECT_EQ(audio.play2d("probe.mp3") - firstId, 5) << "one collect sound per icon";
}

// Each kill is worth 10 items but a group shows at most 6 icons. The second kill finds the group
// full, adds no icon and still raises the totals to 20 items and 2 kills. The limit affects the
// display, not the count.
TEST_F(BattlePetDungeonTest, AKillWhileSixIconsOfItsGroupFlyCountsButShowsNoIcon) {
    enter(true, 20, 10);
    Character* carrot = battle->enemyTeamList().front();
    destroy(carrot, true);
    EXPECT_EQ(flyingIcons().size(), 6u) << "at most six of a group fly";
    destroy(carrot, true);
    EXPECT_EQ(flyingIcons().size(), 6u);
    EXPECT_EQ(battle->petDungeonItem, 20.0);
    EXPECT_EQ(battle->petDungeonKill, 2.0);
}

}  // namespace
