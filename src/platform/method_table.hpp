// method_table.hpp - methods called by name. Each component class lists its named methods in
// one table (name -> member); messages, broadcasts, delayed calls and touch handlers all go
// through it. A member takes nothing, a text, or the scene object a touch pressed.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

namespace platform {

class Component;
class SceneObject;

// What a call by name carries: a text (messages) or the object a touch pressed (handlers).
struct MethodArg {
    std::string_view text;
    SceneObject* object = nullptr;

    static MethodArg of(SceneObject& pressed) { return {{}, &pressed}; }
};

struct NamedMethod {
    std::string_view name;
    void (*invoke)(Component& self, const MethodArg& arg);
};

using MethodTable = std::span<const NamedMethod>;

namespace detail {
template <typename>
struct MemberClass;
template <typename C, typename R, typename... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};
}  // namespace detail

// bindMethod<&Customer::MakeSlotFree>("MakeSlotFree"): one table row.
template <auto Member>
constexpr NamedMethod bindMethod(std::string_view name) {
    using Class = typename detail::MemberClass<decltype(Member)>::type;
    return {name, [](Component& self, const MethodArg& arg) {
                auto& target = static_cast<Class&>(self);
                if constexpr (std::is_invocable_v<decltype(Member), Class&>) {
                    (void)arg;
                    (target.*Member)();
                } else if constexpr (std::is_invocable_v<decltype(Member), Class&, SceneObject&>) {
                    if (arg.object) (target.*Member)(*arg.object);
                } else if constexpr (std::is_invocable_v<decltype(Member), Class&, SceneObject*>) {
                    (target.*Member)(arg.object);
                } else {
                    (target.*Member)(arg.text);
                }
            }};
}

// Declares a component's table: TAMBORLY_METHODS(bindMethod<&X::a>("a"), ...)
#define TAMBORLY_METHODS(...)                                              \
    ::platform::MethodTable methods() const override {                     \
        static const ::platform::NamedMethod namedMethods[] = {__VA_ARGS__};      \
        return namedMethods;                                               \
    }

}  // namespace platform
