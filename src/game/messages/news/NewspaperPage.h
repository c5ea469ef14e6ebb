#pragma once

#include "game/messages/news/NewspaperData.h"

#include <string>
#include <string_view>
#include <vector>

class Player;
class Staff;

/// A printed front page: the texts and pictures of one headline, from the world as it stands now.
/// A text whose subject has gone is empty.
class NewspaperPage {
public:
    /// Whose picture goes with the story.
    struct Portrait {
        enum class Subject { Nobody, User, Board, StaffMember, Player };

        Subject subject = Subject::Nobody; ///< The board is that of the user's club.
        int seed = 0;
        const Player* inKit = nullptr; ///< Set when the player is shown in his club's kit.
    };

    /// The well-known manager whose interview fills a corner of the page.
    struct Interview {
        std::string name; ///< Empty when the world has no managers.
        int seed = 0;
        std::string role; ///< "Manager · Coldmoor County".
    };

    static constexpr int kVariantRange = 300;

    NewspaperData headlineData;
    std::string headline; ///< In capitals.
    std::string subHeading;
    std::string quote;
    std::string_view quoteKey; ///< The catalogue's text that the quote was written from.
    Portrait portrait;
    Interview interview;

    /// `headlineRnd`, below `kVariantRange`, picks the variants of a match report. A quote among `quotedToday` is
    /// told in another of the story's wordings where it has one.
    NewspaperPage(NewspaperData data, int headlineRnd, const std::vector<std::string_view>& quotedToday = {});
};
