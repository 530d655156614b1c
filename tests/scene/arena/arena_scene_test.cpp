// The arena scene's life: the field and its label pool, the back key, the clean-up of the field
// and leaving for the main scene.
#include "scene/arena/arena_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/core/autorelease_pool.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_scene_fixture.h"
#include "toolkit/zub_button_item.h"
#include "ui/popup_manager.h"

namespace arena_scene_test {
namespace {

// Follows the arena scene from its creation to its end. The first test builds a bare scene without
// the fixture and watches the character tables find and lose its teams; the others open the arena
// over the main scene and check the field, the back key and the ways out. The scene is reached
// through getInstance, and its end shows when that turns null. For this the tests drop the scene,
// step the director where it was running, and clear the autorelease pool, in that order.
TEST(ArenaScene, TheTablesReadBothSidesOnlyWhileTheSceneLives) {
    // Registering does not need a scene: the tables can be asked right away and answer false until
    // one exists.
    ArenaScene::RegisterTeams();
    const CharacterTables& characters = GameManager::getInstance().characters();
    std::vector<int> indexes;
    EXPECT_FALSE(characters.GetArenaTeam(true, indexes));

    // The two records live on the stack outside the inner block, so they outlast the fighters
    // built on them.
    InfoUnit mine;
    mine.setIdx(101);
    InfoUnit theirs;
    theirs.setIdx(202);
    {
        ArenaScene* scene = ArenaScene::create();
        ASSERT_NE(scene, nullptr);
        scene->addMyCharacter(Character::create(&mine, true, CharacterNode::PLACE_FIELD, false));
        scene->addEnemyCharacter(Character::create(&theirs, true, CharacterNode::PLACE_FIELD, false));
        EXPECT_EQ(ArenaScene::getInstance(), scene);
        ASSERT_TRUE(characters.GetArenaTeam(true, indexes));
        EXPECT_EQ(indexes, std::vector<int>{101});
        // The list is emptied between the two questions, so an index of my side cannot be taken
        // for one of the opponent's.
        indexes.clear();
        ASSERT_TRUE(characters.GetArenaTeam(false, indexes));
        EXPECT_EQ(indexes, std::vector<int>{202});
        // Nothing but the pool holds the scene made by create, so clearing the pool destroys it
        // and the checks after the block see no instance.
        platform::AutoreleasePool::getInstance().clear();
    }
    EXPECT_EQ(ArenaScene::getInstance(), nullptr);
    EXPECT_FALSE(characters.GetArenaTeam(true, indexes));
    // The tables belong to the GameManager singleton, so the registration is taken out again for
    // the tests that follow.
    GameManager::getInstance().characters().SetArenaTeams({});
}

// Injects press and release together, so each call stands for one complete stroke of the key.
void pressBack() {
    auto* input = platform::Director::getInstance()->getEventDispatcher();
    input->injectKeyPressed(platform::EventKeyboard::KeyCode::Back);
    input->injectKeyReleased(platform::EventKeyboard::KeyCode::Back);
}

TEST_F(ArenaSceneTest, TheFieldHoldsTheBoardsAndFiftyHiddenDamageLabels) {
    ArenaScene* arena = openArena(0);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getField()->getContentSize(), platform::Size(1100, 1200));
    // At the smallest scale, about 0.6545, the field's 1100 units of width come to 720.
    EXPECT_FLOAT_EQ(arena->minFieldScale, 720.0f / 1100.0f);
    EXPECT_EQ(arena->getField()->getPosition(), platform::Vec2(375, 667));
    std::vector<platform::Node*> labels;
    for (platform::Node* child : arena->getField()->getChildren()) {
        // The field has other children too, such as the background, so the pool is picked out by
        // type and keeps the order of the children.
        if (dynamic_cast<platform::Label*>(child) != nullptr) labels.push_back(child);
    }
    ASSERT_EQ(labels.size(), 50u);
    for (platform::Node* label : labels) {
        EXPECT_FALSE(label->isVisible());
        EXPECT_EQ(label->getLocalZOrder(), 2005);
        EXPECT_EQ(label->getName(), "NOT_REMOVE_NAME");
    }
    // A hidden label counts as free, and the first one in child order is handed out.
    EXPECT_EQ(arena->getDmgLabel(), labels.front());
    for (platform::Node* label : labels) label->setVisible(true);
    // With all fifty in use the pool returns the last label again instead of null, so a caller
    // gets a label even then, though it may still be showing an earlier number.
    EXPECT_EQ(arena->getDmgLabel(), labels.back());
    EXPECT_EQ(arena->getBackground()->getLocalZOrder(), -1);
    EXPECT_EQ(arena->getBackground()->getName(), "NOT_REMOVE_NAME");
}

TEST_F(ArenaSceneTest, RemovingTheBattleEffectsKeepsFightersBackgroundAndLabels) {
    ArenaScene* arena = openArena(0);
    ASSERT_NE(arena, nullptr);
    arena->setMyData();
    platform::Node* field = arena->getField();
    // Counted after my heroes are placed and before anything is added, so the number covers
    // fighters, boards, background and labels.
    const std::size_t kept = field->getChildren().size();
    platform::Node* summon = platform::Node::create();
    summon->setName("160_summon");
    field->addChild(summon);
    for (const char* name : {"", "effect", "skill"}) {
        platform::Node* effect = platform::Sprite::create();
        effect->setName(name);
        // Each effect carries a child, so a removal has to cope with nodes that have something
        // below them.
        effect->addChild(platform::Node::create());
        field->addChild(effect);
    }
    arena->removeObjs();
    // Four nodes were added and the three effects are gone, one of them with an empty name. The
    // summon is the one extra child left.
    EXPECT_EQ(field->getChildren().size(), kept + 1);
    EXPECT_EQ(summon->getParent(), field);
    for (Character* fighter : arena->myTeam) EXPECT_EQ(fighter->getParent(), field);
    EXPECT_EQ(arena->getBackground()->getParent(), field);
}

TEST_F(ArenaSceneTest, TheBackKeyAsksBeforeLeavingAndClosesAnOpenAlert) {
    ArenaScene* arena = openArena(0);
    ASSERT_NE(arena, nullptr);
    PopupManager* popups = PopupManager::getInstance();
    pressBack();
    EXPECT_TRUE(popups->isClosePopup());
    // The second stroke takes the question back instead of confirming it, so the arena is still
    // there afterwards.
    pressBack();
    EXPECT_FALSE(popups->isClosePopup());
    EXPECT_EQ(ArenaScene::getInstance(), arena);
    popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "title", "message", nullptr, nullptr);
    ASSERT_TRUE(popups->isAlertPopup());
    // An open alert takes the key for itself: it closes, and the question about leaving does not
    // appear in the same stroke.
    pressBack();
    EXPECT_FALSE(popups->isAlertPopup());
    EXPECT_FALSE(popups->isClosePopup());
}

