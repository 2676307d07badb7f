#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>

#include "Dialogs.h"
#include "platform/toolkit/Application.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/stream/Driver.h"

namespace platform::videocap {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

class SourceDialog : public QDialog {
public:
    SourceDialog(Driver* driver, QWidget* parent) : QDialog(parent), driver_(driver) {
        setObjectName("videoSourceDialog");
        auto* layout = new QVBoxLayout(this);

        auto* top = new QFormLayout;
        cameras_ = new QComboBox;
        cameras_->setObjectName("camera");
        cameras_->setPlaceholderText(tr("None: choose one"));
        top->addRow(tr("&Camera:"), cameras_);
        layout->addLayout(top);
        connect(cameras_, &QComboBox::activated, this, [this](int index) {
            const std::string key = cameras_->itemData(index).toString().toStdString();
            if (key != ChosenCamera() && ChooseCamera(key)) {
                driver_ = DriverAt(0);
                ShowControls();
            }
            FillCameras();
        });
        // The list follows cameras coming and going while it shows.
        watch_ = std::make_unique<CamerasWatch>([this] { FillCameras(); });

        scroll_ = new QScrollArea;
        scroll_->setWidgetResizable(true);
        scroll_->setFrameShape(QFrame::NoFrame);
        // It follows the focused setting; Tab need not stop on the area itself.
        scroll_->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(scroll_);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Reset);
        reset_ = buttons->button(QDialogButtonBox::Reset);
        reset_->setText(tr("&Reset to defaults"));
        reset_->setObjectName("reset");
        buttons->button(QDialogButtonBox::Close)->setObjectName("close");
        connect(reset_, &QPushButton::clicked, this, [this] {
            if (driver_) {
                driver_->ResetControls();
                Refresh();
            }
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        ApplyDialogColours(this);
        buttons_ = buttons;
        FillCameras();
        ShowControls();
    }

private:
    void FillCameras() {
        const std::string chosen = ChosenCamera();
        cameras_->clear();
        bool found = false;
        for (const Camera& c : Cameras()) {
            cameras_->addItem(Text(c.label), Text(c.key));
            found = found || c.key == chosen;
        }
        if (!found && driver_) {
            // Pulled out: it stays driver 0 until another is chosen.
            cameras_->insertItem(0, tr("%1 (not connected)").arg(Text(driver_->Name())),
                                 Text(chosen));
        }
        cameras_->setCurrentIndex(driver_ ? cameras_->findData(Text(chosen)) : -1);
    }

    // Tab goes down the dialog as it reads: the camera, its settings, then the
    // buttons. The settings are made after the buttons, so Qt's own chain
    // would put them last and never come back to Close. A list box may hold
    // its popup, a window of its own, among its children: that stays out.
    void OrderTabs(QWidget* page) {
        QWidget* previous = cameras_;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->window() == window()) {
                QWidget::setTabOrder(previous, w);
                previous = w;
            }
        }
        QWidget::setTabOrder(previous, reset_);
        QWidget::setTabOrder(reset_, buttons_->button(QDialogButtonBox::Close));
    }

    // The settings of the camera now behind driver 0.
    void ShowControls() {
        rows_.clear();
        setWindowTitle(driver_ ? tr("Video Source - %1").arg(Text(driver_->Name()))
                               : tr("Video Source"));
        auto* page = new QWidget;
        auto* form = new QFormLayout(page);
        const std::vector<Control> controls =
            driver_ ? driver_->Controls() : std::vector<Control>();
        if (!driver_) {
            form->addRow(new QLabel(tr("No camera is connected.")));
        } else if (controls.empty() && driver_->SettingsByDesktop()) {
            form->addRow(new QLabel(tr("This camera's settings are made by the desktop.")));
        } else if (controls.empty()) {
            form->addRow(new QLabel(tr("This camera has no settings to change.")));
        }
        for (const Control& c : controls) {
            AddRow(form, c);
        }
        scroll_->setWidget(page);  // the page before goes with its rows
        reset_->setEnabled(!controls.empty());
        OrderTabs(page);
        Refresh();
        // Room for the settings shown, never less than the dialog had.
        resize(
            std::max({440, width(), page->sizeHint().width() + 40}),
            std::max(height(), std::min(page->sizeHint().height() + buttons_->sizeHint().height() +
                                            cameras_->sizeHint().height() + 60,
                                        600)));
    }

private:
    struct Row {
        Control control;
        QWidget* editor = nullptr;
        QLabel* value = nullptr;
    };

