// The ruins expedition's read, the path of plates and the chosen plate's details.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/game_manager.h"
#include "event_reward_generated.h"
#include "features/event_games/ruins_expedition_event_popup.h"
#include "features/event_games/ruins_expedition_plate_cell.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/input/event_listener_touch.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Reads the event from the server, works out which plates can be played and draws the path and the
// chosen plate. showPopup sends the read; a good reply goes through recvRuinsExpedition to
// applyReply, which writes playable, completed and boss HP marks onto the shared plate records,
// and then to showStart, which picks the plate to open on. drawPlate and drawInfo take everything
// from those marks, so the marks have to be set before either draws. drawPlate must also come
// before drawInfo, because the arrow and the opening scroll look up the cells it made. Later taps
// on a plate enter at onClick_Cell and repeat only drawInfo.
constexpr const char* kPathScreen = "RuinsExpeditionEventPopup";
constexpr int kRuinsOk = 127;
constexpr float kColumnXs[RuinsExpeditionEventPopup::kColumns] = {110.0f, 230.0f, 350.0f, 470.0f, 590.0f};
constexpr float kRowTile = 414.0f;
constexpr float kRowPlate = 250.0f;
constexpr float kPlateBase = 100.0f;
constexpr float kRowContent = 240.12f;
constexpr float kScrollLead = 330.0f;
constexpr float kIntroScroll = 1.5f;
// Slightly longer than kIntroScroll, so touches return only after the opening scroll has come to
// rest.
constexpr float kIntroTouchesBack = 1.7f;
constexpr int kPlateTopZ = 255;
constexpr int kArrowActionTag = 4301;

EventBattleTables& ruinsTables() { return GameManager::getInstance().eventBattles(); }

// An idx of 0 stands for no plate, as in an unused next or current field, and is answered without
// asking the table. Callers must expect null.
InfoRuinsExpedition* plateOf(int idx) { return idx == 0 ? nullptr : ruinsTables().GetInfoRuinsExpedition(idx); }

void setPathTouches(platform::ScrollView* view, bool on) {
    // A view without a touch listener is left as it is.
    if (platform::EventListenerTouchOneByOne* touches = view->getTouchListener()) touches->setEnabled(on);
}

}  // namespace

bool RuinsExpeditionEventPopup::columnX(int position, float& x) {
    if (position < 1 || position > kColumns) return false;
    // Columns count from 1 while the array counts from 0: position 3 gives 350. On a false return
    // x keeps its old value.
    x = kColumnXs[position - 1];
    return true;
}

bool RuinsExpeditionEventPopup::isBossPlate(const InfoRuinsExpedition& plate) {
    return plate.getFieldType() == 5 || plate.getFieldType() == 6;
}

RuinsExpeditionPlateCell* RuinsExpeditionEventPopup::cellOf(const InfoRuinsExpedition* plate) const {
    for (RuinsExpeditionPlateCell* cell : plateCells) {
        // Compares record addresses, so the plate must be the table's own record and not a copy. A
        // plate that drawPlate gave no cell ends in null.
        if (cell->getInfo() == plate) return cell;
    }
    return nullptr;
}

