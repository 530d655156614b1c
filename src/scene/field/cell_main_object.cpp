/*
 * Draws one story object on the field and keeps its look in step with the main quest. setInfo
 * builds the child nodes once for a record and ends in drawObject, which can be run again whenever
 * the quest progress changes and only updates what setInfo built. The skeleton's events feed the
 * shadow, and a tap goes out through the stored callback.
 */
#include "scene/field/cell_main_object.h"

#include "data/game_manager.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "scene/hud/hud_parts.h"
#include "scene/initialised_node.h"
#include "scene/town/talk_box.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPart = "CellMainObject";
constexpr float kObjectScale = 2.25f;

// Missing data and a failed creation both end in one warning and null, so callers need to test
// only the pointer.
platform::SkeletonAnimation* skeletonOf(platform::SkeletonData* data, const char* what) {
    platform::SkeletonAnimation* made = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (made == nullptr) platform::Log::warning(std::string(kPart) + ": no " + what + " skeleton");
    return made;
}

}  // namespace

CellMainObject* CellMainObject::create() { return initialisedNode(new CellMainObject); }

void CellMainObject::onTouch() {
    if (touchCallback) touchCallback(this);
}

void CellMainObject::setInfo(InfoMainObject* object) {
    info = object;
    // Drops the figure of an earlier record. The child pointers are all assigned anew below, so
    // none is left pointing to a removed node.
    removeAllChildren();
    // With the scale of 2.25 this comes to 180 by 225.
    setContentSize(platform::Size(80.0f * kObjectScale, 100.0f * kObjectScale));

    holder = platform::Node::create();
    holder->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    // Fading the holder fades the shadow, the skeleton and the marker together. The name plate and
    // talk box hang on the object itself and do not follow it.
    holder->setCascadeOpacityEnabled(true);
    addChild(holder);

    shadow = hud_parts::frameSprite("battle_shadow.png", kPart);
    // Centred under the feet, as a hero's shadow lies.
    shadow->setPosition(0.5f, 0.0f);
    // Stays hidden until the animation sends its first shadow event, which also gives the size.
    shadow->setVisible(false);
    holder->addChild(shadow);

    skeleton = skeletonOf(GameManager::GetMainObjSpineData(), "main object");
    if (skeleton != nullptr) {
        skeleton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        skeleton->setPosition(0.0f, 0.0f);
        skeleton->setScale(kObjectScale);
        skeleton->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            spineEventListener(entry, event);
        });
        holder->addChild(skeleton);
    }
    marker = skeletonOf(GameManager::GetConditionSpineData(), "quest marker");
    if (marker != nullptr) {
        marker->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        marker->setPosition(0.0f, 170.0f);
        marker->setVisible(false);
        holder->addChild(marker);
    }

    namePlate = hud_parts::scale9(true, "res/ui/common/common_id_bg_1.png", kPart);
    namePlate->setPosition(0.0f, 120.0f);
    addChild(namePlate, 1);
    const std::string name = object != nullptr ? object->getName() : std::string();
    nameLabel = hud_parts::label(name, 20.0f);
    nameLabel->setColor(platform::Color3B(246, 206, 44));
    nameLabel->enableOutline(platform::Color4B::BLACK, 1);
    // The plate is fitted to the text before the label is centred on it: a name 100 wide gives a
    // plate 150 wide, with 25 free on each side.
    namePlate->setContentSize(platform::Size(nameLabel->getContentSize().width + 50.0f, namePlate->getContentSize().height));
    nameLabel->setPosition(namePlate->getContentSize().width / 2.0f, namePlate->getContentSize().height / 2.0f);
    namePlate->addChild(nameLabel);
    namePlate->setVisible(!name.empty());

    talkBox = TalkBox::create(1);
    if (talkBox != nullptr) {
        talkBox->setPosition(0.0f, 200.0f);
        talkBox->setVisible(false);
        // Named after the object, so that a scenario can tap the box of one object.
        if (object != nullptr) talkBox->setName(ZubUtils::format("mainObjectTalkBox_%d", object->getIdx()));
        addChild(talkBox, 3);
    }
    // Comes last because it sets the marker, talk box, skeleton and label made above.
    drawObject();
}

void CellMainObject::drawObject() {
    // Starts from no marker, so one left from an earlier quest step cannot survive a redraw.
    if (marker != nullptr) {
        marker->setVisible(false);
        marker->setTag(kMarkerNone);
    }
    if (talkBox != nullptr) talkBox->setVisible(false);
    if (info == nullptr) return;

    const UserInfo& user = UserInfo::getInstance();
    const int current = user.mainQuestIdx;
    const int own = info->getQuestIdx();
    const bool atTarget = user.isMaxMainQuestCount();
    // Progress seen from the object's own quest: 0 before its goal is reached, 1 when it is
    // current and its count is full, 2 once it is past. For an object of quest 5, current quest 4
    // gives 0, quest 5 gives 0 or 1, and quest 6 gives 2.
    int state = 0;
    if (own < current) state = 2;
    else if (own == current && atTarget) state = 1;

    // Without the current quest's record the object shows no marker.
    if (const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(current); quest != nullptr && marker != nullptr) {
        // The marker goes by the current quest's record, not by the object's own quest index, so
        // the target and the hand-in object can be two different ones.
        if (atTarget && quest->getCompleteIdx() == info->getIdx()) {
            marker->setAnimation(1, "question_green", true);
            marker->setTag(kMarkerComplete);
            marker->setVisible(true);
        } else if (!atTarget && quest->getQuestIdx() == info->getIdx()) {
            marker->setAnimation(1, "exclamation_green", true);
            marker->setTag(kMarkerTarget);
            marker->setVisible(true);
        }
    }

    // The record counts its states from 1, so 0, 1 and 2 above are read as 1, 2 and 3. An
    // animation of 0 means the object is absent at that stage, and hiding the node hides its
    // marker and name plate too.
    const int animation = info->getQuestState(state + 1);
    if (animation == 0) {
        setVisible(false);
        if (skeleton != nullptr) skeleton->setVisible(false);
        return;
    }
    setVisible(true);
    if (skeleton != nullptr) {
        skeleton->setVisible(true);
        // Object 3 with animation 2 plays "obj_03_2", looped.
        skeleton->setAnimation(1, ZubUtils::format("obj_%02d_%d", info->getIdx(), animation), true);
    }
    if (nameLabel != nullptr) nameLabel->setString(info->getName());
}

void CellMainObject::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name != "shadow" || shadow == nullptr) return;
    // Later events only change the scale; the shadow is hidden again only when setInfo rebuilds
    // it.
    shadow->setVisible(true);
    shadow->setScale(event.floatValue);
}

void CellMainObject::showTalkBox() {
    // A box already on screen is left alone and not drawn afresh.
    if (talkBox == nullptr || talkBox->isVisible()) return;
    talkBox->setOwner(this);
    talkBox->drawUI();
}

void CellMainObject::hideTalkBox() {
    if (talkBox != nullptr) talkBox->hide();
}
