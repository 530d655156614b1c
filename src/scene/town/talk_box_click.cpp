/*
 * Routes a press on a speech box to whatever its owner stands for. Touch-down goes to cbButton,
 * which only puts the joystick away; the tap itself goes to onClick, which switches on the box's
 * kind and casts the owner to the type that kind expects. A missing or mismatched owner makes the
 * tap do nothing. Field objects go on to clickMainObject, which moves the current main quest
 * forward.
 */
#include <utility>

#include "battle/event_layer.h"
#include "data/game_manager.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_world_map.h"
#include "scene/field/cell_main_object.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/pub/pub_npc.h"
#include "scene/town/talk_box.h"
#include "scene/town/town_npc.h"
#include "state/user_info.h"
#include "toolkit/zub_joystick.h"

namespace {

// Shared by all boxes. While it is null, a tap on the entrance field does nothing.
TalkBox::TestFieldOpener testFieldOpener = nullptr;

constexpr int kTalkBoxClickCountQuest = 1;
constexpr int kTalkBoxClickTalkQuest = 2;

void hideTalkBoxJoystick() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->getJoystick() != nullptr) hud->getJoystick()->hideJoystick();
}

// A field object's tap: the current main quest counts it, tells its story, or is handed in
// there, whichever names the object first.
void clickMainObject(const CellMainObject* object) {
    GameScene* scene = GameScene::getInstance();
    if (object == nullptr || object->getInfo() == nullptr || scene == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr) return;
    const int idx = object->getInfo()->getIdx();
    // Read before counting, and both counting branches return, so the tap that fills the count
    // does not also hand the quest in.
    const bool full = user.isMaxMainQuestCount();
    if (!full && quest->getQuestIdx() == idx) {
        if (quest->getQuestType() == kTalkBoxClickCountQuest) {
            scene->addUserMainQuestCount(kTalkBoxClickCountQuest, idx, 1);
            return;
        }
        if (quest->getQuestType() == kTalkBoxClickTalkQuest) {
            scene->addUserMainQuestCount(kTalkBoxClickTalkQuest, quest->getQuestIdx(), 1);
            const GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud != nullptr && hud->getEventLayer() != nullptr)
                hud->getEventLayer()->showLayer(EventLayer::TYPE_TALK, nullptr);
            return;
        }
    }
    // An unfilled quest of another type reaches this line and nothing happens. With quest object 7
    // and completing object 9, a tap on 7 counts until the quest is full; after that only 9 hands
    // it in.
    if (full && quest->getCompleteIdx() == idx) scene->sendFinishUserMainQuest();
}

}  // namespace

TalkBox::TestFieldOpener TalkBox::SetTestFieldOpener(TestFieldOpener opener) {
    // Hands back the previous opener, so a caller can restore it later.
    return std::exchange(testFieldOpener, opener);
}

void TalkBox::ListHooks(HookSlots& into) { addHookSlot(into, "TalkBox", "testFieldOpener", testFieldOpener); }

void TalkBox::cbButton() { hideTalkBoxJoystick(); }

void TalkBox::onClick() {
    hideTalkBoxJoystick();
    switch (kind) {
        case kTownNpcKind:
            if (auto* npc = dynamic_cast<TownNPC*>(owner)) npc->onClick_Click();
            return;
        case kFieldObjectKind: {
            const auto* object = dynamic_cast<CellMainObject*>(owner);
            if (object == nullptr) return;
            const GameScene* scene = GameScene::getInstance();
            const InfoWorldMap* map = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
            // Settled before any quest check, matching drawMainObject, which shows the scarecrow
            // icon on this field type whatever the quest.
            if (map != nullptr && map->getFieldType() == kTestFieldEntranceType) {
                if (testFieldOpener != nullptr) testFieldOpener();
                return;
            }
            clickMainObject(object);
            return;
        }
        case kPubNpcKind:
            if (auto* npc = dynamic_cast<PubNPC*>(owner)) npc->onClick_NPC();
            return;
        default:
            return;
    }
}
