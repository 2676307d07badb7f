#include "Window.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Application.h"
#include "Host.h"
#include "Menu.h"
#include "platform/language/Translate.h"

namespace platform {

namespace {

// Live windows by handle. Handles are never reused, so a stale one stays dead.
std::unordered_map<std::uint32_t, Window*>& Handles() {
    static std::unordered_map<std::uint32_t, Window*> handles;
    return handles;
}
// Starts at 1 because a handle of value 0 means no window.
std::uint32_t g_nextHandle = 1;

// The widget property that holds the address of its Window, as a void pointer.
constexpr const char* kWindowProperty = "platform.window";

}  // namespace

namespace {

// Entries are added but not removed, and a std::map does not move them, so a window can keep a
// pointer to its class.
std::map<std::string, WindowClass>& Classes() {
    static std::map<std::string, WindowClass> classes;
    return classes;
}

// What a vanished top-level window covered must be painted again beneath it.
void InvalidateUncovered(const QRect& area, const Window* gone) {
    for (const auto& [handle, window] : Handles()) {
        QWidget* w = window->Widget();
        if (window == gone || !w || !w->isWindow() || !w->isVisible()) {
            continue;
        }
        // Compared in screen coordinates, then moved into the window's own: with the origin at x
        // 100, an overlap from 150 to 199 becomes 50 to 100, the right edge now exclusive.
        const QPoint origin = w->mapToGlobal(QPoint(0, 0));
        const QRect hit = QRect(origin, w->size()) & area;
        if (!hit.isEmpty()) {
            Rect client{hit.left() - origin.x(), hit.top() - origin.y(),
                        hit.right() + 1 - origin.x(), hit.bottom() + 1 - origin.y()};
            window->InvalidateRect(&client, true);
        }
    }
}

}  // namespace

// Builds the name from all the arguments, so registering the same combination again gives the same
// name and keeps the first entry. An icon counts by its cache key, not by its pixels. A cursor
// outside the four cases registers nothing.
std::string RegisterWndClass(UINT classStyle, UINT cursor, std::optional<ColorRef> background,
                             const HIcon& icon) {
    Qt::CursorShape shape;
    switch (cursor) {
        case IDC_ARROW:
            shape = Qt::ArrowCursor;
            break;
        case IDC_IBEAM:
            shape = Qt::IBeamCursor;
            break;
        case IDC_WAIT:
            shape = Qt::WaitCursor;
            break;
        case IDC_CROSS:
            shape = Qt::CrossCursor;
            break;
        default:
            return {};
    }
    std::string name = "Window:" + std::to_string(classStyle) + ":" + std::to_string(cursor) + ":" +
                       (background ? std::to_string(*background) : std::string("none")) + ":" +
                       std::to_string(icon ? icon.Icon().cacheKey() : 0);
    Classes().try_emplace(name, WindowClass{classStyle, shape, background, icon});
    return name;
}

// Climbs the parents, so a plain widget inside a window's widget leads to the nearest window
// around it.
Window* WindowOfWidget(const QWidget* widget) {
    for (auto* w = widget; w; w = w->parentWidget()) {
        if (auto* window = static_cast<Window*>(w->property(kWindowProperty).value<void*>())) {
            return window;
        }
    }
    return nullptr;
}

// Looks at this widget alone; DestroyWindow needs that, so as not to collect a parent's window
// once more for each plain child.
Window* WindowOfWidgetExact(const QWidget* widget) {
    return widget ? static_cast<Window*>(widget->property(kWindowProperty).value<void*>())
                  : nullptr;
}

// ---- Window ----------------------------------------------------------------

Window::Window() = default;

// The signal is disconnected and the property cleared before the widget is deleted: otherwise the
// deletion would call OnWidgetDestroyed, and with it PostNcDestroy, on an object already being
// destroyed.
Window::~Window() {
    if (hwnd_) {
        Handles().erase(hwnd_.Value());
    }
    if (widget_) {
        QWidget* widget = widget_;
        QObject::disconnect(widgetGone_);
        widget->setProperty(kWindowProperty, QVariant());
        widget_ = nullptr;
        delete widget;
    }
}

Window* Window::FromHandle(Hwnd hwnd) {
    auto it = Handles().find(hwnd.Value());
    return it == Handles().end() ? nullptr : it->second;
}

QWidget* Window::Widget() const {
    return widget_;
}

bool IsWindow(Hwnd hwnd) {
    return hwnd && Window::FromHandle(hwnd) != nullptr;
}

LRESULT SendMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = Window::FromHandle(hwnd);
    return window ? window->WindowProc(message, wParam, lParam) : 0;
}

