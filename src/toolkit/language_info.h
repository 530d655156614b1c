#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One entry of the text map: a key and its text in the current language. The map replaces an
// entry rather than rewriting it, so a text once read stays as it was for whoever holds it.
class LanguageInfo : public platform::Ref {
public:
    LanguageInfo() = default;

    const std::string& getKey() const { return key; }
    void setKey(std::string value) { key = std::move(value); }
    const std::string& getText() const { return text; }
    void setText(std::string value) { text = std::move(value); }

private:
    std::string key;
    std::string text;
};
