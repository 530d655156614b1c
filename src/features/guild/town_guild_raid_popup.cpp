/*
 * Drives the guild raid board from server read to drawing and player input. An opening chains two
 * reads, guild then raid, and only a board still registered on the HUD is drawn from the replies.
 * The choice lives in selectIndex for the level and selectTile for the tile, with 0 for none,
 * while the node's tag names the tile the detail panel describes. Taps change that choice and
 * redraw tiles before details, because the details are read back from the tiles. A tick about once
 * a second redraws the timers and starts a new read when a time has run below zero.
 */
#include "features/guild/town_guild_raid_popup.h"

#include <new>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/world/info_world_map.h"
#include "features/arena/rank_popup.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_raid_cell.h"
#include "features/guild/town_guild_raid_look.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/monsters/monster_popup.h"
#include "features/town/nearest_town_offer.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_raid.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/rank/cell_rank_list.h"
#include "ui/text_button.h"

namespace {

// The start button goes on only if the current field map has this type; otherwise it shows the
// nearest town offer.
constexpr int kRaidTownFieldType = 2;
// Raid state on which recvGuildRaid returns before it touches the selection or draws.
constexpr int kRaidReadRefused = 2;
// Lower limit of the remaining raid time for starting a fight: 300 passes, 299 is refused.
// drawTimer turns the timer red at the same border.
constexpr int kRaidStartMinimum = 300;
// Gap between the boss records of neighbouring tiles: boss index 5 on tile 3 reads record 5 + (3 -
// 1) * 10 = 25.
constexpr int kRaidBossRecordStep = 10;

// Null without a game scene; callers then fall back to their own defaults.
Battle* raidBoardBattle() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getBattle() : nullptr;
}

// The true asks for the table's fallback, yet callers still have to handle a null level.
InfoGuildRaidLevel* raidLevel(int index) { return GameManager::getInstance().guild().GetGuildRaidLevelInfo(index, true); }

bool raidOpen() { return UserInfo::getInstance().getGuildInfo()->isRaidPhase(); }

// Lets update hold back a new read while a request is still under its loading cover.
bool raidLoadingShown() { return PopupManager::getInstance()->isLoadingPopup(); }

// Takes no arguments so that it can be passed directly as a request's failure callback.
void raidLowerLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

void raidToast(const char* key) { PopupManager::getInstance()->showToastPopup(Language::Lang(key)); }

// The reply's board: one closed meanwhile, or no longer the HUD's raid board, takes nothing.
TownGuildRaidPopup* raidStillShown(TownGuildRaidPopup* board) {
    return hudLists(board) && GameSceneUI::getInstance()->getGuildRaidPopup() == board ? board : nullptr;
}

// A new raid board opens on the HUD after each raid battle.
const bool townGuildRaidPopupFactory = [] {
    // Runs during static initialisation, so the board is registered under its name without an
    // explicit call.
    GameSceneUI::SetPrebuiltFactory(TownGuildRaidPopup::kName,
                                    []() -> platform::Node* { return TownGuildRaidPopup::create(); });
    // The value only gives the initialiser a result to store.
    return true;
}();

}  // namespace

TownGuildRaidPopup* TownGuildRaidPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildRaidPopup); }

// Clears the HUD's entry only if it names this board, so destroying an old board does not
// unregister a newer one.
TownGuildRaidPopup::~TownGuildRaidPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->getGuildRaidPopup() == this) hud->setGuildRaidPopup(nullptr);
}

InfoGuild& TownGuildRaidPopup::guild() { return *UserInfo::getInstance().getGuildInfo(); }

// With no tile chosen this asks for tile 0, so callers check the result for null.
InfoGuildRaidBoss* TownGuildRaidPopup::selectedBoss() const {
    return GameManager::getInstance().guild().GetGuildRaidBossInfo(selectIndex, selectTile, true);
}