LRESULT Window::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return hwnd_ ? WindowProc(message, wParam, lParam) : 0;
}

// Makes the widget and this object one window, under a new handle. The connection has no receiver
// object that would end it, so whoever parts the two while the widget lives must disconnect
// widgetGone_, as the destructor and LetGoOfWidget do.
void Window::AttachWidget(QWidget* widget, Window* parent, UINT id, std::uint32_t style) {
    widget_ = widget;
    parent_ = parent;
    id_ = id;
    style_ = style;
    hwnd_ = Hwnd(g_nextHandle++);
    Handles()[hwnd_.Value()] = this;
    widget->setProperty(kWindowProperty, QVariant::fromValue<void*>(this));
    widgetGone_ = QObject::connect(widget, &QObject::destroyed, [this, widget] {
        // The widget still gets events while it is torn down; it must not name
        // an object that its final-destruction notification may delete.
        widget->setProperty(kWindowProperty, QVariant());
        OnWidgetDestroyed();
    });
}

// Handle, widget and timers are cleared before PostNcDestroy, so code run from there finds a
// window that IsWindow already denies.
void Window::OnWidgetDestroyed() {
    if (hwnd_) {
        Handles().erase(hwnd_.Value());
    }
    hwnd_ = Hwnd();
    widget_ = nullptr;
    timers_.clear();
    PostNcDestroy();  // may delete this
}

// Fails, with nothing created, when this object already has a widget, when the given parent is no
// longer a window, or when a child style comes without a parent.
bool Window::CreateEx(std::uint32_t exStyle, std::string_view title, std::uint32_t style,
                      const Rect& rect, Window* parent, UINT id) {
    (void)exStyle;
    if (widget_) {
        return false;
    }
    QWidget* parentWidget = nullptr;
    if (parent) {
        if (!IsWindow(parent->GetSafeHwnd())) {
            return false;
        }
        parentWidget = parent->Widget();
    }
    const bool child = (style & WS_CHILD) != 0;
    if (child && !parentWidget) {
        return false;
    }
    Qt::WindowFlags flags = Qt::Widget;
    if (!child) {
        flags = Qt::Window;
        if (!(style & WS_CAPTION)) {
            flags |= Qt::FramelessWindowHint;
        }
        // Only the window type bits are exchanged for Qt::Tool; a frameless hint set above stays.
        if (parentWidget) {
            // An owned window stays in front of its owner, also of an owner
            // that shows later: a transient of the owner's platform window.
            flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
            // Called for its effect: asking for the id makes Qt create the owner's platform
            // window, even if the owner has not been shown yet.
            parentWidget->window()->winId();
        }
    }
    auto* host = new WindowHost(this, parentWidget, flags);
    host->setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
    host->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    // Attached before it is shown, so that events caused by showing already find the window and
    // its handle.
    AttachWidget(host, parent, id, style);
    if (style & WS_VISIBLE) {
        host->show();
        InvalidateRect(nullptr, true);
    }
    return true;
}

bool Window::CreateEx(std::uint32_t exStyle, std::string_view className, std::string_view title,
                      std::uint32_t style, const Rect& rect, Window* parent, UINT id) {
    auto it = Classes().find(std::string(className));
    if (it == Classes().end() || widget_) {
        return false;
    }
    // Set before the widget exists, so that whatever runs during creation sees the class already;
    // taken back if creation fails.
    class_ = &it->second;
    if (!CreateEx(exStyle, title, style, rect, parent, id)) {
        class_ = nullptr;
        return false;
    }
    widget_->setCursor(class_->cursor);
    if (class_->icon) {
        widget_->setWindowIcon(class_->icon.Icon());
    }
    return true;
}

