/*
 * Builds the figure of one town NPC, keeps its marks up to date and answers taps on it. create
 * makes the parts once in buildParts, and setNpc then fits them to a record: plate, animation,
 * place, facing and alarm. The record in info drives nearly everything after that, so setNpc has
 * to come before the getters and the tap. A tap serves the main quest first and then goes to
 * openFacility, which ends in a refusal bubble, the pub's own loading or the town's routing.
 * Skeletons, labels and the talk box may stay null when they cannot be made, and the methods test
 * for that.
 */
#include "scene/town/town_npc.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/event_layer.h"
#include "data/characters/e_character.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_tables.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "data/world/world_tables.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/npc_pointer.h"
#include "scene/town/talk_box.h"
#include "scene/town/town_facility_routing.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

constexpr const char* kTownNpcFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kTownNpcPlateZ = 1;
constexpr int kTownNpcBubbleZ = 2;
constexpr int kTownNpcTalkBoxZ = 3;
constexpr float kTownNpcTalkSeconds = 4.0f;
constexpr float kTownNpcFigureScale = 2.25f;
constexpr float kTownNpcPubFigureScale = 2.6f;
constexpr float kTownNpcPlateY = 140.0f;
constexpr float kTownNpcGuildPlateY = 180.0f;
constexpr float kTownNpcSpeechX = 50.0f;
constexpr float kTownNpcSpeechY = 80.0f;
constexpr float kTownNpcZTop = 2000.0f;
const platform::Size kTownNpcSize(80.0f, 100.0f);

constexpr int kTownNpcQuestBoard = 1;
constexpr int kTownNpcBoatType = 5;
constexpr int kTownNpcPortalType = 6;
constexpr int kTownNpcGuildType = 9;
constexpr int kTownNpcWarehouseType = 11;
constexpr int kTownNpcPubType = 13;
constexpr int kTownNpcTalkQuest = 2;
constexpr float kTownNpcAlarmHeight = 180.0f;
// The boat of this town sails only from this main quest on.
constexpr int kTownNpcBoatLimitTown = 704;
constexpr int kTownNpcBoatFirstQuest = 157;

// The plate's title by NPC type, shown as written; types without one hide the plate.
struct TownNpcTitle {
    int npcType;
    const char* title;
};
constexpr std::array<TownNpcTitle, 11> kTownNpcTitles = {{{1, "任务"},
                                                          {2, "综合商店"},
                                                          {3, "秘密商店"},
                                                          {4, "竞技场"},
                                                          {5, "汽艇"},
                                                          {7, "炼金兑换铺"},
                                                          {8, "商街"},
                                                          {9, "公司"},
                                                          {10, "职业研究所"},
                                                          {11, "仓库"},
                                                          {13, "酒馆"}}};

const char* townNpcTitle(int npcType) {
    for (const TownNpcTitle& row : kTownNpcTitles)
        if (row.npcType == npcType) return row.title;
    return nullptr;
}

bool townNpcLockOpen(int lock) { return ContentLocks::CheckContentLockIdx(lock); }

ZubNode::ZubLabel* townNpcLabel(const std::string& text, float size, const platform::Color3B& colour) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF(text, kTownNpcFont, size);
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    label->enableOutline(platform::Color4B::BLACK, 1);
    return label;
}

// Null data gives a null skeleton, so a caller has to test the result before using it.
platform::SkeletonAnimation* townNpcSkeleton(platform::SkeletonData* data) {
    platform::SkeletonAnimation* made = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (made != nullptr) made->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    return made;
}

}  // namespace

// A node whose init fails is deleted by hand, as it is not in the autorelease pool yet. The one
// returned is, so the caller must add it to a parent or hold it before the pool drains.
TownNPC* TownNPC::create() {
    auto* npc = new TownNPC;
    if (!npc->init()) {
        delete npc;
        return nullptr;
    }
    npc->autorelease();
    npc->buildParts();
    return npc;
}

TownNPC* TownNPC::create(InfoNpc* record) {
    if (record == nullptr) return nullptr;
    TownNPC* npc = create();
    if (npc != nullptr) npc->setNpc(record, platform::Vec2(record->getPosX(), record->getPosY()));
    return npc;
}

