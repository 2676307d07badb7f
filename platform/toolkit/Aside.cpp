/*
 * Runs work on a second thread while the calling thread spins a nested event loop, with an
 * application-wide filter swallowing widgets' timer and close events until the work has ended.
 */
#include "Aside.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Holds the program's handlers back while it lives (see Aside.h).
class HandlerGate : public QObject {
public:
    HandlerGate() { qApp->installEventFilter(this); }
    ~HandlerGate() override {
        qApp->removeEventFilter(this);
        for (const QPointer<QWidget>& w : closeAsked_) {
            // Null if the widget was destroyed during the wait.
            if (w) {
                QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
            }
        }
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Non-widgets keep all their events, timers included; the queued quit that ends the wait
        // reaches the loop this way.
        if (!receiver->isWidgetType()) {
            return false;
        }
        switch (event->type()) {
            case QEvent::Timer:
                return true;
            case QEvent::Close:
                closeAsked_.emplace_back(static_cast<QWidget*>(receiver));
                event->ignore();
                return true;
            default:
                return false;
        }
    }

private:
    std::vector<QPointer<QWidget>> closeAsked_;
};

}  // namespace

bool RunAside(const std::function<bool()>& work) {
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        return work();
    }
    QEventLoop loop;
    bool result = false;
    const HandlerGate gate;
    std::thread worker([&] {
        result = work();
        // Queued, because work may finish before exec() starts: a direct quit would then be lost
        // and the wait never end.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Even if the loop ends early, result is read only after the worker has written it.
    worker.join();
    return result;
}

}  // namespace platform
