#include "game/messages/news/NewspaperPage.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Utf8.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/messages/news/HeadlineSubjects.h"
#include "text/Localization.h"

#include <algorithm>
#include <optional>

namespace {

using namespace HeadlineTexts;

constexpr int kWellKnownManagers = 25;

bool Holds(When condition, int headlineRnd)
{
    switch (condition) {
    case When::CustomClub: return MyClub() && MyClub()->IsCustomClub();
    case When::Chairman: return User().IsChairman();
    case When::HalfTheTime: return Random::Range(0, 100) > 49;
    case When::FirstThird: return headlineRnd < NewspaperPage::kVariantRange / 3;
    case When::LastThird: return headlineRnd >= 2 * NewspaperPage::kVariantRange / 3;
    }
    return false;
}

/// Its values, in capitals where it asks for them; none when a subject is missing.
std::optional<std::vector<FormatArg>> ValuesOf(const Line& line, const HeadlineSubjects& subjects)
{
    if (line.needs != Value::Unused && !subjects.Describe(line.needs))
        return std::nullopt;
    std::vector<FormatArg> values;
    for (const Placeholder& placeholder : line.values) {
        if (placeholder.value == Value::Unused)
            break;
        const auto words = subjects.Describe(placeholder.value);
        if (!words)
            return std::nullopt;
        values.emplace_back(placeholder.capitals ? Utf8::ToUpper(*words) : *words);
    }
    return values;
}

const Line& ChooseWording(const Story& story, Line Story::*text, int headlineRnd, const HeadlineSubjects& subjects)
{
    for (const Variant& variant : Variants()) {
        if (variant.kind != story.kind || variant.text != text)
            continue;
        // A text that cannot be told either way draws no wording.
        if (variant.condition == When::HalfTheTime && !ValuesOf(story.*text, subjects))
            continue;
        if (Holds(variant.condition, headlineRnd))
            return variant.line;
    }
    return story.*text;
}

/// The story's other quotes, for a morning that has printed its first choice already.
std::vector<const Line*> OtherQuotes(const Story& story)
{
    std::vector<const Line*> quotes = {&story.quote};
    for (const Variant& variant : Variants()) {
        if (variant.kind == story.kind && variant.text == &Story::quote)
            quotes.push_back(&variant.line);
    }
    for (const Retelling& retelling : Retellings()) {
        if (retelling.kind == story.kind)
            quotes.push_back(&retelling.quote);
    }
    return quotes;
}

std::string Fill(const Line& line, const HeadlineSubjects& subjects)
{
    const auto values = ValuesOf(line, subjects);
    return values ? Localization::Fill(line.term(), *values) : std::string();
}

NewspaperPage::Interview PickInterview()
{
    struct Rated {
        float rating;
        int order; ///< Among the managers, for the tie between equal ratings.
        const Staff* staff;
    };
    std::vector<Rated> managers;
    for (const Staff* staff : AllStaff())
        if (staff->GetStaffType() == StaffType::Manager)
            managers.push_back({staff->GetRatingForRole(StaffType::Manager), Count(managers), staff});
    if (managers.empty())
        return {};
    // The one at his place in the ranking, best first and the earlier of equals first, without ranking them all.
    const int place = std::min(Random::Range(0, kWellKnownManagers), Count(managers) - 1);
    std::ranges::nth_element(managers, managers.begin() + place, [](const Rated& one, const Rated& other) {
        return one.rating != other.rating ? one.rating > other.rating : one.order < other.order;
    });
    const Staff& chosen = *managers[place].staff;
    // A manager between jobs is still a manager, and says where he stands: out of work.
    const Club* club = chosen.GetClub();
    const std::string post = club ? Utils::GetRoleString(chosen) : Utils::GetRoleString(StaffType::Manager);
    return {chosen._name, chosen._avatarID,
            Utils::StringFormat("{0} · {1}", post, club ? club->_clubName : Localization::Text("FreeAgent"))};
}

} // namespace

NewspaperPage::NewspaperPage(NewspaperData data, int headlineRnd, const std::vector<std::string_view>& quotedToday)
    : headlineData(std::move(data))
{
    // Also without a user's club: the stories of his own departure come out while he is out of work.
    const Story* story = FindRow(Stories(), &Story::kind, headlineData.PendingNewsPaperHeadline);
    if (!story || !HasUser())
        return;
    const HeadlineSubjects subjects(headlineData);

    // A text that cannot be written must not keep the paper from being shown and put down.
    const auto write = [&](const Line& line) {
        try {
            return Fill(line, subjects);
        } catch (const std::exception& failure) {
            Log::Warning("Newspaper {0}, Exception - {1}", Index(story->kind), failure.what());
            return std::string();
        }
    };
    headline = Utf8::ToUpper(write(ChooseWording(*story, &Story::headline, headlineRnd, subjects)));
    subHeading = write(ChooseWording(*story, &Story::subHeading, headlineRnd, subjects));
    const Line* quoted = &ChooseWording(*story, &Story::quote, headlineRnd, subjects);
    // Two papers of one morning do not give two men the same words.
    if (quoted->term.key && Contains(quotedToday, std::string_view(quoted->term.key))) {
        for (const Line* other : OtherQuotes(*story)) {
            if (other->term.key && !Contains(quotedToday, std::string_view(other->term.key)) &&
                ValuesOf(*other, subjects)) {
                quoted = other;
                break;
            }
        }
    }
    quote = write(*quoted);
    quoteKey = quoted->term.key ? quoted->term.key : "";

    const bool middleThird = !Holds(When::FirstThird, headlineRnd) && !Holds(When::LastThird, headlineRnd);
    portrait = subjects.Portray(story->picture, middleThird);
    interview = PickInterview();
}
