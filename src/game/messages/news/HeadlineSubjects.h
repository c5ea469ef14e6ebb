/*
 * Gives a headline's raw parameters their meaning: the constructor looks up the people and clubs
 * once, and the two public methods then answer from those pointers.
 */
#pragma once

#include "game/core/StaffType.h"
#include "game/messages/news/HeadlineTexts.h"
#include "game/messages/news/NewspaperData.h"
#include "game/messages/news/NewspaperPage.h"

#include <optional>
#include <string>

class Club;
class Player;
class Staff;

/// A headline's parameters, read as whatever its story takes them for and looked up in the world.
class HeadlineSubjects {
public:
    using Words = std::optional<std::string>; ///< Nothing when the subject has gone.

    explicit HeadlineSubjects(const NewspaperData& headline);

    Words Describe(HeadlineTexts::Value value) const;
    NewspaperPage::Portrait Portray(HeadlineTexts::Picture picture, bool playerIsSingledOut) const;

private:
    Words DescribeUser(HeadlineTexts::Value value) const;
    Words DescribeNamed(HeadlineTexts::Value value) const;
    Words DescribeParameter(HeadlineTexts::Value value) const;
    Words DescribeMatch(HeadlineTexts::Value value) const;
    Words DescribeSponsorship(HeadlineTexts::Value value) const;

    const Staff* OurStaff(StaffType role) const;
    const Player* SpeakerForThePlayers(bool captainIfHePlayed) const;
    // The first parameter holds a staff id unless it is -1, which marks a story about player2.
    // Only meaningful for stories that use the Person values or pictures.
    bool IsAboutStaff() const { return data.PendingNewsIntPaperParam1 != -1; }

    // Held by reference, so the headline must outlive this object. It stays the first member
    // because the pointers below are initialised from it.
    const NewspaperData& data;
    Club* ourClub;
    const Player* player1;
    const Player* player2;
    const Staff* staff1;
    Club* club1;
    Club* club2;
};
