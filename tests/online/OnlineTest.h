#pragma once

#include "game/online/CloudDataManager.h"
#include "server/Service.h"
#include "support/WorldTest.h"

#include <filesystem>

/// The real service and the real client, joined by a wire that a test can tamper with.
class OnlineTest : public GameTest {
protected:
    using Code = ServiceError::Code;

    struct Wire : Web {
        explicit Wire(Service& far) : service(far) {}

        void Send(Request request, std::function<void(Response)> answered) override
        {
            const auto deliver = [&] {
                const std::string path = request.address.substr(request.address.find('/', 8));
                const Service::Response response =
                    service.Handle({request.method, path, request.sessionTicket, request.body, "peer"});
                return Response{response.status, response.file ? *response.file : response.body};
            };
            answered(tamper ? tamper(sent++, deliver) : deliver());
        }

        Service& service;
        int sent = 0;
        /// Given the request's number, answers in the service's place. `deliver` lets the request through.
        std::function<Response(int, std::function<Response()> deliver)> tamper;
    };

    OnlineTest() { CloudDataManager::Connect(wire, kAddress); }
    ~OnlineTest() override
    {
        CloudDataManager::Connect(nullptr, "");
        std::filesystem::remove_all(folder);
    }

    static CloudDataManager& Cloud() { return CloudDataManager::Instance(); }

    /// Runs the routine to its end, and gives the code with which it failed, if it did.
    static std::optional<Code> Outcome(Routine routine)
    {
        try {
            RoutineOwner owner;
            owner.Start(std::move(routine));
            RunUntil([&] { return !owner.IsRunning(); });
            return std::nullopt;
        } catch (const ServiceError& error) {
            return error.code;
        }
    }

    static void Do(Routine routine) { ASSERT_EQ(Outcome(std::move(routine)), std::nullopt); }

    /// Another installation, with nothing stored.
    void SwitchDevice()
    {
        files = std::make_shared<MemoryFileSystem>();
        RestartDevice();
        CloudDataManager::Connect(wire, kAddress);
    }

    static constexpr const char* kAddress = "http://127.0.0.1:1";
    const std::filesystem::path folder = testing::TempDir() + "touchline-service-" + std::to_string(getpid());
    int64_t now = 0;
    Service service{folder, [this] { return now; }};
    std::shared_ptr<Wire> wire = std::make_shared<Wire>(service);
};
