/*
 * Runs work under a modal progress window that can stop it. A click on Cancel is noticed when the
 * work next reports, and an exception then unwinds out of it.
 */
#include "output/preview/page_progress.h"

#include "core/language.h"

#include <QApplication>
#include <QProgressDialog>
#include <QScopeGuard>

namespace pdvex {

bool withProgress(const QString& label, const std::function<void(const report::Progress&)>& work) {
    struct Stopped {};
    QProgressDialog window(label, bilingual("取消", "Cancel"), 0, 0, QApplication::activeWindow());
    window.setObjectName("progress");
    window.setWindowTitle(label);
    window.setWindowModality(Qt::ApplicationModal);
    window.setMinimumDuration(700);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Restores the cursor on every way out, including other exceptions from the work, which pass
    // through to the caller.
    const QScopeGuard restoreCursor([] { QApplication::restoreOverrideCursor(); });
    try {
        window.setValue(0); // starts its clock
        work([&](int done, int total) {
            window.setMaximum(total);
            window.setValue(done);
            if (window.wasCanceled())
                throw Stopped();
        });
        return true;
    } catch (const Stopped&) {
        return false;
    }
}

} // namespace pdvex
