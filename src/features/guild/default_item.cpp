/*
 * Makes a text row that reports a tap to a callback and can show itself as selected. The factory
 * stores the text and size before init, because init builds the nodes from them and then registers
 * a touch listener. That listener tests touches against the row's own rectangle, and the
 * destructor unregisters it and gives back the extra reference.
 */
#include "features/guild/default_item.h"
#include "features/guild/town_guild_popup_look.h"

#include <new>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"

namespace {

using namespace guild_look;

constexpr const char* kPickerRowScreen = "DefaultItem";
constexpr const char* kPickerExpelKey = "common_1687";
const platform::Color3B kPickerRowText(187, 114, 61);
const platform::Color3B kPickerExpelText(255, 106, 73);
const platform::Color3B kPickerSelectedText(172, 244, 88);

}  // namespace

DefaultItem* DefaultItem::create(const std::string& text, float width, float height) {
    auto* row = new (std::nothrow) DefaultItem;
    if (row == nullptr) return nullptr;
    row->text = text;
    row->width = width;
    row->height = height;
    // A row whose init fails is not in the autorelease pool yet, so it is deleted directly.
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    // The caller must add the row to a parent or retain it, or the pool frees it.
    row->autorelease();
    return row;
}

DefaultItem::~DefaultItem() {
    if (touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener);
        touchListener->release();
    }
}

bool DefaultItem::init() {
    if (!platform::Node::init()) return false;
    initUI();
    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](platform::Touch* touch, platform::Event*) {
        // True claims the touch, and with swallowing on it goes no further; a hidden or disabled
        // row lets it pass.
        return touchEnabled && isVisibleInTree() && holds(touch->getLocation());
    };
    listener->onTouchEnded = [this](platform::Touch* touch, platform::Event*) {
        // Tested again at the end: a finger that slid off the row, or a row disabled during the
        // touch, gives no tap.
        if (!touchEnabled || !holds(touch->getLocation()) || !tapCallback) return;
        // Held through the call, which may remove it, and let go before returning; no request holds it.
        retain();
        // A copy is called, so the callback may replace the row's stored one while it runs.
        const TapCallback call = tapCallback;
        call(this);
        release();
    };
    listener->setSwallowTouches(true);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Held here too, so that a dispatcher reset cannot leave this pointing at a freed listener.
    listener->retain();
    touchListener = listener;
    return true;
}

void DefaultItem::initUI() {
    setContentSize(platform::Size(width, height));
    background = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(width, height), kPickerRowScreen);
    background->setPosition(width / 2.0f, height / 2.0f);
    addChild(background);
    // The expel row is recognized by its text in the current language; setCheck repeats the test
    // to restore the same colour.
    label = ui_nodes::label(text, kFont, 30.0f, text == Language::Lang(kPickerExpelKey) ? kPickerExpelText : kPickerRowText);
    label->setPosition(width / 2.0f, height / 2.0f);
    background->addChild(label);
    checkMark = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kPickerRowScreen);
    checkMark->setScale(0.45f);
    checkMark->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    checkMark->setPosition(width - 20.0f, height / 2.0f);
    checkMark->setVisible(false);
    background->addChild(checkMark);
}

void DefaultItem::setCheck(bool selected) {
    if (selected) {
        label->setColor(kPickerSelectedText);
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    } else {
        label->setColor(text == Language::Lang(kPickerExpelKey) ? kPickerExpelText : kPickerRowText);
        label->disableEffect();
    }
    checkMark->setVisible(selected);
}

// The check mark's visibility is the selected state; no separate flag has to be kept in step.
bool DefaultItem::isChecked() const { return checkMark->isVisible(); }

bool DefaultItem::holds(const platform::Vec2& worldPoint) const {
    // Working in the row's own space takes its position and its parents' into account. The edges
    // count as inside: on a row 300 by 60, (300, 60) is held and (301, 60) is not.
    const platform::Vec2 local = convertToNodeSpace(worldPoint);
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= width && local.y <= height;
}
