/*
 * Turns a dialog template into a Qt window with controls and runs it, modally in a nested event
 * loop or modelessly. DoModal and Create both go through Build, which measures the font, maps
 * dialog units to pixels, makes the controls and calls Init before the window is shown. Commands
 * from keys, buttons and the close box arrive as WM_COMMAND and reach OnOK or OnCancel, which call
 * EndDialog. What EndDialog then does depends on loop_ and modal_, so DoModal and Create must set
 * those and clear result_ before building.
 */
#include "Dialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>

#include "Application.h"
#include "Controls.h"
#include "Host.h"
#include "Resources.h"
#include "Room.h"

namespace platform {

namespace {

// Multiplies in 64 bits, so the product cannot overflow, and rounds halves away from zero for a
// positive c: MulDiv(8, 96, 72) is (768 + 36) / 72 = 11.
int MulDiv(int a, int b, int c) {
    long long product = static_cast<long long>(a) * b;
    long long half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}

// The frame a template asks for; an owned or modal one is a dialog's.
Qt::WindowFlags FrameFlags(const DialogTemplate& t, bool dialogFrame) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    // WS_CAPTION is two bits in Win32, one of them the plain border, so both have to be set to
    // count as a caption.
    if ((t.style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    if (t.style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (t.style & WS_MINIMIZEBOX) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (dialogFrame) {
        flags |= Qt::Dialog;
    }
    return flags;
}

// The font, colours, caption and size of the template.
void Dress(QWidget* host, const DialogTemplate& t, const QFont& font, BaseUnits units,
           bool applicationModal) {
    host->setFont(font);
    host->setPalette(Application::DialogPalette(host->palette()));
    host->setWindowTitle(QString::fromUtf8(t.caption.data(), qsizetype(t.caption.size())));
    Rect client = MapDialogRect({0, 0, t.cx, t.cy}, units);
    host->setFixedSize(client.Width(), client.Height());
    if (applicationModal) {
        host->setWindowModality(Qt::ApplicationModal);
    }
}

}  // namespace

// ---- units and fonts --------------------------------------------------------

QFont TemplateFont(std::string_view family, int pointSize) {
    QString name = QString::fromUtf8(family.data(), qsizetype(family.size()));
    // The bitmap fonts the templates were drawn with are not on Linux desktops;
    // Liberation Sans has their metrics.
    if (name.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 ||
        name.compare("MS Shell Dlg", Qt::CaseInsensitive) == 0) {
        name = "Liberation Sans";
    }
    QFont font(name);
    // Points become pixels at a fixed 96 dots per inch, so the layout does not vary with the
    // screen's own resolution.
    font.setPixelSize(MulDiv(pointSize, 96, 72));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

BaseUnits MeasureBaseUnits(const QFont& font) {
    QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Averages over the 52 letters, rounded: a width of 338 gives 338 / 26 = 13, then (13 + 1) / 2
    // = 7.
    return {(width / 26 + 1) / 2, metrics.height()};
}

// Scales edges, not widths, so controls that touch in the template still touch in pixels. With
// units.x 6 the edges 0, 1, 2 become 0, 2, 3: equal widths may differ by a pixel.
Rect MapDialogRect(const Rect& du, BaseUnits units) {
    return {MulDiv(du.left, units.x, 4), MulDiv(du.top, units.y, 8), MulDiv(du.right, units.x, 4),
            MulDiv(du.bottom, units.y, 8)};
}

// ---- data exchange ------------------------------------------------------------

void DDX_Text(DataExchange* dx, UINT id, std::string& value) {
    if (dx->m_bSaveAndValidate) {
        value = dx->m_pDlgWnd->GetDlgItemText(id);
    } else {
        dx->m_pDlgWnd->SetDlgItemText(id, value);
    }
}

void DDX_Text(DataExchange* dx, UINT id, int& value) {
    if (dx->m_bSaveAndValidate) {
        bool ok = false;
        int parsed = QString::fromStdString(dx->m_pDlgWnd->GetDlgItemText(id)).trimmed().toInt(&ok);
        // Text that is empty, not a number or out of int's range leaves the field at its old
        // value.
        if (ok) {
            value = parsed;
        }
    } else {
        dx->m_pDlgWnd->SetDlgItemText(id, std::to_string(value));
    }
}

void DDX_Check(DataExchange* dx, UINT id, int& value) {
    if (dx->m_bSaveAndValidate) {
        value = int(dx->m_pDlgWnd->IsDlgButtonChecked(id));
    } else {
        dx->m_pDlgWnd->CheckDlgButton(id, UINT(value));
    }
}

// ---- Dialog -------------------------------------------------------------------

Dialog::Dialog(UINT templateId, Window* parent) : templateId_(templateId), parentWindow_(parent) {}

Dialog::~Dialog() {
    if (loop_) {
        loop_->exit(-1);
    }
    controls_.clear();
    DestroyWindow();
}

bool Dialog::Build(Window* parent, bool modal) {
    template_ = FindDialogTemplate(templateId_);
    // Refuses an unknown template, and a second window while this object still has one.
    if (!template_ || Widget()) {
        return false;
    }
    // A window that went with its owner leaves its control objects here, since PostNcDestroy does
    // not clear them.
    controls_.clear();
    const DialogTemplate& t = *template_;
    QFont font = TemplateFont(t.font, t.pointSize);
    units_ = MeasureBaseUnits(font);

    QWidget* parentWidget = nullptr;
    if (parent && IsWindow(parent->GetSafeHwnd())) {
        parentWidget = parent->Widget();
    }
    auto* host = new WindowHost(this, parentWidget, FrameFlags(t, parentWidget || modal));
    Dress(host, t, font, units_, modal && parentWidget);
    AttachWidget(host, parent, 0, t.style);
    MakeControls(host);
    // Comes after the controls because Qt stacks a new child on top, and the overlay has to lie
    // above them all.
    host->EnableOverlay();

    // Init may already call EndDialog. A modeless dialog then has no window left, so host must not
    // be used until Widget() is checked again; a modal one only stores its result.
    if (Init()) {
        FocusFirstTabStop();
    }
    if (Widget() && ((t.style & WS_VISIBLE) || modal)) {
        host->show();
        host->activateWindow();
    }
    return Widget() != nullptr;
}

void Dialog::MakeControls(QWidget* host) {
    Window* previous = nullptr;
    std::vector<QWidget*> widgets;
    for (const ControlTemplate& c : template_->controls) {
        Rect px = MapDialogRect({c.x, c.y, c.x + c.cx, c.y + c.cy}, units_);
        controls_.push_back(CreateControl(c, this, host, px, previous));
        // The pointer stays good while controls_ grows, as the vector moves the unique_ptrs and
        // not the windows.
        previous = controls_.back().get();
        widgets.push_back(previous->Widget());
    }
    // Room for texts longer than the template foresaw; mirrored right to left.
    const QSize client = LayOutControls(widgets, host->size(), host->isRightToLeft());
    if (client != host->size()) {
        host->setFixedSize(client);
    }
}

void Dialog::FocusFirstTabStop() {
    for (const auto& control : controls_) {
        QWidget* w = control->Widget();
        if (w && w->focusPolicy() & Qt::TabFocus) {
            // The window is not shown yet; Qt remembers the widget and gives it the focus on
            // activation.
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

std::intptr_t Dialog::DoModal() {
    result_.reset();
    // A box with no parent is owned by the application's main window.
    Window* owner = parentWindow_;
    if (!owner && Application::Instance() && Application::Instance()->m_pMainWnd != this) {
        owner = Application::Instance()->m_pMainWnd;
    }
    // Set before Build, so that an EndDialog from Init keeps the window for the cleanup below.
    modal_ = true;
    bool built = Build(owner, true);
    if (!built) {
        modal_ = false;
        return -1;
    }
    // A result stored during Init means the dialog has already ended, and a loop started now would
    // have nothing to stop it.
    if (!result_) {
        QEventLoop loop;
        loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        loop_ = nullptr;
    }
    modal_ = false;
    // The loop's exit code is ignored. With no result stored, as when the owner took the window
    // down, the answer is -1, the same as for a failed build.
    std::intptr_t result = result_.value_or(-1);
    controls_.clear();
    DestroyWindow();
    return result;
}

bool Dialog::Create(UINT templateId, Window* parent) {
    templateId_ = templateId;
    // Without a parent, the one from the constructor or an earlier Create stays in use.
    if (parent) {
        parentWindow_ = parent;
    }
    result_.reset();
    modal_ = false;
    return Build(parentWindow_, false);
}

void Dialog::EndDialog(std::intptr_t result) {
    result_ = result;
    // Only stops the loop; DoModal destroys the window once exec returns.
    if (loop_) {
        loop_->exit(0);
    } else if (Widget() && !modal_) {
        // A modeless dialog that ends is gone; its object stays for the next opening.
        controls_.clear();
        DestroyWindow();
    }
}

bool Dialog::UpdateData(bool saveAndValidate) {
    if (!Widget()) {
        return false;
    }
    DataExchange dx{saveAndValidate, this};
    DoDataExchange(&dx);
    return true;
}

void Dialog::SetDlgItemText(UINT id, std::string_view text) {
    if (Window* item = GetDlgItem(id)) {
        // A string_view need not end in a null, which WM_SETTEXT relies on.
        std::string copy(text);
        item->SendMessage(WM_SETTEXT, 0, LPARAM(copy.c_str()));
    }
}

std::string Dialog::GetDlgItemText(UINT id) const {
    Window* item = GetDlgItem(id);
    if (!item) {
        return {};
    }
    LRESULT length = item->SendMessage(WM_GETTEXTLENGTH);
    // One more byte for the terminator WM_GETTEXT writes; its return value leaves that out, so
    // "abc" takes a buffer of 4 and is cut back to 3.
    std::string text(std::size_t(length) + 1, '\0');
    LRESULT copied = item->SendMessage(WM_GETTEXT, text.size(), LPARAM(text.data()));
    text.resize(std::size_t(copied));
    return text;
}

UINT Dialog::IsDlgButtonChecked(UINT id) const {
    Window* item = GetDlgItem(id);
    return item ? UINT(item->SendMessage(BM_GETCHECK)) : BST_UNCHECKED;
}

void Dialog::CheckDlgButton(UINT id, UINT check) {
    if (Window* item = GetDlgItem(id)) {
        item->SendMessage(BM_SETCHECK, check);
    }
}

LRESULT Dialog::SendDlgItemMessage(UINT id, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* item = GetDlgItem(id);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

UINT Dialog::DefaultCommand() const {
    if (template_) {
        for (const ControlTemplate& c : template_->controls) {
            if (c.kind == ControlKind::DefPushButton) {
                return c.id;
            }
        }
    }
    return IDOK;
}

void Dialog::PostNcDestroy() {
    // The window went with its owner: a modal run ends with it.
    if (loop_) {
        loop_->exit(0);
    }
}

void Dialog::RaiseCancel() {
    SendMessage(WM_COMMAND, IDCANCEL, 0);
}

bool Dialog::IsDialogBox() const {
    // False until the first Build has looked the template up.
    return template_ && !(template_->exStyle & WS_EX_APPWINDOW);
}

bool Dialog::OnPlainKey(int key) {
    switch (key) {
        case Qt::Key_Escape:
            RaiseCancel();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            SendMessage(WM_COMMAND, DefaultCommand(), 0);
            return true;
        default:
            return false;
    }
}

// An override sets its fields before calling this, or they are not shown in the controls.
bool Dialog::Init() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

// Does not read the controls, so the fields keep the values they had.
void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// A derived dialog lists its DDX_ calls here once; the flag in the exchange picks the direction.
void Dialog::DoDataExchange(DataExchange*) {}

const MessageMap* Dialog::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        OnCommand(IDOK, &Dialog::OnOkCommand),
        OnCommand(IDCANCEL, &Dialog::OnCancelCommand),
    };
    static const MessageMap map{Window::GetMessageMap(), entries};
    return &map;
}

LRESULT Dialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        RaiseCancel();  // a dialog's close box is its cancel command
        return 0;
    }
    return Window::DefWindowProc(message, wParam, lParam);
}

ColorRef Dialog::BackgroundColor() const {
    return Application::DialogBackground();
}

}  // namespace platform
