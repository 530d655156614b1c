#pragma once
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/ui/menu_item.h"
#include "toolkit/node_forwards.h"

namespace ZubNode {

class ZubButton;
class ZubLabel;

// The button every screen is built from: a plain or nine-slice background with one image per
// state (normal, pressed, disabled), optional centred titles and icons, and tint, scale, fade and
// move effects between the states. It is never activated as a menu item; its host (a ZubButton,
// or the button itself for ZubSpriteButton) calls its listeners.
//
// Creators with one name use it for every state; with (normal, selected) the disabled state
// shows the selected image. A missing image leaves an empty background, logged.
class ZubButtonItem : public platform::MenuItem {
public:
    using Listener = std::function<void(ZubButtonItem*)>;

    // Nine-slice background from image files.
    static ZubButtonItem* create(const std::string& name, const Listener& callback);
    static ZubButtonItem* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const Listener& callback);
    static ZubButtonItem* create(const std::string& normal, const std::string& selected,
                                 const Listener& callback);
    // Plain sprite from image files.
    static ZubButtonItem* createSprite(const std::string& name, const Listener& callback);
    static ZubButtonItem* createSprite(const std::string& normal, const std::string& selected,
                                       const std::string& disabled, const Listener& callback);
    static ZubButtonItem* createSprite(const std::string& normal, const std::string& selected,
                                       const Listener& callback);
    // Nine-slice background from image files.
    static ZubButtonItem* createScale9Sprite(const std::string& name, const Listener& callback);
    static ZubButtonItem* createScale9Sprite(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, const Listener& callback);
    static ZubButtonItem* createScale9Sprite(const std::string& normal, const std::string& selected,
                                             const Listener& callback);
    // Plain sprite from sprite-frame names.
    static ZubButtonItem* createWithSpriteFrame(const std::string& name, const Listener& callback);
    static ZubButtonItem* createWithSpriteFrame(const std::string& normal, const std::string& selected,
                                                const std::string& disabled, const Listener& callback);
    static ZubButtonItem* createWithSpriteFrame(const std::string& normal, const std::string& selected,
                                                const Listener& callback);
    // Nine-slice background from sprite-frame names.
    static ZubButtonItem* createWithScale9Frame(const std::string& name, const Listener& callback);
    static ZubButtonItem* createWithScale9Frame(const std::string& normal, const std::string& selected,
                                                const std::string& disabled, const Listener& callback);
    static ZubButtonItem* createWithScale9Frame(const std::string& normal, const std::string& selected,
                                                const Listener& callback);

    bool initWithSprite(bool scale9, const std::string& normal, const std::string& selected,
                        const std::string& disabled, const Listener& callback);

    // The background keeps covering the content rectangle: it is anchored and placed with the
    // button. Its own size changes only through setTextureSize.
    void setContentSize(const platform::Size& size) override;
    void setAnchorPoint(const platform::Vec2& anchor) override;
    void setTextureSize(const platform::Size& size);
    // The insets apply to a nine-slice background only.
    void setTextureSize(const platform::Size& size, const platform::Rect& capInsets);

    // The names are of the kind the button was created with (files or frames).
    void setTexture(const std::string& name);
    void setTexture(const std::string& normal, const std::string& selected);
    void setTexture(const std::string& normal, const std::string& selected, const std::string& disabled);
    // Shows the image of the current state.
    void changeTexture();

    // Titles and icons are placed once, at the centre the background has now. Calling again
    // adds another child and repoints the field. A missing TTF font leaves the field null.
    void createLabel(const std::string& text, const std::string& fontFile, float fontSize,
                     const platform::Color3B& color);
    void createLabel2(const std::string& text, const std::string& fontFile, float fontSize,
                      const platform::Color3B& color);
    // From the sprite-frame cache when the button uses frames (or `fromFrame`), else from the
    // image file; an empty name, or one that is missing, gives an empty sprite.
    void createIcon(const std::string& name);
    void createIcon(const std::string& name, bool fromFrame);
    void createIconNoneFrame(const std::string& name);
    void createIcon2(const std::string& name);
    // From the sprite-frame cache only when `fromFrame`.
    void createIcon2(const std::string& name, bool fromFrame);

    // Each effect stores its per-state values, switches on and shows the normal value at once.
    void actionColor(float duration, const platform::Color3B& normal, const platform::Color3B& selected,
                     const platform::Color3B& disabled);
    void actionScale(float duration, float normal, float selected, float disabled);
    // Fractions of full opacity.
    void actionOpacity(float duration, float normal, float selected, float disabled);
    // Positions in the parent's space.
    void actionMoved(float duration, const platform::Vec2& normal, const platform::Vec2& selected,
                     const platform::Vec2& disabled);

    // Runs the click handler with the button as sender, whether or not it is enabled or shown:
    // the tutorial presses the controls it points at this way.
    void runClickListener();

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* getTypeName() const override { return "ZubButtonItem"; }

    // Called when a press begins, and on each move while it stays on the button.
    Listener touchBeganListener;
    Listener pressMovedListener;
    // Every move and the end (or cancel) of a touch the button claimed, pressed or not; used by
    // ZubSpriteButton.
    Listener touchMovedListener;
    Listener touchEndedListener;
    platform::Scale9Sprite* scale9Sprite = nullptr;
    platform::Sprite* sprite = nullptr;
    ZubLabel* label = nullptr;
    ZubLabel* label2 = nullptr;
    platform::Sprite* icon = nullptr;
    platform::Sprite* icon2 = nullptr;
    // Freezes the look (texture and effects): owners set it while a shader greys the background.
    bool stateLocked = false;

protected:
    ZubButtonItem() = default;

    // The background that isScale9 selects.
    platform::Node* background() const;

    // Runs the long-click and hold-repeat timers of the self-handling buttons; unselected stops it.
    platform::Node* timerNode = nullptr;
    Listener clickListener;
    Listener longClickListener;
    bool longClicked = false;
    bool isScale9 = false;
    bool useSpriteFrame = false;

private:
    friend class ZubButton;
    enum class Look { NORMAL, SELECTED, DISABLED };

    static ZubButtonItem* build(bool scale9, bool frames, const std::string& normal,
                                const std::string& selected, const std::string& disabled,
                                const Listener& callback);
    void placeBackground();
    void runEffects(Look look);
    platform::Sprite* makeIcon(const std::string& name, bool fromFrame) const;
    // At the centre of the background as it is now.
    void addCentred(platform::Node* child);

    bool colorEffect = false;
    float colorDuration = 0.0f;
    platform::Color3B colorNormal;
    platform::Color3B colorSelected;
    platform::Color3B colorDisabled;
    bool opacityEffect = false;
    float opacityDuration = 0.0f;
    float opacityNormal = 1.0f;
    float opacitySelected = 1.0f;
    float opacityDisabled = 1.0f;
    bool scaleEffect = false;
    float scaleDuration = 0.0f;
    float scaleNormal = 1.0f;
    float scaleSelected = 1.0f;
    float scaleDisabled = 1.0f;
    bool moveEffect = false;
    float moveDuration = 0.0f;
    platform::Vec2 moveNormal;
    platform::Vec2 moveSelected;
    platform::Vec2 moveDisabled;
    std::string normalTexture;
    std::string selectedTexture;
    std::string disabledTexture;
};

}  // namespace ZubNode
