// Walks the desktop program through its set-up steps on a small survey, chooses levels, computes,
// views and saves the sequence, pictures it and two other surveys, lays a grid out at UTM
// coordinates, designs a line for resolution, and saves a PNG of each step and window into the
// folder given as the first argument. Run under a real X server (Xvfb) by scripts/screenshots.
#include "model/Sequence.h"
#include "ui/Application.h"
#include "ui/DesignControls.h"
#include "ui/Main.h"
#include "ui/Picture.h"
#include "ui/ResolutionSection.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <iostream>

namespace {

class TScreenshotTour {
  public:
    TScreenshotTour(TMainFrm& window, const QString& folder) : Window(window), Folder(folder) {}

    void Run() {
        Window.show();
        Window.activateWindow();
        if (!QTest::qWaitForWindowExposed(&Window)) {
            throw std::runtime_error("the main window is not shown");
        }
        Settle();
        Shoot(Window, "01-step1-measurement-type");

        Click("Next1Btn");
        SetText("XGridSpacingLblx", "2.5");
        SetText("XGridOffsetLblx", "-5");
        SetText("LineGridXTxt", "12");
        SetText("LineGridYZTxt", "4");
        Shoot(Window, "02-step2-grid-dimensions");

        Click("Next2Btn");
        TypeElectrodeLine(12);
        TypeCell(0, 1, "13");
        NumberRowByGridFunction(1, 12);
        Click("VerifGridBtn");
        Shoot(Window, "03-step3-electrode-grid");

        Click("New3Btn");
        ChooseSecondSpacing(1);
        Shoot(Window, "04-step4-arrays");

        ShootModal([this] { Click<QToolButton>("DepthLevel1Btn"); },
                   [this](QWidget& levels) {
                       CheckFirstLevels(levels, 6);
                       Shoot(levels, "05-level-dialog");
                       Click<QPushButton>("BitBtn1", levels);
                   });
        ShootModal([this] { Click<QToolButton>("DepthLevel2Btn"); },
                   [this](QWidget& levels) {
                       ShiftClickLevels(levels, 2, 9);
                       Shoot(levels, "05a-level-dialog-second-spacing-range");
                       Click<QPushButton>("BitBtn1", levels);
                   });
        ShootModal([this] { Click("ComputeBtn"); },
                   [this](QWidget& statistics) {
                       Shoot(statistics, "06-statistics");
                       Click<QPushButton>("BitBtn1", statistics);
                   });
        ShootModal([this] { Click("ViewBtn"); },
                   [this](QWidget& viewer) {
                       Shoot(viewer, "07-viewer-quadripoles");
                       viewer.findChild<QWidget*>("PageControl1")->setProperty("currentIndex", 1);
                       Shoot(viewer, "08-viewer-electrodes");
                       viewer.close();
                   });
        // The file chosen is answered through the dialog seam: the sequence lands beside the pictures.
        TFileDialog::SetNextFileName(QDir(Folder).absoluteFilePath("tour-sequence.txt"));
        ShootModal([this] { Click("BitBtn1"); },
                   [this](QWidget& saveOptions) {
                       Shoot(saveOptions, "09-save-options");
                       Click<QPushButton>("BitBtn1", saveOptions);
                   });
        Shoot(Window, "09a-status-saved");

        ShootModal([this] { Window.findChild<QAction*>("Apropos1")->trigger(); },
                   [this](QWidget& about) {
                       Shoot(about, "10-about");
                       about.close();
                   });
        ShootHelp();
        ShootPictures(Window, "20-picture-grid-plan", [](QWidget&) {});
        ShootPictures(Window, "21-picture-grid-row", [](QWidget& picture) {
            picture.findChild<QComboBox*>("ViewList")->setCurrentIndex(1);
        });
        ShootUtmGrid();
        ShootUnsavedWork();
        RunPictureSurveys();
        RunDesignSurvey();
    }

