#pragma once
#include <string>
#include <vector>

#include "app/zub_pelkin.h"
#include "platform/scene/layer.h"

namespace platform {
class Scene;
}  // namespace platform

// The boot scene, and the scene every return from play comes back to. It owns the system popups
// of its scene and takes the publisher kit's start-up answers. One exists while it runs.
class IntroScene : public platform::Layer {
public:
    // An engine scene holding a new intro scene.
    static platform::Scene* createScene();
    static IntroScene* create();
    // Null while another scene runs.
    static IntroScene* getInstance();

    bool init() override;

    // The kit is ready (0): accept its terms and ask for its device identifier.
    void OnResultPelkinInitialize(ZubPelkin::RESULT result);
    // Whatever the result: the one-time permission request, then analytics and rewarded videos.
    void OnAcceptAgreement(ZubPelkin::RESULT result);
    void OnAuth(ZubPelkin::RESULT result, const std::vector<std::string>* strings);

    const char* getTypeName() const override { return "IntroScene"; }

protected:
    IntroScene();
    ~IntroScene() override;
};
