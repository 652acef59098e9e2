#pragma once
// Described fields: each component (or plain record) lists its editor-set
// fields once, with name, member and default:
//
//   static void Describe(FieldList<Enemy>& f) {
//       f.Field("speed", &Enemy::speed, 3.0f);
//       f.Field("target", &Enemy::target);
//   }
//
// That one list applies the defaults at construction, loads the values from
// content (with errors naming file, object and field), copies live objects
// (remapping references into the copied tree) and writes values out for
// debugging. How a value type is read and copied is told by FieldCodec<T>.
// A numeric field may declare the values it accepts; content outside them is
// an error naming the field:
//
//       f.Field("speed", &Enemy::speed, 3.0f).Range(0.1f, 20.0f);
//
// Any field may be required (content that describes the object without it is
// an error naming the field) and may carry a check of its own, which returns
// what is wrong with a value or an empty text:
//
//       f.Field("homePage", &Links::homePage).Required().Check(SecureAddressProblem);

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Assert.h"
#include "platform/core/FieldContext.h"
#include "platform/core/Math.h"
#include "platform/core/NumberChars.h"

namespace Engine {

using Json = nlohmann::json;

/// One described field, type-erased over the address of the object holding it.
struct FieldInfo {
    std::string name;
    /// Content describing the object must give this field (FieldSpec::Required).
    bool required = false;
    std::function<void(void* object)> reset;
    std::function<void(void* object, const Json& value, LoadContext& context)> load;
    std::function<void(const void* source, void* target, const CopyContext& context)> copy;
    std::function<Json(const void* object)> save;
};

/// Reads, copies and writes values of type T. Specialise it for new value types.
template <typename T, typename Enable = void>
struct FieldCodec;

template <typename T>
concept HasFieldCodec = requires { sizeof(FieldCodec<T>); };

/// A number as content shows it: the shortest text that reads back to the same value.
template <typename N>
std::string NumberText(N value) {
    if constexpr (std::is_floating_point_v<N>) {
        return ShortestText(value);
    } else {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, written.ptr);
    }
}

template <typename T>
class FieldList;

/// What FieldList::Field returns: adds rules to the field it has just described.
template <typename T, typename C, typename M>
class FieldSpec {
public:
    FieldSpec(FieldInfo& info, M C::*member, M initial) : info(info), member(member), initial(std::move(initial)) {}

    /// Accepts only values from `min` to `max` (both included); content with
    /// any other value fails to load, naming the field and both bounds.
    FieldSpec& Range(M min, M max)
        requires(std::is_arithmetic_v<M> && !std::is_same_v<M, bool>)
    {
        ENGINE_ASSERT(initial >= min && initial <= max, "field '" + info.name + "': the range must hold the default");
        info.load = [load = std::move(info.load), member = member, min, max](void* object, const Json& value,
                                                                             LoadContext& context) {
            load(object, value, context);
            const M loaded = static_cast<T*>(object)->*member;
            if (loaded < min || loaded > max) {
                context.Fail(value.dump() + " is out of range: the field takes " + NumberText(min) + " to " + NumberText(max));
            }
        };
        return *this;
    }

    /// Content that describes the object must give this field: without it the
    /// load fails, naming the field. Objects made in code start from the default.
    FieldSpec& Required() {
        info.required = true;
        return *this;
    }

    /// Accepts only values for which `problem(value)` returns an empty text;
    /// for any other the load fails, naming the field, with that text. The
    /// default is not checked: a required field's default never comes from content.
    template <typename F>
        requires std::is_invocable_r_v<std::string, const F&, const M&>
    FieldSpec& Check(F problem) {
        info.load = [load = std::move(info.load), member = member, problem = std::move(problem)](
                        void* object, const Json& value, LoadContext& context) {
            load(object, value, context);
            if (const std::string text = problem(static_cast<T*>(object)->*member); !text.empty()) context.Fail(text);
        };
        return *this;
    }

private:
    // Refers into the list's vector: use this field's entry before describing the next field.
    FieldInfo& info;
    M C::*member;
    M initial;
};

