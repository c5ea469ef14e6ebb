/*
 * Declares a page with two sources of news: a feed of entries and a ticker of the transfers type,
 * both renewed by Refresh.
 */
#pragma once

#include "screens/messages/NewsTicker.h"
#include "ui/Avatar.h"
#include "ui/BasePanel.h"
#include "ui/ClubBadge.h"
#include "ui/Lists.h"

struct SocialMediaNewsEntry;

/// The last week's comings and goings in the user's league, newest first.
class SocialMediaNewsPanel : public BasePanel {
public:
    SocialMediaNewsPanel() : BasePanel("messages/LeagueNews") {}

private:
    // One row of the feed; its names are looked up within the row, not the page.
    struct SocialMediaItem : Widget {
        void SetNewsItem(const SocialMediaNewsEntry& newsItem) const;

        Avatar avatar = Find("portrait");
        Text newsTxt = Find("text");
        ClubBadge badge = Find("badge");
    };

    void Refresh() override;

    Text title = Find("title");
    Image compBadge = Find("competition");
    ManagedScrollList<SocialMediaItem> newsFeed = Find("feed");
    NewsTicker newsBar{Find("news"), NewsBar::NewsType::transfers};
};
