/*
 * Builds the popup's information window and the list of rewards behind a relic cell. The first tap
 * on the info button creates the window with its rules page and weekday page, and later taps show
 * the same nodes again. The tab buttons report a page number, and that number alone decides which
 * of the two pages is visible. The weekday page is filled once from game tables, while the relic
 * list is gathered anew on each tap for the selected floor and weekday.
 */
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "data/skills/info_skill.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "features/dungeons/dungeon_defense_layout.h"
#include "features/dungeons/dungeon_defense_popup.h"
#include "features/dungeons/dungeon_info_pages.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/reward/reward_popup.h"

namespace defense_layout = dungeon_defense_layout;

namespace {

const platform::Size kInfoPanelDefInfo(660.0f, 872.0f);
const platform::Color3B kPaperTextDefInfo(94, 72, 50);
const platform::Color3B kLightTextDefInfo(247, 245, 235);
const platform::Color3B kSkillTextDefInfo(187, 114, 61);
constexpr int kSkillSlotDefInfo = 4;
// Share of the weekday name's line height given to one line of skill text. The spacing is that
// share minus the text's own line height, so heights of 30 and 25 would give 30 * 0.8 - 25 = -1.
constexpr float kSkillLineShareDefInfo = 0.8f;
// Page number of the rules. Any other number shows the weekday page.
constexpr int kRulesPageButtonDefInfo = 0;
constexpr float kDayRowHeightDefInfo = 82.0f;
// Grade that belongs to cell tag 0, so tag 2 stands for grade 5.
constexpr int kLowestRelicGradeDefInfo = 3;

constexpr dungeon_info_pages::RulesLine kRulesLinesDefInfo[] = {{"common_186", "common_1570", 0.0f},
                                     {"common_187", "common_1572", 0.0f},
                                     {"common_189", "common_889", 30.0f},
                                     {"common_195", "common_439", 30.0f}};

platform::Node* pageNodeDefInfo(const platform::Size& size, const char* titleKey) {
    return dungeon_info_pages::page(size, titleKey, defense_layout::kScreen);
}

}  // namespace

// Creation is tied to the two pointers set by createInfoPopup, so the pages are built once and
// reused. No page is selected here.
void DungeonDefensePopup::onClickEventDetail(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(defense_layout::kButtonSound);
    if (infoDim == nullptr || infoPanel == nullptr) createInfoPopup();
    infoDim->setVisible(true);
    infoPanel->setVisible(true);
}

void DungeonDefensePopup::createInfoPopup() {
    // The page callback ends in showInfoPage, which uses rulesPage and weekdayPage unchecked, so
    // it may run only after both have been assigned further down.
    dungeon_info_pages::Panel parts =
        dungeon_info_pages::panel(this, defense_layout::kScreen, [this](int page) { showInfoPage(page); });
    infoDim = parts.dim;
    infoPanel = parts.panel;
    pageButtons = parts.tabs;
    rulesPage = pageNodeDefInfo(kInfoPanelDefInfo, "common_1100");
    rulesPage->setName("rulesPage");
    infoPanel->addChild(rulesPage, 1);
    buildRulesPage(rulesPage);
    weekdayPage = pageNodeDefInfo(kInfoPanelDefInfo, "common_1067");
    weekdayPage->setName("weekdayPage");
    // Starts hidden so that the rules page is seen first; both pages occupy the same panel at the
    // same depth.
    weekdayPage->setVisible(false);
    infoPanel->addChild(weekdayPage, 1);
    buildWeekdayPage(weekdayPage);
}

void DungeonDefensePopup::showInfoPage(int page) {
    // The button of the page on show is disabled and the others are enabled, so tapping it again
    // does nothing.
    for (ZubNode::ZubSpriteButton* button : pageButtons) button->setEnabled(button->getTag() != page);
    rulesPage->setVisible(page == kRulesPageButtonDefInfo);
    weekdayPage->setVisible(page != kRulesPageButtonDefInfo);
}

