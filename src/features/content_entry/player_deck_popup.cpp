/*
 * Shows a player's heroes, supporters, pet and zuvuvor on a panel whose height, titles and
 * sections follow the slot type. initUI builds empty cells from the top down, each section placed
 * from the y that the one above returned, and showPopup later takes over the lists and fills those
 * cells. Arena slot types also get a header with grade, score, rank and record. The cells are held
 * as retained raw pointers until the destructor releases them. At program start a factory is
 * registered with the HUD, so that other screens can open the view by name.
 */
#include "features/content_entry/player_deck_popup.h"

#include <utility>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "data/records/info_equip.h"
#include "features/heroes/unit_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"

namespace {

constexpr const char* kScreen = "PlayerDeckPopup";
constexpr const char* kTitleFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kWidth = 668.0f;
constexpr float kCellScale = 0.7f;
const platform::Color3B kCream(247, 245, 235);
const platform::Color3B kBrown(187, 114, 61);
const platform::Color3B kDarkBrown(94, 72, 50);

// Slot types whose team was fought with in an arena and so carry a grade, a rank and a record.
constexpr int kArenaSlot = 1;
constexpr int kTenHeroArenaSlot = 9;
constexpr int kNewArenaSlot = 27;

// The ten-hero height is the default plus 150, which is one more row of cells in cellY. Slot type
// 1 uses the default height as well: it has the arena header but no supporters. Changing a
// distance in initUI or buildSection means checking these heights again.
float heightFor(int slotType) {
    switch (slotType) {
        case kTenHeroArenaSlot: return 1216.0f;
        case kNewArenaSlot: return 1280.0f;
        default: return 1066.0f;
    }
}

// Five columns centred on the panel: cell 0 lies at 0.17 of the width, about 113.6, and cell 4 at
// 0.83, about 554.4, equally far from the right edge. Cell 5 is back in the first column.
float cellX(int i) { return (static_cast<float>(i % 5) * 0.165f + 0.17f) * kWidth; }

// The integer division picks the row: cells 0 to 4 lie 90 below the title and cells 5 to 9 lie 240
// below it.
float cellY(float titleY, int i) { return titleY - 90.0f - static_cast<float>(i / 5) * 150.0f; }

// The anchor is the middle of the left edge, so texts given the same x line up on the left
// whatever their length. A maxWidth of 0 sets no limit.
ZubNode::ZubLabel* headerLabel(const std::string& text, float size, const platform::Color3B& color, float maxWidth) {
    ZubNode::ZubLabel* made = ui_nodes::label(text, kTitleFont, size, color);
    made->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    if (maxWidth > 0.0f) made->setMaxScaleWidth(maxWidth);
    return made;
}

}  // namespace

PlayerDeckPopup* PlayerDeckPopup::create(int slotType) {
    auto* popup = new PlayerDeckPopup;
    if (!popup->init()) {
        // A plain delete is right here because autorelease has not been called yet. The slot type
        // is stored only after init, so code that depends on it, such as initUI, has to run later
        // than this function.
        delete popup;
        return nullptr;
    }
    popup->setName(kScreen);
    popup->slotType = slotType;
    popup->autorelease();
    return popup;
}

// Gives back the one reference that buildSection took for each cell; the panel's own hold on its
// children is separate.
PlayerDeckPopup::~PlayerDeckPopup() {
    for (CellUnit* cell : unitCellRow) cell->release();
    for (CellUnit* cell : supporterCellRow) cell->release();
    if (teamPetCell != nullptr) teamPetCell->release();
    if (teamZuvuvorCell != nullptr) teamZuvuvorCell->release();
}

// Decides both whether initUI builds the arena header and whether showPopup fills it. The two must
// agree, because drawArenaNumbers uses the header's labels without null tests.
bool PlayerDeckPopup::isArenaLayout() const {
    return slotType == kArenaSlot || slotType == kTenHeroArenaSlot || slotType == kNewArenaSlot;
}

