/*
 * Applies shader effects to nodes and inspects what they leave behind: the program in the program
 * cache, the state on the node, the uniforms in that state and the lines logged on the way. An
 * effect's shader file is compiled on first use and cached under its name. Nodes with the same
 * effect share that program's one state, so uniforms set through one node hold for the others too.
 * Because of the cache, a test that breaks or deletes a shader file to make an effect fail has to
 * do so before the effect's first use.
 */
#include "toolkit/zub_shader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/gl_program_state.h"
#include "platform/render/texture2d.h"
#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"

namespace {

using platform::Color4B;
using platform::GLProgram;
using platform::GLProgramCache;
using platform::GLProgramState;
using platform::Node;
using platform::Sprite;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

// The packaged shaders, copied into a fresh resource root so a test can also break or remove one.
class ZubShaderTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        for (const char* effect :
             {"white", "gray", "bloom", "outline", "scanning", "flicker", "grow", "color", "hsl", "blur"}) {
            std::string name = std::string("shaders/shader_") + effect + ".fsh";
            auto source = platform::FileUtils::getInstance().getContents(ZUB_SOURCE_DIR "/assets/" + name);
            // A fatal failure in SetUp keeps the test body from running, so a missing source shows
            // up here by name rather than as a failed effect.
            ASSERT_TRUE(source) << name;
            resources_.write(name, *source);
        }
        resources_.writePng("res/icon.png", 40, 40);
        // Set last, after the files are written, so that an empty logged_ can stand for a test
        // body that caused no complaint.
        platform::Log::setSink([this](const platform::LogLine& line) { logged_.push_back(line.text); });
    }

    // Checks with EXPECT because the fatal ASSERT macros work only in functions that return void.
    Sprite* icon() {
        Sprite* sprite = Sprite::create("res/icon.png");
        EXPECT_NE(sprite, nullptr);
        return sprite;
    }

    static GLProgramState* standardState() {
        return GLProgramState::getOrCreateWithGLProgramName(
            GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    }
    bool loggedAbout(const std::string& text) const {
        return std::any_of(logged_.begin(), logged_.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // Looks up without compiling, so null means that the effect's program has not been made
    // successfully so far.
    static GLProgram* cached(const std::string& name) {
        return GLProgramCache::getInstance().getGLProgram(name);
    }

    testing_support::ResourceDir resources_;
    std::vector<std::string> logged_;
};

TEST_F(ZubShaderTest, GrayOnManyNodesCompilesOnceAndSharesOneState) {
    Sprite* first = icon();
    Sprite* second = icon();
    EXPECT_EQ(cached("shader_gray"), nullptr);
    ZubShader::CreateGray(first);
    GLProgram* program = cached("shader_gray");
    ASSERT_NE(program, nullptr);
    // Compiled: the file is not read again.
    platform::FileUtils::getInstance().removeFile(resources_.path() + "shaders/shader_gray.fsh");
    ZubShader::CreateGray(second);
    EXPECT_EQ(cached("shader_gray"), program);
    EXPECT_EQ(first->getGLProgramState(), second->getGLProgramState());
    EXPECT_EQ(first->getGLProgramState(), GLProgramState::getOrCreateWithGLProgram(program));
    EXPECT_TRUE(logged_.empty());
}

TEST_F(ZubShaderTest, RemovingPutsTheNodesOwnStateBack) {
    Sprite* sprite = icon();
    auto* label = platform::Label::createWithSystemFont("x", "Arial", 20.0f);
    ASSERT_NE(label, nullptr);
    for (Node* node : std::vector<Node*>{sprite, label}) {
        GLProgramState* own = node->getGLProgramState();
        ASSERT_EQ(own, standardState());
        ZubShader::CreateGray(node);
        // Applied twice on purpose: if the second call took the gray state for the node's own,
        // removing would put gray back.
        ZubShader::CreateGray(node);
        EXPECT_EQ(node->getGLProgramState()->getGLProgram(), cached("shader_gray"));
        ZubShader::RemoveShader(node);
        EXPECT_EQ(node->getGLProgramState(), own);
    }
}

TEST_F(ZubShaderTest, AnotherEffectReplacesTheFirst) {
    Sprite* sprite = icon();
    ZubShader::CreateWhite(sprite);
    ZubShader::CreateGray(sprite);
    EXPECT_EQ(sprite->getGLProgramState()->getGLProgram(), cached("shader_gray"));
}

TEST_F(ZubShaderTest, NodesThatDrawNothingThemselvesTakeEffectsToo) {
    Node* shade = platform::LayerColor::create(Color4B(0, 0, 0, 128));
    ZubShader::CreateWhite(shade);
    EXPECT_EQ(shade->getGLProgramState()->getGLProgram(), cached("shader_white"));
}

// One effect for the parameterised test below: apply sets it on a node with known arguments, and
// check reads the uniforms back. The program string serves as cache key, as base name of the
// shader file and as suffix of the test's name, so it has to be unique and made of letters, digits
// and underscores.
struct EffectCase {
    const char* program;
    std::function<void(Node*)> apply;
    std::function<void(const GLProgramState&)> check;
};

// Lets GoogleTest print a case by its program name; without it the parameter would be dumped as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const EffectCase& c) { return out << c.program; }

class ZubShaderEffectTest : public ZubShaderTest, public ::testing::WithParamInterface<EffectCase> {};

// Every packaged shader compiles and declares its uniforms with the types they are sent as:
// anything else would be logged and dropped.
TEST_P(ZubShaderEffectTest, TheEffectsProgramGetsItsUniformsByName) {
    const EffectCase& c = GetParam();
    Sprite* sprite = icon();
    c.apply(sprite);
    GLProgramState* state = sprite->getGLProgramState();
    ASSERT_NE(cached(c.program), nullptr);
    EXPECT_EQ(state->getGLProgram(), cached(c.program));
    EXPECT_EQ(state, GLProgramState::getOrCreateWithGLProgram(cached(c.program)));
    c.check(*state);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(logged_.empty()) << logged_.front();
}

const Color4B kColor(255, 51, 0, 102);
// kColor with each channel divided by 255: 51 / 255 = 0.2 and 102 / 255 = 0.4. The alpha is not 1,
// so an effect that dropped or fixed it would be noticed.
const Vec4 kColorSent(1.0f, 0.2f, 0.0f, 0.4f);

// The float arguments within a case differ from one another, so two swapped values would fail the
// check. Effects without parameters must leave the state with no uniforms set. The last lambda
// names each test after its program.
INSTANTIATE_TEST_SUITE_P(
    ZubShader, ZubShaderEffectTest,
    ::testing::Values(
        EffectCase{"shader_white", ZubShader::CreateWhite,
                   [](const GLProgramState& s) { EXPECT_EQ(s.getUniformCount(), 0u); }},
        EffectCase{"shader_gray", ZubShader::CreateGray,
                   [](const GLProgramState& s) { EXPECT_EQ(s.getUniformCount(), 0u); }},
        EffectCase{"shader_bloom", ZubShader::CreateBloom,
                   [](const GLProgramState& s) { EXPECT_EQ(s.getUniformCount(), 0u); }},
        EffectCase{"shader_outline", [](Node* n) { ZubShader::CreateOutline(n, 0.01f, kColor); },
                   [](const GLProgramState& s) {
                       EXPECT_EQ(s.getUniformVec3("u_outlineColor"), Vec3(1.0f, 0.2f, 0.0f));
                       EXPECT_EQ(s.getUniformFloat("u_radius"), 0.01f);
                   }},
        EffectCase{"shader_scanning", [](Node* n) { ZubShader::CreateScanning(n, 0.5f, 2.0f); },
                   [](const GLProgramState& s) {
                       EXPECT_EQ(s.getUniformFloat("u_ctime"), 0.5f);
                       EXPECT_EQ(s.getUniformFloat("u_gtime"), 2.0f);
                       // CreateScanning takes no colour argument; this one comes from the effect
                       // itself.
                       EXPECT_EQ(s.getUniformVec4("u_color"), Vec4(0.15f, 0.15f, 0.15f, 255.0f));
                   }},
        EffectCase{"shader_flicker", [](Node* n) { ZubShader::CreateFlicker(n, 0.5f, 2.0f, kColor, 1); },
                   [](const GLProgramState& s) {
                       EXPECT_EQ(s.getUniformVec4("u_color"), kColorSent);
                       EXPECT_EQ(s.getUniformFloat("u_ctime"), 0.5f);
                       EXPECT_EQ(s.getUniformFloat("u_gtime"), 2.0f);
                       EXPECT_EQ(s.getUniformInt("u_type"), 1);
                   }},
        EffectCase{"shader_grow", [](Node* n) { ZubShader::CreateGrow(n, 0.5f, 2.0f, 0.02f, kColor); },
                   [](const GLProgramState& s) {
                       EXPECT_EQ(s.getUniformVec4("u_color"), kColorSent);
                       EXPECT_EQ(s.getUniformFloat("u_ctime"), 0.5f);
                       EXPECT_EQ(s.getUniformFloat("u_gtime"), 2.0f);
                       EXPECT_EQ(s.getUniformFloat("u_radius"), 0.02f);
                   }},
        EffectCase{"shader_color", [](Node* n) { ZubShader::CreateColor(n, 0.5f, 2.0f, kColor); },
                   [](const GLProgramState& s) {
                       EXPECT_EQ(s.getUniformVec4("u_color"), kColorSent);
                       EXPECT_EQ(s.getUniformFloat("u_ctime"), 0.5f);
                       EXPECT_EQ(s.getUniformFloat("u_gtime"), 2.0f);
                   }},
        EffectCase{"shader_hsl", [](Node* n) { ZubShader::CreateHSL(n, 90.0f, -0.5f, 0.25f); },
                   [](const GLProgramState& s) {
                       EXPECT_EQ(s.getUniformFloat("u_dH"), 90.0f);
                       EXPECT_EQ(s.getUniformFloat("u_dS"), -0.5f);
                       EXPECT_EQ(s.getUniformFloat("u_dL"), 0.25f);
                   }}),
    [](const auto& info) { return std::string(info.param.program); });

TEST_F(ZubShaderTest, SettingAgainChangesOnlyTheUniforms) {
    Sprite* sprite = icon();
    ZubShader::CreateOutline(sprite, 0.01f, Color4B(255, 0, 0, 255));
    GLProgramState* state = sprite->getGLProgramState();
    // Works on the state the node already has. The new colour's alpha of 0 has no influence, as
    // u_outlineColor carries three components.
    ZubShader::SetOutline(sprite, 0.03f, Color4B(0, 0, 255, 0));
    EXPECT_EQ(sprite->getGLProgramState(), state);
    EXPECT_EQ(state->getGLProgram(), cached("shader_outline"));
    EXPECT_EQ(state->getUniformVec3("u_outlineColor"), Vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(state->getUniformFloat("u_radius"), 0.03f);
}

TEST_F(ZubShaderTest, AShaderThatCannotBeMadeLeavesTheNodeAndItsStateAlone) {
    // Both files are spoiled before their first use: one cannot become a program for lack of a
    // main function, the other is no longer there to read.
    resources_.write("shaders/shader_grow.fsh", "uniform vec4 u_color; // no main function");
    platform::FileUtils::getInstance().removeFile(resources_.path() + "shaders/shader_hsl.fsh");
    Sprite* sprite = icon();
    // Grow and color share the uniform names u_color and u_ctime. If a failed CreateGrow still
    // sent its values to the node's current state, the colour would turn to zeros and the time
    // from 0.5 to 1.0, and the checks below would fail.
    ZubShader::CreateColor(sprite, 0.5f, 2.0f, kColor);
    GLProgramState* colour = sprite->getGLProgramState();

    ZubShader::CreateGrow(sprite, 1.0f, 1.0f, 0.1f, Color4B(0, 0, 0, 0));
    ZubShader::CreateHSL(sprite, 10.0f, 0.0f, 0.0f);
    EXPECT_EQ(sprite->getGLProgramState(), colour);
    EXPECT_EQ(colour->getUniformVec4("u_color"), kColorSent);
    EXPECT_EQ(colour->getUniformFloat("u_ctime"), 0.5f);
    // A failure must leave nothing in the cache, and the log must name the file concerned.
    EXPECT_EQ(cached("shader_grow"), nullptr);
    EXPECT_EQ(cached("shader_hsl"), nullptr);
    EXPECT_TRUE(loggedAbout("shader_grow.fsh"));
    EXPECT_TRUE(loggedAbout("shader_hsl.fsh"));
    EXPECT_FALSE(ZubShader::CreateShader(nullptr, "shaders/shader_gray.fsh", "shader_gray"));
}

TEST_F(ZubShaderTest, TheScreenBlurIsAWindowSizedPictureCentredAndFlipped) {
    scene()->addChild(icon());
    Sprite* blur = ZubShader::CreateScreenBlur();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->getTexture()->getPixelsWide(), 750);
    EXPECT_EQ(blur->getTexture()->getPixelsHigh(), 1334);
    // Half of 750 by 1334, the centre of the window. The flip makes up for pictures captured
    // through OpenGL having their rows bottom up. The sprite comes without a parent, so adding it
    // to a scene is left to the caller.
    EXPECT_EQ(blur->getPosition(), Vec2(375.0f, 667.0f));
    EXPECT_TRUE(blur->isFlippedY());
    EXPECT_EQ(blur->getParent(), nullptr);

    // Read from the program's shared state rather than from the returned sprite. The resolution
    // has to match the pixel size of the captured picture.
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(cached("shader_blur"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getUniformVec2("resolution"), Vec2(750.0f, 1334.0f));
    EXPECT_EQ(state->getUniformFloat("blurRadius"), 15.0f);
    EXPECT_EQ(state->getUniformFloat("sampleNum"), 7.0f);
    EXPECT_TRUE(logged_.empty());
}

}  // namespace
