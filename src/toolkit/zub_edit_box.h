#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/ui/text_field.h"
#include "toolkit/node_forwards.h"

// A bare text field over a nine-slice background that takes the size of the text as typed.
// Keyboard events are held until the field's next frame step; each edit first lays the field and
// its background out, then tells the listener.
class ZubEditBox : public platform::TextField {
public:
    // Null when the background image is missing.
    static ZubEditBox* create(const std::string& backgroundFile, const std::string& fontName, int fontSize);
    // For fields built otherwise; replaces a background made before. False when the image is
    // missing.
    bool initBox(const std::string& backgroundFile);

    // Also lays the background over the new touch area.
    void setTouchSize(const platform::Size& size);
    void setTextColor(const platform::Color3B& color);

    void update(float dt) override;
    const char* getTypeName() const override { return "ZubEditBox"; }

protected:
    ZubEditBox();
    ~ZubEditBox() override = default;

    void dispatchEvent(EventType type) override;

private:
    // The background covers the touch area where the field's anchor puts it.
    void layoutBackground();
    // The field, its touch area and the background take the size of the shown text.
    void fitToText();

    platform::Scale9Sprite* background_ = nullptr;
    bool attachPending_ = false;
    bool detachPending_ = false;
    bool insertPending_ = false;
    bool deletePending_ = false;
};
