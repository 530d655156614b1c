/*
 * Builds labels, sprites and skeletons for the HUD so that a missing resource does not stop it.
 * The image makers try the real resource first and, failing that, report its kind, name and part
 * and hand back an empty sprite. The skeleton maker reports as well but passes the null on, so its
 * callers must test. Separate helpers shorten titles and read the ad-skip pass from its shop
 * record.
 */
#include "scene/hud/hud_parts.h"

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/core/unicode.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_label.h"

namespace {

constexpr std::size_t kHudTitleUnits = 15;
constexpr int kHudAdSkipShop = 4003;

}  // namespace

namespace hud_parts {

ZubNode::ZubLabel* label(const std::string& text, float size) {
    if (ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithTTF(text, kFont, size)) return made;
    return ZubNode::ZubLabel::createWithSystemFont(text, "", size);
}

ZubNode::ZubLabel* bitmapLabel(const std::string& text, const std::string& font, float size, const char* part) {
    if (ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithBMFont(text, font)) {
        // A size of zero or less sets nothing and leaves the label as createWithBMFont made it.
        if (size > 0.0f) made->setBMFontFilePath(font, platform::Vec2::ZERO, size);
        return made;
    }
    platform::reportMissing(platform::ResourceKind::Font, font, std::string(part) + ": no bitmap font \"" + font + "\"");
    return ZubNode::ZubLabel::createWithSystemFont(text, "", size);
}

platform::Sprite* frameSprite(const std::string& name, const char* part) {
    // Asking the cache first keeps a name it lacks away from createWithSpriteFrameName; both ways
    // of failing end in the same report.
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr) {
        if (platform::Sprite* made = platform::Sprite::createWithSpriteFrameName(name)) return made;
    }
    platform::reportMissing(platform::ResourceKind::SpriteFrame, name, std::string(part) + ": no sprite frame \"" + name + "\"");
    return platform::Sprite::create();
}

platform::Scale9Sprite* scale9(bool fromFile, const std::string& image, const char* part) {
    platform::Scale9Sprite* made = fromFile ? platform::Scale9Sprite::create(image)
                                            : platform::Scale9Sprite::createWithSpriteFrameName(image);
    if (made != nullptr) return made;
    platform::reportMissing(fromFile ? platform::ResourceKind::Picture : platform::ResourceKind::SpriteFrame, image,
                            std::string(part) + ": no nine-slice image \"" + image + "\"");
    return platform::Scale9Sprite::create();
}

platform::Sprite* fileSprite(const std::string& file, const char* part) {
    if (platform::Sprite* made = platform::Sprite::create(file)) return made;
    platform::reportMissing(platform::ResourceKind::Picture, file, std::string(part) + ": no image \"" + file + "\"");
    return platform::Sprite::create();
}

platform::SkeletonAnimation* skeleton(const std::string& base, float scale, const char* part) {
    platform::SkeletonAnimation* made =
        platform::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", scale);
    // Only the .json is named, though the same call loads the .atlas, so look at both files when
    // this line shows up in the log.
    if (made == nullptr) platform::reportMissing(platform::ResourceKind::Skeleton, base + ".json",
                                std::string(part) + ": no skeleton \"" + base + ".json\"");
    return made;
}

std::string cutTitle(const std::string& text) {
    const std::u16string units = platform::unicode::toUtf16(text);
    // Exactly 15 units pass unchanged; 16 become 15 plus three dots, 18 in all, so the result can
    // be longer than the text.
    if (units.size() <= kHudTitleUnits) return text;
    // A cut inside a surrogate pair ends before the pair.
    std::size_t cut = kHudTitleUnits;
    // With a high surrogate as the fifteenth unit, cut drops to 14 and the whole character goes;
    // half a pair has no valid UTF-8 form.
    if (units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;
    return platform::unicode::toUtf8(units.substr(0, cut)) + "...";
}

// Without a line break, find gives npos and substr keeps the whole text. Lines dropped here leave
// no dots; those mark only a cut by length.
std::string shortTitle(const std::string& text) { return cutTitle(text.substr(0, text.find('\n'))); }

}  // namespace hud_parts

namespace hud_parts {

bool hasAdSkipPass() {
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(kHudAdSkipShop);
    // A missing shop record counts as no pass. One day left is enough, zero is not.
    return pass != nullptr && pass->getDay() >= 1;
}

}  // namespace hud_parts
