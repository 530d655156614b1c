/*
 * Builds and drives one pressable row that shows how far a field's lap-time rewards have been
 * received. Creation runs initUI before drawInfo, because drawInfo finds the parts by the names
 * initUI gave them under the background. After that drawInfo only changes texts and visibility, so
 * it can be called again when the field's data changes. A press on the row hands the field's
 * coordinates to the callback, while the position button opens the world map on the field and
 * hides two popups.
 */
#include "features/world_map/cell_world_map_lab_time_info.h"

#include <new>
#include <utility>

#include "data/world/info_world_map.h"
#include "features/world_map/lap_time_rules.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_widgets.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kRowSound = "sound/ui/ui_button.mp3";
// The one field state drawInfo takes as open. With any other value the row is covered and the
// position button appears.
constexpr int kRowOpenField = 2;
const platform::Color3B kRowBrown(84, 52, 36);

}  // namespace

// The field is only borrowed and must outlive the row. Both it and the callback may be empty: a
// row without a field keeps its blank texts, and without a callback a press only plays the sound.
CellWorldMapLabTimeInfo* CellWorldMapLabTimeInfo::create(InfoWorldMap* field, Selected selected,
                                                         platform::ScrollView* scrollView) {
    auto* cell = new (std::nothrow) CellWorldMapLabTimeInfo;
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        // Deleted directly, since the node has not been handed to the autorelease pool yet.
        delete cell;
        return nullptr;
    }
    // From here the pool owns the row, so the caller must add it to a parent or retain it to keep
    // it.
    cell->autorelease();
    cell->field = field;
    cell->selected = std::move(selected);
    cell->initUI(scrollView);
    cell->drawInfo();
    return cell;
}

// Finds what hangs on the background only. The position button is a child of the row itself, so
// asking for "POS" here gives null.
platform::Node* CellWorldMapLabTimeInfo::part(const char* name) const {
    return background != nullptr ? background->getChildByName(name) : nullptr;
}