// Normally deletes the widget at once, and its destroyed signal does the rest. While the widget is
// receiving input, the windows are detached now and the widget is freed later. Either way this
// object may be gone on return.
bool Window::DestroyWindow() {
    if (!widget_) {
        return false;
    }
    // Done first, because the frame's place on the screen is lost with the widget.
    if (widget_->isWindow() && widget_->isVisible()) {
        InvalidateUncovered(widget_->frameGeometry(), this);
    }
    if (InputDelivery::IsReceiving(widget_)) {
        // Qt still uses this platform window when the event is through: the
        // window goes now, as far as anyone can tell, and is freed afterwards.
        QWidget* widget = widget_;
        widget->hide();
        std::vector<Window*> windows;
        // The search goes through all depths and lists a parent before its children: A holding B
        // gives [A, B], reversed to [B, A]. The list is complete before the first window is let
        // go, since that may delete window objects.
        for (QWidget* w : widget->findChildren<QWidget*>()) {
            if (Window* window = WindowOfWidgetExact(w)) {
                windows.push_back(window);
            }
        }
        std::reverse(windows.begin(), windows.end());  // the innermost first
        windows.push_back(this);
        for (Window* window : windows) {
            window->LetGoOfWidget();  // may delete the window object
        }
        // Only the local pointer is used here, as the loop may have deleted this object.
        widget->deleteLater();
        return true;
    }
    delete widget_.data();  // OnWidgetDestroyed runs from the widget's destruction
    return true;
}

// Does by hand what the widget's destruction would otherwise set off, while the widget itself
// lives on for a while. Its timers must be stopped for that reason: a living widget would go on
// ticking.
void Window::LetGoOfWidget() {
    QWidget* widget = widget_;
    for (const auto& [id, qtId] : timers_) {
        widget->killTimer(qtId);
    }
    QObject::disconnect(widgetGone_);
    widget->setProperty(kWindowProperty, QVariant());
    if (auto* host = dynamic_cast<WindowHost*>(widget)) {
        host->Orphan();
    }
    OnWidgetDestroyed();
}

// Searches from the class's own table towards the root; the first matching entry wins, so a
// derived class overrides its base. A void handler gives 0, which is also the result of much
// default processing, so 0 does not tell whether a message was handled.
LRESULT Window::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageMapEntry& e : map->entries) {
            if (e.message != message) {
                continue;
            }
            // The control id is the low 16 bits of wParam: 0x00010005 matches an entry with id 5.
            if (message == WM_COMMAND && e.id != UINT(wParam & 0xFFFF)) {
                continue;
            }
            return std::visit(
                [&](auto handler) -> LRESULT {
                    using H = decltype(handler);
                    if constexpr (std::is_same_v<H, VoidHandler>) {
                        (this->*handler)();
                    } else if constexpr (std::is_same_v<H, TimerHandler>) {
                        (this->*handler)(wParam);
                    } else if constexpr (std::is_same_v<H, SysCommandHandler>) {
                        (this->*handler)(UINT(wParam), lParam);
                    } else {
                        // The icon itself is not passed on, only whether there is one.
                        return (this->*handler)() ? 1 : 0;
                    }
                    return 0;
                },
                e.handler);
        }
    }
    return DefWindowProc(message, wParam, lParam);
}

// The root table: it has no entries, and its null base ends the search in WindowProc.
const MessageMap* Window::GetMessageMap() const {
    static const MessageMap map{nullptr, {}};
    return &map;
}

LRESULT Window::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (message) {
        case WM_SYSCOMMAND:
            // The low four bits are not part of the command: 0xF063 is taken as 0xF060, SC_CLOSE.
            switch (wParam & 0xFFF0) {
                case SC_MINIMIZE:
                    if (widget_) {
                        widget_->showMinimized();
                    }
                    return 0;
                case SC_RESTORE:
                    if (widget_) {
                        widget_->showNormal();
                    }
                    return 0;
                case SC_MOVE:
                    if (widget_ && widget_->windowHandle()) {
                        widget_->windowHandle()->startSystemMove();
                    }
                    return 0;
                case SC_CLOSE:
                    // Goes through the message tables again, so a class with its own WM_CLOSE
                    // handler decides whether the window closes.
                    return SendMessage(WM_CLOSE);
                default:
                    return 0;
            }
        case WM_CLOSE:
            // May delete this object, so nothing but the return may follow.
            DestroyWindow();
            return 0;
        case WM_SETTEXT:
            SetWindowText(reinterpret_cast<const char*>(lParam));
            return 1;
        default:
            return 0;
    }
}

ColorRef Window::BackgroundColor() const {
    return Rgb(240, 240, 240);
}

bool Window::SetTimer(std::uintptr_t id, UINT elapseMs) {
    if (!widget_) {
        return false;
    }
    // An id has one timer at a time. Without this, the older Qt timer would run on with no entry
    // left to stop it by. If the new one cannot start, the old one is gone all the same.
    KillTimer(id);
    int qtId = widget_->startTimer(int(elapseMs), Qt::PreciseTimer);
    if (qtId == 0) {
        return false;
    }
    timers_[id] = qtId;
    return true;
}

