// The field banner: what each field shows, the text following the artwork, sounds and endings.
#include <gtest/gtest.h>

#include "battle/field_noti.h"
#include "battle_join_field.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/runtime/director.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

// A small stand-alone skeleton with the names the banner looks for. The bone's uneven scale and
// the slot's half alpha make it visible whether the text follows them. The animations last 1 s, so
// twelve steps of 0.1 s outlast them, and the two events differ in name to tell sounds from other
// events.
constexpr const char* kBannerSkeleton = R"({
  "size": {"width": 600, "height": 200},
  "bones": [{"name": "root"}, {"name": "town_name_5", "parent": "root", "scale": [1.2, 0.8]}],
  "slots": [{"name": "img_text", "bone": "town_name_5", "color": [1, 1, 1, 0.5]}],
  "animations": [
    {"name": "animation_town", "duration": 1.0,
     "events": [{"name": "sound", "time": 0.2, "string": "a.mp3"}, {"name": "hit", "time": 0.3, "string": "b.mp3"}]},
    {"name": "animation_dungeon", "duration": 1.0},
    {"name": "pet_start", "duration": 1.0},
    {"name": "animation_lab", "duration": 1.0},
    {"name": "lab_start", "duration": 1.0}
  ]
})";

class FieldNotiTest : public BattleJoinTest {
protected:
    // Skeleton and sounds are written before the banner is created, so they are there whenever it
    // loads them. The %d in the texts takes the floor or stage number.
    void SetUp() override {
        BattleJoinTest::SetUp();
        resources.write("res/ui/effect/town_name.json", kBannerSkeleton);
        resources.write("sound/ui/a.mp3", "sound");
        resources.write("sound/ui/b.mp3", "sound");
        Language::SetTextTable(0, {{"common_124", "Floor %d"}, {"common_129", "Stage %d"}});
        banner = FieldNoti::create();
        scene()->addChild(banner);
    }
    void TearDown() override {
        banner->removeFromParent();
        // The player's state outlives the fixture, so the tower floor one case sets is taken back
        // here.
        UserInfo::getInstance().setDungeonTowerFloor(0);
        BattleJoinTest::TearDown();
    }
    // A hidden label counts as empty. Its old string may still be in it from an earlier banner,
    // and that must not pass for text on screen.
    std::string title() const { return banner->getTitleLabel()->isVisible() ? banner->getTitleLabel()->getString() : ""; }
    std::string subtitle() const { return banner->getSubLabel()->isVisible() ? banner->getSubLabel()->getString() : ""; }
    // The banner plays on track 1, so other tracks are not looked at. An empty name means that
    // nothing is playing there.
    std::string animation() const {
        platform::TrackEntry* entry = banner->getNoticeAnimation()->getCurrent(1);
        return entry != nullptr ? entry->getAnimation().name : "";
    }

    FieldNoti* banner = nullptr;
};

