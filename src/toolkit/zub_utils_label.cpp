#include <string>

#include "platform/core/color.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/core/unicode.h"
#include "toolkit/zub_utils.h"

namespace {

void colorLetters(platform::Label* label, std::size_t from, std::size_t count,
                  const platform::Color3B& color) {
    for (std::size_t i = from; i < from + count; ++i) {
        if (platform::Sprite* letter = label->getLetter(static_cast<int>(i))) letter->setColor(color);
    }
}

}  // namespace

void ZubUtils::ChangeLabel(platform::Label* label, const std::string& text, const platform::Color3B& color,
                           bool all, bool resetFirst) {
    if (label == nullptr) return;
    if (resetFirst) colorLetters(label, 0, label->getStringLength(), label->getColor());
    const std::u16string shown = platform::unicode::toUtf16(label->getString());
    const std::u16string wanted = platform::unicode::toUtf16(text);
    // An empty text would be found at every position without ever moving on.
    if (wanted.empty()) return;
    for (std::size_t at = shown.find(wanted); at != std::u16string::npos;
         at = shown.find(wanted, at + wanted.size())) {
        colorLetters(label, at, wanted.size(), color);
        if (!all) break;
    }
}
