/*
 * Checks how uniform types are read from shader source, how a program state stores values against
 * those types, and how the program cache and shared states behave. Most tests build a program from
 * a built-in vertex source and the fragment text below, then set and read values through a state.
 * The type declared in the source decides whether a set is kept or dropped with a warning, so the
 * fixture collects warnings from the log. The cache and the log sink are reached through global
 * access points, so what one test leaves there can reach the next.
 */
#include "platform/render/gl_program_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/texture2d.h"
#include "platform/runtime/director.h"
#include "support/resource_dir.h"

namespace {

using platform::GLProgram;
using platform::GLProgramCache;
using platform::GLProgramState;
using platform::Texture2D;
using platform::UniformType;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

// The declarations differ in form on purpose: a precision qualifier, two names sharing one type,
// an array and a uniform inside a comment. The type test depends on each of these.
constexpr const char* kFragment = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec3 u_outlineColor;
uniform lowp float u_radius;
uniform int u_type;
uniform vec4 u_color, u_glow[2];
uniform vec2 resolution;
// uniform float u_commented;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)";

class GLProgramStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setSink([this](const platform::LogLine& line) {
            if (line.level == platform::LogLevel::Warning) warnings_.push_back(line.text);
        });
    }
    void TearDown() override {
        // The sink installed in SetUp captures this fixture, so it has to be replaced before the
        // fixture is destroyed, or a later log line would write into a dead vector.
        platform::Log::setSink({});
        platform::Director::getInstance()->reset();
    }

    // Borrows the vertex source of a cached built-in, so only the fragment half is special to
    // these tests. The result is not put in the cache; tests that need it there add it under a
    // name.
    GLProgram* effect() {
        GLProgram* standard =
            GLProgramCache::getInstance().getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
        return GLProgram::createWithByteArrays(standard->getVertexSource(), kFragment);
    }

    testing_support::ResourceDir resources_;
    std::vector<std::string> warnings_;
};

TEST_F(GLProgramStateTest, UniformsAreReadFromTheDeclarations) {
    GLProgram* program = effect();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getUniformType("u_outlineColor"), UniformType::Vec3);
    EXPECT_EQ(program->getUniformType("u_radius"), UniformType::Float);
    EXPECT_EQ(program->getUniformType("u_type"), UniformType::Int);
    EXPECT_EQ(program->getUniformType("u_color"), UniformType::Vec4);
    // An array reports the type of its element: u_glow[2] takes Vec4 from the declaration it
    // shares with u_color.
    EXPECT_EQ(program->getUniformType("u_glow"), UniformType::Vec4);
    EXPECT_EQ(program->getUniformType("u_texture"), UniformType::Sampler2D);
    EXPECT_FALSE(program->getUniformType("u_commented").has_value());
}

TEST_F(GLProgramStateTest, SourcesThatCannotCompileGiveNoProgram) {
    const char* vertex = "void main() {}";
    EXPECT_EQ(GLProgram::createWithByteArrays(vertex, ""), nullptr);
    EXPECT_EQ(GLProgram::createWithByteArrays("", vertex), nullptr);
    // A main that exists only in a comment does not count.
    EXPECT_EQ(GLProgram::createWithByteArrays(vertex, "// void main() {}"), nullptr);
    // Both stages may declare the same uniform, but only with one type: float against vec2 gives
    // no program, float against float does.
    EXPECT_EQ(GLProgram::createWithByteArrays("uniform float u_a; void main() {}",
                                              "uniform vec2 u_a; void main() {}"),
              nullptr);
    EXPECT_NE(GLProgram::createWithByteArrays("uniform float u_a; void main() {}",
                                              "uniform float u_a; void main() {}"),
              nullptr);
}

