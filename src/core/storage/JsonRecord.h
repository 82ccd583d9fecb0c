// JsonRecord: reads and writes the game's own records (the save file, the remote texts)
// as JSON objects whose members are the record's fields, in declaration order.
//
// A record lists its fields once, for any visitor:
//     template <class V> void visit(V& v) { v("Level", Level); v("Coins", Coins); }
//
// Reading is tolerant of what outside files do: a missing member keeps the field's
// current value, an unknown member is ignored. A member of the wrong type (or a number
// out of the field's range) is an error; in strict mode the whole read fails with
// JsonRecordError. In lenient mode only what is wrong is lost, at every depth: a wrong
// member keeps its field's value, a nested record is read member by member, and a bad
// element of a list (or entry of a dictionary) is dropped while the good ones stay. Each
// loss is reported with its path ("Shop.list[1]: Value.Unlocked: expected true or false").
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace JsonRecord {

using Json = nlohmann::ordered_json;

/// A member whose value does not fit its field.
class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct AnyVisitor {
    template <class T>
    AnyVisitor& operator()(const char*, T&) {
        return *this;
    }
};
template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(std::declval<T&>().visit(std::declval<AnyVisitor&>()))>>
    : std::true_type {};
template <class T, class = void>
struct IsListRecord : std::false_type {};  // a record stored as {"list":[...]}
// Asks for the `list` member too: inside the pair type itself `SerializableKeyValuePair`
// names the pair (its injected class name), so the nested type alone also matches the pair.
template <class T>
struct IsListRecord<T, std::void_t<typename T::SerializableKeyValuePair, decltype(std::declval<T&>().list)>>
    : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

class Reader;
template <class T>
void ReadValue(const Json& j, T& out);
template <class T>
void ReadLenient(const Json& j, T& out, const std::string& path, std::vector<std::string>* problems);

/// Visitor that fills a record's fields from a JSON object.
class Reader {
public:
    Reader(const Json& source, bool lenient, std::vector<std::string>* problems = nullptr,
           std::string prefix = "")
        : _source(source), _lenient(lenient), _problems(problems), _prefix(std::move(prefix)) {}

    template <class T>
    Reader& operator()(const char* name, T& field) {
        auto it = _source.find(name);
        if (it == _source.end()) return *this;
        std::string path = _prefix + name;
        try {
            T value = field;  // read into a copy: a failed member leaves the field untouched
            if (_lenient)
                ReadLenient(*it, value, path, _problems);
            else
                ReadValue(*it, value);
            field = std::move(value);
        } catch (const JsonRecordError& e) {
            std::string what = path + ": " + e.what();
            if (!_lenient) throw JsonRecordError(std::string(name) + ": " + e.what());
            if (_problems) _problems->push_back(what);
        }
        return *this;
    }

private:
    const Json& _source;
    bool _lenient;
    std::vector<std::string>* _problems;
    std::string _prefix;
};

/// Visitor that writes a record's fields into a JSON object, in visiting order.
class Writer {
public:
    explicit Writer(Json& sink) : _sink(sink) {}
    template <class T>
    Writer& operator()(const char* name, const T& field);

private:
    Json& _sink;
};

template <class T>
Json WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Json(value);
    } else if constexpr (detail::IsVector<T>::value) {
        Json out = Json::array();
        for (const auto& e : value) out.push_back(WriteValue<typename T::value_type>(e));
        return out;
    } else if constexpr (detail::IsListRecord<T>::value) {
        Json out = Json::object();
        out["list"] = WriteValue(value.list);
        return out;
    } else {
        static_assert(detail::IsRecord<T>::value, "no JSON form for this type");
        Json out = Json::object();
        Writer w(out);
        const_cast<T&>(value).visit(w);
        return out;
    }
}

template <class T>
Writer& Writer::operator()(const char* name, const T& field) {
    _sink[name] = WriteValue(field);
    return *this;
}

