/*
 * Builds and runs the rows of three quest lists, each row showing one quest record and letting the
 * player collect its reward. A row is made by create, filled by setData, and on a tap sends its
 * request through sendTake, whose reply ends in recvTake. The legend row reuses the newcomer row's
 * layout and buttons but decides for itself what to show and how to react. A reply can arrive
 * after the list has closed, so recvTake first asks whether the row still lies in its popup. The
 * hero growth and newcomer rows mark the shared record themselves, while the legend row relies on
 * the quests being read again.
 */
#include "features/event/quest_list_cells.h"

#include <new>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "event_dungeons_generated.h"
#include "event_reward_generated.h"
#include "features/event/hero_growth_diary_popup.h"
#include "features/event/legend_quest_popup.h"
#include "features/event/newbee_quest_popup.h"
#include "features/event/quest_list_results.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace results = quest_list_results;
namespace rowparts = quest_row_parts;

constexpr const char* kQuestCellScreen = "quest list row";
constexpr const char* kQuestCellSound = "sound/ui/ui_button.mp3";
// Quest type whose unreached goal shows a disabled take button in place of the quick-move button.
constexpr int kLegendNoQuickMove = 14;

// Takes the result of a non-throwing new, so null is expected and passed through. A cell whose
// init fails is deleted here. A good one is autoreleased, so the caller must add it to a parent or
// a RefVector to keep it.
template <class Cell>
Cell* madeQuestCell(Cell* cell) {
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// The translated description is itself the format string, so it has to suit exactly one integer.
// Legend rows need other arguments and do their own formatting.
std::string questCellText(const InfoEventQuest& quest, int number) {
    return ZubUtils::format(Language::Lang(quest.getDesc().c_str()).c_str(), number);
}

void questCellLoaded() { PopupManager::getInstance()->hideLoadingPopup(false); }

// A take under the loading cover with the cell held until its reply; `send` posts the quest's
// take with the reply handler it is given.
template <class Cell, class Send>
void sendTake(Cell* cell, int questIdx, const Send& send) {
    // The cover goes up before the request is sent, so whatever takes it down on the reply finds
    // it already shown.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Redrawing a list drops its rows, so without this reference the reply could call recvTake on
    // a destroyed cell.
    const platform::RefPtr<Cell> self(cell);
    send(questIdx, [self](const char* reply) { self->recvTake(reply); });
}

}  // namespace

HeroGrowthQuestCell* HeroGrowthQuestCell::create() { return madeQuestCell(new (std::nothrow) HeroGrowthQuestCell); }

bool HeroGrowthQuestCell::init() {
    if (!platform::Node::init()) return false;
    // The last argument, the quick-move handler, is left empty: this row only has a take action.
    rowparts::build(*this, row, {platform::Size(kWidth, kHeight), 0.68f, 0.4f, kQuestCellScreen},
                 [this](ZubNode::ZubButtonItem* sender) { onClick_Take(sender); }, {});
    if (row.rewardCell != nullptr) {
        highlightFrame = ui_nodes::sprite("res/ui/mainquest/icon_frame.png", kQuestCellScreen);
        highlightFrame->setName("highlight");
        highlightFrame->setScale(2.0f);
        const platform::Size cell = row.rewardCell->getContentSize();
        highlightFrame->setPosition(cell.width / 2.0f, cell.height / 2.0f);
        // As a child of the reward cell the frame is placed in that cell's coordinates and moves
        // with it.
        row.rewardCell->addChild(highlightFrame, 5);
    }
    rewardEffect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas");
    // The effect may be missing when its files cannot be loaded; the row works without it, and
    // setData checks again before using it.
    if (rewardEffect != nullptr) {
        rewardEffect->setVisible(false);
        rewardEffect->setScale(3.0f);
        rewardEffect->setPosition(kWidth * 0.64f, kHeight / 2.0f);
        addChild(rewardEffect, 3);
    }
    return true;
}

// Sets each visible state both on and off, so a row can be filled again with another record. A
// null record only changes the text and leaves the rest as it was.
void HeroGrowthQuestCell::setData(InfoEventQuest* record, bool highlight) {
    quest = record;
    if (quest == nullptr) {
        row.descLabel->setString("data is null");
        return;
    }
    rowparts::describe(row.descLabel, questCellText(*quest.get(), quest->getQuestIdx1()), std::to_string(quest->getQuestIdx1()));
    const bool reached = rowparts::showProgress(row, *quest.get());
    if (highlightFrame != nullptr) highlightFrame->setVisible(highlight);
    if (rewardEffect != nullptr) {
        if (highlight) {
            rewardEffect->setAnimation(1, "quest_reward_fx", true);
        } else {
            // The animation loops, so its track is cleared rather than left running behind a
            // hidden node.
            rewardEffect->clearTrack(1);
        }
        rewardEffect->setVisible(highlight);
    }
    if (row.takeButton != nullptr) {
        // The button stays visible until the reward is taken. Before the goal is reached it is
        // shown disabled with the other title; once taken it gives way to the done flag.
        row.takeButton->setVisible(!quest->getIsReward());
        row.takeButton->setEnabled(reached);
        rowparts::setTakeTitle(row, Language::Lang(reached ? "common_1065" : "common_1428"));
    }
    row.doneFlag->setVisible(quest->getIsReward());
}

