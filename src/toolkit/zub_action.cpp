#include "toolkit/zub_action.h"

#include "platform/actions/actions.h"
#include "platform/scene/node.h"

namespace {

platform::Node* shownNode(platform::Node* node, bool onParent) { return onParent ? node->getParent() : node; }

platform::Sequence* buildStyle(ZubAction::ACT_STYLE style) {
    using platform::ScaleTo;
    if (style == ZubAction::ACT_SCALE_IN) return platform::Sequence::create(ScaleTo::create(0.1f, 1.0f));
    return platform::Sequence::create(ScaleTo::create(0.03f, 1.2f), ScaleTo::create(0.05f, 0.85f),
                                      ScaleTo::create(0.07f, 1.0f));
}

// Built once and kept for the whole run; every call runs a copy.
platform::Sequence* styleSequence(ZubAction::ACT_STYLE style) {
    static platform::Sequence* scaleIn = nullptr;
    static platform::Sequence* bounce = nullptr;
    platform::Sequence*& kept = style == ZubAction::ACT_SCALE_IN ? scaleIn : bounce;
    if (!kept) {
        kept = buildStyle(style);
        // Built once and kept for every later use; a cache, not a request hold.
        kept->retain();
    }
    return kept;
}

}  // namespace

void ZubAction::ShowPopup(platform::Node* node, bool onParent) {
    if (platform::Node* shown = shownNode(node, onParent)) shown->setVisible(true);
    node->setScale(1.0f);
}

void ZubAction::HidePopup(platform::Node* node, bool onParent) {
    node->setScale(1.0f);
    // The rate is the duration's own number.
    auto* shrink = platform::EaseOut::create(platform::ScaleTo::create(0.15f, 0.0f), 0.15f);
    auto* hide = platform::CallFunc::create([node, onParent] {
        if (platform::Node* hidden = shownNode(node, onParent)) hidden->setVisible(false);
    });
    node->runAction(platform::Sequence::create(platform::ScaleTo::create(0.1f, 1.1f), shrink, hide));
}

void ZubAction::ActionPopup(platform::Node* node, ACT_STYLE style) {
    if (style != ACT_SCALE_IN && style != ACT_BOUNCE) return;
    node->runAction(styleSequence(style)->clone());
}
