/*
 * Builds one office character from a look table and links its talk box to the tutorial layer.
 * Creation assembles the body, skeleton, shadow, talk box and name plate in one pass, with the
 * size settled before the parts that are placed by it. After that, opening the talk box hands its
 * button to the tutorial, and the update reports that button again for as long as the box is
 * visible. The shadow is attached to the ground, so it needs a removal step of its own.
 */
#include "scene/office/office_npc.h"

#include <array>
#include <string>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/talk_box.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

struct OfficeNpcLook {
    const char* idle;
    const char* run;
    const char* nameKey;
    float height;
};

// By type; any other type looks like type 3.
constexpr std::array<OfficeNpcLook, 6> kOfficeNpcLooks = {{
    {"business man2_idle", "business man2_run", "str_name_tutorial_npc2", 54.0f},
    {"business man3_idle", "", "str_name_tutorial_npc3", 54.0f},
    {"business man1_idle", "business man1_run", "str_name_tutorial_npc1", 54.0f},
    {"phone", "", "str_name_tutorial_6", 34.0f},
    {"business man4_idle", "", "str_name_tutorial_npc4", 54.0f},
    {"business man5_idle", "", "str_name_tutorial_npc5", 54.0f},
}};
constexpr int kOfficeNpcFallbackType = 3;
constexpr float kOfficeNpcWidth = 20.0f;
constexpr float kOfficeNpcScale = 2.25f;
constexpr int kOfficeTalkBoxKind = 2;
constexpr int kOfficeHeroRecord = 101;

// Null if either the HUD or its tutorial layer is absent; showTalkBox() then still opens the box,
// with no spotlight.
TutorialLayer* officeTutorialLayer() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getTutorialLayer() : nullptr;
}

}  // namespace

OfficeNpc* OfficeNpc::create(Type type) {
    auto* npc = new OfficeNpc;
    if (!npc->init()) {
        delete npc;
        return nullptr;
    }
    npc->initCharacter(type);
    npc->scheduleUpdate();
    npc->autorelease();
    return npc;
}

void OfficeNpc::initCharacter(Type npcType) {
    // Guards the table index: type 9 or -1 borrows the look at index 3, yet `type` below keeps the
    // number passed in, which getType() then returns.
    const bool known = npcType >= 0 && npcType < static_cast<Type>(kOfficeNpcLooks.size());
    const OfficeNpcLook& look = kOfficeNpcLooks[static_cast<std::size_t>(known ? npcType : kOfficeNpcFallbackType)];
    aniIdle = look.idle;
    aniRun = look.run;
    name = Language::Lang(look.nameKey);
    setContentSize(platform::Size(kOfficeNpcWidth, look.height));
    type = npcType;
    // This names the node, for example officeNpc_2; getName() of this class returns the translated
    // `name` instead.
    setName("officeNpc_" + std::to_string(npcType));
    setInfo(UserInfo::getInstance().getCharacter(kOfficeHeroRecord));
    GameScene* scene = GameScene::getInstance();
    field = scene != nullptr ? scene->getFieldGround() : nullptr;

    body = platform::Node::create();
    body->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    body->setCascadeOpacityEnabled(true);
    addChild(body);
    if (platform::SkeletonData* data = GameManager::GetNpcSpineData()) {
        spine = platform::SkeletonAnimation::createWithData(data);
        if (spine != nullptr) {
            spine->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            spine->setPosition(0.0f, 0.0f);
            spine->setScale(kOfficeNpcScale);
            body->addChild(spine);
        }
    }
    shadow = platform::Sprite::createWithSpriteFrameName("battle_shadow.png");
    if (shadow != nullptr && field != nullptr) {
        shadow->setPosition(0.0f, 0.0f);
        shadow->setScale(GameManager::GetShadowScale(info != nullptr ? info->getSize() : 0));
        shadow->setName("NOT_REMOVE_NAME");
        field->addChild(shadow, 0);
    } else {
        // With no ground the sprite is not attached, and dropping the pointer keeps
        // removeCharacter() from touching a sprite that nothing here holds.
        shadow = nullptr;
    }
    // Scaled before the height is read, so the plate and talk box fit the enlarged skeleton: 20 by
    // 54 becomes 45 by 121.5, and type 3's height of 34 becomes 76.5.
    setContentSize(getContentSize() * kOfficeNpcScale);
    const float height = getContentSize().height;

    talkBox = TalkBox::create(kOfficeTalkBoxKind);
    if (talkBox != nullptr) {
        talkBox->setPosition(0.0f, height + talkBox->getContentSize().height / 2);
        talkBox->setVisible(false);
        talkBox->setButtonTouchable(false);
        addChild(talkBox, 3);
    }
    namePlate = platform::Scale9Sprite::create("res/ui/common/common_id_bg_1.png");
    // A plain sprite stands in when the image fails, so the lines below can use the plate
    // unchecked.
    if (namePlate == nullptr) namePlate = platform::Scale9Sprite::create();
    namePlate->setPosition(0.0f, height);
    namePlate->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    addChild(namePlate, 1);
    nameLabel = ZubNode::ZubLabel::createWithTTF("", "fonts/NotoSansCJKkr-Medium.otf", 20);
    if (nameLabel != nullptr) {
        nameLabel->setColor(platform::Color3B(246, 206, 44));
        nameLabel->enableOutline(platform::Color4B::BLACK, 1);
        nameLabel->setString(name);
        // The plate is widened before the label is centred in it: a text 80 wide gives a plate of
        // 130 and a label at x 65.
        namePlate->setContentSize(
            platform::Size(nameLabel->getContentSize().width + 50.0f, namePlate->getContentSize().height));
        nameLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        nameLabel->setPosition(namePlate->getContentSize().width / 2, namePlate->getContentSize().height / 2);
        namePlate->addChild(nameLabel);
    }
    changeAnimation(STATE_IDLE, false);
}

void OfficeNpc::update(float) {
    if (talkBox == nullptr || !talkBox->isVisible()) return;
    if (TutorialLayer* tutorial = officeTutorialLayer()) tutorial->updateSJBCPosition(talkBox->getButton());
}

void OfficeNpc::showTalkBox() {
    // An already visible box returns here, so repeated calls do not redraw it or restart the
    // spotlight.
    if (!talkBoxEnabled || talkBox == nullptr || talkBox->isVisible()) return;
    talkBox->drawUI();
    talkBox->setButtonTouchable(true);
    if (TutorialLayer* tutorial = officeTutorialLayer()) tutorial->showJustBlackWithClipping(talkBox->getButton(), false);
}

void OfficeNpc::hideTalkBox() {
    if (talkBox == nullptr || !talkBox->isVisible()) return;
    talkBox->hide();
    talkBox->setButtonTouchable(false);
}

void OfficeNpc::removeCharacter() {
    // Makes a second call do nothing, as the pointer is cleared after the first.
    if (shadow == nullptr) return;
    shadow->removeFromParent();
    shadow = nullptr;
}
