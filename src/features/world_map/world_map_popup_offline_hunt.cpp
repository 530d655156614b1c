/*
 * Keeps the chosen offline-hunt field and writes it into the offline box of the world map.
 * drawOfflineHuntInfo asks the server while nothing is known yet, and the reply fills the
 * coordinates and leads to redrawOfflineHuntPos, which only works from local state. The pair (0,
 * 0) stands for no chosen field, which cannot clash with a real one because grid coordinates start
 * at 1.
 */
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/packet_manager_world.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "world_generated.h"

namespace {

const platform::Color3B kHuntNoneColour(255, 106, 73);
const platform::Color3B kHuntChosenColour(246, 206, 44);

}  // namespace

// Stores the position without redrawing; the box shows it at the next redrawOfflineHuntPos.
void WorldMapPopup::setOfflineHuntPos(int x, int y) {
    offlineHuntX = static_cast<float>(x);
    offlineHuntY = static_cast<float>(y);
}

void WorldMapPopup::drawOfflineHuntInfo() {
    // A non-zero coordinate is enough to skip the request, so a position set locally beforehand is
    // drawn at once. The request's callback holds a counted reference, which keeps the popup alive
    // until the reply has been handled.
    if (getFirstLoadOfflineHuntPos() || offlineHuntX != 0 || offlineHuntY != 0) {
        redrawOfflineHuntPos();
        return;
    }
    // Only an answer counts as read, also one naming no field: a read the server refused or
    // never answered is asked again on the next redraw.
    PacketManager::World::readUserOfflineHunt([self = platform::RefPtr<WorldMapPopup>(this)](const char* reply) {
        if (reply != nullptr) {
            const auto* hunt = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_readUserOfflineHuntReply>(reply);
            self->offlineHuntX = static_cast<float>(hunt->x());
            self->offlineHuntY = static_cast<float>(hunt->y());
        }
        self->setFirstLoadOfflineHuntPos(true);
        self->redrawOfflineHuntPos();
    });
}

void WorldMapPopup::redrawOfflineHuntPos() {
    if (offlineBox == nullptr) return;
    std::vector<platform::Label*> lines;
    // The labels are found by order: the first Label child is the caption and the second the
    // value. Adding another label ahead of them in the box would send the texts to the wrong
    // place.
    for (platform::Node* child : offlineBox->getChildren())
        if (auto* line = dynamic_cast<platform::Label*>(child)) lines.push_back(line);
    if (lines.size() < 2) return;
    platform::Label* caption = lines[0];
    platform::Label* value = lines[1];
    const bool none = offlineHuntX == 0 && offlineHuntY == 0;
    if (none) {
        caption->setString(Language::Lang("common_2723"));
        value->setColor(kHuntNoneColour);
        value->setString(Language::Lang("common_2726"));
    } else {
        const int x = static_cast<int>(offlineHuntX);
        const int y = static_cast<int>(offlineHuntY);
        const InfoWorldMap* field = GameManager::getInstance().world().GetWorldMapInfo(x, y);
        caption->setString(Language::Lang("common_2724"));
        value->setColor(kHuntChosenColour);
        // A position without a world record still shows its coordinates, with an empty name in
        // front.
        value->setString(ZubUtils::format("%s [%d, %d]", field != nullptr ? field->getFieldName().c_str() : "", x, y));
    }
    // The button's second icon is visible just while no field is chosen.
    if (offlineHuntButton != nullptr && offlineHuntButton->icon2 != nullptr) offlineHuntButton->icon2->setVisible(none);
}
