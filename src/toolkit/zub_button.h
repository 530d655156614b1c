#pragma once
#include <vector>

#include "platform/core/ref_vector.h"
#include "platform/ui/menu.h"
#include "toolkit/zub_button_item.h"

namespace ZubNode {

// A menu-like container of ZubButtonItems with one touch listener for all of them: it presses
// the item under the finger, follows the finger from item to item, and clicks the item still
// pressed when the finger lifts. Like a menu it is window-sized with its origin at the window
// centre, and swallows the touches it claims.
class ZubButton : public platform::Menu {
public:
    static ZubButton* create();
    // The items given, up to the first null: create(a, b, nullptr) and create(a, b) agree.
    template <typename... More>
    static ZubButton* create(ZubButtonItem* item, More... more) {
        return createWithItems(item, std::vector<ZubButtonItem*>{more...});
    }
    static ZubButton* createWithItems(ZubButtonItem* item, const std::vector<ZubButtonItem*>& more);
    static ZubButton* createWithArray(const platform::RefVector<ZubButtonItem>& items);
    // Items join as children with local z equal to their place in the list.
    virtual bool initWithArray(const platform::RefVector<ZubButtonItem>& items);

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;

    // The front-most visible, enabled ZubButtonItem whose bounding box (with its scale and
    // rotation) holds the touch, or null.
    ZubButtonItem* getItemForTouch(platform::Touch* touch) override;

    const char* getTypeName() const override { return "ZubButton"; }

protected:
    ZubButton() = default;

private:
    ZubButtonItem* selectedItem() const;
};

}  // namespace ZubNode