bool Window::KillTimer(std::uintptr_t id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) {
        return false;
    }
    if (widget_) {
        widget_->killTimer(it->second);
    }
    timers_.erase(it);
    return true;
}

// Adds to the area waiting to be painted; a null rect means the whole target. With a WindowHost
// the painting is put off, so several calls end in one paint; other widgets get Qt's own update at
// once.
void Window::InvalidateRect(const Rect* rect, bool erase) {
    auto* host = dynamic_cast<WindowHost*>(widget_.data());
    QWidget* target = host ? host->PaintTarget() : widget_.data();
    if (!target) {
        return;
    }
    QRect area =
        rect ? QRect(rect->left, rect->top, rect->Width(), rect->Height()) : target->rect();
    invalid_ += area;
    // One request to erase is enough: a later call without it does not take it back.
    eraseInvalid_ = eraseInvalid_ || erase;
    if (!host) {
        target->update(area);
        return;
    }
    // Painted once the queue is empty, unless UpdateWindow paints it first:
    // what UpdateWindow painted is not painted again.
    host->PaintSoon();
}

void Window::PaintLater() {
    auto* host = dynamic_cast<WindowHost*>(widget_.data());
    if (!host || invalid_.isEmpty()) {
        return;
    }
    eraseInvalid_ = false;
    // Taking the region empties it, so an UpdateWindow that follows finds nothing left to paint.
    host->PaintTarget()->update(std::exchange(invalid_, QRegion()));
}

void Window::UpdateWindow() {
    auto* host = dynamic_cast<WindowHost*>(widget_.data());
    QWidget* target = host ? host->PaintTarget() : widget_.data();
    if (!target || invalid_.isEmpty()) {
        return;
    }
    // Both are taken before painting starts, so that areas invalidated while WM_PAINT is handled
    // gather for the next round and are not lost.
    const QRegion area = std::exchange(invalid_, QRegion());
    const bool erase = std::exchange(eraseInvalid_, false);
    if (host) {
        host->PaintSoon(false);
    }
    // The area of a hidden window is simply dropped; ShowWindow invalidates the whole window when
    // it appears.
    if (!target->isVisible()) {
        return;
    }
    // Synchronous: WM_PAINT is handled before this returns.
    if (host) {
        host->RepaintNow(area, erase);
    } else {
        target->repaint(area);
    }
}

Rect Window::GetClientRect() const {
    if (!widget_) {
        return {};
    }
    return {0, 0, widget_->width(), widget_->height()};
}

// In screen coordinates, with the frame for a top-level window and without one for a child. Right
// and bottom are exclusive: 100 by 50 at (10, 20) gives {10, 20, 110, 70}.
Rect Window::GetWindowRect() const {
    if (!widget_) {
        return {};
    }
    QPoint tl = widget_->isWindow() ? widget_->frameGeometry().topLeft()
                                    : widget_->mapToGlobal(QPoint(0, 0));
    QSize size = widget_->isWindow() ? widget_->frameGeometry().size() : widget_->size();
    return {tl.x(), tl.y(), tl.x() + size.width(), tl.y() + size.height()};
}

void Window::ScreenToClient(Rect* rect) const {
    if (!widget_ || !rect) {
        return;
    }
    QPoint tl = widget_->mapFromGlobal(QPoint(rect->left, rect->top));
    QPoint br = widget_->mapFromGlobal(QPoint(rect->right, rect->bottom));
    *rect = {tl.x(), tl.y(), br.x(), br.y()};
}

// Asks the enclosing top-level window, so a child counts as minimized along with it.
bool Window::IsIconic() const {
    return widget_ && widget_->window()->isMinimized();
}

bool Window::IsWindowVisible() const {
    return widget_ && widget_->isVisible();
}

void Window::ShowWindow(bool show) {
    if (widget_) {
        // Must be read before setVisible, which changes the answer. Showing a window that is
        // already visible causes no repaint.
        const bool appears = show && !widget_->isVisible();
        widget_->setVisible(show);
        if (appears) {
            InvalidateRect(nullptr, true);
        }
    }
}

