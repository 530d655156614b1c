#pragma once
#include "data/loader_kit.h"
#include "support/main_scene_entry.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "ui/popup_manager.h"

namespace support {

// What the message screens' hooks reach before and once the main scene runs: empty tables in each
// case, and the popups the scene made dropped after it.
class MainSceneHooksTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        loader_kit::reset();
    }
    void TearDown() override {
        PopupManager::getInstance()->deletePopupManager();
        loader_kit::reset();
        PlatformTest::TearDown();
    }

    static void runMainScene() { enterMainScene(); }

    testing_support::ResourceDir resources;
};

}  // namespace support
