#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// The display text of one creature seal passive, which the creature record fills.
class InfoZuvuvorPassive : public platform::Ref {
public:
    const std::string& getText() const { return text; }
    void setText(std::string value) { text = std::move(value); }

private:
    std::string text;
};
