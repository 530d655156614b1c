/*
 * Builds one area's row of the town list in a single pass and then leaves it unchanged. For each
 * town of the area that has a record, initUI adds up the heroes its quests give and places a
 * button. Only after the last town are the totals sorted and drawn as small reward cells in the
 * title line. Later calls find the buttons through their child names, and a tap is passed to the
 * callback given at creation.
 */
#include "features/town/town_info_cell.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

constexpr const char* kTownInfoScreen = "TownInfoCell";
constexpr const char* kTownInfoFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kTownInfoButton = "res/ui/common/common_text_bg_13.png";
const platform::Size kTownInfoButtonSize(272.0f, 48.0f);
const platform::Color3B kTownInfoText(94, 72, 50);
constexpr float kTownInfoRewardScale = 0.38f;
constexpr int kTownInfoFirstTown = 101;
constexpr int kTownInfoDiscovered = 2;
constexpr int kTownInfoQuestBoardList = 1;

}  // namespace

TownInfoCell* TownInfoCell::create(int base, int type, TapCallback callback) {
    auto* cell = new TownInfoCell;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    // The fields are filled before initUI because it reads them while building: the title and the
    // town numbers come from rowBase, and the closed test uses listType.
    cell->autorelease();
    cell->rowBase = base;
    cell->listType = type;
    cell->tap = std::move(callback);
    cell->initUI();
    return cell;
}

void TownInfoCell::initUI() {
    setContentSize(platform::Size(kWidth, kHeight));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    platform::Scale9Sprite* back =
        ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(kWidth, kHeight), kTownInfoScreen);
    back->setContentSize(platform::Size(kWidth, kHeight));
    back->setPosition(kWidth * 0.5f, kHeight * 0.5f);
    addChild(back);
    ZubNode::ZubLabel* title = ui_nodes::label(
        ZubUtils::format(Language::Lang("common_228").c_str(), GameManager::GetFieldAreaName(rowBase / 100).c_str()),
        kTownInfoFont, 25, kTownInfoText);
    title->setName("row_title");
    title->setPosition(kWidth * 0.5f, kHeight - 40.0f);
    addChild(title);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kTownInfoScreen);
    line->setPosition(kWidth * 0.5f, kHeight - 80.0f);
    addChild(line);

    const WorldTables& world = GameManager::getInstance().world();
    // Towns are numbered from the row base: base 100 gives area 1 and towns 101 to 104. A number
    // without a record is skipped and its place stays empty; the other buttons do not move up.
    for (int k = 1; k <= 4; ++k) {
        const int town = rowBase + k;
        if (world.GetTownInfo(town) == nullptr) continue;
        gatherRewards(town);
        addTownButton(k, town);
    }
    // Each hero is held once, so sorting the pairs orders them by hero index. This decides which
    // heroes are shown when there are more than kMostRewards.
    std::sort(rewardPairs.begin(), rewardPairs.end());
    addRewardCells();
}

void TownInfoCell::gatherRewards(int town) {
    const std::vector<InfoQuestNormal*> quests = GameManager::getInstance().quests().GetQuestNormal().findAll(
        [town](const InfoQuestNormal& quest) { return quest.getTownIdx() == town; });
    // From the table's last record to its first.
    for (auto it = quests.rbegin(); it != quests.rend(); ++it) {
        // Runs once per town and adds to the same rewardPairs, so a hero given in two towns ends
        // up as one entry. If one quest gives hero 7 twice over and another gives 3 of it, the
        // pair becomes (7, 5). Rewards of other types are passed over.
        const InfoQuestNormal* quest = *it;
        for (int i = 0; i < 3; ++i) {
            if (quest->getRewardType(i) != static_cast<int>(E_REWARDTYPE::HERO)) continue;
            const int hero = quest->getRewardIdx(i);
            auto pair = std::find_if(rewardPairs.begin(), rewardPairs.end(),
                                     [hero](const std::pair<int, int>& held) { return held.first == hero; });
            if (pair != rewardPairs.end()) {
                pair->second += quest->getRewardCount(i);
            } else {
                rewardPairs.emplace_back(hero, quest->getRewardCount(i));
            }
        }
    }
}

