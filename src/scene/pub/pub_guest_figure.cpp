/*
 * Turns a guest table row into a skeleton figure: the guest's kind picks the skeleton data and the
 * animation name, and one shared step at the end starts the loop. The figure comes back without a
 * parent, so the caller has to add it to a node.
 */
#include "scene/pub/pub_guest_figure.h"

#include <string>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_guest.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Guest kinds of the guest table: field objects, town figures and the player's heroes.
constexpr int kFieldObject = 1;
constexpr int kTownFigure = 2;
constexpr int kHero = 3;

platform::SkeletonAnimation* made(platform::SkeletonData* data) {
    return data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
}

}  // namespace

namespace pub_guest_figure {

platform::SkeletonAnimation* create(const InfoPubGuest& guest) {
    platform::SkeletonAnimation* figure = nullptr;
    std::string animation;
    switch (guest.getNpcType()) {
        case kFieldObject:
            figure = made(GameManager::GetMainObjSpineData());
            // The width only pads: resource 7 gives "obj_07_1", resource 1028 gives "obj_1028_1".
            animation = ZubUtils::format("obj_%02d_%d", guest.getResourceIdx(), 1);
            break;
        case kTownFigure:
            figure = made(GameManager::GetNpcSpineData());
            animation = GameManager::GetSpineNpcAniName(guest.getResourceIdx(), 1) + "_idle";
            break;
        case kHero: {
            InfoUnit* hero = UserInfo::getInstance().getCharacter(guest.getResourceIdx());
            if (hero == nullptr) return nullptr;
            // The cast is unchecked, so getCharacter must return a unit that really is an
            // InfoCharacter.
            figure = made(GameManager::GetCharacterSpineData(static_cast<const InfoCharacter*>(hero)));
            if (figure != nullptr) figure->setSkin(hero->getSkinName(false));
            animation = "idle";
            break;
        }
        default:
            return nullptr;
    }
    // A null figure skips the animation and is returned as null.
    if (figure != nullptr) figure->setAnimation(1, animation, true);
    return figure;
}

}  // namespace pub_guest_figure
