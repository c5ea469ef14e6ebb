/*
 * Lets a portrait be put together part by part for a player, a member of staff or the user.
 * Prepare notes whose it is, Refresh loads the portrait, and from then on the avatar widget holds
 * the working copy. Every pick, swatch or random draw goes through Change, which updates that copy
 * and rebuilds the tabs and previews from it. OnEndEdit alone writes the result back, to the
 * person chosen in Prepare, and tells the listeners.
 */
#include "screens/career/CreateAvatar_Panel.h"

#include "base/DebugLog.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/UserCreation.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "text/Localization.h"
#include "ui/art/AvatarManager.h"
#include "ui/art/PictureOf.h"

namespace {

constexpr int kMan = 0;
constexpr int kYoung = 0;
constexpr int kOlder = 1;
constexpr int kEitherAge = 2;
constexpr int kPlainShirt = 1;

} // namespace

/// One tab of choices.
struct CreateAvatar_Panel::Part {
    const char* term;
    // A pointer to the member lets the same code read and write any part, whichever tab is open.
    int AvatarSeed::*field;
    int (*count)(int gender);

    bool IsFace() const { return field == &AvatarSeed::_faceID; }

    int ChoiceOf(const AvatarSeed& parts) const
    {
        // The remainder keeps a stored number within the choices: hair 13 of 10 styles shows as 3.
        // The count must not be 0 here, which PartsOnOffer sees to by leaving such parts out.
        return IsFace() ? AvatarManager::GetFace(parts._faceID, parts._genderID, parts._ageID)
                        : parts.*field % count(parts._genderID);
    }

    /// The faces are the young ones and then the older ones.
    AvatarSeed With(AvatarSeed parts, int choice) const
    {
        // With 20 faces a band holds 10, so choice 13 becomes face 3 of the older band. For other
        // parts the value is not used and the age stays.
        const int perBand = count(parts._genderID) / 2;
        parts.*field = IsFace() ? choice % perBand : choice;
        parts._ageID = IsFace() ? choice / perBand : parts._ageID;
        return parts;
    }
};

CreateAvatar_Panel::CreateAvatar_Panel() : BasePanel("career/PortraitEditor")
{
    // A new director cannot do without a face.
    m_allowBackOnEsc = Presenter::Current().CurrentScene() != SceneID::UserCreation;
    Find("discard").SetVisible(m_allowBackOnEsc);
    OnClick("discard", [this] { Dismiss(); });
    OnClick("confirm", [this] { OnEndEdit(); });
    OnClick("randomise", [this] { RandomizeAvatar_Pressed(); });
    _tabs.OnChanged([this](int tab) {
        _tab = tab;
        ShowChoices();
        _scroll.ScrollToTop();
    });
}

void CreateAvatar_Panel::Prepare(const ScreenRequest& request)
{
    // A player goes before a member of staff if both are given; with neither, the portrait is the
    // user's.
    editPlayer = request.player;
    editStaff = request.player ? nullptr : request.staff;
}

void CreateAvatar_Panel::Refresh()
{
    // The tabs on offer depend on the person, so an index left from the last one could lie past
    // the end: a player has no clothes tab.
    _tab = 0;
    LoadPerson();
    Log::Debug("Current Seed: {0}", GetAvatarID());
    ShowChoices();
}

void CreateAvatar_Panel::LoadPerson() const
{
    const auto show = [this](int seed, const std::string& name, const std::string& nationality) {
        _avatar.SetFromSeed(seed);
        Text(Find("name")).SetText(name);
        Text(Find("nationality")).SetTextOrHide(nationality);
    };
    if (editPlayer) {
        show(editPlayer->_avatarID, editPlayer->_playerName, Utils::GetNationality(editPlayer->_countryID));
        // A player wears his kit instead of the clothes in his seed, which is why that tab is not
        // offered for him.
        _avatar.SetPlayerClothes(kPlainShirt, editPlayer->GetKitColor(1), editPlayer->GetKitColor(2));
    } else if (editStaff) {
        show(editStaff->_avatarID, editStaff->_name, Utils::GetNationality(editStaff->_countryID));
    } else {
        const ZEFUser& user = User();
        // A first portrait is drawn to suit the first name; the gender tab changes it.
        const int gender = UserCreation::PortraitGenderFor(user._firstName);
        // A stored 0 means the user has no portrait yet, so one is drawn at random.
        show(user._avatar != 0 ? user._avatar : AvatarSeed::Randomize(gender, kEitherAge).GetSeed(),
             user._firstName + " " + user._lastName, user._nationality);
    }
}

