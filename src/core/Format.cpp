/*
 * Turns numbers, strings and bools into text and fills the numbered placeholders of a template
 * with them. FormatWith walks the template once, asks FormatArg::ToString for the text of each
 * placeholder it can resolve, then pads that text to the requested width. ToString tries the
 * letter formats first, then a digit pattern through Custom, and last the plain form, so an
 * unknown format still gives readable text.
 */
#include "src/core/Format.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Commas go in from right to left, so an insertion never shifts the places still to be visited.
// 1234567 gets one at index 4, then at index 1, giving 1,234,567. The index is signed because the
// last step may pass below zero, and stopping at start keeps -123 from becoming -,123.
std::string Grouped(double v, int decimals) {
    std::string s = Fixed(v, decimals);
    std::size_t start = (s[0] == '-') ? 1 : 0;
    std::size_t dot = s.find('.');
    std::size_t intEnd = dot == std::string::npos ? s.size() : dot;
    for (std::ptrdiff_t i = std::ptrdiff_t(intEnd) - 3; i > std::ptrdiff_t(start); i -= 3) s.insert(std::size_t(i), ",");
    return s;
}

// Custom numeric formats made of '0', '#' and one '.': "0", "0.0", "0.##", "00".
bool Custom(double v, std::string_view f, std::string& out) {
    std::size_t dot = f.find('.');
    std::string_view intPart = f.substr(0, dot);
    std::string_view frac = dot == std::string_view::npos ? std::string_view{} : f.substr(dot + 1);
    for (char c : f)
        if (c != '0' && c != '#' && c != '.') return false;
    // A '0' is a digit that must appear, a '#' one that may. For "0.##" this gives minInt 1,
    // minFrac 0 and maxFrac 2.
    int minInt = 0;
    for (char c : intPart) minInt += c == '0';
    int minFrac = 0, maxFrac = int(frac.size());
    for (char c : frac) minFrac += c == '0';
    std::string s = Fixed(v, maxFrac);
    // Formats with the most decimals, then drops trailing zeros down to minFrac. With "0.##", 1.5
    // goes from 1.50 to 1.5, and 2 goes from 2.00 to "2.", whose bare point is then removed.
    if (maxFrac > minFrac) {
        std::size_t cut = s.size();
        while (cut > 0 && s[cut - 1] == '0' && int(s.size() - s.find('.') - 1) - int(s.size() - cut) > minFrac) --cut;
        s.resize(cut);
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // The sign is set aside so that zero padding lands after it: -5 with "00" gives -05.
    bool neg = !s.empty() && s[0] == '-';
    std::string digits = neg ? s.substr(1) : s;
    std::size_t d = digits.find('.');
    std::size_t intLen = d == std::string::npos ? digits.size() : d;
    if (int(intLen) < minInt) digits.insert(0, std::size_t(minInt) - intLen, '0');
    // Without a '0' before the point the leading zero is dropped, so 0.5 with "#.##" gives .5.
    if (minInt == 0 && digits.rfind("0.", 0) == 0) digits.erase(0, 1);
    out = (neg ? "-" : "") + digits;
    return true;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    if (auto* s = std::get_if<std::string>(&_v)) return *s;
    if (auto* b = std::get_if<bool>(&_v)) return *b ? "True" : "False";
    bool isInt = std::holds_alternative<std::int64_t>(_v);
    double v = isInt ? double(std::get<std::int64_t>(_v)) : std::get<double>(_v);
    if (format.empty()) {
        // Printed from the integer itself, since a double cannot hold every 64-bit value exactly.
        if (isInt) return std::to_string(std::get<std::int64_t>(_v));
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.7g", v);  // like a single-precision float
        return buf;
    }
    // Clearing this bit upper-cases an ASCII letter, so "n0" and "N0" are the same format.
    char kind = char(format[0] & ~0x20);
    // -1 means no digit count was given and -2 that the rest is not a number, as in "0.0", which
    // skips the letter formats and goes to Custom.
    int digits = -1;
    if (format.size() > 1) {
        digits = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') {
                digits = -2;
                break;
            }
            digits = digits * 10 + (c - '0');
        }
    }
    if (digits >= -1) {
        switch (kind) {
            case 'N': return Grouped(v, digits < 0 ? 2 : digits);
            case 'F': return Fixed(v, digits < 0 ? 2 : digits);
            // Pads the digits alone and adds the sign last: -7 with "D3" gives -007.
            case 'D': {
                std::string s = std::to_string(std::llround(std::fabs(v)));
                if (digits > int(s.size())) s.insert(0, std::size_t(digits) - s.size(), '0');
                return (v < 0 ? "-" : "") + s;
            }
            case 'P': return Fixed(v * 100, digits < 0 ? 2 : digits) + " %";
            default: break;
        }
    }
    std::string out;
    if (Custom(v, format, out)) return out;
    // Cannot recurse further, because an empty format returns before reaching this point.
    return ToString({});
}

std::string FormatWith(std::string_view f, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(f.size() + 16);
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '{' && i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        std::size_t close = f.find('}', i);
        if (close == std::string_view::npos) {
            out.append(f.substr(i));
            break;
        }
        std::string_view body = f.substr(i + 1, close - i - 1);
        std::string_view fmt;
        // The colon is split off before the comma is looked for, so a comma inside the format part
        // is not read as an alignment.
        if (auto colon = body.find(':'); colon != std::string_view::npos) {
            fmt = body.substr(colon + 1);
            body = body.substr(0, colon);
        }
        int align = 0;
        bool alignOk = true;
        if (auto comma = body.find(','); comma != std::string_view::npos) {
            // Copied into a string because strtol needs a terminated text, which a view does not
            // promise.
            std::string a(body.substr(comma + 1));
            body = body.substr(0, comma);
            char* end = nullptr;
            long v = std::strtol(a.c_str(), &end, 10);
            alignOk = end && *end == '\0' && !a.empty();
            align = int(v);
        }
        std::size_t index = 0;
        // At most five digits are accepted, which keeps the index from overflowing.
        bool ok = !body.empty() && alignOk && body.size() < 6;
        for (char d : body) {
            if (d < '0' || d > '9') ok = false;
            else index = index * 10 + std::size_t(d - '0');
        }
        if (!ok || index >= args.size()) {
            out.append(f.substr(i, close - i + 1));  // no value for it: keep the placeholder
        } else {
            std::string v = args[index].ToString(fmt);
            std::size_t width = std::size_t(std::abs(align));
            // A positive width aligns right and a negative one left: 42 in "{0,5}" gets three
            // spaces in front. The width counts bytes, and longer text is not cut.
            if (v.size() < width) {
                if (align > 0) v.insert(0, width - v.size(), ' ');
                else v.append(width - v.size(), ' ');
            }
            out += v;
        }
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}