void Window::CenterWindow() {
    if (!widget_) {
        return;
    }
    QWidget* owner = widget_->parentWidget();
    QRect area;
    // An owner that is hidden or minimized gives no useful place, so the screen's free area is
    // used instead.
    if (owner && owner->isVisible() && !owner->isMinimized()) {
        area = owner->window()->frameGeometry();
    } else {
        QScreen* screen = widget_->screen() ? widget_->screen() : QGuiApplication::primaryScreen();
        area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    QSize size = widget_->frameGeometry().size();
    // Half the difference goes on each side: an area at x 100, 800 wide, puts a window 300 wide at
    // 100 + 250 = 350.
    widget_->move(area.x() + (area.width() - size.width()) / 2,
                  area.y() + (area.height() - size.height()) / 2);
}

// The widget has a single icon for both sizes: a big one replaces it, a small one is taken only
// while there is none.
void Window::SetIcon(const HIcon& icon, bool big) {
    if (widget_ && (big || widget_->windowIcon().isNull())) {
        widget_->setWindowIcon(icon.Icon());
    }
}

HIcon Window::GetIcon(bool) const {
    return widget_ ? HIcon(widget_->windowIcon()) : HIcon();
}

std::string Window::GetWindowText() const {
    return widget_ ? widget_->windowTitle().toStdString() : std::string();
}

void Window::SetWindowText(std::string_view text) {
    if (widget_) {
        widget_->setWindowTitle(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
}

// Searches direct child widgets only, and they must also have been attached with this window as
// parent. Of several with the same id, the first in Qt's child order is returned.
Window* Window::GetDlgItem(UINT id) const {
    if (!widget_) {
        return nullptr;
    }
    for (QObject* child : widget_->children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            auto* window = static_cast<Window*>(w->property(kWindowProperty).value<void*>());
            if (window && window->id_ == id && window->parent_ == this) {
                return window;
            }
        }
    }
    return nullptr;
}

Menu* Window::GetSystemMenu(bool) {
    if (!(style_ & WS_SYSMENU)) {
        return nullptr;
    }
    if (!systemMenu_) {
        systemMenu_ = std::make_unique<Menu>();
        systemMenu_->AppendMenu(MF_STRING, SC_RESTORE, Tr("platform::SystemMenu", "&Restore"));
        systemMenu_->AppendMenu(MF_STRING, SC_MOVE, Tr("platform::SystemMenu", "&Move"));
        systemMenu_->AppendMenu((style_ & WS_MINIMIZEBOX) ? MF_STRING : MF_GRAYED, SC_MINIMIZE,
                                Tr("platform::SystemMenu", "Mi&nimize"));
        systemMenu_->AppendMenu(MF_SEPARATOR);
        systemMenu_->AppendMenu(MF_STRING, SC_CLOSE,
                                Tr("platform::SystemMenu", "&Close") + "\tAlt+F4");
    }
    return systemMenu_.get();
}

void Window::OpenSystemMenu(const Point* at) {
    Menu* menu = GetSystemMenu(false);
    if (!menu || !widget_) {
        return;
    }
    QMenu popup(widget_);
    for (const Menu::Item& item : menu->Items()) {
        if (item.flags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        QString text = QString::fromStdString(item.text);
        QString shortcut;
        if (int tab = text.indexOf('\t'); tab >= 0) {
            shortcut = text.mid(tab + 1);
            text = text.left(tab);
        }
        QAction* action = popup.addAction(text);
        if (!shortcut.isEmpty()) {
            action->setShortcut(QKeySequence(shortcut));
        }
        bool enabled = !(item.flags & MF_GRAYED);
        if (item.id == SC_RESTORE) {
            enabled = IsIconic();
        }
        action->setEnabled(enabled);
        action->setData(item.id);
    }
    // Without a point, from the window's leading corner: right to left, the
    // menu opens leftwards from the top right. At a point (the mouse's), Qt
    // itself opens a right-to-left menu leftwards.
    QPoint pos = at ? QPoint(at->x, at->y) : widget_->mapToGlobal(QPoint(0, 0));
    if (!at && popup.isRightToLeft()) {
        pos = widget_->mapToGlobal(QPoint(widget_->width() - popup.sizeHint().width(), 0));
    }
    QAction* chosen = popup.exec(pos);
    if (chosen) {
        PostMessage(hwnd_, WM_SYSCOMMAND, chosen->data().toUInt(), 0);
    }
}

// Measures the primary screen only; with no screen, or for an index not listed, the result is 0.
int GetSystemMetrics(int index) {
    QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
        case SM_CXSCREEN:
            return screen ? screen->geometry().width() : 0;
        case SM_CYSCREEN:
            return screen ? screen->geometry().height() : 0;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        default:
            return 0;
    }
}

}  // namespace platform
