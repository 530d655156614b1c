#pragma once
#include <gtest/gtest.h>

#include "platform/runtime/director.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/zub_sprite_button.h"

namespace support {

// A player's tap on the middle of the tutorial's next button, through the touch dispatch.
inline void tapTutorialNext(const TutorialLayer& layer) {
    ASSERT_TRUE(layer.isVisible());
    const platform::Node* next = layer.getNextButton();
    ASSERT_TRUE(next->isVisible());
    const platform::Vec2 middle =
        next->convertToWorldSpace(platform::Vec2(next->getContentSize().width / 2, next->getContentSize().height / 2));
    platform::EventDispatcher* dispatcher = platform::Director::getInstance()->getEventDispatcher();
    dispatcher->injectTouchBegan(0, middle);
    dispatcher->injectTouchEnded(0, middle);
}

}  // namespace support