TEST_F(FieldNotiTest, EachFieldShowsItsOwnBanner) {
    const struct {
        const char* what;
        int x, y, fieldType;
        // Sets the floor, stage or wave. It runs before showJoin, because the title is made from
        // these values: floor 7 in "Floor %d" gives "Floor 7".
        std::function<void()> prepare;
        std::string animation, title;
    } cases[] = {
        {"tower", 1000, 1000, 8, [] { UserInfo::getInstance().setDungeonTowerFloor(7); }, "animation_dungeon", "Floor 7"},
        {"defense wave 2", 1003, 1003, 9, [this] { battle->setDefenseWave(2); }, "animation_dungeon", "WAVE 2/3"},
        {"lab", 1109, 1109, 16, [] { UserInfo::getInstance().setContaminatedLabStage(2); }, "animation_dungeon", "Stage 2"},
        {"Halloween wave 4 of 7", 1118, 1118, 113,
         [this] {
             battle->setBuffSelectWave(4);
             battle->halloweenLastWave = 7;
         },
         "animation_dungeon", "WAVE 4/7"},
        {"egg", 1001, 1001, 11, [] {}, "pet_start", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        standAt(c.x, c.y, c.fieldType);
        banner->showJoin({});
        EXPECT_TRUE(banner->isVisible());
        EXPECT_EQ(animation(), c.animation);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(subtitle(), "");
        banner->hide();
    }
}

// The area comes from the leading digits of the object number: 5203 gives 52, 20001 gives 2. The
// table has a text for area 2 only, so the first case shows a blank name and still shows the
// position.
TEST_F(FieldNotiTest, TheTownBannerNamesTheAreaAndPosition) {
    Language::SetTextTable(0, {{"str_worldmap_beach", "Beach"}});
    const struct {
        int code;
        int x, y;
        const char* areaName;
        const char* areaText;
    } cases[] = {{5203, 12, 7, "52", ""}, {20001, 3, 4, "2", "Beach"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        InfoWorldMap* town = addTile(c.x, c.y, 2);
        town->setObjNum(c.code);
        standAt(c.x, c.y, 2);
        banner->showJoin({});
        EXPECT_EQ(town->getFieldArea(), std::stoi(c.areaName));
        EXPECT_EQ(animation(), "animation_town");
        // The space before the bracket stays even with an empty name, so the first case expects "
        // (12 , 7)".
        const std::string expected = std::string(c.areaText) + " (" + std::to_string(c.x) + " , " + std::to_string(c.y) + ")";
        EXPECT_EQ(subtitle(), expected);
        banner->hide();
    }
}

// The player stands on tile (2, 2) of dungeon 7, whose entrance lies at (5, 6) on the world map.
// Both tiles have a name, so the title tells which one was looked up.
TEST_F(FieldNotiTest, EnteringADungeonNamesTheTileFoughtOnNotItsEntrance) {
    Language::SetTextTable(0, {{"str_cave", "Cave"}, {"str_cave_2", "Cave, second hall"}});
    InfoWorldMap* entrance = addTile(5, 6, 3);
    entrance->setNameKey("str_cave");
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(7);
    dungeon->setX(5);
    dungeon->setY(6);
    auto* hall = new InfoWorldMap();
    hall->setX(2);
    hall->setY(2);
    hall->setFieldType(4);
    hall->setNameKey("str_cave_2");
    dungeon->addFloor(hall);
    GameManager::getInstance().world().dungeonMap.adopt(7, dungeon);
    standAt(2, 2, 4, 7);
    // Tells the scene the player has come from the entrance, a field of type 3. It is set back
    // right after the banner has read it.
    scene()->setBeforeFieldType(3);
    banner->showJoin({});
    scene()->setBeforeFieldType(0);
    EXPECT_EQ(animation(), "animation_dungeon");
    EXPECT_EQ(title(), "Cave, second hall");
    EXPECT_EQ(subtitle(), "");
    // Without a subtitle the title takes the exact middle of the text layer.
    const platform::Size layer = banner->getTextLayer()->getContentSize();
    EXPECT_EQ(banner->getTitleLabel()->getPosition(), platform::Vec2(layer.width * 0.5f, layer.height * 0.5f));
}

TEST_F(FieldNotiTest, TheEmergencyAndTheOfficeBannersShowTheirOwnTexts) {
    int ran = 0;
    banner->showEmergency("Breach!", [&ran] { ++ran; });
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(animation(), "animation_lab");
    EXPECT_EQ(title(), "Breach!");
    EXPECT_EQ(banner->getTitleLabel()->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_EQ(subtitle(), "");
    EXPECT_FALSE(banner->isLabTimeStart());
    // 1.2 s of frames for an animation of 1 s: the banner hides itself at the end and runs the
    // callback, with no call to hide.
    for (int n = 0; n < 12; ++n) platform::Director::getInstance()->step(0.1f);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(ran, 1);

    Language::SetTextTable(0, {{"str_office", "Office"}, {"str_worldmap_grassland", "Grassland"}});
    // The player is never put on this tile. The office banner reads (999, 999) by itself, and its
    // title colour shows that the emergency's red does not carry over.
    InfoWorldMap* office = addTile(999, 999, 9);
    office->setNameKey("str_office");
    office->setObjNum(101);
    banner->showTutoOffice({});
    EXPECT_EQ(animation(), "animation_town");
    EXPECT_EQ(title(), "Office");
    EXPECT_EQ(banner->getTitleLabel()->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_EQ(subtitle(), "Grassland (999 , 999)");
    banner->hide();
}

// A field without a banner still keeps the callback it was given. Time alone does not run it; the
// next hide does, even though nothing was visible, and a second hide finds it gone.
TEST_F(FieldNotiTest, APlainFieldShowsNothingAndItsCallbackWaitsForTheNextHide) {
    standAt(3, 4, 1);
    int ran = 0;
    banner->showJoin([&ran] { ++ran; });
    EXPECT_FALSE(banner->isVisible());
    platform::Director::getInstance()->step(2.0f);
    EXPECT_EQ(ran, 0);
    banner->hide();
    EXPECT_EQ(ran, 1);
    banner->hide();
    EXPECT_EQ(ran, 1);
}

TEST_F(FieldNotiTest, TheTextFollowsTheArtworkAndTheEndRunsTheCallbackOnce) {
    standAt(1000, 1000, 8);
    int first = 0;
    int second = 0;
    banner->showJoin([&first] { ++first; });
    // A newer show replaces the callback; the earlier one never runs.
    banner->showJoin([&second] { ++second; });
    platform::Director::getInstance()->step(0.1f);
    // The bone's 1.2 and 0.8 arrive halved, as 0.6 and 0.4. The slot's alpha of 0.5 becomes 127,
    // since 127.5 is cut to a whole number.
    EXPECT_NEAR(banner->getTextLayer()->getScaleX(), 0.6f, 1e-4f);
    EXPECT_NEAR(banner->getTextLayer()->getScaleY(), 0.4f, 1e-4f);
    EXPECT_EQ(banner->getTextLayer()->getOpacity(), 127);
    for (int n = 0; n < 12; ++n) platform::Director::getInstance()->step(0.1f);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(FieldNotiTest, OnlySoundEventsPlayUnderTheUiSounds) {
    // Starts from an empty sound cache with auto preload on, so that a cached file afterwards is
    // one this banner asked for.
    platform::AudioEngine::getInstance().reset();
    SoundManager::SoundUnload();
    SoundManager::SetAutoPreload(true);
    SoundManager::SetSoundEffectVol(1.0f);
    InfoWorldMap* town = addTile(5, 5, 2);
    town->setObjNum(500);
    standAt(5, 5, 2);
    banner->showJoin({});
    // Half a second passes both events, at 0.2 s and 0.3 s. The extra step of zero length runs one
    // more frame without moving the animation on.
    for (int n = 0; n < 5; ++n) platform::Director::getInstance()->step(0.1f);
    platform::Director::getInstance()->step(0.0f);
    // Both results are read before the reset below empties the cache. The event's "a.mp3" is found
    // under sound/ui/.
    const bool played = platform::AudioEngine::getInstance().isCached("sound/ui/a.mp3");
    const bool other = platform::AudioEngine::getInstance().isCached("sound/ui/b.mp3");
    SoundManager::SetAutoPreload(false);
    SoundManager::SoundUnload();
    platform::AudioEngine::getInstance().reset();
    EXPECT_TRUE(played);
    EXPECT_FALSE(other);
}

// The flag goes with this one banner: the emergency, which also plays a lab animation, leaves it
// false, and it drops once the animation has ended.
TEST_F(FieldNotiTest, TheLapTimeStartIsKnownOnlyWhileItShows) {
    banner->showLapTimeStart({});
    EXPECT_TRUE(banner->isLabTimeStart());
    EXPECT_EQ(animation(), "lab_start");
    for (int n = 0; n < 12; ++n) platform::Director::getInstance()->step(0.1f);
    EXPECT_FALSE(banner->isLabTimeStart());
}

}  // namespace
