/*
 * Turns a command text into words, picks a handler by the first one and answers with an error code
 * without waiting for the sound. Handlers check the words and look up or change the device map on
 * the caller's thread, holding the mutex only for the map, then post the work on the stream to the
 * audio thread. A result of 0 therefore means that the request was accepted, not that it has been
 * carried out. Each posted task shares ownership of its stream, so a device can leave the map
 * while tasks for it are still queued.
 */
#include "Mci.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform::winmm {

namespace {

// Changes only A to Z, whatever the locale; other bytes pass through, so names differing in the
// case of an accented letter stay distinct.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return lower;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A standard MIDI file ("MThd"), or one wrapped in a RIFF "RMID" form.
bool IsMidiFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    std::array<char, 12> head{};
    const std::size_t got = std::fread(head.data(), 1, head.size(), file);
    std::fclose(file);
    if (got >= 4 && std::memcmp(head.data(), "MThd", 4) == 0) {
        return true;
    }
    // The form type sits at offset 8, after "RIFF" and a four-byte size that is not checked, so
    // all 12 bytes must have been read.
    return got == 12 && std::memcmp(head.data(), "RIFF", 4) == 0 &&
           std::memcmp(head.data() + 8, "RMID", 4) == 0;
}

}  // namespace

std::optional<std::vector<std::string>> SplitCommand(std::string_view command) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < command.size()) {
        if (IsSpace(command[i])) {
            ++i;
            continue;
        }
        if (command[i] == '"') {
            // The closing quote ends the word even with no space after it: "a b"c gives the words
            // a b and c. An empty pair gives an empty word. A quote inside an unquoted word is an
            // ordinary character.
            const std::size_t end = command.find('"', i + 1);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            words.emplace_back(command.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        std::size_t end = i;
        while (end < command.size() && !IsSpace(command[end])) {
            ++end;
        }
        words.emplace_back(command.substr(i, end - i));
        i = end;
    }
    return words;
}

MCIERROR Sequencers::Execute(std::string_view command) {
    const auto words = SplitCommand(command);
    if (!words) {
        return MCIERR_BAD_SYNTAX;
    }
    if (words->empty()) {
        return MCIERR_UNKNOWN_COMMAND;
    }
    const std::string verb = Lower(words->front());
    if (verb == "open") {
        return Open(*words);
    }
    if (verb == "play") {
        return Play(*words);
    }
    if (verb == "stop") {
        return Stop(*words);
    }
    if (verb == "close") {
        return Close(*words);
    }
    return MCIERR_UNKNOWN_COMMAND;
}

MCIERROR Sequencers::Open(const Words& words) {
    if (words.size() < 2) {
        return MCIERR_BAD_SYNTAX;
    }
    const std::string& file = words[1];
    std::optional<std::string> type;
    std::string name = file;
    // Options come as keyword and value, hence the step of two. In: open x.mid type sequencer
    // alias Tune, i is 2 for type and 4 for alias, and the device is kept under tune. A repeated
    // keyword overrides the earlier one; without an alias the file name as given is the device
    // name.
    for (std::size_t i = 2; i < words.size(); i += 2) {
        const std::string keyword = Lower(words[i]);
        // These two take no value, so they are tested before the check for a missing one; a
        // trailing wait would otherwise be reported as bad syntax.
        if (keyword == "wait" || keyword == "notify") {
            return MCIERR_UNSUPPORTED_FUNCTION;
        }
        if (i + 1 >= words.size()) {
            return MCIERR_BAD_SYNTAX;
        }
        if (keyword == "type") {
            type = Lower(words[i + 1]);
        } else if (keyword == "alias") {
            name = words[i + 1];
        } else {
            return MCIERR_BAD_SYNTAX;
        }
    }
    // An absent type also compares unequal, so open without one ends here.
    if (type != "sequencer") {
        return MCIERR_UNSUPPORTED_DEVICE;
    }
    const std::string key = Lower(name);
    // The name all is reserved, because Close reads it as every device.
    if (key.empty() || key == "all") {
        return MCIERR_BAD_SYNTAX;
    }
    if (!IsMidiFile(file)) {
        return MCIERR_CANNOT_OPEN_FILE;
    }
    std::string soundFont = FindSoundFont();
    if (soundFont.empty()) {
        return MCIERR_DEVICE_UNAVAILABLE;
    }
    // The audio thread opens the file later, when the current directory may be another one.
    std::error_code error;
    std::string path = std::filesystem::absolute(file, error).string();
    if (error) {
        return MCIERR_CANNOT_OPEN_FILE;
    }
    auto stream =
        std::make_shared<Stream>(Stream::Kind::Midi, std::move(path), std::move(soundFont));
    {
        std::lock_guard lock(mutex_);
        // Testing and inserting are one step under the lock, so two opens cannot both take a name.
        // The losing stream has no pipeline yet and is simply dropped.
        if (!devices_.emplace(key, stream).second) {
            return MCIERR_NAME_IN_USE;
        }
    }
    // Loads the sound font and parses the file now, so that play starts at once.
    thread_.Post([stream] {
        if (!stream->Closed()) {
            stream->Prepare();
        }
    });
    return 0;
}

MCIERROR Sequencers::Play(const Words& words) {
    if (words.size() < 2) {
        return MCIERR_BAD_SYNTAX;
    }
    // Stays 0 when no from is given, so play after stop begins the piece again rather than
    // resuming it.
    std::uint64_t from = 0;
    for (std::size_t i = 2; i < words.size(); i += 2) {
        const std::string keyword = Lower(words[i]);
        if (keyword == "wait" || keyword == "notify") {
            return MCIERR_UNSUPPORTED_FUNCTION;
        }
        if (keyword != "from" || i + 1 >= words.size()) {
            return MCIERR_BAD_SYNTAX;
        }
        const std::string& value = words[i + 1];
        // The whole word must be a decimal number that fits: 1500 passes, while 15s, -1, an empty
        // word or an overflowing value is bad syntax.
        const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), from);
        if (status != std::errc() || end != value.data() + value.size()) {
            return MCIERR_BAD_SYNTAX;
        }
    }
    auto stream = Find(words[1]);
    if (!stream) {
        return MCIERR_UNKNOWN_DEVICE;
    }
    // Closed is asked when the task runs, not when it is posted, so a close given in the meantime
    // cancels the play.
    thread_.Post([stream, from] {
        if (!stream->Closed()) {
            stream->Play(from);
        }
    });
    return 0;
}

