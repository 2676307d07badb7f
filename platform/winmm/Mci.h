#pragma once

// The MCI command-string interpreter and its one device type, the MIDI
// sequencer. Devices are opened under a name (the alias); commands go to the
// audio thread in the order they were given and never wait for playback.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AudioThread.h"
#include "Stream.h"
#include "Winmm.h"

namespace platform::winmm {

// The words of a command text; a double-quoted word may hold spaces and loses
// its quotes. Empty when a quote is left open.
std::optional<std::vector<std::string>> SplitCommand(std::string_view command);

class Sequencers {
public:
    explicit Sequencers(AudioThread& thread) : thread_(thread) {}

    MCIERROR Execute(std::string_view command);

private:
    using Words = std::vector<std::string>;
    MCIERROR Open(const Words& words);
    MCIERROR Play(const Words& words);
    MCIERROR Stop(const Words& words);
    MCIERROR Close(const Words& words);
    // The device open under `name`, or null.
    std::shared_ptr<Stream> Find(const std::string& name);
    // Hands the device to the audio thread to be torn down there.
    void Release(std::shared_ptr<Stream> stream);

    AudioThread& thread_;
    std::mutex mutex_;
    // By device name in lower case. Streams are touched on the audio thread only.
    std::map<std::string, std::shared_ptr<Stream>> devices_;
};

}  // namespace platform::winmm