// The system popups move over the arena; a scene popped without leaving gives them back to the
// main scene rather than taking them down with it.
TEST_F(ArenaSceneTest, APoppedArenaHandsTheSystemPopupsBack) {
    GameScene* main = GameScene::getInstance();
    ArenaScene* arena = openArena(0);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(PopupManager::getInstance()->getCurrentScene(), arena);
    // Pops the scene directly instead of going through onClick_OutArena, so the popups have to
    // come back without the button's help.
    platform::Director::getInstance()->popScene();
    // The step lets the director finish the change of scene, and the pool then lets go of the last
    // references. Without both, the instance could still be alive at the assertion below.
    step(0.0f);
    platform::AutoreleasePool::getInstance().clear();
    ASSERT_EQ(ArenaScene::getInstance(), nullptr);
    EXPECT_EQ(PopupManager::getInstance()->getCurrentScene(), main);
    // Showing a popup proves that the manager still has working nodes and not just a pointer to
    // the right scene. It is hidden at once so that it does not stay over later tests.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    PopupManager::getInstance()->hideLoadingPopup(true);
}

constexpr const char* kBackgroundPath = "/v0/user/resource/getSecondOfAllUpdateDate";

TEST_F(ArenaSceneTest, LeavingPopsTheSceneAndReopensTheArenaHubOfTheKind) {
    std::vector<int> returns;
    ArenaScene* arena = openArena(0);
    ASSERT_NE(arena, nullptr);
    arena->setMyData();
    setEnemy(*arena, opponentTeam({{5, 1}}));
    arena->startRankArena();
    arena->startBattle();
    // The scheduler is shared by all scenes, so a doubled speed would carry on in the main scene
    // unless leaving sets it back to 1.
    platform::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    auto* button = ZubNode::ZubButtonItem::create("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                                                  nullptr);
    ASSERT_NE(button, nullptr);
    // The button has no parent, so this reference keeps it valid when the pool is cleared below.
    // The release at the end matches it.
    button->retain();
    GameScene* main = GameScene::getInstance();
    ASSERT_NE(main, nullptr);
    const std::size_t scenes = platform::Director::getInstance()->getSceneCount();
    // What the hub of the ranked arena reads on opening is answered empty.
    server.fallback(support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                               return proto::Createproto_unreadReply(fbb);
                                           })});
    server.forgetRequests();
    arena->onClick_OutArena(button);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(platform::Director::getInstance()->getSceneCount(), scenes - 1);
    // Teams and updates are gone as soon as the handler returns, before the scene itself is
    // destroyed. The arena pointer may be used up to the step and the clearing of the pool that
    // follow, not after them.
    EXPECT_TRUE(arena->myTeam.empty());
    EXPECT_TRUE(arena->enemyTeam.empty());
    EXPECT_FALSE(platform::Director::getInstance()->getScheduler()->isUpdateScheduled(arena));
    step(0.0f);
    platform::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(ArenaScene::getInstance(), nullptr);
    EXPECT_FLOAT_EQ(platform::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    // The GameScene is a node inside the scene that runs, hence the comparison with its parent.
    EXPECT_EQ(platform::Director::getInstance()->getRunningScene(), main->getParent());
    // The main scene's return has the system popups back over itself and reads the field's
    // background times once.
    EXPECT_EQ(PopupManager::getInstance()->getCurrentScene(), main);
    awaitRequests(kBackgroundPath, 1);
    // Waiting only shows that one request arrived; the exact count also rules out a second one.
    EXPECT_EQ(requestsTo(kBackgroundPath), 1u);
    button->release();
}

}  // namespace
}  // namespace arena_scene_test
