#include "screens/season/DiaryPanelEntry.h"

#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/diary/DiaryManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "screens/hub/Snapshots.h"
#include "screens/season/FixtureList.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

namespace {

struct ActivityLook {
    DiaryEvent activity;
    const char* term;
    const char* icon;
};

constexpr ActivityLook kLooks[] = {
    {DiaryEvent::squadStaffLuxeryBreak, "Squad and Staff Luxury Break", "beach_access"},
    {DiaryEvent::squadMoraleCamp, "Squad Morale Camp", "emoji_people"},
    {DiaryEvent::squadRecoveryResort, "Squad Recovery Resort", "spa"},
    {DiaryEvent::managerAwayTrip, "Manager Away Trip", "flight"},
    {DiaryEvent::teamBuildingBreak, "TeamBuildingBreak", "kayaking"},
    {DiaryEvent::squadRehab, "Squad Rehab", "healing"},
    {DiaryEvent::staffBreak, "StaffBreak", "golf_course"},
    {DiaryEvent::teamNightOut, "TeamNightOut", "nightlife"},
    {DiaryEvent::trainingCamp, "TrainingCamp", "terrain"},
    {DiaryEvent::friendly, "Diary.Friendly", "sports_soccer"},
};

/// The words for a training day's intensity, so that the colour of its swatch is not all that tells them apart.
struct IntensityWord {
    TrainingIntensity intensity;
    const char* term;
};

constexpr IntensityWord kIntensityWords[] = {
    {TrainingIntensity::low, "Low"},
    {TrainingIntensity::medium, "Medium"},
    {TrainingIntensity::high, "High"},
};

/// The swatch of a day of rest or training, in the kit's tones, with its words for the legend. The lighter the day, the
/// calmer the tone.
struct Swatch {
    DiaryEvent event;
    TrainingIntensity intensity; ///< Of a training day only.
    const char* tone;
    const char* term;
    bool isIntensity;
};

constexpr Swatch kSwatches[] = {
    {DiaryEvent::recovery, TrainingIntensity::dayOff, "info", "Recovery", false},
    {DiaryEvent::training, TrainingIntensity::dayOff, "quiet", "DayOff", false},
    {DiaryEvent::training, TrainingIntensity::gamePrep, "good", "Diary.MatchPrep", false},
    {DiaryEvent::training, TrainingIntensity::low, "caution", "Low", true},
    {DiaryEvent::training, TrainingIntensity::medium, "poor", "Medium", true},
    {DiaryEvent::training, TrainingIntensity::high, "bad", "High", true},
};

const Swatch* SwatchOf(const DiaryEntry& entry)
{
    if (entry.todaysEvent == DiaryEvent::recovery)
        return &kSwatches[0];
    const auto intensity = static_cast<TrainingIntensity>(entry.eventParam);
    const auto found = std::ranges::find_if(kSwatches, [&](const Swatch& swatch) {
        return swatch.event == entry.todaysEvent && swatch.intensity == intensity;
    });
    return found == std::end(kSwatches) ? nullptr : found;
}

std::string IntensityOf(const DiaryEntry& entry)
{
    if (entry.todaysEvent != DiaryEvent::training || entry.IsDayOff())
        return "";
    const auto intensity = static_cast<TrainingIntensity>(entry.eventParam);
    if (intensity == TrainingIntensity::gamePrep)
        return Localization::Text("Diary.MatchPrep");
    const IntensityWord* word = FindRow(kIntensityWords, &IntensityWord::intensity, intensity);
    return word ? Localization::Format("Diary.Intensity", Localization::Text(word->term)) : "";
}

} // namespace

std::string DiaryPanelEntry::NameOf(DiaryEvent activity)
{
    const ActivityLook* look = FindRow(kLooks, &ActivityLook::activity, activity);
    return look ? Localization::Text(look->term) : "";
}

const char* DiaryPanelEntry::IconOf(DiaryEvent activity)
{
    const ActivityLook* look = FindRow(kLooks, &ActivityLook::activity, activity);
    return look ? look->icon : "";
}

