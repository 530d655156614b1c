// The pages of the pet dungeons and the creature park: the point cell's count-up, the one or
// three reward cells, the new-best badge and the park's totem rows.
#include <array>
#include <string>

#include "battle/cell_pet_dungeon_point.h"
#include "battle/game_effect.h"
#include "data/game_manager.h"
#include "platform/render/texture2d.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// The resting height differs by page: 0.43 of the dim button's height for the pet pages, 0.35 for
// the park. Both pages move the same cell, so each sets its own height when it draws.
constexpr float kPetCellY = 0.43f;
constexpr float kParkCellY = 0.35f;
constexpr float kPetCountTime = 1.5f;
constexpr float kPetRowY = -70.0f;
constexpr int kCarrotRewardItem = 405;
// The park pays three consecutive items, 257, 258 and 259, matched in order to the first three
// entries of parkValues.
constexpr int kParkRewardFirst = 257;
constexpr float kTotemScale = 1.85f;
constexpr std::array<float, 3> kTotemX = {0.2f, 0.5f, 0.8f};
constexpr const char* kMyTotem = "res/ui/zuvuvor_park/totem_1.png";
constexpr const char* kEnemyTotem = "res/ui/zuvuvor_park/totem_2.png";
constexpr const char* kTotemDestroyed = "res/ui/zuvuvor_park/totem_destroy.png";
constexpr const char* kNexusFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr platform::Size kNexusRowSize{308.0f, 172.0f};

// A picture that may be missing still takes its place, empty.
platform::Sprite* sharpSprite(const std::string& picture) {
    // Alias parameters turn off smoothing, so the small totem pictures keep hard edges when drawn
    // at 1.85 times their size. The setting is made on the texture, so it holds for other sprites
    // that share that texture too.
    platform::Sprite* sprite = platform::Sprite::create(picture);
    if (sprite == nullptr) sprite = platform::Sprite::create();
    if (platform::Texture2D* texture = sprite->getTexture()) texture->setAliasTexParameters();
    return sprite;
}

}  // namespace

// Builds once what the draw methods later fill and move, so it has to run before them:
// drawPetDungeon and drawMonPark use petPointCell without a null check, and drawNexusRows finds
// its rows by the names given here.
void GameEffect::initPetPages() {
    petPointCell = CellPetDungeonPoint::create();
    petPointLayer->addChild(petPointCell);
    raidDamageCell = CellPetDungeonPoint::create();
    raidDamageCell->setText(Language::Lang("common_1226"));
    raidDamageCell->setIcon("battle_icon_damage.png", 0.8f, true);
    raidDamageCell->getIcon()->setVisible(true);
    raidDamageCell->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.235f);
    raidLayer->addChild(raidDamageCell);
    // The totem rows stand on the point cell's resting place, one at each side.
    const platform::Size dim = dimButton->getContentSize();
    // The cell must be in place before its bounding box is read, because the box moves with it.
    // The rows keep this height afterwards, even when drawMonPark lowers the cell.
    petPointCell->setPosition(dim.width * 0.5f, dim.height * kPetCellY);
    const float rowsY = petPointCell->getBoundingBox().getMaxY() - 10.0f;
    struct NexusRow {
        const char* name;
        const char* caption;
        platform::Vec2 anchor;
        float x;
    };
    // Each row is anchored at its outer bottom corner, so x is the 30 unit gap to that side. On a
    // width of 720 the left row covers 30 to 338 and the right one 382 to 690; below a width of
    // 676 they would overlap.
    const NexusRow rows[] = {{"myNexusBg", "common_2362", {0.0f, 0.0f}, 30.0f},
                             {"enemyNexusBg", "common_377", {1.0f, 0.0f}, dim.width - 30.0f}};
    for (const NexusRow& panel : rows) {
        platform::Node* row = platform::Scale9Sprite::create("res/ui/arena_battle/arena_battle_result_textbg.png");
        // Without the background picture a plain node takes over the same name and size, so the
        // caption and the totems still find their places.
        if (row == nullptr) row = platform::Node::create();
        row->setName(panel.name);
        row->setContentSize(kNexusRowSize);
        row->setAnchorPoint(panel.anchor);
        row->setPosition(panel.x, rowsY);
        const std::string text = Language::Lang(panel.caption);
        platform::Label* caption = platform::Label::createWithTTF(text, kNexusFont, 20.0f);
        if (caption == nullptr) {
            caption = platform::Label::create();
            caption->setString(text);
        }
        caption->setColor(platform::Color3B(246, 206, 44));
        caption->enableOutline(platform::Color4B::BLACK, 1);
        caption->setPosition(kNexusRowSize.width / 2.0f, kNexusRowSize.height);
        row->addChild(caption);
        nexusLayer->addChild(row);
    }
}

