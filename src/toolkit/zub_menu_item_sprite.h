#pragma once
#include "platform/ui/item_images.h"
#include "toolkit/zub_menu_item.h"

namespace ZubNode {

// A menu item drawn by a normal image, an optional pressed image and an optional disabled image,
// each a child of the item while set. The pressed image shows 10 % larger, around its centre.
class ZubMenuItemSprite : public ZubMenuItem {
public:
    static constexpr int kNormalTag = 1;
    static constexpr int kSelectedTag = 2;
    static constexpr int kDisabledTag = 3;
    static constexpr float kSelectedScale = 1.1f;

    // Null when there is no normal image.
    static ZubMenuItemSprite* create(platform::Node* normal, platform::Node* selected,
                                     const Callback& callback);
    static ZubMenuItemSprite* create(platform::Node* normal, platform::Node* selected,
                                     platform::Node* disabled, const Callback& callback);
    bool initWithNormalSprite(platform::Node* normal, platform::Node* selected, platform::Node* disabled,
                              const Callback& callback);
    const char* getTypeName() const override { return "ZubMenuItemSprite"; }

    // Given the normal image, or the image already in its slot, a setter changes nothing; an
    // image with another parent is refused. The item takes the normal image's content size.
    void setNormalImage(platform::Node* image);
    void setSelectedImage(platform::Node* image);
    void setDisabledImage(platform::Node* image);
    platform::Node* getNormalImage() const { return normalImage_; }
    platform::Node* getSelectedImage() const { return selectedImage_; }
    platform::Node* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // The disabled image when disabled and one is set; otherwise the normal image.
    virtual void updateImagesVisibility();

protected:
    ZubMenuItemSprite() = default;

private:
    // Whether `image` may go into `slot`; a null image always may.
    bool accepts(const platform::Node* slot, const platform::Node* image) const;
    // Adds `image` (when given), then removes the image it replaces.
    void replace(platform::Node*& slot, platform::Node* image, int tag);

    platform::ItemImages images() const { return {normalImage_, selectedImage_, disabledImage_}; }

    platform::Node* normalImage_ = nullptr;
    platform::Node* selectedImage_ = nullptr;
    platform::Node* disabledImage_ = nullptr;
};

}  // namespace ZubNode
