#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/skeleton/skeleton_data.h"

namespace platform {

// A slot as one node shows it: its attachment follows the node's skin.
class SkeletonSlot {
public:
    explicit SkeletonSlot(const SkeletonSlotData& data)
        : data_(&data), attachment_(data.attachment), color_(data.color) {}

    const SkeletonSlotData& getData() const { return *data_; }
    const std::string& getName() const { return data_->name; }
    // As the tracks pose it now: the setup colour with the alpha of the latest track keying it.
    const Color4F& getColor() const { return color_; }
    // Empty when the slot shows nothing.
    const std::string& getAttachment() const { return attachment_; }
    bool hasAttachment() const { return !attachment_.empty(); }

private:
    friend class SkeletonAnimation;

    const SkeletonSlotData* data_;
    std::string attachment_;
    Color4F color_;
};

}  // namespace platform