template <typename T>
class FieldList {
public:
    /// Describes `member` under `name` with the given default.
    template <typename C, typename M, typename D>
    FieldSpec<T, C, M> Field(std::string name, M C::*member, D&& defaultValue) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the described type or a base");
        static_assert(HasFieldCodec<M>, "no FieldCodec for this member type");
        M initial = M(std::forward<D>(defaultValue));
        FieldInfo info;
        info.name = std::move(name);
        info.reset = [member, initial](void* object) { static_cast<T*>(object)->*member = initial; };
        info.load = [member](void* object, const Json& value, LoadContext& context) {
            FieldCodec<M>::Load(static_cast<T*>(object)->*member, value, context);
        };
        info.copy = [member](const void* source, void* target, const CopyContext& context) {
            FieldCodec<M>::Copy(static_cast<const T*>(source)->*member, static_cast<T*>(target)->*member, context);
        };
        info.save = [member](const void* object) { return FieldCodec<M>::Save(static_cast<const T*>(object)->*member); };
        fields.push_back(std::move(info));
        return FieldSpec<T, C, M>(fields.back(), member, std::move(initial));
    }

    /// Describes `member` with its value-initialised default (0, false, empty).
    template <typename C, typename M>
    FieldSpec<T, C, M> Field(std::string name, M C::*member) {
        return Field(std::move(name), member, M{});
    }

    /// Takes over the fields that base class B describes.
    template <typename B>
    FieldList& Base() {
        static_assert(std::is_base_of_v<B, T>);
        FieldList<B> base;
        B::Describe(base);
        for (FieldInfo& info : base.Take()) {
            FieldInfo adapted;
            adapted.name = info.name;
            adapted.required = info.required;
            adapted.reset = [f = info.reset](void* o) { f(static_cast<B*>(static_cast<T*>(o))); };
            adapted.load = [f = info.load](void* o, const Json& v, LoadContext& c) { f(static_cast<B*>(static_cast<T*>(o)), v, c); };
            adapted.copy = [f = info.copy](const void* s, void* t, const CopyContext& c) {
                f(static_cast<const B*>(static_cast<const T*>(s)), static_cast<B*>(static_cast<T*>(t)), c);
            };
            adapted.save = [f = info.save](const void* o) { return f(static_cast<const B*>(static_cast<const T*>(o))); };
            fields.push_back(std::move(adapted));
        }
        return *this;
    }

    std::vector<FieldInfo> Take() { return std::move(fields); }
    const std::vector<FieldInfo>& Fields() const { return fields; }

private:
    std::vector<FieldInfo> fields;
};

template <typename T>
concept Described = requires(FieldList<T>& list) { T::Describe(list); };

/// The fields of a described type, built once.
template <Described T>
const std::vector<FieldInfo>& FieldsOf() {
    static const std::vector<FieldInfo> fields = [] {
        FieldList<T> list;
        T::Describe(list);
        return list.Take();
    }();
    return fields;
}

/// Loads every field present in `value` (a JSON object) into `object`;
/// unknown keys other than those in `reserved` are errors, and so is a
/// required field that `value` leaves out.
void LoadFields(const std::vector<FieldInfo>& fields, void* object, const Json& value, LoadContext& context,
                std::initializer_list<std::string_view> reserved = {});
void CopyFields(const std::vector<FieldInfo>& fields, const void* source, void* target, const CopyContext& context);
Json SaveFields(const std::vector<FieldInfo>& fields, const void* object);

/// Human-readable JSON type of a value, for error messages.
std::string JsonKind(const Json& value);

// Codecs of the basic value types ---------------------------------------------

template <typename T>
struct TrivialCopy {
    static void Copy(const T& source, T& target, const CopyContext&) { target = source; }
};

template <>
struct FieldCodec<bool> : TrivialCopy<bool> {
    static void Load(bool& out, const Json& v, LoadContext& c) {
        if (!v.is_boolean()) c.Fail("expected true or false, got " + JsonKind(v));
        out = v.get<bool>();
    }
    static Json Save(bool v) { return v; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : TrivialCopy<T> {
    static void Load(T& out, const Json& v, LoadContext& c) {
        if (!v.is_number_integer()) c.Fail("expected an integer, got " + JsonKind(v));
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) c.Fail("integer out of range: " + v.dump());
            out = static_cast<T>(u);
            return;
        }
        const auto i = v.get<std::int64_t>();
        if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            c.Fail("integer out of range: " + v.dump());
        out = static_cast<T>(i);
    }
    static Json Save(T v) { return v; }
};

