/*
 * Turns the state of the field HUD into short texts that a scenario can log or compare. Each
 * reader fetches the HUD afresh and walks its widgets without changing them. The bindings go
 * through one helper that reduces a character to its record index, while the two minimap readers
 * tell the points apart by colour. print() logs three of the readings; the team's positions are
 * available only through teamDots().
 */
#include "hud_field_keys.h"

#include "battle/character.h"
#include "data/characters/info_character.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/character_status_item.h"
#include "scene/hud/hud_parts.h"
#include "scene/hud/minimap_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

// An unbound widget and a character without a record both read "-", so the position of each entry
// in the line still tells which widget it belongs to.
std::string boundIndex(const Character* actor) {
    if (actor == nullptr || actor->getInfo() == nullptr) return "-";
    return std::to_string(actor->getInfo()->getIdx());
}

}  // namespace

namespace hud_field_keys {

std::string timeBox() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return "none";
    // A HUD without a content panel reads as "absent", the same as a panel without the tagged box.
    const platform::Node* box = hud->dungeonPanel != nullptr ? hud->dungeonPanel->getChildByTag(6001) : nullptr;
    if (box == nullptr) return "absent";
    std::string text = box->isVisible() ? "shown" : "hidden";
    // The label's text is added even when the box is hidden, so a result may be "hidden" followed
    // by the last time it held.
    if (hud->panelTimeLabel != nullptr) text += " " + hud->panelTimeLabel->getString();
    return text;
}

std::string bindings() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return "none";
    std::string text = "skills";
    for (const CharacterButtonItem* button : hud->skillButtons)
        text += " " + (button != nullptr ? boundIndex(button->getCharacter()) : std::string("-"));
    text += " heroes";
    for (const CharacterStatusItem* item : hud->statusItems)
        text += " " + (item != nullptr ? boundIndex(item->getCharacter()) : std::string("-"));
    text += " creatures";
    for (const MonsterStatusItem* item : hud->monsterStatusItems)
        text += " " + (item != nullptr ? boundIndex(item->getCharacter()) : std::string("-"));
    return text;
}

std::string minimapPoints() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return "none";
    int cyan = 0;
    int red = 0;
    int yellow = 0;
    int ivory = 0;
    for (const MinimapItem* point : hud->miniMapItems) {
        // Hidden points are left out of the counts. With three visible cyan points, one visible
        // red and one hidden red, the text is "cyan 3 red 1 yellow 0 ivory 0".
        if (!point->isVisible()) continue;
        const platform::Color3B colour = point->getColor();
        // A visible point in none of these four colours is not counted anywhere, so the sum can be
        // below the number of points shown.
        if (colour == hud_parts::kTeamCyan) ++cyan;
        if (colour == hud_parts::kWarning) ++red;
        if (colour == hud_parts::kYellow) ++yellow;
        if (colour == hud_parts::kIvory) ++ivory;
    }
    return "cyan " + std::to_string(cyan) + " red " + std::to_string(red) + " yellow " + std::to_string(yellow) +
           " ivory " + std::to_string(ivory);
}

std::string teamDots() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return "none";
    std::string text;
    for (const MinimapItem* point : hud->miniMapItems) {
        if (!point->isVisible() || point->getColor() != hud_parts::kTeamCyan) continue;
        if (!text.empty()) text += ";";
        // Points at (12.4, 30.6) and (8, 9) come out as "12,31;8,9".
        text += ZubUtils::format("%.0f,%.0f", point->getPositionX(), point->getPositionY());
    }
    // No visible cyan point gives the same "none" as a missing HUD, so a caller cannot tell the
    // two apart from this text.
    return text.empty() ? "none" : text;
}

// The HUD is tested once up front, so the "none" answers of the readers never reach the log from
// here.
bool print() {
    if (GameSceneUI::getInstance() == nullptr) return false;
    platform::Log::info("hud time box: " + timeBox());
    platform::Log::info("hud bindings: " + bindings());
    platform::Log::info("hud minimap points: " + minimapPoints());
    return true;
}

}  // namespace hud_field_keys