MCIERROR Sequencers::Stop(const Words& words) {
    if (words.size() != 2) {
        return MCIERR_BAD_SYNTAX;
    }
    auto stream = Find(words[1]);
    if (!stream) {
        return MCIERR_UNKNOWN_DEVICE;
    }
    thread_.Post([stream] {
        if (!stream->Closed()) {
            stream->Pause();
        }
    });
    return 0;
}

MCIERROR Sequencers::Close(const Words& words) {
    if (words.size() != 2) {
        return MCIERR_BAD_SYNTAX;
    }
    const std::string key = Lower(words[1]);
    std::vector<std::shared_ptr<Stream>> closing;
    {
        // Streams are moved out under the lock and released after it, so the mutex is not held
        // while posting. The names are free for a new open at once. Closing all with nothing open
        // succeeds.
        std::lock_guard lock(mutex_);
        if (key == "all") {
            for (auto& [name, stream] : devices_) {
                closing.push_back(std::move(stream));
            }
            devices_.clear();
        } else {
            const auto it = devices_.find(key);
            if (it == devices_.end()) {
                return MCIERR_UNKNOWN_DEVICE;
            }
            closing.push_back(std::move(it->second));
            devices_.erase(it);
        }
    }
    for (auto& stream : closing) {
        Release(std::move(stream));
    }
    return 0;
}

std::shared_ptr<Stream> Sequencers::Find(const std::string& name) {
    std::lock_guard lock(mutex_);
    const auto it = devices_.find(Lower(name));
    return it == devices_.end() ? nullptr : it->second;
}

// The flag is set first, so that queued tasks which have not started skip their work. The caller's
// reference then moves into the task, which keeps the pipeline from being torn down on the
// caller's thread.
void Sequencers::Release(std::shared_ptr<Stream> stream) {
    stream->Close();
    // Tasks already posted hold the stream too; the last of them lets it go.
    thread_.Post([stream = std::move(stream)]() mutable { stream.reset(); });
}

}  // namespace platform::winmm
