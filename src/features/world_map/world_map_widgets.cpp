/*
 * Makes the world map's nodes, trying the wanted resource first and a plainer substitute after it.
 * figure() is the exception: it returns null when the character or its skeleton cannot be had, so
 * its callers must check the result.
 */
#include "features/world_map/world_map_widgets.h"

#include "data/characters/info_character.h"
#include "data/characters/combat_actor.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"

namespace world_map_ui {
namespace {

constexpr const char* kLabelsFont = "fonts/NotoSansCJKkr-Medium.otf";

}  // namespace

platform::Scale9Sprite* slice(const std::string& file, const platform::Size& size, const platform::Rect& capInsets) {
    // Zero insets, the default, mean that none were given, so the file-only form is used.
    platform::Scale9Sprite* made = capInsets.equals(platform::Rect::ZERO) ? platform::Scale9Sprite::create(file)
                                                                          : platform::Scale9Sprite::create(capInsets, file);
    if (made == nullptr) made = platform::Scale9Sprite::create();
    // Set after both ways of creating it, so the substitute takes up the same space.
    made->setContentSize(size);
    return made;
}

platform::Label* label(const std::string& text, float size) {
    platform::Label* made = platform::Label::createWithTTF(text, kLabelsFont, size);
    // The substitute keeps the text but not the requested size.
    if (made == nullptr) {
        made = platform::Label::create();
        made->setString(text);
    }
    return made;
}

platform::Sprite* sprite(const std::string& name) {
    // A file that exists but does not load falls through to the frame cache.
    if (platform::FileUtils::getInstance().isFileExist(name)) {
        if (platform::Sprite* made = platform::Sprite::create(name)) return made;
    }
    // The name is tested in the cache first, so a missing frame leads to the empty sprite.
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr)
        return platform::Sprite::createWithSpriteFrameName(name);
    return platform::Sprite::create();
}

platform::SkeletonAnimation* skeleton(const std::string& json, const std::string& atlas) {
    if (platform::SkeletonAnimation* made = platform::SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f)) return made;
    platform::Log::warning("WorldMap: no skeleton " + json + "; an empty one stands in");
    return platform::SkeletonAnimation::createWithData(platform::SkeletonData::createWithJson("{}", atlas));
}

platform::SkeletonAnimation* figure(const InfoCharacter* character, int state, float scale) {
    if (character == nullptr) return nullptr;
    platform::SkeletonData* data = GameManager::GetCharacterSpineData(character);
    platform::SkeletonAnimation* made = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (made == nullptr) return nullptr;
    made->setSkin(character->getSkinName(true));
    // The state number is cast unchecked, so callers must pass a CombatActor::State value.
    const std::string animation = GameManager::GetSpineAnimationName(static_cast<CombatActor::State>(state), character);
    // Without an animation name the figure is still returned, just not animated.
    if (!animation.empty()) made->setAnimation(0, animation, true);
    made->setScale(scale);
    return made;
}

}  // namespace world_map_ui
