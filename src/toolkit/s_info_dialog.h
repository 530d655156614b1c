#pragma once
#include <string>

// What a two-button platform dialog shows. This platform shows nothing, so nothing reads it.
struct sInfoDialog {
    std::string title;
    std::string message;
    std::string positiveButton;
    std::string negativeButton;
};