// Runs once per NPC. Shadow, figure, alarm and speech mark go into the container, which passes its
// opacity on to them; plate, bubble and talk box hang on the NPC itself, stacked in that order by
// z 1, 2 and 3.
void TownNPC::buildParts() {
    setContentSize(kTownNpcSize);
    container = platform::Node::create();
    container->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    container->setCascadeOpacityEnabled(true);
    addChild(container);
    platform::Sprite* shadow = platform::Sprite::createWithSpriteFrameName("battle_shadow.png");
    // An empty sprite replaces a missing frame, so the lines below can use the shadow without a
    // test. The plate and the bubble are handled the same way.
    if (shadow == nullptr) shadow = platform::Sprite::create();
    shadow->setPosition(0.0f, 0.0f);
    shadow->setScale(GameManager::GetShadowScale(2));
    container->addChild(shadow);
    skeleton = townNpcSkeleton(GameManager::GetNpcSpineData());
    if (skeleton != nullptr) {
        skeleton->setPosition(0.0f, 0.0f);
        // Hidden until drawFigure has given it the animation of its type.
        skeleton->setVisible(false);
        skeleton->setScale(kTownNpcFigureScale);
        container->addChild(skeleton);
    }

    titlePlate = platform::Scale9Sprite::create("res/ui/common/common_id_bg_1.png");
    if (titlePlate == nullptr) titlePlate = platform::Scale9Sprite::create();
    titlePlate->setPosition(0.0f, kTownNpcPlateY);
    addChild(titlePlate, kTownNpcPlateZ);
    titleLabel = townNpcLabel("TYPE", 20, platform::Color3B(246, 206, 44));
    if (titleLabel != nullptr) titlePlate->addChild(titleLabel);
    nameLabel = townNpcLabel("name", 20, platform::Color3B(247, 245, 235));
    if (nameLabel != nullptr) titlePlate->addChild(nameLabel);

    alarm = townNpcSkeleton(GameManager::GetConditionSpineData());
    if (alarm != nullptr) {
        alarm->setName("npcAlarm");
        alarm->setVisible(false);
        container->addChild(alarm);
    } else {
        platform::Log::warning("town npc: no alarm mark skeleton");
    }
    // Built from the same data as the alarm but as a skeleton of its own, so both marks can play
    // and show independently.
    speechMark = townNpcSkeleton(GameManager::GetConditionSpineData());
    if (speechMark != nullptr) {
        speechMark->setPosition(kTownNpcSpeechX, kTownNpcSpeechY);
        speechMark->setVisible(false);
        speechMark->setAnimation(1, "speech", true);
        container->addChild(speechMark);
    }

    auto* speech = platform::Scale9Sprite::create("res/ui/common/common_id_talkbg_1.png");
    if (speech == nullptr) speech = platform::Scale9Sprite::create();
    speech->setCapInsets(platform::Rect(69, 42, 10, 10));
    // Anchored at its left edge, so a longer text makes the bubble grow to the right from x -30.
    speech->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    speech->setPosition(-30.0f, 160.0f);
    speech->setVisible(false);
    addChild(speech, kTownNpcBubbleZ);
    bubble = speech;
    ZubNode::ZubLabel* text = ZubNode::ZubLabel::createWithTTF("Text", kTownNpcFont, 24);
    if (text != nullptr) {
        text->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        text->setColor(platform::Color3B(94, 72, 50));
        bubble->addChild(text);
        bubbleText = text;
    }

    talkBox = TalkBox::create(TalkBox::kTownNpcKind);
    if (talkBox != nullptr) {
        addChild(talkBox, kTownNpcTalkBoxZ);
        pointer = npc_pointer::add(talkBox);
    }
}

// Pairs with the retain in setNpc; an NPC that was never given a record has nothing to release.
TownNPC::~TownNPC() {
    if (info != nullptr) info->release();
}

// A null record changes nothing. Calling it again with another record refits the same parts and
// swaps the held reference.
void TownNPC::setNpc(InfoNpc* record, const platform::Vec2& pos) {
    if (record == nullptr) return;
    // The holder's own reference, taken before the old one goes; not a request hold.
    record->retain();
    // If the same record is set again, this only undoes the retain above; releasing first could
    // free the record while it is still needed.
    if (info != nullptr) info->release();
    info = record;
    // Named after the NPC's code, so that a scenario can tap the box of one NPC and see its alarm.
    setName("townNpc_" + std::to_string(getNpcCode()));
    if (talkBox != nullptr) talkBox->setName("npcTalkBox_" + std::to_string(getNpcCode()));
    drawPlate();
    // Has to run before the turn below: its setScale writes both axes and would undo a mirrored
    // width.
    drawFigure();

    // Record positions are relative to the origin point, so the side test below comes down to the
    // sign of pos.x; a record at x 0 counts as standing on the right.
    const platform::Vec2 placed(pos.x + kOriginX, pos.y + kOriginY);
    // The figure faces the middle of the street; its speech mark goes to the side it faces.
    const bool leftSide = placed.x < kOriginX;
    const float facing = leftSide ? 1.0f : -1.0f;
    // Turned, every figure takes the plain width, the pub's taller one too.
    if (skeleton != nullptr && !leftSide) skeleton->setScaleX(-kTownNpcFigureScale);
    if (speechMark != nullptr) {
        // On the left, where facing is 1, the mark lands at x -50 with its width mirrored; on the
        // right it lands at x 50 unmirrored.
        speechMark->setPosition(-facing * kTownNpcSpeechX, kTownNpcSpeechY);
        speechMark->setScaleX(-facing);
    }
    setPosition(placed);
    // The lower an NPC stands, the further in front it is drawn: y 500 gives order 1500.
    // Town::createTownNpc reads this order when it adds the NPC to the field.
    setLocalZOrder(static_cast<int>(kTownNpcZTop - placed.y));
    setVisible(true);
    drawAlarm();
}

