#pragma once

namespace platform {

// What the game implements to hear the application's life: the host calls these through
// `Application`.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Window size in pixels.
    virtual void applicationScreenSizeChanged(int width, int height) {}
};

}  // namespace platform
