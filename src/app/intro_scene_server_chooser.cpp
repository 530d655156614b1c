/*
 * Offers a developer's server chooser: a button naming the current connection mode and a list that
 * drops from it. The list is built from connectionTypes, and each entry's tag is its index there,
 * so a tap can be turned back into a type. Picking one stores it in Global, and the button text is
 * then read back from there.
 */
#include <string>

#include "app/intro_scene.h"
#include "net/global.h"
#include "net/zub_native.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace {

const platform::Size kChooserButtonSize(600.0f, 80.0f);
const platform::Size kChooserEntrySize(600.0f, 64.0f);
const platform::Size kChooserListSize(600.0f, 128.0f);
constexpr float kChooserFontSize = 32.0f;
constexpr float kChooserEntryFontSize = 28.0f;

}  // namespace

// Leaving out a default case lets a compiler warn when a new enumerator has no name here. Values
// outside the enumeration fall through to the final return.
std::string IntroScene::getUrlTypeString(ServerConnectionType type) {
    switch (type) {
        case ServerConnectionType::Test_1:
            return "Test_1";
        case ServerConnectionType::Test_2:
            return "Test_2";
        case ServerConnectionType::Test_3:
            return "Test_3";
        case ServerConnectionType::Test_4:
            return "Test_4";
        case ServerConnectionType::Company_Dev:
            return "Company_Dev";
        case ServerConnectionType::AWS_DEV:
            return "AWS_DEV";
        case ServerConnectionType::AWS_LIVE:
            return "AWS_LIVE";
    }
    return "";
}

void IntroScene::initUrlButton() {
    // The statistics display is the developer switch; release builds never show the chooser.
    if (!platform::Director::getInstance()->isDisplayStats()) return;
    const float w = visibleSize.width;
    const float h = visibleSize.height;

    connectionTypes.clear();
    // Relies on the enumeration running from 0 without gaps and on AWS_LIVE being last; a type
    // placed after it would not be listed.
    for (std::uint32_t type = 0; type <= static_cast<std::uint32_t>(ServerConnectionType::AWS_LIVE); ++type)
        connectionTypes.push_back(static_cast<ServerConnectionType>(type));

    connectionButton = TextButton::create(TextButton::TYPE_GREEN, kChooserButtonSize, [this](ZubNode::ZubButtonItem*) {
        if (connectionList) connectionList->setVisible(!connectionList->isVisible());
    });
    if (!connectionButton) return;
    connectionButton->setPosition(w / 2.0f, ZubNative::IsDeviceiPhoneX() ? h - 140.0f : h - 40.0f);
    connectionButton->setText("", kChooserFontSize);
    addChild(connectionButton);

    connectionList = platform::Node::create();
    connectionList->setContentSize(kChooserListSize);
    // Anchored at its top centre, the list hangs from the button's lower edge.
    connectionList->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    connectionList->setPosition(w / 2.0f, connectionButton->getBoundingBox().getMinY());
    connectionList->setVisible(false);
    addChild(connectionList);

    for (std::size_t i = 0; i < connectionTypes.size(); ++i) {
        TextButton* entry =
            TextButton::create(TextButton::TYPE_PURPLE, kChooserEntrySize, [this](ZubNode::ZubButtonItem* sender) {
                // The list closes before the tag is checked, so it goes away even when the choice
                // is rejected.
                connectionList->setVisible(false);
                const int tag = sender->getTag();
                if (tag < 0 || static_cast<std::size_t>(tag) >= connectionTypes.size()) {
                    platform::Log::error(ZubUtils::format("server chooser: no entry %d", tag));
                    return;
                }
                Global::Instance()->SetConnectionMode(connectionTypes[static_cast<std::size_t>(tag)]);
                drawUrlButton();
            });
        // A failed entry leaves a gap in the list, but the others keep the right tags because the
        // tag is the loop index.
        if (!entry) continue;
        const float entryHeight = kChooserEntrySize.height;
        // Entries step down by 64 from the first at 32: the second is at -32 and the seventh at
        // -352, below the list's own origin.
        entry->setPosition(kChooserListSize.width / 2.0f,
                           entryHeight / 2.0f - entryHeight * static_cast<float>(i));
        entry->setText(getUrlTypeString(connectionTypes[i]), kChooserEntryFontSize);
        entry->setTag(static_cast<int>(i));
        connectionList->addChild(entry);
    }
    drawUrlButton();
}

// Does nothing without a button, so it can be called when the chooser was not built. The server
// name is put into a translated template.
void IntroScene::drawUrlButton() {
    if (!connectionButton) return;
    const std::string name = getUrlTypeString(Global::Instance()->GetConnectionMode());
    connectionButton->setText(ZubUtils::format(Language::Lang("common_83").c_str(), name), 0.0f);
}