void TownNPC::drawPlate() {
    const int type = info->getNpcType();
    titlePlate->setVisible(true);
    titlePlate->setPositionY(type == kTownNpcGuildType ? kTownNpcGuildPlateY : kTownNpcPlateY);
    const char* title = townNpcTitle(type);
    // The name label is a child of the plate, so a type without a title, such as the portal, shows
    // no name either.
    if (title == nullptr) titlePlate->setVisible(false);
    if (titleLabel != nullptr && title != nullptr) titleLabel->setString(title);
    if (nameLabel != nullptr) nameLabel->setString(info->getNpcName());
    // Measured only after both strings are set, because the plate fits the wider one plus 28
    // points: a title of 60 and a name of 92 give a plate 120 wide.
    const float titleWidth = titleLabel != nullptr ? titleLabel->getContentSize().width : 0.0f;
    const float nameWidth = nameLabel != nullptr ? nameLabel->getContentSize().width : 0.0f;
    // Taken from the picture's original height, not the current one, so that another setNpc does
    // not stretch the plate by 1.45 once more.
    const float plateHeight = titlePlate->getOriginalSize().height;
    titlePlate->setContentSize(platform::Size(std::max(titleWidth, nameWidth) + 28.0f, plateHeight * 1.45f));
    const platform::Size plate = titlePlate->getContentSize();
    if (titleLabel != nullptr) titleLabel->setPosition(plate.width * 0.5f, plate.height * 0.7f);
    if (nameLabel != nullptr) nameLabel->setPosition(plate.width * 0.5f, plate.height * 0.3f);
    if (talkBox != nullptr) {
        // Follows the plate, so a guild's box sits 40 points higher as well. A plate at y 140 that
        // is 60 high and a box 80 high give 140 + 31.2 + 40 = 211.2.
        talkBox->setPosition(0.0f, titlePlate->getPositionY() + plate.height * 0.52f +
                                       talkBox->getContentSize().height * 0.5f);
    }
}

void TownNPC::drawFigure() {
    const int type = info->getNpcType();
    if (skeleton != nullptr) {
        skeleton->setScale(type == kTownNpcPubType ? kTownNpcPubFigureScale : kTownNpcFigureScale);
        std::string animation = GameManager::GetSpineNpcAniName(type, info->getSpineId());
        // Portal and warehouse play the name as it comes; the other types play it with the suffix
        // added.
        if (type != kTownNpcPortalType && type != kTownNpcWarehouseType) animation += "_idle";
        skeleton->setAnimation(1, animation, true);
        skeleton->setVisible(true);
    }
    // The portal gets a second skeleton, made once and kept hidden until showSpeech turns it on.
    // Order 1 puts it in front of the figure inside the container.
    if (type == kTownNpcPortalType && portal == nullptr) {
        portal = townNpcSkeleton(GameManager::GetNpcSpineData());
        if (portal != nullptr) {
            portal->setPosition(0.0f, 0.0f);
            portal->setVisible(false);
            portal->setAnimation(1, "portal1_1", true);
            portal->setScale(kTownNpcFigureScale);
            container->addChild(portal, 1);
        }
    }
}

// Call it only after setNpc has given a record; the same holds for getNpcNum, getTownIdx and
// getNpcCode.
E_NPCTYPE TownNPC::getNpcType() const { return static_cast<E_NPCTYPE>(info->getNpcType()); }

int TownNPC::getNpcNum() const { return info->getNpcNum(); }

int TownNPC::getTownIdx() const { return info->getTownIdx(); }

