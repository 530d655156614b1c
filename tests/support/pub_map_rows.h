#pragma once
#include "data/game_manager.h"
#include "data/pub/info_pub.h"
#include "data/pub/pub_tables.h"
#include "data/world/info_world_map_object.h"
#include "data/world/world_tables.h"
#include "state/user_info.h"

namespace support {

// The player's pub at that level, whose interior is the map row returned: its object names the
// pub map.
inline InfoWorldMapObject* addPubMapRow(int pubLevel, int objectIdx) {
    UserInfo::getInstance().setPubLV(pubLevel);
    auto* pub = new InfoPub();
    pub->setLevel(pubLevel);
    pub->setInteriorObjectIdx(objectIdx);
    GameManager::getInstance().pub().pubList.adopt(pub);
    auto* row = new InfoWorldMapObject();
    row->setIdx(objectIdx);
    GameManager::getInstance().world().worldMapObjectList.adopt(row);
    return row;
}

}  // namespace support
