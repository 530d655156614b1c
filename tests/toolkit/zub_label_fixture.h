#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/color.h"
#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "toolkit/zub_label.h"

namespace label_test {

inline constexpr const char* kFont = "fonts/main.ttf";

// A running scene and a font file. At size 10 a character is 5 points wide and a line 12 high.
class LabelTest : public support::PlatformTest {
protected:
    void SetUp() override {
        support::PlatformTest::SetUp();
        resources_.write(kFont, "ttf");
    }

    ZubNode::ZubLabel* ttf(const std::string& text, float size = 10.0f) {
        ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF(text, kFont, size);
        if (label) scene()->addChild(label);
        return label;
    }

    // A label with markup on, showing `text`.
    ZubNode::ZubLabel* marked(const std::string& text) {
        ZubNode::ZubLabel* label = ttf("");
        label->setBBCode(true);
        label->setString(text);
        return label;
    }

    static platform::Color3B letterColor(ZubNode::ZubLabel* label, int index) {
        platform::Sprite* letter = label->getLetter(index);
        if (!letter) {
            ADD_FAILURE() << "no letter at " << index << " of \"" << label->getString() << "\"";
            return {};
        }
        return letter->getColor();
    }

    testing_support::ResourceDir resources_;
};

}  // namespace label_test
