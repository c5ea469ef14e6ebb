/*
 * Turns numbers and text into display strings. `TryFormat` scans a format for placeholders,
 * `FillPlaceholder` picks the value for each, and `FormatArg::ToString` passes a number that has a
 * pattern on to `FormatNumber`, which reads the pattern into a `NumberStyle` and lays out the
 * digits. The marks come from one shared `NumberMarks`, read anew at each call, so
 * `SetNumberMarks` affects later strings only. Nothing here locks it.
 */
#include "base/Format.h"

#include "base/Log.h"
#include "base/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

struct NumberStyle {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// Caps each count taken from a pattern, and so the padding and the power of ten in `FormatNumber`.
constexpr int kMostDigits = 15;

NumberMarks& Marks()
{
    static NumberMarks marks;
    return marks;
}

// A mark without "{0}" is simply put after the number.
std::string WithPercentSign(std::string_view number)
{
    std::string text = Marks().percent;
    const size_t at = text.find("{0}");
    return at == text.npos ? std::string(number) + text : text.replace(at, 3, number);
}

NumberStyle LetterStyle(char letter, std::optional<int> count)
{
    // A letter with no count gets one digit for D and two decimals for the others, so "N" writes
    // as "N2" does.
    const int digits = std::clamp(count.value_or(letter == 'D' ? 1 : 2), 0, kMostDigits);
    if (letter == 'D')
        return {.minWholeDigits = digits};
    return {.minDecimals = digits, .maxDecimals = digits, .grouped = letter != 'F', .percent = letter == 'P'};
}

NumberStyle PictureStyle(std::string_view picture)
{
    const size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    // Empty when the picture has no point. A # before the point is not counted, which is why "#,#"
    // asks for no whole digits.
    const std::string_view decimals = picture.substr(point);
    const auto count = [](std::string_view text, char mark) {
        return std::min(static_cast<int>(std::ranges::count(text, mark)), kMostDigits);
    };
    return {.minWholeDigits = count(whole, '0'),
            .minDecimals = count(decimals, '0'),
            .maxDecimals = count(decimals, '0') + count(decimals, '#'),
            .grouped = HasText(whole, ","),
            .percent = HasText(picture, "%")};
}

NumberStyle StyleOf(std::string_view pattern)
{
    const char letter = pattern.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
    if (HasText("NFPD", std::string_view(&letter, 1)))
        return LetterStyle(letter, ParseInt(pattern.substr(1)));
    return PictureStyle(pattern);
}

std::string Grouped(std::string digits)
{
    // Works from the right, so an inserted mark never shifts the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, Marks().group);
    return digits;
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> values)
{
    const size_t colon = inside.find(':');
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(values))
        return std::nullopt;
    return values[*index].ToString(colon == inside.npos ? "" : inside.substr(colon + 1));
}

} // namespace

void SetNumberMarks(NumberMarks marks)
{
    Marks() = std::move(marks);
}

const NumberMarks& CurrentNumberMarks()
{
    return Marks();
}

std::string FormatNumber(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return "-";
    const NumberStyle style = StyleOf(pattern);
    // Counts the value in units of its last decimal, so it is rounded only once: 0.4567 as "P1"
    // gives 457, later split into 45 and 7.
    const double scaled = std::round(std::abs(value) * std::pow(10.0, style.maxDecimals + (style.percent ? 2 : 0)));
    std::string digits = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
    // Zero has no digits of its own, so the padding alone decides what it shows. Padding also
    // guarantees at least `maxDecimals` digits for the split below: 0.05 as "0.00" goes from "5"
    // to "005".
    digits.insert(0, std::max<ptrdiff_t>(0, style.minWholeDigits + style.maxDecimals - std::ssize(digits)), '0');

    const std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0')
        decimals.pop_back();

    // A negative value that rounds to zero loses its sign: -0.3 as "N0" is "0".
    const std::string number =
        fmt::format("{}{}{}{}", value < 0 && scaled != 0 ? "-" : "", style.grouped ? Grouped(whole) : whole,
                    decimals.empty() ? "" : Marks().point, decimals);
    return style.percent ? WithPercentSign(number) : number;
}

std::string FormatPercent(double hundredths)
{
    return WithPercentSign(FormatNumber(hundredths, "0"));
}

std::string FormatArg::ToString(std::string_view pattern) const
{
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    // Without a pattern a whole number skips `double`, which cannot hold every `long long`
    // exactly.
    if (const auto* whole = std::get_if<long long>(&_value))
        return pattern.empty() ? std::to_string(*whole) : FormatNumber(static_cast<double>(*whole), pattern);
    const float real = std::get<float>(_value);
    if (!pattern.empty())
        return FormatNumber(real, pattern);
    std::string written = fmt::format("{}", real);
    if (const size_t point = written.find('.'); point != written.npos)
        written.replace(point, 1, Marks().point);
    return written;
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> values)
{
    std::string text;
    for (size_t brace; (brace = format.find_first_of("{}")) != format.npos;) {
        text += format.substr(0, brace);
        format.remove_prefix(brace);
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
            continue;
        }
        const size_t close = format.find('}');
        // A closing brace in front is unpaired, since doubled ones were taken above.
        if (close == 0 || close == format.npos)
            return std::nullopt;
        const std::optional<std::string> filled = FillPlaceholder(format.substr(1, close - 1), values);
        if (!filled)
            return std::nullopt;
        // Filled text is not scanned again, so braces inside a value stay as they are.
        text += *filled;
        format.remove_prefix(close + 1);
    }
    return text.append(format);
}

std::string Utils::StringFormatList(std::string_view format, std::span<const FormatArg> values)
{
    if (std::optional<std::string> text = TryFormat(format, values))
        return std::move(*text);
    // The failed format goes in as a value, which keeps its stray braces out of the message's own
    // format.
    Log::Error("String format failed: {0} (it has an unpaired brace or needs more than {1} values)", format,
               values.size());
    return std::string(format);
}
