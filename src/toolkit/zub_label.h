#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/label.h"
#include "toolkit/node_forwards.h"

namespace ZubNode {

// The text widget of every screen: an engine label with colour markup, a counting number, a
// typewriter, a font that shrinks to a maximum width, and touchable runs of letters.
//
// Markup (while BBCode is on), tags removed from the shown text:
//   "[-]"              back to the label's own colour, every link group closed
//   "[rrggbb]"         hexadecimal colour
//   "[rrrgggbbb]"      decimal colour, three digits per component
//   "[cbN rrrgggbbb]"  opens link group N - 1 (N from 1 to 3) in a decimal colour; any byte
//                      may stand between N and the colour
// Texts reach labels from chat and the server, so a tag cut short by the end of the text is
// shown as written and nothing is read past the end.
class ZubLabel : public platform::Label {
public:
    // 0 linear; 1 t to the power of the duration; any other value t to the power of 1 / duration.
    using EaseType = int;
    using LinkCallback = std::function<void(ZubLabel*)>;
    static constexpr int kLinkGroups = 3;

    static ZubLabel* createWithSystemFont(const std::string& text, const std::string& fontName,
                                          float fontSize,
                                          const platform::Size& dimensions = platform::Size::ZERO,
                                          platform::TextHAlignment hAlign = platform::TextHAlignment::LEFT,
                                          platform::TextVAlignment vAlign = platform::TextVAlignment::TOP);
    // Null when the font file is missing or refused. The alignments are not applied: such a
    // label stays left and top aligned, as every screen was laid out with it.
    static ZubLabel* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                   const platform::Size& dimensions = platform::Size::ZERO,
                                   platform::TextHAlignment hAlign = platform::TextHAlignment::LEFT,
                                   platform::TextVAlignment vAlign = platform::TextVAlignment::TOP);
    // Null when the font file is missing. The alignment is not applied.
    static ZubLabel* createWithBMFont(const std::string& text, const std::string& fontFile,
                                      platform::TextHAlignment hAlign = platform::TextHAlignment::LEFT,
                                      int maxLineWidth = 0,
                                      const platform::Vec2& imageOffset = platform::Vec2::ZERO);

    // Hides the engine's setter on purpose: whoever holds the object as an engine label sets
    // the text without markup and fitting. An unchanged text is a no-op, so screens may call
    // it every frame. A changed one puts the TTF size back to the origin size times the scale,
    // applies markup and fits the width.
    void setString(std::string text);
    // Counts from the number the label shows now to `target`, shown with 0 to 4 decimals.
    void setString(double target, float duration, EaseType easeType, int decimals);
    // Reveals the text by bytes over `duration`.
    void setString(std::string text, float duration, EaseType easeType);
    // Types one more UTF-16 unit every `interval` seconds, at most one per frame. The ease is kept
    // and has no effect.
    void setString2(const std::string& text, float interval, EaseType easeType);
    // Shows the animation's end at once. False when none was running.
    bool stopString();
    void update(float dt) override;

    // 0 means no limit. Fits at once.
    void setMaxScaleWidth(float width);
    // Shrinks the font once so the content fits the maximum width; never enlarges.
    void setFontSizeByMaxScaleWidth();
    // The origin size is kept, so the next changed text restores it.
    void setTTFFontSize(float size);

    std::string stripSymbols(std::string text);
    // Recognises one tag at `position`; applies it and moves past it.
    bool parseSymbol(const std::string& text, std::size_t& position);
    // Three fields of three characters, each read as a decimal integer kept to its lowest byte.
    platform::Color3B parseColor3B_10(const std::string& text, std::size_t position) const;
    // Three fields of two hexadecimal digits.
    platform::Color3B parseColor3B_16(const std::string& text, std::size_t position) const;

    // Enabling again only changes the swallowing.
    void setTouchEnabled(bool enable, bool swallow);

    virtual bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    virtual void onTouchMoved(platform::Touch* touch, platform::Event* event);
    virtual void onTouchEnded(platform::Touch* touch, platform::Event* event);
    virtual void onTouchCancelled(platform::Touch* touch, platform::Event* event);
    virtual int getUserTag1() const { return userTag1; }
    virtual void setUserTag1(int tag) { userTag1 = tag; }
    virtual int getUserTag2() const { return userTag2; }
    virtual void setUserTag2(int tag) { userTag2 = tag; }
    virtual int getUserTag3() const { return userTag3; }
    virtual void setUserTag3(int tag) { userTag3 = tag; }
    virtual int getUserTag4() const { return userTag4; }
    virtual void setUserTag4(int tag) { userTag4 = tag; }
    virtual bool getBBCode() const { return bbCode; }
    virtual void setBBCode(bool on) { bbCode = on; }
    virtual float getOriginFontSize() const { return originFontSize; }
    virtual void setOriginFontSize(float size) { originFontSize = size; }

    const char* getTypeName() const override { return "ZubLabel"; }

    // Called when an animation finishes, not when a new one overwrites it.
    std::function<void()> onFinish;
    // Not owned. When set, touches count only inside its content rectangle.
    platform::Node* touchAreaNode = nullptr;
    // Called with the label when a letter of group 0, 1 or 2 is tapped.
    std::array<LinkCallback, kLinkGroups> linkCallbacks;

protected:
    ZubLabel() = default;
    ~ZubLabel() override;

private:
    enum AnimMode : int { NONE = 0, COUNTING = 1, REVEALING = 2, TYPING = 3 };

    static ZubLabel* allocate();
    void applyLetterColors();
    std::string formatNumber(float value) const;
    void startAnimation(AnimMode mode, float duration, EaseType ease);

    platform::EventListenerTouchOneByOne* touchListener = nullptr;
    int userTag1 = 0;
    int userTag2 = 0;
    int userTag3 = 0;
    int userTag4 = 0;
    bool bbCode = false;
    float originFontSize = 1.0f;
    int animMode = NONE;
    EaseType easeType = 0;
    float animDuration = 0.0f;
    float animElapsed = 0.0f;
    float animFrom = 0.0f;
    float animDelta = 0.0f;
    float maxScaleWidth = 0.0f;
    std::string animText;
    std::u16string animTextU16;
    int decimals = 0;
    platform::Vec2 touchBegin;
    platform::Vec2 touchMove;
    float touchSlop = 5.0f;
    int touchedLink = -1;
    std::array<bool, kLinkGroups> linkActive{};
    std::array<std::vector<int>, kLinkGroups> linkLetters;
    platform::Color3B markupColor;
    std::vector<platform::Color3B> letterColors;
};

}  // namespace ZubNode
