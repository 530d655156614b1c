#pragma once
#include "platform/ui/item_images.h"
#include "platform/ui/menu_item.h"

namespace platform {

// A menu item drawn by up to three caller-supplied nodes: the normal image, the image shown while
// pressed and the one shown while disabled. Each image is a child of the item while it is set.
// A missing pressed or disabled image leaves the normal one showing.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback = {});
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const Callback& callback = {});
    // A normal image is required.
    bool initWithNormalImage(Node* normalImage, Node* selectedImage, Node* disabledImage,
                             const Callback& callback);
    const char* getTypeName() const override { return "MenuItemSprite"; }

    // The item takes the normal image's content size. An image already used in another slot of
    // this item is refused.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

    // Shows the image that fits the enabled and selected flags and hides the others.
    virtual void updateImagesVisibility();

private:
    // Puts `image` in `slot`, replacing the image there; false when the image is refused.
    bool replaceImage(Node*& slot, Node* image);

    platform::ItemImages images() const { return {normalImage_, selectedImage_, disabledImage_}; }

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

}  // namespace platform
