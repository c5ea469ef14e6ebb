#pragma once

#include <string>
#include <vector>

/// The lines of a scrolling news ticker, handed out one after another in an endless loop.
class NewsBar {
public:
    enum class NewsType { transfers, results };

    explicit NewsBar(NewsType type) : newsType(type) {}

    /// Gathers today's lines and starts again from the first.
    void Startup();
    /// Empty when there is no news.
    std::string GetNextString();
    const std::vector<std::string>& Lines() const { return newsText; }

private:
    void SetupTodaysTransferMessages();
    void SetupTodaysFixtureMessages();

    NewsType newsType;
    std::vector<std::string> newsText;
    std::size_t stringsShown = 0;
};
