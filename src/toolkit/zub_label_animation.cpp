/*
 * Animates a label's text in three ways: a number counting to a target, a text revealed over a
 * given time, and a text typed one UTF-16 unit per interval. Each starting method goes through
 * startAnimation, which sets the clock to zero and schedules update, then fills animFrom and
 * animDelta in the units of its mode: a value, bytes or UTF-16 units. update moves the text along
 * frame by frame, and stopString ends a running animation by showing the final text and then
 * running onFinish.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/unicode.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace ZubNode {
namespace {

// The number a text begins with, 0 when it begins with none. Only decimal forms count: a label
// showing "Info" or "nano" is not a number.
float leadingNumber(const std::string& text) {
    // std::from_chars takes neither leading blanks nor a plus sign, so both are skipped by hand. "
    // -12.5 pts" gives -12.5, "1,234" gives 1, and a number too large for a double gives 0.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size()) return 0.0f;
    const auto first = static_cast<unsigned char>(text[i]);
    if (!std::isdigit(first) && first != '.') return 0.0f;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec != std::errc()) return 0.0f;
    return static_cast<float>(negative ? -value : value);
}

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first `count` UTF-16 units, without a high surrogate whose pair is not typed yet.
std::string typedPrefix(const std::u16string& text, std::size_t count) {
    std::u16string_view prefix(text.data(), std::min(count, text.size()));
    if (!prefix.empty() && prefix.back() >= 0xD800 && prefix.back() <= 0xDBFF) prefix.remove_suffix(1);
    return platform::unicode::toUtf8(prefix);
}

}  // namespace

void ZubLabel::startAnimation(AnimMode mode, float duration, EaseType ease) {
    scheduleUpdate();
    easeType = ease;
    animMode = mode;
    animDuration = duration;
    animElapsed = 0.0f;
}

void ZubLabel::setString(double target, float duration, EaseType ease, int digits) {
    startAnimation(COUNTING, duration, ease);
    decimals = digits;
    // Reads the text still on display, so a label showing "120" counts on from 120; with a target
    // of 200, animDelta is 80.
    animFrom = leadingNumber(getString());
    animDelta = static_cast<float>(target - static_cast<double>(animFrom));
}

void ZubLabel::setString(std::string text, float duration, EaseType ease) {
    startAnimation(REVEALING, duration, ease);
    animText = std::move(text);
    animFrom = 0.0f;
    animDelta = static_cast<float>(animText.size());
    setString(std::string());
}

void ZubLabel::setString2(const std::string& text, float interval, EaseType ease) {
    startAnimation(TYPING, interval, ease);
    animTextU16 = platform::unicode::toUtf16(text);
    animFrom = 0.0f;
    animDelta = static_cast<float>(animTextU16.size());
    setString(std::string());
}

std::string ZubLabel::formatNumber(float value) const {
    const char* form = "%.4f";
    // Digits outside 0 to 3 keep the four decimals set above.
    switch (decimals) {
        case 0:
            form = "%.0f";
            break;
        case 1:
            form = "%.1f";
            break;
        case 2:
            form = "%.2f";
            break;
        case 3:
            form = "%.3f";
            break;
        default:
            break;
    }
    return ZubUtils::format(form, static_cast<double>(value));
}

void ZubLabel::update(float dt) {
    if (animMode == NONE) return;
    animElapsed += dt;

    if (animMode == TYPING) {
        if (animElapsed < animDuration) return;
        // The remainder carries over to keep the typing pace. One update types one unit at most,
        // even after a long frame.
        animElapsed -= animDuration;
        animFrom += 1.0f;
        animText = typedPrefix(animTextU16, static_cast<std::size_t>(animFrom));
        if (animFrom >= animDelta) {
            stopString();
        } else {
            setString(animText);
        }
        return;
    }

    // A duration of 0 (or a zero-length frame into it) would divide 0 by 0 and show "nan".
    float t = 1.0f;
    if (animDuration > 0.0f) {
        t = animElapsed / animDuration;
        // With a duration above 1, type 1 starts slowly and the other nonzero types start fast.
        // Halfway through 2 seconds, t = 0.5 becomes 0.25 with type 1 and about 0.71 with the
        // others; a duration of 1 leaves t linear.
        if (easeType == 1) {
            t = std::pow(t, animDuration);
        } else if (easeType != 0) {
            t = std::pow(t, 1.0f / animDuration);
        }
    }
    if (t >= 1.0f) {
        stopString();
        return;
    }
    const float value = animFrom + t * animDelta;
    if (animMode == REVEALING) {
        std::size_t count = std::min(static_cast<std::size_t>(std::max(value, 0.0f)), animText.size());
        // Whole characters only: a cut one would show as replacement marks for a frame.
        while (count > 0 && count < animText.size() && isContinuation(animText[count])) --count;
        setString(animText.substr(0, count));
    } else {
        Label::setString(formatNumber(value));
    }
}

bool ZubLabel::stopString() {
    switch (animMode) {
        case NONE:
            return false;
        case COUNTING:
            Label::setString(formatNumber(animFrom + animDelta));
            break;
        case REVEALING:
            setString(animText);
            break;
        case TYPING:
            animText = platform::unicode::toUtf8(animTextU16);
            setString(animText);
            break;
        default:
            break;
    }
    // The mode is cleared and the update unscheduled before onFinish runs, so a callback that
    // starts another animation keeps it.
    animMode = NONE;
    unscheduleUpdate();
    if (onFinish) {
        // The callback may release the label, or replace itself.
        retain();
        const std::function<void()> finish = onFinish;
        finish();
        release();
    }
    return true;
}

}  // namespace ZubNode
