/*
 * Fills one ranking row from plain values and answers its record button. initUI builds the shared
 * parts and must come before setData, which writes into them. The node's tag carries the player's
 * user index, so whoever fills the row also sets the tag.
 */
#include "features/dungeons/dungeon_lab_rank_cell.h"

#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/content_entry/player_deck_popup.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "net/messages/packet_manager_another_team.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace parts = dungeon_lab_parts;

namespace {

constexpr const char* kRankRowScreen = "lab ranking row";

}  // namespace

DungeonLabRankCell* DungeonLabRankCell::create() { return initialisedNode(new DungeonLabRankCell); }

void DungeonLabRankCell::initUI() {
    rank_row_parts::build(*this, row, kRankRowScreen);
    record = rank_row_parts::buildRecord(
        *this, ui_nodes::sprite("res/ui/common/common_text_bg_11.png", kRankRowScreen), kRankRowScreen,
        [this] { onClick_Record(); });
}

void DungeonLabRankCell::setData(const std::string& name, const std::string& guildName, int stage, int rank, int timeMs,
                                 int emblem0, int emblem1, int emblem2, int portrait) {
    // Rank 0 stands for no ranking, so a fixed text replaces the stage; any other rank formats the
    // stage number.
    record.level->setString(rank != 0 ? ZubUtils::format(Language::Lang("common_127").c_str(), stage) : Language::Lang("common_13"));
    // Dividing by 1000.0 keeps the fraction: 83500 ms becomes 83.5 seconds.
    record.score->setString(ZubUtils::convertNumberToTime(static_cast<double>(timeMs) / 1000.0, ZubUtils::FORM_STOPWATCH));
    rank_row_parts::fill(*this, row, name, guildName, rank, emblem0, emblem1, emblem2, portrait);
    // Runs last, once the texts are set and the shared parts filled.
    rank_row_parts::placeRecord(record, row);
}

void DungeonLabRankCell::onClick_Record() {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    const int slotType = parts::slotTypeOf(UserInfo::getInstance().getContaminatedLabBoss());
    // The tag is the index of the player asked for, and `owner` lets the reply be tied to the
    // popup.
    parts::showRankedTeam(getTag(), slotType, slotType, row.name->getString(), owner, "lab");
}
