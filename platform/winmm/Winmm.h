#pragma once

// The multimedia service: wave sounds played in the background, and a small
// MCI command-string interpreter with a MIDI sequencer device.

#include <cstdint>

namespace platform {

using BOOL = int;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using MCIERROR = DWORD;
using HMODULE = void*;

// PlaySoundA flags. The text is a file name; the call returns at once and the
// sound plays in the background; or: stop every wave sound of the process.
inline constexpr DWORD SND_ASYNC = 0x00000001;
inline constexpr DWORD SND_PURGE = 0x00000040;
inline constexpr DWORD SND_FILENAME = 0x00020000;

// Starts the wave file `name` in the background, in place of any wave sound
// this process is playing (SND_FILENAME | SND_ASYNC); or stops the wave sound
// (SND_PURGE, no name). `module` is unused. FALSE when the file cannot be read
// or the flags ask for something else (synchronous play, resources, aliases);
// a file that turns out not to play is silent and still counts as TRUE.
BOOL PlaySoundA(const char* name, HMODULE module, DWORD flags);

// Errors of the command-string interpreter (0 is success).
inline constexpr MCIERROR MCIERR_UNKNOWN_COMMAND = 1;       // verb not understood
inline constexpr MCIERROR MCIERR_BAD_SYNTAX = 2;            // keyword, value or quote amiss
inline constexpr MCIERROR MCIERR_UNKNOWN_DEVICE = 3;        // nothing open under that name
inline constexpr MCIERROR MCIERR_CANNOT_OPEN_FILE = 4;      // missing, unreadable or not MIDI
inline constexpr MCIERROR MCIERR_UNSUPPORTED_DEVICE = 5;    // a device type other than sequencer
inline constexpr MCIERROR MCIERR_NAME_IN_USE = 6;           // the alias is already open
inline constexpr MCIERROR MCIERR_DEVICE_UNAVAILABLE = 7;    // no General MIDI sound font
inline constexpr MCIERROR MCIERR_UNSUPPORTED_FUNCTION = 8;  // wait, notify and the like

// Runs one MCI command text. Understood:
//   open <file> type sequencer [alias <name>]   (the file may be in double quotes)
//   play <name> [from <milliseconds>]
//   stop <name>                                 (the device stays open)
//   close <name> | close all
// Keywords and device names are case-insensitive. No command waits for
// playback. The reply text is always empty; `returnString` gets "" when given.
// Notification windows are not supported: `callback` must be null.
MCIERROR mciSendStringA(const char* command, char* returnString, UINT returnLength, void* callback);

}  // namespace platform
