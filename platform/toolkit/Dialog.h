#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DialogTemplate.h"
#include "Window.h"

class QEventLoop;
class QFont;

namespace platform {

class Dialog;

// Data exchange between a dialog's fields and its controls.
struct DataExchange {
    bool m_bSaveAndValidate;  // true: controls -> fields
    Dialog* m_pDlgWnd;
};
void DDX_Text(DataExchange* dx, UINT id, std::string& value);
void DDX_Text(DataExchange* dx, UINT id, int& value);
void DDX_Check(DataExchange* dx, UINT id, int& value);

// Dialog base units of a font, as the dialog manager measures them.
struct BaseUnits {
    int x;
    int y;
};
BaseUnits MeasureBaseUnits(const QFont& font);
// The font a template asks for, after substitution ("MS Sans Serif" is
// Liberation Sans here), at 96 dots per inch.
QFont TemplateFont(std::string_view family, int pointSize);
Rect MapDialogRect(const Rect& dialogUnits, BaseUnits units);

// A dialog built from a template. Run modally with DoModal, or modelessly with
// Create and DestroyWindow; the object outlives its window either way.
// Escape, Alt+F4 and the close box raise the cancel command (IDCANCEL) and
// never end the window by themselves; Enter raises the default button's command.
class Dialog : public Window {
public:
    explicit Dialog(UINT templateId, Window* parent = nullptr);
    ~Dialog() override;

    std::intptr_t DoModal();
    bool Create(UINT templateId, Window* parent = nullptr);
    void EndDialog(std::intptr_t result);
    bool UpdateData(bool saveAndValidate = true);

    void SetDlgItemText(UINT id, std::string_view text);
    std::string GetDlgItemText(UINT id) const;
    UINT IsDlgButtonChecked(UINT id) const;
    void CheckDlgButton(UINT id, UINT check);
    LRESULT SendDlgItemMessage(UINT id, UINT message, WPARAM wParam, LPARAM lParam);

    const DialogTemplate* Template() const { return template_; }
    BaseUnits Units() const { return units_; }
    // The command Enter raises where no push button has the focus (a focused
    // push button takes Enter itself): the first default push button's, else IDOK.
    UINT DefaultCommand() const;

    // Called by the layer for the cancel and close keys and the close box.
    void RaiseCancel();

    // Made from a template that does not ask for a place in the task bar.
    bool IsDialogBox() const override;

protected:
    virtual bool Init();  // the dialog initialisation; true: the toolkit sets the focus
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange* dx);

    const MessageMap* GetMessageMap() const override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    ColorRef BackgroundColor() const override;
    void PostNcDestroy() override;
    // Escape raises the cancel command, Enter the default one.
    bool OnPlainKey(int key) override;

private:
    void OnOkCommand() { OnOK(); }
    void OnCancelCommand() { OnCancel(); }
    bool Build(Window* parent, bool modal);
    void MakeControls(QWidget* host);
    void FocusFirstTabStop();

    UINT templateId_;
    Window* parentWindow_;
    const DialogTemplate* template_ = nullptr;
    BaseUnits units_{};
    std::vector<std::unique_ptr<Window>> controls_;
    QEventLoop* loop_ = nullptr;
    bool modal_ = false;
    std::optional<std::intptr_t> result_;
};

}  // namespace platform