// A portal answers with its second skeleton, and its speech mark is kept off even when visible is
// true.
void TownNPC::showSpeech(bool visible) {
    const bool portalType = info != nullptr && info->getNpcType() == kTownNpcPortalType;
    if (speechMark != nullptr) speechMark->setVisible(portalType ? false : visible);
    if (portalType && portal != nullptr) portal->setVisible(visible);
}

// May be called again while the box is open: a visible box is not redrawn. The pub's dot is tested
// on each call until it is lit, since a timer can run out while the box stands open.
void TownNPC::showTalkBox() {
    if (info == nullptr) return;
    showSpeech(true);
    if (talkBox == nullptr) return;
    if (!talkBox->isVisible()) {
        talkBox->setOwner(this);
        talkBox->drawUI();
    }
    if (info->getNpcType() == kTownNpcPubType && !talkBox->isVisibleAlarm()) showPubAlarm();
}

void TownNPC::hideTalkBox() {
    if (talkBox != nullptr) talkBox->hide();
    showSpeech(false);
}

// The first rule that holds lights the dot: a free advert contribution, a sale due, a hero
// exchange left today, an item exchange to pick or collect, a guest quest ready to hand in.
void TownNPC::showPubAlarm() {
    const UserInfo& user = UserInfo::getInstance();
    const std::vector<InfoPubObject*> objects = GameManager::getInstance().pub().GetInfoPubObject(user.getPubLV());
    // Whether the pub at the user's present level has an object of that type.
    const auto holds = [&objects](int type) {
        return std::any_of(objects.begin(), objects.end(),
                           [type](const InfoPubObject* object) { return object->getNpcType() == type; });
    };
    // Pairs of content lock and hero class: lock 77 belongs to class 5. Lock 75 serves twice, as
    // the gate to the whole exchange and as the lock of class 2.
    constexpr std::array<std::pair<int, int>, 5> kExchangeLocks = {{{75, 2}, {76, 1}, {77, 5}, {78, 3}, {79, 4}}};
    bool ready = (townNpcLockOpen(72) && user.getPubAdsContributeSeconds() == 0) ||
                 (townNpcLockOpen(73) && user.getPubSalesSeconds() == 0);
    if (!ready && holds(InfoPubObject::HERO_CARD_EXCHANGE) && townNpcLockOpen(75)) {
        for (const auto& [lock, heroClass] : kExchangeLocks) {
            // One unlocked class with no exchange counted is enough, so the search stops there.
            if (townNpcLockOpen(lock) && user.getPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(heroClass)) == 0) {
                ready = true;
                break;
            }
        }
    }
    // Index 0 means that nothing is picked yet; with something picked, 0 seconds left means it can
    // be collected.
    if (!ready && holds(InfoPubObject::EQUIPMENT_EXCHANGE) && townNpcLockOpen(82))
        ready = user.getPubItemExchangeIdx() == 0 || user.getPubItemExchangeSeconds() == 0;
    // Guest 1 needs only lock 87 and the guest book; guests 2 and 3 also need locks 88 and 89.
    if (!ready && townNpcLockOpen(87) && holds(InfoPubObject::GUEST_BOOK))
        ready = checkGuestAlarm(1) || (townNpcLockOpen(88) && checkGuestAlarm(2)) ||
                (townNpcLockOpen(89) && checkGuestAlarm(3));
    // The talk box exists here, because showTalkBox returns before this call when there is none.
    if (ready) talkBox->showAlarm();
}


// Town 704, type 5, number 1 gives 7040501. Main quests name their NPC by this code and node names
// contain it, so a change to the formula has to be matched in the quest data.
int TownNPC::getNpcCode() const {
    return info->getTownIdx() * 10000 + info->getNpcType() * 100 + info->getNpcNum();
}

// True only when the tap hands in the main quest, in which case no facility opens. Without a
// record the sound still plays, but nothing else happens.
bool TownNPC::onClick_Click() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (info == nullptr) return false;
    GameScene* scene = GameScene::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    // With no main quest or no scene there is nothing to count or hand in, so the tap only opens
    // the facility.
    if (quest == nullptr || scene == nullptr) {
        openFacility();
        return false;
    }
    const int code = getNpcCode();
    // A talk counts only if the quest is of the talk type, names this NPC and is not yet full, so
    // further taps add nothing.
    if (quest->getQuestType() == kTownNpcTalkQuest && quest->getQuestIdx() == code && !user.isMaxMainQuestCount()) {
        scene->addUserMainQuestCount(kTownNpcTalkQuest, code, 1);
        // Redrawn after the count has been sent on, so that the mark can go out once no more talks
        // are needed.
        drawAlarm();
        const GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud != nullptr && hud->getEventLayer() != nullptr)
            hud->getEventLayer()->showLayer(EventLayer::TYPE_TALK, nullptr);
    }
    // The user is held by reference, so this sees the count as the block above left it: one tap
    // can count the talk and also hand the quest in when both codes match. A quest of type 0 needs
    // no count.
    if (quest->getCompleteIdx() == code && (user.isMaxMainQuestCount() || quest->getQuestType() == 0)) {
        scene->sendFinishUserMainQuest();
        return true;
    }
    // Also reached after a talk that was counted but did not finish the quest, so the facility
    // opens on that tap too.
    openFacility();
    return false;
}

