/*
 * Adds a blinking notice text to a package panel and returns its label.
 */
#include "features/shop/package_notice.h"

#include "platform/actions/actions.h"
#include "platform/actions/fade_actions.h"
#include "platform/scene/node.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"

namespace {

constexpr float kPackageNoticeLineHeight = 25.0f;
const platform::Color3B kPackageNoticeText{247, 245, 235};

}  // namespace

ZubNode::ZubLabel* package_notice::add(platform::Node* panel, float panelWidth) {
    ZubNode::ZubLabel* notice = ui_nodes::label(Language::Lang("common_1094"), Language::CommonFont(), 20.0f, kPackageNoticeText);
    notice->setMaxScaleWidth(panelWidth - 30.0f);
    // The spacing adds what the font's own line height lacks.
    notice->setLineSpacing(kPackageNoticeLineHeight - notice->getLineHeight());
    // The negative height centres the notice just below the panel's origin.
    notice->setPosition(panelWidth / 2.0f, -9.0f);
    // One blink lasts two seconds and repeats until the label's actions are stopped.
    notice->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeOut::create(1.0f), platform::FadeIn::create(1.0f))));
    panel->addChild(notice);
    return notice;
}
