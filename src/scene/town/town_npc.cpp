#include "scene/town/town_npc.h"

#include <string>

#include "battle/event_layer.h"
#include "data/game_manager.h"
#include "data/skeletons/game_manager_skeletons.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "platform/core/log.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/npc_pointer.h"
#include "scene/town/talk_box.h"
#include "scene/town/town_facility_routing.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

constexpr const char* kTownNpcFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kTownNpcBubbleZ = 2;
constexpr int kTownNpcTalkBoxZ = 3;
constexpr float kTownNpcTalkSeconds = 4.0f;
// The boat of this town sails only from this main quest on.
constexpr int kTownNpcBoatType = 5;
constexpr int kTownNpcBoatLimitTown = 704;
constexpr int kTownNpcBoatFirstQuest = 157;

}  // namespace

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
        // Named after the NPC's code, so that a scenario can tap the box of one NPC.
        npc->talkBox->setName("npcTalkBox_" + std::to_string(npc->getNpcCode()));
        npc->addChild(npc->talkBox, kTownNpcTalkBoxZ);
        npc->pointer = npc_pointer::add(npc->talkBox);
    }
    auto* bubble = platform::Scale9Sprite::create("res/ui/common/common_id_talkbg_1.png");
    if (bubble == nullptr) bubble = platform::Scale9Sprite::create();
    bubble->setCapInsets(platform::Rect(69, 42, 10, 10));
    bubble->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    bubble->setPosition(-30.0f, 160.0f);
    bubble->setVisible(false);
    npc->addChild(bubble, kTownNpcBubbleZ);
    npc->bubble = bubble;
    ZubNode::ZubLabel* text = ZubNode::ZubLabel::createWithTTF("Text", kTownNpcFont, 24);
    if (text != nullptr) {
        text->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        text->setColor(platform::Color3B(94, 72, 50));
        bubble->addChild(text);
        npc->bubbleText = text;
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
    if (quest == nullptr || scene == nullptr) {
        openFacility();
        return false;
    }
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
    openFacility();
    return false;
}

void TownNPC::openFacility() {
    if (info->getNpcType() == kTownNpcBoatType && info->getTownIdx() == kTownNpcBoatLimitTown &&
        UserInfo::getInstance().mainQuestIdx < kTownNpcBoatFirstQuest) {
        showTalk();
        return;
    }
    town_facility::route(*info);
}

void TownNPC::showTalk() {
    auto* text = dynamic_cast<ZubNode::ZubLabel*>(bubbleText);
    if (bubble == nullptr) return;
    if (text != nullptr) {
        if (info->getNpcType() == kTownNpcBoatType) text->setString(Language::Lang("str_town_airshiplimit"));
        const platform::Size size = text->getContentSize();
        bubble->setContentSize(platform::Size(size.width + 40.0f, size.height + 60.0f));
        text->setPosition(20.0f, 0.55f * bubble->getContentSize().height);
    }
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->runAction(platform::Sequence::create(platform::DelayTime::create(kTownNpcTalkSeconds),
                                                 platform::CallFunc::create([this] { hideTalk(); })));
}

void TownNPC::hideTalk() {
    if (bubble == nullptr) return;
    bubble->setVisible(false);
    bubble->stopAllActions();
}

platform::Node* TownNPC::getSpeechBubble() const { return bubble; }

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
