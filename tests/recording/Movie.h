#pragma once

// What ffprobe and ffmpeg find in a movie file, and a drive C: of our own.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <optional>
#include <string>

#include "platform/files/Paths.h"
#include "tests/common/TempFolder.h"

namespace testing_recording {

struct Stream {
    std::string codec;
    double duration = 0;
    long long frames = 0;  // video frames, or audio samples
    int sampleRate = 0;
    std::string sampleFormat;
};

struct Movie {
    std::string format;
    double duration = 0;
    std::optional<Stream> video, audio;
};

inline QByteArray Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        return {};
    }
    return p.readAllStandardOutput();
}

// Counts what is really in the file: decoded frames and samples, not the header's claims.
inline std::optional<Movie> Probe(const QString& path) {
    const QByteArray out = Tool("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                                            "format=format_name,duration:stream=codec_type,codec_"
                                            "name,duration,nb_read_frames,sample_rate,sample_fmt",
                                            "-of", "json", path});
    if (out.isEmpty()) {
        return std::nullopt;
    }
    const QJsonObject root = QJsonDocument::fromJson(out).object();
    Movie m;
    m.format = root["format"].toObject()["format_name"].toString().toStdString();
    m.duration = root["format"].toObject()["duration"].toString().toDouble();
    for (const QJsonValue& v : root["streams"].toArray()) {
        const QJsonObject s = v.toObject();
        Stream stream;
        stream.codec = s["codec_name"].toString().toStdString();
        stream.duration = s["duration"].toString().toDouble();
        stream.frames = s["nb_read_frames"].toString().toLongLong();
        stream.sampleRate = s["sample_rate"].toString().toInt();
        stream.sampleFormat = s["sample_fmt"].toString().toStdString();
        (s["codec_type"].toString() == "video" ? m.video : m.audio) = stream;
    }
    if (m.audio) {
        // Samples, counted by decoding the whole stream.
        const QByteArray pcm =
            Tool("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a", "-f", "s16le", "-"});
        m.audio->frames = pcm.size() / 2;  // one channel
        if (m.audio->sampleRate > 0) {
            // AVI keeps no duration of its own for PCM: the samples are its length.
            m.audio->duration = double(m.audio->frames) / m.audio->sampleRate;
        }
    }
    return m;
}

// The colour of the first frame's centre, decoded by ffmpeg.
inline std::optional<std::array<int, 3>> CentreOfFirstFrame(const QString& path) {
    const QByteArray rgb = Tool("ffmpeg", {"-v", "error", "-i", path, "-frames:v", "1", "-vf",
                                           "crop=2:2", "-pix_fmt", "rgb24", "-f", "rawvideo", "-"});
    if (rgb.size() < 3) {
        return std::nullopt;
    }
    return std::array<int, 3>{uchar(rgb[0]), uchar(rgb[1]), uchar(rgb[2])};
}

// Drive C: in a folder of its own for as long as this lives.
class DriveC {
public:
    DriveC() { platform::MapDrive('C', dir_.Path()); }
    ~DriveC() { platform::ClearDriveMappings(); }
    QString Path(const QString& name) const {
        return QString::fromStdString(dir_ / name.toStdString());
    }
    // The names in the folder, hidden ones too.
    QStringList Files() const {
        return QDir(QString::fromStdString(dir_.Path()))
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void Write(const QString& name, const QByteArray& data) const {
        QFile f(Path(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
    }
    QByteArray Read(const QString& name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    TempFolder dir_;
};

}  // namespace testing_recording
