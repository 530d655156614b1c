/*
 * Links values held in a variant to Java type tags and to the text form of method signatures. A
 * value's tag is simply its position in the variant, which works only while the enum and the
 * variant keep the same order. The signature parser eats its text from the front one type at a
 * time and accepts it only when nothing is left over.
 */
#include "platform/android/java_value.h"

#include <type_traits>

namespace platform {
namespace {

// True when the variant alternative at the enum value's position is T.
template <JavaType type, class T>
constexpr bool holds =
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(type), JavaValue>, T>;
// Breaks the build if the enum and the variant drift apart; a new type needs a line here as well.
static_assert(holds<JavaType::Void, std::monostate> && holds<JavaType::Boolean, bool> &&
              holds<JavaType::Int, std::int32_t> && holds<JavaType::Long, std::int64_t> &&
              holds<JavaType::Float, float> && holds<JavaType::Double, double> &&
              holds<JavaType::String, std::string> && holds<JavaType::IntArray, std::vector<std::int32_t>>);

// Reads one type at the front of `text` and consumes it.
std::optional<JavaType> takeType(std::string_view& text) {
    static constexpr std::string_view kString = "Ljava/lang/String;";
    static constexpr std::string_view kIntArray = "[I";
    if (text.empty()) return std::nullopt;
    // substr cuts its count to the text's length, so a text shorter than the pattern just compares
    // unequal.
    if (text.substr(0, kString.size()) == kString) {
        text.remove_prefix(kString.size());
        return JavaType::String;
    }
    if (text.substr(0, kIntArray.size()) == kIntArray) {
        text.remove_prefix(kIntArray.size());
        return JavaType::IntArray;
    }
    std::optional<JavaType> type;
    switch (text.front()) {
        case 'V':
            type = JavaType::Void;
            break;
        case 'Z':
            type = JavaType::Boolean;
            break;
        case 'I':
            type = JavaType::Int;
            break;
        case 'J':
            type = JavaType::Long;
            break;
        case 'F':
            type = JavaType::Float;
            break;
        case 'D':
            type = JavaType::Double;
            break;
        // Also reached by other object types and other arrays: "[J" stops here at its bracket.
        default:
            return std::nullopt;
    }
    text.remove_prefix(1);
    return type;
}

}  // namespace

// A default-constructed value holds the first alternative, so it reports Void.
JavaType javaTypeOf(const JavaValue& value) { return static_cast<JavaType>(value.index()); }

const char* javaTypeName(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "void";
        case JavaType::Boolean:
            return "boolean";
        case JavaType::Int:
            return "int";
        case JavaType::Long:
            return "long";
        case JavaType::Float:
            return "float";
        case JavaType::Double:
            return "double";
        case JavaType::String:
            return "String";
        case JavaType::IntArray:
            return "int[]";
    }
    // Reached only by a number cast to the enum that names none of its values.
    return "?";
}

std::optional<JavaSignature> JavaSignature::parse(std::string_view text) {
    if (text.empty() || text.front() != '(') return std::nullopt;
    text.remove_prefix(1);
    JavaSignature signature;
    // For "(I[I)V" this loop collects Int and IntArray and stops at the bracket, leaving ")V".
    while (!text.empty() && text.front() != ')') {
        std::optional<JavaType> type = takeType(text);
        // Void is a result only, so "(V)V" is refused.
        if (!type || *type == JavaType::Void) return std::nullopt;
        signature.parameters.push_back(*type);
    }
    // The text ended before the closing bracket, as in "(I".
    if (text.empty()) return std::nullopt;
    text.remove_prefix(1);
    std::optional<JavaType> result = takeType(text);
    // Exactly one result type must remain: "()" has none, and "()VV" leaves a V behind.
    if (!result || !text.empty()) return std::nullopt;
    signature.result = *result;
    return signature;
}

}  // namespace platform