    // One row a setting: a number is a slider with its value beside it, a
    // switch a check box, a menu a list of its choices, an action a button.
    // A check box and a button carry their own name; the others are labelled.
    void AddRow(QFormLayout* form, const Control& c) {
        Row row{c};
        const QString name = Text(c.name);
        switch (c.kind) {
            case Control::Kind::Integer:
                form->addRow(name, NumberEditor(c, &row));
                break;
            case Control::Kind::Boolean:
                row.editor = SwitchEditor(c);
                form->addRow(QString(), row.editor);
                break;
            case Control::Kind::Menu:
                row.editor = MenuEditor(c);
                form->addRow(name, row.editor);
                break;
            case Control::Kind::Button:
                row.editor = ActionButton(c);
                form->addRow(QString(), row.editor);
                break;
        }
        rows_.push_back(row);
    }

    // The slider and the value it shows, in one widget for the form.
    QWidget* NumberEditor(const Control& c, Row* row) {
        auto* box = new QWidget;
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(Text(c.name));
        slider->setRange(c.minimum, c.maximum);
        slider->setSingleStep(c.step);
        slider->setPageStep(
            int(std::max<std::int64_t>(c.step, (std::int64_t(c.maximum) - c.minimum) / 10)));
        auto* value = new QLabel;
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("-00000"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(slider, 1);
        h->addWidget(value);
        connect(slider, &QSlider::valueChanged, this, [this, id = c.id, value](int v) {
            value->setNum(v);
            Change(id, v);
        });
        row->editor = slider;
        row->value = value;
        return box;
    }

    QCheckBox* SwitchEditor(const Control& c) {
        auto* check = new QCheckBox(Text(c.name));
        check->setObjectName(Text(c.name));
        connect(check, &QCheckBox::toggled, this,
                [this, id = c.id](bool on) { Change(id, on ? 1 : 0); });
        return check;
    }

    QComboBox* MenuEditor(const Control& c) {
        auto* combo = new QComboBox;
        combo->setObjectName(Text(c.name));
        for (const auto& [v, text] : c.items) {
            combo->addItem(Text(text), v);
        }
        connect(combo, &QComboBox::activated, this, [this, id = c.id, combo](int index) {
            Change(id, combo->itemData(index).toInt());
        });
        return combo;
    }

    QPushButton* ActionButton(const Control& c) {
        auto* button = new QPushButton(Text(c.name));
        button->setObjectName(Text(c.name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, id = c.id] { Change(id, 1); });
        return button;
    }

    void Change(std::uint32_t id, int value) {
        if (refreshing_ || !driver_) {
            return;
        }
        driver_->ChooseControl(id, value);
        // A change may switch others on or off (automatic gain, say) or be
        // rounded by the device: show what the source now holds.
        Refresh();
    }

    // Shows the source's current values and which settings are active.
    void Refresh() {
        if (!driver_) {
            return;
        }
        refreshing_ = true;
        std::vector<Control> now = driver_->Controls();
        for (Row& row : rows_) {
            const Control* c = &row.control;
            for (const Control& n : now) {
                if (n.id == row.control.id) {
                    c = &n;
                }
            }
            row.editor->setEnabled(!c->readOnly && !c->inactive);
            if (row.control.kind == Control::Kind::Button) {
                continue;
            }
            const int v = driver_->ControlValue(c->id).value_or(c->defaultValue);
            if (auto* slider = qobject_cast<QSlider*>(row.editor)) {
                slider->setValue(v);
                row.value->setNum(slider->value());
            } else if (auto* check = qobject_cast<QCheckBox*>(row.editor)) {
                check->setChecked(v != 0);
            } else if (auto* combo = qobject_cast<QComboBox*>(row.editor)) {
                combo->setCurrentIndex(combo->findData(v));
            }
        }
        refreshing_ = false;
    }

    Driver* driver_;
    QComboBox* cameras_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPushButton* reset_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    std::unique_ptr<CamerasWatch> watch_;
    std::vector<Row> rows_;
    bool refreshing_ = false;
};

}  // namespace

void ApplyDialogColours(QWidget* dialog) {
    dialog->setPalette(Application::DialogPalette(dialog->palette()));
    dialog->setAutoFillBackground(true);
}

void RunSourceDialog(Driver* driver, QWidget* parent) {
    SourceDialog dialog(driver, parent);
    dialog.exec();
}

}  // namespace platform::videocap
