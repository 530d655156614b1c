/*
 * Builds a button on one background, either a scale9 sprite or a plain one, and changes its
 * picture and motion with its state. The create functions differ only in the flags and names they
 * hand to build, which runs initWithSprite. State changes come in through selected, unselected and
 * setEnabled; these start the effects that were switched on, update the menu item's flags, and let
 * changeTexture choose a picture from those flags. Size and anchor changes are passed on to the
 * background. Labels and icons are centred once, when created, so size the button before adding
 * them.
 */
#include "toolkit/zub_button_item.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"

namespace ZubNode {

using platform::Color3B;
using platform::Node;
using platform::Scale9Sprite;
using platform::Size;
using platform::Sprite;
using platform::Vec2;

namespace {

std::uint8_t opacityOf(float fraction) {
    return static_cast<std::uint8_t>(std::clamp(fraction * 255.0f, 0.0f, 255.0f));
}

}  // namespace

// The one path behind all the create functions. It returns an autoreleased item, or null when the
// allocation or the init fails; a missing picture alone is not a failure, as the init puts an
// empty background in its place.
ZubButtonItem* ZubButtonItem::build(bool scale9, bool frames, const std::string& normal,
                                    const std::string& selected, const std::string& disabled,
                                    const Listener& callback) {
    auto* item = new (std::nothrow) ZubButtonItem;
    if (!item) return nullptr;
    // Must be set before the init, which reads it to decide whether the names are sprite frames or
    // picture files.
    item->useSpriteFrame = frames;
    if (!item->initWithSprite(scale9, normal, selected, disabled, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

ZubButtonItem* ZubButtonItem::create(const std::string& name, const Listener& callback) {
    return build(true, false, name, name, name, callback);
}
ZubButtonItem* ZubButtonItem::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const Listener& callback) {
    return build(true, false, normal, selected, disabled, callback);
}
ZubButtonItem* ZubButtonItem::create(const std::string& normal, const std::string& selected,
                                     const Listener& callback) {
    // With two pictures the selected one also serves as the disabled one; the other two-picture
    // forms do the same.
    return build(true, false, normal, selected, selected, callback);
}
ZubButtonItem* ZubButtonItem::createSprite(const std::string& name, const Listener& callback) {
    return build(false, false, name, name, name, callback);
}
ZubButtonItem* ZubButtonItem::createSprite(const std::string& normal, const std::string& selected,
                                           const std::string& disabled, const Listener& callback) {
    return build(false, false, normal, selected, disabled, callback);
}
ZubButtonItem* ZubButtonItem::createSprite(const std::string& normal, const std::string& selected,
                                           const Listener& callback) {
    return build(false, false, normal, selected, selected, callback);
}
ZubButtonItem* ZubButtonItem::createScale9Sprite(const std::string& name, const Listener& callback) {
    return build(true, false, name, name, name, callback);
}
ZubButtonItem* ZubButtonItem::createScale9Sprite(const std::string& normal, const std::string& selected,
                                                 const std::string& disabled, const Listener& callback) {
    return build(true, false, normal, selected, disabled, callback);
}
ZubButtonItem* ZubButtonItem::createScale9Sprite(const std::string& normal, const std::string& selected,
                                                 const Listener& callback) {
    return build(true, false, normal, selected, selected, callback);
}
ZubButtonItem* ZubButtonItem::createWithSpriteFrame(const std::string& name, const Listener& callback) {
    return build(false, true, name, name, name, callback);
}
ZubButtonItem* ZubButtonItem::createWithSpriteFrame(const std::string& normal, const std::string& selected,
                                                    const std::string& disabled, const Listener& callback) {
    return build(false, true, normal, selected, disabled, callback);
}
ZubButtonItem* ZubButtonItem::createWithSpriteFrame(const std::string& normal, const std::string& selected,
                                                    const Listener& callback) {
    return build(false, true, normal, selected, selected, callback);
}
ZubButtonItem* ZubButtonItem::createWithScale9Frame(const std::string& name, const Listener& callback) {
    return build(true, true, name, name, name, callback);
}
ZubButtonItem* ZubButtonItem::createWithScale9Frame(const std::string& normal, const std::string& selected,
                                                    const std::string& disabled, const Listener& callback) {
    return build(true, true, normal, selected, disabled, callback);
}
ZubButtonItem* ZubButtonItem::createWithScale9Frame(const std::string& normal, const std::string& selected,
                                                    const Listener& callback) {
    return build(true, true, normal, selected, selected, callback);
}

bool ZubButtonItem::initWithSprite(bool scale9, const std::string& normal, const std::string& selected,
                                   const std::string& disabled, const Listener& callback) {
    // The menu item gets no callback of its own; clicks go through clickListener.
    if (!initWithCallback(nullptr)) return false;
    clickListener = callback;
    normalTexture = normal;
    selectedTexture = selected;
    disabledTexture = disabled;
    isScale9 = scale9;

    Node* made = nullptr;
    if (isScale9) {
        scale9Sprite =
            useSpriteFrame ? Scale9Sprite::createWithSpriteFrameName(normal) : Scale9Sprite::create(normal);
        made = scale9Sprite;
    } else {
        sprite = useSpriteFrame ? Sprite::createWithSpriteFrameName(normal) : Sprite::create(normal);
        made = sprite;
    }
    if (!made) {
        // The button still lays out and takes touches once the owner sizes it.
        platform::reportMissing(useSpriteFrame ? platform::ResourceKind::SpriteFrame : platform::ResourceKind::Picture, normal, "ZubButtonItem: no image \"" + normal + "\"; the background is empty");
        if (isScale9) {
            made = scale9Sprite = Scale9Sprite::create();
        } else {
            made = sprite = Sprite::create();
        }
    }
    addChild(made, 0);
    // The background pointer is already set, so this call and the anchor call below also place the
    // background. A 100 by 40 picture ends up anchored at its middle, at (50, 20).
    setContentSize(made->getContentSize());
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Enabling runs the normal look only from the disabled state, and the engine item starts
    // enabled here; overrides of setEnabled in derived buttons still see the enabling call.
    MenuItem::setEnabled(false);
    setEnabled(true);
    // The effects act on the button itself; cascading carries its colour and opacity to the
    // background, labels and icons.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

Node* ZubButtonItem::background() const {
    if (isScale9) return scale9Sprite;
    return sprite;
}

// Gives the background the button's anchor and puts it at that anchor's point inside the button,
// so that equal sizes cover each other exactly. For 100 by 40 with anchor (0, 1) it sits at (0,
// 40), hung from its top left corner.
void ZubButtonItem::placeBackground() {
    Node* back = background();
    if (!back) return;
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    back->setAnchorPoint(anchor);
    back->setPosition(size.width * anchor.x, size.height * anchor.y);
}

// Changes the button's own size and moves the background to match, but does not stretch it;
// setTextureSize does both.
void ZubButtonItem::setContentSize(const Size& size) {
    MenuItem::setContentSize(size);
    placeBackground();
}

void ZubButtonItem::setAnchorPoint(const Vec2& anchor) {
    MenuItem::setAnchorPoint(anchor);
    placeBackground();
}

void ZubButtonItem::setTextureSize(const Size& size) {
    if (Node* back = background()) back->setContentSize(size);
    setContentSize(size);
}

// The insets concern a scale9 background only. With a plain sprite the picture keeps its size and
// just the button's own size changes.
void ZubButtonItem::setTextureSize(const Size& size, const platform::Rect& capInsets) {
    if (isScale9 && scale9Sprite) {
        scale9Sprite->setCapInsets(capInsets);
        scale9Sprite->setContentSize(size);
    }
    setContentSize(size);
}

void ZubButtonItem::setTexture(const std::string& name) { setTexture(name, name, name); }

void ZubButtonItem::setTexture(const std::string& normal, const std::string& selected) {
    setTexture(normal, selected, selected);
}

void ZubButtonItem::setTexture(const std::string& normal, const std::string& selected,
                               const std::string& disabled) {
    normalTexture = normal;
    selectedTexture = selected;
    disabledTexture = disabled;
    // Only the picture for the present state is looked up now; the other names wait until the
    // state changes.
    changeTexture();
}

void ZubButtonItem::changeTexture() {
    // Disabled wins over selected. Both flags are read from the menu item, so callers must update
    // them before calling this.
    const std::string& name = !isEnabled() ? disabledTexture : isSelected() ? selectedTexture : normalTexture;
    if (isScale9) {
        if (!scale9Sprite) return;
        if (useSpriteFrame) {
            // A new frame would bring its own size and drop the insets the layout stretched it with.
            const Size size = scale9Sprite->getContentSize();
            scale9Sprite->setSpriteFrame(name, scale9Sprite->getCapInsets());
            // Puts back the size read before the swap: a background stretched to 200 by 60 stays
            // so even if the new frame is 50 by 50.
            scale9Sprite->setContentSize(size);
        } else if (platform::Texture2D* texture = platform::TextureCache::getInstance().addImage(name)) {
            scale9Sprite->getSprite()->setTexture(texture);
        }
        return;
    }
    if (!sprite) return;
    if (useSpriteFrame) {
        sprite->setSpriteFrame(name);
    } else if (platform::Texture2D* texture = platform::TextureCache::getInstance().addImage(name)) {
        sprite->setTexture(texture);
    }
}

// Centres on the background's size, not the button's: 100 by 40 gives (50, 20). The background
// must exist, which initWithSprite sees to. The child shares the background's z-order and is drawn
// above it because it is added later.
void ZubButtonItem::addCentred(Node* child) {
    const Size& size = background()->getContentSize();
    child->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(child, 0);
}

void ZubButtonItem::createLabel(const std::string& text, const std::string& fontFile, float fontSize,
                                const Color3B& color) {
    // An empty font file name selects the system font; any other name is loaded as a TTF font.
    label = fontFile.empty() ? ZubLabel::createWithSystemFont(text, "", fontSize, Size::ZERO,
                                                              platform::TextHAlignment::LEFT,
                                                              platform::TextVAlignment::TOP)
                             : ZubLabel::createWithTTF(text, fontFile, fontSize, Size::ZERO);
    if (!label) return;
    label->setColor(color);
    addCentred(label);
}

// Unlike createLabel, this has no system font branch: the font file is used as given.
void ZubButtonItem::createLabel2(const std::string& text, const std::string& fontFile, float fontSize,
                                 const Color3B& color) {
    label2 = ZubLabel::createWithTTF(text, fontFile, fontSize, Size::ZERO);
    if (!label2) return;
    label2->setColor(color);
    addCentred(label2);
}

// An empty name asks for an empty icon and is not reported; a name that cannot be found is
// reported and also gives an empty sprite. Callers can therefore add the result without checking
// for a missing picture.
Sprite* ZubButtonItem::makeIcon(const std::string& name, bool fromFrame) const {
    if (name.empty()) return Sprite::create();
    Sprite* made = fromFrame ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (made) return made;
    platform::reportMissing(fromFrame ? platform::ResourceKind::SpriteFrame : platform::ResourceKind::Picture, name,
                            "ZubButtonItem: no icon \"" + name + "\"; the icon is empty");
    return Sprite::create();
}

void ZubButtonItem::createIcon(const std::string& name) { createIcon(name, false); }

void ZubButtonItem::createIcon(const std::string& name, bool fromFrame) {
    // On a button built from frames the name is looked up as a frame even when fromFrame is false;
    // createIconNoneFrame is the way to load a file there.
    icon = makeIcon(name, fromFrame || useSpriteFrame);
    addCentred(icon);
}

void ZubButtonItem::createIconNoneFrame(const std::string& name) {
    icon = makeIcon(name, false);
    addCentred(icon);
}

void ZubButtonItem::createIcon2(const std::string& name) {
    icon2 = makeIcon(name, useSpriteFrame);
    addCentred(icon2);
}

void ZubButtonItem::createIcon2(const std::string& name, bool fromFrame) {
    // Here the flag alone decides, whatever the button's background was built from.
    icon2 = makeIcon(name, fromFrame);
    addCentred(icon2);
}

void ZubButtonItem::actionColor(float duration, const Color3B& normal, const Color3B& selected,
                                const Color3B& disabled) {
    colorEffect = true;
    colorDuration = duration;
    colorNormal = normal;
    colorSelected = selected;
    colorDisabled = disabled;
    // The normal value is applied at once, without animation, and whatever the present state; the
    // duration counts from the next state change on. The scale, opacity and position setups below
    // work the same way.
    setColor(normal);
}

void ZubButtonItem::actionScale(float duration, float normal, float selected, float disabled) {
    scaleEffect = true;
    scaleDuration = duration;
    scaleNormal = normal;
    scaleSelected = selected;
    scaleDisabled = disabled;
    setScale(normal);
}

// The three values are fractions from 0 to 1, turned into bytes by opacityOf.
void ZubButtonItem::actionOpacity(float duration, float normal, float selected, float disabled) {
    opacityEffect = true;
    opacityDuration = duration;
    opacityNormal = normal;
    opacitySelected = selected;
    opacityDisabled = disabled;
    setOpacity(opacityOf(normal));
}

// The positions are absolute, in the parent's space. Once this is set, a button moved by other
// means returns to one of these three at its next state change.
void ZubButtonItem::actionMoved(float duration, const Vec2& normal, const Vec2& selected,
                                const Vec2& disabled) {
    moveEffect = true;
    moveDuration = duration;
    moveNormal = normal;
    moveSelected = selected;
    moveDisabled = disabled;
    setPosition(normal);
}

void ZubButtonItem::runEffects(Look look) {
    // Leaving before the stop keeps the owner's own actions running on a button without effects.
    if (!colorEffect && !scaleEffect && !opacityEffect && !moveEffect) return;
    // Whoever started them: a state change owns the button's motion.
    stopAllActions();
    const bool pressed = look == Look::SELECTED;
    const bool normal = look == Look::NORMAL;
    // The effects switched on run side by side, each with its own duration and each starting from
    // the button's present value, so a quick release turns back from wherever the press had got
    // to.
    if (colorEffect) {
        runAction(platform::TintTo::create(colorDuration, normal    ? colorNormal
                                                          : pressed ? colorSelected
                                                                    : colorDisabled));
    }
    if (scaleEffect) {
        runAction(platform::ScaleTo::create(scaleDuration, normal    ? scaleNormal
                                                           : pressed ? scaleSelected
                                                                     : scaleDisabled));
    }
    if (opacityEffect) {
        const float fraction = normal ? opacityNormal : pressed ? opacitySelected : opacityDisabled;
        runAction(platform::FadeTo::create(opacityDuration, opacityOf(fraction)));
    }
    if (moveEffect) {
        runAction(platform::MoveTo::create(moveDuration, normal    ? moveNormal
                                                         : pressed ? moveSelected
                                                                   : moveDisabled));
    }
}

void ZubButtonItem::selected() {
    // A locked button skips the menu item's call as well, so its selected flag stays as it was,
    // not just its look.
    if (stateLocked) return;
    runEffects(Look::SELECTED);
    // Sets the flag that changeTexture reads next; in the other order the old picture would be
    // chosen again.
    MenuItem::selected();
    changeTexture();
}

void ZubButtonItem::unselected() {
    // A locked button leaves its timers running too: a long click or hold repeat armed by the
    // press still fires after the release.
    if (stateLocked) return;
    runEffects(Look::NORMAL);
    // The timers run on a node of their own, so the stop in runEffects does not reach them and
    // they have to be ended here.
    if (timerNode) timerNode->stopAllActions();
    MenuItem::unselected();
    changeTexture();
}

void ZubButtonItem::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    // Comes before the lock check, so a locked button still becomes enabled or disabled while its
    // look stays. It also comes before changeTexture, which reads this flag.
    MenuItem::setEnabled(enabled);
    if (stateLocked) return;
    if (enabled) {
        // Enabling returns to the normal look and clears any selection, even if the button was
        // pressed when it was disabled.
        unselected();
    } else {
        runEffects(Look::DISABLED);
        changeTexture();
    }
}

// Looks at neither the enabled flag nor the lock; whether a click is due is up to the caller.
void ZubButtonItem::runClickListener() {
    if (!clickListener) return;
    // The handler may replace itself or release the button.
    const Listener listener = clickListener;
    // Held through the call, which may remove it, and let go before returning; no request holds it.
    retain();
    listener(this);
    release();
}

}  // namespace ZubNode