// Lays out one row per weekday in a vertical list. A row gets its name and dividing line first,
// and its skill text only if every lookup succeeds, so missing data shortens a row instead of
// dropping it.
void DungeonDefensePopup::buildWeekdayPage(platform::Node* page) {
    const platform::Size view(550.0f, 655.0f);
    const platform::Size content(550.0f, kDayRowHeightDefInfo * kWeekdays);
    platform::LayerColor* container = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), content.width, content.height);
    platform::ScrollView* list = platform::ScrollView::create(view, container);
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setPosition((page->getContentSize().width - view.width) / 2.0f, 75.0f);
    list->setContainerSize(content);
    // Lines up the top of the content with the top of the view. With seven rows the content is 7 *
    // 82 = 574 high, which gives an offset of 655 - 574 = 81.
    list->setContentOffset(platform::Vec2(0.0f, view.height - content.height));
    page->addChild(list);
    // The level-1 record's first wave names the monster whose skill each weekday explains.
    GameScene* scene = GameScene::getInstance();
    const InfoDungeonDefense* record = scene != nullptr ? scene->getCurrentDungeonDefense(1) : nullptr;
    const std::vector<InfoDungeonDefensePattern*> wave =
        record != nullptr ? GameManager::getInstance().dungeons().GetDungeonDefensePatternInfo(record->getIdx(), 1)
                          : std::vector<InfoDungeonDefensePattern*>();
    // A one-based place in each weekday's monster list, not a monster index. Zero means that no
    // place is known and leaves every row without skill text.
    const int position = !wave.empty() && wave.front() != nullptr ? wave.front()->getMon() : 0;
    if (record == nullptr || wave.empty()) platform::Log::info("relic defence info: no first wave of the level-1 record");
    for (int o = 0; o < kWeekdays; ++o) {
        platform::Node* row = platform::Node::create();
        row->setContentSize(platform::Size(content.width, kDayRowHeightDefInfo));
        row->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        // Rows hang from their top edge and y grows upwards, so the first weekday takes the
        // highest place: with seven rows, o = 0 sits at 574 and o = 6 at 82.
        row->setPosition(content.width / 2.0f, static_cast<float>(kWeekdays - o) * kDayRowHeightDefInfo);
        row->setName(ZubUtils::format("day_%d", o + 1));
        container->addChild(row);
        ZubNode::ZubLabel* name = ui_nodes::label(getYoilLabels()[static_cast<std::size_t>(o)], defense_layout::kFont, 26.0f, kLightTextDefInfo);
        name->enableOutline(platform::Color4B::BLACK, 1);
        name->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        name->setPosition(40.5f, 41.0f);
        row->addChild(name);
        platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", defense_layout::kScreen);
        line->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        line->setPosition(content.width / 2.0f, 0.0f);
        row->addChild(line);
        // The name and line are already attached, so skipping here still leaves a readable row.
        if (record == nullptr || position < 1 || position > InfoDungeonDefense::kDayMonsters) continue;
        const std::vector<int> monsters = record->getMonIndex(o + 1);
        // The list is checked as well as kDayMonsters, because it may hold fewer entries than that
        // limit and the index below is position - 1.
        if (position > static_cast<int>(monsters.size())) continue;
        const InfoMonster* monster =
            GameManager::getInstance().characters().GetMonsterInfo(monsters[static_cast<std::size_t>(position - 1)]);
        const InfoSkill* skill = monster != nullptr ? monster->getInfoSkill(kSkillSlotDefInfo) : nullptr;
        if (skill == nullptr) continue;
        ZubNode::ZubLabel* text = ui_nodes::label(skill->getDesc(), defense_layout::kFont, 22.0f, kSkillTextDefInfo);
        text->setName("skill");
        text->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        text->setPosition(120.0f, 41.0f);
        text->setMaxLineWidth(302.5f);
        // Its lines stand closer than the weekday name's, so a long text stays inside the row.
        text->setLineSpacing(name->getLineHeight() * kSkillLineShareDefInfo - text->getLineHeight());
        row->addChild(text);
    }
}

void DungeonDefensePopup::buildRulesPage(platform::Node* page) {
    dungeon_info_pages::buildRules(page, kRulesLinesDefInfo, defense_layout::kScreen);
}

// Turns the tapped cell's tag into a grade, finds the matching box for the selected floor and
// weekday, and shows the box's possible rewards. Nothing is added to the shared popup until both
// the record and the popup are known to exist.
void DungeonDefensePopup::onClickRandomRelic(CellItem* cell) {
    if (cell == nullptr) return;
    const int grade = cell->getTag() + kLowestRelicGradeDefInfo;
    const InfoDungeonDefense* record = GameManager::getInstance().dungeons().GetDungeonDefenseInfo(getSelectedFloor(), true);
    RewardPopup* rewards = RewardPopup::shared();
    if (record == nullptr || rewards == nullptr) {
        platform::Log::info("relic defence popup: no floor record or reward popup for the box list");
        return;
    }
    // Both arguments count from zero: the grade goes back to the cell's tag, and the weekday loses
    // one. Grade 5 on weekday 1 asks for (2, 0).
    const int box = record->getRelicIndex(grade - kLowestRelicGradeDefInfo, getYoil() - 1);
    for (const InfoSummonProbability* row : GameManager::getInstance().summons().GetSummonProbabilityInfo(box)) {
        if (row == nullptr) continue;
        StructReward reward;
        reward.type = row->getIType();
        reward.index = row->getIIdx();
        reward.count = row->getICount();
        // The table holds a fraction and the popup takes a percentage, so 0.25 becomes 25.
        reward.percent = row->getIPer() * 100.0f;
        rewards->addBoxRewardInfo(reward);
    }
    // Comes after the loop, so the list is complete when the popup opens; the grade fills the
    // title.
    rewards->showPopup(ZubUtils::format(Language::Lang("common_130").c_str(), grade), Language::Lang("common_1731"),
                       RewardPopup::TYPE_BOX_INFO, kPaperTextDefInfo);
}