std::vector<const CreateAvatar_Panel::Part*> CreateAvatar_Panel::PartsOnOffer() const
{
    using namespace AvatarManager;
    // Static, because pointers to these parts are handed out and kept by the click handlers after
    // the call is over. The order is that of the tabs.
    static constexpr Part kParts[] = {
        {"Portrait.Face", &AvatarSeed::_faceID, GetFaceCount},
        {"Portrait.Gender", &AvatarSeed::_genderID, [](int) { return 2; }},
        {"Portrait.Hair", &AvatarSeed::_hairStyleID, GetHairCount},
        {"Portrait.Beard", &AvatarSeed::_facialHairID,
         [](int gender) { return gender == kMan ? GetFacialHairCount() : 0; }},
        {"Portrait.Accessories", &AvatarSeed::_accessoryID, [](int) { return GetAccessoryCount(); }},
        {"Portrait.Clothes", &AvatarSeed::_clothesID, GetClothesCount},
    };
    std::vector<const Part*> offered;
    for (const Part& part : kParts) {
        // A part without choices gets no tab, as the beard for any gender but kMan.
        if (part.count(_avatar.GetParts()._genderID) > 0 && !(editPlayer && part.field == &AvatarSeed::_clothesID))
            offered.push_back(&part);
    }
    return offered;
}

std::string CreateAvatar_Panel::Preview(const AvatarSeed& parts) const
{
    if (!editPlayer)
        return PictureOf::Portrait(parts.GetSeed());
    return PictureOf::Portrait(parts.GetSeed(), kPlainShirt, editPlayer->GetKitColor(1), editPlayer->GetKitColor(2));
}

void CreateAvatar_Panel::ShowChoices()
{
    const std::vector<const Part*> offered = PartsOnOffer();
    std::vector<std::string> captions;
    for (const Part* part : offered)
        captions.push_back(Localization::Text(part->term));
    _tabs.SetOptions(captions, _tab);

    const AvatarSeed parts = _avatar.GetParts();
    // The tab is an index into the parts on offer. Gender is changed on its own tab, which stands
    // before the beard's, so the beard coming or going does not shift the open tab.
    const Part& part = *offered.at(_tab);
    _options.SetChoices(
        part.count(parts._genderID), part.ChoiceOf(parts),
        [&](int choice) { return Preview(part.With(parts, choice)); },
        [this, &part, parts](int choice) { Change(part.With(parts, choice)); });
    ShowColours(_skin, AvatarManager::kSkinColours, AvatarManager::GetSkinColor, &AvatarSeed::_skinColorID);
    ShowColours(_hairColour, AvatarManager::kHairColours, AvatarManager::GetHairColor, &AvatarSeed::_hairColorID);
}

void CreateAvatar_Panel::ShowColours(Swatches& swatches, int count, Colour (*tint)(int), int AvatarSeed::*field)
{
    std::vector<Colour> colours;
    for (int id = 0; id < count; ++id)
        colours.push_back(tint(id));
    // The handler reads the parts at the click and changes one field, so the other choices are
    // kept.
    swatches.SetChoices(colours, _avatar.GetParts().*field % count, [this, field](int choice) {
        AvatarSeed parts = _avatar.GetParts();
        parts.*field = choice;
        Change(parts);
    });
}

void CreateAvatar_Panel::Change(const AvatarSeed& parts)
{
    _avatar.SetParts(parts);
    Log::Debug("Current Seed: {0}", GetAvatarID());
    // The previews are built on the whole portrait, so all of them are out of date after any
    // change.
    ShowChoices();
}

void CreateAvatar_Panel::RandomizeAvatar_Pressed()
{
    // A random portrait keeps the gender and suits the age to the person: young for a player,
    // older for staff, either for the user.
    Change(AvatarSeed::Randomize(_avatar.GetParts()._genderID, editPlayer ? kYoung : editStaff ? kOlder : kEitherAge));
}

void CreateAvatar_Panel::OnEndEdit()
{
    Dismiss();
    if (editPlayer) {
        // The portrait is stored before the event goes out, so that listeners already find the new
        // one.
        editPlayer->_avatarID = GetAvatarID();
        OnPlayerAvatarChanged();
    } else if (editStaff) {
        editStaff->_avatarID = GetAvatarID();
        OnStaffAvatarChanged();
    } else {
        UserCreation::SaveAvatar(GetAvatarID());
        OnUserAvatarChanged();
    }
}
