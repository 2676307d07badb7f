#pragma once

// Capture drivers: one process-wide source of frames each, shared by every
// capture window connected to it (private to the layer; tests use it too).

#include <gst/app/gstappsink.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Branch.h"
#include "Stream.h"
#include "platform/graphics/Bitmap.h"
#include "platform/gst/Gst.h"
#include "platform/videocap/cameras/CameraControl.h"
#include "platform/videocap/cameras/Formats.h"

namespace platform::videocap {

class Driver {
public:
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    virtual ~Driver();

    // A name for the user: the device's card name, or the test pattern's.
    virtual std::string Name() const = 0;
    // What names this source across runs, for the choices kept (Cameras.h);
    // empty while a device cannot be asked.
    virtual std::string Key() const = 0;

    // Why the source does not stream, after a connection failed or a stream
    // ended by itself.
    enum class Problem { None, Missing, Busy, Unsupported, MissingElements, Lost, Failed };
    Problem LastProblem() const { return problem_; }
    // The GStreamer elements the last start lacked (MissingElements), by name.
    const std::vector<std::string>& MissingElements() const { return missing_; }

    // Counts one connection more; the first one starts the stream, as does any
    // connection while a stream that failed lies stopped. False (and nothing
    // counted, nothing left open) when the source cannot stream.
    bool Connect();
    // Counts one connection less; the last one stops the stream and lets the
    // device go.
    void Disconnect();
    int Connections() const { return connections_; }
    bool Streaming() const { return bool(stream_); }
    // Tries again to stream for the connections counted, after the stream
    // ended by itself; true when it streams.
    bool Resume();
    // Hands every connection counted here to `other` (the camera behind
    // driver 0 changed): this one stops, the other starts if it can.
    void MoveConnectionsTo(Driver& other);
    // Stops a running stream whose source is no longer offered, as a camera
    // pulled out (Lost); for when the cameras present may have changed.
    void CheckOffered();

    // The newest frame as a 32-bit bitmap, waiting at most about one frame
    // period when none has come since the stream started; none when there is
    // none. It carries the frame made smaller on the stream's own thread to
    // the size it was last shown at (ShownSizeFor, platform/graphics/Stretch.h),
    // when that was smaller. Raw frames wrap the pipeline's buffer; a JPEG
    // frame shown smaller is decoded whole only when its pixels are read.
    HBitmap Grab();

    // Frames of the running stream so far (Stream.h).
    using FrameCounts = videocap::FrameCounts;
    FrameCounts Counts() const;

    // Streaming modes: what the source offers, and the one it streams (the
    // user's choice, else a default). Choosing one restarts a running stream.
    virtual std::vector<PixelFormat> Formats() = 0;
    std::optional<VideoMode> Mode();
    void SetMode(const VideoMode& mode);

    // The pixel depth of frames put on the clipboard: 32, 24, 16, 8 (grey) or 1.
    int CopyDepth() const { return copyDepth_; }
    void SetCopyDepth(int bitsPerPixel);

    // The source's own settings; they apply at once, to a running stream too.
    virtual std::vector<Control> Controls() = 0;
    virtual std::optional<int> ControlValue(std::uint32_t id) = 0;
    virtual bool SetControl(std::uint32_t id, int value) = 0;
    // Every setting back to the source's default; the kept ones are forgotten.
    void ResetControls();

    // The user's choices: applied as SetMode, SetCopyDepth and SetControl do,
    // and kept for the next run. What was kept is applied at the first
    // connection, as far as the source still offers it.
    void ChooseMode(const VideoMode& mode);
    void ChooseCopyDepth(int bitsPerPixel);
    bool ChooseControl(std::uint32_t id, int value);

