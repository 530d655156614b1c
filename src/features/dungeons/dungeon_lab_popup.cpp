/*
 * Runs the lab's main popup, from registering it with the HUD to the steps taken when the player
 * leaves. showPopup sends a read, and the popup appears only once onRead has the reply; onRead
 * then stores the state that decides whether entry is possible and starts the clock. A tap on a
 * boss records the choice in UserInfo and, while the lab is open, enables the entry button, which
 * leads to the deck popup. The deck popup reports back whether the team changed, and that flag
 * waits until hidePopup acts on it.
 */
#include "features/dungeons/dungeon_lab_popup.h"

#include <flatbuffers/flatbuffers.h>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "dungeon_entries_generated.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/dungeons/dungeon_lab_practice_popup.h"
#include "features/dungeons/dungeon_lab_rank_popup.h"
#include "features/dungeons/season_time_text.h"
#include "features/monsters/monster_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_monster.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace parts = dungeon_lab_parts;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kLabGuide = 7;
constexpr int kLabMonsterCellTag = 2;
constexpr float kLabMonsterScale = 0.45f;
constexpr float kLabTimeBoxPadding = 20.0f;
// In the order the lab's stages bring them.
constexpr int kLabMonsters[DungeonLabPopup::kMonsterCells] = {11479, 11475, 11476, 11477, 11478};

// The constant exists for its initialiser, which runs during static initialisation and registers
// the factory and closer under the popup's name. Closing by name passes false, so it skips the
// leaving steps of hidePopup; a popup of another type gets its ordinary close.
const bool labScreen = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonLabPopup::kName, []() -> platform::Node* { return DungeonLabPopup::create(); });
    GameSceneUI::SetNamedPopupCloser(DungeonLabPopup::kName, [](PopupBase* popup) {
        if (auto* lab = dynamic_cast<DungeonLabPopup*>(popup)) {
            lab->hidePopup(false);
        } else if (popup != nullptr) {
            popup->hidePopup();
        }
    });
    return true;
}();


}  // namespace

DungeonLabPopup* DungeonLabPopup::create() { return initSharedPopup(new DungeonLabPopup); }