void PlayerDeckPopup::initUI() {
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    const float height = heightFor(slotType);
    popupBackground = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kScreen);
    popupBackground->setContentSize(platform::Size(kWidth, height));
    popupBackground->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    addChild(popupBackground);

    if (auto* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                             [this](ZubNode::ZubButtonItem*) { onClick_Close(); })) {
        close->setName("close");
        const platform::Size own = close->getContentSize();
        close->setPosition(kWidth - own.width * 0.5f, height - own.height * 0.5f);
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        popupBackground->addChild(close, 2);
    }
    // The name is the one text of the popup in the system font.
    playerNameLabel = ZubNode::ZubLabel::createWithSystemFont("", "", 36.0f);
    playerNameLabel->setColor(kCream);
    playerNameLabel->enableOutline(platform::Color4B::BLACK, 2);
    playerNameLabel->setName("name");
    playerNameLabel->setPosition(334.0f, height - 90.0f);
    popupBackground->addChild(playerNameLabel);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kScreen);
    line->setPosition(kWidth * 0.5f, height - 136.0f);
    popupBackground->addChild(line);

    float titleY = height - 200.0f;
    if (isArenaLayout()) {
        buildArenaHeader();
        // The 20 added here cancels the 20 that separatorBelow takes off, so the line lies exactly
        // 382 below the top. For a height of 1280 the line is at 898 and the hero title at 863.
        titleY = separatorBelow(height - 382.0f + 20.0f) - 35.0f;
    }
    const char* heroTitle = "common_1185";
    const char* supporterTitle = "common_2263";
    const char* petTitle = "common_1291";
    int heroCells = 5;
    bool withSupporters = true;
    if (slotType == kArenaSlot) {
        heroTitle = "common_966";
        petTitle = "common_967";
        withSupporters = false;
    } else if (slotType == kTenHeroArenaSlot) {
        heroTitle = "common_964";
        petTitle = "common_965";
        heroCells = 10;
        withSupporters = false;
    } else if (slotType == kNewArenaSlot) {
        heroTitle = "common_3238";
        petTitle = "common_3239";
    }
    // Each section hangs from the one before: the line is 20 below the lowest cell and the next
    // title 35 below the line. In the default layout the hero title is at 866, its cells at 776,
    // the line at 756 and the supporter title at 721.
    float lowest = buildSection(heroTitle, titleY, heroCells, &unitCellRow, nullptr, false);
    // When this section is left out, supporterCellRow stays empty, and drawRow then skips every
    // supporter it is given because no slot fits.
    if (withSupporters)
        lowest = buildSection(supporterTitle, separatorBelow(lowest) - 35.0f, 5, &supporterCellRow, nullptr, false);
    lowest = buildSection(petTitle, separatorBelow(lowest) - 35.0f, 1, nullptr, &teamPetCell, true);
    buildSection("common_2264", separatorBelow(lowest) - 35.0f, 1, nullptr, &teamZuvuvorCell, false);
}

// Returns the y of the line and not of the next title, so the callers take off the gap themselves.
float PlayerDeckPopup::separatorBelow(float lowestCellY) {
    const float y = lowestCellY - 20.0f;
    platform::Sprite* separator = ui_nodes::sprite("res/ui/arena/arena_paper_line_2.png", kScreen);
    separator->setPosition(kWidth * 0.5f, y);
    popupBackground->addChild(separator);
    return y;
}

// Cells of a row are collected in the row list and report taps to onClick_Cell. The pet and
// zuvuvor sections pass a single pointer instead, and their cells get handlers that do nothing.
float PlayerDeckPopup::buildSection(const char* titleKey, float titleY, int cellCount, std::vector<CellUnit*>* row,
                                    CellUnit** single, bool petCell) {
    ZubNode::ZubLabel* title = headerLabel(Language::Lang(titleKey), 24.0f, kBrown, 0.0f);
    title->setName(titleKey);
    title->setPosition(kWidth * 0.09f, titleY);
    popupBackground->addChild(title);
    // Starts at the y of the first row, so the sections below keep their places even if no cell of
    // this one can be built.
    float lowest = titleY - 90.0f;
    for (int i = 0; i < cellCount; ++i) {
        CellUnit* cell = nullptr;
        if (petCell) {
            // The typed null chooses between the pet and the character overload of create; the
            // cell itself stays empty until showPopup fills it.
            cell = CellUnit::create(CellUnit::TYPE_ICON, static_cast<InfoPet*>(nullptr), nullptr,
                                    [](CellUnit*) {}, true);
        } else if (row != nullptr) {
            cell = CellUnit::create(CellUnit::TYPE_ICON, static_cast<InfoCharacter*>(nullptr), nullptr,
                                    [this](CellUnit* tapped) { onClick_Cell(tapped); });
        } else {
            cell = CellUnit::create(CellUnit::TYPE_ICON, static_cast<InfoCharacter*>(nullptr), nullptr,
                                    [](CellUnit*) {});
        }
        if (cell == nullptr) {
            platform::Log::warning("PlayerDeckPopup: a team cell could not be built");
            continue;
        }
        // The row's cell list holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cell->setScale(kCellScale);
        cell->setPosition(cellX(i), cellY(titleY, i));
        // Ends at the last cell built, so ten cells return the second row, 240 below the title.
        lowest = cellY(titleY, i);
        popupBackground->addChild(cell, 1);
        if (row != nullptr) row->push_back(cell);
        if (single != nullptr) *single = cell;
    }
    return lowest;
}

