/*
 * Maps numbers for arena grades, artifacts, guild icon layers, map fields and main quest pictures
 * to resource paths or animation names. The functions stand alone, except that the artifact icon
 * and background share artifactStep. Some results are full paths under res and others bare names
 * such as town.png, so a caller has to know which it gets. Several functions answer an unknown
 * number with an empty string, others with a default picture. Only the arena icon is looked up
 * among the files first.
 */
#include <algorithm>
#include <string>

#include "data/game_manager.h"
#include "data/presentation/resource_name.h"
#include "toolkit/zub_utils.h"
#include "toolkit/checked_number.h"

namespace {

// Company-arena grades run on a coarser scale of their own, whose last tier is 22.
constexpr int kLastCompanyTier = 22;

// The artifact picture set of a level: 1 for 0..9, 2 for 10..19, 3 for 20..30; 0 outside.
int artifactStep(int level) {
    // Step 0 tells the callers that the level has no picture set.
    if (level < 0 || level > 30) return 0;
    if (level < 10) return 1;
    return level < 20 ? 2 : 3;
}

}  // namespace

std::string GameManager::GetArenaGradeIconPath(int grade, bool secondSeries, bool companyArena) {
    if (companyArena) {
        // The sum is done in long long so that a large grade cannot overflow before the limit
        // applies. Grade 0 becomes tier 3, grade 6 becomes 21, and grade 7 would be 24 but stops
        // at 22.
        grade = checked_number::clampedValue<int>(std::min<long long>(3LL * grade + 3, kLastCompanyTier));
    }
    // The two series sit 100 apart: company grade 2 becomes tier 9, then tier_109.png or
    // tier_209.png.
    std::string path = ZubUtils::format("res/icon/arena/tier_%d.png", grade + (secondSeries ? 200 : 100));
    if (resourceFileExists(path)) return path;
    // A missing tier falls back to the first picture of its own series, so the two series do not
    // mix.
    return secondSeries ? "res/icon/arena/tier_201.png" : "res/icon/arena/tier_101.png";
}

std::string GameManager::GetArtifactIconPath(int heroId, int level) {
    const int step = artifactStep(level);
    if (step == 0) return {};
    // Hero 0 borrows the pictures of hero 101: at level 12 it gives artifact_101_2.png.
    return ZubUtils::format("res/icon/artifact/artifact_%d_%d.png", heroId == 0 ? 101 : heroId, step);
}

std::string GameManager::GetArtifactBgPath(int level) {
    std::string path = "res/ui/artifact/";
    // Level 0 has a background of its own and must be caught here, since artifactStep counts it
    // with levels 1 to 9.
    if (level == 0) return path + "common_halidom_bg_0.png";
    const int step = artifactStep(level);
    if (step == 0) return path;
    // Background numbers run one ahead of the steps: levels 1 to 9 use 2, levels 10 to 19 use 3
    // and levels 20 to 30 use 4.
    return path + ZubUtils::format("common_halidom_bg_%d.png", step + 1);
}

// The level picks the colour and the hero id the number: hero 140 at level 25 gives red_2. The
// bounds differ from artifactStep, as level 30 already turns dark red and there is no upper limit.
// Below level 10 the name is empty.
std::string GameManager::GetArtifactAnimation(int heroId, int level) {
    if (level < 10) return {};
    int glow = 1;
    if (heroId >= 131 && heroId <= 145) glow = 2;
    if (heroId >= 146 && heroId <= 150) glow = 3;
    if (level < 20) return ZubUtils::format("yellow_%d", glow);
    if (level < 30) return ZubUtils::format("red_%d", glow);
    return ZubUtils::format("dark_red_%d", glow);
}

std::string GameManager::GetGuildIconPath(int layer, int number) {
    const char* name = nullptr;
    switch (layer) {
        case 0:
            name = "edge";
            break;
        case 1:
            name = "bg";
            break;
        case 2:
            name = "symbol";
            break;
        default:
            // Leaving here keeps a null name from reaching the format below.
            return {};
    }
    // The number is padded to two digits, so layer 1 with number 7 gives bg_07.png.
    return ZubUtils::format("res/icon/guild/%s_%02d.png", name, number);
}

// Several field types share one picture, and an unlisted type shows the town, so the result is
// never empty.
std::string GameManager::GetWorldMapIconPath(int fieldType) {
    switch (fieldType) {
        case 3:
        case 5:
        case 6:
            return "dungeon.png";
        case 7:
        case 8:
            return "tower.png";
        case 10:
        case 11:
        case 12:
            return "hatchery.png";
        case 13:
        case 14:
            return "defense.png";
        case 15:
        case 16:
            return "virus.png";
        case 19:
        case 20:
            return "zuvuvorpark.png";
        case 21:
        case 22:
            return "piruescape.png";
        case 103:
        case 104:
            return "event_1.png";
        case 116:
        case 117:
            return "tribetower.png";
        default:
            return "town.png";
    }
}

// Knows fewer types than GetWorldMapIconPath: field type 3 has a picture here, but 5 and 6 give an
// empty string.
std::string GameManager::GetFieldIconPath(int fieldType) {
    switch (fieldType) {
        case 2:
            return "res/ui/movemap/movemap_town_on.png";
        case 3:
            return "res/ui/movemap/movemap_dungeon_on.png";
        case 7:
            return "res/ui/movemap/movemap_infinity_on.png";
        case 10:
            return "res/ui/movemap/movemap_pet_on.png";
        default:
            return {};
    }
}

std::string GameManager::GetWorldMapWayPath(int road, int direction) {
    switch (direction) {
        case 0:
            return ZubUtils::format("way_right_%d.png", road);
        case 1:
            return ZubUtils::format("way_left_%d.png", road);
        case 2:
            return ZubUtils::format("way_down_%d.png", road);
        case 3:
            return ZubUtils::format("way_up_%d.png", road);
        default:
            return {};
    }
}

std::string GameManager::GetNpcIconPath(int npcType, int index) {
    // Type 3 with index 4 gives n304.png. An index of 100 or more would run into the numbers of
    // the next type.
    return ZubUtils::format("res/mainquest/npc/n%d.png", npcType * 100 + index);
}

// State 0 is the plain picture without a suffix; object 5 in state 2 gives main_object_5_2.png.
std::string GameManager::GetMainObjectIconPath(int object, int state) {
    if (state == 0) return ZubUtils::format("res/mainquest/mainobj/main_object_%d.png", object);
    return ZubUtils::format("res/mainquest/mainobj/main_object_%d_%d.png", object, state);
}

std::string GameManager::GetMainEmotionPath(int emotion) { return ZubUtils::format("emotion_%d", emotion); }

// The result for comic 0 is only the start of a path, with neither page number nor extension.
std::string GameManager::GetComicPath(int comic) { return comic == 0 ? "res/comic/intro_" : std::string(); }