void HeroGrowthQuestCell::onClick_Take(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kQuestCellSound);
    if (quest == nullptr) return;
    // A collection the transport gives up is its to report; only the cover goes.
    sendTake(this, quest->getIdx(), [](int idx, const auto& taken) {
        PacketManager::EventRewards::rewardEventUserHeroEvolution(idx, taken, questCellLoaded);
    });
}

void HeroGrowthQuestCell::recvTake(const char* reply) {
    const int result = results::resultOf<proto::proto_eventQuestRewardReply>(reply);
    // A diary closed before the answer keeps the record; nothing is shown over the screen beneath.
    const bool shown = results::listedOwner<HeroGrowthDiaryPopup>(this) != nullptr;
    if (!results::collectResult(result, shown)) return;
    // The record is marked before the check on the screen, so a reward collected while the diary
    // was closing is not offered again when the list is next drawn from the same records.
    if (quest != nullptr) quest->setIsReward(true);
    if (!shown) return;
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_755"));
    rowparts::showTaken(row);
}

NewbeeQuestCell* NewbeeQuestCell::create() { return madeQuestCell(new (std::nothrow) NewbeeQuestCell); }

bool NewbeeQuestCell::init() {
    if (!platform::Node::init()) return false;
    return initRow({platform::Size(kWidth, kHeight), 0.68f, 0.4f, kQuestCellScreen});
}

// Kept apart from init so that LegendQuestCell can build the same row with its own size and
// proportions, without passing through NewbeeQuestCell::init. The node must already be
// initialised.
bool NewbeeQuestCell::initRow(const quest_row_parts::Look& look) {
    // Virtual calls: a legend row answers with its own.
    rowparts::build(*this, row, look, [this](ZubNode::ZubButtonItem* sender) { onClick_Take(sender); },
                 [this](ZubNode::ZubButtonItem* sender) { onClick_Quick(sender); });
    return true;
}

// Shows one of three states: quick move while the goal is unreached, the take button once it is
// reached, and the done flag once it is also taken. The quick button is greyed only in the first
// state, the only one where it is visible.
void NewbeeQuestCell::setData(InfoEventQuest* record) {
    quest = record;
    if (quest == nullptr) {
        row.descLabel->setString("data is null");
        return;
    }
    rowparts::describe(row.descLabel, questCellText(*quest.get(), quest->getQuestIdx1()), std::to_string(quest->getQuestIdx1()));
    const bool reached = rowparts::showProgress(row, *quest.get());
    if (row.takeButton != nullptr) row.takeButton->setVisible(reached && !quest->getIsReward());
    if (row.quickButton != nullptr) row.quickButton->setVisible(!reached);
    row.doneFlag->setVisible(reached && quest->getIsReward());
    if (!reached) rowparts::greyLockedQuick(row, *quest.get(), false);
}

void NewbeeQuestCell::onClick_Quick(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kQuestCellSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || quest == nullptr) return;
    // The list is hidden only when the move succeeded; otherwise the player stays on it.
    if (hud->goToEventQuest(quest.get(), true)) hud->hidePopup(NewbeeQuestPopup::kName);
}

void NewbeeQuestCell::onClick_Take(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kQuestCellSound);
    if (quest == nullptr) return;
    sendTake(this, quest->getIdx(), [](int idx, const auto& taken) {
        PacketManager::EventRewards::rewardEventInternEquipQuest(idx, taken, questCellLoaded);
    });
}

void NewbeeQuestCell::recvTake(const char* reply) {
    const int result = results::resultOf<proto::proto_eventQuestRewardReply>(reply);
    // The list this row lies in, held: the toast may outlive it.
    const platform::RefPtr<NewbeeQuestPopup> held(results::listedOwner<NewbeeQuestPopup>(this));
    if (!results::collectResult(result, held != nullptr) || quest == nullptr) return;
    // Has to come before checkTabReward runs, which stops at the first unmarked row of the tab. It
    // also happens when the list is already closed.
    quest->setIsReward(true);
    if (!held) return;
    rowparts::showTaken(row);
    // The tab is copied out so that the toast's handler needs only the list and a number, not this
    // row, which a redraw may have removed by then.
    const int tab = quest->getCategory();
    PopupManager::getInstance()->showTouchToastRewardPopup(
        Language::Lang("common_755"), {quest->getRewardType()}, {quest->getRewardIdx()}, {quest->getRewardCount()}, false,
        true, true, [held, tab] {
            if (!hudLists(held.get())) return;
            NewbeeQuestPopup* list = held.get();
            // The tabs are redrawn with the new mark first; checkTabReward may then open a second
            // toast for the whole tab.
            list->drawTabs();
            list->checkTabReward(tab);
        });
}

LegendQuestCell* LegendQuestCell::create() { return madeQuestCell(new (std::nothrow) LegendQuestCell); }

