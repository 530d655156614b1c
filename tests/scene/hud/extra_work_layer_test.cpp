/*
 * Runs the extra work strip inside a real game scene on the main HUD and checks what can be read
 * back from its nodes: positions, visibility, scales and current animation names. Time moves only
 * when a test steps the director, so flights, fades and timed hides are checked at chosen moments.
 * Kills are simulated either by letting the mascot's attack animation complete or by calling the
 * completion listener directly. The reward popup is replaced by a recorder that keeps the collect
 * callback, which a test then calls itself. SetUp and TearDown reset the globals and the user data
 * shared between tests.
 */
#include "scene/hud/extra_work_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/random.h"
#include "platform/kits/attribution_kit.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_fixture.h"

namespace {

using platform::Vec2;

// The callback the strip hands to the popup opener. Calling it plays the part of a player
// collecting the reward. TearDown empties it before the scene is replaced, so it does not outlive
// the strip it came from.
std::function<void()> openedWith;
int openings = 0;

// Takes the popup's place: it counts the call and keeps the callback without running it, so a test
// can look at the state between opening and collecting. The bool is not examined.
void recordOpening(bool, std::function<void()> collected) {
    ++openings;
    openedWith = std::move(collected);
}

// The strip, 750 x 150, on the main scene's HUD; the shared C-style random source seeded.
class ExtraWorkLayerTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        std::string list;
        // The animation names the strip is expected to play. Each one lasts 1 s, which is why a
        // test can bring an attack to its completion by stepping exactly one second.
        for (const char* name : {"box1", "box2", "box3", "box4", "box5", "um101_idle", "um101_attack", "mm101_run",
                                 "mm102_run", "death", "coin", "exp"}) {
            // The separator goes in front of each entry but the first, since a trailing comma
            // would make the JSON invalid.
            if (!list.empty()) list += ", ";
            list += std::string(R"({"name": ")") + name + R"(", "duration": 1})";
        }
        resources.write("res/ui/effect/overtime.json", R"({"animations": [)" + list + "]}");
        resources.write("res/ui/effect/overtime.atlas", "");
        resources.writePng("res/ui/common/common_btn_ads_2.png", 100, 60);
        runGameScene();
        // A fixed seed makes the random hops and speech lines repeat from run to run. Tests that
        // need a particular outcome still try many kills instead of relying on what this seed
        // yields first.
        platform::Random::srand(7);
        layer = ExtraWorkLayer::create();
        ASSERT_NE(layer, nullptr);
        // The size has to be known before drawUI places the parts. Expected values further down
        // rest on it, such as the second monster's x of 750 + 50 + 500.
        layer->setContentSize(platform::Size(750, 150));
        GameSceneUI::getInstance()->addChild(layer, 10);
        layer->drawUI();
        ASSERT_EQ(layer->getDrops().size(), 10u);
        ASSERT_EQ(layer->getRewardIcons().size(), 30u);
        ASSERT_EQ(layer->getMonsters().size(), 2u);
        // Installing an opener returns the previous one, which TearDown puts back so that later
        // tests do not end up in this recorder.
        before = ExtraWorkLayer::SetRewardPopupOpener(&recordOpening);
        openings = 0;
        openedWith = nullptr;
    }
    void TearDown() override {
        ExtraWorkLayer::SetRewardPopupOpener(before);
        openedWith = nullptr;
        // UserInfo is a singleton, so the level and advert countdown set by a test would otherwise
        // carry over into the next one.
        UserInfo::getInstance().setAccountLevel(0);
        UserInfo::getInstance().setOvertimeAdsLeft(0);
        platform::Director::getInstance()->replaceScene(platform::Scene::create());
        // A frame of zero length lets the director work with the new scene before the base fixture
        // is torn down, without moving any timer forward.
        platform::Director::getInstance()->step(0.0f);
        PopupTest::TearDown();
    }
    // Steps in whole frames until the time is reached. The 1e-4 margin stops rounding in the
    // running sum from adding a frame, so 1.0 s at 0.1 gives ten steps. A time that is not a
    // multiple of the frame is overshot: 0.25 s at 0.1 runs three steps, 0.3 s.
    static void stepFor(float seconds, float frame = 0.1f) {
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += frame)
            platform::Director::getInstance()->step(frame);
    }
    // The ten drops are a fixed pool that is reused, so a visible drop is one in flight and a
    // hidden one is free for the next kill.
    int visibleDrops() const {
        int count = 0;
        for (const platform::Node* drop : layer->getDrops()) count += drop->isVisible() ? 1 : 0;
        return count;
    }

    ExtraWorkLayer* layer = nullptr;
    ExtraWorkLayer::RewardPopupOpener before = nullptr;
};

