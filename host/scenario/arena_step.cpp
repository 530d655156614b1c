/*
 * Logs a snapshot of the running arena match, reading the scene's teams, status bar items and
 * labels without changing them. The two teams come first, then the two bars, then the summary
 * line. The kill feed and the result follow only when there is something to show. Fighters are
 * logged from their own state and the bars from the gauges on screen, so a log can show where the
 * two differ.
 */
#include "arena_step.h"

#include <string>

#include "battle/character.h"
#include "data/characters/info_character.h"
#include "platform/core/log.h"
#include "scene/arena/arena_scene.h"
#include "scene/hud/character_status_item.h"
#include "platform/scene/label.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"

namespace {

void printSide(const char* side, bool mine, const ArenaScene::Team& team) {
    const UserInfo& user = UserInfo::getInstance();
    const int kind = user.getArenaSelectType();
    for (Character* fighter : team) {
        const InfoCharacter* record = fighter->getInfo();
        // The player's fighters carry their team slot as their equip number, while the opponent's
        // slot comes from the character record, or is 0 without one. The slot must match the side,
        // because the cell is looked up by it.
        const int slot = mine ? fighter->getEquip() : record != nullptr ? record->getSlot() : 0;
        const int cell = mine ? user.getArenaLocationInSlot(kind, slot).location
                              : user.getArenaEnemyLocationInSlot(kind, slot).location;
        // The casts make the health values match %lld whatever integer type the fighter stores.
        platform::Log::info(ZubUtils::format("arena: %s %d slot %d cell %d at (%.0f, %.0f) HP %lld/%lld", side,
                                             record != nullptr ? record->getIdx() : 0, slot, cell,
                                             fighter->getPositionX(), fighter->getPositionY(),
                                             static_cast<long long>(fighter->currentHP),
                                             static_cast<long long>(fighter->getMaxHP())));
    }
}

void printBar(const char* side, const std::vector<CharacterStatusItem*>& items) {
    std::string shown;
    for (const CharacterStatusItem* item : items) {
        const Character* fighter = item->getCharacter();
        const InfoCharacter* record = fighter != nullptr ? fighter->getInfo() : nullptr;
        // The bar's horizontal scale is the share of health shown, so a scale of 0.5 prints as
        // 50%; an item without a gauge prints 0%.
        const float gauge = item->hpGauge != nullptr ? item->hpGauge->getScaleX() : 0.0f;
        shown += ZubUtils::format("%s%d %.0f%%", shown.empty() ? "" : ", ", record != nullptr ? record->getIdx() : 0,
                                  gauge * 100.0f);
    }
    platform::Log::info(ZubUtils::format("arena: %s status bar %s", side, shown.empty() ? "empty" : shown.c_str()));
}

}  // namespace

bool ArenaStep::print() {
    ArenaScene* arena = ArenaScene::getInstance();
    if (arena == nullptr) return false;
    printSide("mine", true, arena->myTeam);
    printSide("theirs", false, arena->enemyTeam);
    printBar("my", arena->myStatusItems);
    printBar("their", arena->enemyStatusItems);
    const ArenaScene::Finish& finish = arena->finish;
    // The text made by the inner format call lives until this whole statement ends, so its c_str()
    // stays valid while the line is built.
    platform::Log::info(ZubUtils::format("arena: against %s (%d), phase %d, %.1f s left, %d up against %d up%s",
                                         arena->opponentName.c_str(), arena->opponentId, arena->phase, arena->timeLeft,
                                         arena->getMyTeamLiveCount(), arena->getEnemyTeamLiveCount(),
                                         finish.reached ? ZubUtils::format("; finished: result %d, finish type %d",
                                                                           finish.result, finish.finishType)
                                                              .c_str()
                                                        : ""));
    if (arena->killFeedLabel != nullptr && !arena->killFeedLabel->getString().empty())
        platform::Log::info("arena: kill feed " + arena->killFeedLabel->getString());
    // The result labels are read only once the finish is reached; a missing score label prints as
    // empty text.
    if (finish.reached && arena->resultTextLabel != nullptr)
        platform::Log::info(ZubUtils::format("arena: result %s, score %s %s", arena->resultTextLabel->getString().c_str(),
                                             arena->resultScoreLabel != nullptr ? arena->resultScoreLabel->getString().c_str() : "",
                                             arena->resultScoreChangeLabel != nullptr
                                                 ? arena->resultScoreChangeLabel->getString().c_str()
                                                 : ""));
    return true;
}
