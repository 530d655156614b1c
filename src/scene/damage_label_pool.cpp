/*
 * Keeps a fixed set of hidden labels on a scene's field and lends them out by visibility alone. No
 * list of free labels exists, so a caller has to show the label it was given before asking again,
 * or it gets the same one twice.
 */
#include "scene/damage_label_pool.h"

#include "platform/scene/label.h"
#include "toolkit/zub_label.h"

namespace {
const char* const kDamageLabelFont = "fonts/font_critical.fnt";
constexpr int kDamageLabelZOrder = 2005;
}  // namespace

void DamageLabelPool::build(platform::Node* field) {
    // A null field leaves the built flag unset, so a later call with a real field still makes the
    // labels.
    if (built || field == nullptr) return;
    built = true;
    for (platform::Label*& label : labels) {
        label = ZubNode::ZubLabel::createWithBMFont("", kDamageLabelFont, platform::TextHAlignment::LEFT, 0,
                                                    platform::Vec2::ZERO);
        if (label == nullptr) continue;
        label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        label->setScale(0.75f);
        label->setName("NOT_REMOVE_NAME");
        label->setVisible(false);
        field->addChild(label, kDamageLabelZOrder);
    }
}

platform::Label* DamageLabelPool::getDmgLabel() const {
    for (platform::Label* label : labels) {
        if (label != nullptr && !label->isVisible()) return label;
    }
    return labels.back();
}

void DamageLabelPool::hideAll() const {
    for (platform::Label* label : labels) {
        if (label != nullptr) label->setVisible(false);
    }
}
