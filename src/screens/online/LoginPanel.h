#pragma once

#include "ui/BasePanel.h"

struct ServiceError;

/// Signs in without asking and makes way as soon as it has. Until then the player may skip it, or use an address.
class LoginPanel : public BasePanel {
public:
    LoginPanel();

private:
    void Refresh() override;
    void ActivePanelUpdate() override;
    void OnBack() override { PostLogin(); }

    void OnLoginFailure(const ServiceError& error);
    void PostLogin();

    Text errorMsg = Find("message");
    float errorMsgRemainTime = 0;
};
