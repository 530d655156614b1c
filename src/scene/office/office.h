#pragma once
#include "platform/scene/node.h"

// The tutorial office field of the main scene, where a new player's first tutorial plays. Built
// once by the main scene, hidden while another field shows.
class Office : public platform::Node {
public:
    static Office* create();
    bool init() override;

    const char* getTypeName() const override { return "Office"; }

protected:
    Office() = default;
};