// The strip's parts stand where its art puts them: the background stretched over the width, the
// mascot and monsters at the same stretch, the ad button and the bubble over the mascot.
TEST_F(ExtraWorkLayerTest, TheStripIsLaidOutFromItsArt) {
    platform::SkeletonAnimation* mascot = layer->getSpineBormic();
    platform::SkeletonAnimation* box = layer->getSpineBox();
    ASSERT_NE(mascot, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCurrent(1)->getAnimationName(), "box1");
    EXPECT_EQ(mascot->getCurrent(1)->getAnimationName(), "um101_idle");
    EXPECT_FLOAT_EQ(box->getScale(), 2.0f);
    EXPECT_EQ(box->getLocalZOrder(), 4);
    EXPECT_EQ(mascot->getPosition(), Vec2(220, 28));
    EXPECT_EQ(mascot->getLocalZOrder(), 3);
    // The stretch is read from the mascot instead of being written as a number. The monsters must
    // share it, with x negated so that they are mirrored and face the other way.
    const float s = mascot->getScaleX();
    for (platform::SkeletonAnimation* monster : layer->getMonsters()) {
        EXPECT_FLOAT_EQ(monster->getScaleX(), -s);
        EXPECT_FLOAT_EQ(monster->getScaleY(), s);
        EXPECT_EQ(monster->getLocalZOrder(), 2);
        EXPECT_EQ(monster->getCurrent(1)->getAnimationName(), "mm101_run");
    }
    for (platform::SkeletonAnimation* drop : layer->getDrops()) {
        EXPECT_FLOAT_EQ(drop->getScale(), 2.0f);
        EXPECT_EQ(drop->getLocalZOrder(), 1);
    }
    for (platform::Sprite* icon : layer->getRewardIcons()) {
        EXPECT_EQ(icon->getAnchorPoint(), Vec2::ZERO);
        EXPECT_EQ(icon->getLocalZOrder(), 1);
    }
    // The button and the bubble are placed from the mascot's box, so the expected values are
    // worked out from it too: both 70 left of its middle, the button 10 above its top and the
    // bubble 20 above.
    const platform::Rect body = mascot->getBoundingBox();
    ZubNode::ZubSpriteButton* ad = layer->getAdButton();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_BOTTOM);
    EXPECT_EQ(ad->getPosition(), Vec2(body.getMidX() - 70.0f, body.getMaxY() + 10.0f));
    EXPECT_FLOAT_EQ(ad->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(layer->getAdIcon()->getScale(), 1.6f);
    EXPECT_EQ(layer->getSpeechBubble()->getPosition(), Vec2(body.getMidX() - 70.0f, body.getMaxY() + 20.0f));
    EXPECT_EQ(layer->getBubbleLabel()->getString(), Language::Lang("common_2440"));
    EXPECT_EQ(layer->getBubbleLabel()->getColor(), platform::Color3B(94, 72, 50));
}

