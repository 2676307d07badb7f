#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QRegion>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Message.h"
#include "MessageMap.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Icon.h"

class QWidget;

namespace platform {

class Menu;

// Window styles the layer understands.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_MINIMIZE = 0x20000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t DS_MODALFRAME = 0x80;
inline constexpr std::uint32_t DS_SETFONT = 0x40;
inline constexpr std::uint32_t WS_EX_DLGMODALFRAME = 0x1;
inline constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x200;
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000;

// System metrics.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
int GetSystemMetrics(int index);

// The standard cursors.
inline constexpr UINT IDC_ARROW = 32512;
inline constexpr UINT IDC_IBEAM = 32513;
inline constexpr UINT IDC_WAIT = 32514;
inline constexpr UINT IDC_CROSS = 32515;

// Registers a window class: its class style, the cursor over its windows (a
// standard cursor), their background (none: they are not erased before they
// paint) and their icon. Returns the class's name, the same for the same
// attributes; empty for an unknown cursor.
std::string RegisterWndClass(UINT classStyle, UINT cursor, std::optional<ColorRef> background,
                             const HIcon& icon);

struct WindowClass;

// A window object: owns at most one platform window (a QWidget) at a time and
// receives its messages through its message table. The object may outlive its
// window; PostNcDestroy is the last thing the window does.
class Window {
public:
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    static Window* FromHandle(Hwnd hwnd);

    Hwnd GetSafeHwnd() const { return hwnd_; }
    QWidget* Widget() const;

    // Makes a plain window: a child (WS_CHILD) of `parent`, or a top-level
    // window owned by `parent`. Visible only with WS_VISIBLE; a window that
    // appears is invalid as a whole.
    bool CreateEx(std::uint32_t exStyle, std::string_view title, std::uint32_t style,
                  const Rect& rect, Window* parent, UINT id);
    // The same for a window of a registered class; false for an unknown class.
    bool CreateEx(std::uint32_t exStyle, std::string_view className, std::string_view title,
                  std::uint32_t style, const Rect& rect, Window* parent, UINT id);
    // Destroys the window, its children, its timers, then calls PostNcDestroy.
    // What a top-level window covered becomes invalid in the windows beneath.
    bool DestroyWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Timers by id; setting a running id restarts its period. Ticks arrive as
    // WM_TIMER through the pre-dispatch hook and never pile up.
    bool SetTimer(std::uintptr_t id, UINT elapseMs);
    bool KillTimer(std::uintptr_t id);
    bool HasTimer(std::uintptr_t id) const { return timers_.count(id) != 0; }

    // Marks part of the client area for repainting (all of it for null); with
    // `erase`, the background and the children beneath are drawn again first.
    void InvalidateRect(const Rect* rect, bool erase);
    // Paints the invalid area now, synchronously, through WM_PAINT.
    void UpdateWindow();

    Rect GetClientRect() const;
    Rect GetWindowRect() const;  // in screen coordinates
    void ScreenToClient(Rect* rect) const;
    bool IsIconic() const;
    bool IsWindowVisible() const;
    void ShowWindow(bool show);
    void CenterWindow();
    void SetIcon(const HIcon& icon, bool big);
    HIcon GetIcon(bool big) const;
    std::string GetWindowText() const;
    void SetWindowText(std::string_view text);
    UINT GetDlgCtrlID() const { return id_; }
    Window* GetParent() const { return parent_; }
    Window* GetDlgItem(UINT id) const;

    // The window menu; null for a window without WS_SYSMENU. `revert` is ignored.
    Menu* GetSystemMenu(bool revert);
    // Opens the window menu at the given screen position (the mouse's when null).
    void OpenSystemMenu(const Point* at = nullptr);

    // A dialog box, not a window of its own in the task bar: screen readers
    // present such a window as a dialog while something owns it. A plain
    // window is none.
    virtual bool IsDialogBox() const { return false; }

protected:
    virtual const MessageMap* GetMessageMap() const;
    // Default processing of what no table handled.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The final-destruction notification: the window is gone.
    virtual void PostNcDestroy() {}

    // For the layer: give this object a platform window made elsewhere.
    void AttachWidget(QWidget* widget, Window* parent, UINT id, std::uint32_t style);
    std::uint32_t Style() const { return style_; }

    // The background colour used when the window is erased.
    virtual ColorRef BackgroundColor() const;

    // A key pressed without modifiers that reached the window itself (a
    // Qt::Key); true when the window acted on it. A plain window takes none.
    virtual bool OnPlainKey(int /*key*/) { return false; }

private:
    friend class WindowHost;
    void OnWidgetDestroyed();
    // Ends this object's part in its widget before the widget itself goes.
    void LetGoOfWidget();
    // Hands the area invalidated since to Qt, to paint when it paints.
    void PaintLater();

    Hwnd hwnd_;
    QPointer<QWidget> widget_;
    // Ours alone: Qt's accessibility cache, among others, watches the widget go too.
    QMetaObject::Connection widgetGone_;
    Window* parent_ = nullptr;
    UINT id_ = 0;
    std::uint32_t style_ = 0;
    const WindowClass* class_ = nullptr;  // null: the default class
    std::unique_ptr<Menu> systemMenu_;
    std::map<std::uintptr_t, int> timers_;  // our id -> the widget's timer id
    QRegion invalid_;
    bool eraseInvalid_ = false;
};

}  // namespace platform