// Meant to run once per row, as each call would add another set of children. The z-orders matter:
// contents at 2, focus frame at 4, cover at 5, alarm at 6, so the alarm stays visible on a covered
// row.
void CellWorldMapLabTimeInfo::initUI(platform::ScrollView* scrollView) {
    setContentSize(platform::Size(kWidth, kHeight));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background = ZubNode::ZubSpriteButton::createScale9Sprite(
        scrollView, "res/ui/common/common_list_bg_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    // Without a background there is nothing to hang the parts on, so the row stays empty and
    // drawInfo returns early as well.
    if (background == nullptr) return;
    background->setName("BG");
    background->setTextureSize(platform::Size(kWidth, kHeight), platform::Rect(310, 45, 90, 80));
    background->setContentSize(platform::Size(kWidth, kHeight));
    background->setPosition(kWidth / 2, kHeight / 2);
    addChild(background);

    platform::Label* title = world_map_ui::label("", 28);
    title->setName("TITLE");
    title->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    title->setColor(kRowBrown);
    title->setPosition(30, kHeight / 2);
    background->addChild(title, 2);
    platform::Sprite* line = world_map_ui::sprite("res/ui/event/event_line.png");
    line->setName("LINE");
    line->setPosition(kWidth * 0.7f, kHeight / 2);
    background->addChild(line, 2);
    platform::Sprite* box = world_map_ui::sprite("mbox.png");
    box->setName("BESTLBOX");
    box->setScale(1.8f);
    box->setOpacity(114);
    box->setPosition(kWidth * 0.63f, kHeight / 2);
    background->addChild(box, 2);
    platform::Label* clear = world_map_ui::label("", 24);
    clear->setName("CLEAR");
    clear->setColor(kRowBrown);
    // The same spot as the flag below, 595 of 700 across. drawInfo shows either this text or the
    // flag, so the two do not overlap.
    clear->setPosition(kWidth * 0.85f, kHeight / 2);
    clear->setVisible(false);
    background->addChild(clear, 2);
    platform::Sprite* flag = world_map_ui::sprite("res/ui/common/common_quest_flag.png");
    flag->setName("FALG");
    flag->setPosition(kWidth * 0.85f, kHeight / 2);
    background->addChild(flag, 2);
    platform::Label* done = world_map_ui::label(Language::Lang("common_1065"), 24);
    // Placed in the flag's own coordinates at half its size. As the flag's child, the label
    // appears and disappears with it.
    done->setPosition(flag->getContentSize().width / 2, flag->getContentSize().height / 2);
    flag->addChild(done);
    platform::Scale9Sprite* focus = world_map_ui::slice("res/ui/common/common_icon_skill_select.png", platform::Size(kWidth, kHeight));
    focus->setName("FOCUS");
    focus->setPosition(kWidth / 2, kHeight / 2);
    focus->setVisible(false);
    background->addChild(focus, 4);
    platform::Scale9Sprite* block = world_map_ui::slice("res/ui/worldmap/worldmap_quest_textbg.png", platform::Size(kWidth, kHeight));
    block->setName("BLOCK");
    block->setPosition(kWidth / 2, kHeight / 2);
    block->setVisible(false);
    background->addChild(block, 5);
    platform::Sprite* alarm = world_map_ui::sprite("res/ui/common/common_alarm.png");
    alarm->setName("ALARM");
    alarm->setPosition(kWidth - 20, kHeight - 20);
    alarm->setVisible(false);
    background->addChild(alarm, 6);

    positionButton = ZubNode::ZubSpriteButton::create(scrollView, "res/ui/common/common_btn_11.png",
                                                     [this](ZubNode::ZubButtonItem* sender) { onClick_posBtn(sender); });
    if (positionButton != nullptr) {
        positionButton->setName("POS");
        positionButton->setTextureSize(platform::Size(200, 80));
        positionButton->setContentSize(platform::Size(200, 80));
        positionButton->createLabel(Language::Lang("common_1999"), "fonts/NotoSansCJKkr-Medium.otf", 26.0f,
                                    platform::Color3B::WHITE);
        positionButton->setPosition(kWidth - 130, kHeight / 2);
        // Added to the row above the background rather than inside it, so the cover over a field
        // that is not open does not hide the button.
        addChild(positionButton, 7);
    }
}

void CellWorldMapLabTimeInfo::drawInfo() {
    if (field == nullptr || background == nullptr) return;
    if (auto* title = dynamic_cast<platform::Label*>(part("TITLE")))
        title->setString(ZubUtils::format("[%d, %d]", field->getX(), field->getY()) +
                         ZubUtils::format("  LV. %d", field->getLevel()));
    const bool open = field->getState() == kRowOpenField;
    part("BLOCK")->setVisible(!open);
    if (positionButton != nullptr) positionButton->setVisible(!open);
    part("ALARM")->setVisible(field->isRecvLapTimeReward());
    const int received = lap_time_rules::receivedCount(*field);
    // Complete means every tier's reward has been received, not merely earned. The flag then
    // replaces the line, the box and the count.
    const bool complete = received == InfoWorldMap::kLapTiers;
    part("LINE")->setVisible(!complete);
    part("FALG")->setVisible(complete);
    part("BESTLBOX")->setVisible(!complete && field->getLaptimeBestReward());
    part("CLEAR")->setVisible(!complete);
    if (auto* clear = dynamic_cast<platform::Label*>(part("CLEAR")))
        clear->setString(Language::Lang("common_739") + ZubUtils::format("\n%d / %d", received, InfoWorldMap::kLapTiers));
}

void CellWorldMapLabTimeInfo::setFocus(bool focused) {
    if (platform::Node* focus = part("FOCUS")) focus->setVisible(focused);
}

void CellWorldMapLabTimeInfo::onClick_Btn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kRowSound);
    // The sound has already played by now, so a row without a callback or field still answers the
    // press audibly.
    if (!selected || field == nullptr) return;
    // Held: the callback may rebuild the list this row is in.
    platform::RefPtr<CellWorldMapLabTimeInfo> self(this);
    selected(platform::Vec2(static_cast<float>(field->getX()), static_cast<float>(field->getY())));
    // Comes after the callback, so a callback that clears the rows' focus does not undo this mark.
    setFocus(true);
}

// Works without the HUD's map too: the jump is then skipped, but the popups are still hidden.
void CellWorldMapLabTimeInfo::onClick_posBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kRowSound);
    if (field == nullptr) return;
    // Copied first, so the selection below does not depend on this row's member after the map has
    // been shown.
    InfoWorldMap* shown = field;
    if (auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup")) {
        map->showWorldMapPopup(0);
        map->selectTile(shown, true);
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // Hidden last, because this row may sit in one of them and none of its members are read
    // afterwards.
    for (const char* name : {"WorldMapTilePopup", "WorldMapLabTimePopup"}) {
        if (hud->getPopup(name) != nullptr) hud->hidePopup(name);
    }
}
