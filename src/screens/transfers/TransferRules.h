#pragma once

#include "ui/BasePanel.h"
#include "ui/ClubBadge.h"
#include "ui/Lists.h"

/// A competition's rule on foreign players, or its past winners.
class TransferRules : public BasePanel {
public:
    enum class CompetitionInfoType { TransferRules, CompetitionHistory };

    TransferRules() : BasePanel("transfers/Rules") {}

private:
    struct CompetitionHistoryListItem : Widget {
        Text year = Find("year");
        ClubBadge badge = Find("badge");
        Text club = Find("club");

        /// The season is written as the two years it spans, 2022/2023 for one won in 2023.
        void SetHistory(const Club* winner, int yearWon) const;
    };

    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void SetupCompetitionHistory(bool isLeague);

    std::string compID;
    CompetitionInfoType infoType = CompetitionInfoType::TransferRules;
    ScrollList<CompetitionHistoryListItem> _winners = Find("winners");
};
