/*
 * Plays the HUD's story scenes frame by frame and checks the stage, the dialog and the moments
 * when input is open. A case writes quest rows into the shared game data, sets the player's main
 * quest, calls showLayer with a kind and steps the director to chosen moments. The stage is built
 * about 0.3 s in, and dialog and input are open by 0.65 s. An ending reaches its callback after
 * about one second and gives input back after about one more. Game data and player are singletons,
 * so rows left behind would join a later case's scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "battle/event_character.h"
#include "battle/event_layer.h"
#include "battle/main_quest_title.h"
#include "battle_join_field.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/story/info_main_event.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_object.h"
#include "data/world/world_tables.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/input/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/p_layer.h"
#include "toolkit/zub_label.h"

namespace {

// One line of a scene's script. A side of 1 is the left of the stage, 0 the right. The second of
// the states applies while the row speaks and the third once it has passed: with {1, 2, 3} the
// figure reads 2 during its row and 3 after the tap that leaves it.
struct Row {
    int targetType;
    int targetIdx;
    int side;
    std::string text;
    int states[3];
    // Selects a variant of an object's portrait: for target 7, 0 gives main_object_7.png and 2
    // gives main_object_7_2.png.
    int illustration = 0;
    // Text key of the speaker's name. A hero that has a record is shown under the record's key
    // instead.
    std::string nameKey;
};

// The HUD's story layer over the world tile (3, 7), with quest rows the tests write. Frames are
// 0.01 s so that the typewriter's one letter per frame keeps its pace.
class EventLayerTest : public BattleJoinTest {
protected:
    // The tile, scene and position helpers come from the base fixture, so its SetUp has to run
    // first. The town's one NPC has type 2 and number 3 in town 1; a row addresses it as 10203,
    // that is 1, 02, 03.
    void SetUp() override {
        BattleJoinTest::SetUp();
        InfoWorldMap* tile = addTile(3, 7, 1);
        // Ties the tile to its decorations: the rows setField places carry the same 101 as their
        // index.
        tile->setObjNum(101);
        standAt(3, 7, 1);
        auto* town = new InfoTown();
        town->setTownIdx(1);
        auto* npc = new InfoNpc();
        npc->setTownIdx(1);
        npc->setNpcType(2);
        npc->setNpcNum(3);
        npc->setNameKey("npc_story_smith");
        town->addNpc(npc);
        GameManager::getInstance().world().townMap.adopt(1, town);
        layer = scene()->getHud()->getEventLayer();
        ASSERT_NE(layer, nullptr);
    }

    // Empties the shared lists before the base fixture goes down. Quest 5's rows are written by
    // several cases; if they stayed, the second such case would find six rows instead of three.
    void TearDown() override {
        GameManager& data = GameManager::getInstance();
        data.story().mainEventList.clear();
        data.world().townMap.clear();
        data.world().worldMapObjectList.clear();
        // The main quest the cases set, as a fresh player has it.
        UserInfo::getInstance().mainQuestIdx = 1;
        UserInfo::getInstance().mainQuestCount = 0;
        BattleJoinTest::TearDown();
    }

    static void quest(int idx, const std::string& title) {
        auto* record = new InfoMainQuest();
        record->setIdx(idx);
        record->setTitle(title);
        GameManager::getInstance().story().mainQuestList.adopt(record);
    }

    // Numbers the rows from 1 in the order given and starts over on each call. The records pass to
    // the event list, which TearDown clears, so they are not deleted here. The states array counts
    // from 0 but setObjState from 1, hence n - 1.
    static void rows(int questIdx, int kind, const std::vector<Row>& lines) {
        int num = 0;
        for (const Row& line : lines) {
            auto* row = new InfoMainEvent();
            row->setIdx(questIdx);
            row->setType(kind);
            row->setNum(++num);
            row->setTargetType(line.targetType);
            row->setTargetIdx(line.targetIdx);
            row->setTargetLr(line.side);
            row->setDesc(line.text);
            for (int n = 1; n <= 3; ++n) row->setObjState(n, line.states[n - 1]);
            row->setIllustration(line.illustration);
            row->setNameKey(line.nameKey);
            GameManager::getInstance().story().mainEventList.adopt(row);
        }
    }

    // The scene of quest 5: a hero on the left, an NPC on the right and a narration.
    void fiveScene() {
        UserInfo::getInstance().mainQuestIdx = 5;
        // Quest 4 is there for its title alone: a scene opens on the title of the quest before the
        // current one.
        quest(4, "Before");
        quest(5, "Now");
        rows(5, 0, {{1, 101, 1, "0123456789", {1, 2, 3}}, {2, 10203, 0, "row one", {1, 4, 5}}, {0, 0, 0, "end", {0, 0, 0}}});
    }

    // Steps the director in frames of 0.01 s. The margin of 0.0001 absorbs rounding in the float
    // sum: if ten steps add up to slightly less than 0.1, fine(0.1f) still stops at ten frames
    // instead of running an eleventh.
    static void fine(float seconds) {
        for (float done = 0.0f; done < seconds - 0.0001f; done += 0.01f) platform::Director::getInstance()->step(0.01f);
    }
    // Reads the switch of the director's event dispatcher, which the layer turns off while its
    // curtain moves; it is not a property of the layer.
    static bool inputOn() { return platform::Director::getInstance()->getEventDispatcher()->isEnabled(); }
    std::string typed() const { return layer->dialogLabel->getString(); }

    // Borrowed from the HUD in SetUp, so no case deletes it.
    EventLayer* layer = nullptr;
    // Counts runs of the end callback, so that a callback run twice shows up as well as a missing
    // one. Each test gets a new fixture, so it starts at 0.
    int ended = 0;
};

TEST_F(EventLayerTest, AScenePausesTheFieldBuildsItsStageAndTypesItsFirstRow) {
    fiveScene();
    // The probe hangs below the field and would set the flag after 0.05 s of field time. It is
    // read after about 1.25 s, so a flag still false means the field stood still during the scene.
    bool fieldTicked = false;
    auto* probe = platform::Node::create();
    scene()->getField()->addChild(probe);
    probe->runAction(platform::Sequence::create(platform::DelayTime::create(0.05f),
                                                platform::CallFunc::create([&] { fieldTicked = true; })));
    layer->showLayer(0, [this] { ++ended; });
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(layer->prevQuestTitle->isVisible());
    EXPECT_EQ(layer->prevQuestTitle->titleLabel->getString(), "Before");
    EXPECT_FALSE(layer->currentQuestTitle->isVisible());
    // Just before the curtain is down: the figures must not appear while the player can still see
    // the field.
    fine(0.25f);
    EXPECT_TRUE(layer->leftCharacters.empty());

    fine(0.1f);
    ASSERT_EQ(layer->leftCharacters.size(), 1u);
    ASSERT_EQ(layer->rightCharacters.size(), 1u);
    EXPECT_TRUE(layer->isVisible());
    // The two figures stand 62.1 to either side of x = 621. Their order of 1379 is 2000 - 621,
    // their height taken from 2000, so a figure lower on the stage gets a higher order.
    const struct {
        EventCharacter* figure;
        float x;
    } figures[] = {{layer->leftCharacters[0], 558.9f}, {layer->rightCharacters[0], 683.1f}};
    for (const auto& f : figures) {
        EXPECT_NEAR(f.figure->getPositionX(), f.x, 0.01f);
        EXPECT_NEAR(f.figure->getPositionY(), 621.0f, 0.01f);
        EXPECT_EQ(f.figure->getLocalZOrder(), 1379);
        EXPECT_EQ(f.figure->getParent(), layer->characterArea);
    }
    // A negative scale mirrors the figure on the right, so that the two sides are drawn facing
    // opposite ways.
    EXPECT_LT(layer->rightCharacters[0]->getScaleX(), 0.0f);
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(layer->dialogLayer->isVisible());

    fine(0.3f);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(layer->dialogLayer->isVisible());
    EXPECT_EQ(layer->leftCharacters[0]->getState(), 2);
    fine(0.25f);
    // Caught in the middle of typing, at about 0.9 s. The bounds are loose on purpose, so the
    // check does not hang on an exact letter count.
    const std::size_t half = typed().size();
    EXPECT_GT(half, 0u);
    EXPECT_LT(half, 10u);
    fine(0.35f);
    EXPECT_EQ(typed(), "0123456789");
    // The index moves on when a row's text is complete, not when the player taps, so it already
    // names the second row here.
    EXPECT_EQ(layer->eventIndex, 1);
    EXPECT_FALSE(fieldTicked);

    // The text is complete, so this tap goes on to the NPC's row. The title of the current quest
    // appears with this first advance.
    layer->onClick_Next(nullptr);
    EXPECT_EQ(layer->portraitPath, "res/mainquest/npc/n203.png");
    EXPECT_TRUE(layer->currentQuestTitle->isVisible());
    EXPECT_EQ(ended, 0);
}

// Follows a scene from first tap to last. A tap during typing fills in the text and stays on the
// row; a tap on a complete text advances; on the last row it starts the ending.
TEST_F(EventLayerTest, TapsCompleteTheTextThenAdvanceAndTheLastOneEndsTheScene) {
    // The text table is shared by the whole program, so it is copied here and put back at the end
    // of the case.
    const Language::TextTable saved = testing_support::currentTexts();
    Language::TextTable texts = saved;
    texts["npc_story_smith"] = "Smith Oda";
    Language::SetTextTable(Language::GetLanguage(), texts);
    fiveScene();
    layer->showLayer(0, [this] { ++ended; });
    fine(0.65f);
    ASSERT_LT(typed().size(), 10u);
    layer->onClick_Next(nullptr);
    EXPECT_EQ(typed(), "0123456789");
    EXPECT_EQ(layer->eventIndex, 1);
    // The arrow blinks in steps of half a second: seen just after the text is complete, gone 0.5 s
    // later, back after another 0.5 s.
    fine(0.02f);
    EXPECT_TRUE(layer->nextArrow->isVisible());
    fine(0.5f);
    EXPECT_FALSE(layer->nextArrow->isVisible());
    fine(0.5f);
    EXPECT_TRUE(layer->nextArrow->isVisible());

    layer->onClick_Next(nullptr);
    EXPECT_FALSE(layer->nextArrow->isVisible());
    // One tap changes both figures: the first speaker goes to its third state, 3, and the new
    // speaker to its second, 4.
    EXPECT_EQ(layer->leftCharacters[0]->getState(), 3);
    EXPECT_EQ(layer->rightCharacters[0]->getState(), 4);
    fine(0.5f);
    EXPECT_EQ(typed(), "row one");
    // The NPC speaks under its own name and its type-and-number portrait.
    EXPECT_EQ(layer->nameLabel->getString(), "Smith Oda");
    EXPECT_EQ(layer->portraitPath, "res/mainquest/npc/n203.png");
    layer->onClick_Next(nullptr);
    EXPECT_EQ(layer->rightCharacters[0]->getState(), 5);
    EXPECT_FALSE(layer->namePlate->isVisible());
    EXPECT_TRUE(layer->portraitPath.empty());
    // Long enough for the three letters of "end". Without it the tap below would only complete the
    // text, and the scene would go on.
    fine(0.2f);
    layer->onClick_Next(nullptr);

    // The index returns to 0 as soon as the ending starts, ready for the next scene, although the
    // curtain is still moving.
    EXPECT_EQ(layer->eventIndex, 0);
    EXPECT_FALSE(inputOn());
    // Half-way through the ending the stage is cleared and the callback has run, yet input stays
    // off. Code in a callback therefore runs before the player can act again.
    fine(1.05f);
    EXPECT_TRUE(layer->leftCharacters.empty());
    EXPECT_TRUE(layer->rightCharacters.empty());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(inputOn());
    fine(1.0f);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->dialogLayer->isVisible());
    EXPECT_EQ(ended, 1);
    Language::SetTextTable(Language::GetLanguage(), saved);
}

// endLayer may cut in at any letter. The index is 1 with the second row unfinished, and the next
// scene must neither resume there nor keep the old arrow.
TEST_F(EventLayerTest, SkipWhileTypingEndsTheSceneAndTheNextStartsAtItsFirstRow) {
    fiveScene();
    layer->showLayer(0, [this] { ++ended; });
    fine(1.2f);
    layer->onClick_Next(nullptr);
    fine(0.1f);
    ASSERT_EQ(layer->eventIndex, 1);
    ASSERT_LT(typed().size(), std::string("row one").size());
    layer->endLayer();
    fine(2.05f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(inputOn());

    layer->showLayer(0, nullptr);
    fine(0.7f);
    EXPECT_EQ(layer->eventIndex, 0);
    EXPECT_FALSE(layer->nextArrow->isVisible());
    EXPECT_EQ(typed().substr(0, 1), "0");
}

// Quest 5 has rows of kind 0 only. For kind 1 showLayer leaves input on and drops the callback, so
// a caller must not wait for it to go on.
TEST_F(EventLayerTest, AKindWithoutRowsShowsNothingAndNeverCallsBack) {
    fiveScene();
    layer->showLayer(1, [this] { ++ended; });
    EXPECT_TRUE(inputOn());
    fine(3.0f);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isPlaying());
    EXPECT_EQ(ended, 0);
}

// The move belongs to the moment the stage opens: the player is still at x = 3 at 0.35 s and at
// (30, 20) by 0.7 s, with the old place (3, 7) kept as the previous field.
TEST_F(EventLayerTest, TheThirdQuestPutsThePlayerOnTheWorldTileOnceTheCurtainLifts) {
    UserInfo& user = UserInfo::getInstance();
    user.mainQuestIdx = 3;
    rows(3, 1, {{0, 0, 0, "talk", {0, 0, 0}}});
    user.fieldDungeonIdx = 0;
    layer->showLayer(1, nullptr);
    fine(0.35f);
    EXPECT_EQ(user.fieldX, 3);
    fine(0.35f);
    EXPECT_EQ(user.fieldX, 30);
    EXPECT_EQ(user.fieldY, 20);
    EXPECT_EQ(user.prevFieldX, 3);
    EXPECT_EQ(user.prevFieldY, 7);
    EXPECT_EQ(user.fieldDungeonIdx, 0);
    EXPECT_TRUE(inputOn());

    layer->endLayer();
    fine(2.1f);
    // The quest the scene started with decides, even when the player's quest moves on meanwhile;
    // and a scene of another quest leaves the player where it stands.
    struct Case {
        int started;
        int heldAtLift;
        int expectedX;
    };
    // Changes the player's quest between building the stage and lifting the curtain. Started with
    // 3 and held at 4, the player still goes to 30; started with 2 and held at 3, it stays at 8.
    for (const Case& c : {Case{3, 4, 30}, Case{2, 3, 8}}) {
        SCOPED_TRACE(c.started);
        user.fieldX = 8;
        user.fieldY = 9;
        user.mainQuestIdx = c.started;
        rows(c.started, 1, {{0, 0, 0, "talk", {0, 0, 0}}});
        layer->showLayer(1, nullptr);
        fine(0.35f);
        user.mainQuestIdx = c.heldAtLift;
        fine(0.35f);
        EXPECT_EQ(user.fieldX, c.expectedX);
        layer->endLayer();
        fine(2.1f);
    }
}

// Six different targets on the right get six figures, but no places are given to a side that full,
// so they keep position 0, 0. The seventh row asks for the left side and adds nothing there.
TEST_F(EventLayerTest, FiguresAreOnePerTargetAndASideOfSixStaysAtTheOrigin) {
    UserInfo::getInstance().mainQuestIdx = 7;
    std::vector<Row> six;
    for (int i = 0; i < 6; ++i) six.push_back({4, 20 + i, 0, "x", {1, 1, 1}});
    // The same target index again, of another type, is the figure already standing.
    six.push_back({1, 20, 1, "x", {1, 1, 1}});
    rows(7, 0, six);
    layer->showLayer(0, nullptr);
    fine(0.35f);
    EXPECT_TRUE(layer->leftCharacters.empty());
    ASSERT_EQ(layer->rightCharacters.size(), 6u);
    for (const EventCharacter* figure : layer->rightCharacters) {
        EXPECT_FLOAT_EQ(figure->getPositionX(), 0.0f);
        EXPECT_FLOAT_EQ(figure->getPositionY(), 0.0f);
    }
}

// Each kind of speaker brings its own portrait, name and plate, on the side its row names.
TEST_F(EventLayerTest, EachSpeakerKindGivesItsPortraitNameAndSide) {
    const Language::TextTable saved = testing_support::currentTexts();
    Language::TextTable texts = saved;
    texts["story_well"] = "Old Well";
    texts["story_ghost"] = "Ghost";
    texts["hero_rin"] = "Rin";
    Language::SetTextTable(Language::GetLanguage(), texts);
    auto* rin = new InfoUnit();
    rin->setIdx(150);
    rin->setNameKey("hero_rin");
    GameManager::getInstance().characters().characterList.adopt(rin);
    UserInfo::getInstance().mainQuestIdx = 8;
    // The rows run in step with the table below. They cover an object with and without a variant,
    // a hero with and without a record, a target of type 3, whose plate stays blank, and a
    // narration.
    rows(8, 1, {{4, 7, 1, "x", {1, 1, 1}, 0, "story_well"},
                {4, 7, 0, "x", {1, 1, 1}, 2, "story_well"},
                {1, 150, 1, "x", {1, 1, 1}, 0, "story_ghost"},
                {1, 9999, 1, "x", {1, 1, 1}, 0, "story_ghost"},
                {3, 5, 0, "x", {1, 1, 1}, 0, "story_ghost"},
                {0, 0, 1, "x", {0, 0, 0}, 0, "story_ghost"}});
    const struct {
        const char* portrait;
        const char* name;
        bool left;
        bool plate;
    } shown[] = {
        {"res/mainquest/mainobj/main_object_7.png", "Old Well", true, true},
        {"res/mainquest/mainobj/main_object_7_2.png", "Old Well", false, true},
        // A hero with a record speaks under its own name; one without is drawn as an object.
        {"res/mainquest/mainobj/main_object_0.png", "Rin", true, true},
        {"res/mainquest/mainobj/main_object_9999.png", "Ghost", true, true},
        {"", "", false, true},
        {"", "", true, false},
    };
    layer->showLayer(1, nullptr);
    fine(0.7f);
    ASSERT_EQ(layer->rightCharacters.size(), 1u) << "one figure for the object's two rows";
    ASSERT_EQ(layer->leftCharacters.size(), 2u);
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        SCOPED_TRACE(i);
        const auto& c = shown[i];
        EXPECT_EQ(layer->portraitPath, c.portrait);
        EXPECT_EQ(layer->nameLabel->getString(), c.name);
        EXPECT_EQ(layer->namePlate->isVisible(), c.plate);
        EXPECT_EQ(layer->dialogTail->isVisible(), c.plate);
        // Measured anew for each row, because the portrait is centred on the plate: half a plate
        // from the left edge, or half a plate in from the right edge.
        const float plate = layer->namePlate->getContentSize().width;
        if (c.left) {
            EXPECT_FLOAT_EQ(layer->namePlate->getAnchorPoint().x, 0.0f);
            EXPECT_FLOAT_EQ(layer->namePlate->getPositionX(), 0.0f);
            EXPECT_FLOAT_EQ(layer->portraitSprite->getPositionX(), plate / 2);
            EXPECT_FLOAT_EQ(layer->portraitSprite->getScaleX(), 2.0f);
            EXPECT_FLOAT_EQ(layer->dialogTail->getPositionX(), 0.39f * EventLayer::kDialogWidth);
            EXPECT_FLOAT_EQ(layer->dialogTail->getScaleX(), 1.0f);
        } else {
            // Anchored at 1, the plate ends exactly at the dialog's right edge whatever its width.
            // Portrait and tail are flipped by a negative scale.
            EXPECT_FLOAT_EQ(layer->namePlate->getAnchorPoint().x, 1.0f);
            EXPECT_FLOAT_EQ(layer->namePlate->getPositionX(), EventLayer::kDialogWidth);
            EXPECT_FLOAT_EQ(layer->portraitSprite->getPositionX(), EventLayer::kDialogWidth - plate / 2);
            EXPECT_FLOAT_EQ(layer->portraitSprite->getScaleX(), -2.0f);
            EXPECT_FLOAT_EQ(layer->dialogTail->getPositionX(), 0.58f * EventLayer::kDialogWidth);
            EXPECT_FLOAT_EQ(layer->dialogTail->getScaleX(), -1.0f);
        }
        // Gives the single letter time to finish, so that the tap advances. After the sixth row
        // the same tap starts the ending, which the wait below the loop sits out.
        fine(0.1f);
        layer->onClick_Next(nullptr);
        fine(0.01f);
    }
    fine(2.1f);
    EXPECT_FALSE(layer->isVisible());
    GameManager::getInstance().characters().characterList.clear();
    Language::SetTextTable(Language::GetLanguage(), saved);
}

// A scene's end runs its callback; without one it takes up the main-quest auto run the player had
// on, and forgets it.
TEST_F(EventLayerTest, AnEndWithoutACallbackTakesUpTheRememberedAutoRun) {
    fiveScene();
    UserInfo& user = UserInfo::getInstance();
    const struct {
        const char* name;
        bool withCallback;
        bool remembered;
        bool rememberedAfter;
    } cases[] = {{"a callback runs instead", true, true, true},
                 {"no callback takes up the run", false, true, false},
                 {"nothing remembered", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user.setPrevMainQuestAutoState(c.remembered);
        ended = 0;
        // The lambda is wrapped in std::function because a capturing lambda and nullptr have no
        // common type for the conditional operator.
        layer->showLayer(0, c.withCallback ? std::function<void()>([this] { ++ended; }) : nullptr);
        fine(0.7f);
        layer->endLayer();
        fine(1.05f);
        // Read once the callback is due but before input returns. With a callback the remembered
        // flag stays set; without one it is cleared.
        EXPECT_EQ(ended, c.withCallback ? 1 : 0);
        EXPECT_EQ(user.getPrevMainQuestAutoState(), c.rememberedAfter);
        fine(1.0f);
    }
    user.setPrevMainQuestAutoState(false);
}

// Hiding the root node by hand leaves a mark: setting state 1 again, or 0, does not bring it back,
// while a real change to 2 shows the figure again.
TEST_F(EventLayerTest, TheSameStateAgainChangesNothing) {
    EventCharacter* figure = EventCharacter::create();
    figure->setInfo(5, EventCharacter::kObjectTarget, 1);
    EXPECT_TRUE(figure->rootNode->isVisible());
    figure->rootNode->setVisible(false);
    figure->setState(1);
    EXPECT_FALSE(figure->rootNode->isVisible());
    figure->setState(0);
    EXPECT_FALSE(figure->rootNode->isVisible());
    figure->setState(2);
    EXPECT_TRUE(figure->rootNode->isVisible());
    EXPECT_EQ(figure->getState(), 2);
}

// Places decorations by their rows: z 0 goes behind the characters, z 2500 in front, and a
// building among them. The two rows of type 3, with a path leading upwards and a resource that
// does not exist, put nothing in the top layer.
TEST_F(EventLayerTest, DecorationsAreSortedRefusedOrHiddenAndOldBuildingsGo) {
    struct Decoration {
        int type;
        std::string res;
        std::string obj;
        int building;
        int z;
    };
    const std::vector<Decoration> decorations = {
        {1, "", "tree", 0, 0}, {1, "", "far", 0, 2500}, {1, "", "house", 1, 0},
        {3, "../secret", "idle", 0, 0}, {3, "missing", "idle", 0, 0}, {1, "", "hidden", 0, 3},
    };
    int num = 0;
    for (const Decoration& d : decorations) {
        auto* row = new InfoWorldMapObject();
        row->setIdx(101);
        row->setNum(++num);
        row->setType(d.type);
        row->setRes(d.res);
        row->setObj(d.obj);
        row->setBuilding(d.building);
        row->setZ(d.z);
        row->setX(100.0f);
        row->setY(1000.0f);
        GameManager::getInstance().world().worldMapObjectList.adopt(row);
    }
    layer->setField();
    EXPECT_NE(layer->backObjectLayer->getChildByName("tree"), nullptr);
    EXPECT_NE(layer->frontObjectLayer->getChildByName("far"), nullptr);
    EXPECT_FALSE(layer->backObjectLayer->getChildByName("hidden")->isVisible());
    EXPECT_TRUE(layer->backObjectLayer->getChildByName("tree")->isVisible());
    EXPECT_EQ(layer->topObjectLayer->getChildrenCount(), 0u);
    platform::Node* house = layer->characterArea->getChildByName("house");
    ASSERT_NE(house, nullptr);
    // The row's x of 100 lands at 721, which is 621 further right. The order follows the figures'
    // rule, 2000 - 192 = 1808, so buildings and characters sort against each other by height.
    EXPECT_FLOAT_EQ(house->getPositionX(), 721.0f);
    EXPECT_FLOAT_EQ(house->getPositionY(), 192.0f);
    EXPECT_EQ(house->getLocalZOrder(), 1808);

    // A second call replaces what the first one placed; if it only added, there would be two
    // houses and four nodes in the back layer.
    layer->setField();
    EXPECT_EQ(layer->characterArea->getChildrenCount(), 1u);
    EXPECT_EQ(layer->backObjectLayer->getChildrenCount(), 2u);
}

// Uses a layer of its own, so that it can be removed while the HUD's stays. Removal at 0.1 s falls
// while input is off; unless leaving the tree turned it on, nothing would, since the curtain that
// does so has stopped.
TEST_F(EventLayerTest, LeavingTheTreeMidCurtainTurnsInputBackOn) {
    fiveScene();
    EventLayer* own = EventLayer::create();
    ASSERT_NE(own, nullptr);
    scene()->getHud()->addChild(own);
    own->showLayer(0, [this] { ++ended; });
    fine(0.1f);
    ASSERT_FALSE(inputOn());
    own->removeFromParent();
    EXPECT_TRUE(inputOn());
    // The curtain it ran stops with it.
    fine(1.0f);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(ended, 0);
}

}  // namespace
