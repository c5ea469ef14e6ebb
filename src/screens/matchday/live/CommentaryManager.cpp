/*
 * Runs a commentary for as long as the panel is up and shows each line it announces. The engine
 * must be set before PanelBringIn, which reads its fixture.
 */
#include "screens/matchday/live/CommentaryManager.h"

#include "game/clubs/Club.h"
#include "screens/matchday/MatchCards.h"
#include "screens/matchday/live/LiveDice.h"

CommentaryManager::CommentaryManager(Node root, const Territory& territory)
    : MatchDisplayPanel(std::move(root)), _territory(territory)
{}

void CommentaryManager::PanelBringIn()
{
    commentator.SetFromSeed(ReporterPortrait());
    _commentary.emplace(*engine, &_territory, MatchDice(*engine->GetFixture(), LiveDice::Commentary).Bits());
    // The signal belongs to the commentary just made, so listening has to come after it.
    Listen(_commentary->LineChanged, [this](const Commentary::Line& line) { ShowLine(line); });
    // An empty line clears the box: no club, no text, and the commentator silent.
    ShowLine({});
}

void CommentaryManager::Update(float frameTime)
{
    if (_commentary)
        _commentary->Update(frameTime);
}

void CommentaryManager::ShowLine(const Commentary::Line& line) const
{
    commentator.Speak(!line.text.empty());
    _root.Set("neutral", line.club == nullptr);
    // Without a club the last colours stay set, and `neutral` tells the view so.
    if (line.club) {
        _root.Set("clubInk", Utils::HexToColor(line.club->_color1));
        _root.Set("clubPaper", Utils::HexToColor(line.club->_color2));
    }
    _root.Set("text", line.text);
}
