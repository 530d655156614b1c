#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// The Java types that cross the bridge, with their signature letters: V Z I J F D,
// "Ljava/lang/String;" and "[I".
enum class JavaType { Void, Boolean, Int, Long, Float, Double, String, IntArray };

// One argument or result. The alternatives follow JavaType's order; an empty value is void.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::vector<std::int32_t>>;

JavaType javaTypeOf(const JavaValue& value);
const char* javaTypeName(JavaType type);

// A method signature such as "(ILjava/lang/String;)V".
struct JavaSignature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;

    // Nothing for malformed text or a type the bridge does not carry.
    static std::optional<JavaSignature> parse(std::string_view text);
};

}  // namespace platform