TEST_F(ExtraWorkLayerTest, AKillMakesTwoDropsHopToTheCollectPoint) {
    platform::SkeletonAnimation* mascot = layer->getSpineBormic();
    ASSERT_NE(mascot, nullptr);
    mascot->setAnimation(1, "um101_attack", false);
    // The attack lasts 1 s, so these ten frames bring it just to its completion, which counts as
    // the kill and launches the first two drops.
    stepFor(1.0f);
    const auto& drops = layer->getDrops();
    EXPECT_TRUE(drops[0]->isVisible());
    EXPECT_TRUE(drops[1]->isVisible());
    EXPECT_EQ(visibleDrops(), 2);
    EXPECT_EQ(drops[0]->getCurrent(1)->getAnimationName(), "coin");
    EXPECT_EQ(drops[1]->getCurrent(1)->getAnimationName(), "exp");

    // The hops take 2 s from the kill; the idle loop's own completions launch nothing.
    platform::Director::getInstance()->step(1.999f);
    EXPECT_EQ(visibleDrops(), 2);
    for (int i = 0; i < 2; ++i) {
        // One millisecond before the flight ends the drops are almost at the collect point (35,
        // 58), hence the tolerance of 1.
        EXPECT_NEAR(drops[i]->getPositionX(), 35.0f, 1.0f) << i;
        EXPECT_NEAR(drops[i]->getPositionY(), 58.0f, 1.0f) << i;
    }
    platform::Director::getInstance()->step(0.01f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(drops[i]->isVisible()) << i;
        // Landing hides a drop and puts it back at the launch point, which makes it available to a
        // later kill.
        EXPECT_EQ(drops[i]->getPosition(), Vec2(250, 28)) << i;
    }
}

TEST_F(ExtraWorkLayerTest, KillsLaunchTheNextRestingDropsUntilAllTenFly) {
    platform::TrackEntry* attack = layer->getSpineBormic()->setAnimation(1, "um101_attack", false);
    // Two more drops fly per kill. The sixth kill finds none at rest, so the count stays at 10 and
    // no flying drop is launched again.
    const int expected[] = {2, 4, 6, 8, 10, 10};
    for (int flying : expected) {
        // Calling the listener directly lets no time pass between the kills, so no drop can land
        // and return to the pool while the count is climbing.
        layer->extraCompleteListener(attack);
        EXPECT_EQ(visibleDrops(), flying);
    }
    // From here track 1 plays the idle loop and the attack entry is no longer used. After the
    // reset all drops rest, so a launch caused by the idle completion would show as a count above
    // 0.
    platform::TrackEntry* idle = layer->getSpineBormic()->setAnimation(1, "um101_idle", true);
    layer->resetAction();
    layer->extraCompleteListener(idle);
    EXPECT_EQ(visibleDrops(), 0);
}

TEST_F(ExtraWorkLayerTest, CollectingFliesIconsByStageToTheTopBar) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Builds the part of the top bar that the flight looks up by tags: the bar, a row tagged 3,
    // counters tagged 4 and 5 in it, and in each counter an icon tagged 8. The flying icons need
    // these as targets.
    platform::Node* top = platform::Node::create();
    hud->addChild(top);
    hud->topBar = top;
    platform::Node* row = platform::Node::create();
    row->setTag(3);
    top->addChild(row);
    platform::Node* icons[2] = {};
    for (int tag : {4, 5}) {
        platform::Node* counter = platform::Node::create();
        counter->setTag(tag);
        counter->setContentSize(platform::Size(100, 40));
        counter->setPosition(tag == 4 ? 300.0f : 500.0f, 1290.0f);
        row->addChild(counter);
        icons[tag - 4] = platform::Node::create();
        icons[tag - 4]->setTag(8);
        counter->addChild(icons[tag - 4]);
    }
    const struct {
        int type;
        // The number of icons grows with the stage: 3 + 2 for stage 1, 8 + 7 for stage 3, and 15 +
        // 15 for stage 5, which uses the whole pool of 30. A type that is no stage, 9 here, still
        // sends one exp icon and no gold.
        int exp, gold;
    } cases[] = {{1, 3, 2}, {3, 8, 7}, {5, 15, 15}, {9, 1, 0}};
    for (const auto& c : cases) {
        layer->rewardAction(c.type);
        int exp = 0;
        int gold = 0;
        for (const platform::Sprite* icon : layer->getRewardIcons()) {
            // Icons at rest are hidden, so what remains is in flight. Tag 0 marks an exp icon;
            // other tags are counted as gold.
            if (!icon->isVisible()) continue;
            (icon->getTag() == 0 ? exp : gold) += 1;
        }
        EXPECT_EQ(exp, c.exp) << c.type;
        EXPECT_EQ(gold, c.gold) << c.type;
        EXPECT_GT(icons[0]->getNumberOfRunningActions(), 0u) << c.type;
        // Long enough for the flights and the counters' scaling to end. The icons must be hidden
        // and back at their start, and the counters at scale 1, or the next case would begin from
        // a different state.
        stepFor(2.8f);
        for (const platform::Sprite* icon : layer->getRewardIcons()) {
            EXPECT_FALSE(icon->isVisible()) << c.type;
            EXPECT_EQ(icon->getPosition(), Vec2(35, 28)) << c.type;
        }
        EXPECT_FLOAT_EQ(icons[0]->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(icons[1]->getScale(), 1.0f);
    }
}

