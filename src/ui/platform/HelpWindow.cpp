/*
 * Keeps at most one help window tracked at a time and loads the manual into it on every call. Open
 * creates the window when none is alive, then loads the page before showing and raising it.
 * Closing destroys the window, so the next Open builds a fresh one.
 */
#include "ui/platform/HelpWindow.h"

#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int HelpWidth = 820;
constexpr int HelpHeight = 680;

// QPointer turns null by itself when the closed window is deleted, so Open never reaches a dead
// window.
QPointer<THelpWindow>& OpenWindow() {
    static QPointer<THelpWindow> window;
    return window;
}

} // namespace

THelpWindow::THelpWindow() : Browser(new QTextBrowser) {
    setObjectName("HelpWindow");
    setWindowTitle("Varanel Help");
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    Browser->setObjectName("HelpBrowser");
    Browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(HelpWidth, HelpHeight);
}

THelpWindow* THelpWindow::Open(const QString& manual) {
    QPointer<THelpWindow>& window = OpenWindow();
    if (window.isNull()) {
        window = new THelpWindow;
    }
    window->Load(manual);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void THelpWindow::Load(const QString& manual) {
    const QFileInfo file(manual);
    if (!file.isFile() || !file.isReadable()) {
        Browser->setHtml("<h2>Varanel Help</h2><p>The help file <b>" + manual.toHtmlEscaped() +
                         "</b> cannot be read.</p>");
        return;
    }
    Browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    // Setting a source that is already current need not read the file again; the reload does.
    Browser->reload();
    Browser->verticalScrollBar()->setValue(0);
}
