/*
 * Draws one row of last season's results for a single ranked content, chosen by the type given at
 * construction. initUI creates the sprites and labels once, empty or with placeholder text, and
 * drawInfo fills them. drawInfo first gets a rank and a value through lastSeason, then lets the
 * content's kind decide how the value is shown: as a grade looked up in the arena table, or as a
 * score with commas. The rank part is drawn last and in the same way for all contents. Repeated
 * calls reuse the same nodes.
 */
#include "features/arena/cell_arena_season_list.h"

#include <string>

#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kSeasonRowScreen = "ArenaSeasonPopup";
constexpr const char* kSeasonRowFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kSeasonRowTitle(94, 72, 50);
const platform::Color3B kSeasonRowDetail(187, 114, 61);
const platform::Size kSeasonRowSize(580.0f, 140.0f);
const platform::Size kSeasonRowBackground(580.0f, 145.0f);
constexpr const char* kKillIcon = "res/ui/arena_battle/arena_battle_icon_kill.png";
constexpr const char* kPetCardBottom = "res/ui/pet/pet_card_land_bottom.png";
constexpr const char* kPointIcon = "res/ui/arena/arena_icon_point_1.png";
// Measured from the left edge of an icon to the left edge of its label, as both are anchored on
// the left. It does not depend on the texture, so the labels stay put when icons change.
constexpr float kBesideLabel = 50.0f;
constexpr int kEgg = 101;
constexpr int kCarrotItem = 405;
constexpr int kMedalRanksSeason = 3;

// What differs between contents in the title and in the choice of the drawing path.
struct RowLook {
    const char* title;
    int arenaKind;  // -1 for the dungeons
};
// Indexed by TYPE, so the order must follow the enum. The arena kind is not the same as the type:
// TYPE_NEW_ARENA is 2 but its kind is 3. An entry left out would still compile and be zero-filled,
// giving a null title and arena kind 0.
constexpr RowLook kRowLooks[CellArenaSeasonList::kTypes] = {
    {"common_280", 0}, {"common_250", 1}, {"common_3237", 3}, {"common_1647", -1}, {"common_494", -1}, {"common_2488", -1},
};

// A score with a comma between each group of three digits.
std::string withCommas(int value) {
    std::string text = ZubUtils::toString(value);
    return ZubUtils::addCommaToString(text);
}

}  // namespace

// The base node is initialized before children are added to it.
CellArenaSeasonList::CellArenaSeasonList(TYPE rowType) : type(rowType) {
    init();
    initUI();
}

void CellArenaSeasonList::initUI() {
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    setContentSize(kSeasonRowSize);
    background = ui_nodes::panel("res/ui/common/common_text_bg_9.png", kSeasonRowBackground, kSeasonRowScreen);
    background->setContentSize(kSeasonRowBackground);
    background->setPosition(kSeasonRowSize.width * 0.5f, kSeasonRowSize.height * 0.5f);
    addChild(background);
    const platform::Size bg = background->getContentSize();

    contentIcon = platform::Sprite::create();
    contentIcon->setPosition(bg.width * 0.15f, bg.height * 0.5f);
    background->addChild(contentIcon);

    // Placeholder text; drawInfo replaces it with the content's title.
    titleLabel = ui_nodes::label("Name", kSeasonRowFont, 36, kSeasonRowTitle);
    titleLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    titleLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    titleLabel->setPosition(bg.width * 0.35f, bg.height * 0.65f);
    background->addChild(titleLabel);

    rankMedal = platform::Sprite::create();
    rankMedal->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The rank and value parts share one line at 145 * 0.34 = 49.3. The medal starts under the
    // title at 580 * 0.35 = 203 with its label at 253, and the value icon at 348 with its label at
    // 398.
    rankMedal->setPosition(titleLabel->getPositionX(), bg.height * 0.34f);
    background->addChild(rankMedal);
    rankLabel = ui_nodes::label("", kSeasonRowFont, 24, kSeasonRowDetail);
    rankLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    rankLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    rankLabel->setPosition(rankMedal->getPositionX() + kBesideLabel, rankMedal->getPositionY());
    background->addChild(rankLabel);

    valueIcon = platform::Sprite::create();
    valueIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    valueIcon->setPosition(bg.width * 0.6f, rankMedal->getPositionY());
    background->addChild(valueIcon);
    valueLabel = ui_nodes::label("", kSeasonRowFont, 24, kSeasonRowDetail);
    valueLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    valueLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    valueLabel->setPosition(valueIcon->getPositionX() + kBesideLabel, valueIcon->getPositionY());
    background->addChild(valueLabel);
}

