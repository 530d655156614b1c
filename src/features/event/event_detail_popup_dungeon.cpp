// The event dungeon's panel of the event detail screen: the levels of "event_dungeon", the one the
// player plays now, its clear rewards and the entry's price.
#include <algorithm>
#include <cstddef>
#include <map>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/events/event_tables.h"
#include "data/events/info_dungeon_event.h"
#include "data/game_manager.h"
#include "features/event/event_detail_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"

namespace {

constexpr const char* kDungeonFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kShownLevel(246, 206, 44);
constexpr float kLevelPitch = 44.0f;

// Uses find so that a missing key reads as 0 and the map stays as it is; the subscript operator
// would insert an entry and cannot be used on a const map.
int countOf(const std::map<int, int>& counts, int kind) {
    const auto found = counts.find(kind);
    return found != counts.end() ? found->second : 0;
}

}  // namespace

// The first call builds the nodes and each later call only refreshes them, so it can be repeated
// whenever the player's level or counts change. Texts and visibility must therefore be set outside
// the building block, or they would keep their first values.
void EventDetailPopup::drawEventDungeon() {
    if (background == nullptr) return;
    const platform::Size size = background->getContentSize();
    if (eventDungeonPanel == nullptr) {
        eventDungeonPanel = platform::Node::create();
        eventDungeonPanel->setName("eventDungeon");
        eventDungeonPanel->setPosition(size.width * 0.5f, size.height * 0.5f);
        background->addChild(eventDungeonPanel, 2);
        eventDungeonTitle = ui_nodes::label("", kDungeonFont, 34.0f, platform::Color3B::WHITE);
        eventDungeonTitle->setPosition(0.0f, 260.0f);
        eventDungeonPanel->addChild(eventDungeonTitle);
        eventDungeonLevel = ui_nodes::label("", kDungeonFont, 30.0f, kShownLevel);
        eventDungeonLevel->setPosition(0.0f, 210.0f);
        eventDungeonPanel->addChild(eventDungeonLevel);
        for (std::size_t i = 0; i < eventDungeonRewards.size(); ++i) {
            CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
            // Stored even when creation failed: the null keeps the places in step with the reward
            // numbers, and the refresh below skips it.
            eventDungeonRewards[i] = cell;
            if (cell == nullptr) continue;
            cell->setName(ZubUtils::format("reward_%d", static_cast<int>(i) + 1));
            // There are two places only, left for the first cell and right for any other, so a
            // third reward would cover the second.
            cell->setPosition(i == 0 ? -70.0f : 70.0f, -260.0f);
            eventDungeonPanel->addChild(cell);
        }
        eventDungeonEntry = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(260.0f, 90.0f), {});
        if (eventDungeonEntry != nullptr) {
            eventDungeonEntry->setName("entry");
            eventDungeonEntry->setPriceIcon(E_GOODS::GEM);
            eventDungeonEntry->setPosition(0.0f, -400.0f);
            eventDungeonPanel->addChild(eventDungeonEntry);
        }
    }
    eventDungeonPanel->setVisible(true);
    eventDungeonTitle->setString(Language::Lang("str_event_dungeon1"));

    UserInfo& user = UserInfo::getInstance();
    GameScene* scene = GameScene::getInstance();
    const InfoDungeonEvent* current = scene != nullptr ? scene->getCurrentDungeonEvent() : nullptr;
    // The scene's current event decides the level; without one, the player's own level stands in.
    // The counts of free and paid entries below are looked up under this same level.
    const int shown = current != nullptr ? current->getLevel() : user.getDungeonEventLevel();
    eventDungeonLevel->setString(ZubUtils::format("LV %d", shown));

    // One label a level, the player's own highlighted; labels of a longer table before stay hidden.
    const auto& levels = GameManager::getInstance().events().GetDungeonEventInfo().records();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Labels are added only when the table outgrows them. The index rises by one from 0, so it
        // meets the size exactly: with 3 labels and 5 levels, places 3 and 4 are appended.
        if (i == eventDungeonLevels.size()) {
            ZubNode::ZubLabel* label = ui_nodes::label("", kDungeonFont, 26.0f, platform::Color3B::WHITE);
            // Levels run downwards in table order, at 150, 106, 62 and so on.
            label->setPosition(0.0f, 150.0f - kLevelPitch * static_cast<float>(i));
            eventDungeonPanel->addChild(label);
            eventDungeonLevels.push_back(label);
        }
        ZubNode::ZubLabel* label = eventDungeonLevels[i];
        label->setString(ZubUtils::format("LV %d", levels[i]->getLevel()));
        // Compared with the player's level, not with the shown one, so the highlight can differ
        // from the heading while another level's event is current.
        label->setColor(levels[i]->getLevel() == user.getDungeonEventLevel() ? kShownLevel : platform::Color3B::WHITE);
        label->setVisible(true);
    }
    for (std::size_t i = levels.size(); i < eventDungeonLevels.size(); ++i) eventDungeonLevels[i]->setVisible(false);

    for (std::size_t i = 0; i < eventDungeonRewards.size(); ++i) {
        CellItem* cell = eventDungeonRewards[i];
        if (cell == nullptr) continue;
        // Clear rewards are numbered from 1, the cells from 0.
        const int number = static_cast<int>(i) + 1;
        // Without a current event, or with a count of 0, the cell is hidden and its old reward
        // stays unseen.
        const bool given = current != nullptr && current->getClearRewardCount(number) != 0;
        if (given)
            cell->setReward(current->getClearRewardType(number), current->getClearRewardIdx(number),
                            current->getClearRewardCount(number));
        cell->setVisible(given);
    }

    // The entry read counts a level's entries of the day: free ones up to the setting's limit,
    // then paid ones, each dearer by the increment.
    if (eventDungeonEntry == nullptr) return;
    const int limit = GameManager::GetSettingInt(E_SETTING::EVENT_BOSS_RAID_RESPAWN_COUNT);
    // With a limit of 3 and 1 entry used, 2 are left. With 5 used the difference is -2 and the
    // floor makes it 0, which leads to the paid branch.
    const int freeLeft = std::max(0, limit - countOf(user.eventDungeonFree, shown));
    // Set on both outcomes, because the same button is kept between calls and has to change back
    // when the free entries run out or return.
    eventDungeonEntry->setFreeButton(freeLeft > 0);
    if (freeLeft > 0) {
        eventDungeonEntry->setTitleText(ZubUtils::format(Language::Lang("common_676").c_str(), freeLeft, limit), 0.0f);
        return;
    }
    // With a base of 100, an increment of 50 and 2 paid entries the price is 100 + 50 * 2 = 200;
    // the first paid entry costs the base alone. The casts make the product and the sum 64-bit, so
    // neither overflows an int.
    const long long price =
        static_cast<long long>(GameManager::GetSettingInt(E_SETTING::EVENT_BOSS_RAID_RESPAWN_GEM)) +
        static_cast<long long>(GameManager::GetSettingInt(E_SETTING::EVENT_BOSS_RAID_RESPAWN_INCREMENT)) *
            countOf(user.eventDungeonPaid, shown);
    eventDungeonEntry->setPriceText(ZubUtils::format("%lld", price), 0.0f);
}