// Starts a read and shows nothing yet; recvGuildRaid makes the board visible once both replies are
// in. The refresh button, the tick and readAgain use the same path.
void TownGuildRaidPopup::showPopup() {
    deckChanged = false;
    // Index 0 is treated as having no guild: there is nothing to read, so the board closes
    // instead.
    if (guild().getIdx() == 0) {
        hidePopup(true);
        return;
    }
    // drawTileInfo takes its tile from the tag, so each read starts from tile 1 until a tile click
    // sets another.
    setTag(1);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Must happen before the replies arrive, because raidStillShown accepts only the board the HUD
    // names.
    if (hud != nullptr) hud->setGuildRaidPopup(this);
    // Cleared before the read, so that only a timer drawn from now on can ask for the next one.
    staleTimes = false;
    // A first opening that ends without the board shown leaves no board behind, listed or
    // registered; a refresh of a shown board keeps it as it was.
    readRaidState(OpeningRead<TownGuildRaidPopup>(this));
}

// The cover goes up once here and comes down on every end of the chain: a failed guild read, a
// failed raid read or the raid reply.
void TownGuildRaidPopup::readRaidState(const OpeningRead<TownGuildRaidPopup>& opening) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Captures the opening by value, since the callbacks can run after this function has returned.
    auto failed = [opening] {
        raidLowerLoading();
        opening.end();
    };
    // Both reads fill the player's guild record even once the board is gone; only a board still
    // shown is drawn.
    PacketManager::Guild::readGuildInfo(
        static_cast<unsigned int>(guild().getIdx()), &guild(),
        [opening, failed](const char*) {
            // Sent only from the guild reply, so by the time the board is drawn both parts of the
            // record have been read.
            PacketManager::GuildRaid::readGuildRaid(
                [opening](const char*) {
                    raidLowerLoading();
                    if (TownGuildRaidPopup* board = raidStillShown(opening.popup())) board->recvGuildRaid();
                    // Comes after the draw, because an opening that ends before its board is shown
                    // takes that board away.
                    opening.end();
                },
                failed);
        },
        failed);
}

// A shown board goes through showPopup, so its tag, registration and stale flag are reset as on
// any refresh. Without a guild nothing is read.
void TownGuildRaidPopup::readAgain(TownGuildRaidPopup* asker) {
    if (TownGuildRaidPopup* board = raidStillShown(asker)) {
        board->showPopup();
    } else if (guild().getIdx() != 0) {
        // What the answered request changed still reaches the guild record.
        readRaidState(OpeningRead<TownGuildRaidPopup>(nullptr));
    }
}

void TownGuildRaidPopup::recvGuildRaid() {
    // Refused: the board stays as it was; one never shown goes with its opening.
    if (guild().getRaidState() == kRaidReadRefused) return;
    Battle* battle = raidBoardBattle();
    // Level and tile come from the battle layer on every read, so a refresh drops what the player
    // had picked. A level of 0 becomes 1. While a raid runs a tile of 0 also becomes 1; before a
    // summon the tile is forced to 0, so browsing starts with none selected.
    selectTile = battle != nullptr ? battle->getGuildRaidTile() : 0;
    selectIndex = battle != nullptr ? battle->getGuildRaidIndex() : 0;
    if (selectIndex == 0) selectIndex = 1;
    if (!raidOpen()) {
        selectTile = 0;
    } else if (selectTile == 0) {
        selectTile = 1;
    }
    // A refresh finds the board visible already and must not run the base opening again.
    if (!isVisible()) PopupBase::showPopup();
    drawPopup();
    // Schedules once per showing; both ways of closing reset the flag, so a reopened board ticks
    // again.
    if (!updating) {
        updating = true;
        scheduleUpdate();
    }
}

void TownGuildRaidPopup::hidePopup() { hidePopup(true); }

