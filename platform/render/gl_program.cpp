#include "platform/render/gl_program.h"

#include <regex>

#include "platform/core/log.h"

namespace platform {
namespace {

UniformType uniformTypeOf(const std::string& glslType) {
    if (glslType == "int" || glslType == "bool") return UniformType::Int;
    if (glslType == "float") return UniformType::Float;
    if (glslType == "vec2") return UniformType::Vec2;
    if (glslType == "vec3") return UniformType::Vec3;
    if (glslType == "vec4") return UniformType::Vec4;
    if (glslType == "sampler2D") return UniformType::Sampler2D;
    return UniformType::Other;
}

std::string withoutComments(const std::string& source) {
    static const std::regex comments(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(source, comments, " ");
}

bool hasMain(const std::string& source) {
    static const std::regex mainFunction(R"(\bvoid\s+main\s*\()");
    return std::regex_search(source, mainFunction);
}

// Adds the uniforms a source declares; false when one clashes with an earlier declaration.
bool collectUniforms(const std::string& source, std::map<std::string, UniformType>& uniforms,
                     std::string& clash) {
    static const std::regex declaration(R"(\buniform\s+(?:(?:lowp|mediump|highp)\s+)?(\w+)\s+([^;]+);)");
    static const std::regex declarator(R"(\s*(\w+)\s*(?:\[[^\]]*\])?\s*)");
    for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
        UniformType type = uniformTypeOf((*it)[1].str());
        std::string names = (*it)[2].str();
        std::size_t start = 0;
        while (start <= names.size()) {
            std::size_t comma = names.find(',', start);
            std::string part =
                names.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            std::smatch match;
            if (std::regex_match(part, match, declarator)) {
                auto [entry, inserted] = uniforms.try_emplace(match[1].str(), type);
                if (!inserted && entry->second != type) {
                    clash = entry->first;
                    return false;
                }
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    return true;
}

}  // namespace

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource,
                                           const std::string& fragmentSource) {
    auto* program = new GLProgram;
    if (!program->init(vertexSource, fragmentSource)) {
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource) {
    std::string vertex = withoutComments(vertexSource);
    std::string fragment = withoutComments(fragmentSource);
    if (!hasMain(vertex)) {
        Log::error("GLProgram: the vertex shader has no main function");
        return false;
    }
    if (!hasMain(fragment)) {
        Log::error("GLProgram: the fragment shader has no main function");
        return false;
    }
    std::string clash;
    if (!collectUniforms(vertex, uniforms_, clash) || !collectUniforms(fragment, uniforms_, clash)) {
        Log::error("GLProgram: the shaders declare uniform \"" + clash + "\" with two types");
        return false;
    }
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    return true;
}

std::optional<UniformType> GLProgram::getUniformType(const std::string& name) const {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
