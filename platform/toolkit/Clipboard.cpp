#include "Clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QPointer>
#include <cstring>
#include <memory>

#include "ClipboardXcb.h"
#include "Log.h"
#include "X11.h"

namespace platform {

namespace {

const QString kPng = QStringLiteral("image/png");
const QString kBmp = QStringLiteral("image/bmp");
const QString kQtImage = QStringLiteral("application/x-qt-image");
// Clipboard managers leave content carrying this hint out of their history.
const QString kTransientHint = QStringLiteral("x-kde-passwordManagerHint");

// What other programs are offered: one picture, encoded in a format when a
// reader first asks for that format, and at most once per picture. Its
// pixels are read only then.
class OfferedPicture : public QMimeData {
public:
    OfferedPicture(HBitmap bitmap, bool transient)
        : bitmap_(std::move(bitmap)), transient_(transient) {}

    // The newest picture: readers get it from now on.
    void Replace(HBitmap bitmap, bool transient) {
        bitmap_ = std::move(bitmap);
        transient_ = transient;
        png_.clear();
        bmp_.clear();
    }

    bool Transient() const { return transient_; }

    QStringList formats() const override {
        QStringList list{kPng, kBmp};
        if (transient_) {
            list << kTransientHint;
        }
        return list;
    }

    // Readers in this process may also take the picture itself.
    bool hasFormat(const QString& type) const override {
        return type == kQtImage || formats().contains(type);
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override {
        if (type == kQtImage) {
            return bitmap_.Image();
        }
        if (type == kPng) {
            return Encoded(png_, "PNG");
        }
        if (type == kBmp) {
            return Encoded(bmp_, "BMP");
        }
        if (type == kTransientHint && transient_) {
            return QByteArray("secret");
        }
        return {};
    }

private:
    QByteArray Encoded(QByteArray& cache, const char* format) const {
        if (cache.isEmpty()) {
            QBuffer buffer(&cache);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format);
            if (std::strcmp(format, "PNG") == 0) {
                writer.setQuality(80);  // the fastest zlib level: a reader waits for it
            }
            if (!writer.write(bitmap_.Image())) {
                qCDebug(lcClipboard) << "cannot encode the picture as" << format;
                cache.clear();
            }
        }
        return cache;
    }

    HBitmap bitmap_;
    bool transient_;
    mutable QByteArray png_;
    mutable QByteArray bmp_;
};

// The program's clipboard, and the desktop clipboard as the program sees it.
class Board : public QObject {
public:
    explicit Board(QClipboard* clipboard) : QObject(clipboard), clipboard_(clipboard) {
        connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard) {
                OnQtChange();
            }
        });
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            StartWatch();
        }
    }

    QClipboard* Watched() const { return clipboard_; }

    HBitmap Bitmap() {
        if (oursHeld_) {
            return ours_;
        }
        if (foreign_.state == Foreign::Unread) {
            Read();
        }
        return foreign_.bitmap;
    }

    void Hold(const HBitmap& bitmap) {
        ours_ = bitmap;
        oursHeld_ = true;
    }

    // The desktop's current content, as this program holds it.
    bool IsDesktopContent(const HBitmap& bitmap) const {
        return !oursHeld_ && foreign_.state == Foreign::Read && bitmap && foreign_.bitmap == bitmap;
    }

    // Whether the desktop clipboard holds nothing, or this program's content.
    bool Unclaimed() {
        if (Owns()) {
            return true;
        }
        if (watch_) {
            return known_ && owner_.window == 0;
        }
        const QMimeData* data = clipboard_->mimeData();
        return !data || data->formats().isEmpty();
    }

    // Offers the picture to other programs. A desktop clipboard this program
    // holds already gets it in place, unless `announce` asks for a new
    // announcement, as a copy at the user's request wants.
    void Offer(const HBitmap& bitmap, bool transient, bool announce) {
        if (!announce && Owns()) {
            offer_->Replace(bitmap, transient);
            return;
        }
        qCDebug(lcClipboard) << "offering a picture to other programs"
                             << (transient ? "(transient)" : "");
        auto* offer = new OfferedPicture(bitmap, transient);
        offer_ = offer;
        clipboard_->setMimeData(offer);  // the clipboard owns it from now on
        LearnOwnWindow();
        if (!Owns()) {
            // A desktop clipboard may refuse content (Wayland without a seat
            // keeps nothing and frees nothing): the offer holds no frame then.
            // Content the program copies by itself waits for a change.
            offer->Replace(HBitmap(), transient);
            if (!refused_) {
                qCDebug(lcClipboard) << "the desktop clipboard refused the picture;"
                                     << "live pictures wait until it changes";
            }
            refused_ = true;
        }
    }

    // The desktop clipboard refused the last offer and has not changed since.
    bool Refused() const { return refused_; }

    // Transient content is not handed to a clipboard manager when the
    // program ends (which Qt would wait for): it is taken off the desktop.
    void LetGoOfTransientContent() {
        if (Owns() && offer_->Transient()) {
            clipboard_->clear();
        }
    }

    void Clear(bool evenAnotherProgramsContent) {
        ours_ = HBitmap();
        oursHeld_ = true;
        if (evenAnotherProgramsContent || Owns()) {
            clipboard_->clear();
        }
    }