void DungeonLabPopup::showPopup() {
    // Puts the scheduler back to normal speed, since the clock in update counts the seconds the
    // scheduler hands it.
    platform::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A reply for a popup the HUD no longer lists only takes the cover down (the message has
    // stored the lab's values itself); an opening that ends unshown takes the popup off the list.
    const OpeningRead<DungeonLabPopup> opening(this);
    PacketManager::Dungeons::readContaminatedLabInfo(
        [opening](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // onRead has to come before end, because an opening that ends while the popup is still
            // unshown takes it off the list.
            if (DungeonLabPopup* lab = opening.popup()) lab->onRead(reply);
            opening.end();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

void DungeonLabPopup::onRead(const char* reply) {
    // A null reply is not treated as a failure: the popup still opens, with state 0 and a play
    // count of 0.
    const auto* read = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readDungeonLabReply>(reply) : nullptr;
    const int state = read != nullptr ? read->state() : 0;
    // The count is unsigned on the wire; the message has already stored it clamped.
    const int playCount = read != nullptr ? checked_number::clampedValue<int>(read->play_count()) : 0;
    UserInfo& user = UserInfo::getInstance();
    // Forgets the boss of an earlier visit, so a choice has to be made again in this one.
    user.setContaminatedLabBoss(-1);
    user.setContaminatedLabPlayCount(playCount);
    // The qualified call shows the popup through the base; calling this class's own showPopup
    // would send the read again.
    PopupBase::showPopup();
    addMonsterCells();
    labState = state;
    if (entryButton != nullptr) entryButton->setTag(labState);
    // The closed lab returns before scheduleUpdate, so no tick replaces the fixed text with a
    // running time. The box is fitted here because drawTime, which otherwise does it, is not
    // called.
    if (labState == kClosedState) {
        entryButton->setText(Language::Lang("common_1223"), 0.0f);
        entryButton->setEnabled(false);
        noticeLabel->setVisible(false);
        timeLabel->setString(Language::Lang("common_938"));
        const platform::Size box = timeBox->getContentSize();
        timeBox->setContentSize(platform::Size(timeLabel->getContentSize().width + kLabTimeBoxPadding, box.height));
        timeLabel->setPosition(timeBox->getContentSize().width / 2.0f, box.height / 2.0f);
        return;
    }
    // A full second passes the threshold in update at once, so the time is drawn now and not a
    // second after opening.
    update(1.0f);
    scheduleUpdate();
}

// Adds one cell for each entry of kLabMonsters. Cells are named by index and looked up before they
// are made, so a repeated call adds only those still absent.
void DungeonLabPopup::addMonsterCells() {
    const CharacterTables& characters = GameManager::getInstance().characters();
    for (int i = 0; i < kMonsterCells; ++i) {
        const std::string name = ZubUtils::format("cell_%d", i);
        if (background->getChildByName(name) != nullptr) continue;
        InfoMonster* record = characters.GetMonsterInfo(kLabMonsters[i]);
        if (record == nullptr) {
            platform::Log::info(ZubUtils::format("lab popup: monster %d is not in the tables", kLabMonsters[i]));
            // The position comes from i, so a skipped monster leaves its place empty and the
            // others do not move up.
            continue;
        }
        auto* cell = new CellMonster();
        // The creating reference is handed to the autorelease pool; addChild below gives the cell
        // its lasting owner.
        cell->autorelease();
        cell->info = record;
        cell->drawInfo();
        cell->setVisibleLevel(false, false);
        cell->callback = [this](CellMonster* tapped) { onClickMonster(tapped); };
        cell->setName(name);
        cell->setScale(kLabMonsterScale);
        cell->setTag(kLabMonsterCellTag);
        cell->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        const platform::Size size = cell->getContentSize();
        // With a cell width of 100, cell 0 starts at 70 and cell 2 at 277. The top-left anchor set
        // above makes this point the cell's upper left corner.
        cell->setPosition(70.0f + static_cast<float>(i) * (size.width + 3.5f), parts::bottomOf(rewardHeader) - size.height / 2.0f - 10.0f);
        background->addChild(cell);
    }
}

// Gathers frame times and redraws at most once a second. Two frames of 0.6 give 1.2, which draws
// and starts again from 0; the dropped 0.2 does not shift the shown time, as the text takes
// nothing from tickTime.
void DungeonLabPopup::update(float dt) {
    tickTime += dt;
    if (tickTime < 1.0f) return;
    tickTime = 0.0f;
    drawTime();
}

void DungeonLabPopup::drawTime() {
    if (timeLabel == nullptr || timeBox == nullptr) return;
    noticeLabel->setVisible(season_time_text::onBreak());
    timeLabel->setString(season_time_text::text());
    const platform::Size box = timeBox->getContentSize();
    // The box follows the text's width and keeps its height, so the label has to be set first. A
    // text 180 wide gives a box of 200 with the label centred at 100.
    timeBox->setContentSize(platform::Size(timeLabel->getContentSize().width + kLabTimeBoxPadding, box.height));
    timeLabel->setPosition(timeBox->getContentSize().width / 2.0f, box.height / 2.0f);
}

void DungeonLabPopup::onClickBoss(int i) {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    parts::focusBoss(bossButtons, i);
    // Index 2 is stored as 30003. The marker and the stored choice change in every state; only the
    // entry button depends on the lab being open.
    UserInfo::getInstance().setContaminatedLabBoss(parts::kFirstBoss + i);
    if (labState != kOpenState) return;
    entryButton->setTextSize(32.0f);
    entryButton->setText(Language::Lang("common_1224"), 0.0f);
    entryButton->setEnabled(true);
}

void DungeonLabPopup::onClickEntry() {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    // Clears the practice flag before the deck popup opens, so this entry does not count as a
    // practice run.
    UserInfo::getInstance().setContaminatedLabPractice(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // One null test below covers a missing HUD, a missing manager and a deck popup of another
    // type.
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getLab()) : nullptr;
    if (deck == nullptr) {
        platform::Log::info("lab popup: no lab deck popup to open");
        return;
    }
    // The callback may come long after this popup has closed. The reference keeps the object valid
    // for the test, and the test drops the answer once the HUD no longer lists it.
    deck->showPopup([self = platform::RefPtr<DungeonLabPopup>(this)](bool changed) {
        if (hudLists(self.get())) self->onChangeDeck(changed);
    });
}

void DungeonLabPopup::onClickPractice() {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The HUD is tested before anything is created, so no popup is made without a list to join.
    // The handlers below keep the same order.
    if (hud == nullptr) return;
    if (DungeonLabPracticePopup* practice = DungeonLabPracticePopup::create()) hud->addPopup(practice, true);
}

void DungeonLabPopup::onClickRank() {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (DungeonLabRankPopup* rank = DungeonLabRankPopup::create()) hud->addPopup(rank, true);
}

void DungeonLabPopup::onClickInfo() {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (GuidePopup* guide = GuidePopup::create(kLabGuide)) hud->addPopup(guide, true);
}

void DungeonLabPopup::onClickMonster(CellMonster* cell) {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The cell's record is handed on to the monster popup, so a cell without one opens nothing.
    if (hud == nullptr || cell == nullptr || cell->info == nullptr) return;
    if (MonsterPopup* popup = MonsterPopup::create(nullptr, cell->info, true, 0)) hud->addPopup(popup, true);
}

// Nothing is applied here; the latest answer is kept until hidePopup uses it.
void DungeonLabPopup::onChangeDeck(bool changed) { teamChanged = changed; }

void DungeonLabPopup::hidePopup() { hidePopup(true); }

// With leave false, this stops the clock and closes the popup, nothing more. With leave true, it
// goes on to either leave an ended lab battle or apply a changed team, never both.
void DungeonLabPopup::hidePopup(bool leave) {
    // The base's removal may drop the list's last reference; the steps after it read members.
    const platform::RefPtr<DungeonLabPopup> keep(this);
    unscheduleUpdate();
    PopupBase::hidePopup();
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    const Battle* battle = scene->getBattle();
    // An ended lab battle is left first, and the return skips the team update below.
    if (battle != nullptr && battle->getBattleState() == Battle::kStateEnded && scene->isDungeonContaminatedLab()) {
        scene->dungeonContaminatedLabOut();
        return;
    }
    // While the scene reports a character change, the flag stays set and the team is not applied.
    // Otherwise the flag is cleared before the call, so one change is applied once.
    if (teamChanged && !scene->getChangeCharacter()) {
        teamChanged = false;
        scene->setMyTeam();
    }
}

void DungeonLabPopup::removePopup() { PopupBase::removePopup(); }
