#include "scene/town/town_npc.h"

#include "battle/event_layer.h"
#include "data/game_manager.h"
#include "data/skeletons/game_manager_skeletons.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "platform/core/log.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/npc_pointer.h"
#include "scene/town/talk_box.h"
#include "state/user_info.h"

namespace {

constexpr int kTownNpcQuestBoard = 1;
constexpr int kTownNpcTalkQuest = 2;
constexpr float kTownNpcAlarmHeight = 180.0f;

}  // namespace

TownNPC* TownNPC::create(InfoNpc* info) {
    if (info == nullptr) return nullptr;
    auto* npc = new TownNPC;
    if (!npc->init()) {
        delete npc;
        return nullptr;
    }
    npc->autorelease();
    npc->info = info;
    info->retain();
    npc->setPosition(info->getPosX(), info->getPosY());
    npc->talkBox = TalkBox::create(0);
    if (npc->talkBox != nullptr) {
        npc->addChild(npc->talkBox);
        npc->pointer = npc_pointer::add(npc->talkBox);
    }
    platform::SkeletonData* marks = GameManager::GetConditionSpineData();
    npc->alarm = marks != nullptr ? platform::SkeletonAnimation::createWithData(marks) : nullptr;
    if (npc->alarm != nullptr) {
        npc->alarm->setVisible(false);
        npc->addChild(npc->alarm, 1);
    } else {
        platform::Log::warning("town npc: no alarm mark skeleton");
    }
    npc->drawAlarm();
    return npc;
}

TownNPC::~TownNPC() {
    if (info != nullptr) info->release();
}

E_NPCTYPE TownNPC::getNpcType() const { return static_cast<E_NPCTYPE>(info->getNpcType()); }

int TownNPC::getNpcNum() const { return info->getNpcNum(); }

void TownNPC::showTalkBox() {
    if (talkBox == nullptr || talkBox->isVisible()) return;
    talkBox->setOwner(this);
    talkBox->drawUI();
}

int TownNPC::getNpcCode() const {
    return info->getTownIdx() * 10000 + info->getNpcType() * 100 + info->getNpcNum();
}

bool TownNPC::onClick_Click() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameScene* scene = GameScene::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr || scene == nullptr) return false;
    const int code = getNpcCode();
    constexpr int kTalkQuest = 2;
    if (quest->getQuestType() == kTalkQuest && quest->getQuestIdx() == code && !user.isMaxMainQuestCount()) {
        scene->addUserMainQuestCount(kTalkQuest, code, 1);
        drawAlarm();
        const GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud != nullptr && hud->getEventLayer() != nullptr)
            hud->getEventLayer()->showLayer(EventLayer::TYPE_TALK, nullptr);
    }
    if (quest->getCompleteIdx() == code && (user.isMaxMainQuestCount() || quest->getQuestType() == 0)) {
        scene->sendFinishUserMainQuest();
        return true;
    }
    return false;
}

void TownNPC::drawAlarm() {
    if (alarm == nullptr) return;
    if (info->getNpcType() == kTownNpcQuestBoard) {
        alarm->setPosition(0.0f, kTownNpcAlarmHeight);
        alarm->setAnimation(1, "exclamation_yellow", true);
        // A done slot counts as closed there, so a board whose five quests are done shows none.
        const bool offers = UserInfo::getInstance().getNpcQuestState(info->getTownIdx(), info->getNpcNum());
        alarm->setVisible(offers);
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr || quest->getQuestType() != kTownNpcTalkQuest || quest->getQuestIdx() != getNpcCode()) return;
    alarm->setPosition(0.0f, kTownNpcAlarmHeight);
    alarm->setVisible(quest->getQuestCount() > user.mainQuestCount);
}

void TownNPC::showPointer() { npc_pointer::show(pointer); }

void TownNPC::hidePointer() { npc_pointer::hide(pointer); }
