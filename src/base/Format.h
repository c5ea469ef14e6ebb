#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// How a language writes numbers: the mark between groups of three digits, the decimal mark, where the percent
/// sign goes ("{0}" stands for the number), and where the currency symbol ("{1}") stands beside an amount ("{0}").
struct NumberMarks {
    std::string group = ",";
    std::string point = ".";
    std::string percent = "{0}%";
    std::string money = "{1}{0}";
};

/// The marks that every number is written with from now on; English's until a language sets its own.
void SetNumberMarks(NumberMarks marks);
const NumberMarks& CurrentNumberMarks();

/// Writes a number by a pattern: "N0" and "F2" (that many decimals, N with thousands separators), "P0" (a percentage),
/// "D3" (padded), or a picture such as "#,#", "00", "0.##" or "0%", in which 0 is a digit that is always written and
/// # one that is written when needed. So "#,#" writes zero as nothing. Halves are written away from zero. The group,
/// decimal and percent marks are the current language's.
std::string FormatNumber(double value, std::string_view pattern);

/// A share already counted in hundredths, such as 45 for 45%, written whole with the language's percent sign.
std::string FormatPercent(double hundredths);

/// One value for a placeholder: a text or a number.
class FormatArg {
public:
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(std::string(text)) {}
    FormatArg(std::floating_point auto number) : _value(static_cast<float>(number)) {}
    FormatArg(std::integral auto number) : _value(static_cast<long long>(number)) {}

    /// A number follows the pattern when there is one.
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::string, long long, float> _value;
};

/// Fills "{0}", "{1:N0}" and so on; "{{" and "}}" are braces. Nothing when the format is bad or lacks a value.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> values);

namespace Utils {

/// Like `TryFormat`, but a format that does not fit is logged and returned as it stands.
std::string StringFormatList(std::string_view format, std::span<const FormatArg> values);

template <class... Values>
std::string StringFormat(std::string_view format, const Values&... values)
{
    return StringFormatList(format, std::initializer_list<FormatArg>{values...});
}

} // namespace Utils