// Both outputs are written on every path. What `value` means depends on the type: a grade for the
// arenas, a score for the others, so the caller has to branch on the same type before showing it.
void CellArenaSeasonList::lastSeason(int& rank, int& value) const {
    const UserInfo& user = UserInfo::getInstance();
    switch (type) {
        case TYPE_RANK_ARENA:
        case TYPE_GRAND_ARENA:
        case TYPE_NEW_ARENA: {
            // The standings are indexed by arena kind, not by row type, so the new arena reads
            // entry 3 and the arrays must reach that far.
            const auto kind = static_cast<std::size_t>(kRowLooks[type].arenaKind);
            rank = user.arenaPrevStanding.rank[kind];
            value = user.arenaPrevStanding.grade[kind];
            return;
        }
        case TYPE_EGG_DUNGEON:
            rank = user.eggDungeonRanks.prevRank;
            value = user.eggDungeonRanks.prevScore;
            return;
        case TYPE_CARROT_DUNGEON:
            rank = user.carrotDungeonRanks.prevRank;
            value = user.carrotDungeonRanks.prevScore;
            return;
        case TYPE_ZUVUVOR_PARK:
            rank = user.getZuvuvorRankingPrevRank();
            value = user.getZuvuvorRankingPrevScore();
            return;
    }
    // Reached when the type matches none of the enumerators, which a cast from int can produce.
    rank = 0;
    value = 0;
}

// The content icon is set before the lookup, so it appears even for a grade the table lacks. In
// that case the method returns early, and drawInfo still goes on to draw the rank.
void CellArenaSeasonList::drawArena(int grade) {
    contentIcon->setTexture(kKillIcon);
    contentIcon->setScale(0.8f);
    const InfoArena* record = GameManager::getInstance().rankings().GetArenaInfo(kRowLooks[type].arenaKind, grade);
    if (record == nullptr) {
        // The value part keeps what it showed.
        platform::Log::info(ZubUtils::format("last season: no grade %d of arena kind %d", grade, kRowLooks[type].arenaKind));
        return;
    }
    valueLabel->setString(record->getName());
    valueIcon->setTexture(GameManager::GetArenaGradeIconPath(record->getIcon(), true, false));
    valueIcon->setScale(0.6f);
}

// Serves the egg and carrot dungeons; anything but the egg type is drawn as carrot.
void CellArenaSeasonList::drawPetDungeon(int score) {
    const platform::Size bg = background->getContentSize();
    const bool egg = type == TYPE_EGG_DUNGEON;
    contentIcon->setTexture(egg ? GameManager::GetPetEggIconPath(kEgg) : GameManager::GetItemIconPath(kCarrotItem, false));
    // Raised from the row's middle, where initUI put it, to 145 * 0.65 = 94.25, which makes room
    // for the base drawn beneath it.
    contentIcon->setPosition(bg.width * 0.15f, bg.height * 0.65f);
    // Created on first use and kept, because drawInfo runs again at each showing and would
    // otherwise stack another base. The z order of -1 puts it behind the icon. Its position is
    // computed after the icon's texture, since the texture decides the icon's height.
    if (contentBottom == nullptr) {
        contentBottom = ui_nodes::sprite(kPetCardBottom, kSeasonRowScreen);
        contentBottom->setScale(0.7f);
        background->addChild(contentBottom, -1);
    }
    // At the icon's horizontal middle and lower edge.
    contentBottom->setPosition(contentIcon->getPositionX(),
                               contentIcon->getPositionY() - contentIcon->getContentSize().height * contentIcon->getScaleY() * 0.5f);
    valueIcon->setTexture(egg ? GameManager::GetPetEggIconPath(kEgg) : "res/ui/pet/pet_carrot.png");
    valueIcon->setScale(egg ? 0.5f : 0.6f);
    valueLabel->setString(withCommas(score));
}

void CellArenaSeasonList::drawInfo() {
    int rank = 0;
    int value = 0;
    lastSeason(rank, value);
    titleLabel->setString(Language::Lang(kRowLooks[type].title));
    // A kind of 0 is a real arena, so the test is for not negative rather than for not zero. The
    // park is picked out next, and the two remaining dungeons share the last branch.
    if (kRowLooks[type].arenaKind >= 0) {
        drawArena(value);
    } else if (type == TYPE_ZUVUVOR_PARK) {
        contentIcon->setTexture("res/ui/zuvuvor_park/zuvuvorpark.png");
        contentIcon->setScale(2.0f);
        valueIcon->setTexture("res/ui/zuvuvor_park/semiconductor_icon.png");
        valueIcon->setScale(1.2f);
        valueLabel->setString(withCommas(value));
    } else {
        drawPetDungeon(value);
    }
    rankLabel->setString(ZubUtils::format(Language::Lang("common_151").c_str(), rank));
    // Ranks 1 to 3 have their own medals: rank 2 gives medal_102.png. Rank 0 and ranks from 4 up
    // take the point icon instead. Scale is set in both branches because the same sprite may
    // change from one to the other.
    if (rank >= 1 && rank <= kMedalRanksSeason) {
        rankMedal->setTexture(ZubUtils::format("res/icon/arena/medal_10%d.png", rank));
        rankMedal->setScale(0.6f);
    } else {
        rankMedal->setTexture(kPointIcon);
        rankMedal->setScale(0.8f);
    }
}
