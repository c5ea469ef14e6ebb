/*
 * Fills the league's news page for the user's current league: title, badge, ticker and feed. Each
 * feed row then draws itself from its entry.
 */
#include "screens/messages/SocialMediaNewsPanel.h"

#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"
#include "game/messages/news/SocialMediaNews.h"
#include "text/ScriptLocalization.h"

void SocialMediaNewsPanel::Refresh()
{
    const League* league = MyClub() ? MyClub()->GetCurrentLeague() : nullptr;
    // Covers both no club and a club without a league. Only the feed is emptied.
    if (!league)
        return newsFeed.ClearList();
    title.SetText(ScriptLocalization::LgeNews(CompetitionManager::GetCompetitionName(league->_compID)));
    compBadge.SetPicture(PictureOf::Competition(league->_compID));
    newsBar.Startup();

    std::vector<SocialMediaNewsEntry> items;
    // Counts down to put the last item first: three items come out as 2, 1, 0. With none, the loop
    // starts at -1 and the list stays empty.
    for (int i = SocialMediaNews::GetNewsFeedItems() - 1; i >= 0; --i)
        items.push_back(*SocialMediaNews::GetNewsFeedItem(i));
    newsFeed.SetListData(std::move(items), std::mem_fn(&SocialMediaItem::SetNewsItem));
}

void SocialMediaNewsPanel::SocialMediaItem::SetNewsItem(const SocialMediaNewsEntry& newsItem) const
{
    // Staff come first if an entry has both.
    const auto [staff, player] = newsItem.GetAvatar();
    if (staff)
        avatar.SetStaff(*staff);
    else if (player)
        avatar.SetPlayer(*player);
    else
        avatar.SetNullAvatar();
    newsTxt.SetText(newsItem.GetNews());
    badge.SetBadge(newsItem.club1);
}