void RuinsExpeditionEventPopup::showPopup() {
    // A new opening starts without a deck change left over from an earlier one.
    deckChanged = false;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Shown only by a good read: any other ending takes the hidden screen off the HUD.
    const OpeningRead<RuinsExpeditionEventPopup> opening(this);
    PacketManager::EventRewards::readRuinsExpeditionEvent(
        [opening](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The popup may be gone by the time the reply arrives, in which case the reply is
            // dropped.
            if (auto* popup = opening.popup()) popup->recvRuinsExpedition(reply);
            // Must follow recvRuinsExpedition, since that call is what shows the popup and so
            // decides how the opening ends.
            opening.end();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

void RuinsExpeditionEventPopup::recvRuinsExpedition(const char* reply) {
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readEventRuinsExpeditionReply>(reply) : nullptr;
    // A missing reply counts as result 0, which is not kRuinsOk, so it takes the same way out as a
    // refusal: a toast and no drawing.
    const int result = answer != nullptr ? answer->result() : 0;
    if (result != kRuinsOk) {
        PacketManager::showCodeToast(result);
        return;
    }
    // Calls the base on purpose: this class's own showPopup would send the read again.
    PopupBase::showPopup();
    const auto* completed = answer->completed();
    const int current = applyReply(reply);
    showStart(current, completed != nullptr ? static_cast<int>(completed->size()) : 0);
}

int RuinsExpeditionEventPopup::applyReply(const char* reply) {
    const auto* answer = flatbuffers::GetRoot<proto::proto_readEventRuinsExpeditionReply>(reply);
    for (InfoRuinsExpedition* plate : ruinsTables().GetInfoRuinsExpedition().records()) {
        // The records live in the shared tables and still carry the marks of an earlier opening,
        // so all are cleared before the reply is applied.
        plate->setPlayPlate(false);
        plate->setCompletePlate(false);
    }
    // A reply without the lists reads as none completed; a boss plate it does not list keeps the
    // HP an earlier read gave it.
    const flatbuffers::Vector<std::int32_t>* completed = answer->completed();
    std::vector<int> done = completed != nullptr ? std::vector<int>(completed->begin(), completed->end()) : std::vector<int>{};
    // All completed marks are set before the next loop, which skips completed successors and would
    // otherwise open plates that are already done.
    for (int idx : done) {
        if (InfoRuinsExpedition* plate = plateOf(idx)) plate->setCompletePlate(true);
    }
    int current = 0;
    // Opens every uncompleted plate that a completed one leads to. With 1 and 2 completed, 1
    // leading to 2 and 3, and 2 leading to 4, plates 3 and 4 become playable.
    for (auto at = done.rbegin(); at != done.rend(); ++at) {
        const InfoRuinsExpedition* plate = plateOf(*at);
        if (plate == nullptr) continue;
        bool leadsOn = false;
        for (int next : {plate->getNextIdx1(), plate->getNextIdx2(), plate->getNextIdx3()}) {
            InfoRuinsExpedition* successor = plateOf(next);
            if (successor == nullptr || successor->getCompletePlate()) continue;
            successor->setPlayPlate(true);
            leadsOn = true;
        }
        // The current plate is the highest completed idx that still leads on, 2 in that example.
        // It stays 0 when nothing is completed or no completed plate has an open successor.
        if (leadsOn && plate->getIdx() > current) current = plate->getIdx();
    }
    if (const auto* hps = answer->plate_hps()) {
        for (const proto::proto_ruinsPlateHp* entry : *hps) {
            if (InfoRuinsExpedition* plate = plateOf(entry->plate()))
                plate->setRemainBossHp(static_cast<std::uint32_t>(std::max(0, entry->hp())));
        }
    }
    return current;
}

void RuinsExpeditionEventPopup::showStart(int current, int completedCount) {
    currentPlate = current;
    const std::vector<InfoRuinsExpedition*> plates = ruinsTables().GetInfoRuinsExpedition().records();
    // A given start plate wins over the path: it is made playable whatever the reply says, and the
    // plate worked out from the reply is only kept in currentPlate.
    if (startPlate != 0) {
        InfoRuinsExpedition* start = plateOf(startPlate);
        // Marked before drawPlate, which hands the record to its cell and reads the mark to place
        // the scroll.
        if (start != nullptr) start->setPlayPlate(true);
        drawPlate();
        if (start != nullptr) drawInfo(start, true);
        return;
    }
    if (InfoRuinsExpedition* plate = plateOf(current)) {
        drawPlate();
        // In the last row the current plate itself is shown; in any other row it is the first
        // successor that can be played, in the order next 1, 2, 3.
        if (plate->getGroup() == plates.back()->getGroup()) {
            drawInfo(plate, true);
            return;
        }
        for (int next : {plate->getNextIdx1(), plate->getNextIdx2(), plate->getNextIdx3()}) {
            InfoRuinsExpedition* successor = plateOf(next);
            if (successor != nullptr && successor->getPlayPlate()) {
                drawInfo(successor, true);
                return;
            }
        }
        return;
    }
    // Reached without a current plate, so the count tells a finished path from one not yet begun.
    if (completedCount == static_cast<int>(plates.size())) {
        drawPlate();
        drawAllClerar();
        return;
    }
    if (plates.empty()) {
        platform::Log::info("ruins expedition: no plates in the table; nothing to draw");
        return;
    }
    // Nothing on the path leads on and it is not finished, as on a first visit, so the first
    // record is opened as the way in.
    plates.front()->setPlayPlate(true);
    drawPlate();
    drawInfo(plates.front(), true);
}

void RuinsExpeditionEventPopup::drawPlate() {
    plateCells.clear();
    const std::vector<InfoRuinsExpedition*> plates = ruinsTables().GetInfoRuinsExpedition().records();
    if (plates.empty()) return;
    // The last record's group serves as the number of rows, so the table must end with its highest
    // group; a plate in a higher group would get no cell.
    const int groups = plates.back()->getGroup();
    const float width = path->getViewSize().width;
    float lead = 0.0f;
    for (int row = 0; row < groups; ++row) {
        platform::Sprite* tile = ui_nodes::sprite(row % 2 == 0 ? "res/ui/event/ruins_tile_A.png" : "res/ui/event/ruins_tile_B.png",
                                                  kPathScreen);
        tile->setScale(2.0f);
        tile->setPosition(width * 0.5f, kRowTile * static_cast<float>(row) + kRowTile * 0.5f);
        path->addChild(tile);
        for (InfoRuinsExpedition* plate : plates) {
            // Groups count from 1 and rows from 0, so group 1 is the bottom row.
            if (plate->getGroup() != row + 1) continue;
            float x = 0.0f;
            if (!columnX(plate->getPlatePosition(), x)) {
                platform::Log::info(ZubUtils::format("ruins expedition: plate %d stands in column %d; it gets no cell",
                                                     plate->getIdx(), plate->getPlatePosition()));
                continue;
            }
            const InfoRuinsExpedition* first = plateOf(plate->getNextIdx1());
            // Only the first successor decides: from column 2 to column 4 the distance is 2 and
            // the bridge is long, from 2 to 3 it is not. Without a first successor it is false.
            const bool longBridge = first != nullptr && std::abs(plate->getPlatePosition() - first->getPlatePosition()) > 1;
            RuinsExpeditionPlateCell* cell = RuinsExpeditionPlateCell::create();
            if (cell == nullptr) continue;
            cell->setName("PLATE_" + std::to_string(plate->getIdx()));
            cell->setScale(2.0f);
            const float y = kRowPlate * static_cast<float>(row) + kPlateBase;
            cell->setPosition(x, y);
            cell->setData(plate, longBridge);
            CellItem* reward = cell->getPlateCellItem();
            // The plate, not its cell: the cell holds the reward cell, which would hold it back.
            reward->setUserObject(plate);
            reward->setClickCallback([this](CellItem* tapped) { onClick_Cell(tapped); });
            // Lower rows lie over higher ones: row 0 gets z 255, row 1 gets 254. The tiles keep
            // the default z below them.
            path->addChild(cell, kPlateTopZ - row);
            plateCells.push_back(cell);
            // Several playable plates may match, and the last one met, in the highest row, sets
            // the scroll. A start plate narrows this to itself.
            if (plate->getPlayPlate() && plate != plates.front() && (startPlate == 0 || startPlate == plate->getIdx()))
                lead = y - kScrollLead;
        }
    }
    path->setContainerSize(platform::Size(width, static_cast<float>(groups + 1) * kRowContent));
    // Scrolling up the path moves the container down, hence the minus sign.
    path->setContentOffset(lead > 0.0f ? platform::Vec2(0.0f, -lead) : platform::Vec2::ZERO);
}

void RuinsExpeditionEventPopup::onClick_Cell(CellItem* cell) {
    // Once all plates are cleared the level label serves as the closing message, and a tap must
    // not let drawInfo write over it.
    if (allCleared || cell == nullptr) return;
    // Tapped plates are shown without the opening scroll, even the first one.
    if (auto* plate = dynamic_cast<InfoRuinsExpedition*>(cell->getUserObject())) drawInfo(plate, false);
}

void RuinsExpeditionEventPopup::drawEnemies(const InfoRuinsExpedition& plate) {
    CharacterTables& characters = GameManager::getInstance().characters();
    const bool boss = isBossPlate(plate);
    // Three entries, one for each of the enemyCells; the loop below indexes both with the same i.
    const int columns[] = {plate.getMIdx1(), plate.getMIdx2(), plate.getMIdx3()};
    int highest = 0;
    for (std::size_t i = 0; i < enemyCells.size(); ++i) {
        CellMonster* cell = enemyCells[i];
        // Boss plates look their enemies up among the bosses and the others among the monsters, so
        // the same idx can mean different records.
        InfoMonster* record =
            columns[i] == 0 ? nullptr : (boss ? characters.GetBossInfo(columns[i]) : characters.GetMonsterInfo(columns[i]));
        if (record == nullptr) {
            cell->info = nullptr;
            // The cells are reused from plate to plate, so an empty column has to hide what the
            // last plate left there.
            cell->setVisible(false);
            continue;
        }
        // The shared record carries the plate's levels, as every screen that shows it sets its own.
        record->setLevel(plate.getLv());
        record->setEvolution(plate.getELv());
        record->setReinforce(plate.getRLv());
        cell->info = record;
        cell->setVisible(true);
        cell->drawInfo();
        highest = std::max(highest, record->getLevel());
    }
    levelLabel->setString(ZubUtils::format(Language::Lang("common_2306").c_str(), highest));
}

void RuinsExpeditionEventPopup::drawBossHp(const InfoRuinsExpedition& plate, InfoMonster* boss) {
    double fullHp = 0.0;
    // A probe only: it reads the boss's maximum HP, joins no scene and is released at once.
    Character* probe = boss != nullptr ? Character::create(boss, false, CharacterNode::PLACE_RUINS, false) : nullptr;
    if (probe != nullptr) {
        probe->resetCharacter();
        // The plate's hp is a multiplier on the boss's own maximum: 2 with a maximum of 1000 gives
        // a full HP of 2000. The maximum reflects the levels drawEnemies put on the record, so
        // that call has to come first.
        fullHp = static_cast<double>(plate.getHp()) * static_cast<double>(probe->getMaxHP());
        probe->cleanup();
    }
    // A completed plate shows an empty bar. Otherwise 500 left of 2000 gives 0.25, while a
    // remaining HP of 0 or an unknown full HP leaves the bar full.
    float share = 1.0f;
    if (plate.getCompletePlate())
        share = 0.0f;
    else if (plate.getRemainBossHp() != 0 && fullHp > 0.0)
        share = static_cast<float>(static_cast<double>(plate.getRemainBossHp()) / fullHp);
    hpFill->setScaleX(share);
}

void RuinsExpeditionEventPopup::drawInfo(InfoRuinsExpedition* plate, bool scroll) {
    if (plate == nullptr) return;
    const bool boss = isBossPlate(*plate);
    if (boss) {
        plateIcon->setTexture("res/ui/infinity/infinity_mode_icon1.png");
        plateIcon->setScale(1.0f);
        kindLabel->setString(Language::Lang("common_2157"));
        hpFill->setScaleX(1.0f);
        hpFrame->setVisible(true);
    } else {
        plateIcon->setTexture("res/ui/common/common_icon_fightpower_1.png");
        plateIcon->setScale(2.0f);
        kindLabel->setString(Language::Lang("common_2156"));
        hpFrame->setVisible(false);
    }
    drawEnemies(*plate);
    // Without a boss record in the first column the bar still tells a completed plate from an open one.
    if (boss) {
        const int first = plate->getMIdx1();
        drawBossHp(*plate, first != 0 ? GameManager::getInstance().characters().GetBossInfo(first) : nullptr);
    }
    // Stored on every choice, playable or not; the enter button below is what holds back a plate
    // that cannot be entered.
    UserInfo::getInstance().setSelectRuinsExpeditionIdx(plate->getIdx());
    placeArrow(*plate);
    enterButton->setEnabled(plate->getPlayPlate() && !plate->getCompletePlate());
    const std::vector<InfoRuinsExpedition*> plates = ruinsTables().GetInfoRuinsExpedition().records();
    // Runs last because it overrides the offset drawPlate set, and only when the popup opens on
    // the first plate.
    if (scroll && !plates.empty() && plate == plates.front()) introScroll();
}

void RuinsExpeditionEventPopup::placeArrow(const InfoRuinsExpedition& plate) {
    // The previous bobbing repeats forever and would add to the new one, so it is stopped before
    // the arrow moves.
    arrow->stopAllActions();
    RuinsExpeditionPlateCell* cell = cellOf(&plate);
    if (cell == nullptr) {
        arrow->setVisible(false);
        return;
    }
    arrow->setVisible(true);
    arrow->setPosition(cell->getPositionX() - 35.0f, cell->getPositionY() + cell->getContentSize().height);
    // The two moves cancel out, 15 up and 15 down, so the arrow does not drift; with the pause one
    // round takes 1.1 seconds.
    platform::Action* bob = platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveBy::create(0.7f, platform::Vec2(0.0f, 15.0f)), platform::MoveBy::create(0.2f, platform::Vec2(0.0f, -15.0f)),
        platform::DelayTime::create(0.2f)));
    bob->setTag(kArrowActionTag);
    arrow->runAction(bob);
}

void RuinsExpeditionEventPopup::introScroll() {
    if (plateCells.empty()) return;
    // Starts at the last cell made, in the top row that has one, and glides down to the start. In
    // a path of nine full rows that cell has y 2100, so the offset begins at -1770.
    path->setContentOffset(platform::Vec2(0.0f, -(plateCells.back()->getPositionY() - kScrollLead)));
    path->setContentOffsetInDuration(platform::Vec2::ZERO, kIntroScroll);
    // A drag during the glide would work against it, so touches stay off until the delayed call
    // below.
    setPathTouches(path, false);
    platform::ScrollView* view = path;
    // The path runs the action itself, so the plain pointer in the callback stays valid for as
    // long as the action can fire.
    path->runAction(platform::Sequence::create(platform::DelayTime::create(kIntroTouchesBack),
                                               platform::CallFunc::create([view] { setPathTouches(view, true); })));
}

void RuinsExpeditionEventPopup::drawAllClerar() {
    allCleared = true;
    arrow->stopAllActions();
    arrow->setVisible(false);
    plateIcon->setVisible(false);
    // The level label is reused for the message, doubled in size and moved to the middle of the
    // panel. drawInfo does not undo this, which is why allCleared blocks taps.
    levelLabel->setString(Language::Lang("common_2768"));
    levelLabel->setScale(2.0f);
    levelLabel->setPosition(infoPanel->getContentSize().width * 0.5f, infoPanel->getContentSize().height * 0.5f);
    hpFrame->setVisible(false);
    for (CellMonster* cell : enemyCells) cell->setVisible(false);
    enterButton->setEnabled(false);
}
