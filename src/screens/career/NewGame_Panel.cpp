/*
 * Takes the names, nationality and country of a new user and creates the user and then the game.
 * The button and the submit key of two fields all end in NewGame_Pressed, which does its own
 * checks because the keyboard can bypass the disabled button. Once the portrait has been chosen,
 * the avatar event leads on to GameIntro.
 */
#include "screens/career/NewGame_Panel.h"

#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/core/DataManager.h"
#include "game/core/UserCreation.h"
#include "screens/career/CreateAvatar_Panel.h"
#include "screens/career/GameIntro.h"
#include "text/Localization.h"

NewGame_Panel::NewGame_Panel() : BasePanel("career/NewDirector")
{
    continueBtn.OnClick([this] { NewGame_Pressed(); });
    _inputLastName.OnSubmit([this] { NewGame_Pressed(); });
    _inputNationality.OnSubmit([this] { NewGame_Pressed(); });
    RefreshOn(Localization::LanguageChanged);
    // The avatar can also be changed from the profile later, and the introduction must not open
    // then.
    Listen(CreateAvatar_Panel::OnUserAvatarChanged, [this] {
        if (IsCurrent())
            Panel<GameIntro>().BringIn();
    });
}

void NewGame_Panel::Refresh()
{
    DataManager::SetupLanguage();
    _language.ShowLanguages();
    // A change of language refreshes the screen too, and must not undo the country already chosen.
    OnChangePreferredCountry(HasUser() ? User()._prefCountry : _preferredCountry);
    ActivePanelUpdate();
}

void NewGame_Panel::ActivePanelUpdate()
{
    continueBtn.SetEnabled(HasBothNames());
}

bool NewGame_Panel::HasBothNames() const
{
    return !_inputFirstName.GetText().empty() && !_inputLastName.GetText().empty();
}

// Also called from Refresh. It redraws the picker with the new mark, and writes to the user only
// once there is one.
void NewGame_Panel::OnChangePreferredCountry(Country country)
{
    _preferredCountry = country;
    if (HasUser())
        User()._prefCountry = country;
    _countries.SetChoice(country, [this](Country chosen) { OnChangePreferredCountry(chosen); });
}

void NewGame_Panel::NewGame_Pressed()
{
    // The field keeps the keyboard behind the portrait editor, and nobody is to be created twice.
    if (!HasBothNames() || GameController::Exists())
        return;
    UserCreation::CreateUser(_inputFirstName.GetText(), _inputLastName.GetText(), _preferredCountry,
                             _inputNationality.GetText());
    GameController::Create();
}