TEST_F(ExtraWorkLayerTest, TheAdButtonShowsOnlyAtTheFirstStageOnceTheAdvertIsReady) {
    UserInfo& user = UserInfo::getInstance();
    const struct {
        int type;
        int coolDown;
        // The button needs both conditions: stage 1 and a countdown that has run out. Zero and
        // negative values count as run out, so -3 shows it while 5 hides it, and stages 2 and 4
        // hide it even at 0.
        bool shown;
    } cases[] = {{1, 0, true}, {1, -3, true}, {1, 5, false}, {2, 0, false}, {4, 0, false}};
    for (const auto& c : cases) {
        user.setOvertimeAdsLeft(c.coolDown);
        layer->playAction(c.type);
        EXPECT_EQ(layer->getBoxType(), c.type);
        EXPECT_EQ(layer->getSpineBox()->getCurrent(1)->getAnimationName(), "box" + std::to_string(c.type));
        // Half of the box's own width as x keeps its left edge on the strip's left edge, whichever
        // stage's art is showing.
        EXPECT_EQ(layer->getSpineBox()->getPosition(), Vec2(layer->getSpineBox()->getBoundingBox().size.width / 2, 28));
        layer->showADSButton();
        EXPECT_EQ(layer->getAdButton()->isVisible(), c.shown) << c.type << " " << c.coolDown;
    }
    // The full box stops the fight and says so.
    EXPECT_TRUE(layer->getIsAction());
    layer->playAction(5);
    EXPECT_FALSE(layer->getIsAction());
    EXPECT_TRUE(layer->getSpeechBubble()->isVisible());
    EXPECT_EQ(layer->getMonsters()[1]->getPosition(), Vec2(750 + 50 + 500, 28));
}

// A stage change ends the speech line together with its timed hide, whatever the stage.
TEST_F(ExtraWorkLayerTest, AStageChangeEndsTheSpeechLineAndItsTimer) {
    platform::TrackEntry* attack = layer->getSpineBormic()->setAnimation(1, "um101_attack", false);
    platform::Scale9Sprite* bubble = layer->getSpeechBubble();
    // Whether a kill makes the mascot speak is random, so up to 50 kills are tried. The reset
    // before each one returns the drops, without which the pool would be used up after five.
    for (int kill = 0; kill < 50 && !bubble->isVisible(); ++kill) {
        layer->resetAction();
        layer->extraCompleteListener(attack);
    }
    ASSERT_TRUE(bubble->isVisible()) << "no kill made the mascot speak";
    ASSERT_GT(bubble->getNumberOfRunningActions(), 0u);
    layer->playAction(2);
    // Hiding the bubble is not enough: a hide timer left running could cut short a line spoken
    // later, so the actions must be gone as well.
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 0u);
}

