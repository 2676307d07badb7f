#pragma once

#include <string>

#include "Message.h"
#include "MessageMap.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Icon.h"

class QPalette;

namespace platform {

class Window;

// What the standard command-line parser fills in.
struct CommandLineInfo {
    bool m_bShowSplash = true;
};

// The one application object. Construct it as a global; RunApplication finds
// it and calls Startup. Startup returning false ends the process
// without an event loop of its own.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application* Instance();

    virtual bool Startup() = 0;
    // Sees every queued message before dispatch; true drops it.
    virtual bool PreDispatch(Msg* msg);

    void ParseCommandLine(CommandLineInfo& info) const;
    void SetDialogBkColor(ColorRef background = Rgb(192, 192, 192), ColorRef text = Rgb(0, 0, 0));
    bool Enable3dControls() { return true; }
    void EnableControlContainer() {}
    HIcon LoadIcon(UINT id) const;

    // The default caption of message boxes: the program file's name without
    // its extension, from the version block.
    std::string AppName() const;

    Window* m_pMainWnd = nullptr;

    // For the layer.
    static ColorRef DialogBackground();
    static ColorRef DialogText();
    // `base` with the dialog colours as its window and text colours.
    static QPalette DialogPalette(const QPalette& base);

protected:
    virtual const MessageMap* GetMessageMap() const;
};

// What ParseCommandLine reports. The program reads its own command line and
// sets this before RunApplication; the default shows the splash.
void SetCommandLineInfo(const CommandLineInfo& info);

// The body of the program's main(): makes the toolkit on what is left of the
// command line, calls the application object's Startup and returns the exit
// status.
int RunApplication(int argc, char** argv);

// Sets up the toolkit on a QApplication made by the caller: the style, and the
// hook that passes input through Application::PreDispatch. RunApplication
// does this itself; tests that make their own QApplication call it.
void PrepareToolkit();

// Ends the program from wherever it is: every modal run, message box and menu
// now running returns as if closed, any opened later returns at once, and the
// entry point returns `status` once Startup has come back. What the program
// does on the way out is up to it; nothing is ended behind its back.
void Quit(int status);

// Runs one queued message through the pre-dispatch hook; true when dropped.
bool PreDispatchMessage(Msg* msg);
// Queues a message; it passes the pre-dispatch hook, then is sent.
void PostMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Message boxes. Long lines break where a path's folders meet, so that a long
// path stays inside the box.
inline constexpr UINT MB_OK = 0;
int MessageBox(Window* owner, std::string_view text, std::string_view caption = {},
               UINT type = MB_OK);

}  // namespace platform
