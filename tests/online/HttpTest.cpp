#include "engine/QtWeb.h"
#include "engine/Window.h"
#include "online/OnlineTest.h"
#include "server/HttpServer.h"

#include <netinet/in.h>

namespace {

/// The real network between the two.
class Http : public OnlineTest {
protected:
    Http()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", true);
        setenv("QT_QUICK_BACKEND", "software", true);
        static auto* window = new Window({.layoutFolder = Platform::PackageFolder() + "/layouts", .stepped = true});
        window->Step(0);
        _pump.Start(PumpNetwork());
    }

private:
    static Routine PumpNetwork()
    {
        for (;; co_await NextFrame())
            QtWeb::AwaitAnswers();
    }

    RoutineOwner _pump;
};

} // namespace

TEST_F(Http, FilesTravelAnOversizedOneIsRefusedAndAServerThatHasGoneIsNoticed)
{
    auto server = std::make_unique<HttpServer>(HttpServer::Options{folder});
    CloudDataManager::Connect(std::make_shared<QtWeb>(), server->Address());
    Do(Cloud().CheckInternetConnection());
    Do(Cloud().DoDeviceLogin());
    Do(Cloud().UploadFiles({{"big", std::string(5 << 20, '\0')}}, {}, {}));
    EXPECT_TRUE(Outcome(Cloud().UploadFiles({{"huge", std::string(Service::kLargestFile + 1, 'x')}}, {}, {})));

    server.reset();
    EXPECT_EQ(Outcome(Cloud().CheckInternetConnection()), Code::Unreachable);
}

TEST_F(Http, AServerThatNeverAnswersIsGivenUpOn)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    CloudDataManager::Connect(std::make_shared<QtWeb>(100),
                              "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    EXPECT_EQ(Outcome(Cloud().DoDeviceLogin()), Code::Unreachable);
    close(listener);
}
