// The guest book tutorial's actions: the guest book's quick button, then on the lap-time board it
// opens the first cleared field without a best lap, and the board's run button. A step whose
// screen or control is missing closes the tutorial rather than hold every touch.
#include <string>

#include "data/world/info_world_map.h"
#include "features/pub/town_pub_guest_popup.h"
#include "features/tutorial/tutorial_screen_lookup.h"
#include "features/world_map/cell_world_map_lab_time_info.h"
#include "features/world_map/world_map_lab_time_popup.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

constexpr int kClearedField = 2;

// Points at the control and presses it on the touch; without it the tutorial closes.
void pointOrClose(TutorialLayer& layer, platform::Node* control, const std::string& what) {
    if (control == nullptr) {
        tutorial_screens::closeWithout(layer, what);
        return;
    }
    layer.pointAndPress(control);
}

ZubNode::ZubSpriteButton* unplayedClearedField(const WorldMapLabTimePopup& board) {
    for (const CellWorldMapLabTimeInfo* row : board.getRows()) {
        const InfoWorldMap* field = row != nullptr ? row->getInfoTile() : nullptr;
        if (field != nullptr && field->getState() == kClearedField && field->getLapTime() == 0) return row->getBackground();
    }
    return nullptr;
}

const bool pubGuestActionsInstalled = [] {
    using namespace tutorial_actions;
    TutorialLayer::SetActionHandler(kTouchGuestPopup1, [](TutorialLayer& layer) {
        const auto* book = tutorial_screens::hudPopup<TownPubGuestPopup>(TownPubGuestPopup::kName);
        // A hidden quick button has no quest field to open.
        ZubNode::ZubSpriteButton* quick = book != nullptr ? book->getQuickButton() : nullptr;
        pointOrClose(layer, quick != nullptr && quick->isVisible() ? quick : nullptr, "guest book quick button");
    });
    TutorialLayer::SetActionHandler(kTouchGuestPopup2, [](TutorialLayer& layer) {
        const auto* board = tutorial_screens::hudPopup<WorldMapLabTimePopup>(WorldMapLabTimePopup::kName);
        pointOrClose(layer, board != nullptr ? unplayedClearedField(*board) : nullptr, "cleared field without a lap");
    });
    TutorialLayer::SetActionHandler(kTouchGuestPopup3, [](TutorialLayer& layer) {
        const auto* board = tutorial_screens::hudPopup<WorldMapLabTimePopup>(WorldMapLabTimePopup::kName);
        pointOrClose(layer, board != nullptr ? board->getRecordButton() : nullptr, "lap-time board");
    });
    return true;
}();

}  // namespace
