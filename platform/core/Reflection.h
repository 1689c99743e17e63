#pragma once
// Reflection: one table of fields and operations per component type. Scene files load fields through
// it, invoke() and button clicks find operations in it, and the console reads, sets and calls.
//
//   void LoadingScript::reflect(Reflection<LoadingScript>& r) {
//       r.field("LoadingText", &LoadingScript::LoadingText).field("isloading", &LoadingScript::isloading);
//   }
//
// Supported fields: bool, int, float, std::string, enums (with enumNames(E) found by lookup),
// glm::vec2/vec3, Color, Ref<GameObject>, Ref<a component>, Ref<an asset>, std::vector of those.
// Operations take nothing or one bool, int, float, string, GameObject* or component pointer; an
// operation returning Routine is started as a routine of the component.

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/FieldType.h"
#include "platform/core/Routine.h"
#include "platform/core/ValueConversion.h"

namespace fen {

class Component;

struct FieldInfo {
    std::string name;
    FieldType type;
    std::function<Value(const Component&)> get;
    std::function<void(Component&, const Value&)> set;
    bool isStatic = false;
    bool readOnly = false;
};

struct MethodInfo {
    std::string name;
    bool hasArgument = false;
    FieldType argument;
    std::function<void(Component&, const Value&)> call;
};

// Starts a routine returned by a reflected operation on the component that returned it.
void startReflectedRoutine(Component& owner, Routine routine);

template <class T>
class Reflection {
public:
    explicit Reflection(std::vector<FieldInfo>& fields, std::vector<MethodInfo>& methods)
        : fields(fields), methods(methods) {}

    // Brings a base class's fields and operations into this table.
    template <class Base>
    Reflection& inherit() {
        Reflection<Base> base(fields, methods);
        Base::reflect(base);
        return *this;
    }

    template <class M, class B>
    Reflection& field(std::string name, M B::*member) {
        FieldInfo info{std::move(name), fieldTypeOf<M>(), {}, {}, false};
        info.get = [member](const Component& c) { return toValue(static_cast<const T&>(c).*member); };
        info.set = [member, type = info.type](Component& c, const Value& v) {
            fromValue(v, type, static_cast<T&>(c).*member);
        };
        fields.push_back(std::move(info));
        return *this;
    }

    // A class-wide field: one copy for every component of the type.
    template <class M>
    Reflection& staticField(std::string name, M* variable) {
        FieldInfo info{std::move(name), fieldTypeOf<M>(), {}, {}, true};
        info.get = [variable](const Component&) { return toValue(*variable); };
        info.set = [variable, type = info.type](Component&, const Value& v) { fromValue(v, type, *variable); };
        fields.push_back(std::move(info));
        return *this;
    }

    // A field read and written through functions (derived values, clamped setters).
    template <class M>
    Reflection& property(std::string name, std::function<M(const T&)> getter, std::function<void(T&, M)> setter) {
        FieldInfo info{std::move(name), fieldTypeOf<M>(), {}, {}, false};
        info.get = [getter](const Component& c) { return toValue(getter(static_cast<const T&>(c))); };
        info.set = [setter, type = info.type](Component& c, const Value& v) {
            M value{};
            fromValue(v, type, value);
            setter(static_cast<T&>(c), std::move(value));
        };
        fields.push_back(std::move(info));
        return *this;
    }

    // A field that can be read but not set (a derived value, a count).
    template <class M>
    Reflection& readOnly(std::string name, std::function<M(const T&)> getter) {
        FieldInfo info{name, fieldTypeOf<M>(), {}, {}, false};
        info.get = [getter](const Component& c) { return toValue(getter(static_cast<const T&>(c))); };
        info.set = [name](Component&, const Value&) { throw FieldError(name + " is read-only"); };
        info.readOnly = true;
        fields.push_back(std::move(info));
        return *this;
    }

    template <class R, class B>
    Reflection& method(std::string name, R (B::*fn)()) {
        MethodInfo info{std::move(name), false, {}, {}};
        info.call = [fn](Component& c, const Value&) {
            T& self = static_cast<T&>(c);
            if constexpr (std::is_same_v<R, Routine>)
                startReflectedRoutine(c, (self.*fn)());
            else
                (self.*fn)();
        };
        methods.push_back(std::move(info));
        return *this;
    }

    template <class R, class B, class A>
    Reflection& method(std::string name, R (B::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        using Stored = typename ArgumentStorage<Arg>::type;
        MethodInfo info{std::move(name), true, fieldTypeOf<Stored>(), {}};
        info.call = [fn, type = info.argument](Component& c, const Value& v) {
            Stored stored{};
            fromValue(v, type, stored);
            T& self = static_cast<T&>(c);
            if constexpr (std::is_same_v<R, Routine>)
                startReflectedRoutine(c, (self.*fn)(ArgumentStorage<Arg>::pass(stored)));
            else
                (self.*fn)(ArgumentStorage<Arg>::pass(stored));
        };
        methods.push_back(std::move(info));
        return *this;
    }

private:
    // Pointer arguments are carried as references while the value is converted.
    template <class A>
    struct ArgumentStorage {
        using type = A;
        static const A& pass(const A& a) { return a; }
    };
    template <class P>
    struct ArgumentStorage<P*> {
        using type = Ref<P>;
        static P* pass(const Ref<P>& r) { return r.get(); }
    };

    std::vector<FieldInfo>& fields;
    std::vector<MethodInfo>& methods;
};

}  // namespace fen
