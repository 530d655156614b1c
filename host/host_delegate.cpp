#include "host_delegate.h"

#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace {

constexpr float kDesignWidth = 750.0f;
constexpr float kDesignHeight = 1334.0f;
// 750 / 1334 as a float: narrower windows get a taller design area instead of side bars.
constexpr float kNarrowRatio = 0.5622189f;

}  // namespace

bool HostDelegate::applicationDidFinishLaunching() {
    auto* director = platform::Director::getInstance();
    const platform::Size& frame = director->getFrameSize();
    const float ratio = frame.width / frame.height;
    const float designHeight = ratio < kNarrowRatio ? kDesignWidth / ratio : kDesignHeight;
    director->setDesignResolutionSize(kDesignWidth, designHeight, platform::ResolutionPolicy::FIXED_HEIGHT);
    director->setAnimationInterval(kFrame);
    // The cross-table load checks run only while the statistics show.
    director->setDisplayStats(false);
    director->runWithScene(platform::Scene::create());
    return true;
}