void PlayerDeckPopup::buildArenaHeader() {
    const float height = popupBackground->getContentSize().height;
    // The last argument is the distance down from the panel's top, while node positions count up
    // from the bottom: 320 on a panel 1280 high becomes y 960. The header therefore keeps its
    // place under the top edge at any height.
    auto place = [this, height](platform::Node* node, float x, float d) {
        node->setPosition(x, height - d);
        popupBackground->addChild(node);
    };
    place(ui_nodes::sprite("res/ui/arena/arena_icon_point_bg.png", kScreen), 156.0f, 320.0f);
    place(ui_nodes::sprite("res/ui/arena/arena_icon_point_1.png", kScreen), 114.0f, 320.0f);
    arenaScoreLabel = ui_nodes::label("", kTitleFont, 24.0f, kCream);
    arenaScoreLabel->enableOutline(platform::Color4B::BLACK, 1);
    arenaScoreLabel->setName("score");
    place(arenaScoreLabel, 174.0f, 318.0f);
    // Created without a picture; drawArenaNumbers sets the texture once the grade is known.
    arenaGradeIcon = platform::Sprite::create();
    arenaGradeIcon->setName("gradeIcon");
    place(arenaGradeIcon, 156.0f, 230.0f);
    arenaGradeNameLabel = headerLabel("", 36.0f, kDarkBrown, 0.0f);
    arenaGradeNameLabel->setName("gradeName");
    place(arenaGradeNameLabel, 254.0f, 216.0f);
    place(headerLabel(Language::Lang("common_914"), 26.0f, kBrown, 140.0f), 254.0f, 278.0f);
    place(headerLabel(Language::Lang("common_1328"), 26.0f, kBrown, 140.0f), 254.0f, 316.0f);
    arenaRankLabel = headerLabel("", 26.0f, kDarkBrown, 200.0f);
    arenaRankLabel->setName("rank");
    place(arenaRankLabel, 410.0f, 278.0f);
    arenaRecordLabel = headerLabel("", 26.0f, kDarkBrown, 200.0f);
    arenaRecordLabel->setName("record");
    place(arenaRecordLabel, 410.0f, 316.0f);
}

void PlayerDeckPopup::showPopup(const Entry& shown, platform::RefVector<InfoUnit> heroList,
                                platform::RefVector<InfoPet> petList, platform::RefVector<InfoEquip> heroPieceList,
                                platform::RefVector<InfoUnit> supporterList,
                                platform::RefVector<InfoEquip> supporterPieceList,
                                platform::RefVector<InfoMonster> zuvuvorList) {
    PopupBase::showPopup();
    entry = shown;
    // The lists move into members because the cells are given plain pointers to their elements,
    // and a tap later reads the hero back from its cell.
    heroes = std::move(heroList);
    pets = std::move(petList);
    heroPieces = std::move(heroPieceList);
    supporters = std::move(supporterList);
    supporterPieces = std::move(supporterPieceList);
    zuvuvors = std::move(zuvuvorList);
    // Without the name label the panel has not been built, so the content is kept but nothing is
    // drawn.
    if (playerNameLabel == nullptr) return;
    playerNameLabel->setString(entry.name);
    drawRow(unitCellRow, heroes);
    drawRow(supporterCellRow, supporters);
    drawSingles();
    if (isArenaLayout()) drawArenaNumbers();
}

void PlayerDeckPopup::showPopup(const std::string& name, platform::RefVector<InfoUnit> heroList,
                                platform::RefVector<InfoPet> petList, platform::RefVector<InfoEquip> heroPieceList,
                                platform::RefVector<InfoUnit> supporterList,
                                platform::RefVector<InfoEquip> supporterPieceList,
                                platform::RefVector<InfoMonster> zuvuvorList) {
    // Only the name is known here, so the other fields of the entry keep their defaults.
    Entry shown;
    shown.name = name;
    showPopup(shown, std::move(heroList), std::move(petList), std::move(heroPieceList), std::move(supporterList),
              std::move(supporterPieceList), std::move(zuvuvorList));
}