bool LegendQuestCell::init() {
    if (!platform::Node::init()) return false;
    if (!initRow({platform::Size(kWidth, kHeight), 0.64f, 0.32f, kQuestCellScreen})) return false;
    if (row.takeButton != nullptr) {
        takeAlarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kQuestCellScreen);
        takeAlarm->setName("alarm");
        const platform::Size button = row.takeButton->getContentSize();
        takeAlarm->setPosition(button.width * 0.98f, button.height * 0.98f);
        takeAlarm->setVisible(false);
        // Being a child of the take button, the alarm disappears with it. It sits near the upper
        // right corner: on a button of 200 by 100 it is at (196, 98).
        row.takeButton->addChild(takeAlarm, 3);
    }
    return true;
}

void LegendQuestCell::setData(InfoEventQuest* record) {
    quest = record;
    if (quest == nullptr) {
        row.descLabel->setString("data is null");
        return;
    }
    const std::string desc = Language::Lang(quest->getDesc().c_str());
    const std::string count = std::to_string(quest->getQuestCount());
    // The quest type decides what the first target means: a main quest for 16, a character for 22.
    // In the other cases only the count goes into the text.
    switch (quest->getQuestType()) {
        case 16: {
            const InfoMainQuest* main = GameManager::getInstance().story().GetMainQuest(quest->getQuestIdx1());
            const int chapter = main != nullptr ? main->getChapterIdx() : 0;
            const int number = main != nullptr ? main->getChapterNum() : 0;
            // A main quest in chapter 3 with number 7 gives the short form "3-7". If the record is
            // not found both numbers are 0 and the text still forms, with "0-0".
            rowparts::describe(row.descLabel, ZubUtils::format(desc.c_str(), chapter, number),
                            ZubUtils::format("%d-%d", chapter, number));
            break;
        }
        case 22: {
            const InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(quest->getQuestIdx1());
            rowparts::describe(row.descLabel,
                            ZubUtils::format(desc.c_str(), hero != nullptr ? hero->getName() : std::string(),
                                             quest->getQuestCount()),
                            count);
            break;
        }
        default: rowparts::describe(row.descLabel, ZubUtils::format(desc.c_str(), quest->getQuestCount()), count); break;
    }
    const bool reached = rowparts::showProgress(row, *quest.get());
    // Everything is switched off and the take button enabled again before one state is chosen, so
    // nothing remains from an earlier record, such as a button disabled by a goal that was only
    // waited for.
    if (row.takeButton != nullptr) {
        row.takeButton->setVisible(false);
        row.takeButton->setEnabled(true);
    }
    if (row.quickButton != nullptr) row.quickButton->setVisible(false);
    row.doneFlag->setVisible(false);
    if (takeAlarm != nullptr) takeAlarm->setVisible(false);
    if (reached && quest->getIsReward()) {
        row.doneFlag->setVisible(true);
    } else if (reached) {
        if (row.takeButton != nullptr) row.takeButton->setVisible(true);
        if (takeAlarm != nullptr) takeAlarm->setVisible(true);
    } else if (quest->getQuestType() == kLegendNoQuickMove) {
        // Nothing to go to: the goal is only waited for.
        if (row.takeButton != nullptr) {
            row.takeButton->setVisible(true);
            row.takeButton->setEnabled(false);
        }
    } else {
        if (row.quickButton != nullptr) row.quickButton->setVisible(true);
        rowparts::greyLockedQuick(row, *quest.get(), true);
    }
    // Runs after the state is chosen because it reads the button back. A reached, untaken quest
    // leaves it enabled and gets common_1065; an unreached one of type 14 leaves it disabled and
    // gets common_699.
    if (row.takeButton != nullptr && row.takeButton->isVisible())
        rowparts::setTakeTitle(row, Language::Lang(row.takeButton->isEnabled() ? "common_1065" : "common_699"));
}

void LegendQuestCell::onClick_Quick(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kQuestCellSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || quest == nullptr) return;
    if (!hud->goToEventQuest(quest.get(), true)) return;
    // Unlike the newcomer row, this one also hides the event list, and again only after a
    // successful move.
    hud->hidePopup("EventPopup");
    hud->hidePopup(LegendQuestPopup::kName);
}

void LegendQuestCell::onClick_Take(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kQuestCellSound);
    if (quest == nullptr) return;
    sendTake(this, quest->getIdx(), [](int idx, const auto& taken) {
        PacketManager::EventDungeons::rewardLegendHeroEvent(idx, taken);
    });
}

void LegendQuestCell::recvTake(const char* reply) {
    // Done before any check, so that each return below leaves the loading cover down.
    questCellLoaded();
    // Other results were reported by the message itself.
    if (results::resultOf<proto::proto_rewardLegendHeroEventReply>(reply) != results::kSuccess) return;
    if (results::listedOwner<LegendQuestPopup>(this) != nullptr) {
        // The record is not marked here, so the row keeps its look until the list is read and
        // drawn again. The callback is optional; without one nothing more happens.
        if (takeCallback) takeCallback();
        return;
    }
    // The list closed before the answer: the quests are still read again for the player's records.
    PacketManager::EventDungeons::readLegendHeroEvent({});
}
