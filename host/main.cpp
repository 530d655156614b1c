// Headless host: starts the platform with a fixed window, runs a small scene for a few stepped
// seconds and prints the node tree.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/actions/actions.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scene.h"

namespace {

constexpr float kDesignWidth = 750.0f;
constexpr float kDesignHeight = 1334.0f;
// 750 / 1334 as a float: narrower windows get a taller design area instead of side bars.
constexpr float kNarrowRatio = 0.5622189f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesToRun = 180;

struct Window {
    int width = 750;
    int height = 1334;
};

// "--window WxH" picks the window; everything else (such as "--resources DIR") is not ours.
Window parseWindow(int argc, char** argv) {
    Window window;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) != "--window") continue;
        int width = 0, height = 0;
        char extra = 0;
        if (std::sscanf(argv[i + 1], "%dx%d%c", &width, &height, &extra) == 2 && width > 0 && height > 0) {
            window = {width, height};
        } else {
            std::fprintf(stderr, "ignoring bad window size \"%s\"\n", argv[i + 1]);
        }
    }
    return window;
}

class HostDelegate : public platform::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        auto* director = platform::Director::getInstance();
        platform::Size visible = director->getVisibleSize();
        float ratio = visible.width / visible.height;
        float designHeight = ratio < kNarrowRatio ? kDesignWidth / ratio : kDesignHeight;
        director->setDesignResolutionSize(kDesignWidth, designHeight,
                                          platform::ResolutionPolicy::FIXED_HEIGHT);
        director->setAnimationInterval(kFrame);
        director->setDisplayStats(false);
        director->runWithScene(makeScene());
        return true;
    }

private:
    static platform::Scene* makeScene() {
        using namespace platform;
        Scene* scene = Scene::create();
        Size size = Director::getInstance()->getVisibleSize();
        LayerColor* background = LayerColor::create(Color4B(20, 24, 40, 255));
        scene->addChild(background, -1, "background");

        Node* mover = Node::create();
        mover->setName("mover");
        mover->setContentSize(Size(100, 100));
        mover->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        mover->setPosition(size.width / 2, size.height / 2);
        mover->runAction(
            Sequence::create(EaseSineInOut::create(MoveBy::create(1.0f, Vec2(200, 0))),
                             Spawn::create(RotateBy::create(1.0f, 90), FadeTo::create(1.0f, 128)),
                             ScaleTo::create(0.5f, 1.5f), nullptr));
        scene->addChild(mover, 1);
        return scene;
    }
};

}  // namespace

int main(int argc, char** argv) {
    Window window = parseWindow(argc, argv);
    auto* director = platform::Director::getInstance();
    director->setFrameSize(
        platform::Size(static_cast<float>(window.width), static_cast<float>(window.height)));

    HostDelegate delegate;
    auto* app = platform::Application::getInstance();
    app->setDelegate(&delegate);
    if (!app->launch()) {
        std::fprintf(stderr, "launch failed\n");
        return EXIT_FAILURE;
    }
    for (int frame = 0; frame < kFramesToRun && !director->isEnded(); ++frame) director->step(kFrame);

    const platform::Size& visible = director->getVisibleSize();
    std::printf("window %dx%d, visible %gx%g, %llu frames\n", window.width, window.height, visible.width,
                visible.height, static_cast<unsigned long long>(director->getTotalFrames()));
    if (platform::Scene* scene = director->getRunningScene()) std::printf("%s", scene->dumpTree().c_str());
    app->setDelegate(nullptr);
    return EXIT_SUCCESS;
}
