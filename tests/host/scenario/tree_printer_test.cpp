/*
 * Builds small node trees by hand and compares the whole string from TreePrinter::print, so
 * indent, order, number format and newlines all count. One test hangs a menu and a hidden popup on
 * the fixture's scene and prints from the scene down. The other prints a lone node that was never
 * added to a scene.
 */
#include "scenario/tree_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "toolkit/zub_utils.h"

namespace {

class TreePrinterTest : public support::PlatformTest {
protected:
    testing_support::ResourceDir resources;
};

TEST_F(TreePrinterTest, PrintsEachShownNodeAndFoldsHiddenSubtrees) {
    resources.writePng("res/logo.png", 40, 20);
    platform::Node* menu = platform::Node::create();
    menu->setName("menu");
    menu->setPosition(10, 20);
    menu->setContentSize({300, 100});
    scene()->addChild(menu);

    platform::Label* label = platform::Label::create();
    label->setString("Say \"go\"\nnow");
    // The fraction has to print as 5.5 while the whole number 6 prints without decimals.
    label->setPosition(5.5f, 6);
    // The tag 7 given here is what prints as "#7"; the menu and the logo are given none and print
    // none.
    menu->addChild(label, 0, 7);
    platform::Sprite* logo = platform::Sprite::create("res/logo.png");
    ASSERT_NE(logo, nullptr);
    menu->addChild(logo);

    platform::LayerColor* popup = platform::LayerColor::create();
    popup->setTag(5);
    popup->setVisible(false);
    popup->addChild(platform::Node::create());
    popup->addChild(platform::Label::create());
    // A grandchild makes the folded count 3: two direct children and this one, with the popup
    // itself left out.
    popup->getChildren().at(0)->addChild(platform::Node::create());
    scene()->addChild(popup);

    const platform::Size& labelSize = label->getContentSize();
    const platform::Size& screen = scene()->getContentSize();
    EXPECT_EQ(TreePrinter::print(*scene()),
              ZubUtils::format("Scene (0,0) %gx%g\n", screen.width, screen.height) +
                  "  Node menu (10,20) 300x100\n" +
                  ZubUtils::format("    Label #7 (5.5,6) %gx%g text \"Say \\\"go\\\"\\nnow\"\n",
                                   labelSize.width, labelSize.height) +
                  "    Sprite (0,0) 40x20 file \"res/logo.png\"\n" +
                  ZubUtils::format("  LayerColor #5 (0,0) %gx%g hidden, 3 nodes folded\n",
                                   popup->getContentSize().width, popup->getContentSize().height));
}

TEST_F(TreePrinterTest, HiddenLeafHasNothingToFold) {
    platform::Node* leaf = platform::Node::create();
    leaf->setVisible(false);
    EXPECT_EQ(TreePrinter::print(*leaf), "Node (0,0) 0x0 hidden\n");
}

}  // namespace
