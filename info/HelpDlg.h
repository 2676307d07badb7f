#pragma once

#include "platform/toolkit/Dialog.h"

// The Help box: the program's whole user help in six static texts.
class CHelpDlg : public platform::Dialog {
public:
    explicit CHelpDlg(platform::Window* pParent);

protected:
    void DoDataExchange(platform::DataExchange* pDX) override;
    const platform::MessageMap* GetMessageMap() const override;
};
