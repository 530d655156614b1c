#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/android/java_value.h"

namespace platform {

struct JavaCall {
    std::string className;
    std::string name;
    std::string signature;
    std::vector<JavaValue> arguments;
};

// The Java side's static methods as the native side reaches them: looked up by class, name and
// signature, as on the device, so a caller with a wrong signature finds nothing. The Android side
// (tests, the host) defines the methods and their answers; every call is recorded. Safe to use
// from any thread; a method's handler runs on the caller's thread.
class JavaBridge {
public:
    static constexpr const char* kActivityClass = "com/zub/iab/ZubActivity";
    using Handler = std::function<JavaValue(const std::vector<JavaValue>& arguments)>;

    static JavaBridge& getInstance();

    // Throws std::invalid_argument for a signature the bridge cannot carry, or a fixed result whose
    // type is not the signature's result type.
    void defineStaticMethod(std::string className, std::string name, std::string signature, Handler handler);
    void defineStaticMethod(std::string className, std::string name, std::string signature,
                            JavaValue result = {});
    void removeStaticMethod(std::string_view className, std::string_view name, std::string_view signature);

    bool hasStaticMethod(std::string_view className, std::string_view name, std::string_view signature) const;
    // Nothing when the class lacks the method: the caller skips the call and keeps its default.
    // Arguments that do not match the signature would crash the device's runtime; here they throw
    // std::invalid_argument so the caller's test fails.
    std::optional<JavaValue> callStatic(std::string_view className, std::string_view name,
                                        std::string_view signature, std::vector<JavaValue> arguments = {});
    // The result as T, which must be the signature's result type.
    template <class T>
    std::optional<T> callStaticAs(std::string_view className, std::string_view name,
                                  std::string_view signature, std::vector<JavaValue> arguments = {}) {
        std::optional<JavaValue> result = callStatic(className, name, signature, std::move(arguments));
        if (!result) return std::nullopt;
        if (const T* value = std::get_if<T>(&*result)) return *value;
        throw std::invalid_argument("result of " + std::string(name) + " asked for as the wrong type");
    }

    std::vector<JavaCall> calls() const;
    std::vector<JavaCall> callsTo(std::string_view name) const;
    void clearCalls();
    // Forgets every method and every recorded call.
    void reset();

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    struct Method {
        JavaSignature signature;
        Handler handler;
    };

    mutable std::mutex mutex_;
    std::map<Key, Method> methods_;
    std::vector<JavaCall> calls_;
};

}  // namespace platform