void PlayerDeckPopup::drawRow(std::vector<CellUnit*>& row, const platform::RefVector<InfoUnit>& team) {
    // Every cell is emptied and its button disabled before any hero is placed, so showing a
    // smaller team after a larger one leaves no earlier hero behind.
    for (CellUnit* cell : row) {
        cell->setInfo(nullptr);
        cell->redraw(true);
        cell->getButton()->setEnabled(false);
    }
    for (InfoUnit* hero : team) {
        if (hero == nullptr) continue;
        const int slot = hero->getSlot();
        // Slot 0 is off the team; a slot past the row belongs to a layout with more cells.
        if (slot < 1 || slot > static_cast<int>(row.size())) continue;
        // Slots count from 1, so a hero in slot 3 goes to row[2]. If two heroes carry the same
        // slot, the later one in the list is shown.
        CellUnit* cell = row[static_cast<std::size_t>(slot - 1)];
        cell->setInfo(hero);
        cell->redraw(false);
        cell->getButton()->setEnabled(true);
    }
}

// Only the first pet and the first zuvuvor are shown. As in drawRow, the cells are emptied first,
// but their buttons are not enabled again after filling, since there is no window to open for
// them.
void PlayerDeckPopup::drawSingles() {
    if (teamPetCell != nullptr) {
        teamPetCell->setInfoPet(nullptr);
        teamPetCell->redraw(true);
        teamPetCell->getButton()->setEnabled(false);
        if (!pets.empty() && pets.at(0) != nullptr) {
            teamPetCell->setInfoPet(pets.at(0));
            teamPetCell->redraw(false);
        }
    }
    if (teamZuvuvorCell != nullptr) {
        teamZuvuvorCell->setInfo(nullptr);
        teamZuvuvorCell->redraw(true);
        teamZuvuvorCell->getButton()->setEnabled(false);
        if (!zuvuvors.empty() && zuvuvors.at(0) != nullptr) {
            teamZuvuvorCell->setIsPet(false);
            teamZuvuvorCell->setInfo(zuvuvors.at(0));
            teamZuvuvorCell->redraw(false);
        }
    }
}

void PlayerDeckPopup::drawArenaNumbers() {
    // The row hands its three record numbers over in the order the table text wants them first,
    // third, second.
    arenaRecordLabel->setString(
        ZubUtils::format(Language::Lang("common_148").c_str(), entry.record1, entry.record3, entry.record2));
    arenaRankLabel->setString(ZubUtils::format(Language::Lang("common_151").c_str(), entry.rank));
    arenaScoreLabel->setString(std::to_string(entry.score));
    const RankingTables& tables = GameManager::getInstance().rankings();
    const int select = UserInfo::getInstance().getArenaSelectType();
    // Grades count from 1 and the table from 0, so grade 3 reads index 2. If the lookup gives
    // null, the first grade's name and icon 1 are shown instead.
    const InfoArena* grade = tables.GetArenaInfo(select, entry.grade - 1);
    int icon = 1;
    if (grade != nullptr) {
        arenaGradeNameLabel->setString(grade->getName());
        icon = grade->getIcon();
    } else {
        const InfoArena* first = tables.GetArenaInfo(select, 0);
        arenaGradeNameLabel->setString(first != nullptr ? first->getName() : std::string());
    }
    const std::string path = GameManager::GetArenaGradeIconPath(icon, false, false);
    // An empty path leaves the icon's present texture in place.
    if (!path.empty()) arenaGradeIcon->setTexture(path);
}

void PlayerDeckPopup::onClick_Cell(CellUnit* cell) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (cell == nullptr || cell->isTaken()) return;
    // Ends the tap for an empty cell as well, because a dynamic_cast of null gives null; past this
    // point the cell holds a real InfoUnit.
    auto* hero = dynamic_cast<InfoUnit*>(cell->getInfo());
    if (hero == nullptr) return;
    UnitPopup* window = UnitPopup::getInstance();
    if (window == nullptr) {
        platform::Log::warning("PlayerDeckPopup: no hero window for the tapped hero");
        return;
    }
    window->showMiniPopup(hero, false);
}

void PlayerDeckPopup::onClick_Close() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}

namespace {

// Ranking rows open the view through the HUD; the row sets the content before it shows.
const bool playerDeckPopupRegistered = [] {
    GameSceneUI::SetScreenFactory(PlayerDeckView::kScreenName,
                                  []() -> platform::Node* { return PlayerDeckPopup::create(0); });
    return true;
}();

}  // namespace
