/*
 * Chooses what a speech box shows each time it is drawn. drawUI first wipes the alarm, lock mark
 * and grey left by the last drawing, then branches on the box's kind. NPC kinds look up icon and
 * lock in tables by NPC type, while field objects follow the current main quest. Because drawUI
 * hides the alarm, an owner that wants the red dot has to call showAlarm after it.
 */
#include <array>

#include "data/game_manager.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_world_map.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/field/cell_main_object.h"
#include "data/pub/info_pub_object.h"
#include "scene/game_scene.h"
#include "scene/pub/pub_npc.h"
#include "scene/town/talk_box.h"
#include "scene/town/town_npc.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"

namespace {

// The position in this list is the icon number used by the tables below, so new names go at the
// end. The size must match the count: a missing name would be a null pointer, from which
// getSpineIconName cannot build a string.
constexpr std::array<const char*, 20> kTalkBoxIconNames = {
    "icon_shop1",      "icon_shop2",    "icon_quest1",       "icon_portal",      "icon_mainquest1",
    "icon_mainquest2", "icon_arena",    "icon_airship",      "icon_trade",       "icon_dragonmountain",
    "icon_guild",      "icon_classlab", "icon_warehouse",    "icon_pub_outside", "icon_pub_in",
    "icon_trade",      "icon_pub_free", "icon_pub_up",       "icon_pub_list",    "icon_dungeon"};

constexpr int kTalkBoxMainQuestIcon = 4;
constexpr int kTalkBoxHandInIcon = 5;
constexpr const char* kTalkBoxScarecrowIcon = "icon_scarecrow";
constexpr platform::Color3B kTalkBoxGrey{128, 128, 128};

// A town NPC's icon and the lock that greys its box; 0 where nothing greys it.
struct TalkBoxNpcLook {
    int npcType;
    int icon;
    int lock;
};
// The row {1, 2, 4} gives NPC type 1 the icon at position 2, icon_quest1, greyed while lock 4 is
// closed. Type 2 has lock 0 because talkBoxNpcLocked checks its counters instead. A type with no
// row, such as 12, gets icon 0 and no lock.
constexpr std::array<TalkBoxNpcLook, 12> kTalkBoxNpcLooks = {{{1, 2, 4},
                                                              {2, 0, 0},
                                                              {3, 1, 0},
                                                              {4, 6, 0},
                                                              {5, 7, 0},
                                                              {6, 3, 0},
                                                              {7, 8, 18},
                                                              {8, 9, 0},
                                                              {9, 10, 0},
                                                              {10, 11, 0},
                                                              {11, 12, 0},
                                                              {13, 13, 69}}};
// A pub NPC's icon and lock by its pub object type; others show icon 0 and no lock.
constexpr std::array<TalkBoxNpcLook, 8> kTalkBoxPubLooks = {
    {{1, 14, 70}, {2, 15, 75}, {3, 16, 82}, {4, 17, 84}, {5, 2, 0}, {6, 18, 87}, {7, 0, 0}, {8, 19, 0}}};
constexpr int kTalkBoxIntegratedShop = 2;
// The integrated shop greys only while every one of its counters is closed.
constexpr std::array<int, 5> kTalkBoxShopCounterLocks = {49, 50, 51, 52, 53};

// CheckContentLockIdx answers true for open content. For type 2 one open counter, say 51, is
// enough to keep the box bright, and the lock argument is ignored.
bool talkBoxNpcLocked(int npcType, int lock) {
    if (npcType == kTalkBoxIntegratedShop) {
        for (int counter : kTalkBoxShopCounterLocks)
            if (ContentLocks::CheckContentLockIdx(counter)) return false;
        return true;
    }
    return lock != 0 && !ContentLocks::CheckContentLockIdx(lock);
}

}  // namespace

std::string TalkBox::getSpineIconName(int iconKind) {
    // Guards the array access below: -1 and 20 both give the empty name.
    if (iconKind < 0 || iconKind >= static_cast<int>(kTalkBoxIconNames.size())) return {};
    return kTalkBoxIconNames[static_cast<std::size_t>(iconKind)];
}

void TalkBox::playIcon(const std::string& name) {
    // The name is kept even when icon is the plain node used for a missing skeleton file, so
    // getIconName still tells what was chosen.
    iconName = name;
    if (auto* skeleton = dynamic_cast<platform::SkeletonAnimation*>(icon)) skeleton->setAnimation(1, name, true);
}