// In the limited town, main quest 156 still brings up the bubble and 157 lets the boat through to
// the routing.
void TownNPC::openFacility() {
    if (info->getNpcType() == kTownNpcBoatType && info->getTownIdx() == kTownNpcBoatLimitTown &&
        UserInfo::getInstance().mainQuestIdx < kTownNpcBoatFirstQuest) {
        showTalk();
        return;
    }
    if (info->getNpcType() == kTownNpcPubType) {
        // The pub does not go through route, so its lock is tested here; a closed lock has already
        // shown its toast by the time this returns.
        if (!town_facility::lockOpen(*info)) return;
        loadPubInfo();
        return;
    }
    town_facility::route(*info);
}

void TownNPC::showTalk() {
    auto* text = dynamic_cast<ZubNode::ZubLabel*>(bubbleText);
    if (bubble == nullptr || info == nullptr) return;
    if (text != nullptr) {
        if (info->getNpcType() == kTownNpcBoatType) text->setString(Language::Lang("str_town_airshiplimit"));
        // Measured after the string is set, so the bubble fits the text. A text of 200 by 24 gives
        // a bubble of 240 by 84 with the text at (20, 46.2).
        const platform::Size size = text->getContentSize();
        bubble->setContentSize(platform::Size(size.width + 40.0f, size.height + 60.0f));
        text->setPosition(20.0f, 0.55f * bubble->getContentSize().height);
    }
    // Drops the timer of an earlier showing; otherwise it would hide the bubble before the new 4
    // seconds are over.
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->runAction(platform::Sequence::create(platform::DelayTime::create(kTownNpcTalkSeconds),
                                                 platform::CallFunc::create([this] { hideTalk(); })));
}

// Also runs as the last step of the bubble's own timer. Called earlier, it cancels that timer
// along with hiding the bubble.
void TownNPC::hideTalk() {
    if (bubble == nullptr) return;
    bubble->setVisible(false);
    bubble->stopAllActions();
}

platform::Node* TownNPC::getSpeechBubble() const { return bubble; }

// Two rules share one mark: a quest board shows the state of its own quests, any other NPC shows
// whether the main quest still wants a talk with it.
void TownNPC::drawAlarm() {
    if (alarm == nullptr || info == nullptr) return;
    if (info->getNpcType() == kTownNpcQuestBoard) {
        alarm->setPosition(0.0f, kTownNpcAlarmHeight);
        alarm->setAnimation(1, "exclamation_yellow", true);
        alarm->setVisible(UserInfo::getInstance().getNpcQuestState(info->getTownIdx(), info->getNpcNum()));
        // A board whose five slots are all done has nothing left to give.
        const auto* board = dynamic_cast<const InfoNpcQuest*>(GameManager::getInstance().world().GetNpcInfo(
            E_NPCTYPE::QUEST, info->getTownIdx(), info->getNpcNum()));
        // Null when the row is missing or is not a quest board's record; the mark then keeps the
        // state set above.
        if (board != nullptr) {
            bool allDone = true;
            // A single unfinished slot makes allDone false and leaves the mark as it was.
            for (int slot = 0; slot < InfoNpcQuest::kQuestSlots; ++slot) allDone = allDone && board->getQuestDone(slot);
            if (allDone) alarm->setVisible(false);
        }
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr || quest->getQuestType() != kTownNpcTalkQuest || quest->getQuestIdx() != getNpcCode()) return;
    alarm->setPosition(0.0f, kTownNpcAlarmHeight);
    // Lit while talks are still owed: with 1 needed, a count of 0 shows the mark and a count of 1
    // hides it.
    alarm->setVisible(quest->getQuestCount() > user.mainQuestCount);
}

void TownNPC::showPointer() { npc_pointer::show(pointer); }

void TownNPC::hidePointer() { npc_pointer::hide(pointer); }