void TownGuildRaidPopup::hidePopup(bool afterBattle) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->getGuildRaidPopup() == this) hud->setGuildRaidPopup(nullptr);
    updating = false;
    unscheduleUpdate();
    // Holds a reference across the base hide, which may drop the board's last one; deckChanged is
    // still read below.
    const platform::RefPtr<TownGuildRaidPopup> keep(this);
    PopupBase::hidePopup();
    if (!afterBattle) return;
    GameScene* scene = GameScene::getInstance();
    Battle* battle = raidBoardBattle();
    // The close button and the argument-free hidePopup pass true as well, so the ended battle
    // state is what actually separates a close after a battle from an ordinary one.
    if (scene != nullptr && battle != nullptr && battle->getBattleState() == Battle::kStateEnded) {
        if (scene->isDungeonGuildRaid()) scene->dungeonGuildRaidOut();
        if (hud != nullptr) {
            if (TownGuildSelectPopup* entry = TownGuildSelectPopup::create()) hud->addPopup(entry, true);
        }
    }
    // A deck change is applied on closing, not when it is reported. While getChangeCharacter() is
    // true the flag stays set and the team is left as it is.
    if (deckChanged && scene != nullptr && !scene->getChangeCharacter()) {
        deckChanged = false;
        scene->setMyTeam();
    }
}

// Unregisters and stops the tick like hidePopup, but skips the after-battle steps and does not
// apply a deck change.
void TownGuildRaidPopup::removePopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->getGuildRaidPopup() == this) hud->setGuildRaidPopup(nullptr);
    updating = false;
    unscheduleUpdate();
    PopupBase::removePopup();
}

void TownGuildRaidPopup::update(float dt) {
    elapsed += dt;
    if (elapsed <= 1.0f) return;
    // Drops the remainder: with frames of 0.4 s the sums 0.4 and 0.8 return early, 1.2 runs the
    // tick, and the extra 0.2 is lost. Ticks are therefore slightly more than a second apart.
    elapsed = 0.0f;
    // Has to run before the test below, since drawing the timer is what sets staleTimes.
    drawTimer();
    // Only the second's tick reads again, so a reply that still holds a past time waits a second.
    if (staleTimes && !raidLoadingShown()) showPopup();
}

// Null while no tile is selected, which is the normal state when browsing levels.
TownGuildRaidCell* TownGuildRaidPopup::getSelectTileCell() const {
    for (TownGuildRaidCell* cell : tiles)
        if (cell->isSelected()) return cell;
    return nullptr;
}

TownGuildRaidCell* TownGuildRaidPopup::getTileCell(int tile) const {
    for (TownGuildRaidCell* cell : tiles)
        if (cell->getTag() == tile) return cell;
    return nullptr;
}

// Refreshes the health and condition values held by the tiles, so it has to run before
// drawTileInfo copies them.
void TownGuildRaidPopup::redrawTiles() {
    for (TownGuildRaidCell* cell : tiles) cell->drawCell(selectIndex);
}

// Draws from the records as they stand, then replays the level and tile clicks, so that a server
// reply and a tap set up the panels and the selection through the same code.
void TownGuildRaidPopup::drawPopup() {
    pointLabel->setString(std::to_string(guild().getPoint()));
    const int status = guild().getRaidState();
    statusLabel->setVisible(true);
    // Any state not listed, such as 0, hides the label.
    switch (status) {
        case 1:
            statusLabel->setString(Language::Lang("common_601"));
            statusLabel->setColor(raid_look::kGreen);
            break;
        case 12:
            statusLabel->setString(Language::Lang("common_1166"));
            statusLabel->setColor(raid_look::kRed);
            break;
        case 4:
            statusLabel->setString(Language::Lang("common_238"));
            statusLabel->setColor(raid_look::kYellow);
            break;
        case 8:
            statusLabel->setString(Language::Lang("common_1167"));
            statusLabel->setColor(raid_look::kRed);
            break;
        default:
            statusLabel->setVisible(false);
    }
    // Guild points pay for a summon, so the gauge is shown only while no raid runs.
    pointGauge->setVisible(!raidOpen());
    drawButton();
    drawLevelInfo();
    redrawTiles();
    drawTileInfo();
    drawTimer();
    if (selectIndex > 0) {
        // Levels count from 1 and the vector from 0: level 3 is looked up at position 2, and that
        // button must also carry tag 3.
        const auto at = static_cast<std::size_t>(selectIndex - 1);
        // A level table whose indexes do not run 1, 2, 3... in order: no level is marked.
        if (at < levelButtons.size() && levelButtons.at(at)->getTag() == selectIndex) {
            onClick_Level(levelButtons.at(at));
        } else {
            platform::Log::info(ZubUtils::format("guild raid board: no level button for level %d", selectIndex));
        }
    }
    // After a read, selectTile is above 0 only while a raid runs, so this replayed click selects
    // the tile and cannot toggle it off.
    if (selectTile >= 1) {
        if (TownGuildRaidCell* cell = getTileCell(selectTile)) onClick_Tile(cell);
    }
}

