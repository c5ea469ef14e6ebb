#pragma once

#include "base/Event.h"
#include "base/Format.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

/// The texts of the game, looked up by key in the flat JSON files of `data/text/<language>/`.
namespace Localization {

/// In the order of the language choice.
inline constexpr std::array<std::string_view, 12> kLanguages = {"en-GB", "en-US", "fr-FR", "de-DE", "it-IT", "es",
                                                                "pt",    "nl",    "tr",    "ru",    "zh-CN", "ko"};

using Texts = std::map<std::string, std::string, std::less<>>;

inline Event<> LanguageChanged;

/// Raised when a key has no text in any language, which is a fault that tests and tours look for.
inline Event<std::string_view> TermMissing;

std::string_view CurrentLanguage();

/// A code that is none of the twelve changes nothing.
void SetLanguage(std::string_view code);

/// The text in the current language. Where that has none, a kindred language's, or else the first that has one.
/// A text of "---" is meant to be empty, and an unknown key gives the empty text too.
const std::string& Text(std::string_view key);

/// A word kept as it read in the language of its day, such as a mail's sender "The Board", as the current language
/// writes it: the text of whichever of `keys` it is the text of in any language, or else the word as it stands.
std::string InCurrentLanguage(std::string_view word, std::span<const std::string_view> keys);
/// The same for a word that may be the text of any key, such as the caption of a button kept in a queued message. A
/// text of the current language stands as it is.
std::string InCurrentLanguage(std::string_view word);

/// Writes the choices of a text by number: "{0|anno|anni}" becomes the form that the current language gives the
/// value of placeholder 0 (the first for one, the second for more; Russian has a third for five and up). A form
/// that the text lacks is its last; the other placeholders stay for `Fill`.
std::string Choose(std::string_view text, std::span<const FormatArg> values);

/// Writes the choices and fills the placeholders.
std::string Fill(std::string_view text, std::span<const FormatArg> values);

template <class... Values>
std::string Format(std::string_view key, const Values&... values)
{
    return Fill(Text(key), std::initializer_list<FormatArg>{values...});
}

/// A text written to stand alone, put inside a sentence: only its first letter is lower-cased, so the nouns of
/// German keep their capitals.
std::string InSentence(std::string_view text);

/// One language's own texts as its files hold them, read on first use.
const Texts& TextsOf(std::string_view language);

/// Puts other texts in place of a language's files.
void ReplaceTexts(std::string_view language, Texts texts);

} // namespace Localization
