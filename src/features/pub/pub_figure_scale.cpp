/*
 * Makes a guest's skeleton figure for a list and puts it where the previous one stood, at a scale
 * that listScale picks by NPC type and resource.
 */
#include "features/pub/pub_figure_scale.h"

#include "data/pub/info_pub_guest.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/pub/pub_guest_figure.h"

namespace pub_figure_scale {

float listScale(const InfoPubGuest& guest, float fallback) {
    const int resource = guest.getResourceIdx();
    if (guest.getNpcType() == 1) {
        if (resource == 1028) return 0.8f;
        if (resource == 1031 || resource == 1040) return 1.5f;
    } else if (guest.getNpcType() == 2 && resource == 1) {
        return 1.5f;
    }
    return fallback;
}

platform::SkeletonAnimation* replace(platform::Node* parent, platform::SkeletonAnimation* old,
                                     const InfoPubGuest* guest, float scale) {
    // The old animation is stopped before the outcome is known, because the old figure may stay as
    // the hidden placeholder.
    if (old != nullptr) old->clearTracks();
    platform::SkeletonAnimation* figure = guest != nullptr ? pub_guest_figure::create(*guest) : nullptr;
    // Without a figure the place stays empty.
    if (figure == nullptr) {
        if (old != nullptr) old->setVisible(false);
        return old;
    }
    if (old != nullptr) {
        // The place is copied before the removal, since the parent may hold the last reference to
        // the old figure.
        figure->setPosition(old->getPosition());
        figure->setAnchorPoint(old->getAnchorPoint());
        old->removeFromParent();
    }
    // A figure exists only when `guest` is not null, so the dereference needs no check of its own.
    figure->setScale(listScale(*guest, scale));
    parent->addChild(figure);
    return figure;
}

}  // namespace pub_figure_scale
