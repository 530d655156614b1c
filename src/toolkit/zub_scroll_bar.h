#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// Scroll indicators for a scroll view: a nine-slice bar per scrolling axis whose length is the
// visible share of the content (never below a tenth of the view), which follows the offset and
// shrinks while the content is pulled past an end. Placed at the view's position, normally as
// its sibling, it polls the view every frame.
class ZubScrollBar : public platform::Node {
public:
    // Either bar image may be missing; that axis then shows no bar.
    static ZubScrollBar* create(platform::ScrollView* scrollView, const std::string& barVFile,
                                const std::string& barHFile);
    bool init(platform::ScrollView* scrollView, const std::string& barVFile, const std::string& barHFile);

    // The view is kept alive while the bar polls it.
    virtual platform::ScrollView* getScrollView() const { return scrollView_; }
    virtual void setScrollView(platform::ScrollView* scrollView);
    // Fades each bar out after every refresh.
    virtual bool getAutoHide() const { return autoHide_; }
    virtual void setAutoHide(bool autoHide) { autoHide_ = autoHide; }
    // Where the bars sit across their axis; taken at the next refresh.
    virtual float getBarAnchor() const { return barAnchor_; }
    virtual void setBarAnchor(float anchor) { barAnchor_ = anchor; }
    // A new bar becomes this node's child in place of the old one; one that already has a
    // parent is refused.
    virtual platform::Scale9Sprite* getBarV() const { return barV_; }
    virtual void setBarV(platform::Scale9Sprite* bar);
    virtual platform::Scale9Sprite* getBarH() const { return barH_; }
    virtual void setBarH(platform::Scale9Sprite* bar);

    // Refreshes the bars of the view's direction.
    void setBarRefresh();
    void setBarRefreshH();
    void setBarRefreshV();

    void update(float dt) override;
    const char* getTypeName() const override { return "ZubScrollBar"; }

protected:
    ZubScrollBar();
    ~ZubScrollBar() override;

private:
    bool hasBarH() const;
    bool hasBarV() const;
    void replaceBar(platform::Scale9Sprite*& slot, platform::Scale9Sprite* bar);
    // Shows the bar at full opacity, fading it out afterwards when asked to.
    void showBar(platform::Scale9Sprite* bar);

    platform::Vec2 lastOffset_{-1.0f, -1.0f};
    platform::ScrollView* scrollView_ = nullptr;
    bool autoHide_ = false;
    float barAnchor_ = 0.5f;
    platform::Scale9Sprite* barV_ = nullptr;
    platform::Scale9Sprite* barH_ = nullptr;
};