// The mascot speaks after a kill whose last drop lands more than 10 right of the drop point,
// one of its 115 lines for 4 s, and never while the ad button shows.
TEST_F(ExtraWorkLayerTest, TheMascotSpeaksAfterAKillWhoseLastDropLandsFarRightUnlessTheAdShows) {
    // The texts are put back however the case ends.
    struct KeptTexts {
        Language::TextTable texts = testing_support::currentTexts();
        int language = Language::GetLanguage();
        ~KeptTexts() { Language::SetTextTable(language, texts); }
    } kept;
    Language::TextTable lines = kept.texts;
    // Numbered texts allow the chosen line to be read back from the label, so that its number can
    // be checked against 1 to 115.
    for (int n = 1; n <= 115; ++n) lines["extra_pay_" + std::to_string(n)] = "line " + std::to_string(n);
    Language::SetTextTable(kept.language, lines);
    platform::TrackEntry* attack = layer->getSpineBormic()->setAnimation(1, "um101_attack", false);
    platform::Scale9Sprite* bubble = layer->getSpeechBubble();
    for (const bool adShown : {false, true}) {
        SCOPED_TRACE(adShown ? "ad button shown" : "ad button hidden");
        int spoke = 0;
        int silent = 0;
        for (int kill = 0; kill < 40; ++kill) {
            layer->resetAction();
            bubble->stopAllActions();
            bubble->setVisible(false);
            layer->getAdButton()->setVisible(adShown);
            layer->extraCompleteListener(attack);
            stepFor(0.5f);
            // The second drop is the last launched; its first hop ends at the drop point + c.
            const float c = layer->getDrops()[1]->getPositionX() - 250.0f;
            // The limit is 10, but 10.5 is compared so that a small rounding error in the
            // position, such as 10.0001 for an offset of 10, does not turn a silent kill into a
            // speaking one.
            const bool speaks = c > 10.5f && !adShown;
            ASSERT_EQ(bubble->isVisible(), speaks) << "c = " << c;
            if (!speaks) {
                // Kills close to the limit are left out of this count, so a silent one here landed
                // clearly on the near side. With the ad button shown this also excludes kills
                // silenced only by the button.
                if (c < 9.5f) ++silent;
                continue;
            }
            ++spoke;
            const std::string text = layer->getBubbleLabel()->getString();
            ASSERT_EQ(text.rfind("line ", 0), 0u) << text;
            const int n = std::stoi(text.substr(5));
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 115);
            // Together with the 0.5 s stepped after the kill this makes 3.9 s, just inside the 4 s
            // the line stays. The next 0.2 s lead to 4.1 s, just past it.
            stepFor(3.4f);
            EXPECT_TRUE(bubble->isVisible());
            stepFor(0.2f);
            EXPECT_FALSE(bubble->isVisible()) << "the line shows for 4 s";
        }
        if (!adShown) {
            EXPECT_GT(spoke, 0) << "no kill made the mascot speak";
        }
        EXPECT_GT(silent, 0);
    }
}

TEST_F(ExtraWorkLayerTest, TheAdButtonOpensTheRewardPopupFromLevelFive) {
    UserInfo& user = UserInfo::getInstance();
    // Level 4 is one below the limit. The tap must then be ignored altogether, without even the
    // button sound.
    user.setAccountLevel(4);
    layer->onClick_Btn(layer->getAdButton());
    EXPECT_EQ(openings, 0);
    EXPECT_FALSE(soundRequested("sound/ui/ui_button.mp3"));

    user.setAccountLevel(5);
    layer->playAction(2);
    // Clears events reported while the scene was being built, so that the list read after the tap
    // holds only what the tap caused.
    platform::AttributionKit::getInstance().reset();
    layer->onClick_Btn(layer->getAdButton());
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_TRUE(platform::AttributionKit::getInstance().eventNames().empty()) << "only a tap on the strip is reported";
    ASSERT_TRUE(openedWith);
    openedWith();
    int flying = 0;
    for (const platform::Sprite* icon : layer->getRewardIcons()) flying += icon->isVisible() ? 1 : 0;
    // Collecting uses the stage set by playAction(2) above, and stage 2 sends 10 icons.
    EXPECT_EQ(flying, 10);
}

}  // namespace