/// The JSON number `v` as a T; a number beyond what T holds is a content error
/// (converting it would give infinity, or undefined behaviour).
template <std::floating_point T>
T ReadNumber(const Json& v, LoadContext& c) {
    if (!v.is_number()) c.Fail("expected a number, got " + JsonKind(v));
    const double number = v.get<double>();
    if (std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) c.Fail("the number " + v.dump() + " is too large");
    return static_cast<T>(number);
}

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : TrivialCopy<T> {
    static void Load(T& out, const Json& v, LoadContext& c) { out = ReadNumber<T>(v, c); }
    static Json Save(T v) { return v; }
};

/// Enumerations are stored as their integer values.
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : TrivialCopy<T> {
    static void Load(T& out, const Json& v, LoadContext& c) {
        std::underlying_type_t<T> raw{};
        FieldCodec<std::underlying_type_t<T>>::Load(raw, v, c);
        out = static_cast<T>(raw);
    }
    static Json Save(T v) { return static_cast<std::underlying_type_t<T>>(v); }
};

template <>
struct FieldCodec<std::string> : TrivialCopy<std::string> {
    static void Load(std::string& out, const Json& v, LoadContext& c) {
        if (!v.is_string()) c.Fail("expected a text, got " + JsonKind(v));
        out = v.get<std::string>();
    }
    static Json Save(const std::string& v) { return v; }
};

/// Reads `count` numbers from a JSON array into `out`.
void LoadNumbers(float* out, int count, const Json& v, LoadContext& c);

template <>
struct FieldCodec<Vec2> : TrivialCopy<Vec2> {
    static void Load(Vec2& out, const Json& v, LoadContext& c) { LoadNumbers(&out.x, 2, v, c); }
    static Json Save(const Vec2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> : TrivialCopy<Vec3> {
    static void Load(Vec3& out, const Json& v, LoadContext& c) { LoadNumbers(&out.x, 3, v, c); }
    static Json Save(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Vec4> : TrivialCopy<Vec4> {
    static void Load(Vec4& out, const Json& v, LoadContext& c) { LoadNumbers(&out.x, 4, v, c); }
    static Json Save(const Vec4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
};

/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> : TrivialCopy<Quat> {
    static void Load(Quat& out, const Json& v, LoadContext& c) {
        Vec3 euler;
        LoadNumbers(&euler.x, 3, v, c);
        out = EulerToQuat(euler);
    }
    static Json Save(const Quat& v) { return FieldCodec<Vec3>::Save(QuatToEuler(v)); }
};

template <typename T>
struct FieldCodec<std::vector<T>, std::enable_if_t<HasFieldCodec<T>>> {
    static void Load(std::vector<T>& out, const Json& v, LoadContext& c) {
        if (!v.is_array()) c.Fail("expected a list, got " + JsonKind(v));
        std::vector<T> items(v.size());
        const std::string field = c.field;
        for (std::size_t i = 0; i < v.size(); ++i) {
            c.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Load(items[i], v[i], c);
        }
        c.field = field;
        out = std::move(items);
    }
    static void Copy(const std::vector<T>& source, std::vector<T>& target, const CopyContext& context) {
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) FieldCodec<T>::Copy(source[i], target[i], context);
    }
    static Json Save(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& item : v) out.push_back(FieldCodec<T>::Save(item));
        return out;
    }
};

/// Plain records with their own Describe are JSON objects of their fields.
template <typename T>
struct FieldCodec<T, std::enable_if_t<Described<T> && std::is_class_v<T> && std::is_default_constructible_v<T>>> {
    static void Load(T& out, const Json& v, LoadContext& c) {
        T record;
        for (const FieldInfo& f : FieldsOf<T>()) f.reset(&record);
        LoadFields(FieldsOf<T>(), &record, v, c);
        out = std::move(record);
    }
    static void Copy(const T& source, T& target, const CopyContext& context) {
        CopyFields(FieldsOf<T>(), &source, &target, context);
    }
    static Json Save(const T& v) { return SaveFields(FieldsOf<T>(), &v); }
};

}  // namespace Engine
