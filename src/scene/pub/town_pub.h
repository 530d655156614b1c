#pragma once
#include "platform/scene/node.h"

// The pub field of the main scene, where the pub's guests and quest givers stand. Built
// once by the main scene, hidden while another field shows.
class TownPub : public platform::Node {
public:
    static TownPub* create();
    bool init() override;

    // --- Entering and leaving the pub field (town_pub_join.cpp) ---
    void joinPub();
    void outPub();
    // --- end of entering the pub ---

    const char* getTypeName() const override { return "TownPub"; }

protected:
    TownPub() = default;
};
