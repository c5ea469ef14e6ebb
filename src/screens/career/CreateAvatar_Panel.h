/*
 * Declares the portrait editor, which works on a copy in its avatar widget and holds pointers to
 * the person it is for.
 */
#pragma once

#include "screens/career/Pickers.h"
#include "ui/Avatar.h"
#include "ui/BasePanel.h"

/// The portrait editor, for a player, a member of staff or the user. Nothing is stored until it is confirmed.
class CreateAvatar_Panel : public BasePanel {
public:
    CreateAvatar_Panel();

    // Shared by all instances, so a page can listen without having the editor at hand.
    static inline Event<> OnPlayerAvatarChanged, OnStaffAvatarChanged, OnUserAvatarChanged;

    // The portrait as it stands in the editor, confirmed or not.
    int GetAvatarID() const { return _avatar.GetSeed(); }

private:
    struct Part;

    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;

    void LoadPerson() const;
    std::vector<const Part*> PartsOnOffer() const;
    std::string Preview(const AvatarSeed& parts) const;
    void ShowChoices();
    void ShowColours(Swatches& swatches, int count, Colour (*tint)(int), int AvatarSeed::*field);
    void Change(const AvatarSeed& parts);
    void RandomizeAvatar_Pressed();
    void OnEndEdit();

    // At most one of these two is set; both null means the user's own portrait.
    Player* editPlayer = nullptr;
    Staff* editStaff = nullptr;
    // An index into the parts on offer, not into all the parts.
    int _tab = 0;

    Avatar _avatar = Find("avatar");
    TabBar _tabs = Find("parts");
    ScrollView _scroll = Find("scroll");
    PictureChoice _options = Find("options");
    Swatches _skin = Find("skin");
    Swatches _hairColour = Find("hairColour");
};