/// Reads a record's fields from `source`, which must be a JSON object. `prefix` goes in
/// front of the member names in the problems reported.
template <class T>
void ReadRecord(const Json& source, T& record, bool lenient, std::vector<std::string>* problems = nullptr,
                const std::string& prefix = "") {
    if (!source.is_object())
        throw JsonRecordError("expected an object, got " + std::string(source.type_name()));
    Reader r(source, lenient, problems, prefix);
    record.visit(r);
}

/// The record as a JSON object.
template <class T>
Json WriteRecord(const T& record) {
    return WriteValue(record);
}

template <class T>
void ReadValue(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean())
            throw JsonRecordError("expected true or false, got " + std::string(j.type_name()));
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw JsonRecordError("expected a string, got " + std::string(j.type_name()));
        out = j.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadValue(j, raw);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        // Whole numbers only, and only those the field can hold.
        using Lim = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(Lim::max())) throw JsonRecordError("number out of range");
            out = static_cast<T>(v);
        } else if (j.is_number_integer()) {
            auto v = j.get<std::int64_t>();
            if (v < static_cast<std::int64_t>(Lim::min()) || v > static_cast<std::int64_t>(Lim::max()))
                throw JsonRecordError("number out of range");
            out = static_cast<T>(v);
        } else if (j.is_number_float()) {
            double v = j.get<double>();
            if (!std::isfinite(v) || v != std::floor(v) || v < double(Lim::min()) || v > double(Lim::max()))
                throw JsonRecordError("expected a whole number");
            out = static_cast<T>(v);
        } else {
            throw JsonRecordError("expected a whole number, got " + std::string(j.type_name()));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) throw JsonRecordError("expected a number, got " + std::string(j.type_name()));
        double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<T>::max()))
            throw JsonRecordError("number out of range");
        out = static_cast<T>(v);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) throw JsonRecordError("expected an array, got " + std::string(j.type_name()));
        T list;
        list.reserve(j.size());
        for (const auto& e : j) {
            typename T::value_type item{};
            ReadValue(e, item);
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else if constexpr (detail::IsListRecord<T>::value) {
        if (!j.is_object()) throw JsonRecordError("expected an object, got " + std::string(j.type_name()));
        T dict;
        auto it = j.find("list");
        if (it != j.end()) ReadValue(*it, dict.list);
        out = std::move(dict);
    } else {
        static_assert(detail::IsRecord<T>::value, "no JSON form for this type");
        T record{};  // a nested record starts from its own defaults
        ReadRecord(j, record, false);
        out = std::move(record);
    }
}

/// Reads `j` into `out` losing only what is wrong inside it (see the file comment); throws
/// JsonRecordError only when `j` itself has the wrong shape. Losses go to `problems`.
template <class T>
void ReadLenient(const Json& j, T& out, const std::string& path, std::vector<std::string>* problems) {
    if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) throw JsonRecordError("expected an array, got " + std::string(j.type_name()));
        T list;
        list.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            try {
                ReadValue(j[i], item);  // an element is whole or dropped
                list.push_back(std::move(item));
            } catch (const JsonRecordError& e) {
                if (problems) problems->push_back(path + "[" + std::to_string(i) + "]: dropped, " + e.what());
            }
        }
        out = std::move(list);
    } else if constexpr (detail::IsListRecord<T>::value) {
        if (!j.is_object()) throw JsonRecordError("expected an object, got " + std::string(j.type_name()));
        T dict;
        auto it = j.find("list");
        if (it != j.end()) ReadLenient(*it, dict.list, path + ".list", problems);
        out = std::move(dict);
    } else if constexpr (detail::IsRecord<T>::value) {
        T record{};  // a nested record starts from its own defaults
        ReadRecord(j, record, true, problems, path + ".");
        out = std::move(record);
    } else {
        ReadValue(j, out);
    }
}

}  // namespace JsonRecord