void TownGuildRaidPopup::drawButton() {
    const InfoGuildRaidLevel* level = raidLevel(selectIndex);
    const InfoGuildRaidBoss* boss = selectedBoss();
    // Hidden first and shown again only for a boss being fought. drawTileInfo hides the box too,
    // so the click handlers call drawButton after it; the other order would lose the box.
    fightBox->setVisible(false);
    if (!raidOpen()) {
        refreshButton->setEnabled(false);
        startButton->setVisible(false);
        summonButton->setVisible(true);
        summonButton->setPriceData(guild_look::kGuildGoodsKind, guild_look::kGuildPointsIndex, level != nullptr ? level->getPrice() : 0);
        const int status = guild().getRaidState();
        const bool statusAllows = status == 0 || status == 1 || status == 4 || status == 8 || status == 12;
        // Besides an allowed state and a grade of 1 or lower, the tile panel must be closed.
        // Callers therefore switch the panels before they call drawButton.
        summonButton->setEnabled(statusAllows && guild().getGuildMyGrade() <= 1 && !tilePanel->isVisible());
        return;
    }
    refreshButton->setEnabled(true);
    summonButton->setVisible(false);
    startButton->setVisible(true);
    // Tested before the cleared case, so a boss that reports both is shown as being fought.
    if (boss != nullptr && boss->isPlaying()) {
        startButton->setEnabled(false);
        startButton->setText(Language::Lang("common_1429"), 28.0f);
        fightBox->setVisible(true);
        // drawTimer writes the fight line only while the box is visible, so it runs again here;
        // otherwise the box would show old text until the next tick.
        drawTimer();
    } else if (boss != nullptr && boss->isClear()) {
        startButton->setEnabled(false);
        startButton->setText(Language::Lang("common_1574"), 28.0f);
    } else {
        startButton->setEnabled(true);
        startButton->setText(Language::Lang("common_1224"), 28.0f);
    }
}

void TownGuildRaidPopup::drawLevelInfo() {
    const InfoGuildRaidLevel* level = raidLevel(selectIndex);
    if (level == nullptr) return;
    // Packs the colour as nine digits, three per channel: (187, 114, 61) becomes 187114061. The
    // zero padding keeps each channel at a fixed place.
    const std::string brown = ZubUtils::format("%03d%03d%03d", raid_look::kBrown.r, raid_look::kBrown.g, raid_look::kBrown.b);
    levelLabel->setString(ZubUtils::format(Language::Lang("common_868").c_str(), level->getIdx(), brown, level->getLevel()));
}

void TownGuildRaidPopup::drawTileList() { redrawTiles(); }

