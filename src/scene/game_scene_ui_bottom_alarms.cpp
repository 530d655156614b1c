/*
 * Keeps one on/off alarm flag per menu index; out-of-range writes are dropped and reads give
 * false.
 */
#include "scene/game_scene_ui.h"

void GameSceneUI::setBottomAlarm(int menu, bool show) {
    if (menu >= 0 && menu < kBottomMenus) bottomAlarms[menu] = show;
}

bool GameSceneUI::getBottomAlarm(int menu) const { return menu >= 0 && menu < kBottomMenus && bottomAlarms[menu]; }
