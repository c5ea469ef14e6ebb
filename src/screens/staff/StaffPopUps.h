#pragma once

#include "game/core/StaffType.h"
#include "ui/Avatar.h"
#include "ui/BasePanel.h"
#include "ui/Figures.h"
#include "ui/Lists.h"

/// The vacancies that somebody could be offered, with how good he would be in each.
class RoleChoicePopUp : public BasePanel {
public:
    RoleChoicePopUp() : BasePanel("staff/RoleChoice") {}

    void ShowFor(Staff& staff, void (*offer)(Staff&, StaffType));

private:
    ScrollList<Figures> roleButtons = Find("roles");
};

/// What the user can take up with his manager today.
class ManagerInteraction : public BasePanel {
public:
    ManagerInteraction();

private:
    void Refresh() override;

    ScrollList<Figures> _topics = Find("topics");
};

/// The tactics that the user wants his manager to play.
class ForceTacticsPopUp : public BasePanel {
public:
    ForceTacticsPopUp();

private:
    void Refresh() override;

    Dropdown formation = Find("formation");
    TabBar inPosMentality = Find("mentality");
    TabBar outPosMentality = Find("pressing");
};

/// Something that coins buy for one person. Its layout is `staff/Offer`.
class PersonalOfferPopUp : public BasePanel {
protected:
    struct Offer {
        std::string title, name, headline, words, price, action;
        const char* icon = "";
        bool affordable = true;
    };

    PersonalOfferPopUp() : BasePanel("staff/Offer") {}
    void Show(const Offer& offer, std::function<void()> accept) const;

    Avatar avatar = Find("avatar");
};

/// A course towards a staff member's next qualification.
class StaffTrainingPopUp : public PersonalOfferPopUp {
public:
    void ShowFor(Staff& staff);
};

/// A clinic for an injured player or, when he is nearly fit, a word in his ear.
class PhysioPopUp : public PersonalOfferPopUp {
    void Open(const ScreenRequest& request) override;
};

/// Says what a player's specialist training costs.
class SpecialistTrainingPopUp : public PersonalOfferPopUp {
    void Open(const ScreenRequest& request) override;
};
