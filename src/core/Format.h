// Composite formatting of "{0}" templates: "{0} {1}", "{0:N0}", "{0,5}", "{{" and "}}".
// A placeholder without a value, or a broken template, is left as written: formatting never
// throws, whatever the template (texts come from data files and translators).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class FormatArg {
public:
    FormatArg(const char* s) : _v(std::string(s ? s : "")) {}
    FormatArg(std::string s) : _v(std::move(s)) {}
    FormatArg(std::string_view s) : _v(std::string(s)) {}
    FormatArg(bool b) : _v(b) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T i) : _v(std::int64_t(i)) {}
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T d) : _v(double(d)) {}

    /// The value written with a format string such as "N0", "F2", "D3", "0.0" or none.
    std::string ToString(std::string_view format) const;

private:
    std::variant<std::string, bool, std::int64_t, double> _v;
};

/// Fills "{n}" placeholders of `format` with `args`.
std::string FormatWith(std::string_view format, const std::vector<FormatArg>& args);

template <class... A>
std::string Format(std::string_view format, A&&... args) {
    return FormatWith(format, std::vector<FormatArg>{FormatArg(std::forward<A>(args))...});
}