void DiaryPanelEntry::SetEntry(Date date, const DiaryEntry& entry, std::optional<Date> trainedTowards) const
{
    const bool trains = IsOneOf(entry.todaysEvent, DiaryEvent::training, DiaryEvent::recovery);
    Set("date", Dates::Short(date));
    Set("isToday", date == Today());
    Set("internationalBreak", CompetitionManager::IsInternationalBreak(date));
    Set("trains", trains);
    Set("swatch", ToneOf(entry));
    Set("detail", "");
    Set("detailShort", "");
    Set("score", "");
    Set("shootOut", "");
    SetIcon(entry.IsMatch() ? "" : IconOf(entry.todaysEvent));
    _crest.SetPicture("");

    // A day taken by an activity that began before it holds nothing of its own but the activity's name.
    const auto covering = static_cast<DiaryEvent>(entry.eventParam);
    if (entry.todaysEvent == DiaryEvent::none && covering > DiaryEvent::match && !NameOf(covering).empty()) {
        SetIcon(IconOf(covering));
        SetText(NameOf(covering));
        Set("detail", Localization::Text("Diary.ActivityGoesOn"));
    } else if (entry.IsMatch())
        ShowMatch(entry.eventParam);
    else if (trains) {
        // A load that does not fit the next match counts back from a later one: the day names it.
        SetText(entry.todaysEvent == DiaryEvent::recovery ? Localization::Text("Recovery")
                : entry.IsDayOff()                        ? Localization::Text("DayOff")
                : trainedTowards ? Localization::Format("Diary.TrainingTowards", Dates::Short(*trainedTowards))
                                 : Localization::Text("Training"));
        Set("detail", IntensityOf(entry));
    } else
        SetText(NameOf(entry.todaysEvent));
}

const char* DiaryPanelEntry::ToneOf(const DiaryEntry& entry)
{
    const Swatch* swatch = SwatchOf(entry);
    return swatch ? swatch->tone : "";
}

void DiaryPanelEntry::ShowLegend(ScrollList<Widget>& legend)
{
    legend.Show(Count(kSwatches), [](const Widget& row, int index) {
        const Swatch& swatch = kSwatches[index];
        row.Set("tone", swatch.tone);
        row.Set("text", swatch.isIntensity ? Localization::Format("Diary.Intensity", Localization::Text(swatch.term))
                                           : Localization::Text(swatch.term));
    });
}

std::string DiaryPanelEntry::ResultOf(const Fixture& fixture, bool atHome)
{
    // The stored score holds the kicks of a shoot-out, whose tallies decide it.
    const int kicks = fixture._homePenalties - fixture._awayPenalties;
    const int homeMargin = kicks != 0 ? kicks : fixture._homeScore - fixture._awayScore;
    const int margin = atHome ? homeMargin : -homeMargin;
    const char* outcome = margin > 0 ? "WonShort" : margin < 0 ? "LostShort" : "DrawnShort";
    return Localization::Text(outcome) + " " + FixturesSnapshotPanel::Entry::ScoreOf(fixture, atHome);
}

void DiaryPanelEntry::ShowMatch(int gameID) const
{
    const Fixture* fixture = FixtureManager::GetFixture(gameID);
    if (!fixture)
        return SetText("");
    const bool atHome = IsMyClub(fixture->_homeTeam);
    const Club* opponent = atHome ? fixture->_awayTeam : fixture->_homeTeam;
    _crest.SetBadge(opponent);
    SetText(opponent ? opponent->_clubName : "TBD");
    const std::string venue = Localization::Text(atHome ? "HomeShort" : "AwayShort") + " · ";
    Set("detail", venue + CompetitionManager::GetCompetitionName(fixture->_compID));
    // For a box too narrow for the competition's name, the hub strip's short form.
    Set("detailShort", venue + CompetitionManager::GetShortCompetitionName(fixture->_compID));
    // A day that is behind us tells how it went, the club's own goals first as on the hub's strip: the row names
    // only the opponent.
    if (fixture->_played) {
        Set("score", ResultOf(*fixture, atHome));
        Set("shootOut", FixturesSnapshotPanel::Entry::ShootOutOf(*fixture, atHome));
        Set("scoreTone", ToneName(FixtureEntry::OutcomeOf(*fixture)));
    }
}
