#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One step of a data-driven tutorial ("tutorial").
class InfoTutorial : public platform::Ref {
public:
    InfoTutorial() = default;

    int getIdx() const { return idx; }
    void setIdx(int index) { idx = index; }
    // The step's display kind, read by the tutorial layer.
    int getType() const { return type; }
    void setType(int kind) { type = kind; }
    // 1-based number of the step within its tutorial, in file order.
    int getStep() const { return step; }
    void setStep(int number) { step = number; }
    const std::string& getRestartKey() const { return restartKey; }
    void setRestartKey(std::string key) { restartKey = std::move(key); }
    const std::string& getText() const { return text; }
    void setText(std::string content) { text = std::move(content); }
    // Every row must carry its English text, which the game does not keep.
    void setEnglishText(const std::string&) {}

private:
    int idx = 0;
    int type = 0;
    int step = 0;
    std::string restartKey;
    std::string text;
};
