#pragma once

#include "text/Localization.h"

/// The key of a text, fit for a `constexpr` table. Calling it gives the text in the current language, with its
/// placeholders filled when values are given. The default term stands for "no text".
struct Term {
    const char* key = nullptr;

    std::string operator()() const { return key ? Localization::Text(key) : std::string(); }

    template <class... Values>
    std::string operator()(const Values&... values) const
    {
        return Localization::Fill((*this)(), std::initializer_list<FormatArg>{values...});
    }

    /// The text passed through the formatter with no values, as the texts that take none are shown: a brace meant
    /// literally is written doubled in them.
    std::string Formatted() const { return Localization::Fill((*this)(), {}); }

    constexpr explicit operator bool() const { return key != nullptr; }
    constexpr bool operator==(const Term& other) const
    {
        return std::string_view(key ? key : "") == std::string_view(other.key ? other.key : "");
    }
};