    // For a recording. Whether the stream's frames come encoded (the camera's
    // own JPEG), which a branch then takes as they come; else it takes the
    // frames converted for the picture.
    bool FramesEncoded() const { return stream_ && stream_->Encoded(); }
    // Whether the stream plays (its frames flow and its clock runs), waiting
    // at most `waitMs` for it.
    bool Playing(int waitMs) const;
    // Puts another pipeline on the stream's time line (its clock and base
    // time), so that what it records lines up with the frames; false while
    // not streaming.
    bool ShareTimeLine(GstElement* pipeline) const;
    // A branch that takes every frame of the running stream, in the form
    // FramesEncoded says, into a sink that calls `callbacks` on the streaming
    // thread; it holds at most `maxQueuedNs` of frames that the sink has not
    // taken yet. Null while not streaming or when it cannot be linked.
    std::unique_ptr<Branch> AttachBranch(const GstAppSinkCallbacks& callbacks, gpointer data,
                                         GstClockTime maxQueuedNs);
    // A microphone source that suits this camera.
    virtual gst::Element MakeAudioSource() const = 0;
    // Whether the source's settings are made outside this program (by the
    // desktop's camera service) rather than through Controls.
    virtual bool SettingsByDesktop() const { return false; }

protected:
    // GStreamer is ready for every driver, however it was made; a failure
    // shows as missing elements when the stream starts.
    Driver() { gst_init_check(nullptr, nullptr, nullptr); }

    // Whether the source can stream now (traced when not).
    virtual bool CanOpen() = 0;
    // The elements from the source up to frames of `mode` (raw video or JPEG
    // with the mode's caps), in link order, and the factories they need.
    virtual std::vector<const char*> SourceFactories() const = 0;
    virtual std::vector<gst::Element> MakeSource(const VideoMode& mode) = 0;
    // True when the frames would be the device's own buffers: those are copied
    // so that no frame kept elsewhere holds the device.
    virtual bool FramesHoldDevice(const VideoMode&) const { return false; }
    // How long the stream may go without a frame, in milliseconds (0: no
    // bound). A source that waits for its device without a word (pipewiresrc
    // on a device another program holds) is stopped then as Busy when no
    // frame ever came. Frames that stop coming later are waited for, as on a
    // device read directly, while StillOffered says the source is there.
    virtual int StallBoundMs() const { return 0; }
    // Whether the source of the running stream is still offered (its PipeWire
    // node still listed, say); a stream whose source went is Lost.
    virtual bool StillOffered() { return true; }
    // Called before a stream is built.
    virtual void OnStarting() {}
    // The stream has stopped, whatever the reason; let go of element handles.
    virtual void OnStopped() {}
    virtual void OnLastDisconnect() {}

    void SetProblem(Problem problem) { problem_ = problem; }
    // Stops the running stream and starts it again, the source looked at
    // anew; true when it streams.
    bool Reopen();

private:
    void RestoreChoices();
    bool Start();
    std::vector<const char*> FactoriesFor(const VideoMode& mode) const;
    void Stop();
    void PollBus();
    void CheckStall();
    // False when the message ends the stream.
    bool HandleMessage(GstMessage* message);

    int connections_ = 0;
    Problem problem_ = Problem::None;
    std::vector<std::string> missing_;
    bool restored_ = false;
    std::optional<VideoMode> chosen_;
    int copyDepth_ = 32;
    // While it streams; the branches attached to it hold it weakly.
    std::shared_ptr<Stream> stream_;
};

// The drivers of this process, numbered from 0. Driver 0 is the chosen camera
// (Cameras.h): the source SetFirstDriverSource set, else the one kept from the
// last run while it is present, else the first device present. 1 and up are
// that source, if any, then the video-capture devices in the order they were
// found.
// Null for a number that names no driver.
Driver* DriverAt(int index);

// Forgets every driver, so that the next DriverAt makes them afresh from the
// source set then and the devices there. Nothing may hold a driver meanwhile:
// for tests, between capture windows.
void ResetDrivers();

// The GStreamer plugins a pipeline needs that are not installed, by name.
std::vector<std::string> MissingFactories(const std::vector<const char*>& factories);

}  // namespace platform::videocap
