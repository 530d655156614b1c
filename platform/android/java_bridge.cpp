/*
 * Emulates calls from native code to static Java methods through a table of handlers. Defining a
 * method parses its signature once, and a call then looks the method up, checks the arguments,
 * records the call, runs the handler and checks the answer's type. The method table and the call
 * record share one mutex, which is released before a handler runs.
 */
#include "platform/android/java_bridge.h"

#include <utility>

namespace platform {
namespace {

std::tuple<std::string, std::string, std::string> keyOf(std::string_view className, std::string_view name,
                                                        std::string_view signature) {
    return {std::string(className), std::string(name), std::string(signature)};
}

JavaSignature parseOrThrow(const std::string& name, const std::string& signature) {
    std::optional<JavaSignature> parsed = JavaSignature::parse(signature);
    // Thrown before the table is touched, so a failed definition leaves an earlier one under the
    // same key in place.
    if (!parsed) throw std::invalid_argument("method " + name + ": cannot carry signature " + signature);
    return *parsed;
}

}  // namespace

JavaBridge& JavaBridge::getInstance() {
    static JavaBridge instance;
    return instance;
}

void JavaBridge::defineStaticMethod(std::string className, std::string name, std::string signature,
                                    Handler handler) {
    Method method{parseOrThrow(name, signature), std::move(handler)};
    std::lock_guard lock(mutex_);
    // Defining the same class, name and signature again replaces the handler.
    methods_[Key{std::move(className), std::move(name), std::move(signature)}] = std::move(method);
}

void JavaBridge::defineStaticMethod(std::string className, std::string name, std::string signature,
                                    JavaValue result) {
    const JavaSignature parsed = parseOrThrow(name, signature);
    // An omitted result is an empty value, which counts as void, so leaving it out works only for
    // signatures ending in V.
    if (javaTypeOf(result) != parsed.result) {
        throw std::invalid_argument("method " + name + " returns " + javaTypeName(parsed.result) + ", not " +
                                    javaTypeName(javaTypeOf(result)));
    }
    // The fixed result is wrapped in a handler that ignores its arguments, so callStatic has a
    // single path for both forms.
    defineStaticMethod(std::move(className), std::move(name), std::move(signature),
                       [result](const std::vector<JavaValue>&) { return result; });
}

void JavaBridge::removeStaticMethod(std::string_view className, std::string_view name,
                                    std::string_view signature) {
    std::lock_guard lock(mutex_);
    methods_.erase(keyOf(className, name, signature));
}

bool JavaBridge::hasStaticMethod(std::string_view className, std::string_view name,
                                 std::string_view signature) const {
    std::lock_guard lock(mutex_);
    return methods_.count(keyOf(className, name, signature)) > 0;
}

std::optional<JavaValue> JavaBridge::callStatic(std::string_view className, std::string_view name,
                                                std::string_view signature,
                                                std::vector<JavaValue> arguments) {
    Method method;
    {
        std::lock_guard lock(mutex_);
        auto it = methods_.find(keyOf(className, name, signature));
        if (it == methods_.end()) return std::nullopt;
        // Copied out so the lock can be dropped: a handler may call back into the bridge, or even
        // remove its own method, without deadlock or losing the function being run.
        method = it->second;
    }
    const std::vector<JavaType>& expected = method.signature.parameters;
    bool matches = arguments.size() == expected.size();
    // The counts are compared first, so the loop cannot read past the given arguments. Types must
    // match exactly: an int passed where the signature has J is refused, not widened.
    for (std::size_t i = 0; matches && i < expected.size(); ++i)
        matches = javaTypeOf(arguments[i]) == expected[i];
    if (!matches) {
        // Lists the types actually given, so an int and a String read as "called with (int,
        // String)".
        std::string given;
        for (const JavaValue& argument : arguments) {
            given += given.empty() ? "" : ", ";
            given += javaTypeName(javaTypeOf(argument));
        }
        throw std::invalid_argument(std::string(name) + std::string(signature) + " called with (" + given +
                                    ")");
    }
    {
        std::lock_guard lock(mutex_);
        // Reached only by calls that found their method and matched its signature. Recording comes
        // before the handler, so the call stays on record even when the handler throws, and the
        // handler can see it through calls().
        calls_.push_back(
            JavaCall{std::string(className), std::string(name), std::string(signature), arguments});
    }
    // A method defined with an empty handler answers void, which passes the check below only for a
    // void signature.
    JavaValue result = method.handler ? method.handler(arguments) : JavaValue{};
    if (javaTypeOf(result) != method.signature.result) {
        // A different exception type from the argument check: here the defined handler is at
        // fault, not the caller.
        throw std::logic_error("the Java side's " + std::string(name) + " answered " +
                               javaTypeName(javaTypeOf(result)) + " for " +
                               javaTypeName(method.signature.result));
    }
    return result;
}

std::vector<JavaCall> JavaBridge::calls() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can go through it while other threads add calls.
    return calls_;
}

std::vector<JavaCall> JavaBridge::callsTo(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<JavaCall> matching;
    for (const JavaCall& call : calls_) {
        // Compares the name alone, so calls to other classes or overloads with that name are
        // included, in the order they were made.
        if (call.name == name) matching.push_back(call);
    }
    return matching;
}

void JavaBridge::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void JavaBridge::reset() {
    std::lock_guard lock(mutex_);
    methods_.clear();
    calls_.clear();
}

}  // namespace platform
