#pragma once

#include "platform/toolkit/Application.h"

// The application object: everything the program does happens in Startup.
class CVistrelApp : public platform::Application {
public:
    CVistrelApp();
    ~CVistrelApp() override;

    bool Startup() override;
    bool PreDispatch(platform::Msg* pMsg) override;

protected:
    const platform::MessageMap* GetMessageMap() const override;
};