// Draws the page from the values showPetDungeon stored. A type other than PET_EGG_RESULT is drawn
// as the carrot page.
void GameEffect::drawPetDungeon() {
    const bool egg = effectType == PET_EGG_RESULT;
    const platform::Size dim = dimButton->getContentSize();
    dimButton->setVisible(true);
    statsButton->setVisible(true);
    petPointLayer->setVisible(true);
    // Set on each draw, because the park page leaves the shared cell at its own height.
    petPointCell->setPosition(dim.width * 0.5f, dim.height * kPetCellY);
    if (egg) {
        petPointCell->setIcon(GameManager::GetPetEggIconPath(petEggIndex), 0.6f, false);
        petPointCell->setText(Language::Lang("common_789"));
    } else {
        petPointCell->setIcon("res/ui/pet/pet_carrot.png", 1.0f, false);
        petPointCell->setText(Language::Lang("common_912"));
    }
    if (resultSkeleton != nullptr) resultSkeleton->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.55f);
    // The result is kept for the last line: only when the animation could not be played does this
    // method show the button bar itself.
    const bool played = egg ? playThenLoop("pet_egg_finish", "pet_egg_finish_loop")
                            : playThenLoop("pet_carrot_finish", "pet_carrot_finish_loop");
    if (resultFlag && bestRecordSkeleton != nullptr) {
        bestRecordSkeleton->setScale(1.5f);
        bestRecordSkeleton->setPosition(visibleSize.width * 0.5f - 100.0f, visibleSize.height * 0.63f);
        bestRecordSkeleton->setVisible(true);
        // Clearing the tracks first lets the badge run from its beginning again on a later new
        // best.
        bestRecordSkeleton->clearTracks();
        bestRecordSkeleton->setAnimation(1, "best_record", false);
    }
    petPointCell->getIcon()->setVisible(true);
    petPointCell->setAniPoint(0, petPoint, kPetCountTime, true);
    rewardTitleLabel->setPosition(dim.width * 0.5f, dim.height * 0.33f);
    petRewardInfoButton->setVisible(true);
    // Follows the title, so it has to come after the title is placed. A title 200 wide puts the
    // button 160 to the right of the title's position.
    petRewardInfoButton->setPosition(rewardTitleLabel->getPositionX() + rewardTitleLabel->getContentSize().width * 0.8f,
                                     rewardTitleLabel->getPositionY());
    if (egg) {
        // petEggIndex serves twice: it picked the icon of the point cell above and names the
        // reward here.
        fillCell(0, 6, petEggIndex, petRewardCount);
    } else {
        fillCell(0, 3, kCarrotRewardItem, petRewardCount);
    }
    rewardTitleLabel->setVisible(true);
    placeCells(1, kPetRowY);
    if (!played) buttonBar->setVisible(true);
}

// Shows the park result from parkValues. The totem rows are not drawn here, only made visible with
// their layer; showMonPark has already had drawNexusRows fill them.
void GameEffect::drawMonPark() {
    const platform::Size dim = dimButton->getContentSize();
    nexusLayer->setVisible(true);
    petPointLayer->setVisible(true);
    dimButton->setVisible(true);
    rewardTitleLabel->setVisible(true);
    // The button belongs to the pet pages, and drawPetDungeon may have left it visible.
    petRewardInfoButton->setVisible(false);
    petPointCell->setIcon("res/ui/zuvuvor_park/semiconductor_icon.png", 2.0f, false);
    petPointCell->setText(Language::Lang("common_2363"));
    petPointCell->getIcon()->setVisible(true);
    // The score is the sum of the three reward counts: 4, 2 and 1 count up to 7, while the cells
    // below show them one by one.
    petPointCell->setAniPoint(0, parkValues[0] + parkValues[1] + parkValues[2], kPetCountTime, true);
    petPointCell->setPosition(dim.width * 0.5f, dim.height * kParkCellY);
    rewardTitleLabel->setPosition(dim.width * 0.5f, dim.height * 0.28f);
    for (int i = 0; i < 3; ++i) fillCell(i, 3, kParkRewardFirst + i, parkValues[static_cast<std::size_t>(i)]);
    placeCells(3, kPetRowY);
    if (!playThenLoop("monpark_clear", "monpark_clear_loop")) buttonBar->setVisible(true);
}

// Reads entries 3 and 4 of parkValues, which count opposite things: my totems still standing, but
// the enemy's totems already destroyed.
void GameEffect::drawNexusRows() {
    const int myLeft = parkValues[3];
    const int enemyDestroyed = parkValues[4];
    for (int side = 0; side < 2; ++side) {
        const bool mine = side == 0;
        platform::Node* row = nexusLayer->getChildByName(mine ? "myNexusBg" : "enemyNexusBg");
        if (row == nullptr) continue;
        const char* pattern = mine ? "my_nexus_%d" : "enemy_nexus_%d";
        for (int i = 0; i < 3; ++i) {
            // Totems of an earlier result go first, since the rows outlive a page and new ones
            // would otherwise pile up under the same names.
            if (platform::Node* old = row->getChildByName(ZubUtils::format(pattern, i))) old->removeFromParentAndCleanup(true);
        }
        for (int i = 0; i < 3; ++i) {
            // With 1 of mine left and 2 of the enemy's destroyed, my row reads standing,
            // destroyed, destroyed and the enemy's destroyed, destroyed, standing. A count of 0 or
            // less, or of 3 or more, gives a uniform row.
            const char* picture = mine ? (i < myLeft ? kMyTotem : kTotemDestroyed)
                                       : (i < enemyDestroyed ? kTotemDestroyed : kEnemyTotem);
            platform::Sprite* totem = sharpSprite(picture);
            totem->setName(ZubUtils::format(pattern, i));
            totem->setScale(kTotemScale);
            // Anchored at the bottom centre, a totem grows upwards when scaled and its foot stays
            // 5 below the row's lower edge.
            totem->setAnchorPoint({0.5f, 0.0f});
            totem->setPosition(row->getContentSize().width * kTotemX[static_cast<std::size_t>(i)], -5.0f);
            row->addChild(totem);
        }
    }
}
