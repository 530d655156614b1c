#pragma once

namespace platform {

// What the game implements to hear the application's life: the host calls these through
// `Application`.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    // Asked before the drawing surface is made: the game names the bits it wants
    // (`Application::setGLContextAttrs`).
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Window size in pixels.
    virtual void applicationScreenSizeChanged(int width, int height) {}
};

}  // namespace platform
