#include "screens/career/JobList.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobProspect.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "screens/career/ClubOverviewPanel.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

void JobButton::SetTeam(Club& club, JobsPanel& owner, bool selected) const
{
    Set("selected", selected);
    Set("open", User().CanApplyForJob(club));
    ClubBadge(Find("crest")).SetBadge(&club);
    Text(Find("name")).SetText(club._clubName);
    Image(Find("flag")).SetPicture(PictureOf::Flag(club._countryID));
    Text(Find("league")).SetText(ClubBanner::Standing(club));
    Text(Find("target")).SetText(ScriptLocalization::Targets() + " " + club.GetExpectedFinishAsString());
    Text(Find("required")).SetText(ScriptLocalization::RatingOfRequired(JobProspect::RatingNeeded(club)));
    Image(Find("shirt")).SetPicture(PictureOf::Shirt(club.GetHomeKit()));
    RatingColour(Find("rating")).SetRating(club.GetClubRating());
    Find("stars").Set("lit", JobProspect::Stars(club));
    OnClick([&owner, &club] { owner.SelectClub(&club); });
}

void JobPreview::SetClub(Club& club)
{
    const JobProspect job = JobProspect::Advertised(club);
    ClubBanner(Find("banner")).SetClub(club);
    Find("stars").Set("lit", JobProspect::Stars(club));
    RatingColour(Find("squadRating")).SetRating(club.GetClubRating());
    RatingColour(Find("staffRating")).SetRating(club.GetStaffRating());
    // Another club is rated on its key staff alone; the user's own on all of his back room, which fills up with
    // beginners on his first day.
    Find("staffRating")
        .Set("caption", Localization::Text(IsMyClub(&club) ? "Overview.StaffRating" : "Overview.KeyStaffRating"));
    _club.SetFacts(Facts::OfBoard(club));
    _money.SetFacts(Facts::OfMoney(club, job));
    // A chairman sets the budgets himself; anyone else finds the wage budget settled around his new back room.
    Find("budgetFollows").SetVisible(!User().IsChairman());
    // The post on offer is the user's own, whoever else the club employs.
    constexpr const char* kTermsOfThePost[] = {"Jobs.TermsAsDirector", "Jobs.TermsAsChairman", "Jobs.TermsAsManager"};
    Text(Find("terms")).SetText(Localization::Text(kTermsOfThePost[Index(User().userRole)]));
    _pay.SetFacts(Facts::OfPay(job));
    _staff.SetStaff(club, {StaffType::Manager, StaffType::AssistantManager1, StaffType::HeadCoach});
    Find("unpaid").SetVisible(!User().CanApplyForJob(club));
}

void JobPreview::SeeMore(Club& club)
{
    auto& overview = Panel<ClubOverviewPanel>("Jobs");
    overview.ShowClubJobID(club._clubID, JobProspect::InterviewAt(club));
    overview.BringIn();
}

JobPreviewPopUp::JobPreviewPopUp() : BasePanel("career/JobPreviewPopUp") {}

void JobPreviewPopUp::Show(Club& club, std::function<void()> seeMore)
{
    _preview.SetClub(club);
    OnClick("seeMore", [this, seeMore = std::move(seeMore)] {
        Dismiss();
        seeMore();
    });
    BringIn();
}