void TownGuildRaidPopup::drawTileInfo() {
    // Everything optional is hidden up front, so the early return below leaves no rows from the
    // previous tile.
    bestMemberRow->setVisible(false);
    noRecordLabel->setVisible(false);
    fightBox->setVisible(false);
    tileCloseButton->setVisible(false);
    const InfoGuildRaidLevel* level = raidLevel(selectIndex);
    // The tag is preferred over selectTile because it still names a tile when selectTile is 0: the
    // last one clicked, or 1 after a read.
    TownGuildRaidCell* shownTile = getTileCell(getTag());
    const InfoGuildRaidBoss* boss =
        GameManager::getInstance().guild().GetGuildRaidBossInfo(selectIndex, shownTile != nullptr ? getTag() : selectTile, true);
    if (boss == nullptr || level == nullptr) {
        platform::Log::info(ZubUtils::format("guild raid board: no boss or level %d to show", selectIndex));
        return;
    }
    // The portrait shows a copy: the table's record keeps its own levels.
    const InfoMonster* record =
        GameManager::getInstance().characters().GetBossInfo(boss->getBossIndex() + (getTag() - 1) * kRaidBossRecordStep);
    if (record != nullptr && bossCell != nullptr) {
        auto* copy = new InfoMonster(*record);
        copy->setLevel(level->getLevel());
        copy->setEvolution(level->getEvolutionLevel());
        copy->setReinforce(level->getReinforceLevel());
        // The cell keeps the copy.
        bossCell->setInfo(copy);
        // Drops the reference that came with new, leaving the cell's hold on the copy. Without
        // this, each redraw would leak one record.
        static_cast<platform::Ref*>(copy)->release();
        bossCell->redraw(false);
    } else {
        platform::Log::info(ZubUtils::format("guild raid board: no boss record for tile %d", getTag()));
    }
    bossNameLabel->setString(boss->getName());
    // Health and condition come from the selected tile, not from the table. With none selected,
    // these widgets keep their earlier content.
    if (TownGuildRaidCell* cell = getSelectTileCell()) {
        if (cell->getConditionVisible()) {
            conditionIcon->setVisible(true);
            conditionIcon->setTexture(cell->getConditionPath());
            banMark->setVisible(cell->getConditionBan());
            // Puts the text 4 units right of the icon's scaled width: an icon at x 100, 40 wide at
            // scale 0.5, gives 100 + 20 + 4 = 124. The texture is set first because the width
            // depends on it.
            conditionLabel->setPositionX(conditionIcon->getPositionX() +
                                         conditionIcon->getContentSize().width * conditionIcon->getScaleX() + 4.0f);
        } else {
            conditionIcon->setVisible(false);
            conditionLabel->setPositionX(174.0f);
        }
        conditionLabel->setString(cell->getConditionText());
        bossBar->setPercentage(cell->getPerHP());
        bossHpLabel->setColor(raid_look::kNearWhite);
        // The casts make the 64-bit values match %lld on platforms where std::int64_t is not long
        // long.
        bossHpLabel->setString(ZubUtils::format("%lld/%lld", static_cast<long long>(cell->getCurHP()),
                                                static_cast<long long>(cell->getMaxHP())));
    }
    const InfoGuildRaidBoss* selected = selectedBoss();
    if (raidOpen()) {
        // Replaces the numbers written above. The colour is put back to near white the next time a
        // selected tile is drawn.
        if (selected != nullptr && selected->isClear()) {
            bossHpLabel->setString("CLEAR");
            bossHpLabel->setColor(raid_look::kGreen);
        }
        // A best value of 0 counts as no record, and the text takes the row's place.
        if (selected != nullptr && selected->getHighUserValue() != 0) {
            bestMemberRow->setVisible(true);
            bestMemberRow->setData(1, RANKLIST_GUILD_RAID, 0, selected->getHighUserName(),
                                   static_cast<int>(selected->getHighUserEmblem()), 1, selected->getHighUserValue(),
                                   guild().getName(), guild().getLogo(0), guild().getLogo(1), guild().getLogo(2), 0, 0, 0,
                                   static_cast<int>(selected->getHighUserGrade()));
        } else {
            noRecordLabel->setVisible(true);
            noRecordLabel->setString(Language::Lang("common_993"));
        }
    } else {
        tileCloseButton->setVisible(true);
        noRecordLabel->setVisible(true);
        noRecordLabel->setString(Language::Lang("common_990"));
        // Before a summon there is no fight health to show, so the tile's values are overridden
        // with a full bar and the level's maximum on both sides.
        bossBar->setPercentage(100.0f);
        const auto most = static_cast<long long>(level->getMaxHp());
        bossHpLabel->setString(ZubUtils::format("%lld/%lld", most, most));
    }
}

