/*
 * Plays the summon overlay on small written skeletons and checks what it shows at chosen moments.
 * Without an illustration, summon_start brings in the figure, then the name and the close hint
 * follow; with one, the picture grows and shrinks first, summon_mini brings in the figure, and the
 * hint waits for summon_right. Time moves only when a test steps it, so each check depends on the
 * seconds stepped since showPopup. Records made by a test are kept until the overlay showing them
 * has been removed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/characters/character_rows.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/pub/info_pub_guest.h"
#include "features/event/legend_quest_popup.h"
#include "platform/input/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "platform/scene/sprite.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "state/record_refs.h"
#include "state/user_info.h"
#include "support/kept_skeletons.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "unit_popup_fixture.h"

namespace {

// Every animation the overlay plays; the openings carry the figure's entrance half-way.
constexpr const char* kSummonJson = R"({"animations": [
    {"name": "summon_start", "duration": 1, "events": [{"name": "unit_appear", "time": 0.5}]},
    {"name": "summon_wait", "duration": 1}, {"name": "summon_right", "duration": 1},
    {"name": "summon_mini", "duration": 1, "events": [{"name": "unit_appear", "time": 0.2}]},
    {"name": "name_start_0", "duration": 0.5}, {"name": "name_wait_0", "duration": 1},
    {"name": "name_start_6", "duration": 0.5}, {"name": "name_wait_6", "duration": 1},
    {"name": "name_start_9", "duration": 0.5}, {"name": "name_wait_9", "duration": 1},
    {"name": "null", "duration": 0}]})";

// Builds a skeleton with one skin and the named animations, each 1 s long. The comma is written
// before every entry but the first, so a list of one is valid JSON too.
std::string figureJson(const std::vector<std::string>& animations) {
    std::string json = R"({"skins": [{"name": "default"}], "animations": [)";
    for (std::size_t i = 0; i < animations.size(); ++i)
        json += (i ? ", " : "") + std::string(R"({"name": ")") + animations[i] + R"(", "duration": 1})";
    return json + "]}";
}

// A fresh overlay on the HUD of a running main scene, its skeletons and pictures in the resources.
class SummonUnitEffectTest : public UnitPopupTest {
protected:
    void SetUp() override {
        UnitPopupTest::SetUp();
        // These files have to exist before create(): an overlay built without the summon skeleton
        // has no opening to play and shows its close hint at once.
        resources.write("res/ui/effect/summon.json", kSummonJson);
        resources.write("res/ui/effect/summon.atlas", "");
        resources.writePng("zub/white_pixel.png", 2, 2);
        Language::SetTextTable(0, {{"name_301", "Arden"}, {"guest_5", "Old Sailor"}, {"common_1728", "Tap to close"}});
        overlay = SummonUnitEffect::create();
        ASSERT_NE(overlay, nullptr);
        // As a child of the HUD in the running scene, the overlay receives the steps and touches
        // the tests send.
        GameSceneUI::getInstance()->addChild(overlay, 300);
    }
    void TearDown() override {
        // The overlay goes first, since it may still point to a record; then the records are
        // released, and the base fixture is taken down last.
        overlay->removeFromParent();
        for (platform::Ref* held : records) releaseRecord(held);
        GameManager::ClearSpineData();
        UnitPopupTest::TearDown();
    }
    // Writes a figure under `base`, the path without its ending. It must be called before the
    // showPopup that is to find the figure.
    void figure(const std::string& base, const std::vector<std::string>& animations) {
        resources.write(base + ".json", figureJson(animations));
        resources.write(base + ".atlas", "");
    }
    // Holds the reference that `new` gives until TearDown, so a record outlives each popup that
    // shows it.
    template <class Record>
    Record* keep(Record* made) {
        records.push_back(made);
        return made;
    }
    InfoUnit* hero(int rid) {
        auto* made = keep(new InfoUnit());
        made->setIdx(rid);
        made->setRid(rid);
        made->setType(E_CHARACTER_TYPE::HERO);
        // Only name_301 has a text, "Arden", so 301 is the hero whose name label can be checked.
        made->setTableNameKey("name_" + std::to_string(rid));
        return made;
    }
    // Gives the name of the current animation on the overlay's track, whether it loops or plays
    // once. The result is empty without a skeleton or a current entry, so a missing figure fails a
    // comparison instead of crashing.
    static std::string looping(const platform::SkeletonAnimation* skeleton) {
        const platform::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(SummonUnitEffect::kTrack) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }
    static void stepFor(float seconds) {
        // Small steps let events and follow-up actions fire in their order. The margin of 1e-4
        // absorbs the rounding of the sum, so that 0.5 s takes ten steps and not eleven.
        for (float done = 0; done < seconds - 1e-4f; done += 0.05f) step(0.05f);
    }
    // A tap far from the middle: the skip area and the close hint cover the whole screen.
    static void tapCorner() {
        const platform::Vec2 corner(30.0f, 40.0f);
        down(corner);
        up(corner);
        // A step of zero seconds runs a frame without moving the animations on, so the checks
        // after a tap see the same moment.
        step(0.0f);
    }
    static void pressBack() {
        auto* input = platform::Director::getInstance()->getEventDispatcher();
        input->injectKeyPressed(platform::EventKeyboard::KeyCode::Back);
        input->injectKeyReleased(platform::EventKeyboard::KeyCode::Back);
    }

    SummonUnitEffect* overlay = nullptr;
    std::vector<platform::Ref*> records;
};

TEST_F(SummonUnitEffectTest, EachKindOfCharacterLoopsItsOwnIdleOnBothFigures) {
    // The file is numbered by the resource index looked up for 305, while the animation names
    // carry 305 itself.
    const int creatureFile = GameManager::GetMonsterResourceIndex(305);
    // The figure has all three idles, so the rarity alone decides which one plays, not which one
    // happens to exist.
    figure("res/character/monster/m" + std::to_string(creatureFile), {"b305_idle", "idle", "m305_idle"});
    figure("res/character/pet/p12", {"idle2"});
    struct Case {
        int rarity;
        std::string idle;
    };
    for (const Case& c : {Case{4, "b305_idle"}, Case{5, "idle"}, Case{2, "m305_idle"}}) {
        SCOPED_TRACE(c.idle);
        auto* creature = keep(new InfoMonster());
        // The type stays MONSTER in all three cases: rarity 4 alone selects the idle with the
        // letter b.
        creature->setType(E_CHARACTER_TYPE::MONSTER);
        creature->setRid(305);
        creature->setRarity(c.rarity);
        overlay->showPopup(creature, E_CHARACTER_TYPE::MONSTER);
        ASSERT_NE(overlay->getUnitSkeleton(), nullptr);
        EXPECT_EQ(looping(overlay->getUnitSkeleton()), c.idle);
        EXPECT_EQ(looping(overlay->getSilhouetteSkeleton()), c.idle);
        EXPECT_FLOAT_EQ(overlay->getUnitSkeleton()->getScale(), 4.0f);
    }
    auto* pet = keep(new InfoPet());
    pet->setType(E_CHARACTER_TYPE::PET);
    pet->setRid(12);
    // The division is of whole numbers: 7 / 5 = 1, plus 1 gives idle2.
    pet->setEvolution(7);
    overlay->showPopup(pet, E_CHARACTER_TYPE::PET);
    EXPECT_EQ(looping(overlay->getUnitSkeleton()), "idle2") << "grade 7 / 5 + 1";
}

TEST_F(SummonUnitEffectTest, TheNamePlateFollowsTheKindOfTheRecordShown) {
    // Makes a new record on each call, so the two creature cases differ in their type and share
    // nothing.
    const auto creature = [this](E_CHARACTER_TYPE type) {
        auto* made = keep(new InfoMonster());
        made->setType(type);
        made->setRid(305);
        made->setRarity(5);
        return made;
    };
    auto* pet = keep(new InfoPet());
    pet->setType(E_CHARACTER_TYPE::PET);
    pet->setRid(12);
    auto* guest = keep(new InfoPubGuest());
    guest->setNpcType(1);
    guest->setResourceIdx(5);
    InfoUnit* shownHero = hero(301);
    struct Case {
        const char* name;
        std::function<void()> show;
        std::string plate;
    };
    // The plate's number depends on the kind: 9 for creatures and bosses, 6 for heroes, 0 for pets
    // and guests. No figure files are written in this test, so the plate does not depend on them.
    const std::vector<Case> cases = {
        {"creature", [&] { overlay->showPopup(creature(E_CHARACTER_TYPE::MONSTER), E_CHARACTER_TYPE::MONSTER); },
         "name_start_9"},
        // The record's own kind decides, not the kind the caller gave.
        {"boss creature", [&] { overlay->showPopup(creature(E_CHARACTER_TYPE::BOSS), E_CHARACTER_TYPE::MONSTER); },
         "name_start_9"},
        {"pet", [&] { overlay->showPopup(pet, E_CHARACTER_TYPE::PET); }, "name_start_0"},
        {"pub guest", [&] { overlay->showPopup(guest); }, "name_start_0"},
        {"hero", [&] { overlay->showPopup(shownHero, E_CHARACTER_TYPE::HERO); }, "name_start_6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        // The plate's entrance lasts 0.5 s, so shortly after 1 s it is still playing and has not
        // yet changed to name_wait.
        stepFor(1.05f);  // "summon_start" completes at 1 s
        EXPECT_TRUE(overlay->getNameSkeleton()->isVisible());
        EXPECT_EQ(looping(overlay->getNameSkeleton()), c.plate);
        EXPECT_TRUE(overlay->getCloseButton()->isVisible());
        // All cases share one overlay; closing it lets the next case start from a hidden one.
        overlay->hidePopup();
    }
}

TEST_F(SummonUnitEffectTest, PubGuestsShowTheirMainObjectOrTheHeroTableRecord) {
    resources.write("res/mainquest/main_obj.json", testing_support::kMainObjectSkeleton);
    resources.write("res/mainquest/main_obj.atlas", "");
    struct Case {
        int resource;
        float scale;
        std::string animation;
    };
    // The resource index is padded to at least two digits in the animation's name: 5 gives
    // obj_05_1 and 1028 gives obj_1028_1. The two also differ in scale, 2 against 4.
    for (const Case& c : {Case{1028, 2.0f, "obj_1028_1"}, Case{5, 4.0f, "obj_05_1"}}) {
        SCOPED_TRACE(c.animation);
        auto* guest = keep(new InfoPubGuest());
        guest->setNpcType(1);
        guest->setResourceIdx(c.resource);
        overlay->showPopup(guest);
        ASSERT_NE(overlay->getUnitSkeleton(), nullptr);
        EXPECT_FLOAT_EQ(overlay->getUnitSkeleton()->getScale(), c.scale);
        EXPECT_EQ(looping(overlay->getUnitSkeleton()), c.animation);
        EXPECT_EQ(overlay->getShownType(), SummonUnitEffect::kGuestType);
    }

    // A hero guest the player lacks: the hero table's record of the resource index.
    ASSERT_TRUE(loader_kit::loadRow(
        "character", false,
        loader_test::rowJson(character_rows::hero(301), {{"rid", "301"}, {"name", "\"name_301\""}})));
    // The loaded row has to be worked off before the hero table can return it, which the next line
    // confirms.
    loader_kit::drain();
    ASSERT_NE(GameManager::getInstance().characters().GetCharacterInfo(301), nullptr);
    figure("res/character/unit/u301", {"idle"});
    auto* heroGuest = keep(new InfoPubGuest());
    // Guest kind 3 stands for a hero; its resource index is then the hero's number in the table
    // and in the figure's file name.
    heroGuest->setNpcType(3);
    heroGuest->setResourceIdx(301);
    heroGuest->setNpcName("guest_5");
    overlay->showPopup(heroGuest);
    ASSERT_NE(overlay->getUnitSkeleton(), nullptr);
    EXPECT_EQ(looping(overlay->getUnitSkeleton()), "idle");

    // An unknown kind builds no figure but still opens, names the guest and offers to close.
    auto* stranger = keep(new InfoPubGuest());
    stranger->setNpcType(7);
    stranger->setNpcName("guest_5");
    overlay->showPopup(stranger);
    EXPECT_EQ(overlay->getUnitSkeleton(), nullptr);
    EXPECT_EQ(looping(overlay->getSummonSkeleton()), "summon_start");
    // The name appears only when the 1 s opening is over, so the label is read after that.
    stepFor(1.1f);
    EXPECT_EQ(overlay->getNameLabel()->getString(), "Old Sailor");
    EXPECT_TRUE(overlay->getCloseButton()->isVisible());
}

TEST_F(SummonUnitEffectTest, AHeroWithoutIllustrationNamesItselfAndWaitsForTheClosingTap) {
    figure("res/character/unit/u301", {"idle"});
    overlay->showPopup(hero(301), E_CHARACTER_TYPE::HERO);
    EXPECT_FALSE(overlay->isIllustMode());
    EXPECT_EQ(looping(overlay->getUnitSkeleton()), "idle");
    EXPECT_FALSE(overlay->getUnitSkeleton()->isVisible());
    // 0.55 s is just past unit_appear, which the opening fires at 0.5 s.
    stepFor(0.55f);
    EXPECT_TRUE(overlay->getSilhouetteSkeleton()->isVisible());
    EXPECT_TRUE(overlay->getUnitSkeleton()->isVisible()) << "unit_appear showed the figure";
    EXPECT_EQ(overlay->getNameLabel()->getString(), "") << "named the opening's length less 0.5 s later";
    EXPECT_FALSE(overlay->getCloseButton()->isVisible());
    // Now 1.05 s have passed: the name came 1 - 0.5 = 0.5 s after the figure, together with the
    // end of the opening.
    stepFor(0.5f);
    EXPECT_EQ(overlay->getNameLabel()->getString(), "Arden");
    EXPECT_EQ(looping(overlay->getNameSkeleton()), "name_start_6");
    EXPECT_TRUE(overlay->getCloseButton()->isVisible());
    EXPECT_EQ(looping(overlay->getSummonSkeleton()), "summon_wait");
    overlay->hidePopup();
    EXPECT_FALSE(overlay->isVisible());
    // This is the animation named "null" in the skeleton; had nothing been playing, looping()
    // would have returned an empty string.
    EXPECT_EQ(looping(overlay->getSummonSkeleton()), "null");
}

TEST_F(SummonUnitEffectTest, TapsWaitForTheCloseHintAndTheBackKeyClosesOnceItShows) {
    figure("res/character/unit/u301", {"idle"});
    overlay->showPopup(hero(301), E_CHARACTER_TYPE::HERO);
    stepFor(0.5f);
    tapCorner();
    EXPECT_TRUE(overlay->isVisible()) << "a tap during the opening does nothing";
    EXPECT_FALSE(overlay->getCloseButton()->isVisible());
    EXPECT_EQ(looping(overlay->getSummonSkeleton()), "summon_start");
    // Together with the 0.5 s before the tap this makes 1.05 s, so the ignored tap neither
    // shortened nor restarted the opening.
    stepFor(0.55f);
    ASSERT_TRUE(overlay->getCloseButton()->isVisible());
    tapCorner();
    EXPECT_FALSE(overlay->isVisible()) << "the hint covers the whole screen";

    // The HUD's own overlay was built before the summon skeleton was written, so its hint shows at once.
    SummonUnitEffect* shared = GameSceneUI::getInstance()->getSummonUnitEffect();
    ASSERT_NE(shared, nullptr);
    shared->showPopup(hero(301), E_CHARACTER_TYPE::HERO);
    ASSERT_TRUE(shared->getCloseButton()->isVisible());
    // The key is pressed and released without any step, and the check follows at once, so closing
    // does not wait for a frame.
    pressBack();
    EXPECT_FALSE(shared->isVisible());
}

TEST_F(SummonUnitEffectTest, TheClosingTapOnTheHintSoundsTheButton) {
    figure("res/character/unit/u301", {"idle"});
    overlay->showPopup(hero(301), E_CHARACTER_TYPE::HERO);
    stepFor(1.05f);
    ASSERT_TRUE(overlay->getCloseButton()->isVisible());
    EXPECT_TRUE(soundsButton([this] { tap(overlay->getCloseButton()); }));
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(SummonUnitEffectTest, ATapDuringTheIllustrationZoomEndsItAndTheShrinkFollows) {
    figure("res/character/unit/u301", {"idle"});
    // The presence of this picture is what switches the overlay to its illustration mode; the same
    // hero without it goes through the plain opening.
    resources.writePng("res/icon/character/illustration/u301_illust.png", 40, 40);
    overlay->showPopup(hero(301), E_CHARACTER_TYPE::HERO);
    ASSERT_TRUE(overlay->isIllustMode());
    platform::Sprite* illust = overlay->getIllustration();
    EXPECT_TRUE(illust->isVisible());
    EXPECT_FLOAT_EQ(illust->getScale(), 0.0f);
    stepFor(0.5f);
    // After 0.5 s of 1.5 s the scale is 2 x 0.5 / 1.5 = 0.67; the tolerance covers the size of a
    // step.
    EXPECT_NEAR(illust->getScale(), 2.0f / 3, 0.05f) << "growing to 2 over 1.5 s";

    tapCorner();
    // The tap sets the full scale at once, and the name plate has to wait for the rest of the
    // sequence.
    EXPECT_FLOAT_EQ(illust->getScale(), 2.0f);
    EXPECT_FALSE(overlay->getNameSkeleton()->isVisible());
    stepFor(0.5f);
    EXPECT_EQ(looping(overlay->getSummonSkeleton()), "summon_mini");
    EXPECT_EQ(overlay->getNameLabel()->getString(), "Arden");
    // This is 1 s after the tap: the picture has shrunk to nothing, and summon_mini has passed its
    // own unit_appear at 0.2 s.
    stepFor(0.5f);
    EXPECT_FLOAT_EQ(illust->getScale(), 0.0f);
    EXPECT_EQ(illust->getOpacity(), 50);
    EXPECT_TRUE(overlay->getUnitSkeleton()->isVisible()) << "summon_mini brought the figure in";

    // 1.6 s after the tap the plate is playing its entrance, yet the hint is still hidden, unlike
    // in the plain opening, where both show together.
    stepFor(0.6f);
    EXPECT_EQ(looping(overlay->getNameSkeleton()), "name_start_6");
    EXPECT_FALSE(overlay->getCloseButton()->isVisible()) << "the hint waits for summon_right";
    stepFor(1.0f);
    EXPECT_FALSE(overlay->getSummonSkeleton()->isVisible());
    ASSERT_TRUE(overlay->getCloseButton()->isVisible());
    // The opacity is read while the hint is dim, so half a second later it must be higher if the
    // hint is pulsing.
    const int dim = overlay->getCloseButton()->getOpacity();
    stepFor(0.5f);
    EXPECT_GT(overlay->getCloseButton()->getOpacity(), dim) << "the hint pulses";

    tap(overlay->getCloseButton());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(looping(overlay->getSummonSkeleton()), "null");
}

TEST_F(SummonUnitEffectTest, ASecondTapAfterTheZoomJumpsToTheEnd) {
    figure("res/character/unit/u301", {"idle"});
    resources.writePng("res/icon/character/illustration/u301_illust.png", 40, 40);
    overlay->showPopup(hero(301), E_CHARACTER_TYPE::HERO);
    // 1.6 s is past the 1.5 s of growing, so the tap below no longer ends the zoom but skips
    // everything that would follow it.
    stepFor(1.6f);
    ASSERT_EQ(looping(overlay->getSummonSkeleton()), "summon_wait");
    ASSERT_GT(overlay->getIllustration()->getScale(), 1.98f);
    tapCorner();
    // No time passes between the tap and these checks, so the tap itself must set the whole final
    // state: picture, summon skeleton and silhouette gone, the figure fully opaque.
    EXPECT_FALSE(overlay->getIllustration()->isVisible());
    EXPECT_FALSE(overlay->getSummonSkeleton()->isVisible());
    EXPECT_FALSE(overlay->getSilhouetteSkeleton()->isVisible());
    EXPECT_TRUE(overlay->getUnitSkeleton()->isVisible());
    EXPECT_EQ(overlay->getUnitSkeleton()->getOpacity(), 255);
    // The plate skips its entrance and is already waiting, since name_start would still be playing
    // at this moment.
    EXPECT_EQ(looping(overlay->getNameSkeleton()), "name_wait_6");
    EXPECT_TRUE(overlay->getCloseButton()->isVisible());
    EXPECT_EQ(overlay->getNameLabel()->getString(), "Arden");
}

TEST_F(SummonUnitEffectTest, TheLegendQuestRevealsWhatItGaveOnTheHudsOverlay) {
    SummonUnitEffect* shared = GameSceneUI::getInstance()->getSummonUnitEffect();
    ASSERT_NE(shared, nullptr);
    LegendQuestPopup* quests = LegendQuestPopup::create();
    ASSERT_NE(quests, nullptr);
    // A quest that gave no hero passes null, and the overlay must then stay closed.
    quests->revealHero(nullptr);
    EXPECT_FALSE(shared->isVisible());
    InfoUnit* legend = hero(301);
    // The quest popup is not added to any scene; it reaches the overlay through the HUD, which is
    // why the shared one is checked and not the fixture's own.
    quests->revealHero(legend);
    EXPECT_TRUE(shared->isVisible());
    EXPECT_EQ(shared->getRecord(), legend);
    EXPECT_EQ(shared->getRecordType(), E_CHARACTER_TYPE::HERO);
    // The HUD's overlay is not removed by TearDown, so it is closed here, before the record it
    // shows is released.
    shared->hidePopup();
    // The guest book's reveal of a first invitation is driven through its take in the guest
    // book's own tests.
}

}  // namespace
