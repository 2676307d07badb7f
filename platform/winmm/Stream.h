#pragma once

// One sound file played through GStreamer: a wave file, or a MIDI file
// rendered with a General MIDI sound font. Lives on the audio thread: every
// call, and the destructor, happens there (or after that thread has ended);
// only Close and Closed may come from any thread.

#include <gst/gst.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/gst/Gst.h"

namespace platform::winmm {

class Stream {
public:
    enum class Kind { Wave, Midi };

    // `soundFont` is used by MIDI streams only.
    Stream(Kind kind, std::string path, std::string soundFont = {});
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();

    // Builds the pipeline and gets it ready to play (decoders loaded, file
    // parsed), without sound.
    void Prepare();
    // Plays from `fromMs` milliseconds into the file.
    void Play(std::uint64_t fromMs);
    // Stops the sound where it is; Play starts it again.
    void Pause();
    // True from Play until the sound ends, is paused or fails, when there is
    // an output to hear it on. The end is where the output has played the
    // whole file: the end of the stream comes only once the output's buffer
    // has drained, some way behind.
    bool Audible() const;

    // Marks the stream as done with: what was asked of it and not yet done
    // is skipped, so a burst of requests leaves no work behind.
    void Close() { closed_ = true; }
    bool Closed() const { return closed_; }

private:
    bool Build();
    void TearDown();
    static gboolean OnBusMessage(GstBus* bus, GstMessage* message, gpointer self);

    Kind kind_;
    std::string path_;
    std::string soundFont_;
    gst::Element pipeline_;
    gst::Bus bus_;
    // Built and never played nor moved: it stands at the file's beginning.
    bool atStart_ = false;
    bool playing_ = false;
    bool audible_ = false;
    std::atomic<bool> closed_ = false;
};

// The audio output: a sound server if one answers, else the sound device, else
// nowhere (then `audible` is set false). Each candidate is opened on its own,
// so a missing one costs no message. Returns a sink already in READY.
gst::Element MakeAudioSink(bool* audible = nullptr);

// The General MIDI sound font the system offers, or empty.
std::string FindSoundFont();

}  // namespace platform::winmm