void TownInfoCell::addTownButton(int k, int town) {
    const InfoTown* record = GameManager::getInstance().world().GetTownInfo(town);
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
        kTownInfoButton, kTownInfoButton, kTownInfoButton, [this, town](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            if (tap) tap(town);
        });
    button->setTextureSize(kTownInfoButtonSize);
    button->setContentSize(kTownInfoButtonSize);
    // getTownButton finds the button by this name, so the two formats must stay the same.
    button->setName(ZubUtils::format("btn_%d", k));
    const bool left = k % 2 == 1;
    // Odd k goes left and even k right, anchored on their inner edges with a gap of 10 between
    // them: the left button ends at 305 and the right one starts at 315. Towns 1 and 2 form the
    // upper row, 3 and 4 the lower.
    button->setAnchorPoint(platform::Vec2(left ? 1.0f : 0.0f, 0.5f));
    button->setPosition(left ? kWidth / 2 - 5.0f : kWidth / 2 + 5.0f, (k <= 2 ? 0.435f : 0.2f) * kHeight);
    addChild(button);

    platform::Sprite* icon = ui_nodes::sprite("res/ui/common/common_icon_town.png", kTownInfoScreen);
    icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    icon->setPosition(12.5f, kTownInfoButtonSize.height * 0.5f);
    button->addChild(icon);
    const float iconRight = icon->getPositionX() + icon->getContentSize().width * icon->getScaleX();
    ZubNode::ZubLabel* name = ui_nodes::label(record->getTownName(), kTownInfoFont, 24, kTownInfoText);
    name->setName("town_name");
    name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The 13 is the gap of 3 before the name plus a margin of 10 after it, so a long name ends at
    // 262 on the 272 wide button.
    name->setMaxScaleWidth(kTownInfoButtonSize.width - iconRight - 13.0f);
    name->setPosition(iconRight + 3.0f, kTownInfoButtonSize.height * 0.5f);
    button->addChild(name);

    const InfoWorldMap* map = GameManager::getInstance().world().GetWorldMapInfo(record->getWorldX(), record->getWorldY());
    // A town with no map record counts as closed too. The first town is closed on a quest-board
    // list even when it is discovered.
    const bool closed = map == nullptr || map->getState() != kTownInfoDiscovered ||
                        (town == kTownInfoFirstTown && listType == kTownInfoQuestBoardList);
    if (!closed) return;
    button->setEnabled(false);
    platform::Scale9Sprite* shade = ui_nodes::panel(kTownInfoButton, kTownInfoButtonSize, kTownInfoScreen);
    shade->setContentSize(kTownInfoButtonSize);
    shade->setColor(platform::Color3B::BLACK);
    shade->setOpacity(120);
    shade->setName("shade");
    shade->setPosition(kTownInfoButtonSize.width * 0.5f, kTownInfoButtonSize.height * 0.5f);
    // The higher z order puts the shade over the icon and the name, so the whole button looks
    // dark.
    button->addChild(shade, 5);
}

void TownInfoCell::addRewardCells() {
    // At most five cells are drawn, those with the lowest hero indexes. With no hero rewards the
    // caption box is left out as well.
    const std::size_t shown = std::min(rewardPairs.size(), kMostRewards);
    if (shown == 0) return;
    const float right = kWidth - 40.0f;
    const float y = kHeight - 40.0f;
    float step = 0.0f;
    for (std::size_t i = 0; i < shown; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        if (cell == nullptr) continue;
        cell->setReward(static_cast<int>(E_REWARDTYPE::HERO), rewardPairs[i].first, rewardPairs[i].second);
        cell->showGradePoint(true);
        cell->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        cell->setScale(kTownInfoRewardScale);
        step = cell->getContentSize().width * kTownInfoRewardScale + 2.0f;
        // Cells are anchored on their right edge and laid out so that the last one ends at 580.
        // With three rewards and a cell 100 wide, the step is 38 + 2 = 40 and the cells end at
        // 500, 540 and 580. A cell that could not be created leaves its place empty.
        cell->setPosition(right - step * static_cast<float>(shown - 1 - i), y);
        addChild(cell);
        rewardCells.pushBack(cell);
    }
    if (rewardCells.empty()) return;
    const CellItem* leftmost = rewardCells.front();
    const platform::Size boxSize(leftmost->getContentSize().width * kTownInfoRewardScale,
                                 leftmost->getContentSize().height * kTownInfoRewardScale);
    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/common_btn_13_off.png", boxSize, kTownInfoScreen);
    box->setContentSize(boxSize);
    box->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // Minus step plus 2 gives the left edge of the leftmost cell, since step includes the gap of
    // 2. The box then ends 6 further left, and it has the drawn size of one cell.
    box->setPosition(leftmost->getPositionX() - step + 2.0f - 6.0f, y);
    addChild(box);
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_2730"), kTownInfoFont, 24, kTownInfoText);
    text->setBBCode(true);
    text->setLineSpacing(-8.0f);
    text->setPosition(boxSize.width * 0.5f, boxSize.height * 0.5f);
    box->addChild(text);
}

void TownInfoCell::setScrollView(platform::ScrollView* view) {
    // Goes through the four possible places and not a stored list, because a row may lack some
    // towns.
    for (int k = 1; k <= 4; ++k)
        if (ZubNode::ZubSpriteButton* button = getTownButton(k)) button->setScrollView(view);
}

ZubNode::ZubSpriteButton* TownInfoCell::getTownButton(int k) const {
    return dynamic_cast<ZubNode::ZubSpriteButton*>(getChildByName(ZubUtils::format("btn_%d", k)));
}
