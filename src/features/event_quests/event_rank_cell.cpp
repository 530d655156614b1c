/*
 * Builds and fills one row of an event ranking, used both for the player's own standing and for
 * the entries of the list. The base class lays out the row and its record box and writes the data,
 * while the ancient boss and buff-select rows supply the wording of level and score. initUI has to
 * run before setData, which writes into the labels made there. The row's tag carries the user
 * index that a tap on the record button looks up.
 */
#include <cmath>
#include <utility>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "features/content_entry/player_deck_popup.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/event_quests/event_rank_popup.h"
#include "net/messages/packet_manager_another_team.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace parts = dungeon_lab_parts;

namespace {

constexpr const char* kEventRankRowScreen = "event ranking row";
constexpr const char* kEventRankScoreBox = "res/ui/common/common_text_bg_11.png";
// The deck view shows every event team under this slot type.
constexpr int kEventDeckViewSlot = 23;

template <class Cell>
Cell* madeEventRankRow(Cell* cell) {
    // A row whose init fails is deleted here and the caller gets null. A good one is autoreleased,
    // so the caller must add it to a parent or retain it to keep it.
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

}  // namespace

void EventRankCell::initUI() {
    rank_row_parts::build(*this, row, kEventRankRowScreen);
    row.rank->setMaxScaleWidth(65.0f);
    // A width of zero or less from nameWidth or scoreWidth means no limit is set on that label.
    if (nameWidth() > 0.0f) row.name->setMaxScaleWidth(nameWidth());
    platform::Node* box = nullptr;
    if (stretchedScoreBox()) {
        box = ui_nodes::panel(kEventRankScoreBox, platform::Size(200.0f, 68.0f), kEventRankRowScreen);
    } else {
        box = ui_nodes::sprite(kEventRankScoreBox, kEventRankRowScreen);
    }
    record = rank_row_parts::buildRecord(*this, box, kEventRankRowScreen, [this] { onClick_Record(); });
    if (scoreWidth() > 0.0f) record.score->setMaxScaleWidth(scoreWidth());
}

void EventRankCell::setData(const std::string& name, const std::string& guildName, int level, int rank,
                            std::uint64_t score, int emblem0, int emblem1, int emblem2, int portrait, float percentile) {
    // Rank 0 stands for a player without a placing, and the level text then ignores the level it
    // is given.
    record.level->setString(levelText(level, rank != 0));
    record.score->setString(scoreText(score));
    rank_row_parts::fill(*this, row, name, guildName, rank, emblem0, emblem1, emblem2, portrait);
    if (percentile != 0.0f) {
        // Cut, not rounded, to two decimals.
        const double cut = std::trunc(static_cast<double>(percentile) * 100.0) / 100.0;
        // A percentile takes the place of the placing, so the medal is hidden and the rank label
        // shown whatever fill has just set; this must stay after fill. Zero leaves the placing as
        // it is.
        if (row.medal != nullptr) row.medal->setVisible(false);
        row.rank->setVisible(true);
        // 12.349 is cut to 12.34 and shown as 12.34%. The %g drops trailing zeros, so 5.0 reads
        // 5%, and anything positive below 0.01 reads 0%.
        row.rank->setString(ZubUtils::format("%g%%", cut));
    }
    rank_row_parts::placeRecord(record, row);
}

void EventRankCell::onClick_Record() {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    // The tag must hold the ranked player's user index, which the popup sets before it fills the
    // row. The name is read back from the label, so it is the text that fill put there.
    parts::showRankedTeam(getTag(), deckKind(), kEventDeckViewSlot, row.name->getString(), owner, "event");
}

AncientBossRankCell* AncientBossRankCell::create() { return madeEventRankRow(new AncientBossRankCell); }

std::string AncientBossRankCell::levelText(int level, bool ranked) const {
    // Padded to two digits: level 7 gives LV.07, and level 12 gives LV.12.
    return ranked ? ZubUtils::format("LV.%02d", level) : std::string("LV.00");
}

std::string AncientBossRankCell::scoreText(std::uint64_t score) const {
    // The cast matches the argument to %llu, since std::uint64_t may be a different type on some
    // platforms.
    return ZubUtils::format("HP:%02llu", static_cast<unsigned long long>(score));
}

BuffSelectRankCell* BuffSelectRankCell::create() { return madeEventRankRow(new BuffSelectRankCell); }

std::string BuffSelectRankCell::levelText(int level, bool ranked) const {
    // The ranked text is itself a format string from the language table and is given the level as
    // its one argument.
    return ranked ? ZubUtils::format(Language::Lang("common_2829").c_str(), level) : Language::Lang("common_13");
}

std::string BuffSelectRankCell::scoreText(std::uint64_t score) const {
    // The score holds the reply's 32-bit milliseconds.
    const auto ms = static_cast<std::int32_t>(score);
    return ZubUtils::convertNumberToTime(static_cast<float>(ms) / 1000.0f, ZubUtils::FORM_STOPWATCH);
}