private:
    struct Foreign {
        enum State { Unread, Reading, Read } state = Unread;
        std::uint64_t generation = 0;
        HBitmap bitmap;
    };

    bool Owns() const {
        if (!offer_) {
            return false;
        }
        // On X, asking for the content is a round trip to the server; Qt
        // knows whether it holds the selection without one.
        return watch_ ? clipboard_->ownsClipboard() : clipboard_->mimeData() == offer_.data();
    }

    // Another program's content is on the desktop clipboard now.
    void Adopt(std::uint64_t generation) {
        oursHeld_ = false;
        ours_ = HBitmap();
        foreign_ = Foreign{Foreign::Unread, generation, HBitmap()};
    }

    void OnQtChange() {
        refused_ = false;
        if (watch_) {
            AdoptReportedOwner();  // Qt may only now have seen that it lost the selection
        } else if (!Owns()) {
            Adopt(foreign_.generation + 1);
        }
    }

    void Read() {
        if (!watch_) {
            foreign_.state = Foreign::Read;
            const QMimeData* data = clipboard_->mimeData();
            if (data && data->hasImage()) {
                foreign_.bitmap = HBitmap::FromImage(qvariant_cast<QImage>(data->imageData()));
            }
            return;
        }
        if (!known_) {
            return;  // the owner has not been reported yet
        }
        foreign_.state = Foreign::Reading;
        watch_->Fetch(foreign_.generation);
    }

    // ---- X: another connection follows the owner and reads its content

    void StartWatch() {
        QPointer<Board> self(this);
        watch_ = xcb::ClipboardWatch::Start(
            qgetenv("DISPLAY"),
            [self](xcb::ClipboardWatch::Owner owner) {
                QMetaObject::invokeMethod(
                    self, [self, owner] { self->OnOwner(owner); }, Qt::QueuedConnection);
            },
            [self](std::uint64_t generation, QImage image) {
                QMetaObject::invokeMethod(
                    self,
                    [self, generation, image = std::move(image)] {
                        self->OnPicture(generation, image);
                    },
                    Qt::QueuedConnection);
            });
        if (!watch_) {
            qCDebug(lcClipboard) << "other programs' content cannot be read";
        }
    }

    void OnOwner(xcb::ClipboardWatch::Owner owner) {
        refused_ = false;
        owner_ = owner;
        known_ = true;
        AdoptReportedOwner();
    }

    void AdoptReportedOwner() {
        if (!known_ || owner_.generation == adopted_ || clipboard_->ownsClipboard()) {
            return;  // nothing new, or the program's own content is there
        }
        adopted_ = owner_.generation;
        qCDebug(lcClipboard) << "owner" << Qt::hex << owner_.window << "own" << ownWindow_;
        if (ownWindow_ && owner_.window == ownWindow_) {
            return;  // a report of the program's own content, since replaced
        }
        Adopt(owner_.generation);
    }

    void OnPicture(std::uint64_t generation, const QImage& image) {
        if (oursHeld_ || generation != foreign_.generation || foreign_.state != Foreign::Reading) {
            return;
        }
        foreign_.state = Foreign::Read;
        foreign_.bitmap = HBitmap::FromImage(image);
    }

    // The window Qt owns the selection with, to tell its reports apart.
    void LearnOwnWindow() {
        if (!watch_ || ownWindow_ || !clipboard_->ownsClipboard()) {
            return;
        }
        xcb_connection_t* c = x11::QtConnection();
        if (!c) {
            return;
        }
        const x11::Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 9, "CLIPBOARD"), nullptr));
        if (!atom) {
            return;
        }
        const x11::Reply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr));
        if (owner) {
            ownWindow_ = owner->owner;
        }
    }

    QClipboard* clipboard_;
    QPointer<OfferedPicture> offer_;
    bool oursHeld_ = false;
    bool refused_ = false;
    HBitmap ours_;
    Foreign foreign_;

    std::unique_ptr<xcb::ClipboardWatch> watch_;
    xcb::ClipboardWatch::Owner owner_;
    bool known_ = false;
    std::uint64_t adopted_ = 0;
    std::uint32_t ownWindow_ = 0;
};