TEST_F(GLProgramStateTest, ValuesAreKeptByNameAndType) {
    GLProgramState* state = GLProgramState::create(effect());
    state->setUniformVec3("u_outlineColor", Vec3(0.2f, 0.4f, 0.6f));
    state->setUniformFloat("u_radius", 1.5f);
    state->setUniformInt("u_type", 2);
    state->setUniformVec4("u_color", Vec4(0.15f, 0.15f, 0.15f, 255.0f));
    state->setUniformVec2("resolution", Vec2(750.0f, 1334.0f));
    // Counts values that were set, not uniforms declared: the fragment alone declares seven.
    EXPECT_EQ(state->getUniformCount(), 5u);
    EXPECT_EQ(state->getUniformVec3("u_outlineColor"), Vec3(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(state->getUniformFloat("u_radius"), 1.5f);
    EXPECT_EQ(state->getUniformInt("u_type"), 2);
    EXPECT_EQ(state->getUniformVec4("u_color"), Vec4(0.15f, 0.15f, 0.15f, 255.0f));
    EXPECT_EQ(state->getUniformVec2("resolution"), Vec2(750.0f, 1334.0f));
    // A read of the wrong type gives no value instead of converting the stored 2, and it logs no
    // warning.
    EXPECT_FALSE(state->getUniformFloat("u_type").has_value());
    EXPECT_TRUE(warnings_.empty());

    state->setUniformFloat("u_radius", 3.0f);
    EXPECT_EQ(state->getUniformFloat("u_radius"), 3.0f);
    EXPECT_EQ(state->getUniformCount(), 5u);
}

TEST_F(GLProgramStateTest, UnknownNamesAndWrongTypesAreDropped) {
    GLProgramState* state = GLProgramState::create(effect());
    // Three rejected sets, one warning each: an undeclared name, a float for an int, and a vec4
    // for a vec3.
    state->setUniformFloat("u_radiuss", 1.0f);
    state->setUniformFloat("u_type", 1.0f);
    state->setUniformVec4("u_outlineColor", Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(state->getUniformCount(), 0u);
    EXPECT_EQ(warnings_.size(), 3u);
}

TEST_F(GLProgramStateTest, TextureValuesAreRetained) {
    Texture2D* first = Texture2D::createWithSize("a", 4, 4);
    Texture2D* second = Texture2D::createWithSize("b", 4, 4);
    GLProgramState* state = GLProgramState::create(effect());
    // Taken after the state exists, so the later differences come from setting the uniform alone.
    unsigned before = first->getReferenceCount();
    state->setUniformTexture("u_texture", first);
    EXPECT_EQ(first->getReferenceCount(), before + 1);
    EXPECT_EQ(state->getUniformTexture("u_texture"), first);
    // Replacing the value must release the old texture, bringing its count from before + 1 back to
    // before.
    state->setUniformTexture("u_texture", second);
    EXPECT_EQ(first->getReferenceCount(), before);
    EXPECT_EQ(state->getUniformTexture("u_texture"), second);
}

TEST_F(GLProgramStateTest, EachProgramHasOneSharedState) {
    GLProgram* program = effect();
    GLProgramCache::getInstance().addGLProgram(program, "shader_gray");
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgramName("shader_gray");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), shared);
    EXPECT_EQ(shared->getGLProgram(), program);
    // A state from create is separate from the shared one, even for the same program.
    EXPECT_NE(GLProgramState::create(program), shared);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("shader_none"), nullptr);
}

TEST_F(GLProgramStateTest, ResetKeepsOnlyTheBuiltIns) {
    auto& cache = GLProgramCache::getInstance();
    const char* standardName = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    GLProgram* standard = cache.getGLProgram(standardName);
    GLProgramState* standardState = GLProgramState::getOrCreateWithGLProgram(standard);
    cache.addGLProgram(effect(), "shader_gray");
    // Puts another program under a built-in name, so reset has to bring back the original object,
    // not merely drop added names. The original's shared state must survive as well.
    cache.addGLProgram(effect(), standardName);
    cache.reset();
    EXPECT_EQ(cache.getGLProgram("shader_gray"), nullptr);
    EXPECT_EQ(cache.getGLProgram(standardName), standard);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(standard), standardState);
}

}  // namespace
