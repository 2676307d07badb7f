/*
 * Holds the program-wide state of the toolkit and runs the program from start to exit status.
 * RunApplication makes the QApplication, prepares the toolkit, then calls Startup on the object
 * that registered itself in its constructor, and enters the event loop only if that succeeds.
 * Posted messages travel as Qt events to one hidden receiver, which shows them to the
 * application's PreDispatch before sending them on. The dialog colours, command-line info and exit
 * status are plain globals, so the setters work before any application object exists.
 */
#include "Application.h"

#include <QApplication>
#include <QPalette>
#include <cstdio>

#include "Accessible.h"
#include "FocusRing.h"
#include "InputHook.h"
#include "Resources.h"
#include "Style.h"
#include "platform/language/Catalogues.h"

namespace platform {

namespace {

Application* g_app = nullptr;
ColorRef g_dialogBackground = Rgb(240, 240, 240);
ColorRef g_dialogText = Rgb(0, 0, 0);
int g_exitStatus = 0;
CommandLineInfo g_commandLineInfo;

// Delivers posted messages: through the pre-dispatch hook, then sent.
class PostedMessages : public QObject {
public:
    struct Event : QEvent {
        explicit Event(const Msg& m) : QEvent(QEvent::User), msg(m) {}
        Msg msg;
    };
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        // A copy of its own, since the hook gets a pointer and may change the message; what is
        // sent is the message as the hook left it.
        Msg msg = static_cast<Event*>(e)->msg;
        if (!PreDispatchMessage(&msg)) {
            SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        }
        return true;
    }
};

PostedMessages& Poster() {
    // Made on the first post, not at program start. As a QObject it belongs to the thread that
    // made it, and its events are delivered there.
    static PostedMessages poster;
    return poster;
}

}  // namespace

Application::Application() {
    g_app = this;
}

Application::~Application() {
    // An application object constructed later takes the place over; the earlier one must not clear
    // it when it goes.
    if (g_app == this) {
        g_app = nullptr;
    }
}

Application* Application::Instance() {
    return g_app;
}

bool Application::PreDispatch(Msg*) {
    return false;
}

const MessageMap* Application::GetMessageMap() const {
    static const MessageMap map{nullptr, {}};
    return &map;
}

void Application::ParseCommandLine(CommandLineInfo& info) const {
    info = g_commandLineInfo;
}

void Application::SetDialogBkColor(ColorRef background, ColorRef text) {
    g_dialogBackground = background;
    g_dialogText = text;
}

HIcon Application::LoadIcon(UINT id) const {
    return platform::LoadIcon(id);
}

std::string Application::AppName() const {
    const ResourceTable* res = GetResources();
    std::string name = res ? std::string(res->version.originalFilename) : std::string();
    // Cuts at the last dot only: "tool.exe" gives "tool" and "a.b.exe" gives "a.b".
    if (auto dot = name.rfind('.'); dot != std::string::npos) {
        name.erase(dot);
    }
    if (name.empty() && qApp) {
        name = QCoreApplication::applicationName().toStdString();
    }
    return name;
}

ColorRef Application::DialogBackground() {
    return g_dialogBackground;
}
ColorRef Application::DialogText() {
    return g_dialogText;
}

QPalette Application::DialogPalette(const QPalette& base) {
    // Only these two roles change; buttons, edit fields and the rest keep the colours of the base
    // palette.
    QPalette palette = base;
    const ColorRef bg = g_dialogBackground, fg = g_dialogText;
    palette.setColor(QPalette::Window, QColor(RedOf(bg), GreenOf(bg), BlueOf(bg)));
    palette.setColor(QPalette::WindowText, QColor(RedOf(fg), GreenOf(fg), BlueOf(fg)));
    return palette;
}

void SetCommandLineInfo(const CommandLineInfo& info) {
    g_commandLineInfo = info;
}

void Quit(int status) {
    // Kept because Qt's exit code reaches only a running loop: when Startup calls Quit and returns
    // false, RunApplication returns this value.
    g_exitStatus = status;
    // Leaves every event loop that runs, and makes those that start later
    // return at once.
    QCoreApplication::exit(status);
}

bool PreDispatchMessage(Msg* msg) {
    return g_app ? g_app->PreDispatch(msg) : false;
}

void PostMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Qt owns the event from here and deletes it after delivery. The call returns before the
    // message is handled, so pointers in wParam or lParam must stay valid until then.
    QCoreApplication::postEvent(&Poster(),
                                new PostedMessages::Event({hwnd, message, wParam, lParam}));
}

void PrepareToolkit() {
    QApplication::setStyle(MakeStyle());
    // Closing the last window does not end the event loop; Quit does.
    QApplication::setQuitOnLastWindowClosed(false);
    ShowKeyboardFocus();
    InstallMessageHook();
    InstallAccessibility();
    InstallCatalogues();
}

int RunApplication(int argc, char** argv) {
    // Must come first: the steps in PrepareToolkit and any widget made in Startup need it.
    QApplication app(argc, argv);
    PrepareToolkit();
    Application* application = Application::Instance();
    if (!application) {
        std::fputs("no application object\n", stderr);
        return 1;
    }
    if (!application->Startup()) {
        return g_exitStatus;
    }
    return QApplication::exec();
}

}  // namespace platform