    // A line of 24 designed within 30 injections: the array panel with the budget, the statistics with
    // the resolution, and the picture with the resolution under the pseudosection.
    void RunDesignSurvey() {
        TMainFrm line;
        for (int32_t n = 1; n <= 24; ++n) {
            line.Document->Electrodes[static_cast<size_t>(n)] =
                TElectrode{static_cast<float>(n - 1), 0.0F, 0.0F, n};
        }
        line.Document->NbNodes = 24;
        line.show();
        if (!QTest::qWaitForWindowExposed(&line)) {
            throw std::runtime_error("the design window is not shown");
        }
        for (const char* step : {"Next1Btn", "Next2Btn", "New3Btn"}) {
            Click<QPushButton>(step, line);
        }
        auto* arrays = line.findChild<QComboBox*>("ArrayTypeList");
        arrays->setCurrentIndex(DesignedArrayItem());
        emit arrays->activated(DesignedArrayItem());
        line.findChild<QLineEdit*>("DesignBudgetEdn")->setText("30");
        Shoot(line, "24-step4-design-budget");
        ShootWhenReady<TViewComputedFRm>(
            [&line] { Click<QPushButton>("ComputeBtn", line); },
            [](TViewComputedFRm& statistics) {
                return statistics.findChild<QLabel*>("ArmrLblx")->text().startsWith("0");
            },
            "25-statistics-design");
        ShootWhenReady<TPictureFrm>(
            [&line] { Click<QPushButton>("PictureBtn", line); },
            [](TPictureFrm& picture) {
                return picture.findChild<TResolutionSection*>("ResolutionSection")->Measured();
            },
            "26-picture-design-resolution");
    }

    // Runs `open`, which shows a modal TDialog (after any busy dialog); pictures it once `ready` and
    // closes it.
    template <typename TDialog>
    void ShootWhenReady(const std::function<void()>& open, const std::function<bool(TDialog&)>& ready,
                        const QString& name) {
        ShootOnceReady<TDialog>(ready, name, LongestWait / PollStep);
        open();
    }

    // Looks for the ready dialog every PollStep without waiting in between, so that the event loop
    // of a busy dialog below it can end.
    template <typename TDialog>
    void ShootOnceReady(const std::function<bool(TDialog&)>& ready, const QString& name, int triesLeft) {
        QTimer::singleShot(PollStep, [this, ready, name, triesLeft] {
            auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && ready(*dialog)) {
                Shoot(*dialog, name);
                dialog->reject();
            } else if (triesLeft > 0) {
                ShootOnceReady<TDialog>(ready, name, triesLeft - 1);
            }
        });
    }

    // A line of 24 and four boreholes of 16 electrodes, each computed in a window of its own and
    // pictured: the line coloured by injection with a limit on |K|, the boreholes by |K|.
    void RunPictureSurveys() {
        TMainFrm line;
        for (int32_t n = 1; n <= 24; ++n) {
            line.Document->Electrodes[static_cast<size_t>(n)] =
                TElectrode{static_cast<float>(n - 1), 0.0F, 0.0F, n};
        }
        line.Document->NbNodes = 24;
        ComputeNew(line, false, 8);
        ShootPictures(line, "22-picture-line", [](QWidget& picture) {
            QTest::keyClicks(picture.findChild<QLineEdit*>("KLimitEdit"), "2000");
        });
        ShootModal([&line] { Click<QPushButton>("RollAlongBtn", line); },
                   [this](QWidget& rollAlong) {
                       rollAlong.findChild<QSpinBox*>("CableEdn")->setValue(12);
                       rollAlong.findChild<QSpinBox*>("RollEdn")->setValue(6);
                       Click<QPushButton>("ComputeRollsBtn", rollAlong);
                       Shoot(rollAlong, "27-roll-along");
                       rollAlong.close();
                   });
        TMainFrm boreholes;
        for (int32_t n = 1; n <= 64; ++n) {
            boreholes.Document->Electrodes[static_cast<size_t>(n)] = TElectrode{
                static_cast<float>((n - 1) / 16 * 5), 0.0F, static_cast<float>((n - 1) % 16 + 1), n};
        }
        boreholes.Document->NbNodes = 64;
        ComputeNew(boreholes, true, 4);
        ShootPictures(boreholes, "23-picture-boreholes", [](QWidget& picture) {
            auto* colours = picture.findChild<QComboBox*>("ColourList");
            colours->setCurrentIndex(colours->findText("|K|"));
        });
    }

