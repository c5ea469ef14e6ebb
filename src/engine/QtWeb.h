#pragma once

#include "platform/Web.h"

#include <memory>

class QNetworkAccessManager;

/// The web through Qt Network. It needs the window's event loop.
class QtWeb final : public Web {
public:
    /// A request fails once nothing has moved for that long.
    explicit QtWeb(int patienceMilliseconds = 15'000);
    ~QtWeb() override;

    void Send(Request request, std::function<void(Response)> answered) override;

    /// Lets real time pass until every request has been answered, for those who step the game faster than it.
    static void AwaitAnswers();

private:
    std::unique_ptr<QNetworkAccessManager> _network;
    int _patience;
};
