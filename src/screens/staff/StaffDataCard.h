#pragma once

#include "game/core/StaffType.h"
#include "ui/BasePanel.h"
#include "ui/Figures.h"
#include "ui/Lists.h"

/// Who a member of staff is and what he earns. A layout holds whichever of the figures it has room for.
struct StaffDataCard : Figures {
    using Figures::Figures;

    void UpdateDisplayData(const Staff& staff) const;
    void SetBlankCard(StaffType role) const;
};

/// `staff/Attributes`: the skills that count in his line of work. Hidden where there are none.
struct StaffDataCardAttributes : Widget {
    ScrollList<Meter> ratings = Find("ratings");

    void SetupAttributes(const Staff& staff);
};

/// `staff/Tactics`: how he wants the game played.
struct StaffDataCardTactical : Figures {
    using Figures::Figures;

    /// `playStyle` is his own, or the one that he works to.
    void UpdateDisplayData(const Staff& staff, int playStyle) const;
};

/// A page about one member of staff. What happens in a pop-up above it may change him, or have been paid for in order
/// to carry on here.
class StaffCardPage : public BasePanel {
public:
    Staff* StaffMember() const { return staffMember; }

protected:
    explicit StaffCardPage(std::string_view layout);

    virtual void ResumePaidApproach() = 0;

    Staff* staffMember = nullptr;
    StaffDataCard dataCard = Find("profile");
    StaffDataCardAttributes attributesData{Find("attributes")};
    StaffDataCardTactical tactical = Find("tactics");

private:
    void Open(const ScreenRequest& request) override;
    void ActivePanelUpdate() override;
};

/// A physio, a commercial manager or a sports scientist, who has no view on football.
bool IsOffThePitch(StaffType role);
/// The sentences that are not empty, as paragraphs.
std::string Paragraphs(const std::vector<std::string>& sentences);