  private:
    // Walks a fresh window with its electrodes placed to the array panel and computes the first
    // `levels` levels of the first spacing.
    static void ComputeNew(TMainFrm& window, bool borehole, int levels) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            throw std::runtime_error("a survey window is not shown");
        }
        Settle();
        if (borehole) {
            Click<QRadioButton>("BoreholeRb", window);
        }
        for (const char* step : {"Next1Btn", "Next2Btn", "New3Btn"}) {
            Click<QPushButton>(step, window);
        }
        SetFirstLevels(window.Document->Spacings[0], levels);
        ShootModal([&window] { Click<QPushButton>("ComputeBtn", window); },
                   [](QWidget& statistics) { Click<QPushButton>("BitBtn1", statistics); });
    }

    // Opens the picture window of the computed survey, lets `prepare` set it up, shoots it and
    // closes it.
    void ShootPictures(TMainFrm& window, const QString& name, const std::function<void(QWidget&)>& prepare) {
        ShootModal([&window] { Click<QPushButton>("PictureBtn", window); },
                   [this, name, prepare](QWidget& picture) {
                       prepare(picture);
                       Shoot(picture, name);
                       picture.close();
                   });
    }

    template <typename TWidget = QWidget> TWidget* Find(const char* name) {
        auto* widget = Window.findChild<TWidget*>(name);
        if (widget == nullptr) {
            throw std::runtime_error(std::string("no control named ") + name);
        }
        return widget;
    }

    template <typename TButton = QPushButton> void Click(const char* name) { Click<TButton>(name, Window); }

    template <typename TButton> static void Click(const char* name, QWidget& window) {
        auto* button = window.findChild<TButton*>(name);
        if (button == nullptr) {
            throw std::runtime_error(std::string("no button named ") + name);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }

    // Opens the second spacing's list and picks the entry, as an operator does.
    void ChooseSecondSpacing(int entry) {
        auto* list = Find<QComboBox>("Spacing2CB");
        list->showPopup();
        Settle();
        list->view()->setCurrentIndex(list->model()->index(entry, 0));
        QTest::keyClick(list->view(), Qt::Key_Return);
        Settle();
    }

    static void CheckFirstLevels(QWidget& levelDialog, int count) {
        auto* levels = levelDialog.findChild<QListWidget*>("CheckListBox1");
        for (int i = 0; i < levels->count(); ++i) {
            levels->item(i)->setCheckState(i < count ? Qt::Checked : Qt::Unchecked);
        }
    }

    void SetText(const char* name, const QString& text) {
        auto* edit = Find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Types electrode numbers 1 to count along the first row of the grid, as an operator would.
    void TypeElectrodeLine(int count) {
        for (int column = 0; column < count; ++column) {
            TypeCell(column, 0, QString::number(column + 1));
        }
        Settle();
    }

    // Types the text into a cell of the grid (item model row and column) and presses Enter.
    void TypeCell(int column, int row, const QString& text) {
        auto* grid = Find<QAbstractItemView>("StringGrid");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
        // The first key opens the cell editor, which takes the keys after it.
        for (const QChar digit : text) {
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
        }
        // Enter closes the editor; its release goes to the grid, which has the focus again.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    // Drags over a row of the grid from its first cell, which holds a number, and shoots the
    // grid-function dialog over the selection before applying it: the row is numbered on by 1.
    void NumberRowByGridFunction(int row, int count) {
        auto* grid = Find<QAbstractItemView>("StringGrid");
        const auto centre = [grid, row](int column) {
            return grid->visualRect(grid->model()->index(row, column)).center();
        };
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(0));
        QTest::mouseMove(grid->viewport(), centre(count - 1));
        QTimer::singleShot(300, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog != nullptr) {
                ShootScreen(Window.frameGeometry().united(dialog->frameGeometry()),
                            "03a-step3-grid-function");
                QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
            }
        });
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(count - 1));
        Settle();
    }

    // Runs `open`, which shows a modal window; `whileOpen` pictures and closes it.
    static void ShootModal(const std::function<void()>& open,
                           const std::function<void(QWidget&)>& whileOpen) {
        QTimer::singleShot(300, [whileOpen] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr) {
                whileOpen(*modal);
            }
        });
        open();
    }

    // Back to step 2 for a grid at UTM coordinates, numbered afresh: the headers show each easting
    // and northing in full.
    void ShootUtmGrid() {
        Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Window)) {
            throw std::runtime_error("the main window does not become active");
        }
        Click("Previous4Btn");
        Click("Previous3Btn");
        SetText("XGridSpacingLblx", "10");
        SetText("XGridOffsetLblx", "512345.67");
        SetText("YZGridSpacingLblx", "10");
        SetText("YZGridOffsetLblx", "5412345.67");
        // Offsets this large are held from a nearby origin, which step 2 then shows; the electrodes of
        // the previous grid stand in no cell of this one and are dropped before the new line is typed.
        TMessageBox::SetNextAnswer(QMessageBox::Yes);
        TMessageBox::SetNextAnswer(QMessageBox::Yes);
        Click("Next2Btn");
        TMessageBox::SetNextAnswer(QMessageBox::Discard);
        Click("ClearBtn");
        TypeElectrodeLine(12);
        Click("VerifGridBtn");
        Shoot(Window, "14-step3-utm-grid");
    }

    void ShootHelp() {
        Window.findChild<QAction*>("Rubriquedaide1")->trigger();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "HelpWindow" && window->isVisible()) {
                Shoot(*window, "11-help");
                window->close();
            }
        }
    }

    // Clicks the check box of one level, then Shift-clicks the box of another: the range between.
    static void ShiftClickLevels(QWidget& levelDialog, int first, int last) {
        auto* levels = levelDialog.findChild<QListWidget*>("CheckListBox1");
        const auto clickBox = [levels](int level, Qt::KeyboardModifiers modifiers) {
            const QRect item = levels->visualItemRect(levels->item(level - 1));
            QTest::mouseClick(levels->viewport(), Qt::LeftButton, modifiers,
                              QPoint(item.left() + 8, item.center().y()));
        };
        clickBox(first, {});
        clickBox(last, Qt::ShiftModifier);
    }

    // Back in the grid, a number out of range is told in the status bar; closing the window with
    // the grid edited asks first, and Cancel keeps it open.
    void ShootUnsavedWork() {
        Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Window)) {
            throw std::runtime_error("the main window does not become active again");
        }
        Click("Previous4Btn");
        TypeCell(3, 2, "2500");
        Shoot(Window, "12-status-not-electrode-number");
        QTimer::singleShot(300, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) {
                return;
            }
            ShootScreen(Window.frameGeometry().united(box->frameGeometry()), "13-ask-before-discard");
            for (auto* button : box->findChildren<QPushButton*>()) {
                if (button->text() == "Cancel") {
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        });
        TypeCell(3, 2, "40");
        Window.close();
        Settle();
    }

    void Shoot(QWidget& widget, const QString& name) {
        Settle();
        Save(widget.grab(), name);
    }

    // The screen's picture of an area, to show a dialog over the window it belongs to.
    void ShootScreen(const QRect& area, const QString& name) {
        Save(Window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()), name);
    }

    void Save(const QPixmap& picture, const QString& name) {
        const QString path = QDir(Folder).filePath(name + ".png");
        picture.save(path);
        std::cout << path.toStdString() << '\n';
    }

    static void Settle() { QTest::qWait(200); }
    // The longest wait for a design or a measure of resolution (milliseconds).
    static constexpr int LongestWait = 120000;
    static constexpr int PollStep = 100;

    TMainFrm& Window;
    QString Folder;
};

} // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: varanel_screenshot_tour FOLDER\n";
        return 2;
    }
    TMainFrm window;
    TScreenshotTour(window, QString::fromLocal8Bit(argv[1])).Run();
    return 0;
}
