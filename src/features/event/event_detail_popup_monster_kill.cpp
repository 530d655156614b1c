// The monster-kill mode of the event detail screen: the daily quest's steps and the help overlay.
#include "data/game_manager.h"
#include "data/quests/quest_tables.h"
#include "features/event/event_detail_popup.h"
#include "features/missions/cell_mission.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/node_makers.h"

namespace {

constexpr const char* kKillScreen = "monster kill help";
constexpr const char* kKillFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kKillQuest = 2;
// The content height counts this much a row, whatever the cells' own height.
constexpr float kKillRowPitch = 258.0f;
const platform::Color3B kKillHighlight(187, 114, 61);

}  // namespace

void EventDetailPopup::createEventMonsterKillUI() {
    eventTitleLabel->setString(Language::Lang("event_8"));
    eventSubLabel->setString(Language::Lang("event_8_bottom"));
    eventTitleLabel->setVisible(true);
    eventSubLabel->setVisible(true);
    platform::ScrollView* list = makeModeList();
    const std::vector<InfoQuestDaily*> rows = GameManager::getInstance().quests().GetQuestDaily(kKillQuest);
    const float width = list->getContentSize().width;
    const float height = kKillRowPitch * static_cast<float>(rows.size()) + 40.0f;
    list->setContainerSize(platform::Size(width, height));
    list->setContentOffset(list->getMinContainerOffset());
    float y = height;
    for (InfoQuestDaily* row : rows) {
        CellMission* cell = CellMission::create();
        if (cell == nullptr) continue;
        cell->setScrollView(list);
        cell->setKind(CellMission::DAILY_QUEST);
        cell->setDailyQuest(row);
        cell->drawInfo(false);
        const float pitch = cell->getBackground()->getContentSize().height + 9.0f;
        cell->setPosition(width * 0.5f, y - pitch * 0.5f);
        y -= pitch;
        list->addChild(cell);
    }
}

void EventDetailPopup::createEventKillMonsterInfo() {
    const platform::Size size = getContentSize();
    // A tap anywhere on it, the panel too, closes it.
    ZubNode::ZubSpriteButton* overlay = ZubNode::ZubSpriteButton::create(
        "zub/white_pixel.png", [](ZubNode::ZubButtonItem* sender) { sender->removeFromParent(); });
    if (overlay == nullptr) return;
    overlay->setName("killHelp");
    overlay->setContentSize(size);
    overlay->setOpacity(0);
    overlay->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    overlay->setPosition(size.width * 0.5f, size.height * 0.5f);
    overlay->addChild(platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), size.width, size.height));
    platform::Scale9Sprite* panel =
        ui_nodes::panel("res/ui/common/common_toast_popup_2.png", platform::Size(620.0f, 740.0f), kKillScreen);
    panel->setName("panel");
    panel->setPosition(size.width * 0.5f, size.height * 0.5f);
    overlay->addChild(panel);
    const platform::Size box = panel->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_669"), kKillFont, 36, kKillHighlight);
    title->setPosition(box.width * 0.5f, box.height - 65.0f);
    title->setMaxScaleWidth(box.width - 60.0f);
    panel->addChild(title);
    const std::pair<const char*, const char*> lines[] = {
        {"common_1861", "common_1860"}, {"common_1158", "common_1862"}, {"common_746", "common_1867"}};
    float y = box.height - 130.0f;
    for (const auto& [text, highlight] : lines) {
        ZubNode::ZubLabel* line = ui_nodes::label(Language::Lang(text), kKillFont, 24, platform::Color3B(63, 52, 41));
        line->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        line->setMaxScaleWidth(box.width - 60.0f);
        line->setPosition(30.0f, y);
        panel->addChild(line);
        ZubUtils::ChangeLabel(line, Language::Lang(highlight), kKillHighlight, false, true);
        y -= line->getContentSize().height + 50.0f;
    }
    addChild(overlay, 999);
}
