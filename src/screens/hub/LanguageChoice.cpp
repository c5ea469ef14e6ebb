/*
 * Lists the languages by their own names and, when one is chosen, stores its code before having
 * the language set up again.
 */
#include "screens/hub/LanguageChoice.h"

#include "base/Lists.h"
#include "game/core/DataManager.h"
#include "platform/Platform.h"
#include "text/Localization.h"

namespace {

/// Each in its own tongue, in the order of `Localization::kLanguages`.
constexpr const char* kLanguageNames[] = {"English (UK)", "English (US)", "Français", "Deutsch", "Italiano", "Español",
                                          "Português",    "Nederlands",   "Türkçe",   "Русский", "简体中文", "한국어"};
// A choice is an index into both lists, so they must be equally long. The check compares only the
// lengths: a changed order would still compile and pick the wrong language.
static_assert(Count(kLanguageNames) == Count(Localization::kLanguages));

void OnChangeLanguage(int language)
{
    Platform::Settings().SetString("prefLanguage", std::string(Localization::kLanguages.at(language)));
    Platform::Settings().TrySave();
    DataManager::SetupLanguage();
}

} // namespace

void LanguageChoice::ShowLanguages() const
{
    SetOptions({std::begin(kLanguageNames), std::end(kLanguageNames)},
               IndexOf(Localization::kLanguages, Localization::CurrentLanguage()));
    OnChanged(OnChangeLanguage);
}
