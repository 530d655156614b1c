#pragma once
#include <atomic>
#include <string>

#include "platform/core/ref.h"

// A record that counts the live instances of its kind, so tests see when a table really lets go.
class CountedRecord : public platform::Ref {
public:
    CountedRecord() { ++liveCount; }
    ~CountedRecord() override { --liveCount; }

    int getKey() const { return key; }
    int getNumber() const { return number; }
    void setNumber(int value) { number = value; }

    // Records may be created on another thread than the one that checks.
    static inline std::atomic<int> liveCount{0};

    int key = 0;
    int number = 0;
    std::string name;
};
