/*
 * Shows a modal dialog for the streaming mode and the depth of copied frames. The three mode lists
 * form a chain: a change of format refills the sizes, and a change or refill of sizes refills the
 * rates. Choices stay in the combo boxes until OK, when accept hands them to the driver; Cancel
 * leaves the driver as it was. Row numbers serve as indices into the dialog's list of formats, so
 * the lists must keep the order in which they are filled.
 */
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "Dialogs.h"
#include "platform/videocap/stream/Driver.h"

namespace platform::videocap {

namespace {

// A numerator of 0 is how EnumerateFormats marks a camera that names no rates. Otherwise 30/1
// reads as 30 and 30000/1001 as 29.97.
QString RateText(const FrameRate& r) {
    if (r.num <= 0) {
        return QObject::tr("the camera's own rate");
    }
    const double fps = r.Fps();
    const bool whole = std::abs(fps - std::round(fps)) < 1e-6;
    return QObject::tr("%1 frames a second")
        .arg(whole ? QString::number(int(std::round(fps))) : QString::number(fps, 'f', 2));
}

class FormatDialog : public QDialog {
public:
    FormatDialog(Driver& driver, QWidget* parent)
        : QDialog(parent), driver_(driver), formats_(driver.Formats()) {
        setObjectName("videoFormatDialog");
        setWindowTitle(tr("Video Format - %1").arg(QString::fromStdString(driver.Name())));
        auto* layout = new QVBoxLayout(this);
        auto* form = new QFormLayout;
        format_ = new QComboBox;
        format_->setObjectName("format");
        size_ = new QComboBox;
        size_->setObjectName("size");
        rate_ = new QComboBox;
        rate_->setObjectName("rate");
        depth_ = new QComboBox;
        depth_->setObjectName("depth");
        form->addRow(tr("Camera &format:"), format_);
        form->addRow(tr("Frame &size:"), size_);
        form->addRow(tr("Frame &rate:"), rate_);
        form->addRow(tr("&Pixel depth of copied frames:"), depth_);
        layout->addLayout(form);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);

        for (std::size_t i = 0; i < formats_.size(); ++i) {
            const PixelFormat& f = formats_[i];
            format_->addItem(
                QString("%1 (%2)").arg(QString::fromStdString(f.description),
                                       QString::fromStdString(FourccText(f.fourcc)).trimmed()),
                int(i));
        }
        const std::pair<int, const char*> depths[] = {{32, "32 bits, true colour"},
                                                      {24, "24 bits, true colour"},
                                                      {16, "16 bits, high colour"},
                                                      {8, "8 bits, grey"},
                                                      {1, "1 bit, black and white"}};
        for (auto [bits, text] : depths) {
            depth_->addItem(tr(text), bits);
        }
        depth_->setCurrentIndex(depth_->findData(driver.CopyDepth()));

        const std::optional<VideoMode> mode = driver.Mode();
        // Connected after the formats were added, so filling that list does not set off the chain.
        // An empty argument tells FillSizes to keep the user's present choice by its text.
        connect(format_, &QComboBox::currentIndexChanged, this, [this] { FillSizes({}); });
        connect(size_, &QComboBox::currentIndexChanged, this, [this] { FillRates({}); });
        // The first format is the fallback when the driver has no mode or its format is not
        // listed.
        int current = 0;
        for (std::size_t i = 0; mode && i < formats_.size(); ++i) {
            if (formats_[i].fourcc == mode->fourcc) {
                current = int(i);
            }
        }
        {
            // Blocked because the signal would run FillSizes without the driver's mode; the call
            // below passes it.
            QSignalBlocker block(format_);
            format_->setCurrentIndex(formats_.empty() ? -1 : current);
        }
        FillSizes(mode);
        ApplyDialogColours(this);
    }

    void accept() override {
        // With no complete choice, as when the camera offers no formats, the driver keeps its mode
        // and still gets the depth.
        if (const std::optional<VideoMode> mode = Chosen()) {
            driver_.ChooseMode(*mode);
        }
        driver_.ChooseCopyDepth(depth_->currentData().toInt());
        QDialog::accept();
    }

private:
    // The pointer leads into formats_, which does not change after construction, so it stays good
    // while the dialog lives. Null when no row is chosen.
    const PixelFormat* Format() const {
        const int i = format_->currentIndex();
        return i >= 0 && std::size_t(i) < formats_.size() ? &formats_[std::size_t(i)] : nullptr;
    }
    const FrameSize* Size() const {
        const PixelFormat* f = Format();
        const int i = size_->currentIndex();
        return f && i >= 0 && std::size_t(i) < f->sizes.size() ? &f->sizes[std::size_t(i)]
                                                               : nullptr;
    }

    // Lists the sizes of the chosen format; keeps the size of `keep` if it has it.
    void FillSizes(std::optional<VideoMode> keep) {
        // Read before the list is cleared, so that a size both formats have, such as 640 x 480,
        // stays chosen when the format changes.
        const QString previousText = size_->currentText();
        // Clearing and refilling would otherwise send index changes that refill the rates from a
        // half-built list. FillRates is called by hand instead.
        QSignalBlocker block(size_);
        size_->clear();
        const PixelFormat* f = Format();
        if (!f) {
            FillRates(keep);
            return;
        }
        int choose = -1;
        for (std::size_t i = 0; i < f->sizes.size(); ++i) {
            const FrameSize& s = f->sizes[i];
            const QString text = QString("%1 x %2").arg(s.width).arg(s.height);
            size_->addItem(text);
            if ((keep && keep->width == s.width && keep->height == s.height) ||
                (!keep && text == previousText)) {
                choose = int(i);
            }
        }
        // Falls back on the first row. If the format has no sizes the index stays -1, and
        // FillRates then leaves its list empty.
        size_->setCurrentIndex(choose >= 0 ? choose : 0);
        FillRates(keep);
    }

    // Works like FillSizes at the end of the chain. The previous rate is still in the box here, as
    // FillSizes does not touch it.
    void FillRates(std::optional<VideoMode> keep) {
        const QString previousText = rate_->currentText();
        QSignalBlocker block(rate_);
        rate_->clear();
        const FrameSize* s = Size();
        if (!s) {
            return;
        }
        int choose = -1;
        for (std::size_t i = 0; i < s->rates.size(); ++i) {
            const QString text = RateText(s->rates[i]);
            rate_->addItem(text);
            // The driver's mode is matched by the rate itself, the user's earlier choice by the
            // text shown.
            if ((keep && keep->rate == s->rates[i]) || (!keep && text == previousText)) {
                choose = int(i);
            }
        }
        rate_->setCurrentIndex(choose >= 0 ? choose : 0);
    }

    // Gives a mode only when all three lists have a valid row, so accept cannot pass on a partial
    // one.
    std::optional<VideoMode> Chosen() const {
        const PixelFormat* f = Format();
        const FrameSize* s = Size();
        const int r = rate_->currentIndex();
        if (!f || !s || r < 0 || std::size_t(r) >= s->rates.size()) {
            return std::nullopt;
        }
        return VideoMode{f->fourcc, s->width, s->height, s->rates[std::size_t(r)]};
    }

    Driver& driver_;
    std::vector<PixelFormat> formats_;
    QComboBox* format_;
    QComboBox* size_;
    QComboBox* rate_;
    QComboBox* depth_;
};

}  // namespace

// exec returns once the dialog closes. Its result is not needed, since accept has by then passed
// on the choices. The driver is held by reference and must outlive the call.
void RunFormatDialog(Driver& driver, QWidget* parent) {
    FormatDialog dialog(driver, parent);
    dialog.exec();
}

}  // namespace platform::videocap