bool g_open = false;
Hwnd g_owner;
DesktopSharing g_sharing = DesktopSharing::TakeOver;
QPointer<Board> g_board;

Board* TheBoard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!g_board || g_board->Watched() != clipboard) {
        g_board = new Board(clipboard);
        // Runs as the application ends, while its clipboard still works.
        qAddPostRoutine([] {
            if (g_board) {
                g_board->LetGoOfTransientContent();
            }
        });
    }
    return g_board;
}

}  // namespace

bool OpenClipboard(Hwnd owner) {
    if (g_open || !qobject_cast<QGuiApplication*>(qApp)) {
        return false;
    }
    TheBoard();
    g_open = true;
    g_owner = owner;
    return true;
}

bool CloseClipboard() {
    if (!g_open) {
        return false;
    }
    g_open = false;
    g_owner = Hwnd();
    return true;
}

bool EmptyClipboard() {
    if (!g_open) {
        return false;
    }
    TheBoard()->Clear(g_sharing == DesktopSharing::TakeOver);
    return true;
}

HBitmap GetClipboardData(UINT format) {
    if (!g_open || format != CF_BITMAP) {
        return {};
    }
    return TheBoard()->Bitmap();
}

bool SetClipboardData(UINT format, const HBitmap& bitmap) {
    if (!g_open || format != CF_BITMAP || !bitmap) {
        return false;
    }
    Board* board = TheBoard();
    board->Hold(bitmap);
    if (g_sharing == DesktopSharing::TakeOver) {
        board->Offer(bitmap, false, true);
    } else if (!board->Refused() && board->Unclaimed()) {
        board->Offer(bitmap, true, false);
    }
    return true;
}

void SetDesktopSharing(DesktopSharing sharing) {
    g_sharing = sharing;
}

bool PublishClipboardData(UINT format, const HBitmap& bitmap) {
    if (!g_open || format != CF_BITMAP || !bitmap) {
        qCDebug(lcClipboard) << "nothing to publish:" << (g_open ? "" : "not open")
                             << (bitmap ? "" : "no picture");
        return false;
    }
    Board* board = TheBoard();
    if (board->IsDesktopContent(bitmap)) {
        qCDebug(lcClipboard) << "the picture to publish is the desktop's already";
        return true;
    }
    board->Hold(bitmap);
    board->Offer(bitmap, false, true);
    return true;
}

}  // namespace platform
