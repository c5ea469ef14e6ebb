/*
 * Keeps a short-lived feed of news items and words each one when asked. Items enter through
 * NewMessage, age with each AdvanceDay call and drop out when too old. GetNews takes its subject
 * from GetAvatar and passes the entry to the player or the staff wording, so portrait and text
 * concern the same person. Entries hold plain pointers that are followed whenever the text is
 * built, so the people and clubs must outlive them.
 */
#include "game/messages/news/SocialMediaNews.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/morale/InjuryData.h"
#include "text/Localization.h"

namespace {

using EntryType = SocialMediaNewsEntry::EntryType;
using enum SocialMediaNewsEntry::EntryType;

constexpr int kDaysInFeed = 7;

bool IsAboutStaff(EntryType type)
{
    // Relies on the enumerators' order: the four staff types stand side by side, and a type
    // inserted between them would count as staff news too.
    return type >= NewsBarManagerAppointed && type <= NewsBarManagerSacked;
}

/// Each type's text has the type's own name as its key.
std::string Worded(EntryType type, const auto&... values)
{
    return Localization::Format(EnumName<NewsNoRenew>(type), values...);
}

std::string StaffNews(const SocialMediaNewsEntry& entry)
{
    const std::string& name = entry.staff->_name;
    const std::string& club = entry.club1->_clubName;
    if (entry.entryType == NewsNoRenew)
        return Worded(NewsNoRenew, name, club);

    // The role is written as a sentence names it, unless the line opens with it.
    const auto role = [&](int placeholder) {
        const auto type = static_cast<StaffType>(entry.arg1);
        // The unfilled text is looked up to see where the role stands. For NewsBarStaffLeft the
        // role is value 0, so a text starting with "{0}" gets the GetRoleString form.
        const std::string& text = Localization::Text(EnumName<NewsNoRenew>(entry.entryType));
        return text.starts_with("{" + std::to_string(placeholder) + "}") ? Utils::GetRoleString(type)
                                                                         : Utils::GetRoleInSentence(type);
    };
    switch (entry.entryType) {
    case NewsBarManagerAppointed: return Worded(entry.entryType, name, role(1), club, entry.arg2);
    case NewsBarStaffAppointed: return Worded(entry.entryType, name, club, role(2));
    case NewsBarStaffLeft: return Worded(entry.entryType, role(0), name, club);
    default: return Worded(entry.entryType, name, role(1), club);
    }
}

std::string PlayerNews(const SocialMediaNewsEntry& entry)
{
    const Player& player = *entry.player;
    const std::string& club = entry.club1->_clubName;
    switch (entry.entryType) {
    case NewsBarFreeTransfer:
    case NewsBarYouthPromoted:
    case NewsNoRenew: return Worded(entry.entryType, player._playerName, club);
    case NewsBarInjury:
        return Worded(entry.entryType, club, player._playerName, player.GetEstimatedDaysLeftUntilRecoveryString(),
                      InjuryData::GetInjuryName(player._injuryIndex));
    default: break;
    }
    // The remaining types name both clubs, so an entry without the second gives an empty text.
    if (!entry.club2)
        return {};
    if (entry.entryType == NewsBarTransfer)
        return Worded(entry.entryType, player._playerName, club, entry.club2->_clubName,
                      Utils::GetFormattedCurrency(entry.arg1));
    return Worded(entry.entryType, player._playerName, club, entry.club2->_clubName);
}

} // namespace

std::string SocialMediaNewsEntry::GetNews() const
{
    const Subject subject = GetAvatar();
    if (!club1 || (!subject.player && !subject.staff))
        return {};
    return subject.player ? PlayerNews(*this) : StaffNews(*this);
}

SocialMediaNewsEntry::Subject SocialMediaNewsEntry::GetAvatar() const
{
    // NewsNoRenew serves staff and players alike; the player wins when both are set.
    if (IsAboutStaff(entryType) || (entryType == NewsNoRenew && !player))
        return {.staff = staff};
    return {.player = player};
}

void SocialMediaNews::NewMessage(const SocialMediaNewsEntry& entry)
{
    newsFeed.push_back(entry);
}

void SocialMediaNews::AdvanceDay()
{
    for (SocialMediaNewsEntry& entry : newsFeed)
        ++entry.daysInFeed;
    // Ageing comes first, so an entry added at 0 survives seven calls and goes at the eighth, when
    // it reaches 8.
    std::erase_if(newsFeed, [](const SocialMediaNewsEntry& entry) { return entry.daysInFeed > kDaysInFeed; });
}

int SocialMediaNews::GetNewsFeedItems()
{
    return static_cast<int>(newsFeed.size());
}

const SocialMediaNewsEntry* SocialMediaNews::GetNewsFeedItem(int idx)
{
    // The pointer stays good when NewMessage appends to the deque, but not past an erasure in
    // AdvanceDay or HardReset.
    return idx >= 0 && idx < GetNewsFeedItems() ? &newsFeed[idx] : nullptr;
}

bool SocialMediaNews::Covers(const Club* club)
{
    const League* ours = MyClub() ? MyClub()->GetCurrentLeague() : nullptr;
    const League* theirs = club ? club->GetCurrentLeague() : nullptr;
    // Without a club or a league on either side the answer is false.
    return ours && theirs && ours->_compID == theirs->_compID;
}

void SocialMediaNews::HardReset()
{
    newsFeed.clear();
}
