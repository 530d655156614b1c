#pragma once
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"

class LayerMaking;
class MakingTab;

// The crafting tab's bar of four banners; a banner's blind and red dot are refreshed on show.
class LayerMakingTab : public platform::Node {
public:
    static constexpr int kTabCount = 4;

    static LayerMakingTab* create();

    bool init(LayerMaking* owner);
    using platform::Node::init;
    void show();
    void onClick_Tab(int menu);
    // Null outside 0..3 or before init.
    MakingTab* getTab(int menu) const;

    const char* getTypeName() const override { return "LayerMakingTab"; }

protected:
    LayerMakingTab() = default;

private:
    LayerMaking* owner = nullptr;
    platform::RefVector<MakingTab> tabs;
};
