#include "text/Localization.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

using Localization::kLanguages;
using Localization::Texts;

namespace {

constexpr std::string_view kMeantToBeEmpty = "---";

std::string_view s_current = kLanguages.front();
std::map<std::string, Texts, std::less<>> s_texts;

Texts ReadTexts(std::string_view language)
{
    Texts texts;
    for (const std::string& file : Platform::ListPackagedFiles("text/" + std::string(language))) {
        if (!file.ends_with(".json"))
            continue;
        try {
            texts.merge(nlohmann::json::parse(Platform::ReadPackagedFile(file)).get<Texts>());
        } catch (const std::exception& error) {
            Log::Error("The texts of {0} cannot be read: {1}", file, error.what());
        }
    }
    return texts;
}

const std::string* OwnText(std::string_view language, std::string_view key)
{
    const Texts& texts = Localization::TextsOf(language);
    const auto found = texts.find(key);
    return found == texts.end() || found->second.empty() ? nullptr : &found->second;
}

const std::string* BorrowedText(std::string_view key)
{
    const auto base = [](std::string_view code) { return code.substr(0, code.find('-')); };
    for (const bool kindred : {true, false}) {
        for (const std::string_view language : kLanguages) {
            if ((base(language) == base(s_current)) != kindred)
                continue;
            if (const std::string* text = OwnText(language, key))
                return text;
        }
    }
    return nullptr;
}

} // namespace

std::string_view Localization::CurrentLanguage()
{
    return s_current;
}

void Localization::SetLanguage(std::string_view code)
{
    const int index = IndexOf(kLanguages, code);
    if (index < 0 || code == s_current)
        return;
    s_current = kLanguages[index];
    LanguageChanged();
}

const std::string& Localization::Text(std::string_view key)
{
    static const std::string empty;
    const std::string* text = OwnText(s_current, key);
    if (!text)
        text = BorrowedText(key);
    if (!text)
        TermMissing(key);
    return text && *text != kMeantToBeEmpty ? *text : empty;
}

const Texts& Localization::TextsOf(std::string_view language)
{
    auto found = s_texts.find(language);
    if (found == s_texts.end())
        found = s_texts.emplace(language, ReadTexts(language)).first;
    return found->second;
}

void Localization::ReplaceTexts(std::string_view language, Texts texts)
{
    s_texts[std::string(language)] = std::move(texts);
}

std::string Localization::InSentence(std::string_view text)
{
    const std::string first = Utf8::Substring(text, 0, 1);
    return Utf8::ToLower(first) + std::string(text.substr(first.size()));
}
