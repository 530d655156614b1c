/*
 * Gives button tests a common set of pictures, touch input and a way to read the result. `SetUp`
 * writes the same pictures as loose files and as frames of one sheet, so a case can build its
 * button from either, and `shown` names the picture on display for both. Touches are injected at
 * the director's dispatcher instead of the button, so other listeners take part, and
 * `backstopTouches_` counts those that get as far as the backstop.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "toolkit/zub_button_item.h"

namespace button_test {

// Images "n.png", "s.png", "d.png" (normal, selected, disabled; 100 by 50) as files under
// "btn/" and as sprite frames of one sheet, a TTF font, and touches through the dispatcher.
class ButtonTest : public support::PlatformTest {
protected:
    void SetUp() override {
        support::PlatformTest::SetUp();
        for (const char* name : {"n", "s", "d"})
            resources_.writePng(std::string("btn/") + name + ".png", 100, 50);
        resources_.writePng("btn/icon.png", 20, 20);
        resources_.writePng("ui/sheet.png", 512, 64);
        // Frame names carry no folder, so the frame "n.png" and the file "btn/n.png" stay
        // distinct. The sheet's image and this description must both exist before the cache loads
        // them.
        resources_.write("ui/sheet.json", R"({"frames": {
            "n.png": {"rect": [0, 0, 100, 50]},
            "s.png": {"rect": [100, 0, 100, 50]},
            "d.png": {"rect": [200, 0, 100, 50]},
            "icon.png": {"rect": [300, 0, 20, 20]}
        }})");
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/sheet.json"));
        resources_.write(kFont, "ttf");
    }

    static constexpr const char* kFont = "fonts/main.ttf";

    static platform::EventDispatcher* dispatcher() {
        return platform::Director::getInstance()->getEventDispatcher();
    }
    // One gesture keeps the same `id` from `down` to `up` or `cancel`; a second finger needs
    // another id.
    static void down(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchBegan(id, p); }
    static void move(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchMoved(id, p); }
    static void up(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchEnded(id, p); }
    static void cancel(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchCancelled(id, p); }

    // Which of "n", "s" and "d" the background shows, whether files or frames; "?" for none.
    static std::string shown(const ZubNode::ZubButtonItem* item) {
        // A button with a nine-patch background is judged by the sprite inside it, any other by
        // its plain sprite.
        platform::Sprite* image = item->scale9Sprite ? item->scale9Sprite->getSprite() : item->sprite;
        if (!image) return "?";
        for (const std::string name : {"n", "s", "d"}) {
            if (image->getSpriteFrameName() == name + ".png") return name;
            // An image made from a file has no frame name, so it is recognised by its texture
            // being the one cached under the file's path.
            if (image->getSpriteFrameName().empty() &&
                image->getTexture() ==
                    platform::TextureCache::getInstance().getTextureForKey("btn/" + name + ".png")) {
                return name;
            }
        }
        return "?";
    }

    // A node behind everything that claims each touch reaching it.
    void addBackstop() {
        platform::Node* node = platform::Node::create();
        // The order of -100 places the node behind siblings of higher order, so their listeners
        // are asked first. A touch that raises the count was not kept by anything in front.
        scene()->addChild(node, -100);
        auto* listener = platform::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](platform::Touch*, platform::Event*) {
            ++backstopTouches_;
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    testing_support::ResourceDir resources_;
    int backstopTouches_ = 0;
};

}  // namespace button_test