void TownGuildRaidPopup::drawTimer() {
    const int left = guild().getRaidCoolTime();
    timerLabel->setString(ZubUtils::format("%s", ZubUtils::convertNumberToTime(left, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES)));
    timerLabel->setColor(raid_look::kNearWhite);
    if (raidOpen()) {
        if (left <= kRaidStartMinimum - 1) timerLabel->setColor(raid_look::kRed);
        // Only a running raid asks for a new read here. A time of exactly 0 is still drawn as
        // normal; -1 marks the times stale and skips the fight line.
        if (left < 0) {
            staleTimes = true;
            return;
        }
    }
    if (getSelectTileCell() != nullptr && fightBox->isVisible()) {
        const InfoGuildRaidBoss* boss = selectedBoss();
        if (boss == nullptr) return;
        fightLabel->setString(ZubUtils::format(Language::Lang("common_202").c_str(), boss->getPlayUser(),
                                               ZubUtils::convertNumberToTime(boss->getPlayTime(), ZubUtils::FORM_MM_SS)));
        // A fight time below 0 hides the box at once instead of leaving a negative time on show,
        // and the next tick reads the raid again.
        if (boss->getPlayTime() < 0) {
            fightBox->setVisible(false);
            staleTimes = true;
        }
    }
}

void TownGuildRaidPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    hidePopup(true);
}

void TownGuildRaidPopup::onClick_Level(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    // Disables the button of the chosen level, which marks it and stops a second tap, and enables
    // the others.
    for (TextButton* button : levelButtons) button->setEnabled(button != sender);
    selectIndex = sender->getTag();
    drawLevelInfo();
    redrawTiles();
    drawTileInfo();
    drawButton();
}

void TownGuildRaidPopup::onClick_Tile(TownGuildRaidCell* cell) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    // Set before anything is drawn, because drawTileInfo picks its boss by the tag.
    setTag(cell->getTag());
    // Worked out before the loops below change the selection. A second tap closes the details only
    // before a summon; during a raid it keeps the tile selected.
    const bool closing = !raidOpen() && cell->isSelected();
    if (closing) {
        for (TownGuildRaidCell* one : tiles) one->setSelected(false);
        levelPanel->setVisible(true);
        tilePanel->setVisible(false);
        selectTile = 0;
        selectMarker->setVisible(false);
    } else {
        for (TownGuildRaidCell* one : tiles) one->setSelected(one == cell);
        levelPanel->setVisible(false);
        tilePanel->setVisible(true);
        selectTile = cell->getTag();
        // Reuses the tile's own position, so marker and tiles need a common coordinate space.
        selectMarker->setPosition(cell->getPosition());
        selectMarker->setVisible(true);
    }
    redrawTiles();
    drawTileInfo();
    drawButton();
}

void TownGuildRaidPopup::onClick_TileClose(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    levelPanel->setVisible(true);
    tilePanel->setVisible(false);
    if (TownGuildRaidCell* cell = getSelectTileCell()) cell->setSelected(false);
    selectTile = 0;
    selectMarker->setVisible(false);
    redrawTiles();
    // Follows the panel switch, since the summon button is enabled only with the tile panel
    // hidden.
    drawButton();
}

void TownGuildRaidPopup::onClick_TileBoss(CellUnit* cell) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The cell has no info until drawTileInfo has found a boss record, so a tap before that does
    // nothing.
    if (hud == nullptr || cell == nullptr || cell->getInfo() == nullptr) return;
    if (MonsterPopup* monster = MonsterPopup::create(nullptr, cell->getInfo(), true, 0)) hud->addPopup(monster, true);
}

void TownGuildRaidPopup::onClick_RaidRank(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (RankPopup* ranks = RankPopup::create(RANKPOPUP_GUILD_RAID)) hud->addPopup(ranks, false);
}

void TownGuildRaidPopup::onClick_RaidReward(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (RankPopup* rewards = RankPopup::create(RANKPOPUP_GUILD_RAID_REWARD)) hud->addPopup(rewards, false);
}

void TownGuildRaidPopup::onClick_RaidRefresh(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    showPopup();
}