void TalkBox::greyOut() {
    greyed = true;
    icon->setColor(kTalkBoxGrey);
    // The mark is a child of icon, so its place is worked out in the icon's own coordinates: a
    // size of 100 by 80 puts it at (50, 56).
    const platform::Size size = icon->getContentSize();
    lockMark->setPosition(size.width * 0.5f, size.height * 0.7f);
    lockMark->setVisible(true);
}

void TalkBox::drawUI() {
    hideAlarm();
    lockMark->setVisible(false);
    // A box greyed on an earlier appearance is drawn afresh: its content may have opened since.
    greyed = false;
    icon->setColor(platform::Color3B::WHITE);
    switch (kind) {
        case kTownNpcKind:
            drawTownNpc();
            return;
        case kFieldObjectKind:
            drawMainObject();
            return;
        case kOfficeNpcKind:
            playIcon(getSpineIconName(kTalkBoxHandInIcon));
            setVisible(true);
            return;
        case kPubNpcKind:
            drawPubNpc();
            return;
        default:
            setVisible(true);
            return;
    }
}

void TalkBox::drawTownNpc() {
    const auto* npc = dynamic_cast<TownNPC*>(owner);
    if (npc == nullptr || npc->getInfo() == nullptr) return;
    const int npcType = npc->getInfo()->getNpcType();
    TalkBoxNpcLook look{npcType, 0, 0};
    for (const TalkBoxNpcLook& row : kTalkBoxNpcLooks)
        if (row.npcType == npcType) look = row;
    playIcon(getSpineIconName(look.icon));
    setVisible(true);
    if (talkBoxNpcLocked(npcType, look.lock)) greyOut();
}

void TalkBox::drawPubNpc() {
    const auto* npc = dynamic_cast<PubNPC*>(owner);
    const InfoPubObject* object = npc != nullptr ? npc->getInfo() : nullptr;
    if (object == nullptr) return;
    TalkBoxNpcLook look{object->getNpcType(), 0, 0};
    for (const TalkBoxNpcLook& row : kTalkBoxPubLooks)
        if (row.npcType == look.npcType) look = row;
    playIcon(getSpineIconName(look.icon));
    setVisible(true);
    // talkBoxNpcLocked is not used here: pub type 2 has its own lock 75, and that function would
    // take it for the integrated shop.
    if (look.lock != 0 && !ContentLocks::CheckContentLockIdx(look.lock)) greyOut();
}

void TalkBox::drawMainObject() {
    const GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* map = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
    if (map != nullptr && map->getFieldType() == kTestFieldEntranceType) {
        playIcon(kTalkBoxScarecrowIcon);
        setVisible(true);
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr) {
        setVisible(false);
        return;
    }
    const auto* object = dynamic_cast<CellMainObject*>(owner);
    if (object == nullptr || object->getInfo() == nullptr) return;
    const int idx = object->getInfo()->getIdx();
    // A full count looks for the object that completes the quest, an unfilled one for the object
    // that counts it. An object the quest does not name gets no setVisible call, so a hidden box
    // stays hidden.
    if (user.isMaxMainQuestCount()) {
        if (quest->getCompleteIdx() == idx) {
            playIcon(getSpineIconName(kTalkBoxHandInIcon));
            setVisible(true);
        }
    } else if (quest->getQuestIdx() == idx) {
        playIcon(getSpineIconName(kTalkBoxMainQuestIcon));
        setVisible(true);
    }
}

void TalkBox::showAlarm() {
    if (alarm == nullptr) {
        alarm = platform::Sprite::create("res/ui/common/common_alarm.png");
        if (alarm == nullptr) alarm = platform::Sprite::create();
        // Anchored by its own top-right corner, so the dot lies to the left of and below (50, 50)
        // in the icon's coordinates.
        alarm->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        alarm->setPosition(50.0f, 50.0f);
        icon->addChild(alarm);
    }
    alarm->setVisible(true);
}

void TalkBox::hideAlarm() {
    if (alarm != nullptr) alarm->setVisible(false);
}

bool TalkBox::isVisibleAlarm() const { return alarm != nullptr && alarm->isVisible(); }