void TownGuildRaidPopup::onClick_RaidStart(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* field = scene != nullptr ? scene->getCurrentFieldMap() : nullptr;
    // The conditions run in a fixed order and the first that fails gives its own message: field,
    // chosen tile, remaining time, then a fight already under the player's name.
    if (field == nullptr || field->getFieldType() != kRaidTownFieldType) {
        nearest_town_offer::show("common_629");
        return;
    }
    if (selectTile == 0) {
        raidToast("common_1583");
        return;
    }
    if (guild().getRaidCoolTime() < kRaidStartMinimum) {
        raidToast("common_597");
        return;
    }
    Battle* battle = raidBoardBattle();
    // Takes the battle layer's level, as selectIndex may have moved to another level by browsing;
    // selectIndex serves only when there is no battle.
    const int level = battle != nullptr ? battle->getGuildRaidIndex() : selectIndex;
    const std::string& nickname = UserInfo::getInstance().getNickname();
    // Read with the table's fallback, as every other lookup of the board.
    for (int tile = 1; tile <= kTiles; ++tile) {
        const InfoGuildRaidBoss* boss = GameManager::getInstance().guild().GetGuildRaidBossInfo(level, tile, true);
        // One match on any tile stops the start, so a player listed as fighting one boss cannot
        // begin a second fight. The match is by nickname.
        if (boss != nullptr && boss->isPlaying() && boss->getPlayUser() == nickname) {
            raidToast("common_783");
            return;
        }
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // Gives null both for a missing deck and for one of another type, so a single check covers
    // both.
    auto* entry = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getCompanyRaid()) : nullptr;
    if (entry == nullptr) {
        platform::Log::info("guild raid board: no raid entry deck");
        return;
    }
    // The entry deck outlives the board: its kept callback finds the board by address.
    TownGuildRaidPopup* asker = this;
    // Captures a plain pointer, as a counted one would keep a closed board alive for as long as
    // the deck keeps the callback.
    entry->showPopup([asker](bool changed) {
        if (TownGuildRaidPopup* board = listedAsker(asker)) board->onChangeDeck(changed);
    });
}

void TownGuildRaidPopup::onClick_RaidSummon(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    const InfoGuildRaidLevel* level = raidLevel(selectIndex);
    if (level == nullptr) return;
    // Checked before the alert, so a guild short of points gets a toast and no request is sent.
    if (guild().getPoint() < level->getPrice()) {
        raidToast("common_1804");
        return;
    }
    const double raidTime = GameManager::GetSettingValue(E_SETTING::GUILD_RAID_TIME);
    // Keeps the board's memory valid while the alert and the request hold their callbacks. It does
    // not keep the board shown, so readAgain still tests that.
    const platform::RefPtr<TownGuildRaidPopup> self(this);
    // Fixes the level at the moment of the tap, so a later change of selectIndex cannot alter what
    // the player confirms.
    const int summoned = selectIndex;
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
        ZubUtils::format(Language::Lang("common_1683").c_str(), raidTime),
        [self, summoned] {
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            PacketManager::GuildRaid::openGuildRaid(
                summoned,
                [self](const char*) {
                    // Lowered first, because the read that follows raises a cover of its own.
                    raidLowerLoading();
                    readAgain(self.get());
                },
                raidLowerLoading);
        },
        {});
}

// Only records the report, and the latest one wins; hidePopup acts on it.
void TownGuildRaidPopup::onChangeDeck(bool changed) { deckChanged = changed; }

void TownGuildRaidPopup::sendDeveloperRead(bool clearAll) {
    SoundManager::SoundEffectStart(raid_look::kButtonSound);
    // Captured by value in the reply callback, so the pointer given to readAgain stays valid even
    // if the board closes meanwhile.
    const platform::RefPtr<TownGuildRaidPopup> self(this);
    // The reply carries nothing to show: the board reads the raid again.
    auto again = [self](const char*) { readAgain(self.get()); };
    if (clearAll) {
        PacketManager::GuildRaid::allClearGuildRaid(again);
    } else {
        PacketManager::GuildRaid::resetGuildRaid(again);
    }
}
